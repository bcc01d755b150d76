/*
 * Checks how a ScreenDataSender sorts cabinets by port, turns them into numbered steps of card
 * writes, and reports the outcome through a callback. The classification tests feed the sender
 * directly and need no proxy; the others run setDevice(), then a begin call, and wait for the
 * callback. FakeLinkProxy logs the requests and applies them to a simulated card memory, so a test
 * can check both the frames and the bytes they leave behind. Delta sends depend on the record that
 * the ChangeCabinetManager singleton holds of what was sent before, which outlives any one sender
 * and is dropped after each test.
 */
#include "cabinetbuilder.h"
#include "changecabinetmanager.h"
#include "devicebaseinfo.h"
#include "fakelinkproxy.h"
#include "screendatasender.h"

#include <QtTest>

#include <algorithm>

#include <atomic>
#include <memory>

namespace {

const QString Com = QStringLiteral("COM7");

// What the callback reports, handed to it as the user pointer. The count matters as much as the
// result: a send must report once, and a refused start must leave calls at 0.
struct Outcome
{
    int calls = 0;
    HardwareOperResultEventArgs result;
    void *sender = nullptr;
};

// Leaves the sender alone, so it suits senders that live on the stack of a test.
void record(void *sender, HardwareOperResultEventArgs result, void *user)
{
    auto *o = static_cast<Outcome *>(user);
    ++o->calls;
    o->result = result;
    o->sender = sender;
}

// The accessor's way: the sender goes in its own callback.
void recordAndDelete(void *sender, HardwareOperResultEventArgs result, void *user)
{
    // The result is copied out first, because the sender is gone after the next line. This
    // callback needs a sender made with new.
    record(sender, result, user);
    delete static_cast<ScreenDataSender *>(sender);
}

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Port 0: two 64×64 cabinets in a row; port 1: one 128×32 cabinet below.
QList<CabinetInfo *> smallScreen()
{
    // The screen spans 128×96: port 0 fills 128×64 and port 1 adds 32 rows from y 64. Many byte
    // strings below follow from these numbers. The caller owns the cabinets and frees them with
    // qDeleteAll.
    return {makeCabinet(0, 0, 0, 0), makeCabinet(0, 1, 64, 0), makeCabinet(1, 0, 0, 64, 128, 32)};
}

// The part of a request that has to match when two sends are compared; port and timeout are
// checked separately where they matter.
struct Write
{
    quint32 address;
    QByteArray data;
    QString tag;
};

// Three ports of six 64×64 cabinets, each port a block of 3 × 2 beside the
// last one.
QList<CabinetInfo *> threePortScreen()
{
    // The index in the list is port × 6 + connection, which applyEdit() relies on: item 10 is port
    // 1, connection 4, at (256, 64). The whole screen spans 576×128.
    QList<CabinetInfo *> screen;
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < 6; ++i)
            screen.append(makeCabinet(p, i, p * 192 + (i % 3) * 64, (i / 3) * 64));
    return screen;
}

// One change to threePortScreen(). The data rows carry it as an int and cast it back.
enum class Edit { MoveInside, MovePortOrigin, MoveScreenOrigin, MoveOnTwoPorts, Resize, Rename, Add, Remove,
                  ChangePort, SwapConnections, Turn, OffsetOnly };

void applyEdit(Edit edit, QList<CabinetInfo *> &screen)
{
    switch (edit) {
    // Item 10 goes from x 256 to 264, still right of port 1's left edge at 192, so the port's
    // origin stays put.
    case Edit::MoveInside: screen.at(10)->setPositionX(screen.at(10)->getPosX() + 8); break;
    // 180 lies left of port 1's edge at 192, so the port's origin moves and with it the relative
    // position of its other cabinets.
    case Edit::MovePortOrigin: screen.at(11)->setPositionX(180.0); break;
    // The top edge of the whole screen moves from 0 to -10, which shifts the offset of every port.
    case Edit::MoveScreenOrigin: screen.at(0)->setPositionY(-10.0); break;
    case Edit::MoveOnTwoPorts:
        // Item 4 belongs to port 0 and item 17 to port 2, so port 1 between them stays unchanged.
        screen.at(4)->setPositionY(70.0);
        screen.at(17)->setPositionX(screen.at(17)->getPosX() + 4);
        break;
    case Edit::Resize: screen.at(11)->setWidth(48); break;
    case Edit::Rename: screen.at(3)->setStrUuid(QStringLiteral("renamed")); break;
    // Port 2 covers x 384 to 576, so the new cabinet continues its upper row and takes the next
    // free connection, 6.
    case Edit::Add: screen.append(makeCabinet(2, 6, 576, 0)); break;
    // The cabinet is really deleted, so a record of the earlier send must not depend on the
    // caller's objects.
    case Edit::Remove: delete screen.takeLast(); break;
    case Edit::ChangePort:
        // Port 1 already uses connections 0 to 5, hence 6. The cabinet keeps its place on the
        // screen.
        screen.at(17)->setUnPortID(1);
        screen.at(17)->setUnConnectID(6);
        break;
    case Edit::SwapConnections:
        screen.at(0)->setUnConnectID(1);
        screen.at(1)->setUnConnectID(0);
        break;
    case Edit::Turn: screen.at(8)->setRotationAngle(90); break;
    // The cabinets stay as they are; the test passes another DVI offset to setDevice() instead.
    case Edit::OffsetOnly: break;
    }
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each of its data rows, so rows
// share neither card memory nor sent record.
class tst_ScreenDataSender : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // classification
    void rowBreak_data();
    void rowBreak();
    void wideFirstCabinet();
    void dviSize_data();
    void dviSize();
    void positionsAndCentres();
    void runs_data();
    void runs();

    // steps
    void fullSendWritesStepsInOrder();
    void dviWidthRoundedUp_data();
    void dviWidthRoundedUp();
    void emptyScreen_data();
    void emptyScreen();
    void rotatedScreenBytes();
    void rotationSupportWithoutTurns();
    void stepTagOrder();

    // sending
    void failureOfRequest_data();
    void failureOfRequest();
    void refusalOfFirstRequest();
    void refusalLater();
    void heldRequestWaits();
    void deltaWithoutChangeSucceedsAtOnce();
    void deltaAfterMoveSendsLittle();
    void deltaAfterOriginMoveRewritesPort();
    void vacatedPortZeroed();
    void rewiredCabinetRewritesCounts();
    void failedSendIsResentByDelta();
    void deltaTurnOnUnrotatedDevice();
    void deltaMatchesWholeComparison_data();
    void deltaMatchesWholeComparison();
    void nullArgumentsRefused();

private:
    // Returns true once the callback has come, whether the send succeeded or not; m_outcome tells
    // which. With onlyChanged it runs a delta send instead of a full one.
    bool fullSend(const QList<CabinetInfo *> &screen, bool rotate = false, QPoint offset = QPoint(10, 20),
                  bool onlyChanged = false);
    QList<Write> writes() const;
    // Per-port tables are addressed to the port of the sending card.
    QByteArray mem(quint32 address, int length, quint8 port = 0) const
    {
        // Tables that are not per port are read with port 0, the default.
        CardKey key = SimulatedCardMemory::sender(Com, 0);
        key.port = port;
        return m_proxy->memory().bytes(key, address, length);
    }

    FakeLinkProxy *m_proxy = nullptr;
    DeviceBaseInfo m_device{0, Com, 0, false, 16};
    Outcome m_outcome;
};

