/*
 * Tests the register configuration of the listed chips: their description, the byte image built
 * from four gain codes, and the step looked up for a code. A configuration comes from the factory,
 * gets its gains, and toBytes writes registerImage; fromBytes goes the other way and refuses an
 * image of another chip or length. Chips store fewer bits than a code has, so a round trip gives
 * back a reduced code, and the tests check that it still leads to the same step. SCL8060 needs
 * care, as its image length changes with the first toBytes.
 */
#include "chiptable.h"
#include "gaincaculatoraccessor.h"

#include <QtTest>

#include <cmath>

using Gains = QVector<int>; // red, green, blue, virtual red

// One sampled entry of a chip's step table: the step, the current factor it stands for, and the
// gain code that selects it.
struct StepRow
{
    int step;
    double factor;
    int code;
};
using StepRows = QVector<StepRow>;
// QtTest can carry StepRows in a data column only once it is declared as a metatype. The macro has
// to stand at global scope, hence before the anonymous namespace.
Q_DECLARE_METATYPE(StepRows)

namespace {

// The returned pointer owns the object. The type is a plain int so that data rows can hold it.
ConfigPtr create(int type)
{
    return ConfigPtr(GainCaculatorAccessor::CreateRegistorConfig(static_cast<KivoEnumDefine::ChipType>(type)));
}

// A misspelt chip name ends the run through qFatal instead of quietly testing type -1.
int typeOf(const char *chip)
{
    for (const ChipName &c : chipsWithClass()) {
        if (qstrcmp(c.name, chip) == 0)
            return c.type;
    }
    qFatal("no chip %s", chip);
    return -1;
}

// Expects four entries in the order red, green, blue, virtual red. Codes are cut to eight bits.
void setGains(ChipRegistorConfigBase &config, const Gains &gains)
{
    config.redGain = quint8(gains.at(0));
    config.greenGain = quint8(gains.at(1));
    config.blueGain = quint8(gains.at(2));
    config.vRedGain = quint8(gains.at(3));
}

Gains gainsOf(const ChipRegistorConfigBase &config)
{
    return {config.redGain, config.greenGain, config.blueGain, config.vRedGain};
}

// Telling rows of the step rules, as the chip documentation gives them.
const StepRows RuleA = {{0, 0.125, 2},         {31, 0.48828125, 126}, {32, 0.50769234, 130},
                        {42, 0.96923077, 170}, {43, 1.0153847, 174},  {63, 1.9384615, 254}};
// In the 64-step samples the code is step * 4 + 2, so 32 gives 130 and 63 gives 254. The step sits
// in the top six bits, and the 2 puts the code in the middle of its four values. Here the factor
// is step / 32.
const StepRows Linear32 = {{0, 0.0, 2}, {31, 0.96875, 126}, {32, 1.0, 130}, {63, 1.96875, 254}};
// The factor is (step + 1) / 64, so step 0 is not dark and step 63 is exactly 1.
const StepRows Linear64 = {{0, 0.015625, 2}, {32, 0.515625, 130}, {63, 1.0, 254}};
// Two slopes meet at step 32: (11 + step) / 84 below it, then four 84ths per step from 44 / 84 on.
// Step 42 gives (44 + 40) / 84 = 1.
const StepRows My926x = {{0, 0.13095238, 2}, {31, 0.5, 126}, {32, 0.5238095, 130},
                         {42, 1.0, 170},     {63, 2.0, 254}};
// With 32 steps the sampled codes are step * 8 + 4: step 16 gives 132. The factor is (step + 1) /
// 32.
const StepRows My9373 = {{0, 0.03125, 4}, {16, 0.53125, 132}, {31, 1.0, 252}};
// The top two bits of the step choose one of four ranges, and the low six bits run inside it: (65
// + low bits) divided by 384, 192, 128 or 64. The factor therefore falls from 0.667 at step 127 to
// 0.508 at 128, so a larger code does not mean more current across that border.
const StepRows My9163 = {{0, 0.1692708, 0},   {63, 0.3333333, 63},   {64, 0.3385417, 64},
                         {127, 0.6666667, 127}, {128, 0.5078125, 128}, {191, 1.0, 191},
                         {192, 1.015625, 192}, {255, 2.0, 255}};
// Codes here are not evenly spaced: step 3 jumps to 255, so dividing the code by a fixed width
// cannot find the step.
const StepRows Mbi5224 = {{0, 0.125, 31}, {1, 0.25, 63}, {2, 0.375, 95}, {3, 1.0, 255}};
// The factor falls back at step 32, from 7.195 to 0.445, then climbs by 1.555 per step: 0.445 + 31
// * 1.555 = 48.65.
const StepRows Rft3630 = {{0, 0.22, 2}, {31, 7.195, 126}, {32, 0.445, 130}, {42, 15.995, 170},
                          {63, 48.65, 254}};
// The code equals the step, and a step adds 0.008.
const StepRows Tlc5929 = {{0, 0.0, 0}, {64, 0.512, 64}, {127, 1.016, 127}};
// The factor is (9 + step) / 40, so step 11 gives 0.5 and step 31 gives 1.
const StepRows Sum40 = {{0, 0.225, 4}, {11, 0.5, 92}, {31, 1.0, 252}};
const StepRows Sum2018 = {{0, 0.126015, 2}, {31, 0.4964991, 126}, {32, 0.50406, 130},
                          {42, 0.982104, 170}, {63, 1.9859964, 254}};
// The factor is (21 + step) / 84: step 42 gives 63 / 84 = 0.75.
const StepRows Sum84 = {{0, 0.25, 2}, {42, 0.75, 170}, {63, 1.0, 254}};
const StepRows Sm16027 = {{0, 0.125, 4}, {8, 0.25, 68}, {31, 1.875, 252}};
const StepRows Sm16159 = {{0, 0.125, 2},  {8, 0.1875, 34}, {15, 0.2421875, 62},
                          {16, 0.25, 66}, {63, 1.9375, 254}};
const StepRows NoSteps = {};

// The tolerance is 1e-5 absolute for factors up to 1 and relative above that, so 48.65 may be off
// by about 0.0005. The tables hold floats and the rows above are rounded, so an exact comparison
// would fail.
bool closeTo(float actual, double expected)
{
    return std::abs(double(actual) - expected) <= 1e-5 * std::max(1.0, std::abs(expected));
}

} // namespace

