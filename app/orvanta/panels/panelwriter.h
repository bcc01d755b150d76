#pragma once

#include "adapter/devicedataadapter.h"

#include <QList>

class CabinetInfo;
class DeviceBaseInfo;
class PortInfo;

// The hardware writes of the property and input-source panels: the targets
// first, then one write. Each write returns false when nothing was sent.
class PanelWriter
{
public:
    virtual ~PanelWriter() = default;
    virtual void setCurrentDevice(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                                  const QList<CabinetInfo *> &cabinets) = 0;
    virtual bool setScreenSelfTest(int testMode) = 0;
    virtual bool switchVideoSourceType(enumVideoSourceSwitchType kind, int source) = 0;
    virtual bool switchAudioSourceType(int source) = 0;
    virtual bool switchVideoSourceParam(int source, const VideoSourceEDIDParam &parameters) = 0;
    virtual bool setVideoSourceStretchParam(int source, const VideoSourceStrecthParam &parameters) = 0;
    virtual bool setVideoSourceContrast(int source, const VideoSourceColorParam &parameters) = 0;
    virtual bool setVideoSourceHue(int source, const VideoSourceColorParam &parameters) = 0;
    virtual bool setVideoSourceSaturation(int source, const VideoSourceColorParam &parameters) = 0;

    // The writer panels use unless one is given: the program's device adapter.
    static PanelWriter *adapterWriter();
};

// The writes through a device adapter (the program's one unless given).
class AdapterPanelWriter : public PanelWriter
{
public:
    explicit AdapterPanelWriter(DeviceDataAdapter *adapter = nullptr) : m_adapter(adapter) {}

    void setCurrentDevice(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                          const QList<CabinetInfo *> &cabinets) override;
    bool setScreenSelfTest(int testMode) override;
    bool switchVideoSourceType(enumVideoSourceSwitchType kind, int source) override;
    bool switchAudioSourceType(int source) override;
    bool switchVideoSourceParam(int source, const VideoSourceEDIDParam &parameters) override;
    bool setVideoSourceStretchParam(int source, const VideoSourceStrecthParam &parameters) override;
    bool setVideoSourceContrast(int source, const VideoSourceColorParam &parameters) override;
    bool setVideoSourceHue(int source, const VideoSourceColorParam &parameters) override;
    bool setVideoSourceSaturation(int source, const VideoSourceColorParam &parameters) override;

private:
    DeviceDataAdapter *adapter() const;
    DeviceDataAdapter *m_adapter = nullptr;
};

// A panel's writer: the given one, or the adapter's. The device a panel
// writes to becomes the adapter's only target before each write.
class PanelWriterHolder
{
public:
    void setWriter(PanelWriter *writer) { m_writer = writer; }
    PanelWriter *writer() const { return m_writer ? m_writer : PanelWriter::adapterWriter(); }
    // The device alone as the current target (nothing changes without one).
    PanelWriter *selectDevice(DeviceBaseInfo *device) const;

private:
    PanelWriter *m_writer = nullptr;
};
