/*
 * Checks the arithmetic of InputTiming against fixed numbers: pixel clock, bandwidth test, largest
 * size for a bandwidth, width rounding, rate parsing and the filtering of a preset list. Qt Test
 * calls a slot ending in _data first and then runs the slot it serves once per row, so the column
 * names there and the QFETCH names must agree. The slots share no state. Clocks count in units of
 * 10 kHz, while bandwidth limits are given in MHz.
 */
#include "inputtiming.h"

#include <QtTest>

using namespace Tovel;

// The one timing check shared by the preset list and the custom resolution.
class TestInputTiming : public QObject
{
    Q_OBJECT
private slots:
    void fits_data();
    void fits();
    void limits_data();
    void limits();
    void widthStep_data();
    void widthStep();
    void rates_data();
    void rates();
    void presetListSkipsMalformedEntries();
    void bandwidthTable();
};

void TestInputTiming::fits_data()
{
    // Qt Test compares the type of a streamed value with its column at run time, hence 60.0 and
    // qint64(14850) where plain integers would be rejected.
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("hBlank");
    QTest::addColumn<int>("vBlank");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("source");
    QTest::addColumn<qint64>("clock");
    QTest::addColumn<bool>("fits");
    // (1920 + 280) × (1080 + 45) × 60 = 148,500,000 Hz, which is 14850.
    QTest::newRow("1080p60 is 148 MHz") << 60.0 << 280 << 45 << 1920 << 1080 << 16 << qint64(14850) << true;
    // (2120 + 280) × (1105 + 45) × 60 / 10000 = 16560, which is 165 in whole MHz against a limit
    // of 165.
    QTest::newRow("equal to the limit is refused") << 60.0 << 280 << 45 << 2120 << 1105 << 16 << qint64(16560)
                                                   << false;
    QTest::newRow("59 passes below it") << 59.0 << 280 << 45 << 2120 << 1105 << 16 << qint64(16284) << true;
    // The same 594 MHz timing four times: it lies under 650 but over 330 and 165, so the source
    // alone decides.
    QTest::newRow("4K on HDMI2.0") << 60.0 << 560 << 90 << 3840 << 2160 << 32 << qint64(59400) << true;
    QTest::newRow("4K on DP") << 60.0 << 560 << 90 << 3840 << 2160 << 144 << qint64(59400) << true;
    QTest::newRow("4K on DVI") << 60.0 << 560 << 90 << 3840 << 2160 << 16 << qint64(59400) << false;
    QTest::newRow("4K on DualDVI") << 60.0 << 560 << 90 << 3840 << 2160 << 80 << qint64(59400) << false;
    // A clock of 0 would lie below the limit, so a rate that is not positive has to be refused
    // separately.
    QTest::newRow("no rate") << 0.0 << 280 << 45 << 1920 << 1080 << 16 << qint64(0) << false;
    QTest::newRow("negative rate") << -60.0 << 280 << 45 << 1920 << 1080 << 16 << qint64(0) << false;
}

void TestInputTiming::fits()
{
    QFETCH(double, rate);
    QFETCH(int, hBlank);
    QFETCH(int, vBlank);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, source);
    QFETCH(qint64, clock);
    QFETCH(bool, fits);
    QCOMPARE(InputTiming::pixelClock(rate, hBlank, vBlank, width, height), clock);
    QCOMPARE(InputTiming::fits(rate, hBlank, vBlank, width, height, InputTiming::maxBandWidth(source)), fits);
}

void TestInputTiming::limits_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("other");
    QTest::addColumn<bool>("heightFromWidth");
    QTest::addColumn<int>("limit");
    // 165,000,000 / (2200 × 60) = 1250 total lines, less 45 of blanking.
    QTest::newRow("width 1920 caps the height") << 60.0 << 1920 << true << 1205;
    // 165,000,000 / (1125 × 60) = 2444.4, cut to 2444, less 280 of blanking.
    QTest::newRow("height 1080 caps the width") << 60.0 << 1080 << false << 2164;
    QTest::newRow("no rate, no limit") << 0.0 << 1920 << true << -1;
}

void TestInputTiming::limits()
{
    QFETCH(double, rate);
    QFETCH(int, other);
    QFETCH(bool, heightFromWidth);
    QFETCH(int, limit);
    const int got = heightFromWidth ? InputTiming::maxHeight(rate, 280, 45, other, 165)
                                    : InputTiming::maxWidth(rate, 280, 45, other, 165);
    QCOMPARE(got, limit);
}

void TestInputTiming::widthStep_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("rounded");
    QTest::newRow("1921 by 4") << 1921 << 4 << 1924;
    QTest::newRow("1924 by 4 stays") << 1924 << 4 << 1924;
    QTest::newRow("1923 by 8") << 1923 << 8 << 1928;
    // A step below 1 cannot serve as a divisor, so the width comes back unchanged.
    QTest::newRow("step 0 counts as 1") << 1923 << 0 << 1923;
    QTest::newRow("negative step counts as 1") << 1923 << -3 << 1923;
}

void TestInputTiming::widthStep()
{
    QFETCH(int, width);
    QFETCH(int, step);
    QFETCH(int, rounded);
    QCOMPARE(InputTiming::roundUpToStep(width, step), rounded);
}

void TestInputTiming::rates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("checked");
    QTest::newRow("60") << "60" << 60.0;
    QTest::newRow("59.94 counts as 59") << "59.94" << 59.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("text") << "abc" << 0.0;
}

void TestInputTiming::rates()
{
    QFETCH(QString, text);
    QFETCH(double, checked);
    QCOMPARE(InputTiming::checkRate(InputTiming::rateFromText(text)), checked);
}

void TestInputTiming::presetListSkipsMalformedEntries()
{
    // One entry lacks the separator, one has no numeric width, one is empty and one has height 0.
    // 2560*1600 is well formed but needs about 280 MHz, so it appears only under the limit of 330.
    // The order of the list is kept.
    const QString list = QStringLiteral("1920*1080|1024|abc*768||2560*1600|1280*0|1280*720");
    QCOMPARE(InputTiming::supported(list, 60, 280, 45, 165),
             (QStringList{QStringLiteral("1920*1080"), QStringLiteral("1280*720")}));
    QCOMPARE(InputTiming::supported(list, 60, 280, 45, 330),
             (QStringList{QStringLiteral("1920*1080"), QStringLiteral("2560*1600"), QStringLiteral("1280*720")}));
    QVERIFY(InputTiming::supported(QString(), 60, 280, 45, 165).isEmpty());
    QVERIFY(InputTiming::supported(list, 0, 280, 45, 165).isEmpty());
}

void TestInputTiming::bandwidthTable()
{
    // 145 gets 165 although 144 and 146 get 650, so the sources cannot be matched as one range.
    for (int source : {32, 48, 144, 146})
        QCOMPARE(InputTiming::maxBandWidth(source), 650);
    for (int source : {80, 96})
        QCOMPARE(InputTiming::maxBandWidth(source), 330);
    for (int source : {0, 16, 145, 160, 192})
        QCOMPARE(InputTiming::maxBandWidth(source), 165);
    // 5, 63, 69 and 181 below are the direct neighbours of accepted values and pin where
    // acceptance ends.
    for (int source : {0, 4, 64, 68, 112, 116, 128, 132, 176, 180})
        QVERIFY(InputTiming::isFixedSizeSource(source));
    for (int source : {5, 16, 63, 69, 160, 181, 192})
        QVERIFY(!InputTiming::isFixedSizeSource(source));
}

QTEST_APPLESS_MAIN(TestInputTiming)
#include "tst_inputtiming.moc"
