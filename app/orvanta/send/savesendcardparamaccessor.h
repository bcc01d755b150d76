#pragma once

#include "hardwareinteractbase.h"

#include <QList>
#include <QString>

class DeviceBaseInfo;
class IOrvServerBaseProxy;
class PackageBase;
struct DeviceBase;

// Makes a list of sending cards save their parameters to flash, one card
// after the other, and reports one overall result. SaveParameter returns when
// the run has ended; every run that starts emits signal_allSetMesReturn
// exactly once before it returns (also for a list without online cards, a
// refused request or a card that never answers: false).
class SaveSendCardParamAccessor : public HardwareInteractBase
{
    Q_OBJECT
public:
    static constexpr int Timeout = 3000;
    static const QString LastTag;         // "writeSaveParameters"
    static const QString IntermediateTag; // "saveCmd"

    SaveSendCardParamAccessor();
    explicit SaveSendCardParamAccessor(IOrvServerBaseProxy *proxy);

    // Saves every device of the list whose online state is 1, in list order.
    // False, without a signal, only when a run of this accessor is already
    // going on (a call from inside its wait).
    bool SaveParameter(const QList<DeviceBaseInfo *> &devices);
    bool SaveParameter(QList<DeviceBase> cards);

signals:
    // True when the last card saved, false at the first failure.
    void signal_allSetMesReturn(bool success);

public slots:
    void CompletedParameterInfos(void *sender, PackageBase *package);

private:
    void finish(bool success);

    bool m_done = false;
    bool m_failed = false;
    bool m_reported = false;
    quint64 m_token = 0;
};
