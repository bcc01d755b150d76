/*
 * Calls driver methods on a simulated sending card and checks three records of what happened: the
 * requests the proxy saw, the end signals and the failure reports. init builds a new proxy, driver
 * and parameter set for each row, and lambdas connected there fill m_ends and m_results. A typical
 * test starts one operation, waits in runUntilEnd and then compares addresses and data. A test
 * that starts a second operation clears m_ends first, since the wait returns as soon as that list
 * holds anything. Replies are scripted on the proxy with failWhen and replyWhen before the call.
 */
#include "tovelrig.h"

#include "edidcodec.h"
#include "gsourceutils.h"
#include "sendcardaccessoredid.h"

#include "hardwareinteractbase.h"

#include "testwait.h"

#include <QtTest>

using namespace Tovel;
using namespace TovelTest;

// The driver's single writes and their chains on the fake link proxy: the
// bytes each sends, the order of a chain, where it stops, what it reports.
class TestSetters : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void bytes_data();
    void bytes();
    void badRepliesAreReportedOnce_data();
    void badRepliesAreReportedOnce();
    void pictureChainWritesBothPicturesInOrder();
    void pictureChainStopsAtTheFirstBadReply();
    void displayModeFallbackIsChained_data();
    void displayModeFallbackIsChained();
    void audioChain();
    void templateLoadPollsAtMostEightTimes_data();
    void templateLoadPollsAtMostEightTimes();
    void missingGroupsEndAtOnce();
    void sourceSwitch_data();
    void sourceSwitch();
    void offsetsGoToTheDeviceGiven();
    void edidWrite_data();
    void edidWrite();
    void edidTimingMustFit_data();
    void edidTimingMustFit();
    void fourKBlockInHundredths();

private:
    DeviceCapability *capability(bool tr, int model = 4359);
    bool runUntilEnd();
    QList<FakeRequest> writes() const;

    FakeLinkProxy *m_proxy = nullptr;
    SendCardforTovelAccessor *m_driver = nullptr;
    DeviceSendCardParas *m_set = nullptr;
    // Lives as long as the fixture and is handed to makeCapability as owner, while the three
    // pointers above are remade for each row.
    QObject m_owner;
    // One entry per end signal, true for success. Tests compare the whole list, so a second end
    // from the same operation is a failure.
    QList<bool> m_ends;
    QList<ST_OperationRes> m_results;
};

void TestSetters::init()
{
    HardwareInteractBase::setTimeScale(TestTime::programScale(0.01));
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    setTable(*m_proxy, "P", 4359, 1);
    m_proxy->memory().addCard(SimulatedCardMemory::sender("P", 0));
    m_driver = new SendCardforTovelAccessor(m_proxy);
    connect(m_driver, &SendCardforTovelAccessor::sig_compltedExcuteAdapter, this,
            [this](enum_TagApply, bool ok) { m_ends.append(ok); });
    connect(m_driver, &SendCardforTovelAccessor::signal_NotifyCompletedApply, this,
            [this](const ST_OperationRes &r) { m_results.append(r); });
    m_set = new DeviceSendCardParas(DeviceBaseInfo(4359, "P", 0, true, 4), false);
    m_set->m_pCapability = capability(true);
    // The capability is in place before the driver takes the set. Tests that later give this set
    // another capability detach it with a null first and take it again.
    m_driver->takeDeviceParas(m_set);
    Tovel::DeviceBase address;
    address.comName = "P";
    address.portIndex = 255;
    address.scannerIndex = 0xFFFF;
    m_driver->initSendSenderDevice(address);
    // The default tag for the tests; badRepliesAreReportedOnce expects it back in the report, and
    // the EDID tests replace it.
    m_driver->initSendApplyType(TagApply_Color);
    m_driver->initSendApplyRollBackType(RollBack_None);
}

// Qt Test calls this after each data row. The driver goes first, as it was built on the proxy and
// was given the set. The lists belong to the fixture, which is shared by all rows, so a leftover
// end would let the next runUntilEnd return at once.
void TestSetters::cleanup()
{
    delete m_driver;
    delete m_proxy;
    delete m_set;
    m_ends.clear();
    m_results.clear();
    HardwareInteractBase::setTimeScale(1.0);
}

DeviceCapability *TestSetters::capability(bool tr, int model)
{
    return makeCapability(&m_owner, model, 4.0, 4, tr);
}

// Waits for an end of either kind, success or failure; false means that none came in time. Callers
// must check m_ends for the outcome.
bool TestSetters::runUntilEnd()
{
    return TestTime::waitUntil([this] { return !m_ends.isEmpty(); }, 5000);
}

