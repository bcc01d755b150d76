#include "scannerandmonitorcarddatacontroller.h"

#include "devicestatuslog.h"
#include "kivocurrencycommon.h"
#include "monitorstorecontroller.h"
#include "scanboardstatus.h"
#include "screenmodel.h"
#include "tgprotocolparser.h"

ScannerAndMonitorCardDataCOntroller::ScannerAndMonitorCardDataCOntroller(en_dev_Factory_Type type)
    : HWDataControllerBase(type)
{
    connect(&m_chain, &RequestChain::deadlinePassed, this, [this]() { finish(false); });
}

ScannerAndMonitorCardDataCOntroller::ScannerAndMonitorCardDataCOntroller(IOrvServerBaseProxy *proxy,
                                                                         en_dev_Factory_Type type)
    : HWDataControllerBase(proxy, type)
{
    connect(&m_chain, &RequestChain::deadlinePassed, this, [this]() { finish(false); });
}

ScannerAndMonitorCardDataCOntroller::ScannerAndMonitorCardDataCOntroller(
    const ScannerAndMonitorCardDataCOntroller &other)
    : HWDataControllerBase(other)
{
    connect(&m_chain, &RequestChain::deadlinePassed, this, [this]() { finish(false); });
}

ScannerAndMonitorCardDataCOntroller &
ScannerAndMonitorCardDataCOntroller::operator=(const ScannerAndMonitorCardDataCOntroller &)
{
    return *this;
}

ScannerAndMonitorCardDataCOntroller::~ScannerAndMonitorCardDataCOntroller() = default;

void ScannerAndMonitorCardDataCOntroller::readDeviceInfo(en_dev_Factory_Type type)
{
    if (type != factoryType || isRunning())
        return;
    beginRun();
    m_chain.begin();
    m_walk.restart();
    m_backupFlag = 0;
    readNextScreen();
}

void ScannerAndMonitorCardDataCOntroller::readNextScreen()
{
    if (!m_walk.hasScreens(modelController)) {
        finish(false);
        return;
    }
    switch (m_walk.settle(modelController)) {
    case CabinetWalk::Step::Cabinet:
        m_backupFlag = 0;
        ReadOneScanBdPer();
        sendProcessResult();
        break;
    case CabinetWalk::Step::End:
        finish(true);
        break;
    case CabinetWalk::Step::NullScreen:
        finish(false);
        break;
    }
}

void ScannerAndMonitorCardDataCOntroller::finish(bool result)
{
    m_chain.end();
    finishRun(result, FactoryCardData);
}

CabinetInScreenModelData *ScannerAndMonitorCardDataCOntroller::getCabinet() const
{
    return m_walk.cabinet(modelController);
}

bool ScannerAndMonitorCardDataCOntroller::getbackupInfo(unsigned char &device, unsigned char &port) const
{
    return CabinetWalk::backupPartner(modelController, getCabinet(), device, port);
}

void ScannerAndMonitorCardDataCOntroller::ChangeCabinetInfo()
{
    m_walk.setRestOfPortOffline(modelController);
}

void ScannerAndMonitorCardDataCOntroller::sendProcessResult()
{
    CabinetInScreenModelData *cabinet = getCabinet();
    if (!cabinet)
        return;
    CabinetWalk::fillProgress(modelController, cabinet, CmdRealTimeRefresh);
    emit signal_resultProcess(modelController->getRefreshResult()->readType());
}

bool ScannerAndMonitorCardDataCOntroller::isReadNext() const
{
    return m_walk.hasScreens(modelController);
}

bool ScannerAndMonitorCardDataCOntroller::ParseScanBdPackData(const QByteArray &data)
{
    return ScanBoardStatus::ParseScanBdPackData(data, getCabinet());
}

void ScannerAndMonitorCardDataCOntroller::ReadOneScanBdPer()
{
    if (CabinetInScreenModelData *cabinet = getCabinet())
        sendStep(Step::Probe, cabinet->getDeviceID(), cabinet->getNetPortID());
    else
        nextCabinet();
}

void ScannerAndMonitorCardDataCOntroller::ReadOneScanBdPer(unsigned char device, unsigned char port)
{
    sendStep(Step::Probe, device, port);
}

void ScannerAndMonitorCardDataCOntroller::ReadOneScanBordStatus()
{
    if (CabinetInScreenModelData *cabinet = getCabinet())
        sendStep(Step::Status, cabinet->getDeviceID(), cabinet->getNetPortID());
    else
        nextCabinet();
}

