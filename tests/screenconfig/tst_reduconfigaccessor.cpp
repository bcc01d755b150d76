/*
 * Runs ReduConfigAccessor, which copies the port settings of a main sending card to a backup port,
 * against the simulated card memory of FakeLinkProxy. init() gives each test row a new proxy with
 * cards 0, 1 and 255 and a controller table for two cards. A test describes the backup relations
 * in m_list, and most fill the main card and let run() start the accessor and wait for its single
 * report. The logged requests, the bytes in card memory or the images the accessor built are then
 * compared. The relations belong to m_list until cleanup() deletes them.
 */
#include "fakelinkproxy.h"
#include "reduconfigaccessor.h"

#include <QtTest>

namespace {

const QString Com = QStringLiteral("COM3");

// Collects what the callback reports. The count is kept beside the result because a second report
// must show up, and because ok is false both before any report and after a failure.
struct Outcome
{
    int calls = 0;
    bool ok = false;
    QString portName;
    void *sender = nullptr;
};

void record(void *sender, QString portName, bool ok, void *user)
{
    auto *o = static_cast<Outcome *>(user);
    ++o->calls;
    o->ok = ok;
    o->portName = portName;
    o->sender = sender;
}

BackInfo *relation(int mstDevice, int mstPort, int slvDevice, int slvPort)
{
    auto *b = new BackInfo;
    b->mstComName = Com;
    b->slvComName = Com;
    b->mstDevice = qint8(mstDevice);
    b->mstPort = qint8(mstPort);
    b->slvDevice = qint8(slvDevice);
    b->slvPort = qint8(slvPort);
    return b;
}

// Bytes that differ per position, so a copied range is recognisable.
QByteArray pattern(int length, int seed)
{
    QByteArray bytes(length, '\0');
    // The odd step of 7 runs through all 256 byte values before repeating. With seed 1 the bytes
    // at 80 and 89 are 49 and 112, so settings taken from the neighbouring port stand out.
    for (int i = 0; i < length; ++i)
        bytes[i] = char((i * 7 + seed) & 0xFF);
    return bytes;
}

QStringList tagsOf(const QList<FakeRequest> &requests)
{
    QStringList tags;
    for (const FakeRequest &r : requests)
        tags << r.tag;
    return tags;
}

} // namespace

class tst_ReduConfigAccessor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void portPlaces_data();
    void portPlaces();
    void hardwareTable_data();
    void hardwareTable();
    void emptyListReportsAtOnce_data();
    void emptyListReportsAtOnce();
    void copiesPortInsideOneCard();
    void wideCardsOntoAnotherCard();
    void everyFailureReportsOnce_data();
    void everyFailureReportsOnce();
    void allMasterWritesRefused();

private:
    void setCardCount(int count);
    void fillMainCard(quint8 card, int ports);
    // Runs the accessor over m_list; true when the run ended with one report.
    bool run(ReduConfigAccessor &accessor, Outcome &outcome);

    FakeLinkProxy *m_proxy = nullptr;
    QList<BackInfo *> m_list;
};

void tst_ReduConfigAccessor::init()
{
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    for (quint8 card : {quint8(0), quint8(1), quint8(255)})
        m_proxy->memory().addCard(SimulatedCardMemory::sender(Com, card));
    setCardCount(2);
}

void tst_ReduConfigAccessor::cleanup()
{
    m_proxy->stop();
    delete m_proxy;
    qDeleteAll(m_list);
    m_list.clear();
}

void tst_ReduConfigAccessor::setCardCount(int count)
{
    IOrvServerBaseProxy::EquipmentMap table;
    if (count >= 0) {
        auto *row = new EquipmentInfo;
        row->setEquipTypeCount(count);
        table.insert(Com, row);
    }
    m_proxy->setEquipmentTable(table);
}

