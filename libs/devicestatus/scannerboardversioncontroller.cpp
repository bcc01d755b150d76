#include "scannerboardversioncontroller.h"

#include "devicecapabilitycollection.h"
#include "devicestatuslog.h"
#include "kivocurrencycommon.h"
#include "monitorstorecontroller.h"
#include "tgprotocolparser.h"
#include "videocontroldataconversion.h"

namespace {

// Version bytes 4-7 and the remark from byte 8 of a program block.
ProgramModelData *programLine(const QString &name, const QByteArray &block)
{
    const QString version = QStringLiteral("V") + KivoCurrencyCommon::GetVerInfo(block.mid(4, 4));
    const QString remark = KivoCurrencyCommon::GetRemarks(block.mid(8));
    return new ProgramModelData(name, version, remark);
}

} // namespace

ScannerBoardVersionController::ScannerBoardVersionController(en_dev_Factory_Type type)
    : ScannerBoardVersionController(nullptr, type)
{
}

ScannerBoardVersionController::ScannerBoardVersionController(IOrvServerBaseProxy *proxy, en_dev_Factory_Type type)
    : HWDataControllerBase(proxy, type)
{
    connect(&m_chain, &RequestChain::deadlinePassed, this, [this]() { finish(false); });
}

ScannerBoardVersionController::ScannerBoardVersionController(const ScannerBoardVersionController &other)
    : ScannerBoardVersionController(other.serverProxy, other.factoryType)
{
}

ScannerBoardVersionController &ScannerBoardVersionController::operator=(const ScannerBoardVersionController &)
{
    return *this;
}

ScannerBoardVersionController::~ScannerBoardVersionController()
{
    delete m_record;
}

void ScannerBoardVersionController::readDeviceInfo(en_dev_Factory_Type type)
{
    if (type != factoryType || isRunning())
        return;
    beginRun();
    m_chain.begin();
    m_walk.restart();
    m_backupFlag = 0;
    readNextScreen();
}

void ScannerBoardVersionController::readNextScreen()
{
    switch (m_walk.settle(modelController)) {
    case CabinetWalk::Step::Cabinet: {
        CabinetInScreenModelData *cabinet = getCabinet();
        m_backupFlag = 0;
        readScannerModel(cabinet->getDeviceID(), cabinet->getNetPortID());
        sendProcessResult();
        break;
    }
    case CabinetWalk::Step::End:
        finish(true);
        break;
    case CabinetWalk::Step::NullScreen:
        finish(false);
        break;
    }
}

void ScannerBoardVersionController::finish(bool result)
{
    m_chain.end();
    delete m_record;
    m_record = nullptr;
    finishRun(result, FactoryScannerVersion);
}

CabinetInScreenModelData *ScannerBoardVersionController::getCabinet() const
{
    return m_walk.cabinet(modelController);
}

bool ScannerBoardVersionController::getbackupInfo(unsigned char &device, unsigned char &port) const
{
    return CabinetWalk::backupPartner(modelController, getCabinet(), device, port);
}

void ScannerBoardVersionController::sendProcessResult()
{
    CabinetInScreenModelData *cabinet = getCabinet();
    if (!cabinet)
        return;
    CabinetWalk::fillProgress(modelController, cabinet, CmdScannerVersion);
    emit signal_resultProcess(modelController->getRefreshResult()->readType());
}

void ScannerBoardVersionController::readScannerModel(unsigned char device, unsigned short port)
{
    send(Step::Model, device, static_cast<unsigned char>(port));
}

void ScannerBoardVersionController::readScannerFPGA(unsigned char device, unsigned short port)
{
    send(Step::Fpga, device, static_cast<unsigned char>(port));
}

void ScannerBoardVersionController::readScannerMcu(unsigned char device, unsigned short port)
{
    send(Step::Mcu, device, static_cast<unsigned char>(port));
}

void ScannerBoardVersionController::send(Step step, unsigned char device, unsigned char port)
{
    CabinetInScreenModelData *cabinet = getCabinet();
    if (!cabinet) {
        nextCabinet();
        return;
    }
    const QString com = cabinet->getStrComName();
    const unsigned short card = cabinet->getConnnectID();
    PackageRequestReadData *request = nullptr;
    switch (step) {
    case Step::Model:
        request = TGProtocolParser::readScannerModeID(com, device, port, card, RequestTimeoutMs, m_modelTag);
        break;
    case Step::Fpga:
        request = TGProtocolParser::readScannerFPGAInfo(com, device, port, card, RequestTimeoutMs, m_fpgaTag);
        break;
    case Step::Mcu:
        request = TGProtocolParser::readScannerMCUinfo(com, device, port, card, RequestTimeoutMs, m_mcuTag);
        break;
    }
    m_chain.sendRead(serverProxy, request, this, &ScannerBoardVersionController::slot_completedReadProgaemInfo);
}

