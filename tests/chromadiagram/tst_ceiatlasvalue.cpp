/*
 * Checks the colour data that a default-constructed CEIAtlasValue carries: the primaries and
 * white, the 471 spectral rows, and the 54 black body rows. The spectral rows are compared with a
 * CSV file and with literals, and the black body chromaticities are then computed again from those
 * same rows. A wrong spectral value can therefore also show up as a black body failure. Each test
 * builds its own object, so the tests share no state and can run in any order.
 */
#include "orvantatestpaths.h"
#include "ceiatlasvalue.h"

#include <QtTest>

#include <cmath>

class tst_CEIAtlasValue : public QObject
{
    Q_OBJECT

private slots:
    void colourSystem();
    void spectralTableIsThePublishedFile();
    void spectralCheckRows_data();
    void spectralCheckRows();
    void locusEnds();
    void blackBodyTemperatures();
    void blackBodyFollowsPlanck();
    void blackBodyCheckRows_data();
    void blackBodyCheckRows();
};

void tst_CEIAtlasValue::colourSystem()
{
    const CEIAtlasValue atlas;
    // The f suffix matters: 0.34f and the double 0.34 are different values, so the expected
    // numbers are written in float precision.
    QCOMPARE(atlas.m_colorSystem.redX, 0.625f);
    QCOMPARE(atlas.m_colorSystem.redY, 0.34f);
    QCOMPARE(atlas.m_colorSystem.greenX, 0.275f);
    QCOMPARE(atlas.m_colorSystem.greenY, 0.605f);
    QCOMPARE(atlas.m_colorSystem.blueX, 0.15f);
    QCOMPARE(atlas.m_colorSystem.blueY, 0.065f);
    QCOMPARE(atlas.m_colorSystem.whiteX, 0.3127f);
    QCOMPARE(atlas.m_colorSystem.whiteY, 0.3291f);
}

void tst_CEIAtlasValue::spectralTableIsThePublishedFile()
{
    QFile file(CIE_TABLE_CSV);
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    // Trimming first removes the final newline, which would otherwise give an extra empty entry
    // after the split. The file then yields 472 lines, the header and 471 rows.
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    QCOMPARE(lines.first().trimmed(), QByteArray("wavelength_nm,x_bar,y_bar,z_bar"));

    const CEIAtlasValue atlas;
    // Both sizes are settled before the loop. QCOMPARE leaves the function on failure, so the at()
    // calls below cannot run past either list. The count is 830 - 360 + 1 = 471.
    QCOMPARE(atlas.m_lsCEIAtlasCoordinate.size(), 471);
    QCOMPARE(lines.size() - 1, 471);
    for (int i = 0; i < 471; ++i) {
        const QList<QByteArray> fields = lines.at(i + 1).trimmed().split(',');
        QCOMPARE(fields.size(), 4);
        const CEIAtlasValue::CEIAtlasCoordinate &row = atlas.m_lsCEIAtlasCoordinate.at(i);
        // Ties the index to the wavelength: row 0 is 360 nm and row 470 is 830 nm, without gaps.
        // spectralCheckRows relies on this when it looks a row up by subtraction.
        QCOMPARE(row.waveLength, 360 + i);
        QCOMPARE(row.waveLength, fields.at(0).toInt());
        // Same decimal text, same double: exact equality.
        QCOMPARE(row.xBar, fields.at(1).toDouble());
        QCOMPARE(row.yBar, fields.at(2).toDouble());
        QCOMPARE(row.zBar, fields.at(3).toDouble());
        // A chromaticity is a division by this sum, so a row of zeros would have no place on the
        // locus.
        QVERIFY(row.xBar + row.yBar + row.zBar > 0);
        // QCOMPARE on doubles allows a relative difference, which shrinks to nothing when the
        // expected value is 0.0. From 650 nm upwards z must be zero itself, not a tiny remainder.
        if (row.waveLength >= 650)
            QCOMPARE(row.zBar, 0.0);
    }
}

void tst_CEIAtlasValue::spectralCheckRows_data()
{
    QTest::addColumn<int>("nm");
    QTest::addColumn<double>("xBar");
    QTest::addColumn<double>("yBar");
    QTest::addColumn<double>("zBar");
    // These literals are independent of the CSV file, so an error made in both the file and the
    // table still shows. 360 and 830 are the two ends of the range.
    QTest::newRow("360") << 360 << 0.0001299 << 0.000003917 << 0.0006061;
    QTest::newRow("380") << 380 << 0.001368 << 0.000039 << 0.006450001;
    QTest::newRow("450") << 450 << 0.3362 << 0.038 << 1.77211;
    QTest::newRow("500") << 500 << 0.0049 << 0.323 << 0.272;
    QTest::newRow("555") << 555 << 0.5120501 << 1.0 << 0.005749999;
    QTest::newRow("600") << 600 << 1.0622 << 0.631 << 0.0008;
    QTest::newRow("700") << 700 << 0.01135916 << 0.004102 << 0.0;
    QTest::newRow("830") << 830 << 0.000001251141 << 0.00000045181 << 0.0;
    QTest::newRow("547") << 547 << 0.3886396 << 0.9874182 << 0.01130188;
}

void tst_CEIAtlasValue::spectralCheckRows()
{
    QFETCH(int, nm);
    QFETCH(double, xBar);
    QFETCH(double, yBar);
    QFETCH(double, zBar);
    const CEIAtlasValue atlas;
    // The table starts at 360 nm in steps of one, so 555 nm is found at index 195.
    const CEIAtlasValue::CEIAtlasCoordinate &row = atlas.m_lsCEIAtlasCoordinate.at(nm - 360);
    QCOMPARE(row.waveLength, nm);
    QCOMPARE(row.xBar, xBar);
    QCOMPARE(row.yBar, yBar);
    QCOMPARE(row.zBar, zBar);
}

