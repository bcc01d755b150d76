/*
 * Checks the requests and parsers for screen layout registers: the DVI size block, the nine-byte
 * port records, the card counts and the sync block. Builder rows compare each request with a
 * literal address and with a payload or length, and parser rows feed hand-made replies through
 * small adapters that turn several outputs into one QVariant. Round-trip tests join both sides by
 * handing written bytes, or the request itself, back to the matching parser. Port numbers start at
 * 0 throughout, and the address of a port depends on which of three groups it falls in: 0 to 3, 4
 * to 7 or 8 to 15.
 */
#include "registertestsupport.h"

using namespace RegisterTest;
using P = TGProtocolParser;

namespace {

constexpr int Dest = 1;

// Takes plain ints so that the rows stay readable. The casts keep the low 16 bits, so arguments
// should lie between 0 and 0xFFFF.
P::PortInfo portInfo(bool enable, int x, int y, int width, int height)
{
    P::PortInfo info;
    info.enable = enable;
    info.x = quint16(x);
    info.y = quint16(y);
    info.width = quint16(width);
    info.height = quint16(height);
    return info;
}

// Owns the records of a list handed to a group writer or filled by the parser.
struct PortList
{
    QList<P::PortInfo *> list;
    // The list owns its records, so they must come from new and must not be deleted elsewhere.
    // This also frees records that the parser appended.
    ~PortList() { qDeleteAll(list); }
    // Stores a heap copy, which lets callers pass a temporary.
    void add(const P::PortInfo &info) { list.append(new P::PortInfo(info)); }
};

// Builds the expected nine bytes of one port independently of the code under test. The first byte
// is inverted, 0 for enabled and 1 for disabled, and size comes before position, unlike the
// argument order of portInfo. For example, record(0, 3, 4, 1, 2) is 00 03 00 04 00 01 00 02 00.
QByteArray record(int disabledByte, int width, int height, int x, int y)
{
    return bytes({disabledByte, width & 0xFF, width >> 8, height & 0xFF, height >> 8, x & 0xFF, x >> 8, y & 0xFF,
                  y >> 8});
}

} // namespace

class TestScreenRegisters : public QObject
{
    Q_OBJECT
private slots:
    void builders_data();
    void builders() { checkBuilderRow(); }
    void portsOutsideTheirGroup_data();
    void portsOutsideTheirGroup();
    void parsers_data();
    void parsers() { checkParserRow(); }
    void dviInfo();
    void portRecords();
    void cardCountAddressDecoding_data();
    void cardCountAddressDecoding();
    void cardCountRejected();
    void portInfoToPortData();
    void convertInt32ToByte();
};

