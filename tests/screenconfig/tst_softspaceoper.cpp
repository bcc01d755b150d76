/*
 * Checks how SoftSpaceOper reads and writes the screen layouts in a card's software space, with
 * FakeLinkProxy answering from simulated card memory. A test sets up that memory or plants a rule
 * for refused, failed or altered replies, then starts a read or write that reports through
 * record() into an Outcome. It then judges the report, the layouts handed out and the requests the
 * proxy has logged. The tests share one proxy, so init() clears rules, log and card memory before
 * the next one starts. The last test needs no link: it asks DeviceModelIDDefiner directly.
 */
#include "devicebaseinfo.h"
#include "devicedefiner.h"
#include "oldsoftspaceoper.h"
#include "softspaceoper.h"

#include <fakelinkproxy.h>

#include <QtTest>

namespace {

// Passed to an operation by address, so it has to live until the report has come. The counter is
// what tells one report from two, since a second one overwrites result and sender.
struct Outcome
{
    int calls = 0;
    HardwareOperResultEventArgs result;
    void *sender = nullptr;
};

void record(void *sender, HardwareOperResultEventArgs result, void *user)
{
    auto *outcome = static_cast<Outcome *>(user);
    ++outcome->calls;
    outcome->result = result;
    outcome->sender = sender;
}

const quint32 SoftSpace = 0x05000000;
const quint32 HardwareBlock = 0x02100000;

// A valid hardware screen block: 2 x 2 cabinets, 2 per port, horizontal.
QByteArray validBlock()
{
    return QByteArray::fromHex("015500000000800040000202000200");
}

// Cabinets stand side by side in one row: three of them get x = 0, 64 and 128 and connect ids 0, 1
// and 2. The tests delete the screens themselves.
ScreenDataInSoftSpace *screen(int cabinets)
{
    auto *s = new ScreenDataInSoftSpace;
    s->m_scrType = ScreenDataInSoftSpace::Complex;
    for (int i = 0; i < cabinets; ++i) {
        auto *c = new CabinetInDevice;
        c->m_connectId = uint(i);
        c->m_xPos = quint16(64 * i);
        c->m_width = 64;
        c->m_height = 32;
        s->m_cabinetList.append(c);
    }
    return s;
}

} // namespace

class tst_SoftSpaceOper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void hardwareScreenWins();
    void newLayoutRead();
    void oldLayoutRead();
    void cascadedCardWithoutNewLayout();
    void shortFlagReplyFails();
    void refusedFlagReadReportsOnce();
    void writeClearsFlagOnlyAfterSuccess();
    void modelQuestions_data();
    void modelQuestions();

private:
    QStringList tags() const;
    bool read(SoftSpaceOper &oper, Outcome &outcome);

    FakeLinkProxy *m_proxy = nullptr;
    DeviceBaseInfo m_first;
    DeviceBaseInfo m_second;
};

void tst_SoftSpaceOper::initTestCase()
{
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    m_first = DeviceBaseInfo(0x1103, QStringLiteral("COM5"), 0, true, 4);
    m_second = DeviceBaseInfo(0x1103, QStringLiteral("COM5"), 1, true, 4);
}

void tst_SoftSpaceOper::cleanupTestCase()
{
    m_proxy->stop();
    delete m_proxy;
}

// Covers both cards the tests use, index 0 and 1. Without the zeroing, a layout or hardware block
// written by one test would decide what the next one reads.
void tst_SoftSpaceOper::init()
{
    m_proxy->clearRules();
    m_proxy->clearRequests();
    for (quint8 index : {quint8(0), quint8(1)}) {
        const CardKey card = SimulatedCardMemory::sender(QStringLiteral("COM5"), index);
        m_proxy->memory().setBytes(card, SoftSpace, QByteArray(0x3000, '\0'));
        m_proxy->memory().setBytes(card, HardwareBlock, QByteArray(15, '\0'));
    }
}

// In the order the proxy logged them, so tests can check which step of a read came first.
QStringList tst_SoftSpaceOper::tags() const
{
    QStringList list;
    for (const FakeRequest &r : m_proxy->requests())
        list << r.tag;
    return list;
}

bool tst_SoftSpaceOper::read(SoftSpaceOper &oper, Outcome &outcome)
{
    if (!oper.beginReadSoftSpaceData(&record, &outcome))
        return false;
    if (!QTest::qWaitFor([&] { return outcome.calls > 0; }, 5000))
        return false;
    // Gives a second report that is already queued the chance to arrive before the count is
    // checked.
    QCoreApplication::processEvents();
    return outcome.calls == 1 && outcome.sender == &oper;
}

