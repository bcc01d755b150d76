// Usage: bench_monitorstore [largest cabinet count]   (default 10000)
// One screen of 1,000 up to the largest count of cabinets, each with the
// receiving-card and monitor-card sensor sets as the collectors fill them. Per size: the server writes
// the screen payload, the client applies it (real-time mode, so each online
// cabinet looks up its previous bit-error counts) and derives its
// configuration and statistics. "per 1k" is the time divided by thousands
// of cabinets: flat means linear cost.

#include "modelbuilders.h"
#include "serializecontroller.h"
#include "socketpackagedata.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>

#include <cstdio>
#include <ctime>
#include <functional>

namespace {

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

struct Result
{
    double ms;
    double cpuMs;
    long peak;
};

// Wall and CPU time: the CPU time stays meaningful on a busy machine.
Result measure(const std::function<void()> &work)
{
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    const std::clock_t cpu = std::clock();
    work();
    return {timer.nsecsElapsed() / 1e6, (std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC, peakKiB()};
}

void report(const char *name, int cabinets, const Result &r)
{
    std::printf("%-24s %6d  %9.1f ms  cpu %9.1f ms  cpu per 1k %7.1f ms  peak %8ld KiB\n", name, cabinets, r.ms, r.cpuMs,
                r.cpuMs * 1000.0 / cabinets, r.peak);
}

struct End
{
    MonitorStoreController model;
    SerializeController serializer;
    End() { serializer.setModelController(&model); }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("orvanta.*=false"));
    const int largest = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;

    QList<int> sizes;
    for (int size : {1000, 2000, 5000, 10000, 20000}) {
        if (size <= largest)
            sizes << size;
    }
    for (int cabinets : qAsConst(sizes)) {
        End server;
        End client;
        ModelBuilders::fillScreens(server.model, cabinets, 1, true);
        ModelBuilders::fillScreens(client.model, cabinets, 1, true); // the previous refresh

        QByteArray payload;
        report("serialise screen payload", cabinets, measure([&] { payload = server.serializer.serializeServerMonitorData(CmdRealTimeRefresh); }));
        std::printf("%-24s %6d  %9.1f MiB (frame limit %u MiB)\n", "payload", cabinets, payload.size() / 1048576.0,
                    MonitorFrameBuffer::maxFrameLength / 1048576u);
        report("apply screen payload", cabinets, measure([&] {
                   client.serializer.monitorClientDeserializeJsonData(CmdRealTimeRefresh, payload);
               }));
        report("derive after reply 2", cabinets, measure([&] { client.model.slot_receiveMPNotifyData(true, CmdRealTimeRefresh); }));
        report("derive again", cabinets, measure([&] { client.model.slot_receiveMPNotifyData(true, CmdRealTimeRefresh); }));
        std::printf("\n");
    }
    return 0;
}
