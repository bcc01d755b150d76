/*
 * Drives the correction preprocessing accessor against a fake link that answers from simulated
 * card memory and logs the requests it gets. Entering backs up gamma, gamma table and brightness
 * for each port and the 3D and HD settings for each sending card, then writes neutral values;
 * exiting writes the backup back. Most tests preload the memory, run an entry, clear the log, run
 * an exit and compare the logged writes. Results arrive by signal as a map from screen name to
 * success, so the tests need a running event loop.
 */
#include "orvantatestpaths.h"
#include "multibatch/correctionpreprocessingaccessor.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "fakelinkproxy.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using Results = QMap<QString, bool>;

// The cabinets built here share this one link name, so a request under another name must come from
// a cabinet that is not wired.
const QString Com = QStringLiteral("127.0.0.2:5200");
// Has to be among the models loaded in initTestCase, which checks this before the tests run.
constexpr int Model3D = 0x7777;
constexpr int ModelPlain = 0x6101;

using Screens = QMap<QString, QList<CabinetInfo>>;

CabinetInfo makeCabinet(qint8 device, qint8 port, quint16 connect, int model = ModelPlain)
{
    const DeviceBaseInfo info(model, Com, device, true, 4);
    CabinetInfo cab;
    cab.setDeviceinfo(&info);
    cab.setUnPortID(port);
    cab.setUnConnectID(connect);
    return cab;
}

// Builds a port's parameter block with gamma in byte 0 and brightness in byte 1. The filler 0x11
// differs from the values the tests look for. A length other than 512 stands for an incomplete
// answer.
QByteArray parameters(quint8 gamma, quint8 brightness, int length = 512)
{
    QByteArray block(length, '\x11');
    block[0] = char(gamma);
    block[1] = char(brightness);
    return block;
}

// A recognisable gamma table whose bytes depend on the seed, so that restoring one port's table to
// another is noticed. The mask wraps the value into a byte: i = 100 with seed 1 gives 301, stored
// as 45.
QByteArray table(int seed)
{
    QByteArray t(1024, '\0');
    for (int i = 0; i < t.size(); ++i)
        t[i] = char((i * 3 + seed) & 0xFF);
    return t;
}

} // namespace

// The tests share only m_proxy, which init replaces before each test function and cleanup destroys
// after it. An accessor gets the bare pointer and is a local of its test, so it is gone before the
// proxy is.
class tst_CorrectionPreprocessing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void gammaTable_data();
    void gammaTable();
    void equalEndPoints();

    void entryAndExitPerPortAndCard();
    void incompleteBackupLeavesPortAlone();
    void unwiredCabinetIsOnNoPort();
    void threeDOnlyWithCapability();
    void unparsableHdKeepsFive();
    void noScreensAndEmptyScreens();
    void refusedRequestsFail();
    void exitRestoresAfterFailedEntryWrites();
    void runAskedDuringRunFollowsIt();

private:
    void preloadPort(qint8 device, qint8 port, quint16 card, quint8 gamma, quint8 brightness, int seed);
    void preloadCard(qint8 device, bool on3D, quint8 hd);
    QList<FakeRequest> writes(quint32 address) const;
    QList<FakeRequest> reads(quint32 address) const;
    QMap<QString, bool> run(CorrectionPreprocessingAccessor &accessor, bool enter);

    // Owns the fake link; the accessors under test only borrow it through get().
    std::unique_ptr<FakeLinkProxy> m_proxy;
};

void tst_CorrectionPreprocessing::initTestCase()
{
    // The capability collection is a single shared instance, so it is created once for all tests
    // and deleted in cleanupTestCase. The accessor's choice to read the 3D setting depends on it.
    DeviceCapabilityCollection::createInstance(QString(ORVANTA_TEST_DATA_DIR + QStringLiteral("/Devices3D")));
    QVERIFY(DeviceCapabilityCollection::getInstance()->getDeviceCapMap().contains(Model3D));
}

void tst_CorrectionPreprocessing::cleanupTestCase()
{
    DeviceCapabilityCollection::deleteInstance();
}

void tst_CorrectionPreprocessing::init()
{
    // A new proxy brings fresh memory, an empty request log and no reply or failure rules, so
    // nothing carries over from the test before.
    m_proxy.reset(new FakeLinkProxy);
    m_proxy->start();
}

void tst_CorrectionPreprocessing::cleanup()
{
    m_proxy.reset();
}

