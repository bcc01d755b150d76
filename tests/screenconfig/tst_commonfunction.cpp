/*
 * Checks the CommonFunction helpers, and the free functions createDir and deleteDir, on data built
 * in memory or in temporary folders. The cabinet tests make their objects with cab(), pass them
 * through grouping, rectangle or load calculations, and compare the results with hand-worked
 * values. Port load sizes need two steps in order: cabinets are grouped by port, and the groups
 * are then turned into a load map. Cabinets, groups and load map are freed separately, because the
 * containers hold bare pointers. No state is shared between the tests.
 */
#include "cabinetinfo.h"
#include "commonfunction.h"
#include "devicebaseinfo.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The caller owns the result. The port is narrowed to qint8, so -1 stays -1 here and turns up as
// key 255 once grouping reads it as quint8.
CabinetInfo *cab(int port, int connect, double x = 0, double y = 0, uint w = 64, uint h = 32, double angle = 0)
{
    auto *c = new CabinetInfo;
    c->setPortID(qint8(port));
    c->setUnConnectID(quint16(connect));
    c->setPositionX(x);
    c->setPositionY(y);
    c->setWidth(w);
    c->setHeight(h);
    c->setRotationAngle(float(angle));
    return c;
}

} // namespace

class tst_CommonFunction : public QObject
{
    Q_OBJECT
private slots:
    void groupingClashes();
    void rectangles_data();
    void rectangles();
    void emptyRectangles();
    void rotatedPortLoad_data();
    void rotatedPortLoad();
    void portLoadingMissing();
    void backupLookup();
    void slaveDevices();
    void deleteDirKeepsLinkTargets();
};

void tst_CommonFunction::groupingClashes()
{
    // Port 0 gets connect number 0 twice and also a real 65535; port 1 gets 0 twice. The second
    // cabinet of a clash moves to a substitute number: 65534 on port 0, then 65533 on port 1, so
    // the substitutes count down across the whole call instead of starting again for each port.
    QList<CabinetInfo *> cabinets{cab(0, 0), cab(0, 0), cab(0, 65535), cab(1, 0), cab(1, 0), cab(-1, 3)};
    // Starts as true so that the false checked below must have been written by the call.
    bool anyRotated = true;
    CabinetGroupByPort groups = CommonFunction::getCabinetGroupByPort(cabinets, anyRotated);
    QVERIFY(!anyRotated);
    QCOMPARE(groups.keys(), (QList<quint8>{0, 1, 255}));
    QCOMPARE(groups.value(0)->keys(), (QList<quint16>{0, 65534, 65535}));
    QCOMPARE(groups.value(0)->value(65534), cabinets.at(1));
    QCOMPARE(groups.value(1)->keys(), (QList<quint16>{0, 65533}));
    // Frees the groups and leaves the cabinets alive; the same cabinets are changed and grouped
    // again below.
    CommonFunction::deleteCabinetGroupByPort(groups);

    cabinets.at(3)->setRotationAngle(10);
    // The 9 is a leftover that has to vanish: the call replaces the list's content instead of
    // appending to it.
    QList<quint8> rotatedPorts{9};
    groups = CommonFunction::getCabinetGroupByPort(cabinets, rotatedPorts);
    QCOMPARE(rotatedPorts, QList<quint8>{1});
    CommonFunction::deleteCabinetGroupByPort(groups);
    qDeleteAll(cabinets);
}

void tst_CommonFunction::rectangles_data()
{
    QTest::addColumn<QList<QPointF>>("positions");
    QTest::addColumn<QRectF>("normal");
    QTest::newRow("one") << QList<QPointF>{{10, 20}} << QRectF(10, 20, 64, 32);
    // Both coordinates lie above 30000, so a minimum search that starts from such a fixed number
    // would report the wrong corner. The width is 40064 + 64 - 40000 = 128.
    QTest::newRow("above 30000") << QList<QPointF>{{40000, 35000}, {40064, 35000}} << QRectF(40000, 35000, 128, 32);
    // The right edge is -136 + 64 = -72. A maximum search starting from 0 would give a width of
    // 200 instead of 128.
    QTest::newRow("negative") << QList<QPointF>{{-200, -100}, {-136, -100}} << QRectF(-200, -100, 128, 32);
}

