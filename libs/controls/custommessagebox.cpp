/*
 * Builds frameless modal message boxes with up to three buttons and hands the user's answer back
 * as a number: 2 for the apply button, 1 for ok, 0 for cancel, 255 for the close button. The
 * functions of CustomMegBox create a box, fill it through setBoxInformation, choose the answer of
 * the Return key where it matters, and pass the box to runBox, which ends its life. The box is
 * sized roughly when it is filled and finally in showEvent, which fits it to the screen before
 * placing it. Two hooks shared by the whole program can answer in place of a shown box.
 */
#include "custommessagebox.h"
#include "installpaths.h"
#include "controlsutil.h"
#include "elidingcontrols.h"
#include "uifont.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// A path that matches no resource gives a null pixmap and no error, so a mistyped one shows only
// as a box without its icon.
const char kQuestionIcon[] = ":/Resource/Images/globalResource/messageBox/question.png";
const char kInformationIcon[] = ":/Resource/Images/globalResource/messageBox/information.png";
const char kWarningIcon[] = ":/Resource/Images/globalResource/messageBox/waring.png";
const char kErrorIcon[] = ":/Resource/Images/globalResource/messageBox/error.png";

// The look of the button Return, Enter and Space give (the one with the
// focus), and of the others beside it.
const char kAnswerButtonSheet[] =
    "QPushButton{background:rgb(48,50,56);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";border:1px solid rgb(230,112,7);border-radius:14px;}"
    "QPushButton:hover{background:rgb(48,50,56);color:rgb(255,255,255);border-color:rgb(233,127,32);}"
    "QPushButton:pressed{background:rgb(31,31,31);color:rgb(255,255,255);border-color:rgb(226,100,12);}";
// Differs from the answer sheet in its border colours alone, so moving the mark from one button to
// another changes no size.
const char kOtherButtonSheet[] =
    "QPushButton{background:rgb(48,50,56);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";border:1px solid rgb(91,94,102);border-radius:14px;}"
    "QPushButton:hover{background:rgb(48,50,56);color:rgb(255,255,255);border-color:rgb(120,124,134);}"
    "QPushButton:pressed{background:rgb(31,31,31);color:rgb(255,255,255);border-color:rgb(91,94,102);}";

// With both bounds equal the layouts cannot stretch or squeeze the widget. Qt applies the bounds
// at once, so width() and height() can be read before any layout has run.
void fixSize(QWidget *w, int width, int height)
{
    w->setMinimumSize(width, height);
    w->setMaximumSize(width, height);
}

} // namespace

QString DefineCommonData::getNormalFont()
{
    return UiFont::cssFamilies();
}

// Gives a size with its unit, ready for a style sheet, and no font family.
QString DefineCommonData::getBigFont()
{
    return QStringLiteral("14pt");
}

QString DefineCommonData::getBiggerFont()
{
    return QStringLiteral("14pt");
}