void TestScreenRegisters::builders_data()
{
    builderColumns();
    // The block carries the width twice. The first copy is rounded up to a multiple of 8, so 1921
    // becomes 1928 (0x0788), and the last copy keeps the exact 1921 (0x0781). Height, x and y lie
    // between them.
    addWrite("dvi-block-1921", P::writeDVIInfo(portName(), Dest, Timeout, tag(), true, 1921, 1080, 0, 0), 0, Dest, 0, 0,
             0x02000024, true, bytes({0x88, 0x07, 0x38, 0x04, 0x00, 0x00, 0x00, 0x00, 0x81, 0x07}));
    // 1920 is already a multiple of 8, so both copies are 0x0780.
    addWrite("dvi-block-1920", P::writeDVIInfo(portName(), Dest, Timeout, tag(), false, 1920, 1080, 16, 32), 0, Dest, 0,
             0, 0x02000024, false, bytes({0x80, 0x07, 0x38, 0x04, 0x10, 0x00, 0x20, 0x00, 0x80, 0x07}));
    addWrite("dvi-width", P::writeDVIWidth(portName(), Dest, Timeout, tag(), false, 1921), 0, Dest, 0, 0, 0x0200002C,
             false, bytes({0x81, 0x07}));
    addWrite("dvi-height", P::writeDVIHeight(portName(), Dest, Timeout, tag(), true, 1080), 0, Dest, 0, 0, 0x02000026,
             true, bytes({0x38, 0x04}));
    // The read starts two bytes into the block, past the rounded width, and covers height, x, y
    // and the exact width: four values of two bytes each.
    addRead("dvi-read-back", P::readDVIInfo(portName(), Dest, Timeout, tag()), 0, Dest, 0, 0, 0x02000026, 8);

    // Both ends of the port range are included: ports 0 to 3 are four records of nine bytes, 36 in
    // all.
    addRead("group-0-3/ports-0-3", P::readsenderPortDataInFirst4Port(portName(), Dest, Timeout, 0, 3, tag()), 0, Dest, 0,
            0, 0x02000050, 36);
    // The second group starts with port 4 at 0x020000B0, so port 5 is nine bytes further on, at
    // 0x020000B9.
    addRead("group-4-7/ports-5-7", P::readsenderPortDataIn5To8Port(portName(), Dest, Timeout, 5, 7, tag()), 0, Dest, 0,
            0, 0x020000B9, 27);
    // In the third group the address is 0x020000E8 + 9 * port, counted from port 0 although the
    // group begins at port 8. Port 9 gives 0xE8 + 81 = 0x139.
    addRead("group-8-15/port-9", P::readsenderPortDataIn9To16Port(portName(), Dest, Timeout, 9, 9, tag()), 0, Dest, 0,
            0, 0x02000139, 9);
    addRead("group-8-15/ports-8-15", P::readsenderPortDataIn9To16Port(portName(), Dest, Timeout, 8, 15, tag()), 0, Dest,
            0, 0, 0x02000130, 72);
    // The single-port read picks the group from the port number. Port 3 is 0x50 + 27 = 0x6B, port
    // 6 is 0xB0 + 2 * 9 = 0xC2 and port 15 is 0xE8 + 135 = 0x16F.
    addRead("port-3", P::readsenderPortData(portName(), Dest, Timeout, 3, tag()), 0, Dest, 0, 0, 0x0200006B, 9);
    addRead("port-6", P::readsenderPortData(portName(), Dest, Timeout, 6, tag()), 0, Dest, 0, 0, 0x020000C2, 9);
    addRead("port-15", P::readsenderPortData(portName(), Dest, Timeout, 15, tag()), 0, Dest, 0, 0, 0x0200016F, 9);

    PortList three;
    three.add(portInfo(true, 0, 0, 256, 128));
    // The sizes have differing high and low bytes, so a swapped byte order or swapped fields would
    // show up in the payload.
    three.add(portInfo(false, 256, 0, 0x1234, 0x0102));
    three.add(portInfo(true, 0x0A0B, 0x0C0D, 64, 32));
    const QByteArray threeRecords = record(0, 256, 128, 0, 0) + record(1, 0x1234, 0x0102, 256, 0)
        + record(0, 64, 32, 0x0A0B, 0x0C0D);
    // A group write begins at the record of its first port, here 0x50 + 9 = 0x59, and its length
    // follows from the number of records in the list.
    addWrite("group-0-3/write-from-1",
             P::writesenderPortDataInFirst4Port(portName(), Dest, Timeout, tag(), true, 1, &three.list), 0, Dest, 0, 0,
             0x02000059, true, threeRecords);
    addWrite("group-4-7/write-from-5",
             P::writesenderPortDataIn5To8Port(portName(), Dest, Timeout, tag(), false, 5, &three.list), 0, Dest, 0, 0,
             0x020000B9, false, threeRecords);
    addWrite("group-8-15/write-from-13",
             P::writesenderPortDataIn9To16Port(portName(), Dest, Timeout, tag(), false, 13, &three.list), 0, Dest, 0, 0,
             0x020000E8 + 9 * 13, false, threeRecords);
    // An empty list still gives a request, with no payload. A null list gives no request at all,
    // as a row of portsOutsideTheirGroup shows.
    QList<P::PortInfo *> empty;
    addWrite("group-0-3/write-empty",
             P::writesenderPortDataInFirst4Port(portName(), Dest, Timeout, tag(), false, 0, &empty), 0, Dest, 0, 0,
             0x02000050, false, QByteArray());
    addWrite("port-5/write", P::writesenderPortData(portName(), Dest, Timeout, tag(), false, 5,
                                                    portInfo(true, 1, 2, 3, 4)),
             0, Dest, 0, 0, 0x020000B9, false, record(0, 3, 4, 1, 2));

    // Each port has 32 bytes, two for each kind, so the offset is port * 32 + kind * 2. Ports from
    // 8 up use the base 0x03100100: 0x100 + 9 * 32 = 0x220.
    addRead("count/port-9-kind-0",
            P::readNumberOfCardOrScanBoardInPort(portName(), Dest, Timeout, tag(), 9, P::ScanBoard), 0, Dest, 0, 0,
            0x03100220, 2);
    // Ports up to 7 use the base 0x03100000: 7 * 32 + 2 = 0xE2. The next row, port 8, sits at
    // 0x200 instead of 0x100 because the base changes there.
    addRead("count/port-7-kind-1",
            P::readNumberOfCardOrScanBoardInPort(portName(), Dest, Timeout, tag(), 7, P::CardType(1)), 0, Dest, 0, 0,
            0x031000E2, 2);
    addRead("count/port-8-kind-0",
            P::readNumberOfCardOrScanBoardInPort(portName(), Dest, Timeout, tag(), 8, P::ScanBoard), 0, Dest, 0, 0,
            0x03100200, 2);
    addWrite("count/write-port-2",
             P::writeNumberOfCardOrScanBoardInPort(portName(), Dest, Timeout, tag(), true, 2, P::ScanBoard, 0x1234), 0,
             Dest, 0, 0, 0x03100040, true, bytes({0x34, 0x12}));
    addWrite("count/write-port-15-kind-3",
             P::writeNumberOfCardOrScanBoardInPort(portName(), Dest, Timeout, tag(), false, 15, P::CardType(3), 5), 0,
             Dest, 0, 0, 0x03100100 + 15 * 32 + 6, false, bytes({5, 0}));

    addWrite("sync-block", P::setSender_EnableSyncAndTotalData(portName(), Dest, Timeout, tag(), false, false, 128, 128),
             0, Dest, 0, 0, 0x020000D4, false, bytes({0x00, 0x80, 0x00, 0x80, 0x00}));
    // Both numbers are cut to 16 bits and sent low byte first, so 0x12345 becomes 0x2345 and goes
    // out as 45 23.
    addWrite("sync-block-low-16-bits",
             P::setSender_EnableSyncAndTotalData(portName(), Dest, Timeout, tag(), true, true, 0x12345, 0xFFFF), 0,
             Dest, 0, 0, 0x020000D4, true, bytes({0x01, 0x45, 0x23, 0xFF, 0xFF}));
}

