/*
 * Builds the frameless dialog in which a user picks a template slot, and the save and delete
 * variants of it. The base constructor loads the style sheet, stacks a title, a content and a
 * button strip, and then fills in the texts. The tab sets the number of slots before it runs the
 * dialog; confirming passes the combo box's current index to emitChosen, which the variant turns
 * into its own signal. Texts are kept as untranslated source strings and looked up again whenever
 * updateLanguage runs.
 */
#include "browseinfotemplatedialogs.h"
#include "controlsutil.h"

#include "infopaneresources.h"
#include "elidingcontrols.h"
#include "readfiletostring.h"
#include "uifont.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QStyleFactory>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tovel {

namespace {

// QT_TRANSLATE_NOOP marks the word for the translation tools but leaves it untranslated, so the
// lookup can be repeated after a language change.
const char *const TemplateWord = QT_TRANSLATE_NOOP("Tovel::BrowseInfoTemplateSlotDialog", "模板");
const char *const CancelWord = QT_TRANSLATE_NOOP("Tovel::BrowseInfoTemplateSlotDialog", "取消");

// Uses the base class's context by name. These words are registered there once for both variants,
// so a lookup under a variant's class name would miss them.
QString shared(const char *text)
{
    return QCoreApplication::translate("Tovel::BrowseInfoTemplateSlotDialog", text);
}

QLabel *separator(QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background:rgb(8,7,12);"));
    return line;
}

// The literals are joined at compile time, so UI_FONT_CSS_FAMILIES has to expand to a string
// literal.
const char FrameStyle[] = "color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";";

} // namespace

// The three texts are stored as bare pointers and read again on every language change, so pass
// string literals or strings that outlive the dialog.
BrowseInfoTemplateSlotDialog::BrowseInfoTemplateSlotDialog(QWidget *parent, const char *title, const char *prompt,
                                                           const char *confirm)
    : QDialog(parent)
    , m_title(title)
    , m_prompt(prompt)
    , m_confirm(confirm)
{
    initInfoPaneResources();
    m_globalStyle = readStyleSheet(QStringLiteral(":/resource/style/global_style.css"));
    // Must come before buildUI, because the strips take their heights from height(). The title
    // strip, for example, gets 245 / 8 = 30 pixels in integer division.
    setFixedSize(395, 245);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Dialog);
    Controls::placeFramelessWindow(this);
    // The style sheet below selects by this name, which keeps the border and background off the
    // child widgets. Change both together.
    setObjectName(QStringLiteral("BrowseInfoTemplateSlotDialog"));
    setStyleSheet(QStringLiteral("#BrowseInfoTemplateSlotDialog{background:rgb(56,58,63);color:rgb(230,230,230);"
                                 "border:1px solid rgb(8,7,12);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    // The two calls after this one dereference the widgets created here, so the order is fixed.
    buildUI();
    setComboBoxScroll();
    // While the base constructor runs, metaObject() still answers for the base class, so the
    // variant's texts are not found under their own context yet. The variants therefore call
    // updateLanguage again.
    updateLanguage();
}

BrowseInfoTemplateSlotDialog::~BrowseInfoTemplateSlotDialog() = default;

void BrowseInfoTemplateSlotDialog::buildUI()
{
    buildTitleWidgetUI();
    m_topLine = separator(this);
    buildContenWidgetUI();
    m_bottomLine = separator(this);
    buildBtnWidgetUI();
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_titleFrame);
    layout->addWidget(m_topLine);
    layout->addWidget(m_contentFrame);
    layout->addWidget(m_bottomLine);
    layout->addWidget(m_btnFrame);
}

