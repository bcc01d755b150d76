#include "coeffixture.h"
#include "serverfixture.h"

#include "multibatch/multibatchcontroller.h"

#include "hardwareinteractbase.h"

#include <QSignalSpy>
#include <QtTest>

using namespace CoefFixture;

// The multi-batch coefficient operations through the real DeviceServer at a
// simulated controller with two sending cards; settle waits shortened by
// the time scale.
class tst_MultibatchCoefsE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startApplyAndRestore();
    void relativeSetsDoNotWrap();

private:
    QList<SimFrame> areaFrames(int from) const;
    std::unique_ptr<LinkRig> m_rig;
};

void tst_MultibatchCoefsE2E::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    HardwareInteractBase::setTimeScale(0.001);
    m_rig.reset(new LinkRig(QStringLiteral("127.0.0.2")));
    QVERIFY(m_rig->start(2, 0x6101, 1024));
}

void tst_MultibatchCoefsE2E::cleanupTestCase()
{
    m_rig.reset();
    resetModel();
}

// The area commands and average reads in the simulator's log, from frame `from` on.
QList<SimFrame> tst_MultibatchCoefsE2E::areaFrames(int from) const
{
    QList<SimFrame> out;
    const QList<SimFrame> frames = m_rig->engine()->frames();
    for (int i = from; i < frames.size(); ++i)
        if (frames.at(i).address == CardDecoder::AreaRegister || frames.at(i).address == CardDecoder::AverageMatrix)
            out << frames.at(i);
    return out;
}

void tst_MultibatchCoefsE2E::startApplyAndRestore()
{
    SimEngine *sim = m_rig->engine();
    const QString com = m_rig->port();
    BatchModelManager::instance()->setOpreType(OpreType_Colorimeter);
    // Batch on sending card 0 with two sample areas that continue each other,
    // batch on sending card 1, brighter.
    SingleBatchData *a = addBatch({area(com, 0, 0, 1, corners(0, 0, 63, 31)), area(com, 0, 0, 1, corners(64, 0, 127, 31))});
    SingleBatchData *b = addBatch({area(com, 1, 0, 2, corners(0, 0, 255, 127), 256, 128)}, 1.25);
    b->getListApplyAreaInfo() << area(com, 1, 1, 4, corners(0, 0, 31, 31));
    const BatchCoefficient averageA = coefficient({2000, 10, 0, 20, 2010, 0, 0, 30, 1990});
    const BatchCoefficient averageB = coefficient({1900, 0, 0, 0, 1950, 0, 0, 0, 2047});
    const BatchCoefficient applyCards = coefficient({1800, 0, 0, 0, 1800, 0, 0, 0, 1800});
    sim->setMemory(1, 0, 0, 1, CardDecoder::AverageMatrix, block(averageA));
    sim->setMemory(1, 1, 0, 2, CardDecoder::AverageMatrix, block(averageB));
    sim->setMemory(1, 1, 1, 4, CardDecoder::AverageMatrix, block(applyCards));
    sim->clearLog();

    MultiBatchController controller(m_rig->proxy());
    QSignalSpy started(&controller, &MultiBatchController::signal_readOriginalCoefResult);
    QSignalSpy updated(&controller, &MultiBatchController::signal_completeUpdateAdjust);
    QVERIFY(controller.sendStartBatchInfo());
    QVERIFY(started.wait(30000));
    QCOMPARE(started.first().first().toBool(), true);
    QCOMPARE(coefText(*a->getOriginalCoef()), coefText(averageA));
    QCOMPARE(coefText(*b->getOriginalCoef()), coefText(averageB));

    // Per batch in key order: compute and read of its first area; then the
    // writes of all batches, the two areas of batch a merged into one.
    QList<QString> expected;
    const QList<SingleBatchData *> batches = batchesInKeyOrder();
    auto describe = [](quint8 dest, quint8 port, quint16 card, quint32 address, const QByteArray &data) {
        return QStringLiteral("%1/%2/%3 %4 %5").arg(dest).arg(port).arg(card).arg(address, 0, 16)
            .arg(QString::fromLatin1(data.toHex()));
    };
    for (SingleBatchData *batch : batches) {
        const ScanBoardRegionInfo *card = batch->getListAreaInfo().first()->getScanBoardInfo();
        const QRect r = batch->getListAreaInfo().first()->SelectedRectInSB.first();
        expected << describe(quint8(card->SenderIndex), 0, card->ConnectIndex, CardDecoder::AreaRegister,
                             areaCommand(r));
        expected << describe(quint8(card->SenderIndex), 0, card->ConnectIndex, CardDecoder::AverageMatrix, QByteArray());
    }
    for (SingleBatchData *batch : batches) {
        const ScanBoardRegionInfo *card = batch->getListAreaInfo().first()->getScanBoardInfo();
        const QRect r = batch == a ? QRect(0, 0, 128, 32) : QRect(0, 0, 256, 128);
        expected << describe(quint8(card->SenderIndex), 0, card->ConnectIndex, CardDecoder::AreaRegister,
                             areaCommand(r, *batch->getResultBatchSettingCoef()));
    }
    QList<QString> logged;
    for (const SimFrame &f : areaFrames(0)) {
        QCOMPARE(int(f.deviceType), 1);
        QCOMPARE(int(f.reserved), 10);
        QVERIFY(f.answered);
        QCOMPARE(f.length, f.address == CardDecoder::AreaRegister ? 41 : 32);
        logged << describe(f.dest, f.port, f.card, f.address, f.data);
    }
    QCOMPARE(logged, expected);
    // The brighter batch is turned down.
    QVERIFY(b->getResultBatchSettingCoef()->greenGCoef < averageB.greenGCoef);

    // Apply the brighter batch's result to its apply area, then undo it.
    *b->getResultAdjustBatchCoef() = *b->getResultBatchSettingCoef();
    int mark = sim->frames().size();
    QVERIFY(controller.applyBatchCoef(b->getUUID(), false));
    QVERIFY(updated.wait(30000));
    QCOMPARE(updated.last().at(0).toBool(), true);
    QCOMPARE(updated.last().at(1).value<update_type>(), Update_Apply);
    QCOMPARE(coefText(*b->getOriginalCoefToApply()), coefText(applyCards));
    QList<SimFrame> frames = areaFrames(mark);
    QCOMPARE(frames.size(), 3);
    QCOMPARE(int(frames.at(0).data.at(0)), 0);
    QCOMPARE(frames.at(1).address, CardDecoder::AverageMatrix);
    QCOMPARE(frames.at(2).data, areaCommand(QRect(0, 0, 32, 32), b->getSendToScanner()));
    QCOMPARE(sim->memory(1, 1, 1, 4, CardDecoder::AreaRegister, 41), frames.at(2).data);

    mark = sim->frames().size();
    QVERIFY(controller.applyBatchCoef(b->getUUID(), true));
    QVERIFY(updated.wait(30000));
    QCOMPARE(updated.last().at(1).value<update_type>(), Update_Withdraw);
    frames = areaFrames(mark);
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames.at(0).data.mid(9), block(applyCards));

    // Restore: the originals to the sample areas; no batch is marked applied.
    mark = sim->frames().size();
    QVERIFY(controller.recoveryBatchInfo());
    QVERIFY(updated.wait(30000));
    QCOMPARE(updated.last().at(0).toBool(), true);
    QCOMPARE(updated.last().at(1).value<update_type>(), Update_Recovery);
    frames = areaFrames(mark);
    QCOMPARE(frames.size(), 2);
    QCOMPARE(sim->memory(1, 0, 0, 1, CardDecoder::AreaRegister, 41).mid(9), block(averageA));
    QCOMPARE(sim->memory(1, 1, 0, 2, CardDecoder::AreaRegister, 41).mid(9), block(averageB));
    QCOMPARE(updated.size(), 3);
    QCOMPARE(started.size(), 1);
}

