/*
 * Checks the conversions between the edited form of screens, with zones and absolute cabinet
 * positions, and the stored form, with one list of screens per device and positions relative to an
 * origin. The expansion tests turn compact port load records into single cabinets; the forward and
 * backward tests then convert whole zones, and the round trip joins both directions. Small factory
 * functions build the input, and positions(), describeAll() and keyFor() reduce the output to
 * values that compare easily. Converted maps are released with
 * ScreenDataConvertor::deleteObject(), while the tests free edited cabinets themselves.
 */
#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "isoftspaceoperbase.h"
#include "screendataconvertor.h"

#include <QtTest>

#include <algorithm>

using Points = QList<QPoint>;
// QFETCH and addColumn need the options type known to the meta-type system. Points needs no such
// line, because Qt handles a QList of a known type by itself.
Q_DECLARE_METATYPE(ScreenDataConvertor::ExpansionOptions)

namespace {

// The tests expect a record's rotation to be applied for this model, but not for device()'s
// default model or without a device.
const int RotatingModel = 0x1104;

DeviceBaseInfo *device(const QString &port, int id, bool online = true, int model = 0x1001)
{
    auto *d = new DeviceBaseInfo(model, port, qint8(id), true, 16);
    d->setDevOnlineState(online ? 1 : 0);
    return d;
}

// Positions are doubles so that a test can place a cabinet at a fraction such as 205.5. The caller
// owns the result.
CabinetInfo *cabinet(const DeviceBaseInfo *dev, int port, int connect, double x, double y, uint w = 100,
                     uint h = 50)
{
    auto *c = new CabinetInfo;
    c->setDeviceinfo(dev);
    c->setPortID(qint8(port));
    c->setUnConnectID(quint16(connect));
    c->setPositionX(x);
    c->setPositionY(y);
    c->setWidth(w);
    c->setHeight(h);
    return c;
}

// Start and end are both inclusive: columns 0 to 1 in row 0 describe two cabinets. lineType is
// cast unchecked, so a test can also pass a pattern outside the known ones.
OnePortLoadInfo *portLoad(int port, int startCol, int endCol, int startRow, int endRow, int lineType = 0)
{
    auto *load = new OnePortLoadInfo;
    load->m_port = quint8(port);
    load->m_startCabCol = quint16(startCol);
    load->m_endCabCol = quint16(endCol);
    load->m_startCabRow = quint16(startRow);
    load->m_endCabRow = quint16(endRow);
    load->m_lineType = OnePortLoadInfo::LineConnectType(lineType);
    return load;
}

// Makes a screen that has a grid of ports but no cabinets yet; those come from the port load
// records a test adds. With the default size, column 2, row 1 lies at (200, 100).
ScreenDataInSoftSpace *simplyScreen(int cols, int rows, int w = 100, int h = 100)
{
    auto *screen = new ScreenDataInSoftSpace;
    screen->m_scrType = ScreenDataInSoftSpace::Simply;
    screen->m_portCols = quint8(cols);
    screen->m_portRows = quint8(rows);
    screen->m_cabinetWidth = quint16(w);
    screen->m_cabinetHeight = quint16(h);
    return screen;
}

// Keeps the list order, so comparing the result checks the order in which cabinets are chained as
// well as their places.
Points positions(const ScreenDataInSoftSpace *screen)
{
    Points out;
    for (const CabinetInDevice *c : screen->m_cabinetList)
        out << QPoint(c->m_xPos, c->m_yPos);
    return out;
}

// Identity and absolute place of an edited cabinet, for order-free compares.
QString describe(const CabinetInfo *c)
{
    return QStringLiteral("%1/%2/%3:%4@%5,%6 %7x%8")
        .arg(c->getDeviceInfo()->getCommPortName())
        .arg(int(c->getDeviceInfo()->getDeviceID()))
        .arg(int(c->getUnPortID()))
        .arg(c->getUnConnectID())
        .arg(c->getPosX())
        .arg(c->getPosY())
        .arg(c->getWidth())
        .arg(c->getHeight());
}

// Sorting is needed because a conversion groups cabinets by device and may return them in another
// order. Rotation, group and name fields are not part of the text, so a test has to compare them
// separately.
QStringList describeAll(const QList<CabinetInfo *> &cabinets)
{
    QStringList out;
    for (const CabinetInfo *c : cabinets)
        out << describe(c);
    std::sort(out.begin(), out.end());
    return out;
}

// The map is keyed by pointer and a conversion can make its own key records, so looking up the
// original pointer would miss. This searches by port name and device id instead, and returns null
// if neither key matches both.
DeviceBaseInfo *keyFor(const SoftSpaceScreenMap &map, const QString &port, int id)
{
    for (DeviceBaseInfo *d : map.keys()) {
        if (d->getCommPortName() == port && d->getDeviceID() == id)
            return d;
    }
    return nullptr;
}

} // namespace