// Drops the reads, so a chain can be compared by what it changes. Tests that care about reads use
// the proxy's full list.
QList<FakeRequest> TestSetters::writes() const
{
    QList<FakeRequest> out;
    for (const FakeRequest &r : m_proxy->requests()) {
        if (r.write)
            out.append(r);
    }
    return out;
}

// op selects the case of the switch in bytes(), so a new row needs a new case there. Multi-byte
// numbers in the expected data go low byte first.
void TestSetters::bytes_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QByteArray>("data");
    // 0x40 is the brightness, 0A 14 1E are 10, 20 and 30, and FB FF is -5 as 16-bit two's
    // complement.
    QTest::newRow("colour, brightness kept") << 0 << 0x13050001u << QByteArray::fromHex("400A141EFBFF");
    QTest::newRow("3D eye order") << 1 << 0x02000041u << QByteArray::fromHex("32");
    QTest::newRow("3D on") << 2 << 0x02000039u << QByteArray::fromHex("A8");
    QTest::newRow("front interface") << 3 << 0x02200115u << QByteArray::fromHex("00");
    QTest::newRow("rear interface") << 4 << 0x02200115u << QByteArray::fromHex("01");
    // One write of two bytes. In sourceSwitch the same 5A goes to this address alone and the value
    // follows to the next address.
    QTest::newRow("source type") << 5 << 0x02000022u << QByteArray::fromHex("5A03");
    // The mode byte 01, then six 16-bit values: 3840 = 0x0F00 gives 00 0F, 1080 = 0x0438 gives 38
    // 04, 1920 = 0x0780 gives 80 07, and the last 0 gives the final 00 00. That is 1 + 6 * 2 = 13
    // bytes.
    QTest::newRow("mosaic block") << 6 << 0x02200015u << QByteArray::fromHex("01000F380480073804800700" "00");
    QTest::newRow("zero frame delay") << 7 << 0x02000074u << QByteArray::fromHex("78");
    QTest::newRow("ADC") << 8 << 0x022000F0u << QByteArray::fromHex("00");
    QByteArray selfTest = QByteArray::fromHex("0302CD402010");
    // The third byte is computed from pattern 2 and code 5 with the GExactUtils helper, so the row
    // fixes its position rather than its value. The remaining bytes are brightness, interval and
    // speed.
    selfTest[2] = char(GExactUtils::getExactPatterData(enumExactPattern(2), enumPatternType_Color(5)));
    QTest::newRow("self test from the group") << 9 << 0x02200050u << selfTest;
    QTest::newRow("template save") << 10 << 0x02200071u << QByteArray::fromHex("03");
    // The data stays empty because bytes() checks this 256-byte block piece by piece.
    QTest::newRow("source backup pairs") << 11 << 0x13120000u << QByteArray();
}

void TestSetters::bytes()
{
    QFETCH(int, op);
    QFETCH(quint32, address);
    QFETCH(QByteArray, data);
    switch (op) {
    case 0: m_driver->setColor(10, 20, 30, -5, 0x40); break;
    case 1: m_driver->set3DLeftFirstThenRight(true); break;
    case 2: m_driver->set3DOpenFlg(true); break;
    case 3: m_driver->setIsFrontInterface(true); break;
    case 4: m_driver->setIsFrontInterface(false); break;
    case 5: m_driver->setDviMode(TGProtocolParser::DviSelectMode(3)); break;
    case 6:
        m_driver->setMosaicAllParas(TGProtocolParser::Mosaic_Mode1, 3840, 1080, 1920, 1080, 1920, 0);
        break;
    case 7: m_driver->setZeroFrameDelay(TGProtocolParser::ZeroFrameDelay_Set); break;
    case 8: m_driver->setADCAdjust(); break;
    case 9:
        m_set->m_pSelfTestParas->m_iExactPattern = 2;
        m_set->m_pSelfTestParas->m_iPatternCode = 5;
        m_set->m_pSelfTestParas->m_iBrightness = 0x40;
        m_set->m_pSelfTestParas->m_iInterval = 0x20;
        m_set->m_pSelfTestParas->m_iSpeed = 0x10;
        // With a null argument the driver falls back to the self-test group of the set it took,
        // filled just above.
        m_driver->apply_selfTest(nullptr);
        break;
    case 10: m_driver->saveTemplate(3); break;
    case 11: {
        m_set->m_pSourceParas->m_iSourceBackupEnable = 91;
        SourceBackup first;
        first.m_eMainSource = 16;
        first.m_eBackupSource = 32;
        SourceBackup second;
        second.m_eMainSource = 48;
        second.m_eBackupSource = 9999; // not an input
        m_driver->setSourceParas({first, second});
        break;
    }
    default: QFAIL("no such case");
    }
    QVERIFY(runUntilEnd());
    QCOMPARE(m_ends, QList<bool>{true});
    QVERIFY(m_results.isEmpty());
    const QList<FakeRequest> sent = writes();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().address, address);
    // The header is 91 = 0x5B and the pair count 2, padded to 16 bytes. Four bytes per pair
    // follow, with the pair's number, from 1, in the second. For the second pair the backup 9999
    // becomes FF between two bytes of 02. Two pairs end at 16 + 2 * 4 = 24, and the rest is zero.
    if (op == 11) {
        const QByteArray block = sent.first().data;
        QCOMPARE(block.size(), 256);
        QCOMPARE(block.left(2), QByteArray::fromHex("5B02"));
        QCOMPARE(block.mid(2, 14), QByteArray(14, '\0'));
        const QByteArray pairs = block.mid(16, 8);
        QCOMPARE(quint8(pairs.at(1)), quint8(1));
        QCOMPARE(pairs.mid(5), QByteArray::fromHex("02FF02"));
        QCOMPARE(block.mid(24), QByteArray(256 - 24, '\0'));
        return;
    }
    QCOMPARE(sent.first().data.toHex(), data.toHex());
}

