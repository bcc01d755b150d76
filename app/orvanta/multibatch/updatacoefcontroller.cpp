#include "updatacoefcontroller.h"

#include "areacoefcommand.h"
#include "batchmodelmanager.h"
#include "multibatchdata.h"

#include "linkrecords.h"
#include "orvservermessageproxy.h"
#include "multibatchtypes.h"
#include "packagerequest.h"
#include "tgprotocolparser.h"

#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>

namespace {

// The words of every write; off unless asked for (QT_LOGGING_RULES).
Q_LOGGING_CATEGORY(lcAreaWrite, "orvanta.multibatch.areawrite", QtInfoMsg)

bool isWritable(const ScanBoardSelectedAreaInfo *area)
{
    return area && area->getScanBoardInfo() && !area->SelectedRectInSB.isEmpty();
}

bool coversWholeCard(const ScanBoardSelectedAreaInfo *area)
{
    const QRect &r = area->SelectedRectInSB.first();
    const ScanBoardRegionInfo *card = area->getScanBoardInfo();
    return r.width() == card->width() && r.height() == card->height();
}
} // namespace

UpdataCoefController::UpdataCoefController(IOrvServerBaseProxy *proxy)
    : HardwareInteractBase(proxy ? proxy : InstanceServer::getInstance())
{
}

UpdataCoefController::~UpdataCoefController()
{
    deleteBatchInfo();
}

int UpdataCoefController::getDelayTime(int width, int height)
{
    return (width / 16 + 1) * (height / 16 + 1) * 30;
}

SingleBatchData *UpdataCoefController::getselectdBatch() const
{
    BatchModelManager *model = BatchModelManager::instance();
    const QList<QString> keys = model->getBatchKeys();
    if (m_batchIndex < 0 || m_batchIndex >= keys.size())
        return nullptr;
    return model->getSingleBatchDataToStr(keys.at(m_batchIndex));
}

void UpdataCoefController::deleteBatchInfo()
{
    qDeleteAll(m_mergedAreas);
    m_mergedAreas.clear();
}

void UpdataCoefController::finish(bool res)
{
    m_running = false;
    emit signal_notifyUpdataResult(res, m_type);
}

void UpdataCoefController::UpdateCoefficientAllData(update_type type, int batchIndex, bool oneBatch, bool applyAreas)
{
    m_run = nextToken();
    m_running = true;
    m_type = type;
    m_oneBatch = oneBatch;
    m_applyAreas = applyAreas;
    m_areaIndex = 0;
    m_waitedMs = 0;
    BatchModelManager *model = BatchModelManager::instance();
    const QList<QString> keys = model->getBatchKeys();
    if (keys.isEmpty()) {
        finish(false);
        return;
    }
    m_batchIndex = 0;
    if (oneBatch) {
        m_batchIndex = int(keys.size());
        for (int i = 0; i < keys.size(); ++i) {
            const SingleBatchData *batch = model->getSingleBatchDataToStr(keys.at(i));
            if (batch && batch->getBatchIndex() == batchIndex) {
                m_batchIndex = i;
                break;
            }
        }
    }
    updataNextBatch();
}

void UpdataCoefController::updataNextBatch()
{
    if (m_batchIndex >= BatchModelManager::instance()->getBatchKeys().size()) {
        finish(true);
        return;
    }
    if (getCurrentBatch())
        updataNextArea();
}

bool UpdataCoefController::getCurrentBatch()
{
    deleteBatchInfo();
    SingleBatchData *batch = getselectdBatch();
    if (!batch) {
        finish(false);
        return false;
    }
    m_mergedAreas = getListAreaInfo(m_applyAreas ? batch->getListApplyAreaInfo() : batch->getListAreaInfo());
    return true;
}

