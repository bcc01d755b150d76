// The start page against the real device server and the simulated
// controller, in a private network namespace.
#include "fakemainwindow.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "elidingcontrols.h"
#include "hwscreendataaccessor.h"
#include "orvantadefines.h"
#include "orvservermessageproxy.h"
#include "simcontroller.h"
#include "singleinstance.h"
#include "startup/adapterdevicelink.h"
#include "adapter/devicedataadapter.h"
#include "startup/screeninfpublisher.h"
#include "startup/startlistwidgets.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "testhome.h"

#include <QLabel>
#include <QToolButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "testwait.h"

#include <QtTest>

namespace {
// The simulated cascade and the device keys of the stored screen both use this number, so that
// they speak of the same devices.
constexpr int Model = 4355;
const QString ServerKey = QStringLiteral("THISISVESSASERVER");
}

// The two tests form one sequence: the first creates the page and connects to the server, the
// second ends that server and watches the same page. Their order in the slot list is therefore
// part of the test.
class tst_StartupE2E : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startsServerAndListsDevicesAndScreens();
    void lostServerBringsTheStartPageBack();

private:
    // The label is found by its object name, so the page has to keep a QLabel called label_3.
    QString stateText() const { return m_page->findChild<QLabel *>(QStringLiteral("label_3"))->text(); }

    // Qt's test locations below a home of this run's own.
    TestHome m_testHome;
    QTemporaryDir m_tmp;
    SimController *m_sim = nullptr;
    AdapterDeviceLink *m_link = nullptr;
    AppGuider *m_page = nullptr;
    FakeMainWindow *m_mainWindow = nullptr;
};

void tst_StartupE2E::initTestCase()
{
    // A skip in initTestCase() skips the test functions too.
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QVERIFY(m_testHome.isValid());
    QVERIFY(m_tmp.isValid());
    // Set before anything is started, so that child processes inherit it.
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).removeRecursively();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    {
        // The texts compared later are Chinese, so the language is saved before the page exists.
        // Dropping the loader afterwards leaves the file to carry the setting.
        SystemConfigLoader *loader = SystemConfigLoader::getInstance();
        loader->LoadFromFile(SYS_CONFIG_FILE_NAME, AppGuider::getSystemConfigSavePath());
        loader->getSystemConfig()->setLangType(SYS_LANG_ZH_CN);
        QVERIFY(loader->saveToFile(SYS_CONFIG_FILE_NAME, AppGuider::getSystemConfigSavePath()));
        SystemConfigLoader::deleteInstance();
    }
    m_sim = new SimController(this);
    SimOptions options;
    options.udp = true;
    QVERIFY2(m_sim->start(options), qPrintable(m_sim->errorString()));
    m_sim->engine()->setCascade(3, Model, 1024);

    m_link = new AdapterDeviceLink(DeviceDataAdapter::getInstance());
    // The link and the hooks are in place before the first test creates the page.
    DeviceLink::setInstance(m_link);
    StartPageHooks hooks;
    hooks.mainWindow = [this](ScreenInfPublisher *, AppGuider *page) {
        m_mainWindow = new FakeMainWindow;
        // Connected before the window is handed back, so that its serverState can follow the page
        // from the start.
        connectStartPage(m_mainWindow, page);
        return m_mainWindow;
    };
    AppGuider::setHooks(hooks);
}

void tst_StartupE2E::cleanupTestCase()
{
    // The page goes first, while its link still exists. The hooks are reset because their lambda
    // captures this object, and the link is unset before it is deleted, so that no pointer to it
    // stays behind.
    delete m_page;
    AppGuider::setHooks(StartPageHooks());
    DeviceLink::setInstance(nullptr);
    delete m_link;
    // As the program ends: the link's threads end before its statics go.
    DeviceDataAdapter::deleteInstance();
    InstanceServer::release();
    // The result is not checked: the last test may have ended the server already.
    SingleInstance::requestQuit(ServerKey, 10000);
}

