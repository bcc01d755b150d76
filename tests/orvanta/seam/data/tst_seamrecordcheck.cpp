// Stored seam zones and records against the screen as it is now: what a
// file written before the screen was rewired, its cabinets resized or moved
// may still be used for, read back as the window and the restore read it.
#include "seamfixture.h"

#include "seam/data/adjustrectzone.h"
#include "seam/data/cabinetadjustkeeper.h"
#include "seam/data/seamdataserializer.h"
#include "seam/data/seamrecordcheck.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

struct Screen
{
    QList<CabinetInfo *> cabinets;
    ~Screen() { qDeleteAll(cabinets); }
};

// Two cabinets side by side on port "P", device 0, output 0; the second as
// `change` has it now.
void layOut(Screen &screen, const QString &change)
{
    screen.cabinets << seamCabinet(QStringLiteral("P"), 0, 0, 0, 0, 0);
    const QString port = change == QLatin1String("port") ? QStringLiteral("Q") : QStringLiteral("P");
    const qint8 device = change == QLatin1String("device") ? 1 : 0;
    const qint8 output = change == QLatin1String("output") ? 1 : 0;
    const quint16 connect = change == QLatin1String("connect") ? 2 : 1;
    const int x = change == QLatin1String("moved") ? 128 : 64;
    const uint width = change == QLatin1String("wider") ? 128 : 64;
    screen.cabinets << seamCabinet(port, device, output, connect, x, 0, width, 64);
}

} // namespace

class tst_SeamRecordCheck : public QObject
{
    Q_OBJECT
private slots:
    void againstTheScreenNow_data();
    void againstTheScreenNow();
};

void tst_SeamRecordCheck::againstTheScreenNow_data()
{
    QTest::addColumn<QString>("change");  // of the second cabinet since the file was made
    QTest::addColumn<QRect>("area");      // the record's rectangle in that cabinet
    QTest::addColumn<float>("factor");
    QTest::addColumn<bool>("recordsFit"); // names a cabinet there and lies inside it
    QTest::addColumn<bool>("recordsMadeOn"); // ... of the size it was made on
    QTest::addColumn<bool>("zonesMadeOn");   // ... and at the place

    const QRect rightSide(63, 1, 1, 62);
    QTest::newRow("unchanged") << "none" << rightSide << 0.92f << true << true << true;
    QTest::newRow("other communication port") << "port" << rightSide << 0.92f << false << false << false;
    QTest::newRow("other device index") << "device" << rightSide << 0.92f << false << false << false;
    QTest::newRow("other output") << "output" << rightSide << 0.92f << false << false << false;
    QTest::newRow("other connect index") << "connect" << rightSide << 0.92f << false << false << false;
    // The right side of the cabinet it was made on is in the middle now.
    QTest::newRow("wider") << "wider" << rightSide << 0.92f << true << false << false;
    QTest::newRow("moved on the screen") << "moved" << rightSide << 0.92f << true << true << false;
    QTest::newRow("rectangle past the cabinet") << "none" << QRect(60, 1, 5, 62) << 0.92f << false << false
                                                << true;
    QTest::newRow("factor the cards cannot undo") << "none" << rightSide << 1.0f / 32 << false << false << false;
    QTest::newRow("factor not a number") << "none" << rightSide << float(std::nan("")) << false << false
                                         << false;
}

void tst_SeamRecordCheck::againstTheScreenNow()
{
    QFETCH(QString, change);
    QFETCH(QRect, area);
    QFETCH(float, factor);
    QFETCH(bool, recordsFit);
    QFETCH(bool, recordsMadeOn);
    QFETCH(bool, zonesMadeOn);

    Screen before;
    layOut(before, QStringLiteral("none"));
    Screen now;
    layOut(now, change);

    // The record and the zone of the second cabinet, through a file's payload.
    CabinetAdjustKeeper keeper(before.cabinets.at(1), nullptr);
    keeper.addAdjustRegion(new AdjustRectInfo(area, factor));
    QByteArray payload;
    QVERIFY(SeamDataSerializer::serializeSeamAdjustDataKeeper({&keeper}, &payload));
    QList<CabinetAdjustKeeper *> records;
    QVERIFY(SeamDataSerializer::unSerializeSeamAdjustDataKeeper(&payload, records));
    QCOMPARE(records.size(), 1);

    AdjustRectZone zone(before.cabinets.at(1), QStringLiteral("2"));
    zone.addAdjustList({new SeamAdjustDataInLine(SeamAdjustDataInLine::RightBorder, 0, 61, factor)});
    QVERIFY(SeamDataSerializer::serializeSeamAdjustObject({&zone}, &payload));
    QList<AdjustRectZone *> zones;
    QVERIFY(SeamDataSerializer::unSerializeSeamAdjustObject(&payload, zones));
    QCOMPARE(zones.size(), 1);

    QCOMPARE(seamRecordsFit(records, now.cabinets), recordsFit);
    QCOMPARE(seamRecordsMadeOn(records, now.cabinets), recordsMadeOn);
    QCOMPARE(seamZonesMadeOn(zones, now.cabinets), zonesMadeOn);
    // Nothing stored fits a screen without cabinets; nothing stored fits any.
    QCOMPARE(seamRecordsFit(records, {}), false);
    QCOMPARE(seamZonesMadeOn(zones, {}), false);
    QVERIFY(seamRecordsMadeOn({}, now.cabinets));
    QVERIFY(seamZonesMadeOn({}, now.cabinets));
    SeamDataSerializer::deleteCabinetAdjustKeeperList(records);
    SeamDataSerializer::deleteAdjustRectZoneList(zones);
}

QTEST_GUILESS_MAIN(tst_SeamRecordCheck)
#include "tst_seamrecordcheck.moc"
