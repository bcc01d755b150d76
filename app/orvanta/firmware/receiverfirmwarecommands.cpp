#include "firmware/receiverfirmwarecommands.h"

#include "firmware/programreadaccessor.h"

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "controlsutil.h"
#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "kloadprogram.h"
#include "scannercardfileaccessor.h"

#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcFirmware, "orvanta.firmware", QtWarningMsg)

using namespace KV::KCDEFINE;
using KV::Load::KLoadprogram;
using KV::ProgamRead::ProgramReadAccessor;

ReceiverFirmwareCommands::ReceiverFirmwareCommands(IOrvServerBaseProxy *proxy, FirmwareCommandHost *host,
                                                   ScannerCardFileAccessor *accessor, QObject *parent)
    : QObject(parent)
    , m_proxy(proxy)
    , m_host(host)
    , m_accessor(accessor)
{
    registerProgramLoaderMetaTypes();
    m_saveFile = [](QWidget *parentWidget, const QString &caption, const QString &folder, const QString &filter) {
        return QFileDialog::getSaveFileName(parentWidget, caption, folder, filter);
    };
    m_chooseFolder = [] {
        return QFileDialog::getExistingDirectory(nullptr, QString(), QString(), QFileDialog::ShowDirsOnly);
    };
    if (accessor) {
        connect(accessor, &ScannerCardFileAccessor::signal_completeReadProgramInfo, this,
                &ReceiverFirmwareCommands::slot_completeReadProgramInfo);
        connect(accessor, &ScannerCardFileAccessor::signal_completedReadScannerSerialNumber, this,
                &ReceiverFirmwareCommands::slot_completedReadScannerSerialNumber);
        connect(accessor, &ScannerCardFileAccessor::signal_completedReadScannerSmartLedNumber, this,
                &ReceiverFirmwareCommands::slot_completedReadScannerSmartLedNumber);
        connect(accessor, &ScannerCardFileAccessor::signal_completedReadScannerSmartLedSerialNumber, this,
                &ReceiverFirmwareCommands::slot_completedReadScannerSmartLedSerialNumber);
        connect(accessor, qOverload<void *, bool>(&ScannerCardFileAccessor::signal_completedCabinetCorrectionOn),
                this, &ReceiverFirmwareCommands::slot_completedCabinetCorrectionOn);
    }
}

ReceiverFirmwareCommands::~ReceiverFirmwareCommands() = default;

QString ReceiverFirmwareCommands::readProgressText(const st_updataProcess &process)
{
    return tr("固件程序共%1个文件，当前回读第%2个，回读进度：%3%")
        .arg(process.fileCount)
        .arg(process.currentFileIndex + 1)
        .arg(int(process.percent));
}

QString ReceiverFirmwareCommands::upgradeProgressText(const st_updataProcess &process)
{
    return tr("固件程序共%1个文件，当前升级第%2个，升级进度：%3%")
        .arg(process.fileCount)
        .arg(process.currentFileIndex + 1)
        .arg(int(process.percent));
}

