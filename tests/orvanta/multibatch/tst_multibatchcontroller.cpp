/*
 * Runs MultiBatchController against a FakeLinkProxy whose simulated cards answer the requests, so
 * that starts, applies, undos and restores can be checked by the requests they send and by the
 * bytes left on the cards. The batches live in the BatchModelManager singleton, which is why
 * init() and cleanup() both reset it around a test. A test fills the model, plants the sets the
 * cards will report, calls the controller and waits for its result. A start in colorimeter mode
 * reports through signal_readOriginalCoefResult; a start from file, one-batch writes, applies,
 * undos and restores report through signal_completeUpdateAdjust. writes() and writesTo() then pick
 * the coefficient writes out of the proxy's log.
 */
#include "coeffixture.h"

#include "multibatch/multibatchcontroller.h"
#include "multibatch/originalcoefcontroller.h"

#include "fakelinkproxy.h"
#include "hardwareinteractbase.h"

#include <QSignalSpy>
#include <QtTest>

#include <limits>
#include <memory>

using namespace CoefFixture;

namespace {
// The simulated cards and the areas of the batches take their port from this one constant, so a
// set planted for receiver(n) is the one the controller reads for area(Com, 0, 0, n, ...).
const QString Com = QStringLiteral("127.0.0.2:5200");

// Sending card and port are fixed at 0, which leaves the connect index as the only thing that
// tells the cards of these tests apart.
CardKey receiver(quint16 connect)
{
    return SimulatedCardMemory::receiver(Com, 0, 0, connect);
}
} // namespace

// The multi-batch controller on the fake link proxy: one card per area,
// addressed by its connect index.
class tst_MultibatchController : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot once before the tests, init() and cleanup() around them, and for a
    // data-driven test around its separate rows too.
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test finds the _data slot by its name and runs curRound() once for a row it adds.
    void curRound_data();
    void curRound();
    void conversions();
    void startRefused_data();
    void startRefused();
    void startWritesStartingSets();
    void startFromFileWithOneBatch();
    void twoFixedBatchesLastUuidIsReference();
    void failedReadStopsTheStart();
    void singularOriginalFailsTheStart();
    void failedComputationWritesNothing();
    void failedStartWriteRestoresTheWrittenCards();
    void wantedEqualToOriginalWritesIdentity();
    void applyAndUndoKinds();
    void applyRefusals();
    void failedApplyRestoresTheWrittenCards();
    void withdrawBeforeAnyApplyWritesNothing();
    void restoreWithoutAppliedBatches();
    void restoreReportsFirstHalfFailure();
    void oneOperationAtATime();
    void refusedRequestEndsAtOnce();

private:
    // Two batches in colorimeter mode; cards 1 and 2 carry the given averages.
    void twoBatches(const BatchCoefficient &first, const BatchCoefficient &second);
    QList<FakeRequest> writes() const;
    QList<FakeRequest> writesTo(quint16 card) const;

    // The controller works on a raw pointer to the proxy. Members are destroyed in reverse order,
    // so declaring the proxy first lets it outlive the controller even when cleanup() has not run.
    std::unique_ptr<FakeLinkProxy> m_proxy;
    std::unique_ptr<MultiBatchController> m_controller;
};

void tst_MultibatchController::initTestCase()
{
    // The scale is global to the process, so setting it once is enough. At 0.001 a settle wait of
    // one second shrinks to a millisecond, well inside the 5000 ms that the tests allow for a
    // signal.
    HardwareInteractBase::setTimeScale(0.001);
}

// Builds the state bottom up: an empty model, a started proxy, its cards, and last the controller
// that sends through it.
void tst_MultibatchController::init()
{
    resetModel();
    m_proxy.reset(new FakeLinkProxy);
    m_proxy->start();
    // Ten cards, 0 to 9, cover the connect indexes used below. A test that needs a higher index
    // has to raise this bound.
    for (quint16 card = 0; card < 10; ++card)
        m_proxy->memory().addCard(receiver(card));
    m_controller.reset(new MultiBatchController(m_proxy.get()));
}

// The controller goes first because it still holds the proxy's pointer. The model is emptied last,
// when no controller is left that could reach into the batches.
void tst_MultibatchController::cleanup()
{
    m_controller.reset();
    m_proxy.reset();
    resetModel();
}

// Batch one sits on card 1 with the plain brightness, batch two on card 2 with 1.2 times that.
// batchesInKeyOrder() may return them in either order, so a test must not take its first entry to
// be the batch on card 1.
void tst_MultibatchController::twoBatches(const BatchCoefficient &first, const BatchCoefficient &second)
{
    BatchModelManager::instance()->setOpreType(OpreType_Colorimeter);
    addBatch({area(Com, 0, 0, 1, corners(0, 0, 63, 31))});
    addBatch({area(Com, 0, 0, 2, corners(0, 0, 63, 31))}, 1.2);
    // These are the averages the cards report when the controller reads them; the batches' own
    // original sets are not touched here.
    m_proxy->memory().setBytes(receiver(1), CardDecoder::AverageMatrix, block(first));
    m_proxy->memory().setBytes(receiver(2), CardDecoder::AverageMatrix, block(second));
}

// An area command begins with a kind byte: 1 carries a coefficient set, 0 asks the card to compute
// its average. Filtering on 1 keeps the computations that precede a read out of the count. The
// empty check must come before at(0), which needs at least one byte.
QList<FakeRequest> tst_MultibatchController::writes() const
{
    QList<FakeRequest> out;
    for (const FakeRequest &r : m_proxy->requests())
        if (r.write && r.address == CardDecoder::AreaRegister && !r.data.isEmpty() && r.data.at(0) == 1)
            out << r;
    return out;
}

