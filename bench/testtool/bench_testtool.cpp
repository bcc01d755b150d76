// Drawing each test pattern full screen at 3840 x 2160: milliseconds per
// frame, against the grid page's fastest tick (14 ms) and the test window's
// refresh (100 ms).
//
// Run: build/bench/bench_testtool [frames]
#include "drawcontainer.h"
#include "gradualchange.h"
#include "griddrawer.h"
#include "orvgrid.h"
#include "orvpurity.h"
#include "toolenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Width = 3840;
constexpr int Height = 2160;

// Both values are milliseconds per call.
struct Result
{
    double median;
    double worst;
};

// Calls the frame once untimed, so first-use costs stay out of the figures, then times each of the
// given number of calls. The number must be at least 1, because the median and the worst are read
// from the sorted list without an empty check.
Result measure(int frames, const std::function<void()> &frame)
{
    frame(); // warm-up
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        QElapsedTimer timer;
        timer.start();
        frame();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // With an even count this takes the upper of the two middle values: for 20 frames it is index
    // 10, the eleventh fastest.
    return {times[times.size() / 2], times.back()};
}

void report(const char *name, const Result &r, double budget)
{
    // The verdict rests on the median alone, so a single slow frame shows under worst but does not
    // turn the line to OVER.
    std::printf("%-44s %9.2f ms median %9.2f ms worst   %s %.0f ms\n", name, r.median, r.worst,
                r.median <= budget ? "within" : "OVER", budget);
}

} // namespace

int main(int argc, char *argv[])
{
    // The platform plug-in is chosen when QApplication is constructed, so this has to come first;
    // offscreen lets the program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int frames = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    // The test window at full size; each pattern paints through the window's
    // own paint handler into a grab, as on the screen.
    DrawContainer window;
    window.resize(Width, Height);
    QImage image(Width, Height, QImage::Format_RGB32);
    // render() paints into the image before it returns, so the measured time covers the drawing
    // itself and not just a queued update. The drawers are declared after the window and so are
    // destroyed before it.
    const auto paintWindow = [&window, &image](DrawerBase *drawer) {
        window.setDrawer(drawer, true);
        window.render(&image);
    };

    std::printf("Patterns at %d x %d, %d frames each\n", Width, Height, frames);

    OrvPurity purity(&window);
    purity.slot_colorChanged(Qt::white);
    purity.slot_AlphaChanged(200);
    report("pure colour", measure(frames, [&] { paintWindow(&purity); }), 100);

    GradualChange gradient(&window);
    gradient.slot_gradualChangeColor(32, Qt::green);
    report("gradient, 32 levels", measure(frames, [&] { paintWindow(&gradient); }), 100);

    GridDrawer grid(&window);
    grid.slot_colorChanged(Qt::red);
    grid.slot_horiToggled(true);
    grid.slot_vertLineToggled(true);
    report("grid H+V, distance 10, width 1", measure(frames, [&] {
               // The lines are moved before each paint, so the step counts towards the 14 ms tick
               // as well.
               grid.scrollLines();
               paintWindow(&grid);
           }), 14);
    // The horizontal and vertical lines stay switched on from the case before; the two slanted
    // families are added to them.
    grid.slot_slantLeftToggled(true);
    grid.slot_slantRightToggled(true);
    report("grid all families, distance 10, width 1", measure(frames, [&] {
               grid.scrollLines();
               paintWindow(&grid);
           }), 14);
    // The same drawer goes on with all four families, now closer together and wider.
    grid.slot_changeDistance(3);
    grid.slot_changePix(5);
    report("grid all families, distance 3, width 5", measure(frames, [&] {
               grid.scrollLines();
               paintWindow(&grid);
           }), 14);

    QTemporaryDir dir;
    // Set before the OrvGrid is made, so the object is constructed and used with the temporary
    // root in place.
    ToolEnv::setRootForTests(dir.path());
    OrvGrid locate(&window);
    locate.m_locateEnabled = true;
    locate.m_bgColor = Qt::black;
    locate.m_moduleWidth = 32;
    locate.m_moduleHeight = 16;
    locate.m_moduleRows = 2;
    locate.m_moduleColumns = 2;
    locate.m_fontColor = Qt::yellow;
    locate.m_moduleLineColor = Qt::red;
    locate.m_scanLineColor = Qt::blue;
    locate.m_leftToRight = true;
    locate.m_fontSize = 10;
    locate.m_beginRow = 1;
    locate.m_beginColumn = 1;
    locate.m_moduleLineWidth = 1;
    locate.m_scanLineWidth = 4;
    report("locate, 32x16 modules, 2x2 boards", measure(frames, [&] { paintWindow(&locate); }), 100);
    // Only the module and board sizes change; colours, line widths and start positions carry over
    // from the first locate case.
    locate.m_moduleWidth = 16;
    locate.m_moduleHeight = 16;
    locate.m_moduleRows = 1;
    locate.m_moduleColumns = 1;
    report("locate, 16x16 modules, 1x1 boards", measure(frames, [&] { paintWindow(&locate); }), 100);

    QImage picture(4000, 3000, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    picture.save(path);
    // 4000 x 3000 is 12 million pixels. This case repeats a quarter as often, at least once: 20
    // frames give 5 timed reloads and the warm-up. Nothing is painted here, only
    // setBackgroundImage is timed.
    report("locate picture reload on resize (12 MP)", measure(std::max(1, frames / 4), [&] {
               locate.setBackgroundImage(path);
           }), 100);
    ToolEnv::setRootForTests(QString());
    return 0;
}
