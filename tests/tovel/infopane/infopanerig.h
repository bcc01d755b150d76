#pragma once

// Shared fixture of the info pane tests: parameter sets with capability
// records built in code, the fake device adapter, the online flag, a fixed
// test font and a hook that answers the next modal box.

#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "fakedeviceadapter.h"
#include "toveldefs.h"

#include "capabilityproperty.h"
#include "custommessagebox.h"
#include "devicecapability.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace InfoPaneRig {

inline void useTestFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

// A capability record of the given model with the given inputs.
inline DeviceCapability *makeCapability(QObject *owner, int model, const QList<int> &inputs = {})
{
    auto *c = new DeviceCapability;
    c->setParent(owner);
    c->ModelID = quint16(model);
    c->DeviceType = 1;
    c->Name = QStringLiteral("M%1").arg(model);
    c->m_sendProperty = new sendProperty(c);
    c->m_sendProperty->setNetCount(16);
    c->m_sendProperty->setFibreCount(8);
    c->m_inputProperty = new inputProperty(c);
    c->m_inputProperty->SupportInputSwitch = true;
    c->m_templateProperty = new TemplateProperty(c);
    c->m_templateProperty->IsSupport = true;
    c->m_templateProperty->Number = 16;
    c->m_monitorProperty = new MonitorProperty(c);
    c->m_monitorProperty->Temperature = true;
    c->m_monitorProperty->Voltage = true;
    c->m_color = new Color(c);
    c->m_color->Brightness = true;
    c->m_dviInput = new DVIInput(c);
    c->m_dviInput->Number = 1;
    c->m_dualDviInput = new DualDVIInput(c);
    c->m_dualDviInput->Number = 2;
    const QMap<int, QString> names{{0, "VGA"},   {16, "DVI"},  {17, "DVI1"}, {18, "DVI2"},       {32, "HDMI2.0"},
                                   {48, "DP1.2"}, {64, "SDI"},  {80, "DualDVI"}, {96, "HDMI1.4"}, {112, "CVBS"},
                                   {128, "YPbPr"}, {144, "DP"}, {160, "HDMI"}, {161, "HDMI1"},    {162, "HDMI2"},
                                   {176, "USB"},  {192, "HDBaseT"}};
    for (int key : inputs) {
        ST_DeviceUnit unit;
        unit.name = names.value(key, QStringLiteral("X%1").arg(key));
        unit.number = 1;
        c->m_videoSourceMap.insert(enumVideoSource(key), unit);
    }
    return c;
}

// A controller's parameter set as the device tree makes it (with a U-disk
// group), or an offline one (without).
inline Tovel::DeviceSendCardParas *makeSet(DeviceCapability *capability, bool offline = false, int index = 0)
{
    auto *set = new Tovel::DeviceSendCardParas(
        Tovel::DeviceBaseInfo(capability ? capability->ModelID : 0, QStringLiteral("P"), static_cast<signed char>(index),
                              true, 16),
        offline);
    set->m_pCapability = capability;
    return set;
}

// Announces a set (null: no device) to a pane's slot.
template <class Pane>
void announce(Pane *pane, Tovel::DeviceSendCardParas *set)
{
    Tovel::DeviceSendCardAssociateBase selection;
    selection.m_pDeviceSendCardParas = set;
    pane->slotCurrentDeviceChange(&selection);
}

// Acts on the next modal message box once its run has started; a box still
// open afterwards is ended with 99 so that no test can hang.
inline void whenModal(std::function<void(QDialog *)> act)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->stop();
        timer->deleteLater();
        QPointer<QDialog> guard(box);
        act(box);
        if (guard && guard->isVisible())
            QTimer::singleShot(0, guard, [guard] {
                if (guard)
                    guard->done(99);
            });
    });
    timer->start();
}

// Answers the next message box with a result code and records its text.
inline void answerBox(int code, QString *text = nullptr)
{
    whenModal([code, text](QDialog *box) {
        if (auto *message = qobject_cast<CustomMessageBox *>(box)) {
            if (text)
                *text = message->text();
        }
        box->done(code);
    });
}

// The fake adapter in place for one test.
struct AdapterScope
{
    AdapterScope() { Tovel::setDeviceAdapter(&fake); }
    ~AdapterScope() { Tovel::setDeviceAdapter(nullptr); }
    QList<FakeDeviceAdapter::Call> calls(const QString &operation) const
    {
        QList<FakeDeviceAdapter::Call> out;
        for (const auto &call : fake.calls()) {
            if (call.operation == operation)
                out.append(call);
        }
        return out;
    }
    FakeDeviceAdapter fake;
};

struct OnlineScope
{
    explicit OnlineScope(bool online) : saved(Tovel::DEVICE_ISONLINE) { Tovel::DEVICE_ISONLINE = online; }
    ~OnlineScope() { Tovel::DEVICE_ISONLINE = saved; }
    bool saved;
};

} // namespace InfoPaneRig
