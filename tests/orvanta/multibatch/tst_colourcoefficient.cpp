/*
 * Checks the colour-coefficient helpers: setting a value or row by rod, converting a row to and
 * from HSI, clamping, limits, invertibility and truncation. Where a test has a _data function,
 * that function fills rows which the test fetches by the same column names. Refusals are checked
 * by the false result and mostly also by preset values that must survive. Many rows sit just
 * inside or just outside the range 0 to 2047.
 */
#include "multibatch/colourcoefficient.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {
// The diagonal is CoefficientOne, 2047, and the other values keep their default of 0. Starting
// from it makes an unwanted write show up as a difference.
Coefficient identity()
{
    Coefficient c;
    c.redR = c.greenG = c.blueB = CoefficientOne;
    return c;
}
} // namespace

// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Coefficient)

class tst_ColourCoefficient : public QObject
{
    Q_OBJECT
private slots:
    void setByType_data();
    void setByType();
    void setWithWhite_data();
    void setWithWhite();
    void rgbToHsi_data();
    void rgbToHsi();
    void hsiRow();
    void invertible();
    void clampAndLimits();
    void truncation();
};

void tst_ColourCoefficient::setByType_data()
{
    QTest::addColumn<int>("rod");
    QTest::addColumn<int>("v1");
    QTest::addColumn<bool>("taken");
    QTest::newRow("2047") << int(RedGRod) << 2047 << true;
    QTest::newRow("2048") << int(RedGRod) << 2048 << false;
    QTest::newRow("-1") << int(RedGRod) << -1 << false;
    QTest::newRow("white-rod") << int(WhiteRRod) << 5 << false;
    QTest::newRow("hue-rod") << int(RedHueRod) << 5 << false;
    QTest::newRow("zero") << 0 << 5 << false;
}

void tst_ColourCoefficient::setByType()
{
    QFETCH(int, rod);
    QFETCH(int, v1);
    QFETCH(bool, taken);
    for (auto setter : {&setCoefficientByType, &setCoefficientByTypeManual, &setCoefficientByTypeWithWhite}) {
        if (rod == WhiteRRod && setter == &setCoefficientByTypeWithWhite)
            continue; // the white rods are that setter's own, tested below
        // A fresh copy for each setter, so that one setter's write cannot hide what the next one
        // does.
        Coefficient c = identity();
        QCOMPARE(setter(rod, 5, v1, 9, c), taken);
        if (taken)
            QCOMPARE(c.redG, v1);
        else
            QCOMPARE(c, identity());
    }
    // Rods of one column take the same value of the triple.
    Coefficient c;
    // The column picks the value and the row does not matter: a blue-column rod takes the third of
    // 1, 2, 3, a red-column rod the first.
    QVERIFY(setCoefficientByType(BlueBRod, 1, 2, 3, c));
    QVERIFY(setCoefficientByType(GreenRRod, 1, 2, 3, c));
    QCOMPARE(c.blueB, 3);
    QCOMPARE(c.greenR, 1);
}

void tst_ColourCoefficient::setWithWhite_data()
{
    QTest::addColumn<int>("wanted");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("redR");
    // A white rod asks for the sum of its column, and the setter solves for the diagonal: wanted
    // less greenR 100 and blueR 200. So 300 gives 0 and 2347 gives 2047, while 299 would give -1
    // and 2348 would give 2048; both are refused and redR stays 1000.
    QTest::newRow("300") << 300 << true << 0;
    QTest::newRow("2347") << 2347 << true << 2047;
    QTest::newRow("299") << 299 << false << 1000;
    QTest::newRow("2348") << 2348 << false << 1000;
}

void tst_ColourCoefficient::setWithWhite()
{
    QFETCH(int, wanted);
    QFETCH(bool, taken);
    QFETCH(int, redR);
    Coefficient c;
    c.redR = 1000;
    c.greenR = 100;
    c.blueR = 200;
    QCOMPARE(setCoefficientByTypeWithWhite(WhiteRRod, wanted, 0, 0, c), taken);
    QCOMPARE(c.redR, redR);
    QVERIFY(!setCoefficientByType(WhiteRRod, wanted, 0, 0, c));

    Coefficient g;
    g.redG = 10;
    g.blueG = 20;
    QVERIFY(setCoefficientByTypeWithWhite(WhiteGRod, 0, 530, 0, g));
    QCOMPARE(g.greenG, 500);
    QVERIFY(setCoefficientByTypeWithWhite(WhiteBRod, 0, 0, 2047, g));
    QCOMPARE(g.blueB, 2047);
}

void tst_ColourCoefficient::rgbToHsi_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("sat");
    QTest::addColumn<int>("intensity");
    // A window's own primary lies at its centre, hue 1023. Intensity is the mean of the three
    // values: 2047 / 3 = 682.33, cut to 682.
    QTest::newRow("pure-red") << 0 << 2047 << 0 << 0 << true << 1023 << 2047 << 682;
    QTest::newRow("pure-green") << 1 << 0 << 2047 << 0 << true << 1023 << 2047 << 682;
    QTest::newRow("pure-blue") << 2 << 0 << 0 << 2047 << true << 1023 << 2047 << 682;
    QTest::newRow("grey-red-window") << 0 << 1000 << 1000 << 1000 << true << 1023 << 0 << 1000;
    QTest::newRow("grey-green-window") << 1 << 1000 << 1000 << 1000 << false << 0 << 0 << 0;
    QTest::newRow("grey-blue-window") << 2 << 1000 << 1000 << 1000 << false << 0 << 0 << 0;
    // Hue of about 20 degrees: too much green for the red window.
    QTest::newRow("red-hue-20") << 0 << 2047 << 700 << 0 << false << 0 << 0 << 0;
    QTest::newRow("out-of-range") << 0 << 2048 << 0 << 0 << false << 0 << 0 << 0;
    QTest::newRow("bad-window") << 3 << 2047 << 0 << 0 << false << 0 << 0 << 0;
}

