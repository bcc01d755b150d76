/*
 * Checks the prestore control request by request against a fake proxy that records what is sent
 * and can fail, refuse or replace chosen replies. Each test gets a fresh proxy, configuration and
 * control from init, sets up failures by request tag, starts a chain and waits for its signals.
 * The recorded tags show the path taken: "Complete" marks the last request of a stage and "Slv" a
 * request to a backup. Waits are replaced by a step counter, so their length can be compared
 * exactly. Two pure calculations, the display mode byte and the area wait, are covered by tables.
 */
#include "prestored/prestoredatacontrol.h"

#include "fakelinkproxy.h"

#include "devicebaseinfo.h"
#include "devicerecords.h"
#include "systemconfig.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QString Com = QStringLiteral("COM-A");
const QString ComB = QStringLiteral("COM-B");

// A proxy that can also refuse the exclusive-mode announcement.
class Proxy : public FakeLinkProxy
{
public:
    // Settable during a test; init creates a new proxy each time, so a refusal does not carry over
    // to the next test.
    bool refuseSpecial = false;
    int specialCalls = 0;
    // Signals a refusal both ways, through the return value and through the result code, and
    // accepts a null result pointer. The base class is not called, so the announcement does not
    // appear among the recorded requests.
    bool SendStartRequestSpecialPacke(SpecialPackageRequest *, int *result) override
    {
        ++specialCalls;
        if (result)
            *result = refuseSpecial ? 0 : 1;
        return !refuseSpecial;
    }
};

} // namespace

class tst_PrestoreDataControl : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before each test function and before each row of a data-driven one, so rows
    // do not see each other's requests or failures.
    void init();
    void cleanup();
    void displayModeByte_data();
    void displayModeByte();
    void areaWait_data();
    void areaWait();
    void storeTagsAndBackupRetries();
    void storeFailures_data();
    void storeFailures();
    void earlierFailureOnlyClearsTheFlag();
    void holdTimeOffAndDisplayMode();
    void saveOverTwoLinksReportsOnce();
    void saveRefusedBySpecialMode();
    void viewNeedsDataAndAddressesOnlyItsPorts();

private:
    QList<FakeRequest> writesTo(quint32 address) const;
    QStringList tags() const;

    Proxy *m_proxy = nullptr;
    SystemConfig *m_config = nullptr;
    PrestoreDataControl *m_control = nullptr;
    QList<DeviceBaseInfo *> m_devices;
    QList<PortInfo *> m_ports;
    BackInfo m_relation;
    int m_steps = 0;
};

void tst_PrestoreDataControl::init()
{
    m_proxy = new Proxy;
    m_proxy->start();
    for (quint8 d = 0; d < 3; ++d)
        m_proxy->memory().addCard(SimulatedCardMemory::sender(Com, d));
    // Only card 0 is given mode 3. Finding 3 in another card later therefore proves that a restore
    // wrote it there.
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(Com, 0), 0x03100109, QByteArray(1, char(3)));
    m_config = new SystemConfig;
    m_control = new PrestoreDataControl(m_proxy, m_config);
    m_steps = 0;
    m_control->setWaitStep([this] {
        ++m_steps;
        QCoreApplication::processEvents();
    });
    for (int d = 0; d < 3; ++d)
        m_devices << new DeviceBaseInfo(0x6101, Com, qint8(d), true, 8);
    // The last port in the list, port 0 of card 1, has no backup in m_relation, and card 2 drives
    // no listed port. Tests rely on this to tell a failure that can be retried from one that
    // cannot.
    m_ports << new PortInfo(0x6101, Com, 0, true, 8, 2) << new PortInfo(0x6101, Com, 1, true, 8, 0);
    // Port 2 of card 0 is backed up by port 5 of card 2.
    m_relation = BackInfo{};
    // The relation is prepared here but has no effect until a test passes it to
    // setSysBackInfoList.
    m_relation.mstComName = m_relation.slvComName = Com;
    m_relation.mstDevice = 0;
    m_relation.mstPort = 2;
    m_relation.slvDevice = 2;
    m_relation.slvPort = 5;
}

