/*
 * Takes one seam data control through a whole session against a simulated controller and checks
 * the bytes that end up in card memory. The steps run in sequence on the same control and lean on
 * each other: the gamma tables read at the start are what the last step writes back. The
 * simulator's frame log is cleared before a step whose writes are counted, and signal spies or
 * waitIdle tell when a step has ended.
 */
#include "hardwareinteractbase.h"
#include "seam/data/adjustrectzone.h"
#include "seam/data/seamadjustdatamodel.h"
#include "seam/data/seamdatacontrol.h"
#include "seamfixture.h"
#include "serverfixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Seam = SeamAdjustDataInLine;

namespace {

// Seed 1 gives 1, 4, 7 and so on, seed 2 gives 2, 5, 8, so a table written to the wrong link fails
// the compare.
QByteArray table(int seed)
{
    QByteArray t(1024, '\0');
    for (int i = 0; i < t.size(); ++i)
        t[i] = char((i * 3 + seed) & 0xFF);
    return t;
}

} // namespace

// The seam data control against a simulated controller with receiving
// cards on two links (output ports 0 and 1 of sending card 0), through the
// real DeviceServer.
class tst_SeamCardsE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void adjustmentOnTheCards();

private:
    QList<SimFrame> writesAt(quint32 address) const;
    bool waitIdle(SeamDataControl &control);

    std::unique_ptr<LinkRig> m_rig;
};

void tst_SeamCardsE2E::initTestCase()
{
    // QSKIP here skips every test function. cleanupTestCase then finds an empty m_rig, and
    // resetting that does nothing.
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    HardwareInteractBase::setTimeScale(0.01);
    m_rig.reset(new LinkRig(QStringLiteral("127.0.0.2")));
    QVERIFY(m_rig->start(1, 0x6101, 1024));
    // Two cards on port 0 and one on port 1 match the three cabinets the test builds.
    m_rig->engine()->setReceiverCards(0, 0, 2);
    m_rig->engine()->setReceiverCards(0, 1, 1);
}

void tst_SeamCardsE2E::cleanupTestCase()
{
    m_rig.reset();
}

// Picks the logged frames with op 1 at one address, in log order. The log grows until clearLog, so
// a caller that counts has to clear it first.
QList<SimFrame> tst_SeamCardsE2E::writesAt(quint32 address) const
{
    QList<SimFrame> found;
    for (const SimFrame &f : m_rig->engine()->frames())
        if (f.op == 1 && f.address == address)
            found << f;
    return found;
}

// Runs the event loop, so timers and replies go on, until the control is idle; returns false after
// 20 s.
bool tst_SeamCardsE2E::waitIdle(SeamDataControl &control)
{
    return QTest::qWaitFor([&] { return !control.isBusy(); }, 20000);
}

