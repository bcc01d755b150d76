/*
 * Checks the editing of seam data: choosing stretches of a zone's edges as targets, giving them a
 * value, and dividing cabinets into numbered zones. A target is a temporary selection; applying a
 * value turns targets into adjust lines, and the targets stay until they are cancelled. The model
 * builds one or more zones per cabinet, frees those it replaces, and passes zone signals on with
 * itself as the sender argument. The tests compare lines as plain values and count signals, since
 * how often an action is announced is part of the behaviour.
 */
#include "seam/data/adjustrectzone.h"
#include "seam/data/seamadjustdatamodel.h"
#include "seamfixture.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Seam = SeamAdjustDataInLine;

// A seam line as plain numbers, so that lists can be compared without regard to object identity.
// Types 0 to 3 are the left, top, right and bottom borders, 4 to 7 the corners; start and end are
// both included in the stretch.
struct Line
{
    int type;
    int start;
    int end;
    float value;
};
// Lets QList<Line> be used as a test data column. It has to stand before the first addColumn or
// QFETCH with that type.
Q_DECLARE_METATYPE(Line)

static bool operator==(const Line &a, const Line &b)
{
    // qFuzzyCompare is relative to the smaller value: it suits factors around 1, but 0 would match
    // only 0.
    return a.type == b.type && a.start == b.start && a.end == b.end && qFuzzyCompare(a.value, b.value);
}

// Keeps the list order, so the expected lists also fix the order in which a zone stores its lines.
static QList<Line> linesOf(const QList<SeamAdjustDataInLine *> &lines)
{
    QList<Line> out;
    for (const SeamAdjustDataInLine *l : lines)
        out.append({int(l->getType()), l->getStartIndex(), l->getEndIndex(), l->getAdjustValue()});
    return out;
}

// Seam lines, zones and the per-screen model.
class tst_SeamZones : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs this before the test slots. QSignalSpy can record an argument only if its type is
    // registered, and the zone's signals carry a SeamType.
    void initTestCase() { qRegisterMetaType<SeamAdjustDataInLine::SeamType>(); }
    void targetWholeSeam();
    void targetStretches_data();
    void targetStretches();
    void applyValue_data();
    void applyValue();
    void applyToAllSeams();
    void cancelTargets();
    void copiesOwnTheirLines();
    void prepareLeavesTargets();
    void cabinetOrder();
    void splitGrid_data();
    void splitGrid();
    void splitAgainThroughZoneCopy();
    void unknownCabinetAndEmptyModel();
    void splitFreesRemovedZones();
    void relaysZoneSignals();
};

void tst_SeamZones::targetWholeSeam()
{
    std::unique_ptr<CabinetInfo> cab(seamCabinet(QString(), 0, 0, 0, 0, 0, 100, 2));
    AdjustRectZone zone(cab.get(), QStringLiteral("1"));
    QSignalSpy set(&zone, &AdjustRectZone::signal_seamSetTarget);
    QVERIFY(zone.setTargetSeam(Seam::TopBorder));
    // Indexes start at the pixel after the first corner: 100 pixels less two corners are 98,
    // numbered 0 to 97.
    QCOMPARE(linesOf(zone.getTargetList()), (QList<Line>{{1, 0, 97, 1.0f}}));
    QCOMPARE(set.count(), 1);
    // Arguments 2 and 3 of the signal are the start and end of the stretch.
    QCOMPARE(set.at(0).at(2).toInt(), 0);
    QCOMPARE(set.at(0).at(3).toInt(), 97);
    // Retargeting resets range and factor on the same line.
    zone.getTargetList().first()->setAdjustValue(0.5f);
    zone.getTargetList().first()->setStartIndex(5);
    zone.setTargetSeam(Seam::TopBorder);
    QCOMPARE(linesOf(zone.getTargetList()), (QList<Line>{{1, 0, 97, 1.0f}}));
    QCOMPARE(set.count(), 2);
    // A side of a zone two pixels high has no pixel between its corners.
    zone.setTargetSeam(Seam::LeftBorder);
    // The end is 2 - 3 = -1, and an end before the start stands for an empty range. Asking by seam
    // leaves out the top target, which is still set.
    QCOMPARE(linesOf(zone.getSeamTargetList(Seam::LeftBorder)), (QList<Line>{{0, 0, -1, 1.0f}}));
}