// Builds the widget tree: title bar, line, content frame, line and button row are rows 0 to 4 of
// one grid. It creates only empty button frames; the constructor puts the buttons into them.
void Ui_CustomMessageBox::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("CustomMessageBox"));
    dialog->resize(400, CustomMessageBox::DesignHeight);
    dialog->setMinimumSize(0, 0);
    dialog->setStyleSheet(QStringLiteral("#CustomMessageBox{background-color: rgb(56,58,63);\nborder: 1px solid rgb(8,7,12);}"));

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    // paintEvent keeps the outer 10 pixels for the shadow, so these margins must stay above 10 or
    // the contents run into it.
    verticalLayout->setContentsMargins(12, 12, 12, 20);

    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    // A margin of -1 leaves that side at the layout's default.
    gridLayout->setContentsMargins(4, -1, 4, -1);

    widgetTitleBar = new QWidget(dialog);
    widgetTitleBar->setObjectName(QStringLiteral("widgetTitleBar"));
    gridLayout_7 = new QGridLayout(widgetTitleBar);
    gridLayout_7->setObjectName(QStringLiteral("gridLayout_7"));
    gridLayout_7->setSpacing(6);
    gridLayout_7->setContentsMargins(5, 0, 0, 0);
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(6);
    // This stretching spacer and its twin behind the title share the free width, which centres the
    // title in what the close button leaves; while that button is hidden, in the whole bar.
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    labelTitle = new QLabel(widgetTitleBar);
    labelTitle->setObjectName(QStringLiteral("labelTitle"));
    horizontalLayout_2->addWidget(labelTitle);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    toolButton = new QToolButton(widgetTitleBar);
    toolButton->setObjectName(QStringLiteral("toolButton"));
    fixSize(toolButton, 30, 20);
    horizontalLayout_2->addWidget(toolButton);
    gridLayout_7->addLayout(horizontalLayout_2, 0, 0, 1, 1);
    gridLayout->addWidget(widgetTitleBar, 0, 0, 1, 1);

    label_upLine = new QLabel(dialog);
    label_upLine->setObjectName(QStringLiteral("label_upLine"));
    label_upLine->setMinimumSize(0, 2);
    label_upLine->setMaximumSize(QWIDGETSIZE_MAX, 2);
    label_upLine->setStyleSheet(QStringLiteral("background-color: rgb(8,7,12);"));
    gridLayout->addWidget(label_upLine, 1, 0, 1, 1);

    frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    gridLayout_3 = new QGridLayout(frame);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setSpacing(6);
    gridLayout_3->setContentsMargins(11, 11, 11, 11);
    widgetCentral = new QWidget(frame);
    widgetCentral->setObjectName(QStringLiteral("widgetCentral"));
    gridLayout_8 = new QGridLayout(widgetCentral);
    gridLayout_8->setObjectName(QStringLiteral("gridLayout_8"));
    gridLayout_8->setSpacing(6);
    gridLayout_8->setContentsMargins(0, 9, 0, 0);
    formLayout = new QFormLayout();
    formLayout->setObjectName(QStringLiteral("formLayout"));
    formLayout->setSpacing(6);
    formLayout->setHorizontalSpacing(6);
    formLayout->setContentsMargins(30, -1, -1, -1);
    formLayout->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    formLayout->setFormAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalLayout_3 = new QVBoxLayout();
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(6);
    labelIcon = new QLabel(widgetCentral);
    labelIcon->setObjectName(QStringLiteral("labelIcon"));
    fixSize(labelIcon, 48, 48);
    labelIcon->setScaledContents(false);
    labelIcon->setWordWrap(false);
    verticalLayout_3->addWidget(labelIcon);
    // Takes the spare height below the icon, so that the icon stays at the top beside a text of
    // many lines.
    verticalLayout_3->addItem(new QSpacerItem(20, 18, QSizePolicy::Minimum, QSizePolicy::Expanding));
    formLayout->setLayout(0, QFormLayout::LabelRole, verticalLayout_3);
    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(6);
    // Starts the text lower than the 48 pixel icon's top edge, so that a single line stands nearer
    // the icon's middle.
    verticalLayout_2->setContentsMargins(-1, 15, -1, -1);
    labelTips = new QLabel(widgetCentral);
    labelTips->setObjectName(QStringLiteral("labelTips"));
    labelTips->setScaledContents(false);
    verticalLayout_2->addWidget(labelTips);
    verticalLayout_2->addItem(new QSpacerItem(20, 18, QSizePolicy::Minimum, QSizePolicy::Expanding));
    formLayout->setLayout(0, QFormLayout::FieldRole, verticalLayout_2);
    gridLayout_8->addLayout(formLayout, 0, 0, 1, 1);
    gridLayout_3->addWidget(widgetCentral, 1, 0, 1, 1);
    gridLayout->addWidget(frame, 2, 0, 1, 1);

    label_down = new QLabel(dialog);
    label_down->setObjectName(QStringLiteral("label_down"));
    label_down->setMinimumSize(0, 2);
    label_down->setMaximumSize(QWIDGETSIZE_MAX, 2);
    label_down->setStyleSheet(QStringLiteral("background-color: rgb(8,7,12);"));
    gridLayout->addWidget(label_down, 3, 0, 1, 1);

    widgetBottom = new QWidget(dialog);
    widgetBottom->setObjectName(QStringLiteral("widgetBottom"));
    widgetBottom->setMinimumSize(0, 32);
    widgetBottom->setMaximumSize(QWIDGETSIZE_MAX, 32);
    gridLayout_4 = new QGridLayout(widgetBottom);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    gridLayout_4->setHorizontalSpacing(20);
    gridLayout_4->setVerticalSpacing(0);
    gridLayout_4->setContentsMargins(0, 0, 12, 10);
    // Takes the spare width and so pushes the buttons to the right; a hidden button frame gives up
    // its cell and the others close ranks.
    gridLayout_4->addItem(new QSpacerItem(113, 19, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0, 1, 1);
    const auto makeFrame = [this](const char *name) {
        auto *f = new QFrame(widgetBottom);
        f->setObjectName(QLatin1String(name));
        // The constructor reads the frame's size to shape the button in it, so the size has to be
        // fixed here, before any layout has run.
        fixSize(f, 64, 30);
        f->setFrameShape(QFrame::NoFrame);
        f->setFrameShadow(QFrame::Raised);
        return f;
    };
    frame_apply = makeFrame("frame_apply");
    gridLayout_4->addWidget(frame_apply, 0, 1, 1, 1);
    frame_ok = makeFrame("frame_ok");
    gridLayout_4->addWidget(frame_ok, 0, 2, 1, 1);
    frame_cancel = makeFrame("frame_cancel");
    gridLayout_4->addWidget(frame_cancel, 0, 3, 1, 1);
    gridLayout->addWidget(widgetBottom, 4, 0, 1, 1);

    verticalLayout->addLayout(gridLayout);

    retranslateUi(dialog);
}

