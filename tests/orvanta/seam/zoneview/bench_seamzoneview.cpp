// Run by hand (not a test): the zone editor's key step and rubber-band move,
// and the output window's blink tick and zone numbers, at two sizes each.
#include "zonefixture.h"

#include "../preview/previewfixture.h"

#include <QElapsedTimer>
#include <QGraphicsSceneMouseEvent>

#include <cmath>
#include <cstdio>

namespace {

// Lays the zones out row by row in a nearly square grid, named from "1". For 10000 zones that is
// 100 columns; for 50000 it is 224, the square root 223.6 rounded up.
QList<AdjustRectZone *> zoneGrid(int count, int size)
{
    const int columns = int(std::ceil(std::sqrt(double(count))));
    QList<AdjustRectZone *> zones;
    for (int i = 0; i < count; ++i)
        zones << makeZone((i % columns) * size, (i / columns) * size, size, size, QString::number(i + 1));
    return zones;
}

// Delivers the event straight to the scene in scene coordinates, with no view mapping. A release
// reports no buttons held, as Qt does for a real one.
void sceneMouse(RectZoneViewScene *scene, QEvent::Type type, const QPointF &at)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setButton(Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    QApplication::sendEvent(scene, &event);
}

void benchZoneEditor(int count)
{
    QElapsedTimer timer;
    timer.start();
    ZoneEditor editor(zoneGrid(count, 24));
    // The event loop polishes the new items and builds the scene's index, as it does in the program.
    QCoreApplication::processEvents();
    // Covers creating the zones, building the editor and the first round of events.
    const qint64 build = timer.elapsed();
    editor.widget->setKeys(Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right);
    // One key goes out before the timer restarts, so the cost of a first step stays out of the
    // average.
    sendKey(editor.widget.get(), Qt::Key_Right);
    const int steps = 50;
    timer.restart();
    // Alternating keys give 25 steps in each direction, a diagonal walk instead of a run along one
    // row.
    for (int i = 0; i < steps; ++i)
        sendKey(editor.widget.get(), i % 2 ? Qt::Key_Down : Qt::Key_Right);
    // Nanoseconds divided by the step count and by 1e6 give milliseconds per step.
    const double step = double(timer.nsecsElapsed()) / steps / 1e6;

    // The grid starts at (0, 0), so this press lands on empty scene and starts a band instead of
    // hitting a zone.
    sceneMouse(editor.scene(), QEvent::GraphicsSceneMousePress, QPointF(-50, -50));
    timer.restart();
    const int moves = 20;
    // The band's corner moves from (10, 10) to (67, 67), reaching into the third 24-unit row and
    // column.
    for (int i = 0; i < moves; ++i)
        sceneMouse(editor.scene(), QEvent::GraphicsSceneMouseMove, QPointF(10 + i * 3, 10 + i * 3));
    const double move = double(timer.nsecsElapsed()) / moves / 1e6;
    sceneMouse(editor.scene(), QEvent::GraphicsSceneMouseRelease, QPointF(70, 70));
    timer.restart();
    editor.widget->slot_rectZoneRemovedAll(nullptr);
    const qint64 clear = timer.elapsed();
    std::printf("zone editor, %6d zones: build %6lld ms, key step %8.3f ms, rubber-band move %8.3f ms, "
                "clear %6lld ms\n",
                count, build, step, move, clear);
}

void benchOutputWindow(int width, int height, int marks)
{
    PreviewScreen screen;
    screen.addCabinet(0, 0, uint(width), uint(height));
    screen.build();
    const int size = 16;
    const int columns = width / size;
    QList<QRect> rects;
    // The modulo keeps each mark inside the cabinet. At 1920 x 1080, mark 8040 is in row 67: 1072
    // % 1064 = 8, so wrapped rows overlap earlier ones by half.
    for (int i = 0; i < marks; ++i)
        rects << QRect((i % columns) * size, ((i / columns) * size) % (height - size), size, size);
    const QList<AdjustRectZone *> zones = screen.setZones(rects);
    for (AdjustRectZone *zone : zones) {
        zone->setTargetSeam(SeamAdjustDataInLine::LeftBorder);
        screen.window()->slot_seamSetTarget(nullptr, zone, SeamAdjustDataInLine::LeftBorder, 0, 0);
    }
    QElapsedTimer timer;
    timer.start();
    const int ticks = 10;
    // The tick is called directly, so no blink timer interval enters the measurement.
    for (int i = 0; i < ticks; ++i)
        screen.window()->blinkTick();
    const double tick = double(timer.nsecsElapsed()) / ticks / 1e6;
    std::printf("output window %4dx%4d, %6zu marks: blink tick %8.3f ms\n", width, height,
                screen.window()->targetMarks().size(), tick);
}

// Times a single call that numbers all the zones, placed 120 to a row with the same wrapping as
// above.
void benchZoneNumbers(int count)
{
    PreviewScreen screen;
    screen.addCabinet(0, 0, 1920, 1080);
    screen.build();
    QList<QRect> rects;
    for (int i = 0; i < count; ++i)
        rects << QRect((i % 120) * 16, ((i / 120) * 16) % 1064, 16, 16);
    const QList<AdjustRectZone *> zones = screen.setZones(rects);
    QElapsedTimer timer;
    timer.start();
    screen.window()->setRectZoneNumber(zones, true);
    std::printf("setRectZoneNumber, %6d zones: %8.3f ms\n", count, double(timer.nsecsElapsed()) / 1e6);
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is constructed, which is when Qt picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Keeps debug output from adding to the timings.
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    for (int count : {10000, 50000})
        benchZoneEditor(count);
    for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)})
        for (int marks : {1000, 10000})
            benchOutputWindow(size.width(), size.height(), marks);
    for (int count : {1000, 10000})
        benchZoneNumbers(count);
    return 0;
}
