#pragma once

#include "colourcoefficient.h"
#include "multibatchtypes.h"

#include <QObject>
#include <QString>

#include <map>

class BatchAdjustColorGamut;
class BatchCoefficient;
class SingleBatchData;
class IOrvServerBaseProxy;
class OriginalCoefController;
class UpdataCoefController;

// The coefficient work of the multi-batch adjustment: start (read every
// batch's original coefficients, compute and write the starting ones),
// writing a wanted set of one batch, applying a batch's result to its apply
// areas and undoing it, and restoring the originals.
//
// Only one operation runs at a time: one asked for while another runs
// returns false and reports nothing. Every operation that returns true ends
// with exactly one report: signal_readOriginalCoefResult for a start, else
// signal_completeUpdateAdjust with the operation's update type.
class MultiBatchController : public QObject
{
    Q_OBJECT
public:
    static MultiBatchController *instance();
    // Replaces the shared controller by one on the given link (a link of
    // its own, as in the end-to-end tests).
    static void createInstance(IOrvServerBaseProxy *proxy);
    static void deleteInstance();

    // The process-wide link proxy when none is given.
    explicit MultiBatchController(IOrvServerBaseProxy *proxy = nullptr);
    ~MultiBatchController() override;

    bool isRunning() const { return m_running; }

    // Why the last start did not begin, or ended without its starting sets
    // on the cards: the views tell the user what is missing from it.
    enum class StartProblem {
        None,
        Busy,            // another operation runs
        NoSampleArea,    // batch has no sample area
        NoMeasurement,   // batch has a colour measured as 0 (colour)
        Unmeasured,      // batch has no measurement of a colour (colour)
        TooFewBatches,   // fewer than two batches
        OutsideZone,     // batch's measured colour lies outside its zone (colour)
        CardUnread,      // batch's sample card did not report its coefficients
        NoInverse,       // batch's card holds coefficients without an inverse
        NoStartingSet,   // no starting coefficients follow from the measurements
        WriteFailed      // the cards did not take the starting coefficients
    };
    struct StartFailure
    {
        StartProblem problem = StartProblem::None;
        QString batchName; // the batch it concerns, when one
        int colour = -1;   // Gun_Color_Type, when one
    };
    StartFailure lastStartFailure() const { return m_startFailure; }

    bool sendStartBatchInfo();
    bool measureCoefficient();
    bool sendSelectedBatchCoef(const QString &uuidText, BatchCoefficient wanted, update_type type);
    bool applyBatchCoef(const QString &uuidText, bool undo);
    bool copyDataToResultBatchCoef(const QString &uuidText);
    bool recoveryBatchInfo();
    bool recoveryApplyBatchInfo();

    // Every batch's measured gamut from its colorimeter entries, rounded and
    // stored in the batch and in gamuts under its BatchIndex. With
    // checkZones each point must lie in its own colour zone.
    bool setMeasureCG(std::map<int, CGamut> &gamuts, bool checkZones = true);

    // Halves away from zero.
    static double curRound(double value, int decimals);

    static void convertToCoefficient(const BatchCoefficient &in, Coefficient &out);
    static void convertToBatchCoefficient(const Coefficient &in, BatchCoefficient &out);
    static CGamut convertToGamut(const BatchAdjustColorGamut &in);
    static void convertToBatchAdjustColorGamut(const CGamut &in, BatchAdjustColorGamut &out);

    OriginalCoefController *reader() const { return m_reader; }
    UpdataCoefController *writer() const { return m_writer; }

signals:
    void signal_readOriginalCoefResult(bool res);
    void signal_completeUpdateAdjust(bool res, update_type type);

public slots:
    void slot_completeReadResult(bool res);
    void slot_completeReadApplyAreaResult(bool res);
    void slot_completeUpdateAdjust(bool res, update_type type);

private:
    void updateCoefficientDataFromSetting();
    void updateCoefficientDataFromResultAdjust();
    void startRecoveryApply();
    void reportStart(bool res);
    bool refuseStart(StartProblem problem, const SingleBatchData *batch = nullptr, int colour = -1);
    void reportUpdate(bool res, update_type type);

    static MultiBatchController *m_controlManager;

    OriginalCoefController *m_reader = nullptr;
    UpdataCoefController *m_writer = nullptr;
    bool m_applyMode = false;
    bool m_undoMode = false;
    QString m_applyBatch;

    bool m_running = false;
    // Result of the first half of a restore, kept for its one report.
    bool m_recoverySampleOk = true;
    bool m_restoringFailedStart = false; // writing the originals back after a failed start
    bool m_restoringFailedApply = false; // the same after a failed apply
    StartFailure m_startFailure;
};
