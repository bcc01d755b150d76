/*
 * Exercises OldSoftspaceOper, which packs a list of screens into one byte image and writes or
 * reads it at a fixed address on a card, here simulated by FakeLinkProxy. Small helpers build
 * screens and decode, edit and re-sum image bytes, so expected offsets and checks are worked out
 * apart from the class. Some tests call the conversion functions directly; others place an image
 * in the simulated memory, run an asynchronous read or write, and look at the report, the requests
 * and the resulting screens. The proxy, device and card key are shared, and init() resets the
 * proxy's rules, request log and memory before each test.
 */
#include "devicebaseinfo.h"
#include "oldsoftspaceoper.h"

#include <fakelinkproxy.h>

#include <QtTest>

namespace {

// Collects what the completion callback delivers. The object is passed as the callback's user
// pointer, so it has to stay alive until the report has arrived.
struct Outcome
{
    // Counted rather than flagged, so that a test can tell one report from two, and from none.
    int calls = 0;
    HardwareOperResultEventArgs result;
    void *sender = nullptr;
};

void record(void *sender, HardwareOperResultEventArgs result, void *user)
{
    auto *outcome = static_cast<Outcome *>(user);
    ++outcome->calls;
    outcome->result = result;
    outcome->sender = sender;
}

// Card address at which the image starts; offsets within the image are added to it for the
// expected request addresses.
const quint32 SoftSpace = 0x05000000;

// Reads count bytes, at most 4, as a little-endian number, starting with the highest byte. The
// cast to quint8 stops bytes above 0x7F from being sign-extended: e8 fd gives 0xFD, then 0xFDE8 =
// 65000.
quint32 le(const QByteArray &b, int at, int count)
{
    quint32 v = 0;
    for (int i = count - 1; i >= 0; --i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

// Counterpart of le(): overwrites count bytes in place, lowest byte first. Higher bits of value
// that do not fit into count bytes are dropped.
void put(QByteArray &b, int at, quint32 value, int count)
{
    for (int i = 0; i < count; ++i)
        b[at + i] = char((value >> (8 * i)) & 0xFF);
}

// Adds the bytes from `from` up to but not including `to`, modulo 65536. The checks in the image
// are compared with this sum, and each range starts just behind its own check field, so a check
// does not count itself.
quint16 sum(const QByteArray &b, int from, int to)
{
    quint16 s = 0;
    for (int i = from; i < to; ++i)
        s = quint16(s + quint8(b.at(i)));
    return s;
}

// Makes the zone check of an edited image valid again.
void resealZone(QByteArray &image)
{
    // The range ends with the screen area, whose length stands at offset 10, so the adjustment
    // parameters behind it are not covered. With a length of 174 the sum runs from 6 to 356. The
    // separate checks at 56 and 184 stay as they are.
    put(image, 4, sum(image, 6, 182 + int(le(image, 10, 4))), 2);
}

// Gives each cabinet values that depend on i, so swapped or shifted entries show up in
// compareCabinets(). The y position starts at 40000, above the signed 16-bit maximum of 32767, and
// would come back negative if it were read as signed.
CabinetInDevice *cabinet(int i)
{
    auto *c = new CabinetInDevice;
    c->m_devId = 0;
    c->m_netPort = uint(i % 3);
    c->m_connectId = uint(i + 1);
    c->m_xPos = quint16(128 * (i % 3));
    c->m_yPos = quint16(64 * (i / 3) + 40000);
    c->m_groupId = quint8(i + 2);
    c->m_width = 128;
    c->m_height = 64;
    return c;
}

// A screen described by port loads instead of a cabinet list. The 4 columns by 3 rows are split
// between two ports: port 0 takes columns 0 to 1 and port 1 columns 2 to 3, both down to row 2,
// with inclusive ends. The fixed UUID makes its stored byte order predictable.
ScreenDataInSoftSpace *simpleScreen()
{
    auto *s = new ScreenDataInSoftSpace;
    s->m_scrType = ScreenDataInSoftSpace::Simply;
    s->m_virMode = ScreenDataInSoftSpace::Led31;
    s->m_scrX = 65000;
    s->m_scrY = 7;
    s->m_deviceId = 0;
    s->m_portCols = 2;
    s->m_portRows = 1;
    s->m_cabinetCol = 4;
    s->m_cabinetRow = 3;
    s->m_cabinetWidth = 128;
    s->m_cabinetHeight = 256;
    for (int p = 0; p < 2; ++p) {
        auto *load = new OnePortLoadInfo;
        load->m_lineType = OnePortLoadInfo::RightBottom_Vertical;
        load->m_port = quint8(p);
        load->m_startCabCol = quint16(2 * p);
        load->m_endCabCol = quint16(2 * p + 1);
        load->m_endCabRow = 2;
        s->m_portLoadList.append(load);
    }
    s->setUuidText(QStringLiteral("{0123abcd-ef01-2345-6789-abcdef012345}"));
    return s;
}

// A screen with an explicit cabinet list laid out in 3 columns. The row count is rounded up: 4
// cabinets give (4 + 2) / 3 = 2 rows.
ScreenDataInSoftSpace *gridScreen(ScreenDataInSoftSpace::ScreenType type, int cabinets)
{
    auto *s = new ScreenDataInSoftSpace;
    s->m_scrType = type;
    s->m_virMode = ScreenDataInSoftSpace::Disable;
    s->m_scrX = 100;
    s->m_scrY = 200;
    s->m_cabinetCol = 3;
    s->m_cabinetRow = quint16((cabinets + 2) / 3);
    for (int i = 0; i < cabinets; ++i)
        s->m_cabinetList.append(cabinet(i));
    return s;
}

// Takes ownership of the screens and returns their image, or an empty array if it cannot be built.
// Callers must not use the screens afterwards and have to copy what they need first. Passing keep
// lets a test inspect the operator's records and head bytes after the build.
QByteArray buildImage(QList<ScreenDataInSoftSpace *> screens, OldSoftspaceOper *keep = nullptr)
{
    OldSoftspaceOper local(nullptr);
    OldSoftspaceOper &oper = keep ? *keep : local;
    oper.setScreenData(&screens);
    // Deleting the screens before the image is assembled also requires that setScreenData() has
    // taken all it needs from them and keeps no pointers.
    qDeleteAll(screens);
    return oper.GetScreenInfoTotalArray() ? oper.image() : QByteArray();
}

// Compares the stored cabinet fields pair by pair. A failing QCOMPARE returns from this helper
// alone: the test is marked as failed, but the caller carries on. The size comparison comes first
// so that the loop cannot index past the shorter list.
void compareCabinets(const QList<CabinetInDevice *> &a, const QList<CabinetInDevice *> &b)
{
    QCOMPARE(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        QCOMPARE(a[i]->m_netPort, b[i]->m_netPort);
        QCOMPARE(a[i]->m_connectId, b[i]->m_connectId);
        QCOMPARE(a[i]->m_xPos, b[i]->m_xPos);
        QCOMPARE(a[i]->m_yPos, b[i]->m_yPos);
        QCOMPARE(a[i]->m_groupId, b[i]->m_groupId);
        QCOMPARE(a[i]->m_width, b[i]->m_width);
        QCOMPARE(a[i]->m_height, b[i]->m_height);
    }
}

} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase() and cleanupTestCase()
// around the whole run and init() before each test function and data row. A slot ending in _data
// supplies the rows for the slot of the same name.
class tst_OldSoftSpace : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void simpleScreenLayout();
    void standardScreenRoundTrip();
    void complexRecordLength_data();
    void complexRecordLength();
    void headRefused_data();
    void headRefused();
    void lengthsAtAndPastTheLayout_data();
    void lengthsAtAndPastTheLayout();
    void groupIdByVersion_data();
    void groupIdByVersion();
    void unknownTypeOrTooManyScreensRefused();

    void readThroughCard();
    void emptyScreenArea();
    void negativeScreenCount();
    void corruptedRecordFails();
    void corruptedAdjustKeepsScreens();
    void noAdjustParameters();
    void recordsOutsideAreaRefused_data();
    void recordsOutsideAreaRefused();
    void recordOffsetsAndTimeouts();
    void writeInParts();
    void failedSecondPartStops();
    void refusedLaterStepReportsOnce();
    void writeBackKeepsDviZone();

private:
    bool read(OldSoftspaceOper &oper, Outcome &outcome);
    void store(const QByteArray &image);

    FakeLinkProxy *m_proxy = nullptr;
    // The device given to the operator and the key into the simulated memory must name the same
    // port and device number; otherwise the operator would work on other memory than the tests
    // fill and inspect.
    DeviceBaseInfo m_device;
    CardKey m_card;
};

void tst_OldSoftSpace::initTestCase()
{
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    m_device.setCommPortName(QStringLiteral("COM3"));
    m_device.setDeviceID(0);
    m_card = SimulatedCardMemory::sender(QStringLiteral("COM3"), 0);
}

void tst_OldSoftSpace::cleanupTestCase()
{
    m_proxy->stop();
    delete m_proxy;
}

// Rules and logged requests would otherwise carry over: several tests count requests, and one ends
// with a rule that refuses all of them. The zeroed 0x4000 bytes are more than the longest image
// written here, 10098 bytes.
void tst_OldSoftSpace::init()
{
    m_proxy->clearRules();
    m_proxy->clearRequests();
    m_proxy->memory().setBytes(m_card, SoftSpace, QByteArray(0x4000, '\0'));
}

void tst_OldSoftSpace::store(const QByteArray &image)
{
    m_proxy->memory().setBytes(m_card, SoftSpace, image);
}

// Runs one read to its end and returns true if exactly one report came within 5 seconds. True does
// not mean that the read succeeded; callers check outcome.result.success themselves. The outcome
// must be fresh, since the wait ends as soon as calls is above zero.
bool tst_OldSoftSpace::read(OldSoftspaceOper &oper, Outcome &outcome)
{
    oper.setDevice(&m_device);
    if (!oper.beginReadSoftSpaceData(&record, &outcome))
        return false;
    if (!QTest::qWaitFor([&] { return outcome.calls > 0; }, 5000))
        return false;
    // Gives a wrongly queued second report the chance to arrive before the calls are counted.
    QCoreApplication::processEvents();
    return outcome.calls == 1;
}

// Pins the image of one simple screen byte by byte. The parts follow one another without gaps:
// head 0 to 54, DVI zone to 182, screen head to 319, record to 356, adjustment parameters to 529.
void tst_OldSoftSpace::simpleScreenLayout()
{
    OldSoftspaceOper oper(nullptr);
    const QByteArray image = buildImage({simpleScreen()}, &oper);
    QCOMPARE(oper.screenRecords().size(), 1);
    QCOMPARE(oper.screenRecords().first().size(), 37);
    // 133 fixed bytes plus a 4-byte length for the one record.
    QCOMPARE(oper.screenHeadBytes().size(), 137);
    QCOMPARE(image.size(), 54 + 128 + 137 + 37 + 173);
    QCOMPARE(image.left(4), QByteArray("DSCI"));
    QCOMPARE(le(image, 6, 4), 128u);
    // The area length counts the screen head and the records, 174 bytes here; the adjustment
    // parameters have their own length at offset 14.
    QCOMPARE(le(image, 10, 4), 137u + 37u);
    QCOMPARE(le(image, 14, 2), 173u);
    // Default DVI zone.
    QCOMPARE(le(image, 54, 2), 1001u);
    QCOMPARE(le(image, 60, 2), 1920u);
    QCOMPARE(le(image, 62, 2), 1080u);
    QCOMPARE(le(image, 56, 2), quint32(sum(image, 58, 182)));
    QCOMPARE(le(image, 182, 2), 1101u);
    QCOMPARE(quint8(image.at(182 + 132)), quint8(1));
    QCOMPARE(le(image, 182 + 133, 4), 37u);
    // The record: ScrX as unsigned 16 bits, the two port loads.
    QCOMPARE(image.mid(319, 17), QByteArray::fromHex("0082e8fd07000002010400030080000001"));
    // The first port load: line type 7, port 0, then start column 0, start row 0, end column 1 and
    // end row 2 as 16-bit values.
    QCOMPARE(image.mid(336, 10), QByteArray::fromHex("07000000000001000200"));
    // Adjust parameters at 356: the UUID's first three groups byte-reversed.
    QCOMPARE(le(image, 356, 2), 1002u);
    QCOMPARE(image.mid(356 + 133 + 5, 16), QByteArray::fromHex("cdab2301 01ef 4523 6789abcdef012345"));
    QCOMPARE(le(image, 356 + 2, 2), quint32(sum(image, 360, image.size())));
    // Both checks as the table says.
    QCOMPARE(le(image, 182 + 2, 2), quint32(sum(image, 186, 356)));
    QCOMPARE(le(image, 4, 2), quint32(sum(image, 6, 356)));
}

// Takes a Standard screen through the image, the card and back. Its record has 10 bytes before the
// cabinets and 16 for each of them: 10 + 6 * 16 = 106. The original stays alive until the end
// because the result is compared with it.
void tst_OldSoftSpace::standardScreenRoundTrip()
{
    ScreenDataInSoftSpace *original = gridScreen(ScreenDataInSoftSpace::Standard, 6);
    OldSoftspaceOper writer(nullptr);
    QList<ScreenDataInSoftSpace *> list{original};
    writer.setScreenData(&list);
    QVERIFY(writer.GetScreenInfoTotalArray());
    QCOMPARE(writer.screenRecords().first().size(), 106);
    store(writer.image());

    OldSoftspaceOper reader(m_proxy);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QVERIFY(outcome.result.success);
    QCOMPARE(outcome.sender, static_cast<void *>(&reader));
    QVERIFY(!outcome.result.fromNewLayout);
    QList<ScreenDataInSoftSpace *> screens;
    QVERIFY(reader.getScreenData(&screens));
    QCOMPARE(screens.size(), 1);
    QCOMPARE(screens[0]->m_scrType, ScreenDataInSoftSpace::Standard);
    QCOMPARE(screens[0]->m_scrX, 100);
    QCOMPARE(screens[0]->m_cabinetCol, quint16(3));
    QCOMPARE(screens[0]->m_cabinetRow, quint16(2));
    QCOMPARE(screens[0]->uuidText(), original->uuidText());
    compareCabinets(screens[0]->m_cabinetList, original->m_cabinetList);
    qDeleteAll(screens);
    delete original;
}

void tst_OldSoftSpace::complexRecordLength_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("ok");
    // A Complex record takes 6 + 16 * count bytes. 70 bytes hold just 4 cabinets, one fewer than
    // announced; 86 hold all 5; 5 bytes do not even hold the fixed part.
    QTest::newRow("70 bytes for 5") << 70 << false;
    QTest::newRow("86 bytes for 5") << 86 << true;
    QTest::newRow("5 bytes") << 5 << false;
}

