#include "capabilityfolder.h"

#include "devicecapability.h"
#include "devicecapslog.h"
#include "installpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <memory>

namespace {

QString &testUserFolder()
{
    static QString folder;
    return folder;
}

// Model ids are held and compared in 16 bits: a wider one would stand for
// another model, and the programs take 0 for a model not read yet and 65535
// for a card that gave no answer, so a description of either would be
// matched by cards of no model. Versions are keyed by six significant digits. An output
// count is -1 (no such output) or a count of ports, whose index goes out in
// one byte. The size the sending card drives is a 16-bit count of pixels.
const QList<CapabilityRange> kUserRanges{
    {"DeviceCapability", "ModelID", 1, 0xFFFE},
    {"DeviceCapability", "Version", 0, 999999},
    {"sendProperty", "NetPortCount", -1, 255},
    {"sendProperty", "CoaxialCount", -1, 255},
    {"sendProperty", "FibreCount", -1, 255},
    {"sendProperty", "Width", 1, 0xFFFF},
    {"sendProperty", "Height", 1, 0xFFFF},
};

QString formatValue(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Why a description from the user's own folder is not taken, or empty when
// it may be: a value that does not fit its field, or one outside what its
// field can mean.
QString unfitReason(const SerializeToXML &serializer, const DeviceCapability &record)
{
    if (serializer.error() == Serializer::Error::Content && !serializer.onlyUnknownKeysSkipped())
        return serializer.errorString();
    for (const CapabilityRange &range : kUserRanges) {
        double value = 0;
        if (!capabilityFieldValue(record, range, &value))
            continue;
        // Not-a-number lies in no range.
        if (!(value >= range.lowest && value <= range.highest))
            return QStringLiteral("%1 %2 lies outside %3..%4")
                .arg(QLatin1String(range.field), formatValue(value), formatValue(range.lowest),
                     formatValue(range.highest));
    }
    return QString();
}

void readFolder(const QString &folder, const Serializer::ObjectFactory &factory,
                const std::function<void(DeviceCapability *)> &store, Qt::CaseSensitivity order, bool usersOwn);

} // namespace

const QList<CapabilityRange> &userCapabilityRanges()
{
    return kUserRanges;
}

bool capabilityFieldValue(const DeviceCapability &record, const CapabilityRange &range, double *value)
{
    const QObject *owner = &record;
    if (qstrcmp(range.record, "sendProperty") == 0) {
        owner = record.m_sendProperty;
        if (!owner)
            return false;
        if ((qstrcmp(range.field, "Width") == 0 || qstrcmp(range.field, "Height") == 0)
            && !record.m_sendProperty->SizeStated)
            return false;
    } else if (qstrcmp(range.record, "DeviceCapability") != 0) {
        return false;
    }
    if (owner == &record && qstrcmp(range.field, "ModelID") == 0)
        *value = record.modelIdAsRead();
    else if (owner == &record && qstrcmp(range.field, "Version") == 0) {
        if (!record.VersionStated)
            return false;
        *value = record.Version;
    } else
        *value = owner->property(range.field).toDouble();
    return true;
}

QString userCapabilityFolder()
{
    if (!testUserFolder().isEmpty())
        return testUserFolder();
    // Beside the signalling folder, so the main program, the plug-in and the
    // monitoring server read the same descriptions.
    return InstallPaths::userDataPath(QStringLiteral("Devices"));
}

void setUserCapabilityFolderForTesting(const QString &folder)
{
    testUserFolder() = folder;
}

void readCapabilityFolders(const QString &programFolder, const Serializer::ObjectFactory &factory,
                           const std::function<void(DeviceCapability *)> &store, Qt::CaseSensitivity order)
{
    readCapabilityFolder(programFolder, factory, store, order);
    const QString user = userCapabilityFolder();
    // Most installations have no folder of their own: no warning then.
    if (QFileInfo(user).isDir())
        readFolder(user, factory, store, order, true);
}

void readCapabilityFolder(const QString &folder, const Serializer::ObjectFactory &factory,
                          const std::function<void(DeviceCapability *)> &store)
{
    readCapabilityFolder(folder, factory, store, Qt::CaseSensitive);
}

void readCapabilityFolder(const QString &folder, const Serializer::ObjectFactory &factory,
                          const std::function<void(DeviceCapability *)> &store, Qt::CaseSensitivity order)
{
    readFolder(folder, factory, store, order, false);
}

namespace {

void readFolder(const QString &folder, const Serializer::ObjectFactory &factory,
                const std::function<void(DeviceCapability *)> &store, Qt::CaseSensitivity order, bool usersOwn)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) {
        qCWarning(lcDeviceCaps) << "capability folder cannot be read:" << folder;
        return;
    }
    QStringList names = dir.entryList(QDir::Files, QDir::NoSort);
    if (order == Qt::CaseSensitive)
        std::sort(names.begin(), names.end());
    else
        names.sort(Qt::CaseInsensitive);

    const QStringList elementNames = factory.keys();
    SerializeToXML serializer;
    for (const QString &name : qAsConst(names)) {
        if (!name.endsWith(QLatin1String(".xml"), Qt::CaseSensitive))
            continue;
        auto record = std::make_unique<DeviceCapability>();
        if (!serializer.loadXml(record.get(), dir.filePath(name), factory)
            && serializer.error() != Serializer::Error::Content) {
            qCWarning(lcDeviceCaps) << "capability file skipped:" << dir.filePath(name);
            continue;
        }
        const QStringList found = record->takeOverReadSubRecords(elementNames);
        if (found.contains(QLatin1String("ProgramProperty")))
            record->m_programProperty->initData();
        // A maker's file in the user's folder is taken whole or not at all.
        if (usersOwn) {
            const QString why = unfitReason(serializer, *record);
            if (!why.isEmpty()) {
                qCWarning(lcDeviceCaps).noquote() << "device description refused:" << dir.filePath(name) << why;
                continue;
            }
        }
        store(record.release());
    }
}

} // namespace