class tst_ChipRegistorConfig : public QObject
{
    Q_OBJECT

private slots:
    void chipDescription_data();
    void chipDescription();
    void image_data();
    void image();
    void decode_data();
    void decode();
    void fromBytesRefusesOtherImages_data();
    void fromBytesRefusesOtherImages();
    void toBytesReplacesAnyEarlierImage_data();
    void toBytesReplacesAnyEarlierImage();
    void scl8060ImageGrowsOnFirstToBytes();
    void stepLookup_data();
    void stepLookup();
    void everyStepCodeComesBackAsItsStep_data();
    void everyStepCodeComesBackAsItsStep();
    void lookupBeyondTheTableLeavesTheSharedTableAlone();
};

void tst_ChipRegistorConfig::chipDescription_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("defaultStep");
    QTest::addColumn<bool>("firstFlag");
    QTest::addColumn<bool>("thirdFlag");
    QTest::addColumn<StepRows>("samples");

    // The chip name serves both as row name and as key for the type number, so it must match the
    // chip list.
    const auto row = [](const char *chip, int steps, int defaultStep, bool first, bool third,
                        const StepRows &samples) {
        QTest::newRow(chip) << typeOf(chip) << steps << defaultStep << first << third << samples;
    };
    row("MBI5036", 64, 43, true, true, RuleA);
    // Shares its samples with MBI5036 but starts one step lower, at the last step whose factor is
    // below 1.
    row("MBI5030", 64, 42, false, true, RuleA);
    row("MBI5034", 64, 43, true, true, RuleA);
    row("MBI5038", 64, 43, true, true, RuleA);
    // No step table at all, and default step 0. The lookup has to cope with that although the chip
    // is still described as gain adjustable.
    row("MBI5037", 0, 0, true, true, NoSteps);
    row("MBI5039", 64, 43, true, true, RuleA);
    row("MBI5040", 64, 32, false, true, Linear32);
    row("MBI5041B", 64, 43, false, false, RuleA);
    row("MBI5042", 64, 43, false, false, RuleA);
    row("MBI5042B", 64, 43, false, false, RuleA);
    row("MBI5043", 64, 43, false, false, RuleA);
    row("MBI5045", 64, 43, false, true, RuleA);
    row("MBI5050", 64, 43, false, false, RuleA);
    row("MBI5051", 64, 43, false, true, RuleA);

    row("MBI5052", 64, 43, false, true, RuleA);
    row("MBI5053", 64, 43, false, true, RuleA);
    row("MBI5151", 64, 43, false, true, RuleA);
    row("MBI5152", 64, 43, false, true, RuleA);
    row("MBI5153", 64, 43, false, true, RuleA);
    row("MBI5155", 64, 43, false, true, RuleA);
    row("MBI5224", 4, 3, true, false, Mbi5224);
    row("MBI5252", 64, 43, false, true, RuleA);
    row("MBIA043", 64, 43, false, false, RuleA);
    row("DM13H", 64, 32, true, true, Linear32);
    row("MY9163", 256, 192, true, true, My9163);
    row("MY9373", 32, 31, false, true, My9373);
    row("MY9366", 64, 63, false, false, Linear64);
    row("MY9262", 64, 43, false, false, RuleA);
    row("MY9266", 64, 42, false, false, My926x);
    row("MY9268", 64, 32, false, false, Linear32);
    row("MY9269", 64, 42, false, false, My926x);

    row("MY9862", 64, 32, true, true, Linear64);
    row("MY9862A", 64, 32, true, true, Linear64);
    row("P2510", 64, 32, true, false, Linear32);
    row("RFT3630", 64, 42, false, true, Rft3630);
    row("TLC5929", 128, 127, true, true, Tlc5929);
    row("SUM2017T", 32, 31, true, false, Sum40);
    row("SUM2018", 64, 42, true, false, Sum2018);
    // Uses the same table as SUM2017T but starts at factor 0.5 instead of 1.
    row("SUM2028", 32, 11, false, false, Sum40);
    row("SUM2030", 64, 42, false, false, Sum2018);
    row("SUM2032", 64, 42, false, false, Sum2018);
    row("SUM2033", 64, 63, false, false, Sum84);
    row("SUM2130", 64, 43, false, false, Sum2018);
    row("SUM2131", 64, 63, false, false, Sum84);
    row("SCL8060", 64, 32, false, false, Linear32);
    row("SM16027", 32, 31, true, false, Sm16027);
    row("SM16136", 64, 63, false, false, RuleA);
    row("SM16158", 64, 63, false, false, RuleA);
    row("SM16159", 64, 63, false, false, Sm16159);
}