// Fills the three areas that are copied, each with its own seed, so that bytes from the wrong area
// do not match. The position area grows by 4096 bytes a port: 2 ports give 8192 bytes, 10 give
// 40960.
void tst_ReduConfigAccessor::fillMainCard(quint8 card, int ports)
{
    const CardKey key = SimulatedCardMemory::sender(Com, card);
    m_proxy->memory().setBytes(key, 0x02000000, pattern(512, 1));
    m_proxy->memory().setBytes(key, 0x03100000, pattern(768, 2));
    m_proxy->memory().setBytes(key, 0x03000000, pattern(4096 * ports, 3));
}

// Returns true for a failed run too, as long as it was reported once with the right sender and
// port; the caller checks outcome.ok. The outcome must come in with zero calls, since the count is
// compared with exactly 1.
bool tst_ReduConfigAccessor::run(ReduConfigAccessor &accessor, Outcome &outcome)
{
    if (!accessor.sendReduInfo(&m_list, &record, &outcome))
        return false;
    if (!QTest::qWaitFor([&] { return outcome.calls > 0; }, 5000))
        return false;
    // Answers still under way must not bring a second report.
    const bool again = QTest::qWaitFor([&] { return outcome.calls > 1; }, 100);
    return !again && outcome.calls == 1 && outcome.sender == &accessor && outcome.portName == Com;
}

// Flags and locations lie in groups: ports 0 to 3 use 24 + port and 80 + 9 * port, ports 4 to 7
// start again at 152 and 176, port 8 at 256 and 304. Port 7 therefore has its location at 176 + 9
// * 3 = 203. Card numbers take 32 bytes a port up to 224 for port 7, but port 8 begins at 512 and
// not at 256.
void tst_ReduConfigAccessor::portPlaces_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("count");
    QTest::newRow("port 0") << 0 << 24 << 80 << 0;
    QTest::newRow("port 3") << 3 << 27 << 107 << 96;
    QTest::newRow("port 4") << 4 << 152 << 176 << 128;
    QTest::newRow("port 7") << 7 << 155 << 203 << 224;
    QTest::newRow("port 8") << 8 << 256 << 304 << 512;
}

void tst_ReduConfigAccessor::portPlaces()
{
    QFETCH(int, port);
    QFETCH(int, flag);
    QFETCH(int, location);
    QFETCH(int, count);
    int start = -1;
    int length = -1;
    ReduConfigAccessor::getHotBackFlagStartIndex(port, start, length);
    QCOMPARE(start, flag);
    QCOMPARE(length, 1);
    ReduConfigAccessor::getPortLocSizeStartIndex(port, start, length);
    QCOMPARE(start, location);
    QCOMPARE(length, 9);
    ReduConfigAccessor::getCardNumberStartIndex(port, start, length);
    QCOMPARE(start, count);
    QCOMPARE(length, 32);
    ReduConfigAccessor::getScanBoardLocSizeMap(port, start, length);
    QCOMPARE(start, port * 4096);
}

void tst_ReduConfigAccessor::hardwareTable_data()
{
    QTest::addColumn<int>("cards"); // -1: the link has no controller-table entry
    QTest::addColumn<QList<QList<int>>>("relations");
    QTest::addColumn<QByteArray>("table");
    QTest::newRow("one card, port 0 to 1")
        << 1 << QList<QList<int>>{{0, 0, 0, 1}} << QByteArray::fromHex("9a0100060001" "00000001");
    QTest::newRow("between cards: no record")
        << 2 << QList<QList<int>>{{0, 1, 1, 1}} << QByteArray::fromHex("9a0200" "090000" "090000");
    QTest::newRow("sorted by card, then port, descending")
        << 2 << QList<QList<int>>{{0, 0, 0, 2}, {1, 0, 1, 2}, {1, 1, 1, 3}}
        << QByteArray::fromHex("9a0200" "090001" "0d0002" "00000002" "01010103" "01000102");
    QTest::newRow("card beyond the cascade is left out")
        << 1 << QList<QList<int>>{{0, 0, 0, 1}, {1, 0, 1, 1}} << QByteArray::fromHex("9a0100060001" "00000001");
    // Without an entry the number of cards comes from the relations: the highest main card is 1,
    // so two are assumed.
    QTest::newRow("no table entry: highest main card + 1")
        << -1 << QList<QList<int>>{{1, 0, 1, 1}} << QByteArray::fromHex("9a0200" "090000" "090001" "01000101");
}