void tst_OldSoftSpace::complexRecordLength()
{
    QFETCH(int, size);
    QFETCH(bool, ok);
    QByteArray bytes(size, '\0');
    bytes[0] = 2;
    // The count occupies bytes 2 to 5, so a shorter record has no room for it.
    if (size >= 6)
        put(bytes, 2, 5, 4);
    OldSoftspaceOper oper(nullptr);
    ScreenDataInSoftSpace screen;
    QCOMPARE(oper.ConvertByteToScreen(bytes, &screen), ok);
    if (ok)
        QCOMPARE(screen.m_cabinetList.size(), 5);

    // A count near 2^32 neither allocates nor reads past the bytes.
    put(bytes, 2, 0xFFFFFFFFu, 4);
    ScreenDataInSoftSpace huge;
    QVERIFY(!oper.ConvertByteToScreen(bytes, &huge));
    QVERIFY(huge.m_cabinetList.isEmpty());
}

// Each row spoils one property of a head that is otherwise accepted; emptyScreenArea() reads that
// same head successfully.
void tst_OldSoftSpace::headRefused_data()
{
    QTest::addColumn<QByteArray>("head");
    QByteArray good(54, '\0');
    good.replace(0, 4, "DSCI");
    QByteArray wrongMagic = good;
    wrongMagic[3] = 'X';
    QByteArray beyond = good;
    // This area alone ends exactly at the backup area; the single byte of adjustment parameters in
    // the next line pushes the total past it.
    put(beyond, 10, 0x65000 - 182, 4);
    put(beyond, 14, 1, 2);
    QByteArray tooShortArea = good;
    put(tooShortArea, 10, 100, 4);
    QTest::newRow("short") << good.left(53);
    QTest::newRow("magic") << wrongMagic;
    QTest::newRow("into backup area") << beyond;
    QTest::newRow("area below screen head") << tooShortArea;
}