void tst_StartupE2E::startsServerAndListsDevicesAndScreens()
{
    m_page = new AppGuider;
    m_page->startAppGuider();
    m_page->show();
    m_page->updateLanguage();
    // Nothing is waited for here, so the connection has to stand once the calls above have
    // returned.
    QVERIFY(m_page->serverConnected());
    QCOMPARE(stateText(), QStringLiteral("服务已连接"));
    QVERIFY(m_mainWindow->serverState);

    // The first connect pass lists the cascade as one port of three devices.
    EquipListWidget *devices = m_page->equipListWidget();
    // The devices arrive through the event loop, so the list is polled for up to 20 seconds.
    WAIT_COMPARE_WITH_TIMEOUT(devices->getItems().size(), 1, 20000);
    const QList<LabelEx *> labels = devices->getItems().first()->getLabelList();
    const QString port = m_sim->networkPortName();
    QCOMPARE(labels.at(0)->text(), port);
    QCOMPARE(labels.at(1)->text(), QStringLiteral("QS15"));
    QCOMPARE(labels.at(2)->text(), QStringLiteral("3台"));
    QVERIFY(m_page->screenListWidget()->getItems().isEmpty());

    // A screen stored in all three devices ...
    SoftSpaceScreenMap map;
    const QString uuid = QUuid::createUuid().toString();
    // Each device gets a cabinet of its own at x = 0, 128 and 256. The uuid they share is what
    // makes the three records one screen.
    for (int i = 0; i < 3; ++i) {
        auto *cabinet = new CabinetInDevice;
        cabinet->m_netPort = 0;
        cabinet->m_xPos = quint16(i * 128);
        cabinet->m_width = 128;
        cabinet->m_height = 64;
        cabinet->m_screenName = QStringLiteral("Hall");
        auto *screen = new ScreenDataInSoftSpace;
        screen->setUuidText(uuid);
        screen->m_scrType = ScreenDataInSoftSpace::Complex;
        screen->m_cabinetList = {cabinet};
        map.insert(new DeviceBaseInfo(Model, port, qint8(i), true, 4, 3, 1),
                   new QList<ScreenDataInSoftSpace *>{screen});
    }
    {
        // The writer holds a pointer to the map, so its scope ends before the map's objects are
        // deleted.
        HWScreenDataAccessor writer(InstanceServer::getInstance(), &map);
        QSignalSpy written(&writer, &HWAccessorResData::notifySendBkResult);
        writer.writeScreenDataToSoftwareSpace();
        QVERIFY(written.wait(20000));
    }
    ScreenDataConvertor::deleteObject(&map);

    // ... is listed once after a refresh of the device list.
    QSignalSpy changed(m_page->screenInfPublisher(), &ScreenInfPublisher::signal_DataChanged);
    devices->titleWidget()->refreshButton()->click();
    // The overlay has to be up as soon as click() returns, before the event loop runs.
    QVERIFY(devices->isRefreshAnimationShown());
    QVERIFY(changed.wait(20000));
    QCOMPARE(changed.first().at(1).value<void *>(), static_cast<void *>(m_page));
    const QList<CustomListWidgetMulItem *> screens = m_page->screenListWidget()->getItems();
    QCOMPARE(screens.size(), 1);
    QCOMPARE(screens.first()->getLabelList().at(0)->text(), QStringLiteral("Hall"));
    // Three cabinets of 128 side by side give 384; the height stays that of one.
    QCOMPARE(screens.first()->getLabelList().at(1)->text(), QStringLiteral("384x64"));
    QVERIFY(!devices->isRefreshAnimationShown());
    // The refresh replaces the entry and does not add a second one for the same port.
    QCOMPARE(devices->getItems().size(), 1);
}

void tst_StartupE2E::lostServerBringsTheStartPageBack()
{
    // The page comes from the test before; run alone, this one stops here.
    QVERIFY(m_page);
    QVERIFY(SingleInstance::requestQuit(ServerKey, 10000));
    WAIT_COMPARE_WITH_TIMEOUT(stateText(), QStringLiteral("服务已退出"), 20000);
    // Once the label has changed, the rest is checked without waiting, so the page has to clear
    // its lists and swap the windows in the same pass.
    QVERIFY(!m_page->serverConnected());
    QVERIFY(!m_mainWindow->serverState);
    QVERIFY(m_page->equipListWidget()->getItems().isEmpty());
    QVERIFY(m_page->screenListWidget()->getItems().isEmpty());
    QVERIFY(m_page->isVisible());
    QVERIFY(m_mainWindow->isHidden());
}

QTEST_MAIN(tst_StartupE2E)
#include "tst_startup_e2e.moc"
