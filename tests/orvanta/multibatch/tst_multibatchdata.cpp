/*
 * Checks the batch records as plain data: text properties that become numbers, start values,
 * setters that take ownership, deep copies and the object tree built for serialization.
 * Table-driven slots get their rows from the slot of the same name ending in _data; the others
 * build their records by hand. Deletion is watched through QPointer, which turns null once its
 * object is destroyed, while copies are read only after their source is gone. No state passes from
 * one slot to the next, so each can run alone.
 */
#include "multibatch/multibatchdata.h"

#include <QPointer>
#include <QtTest>

#include <memory>

// Qt Test finds the private slots through the meta-object and calls them in declaration order. A
// slot ending in _data is not a test itself; it fills the table for its partner.
class tst_MultiBatchData : public QObject
{
    Q_OBJECT
private slots:
    void pairTexts_data();
    void pairTexts();
    void rectangleTexts_data();
    void rectangleTexts();
    void startValues();
    void regionNumbersKeepLowBits();
    void listSetters();
    void replacingSetters();
    void addGunColor();
    void defaultEntries_data();
    void defaultEntries();
    void uuid();
    void stateEquality();
    void copiesShareNothing();
    void colorGamutInfoCopy();
    void prepareForSerilization();
};

void tst_MultiBatchData::pairTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::newRow("parentheses") << "(640,480)" << 640 << 480;
    QTest::newRow("bare") << "640,480" << 640 << 480;
    // A part that does not parse counts as 0 without spoiling its neighbour: "abc" gives 0 and the
    // 10 is kept.
    QTest::newRow("not-a-number") << "(abc,10)" << 0 << 10;
    QTest::newRow("negative") << "(12,-3)" << 12 << -3;
    // Without a comma there is no pair, so even the readable 7 is dropped and both values become
    // 0.
    QTest::newRow("no-comma") << "(7)" << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
}

// Sends the same text through three entry points, a property write and two direct setters, so that
// all of them must parse alike.
void tst_MultiBatchData::pairTexts()
{
    QFETCH(QString, text);
    QFETCH(int, a);
    QFETCH(int, b);
    BatchStateData state;
    // The property takes text while the member behind it is a QSize, so this write goes through
    // the parser.
    state.setProperty("AllScreenSize", text);
    QCOMPARE(state.AllScreenSize, QSize(a, b));
    state.setAllScreenStartPoint(text);
    QCOMPARE(state.AllScreenStartPoint, QPoint(a, b));
    ScanBoardSelectedAreaInfo area;
    area.setSelectedSbPosInScreen(text);
    QCOMPARE(area.SelectedSbPosInScreen, QPoint(a, b));
    // Reading back gives the normal form with parentheses, whatever the input looked like:
    // "640,480" returns as "(640,480)", and "(7)" as "(0,0)".
    QCOMPARE(area.getSelectedSbPosInScreen(), QStringLiteral("(%1,%2)").arg(a).arg(b));
}

// The written column is the text expected on reading back; it differs from the input wherever
// parts are skipped or repaired.
void tst_MultiBatchData::rectangleTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QRect>>("rects");
    QTest::addColumn<QString>("written");
    // Numbers are x, y, width, height. The second rectangle is given by its corners to prove this:
    // QRect's bottom right is inclusive, so 64 + 64 - 1 = 127 and 0 + 32 - 1 = 31.
    QTest::newRow("two") << "0,0,64,32|64,0,64,32"
                         << QList<QRect>{QRect(0, 0, 64, 32), QRect(QPoint(64, 0), QPoint(127, 31))}
                         << "0,0,64,32|64,0,64,32";
    QTest::newRow("empty") << "" << QList<QRect>{} << "";
    // A part with fewer than four numbers is left out whole, and the parts after it are still
    // read.
    QTest::newRow("short-part-skipped") << "1,2,3|4,5,6,7" << QList<QRect>{QRect(4, 5, 6, 7)} << "4,5,6,7";
    QTest::newRow("trailing-bar") << "4,5,6,7|" << QList<QRect>{QRect(4, 5, 6, 7)} << "4,5,6,7";
    // The unreadable x becomes 0 and the fifth number is ignored, so the part still yields a
    // rectangle.
    QTest::newRow("not-a-number") << "x,5,6,7,9" << QList<QRect>{QRect(0, 5, 6, 7)} << "0,5,6,7";
}

