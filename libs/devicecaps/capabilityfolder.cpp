#include "capabilityfolder.h"

#include "devicecapability.h"
#include "devicecapslog.h"
#include "installpaths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace {

QString &testUserFolder()
{
    static QString folder;
    return folder;
}

// Why a description from the user's own folder is not taken, or empty when
// it may be: a value that does not fit its field, or an output count that is
// neither -1 (no such output) nor a count.
QString unfitReason(const SerializeToXML &serializer, const DeviceCapability &record)
{
    if (serializer.error() == Serializer::Error::Content && !serializer.onlyUnknownKeysSkipped())
        return serializer.errorString();
    if (const sendProperty *send = record.m_sendProperty) {
        const struct {
            const char *name;
            int value;
        } counts[] = {{"NetPortCount", send->getNetCount()},
                      {"CoaxialCount", send->getCoaxialCount()},
                      {"FibreCount", send->getFibreCount()}};
        for (const auto &count : counts) {
            if (count.value < -1)
                return QStringLiteral("%1 %2 is no count").arg(QLatin1String(count.name)).arg(count.value);
        }
    }
    return QString();
}

void readFolder(const QString &folder, const Serializer::ObjectFactory &factory,
                const std::function<void(DeviceCapability *)> &store, Qt::CaseSensitivity order, bool usersOwn);

} // namespace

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
