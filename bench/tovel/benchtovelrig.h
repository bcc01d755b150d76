/*
 * Gives each benchmark that includes it its own copy of two helpers, as they sit in an unnamed
 * namespace. One polls a condition while events are still delivered, so signals can change what it
 * tests; the other builds a capability that the caller must delete.
 */
#pragma once

// What the plug-in benchmarks share: a capability description of a
// simulated controller and a wait that keeps the event loop running.
#include "capabilityproperty.h"
#include "devicecapability.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace {

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds succeeds without running
    // events. Between tests a local event loop runs for about 2 ms.
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

DeviceCapability *describe(int model, int netPorts, bool tr)
{
    auto *c = new DeviceCapability;
    c->ModelID = quint16(model);
    c->Version = 4.0;
    c->IsSupport0220Address = tr;
    c->IsSupportUSBAddress = tr;
    c->IsSupportHWVersionFlag = true;
    // The new parts are parented to c and go with it.
    c->m_sendProperty = new sendProperty(c);
    c->m_sendProperty->setNetCount(netPorts);
    c->m_sendProperty->setFibreCount(2);
    c->m_inputProperty = new inputProperty(c);
    c->m_inputProperty->SetInput = true;
    c->m_inputProperty->IsSupportHotBack = true;
    c->m_programProperty = new ProgramProperty(c);
    c->m_programProperty->Content = QStringLiteral("FPGA#100|MCU#200");
    c->m_programProperty->initData();
    c->m_color = new Color(c);
    c->m_color->Hue = true;
    c->m_systemProperty = new SystemProperty(c);
    c->m_systemProperty->Display3D = true;
    c->m_systemProperty->MirrorMode = true;
    c->m_videoSourceMap.insert(VideoSource_DVI, ST_DeviceUnit{QStringLiteral("DVI"), 1, 0, 1});
    return c;
}

} // namespace