void tst_PrestoreDataControl::cleanup()
{
    // The control was built on the proxy and the configuration, so it is deleted before them.
    delete m_control;
    delete m_proxy;
    delete m_config;
    qDeleteAll(m_devices);
    qDeleteAll(m_ports);
    m_devices.clear();
    m_ports.clear();
}

// Keeps the order in which the requests were recorded, so callers may use first(), last() and at()
// to speak about the sequence.
QList<FakeRequest> tst_PrestoreDataControl::writesTo(quint32 address) const
{
    QList<FakeRequest> found;
    for (const FakeRequest &r : m_proxy->requests())
        if (r.write && r.address == address)
            found << r;
    return found;
}

// Includes reads as well as writes, unlike writesTo.
QStringList tst_PrestoreDataControl::tags() const
{
    QStringList found;
    for (const FakeRequest &r : m_proxy->requests())
        found << r.tag;
    return found;
}

void tst_PrestoreDataControl::displayModeByte_data()
{
    QTest::addColumn<int>("cable");
    QTest::addColumn<int>("noSignal");
    QTest::addColumn<int>("byte");
    QTest::newRow("black, black") << 0 << 0 << 0x00;
    // The cable mode fills the two lowest bits and the no-signal mode the next two: 1 + (2 << 2) =
    // 9. The next row swaps the values and gives 2 + (1 << 2) = 6, so exchanged arguments would be
    // caught.
    QTest::newRow("last frame, prestored") << 1 << 2 << 0x09;
    QTest::newRow("prestored, last frame") << 2 << 1 << 0x06;
    QTest::newRow("prestored, prestored") << 2 << 2 << 0x0A;
    // Neither 7 nor -1 is a mode, and neither may spill into the other field's bits.
    QTest::newRow("out of range sets nothing") << 7 << -1 << 0x00;
}

void tst_PrestoreDataControl::displayModeByte()
{
    QFETCH(int, cable);
    QFETCH(int, noSignal);
    QFETCH(int, byte);
    const QByteArray data = PrestoreDataControl::makeDisplayModeBytes(1, enumDisplayModeType(cable),
                                                                      enumDisplayModeType(noSignal));
    QCOMPARE(data, QByteArray(1, char(byte)));
    // The value is laid out with the low byte first: 0x1234 becomes 34 12.
    QCOMPARE(PrestoreDataControl::patchDataWithoutUnlockCodes(2, 0x1234), QByteArray::fromHex("3412"));
}

void tst_PrestoreDataControl::areaWait_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("base");
    QTest::addColumn<qint64>("steps");
    QTest::newRow("no area") << 0 << 154 << qint64(0);
    // 6 * 154 is 924, which is less than 1024, so the division leaves nothing to wait for.
    QTest::newRow("below 1024") << 6 << 154 << qint64(0);
    // 512 * 62 / 1024 is 31, less than one unit of 50, and still costs a full step.
    QTest::newRow("512 x 62: one step") << 512 << 62 << qint64(1);
    QTest::newRow("128 x 128 store") << 128 * 128 << 154 << qint64(50);
    QTest::newRow("128 x 128 save") << 128 * 128 << 62 << qint64(20);
    // 4096 x 4096 x 154 overflows 32 bits; the wait must not vanish.
    QTest::newRow("4096 x 4096") << 4096 * 4096 << 154 << qint64(50463);
}

// The rows follow area * base / 1024, counted in units of 50 and rounded up. For a 128 x 128 save
// that is 16384 * 62 / 1024 = 992, hence 20 steps. For the largest row the product is
// 2,583,691,264, above the signed 32-bit limit of 2,147,483,647, so it must be formed in a wider
// type.
void tst_PrestoreDataControl::areaWait()
{
    QFETCH(int, area);
    QFETCH(int, base);
    QFETCH(qint64, steps);
    QCOMPARE(PrestoreDataControl::areaWaitSteps(area, base), steps);
}