void BrowseInfoTemplateSlotDialog::buildTitleWidgetUI()
{
    m_titleFrame = new QFrame(this);
    m_titleFrame->setFrameShape(QFrame::NoFrame);
    m_titleFrame->setFixedHeight(height() / 8);
    m_titleFrame->setStyleSheet(QLatin1String(FrameStyle));
    m_titleLabel = new QLabel(m_titleFrame);
    m_closeBtn = new QToolButton(m_titleFrame);
    m_closeBtn->setFixedSize(m_closeSize);
    m_closeBtn->setStyleSheet(QStringLiteral(
        "QToolButton{background:transparent;border-image:url(:/resource/image/menu/btn_close_normal.png);}"
        "QToolButton:hover{border-image:url(:/resource/image/menu/btn_close_hover.png);}"
        "QToolButton:pressed{border-image:url(:/resource/image/menu/btn_close_pressed.png);}"));
    // Closing this way ends the dialog as rejected and bypasses confirm, so no slot is reported.
    connect(m_closeBtn, &QToolButton::clicked, this, &QDialog::close);
    auto *layout = new QHBoxLayout(m_titleFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(m_titleLabel);
    layout->addStretch();
    layout->addWidget(m_closeBtn);
}

void BrowseInfoTemplateSlotDialog::buildContenWidgetUI()
{
    m_contentFrame = new QFrame(this);
    m_contentFrame->setFrameShape(QFrame::NoFrame);
    m_contentFrame->setFixedHeight(height() * 6 / 8);
    m_contentFrame->setStyleSheet(QLatin1String(FrameStyle));
    m_promptLabel = new QLabel(m_contentFrame);
    m_templateLabel = new LabelEx(m_contentFrame);
    m_comboBox = new QComboBox(m_contentFrame);
    m_comboBox->setFixedSize(m_comboSize);
    // A widget does not own the style it is given.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("windows"))) {
        style->setParent(m_comboBox);
        m_comboBox->setStyle(style);
    }
    m_comboBox->setObjectName(QStringLiteral("ComBoxInMac"));
    // Must be in place before setComboBoxScroll, which styles the scroll bar of the current view.
    // Replacing the view later would bring in a bar without that style.
    m_comboBox->setView(new QListView(m_comboBox));
    m_comboBox->setStyleSheet(m_globalStyle);
    auto *row = new QHBoxLayout;
    row->setSpacing(20);
    row->setContentsMargins(30, 0, 0, 0);
    row->addWidget(m_templateLabel);
    row->addWidget(m_comboBox);
    row->addStretch();
    auto *layout = new QVBoxLayout(m_contentFrame);
    layout->setSpacing(30);
    layout->setContentsMargins(60, 30, 80, 0);
    layout->addWidget(m_promptLabel);
    layout->addLayout(row);
    layout->addStretch();
}

void BrowseInfoTemplateSlotDialog::buildBtnWidgetUI()
{
    m_btnFrame = new QFrame(this);
    m_btnFrame->setFrameShape(QFrame::NoFrame);
    m_btnFrame->setFixedHeight(height() / 4);
    m_btnFrame->setStyleSheet(QLatin1String(FrameStyle));
    m_confirmBtn = new PushButtonEx(m_btnFrame);
    m_confirmBtn->setObjectName(QStringLiteral("ActivedPushButton"));
    m_confirmBtn->setFixedSize(m_buttonSize);
    m_confirmBtn->setStyleSheet(m_globalStyle);
    m_cancelBtn = new PushButtonEx(m_btnFrame);
    m_cancelBtn->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_cancelBtn->setFixedSize(m_buttonSize);
    m_cancelBtn->setStyleSheet(m_globalStyle);
    // confirm reports the slot and closes; the cancel button below only closes.
    connect(m_confirmBtn, &QPushButton::clicked, this, &BrowseInfoTemplateSlotDialog::confirm);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::close);
    auto *layout = new QHBoxLayout(m_btnFrame);
    layout->setSpacing(20);
    layout->setContentsMargins(0, 0, 15, 0);
    layout->addStretch();
    layout->addWidget(m_confirmBtn);
    layout->addWidget(m_cancelBtn);
}

void BrowseInfoTemplateSlotDialog::setComboBoxScroll()
{
    QScrollBar *bar = m_comboBox->view()->verticalScrollBar();
    bar->setObjectName(QStringLiteral("ComBoboxScrollBar"));
    bar->setStyleSheet(m_globalStyle);
}

