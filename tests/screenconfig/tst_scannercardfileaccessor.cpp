#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "fakelinkproxy.h"
#include "scannercardfileaccessor.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QString Com = QStringLiteral("COM1");

BackInfo *relation(int mstDevice, int mstPort, int slvDevice, int slvPort)
{
    auto *b = new BackInfo;
    b->guid = QStringLiteral("g");
    b->mstComName = Com;
    b->slvComName = Com;
    b->mstDevice = qint8(mstDevice);
    b->mstPort = qint8(mstPort);
    b->slvDevice = qint8(slvDevice);
    b->slvPort = qint8(slvPort);
    return b;
}

QStringList tagsOf(const QList<FakeRequest> &requests)
{
    QStringList tags;
    for (const FakeRequest &r : requests)
        tags << r.tag;
    return tags;
}

QList<quint32> addresses(const QList<FakeRequest> &requests)
{
    QList<quint32> out;
    for (const FakeRequest &r : requests)
        out << r.address;
    return out;
}

QByteArray moduleRecord(const QByteArray &text)
{
    QByteArray r = text.leftJustified(240, '\0', true);
    const quint16 sum = ScannerCardFileAccessor::getCheck(r);
    r.append(char(sum & 0xFF)).append(char(sum >> 8)).append(char(0x5A)).append(char(0xA5));
    return r.leftJustified(256, '\0');
}

} // namespace

class tst_ScannerCardFileAccessor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void allowedRanges_data();
    void allowedRanges();
    void configReadIssuesSeventeenReads();
    void configReadFailureEndsOnce_data();
    void configReadFailureEndsOnce();
    void blockWriteOrder();
    void blockWriteSkipsEmptyPhase();
    void blockWriteFailureEndsOnce();
    void blockWriteRefusals_data();
    void blockWriteRefusals();

    void identityReads();
    void targetCheckRefuses();
    void moduleChain();
    void moduleChainWithoutModules();
    void moduleChainBadCountReply();
    void moduleCountBeyondRecordSpace();
    void programInfo();

    void anglesInterleaveRecalculation();
    void beacons();
    void cabinetInfoRecord();
    void correctionTargetsOrder();
    void correctionWriteReportsAnswersWithoutLockOut();
    void correctionReadFailureReports();
    void correctionWriteReachesBackupPartners();
    void correctionReadFallsBackToBackup();

private:
    DeviceBaseInfo *device(qint8 id) { return own(new DeviceBaseInfo(0, Com, id, false, 8)); }
    PortInfo *port(qint8 dev, quint8 index)
    {
        auto *p = own(new PortInfo);
        p->setCommPortName(Com);
        p->setDeviceID(dev);
        p->setPortIndex(index);
        return p;
    }
    CabinetInfo *cabinet(qint8 dev, qint8 portIndex, quint16 card)
    {
        auto *c = own(new CabinetInfo);
        DeviceBaseInfo d(0, Com, dev, false, 8);
        c->setDeviceinfo(&d);
        c->setUnPortID(portIndex);
        c->setUnConnectID(card);
        m_proxy->memory().addCard(SimulatedCardMemory::receiver(Com, quint8(dev), quint8(portIndex), card));
        return c;
    }
    template<typename T>
    T *own(T *object)
    {
        object->setParent(&m_owner);
        return object;
    }

    FakeLinkProxy *m_proxy = nullptr;
    ScannerCardFileAccessor *m_accessor = nullptr;
    QObject m_owner;
};

void tst_ScannerCardFileAccessor::initTestCase()
{
    qRegisterMetaType<QList<HWBinDataBlockInfo *>>();
    qRegisterMetaType<QMap<int, QString>>();
    qRegisterMetaType<CabinetInfo *>();
}

void tst_ScannerCardFileAccessor::init()
{
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    m_accessor = new ScannerCardFileAccessor(m_proxy);
}

void tst_ScannerCardFileAccessor::cleanup()
{
    delete m_accessor;
    m_proxy->stop();
    delete m_proxy;
    qDeleteAll(m_owner.children());
}

void tst_ScannerCardFileAccessor::allowedRanges_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("whole parameter block") << 0x02000000 << 83 << true;
    QTest::newRow("inside gamma table") << 0x05000100 << 16 << true;
    QTest::newRow("past a block's end") << 0x02000000 << 84 << false;
    QTest::newRow("model identifier") << 0x00000000 << 2 << false;
    QTest::newRow("program flash area") << 0x08000000 << 1 << false;
    QTest::newRow("empty") << 0x02000101 << 0 << false;
    QTest::newRow("negative register") << int(0xFFFFFFF0) << 16 << false;
}

