// The device pane and the PIP editor against the real device server and a
// simulated cascade of three controllers, in a private network namespace:
// ticking the second device reads it and announces it, the editor takes its
// resolution, and a preset layout lands in the controller's memory.

#include "browsedevicetreewidget.h"
#include "browsedevicewidget.h"
#include "browseviewpipwidget.h"
#include "browseviewwidget.h"
#include "draweritemtovel.h"
#include "sourcescene.h"

#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "otherparas.h"
#include "sendcardfortovelaccessor.h"
#include "toveldefs.h"
#include "tovelrig.h"

#include "elidingcontrols.h"
#include "orvservermessageproxy.h"
#include "simcontroller.h"
#include "simtovelprofile.h"
#include "singleinstance.h"

#include <QtTest>

using namespace Tovel;
using namespace TovelTest;

// The slots run in declared order: the set-up starts the simulator and the server once, and the
// single test then works on what it leaves in the members.
class TestPanesEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void tickSecondDeviceAndLayOut();

private:
    QTemporaryDir m_dir;
    SimController *m_sim = nullptr;
    DeviceDataAdapterForTovel *m_adapter = nullptr;
    CapabilityMap m_map;
    // Replaced whole by each announcement of connected controllers, so its size is that of the
    // latest list and not a running total.
    QList<DeviceBaseInfo> m_devices;
    // Grows with each completed-apply signal. The test empties it before an action, so that an
    // earlier result cannot satisfy a later wait.
    QList<ST_OperationRes> m_results;
};

void TestPanesEndToEnd::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QVERIFY(m_dir.isValid());
    // Set before the server is started: processes started from here inherit the folder, and
    // QDir::tempPath() in this process follows it too.
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    qRegisterMetaType<DeviceSendCardAssociateBase *>();
    DEVICE_ISONLINE = true;

    m_sim = new SimController(this);
    SimOptions options;
    options.udp = true;
    options.address = QHostAddress("127.0.0.2");
    QVERIFY2(m_sim->start(options), qPrintable(m_sim->errorString()));
    const quint16 model = SimTovelProfile::modelId(SimTovelProfile::Model::Tr498);
    m_sim->engine()->setCascade(3, model, 1024);
    // Destinations 0 to 2 are loaded one by one, so that the memory of one controller can be
    // compared with that of another at the end.
    for (quint8 dest = 0; dest < 3; ++dest)
        SimTovelProfile::load(m_sim->engine(), dest, SimTovelProfile::Model::Tr498);

    // A model with a second picture, offered in every language.
    DeviceCapability *cap = makeCapability(this, model, 4.0, 4, true);
    cap->IsSupportUSBAddress = true;
    cap->IsSupportHWVersionFlag = true;
    cap->Country = 2;
    cap->DeviceType = 1;
    cap->m_videoProcessProperty->ABLayout = true;
    cap->m_videoProcessProperty->ABSwap = true;
    cap->m_color->Hue = true;
    cap->m_inputProperty->IsSupportHotBack = true;
    cap->m_systemProperty->Display3D = true;
    cap->m_systemProperty->MirrorMode = true;
    cap->m_sendProperty->setFibreCount(2);
    cap->m_videoSourceMap.insert(VideoSource_DVI, ST_DeviceUnit{QStringLiteral("DVI"), 1, 0, 1});
    cap->m_videoSourceMap.insert(VideoSource_HDMI, ST_DeviceUnit{QStringLiteral("HDMI"), 1, 0, 1});
    // The key is derived from the capability itself, so the entry is made only after the fields
    // above are filled in.
    m_map.insert(ST_DeviceCabiltyKey::of(cap), cap);

    m_adapter = DeviceDataAdapterForTovel::getInstance();
    m_adapter->initAdapterCapability(m_map);
    // Both connections are made before startSever(), so that an announcement sent during the start
    // is not missed.
    connect(m_adapter, &IDeviceDataAdapter::sig_completeConnectAllControllerUpdate, this,
            [this](const QList<DeviceBaseInfo> &list) { m_devices = list; });
    connect(m_adapter, &IDeviceDataAdapter::signal_NotifyCompletedApply, this,
            [this](const ST_OperationRes &r) { m_results.append(r); });
    m_adapter->startSever(QString(), true);
    // Up to ten rounds of three seconds, about 30 seconds in all. A round that ends with fewer
    // than three devices either registers with the server again or, if already registered, asks it
    // to connect the controllers. When the cast gives null, the next round simply waits again.
    for (int attempt = 0; attempt < 10 && m_devices.size() < 3; ++attempt) {
        if (QTest::qWaitFor([this] { return m_devices.size() >= 3; }, 3000))
            break;
        auto *proxy = qobject_cast<OrvServerMessageProxy *>(m_adapter->GetDeviceOper()->serverProxy());
        if (proxy && !proxy->isRegisted())
            m_adapter->registerServer();
        else if (proxy)
            proxy->ConnectController();
    }
    QCOMPARE(m_devices.size(), 3);
}

