/*
 * Implements the plug-in's central widget, which joins toolbar, device panes and status bar to the
 * device adapter. The constructor starts the device server, builds the widgets, reads the
 * capability files, gives them to the adapter, and last starts two file watchers. After that the
 * browse pane announces the chosen device, and the slots here keep it in m_pCurDeviceParas and
 * m_pCurCapability, from which the tool dialogs are filled. The first language change also opens
 * the progress dialog for the device search. Teardown runs in a fixed order, because widgets,
 * adapter and device sets refer to data that this class owns.
 */
#include "mainwindow.h"
#include "ownedtimer.h"
#include "installpaths.h"
#include "orvantadefines.h"

#include "capabilityfolder.h"
#include "capabilityproperty.h"
#include "custommessagebox.h"
#include "devicecapability.h"
#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "toveldialogprocessing.h"
#include "helpabout.h"
#include "mainbrowsewidget.h"
#include "mainstatusbar.h"
#include "maintoolbar.h"
#include "adddevicedialog.h"
#include "browsebackupwidget.h"
#include "browsefirmwarewidget.h"
#include "browsefnkeyswidget.h"
#include "browsemirrorflipwidget.h"
#include "browserestorewidget.h"
#include "browsesourcewidget.h"
#include "browsetestwidget.h"
#include "browsethresholdwidget.h"
#include "browsedevicewidget.h"
#include "browseviewwidget.h"
#include "qttranslation.h"
#include "tovelcmdparser.h"
#include "toveldefs.h"
#include "tovelmainwindow.h"
#include "uifont.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopWidget>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QDataStream>
#include <QVBoxLayout>

#include <memory>

#include <sys/stat.h>

// Stands outside the namespace because Q_INIT_RESOURCE declares a global function and does not
// work from within one.
static void initTovelResources()
{
    Q_INIT_RESOURCE(tovel);
}

namespace Tovel {

namespace {
// Shared by every MainWindow in the process. Set the folder and the starter before a window is
// constructed, since the constructor already uses both.
QString s_resourceFolder;
int s_refreshDeadlineMs = 30000;
MainWindow::ServerStarter s_serverStarter;

// Wraps the default constructor of Record, which has to derive from QObject. Each call of the
// returned function makes a new object that the caller owns.
template<class Record>
std::function<QObject *()> make()
{
    return [] { return new Record; };
}

// The 28 element names of the plug-in's capability files.
Serializer::ObjectFactory capabilityFactory()
{
    Serializer::ObjectFactory factory;
    factory[QStringLiteral("audioInputProperty")] = make<audioInputProperty>();
    factory[QStringLiteral("inputProperty")] = make<inputProperty>();
    factory[QStringLiteral("protocolProperty")] = make<protocolProperty>();
    factory[QStringLiteral("sendProperty")] = make<sendProperty>();
    factory[QStringLiteral("SystemProperty")] = make<SystemProperty>();
    factory[QStringLiteral("Color")] = make<Color>();
    factory[QStringLiteral("TemplateProperty")] = make<TemplateProperty>();
    factory[QStringLiteral("MonitorProperty")] = make<MonitorProperty>();
    factory[QStringLiteral("LCDProperty")] = make<LCDProperty>();
    factory[QStringLiteral("VideoProcessProperty")] = make<VideoProcessProperty>();
    factory[QStringLiteral("ProgramProperty")] = make<ProgramProperty>();
    factory[QStringLiteral("DVIInput")] = createDVIInput;
    factory[QStringLiteral("CVBSInput")] = make<CVBSInput>();
    factory[QStringLiteral("HDMIInput")] = make<HDMIInput>();
    factory[QStringLiteral("SDIInput")] = make<SDIInput>();
    factory[QStringLiteral("VGAInput")] = make<VGAInput>();
    factory[QStringLiteral("DualDVIInput")] = make<DualDVIInput>();
    factory[QStringLiteral("DPInput")] = make<DPInput>();
    factory[QStringLiteral("DP12Input")] = make<DP12Input>();
    factory[QStringLiteral("HDMI14Input")] = make<HDMI14Input>();
    factory[QStringLiteral("HDMI20Input")] = make<HDMI20Input>();
    factory[QStringLiteral("YPbPrInput")] = make<YPbPrInput>();
    factory[QStringLiteral("USBInput")] = make<USBInput>();
    factory[QStringLiteral("HDBaseTInput")] = createHDBaseTInput;
    factory[QStringLiteral("SelfTestScreen")] = make<SelfTestCfg>();
    factory[QStringLiteral("ResolutionParam")] = make<ResolutionParam>();
    factory[QStringLiteral("SwitchEffect")] = make<ChannelSwitchEffect>();
    factory[QStringLiteral("CharacterDiscription")] = createCharacterDiscription;
    return factory;
}
} // namespace

QString MainWindow::resourceFolder()
{
    if (!s_resourceFolder.isEmpty())
        return s_resourceFolder;
    // The default path ends in a slash, while a folder set for testing is returned just as it was
    // given.
    return InstallPaths::dataPath(QStringLiteral("TovelRC")) + QLatin1Char('/');
}

QString MainWindow::languageFolder()
{
    if (!s_resourceFolder.isEmpty())
        return s_resourceFolder + QStringLiteral("/Lang");
    return InstallPaths::translationsFolder(QStringLiteral("TovelRC/Lang"));
}

void MainWindow::setResourceFolderForTesting(const QString &folder)
{
    s_resourceFolder = folder;
}

void MainWindow::setServerStarterForTesting(ServerStarter starter)
{
    s_serverStarter = std::move(starter);
}

MainWindow::MainWindow(const QList<DeviceBaseInfo> &devices, bool standAlone, QWidget *parent)
    : QWidget(parent), m_bStandAlone(standAlone)
{
    // Comes before buildUI, which already asks for an icon and for pictures from the compiled-in
    // resources.
    initTovelResources();
    initDeviceVersionSurpport();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        m_availableSize = screen->availableGeometry().size();
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::ActiveWindowFocusReason);
    setCursor(Qt::ArrowCursor);