void tst_MultiBatchData::rectangleTexts()
{
    QFETCH(QString, text);
    QFETCH(QList<QRect>, rects);
    QFETCH(QString, written);
    ScanBoardSelectedAreaInfo area;
    // Starts with an unrelated rectangle, so each row also proves that the setter replaces the
    // list instead of appending; the empty text must clear it.
    area.SelectedRectInSB = {QRect(9, 9, 9, 9)};
    area.setProperty("SelectedRectInSB", text);
    QCOMPARE(area.SelectedRectInSB, rects);
    QCOMPARE(area.property("SelectedRectInSB").toString(), written);
}

void tst_MultiBatchData::startValues()
{
    BatchStateData state;
    // The size starts as (-1,-1), the value of a default QSize, whereas the start point begins at
    // (0,0). An unset size can thus be told from a parsed one of zero.
    QCOMPARE(state.getAllScreenSize(), QStringLiteral("(-1,-1)"));
    QCOMPARE(state.getAllScreenStartPoint(), QStringLiteral("(0,0)"));
    QCOMPARE(state.ScreenIndex + state.SelectHeight + state.SelectWidth + state.StartX + state.StartY, 0);
    ScanBoardRegionInfo region;
    for (const char *name : {"XInPort", "YInPort", "ConnectIndex", "Height", "Width", "X", "Y",
                             "PortIndex", "SenderIndex"})
        QCOMPARE(region.property(name).toInt(), 0);
    BatchAdjustColorGamut gamut;
    QCOMPARE(gamut.RedCx + gamut.RedCy + gamut.RedLum + gamut.BlueLum + gamut.GreenCy, 0.0);
    GunMeasurementPrecision entry;
    QCOMPARE(entry.getColorIntType(), 0);
}

// Region numbers are held in 16 unsigned bits, so wider values wrap instead of being clamped or
// refused.
void tst_MultiBatchData::regionNumbersKeepLowBits()
{
    ScanBoardRegionInfo region;
    region.setProperty("Width", 70000);
    // 70000 - 65536 = 4464.
    QCOMPARE(region.property("Width").toInt(), 4464);
    region.setProperty("SenderIndex", -1);
    // -1 has all its bits set, and the low 16 of them read as 65535.
    QCOMPARE(region.property("SenderIndex").toInt(), 65535);
}

// List setters own their entries: an entry missing from the new list is deleted, one present in
// both lists survives.
void tst_MultiBatchData::listSetters()
{
    SingleBatchData batch;
    QPointer<ScanBoardSelectedAreaInfo> old = new ScanBoardSelectedAreaInfo;
    QPointer<ScanBoardSelectedAreaInfo> kept = new ScanBoardSelectedAreaInfo;
    batch.getListAreaInfo() << old << kept;

    QList<ScanBoardSelectedAreaInfo *> none;
    // An empty list is ignored and does not clear the record; both entries stay in place.
    batch.setListAreaInfo(none);
    QCOMPARE(batch.getListAreaInfo().size(), 2);

    auto *fresh = new ScanBoardSelectedAreaInfo;
    // The kept entry moves from second to last of a new pair, so the setter has to compare
    // pointers before it deletes anything. Deleting the whole old list first would leave a
    // dangling pointer in the new one.
    QList<ScanBoardSelectedAreaInfo *> given{fresh, kept.data()};
    batch.setListAreaInfo(given);
    QVERIFY(old.isNull());
    QVERIFY(!kept.isNull());
    QCOMPARE(batch.getListAreaInfo(), given);

    // The same ownership rule holds for the gun list of a state: the entry that is not handed in
    // again is deleted.
    BatchStateData state;
    QPointer<GunMeasurementPrecision> entry = new GunMeasurementPrecision;
    state.getGunMeasurementPrecisionList() << entry;
    QList<GunMeasurementPrecision *> entries{new GunMeasurementPrecision};
    state.setGunMeasurementPrecisionList(entries);
    QVERIFY(entry.isNull());
    QCOMPARE(state.getGunMeasurementPrecisionList(), entries);
}

