/*
 * Builds and drives the dialog in which the user picks seams between cabinets and adjusts their
 * value between 0.3 and 1.2, with a preview in a separate output window. Each screen has one entry
 * at the same index in the model, control, view and previewer lists; a tab change moves the four
 * m_cur pointers together, and the slots work through these. Slider and spin box show one value,
 * the slider in thousandths, and signal blockers keep them from answering each other. The widgets
 * must exist before initConnect runs, and openSeamAdjustWindow fills in the screens before it
 * names the tabs and shows the window.
 */
#include "seam/window/seamadjustmainwidget.h"

#include "seam/data/adjustrectzone.h"
#include "seam/data/seamadjustdatamodel.h"
#include "seam/data/seamdatacontrol.h"
#include "seam/data/seamlog.h"
#include "seam/preview/seamdatapreviewer.h"
#include "seam/preview/seamdatawidget.h"
#include "seam/preview/splitecabinetframe.h"
#include "seam/window/mutexbuttonex.h"
#include "seam/window/seamslider.h"
#include "seam/window/seamspinbox.h"
#include "seam/window/seamtempfolders.h"
#include "seam/window/testscreendialog.h"
#include "seam/zoneview/seamdetailframe.h"
#include "seam/zoneview/seamrectzoneviewwidget.h"

#include "comboboxex.h"
#include "custommessagebox.h"
#include "dialogprocessing.h"
#include "controlsutil.h"
#include "elidingcontrols.h"
#include "readfiletostring.h"
#include "tablewidgetex.h"
#include "uifont.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The window's pictures and style sheets live in static libraries.
static void initSeamWindowResources()
{
    // The linker may drop the self-registering resource objects of a static library, so they are
    // registered by hand. The macro declares a global function and so must stand outside any
    // namespace, which is why this function comes before the unnamed one.
    Q_INIT_RESOURCE(seamwindow);
    Q_INIT_RESOURCE(seamrestore);
}

namespace {

// Shared by all windows of the process, as are the hooks' setters; seamWindowFileChooser hands it
// out.
SeamAdjustMainWidget::FileChooser g_fileChooser;
// While this is empty, runSplitDialog opens the real dialog; once set, it answers in the dialog's
// place.
SeamAdjustMainWidget::SplitAsker g_splitAsker;

constexpr int MinWidth = 1100;
constexpr int MinHeight = 660;
constexpr int SelectButtonWidth = 38;
constexpr int SelectButtonHeight = 26;
// Room for "0.005" in the font the buttons draw it in.
constexpr int StepButtonWidth = 46;
constexpr int StepButtonHeight = 22;
constexpr int SquareSide = 30;
constexpr int ComboWidth = 56;
constexpr int ComboHeight = 28;
// Least width of the opened list. comboListWidth widens it for long texts, while the closed box
// stays at ComboWidth.
constexpr int ComboListWidth = 130;
constexpr int SliderWidth = 240;
constexpr int BottomButtonWidth = 80;
constexpr int BottomButtonHeight = 30;

// The closing slash is needed, as the picture stems are appended directly.
const QString SeamImages = QStringLiteral(":/Resource/Image/Seam/");
const QString LabelStyle = QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";");

// Quoted 2x pictures on the bar colour; the last state rule is "checked"
// or "pressed", and the disabled rule is optional.
QString patternA(const QString &stem, const QString &lastState, bool disabled)
{
    const QString rule = QStringLiteral("background:rgb(56,58,63);border-image: url('") + SeamImages + stem;
    // Of style rules with equal weight the later one wins. With lastState after hover, a checked
    // or pressed button keeps that picture while the pointer is over it.
    QString s = QStringLiteral("QToolButton{") + rule + QStringLiteral("_normal@2x.png');}QToolButton:hover{") + rule
        + QStringLiteral("_hover@2x.png');}QToolButton:") + lastState + QStringLiteral("{") + rule
        + QStringLiteral("_pressed@2x.png');}");
    // Callers pass true only for stems with a _disable@2x picture to show; without the rule a
    // disabled button keeps its normal look.
    if (disabled)
        s += QStringLiteral("QToolButton:disabled{") + rule + QStringLiteral("_disable@2x.png');}");
    return s;
}

// Plain pictures on the bar colour: normal, hover, pressed, disabled.
QString patternB(const QString &stem)
{
    // Unlike patternA, the path is unquoted and the suffixes carry no @2x, so the two helpers
    // cannot share their stems freely.
    const QString rule = QStringLiteral("background:rgb(56,58,63);border-image: url(") + SeamImages + stem;
    return QStringLiteral("QToolButton{") + rule + QStringLiteral("_normal.png);}QToolButton:hover{") + rule
        + QStringLiteral("_hover.png);}QToolButton:pressed{") + rule
        + QStringLiteral("_pressed.png);}QToolButton:disabled{") + rule + QStringLiteral("_disable.png);}");
}

// The select buttons, with or without the hover rule.
QString patternC(const QString &stem, bool hover)
{
    const QString rule = QStringLiteral("border-image: url(") + SeamImages + stem;
    QString s = QStringLiteral("QToolButton{") + rule + QStringLiteral("_normal.png);}QToolButton:checked{") + rule
        + QStringLiteral("_pressed.png);}");
    // This rule follows the checked one and so wins over it: a checked button under the pointer
    // would show the hover picture. The sheet for a chosen button therefore leaves the rule out.
    if (hover)
        s += QStringLiteral("QToolButton:hover{") + rule + QStringLiteral("_hover.png);}");
    return s + QStringLiteral("QToolButton:disabled{") + rule + QStringLiteral("_disable.png);}");
}

// Style for a step button: its text is drawn over the picture, so the colour and font are set with
// the normal state and hold for the other states too.
QString stepStyle(const QString &stem)
{
    const QString rule = QStringLiteral("border-image: url('") + SeamImages + stem;
    return QStringLiteral("QToolButton{color:rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES "; ") + rule
        + QStringLiteral("_normal@2x.png');}QToolButton:hover{") + rule
        + QStringLiteral("_hover@2x.png');}QToolButton:checked{") + rule + QStringLiteral("_pressed@2x.png');}");
}

// Fixes one dimension at 2 pixels and leaves the other to the layout, which stretches the label
// into a line.
QLabel *separator(QWidget *parent, const QString &colour, bool vertical = false)
{
    auto *line = new QLabel(parent);
    if (vertical)
        line->setFixedWidth(2);
    else
        line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background-color:%1;").arg(colour));
    return line;
}

// Upright divider between groups of controls. At 34 pixels it fits inside the 40 pixel tool bar
// with 3 pixels to spare above and below.
QLabel *barLine(QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setFixedSize(1, 34);
    line->setStyleSheet(QStringLiteral("QLabel{border-image:url(:/Resource/Image/toolbar/line.png);}"));
    return line;
}

} // namespace

// Returns the hook by value, so a caller's copy is not changed by a later setFileChooser. It may
// be empty and should be tested before it is called.
SeamAdjustMainWidget::FileChooser seamWindowFileChooser()
{
    return g_fileChooser;
}

// Style for the button that shows or hides the output. The picture follows the state passed in, so
// the sheet must be set again whenever that state changes.
QString seamShowButtonStyle(bool shown)
{
    const QString stem = shown ? QStringLiteral("show") : QStringLiteral("hide");
    // One arg() call replaces all three %1 marks, since QString replaces each occurrence of the
    // lowest numbered mark.
    return QStringLiteral("QToolButton{border-image: url(:/Resource/Image/Seam/%1_normal.png);}QToolButton:hover{"
                          "border-image: url(:/Resource/Image/Seam/%1_hover.png);}QToolButton:pressed{border-image: "
                          "url(:/Resource/Image/Seam/%1_pressed.png);}")
        .arg(stem);
}