// The status bar holds one line.
static QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString ReceiverFirmwareCommands::descriptionFaultText(const KV::KLoad::DescriptionFault &fault)
{
    using KV::KLoad::DescriptionFault;
    if (fault.kind == DescriptionFault::ProgramFile) {
        switch (fault.problem) {
        case DescriptionFault::FileOutsideFolder:
            return tr("接收卡固件程序更新失败：程序包描述%1中的文件名“%2”指向程序包文件夹以外。未发送任何数据，请检查程序包")
                .arg(fault.fileName, fault.owner);
        case DescriptionFault::FileMissing:
            return tr("接收卡固件程序更新失败：程序包描述%1列出的文件%2不在程序包文件夹中。未发送任何数据，请检查程序包")
                .arg(fault.fileName, fault.owner);
        case DescriptionFault::FileNotProgram:
            return tr("接收卡固件程序更新失败：程序包中的文件%1不是加密的程序文件，或已损坏。未发送任何数据，请检查程序包")
                .arg(fault.owner);
        case DescriptionFault::FileEmpty:
            return tr("接收卡固件程序更新失败：程序包中的文件%1不含程序数据。未发送任何数据，请检查程序包").arg(fault.owner);
        default:
            return tr("接收卡固件程序更新失败：程序包中的文件%1无法读取。%2未发送任何数据，请检查程序包")
                .arg(fault.owner, oneLine(fault.reason));
        }
    }
    if (fault.kind == DescriptionFault::Value) {
        // A number the loader reads, but one no load can mean.
        if (fault.outsideRange && fault.record == QLatin1String("CommandConfig"))
            return tr("接收卡固件程序更新失败：程序包描述%1第%2行，命令%3的%4“%5”超出%6至%7的范围。未发送任何数据，请检查程序包")
                .arg(fault.fileName, QString::number(fault.line), fault.owner, fault.field, fault.value,
                     QString::number(fault.lowest), QString::number(fault.highest));
        if (fault.record == QLatin1String("CommandConfig"))
            return tr("接收卡固件程序更新失败：程序包描述%1第%2行，命令%3的%4“%5”无法识别。未发送任何数据，请检查程序包")
                .arg(fault.fileName, QString::number(fault.line), fault.owner, fault.field, fault.value);
        if (fault.record == QLatin1String("FileInfo"))
            return tr("接收卡固件程序更新失败：程序包描述%1第%2行，文件%3的%4“%5”无法识别。未发送任何数据，请检查程序包")
                .arg(fault.fileName, QString::number(fault.line), fault.owner, fault.field, fault.value);
        return tr("接收卡固件程序更新失败：程序包描述%1第%2行，%3“%4”无法识别。未发送任何数据，请检查程序包")
            .arg(fault.fileName, QString::number(fault.line), fault.field, fault.value);
    }
    if (fault.kind == DescriptionFault::Malformed && fault.line > 0)
        return tr("接收卡固件程序更新失败：程序包描述%1第%2行格式有误，无法读取。未发送任何数据，请检查程序包")
            .arg(fault.fileName, QString::number(fault.line));
    return tr("接收卡固件程序更新失败：程序包描述%1无法读取。未发送任何数据，请检查程序包").arg(fault.fileName);
}

QString ReceiverFirmwareCommands::serialNumberText(int serial)
{
    return QString::number(uint(serial), 16).toUpper();
}

void ReceiverFirmwareCommands::showScannerFirmwareProcess(const QString &text)
{
    m_host->showProcessing(text);
}

// ---- program read-back ---------------------------------------------------------------

void ReceiverFirmwareCommands::slot_readScannerFirmware()
{
    const QList<CabinetInfo *> cabinets = m_host->selectedCabinets();
    if (cabinets.isEmpty()) {
        m_host->setStatusBarMsg(tr("未选中要回读固件程序的箱体"), true);
        return;
    }
    if (cabinets.size() > 1) {
        m_host->setStatusBarMsg(tr("固件程序回读只支持单个箱体操作"), true);
        return;
    }
    CabinetInfo *cabinet = cabinets.first();
    if (!CommonFunction::isScannerSurpportFirmwareRead(cabinet->getModelId())) {
        m_host->setStatusBarMsg(tr("当前接收卡不支持固件程序回读"), true);
        return;
    }
    readScannerFirmware(cabinet);
}

