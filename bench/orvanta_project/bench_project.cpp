// Saves and opens a project whose screens hold the given numbers of cabinets
// (at most 2500 per screen), with 40 devices, 20 cabinet types and 80 backup
// relations, and prints time, peak memory and archive size per size.

#include "fakeprojecthost.h"

#include "project/projectmanager.h"
#include "signalfiles.h"
#include "systemconfig.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

namespace {

// Peak resident memory so far, in KiB (VmHWM).
long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

long currentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Figures
{
    double saveMs = 0;
    double openMs = 0;
    double saveCpuMs = 0;
    double openCpuMs = 0;
    qint64 archiveBytes = 0;
};

Figures run(int cabinets, const QString &folder, const QString &libraryFolder)
{
    Figures figures;
    FakeScreens screens;
    for (int left = cabinets; left > 0; left -= 2500)
        screens.addScreen(QString(), std::min(left, 2500));
    FakeHost host;
    for (int i = 0; i < 40; ++i)
        host.devices.append(FakeHost::device(4355, QStringLiteral("192.168.1.%1:5200").arg(i / 8), i % 8));
    for (int i = 0; i < 80; ++i) {
        host.backups[QStringLiteral("192.168.1.%1:5200").arg(i % 5)].append(
            BackInfo{QStringLiteral("g%1").arg(i), QStringLiteral("x"), qint8(i % 8), qint8(i % 4), QStringLiteral("y"),
                     qint8(i % 8), qint8(i % 4)});
    }
    FakeLibrary library(libraryFolder);
    QList<CabinetData *> types;
    for (int i = 0; i < 20; ++i) {
        auto *type = new CabinetData;
        type->setCabinet(QStringLiteral("C%1").arg(i));
        type->setFactory(QStringLiteral("M"));
        type->setUUIDText(QStringLiteral("{%1}").arg(i));
        const QString package = library.cabinetDir() + QStringLiteral("c%1.rcfgx").arg(i);
        QFile file(package);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(16 * 1024, char('a' + i)));
        type->setFilePath(package);
        types.append(type);
    }
    SystemConfig recent;
    {
        ProjectManager manager(&host, &screens);
        manager.setRecentProjectStore(&recent);
        manager.setCabinetLibrary(&library);
        manager.setProjectCabinets(types);
        manager.projectConfig()->setProject(QStringLiteral("bench%1").arg(cabinets));
        manager.projectConfig()->setPath(folder);
        QElapsedTimer timer;
        const double cpu = cpuMs();
        timer.start();
        if (!manager.saveProject())
            std::fprintf(stderr, "save failed: %s\n", qPrintable(manager.lastError()));
        figures.saveMs = timer.nsecsElapsed() / 1e6;
        figures.saveCpuMs = cpuMs() - cpu;
    }
    const QString archive = folder + QStringLiteral("/bench%1.srcx").arg(cabinets);
    figures.archiveBytes = QFileInfo(archive).size();

    FakeScreens opened;
    FakeHost openHost;
    ProjectManager manager(&openHost, &opened);
    manager.setRecentProjectStore(&recent);
    manager.setCabinetLibrary(&library);
    QElapsedTimer timer;
    const double cpu = cpuMs();
    timer.start();
    if (!manager.openProject(archive))
        std::fprintf(stderr, "open failed: %s\n", qPrintable(openHost.messages.join(QLatin1Char(';'))));
    figures.openMs = timer.nsecsElapsed() / 1e6;
    figures.openCpuMs = cpuMs() - cpu;
    int read = 0;
    for (const auto &screen : opened.screens)
        read += screen.cabinets;
    if (read != cabinets || openHost.openedDevices.size() != 40)
        std::fprintf(stderr, "round trip lost data: %d cabinets, %d devices\n", read, int(openHost.openedDevices.size()));
    qDeleteAll(types);
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // One size per process, so that each peak is its own.
    if (args.size() == 3 && args.at(1) == QLatin1String("--one")) {
        const int cabinets = args.at(2).toInt();
        QTemporaryDir home;
        SignalFiles::setFolderForTesting(home.filePath(QStringLiteral("signal")));
        // One unmeasured small round so that first-use costs are not counted.
        QDir().mkpath(home.filePath(QStringLiteral("warm")));
        run(100, home.filePath(QStringLiteral("warm")), home.filePath(QStringLiteral("libwarm")));
        const long base = currentKiB();
        Figures best;
        for (int round = 0; round < 3; ++round) {
            const QString folder = home.filePath(QStringLiteral("p%1").arg(round));
            QDir().mkpath(folder);
            const Figures f = run(cabinets, folder, home.filePath(QStringLiteral("lib%1").arg(round)));
            if (round == 0 || f.saveMs < best.saveMs)
                best.saveMs = f.saveMs;
            if (round == 0 || f.openMs < best.openMs)
                best.openMs = f.openMs;
            if (round == 0 || f.saveCpuMs < best.saveCpuMs)
                best.saveCpuMs = f.saveCpuMs;
            if (round == 0 || f.openCpuMs < best.openCpuMs)
                best.openCpuMs = f.openCpuMs;
            best.archiveBytes = f.archiveBytes;
        }
        std::printf("%9d %10.1f %10.1f %10.1f %10.1f %12.1f %12.1f %12lld %12ld %12ld\n", cabinets, best.saveMs,
                    best.saveCpuMs, best.openMs, best.openCpuMs, 1000.0 * best.saveCpuMs / cabinets,
                    1000.0 * best.openCpuMs / cabinets,
                    static_cast<long long>(best.archiveBytes / 1024), base, peakKiB());
        return 0;
    }
    QList<int> sizes;
    for (int i = 1; i < args.size(); ++i)
        sizes.append(args.at(i).toInt());
    if (sizes.isEmpty())
        sizes = {1000, 10000};
    std::printf("best of 3 rounds; ms wall and process CPU; us of CPU per cabinet; resident before the rounds and peak, KiB\n");
    std::printf("%9s %10s %10s %10s %10s %12s %12s %12s %12s %12s\n", "cabinets", "save ms", "save cpu", "open ms",
                "open cpu", "save us/cab", "open us/cab", "archive KiB", "base KiB", "peak KiB");
    std::fflush(stdout);
    for (int cabinets : qAsConst(sizes)) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(app.applicationFilePath(), {QStringLiteral("--one"), QString::number(cabinets)});
        child.waitForFinished(-1);
    }
    return 0;
}
