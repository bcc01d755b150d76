/*
 * Loads the device support list from XML and answers whether a model id appears in one of its
 * lists. DeviceSupportConfig owns the entries as QObject children and also keeps one typed list of
 * pointers per kind of entry. A load clears the old entries, lets the serializer create new ones,
 * collects them by type and object name, and then makes the config the one DeviceSupportControl
 * reads. The queries of the control scan those lists, so they follow whichever config was loaded
 * last.
 */
#include "devicesupport.h"

#include "programfolder.h"
#include "startuplog.h"

#include <serializer.h>

#include <QFileInfo>

DevicesSurpportRotation::DevicesSurpportRotation(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("Devices_Surpport_Rotation"));
}

// QObject itself cannot be copied, so the base starts fresh without a parent and the object name
// is set again. Whoever makes the copy has to give it an owner, as DeviceSupportConfig does with
// setParent. The other entry classes copy the same way.
DevicesSurpportRotation::DevicesSurpportRotation(const DevicesSurpportRotation &other)
    : QObject()
{
    setObjectName(QStringLiteral("Devices_Surpport_Rotation"));
    *this = other;
}

// Takes over the id only; parent, object name and connections stay those of the target. The copy
// constructor goes through here too, so a new field has to be added in this one place.
DevicesSurpportRotation &DevicesSurpportRotation::operator=(const DevicesSurpportRotation &other)
{
    m_DeviceID = other.m_DeviceID;
    return *this;
}

ScannerSurpportRotation::ScannerSurpportRotation(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("Scanner_Surpport_Rotation"));
}

ScannerSurpportRotation::ScannerSurpportRotation(const ScannerSurpportRotation &other)
    : QObject()
{
    setObjectName(QStringLiteral("Scanner_Surpport_Rotation"));
    *this = other;
}

ScannerSurpportRotation &ScannerSurpportRotation::operator=(const ScannerSurpportRotation &other)
{
    m_DeviceID = other.m_DeviceID;
    return *this;
}

ScannerFirmwareSurpportRead::ScannerFirmwareSurpportRead(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("Scanner_Firmware_Surpport_Read"));
}

ScannerFirmwareSurpportRead::ScannerFirmwareSurpportRead(const ScannerFirmwareSurpportRead &other)
    : QObject()
{
    setObjectName(QStringLiteral("Scanner_Firmware_Surpport_Read"));
    *this = other;
}

ScannerFirmwareSurpportRead &ScannerFirmwareSurpportRead::operator=(const ScannerFirmwareSurpportRead &other)
{
    m_DeviceID = other.m_DeviceID;
    return *this;
}

SendcardSurpportCoaxial::SendcardSurpportCoaxial(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("Sendcard_Surpport_Coaxial"));
}

SendcardSurpportCoaxial::SendcardSurpportCoaxial(const SendcardSurpportCoaxial &other)
    : QObject()
{
    setObjectName(QStringLiteral("Sendcard_Surpport_Coaxial"));
    *this = other;
}

SendcardSurpportCoaxial &SendcardSurpportCoaxial::operator=(const SendcardSurpportCoaxial &other)
{
    m_DeviceID = other.m_DeviceID;
    // The coaxial entry is the one kind with a second value; without this line a copied list would
    // fall back to false.
    m_LargeLoad = other.m_LargeLoad;
    return *this;
}

DeviceSupportRealTime::DeviceSupportRealTime(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("Device_Support_RealTime"));
}

DeviceSupportRealTime::DeviceSupportRealTime(const DeviceSupportRealTime &other)
    : QObject()
{
    setObjectName(QStringLiteral("Device_Support_RealTime"));
    *this = other;
}

DeviceSupportRealTime &DeviceSupportRealTime::operator=(const DeviceSupportRealTime &other)
{
    m_DeviceID = other.m_DeviceID;
    return *this;
}

DeviceSupportConfig::DeviceSupportConfig(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("Device_Support_Config"));
}

