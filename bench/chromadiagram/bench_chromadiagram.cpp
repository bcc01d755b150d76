// Usage: bench_chromadiagram [rounds]   (default 5)
// Draws the chromaticity diagram (grid, wavelength marks, black-body line and
// two temperature dots) at 512, 1024 and 2048 pixels square; prints the best
// time of the rounds and the peak memory. Cost should follow the pixel count:
// a ratio near 4 per doubling of the side.

#include "drawceipicture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Peak resident memory since the last reset, in KiB (Linux).
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

long peakKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, std::atoi(argv[1])) : 5;

    DrawCEIPicture renderer;
    // Warm up fonts and tables once.
    delete renderer.drawCEIPicture(64, 64, true, true, true, {6500});

    std::printf("%-10s %12s %14s %10s\n", "size", "best ms", "peak KiB", "ratio");
    double previous = 0;
    for (int side : {512, 1024, 2048}) {
        double best = -1;
        resetPeak();
        const long before = peakKiB();
        for (int i = 0; i < rounds; ++i) {
            QElapsedTimer timer;
            timer.start();
            std::unique_ptr<QImage> image(renderer.drawCEIPicture(side, side, true, true, true, {3000, 6500}));
            const double ms = timer.nsecsElapsed() / 1e6;
            if (best < 0 || ms < best)
                best = ms;
        }
        const long peak = peakKiB();
        std::printf("%4dx%-5d %12.1f %8ld (+%ld) ", side, side, best, peak, peak - before);
        if (previous > 0)
            std::printf("%9.2f", best / previous);
        std::printf("\n");
        previous = best;
    }
    return 0;
}
