#include "serialcheck.h"
#include "appguider.h"
#include "startup/startpagelog.h"
#include "installpaths.h"

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "controlsutil.h"
#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"
#include "devicelink.h"
#include "elidingcontrols.h"
#include "orvantadefines.h"
#include "orvantaversion.h"
#include "programfolder.h"
#include "languagefiles.h"
#include "qttranslation.h"
#include "readfiletostring.h"
#include "screeninfpublisher.h"
#include "sharedini.h"
#include "singleinstance.h"
#include "startrefusal.h"
#include "startlistwidgets.h"
#include "startplugapp.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "toolbuttons.h"
#include "uifont.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>
#include <safepicture.h>

// The start-up area's resources live in the program's static library.
static void initStartupResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(startup);
        return true;
    }();
    Q_UNUSED(done)
}

namespace {

StartPageHooks s_hooks;

const QString ButtonImages = QStringLiteral(":/Resource/Image/recentopenproject/");

void place(QWidget *widget, int x, int y, int width, int height)
{
    widget->setGeometry(x, y, width, height);
}

} // namespace

// ---------------------------------------------------------------------------

void Ui_AppGuider::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("AppGuider"));
    dialog->resize(803, 714);
    auto *grid = new QGridLayout(dialog);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    frame_up = new QFrame(dialog);
    frame_up->setObjectName(QStringLiteral("frame_up"));
    frame_up->setFixedHeight(119);
    frame_up->setStyleSheet(QStringLiteral("background:rgb(27,25,44);"));
    QFont upFont = frame_up->font();
    UiFont::apply(upFont);
    frame_up->setFont(upFont);
    frame_up->setFrameShape(QFrame::NoFrame);
    grid->addWidget(frame_up, 0, 0);

    label_kivo = new QLabel(frame_up);
    label_kivo->setObjectName(QStringLiteral("label_kivo"));
    place(label_kivo, 30, 36, 100, 19);
    label_Orvanta = new QLabel(frame_up);
    label_Orvanta->setObjectName(QStringLiteral("label_Orvanta"));
    place(label_Orvanta, 30, 64, 415, 33);
    label_Orvanta->setStyleSheet(QStringLiteral("font: 20pt " UI_FONT_CSS_FAMILIES ";\ncolor:rgb(210,210,210);"));
    label_orv = new QLabel(frame_up);
    label_orv->setObjectName(QStringLiteral("label_orv"));
    place(label_orv, 740, 64, 30, 23);
    label_orv->setIndent(1);

    frame_down = new QFrame(dialog);
    frame_down->setObjectName(QStringLiteral("frame_down"));
    frame_down->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    frame_down->setLayoutDirection(Qt::LeftToRight);
    frame_down->setFrameShape(QFrame::NoFrame);
    grid->addWidget(frame_down, 1, 0);

    frame_line = new QFrame(frame_down);
    frame_line->setObjectName(QStringLiteral("frame_line"));
    place(frame_line, 360, 0, 1, 571);
    frame_line->setStyleSheet(QStringLiteral("background-color: rgb(225, 225, 225);"));
    frame = new QFrame(frame_down);
    frame->setObjectName(QStringLiteral("frame"));
    place(frame, 0, 0, 811, 40);
    frame->setFixedHeight(40);
    frame->setStyleSheet(QStringLiteral("background:rgb(30,28,49);"));
    const QString headStyle = QStringLiteral("font: 13.5pt " UI_FONT_CSS_FAMILIES ";\ncolor:rgb(210,210,210);");
    label_recent = new QLabel(frame);
    label_recent->setObjectName(QStringLiteral("label_recent"));
    place(label_recent, 360, 2, 323, 31);
    label_recent->setStyleSheet(headStyle);
    label_function = new QLabel(frame);
    label_function->setObjectName(QStringLiteral("label_function"));
    place(label_function, 20, 2, 197, 31);
    label_function->setStyleSheet(headStyle);
    label = new QLabel(frame_down);
    label->setObjectName(QStringLiteral("label"));
    place(label, 0, 565, 811, 30);
    label->setStyleSheet(QStringLiteral("background-color: rgb(30, 27, 50);"));
    label_2 = new QLabel(frame_down);
    label_2->setObjectName(QStringLiteral("label_2"));
    place(label_2, 10, 570, 17, 17);
    label_2->setStyleSheet(QStringLiteral("border-image: url(:/Resource/Image/logo/KivoPell.png);"));
    label_3 = new QLabel(frame_down);
    label_3->setObjectName(QStringLiteral("label_3"));
    place(label_3, 35, 568, 249, 21);

    retranslateUi(dialog);
}

void Ui_AppGuider::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QString());
    label_recent->setText(QCoreApplication::translate("AppGuider", "更多"));
    label_function->setText(QCoreApplication::translate("AppGuider", "功能"));
}

// ---------------------------------------------------------------------------

void AppGuider::setHooks(const StartPageHooks &hooks)
{
    s_hooks = hooks;
}

StartPageHooks AppGuider::hooks()
{
    return s_hooks;
}

AppGuider::AppGuider(QWidget *parent)
    : QDialog(parent), ui(new Ui_AppGuider), m_loadingDialog(nullptr), m_dragPosition(-1, -1)
{
    initStartupResources();
    ui->setupUi(this);
    const QString folder = Startup::programFolder();
    ui->label_orv->setStyleSheet(QString());
    ui->label_orv->setPixmap(SafeFile::readPixmap(folder + QStringLiteral("/Resource/image/logo_Orv.png")));
    ui->label_kivo->setStyleSheet(QString());
    ui->label_kivo->setPixmap(SafeFile::readPixmap(folder + QStringLiteral("/Resource/image/logo_kivo.png")));
    m_langFileWatcher = new QFileSystemWatcher(this);
    LoadConfigFile();
    m_styleSheet = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    setStyleSheet(m_styleSheet);
}