// Keeps the sending order, so first() and last() on the result tell the earliest and the latest
// set sent to one card.
QList<FakeRequest> tst_MultibatchController::writesTo(quint16 card) const
{
    QList<FakeRequest> out;
    for (const FakeRequest &r : writes())
        if (r.card == card)
            out << r;
    return out;
}

// 1800.125 is exact in binary, so the first two rows test a true tie: 180012.5 becomes 180013, and
// the negative value mirrors it. In the last row 2.5 gives 3, where rounding ties to even would
// give 2.
void tst_MultibatchController::curRound_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("rounded");
    QTest::newRow("half up") << 1800.125 << 2 << 1800.13;
    QTest::newRow("half away from zero") << -1800.125 << 2 << -1800.13;
    // 0.69f widened to double is about 0.6899999976. Times 10000 that is 6899.999976, which rounds
    // to 6900 and so gives back 0.69.
    QTest::newRow("single precision 0.69") << double(0.69f) << 4 << 0.69;
    QTest::newRow("four decimals") << 0.123456 << 4 << 0.1235;
    QTest::newRow("none") << 2.5 << 0 << 3.0;
}

void tst_MultibatchController::curRound()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, rounded);
    // QCOMPARE on doubles allows a relative difference of about 1e-12. The unrounded 0.69f is off
    // by about 3e-9, so a value passed through without rounding would still fail.
    QCOMPARE(MultiBatchController::curRound(value, decimals), rounded);
}

// Converts there and back, but also checks single fields on the way. A round trip alone would pass
// if both directions swapped the same two fields.
void tst_MultibatchController::conversions()
{
    BatchAdjustColorGamut g;
    g.RedLum = 900;
    g.RedCx = 0.69;
    g.RedCy = 0.30;
    g.GreenLum = 1800;
    g.BlueCy = 0.08;
    const CGamut c = MultiBatchController::convertToGamut(g);
    QCOMPARE(c.redLum, 900.0);
    QCOMPARE(c.redX, 0.69);
    QCOMPARE(c.redY, 0.30);
    QCOMPARE(c.greenLum, 1800.0);
    QCOMPARE(c.blueY, 0.08);
    BatchAdjustColorGamut back;
    MultiBatchController::convertToBatchAdjustColorGamut(c, back);
    QCOMPARE(back.RedCx, 0.69);
    QCOMPARE(back.BlueCy, 0.08);
    QCOMPARE(back.GreenLum, 1800.0);

    // Each value is its own position in the row-by-row order, so a transposed matrix shows at
    // once: redG must be 2 and greenR must be 4.
    const BatchCoefficient bc = coefficient({1, 2, 3, 4, 5, 6, 7, 8, 9});
    Coefficient plain;
    MultiBatchController::convertToCoefficient(bc, plain);
    QCOMPARE(plain.redG, 2);
    QCOMPARE(plain.greenR, 4);
    QCOMPARE(plain.blueB, 9);
    BatchCoefficient again;
    MultiBatchController::convertToBatchCoefficient(plain, again);
    QCOMPARE(coefText(again), coefText(bc));
}

// The row text is more than a label: startRefused() compares it to choose the fault to set up.
// Text it does not recognise falls through to its last branch, the red point in the green zone, so
// a new row needs a branch of its own.
void tst_MultibatchController::startRefused_data()
{
    QTest::addColumn<QString>("fault");
    for (const char *fault : {"lum 0", "cx 0", "no state record", "no sample area", "one batch in type 3",
                              "one batch in type 0", "red point in the green zone",
                              "blue not measured"})
        QTest::newRow(fault) << QString::fromLatin1(fault);
}