void ReceiverFirmwareCommands::readScannerFirmware(CabinetInfo *cabinet)
{
    DeviceBaseInfo *device = cabinet ? cabinet->getDeviceInfo() : nullptr;
    if (!device)
        return;
    const QString path = m_saveFile(m_host->dialogParent(), tr("保存固件程序"), m_host->projectPath(), QString());
    if (path.isEmpty())
        return;

    auto *accessor = new ProgramReadAccessor(m_proxy);
    connect(accessor, &ProgramReadAccessor::signal_notifyResult, this,
            &ReceiverFirmwareCommands::slot_readScannerFirmwareComplete);
    connect(accessor, &ProgramReadAccessor::signal_notifyProcess, this,
            &ReceiverFirmwareCommands::slot_readScannerFirmwareProcess);

    load_DeviceBase record;
    record.senderIndex = quint8(device->getDeviceID());
    record.portIndex = quint8(cabinet->getUnPortID());
    record.scanBoardIndex = cabinet->getUnConnectID();
    record.commPort = device->getCommPortName();
    record.modelId = int(quint16(cabinet->getModelId()));
    // The chosen name becomes a folder; its name up to the first "." names the files.
    accessor->readProgramData(path, record.modelId, record, QFileInfo(path).baseName());
}

void ReceiverFirmwareCommands::slot_readScannerFirmwareProcess(st_updataProcess process)
{
    showScannerFirmwareProcess(readProgressText(process));
}

void ReceiverFirmwareCommands::slot_readScannerFirmwareComplete(bool ok, en_Read_Dev_Type type)
{
    if (ok) {
        m_host->setStatusBarMsg(tr("接收卡固件程序回读成功"), false);
    } else {
        switch (type) {
        case ReadDev_MCU:
            qCWarning(lcFirmware).noquote() << tr("接收卡MCU程序回读失败");
            break;
        case ReadDev_FPGA:
            qCWarning(lcFirmware).noquote() << tr("接收卡FPGA程序回读失败");
            break;
        default:
            qCWarning(lcFirmware).noquote() << tr("接收卡固件程序回读失败");
            break;
        }
        // A cause on this computer (the folder, a file) is named: the user
        // can mend it, which a bare failure does not tell.
        const auto *accessor = qobject_cast<ProgramReadAccessor *>(sender());
        const QString reason = accessor ? accessor->failureReason() : QString();
        if (reason.isEmpty())
            m_host->setStatusBarMsg(tr("接收卡固件程序回读失败"), true);
        else
            m_host->setStatusBarMsg(tr("接收卡固件程序回读失败：%1").arg(oneLine(reason)), true);
    }
    m_host->hideProcessing();
    // The accessor reports from inside its own step.
    if (QObject *accessor = sender())
        accessor->deleteLater();
}

// ---- upgrade -------------------------------------------------------------------------

QList<load_DeviceBase> ReceiverFirmwareCommands::upgradeDevices(const QList<CabinetInfo *> &cabinets)
{
    QList<load_DeviceBase> devices;
    for (CabinetInfo *cabinet : cabinets) {
        // A cabinet on no card has no one to load: its record would address
        // a port that never answers.
        DeviceBaseInfo *device = cabinet && cabinet->isBelongDevice() ? cabinet->getDeviceInfo() : nullptr;
        if (!device)
            continue;
        load_DeviceBase record;
        record.senderIndex = quint8(device->getDeviceID());
        record.portIndex = 0xFF;
        record.scanBoardIndex = 0xFFFF;
        record.commPort = device->getCommPortName();
        record.modelId = int(quint16(cabinet->getModelId()));
        // A record reaches every receiving card behind its sending card:
        // one per sending card, or the cards would be upgraded again and again.
        // A cabinet of another model keeps its own record, so that the
        // package is checked against its card too.
        const bool known = std::any_of(devices.cbegin(), devices.cend(), [&](const load_DeviceBase &d) {
            return d.commPort == record.commPort && d.senderIndex == record.senderIndex
                && d.modelId == record.modelId;
        });
        if (!known)
            devices.append(record);
    }
    return devices;
}

void ReceiverFirmwareCommands::slot_sendScannerFirmware()
{
    const QList<CabinetInfo *> cabinets = m_host->selectedCabinets();
    if (upgradeDevices(cabinets).isEmpty()) {
        m_host->setStatusBarMsg(tr("未选中要升级固件程序的箱体"), true);
        return;
    }
    sendScannerFirmware(cabinets);
}

