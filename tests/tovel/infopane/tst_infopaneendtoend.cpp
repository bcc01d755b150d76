/*
 * Exercises the info pane against a running device server and a SimController on 127.0.0.2. Setup
 * starts the simulator, lets the adapter find it, reads its card sets and announces one to the
 * pane. The tests then click, drop or call slots on the pane and check both the adapter's
 * completion report and the byte that reached the simulator's memory. Reports arrive as signals
 * and collect in m_results, so a test clears that list before it acts and waits on it afterwards.
 * Pane, adapter and simulator are shared by the tests, so what one test saves or deletes is still
 * there for the next.
 */
#include "browseinfoconrtolwidget.h"
#include "browseinfotemplatewidget.h"
#include "browseinfowidget.h"
#include "infopanerig.h"

#include "../deviceaccess/tovelrig.h"

#include "cabinetbutton.h"
#include "orvservermessageproxy.h"
#include "simcontroller.h"
#include "simtovelprofile.h"
#include "singleinstance.h"
#include "sourcetypedisplay.h"
#include "tablewidgetex.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QToolButton>
#include <QtTest>

using namespace Tovel;

// The info pane against the real device server and a simulated QS13X, in a
// private network namespace: a main-source click and template requests
// reach the controller's memory.
class TestInfoPaneEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainSourceClickReachesTheController();
    void deleteThenSaveSlotThree();
    void replacedSaveMarksTheSavedSlot();

private:
    // Runs the event loop until m_results holds an ended report for the tag, or the time is up. It
    // says nothing about success, so callers check m_bSuccess themselves.
    bool waitForEnd(enum_TagApply tag, int timeoutMs);
    void announce(DeviceSendCardParas *set);

    QTemporaryDir m_dir;
    SimController *m_sim = nullptr;
    DeviceDataAdapterForTovel *m_adapter = nullptr;
    CapabilityMap m_map;
    // Holds the card sets by port name. The sets are deleted from here in cleanupTestCase().
    DeviceModelMap m_model;
    // Replaced by the latest list of controllers. Empty means that none has been found yet.
    QList<DeviceBaseInfo> m_devices;
    QList<DeviceSendCardParas *> m_announced;
    // Reports in order of arrival, including those of operations still running.
    QList<ST_OperationRes> m_results;
    // Points into m_model and is freed with it, so it must not be deleted separately.
    DeviceSendCardParas *m_set = nullptr;
    BrowseInfoWidget *m_pane = nullptr;
    // Keeps the global DEVICE_ISONLINE as it was before setup, for cleanup to put back.
    bool m_online = false;
};