// The order of the steps matters: resources before style sheets, style strings before the widgets
// that take them, and widgets before their connections.
SeamAdjustMainWidget::SeamAdjustMainWidget(QWidget *parent) : SeamDialogBase(parent)
{
    // The style sheet read next, and the one initialData reads, come from these resources.
    initSeamWindowResources();
    m_windowStyle = readStyleSheet(QStringLiteral(":/qss/seamadjustment.css"));
    // Clears the current-screen pointers before any widget exists, so a slot that runs early finds
    // null and returns.
    initialData();

    // The frame (close button, spare button, own OK and Cancel) is the base's.
    setDialogResizable(true);
    titleBar()->setTitleButtonVisible(OrvantaSpace::TitleBar::MaximizeButton, true);
    titleBar()->setTitleButtonIcon(OrvantaSpace::TitleBar::MaximizeButton,
                                   QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_max_normal@2x.png")));
    // The title bar may have no such button, so the pointer is tested before the tool tip is set.
    if (QAbstractButton *max = titleBar()->titleButton(OrvantaSpace::TitleBar::MaximizeButton))
        max->setToolTip(tr("最大化"));
    titleBar()->setTitleButtonVisible(OrvantaSpace::TitleBar::RestoreButton, true);
    titleBar()->setTitleButtonIcon(OrvantaSpace::TitleBar::RestoreButton,
                                   QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_return_normal@2x.png")));
    if (QAbstractButton *restore = titleBar()->titleButton(OrvantaSpace::TitleBar::RestoreButton))
        restore->setToolTip(tr("向下还原"));

    // Fills the select buttons' sheets; createToolBar uses them at once and would otherwise set
    // empty ones.
    createToolButtonStyle();
    createToolBar();
    createCenterWidget();
    createBtnGroup();

    // The bottom buttons are absent from this layout because createBtnGroup puts them into the
    // base's own button row.
    auto *main = new QVBoxLayout;
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(separator(this, QStringLiteral("rgb(8,7,12)")));
    main->addWidget(m_toolBar);
    main->addWidget(separator(this, QStringLiteral("rgb(8,7,12)")));
    main->addWidget(m_centerFrame);
    main->addWidget(separator(this, QStringLiteral("rgb(8,7,12)")));
    setLayout(main);

    initStyle();
    setModal(true);
    setWindowTitle(tr("亮暗线调节"));
    // Connected after the starting values are set, so that building the slider, spin box and check
    // boxes runs none of their slots.
    initConnect();
    createTempFolders();

    setMinimumSize(MinWidth, MinHeight);
    // The window owns this list object, and the destructor deletes it.
    m_screens = new QList<ScreenDataInEditZone *>;
    // The legend starts hidden, like the detail frame and the separator above it, so the right
    // column takes no room at first. slot_hideColorTipWidget brings legend and separator back.
    m_colorTipWidget->hide();

    loadKeysFromDialog();
    m_processing = new Dialog_Processing(this);
    m_processing->hide();
    updateLanguage();
    // The window is its own event filter, so its events pass through eventFilter before they reach
    // the usual handlers.
    installEventFilter(this);
}

// Child widgets are still alive in this body; Qt deletes them afterwards. What the slots use must
// therefore be cut off before it is released.
SeamAdjustMainWidget::~SeamAdjustMainWidget()
{
    // Pages that go away change the current tab, and the signal would run the slot on screens
    // already released. It must be cut before the next line.
    disconnect(m_tabWidget, &QTabWidget::currentChanged, this, &SeamAdjustMainWidget::slot_ScreenTabIndexChange);
    releasePerScreenObjects();
    delete m_screens;
    releaseMonitorPause();
}

// The hook is kept outside the object, so it outlives this window and also serves windows opened
// later.
void SeamAdjustMainWidget::setFileChooser(const FileChooser &chooser)
{
    g_fileChooser = chooser;
}

// Lets a caller supply the row and column counts without the dialog. It must return 1 to have the
// split carried out, and passing an empty hook brings the dialog back.
void SeamAdjustMainWidget::setSplitAsker(const SplitAsker &asker)
{
    g_splitAsker = asker;
}

void SeamAdjustMainWidget::setLinkProxy(IOrvServerBaseProxy *proxy)
{
    m_proxy = proxy;
    // Tells a proxy set to null from one that was not set at all, which the pointer alone cannot
    // show.
    m_proxySet = true;
}

// Sets the state that the building steps and early slots may read. The test dialog is made here
// too, and as a child it is deleted with the window.
void SeamAdjustMainWidget::initialData()
{
    m_curModel = nullptr;
    m_curPreviewer = nullptr;
    m_curView = nullptr;
    m_zoneNumbers = false;
    m_dashState = false;
    m_loadLocalFiles = false;
    m_initCount = 0;
    m_outputShown = true;
    // Stays null until the end of the constructor, where the processing dialog is made.
    m_processing = nullptr;
    m_testDialog = new TestScreenDialog(this);
    // Appended to the dialog's own sheet, because setStyleSheet replaces the whole text and would
    // drop what the dialog set itself.
    m_testDialog->setStyleSheet(m_testDialog->styleSheet()
                                + readStyleSheet(QStringLiteral(":/qss/seamtestscreen.css")));
    connect(m_testDialog, &TestScreenDialog::signal_buttonClicked, this,
            &SeamAdjustMainWidget::slot_ScreenColorChange);
    connect(m_testDialog, &TestScreenDialog::signal_valueChange, this, &SeamAdjustMainWidget::slot_valueChange);
}

// Prepares two sheets for each select button, one with a hover picture and one without for the
// button now chosen. Swapping the sheet keeps the chosen picture steady under the pointer.
void SeamAdjustMainWidget::createToolButtonStyle()
{
    m_selectAllStyle = patternC(QStringLiteral("selectAll"), true);
    m_selectAllStyleChosen = patternC(QStringLiteral("selectAll"), false);
    m_selectRowStyle = patternC(QStringLiteral("selectRow"), true);
    m_selectRowStyleChosen = patternC(QStringLiteral("selectRow"), false);
    m_selectColStyle = patternC(QStringLiteral("selectCol"), true);
    m_selectColStyleChosen = patternC(QStringLiteral("selectCol"), false);
}

// Makes a button and files it under its name, which is how initConnect and later code find it. The
// name must be unique, as a second insert would replace the first entry and leave the earlier
// button out of reach.
QToolButton *SeamAdjustMainWidget::makeToolButton(const QString &name, const QSize &size, const QString &style)
{
    auto *button = new QToolButton(m_toolBar);
    button->setObjectName(name);
    // QSize() is invalid, which the callers use to leave the size to the MutexButtonEx the button
    // goes into.
    if (size.isValid())
        button->setFixedSize(size);
    button->setStyleSheet(style);
    // A click on the bar leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    m_toolButtons.insert(name, button);
    return button;
}

QToolButton *SeamAdjustMainWidget::toolButton(const QString &name) const
{
    // An unknown name gives null, not an error. Renaming a button in createToolBar therefore means
    // changing each lookup as well, since callers use the result untested.
    return m_toolButtons.value(name);
}

// Lays the controls out from left to right in the order they are added; the stretch pushes the
// display controls to the right edge.
void SeamAdjustMainWidget::createToolBar()
{
    m_toolBar = new QFrame(this);
    m_toolBar->setFixedHeight(40);
    m_toolBar->setFrameShape(QFrame::NoFrame);
    m_toolBar->setStyleSheet(QStringLiteral("QFrame{background-color:rgb(56,58,63);}"));
    auto *bar = new QHBoxLayout(m_toolBar);
    bar->setSpacing(15);
    bar->setContentsMargins(15, 0, 15, 0);

    const QSize modeSize(42, 26);
    const QSize square(SquareSide, SquareSide);
    bar->addWidget(makeToolButton(QStringLiteral("panel"), modeSize, patternB(QStringLiteral("CabinetSelect"))));
    bar->addWidget(makeToolButton(QStringLiteral("cabinet"), modeSize, patternB(QStringLiteral("PanelSelect"))));

    m_selectGroup = new MutexButtonEx(m_toolBar);
    m_selectGroup->setButtonWidth(SelectButtonWidth);
    m_selectGroup->setButtonHeight(SelectButtonHeight);
    m_selectGroup->setStyleSheet(QStringLiteral("QFrame{background:rgb(56,58,63);}"));
    // Selecting all is the starting choice, so this button gets the sheet without hover while row
    // and column get the one with it.
    QToolButton *all = makeToolButton(QStringLiteral("selectAll"), QSize(), m_selectAllStyleChosen);
    QToolButton *row = makeToolButton(QStringLiteral("selectRow"), QSize(), m_selectRowStyle);
    QToolButton *col = makeToolButton(QStringLiteral("selectCol"), QSize(), m_selectColStyle);
    for (QToolButton *b : {all, row, col}) {
        // makeToolButton gives each button the tool bar as parent; it has to move under the group
        // that will place it.
        b->setParent(m_selectGroup);
        m_selectGroup->addButton(b);
    }
    bar->addWidget(m_selectGroup);

    m_sideGroup = new MutexButtonEx(m_toolBar);
    m_sideGroup->setButtonWidth(SelectButtonWidth);
    m_sideGroup->setButtonHeight(SelectButtonHeight);
    m_sideGroup->setStyleSheet(QStringLiteral("QFrame{background:rgb(56,58,63);}"));
    QToolButton *one = makeToolButton(QStringLiteral("oneSide"), QSize(),
                                      patternA(QStringLiteral("btn_oneSide"), QStringLiteral("checked"), true));
    QToolButton *two = makeToolButton(QStringLiteral("twoSide"), QSize(),
                                      patternA(QStringLiteral("btn_twoSide"), QStringLiteral("checked"), true));
    for (QToolButton *b : {one, two}) {
        b->setParent(m_sideGroup);
        m_sideGroup->addButton(b);
    }
    bar->addWidget(m_sideGroup);

    bar->addWidget(makeToolButton(QStringLiteral("clearSelection"), square, patternB(QStringLiteral("eraser"))));
    bar->addWidget(makeToolButton(QStringLiteral("eraseAll"), square, patternB(QStringLiteral("clean"))));
    bar->addWidget(makeToolButton(QStringLiteral("eraseSelected"), square,
                                  patternA(QStringLiteral("btn_eraseSelected"), QStringLiteral("pressed"), true)));
    bar->addWidget(barLine(m_toolBar));
    bar->addWidget(makeToolButton(QStringLiteral("shortcut"), square,
                                  patternA(QStringLiteral("btn_keyboard"), QStringLiteral("pressed"), false)));
    bar->addStretch();
    QToolButton *hide = makeToolButton(QStringLiteral("hideArea"), square, patternB(QStringLiteral("seam_widget")));
    hide->setCheckable(true);
    hide->hide();
    bar->addWidget(hide);
    bar->addWidget(makeToolButton(QStringLiteral("showOutput"), square, patternB(QStringLiteral("show"))));
    bar->addWidget(makeToolButton(QStringLiteral("dashed"), square, patternB(QStringLiteral("dashed"))));
    bar->addWidget(makeToolButton(QStringLiteral("numbers"), square, patternB(QStringLiteral("Mapping"))));

    // Both picture boxes share this set-up: the closed box has room for the picture, and the wider
    // list shows the text beside it.
    auto makeCombo = [this]() {
        auto *box = new ComboBoxEx(m_toolBar, QStringLiteral(":/Resource/Image/combBox/combBox_normal.png"),
                                   QStringLiteral(":/Resource/Image/combBox/combBox_down.png"), QString());
        box->setBorderWidth(0);
        box->setListViewWidth(ComboListWidth);
        box->setBgCurrentItemColor(QColor(56, 58, 63));
        box->setFixedSize(ComboWidth, ComboHeight);
        box->setFocusPolicy(Qt::NoFocus);
        return box;
    };
    m_correctionBox = makeCombo();
    // The order of these rows is fixed: slot_CorrectionTypeChange casts the row index straight to
    // CorrectType. A row added or moved here needs the same change in the enum and in that slot's
    // range check.
    m_correctionBox->addImageItem(SeamImages + QStringLiteral("btn_correctEnable.png"), tr("关闭校正"));
    m_correctionBox->addImageItem(SeamImages + QStringLiteral("btn_chromaCorrect.png"), tr("色度校正"));
    m_correctionBox->addImageItem(SeamImages + QStringLiteral("btn_brightness.png"), tr("亮度校正"));
    {
        // Keeps the first choice from being reported as a change by the user.
        const QSignalBlocker block(m_correctionBox);
        m_correctionBox->setCurrentIndex(0);
    }
    bar->addWidget(m_correctionBox);
    bar->addWidget(makeToolButton(QStringLiteral("screenColour"), square,
                                  patternA(QStringLiteral("btn_imagequality"), QStringLiteral("pressed"), true)));
    m_positionBox = makeCombo();
    // Row 0 keeps the output on the main display and row 1 puts it on the extended one;
    // slot_ScreenPositionChange tests for these indexes.
    m_positionBox->addImageItem(SeamImages + QStringLiteral("1.png"), tr("主显示"));
    m_positionBox->addImageItem(SeamImages + QStringLiteral("1&2.png"), tr("扩展显示"));
    {
        const QSignalBlocker block(m_positionBox);
        m_positionBox->setCurrentIndex(0);
    }
    bar->addWidget(m_positionBox);
}

// Splits the centre into a left column with tabs and adjusting controls, and a right column with
// detail frame and legend. Hiding all of the right column gives its width to the left one.
void SeamAdjustMainWidget::createCenterWidget()
{
    m_centerFrame = new QFrame(this);
    m_centerFrame->setObjectName(QStringLiteral("CenterFrame"));
    m_centerFrame->setStyleSheet(QStringLiteral("#CenterFrame{background:rgb(36,36,43);}"));

    m_tabWidget = new TableWidgetEx(m_centerFrame, TableWidgetEx::PlainTabs, QString());
    m_tabWidget->setObjectName(QStringLiteral("NormalTypeTabWidget"));
    m_tabWidget->setStyleSheet(m_windowStyle);
    QWidget *slide = createSlideWidget();
    m_tabSeparator = separator(m_centerFrame, QStringLiteral("rgb(75,80,87)"));
    auto *left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(m_tabWidget);
    left->addWidget(m_tabSeparator);
    left->addWidget(slide);

    // The window is just the first parent: when the right column joins the frame's layout, Qt
    // makes m_centerFrame the parent.
    m_detailFrame = new SeamDetailFrame(this);
    // Keeps the horizontal policy the frame came with and lets it take the spare height above the
    // legend.
    m_detailFrame->setSizePolicy(m_detailFrame->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    connect(m_detailFrame, &SeamDetailFrame::signal_hideColorTipWidget, this,
            &SeamAdjustMainWidget::slot_hideColorTipWidget);
    m_detailFrame->hide();
    m_colorTipWidget = createColorTipWidget();
    m_detailSeparator = separator(m_centerFrame, QStringLiteral("rgb(75,80,87)"));
    m_detailSeparator->hide();
    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(m_detailFrame);
    right->addWidget(m_detailSeparator);
    right->addWidget(m_colorTipWidget);

    auto *layout = new QHBoxLayout(m_centerFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(left);
    layout->addLayout(right);
}

// Builds the strip under the tabs. Row 0 of the grid holds the controls and row 1 the scale
// labels, which share the slider's column so that they stay beneath it.
QWidget *SeamAdjustMainWidget::createSlideWidget()
{
    auto *panel = new QWidget(m_centerFrame);
    panel->setFixedHeight(77);
    panel->setStyleSheet(QStringLiteral("QWidget{background:rgb(56,58,63);}"));
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(15);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 1);
    // Column 4 takes the spare width, so the step buttons stay on the left and the slider and spin
    // box on the right.
    grid->setColumnStretch(4, 1);

    m_gammaBox = new CheckBoxEx(panel);
    m_gammaBox->setText(tr("启用Gamma"));
    m_gammaBox->setStyleSheet(m_windowStyle);
    grid->addWidget(m_gammaBox, 0, 0, Qt::AlignRight);
    grid->addWidget(barLine(panel), 0, 1, Qt::AlignRight);
    m_stepLabel = new QLabel(tr("精度选择"), panel);
    m_stepLabel->setStyleSheet(LabelStyle);
    grid->addWidget(m_stepLabel, 0, 2, Qt::AlignRight);

    m_stepGroup = new MutexButtonEx(panel);
    m_stepGroup->setButtonWidth(StepButtonWidth);
    m_stepGroup->setButtonHeight(StepButtonHeight);
    m_stepGroup->setStyleSheet(QStringLiteral("QFrame{background:rgb(56,58,63);}"));
    // Group order 0.001, 0.002, 0.005, 0.01; m_stepButtons in slot order
    // 0.005, 0.001, 0.01, 0.002.
    const struct
    {
        const char *text;
        // Chooses the picture and nothing else; the number in it is not the step. The 0.001
        // button, for one, draws btn_0.005.
        const char *stem;
    } steps[] = {{"0.001", "btn_0.005"}, {"0.002", "btn_0.01"}, {"0.005", "btn_0.01"}, {"0.01", "btn_0.02"}};
    // Lets the buttons be picked by text below, whatever order the group shows them in.
    QMap<QString, QToolButton *> byText;
    for (const auto &s : steps) {
        auto *button = new QToolButton(m_stepGroup);
        button->setText(QLatin1String(s.text));
        button->setObjectName(QStringLiteral("step") + QLatin1String(s.text));
        button->setStyleSheet(stepStyle(QLatin1String(s.stem)));
        button->setFocusPolicy(Qt::NoFocus);
        m_stepGroup->addButton(button);
        byText.insert(QLatin1String(s.text), button);
    }
    // The texts must match the table above exactly: a text missing there gives a null button,
    // which initConnect would go on to connect. Position 0 must stay 0.005, as
    // slot_CheckModeChange checks that button when the mode changes.
    m_stepButtons = {byText.value(QStringLiteral("0.005")), byText.value(QStringLiteral("0.001")),
                     byText.value(QStringLiteral("0.01")), byText.value(QStringLiteral("0.002"))};
    grid->addWidget(m_stepGroup, 0, 3, Qt::AlignVCenter);

    m_adjustLabel = new QLabel(tr("选中区域参数调节"), panel);
    m_adjustLabel->setStyleSheet(LabelStyle);
    grid->addWidget(m_adjustLabel, 0, 4, Qt::AlignRight);

    m_slider = new SeamSlider(panel, Qt::Horizontal);
    m_slider->setFixedWidth(SliderWidth);
    // Thousandths of the spin box's value: 300 to 1200 stands for 0.3 to 1.2. The range comes
    // before the value, because a new slider ends at 99 and would cut 1000 down to that.
    m_slider->setRange(300, 1200);
    m_slider->setValue(1000);
    m_slider->setSingleStep(10);
    grid->addWidget(m_slider, 0, 5, Qt::AlignVCenter);

    m_spinBox = new SeamSpinBox(panel);
    // A typed value is reported when the entry is finished, not at each key, so typing 0.95 does
    // not pass on 0.9 first.
    m_spinBox->setKeyboardTracking(false);
    m_spinBox->setFixedSize(60, 20);
    m_spinBox->setRange(0.3, 1.2);
    // The default is two decimals, which would round a value such as 1.005 and make the 0.001 step
    // useless.
    m_spinBox->setDecimals(3);
    m_spinBox->setValue(1.0);
    m_spinBox->setSingleStep(0.01);
    m_spinBox->setFontColor(QColor(210, 210, 210));
    grid->addWidget(m_spinBox, 0, 6, Qt::AlignVCenter);

    m_realTimeBox = new CheckBoxEx(panel);
    m_realTimeBox->setText(tr("实时发送"));
    m_realTimeBox->setStyleSheet(m_windowStyle);
    m_realTimeBox->hide();
    grid->addWidget(m_realTimeBox, 0, 7, Qt::AlignVCenter);

    auto *low = new QLabel(QStringLiteral("0.3"), panel);
    low->setStyleSheet(LabelStyle);
    low->setFixedWidth(50);
    low->setAlignment(Qt::AlignLeft);
    grid->addWidget(low, 1, 5, Qt::AlignLeft | Qt::AlignTop);
    m_centreLink = new QLabel(panel);
    // Written as a link because a plain label reports no clicks. The href only has to be there;
    // slot_AutoMoveSliderToMid ignores its text.
    m_centreLink->setText(
        QStringLiteral("<a style='color:rgb(230,230,230);text-decoration:none;' href='Slide Center'>1.000</a>"));
    m_centreLink->setStyleSheet(LabelStyle);
    // Width and right alignment put the text near the slider's place for 1.000. The label is
    // centred under 240 pixels, so it ends at (240 + 145) / 2, about 192; the value 1000 lies at
    // 700/900 of the width, about 187. A change of the slider's width or range needs a new figure
    // here.
    m_centreLink->setFixedWidth(145);
    m_centreLink->setAlignment(Qt::AlignRight);
    grid->addWidget(m_centreLink, 1, 5, Qt::AlignHCenter | Qt::AlignTop);
    auto *high = new QLabel(QStringLiteral("1.200"), panel);
    high->setStyleSheet(LabelStyle);
    high->setFixedWidth(45);
    high->setAlignment(Qt::AlignRight);
    grid->addWidget(high, 1, 5, Qt::AlignRight | Qt::AlignTop);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(grid);
    auto *column = new QVBoxLayout(panel);
    column->addStretch(1);
    column->addLayout(row, 2);
    column->addStretch(1);

    connect(m_slider, &SeamSlider::signal_setViewSceneFocus, this, &SeamAdjustMainWidget::slot_setViewSceneFocus);
    connect(m_spinBox, &SeamSpinBox::signal_setViewSceneFocus, this, &SeamAdjustMainWidget::slot_setViewSceneFocus);
    return panel;
}

// Builds the colour legend as two rows of two entries, each a swatch with its text. Its height
// equals that of the adjusting strip on the left, so the two line up at the bottom.
QFrame *SeamAdjustMainWidget::createColorTipWidget()
{
    auto *frame = new QFrame(m_centerFrame);
    frame->setFixedSize(270, 77);
    frame->setStyleSheet(QStringLiteral("QWidget{background:rgb(56,58,63);}"));
    const struct
    {
        const char *swatch;
        // QT_TR_NOOP marks the literal for the translation tools without translating it; tr() does
        // that when the label is made.
        const char *text;
    } entries[] = {{"rgb(197,197,197)", QT_TR_NOOP("未处理")},
                   {"rgb(109,159,228)", QT_TR_NOOP("已选中")},
                   {"rgb(86,208,103)", QT_TR_NOOP("已调值")},
                   {"rgb(41,141,93)", QT_TR_NOOP("调值并选中")}};
    auto *rows = new QVBoxLayout;
    rows->addStretch(10);
    QHBoxLayout *row = nullptr;
    // The bound must follow the table's length, and the number of entries must stay even.
    for (int i = 0; i < 4; ++i) {
        // Even entries open a row and odd ones close it: 0 and 1 fill the first, 2 and 3 the
        // second. An odd entry count would leave the last row outside the layout.
        if (i % 2 == 0)
            row = new QHBoxLayout;
        auto *swatch = new QLabel(frame);
        swatch->setFixedWidth(20);
        swatch->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(entries[i].swatch)));
        auto *text = new QLabel(tr(entries[i].text), frame);
        text->setStyleSheet(QStringLiteral("color:rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";"));
        // The text labels are kept in the order of the table, so they can be reached later by
        // index.
        m_legendLabels << text;
        row->addWidget(swatch);
        row->addWidget(text);
        if (i % 2 == 1) {
            row->addStretch(10);
            rows->addLayout(row);
        }
    }
    rows->addStretch(10);
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(separator(frame, QStringLiteral("rgb(75,80,87)"), true));
    layout->addLayout(rows);
    return frame;
}

// Replaces the contents of the base's button row with this window's buttons and sets which of them
// show at first.
void SeamAdjustMainWidget::createBtnGroup()
{
    QBoxLayout *row = buttonLayout();
    // Empties the row from the front; takeAt returns null once nothing is left, which ends the
    // loop.
    while (QLayoutItem *item = row->takeAt(0)) {
        // Deleting a layout item leaves its widget alive and in place, so the base's buttons are
        // hidden here and stay with their parent.
        if (item->widget())
            item->widget()->hide();
        delete item;
    }
    row->setSpacing(25);
    row->setContentsMargins(20, 11, 20, 11);
    // The base's button row widget carries the row; it gets the bar colour.
    m_buttonFrame = row->parentWidget() ? row->parentWidget() : this;
    // Without a selector the sheet also reaches the children, so the buttons made below inherit
    // the bar colour.
    m_buttonFrame->setStyleSheet(QStringLiteral("background:rgb(56,58,63);"));

    // Makes one bottom button. The object name separates the main action from the others, and the
    // width is worked out from the text.
    auto makeButton = [this](const QString &text, bool active) {
        auto *button = new PushButtonEx(m_buttonFrame);
        button->setObjectName(active ? QStringLiteral("ActivedPushButton") : QStringLiteral("NoActivedPushButton"));
        button->setFixedHeight(BottomButtonHeight);
        setBottomButtonText(button, text);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    m_serviceHideBtn = new QPushButton(m_buttonFrame);
    m_serviceHideBtn->setFixedSize(6, 8);
    m_serviceHideBtn->setFocusPolicy(Qt::NoFocus);
    {
        const QString rule = QStringLiteral("border-image: url('") + SeamImages + QStringLiteral("btn_service");
        m_serviceHideBtn->setStyleSheet(
            QStringLiteral("QPushButton{") + rule + QStringLiteral("_normal@2x.png');}QPushButton:hover{") + rule
            + QStringLiteral("_hover@2x.png');}QPushButton:pressed{") + rule
            + QStringLiteral("_pressed@2x.png');}QPushButton:disabled{") + rule + QStringLiteral("_disable@2x.png');}"));
    }
    m_loadFactoryBtn = makeButton(tr("加载工厂区"), false);
    m_loadUserBtn = makeButton(tr("加载用户区"), false);
    m_closeAdjustBtn = makeButton(tr("关闭调节"), false);
    m_sendBtn = makeButton(tr("发送"), true);
    m_solidFactoryBtn = makeButton(tr("固化至工厂区"), false);
    m_solidUserBtn = makeButton(tr("固化至用户区"), false);
    m_solidBtn = makeButton(tr("固化"), false);
    m_saveBtn = makeButton(tr("保存"), false);
    row->addWidget(m_serviceHideBtn);
    row->addWidget(m_loadFactoryBtn);
    row->addWidget(m_loadUserBtn);
    row->addWidget(m_closeAdjustBtn);
    row->addStretch();
    row->addWidget(m_sendBtn);
    row->addWidget(m_solidFactoryBtn);
    row->addWidget(m_solidUserBtn);
    row->addWidget(m_solidBtn);
    row->addWidget(m_saveBtn);
    // The user first sees Send, the plain solidify button and Save. The load and separate solidify
    // buttons wait for showServiceButtons, which does not bring back m_closeAdjustBtn.
    for (QWidget *w : std::initializer_list<QWidget *>{m_serviceHideBtn, m_loadFactoryBtn, m_loadUserBtn,
                                                       m_closeAdjustBtn, m_solidFactoryBtn, m_solidUserBtn})
        w->hide();
}

// The bottom row's buttons grow with the language's texts, never below
// their own width.
void SeamAdjustMainWidget::setBottomButtonText(PushButtonEx *button, const QString &text)
{
    // The width is fixed, so a later text must also be set through this method; a direct setText
    // would keep the old width and could be cut off.
    button->setFixedWidth(Controls::buttonWidthFor(button, text, BottomButtonWidth));
    button->setText(text);
}

void SeamAdjustMainWidget::initStyle()
{
    // The name is the selector of the sheet below, which keeps the background on the window itself
    // and off its children.
    setObjectName(QStringLiteral("SeamAdjustMainWidget"));
    setStyleSheet(QStringLiteral("#SeamAdjustMainWidget{background:rgb(56,58,63);}"));
}

// Ties each control to its slot by the names given in createToolBar. It must run once: a second
// run would make each click call its slot twice.
void SeamAdjustMainWidget::initConnect()
{
    // Uses clicked, which setChecked does not emit. Code that checks a button must therefore do
    // the slot's work itself, as slot_CheckModeChange does.
    auto click = [this](QAbstractButton *button, void (SeamAdjustMainWidget::*slot)()) {
        connect(button, &QAbstractButton::clicked, this, slot);
    };
    click(toolButton(QStringLiteral("selectAll")), &SeamAdjustMainWidget::slot_SelectAll);
    click(toolButton(QStringLiteral("selectCol")), &SeamAdjustMainWidget::slot_SelectCol);
    click(toolButton(QStringLiteral("selectRow")), &SeamAdjustMainWidget::slot_SelectRow);
    click(toolButton(QStringLiteral("oneSide")), &SeamAdjustMainWidget::slot_SelectOneSideClicked);
    click(toolButton(QStringLiteral("twoSide")), &SeamAdjustMainWidget::slot_SelectTwoSideClicked);
    click(toolButton(QStringLiteral("cabinet")), &SeamAdjustMainWidget::slot_SelectCabinet);
    click(toolButton(QStringLiteral("panel")), &SeamAdjustMainWidget::slot_SelectPanel);
    click(toolButton(QStringLiteral("clearSelection")), &SeamAdjustMainWidget::slot_Erase);
    click(toolButton(QStringLiteral("eraseAll")), &SeamAdjustMainWidget::slot_Brush);
    click(toolButton(QStringLiteral("eraseSelected")), &SeamAdjustMainWidget::slot_eraseSelectSeamEffect);
    click(toolButton(QStringLiteral("hideArea")), &SeamAdjustMainWidget::slot_Hide);
    click(toolButton(QStringLiteral("shortcut")), &SeamAdjustMainWidget::slot_ShortCutKey);
    click(toolButton(QStringLiteral("dashed")), &SeamAdjustMainWidget::slot_DashLine);
    click(toolButton(QStringLiteral("numbers")), &SeamAdjustMainWidget::slot_ScreenNumberShow);
    click(toolButton(QStringLiteral("showOutput")), &SeamAdjustMainWidget::slot_ShowSeamDataScreenWidget);
    click(toolButton(QStringLiteral("screenColour")), &SeamAdjustMainWidget::slot_testScreenBtnClicked);
    connect(m_correctionBox, &ComboBoxEx::signal_clickedItem, this, &SeamAdjustMainWidget::slot_CorrectionTypeChange);
    connect(m_positionBox, &ComboBoxEx::signal_clickedItem, this, &SeamAdjustMainWidget::slot_ScreenPositionChange);
    connect(m_gammaBox, &QCheckBox::stateChanged, this, &SeamAdjustMainWidget::slot_GammaCheckedChange);
    connect(m_realTimeBox, &QCheckBox::stateChanged, this, &SeamAdjustMainWidget::slot_CheckModeChange);
    click(m_sendBtn, &SeamAdjustMainWidget::slot_Send);
    click(m_solidBtn, &SeamAdjustMainWidget::slot_Solid);
    click(m_solidUserBtn, &SeamAdjustMainWidget::slot_SolidToUser);
    click(m_saveBtn, &SeamAdjustMainWidget::slot_Save);
    click(m_solidFactoryBtn, &SeamAdjustMainWidget::slot_SolidToFactory);
    click(m_loadFactoryBtn, &SeamAdjustMainWidget::slot_RecoverToFactory);
    click(m_loadUserBtn, &SeamAdjustMainWidget::slot_RecoverToUser);
    click(m_closeAdjustBtn, &SeamAdjustMainWidget::slot_CloseAdjust);
    click(m_serviceHideBtn, &SeamAdjustMainWidget::slot_HideServiceButtons);
    connect(m_slider, &SeamSlider::sliderMouseRealse, this, &SeamAdjustMainWidget::slot_AdjustSliderMouseRelease);
    connect(m_slider, &QSlider::valueChanged, this, &SeamAdjustMainWidget::slot_AdjustSliderValueChange);
    // The signal is overloaded in Qt 5, with a text version beside the number, so the double one
    // has to be named.
    connect(m_spinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &SeamAdjustMainWidget::slot_AdjustSpinValueChange);
    connect(m_centreLink, &QLabel::linkActivated, this, &SeamAdjustMainWidget::slot_AutoMoveSliderToMid);
    click(m_stepButtons.at(0), &SeamAdjustMainWidget::slot_stepFstClicked);
    click(m_stepButtons.at(1), &SeamAdjustMainWidget::slot_stepSecClicked);
    click(m_stepButtons.at(2), &SeamAdjustMainWidget::slot_stepThirClicked);
    click(m_stepButtons.at(3), &SeamAdjustMainWidget::slot_stepFourClicked);
}

void SeamAdjustMainWidget::createTempFolders()
{
    const SeamTempFolders folders = SeamTempFolders::make();
    m_sendDir = folders.send;
    m_modelDir = folders.model;
    m_hwDataDir = folders.hwData;
}

// The list of a picture box shows each row's picture and whole text.
int SeamAdjustMainWidget::comboListWidth(ComboBoxEx *box)
{
    // Starts from the least width, so short texts or an empty list still give ComboListWidth.
    int widest = ComboListWidth;
    const QList<QListWidgetItem *> rows = box->getWidgetItemList();
    for (QListWidgetItem *item : rows) {
        auto *row = qobject_cast<ComboboxItem *>(box->getPListWidget()->itemWidget(item));
        if (!row)
            continue;
        // Row margins 5 + picture + spacing 5 + text + margin 5, the label's own room.
        const int text = row->fontMetrics().horizontalAdvance(row->text());
        // With no list frame, a 24 pixel picture and a 100 pixel text need 5 + 24 + 5 + 100 + 12 +
        // 5 = 151, which replaces 130. A 60 pixel text needs 111, and the list stays at 130.
        widest = qMax(widest, 5 + row->pixMap().width() + 5 + text + 12 + 5 + 2 * box->getPListWidget()->frameWidth());
    }
    return widest;
}

void SeamAdjustMainWidget::showEvent(QShowEvent *event)
{
    SeamDialogBase::showEvent(event);
    for (ComboBoxEx *box : {m_correctionBox, m_positionBox}) {
        // Done on showing rather than on building, when the rows have their final texts and fonts.
        box->setListViewWidth(comboListWidth(box));
        // Set again after the list width, so that the closed box keeps its small size.
        box->setFixedSize(ComboWidth, ComboHeight);
    }
    keepClearOfOutput();
    // Placed again once the window manager has framed it.
    Controls::keepWholeOnceFramed(this, [this] { keepClearOfOutput(); });
}

// The window is whole on the screen first, then clear of the output window
// where the screen leaves room (smaller if need be), so that it covers
// neither the tool bar nor the screen tabs; where there is none, it goes
// where the output covers the least of it and comes above the output while
// the user works in it. The output window stays over the screen's area of
// the video input the sending card captures.
void SeamAdjustMainWidget::keepClearOfOutput()
{
    // Callers need not check anything first: a hidden window is left alone until showEvent calls
    // again, and without a previewer there is simply no output to avoid.
    if (isVisible())
        Controls::placeClearOf(this, m_curPreviewer ? m_curPreviewer->getSeamDataWidget() : nullptr,
                               Controls::OutputPlace::Stays);
}

void SeamAdjustMainWidget::mousePressEvent(QMouseEvent *event)
{
    SeamDialogBase::mousePressEvent(event);
    // Null until a screen is current, as a press can come before one is loaded.
    if (m_curPreviewer)
        m_curPreviewer->moveSeamScreenWidget();
    // The output window, raised on its place again, gives way to the window
    // the user works in where it covers some of it.
    raise();
    // Set after the base has handled the event, so the press ends here and does not go on to the
    // parent.
    event->accept();
}

void SeamAdjustMainWidget::mouseReleaseEvent(QMouseEvent *event)
{
    SeamDialogBase::mouseReleaseEvent(event);
}

void SeamAdjustMainWidget::mouseMoveEvent(QMouseEvent *event)
{
    SeamDialogBase::mouseMoveEvent(event);
}

void SeamAdjustMainWidget::moveEvent(QMoveEvent *event)
{
    SeamDialogBase::moveEvent(event);
    if (m_curPreviewer)
        m_curPreviewer->moveSeamScreenWidget();
    // Raised only while the user works in it; a move made while another window is active leaves
    // the stacking order alone.
    if (isActiveWindow())
        raise();
    event->accept();
}

// Renames the tabs of the screens whose uid is a key of the map; other tabs keep their text.
void SeamAdjustMainWidget::setScreeTabText(QMap<QString, QString> &texts)
{
    for (int i = 0; i < m_views.size(); ++i) {
        const QString uid = m_views.at(i)->uid();
        // The tab is looked up by its page, so the order of the tabs need not match that of
        // m_views.
        if (texts.contains(uid))
            m_tabWidget->setTabText(m_tabWidget->indexOf(m_views.at(i)), texts.value(uid));
    }
    // Puts the output window in place again after one second. With this window as the context, the
    // call is dropped if the window is destroyed before then.
    QTimer::singleShot(1000, this, &SeamAdjustMainWidget::slot_moveSeamScreenWidget);
}

void SeamAdjustMainWidget::slot_moveSeamScreenWidget()
{
    if (m_curPreviewer)
        m_curPreviewer->moveSeamScreenWidget();
}

// Returns controls and flags to their starting values. Slider, spin box and real-time box are
// reset with signals blocked, so their slots do not take the reset for the user's input.
void SeamAdjustMainWidget::initDefalutValue()
{
    {
        const QSignalBlocker a(m_slider);
        const QSignalBlocker b(m_spinBox);
        m_slider->setValue(1000);
        m_spinBox->setValue(1.0);
    }
    {
        // With the signal blocked slot_CheckModeChange does not run, so the Send button it may
        // have hidden is shown again at the end of this method.
        const QSignalBlocker c(m_realTimeBox);
        m_realTimeBox->setChecked(false);
    }
    m_positionBox->setCurrentIndex(0);
    m_outputShown = true;
    m_dashState = false;
    m_onceOff = false;
    m_zoneNumbers = false;
    // The picture has to agree with m_outputShown, set to true just above.
    toolButton(QStringLiteral("showOutput"))->setStyleSheet(seamShowButtonStyle(true));
    m_detailFrame->setCheckState(false);
    m_sendBtn->setVisible(true);
}

// Normally flips m_dashState and passes it to the previewers of all screens, so a tab change keeps
// the same display.
void SeamAdjustMainWidget::slot_DashLine()
{
    if (!m_curModel)
        return;
    // A single forced switch-off, requested by slot_ModifyValueToAllLine. It turns the updates
    // off, uses up the flag and leaves m_dashState as it was.
    if (m_onceOff) {
        for (SeamDataPreviewer *p : qAsConst(m_previewers))
            p->setEnableRectZoneUpdated(false);
        m_onceOff = false;
        return;
    }
    m_dashState = !m_dashState;
    for (SeamDataPreviewer *p : qAsConst(m_previewers))
        p->setEnableRectZoneUpdated(m_dashState);
}

// Ends with the updates on whatever the state was: it is set to false first, and slot_DashLine
// flips it to true. Without a current model it stays false.
void SeamAdjustMainWidget::slot_updateDashLine()
{
    m_dashState = false;
    slot_DashLine();
}

// Flips the numbers of the current screen alone. The split slots call it in pairs, off before and
// on after, so m_zoneNumbers ends as it began.
void SeamAdjustMainWidget::toggleZoneNumbers()
{
    if (!m_curModel)
        return;
    m_zoneNumbers = !m_zoneNumbers;
    if (m_curPreviewer)
        m_curPreviewer->setEnableShowRectZoneNumber(m_zoneNumbers);
}

void SeamAdjustMainWidget::slot_ScreenNumberShow()
{
    toggleZoneNumbers();
}

// Goes back to whole cabinets by splitting each into 1 by 1, then drops the selection in view,
// model and detail frame.
void SeamAdjustMainWidget::slot_SelectCabinet()
{
    if (!m_curModel)
        return;
    // Asks the previewer what is drawn now, so the numbers are put back only if they were on.
    const bool numbersWereOn = m_curPreviewer && m_curPreviewer->getEnableShowRectZoneNumber();
    if (numbersWereOn)
        toggleZoneNumbers();
    m_curModel->SplitAllCabinet(1, 1);
    if (m_curView)
        m_curView->clearSeamLineItemState();
    m_curModel->clearSelectedLineData(true);
    m_detailFrame->clearDataItems();
    m_detailFrame->setIsSelectCabinet(true);
    if (m_curPreviewer) {
        // Zero marks that no split counts are held. slot_spliteSingleCabinet takes the larger
        // count, so the next single split starts afresh: the larger of 0 and 2 is 2.
        m_curPreviewer->m_nRowCount = 0;
        m_curPreviewer->m_nColCount = 0;
    }
    if (numbersWereOn)
        toggleZoneNumbers();
    // Lets slot_SelectPanel and slot_spliteSingleCabinet work again, as both return at once in
    // panel mode.
    m_panelMode = false;
}

namespace {

// Asks for the counts through the hook or the dialog and returns its result. Callers go on only
// for 1, the value of QDialog::Accepted.
int runSplitDialog(QWidget *parent, int &rows, int &columns)
{
    if (g_splitAsker)
        return g_splitAsker(parent, rows, columns);
    auto *frame = new SpliteCabinetFrame(parent);
    if (parent)
        frame->move(parent->pos());
    const int result = frame->exec();
    // Read before the dialog is deleted, and also after a cancel; the callers then ignore the
    // counts because of the result.
    rows = frame->getRowCount();
    columns = frame->getColCount();
    delete frame;
    return result;
}

} // namespace

// Splits all cabinets by one answer from the user. In panel mode it does nothing, so new counts
// need a return through slot_SelectCabinet first.
void SeamAdjustMainWidget::slot_SelectPanel()
{
    if (!m_curModel || m_panelMode || !m_curPreviewer)
        return;
    int rows = 0;
    int columns = 0;
    // Asked before anything is changed, so a cancel leaves zones, selection and numbers as they
    // were.
    if (runSplitDialog(m_curPreviewer->getSeamDataWidget(), rows, columns) != 1)
        return;
    const bool numbersWereOn = m_curPreviewer->getEnableShowRectZoneNumber();
    if (numbersWereOn)
        toggleZoneNumbers();
    // Columns come first here, while the dialog helper gives rows first. An answer of 2 rows and 3
    // columns is passed as (3, 2).
    m_curModel->SplitAllCabinet(columns, rows);
    if (m_curView)
        m_curView->clearSeamLineItemState();
    m_curModel->clearSelectedLineData(true);
    m_detailFrame->clearDataItems();
    m_detailFrame->setIsSelectCabinet(false);
    m_curPreviewer->m_nRowCount = rows;
    m_curPreviewer->m_nColCount = columns;
    if (numbersWereOn)
        toggleZoneNumbers();
    m_panelMode = true;
}

// Splits one cabinet and leaves panel mode off, so others can be split one after another with
// counts of their own.
void SeamAdjustMainWidget::slot_spliteSingleCabinet(AdjustRectZone *zone)
{
    if (m_panelMode || !m_curPreviewer || !m_curModel || !zone)
        return;
    int rows = 0;
    int columns = 0;
    if (runSplitDialog(m_curPreviewer->getSeamDataWidget(), rows, columns) != 1)
        return;
    const bool numbersWereOn = m_curPreviewer->getEnableShowRectZoneNumber();
    if (numbersWereOn)
        toggleZoneNumbers();
    m_curModel->SplitCabinet(zone->getCabInfo(), columns, rows);
    // Keeps the largest counts of the splits so far: 2 rows by 3 columns followed by 4 by 1 gives
    // 4 rows and 3 columns.
    m_curPreviewer->m_nRowCount = qMax(m_curPreviewer->m_nRowCount, rows);
    m_curPreviewer->m_nColCount = qMax(m_curPreviewer->m_nColCount, columns);
    if (numbersWereOn)
        toggleZoneNumbers();
}

void SeamAdjustMainWidget::slot_ScreenPositionChange(int index)
{
    if (!m_curModel)
        return;
    // Choosing a place also shows the output there; an index other than 0 or 1 leaves it
    // unchanged.
    if (m_curPreviewer && (index == 0 || index == 1))
        m_curPreviewer->show(true, index == 1);
    // The output may now cover this window, so the window is placed anew.
    keepClearOfOutput();
    setFocus(Qt::OtherFocusReason);
}

// Moves the four pointers in one step so that they belong to the same screen. An index outside a
// list gives null for its pointer, which the slots test for.
void SeamAdjustMainWidget::setCurrentScreen(int index)
{
    m_curModel = m_models.value(index);
    m_curControl = m_controls.value(index);
    m_curView = m_views.value(index);
    m_curPreviewer = m_previewers.value(index);
}

// Hides the old screen's output, switches, shows the new one and starts it with nothing selected.
// The check covers all four lists, so the pointers can be used untested below as long as the lists
// hold no null entries.
void SeamAdjustMainWidget::slot_ScreenTabIndexChange(int index)
{
    // A tab widget reports -1 when its last tab goes: not a screen.
    if (index < 0 || index >= m_models.size() || index >= m_controls.size() || index >= m_views.size()
        || index >= m_previewers.size())
        return;
    // Must come before the switch, while the pointer still names the old screen. Its display
    // choice is passed back unchanged and so is kept for its next showing.
    if (m_curPreviewer)
        m_curPreviewer->show(false, m_curPreviewer->getBExtendScreen());
    setCurrentScreen(index);
    // Follows the user's show or hide choice, which holds across the tabs, but uses the display
    // this screen was last set to.
    m_curPreviewer->show(m_outputShown, m_curPreviewer->getBExtendScreen());
    keepClearOfOutput();
    m_detailFrame->clearDataItems();
    m_curPreviewer->resetAllSelectedRectZone();
    m_curView->clearSeamLineItemState();
    m_curModel->clearSelectedLineData(true);
}

void SeamAdjustMainWidget::slot_CorrectionTypeChange(int index)
{
    // Guards the cast: an index outside the three rows would give a CorrectType without meaning.
    if (index >= 0 && index <= 2)
        changeCorrectionType(static_cast<CorrectType>(index));
}

void SeamAdjustMainWidget::slot_CheckModeChange(int state)
{
    // The partly checked state is ignored, since there is no mode for it.
    if (!m_curPreviewer || (state != Qt::Unchecked && state != Qt::Checked))
        return;
    const bool realTime = state == Qt::Checked;
    m_curPreviewer->setBIsHighMode(realTime);
    // Send is hidden in real-time mode and returns when the mode is left.
    m_sendBtn->setVisible(!realTime);
    // Checking the button from code does not run its slot, so the single steps are set here by
    // hand.
    m_stepButtons.at(0)->setChecked(true);
    m_slider->setSingleStep(10);
    m_spinBox->setSingleStep(0.005);
}

// Shows the slider's value in the spin box without setting off the spin box's own slot. In
// real-time mode the value is taken as it is; otherwise it is rounded up to the next multiple of
// 5.
void SeamAdjustMainWidget::slot_AdjustSliderValueChange(int value)
{
    if (!m_curModel)
        return;
    const QSignalBlocker block(m_spinBox);
    if (m_realTimeBox->isChecked()) {
        m_spinBox->setValue(value / 1000.0);
        return;
    }
    const int last = value % 10;
    int rounded = value;
    // 1003 ends in 3 and becomes 1003 - 3 + 5 = 1005, and 1007 becomes 1007 - 7 + 10 = 1010. A
    // last digit of 0 changes nothing. Both ends of the range are multiples of 5, so the result
    // stays within it: 1196 gives 1200.
    if (last >= 1 && last <= 5)
        rounded = value - last + 5;
    else if (last >= 6)
        rounded = value - last + 10;
    if (rounded != value) {
        // Without the blocker the new value would call this slot again from within itself.
        const QSignalBlocker sliderBlock(m_slider);
        m_slider->setValue(rounded);
    }
    m_spinBox->setValue(rounded / 1000.0);
}

// Displays a value given from elsewhere: 0.5 puts the slider at 500. Both controls are blocked, so
// nothing takes it for the user's input.
void SeamAdjustMainWidget::slot_adjustValue(double value)
{
    const QSignalBlocker a(m_slider);
    const QSignalBlocker b(m_spinBox);
    m_slider->setValue(static_cast<int>(1000 * value));
    m_spinBox->setValue(value);
}

void SeamAdjustMainWidget::slot_AutoMoveSliderToMid(const QString &)
{
    // Not blocked, unlike in slot_adjustValue, so the change goes on to slot_AdjustSpinValueChange
    // as if typed. If the box already holds 1.0, no signal follows.
    m_spinBox->setValue(1.0);
}

// Writes one value to all target lines of the current screen and starts sending it. The model gets
// the value first, so it is changed even when there is no control to send with.
void SeamAdjustMainWidget::slot_ModifyValueToAllLine(double value)
{
    if (!m_curModel)
        return;
    m_curModel->ModifyAllTargetAdjustValue(static_cast<float>(value));
    // Makes the next call switch the dashed updates off instead of flipping them.
    m_onceOff = true;
    slot_DashLine();
    if (!m_curControl)
        return;
    // Clears the list kept from earlier adjustments before the new value is applied; there may be
    // no save model yet.
    if (m_curControl->getSaveModel())
        m_curControl->getSaveModel()->clearCabinetAdjustList();
    m_curControl->setAdjustValue(value);
    const bool started = m_curControl->applyTargetSeamData();
    if (m_curView) {
        m_curView->setSendSuccess(started);
        // Dropped whether or not the send started, because the new value has been sent at most,
        // not solidified.
        m_curView->setSolidSuccess(false);
    }
    if (started)
        keepSendOrder();
}

void SeamAdjustMainWidget::slot_testScreenBtnClicked()
{
    // Blocks until the dialog is closed. Its signals, connected in initialData, still reach this
    // window meanwhile, and the same dialog is used each time.
    m_testDialog->exec();
}

// The argument says hidden, so it is inverted for both the legend and the line above it.
void SeamAdjustMainWidget::slot_hideColorTipWidget(bool hidden)
{
    m_colorTipWidget->setVisible(!hidden);
    m_detailSeparator->setVisible(!hidden);
}

// The selection is held in previewer, model and detail frame alike; clearing just one would leave
// them showing different things.
void SeamAdjustMainWidget::slot_clearSelectItems()
{
    if (!m_curModel || !m_curPreviewer)
        return;
    m_curPreviewer->resetAllSelectedRectZone();
    m_curModel->clearSelectedLineData(true);
    m_detailFrame->clearDataItems();
}

// Counterpart of showServiceButtons: the single solidify button and the group of service buttons
// take turns. m_closeAdjustBtn is in neither and keeps its state.
void SeamAdjustMainWidget::slot_HideServiceButtons()
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_serviceHideBtn, m_loadFactoryBtn, m_loadUserBtn,
                                                       m_solidFactoryBtn, m_solidUserBtn})
        w->hide();
    m_solidBtn->show();
}

void SeamAdjustMainWidget::showServiceButtons()
{
    m_solidBtn->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{m_solidUserBtn, m_solidFactoryBtn, m_loadFactoryBtn,
                                                       m_loadUserBtn, m_serviceHideBtn})
        w->show();
}