// Single-object setters ignore null, accept the object they already hold, and delete the former
// object when a different one arrives.
void tst_MultiBatchData::replacingSetters()
{
    SingleBatchData batch;
    QPointer<BatchCoefficient> before = batch.getResultBatchCoef();
    batch.setResultBatchCoef(nullptr);
    QCOMPARE(batch.getResultBatchCoef(), before.data());
    // Handing back the current object must not delete it, or the record would keep a dangling
    // pointer.
    batch.setResultBatchCoef(before);
    QVERIFY(!before.isNull());
    auto *next = new BatchCoefficient;
    batch.setResultBatchCoef(next);
    QVERIFY(before.isNull());
    QCOMPARE(batch.getResultBatchCoef(), next);

    BatchCoefficient sent;
    sent.redRCoef = 2047;
    batch.setSendToScanner(sent);
    QCOMPARE(batch.getSendToScanner().redRCoef, 2047);
    // The setter is fed from its own getter; the stored value has to survive this round trip.
    batch.setSendToScanner(batch.getSendToScanner());
    QCOMPARE(batch.getSendToScanner().redRCoef, 2047);

    ScanBoardSelectedAreaInfo area;
    QPointer<ScanBoardRegionInfo> region = area.getScanBoardInfo();
    area.setScanBoardInfo(nullptr);
    QCOMPARE(area.getScanBoardInfo(), region.data());
    area.setScanBoardInfo(new ScanBoardRegionInfo);
    QVERIFY(region.isNull());
}

// At most one entry per colour results from addGunColor: a match is updated in place and the
// passed object is deleted, while a new colour is taken in as it is.
void tst_MultiBatchData::addGunColor()
{
    SingleBatchData batch;
    batch.createDefaultGunColor();
    QCOMPARE(batch.getBatchGunCfg().size(), 3);

    auto *green = new GunMeasurementPrecision;
    green->GMPColor = Gun_Green;
    green->StrVersion = QStringLiteral("green");
    green->Cx = 0.2f;
    green->Cy = 0.7f;
    green->Lum = 1500.0f;
    QPointer<GunMeasurementPrecision> passed = green;
    batch.addGunColor(green);
    // The caller must not use the pointer after a merge, since the passed object no longer exists.
    QVERIFY(passed.isNull());
    QCOMPARE(batch.getBatchGunCfg().size(), 3);
    // Default entries are laid out red, green, blue, so index 1 is the green one that received the
    // new values.
    const GunMeasurementPrecision *merged = batch.getBatchGunCfg().at(1);
    QCOMPARE(merged->StrVersion, QStringLiteral("green"));
    QCOMPARE(merged->Lum, 1500.0f);
    QCOMPARE(merged->Cx, 0.2f);

    // Passes the list's own red entry back in; this must not add a second red one.
    batch.addGunColor(batch.getBatchGunCfg().at(0));
    QCOMPARE(batch.getBatchGunCfg().size(), 3);

    SingleBatchData empty;
    auto *blue = GunMeasurementPrecision::getDefaultGunMeasurementPrecision(Gun_Blue);
    empty.addGunColor(blue);
    // With no match in the list, the very object passed is stored, and the batch owns it from then
    // on.
    QCOMPARE(empty.getBatchGunCfg(), QList<GunMeasurementPrecision *>{blue});

    // Unlike addGunColor, this call appends without looking for matches: 3 + 3 = 6. Calling it
    // twice therefore leaves each colour in the list twice.
    batch.createDefaultGunColor();
    QCOMPARE(batch.getBatchGunCfg().size(), 6);
}

