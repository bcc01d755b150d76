#pragma once

// The project record of the open project and the hot-backup relations that a
// project archive carries.

#include "devicerecords.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class CabinetData;
class DeviceConfig;
class SceneConfig;

// The project description's root record. The working lists own their
// entries but are not the record's children, so that writing the record
// stores its four properties alone.
class ProjectConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Project READ getProject WRITE setProject)
    Q_PROPERTY(QString Path READ getPath WRITE setPath)
    Q_PROPERTY(QDateTime UpdateTime READ getUpdateTime WRITE setUpdateTime)
    Q_PROPERTY(bool isOnline READ getIsOnline WRITE setIsOnline)

public:
    explicit ProjectConfig(QObject *parent = nullptr);
    ~ProjectConfig() override;

    QString getProject() const { return m_Project; }
    void setProject(const QString &v) { m_Project = v; }
    QString getPath() const { return m_Path; }
    void setPath(const QString &v) { m_Path = v; }
    QDateTime getUpdateTime() const { return m_UpdateTime; }
    void setUpdateTime(const QDateTime &v) { m_UpdateTime = v; }
    bool getIsOnline() const { return m_isOnline; }
    void setIsOnline(bool v) { m_isOnline = v; }

    // Cabinet types of the palette: copies that belong to the list.
    QList<CabinetData *> getCabinets() const { return m_cabinets; }
    void setCabinetCopies(const QList<CabinetData *> &types);
    QList<SceneConfig *> getScenes() const { return m_scenes; }
    // Takes ownership; the previous entries are deleted.
    void setScenes(const QList<SceneConfig *> &scenes);
    QList<DeviceConfig *> getDevices() const { return m_devices; }
    void setDevices(const QList<DeviceConfig *> &devices);

    // Deletes every child object (what a read of a description left).
    void clearChildren();

private:
    QString m_Project;
    QString m_Path;
    QDateTime m_UpdateTime;
    bool m_isOnline = false;

    QList<CabinetData *> m_cabinets;
    QList<SceneConfig *> m_scenes;
    QList<DeviceConfig *> m_devices;
};

QObject *createProjectConfig();

// Communication port name -> its relations, in order.
using BackupMap = QMap<QString, QList<BackInfo>>;
