#pragma once

// The program online to one sending card of the model that turns its
// cabinets, its first output driving two receiving cards, with a new
// project of two cabinets of no type open.

#include "onlineprogram.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"

#include "devicebaseinfo.h"

// The model that turns its cabinets, described with two outputs.
constexpr int RotatingModel = 0x1104;

// The window's first sending card; null while it lists none.
inline DeviceBaseInfo *firstSendingCard(MainWindow *window)
{
    auto *area = window ? window->findChild<MainWindowDevices *>() : nullptr;
    const QList<DeviceBaseInfo *> devices = area ? area->currentDevices() : QList<DeviceBaseInfo *>();
    return devices.isEmpty() ? nullptr : devices.first();
}

// Started and opened, the project named `name`; program.window() shows it
// (also when a later step fails, so that it is closed afterwards).
inline void openRotatingProject(OnlineProgram &program, QObject *context, const QString &name)
{
    QVERIFY(program.prepare());
    QVERIFY(program.startController(1, RotatingModel));
    SimEngine *sim = program.controller()->engine();
    sim->setReceiverCards(0, 0, 2);
    SimReceiverCard::load(sim, 0, 0, 1);
    QVERIFY(program.openStartPage());
    QVERIFY(program.newOnlineProject(context, name, 2, 1));
    auto *area = program.window()->findChild<MainWindowDevices *>();
    QVERIFY(area);
    WAIT_COMPARE_WITH_TIMEOUT(area->currentDevices().size(), 1, 20000);
    DeviceBaseInfo *card = firstSendingCard(program.window());
    QVERIFY(card);
    QCOMPARE(card->getDevModelID(), RotatingModel);
}
