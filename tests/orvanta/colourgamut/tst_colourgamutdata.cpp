/*
 * Tests the gamut data classes without a window: rounding and equality of values, ownership of
 * records, the preset gamuts, the correction matrix with its 16-word encoding, and the two XML
 * files. The helpers build gamuts that differ by a shift, so that records can be told apart after
 * a round trip. The file tests go through the one ColourGamutSerializeController, after
 * initTestCase() has pointed the data folder into a temporary directory. The gamut list file stays
 * on disk between tests, so a test that needs it absent removes it first.
 */
#include "colourgamut/colorrestorecalcultor.h"
#include "colourgamut/colourgamutdata.h"
#include "colourgamut/colourgamutserializecontroller.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Goes through the rounding setters, which keep x and y to four decimals and the luminance to two.
// A test that needs an exact value uses setProperty() instead.
void setPoint(CIEValue *p, double x, double y, double lum)
{
    p->setCx(x);
    p->setCy(y);
    p->setLum(lum);
}

// The shift moves only red x, red luminance and green y. With 0.01, red becomes (0.65, 0.33) at
// 100.01 and green (0.3, 0.59). Every y stays above zero for the shifts used here, which a record
// needs to survive being read from a file.
void fillGamut(RGBCIE *g, double shift)
{
    setPoint(g->getRLed(), 0.64 + shift, 0.33, 100 + shift);
    setPoint(g->getGLed(), 0.3, 0.6 - shift, 200);
    setPoint(g->getBLed(), 0.15, 0.06, 30);
    setPoint(g->getWLed(), 0.3127, 0.329, 330);
}

// The caller owns the result. The target gets half the shift, so swapping the two gamuts shows in
// a comparison: with 0.02 the original's red x is 0.66 and the target's 0.65. The temperature
// follows the shift too, 6020 in that case. With a shift of 0 both gamuts are equal.
AddColorRestoreInfo *record(const QString &name, RGBCIEType type, double shift)
{
    auto *r = new AddColorRestoreInfo;
    r->setColorRestoreName(name);
    r->setRGBCIEType(type);
    r->setColorTempertureValue(6000 + int(shift * 1000));
    fillGamut(r->getOrigannalCIE(), shift);
    fillGamut(r->getTargetCIE(), shift / 2);
    return r;
}

// Takes over the records passed in, so the caller must not use them afterwards. The returned list
// belongs to the caller until it is appended to an array.
ColorRestoreInfoList *screen(const QString &name, const QList<AddColorRestoreInfo *> &records)
{
    auto *list = new ColorRestoreInfoList;
    list->setScreenName(name);
    list->setLsAddColorRestoreInfo(records);
    // Works only because the setter above stored copies; had it kept the pointers, the list would
    // now refer to deleted records.
    qDeleteAll(records);
    return list;
}

} // namespace

// The gamut records, the correction maths and the two gamut files.
class tst_ColourGamutData : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slots in the order they are declared. A slot ending in _data supplies the
    // rows for the slot of the same name and is not run as a test itself.
    void initTestCase();
    void cleanupTestCase();
    void rounding();
    void equalityTolerance();
    void typeText();
    void listSettersCopyAndOwn();
    void defaults();
    void presetGamuts();
    void adjustMatrix_data();
    void adjustMatrix();
    void truncationAndUnusableGamuts();
    void checks();
    void gamutListRoundTrip();
    void gamutListMissingAndBroken();
    void expertFile();
    void expertFileRefusals_data();
    void expertFileRefusals();

private:
    // The folder and everything written into it go when the test object is destroyed.
    QTemporaryDir m_home;
};

void tst_ColourGamutData::initTestCase()
{
    QVERIFY(m_home.isValid());
    // On Linux QStandardPaths takes the user's data folder from this variable and adds the
    // organization and application names, so all three are set before a test asks for a path.
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("share")).toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("OrvantaTest"));
    QCoreApplication::setApplicationName(QStringLiteral("gamut"));
}

void tst_ColourGamutData::cleanupTestCase()
{
    // getInstance() hands out one shared controller for the whole run, so it is deleted once,
    // after the last test, and not by the tests that use it.
    ColourGamutSerializeController::deleteInstance();
}