void tst_ScreenDataSender::init()
{
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    // One simulated card for each port number, because a request to port 1 lands in another card's
    // memory than one to port 0.
    for (quint8 port = 0; port < 16; ++port) {
        CardKey key = SimulatedCardMemory::sender(Com, 0);
        key.port = port;
        m_proxy->memory().addCard(key);
    }
    m_outcome = Outcome();
}

void tst_ScreenDataSender::cleanup()
{
    m_proxy->stop();
    delete m_proxy;
    // Without this the next test would start with a record of cabinets sent here, and its delta
    // sends would compare against them.
    ChangeCabinetManager::deleteInstace();
}

QList<Write> tst_ScreenDataSender::writes() const
{
    QList<Write> out;
    const QList<FakeRequest> all = m_proxy->requests();
    for (const FakeRequest &r : all)
        out.append({r.address, r.data, r.tag});
    return out;
}

bool tst_ScreenDataSender::fullSend(const QList<CabinetInfo *> &screen, bool rotate, QPoint offset, bool onlyChanged)
{
    // Tests call this several times in a row, so the outcome and the request log are cleared to
    // cover just this send. The rules set on the proxy and the card memory stay.
    m_outcome = Outcome();
    m_proxy->clearRequests();
    // On the heap because the callback deletes it.
    auto *sender = new ScreenDataSender(m_proxy);
    QList<CabinetInfo *> list = screen;
    if (!sender->setDevice(&m_device, offset, &list, rotate, onlyChanged))
        return false;
    const bool begun = onlyChanged ? sender->beginSendChangeData(recordAndDelete, &m_outcome)
                                   : sender->beginSend(recordAndDelete, &m_outcome);
    // A start that returns false gives no callback, so the sender is deleted here. After a true
    // return it must not be touched: a delta with nothing to send calls back, and so deletes the
    // sender, before the begin call returns.
    if (!begun) {
        delete sender;
        return false;
    }
    return QTest::qWaitFor([this] { return m_outcome.calls > 0; }, 5000);
}

// ---- classification --------------------------------------------------------------------

void tst_ScreenDataSender::rowBreak_data()
{
    // The first cabinet is 500 wide, so a second of 523 ends at 1023 and one of 524 reaches 1024.
    // In the broken layout the width is that of the wider row, 524, and the height is 64 + 64 =
    // 128.
    QTest::addColumn<uint>("second");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QSize>("layoutSize");
    QTest::newRow("sum 1023 stays in the row") << 523u << QPoint(500, 0) << QSize(1023, 64);
    QTest::newRow("sum exactly 1024 breaks") << 524u << QPoint(0, 64) << QSize(524, 128);
}

void tst_ScreenDataSender::rowBreak()
{
    QFETCH(uint, second);
    QFETCH(QPoint, place);
    QFETCH(QSize, layoutSize);
    QList<CabinetInfo *> s{makeCabinet(0, 0, 0, 0, 500, 64), makeCabinet(0, 1, 500, 0, second, 64)};
    ScreenDataSender sender;
    // The third argument turns rotation support on; the row layout checked here belongs to it.
    sender.setClassificationInput(s, {}, true, QPoint());
    sender.classifyCabinetDataForSend();
    QCOMPARE(sender.portRotateLayout().value(0).value(0), QPoint(0, 0));
    QCOMPARE(sender.portRotateLayout().value(0).value(1), place);
    QCOMPARE(*sender.portRotateSize().value(0), layoutSize);
    qDeleteAll(s);
}

