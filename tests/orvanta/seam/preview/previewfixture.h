#pragma once

#include "seam/data/adjustrectzone.h"
#include "seam/data/seamadjustdatamodel.h"
#include "seam/preview/seamdatapreviewer.h"
#include "seam/preview/seamdatawidget.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"

#include <QList>
#include <QMap>
#include <QPoint>

#include <memory>

// A screen of cabinets with its seam model; the previewer goes first, then
// the model with its zones, then the cabinets and devices.
struct PreviewScreen {
    QList<CabinetInfo *> cabinets;
    QList<DeviceBaseInfo *> devices;
    std::unique_ptr<SeamAdjustDataModel> model;
    std::unique_ptr<SeamDataPreviewer> previewer;

    static DeviceBaseInfo device(const QString &port = QStringLiteral("COM1"), qint8 id = 0)
    {
        return DeviceBaseInfo(0x6101, port, id, true, 4);
    }

    CabinetInfo *addCabinet(double x, double y, uint w, uint h, const DeviceBaseInfo &on = device())
    {
        auto *cabinet = new CabinetInfo;
        cabinet->setDeviceinfo(&on);
        cabinet->setPositionX(x);
        cabinet->setPositionY(y);
        cabinet->setWidth(w);
        cabinet->setHeight(h);
        cabinets << cabinet;
        return cabinet;
    }

    // The model and the previewer over the cabinets; devices at their points.
    void build(const QList<QPair<DeviceBaseInfo, QPoint>> &places = {})
    {
        QMap<DeviceBaseInfo *, QPoint> map;
        for (const auto &place : places) {
            devices << new DeviceBaseInfo(place.first);
            map.insert(devices.last(), place.second);
        }
        model.reset(new SeamAdjustDataModel(cabinets, map));
        previewer.reset(new SeamDataPreviewer(model.get()));
    }

    // Zones of the first cabinet (x, y in it, width, height), handed to the model at once.
    QList<AdjustRectZone *> setZones(const QList<QRect> &rects)
    {
        QList<AdjustRectZone *> zones;
        int n = 0;
        for (const QRect &r : rects)
            zones << new AdjustRectZone(cabinets.first(), r.x(), r.y(), r.width(), r.height(),
                                        QString::number(++n));
        model->setAdjustRectZoneList(zones);
        return zones;
    }

    SeamDataWidget *window() const { return previewer->getSeamDataWidget(); }

    ~PreviewScreen()
    {
        previewer.reset();
        model.reset();
        qDeleteAll(cabinets);
        qDeleteAll(devices);
    }
};