void tst_OldSoftSpace::headRefused()
{
    QFETCH(QByteArray, head);
    OldSoftspaceOper oper(nullptr);
    QVERIFY(!oper.ConvertByteArrayToHeadData(head));
}

// What the head and the screen head announce, at each bound of the layout
// and a byte (or a screen) past it: the screen area with the adjustment
// parameters ends at the backup area (0x65000 bytes in) at most and holds
// the screen head's 133 bytes at least; the screen head lists at most 30
// records (as many lengths as its 256 bytes hold), which end within the
// screen area.
void tst_OldSoftSpace::lengthsAtAndPastTheLayout_data()
{
    QTest::addColumn<quint32>("area");
    QTest::addColumn<int>("adjust");
    QTest::addColumn<int>("screens");
    QTest::addColumn<quint32>("lastLength");
    QTest::addColumn<bool>("headTaken");
    QTest::addColumn<bool>("screenHeadTaken");
    const quint32 room = 0x65000 - 182;
    // 30 records of 10 bytes after the screen head's 133 + 4 * 30 bytes.
    const quint32 thirty = 133 + 4 * 30 + 30 * 10;
    // Area and adjustment parameters add up to exactly room here, and to room + 1 in the next row,
    // so the limit applies to their sum.
    QTest::newRow("area and adjustment up to the backup area") << room - 9 << 9 << 1 << 10u << true << true;
    QTest::newRow("one byte into the backup area") << room - 8 << 9 << 1 << 10u << false << false;
    QTest::newRow("area of the screen head alone") << 133u << 0 << 0 << 0u << true << true;
    QTest::newRow("area one byte short of it") << 132u << 0 << 0 << 0u << false << false;
    QTest::newRow("30 records, the last ending at the area's end") << thirty << 0 << 30 << 10u << true << true;
    QTest::newRow("the last one byte past it") << thirty << 0 << 30 << 11u << true << false;
    // The 14 extra bytes are one more length and one more 10-byte record, so the area is large
    // enough and the count alone is the reason for refusal.
    QTest::newRow("31 records") << thirty + 14 << 0 << 31 << 10u << true << false;
}