// Sets placeholders that setBoxInformation replaces. Called on a filled box, it would wipe the
// title and the text from the labels.
void Ui_CustomMessageBox::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("CustomMessageBox", "MyMessageBox"));
    labelTitle->setText(QCoreApplication::translate("CustomMessageBox", "Title"));
    labelIcon->setText(QString());
    labelTips->setText(QString());
    toolButton->setText(QString());
}

// Leaves a complete but empty box: ok is marked as the answer, the close button is hidden, and the
// texts, icon and final size come from setBoxInformation.
CustomMessageBox::CustomMessageBox(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_CustomMessageBox)
{
    ui->setupUi(this);

    const QString logo = InstallPaths::dataPath(QStringLiteral("Resource/image/logo.png"));
    if (QFile::exists(logo))
        setWindowIcon(QIcon(logo));

    // exec() honours this by deleting the box before it returns, so a caller must not touch the
    // box afterwards and must create it with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Controls::placeFramelessWindow(this);
    // Without this the margin around the body that paintEvent fills would be opaque, and the
    // shadow would have no desktop to fade into.
    setAttribute(Qt::WA_TranslucentBackground);
    QFont titleFont = ui->labelTitle->font();
    titleFont.setBold(true);
    titleFont.setWeight(75);
    ui->labelTitle->setFont(titleFont);
    ui->labelTips->setWordWrap(false);
    ui->labelTips->setAlignment(Qt::AlignTop);

    // Return reaches the box itself: the buttons must not take it as a click.
    const auto makeButton = [](QFrame *frame) {
        auto *b = new PushButtonEx(frame);
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setGeometry(0, 0, frame->width(), frame->height());
        // The button is a plain child of the frame with no layout between them, so whoever resizes
        // one must resize the other, as the size setters and setBoxInformation do.
        b->setFixedSize(frame->minimumSize());
        return b;
    };
    m_applyBtn = makeButton(ui->frame_apply);
    m_applyBtn->setObjectName(QStringLiteral("ActivedPushButton"));
    connect(m_applyBtn, &QPushButton::clicked, this, &CustomMessageBox::on_handleApplyClicked);

    m_okBtn = makeButton(ui->frame_ok);
    connect(m_okBtn, &QPushButton::clicked, this, &CustomMessageBox::on_handleOkClicked);

    m_cancelBtn = makeButton(ui->frame_cancel);
    m_cancelBtn->setObjectName(QStringLiteral("ActivedPushButton"));
    connect(m_cancelBtn, &QPushButton::clicked, this, &CustomMessageBox::on_handleCancelClicked);
    // The frame follows the focus, so that it always marks what the keys do.
    for (PushButtonEx *b : {m_applyBtn, m_okBtn, m_cancelBtn})
        b->installEventFilter(this);
    markAnswerButton(m_okBtn);

    moveWindow(parent);
    m_parent = parent;

    ui->formLayout->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui->formLayout->setFormAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // A widget holds one style sheet, so this takes the place of the one setupUi gave the dialog;
    // the box's face is drawn by paintEvent. The children inherit the text colour and font unless
    // their own sheets say otherwise.
    setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));

    ui->toolButton->setStyleSheet(QStringLiteral(
        "QToolButton{border-image:url(':/Resource/Image/titleBar/btn_close_normal@2x.png');}"
        "QToolButton:hover{border-image:url(':/Resource/Image/titleBar/btn_close_hover@2x.png');}"
        "QToolButton:pressed{border-image:url(':/Resource/Image/titleBar/btn_close_pressed@2x.png');}"));
    connect(ui->toolButton, &QToolButton::clicked, this, &CustomMessageBox::slot_closeBtnClicked);
    ui->toolButton->hide();
}