// Tells a refusal by the card from a failure of the link: ack 4 is reported with quiet off, a
// timeout with quiet on. The op numbers belong to this test and differ from those in bytes().
void TestSetters::badRepliesAreReportedOnce_data()
{
    QTest::addColumn<int>("ack");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("quiet");
    QTest::newRow("ack 4 on a listed tag") << 4 << 0 << QStringLiteral("不支持") << false;
    QTest::newRow("transport failure on ApplyAll") << 0 << 1 << QString() << true;
    QTest::newRow("transport failure on the mosaic block") << 0 << 2 << QStringLiteral("设置拼接所有参数失败")
                                                           << true;
}

void TestSetters::badRepliesAreReportedOnce()
{
    QFETCH(int, ack);
    QFETCH(int, op);
    QFETCH(QString, text);
    QFETCH(bool, quiet);
    // An ack of 0 in the table stands for no usable reply and selects the timeout. Any other value
    // arrives over a working link.
    if (ack)
        m_proxy->failWhen(FakeLinkProxy::any(), CommResults::ok, PackageResults::ok, unsigned(ack));
    else
        m_proxy->failWhen(FakeLinkProxy::any(), CommResults::timeout, PackageResults::timeOut);
    switch (op) {
    case 0: m_driver->setADCAdjust(); break;
    case 1: m_driver->setApplytoALL(true); break;
    default: m_driver->setMosaicAllParas(TGProtocolParser::Mosaic_Mode1, 1, 2, 3, 4, 5, 6); break;
    }
    QVERIFY(runUntilEnd());
    // runUntilEnd returns at the first end, so this pause gives a second end or report the time to
    // show up before the counts are compared.
    QTest::qWait(50);
    QCOMPARE(m_ends, QList<bool>{false});
    QCOMPARE(m_results.size(), 1);
    QCOMPARE(m_results.first().m_strMessage, text);
    QCOMPARE(m_results.first().m_bQuiet, quiet);
    QCOMPARE(m_results.first().m_eTag, TagApply_Color);
}

// applyPip produces eleven writes whose order is compared as a whole; 0x02200044 and 0x0220003B
// each occur twice. The window block holds width, height and offsets, low byte first: 640 = 0x0280
// gives 80 02, 360 gives 68 01, 100 gives 64 00 and 50 gives 32 00.
void TestSetters::pictureChainWritesBothPicturesInOrder()
{
    PipParas *pip = m_set->m_pOutputParas->m_pPipParas;
    pip->ShowPipParas = true;
    pip->m_iPipTransparency = 128;
    pip->m_iPIPWindowWidth = 640;
    pip->m_iPIPWindowHeight = 360;
    pip->m_iPIPWindowOffsetX = 100;
    pip->m_iPIPWindowOffsetY = 50;
    pip->PIPCropDisabl = false;
    // Set to a non-zero mode so that the 0 in the first write shows the chain switching splicing
    // off whatever the set says.
    m_set->m_pOutputParas->m_pMosaicParas->MosaicMode = 2;
    m_driver->applyPip(pip);
    QVERIFY(runUntilEnd());
    QCOMPARE(m_ends, QList<bool>{true});
    const QList<FakeRequest> sent = writes();
    QCOMPARE(addresses(sent), (QList<quint32>{0x02200015, 0x02200044, 0x02200033, 0x0220003B, 0x0220003B, 0x02200030,
                                              0x02200032, 0x02200044, 0x02200005, 0x0220000D, 0x02200000}));
    QCOMPARE(quint8(sent.at(0).data.at(0)), quint8(0)); // splicing off
    QCOMPARE(sent.at(2).data.toHex(), QByteArray("8002680164003200"));
    QCOMPARE(quint8(sent.at(3).data.at(0)), quint8(0));
    QCOMPARE(sent.at(5).data.toHex(), QByteArray("01"));
    QCOMPARE(sent.at(6).data.toHex(), QByteArray("80"));
    QVERIFY(m_driver->pictureApply());
    // The layout write of its own clears the picture mark.
    m_ends.clear();
    m_driver->setPIPLayout(0);
    QVERIFY(runUntilEnd());
    QVERIFY(!m_driver->pictureApply());
}

