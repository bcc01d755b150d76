#pragma once

#include "devicebaseinfo.h"

#include <QList>
#include <QObject>
#include <QStringList>

namespace Tovel {

// The "-sender" device list of the plug-in's start: a JSON array of
// {"PortName", "DeviceID", "DeviceModelID", "DeviceCount"} objects.
class TovelCmdParser : public QObject
{
    Q_OBJECT
public:
    explicit TovelCmdParser(QObject *parent = nullptr);

    // True when no device list was taken.
    bool findCmdLineSwitchArgs(const QString &cmdSwitch, QList<DeviceBaseInfo> &devices, const QStringList &args);
    bool findCmdLineSwitch(const QString &cmdSwitch, QList<DeviceBaseInfo> &devices);
    // Appends the devices of the text and hands the whole list to the device
    // adapter as its offline devices; true when the text is a JSON array.
    bool LoadDevicesJsonString(const QString &text, QList<DeviceBaseInfo> &devices);
};

} // namespace Tovel
