// Usage: QT_QPA_PLATFORM=offscreen bench_screencanvas [largest cabinet count]   (default 5000)
// One screen of square cabinets of the error-rate page at 1,000 up to the
// largest count: the scene refilled, fit, a full paint of the scene with
// every cabinet's chart, and a hover over one cabinet. "per 1k" is the time
// divided by thousands of cabinets: flat means linear cost.

#include "monitormodelbuilder.h"
#include "monitorviewresources.h"
#include "screencanvasscene.h"
#include "screencanvasview.h"
#include "specialisedcabinetitems.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsSceneHoverEvent>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

double measure(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

void report(const char *what, int count, double ms)
{
    std::printf("%-28s %6d cabinets  %9.2f ms  %7.3f ms per 1k\n", what, count, ms, ms / (count / 1000.0));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    MonitorViewResources::init();
    const int largest = argc > 1 ? std::atoi(argv[1]) : 5000;

    for (int count = 1000; count <= largest; count = count < largest && count * 2 > largest ? largest : count * 2) {
        const int columns = int(std::ceil(std::sqrt(double(count))));
        QList<CabinetInScreenModelData *> records;
        for (int i = 0; i < count; ++i)
            records.append(MonitorModelBuilder::cabinet((i % columns) * 128, (i / columns) * 128, 128, 128, i));

        ScreenCanvasView view;
        view.resize(1280, 800);
        view.setCurrItemType(ErrorRateCabinetItemType);
        report("addCabinets", count, measure([&] { view.scene()->addCabinets(records, ErrorRateCabinet); }));
        report("fit", count, measure([&] { view.slot_zoomTofit(); }));

        const auto items = view.scene()->items();
        for (QGraphicsItem *item : items) {
            auto *cabinet = static_cast<ErrorRateCabinetItem *>(item);
            cabinet->setListChartData({40, 20, 60, 10, 90});
            cabinet->setLineValue(30);
        }
        const QRectF area = view.scene()->itemsBoundingRect();
        QImage image(2000, int(2000 * area.height() / area.width()) + 1, QImage::Format_ARGB32_Premultiplied);
        report("full paint with charts", count, measure([&] {
                   QPainter painter(&image);
                   view.scene()->render(&painter, QRectF(image.rect()), area);
               }));

        QGraphicsItem *target = items.value(items.size() / 2);
        QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
        enter.setScenePos(target->sceneBoundingRect().center());
        report("hover", count, measure([&] { view.scene()->sendEvent(target, &enter); }));

        report("refill (delete and add)", count,
               measure([&] { view.scene()->addCabinets(records, ErrorRateCabinet); }));
        qDeleteAll(records);
        if (count == largest)
            break;
    }
    return 0;
}
