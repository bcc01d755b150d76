#include "iupdatcommand.h"

#include "iorvserverbaseproxy.h"
#include "linkrecords.h"
#include "packagerequest.h"
#include "programloaderlog.h"
#include "tgprotocolparser.h"

#include <QEventLoop>
#include <QStringList>
#include <QTimer>

namespace KV {
namespace KLoad {

namespace {

constexpr quint8 HostAddress = 0xFE;
// Deadline of one connect-all request when the row gives no time-out.
constexpr int DefaultConnectDeadlineMs = 30000;

// A write to a register of the device or of every device on the port, built
// the way every register write of the link is built: source 0xFE, reserved
// byte 0, the address split into its high and low halves.
PackageRequestWriteData *writeupdateStartspecialpack(const QString &portName, quint8 senderIndex, int deviceType,
                                                     quint8 portIndex, quint16 receiverIndex, int timeOut,
                                                     const QString &tag, bool broadcast, quint32 address,
                                                     const QByteArray &data)
{
    return new PackageRequestWriteData(portName, HostAddress, senderIndex, quint8(deviceType), portIndex,
                                       receiverIndex, quint16(address >> 16), quint16(address & 0xFFFF), 0,
                                       timeOut, tag, broadcast, data, data.size());
}

void releaseReply(PackageBase *reply)
{
    if (!TGProtocolParser::DeletcPackage(reply))
        delete reply;
}

} // namespace

PackageTagInfo::~PackageTagInfo() = default;

IupdatCommand::IupdatCommand() = default;
IupdatCommand::~IupdatCommand() = default;

void IupdatCommand::SetPara(IOrvServerBaseProxy *proxy, const KV::KCDEFINE::load_DeviceBase &device,
                            KV::KCDEFINE::enum_DeviceType deviceType, bool fileAddrNoIncrease,
                            const QString &filePath, int deviceIndex, bool broadcast)
{
    m_proxy = proxy;
    m_device = device;
    m_deviceType = deviceType;
    m_isFileAddrNoIncrease = fileAddrNoIncrease;
    m_filePath = filePath;
    m_deviceIndex = deviceIndex;
    m_isBroadcast = broadcast;
    m_fileLoaded = false;
}

void IupdatCommand::delayTimeout(int ms)
{
    if (m_waiting || ms < 2)
        return;
    m_waiting = true;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    m_waiting = false;
}

QByteArray IupdatCommand::dataBytes(const QString &text)
{
    QByteArray bytes;
    const QStringList items = text.split(QLatin1Char('-'));
    for (const QString &item : items) {
        bool ok = false;
        const int value = item.toInt(&ok, 10);
        bytes.append(char(ok ? (value & 0xFF) : 0));
    }
    return bytes;
}

bool IupdatCommand::isLastFile(const COMMANDCONFIG &cmdcfg) const
{
    return cmdcfg.m_selectFileIndex + 1 >= cmdcfg.m_fileCount;
}

bool IupdatCommand::writeupdateSpecialPack(const COMMANDCONFIG &cmdcfg, const QByteArray &data, const QString &tag)
{
    return writeupdateSpecialPackToData(tag, cmdcfg.m_cmdConfig.m_timeOut, cmdcfg.m_cmdConfig.m_specialPackID,
                                        unsigned(cmdcfg.m_cmdConfig.m_address), data);
}

bool IupdatCommand::writeupdateFileType(const QString &tag, const COMMANDCONFIG &cmdcfg, const QByteArray &data)
{
    return writeupdateSpecialPack(cmdcfg, data, tag);
}

bool IupdatCommand::writeupdateSpecialPackToData(const QString &tag, int timeOut, int specialPackId,
                                                 unsigned int address, const QByteArray &data)
{
    const int type = m_deviceType >= 1 && m_deviceType <= 3 ? int(m_deviceType) : 0;
    // A load to every device goes to the address 255, 255, 0xFFFF, not
    // through the link's broadcast flag.
    PackageRequestWriteData *request =
        writeupdateStartspecialpack(m_device.commPort, m_device.senderIndex, type, m_device.portIndex,
                                    m_device.scanBoardIndex, timeOut, tag, false, address, data);
    request->setReserved2(specialPackId);
    connect(request, &PackageBase::CompleteRequestEvent, this, &IupdatCommand::slot_cmdNotifyEvent);
    if (m_proxy && m_proxy->SendRequestWriteData(request))
        return true;
    // No completion will come for a refused request: end the step here
    // rather than wait for ever.
    qCWarning(lcProgramLoader) << "the link refused the write" << tag << "to" << m_device.commPort;
    delete request;
    endExclusiveMode(m_cmdcfg);
    reportEnd(false, KV::KCDEFINE::LoadError_WriteFailed);
    return false;
}

bool IupdatCommand::RequestSpecialPackeCommand(const QString &tag, const COMMANDCONFIG &cmdcfg)
{
    if (!m_proxy)
        return false;
    SpecialPackageRequest request(cmdcfg.m_cmdConfig.m_specialPackID, quint16(cmdcfg.m_cmdConfig.m_timeOut));
    int out = 0;
    if (tag == m_tagInfo.StartSpecialPack_Tag)
        m_proxy->SendStartRequestSpecialPacke(&request, &out);
    else
        m_proxy->SendEndRequestSpecialPacke(&request, &out);
    return out != 0;
}

void IupdatCommand::endExclusiveMode(const COMMANDCONFIG &cmdcfg)
{
    RequestSpecialPackeCommand(m_tagInfo.EndSpecialPack_Tag, cmdcfg);
}

void IupdatCommand::endExclusiveMode()
{
    COMMANDCONFIG defaults;
    defaults.m_cmdConfig.m_timeOut = 1000;
    endExclusiveMode(defaults);
}

void IupdatCommand::reportEnd(bool bret, KV::KCDEFINE::en_load_Error_type errType)
{
    if (m_finished)
        return;
    m_finished = true;
    emit signal_updateEnd(bret, errType);
}

void IupdatCommand::armTimer(int ms, void (IupdatCommand::*slot)())
{
    QTimer::singleShot(qMax(0, ms), this, slot);
}

void IupdatCommand::slot_cmdNotifyEvent(void *, PackageBase *e)
{
    if (!e)
        return;
    if (m_finished) {
        releaseReply(e);
        return;
    }
    if (m_bExit) {
        releaseReply(e);
        endExclusiveMode();
        m_finished = true;
        return;
    }
    const QString tag = e->getTag();
    const bool success = e->isPackageSuccess();
    releaseReply(e);
    handleWriteCompletion(tag, success);
}

void IupdatCommand::handleWriteCompletion(const QString &tag, bool success)
{
    const PackageTagInfo &t = m_tagInfo;
    if (success) {
        if (tag == t.SendFileData_Tag)
            UpdateStep(m_cmdcfg);
        else if (tag == t.SendFileDataEnd_Tag)
            reportEnd(true, KV::KCDEFINE::LoadError_StepDone);
        else
            armTimer(m_cmdcfg.m_cmdConfig.m_waitTime, &IupdatCommand::slot_timeout_doThing);
        return;
    }
    if (tag == t.SenderForeReset_Tag || tag == t.SenderNoForeReset_Tag || tag == t.EndSpecialPack_Tag
        || tag == t.SenderMCURestart_Tag || tag == t.SenderRestart_Tag) {
        armTimer(m_cmdcfg.m_cmdConfig.m_waitTime, &IupdatCommand::slot_doNext);
    } else if (tag == t.SenderMCUHandshake_Tag) {
        if (m_retryCount <= m_cmdcfg.m_cmdConfig.m_executeTimes) {
            ++m_retryCount;
            UpdateStep(m_cmdcfg);
        } else {
            armTimer(m_cmdcfg.m_cmdConfig.m_waitTime, &IupdatCommand::slot_timeout_doThing);
        }
    } else if (tag == t.SendFileLengthTemp_Tag) {
        // The temporary length writes may fail.
    } else {
        endExclusiveMode(m_cmdcfg);
        reportEnd(false, KV::KCDEFINE::LoadError_WriteFailed);
    }
}

void IupdatCommand::slot_timeout_doThing()
{
    if (m_finished)
        return;
    if (m_bExit) {
        endExclusiveMode();
        m_finished = true;
        return;
    }
    reportEnd(true, KV::KCDEFINE::LoadError_StepDone);
}

void IupdatCommand::slot_doNext()
{
    if (m_finished)
        return;
    if (m_bExit) {
        endExclusiveMode();
        m_finished = true;
        return;
    }
    reportEnd(true, KV::KCDEFINE::LoadError_ToleratedWrite);
}

void IupdatCommand::slot_timeout_recconnect()
{
    if (m_finished)
        return;
    if (m_bExit) {
        endExclusiveMode();
        m_finished = true;
        return;
    }
    ++m_retryCount;
    requestConnectAll();
}

void IupdatCommand::requestConnectAll()
{
    if (!m_proxy) {
        reportEnd(false, KV::KCDEFINE::LoadError_StepDone);
        return;
    }
    disconnect(m_proxy, &IOrvServerBaseProxy::CompleteConnectAllController, this,
               &IupdatCommand::on_completeConnectAllController);
    connect(m_proxy, &IOrvServerBaseProxy::CompleteConnectAllController, this,
            &IupdatCommand::on_completeConnectAllController);
    const int attempt = ++m_connectAttempt;
    if (!m_proxy->ConnectController()) {
        disconnect(m_proxy, &IOrvServerBaseProxy::CompleteConnectAllController, this,
                   &IupdatCommand::on_completeConnectAllController);
        qCWarning(lcProgramLoader) << "the link refused to connect the controllers";
        reportEnd(false, KV::KCDEFINE::LoadError_StepDone);
        return;
    }
    // A connect-all answer that never comes counts as an empty table.
    const int deadline =
        m_cmdcfg.m_cmdConfig.m_timeOut > 0 ? m_cmdcfg.m_cmdConfig.m_timeOut : DefaultConnectDeadlineMs;
    QTimer::singleShot(deadline, this, [this, attempt] {
        if (attempt == m_connectAttempt && !m_finished)
            on_completeConnectAllController(nullptr, nullptr);
    });
}

void IupdatCommand::on_completeConnectAllController(void *, EventArgs *)
{
    if (m_proxy)
        disconnect(m_proxy, &IOrvServerBaseProxy::CompleteConnectAllController, this,
                   &IupdatCommand::on_completeConnectAllController);
    ++m_connectAttempt; // the answer (or its deadline) came: no other one counts
    if (m_finished)
        return;
    if (m_bExit) {
        endExclusiveMode();
        m_finished = true;
        return;
    }
    const IOrvServerBaseProxy::EquipmentMap table =
        m_proxy ? m_proxy->EquipmentTable() : IOrvServerBaseProxy::EquipmentMap();
    const int executeTimes = m_cmdcfg.m_cmdConfig.m_executeTimes;
    if (table.isEmpty()) {
        if (m_retryCount < executeTimes)
            armTimer(m_cmdcfg.m_cmdConfig.m_waitTime, &IupdatCommand::slot_timeout_recconnect);
        else
            reportEnd(false, KV::KCDEFINE::LoadError_StepDone);
        return;
    }
    if (table.contains(m_device.commPort)) {
        reportEnd(true, KV::KCDEFINE::LoadError_StepDone);
        return;
    }
    if (m_retryCount < executeTimes) {
        armTimer(m_cmdcfg.m_cmdConfig.m_waitTime, &IupdatCommand::slot_timeout_recconnect);
    } else {
        m_cmdcfg.m_cmdConfig.m_timeOut = 1000;
        endExclusiveMode(m_cmdcfg);
        reportEnd(false, KV::KCDEFINE::LoadError_StepDone);
    }
}

} // namespace KLoad
} // namespace KV
