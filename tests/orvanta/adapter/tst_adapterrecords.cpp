/*
 * Checks plain value types and free functions by comparing results with literal expectations.
 * Every test slot builds its own objects on the stack, so slots share no state and may run in any
 * order. Slots with a partner ending in _data run once per row and fetch the row's columns by
 * name, so a renamed column must be renamed in both places.
 */
#include "adapter/devicepropertydata.h"
#include "adapter/monitorpause.h"
#include "adapter/portcount.h"
#include "adapter/videosourcecodes.h"

#include "devicecapability.h"

#include <QtTest>

// The records the adapter caches, the port count rules and the source code
// tables: pure data, no link.
class TestAdapterRecords : public QObject
{
    Q_OBJECT
private slots:
    void cabinetGroups_data();
    void cabinetGroups();
    void cabinetGroupsWithoutCabinets();
    void videoSourceDefaultsAndSize();
    void copyIsIndependent();
    void portCounts_data();
    void portCounts();
    void sourceCodes();
    void monitorPauseNests();
};

// Fills in just the two values that grouping looks at; the other fields keep their defaults.
static CabinetParam card(int width, int height)
{
    CabinetParam c;
    c.width = width;
    c.height = height;
    return c;
}

void TestAdapterRecords::cabinetGroups_data()
{
    QTest::addColumn<QList<QSize>>("cards");
    QTest::addColumn<QList<QSize>>("groups");
    QTest::addColumn<QList<int>>("counts");
    // 128×128 stands at positions 0, 1 and 3. The last one must join the existing group and not
    // open a third, which gives the counts 3 and 1.
    QTest::newRow("same size counted in first-seen order")
        << QList<QSize>{{128, 128}, {128, 128}, {256, 128}, {128, 128}}
        << QList<QSize>{{128, 128}, {256, 128}} << QList<int>{3, 1};
    // Both sizes have the same area and the same pair of numbers, so a key that ignored which side
    // is the width would merge them into a count of 2.
    QTest::newRow("width and height both must match")
        << QList<QSize>{{128, 256}, {256, 128}} << QList<QSize>{{128, 256}, {256, 128}} << QList<int>{1, 1};
}

void TestAdapterRecords::cabinetGroups()
{
    QFETCH(QList<QSize>, cards);
    QFETCH(QList<QSize>, groups);
    QFETCH(QList<int>, counts);
    DevicePropertyData record;
    for (const QSize &size : cards)
        record.m_cabinetParams[2].append(card(size.width(), size.height()));
    record.m_cabinetParams[0].append(card(64, 64));
    QMap<int, QList<CabinetsGroup>> result;
    QVERIFY(record.GetCabinet(&result));
    // Port 0 is filled last but comes first, because QMap sorts its keys. Port 1 has no cards and
    // gets no entry, so keys are port numbers and not a dense index.
    QCOMPARE(result.keys(), (QList<int>{0, 2}));
    const QList<CabinetsGroup> port = result.value(2);
    // QCOMPARE leaves the function on a mismatch, which keeps port.at(i) below within range.
    QCOMPARE(port.size(), groups.size());
    for (int i = 0; i < groups.size(); ++i) {
        QCOMPARE(QSize(port.at(i).width, port.at(i).height), groups.at(i));
        QCOMPARE(port.at(i).count, counts.at(i));
    }
    // Cards are never merged across ports.
    QCOMPARE(result.value(0).size(), 1);
}

void TestAdapterRecords::cabinetGroupsWithoutCabinets()
{
    DevicePropertyData record;
    QMap<int, QList<CabinetsGroup>> result;
    // The entry under port 7 is there beforehand to show that a false return neither clears nor
    // fills the caller's map.
    result[7].append(CabinetsGroup{1, 2, 3});
    QVERIFY(!record.GetCabinet(&result));
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.value(7).first().count, 3);
}

void TestAdapterRecords::videoSourceDefaultsAndSize()
{
    VideoSourceParam source;
    QCOMPARE(source.sourceSize(), QSize(1920, 1080));
    // A default QRect starts at 0 with width and height 0, so right() and bottom() are -1: both
    // rectangles start out empty.
    QCOMPARE(source.m_inputCut.right(), -1);
    QCOMPARE(source.m_outputWindow.bottom(), -1);
    QVERIFY(!source.m_scaleEnabled);
    QVERIFY(!source.m_autoFullScreen);

    source.m_edidMode = 168;
    QCOMPARE(source.sourceSize(), QSize(1920, 1080)); // no resolutions yet
    source.m_resolutions.insert(5, qMakePair(3840, 2160));
    source.m_resolutions.insert(2, qMakePair(1920, 2160));
    // With mode 168 the size comes from the resolution list, and of the keys 5 and 2 the entry of
    // key 2 is taken. Mode 16 below ignores the list although it is still filled.
    QCOMPARE(source.sourceSize(), QSize(1920, 2160));
    source.m_edidMode = 16;
    QCOMPARE(source.sourceSize(), QSize(1920, 1080));
}

void TestAdapterRecords::copyIsIndependent()
{
    DevicePropertyData original;
    original.m_key = QStringLiteral("COM3-0");
    original.m_colorParams.insert(QStringLiteral("0-0"), ColorParam());
    original.m_colorParams[QStringLiteral("0-0")].redBrightness = 10;
    original.m_inputParam.sources.insert(16, VideoSourceParam());

    DevicePropertyData copy(original);
    // A copy belongs to whoever made it; no parent object will delete it.
    QVERIFY(copy.parent() == nullptr);
    copy.m_colorParams[QStringLiteral("0-0")].redBrightness = 99;
    copy.m_inputParam.sources[16].m_hue = 5;
    QCOMPARE(original.m_colorParams.value(QStringLiteral("0-0")).redBrightness, quint8(10));
    QCOMPARE(original.m_inputParam.sources.value(16).m_hue, 0);

    DevicePropertyData assigned;
    assigned = original;
    // An assignment that cleared its fields before copying would lose the key and the colours
    // here.
    assigned = qAsConst(assigned); // to itself
    QCOMPARE(assigned.m_key, QStringLiteral("COM3-0"));
    QCOMPARE(assigned.m_colorParams.value(QStringLiteral("0-0")).redBrightness, quint8(10));
}

