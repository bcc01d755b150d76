// Wiring by pattern with 1,000 and 10,000 cabinets: each of the eight
// patterns on a fresh canvas, the port load of the device, and the undo of
// the whole-screen wiring. Prints one line per step.

#include "editor/cabinetcontrol.h"
#include "editor/portload.h"
#include "editor/screenscene.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QUndoStack>

#include <cstdio>
#include <memory>

namespace {

// Reads the running time without restarting the timer, so run() has to call restart() before each
// step it times.
double ms(QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Builds its own scene for one pattern, so no wiring or undo history carries over from the pattern
// before. It needs n of at least 1, since the device is taken from the first cabinet.
void run(int n, int pattern)
{
    // 8-pixel cabinets: 10,000 of them stay within one port's load.
    const int side = 8;
    const int columns = 100;
    auto scene = std::make_unique<ScreenScene>(1, QString());
    scene->setMaxCabinetsCountPerScreen(65535);
    StructCabinet port;
    port.commPortName = QStringLiteral("A1");
    port.deviceId = 0;
    port.portId = 0;
    scene->setCurrDeviceInfo(port, true);
    QList<CabinetControl *> cabinets;
    for (int i = 0; i < n; ++i) {
        CabinetInfo record;
        record.setWidth(side);
        record.setHeight(side);
        auto *item = new CabinetControl(CabinetRect, &record);
        item->setCabinetWidth(side);
        item->setCabinetHeight(side);
        item->m_centerControl->setParentSize(QSizeF(side, side));
        // Fills rows from the left: with 100 columns, cabinet 250 is in column 50 of row 2 and
        // goes to (400, 16).
        const QPoint at((i % columns) * side, (i / columns) * side);
        scene->addCabinet(item, at, true, true);
        cabinets.append(item);
    }
    // Selected before the timer starts, so the wire figure covers the addLineForCabinets call
    // alone.
    for (CabinetControl *c : qAsConst(cabinets))
        c->setSelected(true);
    QElapsedTimer timer;
    timer.start();
    scene->addLineForCabinets(LineConnectType(pattern), {});
    const double wire = ms(timer);
    int wired = 0;
    // A connect ID of 65535 counts as not wired. The count has to come before the undo below, and
    // the restart that follows keeps it out of the port load time.
    for (CabinetControl *c : qAsConst(cabinets))
        wired += c->cabinetInfo()->getUnConnectID() != 65535 ? 1 : 0;
    DeviceBaseInfo device(*cabinets.first()->cabinetInfo()->getDeviceInfo());
    device.setPortCount(16);
    timer.restart();
    const PortLoadSummary load = PortLoad::compute({&device}, {scene.get()});
    const double loadMs = ms(timer);
    timer.restart();
    scene->undoStack()->undo();
    const double undo = ms(timer);
    // The load shown is that of port 0 under the first key. Full rows of 8 x 8 cabinets cover
    // 64,000 pixels at 1,000 cabinets and 640,000 at 10,000.
    std::printf("%6d cabinets  pattern %d  wire %9.2f ms (%d wired)  port load %7.2f ms (%d px)  undo %9.2f ms\n", n,
                pattern, wire, wired, loadMs, load.loads.value(load.keys.value(0)).value(0).load, undo);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int n : {1000, 10000}) {
        for (int pattern = 0; pattern < 8; ++pattern)
            run(n, pattern);
    }
    return 0;
}