// Begins with two batches that could start and spoils one thing. The refusal has to come from the
// return value alone, with no request sent, no signal given and the controller left idle.
void tst_MultibatchController::startRefused()
{
    QFETCH(QString, fault);
    twoBatches(identity(), identity());
    QList<SingleBatchData *> batches = batchesInKeyOrder();
    SingleBatchData *second = batches.at(1);
    if (fault == QLatin1String("lum 0"))
        setGun(second, Gun_Green, 0, 0.17f, 0.74f);
    else if (fault == QLatin1String("cx 0"))
        setGun(second, Gun_Blue, 300, 0, 0.08f);
    else if (fault == QLatin1String("no state record"))
        second->deletelistBatchSData();
    else if (fault == QLatin1String("no sample area"))
        second->deletelistAreaInfo();
    else if (fault.startsWith(QLatin1String("one batch"))) {
        // The row for type 3 stays in the colorimeter mode that twoBatches() has set. In both rows
        // the one remaining batch is too few, whereas startFromFileWithOneBatch() starts with a
        // single one.
        if (fault.endsWith(QLatin1String("0")))
            BatchModelManager::instance()->setOpreType(OpreType_Manual);
        // The pointer to the second batch is not used again in these rows; the later uses are all
        // behind other fault names.
        BatchModelManager::instance()->removeSingleBatchData(second->getUUID());
    } else if (fault == QLatin1String("blue not measured")) {
        // Its blue entry gone (a colorimeter chosen again empties them, and
        // only red and green were typed again); the gamut still holds the
        // blue an earlier start took.
        for (GunMeasurementPrecision *g : second->getBatchGunCfg())
            if (g->GMPColor == Gun_Blue) {
                // The entry leaves the list before it is deleted, so the batch keeps no dangling
                // pointer. The loop must then end at once, because the removal invalidates the
                // iterators it runs on.
                second->getBatchGunCfg().removeOne(g);
                delete g;
                break;
            }
        second->getBatchAdjustColorGamut()->BlueLum = 300;
        second->getBatchAdjustColorGamut()->BlueCx = 0.13;
        second->getBatchAdjustColorGamut()->BlueCy = 0.08;
    } else
        setGun(second, Gun_Red, 901.005f, 0.17f, 0.74f);

    QSignalSpy started(m_controller.get(), &MultiBatchController::signal_readOriginalCoefResult);
    QSignalSpy updated(m_controller.get(), &MultiBatchController::signal_completeUpdateAdjust);
    QVERIFY(!m_controller->sendStartBatchInfo());
    // Lets a queued signal arrive before the counts are taken; without it a late signal would go
    // unnoticed.
    QCoreApplication::processEvents();
    QCOMPARE(m_proxy->requestCount(), 0);
    QCOMPARE(started.size() + updated.size(), 0);
    QVERIFY(!m_controller->isRunning());
    if (fault == QLatin1String("blue not measured")) {
        // The failure record names the reason, the batch and the colour, so that a caller can say
        // which measurement is absent. It is read after the refused call, since no signal carries
        // it.
        const MultiBatchController::StartFailure failure = m_controller->lastStartFailure();
        QVERIFY(failure.problem == MultiBatchController::StartProblem::Unmeasured);
        QCOMPARE(failure.batchName, second->getBatchName());
        QCOMPARE(failure.colour, int(Gun_Blue));
        // The measured gamuts take no colour from an earlier start either.
        std::map<int, CGamut> gamuts;
        // With false the zone check is left out and the call succeeds although blue has no entry.
        // The colour then comes out as 0 instead of the 300 planted above.
        QVERIFY(m_controller->setMeasureCG(gamuts, false));
        // The map is keyed by batch index, not by uuid; at() throws if the batch got no entry at
        // all.
        const CGamut &g = gamuts.at(second->getBatchIndex());
        QCOMPARE(g.blueLum, 0.0);
        QCOMPARE(g.blueY, 0.0);
        for (const GunMeasurementPrecision *e : second->getBatchGunCfg())
            if (e->GMPColor == Gun_Green)
                QCOMPARE(g.greenLum, double(e->Lum)); // 1800, or 2160 for the brighter batch
    }
    if (fault == QLatin1String("red point in the green zone")) {
        // The values of that entry are stored all the same.
        const BatchAdjustColorGamut *g = second->getBatchAdjustColorGamut();
        // 901.005f is held as about 901.005005, so two decimals make it 901.01. The coordinates
        // must be rounded too, as 0.17f widened to double would not pass the comparison with 0.17.
        QCOMPARE(g->RedLum, 901.01);
        QCOMPARE(g->RedCx, 0.17);
        QCOMPARE(g->RedCy, 0.74);
        // Without the zone check the same entries are taken.
        std::map<int, CGamut> gamuts;
        QVERIFY(m_controller->setMeasureCG(gamuts, false));
        // One entry for each of the two batches, the one with the misplaced red point included.
        QCOMPARE(int(gamuts.size()), 2);
    }
}

// Follows a start that succeeds: original sets stored, measured gamuts rounded into the batches,
// requests in order, and the set written to a card the same as the one kept in its batch.
void tst_MultibatchController::startWritesStartingSets()
{
    const BatchCoefficient first = coefficient({2000, 10, 20, 30, 1990, 40, 50, 60, 1980});
    twoBatches(first, identity());
    QSignalSpy started(m_controller.get(), &MultiBatchController::signal_readOriginalCoefResult);
    QSignalSpy updated(m_controller.get(), &MultiBatchController::signal_completeUpdateAdjust);
    QVERIFY(m_controller->sendStartBatchInfo());
    // wait() returns true only for a signal that arrives while it is waiting. That works here
    // because the proxy answers later from the event loop; compare refusedRequestEndsAtOnce(),
    // where the result is there before the call returns.
    QVERIFY(started.wait(5000));
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.first().first().toBool(), true);
    QCOMPARE(updated.size(), 0);

    const QList<SingleBatchData *> batches = batchesInKeyOrder();
    // The expected set is chosen by card, because the key order does not tell which batch is on
    // card 1.
    QCOMPARE(coefText(*batches.at(0)->getOriginalCoef()),
             coefText(batches.at(0)->getListAreaInfo().first()->getScanBoardInfo()->ConnectIndex == 1 ? first : identity()));
    // Measured gamuts are rounded into the batches.
    const int brighter = batches.at(1)->getListAreaInfo().first()->getScanBoardInfo()->ConnectIndex == 2 ? 1 : 0;
    // 1.2 times the plain red luminance of 900 gives 1080. The float measurement must have been
    // rounded for this to compare equal.
    QCOMPARE(batches.at(brighter)->getBatchAdjustColorGamut()->RedLum, 1080.0);
    QCOMPARE(batches.at(brighter)->getBatchAdjustColorGamut()->GreenCy, 0.74);
    QCOMPARE(batches.at(1 - brighter)->getBatchAdjustColorGamut()->BlueLum, 300.0);

    // Reads of both batches first, in key order, then one write per batch.
    const QList<FakeRequest> sent = m_proxy->requests();
    // Two batches take a computation and a read each, requests 0 to 3, and one write each,
    // requests 4 and 5. No write may come earlier, since the targets depend on the originals of
    // both batches.
    QCOMPARE(sent.size(), 6);
    for (int i = 0; i < 2; ++i) {
        const quint16 card = batches.at(i)->getListAreaInfo().first()->getScanBoardInfo()->ConnectIndex;
        QCOMPARE(sent.at(2 * i).card, card);
        QCOMPARE(sent.at(2 * i + 1).address, CardDecoder::AverageMatrix);
        QCOMPARE(sent.at(4 + i).card, card);
        const BatchCoefficient *setting = batches.at(i)->getResultBatchSettingCoef();
        // Skips the kind byte and the eight bytes of the rectangle; the remaining 32 of the 41
        // bytes are the coefficient set. A starting set goes out as it is, not relative to the
        // original.
        QCOMPARE(sent.at(4 + i).data.mid(9), block(*setting));
        // The batch also remembers the set last sent to its cards, which must agree with the bytes
        // on the link.
        QCOMPARE(coefText(batches.at(i)->getSendToScanner()), coefText(*setting));
    }
    // The batches differ in brightness, so at least one is turned down.
    QVERIFY(coefText(*batches.at(0)->getResultBatchSettingCoef()) != coefText(*batches.at(0)->getOriginalCoef())
            || coefText(*batches.at(1)->getResultBatchSettingCoef()) != coefText(*batches.at(1)->getOriginalCoef()));
}