void tst_ScannerCardFileAccessor::allowedRanges()
{
    QFETCH(int, reg);
    QFETCH(int, length);
    QFETCH(bool, allowed);
    QCOMPARE(ScannerCardFileAccessor::isAllowedBlockRange(reg, length), allowed);
}

void tst_ScannerCardFileAccessor::configReadIssuesSeventeenReads()
{
    CabinetInfo *c = cabinet(0, 1, 3);
    const CardKey key = SimulatedCardMemory::receiver(Com, 0, 1, 3);
    m_proxy->memory().setBytes(key, 0x02000000, QByteArray(83, 'p'));
    QSignalSpy done(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerCfgFile);
    m_accessor->readScannerBoardCfgFile(c);
    QVERIFY(done.wait(5000));
    QCOMPARE(done.count(), 1);
    QVERIFY(done.at(0).at(0).toBool());
    const auto blocks = done.at(0).at(1).value<QList<HWBinDataBlockInfo *>>();
    QCOMPARE(blocks.size(), 27);
    const QList<FakeRequest> requests = m_proxy->requests();
    QCOMPARE(requests.size(), 17);
    for (const FakeRequest &r : requests) {
        QVERIFY(!r.write);
        QCOMPARE(r.tag, QStringLiteral("ScannerSmartledCfgFileData"));
        QCOMPARE(r.deviceType, 1);
        QCOMPARE(r.timeout, 5000);
        QVERIFY(r.length > 1);
    }
    QCOMPARE(blocks.at(0)->data(), QByteArray(1, 0x20));
    QCOMPARE(blocks.at(23)->data(), QByteArray(1, 0x01));
    QCOMPARE(blocks.at(3)->data(), QByteArray(83, 'p'));
    QCOMPARE(blocks.at(1)->data().size(), 2048);
}

void tst_ScannerCardFileAccessor::configReadFailureEndsOnce_data()
{
    QTest::addColumn<int>("mode"); // 0 failure reply, 1 refused, 2 short reply
    QTest::newRow("failed third read") << 0;
    QTest::newRow("refused third read") << 1;
    QTest::newRow("short reply") << 2;
}

void tst_ScannerCardFileAccessor::configReadFailureEndsOnce()
{
    QFETCH(int, mode);
    CabinetInfo *c = cabinet(0, 0, 0);
    const auto third = FakeLinkProxy::addressIs(0x02000054);
    if (mode == 0)
        m_proxy->failWhen(third, CommResults::timeout);
    else if (mode == 1)
        m_proxy->refuseWhen(third);
    else
        m_proxy->replyWhen(third, QByteArray(3, 'x'));
    QSignalSpy done(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerCfgFile);
    m_accessor->readScannerBoardCfgFile(c);
    QVERIFY(done.wait(5000));
    QCOMPARE(done.count(), 1);
    QVERIFY(!done.at(0).at(0).toBool());
    QCOMPARE(m_proxy->requestCount(), 3);
}

void tst_ScannerCardFileAccessor::blockWriteOrder()
{
    QList<HWBinDataBlockInfo *> blocks;
    blocks << own(new HWBinDataBlockInfo(33, 1, 0x02000101, 1, 0, "\x01"))
           << own(new HWBinDataBlockInfo(34, 1, 0x0200009B, 2, 0, "ab"))
           << own(new HWBinDataBlockInfo(33, 1, 0x01000012, 1, 0, QByteArray(1, '\0')));
    QSignalSpy done(m_accessor, &ScannerCardFileAccessor::sendScannerBinDataToRegisterAddrComplete);
    QVERIFY(m_accessor->sendAllScannerDataPackage(blocks, {device(0), device(1)}, {port(0, 2)}, {cabinet(1, 3, 7)}));
    QVERIFY(done.wait(5000));
    QCOMPARE(done.count(), 1);
    QVERIFY(done.at(0).at(0).toBool());

    const QList<FakeRequest> r = m_proxy->requests();
    QCOMPARE(r.size(), 12);
    const QList<quint32> order = {0x02000101, 0x0200009B, 0x01000012};
    for (int target = 0; target < 4; ++target)
        QCOMPARE(addresses(r.mid(target * 3, 3)), order);
    QCOMPARE(r.at(0).destination, quint8(0));
    QCOMPARE(r.at(3).destination, quint8(1));
    QCOMPARE(r.at(0).port, quint8(0xFF));
    QCOMPARE(r.at(0).card, quint16(0xFFFF));
    QCOMPARE(r.at(0).tag, QStringLiteral("BroadCastDevSendData"));
    QCOMPARE(r.at(6).port, quint8(2));
    QCOMPARE(r.at(6).card, quint16(0xFFFF));
    QCOMPARE(r.at(6).tag, QStringLiteral("BroadCastPortSendData"));
    QCOMPARE(r.at(9).destination, quint8(1));
    QCOMPARE(r.at(9).port, quint8(3));
    QCOMPARE(r.at(9).card, quint16(7));
    QCOMPARE(r.at(9).tag, QStringLiteral("SingleCabinetSendData"));
    QCOMPARE(r.at(10).data, QByteArray("ab"));
    QCOMPARE(r.at(10).timeout, 3000);
}

