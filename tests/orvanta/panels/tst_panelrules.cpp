#include "panels/datalistget.h"
#include "panels/panelrules.h"

#include "devicecapability.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The rules behind the panels: angles, the cabinet summary, connection texts,
// test patterns, resolutions, EDID records, load percentages, the screen
// name pattern and the option lists of a device model.
class TestPanelRules : public QObject
{
    Q_OBJECT
private slots:
    void wrapAngle_data();
    void wrapAngle();
    void summaryChecksEveryRange();
    void summaryOfSeveralCabinets();
    void connectionTexts();
    void precisionCutsTowardZero();
    void testPatternValues();
    void resolutionTexts_data();
    void resolutionTexts();
    void dualLinkRecordForEveryArrangement_data();
    void dualLinkRecordForEveryArrangement();
    void otherSourcesCarryTheirSize();
    void percentagesNeverDivideByZero();
    void screenNamePattern_data();
    void screenNamePattern();
    void optionTables();
    void capabilityDecidesTheLists_data();
    void capabilityDecidesTheLists();
};

void TestPanelRules::wrapAngle_data()
{
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    const int table[][2] = {{1, 1},     {359, 359}, {0, 0},     {360, 0},     {400, 40},  {999, 279},
                            {-1, 359},  {-30, 330}, {-999, 81}, {-360, 0},    {-720, 0},  {720, 0}};
    for (const auto &row : table)
        QTest::newRow(qPrintable(QString::number(row[0]))) << row[0] << row[1];
}

void TestPanelRules::wrapAngle()
{
    QFETCH(int, in);
    QFETCH(int, out);
    QCOMPARE(PanelRules::wrapAngle(in), out);
}

void TestPanelRules::summaryChecksEveryRange()
{
    auto lines = [](const PanelRules::CabinetValues &v) {
        return PanelRules::cabinetSummary(v, false).split(QLatin1Char('\n'));
    };
    const auto good = PanelRules::checkedCabinetValues(1, QStringLiteral("A"), QStringLiteral("B"), 7.5f, 300, 5, 128,
                                                       128, 500, 500, 3.91f);
    QCOMPARE(lines(good),
             (QStringList{QStringLiteral("制造商:  A"), QStringLiteral("名称:  B"), QStringLiteral("重量(kg):  7.50"),
                          QStringLiteral("功率(w):  300"), QStringLiteral("电压(v):  5"),
                          QStringLiteral("像素宽(px):  128"), QStringLiteral("像素高(px):  128"),
                          QStringLiteral("箱体宽(mm):  500.00"), QStringLiteral("箱体高(mm):  500.00"),
                          QStringLiteral("点间距(mm):  3.91")}));
    QVERIFY(!PanelRules::cabinetSummary(good, false).endsWith(QLatin1Char('\n')));

    const auto bad = PanelRules::checkedCabinetValues(1, QStringLiteral("A"), QStringLiteral("B"), 4.9f, 0, -5, 8,
                                                      4097, 499, 5501, 20.5f);
    const QStringList badLines = lines(bad);
    QCOMPARE(badLines.at(2), QStringLiteral("重量(kg):  0.00"));
    QCOMPARE(badLines.at(3), QStringLiteral("功率(w):  0"));
    QCOMPARE(badLines.at(4), QStringLiteral("电压(v):  -5")); // not checked
    QCOMPARE(badLines.at(5), QStringLiteral("像素宽(px):  0"));
    QCOMPARE(badLines.at(6), QStringLiteral("像素高(px):  0"));
    QCOMPARE(badLines.at(7), QStringLiteral("箱体宽(mm):  0.00"));
    QCOMPARE(badLines.at(8), QStringLiteral("箱体高(mm):  0.00"));
    QCOMPARE(badLines.at(9), QStringLiteral("点间距(mm):  0.00"));

    // The edges: 256 kg is out, 255.9 in; 9999 W in, 10000 out.
    QCOMPARE(PanelRules::checkedCabinetValues(1, {}, {}, 256, 9999, 0, 16, 4096, 5500, 500, 0.001f).weight, 0.0f);
    const auto edges = PanelRules::checkedCabinetValues(1, {}, {}, 255.9f, 9999, 0, 16, 4096, 5500, 500, 20);
    QCOMPARE(edges.weight, 255.9f);
    QCOMPARE(edges.power, 9999);
    QCOMPARE(edges.pixelWidth, 16u);
    QCOMPARE(edges.pixelHeight, 4096u);
    QCOMPARE(edges.cabinetWidth, 5500.0f);
    QCOMPARE(edges.pixelPitch, 20.0f);
    QCOMPARE(PanelRules::checkedCabinetValues(1, {}, {}, 5, 10000, 0, 0, 0, 0, 0, 0).power, 0);
}