void TestInfoPaneEndToEnd::initTestCase()
{
    // A skip in initTestCase() keeps the test functions from running, but cleanupTestCase() is
    // still called, with m_pane and m_adapter null.
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    InfoPaneRig::useTestFont();
    QVERIFY(m_dir.isValid());
    // Set before the server is started, so that temporary paths looked up from here on fall inside
    // m_dir, which lives as long as the test object.
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    m_online = DEVICE_ISONLINE;
    DEVICE_ISONLINE = true;

    m_sim = new SimController(this);
    SimOptions options;
    options.udp = true;
    options.address = QHostAddress("127.0.0.2");
    QVERIFY2(m_sim->start(options), qPrintable(m_sim->errorString()));
    m_sim->engine()->setCascade(1, SimTovelProfile::modelId(SimTovelProfile::Model::Tr498), 1024);
    SimTovelProfile::load(m_sim->engine(), 0, SimTovelProfile::Model::Tr498);

    // The test's capability description offers templates.
    DeviceCapability *caps = TovelTest::makeCapability(this, 4359, 4.0, 4, true);
    caps->IsSupportUSBAddress = true;
    caps->IsSupportHWVersionFlag = true;
    caps->DeviceType = 1;
    caps->m_inputProperty->SupportInputSwitch = true;
    caps->m_templateProperty = new TemplateProperty(caps);
    caps->m_templateProperty->IsSupport = true;
    // The tests below use slot indexes 2, 4 and 5, so this number has to stay above 5.
    caps->m_templateProperty->Number = 8;
    caps->m_videoSourceMap.insert(VideoSource_DVI, ST_DeviceUnit{QStringLiteral("DVI"), 1, 0, 1});
    caps->m_videoSourceMap.insert(VideoSource_HDMI, ST_DeviceUnit{QStringLiteral("HDMI"), 1, 0, 1});
    m_map.insert(ST_DeviceCabiltyKey::of(caps), caps);

    // The signals are connected before startSever(), so that no early report is missed.
    m_adapter = DeviceDataAdapterForTovel::getInstance();
    m_adapter->initAdapterCapability(m_map);
    connect(m_adapter, &IDeviceDataAdapter::sig_completeConnectAllControllerUpdate, this,
            [this](const QList<DeviceBaseInfo> &list) { m_devices = list; });
    connect(m_adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheived, this,
            [this](DeviceSendCardParas *set) { m_announced.append(set); });
    connect(m_adapter, &IDeviceDataAdapter::signal_NotifyCompletedApply, this,
            [this](const ST_OperationRes &r) { m_results.append(r); });
    m_adapter->startSever(QString(), true);
    // Waits up to ten rounds of 3 seconds, about 30 seconds in all. After a round without a
    // controller it registers with the server if that has not happened yet, and otherwise asks the
    // proxy to connect. Without a proxy it only waits again.
    for (int attempt = 0; attempt < 10 && m_devices.isEmpty(); ++attempt) {
        if (QTest::qWaitFor([this] { return !m_devices.isEmpty(); }, 3000))
            break;
        auto *proxy = qobject_cast<OrvServerMessageProxy *>(m_adapter->GetDeviceOper()->serverProxy());
        if (proxy && !proxy->isRegisted())
            m_adapter->registerServer();
        else if (proxy)
            proxy->ConnectController();
    }
    QCOMPARE(m_devices.size(), 1);

    // Read the controller as the device tree does, then announce it.
    m_adapter->initAdapterModel(m_model);
    // A missing port or an empty list both give a null pointer here, which the next check catches.
    m_set = m_model.value(m_sim->networkPortName()).value(0);
    QVERIFY(m_set);
    m_set->m_bSelected = true;
    DeviceSendCardAssociateBase selection;
    selection.m_pDeviceSendCardParas = m_set;
    QList<DeviceBaseInfo> ticked{m_set->m_deviceInfo};
    m_adapter->GetSendDeviceParasList(ticked, selection);
    QVERIFY(QTest::qWaitFor([this] { return !m_announced.isEmpty(); }, 30000));
    // The adapter must hand back the very object it was given, since the pane and the later tests
    // work on m_set.
    QCOMPARE(m_announced.first(), m_set);

    m_pane = new BrowseInfoWidget;
    m_pane->resize(1400, 240);
    m_pane->show();
    announce(m_set);
    QCOMPARE(m_pane->tabWidget()->count(), 3);
}

void TestInfoPaneEndToEnd::cleanupTestCase()
{
    // The pane goes first, while the adapter and the card sets it was shown still exist.
    delete m_pane;
    if (m_adapter) {
        SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
        DeviceDataAdapterForTovel::deleteInstance();
    }
    for (auto &port : m_model)
        qDeleteAll(port);
    DEVICE_ISONLINE = m_online;
}

void TestInfoPaneEndToEnd::announce(DeviceSendCardParas *set)
{
    // The selection lives on the stack, so the pointer sent with the signal is good only until
    // this method returns.
    DeviceSendCardAssociateBase selection;
    selection.m_pDeviceSendCardParas = set;
    emit m_pane->sigCurrentDeviceChange(&selection);
}

bool TestInfoPaneEndToEnd::waitForEnd(enum_TagApply tag, int timeoutMs)
{
    // A report with m_bRunning still set is passed over, so a started operation does not count as
    // an ended one.
    return QTest::qWaitFor(
        [this, tag] {
            for (const ST_OperationRes &r : qAsConst(m_results)) {
                if (r.m_eTag == tag && !r.m_bRunning)
                    return true;
            }
            return false;
        },
        timeoutMs);
}