void tst_ScannerCardFileAccessor::blockWriteSkipsEmptyPhase()
{
    QList<HWBinDataBlockInfo *> blocks{own(new HWBinDataBlockInfo(33, 1, 0x02000101, 1, 0, "\x01"))};
    QSignalSpy done(m_accessor, &ScannerCardFileAccessor::sendScannerBinDataToRegisterAddrComplete);
    QVERIFY(m_accessor->sendAllScannerDataPackage(blocks, {device(0)}, {}, {cabinet(0, 1, 2)}));
    QVERIFY(done.wait(5000));
    QVERIFY(done.at(0).at(0).toBool());
    const QList<FakeRequest> r = m_proxy->requests();
    QCOMPARE(r.size(), 2);
    QCOMPARE(r.at(1).tag, QStringLiteral("SingleCabinetSendData"));
}

void tst_ScannerCardFileAccessor::blockWriteFailureEndsOnce()
{
    QList<HWBinDataBlockInfo *> blocks;
    blocks << own(new HWBinDataBlockInfo(33, 1, 0x02000101, 1, 0, "\x01"))
           << own(new HWBinDataBlockInfo(33, 1, 0x02000104, 1, 0, "\x02"));
    int seen = 0;
    m_proxy->failWhen([&seen](const FakeRequest &) { return ++seen == 4; }, CommResults::ok, PackageResults::ok, 3);
    QSignalSpy done(m_accessor, &ScannerCardFileAccessor::sendScannerBinDataToRegisterAddrComplete);
    QVERIFY(m_accessor->sendAllScannerDataPackage(blocks, {device(0), device(1), device(2)}, {}, {}));
    QVERIFY(done.wait(5000));
    QCOMPARE(done.count(), 1);
    QVERIFY(!done.at(0).at(0).toBool());
    QCOMPARE(m_proxy->requestCount(), 4);
}

void tst_ScannerCardFileAccessor::blockWriteRefusals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("reg");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("type 2") << 2 << 0x02000101 << QByteArray("\x01");
    QTest::newRow("outside the configuration registers") << 1 << 0x01000001 << QByteArray("\x01");
    QTest::newRow("data shorter than its length") << 1 << 0x0200009B << QByteArray();
}

void tst_ScannerCardFileAccessor::blockWriteRefusals()
{
    QFETCH(int, type);
    QFETCH(int, reg);
    QFETCH(QByteArray, data);
    QList<HWBinDataBlockInfo *> blocks;
    blocks << own(new HWBinDataBlockInfo(33, 1, 0x02000101, 1, 0, "\x01"))
           << own(new HWBinDataBlockInfo(33, type, reg, 1, 0, data));
    QSignalSpy done(m_accessor, &ScannerCardFileAccessor::sendScannerBinDataToRegisterAddrComplete);
    if (type == 1)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Receiving-card block refused"));
    QVERIFY(!m_accessor->sendAllScannerDataPackage(blocks, {device(0)}, {}, {}));
    QVERIFY(!m_accessor->sendAllScannerDataPackage({blocks.first()}, {}, {}, {}));
    QCOMPARE(m_proxy->requestCount(), 0);

    m_proxy->refuseWhen(FakeLinkProxy::any());
    QVERIFY(!m_accessor->sendAllScannerDataPackage({blocks.first()}, {device(0)}, {}, {}));
    QCOMPARE(done.count(), 0);
}