void TestPanelRules::summaryOfSeveralCabinets()
{
    const auto v = PanelRules::checkedCabinetValues(2, QStringLiteral("A"), QStringLiteral("B"), 7.5f, 300, 5, 128,
                                                    128, 500, 500, 3.91f);
    const QStringList lines = PanelRules::cabinetSummary(v, true).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines.first(), QStringLiteral("制造商:  ---"));
    QCOMPARE(lines.at(2), QStringLiteral("重量(kg):  ---"));
    QCOMPARE(lines.last(), QStringLiteral("点间距(mm):  ---"));
}

void TestPanelRules::connectionTexts()
{
    QCOMPARE(PanelRules::connectionText(0, 1, 4), QStringLiteral("1-2-5"));
    QCOMPARE(PanelRules::connectionText(0, -1, 65535), QString());
    QCOMPARE(PanelRules::connectionText(0, 1, -1), QString());
    QCOMPARE(PanelRules::connectionToolTip(0, 1, 4, true), QStringLiteral("发送卡  1\n网口号  2\n接收卡  5"));
    QCOMPARE(PanelRules::connectionToolTip(0, 1, 4, false), QStringLiteral("发送卡\n网口号\n接收卡"));
}

void TestPanelRules::precisionCutsTowardZero()
{
    QCOMPARE(PanelRules::calcuPrecision(3.999f), 3.99f);
    QCOMPARE(PanelRules::calcuPrecision(-1.257f), -1.25f);
    QCOMPARE(PanelRules::calcuPrecision(2.0f), 2.0f);
}

void TestPanelRules::testPatternValues()
{
    const int expected[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int i = 0; i < 10; ++i)
        QCOMPARE(PanelRules::testPatternValue(i), expected[i]);
    QCOMPARE(PanelRules::testPatternValue(10), 255);
    QCOMPARE(PanelRules::testPatternValue(-1), 255);
}

void TestPanelRules::resolutionTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("plain") << QStringLiteral("1920x1080") << true << 1920 << 1080;
    QTest::newRow("empty") << QString() << false << 0 << 0;
    QTest::newRow("no separator") << QStringLiteral("1920") << false << 0 << 0;
    QTest::newRow("letters") << QStringLiteral("axb") << false << 0 << 0;
    QTest::newRow("half") << QStringLiteral("1920x") << false << 0 << 0;
}

void TestPanelRules::resolutionTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    int w = 0;
    int h = 0;
    QCOMPARE(PanelRules::parseResolution(text, &w, &h), ok);
    QFETCH(int, width);
    QFETCH(int, height);
    QCOMPARE(w, width);
    QCOMPARE(h, height);
}

void TestPanelRules::dualLinkRecordForEveryArrangement_data()
{
    QTest::addColumn<int>("splice");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSize>("total");
    QTest::addColumn<QSize>("unit");
    const QSize u(960, 540);
    QTest::newRow("2X2") << int(SpliceType_2X2) << 2 << 2 << QSize(1920, 1080) << u;
    QTest::newRow("4X1") << int(SpliceType_4X1) << 4 << 1 << QSize(960, 2160) << u;
    QTest::newRow("1X4") << int(SpliceType_1X4) << 1 << 4 << QSize(3840, 540) << u;
    QTest::newRow("2X1") << int(SpliceType_2X1) << 2 << 1 << QSize(960, 1080) << u;
    QTest::newRow("1X2") << int(SpliceType_1X2) << 1 << 2 << QSize(1920, 540) << u;
    QTest::newRow("1X3") << int(SpliceType_1X3) << 1 << 3 << QSize(2880, 540) << u;
    QTest::newRow("3X1") << int(SpliceType_3X1) << 3 << 1 << QSize(960, 1620) << u;
    // An unknown arrangement is the whole 1920 by 1080 in four parts.
    QTest::newRow("unknow") << int(SpliceType_Unknow) << 2 << 2 << QSize(1920, 1080) << u;
    QTest::newRow("7") << 7 << 2 << 2 << QSize(1920, 1080) << u;
}

