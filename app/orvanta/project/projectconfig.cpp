/*
 * Holds a project's cabinet, scene and device lists and deletes their entries on replacement or
 * destruction. Cabinet types are copied in, while scenes and devices are taken over as the
 * pointers given, so the caller must not delete those.
 */
#include "project/projectconfig.h"

#include "projectrecords.h"

#include <QStandardPaths>

ProjectConfig::ProjectConfig(QObject *parent)
    : QObject(parent)
    , m_Project(QStringLiteral("KivoOrvanta"))
    , m_Path(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
    , m_UpdateTime(QDateTime::currentDateTime())
{
}

ProjectConfig::~ProjectConfig()
{
    qDeleteAll(m_cabinets);
    qDeleteAll(m_scenes);
    qDeleteAll(m_devices);
}

void ProjectConfig::setCabinetCopies(const QList<CabinetData *> &types)
{
    QList<CabinetData *> copies;
    copies.reserve(types.size());
    for (const CabinetData *type : types)
        copies.append(new CabinetData(*type));
    // The old types go only after copying, so the argument may hold the current entries.
    qDeleteAll(m_cabinets);
    m_cabinets = copies;
}

void ProjectConfig::setScenes(const QList<SceneConfig *> &scenes)
{
    const QList<SceneConfig *> old = m_scenes;
    m_scenes = scenes;
    // Entries present in both lists survive: going from {A, B} to {B, C} deletes only A.
    for (SceneConfig *entry : old) {
        if (!scenes.contains(entry))
            delete entry;
    }
}

void ProjectConfig::setDevices(const QList<DeviceConfig *> &devices)
{
    const QList<DeviceConfig *> old = m_devices;
    m_devices = devices;
    for (DeviceConfig *entry : old) {
        if (!devices.contains(entry))
            delete entry;
    }
}

void ProjectConfig::clearChildren()
{
    // Iterates over a copy because deleting a child removes it from the parent's own list.
    const QObjectList children = this->children();
    for (QObject *child : children) {
        // Entries of the working lists are never children, but stay safe.
        delete child;
    }
}

QObject *createProjectConfig()
{
    return new ProjectConfig;
}