void tst_SoftSpaceOper::hardwareScreenWins()
{
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(QStringLiteral("COM5"), 0), HardwareBlock, validBlock());
    SoftSpaceOper oper(m_proxy);
    oper.setDevice(&m_first);
    Outcome outcome;
    QVERIFY(read(oper, outcome));
    QVERIFY(outcome.result.success);
    QVERIFY(oper.isHardwareScreen());
    // One request proves that the read stopped at the hardware block and did not go on to the
    // software space.
    QCOMPARE(m_proxy->requestCount(), 1);
    QList<ScreenDataInSoftSpace *> screens;
    QVERIFY(oper.getScreenData(&screens));
    QCOMPARE(screens.size(), 1);
    QCOMPARE(screens[0]->m_scrType, ScreenDataInSoftSpace::Simply);
    qDeleteAll(screens);
    // A null list is answered with false.
    QVERIFY(!oper.getScreenData(nullptr));
}

void tst_SoftSpaceOper::newLayoutRead()
{
    // Two screens of different size, so that the check below notices swapped or merged screens as
    // well as lost ones.
    QList<ScreenDataInSoftSpace *> written{screen(3), screen(1)};
    SoftSpaceOper writer(m_proxy);
    writer.setDevice(&m_first);
    QVERIFY(writer.setScreenData(&written));
    Outcome wrote;
    QVERIFY(writer.beginWriteSoftSpaceData(&record, &wrote));
    QTRY_COMPARE(wrote.calls, 1);
    QVERIFY(wrote.result.success);
    QCOMPARE(wrote.sender, static_cast<void *>(&writer));

    // Drops the writer's requests, so that tags() and requestCount() below speak of the reader
    // alone.
    m_proxy->clearRequests();
    // A second object does the reading, so the screens must come from card memory and not from
    // what the writer still holds.
    SoftSpaceOper reader(m_proxy);
    reader.setDevice(&m_first);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QVERIFY(outcome.result.success);
    QVERIFY(outcome.result.fromNewLayout);
    QVERIFY(!reader.isHardwareScreen());
    QCOMPARE(tags().mid(0, 2), QStringList({"readHardwareScreenConfig", "ReadSoftSpaceFlag"}));
    QVERIFY(m_proxy->requestCount() > 3);
    QList<ScreenDataInSoftSpace *> screens;
    QVERIFY(reader.getScreenData(&screens));
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens[0]->uuidText(), written[0]->uuidText());
    QCOMPARE(screens[0]->m_cabinetList.size(), 3);
    QCOMPARE(screens[1]->uuidText(), written[1]->uuidText());
    qDeleteAll(screens);
    qDeleteAll(written);
}

void tst_SoftSpaceOper::oldLayoutRead()
{
    // The old encoder needs no link here: it builds the image in memory, and the test puts that
    // image straight into the card at the software space address.
    QList<ScreenDataInSoftSpace *> list{screen(2)};
    OldSoftspaceOper encoder(nullptr);
    encoder.setScreenData(&list);
    QVERIFY(encoder.GetScreenInfoTotalArray());
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(QStringLiteral("COM5"), 0), SoftSpace, encoder.image());

    SoftSpaceOper reader(m_proxy);
    reader.setDevice(&m_first);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QVERIFY(outcome.result.success);
    QVERIFY(!outcome.result.fromNewLayout);
    // The third request, after the hardware block and the flag, is where the old layout's path
    // shows. Should the read stop early, mid() returns a shorter list and the comparison fails.
    QCOMPARE(tags().mid(2, 1), QStringList({"readSoftwareSpace_Head"}));
    QList<ScreenDataInSoftSpace *> screens;
    QVERIFY(reader.getScreenData(&screens));
    QCOMPARE(screens.size(), 1);
    QCOMPARE(screens[0]->uuidText(), list[0]->uuidText());
    QCOMPARE(screens[0]->m_cabinetList.size(), 2);
    qDeleteAll(screens);
    qDeleteAll(list);
}

// Card index 1 with zeroed memory: the read ends after two requests, as a success without screens.
// On card index 0, oldLayoutRead() sees a third request for the old head.
void tst_SoftSpaceOper::cascadedCardWithoutNewLayout()
{
    SoftSpaceOper reader(m_proxy);
    reader.setDevice(&m_second);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QVERIFY(outcome.result.success);
    QCOMPARE(m_proxy->requestCount(), 2);
    QList<ScreenDataInSoftSpace *> screens;
    QVERIFY(reader.getScreenData(&screens));
    QVERIFY(screens.isEmpty());
}

// Three bytes are too few for a flag reply. The read reports failure and sends no third request,
// so it does not fall back to the old layout.
void tst_SoftSpaceOper::shortFlagReplyFails()
{
    m_proxy->replyWhen(FakeLinkProxy::tagIs(QStringLiteral("ReadSoftSpaceFlag")), QByteArray("QXS"));
    SoftSpaceOper reader(m_proxy);
    reader.setDevice(&m_first);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QVERIFY(!outcome.result.success);
    QCOMPARE(m_proxy->requestCount(), 2);
}

