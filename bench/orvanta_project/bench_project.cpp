// Saves and opens a project whose screens hold the given numbers of cabinets
// (at most 2500 per screen), with 40 devices, 20 cabinet types and 80 backup
// relations, and prints time, peak memory and archive size per size, and a
// plain QXmlStreamReader / QXmlStreamWriter pass over the same scene files
// next to the open and the save. A step that fails ends the run non-zero,
// without a figure.
// The screens are the project tests' stand-ins: their scene files go through
// the object serialiser into cabinet records, without a canvas. The editor's
// own scene files and canvases, opened as a project opens them, are timed by
// bench_editor.

#include "fakeprojecthost.h"

#include "project/projectmanager.h"
#include "signalfiles.h"
#include "systemconfig.h"

#include "procstatus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <ctime>

namespace {

// Peak resident memory so far, in KiB (VmHWM).
long peakKiB()
{
    return procStatusKiB("VmHWM");
}

long currentKiB()
{
    return procStatusKiB("VmRSS");
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// One token of a scene file, kept so that the plain write pass only writes.
struct XmlToken
{
    QXmlStreamReader::TokenType type;
    QString name;
    QString text;
    QXmlStreamAttributes attributes;
};

// A plain read of the files: every token, every attribute and text touched.
bool plainRead(const QStringList &files, QVector<QVector<XmlToken>> *kept = nullptr)
{
    qint64 touched = 0;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QXmlStreamReader reader(&file);
        QVector<XmlToken> tokens;
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType type = reader.readNext();
            if (type == QXmlStreamReader::StartElement) {
                const QXmlStreamAttributes attributes = reader.attributes();
                for (const QXmlStreamAttribute &a : attributes)
                    touched += a.value().size();
                if (kept)
                    tokens.append({type, reader.name().toString(), QString(), attributes});
            } else if (type == QXmlStreamReader::Characters && !reader.isWhitespace()) {
                touched += reader.text().size();
                if (kept)
                    tokens.append({type, QString(), reader.text().toString(), {}});
            } else if (type == QXmlStreamReader::EndElement && kept) {
                tokens.append({type, QString(), QString(), {}});
            }
        }
        if (reader.hasError())
            return false;
        if (kept)
            kept->append(tokens);
    }
    return touched > 0;
}

// A plain write of the same tokens to files of their own.
bool plainWrite(const QVector<QVector<XmlToken>> &documents, const QString &folder)
{
    for (int i = 0; i < documents.size(); ++i) {
        QFile file(folder + QStringLiteral("/plain%1.xml").arg(i));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        QXmlStreamWriter writer(&file);
        writer.setAutoFormatting(true);
        writer.writeStartDocument();
        for (const XmlToken &t : documents.at(i)) {
            if (t.type == QXmlStreamReader::StartElement) {
                writer.writeStartElement(t.name);
                writer.writeAttributes(t.attributes);
            } else if (t.type == QXmlStreamReader::Characters) {
                writer.writeCharacters(t.text);
            } else {
                writer.writeEndElement();
            }
        }
        writer.writeEndDocument();
        if (writer.hasError() || !file.flush())
            return false;
    }
    return true;
}

