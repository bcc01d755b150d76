/*
 * Runs a small modal dialog for choosing a language from a combo box. setupUi places empty frames
 * at fixed positions, and the constructor fills them with the combo box and the two buttons. The
 * caller first gives the list of names, then the one to preselect, since setting the list goes
 * back to the first row. Confirming emits the row index and then closes the dialog; cancelling or
 * the close button ends it without that signal.
 */
#include "mainwindow/languageselecteddialog.h"

#include "mainwindow/languagenames.h"
#include "readfiletostring.h"

#include "comboboxex.h"
#include "controlsutil.h"
#include "elidingcontrols.h"
#include "uifont.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

// Positions are absolute, with no layout to adapt them, so they hold only for the 341 by 172 size
// that the constructor fixes. The close button, for example, ends at 305 + 30 = 335, 6 pixels from
// the right edge.
void Ui_LanguageSelectedDialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("LanguageSelectedDialog"));
    dialog->resize(341, 172);

    label_language = new QLabel(dialog);
    label_language->setObjectName(QStringLiteral("label_language"));
    label_language->setGeometry(QRect(44, 58, 61, 16));
    label_language->setStyleSheet(QStringLiteral("font-family: " UI_FONT_CSS_FAMILIES ";"));

    frame_languageselected = new QFrame(dialog);
    frame_languageselected->setObjectName(QStringLiteral("frame_languageselected"));
    frame_languageselected->setGeometry(QRect(120, 50, 150, 30));

    frame_ok = new QFrame(dialog);
    frame_ok->setObjectName(QStringLiteral("frame_ok"));
    frame_ok->setGeometry(QRect(160, 120, 70, 30));

    frame_cancel = new QFrame(dialog);
    frame_cancel->setObjectName(QStringLiteral("frame_cancel"));
    frame_cancel->setGeometry(QRect(250, 120, 70, 30));

    toolButton = new QToolButton(dialog);
    toolButton->setObjectName(QStringLiteral("toolButton"));
    toolButton->setGeometry(QRect(305, 5, 30, 20));

    retranslateUi(dialog);
}

void Ui_LanguageSelectedDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    label_language->setText(LanguageSelectedDialog::tr("语言"));
    toolButton->setText(QString());
}

namespace {

// Puts w into frame so that it fills it.
void fillFrame(QFrame *frame, QWidget *w)
{
    // Passing frame as parent installs the layout on it. A widget takes only one layout, so call
    // this once for each frame.
    auto *layout = new QGridLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(w, 0, 0);
}

} // namespace