// applyScaling starts with the same three addresses as applyPip. The third one times out; it still
// counts as a recorded write, so the list ends with it, and the message names the sub-picture
// window.
void TestSetters::pictureChainStopsAtTheFirstBadReply()
{
    m_proxy->failWhen(FakeLinkProxy::addressIs(0x02200033), CommResults::timeout, PackageResults::timeOut);
    m_driver->applyScaling(m_set->m_pOutputParas->m_pScalingParas);
    QVERIFY(runUntilEnd());
    QTest::qWait(50);
    QCOMPARE(m_ends, QList<bool>{false});
    QCOMPARE(m_results.size(), 1);
    QCOMPARE(m_results.first().m_strMessage, QStringLiteral("设置副画面窗体区域失败"));
    QCOMPARE(addresses(writes()), (QList<quint32>{0x02200015, 0x02200044, 0x02200033}));
}

// The values column joins the one-byte writes in order. Normal clears all three registers; frozen
// sends FF to 0x02000102 and black sends FF to 0x02000100, each clearing the other one and leaving
// 0x02000101 alone.
void TestSetters::displayModeFallbackIsChained_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<quint32>>("order");
    QTest::addColumn<QByteArray>("values");
    QTest::newRow("normal") << 0 << QList<quint32>{0x02000102, 0x02000101, 0x02000100} << QByteArray::fromHex("000000");
    QTest::newRow("frozen") << 1 << QList<quint32>{0x02000102, 0x02000100} << QByteArray::fromHex("FF00");
    QTest::newRow("black") << 2 << QList<quint32>{0x02000102, 0x02000100} << QByteArray::fromHex("00FF");
}

void TestSetters::displayModeFallbackIsChained()
{
    QFETCH(int, mode);
    QFETCH(QList<quint32>, order);
    QFETCH(QByteArray, values);
    // Model 4097 without the video-processor space takes the chained path.
    m_driver->takeDeviceParas(nullptr);
    m_set->m_pCapability = capability(false, 4097);
    m_driver->takeDeviceParas(m_set);
    m_driver->setDisplayControl(mode);
    QVERIFY(runUntilEnd());
    QCOMPARE(m_ends, QList<bool>{true});
    const QList<FakeRequest> sent = writes();
    QCOMPARE(addresses(sent), order);
    QByteArray got;
    for (const FakeRequest &r : sent) {
        // Port 255 and card 0xFFFF are the address given in init and must reach each write of the
        // chain unchanged.
        QCOMPARE(r.deviceType, 1);
        QCOMPARE(int(r.port), 255);
        QCOMPARE(int(r.card), 0xFFFF);
        got.append(r.data);
    }
    QCOMPARE(got.toHex(), values.toHex());

    // A failed first switch stops the chain: the others are not written.
    m_ends.clear();
    m_proxy->clearRequests();
    // The failure is set after the good run. The one write counted below is the failed one itself.
    m_proxy->failWhen(FakeLinkProxy::addressIs(0x02000102), CommResults::timeout, PackageResults::timeOut);
    m_driver->setDisplayControl(mode);
    QVERIFY(runUntilEnd());
    QCOMPARE(m_ends, QList<bool>{false});
    QCOMPARE(writes().size(), 1);
}

