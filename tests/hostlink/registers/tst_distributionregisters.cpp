/*
 * Compares the requests, parser results and byte conversions of TGProtocolParser for the
 * distribution and rotation registers with literal addresses and bytes. The two table tests fill
 * their rows in a _data slot and leave the comparing to the shared row checks. The decoding tests
 * go full circle: a builder's own request becomes the reply, so the parser has to recover from its
 * address what the builder encoded there. Block transfers run against a real file in a temporary
 * directory, and the conversions are called directly to see which input they refuse. Multi-byte
 * values in the expected data are little-endian.
 */
#include "registertestsupport.h"

#include <QTemporaryDir>

using namespace RegisterTest;
using P = TGProtocolParser;

namespace {

// Three different values, so a row that passes all three fails if its builder swaps two of them.
constexpr int Dest = 2;
constexpr int PortAddr = 3;
constexpr int Card = 9;

// One cabinet's rotation inputs, owned for the length of a test.
struct Cabinets
{
    // Index i of the four lists describes one cabinet; add() appends to each list and so keeps
    // them equally long. The destructor deletes what the raw pointers refer to, so a Cabinets must
    // not be copied: both copies would delete the same objects.
    QList<float> angles;
    QList<QPointF *> centres;
    QList<QPointF *> positions;
    QList<QSize *> sizes;
    ~Cabinets()
    {
        qDeleteAll(centres);
        qDeleteAll(positions);
        qDeleteAll(sizes);
    }
    void add(float angle, QPointF centre, QPointF position, QSize size)
    {
        angles << angle;
        centres << new QPointF(centre);
        positions << new QPointF(position);
        sizes << new QSize(size);
    }
};

// The worked example: angle 90, centre (1.5, 2.25), position (0, 128), 128 x 64.
const QByteArray &exampleRecord()
{
    // A record is 32 bytes: the angle x 100 in two bytes (9000 = 0x2328), centre and position x
    // 10000 in four bytes per coordinate (1.5 gives 15000 = 0x3A98, 128 gives 1280000 = 0x138800),
    // width and height in two bytes each, then ten zero bytes.
    static const QByteArray record = bytes({0x28, 0x23, 0x98, 0x3A, 0x00, 0x00, 0xE4, 0x57, 0x00, 0x00, 0x00, 0x00,
                                            0x00, 0x00, 0x00, 0x88, 0x13, 0x00, 0x80, 0x00, 0x40, 0x00})
        + QByteArray(10, '\0');
    return record;
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus _data, and a slot without
// such a partner once. A failed QVERIFY or QCOMPARE returns from the function it stands in, so
// heap objects here need an owner that frees them on an early return.
class TestDistributionRegisters : public QObject
{
    Q_OBJECT
private slots:
    void builders_data();
    void builders() { checkBuilderRow(); }
    void parsers_data();
    void parsers() { checkParserRow(); }
    void singleValueAddressDecoding_data();
    void singleValueAddressDecoding();
    void distributedCountDecoding_data();
    void distributedCountDecoding();
    void blockThroughFile();
    void conversionsRefuse();
};

// The builders run here, while the rows are made, but builders() checks them after this function
// has returned. The local lists, points and sizes are gone by then, so a request must already hold
// its data as bytes.
void TestDistributionRegisters::builders_data()
{
    builderColumns();
    const QString p = portName();
    // A port has 0x1000 bytes and a point takes four, x before y: 0x03000000 + 2 * 0x1000 + 64 * 4
    // = 0x03002100.
    addWrite("distribution/port-2-from-64",
             P::writeEthernetPortDistribute(p, Dest, 2, {QPoint(0, 0), QPoint(256, 128)}, Timeout, tag(), true, 64),
             0, Dest, 2, 0, 0x03002100, true, bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x80, 0x00}));
    // An empty point list still makes a request, one without data, although CombinePortLocData()
    // refuses such a list.
    addWrite("distribution/empty", P::writeEthernetPortDistribute(p, Dest, 1, {}, Timeout, tag(), false, 0), 0, Dest,
             1, 0, 0x03001000, false, QByteArray());

