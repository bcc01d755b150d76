/*
 * Exercises SendCardAccessor against a FakeLinkProxy that answers from simulated card memory, so
 * register addresses, byte layouts, request order and reports can be checked without hardware. A
 * fresh proxy and accessor are built before a test and torn down after it. A typical test seeds
 * card memory or a SenderDataInfo, lets run() start an operation and collect its completion
 * reports, then inspects the result flags, the values the accessor holds and the requests the
 * proxy recorded. Rules set on the proxy make requests fail, be refused or stay unanswered, and
 * are set before the operation they should affect.
 */
#include "accessortestsupport.h"
#include "kivocurrencycommon.h"
#include "sendcardaccessor.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// Seeded memory and the devices given to the accessor must use this same name, because it is part
// of the card key; with a different name a request would not reach the seeded bytes.
const QString Com = QStringLiteral("USB.Port.2.Hub.1");
constexpr quint32 EdidAddress = 0x08000000;
constexpr quint32 SourceTypeAddress = 0x020001A5;
constexpr quint32 MosaicTypeAddress = 0x020001A6;
// The 4K block is 47 bytes long and overlaps the two registers above: bytes 0 to 44 hold the
// layout, byte 45 lands on SourceTypeAddress (0x178 + 45 = 0x1A5) and byte 46 on
// MosaicTypeAddress. Writing the whole block therefore writes both registers too.
constexpr quint32 FourKAddress = 0x02000178;

CardKey senderCard(quint8 index = 0)
{
    return SimulatedCardMemory::sender(Com, index);
}

// An EDID whose first detailed timing is 1920 x 1080 with 280 x 45 blanking
// at a pixel clock of 148.5 MHz, with valid check sums.
QByteArray sampleEdid(bool zeroTiming = false)
{
    // Two EDID blocks of 128 bytes, each of which carries its own check sum.
    QByteArray edid(256, '\0');
    const QByteArray header = bytesOf({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00});
    edid.replace(0, 8, header);
    if (!zeroTiming) {
        // The clock is little endian in units of 10 kHz: 0x3A02 = 14850. Bytes 2 and 3 are the low
        // parts of width and horizontal blanking, and 0x71 supplies their high nibbles, giving
        // 0x780 = 1920 and 0x118 = 280. The next three bytes do the same for the lines: 0x438 =
        // 1080 and 0x02D = 45.
        const QByteArray timing = bytesOf({0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40});
        edid.replace(54, 8, timing);
    }
    // A marker in the second block, far from the timing, so a test can tell whether the rest of
    // the card's EDID survives a patch.
    edid[200] = char(0x42);
    // Must come after the last byte change, since the check sums cover the bytes set above.
    KivoCurrencyCommon::CalculateSum(&edid);
    return edid;
}

// Adds up the 128 bytes starting at first; a valid EDID block gives 0. The cast to quint8 matters
// because plain char may be signed. The array must hold at least first + 128 bytes.
int blockSum(const QByteArray &bytes, int first)
{
    int sum = 0;
    for (int i = first; i < first + 128; ++i)
        sum += quint8(bytes.at(i));
    return sum % 256;
}
} // namespace

// Qt Test runs the private slots as tests, calling init() and cleanup() around each one and, for
// data-driven tests, around each row. A slot ending in _data supplies the rows for the slot of the
// same name, so the two names must stay in step.
class TestSendCardAccessor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void baseInformationRead();
    void baseInformationFailureIsReportedAsFailure();
    void colourParametersComeFromTheirRegisters();
    void edidReadGivesRefreshRate_data();
    void edidReadGivesRefreshRate();
    void edidPatchMatchesWorkedExample();
    void edidWriteSendsValidCheckSums();
    void edidWriteWithFourKBlock();
    void fourKBlockWithoutWindows();
    void fourKRead();
    void extraSourceReadRestoresSourceType();
    void refusedRequestReportsAtOnce();
    void silentCardReportsAtDeadline();
    void sourceTypeSettingsEndWithEdid();
    void interceptReportsOnceAtTheEnd_data();
    void interceptReportsOnceAtTheEnd();
    void singleWrites_data();
    void singleWrites();
    void mirrorFlipRead();
    void mirrorFlipWriteNeedsTwoValues();
    void saveOverSeveralCards_data();
    void saveOverSeveralCards();
    void silentSaveEndsAtDeadline();
    void mappingFileLimits_data();
    void mappingFileLimits();
    void mappingWriteAndSolidify();

private:
    QList<QSharedPointer<ResultDataOfDevice>> run(const std::function<void()> &operation, int expected = 1);

    // Both objects are created in init() and deleted in cleanup(), so neither pointer may be kept
    // from one test to the next.
    FakeLinkProxy *proxy = nullptr;
    SendCardAccessor *accessor = nullptr;
};