void tst_OldSoftSpace::lengthsAtAndPastTheLayout()
{
    QFETCH(quint32, area);
    QFETCH(int, adjust);
    QFETCH(int, screens);
    QFETCH(quint32, lastLength);
    QFETCH(bool, headTaken);
    QFETCH(bool, screenHeadTaken);
    QByteArray head(54, '\0');
    head.replace(0, 4, "DSCI");
    put(head, 10, area, 4);
    put(head, 14, quint32(adjust), 2);
    OldSoftspaceOper oper(nullptr);
    // The head has to be converted first, because the screen head's record lengths are judged
    // against the area length taken from it.
    QCOMPARE(oper.ConvertByteArrayToHeadData(head), headTaken);
    if (!headTaken)
        return;
    QByteArray screenHead(256, '\0');
    screenHead[132] = char(screens);
    // The bound keeps the writes within the 256 bytes: the 30th length ends at 253, while a 31st
    // would end at 257 and is left out.
    for (int i = 0; i < screens && 133 + 4 * i + 4 <= screenHead.size(); ++i)
        put(screenHead, 133 + 4 * i, i == screens - 1 ? lastLength : 10u, 4);
    QCOMPARE(oper.ConvertByteArrayToScreenDataHead(screenHead), screenHeadTaken);
    if (screenHeadTaken)
        QCOMPARE(oper.recordLengths().size(), screens);
}

