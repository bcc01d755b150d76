// Select all on 2,000 cabinets with 10 batches of 500 areas, the area refresh
// of four tabs, and the division of a 1024 x 1024 cabinet into 16 x 16
// panels: run by hand, prints milliseconds so that the growth with items and
// areas can be compared.
#include "multibatchadjustmainwidget.h"
#include "multibatchviewcontentwidget.h"
#include "viewfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {
// Returns the middle time, so one slow round doesn't distort the result. It needs at least one
// round; with 5 it takes the third smallest, with an even number the upper of the two middle ones.
double medianMs(const std::function<void()> &pass, int rounds)
{
    QList<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        pass();
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}
} // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed. It lets
    // the widgets run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    // The count is per screen, and four screens are built. The number of areas stays at 5000, so
    // the two results differ by the number of items.
    for (int cabinets : {500, 2000}) {
        EditedScreens screens;
        DeviceBaseInfo *device = screens.addDevice(1, QStringLiteral("COM1"), 0, 16);
        QList<ScreenDataInEditZone *> tabs;
        for (int t = 0; t < 4; ++t) {
            ScreenDataInEditZone *screen = screens.addScreen(QStringLiteral("S%1").arg(t));
            // The grid is 50 by 10 or 50 by 40, so a count has to be a multiple of 50 to be met
            // exactly.
            screens.addGrid(screen, device, qint8(t), 50, cabinets / 50, 64, 64);
            tabs << screen;
        }
        QList<ScreenDataInEditZone *> list = screens.screens();
        // The singleton receives the address of a local list, which is why it's reset to null
        // before the list goes out of scope.
        BatchAdjustScreen::instance()->setScreenlist(&list);
        const QList<QUuid> ids = freshSession(10);
        // 500 lamp-panel areas per batch, spread over the first screen.
        for (int b = 0; b < 10; ++b)
            for (int i = 0; i < 500; ++i) {
                // Batches continue where the last one stopped and wrap around. With 500 cabinets
                // each gets 10 areas; with 2000, the first 1000 get 3 and the others 2. The
                // offsets keep each area inside the 64 x 64 cabinet: b = 6, i = 5 gives x 16, y
                // 32.
                CabinetInfo *cabinet = tabs.first()->cabinets.at((b * 500 + i) % cabinets);
                batchOf(ids[b])->ListAreaInfo << areaOn(cabinet, QRect((i % 4) * 16, (b % 4) * 16, 16, 16));
            }
        QList<MultiBatchViewContentWidget *> widgets;
        for (ScreenDataInEditZone *screen : tabs) {
            auto *w = new MultiBatchViewContentWidget;
            w->resize(1200, 800);
            w->initData(screen->cabinets);
            w->setScreenName(screen->cabinets.first()->getScreenName());
            widgets << w;
        }
        MultiBatchViewContentWidget *first = widgets.first();
        // All rounds use the same widget, so each later one starts from the state the previous one
        // left.
        const double selectAll = medianMs([&] { first->slot_selectAllToolButtonClicked(); }, 5);
        // One pass covers all four tabs, so the figure is their total and not the time per tab.
        const double refresh = medianMs(
            [&] {
                for (MultiBatchViewContentWidget *w : widgets) {
                    w->updateAreaState();
                    w->judgeEnterLampMode();
                    w->resetItemSelectState();
                }
            },
            5);
        out << cabinets << " cabinets x 5000 areas: select all " << selectAll << " ms, four-tab refresh " << refresh
            << " ms\n";
        // The widgets have no parent and were given cabinets belonging to screens, so they're
        // deleted while those still exist.
        qDeleteAll(widgets);
        BatchAdjustScreen::instance()->setScreenlist(nullptr);
    }

    // The import's region check: areas on cabinets of the adjusted screens.
    for (int areas : {1250, 5000}) {
        EditedScreens screens;
        DeviceBaseInfo *device = screens.addDevice(1, QStringLiteral("COM1"), 0, 16);
        QList<CabinetInfo *> cabinets;
        for (int t = 0; t < 4; ++t) {
            ScreenDataInEditZone *screen = screens.addScreen(QStringLiteral("S%1").arg(t));
            // Four grids of 500 make 2000 cabinets for both area counts, so here only the areas
            // grow.
            cabinets += screens.addGrid(screen, device, qint8(t), 50, 10, 64, 64);
        }
        QList<ScreenDataInEditZone *> list = screens.screens();
        BatchAdjustScreen::instance()->setScreenlist(&list);
        BatchModelManager staging;
        QList<QUuid> ids;
        for (int b = 0; b < 2; ++b) {
            ids << QUuid::createUuid();
            staging.addSingleBatchData(ids.last());
        }
        // Areas alternate between the two batches. With 1250, 750 cabinets stay without one; with
        // 5000, cabinet 0 gets areas 0, 2000 and 4000, all in the first batch.
        for (int i = 0; i < areas; ++i)
            staging.getSingleBatchData(ids[i % 2])->ListAreaInfo
                << areaOn(cabinets.at(i % cabinets.size()), QRect(0, 0, 16, 16));
        bool fits = false;
        // The lambda also keeps the verdict of the last round, so the output can tell a refused
        // import from an accepted one.
        const double check =
            medianMs([&] { fits = MultiBatchAdjustMainWidget::checkImportRegions(staging); }, 3);
        out << cabinets.size() << " cabinets, " << areas << " areas: import region check " << check << " ms"
            << (fits ? "" : " (refused)") << "\n";
        BatchAdjustScreen::instance()->setScreenlist(nullptr);
    }

    EditedScreens screens;
    DeviceBaseInfo *device = screens.addDevice(1, QStringLiteral("COM1"), 0, 4);
    ScreenDataInEditZone *screen = screens.addScreen(QStringLiteral("L"));
    CabinetInfo *big = screens.addCabinet(screen, device, 0, 0, 0, 0, 1024, 1024);
    // Declared after screens and therefore destroyed before it, while the cabinet it shows still
    // exists.
    MultiBatchViewContentWidget w;
    w.resize(1200, 800);
    w.initData({big});
    // Done ahead of the measurement, so the double click isn't part of the time for the division.
    w.slot_itemDoubleClick(nullptr, big);
    // 1024 / 16 is 64 panels per side, hence 4096 items, and each of the five rounds repeats the
    // whole division.
    const double divide = medianMs([&] { w.calculLampItemSize(16, 16, 1024, 1024); }, 5);
    out << "1024 x 1024 cabinet in 16 x 16 panels (4096 items): " << divide << " ms\n";
    // Writes the buffered results before the widget and the screens are torn down.
    out.flush();
    return 0;
}