void tst_ScreenDataSender::wideFirstCabinet()
{
    // The first cabinet is wider than a row may be, yet it must not cause a break in front of
    // itself. The second then starts below it at y 50, the height of the first row.
    QList<CabinetInfo *> s{makeCabinet(0, 0, 0, 0, 1100, 50), makeCabinet(0, 1, 1100, 0, 64, 64)};
    ScreenDataSender sender;
    sender.setClassificationInput(s, {}, true, QPoint());
    sender.classifyCabinetDataForSend();
    QCOMPARE(sender.portRotateLayout().value(0).value(0), QPoint(0, 0));
    QCOMPARE(sender.portRotateLayout().value(0).value(1), QPoint(0, 50));
    QCOMPARE(sender.dviSize(), QSize(1100, 128)); // 114 high, at least 128
    qDeleteAll(s);
}

void tst_ScreenDataSender::dviSize_data()
{
    QTest::addColumn<bool>("rotate");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QSize>("size");
    // Without rotation support the size is the bounding box of the screen, and an empty screen
    // gives 0×0. With it, each side is at least 128, even when there are no cabinets.
    QTest::newRow("screen zone without rotation") << false << false << QSize(128, 96);
    QTest::newRow("rotation layouts, at least 128") << true << false << QSize(128, 128);
    QTest::newRow("empty without rotation") << false << true << QSize(0, 0);
    QTest::newRow("empty with rotation") << true << true << QSize(128, 128);
}

void tst_ScreenDataSender::dviSize()
{
    QFETCH(bool, rotate);
    QFETCH(bool, empty);
    QFETCH(QSize, size);
    QList<CabinetInfo *> s = empty ? QList<CabinetInfo *>() : smallScreen();
    ScreenDataSender sender;
    sender.setClassificationInput(s, {}, rotate, QPoint());
    sender.classifyCabinetDataForSend();
    QCOMPARE(sender.dviSize(), size);
    QCOMPARE(sender.portZoneOffset().size(), empty ? 0 : 2);
    qDeleteAll(s);
}

void tst_ScreenDataSender::positionsAndCentres()
{
    // Port 1's cabinet sits at (100.5, 40) and the screen starts at (10, 10), so the port's offset
    // is (90.5, 30). The half pixel shows that the offset is not rounded at this stage.
    CabinetInfo *c = makeCabinet(1, 0, 100.5, 40, 64, 64, 30);
    c->setRotationCenter(120.0f, 60.0f);
    QList<CabinetInfo *> s{makeCabinet(0, 0, 10, 10), c};
    // The same list serves both rounds, so the sender has to shift copies. Had the first round
    // changed the originals, the second would no longer find the offset of (90.5, 30).
    for (bool rotate : {false, true}) {
        ScreenDataSender sender;
        sender.setClassificationInput(s, {}, rotate, QPoint(1000, 2000));
        sender.classifyCabinetDataForSend();
        const CabinetInfo *moved = sender.cabinets().at(1);
        QCOMPARE(moved->getPosX(), 0.0);
        QCOMPARE(moved->getPosY(), 0.0);
        QCOMPARE(*sender.portZoneOffset().value(1), QPointF(90.5, 30));
        // With rotation support the centre becomes relative to the port's origin and then gets the
        // DVI offset added: 1000 + 120 - 100.5 = 1019.5 and 2000 + 60 - 40 = 2020. Without it the
        // centre stays as set.
        QCOMPARE(moved->getRotationCenter(),
                 rotate ? QPointF(1000 + 120 - 100.5, 2000 + 60 - 40) : QPointF(120, 60));
    }
    qDeleteAll(s);
}

void tst_ScreenDataSender::runs_data()
{
    // Size of one cabinet's record. It decides how many cabinets that need no sending a run may
    // take in after one that does: 64 at 4 bytes and 8 at 32 bytes, 256 bytes in both cases.
    QTest::addColumn<uint>("bytes");
    QTest::addColumn<QList<int>>("toSend");
    QTest::addColumn<QList<int>>("starts");
    QTest::addColumn<QList<int>>("lengths");
    // From 0 the run takes in 64 more and ends at 64, short of 70, so a second run starts there.
    // That one stops at 99, the port's last cabinet, and is 30 long.
    QTest::newRow("positions bridge up to 64") << 4u << QList<int>{0, 70} << QList<int>{0, 70} << QList<int>{65, 30};
    QTest::newRow("rotation records bridge up to 8") << 32u << QList<int>{0} << QList<int>{0} << QList<int>{9};
    // Eleven cabinets that all need sending stay together, although a run from a single one
    // reaches just 9.
    QTest::newRow("consecutive run is never cut") << 32u << QList<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}
                                                  << QList<int>{10} << QList<int>{11};
    // An empty list of cabinets to send means all of them, not none.
    QTest::newRow("full send: one run per port") << 4u << QList<int>{} << QList<int>{0} << QList<int>{100};
}

void tst_ScreenDataSender::runs()
{
    QFETCH(uint, bytes);
    QFETCH(QList<int>, toSend);
    QFETCH(QList<int>, starts);
    QFETCH(QList<int>, lengths);
    QList<CabinetInfo *> s;
    for (int i = 0; i < 100; ++i)
        s.append(makeCabinet(0, i, 64 * i, 0));
    ScreenDataSender sender;
    sender.setClassificationInput(s, toSend, false, QPoint());
    CabinetRunTable table;
    sender.getContinuousCabinetByPacakgeSize(bytes, table);
    QCOMPARE(table.size(), 1);
    // The outer key is the port, the inner one the connection number of the run's first cabinet.
    // The write address of a run follows from that number, so the connections inside it must have
    // no gaps.
    const auto *port = table.value(0);
    QCOMPARE(port->keys().size(), starts.size());
    for (int i = 0; i < starts.size(); ++i) {
        const QList<CabinetInfo *> *run = port->value(quint16(starts.at(i)));
        QVERIFY(run);
        QCOMPARE(run->size(), lengths.at(i));
        QCOMPARE(int(run->first()->getUnConnectID()), starts.at(i));
        QCOMPARE(int(run->last()->getUnConnectID()), starts.at(i) + lengths.at(i) - 1);
    }
    // The table holds pointers to the ports and runs, so it has to be released through this call,
    // which also empties it. The cabinets still belong to the list.
    ScreenDataSender::deleteContinuousCabinetGroup(table);
    QVERIFY(table.isEmpty());
    qDeleteAll(s);
}