void tst_SeamZones::targetStretches_data()
{
    QTest::addColumn<int>("secondStart");
    QTest::addColumn<int>("secondEnd");
    QTest::addColumn<QList<Line>>("expected");
    // 10..20 and 15..30 share pixels, so they become one target 10..30.
    QTest::newRow("overlapping") << 15 << 30 << QList<Line>{{1, 10, 30, 1.0f}};
    // 20 and 21 are neighbours but share no pixel, so the stretches stay separate.
    QTest::newRow("touching") << 21 << 30 << QList<Line>{{1, 10, 20, 1.0f}, {1, 21, 30, 1.0f}};
    QTest::newRow("inside") << 12 << 14 << QList<Line>{{1, 10, 20, 1.0f}};
}

void tst_SeamZones::targetStretches()
{
    QFETCH(int, secondStart);
    QFETCH(int, secondEnd);
    QFETCH(QList<Line>, expected);
    AdjustRectZone zone;
    QSignalSpy set(&zone, &AdjustRectZone::signal_seamSetTarget);
    zone.setTargetSeam(Seam::TopBorder, 10, 20);
    zone.setTargetSeam(Seam::TopBorder, secondStart, secondEnd);
    QCOMPARE(linesOf(zone.getTargetList()), expected);
    // Targeting an explicit stretch is silent; the signal comes from the call that targets a whole
    // seam, as targetWholeSeam shows.
    QCOMPARE(set.count(), 0);
}

void tst_SeamZones::applyValue_data()
{
    QTest::addColumn<int>("targetStart");
    QTest::addColumn<QList<Line>>("expected");
    QTest::newRow("apart") << 60 << QList<Line>{{3, 0, 50, 1.1f}, {3, 60, 70, 0.9f}};
    // 40..70 overlaps 0..50: the line grows to 0..70 and takes 0.9 over its full length, including
    // 0..39, which was not targeted. The new value replaces the old one; it is not multiplied as
    // in the keepers.
    QTest::newRow("widening") << 40 << QList<Line>{{3, 0, 70, 0.9f}};
}

void tst_SeamZones::applyValue()
{
    QFETCH(int, targetStart);
    QFETCH(QList<Line>, expected);
    AdjustRectZone zone;
    zone.addAdjustList({new SeamAdjustDataInLine(Seam::BottomBorder, 0, 50, 1.1f)});
    zone.setTargetSeam(Seam::BottomBorder, targetStart, 70);
    QSignalSpy changed(&zone, &AdjustRectZone::signal_adjustDataChanged);
    QVERIFY(zone.ModifyTargetAdjustValue(0.9f));
    QCOMPARE(linesOf(zone.getAllAdjustList()), expected);
    QCOMPARE(changed.count(), 1);
    // Applying a value does not use up the target, so another value can follow on the same
    // selection.
    QCOMPARE(zone.getTargetList().size(), 1);

    // Nothing targeted: nothing changes, nothing is said.
    zone.cancelAllTarget();
    // Having no target is not a failure: the call still returns true.
    QVERIFY(zone.ModifyTargetAdjustValue(0.5f));
    QCOMPARE(linesOf(zone.getAllAdjustList()), expected);
    QCOMPARE(changed.count(), 1);
}

void tst_SeamZones::applyToAllSeams()
{
    std::unique_ptr<CabinetInfo> cab(seamCabinet(QString(), 0, 0, 0, 0, 0, 64, 32));
    AdjustRectZone zone(cab.get(), QStringLiteral("1"));
    // A short line that must be absorbed by the whole-seam value, leaving one line for the top
    // border instead of two.
    zone.addAdjustList({new SeamAdjustDataInLine(Seam::TopBorder, 3, 4, 2.0f)});
    QSignalSpy changed(&zone, &AdjustRectZone::signal_adjustDataChanged);
    zone.ModifyAllTargetAdjustValue(0.95f);
    // In a 64x32 zone the left and right sides end at 32 - 3 = 29, the top and bottom at 64 - 3 =
    // 61, and a corner is the single index 0.
    QCOMPARE(linesOf(zone.getAllAdjustList()),
             (QList<Line>{{0, 0, 29, 0.95f}, {1, 0, 61, 0.95f}, {2, 0, 29, 0.95f}, {3, 0, 61, 0.95f},
                          {4, 0, 0, 0.95f}, {5, 0, 0, 0.95f}, {6, 0, 0, 0.95f}, {7, 0, 0, 0.95f}}));
    // Eight lines are written, but the change is announced once.
    QCOMPARE(changed.count(), 1);
}