    // The device server sits beside this program.
    const QString serverPath = QCoreApplication::applicationDirPath() + QStringLiteral("/DeviceServer");
    if (s_serverStarter)
        s_serverStarter(serverPath, standAlone);
    else
        DeviceDataAdapterForTovel::getInstance()->startSever(serverPath, standAlone);

    // The browse pane has to exist before devices are added to it, and the watchers start last
    // because their slots work on the finished widgets.
    buildUI();
    m_pMainBrowseWidget->addDeviceBaseInfo(devices);
    m_pTopWindow = nullptr;

    // The watchers report a file again on any change in their shared folder
    // (our own answers included): only a new write of the file counts, else
    // one request would be answered over and over.
    connect(&m_tovelWatcher, &TovelWatcher::siganl_stopMonitor, this, [this](bool res) {
        if (freshWrite(m_tovelWatcher.watchedPath(), m_tovelStamp))
            slot_sendResults(res);
    });
    m_tovelWatcher.watcherFile(TovelConfig::getTovelConfigFilePath());
    connect(&m_deviceInfoWatcher, &DeviceInfoWatcher::signal_dataChanged, this, [this](const QString &data) {
        if (freshWrite(m_deviceInfoWatcher.watchedPath(), m_deviceInfoStamp))
            slot_dataChanged(data);
    });
    m_deviceInfoWatcher.watcherFile(DeviceInfoConfig::getDeviceInfoFilePath());
}

// Compares inode, modification time to the nanosecond and size with the values of the last
// accepted write. A file replaced by renaming has a new inode and so counts even with equal size
// and time. The first report of an existing file passes, because the stamp is still empty. A
// missing file returns false and keeps the old stamp. Each accepted call updates the stamp, so ask
// once per report: a second call for the same write returns false.
bool MainWindow::freshWrite(const QString &path, QByteArray &stamp)
{
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    QByteArray now;
    QDataStream out(&now, QIODevice::WriteOnly);
    out << quint64(st.st_ino) << qint64(st.st_mtim.tv_sec) << qint64(st.st_mtim.tv_nsec) << qint64(st.st_size);
    if (now == stamp)
        return false;
    stamp = now;
    return true;
}

MainWindow::~MainWindow()
{
    // The widgets go before the device sets that the browse pane was given. The pointers are
    // nulled so that the null tests in the other functions hold while the rest is taken down.
    delete m_pMainToolBar;
    m_pMainToolBar = nullptr;
    delete m_pMainBrowseWidget;
    m_pMainBrowseWidget = nullptr;
    delete m_pMainStatusBar;
    m_pMainStatusBar = nullptr;
    // This class owns the device sets: the map holds a container of pointers for each port, and
    // clearing the map alone would not free them.
    for (auto &port : m_deviceParasModel)
        qDeleteAll(port);
    m_deviceParasModel.clear();
    // The adapter goes first: it still points at the capability records.
    DeviceDataAdapterForTovel::deleteInstance();
    qDeleteAll(m_deviceCapabilityMap);
    m_deviceCapabilityMap.clear();
}

void MainWindow::initDeviceVersionSurpport()
{
    // Lowest supported program version by model ID. The values are float literals widened to
    // double, so double(4.7f) is about 4.6999998 and does not equal 4.7. Compare them with values
    // that were made the same way.
    m_mapMinVersion = {
        {0x0001, double(4.7f)}, {0x1101, double(4.7f)}, {0x1103, double(1.2f)}, {0x1104, double(1.0f)},
        {0x6101, double(4.6f)}, {0x6105, double(1.7f)}, {0x6106, double(1.7f)}, {0x6107, double(1.7f)},
        {0x6108, double(1.2f)}, {0x6110, double(1.0f)}, {0x6112, double(1.4f)}, {0x6113, double(1.4f)},
        {0x6116, double(1.2f)}, {0x6117, double(1.2f)}, {0x6118, double(1.1f)}, {0x6119, double(1.1f)},
    };
}