// ---- steps -----------------------------------------------------------------------------

void tst_ScreenDataSender::fullSendWritesStepsInOrder()
{
    QList<CabinetInfo *> s = smallScreen();
    QVERIFY(fullSend(s));
    QCOMPARE(m_outcome.calls, 1);
    QVERIFY(m_outcome.result.success);
    QCOMPARE(m_outcome.result.commResult, 1);

    // Numbers are little-endian 16-bit values. The DVI info holds width 128, height 96, offset
    // (10, 20) and the width again. A port record is 9 bytes long, a flag byte followed by width,
    // height, x and y, so port 1's starts at 0x50 + 9 = 0x59. Counts are 0x20 apart, position
    // tables 0x1000. The last request of a step carries the step's key as its tag.
    const QList<Write> expected{
        {0x0200002C, hex("8000"), "writeDVIWidth"},
        {0x02000026, hex("6000"), "writeDVIHeight"},
        {0x02000024, hex("800060000a0014008000"), "1writeDVIInfo"},
        {0x02000050, hex("008000400000000000"), ""},
        {0x02000059, hex("008000200000004000"), "2writesenderPortData"},
        {0x03100000, hex("0200"), "WRITE_SCANBOARD_NUMBER"},
        {0x03100020, hex("0100"), "3writeNumberOfCardOrScanBoardInPort"},
        {0x03000000, hex("0000000040000000"), "WRITE_PORT_DISTRIBUTE"},
        {0x03001000, hex("00000000"), "6writeEthernetPortDistribute"},
    };
    const QList<Write> got = writes();
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i) {
        // Compared as hex text so that a mismatch prints readable addresses and bytes.
        QCOMPARE(QString::number(got.at(i).address, 16), QString::number(expected.at(i).address, 16));
        QCOMPARE(got.at(i).data.toHex(), expected.at(i).data.toHex());
        QCOMPARE(got.at(i).tag, expected.at(i).tag);
    }
    const QList<FakeRequest> all = m_proxy->requests();
    for (const FakeRequest &r : all) {
        QCOMPARE(r.timeout, 1000);
        QVERIFY(!r.broadcast);
    }
    QCOMPARE(all.last().port, quint8(1)); // per-port tables are addressed to their port
    QCOMPARE(mem(0x02000024, 10), hex("800060000a0014008000"));
    qDeleteAll(s);
}

void tst_ScreenDataSender::dviWidthRoundedUp_data()
{
    QTest::addColumn<uint>("width");
    QTest::addColumn<QByteArray>("info");
    // The first field is the width rounded up to a multiple of 8, 100 to 104 (0x68), while the
    // last field keeps the real 100 (0x64).
    QTest::newRow("100 → 104") << 100u << hex("68003200000000006400");
    QTest::newRow("96 stays") << 96u << hex("60003200000000006000");
}

void tst_ScreenDataSender::dviWidthRoundedUp()
{
    QFETCH(uint, width);
    QFETCH(QByteArray, info);
    QList<CabinetInfo *> s{makeCabinet(0, 0, 0, 0, width, 50)};
    QVERIFY(fullSend(s, false, QPoint()));
    QCOMPARE(mem(0x02000024, 10).toHex(), info.toHex());
    // The separate width register takes the real width, the last two bytes of the info, not the
    // rounded one.
    QCOMPARE(mem(0x0200002C, 2), info.right(2));
    qDeleteAll(s);
}

void tst_ScreenDataSender::emptyScreen_data()
{
    QTest::addColumn<bool>("rotate");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("info");
    // An empty screen is still sent, so that the card does not keep the old size. With rotation
    // support the rotation switch is written too, and ends up off.
    QTest::newRow("no rotation") << false << QStringList{"1writeDVIInfo"} << hex("00000000000000000000");
    QTest::newRow("rotation") << true << QStringList{"1writeDVIInfo", "8writeRotateEnable"}
                              << hex("80008000000000008000");
}

void tst_ScreenDataSender::emptyScreen()
{
    QFETCH(bool, rotate);
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, info);
    QList<CabinetInfo *> none;
    ScreenDataSender sender(m_proxy);
    QVERIFY(sender.setDevice(&m_device, QPoint(), &none, rotate, false));
    QCOMPARE(sender.stepTable().keys(), steps);
    QVERIFY(sender.beginSend(record, &m_outcome));
    QTRY_COMPARE(m_outcome.calls, 1);
    QVERIFY(m_outcome.result.success);
    QCOMPARE(mem(0x02000024, 10).toHex(), info.toHex());
    if (rotate)
        QCOMPARE(mem(0x02700000, 1), hex("00"));
}

