/*
 * Checks the two controllers that move batch coefficients between the model and the receiving
 * cards. The reader has a card compute the average over a batch's first area, waits for it to
 * settle, reads the matrix and stores it in the batch. The writer merges neighbouring areas, sends
 * each batch's set as area commands and waits after each. The fake proxy answers from simulated
 * memory, records the requests and can be told to fail, refuse or replace a reply. Batches live in
 * a shared model, which is reset around each test together with a fresh proxy.
 */
#include "coeffixture.h"

#include "multibatch/areacoefcommand.h"

#include "multibatch/originalcoefcontroller.h"
#include "multibatch/updatacoefcontroller.h"

#include "fakelinkproxy.h"
#include "hardwareinteractbase.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace CoefFixture;

namespace {
const QString Com = QStringLiteral("127.0.0.2:5200");

CardKey receiver(quint8 sender, quint8 port, quint16 connect)
{
    return SimulatedCardMemory::receiver(Com, sender, port, connect);
}

// Writes an area as card, position and size, for example "1:0,0 128x32", so that whole lists
// compare as text and a mismatch is readable. Only the first rectangle of an area is used.
QStringList rects(const QList<ScanBoardSelectedAreaInfo *> &areas)
{
    QStringList out;
    for (const ScanBoardSelectedAreaInfo *a : areas) {
        const QRect r = a->SelectedRectInSB.first();
        out << QStringLiteral("%1:%2,%3 %4x%5").arg(a->getScanBoardInfo()->ConnectIndex).arg(r.left()).arg(r.top())
                   .arg(r.width()).arg(r.height());
    }
    return out;
}
} // namespace

// The original coefficient reader and the coefficient writer on the fake
// link proxy.
class tst_MultibatchCoefs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void areaRecord();
    void hwCoefsToSoftCoefs_data();
    void hwCoefsToSoftCoefs();
    void settleTimes();

    void readerSampleRun();
    void readerReplies_data();
    void readerReplies();
    void readerSecondComputeFails();
    void readerRefusedRequest();

    void merging_data();
    void merging();
    void writerRun();
    void writerOneBatchUnknownIndex();
    void writerApplyAreasOfAppliedBatchesOnly();
    void writerFailureStops();

private:
    QList<FakeRequest> requests() const { return m_proxy->requests(); }
    std::unique_ptr<FakeLinkProxy> m_proxy;
};

void tst_MultibatchCoefs::initTestCase()
{
    // Real waits shrink to a thousandth, so a settle time of 8000 ms passes in about 8 ms and fits
    // the 5 s limits below. waitedMs() still reports the unscaled time.
    HardwareInteractBase::setTimeScale(0.001);
}

void tst_MultibatchCoefs::init()
{
    // Batches added by an earlier test would otherwise take part in the runs here, since the
    // controllers fetch them from the model and not from an argument.
    resetModel();
    // A new proxy for each test also means an empty request list, empty card memory and no
    // leftover failure rules.
    m_proxy.reset(new FakeLinkProxy);
    m_proxy->start();
}

void tst_MultibatchCoefs::cleanup()
{
    m_proxy.reset();
    resetModel();
}

void tst_MultibatchCoefs::areaRecord()
{
    const BatchCoefficient c = coefficient({1, 2, 3, 4, 5, 6, 7, 8, 2047});
    // The corners are inclusive, so 0x1234 to 0x1234 + 127 is 128 wide and 2 to 33 is 32 high. The
    // record starts with the operation byte 01, then left, top, width and height as little-endian
    // words: 3412, 0200, 8000, 2000. With the 32-byte block that makes 9 + 32 = 41 bytes.
    const QByteArray record = AreaCoefCommand::encode(AreaCoefCommand::SetBlock, corners(0x1234, 2, 0x1234 + 127, 33),
                                                      AreaCoefCommand::blockFromCoefficient(c));
    QCOMPARE(record.size(), 41);
    QCOMPARE(record.left(9).toHex(), QByteArray("013412020080002000"));
    // Hardware rows are the set's columns: R column, G column, B column.
    QCOMPARE(record.mid(9).toHex(),
             QByteArray("0100040007000000" "0200050008000000" "03000600ff070000" "0000000000000000"));
    // An empty block still takes up its 32 bytes, and the extra data follows it: 9 + 32 + 3 = 44.
    QCOMPARE(AreaCoefCommand::encode(0, QRect(1, 1, 2, 2), {}, QByteArray("xyz")).size(), 44);
}

