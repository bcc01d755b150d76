/*
 * Checks how ScreenStructor divides a grid of cabinets among sending cards and their ports, and
 * how it numbers the cabinets along each port's chain. The band functions getLoadCabDeviceListForH
 * and getLoadCabDeviceListForV yield one DeviceLoadInfo per port block, and CreateScreen yields
 * positioned CabinetInfo records that point at their card. Most tests feed the builder from a
 * small hand-made capability map, while the last one goes through createFromParam with capability
 * files on disk. Cabinets and new cards come back as raw pointers that the test deletes. The wired
 * CreateScreen calls start their output lists afresh, so a list may still hold deleted pointers
 * when it is passed in again.
 */
#include "cabinettestsupport.h"

#include "cabinetlib/screencreateparam.h"
#include "cabinetlib/screenstructor.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"
#include "devicesupport.h"
#include "projectrecords.h"

#include <QSet>
#include <QtTest>

using namespace CabinetTest;

namespace {

using Cell = QPair<int, int>; // (column, row)

// Owns the capability records the builder is constructed from. Model 1 has 16 network ports, model
// 2 has none, model 4 has a single one, and model 3 has no sending side at all.
struct Capabilities
{
    Capabilities()
    {
        add(1, 16, -1);
        add(2, 0, -1);
        add(4, 1, -1);
        auto *none = new DeviceCapability;
        none->ModelID = 3;
        // A fresh record already comes with a send property, so it has to be deleted before the
        // pointer is nulled, or it would leak.
        delete none->m_sendProperty;
        none->m_sendProperty = nullptr;
        map.insert(3, none);
    }
    ~Capabilities() { qDeleteAll(map); }
    void add(int id, int net, int coaxial)
    {
        auto *c = new DeviceCapability;
        c->ModelID = quint16(id);
        c->Name = QStringLiteral("M%1").arg(id);
        c->m_sendProperty->setNetCount(net);
        c->m_sendProperty->setCoaxialCount(coaxial);
        map.insert(id, c);
    }
    QMap<int, DeviceCapability *> map;
};

// Only the size varies between tests. The fixed factory and cabinet names matter because the
// expected configuration path is built from them.
CabinetData cabinetType(int width, int height)
{
    CabinetData type;
    type.setFactory(QStringLiteral("Mk"));
    type.setCabinet(QStringLiteral("T1"));
    type.setWidth(width);
    type.setHeight(height);
    type.setCabinetweight(7.5f);
    type.setCabinetVoltage(110);
    return type;
}

// Writes one block as card/port, rows x columns, then the left,top pixel offset. Rows come first:
// "0/1 3x10 @0,512" is card 0, port 1, three rows of ten cabinets starting 512 px down. The
// offsets do not include the screen origin.
QString loadText(const DeviceLoadInfo &l)
{
    return QStringLiteral("%1/%2 %3x%4 @%5,%6").arg(l.deviceIndex).arg(l.portIndex).arg(l.rows).arg(l.columns).arg(l.left).arg(l.top);
}

QStringList loadTexts(const QList<DeviceLoadInfo> &loads)
{
    QStringList out;
    for (const DeviceLoadInfo &l : loads)
        out << loadText(l);
    return out;
}

// Keeps the list order, because the order in which cards are created is part of what the tests
// compare.
QList<int> deviceIds(const QList<DeviceBaseInfo *> &devices)
{
    QList<int> ids;
    for (const DeviceBaseInfo *d : devices)
        ids << d->getDeviceID();
    return ids;
}

// Every grid cell exactly once.
bool coversGridOnce(const QList<CabinetInfo *> &cabinets, int columns, int rows, int w, int h)
{
    // The set shows up gaps and the list size shows up duplicates, so both are compared at the
    // end. In a 240-cell grid, 240 cabinets with one cell doubled and one empty give a set of 239,
    // and 241 cabinets covering everything fail on the list size.
    QSet<QPair<int, int>> cells;
    for (const CabinetInfo *c : cabinets) {
        const int x = int(c->getPosX()) - ScreenStructor::Origin;
        const int y = int(c->getPosY()) - ScreenStructor::Origin;
        // A cabinet off the raster is rejected before the division could round it into a
        // neighbouring cell. The sign needs its own test, since -128 % 128 is 0 in C++.
        if (x % w || y % h || x < 0 || y < 0 || x / w >= columns || y / h >= rows)
            return false;
        cells.insert({x / w, y / h});
    }
    return cells.size() == columns * rows && cabinets.size() == columns * rows;
}

} // namespace

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data is not a
// test but fills the table for the slot of the same name without the suffix.
class tst_ScreenStructor : public QObject
{
    Q_OBJECT

private slots:
    void rowBandsWorkedExample();
    void columnBandsWorkedExample();
    void visitOrders_data();
    void visitOrders();
    void cabinetRecords();
    void givenCardsWithGaps();
    void refusals_data();
    void refusals();
    void portCarryingPartOfARow();
    void portsShortOfTheBlock();
    void capabilitiesAreCopied();
    void coaxialDecisionAndPortCount();
};

