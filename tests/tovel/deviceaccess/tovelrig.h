/*
 * Builds the pieces a device-access test starts from: a capability description, a one-row
 * controller table, a matching device list, and small helpers for logged requests and register
 * values. Tests give the description to a parameter set or a capability map and the table to the
 * proxy. Model, port and count have to agree between these calls, since nothing here ties them
 * together.
 */
#pragma once

// Shared fixture of the device-access tests: a fake link proxy with one
// controller port, capability descriptions built in code, the driver.

#include "capabilitylookup.h"
#include "devicesendcardparas.h"
#include "sendcardfortovelaccessor.h"

#include "capabilityproperty.h"
#include "devicecapability.h"
#include "fakelinkproxy.h"
#include "linkrecords.h"

#include <QList>
#include <QString>

#include <memory>

namespace TovelTest {

// A description with what the full read steers by.
inline DeviceCapability *makeCapability(QObject *owner, int model, double version, int netPorts, bool tr,
                                        const QString &programs = QStringLiteral("FPGA#100|MCU#200"))
{
    auto *c = new DeviceCapability;
    c->setParent(owner);
    c->ModelID = quint16(model);
    c->setVersionProperty(version);
    c->Name = QStringLiteral("M%1").arg(model);
    c->IsSupport0220Address = tr;
    c->m_sendProperty = new sendProperty(c);
    c->m_sendProperty->setNetCount(netPorts);
    c->m_sendProperty->setFibreCount(0);
    c->m_inputProperty = new inputProperty(c);
    c->m_inputProperty->SetInput = true;
    c->m_programProperty = new ProgramProperty(c);
    c->m_programProperty->Content = programs;
    // initData() is given no argument, so Content has to be filled before it is called.
    c->m_programProperty->initData();
    c->m_color = new Color(c);
    c->m_systemProperty = new SystemProperty(c);
    return c;
}

// The row is allocated here and handed to the proxy; this helper does not delete it.
inline void setTable(FakeLinkProxy &proxy, const QString &port, int model, int count)
{
    auto *row = new EquipmentInfo;
    row->setModuleID(quint16(model));
    row->setEquipTypeCount(count);
    proxy.setEquipmentTable({{port, row}});
}

// Indexes count up from 0 as signed char, so a count above 128 would wrap to negative ones.
inline QList<Tovel::DeviceBaseInfo> devicesOn(const QString &port, int model, int count)
{
    QList<Tovel::DeviceBaseInfo> list;
    for (int i = 0; i < count; ++i)
        list.append(Tovel::DeviceBaseInfo(model, port, static_cast<signed char>(i), true, 4));
    return list;
}

inline QList<quint32> addresses(const QList<FakeRequest> &requests)
{
    QList<quint32> out;
    for (const FakeRequest &r : requests)
        out.append(r.address);
    return out;
}

// Low byte first: 0x0512 becomes 12 05. Bits above the sixteenth are dropped.
inline QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    b[0] = char(v & 0xFF);
    b[1] = char((v >> 8) & 0xFF);
    return b;
}

} // namespace TovelTest
