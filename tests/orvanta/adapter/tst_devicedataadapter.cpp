/*
 * Drives one DeviceDataAdapter over a FakeLinkProxy that logs requests, answers them from
 * simulated card memory, and can hold, fail or refuse chosen ones. init() builds a new pair for
 * each slot, so nothing but the static time scales outlives a test. A typical slot sets the
 * equipment table, refreshes the device list, adds cards to the memory, selects targets and then
 * reads back or writes. Outcomes are checked in three places: the proxy's request log, the
 * adapter's cached records, and the results that collectResults() gathers. Holding a request is
 * how tests act at a known moment while a write or a read-back is still running.
 */
#include "adapter/devicedataadapter.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "carddecoder.h"
#include "chipregistorconfigbase.h"
#include "fakelinkproxy.h"
#include "hardwareinteractbase.h"
#include "resultdata.h"
#include "scanneraccessor.h"
#include "sendcardaccessor.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

// The device adapter over the in-process fake link: device list, selection,
// the order of the read-back chain, writes and their cache updates, mirror
// walks and the gain tables.
namespace {

// init() registers a capability with two net ports for this model, so devices of it show up in the
// list.
constexpr int Model = 0x6101;
// A model with two coaxial ports and no net ports; its read-back has one more step, the coaxial
// state.
constexpr int CoaxialModel = 29442;

// What a request belongs to, by its tag.
QString kindOf(const FakeRequest &r)
{
    static const QStringList info{QStringLiteral("ControllerBaseInfo"), QStringLiteral("McuProgramInfo"),
                                  QStringLiteral("m_readHDEnable"), QStringLiteral("m_read0220DviOffset")};
    static const QStringList edid{QStringLiteral("m_Read4KMode"), QStringLiteral("readSenderEDIDSpace"),
                                  QStringLiteral("m_ReadDviOf4KInfo"), QStringLiteral("writesenderSourceType"),
                                  QStringLiteral("restoreSenderSourceType")};
    // The information and EDID steps take several requests with different tags, so they are
    // reduced to one name each. Otherwise the expected chains would depend on how many registers a
    // step reads.
    if (info.contains(r.tag))
        return QStringLiteral("info");
    if (edid.contains(r.tag))
        return QStringLiteral("edid");
    if (r.tag == QLatin1String("ReadCoaxialportState"))
        return QStringLiteral("coax");
    // Tested after the tags, so a request with a listed tag keeps its step's name whatever device
    // type it carries.
    if (r.deviceType == 1)
        return QStringLiteral("cards");
    // An unlisted request keeps its raw tag, so an unexpected one shows up in the chain and breaks
    // the comparison.
    return r.tag;
}

// Request kinds with the sending card's index, consecutive repeats folded.
QStringList chainOf(const QList<FakeRequest> &requests)
{
    QStringList steps;
    for (const FakeRequest &r : requests) {
        // The communication port is not part of the text: card 0 of port A and card 0 of port B
        // both give "0:...". Tests with two ports check comName separately.
        const QString step = QStringLiteral("%1:%2").arg(r.destination).arg(kindOf(r));
        // Compares with the last entry only. Two information requests to card 0 become one
        // "0:info", but the same step coming back later is listed again.
        if (steps.isEmpty() || steps.last() != step)
            steps << step;
    }
    return steps;
}

DeviceCapability *capability(int model, int net, int coaxial = -1, int fibre = -1)
{
    // The caller owns the object. The tests delete their capabilities right after
    // SetDeviceCapability(), so the adapter must not hold on to these pointers.
    auto *c = new DeviceCapability;
    c->ModelID = quint16(model);
    c->m_sendProperty->setNetCount(net);
    c->m_sendProperty->setCoaxialCount(coaxial);
    c->m_sendProperty->setFibreCount(fibre);
    return c;
}

EquipmentInfo *row(int model, int count)
{
    auto *info = new EquipmentInfo;
    info->setModuleID(quint16(model));
    // The count is the number of sending cards on the port; the device list gets one entry for
    // each, numbered from 0.
    info->setEquipTypeCount(count);
    return info;
}

// The input settings of a sending card's record, as text to compare.
QString inputText(const InputParam &input)
{
    // Two such texts are equal only if all the fields printed here are equal, so one comparison
    // before and after covers every source. A field that should be guarded as well has to be added
    // here.
    QString text = QStringLiteral("source %1 audio %2 offset %3,%4;")
                       .arg(input.currentSource)
                       .arg(input.audioSource)
                       .arg(input.dviOffsetX)
                       .arg(input.dviOffsetY);
    for (auto it = input.sources.cbegin(); it != input.sources.cend(); ++it) {
        const VideoSourceParam &s = it.value();
        const QRect &cut = s.m_inputCut;
        text += QStringLiteral(" %1: contrast %2 hue %3 scale %4%5 cut %6,%7,%8,%9 edid %10 %11x%12;")
                    .arg(it.key())
                    .arg(s.m_contrast)
                    .arg(s.m_hue)
                    .arg(s.m_scaleEnabled)
                    .arg(s.m_autoFullScreen)
                    .arg(cut.left())
                    .arg(cut.top())
                    .arg(cut.width())
                    .arg(cut.height())
                    .arg(s.m_edidMode)
                    .arg(s.m_width)
                    .arg(s.m_height);
    }
    return text;
}

// The part of a ResultDataOfDevice that outlives the signal. An empty text means that none of the
// flags checked in collectResults() was set.
struct Result
{
    EResultType type;
    bool write;
    QString what;
};

} // namespace

class TestDeviceDataAdapter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void waitsVersionsAndNames();
    void deviceListFollowsTable();
    void deviceListPortCounts_data();
    void deviceListPortCounts();
    void keysAndLookups();
    void selectionGivesTargetsInOrder();

    void readBackChainsDevices();
    void readBackGoesOnAfterFailedSteps();
    void readBackEmptyAndRefusedWhileRunning();
    void readBackPortCountAndEdidCode();
    void coaxialStateOutsideReadBack();
    void writeDuringReadBackWaitsItsTurn();

    void brightnessWritesTargetsBackupAndCache();
    void selfTestItems_data();
    void selfTestItems();
    void writesNeedingTemplateOrLink();
    void secondWriteInsideAWaitIsRefused();
    void cacheOnlySetterDuringAWrite_data();
    void cacheOnlySetterDuringAWrite();
    void selectionChangedDuringAWrite_data();
    void selectionChangedDuringAWrite();
    void senderSelectionChangedDuringAWrite_data();
    void senderSelectionChangedDuringAWrite();
    void sendingCardWritesRunOneAtATime();
    void saveAndSyncRequests();
    void saveWithoutOnlineCardEndsAndNextWriteRuns();

    void mirrorWalks();
    void mirrorFailuresEndOnce();

    void gainTables();

private:
    void setTable(const QMap<QString, EquipmentInfo *> &table);
    void addSendingCards(const QString &port, int count, int ports = 0, int cards = 0);
    // Port "A" with `count` sending cards, read back to the end.
    bool readBackPortA(int count, int ports = 0, int cards = 0);
    void collectResults();

    // Declared before the adapter and so destroyed after it, because the adapter works with a raw
    // pointer to the proxy.
    std::unique_ptr<FakeLinkProxy> m_proxy;
    std::unique_ptr<DeviceDataAdapter> m_adapter;
    // One entry per completion signal, in the order of arrival. Tests that read back first clear
    // it, or the read results would be counted with the writes.
    QList<Result> m_results;
};

void TestDeviceDataAdapter::initTestCase()
{
    // Lets QSignalSpy record a DeviceBaseInfo pointer as a signal argument and hand it back
    // through value().
    qRegisterMetaType<DeviceBaseInfo *>();
}

void TestDeviceDataAdapter::init()
{
    m_proxy.reset(new FakeLinkProxy);
    m_proxy->start();
    m_proxy->setIsRegisted(true);
    // The proxy is started and registered before the adapter sees it, and stays owned by m_proxy.
    m_adapter.reset(new DeviceDataAdapter(m_proxy.get()));
    m_adapter->InitScannerAccessor();
    m_adapter->InitControlEDIDAccessor();
    QMap<int, DeviceCapability *> caps;
    caps.insert(Model, capability(Model, 2));
    caps.insert(CoaxialModel, capability(CoaxialModel, -1, 2));
    // Called before any table is set, since a device whose model has no capability is left out of
    // the list.
    m_adapter->SetDeviceCapability(caps);
    qDeleteAll(caps);
    m_results.clear();
    // Needed once per test: the connection belongs to the adapter created above and goes away with
    // it.
    collectResults();
}

void TestDeviceDataAdapter::cleanup()
{
    // The adapter goes first, because it still points to the proxy.
    m_adapter.reset();
    m_proxy.reset();
    // Both scales are static and hold for the whole process. Resetting them here covers a test
    // that stopped at a failed check before restoring them.
    DeviceDataAdapter::setTimeScale(1.0);
    HardwareInteractBase::setTimeScale(1.0);
}

void TestDeviceDataAdapter::collectResults()
{
    connect(m_adapter.get(), &DeviceDataAdapter::signals_NotifyCompletedEvent, this,
            [this](void *, ResultDataOfDevice *r) {
                QString what;
                // The first flag that is set names the result, so the order of the branches
                // decides if a result carries more than one.
                if (r->deviceInfoRead)
                    what = QStringLiteral("info");
                else if (r->edidRead)
                    what = QStringLiteral("edid");
                else if (r->dviOffsetXWritten)
                    what = QStringLiteral("dviX");
                else if (r->dviOffsetYWritten)
                    what = QStringLiteral("dviY");
                else if (r->redBrightnessWritten)
                    what = QStringLiteral("rgb");
                else if (r->parametersSaved)
                    what = QStringLiteral("saved");
                m_results.append(Result{r->resultType(), r->isWrite(), what});
                // The handler owns the result, so everything the tests need is copied before this
                // line. Another handler on the same signal must not delete it again.
                delete r;
            });
}