// The hardware block is read first and accepted, so the start returns true and the refusal of the
// second request has to arrive through the callback.
void tst_SoftSpaceOper::refusedFlagReadReportsOnce()
{
    m_proxy->refuseWhen(FakeLinkProxy::tagIs(QStringLiteral("ReadSoftSpaceFlag")));
    SoftSpaceOper reader(m_proxy);
    reader.setDevice(&m_first);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QVERIFY(!outcome.result.success);
    QCOMPARE(outcome.result.commResult, 1);
    QCOMPARE(outcome.result.packageResult, 245);

    // The first request refused: false, no report.
    m_proxy->refuseWhen(FakeLinkProxy::any());
    Outcome refused;
    SoftSpaceOper other(m_proxy);
    other.setDevice(&m_first);
    QVERIFY(!other.beginReadSoftSpaceData(&record, &refused));
    QCoreApplication::processEvents();
    QCOMPARE(refused.calls, 0);
}

void tst_SoftSpaceOper::writeClearsFlagOnlyAfterSuccess()
{
    const CardKey card = SimulatedCardMemory::sender(QStringLiteral("COM5"), 0);
    m_proxy->memory().setBytes(card, HardwareBlock, validBlock());
    // Used for both writes below, so it is deleted at the very end.
    QList<ScreenDataInSoftSpace *> list{screen(2)};

    // A failed write leaves the hardware block as the card's configuration.
    m_proxy->failWhen([](const FakeRequest &r) { return r.write && r.address >= SoftSpace; },
                      CommResults::timeout, PackageResults::ok, 0, 1);
    {
        SoftSpaceOper writer(m_proxy);
        writer.setDevice(&m_first);
        QVERIFY(writer.setScreenData(&list));
        Outcome outcome;
        QVERIFY(writer.beginWriteSoftSpaceData(&record, &outcome));
        QTRY_COMPARE(outcome.calls, 1);
        QVERIFY(!outcome.result.success);
        QCOMPARE(outcome.result.commResult, int(CommResults::timeout));
    }
    // Lets a follow-up request that is still queued reach the log before the log is searched.
    QCoreApplication::processEvents();
    for (const FakeRequest &r : m_proxy->requests())
        QVERIFY(r.address != HardwareBlock);
    QCOMPARE(m_proxy->memory().bytes(card, HardwareBlock, 15), validBlock());

    // A written software space replaces it.
    SoftSpaceOper writer(m_proxy);
    writer.setDevice(&m_first);
    QVERIFY(writer.setScreenData(&list));
    Outcome outcome;
    QVERIFY(writer.beginWriteSoftSpaceData(&record, &outcome));
    QTRY_COMPARE(outcome.calls, 1);
    QVERIFY(outcome.result.success);
    // Polled, because the block may change only after the report has come. Its first two bytes go
    // from 01 55 to 55 00.
    QTRY_COMPARE(m_proxy->memory().bytes(card, HardwareBlock, 2), QByteArray::fromHex("5500"));
    qDeleteAll(list);
}

// 4355 is 0x1103, the model the link tests use. Index 200 does not fit the qint8 it is cast to and
// arrives as -56, for which the answer is to save, unlike index 3 on the same model.
void tst_SoftSpaceOper::modelQuestions_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("isNew");
    QTest::newRow("new model, index 3") << 4355 << 3 << true << true;
    QTest::newRow("other model, index 3") << 0x1104 << 3 << false << false;
    QTest::newRow("other model, index 0") << 0x1104 << 0 << true << false;
    QTest::newRow("other model, index 200") << 0x1104 << 200 << true << false;
}

void tst_SoftSpaceOper::modelQuestions()
{
    QFETCH(int, model);
    QFETCH(int, index);
    QFETCH(bool, save);
    QFETCH(bool, isNew);
    DeviceBaseInfo device(model, QStringLiteral("COM1"), qint8(index), false, 4);
    // Both start as the opposite of the expected answer, so an output that is left unset fails the
    // comparison.
    bool gotSave = !save;
    bool gotNew = !isNew;
    DeviceModelIDDefiner::isSaveSoftwareSpace(&device, gotSave, gotNew);
    QCOMPARE(gotSave, save);
    QCOMPARE(gotNew, isNew);
    QCOMPARE(DeviceModelIDDefiner::isNewSoftwareSpace(model), model == 4355);
    // With a null device the outputs keep what they held; one variable stands for both.
    bool untouched = true;
    DeviceModelIDDefiner::isSaveSoftwareSpace(nullptr, untouched, untouched);
    QVERIFY(untouched);
}

QTEST_GUILESS_MAIN(tst_SoftSpaceOper)
#include "tst_softspaceoper.moc"
