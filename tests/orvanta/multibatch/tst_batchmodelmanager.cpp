/*
 * Checks the container of batches: how it keys, numbers, replaces and deletes them, and which
 * settings it exposes as Qt properties. Batches are kept under the text of their UUID and come
 * back in the order of that text, while a new batch is numbered by its place in the sequence of
 * additions. Apart from singleInstance, the tests work on a local model, so nothing they add
 * reaches the shared instance.
 */
#include "multibatch/batchmodelmanager.h"

#include "cabinetinfo.h"

#include <QPointer>
#include <QtTest>

#include <algorithm>
#include <memory>

class tst_BatchModelManager : public QObject
{
    Q_OBJECT
private slots:
    void singleInstance();
    void addAndRenumber();
    void addTwice();
    void defaultEntriesByType_data();
    void defaultEntriesByType();
    void setBatchList();
    void selectedBatch();
    void properties();
    void rename();
    void scannerBoardInfo();
    void prepareForSerilization();
};

void tst_BatchModelManager::singleInstance()
{
    BatchModelManager *one = BatchModelManager::instance();
    QCOMPARE(BatchModelManager::instance(), one);
    // Constructing a further model must neither replace the shared instance nor share its batches.
    // The empty key list below also relies on no other test filling the shared instance.
    BatchModelManager second;
    QCOMPARE(BatchModelManager::instance(), one);
    second.addSingleBatchData(QUuid::createUuid());
    QVERIFY(one->getBatchKeys().isEmpty());
}

void tst_BatchModelManager::addAndRenumber()
{
    BatchModelManager model;
    QList<QUuid> ids;
    for (int i = 0; i < 3; ++i) {
        ids.append(QUuid::createUuid());
        model.addSingleBatchData(ids.last());
        // The index is the number of batches already present, here 0, 1 and 2, and the name starts
        // as the id's text.
        QCOMPARE(model.getSingleBatchData(ids.last())->getBatchIndex(), i);
        QCOMPARE(model.getSingleBatchData(ids.last())->getBatchName(), ids.last().toString());
    }
    QStringList sorted;
    for (const QUuid &id : ids)
        sorted.append(id.toString());
    // The ids are random, so the expected key order has to be computed.
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(model.getBatchKeys(), sorted);

    // Removal renumbers the rest in key order: the two batches left get 0 and 1, even if the one
    // added last sorts first.
    model.removeSingleBatchData(ids.at(1).toString());
    QVERIFY(!model.getSingleBatchData(ids.at(1)));
    const QList<QString> keys = model.getBatchKeys();
    QCOMPARE(keys.size(), 2);
    QCOMPARE(model.getSingleBatchDataToStr(keys.at(0))->getBatchIndex(), 0);
    QCOMPARE(model.getSingleBatchDataToStr(keys.at(1))->getBatchIndex(), 1);
    // An unknown key changes nothing.
    model.removeSingleBatchData(QStringLiteral("{not-there}"));
    QCOMPARE(model.getBatchKeys(), keys);
}

void tst_BatchModelManager::addTwice()
{
    BatchModelManager model;
    const QUuid a = QUuid::createUuid();
    model.addSingleBatchData(a);
    // A second batch makes a renumbering visible: if the repeated add replaced the first batch,
    // its index would no longer be 0.
    model.addSingleBatchData(QUuid::createUuid());
    SingleBatchData *first = model.getSingleBatchData(a);
    model.addSingleBatchData(a);
    QCOMPARE(model.getBatchKeys().size(), 2);
    // The same object must remain, so pointers held by callers stay valid.
    QCOMPARE(model.getSingleBatchData(a), first);
    QCOMPARE(first->getBatchIndex(), 0);
}

void tst_BatchModelManager::defaultEntriesByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("entries");
    // Types are given as plain numbers, as setOpreTypeIntType takes them. Only the manual type
    // starts with entries; 1000 is OpreType_FromFile, as properties() shows.
    QTest::newRow("manual") << 0 << 3;
    QTest::newRow("colorimeter") << 3 << 0;
    QTest::newRow("file") << 1000 << 0;
}

void tst_BatchModelManager::defaultEntriesByType()
{
    QFETCH(int, type);
    QFETCH(int, entries);
    BatchModelManager model;
    // The type is set first so that the batch is created under it.
    model.setOpreTypeIntType(type);
    const QUuid id = QUuid::createUuid();
    model.addSingleBatchData(id);
    QCOMPARE(model.getSingleBatchData(id)->getBatchGunCfg().size(), entries);
}