struct Figures
{
    double saveMs = 0;
    double openMs = 0;
    double saveCpuMs = 0;
    double openCpuMs = 0;
    qint64 archiveBytes = 0;
    // Copies of the scene files the save wrote, for the plain XML passes.
    QStringList sceneFiles;
    double plainReadMs = 0;
    double plainWriteMs = 0;
    // Why the round is void; empty when every step did what it was timed for.
    QString failure;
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
        // A size the open accepts: a type without one is refused.
        type->setWidth(128);
        type->setHeight(128);
        type->setCabinetsize(500);
        type->setCabinetHsize(500);
        type->setCabinetweight(8);
        type->setCabinetPointspace(3.9f);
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
            figures.failure = QStringLiteral("save failed: ") + manager.lastError();
        figures.saveMs = timer.nsecsElapsed() / 1e6;
        figures.saveCpuMs = cpuMs() - cpu;
        // The same scene files again, outside the timed save, for the plain passes.
        QStringList files;
        const QString plainFolder = folder + QStringLiteral("/plain");
        QDir().mkpath(plainFolder);
        for (int tab = 0; tab < screens.screenCount(); ++tab) {
            files.append(plainFolder + QStringLiteral("/SceneInfo_%1.xml").arg(tab));
            if (!screens.saveSceneFile(tab, files.last()))
                figures.failure = QStringLiteral("scene file copy for the plain pass failed");
        }
        figures.sceneFiles = files;
    }
    const QString archive = folder + QStringLiteral("/bench%1.srcx").arg(cabinets);
    figures.archiveBytes = QFileInfo(archive).size();
    if (!figures.failure.isEmpty()) {
        qDeleteAll(types);
        return figures;
    }

    FakeScreens opened;
    FakeHost openHost;
    ProjectManager manager(&openHost, &opened);
    manager.setRecentProjectStore(&recent);
    manager.setCabinetLibrary(&library);
    QElapsedTimer timer;
    const double cpu = cpuMs();
    timer.start();
    if (!manager.openProject(archive))
        figures.failure = QStringLiteral("open failed: ") + openHost.messages.join(QLatin1Char(';'));
    figures.openMs = timer.nsecsElapsed() / 1e6;
    figures.openCpuMs = cpuMs() - cpu;
    int read = 0;
    for (const auto &screen : opened.screens)
        read += screen.cabinets;
    if (figures.failure.isEmpty() && (read != cabinets || openHost.openedDevices.size() != 40))
        figures.failure = QStringLiteral("round trip lost data: %1 cabinets, %2 devices")
                              .arg(read)
                              .arg(openHost.openedDevices.size());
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
        const Figures warm = run(100, home.filePath(QStringLiteral("warm")), home.filePath(QStringLiteral("libwarm")));
        if (!warm.failure.isEmpty()) {
            std::fprintf(stderr, "%d cabinets: warm-up round: %s\n", cabinets, qPrintable(warm.failure));
            return 1;
        }
        const long base = currentKiB();
        Figures best;
        for (int round = 0; round < 3; ++round) {
            const QString folder = home.filePath(QStringLiteral("p%1").arg(round));
            QDir().mkpath(folder);
            const Figures f = run(cabinets, folder, home.filePath(QStringLiteral("lib%1").arg(round)));
            // A timed step that failed gives no figure.
            if (!f.failure.isEmpty()) {
                std::fprintf(stderr, "%d cabinets: %s\n", cabinets, qPrintable(f.failure));
                return 1;
            }
            if (round == 0 || f.saveMs < best.saveMs)
                best.saveMs = f.saveMs;
            if (round == 0 || f.openMs < best.openMs)
                best.openMs = f.openMs;
            if (round == 0 || f.saveCpuMs < best.saveCpuMs)
                best.saveCpuMs = f.saveCpuMs;
            if (round == 0 || f.openCpuMs < best.openCpuMs)
                best.openCpuMs = f.openCpuMs;
            best.archiveBytes = f.archiveBytes;
            best.sceneFiles = f.sceneFiles;
        }
        const long peak = peakKiB();
        // After the peak is taken: the kept tokens are not the project's memory.
        QVector<QVector<XmlToken>> documents;
        if (!plainRead(best.sceneFiles, &documents)) {
            std::fprintf(stderr, "%d cabinets: plain read of the scene files failed\n", cabinets);
            return 1;
        }
        for (int round = 0; round < 3; ++round) {
            QElapsedTimer timer;
            timer.start();
            if (!plainRead(best.sceneFiles)) {
                std::fprintf(stderr, "%d cabinets: plain read of the scene files failed\n", cabinets);
                return 1;
            }
            const double readMs = timer.nsecsElapsed() / 1e6;
            timer.restart();
            if (!plainWrite(documents, home.filePath(QStringLiteral("p0/plain")))) {
                std::fprintf(stderr, "%d cabinets: plain write of the scene files failed\n", cabinets);
                return 1;
            }
            const double writeMs = timer.nsecsElapsed() / 1e6;
            if (round == 0 || readMs < best.plainReadMs)
                best.plainReadMs = readMs;
            if (round == 0 || writeMs < best.plainWriteMs)
                best.plainWriteMs = writeMs;
        }
        std::printf("%9d %10.1f %10.1f %10.1f %10.1f %12.1f %12.1f %12lld %12ld %12ld\n", cabinets, best.saveMs,
                    best.saveCpuMs, best.openMs, best.openCpuMs, 1000.0 * best.saveCpuMs / cabinets,
                    1000.0 * best.openCpuMs / cabinets,
                    static_cast<long long>(best.archiveBytes / 1024), base, peak);
        std::printf("%9d plain XML pass over the same scene files: read %.1f ms, write %.1f ms; "
                    "open = %.1f x read, save = %.1f x write (goal <= 3 x each: %s)\n",
                    cabinets, best.plainReadMs, best.plainWriteMs, best.openMs / best.plainReadMs,
                    best.saveMs / best.plainWriteMs,
                    best.openMs <= 3 * best.plainReadMs && best.saveMs <= 3 * best.plainWriteMs ? "holds" : "missed");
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
    int failed = 0;
    for (int cabinets : qAsConst(sizes)) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(app.applicationFilePath(), {QStringLiteral("--one"), QString::number(cabinets)});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}
