/*
 * Checks the colorimetric calculations: mixing primaries to a white, finding the luminances that
 * produce a given white, and converting between chromaticity and colour temperature in both
 * directions. Temperature is covered by closed formulas and by functions based on the table A,
 * which give slightly different results and report failure in different ways. Results arrive
 * through reference parameters, and several tests preset these with impossible values to prove
 * that they are written even on failure.
 */
#include "chromasets.h"

#include <QtTest>

#include <cmath>

class tst_ChromaSets : public QObject
{
    Q_OBJECT

private slots:
    void whiteOfSrgbPrimaries();
    void luminancesForD65();
    void roundTrip();
    void polynomialTemperature_data();
    void polynomialTemperature();
    void tableTemperature_data();
    void tableTemperature();
    void daylightLocus_data();
    void daylightLocus();
    void tableLocus();
    void tableLocusOutOfRange();
    void tableKeepsGivenRows();
};

void tst_ChromaSets::whiteOfSrgbPrimaries()
{
    double yw = 0, xw = 0, yWhite = 0;
    // Each primary is passed as luminance, x, y. The white's luminance is the sum 0.2126 + 0.7152
    // + 0.0722 = 1. With X = sum of Y*x/y = 0.9504 and Z = 1.0892, x is 0.9504 / 3.0396 = 0.31268.
    ChromaSets::rgbCxCyToWhiteCxCy(0.2126, 0.64, 0.33, 0.7152, 0.30, 0.60, 0.0722, 0.15, 0.06, yw, xw, yWhite);
    QVERIFY(std::fabs(yw - 1.0) < 1e-12);
    QVERIFY(std::fabs(xw - 0.31268) < 1e-5);
    QVERIFY(std::fabs(yWhite - 0.32899) < 1e-5);
}

void tst_ChromaSets::luminancesForD65()
{
    double yr = 0, yg = 0, yb = 0;
    // The inverse of the mix above: each luminance is an output placed before its primary's x and
    // y, and the white comes last. The three results add up to the requested 1.0.
    ChromaSets::RGBCxCyFromWhiteCxCy(yr, 0.64, 0.33, yg, 0.30, 0.60, yb, 0.15, 0.06, 1.0, 0.3127, 0.3290);
    QVERIFY2(std::fabs(yr - 0.21264) < 1e-5, qPrintable(QString::number(yr, 'g', 10)));
    QVERIFY2(std::fabs(yg - 0.71517) < 1e-5, qPrintable(QString::number(yg, 'g', 10)));
    QVERIFY2(std::fabs(yb - 0.07219) < 1e-5, qPrintable(QString::number(yb, 'g', 10)));
}

void tst_ChromaSets::roundTrip()
{
    // The luminances for a white mix back to that white.
    double yr = 0, yg = 0, yb = 0;
    ChromaSets::RGBCxCyFromWhiteCxCy(yr, 0.68, 0.31, yg, 0.21, 0.70, yb, 0.14, 0.05, 800.0, 0.29, 0.30);
    double yw = 0, xw = 0, yWhite = 0;
    ChromaSets::rgbCxCyToWhiteCxCy(yr, 0.68, 0.31, yg, 0.21, 0.70, yb, 0.14, 0.05, yw, xw, yWhite);
    // The bound is looser than for x and y because rounding errors grow with the size of the
    // value, here 800.
    QVERIFY(std::fabs(yw - 800.0) < 1e-9);
    QVERIFY(std::fabs(xw - 0.29) < 1e-12);
    QVERIFY(std::fabs(yWhite - 0.30) < 1e-12);
}

void tst_ChromaSets::polynomialTemperature_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<double>("kelvin");
    // The table gives 6504 and 2853 for these same two points, so the two methods cannot share
    // expected values.
    QTest::newRow("D65") << 0.3127f << 0.3290f << 6510.4;
    QTest::newRow("A") << 0.4476f << 0.4074f << 2854.4;
}

void tst_ChromaSets::polynomialTemperature()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(double, kelvin);
    const double t = ChromaSets::GetColorTemperature(x, y);
    QVERIFY2(std::fabs(t - kelvin) < 0.1, qPrintable(QString::number(t, 'f', 3)));
}

void tst_ChromaSets::tableTemperature_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<double>("result");
    QTest::newRow("D65") << 0.3127 << 0.3290 << 6504 << 0.0;
    QTest::newRow("A") << 0.4476 << 0.4074 << 2853 << 0.0;
    // Too far from the locus to have a temperature: the status is -1 and the temperature is set to
    // 0.
    QTest::newRow("off-locus-red") << 0.7 << 0.3 << 0 << -1.0;
}