void tst_ChipRegistorConfig::chipDescription()
{
    QFETCH(int, type);
    QFETCH(int, steps);
    QFETCH(int, defaultStep);
    QFETCH(bool, firstFlag);
    QFETCH(bool, thirdFlag);
    QFETCH(StepRows, samples);

    const ConfigPtr config = create(type);
    const ChipInfo *info = config->chipInfo;
    // Stops here if the description is missing, before the pointer is used below.
    QVERIFY(info);
    QCOMPARE(int(info->chipType), type);
    // The description does not carry the chip's name, which is why the tests keep their own list.
    QVERIFY(info->chipName.isEmpty());
    QCOMPARE(info->firstFlag, firstFlag);
    QCOMPARE(info->gainAdjustable, true);
    QCOMPARE(info->thirdFlag, thirdFlag);
    QCOMPARE(int(info->byteValue), 16);
    // A new object starts at 11 for all chips, SCL8060 included, whose length becomes 17 only with
    // its first toBytes.
    QCOMPARE(config->imageLength, 11);

    QCOMPARE(info->gainSteps.stepCount, steps);
    // Together with the first key 0 and the last key steps - 1, this size proves that the steps
    // run without gaps.
    QCOMPARE(info->gainSteps.steps.size(), steps);
    if (steps > 0) {
        QCOMPARE(info->gainSteps.steps.firstKey(), 0);
        QCOMPARE(info->gainSteps.steps.lastKey(), steps - 1);
        QVERIFY(info->gainSteps.steps.contains(defaultStep));
    }
    QCOMPARE(config->getDefaultGainValue(), defaultStep);

    for (const StepRow &sample : samples) {
        // value() gives a default entry for a missing step and, unlike the index operator, does
        // not insert it into the table under test.
        const RegistorGainMapping mapping = info->gainSteps.steps.value(sample.step);
        QVERIFY2(closeTo(mapping.gainFactor, sample.factor),
                 qPrintable(QStringLiteral("step %1: factor %2, expected %3")
                                .arg(sample.step).arg(double(mapping.gainFactor), 0, 'g', 9)
                                .arg(sample.factor, 0, 'g', 9)));
        QCOMPARE(int(mapping.registerCode), sample.code);
    }
}

