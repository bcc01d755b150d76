// Construction, wiring and teardown of the main window, its menu band and
// its form's contents.
#include "controlsutil.h"
#include "mainwindow/mainwindow.h"

#include "mainwindow/statusbarwidget.h"
#include "mainwindow/ui_mainwindow.h"
#include "mainwindow/tabs/tooltabs.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/helptoolwidget.h"
#include "shell/monitorwidget.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/widgetcontrollboard.h"

#include "cabinetbutton.h"
#include "comboboxex.h"
#include "dialogprocessing.h"
#include "drawer.h"
#include "elidingcontrols.h"
#include "kvtabwidget.h"
#include "readfiletostring.h"
#include "tablewidgetex.h"

#include "startup/screeninfpublisher.h"

#include "devicesupport.h"
#include "monitorstorecontroller.h"
#include "signalfiles.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "uifont.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUndoGroup>
#include <QUndoStack>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

// The look of the fold button while the tool pages are shown; setFoldLook() swaps it with
// kUnfoldStyle when they are hidden. The adjacent literals join into one sheet, so each piece has
// to end its own rule with a closing brace.
const char kFoldStyle[] =
    "QToolButton{border-image: url(:/Resource/Image/toolbarControl/btn_fold_normal.png);}"
    "QToolButton:hover{border-image: url(:/Resource/Image/toolbarControl/btn_fold_hover.png);}"
    "QToolButton:pressed{border-image: url(:/Resource/Image/toolbarControl/btn_fold_pressed.png);}";
// Counterpart of kFoldStyle for the collapsed band, where a click brings the pages back.
const char kUnfoldStyle[] =
    "QToolButton{border-image: url(:/Resource/Image/toolbarControl/btn_unfold_normal.png);}"
    "QToolButton:hover{border-image: url(:/Resource/Image/toolbarControl/btn_unfold_hover.png);}"
    "QToolButton:pressed{border-image: url(:/Resource/Image/toolbarControl/btn_unfold_pressed.png);}";

// The images and source texts of the test-pattern entries, in index order.
struct TestPatternEntry
{
    // File name alone; initToolBar() puts the resource folder for test images in front of it.
    const char *image;
    // Untranslated source text. QT_TRANSLATE_NOOP only marks it for extraction under the
    // MainWindow context, and the lookup happens when initToolBar() passes it to tr(), so the
    // context here has to stay the name of the class that calls tr().
    const char *text;
};
// The position in this table is the index of the entry in the combo box, and
// on_testDisplayCurrentIndexChanged() hands that index on to testPattern(). With the present order
// red.png is 1 and blank.png is 11; inserting or moving an entry shifts the numbers the receiver
// gets for those after it.
const TestPatternEntry kTestPatterns[] = {
    {"normal.png", QT_TRANSLATE_NOOP("MainWindow", "正常显示")},
    {"red.png", QT_TRANSLATE_NOOP("MainWindow", "红色")},
    {"green.png", QT_TRANSLATE_NOOP("MainWindow", "绿色")},
    {"blue.png", QT_TRANSLATE_NOOP("MainWindow", "蓝色")},
    {"white.png", QT_TRANSLATE_NOOP("MainWindow", "白色")},
    {"horizontal.png", QT_TRANSLATE_NOOP("MainWindow", "横线")},
    {"vertical.png", QT_TRANSLATE_NOOP("MainWindow", "竖线")},
    {"obliqueline.png", QT_TRANSLATE_NOOP("MainWindow", "斜线")},
    {"256gray.png", QT_TRANSLATE_NOOP("MainWindow", "256灰度")},
    {"aging.png", QT_TRANSLATE_NOOP("MainWindow", "老化")},
    {"freeze.png", QT_TRANSLATE_NOOP("MainWindow", "冻结画面")},
    {"blank.png", QT_TRANSLATE_NOOP("MainWindow", "黑屏")},
};

// Builds the sheet of a button in the left table from an image stem. The stem "btn_trash" gives
// ":/Resource/Image/leftTable/btn_trash" as base, and the three states then load
// btn_trash_normal.png, btn_trash_hover.png and btn_trash_pressed.png, so a new stem needs images
// with these three suffixes.
QString leftTableButtonStyle(const QString &stem)
{
    const QString base = QStringLiteral(":/Resource/Image/leftTable/") + stem;
    return QStringLiteral("QToolButton{color: rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";background:rgb(48,50,56);"
                          "border-image: url(")
           + base + QStringLiteral("_normal.png);}QToolButton:hover{background:rgb(48,50,56);border-image: url(")
           + base + QStringLiteral("_hover.png);}QToolButton:pressed{background:rgb(48,50,56);border-image: url(")
           + base + QStringLiteral("_pressed.png);}");
}

// Sheet for the small shrink arrows. The background is a CSS colour written out as text, such as
// "rgb(48,50,56)", and is repeated in each state so that the area behind a partly transparent
// image keeps the colour of the bar it sits on. The stem works as in leftTableButtonStyle(), under
// the shrink folder.
QString arrowStyle(const char *background, const QString &stem)
{
    const QString bg = QString::fromLatin1(background);
    const QString base = QStringLiteral(":/Resource/Image/shrink/") + stem;
    return QStringLiteral("QPushButton{background:") + bg + QStringLiteral(";border-image: url(") + base
           + QStringLiteral("_normal.png);}QPushButton:hover{background:") + bg + QStringLiteral(";border-image: url(")
           + base + QStringLiteral("_hover.png);}QPushButton:pressed{background:") + bg
           + QStringLiteral(";border-image: url(") + base + QStringLiteral("_pressed.png);}");
}

// The name becomes the object name, and the style sheets passed in select by that same name with
// "#name"; if the two differ the sheet matches nothing. The area is returned without a parent, so
// the caller has to place it in a widget that takes it over. A null style leaves the area
// unstyled.
QScrollArea *makeRightScrollArea(const char *name, const char *style)
{
    auto *area = new QScrollArea;
    area->setObjectName(QString::fromLatin1(name));
    if (style)
        area->setStyleSheet(QString::fromLatin1(style));
    area->setContentsMargins(0, 0, 0, 0);
    return area;
}

} // namespace

// arrowStyle() has internal linkage, so this wrapper is how code in other source files gets the
// same arrow sheet.
QString mainWindowArrowStyle(const char *background, const QString &stem)
{
    return arrowStyle(background, stem);
}

