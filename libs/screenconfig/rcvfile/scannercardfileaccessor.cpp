#include "scannercardfileaccessor.h"

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "devicebaseinfo.h"
#include "isoftspaceoperbase.h"
#include "kivocurrencycommon.h"
#include "packagerequest.h"
#include "screenconfiglog.h"
#include "tgprotocolparser.h"

#include <cmath>

namespace {

const QString TagDev = QStringLiteral("BroadCastDevSendData");
const QString TagPort = QStringLiteral("BroadCastPortSendData");
const QString TagCabinet = QStringLiteral("SingleCabinetSendData");
const QString TagCfgRead = QStringLiteral("ScannerSmartledCfgFileData");
const QString TagModelId = QStringLiteral("ScannerBoardModelID");
const QString TagSerial = QStringLiteral("ScannerBoardSerialNumber");
const QString TagModuleCmd = QStringLiteral("ScannerModuleOperCmd");
const QString TagSmartEnabled = QStringLiteral("ScannerSmartledEnabled");
const QString TagSmartNumbers = QStringLiteral("ScannerSmartledNumbers");
const QString TagSmartSerial = QStringLiteral("ScannerSmartledSerialNumber");
const QString TagAngle = QStringLiteral("ScannerBoardAngle");
const QString TagMcu = QStringLiteral("Mcu_info");
const QString TagFpga = QStringLiteral("FPGA_Info");
const QString TagSendAngle = QStringLiteral("SendScannerBoardAngle");
const QString TagRecalculate = QStringLiteral("scannerrecalculatecmd");
const QString TagOpenAllBeacon = QStringLiteral("OpenAllScannerBeacon");
const QString TagCloseAllBeacon = QStringLiteral("CloseAllScannerBeacon");
const QString TagOpenBeacon = QStringLiteral("OpenScannerBeacon");
const QString TagCloseBeacon = QStringLiteral("CloseScannerBeacon");
const QString TagCorrection = QStringLiteral("CorrectionOn");
const QString TagReadCorrection = QStringLiteral("ReadCorrectionOn");
const QString TagCorrectionSlv = QStringLiteral("CorrectionOnSlv");
const QString TagReadCorrectionSlv = QStringLiteral("ReadCorrectionOnSlv");

constexpr int BlockWriteTimeout = 3000;
constexpr int CfgReadTimeout = 5000;
constexpr int ReadTimeout = 3000;
constexpr int ProgramTimeout = 5000;
constexpr quint8 AllPorts = 0xFF;
constexpr quint16 AllCards = 0xFFFF;

enum Phase { PhaseDevices = 0, PhasePorts = 1, PhaseCabinets = 2, PhaseDone = 3 };

QByteArray scannerReplyBytes(PackageBase *reply)
{
    auto *read = qobject_cast<PackageRequestReadData *>(reply);
    return read ? read->data() : QByteArray();
}

// What a completion slot needs of a reply; the reply is released here.
struct TakenReply
{
    bool ok;
    QString tag;
    QByteArray data;
};

TakenReply takeReply(PackageBase *reply)
{
    TakenReply taken{reply->isPackageSuccess(), reply->getTag(), scannerReplyBytes(reply)};
    PackageBase::clear(reply);
    return taken;
}

quint16 scannerU16At(const QByteArray &bytes, int at)
{
    return quint16(quint8(bytes.at(at)) | (quint8(bytes.at(at + 1)) << 8));
}

void appendU16(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// Whole part (toward zero) and hundredths of a real number.
void splitHundredths(double value, int &whole, int &hundredths)
{
    whole = int(std::trunc(value));
    hundredths = int(std::trunc(((value - whole) + 0.005) * 100));
}

} // namespace

ScannerCardFileAccessor::ScannerCardFileAccessor(IOrvServerBaseProxy *proxy)
    : HardwareInteractBase(proxy)
{
}

ScannerCardFileAccessor::~ScannerCardFileAccessor()
{
    deleteReadBlockCfg();
}

const QList<ScannerCardFileAccessor::ConfigBlockEntry> &ScannerCardFileAccessor::configBlockTable()
{
    static const QList<ConfigBlockEntry> table = {
        {0x02000101, 1, 25, 0x20},  {0x03000800, 2048, 0, 0}, {0x02000104, 1, 0, 0x00},
        {0x02000000, 83, 0, 0},     {0x02000054, 70, 0, 0},   {0x0200009B, 100, 0, 0},
        {0x02000130, 34, 0, 0},     {0x0E000000, 256, 0, 0},  {0x0F000000, 256, 0, 0},
        {0x10000000, 256, 0, 0},    {0x03000000, 160, 0, 0},  {0x04000000, 2048, 0, 0},
        {0x05000000, 1024, 0, 0},   {0x01000019, 11, 0, 0},   {0x01000019, 11, 0, 0},
        {0x0100005E, 11, 0, 0},     {0x0100005E, 11, 0, 0},   {0x0200016B, 1, 0, 0x00},
        {0x03002000, 32, 0, 0},     {0x03000780, 68, 0, 0},   {0x02000100, 1, 0, 0x00},
        {0x02000102, 1, 0, 0x00},   {0x02000101, 1, 0, 0x00}, {0x02000101, 1, 0, 0x01},
        {0x01000012, 1, 2000, 0x00}, {0x02000165, 1, 0, 0x00}, {0x02000166, 1, 0, 0x00},
    };
    return table;
}

bool ScannerCardFileAccessor::isAllowedBlockRange(int reg, int length)
{
    if (length <= 0)
        return false;
    const qint64 start = quint32(reg);
    const qint64 end = start + length;
    for (const ConfigBlockEntry &entry : configBlockTable()) {
        const qint64 entryStart = quint32(entry.reg);
        if (start >= entryStart && end <= entryStart + entry.length)
            return true;
    }
    return false;
}

bool ScannerCardFileAccessor::targetOf(const CabinetInfo *cabinet, Target &target)
{
    if (!cabinet || !cabinet->getDeviceInfo())
        return false;
    const DeviceBaseInfo *device = cabinet->getDeviceInfo();
    target.portName = device->getCommPortName();
    target.device = quint8(device->getDeviceID());
    target.port = quint8(cabinet->getUnPortID());
    target.card = cabinet->getUnConnectID();
    return true;
}

bool ScannerCardFileAccessor::checkTarget(const DeviceBaseInfo *device, const PortInfo *port,
                                          const CabinetInfo *cabinet, Target &target)
{
    if (!device || !port || !cabinet)
        return false;
    if (device->getCommPortName().isEmpty() || device->getDeviceID() < 0 || port->getPortIndex() == AllPorts
        || cabinet->getUnConnectID() == AllCards)
        return false;
    target.portName = device->getCommPortName();
    target.device = quint8(device->getDeviceID());
    target.port = port->getPortIndex();
    target.card = cabinet->getUnConnectID();
    return true;
}

// ---- configuration read ------------------------------------------------------

void ScannerCardFileAccessor::deleteReadBlockCfg()
{
    const QList<HWBinDataBlockInfo *> blocks = m_cfgBlocks;
    m_cfgBlocks.clear();
    qDeleteAll(blocks);
}

void ScannerCardFileAccessor::readScannerBoardCfgFile(CabinetInfo *cabinet)
{
    deleteReadBlockCfg();
    for (const ConfigBlockEntry &entry : configBlockTable()) {
        const QByteArray data = entry.length == 1 ? QByteArray(1, char(entry.fixedData)) : QByteArray();
        m_cfgBlocks.append(new HWBinDataBlockInfo(HWBinDataBlockInfo::HeadSize + entry.length,
                                                  HWBinDataBlockInfo::RegisterDataType, entry.reg, entry.length,
                                                  entry.timeout, data));
    }
    m_readIndex = 0;
    m_readToken = nextToken();
    m_readCabinet = cabinet;
    Target t;
    if (!targetOf(cabinet, t)) {
        // Nothing can be read from a cabinet that is not wired to a device.
        emit signal_completedReadScannerCfgFile(false, m_cfgBlocks);
        return;
    }
    readNextScannerBoardCfg(cabinet);
}

void ScannerCardFileAccessor::readNextScannerBoardCfg(CabinetInfo *cabinet)
{
    while (m_readIndex < m_cfgBlocks.size() && m_cfgBlocks.at(m_readIndex)->realDataLength() <= 1)
        ++m_readIndex;
    if (m_readIndex >= m_cfgBlocks.size()) {
        emit signal_completedReadScannerCfgFile(true, m_cfgBlocks);
        return;
    }
    Target t;
    const HWBinDataBlockInfo *block = m_cfgBlocks.at(m_readIndex);
    if (!targetOf(cabinet, t)
        || !submitRead(TGProtocolParser::readspecialpack(t.portName, t.device, t.port, t.card, DeviceTypeReceiver,
                                                         CfgReadTimeout, TagCfgRead, quint32(block->registerAddress()),
                                                         block->realDataLength()),
                       &ScannerCardFileAccessor::slot_completedReadScannerCfgFileData, Qt::AutoConnection,
                       m_readToken))
        emit signal_completedReadScannerCfgFile(false, m_cfgBlocks);
}

void ScannerCardFileAccessor::slot_completedReadScannerCfgFileData(void *, PackageBase *reply)
{
    const bool ours = reply && reply->getTag() == TagCfgRead && tokenOf(reply) == m_readToken
        && m_readIndex < m_cfgBlocks.size();
    if (!ours) {
        TGProtocolParser::DeletcPackage(reply);
        return;
    }
    const bool ok = reply->isPackageSuccess();
    const QByteArray data = scannerReplyBytes(reply);
    TGProtocolParser::DeletcPackage(reply);
    HWBinDataBlockInfo *block = m_cfgBlocks.at(m_readIndex);
    if (!ok || data.size() != block->realDataLength()) {
        emit signal_completedReadScannerCfgFile(false, m_cfgBlocks);
        return;
    }
    block->setData(data);
    ++m_readIndex;
    readNextScannerBoardCfg(m_readCabinet);
}

// ---- block write ------------------------------------------------------------------

bool ScannerCardFileAccessor::sendAllScannerDataPackage(const QList<HWBinDataBlockInfo *> &blocks,
                                                        const QList<DeviceBaseInfo *> &devices,
                                                        const QList<PortInfo *> &ports,
                                                        const QList<CabinetInfo *> &cabinets)
{
    if (blocks.isEmpty() || (devices.isEmpty() && ports.isEmpty() && cabinets.isEmpty()))
        return false;
    for (const HWBinDataBlockInfo *block : blocks) {
        if (!block || block->type() != HWBinDataBlockInfo::RegisterDataType)
            return false;
        // The blocks may come from a file: write whole blocks only, and only
        // into the registers a card's configuration consists of.
        if (block->data().size() != block->realDataLength()
            || !isAllowedBlockRange(block->registerAddress(), block->realDataLength())) {
            qCWarning(lcScreenConfig) << "Receiving-card block refused: register"
                                      << QString::number(quint32(block->registerAddress()), 16) << "length"
                                      << block->realDataLength();
            return false;
        }
    }
    m_writeBlocks = blocks;
    m_writeDevices = devices;
    m_writePorts = ports;
    m_writeCabinets = cabinets;
    m_writeToken = nextToken();
    return startPhaseFrom(PhaseDevices);
}

// Starts block 0 of target 0 in the first non-empty phase from phase on.
bool ScannerCardFileAccessor::startPhaseFrom(int phase)
{
    m_blockIndex = 0;
    m_targetIndex = 0;
    for (m_phase = phase; m_phase < PhaseDone; ++m_phase) {
        if (m_phase == PhaseDevices && !m_writeDevices.isEmpty())
            return sendDataToRegisterAddrByDev(0, 0);
        if (m_phase == PhasePorts && !m_writePorts.isEmpty())
            return sendDataToRegisterAddrByPort(0, 0);
        if (m_phase == PhaseCabinets && !m_writeCabinets.isEmpty())
            return sendDataToRegisterAddrByCabinet(0, 0);
    }
    return false;
}

bool ScannerCardFileAccessor::sendDataToRegisterAddrByDev(int blockIndex, int targetIndex)
{
    const DeviceBaseInfo *device = m_writeDevices.value(targetIndex);
    const HWBinDataBlockInfo *block = m_writeBlocks.value(blockIndex);
    if (!device || !block)
        return false;
    return sendDataToRegisterAddr(device->getCommPortName(), quint8(device->getDeviceID()), block->registerAddress(),
                                  AllPorts, AllCards, TagDev, block->data());
}

bool ScannerCardFileAccessor::sendDataToRegisterAddrByPort(int blockIndex, int targetIndex)
{
    const PortInfo *port = m_writePorts.value(targetIndex);
    const HWBinDataBlockInfo *block = m_writeBlocks.value(blockIndex);
    if (!port || !block)
        return false;
    return sendDataToRegisterAddr(port->getCommPortName(), quint8(port->getDeviceID()), block->registerAddress(),
                                  port->getPortIndex(), AllCards, TagPort, block->data());
}

bool ScannerCardFileAccessor::sendDataToRegisterAddrByCabinet(int blockIndex, int targetIndex)
{
    Target t;
    const HWBinDataBlockInfo *block = m_writeBlocks.value(blockIndex);
    if (!block || !targetOf(m_writeCabinets.value(targetIndex), t))
        return false;
    return sendDataToRegisterAddr(t.portName, t.device, block->registerAddress(), t.port, t.card, TagCabinet,
                                  block->data());
}

bool ScannerCardFileAccessor::sendDataToRegisterAddr(const QString &portName, quint8 device, int reg, quint8 port,
                                                     quint16 card, const QString &tag, const QByteArray &data)
{
    return submitWrite(TGProtocolParser::WriteScannerRegisterAddressData(portName, device, reg, port, card,
                                                                         BlockWriteTimeout, tag, data),
                       &ScannerCardFileAccessor::completeSendDataToRegisterAddr, Qt::BlockingQueuedConnection,
                       m_writeToken);
}

void ScannerCardFileAccessor::completeSendDataToRegisterAddr(void *, PackageBase *reply)
{
    if (!reply)
        return;
    const QString tag = reply->getTag();
    const bool ours = tokenOf(reply) == m_writeToken && (tag == TagDev || tag == TagPort || tag == TagCabinet);
    const bool ok = reply->getAckCode() == 0 && reply->getCommResult() == CommResults::ok
        && reply->getPackResult() == PackageResults::ok;
    reply->disconnect(this);
    reply->deleteLater();
    if (!ours)
        return;
    if (!ok || !writeNextAfterSuccess())
        emit sendScannerBinDataToRegisterAddrComplete(false);
}

// After a successful write: the next block, the next target, or the next
// phase; emits success when everything is written. False when the next write
// cannot be issued.
bool ScannerCardFileAccessor::writeNextAfterSuccess()
{
    int targetCount = 0;
    if (m_phase == PhaseDevices)
        targetCount = m_writeDevices.size();
    else if (m_phase == PhasePorts)
        targetCount = m_writePorts.size();
    else
        targetCount = m_writeCabinets.size();

    if (m_blockIndex + 1 < m_writeBlocks.size()) {
        ++m_blockIndex;
    } else if (m_targetIndex + 1 < targetCount) {
        ++m_targetIndex;
        m_blockIndex = 0;
    } else {
        if (m_phase + 1 >= PhaseDone
            || (m_phase + 1 == PhasePorts && m_writePorts.isEmpty() && m_writeCabinets.isEmpty())
            || (m_phase + 1 == PhaseCabinets && m_writeCabinets.isEmpty())) {
            m_blockIndex = 0;
            m_targetIndex = 0;
            m_phase = PhaseDone;
            emit sendScannerBinDataToRegisterAddrComplete(true);
            return true;
        }
        return startPhaseFrom(m_phase + 1);
    }
    if (m_phase == PhaseDevices)
        return sendDataToRegisterAddrByDev(m_blockIndex, m_targetIndex);
    if (m_phase == PhasePorts)
        return sendDataToRegisterAddrByPort(m_blockIndex, m_targetIndex);
    return sendDataToRegisterAddrByCabinet(m_blockIndex, m_targetIndex);
}

// ---- identity and status reads -----------------------------------------------------

bool ScannerCardFileAccessor::readScannerBoardModelID(DeviceBaseInfo *device, PortInfo *port, CabinetInfo *cabinet)
{
    Target t;
    if (!checkTarget(device, port, cabinet, t))
        return false;
    return submitRead(TGProtocolParser::readScannerModeID(t.portName, t.device, t.port, t.card, ReadTimeout, TagModelId),
                      &ScannerCardFileAccessor::slot_completedReadScannerModeID, Qt::AutoConnection);
}

void ScannerCardFileAccessor::slot_completedReadScannerModeID(void *, PackageBase *reply)
{
    if (!reply)
        return;
    const auto [ok, tag, data] = takeReply(reply);
    if (ok && tag != TagModelId)
        return;
    m_modelId = ok && data.size() == 2 ? scannerU16At(data, 0) : -1;
    emit signal_completedReadScannerModeID(m_modelId != -1, m_modelId);
}

bool ScannerCardFileAccessor::readScannerBoardSerialNumber(CabinetInfo *cabinet)
{
    Target t;
    if (!targetOf(cabinet, t))
        return false;
    m_selectedCabinet = cabinet;
    return submitRead(
        TGProtocolParser::readScannerSerialNumber(t.portName, t.device, t.port, t.card, ReadTimeout, TagSerial),
        &ScannerCardFileAccessor::slot_completedReadScannerSerialNumber, Qt::AutoConnection);
}

void ScannerCardFileAccessor::slot_completedReadScannerSerialNumber(void *, PackageBase *reply)
{
    if (!reply)
        return;
    const auto [ok, tag, data] = takeReply(reply);
    if (ok && tag != TagSerial)
        return;
    m_serialNumber = ok && data.size() == 2 ? scannerU16At(data, 0) : -1;
    emit signal_completedReadScannerSerialNumber(m_serialNumber != -1, m_serialNumber, m_selectedCabinet);
}

bool ScannerCardFileAccessor::readModuleSerialNumber(DeviceBaseInfo *device, PortInfo *port, CabinetInfo *cabinet)
{
    Target t;
    if (!checkTarget(device, port, cabinet, t))
        return false;
    m_selectedDevice = device;
    m_selectedPort = port;
    m_selectedCabinet = cabinet;
    // 00 00 FF FF FF 00 00 20 00, then the record size.
    QByteArray cmd = QByteArray::fromHex("0000FFFFFF00002000");
    appendU16(cmd, ModuleRecordSize);
    return submitWrite(TGProtocolParser::writeScannerMoudleOperCmd(t.portName, t.device, t.port, t.card, ReadTimeout,
                                                                    TagModuleCmd, false, cmd),
                       &ScannerCardFileAccessor::slot_completedWriteScannerModuleOperCmd,
                       Qt::BlockingQueuedConnection);
}

void ScannerCardFileAccessor::slot_completedWriteScannerModuleOperCmd(void *, PackageBase *reply)
{
    if (!reply)
        return;
    const auto [ok, tag, data] = takeReply(reply);
    Q_UNUSED(data)
    if (ok && tag != TagModuleCmd)
        return;
    if (!ok || !readScannerSmartLedNumber(m_selectedDevice, m_selectedPort, m_selectedCabinet)) {
        m_moduleSerials.clear();
        emit signal_completedReadScannerSmartLedSerialNumber(false, m_moduleSerials);
    }
}

bool ScannerCardFileAccessor::readScannerSmartLedNumber(DeviceBaseInfo *device, PortInfo *port, CabinetInfo *cabinet)
{
    Target t;
    if (!checkTarget(device, port, cabinet, t))
        return false;
    m_selectedDevice = device;
    m_selectedPort = port;
    m_selectedCabinet = cabinet;
    return submitRead(
        TGProtocolParser::readScannerSmartLedNumber(t.portName, t.device, t.port, t.card, ReadTimeout, TagSmartNumbers),
        &ScannerCardFileAccessor::slot_completedReadScannerSmartLedNumber, Qt::AutoConnection);
}

void ScannerCardFileAccessor::slot_completedReadScannerSmartLedNumber(void *, PackageBase *reply)
{
    if (!reply)
        return;
    const auto [ok, tag, data] = takeReply(reply);
    if (ok && tag != TagSmartNumbers)
        return;
    // A reply that does not start with 2, 5 carries no module counts: it
    // ends the chain as a failed count read instead of silently.
    if (!ok || data.size() != 5 || quint8(data.at(0)) != 2 || quint8(data.at(1)) != 5) {
        m_smartCountA = -1;
        m_smartCountB = -1;
        emit signal_completedReadScannerSmartLedNumber(false, -1, -1);
        return;
    }
    m_smartCountA = quint8(data.at(2));
    m_smartCountB = quint8(data.at(3));
    emit signal_completedReadScannerSmartLedNumber(true, m_smartCountA, m_smartCountB);
    m_moduleCount = m_smartCountA * m_smartCountB;
    if (m_moduleCount == 0) {
        // No modules: nothing to read (a read of 0 bytes would be refused).
        m_moduleSerials.clear();
        emit signal_completedReadScannerSmartLedSerialNumber(true, m_moduleSerials);
        return;
    }
    if (m_moduleCount > MaxModuleCount)
        qCWarning(lcScreenConfig) << "Module count" << m_smartCountA << "x" << m_smartCountB
                                  << "exceeds the module record space";
    if (!readScannerSmartLedSerialNumber(m_selectedDevice, m_selectedPort, m_selectedCabinet)) {
        m_moduleSerials.clear();
        emit signal_completedReadScannerSmartLedSerialNumber(false, m_moduleSerials);
    }
}

bool ScannerCardFileAccessor::readScannerSmartLedSerialNumber(DeviceBaseInfo *device, PortInfo *port,
                                                              CabinetInfo *cabinet)
{
    Target t;
    if (!checkTarget(device, port, cabinet, t) || m_moduleCount <= 0 || m_moduleCount > MaxModuleCount)
        return false;
    return submitRead(TGProtocolParser::readScannerSmartLedSerialNumber(t.portName, t.device, t.port, t.card,
                                                                        ModuleRecordSize * m_moduleCount,
                                                                        ProgramTimeout, TagSmartSerial),
                      &ScannerCardFileAccessor::slot_completedReadScannerSmartLedSerialNumber, Qt::AutoConnection);
}

void ScannerCardFileAccessor::slot_completedReadScannerSmartLedSerialNumber(void *, PackageBase *reply)
{
    if (!reply)
        return;
    const auto [ok, tag, data] = takeReply(reply);
    if (ok && tag != TagSmartSerial)
        return;
    m_moduleSerials.clear();
    if (!ok || data.size() != ModuleRecordSize * m_moduleCount) {
        emit signal_completedReadScannerSmartLedSerialNumber(false, m_moduleSerials);
        return;
    }
    for (int i = 0; i < m_moduleCount; ++i) {
        const QByteArray record = data.mid(ModuleRecordSize * i, ModuleRecordSize);
        if (!isCheckOK(record)) {
            m_moduleSerials.insert(i, QStringLiteral("----"));
            continue;
        }
        QByteArray text = record.left(240);
        const int end = text.indexOf('\0');
        if (end >= 0)
            text.truncate(end);
        m_moduleSerials.insert(i, QString::fromUtf8(text));
    }
    emit signal_completedReadScannerSmartLedSerialNumber(true, m_moduleSerials);
}

bool ScannerCardFileAccessor::isCheckOK(const QByteArray &record)
{
    if (record.size() < 244)
        return false;
    return getCheck(record.left(240)) == scannerU16At(record, 240) && quint8(record.at(242)) == 0x5A
        && quint8(record.at(243)) == 0xA5;
}

quint16 ScannerCardFileAccessor::getCheck(const QByteArray &bytes)
{
    quint16 sum = 0;
    for (char c : bytes)
        sum = quint16(sum + quint8(c));
    return sum;
}

bool ScannerCardFileAccessor::readScannerSmartLedEnable(DeviceBaseInfo *device, PortInfo *port, CabinetInfo *cabinet)
{
    Target t;
    if (!checkTarget(device, port, cabinet, t))
        return false;
    return submitRead(
        TGProtocolParser::readScannerSmartLedEnable(t.portName, t.device, t.port, t.card, ReadTimeout, TagSmartEnabled),
        &ScannerCardFileAccessor::slot_completedReadScannerSmartLedEnable, Qt::AutoConnection);
}

void ScannerCardFileAccessor::slot_completedReadScannerSmartLedEnable(void *, PackageBase *reply)
{
    if (!reply)
        return;
    const auto [ok, tag, data] = takeReply(reply);
    if (ok && tag != TagSmartEnabled)
        return;
    const bool valid = ok && data.size() == 1;
    m_smartLedEnabled = valid && quint8(data.at(0)) == 5;
    emit signal_completedReadScannerSmartLedEnable(valid, m_smartLedEnabled);
}

bool ScannerCardFileAccessor::readScannerBoardAngle(DeviceBaseInfo *device, PortInfo *port, CabinetInfo *cabinet)
{
    Target t;
    if (!checkTarget(device, port, cabinet, t))
        return false;
    return submitRead(TGProtocolParser::readScannerBoardAngle(t.portName, t.device, t.port, t.card, ReadTimeout, TagAngle),
                      &ScannerCardFileAccessor::slot_completedReadScannerBoardAngle, Qt::AutoConnection);
}

void ScannerCardFileAccessor::slot_completedReadScannerBoardAngle(void *, PackageBase *reply)
{
    if (!reply)
        return;
    const auto [ok, tag, data] = takeReply(reply);
    if (ok && tag != TagAngle)
        return;
    const bool valid = ok && data.size() == 1;
    m_angle = valid ? quint8(data.at(0)) : 0;
    emit signal_completedReadScannerBoardAngle(valid, m_angle);
}

bool ScannerCardFileAccessor::readScannerBoardProgramInfo(CabinetInfo *cabinet, ScannerDataType type)
{
    Target t;
    if (!targetOf(cabinet, t))
        return false;
    m_programType = type;
    PackageRequestReadData *request = type == ScannerMcuProgram
        ? TGProtocolParser::readScannerMCUinfo(t.portName, t.device, t.port, t.card, ProgramTimeout, TagMcu)
        : TGProtocolParser::readScannerFPGAInfo(t.portName, t.device, t.port, t.card, ProgramTimeout, TagFpga);
    if (request)
        request->setUserToken(cabinet);
    return submitRead(request, &ScannerCardFileAccessor::slot_completedReadProgaemInfo, Qt::AutoConnection);
}

void ScannerCardFileAccessor::slot_completedReadProgaemInfo(void *, PackageBase *reply)
{
    if (!reply)
        return;
    auto *cabinet = static_cast<CabinetInfo *>(reply->getUserToken());
    const auto [ok, tag, data] = takeReply(reply);
    if (ok && tag != TagMcu && tag != TagFpga)
        return;
    if (!ok || data.size() != 256) {
        emit signal_completeReadProgramInfo(false, cabinet, QString(), QString());
        return;
    }
    const QString version = QStringLiteral("V") + KivoCurrencyCommon::GetVerInfo(data.mid(4, 4));
    const QString remarks = KivoCurrencyCommon::GetRemarks(data.mid(8));
    if (tag == TagMcu)
        qCDebug(lcScreenConfig).noquote() << "version:" << version << "  remarks:" << remarks;
    else
        qCDebug(lcScreenConfig).noquote() << "version2:" << version << "  remarks2:" << remarks;
    emit signal_completeReadProgramInfo(true, cabinet, version, remarks);
}

// ---- mounting angles ------------------------------------------------------------------

bool ScannerCardFileAccessor::sendScannerBoardAgnle(const QList<CabinetInfo *> &cabinets)
{
    if (cabinets.isEmpty())
        return false;
    m_angleCabinets = cabinets;
    m_angleIndex = 0;
    return writeCurrentAngle();
}

bool ScannerCardFileAccessor::writeCurrentAngle()
{
    Target t;
    const CabinetInfo *cabinet = m_angleCabinets.value(m_angleIndex);
    if (!targetOf(cabinet, t))
        return false;
    return sendScannerBoardAngleData(t, QByteArray(1, char(cabinet->getScannerAngle())));
}

bool ScannerCardFileAccessor::sendScannerBoardAngleData(const Target &t, const QByteArray &data)
{
    return submitWrite(TGProtocolParser::writeScannerBoardAngle(t.portName, t.device, t.port, t.card, ReadTimeout,
                                                                 TagSendAngle, false, data),
                       &ScannerCardFileAccessor::slot_completedWriteScannerBoardAngle, Qt::BlockingQueuedConnection);
}

bool ScannerCardFileAccessor::sendRecalculateCmd(const Target &t)
{
    return submitWrite(TGProtocolParser::writeScannerBoardRecalculateCmd(t.portName, t.device, t.port, t.card,
                                                                          ReadTimeout, TagRecalculate),
                       &ScannerCardFileAccessor::slot_completedSendRecalculateCmd, Qt::BlockingQueuedConnection);
}

void ScannerCardFileAccessor::slot_completedWriteScannerBoardAngle(void *, PackageBase *reply)
{
    if (!reply)
        return;
    const auto [ok, tag, data] = takeReply(reply);
    Q_UNUSED(data)
    if (ok && tag != TagSendAngle)
        return;
    Target t;
    if (!ok || !targetOf(m_angleCabinets.value(m_angleIndex), t) || !sendRecalculateCmd(t))
        emit signal_completedSendScannerBoardAngle(false);
}

void ScannerCardFileAccessor::slot_completedSendRecalculateCmd(void *, PackageBase *reply)
{
    if (!reply)
        return;
    const auto [ok, tag, data] = takeReply(reply);
    Q_UNUSED(data)
    if (ok && tag != TagRecalculate)
        return;
    if (!ok) {
        emit signal_completedSendScannerBoardAngle(false);
        return;
    }
    ++m_angleIndex;
    if (m_angleIndex >= m_angleCabinets.size())
        emit signal_completedSendScannerBoardAngle(true);
    else if (!writeCurrentAngle())
        emit signal_completedSendScannerBoardAngle(false);
}

// ---- beacons ----------------------------------------------------------------------------

bool ScannerCardFileAccessor::setAllCabinetBeaconStatus(const QList<DeviceBaseInfo *> &devices, bool flag)
{
    if (devices.isEmpty())
        return false;
    m_beaconDevices = devices;
    m_allBeaconFlag = flag;
    return writeNextAllBeacon();
}

bool ScannerCardFileAccessor::writeNextAllBeacon()
{
    if (m_beaconDevices.isEmpty())
        return false;
    const DeviceBaseInfo *device = m_beaconDevices.takeFirst();
    if (!device)
        return false;
    const QByteArray data(1, char(m_allBeaconFlag ? 0x05 : 0x00));
    return submitWrite(TGProtocolParser::writeBeaconStatus(device->getCommPortName(), quint8(device->getDeviceID()),
                                                           AllPorts, AllCards, CabinetInfoTimeout,
                                                           m_allBeaconFlag ? TagCloseAllBeacon : TagOpenAllBeacon, data),
                       &ScannerCardFileAccessor::slot_completedWriteAllScannerBeacon, Qt::AutoConnection);
}

void ScannerCardFileAccessor::slot_completedWriteAllScannerBeacon(void *, PackageBase *reply)
{
    if (!reply)
        return;
    const auto [ok, tag, data] = takeReply(reply);
    Q_UNUSED(data)
    if (tag != TagOpenAllBeacon && tag != TagCloseAllBeacon)
        return;
    if (ok && !m_beaconDevices.isEmpty() && writeNextAllBeacon())
        return;
    const bool done = ok && m_beaconDevices.isEmpty();
    m_beaconDevices.clear();
    m_allBeaconFlag = false;
    emit signal_completeWriteAllScannerBeaconStatus(this, done);
}

bool ScannerCardFileAccessor::sendBeaconStatus(const QList<CabinetInfo *> &cabinets, bool flag)
{
    if (cabinets.isEmpty())
        return false;
    m_beaconCabinets = cabinets;
    m_cabinetBeaconFlag = flag;
    return writeNextCabinetBeacon();
}

bool ScannerCardFileAccessor::writeNextCabinetBeacon()
{
    if (m_beaconCabinets.isEmpty())
        return false;
    Target t;
    if (!targetOf(m_beaconCabinets.takeFirst(), t))
        return false;
    const QByteArray data(1, char(m_cabinetBeaconFlag ? 0xA1 : 0x05));
    return submitWrite(TGProtocolParser::writeBeaconStatus(t.portName, t.device, t.port, t.card, CabinetInfoTimeout,
                                                           m_cabinetBeaconFlag ? TagOpenBeacon : TagCloseBeacon, data),
                       &ScannerCardFileAccessor::slot_completedWriteScannerBeacon, Qt::AutoConnection);
}

void ScannerCardFileAccessor::slot_completedWriteScannerBeacon(void *, PackageBase *reply)
{
    if (!reply)
        return;
    const auto [ok, tag, data] = takeReply(reply);
    Q_UNUSED(data)
    if (tag != TagOpenBeacon && tag != TagCloseBeacon)
        return;
    if (ok && !m_beaconCabinets.isEmpty() && writeNextCabinetBeacon())
        return;
    const bool done = ok && m_beaconCabinets.isEmpty();
    m_beaconCabinets.clear();
    m_cabinetBeaconFlag = false;
    emit signal_completeWriteScannerBeaconStatus(this, done);
}

// ---- cabinet base information ----------------------------------------------------------

int ScannerCardFileAccessor::convertFloatToInt(double value)
{
    return int((value + 0.005) * 100);
}

QByteArray ScannerCardFileAccessor::cabinetBaseInfoRecord(const CabinetBaseValues &v)
{
    QByteArray out("QXCI");
    out.append(char(1));
    out.append(char(1));
    int whole = 0;
    int hundredths = 0;
    splitHundredths(v.weight, whole, hundredths);
    appendU16(out, whole);
    appendU16(out, hundredths);
    appendU16(out, v.power);
    appendU16(out, v.voltage);
    splitHundredths(v.size, whole, hundredths);
    appendU16(out, whole);
    appendU16(out, hundredths);
    splitHundredths(v.hSize, whole, hundredths);
    appendU16(out, whole);
    appendU16(out, hundredths);
    appendU16(out, int(v.width));
    appendU16(out, int(v.height));
    splitHundredths(v.pointSpace, whole, hundredths);
    out.append(char(whole & 0xFF));
    out.append(char(hundredths & 0xFF));
    return out;
}

QByteArray ScannerCardFileAccessor::cabinetBaseInfoRecord(const CabinetInDevice *record)
{
    CabinetBaseValues v;
    v.weight = record->m_cabinetWeight;
    v.power = int(record->m_cabinetPower);
    v.voltage = record->m_cabinetVoltage;
    v.size = record->m_cabinetSize;
    v.hSize = record->m_cabinetHSize;
    v.width = record->m_width;
    v.height = record->m_height;
    v.pointSpace = record->m_cabinetPointspace;
    return cabinetBaseInfoRecord(v);
}

bool ScannerCardFileAccessor::sendCabinetBaseInfo(const QList<CabinetInDevice *> &records)
{
    if (records.isEmpty())
        return false;
    m_pendingCabinetRecords = records;
    return writeNextCabinetBaseInfo();
}

bool ScannerCardFileAccessor::writeNextCabinetBaseInfo()
{
    if (m_pendingCabinetRecords.isEmpty())
        return false;
    m_currentCabinetRecord = m_pendingCabinetRecords.takeFirst();
    const CabinetInDevice *r = m_currentCabinetRecord;
    if (!r)
        return false;
    return submitWrite(TGProtocolParser::writeCabinetBaseInfo(r->m_strComName, quint8(r->m_devId), quint8(r->m_netPort),
                                                              quint16(r->m_connectId), CabinetInfoTimeout, QString(),
                                                              cabinetBaseInfoRecord(r)),
                       &ScannerCardFileAccessor::slot_completedCabinetBaseInfo, Qt::AutoConnection);
}

bool ScannerCardFileAccessor::sendCabinetBaseInfoFlag(CabinetInDevice *record)
{
    if (!record)
        return false;
    return submitWrite(TGProtocolParser::writeCabinetBaseInfoFlag(record->m_strComName, quint8(record->m_devId),
                                                                  quint8(record->m_netPort),
                                                                  quint16(record->m_connectId), CabinetInfoTimeout,
                                                                  QString(), QByteArray(1, char(0x05))),
                       &ScannerCardFileAccessor::slot_completedCabinetBaseInfoFlag, Qt::AutoConnection);
}

void ScannerCardFileAccessor::slot_completedCabinetBaseInfo(void *, PackageBase *reply)
{
    if (!reply)
        return;
    const bool ok = reply->isPackageSuccess();
    PackageBase::clear(reply);
    if (!ok || !sendCabinetBaseInfoFlag(m_currentCabinetRecord)) {
        m_pendingCabinetRecords.clear();
        emit signal_completeWriteCainetBaseInfo(this, false);
    }
}

void ScannerCardFileAccessor::slot_completedCabinetBaseInfoFlag(void *, PackageBase *reply)
{
    if (!reply)
        return;
    const bool ok = reply->isPackageSuccess();
    PackageBase::clear(reply);
    if (ok && m_pendingCabinetRecords.isEmpty()) {
        emit signal_completeWriteCainetBaseInfo(this, true);
        return;
    }
    if (!ok || !writeNextCabinetBaseInfo()) {
        m_pendingCabinetRecords.clear();
        emit signal_completeWriteCainetBaseInfo(this, false);
    }
}

// ---- correction type ----------------------------------------------------------------------

void ScannerCardFileAccessor::setListDeviceBase(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                                                const QList<CabinetInfo *> &cabinets)
{
    m_correctionTargets.clear();
    for (const DeviceBaseInfo *device : devices) {
        if (!device)
            continue;
        DeviceBase t;
        t.comName = device->getCommPortName();
        t.senderIndex = quint8(device->getDeviceID());
        t.portIndex = AllPorts;
        t.scannerIndex = AllCards;
        m_correctionTargets.append(t);
    }
    for (const PortInfo *port : ports) {
        if (!port)
            continue;
        DeviceBase t;
        t.comName = port->getCommPortName();
        t.senderIndex = quint8(port->getDeviceID());
        t.portIndex = port->getPortIndex();
        t.scannerIndex = AllCards;
        m_correctionTargets.append(t);
    }
    for (const CabinetInfo *cabinet : cabinets) {
        Target c;
        if (!targetOf(cabinet, c))
            continue;
        DeviceBase t;
        t.comName = c.portName;
        t.senderIndex = c.device;
        t.portIndex = c.port;
        t.scannerIndex = c.card;
        m_correctionTargets.append(t);
    }
}

void ScannerCardFileAccessor::setDeviceList(const QList<DeviceBaseInfo *> &devices)
{
    m_deviceList.clear();
    for (DeviceBaseInfo *device : devices) {
        if (device)
            m_deviceList.append(device);
    }
}

void ScannerCardFileAccessor::setSysBackInfoList(const QList<BackInfo *> &relations)
{
    QList<BackInfo *> given;
    for (BackInfo *relation : relations) {
        if (relation)
            given.append(relation);
    }
    m_sysBackInfos = CommonFunction::getDeviceBackupInfo(given);
}

bool ScannerCardFileAccessor::backupOf(const DeviceBase &main, DeviceBase &backup) const
{
    QList<BackInfo *> relations;
    relations.reserve(m_sysBackInfos.size());
    for (const BackInfo &relation : m_sysBackInfos)
        relations.append(const_cast<BackInfo *>(&relation));
    return CommonFunction::getBackupDeviceInfo(main, backup, relations)
        && CommonFunction::deviceIsExit(m_deviceList, backup);
}

// Writes the type to every target and to the hot-backup partner of each
// target, and reports, once every card has answered, whether all of them took
// it. Each call starts afresh, so one failed card does not stop later calls.
bool ScannerCardFileAccessor::changeCorrectionType(const QByteArray &data)
{
    m_correctionToken = nextToken();
    m_correctionOk = true;
    m_correctionPending = 0;
    if (m_correctionTargets.isEmpty()) {
        emit signal_completedCabinetCorrectionOn(static_cast<void *>(this), false);
        return false;
    }
    auto write = [this, &data](const DeviceBase &t, const QString &tag) {
        const bool issued = submitWrite(TGProtocolParser::writeCorrectionType(t.comName, t.senderIndex, t.portIndex,
                                                                              t.scannerIndex, CorrectionTimeout, tag,
                                                                              data),
                                        &ScannerCardFileAccessor::slot_completedCabinetCorrectionOn,
                                        Qt::AutoConnection, m_correctionToken);
        if (issued)
            ++m_correctionPending;
        else
            m_correctionOk = false;
    };
    for (const DeviceBase &t : qAsConst(m_correctionTargets))
        write(t, TagCorrection);
    // A backup stands in for one port; a whole-device target has no single partner.
    for (const DeviceBase &t : qAsConst(m_correctionTargets)) {
        DeviceBase backup;
        if (backupOf(t, backup) && backup.portIndex != AllPorts)
            write(backup, TagCorrectionSlv);
    }
    if (m_correctionPending == 0) {
        emit signal_completedCabinetCorrectionOn(static_cast<void *>(this), false);
        return false;
    }
    return true;
}

void ScannerCardFileAccessor::slot_completedCabinetCorrectionOn(void *, PackageBase *reply)
{
    if (!reply)
        return;
    const bool ok = reply->isPackageSuccess();
    const QString tag = reply->getTag();
    const bool ours = (tag == TagCorrection || tag == TagCorrectionSlv) && tokenOf(reply) == m_correctionToken;
    PackageBase::clear(reply);
    if (!ours || m_correctionPending <= 0)
        return;
    m_correctionOk = m_correctionOk && ok;
    if (--m_correctionPending == 0)
        emit signal_completedCabinetCorrectionOn(static_cast<void *>(this), m_correctionOk);
}

bool ScannerCardFileAccessor::readCorrectionType(DeviceBaseInfo *device, PortInfo *port, CabinetInfo *cabinet)
{
    Target t;
    if (!checkTarget(device, port, cabinet, t))
        return false;
    // The card is addressed by the cabinet's own output port.
    t.port = quint8(cabinet->getUnPortID());
    m_mainReadTarget = t;
    return readCorrectionTypeData(t, TagReadCorrection);
}

bool ScannerCardFileAccessor::readCorrectionTypeData(const Target &t, const QString &tag)
{
    return submitRead(TGProtocolParser::readCorrectionType(t.portName, t.device, t.port, t.card, CorrectionTimeout, tag),
                      &ScannerCardFileAccessor::slot_completedReadCorrectionTypeData, Qt::AutoConnection);
}

bool ScannerCardFileAccessor::readCorrectionFromBackup()
{
    DeviceBase main;
    main.comName = m_mainReadTarget.portName;
    main.senderIndex = m_mainReadTarget.device;
    main.portIndex = m_mainReadTarget.port;
    main.scannerIndex = m_mainReadTarget.card;
    DeviceBase backup;
    if (!backupOf(main, backup))
        return false;
    if (backup.comName.isEmpty() || backup.senderIndex == 0xFF || backup.portIndex == AllPorts
        || backup.scannerIndex == AllCards)
        return false;
    Target t;
    t.portName = backup.comName;
    t.device = backup.senderIndex;
    t.port = backup.portIndex;
    t.card = backup.scannerIndex;
    return readCorrectionTypeData(t, TagReadCorrectionSlv);
}

void ScannerCardFileAccessor::slot_completedReadCorrectionTypeData(void *, PackageBase *reply)
{
    if (!reply)
        return;
    const auto [ok, tag, data] = takeReply(reply);
    if (tag != TagReadCorrection && tag != TagReadCorrectionSlv)
        return;
    if (ok && data.size() == 1) {
        emit signal_completedCabinetCorrectionOn(true, int(qint8(data.at(0))));
        return;
    }
    // The main card did not answer: its hot-backup partner holds the same type.
    if (!ok && tag == TagReadCorrection && readCorrectionFromBackup())
        return;
    emit signal_completedCabinetCorrectionOn(false, -1);
}