void tst_ColourGamutData::rounding()
{
    CIEValue v;
    v.setCx(0.123456);
    v.setLum(123.456);
    v.setCy(0.5);
    // QCOMPARE on doubles allows only a tiny relative difference, so 0.1235 would not match an
    // unrounded 0.123456.
    QCOMPARE(v.Cx(), 0.1235);
    QCOMPARE(v.Lum(), 123.46);
    QCOMPARE(v.Cy(), 0.5);
    // Property writes (the file reader's path) store the value as it is.
    QVERIFY(v.setProperty("Cx", 0.123456));
    QCOMPARE(v.Cx(), 0.123456);
    // The luminance property is named Y, like its tag in the files, while the C++ accessor is
    // Lum().
    QCOMPARE(v.property("Y").toDouble(), 123.46);
}

void tst_ColourGamutData::equalityTolerance()
{
    CIEValue a;
    CIEValue b;
    // Set as a property because setCx() would round differences this small away. The limit lies
    // between 9e-7, still equal, and 1.1e-6, already different.
    a.setProperty("Cx", 0.3);
    b.setProperty("Cx", 0.3 + 9e-7);
    QVERIFY(a == b);
    b.setProperty("Cx", 0.3 + 1.1e-6);
    QVERIFY(a != b);
    // Comparisons with NaN are false, so an operator that only looked for a difference above the
    // limit would call these two equal. The result has to be unequal.
    b.setProperty("Cx", std::nan(""));
    QVERIFY(a != b);

    RGBCIE g1;
    RGBCIE g2;
    fillGamut(&g1, 0);
    fillGamut(&g2, 0);
    QVERIFY(g1 == g2);
    // Only the white luminance changes, from 330 to 331, so the comparison has to reach the fourth
    // point to notice it.
    g2.getWLed()->setLum(331);
    QVERIFY(g1 != g2);
}

void tst_ColourGamutData::typeText()
{
    AddColorRestoreInfo r;
    // The text is matched with its case: "pal" is not "PAL" and falls back to Custom, without an
    // error.
    r.setStrRGBCIEType(QStringLiteral("pal"));
    QCOMPARE(r.getRGBCIEType(), RGBCIEType::Custom);
    r.setStrRGBCIEType(QStringLiteral("NTSC"));
    QCOMPARE(r.getRGBCIEType(), RGBCIEType::NTSC);
    // The text property follows the enum value, so the two cannot disagree when a record is
    // written. The property keeps the spelling of the XML tag.
    QCOMPARE(r.property("TagetCIEType").toString(), QStringLiteral("NTSC"));
    // A number without a text of its own also comes out as Custom, so a written record has a kind
    // the reader knows.
    r.setRGBCIEType(RGBCIEType(7));
    QCOMPARE(r.getStrRGBCIEType(), QStringLiteral("Custom"));
}

void tst_ColourGamutData::listSettersCopyAndOwn()
{
    // The unique_ptr keeps ownership throughout, which fits a setter that copies: the list holds a
    // different object with equal contents, and both sides delete their own.
    std::unique_ptr<AddColorRestoreInfo> mine(record(QStringLiteral("a"), RGBCIEType::PAL, 0.01));
    ColorRestoreInfoList list;
    list.setLsAddColorRestoreInfo({mine.get()});
    QCOMPARE(list.lsAddColorRestoreInfo().size(), 1);
    QVERIFY(list.lsAddColorRestoreInfo().first() != mine.get());
    QVERIFY(*list.lsAddColorRestoreInfo().first() == *mine);
    // Its own members handed back are copied before the old ones go.
    list.setLsAddColorRestoreInfo(list.lsAddColorRestoreInfo());
    QVERIFY(*list.lsAddColorRestoreInfo().first() == *mine);
    list.setLsAddColorRestoreInfo({});
    QVERIFY(list.lsAddColorRestoreInfo().isEmpty());

    ArrayOfColorRestoreInfoList array;
    // Unlike the setter, append keeps the very pointer it is given and takes ownership. The test
    // must not delete it, nor use it once the array has been emptied.
    auto *appended = new ColorRestoreInfoList;
    array.appendColorRestoreInfo(appended);
    QCOMPARE(array.lsColorRestoreInfoList().first(), appended);
    array.setLsColorRestoreInfoList({}); // deletes the appended list (ASan sees a double free otherwise)
    QVERIFY(array.lsColorRestoreInfoList().isEmpty());

    // A record in an object tree is deleted once, by whichever goes first.
    auto *holder = new QObject;
    // Left without a smart pointer on purpose of ownership: prepareForSerializeData() makes holder
    // its parent and the record the parent of its gamuts, so deleting holder deletes the whole
    // tree.
    auto *tree = new AddColorRestoreInfo;
    tree->prepareForSerializeData(holder);
    QCOMPARE(tree->getOrigannalCIE()->parent(), tree);
    delete holder;
}

