/*
 * Runs the picture store, the settings write with its save, and the settings page, then checks the
 * registers of the simulated cards and the frames that reached them. One rig serves the whole run,
 * and its engine keeps memory and log between tests, so each test clears the log and seeds or
 * writes the values it compares. Each test builds its own control or page on the rig's proxy,
 * starts a chain and waits in the event loop for a closing or report signal. Checks on backup
 * ports poll with a timeout, so they hold even when the backup write lands after that signal.
 */
#include "prestored/prestoredatacontrol.h"
#include "prestored/prestorepicturesettingframe.h"
#include "serverfixture.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "devicerecords.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "screendataconvertor.h"
#include "systemconfig.h"

#include <QSignalSpy>
#include <QtTest>

// The prestored picture chains against a simulated controller with three
// sending cards, through the real DeviceServer.
class tst_PrestoredE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void storeRetriesOnBackupAndRestoresMode();
    void settingsThenSave();
    void settingsNotTakenShowAsStored_data();
    void settingsNotTakenShowAsStored();

private:
    QList<DeviceBaseInfo *> devices() const;
    QList<PortInfo *> ports() const;

    // Started once in initTestCase and shared by the tests; register contents written by one test
    // are still there in the next.
    std::unique_ptr<LinkRig> m_rig;
    SystemConfig m_config;
    QList<DeviceBaseInfo *> m_devices;
    QList<PortInfo *> m_ports;
    // Controls are given the address of this record, so it is a member that outlives the controls
    // local to each test.
    BackInfo m_relation;
};

void tst_PrestoredE2E::initTestCase()
{
    // A skip here skips all tests of the class, because QtTest runs none of them once initTestCase
    // has been skipped.
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    m_rig.reset(new LinkRig(QStringLiteral("127.0.0.41")));
    QVERIFY(m_rig->start(3, 0x6101, 1024));
    for (int d = 0; d < 3; ++d)
        m_devices << new DeviceBaseInfo(0x6101, m_rig->port(), qint8(d), true, 4);
    // Ports 0 and 1 of card 0 and port 0 of card 1 show the screen.
    m_ports << new PortInfo(0x6101, m_rig->port(), 0, true, 4, 0) << new PortInfo(0x6101, m_rig->port(), 0, true, 4, 1)
            << new PortInfo(0x6101, m_rig->port(), 1, true, 4, 0);
    // Port 0 of card 0 is backed up by port 3 of card 2.
    m_relation.mstComName = m_relation.slvComName = m_rig->port();
    m_relation.mstDevice = 0;
    m_relation.mstPort = 0;
    m_relation.slvDevice = 2;
    m_relation.slvPort = 3;
}

void tst_PrestoredE2E::cleanupTestCase()
{
    // QtTest calls this after a skipped initTestCase too. The pointer is then null and both lists
    // are empty, so these calls do nothing.
    m_rig.reset();
    qDeleteAll(m_devices);
    qDeleteAll(m_ports);
}