// From a file there is nothing to compare between batches, so one batch is enough. The stored
// result is written straight away and the end is reported as an apply, with no signal for original
// coefficients.
void tst_MultibatchController::startFromFileWithOneBatch()
{
    BatchModelManager::instance()->setOpreType(OpreType_FromFile);
    SingleBatchData *batch = addBatch({area(Com, 0, 0, 3, corners(0, 0, 31, 31))});
    const BatchCoefficient result = coefficient({1500, 1, 2, 3, 1600, 4, 5, 6, 1700});
    *batch->getResultAdjustBatchCoef() = result;
    // With identity on the card, a set taken relative to it equals the result itself, for instance
    // 2047 x 1500 / 2047 = 1500, so the expected bytes are simply the result.
    m_proxy->memory().setBytes(receiver(3), CardDecoder::AverageMatrix, block(identity()));

    QSignalSpy started(m_controller.get(), &MultiBatchController::signal_readOriginalCoefResult);
    QSignalSpy updated(m_controller.get(), &MultiBatchController::signal_completeUpdateAdjust);
    QVERIFY(m_controller->sendStartBatchInfo());
    QVERIFY(updated.wait(5000));
    QCOMPARE(updated.first().at(0).toBool(), true);
    QCOMPARE(updated.first().at(1).value<update_type>(), Update_Apply);
    QCOMPARE(started.size(), 0);
    QCOMPARE(writesTo(3).size(), 1);
    QCOMPARE(writesTo(3).first().data.mid(9), block(result));
}

// When both batches are fixed, the one later in key order sets the target and the other has to
// follow it.
void tst_MultibatchController::twoFixedBatchesLastUuidIsReference()
{
    twoBatches(identity(), identity());
    const QList<SingleBatchData *> batches = batchesInKeyOrder();
    for (SingleBatchData *b : batches)
        b->IsFixedBatch = true;
    // The reference is the dimmer one, so the other must be turned down.
    setGun(batches.at(1), Gun_Red, 500, 0.69f, 0.30f);
    // Red 500, green 1000 and blue 200 lie below the values of either batch, 900, 1800 and 300 or
    // 1.2 times those. The test therefore holds whichever batch comes last in key order.
    setGun(batches.at(1), Gun_Green, 1000, 0.17f, 0.74f);
    setGun(batches.at(1), Gun_Blue, 200, 0.13f, 0.08f);
    QSignalSpy started(m_controller.get(), &MultiBatchController::signal_readOriginalCoefResult);
    QVERIFY(m_controller->sendStartBatchInfo());
    QVERIFY(started.wait(5000));
    QCOMPARE(started.first().first().toBool(), true);
    // The reference keeps its original set; the other is brought to it.
    QCOMPARE(coefText(*batches.at(1)->getResultBatchSettingCoef()), coefText(identity()));
    QVERIFY(coefText(*batches.at(0)->getResultBatchSettingCoef()) != coefText(identity()));
}

// The start itself is accepted, so the failure arrives through the signal, once and false. No card
// has been written at that point, because the writes wait for the reads of all batches.
void tst_MultibatchController::failedReadStopsTheStart()
{
    twoBatches(identity(), identity());
    m_proxy->failWhen(FakeLinkProxy::addressIs(CardDecoder::AverageMatrix), CommResults::timeout, PackageResults::ok, 0, 1);
    QSignalSpy started(m_controller.get(), &MultiBatchController::signal_readOriginalCoefResult);
    QSignalSpy updated(m_controller.get(), &MultiBatchController::signal_completeUpdateAdjust);
    QVERIFY(m_controller->sendStartBatchInfo());
    QVERIFY(started.wait(5000));
    // Gives a second report the chance to arrive, so that the count of one means something.
    QCoreApplication::processEvents();
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.first().first().toBool(), false);
    QCOMPARE(updated.size(), 0);
    QCOMPARE(writes().size(), 0);
    QVERIFY(!m_controller->isRunning());
}

// The first two rows of the second set are equal, so its determinant is 2047 x (2047 x 2047 - 2047
// x 2047) = 0 and it has no inverse. Both reads succeed; the start must still end false before the
// first write.
void tst_MultibatchController::singularOriginalFailsTheStart()
{
    twoBatches(identity(), coefficient({2047, 2047, 0, 2047, 2047, 0, 0, 0, 2047}));
    QSignalSpy started(m_controller.get(), &MultiBatchController::signal_readOriginalCoefResult);
    QVERIFY(m_controller->sendStartBatchInfo());
    QVERIFY(started.wait(5000));
    QCOMPARE(started.first().first().toBool(), false);
    QCOMPARE(writes().size(), 0);
}

