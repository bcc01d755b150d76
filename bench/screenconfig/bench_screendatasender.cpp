// Sending a screen of 10,000 cabinets over 16 ports to one sending card:
// step-table build time and request count of a full and of a delta send
// (one cabinet moved), and the wall time of both sends against an in-process
// fake link proxy and, in a private network namespace, through the real
// DeviceServer to the simulated controller; and how the build grows up to
// 30,000 cabinets:
//   tests/support/netns-run.sh build/bench/bench_screendatasender
#include "cabinetinfo.h"
#include "changecabinetmanager.h"
#include "devicebaseinfo.h"
#include "fakelinkproxy.h"
#include "screendatasender.h"
#include "serverfixture.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <memory>

namespace {

constexpr int Ports = 16;
constexpr int PerPort = 625; // 10,000 cabinets
constexpr int Side = 25;     // each port a 25 × 25 block of 64-pixel cabinets

QList<CabinetInfo *> makeScreen(int perPort = PerPort)
{
    QList<CabinetInfo *> screen;
    for (int p = 0; p < Ports; ++p) {
        const int ox = (p % 4) * Side * 64, oy = (p / 4) * Side * 64;
        for (int i = 0; i < perPort; ++i) {
            auto *c = new CabinetInfo(64, 64);
            c->setUnPortID(qint8(p));
            c->setUnConnectID(quint16(i));
            c->setPositionX(double(ox + (i % Side) * 64));
            c->setPositionY(double(oy + (i / Side) * 64));
            c->setStrUuid(QStringLiteral("cabinet-%1-%2").arg(p).arg(i));
            screen.append(c);
        }
    }
    return screen;
}

// The moved cabinet: port 5's cabinet 312, in the middle of its port's block.
CabinetInfo *movedOne(const QList<CabinetInfo *> &screen)
{
    return screen.at(5 * PerPort + 312);
}

// Where the delta's cabinet goes and back, by turns.
enum class Move { InsideZone, IntoOtherPort };

const char *moveName(Move move)
{
    return move == Move::InsideZone ? "insideZone" : "intoOtherPort";
}

// The first position of a move and its second, by turns: eight pixels inside
// its own port's block, or into port 4's block and back.
void moveOnce(CabinetInfo *moved, Move move, double homeX)
{
    const double away = move == Move::InsideZone ? homeX + 8 : 300.0;
    moved->setPositionX(moved->getPosX() == homeX ? away : homeX);
}

struct Outcome
{
    int calls = 0;
    bool success = false;
    QEventLoop *loop = nullptr;
};

void record(void *, HardwareOperResultEventArgs result, void *user)
{
    auto *o = static_cast<Outcome *>(user);
    ++o->calls;
    o->success = result.success;
    if (o->loop)
        o->loop->quit();
}

// Where a send's time goes: the build (copies, comparison, step tables) and
// the rest (requests answered, the record kept), summed over iterations.
struct SendStages
{
    qint64 buildNs = 0;
    qint64 sendNs = 0;
    int sends = 0;
};

bool runSend(IOrvServerBaseProxy *proxy, DeviceBaseInfo *device, QList<CabinetInfo *> &screen, bool delta,
             int *requests, SendStages *stages = nullptr)
{
    QElapsedTimer clock;
    clock.start();
    ScreenDataSender sender(proxy);
    sender.setDevice(device, QPoint(), &screen, false, delta);
    const qint64 built = clock.nsecsElapsed();
    *requests = sender.requestCount();
    // An event loop, not QTest::qWaitFor: that sleeps 10 ms between its
    // checks, which would be counted once per step.
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    Outcome o;
    o.loop = &loop;
    if (!sender.beginSend(record, &o))
        return false;
    if (o.calls == 0) {
        deadline.start(60000);
        loop.exec();
    }
    if (stages) {
        stages->buildNs += built;
        stages->sendNs += clock.nsecsElapsed() - built;
        ++stages->sends;
    }
    return o.calls > 0 && o.success;
}

DeviceBaseInfo g_device(0, QStringLiteral("COM1"), 0, false, 16);

void BM_BuildFullSteps(benchmark::State &state)
{
    QList<CabinetInfo *> screen = makeScreen();
    int requests = 0;
    for (auto _ : state) {
        ScreenDataSender sender(nullptr);
        sender.setDevice(&g_device, QPoint(), &screen, state.range(0) != 0, false);
        requests = sender.requestCount();
        benchmark::DoNotOptimize(requests);
    }
    state.counters["requests"] = requests;
    state.counters["cabinets"] = screen.size();
    qDeleteAll(screen);
}

void BM_BuildDeltaAfterMove(benchmark::State &state, Move move)
{
    QList<CabinetInfo *> screen = makeScreen();
    ChangeCabinetManager::getInstace()->updateLastCabinetInfByDevice(&g_device, screen);
    ChangeCabinetManager::getInstace()->updateDviOffset(&g_device, QPoint());
    CabinetInfo *moved = movedOne(screen);
    moveOnce(moved, move, moved->getPosX());
    int requests = 0;
    for (auto _ : state) {
        ScreenDataSender sender(nullptr);
        sender.setDevice(&g_device, QPoint(), &screen, false, true);
        requests = sender.requestCount();
        benchmark::DoNotOptimize(requests);
    }
    state.counters["requests"] = requests;
    ChangeCabinetManager::deleteInstace();
    qDeleteAll(screen);
}

// A timed send that failed: the run ends non-zero.
bool g_failed = false;

// Wall time of whole sends (build, every request answered, record).
void sendBench(benchmark::State &state, IOrvServerBaseProxy *proxy, DeviceBaseInfo *device, bool delta,
               Move move = Move::InsideZone)
{
    SendStages stages;
    QList<CabinetInfo *> screen = makeScreen();
    ChangeCabinetManager::deleteInstace();
    int requests = 0;
    CabinetInfo *moved = movedOne(screen);
    const double homeX = moved->getPosX();
    if (delta && !runSend(proxy, device, screen, false, &requests)) {
        state.SkipWithError("priming full send failed");
        g_failed = true;
        qDeleteAll(screen);
        return;
    }
    for (auto _ : state) {
        if (delta) {
            moveOnce(moved, move, homeX);
        } else {
            ChangeCabinetManager::deleteInstace();
        }
        if (!runSend(proxy, device, screen, delta, &requests, &stages)) {
            state.SkipWithError("send failed");
            g_failed = true;
            break;
        }
    }
    state.counters["requests"] = requests;
    if (stages.sends > 0) {
        state.counters["build_ms"] = stages.buildNs / 1e6 / stages.sends;
        state.counters["rest_ms"] = stages.sendNs / 1e6 / stages.sends;
    }
    ChangeCabinetManager::deleteInstace();
    qDeleteAll(screen);
}

// The goal's figures: full and delta sends taking turns, round after round,
// each round's delta against the full send just before it. Min and median
// over the rounds, so that no single send decides the ratio.
struct TurnFigures
{
    QVector<double> fullMs;
    QVector<double> deltaMs;
    QVector<double> ratios;
};

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int mid = values.size() / 2;
    return values.size() % 2 ? values.at(mid) : (values.at(mid - 1) + values.at(mid)) / 2;
}