// Fills the memory of one receiving card. Only the first cabinet listed for a port needs this,
// because the backup for the whole port is read from that card.
void tst_CorrectionPreprocessing::preloadPort(qint8 device, qint8 port, quint16 card, quint8 gamma,
                                              quint8 brightness, int seed)
{
    const CardKey key = SimulatedCardMemory::receiver(Com, quint8(device), quint8(port), card);
    m_proxy->memory().setBytes(key, 0x02000000, parameters(gamma, brightness));
    m_proxy->memory().setBytes(key, 0x05000000, table(seed));
}

// Fills the two settings kept per sending card: 0xA8 or 0 for 3D on or off, and the HD byte.
void tst_CorrectionPreprocessing::preloadCard(qint8 device, bool on3D, quint8 hd)
{
    const CardKey key = SimulatedCardMemory::sender(Com, quint8(device));
    m_proxy->memory().setBytes(key, 0x02000039, QByteArray(1, char(on3D ? 0xA8 : 0x00)));
    m_proxy->memory().setBytes(key, 0x03100109, QByteArray(1, char(hd)));
}

// Picks the logged writes to one address in the order they were made. The tests rely on that order
// when they take at(0), at(1) and at(2) as successive ports or cards.
QList<FakeRequest> tst_CorrectionPreprocessing::writes(quint32 address) const
{
    QList<FakeRequest> found;
    for (const FakeRequest &r : m_proxy->requests())
        if (r.write && r.address == address)
            found << r;
    return found;
}

QList<FakeRequest> tst_CorrectionPreprocessing::reads(quint32 address) const
{
    QList<FakeRequest> found;
    for (const FakeRequest &r : m_proxy->requests())
        if (!r.write && r.address == address)
            found << r;
    return found;
}

// Starts one entry or exit and returns the reported results. It cannot use QVERIFY, which returns
// without a value, so a missing or surplus signal comes back as a map with a made-up screen name
// that fails the caller's comparison.
QMap<QString, bool> tst_CorrectionPreprocessing::run(CorrectionPreprocessingAccessor &accessor, bool enter)
{
    // Both spies must exist before the call, because a run with nothing to do emits its signal
    // before the call returns.
    QSignalSpy entered(&accessor, &CorrectionPreprocessingAccessor::signal_enterCorrectionPreprocessing);
    QSignalSpy left(&accessor, &CorrectionPreprocessingAccessor::signal_exitCorrectionProcessing);
    if (enter)
        accessor.EnterCorrectionPreprocessing();
    else
        accessor.ExitCorrectionProcessing();
    QSignalSpy &spy = enter ? entered : left;
    // The isEmpty test comes first because wait only notices a new signal; after an immediate
    // report it would sit out the full 3 seconds and fail.
    if (spy.isEmpty() && !spy.wait(3000))
        return {{QStringLiteral("<no signal>"), false}};
    // Neither a second report nor the other run's follows.
    (enter ? left : entered).wait(10);
    if (spy.size() != 1 || !(enter ? left : entered).isEmpty())
        return {{QStringLiteral("<signal count>"), false}};
    return spy.first().first().value<Results>();
}

void tst_CorrectionPreprocessing::gammaTable_data()
{
    QTest::addColumn<double>("gamma");
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QList<int>>("values");
    // With gamma 1.0 a level is multiplied by 65535 / 255 = 257, so 128 gives 32896.
    QTest::newRow("linear") << 1.0 << QList<int>{0, 1, 128, 255} << QList<int>{0, 257, 128 * 257, 65535};
    // 65535 * (128 / 255)^2.2 is about 14386. Level 1 comes to about 0.33 and so is stored as 0.
    QTest::newRow("2.2") << 2.2 << QList<int>{1, 64, 128, 255} << QList<int>{0, 3131, 14386, 65535};
    QTest::newRow("0.5 taken as 1.0") << 0.5 << QList<int>{128} << QList<int>{128 * 257};
    // Gamma is limited to 1.0 to 4.0. With 4.0, level 128 gives about 4160.6, which is rounded up
    // to 4161 and not cut.
    QTest::newRow("5.0 taken as 4.0") << 5.0 << QList<int>{128} << QList<int>{4161};
    QTest::newRow("not a number taken as 1.0") << qQNaN() << QList<int>{128} << QList<int>{128 * 257};
}