void TestDeviceDataAdapter::setTable(const QMap<QString, EquipmentInfo *> &table)
{
    m_proxy->setEquipmentTable(table);
    // Null means that the adapter rebuilds its own list and hands out no copies.
    m_adapter->GetSendDeviceList(nullptr);
}

void TestDeviceDataAdapter::addSendingCards(const QString &port, int count, int ports, int cards)
{
    for (int d = 0; d < count; ++d) {
        m_proxy->memory().addCard(SimulatedCardMemory::sender(port, quint8(d)));
        // Every port of every sending card gets the same number of cards: with 2 ports and 2
        // cards, one sending card has 4 receiving cards. With the default zeros only sending cards
        // are added.
        for (int p = 0; p < ports; ++p)
            for (int c = 0; c < cards; ++c)
                m_proxy->memory().addCard(SimulatedCardMemory::receiver(port, quint8(d), quint8(p), quint16(c)));
    }
}

bool TestDeviceDataAdapter::readBackPortA(int count, int ports, int cards)
{
    QMap<QString, EquipmentInfo *> table;
    table.insert(QStringLiteral("A"), row(Model, count));
    setTable(table);
    addSendingCards(QStringLiteral("A"), count, ports, cards);
    // Created before the read-back starts, because the end signal can come while
    // UpdateDeviceInfo() is still running.
    QSignalSpy all(m_adapter.get(), &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    // A return of 0 means that the read-back was started. wait() only notices signals that arrive
    // after it is called, so the size check covers an end that came earlier.
    return m_adapter->UpdateDeviceInfo() == 0 && (all.wait(5000) || all.size() == 1);
}

// ---------------------------------------------------------------- start, list, selection

void TestDeviceDataAdapter::waitsVersionsAndNames()
{
    // The four values fit the time divided by 100, cut toward zero, plus one: 450 gives 4 + 1 = 5,
    // -50 gives 0 + 1 = 1 and -100 gives -1 + 1 = 0.
    QCOMPARE(DeviceDataAdapter::delayRounds(-100), 0);
    QCOMPARE(DeviceDataAdapter::delayRounds(-50), 1);
    QCOMPARE(DeviceDataAdapter::delayRounds(0), 1);
    QCOMPARE(DeviceDataAdapter::delayRounds(450), 5);

    // A lone "3" is refused just like an empty text; it takes the minor part in "3.1" to be
    // accepted.
    const QList<QPair<QString, bool>> versions{{QString(), false}, {QStringLiteral("x"), false},
                                               {QStringLiteral("3"), false}, {QStringLiteral("3.1"), true}};
    for (const auto &v : versions) {
        m_proxy->setServerVer(v.first);
        QCOMPARE(m_adapter->checkSever(), v.second);
    }

    // The dot in the folder a.b must not cut the name: only the last path part counts, and its
    // ending is removed.
    QCOMPARE(DeviceDataAdapter::serverBaseName(QStringLiteral("/opt/a.b/PellDeviceServer/Server/DeviceServer.app")),
             QStringLiteral("DeviceServer"));
    QCOMPARE(DeviceDataAdapter::serverBaseName(QStringLiteral("/usr/bin/DeviceServer")), QStringLiteral("DeviceServer"));
    // No table yet: not connected.
    QVERIFY(!m_adapter->IsConnectHW());
}

void TestDeviceDataAdapter::deviceListFollowsTable()
{
    QMap<QString, EquipmentInfo *> table;
    table.insert(QStringLiteral("B"), row(Model, 1));
    table.insert(QStringLiteral("A"), row(Model, 3));
    table.insert(QStringLiteral("C"), row(0x1234, 2)); // no capability: not listed
    m_proxy->setEquipmentTable(table);
    // The table alone decides about the connection; the device list has not been built yet.
    QVERIFY(m_adapter->IsConnectHW());

    QList<DeviceBaseInfo *> out;
    m_adapter->GetSendDeviceList(&out);
    // Three cards on A and one on B make 4; the two on C are dropped. A comes before B although it
    // was inserted later, since the table is sorted by port name.
    QCOMPARE(out.size(), 4);
    const QStringList expected{QStringLiteral("A-0"), QStringLiteral("A-1"), QStringLiteral("A-2"), QStringLiteral("B-0")};
    for (int i = 0; i < out.size(); ++i) {
        QCOMPARE(DeviceDataAdapter::GetDevicePropertyDataKey(out.at(i)->getCommPortName(), out.at(i)->getDeviceID()),
                 expected.at(i));
        QCOMPARE(int(out.at(i)->getDevOnlineState()), 1);
        QCOMPARE(int(out.at(i)->getPortCount()), 2);
        // The caller owns copies, not the adapter's entries.
        QVERIFY(out.at(i) != m_adapter->getRefreshDeviceInfoByIndex(i));
    }
    // The connect count is that of the device's own port, 3 on A and 1 on B, not the length of the
    // list.
    QCOMPARE(int(out.at(1)->getDevConnectCount()), 3);
    QCOMPARE(int(out.at(3)->getDevConnectCount()), 1);
    qDeleteAll(out);
    // Valid indexes are 0 to 3; one past the end gives null.
    QVERIFY(!m_adapter->getRefreshDeviceInfoByIndex(4));

    // An empty table gives no device and leaves the caller's list alone.
    m_proxy->setEquipmentTable({});
    // A new list is passed, so its emptiness shows that nothing was appended; the adapter's own
    // four entries must be gone too.
    QList<DeviceBaseInfo *> none;
    m_adapter->GetSendDeviceList(&none);
    QVERIFY(none.isEmpty());
    QCOMPARE(m_adapter->deviceCount(), 0);
}

void TestDeviceDataAdapter::deviceListPortCounts_data()
{
    QTest::addColumn<int>("net");
    QTest::addColumn<int>("coaxial");
    QTest::addColumn<int>("fibre");
    QTest::addColumn<int>("expected");
    // The net count wins when a model has both kinds: 4 and not 2.
    QTest::newRow("net before coaxial") << 4 << 2 << -1 << 4;
    QTest::newRow("fibre only") << -1 << -1 << 8 << 8;
    // The expected value comes from a default DeviceBaseInfo, so the row follows that class if its
    // default changes.
    QTest::newRow("none keeps the default") << -1 << -1 << -1 << int(DeviceBaseInfo().getPortCount());
}

void TestDeviceDataAdapter::deviceListPortCounts()
{
    QFETCH(int, net);
    QFETCH(int, coaxial);
    QFETCH(int, fibre);
    QMap<int, DeviceCapability *> caps;
    // The map key 7 is not the model. Devices are matched by the ModelID inside the capability,
    // and the keys only settle which of two equal models is met first.
    caps.insert(7, capability(0x7000, net, coaxial, fibre));
    // The same model under a larger key loses.
    caps.insert(9, capability(0x7000, 30));
    m_adapter->SetDeviceCapability(caps);
    qDeleteAll(caps);
    QMap<QString, EquipmentInfo *> table;
    table.insert(QStringLiteral("COM1"), row(0x7000, 1));
    setTable(table);
    QCOMPARE(m_adapter->deviceCount(), 1);
    QTEST(int(m_adapter->getRefreshDeviceInfoByIndex(0)->getPortCount()), "expected");
}

void TestDeviceDataAdapter::keysAndLookups()
{
    // The card index is written in plain decimal without padding, so "COM3-0" and "COM3-12" differ
    // in length.
    QCOMPARE(DeviceDataAdapter::GetDevicePropertyDataKey(QStringLiteral("COM3"), 0), QStringLiteral("COM3-0"));
    QCOMPARE(DeviceDataAdapter::GetDevicePropertyDataKey(QStringLiteral("COM3"), 12), QStringLiteral("COM3-12"));
    // Port first, then card: the same form as the "0-0" keys of m_colorParams.
    QCOMPARE(DeviceDataAdapter::GetScanBoardDataKey(2, 15), QStringLiteral("2-15"));
    // No list has been built, so there is no record; a lookup must return null and not create one.
    QVERIFY(!m_adapter->GetDevicePropertyData(QStringLiteral("COM3-0")));

    QMap<QString, EquipmentInfo *> table;
    table.insert(QStringLiteral("A"), row(Model, 1));
    setTable(table);
    // A pointer that is not null and is not dereferenced. It shows that the lookup itself sets the
    // result to null when the device is unknown, and does not just leave the argument as it was.
    DevicePropertyData *data = reinterpret_cast<DevicePropertyData *>(1);
    DeviceBaseInfo stranger(Model, QStringLiteral("Z"), 0, true, 2, 1, 1);
    m_adapter->GetSendDeviceData(&stranger, data);
    QVERIFY(!data);
    // The list holds one device, so index 5 is out of range.
    m_adapter->GetSendDeviceData(5, data);
    QVERIFY(!data);
    DeviceBase address;
    // Only the port name is set; the other fields keep their defaults, and that is enough to find
    // the device on port A.
    address.comName = QStringLiteral("A");
    QVERIFY(m_adapter->GetDeviceInfo(address));
    address.comName = QStringLiteral("Z");
    QVERIFY(!m_adapter->GetDeviceInfo(address));
}

void TestDeviceDataAdapter::selectionGivesTargetsInOrder()
{
    // The last argument is the online state: 0 here and 1 for the next device.
    DeviceBaseInfo offline(Model, QStringLiteral("A"), 0, true, 2, 1, 0);
    DeviceBaseInfo online(Model, QStringLiteral("A"), 1, true, 2, 1, 1);
    PortInfo port(Model, QStringLiteral("B"), 0, true, 2, 1);
    CabinetInfo cabinet(static_cast<QObject *>(nullptr));
    cabinet.setDeviceinfo(&offline); // a cabinet's device is taken whatever its state
    cabinet.setUnPortID(1);
    cabinet.setUnConnectID(5);
    // All three kinds are selected at once to show the order of the targets: devices, then ports,
    // then cabinets.
    m_adapter->setCurrentDevice({&offline, &online}, {&port}, {&cabinet});

    const QList<DeviceBase> targets = m_adapter->GetSendDevice();
    // Four items are selected but only three become targets, because the offline device is skipped
    // when it is selected as a device.
    QCOMPARE(targets.size(), 3);
    QCOMPARE(targets.at(0).comName, QStringLiteral("A"));
    QCOMPARE(int(targets.at(0).senderIndex), 1);
    // A whole device leaves port and card open as 255 and 0xFFFF, a port leaves only the card
    // open, and a cabinet fills in all three numbers.
    QCOMPARE(int(targets.at(0).portIndex), 255);
    QCOMPARE(int(targets.at(0).scannerIndex), 0xFFFF);
    QCOMPARE(targets.at(1).comName, QStringLiteral("B"));
    QCOMPARE(int(targets.at(1).portIndex), 1);
    QCOMPARE(int(targets.at(1).scannerIndex), 0xFFFF);
    QCOMPARE(int(targets.at(2).senderIndex), 0);
    QCOMPARE(int(targets.at(2).portIndex), 1);
    QCOMPARE(int(targets.at(2).scannerIndex), 5);
    // Sending-card writes use a single target, and it must be the online device 1 and not the
    // offline one selected before it.
    QCOMPARE(int(m_adapter->GetSendSenderDevice().senderIndex), 1);

    m_adapter->setCurrentDevice({}, {}, {});
    QVERIFY(m_adapter->GetSendDevice().isEmpty());
    // An empty port name is how "no target" is reported.
    QVERIFY(m_adapter->GetSendSenderDevice().comName.isEmpty());
}

// ---------------------------------------------------------------- read-back

void TestDeviceDataAdapter::readBackChainsDevices()
{
    // Two ports with one card each: A's model has the coaxial step and B's has not, so one run
    // shows both forms of the chain and the move from one device to the next.
    QMap<QString, EquipmentInfo *> table;
    table.insert(QStringLiteral("A"), row(CoaxialModel, 1));
    table.insert(QStringLiteral("B"), row(Model, 1));
    setTable(table);
    addSendingCards(QStringLiteral("A"), 1, 2, 1);
    addSendingCards(QStringLiteral("B"), 1, 2, 2);
    // With this content in the card's memory the coaxial step must set m_coaxialFlag on A's
    // record, which is checked further down.
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(QStringLiteral("A"), 0), 0x02200116, QByteArray("X"));
    // The first card read becomes the write template; its red byte tells it apart.
    QByteArray block(512, '\0');
    // Byte 2 of the parameter block is the red brightness; the checks below find 77 again in the
    // record and in the template.
    block[2] = char(77);
    m_proxy->memory().setBytes(SimulatedCardMemory::receiver(QStringLiteral("A"), 0, 0, 0), CardDecoder::ParameterBlock,
                               block);

    QSignalSpy starts(m_adapter.get(), &DeviceDataAdapter::signals_updateDeviceStart);
    QSignalSpy ends(m_adapter.get(), &DeviceDataAdapter::signals_updateDeviceCompleted);
    QSignalSpy all(m_adapter.get(), &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    QSignalSpy coaxial(m_adapter.get(), &DeviceDataAdapter::signal_coaxialportModel);
    QCOMPARE(m_adapter->UpdateDeviceInfo(), 0);
    QVERIFY(all.wait(5000) || all.size() == 1);
    QCOMPARE(all.size(), 1);

    // Per device: information, EDID, the coaxial state of its model, the cards.
    QStringList expected{QStringLiteral("0:info"), QStringLiteral("0:edid"), QStringLiteral("0:coax"),
                         QStringLiteral("0:cards"), QStringLiteral("0:info"), QStringLiteral("0:edid"),
                         QStringLiteral("0:cards")};
    // Both cards have index 0, so the text cannot tell A from B; the next check confirms that the
    // last request went to port B.
    QCOMPARE(chainOf(m_proxy->requests()), expected);
    QCOMPARE(m_proxy->requests().last().comName, QStringLiteral("B"));
    QCOMPARE(starts.size(), 2);
    QCOMPARE(ends.size(), 2);
    // The second argument of the second end signal. It is 1 for B although its card index is 0, so
    // it follows the device's place in the list.
    QCOMPARE(ends.at(1).at(1).toInt(), 1);
    QCOMPARE(coaxial.size(), 1);

    DevicePropertyData *a = m_adapter->GetDevicePropertyData(QStringLiteral("A-0"));
    DevicePropertyData *b = m_adapter->GetDevicePropertyData(QStringLiteral("B-0"));
    QVERIFY(a && b);
    QVERIFY(a->m_readSuccess && b->m_readSuccess);
    QVERIFY(a->m_coaxialFlag);
    // Two ports with one card each give the keys "0-0" and "1-0", port before card.
    QCOMPARE(a->m_colorParams.keys(), (QList<QString>{QStringLiteral("0-0"), QStringLiteral("1-0")}));
    QCOMPARE(a->m_colorParams.value(QStringLiteral("0-0")).redBrightness, quint8(77));
    // Two ports with two cards each: 4 colour entries, and 2 cabinets under port 1 alone.
    QCOMPARE(b->m_colorParams.size(), 4);
    QCOMPARE(b->m_cabinetParams.value(1).size(), 2);
    QCOMPARE(b->m_inputParam.currentSource, 16);
    QVERIFY(b->m_inputParam.sources.contains(16));
    QVERIFY(m_adapter->firstScanBoardMsg());
    QCOMPARE(m_adapter->firstScanBoardMsg()->redBrightness, quint8(77));
    // Information and EDID of both devices came through, all successful.
    QCOMPARE(m_results.size(), 4);
    for (const Result &r : qAsConst(m_results))
        QCOMPARE(r.type, EResultType::ok);

    // A second read-back keeps the first card as the template.
    m_proxy->memory().setBytes(SimulatedCardMemory::receiver(QStringLiteral("A"), 0, 0, 0), CardDecoder::ParameterBlock + 2,
                               QByteArray(1, char(5)));
    QCOMPARE(m_adapter->UpdateDeviceInfo(), 0);
    // The spy keeps counting from the first run, so the end of the second one is entry 2.
    QVERIFY(all.wait(5000) || all.size() == 2);
    // The template is kept apart from the records: the record of the same card takes the new 5
    // while the template stays at 77.
    QCOMPARE(m_adapter->firstScanBoardMsg()->redBrightness, quint8(77));
    QCOMPARE(m_adapter->GetDevicePropertyData(QStringLiteral("A-0"))->m_colorParams.value(QStringLiteral("0-0"))
                 .redBrightness,
             quint8(5));
}

void TestDeviceDataAdapter::readBackGoesOnAfterFailedSteps()
{
    QMap<QString, EquipmentInfo *> table;
    table.insert(QStringLiteral("A"), row(Model, 2));
    setTable(table);
    addSendingCards(QStringLiteral("A"), 2, 1, 1);
    // Device 0's information fails, device 1's EDID; the coaxial state is
    // refused by the link for a model that has it, below.
    m_proxy->failWhen(
        [](const FakeRequest &r) { return r.tag == QLatin1String("ControllerBaseInfo") && r.destination == 0; },
        CommResults::timeout, PackageResults::timeOut);
    // Here the link itself reports ok and only the package failed, unlike the timeout above. Both
    // must count as a failed step.
    m_proxy->failWhen([](const FakeRequest &r) { return kindOf(r) == QLatin1String("edid") && r.destination == 1; },
                      CommResults::ok, PackageResults::failure);
    QSignalSpy ends(m_adapter.get(), &DeviceDataAdapter::signals_updateDeviceCompleted);
    QSignalSpy all(m_adapter.get(), &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    QCOMPARE(m_adapter->UpdateDeviceInfo(), 0);
    QVERIFY(all.wait(5000) || all.size() == 1);
    QCOMPARE(all.size(), 1);
    QCOMPARE(ends.size(), 2);
    // The chain is as long as without failures: a failed step skips neither the rest of its device
    // nor the next device.
    const QStringList expected{QStringLiteral("0:info"), QStringLiteral("0:edid"), QStringLiteral("0:cards"),
                               QStringLiteral("1:info"), QStringLiteral("1:edid"), QStringLiteral("1:cards")};
    QCOMPARE(chainOf(m_proxy->requests()), expected);
    // One failed step is enough to clear the flag, whether it was the information (device 0) or
    // the EDID (device 1).
    QVERIFY(!m_adapter->GetDevicePropertyData(QStringLiteral("A-0"))->m_readSuccess);
    QVERIFY(!m_adapter->GetDevicePropertyData(QStringLiteral("A-1"))->m_readSuccess);
    // Every result is reported once, failures included.
    QCOMPARE(m_results.size(), 4);
    // Results arrive as information and EDID of device 0, then of device 1, so the two failures
    // stand at positions 0 and 3.
    QCOMPARE(m_results.at(0).what, QStringLiteral("info"));
    QVERIFY(m_results.at(0).type != EResultType::ok);
    QCOMPARE(m_results.at(3).what, QStringLiteral("edid"));
    QVERIFY(m_results.at(3).type != EResultType::ok);

    // A coaxial model whose state request the link refuses goes on to its cards.
    table.clear();
    table.insert(QStringLiteral("C"), row(CoaxialModel, 1));
    setTable(table);
    addSendingCards(QStringLiteral("C"), 1, 1, 1);
    // The earlier rules match by card index and would also hit this port's card 0.
    m_proxy->clearRules();
    // A refused request is not taken by the link, so no answer to it will arrive. The chain has to
    // go on by itself, or the read-back would never end.
    m_proxy->refuseWhen(FakeLinkProxy::tagIs(QStringLiteral("ReadCoaxialportState")));
    // Must come before the call that logs the warning. Qt Test also fails the slot if the
    // announced message does not appear.
    QTest::ignoreMessage(QtWarningMsg, "coaxial state request refused by the link");
    // Empties the log so that the last check sees only this run.
    m_proxy->clearRequests();
    QCOMPARE(m_adapter->UpdateDeviceInfo(), 0);
    QVERIFY(all.wait(5000) || all.size() == 2);
    QCOMPARE(all.size(), 2);
    QCOMPARE(chainOf(m_proxy->requests()).last(), QStringLiteral("0:cards"));
}

void TestDeviceDataAdapter::readBackEmptyAndRefusedWhileRunning()
{
    QSignalSpy all(m_adapter.get(), &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    // With no devices the end signal is sent inside the call, so it is counted below without
    // waiting. The return is still 0, because an empty run is not an error.
    QCOMPARE(m_adapter->UpdateDeviceInfo(), 0);
    QCOMPARE(all.size(), 1);
    QVERIFY(!m_adapter->isReadingBack());

    QMap<QString, EquipmentInfo *> table;
    table.insert(QStringLiteral("A"), row(Model, 1));
    setTable(table);
    addSendingCards(QStringLiteral("A"), 1);
    // Holding the first request keeps the read-back open for as long as the test needs, with no
    // reliance on timing.
    m_proxy->holdWhen(FakeLinkProxy::tagIs(QStringLiteral("ControllerBaseInfo")));
    QCOMPARE(m_adapter->UpdateDeviceInfo(), 0);
    QTRY_COMPARE(m_proxy->heldCount(), 1);
    QTest::ignoreMessage(QtWarningMsg, "read-back refused: one is running");
    // -1 is the refusal; the run in progress must go on untouched, as the flag shows.
    QCOMPARE(m_adapter->UpdateDeviceInfo(), -1);
    QVERIFY(m_adapter->isReadingBack());
    // The rule goes before the release, so that no later request is caught by it.
    m_proxy->clearRules();
    m_proxy->releaseHeld();
    QVERIFY(all.wait(5000) || all.size() == 2);
    QCOMPARE(all.size(), 2);
    QCOMPARE(m_proxy->requests().first().tag, QStringLiteral("ControllerBaseInfo"));
    const QList<FakeRequest> requests = m_proxy->requests();
    // A single request with this tag shows that the refused call sent nothing of its own.
    QCOMPARE(std::count_if(requests.cbegin(), requests.cend(),
                           [](const FakeRequest &r) { return r.tag == QLatin1String("ControllerBaseInfo"); }),
             1);
}

void TestDeviceDataAdapter::readBackPortCountAndEdidCode()
{
    // A model that drives 40 coaxial outputs reads 32 ports, and its listed
    // devices get the count in 8 bits.
    QMap<int, DeviceCapability *> caps;
    // 4 net ports and 40 coaxial ones, so the checks can tell which count was used.
    DeviceCapability *wide = capability(4359, 4, 40);
    wide->m_inputProperty->SetInput = true; // the EDID read then selects its source first
    caps.insert(4359, wide);
    m_adapter->SetDeviceCapability(caps);
    qDeleteAll(caps);
    QMap<QString, EquipmentInfo *> table;
    table.insert(QStringLiteral("A"), row(4359, 1));
    setTable(table);
    addSendingCards(QStringLiteral("A"), 1);
    // Output mode 1 (byte 76), input code 5 (source 160, byte 35) of the base information.
    QByteArray base(256, '\0');
    base[35] = char(5);
    base[76] = char(1);
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(QStringLiteral("A"), 0), CardDecoder::ParameterBlock, base);
    QSignalSpy all(m_adapter.get(), &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    QCOMPARE(m_adapter->UpdateDeviceInfo(), 0);
    QVERIFY(all.wait(5000) || all.size() == 1);

    // The record is checked first: output mode 1 makes the model count its 40 coaxial ports
    // instead of the 4 net ports, and input code 5 becomes source 160.
    const DevicePropertyData *record = m_adapter->GetDevicePropertyData(QStringLiteral("A-0"));
    QVERIFY(record);
    QCOMPARE(record->m_outputMode, 1);
    QCOMPARE(record->m_inputParam.currentSource, 160);
    QCOMPARE(int(m_adapter->getRefreshDeviceInfoByIndex(0)->getPortCount()), 40);
    // A set, because the ports are asked for several times. 32 different values with a maximum of
    // 31 mean exactly the ports 0 to 31.
    QSet<int> ports;
    QByteArray sourceType;
    const QList<FakeRequest> requests = m_proxy->requests();
    for (const FakeRequest &r : requests) {
        if (r.deviceType == 1)
            ports.insert(r.port);
        // Keeps the data of the first source selection only; a later one must not replace it.
        if (r.tag == QLatin1String("writesenderSourceType") && sourceType.isEmpty())
            sourceType = r.data;
    }
    // Source 160 of this model is asked for with EDID code 96.
    QCOMPARE(sourceType, QByteArray(1, char(96)));
    QCOMPARE(ports.size(), 32);
    QCOMPARE(*std::max_element(ports.cbegin(), ports.cend()), 31);
}

void TestDeviceDataAdapter::coaxialStateOutsideReadBack()
{
    QMap<QString, EquipmentInfo *> table;
    table.insert(QStringLiteral("A"), row(CoaxialModel, 2));
    setTable(table);
    addSendingCards(QStringLiteral("A"), 2, 1, 1);
    // Only card 1 gets this content, so the flag below can only come from a read of the card that
    // was asked about.
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(QStringLiteral("A"), 1), 0x02200116, QByteArray("X"));
    QSignalSpy coaxial(m_adapter.get(), &DeviceDataAdapter::signal_coaxialportModel);
    // The screen publisher asks about a device of its own: the answer goes
    // to that device and starts no card read.
    DeviceBaseInfo asked(*m_adapter->getRefreshDeviceInfoByIndex(1));
    // The argument is a copy on the stack and not the adapter's own list entry, so the answer has
    // to be matched by port and index.
    m_adapter->getCoaxialportdevModel(&asked);
    QTRY_COMPARE(coaxial.size(), 1);
    auto *device = coaxial.first().at(0).value<DeviceBaseInfo *>();
    QCOMPARE(device->getCommPortName(), QStringLiteral("A"));
    QCOMPARE(int(device->getDeviceID()), 1);
    QVERIFY(m_adapter->GetDevicePropertyData(QStringLiteral("A-1"))->m_coaxialFlag);
    // One request in all: outside a read-back the coaxial answer must not lead on to the card
    // step.
    QCOMPARE(m_proxy->requestCount(), 1);
    QVERIFY(!m_adapter->isReadingBack());
}

void TestDeviceDataAdapter::writeDuringReadBackWaitsItsTurn()
{
    QMap<QString, EquipmentInfo *> table;
    table.insert(QStringLiteral("A"), row(Model, 1));
    setTable(table);
    addSendingCards(QStringLiteral("A"), 1, 1, 1);
    DeviceBaseInfo device(Model, QStringLiteral("A"), 0, true, 2, 1, 1);
    m_adapter->setCurrentDevice({&device}, {}, {});
    // The 1 limits the rule to a single request, so the rest of the read-back runs freely after
    // the release.
    m_proxy->holdWhen(FakeLinkProxy::tagIs(QStringLiteral("ControllerBaseInfo")), 1);
    QSignalSpy all(m_adapter.get(), &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    QCOMPARE(m_adapter->UpdateDeviceInfo(), 0);
    QTRY_COMPARE(m_proxy->heldCount(), 1);
    // Asked for while the information read runs: written after it, and the
    // read-back still ends.
    QVERIFY(m_adapter->switchAudioSourceType(1));
    // True means that the write was accepted, not that it was sent: the held information request
    // is still the only one in the log.
    QCOMPARE(m_proxy->requestCount(), 1);
    m_proxy->releaseHeld();
    QVERIFY(all.wait(5000) || all.size() == 1);
    // The write's result may come after the end of the read-back, so it is waited for separately.
    QTRY_VERIFY(std::any_of(m_results.cbegin(), m_results.cend(), [](const Result &r) { return r.write; }));
    const QList<FakeRequest> requests = m_proxy->requests();
    // Both start at -1, so an audio write that was not sent fails the last check instead of
    // passing by accident.
    int audio = -1;
    int lastInfo = -1;
    for (int i = 0; i < requests.size(); ++i) {
        if (requests.at(i).tag == QLatin1String("m_Set_AudioControl"))
            audio = i;
        if (kindOf(requests.at(i)) == QLatin1String("info"))
            lastInfo = i;
    }
    QVERIFY(audio > lastInfo);
}

// ---------------------------------------------------------------- writes

void TestDeviceDataAdapter::brightnessWritesTargetsBackupAndCache()
{
    // The read-back fills the colour records whose changes are checked below; without cards there
    // would be nothing in the cache to update.
    QVERIFY(readBackPortA(2, 2, 1));

    // Device 0 is selected; its port 0 is backed up by device 1's port 0.
    DeviceBaseInfo device(Model, QStringLiteral("A"), 0, true, 2, 2, 1);
    m_adapter->setCurrentDevice({&device}, {}, {});
    // The fields that are not set here keep their defaults.
    BackInfo relation;
    relation.mstComName = relation.slvComName = QStringLiteral("A");
    relation.mstDevice = 0;
    relation.slvDevice = 1;
    m_adapter->setSysBackInfoList({&relation});
    // Removes the read-back's own requests, so that the count of writes below is exact.
    m_proxy->clearRequests();
    m_results.clear();

    QVERIFY(m_adapter->sendRGBBrightness(200));
    QList<FakeRequest> writes = m_proxy->requests();
    // Three colours times two cards.
    QCOMPARE(writes.size(), 6); // red, green, blue to the device and to its partner
    QSet<int> destinations;
    for (const FakeRequest &r : qAsConst(writes)) {
        QVERIFY(r.write);
        QCOMPARE(r.data, QByteArray(1, char(200)));
        destinations.insert(r.destination);
    }
    QCOMPARE(destinations, (QSet<int>{0, 1}));
    // The six requests form one operation and are reported once.
    QCOMPARE(m_results.size(), 1);
    QCOMPARE(m_results.first().type, EResultType::ok);
    // The cache of every card of the device holds all three values.
    const DevicePropertyData *record = m_adapter->GetDevicePropertyData(QStringLiteral("A-0"));
    // record points to the adapter's live record, so the later checks see each change without
    // another lookup.
    for (const ColorParam &colour : record->m_colorParams) {
        QCOMPARE(colour.redBrightness, quint8(200));
        QCOMPARE(colour.greenBrightness, quint8(200));
        QCOMPARE(colour.blueBrightness, quint8(200));
    }
    // The backup partner received the bytes too, but its cached record stays at 0: the cache
    // follows the selected targets only.
    QCOMPARE(m_adapter->GetDevicePropertyData(QStringLiteral("A-1"))->m_colorParams.first().redBrightness, quint8(0));

    // A failed write leaves the cache as it was.
    m_proxy->failWhen(FakeLinkProxy::any(), CommResults::timeout, PackageResults::timeOut);
    // The return is true although the write fails: it says that the request went out, and the
    // failure arrives through the result.
    QVERIFY(m_adapter->sendRedBrightness(9));
    QCOMPARE(record->m_colorParams.first().redBrightness, quint8(200));
    QVERIFY(m_results.last().type != EResultType::ok);

    // The cache-only setters change only their own item.
    m_adapter->setCorrectionType(3);
    m_adapter->setColourGamutSwitch(true, QStringLiteral("NTSC"));
    // Neither setter goes through the link, so they take effect even though the rule above still
    // makes every request fail.
    QCOMPARE(record->m_colorParams.first().correctionType, 3);
    QVERIFY(record->m_colorParams.first().colorGamutSwitch);
    QCOMPARE(record->m_colorParams.first().colorGamutPreset, QStringLiteral("NTSC"));
    QCOMPARE(record->m_colorParams.first().redBrightness, quint8(200));
    // Switched off, the cards hold no preset any more.
    m_adapter->setColourGamutSwitch(false, QStringLiteral("NTSC"));
    QVERIFY(!record->m_colorParams.first().colorGamutSwitch);
    QVERIFY(record->m_colorParams.first().colorGamutPreset.isEmpty());
}

void TestDeviceDataAdapter::selfTestItems_data()
{
    QTest::addColumn<int>("test");
    QTest::addColumn<int>("kill");
    QTest::addColumn<int>("lock");
    QTest::addColumn<QStringList>("tags");
    // With a pattern, kill and lock are sent as well although they are 0, since an earlier kill or
    // lock would otherwise stay in force over the pattern.
    QTest::newRow("pattern releases kill and lock")
        << 3 << 0 << 0 << QStringList{QStringLiteral("SelfTest"), QStringLiteral("KillMode"), QStringLiteral("LockMode")};
    // Without a pattern only the item that is not 0 is sent.
    QTest::newRow("kill only") << 0 << 255 << 0 << QStringList{QStringLiteral("KillMode")};
    QTest::newRow("lock only") << 0 << 0 << 255 << QStringList{QStringLiteral("LockMode")};
    QTest::newRow("kill and lock, no pattern")
        << 0 << 255 << 255 << QStringList{QStringLiteral("KillMode"), QStringLiteral("LockMode")};
}

void TestDeviceDataAdapter::selfTestItems()
{
    QFETCH(int, test);
    QFETCH(int, kill);
    QFETCH(int, lock);
    QFETCH(QStringList, tags);
    QMap<QString, EquipmentInfo *> table;
    table.insert(QStringLiteral("A"), row(Model, 1));
    setTable(table);
    DeviceBaseInfo device(Model, QStringLiteral("A"), 0, true, 2, 1, 1);
    m_adapter->setCurrentDevice({&device}, {}, {});
    // A copy, not a reference, so it still holds the old values after the calls.
    const ScanBoardMsg before = m_adapter->lastScanBoardMsg();
    QVERIFY(m_adapter->setScreenSelfTest(enumTestMode(test), enumKillMode(kill), enumLockMode(lock)));
    // A set, because neither the order nor repeats matter here, only which registers were written.
    QSet<QString> sent;
    const QList<FakeRequest> requests = m_proxy->requests();
    for (const FakeRequest &r : requests)
        sent.insert(r.tag);
    QCOMPARE(sent, QSet<QString>(tags.cbegin(), tags.cend()));
    QVERIFY(m_adapter->setMapping(true));
    // Neither is kept as the last receiving-card message.
    QCOMPARE(m_adapter->lastScanBoardMsg().selfTestMode, before.selfTestMode);
    QCOMPARE(m_adapter->lastScanBoardMsg().mappingOn, before.mappingOn);
}

void TestDeviceDataAdapter::writesNeedingTemplateOrLink()
{
    // No link table: nothing is sent.
    QVERIFY(!m_adapter->sendGlobalBrightness(5));
    QVERIFY(!m_adapter->switchAudioSourceType(1));
    QVERIFY(!m_adapter->setCurrentDeviceDVIOffsetX(3));
    QMap<QString, EquipmentInfo *> table;
    table.insert(QStringLiteral("A"), row(Model, 1));
    // No capability is registered for this model, so its device is in the table but not in the
    // list.
    table.insert(QStringLiteral("N"), row(0x5555, 1));
    setTable(table);
    // Linked, but no card to write to: a receiving-card write is no success.
    m_adapter->setCurrentDevice({}, {}, {});
    QVERIFY(!m_adapter->sendGlobalBrightness(5));
    QVERIFY(!m_adapter->setScreenSelfTest(enumTestMode(1), enumKillMode(0), enumLockMode(0)));
    // Before any card was read there is no template for gamma and gain.
    QVERIFY(!m_adapter->sendGammaData(28));
    QVERIFY(!m_adapter->sendRGBGain(1, 2, 3));
    // A sending card without a capability record gets no write.
    DeviceBaseInfo unknown(0x5555, QStringLiteral("N"), 0, true, 2, 1, 1);
    m_adapter->setCurrentDevice({&unknown}, {}, {});
    QVERIFY(!m_adapter->switchAudioSourceType(1));
    // Every call above was refused before it reached the link, so the log of the whole test is
    // empty.
    QCOMPARE(m_proxy->requestCount(), 0);
}

void TestDeviceDataAdapter::secondWriteInsideAWaitIsRefused()
{
    QMap<QString, EquipmentInfo *> table;
    table.insert(QStringLiteral("A"), row(Model, 1));
    setTable(table);
    addSendingCards(QStringLiteral("A"), 1, 1, 1);
    DeviceBaseInfo device(Model, QStringLiteral("A"), 0, true, 2, 1, 1);
    m_adapter->setCurrentDevice({&device}, {}, {});
    m_proxy->holdWhen(FakeLinkProxy::any(), 1);
    // Starts as true, so the check at the end fails if the inner call did not run.
    bool inner = true;
    int innerCalls = 0;
    // While the first write waits for its answer, a second one is asked for.
    QTimer::singleShot(0, this, [&] {
        // The timer fires inside the event loop in which sendGlobalBrightness() waits for its
        // answer. A failed QTRY_COMPARE leaves only this lambda, which is why innerCalls is
        // checked afterwards.
        QTRY_COMPARE(m_proxy->heldCount(), 1);
        QTest::ignoreMessage(QtWarningMsg, "receiving-card write refused: another one is running");
        inner = m_adapter->sendGlobalBrightness(7);
        ++innerCalls;
        // The outer call can return only after this.
        m_proxy->releaseHeld();
    });
    QVERIFY(m_adapter->sendGlobalBrightness(50));
    QCOMPARE(innerCalls, 1);
    QVERIFY(!inner);
    QCOMPARE(m_proxy->requestCount(), 1);
    // The refused 7 must leave no trace: it is neither sent nor kept as the last message.
    QCOMPARE(m_adapter->lastScanBoardMsg().brightness, quint8(50));
}

void TestDeviceDataAdapter::cacheOnlySetterDuringAWrite_data()
{
    // gamma picks the write that is held, gamut picks the setter called in the meantime; together
    // they give all four pairs.
    QTest::addColumn<bool>("gamma");
    QTest::addColumn<bool>("gamut");
    QTest::newRow("brightness, gamut switch") << false << true;
    QTest::newRow("brightness, correction type") << false << false;
    QTest::newRow("gamma, gamut switch") << true << true;
    QTest::newRow("gamma, correction type") << true << false;
}

void TestDeviceDataAdapter::cacheOnlySetterDuringAWrite()
{
    QFETCH(bool, gamma);
    QFETCH(bool, gamut);
    // A card has to be read first: sendGammaData() needs the template, and the setters need a
    // colour record to change.
    QVERIFY(readBackPortA(1, 1, 1));
    DeviceBaseInfo device(Model, QStringLiteral("A"), 0, true, 2, 1, 1);
    m_adapter->setCurrentDevice({&device}, {}, {});
    m_proxy->clearRequests();
    m_proxy->holdWhen(FakeLinkProxy::any(), 1);
    // The gamut or correction feature's own write ends while the typed
    // value still waits for its answer.
    QTimer::singleShot(0, this, [&] {
        // The setter must run after the request is out and before its answer, so it waits for the
        // hold to catch one.
        QTRY_COMPARE(m_proxy->heldCount(), 1);
        if (gamut)
            m_adapter->setColourGamutSwitch(true, QStringLiteral("NTSC"));
        else
            m_adapter->setCorrectionType(3);
        m_proxy->releaseHeld();
    });
    const int typed = gamma ? 28 : 77;
    QVERIFY(gamma ? m_adapter->sendGammaData(typed) : m_adapter->sendGlobalBrightness(typed));
    // The held request is the value's own register (gamma's tables follow).
    const FakeRequest held = m_proxy->requests().first();
    QCOMPARE(held.tag, gamma ? QStringLiteral("writeGamma") : QStringLiteral("writeGlobalBrightness"));
    // The held request supplies the card and the address, so the check needs no register addresses
    // of its own.
    QCOMPARE(m_proxy->memory().bytes(held.key(), held.address, 1), QByteArray(1, char(typed)));
    // Both changes must be there. If the finished write put back a colour record copied before the
    // wait, the setter's value would be lost.
    const ColorParam colour = m_adapter->GetDevicePropertyData(QStringLiteral("A-0"))->m_colorParams.first();
    QCOMPARE(int(gamma ? colour.gamma : colour.globalBrightness), typed);
    if (gamut)
        QVERIFY(colour.colorGamutSwitch);
    else
        QCOMPARE(colour.correctionType, 3);
}

void TestDeviceDataAdapter::selectionChangedDuringAWrite_data()
{
    QTest::addColumn<bool>("gamma");
    // What is selected when the answer comes: 1 device 1, 2 device 1's
    // output port 0, 0 nothing.
    QTest::addColumn<int>("selectedThen");
    QTest::newRow("brightness, device 1") << false << 1;
    QTest::newRow("gamma, device 1") << true << 1;
    QTest::newRow("brightness, an output port of device 1") << false << 2;
    QTest::newRow("gamma, nothing") << true << 0;
}

void TestDeviceDataAdapter::selectionChangedDuringAWrite()
{
    QFETCH(bool, gamma);
    QFETCH(int, selectedThen);
    // Two cards with one port and one receiving card each, so device 1 has a colour record that a
    // misdirected update could change.
    QVERIFY(readBackPortA(2, 1, 1));
    DeviceBaseInfo written(Model, QStringLiteral("A"), 0, true, 2, 2, 1);
    DeviceBaseInfo other(Model, QStringLiteral("A"), 1, true, 2, 2, 1);
    PortInfo otherPort(Model, QStringLiteral("A"), 1, true, 2, 0);
    m_adapter->setCurrentDevice({&written}, {}, {});
    // A copy of the map taken before the write. QMap detaches on change, so later updates of the
    // record don't reach it.
    const QMap<QString, ColorParam> otherBefore =
        m_adapter->GetDevicePropertyData(QStringLiteral("A-1"))->m_colorParams;
    const int typed = gamma ? 28 : 77;
    QVERIFY(!otherBefore.isEmpty());
    // If device 1 already held the typed value, a wrong update would go unnoticed.
    QVERIFY(int(gamma ? otherBefore.first().gamma : otherBefore.first().globalBrightness) != typed);
    m_proxy->clearRequests();
    m_proxy->holdWhen(FakeLinkProxy::any(), 1);
    // The colour page or the device list moves the selection while the
    // write to device 0 still waits for its answer.
    QTimer::singleShot(0, this, [&] {
        QTRY_COMPARE(m_proxy->heldCount(), 1);
        // Each branch covers another way in which the new selection could name the wrong target,
        // or none at all.
        if (selectedThen == 1)
            m_adapter->setCurrentDevice({&other}, {}, {});
        else if (selectedThen == 2)
            m_adapter->setCurrentDevice({}, {&otherPort}, {});
        else
            m_adapter->setCurrentDevice({}, {}, {});
        m_proxy->releaseHeld();
    });
    // The targets are those chosen when the write began. Taking the selection again after the wait
    // would send gamma's remaining tables, or the cache update, to device 1 or to nothing.
    QVERIFY(gamma ? m_adapter->sendGammaData(typed) : m_adapter->sendGlobalBrightness(typed));
    const QList<FakeRequest> requests = m_proxy->requests();
    // Includes the requests sent after the selection moved.
    for (const FakeRequest &r : requests)
        QCOMPARE(int(r.destination), 0);
    const FakeRequest held = requests.first();
    QCOMPARE(held.tag, gamma ? QStringLiteral("writeGamma") : QStringLiteral("writeGlobalBrightness"));
    QCOMPARE(m_proxy->memory().bytes(held.key(), held.address, 1), QByteArray(1, char(typed)));

    const ColorParam colour = m_adapter->GetDevicePropertyData(QStringLiteral("A-0"))->m_colorParams.first();
    QCOMPARE(int(gamma ? colour.gamma : colour.globalBrightness), typed);
    const QMap<QString, ColorParam> otherAfter =
        m_adapter->GetDevicePropertyData(QStringLiteral("A-1"))->m_colorParams;
    // Equal keys first: an added or removed card would otherwise escape the loop, which only
    // visits the old ones.
    QCOMPARE(otherAfter.keys(), otherBefore.keys());
    for (auto it = otherBefore.cbegin(); it != otherBefore.cend(); ++it) {
        QCOMPARE(otherAfter.value(it.key()).gamma, it.value().gamma);
        QCOMPARE(otherAfter.value(it.key()).globalBrightness, it.value().globalBrightness);
    }
}

// Stored in the test table as int, so the enum needs no metatype of its own.
enum SenderWrite { ContrastWrite, SourceWrite, StretchWrite };

void TestDeviceDataAdapter::senderSelectionChangedDuringAWrite_data()
{
    QTest::addColumn<int>("write");
    // Selected when the answer comes: device 1, or nothing.
    QTest::addColumn<bool>("otherSelected");
    QTest::newRow("contrast, device 1") << int(ContrastWrite) << true;
    QTest::newRow("contrast, nothing") << int(ContrastWrite) << false;
    QTest::newRow("input source, device 1") << int(SourceWrite) << true;
    QTest::newRow("input source, nothing") << int(SourceWrite) << false;
    QTest::newRow("stretch, device 1") << int(StretchWrite) << true;
    QTest::newRow("stretch, nothing") << int(StretchWrite) << false;
}

void TestDeviceDataAdapter::senderSelectionChangedDuringAWrite()
{
    QFETCH(int, write);
    QFETCH(bool, otherSelected);
    // No receiving cards are added, because these writes go to the sending card alone.
    QVERIFY(readBackPortA(2));
    DeviceBaseInfo written(Model, QStringLiteral("A"), 0, true, 2, 2, 1);
    DeviceBaseInfo other(Model, QStringLiteral("A"), 1, true, 2, 2, 1);
    m_adapter->setCurrentDevice({&written}, {}, {});
    // Pointers to live records: they are taken before the write and show its effect afterwards.
    const DevicePropertyData *writtenRecord = m_adapter->GetDevicePropertyData(QStringLiteral("A-0"));
    const DevicePropertyData *otherRecord = m_adapter->GetDevicePropertyData(QStringLiteral("A-1"));
    QVERIFY(writtenRecord && otherRecord);
    // Device 1's settings as text, compared again at the very end.
    const QString otherBefore = inputText(otherRecord->m_inputParam);
    // Contrast and stretch are written for source 16 and looked up later through currentSource, so
    // the two must agree from the start.
    QCOMPARE(writtenRecord->m_inputParam.currentSource, 16);
    m_results.clear();
    m_proxy->clearRequests();
    m_proxy->holdWhen(FakeLinkProxy::any(), 1);

    // QRect built from two points includes both corners, so this is 100 wide (10 to 109) and 200
    // high (20 to 219). The window below is 640 by 480.
    const QRect cut(QPoint(10, 20), QPoint(109, 219));
    const QRect window(QPoint(0, 0), QPoint(639, 479));
    QString tag;
    QByteArray bytes;
    if (write == ContrastWrite) {
        VideoSourceColorParam p;
        p.contrast = 57;
        QVERIFY(m_adapter->SetVideoSourceColorParamOfContrast(16, p));
        tag = QStringLiteral("VideoContrastData");
        bytes = QByteArray(1, char(57));
    } else if (write == SourceWrite) {
        QVERIFY(m_adapter->switchVideoSourceType(VideoSourceSwitch_Manual, 80));
        tag = QStringLiteral("m_writeDviSelect");
        // The wire carries the hardware code and not the source number: source 80 goes out as 97.
        bytes = QByteArray(1, char(97));
    } else {
        VideoSourceStrecthParam p;
        p.firstSwitch = 1;
        p.inputCut = cut;
        p.window = window;
        QVERIFY(m_adapter->SetVideoSourceStretchParam(16, p));
        tag = QStringLiteral("Videoinputcut");
        // Four 16-bit numbers, low byte first: width 100 (64 00), height 200 (c8 00), left 10 (0a
        // 00) and top 20 (14 00).
        bytes = QByteArray::fromHex("6400c8000a001400");
    }
    // The device list moves the selection while the write to device 0 still
    // waits for its answer.
    QTRY_COMPARE(m_proxy->heldCount(), 1);
    // No timer is needed here: unlike the receiving-card writes, these calls return before the
    // answer, so the test simply goes on.
    if (otherSelected)
        m_adapter->setCurrentDevice({&other}, {}, {});
    else
        m_adapter->setCurrentDevice({}, {}, {});
    m_proxy->releaseHeld();
    // The stretch may take several requests, but it is still reported as one result.
    QTRY_COMPARE(m_results.size(), 1);
    QCOMPARE(m_results.first().type, EResultType::ok);
    QVERIFY(m_results.first().write);

    const QList<FakeRequest> requests = m_proxy->requests();
    for (const FakeRequest &r : requests)
        QCOMPARE(int(r.destination), 0);
    // Searched by tag, since other requests of the same operation may come before it.
    auto sent = std::find_if(requests.cbegin(), requests.cend(), [&](const FakeRequest &r) { return r.tag == tag; });
    QVERIFY(sent != requests.cend());
    QCOMPARE(sent->data, bytes);
    QCOMPARE(m_proxy->memory().bytes(sent->key(), sent->address, bytes.size()), bytes);

    // The value must land in the record of the device that was written, even when nothing is
    // selected any more.
    const InputParam &input = writtenRecord->m_inputParam;
    if (write == ContrastWrite) {
        QCOMPARE(input.sources.value(input.currentSource).m_contrast, 57);
    } else if (write == SourceWrite) {
        QCOMPARE(input.currentSource, 80);
    } else {
        const VideoSourceParam scaling = input.sources.value(input.currentSource);
        QVERIFY(scaling.m_scaleEnabled);
        QCOMPARE(scaling.m_inputCut, cut);
        QCOMPARE(scaling.m_outputWindow, window);
    }
    // Device 1 was selected when the answer came, or nothing was; either way its settings must not
    // have moved.
    QCOMPARE(inputText(otherRecord->m_inputParam), otherBefore);
}

void TestDeviceDataAdapter::sendingCardWritesRunOneAtATime()
{
    QVERIFY(readBackPortA(1));
    DeviceBaseInfo device(Model, QStringLiteral("A"), 0, true, 2, 1, 1);
    m_adapter->setCurrentDevice({&device}, {}, {});
    m_results.clear();
    m_proxy->clearRequests();

    // X and Y asked for at once: both are written and both reported.
    QVERIFY(m_adapter->setCurrentDeviceDVIOffsetX(300));
    // Asked for before X is answered. The second write is accepted and waits; it is not refused as
    // a second receiving-card write would be.
    QVERIFY(m_adapter->setCurrentDeviceDVIOffsetY(-2));
    QTRY_COMPARE(m_results.size(), 2);
    QCOMPARE(m_results.at(0).what, QStringLiteral("dviX"));
    QCOMPARE(m_results.at(1).what, QStringLiteral("dviY"));
    const QList<FakeRequest> requests = m_proxy->requests();
    QCOMPARE(requests.size(), 2);
    // The offset is 16 bits, low byte first: 300 is 0x012c and goes out as 2c 01. The -2 is 0xfffe
    // in two's complement and goes out as fe ff.
    QCOMPARE(requests.at(0).data, QByteArray::fromHex("2c01"));
    QCOMPARE(requests.at(1).data, QByteArray::fromHex("feff"));
    const DevicePropertyData *record = m_adapter->GetDevicePropertyData(QStringLiteral("A-0"));
    // Both offsets are in the cache, so finishing Y did not undo the update made for X.
    QCOMPARE(int(record->m_inputParam.dviOffsetX), 300);
    QCOMPARE(int(record->m_inputParam.dviOffsetY), -2);

    // The audio source reaches the cache when its write succeeded.
    QVERIFY(m_adapter->switchAudioSourceType(1));
    QTRY_COMPARE(m_results.size(), 3);
    QCOMPARE(record->m_inputParam.audioSource, 1);
}

void TestDeviceDataAdapter::saveAndSyncRequests()
{
    QMap<QString, EquipmentInfo *> table;
    table.insert(QStringLiteral("A"), row(Model, 1));
    setTable(table);
    addSendingCards(QStringLiteral("A"), 1);
    DeviceBaseInfo device(Model, QStringLiteral("A"), 0, true, 2, 1, 1);
    // Neither call needs a selection; the device is passed in.
    m_adapter->sendSyncControlInfo(&device, false, 300, 128);
    m_adapter->sendSaveFlashCommand(&device);
    QTRY_COMPARE(m_proxy->requestCount(), 2);
    QCOMPARE(m_proxy->requests().at(0).tag, QStringLiteral("WriteSyncControlInfo"));
    QCOMPARE(m_proxy->requests().at(0).address, 0x020000D4u);
    QCOMPARE(m_proxy->requests().at(0).data, QByteArray::fromHex("002c008000"));
    QCOMPARE(m_proxy->requests().at(1).address, 0x01000001u);
    QCOMPARE(m_proxy->requests().at(1).data, QByteArray(1, '\0'));
    // A null device has to be accepted without a crash. The log is cleared below, so this call
    // does not disturb the count of saves.
    m_adapter->sendSaveFlashCommand(nullptr);

    // Receiving-card saves: one per communication port, the last one marked.
    DeviceBaseInfo other(Model, QStringLiteral("B"), 0, true, 2, 1, 1);
    // Three cabinets, two of them on port A with B's between them, so that repeats have to be
    // recognised even when they are not neighbours.
    CabinetInfo first(static_cast<QObject *>(nullptr));
    first.setDeviceinfo(&device);
    CabinetInfo second(static_cast<QObject *>(nullptr));
    second.setDeviceinfo(&other);
    CabinetInfo third(static_cast<QObject *>(nullptr));
    third.setDeviceinfo(&device);
    QSignalSpy saved(m_adapter.get(), &DeviceDataAdapter::signal_scannerSaveParamCompleted);
    m_proxy->clearRequests();
    // The adapter and its base have separate scales; both are shortened so that the waits between
    // the saves don't slow the test down.
    DeviceDataAdapter::setTimeScale(0.01);
    HardwareInteractBase::setTimeScale(0.01);
    m_adapter->scannerSaveParameterCmd({&first, &second, &third});
    QTRY_COMPARE(saved.size(), 1);
    HardwareInteractBase::setTimeScale(1.0);
    const QList<FakeRequest> saves = m_proxy->requests();
    // Three cabinets but two communication ports, hence two requests, in the order in which the
    // ports first appear.
    QCOMPARE(saves.size(), 2);
    QCOMPARE(saves.at(0).comName, QStringLiteral("A"));
    QCOMPARE(saves.at(1).comName, QStringLiteral("B"));
    // The last request carries the destination 255.
    QCOMPARE(int(saves.at(1).destination), 255);
}

void TestDeviceDataAdapter::saveWithoutOnlineCardEndsAndNextWriteRuns()
{
    QVERIFY(readBackPortA(1));
    // The project's card went away: nothing of the save reaches a card.
    DeviceBaseInfo gone(Model, QStringLiteral("A"), 0, true, 2, 1, 0);
    // The same card as above, differing only in its online state of 1.
    DeviceBaseInfo device(Model, QStringLiteral("A"), 0, true, 2, 1, 1);
    m_results.clear();
    m_proxy->clearRequests();
    m_adapter->SaveParameter({&gone}, {});
    // The save must report its failure. An operation that ended silently would leave the queue
    // waiting and block every write after it.
    QTRY_VERIFY(std::any_of(m_results.cbegin(), m_results.cend(), [](const Result &r) {
        return r.what == QLatin1String("saved") && r.type != EResultType::ok;
    }));
    QCOMPARE(m_proxy->requestCount(), 0);

    // The sending-card writes after it still go out.
    m_adapter->setCurrentDevice({&device}, {}, {});
    QVERIFY(m_adapter->setCurrentDeviceDVIOffsetX(300));
    // Searches the whole list, because the failed save is already in it.
    QTRY_VERIFY(std::any_of(m_results.cbegin(), m_results.cend(),
                            [](const Result &r) { return r.what == QLatin1String("dviX"); }));
    // Exactly one request since the log was cleared: the offset went out and nothing of the save
    // was sent late.
    QCOMPARE(m_proxy->requestCount(), 1);
    QCOMPARE(m_proxy->requests().at(0).data, QByteArray::fromHex("2c01"));
}

// ---------------------------------------------------------------- mirror

void TestDeviceDataAdapter::mirrorWalks()
{
    // No equipment table is set: the mirror walks use the devices in the plan and need no list.
    addSendingCards(QStringLiteral("A"), 2);
    addSendingCards(QStringLiteral("B"), 4);
    const quint32 mirror13 = 0x0200003A;
    // A value other than 0 on one card only, so the result shows that each byte is filed under its
    // own device.
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(QStringLiteral("A"), 1), mirror13, QByteArray(1, char(9)));
    DeviceBaseInfo a0(Model, QStringLiteral("A"), 0, true, 2, 2, 1);
    DeviceBaseInfo a1(Model, QStringLiteral("A"), 1, true, 2, 2, 1);
    DeviceBaseInfo b3(Model, QStringLiteral("B"), 3, true, 2, 4, 1);
    QSignalSpy read(m_adapter.get(), &DeviceDataAdapter::signal_allMirrorData);
    QMap<QString, QList<DeviceBaseInfo *>> plan;
    // B is put in before A, yet A must be walked first, because the plan is sorted by port name.
    plan.insert(QStringLiteral("B"), {&b3});
    plan.insert(QStringLiteral("A"), {&a0, &a1});
    m_adapter->readyReadMirror(plan);
    QTRY_COMPARE(read.size(), 1);
    // One tag is picked out so that each device appears once, although two bytes are read per
    // device.
    QStringList order;
    const QList<FakeRequest> requests = m_proxy->requests();
    for (const FakeRequest &r : requests)
        if (r.tag == QLatin1String("m_read_mirrorFlip1_3"))
            order << QStringLiteral("%1%2").arg(r.comName).arg(r.destination);
    QCOMPARE(order, (QStringList{QStringLiteral("A0"), QStringLiteral("A1"), QStringLiteral("B3")}));
    // The result is nested: port name, then device index, then the bytes read from that device.
    MirrorBytesMap first = read.first().at(0).value<MirrorBytesMap>();
    QCOMPARE(first.value(QStringLiteral("A")).keys(), (QList<quint8>{0, 1}));
    QCOMPARE(first.value(QStringLiteral("B")).keys(), (QList<quint8>{3}));
    QCOMPARE(first.value(QStringLiteral("A")).value(1).value(0), quint8(9));

    // A second read replaces what it reads again and keeps the rest.
    plan.clear();
    plan.insert(QStringLiteral("A"), {&a1});
    m_adapter->readyReadMirror(plan);
    QTRY_COMPARE(read.size(), 2);
    const MirrorBytesMap second = read.last().at(0).value<MirrorBytesMap>();
    // B was not in the second plan, so its entry can only come from the first read.
    QCOMPARE(second.value(QStringLiteral("B")).keys(), (QList<quint8>{3}));
    // Still two bytes: the new ones replace the old ones and are not appended to them.
    QCOMPARE(second.value(QStringLiteral("A")).value(1).size(), 2);

    // Writes go in ascending device order and end with one true.
    QSignalSpy written(m_adapter.get(), &DeviceDataAdapter::signal_writeMirrorEnd);
    m_proxy->clearRequests();
    MirrorBytesMap writePlan;
    // Device 3 is entered before device 1 to show that the order of writing does not follow the
    // order of entry.
    writePlan[QStringLiteral("B")][3] = {1, 2};
    writePlan[QStringLiteral("B")][1] = {3, 4};
    m_adapter->readyWriteMirror(writePlan);
    QTRY_COMPARE(written.size(), 1);
    QVERIFY(written.first().at(0).toBool());
    const QList<FakeRequest> writes = m_proxy->requests();
    // Two devices with two bytes each. Requests 0 and 1 carry 3 and 4 to device 1, requests 2 and
    // 3 carry 1 and 2 to device 3.
    QCOMPARE(writes.size(), 4);
    QCOMPARE(int(writes.at(0).destination), 1);
    QCOMPARE(writes.at(0).data, QByteArray(1, char(3)));
    QCOMPARE(int(writes.at(2).destination), 3);
    QCOMPARE(writes.at(3).data, QByteArray(1, char(2)));
}

void TestDeviceDataAdapter::mirrorFailuresEndOnce()
{
    addSendingCards(QStringLiteral("A"), 3);
    DeviceBaseInfo a0(Model, QStringLiteral("A"), 0, true, 2, 3, 1);
    DeviceBaseInfo a1(Model, QStringLiteral("A"), 1, true, 2, 3, 1);
    DeviceBaseInfo a2(Model, QStringLiteral("A"), 2, true, 2, 3, 1);
    // Every request to device 1 times out, and the rule stays in force for the write below.
    m_proxy->failWhen([](const FakeRequest &r) { return r.destination == 1; }, CommResults::timeout,
                      PackageResults::timeOut);
    QSignalSpy read(m_adapter.get(), &DeviceDataAdapter::signal_allMirrorData);
    QMap<QString, QList<DeviceBaseInfo *>> plan;
    plan.insert(QStringLiteral("A"), {&a0, &a1, &a2});
    m_adapter->readyReadMirror(plan);
    // The end signal comes even though the walk broke off; a caller waiting for it would otherwise
    // hang.
    QTRY_COMPARE(read.size(), 1);
    // The walk ended at the failed device, which is not in the results.
    QCOMPARE(read.first().at(0).value<MirrorBytesMap>().value(QStringLiteral("A")).keys(), (QList<quint8>{0}));

    QSignalSpy written(m_adapter.get(), &DeviceDataAdapter::signal_writeMirrorEnd);
    MirrorBytesMap writePlan;
    // Device 1 comes first in this plan and still fails, so the single end signal must carry
    // false.
    writePlan[QStringLiteral("A")][1] = {1, 2};
    writePlan[QStringLiteral("A")][2] = {1, 2};
    m_adapter->readyWriteMirror(writePlan);
    QTRY_COMPARE(written.size(), 1);
    QVERIFY(!written.first().at(0).toBool());
    QTest::ignoreMessage(QtWarningMsg, "mirror write refused: nothing to write");
    m_adapter->readyWriteMirror(MirrorBytesMap());
    // Counted without waiting, because the refusal of an empty plan is signalled inside the call.
    QCOMPARE(written.size(), 2);
    QVERIFY(!written.last().at(0).toBool());
    // A plan with a missing device ends there, once.
    plan.insert(QStringLiteral("A"), {&a0, nullptr, &a2});
    // With the failure rule gone, only the null entry can end the next walk.
    m_proxy->clearRules();
    m_adapter->readyReadMirror(plan);
    QTRY_COMPARE(read.size(), 2);
    QCOMPARE(read.last().at(0).value<MirrorBytesMap>().value(QStringLiteral("A")).keys(), (QList<quint8>{0}));
}

// ---------------------------------------------------------------- gains

void TestDeviceDataAdapter::gainTables()
{
    // A chip without adjustable gain leaves every field as it was.
    CurrentGainInfo plain;
    // Every field gets a value that differs from the others, so any write to one of them would
    // show.
    plain.chipType = KivoEnumDefine::Chip_CommonBase;
    plain.redGain = 11;
    plain.redStep = 12;
    plain.stepCount = 13;
    plain.blueCurrent = 0.5f;
    QVERIFY(!DeviceDataAdapter::IsSupportGain(KivoEnumDefine::Chip_CommonBase));
    // All three functions have the same signature, and each runs on its own copy, so a change made
    // by one cannot hide behind another.
    for (auto op : {&DeviceDataAdapter::getChipGainStep, &DeviceDataAdapter::getChipGainValue,
                    &DeviceDataAdapter::GetDefaultGainValue}) {
        CurrentGainInfo info = plain;
        op(&info);
        QCOMPARE(info.redGain, 11);
        QCOMPARE(info.redStep, 12);
        QCOMPARE(info.stepCount, 13);
        QCOMPARE(info.blueCurrent, 0.5f);
    }

    // The MBI5042B's table, worked out from the chip's step rule: 64 steps,
    // step i selected by the code 4i + 2, of the factor (3i + 32) / 256
    // below step 32 and (3i - 63) / 65 from it; step 43 is its default.
    constexpr auto Chip = KivoEnumDefine::Chip_MBI5042B;
    // Steps run from 0 to 63; 64 is the first one outside the table.
    constexpr int Steps = 64;
    QVERIFY(DeviceDataAdapter::IsSupportGain(Chip));

    // Steps to codes and back to the same steps; the halves of the rule
    // meet between steps 31 and 32.
    CurrentGainInfo info;
    info.chipType = Chip;
    // The two ends of the table and the first step of the upper half, one in each colour.
    info.redStep = 0;
    info.greenStep = Steps - 1;
    info.blueStep = 32;
    DeviceDataAdapter::getChipGainValue(&info);
    // By the rule above the codes are 2 for step 0, 254 for step 63 and 130 for step 32.
    QCOMPARE(info.redGain, CardDecoder::gainCode(0));
    QCOMPARE(info.greenGain, CardDecoder::gainCode(Steps - 1));
    QCOMPARE(info.blueGain, CardDecoder::gainCode(32));
    // Step 0 gives 32 / 256 = 0.125 and step 63 gives 126 / 65, about 1.94. Step 32 gives 33 / 65,
    // about 0.51, just above the 125 / 256 of step 31.
    QCOMPARE(info.redCurrent, float(CardDecoder::gainFactor(Chip, 0)));
    QCOMPARE(info.greenCurrent, float(CardDecoder::gainFactor(Chip, Steps - 1)));
    QCOMPARE(info.blueCurrent, float(CardDecoder::gainFactor(Chip, 32)));
    CurrentGainInfo back;
    back.chipType = Chip;
    back.redGain = info.redGain;
    back.greenGain = info.greenGain;
    // A code read back from a card lacks the two low bits its colour word
    // does not carry: 4 × 31 still is step 31.
    back.blueGain = 4 * 31;
    // Full codes and shortened ones must both be understood: 126 is the full code of step 31 and
    // 124 the same without its low bits.
    DeviceDataAdapter::getChipGainStep(&back);
    QCOMPARE(back.redStep, 0);
    QCOMPARE(back.greenStep, Steps - 1);
    QCOMPARE(back.blueStep, 31);
    QCOMPARE(back.blueCurrent, float(CardDecoder::gainFactor(Chip, 31)));
    QCOMPARE(back.stepCount, Steps);
    // Turning the steps back into codes restores the full form, so the 124 read from the card
    // becomes 126.
    DeviceDataAdapter::getChipGainValue(&back);
    QCOMPARE(back.redGain, info.redGain);
    QCOMPARE(back.greenGain, info.greenGain);
    QCOMPARE(back.blueGain, CardDecoder::gainCode(31));

    // A step beyond the table gives -1 and no factor of its own.
    CurrentGainStepInfo table;
    table.stepCount = 2;
    table.steps.insert(0, RegistorGainMapping{0.5f, 10});
    table.steps.insert(1, RegistorGainMapping{1.25f, 20});
    // 7 is in neither entry, so it shows whether the function wrote to the factor at all.
    float factor = 7;
    QCOMPARE(DeviceDataAdapter::GetGainValue(1, table, &factor), 20);
    QCOMPARE(factor, 1.25f);
    factor = 7;
    QCOMPARE(DeviceDataAdapter::GetGainValue(2, table, &factor), -1);
    QCOMPARE(factor, 7.0f);
    // Valid steps end at 63, so this is one too many for the real table.
    info.redStep = Steps;
    DeviceDataAdapter::getChipGainValue(&info);
    QCOMPARE(info.redGain, -1);
    // Here the current becomes 0 and does not keep its earlier value, although GetGainValue()
    // itself leaves the factor alone.
    QCOMPARE(info.redCurrent, 0.0f);

    CurrentGainInfo defaults;
    defaults.chipType = Chip;
    DeviceDataAdapter::GetDefaultGainValue(&defaults);
    // Step 43 lies in the upper half of the rule: the code is 4 × 43 + 2 = 174 and the factor (3 ×
    // 43 - 63) / 65 = 66 / 65.
    QCOMPARE(defaults.redStep, 43);
    QCOMPARE(defaults.greenStep, 43);
    QCOMPARE(defaults.blueGain, CardDecoder::gainCode(43));
    QCOMPARE(defaults.blueCurrent, 66.0f / 65.0f);
    QCOMPARE(defaults.stepCount, Steps);
}

// Runs the slots under a QCoreApplication, which supplies the event loop for the waits and needs
// no display.
QTEST_GUILESS_MAIN(TestDeviceDataAdapter)
#include "tst_devicedataadapter.moc"