AppGuider::~AppGuider()
{
    // Nothing reaches this page while it goes: the publisher's events (the
    // server lost, new screens), a later start's message.
    if (m_screenInfPublisher)
        disconnect(m_screenInfPublisher, nullptr, this, nullptr);
    if (m_singleApp)
        disconnect(m_singleApp, nullptr, this, nullptr);
    if (m_mainWindow) {
        QObject::disconnect(m_mainWindow->widget(), nullptr, this, nullptr);
        // A quit asked its questions while everything was alive; the window
        // goes without one and without an event loop in here (its own end
        // takes the focus from a value box without sending the value).
        delete m_mainWindow;
        m_mainWindow = nullptr;
    }
    delete m_offlineNewButton;
    m_offlineNewButton = nullptr;
    delete m_onlineNewButton;
    m_onlineNewButton = nullptr;
    delete m_openButton;
    m_openButton = nullptr;
    delete m_languageButton;
    m_languageButton = nullptr;
    delete m_exitButton;
    m_exitButton = nullptr;
    delete m_pListWidget;
    m_pListWidget = nullptr;
    delete m_screenInfPublisher;
    m_screenInfPublisher = nullptr;
    clearDeviceList(m_deviceInfoList);
    qApp->removeTranslator(&m_translator);
    SystemConfigLoader::deleteInstance();
    delete ui;
}

QString AppGuider::getSystemConfigSavePath()
{
    // A user setting: under the user's configuration folder.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + SYS_CONFIG_FILE_PATH;
}

void AppGuider::LoadConfigFile()
{
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    loader->LoadFromFile(SYS_CONFIG_FILE_NAME, getSystemConfigSavePath());
    if (m_systemConfig)
        disconnect(m_systemConfig, &SystemConfig::signal_languageChanged, this, &AppGuider::slot_languageChanged);
    m_systemConfig = loader->getSystemConfig();
    connect(m_systemConfig, &SystemConfig::signal_languageChanged, this, &AppGuider::slot_languageChanged);

    const SystemConfig defaults;
    const QString version = getAppVersion();
    if (m_systemConfig->getVersion() != version) {
        m_systemConfig->setVersion(version);
        m_systemConfig->setMaxCabinetNum(defaults.getMaxCabinetNum());
    }
    m_productInfo = loader->LoadFromCopyRightInfo() ? loader->getCopyRightInfo() : nullptr;
}

QString AppGuider::getAppVersion()
{
    // A version file beside the program wins (a repackaged edition stamps
    // its own); otherwise the version this program was built as.
    const QString path = QDir::toNativeSeparators(Startup::programFolder() + QDir::separator() + SYS_APP_VER);
    if (QFileInfo::exists(path)) {
        QVariantMap values;
        QString reason;
        if (!SafeFile::readIni(path, 64 * 1024, &values, &reason))
            qCWarning(lcStartPage).noquote() << reason;
        const QString stamped = values.value(SYS_APPVER_KEY).toString();
        if (!stamped.isEmpty())
            return stamped;
    }
    return QStringLiteral(ORVANTA_VERSION_TEXT);
}

void AppGuider::startAppGuider()
{
    // 1. First start: the serial driver update script, when the program
    // folder has one. Started without a shell; its report, in the program's
    // language, is shown when it ends, and only when something needs mending.
    // Its box waits for the language (step 15).
    SerialCheck::holdReports(true);
    if (m_systemConfig->getFirstLoad()) {
        const QString script = Startup::programFolder() + QStringLiteral("/scripts/UpdateSerialDriver");
        if (QFileInfo(script).isExecutable() && !SerialCheck::run(script, m_systemConfig->getLangType(), true, this))
            qCWarning(lcStartPage).noquote() << "the serial driver check could not be started:" << script;
        m_systemConfig->setFirstLoad(false);
    }

    // 2. Loading dialog.
    m_loadingDialog.setVersion(m_systemConfig->getVersion());
    if (m_productInfo && m_productInfo->getISCustom())
        m_loadingDialog.setCustomMadeDisvisible();
    m_loadingDialog.show();
    QCoreApplication::processEvents();

    // 3. - 5. Look and widgets.
    setUiStyle();
    setWindowFlags(Qt::WindowFlags(0xC000));
    setWindowTitle(QString());
    setFixedSize(803, 713);
    createFunctionButton();
    createRecentOpen();
    createEauipListWidget();

    // 6. Publisher.
    InitPublisher();
    // 7. - 9.
    setHistoryList();
    loadDeviceCap();
    setVersionText();

    // 10. Device server.
    m_serverPath = QCoreApplication::applicationDirPath() + QStringLiteral("/DeviceServer");
    DeviceLink *link = DeviceLink::instance();
    m_serverConnected = link && link->Init(m_serverPath);
    m_serverState = m_serverConnected ? 0 : 1;
    ui->label_3->setText(serverStateText());

    // 11. Main window.
    if (s_hooks.mainWindow && !m_mainWindow) {
        m_mainWindow = s_hooks.mainWindow(m_screenInfPublisher, this);
        if (m_mainWindow) {
            m_mainWindow->setCopyRightInfo(m_productInfo);
            m_mainWindow->setServerState(m_serverConnected);
        }
    }

    // 12. - 13. Language dialog and wizard.
    createLanguageDialog();
    if (!m_createProjectForm && s_hooks.createProjectForm)
        m_createProjectForm = s_hooks.createProjectForm(this);

    // 14.
    if (m_loadingDialog.isVisible())
        m_loadingDialog.accept();

    // 15. Language.
    setupLanguageFile();
    SerialCheck::holdReports(false);

    // 16.
    setStyleSheet(QStringLiteral("QToolTip{background-color:rgb(208,208,208);color:rgb(80,80,80);"
                                 "font-family: " UI_FONT_CSS_FAMILIES ";border:1px solid rgb(176,176,176);}"));
}

void AppGuider::setUiStyle()
{
    ui->label_3->setStyleSheet(
        QStringLiteral("background-color: rgb(30, 27, 50);font-family: " UI_FONT_CSS_FAMILIES ";color:rgb(210,210,210);"));
    // The status line as high as its font's line, grown about the middle of
    // the 21 px it was drawn for, so its text stays where it was.
    const int line = Controls::lineHeight(ui->label_3, 21);
    ui->label_3->setGeometry(35, 568 + (21 - line) / 2, 249, line);
}

