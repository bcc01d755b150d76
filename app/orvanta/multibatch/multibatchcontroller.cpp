/*
 * Runs each coefficient operation as a chain of steps: a public call checks its conditions, sets
 * m_running and hands over to the reader or the writer, whose result signal resumes the work in a
 * slot. A start reads the sample cards, computes a set per batch and writes it; an apply reads the
 * apply cards first, while an undo goes straight to writing. What a card shall receive is put into
 * the batch's SendToScanner before each writer call. m_applyMode, m_undoMode and the two
 * m_restoring flags tell slot_completeUpdateAdjust what a finished write belonged to, so they have
 * to be set before the write begins.
 */
#include "multibatchcontroller.h"
#include "multibatch/multibatchlog.h"

#include "batchmodelmanager.h"
#include "gamuttransform.h"
#include "multibatchdata.h"
#include "originalcoefcontroller.h"
#include "updatacoefcontroller.h"

#include "chromapointlocator.h"

#include <QDebug>
#include <QMap>

#include <algorithm>
#include <cmath>

MultiBatchController *MultiBatchController::m_controlManager = nullptr;

namespace {

bool isNonZero(float v)
{
    // A value that is not a number counts as different from 0.
    return !(v == 0.0f);
}

// The list follows the order of getBatchKeys. Lookups are appended unchecked, so a null stays in
// the list and callers test each pointer before using it.
QList<SingleBatchData *> batchesInOrder()
{
    BatchModelManager *model = BatchModelManager::instance();
    QList<SingleBatchData *> batches;
    const QList<QString> keys = model->getBatchKeys();
    for (const QString &key : keys)
        batches.append(model->getSingleBatchDataToStr(key));
    return batches;
}

// A start from a file skips the gamut measurement and the computation of starting sets, and writes
// the stored adjustment results instead.
bool isFromFile()
{
    return BatchModelManager::instance()->getOpreType() == OpreType_FromFile;
}

// Decides in sendStartBatchInfo whether red, green and blue must each have an entry. Manual and
// from-file starts may lack a colour.
bool isMeasuredMode()
{
    const BatchAdjust_OpreType type = BatchModelManager::instance()->getOpreType();
    return type != OpreType_Manual && type != OpreType_FromFile;
}

// The set the cards carry on top of `original` to show `wanted`. Each value
// goes out as one 16-bit word: a negative entry of the relative matrix would
// reach the card as a gain near 65535, so the values are held to a word.
// Gains above 1.0 (more than 2047) fit and go as they are.
BatchCoefficient relativeSetFor(const BatchCoefficient &original, const BatchCoefficient &wanted)
{
    Coefficient o;
    Coefficient w;
    MultiBatchController::convertToCoefficient(original, o);
    MultiBatchController::convertToCoefficient(wanted, w);
    Coefficient relative = computeRelativeCoefficient(o, w);
    // For example -12 becomes 0 and 70000 becomes 65535, while 2600 passes unchanged.
    for (int *value : {&relative.redR, &relative.redG, &relative.redB, &relative.greenR, &relative.greenG,
                       &relative.greenB, &relative.blueR, &relative.blueG, &relative.blueB})
        *value = qBound(0, *value, 0xFFFF);
    BatchCoefficient send;
    MultiBatchController::convertToBatchCoefficient(relative, send);
    return send;
}

} // namespace

// The first call builds a controller without a proxy. A pointer kept from here is invalid after
// createInstance or deleteInstance, so it should be fetched again instead of stored.
MultiBatchController *MultiBatchController::instance()
{
    if (!m_controlManager)
        m_controlManager = new MultiBatchController;
    return m_controlManager;
}

// The old controller is destroyed before the new one exists, together with its signal connections.
// Receivers have to connect again to the new object.
void MultiBatchController::createInstance(IOrvServerBaseProxy *proxy)
{
    deleteInstance();
    m_controlManager = new MultiBatchController(proxy);
}

void MultiBatchController::deleteInstance()
{
    delete m_controlManager;
    m_controlManager = nullptr;
}