void tst_ScreenStructor::rowBandsWorkedExample()
{
    Capabilities caps;
    ScreenStructor structor(caps.map);
    QList<DeviceBaseInfo *> devices;
    QList<DeviceLoadInfo> loads;
    QVERIFY(structor.getLoadCabDeviceListForH(1, 0, QSize(128, 128), 20, 12, &devices, &loads, QSize(1920, 1080)));
    // A port carries 40 cabinets of this size, so in a band ten columns wide it takes four whole
    // rows. Card 0 covers seven rows as 4 + 3, and card 2 the remaining five as 4 + 1. The right
    // half starts at 10 * 128 = 1280, and the second pair of cards at 7 * 128 = 896.
    QCOMPARE(loadTexts(loads), (QStringList{
        QStringLiteral("0/0 4x10 @0,0"), QStringLiteral("0/1 3x10 @0,512"),
        QStringLiteral("1/0 4x10 @1280,0"), QStringLiteral("1/1 3x10 @1280,512"),
        QStringLiteral("2/0 4x10 @0,896"), QStringLiteral("2/1 1x10 @0,1408"),
        QStringLiteral("3/0 4x10 @1280,896"), QStringLiteral("3/1 1x10 @1280,1408")}));
    QCOMPARE(deviceIds(devices), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(devices.first()->getPortCount(), quint8(16));
    QCOMPARE(devices.first()->getCommPortName(), QStringLiteral("A1"));
    QCOMPARE(devices.first()->getDevModelID(), 1);
    // The index in the load and the ID of the card it points to must agree, since cabinets are
    // tied to their card through that pointer.
    for (const DeviceLoadInfo &l : qAsConst(loads))
        QCOMPARE(l.device->getDeviceID(), qint8(l.deviceIndex));
    qDeleteAll(devices);

    const CabinetData type = cabinetType(128, 128);
    QList<CabinetInfo *> cabinets;
    // The device list still holds the four pointers deleted just above. The size of 4 checked next
    // shows that the call replaces the list instead of appending to it.
    QVERIFY(structor.CreateScreen(&type, 1, 0, 20, 12, 0, &cabinets, &devices, QSize(1920, 1080)));
    QCOMPARE(devices.size(), 4);
    QVERIFY(coversGridOnce(cabinets, 20, 12, 128, 128));
    // Card by card, port by port, chain order within a port.
    QCOMPARE(cabinets.first()->getPosX(), 500.0);
    QCOMPARE(cabinets.first()->getPosY(), 500.0);
    QCOMPARE(cabinets.first()->getUnConnectID(), quint16(0));
    // Port 0 of card 0 ends at index 39. The next cabinet opens port 1, where the chain index
    // starts again at 0, four rows down at 4 * 128 = 512.
    QCOMPARE(cabinets.at(39)->getUnConnectID(), quint16(39));
    QCOMPARE(cabinets.at(40)->getUnConnectID(), quint16(0));
    QCOMPARE(cabinets.at(40)->getUnPortID(), qint8(1));
    QCOMPARE(cabinets.at(40)->getPosY(), 500.0 + 512);
    // Cards 0 and 1 hold 70 cabinets each, card 2 holds 50 and port 0 of card 3 holds 40, so 70 +
    // 70 + 50 + 40 = 230 is the first cabinet of the last port.
    const CabinetInfo *lastRow = cabinets.at(230); // card 3, port 1: row 11
    QCOMPARE(lastRow->getDeviceInfo()->getDeviceID(), qint8(3));
    QCOMPARE(lastRow->getPosY(), 500.0 + 1408);
    QCOMPARE(lastRow->getPosX(), 500.0 + 1280);
    qDeleteAll(cabinets);
    qDeleteAll(devices);
}

void tst_ScreenStructor::columnBandsWorkedExample()
{
    Capabilities caps;
    ScreenStructor structor(caps.map);
    QList<DeviceBaseInfo *> devices;
    QList<DeviceLoadInfo> loads;
    QVERIFY(structor.getLoadCabDeviceListForV(1, 0, QSize(128, 128), 20, 12, &devices, &loads, QSize(1920, 1080)));
    // With bands of columns a port takes whole columns of six cabinets: six columns make 36, and a
    // seventh would make 42, above the 40 a port carries. The cards are walked down the left side
    // before the right one, which is why card 2 precedes card 1.
    QCOMPARE(loadTexts(loads), (QStringList{
        QStringLiteral("0/0 6x6 @0,0"), QStringLiteral("0/1 6x5 @768,0"),
        QStringLiteral("2/0 6x6 @0,768"), QStringLiteral("2/1 6x5 @768,768"),
        QStringLiteral("1/0 6x6 @1408,0"), QStringLiteral("1/1 6x3 @2176,0"),
        QStringLiteral("3/0 6x6 @1408,768"), QStringLiteral("3/1 6x3 @2176,768")}));
    QCOMPARE(deviceIds(devices), (QList<int>{0, 2, 1, 3}));
    qDeleteAll(devices);

    const CabinetData type = cabinetType(128, 128);
    QList<CabinetInfo *> cabinets;
    QVERIFY(structor.CreateScreen(&type, 1, 0, 20, 12, 1, &cabinets, &devices, QSize(1920, 1080)));
    QVERIFY(coversGridOnce(cabinets, 20, 12, 128, 128));
    // Pattern 1 starts top-right of its band and runs down.
    QCOMPARE(cabinets.at(0)->getPosX(), 500.0 + 5 * 128);
    QCOMPARE(cabinets.at(1)->getPosY(), 500.0 + 128);
    qDeleteAll(cabinets);
    qDeleteAll(devices);
}

// Each order lists the cells as column digit then row digit, for a block four wide and three high.
// Even patterns snake along rows and odd ones along columns, and the eight differ in starting
// corner and direction. Pattern 9 is expected to give the order of pattern 0.
void tst_ScreenStructor::visitOrders_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("order");
    QTest::newRow("0") << 0 << "00 10 20 30 31 21 11 01 02 12 22 32";
    QTest::newRow("1") << 1 << "30 31 32 22 21 20 10 11 12 02 01 00";
    QTest::newRow("2") << 2 << "32 22 12 02 01 11 21 31 30 20 10 00";
    QTest::newRow("3") << 3 << "02 01 00 10 11 12 22 21 20 30 31 32";
    QTest::newRow("4") << 4 << "30 20 10 00 01 11 21 31 32 22 12 02";
    QTest::newRow("5") << 5 << "00 01 02 12 11 10 20 21 22 32 31 30";
    QTest::newRow("6") << 6 << "02 12 22 32 31 21 11 01 00 10 20 30";
    QTest::newRow("7") << 7 << "32 31 30 20 21 22 12 11 10 00 01 02";
    QTest::newRow("outside the patterns") << 9 << "00 10 20 30 31 21 11 01 02 12 22 32";
}

