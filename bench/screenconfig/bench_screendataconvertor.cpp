// Converting an edited screen into per-device screen data and back: a screen
// of N cabinets over 16 output ports of one or two devices.
// Argument: cabinets (2,500 to 20,000); complexity is fitted over N.
// Each iteration frees what the last one made; glibc then hands the heap top
// back, and on a virtual machine touching it again can dominate the figures.
// Run with GLIBC_TUNABLES=glibc.malloc.trim_threshold=2000000000 to see the
// conversion alone.
#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "isoftspaceoperbase.h"
#include "screendataconvertor.h"

#include <benchmark/benchmark.h>

namespace {

const int Ports = 16;

struct EditedScreen
{
    QList<DeviceBaseInfo *> devices;
    ScreenDataInEditZone zone;

    EditedScreen(int cabinets, int deviceCount)
    {
        zone.uuid = QUuid::createUuid();
        for (int d = 0; d < deviceCount; ++d) {
            auto *device = new DeviceBaseInfo(0x1104, QStringLiteral("USB.Port.1"), qint8(d), true, Ports);
            device->setDevOnlineState(1);
            devices << device;
            zone.devicePoints.insert(device, QPoint(d * 6400, 0));
        }
        // Ports of a device side by side; each port a serpentine of 128x128 cabinets.
        const int perPort = (cabinets + Ports - 1) / Ports;
        const int portsPerDevice = Ports / deviceCount;
        for (int i = 0; i < cabinets; ++i) {
            const int port = i / perPort;
            const int chain = i % perPort;
            auto *c = new CabinetInfo;
            c->setDeviceinfo(devices.at(port / portsPerDevice));
            c->setPortID(qint8(port % portsPerDevice));
            c->setUnConnectID(quint16(chain));
            c->setPositionX(double(port * 4 + chain % 4) * 128);
            c->setPositionY(double(chain / 4) * 128);
            c->setWidth(128);
            c->setHeight(128);
            c->setScreenName(QStringLiteral("Main"));
            c->setCabinetName(QStringLiteral("P3.9 500x500"));
            zone.cabinets << c;
        }
    }
    ~EditedScreen()
    {
        qDeleteAll(zone.cabinets);
        qDeleteAll(devices);
    }
};

void releaseZones(QList<ScreenDataInEditZone *> &zones)
{
    for (ScreenDataInEditZone *z : qAsConst(zones))
        qDeleteAll(z->cabinets);
    qDeleteAll(zones);
    zones.clear();
}

void forward(benchmark::State &state, int devices)
{
    EditedScreen screen(int(state.range(0)), devices);
    QList<ScreenDataInEditZone *> zones{&screen.zone};
    for (auto _ : state) {
        SoftSpaceScreenMap map;
        ScreenDataConvertor::getScreenDataInSoftSpace(&zones, &map);
        benchmark::DoNotOptimize(map);
        state.PauseTiming();
        ScreenDataConvertor::deleteObject(&map);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void backward(benchmark::State &state, int devices)
{
    EditedScreen screen(int(state.range(0)), devices);
    QList<ScreenDataInEditZone *> zones{&screen.zone};
    SoftSpaceScreenMap map;
    ScreenDataConvertor::getScreenDataInSoftSpace(&zones, &map);
    for (auto _ : state) {
        QList<ScreenDataInEditZone *> back;
        ScreenDataConvertor::getScreenDataInEditZone(&map, &back);
        benchmark::DoNotOptimize(back);
        state.PauseTiming();
        releaseZones(back);
        state.ResumeTiming();
    }
    ScreenDataConvertor::deleteObject(&map);
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A simple screen read back: 16 port-load records expanded into N cabinets.
void expandSimply(benchmark::State &state)
{
    const int cabinets = int(state.range(0));
    const int rowsPerPort = (cabinets / Ports + 9) / 10;
    ScreenDataInSoftSpace screen;
    screen.m_cabinetWidth = 128;
    screen.m_cabinetHeight = 128;
    screen.m_portCols = 1;
    screen.m_portRows = Ports;
    for (int p = 0; p < Ports; ++p) {
        auto *load = new OnePortLoadInfo;
        load->m_port = quint8(p);
        load->m_startCabCol = 0;
        load->m_endCabCol = 9;
        load->m_startCabRow = quint16(p * rowsPerPort);
        load->m_endCabRow = quint16((p + 1) * rowsPerPort - 1);
        load->m_lineType = OnePortLoadInfo::LineConnectType(p % 8);
        screen.m_portLoadList << load;
    }
    for (auto _ : state) {
        screen.m_scrType = ScreenDataInSoftSpace::Simply;
        ScreenDataConvertor::parseCabinetsForSimplyScreen(&screen, nullptr);
        benchmark::DoNotOptimize(screen.m_cabinetList.size());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Sizes that keep every position inside 16 bits.
void sizes(benchmark::internal::Benchmark *b)
{
    for (int cabinets : {2500, 5000, 10000, 20000})
        b->Arg(cabinets);
}

} // namespace

BENCHMARK_CAPTURE(forward, one_device, 1)->Apply(sizes)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_CAPTURE(forward, two_devices, 2)->Apply(sizes)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_CAPTURE(backward, one_device, 1)->Apply(sizes)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_CAPTURE(backward, two_devices, 2)->Apply(sizes)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(expandSimply)->Apply(sizes)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