void tst_ColourCoefficient::rgbToHsi()
{
    QFETCH(int, window);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(bool, ok);
    QFETCH(int, hue);
    QFETCH(int, sat);
    QFETCH(int, intensity);
    HsiRow out{7, 7, 7};
    // The :: is needed because the test method of the same name hides the free function.
    QCOMPARE(::rgbToHsi(window, r, g, b, out), ok);
    if (ok) {
        QCOMPARE(out.hue, hue);
        QCOMPARE(out.saturation, sat);
        QCOMPARE(out.intensity, intensity);
    } else {
        QCOMPARE(out.hue, 7);
    }
}

void tst_ColourCoefficient::hsiRow()
{
    // Full saturation and intensity ask for a red value above 2047.
    Coefficient c = identity();
    // Hue 1023 in the red window is pure red, so red alone must carry the intensity: 3 * 2047 =
    // 6141, which does not fit.
    QVERIFY(!setCoefficientRowByHsi(RedSatRod, HsiRow{1023, 2047, 2047}, c));
    QCOMPARE(c, identity());

    // A row converted to HSI and back comes back within rounding.
    HsiRow hsi;
    QVERIFY(::rgbToHsi(1, 100, 1800, 50, hsi));
    QVERIFY(setCoefficientRowByHsi2(GreenHueRod, hsi, c));
    QVERIFY(std::abs(c.greenR - 100) <= 3);
    QVERIFY(std::abs(c.greenG - 1800) <= 3);
    QVERIFY(std::abs(c.greenB - 50) <= 3);
    QCOMPARE(c.redR, 2047);
    QVERIFY(!setCoefficientRowByHsi(BlueBRod, hsi, c));

    int r = -1, g = -1, b = -1;
    // Saturation 0 gives grey: 0.5 * 2047 = 1023.5, truncated to 1023 for all three.
    hsiToRgb(0, 0, 0.5, r, g, b);
    QCOMPARE(r, 1023);
    QCOMPARE(g, 1023);
    QCOMPARE(b, 1023);
}

void tst_ColourCoefficient::invertible()
{
    QVERIFY(isCoefficientInvertible(identity()));
    Coefficient twoRows = identity();
    // Makes the green row equal to the red one, so the determinant is 0.
    twoRows.greenR = 2047;
    twoRows.greenG = 0;
    QVERIFY(!isCoefficientInvertible(twoRows));
    QVERIFY(!isCoefficientInvertible(Coefficient()));
    Coefficient near;
    near.redR = 1000; near.redG = 1000; near.redB = 1000;
    // The red and green rows differ by 1 in one value. The determinant is -1000, tiny beside
    // products of 3,000,000 but not 0, so a coarse tolerance would reject this matrix.
    near.greenR = 1000; near.greenG = 1000; near.greenB = 1001;
    near.blueR = 1; near.blueG = 2; near.blueB = 3;
    QVERIFY(isCoefficientInvertible(near));
}

void tst_ColourCoefficient::clampAndLimits()
{
    Coefficient in;
    in.redR = -5;
    in.greenG = 2048;
    in.blueB = 77;
    Coefficient out = identity();
    clampCoefficient(in, out);
    QCOMPARE(out.redR, 0);
    QCOMPARE(out.greenG, 2047);
    QCOMPARE(out.blueB, 77);
    QCOMPARE(out.redG, 0);

    AdjustLimits limits;
    // Entries 9 to 11 are the white limits, which depend on the coefficients. The marker 42 shows
    // that the first call leaves them alone.
    for (int i = 9; i < 12; ++i)
        limits.minimum[i] = limits.maximum[i] = 42;
    initAdjustRangeLimits(limits);
    QCOMPARE(limits.minimum[0], 0);
    QCOMPARE(limits.maximum[8], 2047);
    QCOMPARE(limits.minimum[9], 42);
    QCOMPARE(limits.maximum[11], 42);

    Coefficient c;
    c.greenR = 100; c.blueR = 200; c.redG = 1; c.blueG = 2; c.redB = 3; c.greenB = 4;
    // Each white range starts at the sum of the column's two off-diagonal values and is 2047 wide:
    // 100 + 200 gives 300 to 2347, and blue's 3 + 4 ends at 2054.
    initWhiteAdjustRange(c, limits);
    QCOMPARE(limits.minimum[9], 300);
    QCOMPARE(limits.maximum[9], 2347);
    QCOMPARE(limits.minimum[10], 3);
    QCOMPARE(limits.maximum[11], 2054);
}

void tst_ColourCoefficient::truncation()
{
    // Converting a NaN or a double beyond int's range is undefined in C++, so those inputs get
    // fixed results: 0 for NaN, otherwise the nearer int limit.
    QCOMPARE(saturatingTrunc(-0.7), 0);
    QCOMPARE(saturatingTrunc(2046.99), 2046);
    QCOMPARE(saturatingTrunc(std::numeric_limits<double>::quiet_NaN()), 0);
    QCOMPARE(saturatingTrunc(1e300), std::numeric_limits<int>::max());
    QCOMPARE(saturatingTrunc(-std::numeric_limits<double>::infinity()), std::numeric_limits<int>::min());
}

QTEST_GUILESS_MAIN(tst_ColourCoefficient)
#include "tst_colourcoefficient.moc"