void TestSendCardAccessor::init()
{
    // The time scale is static and outlives the accessor, so it is reset here and in cleanup().
    // Otherwise the tiny scale of a deadline test would carry over and cut short the waits of the
    // tests after it.
    HardwareInteractBase::setTimeScale(1.0);
    proxy = new FakeLinkProxy;
    proxy->start();
    accessor = new SendCardAccessor(proxy);
    DeviceBase device;
    device.comName = Com;
    accessor->setWriteDevice(device);
    // Sender 0 starts with a valid 1080p60 EDID, so tests that read or patch it need no setup of
    // their own.
    proxy->memory().setBytes(senderCard(), EdidAddress, sampleEdid());
}

void TestSendCardAccessor::cleanup()
{
    // The accessor was given the proxy's pointer, so it goes first, while the proxy still exists;
    // the proxy is stopped before it is deleted.
    delete accessor;
    proxy->stop();
    delete proxy;
    HardwareInteractBase::setTimeScale(1.0);
}

// Runs an operation and returns the completion reports it caused. It waits up to 10 seconds for
// the expected number, and a shortfall only logs a warning, so the caller has to check the size of
// the list. With expected = 0 the first wait ends at once and just the short settling time
// remains, which suits operations that should report nothing.
QList<QSharedPointer<ResultDataOfDevice>> TestSendCardAccessor::run(const std::function<void()> &operation,
                                                                    int expected)
{
    // The spy has to exist before the operation starts, because a refused request is reported from
    // inside the call itself.
    QSignalSpy spy(accessor, &HardwareInteractBase::OnNotifyCompletedEvent);
    operation();
    if (!QTest::qWaitFor([&] { return spy.count() >= expected; }, 10000))
        qWarning("no report");
    QTest::qWait(20); // nothing may follow the report
    return takeResults(spy);
}

void TestSendCardAccessor::baseInformationRead()
{
    // An index into this block is the offset from register 0x02000000. Index 11 is thus
    // 0x0200000B, which the audio write uses, and index 34 is 0x02000022, where the source type
    // settings go.
    QByteArray block(256, '\0');
    block[11] = char(2);
    block[34] = char(1);
    block[35] = char(3);
    // These offsets at 40 and 42 are decoys: they differ from the values at 0x02200001, so the
    // checks below show which of the two reads wins.
    block[40] = char(0x10);
    block[42] = char(0x20);
    block[70] = char(0x80); // 1920
    block[71] = char(0x07);
    block[72] = char(0x38); // 1080
    block[73] = char(0x04);
    block[76] = char(0x76);
    block[79] = char(5);
    proxy->memory().setBytes(senderCard(), 0x02000000, block);
    proxy->memory().setBytes(senderCard(), 0x03100109, bytesOf({1}));
    proxy->memory().setBytes(senderCard(), 0x02200001, bytesOf({0x34, 0x12, 0x02, 0x00}));
    SenderDataInfo info;
    // Asks for the separate screen offset read, which brings the sequence to three requests: the
    // base block, the HD enable byte and the offsets.
    info.readScreenOffset = true;
    accessor->setSendCardDataInfo(info);
    const auto results = run([this] { accessor->ReadSourceInfo(); });
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->resultType(), EResultType::ok);
    QVERIFY(results.first()->deviceInfoRead);
    QVERIFY(!results.first()->isWrite());
    const SenderDataInfo read = accessor->SendCardDataInfo();
    QCOMPARE(int(read.audioControlMode), 2);
    QCOMPARE(int(read.dviMode), 1);
    QCOMPARE(int(read.dviSelect), 3);
    QCOMPARE(read.inputWidth, 1920);
    QCOMPARE(read.inputHeight, 1080);
    QCOMPARE(int(read.paramByte76), 0x76);
    QCOMPARE(int(read.sourceType), 5);
    QCOMPARE(int(read.hdEnable), 1);
    QCOMPARE(read.dviOffsetX, 0x1234); // the screen offset read replaces the block's
    QCOMPARE(read.dviOffsetY, 2);
    QCOMPARE(proxy->requestCount(), 3);
}

void TestSendCardAccessor::baseInformationFailureIsReportedAsFailure()
{
    // A link error such as crcErr surfaces as commErr, while a failure in the answer package
    // surfaces as packErr. The deviceInfoRead flag must be set even on failure, so that a listener
    // can tell which operation failed.
    proxy->failWhen(FakeLinkProxy::tagIs("ControllerBaseInfo"), CommResults::crcErr);
    const auto results = run([this] { accessor->ReadSendBaseInfo(); });
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->resultType(), EResultType::commErr);
    QVERIFY(results.first()->deviceInfoRead);
    QVERIFY(!results.first()->edidRead);
}

void TestSendCardAccessor::edidReadGivesRefreshRate_data()
{
    QTest::addColumn<bool>("zeroTiming");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("rate");
    // The rate is the pixel clock divided by the total pixels: 148500000 / ((1920 + 280) * (1080 +
    // 45)) = 60.
    QTest::newRow("1080p60") << false << 1920 << 1080 << 60.0;
    // With a zero timing the totals are zero as well, so the rate must come out as 0 and not from
    // a division by zero.
    QTest::newRow("zeros") << true << 0 << 0 << 0.0;
}