void tst_PrestoreDataControl::storeTagsAndBackupRetries()
{
    // The last card's mode write and the first port's store fail; both have a backup.
    m_proxy->failWhen(FakeLinkProxy::tagIs("SendSetHDModeComplete"), CommResults::timeout,
                      PackageResults::timeOut, 0, 1);
    // The trailing 1 limits the failure to one request, so the rest of the chain runs normally.
    m_proxy->failWhen(FakeLinkProxy::tagIs("SavePicture"), CommResults::timeout, PackageResults::timeOut, 0, 1);
    m_control->setSysBackInfoList({&m_relation});
    m_control->setScreenScanCardAreaValue(128 * 128);
    QSignalSpy reports(m_control, &PrestoreDataControl::signal_prestorePic);
    QSignalSpy closed(m_control, &PrestoreDataControl::signal_closeLoadDialog);
    QSignalSpy hidden(m_control, &PrestoreDataControl::signal_hideDataWidget);

    // Card 0, which has the backup, comes last, so its failed write is the
    // "Complete" one; the mode is read from card 1.
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(Com, 1), 0x03100109, QByteArray(1, char(4)));
    QList<DeviceBaseInfo *> devices{m_devices.at(1), m_devices.at(2), m_devices.at(0)};
    m_control->sendReadHDEnable(devices, m_ports);
    QVERIFY(closed.wait(5000));
    // The twelve are one read, three mode writes and a retry, two stores and a retry, then three
    // restores and one to the backup. Polling covers requests recorded after the closing signal.
    QTRY_COMPARE_WITH_TIMEOUT(m_proxy->requestCount(), 12, 2000);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().at(0).toString(), QStringLiteral("保存图片成功！"));
    QCOMPARE(hidden.size(), 1);
    QCOMPARE(m_control->savedMode(), 4);
    // The retries add no waiting: the total equals that of a run without failures.
    QCOMPARE(m_steps, 20 + 50);
    QCOMPARE(tags(), (QStringList{"SendReadHDMode", "SendSetHDMode", "SendSetHDMode", "SendSetHDModeComplete",
                                  "SendSetHDModeCompleteSlv", "SavePicture", "SavePictureComplete", "SavePictureSlv",
                                  "SendResetHDMode", "SendResetHDMode", "SendResetHDModeComplete",
                                  "SendResetHDModeCompleteSlv"}));
    const QList<FakeRequest> all = m_proxy->requests();
    // The retries go to the backup card: card 2 at port 255, then port 5.
    QCOMPARE(all.at(4).tag, QStringLiteral("SendSetHDModeCompleteSlv"));
    // The mode is a register of the sending card, so this retry needs just the backup's card
    // number, while the store retry below also needs its port.
    QCOMPARE(int(all.at(4).destination), 2);
    QCOMPARE(all.at(4).data, QByteArray(1, char(5)));
    QCOMPARE(all.at(7).tag, QStringLiteral("SavePictureSlv"));
    QCOMPARE(int(all.at(7).destination), 2);
    QCOMPARE(int(all.at(7).port), 5);
    QCOMPARE(int(all.at(7).card), 0xFFFF);
    // The restore writes the read mode to every card, then to the backup.
    QStringList restore;
    for (const FakeRequest &r : all.mid(8))
        restore << QStringLiteral("%1:%2=%3").arg(r.tag).arg(r.destination).arg(quint8(r.data.at(0)));
    // No restore write fails here, so the last entry is not a retry: the backup gets the mode in
    // any case. Card 2 is thus written twice, once as a listed card and once as the backup of card
    // 0.
    QCOMPARE(restore, (QStringList{"SendResetHDMode:1=4", "SendResetHDMode:2=4", "SendResetHDModeComplete:0=4",
                                   "SendResetHDModeCompleteSlv:2=4"}));
}

