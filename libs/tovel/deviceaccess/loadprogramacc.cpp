/*
 * Runs a firmware update by wrapping a KLoadprogram built on the given proxy and turning its
 * signals into progress results and a completion signal. The apply tag and the device list belong
 * before update(), because progress results carry the tag and the loader works on the list it was
 * given. A refused start ends in the same completion signal as a failed load, with its reason kept
 * in m_refusal.
 */
#include "loadprogramacc.h"

#include "kloadprogram.h"

#include <QCoreApplication>

namespace Tovel {

namespace {
struct FirmwareTr
{
    Q_DECLARE_TR_FUNCTIONS(loadProgramAcc)
};
} // namespace

loadProgramAcc::loadProgramAcc(IOrvServerBaseProxy *proxy) : m_pLoader(new KV::Load::KLoadprogram(proxy))
{
    connect(m_pLoader, &KV::Load::KLoadprogram::signal_upDatePercent, this, &loadProgramAcc::upDatePercent);
    connect(m_pLoader, &KV::Load::KLoadprogram::signal_upDataResult, this, &loadProgramAcc::signal_CompletedUpdate);
}

loadProgramAcc::~loadProgramAcc()
{
    delete m_pLoader;
}

QList<KV::KCDEFINE::load_DeviceBase> loadProgramAcc::deviceRows(const QList<DeviceBaseInfo> &devices)
{
    QList<KV::KCDEFINE::load_DeviceBase> rows;
    for (const DeviceBaseInfo &device : devices) {
        KV::KCDEFINE::load_DeviceBase row;
        // The cast keeps the low eight bits, so IDs stay distinct only within 0 to 255: 256 would
        // become 0.
        row.senderIndex = quint8(device.getDeviceID());
        row.portIndex = device.getPortCount();
        row.scanBoardIndex = 0xFFFF;
        row.commPort = device.getCommPortName();
        row.modelId = device.getDevModelID();
        rows.append(row);
    }
    return rows;
}

void loadProgramAcc::SetDeviceInfoList(const QList<DeviceBaseInfo> &devices)
{
    m_pLoader->setUpdataDevList(deviceRows(devices));
}

int loadProgramAcc::update(const QString &folder)
{
    const int code = m_pLoader->update(folder);
    m_refusal.clear();
    if (code == 4)
        return 0;
    // The text is stored before the signal goes out, so a directly connected slot can already read
    // refusal().
    m_refusal = refusalText(code, m_pLoader->descriptionFault());
    // One report of a failed start: the driver's end carries it.
    emit signal_CompletedUpdate(false);
    return 1;
}

QString loadProgramAcc::refusalText(int code, const KV::KLoad::DescriptionFault &fault)
{
    using KV::KLoad::DescriptionFault;
    // fault.owner is used as a file name only for code 6 with a ProgramFile fault; other refusals
    // get the general text.
    if (code != 6 || fault.kind != DescriptionFault::ProgramFile)
        return FirmwareTr::tr("升级包无效");
    switch (fault.problem) {
    case DescriptionFault::FileOutsideFolder:
        return FirmwareTr::tr("升级包无效：文件名“%1”指向程序包文件夹以外，未发送任何数据").arg(fault.owner);
    case DescriptionFault::FileMissing:
        return FirmwareTr::tr("升级包无效：程序包文件夹中缺少文件%1，未发送任何数据").arg(fault.owner);
    case DescriptionFault::FileNotProgram:
        return FirmwareTr::tr("升级包无效：文件%1不是加密的程序文件，或已损坏，未发送任何数据").arg(fault.owner);
    case DescriptionFault::FileEmpty:
        return FirmwareTr::tr("升级包无效：文件%1不含程序数据，未发送任何数据").arg(fault.owner);
    default:
        return FirmwareTr::tr("升级包无效：文件%1无法读取，未发送任何数据").arg(fault.owner);
    }
}

void loadProgramAcc::SetExitUpdate()
{
    m_pLoader->exitLoad(true);
}

QString loadProgramAcc::progressText(const KV::KCDEFINE::st_updataProcess &process)
{
    // Padding to three places keeps the width steady from 7 to 100. File indexes count from zero,
    // so index 1 of 3 files shows as 2/3.
    const QString percent = QStringLiteral("%1").arg(int(process.percent), 3, 10, QLatin1Char(' '));
    const QString tail = QStringLiteral("%1% (%2/%3)").arg(percent).arg(process.currentFileIndex + 1).arg(
        process.fileCount);
    const QString progress = FirmwareTr::tr("当前更新进度：");
    if (process.isBroadcast)
        return FirmwareTr::tr("正在升级") + QLatin1Char(' ') + progress + QLatin1Char(' ') + tail;
    const QString device = QStringLiteral("%1").arg(process.deviceIndex + 1, 2, 10, QLatin1Char('0'));
    return FirmwareTr::tr("正在升级设备：") + QLatin1Char(' ') + device + QLatin1Char(' ') + progress
           + QLatin1Char(' ') + tail;
}

void loadProgramAcc::upDatePercent(KV::KCDEFINE::st_updataProcess process)
{
    ST_OperationRes res;
    res.m_eTag = m_eTagApply;
    // Success here covers this progress step only; the outcome of the whole update comes through
    // signal_CompletedUpdate.
    res.m_bSuccess = res.m_bRunning = res.m_bQuiet = res.m_bProgress = true;
    res.m_strMessage = progressText(process);
    emit signal_NotifyCompletedApply(res);
}

} // namespace Tovel