void TestSendCardAccessor::edidReadGivesRefreshRate()
{
    QFETCH(bool, zeroTiming);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, rate);
    proxy->memory().setBytes(senderCard(), EdidAddress, sampleEdid(zeroTiming));
    const auto results = run([this] { accessor->ReadEDIDInfo(); });
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->resultType(), EResultType::ok);
    QVERIFY(results.first()->edidRead);
    QVERIFY(!results.first()->isWrite());
    const SenderDataInfo info = accessor->SendCardDataInfo();
    QCOMPARE(info.inputWidth, width);
    QCOMPARE(info.inputHeight, height);
    QCOMPARE(info.refreshRate, rate);
    QCOMPARE(proxy->requestCount(), 1);
    QCOMPARE(proxy->requests().first().address, EdidAddress);
    QCOMPARE(proxy->requests().first().timeout, 5000);
    QCOMPARE(accessor->edid(), sampleEdid(zeroTiming));
}

void TestSendCardAccessor::edidPatchMatchesWorkedExample()
{
    accessor->setEdid(sampleEdid());
    SenderDataInfo info;
    info.inputWidth = 1280;
    info.inputHeight = 720;
    // The patch rounds 59.94 to 60 before it computes the clock: (1280 + 280) * (720 + 45) * 60 /
    // 10000 = 7160 = 0x1BF8, sent as F8 1B. The unrounded rate would give 7153. The blanking is
    // kept from the EDID already loaded, hence 0x18 and 0x2D stay the same.
    info.refreshRate = 59.94;
    accessor->setSendCardDataInfo(info);
    QVERIFY(accessor->ReplaceNewValue());
    QCOMPARE(accessor->refusedEdidClock(), 0);
    const QByteArray edid = accessor->edid();
    QCOMPARE(edid.mid(54, 8), bytesOf({0xF8, 0x1B, 0x00, 0x18, 0x51, 0xD0, 0x2D, 0x20}));
    QCOMPARE(blockSum(edid, 0), 0);
    QCOMPARE(blockSum(edid, 128), 0);

    // 4280 * 4045 * 60 / 10000 = 103875, which is above 65535. The refusal must leave the stored
    // EDID untouched and keep the clock that did not fit, so the caller can show it.
    info.inputWidth = 4000; // the clock no longer fits 16 bits
    info.inputHeight = 4000;
    accessor->setSendCardDataInfo(info);
    QVERIFY(!accessor->ReplaceNewValue());
    QCOMPARE(accessor->edid(), edid);
    // The totals with the EDID's 280 x 45 blanking at 60 Hz, in 10 kHz.
    QCOMPARE(accessor->refusedEdidClock(), (4000 + 280) * (4000 + 45) * 60 / 10000);
    // Too short to be an EDID. The clock from the previous refusal must be cleared, or it would
    // wrongly explain this one.
    accessor->setEdid(QByteArray(100, '\0'));
    QVERIFY(!accessor->ReplaceNewValue());
    QCOMPARE(accessor->refusedEdidClock(), 0); // refused for another reason
}

void TestSendCardAccessor::edidWriteSendsValidCheckSums()
{
    SenderDataInfo info;
    info.inputWidth = 1280;
    info.inputHeight = 720;
    info.refreshRate = 59.94;
    info.sendHDEnable = true;
    info.hdEnable = 1;
    accessor->setSendCardDataInfo(info);
    // No EDID was loaded into the accessor, so the one written back is built on the card's own.
    // Finding the marker 0x42 at byte 200 afterwards proves that.
    const auto results = run([this] { accessor->SetEDID(); });
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->resultType(), EResultType::ok);
    QVERIFY(results.first()->edidWritten);
    QVERIFY(results.first()->isWrite());
    const QByteArray written = proxy->memory().bytes(senderCard(), EdidAddress, 256);
    QCOMPARE(written.mid(54, 2), bytesOf({0xF8, 0x1B}));
    QCOMPARE(blockSum(written, 0), 0);
    QCOMPARE(blockSum(written, 128), 0);
    QCOMPARE(int(quint8(written.at(200))), 0x42);
    // Polls for the HD enable request, so the check holds whether that request is sent before or
    // after the EDID report.
    QTRY_COMPARE(requestsTagged(*proxy, "m_writeHDEnable").size(), 1);
    QCOMPARE(proxy->memory().bytes(senderCard(), 0x03100109, 1), bytesOf({1}));
}

