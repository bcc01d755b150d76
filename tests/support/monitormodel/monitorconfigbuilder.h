#pragma once

#include "devicecapability.h"
#include "devxmlserialize.h"
#include "monitorstorecontroller.h"
#include "monitormodelbuilder.h"
#include "userconfigure.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>

// Fills the parts of a monitoring model that the configuration page and its
// dialogs read: feature lists, cabinets on communication ports, the
// per-screen configurations, and device capability descriptions.
namespace MonitorConfigBuilder {

// The feature list, entries in the given order (repeated ids allowed).
inline void setFeatures(MonitorStoreController *controller, const QList<QPair<int, bool>> &features)
{
    QList<ConfigureProperty *> list;
    for (const auto &feature : features) {
        auto *property = new ConfigureProperty;
        property->setConfigureType(feature.first);
        property->setIsOpen(feature.second);
        list.append(property);
    }
    UserConfigureInfo info;
    info.setListConfigureProperty(list);
    qDeleteAll(list);
    controller->setUserConfigureInfo(&info);
}

// Every feature the page knows, open.
inline void openAllFeatures(MonitorStoreController *controller)
{
    setFeatures(controller, {{1000, true}, {1001, true}, {1002, true}, {1003, true}, {1004, true}, {1005, true},
                             {1006, true}, {1007, true}, {1010, true}, {1013, true}, {1014, true}});
}

// A row of cabinets on one port of a device, chained from connection 0.
inline QList<CabinetInScreenModelData *> cabinetRow(const QString &comName, int device, int port, int count,
                                                     int firstConnect = 0, double y = 0)
{
    QList<CabinetInScreenModelData *> list;
    for (int i = 0; i < count; ++i) {
        MonitorModelBuilder::CabinetSpec spec;
        spec.x = i * 128;
        spec.y = y;
        spec.device = device;
        spec.port = port;
        spec.connectId = firstConnect + i;
        CabinetInScreenModelData *cabinet = MonitorModelBuilder::cabinet(spec);
        cabinet->setStrComName(comName);
        list.append(cabinet);
    }
    return list;
}

// The per-screen configurations, as the controller builds them after a
// real-time refresh (one per screen, one cabinet configuration per cabinet).
inline void buildConfigurations(MonitorStoreController *controller)
{
    controller->initMonitorConfigData();
    controller->initMonitorCabinetInfo();
}

// Writes one capability description per entry (model id, name, inner XML
// of input elements such as "<DVIInput><Number>2</Number></DVIInput>") into
// the folder, loads them into the process-wide loader and builds their
// source tables, as the host program does at start.
struct Capability
{
    int modelId;
    QString name;
    QString inputsXml;
    double version = 4.4;
};

inline bool loadCapabilities(const QString &folder, const QList<Capability> &capabilities)
{
    int n = 0;
    for (const Capability &c : capabilities) {
        QFile file(QDir(folder).filePath(QStringLiteral("cap%1.xml").arg(n++)));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability><Version>%1</Version>"
                                  "<Name>%2</Name><ModelID>%3</ModelID>%4</DeviceCapability>\n")
                       .arg(c.version)
                       .arg(c.name)
                       .arg(c.modelId)
                       .arg(c.inputsXml)
                       .toUtf8());
    }
    DevXmlserialize::getInstance()->loadDevicesFromXML(folder);
    for (DeviceCapability *capability : DevXmlserialize::getInstance()->getDeviceCapMap()) {
        if (capability) {
            capability->m_videoSourceMap.clear();
            capability->initDataForVideoSourceInput();
        }
    }
    return true;
}

} // namespace MonitorConfigBuilder