void TestPanelRules::dualLinkRecordForEveryArrangement()
{
    QFETCH(int, splice);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QSize, total);
    QFETCH(QSize, unit);
    const VideoSourceEDIDParam r = PanelRules::edidRecord(VideoSource_DualDVI, splice, 60, DataBit_8, 960, 540);
    QCOMPARE(QSize(r.width, r.height), total);
    QCOMPARE(r.rects.size(), rows * columns);
    QCOMPARE(int(r.edidMode), splice & 0xFF);
    QCOMPARE(r.refreshRate, 60);
    QCOMPARE(r.hdEnable, int(DataBit_8));
    const QRect whole(0, 0, total.width(), total.height());
    QRegion covered;
    for (const QRect &rect : r.rects) {
        QCOMPARE(rect.size(), unit);
        QVERIFY2(whole.contains(rect), qPrintable(QStringLiteral("%1,%2 outside").arg(rect.x()).arg(rect.y())));
        QVERIFY(!covered.intersects(rect));
        covered += rect;
    }
    QCOMPARE(covered, QRegion(whole));
    QCOMPARE(r.rects.first().topLeft(), QPoint(0, 0));
}

void TestPanelRules::otherSourcesCarryTheirSize()
{
    for (int source : {int(VideoSource_DVI), int(VideoSource_HDMI), int(VideoSource_SDI), int(VideoSource_DP), 0}) {
        const VideoSourceEDIDParam r = PanelRules::edidRecord(source, SpliceType_1X4, 50, DataBit_12, 1280, 720);
        QCOMPARE(QSize(r.width, r.height), QSize(1280, 720));
        QVERIFY(r.rects.isEmpty());
        QCOMPARE(r.hdEnable, 120);
    }
}

void TestPanelRules::percentagesNeverDivideByZero()
{
    QCOMPARE(PanelRules::loadPercentText(100, 100), QStringLiteral("100.0%"));
    QCOMPARE(PanelRules::loadPercentText(100, 150), QStringLiteral("150.0%"));
    QCOMPARE(PanelRules::loadPercentText(0, 0), QStringLiteral("---"));
    QCOMPARE(PanelRules::loadPercentText(0, 10), QStringLiteral("---"));
    QCOMPARE(PanelRules::loadPercentText(-5, 10), QStringLiteral("---"));
    QCOMPARE(PanelRules::spanPercentText(0, 200, 50), QStringLiteral("25%"));
    QCOMPARE(PanelRules::spanPercentText(0, 3, 1), QStringLiteral("33.3333%"));
    QCOMPARE(PanelRules::spanPercentText(7, 7, 7), QStringLiteral("---"));
}

void TestPanelRules::screenNamePattern_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << QStringLiteral("Screen1") << true;
    QTest::newRow("chinese") << QStringLiteral("显示屏1") << true;
    QTest::newRow("spaces") << QStringLiteral("   ") << true;
    QTest::newRow("sixteen") << QString(16, QLatin1Char('a')) << true;
    QTest::newRow("seventeen") << QString(17, QLatin1Char('a')) << false;
    QTest::newRow("empty") << QString() << false;
    for (const char *c : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"})
        QTest::newRow(c) << (QStringLiteral("a") + QLatin1String(c)) << false;
}

void TestPanelRules::screenNamePattern()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(PanelRules::screenNamePattern().match(name).hasMatch(), accepted);
}