void tst_MultibatchCoefs::hwCoefsToSoftCoefs_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    // Each full block of 32 bytes yields nine values. A partial block is an error, but no data at
    // all converts successfully to no values, so a caller that needs a matrix has to check for
    // that itself.
    QTest::newRow("32") << block(identity()) << true << 9;
    QTest::newRow("64") << block(identity()) + block(coefficient({5})) << true << 18;
    QTest::newRow("31") << block(identity()).left(31) << false << 0;
    QTest::newRow("0") << QByteArray() << true << 0;
}

void tst_MultibatchCoefs::hwCoefsToSoftCoefs()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, ok);
    QFETCH(int, count);
    // The 99 shows that the list is replaced: it would make the counts 10 and 19 if values were
    // appended, and 1 if a failure left the list alone.
    QList<unsigned short> values{99};
    QCOMPARE(OriginalCoefController::HWCoefsToSoftCoefs(data, values), ok);
    QCOMPARE(values.size(), count);

    // The identity example: words 3, 7 and 11-15 are not coefficients.
    const QByteArray words = QByteArray::fromHex("ff07" "0000" "0000" "aaaa" "0000" "ff07" "0000" "aaaa"
                                                 "0000" "0000" "ff07" "aaaa" "aaaa" "aaaa" "aaaa" "aaaa");
    QVERIFY(OriginalCoefController::HWCoefsToSoftCoefs(words, values));
    BatchCoefficient c;
    AreaCoefCommand::valuesToCoefficient(values, c);
    QCOMPARE(coefText(c), coefText(identity()));
}

void tst_MultibatchCoefs::settleTimes()
{
    // The larger two results fit pixels x 3 / 512: 2048 x 1024 gives 12288 and 1440 x 960 gives
    // 8100. By that rule 64 x 64 would give only 24, so the floor of 8000 applies.
    QCOMPARE(OriginalCoefController::settleTimeMs(QRect(0, 0, 64, 64)), 8000);
    QCOMPARE(OriginalCoefController::settleTimeMs(QRect(0, 0, 2048, 1024)), 12288);
    QCOMPARE(OriginalCoefController::settleTimeMs(QRect(0, 0, 1440, 960)), 8100);
    // These three values fit 30 ms for each started step of 16 pixels, counted as size / 16 + 1 in
    // whole numbers: 9 x 9 x 30 = 2430, 2 x 2 x 30 = 120 and 1 x 1 x 30 = 30.
    QCOMPARE(UpdataCoefController::getDelayTime(128, 128), 2430);
    QCOMPARE(UpdataCoefController::getDelayTime(16, 16), 120);
    QCOMPARE(UpdataCoefController::getDelayTime(8, 8), 30);
}