void tst_BatchModelManager::setBatchList()
{
    BatchModelManager model;
    const QUuid old = QUuid::createUuid();
    model.addSingleBatchData(old);
    // A QPointer turns null when its object is destroyed, which makes the deletion visible without
    // touching freed memory.
    QPointer<SingleBatchData> oldBatch = model.getSingleBatchData(old);

    QList<SingleBatchData *> none;
    // An empty list is ignored and does not clear the model; clearBatchDataList is the call for
    // that.
    model.setBatchList(none);
    QVERIFY(model.getSingleBatchData(old));

    auto *a = new SingleBatchData(QUuid::createUuid(), 5);
    auto *b = new SingleBatchData(QUuid::createUuid(), 7);
    QList<SingleBatchData *> list{a, b};
    model.setBatchList(list);
    // The old batch is gone as soon as the call returns, without an event loop having run.
    QVERIFY(oldBatch.isNull());
    QCOMPARE(model.getSingleBatchDataToStr(a->getUUID()), a);
    QCOMPARE(model.getSingleBatchDataToStr(b->getUUID()), b);
    // Batches handed over as a list keep the index they came with; 7 is not renumbered to 1.
    QCOMPARE(b->getBatchIndex(), 7);

    model.clearBatchDataList();
    QVERIFY(model.getBatchKeys().isEmpty());
}

void tst_BatchModelManager::selectedBatch()
{
    BatchModelManager model;
    // With nothing selected the text is that of the null UUID, not an empty string.
    QCOMPARE(model.getSelectedBatchString(), QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
    const QUuid id = QUuid::createUuid();
    // The id belongs to no batch in the model: a selection is stored without a lookup. Text that
    // is no UUID reads as the null one.
    model.setProperty("SelectedBatch", id.toString());
    QCOMPARE(model.getSelectedBatch(), id);
    model.setSelectedBatchString(QStringLiteral("no uuid"));
    QVERIFY(model.getSelectedBatch().isNull());
}

void tst_BatchModelManager::properties()
{
    BatchModelManager model;
    QCOMPARE(model.getColorMiterPrecision(), 0.003);
    QVERIFY(model.getIsAdjustNomal());
    QVERIFY(!model.getIsStartAdjust());
    QCOMPARE(model.getOpreType(), OpreType_Manual);
    // setProperty with an undeclared name would only create a dynamic property and leave the
    // getter unchanged, so the getters also prove the property names.
    model.setProperty("OpreType", 1000);
    QCOMPARE(model.getOpreType(), OpreType_FromFile);
    model.setProperty("ColorMiterPrecision", 0.002);
    QCOMPARE(model.getColorMiterPrecision(), 0.002);
    model.setProperty("IsAdjustNomal", false);
    QVERIFY(!model.getIsAdjustNomal());
}

void tst_BatchModelManager::rename()
{
    BatchModelManager model;
    const QUuid id = QUuid::createUuid();
    model.addSingleBatchData(id);
    QVERIFY(model.renameSelectedBatch(id, QStringLiteral("批次一")));
    QCOMPARE(model.getSingleBatchData(id)->getBatchName(), QStringLiteral("批次一"));
    // Renaming an unknown id reports false.
    QVERIFY(!model.renameSelectedBatch(QUuid::createUuid(), QStringLiteral("x")));

    auto *area = new ScanBoardSelectedAreaInfo;
    model.addAreaInfo(id, area);
    QCOMPARE(model.getSingleBatchData(id)->getListAreaInfo(), QList<ScanBoardSelectedAreaInfo *>{area});
}

void tst_BatchModelManager::scannerBoardInfo()
{
    BatchModelManager model;
    CabinetInfo cabinet;
    cabinet.setScreenName(QStringLiteral("screen 1"));
    // A copy with the same screen name. The lookup goes by the address of the cabinet, so the copy
    // finds nothing, and neither does null.
    CabinetInfo twin(cabinet);
    ScannerBoardInfo info;
    info.setCabinetInfo(&cabinet);
    model.setMapScannerBoardInfo({{QStringLiteral("screen 1"), {&info}}});
    QCOMPARE(model.getScannerBoardInfo(&cabinet), &info);
    QCOMPARE(model.getScannerBoardInfo(&twin), nullptr);
    QCOMPARE(model.getScannerBoardInfo(nullptr), nullptr);
    QCOMPARE(info.lampWidth(), 16);
    QCOMPARE(info.lampHeight(), 16);
}

void tst_BatchModelManager::prepareForSerilization()
{
    auto model = std::make_unique<BatchModelManager>();
    model->addSingleBatchData(QUuid::createUuid());
    model->addSingleBatchData(QUuid::createUuid());
    model->prepareForSerilization();
    QCOMPARE(model->objectName(), QStringLiteral("BatchModelManager"));
    // After the preparation the batches are the model's only QObject children, under one common
    // object name.
    QCOMPARE(model->children().size(), 2);
    for (QObject *child : model->children())
        QCOMPARE(child->objectName(), QStringLiteral("BatchModelManager_BatchList"));
    // Removing a batch must also take it out of the children, or the parent would still refer to
    // it.
    model->removeSingleBatchData(model->getBatchKeys().first());
    QCOMPARE(model->children().size(), 1);
    model.reset(); // no batch deleted twice
}

// No widgets are used, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_BatchModelManager)
#include "tst_batchmodelmanager.moc"
