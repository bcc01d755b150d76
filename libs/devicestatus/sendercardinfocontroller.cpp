/*
 * Reads the program blocks of the sending devices one request at a time and adds a version record
 * per described device to the shared model. readNextDev picks a device, readNextType requests its
 * next block, and each accepted reply calls readNextType again, so the replies drive the loop.
 * When a device has no units left, its record is stored and the walk moves on. The second class
 * runs such a collector as a child on its own model and ends its own run with the child's result.
 */
#include "sendercardinfocontroller.h"

#include "devicecapability.h"
#include "devicecapabilitycollection.h"
#include "devicestatuslog.h"
#include "kivocurrencycommon.h"
#include "monitorstorecontroller.h"
#include "scannerboardversioncontroller.h"
#include "tgprotocolparser.h"

// ---------------------------------------------------------------------------
// SenderCardInfoController

SenderCardInfoController::SenderCardInfoController(en_dev_Factory_Type type)
    : SenderCardInfoController(nullptr, type)
{
}

SenderCardInfoController::SenderCardInfoController(IOrvServerBaseProxy *proxy, en_dev_Factory_Type type)
    : HWDataControllerBase(proxy, type)
{
    // A passed deadline ends the run as failed and drops the record in hand; the records of
    // devices finished earlier are already in the model.
    connect(&m_chain, &RequestChain::deadlinePassed, this, [this]() { finish(false); });
}

// Takes over only the link and the type; the copy starts idle, with no record and at the first
// device.
SenderCardInfoController::SenderCardInfoController(const SenderCardInfoController &other)
    : SenderCardInfoController(other.serverProxy, other.factoryType)
{
}

SenderCardInfoController::~SenderCardInfoController()
{
    delete m_record;
}

void SenderCardInfoController::readDeviceInfo(en_dev_Factory_Type type)
{
    // A call for another type or during a run is ignored, and no completion is reported for it.
    if (type != factoryType || isRunning())
        return;
    beginRun();
    m_chain.begin();
    m_deviceIndex = 0;
    readNextDev();
}

// Ends the run on every path. The chain is closed and the record freed before finishRun, so
// whoever reacts to the end finds no half-done device.
void SenderCardInfoController::finish(bool result)
{
    m_chain.end();
    delete m_record;
    m_record = nullptr;
    finishRun(result, FactorySenderInfo);
}

DeviceModelData *SenderCardInfoController::getDevModel() const
{
    const QList<DeviceModelData *> devices = devDataList();
    // The list is fetched anew on each call, so the index is checked against its present size;
    // past the end the result is null.
    return m_deviceIndex >= 0 && m_deviceIndex < devices.size() ? devices.at(m_deviceIndex) : nullptr;
}

void SenderCardInfoController::readNextDev()
{
    // Devices without a description are passed over in a loop, not by recursion.
    for (;;) {
        if (m_deviceIndex >= devDataList().size()) {
            finish(true);
            return;
        }
        if (getProgramTypeList()) {
            m_programTypeIndex = 0;
            readNextType();
            return;
        }
        // The device gave nothing to read, so its half-filled record is dropped and no entry for
        // it reaches the model.
        delete m_record;
        m_record = nullptr;
        ++m_deviceIndex;
    }
}

// Prepares m_record and m_programUnits for the current device. On false the caller discards the
// record, even if some fields were already set.
bool SenderCardInfoController::getProgramTypeList()
{
    delete m_record;
    m_record = new FirmwareVersionInfo;
    m_programUnits.clear();
    const DeviceModelData *device = getDevModel();
    if (!device)
        return false;
    const DeviceCapabilityCollection *caps = DeviceCapabilityCollection::getInstance();
    const QMap<int, DeviceCapability *> map = caps ? caps->getDeviceCapMap() : QMap<int, DeviceCapability *>();
    const DeviceCapability *capability = map.value(device->getModelID());
    if (!map.contains(device->getModelID()) || !capability)
        return false;
    m_record->setDeviceName(capability->Name);
    // Which device the record is, also when none of its blocks can be read.
    m_record->setDeviceVersion(enum_device_Type(DeviceTypeSender));
    m_record->setIDeviceID(static_cast<unsigned char>(device->getDeviceId()));
    m_record->setStePortName(device->getStrCommPortName());
    m_record->setModeID(device->getModelID());
    if (!capability->m_programProperty)
        return false;
    // An empty unit list still counts as success: readNextType then stores the record at once,
    // without program lines.
    m_programUnits = capability->m_programProperty->m_programUnits;
    return true;
}

void SenderCardInfoController::readNextType()
{
    if (m_programTypeIndex < m_programUnits.size()) {
        ReadProgramAndMarkParasEach(m_programUnits.at(m_programTypeIndex));
        return;
    }
    if (m_record && modelController) {
        QList<FirmwareVersionInfo *> versions = modelController->getListFirmwareVersionInfo();
        // The model receives a copy; m_record stays owned here and is deleted just below.
        auto *copy = new FirmwareVersionInfo;
        *copy = *m_record;
        versions << copy;
        modelController->setListFirmwareVersionInfo(versions, false);
    }
    delete m_record;
    m_record = nullptr;
    ++m_deviceIndex;
    readNextDev();
}