void tst_ColourGamutData::defaults()
{
    ColorBrightInfo bright;
    const QList<int> values{bright.getBrightValue(), bright.getRedGain(), bright.getGreenGain(), bright.getBlueGain(),
                            bright.getRedBright(), bright.getGreenBright(), bright.getBlueBright()};
    // Gains start at 0 but the three channel brightness values at 255, so the defaults are not
    // simply zeros.
    QCOMPARE(values, (QList<int>{0, 0, 0, 0, 255, 255, 255}));
    ProfessorSettingParameter parameter;
    QVERIFY(parameter.getColorRestoreInfoList()->lsAddColorRestoreInfo().isEmpty());
    QVERIFY(parameter.getColorRestoreInfoList()->ScreenName().isEmpty());

    FactorySettingValue a;
    FactorySettingValue b;
    // The flags are set crosswise to show what assignment carries over. The nested brightness
    // record is copied, red gain 9 included, while both flags of a stay as they were: gain true,
    // brightness false although b has true.
    a.setGainSynchronous(true);
    b.setBrightSynchronous(true);
    b.getColorBrightInfo()->setRedGain(9);
    a = b;
    QVERIFY(a.getGainSynchronous());
    QVERIFY(!a.getBrightSynchronous());
    QCOMPARE(a.getColorBrightInfo()->getRedGain(), 9);
}

void tst_ColourGamutData::presetGamuts()
{
    // The third argument is the white luminance, which is split over the primaries: 127.58 +
    // 429.10 + 43.32 gives 600. The NTSC shares below, 173.80, 363.38 and 62.82, add up to 600 as
    // well. The caller owns the returned gamut.
    std::unique_ptr<RGBCIE> pal(InherentRGBCIE::getRGBCIE(RGBCIEType::PAL, 600, 0.3127, 0.329));
    QCOMPARE(pal->getRLed()->Lum(), 127.58);
    QCOMPARE(pal->getGLed()->Lum(), 429.1);
    QCOMPARE(pal->getBLed()->Lum(), 43.32);
    QCOMPARE(pal->getRLed()->Cx(), 0.64);
    QCOMPARE(pal->getWLed()->Lum(), 600.0);
    std::unique_ptr<RGBCIE> ntsc(InherentRGBCIE::getRGBCIE(RGBCIEType::NTSC, 600, 0.3127, 0.329));
    QCOMPARE(ntsc->getRLed()->Lum(), 173.8);
    QCOMPARE(ntsc->getGLed()->Lum(), 363.38);
    QCOMPARE(ntsc->getBLed()->Lum(), 62.82);
    std::unique_ptr<RGBCIE> custom(InherentRGBCIE::getRGBCIE(RGBCIEType::Custom, 600, 0.3127, 0.329));
    // Custom has no primaries of its own and is given those of PAL.
    QVERIFY(*custom == *pal);
}

void tst_ColourGamutData::adjustMatrix_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<quint16>>("expected");
    // The words are the 3 by 3 coefficients times 256 with the fraction cut off, stored four to a
    // row. The first PAL coefficient, 0.424908, gives 108.78 and so 108; the last, 0.294280, gives
    // 75.34 and so 75 at index 10. The fourth column and row stay zero.
    QTest::newRow("PAL") << int(RGBCIEType::PAL)
                         << QList<quint16>{108, 51, 7, 0, 3, 169, 3, 0, 1, 7, 75, 0, 0, 0, 0, 0};
    QTest::newRow("NTSC") << int(RGBCIEType::NTSC)
                          << QList<quint16>{219, 10, 4, 0, 0, 225, 19, 0, 0, 5, 112, 0, 0, 0, 0, 0};
}

