#pragma once

#include <QList>
#include <QSize>
#include <QString>

class DeviceBaseInfo;
class ScreenScene;

// What a change in the device list does to the canvases of all screens.
namespace EditorDeviceChanges {
// A device is gone: its cabinets stay on every screen, unwired.
void unwireDevice(const QList<ScreenScene *> &scenes, const QString &portName, int deviceId);
// An offline device was matched with a real one: its cabinets move into the
// real device's frame on every screen.
void replaceDevice(const QList<ScreenScene *> &scenes, const DeviceBaseInfo &from, const DeviceBaseInfo &to);
// The device's frame on every screen takes the size of its video source.
void setDeviceSourceSize(const QList<ScreenScene *> &scenes, const DeviceBaseInfo &device, const QSize &size);
} // namespace EditorDeviceChanges