void tst_PrestoredE2E::storeRetriesOnBackupAndRestoresMode()
{
    SimEngine *sim = m_rig->engine();
    sim->clearLog();
    // The first argument selects a sending card's own registers (0) or those of the cards behind a
    // port (1). Cards 0 and 1 start with different modes, 3 and 7, so the test can tell which one
    // was read.
    sim->setMemory(0, 0, 0, 0, 0x03100109, QByteArray(1, char(3)));
    sim->setMemory(0, 1, 0, 0, 0x03100109, QByteArray(1, char(7)));
    // The store writes a zero byte here, so 0xEE marks a port that no store has reached.
    for (const auto &at : QList<QPair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {2, 3}})
        sim->setMemory(1, quint8(at.first), quint8(at.second), 0, 0x01000015, QByteArray(1, char(0xEE)));
    // The store at port 0 of card 0 is refused: its backup port must take it.
    sim->injectFaultAt(0x01000015, 1, SimFault{SimFault::Refuse, 1}, 1);

    PrestoreDataControl control(m_rig->proxy(), &m_config);
    control.setSysBackInfoList({&m_relation});
    control.setScreenScanCardAreaValue(128 * 128);
    int steps = 0;
    // Waiting is counted in steps rather than measured in time. Each step pumps the event loop so
    // that pending replies are still delivered while the control waits.
    control.setWaitStep([&steps] {
        ++steps;
        QCoreApplication::processEvents();
    });
    QSignalSpy reports(&control, &PrestoreDataControl::signal_prestorePic);
    QSignalSpy closed(&control, &PrestoreDataControl::signal_closeLoadDialog);
    QSignalSpy saveEffect(&control, &PrestoreDataControl::signal_saveEffectParams);
    control.sendReadHDEnable(m_devices, m_ports);
    // QSignalSpy::wait needs an emission that happens after it is called, so this also requires
    // the chain to finish from the event loop and not inside sendReadHDEnable.
    QVERIFY(closed.wait(30000));
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().at(0).toString(), QStringLiteral("保存图片成功！"));
    QCOMPARE(reports.first().at(1).toBool(), false);
    QCOMPARE(saveEffect.size(), 1);
    QCOMPARE(control.savedMode(), 3);
    // The area wait is 16384 * 154 / 1024 = 2464, which in units of 50 rounds up to 50 steps.
    QCOMPARE(steps, 20 + 50); // the pause, then the area wait of a 128 x 128 card

    // The frame landed in every port's cards, the refused one through its backup.
    QTRY_COMPARE_WITH_TIMEOUT(sim->memory(1, 2, 3, 0, 0x01000015, 1), QByteArray(1, '\0'), 10000);
    QCOMPARE(sim->memory(1, 0, 1, 0, 0x01000015, 1), QByteArray(1, '\0'));
    QCOMPARE(sim->memory(1, 1, 0, 0, 0x01000015, 1), QByteArray(1, '\0'));
    // The refused port still holds its seed, which shows that the store was taken over by port 3
    // of card 2 and not simply repeated here.
    QCOMPARE(sim->memory(1, 0, 0, 0, 0x01000015, 1), QByteArray(1, char(0xEE)));
    // The mode read from the first card goes back to every card and the backup.
    QTRY_COMPARE_WITH_TIMEOUT(sim->memory(0, 2, 0, 0, 0x03100109, 1), QByteArray(1, char(3)), 10000);
    QCOMPARE(sim->memory(0, 0, 0, 0, 0x03100109, 1), QByteArray(1, char(3)));
    // Card 1 held 7 before the run. It ends with 3 because one mode, read from the first card in
    // the list, is restored to all of them.
    QCOMPARE(sim->memory(0, 1, 0, 0, 0x03100109, 1), QByteArray(1, char(3)));

    // Order on the wire: read, mode 5 to every card, the stores, then the restore.
    QStringList order;
    // Reduces the log to short words such as "read0", "mode1=5" or "store2.3", dropping other
    // addresses, so that the order can be compared as plain strings.
    for (const SimFrame &f : sim->frames()) {
        if (f.address == 0x03100109 && f.op == 0)
            order << QStringLiteral("read%1").arg(f.dest);
        else if (f.address == 0x03100109)
            order << QStringLiteral("mode%1=%2").arg(f.dest).arg(quint8(f.data.at(0)));
        else if (f.address == 0x01000015)
            order << QStringLiteral("store%1.%2").arg(f.dest).arg(f.port);
    }
    QCOMPARE(order.mid(0, 4), (QStringList{"read0", "mode0=5", "mode1=5", "mode2=5"}));
    QCOMPARE(order.mid(4, 3), (QStringList{"store0.0", "store0.1", "store1.0"}));
    // Only the presence of the backup store is required, not its position among the later frames.
    QVERIFY(order.contains("store2.3"));
    // indexOf gives -1 for a missing entry. The comparison above has already proved "store1.0"
    // present, so a missing restore fails here as well.
    QVERIFY(order.indexOf("mode0=3") > order.indexOf("store1.0"));
    QVERIFY(order.contains("mode1=3"));
    QVERIFY(order.contains("mode2=3"));
}

