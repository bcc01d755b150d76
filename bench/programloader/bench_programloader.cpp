// Loads a 4 MiB program into 10 devices, device by device, through a link
// proxy that completes every write from the event loop at once, and prints
// the wall time, the deciphering runs and the peak memory of the process.

#include "fakeloaderproxy.h"
#include "kloadprogram.h"
#include "loadprogramaccessor.h"
#include "packagebuilder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

using namespace KV::KCDEFINE;

// The highest resident memory of the process so far, which Linux gives in KiB. It never falls,
// even after memory is freed.
static long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    registerProgramLoaderMetaTypes();
    const int programSize = 4 * 1024 * 1024;
    const int devices = 10;

    QTemporaryDir dir;
    TestCommand length;
    length.name = QStringLiteral("SendFileLength");
    length.address = 0x3000;
    TestCommand data;
    data.name = QStringLiteral("SendFileData");
    data.address = 0x100000;
    TestCommand count;
    count.name = QStringLiteral("SendFileCount");
    TestFile file{QStringLiteral("app.bin"), QStringLiteral("MCU"), true, false, false, {count, length, data}};
    // Both parts of the package must be on disk before the load; if the program cannot be written,
    // the configuration is not tried.
    if (!writeProgram(dir.path(), QStringLiteral("app.bin"), patternBytes(programSize))
        || !writeText(dir.filePath("appConfig.xml"),
                      packageXml(QStringLiteral("FirstScaleDevice"), QStringLiteral("16"), {}, {file}, {}))) {
        std::fprintf(stderr, "cannot write the package\n");
        return 1;
    }
    // Taken after the package is written, so the 4 MiB pattern built for it is already in this
    // figure. The load shows only where it goes above that.
    const long baseline = peakKiB();

    FakeLoaderProxy proxy;
    // Ten devices receive 40 MiB in all, which would swamp the peak if the proxy held on to it.
    proxy.keepData = false;
    // At 1024 bytes a part, the 4 MiB program makes 4096 parts per device, 40960 for all ten.
    proxy.setPorts({{QStringLiteral("COM1"), 1024}});
    KV::Load::KLoadprogram loader(&proxy);
    QList<load_DeviceBase> list;
    for (int i = 0; i < devices; ++i) {
        // The devices differ only in senderIndex, 0 to 9; they share one port and the model number
        // 16 that the package is written with.
        load_DeviceBase d;
        d.senderIndex = quint8(i);
        d.commPort = QStringLiteral("COM1");
        d.modelId = 16;
        list.append(d);
    }
    loader.setUpdataDevList(list);
    bool result = false;
    int records = 0;
    QEventLoop loop;
    // Connected before update, so that no result or progress signal is missed.
    QObject::connect(&loader, &KV::Load::KLoadprogram::signal_upDataResult, &loop, [&](bool ok) {
        result = ok;
        loop.quit();
    });
    QObject::connect(&loader, &KV::Load::KLoadprogram::signal_upDatePercent, &loop,
                     [&](const ST_DATAPROCESS &) { ++records; });

    QElapsedTimer timer;
    timer.start();
    // Any return but 4 is taken as a load that did not start, and ends the run before the loop,
    // which would otherwise wait for a result that may not come.
    if (loader.update(dir.path()) != 4) {
        std::fprintf(stderr, "the load did not start\n");
        return 1;
    }
    // Runs until the result signal quits it; the writes complete from this loop.
    loop.exec();
    const qint64 ms = timer.elapsed();

    std::printf("program %d bytes, %d devices, part size 1024\n", programSize, devices);
    std::printf("result            %s\n", result ? "true" : "false");
    std::printf("wall time         %lld ms\n", static_cast<long long>(ms));
    std::printf("writes            %d\n", int(proxy.writes.size()));
    std::printf("progress records  %d\n", records);
    std::printf("decipher runs     %d (1 file)\n", loader.accessor()->decipherRuns());
    std::printf("peak memory       %ld KiB (%ld KiB before the load)\n", peakKiB(), baseline);
    // A failed load still prints its figures, but the exit code tells of it.
    return result ? 0 : 1;
}