void tst_ScreenStructor::visitOrders()
{
    QFETCH(int, pattern);
    QFETCH(QString, order);
    Capabilities caps;
    ScreenStructor structor(caps.map);
    const CabinetData type = cabinetType(10, 10);
    QList<CabinetInfo *> cabinets;
    // The arguments are three rows, then four columns. With 10 px cabinets and offsets of 0,
    // dividing a position by 10 gives the cell directly, since this function does not add the 500
    // px origin.
    structor.createCabinetList(&type, 3, 4, 2, true, pattern, 0, 0, nullptr, &cabinets);
    QStringList cells;
    for (int i = 0; i < cabinets.size(); ++i) {
        cells << QStringLiteral("%1%2").arg(int(cabinets.at(i)->getPosX()) / 10).arg(int(cabinets.at(i)->getPosY()) / 10);
        QCOMPARE(cabinets.at(i)->getUnConnectID(), quint16(i));
    }
    QCOMPARE(cells.join(QLatin1Char(' ')), order);
    qDeleteAll(cabinets);
}

// Covers the overload without wiring. Its cabinets carry the "not connected" values: port -1 and
// chain index 65535, the largest quint16.
void tst_ScreenStructor::cabinetRecords()
{
    Capabilities caps;
    ScreenStructor structor(caps.map);
    const CabinetData type = cabinetType(64, 32);
    QList<CabinetInfo *> cabinets;
    QVERIFY(structor.CreateScreen(&type, 1, 1, &cabinets));
    QCOMPARE(cabinets.size(), 1);
    const CabinetInfo *one = cabinets.first();
    QCOMPARE(one->getPosX(), 500.0);
    QCOMPARE(one->getPosY(), 500.0);
    QCOMPARE(one->getUnPortID(), qint8(-1));
    QCOMPARE(one->getUnConnectID(), quint16(65535));
    QVERIFY(!one->isBelongDevice());
    QCOMPARE(one->getWidth(), 64u);
    QCOMPARE(one->getHeight(), 32u);
    QCOMPARE(one->getFactory(), QStringLiteral("Mk"));
    QCOMPARE(one->getCabinetName(), QStringLiteral("T1"));
    // The path combines factory, cabinet name and size, so two cabinet types that differ only in
    // size refer to different configuration files.
    QCOMPARE(one->getCabinetConfigPath(), QStringLiteral("/Cabinets/Mk_T1_64x32.rcfgx"));
    QCOMPARE(one->getCabinetVoltage(), 110);
    // The unwired overload appends.
    QVERIFY(structor.CreateScreen(&type, 2, 2, &cabinets));
    QCOMPARE(cabinets.size(), 5);
    qDeleteAll(cabinets);
}