MultiBatchController::MultiBatchController(IOrvServerBaseProxy *proxy)
    : m_reader(new OriginalCoefController(proxy)), m_writer(new UpdataCoefController(proxy))
{
    // Queued connections store their arguments through the meta-type system, so update_type must
    // be registered before a signal carries it between threads.
    qRegisterMetaType<update_type>("update_type");
    // Sample reads and apply reads come back through separate signals, while writes of every kind
    // share one slot that sorts them by update type.
    connect(m_reader, &OriginalCoefController::signal_notifyResult, this, &MultiBatchController::slot_completeReadResult);
    connect(m_reader, &OriginalCoefController::signal_notifyApplyCoefResult, this,
            &MultiBatchController::slot_completeReadApplyAreaResult);
    connect(m_writer, &UpdataCoefController::signal_notifyUpdataResult, this,
            &MultiBatchController::slot_completeUpdateAdjust);
}

// The reader and writer have no QObject parent and are deleted here by hand. Clearing the shared
// pointer covers a shared controller that is deleted directly and not through deleteInstance: the
// next instance() then builds a new one.
MultiBatchController::~MultiBatchController()
{
    delete m_reader;
    delete m_writer;
    if (m_controlManager == this)
        m_controlManager = nullptr;
}

void MultiBatchController::reportStart(bool res)
{
    // The flag falls before the signal goes out, so a directly connected receiver can begin the
    // next operation from its slot without being turned away as busy.
    m_running = false;
    emit signal_readOriginalCoefResult(res);
}

// Records the reason and returns false, so that a check can return its result directly. It neither
// emits a signal nor touches m_running: a failure in a running start needs reportStart(false)
// after it.
bool MultiBatchController::refuseStart(StartProblem problem, const SingleBatchData *batch, int colour)
{
    m_startFailure.problem = problem;
    m_startFailure.batchName = batch ? batch->getBatchName() : QString();
    m_startFailure.colour = colour;
    return false;
}

// Counterpart of reportStart for the other operations, with the same order of clearing m_running
// before the signal.
void MultiBatchController::reportUpdate(bool res, update_type type)
{
    m_running = false;
    emit signal_completeUpdateAdjust(res, type);
}

// Scales, rounds to a whole number and scales back: -0.125 with 2 decimals becomes -12.5, then
// -13, then -0.13.
double MultiBatchController::curRound(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    qCDebug(lcMultiBatch) << "curRound" << value << decimals << rounded;
    return rounded;
}

void MultiBatchController::convertToCoefficient(const BatchCoefficient &in, Coefficient &out)
{
    out.redR = in.redRCoef;
    out.redG = in.redGCoef;
    out.redB = in.redBCoef;
    out.greenR = in.greenRCoef;
    out.greenG = in.greenGCoef;
    out.greenB = in.greenBCoef;
    out.blueR = in.blueRCoef;
    out.blueG = in.blueGCoef;
    out.blueB = in.blueBCoef;
}

// Only the nine values are written. The target's QObject name and parent stay as they are, so it
// can be used on an object that a batch already owns.
void MultiBatchController::convertToBatchCoefficient(const Coefficient &in, BatchCoefficient &out)
{
    out.redRCoef = in.redR;
    out.redGCoef = in.redG;
    out.redBCoef = in.redB;
    out.greenRCoef = in.greenR;
    out.greenGCoef = in.greenG;
    out.greenBCoef = in.greenB;
    out.blueRCoef = in.blueR;
    out.blueGCoef = in.blueG;
    out.blueBCoef = in.blueB;
}

// Copies without rounding. In a start the values have already been rounded by setMeasureCG when
// they are converted again for the computation.
CGamut MultiBatchController::convertToGamut(const BatchAdjustColorGamut &in)
{
    CGamut g;
    g.redLum = in.RedLum;
    g.redX = in.RedCx;
    g.redY = in.RedCy;
    g.greenLum = in.GreenLum;
    g.greenX = in.GreenCx;
    g.greenY = in.GreenCy;
    g.blueLum = in.BlueLum;
    g.blueX = in.BlueCx;
    g.blueY = in.BlueCy;
    return g;
}

void MultiBatchController::convertToBatchAdjustColorGamut(const CGamut &in, BatchAdjustColorGamut &out)
{
    out.RedLum = in.redLum;
    out.RedCx = in.redX;
    out.RedCy = in.redY;
    out.GreenLum = in.greenLum;
    out.GreenCx = in.greenX;
    out.GreenCy = in.greenY;
    out.BlueLum = in.blueLum;
    out.BlueCx = in.blueX;
    out.BlueCy = in.blueY;
}

