#pragma once

// Shared fixture of the property pane tests: a device parameter set with a
// capability built in code, the fake adapter and the online flag.

#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "toveldefs.h"

#include "devicecapability.h"
#include "fakedeviceadapter.h"

#include <QStringList>

#include <memory>

namespace PropertyTest {

// Sets the process-wide online flag for one scope.
class OnlineFlag
{
public:
    explicit OnlineFlag(bool online) : m_old(Tovel::DEVICE_ISONLINE) { Tovel::DEVICE_ISONLINE = online; }
    ~OnlineFlag() { Tovel::DEVICE_ISONLINE = m_old; }
    OnlineFlag(const OnlineFlag &) = delete;
    OnlineFlag &operator=(const OnlineFlag &) = delete;

private:
    bool m_old;
};

inline void addSource(DeviceCapability *c, int key, const QString &name, int links = 1, int widthStep = 1)
{
    c->m_videoSourceMap.insert(enumVideoSource(key), ST_DeviceUnit{name, links, links > 1 ? 1 : 0, widthStep});
}

// A capability with DVI and HDMI inputs, 1080p presets and the blanking that
// gives 1920 x 1080 at 60 Hz a 148 MHz clock.
inline DeviceCapability *makeCapability(int model = 4359, int deviceType = 1)
{
    auto *c = new DeviceCapability;
    c->ModelID = quint16(model);
    c->DeviceType = deviceType;
    c->Name = QStringLiteral("M%1").arg(model);
    c->m_inputProperty->SetInput = true;
    c->m_resolutionParam->Resolution = QStringLiteral("1920*1080|1366*768|1280*720");
    c->m_resolutionParam->RefresRate = QStringLiteral("50|59.94|60");
    c->m_resolutionParam->hBlankPix = 280;
    c->m_resolutionParam->vBlankPix = 45;
    c->m_resolutionParam->minWidthResolution = 256;
    c->m_resolutionParam->minHeightResolution = 256;
    c->m_resolutionParam->maxWidthResolution = 4092;
    c->m_resolutionParam->maxHeightResolution = 4095;
    addSource(c, 16, QStringLiteral("DVI"));
    addSource(c, 160, QStringLiteral("HDMI"));
    return c;
}

// Adds the input record of a source with its timings under the given keys.
inline Tovel::InputSourceParam *addRecord(Tovel::inputParas *group, int source, const QList<int> &keys,
                                          int width = 1920, int height = 1080, double rate = 60)
{
    auto *record = new Tovel::InputSourceParam;
    record->setParent(group);
    for (int key : keys) {
        auto *timing = new Tovel::InputSourceEDIDParam;
        timing->setParent(record);
        timing->ValWidth = width;
        timing->ValHeight = height;
        timing->m_dRate = rate;
        record->m_mapEDID.insert(enumVideoSource(key), timing);
    }
    group->m_mapInputSource.insert(enumVideoSource(source), record);
    return record;
}

// One connected device: its set owns nothing of the capability.
struct Device
{
    std::unique_ptr<DeviceCapability> capability;
    std::unique_ptr<Tovel::DeviceSendCardParas> set;
    Tovel::DeviceSendCardAssociateBase selection;

    explicit Device(DeviceCapability *c, const QString &port = QStringLiteral("P1"), bool offline = false)
        : capability(c),
          set(new Tovel::DeviceSendCardParas(Tovel::DeviceBaseInfo(c->ModelID, port, 0, true, 4), offline))
    {
        set->m_pCapability = c;
        set->m_pInfoParas->m_uXResolution = 1920;
        set->m_pInfoParas->m_uYResolution = 1080;
        set->m_pControlParas->m_iSourceCHA = 16;
        set->m_pControlParas->m_bCHAActive = true;
        selection.m_pDeviceSendCardParas = set.get();
    }
};

inline QList<Tovel::enum_TagApply> tags(const FakeDeviceAdapter &adapter)
{
    QList<Tovel::enum_TagApply> out;
    for (const FakeDeviceAdapter::Call &call : adapter.calls())
        out.append(call.tag);
    return out;
}

// The same, as numbers, for comparisons with integer lists.
inline QList<int> tagNumbers(const FakeDeviceAdapter &adapter)
{
    QList<int> out;
    for (Tovel::enum_TagApply tag : tags(adapter))
        out.append(int(tag));
    return out;
}

} // namespace PropertyTest