void tst_OldSoftSpace::groupIdByVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("group");
    QTest::newRow("1100") << 1100 << 0;
    QTest::newRow("1101") << 1101 << 9;
}

// The version from the screen head decides whether a cabinet's group is taken from the record, so
// the head must be converted before the record. Version 1100 leaves the group at 0 although the
// byte holds 9; version 1101 takes it.
void tst_OldSoftSpace::groupIdByVersion()
{
    QFETCH(int, version);
    QFETCH(int, group);
    OldSoftspaceOper oper(nullptr);
    QByteArray head(256, '\0');
    put(head, 0, quint32(version), 2);
    QVERIFY(oper.ConvertByteArrayToScreenDataHead(head));
    QByteArray rec(22, '\0');
    rec[0] = 2;
    put(rec, 2, 1, 4);
    // Cabinet entries begin at byte 6 of the record, and the group is byte 8 of an entry.
    rec[6 + 8] = 9;
    ScreenDataInSoftSpace screen;
    QVERIFY(oper.ConvertByteToScreen(rec, &screen));
    QCOMPARE(int(screen.m_cabinetList.first()->m_groupId), group);
}

// Building must fail as a whole, with no partial image, for an unknown screen type, for one screen
// above MaxScreens and for too much content. Exactly MaxScreens screens still have to work.
void tst_OldSoftSpace::unknownTypeOrTooManyScreensRefused()
{
    auto *odd = gridScreen(ScreenDataInSoftSpace::Complex, 1);
    odd->m_scrType = ScreenDataInSoftSpace::ScreenType(5);
    QVERIFY(buildImage({odd}).isEmpty());

    QList<ScreenDataInSoftSpace *> many;
    for (int i = 0; i < OldSoftspaceOper::MaxScreens + 1; ++i)
        many.append(gridScreen(ScreenDataInSoftSpace::Complex, 1));
    QVERIFY(buildImage(many).isEmpty());
    many.clear();
    for (int i = 0; i < OldSoftspaceOper::MaxScreens; ++i)
        many.append(gridScreen(ScreenDataInSoftSpace::Complex, 1));
    QVERIFY(!buildImage(many).isEmpty());

    // Content reaching into the backup area is refused.
    QVERIFY(buildImage({gridScreen(ScreenDataInSoftSpace::Complex, 0x65000 / 16)}).isEmpty());
}