// Covers the three ways into the audio writes: switching on sends three, the volume two, and the
// mode alone one. The 4d checked below is the volume 77 from the set, not an argument of
// setAudioOpen.
void TestSetters::audioChain()
{
    m_set->m_pAudioParas->Volume = 77;
    m_set->m_pAudioParas->VoiceMode = 1;
    // On alone (tag 31) writes on, the cached volume and the mode.
    m_driver->setAudioOpen(true);
    QVERIFY(runUntilEnd());
    QCOMPARE(addresses(writes()), (QList<quint32>{0x022000A0, 0x022000A1, 0x022000A2}));
    QCOMPARE(writes().at(1).data.toHex(), QByteArray("4d"));
    // The volume alone (tag 30) also writes the mode.
    m_ends.clear();
    m_proxy->clearRequests();
    m_driver->setVolume(3);
    QVERIFY(runUntilEnd());
    QCOMPARE(addresses(writes()), (QList<quint32>{0x022000A1, 0x022000A2}));
    // Without the video-processor space: no on/off, the mode to the audio-control register.
    m_driver->takeDeviceParas(nullptr);
    m_set->m_pCapability = capability(false, 4097);
    m_driver->takeDeviceParas(m_set);
    m_ends.clear();
    m_proxy->clearRequests();
    m_driver->setAudioOpen(true);
    QVERIFY(runUntilEnd());
    // The refusal is decided without any traffic: it ends with a failure and a message that the
    // device cannot switch audio on or off.
    QCOMPARE(m_ends, QList<bool>{false});
    QCOMPARE(m_results.last().m_strMessage, QStringLiteral("当前设备不支持音频的开启/关闭"));
    QCOMPARE(m_proxy->requestCount(), 0);
    // No request was sent above, so the proxy's list is still empty and only the ends need
    // clearing.
    m_ends.clear();
    m_driver->setVoiceMode(TGProtocolParser::Voice_Fixed);
    QVERIFY(runUntilEnd());
    QCOMPARE(addresses(writes()), (QList<quint32>{0x0200000B}));
    QCOMPARE(writes().first().data.toHex(), QByteArray("01"));
}

// The state is one byte: 2 counts as finished, 1 as still loading. The reads column leaves out the
// write that starts the load, so the test expects 1 + 8 = 9 requests when loading never finishes.
void TestSetters::templateLoadPollsAtMostEightTimes_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<int>("reads");
    QTest::addColumn<bool>("ok");
    QTest::newRow("finished at once") << QByteArray(1, 2) << 1 << true;
    QTest::newRow("never finished") << QByteArray(1, 1) << 8 << false;
}

void TestSetters::templateLoadPollsAtMostEightTimes()
{
    QFETCH(QByteArray, state);
    QFETCH(int, reads);
    QFETCH(bool, ok);
    m_proxy->replyWhen(FakeLinkProxy::addressIs(0x02200073), state);
    for (int round = 0; round < 2; ++round) {
        // A second load after a failed one gets the full eight reads again.
        m_ends.clear();
        m_proxy->clearRequests();
        m_driver->loadTemplate(4);
        QVERIFY(TestTime::waitUntil([this] { return !m_ends.isEmpty(); }, 10000));
        // Leaves time for a surplus poll, which would raise the request count.
        QTest::qWait(80);
        QCOMPARE(m_ends, QList<bool>{ok});
        const QList<FakeRequest> all = m_proxy->requests();
        QCOMPARE(all.size(), 1 + reads);
        QCOMPARE(all.first().data.toHex(), QByteArray("04"));
        if (!ok)
            QCOMPARE(m_results.last().m_strMessage, QStringLiteral("读取加载模板状态失败"));
    }
}

// The ends are compared with no wait, so these refusals must be signalled before the call returns.
// Each call adds one false to the list, and nothing reaches the proxy.
void TestSetters::missingGroupsEndAtOnce()
{
    m_driver->takeDeviceParas(nullptr);
    DeviceSendCardParas bare;
    bare.m_pCapability = capability(true);
    m_driver->takeDeviceParas(&bare);
    m_driver->apply_selfTest(nullptr);
    QCOMPARE(m_ends, QList<bool>{false});
    QCOMPARE(m_results.last().m_strMessage, QStringLiteral("自测试参数无效"));
    m_driver->applyMosaic(nullptr);
    m_driver->applyScaling(nullptr);
    m_driver->setThreshold(nullptr);
    QCOMPARE(m_ends, (QList<bool>{false, false, false, false}));
    QCOMPARE(m_proxy->requestCount(), 0);
    // A display mode outside 0 to 2 on a receiving-card model ends too.
    bare.m_pCapability = capability(false, 4097);
    m_driver->takeDeviceParas(&bare);
    m_driver->setDisplayControl(7);
    QCOMPARE(m_ends.size(), 5);
    // bare is a local and dies at the end of this function, while the driver lives until cleanup,
    // so the driver must be given another set first.
    m_driver->takeDeviceParas(m_set);
}

// The path depends on model and channel. Model 4357 uses the two older registers even with the
// video-processor space, and the second channel is refused without that space, before any write.
void TestSetters::sourceSwitch_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("tr");
    QTest::addColumn<bool>("spliced");
    QTest::addColumn<bool>("channelA");
    QTest::addColumn<QList<quint32>>("order");
    QTest::addColumn<bool>("ok");
    QTest::newRow("video processor") << 4359 << true << false << true << QList<quint32>{0x0220002D} << true;
    QTest::newRow("spliced input first unspliced") << 4359 << true << true << true
                                                  << QList<quint32>{0x020001A6, 0x0220002D} << true;
    QTest::newRow("model 4357 through the select register") << 4357 << true << false << true
                                                           << QList<quint32>{0x02000022, 0x02000023} << true;
    QTest::newRow("older model") << 4097 << false << false << true << QList<quint32>{0x02000022, 0x02000023} << true;
    QTest::newRow("second channel on an older model") << 4097 << false << false << false << QList<quint32>{}
                                                      << false;
    QTest::newRow("second channel") << 4359 << true << false << false << QList<quint32>{0x02200031} << true;
}

