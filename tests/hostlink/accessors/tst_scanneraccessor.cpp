/*
 * Exercises ScannerAccessor against a fake link proxy whose card memory, failures, refusals and
 * held answers each test sets up beforehand. A read walks the cards of a port until a request
 * fails, goes on to the next port, and ends with one closing signal. A send blocks in its own
 * wait, mirrors each write to a backup path where one is configured, and gives one completion
 * report whether it worked or not. Tests that need a deadline to pass shrink the static time
 * scale, and the fixture puts it back.
 */
#include "accessortestsupport.h"
#include "gaincaculatoraccessor.h"
#include "scanneraccessor.h"

#include <QTest>
#include <QTimer>

namespace {
const QString Com = QStringLiteral("COM7");
constexpr quint32 BlockAddress = 0x02000000;
constexpr quint32 ModelIdAddress = 0x00000000;
constexpr quint32 CabinetAddress = 0x16000000;

// Takes the sender last so that it can default to 0, while SimulatedCardMemory::receiver wants it
// first. card(2, 0, 1) is port 2, card 0 behind sender 1.
CardKey card(quint8 port, quint16 index, quint8 sender = 0)
{
    return SimulatedCardMemory::receiver(Com, sender, port, index);
}

QByteArray parameterBlock(quint8 brightness)
{
    QByteArray block(512, '\0');
    block[0] = char(28);
    block[1] = char(brightness);
    block[2] = char(10);
    block[3] = char(20);
    block[4] = char(30);
    // Chip type 255 has no gain control, so a read of this block leaves the gains at 0. Tests that
    // want gains overwrite this byte.
    block[12] = char(255);
    block[23] = char(0x80); // width 384
    block[24] = char(0x01);
    block[25] = char(0x00); // height 256
    block[26] = char(0x01);
    block[37] = char(14);
    block[38] = char(2);
    // Stored as signed bytes: 0xFE must come back as -2 for the correction type, and 0x81 below as
    // -127 for the angle.
    block[81] = char(0xFE);
    block[155] = char(0x81);
    return block;
}

// Builds a cabinet block whose values all count only if the first four bytes hold the right
// marker, which the caller supplies.
QByteArray cabinetBlock(const QByteArray &magic)
{
    QByteArray block(28, '\0');
    block.replace(0, 4, magic);
    // Whole part and fraction are kept apart, and the fraction counts hundredths: 5 and 5 make
    // 5.05. convertInttoFloat would turn the same 5 into 0.5, so the weight cannot be decoded with
    // it.
    block[6] = char(5); // weight 5.05
    block[8] = char(5);
    block[10] = char(120); // power 120
    block[12] = char(0xDC); // voltage 220
    // The whole part takes two bytes, low byte first: 0xF4 + 0x01 * 256 = 500, and the fraction 50
    // adds 0.50.
    block[14] = char(0xF4); // width 500.50
    block[15] = char(0x01);
    block[16] = char(50);
    block[18] = char(0xFA); // height 250.25
    block[20] = char(25);
    // Here the whole part and the fraction sit side by side: 3 and 91 make 3.91.
    block[26] = char(3); // pixel spacing 3.91
    block[27] = char(91);
    return block;
}
} // namespace

class TestScannerAccessor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void readAllReportsCardByCardThenOnce();
    void readDecodesBlockAndGains();
    void blockBytesDecode_data();
    void blockBytesDecode();
    void cabinetInformation_data();
    void cabinetInformation();
    void modelIdFailureSkipsToNextPort();
    void cabinetFlagFailureEndsRead();
    void readWithNoPortsEnds();
    void refusedReadEnds();
    void silentCardEndsAtDeadline();
    void nextAddressAndFractions();

    void brightnessGoesToCardsAndBackupPaths();
    void wholeSenderAddressUsesBackupSender();
    void colourTemperatureWritesFourValues();
    void gammaTableFailureReportsOnce();
    void gainWritesChipImage();
    void nothingToSendReportsFailure_data();
    void nothingToSendReportsFailure();
    void refusedWriteReportsFailure();
    void failingCardReportsFailure();
    void mirroredFailureFailsTheSend();
    void lateCompletionCannotTouchLaterSend();
    void nestedSendIsRefused();
    void zedadUzarData_data();
    void zedadUzarData();
    void failedBitModeIsReported();
    void saveSeriesSignalsAfterPause();
    void answerOnAccessorThreadEnds_data();
    void answerOnAccessorThreadEnds();

private:
    QList<ScanBoardMsg> runRead(DeviceBase device, quint8 portCount, int *allCount);
    QList<QSharedPointer<ResultDataOfDevice>> send(const std::function<void(ScannerAccessor &)> &operation);

    // Both are made fresh in init and deleted in cleanup, so held requests, failure rules and
    // backup relations do not pass from one test to the next.
    FakeLinkProxy *proxy = nullptr;
    ScannerAccessor *accessor = nullptr;
};

void TestScannerAccessor::init()
{
    HardwareInteractBase::setTimeScale(1.0);
    proxy = new FakeLinkProxy;
    // The proxy has to be running before a test sends anything, since here it answers from its own
    // thread.
    proxy->start();
    accessor = new ScannerAccessor(proxy);
}

