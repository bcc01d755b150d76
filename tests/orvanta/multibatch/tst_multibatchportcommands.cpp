/*
 * Runs the port-wide commands of the multibatch screens against a FakeLinkProxy that records each
 * request and can refuse, fail or hold it. The CoefAdjuestCmd and Multibatchsolidcontroller tests
 * queue their proxy rules, start a command, then check the recorded writes and the result signal,
 * which must come exactly once per run. The BatchAdjustScreen tests send nothing; they check how
 * ports, cabinets and points are gathered from a list of screens. The two singletons share state
 * across calls, so set-up hands over a new proxy and tear-down deletes them before the objects
 * they were given.
 */
#include "multibatch/batchadjustscreen.h"
#include "multibatch/coefadjuestcmd.h"
#include "multibatch/multibatchsolidcontroller.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "fakelinkproxy.h"
#include "screendataconvertor.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QString ComA = QStringLiteral("127.0.0.2:5200");
const QString ComB = QStringLiteral("USB.Port.1.Hub.3");

// Builds a record on the heap. The tests put it in m_ports, which cleanup() deletes, so a record
// kept elsewhere would leak.
PortInfo *port(const QString &com, qint8 device, quint8 index)
{
    auto *p = new PortInfo;
    p->setCommPortName(com);
    p->setDeviceID(device);
    p->setPortIndex(index);
    return p;
}

} // namespace

// Qt Test calls init() before and cleanup() after every test function and every data row, so no
// row sees another's requests or rules.
class tst_MultibatchPortCommands : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void reloadOneRequestPerPort();
    void reloadReportsEveryResult_data();
    void reloadReportsEveryResult();
    void correctionBytes_data();
    void correctionBytes();
    void emptyListsFailAtOnce();
    void reloadAndSwitchTogetherReportOnceEach();

    void distinctPortsInFirstAppearanceOrder();
    void cabinetsAndPoints();

    void solidOneRequestPerCommunicationPort();
    void solidOutcomes_data();
    void solidOutcomes();

private:
    CabinetInfo *cabinet(const QString &com, qint8 device, qint8 port, quint16 connect,
                         const QString &screen = QString());
    QList<FakeRequest> writesTo(quint32 address) const;

    std::unique_ptr<FakeLinkProxy> m_proxy;
    // These two lists own what port() and cabinet() build. Raw pointers from them are lent to the
    // commands under test and must stay valid until cleanup().
    QList<PortInfo *> m_ports;
    QList<CabinetInfo *> m_cabinets;
};

void tst_MultibatchPortCommands::init()
{
    // A new proxy per test starts with an empty request log and no rules, which is what lets tests
    // compare absolute request counts.
    m_proxy.reset(new FakeLinkProxy);
    m_proxy->start();
    CoefAdjuestCmd::instance()->setProxy(m_proxy.get());
}

void tst_MultibatchPortCommands::cleanup()
{
    // The singletons go first. CoefAdjuestCmd was given the raw proxy pointer and
    // BatchAdjustScreen was given screens that point at the cabinets, so both must be gone before
    // the proxy, ports and cabinets are destroyed.
    CoefAdjuestCmd::deleteInstance();
    BatchAdjustScreen::deleteAdjust();
    m_proxy.reset();
    qDeleteAll(m_ports);
    m_ports.clear();
    qDeleteAll(m_cabinets);
    m_cabinets.clear();
}

// Makes a cabinet wired to the given link, device and port and hands it to m_cabinets, so callers
// must not delete it. The connect number tells cabinets on one port apart, and the screen name
// matters only where a test looks up a point.
CabinetInfo *tst_MultibatchPortCommands::cabinet(const QString &com, qint8 device, qint8 port, quint16 connect,
                                                 const QString &screen)
{
    const DeviceBaseInfo info(0x6101, com, device, true, 4);
    auto *cab = new CabinetInfo;
    cab->setDeviceinfo(&info);
    cab->setUnPortID(port);
    cab->setUnConnectID(connect);
    cab->setScreenName(screen);
    m_cabinets << cab;
    return cab;
}

// Picks the writes to one address out of the proxy's log and keeps their order. Reads to the same
// address are skipped, so counts taken from here are counts of commands.
QList<FakeRequest> tst_MultibatchPortCommands::writesTo(quint32 address) const
{
    QList<FakeRequest> found;
    for (const FakeRequest &r : m_proxy->requests())
        if (r.address == address && r.write)
            found << r;
    return found;
}

