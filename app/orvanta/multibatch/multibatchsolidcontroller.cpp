#include "multibatch/multibatchsolidcontroller.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "packagerequest.h"
#include "tgprotocolparser.h"

Multibatchsolidcontroller::Multibatchsolidcontroller(IOrvServerBaseProxy *proxy)
    : HardwareInteractBase(proxy)
{
}

Multibatchsolidcontroller::~Multibatchsolidcontroller() = default;

void Multibatchsolidcontroller::setListDeviceBase(const QList<CabinetInfo *> &cabinets)
{
    m_deviceList.clear();
    for (const CabinetInfo *cabinet : cabinets) {
        const DeviceBaseInfo *device = cabinet ? cabinet->getDeviceInfo() : nullptr;
        // A cabinet wired to no sending card has no port to save on.
        if (!device || !cabinet->isBelongDevice() || device->getCommPortName().isEmpty())
            continue;
        DeviceBase record;
        record.senderIndex = 0xFF;
        record.portIndex = 0xFF;
        record.scannerIndex = 0xFFFF;
        record.comName = device->getCommPortName();
        const bool known = std::any_of(m_deviceList.cbegin(), m_deviceList.cend(), [&](const DeviceBase &d) {
            return d.comName == record.comName && d.senderIndex == record.senderIndex
                && d.scannerIndex == record.scannerIndex && d.portIndex == record.portIndex;
        });
        if (!known)
            m_deviceList.append(record);
    }
}

void Multibatchsolidcontroller::saveParasToHW()
{
    // Each run starts afresh: a failure of an earlier run says nothing of this one.
    m_isSaveSuccess = true;
    m_runToken = nextToken();
    m_pending = 0;
    if (m_deviceList.isEmpty()) {
        // The window waits for one report per run.
        emit signal_completedSaveScanBoardParameters(this, false);
        return;
    }
    const QByteArray data(1, '\0');
    for (int i = 0; i < m_deviceList.size(); ++i) {
        const DeviceBase &d = m_deviceList.at(i);
        const QString tag = i == m_deviceList.size() - 1 ? m_solidCompleteTag : m_solidInfoTag;
        PackageRequestWriteData *request = TGProtocolParser::saveCoefficientToSpiFlash(
            d.comName, d.senderIndex, d.portIndex, d.scannerIndex, 3000, tag, data);
        if (submitWrite(request, &Multibatchsolidcontroller::slot_completedSaveScanBoardParameters,
                        Qt::AutoConnection, m_runToken))
            ++m_pending;
        else
            m_isSaveSuccess = false; // never completes: a failed save
    }
    finishIfDone();
}

void Multibatchsolidcontroller::slot_completedSaveScanBoardParameters(void *, PackageBase *package)
{
    if (!package)
        return;
    const bool current = tokenOf(package) == m_runToken;
    const bool success = package->isPackageSuccess();
    const QString tag = package->getTag();
    PackageBase::clear(package);
    if (!current || (tag != m_solidInfoTag && tag != m_solidCompleteTag))
        return;
    if (!success)
        m_isSaveSuccess = false;
    --m_pending;
    finishIfDone();
}

void Multibatchsolidcontroller::finishIfDone()
{
    // The report waits for every request, so a late failure of an earlier
    // port is not lost behind the last port's success.
    if (m_pending == 0)
        emit signal_completedSaveScanBoardParameters(this, m_isSaveSuccess);
}