void tst_MultibatchCoefs::readerSampleRun()
{
    // Three batches with three sample areas each; only the first is read.
    QList<BatchCoefficient> averages{coefficient({2000, 1, 2, 3, 2001, 4, 5, 6, 2002}),
                                     coefficient({1900, 0, 0, 0, 1901, 0, 0, 0, 1902}), identity()};
    // The second and third areas sit on sender 7, which has no matrix in memory, so touching them
    // would show up in the request list.
    for (int i = 0; i < 3; ++i)
        addBatch({area(Com, quint8(i), 1, quint16(10 + i), corners(0, 0, 63, 31)),
                  area(Com, 7, 7, 77, corners(64, 0, 127, 31)), area(Com, 7, 7, 78, corners(0, 32, 63, 63))});
    // Runs follow the order of the model's keys, which need not be the order of adding. The
    // averages are therefore assigned by position in this list, and the card is looked up from the
    // batch.
    const QList<SingleBatchData *> batches = batchesInKeyOrder();
    for (int i = 0; i < 3; ++i) {
        const ScanBoardRegionInfo *card = batches.at(i)->getListAreaInfo().first()->getScanBoardInfo();
        m_proxy->memory().setBytes(receiver(quint8(card->SenderIndex), 1, card->ConnectIndex),
                                   CardDecoder::AverageMatrix, block(averages.at(i)));
    }

    OriginalCoefController reader(m_proxy.get());
    QSignalSpy done(&reader, &OriginalCoefController::signal_notifyResult);
    QSignalSpy applyDone(&reader, &OriginalCoefController::signal_notifyApplyCoefResult);
    reader.readCoefsAverageMatrix(QString(), false);
    QVERIFY(done.wait(5000));
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().first().toBool(), true);
    // A sample run reports through its own signal; the one for apply runs must stay silent.
    QCOMPARE(applyDone.size(), 0);
    // An area of 64 x 32 is far below the size at which the settle time starts to grow, so each of
    // the three batches waits the minimum.
    QCOMPARE(reader.waitedMs(), 3 * 8000);

    const QList<FakeRequest> sent = requests();
    QCOMPARE(sent.size(), 6);
    // Requests alternate strictly: entry 2i is the compute for batch i and 2i + 1 its read. A
    // batch is finished before the next begins, so the matrix read belongs to the area just
    // computed.
    for (int i = 0; i < 3; ++i) {
        const ScanBoardRegionInfo *card = batches.at(i)->getListAreaInfo().first()->getScanBoardInfo();
        const FakeRequest &compute = sent.at(2 * i);
        const FakeRequest &read = sent.at(2 * i + 1);
        QVERIFY(compute.write);
        QCOMPARE(compute.address, CardDecoder::AreaRegister);
        QCOMPARE(compute.tag, QStringLiteral("CaculateAreaCoefs"));
        // Operation 00 on left 0, top 0, width 0x40 and height 0x20, followed by a zero block: a
        // compute carries no coefficients but keeps the full 41 bytes.
        QCOMPARE(compute.data, QByteArray::fromHex("000000000040002000") + QByteArray(32, '\0'));
        QCOMPARE(compute.reserved2, 10);
        QCOMPARE(compute.timeout, 3000);
        QCOMPARE(compute.key(), receiver(quint8(card->SenderIndex), 1, card->ConnectIndex));
        QVERIFY(!read.write);
        QCOMPARE(read.address, CardDecoder::AverageMatrix);
        QCOMPARE(read.tag, QStringLiteral("ReadAverMatrix"));
        QCOMPARE(read.length, 32);
        QCOMPARE(read.reserved2, 10);
        QCOMPARE(read.key(), compute.key());
        QCOMPARE(coefText(*batches.at(i)->getOriginalCoef()), coefText(averages.at(i)));
    }
}

void tst_MultibatchCoefs::readerReplies_data()
{
    QTest::addColumn<bool>("applyMode");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    const QByteArray one = block(coefficient({11, 12, 13, 14, 15, 16, 17, 18, 19}));
    for (bool apply : {false, true}) {
        const QByteArray mode = apply ? "apply " : "sample ";
        QTest::newRow(QByteArray(mode + "32").constData()) << apply << one << true;
        // A longer reply is accepted, and only its first block is used; the identity in the second
        // must not reach the batch.
        QTest::newRow(QByteArray(mode + "64").constData()) << apply << one + block(identity()) << true;
        QTest::newRow(QByteArray(mode + "31").constData()) << apply << one.left(31) << false;
        // The conversion alone accepts empty data, but for the reader a reply without a matrix is
        // a failure.
        QTest::newRow(QByteArray(mode + "0").constData()) << apply << QByteArray("") << false;
    }
}