void tst_ScreenDataSender::rotatedScreenBytes()
{
    CabinetInfo *c = makeCabinet(0, 0, 0, 0, 50, 40, 90);
    c->setRotationCenter(25.0f, 20.0f);
    QList<CabinetInfo *> s{c};
    // This sender is never started; it just shows the steps that setDevice() has planned. The
    // string order of the keys is the order of sending, hence the leading digits.
    ScreenDataSender probe(m_proxy);
    QVERIFY(probe.setDevice(&m_device, QPoint(), &s, true, false));
    QCOMPARE(probe.stepTable().keys(),
             (QStringList{"1writeDVIInfo", "2writesenderPortData", "3writeNumberOfCardOrScanBoardInPort",
                          "4writePortRotateEnable", "5writeEthernetPortPortZoneCount", "6writeEthernetPortDistribute",
                          "7writeEthernetPortScannerBoardRotate", "8writeRotateEnable", "9writeRotateCalculate"}));

    QVERIFY(fullSend(s, true, QPoint()));
    QVERIFY(m_outcome.result.success);
    QCOMPARE(mem(0x02000024, 10).toHex(), hex("80008000000000008000").toHex());
    QCOMPARE(mem(0x02000050, 9).toHex(), hex("003200280000000000").toHex());
    // 16 ports with 12 bytes each. Port 0's entry starts with its size, 50 (0x32) by 40 (0x28).
    QByteArray offsets(192, '\0');
    offsets.replace(0, 12, hex("320028000000000000000000"));
    QCOMPARE(mem(0x02700130, 192).toHex(), offsets.toHex());
    QCOMPARE(mem(0x03100000, 2), hex("0100"));
    QCOMPARE(mem(0x02700001, 3), hex("010000"));
    QByteArray zones(32, '\0');
    zones[0] = 6; // 50 wide at x 0 and 40 high: 3 × 2 zones
    QCOMPARE(mem(0x02700200, 32).toHex(), zones.toHex());
    QCOMPARE(mem(0x03000000, 4), hex("00000000"));
    // The angle is stored in hundredths, 90 × 100 = 9000 = 0x2328, and the centre in
    // ten-thousandths, 25 × 10000 = 0x3D090 and 20 × 10000 = 0x30D40. The size 50×40 follows
    // further on; each record takes 32 bytes.
    QCOMPARE(mem(0x02701000, 32).toHex(),
             hex("2823" "90d00300" "400d0300" "00000000" "00000000" "3200" "2800" "00000000000000000000").toHex());
    QCOMPARE(mem(0x02700000, 1), hex("a8"));
    QCOMPARE(mem(0x02700004, 1), hex("a8"));
    qDeleteAll(s);
}

void tst_ScreenDataSender::rotationSupportWithoutTurns()
{
    QList<CabinetInfo *> s = smallScreen();
    QVERIFY(fullSend(s, true));
    QVERIFY(m_outcome.result.success);
    // Port records carry the zone sizes, the rotation switch goes off.
    QCOMPARE(mem(0x02000050, 9).toHex(), hex("008000400000000000").toHex());
    QCOMPARE(mem(0x02700000, 1), hex("00"));
    QCOMPARE(m_proxy->requests().last().tag, QStringLiteral("8writeRotateEnable"));
    qDeleteAll(s);
}

void tst_ScreenDataSender::stepTagOrder()
{
    QList<CabinetInfo *> s{makeCabinet(0, 0, 0, 0, 64, 64, 45)};
    ScreenDataSender sender(m_proxy);
    QVERIFY(sender.setDevice(&m_device, QPoint(), &s, true, false));
    sender.sendRotateCmdFlag(true);
    const QStringList keys = sender.stepTable().keys();
    // '1' sorts before 'w', so the key starting with "41" comes directly ahead of "4w" although 41
    // is the larger number. Renaming a step key can therefore change the order of the writes.
    QVERIFY(keys.indexOf("41WriteRotateCmdFlag") + 1 == keys.indexOf("4writePortRotateEnable"));
    QVERIFY(sender.beginSend(record, &m_outcome));
    QTRY_COMPARE(m_outcome.calls, 1);
    QStringList tags;
    const QList<FakeRequest> all = m_proxy->requests();
    for (const FakeRequest &r : all)
        tags.append(r.tag);
    QVERIFY(tags.indexOf("41WriteRotateCmdFlag") >= 0);
    QVERIFY(tags.indexOf("41WriteRotateCmdFlag") < tags.indexOf("4writePortRotateEnable"));
    QCOMPARE(mem(0x020001DB, 2), hex("0100"));
    qDeleteAll(s);
}

// ---- sending ---------------------------------------------------------------------------

void tst_ScreenDataSender::failureOfRequest_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("sent");
    // 9 requests: step 1 (0-2), step 2 (3-4), step 3 (5-6), step 7 (7-8).
    QTest::newRow("first of step 1") << 0 << 3;
    QTest::newRow("not the last of step 2") << 3 << 5;
    QTest::newRow("last of step 3") << 6 << 7;
    QTest::newRow("last request") << 8 << 9;
}

