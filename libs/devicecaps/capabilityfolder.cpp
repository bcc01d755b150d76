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
        readCapabilityFolder(user, factory, store, order);
}

void readCapabilityFolder(const QString &folder, const Serializer::ObjectFactory &factory,
                          const std::function<void(DeviceCapability *)> &store)
{
    readCapabilityFolder(folder, factory, store, Qt::CaseSensitive);
}

void readCapabilityFolder(const QString &folder, const Serializer::ObjectFactory &factory,
                          const std::function<void(DeviceCapability *)> &store, Qt::CaseSensitivity order)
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
        store(record.release());
    }
}