void TestScannerAccessor::cleanup()
{
    // The accessor goes first because it was built on the proxy and may still use it; the proxy is
    // then stopped before it is deleted.
    delete accessor;
    proxy->stop();
    delete proxy;
    // Restored here and not at the end of each test, because a failed check returns from the test
    // early.
    HardwareInteractBase::setTimeScale(1.0);
}

// Runs one read to its end and returns copies of the reported cards. It drives the event loop
// itself and gives up with a warning after 10 seconds, so a read that never ends shows up in the
// caller's checks. allCount receives the number of closing signals and may be null.
QList<ScanBoardMsg> TestScannerAccessor::runRead(DeviceBase device, quint8 portCount, int *allCount)
{
    QList<ScanBoardMsg> cards;
    int all = 0;
    bool allAfterCards = true;
    auto c1 = connect(accessor, &ScannerAccessor::CompleteReadScannerEventHandler, this,
                      [&](void *sender, ScanBoardMsg *msg) {
                          QVERIFY(sender == accessor);
                          if (all)
                              allAfterCards = false;
                          cards << *msg;
                      });
    auto c2 = connect(accessor, &ScannerAccessor::CompleteAllScannerEventHandler, this, [&](void *) { ++all; });
    DeviceInfo info;
    info.portCount = portCount;
    accessor->setDeviceMsg(info);
    accessor->ReadCurrentDeviceOfScanner(device);
    const bool readAll = device.readAll;
    // A read of all cards ends with the closing signal, a read of one card with that card's own
    // signal, so the condition depends on readAll.
    if (!QTest::qWaitFor([&] { return all > 0 || (!readAll && !cards.isEmpty()); }, 10000))
        qWarning("the read did not end");
    // Nothing more may follow the end.
    QTest::qWait(20);
    // The handlers hold references to locals of this function while the accessor lives on. Left
    // connected, a late signal would write to variables that no longer exist.
    disconnect(c1);
    disconnect(c2);
    if (allCount)
        *allCount = all;
    if (!allAfterCards)
        qWarning("a card was reported after the end of the read");
    return cards;
}

void TestScannerAccessor::readAllReportsCardByCardThenOnce()
{
    const QList<QPair<int, int>> present = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}};
    int brightness = 10;
    for (const auto &p : present) {
        // The rising brightness marks each card: the fifth one, port 1 card 1, gets 14. Comparing
        // with 10 + i later therefore proves the order of the reports as well as their content.
        proxy->memory().setBytes(card(quint8(p.first), quint16(p.second)), BlockAddress,
                                 parameterBlock(quint8(brightness++)));
        proxy->memory().setBytes(card(quint8(p.first), quint16(p.second)), ModelIdAddress, bytesOf({0x34, 0x12}));
    }
    DeviceBase device;
    device.comName = Com;
    device.readAll = true;
    device.portIndex = 5; // the read starts at port 0, card 0 whatever was given
    device.scannerIndex = 9;
    int allCount = 0;
    const QList<ScanBoardMsg> cards = runRead(device, 2, &allCount);
    QCOMPARE(allCount, 1);
    QCOMPARE(cards.size(), present.size());
    for (int i = 0; i < cards.size(); ++i) {
        QCOMPARE(int(cards[i].address.portIndex), present[i].first);
        QCOMPARE(int(cards[i].address.scannerIndex), present[i].second);
        QCOMPARE(int(cards[i].brightness), 10 + i);
        QCOMPARE(cards[i].modelId, 0x1234u);
        QCOMPARE(cards[i].address.comName, Com);
    }
    // One failed block read per port ends that port.
    QCOMPARE(requestsTagged(*proxy, "readScannerBase").size(), present.size() + 2);
    for (const FakeRequest &r : proxy->requests()) {
        QCOMPARE(r.timeout, 3000);
        QCOMPARE(r.deviceType, 1);
    }
}

void TestScannerAccessor::readDecodesBlockAndGains()
{
    QByteArray block = parameterBlock(200);
    // A gain-capable chip: the gains come back through its register image.
    const auto chip = KivoEnumDefine::ChipType(3);
    // The same config class that the accessor works with builds the register image, so the test
    // does not need to know the chip's bit layout.
    QScopedPointer<ChipRegistorConfigBase> config(GainCaculatorAccessor::CreateRegistorConfig(chip));
    QVERIFY(config->chipInfo && config->chipInfo->gainAdjustable);
    config->redGain = 174;
    config->greenGain = 60;
    config->blueGain = 255;
    // Encodes the three gains into registerImage; without it the image would not contain them.
    config->toBytes();
    QScopedPointer<ChipRegistorConfigBase> expected(GainCaculatorAccessor::CreateRegistorConfig(chip));
    expected->registerImage = config->registerImage;
    // The expected gains come from decoding the image, not from 174, 60 and 255 directly, so the
    // test holds even where the encoding does not give back the exact number put in.
    QVERIFY(expected->fromBytes());
    block[12] = char(3);
    // The block carries only part of the register image: image bytes 3 to 10 sit at block bytes
    // 141 to 148.
    for (int i = 0; i < 8; ++i)
        block[141 + i] = config->registerImage.at(3 + i);
    proxy->memory().setBytes(card(2, 4), BlockAddress, block);
    proxy->memory().setBytes(card(2, 4), ModelIdAddress, bytesOf({0x01, 0x00}));

    DeviceBase device;
    device.comName = Com;
    device.portIndex = 2;
    device.scannerIndex = 4;
    int allCount = 0;
    const QList<ScanBoardMsg> cards = runRead(device, 4, &allCount);
    QCOMPARE(allCount, 0); // a single card ends with its own signal
    QCOMPARE(cards.size(), 1);
    const ScanBoardMsg &msg = cards.first();
    QCOMPARE(int(msg.gamma), 28);
    QCOMPARE(int(msg.brightness), 200);
    QCOMPARE(int(msg.redBrightness), 10);
    QCOMPARE(int(msg.greenBrightness), 20);
    QCOMPARE(int(msg.blueBrightness), 30);
    QCOMPARE(int(msg.chipType), 3);
    QCOMPARE(msg.boardWidth, 384u);
    QCOMPARE(msg.boardHeight, 256u);
    QCOMPARE(int(msg.grayBits), 14);
    QCOMPARE(int(msg.grayRealizeType), 2);
    QCOMPARE(msg.correctionType, -2);
    QCOMPARE(msg.angle, -127);
    QCOMPARE(int(msg.redGain), int(expected->redGain));
    QCOMPARE(int(msg.greenGain), int(expected->greenGain));
    QCOMPARE(int(msg.blueGain), int(expected->blueGain));
    QCOMPARE(msg.modelId, 1u);
}