void tst_ScreenDataSender::failureOfRequest()
{
    QFETCH(int, k);
    QFETCH(int, sent);
    // The proxy keeps the rule beyond this statement, so the counter is shared with it. It counts
    // requests from 0 and the rule fails number k.
    auto seen = std::make_shared<std::atomic<int>>(0);
    m_proxy->failWhen([seen, k](const FakeRequest &) { return (*seen)++ == k; }, CommResults::timeout,
                      PackageResults::timeOut, 7);
    QList<CabinetInfo *> s = smallScreen();
    QVERIFY(fullSend(s));
    // Leaves time for a second callback or a stray request, either of which would break the counts
    // below.
    QTest::qWait(20);
    QCOMPARE(m_outcome.calls, 1);
    QVERIFY(!m_outcome.result.success);
    QCOMPARE(m_outcome.result.commResult, int(CommResults::timeout));
    QCOMPARE(m_outcome.result.packageResult, int(PackageResults::timeOut));
    QCOMPARE(m_outcome.result.ackCode, 7u);
    QCOMPARE(m_proxy->requestCount(), sent);
    // Nothing recorded: the next delta send sends the whole screen again.
    m_proxy->clearRules();
    // A record kept after a failure would make the next delta skip data that the card may not
    // have.
    QVERIFY(!ChangeCabinetManager::getInstace()->hasRecord(&m_device));
    QVERIFY(fullSend(s, false, QPoint(10, 20), true));
    QVERIFY(m_outcome.result.success);
    QCOMPARE(m_proxy->requestCount(), 9);
    qDeleteAll(s);
}

void tst_ScreenDataSender::refusalOfFirstRequest()
{
    m_proxy->refuseWhen(FakeLinkProxy::any());
    QList<CabinetInfo *> s = smallScreen();
    ScreenDataSender sender(m_proxy);
    QVERIFY(sender.setDevice(&m_device, QPoint(), &s, false, false));
    // A refusal of the very first request is told by the return value alone; the callback stays
    // silent, so the caller still owns the sender.
    QVERIFY(!sender.beginSend(record, &m_outcome));
    QTest::qWait(20);
    QCOMPARE(m_outcome.calls, 0);
    qDeleteAll(s);
}

void tst_ScreenDataSender::refusalLater()
{
    // The first request of step 3 is refused: reported at once, nothing more.
    m_proxy->refuseWhen(FakeLinkProxy::addressIs(0x03100000));
    QList<CabinetInfo *> s = smallScreen();
    // The begin call has already returned true here, so the refusal can reach the caller only
    // through the callback.
    QVERIFY(fullSend(s));
    QTest::qWait(20);
    QCOMPARE(m_outcome.calls, 1);
    QVERIFY(!m_outcome.result.success);
    QCOMPARE(m_outcome.result.packageResult, 245);
    // Steps 1 and 2 make 3 + 2 requests and the refused one counts as the sixth. The count of port
    // 1, which would follow in the same step, is no longer tried.
    QCOMPARE(m_proxy->requestCount(), 6);
    qDeleteAll(s);
}

void tst_ScreenDataSender::heldRequestWaits()
{
    m_proxy->holdWhen(FakeLinkProxy::addressIs(0x02000050));
    QList<CabinetInfo *> s = smallScreen();
    auto *sender = new ScreenDataSender(m_proxy);
    QVERIFY(sender->setDevice(&m_device, QPoint(), &s, false, false));
    QVERIFY(sender->beginSend(recordAndDelete, &m_outcome));
    QTRY_COMPARE(m_proxy->heldCount(), 1);
    // Request 4, port 1's record, goes out although request 3 is held, because both belong to step
    // 2.
    QTRY_COMPARE(m_proxy->requestCount(), 5);
    QTest::qWait(20);
    QCOMPARE(m_outcome.calls, 0);
    QCOMPARE(m_proxy->requestCount(), 5); // the next step waits for the held one
    m_proxy->releaseHeld(0, CommResults::timeout, PackageResults::timeOut);
    QTRY_COMPARE(m_outcome.calls, 1);
    QVERIFY(!m_outcome.result.success);
    QCOMPARE(m_proxy->requestCount(), 5);
    qDeleteAll(s);
}

void tst_ScreenDataSender::deltaWithoutChangeSucceedsAtOnce()
{
    QList<CabinetInfo *> s = smallScreen();
    QVERIFY(fullSend(s));
    QVERIFY(m_outcome.result.success);
    ScreenDataSender sender(m_proxy);
    // The offset must equal the one fullSend() uses by default; another one would count as a
    // change and fill the step table.
    QVERIFY(sender.setDevice(&m_device, QPoint(10, 20), &s, false, true));
    QVERIFY(sender.stepTable().isEmpty());
    m_proxy->clearRequests();
    m_outcome = Outcome();
    // Since the callback runs inside this call, a caller that deletes the sender in it must not
    // use the sender afterwards.
    QVERIFY(sender.beginSendChangeData(record, &m_outcome));
    QCOMPARE(m_outcome.calls, 1); // at once, before any event
    QVERIFY(m_outcome.result.success);
    QCOMPARE(m_proxy->requestCount(), 0);
    qDeleteAll(s);
}

void tst_ScreenDataSender::deltaAfterMoveSendsLittle()
{
    QList<CabinetInfo *> s = smallScreen();
    QVERIFY(fullSend(s));
    // The right edge moves to 200 + 64 = 264 (0x0108), so the DVI data and port 0's record change
    // along with the position.
    s.at(1)->setPositionX(200.0);
    QVERIFY(fullSend(s, false, QPoint(10, 20), true));
    QVERIFY(m_outcome.result.success);
    // DVI (3), the record of the port that changed, one position.
    QCOMPARE(m_proxy->requestCount(), 5);
    QCOMPARE(m_proxy->requests().at(3).address, 0x02000050u);
    // Connection 1 is at 1 × 4 bytes into port 0's table. Port 1 and the cabinet at connection 0
    // are not written again.
    QCOMPARE(m_proxy->requests().last().address, 0x03000004u);
    QCOMPARE(mem(0x03000004, 4), hex("c8000000"));
    QCOMPARE(mem(0x02000024, 10).toHex(), hex("080160000a0014000801").toHex());
    qDeleteAll(s);
}

