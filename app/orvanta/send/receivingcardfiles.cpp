#include "send/receivingcardfiles.h"

#include "adapter/devicedataadapter.h"
#include "adapter/devicepropertydata.h"
#include "cabinetlib/managecabinets.h"
#include "project/zipfolder.h"

#include "cabinetinfo.h"
#include "cabinetsreassemble.h"
#include "devicebaseinfo.h"
#include "scannercardfileaccessor.h"
#include "scannercardfilemanager.h"
#include "safefile.h"
#include "serializer.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <vector>

// ---- targets ----------------------------------------------------------------------------

CardTargets::~CardTargets()
{
    clear();
}

void CardTargets::clear()
{
    qDeleteAll(ports);
    ports.clear();
    devices.clear();
    cabinets.clear();
}

void AssembleOperatedCabinets(const QList<CabinetInfo *> &cabinets, const QList<DeviceBaseInfo *> &devices,
                              const PortLoading &loading, CardTargets &targets)
{
    QList<DeviceBaseInfo *> deviceList = devices;
    QList<CabinetInfo *> input = cabinets;
    CabinetsReassemble assembler(&deviceList);
    std::vector<std::unique_ptr<QMap<int, int>>> maps;
    for (DeviceBaseInfo *device : deviceList) {
        maps.emplace_back(new QMap<int, int>(loading ? loading(device) : QMap<int, int>()));
        assembler.SetDevicePortLoading(device, maps.back().get());
    }
    assembler.SetCabinets(&input);
    assembler.GetAssembleInfo(&targets.devices, &targets.ports, &targets.cabinets);
}

PortLoading adapterPortLoading(DeviceDataAdapter *adapter)
{
    QPointer<DeviceDataAdapter> guard(adapter);
    return [guard](DeviceBaseInfo *device) {
        QMap<int, int> counts;
        DevicePropertyData *data = nullptr;
        if (guard && device)
            guard->GetSendDeviceData(device, data);
        if (data)
            for (auto it = data->m_cabinetParams.cbegin(); it != data->m_cabinetParams.cend(); ++it)
                counts.insert(it.key(), it.value().size());
        return counts;
    };
}

// ---- the files --------------------------------------------------------------------------

ReceivingCardFiles::ReceivingCardFiles(ScannerCardFileAccessor *accessor, QObject *parent)
    : QObject(parent), m_accessor(accessor)
{
    if (accessor) {
        // The next package starts from the event loop, after the accessor's
        // own completion handling.
        connect(accessor, &ScannerCardFileAccessor::sendScannerBinDataToRegisterAddrComplete, this,
                &ReceivingCardFiles::sendCabinetConfigFileComplete, Qt::QueuedConnection);
        connect(accessor, &ScannerCardFileAccessor::signal_completedReadScannerCfgFile, this,
                &ReceivingCardFiles::getCabinetConfigFileComplete);
    }
}

ReceivingCardFiles::~ReceivingCardFiles()
{
    clearMap();
    clearBlocks();
    clearWriteTargets();
}

QString ReceivingCardFiles::appDataFolder() const
{
    return m_appData.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : m_appData;
}

QString ReceivingCardFiles::packagePath(const QString &configPath) const
{
    if (configPath.isEmpty())
        return QString();
    const QString root = QDir::cleanPath(QFileInfo(appDataFolder()).absoluteFilePath());
    // The path comes from a project or a cabinet record: it must not lead
    // out of the application-data folder.
    const QString joined = QDir::cleanPath(root + QLatin1Char('/') + configPath);
    if (!joined.startsWith(root + QLatin1Char('/')))
        return QString();
    const QFileInfo info(joined);
    if (info.exists()) {
        const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
        if (!info.canonicalFilePath().startsWith(canonicalRoot + QLatin1Char('/')))
            return QString();
    }
    return joined;
}

void ReceivingCardFiles::clearMap()
{
    for (QList<CabinetInfo *> &list : m_rcfgxCabinetMap)
        qDeleteAll(list);
    m_rcfgxCabinetMap.clear();
}

void ReceivingCardFiles::clearBlocks()
{
    qDeleteAll(m_rcvFileBlocks);
    m_rcvFileBlocks.clear();
}

void ReceivingCardFiles::clearWriteTargets()
{
    m_targets.reset();
    qDeleteAll(m_writeCabinets);
    m_writeCabinets.clear();
}