void tst_MultibatchCoefs::readerReplies()
{
    QFETCH(bool, applyMode);
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    SingleBatchData *batch = addBatch({area(Com, 0, 0, 0, corners(0, 0, 15, 15))});
    // The apply area lies 16 pixels to the right of the sample area on the same card, so the
    // position in the compute request tells which of the two was used.
    batch->getListApplyAreaInfo().append(area(Com, 0, 0, 0, corners(16, 0, 31, 15)));
    m_proxy->memory().addCard(receiver(0, 0, 0));
    // The rule replaces what memory would return for the matrix read only; the compute before it
    // is still answered by the added card.
    m_proxy->replyWhen(FakeLinkProxy::addressIs(CardDecoder::AverageMatrix), reply);

    OriginalCoefController reader(m_proxy.get());
    QSignalSpy sample(&reader, &OriginalCoefController::signal_notifyResult);
    QSignalSpy apply(&reader, &OriginalCoefController::signal_notifyApplyCoefResult);
    reader.readCoefsAverageMatrix(batch->getUUID(), applyMode);
    QSignalSpy &mine = applyMode ? apply : sample;
    QVERIFY(mine.wait(5000));
    QCOMPARE(sample.size() + apply.size(), 1);
    QCOMPARE(mine.first().first().toBool(), ok);
    const BatchCoefficient *target = applyMode ? batch->getOriginalCoefToApply() : batch->getOriginalCoef();
    const BatchCoefficient *other = applyMode ? batch->getOriginalCoef() : batch->getOriginalCoefToApply();
    // After a bad reply the target keeps its default value, so no partly converted matrix is
    // stored. The set of the other mode is left alone in either case.
    QCOMPARE(coefText(*target), coefText(ok ? coefficient({11, 12, 13, 14, 15, 16, 17, 18, 19}) : BatchCoefficient()));
    QCOMPARE(coefText(*other), coefText(BatchCoefficient()));
    // The compute of a 16 x 16 area still settles 8 s.
    QCOMPARE(reader.waitedMs(), 8000);
    const FakeRequest compute = requests().first();
    // Left is 0x10 for the apply area and 0 for the sample area; both are 16 x 16.
    QCOMPARE(compute.data.mid(1, 8), applyMode ? QByteArray::fromHex("1000000010001000") : QByteArray::fromHex("0000000010001000"));
}

void tst_MultibatchCoefs::readerSecondComputeFails()
{
    for (int i = 0; i < 3; ++i)
        addBatch({area(Com, quint8(i), 0, 0, corners(0, 0, 63, 63))});
    const QList<SingleBatchData *> batches = batchesInKeyOrder();
    for (int i = 0; i < 3; ++i)
        m_proxy->memory().setBytes(receiver(quint8(batches.at(i)->getListAreaInfo().first()->getScanBoardInfo()->SenderIndex), 0, 0),
                                   CardDecoder::AverageMatrix, block(identity()));
    const quint8 second = quint8(batches.at(1)->getListAreaInfo().first()->getScanBoardInfo()->SenderIndex);
    // The first two results say ok and only the last code is nonzero, so the reader has to look at
    // that code as well to notice the failure.
    m_proxy->failWhen(
        [second](const FakeRequest &r) { return r.address == CardDecoder::AreaRegister && r.destination == second; },
        CommResults::ok, PackageResults::ok, 1);

    OriginalCoefController reader(m_proxy.get());
    QSignalSpy done(&reader, &OriginalCoefController::signal_notifyResult);
    reader.readCoefsAverageMatrix(QString(), false);
    QVERIFY(done.wait(5000));
    QCOMPARE(done.first().first().toBool(), false);
    // What was read before the failure is kept. The failing batch and the one after it stay at
    // their defaults.
    QCOMPARE(coefText(*batches.at(0)->getOriginalCoef()), coefText(identity()));
    QCOMPARE(coefText(*batches.at(1)->getOriginalCoef()), coefText(BatchCoefficient()));
    QCOMPARE(coefText(*batches.at(2)->getOriginalCoef()), coefText(BatchCoefficient()));
    // Gives a belated second signal the chance to arrive; a run must report exactly once.
    QCoreApplication::processEvents();
    QCOMPARE(done.size(), 1);
    // Compute and read for the first batch, then the failing compute. Its read is not sent, and
    // the third batch is not begun.
    QCOMPARE(m_proxy->requestCount(), 3);
    QVERIFY(!reader.isRunning());
}