void tst_MultibatchController::failedComputationWritesNothing()
{
    // The second batch's blue luminance is not a number: it passes the
    // start checks (no value is 0 and every point lies in its zone), but no
    // target can be computed from it. (A colour without an entry is refused
    // by the start checks, see startRefused.)
    BatchModelManager *model = BatchModelManager::instance();
    model->setOpreType(OpreType_Colorimeter);
    addBatch({area(Com, 0, 0, 1, corners(0, 0, 63, 31))});
    // The second batch is put together by hand so that its three measurements can be set one by
    // one.
    const QUuid id = QUuid::createUuid();
    model->addSingleBatchData(id);
    SingleBatchData *noBlue = model->getSingleBatchData(id);
    // Without a state record the start would be refused before anything is sent, as startRefused()
    // shows, and the computation would not be reached.
    noBlue->getBatchSData().append(new BatchStateData);
    setGun(noBlue, Gun_Red, 900, 0.69f, 0.30f);
    setGun(noBlue, Gun_Green, 1800, 0.17f, 0.74f);
    // NaN compares unequal to every number, 0 included, so a test for zero does not catch it.
    setGun(noBlue, Gun_Blue, std::numeric_limits<float>::quiet_NaN(), 0.13f, 0.08f);
    noBlue->getListAreaInfo().append(area(Com, 0, 0, 2, corners(0, 0, 63, 31)));
    m_proxy->memory().setBytes(receiver(1), CardDecoder::AverageMatrix, block(identity()));
    m_proxy->memory().setBytes(receiver(2), CardDecoder::AverageMatrix, block(identity()));
    // Taken as text before the start, to show afterwards that the failed computation left no
    // half-finished result in the batch.
    const QString before = coefText(*noBlue->getResultBatchSettingCoef());

    QSignalSpy started(m_controller.get(), &MultiBatchController::signal_readOriginalCoefResult);
    QSignalSpy updated(m_controller.get(), &MultiBatchController::signal_completeUpdateAdjust);
    QVERIFY(m_controller->sendStartBatchInfo());
    QVERIFY(started.wait(5000));
    QCoreApplication::processEvents();
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.first().first().toBool(), false);
    QCOMPARE(updated.size(), 0);
    QCOMPARE(writes().size(), 0);
    QCOMPARE(coefText(*noBlue->getResultBatchSettingCoef()), before);
    QVERIFY(!m_controller->isRunning());
}

// A card gone while the starting sets are written ends the start false;
// the cards that had already taken theirs get their own coefficients back,
// so a failed start leaves no card changed.
void tst_MultibatchController::failedStartWriteRestoresTheWrittenCards()
{
    const BatchCoefficient first = coefficient({2000, 10, 20, 30, 1990, 40, 50, 60, 1980});
    const BatchCoefficient second = coefficient({1900, 0, 0, 0, 1950, 0, 0, 0, 2047});
    twoBatches(first, second);
    const QList<SingleBatchData *> batches = batchesInKeyOrder();
    // The batch first in key order is written first, so its card is the one that has taken a set
    // when the other card fails. Which card that is has to be looked up.
    const quint16 written = batches.at(0)->getListAreaInfo().first()->getScanBoardInfo()->ConnectIndex;
    const quint16 gone = batches.at(1)->getListAreaInfo().first()->getScanBoardInfo()->ConnectIndex;
    // What the card reported before the start, picked by its index for the same reason.
    const BatchCoefficient own = written == 1 ? first : second;
    m_proxy->failWhen(
        [gone](const FakeRequest &r) {
            // The same test as in writes(), narrowed to one card. Computations and reads on that
            // card still succeed, so the start gets as far as writing.
            return r.write && r.address == CardDecoder::AreaRegister && !r.data.isEmpty() && r.data.at(0) == 1 && r.card == gone;
        },
        CommResults::timeout);
    QSignalSpy started(m_controller.get(), &MultiBatchController::signal_readOriginalCoefResult);
    QSignalSpy updated(m_controller.get(), &MultiBatchController::signal_completeUpdateAdjust);
    QVERIFY(m_controller->sendStartBatchInfo());
    QVERIFY(started.wait(5000));
    QCoreApplication::processEvents();
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.first().first().toBool(), false);
    QCOMPARE(updated.size(), 0);
    // Tells a failed write apart from the refusals, which report their problem without sending
    // anything.
    QVERIFY(m_controller->lastStartFailure().problem == MultiBatchController::StartProblem::WriteFailed);
    // The starting set, then the card's own set again.
    const QList<FakeRequest> toWritten = writesTo(written);
    QCOMPARE(toWritten.size(), 2);
    QCOMPARE(toWritten.at(0).data.mid(9), block(*batches.at(0)->getResultBatchSettingCoef()));
    // The set is given back as it was read; it is not computed relative to anything.
    QCOMPARE(toWritten.at(1).data.mid(9), block(own));
    // The register holds the last command the card took, so this proves the final state of the
    // card and not just that the request was sent.
    QCOMPARE(m_proxy->memory().bytes(receiver(written), CardDecoder::AreaRegister, 41).mid(9), block(own));
    QVERIFY(!m_controller->isRunning());
}

