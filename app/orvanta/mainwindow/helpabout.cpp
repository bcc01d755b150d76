/*
 * Builds the frameless about dialog and handles its licence link. The constructor lays out the
 * fixed widgets, adds the welcome text and link, then calls updateFolderParts for what depends on
 * the folder or language; the two setters run it again. Clicking the link leads to openLicence,
 * which checks the file before opening it and reports a failure in a message box. Custom product
 * data can later replace the texts and hide the link. With no title bar, the window is moved
 * through the mouse handlers.
 */
#include "mainwindow/helpabout.h"
#include "installpaths.h"

#include "controlsutil.h"
#include "custommessagebox.h"
#include "orvantadefines.h"
#include "readfiletostring.h"
#include "systemconfig.h"
#include "uifont.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <safepicture.h>

// The labels have the dialog as parent, so Qt deletes them with it; the nested layouts get their
// parent from addLayout. retranslateUi comes last because it writes to labels that must exist by
// then. contentVBoxLayout stays empty for the constructor to fill.
void Ui_helpAboutDialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("helpAboutDialog"));
    dialog->resize(510, 380);
    dialog->setStyleSheet(QStringLiteral("background-color: rgb(56,58,63);"));
    verticalLayout = new QVBoxLayout(dialog);

    auto *top = new QHBoxLayout;
    top->addStretch();
    closeBtn = new QToolButton(dialog);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setFixedHeight(20);
    closeBtn->setStyleSheet(QStringLiteral("background-color:transparent;"));
    top->addWidget(closeBtn);
    verticalLayout->addLayout(top);

    const QString grey = QStringLiteral("font-family: " UI_FONT_CSS_FAMILIES ";color: rgb(146, 146, 146);");
    auto *logoRow = new QHBoxLayout;
    logoLabel = new QLabel(dialog);
    logoLabel->setObjectName(QStringLiteral("logoLabel"));
    logoLabel->setFixedHeight(40);
    logoRow->addWidget(logoLabel);
    auto *names = new QVBoxLayout;
    nameLabel = new QLabel(dialog);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    nameLabel->setStyleSheet(grey);
    versionLabel = new QLabel(dialog);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    versionLabel->setStyleSheet(grey);
    names->addWidget(nameLabel);
    names->addWidget(versionLabel);
    logoRow->addLayout(names);
    logoRow->addStretch();
    verticalLayout->addLayout(logoRow);

    contentVBoxLayout = new QVBoxLayout;
    contentVBoxLayout->setObjectName(QStringLiteral("contentVBoxLayout"));
    verticalLayout->addLayout(contentVBoxLayout);

    CopyrightLabel = new QLabel(dialog);
    CopyrightLabel->setObjectName(QStringLiteral("CopyrightLabel"));
    CopyrightLabel->setStyleSheet(grey);
    verticalLayout->addWidget(CopyrightLabel);

    retranslateUi(dialog);
}

void Ui_helpAboutDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    nameLabel->setText(QStringLiteral("Orvanta"));
    CopyrightLabel->setText(helpAbout::tr("版权所有 © Orvanta 开发团队"));
}