void tst_OldSoftSpace::readThroughCard()
{
    ScreenDataInSoftSpace *simple = simpleScreen();
    ScreenDataInSoftSpace *complex = gridScreen(ScreenDataInSoftSpace::Complex, 4);
    complex->m_virMode = ScreenDataInSoftSpace::Led4Mode2;
    QList<ScreenDataInSoftSpace *> list{simple, complex};
    OldSoftspaceOper writer(m_proxy);
    writer.setDevice(&m_device);
    QVERIFY(writer.setScreenData(&list));
    Outcome written;
    QVERIFY(writer.beginWriteSoftSpaceData(&record, &written));
    QTRY_COMPARE(written.calls, 1);
    QVERIFY(written.result.success);
    QCOMPARE(m_proxy->memory().bytes(m_card, SoftSpace, writer.image().size()), writer.image());

    OldSoftspaceOper reader(m_proxy);
    // The second pass uses the same reader to show that a new read replaces the earlier result:
    // two screens are expected again, not four.
    for (int pass = 0; pass < 2; ++pass) {
        m_proxy->clearRequests();
        Outcome outcome;
        QVERIFY(read(reader, outcome));
        QVERIFY(outcome.result.success);
        QStringList tags;
        for (const FakeRequest &r : m_proxy->requests())
            tags << r.tag;
        // The steps depend on each other: the head gives the area's size, the screen head gives
        // the record lengths, and then one request follows for each record before the adjustment
        // parameters.
        QCOMPARE(tags, QStringList({"readSoftwareSpace_Head", "readSoftwareSpace_readDVIData",
                                    "readSoftwareSpace_readScreenHead", "readSoftwareSpace_readSpecScreenData",
                                    "readSoftwareSpace_readSpecScreenData", "readSoftwareSpace_readScreenParam"}));
        QList<ScreenDataInSoftSpace *> screens;
        QVERIFY(reader.getScreenData(&screens));
        QCOMPARE(screens.size(), 2);
        QCOMPARE(screens[0]->m_scrType, ScreenDataInSoftSpace::Simply);
        QCOMPARE(screens[0]->m_scrX, 65000);
        QCOMPARE(screens[0]->m_virMode, ScreenDataInSoftSpace::Led31);
        QCOMPARE(screens[0]->m_portLoadList.size(), 2);
        QCOMPARE(screens[0]->m_portLoadList[1]->m_lineType, OnePortLoadInfo::RightBottom_Vertical);
        QCOMPARE(screens[0]->m_portLoadList[1]->m_endCabCol, quint16(3));
        QCOMPARE(screens[0]->m_cabinetHeight, quint16(256));
        QCOMPARE(screens[0]->uuidText(), simple->uuidText());
        QCOMPARE(screens[1]->m_scrType, ScreenDataInSoftSpace::Complex);
        QCOMPARE(screens[1]->m_virMode, ScreenDataInSoftSpace::Led4Mode2);
        QCOMPARE(screens[1]->uuidText(), complex->uuidText());
        compareCabinets(screens[1]->m_cabinetList, complex->m_cabinetList);
        qDeleteAll(screens);
    }
    qDeleteAll(list);
}

// An area length of zero means that no screens are stored. The read ends after the head with
// success and an empty list, although other lengths below 133 are refused.
void tst_OldSoftSpace::emptyScreenArea()
{
    QByteArray head(54, '\0');
    head.replace(0, 4, "DSCI");
    store(head);
    OldSoftspaceOper reader(m_proxy);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QVERIFY(outcome.result.success);
    QCOMPARE(m_proxy->requestCount(), 1);
    QList<ScreenDataInSoftSpace *> screens;
    QVERIFY(reader.getScreenData(&screens));
    QVERIFY(screens.isEmpty());
}

void tst_OldSoftSpace::negativeScreenCount()
{
    QByteArray image = buildImage({gridScreen(ScreenDataInSoftSpace::Complex, 2)});
    // As a signed byte 0x80 is -128. The count is treated like zero, so the read stops after head,
    // DVI zone and screen head and reports success without any record.
    image[182 + 132] = char(0x80);
    store(image);
    OldSoftspaceOper reader(m_proxy);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QVERIFY(outcome.result.success);
    QCOMPARE(m_proxy->requestCount(), 3);
    QList<ScreenDataInSoftSpace *> screens;
    QVERIFY(reader.getScreenData(&screens));
    QVERIFY(screens.isEmpty());
}

void tst_OldSoftSpace::corruptedRecordFails()
{
    QByteArray image = buildImage({gridScreen(ScreenDataInSoftSpace::Standard, 6)});
    // Offset 20 of the record lies in the first cabinet entry. Flipping one bit is certain to
    // change the byte, by 16 up or down, and so the sum. The read must then fail and leave no
    // screens behind.
    image[182 + 137 + 20] = char(image.at(182 + 137 + 20) ^ 0x10);
    store(image);
    OldSoftspaceOper reader(m_proxy);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QVERIFY(!outcome.result.success);
    QList<ScreenDataInSoftSpace *> screens;
    QVERIFY(reader.getScreenData(&screens));
    QVERIFY(screens.isEmpty());
}