void TestSetters::sourceSwitch()
{
    QFETCH(int, model);
    QFETCH(bool, tr);
    QFETCH(bool, spliced);
    QFETCH(bool, channelA);
    QFETCH(QList<quint32>, order);
    QFETCH(bool, ok);
    m_driver->takeDeviceParas(nullptr);
    m_set->m_pCapability = capability(tr, model);
    // Input 16 is the source in use, and its entry carries the splice value. A splice of 168 makes
    // the driver write 00 to 0x020001A6 before it switches to 32.
    m_set->m_pControlParas->m_iSourceCHA = 16;
    auto *current = new InputSourceParam;
    current->setParent(m_set->m_pInputParas);
    current->m_iSplices = spliced ? 168 : 0;
    m_set->m_pInputParas->m_mapInputSource.insert(enumVideoSource(16), current);
    m_driver->takeDeviceParas(m_set);
    const int inputs = m_set->m_pInputParas->m_mapInputSource.size();
    if (channelA)
        m_driver->setVideoSourceInputCHA(32);
    else
        m_driver->setVideoSourceInputCHB(32);
    QVERIFY(runUntilEnd());
    QCOMPARE(m_ends, QList<bool>{ok});
    const QList<FakeRequest> sent = writes();
    QCOMPARE(addresses(sent), order);
    if (spliced)
        QCOMPARE(sent.first().data.toHex(), QByteArray("00"));
    if (order.size() == 2 && order.first() == 0x02000022) {
        QCOMPARE(sent.at(0).data.toHex(), QByteArray("5a"));
        QCOMPARE(int(quint8(sent.at(1).data.at(0))), int(GSourceUtils::GetVideoSourceChangeData(32)));
    }
    if (!ok)
        QCOMPARE(m_results.last().m_strMessage, QStringLiteral("非TR设备不支持副源操作"));
    // The switch must not add an entry to the map, as operator[] on a Qt map does for a missing
    // key.
    QCOMPARE(m_set->m_pInputParas->m_mapInputSource.size(), inputs);
}

// Both calls name their target, so the address from init plays no part. -2 goes out as FE FF.
// short(70000) wraps to 70000 - 65536 = 4464 = 0x1170 and goes out as 70 11, followed by FF FF for
// -1.
void TestSetters::offsetsGoToTheDeviceGiven()
{
    Tovel::DeviceBase device;
    device.comName = "P";
    device.senderIndex = 0;
    m_driver->SetDviOffsetX(device, -2, true);
    m_driver->setVideoScreenOffset("P", 0, short(70000), -1);
    // These writes give no end signal, so the wait is on the number of requests instead.
    WAIT_COMPARE(m_proxy->requestCount(), 2);
    QTest::qWait(50);
    const QList<FakeRequest> sent = writes();
    QCOMPARE(sent.at(0).address, 0x02000028u);
    QCOMPARE(sent.at(0).data.toHex(), QByteArray("feff"));
    QCOMPARE(sent.at(1).address, 0x02200001u);
    QCOMPARE(sent.at(1).data.toHex(), QByteArray("7011ffff"));
    // Direct writes end no operation and report nothing.
    QVERIFY(m_ends.isEmpty());
    QVERIFY(m_results.isEmpty());
}

// Each EDID update is a select on 0x020001A5, a read at 0x08000000, the same select again and a
// write. Spliced inputs do this for both sub-ports, after the splice register; unspliced ones do
// it once, with 0x02000178 written first. The data bits at 0x03100109 come last, and a failed
// splice write stops everything after it.
void TestSetters::edidWrite_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<int>("splices");
    QTest::addColumn<bool>("spliceFails");
    QTest::addColumn<QList<quint32>>("order");
    QTest::addColumn<bool>("ok");
    QTest::newRow("one input") << 1 << 0 << false
                               << QList<quint32>{0x020001A5, 0x08000000, 0x020001A5, 0x08000000, 0x03100109}
                               << true;
    QTest::newRow("two inputs spliced") << 2 << 168 << false
                                        << QList<quint32>{0x020001A6, 0x020001A5, 0x08000000, 0x020001A5, 0x08000000,
                                                          0x020001A5, 0x08000000, 0x020001A5, 0x08000000,
                                                          0x03100109}
                                        << true;
    QTest::newRow("two inputs, not spliced") << 2 << 0 << false
                                             << QList<quint32>{0x02000178, 0x020001A6, 0x020001A5, 0x08000000,
                                                               0x020001A5, 0x08000000, 0x03100109}
                                             << true;
    QTest::newRow("failed splice write") << 2 << 168 << true << QList<quint32>{0x020001A6} << false;
}