void tst_ColourGamutData::adjustMatrix()
{
    QFETCH(int, type);
    QFETCH(QList<quint16>, expected);
    RGBCIE original;
    RGBCIE target;
    InherentRGBCIE::fillPresetOriginal(&original);
    InherentRGBCIE::fillPresetTarget(RGBCIEType(type), &target);
    // Establishes first that the preset pair passes the check for sending, so a failure further
    // down lies in the matrix and not in the input.
    QVERIFY(ColourGamutCommonFunction::isSendable(&original, &target));
    QList<quint16> matrix;
    QVERIFY(ColorRestoreCalcultor::adjustMatrixFor(&original, &target, &matrix));
    QCOMPARE(matrix, expected);
    if (type == int(RGBCIEType::PAL)) {
        // Looks at the coefficients before they are encoded. Words of 1/256 are too coarse to show
        // a small drift in the calculation.
        std::unique_ptr<Matrix<double>> c(ColorRestoreCalcultor::CountCoefficient(&original, &target));
        QVERIFY(std::fabs((*c)[0][0] - 0.424908) < 1e-5);
        QVERIFY(std::fabs((*c)[2][2] - 0.294280) < 1e-5);
    }
}

void tst_ColourGamutData::truncationAndUnusableGamuts()
{
    // Each cell set here is one edge case of the encoding; cell [r][c] lands at index 4 * r + c.
    Matrix<double> m(3, 3);
    m[0][0] = 0.99999999;
    m[0][1] = -0.3;
    m[1][1] = 1.0;
    m[1][2] = -0.5;
    m[2][2] = std::nan("");
    m[2][0] = 1e30;
    const QList<quint16> e = ColorRestoreCalcultor::encodeAdjustMatrix(m);
    QCOMPARE(e.size(), 16);
    // 0.99999999 * 256 is 255.999997, which is cut to 255 and not rounded to 256.
    QCOMPARE(e.at(0), quint16(255));
    // Negative values are cut towards zero and stored in two's complement: -0.3 * 256 is -76.8,
    // then -76, and 65536 - 76 is 65460. Rounding down would give 65459.
    QCOMPARE(e.at(1), quint16(65460));
    QCOMPARE(e.at(5), quint16(256));
    QCOMPARE(e.at(6), quint16(0xFF80));
    // NaN is encoded as 0. Converting it to an integer directly would be undefined in C++.
    QCOMPARE(e.at(10), quint16(0));
    QCOMPARE(e.at(8), quint16(0xFFFF)); // saturated, not undefined

    // A y of 0 gives no matrix instead of a division by zero.
    RGBCIE original;
    RGBCIE target;
    InherentRGBCIE::fillPresetOriginal(&original);
    InherentRGBCIE::fillPresetTarget(RGBCIEType::PAL, &target);
    // A single zero y in one primary is enough to get a null result, so callers have to test the
    // pointer before using the matrix.
    original.getGLed()->setCy(0);
    QVERIFY(!ColorRestoreCalcultor::CountCoefficient(&original, &target));
    QVERIFY(!isUsableGamut(&original));
    // A missing white still gives a matrix but fails both checks.
    InherentRGBCIE::fillPresetOriginal(&original);
    // The matrix can be worked out without the target's white, so a matrix alone does not prove a
    // gamut complete. The two checks below have to cope with a null white and answer false.
    target.setWLed(nullptr);
    std::unique_ptr<Matrix<double>> c(ColorRestoreCalcultor::CountCoefficient(&original, &target));
    QVERIFY(c);
    QVERIFY(!ColourGamutCommonFunction::judgeWLedValue(&target));
    QVERIFY(!ColourGamutCommonFunction::checkRGBCIEValid(&original, &target, baseCommon::LEDAllColor));
}

void tst_ColourGamutData::checks()
{
    RGBCIE target;
    InherentRGBCIE::fillPresetTarget(RGBCIEType::PAL, &target);
    // A white exactly on a primary counts as inside.
    target.getWLed()->setCx(0.64);
    // The white now equals PAL red, (0.64, 0.33), a corner of the triangle. Moving x to 0.9 below
    // puts it clearly outside.
    target.getWLed()->setCy(0.33);
    QVERIFY(ColourGamutCommonFunction::judgeWLedValue(&target));
    target.getWLed()->setCx(0.9);
    QVERIFY(!ColourGamutCommonFunction::judgeWLedValue(&target));

    RGBCIE original;
    InherentRGBCIE::fillPresetOriginal(&original);
    // Filled again to undo the white moved above; otherwise the checks below would start from a
    // gamut that is already bad.
    InherentRGBCIE::fillPresetTarget(RGBCIEType::PAL, &target);
    target.getRLed()->setCx(0.7);
    // Only the colour asked for is judged: with red moved to 0.7 the red check fails and the green
    // one still passes. LEDAllColor fails as soon as one colour does.
    QVERIFY(!ColourGamutCommonFunction::checkRGBCIEValid(&original, &target, baseCommon::LEDRed));
    QVERIFY(ColourGamutCommonFunction::checkRGBCIEValid(&original, &target, baseCommon::LEDGreen));
    QVERIFY(!ColourGamutCommonFunction::checkRGBCIEValid(&original, &target, baseCommon::LEDAllColor));
}