void TestScannerAccessor::blockBytesDecode_data()
{
    QTest::addColumn<int>("byte179");
    QTest::addColumn<int>("byte304");
    QTest::addColumn<int>("lowGray");
    QTest::addColumn<bool>("restore");
    // Only two bits of byte 179 count here: 0x10 gives mode 1 and 0x20 gives mode 2. With both
    // set, as in 0x30, mode 2 wins, and 0xC0 has neither and gives 0. Colour restore is on for the
    // exact value 2 in byte 304; 3 shares that bit and is still off.
    QTest::newRow("0x00, 1") << 0x00 << 1 << 0 << false;
    QTest::newRow("0x10, 2") << 0x10 << 2 << 1 << true;
    QTest::newRow("0x20") << 0x20 << 0 << 2 << false;
    QTest::newRow("0x30") << 0x30 << 3 << 2 << false;
    QTest::newRow("0xC0") << 0xC0 << 2 << 0 << true;
}

void TestScannerAccessor::blockBytesDecode()
{
    QFETCH(int, byte179);
    QFETCH(int, byte304);
    QFETCH(int, lowGray);
    QFETCH(bool, restore);
    QByteArray block = parameterBlock(1);
    block[179] = char(byte179);
    block[304] = char(byte304);
    proxy->memory().setBytes(card(0, 0), BlockAddress, block);
    DeviceBase device;
    device.comName = Com;
    const QList<ScanBoardMsg> cards = runRead(device, 1, nullptr);
    QCOMPARE(cards.size(), 1);
    QCOMPARE(int(cards.first().lowGrayMode), lowGray);
    QCOMPARE(cards.first().colorRestoreOn, restore);
    // The block names chip type 255, so the gains must stay 0 and not be decoded from whatever the
    // gain bytes hold.
    QCOMPARE(int(cards.first().chipType), 255);
    QCOMPARE(int(cards.first().redGain), 0);
}

void TestScannerAccessor::cabinetInformation_data()
{
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<float>("weight");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("voltage");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<float>("spacing");
    QTest::newRow("with marker") << QByteArray("QXCI") << 5.05f << 120 << 220 << 500.5f << 250.25f << 3.91f;
    // With a wrong marker the values in the block are ignored and fixed defaults are reported,
    // although the block still says 5.05 and 120. The lower case row shows that the comparison is
    // case sensitive. The voltage is 220 either way, so it does not tell the rows apart.
    QTest::newRow("other marker") << QByteArray("QXCJ") << 5.0f << 10 << 220 << 500.0f << 500.0f << 0.01f;
    QTest::newRow("lower case") << QByteArray("qxci") << 5.0f << 10 << 220 << 500.0f << 500.0f << 0.01f;
}

void TestScannerAccessor::cabinetInformation()
{
    QFETCH(QByteArray, magic);
    QFETCH(float, weight);
    QFETCH(int, power);
    QFETCH(int, voltage);
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(float, spacing);
    // Two cards, so that the second one shows the read going on properly after a cabinet block.
    for (quint16 index : {quint16(0), quint16(1)}) {
        proxy->memory().setBytes(card(0, index), BlockAddress, parameterBlock(quint8(index)));
        // Low byte first this is model id 0x4509, the id these tests use to reach the cabinet
        // information.
        proxy->memory().setBytes(card(0, index), ModelIdAddress, bytesOf({0x09, 0x45}));
        proxy->memory().setBytes(card(0, index), CabinetAddress, cabinetBlock(magic));
    }
    DeviceBase device;
    device.comName = Com;
    device.readAll = true;
    int allCount = 0;
    const QList<ScanBoardMsg> cards = runRead(device, 1, &allCount);
    QCOMPARE(allCount, 1);
    QCOMPARE(cards.size(), 2);
    for (const ScanBoardMsg &msg : cards) {
        QCOMPARE(msg.modelId, 0x4509u);
        QCOMPARE(msg.cabinetWeight, weight);
        QCOMPARE(msg.cabinetPower, power);
        QCOMPARE(msg.cabinetVoltage, voltage);
        QCOMPARE(msg.cabinetWidthPhysical, width);
        QCOMPARE(msg.cabinetHeightPhysical, height);
        QCOMPARE(msg.cabinetPointspace, spacing);
    }
    const QList<FakeRequest> flags = requestsTagged(*proxy, "WriteCabinetBaseInfoFlag");
    // The flag is written once for each card, not once for the whole read.
    QCOMPARE(flags.size(), 2);
    QCOMPARE(flags.first().address, 0x0100009Du);
}

