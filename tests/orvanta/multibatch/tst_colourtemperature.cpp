/*
 * Checks the path from batch gamuts and coefficients to a colour temperature, and from a wanted
 * temperature back to coefficients and gamuts. The first argument of the batch functions chooses
 * between the measured map and the default primaries; the maps are keyed by batch number. Expected
 * values are worked out independently or stated as properties, such as equal batches staying
 * equal.
 */
#include "multibatch/colourtemperature.h"
#include "multibatch/gamuttransform.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cmath>

namespace {
Coefficient identity()
{
    Coefficient c;
    c.redR = c.greenG = c.blueB = CoefficientOne;
    return c;
}

// Two batches are the smallest input used for success, since a single one is refused.
const QMap<int, Coefficient> TwoIdentities{{0, identity()}, {1, identity()}};
} // namespace

class tst_ColourTemperature : public QObject
{
    Q_OBJECT
private slots:
    void initialDefault();
    void initialMeasured();
    void temperatureRange_data();
    void temperatureRange();
    void equalBatchesStayEqual();
    void outOfRangeStillFilled();
    void gamutForTemperature();
    void resultGamuts();
    void degenerate();
};

void tst_ColourTemperature::initialDefault()
{
    int t = -1;
    // With false the empty measured map is no obstacle, because the default primaries stand in for
    // it.
    QVERIFY(computeInitialColourTemperature(false, {}, TwoIdentities, TwoIdentities, t));
    QCOMPARE(t, 5932);
    // One batch is refused, and t is then set to 0 rather than keeping the 5932 from the call
    // before.
    QVERIFY(!computeInitialColourTemperature(false, {}, {{0, identity()}}, {{0, identity()}}, t));
    QCOMPARE(t, 0);
}

void tst_ColourTemperature::initialMeasured()
{
    CGamut m;
    m.redLum = 200; m.redX = 0.64; m.redY = 0.33;
    m.greenLum = 700; m.greenX = 0.30; m.greenY = 0.60;
    m.blueLum = 70; m.blueX = 0.15; m.blueY = 0.06;
    int t = 0;
    QVERIFY(computeInitialColourTemperature(true, {{0, m}, {1, m}}, TwoIdentities, TwoIdentities, t));
    // The measured white itself, as the identity leaves the gamut unchanged.
    const double X = 200 * 0.64 / 0.33 + 700 * 0.30 / 0.60 + 70 * 0.15 / 0.06;
    // Y is the sum of the luminances, 200 + 700 + 70. X and Z scale each luminance by x / y and (1
    // - x - y) / y, which is where 0.03, 0.10 and 0.79 come from.
    const double Y = 970;
    const double Z = 200 * 0.03 / 0.33 + 700 * 0.10 / 0.60 + 70 * 0.79 / 0.06;
    const double xw = X / (X + Y + Z);
    const double yw = Y / (X + Y + Z);
    // Here xw is about 0.3106 and yw 0.3300, so n is about -0.129 and the polynomial gives about
    // 6623. The tolerance of 2 leaves room for the conversion to int.
    const double n = (xw - 0.329) / (yw - 0.187);
    const double expected = 669 * std::pow(n, 4) - 779 * std::pow(n, 3) + 3660 * n * n - 7047 * n + 5652;
    QVERIFY(std::abs(t - expected) <= 2);
}

void tst_ColourTemperature::temperatureRange_data()
{
    QTest::addColumn<int>("temperature");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("3999") << 3999 << false;
    QTest::newRow("4000") << 4000 << true;
    QTest::newRow("9500") << 9500 << true;
    QTest::newRow("9501") << 9501 << false;
}

void tst_ColourTemperature::temperatureRange()
{
    QFETCH(int, temperature);
    QFETCH(bool, accepted);
    Coefficient dim = identity();
    // 1800 instead of 2047 leaves headroom for the coefficients to rise, so only the temperature
    // decides the result. Full-scale identities fail even at 6500, as outOfRangeStillFilled shows.
    dim.redR = dim.greenG = dim.blueB = 1800;
    QMap<int, Coefficient> out;
    const bool ok = computeCoefficientsForColourTemperature(false, {}, TwoIdentities,
                                                            {{0, dim}, {1, dim}}, temperature, out);
    QCOMPARE(ok, accepted);
    QCOMPARE(out.isEmpty(), !accepted);
}