void AppGuider::createFunctionButton()
{
    struct Spec
    {
        ToolButtonCombine **member;
        void (AppGuider::*slot)();
        int y;
        int width;
        const char *text;
        QString normal;
        QString pressed;
    };
    const Spec specs[] = {
        {&m_offlineNewButton, &AppGuider::slot_newOffLine, 180, 290, QT_TR_NOOP("新建离线设计"),
         QStringLiteral("icon_offlinenew_normal.png"), QStringLiteral("icon_offlinenew_pressed.png")},
        {&m_onlineNewButton, &AppGuider::slot_newOnLine, 230, 290, QT_TR_NOOP("新建在线设计"),
         QStringLiteral("icon_onlinenew_normal.png"), QStringLiteral("icon_onlinenew_pressed.png")},
        {&m_openButton, &AppGuider::slot_openClicked, 280, 180, QT_TR_NOOP("打开"),
         QStringLiteral("open_normal.png"), QStringLiteral("open_pressed.png")},
        {&m_languageButton, &AppGuider::slot_languageClicked, 330, 120, QT_TR_NOOP("语言"),
         QStringLiteral("language_normal.png"), QStringLiteral("language_pressed.png")},
        {&m_exitButton, &AppGuider::slot_exitClicked, 380, 150, QT_TR_NOOP("退出"),
         QStringLiteral("exit_normal.png"), QStringLiteral("exit_pressed.png")},
    };
    for (const Spec &spec : specs) {
        delete *spec.member;
        auto *button = new ToolButtonCombine(this, ToolButtonCombine::LeftImageRightText);
        connect(button, &QToolButton::clicked, this, spec.slot);
        button->move(50, spec.y);
        button->setFixedSize(spec.width, 40);
        button->setIsEnableEvent(true);
        button->setImageSize(25);
        button->setUISpace(5);
        button->setText(tr(spec.text));
        button->setObjectName(QStringLiteral("AppguiderBtn"));
        button->setNormalImageStr(ButtonImages + spec.normal);
        button->setHoverImageStr(ButtonImages + spec.normal);
        button->setPressedImageStr(ButtonImages + spec.pressed);
        button->setLabelTextFont(DefineCommonData::getBiggerFont());
        button->setNormalTextColor(QColor(51, 51, 51));
        button->setHoverTextColor(QColor(66, 145, 240));
        button->setPressedTextColor(QColor(66, 145, 240));
        button->setIsPressed(false);
        *spec.member = button;
    }
}

ToolButtonCombine *AppGuider::functionButton(int index) const
{
    const ToolButtonCombine *const buttons[] = {m_offlineNewButton, m_onlineNewButton, m_openButton,
                                                m_languageButton, m_exitButton};
    return index >= 0 && index < 5 ? const_cast<ToolButtonCombine *>(buttons[index]) : nullptr;
}

void AppGuider::createRecentOpen()
{
    delete m_pListWidget;
    m_pListWidget = new EquipListWidget(tr("最近打开"), this);
    m_pListWidget->setIconVisible(false);
    setScrollBarStyle(m_pListWidget->getListWidget());
    m_pListWidget->setGeometry(395, 190, 380, 150);
    auto *separator = new QFrame(this);
    separator->setGeometry(360, 340, 450, 1);
    separator->setStyleSheet(QStringLiteral("background-color:rgb(225, 225, 225);"));
    connect(m_pListWidget->getListWidget(), &ListWidgetEx::signal_notifydeleteItem, this,
            &AppGuider::slot_notifydeleteItem);
    connect(m_pListWidget->getListWidget(), &ListWidgetEx::signal_notifyProjectPath, this,
            &AppGuider::slot_notifyProjectPath);
}

void AppGuider::createEauipListWidget()
{
    delete m_listContainer;
    m_listContainer = new QWidget(this);
    m_listContainer->setGeometry(395, 355, 380, 300);
    m_equipListWidget = new EquipListWidget(tr("设备列表"), m_listContainer);
    m_screenListWidget = new EquipListWidget(tr("屏列表"), m_listContainer);
    m_screenListWidget->hideRefIcon();
    m_screenListWidget->setRefLabelText(tr("正在刷新显示屏信息"));
    setScrollBarStyle(m_equipListWidget->getListWidget());
    setScrollBarStyle(m_screenListWidget->getListWidget());
    m_equipItems.clear();
    m_screenItems.clear();
    auto *column = new QVBoxLayout(m_listContainer);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(30);
    column->addWidget(m_equipListWidget);
    column->addWidget(m_screenListWidget);
    column->addStretch();
    connect(m_equipListWidget, &EquipListWidget::signal_RefEquipInfo, this, &AppGuider::slot_reConnect);
    connect(m_equipListWidget, &EquipListWidget::signal_everySetting, this, &AppGuider::slot_EquipSetOpenProject);
    connect(m_equipListWidget, &EquipListWidget::signal_itemDoubleClicked, this,
            &AppGuider::slot_deviceItemDoubleClicked);
    connect(m_screenListWidget, &EquipListWidget::signal_Setting, this, &AppGuider::slot_ScreenSetOpenProject);
    connect(m_screenListWidget, &EquipListWidget::signal_itemDoubleClicked, this,
            &AppGuider::slot_screenItemDoubleClicked);
}

void AppGuider::setScrollBarStyle(ListWidgetEx *list)
{
    for (QScrollBar *bar : {list->verticalScrollBar(), list->horizontalScrollBar()}) {
        bar->setObjectName(QStringLiteral("AppGuiderScrollBar"));
        bar->setStyleSheet(m_styleSheet);
    }
}

void AppGuider::InitPublisher()
{
    if (m_screenInfPublisher)
        return;
    m_screenInfPublisher = new ScreenInfPublisher;
    connect(m_screenInfPublisher, &ScreenInfPublisher::signal_DataChanged, this, &AppGuider::slot_screenDataChanged);
    connect(m_screenInfPublisher, &ScreenInfPublisher::signals_notifyRegisterErrEvent, this,
            &AppGuider::slot_notifyRegisterErrEvent);
}

void AppGuider::loadDeviceCap()
{
    DeviceCapabilityCollection *caps =
        DeviceCapabilityCollection::createInstance(Startup::programFolder() + SYS_CONFIG_DEVICES_PATH);
    if (caps && DeviceLink::instance())
        DeviceLink::instance()->SetDeviceCapability(caps->getDeviceCapMap());
}

void AppGuider::setVersionText()
{
    ui->label_Orvanta->setText(versionText());
}

QString AppGuider::versionText() const
{
    if (m_productInfo && m_productInfo->getISCustom())
        return m_productInfo->getSoftName() + QLatin1Char(' ') + m_productInfo->getVersioin();
    return QStringLiteral("Orvanta ") + (m_systemConfig ? m_systemConfig->getVersion() : QString());
}

QString AppGuider::serverStateText() const
{
    switch (m_serverState) {
    case 0:
        return tr("服务已连接");
    case 2:
        return tr("服务已退出");
    default:
        return tr("服务未连接");
    }
}