// Three ports on two links must give three writes in list order and a single report once they have
// completed.
void tst_MultibatchPortCommands::reloadOneRequestPerPort()
{
    m_ports = {port(ComA, 0, 1), port(ComA, 0, 2), port(ComB, 3, 0)};
    CoefAdjuestCmd *cmd = CoefAdjuestCmd::instance();
    QSignalSpy result(cmd, &CoefAdjuestCmd::signal_notifyReloadCoefsResult);
    cmd->reLoadCoef(m_ports);
    QVERIFY(result.wait(2000));
    const QList<FakeRequest> sent = writesTo(0x01000006);
    QCOMPARE(sent.size(), 3);
    QCOMPARE(sent.at(0).tag, QStringLiteral("tag_m_ReloadCoefs"));
    QCOMPARE(sent.at(1).tag, QStringLiteral("tag_m_ReloadCoefs"));
    // The last request of the run carries a tag of its own, while the ones before it share
    // another. Here the third port, on ComB with device 3, is the last.
    QCOMPARE(sent.at(2).tag, QStringLiteral("setCoefficientReloadFromSpiFlash"));
    QCOMPARE(sent.at(2).comName, ComB);
    QCOMPARE(int(sent.at(2).destination), 3);
    QCOMPARE(int(sent.at(1).port), 2);
    for (const FakeRequest &r : sent) {
        QCOMPARE(int(r.card), 0xFFFF);
        QCOMPARE(r.data, QByteArray(1, '\0'));
        QCOMPARE(r.timeout, 3000);
    }
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.first().first().toBool(), true);
}

// The first column picks the port that goes wrong, the second how: a refused request is turned
// away by the proxy, a failing one is accepted and then completes badly.
void tst_MultibatchPortCommands::reloadReportsEveryResult_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("refuse");
    QTest::newRow("first port fails") << "first" << false;
    QTest::newRow("last port fails") << "last" << false;
    QTest::newRow("middle port refused") << "middle" << true;
    QTest::newRow("every port refused") << "all" << true;
}

void tst_MultibatchPortCommands::reloadReportsEveryResult()
{
    QFETCH(QString, failing);
    QFETCH(bool, refuse);
    m_ports = {port(ComA, 0, 1), port(ComA, 0, 2), port(ComA, 0, 3)};
    // Maps the word to a port number of the list below, so "first" is 1, "middle" is 2 and "last"
    // is 3. For "all" the number is 3 as well but has no effect, since the match returns true
    // before looking at it.
    const int index = failing == QLatin1String("first") ? 1 : failing == QLatin1String("middle") ? 2 : 3;
    const auto match = [&](const FakeRequest &r) { return failing == QLatin1String("all") || r.port == index; };
    // In the failing case both result codes are ok and just the last argument, 2, marks the
    // failure. The command must therefore look beyond the two codes to report false.
    if (refuse)
        m_proxy->refuseWhen(match);
    else
        m_proxy->failWhen(match, CommResults::ok, PackageResults::ok, 2);
    QSignalSpy result(CoefAdjuestCmd::instance(), &CoefAdjuestCmd::signal_notifyReloadCoefsResult);
    CoefAdjuestCmd::instance()->reLoadCoef(m_ports);
    // A refusal may be reported before reLoadCoef() returns. QSignalSpy::wait() waits for a new
    // signal, so calling it after the report has arrived would run into the timeout.
    if (result.isEmpty())
        QVERIFY(result.wait(2000));
    // No second report follows.
    QVERIFY(!result.wait(20));
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.first().first().toBool(), false);
}

// The expected byte has two independent bits: 0x01 for on and 0x02 for brightness. On with
// brightness is thus 0x03, and off with brightness is still 0x02, not zero.
void tst_MultibatchPortCommands::correctionBytes_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("byte");
    QTest::newRow("on chroma") << true << int(CoefAdjuestCmd::ChromaCorrect) << 0x01;
    QTest::newRow("on brightness") << true << int(CoefAdjuestCmd::BrightnessCorrect) << 0x03;
    QTest::newRow("off chroma") << false << int(CoefAdjuestCmd::ChromaCorrect) << 0x00;
    QTest::newRow("off brightness") << false << int(CoefAdjuestCmd::BrightnessCorrect) << 0x02;
}