// The grid needs four cards but only cards 0 and 1 are given. The call still succeeds and lays out
// the whole grid, and reports the shortage through the flag. The cards live on the stack here, so
// they must not be deleted with the cabinets.
void tst_ScreenStructor::givenCardsWithGaps()
{
    Capabilities caps;
    ScreenStructor structor(caps.map);
    const CabinetData type = cabinetType(128, 128);
    DeviceBaseInfo card0(1, QStringLiteral("USB.Port.1.Hub.1"), 0, true, 16);
    DeviceBaseInfo card1(1, QStringLiteral("USB.Port.1.Hub.1"), 1, true, 16);
    QList<CabinetInfo *> cabinets;
    bool tooFew = false;
    QVERIFY(structor.CreateScreen(&type, {&card0, &card1}, 0, 20, 12, 0, &cabinets, tooFew, QSize(1920, 1080)));
    QVERIFY(tooFew);
    QVERIFY(coversGridOnce(cabinets, 20, 12, 128, 128));
    QCOMPARE(cabinets.at(0)->getDeviceInfo()->getCommPortName(), QStringLiteral("USB.Port.1.Hub.1"));
    // Card 2 is missing: its bands have ports and indexes but no card.
    const CabinetInfo *orphan = cabinets.at(140);
    QVERIFY(!orphan->isBelongDevice());
    QCOMPARE(orphan->getUnPortID(), qint8(0));
    QCOMPARE(orphan->getUnConnectID(), quint16(0));
    QCOMPARE(orphan->getPosY(), 500.0 + 896);
    QCOMPARE(cabinets.at(141)->getPosX(), 500.0 + 128); // along the row, as pattern 0
    qDeleteAll(cabinets);

    // The flag is only ever raised by the call. A caller has to set it to false before each use,
    // or an earlier shortage would be read as a new one.
    bool untouched = true;
    QVERIFY(structor.CreateScreen(&type, {&card0, &card1}, 0, 10, 8, 0, &cabinets, untouched, QSize(1920, 1080)));
    QVERIFY(untouched); // never set back to false
    qDeleteAll(cabinets);
}