void tst_MultibatchCoefs::readerRefusedRequest()
{
    addBatch({area(Com, 0, 0, 0, corners(0, 0, 63, 63))});
    m_proxy->refuseWhen(FakeLinkProxy::any());
    OriginalCoefController reader(m_proxy.get());
    QSignalSpy done(&reader, &OriginalCoefController::signal_notifyResult);
    reader.readCoefsAverageMatrix(QString(), false);
    // Reported before the call returns: a refused request never completes.
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().first().toBool(), false);

    // No batch at all, and an apply run for a batch that is not there.
    resetModel();
    reader.readCoefsAverageMatrix(QString(), false);
    // A run without batches also reports before the call returns, so the spy can be checked
    // without waiting.
    QCOMPARE(done.size(), 2);
    QSignalSpy apply(&reader, &OriginalCoefController::signal_notifyApplyCoefResult);
    addBatch({area(Com, 0, 0, 0, corners(0, 0, 63, 63))});
    // The model holds a batch, but not the one asked for. The failure goes to the apply signal, as
    // chosen by the mode, and the sample count stays at 2.
    reader.readCoefsAverageMatrix(QStringLiteral("{nothing}"), true);
    QCOMPARE(apply.size(), 1);
    QCOMPARE(apply.first().first().toBool(), false);
    QCOMPARE(done.size(), 2);
}

void tst_MultibatchCoefs::merging_data()
{
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<QList<int>>("cards");
    QTest::addColumn<QStringList>("merged");
    const QRect a = corners(0, 0, 63, 31);
    // Two areas join when they are on the same card, have the same top and height, and one starts
    // right after the other ends: 63 + 1 = 64.
    QTest::newRow("side by side") << QList<QRect>{a, corners(64, 0, 127, 31)} << QList<int>{1, 1}
                                  << QStringList{"1:0,0 128x32"};
    QTest::newRow("either order") << QList<QRect>{corners(64, 0, 127, 31), a} << QList<int>{1, 1}
                                  << QStringList{"1:0,0 128x32"};
    // Column 64 belongs to neither area, so joining them would write to pixels that nobody
    // selected. The second area is 127 - 65 + 1 = 63 wide.
    QTest::newRow("one-pixel gap") << QList<QRect>{a, corners(65, 0, 127, 31)} << QList<int>{1, 1}
                                   << QStringList{"1:0,0 64x32", "1:65,0 63x32"};
    QTest::newRow("other top") << QList<QRect>{a, corners(64, 32, 127, 63)} << QList<int>{1, 1}
                               << QStringList{"1:0,0 64x32", "1:64,32 64x32"};
    // Merging would leave rows 32 to 63 of the second area unwritten.
    QTest::newRow("other height") << QList<QRect>{a, corners(64, 0, 127, 63)} << QList<int>{1, 1}
                                  << QStringList{"1:0,0 64x32", "1:64,0 64x64"};
    QTest::newRow("other card") << QList<QRect>{a, corners(64, 0, 127, 31)} << QList<int>{1, 2}
                                << QStringList{"1:0,0 64x32", "2:64,0 64x32"};
    // Three areas of 64 become one of 192. The 256 x 128 area comes first in the input but last in
    // the result and absorbs nothing, although it covers all the others.
    QTest::newRow("whole card last, unmerged")
        << QList<QRect>{QRect(0, 0, 256, 128), a, corners(64, 0, 127, 31), corners(128, 0, 191, 31),
                        corners(0, 64, 31, 95)}
        << QList<int>{1, 1, 1, 1, 1} << QStringList{"1:0,0 192x32", "1:0,64 32x32", "1:0,0 256x128"};
    // The area starting at 192 comes before the one at 128 and touches the run only once that is
    // joined, so one pass in input order is not enough. The 10 x 10 area touches the finished run
    // at 200 but has another height and stays apart.
    QTest::newRow("two runs in a row") << QList<QRect>{corners(200, 0, 209, 9), a, corners(64, 0, 127, 31),
                                                       corners(192, 0, 199, 31), corners(128, 0, 191, 31)}
                                       << QList<int>{1, 1, 1, 1, 1}
                                       << QStringList{"1:200,0 10x10", "1:0,0 200x32"};
}