void tst_MultibatchPortCommands::correctionBytes()
{
    QFETCH(bool, on);
    QFETCH(int, type);
    QFETCH(int, byte);
    m_ports = {port(ComA, 2, 1)};
    QSignalSpy result(CoefAdjuestCmd::instance(), &CoefAdjuestCmd::signal_notifyCorrectionSwitchResult);
    // The type travels through the data table as an int, which needs no metatype registration, and
    // is cast back to the enum here.
    CoefAdjuestCmd::instance()->setHWCorrectionSwitchState(m_ports, on, CoefAdjuestCmd::CorrectType(type));
    QVERIFY(result.wait(2000));
    QCOMPARE(result.first().first().toBool(), true);
    const QList<FakeRequest> sent = writesTo(0x02000051);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().tag, QStringLiteral("setCorrectionOn"));
    QCOMPARE(sent.first().data, QByteArray(1, char(byte)));
    // The port record says device 2 and port 1, yet the request goes out with 0xFF for both: the
    // switch does not address the single port it was given.
    QCOMPARE(int(sent.first().destination), 0xFF);
    QCOMPARE(int(sent.first().port), 0xFF);
    QCOMPARE(int(sent.first().card), 0xFFFF);
}

// With nothing to send, both commands must still answer, or a caller waiting for the signal would
// hang. The spies are read without waiting, so the false report has to be emitted before the call
// returns.
void tst_MultibatchPortCommands::emptyListsFailAtOnce()
{
    CoefAdjuestCmd *cmd = CoefAdjuestCmd::instance();
    QSignalSpy reload(cmd, &CoefAdjuestCmd::signal_notifyReloadCoefsResult);
    QSignalSpy correction(cmd, &CoefAdjuestCmd::signal_notifyCorrectionSwitchResult);
    cmd->reLoadCoef({});
    cmd->setHWCorrectionSwitchState({}, true, CoefAdjuestCmd::ChromaCorrect);
    QCOMPARE(reload.size(), 1);
    QCOMPARE(reload.first().first().toBool(), false);
    QCOMPARE(correction.size(), 1);
    QCOMPARE(correction.first().first().toBool(), false);
    QCOMPARE(m_proxy->requestCount(), 0);
}

// Two commands of one object overlap here, which shows that their outstanding requests and results
// are counted apart: the reload fails while the switch succeeds.
void tst_MultibatchPortCommands::reloadAndSwitchTogetherReportOnceEach()
{
    m_ports = {port(ComA, 0, 1), port(ComA, 0, 2), port(ComA, 1, 1), port(ComA, 1, 2)};
    CoefAdjuestCmd *cmd = CoefAdjuestCmd::instance();
    QSignalSpy reload(cmd, &CoefAdjuestCmd::signal_notifyReloadCoefsResult);
    QSignalSpy correction(cmd, &CoefAdjuestCmd::signal_notifyCorrectionSwitchResult);
    // The reload's requests wait while the switch is sent.
    m_proxy->holdWhen(FakeLinkProxy::addressIs(0x01000006));
    cmd->reLoadCoef(m_ports.mid(0, 2));
    cmd->setHWCorrectionSwitchState(m_ports, false, CoefAdjuestCmd::ChromaCorrect);
    QVERIFY(correction.wait(2000));
    // One write per port record, although the four records name just two devices on a single link.
    // Records are not merged for the switch.
    QCOMPARE(writesTo(0x02000051).size(), 4);
    QCOMPARE(writesTo(0x02000051).last().tag, QStringLiteral("setCorrectionOn"));
    // The held requests are counted with a retrying check, because they may reach the proxy after
    // the call has returned.
    QTRY_COMPARE(m_proxy->heldCount(), 2);
    // Index 0 is released twice: once the first request is gone, the second one stands at the
    // front. The failure comes first and the success after it, so a later good result must not
    // overwrite an earlier bad one.
    m_proxy->releaseHeld(0, CommResults::timeout, PackageResults::timeOut);
    m_proxy->releaseHeld(0);
    QVERIFY(reload.wait(2000));
    QVERIFY(!reload.wait(20));
    QCOMPARE(reload.size(), 1);
    QCOMPARE(reload.first().first().toBool(), false);
    QCOMPARE(correction.size(), 1);
    QCOMPARE(correction.first().first().toBool(), true);
}