void tst_ColourGamutData::gamutListRoundTrip()
{
    ArrayOfColorRestoreInfoList array;
    // The three lists cover a non-ASCII name, a list with several records, a repeated screen name
    // and a list without records. None of them may be merged or dropped, and their order must
    // hold.
    array.appendColorRestoreInfo(screen(QStringLiteral("屏幕1"),
                                        {record(QStringLiteral("PAL"), RGBCIEType::PAL, 0.0),
                                         record(QStringLiteral("mine"), RGBCIEType::Custom, 0.01)}));
    array.appendColorRestoreInfo(screen(QStringLiteral("B"), {record(QStringLiteral("x"), RGBCIEType::NTSC, 0.02)}));
    array.appendColorRestoreInfo(screen(QStringLiteral("屏幕1"), {}));
    auto *list0 = array.lsColorRestoreInfoList().first();
    // Writing may put the lists into an object tree for a while. The parent must be the same
    // afterwards, or a list could end up with a second owner.
    QObject *parentBefore = list0->parent();

    ColourGamutSerializeController *controller = ColourGamutSerializeController::getInstance();
    QVERIFY(controller->serializeColourGamutData(&array));
    QCOMPARE(list0->parent(), parentBefore);
    QCOMPARE(array.lsColorRestoreInfoList().size(), 3);

    ArrayOfColorRestoreInfoList *read = controller->deserializeColourGamutData();
    QVERIFY(read);
    const QList<ColorRestoreInfoList *> lists = read->lsColorRestoreInfoList();
    QCOMPARE(lists.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const ColorRestoreInfoList *want = array.lsColorRestoreInfoList().at(i);
        QCOMPARE(lists.at(i)->ScreenName(), want->ScreenName());
        QCOMPARE(lists.at(i)->lsAddColorRestoreInfo().size(), want->lsAddColorRestoreInfo().size());
        for (int j = 0; j < want->lsAddColorRestoreInfo().size(); ++j)
            QVERIFY(*lists.at(i)->lsAddColorRestoreInfo().at(j) == *want->lsAddColorRestoreInfo().at(j));
    }
    // The file holds the kind as text, so this shows that NTSC finds its way back to the enum
    // value.
    QCOMPARE(lists.at(1)->lsAddColorRestoreInfo().first()->getRGBCIEType(), RGBCIEType::NTSC);
}