void tst_CorrectionPreprocessing::gammaTable()
{
    QFETCH(double, gamma);
    QFETCH(QList<int>, levels);
    QFETCH(QList<int>, values);
    QByteArray out;
    CorrectionPreprocessingAccessor::writeGammaTable(gamma, out);
    QCOMPARE(out.size(), 512);
    for (int i = 0; i < levels.size(); ++i) {
        const int j = levels.at(i);
        // Entries are 16 bits, low byte first: 14386 is 0x3832, stored as 0x32 then 0x38. The
        // quint8 casts stop a char above 0x7F from being widened as a negative number and spoiling
        // the upper bits.
        const int entry = quint8(out.at(2 * j)) | quint8(out.at(2 * j + 1)) << 8;
        QCOMPARE(entry, values.at(i));
    }
}

void tst_CorrectionPreprocessing::equalEndPoints()
{
    QByteArray out;
    // Start and end level are equal, so there is no span to interpolate over and dividing by its
    // width would divide by zero. The curve becomes a step: levels 0 to 99 hold 7, and 100 upwards
    // hold 60000.
    CorrectionPreprocessingAccessor::writeGammaTable(100, 100, 7, 60000, 2.2, out);
    for (int j = 0; j < 256; ++j) {
        const int entry = quint8(out.at(2 * j)) | quint8(out.at(2 * j + 1)) << 8;
        QCOMPARE(entry, j < 100 ? 7 : 60000);
    }
    // Out-of-range inputs are clamped to the curve's range.
    CorrectionPreprocessingAccessor::writeGammaTable(-5, 900, -1, 70000, 1.0, out);
    // Bytes 510 and 511 are level 255, the last entry. The end level 900 and the value 70000 are
    // held to 255 and 65535.
    QCOMPARE(quint8(out.at(510)) | quint8(out.at(511)) << 8, 65535);
}

void tst_CorrectionPreprocessing::entryAndExitPerPortAndCard()
{
    // Screen A: card 0 ports 1 (three cabinets) and 2; screen B: card 1 port 1.
    Screens screens;
    // Port 1's third cabinet is listed after port 2's, so grouping that only compared neighbours
    // would treat port 1 as two ports. The first one listed for port 1 is card 4, which is the one
    // read below.
    screens.insert(QStringLiteral("A"), {makeCabinet(0, 1, 4), makeCabinet(0, 1, 5), makeCabinet(0, 2, 0),
                                         makeCabinet(0, 1, 6)});
    screens.insert(QStringLiteral("B"), {makeCabinet(1, 1, 0)});
    // Every port and card gets its own values, so the exit checks can tell whose backup was
    // written where.
    preloadPort(0, 1, 4, 22, 200, 1);
    preloadPort(0, 2, 0, 23, 180, 2);
    preloadPort(1, 1, 0, 24, 100, 3);
    preloadCard(0, false, 2);
    preloadCard(1, false, 3);

    CorrectionPreprocessingAccessor accessor(screens, m_proxy.get());
    const QMap<QString, bool> entered = run(accessor, true);
    QCOMPARE(entered, (Results{{QStringLiteral("A"), true}, {QStringLiteral("B"), true}}));

    // Reads: once per port from its first cabinet, once per sending card.
    const QList<FakeRequest> parameterReads = reads(0x02000000);
    // Three ports over two screens: card 0 has ports 1 and 2, card 1 has port 1.
    QCOMPARE(parameterReads.size(), 3);
    QCOMPARE(int(parameterReads.at(0).card), 4);
    QCOMPARE(parameterReads.at(0).length, 512);
    QCOMPARE(reads(0x05000000).size(), 3);
    QCOMPARE(reads(0x03100109).size(), 2);
    QCOMPARE(reads(0x02000039).size(), 0); // no 3D on these models

    // Writes: gamma, table and brightness once per port to all its cards; 3D and HD once per card.
    const QList<FakeRequest> gamma = writes(0x02000000);
    QCOMPARE(gamma.size(), 3);
    for (const FakeRequest &r : gamma) {
        QCOMPARE(int(r.card), 0xFFFF);
        // The neutral gamma byte is 10 and goes with the linear table checked next.
        QCOMPARE(r.data, QByteArray(1, char(10)));
    }
    QByteArray linear(512, '\0');
    // Equal low and high bytes make the entry j * 257, the same line that writeGammaTable gives
    // for gamma 1.0.
    for (int j = 0; j < 256; ++j)
        linear[2 * j] = linear[2 * j + 1] = char(j);
    QCOMPARE(writes(0x05000000).size(), 3);
    QCOMPARE(writes(0x05000000).first().data, linear);
    QCOMPARE(writes(0x02000001).size(), 3);
    QCOMPARE(writes(0x02000001).first().data, QByteArray(1, char(255)));
    // 3D is switched off on both cards although it was read from neither.
    QCOMPARE(writes(0x02000039).size(), 2);
    QCOMPARE(writes(0x02000039).first().data, QByteArray(1, '\0'));
    QCOMPARE(writes(0x03100109).size(), 2);
    QCOMPARE(writes(0x03100109).first().data, QByteArray(1, char(5)));
    // 8 reads are 3 parameter blocks, 3 tables and 2 HD values. 13 writes are 3 each of gamma,
    // table and brightness plus 2 each of 3D and HD.
    QCOMPARE(m_proxy->requestCount(), 8 + 13);

    // Empties the log so that the counts and positions below cover the exit alone.
    m_proxy->clearRequests();
    const QMap<QString, bool> left = run(accessor, false);
    QCOMPARE(left, entered);
    // Each port and card gets its own values back.
    const QList<FakeRequest> restoredGamma = writes(0x02000000);
    QCOMPARE(restoredGamma.size(), 3);
    QCOMPARE(restoredGamma.at(0).data, QByteArray(1, char(22)));
    QCOMPARE(int(restoredGamma.at(1).port), 2);
    QCOMPARE(restoredGamma.at(1).data, QByteArray(1, char(23)));
    QCOMPARE(restoredGamma.at(2).data, QByteArray(1, char(24)));
    // The restored table is the full 1024 bytes read at entry, while the linear table written on
    // entry is 512 bytes.
    QCOMPARE(writes(0x05000000).at(1).data, table(2));
    QCOMPARE(writes(0x02000001).at(2).data, QByteArray(1, char(100)));
    QCOMPARE(writes(0x03100109).at(1).data, QByteArray(1, char(3)));
    // The same 13 writes as on entry and no reads: the exit works from the values kept in the
    // accessor.
    QCOMPARE(m_proxy->requestCount(), 13);
}