void ReceiverFirmwareCommands::sendScannerFirmware(const QList<CabinetInfo *> &cabinets)
{
    if (cabinets.isEmpty())
        return;
    const QString folder = m_chooseFolder();
    if (folder.isEmpty()) {
        m_host->setStatusBarMsg(tr("当前选择路径文件为空或者路径有误"), true);
        return;
    }
    const QList<load_DeviceBase> devices = upgradeDevices(cabinets);
    // Every card is checked before the first port is loaded: a package that
    // does not fit a later port would otherwise be refused only after the
    // earlier ports had taken it.
    {
        KLoadprogram check(m_proxy);
        check.setUpdataDevList(devices);
        const int code = check.checkPackage(folder);
        if (code != 0) {
            reportRefusedUpgrade(code, check.descriptionFault());
            return;
        }
    }
    // A receiving-card package reaches only the communication port of its
    // first device: one load per port, one after another, in the order of
    // the port names; the first that fails ends the upgrade.
    m_upgradeFolder = folder;
    m_upgradeGroups.clear();
    m_upgradedPorts.clear();
    for (const load_DeviceBase &device : devices) {
        auto group = std::find_if(m_upgradeGroups.begin(), m_upgradeGroups.end(),
                                  [&](const QList<load_DeviceBase> &g) { return g.first().commPort == device.commPort; });
        if (group == m_upgradeGroups.end())
            m_upgradeGroups.append({device});
        else
            group->append(device);
    }
    std::sort(m_upgradeGroups.begin(), m_upgradeGroups.end(),
              [](const QList<load_DeviceBase> &a, const QList<load_DeviceBase> &b) {
                  return a.first().commPort < b.first().commPort;
              });
    if (!m_upgradeGroups.isEmpty())
        startNextUpgrade();
}

void ReceiverFirmwareCommands::startNextUpgrade()
{
    auto *loader = new KLoadprogram(m_proxy);
    connect(loader, &KLoadprogram::signal_upDatePercent, this,
            &ReceiverFirmwareCommands::slot_upgradeScannerFirmwareProcess);
    connect(loader, &KLoadprogram::signal_upDataResult, this,
            &ReceiverFirmwareCommands::slot_upgradeScannerFirmwareComplete);
    m_upgradingPort = m_upgradeGroups.first().first().commPort;
    loader->setUpdataDevList(m_upgradeGroups.takeFirst());
    m_upgradeEnded = false;
    const int result = loader->update(m_upgradeFolder);
    if (result == 4) {
        // The result may have come before update returned: then the
        // progress dialog has nothing left to show.
        if (!m_upgradeEnded) {
            // Before the first progress record: the package's file count,
            // the first file, nothing loaded yet.
            st_updataProcess start;
            start.fileCount = loader->fileCount();
            showScannerFirmwareProcess(upgradeProgressText(start));
        }
        return;
    }
    m_upgradeGroups.clear();
    const KV::KLoad::DescriptionFault fault = loader->descriptionFault();
    delete loader;
    reportRefusedUpgrade(result, fault);
}

void ReceiverFirmwareCommands::reportRefusedUpgrade(int code, const KV::KLoad::DescriptionFault &fault)
{
    if (code == 1 || code == 2)
        m_host->setStatusBarMsg(tr("当前选择路径文件为空或者路径有误"), true);
    else if (code == 3)
        m_host->setStatusBarMsg(tr("当前选择程序包不匹配"), true);
    else if (code == 5 || code == 6)
        m_host->setStatusBarMsg(descriptionFaultText(fault), true);
    m_host->hideProcessing();
}

void ReceiverFirmwareCommands::slot_upgradeScannerFirmwareProcess(ST_DATAPROCESS process)
{
    showScannerFirmwareProcess(upgradeProgressText(process));
}