void tst_ReduConfigAccessor::hardwareTable()
{
    QFETCH(int, cards);
    QFETCH(QList<QList<int>>, relations);
    QFETCH(QByteArray, table);
    setCardCount(cards);
    for (const QList<int> &r : relations)
        m_list.append(relation(r.at(0), r.at(1), r.at(2), r.at(3)));
    // Only the pointers are copied. Building the table sorts the relations, and this copy shows
    // whether the sorting was done on the caller's list.
    const QList<BackInfo *> before = m_list;

    ReduConfigAccessor accessor(m_proxy);
    accessor.setCurrentPortName(Com);
    QCOMPARE(accessor.hardwareBackupTable(m_list), table);
    QCOMPARE(m_list, before); // the caller's order stays
}

void tst_ReduConfigAccessor::emptyListReportsAtOnce_data()
{
    QTest::addColumn<bool>("null");
    QTest::newRow("null list") << true;
    QTest::newRow("empty list") << false;
}

// No event loop runs between the call and the checks, so the one successful report must arrive
// inside sendReduInfo itself. Nothing may be sent, and the port name is still filled in.
void tst_ReduConfigAccessor::emptyListReportsAtOnce()
{
    QFETCH(bool, null);
    ReduConfigAccessor accessor(m_proxy);
    accessor.setCurrentPortName(Com);
    Outcome outcome;
    QVERIFY(accessor.sendReduInfo(null ? nullptr : &m_list, &record, &outcome));
    QCOMPARE(outcome.calls, 1);
    QVERIFY(outcome.ok);
    QCOMPARE(outcome.portName, Com);
    QCOMPARE(m_proxy->requestCount(), 0);
}

void tst_ReduConfigAccessor::copiesPortInsideOneCard()
{
    setCardCount(1);
    fillMainCard(0, 2);
    m_list = {relation(0, 0, 0, 1)};
    ReduConfigAccessor accessor(m_proxy);
    accessor.setCurrentPortName(Com);
    Outcome outcome;
    QVERIFY(run(accessor, outcome));
    QVERIFY(outcome.ok);

    const QList<FakeRequest> requests = m_proxy->requests();
    // The order matters: the main port's backup flag is cleared first, then the areas are read,
    // the changed copies written back, and the table comes last. With a single main-card write,
    // that write already carries the tag of the last one.
    QCOMPARE(tagsOf(requests),
             (QStringList{"SendMasterComplete", "ReadSenderParameters", "ReadSenderLoadedInfo",
                          "ReadScannerPositionInfo", "WriteSenderParameters", "WriteScannerPositionInfo",
                          "WriteReduComplete", "WriteHardWareBackupFlagComplete"}));
    QCOMPARE(requests.at(0).address, quint32(0x02000018));
    QCOMPARE(requests.at(0).data, QByteArray(1, '\0'));
    QCOMPARE(requests.at(2).length, 512);
    QCOMPARE(requests.at(3).length, 8192);
    for (const FakeRequest &r : requests)
        QCOMPARE(r.timeout, 3000);
    const FakeRequest &table = requests.last();
    QCOMPARE(table.destination, quint8(255));
    QCOMPARE(table.address, quint32(0x02300000));
    QCOMPARE(table.data, QByteArray::fromHex("9a010006000100000001"));

    // Port 1 of card 0 now carries port 0's settings and the backup flag.
    const CardKey card0 = SimulatedCardMemory::sender(Com, 0);
    SimulatedCardMemory &memory = m_proxy->memory();
    const QByteArray params = pattern(512, 1);
    // The backup flag of port 1 lies at 24 + 1 and its location at 80 + 9 = 89, which now holds
    // the 9 bytes from 80.
    QCOMPARE(memory.bytes(card0, 0x02000000 + 25, 1), QByteArray(1, char(0x80)));
    QCOMPARE(memory.bytes(card0, 0x02000000 + 24, 1), QByteArray(1, '\0'));
    QCOMPARE(memory.bytes(card0, 0x02000000 + 89, 9), params.mid(80, 9));
    QCOMPARE(memory.bytes(card0, 0x03100000 + 32, 32), pattern(768, 2).mid(0, 32));
    QCOMPARE(memory.bytes(card0, 0x03000000 + 4096, 4096), pattern(8192, 3).mid(0, 4096));
}