void UpdataCoefController::updataNextArea()
{
    SingleBatchData *batch = getselectdBatch();
    if (!batch) {
        // The batch went away while its areas were written.
        finish(false);
        return;
    }
    if (!m_applyAreas || batch->getIsAdjustApplied() || m_oneBatch) {
        if (m_areaIndex < m_mergedAreas.size()) {
            ScanBoardSelectedAreaInfo *area = m_mergedAreas.at(m_areaIndex);
            if (!uddataAreaAdjust(area, batch->getSendToScanner(), area->getScanBoardInfo()->PortName))
                finish(false);
            return;
        }
        if (m_oneBatch) {
            finish(true);
            return;
        }
    }
    ++m_batchIndex;
    m_areaIndex = 0;
    updataNextBatch();
}

bool UpdataCoefController::uddataAreaAdjust(ScanBoardSelectedAreaInfo *area, const BatchCoefficient &coefficients,
                                            const QString &portName)
{
    const QRect rect = area->SelectedRectInSB.first();
    const AreaCoefCommand::Block block = AreaCoefCommand::blockFromCoefficient(coefficients);
    for (quint16 word : block)
        qCDebug(lcAreaWrite) << "temp: " << word;
    const QByteArray record = AreaCoefCommand::encode(AreaCoefCommand::SetBlock, rect, block);

    SpecialPackageRequest announce(m_specialPackageId, quint16(m_specialPackageTimeout));
    int result = 0;
    if (serverProxy())
        serverProxy()->SendStartRequestSpecialPacke(&announce, &result);

    const ScanBoardRegionInfo *card = area->getScanBoardInfo();
    PackageRequestWriteData *request = TGProtocolParser::setAreaCoefsOperate(
        portName, quint8(card->SenderIndex), quint8(card->PortIndex), card->ConnectIndex, MultiBatchRequestTimeoutMs,
        m_writeTag, record);
    if (request)
        request->setReserved2(m_specialPackageId);
    m_settleMs = std::max(getDelayTime(quint16(rect.width()), quint16(rect.height())), m_settleFactor);
    if (!submitWrite(request, &UpdataCoefController::slot_completeRequestEvent, Qt::AutoConnection, m_run)) {
        SpecialPackageRequest close(m_specialPackageId, quint16(m_specialPackageTimeout));
        if (serverProxy())
            serverProxy()->SendEndRequestSpecialPacke(&close, &result);
        return false;
    }
    return true;
}

void UpdataCoefController::slot_completeRequestEvent(void *, PackageBase *e)
{
    if (!e)
        return;
    const quint64 run = tokenOf(e);
    const bool success = e->isPackageSuccess();
    TGProtocolParser::DeletcPackage(e);
    if (run != m_run || !m_running)
        return;
    if (!success) {
        SpecialPackageRequest close(m_specialPackageId, quint16(m_specialPackageTimeout));
        int result = 0;
        if (serverProxy())
            serverProxy()->SendEndRequestSpecialPacke(&close, &result);
        finish(false);
        return;
    }
    const int settle = m_settleMs;
    m_waitedMs += settle;
    QTimer::singleShot(scaledMs(settle), Qt::PreciseTimer, this, [this, run] {
        if (run != m_run || !m_running)
            return;
        ++m_areaIndex;
        updataNextArea();
    });
}

QList<ScanBoardSelectedAreaInfo *> UpdataCoefController::getCopyListAreaInfo(
    const QList<ScanBoardSelectedAreaInfo *> &areas)
{
    QList<ScanBoardSelectedAreaInfo *> copies;
    for (const ScanBoardSelectedAreaInfo *area : areas)
        if (area)
            copies.append(new ScanBoardSelectedAreaInfo(*area));
    return copies;
}

QList<ScanBoardSelectedAreaInfo *> UpdataCoefController::getListAreaInfo(const QList<ScanBoardSelectedAreaInfo *> &areas)
{
    QList<ScanBoardSelectedAreaInfo *> whole;
    QList<ScanBoardSelectedAreaInfo *> partial;
    for (ScanBoardSelectedAreaInfo *copy : getCopyListAreaInfo(areas)) {
        // An area without a card or a rectangle has nothing to write.
        if (!isWritable(copy))
            delete copy;
        else if (coversWholeCard(copy))
            whole.append(copy);
        else
            partial.append(copy);
    }
    QList<ScanBoardSelectedAreaInfo *> result;
    reCalAllAreaInfo(result, partial);
    result.append(whole);
    return result;
}

