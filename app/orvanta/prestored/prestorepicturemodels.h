#pragma once

#include <QList>
#include <QString>
#include <QUuid>

class DeviceBaseInfo;
class PortInfo;
class ScreenDataInEditZone;

// The data of the current screen that the main window lends to the
// prestored picture frame: its output ports, sending cards, communication
// ports, screen record and largest receiving-card area. The current screen
// is the record with the unique id of the current screen tab's screen.
// The keeper owns the port records of the model it last built and releases
// them when it builds the next one or is destroyed; screen records and
// devices stay the caller's.
class PrestorePictureModels
{
public:
    PrestorePictureModels() = default;
    ~PrestorePictureModels();
    PrestorePictureModels(const PrestorePictureModels &) = delete;
    PrestorePictureModels &operator=(const PrestorePictureModels &) = delete;

    static ScreenDataInEditZone *currentScreen(const QList<ScreenDataInEditZone *> &screens, const QUuid &current);

    // One new record per distinct output port, grouped by device in the
    // order of the first cabinet wired to each port.
    QList<PortInfo *> getPrestorePicModel(const ScreenDataInEditZone *screen);
    static QList<DeviceBaseInfo *> getPrestorePicDeviceModel(const ScreenDataInEditZone *screen);
    static QList<QString> getPrestoreCommPortModel(const ScreenDataInEditZone *screen);
    static int getScreenMaxScanCardArea(const ScreenDataInEditZone *screen);

private:
    QList<PortInfo *> m_ports;
};