CustomMessageBox::~CustomMessageBox()
{
    // ui has no Qt parent and must be deleted by hand; the widgets it points to are children of
    // the box and go with it.
    delete ui;
}

// Gives a first size for a text `excess` pixels wider than its room. Up to 300 the box grows in
// width alone: 140 over makes it 140 wider. Beyond that it grows by a fixed 280 and by one line
// for each full 300: 650 over with lines of 20 gives 280 more width and 2 * 20 = 40 more height.
// fitIntoScreen sets the height anew at each show.
QSize CustomMessageBox::grownSize(const QSize &current, int excess, int lineHeight)
{
    if (excess <= 0)
        return current;
    if (excess <= 300)
        return QSize(current.width() + excess, current.height());
    return QSize(current.width() + 280, current.height() + (excess / 300) * lineHeight);
}

// Fills the box and gives it a provisional size and place. Button widths the caller wants must be
// set before this call, because it widens the buttons to their texts and a later size setter would
// undo that.
void CustomMessageBox::setBoxInformation(const QString &title, const QString &text, const QPixmap &icon,
                                         bool applyFlag, bool hideOk, bool hideCancel, bool hideApply,
                                         const QString &applyText, const QString &okText,
                                         const QString &cancelText)
{
    // Measure against the laid-out box and the font the sheet gives the text,
    // so that the room compared with is the room the text really gets.
    ensurePolished();
    if (layout())
        layout()->activate();

    // The spaces pad the title on both sides; runBox trims them off again before a hook sees it.
    ui->labelTitle->setText(QStringLiteral("  ") + title + QStringLiteral("  "));
    // Kept apart from the label, whose text fitIntoScreen may replace with one that has extra
    // breaks.
    m_text = text;
    ui->labelTips->setText(text);
    const QFontMetrics fm(ui->labelTips->font());
    // The text is measured as one line, so the lines of a text with breaks count as if they stood
    // end to end.
    const int textWidth = fm.horizontalAdvance(text);
    const int lineHeight = fm.height();
    // A text 500 wide in a label 300 wide that starts at x 60 gives 500 - 300 - 60 = 140. Zero or
    // less means that the text fits and the box keeps its size.
    const int excess = textWidth - ui->labelTips->width() - ui->labelTips->x();

    ui->labelIcon->setPixmap(icon);

    // A button, with its frame, grows to its text rather than cutting it; a
    // width the caller chose is the least it gets.
    const auto place = [this](QFrame *frame, PushButtonEx *button, const QString &label) {
        // The present width is the minimum: a 64 wide button whose text needs 90 grows to 90, one
        // whose text needs 50 stays at 64.
        const int width = Controls::buttonWidthFor(button, label, button->width());
        if (width > button->width()) {
            fixSize(frame, width, frame->height());
            button->setFixedSize(width, button->height());
        }
        button->setText(label);
    };
    place(ui->frame_ok, m_okBtn, okText);
    ui->frame_ok->setVisible(!hideOk);
    place(ui->frame_cancel, m_cancelBtn, cancelText);
    ui->frame_cancel->setVisible(!hideCancel);
    place(ui->frame_apply, m_applyBtn, applyText);
    ui->frame_apply->setVisible(!hideApply);

    m_applyFlag = applyFlag;

    const QSize grown = grownSize(size(), excess, lineHeight);
    if (grown != size())
        resize(grown);
    // A resize keeps the top left corner, so the box has to be centred again.
    moveWindow(m_parent);
}