void UpdataCoefController::reCalAllAreaInfo(QList<ScanBoardSelectedAreaInfo *> &result,
                                            QList<ScanBoardSelectedAreaInfo *> &rest)
{
    while (!rest.isEmpty()) {
        ScanBoardSelectedAreaInfo *first = rest.first();
        const QRect firstRect = first->SelectedRectInSB.first();
        QList<ScanBoardSelectedAreaInfo *> row;
        QList<ScanBoardSelectedAreaInfo *> others;
        for (ScanBoardSelectedAreaInfo *area : qAsConst(rest)) {
            const QRect r = area->SelectedRectInSB.first();
            qCDebug(lcAreaWrite) << "pLampAreaInfo->m_SelectedRectInSB[0].y()........" << firstRect.top();
            qCDebug(lcAreaWrite) << "var->m_SelectedRectInSB[0].y()........" << r.top();
            // Only areas of the same card, top and height continue each
            // other: a taller one would be cut to the first one's height.
            if (area == first
                || (*area->getScanBoardInfo() == *first->getScanBoardInfo() && r.top() == firstRect.top()
                    && r.height() == firstRect.height()))
                row.append(area);
            else
                others.append(area);
        }
        rest = others;
        sortScanBoardSelectedAreaInfoByPosX(row);
        reCalOneRowAreaInfo(result, row);
    }
}

void UpdataCoefController::sortScanBoardSelectedAreaInfoByPosX(QList<ScanBoardSelectedAreaInfo *> &row)
{
    std::stable_sort(row.begin(), row.end(), [](const ScanBoardSelectedAreaInfo *a, const ScanBoardSelectedAreaInfo *b) {
        return a->SelectedRectInSB.first().left() < b->SelectedRectInSB.first().left();
    });
}

void UpdataCoefController::reCalOneRowAreaInfo(QList<ScanBoardSelectedAreaInfo *> &result,
                                               QList<ScanBoardSelectedAreaInfo *> &row)
{
    while (!row.isEmpty()) {
        ScanBoardSelectedAreaInfo *first = row.takeFirst();
        const QRect r = first->SelectedRectInSB.first();
        int width = r.width();
        while (!row.isEmpty() && row.first()->SelectedRectInSB.first().left() == r.left() + width) {
            ScanBoardSelectedAreaInfo *next = row.takeFirst();
            width += next->SelectedRectInSB.first().width();
            delete next;
        }
        auto *merged = new ScanBoardSelectedAreaInfo;
        *merged->getScanBoardInfo() = *first->getScanBoardInfo();
        merged->SelectedRectInSB = {QRect(r.left(), r.top(), width, r.height())};
        merged->SelectedSbPosInScreen = first->SelectedSbPosInScreen;
        result.append(merged);
        delete first;
    }
}

void UpdataCoefController::getAdjacentAreaInfos(ScanBoardSelectedAreaInfo *area,
                                                const QList<ScanBoardSelectedAreaInfo *> &list, int &width)
{
    if (!isWritable(area))
        return;
    const ScanBoardSelectedAreaInfo *current = area;
    for (const ScanBoardSelectedAreaInfo *other : list) {
        if (!isWritable(other))
            continue;
        if (other->SelectedRectInSB.first().left() == current->SelectedRectInSB.first().right() + 1) {
            width += other->SelectedRectInSB.first().width();
            current = other;
        }
    }
}

QList<BatchStateData *> UpdataCoefController::getListBatchData(const QList<ScanBoardSelectedAreaInfo *> &areas)
{
    QList<BatchStateData *> records;
    const QList<ScanBoardSelectedAreaInfo *> merged = getListAreaInfo(areas);
    for (const ScanBoardSelectedAreaInfo *area : merged) {
        const QRect r = area->SelectedRectInSB.first();
        auto *record = new BatchStateData;
        record->SelectHeight = r.height();
        record->SelectWidth = r.width();
        record->StartX = r.left();
        record->StartY = r.top();
        records.append(record);
    }
    qDeleteAll(merged);
    return records;
}