void tst_PrestoreDataControl::storeFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("restored");
    // The mode is a single byte, so a longer reply counts as a failed read. No card has been
    // switched yet, and there is nothing to restore.
    QTest::newRow("two-byte read reply") << "read2" << false;
    QTest::newRow("last mode write fails, no relation") << "lastmode" << true;
    QTest::newRow("last store fails, no relation") << "laststore" << true;
    // Here the proxy does not accept the request at all, unlike the rows above where an accepted
    // request ends in a timeout. Both must lead to the same report and to a restore.
    QTest::newRow("store refused by the proxy") << "refused" << true;
}

void tst_PrestoreDataControl::storeFailures()
{
    QFETCH(QString, kind);
    QFETCH(bool, restored);
    if (kind == "read2")
        m_proxy->replyWhen(FakeLinkProxy::tagIs("SendReadHDMode"), QByteArray(2, char(4)));
    else if (kind == "lastmode")
        m_proxy->failWhen(FakeLinkProxy::tagIs("SendSetHDModeComplete"), CommResults::timeout, PackageResults::timeOut);
    else if (kind == "laststore")
        m_proxy->failWhen(FakeLinkProxy::tagIs("SavePictureComplete"), CommResults::timeout, PackageResults::timeOut);
    else
        m_proxy->refuseWhen(FakeLinkProxy::tagIs("SavePicture"));
    QSignalSpy reports(m_control, &PrestoreDataControl::signal_prestorePic);
    QSignalSpy closed(m_control, &PrestoreDataControl::signal_closeLoadDialog);
    QSignalSpy saved(m_control, &PrestoreDataControl::signal_saveEffectParams);
    m_control->sendReadHDEnable(m_devices, m_ports);
    QVERIFY(closed.wait(5000));
    QTest::qWait(50); // late completions must not report again
    QCOMPARE(closed.size(), 1);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().at(0).toString(), QStringLiteral("保存图片失败！请重试！"));
    QCOMPARE(reports.first().at(1).toBool(), true);
    QCOMPARE(saved.size(), 0);
    // No relation was handed to the control in this test, so a failed write has no backup to go
    // to.
    QVERIFY(!tags().join(',').contains("Slv"));
    // The cards never keep the store mode after the run.
    const bool anyRestore = tags().contains("SendResetHDModeComplete");
    QCOMPARE(anyRestore, restored);
    // Card 2 is last in the list, so finding the mode of card 0 in it shows that the restore ran
    // through to the end. Without a valid read the saved mode keeps its initial 0.
    if (restored)
        QCOMPARE(m_proxy->memory().bytes(SimulatedCardMemory::sender(Com, 2), 0x03100109, 1),
                 QByteArray(1, char(3)));
    else
        QCOMPARE(m_control->savedMode(), 0);
}

void tst_PrestoreDataControl::earlierFailureOnlyClearsTheFlag()
{
    // A failed store at the first port (no backup) goes on, but the report is a failure.
    m_proxy->failWhen(FakeLinkProxy::tagIs("SavePicture"), CommResults::timeout, PackageResults::timeOut);
    QSignalSpy reports(m_control, &PrestoreDataControl::signal_prestorePic);
    QSignalSpy closed(m_control, &PrestoreDataControl::signal_closeLoadDialog);
    m_control->sendReadHDEnable(m_devices, m_ports);
    QVERIFY(closed.wait(5000));
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().at(1).toBool(), true);
    // The second port is still stored after the first one failed, and the mode restore follows as
    // usual.
    QVERIFY(tags().contains("SavePictureComplete"));
    QVERIFY(tags().contains("SendResetHDModeComplete"));
}