// A screen may hold a cabinet wired to no sending card: it is on no port
// and no card, so nothing is read or written for it, and the screen enters.
void tst_CorrectionPreprocessing::unwiredCabinetIsOnNoPort()
{
    Screens screens;
    CabinetInfo unwired;
    // Guards the premise: a cabinet without device information must report that it belongs to no
    // device.
    QVERIFY(!unwired.isBelongDevice());
    screens.insert(QStringLiteral("A"), {makeCabinet(0, 1, 4), unwired});
    preloadPort(0, 1, 4, 22, 200, 1);
    preloadCard(0, false, 2);
    CorrectionPreprocessingAccessor accessor(screens, m_proxy.get());
    QCOMPARE(run(accessor, true), (Results{{QStringLiteral("A"), true}}));
    // Looks at the whole log, not just one address, since any request made for the unwired cabinet
    // would carry another link name.
    for (const FakeRequest &r : m_proxy->requests())
        QVERIFY2(r.comName == Com, qPrintable(QStringLiteral("a request to \"%1\"").arg(r.comName)));
    QCOMPARE(run(accessor, false), (Results{{QStringLiteral("A"), true}}));
}

void tst_CorrectionPreprocessing::incompleteBackupLeavesPortAlone()
{
    Screens screens;
    screens.insert(QStringLiteral("A"), {makeCabinet(0, 1, 0)});
    screens.insert(QStringLiteral("B"), {makeCabinet(0, 2, 0)});
    preloadPort(0, 1, 0, 20, 200, 1);
    preloadPort(0, 2, 0, 21, 201, 2);
    preloadCard(0, false, 5);
    // Port 2 answers its parameter read with 256 bytes.
    m_proxy->replyWhen([](const FakeRequest &r) { return r.address == 0x02000000 && r.port == 2 && !r.write; },
                       parameters(1, 1, 256));
    CorrectionPreprocessingAccessor accessor(screens, m_proxy.get());
    // The two screens share card 0 but not a port, so the short answer from port 2 fails B and
    // leaves A successful.
    QCOMPARE(run(accessor, true), (Results{{QStringLiteral("A"), true}, {QStringLiteral("B"), false}}));
    const auto toPort2 = [](const QList<FakeRequest> &list) {
        return std::count_if(list.cbegin(), list.cend(), [](const FakeRequest &r) { return r.port == 2; });
    };
    // Port 2 must not be given neutral values, because without a complete backup the exit could
    // not put the old ones back.
    QCOMPARE(toPort2(writes(0x02000000)), 0);
    QCOMPARE(toPort2(writes(0x05000000)), 0);
    QCOMPARE(toPort2(writes(0x02000001)), 0);
    m_proxy->clearRequests();
    // The exit reports B as failed again, having nothing to restore for it. The one gamma write
    // counted below belongs to port 1.
    QCOMPARE(run(accessor, false), (Results{{QStringLiteral("A"), true}, {QStringLiteral("B"), false}}));
    QCOMPARE(toPort2(writes(0x02000000)), 0);
    QCOMPARE(writes(0x02000000).size(), 1);
}

