/*
 * Runs the receiving-card version collector and the bit-error collector against a fake link and
 * checks what they store, what they request and how they report the end. Each test fills the model
 * and usually the simulated card memory, gives a collector that model, attaches signal spies and
 * then starts the read. Most reads finish through the event loop, so the tests wait for the
 * completion signal before looking at the model or the recorded requests. The capability
 * description is set up once, while proxy and model are new for each test.
 */
#include "collectorfixtures.h"
#include "devicecapabilitycollection.h"
#include "scannerboarderrorrate.h"
#include "scannerboardversioncontroller.h"
#include "sensorrecords.h"

#include <QtTest>

using namespace CollectorFixtures;

namespace {

const QString Com = QStringLiteral("COM1");
// The one model number that gets a description file, under the name KS-1.
constexpr int KnownModel = 0x1101;

// The counts sit deep inside the cabinet's own monitor data, and a successful pass adds one entry.
// An empty list therefore means that no count was stored for this cabinet.
QList<int> countsOf(CabinetInScreenModelData *cabinet)
{
    return cabinet->getMonitorDataModel()->scannerMonitorData()->getErrorRateModelData()->getErrorRateList();
}

} // namespace

// The receiving-card version and bit-error collectors walk like the card
// data collector; these tests cover what they do differently.
class TestCabinetCollectors : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void versionsOfEveryAnsweringCard();
    void versionsThroughThePartner();
    void versionFailureWithoutPartnerSkipsThePort();
    void versionsEmptyScreenListEndsWithTrue();
    void errorRateCountsPerPass();
    void errorRateScreenChoice_data();
    void errorRateScreenChoice();
    void errorRateFailureSkipsRestOfPort();

private:
    // Holds the description file for the lifetime of the test object; the folder is removed with
    // it.
    QTemporaryDir m_caps;
    // Proxy and model are created in init() and deleted in cleanup(), so no test may keep a
    // pointer to them.
    FakeLinkProxy *m_proxy = nullptr;
    MonitorStoreController *m_model = nullptr;
};

// The description is written before the collection is created on its folder. If either step fails
// here, Qt Test does not run the test functions.
void TestCabinetCollectors::initTestCase()
{
    QVERIFY(writeCapability(m_caps.path(), KnownModel, QStringLiteral("KS-1")));
    QVERIFY(DeviceCapabilityCollection::createInstance(m_caps.path()));
}

// Runs before each test function and before each data row, so requests, card contents and injected
// failures do not carry over.
void TestCabinetCollectors::init()
{
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    m_model = new MonitorStoreController;
}

// The collectors are local to the test functions, so they are already destroyed when the model and
// proxy they point to are deleted.
void TestCabinetCollectors::cleanup()
{
    delete m_model;
    delete m_proxy;
}