bool takeTurns(IOrvServerBaseProxy *proxy, DeviceBaseInfo *device, Move move, int rounds, TurnFigures *figures)
{
    QList<CabinetInfo *> screen = makeScreen();
    CabinetInfo *moved = movedOne(screen);
    const double homeX = moved->getPosX();
    bool ok = true;
    for (int round = 0; round < rounds && ok; ++round) {
        int requests = 0;
        SendStages full;
        ChangeCabinetManager::deleteInstace();
        ok = runSend(proxy, device, screen, false, &requests, &full);
        SendStages delta;
        if (ok) {
            moveOnce(moved, move, homeX);
            ok = runSend(proxy, device, screen, true, &requests, &delta);
        }
        if (ok) {
            figures->fullMs << (full.buildNs + full.sendNs) / 1e6;
            figures->deltaMs << (delta.buildNs + delta.sendNs) / 1e6;
            figures->ratios << 100.0 * figures->deltaMs.last() / figures->fullMs.last();
        }
    }
    ChangeCabinetManager::deleteInstace();
    qDeleteAll(screen);
    return ok;
}

// The build's time per cabinet at a small and at the largest screen, the
// two taking turns in every round: a build that grows linearly keeps it
// flat, one of N log N grows by lg 30,000 / lg 2,500 = 1.32 between them.
struct GrowthFigures
{
    QVector<double> smallNs;
    QVector<double> largeNs;
};

