/*
 * Runs each accessor against one rig that is started once for the whole class. The reading tests
 * place bytes in the simulator's memory, start a read and compare the decoded fields; the writing
 * tests look in that memory after the accessor has reported. Answers arrive through signals, so
 * each test waits with a time limit before it looks at anything.
 */
#include "carddecoder.h"
#include "hardwareinteractbase.h"
#include "scanneraccessor.h"
#include "sendcardaccessor.h"
#include "serverfixture.h"

#include <QSignalSpy>
#include <QtTest>

// The card accessors through the real link proxy and DeviceServer against the
// simulated controller with the card registers preloaded.
namespace {
constexpr quint8 Sender = CardDecoder::SendingCard, Receiver = CardDecoder::ReceivingCard;
constexpr quint32 BlockAddress = CardDecoder::ParameterBlock;

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Gives null unless exactly one report has arrived and it is of the device type, so the caller's
// QVERIFY catches a missing, doubled or foreign report. The caller takes ownership of the record.
ResultDataOfDevice *takeResult(QSignalSpy &spy)
{
    if (spy.size() != 1)
        return nullptr;
    return qobject_cast<ResultDataOfDevice *>(spy.first().at(0).value<ResultDataBase *>());
}
} // namespace

class TestAccessorsE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void scannerReadsPreloadedCard();
    void scannerWritesBrightness();
    void sendCardReadsBaseInformation();
    void sendCardWritesMirrorFlip();

private:
    DeviceBase cabinet(quint8 port, quint16 index) const;

    std::unique_ptr<LinkRig> m_rig;
};

void TestAccessorsE2E::initTestCase()
{
    // A skip in initTestCase makes Qt Test skip the whole class, so no test function reaches the
    // rig while it is still null.
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    m_rig.reset(new LinkRig(QStringLiteral("127.0.0.6")));
    QVERIFY(m_rig->start(1, 0x6101, 1024));
}

void TestAccessorsE2E::cleanupTestCase() { m_rig.reset(); }

DeviceBase TestAccessorsE2E::cabinet(quint8 port, quint16 index) const
{
    DeviceBase d;
    d.comName = m_rig->port();
    d.senderIndex = 0;
    d.portIndex = port;
    d.scannerIndex = index;
    return d;
}

void TestAccessorsE2E::scannerReadsPreloadedCard()
{
    QByteArray block(512, '\0');
    block[0] = char(28);  // gamma
    block[1] = char(200); // brightness
    block[2] = char(10);
    block[3] = char(20);
    block[4] = char(30);
    block[12] = char(255); // no gain chip
    // Sizes are stored low byte first: 0x80 + 0x01 * 256 = 384, and for the height 0x00 + 0x01 *
    // 256 = 256.
    block[23] = char(0x80); // width 384
    block[24] = char(0x01);
    block[25] = char(0x00); // height 256
    block[26] = char(0x01);
    m_rig->engine()->setMemory(Receiver, 0, 1, 2, BlockAddress, block);
    // The model id is also low byte first, so 0x34, 0x12 must be read as 0x1234.
    m_rig->engine()->setMemory(Receiver, 0, 1, 2, 0x00000000, bytesOf({0x34, 0x12}));

    ScannerAccessor accessor(m_rig->proxy());
    DeviceInfo info;
    info.portCount = 2;
    accessor.setDeviceMsg(info);
    QList<ScanBoardMsg> cards;
    // The record is copied inside the handler, so the checks below do not depend on how long the
    // accessor keeps its own.
    connect(&accessor, &ScannerAccessor::CompleteReadScannerEventHandler, this,
            [&cards](void *, ScanBoardMsg *msg) { cards << *msg; });
    accessor.ReadCurrentDeviceOfScanner(cabinet(1, 2));
    QTRY_COMPARE_WITH_TIMEOUT(cards.size(), 1, 10000);
    const ScanBoardMsg &msg = cards.first();
    QCOMPARE(int(msg.gamma), 28);
    QCOMPARE(int(msg.brightness), 200);
    QCOMPARE(int(msg.redBrightness), 10);
    QCOMPARE(int(msg.greenBrightness), 20);
    QCOMPARE(int(msg.blueBrightness), 30);
    QCOMPARE(msg.boardWidth, 384u);
    QCOMPARE(msg.boardHeight, 256u);
    QCOMPARE(msg.modelId, 0x1234u);
    QCOMPARE(int(msg.address.portIndex), 1);
    QCOMPARE(int(msg.address.scannerIndex), 2);
}