void tst_CommonFunction::rectangles()
{
    QFETCH(QList<QPointF>, positions);
    QFETCH(QRectF, normal);
    QList<CabinetInfo *> cabinets;
    // The list size before each append serves as the connect number, giving 0, 1 and so on without
    // clashes.
    for (const QPointF &p : positions)
        cabinets << cab(0, cabinets.size(), p.x(), p.y());
    // With no cabinet rotated the three rectangle functions have to agree; getZoneNormal gives the
    // same area as an integer point and size.
    QCOMPARE(CommonFunction::getCabinetsRectRegionNormal(cabinets), normal);
    QCOMPARE(CommonFunction::getCabinetsRectRegionWithoutRotation(cabinets), normal);
    QCOMPARE(CommonFunction::getCabinetsRectRegion(cabinets), normal);
    QPoint point;
    QSize size;
    QVERIFY(CommonFunction::getZoneNormal(cabinets, point, size));
    QCOMPARE(QRectF(point, size), normal);
    qDeleteAll(cabinets);
}

void tst_CommonFunction::emptyRectangles()
{
    QCOMPARE(CommonFunction::getCabinetsRectRegionNormal({}), QRectF(0, 0, 0, 0));
    QCOMPARE(CommonFunction::getCabinetsRectRegionWithoutRotation({}), QRectF(0, 0, 0, 0));
    // An empty list gives a corner of -1, -1 here, unlike the two functions above, so a caller
    // can't use one test for emptiness with all three.
    QCOMPARE(CommonFunction::getCabinetsRectRegion({}), QRectF(-1, -1, 0, 0));
    // A cabinet rotated by 90 degrees about its top-left corner.
    QList<CabinetInfo *> one{cab(0, 0, 100, 100, 64, 32, 90)};
    // The 64 px edge turns to point down and the 32 px edge to point left, so the box runs from x
    // = 100 - 32 = 68 to 100 and is 64 high.
    const QRectF r = CommonFunction::getCabinetsRectRegion(one);
    // Rounded because the rotation is worked out in floating point and may miss the whole number
    // by a tiny amount.
    QCOMPARE(qRound(r.x()), 68);
    QCOMPARE(qRound(r.width()), 32);
    QCOMPARE(qRound(r.height()), 64);
    qDeleteAll(one);
}

void tst_CommonFunction::rotatedPortLoad_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("load");
    // Rows of 600 px; the open last row counts too.
    QTest::newRow("three") << 3 << QSize(1024, 370);
    // Two cabinets need 600 + 600 = 1200 px, more than 1024, so the second opens a new row. The
    // load is then 1024 wide and 100 + 150 = 250 high. A single cabinet keeps its own width of
    // 600.
    QTest::newRow("two") << 2 << QSize(1024, 250);
    QTest::newRow("one") << 1 << QSize(600, 100);
}

void tst_CommonFunction::rotatedPortLoad()
{
    QFETCH(int, count);
    QFETCH(QSize, load);
    const uint heights[3] = {100, 150, 120};
    QList<CabinetInfo *> cabinets;
    // The angle of 5 makes the port count as rotated. The cabinets stand side by side, yet the
    // expected heights add up, so this load comes from laying out the cabinet sizes in rows and
    // not from their positions.
    for (int i = 0; i < count; ++i)
        cabinets << cab(2, i, 600.0 * i, 0, 600, heights[i], 5);
    CabinetGroupByPort groups = CommonFunction::getCabinetGroupByPort(cabinets);
    PortLoadMap loads = CommonFunction::getAllPortLoadSizeByCabinet(groups);
    QSize size;
    // The return value is the pixel count and the size comes back through the last argument: 1024
    // x 370 gives 378880 for three cabinets.
    QCOMPARE(CommonFunction::getPortLoading(loads, 2, size), load.width() * load.height());
    QCOMPARE(size, load);
    qDeleteAll(loads);
    CommonFunction::deleteCabinetGroupByPort(groups);
    qDeleteAll(cabinets);
}

void tst_CommonFunction::portLoadingMissing()
{
    QList<CabinetInfo *> cabinets{cab(0, 0, 0, 0), cab(0, 1, 64, 0)};
    CabinetGroupByPort groups = CommonFunction::getCabinetGroupByPort(cabinets);
    PortLoadMap loads = CommonFunction::getAllPortLoadSizeByCabinet(groups);
    // A recognisable value, to show that asking for a port without a load returns 0 and leaves the
    // size alone.
    QSize size(7, 7);
    QCOMPARE(CommonFunction::getPortLoading(loads, 3, size), 0);
    QCOMPARE(size, QSize(7, 7));
    QCOMPARE(CommonFunction::getPortLoading(loads, 0, size), 128 * 32);
    qDeleteAll(loads);
    CommonFunction::deleteCabinetGroupByPort(groups);
    qDeleteAll(cabinets);
}