void tst_SeamZones::cancelTargets()
{
    AdjustRectZone zone;
    QSignalSpy cancelled(&zone, &AdjustRectZone::signal_seamCancelTarget);
    // Cancelling a seam that has no target says nothing.
    zone.cancelTargetSeam(Seam::RightBorder);
    QCOMPARE(cancelled.count(), 0);
    zone.setTargetSeam(Seam::RightBorder, 1, 2);
    zone.setTargetSeam(Seam::TopBorder, 1, 2);
    zone.setTargetSeam(Seam::RightBorder, 5, 6);
    zone.cancelTargetSeam(Seam::RightBorder);
    // Right border has two separate stretches, 1..2 and 5..6. Each is announced on its own, in the
    // order they were set, and the top target stays.
    QCOMPARE(cancelled.count(), 2);
    QCOMPARE(cancelled.at(0).at(2).toInt(), 1);
    QCOMPARE(cancelled.at(1).at(2).toInt(), 5);
    QCOMPARE(linesOf(zone.getTargetList()), (QList<Line>{{1, 1, 2, 1.0f}}));
}

void tst_SeamZones::copiesOwnTheirLines()
{
    std::unique_ptr<CabinetInfo> cab(seamCabinet(QStringLiteral("COM1"), 2, 1, 3, 64, 0, 64, 64));
    auto source = std::make_unique<AdjustRectZone>(cab.get(), 1, 2, 30, 40, QStringLiteral("2-1"));
    source->addAdjustList({new SeamAdjustDataInLine(Seam::LeftBorder, 0, 5, 1.1f)});
    source->setTargetSeam(Seam::TopBorder, 1, 3);
    AdjustRectZone copy;
    copy = *source;
    QCOMPARE(copy.getRectNum(), QStringLiteral("2-1"));
    // Cabinet position plus offset in the cabinet: 64 + 1 and 0 + 2.
    QCOMPARE(copy.getZonePosInScreen(), QPoint(65, 2));
    QVERIFY(*copy.getCabInfo() == *cab);
    QCOMPARE(linesOf(copy.getAllAdjustList()), linesOf(source->getAllAdjustList()));
    QCOMPARE(linesOf(copy.getTargetList()), linesOf(source->getTargetList()));
    QVERIFY(copy.getAllAdjustList().first() != source->getAllAdjustList().first());
    // Both may be destroyed: each line has one owner.
    source.reset();
    QCOMPARE(copy.getAllAdjustList().first()->getEndIndex(), 5);
}

void tst_SeamZones::prepareLeavesTargets()
{
    AdjustRectZone zone;
    zone.addAdjustList({new SeamAdjustDataInLine(Seam::LeftBorder, 0, 5, 1.1f)});
    zone.setTargetSeam(Seam::TopBorder, 1, 3);
    // Adjust lines and the cabinet become named or parented children of the zone, while targets
    // stay outside the object tree and so out of the file. This changes the zone it is called on,
    // whereas zonesRoundTrip expects the source's lines to have no parent after writing.
    zone.prepareForSerialization();
    QCOMPARE(zone.getAllAdjustList().first()->parent(), &zone);
    QCOMPARE(zone.getAllAdjustList().first()->objectName(), QStringLiteral("AdjustSeam"));
    QCOMPARE(zone.getCabInfo()->parent(), &zone);
    QVERIFY(!zone.getTargetList().first()->parent());
    QVERIFY(zone.getTargetList().first()->objectName().isEmpty());
}