// No timing is put into m_mapEDID here, so the entry found at the end is the driver's own, built
// with the blanking it read from the simulated card. For that the EDID must be in the card's
// memory before setInputParas starts.
void TestSetters::edidWrite()
{
    QFETCH(int, ports);
    QFETCH(int, splices);
    QFETCH(bool, spliceFails);
    QFETCH(QList<quint32>, order);
    QFETCH(bool, ok);
    m_set->m_pCapability->m_videoSourceMap.insert(enumVideoSource(16), ST_DeviceUnit{QStringLiteral("DVI"), ports, 0, 1});
    auto *param = new InputSourceParam;
    param->setParent(m_set->m_pInputParas);
    param->m_iSplices = splices;
    param->m_iDataBits = 120;
    m_set->m_pInputParas->m_mapInputSource.insert(enumVideoSource(16), param);
    // The device's EDID: 1080p60 timing with its blanking.
    QByteArray edid(256, '\0');
    EdidTiming t;
    t.pixelClock = 14850;
    t.hActive = 1920;
    t.hBlank = 280;
    t.vActive = 1080;
    t.vBlank = 45;
    QVERIFY(encodeFirstTiming(edid, t));
    m_proxy->memory().setBytes(SimulatedCardMemory::sender("P", 0), 0x08000000, edid);
    if (spliceFails)
        m_proxy->failWhen(FakeLinkProxy::addressIs(0x020001A6), CommResults::timeout, PackageResults::timeOut);
    m_driver->edidAccessor()->initDeviceParasData(m_set);
    m_driver->initSendApplyType(TagApply_SetInputParas);
    m_driver->setInputParas(16);
    QVERIFY(TestTime::waitUntil([this] { return !m_ends.isEmpty(); }, 5000));
    QCOMPARE(m_ends, QList<bool>{ok});
    QList<quint32> seen;
    QByteArray selects;
    QByteArray written;
    for (const FakeRequest &r : m_proxy->requests()) {
        seen.append(r.address);
        if (r.write && r.address == 0x020001A5)
            selects.append(r.data);
        // Each write replaces the one before, so with two spliced sub-ports this keeps the second
        // one's EDID.
        if (r.write && r.address == 0x08000000)
            written = r.data;
    }
    QCOMPARE(seen, order);
    if (!ok)
        return;
    // Each select value appears twice, for the read and for the write: 11 11 then 12 12 for the
    // spliced pair, 10 10 for a single EDID.
    QCOMPARE(selects.toHex(), QByteArray(ports == 2 && splices == 168 ? "11111212" : "1010"));
    // The timing under the sub-port's key, with the device's blanking.
    const int key = ports >= 2 ? 17 : 16;
    InputSourceEDIDParam *timing = param->m_mapEDID.value(enumVideoSource(key));
    QVERIFY(timing);
    // 1920 + 280 = 2200 and 1080 + 45 = 1125. At 60 Hz the clock is 2200 * 1125 * 60 / 10000 =
    // 14850 = 0x3A02, stored as 02 3a at byte 54.
    QCOMPARE(timing->ValHTotal, 2200);
    QCOMPARE(timing->ValVTotal, 1125);
    QCOMPARE(written.mid(54, 2).toHex(), QByteArray("023a"));
    int sum = 0;
    for (int i = 0; i < 128; ++i)
        sum += quint8(written.at(i));
    // The bytes of an EDID block must add up to 0 modulo 256, so the checksum has to be renewed
    // after the timing changes.
    QCOMPARE(sum % 256, 0);
    QCOMPARE(m_proxy->requests().last().data.toHex(), QByteArray("78"));
}