void tst_PrestoreDataControl::holdTimeOffAndDisplayMode()
{
    m_control->setSysBackInfoList({&m_relation});
    QSignalSpy reports(m_control, &PrestoreDataControl::signal_prestorePic);
    QSignalSpy save(m_control, &PrestoreDataControl::signal_sendSaveParams);
    QSignalSpy fun(m_control, &PrestoreDataControl::signal_saveFunParams);
    // With the switch off the time of 30 is ignored and the cards are sent 0. The second run below
    // passes the same time with the switch on and sends 30.
    m_control->sendStartHoldTimeCmd(m_devices, m_ports, false, 30, DisplayModeLastFrame, DisplayModePrestored);
    QVERIFY(save.wait(5000));
    QCOMPARE(fun.size(), 1);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().at(0).toString(), QStringLiteral("发送成功！"));
    const QList<FakeRequest> holds = writesTo(0x02000021);
    // None of these writes fails, so the backup is written in addition to card 0 and not in its
    // place.
    QCOMPARE(holds.size(), 4); // three cards and the backup of card 0
    for (const FakeRequest &r : holds)
        QCOMPARE(r.data, QByteArray(1, '\0'));
    QCOMPARE(holds.last().tag, QStringLiteral("SendHoldTimeSlv"));
    // Two ports and the backup of the first one. The count is polled because the save signal alone
    // does not promise that all of them are already recorded.
    QTRY_COMPARE(writesTo(0x02000053).size(), 3);
    const QList<FakeRequest> modes = writesTo(0x02000053);
    QCOMPARE(modes.at(0).data, QByteArray(1, char(0x09)));
    QCOMPARE(modes.at(2).tag, QStringLiteral("SendNosignalModeSlv"));
    QCOMPARE(int(modes.at(2).port), 5);

    // A failed last hold write ends the chain before the display mode.
    m_proxy->clearRequests();
    m_proxy->failWhen(FakeLinkProxy::tagIs("SendHoldTimeComplete"), CommResults::timeout, PackageResults::timeOut);
    QSignalSpy closed(m_control, &PrestoreDataControl::signal_closeLoadDialog);
    // The failing request belongs to card 2, the last in the list. The relation covers card 0
    // only, so no backup can rescue the write.
    m_control->sendStartHoldTimeCmd(m_devices, m_ports, true, 30, DisplayModeBlack, DisplayModeBlack);
    QVERIFY(closed.wait(5000));
    // The spy has been collecting since the first run, so the newest entry is the one to look at.
    QCOMPARE(reports.last().at(0).toString(), QStringLiteral("发送开机时间失败！请重试！"));
    QCOMPARE(writesTo(0x02000021).first().data, QByteArray(1, char(30)));
    QVERIFY(writesTo(0x02000053).isEmpty());
}

void tst_PrestoreDataControl::saveOverTwoLinksReportsOnce()
{
    // Matching on the link as well as the tag lets the first link succeed completely, so the
    // failure report must come from the second.
    m_proxy->failWhen(
        [](const FakeRequest &r) { return r.tag == QLatin1String("SaveScanbdParams") && r.comName == ComB; },
        CommResults::timeout, PackageResults::timeOut);
    // The save is addressed to destination 255, so the simulated memory gets an entry there for
    // each link.
    m_proxy->memory().addCard(SimulatedCardMemory::sender(Com, 255));
    m_proxy->memory().addCard(SimulatedCardMemory::sender(ComB, 255));
    m_control->setScreenScanCardAreaValue(128 * 128);
    QSignalSpy reports(m_control, &PrestoreDataControl::signal_prestorePic);
    QSignalSpy closed(m_control, &PrestoreDataControl::signal_closeLoadDialog);
    QVERIFY(m_control->sendSaveParams({Com, ComB}));
    QVERIFY(closed.wait(5000));
    // Leaves time for a second closing signal or report to show up, which the counts below would
    // then reveal.
    QTest::qWait(50);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().at(0).toString(), QStringLiteral("保存到硬件失败！请重试！"));
    // Exclusive mode is announced once for the whole save, not once per link.
    QCOMPARE(m_proxy->specialCalls, 1);
    const QList<FakeRequest> all = m_proxy->requests();
    QCOMPARE(all.size(), 4);
    for (const FakeRequest &r : all) {
        QCOMPARE(int(r.destination), 255);
        QCOMPARE(r.reserved2, 6);
        // Address 255 is used without setting the request's broadcast flag.
        QVERIFY(!r.broadcast);
    }
    QCOMPARE(all.at(0).address, quint32(0x01000001));
    QCOMPARE(all.at(0).timeout, 3000);
    QCOMPARE(all.at(1).address, quint32(0x01000011));
    QCOMPARE(int(all.at(1).card), 0xFFFF);
    // The links are handled one after the other: both requests for the first come before any for
    // the second.
    QCOMPARE(all.at(2).comName, ComB);
    QCOMPARE(m_steps, 2 * 20); // each sending-card save waits for its flash
}

