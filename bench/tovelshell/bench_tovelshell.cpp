// Start-up costs of the plug-in shell: the central window reading 50
// capability files (against an empty folder), and 10,000 log lines.
// Run by hand: build/bench/bench_tovelshell

#include "Loger/loger.h"
#include "mainwindow.h"
#include "signalfiles.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Tovel;

namespace {
// The clock covers the constructor alone: the folder is set before it starts, and the window is
// deleted after it is read. The folder stays set on return, so each call names its own.
qint64 buildWindowNs(const QString &resources)
{
    MainWindow::setResourceFolderForTesting(resources);
    QElapsedTimer timer;
    timer.start();
    auto *window = new MainWindow({}, false, nullptr);
    const qint64 ns = timer.nsecsElapsed();
    delete window;
    return ns;
}

// Takes a copy, so sorting leaves the caller's order alone. Needs at least one value; nine give
// index 4, and an even count gives the upper of the two middle ones.
qint64 median(QVector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}
} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication, which picks its platform plugin while it is constructed; with
    // this one no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QDir().mkpath(home.path() + QStringLiteral("/signals"));
    QFile::setPermissions(home.path() + QStringLiteral("/signals"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    SignalFiles::setFolderForTesting(home.path() + QStringLiteral("/signals"));
    // An empty starter, so that building a window launches no server through this hook.
    MainWindow::setServerStarterForTesting([](const QString &, bool) {});

    const QString empty = home.path() + QStringLiteral("/empty/");
    const QString full = home.path() + QStringLiteral("/full/");
    // The empty case has a Devices folder too, so the two cases differ only in the files inside.
    QDir().mkpath(empty + QStringLiteral("Devices"));
    QDir().mkpath(full + QStringLiteral("Devices"));
    for (int i = 0; i < 50; ++i) {
        QFile f(full + QStringLiteral("Devices/model%1.xml").arg(i, 2, 10, QLatin1Char('0')));
        f.open(QIODevice::WriteOnly);
        // The first arg fills both %1 places, the second %2: i = 7 gives version 4.7, "Model 7"
        // and ModelID 4360. The file is closed at the end of each pass, before a window reads it.
        f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability>\n"
                               "  <Version>4.%1</Version>\n  <Name>Model %1</Name>\n  <ModelID>%2</ModelID>\n"
                               "  <sendProperty>\n    <NetPortCount>4</NetPortCount>\n  </sendProperty>\n"
                               "  <SystemProperty>\n    <MirrorMode>true</MirrorMode>\n  </SystemProperty>\n"
                               "  <MonitorProperty>\n    <Temperature>true</Temperature>\n  </MonitorProperty>\n"
                               "  <DVIInput>\n    <Number>3</Number>\n    <Type>0</Type>\n  </DVIInput>\n"
                               "  <HDMIInput>\n    <Number>1</Number>\n  </HDMIInput>\n"
                               "</DeviceCapability>\n")
                    .arg(i)
                    .arg(4353 + i)
                    .toUtf8());
    }
    QVector<qint64> withFiles;
    QVector<qint64> without;
    for (int round = 0; round < 9; ++round) {
        // Taking turns spreads a drift in machine load over both lists; the median keeps a slow
        // first build from setting the figure.
        without.append(buildWindowNs(empty));
        withFiles.append(buildWindowNs(full));
    }
    // Medians of 12,000,000 and 7,000,000 ns give 5.00 ms, or 0.100 ms per file. Noise can make
    // the difference negative.
    const double loadMs = (median(withFiles) - median(without)) / 1e6;
    std::printf("central window, empty folder: %.2f ms (median of 9)\n", median(without) / 1e6);
    std::printf("50 capability files: %.2f ms more (%.3f ms per file)\n", loadMs, loadMs / 50);

    LOG_CONFIG_INFO config;
    config.logDir = home.path() + QStringLiteral("/logs/");
    config.logName = QStringLiteral("tovel.log");
    config.echoToDebug = 0;
    // Done before the timer starts, so the logger's set-up is not counted.
    Loger::GetLoger().InitLogInfo(config);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 10000; ++i)
        Loger::GetLoger().WriteLog(LOG_LEVEL_0, __FILE__, __func__, __LINE__, "line %d of the benchmark", i);
    // Read once the last WriteLog call has returned; 50,000,000 ns would print 50.0 ms and 200000
    // lines per second.
    const qint64 ns = timer.nsecsElapsed();
    std::printf("10000 log lines: %.1f ms, %.0f lines per second\n", ns / 1e6, 10000 / (ns / 1e9));
    return 0;
}