// A port is identified by link, device and port number together. Screen one lists ports 2, 1, 2
// and screen two lists 1, 2, so the result is 2 then 1; the connect number plays no part and
// sorting would break the order.
void tst_MultibatchPortCommands::distinctPortsInFirstAppearanceOrder()
{
    ScreenDataInEditZone one;
    one.cabinets = {cabinet(ComA, 0, 2, 0), cabinet(ComA, 0, 1, 0), cabinet(ComA, 0, 2, 1)};
    ScreenDataInEditZone two;
    two.cabinets = {cabinet(ComA, 0, 1, 1), cabinet(ComA, 0, 2, 2)};
    QList<ScreenDataInEditZone *> screens{&one, &two};
    BatchAdjustScreen *adjust = BatchAdjustScreen::instance();
    QVERIFY(adjust->getAllScreenPortInfo().isEmpty()); // no screens yet
    adjust->setScreenlist(&screens);
    QList<PortInfo *> first = adjust->getAllScreenPortInfo();
    QCOMPARE(first.size(), 2);
    QCOMPARE(int(first.at(0)->getPortIndex()), 2);
    QCOMPARE(int(first.at(1)->getPortIndex()), 1);
    QCOMPARE(first.at(0)->getCommPortName(), ComA);
    QCOMPARE(int(first.at(0)->getDeviceID()), 0);
    // A second call gives equal records (the first call's are gone).
    const QList<PortInfo *> &second = adjust->getAllScreenPortInfo();
    QCOMPARE(second.size(), 2);
    QCOMPARE(int(second.at(0)->getPortIndex()), 2);
    QCOMPARE(int(second.at(1)->getPortIndex()), 1);
    // The same port on another link, or on another card, is another port.
    two.cabinets << cabinet(ComB, 0, 1, 0) << cabinet(ComA, 1, 1, 0);
    QCOMPARE(adjust->getAllScreenPortInfo().size(), 4);
    // A cabinet wired to no sending card is on no port.
    auto *unwired = new CabinetInfo;
    m_cabinets << unwired;
    two.cabinets << unwired;
    QCOMPARE(adjust->getAllScreenPortInfo().size(), 4);
    // The list and both screens are locals of this test, so the singleton lets go of them before
    // they leave scope.
    adjust->setScreenlist(nullptr);
}

// Cabinets are returned screen by screen in their own order, and a cabinet's point is found from
// its screen name and its device.
void tst_MultibatchPortCommands::cabinetsAndPoints()
{
    ScreenDataInEditZone one;
    ScreenDataInEditZone two;
    for (int i = 0; i < 3; ++i)
        one.cabinets << cabinet(ComA, 0, 1, quint16(i), QStringLiteral("S1"));
    for (int i = 0; i < 4; ++i)
        two.cabinets << cabinet(ComA, 1, 1, quint16(i), QStringLiteral("S2"));
    // These device records are other objects than the ones the cabinets were set up with, so the
    // lookup has to compare contents, not addresses. Device 0 has a point in both screens, (10,20)
    // and (1,2), so the screen must be matched too.
    DeviceBaseInfo d0(0x6101, ComA, 0, true, 4);
    DeviceBaseInfo d1(0x6101, ComA, 1, true, 4);
    one.devicePoints.insert(&d0, QPoint(10, 20));
    two.devicePoints.insert(&d0, QPoint(1, 2));
    two.devicePoints.insert(&d1, QPoint(30, 40));
    QList<ScreenDataInEditZone *> screens{&one, &two};
    BatchAdjustScreen::instance()->setScreenlist(&screens);

    const QList<CabinetInfo *> all = BatchAdjustScreen::instance()->getAllCabinetInfo();
    QCOMPARE(all.size(), 7);
    QCOMPARE(all.mid(0, 3), one.cabinets);
    QCOMPARE(all.mid(3), two.cabinets);

    QCOMPARE(BatchAdjustScreen::getCabPoint(two.cabinets.at(2)), QPoint(30, 40));
    QCOMPARE(BatchAdjustScreen::getCabPoint(one.cabinets.at(0)), QPoint(10, 20));
    // It shares link, device and port with the cabinets of S2, but no screen holds a cabinet named
    // S9, so the point falls back to (0,0).
    CabinetInfo *stray = cabinet(ComA, 1, 1, 0, QStringLiteral("S9"));
    QCOMPARE(BatchAdjustScreen::getCabPoint(stray), QPoint(0, 0));
}