// Rows are refused for different reasons: a 2000 px cabinet is wider than the 1920 px load, while
// one of 1000 x 1000 fits the load but has more pixels than one port carries. A model without
// ports is refused with column bands, yet with row bands the call returns true with one card and
// no cabinets.
void tst_ScreenStructor::refusals_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("cards");
    QTest::newRow("zero width") << 1 << 0 << 128 << 4 << 4 << 0 << false << 0;
    QTest::newRow("zero height, columns") << 1 << 128 << 0 << 4 << 4 << 1 << false << 0;
    QTest::newRow("no columns") << 1 << 128 << 128 << 0 << 4 << 0 << false << 0;
    QTest::newRow("wider than the load") << 1 << 2000 << 128 << 4 << 4 << 0 << false << 0;
    QTest::newRow("more pixels than a port") << 1 << 1000 << 1000 << 1 << 1 << 0 << false << 0;
    QTest::newRow("no wiring") << 1 << 128 << 128 << 4 << 4 << -1 << false << 0;
    QTest::newRow("unknown model") << 9 << 128 << 128 << 4 << 4 << 0 << false << 0;
    QTest::newRow("model without sending side") << 3 << 128 << 128 << 4 << 4 << 0 << false << 0;
    QTest::newRow("no ports, columns") << 2 << 128 << 128 << 4 << 4 << 1 << false << 0;
    QTest::newRow("no ports, rows") << 2 << 128 << 128 << 4 << 4 << 0 << true << 1;
    QTest::newRow("more cards than IDs") << 1 << 128 << 128 << 1000 << 1000 << 0 << false << 0;
}

void tst_ScreenStructor::refusals()
{
    QFETCH(int, model);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, pattern);
    QFETCH(bool, result);
    QFETCH(int, cards);
    Capabilities caps;
    ScreenStructor structor(caps.map);
    const CabinetData type = cabinetType(width, height);
    // The stale entry lives on the stack, so the call may drop it from the list but must not
    // delete it. Finding the list empty afterwards proves that old contents are cleared on refusal
    // too.
    CabinetInfo stale;
    QList<CabinetInfo *> cabinets{&stale};
    QList<DeviceBaseInfo *> devices;
    QCOMPARE(structor.CreateScreen(&type, model, 0, columns, rows, pattern, &cabinets, &devices, QSize(1920, 1080)),
             result);
    QVERIFY(cabinets.isEmpty());
    QCOMPARE(devices.size(), cards);
    qDeleteAll(devices);
}

void tst_ScreenStructor::portCarryingPartOfARow()
{
    // 60 columns of 128 px on one card, 40 cabinets per port: each row
    // takes two ports, with no overlap.
    Capabilities caps;
    ScreenStructor structor(caps.map);
    const CabinetData type = cabinetType(128, 128);
    QList<CabinetInfo *> cabinets;
    QList<DeviceBaseInfo *> devices;
    QVERIFY(structor.CreateScreen(&type, 1, 0, 60, 4, 0, &cabinets, &devices, QSize(7680, 1080)));
    QVERIFY(coversGridOnce(cabinets, 60, 4, 128, 128));
    QList<DeviceLoadInfo> loads;
    qDeleteAll(devices);
    devices.clear();
    QVERIFY(structor.getLoadCabDeviceListForH(1, 0, QSize(128, 128), 60, 4, &devices, &loads, QSize(7680, 1080)));
    // The first port takes 40 of the 60 columns, and the second takes the other 20 from 40 * 128 =
    // 5120. The third starts on the next row instead of filling up the second port, so a port
    // never wraps from one row into another.
    QCOMPARE(loadTexts(loads).mid(0, 3),
             (QStringList{QStringLiteral("0/0 1x40 @0,0"), QStringLiteral("0/1 1x20 @5120,0"), QStringLiteral("0/2 1x40 @0,128")}));
    qDeleteAll(cabinets);
    qDeleteAll(devices);
}