void tst_CorrectionPreprocessing::threeDOnlyWithCapability()
{
    Screens screens;
    screens.insert(QStringLiteral("A"), {makeCabinet(0, 1, 0, Model3D), makeCabinet(1, 1, 0, ModelPlain)});
    preloadPort(0, 1, 0, 20, 200, 1);
    preloadPort(1, 1, 0, 20, 200, 1);
    preloadCard(0, true, 5);
    preloadCard(1, true, 5); // on, but its model has no 3D: neither read nor restored as on
    CorrectionPreprocessingAccessor accessor(screens, m_proxy.get());
    QCOMPARE(run(accessor, true).value(QStringLiteral("A")), true);
    // Only the card with the capable model is asked for its 3D setting; the destination shows that
    // it is card 0.
    QCOMPARE(reads(0x02000039).size(), 1);
    QCOMPARE(int(reads(0x02000039).first().destination), 0);
    m_proxy->clearRequests();
    QCOMPARE(run(accessor, false).value(QStringLiteral("A")), true);
    const QList<FakeRequest> restored = writes(0x02000039);
    // Both cards are still written on exit. Card 0 gets back the 0xA8 it was read with, while card
    // 1 gets 0, its preloaded 0xA8 having gone unread.
    QCOMPARE(restored.size(), 2);
    QCOMPARE(restored.at(0).data, QByteArray(1, char(0xA8)));
    QCOMPARE(restored.at(1).data, QByteArray(1, '\0'));
}

void tst_CorrectionPreprocessing::unparsableHdKeepsFive()
{
    Screens screens;
    screens.insert(QStringLiteral("A"), {makeCabinet(0, 1, 0)});
    preloadPort(0, 1, 0, 20, 200, 1);
    preloadCard(0, false, 2);
    // This reply takes the place of the 2 preloaded above. It must not fail the entry, and the
    // exit then writes the default 5, so a 2 would show that the memory had been read after all.
    m_proxy->replyWhen(FakeLinkProxy::addressIs(0x03100109), QByteArray(""));
    CorrectionPreprocessingAccessor accessor(screens, m_proxy.get());
    QCOMPARE(run(accessor, true).value(QStringLiteral("A")), true);
    m_proxy->clearRequests();
    QCOMPARE(run(accessor, false).value(QStringLiteral("A")), true);
    QCOMPARE(writes(0x03100109).first().data, QByteArray(1, char(5)));
}

void tst_CorrectionPreprocessing::noScreensAndEmptyScreens()
{
    CorrectionPreprocessingAccessor none(Screens(), m_proxy.get());
    QSignalSpy entered(&none, &CorrectionPreprocessingAccessor::signal_enterCorrectionPreprocessing);
    QSignalSpy left(&none, &CorrectionPreprocessingAccessor::signal_exitCorrectionProcessing);
    none.EnterCorrectionPreprocessing();
    none.ExitCorrectionProcessing();
    // No event loop has run yet, so the count of 1 shows that the signal came from within the
    // call. The exit behaves in the same way.
    QCOMPARE(entered.size(), 1);
    QVERIFY(entered.first().first().value<Results>().isEmpty());
    QCOMPARE(left.size(), 1);

    Screens screens;
    screens.insert(QStringLiteral("empty"), {});
    CorrectionPreprocessingAccessor empty(screens, m_proxy.get());
    QSignalSpy emptyEntered(&empty, &CorrectionPreprocessingAccessor::signal_enterCorrectionPreprocessing);
    empty.EnterCorrectionPreprocessing();
    QCOMPARE(emptyEntered.size(), 1);
    // A screen without cabinets is reported as failed, unlike an empty set of screens, which gives
    // an empty map. Neither case sends a request.
    QCOMPARE(emptyEntered.first().first().value<Results>(),
             (Results{{QStringLiteral("empty"), false}}));
    QCOMPARE(m_proxy->requestCount(), 0);
}