void MainWindow::init()
{
    // The name is what the #MainWindow selector in buildUI matches. With another name the
    // background and border would not apply.
    setObjectName(QStringLiteral("MainWindow"));
    setWindowIcon(QIcon(QStringLiteral(":/tovel.ico")));
    setWindowTitle(tr("tovel"));
    resize(0, 0);
}

void MainWindow::buildUI()
{
    init();
    setStyleSheet(QStringLiteral("#MainWindow{background-color:rgb(48,50,56);border-style:solid;"
                                 "border-color:rgb(210,210,210); border-width:1px 1px 1px 1px;font-family: " UI_FONT_CSS_FAMILIES ";}"));
    m_pMainToolBar = new MainToolBar(QSize(-1, -1), this);
    m_pMainBrowseWidget = new MainBrowseWidget(QSize(-1, -1), this);
    m_pMainStatusBar = new MainStatusBar(QSize(-1, -1), this);
    m_pMainToolBar->setFixedHeight(70);
    // The status bar is not put into the layout below. It is handed out by statusWidget(), and
    // resizeEvent adjusts its width.
    m_pMainStatusBar->setFixedSize(m_availableSize.width(), m_statusBarHeight);

    MainBrowseWidget *browse = m_pMainBrowseWidget;
    MainToolBar *tool = m_pMainToolBar;
    // The connections are made before loadDevicesDatasFromHardware runs further down, so a device
    // announced during that load already reaches the slots.
    connect(browse, &MainBrowseWidget::sigCurrentDeviceChange, this, &MainWindow::slot_CurrentDeviceChange);
    connect(browse, &MainBrowseWidget::sigCurrentDeviceChangeFailed, this, &MainWindow::slotCurrentDeviceChangeFailed);
    connect(browse, &MainBrowseWidget::signal_addDeviceMainForm, this, &MainWindow::slot_addDeviceMainForm);
    connect(browse, &MainBrowseWidget::signals_testScreen, this, &MainWindow::slot_test);
    connect(browse, &MainBrowseWidget::signal_leftShrink, this, &MainWindow::slot_leftShrink);
    connect(browse, &MainBrowseWidget::signal_firmWareUpdate, this, &MainWindow::slot_firmWareUpdate);
    connect(browse, &MainBrowseWidget::signal_rightShrink, this, &MainWindow::slot_rightShrink);
    connect(browse, &MainBrowseWidget::signal_downShrink, this, &MainWindow::slot_downShrink);
    connect(browse, &MainBrowseWidget::signal_mousePressEvent, this, &MainWindow::slot_mousePressInBorder);
    connect(browse, &MainBrowseWidget::signal_mouseMoveEvent, this, &MainWindow::slot_mouseMoveInBorder);
    connect(browse, &MainBrowseWidget::signal_mouseReleaseEvent, this, &MainWindow::slot_mouseReleaseInBorder);
    connect(this, &MainWindow::sigKeyPress, browse, &MainBrowseWidget::sigKeyPress);
    connect(this, &MainWindow::sigKeyRelease, browse, &MainBrowseWidget::sigKeyRelease);
    connect(this, &MainWindow::signal_versionError, browse, &MainBrowseWidget::slot_versionError);
    connect(tool, &MainToolBar::signal_reconnectMainForm, this, &MainWindow::slot_reconnectMainForm);
    connect(tool, &MainToolBar::signal_syncMainForm, this, &MainWindow::slot_syncMainForm);
    connect(tool, &MainToolBar::signal_refreshMainForm, this, &MainWindow::slot_refreshMainForm);
    connect(tool, &MainToolBar::signal_solidfyMainForm, this, &MainWindow::slot_solidfyMainForm);
    // A second receiver of the same signal. Qt calls receivers in the order of connection, so
    // slot_syncMainForm, with its question, finishes first. The signal then goes on to the browse
    // pane whether the user agreed or not.
    connect(tool, &MainToolBar::signal_syncMainForm, browse, &MainBrowseWidget::signal_syncMainForm);
    connect(tool, &MainToolBar::signal_firmWareUpdate, this, &MainWindow::slot_firmWareUpdate);
    connect(tool, &MainToolBar::signal_selfTest, this, &MainWindow::slot_test);
    connect(tool, &MainToolBar::signal_about, this, &MainWindow::slot_About);
    connect(tool, &MainToolBar::signal_monitorThreshold, this, &MainWindow::slot_monitorThreshold);
    connect(tool, &MainToolBar::signal_mirrorFlip, this, &MainWindow::slot_mirrorFlip);
    connect(tool, &MainToolBar::signal_saveMainForm, this, &MainWindow::slot_saveMainForm);
    connect(tool, &MainToolBar::signal_backup, this, &MainWindow::slot_backup);
    connect(tool, &MainToolBar::signal_restore, this, &MainWindow::slot_restore);

    m_pMainLayout = new QVBoxLayout;
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->addWidget(m_pMainToolBar);
    m_pMainLayout->addWidget(m_pMainBrowseWidget);

    // Capabilities first: the next call passes the filled map on to the adapter.
    loadDevicesCapabilityFromXML();
    loadDevicesDatasFromHardware();

    // These three dialogs are kept for the life of the window and opened again and again, unlike
    // the tool dialogs, which are made for each use. They do not exist yet during the load above,
    // so slot_CurrentDeviceChange tests the Fn key dialog for null.
    m_pAddDeviceDialog = new addDeviceDialog(this);
    connect(m_pAddDeviceDialog, &addDeviceDialog::signals_addDevice, this, &MainWindow::slot_addDevice);
    m_pSourceDialog = new BrowseSourceWidget(this);
    m_pFnKeysDialog = new BrowseFnKeysWidget(this);
    setLayout(m_pMainLayout);
}