    QSize a(128, 64), b(0x1234, 0x0102);
    QList<QSize *> sizes{&a, &b};
    // Laid out like the points, but from 0x03200000 and with width and height. The two bytes of
    // 0x1234 differ, so a wrong byte order shows.
    addWrite("load/port-2-from-64", P::writeEthernetPortScannerBoardLoad(p, Dest, 2, &sizes, Timeout, tag(), false, 64),
             0, Dest, 2, 0, 0x03202100, false, bytes({0x80, 0x00, 0x40, 0x00, 0x34, 0x12, 0x02, 0x01}));
    addWrite("load/no-list", P::writeEthernetPortScannerBoardLoad(p, Dest, 0, nullptr, Timeout, tag(), false, 0), 0,
             Dest, 0, 0, 0x03200000, false, QByteArray());

    // Two bytes per port from 0x02700200, so port 5 lies 10 bytes in; 300 is 0x012C.
    addWrite("zone-count/port-5", P::writeEthernetPortZoneCount(p, Dest, 5, 300, Timeout, tag(), true), 0, Dest, 5, 0,
             0x0270020A, true, bytes({0x2C, 0x01}));
    QMap<unsigned char, unsigned short> counts{{0, 5}, {15, 300}};
    // The map form writes one block starting at port 0. Ports 1 to 14 have no entry and become the
    // 28 zero bytes in between.
    addWrite("zone-count/map", P::writeEthernetPortZoneCount(p, Dest, counts, Timeout, tag(), false), 0, Dest, 0, 0,
             0x02700200, false, bytes({0x05, 0x00}) + QByteArray(28, '\0') + bytes({0x2C, 0x01}));
    addWrite("zone-count/empty-map",
             P::writeEthernetPortZoneCount(p, Dest, QMap<unsigned char, unsigned short>(), Timeout, tag(), false), 0,
             Dest, 0, 0, 0x02700200, false, QByteArray());

    Cabinets one;
    one.add(90.0f, QPointF(1.5, 2.25), QPointF(0, 128), QSize(128, 64));
    // 0x02701000 + 3 * 0x2000 for the port + 8 * 32 for the start index = 0x02707100.
    addWrite("rotation/port-3-from-8",
             P::writeEthernetPortScannerBoardRotate(p, Dest, 3, &one.angles, &one.centres, &one.positions, &one.sizes,
                                                    Timeout, tag(), true, 8),
             0, Dest, 3, 0, 0x02707100, true, exampleRecord());
    Cabinets negative;
    negative.add(-90.0f, QPointF(-1.5, 0), QPointF(0, 0), QSize(1, 1));
    // Negative values are two's complement in the width of their field: -9000 is 0xDCD8 in two
    // bytes, -15000 is 0xFFFFC568 in four.
    QByteArray negativeRecord = bytes({0xD8, 0xDC, 0x68, 0xC5, 0xFF, 0xFF}) + QByteArray(12, '\0')
        + bytes({1, 0, 1, 0}) + QByteArray(10, '\0');
    addWrite("rotation/negative",
             P::writeEthernetPortScannerBoardRotate(p, Dest, 0, &negative.angles, &negative.centres,
                                                    &negative.positions, &negative.sizes, Timeout, tag(), false, 0),
             0, Dest, 0, 0, 0x02701000, false, negativeRecord);

