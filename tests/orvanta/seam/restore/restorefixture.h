#pragma once

#include "seam/data/cabinetadjustkeeper.h"
#include "seam/data/seamdataserializer.h"
#include "seam/restore/seamadjustrestoredialog.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "screendataconvertor.h"

#include <QDir>
#include <QStringList>
#include <QUuid>

#include <memory>

// A screen of the project: its devices and its cabinets, owned here.
struct RestoreScreen
{
    ScreenDataInEditZone data;
    QList<DeviceBaseInfo *> devices;

    RestoreScreen() { data.uuid = QUuid::createUuid(); }
    ~RestoreScreen()
    {
        qDeleteAll(data.cabinets);
        qDeleteAll(devices);
    }
    DeviceBaseInfo *addDevice(const QString &port, qint8 id, const QString &name = QStringLiteral("D"))
    {
        auto *device = new DeviceBaseInfo(0x6101, port, id, true, 4);
        device->setDeviceName(name);
        devices << device;
        data.devicePoints.insert(device, QPoint());
        return device;
    }
    CabinetInfo *addCabinet(const DeviceBaseInfo *device, qint8 port, quint16 connect, uint w = 64, uint h = 64)
    {
        auto *cabinet = new CabinetInfo;
        cabinet->setDeviceinfo(device);
        cabinet->setUnPortID(port);
        cabinet->setUnConnectID(connect);
        cabinet->setWidth(w);
        cabinet->setHeight(h);
        data.cabinets << cabinet;
        return cabinet;
    }
    // The screen's devices in the order the dialog lists them.
    QList<DeviceBaseInfo *> listed() const { return data.devicePoints.keys(); }
    QString uid() const { return data.uuid.toString(); }
};

// One record of a seam file: a cabinet address and its rectangles.
struct FileRecord
{
    QString port;
    qint8 device;
    qint8 outPort;
    quint16 connect;
    QList<QPair<QRect, float>> rects;
    QString deviceName = QStringLiteral("D");
};

// Writes a seam file for the screen uid under dir; returns its path.
inline QString writeSeamFile(const QString &dir, const QString &uid, const QList<FileRecord> &records,
                             const QString &fileName = QString())
{
    QList<CabinetAdjustKeeper *> keepers;
    for (const FileRecord &r : records) {
        CabinetInfo cabinet;
        DeviceBaseInfo device(0x6101, r.port, r.device, true, 4);
        device.setDeviceName(r.deviceName);
        cabinet.setDeviceinfo(&device);
        cabinet.setUnPortID(r.outPort);
        cabinet.setUnConnectID(r.connect);
        auto *keeper = new CabinetAdjustKeeper(&cabinet, nullptr);
        for (const auto &rect : r.rects)
            keeper->addAdjustReionList({new AdjustRectInfo(rect.first, rect.second)});
        keepers << keeper;
    }
    QByteArray payload;
    SeamDataSerializer::serializeSeamAdjustDataKeeper(keepers, &payload);
    qDeleteAll(keepers);
    // The stored name is the file's base name: the screen's uid, as in the
    // window's temporary files, of which a user's file is a copy.
    const QString stored = QDir(dir).filePath(uid + QStringLiteral(".saj"));
    SeamDataSerializer::saveQByteArrayToFile(payload, stored);
    if (fileName.isEmpty())
        return stored;
    const QString path = QDir(dir).filePath(fileName);
    QFile::remove(path);
    QFile::copy(stored, path);
    return path;
}

// Answers the dialog's message boxes and file dialogs.
struct RestoreHooks
{
    QStringList messages;
    QString nextFile;

    RestoreHooks()
    {
        SeamAdjustRestoreDialog::setMessageHook(
            [this](QWidget *, const QString &, const QString &text, const QString &) { messages << text; });
        SeamAdjustRestoreDialog::setFileChooser(
            [this](QWidget *, const QString &, const QString &) { return nextFile; });
    }
    ~RestoreHooks()
    {
        SeamAdjustRestoreDialog::setMessageHook({});
        SeamAdjustRestoreDialog::setFileChooser({});
    }
};