void AppGuider::setCurrentActiveWindow(SingleInstance *app)
{
    if (m_singleApp == app)
        return;
    if (m_singleApp)
        disconnect(m_singleApp, nullptr, this, nullptr);
    m_singleApp = app;
    if (!m_singleApp)
        return;
    // Any message of a later start raises the window that has the foreground.
    connect(m_singleApp, &SingleInstance::messageReceived, this, [this](const QString &message) {
        qCDebug(lcStartPage) << "message from a later start:" << message;
        QWidget *window = windowToRaise();
        if (!window)
            return;
        window->show();
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window->raise();
        window->activateWindow();
    });
}

QWidget *AppGuider::windowToRaise()
{
    // A tool hiding the main window leaves its project open: the start
    // page would offer to replace it unasked.
    if (m_mainWindow && m_mainWindow->isHiddenForTool())
        return m_mainWindow->toolWindow();
    if (m_mainWindow && !m_mainWindow->widget()->isHidden())
        return m_mainWindow->widget();
    return this;
}

void AppGuider::activate(QWidget *window)
{
    if (window) {
        window->raise();
        window->activateWindow();
    }
}

int AppGuider::informationMessageBox()
{
    return CustomMegBox::informationMessageBox(nullptr, tr("提示"), tr("程序已启动。"), tr("确定"));
}

int AppGuider::refusedStartMessageBox(const QString &reason, SingleInstance::LockFailure failure,
                                      const QString &lockPath)
{
    QString text = StartRefusal::socketFolderText();
    if (text.isEmpty())
        text = StartRefusal::lockText(failure, lockPath);
    if (!text.isEmpty())
        return CustomMegBox::criticalMessageBox(nullptr, tr("提示"), tr("程序无法启动：%1").arg(QLatin1Char('\n') + text),
                                                tr("确定"));
    // The box does not wrap: the reason's parts on lines of their own.
    QString lines = reason;
    lines.replace(QStringLiteral(" is refused: "), QStringLiteral(" is refused:\n"))
        .replace(QStringLiteral("; "), QStringLiteral(";\n"));
    return CustomMegBox::criticalMessageBox(nullptr, tr("提示"), tr("程序无法启动：%1").arg(QLatin1Char('\n') + lines),
                                            tr("确定"));
}

bool AppGuider::requireMainWindow()
{
    if (m_mainWindow)
        return true;
    CustomMegBox::waringMessageBox(this, tr("提示"), tr("主窗口尚不可用。"), tr("确定"));
    return false;
}

// --- entering the main window ------------------------------------------------

void AppGuider::slot_newOffLine()
{
    createEnterModel(false);
}

void AppGuider::slot_newOnLine()
{
    checkRestartServer();
    if (m_serverConnected)
        createEnterModel(true);
}

void AppGuider::createEnterModel(bool online)
{
    if (!requireMainWindow())
        return;
    if (!m_createProjectForm) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("新建工程向导尚不可用。"), tr("确定"));
        return;
    }
    m_createProjectForm->setProjectName(m_mainWindow->getProjectName());
    m_createProjectForm->setProjectPath(m_mainWindow->getProjectPath());
    m_createProjectForm->setAutoLine(m_systemConfig->getAutoLine());
    m_createProjectForm->setOnLineEnable(online);
    m_createProjectForm->updateCoopComboxData();
    if (online)
        m_createProjectForm->readCabinetData();
    if (m_createProjectForm->exec() != 1)
        return;
    activate(m_mainWindow->widget());
    hide();
    m_mainWindow->setAutoLineState(m_createProjectForm->getAutoLineState());
    m_mainWindow->createShow(m_createProjectForm->getcreateParam());
}

void AppGuider::slot_openClicked()
{
    if (!requireMainWindow())
        return;
    const QString file = QFileDialog::getOpenFileName(this, tr("打开文件"), m_mainWindow->getProjectPath(),
                                                      tr("工程文件") + QStringLiteral(" (*.srcx)"));
    if (file.isEmpty())
        return;
    if (m_mainWindow->openShow(file)) {
        activate(m_mainWindow->widget());
        hide();
    }
}

void AppGuider::slot_openScreenConfigWnd()
{
    if (m_mainWindow && m_mainWindow->openShow(QString())) {
        activate(m_mainWindow->widget());
        hide();
    }
}

void AppGuider::slot_createScreenConfigWnd()
{
    if (m_mainWindow)
        createEnterModel(m_mainWindow->getBOnlineModel());
}

void AppGuider::slot_screenItemDoubleClicked(CustomListWidgetMulItem *)
{
    slot_ScreenSetOpenProject();
}

void AppGuider::slot_ScreenSetOpenProject()
{
    if (m_screenListWidget->getListWidget()->count() < 1)
        return;
    if (!requireMainWindow())
        return;
    if (m_mainWindow->createScreenShow()) {
        activate(m_mainWindow->widget());
        hide();
    }
}

void AppGuider::slot_exitClicked()
{
    closeObject();
    close();
}

void AppGuider::closeObject()
{
    m_leaving = true;
    QString reason;
    if (!SystemConfigLoader::getInstance()->saveToFile(SYS_CONFIG_FILE_NAME, getSystemConfigSavePath(), &reason))
        CustomMegBox::waringMessageBox(this, tr("提示"), reason, tr("确定"));
    if (m_mainWindow)
        m_mainWindow->widget()->close();
}

void AppGuider::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred before the window manager framed it, its title bar could lie
    // above the screen: placed again once framed.
    Controls::keepWholeOnceFramed(this);
    // Once the page is on the screen, so that the box stands in front of it.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            tellDamagedSettings();
    });
}

void AppGuider::tellDamagedSettings()
{
    QString file;
    QString keptAs;
    if (!SystemConfigLoader::getInstance()->takeDamagedFile(&file, &keptAs))
        return;
    if (keptAs.isEmpty()) {
        CustomMegBox::waringMessageBox(
            this, tr("提示"),
            tr("设置文件无法读取，本次运行使用默认设置，最近工程列表为空；该文件也无法移到一旁，已保持原样，本次运行中的设置不会保存。\n%1\n"
               "请检查该文件夹的权限，关闭程序后修复该文件或换成备份，再重新启动。")
                .arg(QDir::toNativeSeparators(file)),
            tr("确定"));
        return;
    }
    CustomMegBox::waringMessageBox(
        this, tr("提示"),
        tr("设置文件无法读取，本次运行使用默认设置，最近工程列表为空。\n原文件已保存为：%1\n"
           "要找回设置和最近工程，请关闭程序，修复该文件或换成备份，改名为 %2 后重新启动。")
            .arg(QDir::toNativeSeparators(keptAs), QFileInfo(file).fileName()),
        tr("确定"));
}