    QPointF offset(0.5, -0.25);
    QSize region(640, 480);
    QMap<unsigned char, QPointF *> offsets{{1, &offset}};
    QMap<unsigned char, QSize *> regions{{1, &region}};
    // Sixteen ports of 12 bytes each, so port 1 starts at byte 12. The region comes first (640 =
    // 0x0280, 480 = 0x01E0), then the offset x 10000 (5000 = 0x1388, -2500 = 0xFFFFF63C).
    addWrite("port-offsets/port-1",
             P::writesenderPortOffsetDataForRotate(p, Dest, Timeout, tag(), true, offsets, regions), 0, Dest, 0, 0,
             0x02700130, true,
             QByteArray(12, '\0') + bytes({0x80, 0x02, 0xE0, 0x01, 0x88, 0x13, 0x00, 0x00, 0x3C, 0xF6, 0xFF, 0xFF})
                 + QByteArray(14 * 12, '\0'));

    addWrite("global-rotation/on", P::writeSenderGlobalRotationControl(p, Dest, Timeout, tag(), true), 0, Dest, 0, 0,
             0x02700000, false, bytes({0xA8}));
    addWrite("global-rotation/off", P::writeSenderGlobalRotationControl(p, Dest, Timeout, tag(), false), 0, Dest, 0, 0,
             0x02700000, false, bytes({0x00}));
    // One bit per port, lowest first: ports 0 and 1 give 0x03 in the first byte, port 15 gives
    // 0x80 in the second.
    addWrite("port-rotate/0-1-15", P::writeSenderPortRotateControl(p, Dest, Timeout, tag(), {0, 1, 15}), 0, Dest, 0, 0,
             0x02700001, false, bytes({0x03, 0x80}) + QByteArray(29, '\0'));
    // Unlike the empty zone-count map, an empty port list still sends the full block, with the
    // bits of all ports cleared.
    addWrite("port-rotate/none", P::writeSenderPortRotateControl(p, Dest, Timeout, tag(), {}), 0, Dest, 0, 0,
             0x02700001, false, QByteArray(31, '\0'));
    // A bit is set, not added, so port 2 given twice stays 0x04; 16 and 200 leave no trace in the
    // block.
    addWrite("port-rotate/twice-and-out-of-range", P::writeSenderPortRotateControl(p, Dest, Timeout, tag(), {2, 2, 16, 200}),
             0, Dest, 0, 0, 0x02700001, false, bytes({0x04, 0x00}) + QByteArray(29, '\0'));
    // This address lies within the 31 bytes from 0x02700001 that a port-rotate write covers, so
    // that write sends a 0 here as well.
    addWrite("recalculate", P::writeSenderRecalculateRotate(p, Dest, Timeout, tag()), 0, Dest, 0, 0, 0x02700004, false,
             bytes({0xA8}));
    // The offset counts from 0x02700000: 304 is 0x130, where the port-offsets block begins.
    addRead("rotation-area/read", P::readRotationData(p, Dest, Timeout, tag(), 304, 239), 0, Dest, 0, 0, 0x02700130,
            239);
    // The length argument decides, not the size of the data: 4 of the 9 bytes are sent, and
    // pattern(4) equals the start of pattern(9).
    addWrite("rotation-area/write", P::writeRotationData(p, Dest, Timeout, tag(), 0x1000, 4, pattern(9)), 0, Dest, 0, 0,
             0x02701000, false, pattern(4));
    addWrite("rotation-area/write-short-padded", P::writeRotationData(p, Dest, Timeout, tag(), 0, 4, bytes({1})), 0,
             Dest, 0, 0, 0x02700000, false, bytes({1, 0, 0, 0}));