void tst_CorrectionPreprocessing::refusedRequestsFail()
{
    Screens screens;
    screens.insert(QStringLiteral("A"), {makeCabinet(0, 1, 0)});
    screens.insert(QStringLiteral("B"), {makeCabinet(0, 2, 0)});
    preloadPort(0, 1, 0, 20, 200, 1);
    preloadPort(0, 2, 0, 21, 201, 2);
    preloadCard(0, false, 5);
    // Port 1's gamma-table read is refused; port 2's brightness write is refused.
    m_proxy->refuseWhen([](const FakeRequest &r) { return !r.write && r.address == 0x05000000 && r.port == 1; });
    // Both rules apply together. Screen A fails while its backup is being read, screen B only when
    // the neutral brightness is written, and either kind of refusal must turn that screen's result
    // to false.
    m_proxy->refuseWhen([](const FakeRequest &r) { return r.write && r.address == 0x02000001 && r.port == 2; });
    CorrectionPreprocessingAccessor accessor(screens, m_proxy.get());
    QCOMPARE(run(accessor, true), (Results{{QStringLiteral("A"), false}, {QStringLiteral("B"), false}}));
}

void tst_CorrectionPreprocessing::exitRestoresAfterFailedEntryWrites()
{
    Screens screens;
    screens.insert(QStringLiteral("A"), {makeCabinet(0, 1, 0)});
    preloadPort(0, 1, 0, 33, 44, 1);
    preloadCard(0, false, 5);
    m_proxy->failWhen([](const FakeRequest &r) { return r.write && r.address == 0x05000000; },
                      CommResults::timeout, PackageResults::timeOut, 0, 1);
    CorrectionPreprocessingAccessor accessor(screens, m_proxy.get());
    // The table write fails only after the port's backup is complete. The entry reports failure,
    // but the port may already hold some neutral values.
    QCOMPARE(run(accessor, true).value(QStringLiteral("A")), false);
    m_proxy->clearRequests();
    // The exit must therefore restore the port even though the entry failed, and it succeeds by
    // its own writes, whatever the entry reported.
    QCOMPARE(run(accessor, false).value(QStringLiteral("A")), true);
    QCOMPARE(writes(0x02000000).first().data, QByteArray(1, char(33)));
    QCOMPARE(writes(0x05000000).first().data, table(1));
}

void tst_CorrectionPreprocessing::runAskedDuringRunFollowsIt()
{
    Screens screens;
    screens.insert(QStringLiteral("A"), {makeCabinet(0, 1, 0)});
    preloadPort(0, 1, 0, 33, 44, 1);
    preloadCard(0, false, 5);
    CorrectionPreprocessingAccessor accessor(screens, m_proxy.get());
    QSignalSpy entered(&accessor, &CorrectionPreprocessingAccessor::signal_enterCorrectionPreprocessing);
    QSignalSpy left(&accessor, &CorrectionPreprocessingAccessor::signal_exitCorrectionProcessing);
    accessor.EnterCorrectionPreprocessing();
    // No event loop runs between the two calls, so the entry is still unfinished here. The exit
    // needs the entry's backup and has to be held until that run ends.
    accessor.ExitCorrectionProcessing(); // waits for the entry
    // Waiting for the exit's signal alone is enough, since the entry has to report before the exit
    // can start.
    QVERIFY(left.wait(3000));
    QCOMPARE(entered.size(), 1);
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.first().first().value<Results>().value(QStringLiteral("A")), true);
    // The exit's writes came after all of the entry's.
    const QList<FakeRequest> gamma = writes(0x02000000);
    QCOMPARE(gamma.size(), 2);
    // 10 is the entry's neutral gamma and 33 the preloaded one. The reverse order would leave the
    // card at the neutral value after the exit.
    QCOMPARE(gamma.at(0).data, QByteArray(1, char(10)));
    QCOMPARE(gamma.at(1).data, QByteArray(1, char(33)));
}

// Runs the slots under a QCoreApplication, which supplies the event loop without needing a
// display. The moc include after it is needed because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(tst_CorrectionPreprocessing)
#include "tst_correctionpreprocessing.moc"