void ScannerAndMonitorCardDataCOntroller::ReadOneScanBordStatus(unsigned char device, unsigned char port)
{
    sendStep(Step::Status, device, port);
}

void ScannerAndMonitorCardDataCOntroller::ReadDoubleVoltageStatus()
{
    if (CabinetInScreenModelData *cabinet = getCabinet())
        sendStep(Step::Power, cabinet->getDeviceID(), cabinet->getNetPortID());
    else
        nextCabinet();
}

void ScannerAndMonitorCardDataCOntroller::ReadDoubleVoltageStatus(unsigned char device, unsigned char port)
{
    sendStep(Step::Power, device, port);
}

void ScannerAndMonitorCardDataCOntroller::sendStep(Step step, unsigned char device, unsigned char port)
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
    case Step::Probe:
        request = TGProtocolParser::ReadOnePackageSBParameters(com, device, RequestTimeoutMs, port, card, m_probeTag,
                                                               m_probeLength);
        break;
    case Step::Status:
        request = TGProtocolParser::ReadAllStatus(com, device, RequestTimeoutMs, port, card, m_statusTag);
        break;
    case Step::Power:
        request = TGProtocolParser::ReadDoubleVoltageStatus(com, device, RequestTimeoutMs, port, card, m_powerTag);
        break;
    }
    m_chain.sendRead(serverProxy, request, this, &ScannerAndMonitorCardDataCOntroller::slot_completedReadScannerBoard);
}

void ScannerAndMonitorCardDataCOntroller::nextCabinet()
{
    m_backupFlag = 0;
    m_walk.nextCabinet();
    readNextScreen();
}

void ScannerAndMonitorCardDataCOntroller::portLost()
{
    if (CabinetInScreenModelData *cabinet = getCabinet())
        cabinet->setIsOnline(false);
    ChangeCabinetInfo();
    m_walk.nextPort();
    m_backupFlag = 0;
    readNextScreen();
}

void ScannerAndMonitorCardDataCOntroller::slot_completedReadScannerBoard(void *, PackageBase *e)
{
    if (!m_chain.accept(e)) {
        PackageBase::clear(e);
        return;
    }
    qCDebug(lcDeviceStatus) << "error:" << e->getPortName() << e->getDesAddr() << e->getPortAddr()
                            << e->getScanBoardAddr();
    CabinetInScreenModelData *cabinet = getCabinet();
    if (!cabinet) {
        if (m_walk.hasScreens(modelController))
            nextCabinet();
        else
            qCDebug(lcDeviceStatus) << "slot_completedReadScannerBoard:: read error";
        PackageBase::clear(e);
        return;
    }

    const bool ok = e->isPackageSuccess();
    const QString tag = e->getTag();
    auto *reply = qobject_cast<PackageRequestReadData *>(e);
    if (tag == m_probeTag) {
        if (ok) {
            if (m_backupFlag)
                ReadOneScanBordStatus(quint8(e->getDesAddr()), e->getPortAddr());
            else
                ReadOneScanBordStatus();
        } else if (!m_backupFlag) {
            m_backupFlag = 1;
            unsigned char device = 0;
            unsigned char port = 0;
            if (getbackupInfo(device, port))
                ReadOneScanBdPer(device, port);
            else
                portLost();
        } else {
            cabinet->setIsOnline(false);
            nextCabinet();
        }
    } else if (tag == m_statusTag) {
        if (ok) {
            // The power read goes out first: it depends on nothing in the
            // block, and the card answers it while the block is decoded.
            if (m_backupFlag)
                ReadDoubleVoltageStatus(quint8(e->getDesAddr()), e->getPortAddr());
            else
                ReadDoubleVoltageStatus();
            if (reply && reply->data().size() == ScanBoardStatus::StatusBlockLength) {
                QByteArray block;
                KivoCurrencyCommon::ArrayCopy(reply->data(), 0, &block, 0, reply->data().size());
                ScanBoardStatus::ParseScanBdPackData(block, cabinet);
                cabinet->setIsOnline(true);
                qCDebug(lcDeviceStatus) << "Scannse::::setIsOnline: true " << cabinet->getConnnectID();
            } else {
                cabinet->setIsOnline(false);
                qCDebug(lcDeviceStatus) << "Scannse::::setIsOnline: false " << cabinet->getConnnectID();
            }
        } else {
            portLost();
        }
    } else if (tag == m_powerTag) {
        if (ok && reply && reply->data().size() == ScanBoardStatus::PowerStatusLength)
            ScanBoardStatus::ParsePowerStatus(reply->data(), cabinet);
        nextCabinet();
    } else {
        portLost();
    }
    PackageBase::clear(e);
}
