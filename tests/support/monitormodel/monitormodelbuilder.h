#pragma once

#include "monitorstorecontroller.h"
#include "screenmodel.h"
#include "sendcardmodel.h"

#include <QList>
#include <QString>

// Fills monitoring model records the way the collectors would, for widget
// and view tests. Records are plain heap objects; the caller or the model
// they are handed to owns them.
namespace MonitorModelBuilder {

struct CabinetSpec
{
    double x = 0;
    double y = 0;
    int width = 128;
    int height = 128;
    int connectId = 0;
    int device = 0;
    int port = 0;
    bool online = true;
    double angle = 0;
    double centreX = 0;
    double centreY = 0;
};

inline CabinetInScreenModelData *cabinet(const CabinetSpec &spec)
{
    auto *record = new CabinetInScreenModelData;
    record->setXPos(spec.x);
    record->setYPos(spec.y);
    record->setWidth(spec.width);
    record->setHeight(spec.height);
    record->setConnnectID(static_cast<unsigned short>(spec.connectId));
    record->setDeviceID(static_cast<unsigned char>(spec.device));
    record->setNetPortID(static_cast<unsigned char>(spec.port));
    record->setIsOnline(spec.online);
    record->setRotationAngle(spec.angle);
    record->setRotationCenterX(spec.centreX);
    record->setRotationCenterY(spec.centreY);
    return record;
}

inline CabinetInScreenModelData *cabinet(double x, double y, int width, int height, int connectId = 0)
{
    CabinetSpec spec;
    spec.x = x;
    spec.y = y;
    spec.width = width;
    spec.height = height;
    spec.connectId = connectId;
    return cabinet(spec);
}

// A grid of columns x rows cabinets of one size, chained row by row.
inline QList<CabinetInScreenModelData *> grid(int columns, int rows, int width, int height)
{
    QList<CabinetInScreenModelData *> list;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            list.append(cabinet(c * width, r * height, width, height, r * columns + c));
    return list;
}

// Adds a screen with the given cabinets to the controller's screen model;
// the cabinets are copied, the given records deleted.
inline void addScreen(MonitorStoreController *controller, const QString &name,
                      QList<CabinetInScreenModelData *> cabinets)
{
    auto *screen = new ScreenUnitModelData;
    screen->setStrScreenName(name);
    for (CabinetInScreenModelData *record : qAsConst(cabinets))
        record->setStrScreenName(name);
    screen->setListModelScanCardUnion(cabinets);
    ScreenModelData *model = controller->getScreenModeData();
    QList<ScreenUnitModelData *> screens = model->getListScreenUnitModelData();
    screens.append(screen);
    model->setListScreenUnitModelData(screens, false);
}

// One sending device on a communication port.
inline DeviceModelData *device(const QString &port, int index, int modelId, int netPorts)
{
    auto *record = new DeviceModelData;
    record->setStrCommPortName(port);
    record->setDeviceId(index);
    record->setModelID(modelId);
    record->setNetportCount(netPorts);
    return record;
}

// Gives the device one port status per entry of results (port 1 first);
// the ports numbered in redundantPorts are marked as switched to backup.
inline void setPortStatus(DeviceModelData *device, const QList<int> &results, const QList<int> &redundantPorts = {})
{
    QList<NetPortHotBackupStatus *> list;
    for (int i = 0; i < results.size(); ++i) {
        auto *status = new NetPortHotBackupStatus;
        status->setResultType(results.at(i));
        status->setIsRedundant(redundantPorts.contains(i + 1));
        list.append(status);
    }
    device->setLsNetPortRedundancyStatus(list);
}

inline BackInfoModelData *relation(int masterDevice, int masterPort, int slaveDevice, int slavePort)
{
    auto *record = new BackInfoModelData;
    record->setMstDevice(masterDevice);
    record->setMstPort(masterPort);
    record->setSlvDevice(slaveDevice);
    record->setSlvPort(slavePort);
    return record;
}

// The record of one communication port in the controller's sending-card
// model, made when missing.
inline SendCardPortModelData *portRecord(MonitorStoreController *controller, const QString &port)
{
    SendCardModelData *model = controller->getSendCardModelData();
    QMap<QString, SendCardPortModelData *> ports = model->getMapModelSendCardPort();
    SendCardPortModelData *record = ports.value(port);
    if (!record) {
        record = new SendCardPortModelData;
        record->setStrCommPortName(port);
        ports.insert(port, record);
        model->setMapModelSendCardPort(ports, false);
    }
    return record;
}

// The backup relations of one communication port (port indexes counted from
// 0, as the model holds them); copied into the model, the given deleted.
inline void setPortRelations(MonitorStoreController *controller, const QString &port,
                             QList<BackInfoModelData *> relations)
{
    portRecord(controller, port)->setListModelSendCardRedundancy(relations);
}

// The sending devices of one communication port; copied into the model,
// the given records deleted.
inline void setPortDevices(MonitorStoreController *controller, const QString &port, QList<DeviceModelData *> devices)
{
    portRecord(controller, port)->setListModelSendCardUnit(devices);
}

} // namespace MonitorModelBuilder