void TestScannerAccessor::modelIdFailureSkipsToNextPort()
{
    for (quint16 index : {quint16(0), quint16(1)})
        proxy->memory().setBytes(card(0, index), BlockAddress, parameterBlock(1));
    proxy->memory().setBytes(card(1, 0), BlockAddress, parameterBlock(2));
    // Card 1 answers its block read and fails only on the model id.
    proxy->failWhen(
        [](const FakeRequest &r) { return r.tag == "ScannerBoardModelId" && r.port == 0 && r.card == 1; },
        CommResults::timeout, PackageResults::timeOut);
    DeviceBase device;
    device.comName = Com;
    device.readAll = true;
    int allCount = 0;
    const QList<ScanBoardMsg> cards = runRead(device, 2, &allCount);
    QCOMPARE(allCount, 1);
    // A card without a model id is dropped, not reported half filled, and the rest of its port is
    // given up. The read still goes on to port 1.
    QCOMPARE(cards.size(), 2);
    QCOMPARE(int(cards[0].address.portIndex), 0);
    QCOMPARE(int(cards[1].address.portIndex), 1);
}

void TestScannerAccessor::cabinetFlagFailureEndsRead()
{
    proxy->memory().setBytes(card(0, 0), BlockAddress, parameterBlock(1));
    proxy->memory().setBytes(card(0, 0), ModelIdAddress, bytesOf({0x09, 0x45}));
    // The transport works and only the package result is bad, which must be enough to count as a
    // failure.
    proxy->failWhen(FakeLinkProxy::tagIs("WriteCabinetBaseInfoFlag"), CommResults::ok, PackageResults::failure);
    QSignalSpy results(accessor, &HardwareInteractBase::OnNotifyCompletedEvent);
    DeviceBase device;
    device.comName = Com;
    device.readAll = true;
    int allCount = 0;
    const QList<ScanBoardMsg> cards = runRead(device, 1, &allCount);
    QCOMPARE(allCount, 1);
    // The card's block and model id were already read, but a card is reported only when its whole
    // sequence has succeeded. The closing signal still comes.
    QVERIFY(cards.isEmpty());
    // A failed read is not announced through the completion event; the closing signal is the only
    // sign of its end.
    QCOMPARE(results.count(), 0);
}

void TestScannerAccessor::readWithNoPortsEnds()
{
    DeviceBase device;
    device.comName = Com;
    device.readAll = true;
    int allCount = 0;
    QVERIFY(runRead(device, 0, &allCount).isEmpty());
    QCOMPARE(allCount, 1);
    // The block of port 0, card 0 is asked for even with a port count of 0. That request fails,
    // there is no next port, and the read closes.
    QCOMPARE(proxy->requestCount(), 1);
}

void TestScannerAccessor::refusedReadEnds()
{
    // The card exists, so an empty result can only come from the refusals.
    proxy->memory().setBytes(card(0, 0), BlockAddress, parameterBlock(1));
    proxy->refuseWhen(FakeLinkProxy::any());
    DeviceBase device;
    device.comName = Com;
    device.readAll = true;
    int allCount = 0;
    QVERIFY(runRead(device, 3, &allCount).isEmpty());
    QCOMPARE(allCount, 1);
    QCOMPARE(proxy->requestCount(), 3); // one refused try per port
}

void TestScannerAccessor::silentCardEndsAtDeadline()
{
    // Shrinks the deadlines to 1/200 so that the unanswered request runs out quickly.
    HardwareInteractBase::setTimeScale(0.005);
    proxy->memory().setBytes(card(0, 0), BlockAddress, parameterBlock(1));
    // Only one request is held: the block read is answered, then the model id request stays open.
    proxy->holdWhen(FakeLinkProxy::tagIs("ScannerBoardModelId"), 1);
    DeviceBase device;
    device.comName = Com;
    device.readAll = true;
    int allCount = 0;
    QVERIFY(runRead(device, 1, &allCount).isEmpty());
    QCOMPARE(allCount, 1);
    // The answer that comes after the deadline changes nothing.
    QSignalSpy cards(accessor, &ScannerAccessor::CompleteReadScannerEventHandler);
    QSignalSpy ends(accessor, &ScannerAccessor::CompleteAllScannerEventHandler);
    // Answers the request whose deadline has passed. The read it belonged to has ended, so no card
    // and no second closing signal may follow.
    proxy->releaseHeld();
    QTest::qWait(50);
    QCOMPARE(cards.count(), 0);
    QCOMPARE(ends.count(), 0);
}

