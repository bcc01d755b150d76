/*
 * Checks how the adjust factors of rectangles in one cabinet are combined, and how the sent and
 * saved stores bring keepers of the same cabinet together. Factors multiply where rectangles
 * overlap, and the parts outside the overlap keep their own. The stores work on keepers they do
 * not own, so the tests hold those themselves and check which ones were changed. What is combined
 * for sending comes back as new keepers, in a map keyed by a text made from the cabinet's wiring.
 */
#include "seam/data/cabinetadjustkeeper.h"
#include "seamfixture.h"

#include <QtTest>

#include <memory>

namespace {

// Edges are inclusive: area(1, 0, 62, 0) is 62 pixels wide and one high. That is why 19 and 20
// touch without sharing a pixel in the tests below.
QRect area(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// "left..right@factor" of every rectangle, in list order.
QStringList rectsOf(const CabinetAdjustKeeper &keeper)
{
    QStringList out;
    // List order is part of what the tests compare, and three decimals hide float rounding: 1.1f *
    // 0.9f prints as 0.990.
    for (const AdjustRectInfo *r : keeper.getAdjustRectInfoList())
        out << QStringLiteral("%1,%2..%3,%4@%5")
                   .arg(r->getRect().left())
                   .arg(r->getRect().top())
                   .arg(r->getRect().right())
                   .arg(r->getRect().bottom())
                   .arg(double(r->getAdjustValue()), 0, 'f', 3);
    return out;
}

// The caller owns the returned keeper, which in turn takes over the rectangles created here.
CabinetAdjustKeeper *keeperWith(CabinetInfo *cabinet, const QList<QPair<QRect, float>> &rects)
{
    auto *keeper = new CabinetAdjustKeeper(cabinet, nullptr);
    for (const auto &r : rects)
        keeper->addAdjustReionList({new AdjustRectInfo(r.first, r.second)});
    return keeper;
}

} // namespace

// Rectangles per cabinet and the sent and saved stores.
class tst_SeamKeepers : public QObject
{
    Q_OBJECT
private slots:
    void equalRectanglesMultiplyInBothStores();
    void splitMerge_data();
    void splitMerge();
    void cabinetKey();
    void combineForSending();
    void copiesAreDeep();
};

void tst_SeamKeepers::equalRectanglesMultiplyInBothStores()
{
    std::unique_ptr<CabinetInfo> cab(seamCabinet(QStringLiteral("COM3"), 1, 2, 7));
    for (bool saved : {false, true}) {
        std::unique_ptr<CabinetAdjustKeeper> a(keeperWith(cab.get(), {{area(0, 5, 63, 5), 1.1f}}));
        std::unique_ptr<CabinetAdjustKeeper> b(keeperWith(cab.get(), {{area(0, 5, 63, 5), 0.9f}}));
        QList<CabinetAdjustKeeper *> list;
        if (saved) {
            // The store lives only in this block, yet its list is used afterwards. That works
            // because it holds the given pointers and does not delete the keepers.
            SeamAdjustHWDataSaveModel store({a.get(), b.get()});
            list = store.getCabinetAdjustList();
        } else {
            SeamAdjustDataSentModel store({a.get(), b.get()});
            list = store.getCabinetAdjustList();
        }
        QCOMPARE(list.size(), 1);
        // Both keepers are for the same cabinet, so the second is folded into the first: 1.1 * 0.9
        // = 0.99 is written into `a` itself.
        QCOMPARE(list.first(), a.get());
        QCOMPARE(a->getAdjustRectInfoList().size(), 1);
        QVERIFY(qAbs(a->getAdjustRectInfoList().first()->getAdjustValue() - 0.99f) < 1e-6f);
        // The merged keeper is untouched and stays its owner's.
        QCOMPARE(b->getAdjustRectInfoList().first()->getAdjustValue(), 0.9f);
    }
}

void tst_SeamKeepers::splitMerge_data()
{
    QTest::addColumn<QRect>("existing");
    QTest::addColumn<QRect>("added");
    QTest::addColumn<QStringList>("expected");
    // The overlap 20..40 comes first with the product, followed by what is left of the outer
    // rectangle on either side with its own factor.
    QTest::newRow("inside") << area(1, 0, 62, 0) << area(20, 0, 40, 0)
                            << QStringList{"20,0..40,0@0.990", "1,0..19,0@1.100", "41,0..62,0@1.100"};
    // The same cut with the roles exchanged: the remainders now come from the added rectangle and
    // carry 0.9.
    QTest::newRow("covering") << area(20, 0, 40, 0) << area(1, 0, 62, 0)
                              << QStringList{"20,0..40,0@0.990", "1,0..19,0@0.900", "41,0..62,0@0.900"};
    QTest::newRow("touching") << area(1, 0, 19, 0) << area(20, 0, 40, 0)
                              << QStringList{"1,0..19,0@1.100", "20,0..40,0@0.900"};
    QTest::newRow("equal") << area(1, 0, 19, 0) << area(1, 0, 19, 0) << QStringList{"1,0..19,0@0.990"};
}

void tst_SeamKeepers::splitMerge()
{
    QFETCH(QRect, existing);
    QFETCH(QRect, added);
    QFETCH(QStringList, expected);
    std::unique_ptr<CabinetInfo> cab(seamCabinet(QStringLiteral("COM3"), 1, 2, 7));
    std::unique_ptr<CabinetAdjustKeeper> keeper(keeperWith(cab.get(), {{existing, 1.1f}}));
    std::unique_ptr<CabinetAdjustKeeper> other(keeperWith(cab.get(), {{added, 0.9f}}));
    keeper->addCabinetAdjustKeeperBySplit(*other);
    QCOMPARE(rectsOf(*keeper), expected);
    QCOMPARE(rectsOf(*other).size(), 1);
}

void tst_SeamKeepers::cabinetKey()
{
    CabinetInfo unwired;
    unwired.getDeviceInfo()->setDeviceID(qint8(-1));
    // Port, device, output and connect index are joined by dashes. Here the port is empty, device
    // and output are -1, and 65535 is the largest quint16, which explains the doubled dashes.
    QCOMPARE(seamCabinetKey(unwired), QStringLiteral("--1--1-65535"));
    std::unique_ptr<CabinetInfo> cab(seamCabinet(QStringLiteral("127.0.0.2:5200"), 1, 3, 12));
    QCOMPARE(seamCabinetKey(*cab), QStringLiteral("127.0.0.2:5200-1-3-12"));
}

void tst_SeamKeepers::combineForSending()
{
    std::unique_ptr<CabinetInfo> a(seamCabinet(QStringLiteral("P"), 0, 0, 0));
    std::unique_ptr<CabinetInfo> b(seamCabinet(QStringLiteral("P"), 0, 0, 1));
    std::unique_ptr<CabinetAdjustKeeper> savedA(keeperWith(a.get(), {{area(1, 0, 62, 0), 1.1f}}));
    std::unique_ptr<CabinetAdjustKeeper> savedB(keeperWith(b.get(), {{area(0, 1, 0, 62), 1.2f}}));
    SeamAdjustHWDataSaveModel store({savedA.get(), savedB.get()});
    // Only cabinets with a current adjustment are sent, so saved data alone yields nothing.
    QVERIFY(store.tempCombineCurAdjustDataForSend({}).isEmpty());

    std::unique_ptr<CabinetAdjustKeeper> curA(keeperWith(a.get(), {{area(20, 0, 40, 0), 0.9f}}));
    const SeamKeeperMap map = store.tempCombineCurAdjustDataForSend({curA.get()});
    // The second cabinet has saved data but no current keeper, so it gets no entry.
    QCOMPARE(map.keys(), QStringList{QStringLiteral("P-0-0-0")});
    // The map holds plain pointers to newly made keepers; whoever receives it has to delete them.
    std::unique_ptr<CabinetAdjustKeeper> combined(map.first());
    QVERIFY(combined.get() != savedA.get() && combined.get() != curA.get());
    QCOMPARE(rectsOf(*combined), (QStringList{"20,0..40,0@0.990", "1,0..19,0@1.100", "41,0..62,0@1.100"}));
    // The store itself is unchanged.
    QCOMPARE(rectsOf(*savedA), QStringList{"1,0..62,0@1.100"});
}

void tst_SeamKeepers::copiesAreDeep()
{
    std::unique_ptr<CabinetInfo> cab(seamCabinet(QStringLiteral("P"), 0, 0, 0));
    auto source = std::unique_ptr<CabinetAdjustKeeper>(keeperWith(cab.get(), {{area(1, 0, 62, 0), 1.1f}}));
    source->setIsSendFinish(true);
    source->getAdjustRectInfoList().first()->setIsUsed(true);
    CabinetAdjustKeeper copy(*source);
    // Built empty and assigned in a second statement, because `= *source` in the declaration would
    // run the copy constructor again.
    CabinetAdjustKeeper assigned;
    assigned = *source;
    // A copy starts as not yet sent, while the use mark of its rectangles is carried over.
    QVERIFY(!copy.getIsSendFinish());
    QVERIFY(copy.getAdjustRectInfoList().first()->getIsUsed());
    QVERIFY(copy.getAdjustRectInfoList().first() != source->getAdjustRectInfoList().first());
    // With the source destroyed, the copies must have rectangles and a cabinet of their own to be
    // read below.
    source.reset();
    QCOMPARE(rectsOf(copy), QStringList{"1,0..62,0@1.100"});
    QCOMPARE(rectsOf(assigned), QStringList{"1,0..62,0@1.100"});
    QCOMPARE(seamCabinetKey(*assigned.getCabinetInf()), QStringLiteral("P-0-0-0"));
}

QTEST_GUILESS_MAIN(tst_SeamKeepers)
#include "tst_seamkeepers.moc"
