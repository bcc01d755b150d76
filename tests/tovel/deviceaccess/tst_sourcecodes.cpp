/*
 * Checks table and value functions that need no device or link: the mapping of video source
 * numbers to card codes and back, the decoding of the first timing of an EDID, the choice of a
 * device description by version and model, and the defaults and texts of the apply types. Each
 * test calls the functions directly and compares against fixed numbers, so the tests share no
 * state and can run in any order. One helper builds the EDID that both decoding tests read.
 */
#include "applytypes.h"
#include "capabilitylookup.h"
#include "edidcodec.h"
#include "gsourceutils.h"

#include "devicecapability.h"

#include <QtTest>

using namespace Tovel;

class TestSourceCodes : public QObject
{
    Q_OBJECT
private slots:
    void backupCodesRoundTrip();
    void inputSelectCodes_data();
    void inputSelectCodes();
    void selectedSourceTables();
    void realEdidDecodes();
    void edidEdges();
    void capabilityPolicies();
    void vocabularyDefaults();
};

// Eleven bases with ports 0 to 4 give 55 sources. Each must read back as itself, and the size of
// the set proves that no two share a code.
void TestSourceCodes::backupCodesRoundTrip()
{
    QSet<int> codes;
    for (int base : {0, 16, 32, 48, 64, 80, 96, 112, 128, 144, 160}) {
        for (int port = 0; port <= 4; ++port) {
            const unsigned char code = GSourceUtils::GetVideoSourceChangeDatahotback(base + port);
            codes.insert(code);
            QCOMPARE(GSourceUtils::GetCurrentSourceTypehotback(code), base + port);
        }
    }
    QCOMPARE(codes.size(), 55);
    QCOMPARE(int(GSourceUtils::GetVideoSourceChangeDatahotback(16)), 0x00);
    QCOMPARE(int(GSourceUtils::GetVideoSourceChangeDatahotback(163)), 0x13);
    // 176 and 192 lie outside the round trip: both become 0x58, which reads back as 16, so the
    // source is lost on the way.
    QCOMPARE(int(GSourceUtils::GetVideoSourceChangeDatahotback(176)), 0x58);
    QCOMPARE(int(GSourceUtils::GetVideoSourceChangeDatahotback(192)), 0x58);
    QCOMPARE(GSourceUtils::GetCurrentSourceTypehotback(0x58), 16);
    QCOMPARE(int(GSourceUtils::GetVideoSourceChangeDatahotback(255)), 0xFF);
    QCOMPARE(GSourceUtils::GetCurrentSourceTypehotback(0xFF), 16);
}

// Several sources share one select code, so the way back has a column of its own. 32 and 96 both
// send 0x05, and 0x05 reads back as 160.
void TestSourceCodes::inputSelectCodes_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("back");
    QTest::newRow("dvi") << 16 << 0x58 << 16;
    // The port is not part of this code: 19 sends the same 0x58 as 16 and comes back as 16.
    QTest::newRow("dvi port 3") << 19 << 0x58 << 16;
    QTest::newRow("hdmi2.0") << 32 << 0x05 << 160;
    QTest::newRow("hdmi1.4") << 96 << 0x05 << 160;
    QTest::newRow("dp1.2") << 48 << 0x5F << 144;
    QTest::newRow("sdi") << 64 << 0x01 << 64;
    QTest::newRow("dual dvi") << 80 << 0x61 << 80;
    QTest::newRow("hdbaset") << 192 << 0x3F << 192;
    QTest::newRow("none") << 255 << 0xFF << 16;
}

void TestSourceCodes::inputSelectCodes()
{
    QFETCH(int, source);
    QFETCH(int, code);
    QFETCH(int, back);
    QCOMPARE(int(GSourceUtils::GetVideoSourceChangeData(source)), code);
    QCOMPARE(GSourceUtils::GetCurrentSourceType(quint8(code)), back);
}

// The two tables are not inverses. 144 becomes 48 and returns to 144, but 96 becomes 32 and
// returns as 160. A number without an entry, such as 99, falls back to 16.
void TestSourceCodes::selectedSourceTables()
{
    QCOMPARE(GSourceUtils::GetVideoSelctedData(96), 32);
    QCOMPARE(GSourceUtils::GetVideoSelctedData(144), 48);
    QCOMPARE(GSourceUtils::GetVideoSelctedData(81), 81);
    QCOMPARE(GSourceUtils::GetVideoSelctedData(19), 16);
    QCOMPARE(GSourceUtils::GetSelectedSouurce(32), 160);
    QCOMPARE(GSourceUtils::GetSelectedSouurce(48), 144);
    QCOMPARE(GSourceUtils::GetSelectedSouurce(99), 16);
}

namespace {
// A 1080p60 base block as monitors announce it: CEA 148.5 MHz timing,
// digital separate sync, both polarities positive.
QByteArray edid1080p60()
{
    QByteArray e = QByteArray::fromHex("00ffffffffffff004c2d320c01000000"
                                       "2c1a0103803c22782a5295a556549d25"
                                       "0e5054bfef80714f81c0810081809500"
                                       "a9c0b300010108e8003040f0")
                   ;
    // The hex above holds 60 bytes. Cutting at 54 makes the 18 bytes appended next start exactly
    // where the first detailed timing belongs.
    e.resize(54);
    e += QByteArray::fromHex("023a801871382d40582c4500132a2100001e");
    e += QByteArray(128 - e.size(), '\0');
    int sum = 0;
    for (int i = 0; i < 127; ++i)
        sum += quint8(e.at(i));
    // Makes the 128 bytes sum to a multiple of 256. The outer modulo turns 256 into 0 when the sum
    // already is one.
    e[127] = char((256 - sum % 256) % 256);
    e += QByteArray(128, '\0');
    return e;
}
} // namespace

