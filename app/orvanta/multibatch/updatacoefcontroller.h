#pragma once

#include "hardwareinteractbase.h"
#include "multibatchtypes.h"

#include <QList>
#include <QString>

class BatchCoefficient;
class BatchStateData;
class PackageBase;
class ScanBoardSelectedAreaInfo;
class SingleBatchData;

// Writes each batch's SendToScanner set to its sample areas (or its apply
// areas), one area command per area. Partial areas of one card that continue
// each other in a row with the same top and height are merged into one
// command first; areas covering their whole card come last, unmerged.
//
// Every run ends with exactly one signal_notifyUpdataResult carrying the
// caller's update type. The settle wait after each write is a timer; a new
// start abandons the run before it.
class UpdataCoefController : public HardwareInteractBase
{
    Q_OBJECT
public:
    // The process-wide link proxy when none is given.
    explicit UpdataCoefController(IOrvServerBaseProxy *proxy = nullptr);
    ~UpdataCoefController() override;

    void UpdateCoefficientAllData(update_type type, int batchIndex, bool oneBatch, bool applyAreas);
    bool isRunning() const { return m_running; }

    // (w/16 + 1) * (h/16 + 1) * 30 ms.
    static int getDelayTime(int width, int height);
    // Unscaled settle time waited in the last run, in milliseconds.
    qint64 waitedMs() const { return m_waitedMs; }

    // Deep copies, then merged; the caller owns the result.
    static QList<ScanBoardSelectedAreaInfo *> getCopyListAreaInfo(const QList<ScanBoardSelectedAreaInfo *> &areas);
    static QList<ScanBoardSelectedAreaInfo *> getListAreaInfo(const QList<ScanBoardSelectedAreaInfo *> &areas);
    static void reCalAllAreaInfo(QList<ScanBoardSelectedAreaInfo *> &result, QList<ScanBoardSelectedAreaInfo *> &rest);
    static void reCalOneRowAreaInfo(QList<ScanBoardSelectedAreaInfo *> &result, QList<ScanBoardSelectedAreaInfo *> &row);
    static void sortScanBoardSelectedAreaInfoByPosX(QList<ScanBoardSelectedAreaInfo *> &row);
    static void getAdjacentAreaInfos(ScanBoardSelectedAreaInfo *area, const QList<ScanBoardSelectedAreaInfo *> &list,
                                     int &width);
    // One new selection record per merged area; the caller owns them.
    static QList<BatchStateData *> getListBatchData(const QList<ScanBoardSelectedAreaInfo *> &areas);

    SingleBatchData *getselectdBatch() const;

signals:
    void signal_notifyUpdataResult(bool res, update_type type);

public slots:
    void slot_completeRequestEvent(void *sender, PackageBase *e);

private:
    void updataNextBatch();
    bool getCurrentBatch();
    void updataNextArea();
    bool uddataAreaAdjust(ScanBoardSelectedAreaInfo *area, const BatchCoefficient &coefficients,
                          const QString &portName);
    void deleteBatchInfo();
    void finish(bool res);

    int m_batchIndex = 0;
    int m_areaIndex = 0;
    int m_specialPackageId = 10;
    int m_settleFactor = 30;
    int m_specialPackageTimeout = 6;
    QString m_writeTag = QStringLiteral("setAreaCoefsOperate");
    bool m_oneBatch = false;
    bool m_applyAreas = false;
    update_type m_type = Update_Internal;
    QList<ScanBoardSelectedAreaInfo *> m_mergedAreas;

    bool m_running = false;
    quint64 m_run = 0;
    int m_settleMs = 0;
    qint64 m_waitedMs = 0;
};
