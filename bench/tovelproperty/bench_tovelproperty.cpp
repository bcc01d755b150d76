// Announce-to-idle of the input and output pages: one device announced 1,000
// times, then two devices in turn, each announcement followed by the events
// it posted. Run by hand: build/bench/bench_tovelproperty

#include "browsepropertyinputwidget.h"
#include "browsepropertyoutputwidget.h"
#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "toveldefs.h"

#include "devicecapability.h"
#include "fakedeviceadapter.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace Tovel;

namespace {
// Builds a capability that the caller owns. Its parts are used without being created here, so the
// constructor must already supply them.
DeviceCapability *capability(int model)
{
    auto *c = new DeviceCapability;
    c->ModelID = quint16(model);
    c->DeviceType = 1;
    c->m_inputProperty->SetInput = true;
    c->m_videoProcessProperty->Mosaic = true;
    c->m_videoProcessProperty->AverageMosaic = true;
    c->m_sendProperty->VideoSourceSync = true;
    c->m_resolutionParam->Resolution = QStringLiteral("1920*1080|1680*1050|1600*1200|1366*768|1280*720|1024*768");
    c->m_resolutionParam->RefresRate = QStringLiteral("50|59.94|60");
    c->m_resolutionParam->hBlankPix = 280;
    c->m_resolutionParam->vBlankPix = 45;
    // Source 16 has to be among these keys, as device() makes it the active channel A source.
    for (int key : {16, 32, 48, 144, 160})
        c->m_videoSourceMap.insert(enumVideoSource(key), ST_DeviceUnit{QStringLiteral("S%1").arg(key), 1, 0, 1});
    return c;
}

// The set keeps a plain pointer to the capability, so the capability has to outlive it.
DeviceSendCardParas *device(DeviceCapability *c, const QString &port)
{
    auto *set = new DeviceSendCardParas(DeviceBaseInfo(c->ModelID, port, 0, true, 4), false);
    set->m_pCapability = c;
    set->m_pInfoParas->m_uXResolution = 1920;
    set->m_pInfoParas->m_uYResolution = 1080;
    set->m_pControlParas->m_iSourceCHA = 16;
    set->m_pControlParas->m_bCHAActive = true;
    auto *record = new InputSourceParam;
    // The record belongs to the input parameters and the timing to the record, so both are freed
    // along that parent chain.
    record->setParent(set->m_pInputParas);
    auto *timing = new InputSourceEDIDParam;
    timing->setParent(record);
    record->m_mapEDID.insert(enumVideoSource(16), timing);
    set->m_pInputParas->m_mapInputSource.insert(enumVideoSource(16), record);
    return set;
}

// Takes a copy, so sorting leaves the caller's list in time order and main can still print the
// first and last samples. 1500 ns come out as 1.5 us.
double medianUs(QVector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return double(ns.at(ns.size() / 2)) / 1000.0;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    DEVICE_ISONLINE = true;
    FakeDeviceAdapter adapter;
    // Installed before the widgets are built and taken out again before the local adapter is
    // destroyed.
    setDeviceAdapter(&adapter);
    // Locals are destroyed in reverse order, so declaring the capabilities first keeps them alive
    // until both sets are gone.
    std::unique_ptr<DeviceCapability> c1(capability(4359));
    std::unique_ptr<DeviceCapability> c2(capability(4360));
    std::unique_ptr<DeviceSendCardParas> a(device(c1.get(), QStringLiteral("A")));
    std::unique_ptr<DeviceSendCardParas> b(device(c2.get(), QStringLiteral("B")));
    DeviceSendCardAssociateBase first;
    first.m_pDeviceSendCardParas = a.get();
    DeviceSendCardAssociateBase second;
    second.m_pDeviceSendCardParas = b.get();

    BrowsePropertyInputWidget input;
    BrowsePropertyOutputWidget output;
    auto announce = [&](DeviceSendCardAssociateBase *selection) {
        QElapsedTimer timer;
        timer.start();
        input.slotCurrentDeviceChange(selection);
        output.slotCurrentDeviceChange(selection);
        // Delivers the events that the two slots posted, so deferred work is part of the measured
        // time.
        QCoreApplication::processEvents();
        return timer.nsecsElapsed();
    };
    QVector<qint64> same;
    QVector<qint64> alternating;
    for (int i = 0; i < 1000; ++i)
        same.append(announce(&first));
    for (int i = 0; i < 1000; ++i)
        alternating.append(announce(i % 2 ? &first : &second));
    std::printf("same device announced:      median %.1f us (first %.1f us, last %.1f us)\n", medianUs(same),
                double(same.first()) / 1000.0, double(same.last()) / 1000.0);
    std::printf("two devices alternating:    median %.1f us\n", medianUs(alternating));
    // The count is not reset between the loops, so it covers both.
    std::printf("adapter calls queued:       %d\n", adapter.callCount());
    setDeviceAdapter(nullptr);
    return 0;
}