// Width and blanking share their high bits in one byte: 0x80, 0x18 and 0x71 give 0x780 = 1920 and
// 0x118 = 280.
void TestSourceCodes::realEdidDecodes()
{
    const EdidTiming t = decodeFirstTiming(edid1080p60());
    QCOMPARE(t.pixelClock, 14850);
    QCOMPARE(t.hActive, 1920);
    QCOMPARE(t.hBlank, 280);
    QCOMPARE(t.vActive, 1080);
    QCOMPARE(t.vBlank, 45);
    QCOMPARE(t.hFrontPorch, 88);
    QCOMPARE(t.hSync, 44);
    QCOMPARE(t.vFrontPorch, 4);
    QCOMPARE(t.vSync, 5);
    QVERIFY(t.hPolarity && t.vPolarity);
    QCOMPARE(t.hTotal(), 2200);
    QCOMPARE(t.vTotal(), 1125);
    // The clock counts units of 10 kHz: 148,500,000 / (2200 * 1125) = 60.
    QCOMPARE(t.rate(), 60);
}

void TestSourceCodes::edidEdges()
{
    // Short data: missing bytes read as 0, polarities false, no frame, rate 0.
    QByteArray shortEdid = edid1080p60().left(60);
    EdidTiming t = decodeFirstTiming(shortEdid);
    QCOMPARE(t.hActive, 1920);
    // Sixty bytes still hold the low byte of the height, 0x38, but not the byte with its high
    // bits, so 1080 (0x438) reads as 56.
    QCOMPARE(t.vActive, 0x38);
    QVERIFY(!t.hPolarity && !t.vPolarity);
    EdidTiming zero;
    // A clock with both totals at 0 must give rate 0 instead of a division by zero.
    zero.pixelClock = 14850;
    QCOMPARE(zero.rate(), 0);
}

void TestSourceCodes::capabilityPolicies()
{
    DeviceCapability v40, v45, v50, other, unstated;
    // As read from files that give their versions; `unstated` keeps the
    // default of a file without one, which is no version to upgrade to.
    v40.setVersionProperty(4.0);
    v45.setVersionProperty(4.5);
    v50.setVersionProperty(5.0);
    other.setVersionProperty(4.2);
    CapabilityMap map;
    map.insert({3.95, 7}, &unstated);
    map.insert({4.0, 7}, &v40);
    map.insert({4.5, 7}, &v45);
    map.insert({5.0, 7}, &v50);
    // Another model between the versions of model 7, to show that a lookup keeps to the model
    // asked for.
    map.insert({4.2, 8}, &other);
    QCOMPARE(findCapability(map, 7, CapabilityPolicy::HighestNotAbove, 4.7), &v45);
    QCOMPARE(findCapability(map, 7, CapabilityPolicy::HighestNotAbove, 3.9), nullptr);
    // The entry keyed 3.95 is also above 3.9 but is passed over because its description states no
    // version. The Lowest policy below still returns it.
    QCOMPARE(findLowestAbove(map, 7, 3.9), &v40);
    QCOMPARE(findCapability(map, 7, CapabilityPolicy::Highest), &v50);
    QCOMPARE(findCapability(map, 7, CapabilityPolicy::Lowest), &unstated);
    QCOMPARE(findCapability(map, 9, CapabilityPolicy::Highest), nullptr);
    DeviceCapability described;
    // The key rounds the version. QCOMPARE tolerates about one part in 10^12 for doubles, so an
    // unrounded 4.5000001 would not pass as 4.5.
    described.Version = 4.5000001;
    described.ModelID = 4359;
    const ST_DeviceCabiltyKey key = ST_DeviceCabiltyKey::of(&described);
    QCOMPARE(key.m_dVersion, 4.5);
    QCOMPARE(key.m_iModelID, 4359);
}

// A result that nobody filled in counts as a quiet success that is not running, so code reporting
// a failure has to clear m_bSuccess itself.
void TestSourceCodes::vocabularyDefaults()
{
    const ST_OperationRes res;
    QCOMPARE(res.m_eTag, TagApply_None);
    QVERIFY(res.m_bSuccess && !res.m_bRunning && res.m_bQuiet && !res.m_bProgress);
    QVERIFY(res.m_strMessage.isEmpty() && res.m_strDevice.isEmpty());
    const ST_AdapterSetting setting;
    QCOMPARE(setting.m_eRollBack, RollBack_None);
    QVERIFY(!setting.m_pDeviceParas && setting.m_listSourceBackup.isEmpty());
    QCOMPARE(ApplyTr::title(TagApply_Refresh), QStringLiteral("刷新设备"));
    QVERIFY(ApplyTr::title(TagApply_TovelData).isEmpty());
    // Kind 1 reads the second picture back, kind 2 the main picture.
    QCOMPARE(ApplyTr::rollbackFailure(RollBack_Pip), QStringLiteral("回读副画面参数失败"));
    QCOMPARE(ApplyTr::rollbackFailure(RollBack_Scaling), QStringLiteral("回读主画面参数失败"));
    QVERIFY(ApplyTr::rollbackFailure(RollBack_EDID).isEmpty());
    QCOMPARE(rollbackDelaySeconds(RollBack_ReadAll), 5);
    QCOMPARE(rollbackDelaySeconds(RollBack_EDID), 3);
    QCOMPARE(rollbackDelaySeconds(RollBack_None), 0);
}

QTEST_GUILESS_MAIN(TestSourceCodes)
#include "tst_sourcecodes.moc"
