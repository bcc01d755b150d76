/*
 * Counts the results of one phase up to an expected number, then either lets a subclass start the
 * next phase or emits one final report. resetCounts must run before the first result of each
 * phase, because it also reopens the counting that the last result closed. One list of failure
 * records decides both whether a next phase may start and whether the report says success.
 */
#include "hwaccessorresdata.h"

#include "screenconfiglog.h"

HWAccessorResData::HWAccessorResData()
    : QObject(nullptr)
{
    qRegisterMetaType<DataSendRes *>();
    qRegisterMetaType<QList<DataSendRes *>>();
    qRegisterMetaType<SendDataType>();
}

HWAccessorResData::~HWAccessorResData() = default;

void HWAccessorResData::deleteSendFailureList()
{
    for (DataSendRes *record : qAsConst(sendFailureList)) {
        qCDebug(lcScreenConfig) << "dropping failure record" << record->kind << record->portName;
        delete record;
    }
    sendFailureList.clear();
    qCDebug(lcScreenConfig) << "failure records cleared";
}

void HWAccessorResData::resetCounts(int expected)
{
    m_receivedCount = 0;
    m_expectedCount = expected;
    m_phaseEnded = false;
}

void HWAccessorResData::sendResultManagerSignal(DataSendRes *record, SendDataType phase)
{
    if (m_phaseEnded) {
        // The phase has been reported; a late result must not report the
        // run a second time.
        qCWarning(lcScreenConfig) << "result after the end of its phase ignored";
        delete record;
        return;
    }
    if (record) {
        sendFailureList.append(record);
        qCDebug(lcScreenConfig) << "device failed: kind" << record->kind << "port" << record->portName;
    }
    ++m_receivedCount;
    // With three results expected, the first two return here and only the third goes on.
    if (m_receivedCount < m_expectedCount)
        return;
    // Set before sendNextLoop, because a next phase calls resetCounts in there and setting it
    // afterwards would close that phase at once.
    m_phaseEnded = true;
    // A next phase resets the counts and takes over.
    if (sendFailureList.isEmpty() && phase != SendTypeNone && sendNextLoop(phase))
        return;
    sendCompleteSignal();
}

void HWAccessorResData::sendCompleteSignal()
{
    const QList<DataSendRes *> copy = sendFailureList;
    emit notifySendBkResult(copy, copy.isEmpty());
}

bool HWAccessorResData::sendNextLoop(SendDataType)
{
    return true;
}

void HWAccessorResData::sendResultManagerSlot(DataSendRes *, SendDataType) {}