void TestSendCardAccessor::edidWriteWithFourKBlock()
{
    SenderDataInfo info;
    info.isMutiplySourceLayout = true;
    info.isEachSourceCanSet = true;
    info.sourceType = 7;
    info.refreshRate = 60.0;
    info.inputWidth = 1920;
    info.inputHeight = 1080;
    info.dvi4KWidth = 3840;
    info.dvi4KHeight = 2160;
    info.dvi4KMode = 2;
    // QRect takes inclusive corners, so a right edge of 1919 is a width of 1920 (0x0780), and a
    // bottom edge of 1079 a height of 1080 (0x0438).
    for (int i = 0; i < 4; ++i)
        info.dvi4KWindows << QRect(QPoint(0, 0), QPoint(1919, 1079));
    accessor->setSendCardDataInfo(info);
    const auto results = run([this] { accessor->SetEDID(); });
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->resultType(), EResultType::ok);
    QVERIFY(results.first()->edidWritten);

    QStringList tags;
    for (const FakeRequest &r : proxy->requests())
        tags << r.tag;
    // The order is part of the contract: source type first, then the 4K block, then the EDID is
    // read, patched and written. The one report comes after the last of them.
    QCOMPARE(tags, QStringList({"writesenderSourceType", "WriteDviOf4KInfo", "readSenderEDIDSpace",
                                "writeSenderEDIDSpace"}));
    const FakeRequest fourK = requestsTagged(*proxy, "WriteDviOf4KInfo").first();
    QCOMPARE(fourK.address, FourKAddress);
    QCOMPARE(fourK.length, 47);
    QCOMPARE(fourK.data.size(), 47);
    QCOMPARE(fourK.data.left(4), bytesOf({0x00, 0x0F, 0x70, 0x08}));
    // A window entry takes ten bytes: x, y, width, height and refresh rate, as little endian
    // 16-bit values. 60 Hz gives 3C 00.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(fourK.data.mid(4 + 10 * i, 10), bytesOf({0, 0, 0, 0, 0x80, 0x07, 0x38, 0x04, 0x3C, 0x00}));
    QCOMPARE(int(fourK.data.at(44)), 2);
    QCOMPARE(fourK.data.right(2), bytesOf({7, 0})); // source type and mosaic type kept
    QCOMPARE(proxy->memory().bytes(senderCard(), SourceTypeAddress, 1), bytesOf({7}));
}

void TestSendCardAccessor::fourKBlockWithoutWindows()
{
    SenderDataInfo info;
    info.dvi4KWidth = 0x0102;
    info.dvi4KHeight = 0x0304;
    // The 4K block cuts the rate down to whole hertz, so 59.9 becomes 59, unlike the EDID patch,
    // which rounds 59.94 up to 60.
    info.refreshRate = 59.9;
    info.dvi4KMode = 9;
    // One window is fewer than the four the block has room for. The window is then not written at
    // all: all four entries carry zero rectangles, with the rate still filled in.
    info.dvi4KWindows << QRect(1, 1, 5, 5);
    accessor->setSendCardDataInfo(info);
    QByteArray block;
    accessor->From4KInfoToBytes(&block);
    QCOMPARE(block.size(), 45);
    QCOMPARE(block.left(4), bytesOf({0x02, 0x01, 0x04, 0x03}));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(block.mid(4 + 10 * i, 10), bytesOf({0, 0, 0, 0, 0, 0, 0, 0, 59, 0}));
    QCOMPARE(int(block.at(44)), 9);
}

void TestSendCardAccessor::fourKRead()
{
    QByteArray block(47, '\0');
    block[0] = char(0x00);
    block[1] = char(0x0F);
    for (int i = 0; i < 4; ++i) {
        block[4 + 10 * i] = char(i); // x
        block[8 + 10 * i] = char(0x80); // width 1920
        block[9 + 10 * i] = char(0x07);
        block[10 + 10 * i] = char(0x38); // height 1080
        block[11 + 10 * i] = char(0x04);
    }
    block[44] = char(1);
    proxy->memory().setBytes(senderCard(), FourKAddress, block);
    // Has to follow the block above, whose last byte lies on this register and would set it back
    // to 0.
    proxy->memory().setBytes(senderCard(), MosaicTypeAddress, bytesOf({3}));
    SenderDataInfo info;
    info.isEachSourceCanSet = true;
    accessor->setSendCardDataInfo(info);
    const auto results = run([this] { accessor->ReadEDIDInfo(); });
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->resultType(), EResultType::ok);
    QVERIFY(results.first()->edidRead);
    const SenderDataInfo read = accessor->SendCardDataInfo();
    QCOMPARE(read.dvi4KWindows.size(), 4);
    QCOMPARE(read.dvi4KWindows.at(0), QRect(QPoint(0, 0), QPoint(1919, 1079)));
    // The right edge is x + width - 1, so 3 + 1920 - 1 = 1922.
    QCOMPARE(read.dvi4KWindows.at(3), QRect(QPoint(3, 0), QPoint(1922, 1079)));
    QCOMPARE(read.dvi4KWidth, 3840);
    QCOMPARE(int(read.dvi4KMode), 1);
    QCOMPARE(read.mosaicOrMultiSendersType, 3);
    QCOMPARE(requestsTagged(*proxy, "readSenderEDIDSpace").size(), 0);
}