    // In a port's 0x1000 bytes, X of an entry is at 2 + 4 * entry and Y two bytes later: entry 5
    // gives 0x16 here and 0x18 in the next row.
    addRead("x/port-1-entry-5",
            P::readDistributeEthernetPortScannerX(p, Dest, PortAddr, Card, Timeout, tag(), 1, 5), 3, Dest, PortAddr,
            Card, 0x04001016, 2);
    addRead("y/port-1-entry-5",
            P::readDistributeEthernetPortScannerY(p, Dest, PortAddr, Card, Timeout, tag(), 1, 5), 3, Dest, PortAddr,
            Card, 0x04001018, 2);
    addWrite("y/write", P::writeDistributeEthernetPortScannerY(p, Dest, PortAddr, Card, Timeout, tag(), true, 2, 0, 0x1234),
             3, Dest, PortAddr, Card, 0x04002004, true, bytes({0x34, 0x12}));
    // The expected count addresses fit 0x04008000, plus 0x1000 for ports 4 to 7, plus 0x20 * (port
    // % 4), plus 2 * kind: port 5 with kind 1 gives 0x1000 + 0x20 + 2.
    addRead("count/port-5-kind-1",
            P::readDistributeNumberOfCardOrScanBoardInPort(p, Dest, PortAddr, Card, Timeout, tag(), 5, P::CardType(1)),
            3, Dest, PortAddr, Card, 0x04009022, 2);
    // 13 is 1101 in binary; the address carries just the low three bits, 101, which is 5.
    addRead("count/port-13-shares-5",
            P::readDistributeNumberOfCardOrScanBoardInPort(p, Dest, PortAddr, Card, Timeout, tag(), 13, P::CardType(1)),
            3, Dest, PortAddr, Card, 0x04009022, 2);
    addRead("count/port-2-kind-0",
            P::readDistributeNumberOfCardOrScanBoardInPort(p, Dest, PortAddr, Card, Timeout, tag(), 2, P::ScanBoard),
            3, Dest, PortAddr, Card, 0x04008040, 2);
    addWrite("count/write",
             P::writeDistributeNumberOfCardOrScanBoardInPort(p, Dest, PortAddr, Card, Timeout, tag(), false, 7,
                                                             P::CardType(2), 260),
             3, Dest, PortAddr, Card, 0x04009064, false, bytes({0x04, 0x01}));
}

void TestDistributionRegisters::parsers_data()
{
    parserColumns();
    // Adapts the two parsers with reference outputs to ParserRun. The decoded port and entry are
    // dropped here; singleValueAddressDecoding() checks them.
    const auto singleValue = [](bool (*parse)(PackageRequestReadData *, int &, int &, int *)) {
        return ParserRun([parse](PackageRequestReadData *r, QVariant *out) {
            int tablePort = -1, entry = -1, value = Sentinel;
            const bool ok = parse(r, tablePort, entry, &value);
            *out = value;
            return ok;
        });
    };
    addStandardParserRows("x-value", singleValue(P::parseDistributeEthernetPortScannerX), 2, Form::Number);
    addStandardParserRows("y-value", singleValue(P::parseDistributeEthernetPortScannerY), 2, Form::Number);
    // After a rejected reply, port and kind must have changed from -1 to 0. If not, the output is
    // an invalid QVariant, which differs from the expected Sentinel and fails the row.
    const ParserRun count = [](PackageRequestReadData *r, QVariant *out) {
        int tablePort = -1, value = Sentinel;
        P::CardType kind = P::CardType(-1);
        const bool ok = P::parseDistributeNumberOfCardOrScanBoardInPort(r, tablePort, kind, &value);
        *out = ok || (tablePort == 0 && kind == 0) ? QVariant(value) : QVariant();
        return ok;
    };
    addStandardParserRows("card-count", count, 2, Form::Number);
}

void TestDistributionRegisters::singleValueAddressDecoding_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<uint>("tablePort");
    QTest::addColumn<uint>("entry");
    // The u suffixes matter: Qt Test checks a value's type against its column, and a plain int
    // does not match uint.
    QTest::newRow("x/1-5") << false << 1u << 5u;
    QTest::newRow("x/0-0") << false << 0u << 0u;
    QTest::newRow("x/7-1023") << false << 7u << 1023u;
    QTest::newRow("y/1-5") << true << 1u << 5u;
    QTest::newRow("y/0-0") << true << 0u << 0u;
    // 1022 is the last entry whose Y stays inside the port's table: 4 + 4 * 1022 = 0xFFC, while
    // 1023 would give 0x1000, the next port's start. X still fits at 1023, at 0xFFE.
    QTest::newRow("y/3-1022") << true << 3u << 1022u;
}