// Two cards on two devices answer in full, and each must give one record with an FPGA line
// followed by an MCU line.
void TestCabinetCollectors::versionsOfEveryAnsweringCard()
{
    const QList<CabinetSpec> cabinets{{Com, 0, 0, 0}, {Com, 1, 0, 0}};
    addScreen(m_model, QStringLiteral("A"), cabinets);
    // Device 1's model has no description: its record gets no device name.
    setSendCards(m_model, {{Com, {{KnownModel, 4}, {0x7777, 4}}}});
    for (const CabinetSpec &spec : cabinets) {
        // The model number is sent low byte first: 34 12 is 0x1234, the 4660 expected below.
        m_proxy->memory().setBytes(receiverKey(spec), 0x00000000, QByteArray::fromHex("3412"));
        // Version bytes are shown in hexadecimal without leading zeros, so 01 00 0a 1f must come
        // out as V1.0.a.1f. The remark fills the block to its last byte, so no zero byte ends it
        // and the whole 248 characters must be kept.
        m_proxy->memory().setBytes(receiverKey(spec), 0x08000000,
                                   programBlock(QByteArray::fromHex("01000a1f"), QByteArray(248, 'r')));
        m_proxy->memory().setBytes(receiverKey(spec), 0x09000000,
                                   programBlock(QByteArray::fromHex("02030405"), "mcu note"));
    }
    ScannerBoardVersionController collector(m_proxy, FactoryScannerVersion);
    collector.modelController = m_model;
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    QSignalSpy progress(&collector, &HWDataControllerBase::signal_resultProcess);
    collector.readDeviceInfo(FactoryScannerVersion);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QCOMPARE(done.at(0).at(1).value<en_dev_Factory_Type>(), FactoryScannerVersion);
    // One progress signal for each of the two cabinets.
    QCOMPARE(progress.count(), 2);
    QCOMPARE(progress.at(0).at(0).value<enum_socket_cmd_Type>(), CmdScannerVersion);

    const QList<FirmwareVersionInfo *> versions = m_model->getListFirmwareVersionInfo();
    QCOMPARE(versions.size(), 2);
    const FirmwareVersionInfo *first = versions.at(0);
    QCOMPARE(first->getDeviceType(), 1);
    QCOMPARE(first->getModeID(), 4660);
    QCOMPARE(first->getDeviceName(), QStringLiteral("KS-1"));
    QCOMPARE(first->getStrPortName(), Com);
    const QList<ProgramModelData *> lines = first->getListProgramInfo();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0)->getVersionName(), QStringLiteral("FPGA"));
    QCOMPARE(lines.at(0)->getStrFrimware(), QStringLiteral("V1.0.a.1f"));
    QCOMPARE(lines.at(0)->getStrMark(), QString(248, QLatin1Char('r')));
    QCOMPARE(lines.at(1)->getVersionName(), QStringLiteral("MCU"));
    QCOMPARE(lines.at(1)->getStrFrimware(), QStringLiteral("V2.3.4.5"));
    QCOMPARE(lines.at(1)->getStrMark(), QStringLiteral("mcu note"));
    QCOMPARE(lines.at(1)->getVersionType(), 5);
    // A model number without a description does not cost the card its record; only the name stays
    // empty.
    QCOMPARE(versions.at(1)->getDeviceName(), QString());
}

// A failure on the own port makes the collector start the card again through the partner, here
// device 1 port 2. All three reads are repeated there, including the two that had already
// succeeded.
void TestCabinetCollectors::versionsThroughThePartner()
{
    const QList<CabinetSpec> cabinets{{Com, 0, 0, 0}};
    addScreen(m_model, QStringLiteral("A"), cabinets);
    setSendCards(m_model, {{Com, {{KnownModel, 4}, {KnownModel, 4}}}}, {{Com, {{0, 0, 1, 2}}}});
    const CardKey own = receiverKey(cabinets.at(0));
    const CardKey partner = SimulatedCardMemory::receiver(Com, 1, 2, 0);
    m_proxy->memory().setBytes(own, 0x08000000, programBlock(QByteArray::fromHex("01010101"), "own"));
    m_proxy->memory().setBytes(partner, 0x08000000, programBlock(QByteArray::fromHex("02020202"), "partner"));
    m_proxy->memory().setBytes(partner, 0x09000000, programBlock(QByteArray::fromHex("03030303"), "p"));
    // The MCU read fails on the own port only.
    m_proxy->failWhen(
        [own](const FakeRequest &r) { return r.key() == own && r.tag == QLatin1String("Mcu_info"); },
        CommResults::timeout, PackageResults::timeOut);
    ScannerBoardVersionController collector(m_proxy, FactoryScannerVersion);
    collector.modelController = m_model;
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    collector.readDeviceInfo(FactoryScannerVersion);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    const QList<FirmwareVersionInfo *> versions = m_model->getListFirmwareVersionInfo();
    QCOMPARE(versions.size(), 1);
    QCOMPARE(versions.at(0)->getListProgramInfo().at(0)->getStrFrimware(), QStringLiteral("V2.2.2.2"));
    // The record keeps the cabinet's own address, device 0 port 0, although its data came through
    // device 1 port 2.
    QCOMPARE(int(versions.at(0)->getIDeviceID()), 0);
    QCOMPARE(int(versions.at(0)->getINetPortID()), 0);
    QStringList order;
    for (const FakeRequest &r : m_proxy->requests())
        order << QStringLiteral("%1/%2 %3").arg(r.destination).arg(r.port).arg(r.tag);
    // The entries are destination/port and tag. The own path gets as far as the failing MCU read,
    // then the partner path runs from its first read.
    QCOMPARE(order, (QStringList{"0/0 MODEL_info", "0/0 FPGA_Info", "0/0 Mcu_info", "1/2 MODEL_info",
                                 "1/2 FPGA_Info", "1/2 Mcu_info"}));
}