// Numbers carry the f suffix because the table checks each value against its column type; a plain
// 0.69 is a double and would stop the run.
void tst_MultiBatchData::defaultEntries_data()
{
    QTest::addColumn<int>("arg");
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("name");
    QTest::addColumn<float>("cx");
    QTest::addColumn<float>("cy");
    QTest::addColumn<float>("lum");
    QTest::newRow("red") << 0 << 0 << "Red" << 0.69f << 0.30f << 900.0f;
    QTest::newRow("green") << 1 << 1 << "Green" << 0.17f << 0.74f << 1800.0f;
    QTest::newRow("blue") << 2 << 2 << "Blue" << 0.13f << 0.08f << 300.0f;
    // A number outside 0 to 2 falls back to the red entry, and the stored colour becomes 0, not 7.
    QTest::newRow("other-is-red") << 7 << 0 << "Red" << 0.69f << 0.30f << 900.0f;
}

void tst_MultiBatchData::defaultEntries()
{
    QFETCH(int, arg);
    QFETCH(int, color);
    QFETCH(QString, name);
    QFETCH(float, cx);
    QFETCH(float, cy);
    QFETCH(float, lum);
    // The factory returns a new object that belongs to the caller, hence the unique_ptr.
    std::unique_ptr<GunMeasurementPrecision> e(GunMeasurementPrecision::getDefaultGunMeasurementPrecision(arg));
    QCOMPARE(e->getColorIntType(), color);
    QCOMPARE(e->StrVersion, name);
    QCOMPARE(e->Cx, cx);
    QCOMPARE(e->Cy, cy);
    QCOMPARE(e->Lum, lum);
}

// A batch holds its id both as a QUuid and as text, and the two need not be in step at the start.
void tst_MultiBatchData::uuid()
{
    const QUuid id = QUuid::createUuid();
    SingleBatchData batch(id, 3);
    QCOMPARE(batch.getBatchIndex(), 3);
    QCOMPARE(batch.getUUID(), id.toString());
    QCOMPARE(batch.getBatchName(), id.toString());
    // The text form has braces: 32 hex digits, 4 hyphens and 2 braces make 38 characters.
    QCOMPARE(batch.getUUID().size(), 38);

    // Writing this property does not restore the written id. The batch ends up with a different
    // one, its id text follows that new id, and the batch name keeps the old text.
    batch.setProperty("UuidStr", id.toString());
    QVERIFY(batch.getUuid() != id);
    QCOMPARE(batch.getUUID(), batch.getUuid().toString());
    QCOMPARE(batch.getBatchName(), id.toString());

    // A default-built batch already has a valid id, but its id text and name stay empty.
    SingleBatchData fresh;
    QVERIFY(!fresh.getUuid().isNull());
    QVERIFY(fresh.getUUID().isEmpty());
    QVERIFY(fresh.getBatchName().isEmpty());
}

// Equality covers only part of a state: the start point of the whole screen and the gun list do
// not count, StartY does.
void tst_MultiBatchData::stateEquality()
{
    BatchStateData a;
    a.SerialPort = QStringLiteral("COM3");
    a.StartX = 4;
    BatchStateData b(a);
    // Both changes touch members that the comparison skips, so a and b remain equal.
    b.AllScreenStartPoint = QPoint(5, 5);
    b.getGunMeasurementPrecisionList().append(new GunMeasurementPrecision);
    QVERIFY(a == b);
    b.StartY = 1;
    QVERIFY(a != b);

    ScanBoardRegionInfo r1;
    r1.PortName = QStringLiteral("COM3");
    ScanBoardRegionInfo r2(r1);
    QVERIFY(r1 == r2);
    r2.ScreenName = QStringLiteral("screen");
    QVERIFY(r1 != r2);
}