// Returns false with fewer than two batches or at the first point outside its zone. The batches
// handled before that point keep their new gamuts, and the map keeps their entries.
bool MultiBatchController::setMeasureCG(std::map<int, CGamut> &gamuts, bool checkZones)
{
    if (BatchModelManager::instance()->getBatchKeys().size() < 2)
        return false;
    for (SingleBatchData *batch : batchesInOrder()) {
        // A batch without entries is passed over: its stored gamut is not reset and it gets no
        // place in the map.
        if (!batch || batch->getBatchGunCfg().isEmpty())
            continue;
        BatchAdjustColorGamut *gamut = batch->getBatchAdjustColorGamut();
        // A colour without a measurement enters as zeros, not as what an
        // earlier start left.
        *gamut = BatchAdjustColorGamut();
        for (const GunMeasurementPrecision *entry : batch->getBatchGunCfg()) {
            // The pointers select the three target fields, so the rounding is written once:
            // luminance to 2 decimals, coordinates to 4, which stores 0.68996 as 0.69. With two
            // entries of one colour the later one wins.
            double *lum = nullptr;
            double *x = nullptr;
            double *y = nullptr;
            switch (entry->GMPColor) {
            case Gun_Red:
                lum = &gamut->RedLum, x = &gamut->RedCx, y = &gamut->RedCy;
                break;
            case Gun_Green:
                lum = &gamut->GreenLum, x = &gamut->GreenCx, y = &gamut->GreenCy;
                break;
            case Gun_Blue:
                lum = &gamut->BlueLum, x = &gamut->BlueCx, y = &gamut->BlueCy;
                break;
            default:
                continue;
            }
            *lum = curRound(double(entry->Lum), 2);
            *x = curRound(double(entry->Cx), 4);
            *y = curRound(double(entry->Cy), 4);
            // The zone is judged from the rounded point. Its number is compared directly with
            // GMPColor, so both enumerations must number the colours alike.
            if (checkZones
                && int(ChromaPointLocator::judgePointColor(PointF(float(*x), float(*y)))) != entry->GMPColor)
                return false;
        }
        // emplace does not replace an existing key: if the map already holds this BatchIndex, the
        // older gamut stays in the map, although the batch itself has the new one.
        gamuts.emplace(batch->getBatchIndex(), convertToGamut(*gamut));
    }
    return true;
}

// Checks all batches before anything is read or written. A refusal names the first batch that
// fails, leaves the cards untouched and emits no signal; the caller learns of it from the return
// value and lastStartFailure.
bool MultiBatchController::sendStartBatchInfo()
{
    m_startFailure = StartFailure();
    if (m_running)
        return refuseStart(StartProblem::Busy);
    // A from-file start writes with type Update_Apply. With this flag left over from an earlier
    // apply, a failed write would be taken for a failed apply, and that apply's batch would be
    // written back.
    m_applyMode = false;
    for (SingleBatchData *batch : batchesInOrder()) {
        if (!batch || batch->getBatchSData().isEmpty())
            return refuseStart(StartProblem::NoSampleArea, batch);
        for (const GunMeasurementPrecision *entry : batch->getBatchGunCfg())
            if (!isNonZero(entry->Lum) || !isNonZero(entry->Cx) || !isNonZero(entry->Cy))
                return refuseStart(StartProblem::NoMeasurement, batch, entry->GMPColor);
        // A colour not measured would be taken from what an earlier start
        // left in the batch's gamut.
        if (isMeasuredMode()) {
            for (int colour : {int(Gun_Red), int(Gun_Green), int(Gun_Blue)}) {
                const QList<GunMeasurementPrecision *> &entries = batch->getBatchGunCfg();
                // none_of is true for an empty list, so a measured batch with no entries at all is
                // refused for red, the first colour tried.
                if (std::none_of(entries.cbegin(), entries.cend(),
                                 [colour](const GunMeasurementPrecision *e) { return e && e->GMPColor == colour; }))
                    return refuseStart(StartProblem::Unmeasured, batch, colour);
            }
        }
        if (batch->getListAreaInfo().isEmpty())
            return refuseStart(StartProblem::NoSampleArea, batch);
    }
    return measureCoefficient();
}

