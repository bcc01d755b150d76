// Usage: QT_QPA_PLATFORM=offscreen bench_cabinetconfigdialogs [counts...]   (default 500 2000 5000)
// The fan, power-supply and monitoring-card dialogs with every cabinet of a
// screen selected: the selection handler (one rubber-band selection of all
// cabinets) and a value change applied to all of them. "per 1k" is the time
// divided by thousands of cabinets: flat means linear cost.

#include "cabinetconfigdialogs.h"
#include "monitorconfigbuilder.h"
#include "monitorviewresources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainterPath>
#include <QSpinBox>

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
    std::printf("%-30s %6d cabinets  %9.2f ms  %7.3f ms per 1k\n", what, count, ms, ms / (count / 1000.0));
}

void selectAll(CabinetConfigCenterBase *tab)
{
    QPainterPath everything;
    everything.addRect(tab->scene()->itemsBoundingRect().adjusted(-10, -10, 10, 10));
    tab->scene()->setSelectionArea(everything);
}

template <class Dialog, class Tab>
void run(const char *name, MonitorStoreController *controller, int count, const std::function<void(Tab *, int)> &change)
{
    Dialog dialog(controller);
    dialog.setSreenList({QStringLiteral("S")});
    auto *tab = static_cast<Tab *>(dialog.tabs().first());
    const double select = measure([tab] { selectAll(tab); });
    const double again = measure([tab] { tab->slot_sceneItemSelectChanged(); });
    int step = 0;
    const double value = measure([&] { change(tab, ++step); });
    std::printf("%s\n", name);
    report("  selecting every cabinet", count, select);
    report("  selection handler alone", count, again);
    report("  value change on all", count, value);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    MonitorViewResources::init();
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.append(std::atoi(argv[i]));
    if (counts.isEmpty())
        counts = {500, 2000, 5000};

    for (int count : counts) {
        MonitorStoreController controller;
        // Sixteen output ports of 8-bit indexes; chains long enough for the rest.
        QList<CabinetInScreenModelData *> cabinets;
        const int perPort = int(std::ceil(count / 16.0));
        for (int port = 0; port < 16 && cabinets.size() < count; ++port)
            cabinets += MonitorConfigBuilder::cabinetRow(QStringLiteral("COM1"), port / 4, port % 4,
                                                         qMin(perPort, count - cabinets.size()), 0, port * 128.0);
        MonitorModelBuilder::addScreen(&controller, QStringLiteral("S"), cabinets);
        MonitorConfigBuilder::buildConfigurations(&controller);
        controller.getScreenMonitorConfig(QStringLiteral("S"))->setIsCollectMonitorCardInfo(true);

        run<FanConfigDialog, FanConfigCenterContentWidget>(
            "fans", &controller, count, [](FanConfigCenterContentWidget *tab, int) { tab->fanBox()->setValue(2); });
        run<PowerConfigDialog, PowerConfigCenterContentWidget>(
            "power supplies", &controller, count,
            [](PowerConfigCenterContentWidget *tab, int) { tab->slot_scannerCardClicked(); });
        run<MonitorCardConfigDialog, MonitorConfigCenterContentWidget>(
            "monitoring cards", &controller, count,
            [](MonitorConfigCenterContentWidget *tab, int) { tab->countBox()->setValue(0); });
    }
    return 0;
}