void ReceiverFirmwareCommands::slot_upgradeScannerFirmwareComplete(bool ok)
{
    m_upgradeEnded = true;
    if (QObject *loader = sender())
        loader->deleteLater();
    if (ok && !m_upgradeGroups.isEmpty()) {
        m_upgradedPorts.append(m_upgradingPort);
        startNextUpgrade();
        return;
    }
    m_upgradeGroups.clear();
    if (ok)
        m_host->setStatusBarMsg(tr("接收卡固件程序更新成功"), false);
    else if (m_upgradedPorts.isEmpty())
        m_host->setStatusBarMsg(tr("接收卡固件程序更新失败"), true);
    else
        // Some controllers' cards run the new program already: the user
        // learns which, and that the others are to be upgraded again.
        m_host->setStatusBarMsg(tr("接收卡固件程序更新失败：%1 的接收卡未更新，%2 的接收卡已更新，请重新升级未更新的接收卡")
                                    .arg(m_upgradingPort, m_upgradedPorts.join(QStringLiteral(", "))),
                                true);
    m_upgradedPorts.clear();
    m_host->hideProcessing();
}

// ---- program versions ----------------------------------------------------------------

void ReceiverFirmwareCommands::slot_readFirmwareInfo()
{
    const QList<CabinetInfo *> cabinets = m_host->selectedCabinets();
    if (cabinets.isEmpty()) {
        m_host->setStatusBarMsg(tr("未选中要回读固件程序版本信息的箱体"), true);
        return;
    }
    if (cabinets.size() > 1) {
        m_host->setStatusBarMsg(tr("固件程序版本信息回读只支持单个箱体操作"), true);
        return;
    }
    if (!m_accessor)
        return;
    CabinetInfo *cabinet = cabinets.first();
    // A request the link refuses ends at once, like a failed read.
    if (!m_accessor->readScannerBoardProgramInfo(cabinet, ScannerFpgaProgram)) {
        failVersionRead(cabinet);
        return;
    }
    showScannerFirmwareProcess(tr("正在回读接收卡固件版本信息，请稍侯..."));
}

void ReceiverFirmwareCommands::failVersionRead(CabinetInfo *cabinet)
{
    if (cabinet)
        cabinet->setFirmwareInfo({});
    m_firmwareRows.clear();
    m_host->hideProcessing();
    m_host->setStatusBarMsg(tr("固件程序版本信息回读失败"), true);
}

void ReceiverFirmwareCommands::slot_completeReadProgramInfo(bool ok, CabinetInfo *cabinet, const QString &version,
                                                            const QString &remark)
{
    if (!m_accessor)
        return;
    if (!ok) {
        failVersionRead(cabinet);
        return;
    }
    if (m_accessor->getType() == ScannerFpgaProgram) {
        m_firmwareRows.clear();
        m_firmwareRows.append({QStringLiteral("FPGA"), version, remark});
        if (!m_accessor->readScannerBoardProgramInfo(cabinet, ScannerMcuProgram))
            failVersionRead(cabinet);
        return;
    }
    m_firmwareRows.append({QStringLiteral("MCU"), version, remark});
    if (cabinet)
        cabinet->setFirmwareInfo(m_firmwareRows);
    CabinetAdvanceInfoView *view = isShown(cabinet) ? m_host->cabinetAdvanceInfo() : nullptr;
    if (view)
        view->setFirmwareInfo(m_firmwareRows);
    m_host->hideProcessing();
    m_host->setStatusBarMsg(tr("固件程序版本信息回读成功"), false);
}

// ---- serial numbers, configuration file, correction type --------------------------------

void ReceiverFirmwareCommands::slot_readFlashInfo()
{
    const QList<CabinetInfo *> cabinets = m_host->selectedCabinets();
    if (cabinets.isEmpty()) {
        m_host->setStatusBarMsg(tr("未选中箱体"), true);
        return;
    }
    if (cabinets.size() > 1) {
        m_host->setStatusBarMsg(tr("当前操作只支持单个箱体"), true);
        return;
    }
    if (m_accessor)
        m_accessor->readScannerBoardSerialNumber(cabinets.first());
}