void TestSendCardAccessor::extraSourceReadRestoresSourceType()
{
    // With 168 in this register the read goes through further sources, whereas the value 3 in
    // fourKRead() leads to no EDID read at all.
    proxy->memory().setBytes(senderCard(), MosaicTypeAddress, bytesOf({168}));
    proxy->memory().setBytes(senderCard(), SourceTypeAddress, bytesOf({3}));
    SenderDataInfo info;
    info.isEachSourceCanSet = true;
    info.sourceType = 3;
    accessor->setSendCardDataInfo(info);
    const auto results = run([this] { accessor->ReadEDIDInfo(); });
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->resultType(), EResultType::ok);
    QVERIFY(results.first()->edidRead);
    QList<QByteArray> sourceWrites;
    for (const FakeRequest &r : proxy->requests()) {
        if (r.address == SourceTypeAddress)
            sourceWrites << r.data;
    }
    // The read switches the card to source 4, then 5, reading an EDID after each switch, and
    // finally writes back the 3 it started with. Without that last write, a mere read would leave
    // the card on another source. The two sizes are filed under keys 1 and 2, not under the source
    // values.
    QCOMPARE(sourceWrites, QList<QByteArray>({bytesOf({4}), bytesOf({5}), bytesOf({3})}));
    QCOMPARE(requestsTagged(*proxy, "readSenderEDIDSpace").size(), 2);
    QCOMPARE(proxy->memory().bytes(senderCard(), SourceTypeAddress, 1), bytesOf({3}));
    const SenderDataInfo read = accessor->SendCardDataInfo();
    QCOMPARE(read.sourceResolutions.keys(), QList<int>({1, 2}));
    QCOMPARE(read.sourceResolutions.value(2), QSize(1920, 1080));
}

void TestSendCardAccessor::refusedRequestReportsAtOnce()
{
    proxy->refuseWhen(FakeLinkProxy::any());
    QSignalSpy spy(accessor, &HardwareInteractBase::OnNotifyCompletedEvent);
    accessor->ReadEDIDInfo();
    // The count is checked without running the event loop, so the report must be emitted inside
    // ReadEDIDInfo(). A caller must be ready for its handler to run before the call returns.
    QCOMPARE(spy.count(), 1); // before any event is processed
    const auto results = takeResults(spy);
    QCOMPARE(results.first()->packageResult(), PackageResults::sendError);
    QVERIFY(results.first()->edidRead);
    QTest::qWait(20);
    QCOMPARE(spy.count(), 0);
}

void TestSendCardAccessor::silentCardReportsAtDeadline()
{
    // Shortens the accessor's deadlines so that the timeout arrives well within the wait in run().
    HardwareInteractBase::setTimeScale(0.005);
    proxy->holdWhen(FakeLinkProxy::any());
    const auto results = run([this] { accessor->SetEDID(); });
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->commResult(), CommResults::timeout);
    QVERIFY(results.first()->edidWritten);
    // The late answer neither reports nor continues the sequence.
    proxy->clearRules();
    QSignalSpy spy(accessor, &HardwareInteractBase::OnNotifyCompletedEvent);
    // Delivers the answer after the operation has already ended. A request count still at 1 shows
    // that the EDID write, which would normally follow the read, was never started.
    proxy->releaseHeld();
    QTest::qWait(50);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(proxy->requestCount(), 1);
}

void TestSendCardAccessor::sourceTypeSettingsEndWithEdid()
{
    SenderDataInfo info;
    info.dviMode = 1;
    info.dviSelect = 2;
    accessor->setSendCardDataInfo(info);
    const auto results = run([this] { accessor->SetSourceType(); });
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->resultType(), EResultType::ok);
    QVERIFY(results.first()->sourceTypeWritten);
    QVERIFY(results.first()->isWrite());
    QCOMPARE(proxy->memory().bytes(senderCard(), 0x02000022, 2), bytesOf({1, 2}));
    // A plain EDID read afterwards reports as a read again.
    const auto again = run([this] { accessor->ReadEDIDOpr(); });
    QCOMPARE(again.size(), 1);
    QVERIFY(again.first()->edidRead);
    QVERIFY(!again.first()->sourceTypeWritten);
}

void TestSendCardAccessor::interceptReportsOnceAtTheEnd_data()
{
    QTest::addColumn<QString>("failingTag");
    QTest::addColumn<int>("requests");
    QTest::newRow("all succeed") << QString() << 3;
    // Scaling mode is the first of three requests, so its failure stops the sequence after one.
    // The window rectangle is the last, so all three have been sent when it fails.
    QTest::newRow("scaling mode fails") << "Videoscalingmode" << 1;
    QTest::newRow("window fails") << "Videowindowrect" << 3;
}