void MainWindow::loadDevicesDatasFromHardware()
{
    DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
    // With a direct connection the slot runs at once in the thread that emits the signal, before
    // the emit returns. Whatever the slot touches has to allow for that.
    connect(adapter, &IDeviceDataAdapter::signal_NotifyCompletedApply, this, &MainWindow::slot_NotifyCompletedApply,
            Qt::DirectConnection);
    connect(adapter, &IDeviceDataAdapter::sig_undescribedController, this, &MainWindow::slot_undescribedController);
    adapter->initAdapterCapability(m_deviceCapabilityMap);
    m_pMainBrowseWidget->loadDevicesDatasFromHardware(m_deviceParasModel, m_bStandAlone);
}

// Fills m_deviceCapabilityMap, which owns the records. It has to run before the adapter gets the
// map, because replacing a record deletes the old one and the adapter keeps pointers to the
// records.
void MainWindow::loadDevicesCapabilityFromXML()
{
    // Paths are resolved against the folder; the process's current folder stays.
    const QString folder = resourceFolder() + QStringLiteral("/Devices");
    readCapabilityFolders(
        folder, capabilityFactory(),
        [this](DeviceCapability *record) {
            record->initDataForVideoSourceInput();
            const ST_DeviceCabiltyKey key = ST_DeviceCabiltyKey::of(record);
            // When two files describe the same key, the one read later wins. A plain insert would
            // overwrite the pointer and leak the earlier record.
            const auto existing = m_deviceCapabilityMap.find(key);
            if (existing != m_deviceCapabilityMap.end()) {
                delete existing.value();
                existing.value() = record;
            } else {
                m_deviceCapabilityMap.insert(key, record);
            }
        },
        Qt::CaseInsensitive);
}

QWidget *MainWindow::statusWidget() const
{
    return m_pMainStatusBar;
}

// Call this before the first slot_languageChanged. initMainWidget makes a dialog itself if there
// is none, and the cancel button is connected to slotDialogprocessclose here.
void MainWindow::setWindowMainTovel(TovelMainWindow *window)
{
    m_pTopWindow = window;
    m_pProcessingDialog = new Dialog_Processing(window);
    connect(m_pProcessingDialog, &Dialog_Processing::cancelClicked, this, &MainWindow::slotDialogprocessclose);
}

void MainWindow::initMainWidget()
{
    if (!m_pProcessingDialog)
        m_pProcessingDialog = new Dialog_Processing(m_pTopWindow ? static_cast<QWidget *>(m_pTopWindow) : this);
    // The translated text is kept as a string and serves as a mark of who is using the dialog.
    // Calling tr() again later would not do, because slot_languageChanged installs the new
    // translator after this function has run.
    const QString refreshing = tr("正在刷新设备，请稍候。");
    m_pProcessingDialog->setTextLabelValue(refreshing, false);
    m_pProcessingDialog->setCloseButtonVisible(false);
    // A window started hidden (the host's preload) shows no modal dialog:
    // the progress waits until the window is shown.
    m_bRefreshPending = true;
    m_strRefreshText = refreshing;
    showProcessing();
    // The dialog is modal: it goes when the devices are known, at the latest
    // after the deadline, also when no controller ever answers.
    QPointer<Dialog_Processing> dialog = m_pProcessingDialog;
    QPointer<MainWindow> self = this;
    // Runs when the search is complete or when the deadline passes, and may run for both. The
    // QPointers cover a window or dialog deleted in the meantime. The text comparison leaves the
    // dialog open if another operation is showing its own message by then.
    auto done = [dialog, refreshing, self] {
        if (self)
            self->m_bRefreshPending = false;
        if (dialog && dialog->text() == refreshing)
            dialog->hide();
    };
    // The lambda needs the handle of its own connection to end it, and that handle exists only
    // after connect returns. The shared pointer lets it be filled in afterwards.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(DeviceDataAdapterForTovel::getInstance(), &IDeviceDataAdapter::sig_completeConnectAllControllerUpdate,
                    m_pProcessingDialog, [done, once] {
                        QObject::disconnect(*once);
                        done();
                    });
    // The dialog is passed as the owner, and the deadline in force at this moment is used. A later
    // change affects the next call.
    Tovel::singleShotOwned(s_refreshDeadlineMs, m_pProcessingDialog.data(), done);
}