void TestDistributionRegisters::singleValueAddressDecoding()
{
    QFETCH(bool, vertical);
    QFETCH(uint, tablePort);
    QFETCH(uint, entry);
    auto *request = vertical
        ? P::readDistributeEthernetPortScannerY(portName(), Dest, PortAddr, Card, Timeout, tag(), tablePort, entry)
        : P::readDistributeEthernetPortScannerX(portName(), Dest, PortAddr, Card, Timeout, tag(), tablePort, entry);
    // The table port and entry come back even from a rejected reply.
    ReplyPtr r = reply(bytes({1}), CommResults::timeout, 0, -1, request);
    int gotPort = -1, gotEntry = -1, value = Sentinel;
    const auto parse = vertical ? P::parseDistributeEthernetPortScannerY : P::parseDistributeEthernetPortScannerX;
    // The reply has two reasons to be refused: the timeout, and one byte where two are expected.
    QVERIFY(!parse(r.data(), gotPort, gotEntry, &value));
    QCOMPARE(gotPort, int(tablePort));
    QCOMPARE(gotEntry, int(entry));
    QCOMPARE(value, Sentinel);
}

void TestDistributionRegisters::distributedCountDecoding_data()
{
    QTest::addColumn<int>("tablePort");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("decodedPort");
    // port % 3 runs through kinds 0, 1 and 2, so port and kind are decoded in varying
    // combinations.
    for (int port = 0; port < 8; ++port)
        QTest::addRow("port-%d", port) << port << port % 3 << port;
    QTest::newRow("port-13-reads-as-5") << 13 << 1 << 5;
}

void TestDistributionRegisters::distributedCountDecoding()
{
    QFETCH(int, tablePort);
    QFETCH(int, kind);
    QFETCH(int, decodedPort);
    auto *request = P::readDistributeNumberOfCardOrScanBoardInPort(portName(), Dest, PortAddr, Card, Timeout, tag(),
                                                                   tablePort, P::CardType(kind));
    // reply() puts the data into the request itself, which keeps its address, and the shared
    // pointer then owns it. The bytes are 0x2710 = 10000.
    ReplyPtr r = reply(bytes({0x10, 0x27}), CommResults::ok, 0, -1, request);
    int gotPort = -1, count = 0;
    P::CardType gotKind = P::CardType(-1);
    QVERIFY(P::parseDistributeNumberOfCardOrScanBoardInPort(r.data(), gotPort, gotKind, &count));
    QCOMPARE(gotPort, decodedPort);
    QCOMPARE(int(gotKind), kind);
    QCOMPARE(count, 10000);
}

