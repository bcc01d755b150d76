/*
 * Puts the shared state that view tests read into a known condition. freshSession() empties and
 * refills the one batch model, TwoScreens builds screens with wired and unwired cabinets and
 * registers their list with BatchAdjustScreen, and areaOn() turns one of those cabinets into a
 * selected area. Both singletons outlive a test, so a session is reset at the start of its use,
 * while a TwoScreens object has to stay alive for as long as the views may read the list.
 */
#pragma once

#include "batchadjustscreen.h"
#include "batchmodelmanager.h"
#include "cabinetinfo.h"
#include "editedscreens.h"
#include "multibatchdata.h"
#include "multibatchviewsupport.h"

#include <QRect>
#include <QString>
#include <QUuid>

// A fresh session model with `count` batches, the first selected.
inline QList<QUuid> freshSession(int count = 2)
{
    // The model is shared by all tests in the process, so the data, mode, adjust flag and board
    // map left by an earlier test are overwritten before batches are added.
    BatchModelManager *model = BatchModelManager::instance();
    model->clearBatchDataList();
    model->setOpreType(OpreType_Manual);
    model->setIsStartAdjust(false);
    model->setMapScannerBoardInfo({});
    QList<QUuid> ids;
    for (int i = 0; i < count; ++i) {
        const QUuid id = QUuid::createUuid();
        model->addSingleBatchData(id);
        ids << id;
    }
    // value(0) gives a null id when count is 0, where at(0) would assert.
    model->setSelectedBatch(ids.value(0));
    return ids;
}

inline SingleBatchData *batchOf(const QUuid &id)
{
    return BatchModelManager::instance()->getSingleBatchData(id);
}

// An area on the cabinet's card with the given first rectangle, as the area
// operations make it.
inline ScanBoardSelectedAreaInfo *areaOn(const CabinetInfo *cabinet, const QRect &rect)
{
    // Allocated here and handed to the caller as a raw pointer; nothing in this function keeps or
    // frees it.
    auto *area = new ScanBoardSelectedAreaInfo;
    ScanBoardRegionInfo *region = area->ScanBoardInfo;
    region->setConnectIndex(cabinet->getUnConnectID());
    region->setWidth(int(cabinet->getWidth()));
    region->setHeight(int(cabinet->getHeight()));
    region->setPortIndex(cabinet->getUnPortID());
    // The device is dereferenced without a check, so the cabinet must be wired; the unwired one
    // below was added with no device.
    region->setSenderIndex(cabinet->getDeviceInfo()->getDeviceID());
    region->PortName = cabinet->getDeviceInfo()->getCommPortName();
    region->ScreenName = cabinet->getScreenName();
    area->SelectedRectInSB = {rect};
    return area;
}

// Two screens: "A" with a 3 x 2 grid of 128 x 128 cabinets on device 0
// port 0 (origin 100, 50) and a rotated cabinet, "B" with two cabinets of
// device 1 and one unwired cabinet.
struct TwoScreens
{
    EditedScreens screens;
    DeviceBaseInfo *device0 = nullptr;
    DeviceBaseInfo *device1 = nullptr;
    ScreenDataInEditZone *a = nullptr;
    ScreenDataInEditZone *b = nullptr;
    QList<CabinetInfo *> grid;
    CabinetInfo *rotated = nullptr;
    CabinetInfo *unwired = nullptr;
    QList<ScreenDataInEditZone *> list;

    TwoScreens()
    {
        device0 = screens.addDevice(1, QStringLiteral("COM1"), 0, 4);
        device1 = screens.addDevice(1, QStringLiteral("COM1"), 1, 4);
        a = screens.addScreen(QStringLiteral("A"));
        grid = screens.addGrid(a, device0, 0, 3, 2, 128, 128, QPoint(100, 50));
        for (CabinetInfo *cabinet : grid)
            EditedScreens::setExactPosition(cabinet, cabinet->getPositionX(), cabinet->getPositionY());
        rotated = screens.addCabinet(a, device0, 1, 0, 600, 50, 128, 64, 90);
        // The centre of the unrotated 128 x 64 rectangle at (600, 50): 600 + 64 = 664 and 50 + 32
        // = 82.
        rotated->setRotationCenter(QPointF(664, 82));
        EditedScreens::setExactPosition(rotated, 600, 50);
        EditedScreens::setDeviceOrigin(a, device0, QPoint(100, 50));
        b = screens.addScreen(QStringLiteral("B"));
        screens.addCabinet(b, device1, 0, 0, 0, 0, 100, 70);
        screens.addCabinet(b, device1, 0, 1, 100, 0, 100, 70);
        unwired = screens.addCabinet(b, nullptr, -1, 65535, 200, 0, 64, 64);
        // Kept as a member because the singleton is given its address; a local list would be gone
        // once the constructor returned.
        list = screens.screens();
        BatchAdjustScreen::instance()->setScreenlist(&list);
    }
    ~TwoScreens() { BatchAdjustScreen::instance()->setScreenlist(nullptr); }
};