void MainWindow::windowShown()
{
    // Unless another operation has taken the dialog over since.
    if (m_bRefreshPending && m_pProcessingDialog && m_pProcessingDialog->text() == m_strRefreshText)
        showProcessing();
}

void MainWindow::setRefreshDeadlineMsForTesting(int ms)
{
    s_refreshDeadlineMs = ms;
}

void MainWindow::updateWidgetUI()
{
    if (m_pMainToolBar)
        m_pMainToolBar->updateWidgetUI();
    if (m_pMainBrowseWidget)
        m_pMainBrowseWidget->updateWidgetUI();
}

void MainWindow::setMonitorThresholdBtnIsVisible(bool visible)
{
    if (m_pMainToolBar)
        m_pMainToolBar->setMonitorThresholdBtnIsVisible(visible);
}

void MainWindow::setMirrorFlipBtnIsVisible(bool visible)
{
    if (m_pMainToolBar)
        m_pMainToolBar->setMirrorFlipBtnIsVisible(visible);
}

void MainWindow::setBackupBtnIsVisible(bool visible)
{
    if (m_pMainToolBar)
        m_pMainToolBar->setBackupBtnIsVisible(visible);
}

// Makes a dialog, fills it, runs it and deletes it, so it keeps nothing between two uses. Dialog
// needs initData and updateLanguage, the latter even when translate is false, because the call is
// compiled either way. exec() runs its own event loop, so signals go on reaching this window while
// the dialog is open. capability and paras are passed on as they are, which is null while no
// device is current.
template<class Dialog>
void MainWindow::runToolDialog(bool translate, DeviceCapability *capability, DeviceSendCardParas *paras)
{
    auto *dialog = new Dialog(this);
    if (translate)
        dialog->updateLanguage();
    dialog->initData(capability, paras);
    dialog->exec();
    delete dialog;
}

void MainWindow::slot_reconnectMainForm()
{
    DeviceDataAdapterForTovel::getInstance()->ReconnectDevice();
}

void MainWindow::slot_solidfyMainForm()
{
    DeviceDataAdapterForTovel::getInstance()->apply_save();
}

void MainWindow::slot_firmWareUpdate()
{
    // Takes the last device, not the current one. When a selection arrives without a parameter
    // set, m_pCurDeviceParas becomes null while m_pLastDeviceParas keeps its value.
    runToolDialog<BrowseFirmwareWidget>(true, m_pCurCapability, m_pLastDeviceParas);
}

void MainWindow::slot_monitorThreshold()
{
    runToolDialog<BrowseThresholdWidget>(true, m_pCurCapability, m_pCurDeviceParas);
}

void MainWindow::slot_mirrorFlip()
{
    runToolDialog<BrowseMirrorFlipWidget>(true, m_pCurCapability, m_pCurDeviceParas);
}

void MainWindow::slot_test()
{
    runToolDialog<BrowseTestWidget>(true, m_pCurCapability, m_pCurDeviceParas);
}

void MainWindow::slot_restore()
{
    auto *dialog = new BrowseRestoreWidget(this);
    dialog->initData(m_pCurCapability, m_pCurDeviceParas);
    // Connected for the time the dialog is open, so that results arriving during exec() reach it.
    // The link is cut before the dialog is deleted.
    const auto link = connect(this, &MainWindow::signal_updateRestoreUI, dialog, &BrowseRestoreWidget::slot_updateUI);
    dialog->exec();
    disconnect(link);
    delete dialog;
}

void MainWindow::slot_fnConfiguration()
{
    // The ready flag is needed beside the pointer: after slotCurrentDeviceChangeFailed the pointer
    // can be set although the device is not ready. The dialog gets no data here, since
    // slot_CurrentDeviceChange has already passed it the selection.
    if (m_pCurDeviceParas && m_bDeviceReady)
        m_pFnKeysDialog->exec();
}

void MainWindow::slot_inputHotBackUp()
{
    if (!m_pCurDeviceParas || !m_bDeviceReady)
        return;
    // This dialog is filled again at each opening, as it does not follow the current device by
    // itself.
    m_pSourceDialog->initData(m_pCurCapability, m_pCurDeviceParas);
    m_pSourceDialog->exec();
}