helpAbout::helpAbout(const QString &version, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_helpAboutDialog)
    , m_version(version)
    , m_programFolder(InstallPaths::dataFolder())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Controls::placeFramelessWindow(this);
    ui->closeBtn->setStyleSheet(QStringLiteral(
        "QToolButton{background:transparent;border-image:url(:/Resource/Image/toolbar/btn_close_normalDouble.png);}"
        "QToolButton:hover{background:rgb(222,90,90);border-image:url(:/Resource/Image/toolbar/btn_close_normalDouble.png);}"
        "QToolButton:pressed{background:rgb(210,57,57);border-image:url(:/Resource/Image/toolbar/"
        "btn_close_normalDouble.png);}"));
    // Connected by hand: calling QMetaObject::connectSlotsByName as well would match the name
    // closeBtn to this slot and run it twice for one click.
    connect(ui->closeBtn, &QToolButton::clicked, this, &helpAbout::on_closeBtn_clicked);

    m_contentLabel = new QLabel(this);
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setFixedWidth(360);
    m_contentLabel->setContentsMargins(0, 20, 0, 0);
    m_contentLabel->setStyleSheet(QStringLiteral("QLabel{color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";line-height:200px;}"));
    m_contentLabel->setAlignment(Qt::AlignVCenter);
    auto *topLine = new QLabel(this);
    auto *bottomLine = new QLabel(this);
    for (QLabel *line : {topLine, bottomLine}) {
        line->setFixedHeight(2);
        line->setStyleSheet(QStringLiteral("QLabel{background-color: rgb(8,7,12);}"));
    }
    // arg fills the lowest marker first: 150 turns %1% into 150%, then the text takes %2. Since
    // the text goes in last, a percent sign in the version is not mistaken for a marker.
    const QString paragraph = QStringLiteral("<p style=\"line-height:%1%\">%2<p>");
    m_contentLabel->setText(
        paragraph.arg(150).arg(tr("欢迎使用 Orvanta LED 显示屏配置软件，当前版本：") + version
                               + tr("。使用中如有任何问题或建议，欢迎反馈给我们。"))
        + QStringLiteral("<br>") + paragraph.arg(500).arg(tr("技术支持：support@orvanta.example")));
    // The tall support line and a longer language need more than the
    // dialog's first height: the label asks for all of its wrapped text.
    m_contentLabel->setMinimumHeight(m_contentLabel->heightForWidth(m_contentLabel->width()));

    // The language comes from the configuration in memory; reloading it
    // from disk here would drop changes not yet saved.
    m_licenceLabel = new QLabel(this);
    m_licenceLabel->setFixedHeight(25);
    m_licenceLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The link is followed here, so that a page that is missing or that
    // nothing opens is told rather than ignored.
    m_licenceLabel->setOpenExternalLinks(false);
    m_licenceLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(m_licenceLabel, &QLabel::linkActivated, this, &helpAbout::openLicence);

    ui->versionLabel->setText(version);
    ui->contentVBoxLayout->addWidget(topLine, 0);
    ui->contentVBoxLayout->addWidget(m_contentLabel, 1, Qt::AlignLeft);
    ui->contentVBoxLayout->addWidget(m_licenceLabel, 2, Qt::AlignLeft);
    ui->contentVBoxLayout->addWidget(bottomLine, 3);
    // Writes to m_licenceLabel, so it can't run before that label is created.
    updateFolderParts();

    // Named before the sheet is set, so that id selectors are matched against this name. The sheet
    // replaces the one setupUi gave the dialog.
    setObjectName(QStringLiteral("HelpAboutDialog"));
    setStyleSheet(readStyleSheet(QStringLiteral(":/qss/global_style.css")));
}

helpAbout::~helpAbout()
{
    // Frees only the holder of the pointers; the widgets are children of the dialog and go with
    // it.
    delete ui;
}

void helpAbout::setProgramFolder(const QString &folder)
{
    m_programFolder = folder;
    updateFolderParts();
}

void helpAbout::setLanguage(const QString &lang)
{
    m_language = lang;
    updateFolderParts();
}

void helpAbout::updateFolderParts()
{
    ui->logoLabel->setPixmap(SafeFile::readPixmap(m_programFolder + QStringLiteral("/Resource/image/Logo_about.png")));
    const QString page = m_programFolder
                         + (m_language == SYS_LANG_ZH_CN ? QStringLiteral("/Agreement/LicenseAgreement-cn.html")
                                                         : QStringLiteral("/Agreement/LicenseAgreement.html"));
    // The whole path is encoded, not only its blanks.
    m_licenceLabel->setText(QStringLiteral("<a style='color:rgb(230,112,7);font-family: " UI_FONT_CSS_FAMILIES ";font-size:14px;"
                                           "margin:0px 50px 0px 0px;' href=\"")
                            + QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded) + QStringLiteral("\">")
                            + tr("查看许可协议") + QStringLiteral("</a>"));
}

void helpAbout::openLicence(const QString &link)
{
    // toLocalFile undoes the encoding, so %20 is a blank again for the file check and the
    // messages. isFile also turns down a directory.
    const QUrl url(link);
    const QString page = QDir::toNativeSeparators(url.toLocalFile());
    if (!QFileInfo(url.toLocalFile()).isFile()) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("许可协议文件不存在：\n%1").arg(page), tr("确定"));
        return;
    }
    const bool opened = m_openUrl ? m_openUrl(url) : QDesktopServices::openUrl(url);
    if (!opened)
        CustomMegBox::waringMessageBox(
            this, tr("提示"),
            tr("打开许可协议失败!\n许可协议：%1\n请安装能打开网页文件的程序后再试，或直接打开该文件。").arg(page),
            tr("确定"));
}

// The pointer is kept but not owned, and is stored even when null or not custom. In those two
// cases the texts and the link stay as they are, including changes made by an earlier custom info.
void helpAbout::setCopyRightInfo(CopyRightInfo *info)
{
    m_copyRightInfo = info;
    if (!info || !info->getISCustom())
        return;
    ui->nameLabel->setText(info->getSoftName());
    ui->versionLabel->setText(info->getVersioin());
    ui->CopyrightLabel->setText(info->getCopyRight());
    m_contentLabel->setText(info->getUrl());
    m_licenceLabel->hide();
}

void helpAbout::on_closeBtn_clicked()
{
    reject();
}

void helpAbout::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
}

// The offset kept by the press stops the window from jumping to the mouse: pressed at (500, 300)
// with the frame corner at (400, 200), it is (100, 100), so a move to (520, 310) puts the corner
// at (420, 210).
void helpAbout::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
}

void helpAbout::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release(event);
}