// Can also be called directly, and then the checks per batch in sendStartBatchInfo are not made.
// It fills the batches' gamuts unless the data come from a file, then starts the read that
// slot_completeReadResult continues.
bool MultiBatchController::measureCoefficient()
{
    if (m_running)
        return refuseStart(StartProblem::Busy);
    if (!isFromFile()) {
        if (BatchModelManager::instance()->getBatchKeys().size() < 2)
            return refuseStart(StartProblem::TooFewBatches);
        // Only the gamuts that setMeasureCG stores in the batches are needed later, so this map is
        // dropped.
        std::map<int, CGamut> scratch;
        if (!setMeasureCG(scratch)) {
            // The first entry whose point left its zone, as setMeasureCG met it.
            for (SingleBatchData *batch : batchesInOrder()) {
                if (!batch)
                    continue;
                for (const GunMeasurementPrecision *entry : batch->getBatchGunCfg()) {
                    const PointF point(float(curRound(double(entry->Cx), 4)), float(curRound(double(entry->Cy), 4)));
                    if (int(ChromaPointLocator::judgePointColor(point)) != entry->GMPColor)
                        return refuseStart(StartProblem::OutsideZone, batch, entry->GMPColor);
                }
            }
            // Reached when the search finds no entry outside its zone; the problem is then
            // recorded without a batch.
            return refuseStart(StartProblem::OutsideZone);
        }
    }
    // Set before the read begins: if the reader answered within the call, the slot would clear the
    // flag, and setting it afterwards would leave the controller busy for good.
    m_running = true;
    m_reader->readCoefsAverageMatrix(QString(), false);
    return true;
}

// Second step of a start. All originals are clamped and tested before the first write, so a batch
// with an unusable matrix stops the start while every card still holds its own set.
void MultiBatchController::slot_completeReadResult(bool res)
{
    // A failed read ends the start: nothing is written from stale originals.
    if (!res) {
        refuseStart(StartProblem::CardUnread, m_reader->getselectdBatch());
        reportStart(false);
        return;
    }
    const QList<SingleBatchData *> batches = batchesInOrder();
    for (SingleBatchData *batch : batches) {
        if (!batch || batch->getBatchSData().isEmpty())
            continue;
        Coefficient original;
        convertToCoefficient(*batch->getOriginalCoef(), original);
        // The clamped values replace the originals in the batch. Later relative sets and restores
        // are therefore based on them and not on the raw reading.
        Coefficient clamped;
        clampCoefficient(original, clamped);
        convertToBatchCoefficient(clamped, *batch->getOriginalCoef());
        // Nothing sensible can be written on top of a singular matrix.
        if (!isCoefficientInvertible(clamped)) {
            refuseStart(StartProblem::NoInverse, batch);
            reportStart(false);
            return;
        }
    }
    if (isFromFile()) {
        updateCoefficientDataFromResultAdjust();
        return;
    }
    // Both maps are keyed by BatchIndex, which has to be unique: insert replaces an equal key, and
    // two batches would then share one measurement.
    QMap<int, CGamut> measured;
    QMap<int, Coefficient> originals;
    bool hasFixed = false;
    int fixedIndex = 0;
    for (SingleBatchData *batch : batches) {
        if (!batch || batch->getBatchSData().isEmpty())
            continue;
        measured.insert(batch->getBatchIndex(), convertToGamut(*batch->getBatchAdjustColorGamut()));
        Coefficient original;
        convertToCoefficient(*batch->getOriginalCoef(), original);
        originals.insert(batch->getBatchIndex(), original);
        // With several fixed batches the last one in key order is used.
        if (batch->getIsFixedBatch()) {
            hasFixed = true;
            fixedIndex = batch->getBatchIndex();
        }
    }
    QMap<int, Coefficient> result;
    // From-file starts have already left this slot, so excluding manual mode is enough here.
    const bool isMeasured = BatchModelManager::instance()->getOpreType() != OpreType_Manual;
    // Without a computed set there is nothing to start from: writing the
    // previous (for a new batch, all-zero) sets would blacken the areas.
    if (!computeBatchCoefficients(isMeasured, hasFixed, fixedIndex, measured, originals, result)) {
        refuseStart(StartProblem::NoStartingSet);
        reportStart(false);
        return;
    }
    for (SingleBatchData *batch : batches) {
        if (!batch || batch->getBatchSData().isEmpty())
            continue;
        // A batch index missing from the result takes a default-constructed Coefficient.
        convertToBatchCoefficient(result.value(batch->getBatchIndex(), Coefficient()),
                                  *batch->getResultBatchSettingCoef());
    }
    updateCoefficientDataFromSetting();
}