void MainWindow::slot_About()
{
    // The pointer stays set while exec() runs its event loop, so a second request during that time
    // ends here and does not open a second dialog.
    if (m_pAboutDialog)
        return;
    m_pAboutDialog = new helpAbout(this);
    m_pAboutDialog->exec();
    delete m_pAboutDialog;
    m_pAboutDialog = nullptr;
}

void MainWindow::slot_addDeviceMainForm()
{
    QList<DeviceBaseInfo> devices;
    DeviceDataAdapterForTovel::getInstance()->GetSendDeviceList(devices);
    // The dialog reports the chosen models through signals_addDevice, which leads to
    // slot_addDevice below and from there to the browse pane.
    m_pAddDeviceDialog->setDeviceList(devices, m_deviceCapabilityMap);
    m_pAddDeviceDialog->exec();
}

void MainWindow::slot_addDevice(const QStringList &models)
{
    m_pMainBrowseWidget->setDeviceBaseInfo(models);
}

void MainWindow::slotDialogprocessclose()
{
    DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
    // The driver's accessor is only there once the link is set up.
    if (SendCardforTovelAccessor *driver = adapter->GetDeviceOper())
        driver->apply_updateExit();
}

// Bound to the toolbar's factory reset button. With no send device in the list it returns without
// asking, and otherwise the reset goes ahead after confirmation.
void MainWindow::slot_syncMainForm()
{
    QList<DeviceBaseInfo> devices;
    DeviceDataAdapterForTovel::getInstance()->GetSendDeviceList(devices);
    if (devices.isEmpty())
        return;
    const int answer = CustomMegBox::eraseQuestionMessageBox(this, tr("提示"), tr("确定返回出厂设置吗？"), tr("确定"),
                                                             tr("取消"));
    if (answer == QDialog::Accepted)
        DeviceDataAdapterForTovel::getInstance()->restoreFactory();
}

void MainWindow::slot_refreshMainForm()
{
    // Nothing found yet: a refresh looks for the controllers, as a reconnect does.
    if (!m_pCurDeviceParas) {
        slot_reconnectMainForm();
        return;
    }
    DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
    // The connection serves one answer. The test keeps a second click, made before the answer has
    // come, from adding another connection, which would refresh the pane twice for one reply.
    if (!m_refreshConnection)
        m_refreshConnection = connect(adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheived, this,
                                      &MainWindow::slot_refreshCurrentDeviceChange);
    adapter->UpdateDeviceInfo();
}

void MainWindow::slot_refreshCurrentDeviceChange(DeviceSendCardParas *paras)
{
    // Ends the one-time connection and empties the handle, so that the next refresh connects
    // again.
    disconnect(m_refreshConnection);
    m_refreshConnection = QMetaObject::Connection();
    // Lives on the stack, so the pointer handed to the pane is valid for the length of this call
    // and must not be stored.
    DeviceSendCardAssociateBase selection;
    selection.m_pDeviceSendCardParas = paras;
    m_pMainBrowseWidget->deviceCurRefresh(&selection);
}

void MainWindow::slot_backup()
{
    if (!m_pCurCapability || !m_pCurDeviceParas)
        return;
    // The device number is shown one higher than the stored ID: ID 0 on port ttyUSB0 appears as
    // the model name followed by "-1,ttyUSB0".
    const QString text = tr("是否确认备份") + m_pCurCapability->Name + QStringLiteral("-")
                         + QString::number(int(m_pCurDeviceParas->m_deviceInfo.getDeviceID()) + 1) + QStringLiteral(",")
                         + m_pCurDeviceParas->m_deviceInfo.getCommPortName() + tr("的系统配置？");
    const int answer = CustomMegBox::questionMessageBox(this, tr("提示"), text, tr("确定"), tr("取消"));
    if (answer != QDialog::Accepted)
        return;
    auto *dialog = new BrowseBackupWidget(this);
    dialog->initData(m_pCurCapability, m_pCurDeviceParas);
    const auto link = connect(this, &MainWindow::signal_updateBackupUI, dialog, &BrowseBackupWidget::slot_updateUI);
    dialog->exec();
    disconnect(link);
    delete dialog;
}

