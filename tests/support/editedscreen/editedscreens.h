#pragma once

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "screendataconvertor.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPoint>
#include <QString>

// Builds edited screens (ScreenDataInEditZone) the way the editor hands
// them over: device records, and cabinets with their own device records,
// positions, sizes, wiring and rotation. Owns everything it made.
class EditedScreens
{
public:
    EditedScreens() = default;
    EditedScreens(const EditedScreens &) = delete;
    EditedScreens &operator=(const EditedScreens &) = delete;
    ~EditedScreens()
    {
        for (ScreenDataInEditZone *screen : m_screens) {
            qDeleteAll(screen->cabinets);
            delete screen;
        }
        qDeleteAll(m_devices);
    }

    // A device record of the project (name "NA" unless given).
    DeviceBaseInfo *addDevice(int modelId, const QString &port, qint8 deviceId, quint8 portCount,
                              const QString &name = QString())
    {
        auto *device = new DeviceBaseInfo(modelId, port, deviceId, true, portCount);
        if (!name.isEmpty())
            device->setDeviceName(name);
        m_devices << device;
        return device;
    }

    ScreenDataInEditZone *addScreen(const QString &name)
    {
        auto *screen = new ScreenDataInEditZone;
        screen->uuid = QUuid::createUuid();
        m_screens << screen;
        m_names << name;
        return screen;
    }

    // One cabinet of the screen, wired to the device's port and chain
    // position (a null device leaves it unwired); the device joins the
    // screen's device map.
    CabinetInfo *addCabinet(ScreenDataInEditZone *screen, DeviceBaseInfo *device, qint8 port, quint16 connect,
                            int x, int y, uint width = 128, uint height = 128, double angle = 0)
    {
        auto *cabinet = new CabinetInfo;
        if (device) {
            cabinet->setDeviceinfo(device);
            cabinet->setUnPortID(port);
            cabinet->setUnConnectID(connect);
            if (!screen->devicePoints.contains(device))
                screen->devicePoints.insert(device, QPoint(0, 0));
        }
        cabinet->setPositionX(x);
        cabinet->setPositionY(y);
        cabinet->setWidth(width);
        cabinet->setHeight(height);
        cabinet->setRotationAngle(float(angle));
        cabinet->setScreenName(m_names.value(m_screens.indexOf(screen)));
        screen->cabinets << cabinet;
        return cabinet;
    }

    // columns × rows cabinets from the origin, chained row by row in a
    // serpentine on one port, chain positions from `firstConnect`.
    QList<CabinetInfo *> addGrid(ScreenDataInEditZone *screen, DeviceBaseInfo *device, qint8 port, int columns,
                                 int rows, uint width = 128, uint height = 128, QPoint origin = QPoint(),
                                 quint16 firstConnect = 0)
    {
        QList<CabinetInfo *> made;
        quint16 connect = firstConnect;
        for (int r = 0; r < rows; ++r) {
            for (int i = 0; i < columns; ++i) {
                const int c = (r % 2 == 0) ? i : columns - 1 - i;
                made << addCabinet(screen, device, port, connect++, origin.x() + c * int(width),
                                   origin.y() + r * int(height), width, height);
            }
        }
        return made;
    }

    // The device's origin in the screen's editing area (its cabinets'
    // positions are stored against it).
    static void setDeviceOrigin(ScreenDataInEditZone *screen, DeviceBaseInfo *device, QPoint origin)
    {
        screen->devicePoints.insert(device, origin);
    }

    // Exact (fractional) position, which the integer one follows.
    static void setExactPosition(CabinetInfo *cabinet, double x, double y)
    {
        cabinet->setPositionX(x);
        cabinet->setPositionY(y);
    }

    // The cabinet's own offsets and its screen's offsets.
    static void setOffsets(CabinetInfo *cabinet, int offsetX, int offsetY, int screenOffsetX = 0,
                           int screenOffsetY = 0)
    {
        cabinet->setOffsetX(offsetX);
        cabinet->setOffsetY(offsetY);
        cabinet->setScreenOffsetX(screenOffsetX);
        cabinet->setScreenOffsetY(screenOffsetY);
    }

    QList<ScreenDataInEditZone *> screens() const { return m_screens; }
    QList<DeviceBaseInfo *> devices() const { return m_devices; }

    // A device capability file with a model's identifier and display name,
    // for DeviceCapabilityCollection::createInstance.
    static bool writeCapability(const QString &folder, int modelId, const QString &name)
    {
        QFile file(folder + QStringLiteral("/m%1.xml").arg(modelId));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("<DeviceCapability>\n  <Version>1.0</Version>\n  <Name>" + name.toUtf8() + "</Name>\n  <ModelID>"
                   + QByteArray::number(modelId) + "</ModelID>\n  <DeviceType>0</DeviceType>\n</DeviceCapability>\n");
        return true;
    }

private:
    QList<DeviceBaseInfo *> m_devices;
    QList<ScreenDataInEditZone *> m_screens;
    QStringList m_names;
};