void TestAccessorsE2E::scannerWritesBrightness()
{
    ScannerAccessor accessor(m_rig->proxy());
    // Two cards on different ports must still give a single completion report.
    accessor.setWriteDeviceList({cabinet(0, 0), cabinet(1, 3)});
    QSignalSpy done(&accessor, &HardwareInteractBase::OnNotifyCompletedEvent);
    ScanBoardMsg msg;
    msg.brightness = 77;
    accessor.SendGlobalBrightness(msg);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 10000);
    QScopedPointer<ResultDataOfDevice> result(takeResult(done));
    QVERIFY(result);
    QCOMPARE(result->resultType(), EResultType::ok);
    QVERIFY(result->globalBrightnessWritten);
    // Both cards are looked up, since the ok result alone would not show that the second address
    // was written too.
    QCOMPARE(CardDecoder::receivingColour(m_rig->engine(), 0, 0, 0).global, 77);
    QCOMPARE(CardDecoder::receivingColour(m_rig->engine(), 0, 1, 3).global, 77);
}

void TestAccessorsE2E::sendCardReadsBaseInformation()
{
    QByteArray block(256, '\0');
    block[11] = char(2);
    block[34] = char(1);
    block[35] = char(3);
    // 0x80 + 0x07 * 256 = 1920 and 0x38 + 0x04 * 256 = 1080, low byte first.
    block[70] = char(0x80); // 1920
    block[71] = char(0x07);
    block[72] = char(0x38); // 1080
    block[73] = char(0x04);
    block[79] = char(5);
    SimEngine *sim = m_rig->engine();
    // Port 0xFF with card 0xFFFF addresses the sending card as a whole, not one port or cabinet
    // behind it.
    sim->setMemory(Sender, 0, 0xFF, 0xFFFF, BlockAddress, block);
    sim->setMemory(Sender, 0, 0xFF, 0xFFFF, CardDecoder::HighDefinition, bytesOf({1}));
    // Two 16-bit values, low byte first: 0x34, 0x12 is the X offset 0x1234, and 0x02, 0x00 is the
    // Y offset 2.
    sim->setMemory(Sender, 0, 0xFF, 0xFFFF, 0x02200001, bytesOf({0x34, 0x12, 0x02, 0x00}));

    SendCardAccessor accessor(m_rig->proxy());
    accessor.setWriteDevice(cabinet(0, 0));
    SenderDataInfo info;
    // The flag travels in the record handed to the accessor, so it has to be set before the read
    // starts.
    info.readScreenOffset = true;
    accessor.setSendCardDataInfo(info);
    QSignalSpy done(&accessor, &HardwareInteractBase::OnNotifyCompletedEvent);
    accessor.ReadSourceInfo();
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 10000);
    QScopedPointer<ResultDataOfDevice> result(takeResult(done));
    QVERIFY(result);
    QCOMPARE(result->resultType(), EResultType::ok);
    QVERIFY(result->deviceInfoRead);
    // The completion report only says that the read ended and how; the decoded values are fetched
    // from the accessor afterwards.
    const SenderDataInfo read = accessor.SendCardDataInfo();
    QCOMPARE(int(read.audioControlMode), 2);
    QCOMPARE(int(read.dviMode), 1);
    QCOMPARE(int(read.dviSelect), 3);
    QCOMPARE(read.inputWidth, 1920);
    QCOMPARE(read.inputHeight, 1080);
    QCOMPARE(int(read.sourceType), 5);
    QCOMPARE(int(read.hdEnable), 1);
    QCOMPARE(read.dviOffsetX, 0x1234);
    QCOMPARE(read.dviOffsetY, 2);
}

void TestAccessorsE2E::sendCardWritesMirrorFlip()
{
    SendCardAccessor accessor(m_rig->proxy());
    QSignalSpy end(&accessor, &SendCardAccessor::signal_curPortMirrorEnd);
    // One call fills both mirror registers: the first byte goes to ports 1 to 3, the second to
    // ports 4 to 6.
    accessor.writeMirrorFlipPort1_3(m_rig->port(), 0, {0x11, 0x22});
    QTRY_COMPARE_WITH_TIMEOUT(end.size(), 1, 10000);
    QCOMPARE(end.first().at(0).toBool(), true);
    QCOMPARE(m_rig->engine()->memory(Sender, 0, 0, 0, CardDecoder::MirrorPorts1To3, 1), bytesOf({0x11}));
    QCOMPARE(m_rig->engine()->memory(Sender, 0, 0, 0, CardDecoder::MirrorPorts4To6, 1), bytesOf({0x22}));

    // And read back through the accessor.
    QSignalSpy data(&accessor, &SendCardAccessor::signal_curMirrorData);
    // Relies on the write above having ended. Both registers come back in one signal, as two
    // arguments in the same order.
    accessor.ReadMirrorFlip1_3(m_rig->port(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(data.size(), 1, 10000);
    QCOMPARE(data.first().at(0).value<uchar>(), uchar(0x11));
    QCOMPARE(data.first().at(1).value<uchar>(), uchar(0x22));
}

QTEST_MAIN(TestAccessorsE2E)
#include "tst_accessors_e2e.moc"