void tst_ColourGamutData::gamutListMissingAndBroken()
{
    const QString path = ColourGamutSerializeController::colourGamutFilePath();
    // The round trip test has left a file here. Without it the reader still returns an array, an
    // empty one and not null.
    QFile::remove(path);
    ColourGamutSerializeController *controller = ColourGamutSerializeController::getInstance();
    ArrayOfColorRestoreInfoList *read = controller->deserializeColourGamutData();
    QVERIFY(read);
    QVERIFY(read->lsColorRestoreInfoList().isEmpty());

    // An entry with y = 0 is dropped; one without a target reads zeros and is
    // dropped too; a kind text other than PAL/NTSC reads as Custom.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<ArrayOfColorRestoreInfoList>
  <ColorRestoreInfoList><ScreenName>S</ScreenName>
    <AddColorRestoreInfo><ColorTempertureValue>1</ColorTempertureValue><ColorRestoreName>bad</ColorRestoreName><TagetCIEType>PAL</TagetCIEType>
      <OriganalCIE><RLed><Cx>0.6</Cx><Cy>0</Cy><Y>1</Y></RLed></OriganalCIE>
    </AddColorRestoreInfo>
    <AddColorRestoreInfo><ColorTempertureValue>2</ColorTempertureValue><ColorRestoreName>good</ColorRestoreName><TagetCIEType>pal</TagetCIEType>
      <OriganalCIE><RLed><Cx>0.6</Cx><Cy>0.3</Cy><Y>1</Y></RLed><GLed><Cx>0.3</Cx><Cy>0.6</Cy><Y>1</Y></GLed><BLed><Cx>0.15</Cx><Cy>0.06</Cy><Y>1</Y></BLed><WLed><Cx>0.3</Cx><Cy>0.3</Cy><Y>3</Y></WLed></OriganalCIE>
      <TagetCIE><RLed><Cx>0.6</Cx><Cy>0.3</Cy><Y>1</Y></RLed><GLed><Cx>0.3</Cx><Cy>0.6</Cy><Y>1</Y></GLed><BLed><Cx>0.15</Cx><Cy>0.06</Cy><Y>1</Y></BLed><WLed><Cx>0.3</Cx><Cy>0.3</Cy><Y>3</Y></WLed></TagetCIE>
      <Unknown><Cx>1</Cx></Unknown>
    </AddColorRestoreInfo>
  </ColorRestoreInfoList>
</ArrayOfColorRestoreInfoList>
)");
    // Closing flushes QFile's buffer; the controller opens the file by its path and would
    // otherwise see only part of the text, or none.
    file.close();
    read = controller->deserializeColourGamutData();
    QCOMPARE(read->lsColorRestoreInfoList().size(), 1);
    const QList<AddColorRestoreInfo *> records = read->lsColorRestoreInfoList().first()->lsAddColorRestoreInfo();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first()->getColorRestoreName(), QStringLiteral("good"));
    QCOMPARE(records.first()->getRGBCIEType(), RGBCIEType::Custom);
    // The unknown element after the target contains a Cx of its own. It has to be skipped with its
    // contents, leaving the values already read alone.
    QCOMPARE(records.first()->getTargetCIE()->getBLed()->Cy(), 0.06);

    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<ArrayOfColorRestoreInfoList><ColorRestoreInfoList>");
    file.close();
    // XML that ends too early gives an empty array, as a missing file does, so callers cannot tell
    // the two apart by the result.
    QVERIFY(controller->deserializeColourGamutData()->lsColorRestoreInfoList().isEmpty());
}

void tst_ColourGamutData::expertFile()
{
    const QString path = m_home.filePath(QStringLiteral("expert.fcg"));
    ProfessorSettingParameter parameter;
    fillGamut(parameter.getFactorySettingValue()->getRGBCIE(), 0.01);
    parameter.getColorRestoreInfoList()->setScreenName(QStringLiteral("S"));
    std::unique_ptr<AddColorRestoreInfo> r(record(QStringLiteral("mine"), RGBCIEType::Custom, 0.01));
    // The list stores a copy, so r stays valid for the comparison after the file has been read
    // back.
    parameter.getColorRestoreInfoList()->setLsAddColorRestoreInfo({r.get()});
    parameter.getColorAdjustInfoList()->setToneValue(5); // not part of what the file carries back
    ColourGamutSerializeController *controller = ColourGamutSerializeController::getInstance();
    QVERIFY(controller->serializeColourParameterData(&parameter, path));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw text is checked as well as the values, since a tag misspelled alike in writer and
    // reader would pass a round trip but no longer match files written earlier.
    const QByteArray text = file.readAll();
    file.close();
    QVERIFY(text.contains("<IsGainSynchronous>false</IsGainSynchronous>"));
    QVERIFY(text.contains("<RedBright>255</RedBright>"));
    QVERIFY(text.contains("<ToneValue>5</ToneValue>"));
    QVERIFY(text.contains("<OriganalRGBCIE>"));
    QVERIFY(text.contains("<ColorTempSegmentList/>"));

    // Starts as the opposite of the expected result, so a call that never sets it is noticed.
    bool ok = false;
    ProfessorSettingParameter *read = controller->deserializeColourParameterData(path, &ok);
    QVERIFY(ok);
    QVERIFY(*read->getFactorySettingValue()->getRGBCIE() == *parameter.getFactorySettingValue()->getRGBCIE());
    QCOMPARE(read->getColorRestoreInfoList()->ScreenName(), QStringLiteral("S"));
    QCOMPARE(read->getColorRestoreInfoList()->lsAddColorRestoreInfo().size(), 1);
    QVERIFY(*read->getColorRestoreInfoList()->lsAddColorRestoreInfo().first() == *r);
    // The tone value 5 is in the file, as checked above, yet the reader leaves all three
    // adjustments at 0.
    const ColorAdjustInfoList *adjust = read->getColorAdjustInfoList();
    QCOMPARE(QList<int>({adjust->getToneValue(), adjust->getContrastValue(), adjust->getSaturationValue()}),
             QList<int>({0, 0, 0}));
    QCOMPARE(read->getFactorySettingValue()->getColorBrightInfo()->getRedBright(), 255);

    // No file: a fresh parameter with zero primaries and no gamuts.
    read = controller->deserializeColourParameterData(m_home.filePath(QStringLiteral("none.fcg")), &ok);
    QVERIFY(!ok);
    QVERIFY(read);
    QVERIFY(read->getColorRestoreInfoList()->lsAddColorRestoreInfo().isEmpty());
    QCOMPARE(read->getFactorySettingValue()->getRGBCIE()->getRLed()->Cx(), 0.0);
}