void TestScreenRegisters::portsOutsideTheirGroup_data()
{
    QTest::addColumn<RequestPtr>("request");
    PortList two;
    two.add(portInfo(true, 0, 0, 1, 1));
    two.add(portInfo(true, 0, 0, 1, 1));
    PortList three;
    for (int i = 0; i < 3; ++i)
        three.add(portInfo(true, 0, 0, 1, 1));
    const QString p = portName();
    // The function names count ports from 1 while the arguments count from 0, so "5 to 8" accepts
    // ports 4 to 7. This row fails only because of its last port, 8.
    QTest::newRow("read-5-8/4-to-8") << RequestPtr(P::readsenderPortDataIn5To8Port(p, Dest, Timeout, 4, 8, tag()));
    QTest::newRow("read-5-8/first-3") << RequestPtr(P::readsenderPortDataIn5To8Port(p, Dest, Timeout, 3, 5, tag()));
    QTest::newRow("read-1-4/last-4") << RequestPtr(P::readsenderPortDataInFirst4Port(p, Dest, Timeout, 0, 4, tag()));
    QTest::newRow("read-1-4/reversed") << RequestPtr(P::readsenderPortDataInFirst4Port(p, Dest, Timeout, 2, 1, tag()));
    QTest::newRow("read-9-16/last-16") << RequestPtr(P::readsenderPortDataIn9To16Port(p, Dest, Timeout, 8, 16, tag()));
    QTest::newRow("read-9-16/first-7") << RequestPtr(P::readsenderPortDataIn9To16Port(p, Dest, Timeout, 7, 9, tag()));
    // A write is limited by its first port plus the list size: three records from port 2 would
    // reach port 4, which belongs to the next group.
    QTest::newRow("write-1-4/2-plus-3")
        << RequestPtr(P::writesenderPortDataInFirst4Port(p, Dest, Timeout, tag(), false, 2, &three.list));
    QTest::newRow("write-1-4/no-list")
        << RequestPtr(P::writesenderPortDataInFirst4Port(p, Dest, Timeout, tag(), false, 0, nullptr));
    QTest::newRow("write-5-8/first-3")
        << RequestPtr(P::writesenderPortDataIn5To8Port(p, Dest, Timeout, tag(), false, 3, &two.list));
    QTest::newRow("write-5-8/7-plus-2")
        << RequestPtr(P::writesenderPortDataIn5To8Port(p, Dest, Timeout, tag(), false, 7, &two.list));
    QTest::newRow("write-9-16/15-plus-2")
        << RequestPtr(P::writesenderPortDataIn9To16Port(p, Dest, Timeout, tag(), false, 15, &two.list));
    // Port 16 would land on the 4K input block at 0x02000178.
    QTest::newRow("read-port-16") << RequestPtr(P::readsenderPortData(p, Dest, Timeout, 16, tag()));
    // By the group's formula port 16 gives 0xE8 + 9 * 16 = 0x178, so the upper port limit is what
    // keeps a record from overwriting that block.
    QTest::newRow("write-port-16")
        << RequestPtr(P::writesenderPortData(p, Dest, Timeout, tag(), false, 16, portInfo(true, 0, 0, 1, 1)));
}

