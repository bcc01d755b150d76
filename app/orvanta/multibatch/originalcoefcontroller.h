#pragma once

#include "hardwareinteractbase.h"

#include <QList>
#include <QRect>
#include <QString>

class BatchModelManager;
class PackageBase;
class ScanBoardSelectedAreaInfo;
class SingleBatchData;

// Reads the coefficients that the receiving cards carry now. For the first
// area of a batch the card computes the average coefficient matrix of the
// area's rectangle, settles, and the average is read back into the batch:
// in sample mode every batch in turn into its OriginalCoef, in apply mode one
// batch's first apply area into its OriginalCoefToApply.
//
// Every run ends with exactly one signal of its mode. The settle wait is a
// timer on the event loop (scaled by the accessors' time scale in tests);
// a new start abandons the run before it, whose completions are then ignored.
class OriginalCoefController : public HardwareInteractBase
{
    Q_OBJECT
public:
    // The process-wide link proxy when none is given.
    explicit OriginalCoefController(IOrvServerBaseProxy *proxy = nullptr);
    ~OriginalCoefController() override;

    void readCoefsAverageMatrix(const QString &uuidText, bool applyMode);
    bool isRunning() const { return m_running; }

    static bool HWCoefsToSoftCoefs(const QByteArray &data, QList<unsigned short> &out);
    // Time the card needs after the compute command: w*h*6/1024 ms, at least 8000.
    static int settleTimeMs(const QRect &rect);
    // Unscaled settle time waited in the last run, in milliseconds.
    qint64 waitedMs() const { return m_waitedMs; }

    SingleBatchData *getselectdBatch() const;

signals:
    void signal_notifyResult(bool res);
    void signal_notifyApplyCoefResult(bool res);

public slots:
    void slot_completeRequestEvent(void *sender, PackageBase *e);

private:
    void caculateOneCoefsAverageMatrix();
    void readOneCoefsAverageMatrix();
    ScanBoardSelectedAreaInfo *stepArea() const;
    void closeSpecialPackage();
    void reportFailure();
    void finish(bool res);

    int m_batchIndex = 0;
    int m_specialPackageTimeout = 6;
    int m_specialPackageId = 10;
    bool m_applyMode = false;
    QString m_uuidText;
    QString m_computeTag = QStringLiteral("CaculateAreaCoefs");
    QString m_readTag = QStringLiteral("ReadAverMatrix");

    bool m_running = false;
    quint64 m_run = 0;
    int m_settleMs = 0;
    qint64 m_waitedMs = 0;
};