void TestAdapterRecords::portCounts_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("net");
    QTest::addColumn<int>("coaxial");
    QTest::addColumn<int>("fibre");
    QTest::addColumn<int>("backupPorts");
    QTest::addColumn<int>("deviceList");
    QTest::addColumn<int>("builder");
    QTest::addColumn<int>("drawerTable");
    QTest::addColumn<int>("drawerHeight");
    QTest::addColumn<int>("offline");
    // device list falls back to 7 here
    QTest::newRow("net and coaxial") << 1 << 4 << 2 << -1 << -1 << 4 << 2 << 4 << 2 << 4;
    // Fibre counts for the device list, the drawer table and the offline device; the builder and
    // the drawer height don't look at it and return -1.
    QTest::newRow("fibre only") << 1 << -1 << -1 << 8 << -1 << 8 << -1 << 8 << -1 << 8;
    // With no count at all the device list returns the fallback passed in, 7, and the offline
    // device gets 255.
    QTest::newRow("none") << 1 << -1 << -1 << -1 << -1 << 7 << -1 << -1 << -1 << 255;
    // The listed device's 300 ports are kept in 8 bits: 300 - 256 = 44. The device list and the
    // builder don't receive that count and stay at the coaxial 2.
    QTest::newRow("backup model takes listed device's count") << 29442 << -1 << 2 << -1 << 300 << 2 << 2 << 44
                                                             << 44 << 44;
    QTest::newRow("backup model, none listed") << 29442 << -1 << 2 << -1 << -1 << 2 << 2 << 2 << 2 << 2;
}

void TestAdapterRecords::portCounts()
{
    QFETCH(int, model);
    QFETCH(int, net);
    QFETCH(int, coaxial);
    QFETCH(int, fibre);
    QFETCH(int, backupPorts);
    DeviceCapability capability;
    capability.ModelID = quint16(model);
    capability.m_sendProperty->setNetCount(net);
    capability.m_sendProperty->setCoaxialCount(coaxial);
    capability.m_sendProperty->setFibreCount(fibre);
    // QTEST compares with the column of that name in the current row.
    QTEST(PortCount::forDeviceList(capability, 7), "deviceList");
    QTEST(PortCount::forBuilder(capability), "builder");
    QTEST(PortCount::forDrawerTable(capability, backupPorts).count, "drawerTable");
    QTEST(PortCount::forDrawerHeight(capability, backupPorts), "drawerHeight");
    QTEST(PortCount::forOfflineDevice(capability, backupPorts), "offline");
}

void TestAdapterRecords::sourceCodes()
{
    using namespace VideoSourceCodes;
    // Read in pairs with the next list: 1 gives 64, 5 gives 160, and so on. Codes 0 and 88 both
    // give 16, so the mapping cannot be inverted for every code.
    const QList<int> inputs{1, 5, 95, 97, 0, 88};
    const QList<int> sources{64, 160, 144, 80, 16, 16};
    for (int i = 0; i < inputs.size(); ++i)
        QCOMPARE(sourceFromHardwareInput(inputs.at(i)), sources.at(i));
    // Every source switches to an input code that reads back as itself.
    for (int source : {16, 64, 80, 144, 160})
        QCOMPARE(sourceFromHardwareInput(hardwareInputFromSource(source)), source);
    QCOMPARE(hardwareInputFromSource(17), 255);
    QCOMPARE(edidFromSourceForWrite(144), 48);
    QCOMPARE(edidFromSourceForWrite(3), 255);
    // Source 160 has two EDID codes, and the flag picks between them: 32 without it, 96 with it.
    QCOMPARE(edidFromSourceForRead(160, false), 32);
    QCOMPARE(edidFromSourceForRead(160, true), 96);
    QCOMPARE(edidFromSourceForRead(64, false), -1);
    for (int source : {16, 80, 144, 160})
        QCOMPARE(sourceFromEdid(edidFromSourceForRead(source, false)), source);
    // 96 reads back as 16 and not as 160, so the round trip above holds just for the codes without
    // the flag.
    QCOMPARE(sourceFromEdid(96), 16);
    QVERIFY(usesAlternative160(4359) && usesAlternative160(4360) && !usesAlternative160(4361));
}

void TestAdapterRecords::monitorPauseNests()
{
    MonitorPause pause;
    QStringList written;
    pause.setWriter([&written](const QString &text) {
        written << text;
        return true;
    });
    // The depth must stay at 0 here; if it fell to -1, the scope below would bring it only to 0
    // and the depth check would fail.
    pause.resume(); // nothing paused: nothing sent
    {
        MonitorPause::Scope outer(pause);
        // The depth goes from 1 to 2 and back to 1. Text is sent only on the steps from 0 to 1 and
        // from 1 to 0, so this pair writes nothing and the scope's end sends the resume.
        pause.pause();
        pause.resume();
        QCOMPARE(pause.depth(), 1);
    }
    QCOMPARE(written, (QStringList{QStringLiteral("StopMonitorDataSend"), QStringLiteral("ResumeMonitorDataSend")}));
    QCOMPARE(pause.depth(), 0);
}

QTEST_GUILESS_MAIN(TestAdapterRecords)
#include "tst_adapterrecords.moc"