void tst_PrestoredE2E::settingsThenSave()
{
    SimEngine *sim = m_rig->engine();
    sim->clearLog();
    PrestoreDataControl control(m_rig->proxy(), &m_config);
    control.setSysBackInfoList({&m_relation});
    control.setWaitStep([] { QCoreApplication::processEvents(); });
    QSignalSpy reports(&control, &PrestoreDataControl::signal_prestorePic);
    QSignalSpy saveFun(&control, &PrestoreDataControl::signal_saveFunParams);
    QSignalSpy closed(&control, &PrestoreDataControl::signal_closeLoadDialog);
    // The control does not start the save by itself: it emits this signal once the settings are
    // sent, and the receiver must answer with the links to save. Without this connection the
    // closing signal and second report awaited below would not come.
    connect(&control, &PrestoreDataControl::signal_sendSaveParams, &control,
            [&] { control.sendSaveParams({m_rig->port()}); });
    control.sendStartHoldTimeCmd(m_devices, m_ports, true, 12, DisplayModeLastFrame, DisplayModePrestored);
    QVERIFY(closed.wait(30000));
    QCOMPARE(saveFun.size(), 1);
    QCOMPARE(reports.size(), 2);
    QCOMPARE(reports.at(0).at(0).toString(), QStringLiteral("发送成功！"));
    QCOMPARE(reports.at(1).at(0).toString(), QStringLiteral("保存到硬件成功！"));

    for (quint8 d = 0; d < 3; ++d)
        QCOMPARE(sim->memory(0, d, 0, 0, 0x02000021, 1), QByteArray(1, char(12)));
    // Looks at card position 5 behind the port to show that the write reaches further than the
    // first card. The byte is 1 for the cable mode plus 2 shifted left by two for the no-signal
    // mode, giving 0x09.
    QCOMPARE(sim->memory(1, 0, 0, 5, 0x02000053, 1), QByteArray(1, char(0x09)));
    QCOMPARE(sim->memory(1, 1, 0, 0, 0x02000053, 1), QByteArray(1, char(0x09)));
    QTRY_COMPARE_WITH_TIMEOUT(sim->memory(1, 2, 3, 0, 0x02000053, 1), QByteArray(1, char(0x09)), 10000);
    int senderSaves = 0;
    int scannerSaves = 0;
    for (const SimFrame &f : sim->frames()) {
        if (f.address == 0x01000001 && f.op == 1) {
            // A single frame to address 0xFF saves all sending cards of the link, so three cards
            // still give a count of one.
            ++senderSaves;
            QCOMPARE(int(f.dest), 0xFF);
        } else if (f.address == 0x01000011 && f.op == 1) {
            ++scannerSaves;
            QCOMPARE(int(f.dest), 0xFF);
            QCOMPARE(int(f.port), 0xFF);
            QCOMPARE(int(f.card), 0xFFFF);
        }
    }
    QCOMPARE(senderSaves, 1);
    QCOMPARE(scannerSaves, 1);
}

// The page's start-up and no-signal settings, chosen and applied, that the
// cards do not all take (one register's write gets no answer, or is
// refused): the page shows them again as the project holds them, which is
// what a save of the project then stores, never the choice the cards may
// or may not hold.
void tst_PrestoredE2E::settingsNotTakenShowAsStored_data()
{
    QTest::addColumn<quint32>("address");
    // The fault kind travels as an int and is cast back to SimFault::Kind where the fault is
    // injected.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("said");
    // The rows break the chain at different points. Here the start-up time itself fails; in the
    // other row the cards have already taken the new time when the display mode is refused.
    QTest::newRow("start-up time unanswered") << quint32(0x02000021) << int(SimFault::Silent)
                                              << QStringLiteral("发送开机时间失败！请重试！");
    QTest::newRow("no-signal mode refused") << quint32(0x02000053) << int(SimFault::Refuse)
                                            << QStringLiteral("发送无信号画面模式失败！请重试！");
}