void TestSendCardAccessor::interceptReportsOnceAtTheEnd()
{
    QFETCH(QString, failingTag);
    QFETCH(int, requests);
    if (!failingTag.isEmpty())
        proxy->failWhen(FakeLinkProxy::tagIs(failingTag), CommResults::ok, PackageResults::failure);
    SenderDataInfo info;
    info.scalingMode = 1;
    info.inputCutWidth = 640;
    info.inputCutHeight = 480;
    info.inputCutX = 16;
    info.inputCutY = 8;
    info.windowWidth = 1280;
    info.windowHeight = 720;
    accessor->setSendCardDataInfo(info);
    const auto results = run([this] { accessor->SetIntercept(); });
    QCOMPARE(results.size(), 1);
    QVERIFY(results.first()->interceptWritten);
    QCOMPARE(results.first()->resultType(), failingTag.isEmpty() ? EResultType::ok : EResultType::packErr);
    QCOMPARE(proxy->requestCount(), requests);
    // The cut rectangle is stored as width, height, x, y in little endian 16-bit values: 640 =
    // 0x0280 gives 80 02, and 480 = 0x01E0 gives E0 01.
    if (failingTag.isEmpty())
        QCOMPARE(proxy->memory().bytes(senderCard(), 0x02200005, 8), bytesOf({0x80, 0x02, 0xE0, 0x01, 16, 0, 8, 0}));
}

void TestSendCardAccessor::singleWrites_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QByteArray>("data");
    // Hue 300 is 0x012C, low byte first. It takes two bytes, while saturation and contrast take
    // one.
    const QByteArray hue = bytesOf({0x2C, 0x01});
    QTest::newRow("audio") << 0 << false << 0x0200000Bu << bytesOf({3});
    QTest::newRow("hue") << 1 << false << 0x13050005u << hue;
    QTest::newRow("hue fails") << 1 << true << 0x13050005u << hue;
    QTest::newRow("saturation") << 2 << false << 0x13050004u << bytesOf({0x50});
    QTest::newRow("contrast") << 3 << false << 0x13050002u << bytesOf({0x60});
    QTest::newRow("offset x") << 4 << false << 0x02000028u << bytesOf({0x34, 0x12});
    QTest::newRow("offset y fails") << 5 << true << 0x0200002Au << bytesOf({0x34, 0x12});
}

void TestSendCardAccessor::singleWrites()
{
    QFETCH(int, kind);
    QFETCH(bool, fail);
    QFETCH(quint32, address);
    QFETCH(QByteArray, data);
    // Link and package both succeed here and just the last argument is non-zero, which must be
    // reported as ackErr. The request is still sent, so the address and data checks apply to
    // failing rows too.
    if (fail)
        proxy->failWhen(FakeLinkProxy::any(), CommResults::ok, PackageResults::ok, 1);
    SenderDataInfo info;
    info.audioControlMode = 3;
    info.hue = 300;
    info.saturation = 0x50;
    info.contrast = 0x60;
    accessor->setSendCardDataInfo(info);
    DeviceBase device;
    device.comName = Com;
    const auto results = run([&] {
        switch (kind) {
        case 0: accessor->SetAudioControlMode(); break;
        case 1: accessor->SetHue(); break;
        case 2: accessor->SetSaturation(); break;
        case 3: accessor->SetContrast(); break;
        case 4: accessor->SetDviOffsetX(device, 0x1234, true); break;
        default: accessor->SetDviOffsetY(device, 0x1234, false); break;
        }
    });
    QCOMPARE(results.size(), 1);
    const ResultDataOfDevice &r = *results.first();
    QCOMPARE(r.resultType(), fail ? EResultType::ackErr : EResultType::ok);
    QVERIFY(r.isWrite());
    // The order must match the kind numbers in the data table, because flags.at(kind) picks the
    // flag expected to be set. The count ensures that no other flag is set along with it.
    const QList<bool> flags = {r.audioControlWritten, r.hueWritten, r.saturationWritten, r.contrastWritten,
                               r.dviOffsetXWritten, r.dviOffsetYWritten};
    QCOMPARE(flags.count(true), 1);
    QVERIFY(flags.at(kind));
    QCOMPARE(proxy->requests().size(), 1);
    QCOMPARE(proxy->requests().first().address, address);
    QCOMPARE(proxy->requests().first().data, data);
}

void TestSendCardAccessor::colourParametersComeFromTheirRegisters()
{
    // The same registers the single contrast, saturation and hue writes address.
    proxy->memory().setBytes(senderCard(), 0x13050000, bytesOf({0x11, 0x22}));
    proxy->memory().setBytes(senderCard(), 0x13050002, bytesOf({0x60}));
    // Saturation is signed, so 0xF6 reads as 246 - 256 = -10. Hue follows directly as a 16-bit
    // value, low byte first.
    proxy->memory().setBytes(senderCard(), 0x13050004, bytesOf({0xF6, 0x34, 0x12}));
    const auto results = run([this] { accessor->ReadAllParameter(); });
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->resultType(), EResultType::ok);
    const SenderDataInfo read = accessor->SendCardDataInfo();
    QCOMPARE(int(read.contrast), 0x60);
    QCOMPARE(int(read.saturation), -10);
    QCOMPARE(int(read.hue), 0x1234);
}