void TestScreenRegisters::portsOutsideTheirGroup()
{
    QFETCH(RequestPtr, request);
    // Refusal means a null request, so callers have to test the pointer before using it.
    QVERIFY(request.isNull());
}

void TestScreenRegisters::parsers_data()
{
    parserColumns();
    // A failed parse must leave the value alone but reset port and kind to 0. The adapter reports
    // Sentinel only if all three hold and -1 otherwise, so one expected value covers three
    // outputs.
    const ParserRun count = [](PackageRequestReadData *r, QVariant *out) {
        int value = Sentinel;
        int port = Sentinel;
        P::CardType kind = P::CardType(9);
        const bool ok = P::parseNumberOfCardOrScanBoardInPort(r, port, kind, &value);
        *out = ok ? QVariant(value) : QVariant(value == Sentinel && port == 0 && kind == 0 ? Sentinel : -1);
        return ok;
    };
    addStandardParserRows("card-count", count, 2, Form::Number);

    const ParserRun dvi = [](PackageRequestReadData *r, QVariant *out) {
        // Four different starting values make it visible if a refused reply changes or swaps any
        // of the outputs.
        unsigned short w = 1, h = 2, x = 3, y = 4;
        const bool ok = P::parseDVIInfo(r, w, h, x, y);
        *out = QVariantList{w, h, x, y};
        return ok;
    };
    // The reply order is height, x, y, width, while the outputs are listed as width, height, x, y.
    // The last two bytes, 80 07, therefore appear first, as 1920.
    addParserRow("dvi/good", dvi, reply(bytes({0x38, 0x04, 0x10, 0x00, 0x20, 0x00, 0x80, 0x07})), true,
                 QVariantList{ushort(1920), ushort(1080), ushort(16), ushort(32)});
    // 0x8000 has to stay 32768 and 0xFFFF has to stay 65535; a signed 16-bit step would make them
    // negative.
    addParserRow("dvi/high-bit-unsigned", dvi, reply(bytes({0xFF, 0xFF, 0, 0x80, 0, 0, 0, 0})), true,
                 QVariantList{ushort(0), ushort(0xFFFF), ushort(0x8000), ushort(0)});
    const QVariantList untouched{ushort(1), ushort(2), ushort(3), ushort(4)};
    addParserRow("dvi/longer", dvi, reply(pattern(9)), false, untouched);
    addParserRow("dvi/shorter", dvi, reply(pattern(7)), false, untouched);
    addParserRow("dvi/comm-failed", dvi, reply(pattern(8), CommResults::portErr), false, untouched);
    addParserRow("dvi/ack-refused", dvi, reply(pattern(8), CommResults::ok, 1), false, untouched);

    // Port records: no length test, but results and acknowledgement count.
    const ParserRun ports = [](PackageRequestReadData *r, QVariant *out) {
        PortList list;
        list.add(portInfo(true, 7, 7, 7, 7)); // kept: the parser appends
        const bool ok = P::parsesenderPortData(r, &list.list);
        QVariantList records;
        for (const P::PortInfo *info : qAsConst(list.list))
            records.append(QVariant(QVariantList{info->enable, int(info->width), int(info->height), int(info->x), int(info->y)}));
        *out = records;
        return ok;
    };
    const QVariant kept = QVariantList{QVariant(QVariantList{true, 7, 7, 7, 7})};
    // Nine bytes form a full record and the remaining four a partial one: flag 1 means disabled,
    // AA BB is width 0xBBAA, and CC is the low byte of the height. The bytes that are absent count
    // as zero, so the partial record is still appended.
    const QByteArray thirteen = record(0, 0x0102, 0x0304, 0x0506, 0x0708) + bytes({1, 0xAA, 0xBB, 0xCC});
    addParserRow("ports/13-bytes", ports, reply(thirteen), true,
                 QVariantList{QVariantList{true, 7, 7, 7, 7}, QVariantList{true, 0x0102, 0x0304, 0x0506, 0x0708},
                              QVariantList{false, 0xBBAA, 0xCC, 0, 0}});
    addParserRow("ports/no-data", ports, reply(QByteArray()), false, kept);
    // Nine bytes are stated but none are held, and the reply is refused. Here the bytes actually
    // present decide, unlike the partial record above, which has at least some.
    addParserRow("ports/stated-but-not-held", ports, reply(QByteArray(), CommResults::ok, 0, 9), false, kept);
    addParserRow("ports/comm-failed", ports, reply(pattern(9), CommResults::timeout), false, kept);
    addParserRow("ports/ack-refused", ports, reply(pattern(9), CommResults::ok, 2), false, kept);
}