QString BrowseInfoTemplateSlotDialog::slotText(int number)
{
    return shared(TemplateWord) + QLatin1Char(' ') + QString::number(number);
}

// Rebuilds the list and selects the first slot. A count of 3 gives the numbers 1 to 3 at indexes 0
// to 2. With a count of 0 or less the list stays empty, the current index is -1, and confirm would
// pass on that -1, so receivers have to check the range.
void BrowseInfoTemplateSlotDialog::setTempLateCount(int count)
{
    m_comboBox->clear();
    for (int k = 1; k <= count; ++k)
        m_comboBox->addItem(slotText(k));
    if (count > 0)
        m_comboBox->setCurrentIndex(0);
}

// Renames the items in place instead of refilling the list, so the user's selection survives a
// language change.
void BrowseInfoTemplateSlotDialog::updateLanguage()
{
    // The item's place is its slot: the number never depends on the old words.
    for (int i = 0; i < m_comboBox->count(); ++i)
        m_comboBox->setItemText(i, slotText(i + 1));
    // The class name of the actual object is the translation context, for example
    // Tovel::BrowseInfoTemplateSaveDialog. It has to equal the context given to QT_TRANSLATE_NOOP
    // in that variant's constructor; otherwise translate returns the source text unchanged.
    const char *context = metaObject()->className();
    m_titleLabel->setText(QCoreApplication::translate(context, m_title));
    m_promptLabel->setText(QCoreApplication::translate(context, m_prompt));
    m_templateLabel->setText(shared(TemplateWord));
    m_confirmBtn->setText(QCoreApplication::translate(context, m_confirm));
    m_cancelBtn->setText(shared(CancelWord));
    // As wide as the language's texts need.
    for (PushButtonEx *button : {m_confirmBtn, m_cancelBtn}) {
        // Measures the text that was just set, so this loop has to stay after the setText calls.
        // The standard button width is passed along as the base value.
        button->setFixedWidth(Controls::buttonWidthFor(button, button->text(), m_buttonSize.width()));
        button->setText(button->text());
    }
}

void BrowseInfoTemplateSlotDialog::confirm()
{
    // The signal goes out while the dialog is still open. With a direct connection the receiver
    // finishes first, so the tab's overwrite question appears on top of this dialog and done runs
    // after it is answered.
    emitChosen(m_comboBox->currentIndex());
    done(QDialog::Accepted);
}

// Without a system title bar the window is moved by hand: press, move and release all go to the
// same m_drag, which needs the three of them to follow a drag.
void BrowseInfoTemplateSlotDialog::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
}

void BrowseInfoTemplateSlotDialog::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
}

void BrowseInfoTemplateSlotDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release(event);
    QDialog::mouseReleaseEvent(event);
}

BrowseInfoTemplateSaveDialog::BrowseInfoTemplateSaveDialog(QWidget *parent)
    : BrowseInfoTemplateSlotDialog(parent, QT_TRANSLATE_NOOP("Tovel::BrowseInfoTemplateSaveDialog", "保存"),
                                   QT_TRANSLATE_NOOP("Tovel::BrowseInfoTemplateSaveDialog", "保存到模板"),
                                   QT_TRANSLATE_NOOP("Tovel::BrowseInfoTemplateSaveDialog", "确定"))
{
    // Repeats the lookup now that metaObject() reports this class, so the title, prompt and
    // confirm texts are found under the save dialog's context.
    updateLanguage();
}

BrowseInfoTemplateDeleteDialog::BrowseInfoTemplateDeleteDialog(QWidget *parent)
    : BrowseInfoTemplateSlotDialog(parent, QT_TRANSLATE_NOOP("Tovel::BrowseInfoTemplateDeleteDialog", "删除"),
                                   QT_TRANSLATE_NOOP("Tovel::BrowseInfoTemplateDeleteDialog",
                                                     "选择要删除的模板数据"),
                                   QT_TRANSLATE_NOOP("Tovel::BrowseInfoTemplateDeleteDialog", "删除"))
{
    // Needed for the same reason as in the save dialog: the base constructor could not see this
    // class's context.
    updateLanguage();
}

} // namespace Tovel