DeviceSupportConfig::DeviceSupportConfig(const DeviceSupportConfig &other)
    : QObject()
{
    setObjectName(QStringLiteral("Device_Support_Config"));
    *this = other;
}

// Makes a deep copy: the target's own entries are deleted and each listed entry of the source is
// cloned as a direct child, even if it was nested in the source. The self check comes first
// because clearEntries would otherwise delete the entries about to be copied.
DeviceSupportConfig &DeviceSupportConfig::operator=(const DeviceSupportConfig &other)
{
    if (this == &other)
        return *this;
    clearEntries();
    for (const DevicesSurpportRotation *entry : other.m_lstDevicesSurpportRotation) {
        auto *copy = new DevicesSurpportRotation(*entry);
        copy->setParent(this);
        m_lstDevicesSurpportRotation.append(copy);
    }
    for (const ScannerSurpportRotation *entry : other.m_lstScannerSurpportRotation) {
        auto *copy = new ScannerSurpportRotation(*entry);
        copy->setParent(this);
        m_lstScannerSurpportRotation.append(copy);
    }
    for (const ScannerFirmwareSurpportRead *entry : other.m_lstScannerFirmwareSurpportRead) {
        auto *copy = new ScannerFirmwareSurpportRead(*entry);
        copy->setParent(this);
        m_lstScannerFirmwareSurpportRead.append(copy);
    }
    for (const SendcardSurpportCoaxial *entry : other.m_lstSendcardSurpportCoaxial) {
        auto *copy = new SendcardSurpportCoaxial(*entry);
        copy->setParent(this);
        m_lstSendcardSurpportCoaxial.append(copy);
    }
    for (const DeviceSupportRealTime *entry : other.m_lstDeviceSupportRealTime) {
        auto *copy = new DeviceSupportRealTime(*entry);
        copy->setParent(this);
        m_lstDeviceSupportRealTime.append(copy);
    }
    return *this;
}

void DeviceSupportConfig::clearEntries()
{
    // Entries may be nested in one another; deleting the direct children
    // releases every one of them exactly once.
    const QList<QObject *> children = findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(children);
    // The lists do not own what they point to, so they are emptied together with the deletion;
    // otherwise the queries would follow dangling pointers.
    m_lstDevicesSurpportRotation.clear();
    m_lstScannerSurpportRotation.clear();
    m_lstScannerFirmwareSurpportRead.clear();
    m_lstSendcardSurpportCoaxial.clear();
    m_lstDeviceSupportRealTime.clear();
}

// Puts this object under the given parent and makes each listed entry its direct child. Entries
// handed in through the list setters get their owner here, and nested ones are moved up to one
// level.
void DeviceSupportConfig::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    for (DevicesSurpportRotation *entry : m_lstDevicesSurpportRotation)
        entry->prepareForSerializeData(this);
    for (ScannerSurpportRotation *entry : m_lstScannerSurpportRotation)
        entry->prepareForSerializeData(this);
    for (ScannerFirmwareSurpportRead *entry : m_lstScannerFirmwareSurpportRead)
        entry->prepareForSerializeData(this);
    for (SendcardSurpportCoaxial *entry : m_lstSendcardSurpportCoaxial)
        entry->prepareForSerializeData(this);
    for (DeviceSupportRealTime *entry : m_lstDeviceSupportRealTime)
        entry->prepareForSerializeData(this);
}