// Copies must be deep at every level, from the lists through their entries to the region and gun
// records inside them.
void tst_MultiBatchData::copiesShareNothing()
{
    auto source = std::make_unique<SingleBatchData>(QUuid::createUuid(), 2);
    source->BatchName = QStringLiteral("批次一");
    source->IsFixedBatch = true;
    auto *area = new ScanBoardSelectedAreaInfo;
    area->getScanBoardInfo()->PortName = QStringLiteral("COM4");
    area->setSelectedRectInSB(QStringLiteral("0,0,8,8"));
    source->getListAreaInfo().append(area);
    // The second list gets its own copy of the area, so no object is owned by two lists.
    source->getListApplyAreaInfo().append(new ScanBoardSelectedAreaInfo(*area));
    auto *state = new BatchStateData;
    state->getGunMeasurementPrecisionList().append(GunMeasurementPrecision::getDefaultGunMeasurementPrecision(1));
    source->getBatchSData().append(state);
    source->createDefaultGunColor();
    source->getOriginalCoef()->greenGCoef = 2047;
    source->getBatchAdjustColorGamut()->RedCx = 0.64;
    source->getColorTemperatureResultBatchCoef()->blueBCoef = 100;
    source->getOriginalCoefToApply()->redBCoef = 9;

    SingleBatchData copy(*source);
    SingleBatchData assigned;
    assigned = *source;
    const SingleBatchData &self = assigned;
    // Self-assignment must leave the contents whole; an operator that freed its objects before
    // copying would lose them here.
    assigned = self;
    // Destroying the source before the checks means that a pointer still shared with it would now
    // dangle.
    source.reset();

    for (const SingleBatchData *b : {&copy, &assigned}) {
        QCOMPARE(b->BatchName, QStringLiteral("批次一"));
        QCOMPARE(b->BatchIndex, 2);
        QVERIFY(b->IsFixedBatch);
        QCOMPARE(b->getListAreaInfo().size(), 1);
        QCOMPARE(b->getListAreaInfo().at(0)->getScanBoardInfo()->PortName, QStringLiteral("COM4"));
        QCOMPARE(b->getListAreaInfo().at(0)->getSelectedRectInSB(), QStringLiteral("0,0,8,8"));
        QCOMPARE(b->getListApplyAreaInfo().size(), 1);
        QCOMPARE(b->getBatchSData().at(0)->getGunMeasurementPrecisionList().at(0)->Lum, 1800.0f);
        QCOMPARE(b->getBatchGunCfg().size(), 3);
        QCOMPARE(b->getOriginalCoef()->greenGCoef, 2047);
        QCOMPARE(b->getBatchAdjustColorGamut()->RedCx, 0.64);
        QCOMPARE(b->getColorTemperatureResultBatchCoef()->blueBCoef, 100);
        QCOMPARE(b->getOriginalCoefToApply()->redBCoef, 9);
    }
    // The two copies must also be independent of each other, not just of the source.
    QVERIFY(copy.getListAreaInfo().at(0) != assigned.getListAreaInfo().at(0));
    QVERIFY(copy.getOriginalCoef() != assigned.getOriginalCoef());
}

// Applies the deep-copy rule to maps whose values are pointers, and to the single ExtendCG object.
void tst_MultiBatchData::colorGamutInfoCopy()
{
    auto source = std::make_unique<ColorGamutInfo>();
    auto *gamut = new BatchAdjustColorGamut;
    gamut->GreenLum = 1800;
    source->BatchColorGamut.insert(QStringLiteral("b"), gamut);
    auto *state = new BatchStateData;
    state->getGunMeasurementPrecisionList().append(new GunMeasurementPrecision);
    source->BatchSData.insert(1, state);
    auto *coef = new BatchCoefficient;
    coef->redRCoef = 2000;
    source->ExtendCoefResult.insert(1, coef);
    source->DicBatchName.insert(1, QStringLiteral("b"));
    source->ExtendCG->BlueCy = 0.06;

    ColorGamutInfo copy(*source);
    ColorGamutInfo assigned;
    // Entries under key 9 exist only in the target; after the assignment the key lists must hold 1
    // alone, which shows that the maps are replaced and not merged.
    assigned.DicBatchName.insert(9, QStringLiteral("gone"));
    assigned.ExtendCoefResult.insert(9, new BatchCoefficient);
    assigned = *source;
    source.reset();

    for (const ColorGamutInfo *info : {&copy, &assigned}) {
        QCOMPARE(info->BatchColorGamut.value(QStringLiteral("b"))->GreenLum, 1800.0);
        QCOMPARE(info->BatchSData.value(1)->getGunMeasurementPrecisionList().size(), 1);
        QCOMPARE(info->ExtendCoefResult.keys(), QList<int>{1});
        QCOMPARE(info->ExtendCoefResult.value(1)->redRCoef, 2000);
        QCOMPARE(info->DicBatchName.keys(), QList<int>{1});
        QCOMPARE(info->ExtendCG->BlueCy, 0.06);
    }
}

