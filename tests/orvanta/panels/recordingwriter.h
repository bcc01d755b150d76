/*
 * Records what a panel asks the device to do, so that a test can compare it with what was
 * expected. The panel first names its targets through setCurrentDevice(), then calls one of the
 * write methods, which packs its arguments into a Call and appends it to the list. Naming the
 * targets adds no Call, so the size of the list counts writes alone. Each write returns the same
 * preset answer.
 */
#pragma once

#include "panels/panelwriter.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"

#include <QStringList>

// Takes the panels' writes instead of the device adapter and lists them.
class RecordingWriter : public PanelWriter
{
public:
    // One flat record serves all writes: a write fills the fields it has and leaves the rest at
    // their defaults, so name tells which of them mean something.
    struct Call
    {
        QString name;
        int source = 0;
        int value = 0;
        VideoSourceEDIDParam edid;
        VideoSourceStrecthParam stretch;
        VideoSourceColorParam colour;
    };

    static Call make(const QString &name, int source, int value)
    {
        Call c;
        c.name = name;
        c.source = source;
        c.value = value;
        return c;
    }

    void setCurrentDevice(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                          const QList<CabinetInfo *> &cabinets) override
    {
        // Counts of devices, ports and cabinets, such as "1/0/0" for one device alone. This and
        // the name list are replaced on each call, so they describe the latest target only.
        targets = QStringLiteral("%1/%2/%3").arg(devices.size()).arg(ports.size()).arg(cabinets.size());
        targetDevices.clear();
        for (DeviceBaseInfo *d : devices)
            targetDevices << d->getCommPortName();
    }
    bool setScreenSelfTest(int testMode) override { return add(make(QStringLiteral("selfTest"), 0, testMode)); }
    bool switchVideoSourceType(enumVideoSourceSwitchType kind, int source) override
    {
        return add(make(QStringLiteral("videoSource"), source, int(kind)));
    }
    bool switchAudioSourceType(int source) override { return add(make(QStringLiteral("audioSource"), source, 0)); }
    bool switchVideoSourceParam(int source, const VideoSourceEDIDParam &p) override
    {
        Call c = make(QStringLiteral("edid"), source, 0);
        c.edid = p;
        return add(c);
    }
    bool setVideoSourceStretchParam(int source, const VideoSourceStrecthParam &p) override
    {
        Call c = make(QStringLiteral("stretch"), source, 0);
        c.stretch = p;
        return add(c);
    }
    bool setVideoSourceContrast(int source, const VideoSourceColorParam &p) override
    {
        return colour(QStringLiteral("contrast"), source, p);
    }
    bool setVideoSourceHue(int source, const VideoSourceColorParam &p) override
    {
        return colour(QStringLiteral("hue"), source, p);
    }
    bool setVideoSourceSaturation(int source, const VideoSourceColorParam &p) override
    {
        return colour(QStringLiteral("saturation"), source, p);
    }

    QStringList names() const
    {
        QStringList list;
        for (const Call &c : calls)
            list << c.name;
        return list;
    }

    QList<Call> calls;
    QString targets;
    QStringList targetDevices;
    // Set to false to let a panel see its writes fail; the call is still recorded.
    bool answer = true;

private:
    bool add(const Call &c)
    {
        calls << c;
        return answer;
    }
    bool colour(const QString &name, int source, const VideoSourceColorParam &p)
    {
        Call c = make(name, source, 0);
        // The whole record is kept, not just the value the name speaks of, so a test can also
        // check the two values that were not changed.
        c.colour = p;
        return add(c);
    }
};