bool ReceivingCardFiles::sendRcfgxIsexist(const QList<CabinetInfo *> &cabinets)
{
    clearMap();
    for (const CabinetInfo *cabinet : cabinets) {
        if (!cabinet)
            continue;
        const QString key = cabinet->getCabinetConfigPath();
        const QString file = packagePath(key);
        if (file.isEmpty() || !QFileInfo(file).isFile())
            continue;
        auto *copy = new CabinetInfo;
        *copy = *cabinet;
        m_rcfgxCabinetMap[key].append(copy);
    }
    return !m_rcfgxCabinetMap.isEmpty();
}

void ReceivingCardFiles::sendScannerConfigData(bool sendFiles, std::function<void(bool)> done)
{
    if (m_sendDone || m_writing) {
        // One file step at a time; a second one ends at once.
        if (done)
            done(false);
        return;
    }
    m_sendRcvFiles = sendFiles;
    m_sendDone = std::move(done);
    if (!m_sendRcvFiles || m_rcfgxCabinetMap.isEmpty()) {
        endSendStep(true);
        return;
    }
    if (!writeNextOfSend())
        endSendStep(false);
}

bool ReceivingCardFiles::writeNextOfSend()
{
    const QString key = m_rcfgxCabinetMap.firstKey();
    const QList<CabinetInfo *> copies = m_rcfgxCabinetMap.take(key);
    return writePackage(copies, packagePath(key));
}

void ReceivingCardFiles::endSendStep(bool ok)
{
    m_sendRcvFiles = false;
    std::function<void(bool)> done = std::move(m_sendDone);
    m_sendDone = nullptr;
    if (done)
        done(ok);
}

bool ReceivingCardFiles::sendCabinetConfigFile(const QList<CabinetInfo *> &cabinets, const QString &packageFile)
{
    if (m_writing || cabinets.isEmpty())
        return false;
    QList<CabinetInfo *> copies;
    for (const CabinetInfo *cabinet : cabinets) {
        if (!cabinet)
            continue;
        auto *copy = new CabinetInfo;
        *copy = *cabinet;
        copies << copy;
    }
    return writePackage(copies, packageFile);
}

bool ReceivingCardFiles::writePackage(const QList<CabinetInfo *> &copies, const QString &packageFile)
{
    if (copies.isEmpty() || !m_accessor) {
        qDeleteAll(copies);
        return false;
    }
    const QStringList files = packageFile.isEmpty() ? QStringList()
                                                    : ManageCabinets::getInstance()->extraRcfgxFile(packageFile);
    if (files.isEmpty()) {
        qDeleteAll(copies);
        if (m_hooks.critical)
            m_hooks.critical(tr("提示"), tr("文件不合法，请选择rcfgx文件！"));
        emit signal_packageWritten(false);
        return false;
    }
    const QString bin = ManageCabinets::getFileFromList(files, QStringLiteral(".bin"));
    clearBlocks();
    bool loaded = false;
    if (!bin.isEmpty()) {
        ScannerCardFileManager manager;
        loaded = manager.loadScannerCardFile(bin, m_rcvFileBlocks);
    }
    ManageCabinets::getInstance()->removeTempDir(QFileInfo(files.first()).absolutePath());
    if (!loaded) {
        qDeleteAll(copies);
        packageFailed(tr("更新参数失败"), tr("更新参数失败！"));
        return false;
    }

    clearWriteTargets();
    m_writeCabinets = copies;
    m_targets.reset(new CardTargets);
    AssembleOperatedCabinets(m_writeCabinets, m_hooks.devices ? m_hooks.devices() : QList<DeviceBaseInfo *>(),
                             m_hooks.portLoading, *m_targets);
    m_writing = true;
    if (!m_accessor->sendAllScannerDataPackage(m_rcvFileBlocks, m_targets->devices, m_targets->ports,
                                               m_targets->cabinets)) {
        m_writing = false;
        clearBlocks();
        clearWriteTargets();
        packageFailed(tr("更新参数失败"), tr("更新参数失败！"));
        return false;
    }
    if (m_hooks.showProgress)
        m_hooks.showProgress(tr("正在更新接收卡参数，请稍候。"));
    return true;
}

void ReceivingCardFiles::packageFailed(const QString &status, const QString &box)
{
    if (m_hooks.status)
        m_hooks.status(status, true);
    if (m_hooks.warning)
        m_hooks.warning(tr("提示"), box);
    emit signal_packageWritten(false);
}