void MainWindow::slot_CurrentDeviceChange(DeviceSendCardAssociateBase *selection)
{
    if (!selection) {
        // No current device: the tree frees the set it announced before, so
        // none of the tools may reach it any more.
        m_bDeviceReady = false;
        m_pCurDeviceParas = nullptr;
        m_pLastDeviceParas = nullptr;
        m_pCurCapability = nullptr;
        return;
    }
    // A selection without a parameter set clears the current device but leaves m_pLastDeviceParas
    // and the ready flag alone. The functions that read the flag also test m_pCurDeviceParas.
    if (!selection->m_pDeviceSendCardParas) {
        m_pCurDeviceParas = nullptr;
        m_pCurCapability = nullptr;
        return;
    }
    m_bDeviceReady = true;
    m_pCurDeviceParas = selection->m_pDeviceSendCardParas;
    m_pLastDeviceParas = m_pCurDeviceParas;
    m_pCurCapability = m_pCurDeviceParas->m_pCapability;
    // The Fn key dialog follows the current device itself.
    if (m_pFnKeysDialog)
        m_pFnKeysDialog->slotCurrentDeviceChange(selection);
    // The stored notice is cleared before signal_versionError goes out, so slot_versionError does
    // not find the reason left by the previous device.
    if (m_pMainBrowseWidget)
        m_pMainBrowseWidget->setNotice(DeviceSendCardParas::DescriptionGap::None, -1, QString(), QString(), 0.0);
    if (m_pTopWindow) {
        m_pTopWindow->initData(m_pCurCapability);
        m_bVersionOk = true;
        emit signal_versionError(QList<qreal>(), true);
    }
}

// Takes over a device that was found but does not fit the descriptions. It remains the current
// one, so its data can be shown, but it is not ready. The slot works out why, which version to
// upgrade to, and passes both to the browse pane.
void MainWindow::slotCurrentDeviceChangeFailed(DeviceSendCardAssociateBase *selection)
{
    m_bDeviceReady = false;
    if (!selection) {
        m_pCurDeviceParas = nullptr;
        m_pLastDeviceParas = nullptr;
        return;
    }
    m_pCurDeviceParas = selection->m_pDeviceSendCardParas;
    if (!m_pCurDeviceParas)
        return;
    using Gap = DeviceSendCardParas::DescriptionGap;
    const int modelId = m_pCurDeviceParas->m_deviceInfo.getDevModelID();
    Gap gap = m_pCurDeviceParas->m_eDescriptionGap;
    // The version to upgrade to: the lowest the model's descriptions cover,
    // and not below the lowest the plug-in supports. Only named where an
    // upgrade helps.
    double lowest = -1;
    for (auto it = m_deviceCapabilityMap.cbegin(); it != m_deviceCapabilityMap.cend(); ++it) {
        if (it.key().m_iModelID == modelId && it.value() && it.value()->VersionStated
            && (lowest < 0 || it.key().m_dVersion < lowest))
            lowest = it.key().m_dVersion;
    }
    // Fills in a reason when the versions do not match and the set names none: NoModel if no
    // description of this model states a version, VersionBelow if at least one does.
    if (!m_pCurDeviceParas->m_bVersionMatched && gap == Gap::None)
        gap = lowest < 0 ? Gap::NoModel : Gap::VersionBelow;
    QList<qreal> versions;
    if (gap == Gap::VersionBelow && lowest >= 0)
        versions.append(qMax(lowest, m_mapMinVersion.value(modelId, 0.0)));
    m_bVersionOk = m_pCurDeviceParas->m_bVersionMatched && gap == Gap::None;
    if (m_pMainBrowseWidget) {
        const DeviceCapability *described = m_pCurDeviceParas->m_pCapability;
        // With no version to name, versions.value(0, 0.0) yields 0.0. The call comes before the
        // signal, so the pane knows the reason when slot_versionError runs.
        m_pMainBrowseWidget->setNotice(gap, modelId, m_pCurDeviceParas->m_strUndescribedVersion,
                                       described ? described->Name : QString(), versions.value(0, 0.0));
    }
    emit signal_versionError(versions, m_bVersionOk);
    m_pLastDeviceParas = m_pCurDeviceParas;
}

// Takes a JSON list of devices. Online they are simply added. Offline a saved configuration, if
// there is one, is loaded first, and the devices are then added as offline ones.
void MainWindow::slot_NotifyDeviceAdd(const QString &devices)
{
    if (devices.isEmpty())
        return;
    QList<DeviceBaseInfo> list;
    TovelCmdParser parser;
    parser.LoadDevicesJsonString(devices, list);
    if (!m_pMainBrowseWidget)
        return;
    if (DEVICE_ISONLINE) {
        m_pMainBrowseWidget->addDeviceBaseInfo(list);
        return;
    }
    if (QFileInfo::exists(configFilePath())) {
        // The old sets are cleared first, so that those read from the file do not mix with them.
        DeviceDataAdapterForTovel::getInstance()->clearDeviceParasList();
        deserializeSendCardParas(false);
    }
    m_pMainBrowseWidget->addOffLineDeviceBaseInfo(list);
}

