/*
 * Checks a DeviceCapability record built in memory, with no file involved: its starting values,
 * the data it derives from its fields, and assignment between two records. Input counts and types
 * turn into a map of video sources, port counts into enable flags, and a program text into a list
 * of units. Two of these steps run only on an init call, so the fields must be set before it. Each
 * test makes its own objects, so no state passes between them.
 */
#include "devicecapability.h"

#include <QtTest>

class tst_DeviceCapability : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void modelIdKeepsSixteenBits();
    void videoSources_data();
    void videoSources();
    void laterKindOverwritesSameCode();
    void outputFlagsFollowCounts();
    void programUnits_data();
    void programUnits();
    void assignmentCopiesValuesNotObjects();
};

void tst_DeviceCapability::defaults()
{
    DeviceCapability cap;
    QCOMPARE(cap.Version, 4.4);
    QCOMPARE(cap.ModelID, quint16(0));
    QCOMPARE(cap.RestoreFactoryTime, 6);
    QVERIFY(cap.IsSupportBackupAlone && cap.IsSupportTovel && cap.IsSupportOfflineTovel);
    QVERIFY(!cap.IsSupport0220Address && !cap.IsSupportHWVersionFlag);
    // Sub-records are QObject children of the record, so this count changes when a kind is added
    // or one is created without the record as its parent.
    QCOMPARE(cap.children().size(), 33);
    QCOMPARE(cap.m_resolutionParam->minWidthResolution, 800);
    QCOMPARE(cap.m_resolutionParam->maxHeightResolution, 1920);
    QCOMPARE(cap.m_resolutionParam->hBlankPix, 100);
    QCOMPARE(cap.m_selfTestCfg->Spacing, 4);
    QCOMPARE(cap.m_selfTestCfg->Brightness, 2);
    QVERIFY(!cap.m_selfTestCfg->IsSupportRed);
    QCOMPARE(cap.m_dviInput->WidthStep, 1);
    QCOMPARE(cap.m_sendProperty->getNetCount(), -1);
    QVERIFY(!cap.m_sendProperty->EnableNet && !cap.m_sendProperty->EnableFibre);
    QVERIFY(cap.m_inputProperty->SupportInputSwitch);
    QCOMPARE(cap.m_characterDiscription->charHeight, 24);
    cap.initDataForVideoSourceInput();
    QVERIFY(cap.m_videoSourceMap.isEmpty());
}

void tst_DeviceCapability::modelIdKeepsSixteenBits()
{
    DeviceCapability cap;
    // The write succeeds although 65537 (0x10001) is too wide; the low sixteen bits, 1, are kept.
    QVERIFY(cap.setProperty("ModelID", 65537));
    QCOMPARE(cap.property("ModelID").toInt(), 1);
    // Read back as a signed sixteen-bit number, this would be -1.
    cap.ModelID = 0xFFFF;
    QCOMPARE(cap.property("ModelID").toInt(), 65535); // zero-extended
}

// With several inputs, type 0 gives each its own code from 0x11 upwards with a count of 1, and
// type 1 gives one entry at 0x10 holding the full count. A single input takes 0x10 whatever its
// type, hence the 5 in the first row.
void tst_DeviceCapability::videoSources_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("count");

    QTest::newRow("one input") << 1 << 5 << QList<int>{0x10} << QStringList{"DVI"} << 1;
    QTest::newRow("three numbered") << 3 << 0 << QList<int>{0x11, 0x12, 0x13} << QStringList{"DVI1", "DVI2", "DVI3"} << 1;
    QTest::newRow("three as a group") << 3 << 1 << QList<int>{0x10} << QStringList{"DVI"} << 3;
    QTest::newRow("none") << 0 << 0 << QList<int>{} << QStringList{} << 0;
    QTest::newRow("unknown presentation") << 2 << 2 << QList<int>{} << QStringList{} << 0;
    // Sixteen would reach 0x20, the code of HDMI 2.0.
    QList<int> fifteen;
    QStringList fifteenNames;
    for (int i = 1; i <= 15; ++i) {
        fifteen << 0x10 + i;
        fifteenNames << QStringLiteral("DVI%1").arg(i);
    }
    QTest::newRow("sixteen numbered stop at fifteen") << 16 << 0 << fifteen << fifteenNames << 1;
}

void tst_DeviceCapability::videoSources()
{
    QFETCH(int, number);
    QFETCH(int, type);
    QFETCH(QList<int>, codes);
    QFETCH(QStringList, names);
    QFETCH(int, count);

    DeviceCapability cap;
    cap.m_dviInput->Number = number;
    cap.m_dviInput->Type = type;
    // Differs from the default step of 1, so the check in the loop proves that the value came from
    // this input.
    cap.m_dviInput->WidthStep = 8;
    cap.initDataForVideoSourceInput();
    QList<int> gotCodes;
    QStringList gotNames;
    // The lists are compared in order, so each row must give its codes ascending, as the map
    // yields them.
    for (auto it = cap.m_videoSourceMap.cbegin(); it != cap.m_videoSourceMap.cend(); ++it) {
        gotCodes << it.key();
        gotNames << it->name;
        QCOMPARE(it->number, count);
        QCOMPARE(it->type, type);
        QCOMPARE(it->widthStep, 8);
    }
    QCOMPARE(gotCodes, codes);
    QCOMPARE(gotNames, names);

    cap.initDataForVideoSourceInput(); // again: the same map
    QCOMPARE(cap.m_videoSourceMap.keys().size(), codes.size());
}