void tst_ScreenStructor::portsShortOfTheBlock()
{
    // 8 x 6 cabinets of 128 px on a card with one port of 40 cabinets: the
    // last row cannot be carried, yet the block keeps all its cabinets.
    Capabilities caps;
    ScreenStructor structor(caps.map);
    const CabinetData type = cabinetType(128, 128);
    QList<DeviceBaseInfo *> devices;
    QList<DeviceLoadInfo> loads;
    QVERIFY(structor.getLoadCabDeviceListForH(4, 0, QSize(128, 128), 8, 6, &devices, &loads, QSize(1920, 1080)));
    // Five rows of eight use up the port's 40 cabinets. The sixth row comes back as a block of its
    // own with port -1, at 5 * 128 = 640, so that its cabinets are still created.
    QCOMPARE(loadTexts(loads), (QStringList{QStringLiteral("0/0 5x8 @0,0"), QStringLiteral("0/-1 1x8 @0,640")}));
    QVERIFY(loads.first().wired && loads.first().device);
    QVERIFY(!loads.last().wired && !loads.last().device);
    qDeleteAll(devices);
    devices.clear();

    DeviceBaseInfo card(4, QStringLiteral("127.0.0.2:5200"), 0, true, 1);
    // Runs the same layout through both overloads, once with a card the builder creates and once
    // with the caller's card. The device list stays empty in the second round, so the stack card
    // is not deleted.
    for (bool given : {false, true}) {
        QList<CabinetInfo *> cabinets;
        bool tooFew = false;
        if (given)
            QVERIFY(structor.CreateScreen(&type, {&card}, 0, 8, 6, 0, &cabinets, tooFew, QSize(1920, 1080)));
        else
            QVERIFY(structor.CreateScreen(&type, 4, 0, 8, 6, 0, &cabinets, &devices, QSize(1920, 1080)));
        // Running out of ports is not the same as running out of cards, so the flag stays false.
        QVERIFY(!tooFew);
        QVERIFY2(coversGridOnce(cabinets, 8, 6, 128, 128), given ? "given card" : "new card");
        for (int i = 0; i < cabinets.size(); ++i) {
            const CabinetInfo *cabinet = cabinets.at(i);
            if (i < 40) {
                QCOMPARE(cabinet->getUnPortID(), qint8(0));
                QCOMPARE(cabinet->getUnConnectID(), quint16(i));
                QVERIFY(cabinet->isBelongDevice());
            } else {
                QCOMPARE(cabinet->getUnPortID(), qint8(-1));
                QVERIFY(!cabinet->isConnected());
                QVERIFY(!cabinet->isBelongDevice());
                QCOMPARE(cabinet->getPosY(), 500.0 + 640);
            }
        }
        qDeleteAll(cabinets);
        qDeleteAll(devices);
        devices.clear();
    }
}

void tst_ScreenStructor::capabilitiesAreCopied()
{
    auto *caps = new Capabilities;
    ScreenStructor structor(caps->map);
    delete caps; // the builder works on its own copies
    QList<DeviceBaseInfo *> devices;
    QList<DeviceLoadInfo> loads;
    QVERIFY(structor.getLoadCabDeviceListForH(1, 0, QSize(128, 128), 4, 4, &devices, &loads, QSize(1920, 1080)));
    QCOMPARE(devices.first()->getPortCount(), quint8(16));
    qDeleteAll(devices);
    // Dropping the copies leaves the builder without any model, so the call that succeeded a
    // moment ago is now refused.
    structor.DeleteDeviceInfo();
    QVERIFY(!structor.getLoadCabDeviceListForH(1, 0, QSize(128, 128), 4, 4, &devices, &loads, QSize(1920, 1080)));
}