void TestScannerAccessor::nextAddressAndFractions()
{
    DeviceInfo info;
    info.portCount = 2;
    accessor->setDeviceMsg(info);
    DeviceBase address;
    address.scannerIndex = 7;
    // Moves to card 0 of the next port, whatever the card index was: port 0, card 7 becomes port
    // 1, card 0.
    QVERIFY(accessor->GetReadNextAddr(&address));
    QCOMPARE(int(address.portIndex), 1);
    QCOMPARE(int(address.scannerIndex), 0);
    address.scannerIndex = 3;
    // Port 1 is the last of two ports, so there is nowhere to go. The call returns false and
    // leaves the address as it was.
    QVERIFY(!accessor->GetReadNextAddr(&address));
    QCOMPARE(int(address.portIndex), 1);
    QCOMPARE(int(address.scannerIndex), 3);

    QCOMPARE(ScannerAccessor::convertInttoFloat(0), 0.0f);
    // The number is read as the digits after the decimal point, so the divisor grows with the
    // digit count: 5 / 10, 25 / 100, 125 / 1000. A leading zero cannot be expressed this way.
    QCOMPARE(ScannerAccessor::convertInttoFloat(5), 0.5f);
    QCOMPARE(ScannerAccessor::convertInttoFloat(25), 0.25f);
    QCOMPARE(ScannerAccessor::convertInttoFloat(125), 0.125f);
}

// ---------------------------------------------------------------- writing

QList<QSharedPointer<ResultDataOfDevice>> TestScannerAccessor::send(
    const std::function<void(ScannerAccessor &)> &operation)
{
    // The spy is set up before the operation because a send waits inside its own call and has
    // usually reported by the time it returns.
    QSignalSpy spy(accessor, &HardwareInteractBase::OnNotifyCompletedEvent);
    operation(*accessor);
    QTest::qWait(20); // nothing may follow the one report
    return takeResults(spy);
}

namespace {
DeviceBase cabinet(quint8 port, quint16 index, quint8 sender = 0)
{
    DeviceBase d;
    d.comName = Com;
    d.senderIndex = sender;
    d.portIndex = port;
    d.scannerIndex = index;
    return d;
}

// Says that what goes to a port of sender 0 is repeated on another sender and port: relation(0, 1,
// 2) mirrors port 0 to port 2 of sender 1. Both sides use the same link.
BackInfo relation(quint8 mstPort, quint8 slvDevice, quint8 slvPort)
{
    BackInfo b;
    b.mstComName = Com;
    b.mstDevice = 0;
    b.mstPort = qint8(mstPort);
    b.slvComName = Com;
    b.slvDevice = qint8(slvDevice);
    b.slvPort = qint8(slvPort);
    return b;
}
} // namespace

void TestScannerAccessor::brightnessGoesToCardsAndBackupPaths()
{
    // The third card is the backup target: port 2, card 0 behind sender 1.
    for (const CardKey &k : {card(0, 0), card(1, 3), card(2, 0, 1)})
        proxy->memory().addCard(k);
    accessor->setWriteDeviceList({cabinet(0, 0), cabinet(1, 3)});
    accessor->setSysBackupInfoList({relation(0, 1, 2)});
    ScanBoardMsg msg;
    msg.brightness = 77;
    msg.sendGamma = true; // cleared by the send operation
    const auto results = send([&msg](ScannerAccessor &a) { a.SendGlobalBrightness(msg); });
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->resultType(), EResultType::ok);
    QVERIFY(results.first()->globalBrightnessWritten);
    // The stale sendGamma flag must neither write a gamma value nor mark the report.
    QVERIFY(!results.first()->gammaWritten);
    QVERIFY(results.first()->isWrite());

    const QList<FakeRequest> requests = proxy->requests();
    // Two addresses give three writes, because only port 0 has a backup. Each mirror follows its
    // main write directly, keeps the card index and takes the sender and port of the relation;
    // port 1 is written once.
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests[0].tag, QString("writeGlobalBrightness"));
    QCOMPARE(requests[1].tag, QString("writeGlobalBrightnessslv"));
    QCOMPARE(int(requests[1].destination), 1);
    QCOMPARE(int(requests[1].port), 2);
    QCOMPARE(int(requests[1].card), 0);
    QCOMPARE(requests[2].key(), card(1, 3));
    for (const FakeRequest &r : requests) {
        // Brightness is byte 1 of the parameter block, hence 0x02000000 + 1.
        QCOMPARE(r.address, 0x02000001u);
        QCOMPARE(r.data, bytesOf({77}));
        QVERIFY(!r.broadcast);
        QCOMPARE(r.timeout, 3000);
    }
    QCOMPARE(proxy->memory().bytes(card(2, 0, 1), 0x02000001, 1), bytesOf({77}));
}

void TestScannerAccessor::wholeSenderAddressUsesBackupSender()
{
    DeviceBase whole = cabinet(0xFF, 0xFFFF);
    accessor->setSysBackupInfoList({relation(4, 3, 6)});
    DeviceBase backup;
    // An address for the whole sender is matched by the sender alone, although the relation names
    // port 4. Only the sender changes, to 3; the 0xFF and 0xFFFF wildcards are kept, as putting in
    // port 6 would narrow the address to one port.
    QVERIFY(accessor->GetBackupDeviceInfo(whole, &backup));
    QCOMPARE(int(backup.senderIndex), 3);
    QCOMPARE(int(backup.portIndex), 0xFF);
    QCOMPARE(int(backup.scannerIndex), 0xFFFF);
    // An ordinary address needs both sender and port to match. Port 4, card 2 becomes port 6, card
    // 2.
    QVERIFY(accessor->GetBackupDeviceInfo(cabinet(4, 2), &backup));
    QCOMPARE(int(backup.portIndex), 6);
    QCOMPARE(int(backup.scannerIndex), 2);
    // Port 5 has no relation, and below it port 4 of sender 1 does not match because the relation
    // starts from sender 0. The false return means that there is nothing to mirror.
    QVERIFY(!accessor->GetBackupDeviceInfo(cabinet(5, 2), &backup));
    QVERIFY(!accessor->GetBackupDeviceInfo(cabinet(4, 2, 1), &backup));
}