void tst_OldSoftSpace::corruptedAdjustKeepsScreens()
{
    ScreenDataInSoftSpace *screen = gridScreen(ScreenDataInSoftSpace::Standard, 6);
    // Copied now, because buildImage() deletes the screen.
    const QString uuid = screen->uuidText();
    QByteArray image = buildImage({screen});
    image[image.size() - 1] = 1;
    store(image);
    OldSoftspaceOper reader(m_proxy);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QVERIFY(outcome.result.success);
    QList<ScreenDataInSoftSpace *> screens;
    QVERIFY(reader.getScreenData(&screens));
    QCOMPARE(screens.size(), 1);
    // The UUID is stored in the adjustment parameters. When their check fails, the screen is still
    // delivered, but with a different, non-null UUID instead of the stored one.
    QVERIFY(screens[0]->uuidText() != uuid);
    QVERIFY(!screens[0]->m_uuid.isNull());
    qDeleteAll(screens);
}

void tst_OldSoftSpace::noAdjustParameters()
{
    QByteArray image = buildImage({gridScreen(ScreenDataInSoftSpace::Complex, 2)});
    // The length field lies within the range of the zone check, hence the resealing. With a length
    // of zero the fifth request is left out and the read still succeeds.
    put(image, 14, 0, 2);
    resealZone(image);
    store(image);
    OldSoftspaceOper reader(m_proxy);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QVERIFY(outcome.result.success);
    QCOMPARE(m_proxy->requestCount(), 4);
    QList<ScreenDataInSoftSpace *> screens;
    QVERIFY(reader.getScreenData(&screens));
    QCOMPARE(screens.size(), 1);
    qDeleteAll(screens);
}

void tst_OldSoftSpace::recordsOutsideAreaRefused_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<quint32>("firstLength");
    // The image holds one record of 38 bytes, which ends exactly with the area: 137 + 38 = 175. A
    // length of 39 is therefore the smallest that reaches past it.
    QTest::newRow("31 screens") << 31 << 38u;
    QTest::newRow("record past area") << 1 << 39u;
    // Added to the record's start at 137 in 32 bits, this would wrap round to 121 and seem to lie
    // inside the area.
    QTest::newRow("huge record") << 1 << 0xFFFFFFF0u;
    QTest::newRow("empty record") << 1 << 0u;
}

void tst_OldSoftSpace::recordsOutsideAreaRefused()
{
    QFETCH(int, count);
    QFETCH(quint32, firstLength);
    QByteArray image = buildImage({gridScreen(ScreenDataInSoftSpace::Complex, 2)});
    image[182 + 132] = char(count);
    put(image, 182 + 133, firstLength, 4);
    resealZone(image);
    store(image);
    OldSoftspaceOper reader(m_proxy);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QVERIFY(!outcome.result.success);
    // Three requests show that the lengths are rejected right after the screen head, before any
    // record is requested.
    QCOMPARE(m_proxy->requestCount(), 3);
}

void tst_OldSoftSpace::recordOffsetsAndTimeouts()
{
    store(buildImage({gridScreen(ScreenDataInSoftSpace::Complex, 18), gridScreen(ScreenDataInSoftSpace::Complex, 2)}));
    OldSoftspaceOper reader(m_proxy);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QVERIFY(outcome.result.success);
    const QList<FakeRequest> requests = m_proxy->requests();
    QCOMPARE(requests.size(), 6);
    QCOMPARE(requests[0].address, SoftSpace);
    QCOMPARE(requests[0].length, 54);
    QCOMPARE(requests[1].address, SoftSpace + 54);
    QCOMPARE(requests[2].address, SoftSpace + 182);
    QCOMPARE(requests[2].length, 256);
    // 182 + 133 + 2 * 4 = 323. The first record takes 6 + 18 * 16 = 294 bytes, so the second
    // starts at 617; it takes 38, and the adjustment parameters follow at 655.
    QCOMPARE(requests[3].address, SoftSpace + 323);
    QCOMPARE(requests[3].length, 294);
    // The expected timeouts here and in writeInParts() fit 1000 for each started 256 bytes: 294
    // bytes give 2000, 38 give 1000 and 1906 give 8000.
    QCOMPARE(requests[3].timeout, 2000);
    QCOMPARE(requests[4].address, SoftSpace + 617);
    QCOMPARE(requests[4].length, 38);
    QCOMPARE(requests[4].timeout, 1000);
    QCOMPARE(requests[5].address, SoftSpace + 655);
    // The adjustment parameters have 133 fixed bytes and 40 for each screen.
    QCOMPARE(requests[5].length, 133 + 80);
}