void TestPanesEndToEnd::cleanupTestCase()
{
    SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
    DeviceDataAdapterForTovel::deleteInstance();
}

void TestPanesEndToEnd::tickSecondDeviceAndLayOut()
{
    BrowseDeviceWidget pane(DeviceModelMap(), QSize(324, 600));
    BrowseViewWidget view;
    // The view emits its own signal whenever the pane does. Direct connections run in the order
    // they were made, so by the time a pointer lands in the list below, the view has already
    // passed the announcement on.
    connect(&pane, &BrowseDeviceWidget::sigCurrentDeviceChange, &view, &BrowseViewWidget::sigCurrentDeviceChange);
    QList<DeviceSendCardParas *> announced;
    connect(&pane, &BrowseDeviceWidget::sigCurrentDeviceChange, this,
            [&announced](DeviceSendCardAssociateBase *s) { announced << (s ? s->m_pDeviceSendCardParas : nullptr); });
    pane.show();
    view.resize(800, 600);
    view.show();

    pane.initSelfFlag(true);
    pane.slotUpdateDeviceChange(DeviceModelMap()); // the adapter fills the model from its device list
    pane.updateLanguage(QStringLiteral("English(en)"));
    // The three cascaded controllers share one port: one drawer item, with three check boxes
    // inside it.
    QCOMPARE(pane.tree()->items().size(), 1);
    DrawerItemTovel *item = pane.tree()->items().first();
    auto *content = qobject_cast<DrawItemContentTovel *>(item->widgetContent());
    QVERIFY(content);
    QCOMPARE(content->lsCheckbox().size(), 3);
    const DeviceModelMap model = pane.tree()->model();
    // Positions count from 0, so 1 is the second controller. A missing port or position gives null
    // here, which the next check catches.
    DeviceSendCardParas *second = model.value(m_sim->networkPortName()).value(1);
    QVERIFY(second);
    // Making the port current asked for its last device; wait for that first.
    QVERIFY(QTest::qWaitFor([&announced] { return !announced.isEmpty(); }, 30000));

    m_results.clear();
    announced.clear();
    CheckBoxEx *box = content->lsCheckbox().at(1);
    // The click lands 8 pixels from the left edge at half height, where a left-to-right check box
    // has its indicator, and not at the centre mouseClick() would take by default.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QVERIFY(QTest::qWaitFor([&] { return announced.contains(second); }, 30000));
    // Results still marked as running are passed over; one finished and successful refresh is
    // enough.
    bool read = false;
    for (const ST_OperationRes &r : qAsConst(m_results))
        read = read || (r.m_eTag == TagApply_Refresh && r.m_bSuccess && !r.m_bRunning);
    QVERIFY(read);
    QCOMPARE(second->m_deviceInfo.getDeviceIDAssociate(), QList<signed char>{1});
    // The expected scene has a floor of 128 by 64: a resolution of 1920 by 1080 is kept, while 0
    // by 0 would become 128 by 64.
    const int width = qMax(int(second->m_pInfoParas->getXResulution()), 128);
    const int height = qMax(int(second->m_pInfoParas->getYResulution()), 64);
    // A width of exactly 128 could be the floor alone, so the strict comparison proves that a
    // resolution was really read.
    QVERIFY(width > 128);
    QCOMPARE(view.pipPage()->scene()->sceneRect(), QRectF(0, 0, width, height));
    QVERIFY(view.pipPage()->isEnabled());

    // The horizontal layout reaches the second controller.
    m_results.clear();
    view.pipPage()->slotHorizontalLay();
    QVERIFY(QTest::qWaitFor(
        [this] {
            // The wait ends on a finished layout whether it succeeded or not, so a refusal shows
            // at once and not after 30 seconds. Success is judged separately below.
            for (const ST_OperationRes &r : qAsConst(m_results)) {
                if (r.m_eTag == TagApply_PIPLayout && !r.m_bRunning)
                    return true;
            }
            return false;
        },
        30000));
    bool ok = false;
    for (const ST_OperationRes &r : qAsConst(m_results))
        ok = ok || (r.m_eTag == TagApply_PIPLayout && r.m_bSuccess && !r.m_bRunning);
    QVERIFY(ok);
    QCOMPARE(m_sim->engine()->memory(0, 1, 0, 0, 0x02200044, 1), QByteArray(1, char(7)));
    // The first controller must not hold the same byte: a layout sent to the whole cascade would
    // show up here.
    QVERIFY(m_sim->engine()->memory(0, 0, 0, 0, 0x02200044, 1) != QByteArray(1, char(7)));
}

QTEST_MAIN(TestPanesEndToEnd)
#include "tst_panesendtoend.moc"