void TestInfoPaneEndToEnd::mainSourceClickReachesTheController()
{
    m_results.clear();
    // Stays null if no shown button has the caption, which fails the test before the pointer is
    // used.
    SourceTypeDisplay *hdmi = nullptr;
    for (SourceTypeDisplay *button : m_pane->controlPage()->shownMainButtons()) {
        if (button->text() == QStringLiteral("HDMI"))
            hdmi = button;
    }
    QVERIFY(hdmi);
    QVERIFY(hdmi->isEnabled());
    QTest::mouseClick(hdmi->imageButton(), Qt::LeftButton, Qt::NoModifier, hdmi->imageButton()->rect().center());
    QVERIFY(waitForEnd(TagApply_VideoSourceCHA, 30000));
    QVERIFY(m_results.last().m_bSuccess);
    // Read from the simulator's own memory, so this shows that the value arrived and not merely
    // that the adapter reported success.
    QCOMPARE(m_sim->engine()->memory(0, 0, 0, 0, 0x0220002D, 1).toHex(), QByteArray("a0"));
}

void TestInfoPaneEndToEnd::deleteThenSaveSlotThree()
{
    BrowseInfoTemplateWidget *tab = m_pane->templatePage();
    // Slot indexes start at 0 and captions at 1: index 2 is the slot whose drag text is 3.
    CabinetButton *slot = tab->slotButtons().at(2);
    // No real drag is running, so the events have no source of their own and the override names
    // the slot instead. sendEvent() returns after delivery, which lets the mime data live on the
    // stack.
    const auto dropOn = [slot](QWidget *target) {
        BrowseInfoTemplateDropTarget::dragSourceOverride() = slot;
        QMimeData data;
        data.setText(QStringLiteral("3"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        BrowseInfoTemplateDropTarget::dragSourceOverride() = nullptr;
    };
    m_results.clear();
    dropOn(tab->deleteTarget());
    QVERIFY(waitForEnd(TagApply_DeleteTemplate, 20000));
    QVERIFY(m_results.last().m_bSuccess);
    // Drag text 3 arrives as index 2.
    QCOMPARE(m_sim->engine()->memory(0, 0, 0, 0, 0x02200072, 1).toHex(), QByteArray("02"));
    // The slot may change its look after the report has come in, so this waits instead of
    // comparing at once.
    QVERIFY(QTest::qWaitFor([slot, tab] { return slot->styleSheet() == tab->emptyStyle(); }, 5000));
    QVERIFY(!slot->getIsHasData());

    // The slot is empty now: the save asks nothing.
    m_results.clear();
    dropOn(tab->saveTarget());
    QVERIFY(waitForEnd(TagApply_SaveTemplate, 20000));
    QVERIFY(m_results.last().m_bSuccess);
    QCOMPARE(m_sim->engine()->memory(0, 0, 0, 0, 0x02200071, 1).toHex(), QByteArray("02"));
    QVERIFY(QTest::qWaitFor([slot, tab] { return slot->styleSheet() == tab->filledStyle(); }, 5000));
    QVERIFY(slot->getIsHasData());
}

// Two saves asked for at once: the waiting first gives way to the second,
// which alone reaches the controller and alone is marked.
void TestInfoPaneEndToEnd::replacedSaveMarksTheSavedSlot()
{
    BrowseInfoTemplateWidget *tab = m_pane->templatePage();
    CabinetButton *first = tab->slotButtons().at(4);
    CabinetButton *second = tab->slotButtons().at(5);
    // Both slots must start empty, or the marks checked at the end would prove nothing.
    QVERIFY(!first->getIsHasData());
    QVERIFY(!second->getIsHasData());
    m_results.clear();
    // The event loop does not run between the two calls, so the second request comes before any
    // completion of the first can be delivered.
    tab->slot_saveBtnClicked(4);
    tab->slot_saveBtnClicked(5);
    QVERIFY(waitForEnd(TagApply_SaveTemplate, 20000));
    QVERIFY(m_results.last().m_bSuccess);
    // The save command carries the slot's index.
    QCOMPARE(m_sim->engine()->memory(0, 0, 0, 0, 0x02200071, 1).toHex(), QByteArray("05"));
    QVERIFY(QTest::qWaitFor([second, tab] { return second->styleSheet() == tab->filledStyle(); }, 5000));
    QVERIFY(second->getIsHasData());
    // Checked only after the second slot has been marked, when a mark on the wrong slot would
    // already show.
    QVERIFY(!first->getIsHasData());
    QCOMPARE(first->styleSheet(), tab->emptyStyle());
}

QTEST_MAIN(TestInfoPaneEndToEnd)
#include "tst_infopaneendtoend.moc"