void AppGuider::showStartPageAgain()
{
    m_leaving = false;
    activate(this);
    show();
    m_equipListWidget->slot_StopRefAnimation();
    m_screenListWidget->slot_StopRefAnimation();
    if (m_mainWindow)
        m_mainWindow->widget()->hide();
    setHistoryList();
}

void AppGuider::slot_screenConfigWndClosed(bool bExit)
{
    // Closed for a quit: the program ends, the start page stays away.
    if (m_quitAsking || m_quitAccepted)
        return;
    if (bExit) {
        closeObject();
        close();
        return;
    }
    showStartPageAgain();
}

void AppGuider::firstStartTovel()
{
    QString reason;
    // The plug-in gets the list through its arguments too.
    if (!SharedIni::writeIni(SharedIni::deviceIniPath(), SYS_DEVICE_KEY, traserferDeviceBase({}), &reason))
        qCWarning(lcStartPage).noquote() << reason;
    const QStringList arguments{QStringLiteral("appname"), QStringLiteral("-sender"), traserferDeviceBase({})};
    if (!StartPlugApp::GetInstance()->StartTovel(StartPlugApp::defaultLibraryPath(), arguments, false, 128, 128, this,
                                                 true)
        && !StartPlugApp::GetInstance()->lastError().isEmpty())
        CustomMegBox::waringMessageBox(this, tr("提示"), StartPlugApp::GetInstance()->lastError(), tr("确定"));
}

// --- recent projects ---------------------------------------------------------

bool AppGuider::checkItemPathValid(const QString &path)
{
    return QFileInfo::exists(path);
}

void AppGuider::setHistoryList()
{
    if (!m_pListWidget)
        return;
    ListWidgetEx *list = m_pListWidget->getListWidget();
    list->clearAllItems();
    // Newest first; two projects saved at the same moment both stay, and a
    // project whose time is no date comes last.
    const QMap<QString, QDateTime> projects = m_systemConfig->getProjectMap();
    QVector<QPair<QDateTime, QString>> byAge;
    byAge.reserve(projects.size());
    for (auto it = projects.cbegin(); it != projects.cend(); ++it)
        byAge.append(qMakePair(it.value(), it.key()));
    std::stable_sort(byAge.begin(), byAge.end(), [](const auto &a, const auto &b) {
        if (a.first.isValid() != b.first.isValid())
            return a.first.isValid();
        return a.first.isValid() && a.first > b.first;
    });
    for (const auto &entry : qAsConst(byAge)) {
        const QString &path = entry.second;
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        const QString name = slash >= 0 ? path.mid(slash + 1) : QString();
        CustomListWidgetItem *item = list->addCustomItem(name, path);
        item->setValidIcon(!checkItemPathValid(path));
    }
}

void AppGuider::slot_notifyProjectPath(CustomListWidgetItem *item, const QString &projectPath)
{
    if (!requireMainWindow())
        return;
    // The list may be made anew while the archive opens (a lost server
    // brings the page back): the entry is then gone.
    const QPointer<CustomListWidgetItem> entry = item;
    if (m_mainWindow->openShow(projectPath)) {
        activate(m_mainWindow->widget());
        hide();
    } else if (!checkItemPathValid(projectPath) && entry) {
        entry->setValidIcon(true);
    }
}

void AppGuider::slot_notifydeleteItem(ListWidgetEx *listWidget, CustomListWidgetItem *item, int index)
{
    if (!item || !listWidget)
        return;
    // Taken before the question: a lost server rebuilds the list under the
    // box, and the entry asked about goes with it.
    const QString path = item->getProjectPath();
    const QPointer<CustomListWidgetItem> entry = item;
    const int answer = CustomMegBox::questionMessageBox(QApplication::activeWindow(), tr("提示"),
                                                        tr("是否删除当前历史记录?"), tr("是"), tr("否"));
    // Only a "yes" deletes: closing the box keeps the entry and its path.
    if (answer != 1)
        return;
    if (entry) {
        listWidget->deleteItem(listWidget->getItemIndex(entry));
    } else {
        for (int row = 0; row < listWidget->count(); ++row) {
            const auto *shown = qobject_cast<CustomListWidgetItem *>(listWidget->itemWidget(listWidget->item(row)));
            if (shown && shown->getProjectPath() == path) {
                listWidget->deleteItem(row);
                break;
            }
        }
    }
    if (index < m_systemConfig->getProjectMap().size())
        m_systemConfig->removeProject(path);
}

// --- device server state -----------------------------------------------------

void AppGuider::checkRestartServer()
{
    DeviceLink *link = DeviceLink::instance();
    if (!m_serverConnected && link)
        m_serverConnected = link->restartSever(m_serverPath);
    if (!m_serverConnected) {
        m_serverState = 1;
        ui->label_3->setText(serverStateText());
        // A restart does not mend a refused folder of the local sockets.
        const QString folder = StartRefusal::socketFolderText();
        const int answer = CustomMegBox::questionMessageBox(
            this, tr("提示"), folder.isEmpty() ? tr("通讯服务未正常运行,请重新启动软件!") : folder, tr("确定"), tr("取消"));
        if (answer == 1) {
            // The statics go with exit(): no link thread may still run then.
            if (s_hooks.endLink)
                s_hooks.endLink();
            std::exit(0);
        }
        return;
    }
    m_serverState = 0;
    ui->label_3->setText(serverStateText());
    if (m_mainWindow)
        m_mainWindow->setServerState(true);
}

void AppGuider::slot_reConnect()
{
    m_equipListWidget->clearAllCustomItems();
    m_screenListWidget->clearAllCustomItems();
    checkRestartServer();
    if (m_screenInfPublisher && m_serverConnected) {
        m_screenInfPublisher->reConnect(this);
        m_equipListWidget->slot_ShowRefAnimation();
        m_screenListWidget->slot_ShowRefAnimation();
    }
}

