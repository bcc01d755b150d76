/*
 * Keeps the batches of an adjustment in a map from UUID text to owned pointer, next to the session
 * settings. Batches enter singly through addSingleBatchData or as a group through setBatchList,
 * and leave by deletion or through takeBatchList, which passes ownership out. The map sorts by
 * UUID text, so walks over the batches follow that order and not the order of creation. Scanner
 * board infos are looked up here but not deleted.
 */
#include "batchmodelmanager.h"

#include "cabinetinfo.h"

const QString ObjName_BatchModelManager = QStringLiteral("BatchModelManager");
const QString ObjName_BatchList = QStringLiteral("BatchModelManager_BatchList");

BatchModelManager *BatchModelManager::m_batchManager = nullptr;

// The copy starts without a QObject parent and without a cabinet, so getScannerBoardInfo cannot
// match it until setCabinetInfo is called.
ScannerBoardInfo::ScannerBoardInfo(const ScannerBoardInfo &other)
    : QObject(), m_lampWidth(other.m_lampWidth), m_lampHeight(other.m_lampHeight)
{
}

ScannerBoardInfo &ScannerBoardInfo::operator=(const ScannerBoardInfo &other)
{
    if (this == &other)
        return *this;
    m_lampWidth = other.m_lampWidth;
    m_lampHeight = other.m_lampHeight;
    // The pointer itself stays; the other cabinet's content is copied into this one, and only when
    // both exist and are different objects.
    if (m_cabinet && other.m_cabinet && m_cabinet != other.m_cabinet)
        *m_cabinet = *other.m_cabinet;
    return *this;
}

BatchModelManager::BatchModelManager() = default;

BatchModelManager::~BatchModelManager()
{
    clearBatchDataList();
    // Independent models must leave the pointer alone; only the process-wide one resets it, and
    // the next instance() call then builds a new model.
    if (m_batchManager == this)
        m_batchManager = nullptr;
}

bool BatchModelManager::isOpreType(int type)
{
    // The valid numbers jump from 3 to 1000, so a plain range check would not do.
    switch (type) {
    case OpreType_Manual:
    case OpreType_CS2000:
    case OpreType_CS100A:
    case OpreType_Colorimeter:
    case OpreType_FromFile:
        return true;
    default:
        return false;
    }
}

void BatchModelManager::setOpreTypeIntType(int type)
{
    if (isOpreType(type))
        m_opreType = BatchAdjust_OpreType(type);
    else
        m_bOpreTypeRefused = true;
}

BatchModelManager *BatchModelManager::instance()
{
    if (!m_batchManager)
        m_batchManager = new BatchModelManager;
    return m_batchManager;
}

void BatchModelManager::addSingleBatchData(const QUuid &uuid)
{
    const QString key = uuid.toString();
    if (m_batches.contains(key))
        return;
    // The size is taken before the insert, so the third batch gets index 2.
    auto *batch = new SingleBatchData(uuid, m_batches.size());
    m_batches.insert(key, batch);
    if (m_opreType == OpreType_Manual)
        batch->createDefaultGunColor();
}

void BatchModelManager::removeSingleBatchData(const QString &uuidText)
{
    if (!m_batches.contains(uuidText))
        return;
    int index = 0;
    // The loop walks a copy of the keys because take() changes the map. Survivors are renumbered
    // in key order: removing b from a, b, c leaves a at 0 and c at 1.
    const QList<QString> keys = m_batches.keys();
    for (const QString &key : keys) {
        if (key == uuidText) {
            delete m_batches.take(key);
            continue;
        }
        m_batches.value(key)->BatchIndex = index++;
    }
}

SingleBatchData *BatchModelManager::getSingleBatchData(const QUuid &uuid) const
{
    return m_batches.value(uuid.toString(), nullptr);
}

SingleBatchData *BatchModelManager::getSingleBatchDataToStr(const QString &uuidText) const
{
    return m_batches.value(uuidText, nullptr);
}

bool BatchModelManager::renameSelectedBatch(const QUuid &uuid, const QString &name)
{
    SingleBatchData *batch = getSingleBatchData(uuid);
    if (!batch)
        return false;
    batch->BatchName = name;
    return true;
}

void BatchModelManager::addAreaInfo(const QUuid &uuid, ScanBoardSelectedAreaInfo *area)
{
    SingleBatchData *batch = getSingleBatchData(uuid);
    if (!area)
        return;
    if (!batch) {
        // Nobody else owns the area: dropping it would leak it.
        delete area;
        return;
    }
    batch->getListAreaInfo().append(area);
}

void BatchModelManager::setBatchList(QList<SingleBatchData *> &list)
{
    // An empty list leaves the current batches in place; clearBatchDataList is the way to empty
    // the model.
    if (list.isEmpty())
        return;
    // Deletes the current batches before the new ones go in, so the list must hold none that the
    // model still owns.
    clearBatchDataList();
    for (SingleBatchData *batch : qAsConst(list)) {
        if (!batch)
            continue;
        const QString key = batch->getUUID();
        // With two batches of one UUID the later wins and the earlier is deleted; the same pointer
        // listed twice is simply kept.
        SingleBatchData *earlier = m_batches.value(key, nullptr);
        if (earlier && earlier != batch)
            delete earlier;
        m_batches.insert(key, batch);
    }
}

QList<SingleBatchData *> BatchModelManager::takeBatchList()
{
    const QList<SingleBatchData *> batches = m_batches.values();
    m_batches.clear();
    return batches;
}

void BatchModelManager::clearBatchDataList()
{
    // The map is emptied before the deletes, so it never holds a dangling pointer.
    const QList<SingleBatchData *> batches = m_batches.values();
    m_batches.clear();
    qDeleteAll(batches);
}

void BatchModelManager::prepareForSerilization()
{
    setObjectName(ObjName_BatchModelManager);
    setBatchListObjectName(ObjName_BatchList);
    for (SingleBatchData *batch : qAsConst(m_batches)) {
        batch->setParent(this);
        batch->prepareForSerilization();
    }
}

void BatchModelManager::setBatchListObjectName(const QString &name)
{
    for (SingleBatchData *batch : qAsConst(m_batches))
        batch->setObjectName(name);
}

void BatchModelManager::setIsAdjustNomal(bool on)
{
    if (m_isAdjustNomal != on)
        m_isAdjustNomal = on;
}

void BatchModelManager::setColorMiterPrecision(double precision)
{
    if (m_colorMiterPrecision != precision)
        m_colorMiterPrecision = precision;
}

ScannerBoardInfo *BatchModelManager::getScannerBoardInfo(const CabinetInfo *cabinet) const
{
    if (!cabinet)
        return nullptr;
    // An unknown screen name gives an empty list and so null; within a screen the cabinet is
    // matched by address, not by content.
    const QList<ScannerBoardInfo *> infos = m_scannerBoards.value(cabinet->getScreenName());
    for (ScannerBoardInfo *info : infos)
        if (info && info->cabinetInfo() == cabinet)
            return info;
    return nullptr;
}