void tst_ScannerCardFileAccessor::identityReads()
{
    CabinetInfo *c = cabinet(0, 1, 4);
    const CardKey key = SimulatedCardMemory::receiver(Com, 0, 1, 4);
    m_proxy->memory().setBytes(key, 0x00000000, QByteArray("\x34\x12", 2));
    m_proxy->memory().setBytes(key, 0x0200008B, QByteArray("\xCD\xAB", 2));
    m_proxy->memory().setBytes(key, 0x020000F3, QByteArray(1, 5));
    m_proxy->memory().setBytes(key, 0x0200009B, QByteArray(1, 3));

    QSignalSpy model(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerModeID);
    QVERIFY(m_accessor->readScannerBoardModelID(device(0), port(0, 1), c));
    QVERIFY(model.wait(5000));
    QCOMPARE(model.at(0), (QList<QVariant>{true, 0x1234}));

    QSignalSpy serial(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerSerialNumber);
    QVERIFY(m_accessor->readScannerBoardSerialNumber(c));
    QVERIFY(serial.wait(5000));
    QCOMPARE(serial.at(0).at(1).toInt(), 0xABCD);
    QCOMPARE(serial.at(0).at(2).value<CabinetInfo *>(), c);

    QSignalSpy enabled(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerSmartLedEnable);
    QVERIFY(m_accessor->readScannerSmartLedEnable(device(0), port(0, 1), c));
    QVERIFY(enabled.wait(5000));
    QCOMPARE(enabled.at(0), (QList<QVariant>{true, true}));

    QSignalSpy angle(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerBoardAngle);
    QVERIFY(m_accessor->readScannerBoardAngle(device(0), port(0, 1), c));
    QVERIFY(angle.wait(5000));
    QCOMPARE(angle.at(0), (QList<QVariant>{true, 3}));

    // A card that does not answer.
    m_proxy->failWhen(FakeLinkProxy::any(), CommResults::timeout, PackageResults::timeOut);
    QVERIFY(m_accessor->readScannerBoardModelID(device(0), port(0, 1), c));
    QVERIFY(model.wait(5000));
    QCOMPARE(model.at(1), (QList<QVariant>{false, -1}));
}

void tst_ScannerCardFileAccessor::targetCheckRefuses()
{
    CabinetInfo *c = cabinet(0, 1, 4);
    CabinetInfo *allCards = cabinet(0, 1, 0xFFFF);
    QVERIFY(!m_accessor->readScannerBoardModelID(nullptr, port(0, 1), c));
    QVERIFY(!m_accessor->readScannerBoardModelID(device(0), port(0, 0xFF), c));
    QVERIFY(!m_accessor->readScannerBoardModelID(device(-1), port(0, 1), c));
    QVERIFY(!m_accessor->readScannerBoardAngle(device(0), port(0, 1), allCards));
    QVERIFY(!m_accessor->readScannerBoardSerialNumber(nullptr));
    QCOMPARE(m_proxy->requestCount(), 0);
}

void tst_ScannerCardFileAccessor::moduleChain()
{
    CabinetInfo *c = cabinet(0, 1, 4);
    const CardKey key = SimulatedCardMemory::receiver(Com, 0, 1, 4);
    m_proxy->memory().setBytes(key, 0x03002000, QByteArray("\x02\x05\x03\x01\x00", 5));
    QByteArray bad = moduleRecord("first");
    bad[242] = 0;
    QByteArray records = bad + moduleRecord("SN-\xC3\xA9-2") + QByteArray(256, '\x7F');
    m_proxy->memory().setBytes(key, 0x16000000, records);

    QSignalSpy counts(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerSmartLedNumber);
    QSignalSpy serials(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerSmartLedSerialNumber);
    QVERIFY(m_accessor->readModuleSerialNumber(device(0), port(0, 1), c));
    QVERIFY(serials.wait(5000));
    QCOMPARE(counts.count(), 1);
    QCOMPARE(counts.at(0), (QList<QVariant>{true, 3, 1}));
    QCOMPARE(serials.count(), 1);
    QVERIFY(serials.at(0).at(0).toBool());
    const auto map = serials.at(0).at(1).value<QMap<int, QString>>();
    QCOMPARE(map.value(0), QStringLiteral("----"));
    QCOMPARE(map.value(1), QString::fromUtf8("SN-\xC3\xA9-2"));
    QCOMPARE(map.value(2), QStringLiteral("----"));

    const QList<FakeRequest> r = m_proxy->requests();
    QCOMPARE(r.size(), 3);
    QCOMPARE(r.at(0).data, QByteArray::fromHex("0000FFFFFF000020000001"));
    QCOMPARE(r.at(0).address, quint32(0x01000079));
    QCOMPARE(r.at(2).length, 3 * 256);
}