void tst_SeamZones::cabinetOrder()
{
    // Listed out of order on purpose of the check: numbers follow the position, top row first and
    // left to right within a row, not the order of the list.
    QList<CabinetInfo *> cabinets{seamCabinet(QString(), 0, 0, 0, 0, 128, 128, 128),
                                  seamCabinet(QString(), 0, 0, 1, 128, 0, 128, 128),
                                  seamCabinet(QString(), 0, 0, 2, 0, 0, 128, 128)};
    SeamAdjustDataModel model(cabinets, {});
    QVERIFY(model.CombineToCabinet());
    QStringList numbers;
    for (AdjustRectZone *zone : model.getAdjustRectZoneList())
        numbers << QStringLiteral("%1@%2,%3")
                       .arg(zone->getRectNum())
                       .arg(zone->getCabInfo()->getPositionX())
                       .arg(zone->getCabInfo()->getPositionY());
    QCOMPARE(numbers, (QStringList{"1@0,0", "2@128,0", "3@0,128"}));
    // The model does not own the cabinets it was given. It is destroyed after them here, so its
    // destructor must not reach for them.
    qDeleteAll(cabinets);
}

void tst_SeamZones::splitGrid_data()
{
    QTest::addColumn<uint>("width");
    QTest::addColumn<uint>("height");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("zones");
    // Integer division gives 130 / 3 = 43, and the last column takes the rest: 130 - 86 = 44.
    // Zones are numbered row by row after the cabinet's own number.
    QTest::newRow("130x100 in 3x2") << 130u << 100u << 3 << 2
                                    << QStringList{"2-1 0,0 43x50", "2-2 43,0 43x50", "2-3 86,0 44x50",
                                                   "2-4 0,50 43x50", "2-5 43,50 43x50", "2-6 86,50 44x50"};
    // The odd pixel goes to the last column and the last row: 129 / 2 = 64, then 65.
    QTest::newRow("129x129 in 2x2") << 129u << 129u << 2 << 2
                                    << QStringList{"2-1 0,0 64x64", "2-2 64,0 65x64", "2-3 0,64 64x65",
                                                   "2-4 64,64 65x65"};
    // A single cell gets the plain cabinet number, without a suffix.
    QTest::newRow("whole") << 130u << 100u << 1 << 1 << QStringList{"2 0,0 130x100"};
}

void tst_SeamZones::splitGrid()
{
    QFETCH(uint, width);
    QFETCH(uint, height);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QStringList, zones);
    QList<CabinetInfo *> cabinets{seamCabinet(QString(), 0, 0, 0, 0, 0, 64, 64),
                                  seamCabinet(QString(), 0, 0, 1, 64, 0, width, height)};
    SeamAdjustDataModel model(cabinets, {});
    model.CombineToCabinet();
    QSignalSpy removed(&model, &SeamAdjustDataModel::signal_rectZoneRemoved);
    QSignalSpy added(&model, &SeamAdjustDataModel::signal_RectZoneAdded);
    QVERIFY(model.SplitCabinet(cabinets.at(1), columns, rows));
    // The cabinet had one zone, hence one removal. The added signal comes once for the whole grid,
    // not once for each new zone.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(added.count(), 1);
    QStringList got;
    // Skips the zone of the first cabinet, which the split leaves in front.
    for (AdjustRectZone *zone : model.getAdjustRectZoneList().mid(1))
        got << QStringLiteral("%1 %2,%3 %4x%5")
                   .arg(zone->getRectNum())
                   .arg(zone->getXInCab())
                   .arg(zone->getYInCab())
                   .arg(zone->getWidth())
                   .arg(zone->getHeight());
    QCOMPARE(got, zones);
    qDeleteAll(cabinets);
}

void tst_SeamZones::splitAgainThroughZoneCopy()
{
    QList<CabinetInfo *> cabinets;
    for (int i = 0; i < 5; ++i)
        cabinets << seamCabinet(QString(), 0, 0, quint16(i), i * 64, 0, 64, 64);
    SeamAdjustDataModel model(cabinets, {});
    QVERIFY(model.SplitAllCabinet(2, 2));
    // Four zones per cabinet put the first zone of the fifth cabinet at index 4 * 4 = 16.
    AdjustRectZone *fifth = model.getAdjustRectZoneList().at(16);
    QCOMPARE(fifth->getRectNum(), QStringLiteral("5-1"));
    // The cabinet is passed as the zone hands it out, not taken from `cabinets`, and the model
    // still has to find its number 5. The call frees the cabinet's old zones, so `fifth` must not
    // be used after it.
    model.SplitCabinet(fifth->getCabInfo(), 2, 1);
    QStringList numbers;
    for (AdjustRectZone *zone : model.getAdjustRectZoneList().mid(16))
        numbers << zone->getRectNum();
    QCOMPARE(numbers, (QStringList{"5-1", "5-2"}));
    qDeleteAll(cabinets);
}