void tst_ScreenDataSender::deltaAfterOriginMoveRewritesPort()
{
    QList<CabinetInfo *> s = smallScreen();
    QVERIFY(fullSend(s));
    // Port 0's first cabinet moves up: port 0's origin and the screen's move.
    s.at(0)->setPositionY(-10.0);
    QVERIFY(fullSend(s, false, QPoint(10, 20), true));
    QVERIFY(m_outcome.result.success);
    // Port 0's origin is now y -10, so its second cabinet, which did not move, lies at (64, 10)
    // relative to it. A delta that wrote just the moved cabinet would leave the old 0 there.
    QCOMPARE(mem(0x03000000, 8), hex("000000004000" "0a00"));
    QCOMPARE(mem(0x02000059, 9).toHex(), hex("008000200000004a00").toHex()); // port 1 now at y 74
    qDeleteAll(s);
}

void tst_ScreenDataSender::vacatedPortZeroed()
{
    QList<CabinetInfo *> s = smallScreen();
    QVERIFY(fullSend(s));
    QCOMPARE(mem(0x03100020, 2), hex("0100"));
    // Shares its cabinets with s, which alone frees them.
    QList<CabinetInfo *> fewer{s.at(0), s.at(1)};
    QVERIFY(fullSend(fewer, false, QPoint(10, 20), true));
    QVERIFY(m_outcome.result.success);
    // The record of a port without cabinets starts with 01 and is otherwise zero; a port in use
    // starts with 00.
    QCOMPARE(mem(0x02000059, 9).toHex(), hex("010000000000000000").toHex());
    QCOMPARE(mem(0x03100020, 2), hex("0000"));
    QCOMPARE(mem(0x03100000, 2), hex("0200"));
    // A full send zeroes it as well.
    QVERIFY(fullSend(s));
    QVERIFY(fullSend(fewer));
    QCOMPARE(mem(0x03100020, 2), hex("0000"));
    qDeleteAll(s);
}

void tst_ScreenDataSender::rewiredCabinetRewritesCounts()
{
    QList<CabinetInfo *> s = smallScreen();
    QVERIFY(fullSend(s));
    // Port 0's second cabinet is wired to port 1 instead: same place.
    s.at(1)->setUnPortID(1);
    s.at(1)->setUnConnectID(1);
    QVERIFY(fullSend(s, false, QPoint(10, 20), true));
    QVERIFY(m_outcome.result.success);
    QCOMPARE(mem(0x03100000, 2), hex("0100"));
    QCOMPARE(mem(0x03100020, 2), hex("0200"));
    QCOMPARE(mem(0x02000050, 9).toHex(), hex("004000400000000000").toHex());
    // Port 1 now joins (0, 64) with 128×32 and (64, 0) with 64×64, which gives a zone of 128×96
    // from (0, 0). No cabinet stands at that origin, so both positions are non-zero: (0, 64) and
    // (64, 0).
    QCOMPARE(mem(0x02000059, 9).toHex(), hex("008000600000000000").toHex());
    QCOMPARE(mem(0x03001000, 8, 1), hex("0000400040000000"));
    qDeleteAll(s);
}

void tst_ScreenDataSender::failedSendIsResentByDelta()
{
    QList<CabinetInfo *> s = smallScreen();
    QVERIFY(fullSend(s));
    // A move whose position write fails, then the same screen again.
    s.at(1)->setPositionX(200.0);
    // The last argument limits the rule to one request, so the second delta gets through without
    // clearRules().
    m_proxy->failWhen(FakeLinkProxy::tagIs("6writeEthernetPortDistribute"), CommResults::timeout,
                      PackageResults::timeOut, 0, 1);
    QVERIFY(fullSend(s, false, QPoint(10, 20), true));
    QVERIFY(!m_outcome.result.success);
    // The failed write did not reach the memory, which still holds x 64 (0x40).
    QCOMPARE(mem(0x03000004, 4), hex("40000000"));
    // The cabinets are the same as in the failed attempt. The move is sent again because the
    // record still holds the last state that succeeded.
    QVERIFY(fullSend(s, false, QPoint(10, 20), true));
    QVERIFY(m_outcome.result.success);
    QCOMPARE(mem(0x03000004, 4), hex("c8000000"));
    qDeleteAll(s);
}

void tst_ScreenDataSender::deltaTurnOnUnrotatedDevice()
{
    QList<CabinetInfo *> s = smallScreen();
    // This send has rotation support but no turned cabinet, so it leaves the rotation switch off
    // and writes no rotation records. The delta has to supply all of that for the one cabinet that
    // turns.
    QVERIFY(fullSend(s, true));
    s.at(2)->setRotationAngle(90);
    QVERIFY(fullSend(s, true, QPoint(10, 20), true));
    QVERIFY(m_outcome.result.success);
    QStringList tags;
    const QList<FakeRequest> all = m_proxy->requests();
    for (const FakeRequest &r : all)
        tags.append(r.tag);
    // Port record (the turned cabinet's port, then the offset table),
    // rotating ports and zone counts come before the position and the
    // rotation record.
    const QStringList expected{"",
                               "2writesenderPortData",
                               "4writePortRotateEnable",
                               "5writeEthernetPortPortZoneCount",
                               "6writeEthernetPortDistribute",
                               "7writeEthernetPortScannerBoardRotate",
                               "8writeRotateEnable",
                               "9writeRotateCalculate"};
    QCOMPARE(tags, expected);
    // The turned cabinet is on port 1, which sets bit 1; in rotatedScreenBytes() port 0 sets bit
    // 0.
    QCOMPARE(mem(0x02700001, 3), hex("020000"));
    QCOMPARE(mem(0x02700000, 1), hex("a8"));
    qDeleteAll(s);
}