void tst_ScannerCardFileAccessor::moduleChainWithoutModules()
{
    CabinetInfo *c = cabinet(0, 1, 4);
    m_proxy->memory().setBytes(SimulatedCardMemory::receiver(Com, 0, 1, 4), 0x03002000,
                               QByteArray("\x02\x05\x00\x04\x00", 5));
    QSignalSpy serials(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerSmartLedSerialNumber);
    QVERIFY(m_accessor->readModuleSerialNumber(device(0), port(0, 1), c));
    QVERIFY(serials.wait(5000));
    QCOMPARE(serials.count(), 1);
    QVERIFY(serials.at(0).at(0).toBool());
    QVERIFY((serials.at(0).at(1).value<QMap<int, QString>>().isEmpty()));
    QCOMPARE(m_proxy->requestCount(), 2);
}

void tst_ScannerCardFileAccessor::moduleChainBadCountReply()
{
    CabinetInfo *c = cabinet(0, 1, 4);
    m_proxy->memory().setBytes(SimulatedCardMemory::receiver(Com, 0, 1, 4), 0x03002000,
                               QByteArray("\x01\x05\x02\x02\x00", 5));
    QSignalSpy counts(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerSmartLedNumber);
    QVERIFY(m_accessor->readModuleSerialNumber(device(0), port(0, 1), c));
    QVERIFY(counts.wait(5000));
    QCOMPARE(counts.at(0), (QList<QVariant>{false, -1, -1}));
    QCOMPARE(m_proxy->requestCount(), 2);
}

void tst_ScannerCardFileAccessor::moduleCountBeyondRecordSpace()
{
    // 255 x 255 modules would be a read of almost 16 MiB; the records lie in
    // one 64 KiB register space, so at most 256 are read.
    CabinetInfo *c = cabinet(0, 1, 4);
    m_proxy->memory().setBytes(SimulatedCardMemory::receiver(Com, 0, 1, 4), 0x03002000,
                               QByteArray("\x02\x05\xFF\xFF\x00", 5));
    QSignalSpy counts(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerSmartLedNumber);
    QSignalSpy serials(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerSmartLedSerialNumber);
    QVERIFY(m_accessor->readModuleSerialNumber(device(0), port(0, 1), c));
    QVERIFY(serials.wait(5000));
    QCOMPARE(counts.count(), 1);
    QCOMPARE(counts.at(0), (QList<QVariant>{true, 255, 255}));
    QCOMPARE(serials.count(), 1);
    QCOMPARE(serials.at(0).at(0).toBool(), false);
    QVERIFY((serials.at(0).at(1).value<QMap<int, QString>>().isEmpty()));
    QCOMPARE(m_proxy->requestCount(), 2);
    QVERIFY(!m_accessor->readScannerSmartLedSerialNumber(device(0), port(0, 1), c));
    QCOMPARE(m_proxy->requestCount(), 2);
}

void tst_ScannerCardFileAccessor::programInfo()
{
    CabinetInfo *c = cabinet(0, 1, 4);
    QByteArray info(256, '\0');
    info.replace(4, 4, QByteArray("\x01\x02\x0A\x00", 4));
    info.replace(8, 5, "hello");
    m_proxy->memory().setBytes(SimulatedCardMemory::receiver(Com, 0, 1, 4), 0x09000000, info);
    QSignalSpy done(m_accessor, &ScannerCardFileAccessor::signal_completeReadProgramInfo);
    QVERIFY(m_accessor->readScannerBoardProgramInfo(c, ScannerMcuProgram));
    QVERIFY(done.wait(5000));
    QVERIFY(done.at(0).at(0).toBool());
    QCOMPARE(done.at(0).at(1).value<CabinetInfo *>(), c);
    QCOMPARE(done.at(0).at(2).toString(), QStringLiteral("V1.2.a.0"));
    QCOMPARE(done.at(0).at(3).toString(), QStringLiteral("hello"));
    QCOMPARE(m_accessor->getType(), int(ScannerMcuProgram));
}