void DeviceSupportConfig::deserializeDeviceSupportConfig()
{
    // A reload replaces what an earlier load created.
    clearEntries();

    // The keys equal the object names set in the constructors and looked up again below; a kind
    // renamed in one place only would no longer be collected. The casts give each lambda the
    // return type QObject *.
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("Devices_Surpport_Rotation"), [] { return static_cast<QObject *>(new DevicesSurpportRotation); });
    factory.insert(QStringLiteral("Scanner_Surpport_Rotation"), [] { return static_cast<QObject *>(new ScannerSurpportRotation); });
    factory.insert(QStringLiteral("Scanner_Firmware_Surpport_Read"), [] { return static_cast<QObject *>(new ScannerFirmwareSurpportRead); });
    factory.insert(QStringLiteral("Sendcard_Surpport_Coaxial"), [] { return static_cast<QObject *>(new SendcardSurpportCoaxial); });
    factory.insert(QStringLiteral("Device_Support_RealTime"), [] { return static_cast<QObject *>(new DeviceSupportRealTime); });

    const QString path = Startup::programFolder() + QStringLiteral("/deciveSupport/deviceSupport.xml");
    if (QFileInfo::exists(path)) {
        SerializeToXML xml;
        // A failed read is only logged. The steps below still run, so the lists match whatever
        // children exist afterwards.
        if (!xml.loadXml(this, path, factory))
            qCDebug(lcStartup) << "device support list read with errors:" << xml.errorString();
    }

    // findChildren searches the whole tree under this object, so an entry nested in another one is
    // listed too. Both the class and the object name must match. With no children the lists become
    // empty.
    m_lstDevicesSurpportRotation = findChildren<DevicesSurpportRotation *>(QStringLiteral("Devices_Surpport_Rotation"));
    m_lstScannerSurpportRotation = findChildren<ScannerSurpportRotation *>(QStringLiteral("Scanner_Surpport_Rotation"));
    m_lstScannerFirmwareSurpportRead = findChildren<ScannerFirmwareSurpportRead *>(QStringLiteral("Scanner_Firmware_Surpport_Read"));
    m_lstSendcardSurpportCoaxial = findChildren<SendcardSurpportCoaxial *>(QStringLiteral("Sendcard_Surpport_Coaxial"));
    m_lstDeviceSupportRealTime = findChildren<DeviceSupportRealTime *>(QStringLiteral("Device_Support_RealTime"));

    // From here on the control's queries read this object, so it has to stay alive as long as they
    // are used.
    DeviceSupportControl::instance()->setDeviceSupport(this);
}

namespace {
DeviceSupportControl *s_control = nullptr;

// Scans from the front and stops at the first match, so duplicate ids do no harm. With ids 3 and 7
// in the list, 7 gives true, while 5 runs to the end and gives false, as does an empty list.
template <typename Entry>
bool listHolds(const QList<Entry *> &list, int modelId)
{
    for (const Entry *entry : list) {
        if (entry->getDeviceID() == modelId)
            return true;
    }
    return false;
}
} // namespace

DeviceSupportControl *DeviceSupportControl::instance()
{
    if (!s_control)
        s_control = new DeviceSupportControl;
    return s_control;
}

// Starts with an empty config, so that before a load each query answers false instead of meeting a
// null pointer.
DeviceSupportControl::DeviceSupportControl()
    : m_deviceSupport(new DeviceSupportConfig)
{
}

DeviceSupportControl::~DeviceSupportControl()
{
    delete m_deviceSupport;
}

// Copies the entries into the config this control already has and leaves both pointers as they
// were. If either side has no config, nothing changes.
DeviceSupportControl &DeviceSupportControl::operator=(const DeviceSupportControl &other)
{
    if (this != &other && m_deviceSupport && other.m_deviceSupport)
        *m_deviceSupport = *other.m_deviceSupport;
    return *this;
}

bool DeviceSupportControl::isDeviceSurpportRotation(int modelId) const
{
    return m_deviceSupport && listHolds(m_deviceSupport->getLstDevicesSurpportRotation(), modelId);
}

bool DeviceSupportControl::isScannerSurpportRotation(int modelId) const
{
    return m_deviceSupport && listHolds(m_deviceSupport->getLstScannerSurpportRotation(), modelId);
}

bool DeviceSupportControl::isScannerSurpportFirmwareRead(int modelId) const
{
    return m_deviceSupport && listHolds(m_deviceSupport->getLstScannerFirmwareSurpportRead(), modelId);
}

// Matches the id alone; the LargeLoad value of the entry found is not looked at.
bool DeviceSupportControl::isSendcardSurpportCoaxial(int modelId) const
{
    return m_deviceSupport && listHolds(m_deviceSupport->getLstSendcardSurpportCoaxial(), modelId);
}