void MultiBatchController::updateCoefficientDataFromSetting()
{
    for (SingleBatchData *batch : batchesInOrder())
        if (batch && !batch->getBatchSData().isEmpty())
            batch->setSendToScanner(*batch->getResultBatchSettingCoef());
    // Calls for all batches pass 0 and false, calls for one batch its index and true. The last
    // argument is true where the sets are for apply areas.
    m_writer->UpdateCoefficientAllData(Update_Start, 0, false, false);
}

void MultiBatchController::updateCoefficientDataFromResultAdjust()
{
    for (SingleBatchData *batch : batchesInOrder())
        if (batch && !batch->getBatchSData().isEmpty())
            batch->setSendToScanner(*batch->getResultAdjustBatchCoef());
    m_writer->UpdateCoefficientAllData(Update_Apply, 0, false, false);
}

// Ends or continues an operation after a write. The Update_Start and Update_Apply branches can
// each be entered twice, first for the write itself and then for the write that puts the old sets
// back.
void MultiBatchController::slot_completeUpdateAdjust(bool res, update_type type)
{
    switch (type) {
    case Update_Internal:
        // The first half of a restore has ended. The apply areas are restored even if it failed,
        // and the failure is kept for the final report.
        m_recoverySampleOk = res;
        startRecoveryApply();
        return;
    case Update_Start:
        // This result belongs to the write-back. The start is reported as failed whether or not
        // the write-back succeeded, and the recorded reason stays WriteFailed.
        if (m_restoringFailedStart) {
            m_restoringFailedStart = false;
            reportStart(false);
            return;
        }
        if (!res) {
            refuseStart(StartProblem::WriteFailed);
            // The cards written before the one that failed get their own
            // sets back: a failed start leaves no card changed.
            m_restoringFailedStart = true;
            for (SingleBatchData *batch : batchesInOrder())
                if (batch && !batch->getBatchSData().isEmpty())
                    batch->setSendToScanner(*batch->getOriginalCoef());
            m_writer->UpdateCoefficientAllData(Update_Start, 0, false, false);
            return;
        }
        reportStart(res);
        return;
    case Update_Recovery:
        // The restore fails when either half failed.
        reportUpdate(res && m_recoverySampleOk, type);
        m_recoverySampleOk = true;
        return;
    case Update_Apply:
        if (m_restoringFailedApply) {
            m_restoringFailedApply = false;
            reportUpdate(false, type);
            return;
        }
        // m_applyMode separates a real apply from a from-file start begun by sendStartBatchInfo,
        // whose write has the same type. Without it m_applyBatch could name the batch of an older
        // apply.
        if (!res && m_applyMode && !m_undoMode) {
            // The apply cards written before the one that failed get back
            // what they held before the apply.
            if (SingleBatchData *batch = BatchModelManager::instance()->getSingleBatchDataToStr(m_applyBatch)) {
                m_restoringFailedApply = true;
                batch->setSendToScanner(*batch->getOriginalCoefToApply());
                m_writer->UpdateCoefficientAllData(Update_Apply, batch->getBatchIndex(), true, true);
                return;
            }
        }
        // Also reached when the batch to restore can no longer be found; the failure is then
        // reported without a write-back.
        reportUpdate(res, type);
        return;
    // An undo ends here, since its write has type Update_Withdraw.
    default:
        reportUpdate(res, type);
        return;
    }
}

// The wanted set is absolute and is turned into one relative to OriginalCoef, so the originals
// must have been read by a start before. The type selects the branch of slot_completeUpdateAdjust:
// Update_Internal, for example, would continue with a restore of the apply areas.
bool MultiBatchController::sendSelectedBatchCoef(const QString &uuidText, BatchCoefficient wanted, update_type type)
{
    SingleBatchData *batch = BatchModelManager::instance()->getSingleBatchDataToStr(uuidText);
    if (m_running || !batch)
        return false;
    BatchCoefficient send = relativeSetFor(*batch->getOriginalCoef(), wanted);
    batch->setSendToScanner(send);
    m_running = true;
    m_writer->UpdateCoefficientAllData(type, batch->getBatchIndex(), true, false);
    return true;
}