// A one-batch write sends the wanted set relative to the batch's original, 2047 x W x inverse(O).
// With W equal to O this leaves 2047 on the diagonal and 0 elsewhere, which is the identity set.
void tst_MultibatchController::wantedEqualToOriginalWritesIdentity()
{
    twoBatches(identity(), identity());
    SingleBatchData *batch = batchesInKeyOrder().at(0);
    // Planted in the batch directly, so no start has to run first. The cross terms make sure that
    // a full matrix inverse is needed; dividing field by field would not give identity.
    const BatchCoefficient original = coefficient({1800, 100, 0, 50, 1900, 20, 0, 10, 1700});
    *batch->getOriginalCoef() = original;
    QSignalSpy updated(m_controller.get(), &MultiBatchController::signal_completeUpdateAdjust);
    QVERIFY(m_controller->sendSelectedBatchCoef(batch->getUUID(), original, Update_Manual));
    QVERIFY(updated.wait(5000));
    QCOMPARE(updated.first().at(0).toBool(), true);
    QCOMPARE(updated.first().at(1).value<update_type>(), Update_Manual);
    const QList<FakeRequest> sent = writes();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().card, batch->getListAreaInfo().first()->getScanBoardInfo()->ConnectIndex);
    QCOMPARE(sent.first().data.mid(9), block(identity()));
    QCOMPARE(coefText(batch->getSendToScanner()), coefText(identity()));

    // Every kind of a one-batch write comes back as given.
    for (update_type kind : {Update_ColorTemperature, Update_Balance}) {
        // The kind is handed through to the signal, where a listener uses it to tell the
        // operations apart.
        QVERIFY(m_controller->sendSelectedBatchCoef(batch->getUUID(), identity(), kind));
        QVERIFY(updated.wait(5000));
        QCOMPARE(updated.last().at(1).value<update_type>(), kind);
    }
    QCOMPARE(updated.size(), 3);
    // An unknown uuid is reported by the return value.
    QVERIFY(!m_controller->sendSelectedBatchCoef(QStringLiteral("{missing}"), original, Update_Balance));
}

// Takes one batch through apply, undo, an apply of the colour temperature result and a failed
// apply. The second argument of applyBatchCoef() selects the direction: false applies, true
// undoes.
void tst_MultibatchController::applyAndUndoKinds()
{
    twoBatches(identity(), identity());
    SingleBatchData *batch = batchesInKeyOrder().at(0);
    // Columns 0 to 31 and 32 to 63 on the same card touch, so they can be sent as one rectangle.
    batch->getListApplyAreaInfo() << area(Com, 0, 0, 5, corners(0, 0, 31, 31))
                                  << area(Com, 0, 0, 5, corners(32, 0, 63, 31));
    const BatchCoefficient onCards = coefficient({1800, 0, 0, 0, 1800, 0, 0, 0, 1800});
    m_proxy->memory().setBytes(receiver(5), CardDecoder::AverageMatrix, block(onCards));
    const BatchCoefficient result = coefficient({1700, 0, 0, 0, 1800, 0, 0, 0, 1800});
    *batch->getResultAdjustBatchCoef() = result;
    *batch->getColorTemperatureResultBatchCoef() = identity();

    QSignalSpy updated(m_controller.get(), &MultiBatchController::signal_completeUpdateAdjust);
    QVERIFY(m_controller->applyBatchCoef(batch->getUUID(), false));
    QVERIFY(updated.wait(5000));
    QCOMPARE(updated.last().at(0).toBool(), true);
    QCOMPARE(updated.last().at(1).value<update_type>(), Update_Apply);
    // The apply reads the apply cards' own set before it writes and keeps it here. The undo below
    // depends on this copy.
    QCOMPARE(coefText(*batch->getOriginalCoefToApply()), coefText(onCards));
    QCOMPARE(coefText(*batch->getResultBatchCoef()), coefText(result));
    // The two apply areas continue each other: one command, relative to the cards' set.
    QCOMPARE(writesTo(5).size(), 1);
    // Bytes 1 to 8 are four 16-bit values, low byte first: x 0, y 0, width 0x0040 = 64, height
    // 0x0020 = 32, which is both areas together.
    QCOMPARE(writesTo(5).first().data.mid(1, 8), QByteArray::fromHex("0000000040002000"));
    QCOMPARE(writesTo(5).first().data.mid(9), block(batch->getSendToScanner()));
    // Relative to the 1800 on the cards, red becomes 2047 x 1700 / 1800, about 1933, while green
    // and blue stay at 2047.
    QVERIFY(batch->getSendToScanner().redRCoef < 2047);

    QVERIFY(m_controller->applyBatchCoef(batch->getUUID(), true));
    QVERIFY(updated.wait(5000));
    QCOMPARE(updated.last().at(0).toBool(), true);
    QCOMPARE(updated.last().at(1).value<update_type>(), Update_Withdraw);
    // The undo writes the kept set unchanged, not relative to anything.
    QCOMPARE(writesTo(5).last().data.mid(9), block(onCards));

    // Adjusted by colour temperature: the temperature result is applied.
    BatchModelManager::instance()->setIsAdjustNomal(false);
    QVERIFY(m_controller->applyBatchCoef(batch->getUUID(), false));
    QVERIFY(updated.wait(5000));
    QCOMPARE(coefText(*batch->getResultBatchCoef()), coefText(identity()));

    // A failed read of the apply area is an apply failure.
    m_proxy->failWhen(FakeLinkProxy::addressIs(CardDecoder::AverageMatrix), CommResults::timeout);
    // The apply areas are read again for this apply although an earlier one has already stored
    // their set, so a failing read stops it.
    QVERIFY(m_controller->applyBatchCoef(batch->getUUID(), false));
    QVERIFY(updated.wait(5000));
    QCOMPARE(updated.last().at(0).toBool(), false);
    QCOMPARE(updated.last().at(1).value<update_type>(), Update_Apply);
    // Four operations, four reports: the failed one is counted once like the others.
    QCOMPARE(updated.size(), 4);
}