// No sending-card relations are set, so there is no second path. Card 1 of port 0 is silent, which
// must also end the reading of card 2 behind it, while port 1 is still read.
void TestCabinetCollectors::versionFailureWithoutPartnerSkipsThePort()
{
    const QList<CabinetSpec> cabinets{{Com, 0, 0, 0}, {Com, 0, 0, 1}, {Com, 0, 0, 2}, {Com, 0, 1, 0}};
    addScreen(m_model, QStringLiteral("A"), cabinets);
    for (const CabinetSpec &spec : cabinets)
        m_proxy->memory().addCard(receiverKey(spec));
    // Cards 0 and 2 of port 0 stay present, so card 2 lacks a record because it was skipped and
    // not because it was silent.
    m_proxy->memory().removeCard(receiverKey(cabinets.at(1)));
    ScannerBoardVersionController collector(m_proxy, FactoryScannerVersion);
    collector.modelController = m_model;
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    collector.readDeviceInfo(FactoryScannerVersion);
    QTRY_COMPARE(done.count(), 1);
    // A card gave no record: reported, never as a plain success.
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QVERIFY(collector.lastRunPartial());
    // The two records are for card 0 of port 0 and card 0 of port 1.
    QCOMPARE(m_model->getListFirmwareVersionInfo().size(), 2);
    // Card 1 is asked once without success, and there is no entry for card 2.
    QCOMPARE(targets(*m_proxy, QStringLiteral("MODEL_info")), (QList<QList<int>>{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}}));
    // Nothing is set offline by this collector.
    QVERIFY(cabinetAt(*m_model, 0, 0, 2)->getIsOnline());
}

void TestCabinetCollectors::versionsEmptyScreenListEndsWithTrue()
{
    ScannerBoardVersionController collector(m_proxy, FactoryScannerVersion);
    collector.modelController = m_model;
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    collector.readDeviceInfo(FactoryScannerVersion);
    // Compared without waiting: with no cabinets the report has to arrive before readDeviceInfo
    // returns. The result is true here, while the card data collector reports false for an empty
    // list.
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), true);
}

// Counts are appended and not replaced: after two passes each cabinet holds two entries.
void TestCabinetCollectors::errorRateCountsPerPass()
{
    const QList<CabinetSpec> cabinets{{Com, 0, 0, 0}, {Com, 0, 0, 1}};
    addScreen(m_model, QStringLiteral("A"), cabinets);
    // The count is two bytes, low byte first: 34 12 gives 4660 and 07 00 gives 7.
    m_proxy->memory().setBytes(receiverKey(cabinets.at(0)), 0x0200014B, QByteArray::fromHex("3412"));
    m_proxy->memory().setBytes(receiverKey(cabinets.at(1)), 0x0200014B, QByteArray::fromHex("0700"));
    ScannerBoardErrorRate collector(m_proxy, FactoryErrorRate);
    collector.modelController = m_model;
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    QSignalSpy progress(&collector, &HWDataControllerBase::signal_resultProcess);
    // The same collector is used for both passes, so a finished run must leave it ready to start
    // again. The spies keep counting, hence pass + 1.
    for (int pass = 0; pass < 2; ++pass) {
        collector.readDeviceInfo(FactoryErrorRate);
        QTRY_COMPARE(done.count(), pass + 1);
        QCOMPARE(done.last().at(0).toBool(), true);
        QCOMPARE(done.last().at(1).value<en_dev_Factory_Type>(), FactoryErrorRate);
    }
    QCOMPARE(countsOf(cabinetAt(*m_model, 0, 0, 0)), (QList<int>{4660, 4660}));
    QCOMPARE(countsOf(cabinetAt(*m_model, 0, 0, 1)), (QList<int>{7, 7}));
    // Two cabinets in two passes make four progress signals.
    QCOMPARE(progress.count(), 4);
    QCOMPARE(progress.at(0).at(0).value<enum_socket_cmd_Type>(), CmdErrorRate);
}

