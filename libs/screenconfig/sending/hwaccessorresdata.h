#pragma once

#include "screenconfig_export.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

// One failure of a multi-device run.
struct SCREENCONFIG_EXPORT DataSendRes
{
    enum Kind {
        ReduConfigFailed = 0,    // a link's redundancy registers
        BackupWriteFailed = 1,   // a link's backup area, writing
        BackupReadFailed = 2,    // a link's backup area, reading
        SoftSpaceWriteFailed = 3, // a device's software space, writing
        ScreenParamFailed = 4,   // a device's screen parameters; empty port name: no device had any
        SaveToFlashFailed = 5,   // a device's synchronous control or save-to-flash request
        SoftSpaceReadFailed = 6, // a device's software space, reading
    };

    DataSendRes() = default;
    DataSendRes(int k, const QString &name) : kind(k), portName(name) {}

    int kind = 0;
    QString portName;
    bool result = false;
};

// The phase that follows a result once every device of the current phase
// succeeded.
enum SendDataType {
    SendTypeBackupToSoftSpace = 1,
    SendTypeScreenParam = 4,
    SendTypeSaveToFlash = 5,
    SendTypeNone = 7,
};

// Counts the per-device results of one phase of a multi-device run, starts
// the next phase when all of them succeeded, and reports the run once with
// notifySendBkResult.
class SCREENCONFIG_EXPORT HWAccessorResData : public QObject
{
    Q_OBJECT
public:
    HWAccessorResData();
    ~HWAccessorResData() override;

    void deleteSendFailureList();
    // Counts one device's result: record null for a success; the record
    // then belongs to this collection.
    void sendResultManagerSignal(DataSendRes *record, SendDataType phase);
    void sendCompleteSignal();
    virtual bool sendNextLoop(SendDataType phase);

    QList<DataSendRes *> failureList() const { return sendFailureList; }
    int expectedCount() const { return m_expectedCount; }
    int receivedCount() const { return m_receivedCount; }

signals:
    // The records stay with the accessor; read them during the signal.
    void notifySendBkResult(QList<DataSendRes *> sendFailureList, bool sendRes);

public slots:
    void sendResultManagerSlot(DataSendRes *sendRes, SendDataType sendType);

protected:
    // Starts counting a phase that waits for `expected` results.
    void resetCounts(int expected);

    QList<DataSendRes *> sendFailureList;
    int m_expectedCount = 0;
    int m_receivedCount = 0;
    bool m_phaseEnded = false;
};

Q_DECLARE_METATYPE(DataSendRes *)
Q_DECLARE_METATYPE(SendDataType)
