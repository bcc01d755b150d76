/*
 * Has a card compute an area's average coefficients, waits for it to settle, then reads them back
 * into the batch, as a chain of asynchronous steps. Compute and read requests complete in the same
 * slot, which tells them apart by tag. A timer leads from the first to the second. The run token
 * ties each step to its run, and the mode set at the start selects the area list, the target and
 * the end signal.
 */
#include "originalcoefcontroller.h"

#include "areacoefcommand.h"
#include "batchmodelmanager.h"
#include "multibatchdata.h"

#include "linkrecords.h"
#include "orvservermessageproxy.h"
#include "multibatchtypes.h"
#include "packagerequest.h"
#include "tgprotocolparser.h"

#include <QTimer>

#include <algorithm>

namespace {
constexpr int MinimumSettleMs = 8000;
} // namespace

OriginalCoefController::OriginalCoefController(IOrvServerBaseProxy *proxy)
    : HardwareInteractBase(proxy ? proxy : InstanceServer::getInstance())
{
}

OriginalCoefController::~OriginalCoefController() = default;

bool OriginalCoefController::HWCoefsToSoftCoefs(const QByteArray &data, QList<unsigned short> &out)
{
    return AreaCoefCommand::blocksToValues(data, out);
}

int OriginalCoefController::settleTimeMs(const QRect &rect)
{
    // The product is formed in 64 bits because two 16-bit sides times 6 can overflow an int. A
    // 1920x1080 area gives 2073600 * 6 / 1024 = 12150 ms; 512x512 gives 1536 and is raised to
    // 8000.
    const qint64 pixels = qint64(quint16(rect.width())) * qint64(quint16(rect.height()));
    return int(std::max<qint64>(pixels * 6 / 1024, MinimumSettleMs));
}

SingleBatchData *OriginalCoefController::getselectdBatch() const
{
    BatchModelManager *model = BatchModelManager::instance();
    if (m_applyMode)
        return model->getSingleBatchDataToStr(m_uuidText);
    // The keys are fetched anew at each call, so the index is checked against the current list,
    // not the one the run began with.
    const QList<QString> keys = model->getBatchKeys();
    if (m_batchIndex < 0 || m_batchIndex >= keys.size())
        return nullptr;
    return model->getSingleBatchDataToStr(keys.at(m_batchIndex));
}

ScanBoardSelectedAreaInfo *OriginalCoefController::stepArea() const
{
    SingleBatchData *batch = getselectdBatch();
    if (!batch)
        return nullptr;
    const QList<ScanBoardSelectedAreaInfo *> &areas = m_applyMode ? batch->getListApplyAreaInfo()
                                                                  : batch->getListAreaInfo();
    // Only the first area of a batch is read; without a card or a rectangle
    // there is nothing to read from.
    ScanBoardSelectedAreaInfo *area = areas.isEmpty() ? nullptr : areas.first();
    if (!area || !area->getScanBoardInfo() || area->SelectedRectInSB.isEmpty())
        return nullptr;
    return area;
}

void OriginalCoefController::readCoefsAverageMatrix(const QString &uuidText, bool applyMode)
{
    // Completions and settle timers still pending from an earlier run no longer match the new
    // token and are dropped.
    m_run = nextToken();
    m_running = true;
    m_applyMode = applyMode;
    m_uuidText = uuidText;
    m_batchIndex = 0;
    m_waitedMs = 0;
    if (BatchModelManager::instance()->getBatchKeys().isEmpty()) {
        reportFailure();
        return;
    }
    caculateOneCoefsAverageMatrix();
}

void OriginalCoefController::closeSpecialPackage()
{
    SpecialPackageRequest request(m_specialPackageId, quint16(m_specialPackageTimeout));
    int result = 0;
    if (serverProxy())
        serverProxy()->SendEndRequestSpecialPacke(&request, &result);
}

void OriginalCoefController::finish(bool res)
{
    // Cleared before the signal so that a directly connected slot sees the run as ended and may
    // start another.
    m_running = false;
    if (m_applyMode)
        emit signal_notifyApplyCoefResult(res);
    else
        emit signal_notifyResult(res);
}

void OriginalCoefController::reportFailure()
{
    finish(false);
}