void tst_MultibatchPortCommands::solidOneRequestPerCommunicationPort()
{
    Multibatchsolidcontroller solid(m_proxy.get());
    CabinetInfo *a = cabinet(ComA, 0, 1, 0);
    // A cabinet wired to no sending card (a screen may hold some) has no
    // port to save on: a request to none would fail every Solid.
    auto *unwired = new CabinetInfo;
    m_cabinets << unwired;
    QVERIFY(!unwired->isBelongDevice());
    // Five entries shrink to two: the unwired cabinet is dropped, and the third ComA entries fold
    // into the first even with another device and port, because the saving goes by link alone.
    solid.setListDeviceBase({a, unwired, cabinet(ComB, 2, 1, 0), cabinet(ComA, 3, 2, 5), a});
    QCOMPARE(solid.deviceList().size(), 2);
    QSignalSpy result(&solid, &Multibatchsolidcontroller::signal_completedSaveScanBoardParameters);
    solid.saveParasToHW();
    QVERIFY(result.wait(2000));
    const QList<FakeRequest> sent = writesTo(0x01000004);
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).comName, ComA);
    QCOMPARE(sent.at(0).tag, QStringLiteral("scannerSolidInfo"));
    QCOMPARE(sent.at(1).comName, ComB);
    // As with the reload, the final request of the run has its own tag.
    QCOMPARE(sent.at(1).tag, QStringLiteral("scanner_solid_complete"));
    for (const FakeRequest &r : sent) {
        QCOMPARE(int(r.destination), 0xFF);
        QCOMPARE(int(r.port), 0xFF);
        QCOMPARE(int(r.card), 0xFFFF);
        QCOMPARE(r.data, QByteArray(1, '\0'));
    }
    // The signal carries its sender as a plain pointer, so a listener serving several controllers
    // can tell whose run has ended.
    QCOMPARE(result.first().at(0).value<void *>(), static_cast<void *>(&solid));
    QCOMPARE(result.first().at(1).toBool(), true);
}

// The kind selects a branch of solidOutcomes(), and expected is the flag of the final report. A
// kind that matches no branch, such as "ok", runs without any proxy rule.
void tst_MultibatchPortCommands::solidOutcomes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("expected");
    QTest::newRow("both succeed") << "ok" << true;
    QTest::newRow("first port fails") << "first-fails" << false;
    QTest::newRow("last port fails") << "last-fails" << false;
    QTest::newRow("first port fails after the last completed") << "late-failure" << false;
    QTest::newRow("a request refused") << "refused" << false;
    QTest::newRow("no cabinets") << "empty" << false;
    QTest::newRow("a failed run does not spoil the next") << "rearmed" << true;
}

void tst_MultibatchPortCommands::solidOutcomes()
{
    QFETCH(QString, kind);
    QFETCH(bool, expected);
    Multibatchsolidcontroller solid(m_proxy.get());
    // Without this call the controller has no links to save on, and the run must report false
    // instead of staying silent.
    if (kind != QLatin1String("empty"))
        solid.setListDeviceBase({cabinet(ComA, 0, 1, 0), cabinet(ComB, 0, 1, 0)});
    const auto onA = [](const FakeRequest &r) { return r.comName == ComA; };
    const auto onB = [](const FakeRequest &r) { return r.comName == ComB; };
    QSignalSpy result(&solid, &Multibatchsolidcontroller::signal_completedSaveScanBoardParameters);
    if (kind == QLatin1String("first-fails"))
        m_proxy->failWhen(onA, CommResults::timeout, PackageResults::timeOut);
    else if (kind == QLatin1String("last-fails"))
        m_proxy->failWhen(onB, CommResults::ok, PackageResults::ok, 1);
    else if (kind == QLatin1String("late-failure"))
        m_proxy->holdWhen(onA);
    else if (kind == QLatin1String("refused"))
        m_proxy->refuseWhen(onA);
    else if (kind == QLatin1String("rearmed")) {
        // The rule has to expire after one failure, since the same link must succeed in the second
        // run below.
        m_proxy->failWhen(onA, CommResults::timeout, PackageResults::timeOut, 0, 1);
        solid.saveParasToHW();
        QVERIFY(result.wait(2000));
        // Taking the report out leaves the spy empty, so the count at the end covers the second
        // run alone.
        QCOMPARE(result.takeFirst().at(1).toBool(), false);
    }
    solid.saveParasToHW();
    if (kind == QLatin1String("late-failure")) {
        // B's completion alone does not end the run.
        QTRY_COMPARE(m_proxy->heldCount(), 1);
        QVERIFY(!result.wait(50));
        m_proxy->releaseHeld(0, CommResults::timeout, PackageResults::timeOut);
    }
    // Runs that are refused or have nothing to send may have reported already, in which case
    // waiting for another signal would time out.
    if (result.isEmpty())
        QVERIFY(result.wait(2000));
    QVERIFY(!result.wait(20));
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.first().at(1).toBool(), expected);
}

// A core application without a GUI is enough, as the tests need just its event loop for signals
// and timers. The moc file is included below because the Q_OBJECT class is declared in this source
// file.
QTEST_GUILESS_MAIN(tst_MultibatchPortCommands)
#include "tst_multibatchportcommands.moc"