void tst_PrestoreDataControl::saveRefusedBySpecialMode()
{
    m_proxy->refuseSpecial = true;
    QSignalSpy reports(m_control, &PrestoreDataControl::signal_prestorePic);
    QSignalSpy closed(m_control, &PrestoreDataControl::signal_closeLoadDialog);
    QVERIFY(!m_control->sendSaveParams({Com}));
    // Checked without waiting, because a refused save reports and closes before sendSaveParams
    // returns.
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().at(0).toString(), QStringLiteral("服务正在处理其他请求，请稍候再试。"));
    QCOMPARE(closed.size(), 1);
    QCOMPARE(m_proxy->requestCount(), 0);
    // An empty list of links also returns false, and the dialog is closed here too so that it does
    // not stay open.
    QVERIFY(!m_control->sendSaveParams({}));
    QCOMPARE(closed.size(), 2);
}

void tst_PrestoreDataControl::viewNeedsDataAndAddressesOnlyItsPorts()
{
    QSignalSpy reports(m_control, &PrestoreDataControl::signal_prestorePic);
    QSignalSpy closed(m_control, &PrestoreDataControl::signal_closeLoadDialog);
    // Without ports the view request is answered by a report alone. The closing signal is not
    // emitted, and the later total of four requests shows that nothing was sent.
    m_control->sendCheckHWPictureCmd(m_devices, {}, true);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().at(0).toString(), QStringLiteral("当前没有屏体数据，查看预存画面失败！"));
    QCOMPARE(closed.size(), 0);

    m_control->setSysBackInfoList({&m_relation});
    m_control->sendCheckHWPictureCmd(m_devices, m_ports, true);
    m_control->sendCheckHWPictureCmd(m_devices, {m_ports.at(1)}, false);
    // Switching on sends two port writes and one to the backup; switching off for one port sends a
    // single write. That port has no relation, so its run consists of the "Complete" request
    // alone.
    QTRY_COMPARE(m_proxy->requestCount(), 4);
    QCOMPARE(tags(), (QStringList{"SendCheckHWPic", "SendCheckHWPicComplete", "SendCheckHWPicSlv",
                                  "SendCheckHWPicComplete"}));
    const QList<FakeRequest> all = m_proxy->requests();
    // Viewing is switched on with 0x10 and off with 0 in the same register.
    QCOMPARE(all.at(0).data, QByteArray(1, char(0x10)));
    QCOMPARE(all.at(0).address, quint32(0x02000101));
    QCOMPARE(int(all.at(2).port), 5);
    QCOMPARE(all.at(3).data, QByteArray(1, '\0'));
    QCOMPARE(int(all.at(3).destination), 1);
    // Successful view requests add no report; the one counted is still the failure from the empty
    // port list.
    QCOMPARE(reports.size(), 1);
}

QTEST_MAIN(tst_PrestoreDataControl)
#include "tst_prestoredatacontrol.moc"