// An apply card gone half way ends the apply false; the apply cards that
// had already taken the result get what they held before it back.
void tst_MultibatchController::failedApplyRestoresTheWrittenCards()
{
    twoBatches(identity(), identity());
    SingleBatchData *batch = batchesInKeyOrder().at(0);
    // Two different cards cannot be merged into one command, so there are two writes and the
    // second can fail after the first has succeeded.
    batch->getListApplyAreaInfo() << area(Com, 0, 0, 6, corners(0, 0, 31, 31))
                                  << area(Com, 0, 0, 7, corners(0, 0, 31, 31));
    const BatchCoefficient onCards = coefficient({1800, 0, 0, 0, 1800, 0, 0, 0, 1800});
    // Both cards hold the same set, as a batch keeps one original set for its apply areas and
    // would give that one back.
    for (quint16 card : {quint16(6), quint16(7)})
        m_proxy->memory().setBytes(receiver(card), CardDecoder::AverageMatrix, block(onCards));
    *batch->getResultAdjustBatchCoef() = coefficient({1700, 0, 0, 0, 1800, 0, 0, 0, 1800});
    m_proxy->failWhen(
        [](const FakeRequest &r) {
            // Fails the set write to card 7 alone; the reads before it pass, and so does the write
            // that later restores card 6.
            return r.write && r.address == CardDecoder::AreaRegister && !r.data.isEmpty() && r.data.at(0) == 1
                && r.card == 7;
        },
        CommResults::timeout);

    QSignalSpy updated(m_controller.get(), &MultiBatchController::signal_completeUpdateAdjust);
    QVERIFY(m_controller->applyBatchCoef(batch->getUUID(), false));
    QVERIFY(updated.wait(5000));
    QCoreApplication::processEvents();
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated.last().at(0).toBool(), false);
    QCOMPARE(updated.last().at(1).value<update_type>(), Update_Apply);
    const QList<FakeRequest> first = writesTo(6);
    // The result first, then the restored set. A single write would mean that card 6 was left with
    // a result its neighbour does not have.
    QCOMPARE(first.size(), 2);
    QVERIFY(first.at(0).data.mid(9) != block(onCards)); // the result relative to the card's set
    QCOMPARE(first.at(1).data.mid(9), block(onCards));
    QCOMPARE(m_proxy->memory().bytes(receiver(6), CardDecoder::AreaRegister, 41).mid(9), block(onCards));
    QVERIFY(!m_controller->isRunning());
}

// "Withdraw All" is offered from the start on: before any apply no
// apply-area coefficients were read, and writing the empty set back would
// blacken the apply cards. Nothing is written; nothing was to withdraw.
void tst_MultibatchController::withdrawBeforeAnyApplyWritesNothing()
{
    twoBatches(identity(), identity());
    SingleBatchData *batch = batchesInKeyOrder().at(0);
    batch->getListApplyAreaInfo() << area(Com, 0, 0, 6, corners(0, 0, 31, 31));
    m_proxy->memory().setBytes(receiver(6), CardDecoder::AverageMatrix, block(identity()));
    QSignalSpy updated(m_controller.get(), &MultiBatchController::signal_completeUpdateAdjust);
    QVERIFY(m_controller->applyBatchCoef(batch->getUUID(), true));
    // The report may come inside the call or afterwards. wait() would miss one that has already
    // been given, so the spy is looked at first.
    QVERIFY(!updated.isEmpty() || updated.wait(5000));
    QCoreApplication::processEvents();
    QCOMPARE(updated.size(), 1);
    // Having nothing to withdraw counts as success, unlike the undo without an apply area in
    // applyRefusals().
    QCOMPARE(updated.last().at(0).toBool(), true);
    QCOMPARE(updated.last().at(1).value<update_type>(), Update_Withdraw);
    QCOMPARE(writesTo(6).size(), 0);
    QVERIFY(!m_controller->isRunning());
}

// The two directions refuse differently. An apply that cannot start returns false and gives no
// signal; an undo returns true and reports false through the signal, so its caller must not read
// the return value as success.
void tst_MultibatchController::applyRefusals()
{
    twoBatches(identity(), identity());
    SingleBatchData *batch = batchesInKeyOrder().at(0);
    QSignalSpy updated(m_controller.get(), &MultiBatchController::signal_completeUpdateAdjust);
    // No apply area: an apply cannot start, an undo reports its own failure.
    QVERIFY(!m_controller->applyBatchCoef(batch->getUUID(), false));
    QCOMPARE(updated.size(), 0);
    QVERIFY(m_controller->applyBatchCoef(batch->getUUID(), true));
    // Checked without waiting: the report has to be there when the call returns.
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated.last().at(0).toBool(), false);
    QCOMPARE(updated.last().at(1).value<update_type>(), Update_Withdraw);
    QVERIFY(!m_controller->applyBatchCoef(QStringLiteral("{gone}"), false));
    QVERIFY(m_controller->applyBatchCoef(QStringLiteral("{gone}"), true));
    QCOMPARE(updated.last().at(1).value<update_type>(), Update_Withdraw);
    QCOMPARE(updated.size(), 2);
    // None of the four calls may reach the link, whether the batch is unknown or has no apply
    // area.
    QCOMPARE(m_proxy->requestCount(), 0);
    QVERIFY(!m_controller->isRunning());
}

// A restore writes the originals to the sample areas, and goes on to the apply areas just for
// batches marked as applied.
void tst_MultibatchController::restoreWithoutAppliedBatches()
{
    twoBatches(identity(), identity());
    const QList<SingleBatchData *> batches = batchesInKeyOrder();
    const BatchCoefficient original = coefficient({1900, 1, 2, 3, 1901, 4, 5, 6, 1902});
    // Both batches get an apply area on the same card 7, so a write to it would show whichever
    // batch it came from.
    for (SingleBatchData *b : batches) {
        *b->getOriginalCoef() = original;
        b->getListApplyAreaInfo() << area(Com, 0, 0, 7, corners(0, 0, 7, 7));
    }
    QSignalSpy updated(m_controller.get(), &MultiBatchController::signal_completeUpdateAdjust);
    QVERIFY(m_controller->recoveryBatchInfo());
    QVERIFY(updated.wait(5000));
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated.first().at(0).toBool(), true);
    QCOMPARE(updated.first().at(1).value<update_type>(), Update_Recovery);
    // One write for the sample area of either batch, and none for the apply areas.
    QCOMPARE(writes().size(), 2);
    QCOMPARE(writesTo(7).size(), 0);
    for (const FakeRequest &r : writes())
        QCOMPARE(r.data.mid(9), block(original));

    // An applied batch gets its apply areas' own set back.
    batches.at(1)->IsAdjustApplied = true;
    *batches.at(1)->getOriginalCoefToApply() = identity();
    QVERIFY(m_controller->recoveryBatchInfo());
    QVERIFY(updated.wait(5000));
    QCOMPARE(updated.last().at(0).toBool(), true);
    // Both batches point to card 7, yet one write reaches it: the first batch is still not marked
    // as applied.
    QCOMPARE(writesTo(7).size(), 1);
    QCOMPARE(writesTo(7).first().data.mid(9), block(identity()));
}