void tst_CommonFunction::backupLookup()
{
    // After the first string come link name, device and port of the main output, then the same
    // three of its backup.
    BackInfo a{QString(), QStringLiteral("COM1"), 0, 2, QStringLiteral("COM2"), 1, 5};
    BackInfo b{QString(), QStringLiteral("COM1"), 0, 3, QStringLiteral("COM3"), 4, 6};
    // The list points at stack objects and must not be passed to qDeleteAll.
    const QList<BackInfo *> relations{&a, &b};
    DeviceBase master;
    master.comName = QStringLiteral("COM1");
    master.senderIndex = 0;
    master.portIndex = 3;
    master.scannerIndex = 9;
    DeviceBase backup;
    QVERIFY(CommonFunction::getBackupDeviceInfo(master, backup, relations));
    QCOMPARE(backup.comName, QStringLiteral("COM3"));
    QCOMPARE(int(backup.senderIndex), 4);
    QCOMPARE(int(backup.portIndex), 6);
    // The scanner index has no counterpart in a relation and is carried over from the master.
    QCOMPARE(int(backup.scannerIndex), 9);

    // Port 255 matches whatever port a relation names. The first relation with the same link and
    // sender wins, hence COM2, and the 255 is passed on instead of that relation's port 5.
    master.portIndex = 255;
    QVERIFY(CommonFunction::getBackupDeviceInfo(master, backup, relations));
    QCOMPARE(backup.comName, QStringLiteral("COM2"));
    QCOMPARE(int(backup.portIndex), 255);

    DeviceBase untouched;
    master.portIndex = 7;
    QVERIFY(!CommonFunction::getBackupDeviceInfo(master, untouched, relations));
    QVERIFY(untouched.comName.isEmpty());

    const QList<BackInfo> copies = CommonFunction::getDeviceBackupInfo(relations);
    QCOMPARE(copies.size(), 2);
    QCOMPARE(copies.at(1).slvComName, QStringLiteral("COM3"));
}

void tst_CommonFunction::slaveDevices()
{
    BackInfo relation{QString(), QStringLiteral("COM1"), 0, 0, QStringLiteral("COM1"), 1, 0};
    QList<BackInfo *> list{&relation};
    QMap<QString, QList<BackInfo *> *> relations{{QStringLiteral("COM1"), &list}};
    DeviceBaseInfo d0(0, QStringLiteral("COM1"), 0, true, 4);
    DeviceBaseInfo d1(0, QStringLiteral("COM1"), 1, true, 4);
    DeviceBaseInfo other(0, QStringLiteral("COM9"), 1, true, 4);
    // d1 is picked because both its link name and its sender index match the backup side. The
    // device on COM9 has the same index but another link, and d0 is the main side.
    const QList<DeviceBaseInfo *> result = CommonFunction::getSlvDeviceList(relations, {&d0, &d1, &other});
    QCOMPARE(result, QList<DeviceBaseInfo *>{&d1});
    // The device searched for is a new object, so it has to be found by its values and not by its
    // address.
    QVERIFY(CommonFunction::deviceIsExit({&d0, &other}, DeviceBase{1, 0, 0, false, false, QStringLiteral("COM9")}));
}

void tst_CommonFunction::deleteDirKeepsLinkTargets()
{
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("keep.txt"));
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    // Recorded because a permission change made through the link would land on its target, outside
    // the tree.
    const QFile::Permissions before = QFile::permissions(target);

    QTemporaryDir root;
    const QString tree = root.filePath(QStringLiteral("tree"));
    QVERIFY(createDir(tree));
    // Creating a folder that already exists reports false.
    QVERIFY(!createDir(tree));
    QVERIFY(createDir(tree + QStringLiteral("/nested")));
    QFile readOnly(tree + QStringLiteral("/nested/ro.txt"));
    QVERIFY(readOnly.open(QIODevice::WriteOnly));
    readOnly.close();
    // Puts a read-only file below a nested folder, so that the deletion has to cope with both.
    QFile::setPermissions(readOnly.fileName(), QFile::ReadOwner);
    QVERIFY(QFile::link(target, tree + QStringLiteral("/link")));

    QVERIFY(deleteDir(tree));
    QVERIFY(!QFileInfo::exists(tree));
    QVERIFY(QFileInfo::exists(target));
    QCOMPARE(QFile::permissions(target), before);
    // Deleting a tree that is already gone counts as success.
    QVERIFY(deleteDir(tree));
}

QTEST_GUILESS_MAIN(tst_CommonFunction)
#include "tst_commonfunction.moc"