// Gives the box its final size, wrapping the text where one line would be too wide for the screen.
// It must run before moveWindow, which centres the box by its size.
void CustomMessageBox::fitIntoScreen()
{
    const QWidget *window = m_parent ? m_parent->window() : nullptr;
    // The parent's screen counts only while the parent's window is visible; otherwise the box's
    // own screen sets the limits.
    const QRect room = Controls::freeArea(window && window->isVisible() ? window : this);
    if (room.isEmpty())
        return;
    const int widest = room.width() - 2 * ScreenMargin;
    // The nested layouts may still hold the hints of the text before.
    for (QLayout *inner : findChildren<QLayout *>())
        inner->invalidate();
    if (layout()) {
        layout()->invalidate();
        layout()->activate();
    }
    QLabel *tips = ui->labelTips;
    if (width() > widest) {
        // Measured laid out: the text gets the room the rest of the box
        // leaves it, and wraps there.
        const int besides = width() - tips->width();
        // With 900 pixels allowed and 100 taken by everything beside the text, the text gets 800.
        // The floor of 120 keeps it readable on a very narrow area, even if the box then exceeds
        // `widest`.
        const int textRoom = qMax(120, widest - besides);
        // Starts from m_text and not from the label, so that breaks put in for an earlier width
        // are not carried along.
        tips->setText(Controls::breakableText(m_text, QFontMetrics(tips->font()), textRoom));
        tips->setWordWrap(true);
        tips->setFixedWidth(textRoom);
        // The label's height depends on its width once it wraps, so the height is taken for
        // exactly the width fixed above.
        tips->setMinimumHeight(tips->heightForWidth(textRoom));
        // The layout's least size still counts the one long line.
        if (layout())
            layout()->setSizeConstraint(QLayout::SetNoConstraint);
        // Drops the least size that came from the unwrapped line; the resize below would otherwise
        // be held at that width.
        setMinimumSize(0, 0);
        resize(textRoom + besides, height());
    }
    // As high as the design with the text's lines beyond its first, no
    // more: the room the width's growth reckoned with may be lines that
    // are not there, or fewer than the wrapped text has.
    const QFontMetrics fm(tips->font());
    // A box shown again may already be wrapped and narrow enough to skip the branch above, so the
    // label's own state decides how it is measured.
    const int textHeight = tips->wordWrap() ? tips->heightForWidth(tips->width()) : tips->sizeHint().height();
    // One line is already part of DesignHeight: with a font 20 high, three lines measure 60 and
    // add 40. The free area's height is the upper limit however long the text is.
    resize(width(), qMin(room.height(), DesignHeight + qMax(0, textHeight - fm.height())));
}

void CustomMessageBox::setCloseBtnIsVisible(bool visible)
{
    ui->toolButton->setVisible(visible);
}

// Like the two setters after it, sizes frame and button together, since the button does not follow
// its frame by itself.
void CustomMessageBox::setAppltBtnSize(int width, int height)
{
    fixSize(ui->frame_apply, width, height);
    m_applyBtn->setFixedSize(width, height);
}

void CustomMessageBox::setOkBtnSize(int width, int height)
{
    fixSize(ui->frame_ok, width, height);
    m_okBtn->setFixedSize(width, height);
}

void CustomMessageBox::setCancleBtnSize(int width, int height)
{
    fixSize(ui->frame_cancel, width, height);
    m_cancelBtn->setFixedSize(width, height);
}