void tst_MultibatchCoefs::merging()
{
    QFETCH(QList<QRect>, areas);
    QFETCH(QList<int>, cards);
    QFETCH(QStringList, merged);
    QList<ScanBoardSelectedAreaInfo *> list;
    for (int i = 0; i < areas.size(); ++i)
        list << area(Com, 0, 0, quint16(cards.at(i)), areas.at(i));
    const QList<ScanBoardSelectedAreaInfo *> result = UpdataCoefController::getListAreaInfo(list);
    QCOMPARE(rects(result), merged);
    // The batch's own areas stay as they were.
    QCOMPARE(list.size(), areas.size());
    for (int i = 0; i < areas.size(); ++i)
        QCOMPARE(list.at(i)->SelectedRectInSB.first(), areas.at(i));
    // The merged areas are new objects owned by the caller. They must not be the batch's own
    // pointers, or the two deletions would free the same area twice.
    qDeleteAll(result);
    qDeleteAll(list);
}

void tst_MultibatchCoefs::writerRun()
{
    // The whole-card area comes first and the other two are adjacent halves, so this batch
    // exercises both the merging and the reordering.
    SingleBatchData *a = addBatch({area(Com, 0, 1, 5, QRect(0, 0, 256, 128)), area(Com, 0, 1, 5, corners(0, 0, 15, 15)),
                                   area(Com, 0, 1, 5, corners(16, 0, 31, 15))});
    SingleBatchData *b = addBatch({area(Com, 1, 2, 6, corners(0, 0, 7, 7))});
    BatchCoefficient sa = coefficient({2000, 1, 2, 3, 2001, 4, 5, 6, 2002});
    BatchCoefficient sb = identity();
    a->setSendToScanner(sa);
    b->setSendToScanner(sb);
    m_proxy->memory().addCard(receiver(0, 1, 5));
    m_proxy->memory().addCard(receiver(1, 2, 6));

    UpdataCoefController writer(m_proxy.get());
    QSignalSpy done(&writer, &UpdataCoefController::signal_notifyUpdataResult);
    writer.UpdateCoefficientAllData(Update_Manual, 0, false, false);
    QVERIFY(done.wait(5000));
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(0).toBool(), true);
    QCOMPARE(done.first().at(1).value<update_type>(), Update_Manual);

    QStringList expected;
    // The expected commands are built in key order, as the writer goes through the batches. For
    // the first batch the merged 32 x 16 area precedes the whole card.
    for (SingleBatchData *batch : batchesInKeyOrder()) {
        const BatchCoefficient &c = batch->getSendToScanner();
        if (batch == a) {
            expected << QString::fromLatin1(areaCommand(QRect(0, 0, 32, 16), c).toHex());
            expected << QString::fromLatin1(areaCommand(QRect(0, 0, 256, 128), c).toHex());
        } else {
            expected << QString::fromLatin1(areaCommand(QRect(0, 0, 8, 8), c).toHex());
        }
    }
    QStringList written;
    for (const FakeRequest &r : requests()) {
        QVERIFY(r.write);
        QCOMPARE(r.address, CardDecoder::AreaRegister);
        QCOMPARE(r.tag, QStringLiteral("setAreaCoefsOperate"));
        QCOMPARE(r.reserved2, 10);
        QCOMPARE(r.length, 41);
        written << QString::fromLatin1(r.data.toHex());
    }
    QCOMPARE(written, expected);
    // The merged 32 x 16 area, the whole card, and 8 x 8 at the 30 ms minimum.
    QCOMPARE(writer.waitedMs(), qint64(UpdataCoefController::getDelayTime(32, 16) + UpdataCoefController::getDelayTime(256, 128) + 30));
}

void tst_MultibatchCoefs::writerOneBatchUnknownIndex()
{
    addBatch({area(Com, 0, 0, 0, corners(0, 0, 7, 7))});
    UpdataCoefController writer(m_proxy.get());
    QSignalSpy done(&writer, &UpdataCoefController::signal_notifyUpdataResult);
    writer.UpdateCoefficientAllData(Update_Balance, 42, true, false);
    // An index that matches no batch leaves nothing to write, which counts as success and is
    // reported within the call, without a request.
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(0).toBool(), true);
    QCOMPARE(done.first().at(1).value<update_type>(), Update_Balance);
    QCOMPARE(m_proxy->requestCount(), 0);

    resetModel();
    writer.UpdateCoefficientAllData(Update_Manual, 0, false, false);
    QCOMPARE(done.size(), 2);
    // An empty model, by contrast, is reported as a failure.
    QCOMPARE(done.last().at(0).toBool(), false);
}