// Cards that hold a cross term (greenR 100 over 2000 on the diagonal) and a
// wanted identity: the relative set is 2047 x 2047 x inverse(O), which is
// 2047^2 / 2000 = 2095 on the diagonal and -2047^2 x 100 / 2000^2 = -104 at
// greenR. Each goes out as a 16-bit word: 2095 as it is, the negative one as
// 0 rather than as 65432.
void tst_MultibatchCoefsE2E::relativeSetsDoNotWrap()
{
    resetModel();
    SimEngine *sim = m_rig->engine();
    const QString com = m_rig->port();
    const BatchCoefficient onCards = coefficient({2000, 0, 0, 100, 2000, 0, 0, 0, 2000});
    const QByteArray wanted = block(coefficient({2095, 0, 0, 0, 2095, 0, 0, 0, 2095}));
    SingleBatchData *batch = addBatch({area(com, 0, 0, 6, corners(0, 0, 63, 31))});
    batch->getListApplyAreaInfo() << area(com, 1, 0, 7, corners(0, 0, 31, 31));
    *batch->getOriginalCoef() = onCards;
    *batch->getResultAdjustBatchCoef() = identity();
    sim->setMemory(1, 1, 0, 7, CardDecoder::AverageMatrix, block(onCards));

    MultiBatchController controller(m_rig->proxy());
    QSignalSpy updated(&controller, &MultiBatchController::signal_completeUpdateAdjust);
    QVERIFY(controller.sendSelectedBatchCoef(batch->getUUID(), identity(), Update_Manual));
    QVERIFY(updated.wait(30000));
    QCOMPARE(updated.last().at(0).toBool(), true);
    QCOMPARE(sim->memory(1, 0, 0, 6, CardDecoder::AreaRegister, 41).mid(9).toHex(), wanted.toHex());

    QVERIFY(controller.applyBatchCoef(batch->getUUID(), false));
    QVERIFY(updated.wait(30000));
    QCOMPARE(updated.last().at(0).toBool(), true);
    QCOMPARE(updated.last().at(1).value<update_type>(), Update_Apply);
    QCOMPARE(sim->memory(1, 1, 0, 7, CardDecoder::AreaRegister, 41).mid(9).toHex(), wanted.toHex());
}

QTEST_GUILESS_MAIN(tst_MultibatchCoefsE2E)
#include "tst_multibatchcoefs_e2e.moc"