void tst_ScannerCardFileAccessor::anglesInterleaveRecalculation()
{
    QList<CabinetInfo *> cabinets{cabinet(0, 0, 0), cabinet(0, 0, 1), cabinet(0, 1, 0)};
    for (int i = 0; i < 3; ++i)
        cabinets[i]->setScannerAngle(quint8(i + 1));
    QSignalSpy done(m_accessor, &ScannerCardFileAccessor::signal_completedSendScannerBoardAngle);
    QVERIFY(m_accessor->sendScannerBoardAgnle(cabinets));
    QVERIFY(done.wait(5000));
    QCOMPARE(done.at(0), (QList<QVariant>{true}));
    const QList<FakeRequest> r = m_proxy->requests();
    QCOMPARE(addresses(r), (QList<quint32>{0x0200009B, 0x01000012, 0x0200009B, 0x01000012, 0x0200009B, 0x01000012}));
    QCOMPARE(r.at(2).data, QByteArray(1, 2));
    QCOMPARE(r.at(2).card, quint16(1));
    QCOMPARE(r.at(5).port, quint8(1));
    QVERIFY(!m_accessor->sendScannerBoardAgnle({}));
}

void tst_ScannerCardFileAccessor::beacons()
{
    QSignalSpy all(m_accessor, &ScannerCardFileAccessor::signal_completeWriteAllScannerBeaconStatus);
    QVERIFY(m_accessor->setAllCabinetBeaconStatus({device(0), device(1)}, true));
    QVERIFY(all.wait(5000));
    QCOMPARE(all.at(0).at(1).toBool(), true);
    QList<FakeRequest> r = m_proxy->requests();
    QCOMPARE(r.size(), 2);
    QCOMPARE(r.at(1).data, QByteArray(1, 0x05));
    QCOMPARE(r.at(1).tag, QStringLiteral("CloseAllScannerBeacon"));
    QCOMPARE(r.at(1).destination, quint8(1));

    m_proxy->clearRequests();
    QSignalSpy one(m_accessor, &ScannerCardFileAccessor::signal_completeWriteScannerBeaconStatus);
    CabinetInfo *missing = cabinet(0, 2, 9);
    m_proxy->memory().removeCard(SimulatedCardMemory::receiver(Com, 0, 2, 9));
    QVERIFY(m_accessor->sendBeaconStatus({missing, cabinet(0, 1, 1)}, true));
    QVERIFY(one.wait(5000));
    QCOMPARE(one.count(), 1);
    QCOMPARE(one.at(0).at(1).toBool(), false);
    r = m_proxy->requests();
    QCOMPARE(r.size(), 1);
    QCOMPARE(r.at(0).data, QByteArray(1, char(0xA1)));
}

void tst_ScannerCardFileAccessor::cabinetInfoRecord()
{
    ScannerCardFileAccessor::CabinetBaseValues v;
    v.weight = 5.25;
    v.power = 300;
    v.voltage = 220;
    v.size = 500.5;
    v.hSize = 1.05f; // stored as float by the main program's records
    v.width = 128;
    v.height = 256;
    v.pointSpace = 2.5;
    const QByteArray r = ScannerCardFileAccessor::cabinetBaseInfoRecord(v);
    QCOMPARE(r.size(), 28);
    QCOMPARE(r.left(6), QByteArray("QXCI\x01\x01"));
    QCOMPARE(r.mid(6, 4), QByteArray("\x05\x00\x19\x00", 4));
    QCOMPARE(r.mid(10, 4), QByteArray("\x2C\x01\xDC\x00", 4));
    QCOMPARE(r.mid(14, 4), QByteArray("\xF4\x01\x32\x00", 4));
    QCOMPARE(r.mid(18, 4), QByteArray("\x01\x00\x05\x00", 4)); // 1.05: hundredths, read back as 1.05
    QCOMPARE(r.mid(22, 4), QByteArray("\x80\x00\x00\x01", 4));
    QCOMPARE(r.mid(26, 2), QByteArray("\x02\x32", 2));

    v.weight = 5.0;
    QCOMPARE(ScannerCardFileAccessor::cabinetBaseInfoRecord(v).mid(6, 4), QByteArray("\x05\x00\x00\x00", 4));
}