void tst_SeamCardsE2E::adjustmentOnTheCards()
{
    SimEngine *sim = m_rig->engine();
    const QString port = m_rig->port();
    // Seeds the first card of each link, where the gamma read takes its table; the write-back at
    // the end is compared with these.
    sim->setMemory(1, 0, 0, 0, 0x05000000, table(1));
    sim->setMemory(1, 0, 1, 0, 0x05000000, table(2));
    QList<CabinetInfo *> cabinets{seamCabinet(port, 0, 0, 0, 0, 0), seamCabinet(port, 0, 0, 1, 64, 0),
                                  seamCabinet(port, 0, 1, 0, 128, 0)};
    SeamAdjustDataModel model(cabinets, {});
    model.CombineToCabinet();
    SeamAdjustDataSentModel sent;
    SeamAdjustHWDataSaveModel saved;
    SeamDataControl control(&model, &sent, &saved, m_rig->proxy());

    // Start: gamma read per link, the correction switch on, parameters saved.
    QSignalSpy init(&control, &SeamDataControl::signal_initializeFinished);
    QVERIFY(control.initialize());
    QTRY_COMPARE_WITH_TIMEOUT(init.count(), 2, 20000);
    QVERIFY(init.at(0).at(1).toBool() && init.at(1).at(1).toBool());
    QCOMPARE(sim->memory(1, 0, 0, 0, 0x02000051, 1), QByteArray(1, 0x01));
    QCOMPARE(sim->memory(1, 0, 1, 0, 0x01000011, 1), QByteArray(1, 0x01));

    // Linear gamma while adjusting.
    QVERIFY(control.writeGamma(true));
    QVERIFY(waitIdle(control));
    // Card 1 was not the one read, so finding the table here shows that the write reaches past the
    // first card of the link.
    QCOMPARE(sim->memory(1, 0, 0, 1, 0x05000000, 1024), SeamDataControl::getGammaTableOne());

    // Apply: cabinet A's left side at 1.2, cabinet C's top row with its corners at 0.9.
    model.getAdjustRectZoneList().at(0)->addAdjustList({new Seam(Seam::LeftBorder, 0, 61, 1.2f)});
    model.getAdjustRectZoneList().at(2)->addAdjustList({new Seam(Seam::TopBorder, 0, 61, 0.9f),
                                                       new Seam(Seam::LeftTopPos, 0, 0, 0.9f),
                                                       new Seam(Seam::RightTopPos, 0, 0, 0.9f)});
    sim->clearLog();
    control.setAdjustValue(1.0);
    QSignalSpy applied(&control, &SeamDataControl::signal_applyFinished);
    QVERIFY(control.applyAllSeamData());
    QTRY_COMPARE_WITH_TIMEOUT(applied.count(), 1, 20000);
    QVERIFY(applied.first().at(1).toBool());
    QList<SimFrame> area = writesAt(0x01000024);
    // Cabinet B has no adjusted line and sends nothing.
    QCOMPARE(area.size(), 2);
    QCOMPARE(area.at(0).port, quint8(0));
    QCOMPARE(area.at(0).card, quint16(0));
    // Positions 0..61 of the left side lie between the corners, so the area starts at y = 1 and is
    // 62 high. 1.2 x 2048 = 2457.6 is cut to 0x0999.
    QCOMPARE(area.at(0).data.toHex(),
             SeamDataControl::areaRecord(0, 1, 1, 62, 0x0999, 0x5800).toHex());
    QCOMPARE(area.at(1).port, quint8(1));
    // The corners join the row, which makes it 64 wide from x = 0; 0.9 x 2048 = 1843.2 is cut to
    // 1843.
    QCOMPARE(area.at(1).data.toHex(), SeamDataControl::areaRecord(0, 0, 64, 1, 1843, 0x5800).toHex());

    // A refused area write ends the apply with false; nothing after it leaves.
    sim->clearLog();
    sim->injectFaultAt(0x01000024, 1, SimFault{SimFault::Refuse, 1}, 1);
    QVERIFY(control.applyAllSeamData());
    QTRY_COMPARE_WITH_TIMEOUT(applied.count(), 2, 20000);
    QVERIFY(!applied.last().at(1).toBool());
    // The model still holds both adjustments, so two writes were due; the log shows the refused
    // one alone.
    QCOMPARE(writesAt(0x01000024).size(), 1);

    // Erase all: one area per cabinet over its link, to every card.
    sim->clearLog();
    QSignalSpy erased(&control, &SeamDataControl::signal_eraseSeamEffectFinished);
    QVERIFY(control.eraseAllSeamEffect());
    QTRY_COMPARE_WITH_TIMEOUT(erased.count(), 1, 20000);
    QVERIFY(erased.first().at(1).toBool());
    area = writesAt(0x01000024);
    QCOMPARE(area.size(), 3);
    for (const SimFrame &f : area) {
        QCOMPARE(f.card, quint16(0xFFFF));
        QCOMPARE(f.data.right(4).toHex(), QByteArray("0500f800"));
    }

    // Fix, fix to the factory area, load both areas, the correction type, close.
    struct Step
    {
        std::function<bool()> start;
        quint32 address;
        char value;
    };
    // Several steps write the same address with different values, so the memory compare tells them
    // apart.
    const QList<Step> steps{
        {[&] { return control.saveToFlash(); }, 0x01000004, char(0xA2)},
        {[&] { return control.saveToFactory(); }, 0x01000004, char(0xA1)},
        {[&] { return control.recoverToFactory(); }, 0x01000006, char(0xA1)},
        {[&] { return control.recoverToUser(); }, 0x01000006, char(0xA2)},
        {[&] { return control.changeCorrectionOn(QByteArray(1, 0x03)); }, 0x02000051, char(0x03)},
        {[&] { return control.closeAdjust(); }, 0x01000004, char(0xAA)},
    };
    QSignalSpy flash(&control, &SeamDataControl::signal_saveToFlashFinished);
    QSignalSpy closed(&control, &SeamDataControl::signal_closeAdjustFinished);
    for (const Step &step : steps) {
        sim->clearLog();
        QVERIFY(step.start());
        QVERIFY(waitIdle(control));
        QCOMPARE(writesAt(step.address).size(), 2);
        QCOMPARE(sim->memory(1, 0, 0, 0, step.address, 1), QByteArray(1, step.value));
        QCOMPARE(sim->memory(1, 0, 1, 0, step.address, 1), QByteArray(1, step.value));
    }
    // Still one after all six steps: saving to the factory area does not emit the flash signal.
    QCOMPARE(flash.count(), 1);
    QVERIFY(flash.first().at(1).toBool());
    QCOMPARE(closed.count(), 1);

    // The gamma write-back gives each link its own table.
    QSignalSpy recovered(&control, &SeamDataControl::signal_recoverInitializeFinished);
    QVERIFY(control.recoverInitialize());
    QTRY_COMPARE_WITH_TIMEOUT(recovered.count(), 1, 20000);
    QVERIFY(recovered.first().at(1).toBool());
    QCOMPARE(sim->memory(1, 0, 0, 1, 0x05000000, 1024), table(1));
    QCOMPARE(sim->memory(1, 0, 1, 0, 0x05000000, 1024), table(2));
    qDeleteAll(cabinets);
}

QTEST_GUILESS_MAIN(tst_SeamCardsE2E)
#include "tst_seamcards_e2e.moc"