bool ReceiverFirmwareCommands::isShown(const CabinetInfo *cabinet) const
{
    // A read outlasts a click on another cabinet: its answers are that
    // cabinet's, not those of the card the panel shows now.
    return cabinet && m_host->showsCard(cabinet);
}

void ReceiverFirmwareCommands::slot_completedReadScannerSerialNumber(bool ok, int serial, CabinetInfo *cabinet)
{
    CabinetAdvanceInfoView *view = isShown(cabinet) ? m_host->cabinetAdvanceInfo() : nullptr;
    if (ok) {
        const QString text = serialNumberText(serial);
        if (cabinet)
            cabinet->setSerialNumber(text);
        if (view)
            view->setSerialNumber(text);
    } else if (view) {
        view->setSerialNumber(QStringLiteral("----"));
    }
    DeviceBaseInfo *device = cabinet ? cabinet->getDeviceInfo() : nullptr;
    if (!device)
        return;
    m_modulePort.reset(new PortInfo(device->getDevModelID(), device->getCommPortName(), device->getDeviceID(),
                                    device->isHasChildPort(), device->getPortCount(),
                                    quint8(cabinet->getUnPortID())));
    m_moduleCabinet = cabinet;
    if (m_accessor)
        m_accessor->readModuleSerialNumber(device, m_modulePort.get(), cabinet);
}

void ReceiverFirmwareCommands::slot_completedReadScannerSmartLedNumber(bool ok, int rows, int columns)
{
    CabinetAdvanceInfoView *view = isShown(m_moduleCabinet) ? m_host->cabinetAdvanceInfo() : nullptr;
    if (!view)
        return;
    if (ok) {
        view->setSmartLedRow(rows);
        view->setSmartLedColumn(columns);
    } else {
        view->setHideFlashIDInfo();
        view->setIsHasFlashIDInfo(false);
    }
}

void ReceiverFirmwareCommands::slot_completedReadScannerSmartLedSerialNumber(bool ok,
                                                                             const QMap<int, QString> &serials)
{
    CabinetAdvanceInfoView *view = isShown(m_moduleCabinet) ? m_host->cabinetAdvanceInfo() : nullptr;
    if (!ok || !view)
        return;
    view->setIsHasFlashIDInfo(true);
    view->setMapSerialNumber(serials);
    if (view->getIsShowFlashIDContent())
        view->setShowFlashIDInfo();
}

void ReceiverFirmwareCommands::slot_readScannerConfigFile(CabinetInfo *cabinet)
{
    const QString path = m_saveFile(m_host->dialogParent(), tr("保存接收卡配置文件"), m_host->projectPath(),
                                    tr("接收卡配置文件") + QStringLiteral(" (*.rcfgx)"));
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    const QString target = info.absolutePath() + QLatin1Char('/') + info.baseName();
    // The package is written under the name up to its first "." with its own ending.
    const QString written = target + QStringLiteral(".rcfgx");
    if (Controls::replacesUnaskedFile(path, written)
        && CustomMegBox::eraseQuestionMessageBox(m_host->dialogParent(), tr("提示"),
                                                 Controls::replaceFileQuestion(written), tr("确定"), tr("取消"))
               != 1)
        return;
    m_host->getCabinetConfigFile(cabinet, target);
}

void ReceiverFirmwareCommands::changeCorrectionType(int choice)
{
    static const int types[] = {0, 1, 3};
    if (choice >= 0 && choice <= 2)
        m_pendingCorrectionType = types[choice];
}

void ReceiverFirmwareCommands::slot_completedCabinetCorrectionOn(void *, bool ok)
{
    if (ok) {
        m_host->setCorrectionType(m_pendingCorrectionType);
        m_host->setStatusBarMsg(tr("切换校正类型成功！"), false);
    } else {
        m_host->setStatusBarMsg(tr("切换校正类型失败！"), true);
    }
}