void tst_ChromaSets::tableTemperature()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, kelvin);
    QFETCH(double, result);
    // A preset no row expects, so a function that left it untouched would fail in each case.
    int t = 12345;
    QCOMPARE(ChromaSets::GetColorTemperatureNew(x, y, t), result);
    QCOMPARE(t, kelvin);
}

void tst_ChromaSets::daylightLocus_data()
{
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<bool>("inRange");
    // Both ends of the range, 4000 and 25000, are included, and anything just outside is refused.
    QTest::newRow("4000") << 4000.0 << true;
    QTest::newRow("7000") << 7000.0 << true;
    QTest::newRow("25000") << 25000.0 << true;
    QTest::newRow("3999.9") << 3999.9 << false;
    QTest::newRow("25000.5") << 25000.5 << false;
    QTest::newRow("nan") << std::nan("") << false;
}

void tst_ChromaSets::daylightLocus()
{
    QFETCH(double, kelvin);
    QFETCH(bool, inRange);
    double x = -1, y = -1;
    QCOMPARE(ChromaSets::GetXYFromTemperature(kelvin, x, y), inRange);
    if (!inRange) {
        // A refused temperature clears the outputs, so the preset -1 must be gone.
        QCOMPARE(x, 0.0);
        QCOMPARE(y, 0.0);
        return;
    }
    QVERIFY(x > 0.24 && x < 0.39);
    // On this locus y follows from x alone, so only x depends on the temperature. For x = 0.312714
    // this gives y = 0.329119, the pair checked below.
    QVERIFY(std::fabs(y - (-3.0 * x * x + 2.87 * x - 0.275)) < 1e-15);
    if (kelvin == 7000.0) // the lower formula still holds at 7000 K
        QVERIFY(std::fabs(x - (-4.6070e9 / 343e9 + 2.9678e6 / 49e6 + 99.11 / 7000 + 0.244063)) < 1e-12);

    ChromaSets::GetXYFromTemperature(6504, x, y);
    QVERIFY(std::fabs(x - 0.312714) < 1e-6);
    QVERIFY(std::fabs(y - 0.329119) < 1e-6);
}

void tst_ChromaSets::tableLocus()
{
    double x = 0, y = 0;
    QCOMPARE(ChromaSets::GetXYFromTemperatureNew(6500, x, y), 0.0);
    QVERIFY2(std::fabs(x - 0.313564) < 1e-6, qPrintable(QString::number(x, 'g', 10)));
    QVERIFY2(std::fabs(y - 0.323614) < 1e-6, qPrintable(QString::number(y, 'g', 10)));

    // Exactly on a row: rows 11 and 12 for 2000 K, rows 0 and 1 for 1668 K.
    ChromaSets::GetXYFromTemperatureNew(2000, x, y);
    const double u = 0.30496, v = 0.35906;
    // The table holds u and v, converted here to x: 0.91488 / 1.73744 is about 0.5266.
    QVERIFY(std::fabs(x - 3 * u / (2 * u - 8 * v + 4)) < 1e-12);
    ChromaSets::GetXYFromTemperatureNew(1668, x, y);
    QVERIFY(x > 0.5 && x < 0.6);
}

void tst_ChromaSets::tableLocusOutOfRange()
{
    // 1667 is just below the first row. 1000000 is the key of the last row and is still refused,
    // so the upper end is exclusive while 1668 is accepted.
    for (int kelvin : {1667, 1000000}) {
        double x = 1, y = 1;
        // The return value is 0 here as well as on success, so callers can recognise an out of
        // range temperature only by x and y being 0.
        QCOMPARE(ChromaSets::GetXYFromTemperatureNew(kelvin, x, y), 0.0);
        QCOMPARE(x, 0.0);
        QCOMPARE(y, 0.0);
    }
}

void tst_ChromaSets::tableKeepsGivenRows()
{
    // Two values break the smooth run of their column; they are the table's.
    QCOMPARE(ChromaSets::ARows, 71);
    QCOMPARE(ChromaSets::A[26][0], 2632.0);
    QCOMPARE(ChromaSets::A[26][2], 0.3548);
    QCOMPARE(ChromaSets::A[47][0], 4762.0);
    QCOMPARE(ChromaSets::A[47][1], 0.21);
    QCOMPARE(ChromaSets::A[70][0], 1000000.0);
    // Strictly rising temperatures let a value fall between exactly one pair of neighbouring rows;
    // equal keys would leave an interval of zero width.
    for (int i = 1; i < ChromaSets::ARows; ++i)
        QVERIFY(ChromaSets::A[i][0] > ChromaSets::A[i - 1][0]);
}

QTEST_GUILESS_MAIN(tst_ChromaSets)
#include "tst_chromasets.moc"