void tst_ChipRegistorConfig::image_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Gains>("gains");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<Gains>("decoded");

    // The hex text is the whole image: byte 0 is the chip type, and in the 11-byte images bytes 3
    // to 10 hold two bytes each for red, green, blue and virtual red. fromHex skips the spaces.
    const auto row = [](const char *name, int type, const Gains &gains, const char *hex,
                        const Gains &decoded) {
        QTest::newRow(name) << type << gains << QByteArray::fromHex(hex) << decoded;
    };

    // Each chip with the same four codes.
    row("MBI5036", 3, {0xAE, 0x22, 0xFE, 0x41}, "03 3F C0 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    // Words are stored low byte first with the code's top six bits at bit 4: 0xAE >> 2 = 0x2B,
    // shifted to 0x2B0, is written B0 02. Reading gives 0x2B << 2 = 0xAC, as the low two bits are
    // not stored.
    row("MBI5030", 2, {0xAE, 0x22, 0xFE, 0x41}, "02 F0 03 B0 02 80 00 F0 03 00 01", {0xAC, 0x20, 0xFC, 0x40});
    // The same six bits without the shift: 0x2B fills the low byte and the high byte stays 0.
    row("MBI5034", 13, {0xAE, 0x22, 0xFE, 0x41}, "0D 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    row("MBI5038", 57, {0xAE, 0x22, 0xFE, 0x41}, "39 3F 3C 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    // Gains are not written for this chip, so reading gives 0 for all four whatever was set.
    row("MBI5037", 16, {0xAE, 0x22, 0xFE, 0x41}, "10 00 C0 00 00 00 00 00 00 00 00", {0x00, 0x00, 0x00, 0x00});
    row("MBI5039", 17, {0xAE, 0x22, 0xFE, 0x41}, "11 3F C0 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    // The six bits start at bit 1, so 0x2B becomes 0x56, and the high byte is the fixed C4.
    row("MBI5040", 4, {0xAE, 0x22, 0xFE, 0x41}, "04 7E 03 56 C4 10 C4 7E C4 20 C4", {0xAC, 0x20, 0xFC, 0x40});
    row("MBI5041B", 55, {0xAE, 0x22, 0xFE, 0x41}, "37 F0 03 B0 02 80 00 F0 03 00 01", {0xAC, 0x20, 0xFC, 0x40});
    // Bit 10 is set in all four gain words: 0x2B0 becomes 0x6B0, written B0 06.
    row("MBI5042", 5, {0xAE, 0x22, 0xFE, 0x41}, "05 F0 03 B0 06 80 04 F0 07 00 05", {0xAC, 0x20, 0xFC, 0x40});
    // Bits 15 and 10 are both set: 0x2B0 becomes 0x86B0.
    row("MBI5042B", 26, {0xAE, 0x22, 0xFE, 0x41}, "1A F0 03 B0 86 80 84 F0 87 00 85", {0xAC, 0x20, 0xFC, 0x40});
    row("MBI5043", 52, {0xAE, 0x22, 0xFE, 0x41}, "34 F0 03 B0 02 80 00 F0 03 00 01", {0xAC, 0x20, 0xFC, 0x40});
    row("MBI5045", 27, {0xAE, 0x22, 0xFE, 0x41}, "1B F0 03 B0 86 80 84 F0 87 00 85", {0xAC, 0x20, 0xFC, 0x40});
    row("MBI5050", 6, {0xAE, 0x22, 0xFE, 0x41}, "06 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    row("MBI5051", 21, {0xAE, 0x22, 0xFE, 0x41}, "15 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    row("MBI5052", 22, {0xAE, 0x22, 0xFE, 0x41}, "16 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    row("MBI5053", 23, {0xAE, 0x22, 0xFE, 0x41}, "17 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    row("MBI5151", 32, {0xAE, 0x22, 0xFE, 0x41}, "20 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    row("MBI5152", 29, {0xAE, 0x22, 0xFE, 0x41}, "1D 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    row("MBI5153", 33, {0xAE, 0x22, 0xFE, 0x41}, "21 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    row("MBI5155", 46, {0xAE, 0x22, 0xFE, 0x41}, "2E 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    // Stores a level from 0 to 3: 0xAE is 3, 0x22 is 1 and 0x41 is 2. Reading gives the code of
    // that level, so a value may come back larger: 0xAE returns as 0xFF.
    row("MBI5224", 20, {0xAE, 0x22, 0xFE, 0x41}, "14 03 00 03 00 01 00 03 00 02 00", {0xFF, 0x3F, 0xFF, 0x5F});
    row("MBI5252", 51, {0xAE, 0x22, 0xFE, 0x41}, "33 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    row("MBIA043", 53, {0xAE, 0x22, 0xFE, 0x41}, "35 F0 03 B0 02 80 00 F0 03 00 01", {0xAC, 0x20, 0xFC, 0x40});
    row("DM13H", 8, {0xAE, 0x22, 0xFE, 0x41}, "08 F4 03 B0 02 80 00 F0 03 00 01", {0xAC, 0x20, 0xFC, 0x40});
    row("MY9163", 34, {0xAE, 0x22, 0xFE, 0x41}, "22 FF 03 AE 00 22 00 FE 00 41 00", {0xAE, 0x22, 0xFE, 0x41});
    // Five bits are kept, starting at bit 1: 0xAE >> 3 = 0x15, written as 0x2A and read as 0xA8.
    row("MY9373", 82, {0xAE, 0x22, 0xFE, 0x41}, "52 3E 00 2A 00 08 00 3E 00 10 00", {0xA8, 0x20, 0xF8, 0x40});
    row("MY9366", 50, {0xAE, 0x22, 0xFE, 0x41}, "32 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    row("MY9262", 37, {0xAE, 0x22, 0xFE, 0x41}, "25 F0 03 B0 06 80 04 F0 07 00 05", {0xAC, 0x20, 0xFC, 0x40});
    row("MY9266", 24, {0xAE, 0x22, 0xFE, 0x41}, "18 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    // The top six bits stay where they are in the code: 0xAE & 0xFC = 0xAC.
    row("MY9268", 18, {0xAE, 0x22, 0xFE, 0x41}, "12 FC 00 AC 00 20 00 FC 00 40 00", {0xAC, 0x20, 0xFC, 0x40});
    row("MY9269", 25, {0xAE, 0x22, 0xFE, 0x41}, "19 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    row("MY9862", 54, {0xAE, 0x22, 0xFE, 0x41}, "36 3F 01 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    row("MY9862A", 73, {0xAE, 0x22, 0xFE, 0x41}, "49 3F 01 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    row("P2510", 11, {0xAE, 0x22, 0xFE, 0x41}, "0B 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    row("RFT3630", 12, {0xAE, 0x22, 0xFE, 0x41}, "0C F0 03 B0 02 80 00 F0 03 00 01", {0xAC, 0x20, 0xFC, 0x40});
    // Here the top bit is lost instead of the low ones: 0xAE & 0x7F = 0x2E.
    row("TLC5929", 44, {0xAE, 0x22, 0xFE, 0x41}, "2C FF FF 2E 00 22 00 7E 00 41 00", {0x2E, 0x22, 0x7E, 0x41});
    // Five bits at bit 4: 0x15 becomes 0x150, written 50 01.
    row("SUM2017T", 67, {0xAE, 0x22, 0xFE, 0x41}, "43 F0 01 50 01 40 00 F0 01 80 00", {0xA8, 0x20, 0xF8, 0x40});
    row("SUM2018", 14, {0xAE, 0x22, 0xFE, 0x41}, "0E 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    row("SUM2028", 40, {0xAE, 0x22, 0xFE, 0x41}, "28 F0 01 50 01 40 00 F0 01 80 00", {0xA8, 0x20, 0xF8, 0x40});
    row("SUM2030", 15, {0xAE, 0x22, 0xFE, 0x41}, "0F 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    row("SUM2032", 28, {0xAE, 0x22, 0xFE, 0x41}, "1C 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    row("SUM2033", 68, {0xAE, 0x22, 0xFE, 0x41}, "44 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    row("SUM2130", 70, {0xAE, 0x22, 0xFE, 0x41}, "46 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    row("SUM2131", 71, {0xAE, 0x22, 0xFE, 0x41}, "47 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    // The 17-byte image has red at byte 9, green at 11, blue at 13 and red once more at 15.
    // Virtual red is read from that last place, so it comes back as red's 0xAC and its own 0x41 is
    // not kept.
    row("SCL8060", 19, {0xAE, 0x22, 0xFE, 0x41}, "13 FC 00 FC C0 FC 00 FC 00 AC 20 20 0C FC 90 AC 20", {0xAC, 0x20, 0xFC, 0xAC});
    // The high byte of a word gets just the top two bits of the code: 0xAE >> 6 = 2. Read back,
    // that is 0x80.
    row("SM16027", 60, {0xAE, 0x22, 0xFE, 0x41}, "3C 00 1F 00 02 00 00 00 03 00 01", {0x80, 0x00, 0xC0, 0x40});
    row("SM16136", 38, {0xAE, 0x22, 0xFE, 0x41}, "26 F0 03 B0 06 80 04 F0 07 00 05", {0xAC, 0x20, 0xFC, 0x40});
    row("SM16158", 43, {0xAE, 0x22, 0xFE, 0x41}, "2B 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});
    row("SM16159", 61, {0xAE, 0x22, 0xFE, 0x41}, "3D 3F 00 2B 00 08 00 3F 00 10 00", {0xAC, 0x20, 0xFC, 0x40});

    // Worked examples of the chip documentation.
    row("MBI5036 174/0/255/3", 3, {174, 0, 255, 3}, "03 3F C0 2B 00 00 00 3F 00 00 00", {0xAC, 0, 0xFC, 0});
    row("MBI5030 low bits lost", 2, {0x20, 0xFC, 0x83, 0}, "02 F0 03 80 00 F0 03 00 02 00 00", {0x20, 0xFC, 0x80, 0});
    // Codes of 0 show which bits are fixed: the 84 bytes stay although nothing else is set.
    row("MBI5042B fixed bits at 0", 26, {0, 0, 0, 0}, "1A F0 03 00 84 00 84 00 84 00 84", {0, 0, 0, 0});
    row("MBI5040 fixed bits at 0", 4, {0, 0, 0, 0}, "04 7E 03 00 C4 00 C4 00 C4 00 C4", {0, 0, 0, 0});
    row("MBI5037 ignores gains", 16, {255, 255, 255, 255}, "10 00 C0 00 00 00 00 00 00 00 00", {0, 0, 0, 0});
    row("MBI5052 step 43", 22, {0xAE, 0xAE, 0xAE, 0}, "16 3F 00 2B 00 2B 00 2B 00 00 00", {0xAC, 0xAC, 0xAC, 0});
    row("MBI5224 step codes", 20, {31, 63, 95, 255}, "14 03 00 00 00 01 00 02 00 03 00", {31, 63, 95, 255});
    // Covers the borders between levels: 33 still belongs to level 0, 34 to level 1, and 96
    // already to level 3.
    row("MBI5224 range edges", 20, {33, 34, 96, 0}, "14 03 00 00 00 01 00 03 00 00 00", {31, 63, 255, 31});
    row("MBIA043", 53, {0xAE, 0x22, 0xFE, 0}, "35 F0 03 B0 02 80 00 F0 03 00 00", {0xAC, 0x20, 0xFC, 0});
    row("DM13H step 32", 8, {0x82, 0x82, 0x82, 0}, "08 F4 03 00 02 00 02 00 02 00 00", {0x80, 0x80, 0x80, 0});
    row("MY9262 bit 10 everywhere", 37, {0xAE, 0x22, 0xFE, 0}, "25 F0 03 B0 06 80 04 F0 07 00 04", {0xAC, 0x20, 0xFC, 0});
    row("MY9163 whole codes", 34, {0xC0, 0, 0xFF, 0}, "22 FF 03 C0 00 00 00 FF 00 00 00", {0xC0, 0, 0xFF, 0});
    row("MY9373 steps 31/0/16", 82, {0xFC, 0x04, 0x84, 0}, "52 3E 00 3E 00 00 00 20 00 00 00", {0xF8, 0, 0x80, 0});
    row("MY9268", 18, {0x82, 0x83, 0xFE, 0}, "12 FC 00 80 00 80 00 FC 00 00 00", {0x80, 0x80, 0xFC, 0});
    row("MY9862 step 32", 54, {130, 130, 130, 0}, "36 3F 01 20 00 20 00 20 00 00 00", {0x80, 0x80, 0x80, 0});
    row("RFT3630 red 130", 12, {130, 0, 0, 0}, "0C F0 03 00 02 00 00 00 00 00 00", {0x80, 0, 0, 0});
    row("SM16136 red 130", 38, {130, 0, 0, 0}, "26 F0 03 00 06 00 04 00 04 00 04", {0x80, 0, 0, 0});
    row("TLC5929 red 200", 44, {200, 0, 0, 0}, "2C FF FF 48 00 00 00 00 00 00 00", {0x48, 0, 0, 0});
    // Code 92 is step 11: 92 >> 3 = 11, stored as 0xB0 and read as 88, which still lies in step
    // 11.
    row("SUM2028 step 11", 40, {92, 0, 0, 0}, "28 F0 01 B0 00 00 00 00 00 00 00", {0x58, 0, 0, 0});
    row("SM16027 step 31", 60, {252, 0, 0, 0}, "3C 00 1F 00 03 00 00 00 00 00 00", {0xC0, 0, 0, 0});
    row("SCL8060 17 bytes", 19, {130, 66, 2, 255}, "13 FC 00 FC C0 FC 00 FC 00 80 20 40 0C 00 90 80 20", {0x80, 0x40, 0, 0x80});
}

void tst_ChipRegistorConfig::image()
{
    QFETCH(int, type);
    QFETCH(Gains, gains);
    QFETCH(QByteArray, image);
    QFETCH(Gains, decoded);


    const ConfigPtr writer = create(type);
    setGains(*writer, gains);
    writer->toBytes();
    // Compared as hex text so that a mismatch can be read byte by byte.
    QCOMPARE(writer->registerImage.toHex(' '), image.toHex(' '));
    QCOMPARE(writer->imageLength, image.size());
    // toBytes must not write the reduced codes back into the gains.
    QCOMPARE(gainsOf(*writer), gains);

    // A reader that has built an image once, as after a gain write.
    const ConfigPtr reader = create(type);
    // Needed for SCL8060, whose expected length changes from 11 to 17 here. Without it, fromBytes
    // would refuse the 17-byte image.
    reader->toBytes();
    reader->registerImage = image;
    QVERIFY(reader->fromBytes());
    QCOMPARE(gainsOf(*reader), decoded);
}

void tst_ChipRegistorConfig::decode_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<Gains>("decoded");

    // 0x3F0 has bits 4 to 9 set: 0x3F << 2 = 252.
    QTest::newRow("layout B reads bits 4-9") << typeOf("RFT3630")
        << QByteArray::fromHex("0C F0 03 F0 03 00 00 00 00 00 00") << Gains{252, 0, 0, 0};
    // Five bits this time: 0x1F0 gives 0x1F << 3 = 248.
    QTest::newRow("layout F reads bits 4-8") << typeOf("SUM2028")
        << QByteArray::fromHex("28 F0 01 F0 01 00 00 00 00 00 00") << Gains{248, 0, 0, 0};
    // Reading takes six bits from bit 4 although writing sets just the upper two, so an image from
    // elsewhere can hold finer values: 0x0010 gives 4.
    QTest::newRow("layout M reads like B") << typeOf("SM16027")
        << QByteArray::fromHex("3C 00 1F F0 03 10 00 00 02 00 00") << Gains{252, 4, 128, 0};
    QTest::newRow("MBI5036 bytes 1-2 ignored") << typeOf("MBI5036")
        << QByteArray::fromHex("03 12 34 2B 00 00 00 3F 00 00 00") << Gains{0xAC, 0, 0xFC, 0};
    // The bits around the code do not count: 0x57 and 0x56 both give 0x2B, hence 0xAC, and a word
    // of 0x0001 gives 0.
    QTest::newRow("MBI5040 fixed bits ignored") << typeOf("MBI5040")
        << QByteArray::fromHex("04 00 00 57 FF 00 00 7F 00 01 00") << Gains{0xAC, 0, 0xFC, 0};
    // Bits outside 4 to 9 are masked off, so 0xFFF0 gives 0xFC and 0x000F gives 0.
    QTest::newRow("MBI5030 high bits of a word") << typeOf("MBI5030")
        << QByteArray::fromHex("02 00 00 F0 FF 0F 00 00 01 00 00") << Gains{0xFC, 0, 0x40, 0};
    QTest::newRow("MY9163 high byte ignored") << typeOf("MY9163")
        << QByteArray::fromHex("22 00 00 81 FF 00 00 00 00 00 00") << Gains{0x81, 0, 0, 0};
    QTest::newRow("MBI5224 levels") << typeOf("MBI5224")
        << QByteArray::fromHex("14 00 00 03 00 02 00 01 00 00 00") << Gains{255, 95, 63, 31};
    // Before its first toBytes an SCL8060 reads an 11-byte image: only red lies inside.
    QTest::newRow("SCL8060 11-byte image") << typeOf("SCL8060")
        << QByteArray::fromHex("13 00 00 00 00 00 00 00 00 83 20") << Gains{0x80, 0, 0, 0};
}

void tst_ChipRegistorConfig::decode()
{
    QFETCH(int, type);
    QFETCH(QByteArray, image);
    QFETCH(Gains, decoded);

    const ConfigPtr config = create(type);
    // Start values that no row expects, so a gain that fromBytes fails to set shows up, including
    // one that should become 0.
    setGains(*config, {1, 2, 3, 4});
    config->registerImage = image;
    QVERIFY(config->fromBytes());
    QCOMPARE(gainsOf(*config), decoded);
}

void tst_ChipRegistorConfig::fromBytesRefusesOtherImages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("change");
    for (const ChipName &chip : chipsWithClass()) {
        for (const char *change : {"other chip", "one byte short", "one byte long", "empty"})
            QTest::addRow("%s %s", chip.name, change) << chip.type << QString::fromLatin1(change);
    }
    // Two real chip types against each other: the type byte alone must stop an image of the right
    // length.
    QTest::newRow("MBI5030 reading an MBI5036 image") << typeOf("MBI5030") << QStringLiteral("MBI5036");
    QTest::newRow("MBI5036 reading an MBI5038 image") << typeOf("MBI5036") << QStringLiteral("MBI5038");
}

void tst_ChipRegistorConfig::fromBytesRefusesOtherImages()
{
    QFETCH(int, type);
    QFETCH(QString, change);


    const ConfigPtr config = create(type);
    setGains(*config, {0x55, 0x66, 0x77, 0x88});
    // Starts from an image the chip would accept, so the single change made below is the reason
    // for the refusal. For SCL8060 it also settles the length at 17.
    config->toBytes();
    QByteArray image = config->registerImage;
    // No chip in the list has type 0x7F, so this byte matches none of them.
    if (change == QLatin1String("other chip"))
        image[0] = char(type == 0x7F ? 0x7E : 0x7F);
    else if (change == QLatin1String("one byte short"))
        image.chop(1);
    else if (change == QLatin1String("one byte long"))
        image.append('\0');
    else if (change == QLatin1String("empty"))
        image.clear();
    else
        image[0] = char(typeOf(qPrintable(change)));

    // New gains after building the image: a refusal must leave these in place, with no channel
    // half decoded, and must keep the rejected image as it is.
    setGains(*config, {1, 2, 3, 4});
    config->registerImage = image;
    QVERIFY(!config->fromBytes());
    QCOMPARE(gainsOf(*config), (Gains{1, 2, 3, 4}));
    QCOMPARE(config->registerImage, image);
}

void tst_ChipRegistorConfig::toBytesReplacesAnyEarlierImage_data()
{
    QTest::addColumn<int>("type");
    for (const ChipName &chip : chipsWithClass())
        QTest::newRow(chip.name) << chip.type;
}

void tst_ChipRegistorConfig::toBytesReplacesAnyEarlierImage()
{
    QFETCH(int, type);


    // Reference image, built by an object that had no image before.
    const ConfigPtr fresh = create(type);
    setGains(*fresh, {0x40, 0x80, 0xC0, 0x10});
    fresh->toBytes();

    // Empty, too short, the usual length, and longer than both image sizes. The 0xEE filler would
    // show in any byte that toBytes leaves unwritten or fails to cut off.
    for (int before : {0, 5, 11, 40}) {
        const ConfigPtr config = create(type);
        setGains(*config, {0x40, 0x80, 0xC0, 0x10});
        config->registerImage = QByteArray(before, char(0xEE));
        config->toBytes();
        QCOMPARE(config->registerImage.size(), config->imageLength);
        QCOMPARE(config->registerImage, fresh->registerImage);
    }
}

void tst_ChipRegistorConfig::scl8060ImageGrowsOnFirstToBytes()
{
    const QByteArray shortImage = QByteArray::fromHex("13 00 00 00 00 00 00 00 00 83 20");
    const ConfigPtr config = create(KivoEnumDefine::Chip_SCL8060);
    QCOMPARE(config->imageLength, 11);
    config->registerImage = shortImage;
    // Accepted because the length is still 11. Green, blue and virtual red would lie at bytes 11
    // and beyond, so they become 0.
    QVERIFY(config->fromBytes());
    QCOMPARE(gainsOf(*config), (Gains{0x80, 0, 0, 0}));

    // The debug line carries the virtual red code's top six bits. Debug
    // output is off in test runs; this category is switched on for the call.
    static QStringList logged;
    static QLoggingCategory::CategoryFilter defaultFilter = nullptr;
    logged.clear();
    // installFilter runs the new filter over the existing categories before it returns the old
    // one. During that pass defaultFilter is still null, so the lambda has to test it.
    defaultFilter = QLoggingCategory::installFilter([](QLoggingCategory *category) {
        if (defaultFilter)
            defaultFilter(category);
        if (qstrcmp(category->categoryName(), "orvanta.hostlink.chips") == 0)
            category->setEnabled(QtDebugMsg, true);
    });
    // While this handler is in place, messages that are not debug lines of the chips category are
    // dropped, so it covers the toBytes call and nothing more.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (type == QtDebugMsg && qstrcmp(context.category, "orvanta.hostlink.chips") == 0)
                logged.append(text);
        });
    setGains(*config, {130, 66, 2, 255});
    config->toBytes();
    // Both hooks are restored before the comparison, since a failing QCOMPARE returns at once and
    // would leave them active for later tests.
    qInstallMessageHandler(previous);
    QLoggingCategory::installFilter(defaultFilter);
    // 255 >> 2 = 63. The image holds red in the virtual red place, so this line is where the
    // virtual red code shows.
    QCOMPARE(logged, QStringList{QStringLiteral("regVRedGain = 63")});

    QCOMPARE(config->imageLength, 17);
    QCOMPARE(config->registerImage.size(), 17);
    config->registerImage = shortImage;
    // The same 11 bytes that were accepted above are now refused, because the object expects 17.
    // The gains stay as set, not reduced.
    QVERIFY(!config->fromBytes());
    QCOMPARE(gainsOf(*config), (Gains{130, 66, 2, 255}));
}

void tst_ChipRegistorConfig::stepLookup_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("factor");

    // 64 steps share 256 codes, so a step is four codes wide: 174 / 4 = 43.
    QTest::newRow("64 steps, 174") << typeOf("MBI5036") << 174 << 43 << 1.0153847;
    QTest::newRow("64 steps, 130") << typeOf("MBI5036") << 130 << 32 << 0.50769234;
    QTest::newRow("64 steps, 255") << typeOf("MBI5036") << 255 << 63 << 1.9384615;
    QTest::newRow("64 steps, 0") << typeOf("MBI5036") << 0 << 0 << 0.125;
    QTest::newRow("64 steps, read back 0xAC") << typeOf("MBI5052") << 0xAC << 43 << 1.0153847;
    // With 32 steps the width is eight: the step code 132 comes back as 0x80, and 128 / 8 = 16 is
    // still the right step.
    QTest::newRow("32 steps, read back 0x80") << typeOf("MY9373") << 0x80 << 16 << 0.53125;
    // TLC5929 codes step i as i: the code is the step.
    QTest::newRow("TLC5929 default code") << typeOf("TLC5929") << 127 << 127 << 1.016;
    QTest::newRow("TLC5929 64") << typeOf("TLC5929") << 64 << 64 << 0.512;
    QTest::newRow("TLC5929 1") << typeOf("TLC5929") << 1 << 1 << 0.008;
    // Above 127 the chip keeps the low seven bits.
    QTest::newRow("TLC5929 200") << typeOf("TLC5929") << 200 << 72 << 0.576;
    QTest::newRow("TLC5929 255") << typeOf("TLC5929") << 255 << 127 << 1.016;
    QTest::newRow("256 steps, 192") << typeOf("MY9163") << 192 << 192 << 1.015625;
    // 77 lies in the second range with low bits 13: (65 + 13) / 192 = 0.40625.
    QTest::newRow("256 steps, 77") << typeOf("MY9163") << 77 << 77 << 0.40625;
    QTest::newRow("MBI5224 31") << typeOf("MBI5224") << 31 << 0 << 0.125;
    QTest::newRow("MBI5224 33") << typeOf("MBI5224") << 33 << 0 << 0.125;
    QTest::newRow("MBI5224 34") << typeOf("MBI5224") << 34 << 1 << 0.25;
    QTest::newRow("MBI5224 63") << typeOf("MBI5224") << 63 << 1 << 0.25;
    QTest::newRow("MBI5224 95") << typeOf("MBI5224") << 95 << 2 << 0.375;
    QTest::newRow("MBI5224 96") << typeOf("MBI5224") << 96 << 3 << 1.0;
    QTest::newRow("MBI5224 255") << typeOf("MBI5224") << 255 << 3 << 1.0;
    // Gain adjustable but no steps: step 0, factor 0, no division by zero.
    QTest::newRow("MBI5037 0") << typeOf("MBI5037") << 0 << 0 << 0.0;
    QTest::newRow("MBI5037 174") << typeOf("MBI5037") << 174 << 0 << 0.0;
    QTest::newRow("MBI5037 255") << typeOf("MBI5037") << 255 << 0 << 0.0;
}

void tst_ChipRegistorConfig::stepLookup()
{
    QFETCH(int, type);
    QFETCH(int, gain);
    QFETCH(int, step);
    QFETCH(double, factor);

    const ConfigPtr config = create(type);
    // Impossible start values, so a lookup that leaves a result unset cannot pass.
    int foundStep = -1;
    float foundFactor = -1.0f;
    config->getStepCurrentGain(gain, &foundStep, &foundFactor);
    QCOMPARE(foundStep, step);
    QVERIFY2(closeTo(foundFactor, factor), qPrintable(QString::number(double(foundFactor), 'g', 9)));
    // A code within the table must not add entries to it. MBI5037 has to stay at zero entries too.
    QCOMPARE(config->chipInfo->gainSteps.steps.size(), config->chipInfo->gainSteps.stepCount);

    // Either result may be left out.
    config->getStepCurrentGain(gain, nullptr, nullptr);
}

void tst_ChipRegistorConfig::everyStepCodeComesBackAsItsStep_data()
{
    QTest::addColumn<int>("type");
    for (const ChipName &chip : chipsWithClass()) {
        // MBI5037 has no steps, so there would be nothing to loop over.
        if (chip.type != KivoEnumDefine::Chip_MBI5037)
            QTest::newRow(chip.name) << chip.type;
    }
}

void tst_ChipRegistorConfig::everyStepCodeComesBackAsItsStep()
{
    QFETCH(int, type);

    const ConfigPtr reader = create(type);
    // Sets the reader to its final image length before it is given images from the writer.
    reader->toBytes();

    const ConfigPtr writer = create(type);
    // A copy, so the lookups in the loop cannot disturb the map being walked.
    const QMap<int, RegistorGainMapping> steps = writer->chipInfo->gainSteps.steps;
    for (auto it = steps.cbegin(); it != steps.cend(); ++it) {
        const int code = it->registerCode;
        int step = -1;
        writer->getStepCurrentGain(code, &step, nullptr);
        QCOMPARE(step, it.key());

        setGains(*writer, {code, code, code, code});
        writer->toBytes();
        reader->registerImage = writer->registerImage;
        QVERIFY(reader->fromBytes());
        // The high byte of the red word is checked instead: step 31 has code 252, and 252 >> 6 = 3
        // = 31 >> 3. The other bits of the step are not stored, so it cannot be recovered.
        if (type == KivoEnumDefine::Chip_SM16027) {
            // This chip keeps a quarter of the range: the step's top two bits.
            QCOMPARE(int(quint8(writer->registerImage.at(4))), it.key() >> 3);
            continue;
        }
        // The code has lost bits by now but must still lie in the same step: 174 comes back as
        // 172, and 172 / 4 is 43 as before.
        reader->getStepCurrentGain(reader->redGain, &step, nullptr);
        QCOMPARE(step, it.key());
        reader->getStepCurrentGain(reader->blueGain, &step, nullptr);
        QCOMPARE(step, it.key());
    }
}

void tst_ChipRegistorConfig::lookupBeyondTheTableLeavesTheSharedTableAlone()
{
    const ConfigPtr first = create(KivoEnumDefine::Chip_MBI5036);
    int step = -1;
    float factor = -1.0f;
    first->getStepCurrentGain(300, &step, &factor);
    // 300 / 4 = 75 lies past the last step, 63. The step is returned all the same, with factor 0.
    QCOMPARE(step, 75);
    QCOMPARE(factor, 0.0f);
    // Such a lookup leaves an empty entry behind in this object's own table, so its size no longer
    // equals stepCount.
    QVERIFY(first->chipInfo->gainSteps.steps.contains(75));
    QCOMPARE(first->chipInfo->gainSteps.steps.value(75).registerCode, quint16(0));

    // A second chip with the same step samples must still get 64 clean entries: the extra one may
    // not reach the table the chips start from.
    const ConfigPtr second = create(KivoEnumDefine::Chip_MBI5039);
    QCOMPARE(second->chipInfo->gainSteps.steps.size(), 64);
    QVERIFY(!second->chipInfo->gainSteps.steps.contains(75));
}

QTEST_GUILESS_MAIN(tst_ChipRegistorConfig)
#include "tst_chipregistorconfig.moc"