void TestSendCardAccessor::mirrorFlipRead()
{
    proxy->memory().setBytes(senderCard(2), 0x0200003A, bytesOf({0x15}));
    proxy->memory().setBytes(senderCard(2), 0x02000087, bytesOf({0x2A}));
    QSignalSpy data(accessor, &SendCardAccessor::signal_curMirrorData);
    QSignalSpy results(accessor, &HardwareInteractBase::OnNotifyCompletedEvent);
    accessor->ReadMirrorFlip1_3(Com, 2);
    QTRY_COMPARE(data.count(), 1);
    QCOMPARE(data.first().at(0).value<uchar>(), uchar(0x15));
    QCOMPARE(data.first().at(1).value<uchar>(), uchar(0x2A));
    // A successful mirror read speaks through signal_curMirrorData alone. A failed one does the
    // opposite, sending a completion report and no data, so a caller needs to listen to both
    // signals.
    QCOMPARE(results.count(), 0);

    proxy->failWhen(FakeLinkProxy::any(), CommResults::timeout);
    const auto failed = run([this] { accessor->ReadMirrorFlip1_3(Com, 2); });
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first()->resultType(), EResultType::commErr);
    QVERIFY(failed.first()->deviceInfoRead);
    QCOMPARE(data.count(), 1);
}

void TestSendCardAccessor::mirrorFlipWriteNeedsTwoValues()
{
    QSignalSpy end(accessor, &SendCardAccessor::signal_curPortMirrorEnd);
    // A single value is turned down before anything reaches the link, yet it is still reported,
    // and the report does not count as a write.
    const auto refused = run([this] { accessor->writeMirrorFlipPort1_3(Com, 0, {1}); });
    QCOMPARE(refused.size(), 1);
    QVERIFY(refused.first()->resultType() != EResultType::ok);
    QVERIFY(!refused.first()->isWrite());
    QCOMPARE(proxy->requestCount(), 0);

    // Success is announced by signal_curPortMirrorEnd, so the test waits for that signal and not
    // for a completion report. The first value goes to 0x0200003A and the second to 0x02000087.
    accessor->writeMirrorFlipPort1_3(Com, 0, {0x11, 0x22});
    QTRY_COMPARE(end.count(), 1);
    QCOMPARE(end.first().at(0).toBool(), true);
    QCOMPARE(proxy->memory().bytes(senderCard(), 0x0200003A, 1), bytesOf({0x11}));
    QCOMPARE(proxy->memory().bytes(senderCard(), 0x02000087, 1), bytesOf({0x22}));

    proxy->failWhen(FakeLinkProxy::tagIs("m_write_mirrorFlip1_3"), CommResults::crcErr);
    const auto failed = run([this] { accessor->writeMirrorFlipPort1_3(Com, 0, {1, 2}); });
    QCOMPARE(failed.size(), 1);
    QVERIFY(failed.first()->deviceInfoRead);
    // A failed mirror write carries the deviceInfoRead flag, so isWrite() cannot be used to
    // recognise it.
    QVERIFY(!failed.first()->isWrite());
    QCOMPARE(end.count(), 1);
}

void TestSendCardAccessor::saveOverSeveralCards_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("failing");
    QTest::addColumn<int>("sent");
    QTest::addColumn<bool>("ok");
    // An empty list must still give one report, and it counts as a failure, so a caller waiting
    // for the result is not left hanging.
    QTest::newRow("no card") << 0 << -1 << 0 << false;
    QTest::newRow("one card") << 1 << -1 << 1 << true;
    QTest::newRow("three cards") << 3 << -1 << 3 << true;
    // The cards are saved one after another and the first failure ends the run: card 1 fails, so
    // two requests are sent and card 2 gets none.
    QTest::newRow("second of three fails") << 3 << 1 << 2 << false;
    QTest::newRow("last fails") << 2 << 1 << 2 << false;
}

void TestSendCardAccessor::saveOverSeveralCards()
{
    QFETCH(int, cards);
    QFETCH(int, failing);
    QFETCH(int, sent);
    QFETCH(bool, ok);
    QList<DeviceBase> devices;
    for (int i = 0; i < cards; ++i) {
        proxy->memory().addCard(senderCard(quint8(i)));
        DeviceBase d;
        d.comName = Com;
        d.senderIndex = quint8(i);
        devices << d;
    }
    if (failing >= 0)
        proxy->failWhen(FakeLinkProxy::cardIs(senderCard(quint8(failing))), CommResults::ok, PackageResults::failure);
    QSignalSpy spy(accessor, &HardwareInteractBase::OnNotifyCompletedEvent);
    accessor->SaveParameter(devices); // returns after the last answer
    QTest::qWait(20);
    const auto results = takeResults(spy);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->resultType(), ok ? EResultType::ok : EResultType::packErr);
    QVERIFY(results.first()->parametersSaved);
    const QList<FakeRequest> requests = proxy->requests();
    QCOMPARE(requests.size(), sent);
    for (int i = 0; i < requests.size(); ++i) {
        QCOMPARE(requests[i].address, 0x01000001u);
        QCOMPARE(int(requests[i].destination), i);
        // Just the last card's request has the final tag. With three cards the tags are saveCmd,
        // saveCmd, writeSaveParameters; if the second fails, the final tag does not appear.
        QCOMPARE(requests[i].tag, QString(i == cards - 1 ? "writeSaveParameters" : "saveCmd"));
    }
}

