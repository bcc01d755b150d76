/*
 * Builds the splash window at a fixed size, with three labels placed by pixel over a background
 * picture from the program folder. The constructor creates the labels first, then sets size,
 * picture and window flags, and places the window last. setVersion and setCustomMadeDisvisible
 * adjust the labels afterwards.
 */
#include "loadingdialog.h"

#include "controlsutil.h"
#include "programfolder.h"
#include "uifont.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>

void Ui_LoadingDialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("LoadingDialog"));
    dialog->resize(662, 374);
    dialog->setStyleSheet(QString());

    label_ver = new QLabel(dialog);
    label_ver->setObjectName(QStringLiteral("label_ver"));
    label_ver->setGeometry(QRect(44, 312, 221, 16));
    label_ver->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);\nfont: 9pt " UI_FONT_CSS_FAMILIES ";"));

    label_information = new QLabel(dialog);
    label_information->setObjectName(QStringLiteral("label_information"));
    // Ends at x = 44 + 451 = 495, which leaves 13 pixels before the loading label at 508.
    label_information->setGeometry(QRect(44, 334, 451, 16));
    label_information->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255,80%);\nfont: 9pt " UI_FONT_CSS_FAMILIES ";"));

    label_loading = new QLabel(dialog);
    label_loading->setObjectName(QStringLiteral("label_loading"));
    label_loading->setGeometry(QRect(508, 334, 111, 20));
    label_loading->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255,60%);\nfont: 9pt " UI_FONT_CSS_FAMILIES ";"));
    label_loading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    retranslateUi(dialog);
    // Finds child objects by name, so it has to run after the labels have theirs.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_LoadingDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("LoadingDialog", "Dialog"));
    // A starting text; calling retranslateUi again would put it back over one given to setVersion.
    label_ver->setText(QStringLiteral("V3.1"));
    label_information->setText(QCoreApplication::translate(
        "LoadingDialog", "Copyright (C) Kivo. All rights reserved."));
    label_loading->setText(QCoreApplication::translate("LoadingDialog", "loading..."));
}

LoadingDialog::LoadingDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_LoadingDialog)
{
    ui->setupUi(this);
    ui->label_ver->setAttribute(Qt::WA_TranslucentBackground);
    ui->label_information->setAttribute(Qt::WA_TranslucentBackground);
    ui->label_loading->setAttribute(Qt::WA_TranslucentBackground);
    // Same size as in setupUi, because the label positions are absolute and do not follow a
    // resize.
    setFixedSize(662, 374);
    const QString folder = Startup::programFolder();
    setStyleSheet(QStringLiteral("border-image:url(") + folder
                  + QStringLiteral("/Resource/image/Loading.png);border:0px;"));
    setWindowIcon(QIcon(folder + QStringLiteral("/Resource/image/Orvanta.ico")));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    Controls::placeFramelessWindow(this);
}

LoadingDialog::~LoadingDialog()
{
    // The struct is no QObject, so it is freed by hand; the labels are children of the dialog and
    // go with it.
    delete ui;
}

void LoadingDialog::setVersion(const QString &text)
{
    ui->label_ver->setText(text);
}

// Labels hidden explicitly stay hidden when the dialog itself is shown later.
void LoadingDialog::setCustomMadeDisvisible()
{
    ui->label_information->hide();
    ui->label_ver->hide();
}

void LoadingDialog::SetLoadingInfoString(const QString &)
{
}
