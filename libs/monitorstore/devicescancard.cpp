/*
 * Fills a map from model number to card description out of a folder of XML files. A file is read
 * into a temporary object on the stack, the records found beneath it are copied into a fresh heap
 * description, and that description goes into the map, whose entries the loader frees. Copying
 * runs through Qt's property system, so the record classes need no member lists of their own.
 */
#include "devicescancard.h"

#include "monitorcreators.h"
#include "monitorstorelog.h"
#include "serializer.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaProperty>

namespace {

// Both objects must be of the same class, because property indexes taken from the source's
// meta-object are used to write the target.
void copyProperties(const QObject &from, QObject &to)
{
    const QMetaObject *meta = from.metaObject();
    // Starting at QObject's own property count skips objectName, so the target keeps its name.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
        meta->property(i).write(&to, meta->property(i).read(&from));
}

} // namespace

CardBasicInformation::CardBasicInformation(const CardBasicInformation &other)
    : QObject()
{
    *this = other;
}

CardBasicInformation &CardBasicInformation::operator=(const CardBasicInformation &other)
{
    if (this != &other)
        copyProperties(other, *this);
    return *this;
}

DeviceScanCardParas::DeviceScanCardParas(const DeviceScanCardParas &other)
    : QObject()
{
    *this = other;
}

DeviceScanCardParas &DeviceScanCardParas::operator=(const DeviceScanCardParas &other)
{
    if (this != &other)
        copyProperties(other, *this);
    return *this;
}

DeviceScanCardBase::DeviceScanCardBase()
    : m_basic(new CardBasicInformation)
    , m_paras(new DeviceScanCardParas)
{
}

// Delegation allocates both records first, since the assignment writes into existing ones.
DeviceScanCardBase::DeviceScanCardBase(const DeviceScanCardBase &other)
    : DeviceScanCardBase()
{
    *this = other;
}

DeviceScanCardBase::~DeviceScanCardBase()
{
    delete m_basic;
    delete m_paras;
}

DeviceScanCardBase &DeviceScanCardBase::operator=(const DeviceScanCardBase &other)
{
    if (this != &other) {
        *m_basic = *other.m_basic;
        *m_paras = *other.m_paras;
    }
    return *this;
}

LoadDeviceScanCardXml::~LoadDeviceScanCardXml()
{
    qDeleteAll(m_descriptions);
}

void LoadDeviceScanCardXml::setMapDeviceScanCardBase(const QMap<int, DeviceScanCardBase *> &descriptions)
{
    const QList<DeviceScanCardBase *> kept = descriptions.values();
    // Comparing pointers lets a caller fetch the map, edit it and hand it back without losing the
    // entries it kept.
    for (DeviceScanCardBase *own : qAsConst(m_descriptions)) {
        if (!kept.contains(own))
            delete own;
    }
    m_descriptions = descriptions;
}

void LoadDeviceScanCardXml::loadDevicesFromXML(const QString &folder)
{
    // Absolute paths: the process-wide current directory is not ours to change.
    const QDir dir(folder);
    // The empty path needs its own test because QDir takes it for the current directory.
    if (folder.isEmpty() || !dir.exists())
        return;
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    qCDebug(lcMonitorStore) << "receiving-card description folder" << dir.absolutePath() << "holds" << files.size() << "files";

    Serializer::ObjectFactory factory;
    factory[QStringLiteral("DeviceScanCardBase")] = MonitorCreators::createDeviceScanCardEntity;
    factory[QStringLiteral("DeviceScanCardParas")] = MonitorCreators::createDeviceScanCardParas;
    factory[QStringLiteral("CardBasicInformation")] = MonitorCreators::createCardBasicInformation;

    for (const QString &name : files) {
        if (!name.endsWith(QLatin1String(".xml")))
            continue;
        const QString path = dir.absoluteFilePath(name);
        const QFileInfo info(path);
        if (info.size() > maxDescriptionFileSize) {
            qCWarning(lcMonitorStore) << "receiving-card description" << path << "is too large; skipped";
            continue;
        }
        DeviceScanCardBase loaded;
        SerializeToXML xml;
        // A content error does not reject the file yet; the search for the basic record below
        // decides.
        if (!xml.loadXml(&loaded, path, factory) && xml.error() != Serializer::Error::Content) {
            qCWarning(lcMonitorStore) << "receiving-card description" << path << "cannot be read; skipped";
            continue;
        }
        // The records built by the constructor have no parent, so findChild cannot return them.
        // Whatever it finds dies with the temporary, hence the copies below.
        const auto *basic = loaded.findChild<CardBasicInformation *>(QStringLiteral("CardBasicInformation"));
        if (!basic) {
            qCWarning(lcMonitorStore) << "receiving-card description" << path << "names no model; skipped";
            continue;
        }
        auto *description = new DeviceScanCardBase;
        *description->cardBasicInformation() = *basic;
        // Without this record the new description keeps its defaults, with all support flags
        // false.
        if (const auto *paras = loaded.findChild<DeviceScanCardParas *>(QStringLiteral("DeviceScanCardParas")))
            *description->deviceScanCardParas() = *paras;
        const int modelId = description->cardBasicInformation()->ModelID;
        qCDebug(lcMonitorStore).noquote() << QStringLiteral("%1   %2").arg(modelId).arg(name);
        // QMap::insert would overwrite the old pointer without freeing it. If a.xml and b.xml both
        // give model 5, the first description is deleted here and b.xml's takes its place.
        delete m_descriptions.value(modelId, nullptr);
        m_descriptions.insert(modelId, description);
    }
}