// Preparing names each owned object and makes it a child of its record, since list entries and
// members are not children by themselves.
void tst_MultiBatchData::prepareForSerilization()
{
    SingleBatchData batch;
    batch.getListAreaInfo().append(new ScanBoardSelectedAreaInfo);
    batch.getListApplyAreaInfo().append(new ScanBoardSelectedAreaInfo);
    auto *state = new BatchStateData;
    state->getGunMeasurementPrecisionList().append(new GunMeasurementPrecision);
    batch.getBatchSData().append(state);
    batch.createDefaultGunColor();
    batch.prepareForSerilization();

    QStringList names;
    for (QObject *child : batch.children())
        names.append(child->objectName());
    // Order counts as well as spelling: children() lists objects in the order they were parented,
    // so the three lists and the gun entries come before the coefficients, with the gamut last.
    // Each of the three default gun entries has the same name.
    const QStringList expected{
        ObjName_ListAreaInfo, ObjName_ListApplyAreaInfo, ObjName_BatchSData, ObjName_BatchGunCfg,
        ObjName_BatchGunCfg, ObjName_BatchGunCfg, ObjName_OriginalCoef, ObjName_ResultBatchSettingCoef,
        ObjName_ResultAdjustBatchCoef, ObjName_ResultBatchCoef, ObjName_BalanceAdjustBatchCoef,
        ObjName_BalanceRgbAdjustBatchCoef, ObjName_BalanceWAdjustBatchCoef,
        ObjName_BalanceChatAdjustBatchCoef, QStringLiteral("SingleBatchData_BolorTemperatureAdjustBatchCoef"),
        ObjName_BatchAdjustColorGamut};
    QCOMPARE(names, expected);

    // As the names are equal, the gun entries are told apart by position; child order must match
    // list order.
    QList<QObject *> gunChildren;
    for (QObject *child : batch.children())
        if (child->objectName() == ObjName_BatchGunCfg)
            gunChildren.append(child);
    QCOMPARE(gunChildren.size(), batch.getBatchGunCfg().size());
    for (int i = 0; i < gunChildren.size(); ++i)
        QCOMPARE(gunChildren.at(i), batch.getBatchGunCfg().at(i));

    // The call also reaches nested records: the region becomes the child of its area, and the gun
    // entry the child of its state.
    const ScanBoardSelectedAreaInfo *area = batch.getListAreaInfo().at(0);
    QCOMPARE(area->children(), QObjectList{area->getScanBoardInfo()});
    QCOMPARE(area->getScanBoardInfo()->objectName(), ObjName_ScanBoardInfo);
    QCOMPARE(state->children().size(), 1);
    QCOMPARE(state->children().at(0)->objectName(), ObjName_GunMPrecision);

    // Children leave their parent when the record deletes them: no double delete.
    batch.deletelistAreaInfo();
    // The former coefficient is deleted and so leaves the tree, while its replacement has no
    // parent until the batch is prepared again.
    batch.setResultBatchCoef(new BatchCoefficient);
    // One area and one coefficient are gone: 16 - 2 = 14.
    QCOMPARE(batch.children().size(), expected.size() - 2);
}

// The records need no window system, so the guiless main is enough. The moc include after it is
// required because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_MultiBatchData)
#include "tst_multibatchdata.moc"
