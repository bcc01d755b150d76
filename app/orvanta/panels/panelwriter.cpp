/*
 * Carries the panels' writes to the device adapter. A panel asks its PanelWriterHolder for a
 * writer, selectDevice makes the device the current target, and the write that follows goes
 * through AdapterPanelWriter to the adapter. The target is state kept by the adapter, so it must
 * be set before the write.
 */
#include "panels/panelwriter.h"

PanelWriter *PanelWriter::adapterWriter()
{
    // One writer shared by all callers, built on first use; they must not delete it.
    static AdapterPanelWriter writer;
    return &writer;
}

DeviceDataAdapter *AdapterPanelWriter::adapter() const
{
    // Looked up at each call, so the program's adapter is not fetched before the first write.
    return m_adapter ? m_adapter : DeviceDataAdapter::getInstance();
}

void AdapterPanelWriter::setCurrentDevice(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                                          const QList<CabinetInfo *> &cabinets)
{
    adapter()->setCurrentDevice(devices, ports, cabinets);
}

bool AdapterPanelWriter::setScreenSelfTest(int testMode)
{
    // Kill and lock mode are fixed to normal; callers choose only the pattern.
    return adapter()->setScreenSelfTest(enumTestMode(testMode), KillMode_Normal, LockMode_Normal);
}

bool AdapterPanelWriter::switchVideoSourceType(enumVideoSourceSwitchType kind, int source)
{
    return adapter()->switchVideoSourceType(kind, source);
}

bool AdapterPanelWriter::switchAudioSourceType(int source)
{
    return adapter()->switchAudioSourceType(source);
}

bool AdapterPanelWriter::switchVideoSourceParam(int source, const VideoSourceEDIDParam &parameters)
{
    return adapter()->switchVideoSourceParam(source, parameters);
}

bool AdapterPanelWriter::setVideoSourceStretchParam(int source, const VideoSourceStrecthParam &parameters)
{
    return adapter()->SetVideoSourceStretchParam(source, parameters);
}

bool AdapterPanelWriter::setVideoSourceContrast(int source, const VideoSourceColorParam &parameters)
{
    return adapter()->SetVideoSourceColorParamOfContrast(source, parameters);
}

bool AdapterPanelWriter::setVideoSourceHue(int source, const VideoSourceColorParam &parameters)
{
    return adapter()->SetVideoSourceColorParamOfHue(source, parameters);
}

bool AdapterPanelWriter::setVideoSourceSaturation(int source, const VideoSourceColorParam &parameters)
{
    return adapter()->SetVideoSourceColorParamOfSaturation(source, parameters);
}

PanelWriter *PanelWriterHolder::selectDevice(DeviceBaseInfo *device) const
{
    PanelWriter *w = writer();
    // Without a device the earlier target stays in force, and the writer is still returned, never
    // null.
    if (device)
        w->setCurrentDevice({device}, {}, {});
    return w;
}