// Three kinds fill one map: two HDMI inputs are numbered 0xA1 and 0xA2, the single DP1.2 takes
// 0x30, and four HDMI2.0 inputs of type 1 share 0x20. Keys come back by code, not in the order the
// kinds were set.
void tst_DeviceCapability::laterKindOverwritesSameCode()
{
    DeviceCapability cap;
    cap.m_hdmiInput->Number = 2;
    cap.m_dp12Input->Number = 1;
    cap.m_hdmi20Input->Number = 4;
    cap.m_hdmi20Input->Type = 1;
    cap.initDataForVideoSourceInput();
    QCOMPARE(cap.m_videoSourceMap.keys(),
             (QList<enumVideoSource>{enumVideoSource(0x20), enumVideoSource(0x30), enumVideoSource(0xA1),
                                     enumVideoSource(0xA2)}));
    QCOMPARE(cap.m_videoSourceMap.value(enumVideoSource(0x20)).name, QStringLiteral("HDMI2.0"));
    QCOMPARE(cap.m_videoSourceMap.value(enumVideoSource(0x30)).name, QStringLiteral("DP1.2"));
}

void tst_DeviceCapability::outputFlagsFollowCounts()
{
    sendProperty send;
    send.setProperty("NetPortCount", 4);
    QVERIFY(send.EnableNet);
    send.setNetCount(-1);
    QVERIFY(!send.EnableNet);
    // Zero still switches the output on; it is -1 that switches one off.
    send.setFibreCount(0);
    QVERIFY(send.EnableFibre);
    send.setProperty("EnableFibre", false); // the later write stands
    QVERIFY(!send.EnableFibre);
    send.setCoaxialCount(2);
    QVERIFY(send.EnableCoaxial);
    QCOMPARE(send.getCoaxialCount(), 2);
}

// Parts are separated by | and a part becomes a unit only if # splits it into exactly two fields.
// "A#1#2" has three and is dropped, the empty part after "A#10|" has one, while "#5" has two and
// is kept with an empty name.
void tst_DeviceCapability::programUnits_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("units");
    QTest::newRow("two") << "A#10|B#20" << QStringList{"A=10", "B=20"};
    QTest::newRow("empty last part") << "A#10|" << QStringList{"A=10"};
    QTest::newRow("two hashes") << "A#1#2" << QStringList{};
    QTest::newRow("empty name") << "#5" << QStringList{"=5"};
    QTest::newRow("empty") << "" << QStringList{};
}

void tst_DeviceCapability::programUnits()
{
    QFETCH(QString, content);
    QFETCH(QStringList, units);
    ProgramProperty program;
    program.Content = content;
    program.initData();
    QStringList got;
    for (const ST_ProgramUnit &unit : program.m_programUnits)
        got << unit.name + QLatin1Char('=') + unit.address;
    QCOMPARE(got, units);

    // Units are appended, so a second call on the same object doubles the list.
    program.initData(); // not cleared first
    QCOMPARE(program.m_programUnits.size(), 2 * units.size());
}

void tst_DeviceCapability::assignmentCopiesValuesNotObjects()
{
    DeviceCapability source;
    source.Name = QStringLiteral("QS15");
    source.DeviceType = 3;
    source.ModelID = 4355;
    source.m_sendProperty->setNetCount(16);
    source.m_programProperty->Content = QStringLiteral("A#10");
    source.m_programProperty->initData();
    source.m_resolutionParam->Resolution = QStringLiteral("1920x1080");
    source.m_hdmiInput->Number = 1;
    source.initDataForVideoSourceInput();

    DeviceCapability target;
    // Kept to show that assignment fills the target's existing sub-record instead of replacing the
    // pointer.
    sendProperty *ownSend = target.m_sendProperty;
    target = source;
    target = qAsConst(target); // to itself: nothing changes
    QCOMPARE(target.Name, QStringLiteral("QS15"));
    QCOMPARE(target.DeviceType, 3);
    QCOMPARE(target.ModelID, quint16(4355));
    QCOMPARE(target.m_sendProperty, ownSend);
    QCOMPARE(target.m_sendProperty->getNetCount(), 16);
    QVERIFY(target.m_sendProperty->EnableNet);
    QCOMPARE(target.m_programProperty->m_programUnits.size(), 1);
    QCOMPARE(target.m_resolutionParam->Resolution, QStringLiteral("1920x1080"));
    QCOMPARE(target.m_videoSourceMap.value(VideoSource_HDMI).name, QStringLiteral("HDMI"));
    // Had the pointers been copied, both records would refer to one child, which is destroyed
    // along with its parent.
    QCOMPARE(target.m_sendProperty->parent(), &target);
}

QTEST_GUILESS_MAIN(tst_DeviceCapability)
#include "tst_devicecapability.moc"