// Only moves the box and relies on its present size, so it is called again after each step that
// may change that size.
void CustomMessageBox::moveWindow(QWidget *parent)
{
    // Centred over the window the box answers (a page or a frameless
    // dialog's inner widget counts as its window), whole on that window's
    // screen; over the screen when that window is not shown.
    const QWidget *window = parent ? parent->window() : nullptr;
    const auto shown = [](const QWidget *w) { return w && w->isVisible() && !w->isMinimized(); };
    // A hidden window answers through the one the user works in.
    if (!shown(window) && shown(QApplication::activeWindow()) && QApplication::activeWindow() != this)
        window = QApplication::activeWindow();
    QRect over;
    QScreen *screen = nullptr;
    if (shown(window)) {
        over = QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
        screen = QGuiApplication::screenAt(over.center());
    }
    // screenAt gives null when the window's centre lies on no screen, for example when it was
    // dragged halfway off the desktop; the window's own screen then serves.
    if (!screen)
        screen = window ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = Controls::freeAreaOf(screen);
    // With no shown window to centre on, the box is centred on the free area itself.
    if (over.isEmpty())
        over = room;
    QRect box(QPoint(0, 0), size());
    box.moveCenter(over.center());
    // Keeps the box inside the area: on one 1920 wide starting at 0, a 400 wide box centred at x
    // 1900 would start near 1700 and is pulled back to 1520. The qMax keeps the upper bound from
    // falling below the lower one, so a box wider than the area starts at its left edge.
    box.moveLeft(qBound(room.left(), box.left(), qMax(room.left(), room.left() + room.width() - box.width())));
    box.moveTop(qBound(room.top(), box.top(), qMax(room.top(), room.top() + room.height() - box.height())));
    move(box.topLeft());
}

void CustomMessageBox::showEvent(QShowEvent *event)
{
    // The text may have grown the box since it was placed; laid out for
    // the screen, the box knows how wide it would be.
    fitIntoScreen();
    moveWindow(m_parent);
    QDialog::showEvent(event);
    // The keys start on the button Return gives.
    PushButtonEx *answer = buttonOf(m_returnKeyCode);
    // Asks relative to the box because the buttons need not be on screen yet at this point. It is
    // false for a button in a hidden frame, which must not get the keys.
    if (answer && answer->isVisibleTo(this))
        answer->setFocus(Qt::ActiveWindowFocusReason);
}

// The reverse of codeOf. Both must agree with the numbers the click handlers pass to done(), or a
// key and a click on the same button would give different answers.
PushButtonEx *CustomMessageBox::buttonOf(int code) const
{
    switch (code) {
    case 2: return m_applyBtn;
    case 1: return m_okBtn;
    case 0: return m_cancelBtn;
    default: return nullptr;
    }
}

// Gives -1 for anything but the three buttons, null and the close button included, so that callers
// can tell "no answer button" from the cancel code 0.
int CustomMessageBox::codeOf(const QWidget *button) const
{
    if (button == m_applyBtn)
        return 2;
    if (button == m_okBtn)
        return 1;
    if (button == m_cancelBtn)
        return 0;
    return -1;
}

// Sets what Return gives while no answer button has the focus, and which button gets the focus on
// show. A code without a button is still stored and leaves the mark where it was.
void CustomMessageBox::setReturnKeyCode(int code)
{
    m_returnKeyCode = code;
    if (PushButtonEx *answer = buttonOf(code))
        markAnswerButton(answer);
}

void CustomMessageBox::markAnswerButton(PushButtonEx *answer)
{
    m_answerBtn = answer;
    for (PushButtonEx *b : {m_applyBtn, m_okBtn, m_cancelBtn})
        b->setStyleSheet(QLatin1String(b == answer ? kAnswerButtonSheet : kOtherButtonSheet));
}

// Moves the mark to whichever answer button gains the focus. The event is passed on, so the button
// still handles its own focus change.
bool CustomMessageBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto *button = qobject_cast<PushButtonEx *>(watched); button && codeOf(button) >= 0)
            markAnswerButton(button);
    }
    return QDialog::eventFilter(watched, event);
}

void CustomMessageBox::on_handleOkClicked()
{
    done(1);
}

void CustomMessageBox::on_handleCancelClicked()
{
    done(0);
}

void CustomMessageBox::on_handleApplyClicked()
{
    // done() stores the result and hides the box first; a close() on the hidden dialog no longer
    // counts as a rejection, so the answer stays 2.
    done(2);
    if (!m_applyFlag)
        close();
}

void CustomMessageBox::slot_closeBtnClicked()
{
    // 255 is none of the button codes, so a caller can tell closing the box from cancelling it.
    done(255);
    close();
}

void CustomMessageBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = true;
    // Remembers where in the box the mouse took hold. A press at (130, 120) on a box at (100, 100)
    // stores (30, 20); moving the mouse to (230, 220) then puts the box at (200, 200), still held
    // at the same spot.
    m_dragOffset = event->globalPos() - pos();
}

void CustomMessageBox::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(event->globalPos() - m_dragOffset);
}

void CustomMessageBox::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

// Fills the body 10 pixels inside the widget's edges and draws the shadow as ten one-pixel
// rectangles, each one pixel further out than the last.
void CustomMessageBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    body.addRect(10, 10, width() - 20, height() - 20);
    painter.fillPath(body, QBrush(QColor(56, 58, 63)));

    QColor shadow(0, 0, 0);
    for (int i = 0; i < 10; ++i) {
        // The alpha falls quickly at first and then slowly: 150 at the body's edge, 100 for i = 1,
        // 50 for i = 4 and 0 for i = 9. More than ten rings would make it negative.
        shadow.setAlpha(int(150 - qSqrt(i) * 50));
        painter.setPen(QPen(shadow, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(10 - i, 10 - i, width() - (10 - i) * 2, height() - (10 - i) * 2);
    }
}

void CustomMessageBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The focused button answers, as Space on it would; else the box's own.
        const int focused = codeOf(focusWidget());
        // If the user has tabbed to ok in a box whose return code is 2, Return gives 1, the button
        // that carries the mark.
        done(focused >= 0 ? focused : m_returnKeyCode);
    }
    // The base class turns Escape into reject(), whose result 0 equals the cancel code, so Escape
    // answers 0 even in boxes that hide the cancel button. No button is a default one, so Return
    // triggers no second click here.
    QDialog::keyPressEvent(event);
}

namespace {

using BoxKind = CustomMegBox::BoxKind;

// A static inside the function is created on first use, so a hook can be set at any time during
// start-up, and one hook serves the whole program.
CustomMegBox::AnswerHook &answerHook()
{
    static CustomMegBox::AnswerHook hook;
    return hook;
}

CustomMegBox::ShownBoxHook &shownBoxHook()
{
    static CustomMegBox::ShownBoxHook hook;
    return hook;
}

// Takes over the box and returns its answer; the box is gone afterwards on both paths. With a hook
// set nothing is shown and the hook's number is returned as if the user had given it.
int runBox(CustomMessageBox *box, BoxKind kind)
{
    if (shownBoxHook() || answerHook()) {
        CustomMegBox::ShownBox shown;
        shown.title = box->form()->labelTitle->text().trimmed();
        shown.text = box->text();
        shown.kind = kind;
        shown.returnCode = box->returnKeyCode();
        // exec() does not run on this path, so the box is deleted by hand, after everything the
        // hook needs has been taken from it.
        delete box;
        // When both hooks are set, the one that gets the full description wins and the other is
        // not called.
        return shownBoxHook() ? shownBoxHook()(shown) : answerHook()(shown.title, shown.text);
    }
    box->raise();
    return box->exec();
}

} // namespace

// An empty function takes the hook away, and boxes are shown again unless the other hook is set.
void CustomMegBox::setShownBoxHook(ShownBoxHook hook)
{
    shownBoxHook() = std::move(hook);
}

void CustomMegBox::setAnswerHook(AnswerHook hook)
{
    answerHook() = std::move(hook);
}

// Offers all three answers and leaves the Return key at the box's initial code.
int CustomMegBox::questionMessageBox(QWidget *parent, const QString &title, const QString &text, bool applyFlag,
                                     const QString &applyText, const QString &okText, const QString &cancelText)
{
    auto *box = new CustomMessageBox(parent);
    box->setBoxInformation(title, text, QPixmap(QLatin1String(kQuestionIcon)), applyFlag, false, false, false,
                           applyText, okText, cancelText);
    return runBox(box, BoxKind::Question);
}

int CustomMegBox::saveQuestionMessageBox(QWidget *parent, const QString &title, const QString &text,
                                         const QString &saveText, const QString &discardText,
                                         const QString &cancelText)
{
    auto *box = new CustomMessageBox(parent);
    box->setBoxInformation(title, text, QPixmap(QLatin1String(kQuestionIcon)), true, false, false, false, saveText,
                           discardText, cancelText);
    // Return saves, so a quick press of the key does not discard the work.
    box->setReturnKeyCode(2);
    return runBox(box, BoxKind::Question);
}