// A long image is sent in parts of 4096 bytes, in address order, with a single report at the end.
// The last part carries the remainder, 10098 - 2 * 4096 = 1906 bytes.
void tst_OldSoftSpace::writeInParts()
{
    // 498 + 16 * 600 = 10 098 bytes.
    auto *screen = gridScreen(ScreenDataInSoftSpace::Complex, 600);
    QList<ScreenDataInSoftSpace *> list{screen};
    OldSoftspaceOper writer(m_proxy);
    writer.setDevice(&m_device);
    writer.setScreenData(&list);
    delete screen;
    Outcome outcome;
    QVERIFY(writer.beginWriteSoftSpaceData(&record, &outcome));
    QTRY_COMPARE(outcome.calls, 1);
    QVERIFY(outcome.result.success);
    QCOMPARE(writer.image().size(), 10098);
    const QList<FakeRequest> requests = m_proxy->requests();
    QCOMPARE(requests.size(), 3);
    const int lengths[] = {4096, 4096, 1906};
    const int timeouts[] = {16000, 16000, 8000};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(requests[i].write);
        QCOMPARE(requests[i].tag, QStringLiteral("writeByteDataToSoftSpace"));
        QCOMPARE(requests[i].address, SoftSpace + quint32(4096 * i));
        QCOMPARE(requests[i].length, lengths[i]);
        QCOMPARE(requests[i].timeout, timeouts[i]);
    }
    QCOMPARE(m_proxy->memory().bytes(m_card, SoftSpace, 10098), writer.image());
}

// After a failed part the remaining ones must not be sent. The image needs three parts, so a count
// of two shows the stop, and the report passes on the link's own result code.
void tst_OldSoftSpace::failedSecondPartStops()
{
    m_proxy->failWhen(FakeLinkProxy::addressIs(SoftSpace + 4096), CommResults::timeout);
    QList<ScreenDataInSoftSpace *> list{gridScreen(ScreenDataInSoftSpace::Complex, 600)};
    OldSoftspaceOper writer(m_proxy);
    writer.setDevice(&m_device);
    writer.setScreenData(&list);
    qDeleteAll(list);
    Outcome outcome;
    QVERIFY(writer.beginWriteSoftSpaceData(&record, &outcome));
    QTRY_COMPARE(outcome.calls, 1);
    QVERIFY(!outcome.result.success);
    QCOMPARE(outcome.result.commResult, int(CommResults::timeout));
    QCOMPARE(m_proxy->requestCount(), 2);
}

// Separates two kinds of refusal. Once beginReadSoftSpaceData() has returned true, a later request
// that is refused can only be reported through the callback, and exactly once. If the very first
// request is refused, the return value tells it and the callback must stay silent.
void tst_OldSoftSpace::refusedLaterStepReportsOnce()
{
    store(buildImage({gridScreen(ScreenDataInSoftSpace::Complex, 2)}));
    m_proxy->refuseWhen(FakeLinkProxy::tagIs(QStringLiteral("readSoftwareSpace_readSpecScreenData")));
    OldSoftspaceOper reader(m_proxy);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QVERIFY(!outcome.result.success);
    QCOMPARE(outcome.result.packageResult, 245);

    // A refused first request: false and no report.
    m_proxy->refuseWhen(FakeLinkProxy::any());
    Outcome refused;
    QVERIFY(!reader.beginReadSoftSpaceData(&record, &refused));
    QCoreApplication::processEvents();
    QCOMPARE(refused.calls, 0);
}

// Writes back what was read with the same operator, without calling setScreenData() in between.
// DVI bytes that differ from the defaults have to survive this, and the screens and adjustment
// parameters must come out byte for byte the same.
void tst_OldSoftSpace::writeBackKeepsDviZone()
{
    QByteArray image = buildImage({gridScreen(ScreenDataInSoftSpace::Complex, 2)});
    image[54 + 40] = char(0x5A);
    resealZone(image);
    store(image);
    OldSoftspaceOper oper(m_proxy);
    Outcome outcome;
    QVERIFY(read(oper, outcome));
    QVERIFY(outcome.result.success);
    // The card is cleared so that the bytes checked below can only come from the write.
    m_proxy->memory().setBytes(m_card, SoftSpace, QByteArray(image.size(), '\0'));
    Outcome written;
    QVERIFY(oper.beginWriteSoftSpaceData(&record, &written));
    QTRY_COMPARE(written.calls, 1);
    QVERIFY(written.result.success);
    const QByteArray back = m_proxy->memory().bytes(m_card, SoftSpace, image.size());
    QCOMPARE(back.at(54 + 40), char(0x5A));
    // Editing byte 94 left the DVI zone's own check outdated, since resealZone() does not renew
    // it. The read still succeeds, and the write has to store a freshly computed check.
    QCOMPARE(le(back, 56, 2), quint32(sum(back, 58, 182)));
    QCOMPARE(back.mid(182), image.mid(182));
}

// Supplies main() with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(tst_OldSoftSpace)
#include "tst_oldsoftspace.moc"