void tst_ScannerCardFileAccessor::correctionTargetsOrder()
{
    m_accessor->setListDeviceBase({device(2)}, {port(1, 3)}, {cabinet(0, 1, 5), cabinet(0, 2, 6)});
    const QList<DeviceBase> t = m_accessor->correctionTargets();
    QCOMPARE(t.size(), 4);
    QCOMPARE(t.at(0).senderIndex, quint8(2));
    QCOMPARE(t.at(0).portIndex, quint8(0xFF));
    QCOMPARE(t.at(0).scannerIndex, quint16(0xFFFF));
    QCOMPARE(t.at(1).portIndex, quint8(3));
    QCOMPARE(t.at(1).scannerIndex, quint16(0xFFFF));
    QCOMPARE(t.at(2).scannerIndex, quint16(5));
    QCOMPARE(t.at(3).portIndex, quint8(2));
}

void tst_ScannerCardFileAccessor::correctionWriteReportsAnswersWithoutLockOut()
{
    using WriteSignal = void (ScannerCardFileAccessor::*)(void *, bool);
    QSignalSpy done(m_accessor, static_cast<WriteSignal>(&ScannerCardFileAccessor::signal_completedCabinetCorrectionOn));
    QVERIFY(!m_accessor->changeCorrectionType(QByteArray(1, 1)));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(1).toBool(), false);

    m_accessor->setListDeviceBase({}, {}, {cabinet(0, 1, 5), cabinet(0, 2, 6)});
    m_proxy->failWhen(FakeLinkProxy::cardIs(SimulatedCardMemory::receiver(Com, 0, 2, 6)), CommResults::timeout,
                      PackageResults::timeOut, 0, 1);
    QVERIFY(m_accessor->changeCorrectionType(QByteArray(1, 1)));
    QVERIFY(done.wait(5000));
    QCOMPARE(done.at(1).at(1).toBool(), false);
    QCOMPARE(m_proxy->requestCount(), 2);

    // The failure of the last call does not stop this one.
    QVERIFY(m_accessor->changeCorrectionType(QByteArray(1, 2)));
    QVERIFY(done.wait(5000));
    QCOMPARE(done.count(), 3);
    QCOMPARE(done.at(2).at(1).toBool(), true);
    QCOMPARE(m_proxy->requestCount(), 4);
    QCOMPARE(m_proxy->memory().bytes(SimulatedCardMemory::receiver(Com, 0, 2, 6), 0x02000051, 1), QByteArray(1, 2));
}

void tst_ScannerCardFileAccessor::correctionReadFailureReports()
{
    using ReadSignal = void (ScannerCardFileAccessor::*)(bool, int);
    QSignalSpy done(m_accessor, static_cast<ReadSignal>(&ScannerCardFileAccessor::signal_completedCabinetCorrectionOn));
    CabinetInfo *c = cabinet(0, 1, 5);
    m_proxy->memory().setBytes(SimulatedCardMemory::receiver(Com, 0, 1, 5), 0x02000051, QByteArray(1, char(0xFE)));
    QVERIFY(m_accessor->readCorrectionType(device(0), port(0, 1), c));
    QVERIFY(done.wait(5000));
    QCOMPARE(done.at(0), (QList<QVariant>{true, -2}));

    m_proxy->failWhen(FakeLinkProxy::any(), CommResults::timeout, PackageResults::timeOut);
    QVERIFY(m_accessor->readCorrectionType(device(0), port(0, 1), c));
    QVERIFY(done.wait(5000));
    QCOMPARE(done.at(1), (QList<QVariant>{false, -1}));
}