void TestScreenRegisters::dviInfo()
{
    // What the DVI block write sends reads back through the 8 bytes from its height.
    QSharedPointer<PackageRequestWriteData> write(
        P::writeDVIInfo(portName(), Dest, Timeout, tag(), false, 1000, 600, 24, 48));
    unsigned short w = 0, h = 0, x = 0, y = 0;
    // Dropping the first two bytes of the write payload leaves exactly what readDVIInfo would
    // request, so the exact width is the one that returns.
    QVERIFY(P::parseDVIInfo(reply(write->data().mid(2)).data(), w, h, x, y));
    QCOMPARE(int(w), 1000);
    QCOMPARE(int(h), 600);
    QCOMPARE(int(x), 24);
    QCOMPARE(int(y), 48);
    QCOMPARE(write->data().left(2), bytes({0xE8, 0x03})); // 1000 is already a multiple of 8
}

void TestScreenRegisters::portRecords()
{
    // Records written for a group read back as the same regions.
    PortList written;
    written.add(portInfo(true, 10, 20, 300, 400));
    written.add(portInfo(false, 0xFFFF, 1, 2, 3));
    QByteArray data;
    QVERIFY(P::PortInfoToPortData(&written.list, &data));
    // The flag byte is inverted: the enabled first record starts with 0, and the disabled second
    // one, nine bytes later, starts with 1.
    QCOMPARE(data.at(0), char(0));
    QCOMPARE(data.at(9), char(1));
    PortList read;
    QVERIFY(P::parsesenderPortData(reply(data).data(), &read.list));
    QCOMPARE(read.list.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(read.list.at(i)->enable, written.list.at(i)->enable);
        QCOMPARE(read.list.at(i)->x, written.list.at(i)->x);
        QCOMPARE(read.list.at(i)->y, written.list.at(i)->y);
        QCOMPARE(read.list.at(i)->width, written.list.at(i)->width);
        QCOMPARE(read.list.at(i)->height, written.list.at(i)->height);
    }
}