// Rows that pair a list of refresh requests with the screens that should be read. In these rows
// type 0 picks one screen by name, and type 3 does not limit the choice.
void TestCabinetCollectors::errorRateScreenChoice_data()
{
    QTest::addColumn<QStringList>("requests"); // "type:name" in list order
    QTest::addColumn<QStringList>("readScreens");
    QTest::newRow("no request") << QStringList{} << QStringList{"A", "B"};
    QTest::newRow("other select type") << QStringList{"3:B"} << QStringList{"A", "B"};
    QTest::newRow("one screen") << QStringList{"0:B"} << QStringList{"B"};
    // Only the first of the two type 0 requests takes effect, so B is not read.
    QTest::newRow("first counts") << QStringList{"0:A", "0:B"} << QStringList{"A"};
    // An unknown name does not fall back to reading both screens: nothing is read, and the run
    // still reports true.
    QTest::newRow("no such screen") << QStringList{"0:C"} << QStringList{};
}

void TestCabinetCollectors::errorRateScreenChoice()
{
    QFETCH(QStringList, requests);
    QFETCH(QStringList, readScreens);
    // Screen A lies on device 0 and screen B on device 1, so the destination of a request tells
    // which screen was read.
    addScreen(m_model, QStringLiteral("A"), {{Com, 0, 0, 0}});
    addScreen(m_model, QStringLiteral("B"), {{Com, 1, 0, 0}});
    m_proxy->memory().addCard(SimulatedCardMemory::receiver(Com, 0, 0, 0));
    m_proxy->memory().addCard(SimulatedCardMemory::receiver(Com, 1, 0, 0));
    QList<AppointRefreshModel *> list;
    for (const QString &text : requests) {
        auto *request = new AppointRefreshModel;
        // "0:B" is split at the colon into select type 0 and screen name B.
        request->setSelectTypes(text.section(QLatin1Char(':'), 0, 0).toInt());
        request->setScreenName(text.section(QLatin1Char(':'), 1));
        list << request;
    }
    m_model->setAppointRefreshList(list);
    ScannerBoardErrorRate collector(m_proxy, FactoryErrorRate);
    collector.modelController = m_model;
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    collector.readDeviceInfo(FactoryErrorRate);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QStringList read;
    for (const FakeRequest &r : m_proxy->requests())
        read << (r.destination == 0 ? QStringLiteral("A") : QStringLiteral("B"));
    // Comparing complete lists also proves that a chosen screen gets exactly one request and the
    // other gets none.
    QCOMPARE(read, readScreens);
}

void TestCabinetCollectors::errorRateFailureSkipsRestOfPort()
{
    const QList<CabinetSpec> cabinets{{Com, 0, 0, 0}, {Com, 0, 0, 1}, {Com, 0, 0, 2}, {Com, 0, 1, 0}};
    addScreen(m_model, QStringLiteral("A"), cabinets);
    for (const CabinetSpec &spec : cabinets)
        m_proxy->memory().setBytes(receiverKey(spec), 0x0200014B, QByteArray::fromHex("0100"));
    // Card 1 answers with three bytes where the other cards give two. A reply of the wrong length
    // counts as a failed read, so the rest of port 0 is skipped.
    m_proxy->replyWhen(FakeLinkProxy::cardIs(receiverKey(cabinets.at(1))), QByteArray::fromHex("010000"));
    ScannerBoardErrorRate collector(m_proxy, FactoryErrorRate);
    collector.modelController = m_model;
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    collector.readDeviceInfo(FactoryErrorRate);
    QTRY_COMPARE(done.count(), 1);
    // A run with skipped cards reports false and is marked partial, yet the counts that were read
    // stay in the model.
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QVERIFY(collector.lastRunPartial());
    QCOMPARE(countsOf(cabinetAt(*m_model, 0, 0, 0)).size(), 1);
    QVERIFY(countsOf(cabinetAt(*m_model, 0, 0, 1)).isEmpty());
    QVERIFY(countsOf(cabinetAt(*m_model, 0, 0, 2)).isEmpty());
    QCOMPARE(countsOf(cabinetAt(*m_model, 0, 1, 0)).size(), 1);
    // Skipping a cabinet leaves its online state alone.
    QVERIFY(cabinetAt(*m_model, 0, 0, 2)->getIsOnline());
}

QTEST_GUILESS_MAIN(TestCabinetCollectors)
#include "tst_cabinetcollectors.moc"