void ReceivingCardFiles::sendCabinetConfigFileComplete(bool ok)
{
    if (!m_writing)
        return;
    m_writing = false;
    clearBlocks();
    clearWriteTargets();
    const bool inSend = bool(m_sendDone);
    if (ok) {
        emit signal_packageWritten(true);
        if (!inSend)
            return;
        if (m_rcfgxCabinetMap.isEmpty())
            endSendStep(true);
        else if (!writeNextOfSend())
            endSendStep(false);
        return;
    }
    if (m_hooks.status)
        m_hooks.status(tr("更新参数失败"), true);
    if (m_hooks.warning)
        m_hooks.warning(tr("提示"), tr("更新参数失败！"));
    if (!inSend) {
        if (m_hooks.hideProgress)
            m_hooks.hideProgress();
        emit signal_packageWritten(false);
        return;
    }
    emit signal_packageWritten(false);
    // The rest of the send's packages stay unwritten; the send ends failed.
    endSendStep(false);
}

// ---- read-back ----------------------------------------------------------------------------

bool ReceivingCardFiles::getCabinetConfigFile(CabinetInfo *cabinet, const QString &targetPath)
{
    if (!cabinet || !m_accessor || m_reading || targetPath.isEmpty())
        return false;
    m_readRcfgxCabinet.reset(new CabinetInfo);
    *m_readRcfgxCabinet = *cabinet;
    m_readRcfgxPath = targetPath;
    m_reading = true;
    if (m_hooks.showProgress)
        m_hooks.showProgress(tr("正在读取接收卡参数，请稍候。"));
    m_accessor->readScannerBoardCfgFile(m_readRcfgxCabinet.get());
    return true;
}

void ReceivingCardFiles::getCabinetConfigFileComplete(bool ok, const QList<HWBinDataBlockInfo *> &blocks)
{
    if (!m_reading)
        return;
    m_reading = false;
    QString reason;
    const bool written = ok && writePackageFiles(blocks, &reason);
    if (m_hooks.status) {
        if (written)
            m_hooks.status(tr("读取参数成功"), false);
        else if (reason.isEmpty())
            m_hooks.status(tr("读取参数失败"), true);
        else
            // The status bar holds one line.
            m_hooks.status(tr("读取参数失败：%1").arg(reason.replace(QLatin1Char('\n'), QLatin1Char(' '))), true);
    }
    if (m_hooks.hideProgress)
        m_hooks.hideProgress();
    emit signal_readBackFinished(written);
}

bool ReceivingCardFiles::writePackageFiles(const QList<HWBinDataBlockInfo *> &blocks, QString *reason)
{
    // What the user can mend (a full disk, no right) is named with the failure.
    ManageCabinets *cabinets = ManageCabinets::getInstance();
    const QString folder = cabinets->createTempDir(m_readRcfgxPath);
    if (folder.isEmpty()) {
        *reason = SafeFile::saveFailure(QDir::tempPath(), tr("临时文件夹无法创建"));
        return false;
    }
    const QString entry = QFileInfo(folder).fileName();
    ScannerCardFileManager manager;
    if (!manager.creatScannerCardFile(folder + QLatin1Char('/') + entry + QStringLiteral(".bin"), blocks)) {
        *reason = manager.errorString();
        cabinets->removeTempDir(folder);
        return false;
    }
    ParsePell pell;
    pell.Width = int(m_readRcfgxCabinet->getWidth());
    pell.Height = int(m_readRcfgxCabinet->getHeight());
    SerializeToXML serializer;
    const QString xml = folder + QLatin1Char('/') + entry + QStringLiteral(".xml");
    if (!serializer.saveXml(&pell, xml, QStringList(), false, true)) {
        *reason = SafeFile::saveFailure(xml, serializer.errorString());
        cabinets->removeTempDir(folder);
        return false;
    }
    // Packed apart and renamed over the target only when whole: the user may
    // have chosen to replace a package, which a failed save must not cost.
    const QString archive = m_readRcfgxPath + QStringLiteral(".rcfgx");
    QString error;
    const bool packed = ZipFolder::pack(folder, archive, &error, reason) == ZipFolder::Result::Ok;
    if (!packed && reason->isEmpty())
        *reason = SafeFile::saveFailure(archive, error);
    cabinets->removeTempDir(folder);
    return packed;
}