// Ten ports bring in the upper half of the parameter area: port 8 has its flag at 256, so extra
// requests read and write the 256 bytes from 0x02000100. Its card numbers start at 512, just past
// the 512 bytes read in the small case, and here 768 are read.
void tst_ReduConfigAccessor::wideCardsOntoAnotherCard()
{
    fillMainCard(0, 10);
    m_list = {relation(0, 8, 1, 8), relation(0, 1, 1, 2)};
    ReduConfigAccessor accessor(m_proxy);
    accessor.setCurrentPortName(Com);
    accessor.setCurrentDevicePortCount(10);
    Outcome outcome;
    QVERIFY(run(accessor, outcome));
    QVERIFY(outcome.ok);

    const QList<FakeRequest> requests = m_proxy->requests();
    // Card 0 is read once although it is the main card of both relations.
    QCOMPARE(tagsOf(requests),
             (QStringList{"SendMasterFlag", "SendMasterComplete", "ReadSenderParameters", "ReadSender16Parameters",
                          "ReadSenderLoadedInfo", "ReadScannerPositionInfo", "WriteSenderParameters",
                          "WriteSender16Parameters", "WriteScannerPositionInfo", "WriteReduComplete",
                          "WriteHardWareBackupFlagComplete"}));
    QCOMPARE(requests.at(0).address, quint32(0x02000100));
    QCOMPARE(requests.at(3).address, quint32(0x02000100));
    QCOMPARE(requests.at(4).length, 768);
    QCOMPARE(requests.at(5).length, 40960);
    for (int i = 6; i < 10; ++i)
        QCOMPARE(requests.at(i).destination, quint8(1));
    QCOMPARE(requests.at(6).data.size(), 512);
    QCOMPARE(requests.at(7).data, requests.at(6).data.right(256));
    QCOMPARE(requests.at(10).data, QByteArray::fromHex("9a0200" "090000" "090000"));

    const ReduConfigAccessor::SenderHWInfo *backup = accessor.backupImages().value(1);
    QVERIFY(backup);
    QCOMPARE(accessor.backupImages().size(), 1);
    const QByteArray params = pattern(512, 1);
    QCOMPARE(backup->parameters.size(), 512);
    QCOMPARE(quint8(backup->parameters.at(256)), quint8(0x80)); // port 8
    QCOMPARE(quint8(backup->parameters.at(26)), quint8(0x80));  // port 2
    QCOMPARE(backup->parameters.mid(304, 9), params.mid(304, 9));
    // Port 1 goes to port 2, so the source and target places differ: 80 + 9 = 89 is copied to 80 +
    // 18 = 98, and the card numbers below from 32 to 64.
    QCOMPARE(backup->parameters.mid(98, 9), params.mid(89, 9));
    QCOMPARE(backup->cardNumbers.mid(512, 32), pattern(768, 2).mid(512, 32));
    QCOMPARE(backup->cardNumbers.mid(64, 32), pattern(768, 2).mid(32, 32));
    QCOMPARE(backup->positions.mid(8 * 4096, 4096), pattern(40960, 3).mid(8 * 4096, 4096));
    QCOMPARE(backup->positions.mid(2 * 4096, 4096), pattern(40960, 3).mid(4096, 4096));
    // Ports without a relation keep the main card's settings.
    QCOMPARE(backup->positions.mid(0, 4096), pattern(40960, 3).mid(0, 4096));
    QCOMPARE(m_proxy->memory().bytes(SimulatedCardMemory::sender(Com, 1), 0x03000000, 40960), backup->positions);
}