void tst_CEIAtlasValue::locusEnds()
{
    const CEIAtlasValue atlas;
    // Divides by the sum of the three values to get x and y. For 360 nm the sum is 0.000739917, so
    // x = 0.0001299 / 0.000739917 = 0.17556 and y = 0.00529.
    const auto chroma = [](const CEIAtlasValue::CEIAtlasCoordinate &r) {
        const double s = r.xBar + r.yBar + r.zBar;
        return QPointF(r.xBar / s, r.yBar / s);
    };
    const QPointF first = chroma(atlas.m_lsCEIAtlasCoordinate.first());
    const QPointF last = chroma(atlas.m_lsCEIAtlasCoordinate.last());
    // The tolerance 5e-5 is half a unit in the fourth decimal, the precision of the expected
    // figures.
    QVERIFY(std::fabs(first.x() - 0.1756) < 5e-5 && std::fabs(first.y() - 0.0053) < 5e-5);
    QVERIFY(std::fabs(last.x() - 0.7347) < 5e-5 && std::fabs(last.y() - 0.2653) < 5e-5);
}

void tst_CEIAtlasValue::blackBodyTemperatures()
{
    // The steps are uneven, so the list is put together in pieces: 3 + 18 + 1 + 18 + 5 + 9 = 54
    // temperatures.
    QList<int> expected{1000, 1200, 1400};
    for (int t = 1500; t <= 3200; t += 100)
        expected << t;
    expected << 3250;
    for (int t = 3300; t <= 5000; t += 100)
        expected << t;
    for (int t = 5200; t <= 6000; t += 200)
        expected << t;
    expected << 6500 << 7000 << 7500 << 8000 << 8500 << 9000 << 9300 << 10000 << 15000;

    const CEIAtlasValue atlas;
    QList<int> actual;
    for (const auto &row : atlas.m_lsBlackBodyRadiation)
        actual << row.temperature;
    QCOMPARE(actual.size(), 54);
    // Compares order as well as content, so the rows must stay sorted by rising temperature.
    QCOMPARE(actual, expected);
    QVERIFY(!actual.contains(6504));
    QVERIFY(!actual.contains(20000));
}

void tst_CEIAtlasValue::blackBodyFollowsPlanck()
{
    // Planck's spectral radiance weighted with the 471 rows, to three decimals.
    const CEIAtlasValue atlas;
    // The second radiation constant in metre kelvin, which is why the wavelength is converted from
    // nanometres to metres below.
    const double c2 = 1.4388e-2;
    for (const auto &bb : atlas.m_lsBlackBodyRadiation) {
        double X = 0, Y = 0, Z = 0;
        for (const auto &row : atlas.m_lsCEIAtlasCoordinate) {
            const double lambda = row.waveLength * 1e-9;
            // Planck's law without its leading constant. That factor, like the even 1 nm step,
            // scales X, Y and Z alike and cancels in the ratios. At 500 nm and 1000 K the exponent
            // is 0.014388 / 0.0005 = 28.776.
            const double m = std::pow(lambda, -5) / (std::exp(c2 / (lambda * bb.temperature)) - 1.0);
            X += m * row.xBar;
            Y += m * row.yBar;
            Z += m * row.zBar;
        }
        // Rounds before comparing, so 0.6528 becomes 0.653. The 1e-9 below then absorbs only
        // floating-point noise, and a stored value that is off by 0.001 fails.
        const double x = std::round(X / (X + Y + Z) * 1000.0) / 1000.0;
        const double y = std::round(Y / (X + Y + Z) * 1000.0) / 1000.0;
        QVERIFY2(std::fabs(bb.x - x) < 1e-9 && std::fabs(bb.y - y) < 1e-9,
                 qPrintable(QStringLiteral("%1 K: stored (%2, %3), computed (%4, %5)")
                                .arg(bb.temperature).arg(bb.x).arg(bb.y).arg(x).arg(y)));
    }
}

void tst_CEIAtlasValue::blackBodyCheckRows_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("1000") << 1000 << 0.653 << 0.344;
    QTest::newRow("1500") << 1500 << 0.586 << 0.393;
    QTest::newRow("2000") << 2000 << 0.527 << 0.413;
    QTest::newRow("2700") << 2700 << 0.460 << 0.411;
    QTest::newRow("3000") << 3000 << 0.437 << 0.404;
    QTest::newRow("3250") << 3250 << 0.420 << 0.398;
    QTest::newRow("4000") << 4000 << 0.380 << 0.377;
    QTest::newRow("5000") << 5000 << 0.345 << 0.352;
    QTest::newRow("6500") << 6500 << 0.314 << 0.324;
    QTest::newRow("9300") << 9300 << 0.285 << 0.293;
    QTest::newRow("10000") << 10000 << 0.281 << 0.288;
    QTest::newRow("15000") << 15000 << 0.264 << 0.267;
}

void tst_CEIAtlasValue::blackBodyCheckRows()
{
    QFETCH(int, kelvin);
    QFETCH(double, x);
    QFETCH(double, y);
    const CEIAtlasValue atlas;
    // The temperatures are unevenly spaced, so no formula gives the index and the row has to be
    // searched for.
    for (const auto &row : atlas.m_lsBlackBodyRadiation) {
        if (row.temperature == kelvin) {
            QCOMPARE(row.x, x);
            QCOMPARE(row.y, y);
            return;
        }
    }
    // Reached only when no row has the temperature; without it a missing row would pass unnoticed.
    QFAIL("no row");
}

// The tests need no window or font, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(tst_CEIAtlasValue)
#include "tst_ceiatlasvalue.moc"