void AppGuider::slot_notifyRegisterErrEvent(void *, NotifyRegisterErrorEventArgs *)
{
    if (m_quitAccepted)
        return;
    // The quit's question is up: one question at a time, and the window
    // must not go from under it. Taken up if the quit is cancelled.
    if (m_quitAsking) {
        m_serverLostWhileAsking = true;
        return;
    }
    if (!m_serverConnected)
        return;
    m_serverConnected = false;
    if (m_mainWindow && !m_mainWindow->widget()->isHidden()) {
        const int answer = CustomMegBox::questionMessageBox(
            this, tr("提示"), tr("底层通讯服务退出，操作界面将自动关闭，是否保存当前工程？"), tr("是"), tr("否"));
        // A quit accepted while this question waited closed the window with
        // its own answer: the program ends, nothing more is saved or shown.
        if (m_quitAccepted)
            return;
        if (answer == 1)
            m_mainWindow->saveProject();
    }
    if (m_mainWindow)
        m_mainWindow->setServerState(false);
    m_equipListWidget->clearAllCustomItems();
    m_screenListWidget->clearAllCustomItems();
    clearDeviceList(m_deviceInfoList);
    m_equipItems.clear();
    m_screenItems.clear();
    m_serverState = 2;
    ui->label_3->setText(serverStateText());
    showStartPageAgain();
}

// --- device and screen lists -------------------------------------------------

void AppGuider::clearDeviceList(QList<DeviceBaseInfo *> &devices)
{
    for (DeviceBaseInfo *device : qAsConst(devices))
        device->deleteLater();
    devices.clear();
}

QString AppGuider::modelName(int modelId) const
{
    DeviceCapabilityCollection *caps = DeviceCapabilityCollection::getInstance();
    if (!caps)
        return QString();
    const QMap<int, DeviceCapability *> map = caps->getDeviceCapMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value() && it.value()->ModelID == modelId)
            return it.value()->Name;
    }
    return QString();
}

void AppGuider::slot_screenDataChanged(void *, void *, bool, bool)
{
    if (!m_screenInfPublisher)
        return;
    QList<DeviceBaseInfo *> copies;
    for (const DeviceBaseInfo *device : qAsConst(*m_screenInfPublisher->getDeviceList()))
        copies.append(new DeviceBaseInfo(*device));
    setDeviceInfoList(copies);

    m_equipListWidget->slot_StopRefAnimation();
    m_screenListWidget->slot_StopRefAnimation();
    m_screenListWidget->clearAllCustomItems();
    m_screenItems.clear();
    // Told from the cards' compact records: the page makes no cabinets.
    const QVector<ScreenInfPublisher::ListedScreen> screens = m_screenInfPublisher->listedScreens();
    for (int i = 0; i < screens.size(); ++i) {
        const ScreenInfPublisher::ListedScreen &screen = screens.at(i);
        StartPageScreenItem item;
        item.ownName = screen.name;
        item.number = i + 1;
        item.sizeText = QStringLiteral("%1x%2").arg(screen.size.width()).arg(screen.size.height());
        m_screenItems.append(item);
        setScreenInfoList({screenLabel(item), item.sizeText});
    }
    for (CustomListWidgetMulItem *entry : m_screenListWidget->getItems())
        entry->setToolTip(tr("双击配屏"));
}

QString AppGuider::screenLabel(const StartPageScreenItem &item) const
{
    return item.ownName.isEmpty() ? tr("屏幕") + QString::number(item.number) : item.ownName;
}

void AppGuider::setScreenInfoList(const QStringList &columns)
{
    m_screenListWidget->addCustomItem(columns, false);
}

void AppGuider::setDeviceInfoList(const QList<DeviceBaseInfo *> &devices)
{
    if (devices != m_deviceInfoList) {
        clearDeviceList(m_deviceInfoList);
        m_deviceInfoList = devices;
    }
    m_equipListWidget->clearAllCustomItems();
    m_equipItems.clear();
    QStringList seen;
    for (const DeviceBaseInfo *device : qAsConst(m_deviceInfoList)) {
        const QString port = device->getCommPortName();
        if (seen.contains(port))
            continue;
        seen.append(port);
        const int count = device->getDevConnectCount();
        if (count == 0)
            continue;
        const QString name = modelName(device->getDevModelID());
        m_equipItems.append({port, name, QString::number(count)});
        m_equipListWidget->addCustomItem({port, name, tr("%n台", nullptr, count)}, true);
    }
}

void AppGuider::updateEquipLanguage()
{
    m_equipListWidget->setTitle(tr("设备列表"));
    m_equipListWidget->setRefLabelText(tr("正在刷新设备"));
    // The rows are made anew: each sizes its count column for its text,
    // which the other language makes longer ("2台", "2 units").
    const int current = m_equipListWidget->getListWidget()->currentRow();
    m_equipListWidget->clearAllCustomItems();
    for (const QStringList &row : qAsConst(m_equipItems))
        m_equipListWidget->addCustomItem({row.value(0), row.value(1), tr("%n台", nullptr, row.value(2).toInt())}, true);
    if (current >= 0 && current < m_equipItems.size())
        m_equipListWidget->getListWidget()->setCurrentRow(current);
}

void AppGuider::updateScreenLanguage()
{
    m_screenListWidget->setTitle(tr("屏列表"));
    m_screenListWidget->setRefLabelText(tr("正在刷新显示屏信息"));
    m_screenListWidget->clearAllCustomItems();
    for (const StartPageScreenItem &item : qAsConst(m_screenItems))
        setScreenInfoList({screenLabel(item), item.sizeText});
    for (CustomListWidgetMulItem *entry : m_screenListWidget->getItems())
        entry->setToolTip(tr("双击配屏"));
}

QList<DeviceBaseInfo *> AppGuider::getSelectDevices() const
{
    QList<DeviceBaseInfo *> selected;
    for (CustomListWidgetMulItem *entry : m_equipListWidget->getItems()) {
        if (!entry->isChecked() || entry->getLabelList().isEmpty())
            continue;
        const QString port = entry->getLabelList().first()->text();
        for (DeviceBaseInfo *device : m_deviceInfoList) {
            if (device->getCommPortName() == port)
                selected.append(device);
        }
    }
    return selected;
}

void AppGuider::slot_EquipSetOpenProject(CustomListWidgetMulItem *item)
{
    openDevicesOfPort(item);
}

void AppGuider::slot_deviceItemDoubleClicked(CustomListWidgetMulItem *item)
{
    openDevicesOfPort(item);
}

void AppGuider::openDevicesOfPort(CustomListWidgetMulItem *item)
{
    if (!item)
        return;
    const QString port = item->getCurrentDevportName();
    QList<DeviceBaseInfo *> devices;
    for (DeviceBaseInfo *device : qAsConst(m_deviceInfoList)) {
        if (device->getCommPortName() == port)
            devices.append(device);
    }
    if (devices.isEmpty())
        return;
    if (DeviceCapabilityCollection *caps = DeviceCapabilityCollection::getInstance()) {
        const QMap<int, DeviceCapability *> map = caps->getDeviceCapMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!it.value() || it.value()->ModelID != devices.first()->getDevModelID())
                continue;
            if (!it.value()->IsSupportTovel) {
                CustomMegBox::waringMessageBox(this, tr("提示"), tr("Tovel不支持当前设备的设置!"), tr("确定"));
                return;
            }
            break;
        }
    }
    startDeviceBaseOfSender(traserferDeviceBase(devices));
}