void tst_ScannerCardFileAccessor::correctionWriteReachesBackupPartners()
{
    using WriteSignal = void (ScannerCardFileAccessor::*)(void *, bool);
    QSignalSpy done(m_accessor, static_cast<WriteSignal>(&ScannerCardFileAccessor::signal_completedCabinetCorrectionOn));
    QList<BackInfo *> relations{relation(0, 1, 1, 1), relation(0, 2, 1, 3)};
    m_accessor->setSysBackInfoList(relations);
    qDeleteAll(relations); // the accessor keeps copies
    m_accessor->setDeviceList({device(0), device(1)});
    m_proxy->memory().addCard(SimulatedCardMemory::receiver(Com, 1, 3, 6));
    // The whole device has no single partner port: no backup write for it.
    m_accessor->setListDeviceBase({device(0)}, {port(0, 1)}, {cabinet(0, 2, 6)});

    QVERIFY(m_accessor->changeCorrectionType(QByteArray(1, 4)));
    QVERIFY(done.wait(5000));
    QCOMPARE(done.at(0).at(1).toBool(), true);
    QList<FakeRequest> requests = m_proxy->requests();
    QCOMPARE(tagsOf(requests),
             (QStringList{"CorrectionOn", "CorrectionOn", "CorrectionOn", "CorrectionOnSlv", "CorrectionOnSlv"}));
    QCOMPARE(requests.at(3).key(), SimulatedCardMemory::receiver(Com, 1, 1, 0xFFFF));
    QCOMPARE(requests.at(4).key(), SimulatedCardMemory::receiver(Com, 1, 3, 6));
    QCOMPARE(m_proxy->memory().bytes(SimulatedCardMemory::receiver(Com, 1, 3, 6), 0x02000051, 1), QByteArray(1, 4));

    // A partner that did not take the type makes the report false.
    m_proxy->clearRequests();
    m_proxy->failWhen(FakeLinkProxy::tagIs("CorrectionOnSlv"), CommResults::timeout, PackageResults::timeOut, 0, 1);
    QVERIFY(m_accessor->changeCorrectionType(QByteArray(1, 4)));
    QVERIFY(done.wait(5000));
    QCOMPARE(done.at(1).at(1).toBool(), false);

    // A partner outside the device list is left alone.
    m_proxy->clearRequests();
    m_accessor->setDeviceList({device(0)});
    QVERIFY(m_accessor->changeCorrectionType(QByteArray(1, 4)));
    QVERIFY(done.wait(5000));
    QCOMPARE(done.at(2).at(1).toBool(), true);
    QCOMPARE(tagsOf(m_proxy->requests()), (QStringList{"CorrectionOn", "CorrectionOn", "CorrectionOn"}));
}

void tst_ScannerCardFileAccessor::correctionReadFallsBackToBackup()
{
    using ReadSignal = void (ScannerCardFileAccessor::*)(bool, int);
    QSignalSpy done(m_accessor, static_cast<ReadSignal>(&ScannerCardFileAccessor::signal_completedCabinetCorrectionOn));
    CabinetInfo *c = cabinet(0, 1, 5);
    const CardKey backupCard = SimulatedCardMemory::receiver(Com, 1, 2, 5);
    m_proxy->memory().addCard(backupCard);
    m_proxy->memory().setBytes(backupCard, 0x02000051, QByteArray(1, 3));
    QList<BackInfo *> relations{relation(0, 1, 1, 2)};
    m_accessor->setSysBackInfoList(relations);
    qDeleteAll(relations);
    m_accessor->setDeviceList({device(0), device(1)});
    m_proxy->failWhen(FakeLinkProxy::cardIs(SimulatedCardMemory::receiver(Com, 0, 1, 5)), CommResults::timeout,
                      PackageResults::timeOut);

    QVERIFY(m_accessor->readCorrectionType(device(0), port(0, 1), c));
    QVERIFY(done.wait(5000));
    QCOMPARE(done.at(0), (QList<QVariant>{true, 3}));
    QCOMPARE(tagsOf(m_proxy->requests()), (QStringList{"ReadCorrectionOn", "ReadCorrectionOnSlv"}));
    QCOMPARE(m_proxy->requests().at(1).key(), backupCard);

    // The partner fails as well: one failure report.
    m_proxy->failWhen(FakeLinkProxy::cardIs(backupCard), CommResults::timeout, PackageResults::timeOut);
    QVERIFY(m_accessor->readCorrectionType(device(0), port(0, 1), c));
    QVERIFY(done.wait(5000));
    QCOMPARE(done.at(1), (QList<QVariant>{false, -1}));

    // No partner among the devices: the failure is reported, not swallowed.
    m_proxy->clearRequests();
    m_accessor->setDeviceList({device(0)});
    QVERIFY(m_accessor->readCorrectionType(device(0), port(0, 1), c));
    QVERIFY(done.wait(5000));
    QCOMPARE(done.at(2), (QList<QVariant>{false, -1}));
    QCOMPARE(m_proxy->requestCount(), 1);
    QCOMPARE(done.count(), 3);
}

QTEST_GUILESS_MAIN(tst_ScannerCardFileAccessor)
#include "tst_scannercardfileaccessor.moc"