void ScannerBoardVersionController::nextCabinet()
{
    m_walk.nextCabinet();
    readNextScreen();
}

void ScannerBoardVersionController::getDeviceNameAndModelID(const QString &comName, int deviceId, QString &name,
                                                            int &modelId)
{
    for (const DeviceModelData *device : devDataList()) {
        if (!device || device->getStrCommPortName() != comName || device->getDeviceId() != deviceId)
            continue;
        const DeviceCapabilityCollection *caps = DeviceCapabilityCollection::getInstance();
        const DeviceCapability *capability = caps ? caps->getDeviceCapMap().value(device->getModelID()) : nullptr;
        if (capability) {
            name = capability->Name;
            if (m_record)
                m_record->setDeviceName(name);
        }
        modelId = device->getModelID();
        return;
    }
}

void ScannerBoardVersionController::slot_completedReadProgaemInfo(void *, PackageBase *e)
{
    if (!m_chain.accept(e)) {
        PackageBase::clear(e);
        return;
    }
    qCDebug(lcDeviceStatus) << "error:" << e->getPortName() << e->getDesAddr() << e->getPortAddr()
                            << e->getScanBoardAddr();
    CabinetInScreenModelData *cabinet = getCabinet();
    if (!cabinet) {
        nextCabinet();
        PackageBase::clear(e);
        return;
    }
    auto *reply = qobject_cast<PackageRequestReadData *>(e);
    const QByteArray data = reply ? reply->data() : QByteArray();
    const QString tag = e->getTag();
    const unsigned char device = static_cast<unsigned char>(e->getDesAddr());
    const unsigned char port = e->getPortAddr();
    if (e->isPackageSuccess()) {
        if (tag == m_modelTag && data.size() == 2) {
            int next = 0;
            m_modelId = int(VideoControlDataConversion::GetVauleFromBytes(data, 0, 2, &next));
            readScannerFPGA(device, port);
        } else if (tag == m_fpgaTag && data.size() == ProgramBlockLength) {
            delete m_record;
            m_record = new FirmwareVersionInfo;
            m_record->setIConnectID(cabinet->getConnnectID());
            m_record->setDeviceVersion(enum_device_Type(DeviceTypeReceiver));
            m_record->setIDeviceID(cabinet->getDeviceID());
            m_record->setINetPortID(cabinet->getNetPortID());
            m_record->setStePortName(cabinet->getStrComName());
            m_record->setModeID(m_modelId);
            QString name;
            int unused = 0;
            getDeviceNameAndModelID(cabinet->getStrComName(), cabinet->getDeviceID(), name, unused);
            QList<ProgramModelData *> lines{programLine(QStringLiteral("FPGA"), data)};
            m_record->setListProgramInfo(lines);
            readScannerMcu(device, port);
        } else if (tag == m_mcuTag && data.size() == ProgramBlockLength && m_record) {
            QList<ProgramModelData *> lines = m_record->getListProgramInfo();
            lines << programLine(QStringLiteral("MCU"), data);
            m_record->setListProgramInfo(lines);
            QList<FirmwareVersionInfo *> versions = modelController->getListFirmwareVersionInfo();
            auto *copy = new FirmwareVersionInfo;
            *copy = *m_record;
            versions << copy;
            modelController->setListFirmwareVersionInfo(versions, false);
            qCDebug(lcDeviceStatus) << QString(36, QLatin1Char('U'));
            delete m_record;
            m_record = nullptr;
            nextCabinet();
        } else {
            // A reply of another length: this card gives no record.
            notePartialFailure();
            nextCabinet();
        }
    } else if (m_backupFlag) {
        m_backupFlag = 0;
        notePartialFailure();
        nextCabinet();
    } else {
        m_backupFlag = 1;
        unsigned char partnerDevice = 0;
        unsigned char partnerPort = 0;
        if (getbackupInfo(partnerDevice, partnerPort)) {
            readScannerModel(partnerDevice, partnerPort);
        } else {
            notePartialFailure();
            m_walk.nextPort();
            m_backupFlag = 0;
            readNextScreen();
        }
    }
    PackageBase::clear(e);
}