QString AppGuider::traserferDeviceBase(const QList<DeviceBaseInfo *> &devices)
{
    int count = 0;
    for (const DeviceBaseInfo *device : devices)
        count += device ? 1 : 0;
    QString text = QStringLiteral("[");
    bool first = true;
    for (const DeviceBaseInfo *device : devices) {
        if (!device)
            continue;
        // The port name as a JSON string, escaped by the JSON writer.
        const QByteArray quoted = QJsonDocument(QJsonArray{device->getCommPortName()}).toJson(QJsonDocument::Compact);
        if (!first)
            text += QLatin1Char(',');
        first = false;
        text += QStringLiteral("{\"PortName\":") + QString::fromUtf8(quoted.mid(1, quoted.size() - 2))
                + QStringLiteral(",\"DeviceID\":") + QString::number(int(device->getDeviceID()))
                + QStringLiteral(",\"DeviceModelID\":") + QString::number(device->getDevModelID())
                + QStringLiteral(",\"DeviceCount\":") + QString::number(count) + QLatin1Char('}');
    }
    return text + QLatin1Char(']');
}

void AppGuider::startDeviceBaseOfSender(const QString &deviceListText)
{
    QString reason;
    // The plug-in gets the list through its arguments too.
    if (!SharedIni::writeIni(SharedIni::deviceIniPath(), SYS_DEVICE_KEY, deviceListText, &reason))
        qCWarning(lcStartPage).noquote() << reason;
    const QStringList arguments{QStringLiteral("appname"), QStringLiteral("-sender"), deviceListText};
    if (!StartPlugApp::GetInstance()->StartTovel(StartPlugApp::defaultLibraryPath(), arguments, true, 128, 128, this,
                                                 false)
        && !StartPlugApp::GetInstance()->lastError().isEmpty())
        CustomMegBox::waringMessageBox(this, tr("提示"), StartPlugApp::GetInstance()->lastError(), tr("确定"));
}

void AppGuider::slot_updateAppguiderScreenInfo(const SoftSpaceScreenMap &map)
{
    if (m_screenInfPublisher)
        m_screenInfPublisher->updateDeviceScreenInfo(map);
}

// --- languages -----------------------------------------------------------------

namespace {
QString languageFolder()
{
    return InstallPaths::translationsBelow(Startup::programFolder(), QStringLiteral("Lang"));
}
} // namespace

QStringList AppGuider::loadLanguageFile(const QString &folder)
{
    return LanguageFiles::languagesOfFolder(folder);
}

void AppGuider::loadLanguate()
{
    const QString folder = languageFolder();
    qCDebug(lcStartPage) << "path=" << folder;
    const QStringList names = loadLanguageFile(folder);
    if (m_mainWindow)
        m_mainWindow->createLanguageMenus(names);
    setLanguageItems(names);
}

void AppGuider::setLanguageItems(const QStringList &items)
{
    m_languageItems = items;
    if (m_languageDialog)
        m_languageDialog->setLanguageItems(items);
}

void AppGuider::createLanguageDialog()
{
    if (!m_languageDialog && s_hooks.languageDialog)
        m_languageDialog = s_hooks.languageDialog(this);
    loadLanguate();
}

void AppGuider::setStrLangType(const QString &lang)
{
    m_strLangType = lang;
    if (m_mainWindow)
        m_mainWindow->setStrCurrentLang(lang);
    if (m_languageDialog)
        m_languageDialog->setStrLangType(lang);
}

QString AppGuider::translationFile(const QString &lang)
{
    QString ending = SYS_LANG_EN_FILE;
    if (lang == SYS_LANG_ZH_CN)
        ending = SYS_LANG_ZH_CN_FILE;
    else if (lang == SYS_LANG_FR)
        ending = SYS_LANG_FR_FILE;
    else if (lang == SYS_LANG_DE)
        ending = SYS_LANG_DE_FILE;
    else if (lang == SYS_LANG_ES)
        ending = SYS_LANG_ES_FILE;
    else if (lang == SYS_LANG_RU)
        ending = SYS_LANG_RU_FILE;
    return languageFolder() + QStringLiteral("/Orvanta_") + ending;
}

bool AppGuider::setCurrLanguage(const QString &lang)
{
    const QString file = translationFile(lang);
    // Qt's own dialogs and buttons follow, whether or not our file is there.
    QtOwnTranslation::install(
        QtOwnTranslation::localeOfEnding(QFileInfo(file).fileName().mid(int(qstrlen("Orvanta_")))));
    if (!QFileInfo::exists(file))
        return false;
    QTranslator fresh;
    if (!fresh.load(file))
        return false;
    // Reloaded and installed again, never a second translator.
    qApp->removeTranslator(&m_translator);
    m_translator.load(file);
    qApp->installTranslator(&m_translator);
    ui->retranslateUi(this);
    return true;
}

void AppGuider::changeCurrentLanguage(const QString &lang)
{
    setCurrLanguage(lang);
}

void AppGuider::setupLanguageFile()
{
    const QString folder = SharedIni::applicationFolder();
    m_languageIniPath = SharedIni::languageIniPath();
    SharedIni::createCfgFile(folder);
    if (!m_langFileWatcher->files().contains(m_languageIniPath))
        m_langFileWatcher->addPath(m_languageIniPath);
    connect(m_langFileWatcher, &QFileSystemWatcher::fileChanged, this, &AppGuider::slot_langFileChanged,
            Qt::UniqueConnection);
    changedCurrentLang(m_systemConfig->getLangType());
}