void TestScannerAccessor::colourTemperatureWritesFourValues()
{
    proxy->memory().addCard(card(0, 1));
    accessor->setWriteDeviceList({cabinet(0, 1)});
    ScanBoardMsg msg;
    msg.redBrightness = 0x11;
    msg.greenBrightness = 0x22;
    msg.blueBrightness = 0x33;
    const auto results = send([&msg](ScannerAccessor &a) { a.sendColorTempValue(msg); });
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->resultType(), EResultType::ok);
    QVERIFY(results.first()->colorTempRedWritten && results.first()->colorTempVirtualRedWritten);
    QVERIFY(results.first()->colorTempGreenWritten && results.first()->colorTempBlueWritten);
    // Four single writes fill neighbouring addresses from 0x02000002. The fourth is the virtual
    // red, which repeats the red value 0x11.
    QCOMPARE(proxy->memory().bytes(card(0, 1), 0x02000002, 4), bytesOf({0x11, 0x22, 0x33, 0x11}));
    QCOMPARE(proxy->requestCount(), 4);
}

void TestScannerAccessor::gammaTableFailureReportsOnce()
{
    proxy->memory().addCard(card(0, 0));
    // A gamma send writes the gamma byte first and the tables after it. Failing the red table
    // stops it half way.
    proxy->failWhen(FakeLinkProxy::tagIs("writeRedGammaTableData"), CommResults::crcErr);
    accessor->setWriteDeviceList({cabinet(0, 0)});
    ScanBoardMsg msg;
    msg.gamma = 28;
    msg.grayBits = 14;
    const auto results = send([&msg](ScannerAccessor &a) { a.SendGammaValue(msg); });
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->resultType(), EResultType::commErr);
    // The flag names the operation that was tried, not its success, so it is set on a failed
    // report as well.
    QVERIFY(results.first()->gammaWritten);
    // The byte written before the failure stays on the card; nothing is rolled back.
    QCOMPARE(proxy->memory().bytes(card(0, 0), 0x02000000, 1), bytesOf({28}));
    const QList<FakeRequest> tables = requestsTagged(*proxy, "writeRedGammaTableData");
    // The failing table is tried once, without a repeat.
    QCOMPARE(tables.size(), 1);
    QCOMPARE(tables.first().address, 0x05000000u);
    QCOMPARE(tables.first().length, 512);
    // The accessor keeps the table it computed, even though the card never accepted it.
    QCOMPARE(accessor->getReadData().gammaTable, tables.first().data);
}

void TestScannerAccessor::gainWritesChipImage()
{
    proxy->memory().addCard(card(0, 0));
    accessor->setWriteDeviceList({cabinet(0, 0)});
    ScanBoardMsg msg;
    msg.chipType = KivoEnumDefine::ChipType(3);
    msg.redGain = 174;
    // Zero is an ordinary gain and must be encoded like the others, not treated as unset.
    msg.greenGain = 0;
    msg.blueGain = 255;
    const auto results = send([&msg](ScannerAccessor &a) { a.SendGainValue(msg); });
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->resultType(), EResultType::ok);
    QVERIFY(results.first()->gainWritten);
    const QList<FakeRequest> writes = requestsTagged(*proxy, "writeConfigRegister");
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes.first().address, 0x01000019u);
    // The expected bytes come from the same encoder, so this checks that the accessor passes the
    // gains on and writes the whole image in one request.
    QScopedPointer<ChipRegistorConfigBase> config(GainCaculatorAccessor::CreateRegistorConfig(msg.chipType));
    config->redGain = 174;
    config->greenGain = 0;
    config->blueGain = 255;
    config->toBytes();
    QCOMPARE(writes.first().data, config->registerImage);
}

// Cases where the accessor has no request to make. It must still report one failure, or a caller
// waiting for the completion event would wait forever.
void TestScannerAccessor::nothingToSendReportsFailure_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("empty write list") << 0;
    QTest::newRow("chip without gain") << 1;
    QTest::newRow("self test with nothing applied") << 2;
}

void TestScannerAccessor::nothingToSendReportsFailure()
{
    QFETCH(int, kind);
    proxy->memory().addCard(card(0, 0));
    if (kind != 0)
        accessor->setWriteDeviceList({cabinet(0, 0)});
    ScanBoardMsg msg;
    const auto results = send([&](ScannerAccessor &a) {
        if (kind == 2)
            a.SendSelfTestCmd(msg);
        else
            a.SendGainValue(msg);
    });
    QCOMPARE(results.size(), 1);
    QVERIFY(results.first()->resultType() != EResultType::ok);
    // The failure has to be decided before anything reaches the link.
    QCOMPARE(proxy->requestCount(), 0);
}

