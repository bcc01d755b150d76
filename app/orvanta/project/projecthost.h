#pragma once

#include "project/projectconfig.h"

#include <QList>
#include <QString>

class CabinetData;
class DeviceBaseInfo;
class ScreenColorParamConfig;

// What the project code needs of the main window besides the screens: the
// state a project archive carries, the questions it asks and the refreshes
// after an open. The main window implements it.
class ProjectHost
{
public:
    virtual ~ProjectHost() = default;

    // An information box with one button.
    virtual void showInformation(const QString &title, const QString &text, const QString &button) = 0;
    // A refusal or failure: the same box with the warning icon.
    virtual void showWarning(const QString &title, const QString &text, const QString &button)
    {
        showInformation(title, text, button);
    }
    // A question with two buttons: 1 for the first, anything else otherwise.
    virtual int askQuestion(const QString &title, const QString &text, const QString &first,
                            const QString &second) = 0;
    // The same where the first answer overwrites a file: Return gives the second.
    virtual int askEraseQuestion(const QString &title, const QString &text, const QString &first,
                                 const QString &second)
    {
        return askQuestion(title, text, first, second);
    }

    virtual BackupMap backupMap() const = 0;
    virtual void setBackupMap(const BackupMap &map) = 0;
    // Null while the window holds no screen colour configuration.
    virtual const ScreenColorParamConfig *screenColorConfig() const = 0;
    // Creates the window's configuration when needed and copies config in.
    virtual void setScreenColorConfig(const ScreenColorParamConfig &config) = 0;
    virtual QList<DeviceBaseInfo *> deviceList() const = 0;

    // Opening: the maps of devices to screens and master/backup states, the
    // matched port names and the palette's offline cabinets are emptied.
    virtual void clearProjectState() = 0;
    // The cabinet types go onto the palette (MainWindow::on_notifyAddCabinet).
    virtual void setPaletteCabinets(const QList<CabinetData *> &types) = 0;
    virtual bool deviceServiceConnected() const = 0;
    virtual QList<DeviceBaseInfo *> onlineDevices() const = 0;
    // An open starts reading the archive and building its screens (true),
    // or is done with that (false): before any message or question of its
    // own and at its end, whatever the end. False may come more than once.
    virtual void setOpening(bool /*opening*/) {}
    // The end of an open: mode switch, devices into the drawer and adapter,
    // the flags for the cabinet timer and the colour code, the refreshes.
    virtual void projectOpened(bool online, const QList<DeviceBaseInfo *> &devices) = 0;
};

// The user's cabinet library (ManageCabinets) as opening a project uses it.
class ProjectCabinetLibrary
{
public:
    virtual ~ProjectCabinetLibrary() = default;
    virtual QList<CabinetData *> cabinets() const = 0;
    // Adds copies of the types and writes the library file; false, with
    // reason, when the file could not be written (the copies stay for this run).
    virtual bool appendCabinets(const QList<CabinetData *> &types, QString *reason) = 0;
    // The library folder, ending with a separator.
    virtual QString cabinetDir() const = 0;
    // Copies a package into the library folder as fileName and returns its
    // path there. A different package of that name is never replaced.
    // reason is set when the package could not be copied.
    virtual QString copyPackage(const QString &source, const QString &fileName, QString *reason);
};

// The program's cabinet library.
class ManageCabinetsLibrary : public ProjectCabinetLibrary
{
public:
    QList<CabinetData *> cabinets() const override;
    bool appendCabinets(const QList<CabinetData *> &types, QString *reason) override;
    QString cabinetDir() const override;
    QString copyPackage(const QString &source, const QString &fileName, QString *reason) override;
};