void tst_ColourGamutData::expertFileRefusals_data()
{
    QTest::addColumn<QByteArray>("content");
    // Every row but the broken one closes this same good beginning, so only the part put in
    // between can cause the refusal.
    const QByteArray head = "<ProfessorSettingParameter><FactorySettingValue><OriganalRGBCIE>"
                            "<RLed><Cx>0.6</Cx><Cy>0.3</Cy><Y>1</Y></RLed><GLed><Cx>0.3</Cx><Cy>0.6</Cy><Y>1</Y></GLed>"
                            "<BLed><Cx>0.15</Cx><Cy>0.06</Cy><Y>1</Y></BLed>";
    const QByteArray tail = "</OriganalRGBCIE></FactorySettingValue></ProfessorSettingParameter>";
    QTest::newRow("y-zero") << head + "<WLed><Cx>0.3</Cx><Cy>0</Cy><Y>3</Y></WLed>" + tail;
    // The text nan can be parsed as a double, so this tests the check on the value; abc further
    // down tests the conversion itself.
    QTest::newRow("nan") << head + "<WLed><Cx>nan</Cx><Cy>0.3</Cy><Y>3</Y></WLed>" + tail;
    QTest::newRow("broken-xml") << head;
    // Values that do not fit their fields: the file is refused, not opened
    // with defaults in their place.
    QTest::newRow("coordinate-mistyped") << head + "<WLed><Cx>abc</Cx><Cy>0.3</Cy><Y>3</Y></WLed>" + tail;
    // The tail is cut before the closing FactorySettingValue tag so that the brightness record can
    // go inside that element. The number is 2 to the power of 64, one more than an unsigned 64-bit
    // integer holds.
    QTest::newRow("luminance-beyond-64-bits")
        << head + "<WLed><Cx>0.3</Cx><Cy>0.3</Cy><Y>3</Y></WLed>" + tail.left(tail.indexOf("</FactorySettingValue>"))
               + "<ColorBrightInfo><BrightValue>18446744073709551616</BrightValue></ColorBrightInfo></FactorySettingValue>"
                 "</ProfessorSettingParameter>";
    // The document is complete and its values are good; the long comment after it only adds size,
    // so the size alone has to cause the refusal.
    QByteArray big = head + "<WLed><Cx>0.3</Cx><Cy>0.3</Cy><Y>3</Y></WLed>" + tail;
    big += "<!--" + QByteArray(2 * 1024 * 1024, 'x') + "-->";
    QTest::newRow("2-MiB") << big;
}

void tst_ColourGamutData::expertFileRefusals()
{
    QFETCH(QByteArray, content);
    const QString path = m_home.filePath(QStringLiteral("refused.fcg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    bool ok = true;
    ProfessorSettingParameter *read =
        ColourGamutSerializeController::getInstance()->deserializeColourParameterData(path, &ok);
    QVERIFY(!ok);
    // The red x of 0.6 stands before the bad part in the rows. Reading 0 here shows that nothing
    // of a refused file is kept.
    QCOMPARE(read->getFactorySettingValue()->getRGBCIE()->getRLed()->Cx(), 0.0);
}

// No widgets are used, so a QCoreApplication is enough. The moc include has to follow because a
// class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_ColourGamutData)
#include "tst_colourgamutdata.moc"