void TestScannerAccessor::refusedWriteReportsFailure()
{
    proxy->memory().addCard(card(0, 0));
    proxy->memory().addCard(card(0, 1));
    proxy->refuseWhen(FakeLinkProxy::any());
    accessor->setWriteDeviceList({cabinet(0, 0), cabinet(0, 1)});
    ScanBoardMsg msg;
    const auto results = send([&msg](ScannerAccessor &a) { a.SendRBrightness(msg); });
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->resultType(), EResultType::packErr);
    // A refused request never gets an answer, so the accessor supplies sendError itself, and a bad
    // package result makes the type packErr.
    QCOMPARE(results.first()->packageResult(), PackageResults::sendError);
    QVERIFY(results.first()->redBrightnessWritten);
    QCOMPARE(proxy->requestCount(), 1); // the second address is not tried
}

void TestScannerAccessor::failingCardReportsFailure()
{
    proxy->memory().addCard(card(0, 0));
    // Card (0, 1) does not exist: its writes time out.
    accessor->setWriteDeviceList({cabinet(0, 0), cabinet(0, 1)});
    ScanBoardMsg msg;
    const auto results = send([&msg](ScannerAccessor &a) { a.SendALLBrightness(msg); });
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->resultType(), EResultType::packErr);
    // The missing card shows as a transport timeout, yet the type is packErr and not commErr,
    // since a bad package result takes precedence over a bad transport result.
    QCOMPARE(results.first()->commResult(), CommResults::timeout);
    QVERIFY(results.first()->isWrite());
}

void TestScannerAccessor::mirroredFailureFailsTheSend()
{
    proxy->memory().addCard(card(0, 0));
    accessor->setWriteDeviceList({cabinet(0, 0)});
    // Maps port 0 to port 0 of sender 1. The main write succeeds, so the failure can come only
    // from the mirrored one, which counts as much as the main write.
    accessor->setSysBackupInfoList({relation(0, 1, 0)}); // backup card absent
    ScanBoardMsg msg;
    const auto results = send([&msg](ScannerAccessor &a) { a.SendBBrightness(msg); });
    QCOMPARE(results.size(), 1);
    QVERIFY(results.first()->resultType() != EResultType::ok);
    QVERIFY(results.first()->blueBrightnessWritten);
}

void TestScannerAccessor::lateCompletionCannotTouchLaterSend()
{
    // Shortens the wait so that the first send gives up on its held request quickly.
    HardwareInteractBase::setTimeScale(0.02);
    proxy->memory().addCard(card(0, 0));
    accessor->setWriteDeviceList({cabinet(0, 0)});
    ScanBoardMsg msg;
    proxy->holdWhen(FakeLinkProxy::any(), 1);
    auto first = send([&msg](ScannerAccessor &a) { a.SendGlobalBrightness(msg); });
    QCOMPARE(first.size(), 1);
    QCOMPARE(first.first()->commResult(), CommResults::timeout); // deadline reached
    // The first request is still open in the proxy after its send has already reported a timeout.
    // That is the state this test needs.
    QCOMPARE(proxy->heldCount(), 1);

    // The second send is held too; the first send's answer arrives, failing,
    // while the second waits, and then the second's own answer.
    proxy->holdWhen(FakeLinkProxy::any(), 1);
    // Fires inside the second send's wait. Index 0 is first the old request, answered with crcErr;
    // once that is gone, index 0 is the second send's own request, answered normally.
    QTimer::singleShot(0, this, [this] {
        proxy->releaseHeld(0, CommResults::crcErr);
        proxy->releaseHeld(0);
    });
    auto second = send([&msg](ScannerAccessor &a) { a.SendGlobalBrightness(msg); });
    QCOMPARE(second.size(), 1);
    // If the old answer were counted for the send now waiting, the result would be commErr. An
    // answer has to be tied to the send that made the request.
    QCOMPARE(second.first()->resultType(), EResultType::ok);
}

void TestScannerAccessor::nestedSendIsRefused()
{
    proxy->memory().addCard(card(0, 0));
    accessor->setWriteDeviceList({cabinet(0, 0)});
    // Keeps the first send waiting, so that the timer below runs while it is still open.
    proxy->holdWhen(FakeLinkProxy::any(), 1);
    ScanBoardMsg msg;
    QTimer::singleShot(0, this, [&] {
        accessor->SendGlobalBrightness(msg); // inside the first send's wait
        proxy->releaseHeld();
    });
    const auto results = send([&msg](ScannerAccessor &a) { a.SendGlobalBrightness(msg); });
    // The refused send reports at once, so its record comes first; the outer send reports after
    // its request has been released.
    QCOMPARE(results.size(), 2);
    QVERIFY(results[0]->resultType() != EResultType::ok); // the nested send, refused
    QCOMPARE(results[1]->resultType(), EResultType::ok);
    // The single request is the outer send's, so the nested call put nothing on the link.
    QCOMPARE(proxy->requestCount(), 1);
}

void TestScannerAccessor::zedadUzarData_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QByteArray>("data");
    // The first byte is 0x05 when on and 0x00 when off; the other two depend on the level and are
    // sent even when off, as -6 shows with 0x3A, 0x23. Level 0 is not sent as zeros but as 0x80,
    // 0x00, while level 7 does give two zero bytes.
    QTest::newRow("level 3 on") << 3 << true << bytesOf({0x05, 0x98, 0x8C});
    QTest::newRow("level -6 off") << -6 << false << bytesOf({0x00, 0x3A, 0x23});
    QTest::newRow("level 0 on") << 0 << true << bytesOf({0x05, 0x80, 0x00});
    QTest::newRow("level 7 on") << 7 << true << bytesOf({0x05, 0x00, 0x00});
}

