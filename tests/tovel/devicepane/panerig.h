#pragma once

// Shared fixture of the pane tests: the recording device adapter with the
// tree's side (device lists, model hand-over, parameter requests), capability
// descriptions and parameter sets built in code.

#include "devicetreeadapter.h"
#include "fakedeviceadapter.h"

#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "toveldefs.h"

#include "capabilityproperty.h"
#include "custommessagebox.h"
#include "devicecapability.h"

#include <QFont>
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace PaneRig {

using Tovel::DeviceBaseInfo;
using Tovel::DeviceModelMap;
using Tovel::DeviceSendCardParas;

class FakeTreeAdapter : public FakeDeviceAdapter, public Tovel::DeviceTreeAdapter
{
    Q_OBJECT
public:
    enum class Reply { AtOnce, Later, Fail };

    FakeTreeAdapter()
    {
        setCurrentRequired(true);
        Tovel::setDeviceAdapter(this);
        Tovel::setDeviceTreeAdapter(this);
    }
    ~FakeTreeAdapter() override
    {
        Tovel::setDeviceTreeAdapter(nullptr);
        Tovel::setDeviceAdapter(nullptr);
    }

    QList<DeviceBaseInfo> online;
    QList<DeviceBaseInfo> offline;
    DeviceSendCardParas *offlineSet = nullptr;
    DeviceModelMap model;
    Reply reply = Reply::AtOnce;
    QList<DeviceSendCardParas *> waiting;
    QList<QList<DeviceBaseInfo>> requests;
    QList<DeviceSendCardParas *> requestedSets;
    QStringList log; // "init", "clear", "request", "forget"

    Tovel::IDeviceDataAdapter *notifier() override { return this; }
    QList<DeviceBaseInfo> sendDeviceList() override { return online; }
    QList<DeviceBaseInfo> offLineDeviceList() override { return offline; }
    DeviceSendCardParas *offlineDeviceParas() override { return offlineSet; }
    void initAdapterModel(DeviceModelMap &map) override
    {
        log << QStringLiteral("init");
        model = map;
    }
    void clearAdapterModel(DeviceModelMap &map) override
    {
        log << QStringLiteral("clear");
        model = map;
    }
    DeviceModelMap adapterModel() override { return model; }
    // As the product's adapter: the requested set is the current device from
    // here on; a later answer is its parameter read (tag 38), whose end is
    // told only while a device is current.
    void getSendDeviceParasList(QList<DeviceBaseInfo> &devices, Tovel::DeviceSendCardAssociateBase &selection) override
    {
        log << QStringLiteral("request");
        requests.append(devices);
        DeviceSendCardParas *set = selection.m_pDeviceSendCardParas;
        requestedSets.append(set);
        setCurrentSet(set);
        if (!set)
            return;
        if (reply == Reply::AtOnce) {
            emit sigGetSendDeviceParasListAcheived(set);
            return;
        }
        waiting.append(set);
        Tovel::ST_OperationRes start;
        start.m_eTag = Tovel::TagApply_Refresh;
        start.m_bRunning = true;
        emit signal_NotifyCompletedApply(start);
    }
    void forgetCurrentDevice(DeviceSendCardParas *set) override
    {
        log << QStringLiteral("forget");
        if (set && currentSet() == set)
            setCurrentSet(nullptr);
    }

    // Ends the oldest waiting request.
    void answer(bool ok)
    {
        if (waiting.isEmpty())
            return;
        DeviceSendCardParas *set = waiting.takeFirst();
        if (ok) {
            if (currentSet()) {
                Tovel::ST_OperationRes end;
                end.m_eTag = Tovel::TagApply_Refresh;
                end.m_bSuccess = true;
                end.m_bRunning = false;
                emit signal_NotifyCompletedApply(end);
            }
            emit sigGetSendDeviceParasListAcheived(set);
        } else {
            emit sigGetSendDeviceParasListAcheivedFailed(set);
            emit sigGetSendDeviceParasListAcheived(nullptr);
        }
    }
};

inline DeviceCapability *capability(QObject *owner, int model, int country, const QString &name = QString(),
                                    double version = 1.0)
{
    auto *c = new DeviceCapability;
    c->setParent(owner);
    c->ModelID = quint16(model);
    c->setVersionProperty(version);
    c->Country = country;
    c->Name = name.isEmpty() ? QStringLiteral("M%1").arg(model) : name;
    return c;
}

inline DeviceBaseInfo device(const QString &port, int index, int model)
{
    return DeviceBaseInfo(model, port, static_cast<signed char>(index), true, 4);
}

inline DeviceSendCardParas *set(const QString &port, int index, int model, DeviceCapability *cap,
                                bool selected = false)
{
    auto *s = new DeviceSendCardParas(device(port, index, model), false);
    s->m_pCapability = cap;
    s->m_bSelected = selected;
    return s;
}

// Records the message boxes instead of showing them.
struct BoxRecorder
{
    QStringList titles;
    QStringList texts;
    QStringList icons; // "warning", "error", "question" or "information" per box
    int answer = 1;
    BoxRecorder()
    {
        CustomMegBox::setShownBoxHook([this](const CustomMegBox::ShownBox &box) {
            titles << box.title;
            texts << box.text;
            icons << (box.kind == CustomMegBox::BoxKind::Warning    ? QStringLiteral("warning")
                      : box.kind == CustomMegBox::BoxKind::Critical ? QStringLiteral("error")
                      : box.kind == CustomMegBox::BoxKind::Question ? QStringLiteral("question")
                                                                    : QStringLiteral("information"));
            return answer;
        });
    }
    ~BoxRecorder() { CustomMegBox::setShownBoxHook({}); }
};

inline void useTestFont()
{
    qRegisterMetaType<Tovel::DeviceSendCardAssociateBase *>();
    qRegisterMetaType<Tovel::DeviceSendCardParas *>();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

} // namespace PaneRig