void MainWindow::slot_languageChanged(const QString &language)
{
    // Stands before the comparison below, so that the device search starts with the first call
    // even if the language is already the current one.
    if (m_bFirstLanguage) {
        m_bFirstLanguage = false;
        initMainWidget();
    }
    if (language == m_strCurLanguage)
        return;
    static const QMap<QString, QString> files = {
        {SYS_LANG_EN, QStringLiteral("/Tovel_en.qm")},
        {SYS_LANG_FR, QStringLiteral("/Tovel_fr.qm")},
        {SYS_LANG_DE, QStringLiteral("/Tovel_de.qm")},
        {SYS_LANG_ES, QStringLiteral("/Tovel_es.qm")},
        {SYS_LANG_RU, QStringLiteral("/Tovel_ru.qm")},
        {SYS_LANG_ZH_CN, QStringLiteral("/Tovel_zh_CN.qm")},
    };
    QString part = files.value(language);
    // A language without a file of its own falls back to English.
    if (part.isEmpty()) {
        m_strCurLanguage = SYS_LANG_EN;
        part = files.value(m_strCurLanguage);
    }
    const QString file = languageFolder() + part;
    // Qt's own dialogs and buttons follow, whether or not our file is there.
    QtOwnTranslation::install(QtOwnTranslation::localeOfEnding(part.mid(int(qstrlen("/Tovel_")))));
    if (!QFileInfo::exists(file))
        return;
    // One translator for the plug-in, replaced at every change.
    auto *translator = new QTranslator(this);
    // The old translator is removed only after the new one has loaded. If loading fails, the old
    // texts stay in use.
    if (translator->load(file)) {
        if (m_pTranslator) {
            QCoreApplication::removeTranslator(m_pTranslator);
            delete m_pTranslator;
        }
        m_pTranslator = translator;
        QCoreApplication::installTranslator(m_pTranslator);
    } else {
        delete translator;
    }
    // Stores the language as it was requested, so a repeated call with the same value returns at
    // the comparison above.
    m_strCurLanguage = language;
    updateLanguage();
}

void MainWindow::updateLanguage()
{
    if (m_pTopWindow)
        m_pTopWindow->updateLanguage();
    if (m_pMainToolBar)
        m_pMainToolBar->updateLanguage();
    if (m_pMainBrowseWidget)
        m_pMainBrowseWidget->updateLanuage(m_strCurLanguage);
    // Runs the handling of the last result again under the new translator. The status bar comes
    // after it, because its updateLanguage blanks the line, including text the replay puts there
    // at once.
    slot_NotifyCompletedApply(m_lastOperationRes);
    if (m_pMainStatusBar)
        m_pMainStatusBar->updateLanguage();
    if (m_pAddDeviceDialog)
        m_pAddDeviceDialog->updateLanguage(m_strCurLanguage);
    if (m_pSourceDialog)
        m_pSourceDialog->updateLanguage();
    if (m_pFnKeysDialog)
        m_pFnKeysDialog->updateLanguage();
}

void MainWindow::slot_leftShrink()
{
    // The flag says what the next click does: true hides the pane and the flag turns false, and
    // the click after that shows it again. The other two shrink slots work the same way.
    if (m_pMainBrowseWidget)
        m_pMainBrowseWidget->setHide(Widget_Device, m_bLeftShrink);
    m_bLeftShrink = !m_bLeftShrink;
}

void MainWindow::slot_downShrink()
{
    if (m_pMainBrowseWidget)
        m_pMainBrowseWidget->setHide(Widget_Info, m_bDownShrink);
    m_bDownShrink = !m_bDownShrink;
}

void MainWindow::slot_rightShrink()
{
    if (m_pMainBrowseWidget)
        m_pMainBrowseWidget->setHide(Widget_Property, m_bRightShrink);
    m_bRightShrink = !m_bRightShrink;
}

void MainWindow::slot_mousePressInBorder(QMouseEvent *event)
{
    // Calls the window's own handler directly, so a mouse action reported by the browse pane acts
    // like one on the window. Event filters and event() do not see this call.
    mousePressEvent(event);
}

void MainWindow::slot_mouseMoveInBorder(QMouseEvent *event)
{
    mouseMoveEvent(event);
}

void MainWindow::slot_mouseReleaseInBorder(QMouseEvent *event)
{
    mouseReleaseEvent(event);
}

bool MainWindow::event(QEvent *event)
{
    // Set again at every event, so a focus policy changed elsewhere does not last and the window
    // can go on receiving key presses.
    setFocusPolicy(Qt::StrongFocus);
    return QWidget::event(event);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Only the key code is passed on, without modifiers. A key held down repeats the signal,
    // because Qt sends repeated press events.
    emit sigKeyPress(event->key());
    QWidget::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent *event)
{
    emit sigKeyRelease(event->key());
    QWidget::keyReleaseEvent(event);
}

void MainWindow::leaveEvent(QEvent *event)
{
    // A cursor shape set while the mouse was over the window does not stay behind.
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    // The layout does not manage the status bar, so its width has to follow the window here. The
    // height stays fixed.
    if (m_pMainStatusBar)
        m_pMainStatusBar->setFixedSize(width(), m_statusBarHeight);
    QWidget::resizeEvent(event);
}

} // namespace Tovel