// The record's values against the descriptor's fields; the blankings are the
// device's (280 and 45). What does not fit is refused before the write.
void TestSetters::edidTimingMustFit_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("frontPorch");
    QTest::addColumn<int>("vSync");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QByteArray>("written"); // bytes 54 to 65, empty when refused
    QTest::addColumn<QString>("message");    // the refusal: the value and its field's range
    // (4095 + 280) x (1080 + 45) x 60 / 10000 = 29531 = 0x735b.
    QTest::newRow("largest that fit") << 4095 << 1023 << 63 << 60.0
                                      << QByteArray::fromHex("5b73" "ff18f1" "382d40" "ff00" "0f" "c3") << QString();
    QTest::newRow("width over 12 bits") << 4096 << 0 << 0 << 60.0 << QByteArray()
                                        << QStringLiteral("EDID时序中的宽度为4096，超出可写的范围0到4095，请改为此范围内的值后重试");
    QTest::newRow("front porch over 10 bits")
        << 1920 << 1024 << 0 << 60.0 << QByteArray()
        << QStringLiteral("EDID时序中的水平前肩为1024，超出可写的范围0到1023，请改为此范围内的值后重试");
    QTest::newRow("vertical sync over 6 bits") << 1920 << 0 << 64 << 60.0 << QByteArray()
                                               << QStringLiteral("EDID时序中的垂直同步为64，超出可写的范围0到63，请改为此范围内的值后重试");
    // 2200 x 1125 x 300 / 10000 = 74250 (742.50 MHz); 16 bits hold 655.35 MHz.
    QTest::newRow("pixel clock over 16 bits")
        << 1920 << 0 << 0 << 300.0 << QByteArray()
        << QStringLiteral("EDID时序的像素时钟为742.50MHz，超出可写的范围0到655.35MHz，请减小分辨率、刷新率或消隐后重试");
}

// Unlike edidWrite, this test supplies the timing itself, under key 16 for the single port, and
// the driver adds the blanking from the device's EDID. An empty expected block marks a row that
// must be refused.
void TestSetters::edidTimingMustFit()
{
    QFETCH(int, width);
    QFETCH(int, frontPorch);
    QFETCH(int, vSync);
    QFETCH(double, rate);
    QFETCH(QByteArray, written);
    QFETCH(QString, message);
    m_set->m_pCapability->m_videoSourceMap.insert(enumVideoSource(16), ST_DeviceUnit{QStringLiteral("DVI"), 1, 0, 1});
    auto *param = new InputSourceParam;
    param->setParent(m_set->m_pInputParas);
    m_set->m_pInputParas->m_mapInputSource.insert(enumVideoSource(16), param);
    auto *timing = new InputSourceEDIDParam;
    timing->setParent(param);
    timing->ValWidth = width;
    timing->ValHeight = 1080;
    timing->ValHFrontProch = frontPorch;
    timing->ValVSync = vSync;
    timing->m_dRate = rate;
    param->m_mapEDID.insert(enumVideoSource(16), timing);
    QByteArray edid(256, '\0');
    EdidTiming t;
    t.pixelClock = 14850;
    t.hActive = 1920;
    t.hBlank = 280;
    t.vActive = 1080;
    t.vBlank = 45;
    QVERIFY(encodeFirstTiming(edid, t));
    m_proxy->memory().setBytes(SimulatedCardMemory::sender("P", 0), 0x08000000, edid);
    m_driver->edidAccessor()->initDeviceParasData(m_set);
    m_driver->initSendApplyType(TagApply_SetInputParas);
    m_driver->setInputParas(16);
    QVERIFY(TestTime::waitUntil([this] { return !m_ends.isEmpty(); }, 5000));
    QCOMPARE(m_ends, QList<bool>{!written.isEmpty()});
    QByteArray sent;
    for (const FakeRequest &r : m_proxy->requests()) {
        if (r.write && r.address == 0x08000000)
            sent = r.data;
    }
    // sent stays empty when no EDID was written, and mid() of an empty array is empty, so this one
    // comparison covers both outcomes.
    QCOMPARE(sent.mid(54, 12).toHex(), written.toHex());
    if (written.isEmpty())
        QCOMPARE(m_results.last().m_strMessage, message);
}

// The four channels are the quarters of a 3840 x 2160 picture, row by row. The block starts with
// the total size in 4 bytes, then 10 bytes per channel: x, y, width, height and rate, low byte
// first. Channel 1, counted from 0, is at 4 + 10 = 14, and its 6000 = 0x1770 ends as 70 17. The
// splice value follows the channels at 4 + 4 * 10 = 44.
void TestSetters::fourKBlockInHundredths()
{
    InputSourceParam param;
    param.m_iTotalWidth = 3840;
    param.m_iTotalHeight = 2160;
    param.m_iSplices = 168;
    for (int i = 0; i < 4; ++i) {
        param.m_listChannelRect.append(QRect(1920 * (i % 2), 1080 * (i / 2), 1920, 1080));
        param.m_listChannelRate.append(60);
    }
    const QByteArray b = SendCardAccessorEDID::From4KInfoToBytes(param);
    QCOMPARE(b.size(), 47);
    QCOMPARE(b.left(4).toHex(), QByteArray("000f7008"));
    QCOMPARE(b.mid(14, 10).toHex(), QByteArray("80070000800738047017")); // channel 1, 60 Hz as 6000
    QCOMPARE(quint8(b.at(44)), quint8(168));
    QCOMPARE(b.right(2), QByteArray(2, '\0'));
}

QTEST_GUILESS_MAIN(TestSetters)
#include "tst_setters.moc"