// The sample areas are restored first, the apply areas second. A failure in the first half must
// not stop the second, but it must still make the one final report false.
void tst_MultibatchController::restoreReportsFirstHalfFailure()
{
    twoBatches(identity(), identity());
    SingleBatchData *applied = batchesInKeyOrder().at(1);
    // Set by hand in place of a full apply, because the restore goes by this flag.
    applied->IsAdjustApplied = true;
    applied->getListApplyAreaInfo() << area(Com, 0, 0, 7, corners(0, 0, 7, 7));
    // Card 1 carries a sample area, so whatever is sent to it in the first half times out, while
    // card 7 keeps answering.
    m_proxy->failWhen(FakeLinkProxy::cardIs(receiver(1)), CommResults::timeout);
    QSignalSpy updated(m_controller.get(), &MultiBatchController::signal_completeUpdateAdjust);
    QVERIFY(m_controller->recoveryBatchInfo());
    QVERIFY(updated.wait(5000));
    QCoreApplication::processEvents();
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated.first().at(0).toBool(), false);
    QCOMPARE(updated.first().at(1).value<update_type>(), Update_Recovery);
    // The apply areas are restored all the same.
    QCOMPARE(writesTo(7).size(), 1);
}

// Stops a start at its first request and tries the other operations meanwhile. They must be turned
// away without a trace, and the start must finish as if they had not been called.
void tst_MultibatchController::oneOperationAtATime()
{
    twoBatches(identity(), identity());
    SingleBatchData *batch = batchesInKeyOrder().at(0);
    batch->getListApplyAreaInfo() << area(Com, 0, 0, 5, corners(0, 0, 7, 7));
    m_proxy->holdWhen(FakeLinkProxy::any(), 1);
    QSignalSpy started(m_controller.get(), &MultiBatchController::signal_readOriginalCoefResult);
    QSignalSpy updated(m_controller.get(), &MultiBatchController::signal_completeUpdateAdjust);
    QVERIFY(m_controller->sendStartBatchInfo());
    // Polls through the event loop, as the request need not have reached the proxy when the start
    // call returns.
    QTRY_COMPARE(m_proxy->heldCount(), 1);
    QVERIFY(m_controller->isRunning());
    QVERIFY(!m_controller->sendStartBatchInfo());
    QVERIFY(!m_controller->sendSelectedBatchCoef(batch->getUUID(), identity(), Update_Manual));
    QVERIFY(!m_controller->applyBatchCoef(batch->getUUID(), false));
    // While another operation runs, an undo is refused by its return value too, unlike the undo in
    // applyRefusals().
    QVERIFY(!m_controller->applyBatchCoef(batch->getUUID(), true));
    QVERIFY(!m_controller->recoveryBatchInfo());
    QVERIFY(!m_controller->recoveryApplyBatchInfo());
    // Still the one held request: the refused calls have sent nothing.
    QCOMPARE(m_proxy->requestCount(), 1);

    m_proxy->releaseHeld();
    QVERIFY(started.wait(5000));
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.first().first().toBool(), true);
    // Nor have they reported anything, so a listener cannot take a refusal for the end of the
    // running operation.
    QCOMPARE(updated.size(), 0);
    QVERIFY(!m_controller->isRunning());
    // Once the start has reported, the controller is free and takes the next operation.
    QVERIFY(m_controller->recoveryBatchInfo());
    QVERIFY(updated.wait(5000));
}

// Here the proxy does not accept the request at all, so there is no answer to wait for. The
// failure must come through the signal before the call returns, while the call itself returns true
// because the operation did begin.
void tst_MultibatchController::refusedRequestEndsAtOnce()
{
    twoBatches(identity(), identity());
    m_proxy->refuseWhen(FakeLinkProxy::any());
    QSignalSpy started(m_controller.get(), &MultiBatchController::signal_readOriginalCoefResult);
    QSignalSpy updated(m_controller.get(), &MultiBatchController::signal_completeUpdateAdjust);
    QVERIFY(m_controller->sendStartBatchInfo());
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.first().first().toBool(), false);
    // Accepted right after the failed start, which shows that the failure has cleared the running
    // state. The kind is kept in the report even when nothing could be sent.
    QVERIFY(m_controller->sendSelectedBatchCoef(batchesInKeyOrder().at(0)->getUUID(), identity(), Update_Balance));
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated.first().at(0).toBool(), false);
    QCOMPARE(updated.first().at(1).value<update_type>(), Update_Balance);
    QVERIFY(!m_controller->isRunning());
}

// Gives the tests a QCoreApplication without a GUI; its event loop is what wait() and
// processEvents() run on. The moc include below is needed because the Q_OBJECT class is defined in
// a .cpp file.
QTEST_GUILESS_MAIN(tst_MultibatchController)
#include "tst_multibatchcontroller.moc"