// Chooses the set that an apply will write: the normal adjustment's result or the colour
// temperature result, as the model's mode says. Without apply areas nothing is copied.
bool MultiBatchController::copyDataToResultBatchCoef(const QString &uuidText)
{
    SingleBatchData *batch = BatchModelManager::instance()->getSingleBatchDataToStr(uuidText);
    if (!batch || batch->getListApplyAreaInfo().isEmpty())
        return false;
    if (BatchModelManager::instance()->getIsAdjustNomal())
        *batch->getResultBatchCoef() = *batch->getResultAdjustBatchCoef();
    else
        *batch->getResultBatchCoef() = *batch->getColorTemperatureResultBatchCoef();
    return true;
}

bool MultiBatchController::applyBatchCoef(const QString &uuidText, bool undo)
{
    if (m_running)
        return false;
    m_applyMode = true;
    m_undoMode = undo;
    m_applyBatch = uuidText;
    // An undo needs what the cards held before the apply, and a new read would find the applied
    // sets instead, so the read step is skipped. Its report can arrive before this call returns,
    // and an unknown batch is reported as a failure although the call returns true.
    if (undo) {
        m_running = true;
        slot_completeReadApplyAreaResult(true);
        return true;
    }
    SingleBatchData *batch = BatchModelManager::instance()->getSingleBatchDataToStr(uuidText);
    if (!batch)
        return false;
    // A from-file run keeps the ResultBatchCoef it already has. The copy step, which also tests
    // for apply areas, is then skipped, hence the separate test below.
    if (!isFromFile() && !copyDataToResultBatchCoef(uuidText))
        return false;
    if (batch->getListApplyAreaInfo().isEmpty())
        return false;
    m_running = true;
    m_reader->readCoefsAverageMatrix(uuidText, true);
    return true;
}

void MultiBatchController::slot_completeReadApplyAreaResult(bool res)
{
    // Apply reports as kind 4 and undo as kind 5, whatever went wrong.
    const update_type kind = m_undoMode ? Update_Withdraw : Update_Apply;
    // The batch is looked up again by its key, since it may have been removed while the read was
    // running.
    SingleBatchData *batch = BatchModelManager::instance()->getSingleBatchDataToStr(m_applyBatch);
    if (!res || !batch || batch->getListApplyAreaInfo().isEmpty()) {
        reportUpdate(false, kind);
        return;
    }
    if (m_undoMode) {
        // Before any apply nothing was read from the apply cards: the empty
        // set written back would blacken them, and there is nothing to undo.
        Coefficient before;
        // An all-zero matrix has no inverse, so this test recognises a batch whose apply cards
        // were never read. The undo then ends as a success without a write.
        convertToCoefficient(*batch->getOriginalCoefToApply(), before);
        if (!isCoefficientInvertible(before)) {
            reportUpdate(true, kind);
            return;
        }
        batch->setSendToScanner(*batch->getOriginalCoefToApply());
    } else {
        // The apply set is relative to what the apply cards held, while an undo writes those held
        // values back unchanged.
        BatchCoefficient send = relativeSetFor(*batch->getOriginalCoefToApply(), *batch->getResultBatchCoef());
        batch->setSendToScanner(send);
    }
    m_writer->UpdateCoefficientAllData(kind, batch->getBatchIndex(), true, true);
}

// Restores in two writes, sample areas first, then apply areas. m_running stays set across both,
// so no other operation can slip in between.
bool MultiBatchController::recoveryBatchInfo()
{
    if (m_running)
        return false;
    m_applyMode = false;
    for (SingleBatchData *batch : batchesInOrder())
        if (batch && !batch->getBatchSData().isEmpty())
            batch->setSendToScanner(*batch->getOriginalCoef());
    m_running = true;
    m_recoverySampleOk = true;
    m_writer->UpdateCoefficientAllData(Update_Internal, 0, false, false);
    return true;
}

bool MultiBatchController::recoveryApplyBatchInfo()
{
    if (m_running)
        return false;
    m_running = true;
    // No sample write comes first here, so the report depends on the apply areas alone.
    m_recoverySampleOk = true;
    startRecoveryApply();
    return true;
}

// Second half of a full restore, or the whole of one for apply areas only. SendToScanner is a
// single slot per batch, so the apply sets can be put there only after the sample write has
// finished.
void MultiBatchController::startRecoveryApply()
{
    m_applyMode = false;
    for (SingleBatchData *batch : batchesInOrder())
        if (batch && !batch->getListApplyAreaInfo().isEmpty())
            batch->setSendToScanner(*batch->getOriginalCoefToApply());
    m_writer->UpdateCoefficientAllData(Update_Recovery, 0, false, true);
}