void TestScreenRegisters::cardCountAddressDecoding_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("kind");
    // Ports 7 and 8 lie on either side of the change of base address, and kind 15 fills the last
    // two of a port's 32 bytes, so a wrong division or remainder would spill into the neighbouring
    // port.
    for (int port : {0, 3, 7, 8, 9, 15}) {
        for (int kind : {0, 1, 15})
            QTest::addRow("port-%d-kind-%d", port, kind) << port << kind;
    }
}

void TestScreenRegisters::cardCountAddressDecoding()
{
    QFETCH(int, port);
    QFETCH(int, kind);
    auto *request = P::readNumberOfCardOrScanBoardInPort(portName(), Dest, Timeout, tag(), port, P::CardType(kind));
    // The reply data holds only the count, 0x012C or 300, so port and kind have to come from the
    // attached request. For port 9 and kind 1 the address is 0x03100222: 0x122 past the base is
    // 290, which is 9 * 32 + 2.
    ReplyPtr r = reply(bytes({0x2C, 0x01}), CommResults::ok, 0, -1, request);
    // Starting from -1 proves that port 0 and kind 0 are really written and not just left over.
    int gotPort = -1;
    P::CardType gotKind = P::CardType(-1);
    int count = 0;
    QVERIFY(P::parseNumberOfCardOrScanBoardInPort(r.data(), gotPort, gotKind, &count));
    QCOMPARE(gotPort, port);
    QCOMPARE(int(gotKind), kind);
    QCOMPARE(count, 300);
}

void TestScreenRegisters::cardCountRejected()
{
    auto *request = P::readNumberOfCardOrScanBoardInPort(portName(), Dest, Timeout, tag(), 9, P::CardType(2));
    // One byte is too short for a two-byte count. Port and kind are reset to 0 all the same, and 0
    // is also a valid port, so only the return value tells a caller that the parse failed.
    ReplyPtr r = reply(bytes({1}), CommResults::ok, 0, -1, request);
    int port = 5;
    P::CardType kind = P::CardType(5);
    int count = 42;
    QVERIFY(!P::parseNumberOfCardOrScanBoardInPort(r.data(), port, kind, &count));
    QCOMPARE(port, 0);
    QCOMPARE(int(kind), 0);
    QCOMPARE(count, 42);
}

void TestScreenRegisters::portInfoToPortData()
{
    QByteArray out("head");
    QList<P::PortInfo *> empty;
    // An empty list is a success that appends nothing, whereas a null list or a null output is a
    // failure. In none of these cases is the existing content cleared.
    QVERIFY(P::PortInfoToPortData(&empty, &out));
    QCOMPARE(out, QByteArray("head"));
    QVERIFY(!P::PortInfoToPortData(nullptr, &out));
    QVERIFY(!P::PortInfoToPortData(&empty, nullptr));

    // Appends without clearing.
    PortList one;
    one.add(portInfo(false, 1, 2, 3, 4));
    QVERIFY(P::PortInfoToPortData(&one.list, &out));
    QCOMPARE(out, QByteArray("head") + record(1, 3, 4, 1, 2));
}

void TestScreenRegisters::convertInt32ToByte()
{
    QByteArray out("x");
    // Appends the requested number of bytes, lowest first. With three bytes the top byte 0x12 is
    // dropped.
    QVERIFY(P::ConvertInt32ToByte(&out, 0x12345678, 3));
    QCOMPARE(out, QByteArray("x") + bytes({0x78, 0x56, 0x34}));
    // The value has only four bytes, so the fifth and sixth come out as zero. The bytes appended
    // earlier stay in front, hence the look at the last six only.
    QVERIFY(P::ConvertInt32ToByte(&out, 0xAABBCCDD, 6));
    QCOMPARE(out.right(6), bytes({0xDD, 0xCC, 0xBB, 0xAA, 0, 0}));
    QVERIFY(!P::ConvertInt32ToByte(nullptr, 1, 1));
}

QTEST_GUILESS_MAIN(TestScreenRegisters)
#include "tst_screenregisters.moc"