void OriginalCoefController::caculateOneCoefsAverageMatrix()
{
    // Sample mode ends here once the index passes the last batch: with three batches, 0 to 2 are
    // processed and 3 reports success. Apply mode ends in the completion slot.
    if (!m_applyMode && m_batchIndex >= BatchModelManager::instance()->getBatchKeys().size()) {
        finish(true);
        return;
    }
    ScanBoardSelectedAreaInfo *area = stepArea();
    if (!area) {
        reportFailure();
        return;
    }
    const ScanBoardRegionInfo *card = area->getScanBoardInfo();
    const QRect rect = area->SelectedRectInSB.first();
    const QByteArray record = AreaCoefCommand::encode(AreaCoefCommand::Compute, rect, AreaCoefCommand::Block{});

    // Sent before the request that carries the same id; the matching end request follows when the
    // read completes or a step fails.
    SpecialPackageRequest announce(m_specialPackageId, quint16(m_specialPackageTimeout));
    int result = 0;
    if (serverProxy())
        serverProxy()->SendStartRequestSpecialPacke(&announce, &result);

    PackageRequestWriteData *request = TGProtocolParser::setAreaCoefsOperate(
        card->PortName, quint8(card->SenderIndex), quint8(card->PortIndex), card->ConnectIndex, MultiBatchRequestTimeoutMs,
        m_computeTag, record);
    if (request)
        request->setReserved2(m_specialPackageId);
    m_settleMs = settleTimeMs(rect);
    // A refused request brings no completion, so the run must end here or it would never report.
    if (!submitWrite(request, &OriginalCoefController::slot_completeRequestEvent, Qt::AutoConnection, m_run)) {
        closeSpecialPackage();
        reportFailure();
    }
}

void OriginalCoefController::readOneCoefsAverageMatrix()
{
    // Looked up again because the model may have changed during the settle wait.
    ScanBoardSelectedAreaInfo *area = stepArea();
    if (!area) {
        closeSpecialPackage();
        reportFailure();
        return;
    }
    const ScanBoardRegionInfo *card = area->getScanBoardInfo();
    PackageRequestReadData *request = TGProtocolParser::readAverMatrix(
        card->PortName, quint8(card->SenderIndex), quint8(card->PortIndex), card->ConnectIndex, MultiBatchRequestTimeoutMs,
        m_readTag);
    if (request)
        request->setReserved2(m_specialPackageId);
    if (!submitRead(request, &OriginalCoefController::slot_completeRequestEvent, Qt::AutoConnection, m_run)) {
        closeSpecialPackage();
        reportFailure();
    }
}

void OriginalCoefController::slot_completeRequestEvent(void *, PackageBase *e)
{
    if (!e)
        return;
    // Everything needed is taken out before the package is deleted, and deletion precedes the
    // stale check so that packages of abandoned runs are released too.
    const quint64 run = tokenOf(e);
    const bool success = e->isPackageSuccess();
    const QString tag = e->getTag();
    QByteArray data;
    if (auto *read = qobject_cast<PackageRequestReadData *>(e))
        data = read->data();
    TGProtocolParser::DeletcPackage(e);
    // A completion of an abandoned run.
    if (run != m_run || !m_running)
        return;

    if (!success) {
        closeSpecialPackage();
        reportFailure();
        return;
    }
    if (tag == m_computeTag) {
        const int settle = m_settleMs;
        m_waitedMs += settle;
        // A timer, not a nested event loop: nothing can start inside the wait.
        QTimer::singleShot(scaledMs(settle), Qt::PreciseTimer, this, [this, run] {
            // The captured token keeps a timer of an abandoned run from reading on behalf of its
            // successor.
            if (run == m_run && m_running)
                readOneCoefsAverageMatrix();
        });
        return;
    }
    if (tag != m_readTag)
        return;

    closeSpecialPackage();
    SingleBatchData *batch = getselectdBatch();
    QList<unsigned short> values;
    // A coefficient holds three values for each of three colors, so fewer than nine cannot fill
    // it.
    if (!batch || !HWCoefsToSoftCoefs(data, values) || values.size() < 9) {
        reportFailure();
        return;
    }
    BatchCoefficient *target = m_applyMode ? batch->getOriginalCoefToApply() : batch->getOriginalCoef();
    AreaCoefCommand::valuesToCoefficient(values, *target);
    if (m_applyMode) {
        finish(true);
        return;
    }
    ++m_batchIndex;
    caculateOneCoefsAverageMatrix();
}