// There are no members: each test builds and frees its own maps and devices, so any of them can be
// run alone.
class tst_ScreenDataConvertor : public QObject
{
    Q_OBJECT
private slots:
    void expansionPatterns_data();
    void expansionPatterns();
    void expansionWalksPortGrid();
    void expansionRotationAndOptions();
    void expansionIgnoresMalformedRecords();
    void forwardPerDeviceEntries();
    void forwardNegativeOffsetKeptIn16Bits();
    void roundTripOverTwoDevices();
    void backwardExpandsSimplyByModel();
    void bareCabinetListSharesOneUuid();
    void savedDevInfoString();
    void nullArgumentsAndRelease();
};

void tst_ScreenDataConvertor::expansionPatterns_data()
{
    QTest::addColumn<int>("lineType");
    QTest::addColumn<QRect>("cells"); // columns x..right, rows y..bottom
    QTest::addColumn<ScreenDataConvertor::ExpansionOptions>("options");
    QTest::addColumn<Points>("expected");

    // QRect's right() is x + width - 1, so this grid means columns 0 to 2 and rows 0 to 1, six
    // cabinets in all.
    const QRect grid(0, 0, 3, 2);
    const ScreenDataConvertor::ExpansionOptions none;
    // The chain snakes: row 0 runs left to right, then row 1 runs back from x 200 to x 0, so each
    // cabinet is a direct neighbour of the one before. Patterns 0 to 3 run along rows and differ
    // in the starting corner.
    QTest::newRow("0 left-top horizontal") << 0 << grid << none
                                           << Points{{0, 0}, {100, 0}, {200, 0}, {200, 100}, {100, 100}, {0, 100}};
    QTest::newRow("1 left-bottom horizontal") << 1 << grid << none
                                              << Points{{0, 100}, {100, 100}, {200, 100}, {200, 0}, {100, 0}, {0, 0}};
    QTest::newRow("2 right-top horizontal") << 2 << grid << none
                                            << Points{{200, 0}, {100, 0}, {0, 0}, {0, 100}, {100, 100}, {200, 100}};
    QTest::newRow("3 right-bottom horizontal")
        << 3 << grid << none << Points{{200, 100}, {100, 100}, {0, 100}, {0, 0}, {100, 0}, {200, 0}};
    // Patterns 4 to 7 snake along columns. Here column 0 runs down, column 1 up and column 2 down
    // again.
    QTest::newRow("4 left-top vertical") << 4 << grid << none
                                         << Points{{0, 0}, {0, 100}, {100, 100}, {100, 0}, {200, 0}, {200, 100}};
    QTest::newRow("5 left-bottom vertical") << 5 << grid << none
                                            << Points{{0, 100}, {0, 0}, {100, 0}, {100, 100}, {200, 100}, {200, 0}};
    QTest::newRow("6 right-top vertical") << 6 << grid << none
                                          << Points{{200, 0}, {200, 100}, {100, 100}, {100, 0}, {0, 0}, {0, 100}};
    QTest::newRow("7 right-bottom vertical") << 7 << grid << none
                                             << Points{{200, 100}, {200, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    // Covers columns 1 to 2 of row 1. Places are counted from the screen's corner and not from the
    // record's first cell, so the chain starts at (200, 100).
    QTest::newRow("offset cells") << 2 << QRect(1, 1, 2, 1) << none << Points{{200, 100}, {100, 100}};
    // Pattern 5 starts at the bottom, so rows 2, 1 and 0 give y 200, 100 and 0.
    QTest::newRow("single column vertical")
        << 5 << QRect(2, 0, 1, 3) << none << Points{{200, 200}, {200, 100}, {200, 0}};
    // 9 lies outside patterns 0 to 7; the record is still expanded instead of being dropped.
    QTest::newRow("unknown pattern placed as 0")
        << 9 << grid << none << Points{{0, 0}, {100, 0}, {200, 0}, {200, 100}, {100, 100}, {0, 100}};
    // Whole screen rows (CabinetCol 3): the record's own columns do not count.
    QTest::newRow("screen rows rule") << 0 << QRect(1, 0, 1, 2)
                                      << ScreenDataConvertor::ExpansionOptions(ScreenDataConvertor::ScreenRowsRule)
                                      << Points{{0, 0}, {100, 0}, {200, 0}, {200, 100}, {100, 100}, {0, 100}};
}

void tst_ScreenDataConvertor::expansionPatterns()
{
    QFETCH(int, lineType);
    QFETCH(QRect, cells);
    QFETCH(ScreenDataConvertor::ExpansionOptions, options);
    QFETCH(Points, expected);

    QScopedPointer<ScreenDataInSoftSpace> screen(simplyScreen(1, 1));
    // Takes effect under ScreenRowsRule. The other rows must ignore it: "offset cells" still
    // yields two cabinets although this says 3.
    screen->m_cabinetCol = 3;
    screen->m_deviceId = 3;
    screen->m_portLoadList << portLoad(4, cells.left(), cells.right(), cells.top(), cells.bottom(), lineType);
    screen->m_cabinetList << new CabinetInDevice; // replaced by the expansion
    ScreenDataConvertor::parseCabinetsForSimplyScreen(screen.data(), nullptr, options);

    QCOMPARE(positions(screen.data()), expected);
    for (int i = 0; i < screen->m_cabinetList.size(); ++i) {
        const CabinetInDevice *c = screen->m_cabinetList.at(i);
        // The connect id is the place in the chain, counted from 0, while port and device id are
        // copied from the record and the screen.
        QCOMPARE(c->m_connectId, uint(i));
        QCOMPARE(c->m_netPort, 4u);
        QCOMPARE(c->m_devId, 3u);
        QCOMPARE(c->m_width, 100u);
        QCOMPARE(c->m_height, 100u);
    }
    // Without DropPortLoads the records survive the expansion, and without rotation the screen
    // keeps its type.
    QCOMPARE(screen->m_scrType, ScreenDataInSoftSpace::Simply);
    QCOMPARE(screen->m_portLoadList.size(), 1);
}

void tst_ScreenDataConvertor::expansionWalksPortGrid()
{
    // Records are numbered column-major: c * PortRows + r.
    QScopedPointer<ScreenDataInSoftSpace> screen(simplyScreen(2, 2, 64, 32));
    // With two port rows, record 0 is grid cell (0, 0), record 1 is column 0, row 1, and record 2
    // is column 1, row 0. At 64 by 32 per cabinet, record 2 lands at (64, 0).
    screen->m_portLoadList << portLoad(0, 0, 0, 0, 0) << portLoad(1, 0, 0, 1, 1) << portLoad(2, 1, 1, 0, 0);
    // Only three of four records: the walk stops at the end of the list.
    ScreenDataConvertor::parseCabinetsForSimplyScreen(screen.data(), nullptr);
    QCOMPARE(screen->m_cabinetList.size(), 3);
    QCOMPARE(positions(screen.data()), (Points{{0, 0}, {0, 32}, {64, 0}}));
    QCOMPARE(screen->m_cabinetList.at(2)->m_netPort, 2u);
    // Connect ids restart at 0 for each port, so the third cabinet, alone on port 2, has id 0 and
    // not 2.
    QCOMPARE(screen->m_cabinetList.at(2)->m_connectId, 0u);

    // A grid of 0 columns expands nothing but still clears old cabinets.
    screen->m_portCols = 0;
    ScreenDataConvertor::parseCabinetsForSimplyScreen(screen.data(), nullptr);
    QVERIFY(screen->m_cabinetList.isEmpty());

    // Standard and complex screens are left alone.
    screen->m_portCols = 2;
    // The grid is valid again and the list is empty, so if the type were not respected, cabinets
    // would appear here.
    screen->m_scrType = ScreenDataInSoftSpace::Complex;
    ScreenDataConvertor::parseCabinetsForSimplyScreen(screen.data(), nullptr);
    QVERIFY(screen->m_cabinetList.isEmpty());
    ScreenDataConvertor::parseCabinetsForSimplyScreen(nullptr, nullptr);
}

// Expands the same rotated record three times: without a device, with the rotating model, and with
// that model plus options. Each pass needs a fresh screen because the expansion changes it in
// place.
void tst_ScreenDataConvertor::expansionRotationAndOptions()
{
    QScopedPointer<DeviceBaseInfo> dev(device(QStringLiteral("COM7"), 1, true, RotatingModel));
    auto make = [] {
        ScreenDataInSoftSpace *screen = simplyScreen(1, 1);
        // Two cabinets side by side cover 200 by 100, so the centre (100, 50) set below is the
        // middle of the pair.
        OnePortLoadInfo *load = portLoad(0, 0, 1, 0, 0);
        load->m_rotationAngle = 90;
        load->m_rotationCenterX = 100;
        load->m_rotationCenterY = 50;
        screen->m_portLoadList << load;
        return screen;
    };

    QScopedPointer<ScreenDataInSoftSpace> plain(make());
    // Without a device there is no model to go by: both cabinets appear, but the 90 degrees are
    // not passed on.
    ScreenDataConvertor::parseCabinetsForSimplyScreen(plain.data(), nullptr);
    QCOMPARE(plain->m_scrType, ScreenDataInSoftSpace::Simply);
    QCOMPARE(plain->m_cabinetList.size(), 2);
    QCOMPARE(plain->m_cabinetList.at(1)->m_rotationAngle, 0.0);
    QVERIFY(plain->m_cabinetList.at(1)->m_strComName.isEmpty());

    QScopedPointer<ScreenDataInSoftSpace> rotated(make());
    ScreenDataConvertor::parseCabinetsForSimplyScreen(rotated.data(), dev.data());
    // Once the cabinets carry a rotation, the screen is no longer Simply but Complex. The angle
    // and the common centre are copied to the cabinet as they stand in the record.
    QCOMPARE(rotated->m_scrType, ScreenDataInSoftSpace::Complex);
    const CabinetInDevice *c = rotated->m_cabinetList.at(1);
    QCOMPARE(c->m_rotationAngle, 90.0);
    QCOMPARE(c->m_rotationCenterX, 100.0);
    QCOMPARE(c->m_rotationCenterY, 50.0);
    QCOMPARE(rotated->m_portLoadList.size(), 1);
    // A device alone does not fill in the port name; that takes the TakePortName option used
    // below.
    QVERIFY(c->m_strComName.isEmpty());

    // The monitoring read's form: port name on every cabinet, port loads gone.
    QScopedPointer<ScreenDataInSoftSpace> accessor(make());
    ScreenDataConvertor::parseCabinetsForSimplyScreen(
        accessor.data(), dev.data(), ScreenDataConvertor::TakePortName | ScreenDataConvertor::DropPortLoads);
    QCOMPARE(accessor->m_scrType, ScreenDataInSoftSpace::Complex);
    QCOMPARE(accessor->m_cabinetList.size(), 2);
    for (const CabinetInDevice *cab : qAsConst(accessor->m_cabinetList))
        QCOMPARE(cab->m_strComName, QStringLiteral("COM7"));
    QVERIFY(accessor->m_portLoadList.isEmpty());
}

void tst_ScreenDataConvertor::expansionIgnoresMalformedRecords()
{
    // Three port rows make the walk reach all three records, so the valid one at the end shows
    // that a bad record is skipped without ending the walk.
    QScopedPointer<ScreenDataInSoftSpace> screen(simplyScreen(1, 3));
    screen->m_portLoadList << portLoad(0, 2, 1, 0, 0)          // end before start
                           << portLoad(1, 0, 65535, 0, 65535) // more than a port can address
                           << portLoad(2, 0, 0, 0, 0);
    // 65536 columns times 65536 rows is 4294967296, one more than 32 bits can hold, so the count
    // has to be made in 64 bits; in 32 it would wrap to 0. The expected message must be registered
    // before the call that logs it, and the test fails if it does not appear.
    QTest::ignoreMessage(QtWarningMsg, "port load of port 1 claims 4294967296 cabinets; ignored");
    ScreenDataConvertor::parseCabinetsForSimplyScreen(screen.data(), nullptr);
    QCOMPARE(screen->m_cabinetList.size(), 1);
    QCOMPARE(screen->m_cabinetList.first()->m_netPort, 2u);
}

// Two zones spread over two online devices and one offline device must become one map entry per
// online device, each with one screen for each zone that has cabinets on it.
void tst_ScreenDataConvertor::forwardPerDeviceEntries()
{
    QScopedPointer<DeviceBaseInfo> d1(device(QStringLiteral("COM1"), 0));
    QScopedPointer<DeviceBaseInfo> d2(device(QStringLiteral("COM1"), 1));
    QScopedPointer<DeviceBaseInfo> off(device(QStringLiteral("COM2"), 0, false));
    // The zone's points are keyed by other records equal to the devices.
    QScopedPointer<DeviceBaseInfo> p1(new DeviceBaseInfo(*d1));
    QScopedPointer<DeviceBaseInfo> p2(new DeviceBaseInfo(*d2));

    ScreenDataInEditZone a, b;
    a.uuid = QUuid::createUuid();
    b.uuid = QUuid::createUuid();
    // The lookup of a device's point has to compare records by value, since p1 is a different
    // object from d1.
    a.devicePoints.insert(p1.data(), QPoint(1000, 200));
    a.devicePoints.insert(p2.data(), QPoint(1500, 200));
    a.cabinets << cabinet(d1.data(), 0, 0, 1000, 200) << cabinet(d2.data(), 0, 0, 1500, 250)
               << cabinet(off.data(), 0, 0, 0, 0) << cabinet(d1.data(), 0, 1, 1100, 200);
    b.cabinets << cabinet(d1.data(), 1, 0, 30, 40);
    QList<ScreenDataInEditZone *> zones{&a, &b};

    SoftSpaceScreenMap map;
    QVERIFY(ScreenDataConvertor::getScreenDataInSoftSpace(&zones, &map));
    // The offline COM2 device gets no entry, and its cabinet in zone a is left out.
    QCOMPARE(map.size(), 2);
    QVERIFY(!keyFor(map, QStringLiteral("COM2"), 0));

    DeviceBaseInfo *k1 = keyFor(map, QStringLiteral("COM1"), 0);
    // The map holds a record of its own as key and not the caller's d1, which the scoped pointer
    // still frees.
    QVERIFY(k1 && k1 != d1.data());
    const QList<ScreenDataInSoftSpace *> &s1 = *map.value(k1);
    QCOMPARE(s1.size(), 2);
    QCOMPARE(s1.at(0)->uuidText(), a.uuid.toString());
    QCOMPARE(s1.at(0)->m_uuid, a.uuid);
    QCOMPARE(s1.at(0)->m_scrType, ScreenDataInSoftSpace::Complex);
    // The device's point becomes the screen origin and cabinets are stored relative to it: x 1100
    // - 1000 gives 100 for the second one.
    QCOMPARE(QPoint(s1.at(0)->m_scrX, s1.at(0)->m_scrY), QPoint(1000, 200));
    QCOMPARE(positions(s1.at(0)), (Points{{0, 0}, {100, 0}}));
    QCOMPARE(s1.at(0)->m_cabinetList.at(1)->m_connectId, 1u);
    QVERIFY(s1.at(0)->m_portLoadList.isEmpty());
    // Zone b has no point for the device: origin (0, 0).
    QCOMPARE(s1.at(1)->m_uuid, b.uuid);
    QCOMPARE(QPoint(s1.at(1)->m_scrX, s1.at(1)->m_scrY), QPoint(0, 0));
    QCOMPARE(positions(s1.at(1)), (Points{{30, 40}}));
    QCOMPARE(s1.at(1)->m_cabinetList.first()->m_netPort, 1u);

    DeviceBaseInfo *k2 = keyFor(map, QStringLiteral("COM1"), 1);
    QVERIFY(k2);
    const QList<ScreenDataInSoftSpace *> &s2 = *map.value(k2);
    // Zone b has no cabinet on this device, so there is just the screen of zone a, whose cabinet
    // at y 250 with origin 200 is stored at y 50.
    QCOMPARE(s2.size(), 1);
    QCOMPARE(s2.first()->m_uuid, a.uuid);
    QCOMPARE(positions(s2.first()), (Points{{0, 50}}));
    QCOMPARE(s2.first()->m_cabinetList.first()->m_devId, 1u);

    ScreenDataConvertor::deleteObject(&map);
    QVERIFY(map.isEmpty());
    qDeleteAll(a.cabinets);
    qDeleteAll(b.cabinets);
}

void tst_ScreenDataConvertor::forwardNegativeOffsetKeptIn16Bits()
{
    QScopedPointer<DeviceBaseInfo> dev(device(QStringLiteral("COM1"), 0));
    QScopedPointer<CabinetInfo> c(cabinet(dev.data(), 2, 9, 90, 205.5));
    c->setRotationAngle(30);
    c->setRotationCenter(90, 205.5f); // rotation about its own corner leaves the corner
    c->setGroupName(QStringLiteral("G"));
    c->setScreenName(QStringLiteral("Hall"));
    c->setCabinetName(QStringLiteral("P2.5"));
    CabinetInDevice stored;
    ScreenDataConvertor::getCabinet(c.data(), QPoint(100, 200), &stored);
    // 90 - 100 is -10, which wraps to 65536 - 10 = 65526 in the unsigned field. In y, 205.5 - 200
    // is 5.5 and is stored as 5, with the fraction dropped.
    QCOMPARE(stored.m_xPos, quint16(65526));
    QCOMPARE(stored.m_yPos, quint16(5));
    QCOMPARE(stored.m_netPort, 2u);
    QCOMPARE(stored.m_connectId, 9u);
    QCOMPARE(stored.m_rotationAngle, 30.0);
    QCOMPARE(stored.m_groupName, QStringLiteral("G"));
    QCOMPARE(stored.m_screenName, QStringLiteral("Hall"));
    QCOMPARE(stored.m_cabinetName, QStringLiteral("P2.5"));
}

void tst_ScreenDataConvertor::roundTripOverTwoDevices()
{
    QScopedPointer<DeviceBaseInfo> d1(device(QStringLiteral("COM3"), 0));
    QScopedPointer<DeviceBaseInfo> d2(device(QStringLiteral("COM3"), 1));
    ScreenDataInEditZone zone;
    zone.uuid = QUuid::createUuid();
    zone.devicePoints.insert(d1.data(), QPoint(200, 100));
    zone.devicePoints.insert(d2.data(), QPoint(600, 100));
    // Device 0 gets a 2 by 2 block on two ports, at x 200 and 300 and y 100 and 150. Device 1 gets
    // a row of four on port 0, from x 600 to 900 at y 150.
    for (int i = 0; i < 4; ++i) {
        zone.cabinets << cabinet(d1.data(), i / 2, i % 2, 200 + 100 * (i % 2), 100 + 50 * (i / 2));
        zone.cabinets << cabinet(d2.data(), 0, i, 600 + 100 * i, 150);
    }
    // One cabinet, at (200, 100), carries the fields that describe() leaves out; they are checked
    // one by one after the round trip.
    CabinetInfo *detailed = zone.cabinets.first();
    detailed->setRotationAngle(45);
    detailed->setGroupID(7);
    detailed->setGroupName(QStringLiteral("Left wing"));
    detailed->setGroupColor(0xFF00);
    detailed->setGroupPosX(12.5);
    detailed->setGroupHeight(300);
    detailed->setFactory(QStringLiteral("Maker"));
    detailed->setCabinetConfigPath(QStringLiteral("cab/p25.rcfgx"));
    // With a rotation the stored place is the unrotated corner; keep the
    // corner on the centre so the place itself does not move.
    detailed->setRotationCenter(float(detailed->getPosX()), float(detailed->getPosY()));

    QList<ScreenDataInEditZone *> zones{&zone};
    SoftSpaceScreenMap map;
    QVERIFY(ScreenDataConvertor::getScreenDataInSoftSpace(&zones, &map));
    QCOMPARE(map.size(), 2);

    QList<ScreenDataInEditZone *> back;
    QVERIFY(ScreenDataConvertor::getScreenDataInEditZone(&map, &back));
    // Both devices' screens carry the zone's uuid, so two map entries must come back as a single
    // zone.
    QCOMPARE(back.size(), 1);
    ScreenDataInEditZone *result = back.first();
    QCOMPARE(result->uuid, zone.uuid);
    // Equal texts mean that the stored offsets were added to each screen's origin again, giving
    // the absolute places.
    QCOMPARE(describeAll(result->cabinets), describeAll(zone.cabinets));

    // One point only, that of the first device by port name and index,
    // wherever the records lie in memory.
    QCOMPARE(result->devicePoints.size(), 1);
    // The point's key is the very record the first cabinet refers to, not an equal copy.
    QCOMPARE(result->devicePoints.firstKey(), result->cabinets.first()->getDeviceInfo());
    QCOMPARE(result->cabinets.first()->getDeviceInfo()->getDeviceID(), qint8(0));
    QCOMPARE(result->devicePoints.first(), QPoint(200, 100));

    const auto found = std::find_if(result->cabinets.cbegin(), result->cabinets.cend(), [](const CabinetInfo *c) {
        return c->getGroupName() == QLatin1String("Left wing");
    });
    QVERIFY(found != result->cabinets.cend());
    const CabinetInfo *c = *found;
    QCOMPARE(c->getRotationAngle(), 45.0);
    QCOMPARE(c->getRotationCenter(), detailed->getRotationCenter());
    QCOMPARE(c->getGroupID(), 7u);
    QCOMPARE(c->getGroupColor(), 0xFF00u);
    QCOMPARE(c->getGroupPosX(), 12.5);
    QCOMPARE(c->getGroupHeight(), 300);
    QCOMPARE(c->getFactory(), QStringLiteral("Maker"));
    QCOMPARE(c->getCabinetConfigPath(), QStringLiteral("cab/p25.rcfgx"));
    QCOMPARE(c->getDeviceInfo()->getDevModelID(), d1->getDevModelID());

    // The cabinets have to go first, because their lists are reached through the zones deleted
    // next.
    for (ScreenDataInEditZone *z : qAsConst(back))
        qDeleteAll(z->cabinets);
    qDeleteAll(back);
    ScreenDataConvertor::deleteObject(&map);
    qDeleteAll(zone.cabinets);
}

// Two devices hold the same compact screen and differ in id and model, so a difference in the
// result type or rotation comes from the model.
void tst_ScreenDataConvertor::backwardExpandsSimplyByModel()
{
    SoftSpaceScreenMap map;
    DeviceBaseInfo *rotating = device(QStringLiteral("COM1"), 0, true, RotatingModel);
    DeviceBaseInfo *plain = device(QStringLiteral("COM1"), 1);
    const QString uuid = QUuid::createUuid().toString();
    for (DeviceBaseInfo *d : {rotating, plain}) {
        ScreenDataInSoftSpace *screen = simplyScreen(1, 1);
        screen->setUuidText(uuid);
        screen->m_deviceId = quint8(d->getDeviceID());
        screen->m_scrX = 1000;
        screen->m_scrY = 500;
        OnePortLoadInfo *load = portLoad(1, 0, 1, 0, 0);
        load->m_rotationAngle = 180;
        screen->m_portLoadList << load;
        map.insert(d, new QList<ScreenDataInSoftSpace *>{screen});
    }

    QList<ScreenDataInEditZone *> back;
    QVERIFY(ScreenDataConvertor::getScreenDataInEditZone(&map, &back));
    QCOMPARE(back.size(), 1);
    // Each device's record spans columns 0 to 1, so two devices give four cabinets in the one
    // merged zone.
    QCOMPARE(back.first()->cabinets.size(), 4);
    // The screens are read from the source map again: the backward conversion expands them in
    // place, so its input is not left as it was.
    const ScreenDataInSoftSpace *r = map.value(rotating)->first();
    const ScreenDataInSoftSpace *p = map.value(plain)->first();
    QCOMPARE(r->m_scrType, ScreenDataInSoftSpace::Complex);
    QCOMPARE(r->m_cabinetList.first()->m_rotationAngle, 180.0);
    QCOMPARE(p->m_scrType, ScreenDataInSoftSpace::Simply);
    QCOMPARE(p->m_cabinetList.first()->m_rotationAngle, 0.0);
    for (const CabinetInfo *c : qAsConst(back.first()->cabinets)) {
        // Origin (1000, 500) plus offsets 0 and 100 gives these places, and the 180 degree
        // rotation does not change the reported position.
        QCOMPARE(c->getPosY(), 500.0);
        QVERIFY(c->getPosX() == 1000.0 || c->getPosX() == 1100.0);
    }

    qDeleteAll(back.first()->cabinets);
    qDeleteAll(back);
    ScreenDataConvertor::deleteObject(&map);
}

// Converts a plain cabinet list with no zone around it, so there are neither device points nor a
// uuid to take over.
void tst_ScreenDataConvertor::bareCabinetListSharesOneUuid()
{
    QScopedPointer<DeviceBaseInfo> d1(device(QStringLiteral("COM1"), 0));
    QScopedPointer<DeviceBaseInfo> d2(device(QStringLiteral("COM1"), 1));
    QScopedPointer<DeviceBaseInfo> off(device(QStringLiteral("COM2"), 0, false));
    QList<CabinetInfo *> cabinets{cabinet(d1.data(), 0, 0, 10, 20), cabinet(d2.data(), 0, 0, 300, 20),
                                  cabinet(off.data(), 0, 0, 600, 20), cabinet(d1.data(), 0, 1, 110, 20)};
    SoftSpaceScreenMap map;
    QVERIFY(ScreenDataConvertor::getScreenCabinetDataInSoftSpace(&cabinets, &map));
    // The offline COM2 device is kept here, unlike in the conversion from zones.
    QCOMPARE(map.size(), 3);
    QSet<QUuid> uuids;
    for (const QList<ScreenDataInSoftSpace *> *screens : qAsConst(map)) {
        QCOMPARE(screens->size(), 1);
        const ScreenDataInSoftSpace *s = screens->first();
        uuids.insert(s->m_uuid);
        QCOMPARE(QPoint(s->m_scrX, s->m_scrY), QPoint(0, 0));
    }
    // One uuid is shared by the screens of all three devices, which marks them as parts of the
    // same screen.
    QCOMPARE(uuids.size(), 1);
    // With the origin at (0, 0), stored places equal the edited ones.
    QCOMPARE(positions(map.value(keyFor(map, QStringLiteral("COM1"), 0))->first()), (Points{{10, 20}, {110, 20}}));
    QCOMPARE(positions(map.value(keyFor(map, QStringLiteral("COM2"), 0))->first()), (Points{{600, 20}}));

    SoftSpaceScreenMap again;
    QVERIFY(ScreenDataConvertor::getScreenCabinetDataInSoftSpace(&cabinets, &again));
    // A second call on the same cabinets draws a new uuid, so results of separate calls would not
    // be merged as one screen.
    QVERIFY(again.first()->first()->m_uuid != *uuids.cbegin());

    ScreenDataConvertor::deleteObject(&map);
    ScreenDataConvertor::deleteObject(&again);
    qDeleteAll(cabinets);
}

// The text is the port name, a hyphen and the device id; the second argument is an output that
// receives a newly allocated copy of the device.
void tst_ScreenDataConvertor::savedDevInfoString()
{
    QScopedPointer<DeviceBaseInfo> dev(device(QStringLiteral("USB.Port.1"), 12));
    DeviceBaseInfo *copy = nullptr;
    QCOMPARE(ScreenDataConvertor::getSavedDevInfoString(dev.data(), copy), QStringLiteral("USB.Port.1-12"));
    // Taking ownership at once frees the copy even if one of the following checks leaves the test
    // early.
    QScopedPointer<DeviceBaseInfo> owned(copy);
    QVERIFY(copy && copy != dev.data());
    QVERIFY(*copy == *dev);
    QCOMPARE(copy->getDevOnlineState(), dev->getDevOnlineState());

    dev->setDeviceID(-1);
    DeviceBaseInfo *second = nullptr;
    // Id -1 keeps its sign, so two hyphens meet; splitting such a text at the last hyphen would
    // give 1 instead of -1.
    QCOMPARE(ScreenDataConvertor::getSavedDevInfoString(dev.data(), second), QStringLiteral("USB.Port.1--1"));
    delete second;
}

void tst_ScreenDataConvertor::nullArgumentsAndRelease()
{
    SoftSpaceScreenMap map;
    QList<ScreenDataInEditZone *> zones;
    QList<CabinetInfo *> cabinets;
    // A null source or target is refused with false, whereas an empty list of zones further down
    // is valid input that succeeds and leaves the map empty.
    QVERIFY(!ScreenDataConvertor::getScreenDataInSoftSpace(nullptr, &map));
    QVERIFY(!ScreenDataConvertor::getScreenDataInSoftSpace(&zones, nullptr));
    QVERIFY(!ScreenDataConvertor::getScreenCabinetDataInSoftSpace(nullptr, &map));
    QVERIFY(!ScreenDataConvertor::getScreenCabinetDataInSoftSpace(&cabinets, nullptr));
    QVERIFY(!ScreenDataConvertor::getScreenDataInEditZone(nullptr, &zones));
    QVERIFY(!ScreenDataConvertor::getScreenDataInEditZone(&map, nullptr));
    QVERIFY(ScreenDataConvertor::getScreenDataInSoftSpace(&zones, &map));
    QVERIFY(map.isEmpty());

    QScopedPointer<DeviceBaseInfo> dev(device(QStringLiteral("COM1"), 0));
    // A missing point map and a map without the device both count as origin (0, 0), so cabinets
    // then keep their absolute places.
    QCOMPARE(ScreenDataConvertor::GetDevivePoint(nullptr, dev.data()), QPoint(0, 0));
    QMap<DeviceBaseInfo *, QPoint> points;
    QCOMPARE(ScreenDataConvertor::GetDevivePoint(&points, dev.data()), QPoint(0, 0));
    CabinetInDevice stored;
    // Neither overload returns a status; these calls check that null arguments are tolerated.
    ScreenDataConvertor::getCabinet(nullptr, QPoint(), &stored);
    ScreenDataConvertor::getCabinet(&stored, nullptr, nullptr, nullptr);

    ScreenDataConvertor::deleteObject(nullptr);
    ScreenDataConvertor::deleteObject(&map);
    QVERIFY(map.isEmpty());
}

QTEST_GUILESS_MAIN(tst_ScreenDataConvertor)
#include "tst_screendataconvertor.moc"