// Builds the window in a fixed order, because the steps lean on members set by earlier ones:
// setupUi() before anything that reads ui, init() before the configuration is used, the tool pages
// before the menu band, and the side tables before initStyle(). The publisher may be null; the
// window is then built without its signals.
MainWindow::MainWindow(ScreenInfPublisher *publisher, QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
    , m_publisher(publisher)
    , m_orvantaWatcher(std::make_unique<OrvantaWatcher>())
{
    // Read before the widgets are made, since initToolBar() and createPortLoadInfoSpace() already
    // hand this text to single widgets long before it is set on the whole window at the end.
    m_globalStyle = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    m_rightCurrentPage = 0;
    ui->setupUi(this);
    // The form's buttons reach the slots of their names; wired here rather
    // than by name, since the window has other slots starting with "on_".
    connect(ui->pushButton_shrinkLeft, &QPushButton::clicked, this, &MainWindow::on_pushButton_shrinkLeft_clicked);
    connect(ui->pushButton_shrinkRight, &QPushButton::clicked, this, &MainWindow::on_pushButton_shrinkRight_clicked);
    connect(ui->pushButton_shrinkDown, &QPushButton::clicked, this, &MainWindow::on_pushButton_shrinkDown_clicked);
    connect(ui->pushButton_downLock, &QPushButton::clicked, this, &MainWindow::on_pushButton_downLock_clicked);
    connect(ui->toolButton_close, &QToolButton::clicked, this, &MainWindow::on_toolButton_close_clicked);
    setMinimumSize(1200, 700);
    m_monitorStore = std::make_unique<MonitorStoreController>();

    // Created early as an empty frame; the form's central widget moves into it further down, once
    // its contents have been filled.
    m_mainFrame = new QFrame(this);
    m_mainFrame->setFrameShape(QFrame::NoFrame);
    m_mainFrame->setObjectName(QStringLiteral("mainFrame"));
    m_mainFrame->setStyleSheet(QStringLiteral(
        "#mainFrame{background:rgb(8,7,12);}QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);"
        "font-family: " UI_FONT_CSS_FAMILIES ";border:1px solid rgb(30,30,34);}"));

    // Needs the widgets from setupUi() for its event filters, and leaves m_systemConfig non-null,
    // which updateActionsByLoading() relies on later in this constructor.
    init();

    m_undoGroup = new QUndoGroup(this);

    // Has to be the first of the creat* calls: it makes m_ownTabs, which the following four
    // dereference to fetch their pages. creatMenuTabWidget() comes last because it puts the five
    // page pointers into tabs.
    creatProjectMenuWidget();
    creatDeviceMenuWidget();
    creatEditMenuWidget();
    creatMonitorWidget();
    creatHelpMenuWidget();
    creatMenuTabWidget();

    statusBar()->addWidget(ui->widget_statusBar, 0);
    createStatusBar();

    // Works on m_testDisplayComboBox and m_viewComboBox, which are set by creatDeviceMenuWidget()
    // and creatEditMenuWidget().
    initToolBar();

    createAddDevicesModule();
    createDeviceTable();
    // The tab widget and the button strip must both exist by now. With spacing and margins at zero
    // the strip, fixed at 40 pixels high, sits directly below the device tabs.
    auto *leftLayout = new QVBoxLayout(ui->frame_leftTable);
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(m_deviceTabWidget);
    leftLayout->addWidget(m_addDevicesFrame);

    createDeviceDrawer();
    createPortLoadInfoSpace();
    createWorkSpaceTable();
    // Makes the scroll areas and content widgets that the next three calls fill, so it has to run
    // before them.
    createRightTable();
    createPropertyTable();
    createColorTable();
    createAdvanceTable();

    // The form's central widget is moved into m_mainFrame before that frame becomes the central
    // widget. The order matters because QMainWindow deletes a central widget it still holds when
    // another one replaces it, and the whole form would go with it.
    auto *frameLayout = new QVBoxLayout(m_mainFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    frameLayout->addWidget(ui->centralWidget);
    frameLayout->addSpacing(1);
    setCentralWidget(m_mainFrame);

    // Runs after the side tables are built, since it shows m_leftLockBtn and sets the shrink and
    // lock states of the panels.
    initStyle();

    m_statusTimer = new QTimer(this);
    connect(m_statusTimer, &QTimer::timeout, this, &MainWindow::slot_cancelStatusBar);
    setStatusBarMsg(tr("状态栏"), false);
    m_statusPlaceholder = true;

    // Placed after the widgets with captions have been created, so that they are there to receive
    // their texts.
    updateLanguage();

    updateActionsByLoading();

    m_updateSettingTimer = new QTimer(this);
    disconnect(m_updateSettingTimer, &QTimer::timeout, this, &MainWindow::slot_UpdateSettingThread);
    connect(m_updateSettingTimer, &QTimer::timeout, this, &MainWindow::slot_UpdateSettingThread);

    m_toolProcess = new QProcess(this);

    // Without a publisher neither signal is connected, and the window gets no screen data or
    // lost-server notice by this route.
    if (m_publisher) {
        connect(m_publisher, &ScreenInfPublisher::signal_DataChanged, this, &MainWindow::slot_screenDataChanged);
        // The lambda drops both arguments, as the slot takes none. Passing this as context object
        // ties the connection to the window, so the lambda is not called once the window object is
        // gone.
        connect(m_publisher, &ScreenInfPublisher::signals_notifyRegisterErrEvent, this,
                [this](void *, NotifyRegisterErrorEventArgs *) { slot_deviceServerLost(); });
    }

    // The plug-in's answers arrive in this file; watched, with no reaction yet.
    m_orvantaWatcher->watcherFile(OrvantaConfig::getOrvantaConfigFilePath());

    // A sheet set on the window also reaches its descendants, but one set on a widget itself wins
    // where the two conflict. The sheets given to single widgets above therefore keep their
    // effect.
    setStyleSheet(m_globalStyle);
}

// Prepares what the create functions take for granted: event filters, a usable configuration, the
// progress dialogs and the cabinet timer. It may touch form widgets, but none of the tables or
// tool pages, which are built after it.
void MainWindow::init()
{
    setWindowIcon(QIcon(QStringLiteral(":/Resource/Images/icon/ICON_16.png")));
    setWindowState(Qt::WindowMaximized);

    // Events of these form widgets pass through the window's eventFilter() before the widgets see
    // them. An object added to this list needs its case there, or filtering it has no effect.
    const QList<QObject *> watched = {ui->frame_workspace, ui->label_beyondCount, ui->label_waining,
                                      ui->frame_hoverBar, ui->label_question, ui->label_info};
    for (QObject *object : watched)
        object->installEventFilter(this);

    // The loader's configuration is shared, and the window does not take it over here. The
    // fallback below is different: it is made as a child of the window and goes with it.
    m_systemConfig = SystemConfigLoader::getInstance()->getSystemConfig();
    if (!m_systemConfig) {
        // Nothing loaded (the start page loads it first): work on defaults.
        m_systemConfig = new SystemConfig(this);
    }
    // Reads the version through m_systemConfig, so it has to stay below the null check that
    // supplies the default object.
    m_productTitle = QStringLiteral("Orvanta ") + m_systemConfig->getVersion();

    m_processDialog = new Dialog_Processing(this);
    m_resetProcessDialog = new Dialog_Processing(this);
    connect(m_processDialog, &Dialog_Processing::cancelClicked, this, &MainWindow::on_closedDialogprocess);

    // Fires every 100 ms, about ten times a second, from here until the destructor stops it. The
    // slot runs on the GUI thread, so slow work in it would be felt in the whole window. The first
    // timeouts can arrive only when the event loop runs, not while the constructor is still
    // building.
    m_cabinetTimer = new QTimer(this);
    connect(m_cabinetTimer, &QTimer::timeout, this, &MainWindow::on_timerUpdateCanbinet);
    m_cabinetTimer->setInterval(100);
    m_cabinetTimer->start();

    ui->frame_hoverBar->hide();

    DeviceSupportControl::instance()->getDeviceSupport()->deserializeDeviceSupportConfig();
}

// The body runs while the members and slots of this class are intact; the child widgets are
// deleted later, by the base class destructor, when the members are already gone. Whatever may
// still call back into the window therefore has to be silenced or ended here, and the order below
// follows from that.
MainWindow::~MainWindow()
{
    // Comes first, because a field losing focus during teardown would report a finished edit to
    // slots whose panels are being taken down.
    dropFocusQuietly();
    // No tab change may reach the panels of a window being torn down.
    if (m_screenTabWidget)
        m_screenTabWidget->blockSignals(true);
    // The editor's screens report to the window's slots while they go: they
    // go while the window is whole.
    emit signal_tearingDown();
    // Children go with the window; what follows are the objects that are
    // not children, and the running timers.
    if (m_undoGroup) {
        // stacks() returns a copy of the list, so the loop is not disturbed by removeStack()
        // shortening the group's own list. The stacks are only detached, not deleted; they stay
        // with whoever owns them.
        const QList<QUndoStack *> stacks = m_undoGroup->stacks();
        for (QUndoStack *stack : stacks)
            m_undoGroup->removeStack(stack);
        // The group was created as a child of the window. Deleting it here takes it off the
        // window's child list, so it is not deleted a second time later, and the null pointer
        // tells code that runs after this that it is gone.
        delete m_undoGroup;
        m_undoGroup = nullptr;
    }
    // The timers are children and are deleted with the window; stopping them now keeps their
    // timeouts away from slots in the meantime.
    if (m_cabinetTimer)
        m_cabinetTimer->stop();
    if (m_updateSettingTimer)
        m_updateSettingTimer->stop();
    if (m_statusTimer)
        m_statusTimer->stop();
    if (m_toolProcess && m_toolProcess->state() != QProcess::NotRunning) {
        // The tool belongs to the window; it does not outlive it.
        m_toolProcess->kill();
        // kill() only asks for the end of the process and returns at once. This wait lets the end
        // be noticed, and it is bounded: a process that does not finish holds up closing by at
        // most 1000 ms.
        m_toolProcess->waitForFinished(1000);
    }
    // Frees only the structure holding the pointers; the form's widgets are children of the window
    // and live until the base destructor. Nothing that runs from here on may go through ui.
    delete ui;
    holdScreens(false);
}

// Takes the focus away from the field that has it in the window and in each of its child windows,
// with signals blocked, so that edits in progress are not reported. It changes no values itself.
void MainWindow::dropFocusQuietly()
{
    // Each top-level window remembers a focus widget of its own, so dialogs that are children of
    // this window have to be visited besides the window itself.
    QList<QWidget *> windows{this};
    const auto children = findChildren<QWidget *>();
    for (QWidget *child : children) {
        // findChildren() searches recursively and also returns ordinary widgets; those are covered
        // by the window they sit in.
        if (child->isWindow())
            windows << child;
    }
    for (QWidget *window : qAsConst(windows)) {
        // Null when nothing in that window has had the focus, in which case there is nothing to
        // clear.
        QWidget *focused = window->focusWidget();
        if (!focused)
            continue;
        // The box's own editor has the focus; the box above it signals.
        std::vector<std::unique_ptr<QSignalBlocker>> quiet;
        // Blocks the focused widget and its ancestors up to and including the window. With a spin
        // box, for instance, the focus is in its inner line edit while the spin box, its parent,
        // emits editingFinished; blocking the line edit alone would let that through. The loop
        // must not go past a child window, or it would block the main window for no reason.
        for (QWidget *at = focused; at; at = at->parentWidget()) {
            quiet.push_back(std::make_unique<QSignalBlocker>(at));
            if (at == window)
                break;
        }
        // Has to happen while the blockers in quiet are alive. They are released at the end of
        // this pass, which restores the earlier blocking state before the next window is handled.
        focused->clearFocus();
    }
}

// ---------------------------------------------------------------- menu band

void MainWindow::creatProjectMenuWidget()
{
    // The tool tab pages are built together; each creat* takes its page.
    m_ownTabs = new ToolTabs(this);
    // Both members point at the same object, which is a child of the window; neither must be
    // deleted on its own.
    m_toolTabs = m_ownTabs;
    m_projectToolWidget = m_ownTabs->projectPage();
    m_projectToolWidget->setProperty("ToolTabWidget", true);
    m_languageComboBox = m_ownTabs->languageComboBox();
    m_languageComboBox->setIsChangeImg(true);
    m_languageComboBox->setDefaultPixMap(
        QPixmap(QStringLiteral(":/Resource/Image/projectTab/Languages/btn_Language_normalDouble.png")), 6, 5);
    connect(m_ownTabs, &ToolTabs::signal_fileNew, this, &MainWindow::slot_fileNewAction);
    connect(m_ownTabs, &ToolTabs::signal_fileOpen, this, &MainWindow::slot_fileOpenAction);
    connect(m_ownTabs, &ToolTabs::signal_fileSave, this, &MainWindow::slot_fileSaveAction);
    connect(m_ownTabs, &ToolTabs::signal_fileSaveas, this, &MainWindow::slot_fileSaveasAction);
    connect(m_ownTabs, &ToolTabs::signal_fileExport, this, &MainWindow::slot_fileExportAction);
    // QOverload picks the int version of a signal that is overloaded in Qt 5. The signal also
    // fires when code changes the index, so realigning the box without switching the language
    // needs its signals blocked.
    connect(m_languageComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::slot_languageChange);
}

// Same pattern as the other creat* functions: take the page from m_ownTabs, then connect the
// signals that belong to it. The box fetched here stays empty until initToolBar() fills it.
void MainWindow::creatDeviceMenuWidget()
{
    m_deviceToolWidget = m_ownTabs->devicePage();
    m_testDisplayComboBox = m_ownTabs->testDisplayComboBox();
    connect(m_ownTabs, &ToolTabs::signal_reconnectClicked, this, &MainWindow::slot_reconnectClicked);
    connect(m_ownTabs, &ToolTabs::signal_refreshClicked, this, &MainWindow::slot_refreshClicked);
    connect(m_ownTabs, &ToolTabs::signal_hotBackClicked, this, &MainWindow::slot_hotBackClicked);
    connect(m_ownTabs, &ToolTabs::signal_mappingClicked, this, &MainWindow::slot_mappingClicked);
    connect(m_ownTabs, &ToolTabs::signal_toolFactoryClicked, this, &MainWindow::slot_toolFactoryClicked);
    // The names change on the way: the aperture signals of the tool tabs end in seamAdjust() and
    // seamRestore() of the colour tools.
    connect(m_ownTabs, &ToolTabs::signal_apertureCorrectClicked, this, &MainWindow::slot_toolSeamAdjustClicked);
    connect(m_ownTabs, &ToolTabs::signal_apertureRecoverClicked, this, &MainWindow::slot_toolSeamRecoveryAction);
    connect(m_ownTabs, &ToolTabs::signal_beaconClicked, this, &MainWindow::slot_beaconBtnClicked);
    connect(m_ownTabs, &ToolTabs::signal_setScreenBrightnessSenderObject, this,
            &MainWindow::slot_setSceensBrightnessSenderObject);
    connect(m_ownTabs, &ToolTabs::signal_multiBatchAdjustClicked, this, &MainWindow::slot_multiBatchAdjustBtnClicked);
}

// Fetches the edit page and its view box; that box is connected and filled in initToolBar(). Of
// the signals here, sendClicked and solidifyClicked go to the hardware area, the other two to the
// editor.
void MainWindow::creatEditMenuWidget()
{
    m_editToolWidget = m_ownTabs->editPage();
    m_viewComboBox = m_ownTabs->viewComboBox();
    connect(m_ownTabs, &ToolTabs::signal_breakConnectionClicked, this, &MainWindow::slot_breakConnectionClicked);
    connect(m_ownTabs, &ToolTabs::signal_sendClicked, this, &MainWindow::slot_toolSendClicked);
    connect(m_ownTabs, &ToolTabs::signal_solidifyClicked, this, &MainWindow::slot_toolSaveClicked);
    connect(m_ownTabs, &ToolTabs::signal_viewConfigChange, this, &MainWindow::slot_viewConfigChange);
}

// Each signal connected here leads to a slot that passes its own command to monitorCommand(), so
// adding a button means a signal, a slot and a MonitoringArea command.
void MainWindow::creatMonitorWidget()
{
    m_monitorToolWidget = m_ownTabs->monitorPage();
    connect(m_ownTabs, &ToolTabs::signal_realTimeMonitorClicked, this, &MainWindow::slot_realTimeMonitorClicked);
    connect(m_ownTabs, &ToolTabs::signal_errorRateTestClicked, this, &MainWindow::slot_errorRateTestClicked);
    connect(m_ownTabs, &ToolTabs::signal_versionInfoClicked, this, &MainWindow::slot_versionInfoClicked);
    connect(m_ownTabs, &ToolTabs::signal_monitorConfigureClicked, this, &MainWindow::slot_monitorConfigureClicked);
    connect(m_ownTabs, &ToolTabs::signal_intelligentControlClicked, this,
            &MainWindow::slot_intelligentControlClicked);
    connect(m_ownTabs, &ToolTabs::signal_emailWarningClicked, this, &MainWindow::slot_emailWarningClicked);
}

void MainWindow::creatHelpMenuWidget()
{
    m_helpToolWidget = m_ownTabs->helpPage();
    connect(m_ownTabs, &ToolTabs::signal_helpUserGuideClicked, this, &MainWindow::slot_helpUserGuideAction);
    connect(m_ownTabs, &ToolTabs::signal_helpAboutClicked, this, &MainWindow::slot_helpAboutAction);
    connect(m_ownTabs, &ToolTabs::signal_toolKivoTestClicked, this, &MainWindow::slot_toolKivoTestAction);
    connect(m_ownTabs, &ToolTabs::signal_updateSerialDriverClicked, this,
            &MainWindow::slot_updateSerialDriverAction);
}

// Gives the page belonging to a menu tab. The switch has no default, so a compiler can warn about
// an enumerator without a case; a value outside the enumeration falls through to null, and callers
// have to expect that.
QWidget *MainWindow::toolPage(MenuTab tab) const
{
    switch (tab) {
    case ProjectTab: return m_projectToolWidget;
    case DeviceTab: return m_deviceToolWidget;
    case EditTab: return m_editToolWidget;
    case MonitorTab: return m_monitorToolWidget;
    case HelpTab: return m_helpToolWidget;
    }
    return nullptr;
}

// The order of the addTab() calls is the tab index, and setCurrentIndex(EditTab) uses an
// enumerator as such an index. MenuTab and this order therefore have to agree, and a new tab also
// needs its case in toolPage().
void MainWindow::creatMenuTabWidget()
{
    m_menuTabWidget = new KVTabWidget;
    // The tab widget is created without a parent; adding it to the form's layout is what gives it
    // one.
    ui->gridLayout_4->addWidget(m_menuTabWidget);
    m_menuTabWidget->getTabBar()->setObjectName(QStringLiteral("ToolTabBar"));
    m_menuTabWidget->getTabBar()->getTabBar()->setObjectName(QStringLiteral("ToolTab"));
    m_menuTabWidget->getStackWidget()->setObjectName(QStringLiteral("stackedWidgetofToolTabWidget"));
    m_menuTabWidget->getStackWidget()->setStyleSheet(
        QStringLiteral("#stackedWidgetofToolTabWidget{background-color:rgb(48,50,56);border-top-left-radius:5px;"
                       "border-top-right-radius:5px;}"));

    m_menuTabWidget->addTab(m_projectToolWidget, tr("工程"));
    m_menuTabWidget->addTab(m_deviceToolWidget, tr("设备"));
    m_menuTabWidget->addTab(m_editToolWidget, tr("编辑"));
    m_menuTabWidget->addTab(m_monitorToolWidget, tr("监控"));
    m_menuTabWidget->addTab(m_helpToolWidget, tr("帮助"));
    // Selected before currentChanged is connected below, so this first choice does not reach
    // slot_currentChanged() while the band is half built.
    m_menuTabWidget->setCurrentIndex(EditTab);

    m_foldButton = new QToolButton(this);
    m_foldButton->setProperty("class", QStringLiteral("openMenuControlButton"));
    m_menuTabWidget->getStackWidget()->setVisible(true);
    // The flag, the visibility of the stack and the button image together form the fold state.
    // They are set to "shown" one by one here, matching what showToolPages(true) would leave.
    m_toolPagesShown = true;
    m_foldButton->setStyleSheet(QString::fromLatin1(kFoldStyle));
    m_menuTabWidget->getTabBar()->addRightWidget(m_foldButton);

    connect(m_foldButton, &QToolButton::clicked, this, &MainWindow::slot_dealToolBarVisibilityEvent);
    connect(m_menuTabWidget->getTabBar()->getTabBar(), &QTabBar::currentChanged, this,
            &MainWindow::slot_currentChanged);
}

// Changes the image only, not the pages or m_toolPagesShown. To change the state itself use
// showToolPages(), which keeps the three in step.
void MainWindow::setFoldLook(bool shown)
{
    m_foldButton->setStyleSheet(QString::fromLatin1(shown ? kFoldStyle : kUnfoldStyle));
}

void MainWindow::showToolPages(bool shown)
{
    m_toolPagesShown = shown;
    m_menuTabWidget->getStackWidget()->setVisible(shown);
    setFoldLook(shown);
}

void MainWindow::slot_dealToolBarVisibilityEvent()
{
    // Toggles on the stored flag instead of asking the widget, because isVisible() is also false
    // when a parent is hidden. Starting from shown, one click sets the flag to false, hides the
    // stack and puts up the unfold image; the next click reverses that.
    showToolPages(!m_toolPagesShown);
}

// Wires the cabinet palette and fills the two combo boxes. Both boxes are connected before they
// are filled, so their slots can be called from here, at a time when the areas behind them may not
// be set.
void MainWindow::initToolBar()
{
    // The wiring-pattern buttons of the edit page are the editor's.
    // The tool tabs give the palette its mode and captions.
    WidgetControllBoard *palette = m_ownTabs->cabinetPalette();
    connect(palette, &WidgetControllBoard::signal_itemClicked, this, &MainWindow::on_controlBoardCabinets);
    connect(palette, &WidgetControllBoard::signal_addCabietsClicked, this, &MainWindow::on_addCabinetClicked);
    connect(palette, &WidgetControllBoard::signal_addRowCabietsClicked, this, &MainWindow::slot_addRowCabinetClicked);

    connect(m_testDisplayComboBox, &ComboBoxEx::signal_clickedItem, this,
            &MainWindow::on_testDisplayCurrentIndexChanged);
    for (const TestPatternEntry &entry : kTestPatterns)
        m_testDisplayComboBox->addImageItem(QStringLiteral(":/Resource/Image/deviceTab/testImage/")
                                                + QString::fromLatin1(entry.image),
                                            tr(entry.text));
    m_testDisplayComboBox->setStyleSheet(m_globalStyle);
    // Matches the number of entries in kTestPatterns, so the open list shows them without
    // scrolling; raise it together with the table.
    m_testDisplayComboBox->setMaxVisibleItems(12);
    m_testDisplayComboBox->setCurrentIndex(0);
    // The list is optional here: without one the scroll bars keep the names they have and miss the
    // rules written for ScrollBarWithImage.
    if (QListWidget *list = m_testDisplayComboBox->getPListWidget()) {
        list->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImage"));
        list->horizontalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImage"));
    }

    connect(m_viewComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::on_changedViewCurrentIndexChanged);
    // Insertion order fixes the meaning of the index: 0 is the front view, 1 the back view.
    // updateActionsByLoading() and the receiver of setViewIndex() depend on it.
    m_viewComboBox->addImageItem(QStringLiteral(":/Resource/Image/editTab/btn_FrontView_normal.png"), tr("正视图"));
    m_viewComboBox->addImageItem(QStringLiteral(":/Resource/Image/editTab/btn_BackView_normal.png"), tr("背视图"));
    m_viewComboBox->setCurrentIndex(0);
    m_viewComboBox->setStyleSheet(m_globalStyle);
}

// Brings the loaded configuration into the controls. A front mode of true selects index 0, false
// index 1; if that changes the selection, the box signals and on_changedViewCurrentIndexChanged()
// forwards the index to the editor. The grid and move settings are handed over only when an editor
// is set, so they have to be applied again if one arrives later.
void MainWindow::updateActionsByLoading()
{
    m_viewComboBox->setCurrentIndex(m_systemConfig->getFrontMode() ? 0 : 1);
    if (m_editor)
        m_editor->showSceneProperty(m_systemConfig->getGridColol(), m_systemConfig->getEnableScnee(),
                                    m_systemConfig->getMoveWidth(), m_systemConfig->getMoveHeight());
}

// ------------------------------------------------------------- form contents

void MainWindow::createAddDevicesModule()
{
    m_addDevicesFrame = new QFrame(ui->frame_leftTable);
    m_addDevicesFrame->setFrameShape(QFrame::NoFrame);
    // Leaves 39 pixels under the 1 pixel line, enough for the 30 pixel buttons.
    m_addDevicesFrame->setFixedHeight(40);
    auto *vertical = new QVBoxLayout(m_addDevicesFrame);
    vertical->setSpacing(0);
    vertical->setContentsMargins(16, 0, 16, 0);
    auto *line = new QLabel(m_addDevicesFrame);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:rgb(76,80,87);"));
    vertical->addWidget(line);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);

    m_addDevicesBtn = new CabinetButton(m_addDevicesFrame, CabinetButton::PlainButton);
    m_addDevicesBtn->setFixedSize(30, 30);
    m_addDevicesBtn->setToolTip(tr("添加设备"));
    m_addDevicesBtn->setStyleSheet(leftTableButtonStyle(QStringLiteral("btn_addDevices")));
    connect(m_addDevicesBtn, &QToolButton::clicked, this, &MainWindow::slot_addOfflineDevices);

    m_clearDevicesBtn = new CabinetButton(m_addDevicesFrame, CabinetButton::PlainButton);
    m_clearDevicesBtn->setFixedSize(30, 30);
    m_clearDevicesBtn->setToolTip(tr("清除所有设备"));
    m_clearDevicesBtn->setStyleSheet(leftTableButtonStyle(QStringLiteral("btn_trash")));
    connect(m_clearDevicesBtn, &QToolButton::clicked, this, &MainWindow::slot_clearOfflineDevices);

    row->addWidget(m_addDevicesBtn);
    row->addWidget(m_clearDevicesBtn);
    // Takes up the spare width, so both buttons stay together at the left edge.
    row->addStretch();
    vertical->addLayout(row);
}

// Builds the device tabs with the lock and shrink buttons at the right of the tab bar. The buttons
// are made with the window as parent and pass to the bar when they are added.
void MainWindow::createDeviceTable()
{
    m_deviceTabWidget = new KVTabWidget(ui->frame_leftTable);
    // The width is copied from the frame once. Code that changes the frame's width later has to
    // set it here again, and on the drawer's container too, which createDeviceDrawer() fixes in
    // the same way.
    m_deviceTabWidget->setFixedWidth(ui->frame_leftTable->width());
    m_deviceTabWidget->getTabBar()->setElideMode(Qt::ElideRight);
    m_deviceTabWidget->setTabMinWidth(80);
    m_deviceTabWidget->setTabBarType(TabBarRd::FillTabs);
    m_deviceTabWidget->getTabBar()->setObjectName(QStringLiteral("KVTabBar"));
    m_deviceTabWidget->getTabBar()->getTabBar()->setObjectName(QStringLiteral("TabBarRd"));

    m_leftLockBtn = new QPushButton(this);
    m_leftLockBtn->setFixedSize(16, 30);
    connect(m_leftLockBtn, &QPushButton::clicked, this, &MainWindow::slot_leftLockPushBtnClicked);
    m_leftShrinkBtn = new QPushButton(this);
    m_leftShrinkBtn->setFixedSize(16, 30);
    m_leftShrinkBtn->setStyleSheet(arrowStyle("rgb(48,50,56)", QStringLiteral("arrow_left")));
    connect(m_leftShrinkBtn, &QPushButton::clicked, this, &MainWindow::slot_leftShrinkPushBtnClicked);
    m_deviceTabWidget->getTabBar()->addRightWidget(m_leftLockBtn);
    m_deviceTabWidget->getTabBar()->addRightWidget(m_leftShrinkBtn);

    // createDeviceDrawer() works on m_deviceLayout, so it may run only after the device page has
    // been built.
    m_devicePage = createLeftDeviceWidget();
    m_deviceTabWidget->addTab(m_devicePage, tr("设备"));
}

void MainWindow::createDeviceDrawer()
{
    // A second call would add another drawer and another stretch to the same layout, so it returns
    // early.
    if (m_drawer)
        return;
    QWidget *inner = m_deviceLayout->parentWidget();
    m_drawer = new Drawer(inner);
    m_deviceLayout->addWidget(m_drawer);
    // Keeps the drawer at the top when it is shorter than the page.
    m_deviceLayout->addStretch();
    m_drawer->show();
    inner->setFixedWidth(ui->frame_leftTable->width());
    // Written without a selector, so the colour applies to the widgets inside as well as to the
    // container.
    inner->setStyleSheet(QStringLiteral("background-color:rgb(48,50,56);"));
}

void MainWindow::createPortLoadInfoSpace()
{
    ui->label_beyondCount->setText(tr("带载正常"));
    ui->label_waining->setStyleSheet(QStringLiteral(
        "QLabel{border-image: url(:/Resource/Image/portLoad/icon_right_normal.png);}"
        "QLabel:hover{background:rgb(80,80,80);border-image: url(:/Resource/Image/portLoad/icon_right_normal.png);}"
        "QLabel:pressed{background:rgb(38,38,38);border-image: url(:/Resource/Image/portLoad/icon_right_normal.png);}"));
    // The port load panel itself belongs to the editor area; it goes into
    // frame_loadPortInfo.
    ui->scrollArea_loadPortInfo->verticalScrollBar()->setStyleSheet(m_globalStyle);
    ui->scrollArea_loadPortInfo->horizontalScrollBar()->setStyleSheet(m_globalStyle);
}

// Creates the screen tabs in the workspace frame. The destructor blocks this widget's signals
// before the screens go, so later users of its tab signals are not called during teardown.
void MainWindow::createWorkSpaceTable()
{
    m_screenTabWidget = new TableWidgetEx(ui->frame_workspace, TableWidgetEx::TabsWithAddButton, tr("屏幕"));
    m_screenTabWidget->setObjectName(QStringLiteral("TabWidgetWithCornerWidget"));
    ui->gridLayout_7->addWidget(m_screenTabWidget);
    ui->gridLayout_7->setContentsMargins(0, 8, 0, 0);
    m_screenTabWidget->setBMovedCornerButton(true);
    // Its tab signals are the editor's to connect.
}

// Builds the frame of the right side: tabs, three scroll areas and the two tab bar buttons. The
// property and colour pages get plain content widgets here that createPropertyTable() and
// createColorTable() fill; the advanced page has no content until createAdvanceTable().
void MainWindow::createRightTable()
{
    m_rightTabWidget = new KVTabWidget(ui->frame_rightTable);
    m_rightTabWidget->setStackedWidgetColor(QColor(48, 50, 56));
    m_rightTabWidget->getTabBar()->setObjectName(QStringLiteral("KVTabBar"));
    m_rightTabWidget->getTabBar()->getTabBar()->setObjectName(QStringLiteral("TabBarRd"));
    m_rightTabWidget->getTabBar()->setElideMode(Qt::ElideRight);
    m_rightTabWidget->setFixedWidth(ui->frame_rightTable->width());
    m_rightTabWidget->setTabBarType(TabBarRd::FillTabs);
    m_rightTabWidget->setTabMinWidth(80);
    // Connected before the pages are added, so a change reported while they go in already reaches
    // the slot. The shrink and lock buttons made at the end of this function do not exist at that
    // point.
    connect(m_rightTabWidget->getTabBar(), &KVTabBar::currentChanged, this, &MainWindow::on_rightTableCurrentChanged);

    auto *layout = new QHBoxLayout(ui->frame_rightTable);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_rightTabWidget);
    ui->frame_rightTable->setContentsMargins(0, 2, 0, 0);

    const int width = ui->frame_rightTable->width();
    m_propertyScrollArea = makeRightScrollArea(
        "PropertyTabWidgetScrollArea", "#PropertyTabWidgetScrollArea{background:rgb(48,50,56);border:0px;font-family: " UI_FONT_CSS_FAMILIES ";}");
    m_propertyContent = new QWidget;
    // The fixed height of 900 is what makes the page scroll: the area does not resize its content,
    // and a shorter viewport shows part of it.
    m_propertyContent->setFixedSize(width, 900);
    m_propertyScrollArea->setWidget(m_propertyContent);

    m_colourScrollArea = makeRightScrollArea(
        "ColorTabWidgetScrollArea", "#ColorTabWidgetScrollArea{background:rgb(48,50,56);border:0px;font-family: " UI_FONT_CSS_FAMILIES ";}");
    m_colourContent = new QWidget;
    // The content has neither layout nor size yet. A scroll area does not size a widget whose
    // layout arrives after setWidget(), so createColorTable() has to give it an explicit size
    // through applyColourContentSize().
    m_colourScrollArea->setWidget(m_colourContent);

    // Dark like the other two pages below its content too.
    m_advanceScrollArea = makeRightScrollArea(
        "AdvanceTabWidgetScrollArea", "#AdvanceTabWidgetScrollArea{background:rgb(48,50,56);border:0px;font-family: " UI_FONT_CSS_FAMILIES ";}");

    for (QScrollArea *area : {m_propertyScrollArea, m_colourScrollArea, m_advanceScrollArea}) {
        initScrollBarStyle(area);
        area->horizontalScrollBar()->hide();
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    m_rightTabWidget->addTab(m_propertyScrollArea, tr("属性"));
    m_rightTabWidget->addTab(m_colourScrollArea, tr("颜色"));
    m_rightTabWidget->addTab(m_advanceScrollArea, tr("高级"));
    m_rightTabWidget->setCurrentIndex(0);

    m_rightShrinkBtn = new QPushButton(this);
    m_rightShrinkBtn->setFixedSize(16, 30);
    m_rightShrinkBtn->setStyleSheet(arrowStyle("rgb(36,36,43)", QStringLiteral("arrow_right")));
    connect(m_rightShrinkBtn, &QPushButton::clicked, this, &MainWindow::slot_rightShrinkPushBtnClicked);
    m_rightLockBtn = new QPushButton(this);
    m_rightLockBtn->setFixedSize(16, 30);
    connect(m_rightLockBtn, &QPushButton::clicked, this, &MainWindow::slot_rightLockPushBtnClicked);
    m_rightTabWidget->getTabBar()->addLeftWidget(m_rightShrinkBtn);
    m_rightTabWidget->getTabBar()->addLeftWidget(m_rightLockBtn);
}

void MainWindow::createPropertyTable()
{
    // The cabinet and canvas property frames of the panels area go into this
    // layout, above the stretch.
    auto *grid = new QGridLayout(m_propertyContent);
    grid->setContentsMargins(5, 0, 0, 0);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    // Pushes the frames to the top of the column. A frame has to be inserted before this item; one
    // appended after it would end up at the bottom of the page.
    column->addStretch();
    grid->addLayout(column, 0, 0);
}

// Makes six empty panels stacked without gaps and sizes the page to fit them. A panel's index is
// the same in names, m_colourHeights and m_colourPanels, so the three have to be reordered or
// extended together, along with the loop bound.
void MainWindow::createColorTable()
{
    // These become object names, by which a panel can be looked up or styled, so renaming one
    // affects such uses as well.
    static const char *const names[6] = {"ColorAdjustFrame", "CustomAdjustBrightness", "CustomAdjustGain",
                                         "AdjustRecvingParam", "CorrectionTypeFrame", "ColourGamutWidget"};
    auto *layout = new QVBoxLayout(m_colourContent);
    // The page's scroll bar covers the content's right edge: the panels lay
    // out beside it, so the ends of their rows stay in sight.
    QScrollBar *bar = m_colourScrollArea->verticalScrollBar();
    // Style sheets take effect when a widget is polished, normally on first show. Forcing it here
    // makes the size hint used for the right margin that of the styled bar, not of the platform's
    // default one.
    bar->ensurePolished();
    layout->setContentsMargins(16, 0, bar->sizeHint().width(), 0);
    layout->setSpacing(0);
    for (int i = 0; i < 6; ++i) {
        // One slot per colour panel; the colour area puts its panel inside.
        auto *panel = new QFrame(m_colourContent);
        panel->setObjectName(QString::fromLatin1(names[i]));
        panel->setFrameShape(QFrame::NoFrame);
        panel->setFixedHeight(m_colourHeights[i]);
        layout->addWidget(panel);
        m_colourPanels[i] = panel;
    }
    layout->addStretch();
    // With no spacing and no top or bottom margin, the sum of the panel heights is exactly the
    // height the page needs. A vertical margin or gap added to the layout has to be added to this
    // sum too, or the panels no longer fit the fixed size.
    m_colourContentHeight = 0;
    for (int height : m_colourHeights)
        m_colourContentHeight += height;
    applyColourContentSize(m_colourContentHeight);
}

// Resizes the page only; m_colourContentHeight keeps its value. The width follows the right frame
// at the time of the call, so calling it again after that frame has changed width also realigns
// the page.
void MainWindow::applyColourContentSize(int height)
{
    m_colourContent->setFixedSize(ui->frame_rightTable->width(), height);
}

void MainWindow::createAdvanceTable()
{
    // The frame is created once, so widgets placed in it survive another call. Its size is set
    // before setWidget(), because it has no layout from which the scroll area could take one.
    if (!m_advanceFrame) {
        // The prestored picture settings frame of the colour area goes here.
        m_advanceFrame = new QWidget(m_advanceScrollArea);
        m_advanceFrame->setFixedSize(ui->frame_rightTable->width(), 523);
    }
    m_advanceScrollArea->setFixedWidth(ui->frame_rightTable->width());
    m_advanceScrollArea->setWidget(m_advanceFrame);
}

// Puts the window into its starting state: colours first, then the left table open and the panels
// locked. The left side is set directly here, while the right and lower sides go through their
// setters.
void MainWindow::initStyle()
{
    setUiStyle();
    ui->frame_leftTable->show();
    m_leftLockBtn->show();
    ui->frame_lefteShrink->setFixedWidth(16);
    // The narrow strip stands in for the left table when that is folded away, so the two are not
    // shown together. Table, strip, the emitted value and m_leftOpen have to describe the same
    // state.
    ui->frame_lefteShrink->hide();
    emit signal_shrinkChecked(false);
    m_leftOpen = true;
    setIsShrinkRight(true);
    setIsShrinkDown(false);
    setLeftIsLock(true);
    setRightIsLock(true);
    setDownIsLock(true);
}

// Most sheets here select one widget by object name, so they do not spill over to its children.
// Renaming a widget in the form therefore silently drops its colour.
void MainWindow::setUiStyle()
{
    ui->centralWidget->setStyleSheet(QStringLiteral("QWidget#centralWidget{background-color: rgb(8, 7, 12);}"));
    statusBar()->setStyleSheet(QStringLiteral("QStatusBar{background-color:rgb(48,50,56);}QStatusBar::item{border: 0px;}"));
    ui->frame_left->setStyleSheet(QStringLiteral("QFrame#frame_left{background-color: rgb(48,50,56);}"));
    ui->frame_leftTable->setStyleSheet(QStringLiteral("QFrame#frame_leftTable{background-color: rgb(48,50,56);}"));
    ui->frame_lefteShrink->setStyleSheet(QStringLiteral("QFrame#frame_lefteShrink{background-color: rgb(48,50,56);}"));
    ui->frame_right->setStyleSheet(QStringLiteral("QFrame#frame_right{background-color: rgb(48,50,56);}"));
    ui->frame_rightButton->setStyleSheet(QStringLiteral("QFrame#frame_rightButton{background-color: rgb(48,50,56);}"));
    ui->frame_rightTable->setStyleSheet(QStringLiteral("QFrame#frame_rightTable{background-color: rgb(36,36,43);}"));
    ui->frame_center->setStyleSheet(QStringLiteral("QFrame#frame_center{background-color: rgb(8, 7, 12);}"));
    ui->frame_preset->setStyleSheet(QStringLiteral("QFrame#frame_preset{background-color: rgb(48,50,56);}"));
    ui->frame_presetWorkSpace->setStyleSheet(
        QStringLiteral("QFrame#frame_presetWorkSpace{background-color: rgb(48,50,56);border:0;}"));
    // Selects by type and not by name, so frames inside it are coloured and lose their border too.
    // That includes labels, since QLabel derives from QFrame.
    ui->frame_loadPortInfo->setStyleSheet(QStringLiteral("QFrame{background-color: rgb(48,50,56); border:0;}"));
    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{background-color: rgb(48,50,56); border:0;}"));
    ui->frame_upbutton->setStyleSheet(QStringLiteral("QFrame#frame_upbutton{background-color: rgb(48,50,56);}"));
    ui->frame_workspace->setStyleSheet(QStringLiteral("QFrame#frame_workspace{background-color: rgb(36,36,43);}"));
    ui->scrollArea_loadPortInfo->setStyleSheet(QStringLiteral("background:rgb(48,50,56);border:0;"));
    // Set before the height is worked out below, because this sheet chooses the font that the line
    // height depends on.
    ui->label_beyondCount->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    // A whole line of the font it is shown in, letters below the line included.
    ui->label_beyondCount->setFixedHeight(Controls::lineHeight(ui->label_beyondCount, 20));
    ui->toolButton_close->setStyleSheet(
        QStringLiteral("QToolButton{border-image: url(:/Resource/Image/hoverBar/closed_normal.png);}"
                       "QToolButton:pressed{border-image: url(:/Resource/Image/hoverBar/closed_pressed.png);}"));
    ui->label_question->setStyleSheet(QStringLiteral("QLabel{border-image:url(:/Resource/Image/hoverBar/question.png);}"));
}

// --------------------------------------------------------------- status line

void MainWindow::createStatusBar()
{
    // Lays the status line out in two halves: the message on the left, the port load display on
    // the right. It has to run before the constructor sets the first status message, which is
    // shown in this line.
    m_statusBarWidget = new StatusBarWidget(ui->widget_statusBar);
    ui->gridLayout_status->addWidget(m_statusBarWidget, 0, 0);

    // A message longer than the message area shows cut, the whole
    // message as tool tip.
    m_statusLabel = new LabelEx(m_statusBarWidget->leftWidget());
    // The area's width decides, not the text shown (cut to the width before).
    m_statusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *left = new QHBoxLayout(m_statusBarWidget->leftWidget());
    left->setSpacing(0);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(m_statusLabel);

    m_loadContainer = new QWidget(m_statusBarWidget->rightWidget());
    // As wide as the area; as high as the status line lets it be, so that
    // its 20 px parts stand inside the line.
    m_loadContainer->setFixedWidth(m_statusBarWidget->rightWidget()->width());
    // The load display starts hidden, and its parts follow the container, so showing the container
    // is enough to bring them up.
    m_loadContainer->hide();
    auto *right = new QHBoxLayout(m_statusBarWidget->rightWidget());
    right->setSpacing(0);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(m_loadContainer);

    m_portCaptionLabel = new QLabel(m_loadContainer);
    m_portCaptionLabel->setFixedSize(20, 20);
    m_portCaptionLabel->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    // The load bar proper comes with the editor area's port load display.
    m_loadBar = new QWidget(m_loadContainer);
    m_loadBar->setFixedSize(156, 20);
    m_percentLabel = new QLabel(m_loadContainer);
    m_percentLabel->setFixedSize(100, 20);
    m_percentLabel->setText(QStringLiteral("0%"));
    m_percentLabel->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    // The fixed parts need 20 + 110 + 156 + 4 + 100 = 390 pixels. The container's width is fixed
    // to that of the right area, so an area wider than 390 leaves the rest to the stretch, and
    // widening a part uses up that reserve.
    auto *load = new QHBoxLayout(m_loadContainer);
    load->setSpacing(0);
    load->setContentsMargins(0, 0, 0, 0);
    load->addWidget(m_portCaptionLabel);
    load->addSpacing(110);
    load->addWidget(m_loadBar);
    load->addSpacing(4);
    load->addWidget(m_percentLabel);
    load->addStretch();
}

// ------------------------------------------------------- tool page commands

void MainWindow::reportOffered(bool offered)
{
    // Common end of the tool page commands. It gets false both when the area that should handle
    // the command is not set and when the area itself answers false, and shows the same "not
    // available" message for either. True means no message here.
    if (!offered)
        setStatusBarMsg(tr("该功能暂不可用"), true);
}

// The project commands share this form: && stops at a null m_project, so the area is not called,
// and the false goes to reportOffered(). With an area set, its own return value decides.
void MainWindow::slot_fileNewAction()
{
    reportOffered(m_project && m_project->fileNew());
}

void MainWindow::slot_fileOpenAction()
{
    reportOffered(m_project && m_project->fileOpen());
}

void MainWindow::slot_fileSaveAction()
{
    reportOffered(m_project && m_project->fileSave());
}

void MainWindow::slot_fileSaveasAction()
{
    reportOffered(m_project && m_project->fileSaveAs());
}

void MainWindow::slot_fileExportAction()
{
    reportOffered(m_project && m_project->fileExport());
}

// The hardware commands follow the pattern of the project ones, with m_hardware as the area asked.
void MainWindow::slot_hotBackClicked()
{
    reportOffered(m_hardware && m_hardware->hotBackup());
}

void MainWindow::slot_mappingClicked()
{
    reportOffered(m_hardware && m_hardware->mapping());
}

void MainWindow::slot_toolFactoryClicked()
{
    reportOffered(m_hardware && m_hardware->factoryReset());
}

void MainWindow::slot_beaconBtnClicked()
{
    reportOffered(m_hardware && m_hardware->beacon());
}

void MainWindow::slot_toolSendClicked()
{
    reportOffered(m_hardware && m_hardware->sendToHardware());
}

void MainWindow::slot_toolSaveClicked()
{
    reportOffered(m_hardware && m_hardware->saveToHardware());
}

// Commands of the colour tools, which are reached from buttons on the device page and not from the
// colour tab on the right.
void MainWindow::slot_toolSeamAdjustClicked()
{
    reportOffered(m_colourTools && m_colourTools->seamAdjust());
}

void MainWindow::slot_toolSeamRecoveryAction()
{
    reportOffered(m_colourTools && m_colourTools->seamRestore());
}

void MainWindow::slot_setSceensBrightnessSenderObject()
{
    reportOffered(m_colourTools && m_colourTools->brightnessSenders());
}

void MainWindow::slot_multiBatchAdjustBtnClicked()
{
    reportOffered(m_colourTools && m_colourTools->multiBatchAdjust());
}

// The index is the position in kTestPatterns, so 0 is the normal display and 10 the frozen
// picture. Without colour tools the choice is dropped silently, unlike the button commands.
void MainWindow::on_testDisplayCurrentIndexChanged(int index)
{
    // The box also reports the index the window sets: never a complaint.
    if (m_colourTools)
        m_colourTools->testPattern(index);
}

void MainWindow::slot_breakConnectionClicked()
{
    reportOffered(m_editor && m_editor->breakConnection());
}

void MainWindow::slot_viewConfigChange()
{
    reportOffered(m_editor && m_editor->viewConfigChanged());
}

// Gets 0 for the front and 1 for the back view. The editor is told only when it is set; an index
// chosen earlier is not kept for it here and has to be read from the box.
void MainWindow::on_changedViewCurrentIndexChanged(int index)
{
    // Also called while the box is filled and realigned: never a complaint.
    if (m_editor)
        m_editor->setViewIndex(index);
}

// The palette's index goes to the editor unchanged, so its meaning is agreed between those two and
// not checked here.
void MainWindow::on_controlBoardCabinets(int index)
{
    reportOffered(m_editor && m_editor->paletteCabinetClicked(index));
}

void MainWindow::on_addCabinetClicked()
{
    reportOffered(m_editor && m_editor->importCabinets());
}

void MainWindow::slot_addRowCabinetClicked()
{
    reportOffered(m_editor && m_editor->addRowOfCabinets());
}

// Single way from the monitor page's slots to the monitoring area. The null check and the message
// for an unavailable command live here, so the slots below only name their command.
void MainWindow::monitorCommand(MonitoringArea::Command command)
{
    reportOffered(m_monitoring && m_monitoring->monitorCommand(command));
}

void MainWindow::slot_realTimeMonitorClicked()
{
    monitorCommand(MonitoringArea::RealTime);
}

void MainWindow::slot_errorRateTestClicked()
{
    monitorCommand(MonitoringArea::ErrorRate);
}

void MainWindow::slot_versionInfoClicked()
{
    monitorCommand(MonitoringArea::VersionInfo);
}

void MainWindow::slot_monitorConfigureClicked()
{
    monitorCommand(MonitoringArea::Configure);
}

void MainWindow::slot_intelligentControlClicked()
{
    monitorCommand(MonitoringArea::IntelligentControl);
}

void MainWindow::slot_emailWarningClicked()
{
    monitorCommand(MonitoringArea::EmailWarning);
}