double buildNsPerCabinet(QList<CabinetInfo *> &screen, int builds)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < builds; ++i) {
        ScreenDataSender sender(nullptr);
        sender.setDevice(&g_device, QPoint(), &screen, false, false);
        benchmark::DoNotOptimize(sender.requestCount());
    }
    return double(timer.nsecsElapsed()) / builds / screen.size();
}

GrowthFigures takeGrowthTurns(int small, int large, int rounds)
{
    QList<CabinetInfo *> smallScreen = makeScreen(small / Ports);
    QList<CabinetInfo *> largeScreen = makeScreen(large / Ports);
    GrowthFigures figures;
    // The small one built as often as makes the same work as one large build.
    const int smallBuilds = qMax(1, large / small);
    buildNsPerCabinet(smallScreen, 1);
    buildNsPerCabinet(largeScreen, 1);
    for (int round = 0; round < rounds; ++round) {
        figures.smallNs << buildNsPerCabinet(smallScreen, smallBuilds);
        figures.largeNs << buildNsPerCabinet(largeScreen, 1);
    }
    qDeleteAll(smallScreen);
    qDeleteAll(largeScreen);
    return figures;
}

std::unique_ptr<FakeLinkProxy> g_fake;
std::unique_ptr<LinkRig> g_rig;
std::unique_ptr<DeviceBaseInfo> g_rigDevice;

} // namespace

BENCHMARK(BM_BuildFullSteps)->Arg(0)->Arg(1)->ArgName("rotationSupport")->Unit(benchmark::kMillisecond);