// The refuse column separates a request that is turned down when it is made from one that is taken
// and fails later. tableSent is true only for the rows where the table write itself goes wrong,
// since the earlier steps have to succeed before it is sent.
void tst_ReduConfigAccessor::everyFailureReportsOnce_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<bool>("tableSent");
    QTest::newRow("intermediate master write fails") << "SendMasterFlag" << false << false;
    QTest::newRow("last master write fails") << "SendMasterComplete" << false << false;
    QTest::newRow("last master write refused") << "SendMasterComplete" << true << false;
    QTest::newRow("middle read fails") << "ReadSenderLoadedInfo" << false << false;
    QTest::newRow("read refused") << "ReadScannerPositionInfo" << true << false;
    QTest::newRow("intermediate backup write fails") << "WriteSenderParameters" << false << false;
    QTest::newRow("backup write refused") << "WriteScannerPositionInfo" << true << false;
    QTest::newRow("last backup write fails") << "WriteReduComplete" << false << false;
    QTest::newRow("table write fails") << "WriteHardWareBackupFlagComplete" << false << true;
    QTest::newRow("table write refused") << "WriteHardWareBackupFlagComplete" << true << true;
    QTest::newRow("link not in the controller table") << QString() << false << false;
}

void tst_ReduConfigAccessor::everyFailureReportsOnce()
{
    QFETCH(QString, tag);
    QFETCH(bool, refuse);
    QFETCH(bool, tableSent);
    fillMainCard(0, 2);
    m_list = {relation(0, 1, 1, 1), relation(0, 0, 1, 0)};
    // An empty tag selects the case without a controller-table entry, where no request is made to
    // go wrong.
    if (tag.isEmpty())
        setCardCount(-1);
    else if (refuse)
        m_proxy->refuseWhen(FakeLinkProxy::tagIs(tag));
    else
        m_proxy->failWhen(FakeLinkProxy::tagIs(tag), CommResults::ok, PackageResults::ok, 3);

    ReduConfigAccessor accessor(m_proxy);
    accessor.setCurrentPortName(Com);
    Outcome outcome;
    QVERIFY(run(accessor, outcome));
    QVERIFY(!outcome.ok);
    QCOMPARE(tagsOf(m_proxy->requests()).contains("WriteHardWareBackupFlagComplete"), tableSent);
}

// When none of the main-card writes is taken, sendReduInfo returns false and the callback stays
// silent. If just one is refused, the run has started, so it returns true and reports the failure
// through the callback, as the row "last master write refused" expects.
void tst_ReduConfigAccessor::allMasterWritesRefused()
{
    m_list = {relation(0, 1, 1, 1), relation(0, 0, 1, 0)};
    m_proxy->refuseWhen(FakeLinkProxy::any());
    ReduConfigAccessor accessor(m_proxy);
    accessor.setCurrentPortName(Com);
    Outcome outcome;
    QVERIFY(!accessor.sendReduInfo(&m_list, &record, &outcome));
    QCOMPARE(outcome.calls, 0);
    // The accessor is free for a new run.
    m_proxy->clearRules();
    fillMainCard(0, 2);
    QVERIFY(run(accessor, outcome));
    QVERIFY(outcome.ok);
}

QTEST_GUILESS_MAIN(tst_ReduConfigAccessor)
#include "tst_reduconfigaccessor.moc"