LanguageSelectedDialog::LanguageSelectedDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_LanguageSelectedDialog)
{
    ui->setupUi(this);
    setFixedSize(341, 172);
    setAttribute(Qt::WA_ShowModal, true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Controls::placeFramelessWindow(this);
    // The id selector keeps the border and picture off the child widgets. It matches the object
    // name set in setupUi, so the two must change together.
    setStyleSheet(QStringLiteral("QDialog#LanguageSelectedDialog{border-color: rgb(255, 255, 255);"
                                 "border-image: url(:/Resource/Image/recentopenproject/language_bg.png);}"));

    m_globalStyle = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    ui->toolButton->setStyleSheet(
        QStringLiteral("QToolButton{border-image: url(:/Resource/Image/recentopenproject/btn_close_normal.png);}"
                       "QToolButton:hover{border-image: url(:/Resource/Image/recentopenproject/btn_close_hover.png);}"
                       "QToolButton:pressed{border-image: "
                       "url(:/Resource/Image/recentopenproject/btn_close_pressed.png);}"));
    connect(ui->toolButton, &QToolButton::clicked, this, &LanguageSelectedDialog::on_toolButton_clicked);

    m_comboBox = new ComboBoxEx(ui->frame_languageselected, QStringLiteral(":/Resource/Image/combBox/combBox_normal.png"),
                                QStringLiteral(":/Resource/Image/combBox/combBox_down.png"), QString());
    m_comboBox->setIsDrawText(true);
    const QColor light(245, 245, 245);
    m_comboBox->setBgCurrentItemColor(light);
    m_comboBox->setBgHoverItemColor(light);
    m_comboBox->setBgPressedItemColor(light);
    m_comboBox->setBgListViewItemColor(light);
    m_comboBox->setBorderHoverColor(QColor(128, 128, 128));
    m_comboBox->setBorderPressedColor(QColor(128, 128, 128));
    m_comboBox->setBorderHoverWidth(1);
    m_comboBox->setBorderPressedWidth(1);
    const QColor black(0, 0, 0);
    m_comboBox->setNormalFontColor(black);
    m_comboBox->setHoverFontColor(black);
    m_comboBox->setPressedFontColor(black);
    m_comboBox->setFontColor(black);
    fillFrame(ui->frame_languageselected, m_comboBox);
    connect(m_comboBox, &QComboBox::currentTextChanged, this, &LanguageSelectedDialog::on_currentLangTextChanged);

    m_okButton = new PushButtonEx(ui->frame_ok);
    m_okButton->setObjectName(QStringLiteral("LangDialogActivedPushBtn"));
    m_okButton->setStyleSheet(m_globalStyle);
    fillFrame(ui->frame_ok, m_okButton);
    connect(m_okButton, &QPushButton::clicked, this, &LanguageSelectedDialog::accept);

    m_cancelButton = new PushButtonEx(ui->frame_cancel);
    m_cancelButton->setObjectName(QStringLiteral("LangDialogNoActivedPushBtn"));
    m_cancelButton->setStyleSheet(m_globalStyle);
    fillFrame(ui->frame_cancel, m_cancelButton);
    connect(m_cancelButton, &QPushButton::clicked, this, &LanguageSelectedDialog::reject);

    // Writes to both buttons, so it has to follow their creation.
    updateLanguage();
}

LanguageSelectedDialog::~LanguageSelectedDialog()
{
    delete ui;
}

// m_languageItems keeps the whole list, while unknown names get no row, so list and row positions
// can differ: with an unknown name first and SYS_LANG_EN second, SYS_LANG_EN is row 0. Repeated
// known names each get a row.
void LanguageSelectedDialog::setLanguageItems(const QStringList &items)
{
    m_languageItems = items;
    m_comboBox->clear();
    for (const QString &item : items) {
        if (!isKnownLanguageName(item))
            continue;
        m_comboBox->addImageItem(QString(), item);
        m_comboBox->setFontColor(QColor(0, 0, 0));
    }
    if (m_comboBox->count() > 0)
        m_comboBox->setCurrentIndex(0);
}

void LanguageSelectedDialog::setCurrentLang(const QString &lang)
{
    for (int i = 0; i < m_comboBox->count(); ++i) {
        if (m_comboBox->getItemText(i) == lang)
            m_comboBox->setCurrentIndex(i);
    }
}

// Only a null string skips the selection; an empty but non-null one is still looked up. m_langType
// holds what was passed in and does not follow the user's later choice.
void LanguageSelectedDialog::setStrLangType(const QString &lang)
{
    m_langType = lang;
    if (!lang.isNull())
        setCurrentLang(lang);
}

// The non-const override in the header casts this to const to reach this overload; without the
// cast it would call itself endlessly.
QString LanguageSelectedDialog::getCurrentLanguageText() const
{
    // Image rows keep their text in the row widget, not in the model.
    return m_comboBox->getItemText(m_comboBox->currentIndex());
}

// tr reads the translators installed at the time of the call, so run this after switching them.
// The combo box rows are left alone.
void LanguageSelectedDialog::updateLanguage()
{
    m_okButton->setText(tr("确定"));
    m_cancelButton->setText(tr("取消"));
    ui->label_language->setText(tr("语言"));
}

// The signal goes out before the dialog closes, so directly connected receivers run before exec
// returns. The index is that of the first row with the current text: with rows EN, FR, EN and the
// last one selected, it is 0. It counts combo box rows, not the entries given to setLanguageItems.
void LanguageSelectedDialog::accept()
{
    const QString current = getCurrentLanguageText();
    for (int i = 0; i < m_comboBox->count(); ++i) {
        if (m_comboBox->getItemText(i) == current) {
            emit signals_notifyCurrentLanguageIndex(i);
            QDialog::accept();
            return;
        }
    }
    // An empty list offers nothing to accept: the dialog stays open.
}

void LanguageSelectedDialog::on_toolButton_clicked()
{
    // Skips accept, so no language index is emitted.
    reject();
}

void LanguageSelectedDialog::on_currentLangTextChanged(const QString &)
{
}

// Arrives for presses on the bare dialog or its plain label; the buttons and the combo box handle
// their own.
void LanguageSelectedDialog::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
}

void LanguageSelectedDialog::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
}

void LanguageSelectedDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release(event);
}