// createFromParam takes its port counts from the shared capability collection and the device
// support configuration, so both are loaded from the test folder before the first call, and the
// collection is removed at the end.
void tst_ScreenStructor::coaxialDecisionAndPortCount()
{
    Environment env;
    const QString devices = env.programFolder() + QStringLiteral("/Devices");
    auto capability = [](int id, const QString &ports) {
        // The first arg call fills both %1 places with the model ID, which leaves %2 for the port
        // elements.
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability><Name>C%1</Name>"
                              "<ModelID>%1</ModelID><sendProperty>%2</sendProperty></DeviceCapability>\n")
            .arg(id)
            .arg(ports)
            .toUtf8();
    };
    writeFile(devices + QStringLiteral("/coax.xml"),
              capability(29442, QStringLiteral("<NetPortCount>16</NetPortCount><CoaxialCount>3</CoaxialCount>")));
    writeFile(devices + QStringLiteral("/net.xml"), capability(4355, QStringLiteral("<NetPortCount>16</NetPortCount>")));
    writeFile(env.programFolder() + QStringLiteral("/deciveSupport/deviceSupport.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Device_Support_Config><Sendcard_Surpport_Coaxial>"
              "<DeviceID>29442</DeviceID><LargeLoad>true</LargeLoad></Sendcard_Surpport_Coaxial></Device_Support_Config>\n");
    DeviceSupportControl::instance()->getDeviceSupport()->deserializeDeviceSupportConfig();
    DeviceCapabilityCollection::createInstance(devices);

    CabinetData type = cabinetType(128, 128);
    ScreenCreateParam param;
    param.cabinets = {&type};
    param.columns = 20;
    param.rows = 12;
    param.lineConnectType = 0;
    param.deviceModelId = 4355;
    QList<CabinetInfo *> cabinets;
    QList<DeviceBaseInfo *> cards;
    QVERIFY(ScreenStructor::createFromParam(param, {}, &cabinets, &cards));
    QCOMPARE(cards.size(), 4);
    QCOMPARE(cards.first()->getPortCount(), quint8(16));
    QCOMPARE(cabinets.at(40)->getUnPortID(), qint8(1)); // Ethernet: 40 cabinets per port
    qDeleteAll(cabinets);
    qDeleteAll(cards);

    // The support list makes the model coaxial; its coaxial count is its port count.
    param.deviceModelId = 29442;
    QVERIFY(ScreenStructor::createFromParam(param, {}, &cabinets, &cards));
    QCOMPARE(cards.first()->getPortCount(), quint8(3));
    // The same cabinet sat on port 1 for the Ethernet model. Here the first 70 cabinets form one
    // chain, so number 69 keeps index 69, where ports of 40 would give it index 29 on port 1.
    QCOMPARE(cabinets.at(40)->getUnPortID(), qint8(0)); // 126 cabinets per port
    QCOMPARE(cabinets.at(69)->getUnConnectID(), quint16(69));
    qDeleteAll(cabinets);
    qDeleteAll(cards);

    // Without wiring the grid is still built, 20 * 12 = 240 cabinets, but no cards are created,
    // and the deleted ones from the previous call are gone from the list.
    param.lineConnectType = -1;
    QVERIFY(ScreenStructor::createFromParam(param, {}, &cabinets, &cards));
    QCOMPARE(cabinets.size(), 240);
    QVERIFY(cards.isEmpty());
    qDeleteAll(cabinets);
    cabinets.clear();
    param.cabinets.clear();
    QVERIFY(!ScreenStructor::createFromParam(param, {}, &cabinets, &cards));
    DeviceCapabilityCollection::deleteInstance();
}

// The test class is declared in a .cpp file, so its generated moc code has to be included after
// it. Without that include the program does not link.
QTEST_MAIN(tst_ScreenStructor)
#include "tst_screenstructor.moc"