void SenderCardInfoController::ReadProgramAndMarkParasEach(const ST_ProgramUnit &unit)
{
    const DeviceModelData *device = getDevModel();
    if (!device) {
        // Without a device the unit is counted as done, so the walk runs on to its end instead of
        // waiting for a reply that was never requested.
        ++m_programTypeIndex;
        readNextType();
        return;
    }
    bool ok = false;
    // The address is kept as hexadecimal text: "1000" becomes 4096.
    const unsigned address = unit.address.toUInt(&ok, 16);
    auto *request = TGProtocolParser::ReadSender_ProgramInfo(ok ? address : 0u, device->getStrCommPortName(),
                                                             static_cast<unsigned char>(device->getDeviceId()),
                                                             RequestTimeoutMs, m_tag);
    m_chain.sendRead(serverProxy, request, this, &SenderCardInfoController::CompleteReadImageInfoRequestEvent);
}

void SenderCardInfoController::CompleteReadImageInfoRequestEvent(void *, PackageBase *e)
{
    // A package the chain does not accept is only freed. Advancing here too would skip a unit
    // whose own reply is still to come.
    if (!m_chain.accept(e)) {
        TGProtocolParser::DeletcPackage(e);
        return;
    }
    auto *reply = qobject_cast<PackageRequestReadData *>(e);
    // A package of another class gives empty data, which then fails the length test below.
    const QByteArray data = reply ? reply->data() : QByteArray();
    if (e->isPackageSuccess() && e->getTag() == m_tag && data.size() == ProgramBlockLength) {
        // Bytes 4 to 7 hold the version and bytes 8 to 255 the remark, 248 bytes in a block of
        // 256. The exact length test above ensures that both slices exist.
        const QString version = QStringLiteral("V") + KivoCurrencyCommon::GetVerInfo(data.mid(4, 4));
        const QString remark = KivoCurrencyCommon::GetRemarks(data.mid(8));
        const DeviceModelData *device = getDevModel();
        if (device && m_record) {
            m_record->setDeviceVersion(enum_device_Type(DeviceTypeSender));
            m_record->setIDeviceID(static_cast<unsigned char>(device->getDeviceId()));
            m_record->setStePortName(device->getStrCommPortName());
            m_record->setModeID(device->getModelID());
            QList<ProgramModelData *> lines = m_record->getListProgramInfo();
            lines << new ProgramModelData(m_programUnits.value(m_programTypeIndex).name, version, remark);
            m_record->setListProgramInfo(lines);
        }
    } else {
        qCDebug(lcDeviceStatus) << "program information not read:" << e->getPortName() << e->getDesAddr();
        // One unread block does not stop the run: its line is missing from the record and the
        // remaining units are still requested.
        notePartialFailure();
    }
    ++m_programTypeIndex;
    readNextType();
    // Freed last, because e and reply are used above. This also holds when readNextType has just
    // ended the whole run.
    TGProtocolParser::DeletcPackage(e);
}

// ---------------------------------------------------------------------------
// RefreshDevVersion

RefreshDevVersion::RefreshDevVersion(en_dev_Factory_Type type)
    : RefreshDevVersion(nullptr, type)
{
}

RefreshDevVersion::RefreshDevVersion(IOrvServerBaseProxy *proxy, en_dev_Factory_Type type)
    : HWDataControllerBase(proxy, type)
{
}

RefreshDevVersion::~RefreshDevVersion()
{
    // The QPointer is null once a finished child has been deleted through deleteLater, so nothing
    // is deleted twice.
    delete m_child;
}

void RefreshDevVersion::readDeviceInfo(en_dev_Factory_Type type)
{
    if (type != factoryType || isRunning())
        return;
    beginRun();
    readSenderCard();
}

void RefreshDevVersion::readSenderCard()
{
    start(new SenderCardInfoController(serverProxy, FactorySenderInfo), FactorySenderInfo);
}

void RefreshDevVersion::readScannerBoard()
{
    start(new ScannerBoardVersionController(serverProxy, FactoryScannerVersion), FactoryScannerVersion);
}

// childType must be the type the child was built with; a child ignores a read for another type and
// would then never report an end.
void RefreshDevVersion::start(HWDataControllerBase *child, en_dev_Factory_Type childType)
{
    delete m_child;
    m_child = child;
    // The child works on this collector's model and its end is this read's end.
    child->modelController = modelController;
    // Connected before the read starts, because a child with no devices finishes inside
    // readDeviceInfo itself.
    connect(child, &HWDataControllerBase::signal_completedReadData, this,
            [this, child](bool result, en_dev_Factory_Type type) {
                signal_completedReadVersionData(result, type);
                // Deferred, since this runs inside the child's own signal. The run is then ended
                // under this collector's type, not the child's.
                child->deleteLater();
                finishRun(result, factoryType);
            });
    child->readDeviceInfo(childType);
}

void RefreshDevVersion::signal_completedReadVersionData(bool, en_dev_Factory_Type)
{
}