void tst_SeamZones::unknownCabinetAndEmptyModel()
{
    SeamAdjustDataModel empty(nullptr);
    QSignalSpy all(&empty, &SeamAdjustDataModel::signal_rectZoneRemovedAll);
    // Without cabinets both calls return false and do not announce a removal.
    QVERIFY(!empty.CombineToCabinet());
    QVERIFY(!empty.SplitAllCabinet(2, 2));
    QCOMPARE(all.count(), 0);
    QVERIFY(!empty.copyAdjustData({}));

    std::unique_ptr<CabinetInfo> stranger(seamCabinet(QStringLiteral("X"), 3, 3, 3));
    empty.SplitCabinet(stranger.get(), 2, 1);
    // A cabinet the model does not know has no number, so the zones are still made but their names
    // hold only the suffix.
    QCOMPARE(empty.getAdjustRectZoneList().at(0)->getRectNum(), QStringLiteral("-1"));
    QCOMPARE(empty.getAdjustRectZoneList().at(1)->getRectNum(), QStringLiteral("-2"));
}

void tst_SeamZones::splitFreesRemovedZones()
{
    QList<CabinetInfo *> cabinets{seamCabinet(QString(), 0, 0, 0)};
    SeamAdjustDataModel model(cabinets, {});
    model.SplitAllCabinet(2, 2);
    // QPointer turns null when its object is destroyed, which makes the freeing visible without
    // touching a dead zone.
    QList<QPointer<AdjustRectZone>> before;
    for (AdjustRectZone *zone : model.getAdjustRectZoneList())
        before << zone;
    // Receivers still read the removed zone while it is announced.
    QString seen;
    connect(&model, &SeamAdjustDataModel::signal_rectZoneRemoved, this,
            [&seen](QObject *, AdjustRectZone *zone) { seen += zone->getRectNum() + QLatin1Char(' '); });
    // The argument comes from a zone that this very call removes. The four old zones are announced
    // one by one in list order.
    model.SplitCabinet(before.first()->getCabInfo(), 1, 1);
    QCOMPARE(seen, QStringLiteral("1-1 1-2 1-3 1-4 "));
    // The zones are gone as soon as the call returns; no event loop has to run first.
    for (const QPointer<AdjustRectZone> &zone : before)
        QVERIFY(zone.isNull());
    QCOMPARE(model.getAdjustRectZoneList().size(), 1);
    QCOMPARE(model.getAdjustRectZoneList().first()->getRectNum(), QStringLiteral("1"));
    qDeleteAll(cabinets);
}

void tst_SeamZones::relaysZoneSignals()
{
    QList<CabinetInfo *> cabinets{seamCabinet(QString(), 0, 0, 0)};
    SeamAdjustDataModel model(cabinets, {});
    model.CombineToCabinet();
    AdjustRectZone *zone = model.getAdjustRectZoneList().first();
    QSignalSpy set(&model, &SeamAdjustDataModel::signal_seamSetTarget);
    QSignalSpy changed(&model, &SeamAdjustDataModel::signal_adjustDataChanged);
    QSignalSpy cancelAll(&model, &SeamAdjustDataModel::signal_seamCancelAllTarget);
    zone->setTargetSeam(Seam::RightTopPos);
    QCOMPARE(set.count(), 1);
    // Argument 0 is the model, not the zone that raised the signal; the zone follows as argument
    // 1.
    QCOMPARE(set.at(0).at(0).value<QObject *>(), &model);
    QCOMPARE(set.at(0).at(1).value<AdjustRectZone *>(), zone);
    // The model passes the value on to its zones. Only one has a target, so one change is relayed.
    model.ModifyTargetAdjustValue(1.05f);
    QCOMPARE(changed.count(), 1);
    // With false the targets are cleared without the cancel-all signal.
    model.clearSelectedLineData(false);
    QCOMPARE(cancelAll.count(), 0);
    QVERIFY(zone->getTargetList().isEmpty());
    qDeleteAll(cabinets);
}

QTEST_GUILESS_MAIN(tst_SeamZones)
#include "tst_seamzones.moc"