void tst_ColourTemperature::equalBatchesStayEqual()
{
    Coefficient c = identity();
    c.redR = 1900;
    c.greenB = 40;
    for (int t : {4000, 6500, 9500}) {
        QMap<int, Coefficient> out;
        // The result is ignored on purpose: a false may still come with a filled map, and only the
        // equality of the two entries matters here.
        computeCoefficientsForColourTemperature(false, {}, TwoIdentities, {{0, c}, {1, c}}, t, out);
        QCOMPARE(out.size(), 2);
        QCOMPARE(out.value(0), out.value(1));
    }
}

void tst_ColourTemperature::outOfRangeStillFilled()
{
    QMap<int, Coefficient> out{{1, Coefficient()}};
    out[1].redR = 2048;
    // This false differs from that of a temperature outside 4000 to 9500, which leaves the map
    // empty. Here both batches have an entry, so a caller must check the result and not the map's
    // size.
    QVERIFY(!computeCoefficientsForColourTemperature(false, {}, TwoIdentities, TwoIdentities, 6500, out));
    QCOMPARE(out.size(), 2);
    QCOMPARE(out.value(1).redR, 2048);
}

void tst_ColourTemperature::gamutForTemperature()
{
    const CGamut d = defaultPrimaries();
    for (int t : {4000, 6500, 9500}) {
        const CGamut g = computeGamutForColourTemperature(d, t);
        QVERIFY(g.redLum <= d.redLum && g.greenLum <= d.greenLum && g.blueLum <= d.blueLum);
        QCOMPARE(g.redX, d.redX);
        // One step of 10 more would need more than some primary has.
        const double l = g.redLum + g.greenLum + g.blueLum;
        QVERIFY(l > 0);
        // The total must lie a whole number of steps of 10 below the full sum. Adding 1e-6 keeps a
        // difference such as 29.9999999 from leaving a remainder near 10 instead of near 0.
        QVERIFY(std::fmod(std::abs(d.redLum + d.greenLum + d.blueLum - l) + 1e-6, 10.0) < 1e-3);
    }
    // A huge luminance is handled without walking the steps.
    CGamut huge = d;
    // Steps of 10 down from 1e12 would number about 1e11, far beyond the one second allowed below.
    huge.greenLum = 1e12;
    QElapsedTimer timer;
    timer.start();
    const CGamut g = computeGamutForColourTemperature(huge, 6500);
    QVERIFY(timer.elapsed() < 1000);
    QVERIFY(g.redLum <= huge.redLum && g.blueLum <= huge.blueLum);
}

void tst_ColourTemperature::resultGamuts()
{
    QMap<int, CGamut> out;
    CGamut displayed;
    QVERIFY(computeBatchResultGamuts(false, {}, TwoIdentities, TwoIdentities, out, displayed));
    QCOMPARE(out.size(), 2);
    // Identity coefficients leave the primaries as they are, so the default green luminance and
    // red x must come back.
    QVERIFY(std::abs(displayed.greenLum - 1800) < 1e-6);
    QVERIFY(std::abs(out.value(1).redX - 0.69) < 1e-9);
    QVERIFY(!computeBatchResultGamuts(false, {}, {{0, identity()}}, {{0, identity()}}, out, displayed));
}

// A y of 0 or a batch missing from the measured map refuses, outputs untouched.
void tst_ColourTemperature::degenerate()
{
    CGamut flat = defaultPrimaries();
    // Converting to X and Z divides by y, so a y of 0 has no usable result.
    flat.redY = 0;
    const QMap<int, CGamut> bad{{0, flat}, {1, defaultPrimaries()}};
    // It has two entries like the coefficient maps, but key 5 instead of 1, so comparing sizes
    // alone would not find the gap.
    const QMap<int, CGamut> missing{{0, defaultPrimaries()}, {5, defaultPrimaries()}};
    for (const auto &m : {bad, missing}) {
        int t = -1;
        QVERIFY(!computeInitialColourTemperature(true, m, TwoIdentities, TwoIdentities, t));
        QMap<int, Coefficient> out;
        QVERIFY(!computeCoefficientsForColourTemperature(true, m, TwoIdentities, TwoIdentities, 6500, out));
        QVERIFY(out.isEmpty());
        QMap<int, CGamut> gamuts;
        CGamut displayed;
        // A marker: 7 must survive the refused call.
        displayed.redLum = 7;
        QVERIFY(!computeBatchResultGamuts(true, m, TwoIdentities, TwoIdentities, gamuts, displayed));
        QVERIFY(gamuts.isEmpty());
        QCOMPARE(displayed.redLum, 7.0);
    }
}

QTEST_GUILESS_MAIN(tst_ColourTemperature)
#include "tst_colourtemperature.moc"