void TestSendCardAccessor::silentSaveEndsAtDeadline()
{
    HardwareInteractBase::setTimeScale(0.005);
    proxy->holdWhen(FakeLinkProxy::any());
    DeviceBase d;
    d.comName = Com;
    QSignalSpy spy(accessor, &HardwareInteractBase::OnNotifyCompletedEvent);
    // Blocks until the deadline has passed, so the report is already in the spy on return. The
    // second entry must get no request once the first has timed out.
    accessor->SaveParameter({d, d});
    const auto results = takeResults(spy);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->commResult(), CommResults::timeout);
    QCOMPARE(proxy->requestCount(), 1);
    proxy->releaseHeld();
    QTest::qWait(30);
    QCOMPARE(spy.count(), 0);
}

void TestSendCardAccessor::mappingFileLimits_data()
{
    QTest::addColumn<int>("size"); // -1: no file
    QTest::addColumn<bool>("accepted");
    QTest::newRow("missing") << -1 << false;
    // The largest accepted size is 65535 bytes, the highest value 16 bits can hold; one byte more
    // is refused.
    QTest::newRow("65535 bytes") << 65535 << true;
    QTest::newRow("65536 bytes") << 65536 << false;
}

void TestSendCardAccessor::mappingFileLimits()
{
    QFETCH(int, size);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    const QString path = dir.filePath("mapping.bin");
    // The inner scope closes the file, and so flushes it, before the accessor opens the same path.
    if (size >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, '\x5A'));
    }
    QByteArray data("unchanged");
    QCOMPARE(SendCardAccessor::ReadMappingDataFromLocalFile(path, data), accepted);
    // A refused file must leave the caller's buffer as it was: "unchanged" has 9 characters.
    QCOMPARE(data.size(), accepted ? size : 9);
    DeviceBase card;
    card.comName = Com;
    card.portIndex = 1;
    card.scannerIndex = 2;
    proxy->memory().addCard(SimulatedCardMemory::receiver(Com, 0, 1, 2));
    // A refused file shows in the return value alone, with no report and no request, so run() is
    // told to expect none. QCOMPARE returns from the lambda when it fails, not from the test, so
    // the checks below still run.
    const auto results = run([&] { QCOMPARE(accessor->WriteMappingFrontToScan(path, card), accepted); },
                             accepted ? 1 : 0);
    QCOMPARE(results.size(), accepted ? 1 : 0);
    QCOMPARE(proxy->requestCount(), accepted ? 2 : 0);
}

void TestSendCardAccessor::mappingWriteAndSolidify()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("mapping.bin");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(100, '\x07'));
    // Closed by hand because the QFile object lives to the end of the test, and unflushed bytes
    // would be missing when the accessor reads the path.
    file.close();
    DeviceBase card;
    card.comName = Com;
    card.senderIndex = 1;
    card.portIndex = 3;
    card.scannerIndex = 4;
    const CardKey key = SimulatedCardMemory::receiver(Com, 1, 3, 4);
    proxy->memory().addCard(key);
    const auto results = run([&] { QVERIFY(accessor->WriteMappingFrontToScan(path, card)); });
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->resultType(), EResultType::ok);
    QVERIFY(results.first()->mappingWritten);
    const QList<FakeRequest> requests = proxy->requests();
    // The data goes out first, followed by the request that solidifies it, and both must address
    // the same receiver by sender, port and scanner index.
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[0].address, 0x19000000u);
    QCOMPARE(requests[0].length, 100);
    QCOMPARE(requests[0].key(), key);
    QCOMPARE(requests[1].tag, QString("SolidifyMappingFrontToScannerTag"));
    QCOMPARE(requests[1].address, 0x01000079u);
    QCOMPARE(requests[1].key(), key);

    proxy->clearRequests();
    // The data write succeeds here and the second step fails. The report is still flagged
    // mappingWritten, so that flag names the operation and says nothing about success.
    proxy->failWhen(FakeLinkProxy::tagIs("SolidifyMappingFrontToScannerTag"), CommResults::crcErr);
    const auto failed = run([&] { QVERIFY(accessor->WriteMappingFrontToScan(path, card)); });
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first()->resultType(), EResultType::commErr);
    QVERIFY(failed.first()->mappingWritten);

    // When the link refuses the request, the call returns false and sends no report, unlike
    // ReadEDIDInfo(), which reports a refusal through the signal.
    proxy->refuseWhen(FakeLinkProxy::any());
    const auto none = run([&] { QVERIFY(!accessor->WriteMappingFrontToScan(path, card)); }, 0);
    QCOMPARE(none.size(), 0);
}

// Runs with a QCoreApplication, which gives the event loop that the waits and signals need without
// requiring a display. The moc include after it is needed because a class with Q_OBJECT is
// declared in a source file.
QTEST_GUILESS_MAIN(TestSendCardAccessor)
#include "tst_sendcardaccessor.moc"
