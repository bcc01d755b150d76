// Merging the screens read from every sending card by UUID
// (HWScreenDataAccessor::getSoftSpaceMapByEveryScreen), as the monitoring
// status collectors do after each read of all links: 32 links of 8 cards,
// every screen spread over all 256 cards. Time per cabinet must stay flat as
// the screen and cabinet counts grow.
#include "devicebaseinfo.h"
#include "hwscreendataaccessor.h"
#include "isoftspaceoperbase.h"

#include <QUuid>

#include <benchmark/benchmark.h>

namespace {

constexpr int Links = 32;
constexpr int CardsPerLink = 8;

// Every card holds one entry of each screen with `cabinets` cabinets. All
// screens share one name when `sameName`, the worst case of the naming step.
SoftSpaceScreenMap makeMap(int screens, int cabinets, bool sameName)
{
    QStringList uuids;
    for (int s = 0; s < screens; ++s)
        uuids << QUuid::createUuid().toString();
    SoftSpaceScreenMap map;
    for (int link = 0; link < Links; ++link) {
        const QString port = QStringLiteral("10.0.%1.2:5200").arg(link);
        for (int card = 0; card < CardsPerLink; ++card) {
            auto *device = new DeviceBaseInfo(4355, port, qint8(card), true, 16);
            auto *list = new QList<ScreenDataInSoftSpace *>;
            for (int s = 0; s < screens; ++s) {
                auto *screen = new ScreenDataInSoftSpace;
                screen->setUuidText(uuids.at(s));
                for (int c = 0; c < cabinets; ++c) {
                    auto *cabinet = new CabinetInDevice;
                    cabinet->m_devId = uint(card);
                    cabinet->m_netPort = uint(c % 16);
                    cabinet->m_connectId = uint(c / 16);
                    cabinet->m_xPos = quint16((c % 16) * 128);
                    cabinet->m_yPos = quint16(card * 128);
                    cabinet->m_width = 128;
                    cabinet->m_height = 128;
                    cabinet->m_screenName = sameName ? QStringLiteral("Hall") : QString();
                    cabinet->m_strComName = port;
                    screen->m_cabinetList.append(cabinet);
                }
                list->append(screen);
            }
            map.insert(device, list);
        }
    }
    return map;
}

void mergeEveryScreen(benchmark::State &state)
{
    const int screens = int(state.range(0));
    const int cabinets = int(state.range(1));
    const bool sameName = state.range(2) != 0;
    SoftSpaceScreenMap map = makeMap(screens, cabinets, sameName);
    HWScreenDataAccessor accessor(nullptr, &map);
    for (auto _ : state) {
        QList<ScreenDataInSoftSpace *> out;
        accessor.getSoftSpaceMapByEveryScreen(out);
        benchmark::DoNotOptimize(out.size());
        state.PauseTiming();
        qDeleteAll(out);
        state.ResumeTiming();
    }
    const double total = double(Links) * CardsPerLink * screens * cabinets;
    state.counters["cabinets"] = total;
    state.counters["entries"] = double(Links) * CardsPerLink * screens;
    state.counters["s_per_cabinet"] = benchmark::Counter(
        total * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::OneK::kIs1000);
    accessor.deleteSoftSpaceMap();
}

} // namespace

// Arguments: screens, cabinets per card and screen, one shared name (1) or none (0).
BENCHMARK(mergeEveryScreen)
    ->Args({1, 16, 0})
    ->Args({8, 16, 0})
    ->Args({64, 16, 0})
    ->Args({64, 4, 0})
    ->Args({256, 4, 0})
    ->Args({256, 4, 1})
    ->Args({1024, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();



namespace {
void checkValueOfOneScreen(benchmark::State &state)
{
    const int cabinets = int(state.range(0));
    ScreenDataInSoftSpace screen;
    for (int c = 0; c < cabinets; ++c) {
        auto *cabinet = new CabinetInDevice;
        cabinet->m_netPort = uint(c % 16);
        cabinet->m_width = 128;
        screen.m_cabinetList.append(cabinet);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(HWScreenDataAccessor::screenCheckValue(&screen));
    state.counters["s_per_cabinet"] = benchmark::Counter(
        double(cabinets) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::OneK::kIs1000);
}
} // namespace

BENCHMARK(checkValueOfOneScreen)->Arg(256)->Arg(1024)->Arg(4096)->Arg(16384)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