void TestDistributionRegisters::blockThroughFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("table.bin"));

    // One file holds a port's whole table: 4096 bytes, from 0x04002000 for port 2.
    QScopedPointer<PackageRequestReadFile> readFile(
        P::readDistributeEthernetPortScannerXY(portName(), Dest, PortAddr, Card, Timeout, tag(), 2, path));
    QCOMPARE(readFile->getDeviceType(), 3);
    QCOMPARE(readFile->address(), 0x04002000u);
    QCOMPARE(readFile->getReplyDataLength(), 4096);
    QCOMPARE(int(readFile->getPortAddr()), PortAddr);
    QCOMPARE(int(readFile->getScanBoardAddr()), Card);

    // Starting values other than 0 and empty show that a refusal resets both outputs.
    int tablePort = 7;
    QString gotPath = QStringLiteral("stale");
    QVERIFY(!P::parseDistributeEthernetPortScannerXY(readFile.data(), tablePort, gotPath)); // missing
    QCOMPARE(tablePort, 0);
    QVERIFY(gotPath.isEmpty());

    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte short of a full table. Closing the file flushes it, so the parser finds these bytes
    // on disk.
    file.write(pattern(4095));
    file.close();
    QVERIFY(!P::parseDistributeEthernetPortScannerXY(readFile.data(), tablePort, gotPath));

    // Append keeps the 4095 bytes already there, where WriteOnly alone would truncate the file.
    QVERIFY(file.open(QIODevice::Append));
    file.write("x");
    file.close();
    readFile->setCommResult(CommResults::timeout); // the file decides
    QVERIFY(P::parseDistributeEthernetPortScannerXY(readFile.data(), tablePort, gotPath));
    QCOMPARE(tablePort, 2);
    QCOMPARE(gotPath, path);

    // The offset of 12 travels separately in the request and does not move the address, which
    // stays at the start of port 6.
    QScopedPointer<PackageRequestWriteFile> writeFile(
        P::writeDistributeEthernetPortScannerXY(portName(), Dest, PortAddr, Card, Timeout, tag(), true, 6, path, 12));
    QCOMPARE(writeFile->getDeviceType(), 3);
    QCOMPARE(writeFile->address(), 0x04006000u);
    QCOMPARE(writeFile->FileNameWithPaht(), path);
    QCOMPARE(writeFile->Offset(), 12);
    QVERIFY(writeFile->bBroadcast());
}

void TestDistributionRegisters::conversionsRefuse()
{
    // One buffer goes through the refusals below, and its text must survive them: a refused
    // conversion leaves the output alone.
    QByteArray out("keep");
    QVERIFY(!P::CombinePortLocData(&out, {}));
    QVERIFY(!P::CombinePortLocData(nullptr, {QPoint(1, 1)}));
    QVERIFY(!P::CombinePortSizeData(&out, nullptr));
    QVERIFY(!P::CombinePortZoneCountData(&out, {}));
    QVERIFY(!P::CombinePortOffsetData(&out, {}, {}));
    QCOMPARE(out, QByteArray("keep"));

    // A missing size list is refused, but an empty one is valid and clears the output.
    QList<QSize *> none;
    QVERIFY(P::CombinePortSizeData(&out, &none));
    QVERIFY(out.isEmpty());

    // Rotation lists of different lengths or with a missing list are refused
    // instead of read past their end.
    Cabinets two;
    two.add(0, QPointF(), QPointF(), QSize(0, 0));
    two.add(0, QPointF(), QPointF(), QSize(0, 0));
    // One angle against two entries in each of the other lists.
    QList<float> oneAngle{0};
    out = "keep";
    QVERIFY(!P::CombineCabRotateData(&out, &oneAngle, &two.centres, &two.positions, &two.sizes));
    QVERIFY(!P::CombineCabRotateData(&out, &two.angles, &two.centres, nullptr, &two.sizes));
    QVERIFY(!P::CombineCabRotateData(&out, &two.angles, nullptr, &two.positions, &two.sizes));
    QCOMPARE(out, QByteArray("keep"));
    // Two all-zero cabinets give two full 32-byte records, so the output is replaced, not appended
    // to "keep".
    QVERIFY(P::CombineCabRotateData(&out, &two.angles, &two.centres, &two.positions, &two.sizes));
    QCOMPARE(out, QByteArray(64, '\0'));

    // An offset without a size gives an empty region, not a crash.
    QPointF offset(1, 1);
    // Port 0 gets four zero bytes for the size, then 1 * 10000 = 0x2710 for each coordinate. The
    // block still covers 16 ports, 192 bytes.
    QVERIFY(P::CombinePortOffsetData(&out, {{0, &offset}}, {}));
    QCOMPARE(out.size(), 192);
    QCOMPARE(out.left(12), bytes({0, 0, 0, 0, 0x10, 0x27, 0, 0, 0x10, 0x27, 0, 0}));
}

// Supplies a main() with a QCoreApplication, so no display is needed. The moc file is included
// after it because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestDistributionRegisters)
#include "tst_distributionregisters.moc"