void TestPanelRules::optionTables()
{
    DataListGet lists;
    QCOMPARE(DataListGet::valueOf(lists.getMapSpliceSource(), QStringLiteral("unknow")), SpliceType_Unknow);
    QCOMPARE(int(DataListGet::valueOf(lists.getMapSpliceSource(), QStringLiteral("5X5"))), 0);
    QCOMPARE(DataListGet::nameOf(lists.getMapSpliceSource(), 7), QString());
    QCOMPARE(int(DataListGet::valueOf(lists.getMapDataBitSource(), QStringLiteral("12"))), 120);
    QCOMPARE(int(DataListGet::valueOf(lists.getMapDataBitSource(), QStringLiteral("8"))), 5);
    QCOMPARE(int(DataListGet::valueOf(lists.getMapVideoSource(), QStringLiteral("DualLinkDVI"))), 80);
    QCOMPARE(int(DataListGet::valueOf(lists.getMapVideoSource(), QStringLiteral("HDMI"))), 160);
    QCOMPARE(DataListGet::nameOf(lists.getMapVideoSource(), 144), QStringLiteral("DP"));
    QCOMPARE(int(DataListGet::valueOf(lists.getMapAudioSource(), QStringLiteral("外部音频"))), 1);

    // Without a capability: the fixed lists only, and no signal.
    QSignalSpy bits(&lists, &DataListGet::signals_notifyEnabledDataBit);
    QSignalSpy current(&lists, &DataListGet::signals_notifyVisivbleCurrentSource);
    QVERIFY(lists.getAudioSourceList().isEmpty());
    QVERIFY(lists.getDataBitList().isEmpty());
    QVERIFY(lists.getCurrentSourceList(QStringLiteral("HDMI")).isEmpty());
    QVERIFY(lists.getVideoSourceList().isEmpty());
    QCOMPARE(bits.size() + current.size(), 0);
    const QStringList resolutions = lists.getResolutionList();
    QCOMPARE(resolutions.size(), 21);
    QCOMPARE(resolutions.first(), QStringLiteral("800x600"));
    QCOMPARE(resolutions.last(), QStringLiteral("3840x2160"));
    QCOMPARE(lists.getResolutionList().size(), 21); // never accumulates
    QCOMPARE(lists.getRefreshRateList(),
             (QStringList{"24", "30", "48", "50", "60", "72", "75", "85", "100", "120"}));
    QCOMPARE(DataListGet::getSpliceType().last(), QStringLiteral("unknow"));
}

void TestPanelRules::capabilityDecidesTheLists_data()
{
    QTest::addColumn<bool>("bit8");
    QTest::addColumn<bool>("bit12");
    QTest::addColumn<QStringList>("depths");
    QTest::addColumn<QList<bool>>("notices");
    QTest::newRow("8 only") << true << false << QStringList{"8"} << QList<bool>{false};
    QTest::newRow("12 only") << false << true << QStringList{"12"} << QList<bool>{true};
    QTest::newRow("both") << true << true << QStringList{"8", "12"} << QList<bool>{true, true};
    QTest::newRow("neither") << false << false << QStringList{} << QList<bool>{};
}

void TestPanelRules::capabilityDecidesTheLists()
{
    QFETCH(bool, bit8);
    QFETCH(bool, bit12);
    QFETCH(QStringList, depths);
    QFETCH(QList<bool>, notices);
    DeviceCapability capability;
    QVERIFY(capability.m_inputProperty && capability.m_audioInputProperty);
    capability.m_inputProperty->Databit8 = bit8;
    capability.m_inputProperty->Databit12 = bit12;
    capability.m_audioInputProperty->HDMIAudio = false;
    capability.m_audioInputProperty->OutlineAudio = true;
    DataListGet lists;
    lists.setCapability(&capability);
    QSignalSpy spy(&lists, &DataListGet::signals_notifyEnabledDataBit);
    QCOMPARE(lists.getDataBitList(), depths);
    QList<bool> emitted;
    for (const QList<QVariant> &args : spy)
        emitted << args.at(0).toBool();
    QCOMPARE(emitted, notices);

    // External audio is never offered; HDMI only with HDMI audio.
    QVERIFY(lists.getAudioSourceList().isEmpty());
    capability.m_audioInputProperty->HDMIAudio = true;
    QCOMPARE(lists.getAudioSourceList(), QStringList{QStringLiteral("HDMI")});

    QSignalSpy current(&lists, &DataListGet::signals_notifyVisivbleCurrentSource);
    lists.getCurrentSourceList(QStringLiteral("HDMI"));
    QCOMPARE(lists.getCurrentSourceList(QStringLiteral("HDMI")), QStringList{QStringLiteral("HDMI")});
    QCOMPARE(current.size(), 2);
    QCOMPARE(current.first().at(0).toBool(), false);
}

QTEST_GUILESS_MAIN(TestPanelRules)
#include "tst_panelrules.moc"