void tst_MultibatchCoefs::writerApplyAreasOfAppliedBatchesOnly()
{
    SingleBatchData *a = addBatch({area(Com, 0, 0, 0, corners(0, 0, 7, 7))});
    SingleBatchData *b = addBatch({area(Com, 0, 0, 1, corners(0, 0, 7, 7))});
    // Each area has its own card number, 0 and 1 for sample areas and 2 and 3 for apply areas, so
    // the card in a request identifies the area it came from.
    a->getListApplyAreaInfo().append(area(Com, 0, 0, 2, corners(0, 0, 7, 7)));
    b->getListApplyAreaInfo().append(area(Com, 0, 0, 3, corners(0, 0, 7, 7)));
    for (quint16 card : {0, 1, 2, 3})
        m_proxy->memory().addCard(receiver(0, 0, card));

    UpdataCoefController writer(m_proxy.get());
    QSignalSpy done(&writer, &UpdataCoefController::signal_notifyUpdataResult);
    writer.UpdateCoefficientAllData(Update_Recovery, 0, false, true);
    // No batch is marked as applied yet, so the run has nothing to write and succeeds within the
    // call.
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(0).toBool(), true);
    QCOMPARE(m_proxy->requestCount(), 0);

    b->IsAdjustApplied = true;
    writer.UpdateCoefficientAllData(Update_Recovery, 0, false, true);
    QVERIFY(done.wait(5000));
    QCOMPARE(done.last().at(0).toBool(), true);
    QCOMPARE(m_proxy->requestCount(), 1);
    // Only the marked batch is written, and with its apply area: card 3, not its sample area on
    // card 1.
    QCOMPARE(requests().first().card, quint16(3));

    // One batch: its apply areas are written whether applied or not.
    writer.UpdateCoefficientAllData(Update_Withdraw, a->getBatchIndex(), true, true);
    QVERIFY(done.wait(5000));
    QCOMPARE(done.last().at(0).toBool(), true);
    QCOMPARE(requests().last().card, quint16(2));
}

void tst_MultibatchCoefs::writerFailureStops()
{
    // The areas are 12 rows apart and stacked, so they cannot merge. With the second batch there
    // are four writes to do, and some remain after the second one whichever batch goes first.
    addBatch({area(Com, 0, 0, 0, corners(0, 0, 7, 7)), area(Com, 0, 0, 0, corners(0, 20, 7, 27)),
              area(Com, 0, 0, 0, corners(0, 40, 7, 47))});
    addBatch({area(Com, 0, 0, 1, corners(0, 0, 7, 7))});
    m_proxy->memory().addCard(receiver(0, 0, 0));
    m_proxy->memory().addCard(receiver(0, 0, 1));
    // The rule is copied into the proxy, so the counter is held by a shared pointer. The addition
    // returns the old value, 0 for the first request and 1 for the second, so only the second one
    // times out.
    auto seen = std::make_shared<QAtomicInt>(0);
    m_proxy->failWhen([seen](const FakeRequest &) { return seen->fetchAndAddOrdered(1) == 1; }, CommResults::timeout);

    UpdataCoefController writer(m_proxy.get());
    QSignalSpy done(&writer, &UpdataCoefController::signal_notifyUpdataResult);
    writer.UpdateCoefficientAllData(Update_ColorTemperature, 0, false, false);
    QVERIFY(done.wait(5000));
    QCOMPARE(done.first().at(0).toBool(), false);
    QCOMPARE(done.first().at(1).value<update_type>(), Update_ColorTemperature);
    QCoreApplication::processEvents();
    QCOMPARE(done.size(), 1);
    QCOMPARE(m_proxy->requestCount(), 2);

    // A refused request fails the run at once.
    m_proxy->clearRules();
    m_proxy->refuseWhen(FakeLinkProxy::any());
    writer.UpdateCoefficientAllData(Update_Manual, 0, false, false);
    QCOMPARE(done.size(), 2);
    QCOMPARE(done.last().at(0).toBool(), false);
    // The refused request is still recorded, which makes it the third after the two of the failed
    // run.
    QCOMPARE(m_proxy->requestCount(), 3);
}

QTEST_GUILESS_MAIN(tst_MultibatchCoefs)
#include "tst_multibatchcoefs.moc"