void SeamAdjustMainWidget::slot_updateUndoRedo() {}

// Shows a waiting notice on the output for larger jobs: 6 targets show none, 7 do.
// clearPreviewText takes it away again.
void SeamAdjustMainWidget::setEraseSelectPreviewProgress()
{
    if (m_targetCount < 7 || !m_curPreviewer)
        return;
    SeamDataWidget *out = m_curPreviewer->getSeamDataWidget();
    out->setMovieLabelIsVisible(true);
    out->setTipLabelFontColor(QColor(0, 0, 0));
    out->setTipText(tr("提示：正在清除选中边缝效果，请稍候。"));
}

// May be called even when no notice was put up, since it just hides the labels and empties the
// text.
void SeamAdjustMainWidget::clearPreviewText()
{
    if (!m_curPreviewer)
        return;
    SeamDataWidget *out = m_curPreviewer->getSeamDataWidget();
    out->setMovieLabelIsVisible(false);
    out->setTipText(QString());
    out->setLabelIsVisible(false);
}

// Replaces the earlier window with a new one and returns it. The caller must drop its old pointer,
// which is deleted here, and keep the new one; mainWindow is the parent and deletes the window
// with itself.
SeamAdjustMainWidget *openSeamAdjustWindow(QWidget *mainWindow, SeamAdjustMainWidget *previous,
                                           QList<ScreenDataInEditZone *> *screens, QMap<QString, QString> tabTexts,
                                           const std::function<void()> &pause, const std::function<void()> &resume)
{
    // Deleted before the new pause, so that its destructor has finished with releaseMonitorPause
    // first. Null is allowed and does nothing.
    delete previous;
    if (pause)
        pause();
    auto *window = new SeamAdjustMainWidget(mainWindow);
    // Handed over before the screens are loaded, so the window already holds the counterpart to
    // the pause made above.
    window->setMonitorRelease(resume);
    window->initData(screens);
    // Works through the views, so it has an effect only after initData.
    window->setScreeTabText(tabTexts);
    // Qt applies a change of modality when a window is shown, so this has to come before show().
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    return window;
}