void AppGuider::changedCurrentLang(const QString &lang)
{
    // A file that cannot be saved is told in one box: the choice is not kept
    // for the next start.
    QStringList reasons;
    QString iniReason;
    if (!m_isLangFromFile && !m_languageIniPath.isEmpty()
        && !SharedIni::writeIni(m_languageIniPath, SYS_LANGUAGE_KEY, lang, &iniReason))
        reasons << iniReason;
    setCurrLanguage(lang);
    if (m_mainWindow)
        m_mainWindow->changedActionLangSelection(lang);
    m_strLangType = lang;
    // The window's own record of the language (its user guide) follows every
    // switch, one read from the shared file too.
    if (m_mainWindow)
        m_mainWindow->setStrCurrentLang(lang);
    updateLanguage();
    m_systemConfig->setLangType(lang);
    QString reason;
    if (!SystemConfigLoader::getInstance()->saveToFile(&reason))
        reasons << reason;
    if (!reasons.isEmpty())
        CustomMegBox::waringMessageBox(this, tr("提示"), reasons.join(QStringLiteral("\n\n")), tr("确定"));
}

void AppGuider::slot_languageClicked()
{
    if (!m_languageDialog && s_hooks.languageDialog) {
        m_languageDialog = s_hooks.languageDialog(nullptr);
        if (m_languageDialog)
            m_languageDialog->setLanguageItems(m_languageItems);
    }
    if (!m_languageDialog) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("语言对话框尚不可用。"), tr("确定"));
        return;
    }
    m_languageDialog->setCurrentLang(m_systemConfig->getLangType());
    if (m_languageDialog->exec() == 0)
        return;
    m_systemConfig->setLangType(m_languageDialog->getCurrentLanguageText());
    emit m_systemConfig->signal_languageChanged(m_systemConfig, m_systemConfig->getLangType());
}

void AppGuider::slot_languageChanged(void *, const QString &langType)
{
    m_strLangType = langType;
    if (m_mainWindow)
        m_mainWindow->setStrCurrentLang(m_strLangType);
    changedCurrentLang(m_strLangType);
}

void AppGuider::slot_langFileChanged(const QString &path)
{
    // Settings files are replaced, not rewritten: watch the new file.
    if (QFileInfo::exists(path) && !m_langFileWatcher->files().contains(path))
        m_langFileWatcher->addPath(path);
    QString value;
    if (!SharedIni::readIni(m_languageIniPath, SYS_LANGUAGE_KEY, value) || value.isEmpty()
        || value == m_strLangType)
        return;
    m_isLangFromFile = true;
    changedCurrentLang(value);
    m_isLangFromFile = false;
}

void AppGuider::updateLanguage()
{
    if (m_onlineNewButton) {
        m_onlineNewButton->setText(tr("新建在线设计"));
        m_offlineNewButton->setText(tr("新建离线设计"));
        m_openButton->setText(tr("打开"));
        m_languageButton->setText(tr("语言"));
        m_exitButton->setText(tr("退出"));
    }
    ui->label_function->setText(tr("功能"));
    ui->label_recent->setText(tr("更多"));
    if (m_pListWidget)
        m_pListWidget->setTitle(tr("最近打开"));
    if (m_equipListWidget) {
        updateEquipLanguage();
        updateScreenLanguage();
    }
    if (m_languageDialog)
        m_languageDialog->updateLanguage();
    m_serverState = m_serverConnected ? 0 : 1;
    ui->label_3->setText(serverStateText());
    if (m_mainWindow)
        m_mainWindow->updateLanguage();
    if (m_createProjectForm)
        m_createProjectForm->updateLanguage();
}

// --- window events -------------------------------------------------------------

void AppGuider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragPosition = event->globalPos() - frameGeometry().topLeft();
        event->accept();
    }
}

void AppGuider::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && m_dragPosition != QPoint(-1, -1)) {
        move(event->globalPos() - m_dragPosition);
        event->accept();
    }
}

void AppGuider::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragPosition = QPoint(-1, -1);
        event->accept();
    }
}

void AppGuider::quitRequested()
{
    if (m_quitAccepted)
        return;
    if (m_quitAsking) {
        // Asked again while the question is up: no one waits for an answer.
        // Nothing is saved; the program ends through its usual end.
        endQuit(true);
        for (int i = 0; i < 16; ++i) {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!box || box == this)
                break;
            box->reject();
            box->hide();
        }
        return;
    }
    QWidget *window = m_mainWindow ? m_mainWindow->widget() : nullptr;
    // Hidden for a tool, the window still holds its project.
    const bool open = window && (window->isVisible() || m_mainWindow->isHiddenForTool());
    const bool running = isVisible() || open;
    if (open) {
        m_quitAsking = true;
        const bool closed = endToolBeforeClosing(window) && window->close();
        m_quitAsking = false;
        if (m_quitAccepted)
            return;
        if (!closed) {
            // Cancelled: the program and its work stay.
            if (m_serverLostWhileAsking) {
                m_serverLostWhileAsking = false;
                slot_notifyRegisterErrEvent(nullptr, nullptr);
            }
            return;
        }
    }
    endQuit(running);
}

bool AppGuider::endToolBeforeClosing(QWidget *window)
{
    if (!m_mainWindow->isHiddenForTool())
        return true;
    // Closed as the user closes it: its own question first, then the cards
    // leave the tool's mode and the window comes back once they reported.
    // Still shown after its close, the tool stays (a close of its own is
    // under way).
    QWidget *tool = m_mainWindow->toolWindow();
    if (tool && (!tool->close() || tool->isVisible()))
        return false;
    if (m_quitAccepted)
        return false;
    if (!window->isVisible()) {
        QEventLoop waiting;
        struct ShownWatch : QObject
        {
            QEventLoop *loop = nullptr;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Show)
                    loop->quit();
                return false;
            }
        } watch;
        watch.loop = &waiting;
        QPointer<QWidget> watched = window;
        window->installEventFilter(&watch);
        connect(window, &QObject::destroyed, &waiting, &QEventLoop::quit);
        connect(this, &AppGuider::quitAccepted, &waiting, &QEventLoop::quit);
        waiting.exec();
        if (!watched)
            return false;
        window->removeEventFilter(&watch);
    }
    return !m_quitAccepted && window->isVisible();
}

void AppGuider::endQuit(bool running)
{
    m_quitAccepted = true;
    m_serverLostWhileAsking = false;
    // The program's own settings are written as at the exit button; a start
    // that never showed a page has nothing of its own to write. The window
    // is closed already, or goes unasked at the end.
    QString reason;
    // Asked by a signal or the session's end, no one is there for a box.
    if (running && !SystemConfigLoader::getInstance()->saveToFile(SYS_CONFIG_FILE_NAME, getSystemConfigSavePath(), &reason))
        qCWarning(lcStartPage).noquote() << reason;
    emit quitAccepted();
}

void AppGuider::closeEvent(QCloseEvent *event)
{
    if (isVisible() && !m_leaving)
        closeObject();
    event->accept();
}