void tst_ScreenDataSender::deltaMatchesWholeComparison_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<int>("copied"); // cabinets the delta copies
    // A new size or name is no change kind: no frames, but the record takes it.
    QTest::addColumn<bool>("frames");
    // The copied count shows how far a change reaches: 6 for one port, 12 for two, and the whole
    // screen when its origin, the wiring, the number of cabinets or a rotation changes. With a new
    // offset alone no cabinet is copied, yet the DVI data is sent.
    QTest::newRow("moved inside its port") << int(Edit::MoveInside) << 6 << true;
    QTest::newRow("moved, its port's origin moves") << int(Edit::MovePortOrigin) << 6 << true;
    QTest::newRow("moved, the screen's origin moves") << int(Edit::MoveScreenOrigin) << 18 << true;
    QTest::newRow("moved on two ports") << int(Edit::MoveOnTwoPorts) << 12 << true;
    QTest::newRow("resized") << int(Edit::Resize) << 6 << false;
    QTest::newRow("renamed") << int(Edit::Rename) << 6 << false;
    QTest::newRow("added") << int(Edit::Add) << 19 << true;
    QTest::newRow("removed") << int(Edit::Remove) << 17 << true;
    QTest::newRow("port changed") << int(Edit::ChangePort) << 18 << true;
    QTest::newRow("connections swapped") << int(Edit::SwapConnections) << 18 << true;
    QTest::newRow("turned") << int(Edit::Turn) << 18 << true;
    QTest::newRow("DVI offset only") << int(Edit::OffsetOnly) << 0 << true;
}

// A delta compares the edited screen, listed as before, with the record; the
// same screen listed backwards takes the comparison of everything. Both
// must send the same frames and leave the same record.
void tst_ScreenDataSender::deltaMatchesWholeComparison()
{
    QFETCH(int, edit);
    QFETCH(int, copied);
    QFETCH(bool, frames);
    const QPoint offset = Edit(edit) == Edit::OffsetOnly ? QPoint(30, 40) : QPoint(10, 20);
    QList<QList<Write>> sent;
    for (const bool backwards : {false, true}) {
        // Both rounds must start from the same state, without the record that the round before has
        // left.
        ChangeCabinetManager::deleteInstace();
        QList<CabinetInfo *> screen = threePortScreen();
        QVERIFY(fullSend(screen));
        applyEdit(Edit(edit), screen);
        QList<CabinetInfo *> given = screen;
        if (backwards)
            std::reverse(given.begin(), given.end());
        m_outcome = Outcome();
        m_proxy->clearRequests();
        auto *sender = new ScreenDataSender(m_proxy);
        QVERIFY(sender->setDevice(&m_device, offset, &given, false, true));
        // Read before the start, because the sender may be gone once the begin call returns. The
        // reversed list is not checked, as it does not take the short way.
        if (!backwards)
            QCOMPARE(sender->cabinets().size(), copied);
        QVERIFY(sender->beginSendChangeData(recordAndDelete, &m_outcome));
        QTRY_COMPARE(m_outcome.calls, 1);
        QVERIFY(m_outcome.result.success);
        sent.append(writes());
        // The record now holds the screen as given: nothing more to send.
        const SentCabinets recorded = ChangeCabinetManager::getInstace()->lastCabinets(&m_device);
        QCOMPARE(recorded.size(), given.size());
        // The record keeps the order of the given list, so the reversed round is compared with the
        // reversed list.
        for (int i = 0; i < given.size(); ++i)
            QVERIFY2(recorded.at(i).sameAs(*given.at(i)), qPrintable(QString::number(i)));
        QVERIFY(fullSend(given, false, offset, true));
        QCOMPARE(m_proxy->requestCount(), 0);
        qDeleteAll(screen);
    }
    // A resize or rename sends no frames but still succeeds and updates the record, as the loop
    // above has checked.
    QCOMPARE(!sent.first().isEmpty(), frames);
    QCOMPARE(sent.first().size(), sent.last().size());
    for (int i = 0; i < sent.first().size(); ++i) {
        const Write &a = sent.first().at(i), &b = sent.last().at(i);
        QCOMPARE(a.tag, b.tag);
        QCOMPARE(a.address, b.address);
        QCOMPARE(a.data.toHex(), b.data.toHex());
    }
}

void tst_ScreenDataSender::nullArgumentsRefused()
{
    QList<CabinetInfo *> s = smallScreen();
    ScreenDataSender sender(m_proxy);
    QVERIFY(!sender.setDevice(nullptr, QPoint(), &s, false, false));
    QVERIFY(!sender.setDevice(&m_device, QPoint(), nullptr, false, false));
    // Both setDevice() calls failed, so there is nothing to send and the start is refused.
    QVERIFY(!sender.beginSend(record, &m_outcome));
    ScreenDataSender noProxy;
    // Planning the steps works without a proxy; its absence shows when the send starts.
    QVERIFY(noProxy.setDevice(&m_device, QPoint(), &s, false, false));
    QVERIFY(!noProxy.beginSend(record, &m_outcome));
    QCOMPARE(m_outcome.calls, 0);
    qDeleteAll(s);
}

// Provides an application object without a GUI, so the tests need no display but still have the
// event handling that the waits rely on.
QTEST_GUILESS_MAIN(tst_ScreenDataSender)
#include "tst_screendatasender.moc"