void tst_PrestoredE2E::settingsNotTakenShowAsStored()
{
    QFETCH(quint32, address);
    QFETCH(int, fault);
    QFETCH(QString, said);
    SimEngine *sim = m_rig->engine();
    sim->clearLog();
    // A local configuration keeps the values set here out of the m_config that the other tests
    // share.
    SystemConfig config;
    PrestorePicture *stored = config.getPrestorePicture();
    stored->setIsOpenPic(true);
    stored->setOpenTime(7);
    stored->setOfflineDisplay(DisplayModeBlack);
    stored->setNoDviDisplay(DisplayModeLastFrame);
    PrestorePictureSettingFrame frame(nullptr, m_rig->proxy(), &config);
    frame.dataControl()->setWaitStep([] { QCoreApplication::processEvents(); });
    frame.updateUI();
    QCOMPARE(frame.timeBox()->value(), 7);
    ScreenDataInEditZone screen;
    screen.devicePoints.insert(m_devices.first(), QPoint());
    CabinetInfo cabinet;
    cabinet.setDeviceinfo(m_devices.first());
    cabinet.setWidth(128);
    cabinet.setHeight(128);
    screen.cabinets << &cabinet;
    // The page asks for its data by signal and expects it through a setter. Sender and receiver
    // live in one thread, so the connection is direct and the data is in place when the emit
    // returns.
    connect(&frame, &PrestorePictureSettingFrame::signal_getScreenDataModel, &frame,
            [&] { frame.setScreenDataInfo(&screen); });
    connect(&frame, &PrestorePictureSettingFrame::signal_getPortInfoModel, &frame,
            [&] { frame.setPortInfoList(m_ports); });
    connect(&frame, &PrestorePictureSettingFrame::signal_getDeviceInfoModel, &frame,
            [&] { frame.setDeviceInfoList(m_devices); });
    connect(&frame, &PrestorePictureSettingFrame::signal_getCommPortInfoModel, &frame,
            [&] { frame.setCommPortInfoList({m_rig->port()}); });

    // Every write to the register fails; the others are taken.
    sim->injectFaultAt(address, 1, SimFault{SimFault::Kind(fault), 1}, 100);
    // All three choices differ from the stored ones (40 against 7, prestored against black and
    // last frame), so a page that failed to go back would be noticed below.
    frame.timeBox()->setValue(40);
    QTest::mouseClick(frame.cableLossRadio(DisplayModePrestored), Qt::LeftButton);
    QTest::mouseClick(frame.noSignalRadio(DisplayModePrestored), Qt::LeftButton);
    QSignalSpy reports(&frame, &PrestorePictureSettingFrame::signal_prestorePic);
    QTest::mouseClick(frame.functionApplyButton(), Qt::LeftButton);
    QVERIFY(reports.wait(30000));
    // The fault was injected with a count of 100, so it has to be removed before the second apply
    // can succeed.
    sim->clearFaults();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().at(0).toString(), said);
    QCOMPARE(reports.first().at(1).toBool(), true);
    // The project keeps what it held, and the page shows it.
    QCOMPARE(stored->getOpenTime(), 7);
    QCOMPARE(stored->getOfflineDisplay(), int(DisplayModeBlack));
    QCOMPARE(stored->getNoDviDisplay(), int(DisplayModeLastFrame));
    QCOMPARE(frame.timeBox()->value(), 7);
    QVERIFY(frame.startUpBox()->isChecked());
    QVERIFY(frame.cableLossRadio(DisplayModeBlack)->isChecked());
    QVERIFY(frame.noSignalRadio(DisplayModeLastFrame)->isChecked());
    // Applied again as shown, the cards take what the project holds.
    QTest::mouseClick(frame.functionApplyButton(), Qt::LeftButton);
    // The spy still holds the failure report, so three means two new ones. Of these, the text of
    // the first is checked.
    QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 3, 30000);
    QCOMPARE(reports.at(1).at(0).toString(), QStringLiteral("发送成功！"));
    for (quint8 d = 0; d < 3; ++d)
        QCOMPARE(sim->memory(0, d, 0, 0, 0x02000021, 1), QByteArray(1, char(7)));
}

QTEST_MAIN(tst_PrestoredE2E)
#include "tst_prestored_e2e.moc"