int CustomMegBox::tipMessageBox(QWidget *parent, const QString &title, const QString &text, bool applyFlag,
                                const QString &applyText, const QString &okText, const QString &cancelText,
                                bool closeVisible, int applyWidth, int okWidth, int cancelWidth)
{
    auto *box = new CustomMessageBox(parent);
    // The widths must come before the texts: setBoxInformation takes them as minimums, so an ok
    // button given 90 still grows to 120 if its text needs that.
    box->setAppltBtnSize(applyWidth, 30);
    box->setOkBtnSize(okWidth, 30);
    box->setCancleBtnSize(cancelWidth, 30);
    box->setBoxInformation(title, text, QPixmap(QLatin1String(kQuestionIcon)), applyFlag, false, false, false,
                           applyText, okText, cancelText);
    box->setCloseBtnIsVisible(closeVisible);
    // Its answers write to the cards: Return takes the first, the least
    // lasting one, never the middle one (the factory area of the seam window).
    box->setReturnKeyCode(2);
    return runBox(box, BoxKind::Question);
}

// The form with two answers: the apply button is hidden, so the buttons give 1 or 0.
int CustomMegBox::questionMessageBox(QWidget *parent, const QString &title, const QString &text,
                                     const QString &okText, const QString &cancelText)
{
    auto *box = new CustomMessageBox(parent);
    box->setBoxInformation(title, text, QPixmap(QLatin1String(kQuestionIcon)), false, false, false, true,
                           QString(), okText, cancelText);
    return runBox(box, BoxKind::Question);
}

int CustomMegBox::eraseQuestionMessageBox(QWidget *parent, const QString &title, const QString &text,
                                          const QString &okText, const QString &cancelText)
{
    auto *box = new CustomMessageBox(parent);
    box->setBoxInformation(title, text, QPixmap(QLatin1String(kQuestionIcon)), false, false, false, true,
                           QString(), okText, cancelText);
    // Return declines: erasing takes a click on ok or a deliberate move of the focus to it.
    box->setReturnKeyCode(0);
    return runBox(box, BoxKind::Question);
}

// The form with two ways to go ahead, 2 and 1; Return still gives the cancel code 0.
int CustomMegBox::eraseQuestionMessageBox(QWidget *parent, const QString &title, const QString &text,
                                          const QString &applyText, const QString &okText,
                                          const QString &cancelText)
{
    auto *box = new CustomMessageBox(parent);
    box->setBoxInformation(title, text, QPixmap(QLatin1String(kQuestionIcon)), true, false, false, false,
                           applyText, okText, cancelText);
    box->setReturnKeyCode(0);
    return runBox(box, BoxKind::Question);
}

// Shows ok alone. The button gives 1, but Escape still gives 0, so the result does not prove that
// ok was pressed; the same holds for the warning and error boxes below.
int CustomMegBox::informationMessageBox(QWidget *parent, const QString &title, const QString &text,
                                        const QString &okText)
{
    auto *box = new CustomMessageBox(parent);
    box->setBoxInformation(title, text, QPixmap(QLatin1String(kInformationIcon)), false, false, true, true,
                           QString(), okText, QString());
    return runBox(box, BoxKind::Information);
}

int CustomMegBox::waringMessageBox(QWidget *parent, const QString &title, const QString &text,
                                   const QString &okText)
{
    auto *box = new CustomMessageBox(parent);
    box->setBoxInformation(title, text, QPixmap(QLatin1String(kWarningIcon)), false, false, true, true,
                           QString(), okText, QString());
    // The kind matters only to a hook, which has no icon to tell a warning from an error.
    return runBox(box, BoxKind::Warning);
}

int CustomMegBox::criticalMessageBox(QWidget *parent, const QString &title, const QString &text,
                                     const QString &okText)
{
    auto *box = new CustomMessageBox(parent);
    box->setBoxInformation(title, text, QPixmap(QLatin1String(kErrorIcon)), false, false, true, true,
                           QString(), okText, QStringLiteral("cancelText"));
    return runBox(box, BoxKind::Critical);
}