// Growth of the build with the number of cabinets (16 ports).
void BM_BuildFullStepsBySize(benchmark::State &state)
{
    QList<CabinetInfo *> screen = makeScreen(int(state.range(0)) / Ports);
    for (auto _ : state) {
        ScreenDataSender sender(nullptr);
        sender.setDevice(&g_device, QPoint(), &screen, false, false);
        benchmark::DoNotOptimize(sender.requestCount());
    }
    state.SetComplexityN(state.range(0));
    qDeleteAll(screen);
}
// Up to the whole program's 30,000 cabinets.
BENCHMARK(BM_BuildFullStepsBySize)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(BM_BuildDeltaAfterMove, insideZone, Move::InsideZone)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildDeltaAfterMove, intoOtherPort, Move::IntoOtherPort)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    g_fake.reset(new FakeLinkProxy);
    g_fake->start();
    for (quint8 p = 0; p < Ports; ++p) {
        CardKey key = SimulatedCardMemory::sender(QStringLiteral("COM1"), 0);
        key.port = p;
        g_fake->memory().addCard(key);
    }
    benchmark::RegisterBenchmark("BM_FullSend/fakeProxy",
                                 [](benchmark::State &s) { sendBench(s, g_fake.get(), &g_device, false); })
        ->Unit(benchmark::kMillisecond)->UseRealTime();
    for (const Move move : {Move::InsideZone, Move::IntoOtherPort}) {
        benchmark::RegisterBenchmark(
            (QStringLiteral("BM_DeltaSendAfterMove/%1/fakeProxy").arg(QLatin1String(moveName(move)))).toLatin1().constData(),
            [move](benchmark::State &s) { sendBench(s, g_fake.get(), &g_device, true, move); })
            ->Unit(benchmark::kMillisecond)->UseRealTime();
    }

    if (qgetenv("KIVO_NETNS") == "private") {
        g_rig.reset(new LinkRig(QStringLiteral("127.0.0.8")));
        if (g_rig->start(1, 0x6101, 1024)) {
            g_rigDevice.reset(new DeviceBaseInfo(0, g_rig->port(), 0, false, 16));
            benchmark::RegisterBenchmark("BM_FullSend/deviceServer",
                                         [](benchmark::State &s) {
                                             sendBench(s, g_rig->proxy(), g_rigDevice.get(), false);
                                         })
                ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
            for (const Move move : {Move::InsideZone, Move::IntoOtherPort}) {
                benchmark::RegisterBenchmark(
                    QStringLiteral("BM_DeltaSendAfterMove/%1/deviceServer").arg(QLatin1String(moveName(move)))
                        .toLatin1()
                        .constData(),
                    [move](benchmark::State &s) {
                        sendBench(s, g_rig->proxy(), g_rigDevice.get(), true, move);
                    })
                    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
            }
            // A card answering each frame 1 ms late, nearer to hardware than
            // the loopback simulator.
            struct Case
            {
                bool delta;
                Move move;
            };
            for (const Case c : {Case{false, Move::InsideZone}, Case{true, Move::InsideZone},
                                 Case{true, Move::IntoOtherPort}}) {
                const QString name =
                    c.delta ? QStringLiteral("BM_DeltaSendAfterMove/%1/deviceServerCard1ms").arg(QLatin1String(moveName(c.move)))
                            : QStringLiteral("BM_FullSend/deviceServerCard1ms");
                benchmark::RegisterBenchmark(name.toLatin1().constData(),
                                             [c](benchmark::State &s) {
                                                 g_rig->engine()->setPersistentFault(SimFault{SimFault::Delay, 1});
                                                 sendBench(s, g_rig->proxy(), g_rigDevice.get(), c.delta, c.move);
                                                 g_rig->engine()->clearFaults();
                                             })
                    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
            }
        } else {
            fprintf(stderr, "device server rig did not start; its benchmarks are left out\n");
        }
    } else {
        fprintf(stderr, "not in a private network namespace: the device server benchmarks are left out "
                        "(run through tests/support/netns-run.sh)\n");
    }

    benchmark::RunSpecifiedBenchmarks();
    {
        constexpr int Small = 2500, Large = 30000, GrowthRounds = 9;
        const GrowthFigures growth = takeGrowthTurns(Small, Large, GrowthRounds);
        const double smallMin = *std::min_element(growth.smallNs.cbegin(), growth.smallNs.cend());
        const double largeMin = *std::min_element(growth.largeNs.cbegin(), growth.largeNs.cend());
        const double ratio = largeMin / smallMin;
        fprintf(stdout,
                "full build per cabinet, %d and %d cabinets, %d rounds taking turns: %.0f / %.0f ns and "
                "%.0f / %.0f ns (min / median); %d against %d: %.2f x at the min, %.2f x at the median; "
                "linear, within 1.2 x (N log N: 1.32 x) at the min: %s\n",
                Small, Large, GrowthRounds, smallMin, median(growth.smallNs), largeMin, median(growth.largeNs), Large,
                Small, ratio, median(growth.largeNs) / median(growth.smallNs), ratio <= 1.2 ? "holds" : "missed");
    }
    // The delta's goal: under a fifth of a full send, building included,
    // the two taking turns in every round.
    struct Path
    {
        const char *name;
        IOrvServerBaseProxy *proxy;
        DeviceBaseInfo *device;
        bool late;
    };
    QVector<Path> paths{{"fakeProxy", g_fake.get(), &g_device, false}};
    if (g_rigDevice) {
        paths << Path{"deviceServer", g_rig->proxy(), g_rigDevice.get(), false}
              << Path{"deviceServerCard1ms", g_rig->proxy(), g_rigDevice.get(), true};
    }
    constexpr int Rounds = 7;
    for (const Path &path : qAsConst(paths)) {
        for (const Move move : {Move::InsideZone, Move::IntoOtherPort}) {
            if (path.late)
                g_rig->engine()->setPersistentFault(SimFault{SimFault::Delay, 1});
            TurnFigures figures;
            const bool ok = takeTurns(path.proxy, path.device, move, Rounds, &figures);
            if (path.late)
                g_rig->engine()->clearFaults();
            if (!ok) {
                fprintf(stdout, "delta send after one cabinet moved %s, %s: a send failed, no ratio\n",
                        moveName(move), path.name);
                g_failed = true;
                continue;
            }
            const double ratio = median(figures.ratios);
            fprintf(stdout,
                    "delta send after one cabinet moved %s, %s, %d rounds taking turns: full %.1f / %.1f ms, "
                    "delta %.1f / %.1f ms (min / median), ratio %.1f / %.1f %%; "
                    "delta under 20 %% of the full send at the median: %s\n",
                    moveName(move), path.name, Rounds,
                    *std::min_element(figures.fullMs.cbegin(), figures.fullMs.cend()), median(figures.fullMs),
                    *std::min_element(figures.deltaMs.cbegin(), figures.deltaMs.cend()), median(figures.deltaMs),
                    *std::min_element(figures.ratios.cbegin(), figures.ratios.cend()), ratio,
                    ratio < 20.0 ? "holds" : "missed");
        }
    }
    g_rig.reset();
    g_fake.reset();
    ChangeCabinetManager::deleteInstace();
    return g_failed ? 1 : 0;
}