void TestScannerAccessor::zedadUzarData()
{
    QFETCH(int, level);
    QFETCH(bool, on);
    QFETCH(QByteArray, data);
    proxy->memory().addCard(card(0, 0));
    accessor->setWriteDeviceList({cabinet(0, 0)});
    ScanBoardMsg msg;
    msg.zedadUzarLevel = level;
    msg.zedadUzarOn = on;
    const auto results = send([&msg](ScannerAccessor &a) { a.SendBitZedadUzarCmd(msg); });
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->resultType(), EResultType::ok);
    QVERIFY(results.first()->zedadUzarWritten);
    QCOMPARE(proxy->requests().size(), 1);
    QCOMPARE(proxy->requests().first().address, 0x0200019Du);
    QCOMPARE(proxy->requests().first().data, data);
}

void TestScannerAccessor::failedBitModeIsReported()
{
    proxy->memory().addCard(card(0, 0));
    // Transport and package results are good and only the ack code, 2, is bad, so the type must be
    // ackErr.
    proxy->failWhen(FakeLinkProxy::any(), CommResults::ok, PackageResults::ok, 2);
    accessor->setWriteDeviceList({cabinet(0, 0)});
    ScanBoardMsg msg;
    msg.bitModeOn = true;
    const auto results = send([&msg](ScannerAccessor &a) { a.SendenableBitCmd(msg); });
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->resultType(), EResultType::ackErr);
    QVERIFY(results.first()->bitModeWritten);
}

void TestScannerAccessor::saveSeriesSignalsAfterPause()
{
    // Shortens the pause that comes between the last save and the signal.
    HardwareInteractBase::setTimeScale(0.01);
    for (quint16 i = 0; i < 3; ++i)
        proxy->memory().addCard(card(0, i));
    QSignalSpy done(accessor, &ScannerAccessor::signal_scannerSaveParamCompleted);
    QSignalSpy results(accessor, &HardwareInteractBase::OnNotifyCompletedEvent);
    accessor->sendScannerSaveCmd(cabinet(0, 0), false);
    accessor->sendScannerSaveCmd(cabinet(0, 1), false);
    // Only the last call passes true, which closes the series.
    accessor->sendScannerSaveCmd(cabinet(0, 2), true);
    QTRY_VERIFY(done.count() >= 1);
    QCOMPARE(requestsTagged(*proxy, "SaveScanBoardParameters").size(), 3);
    QCOMPARE(proxy->requests().first().address, 0x01000011u);
    // A save made this way is announced by its own signal and gives no completion report.
    QCOMPARE(results.count(), 0);
}

void TestScannerAccessor::answerOnAccessorThreadEnds_data()
{
    QTest::addColumn<int>("link");
    // The rows differ in where the answer comes from: another thread, the accessor's own event
    // loop, or the send call itself. A wait that blocked the thread would hang on the second; one
    // that only starts listening after sending would miss the third.
    QTest::newRow("link on its own thread") << 0;
    QTest::newRow("link on the accessor's thread") << 1;
    QTest::newRow("answer inside the send call") << 2;
}

void TestScannerAccessor::answerOnAccessorThreadEnds()
{
    QFETCH(int, link);
    QScopedPointer<FakeLinkProxy> own(link == 2 ? new AnswerAtOnceProxy : new FakeLinkProxy);
    // Without start the proxy stays on this thread, so its answers depend on the accessor running
    // the event loop while it waits.
    if (link == 0)
        own->start();
    for (const CardKey &k : {card(0, 0), card(1, 0, 1)})
        own->memory().addCard(k);
    ScannerAccessor local(own.data());
    local.setWriteDeviceList({cabinet(0, 0)});
    // Port 0 of sender 0 is repeated on port 1 of sender 1, the second card added above.
    local.setSysBackupInfoList({relation(0, 1, 1)}); // every write mirrored
    QSignalSpy spy(&local, &HardwareInteractBase::OnNotifyCompletedEvent);
    ScanBoardMsg msg;
    msg.redBrightness = 0x11;
    msg.greenBrightness = 0x22;
    msg.blueBrightness = 0x33;
    {
        // A hang inside the send would never reach the time limit of the QTRY line, so the
        // watchdog covers both. The braces end it before the checks.
        HangWatchdog watchdog(20000, "a send answered on the accessor's thread");
        local.sendColorTempValue(msg);
        QTRY_VERIFY_WITH_TIMEOUT(spy.count() == 1, 10000);
    }
    const auto results = takeResults(spy);
    QCOMPARE(results.first()->resultType(), EResultType::ok);
    // Four colour writes, each with its mirror, make eight requests. None may be lost or repeated,
    // whichever way the answers arrive.
    QCOMPARE(own->requestCount(), 8);
    for (const CardKey &k : {card(0, 0), card(1, 0, 1)})
        QCOMPARE(own->memory().bytes(k, 0x02000002, 4), bytesOf({0x11, 0x22, 0x33, 0x11}));
    own->stop();
}

QTEST_GUILESS_MAIN(TestScannerAccessor)
#include "tst_scanneraccessor.moc"
