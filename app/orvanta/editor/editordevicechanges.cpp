#include "editordevicechanges.h"

#include "devicecontrol.h"
#include "screenscene.h"

#include "devicebaseinfo.h"

namespace EditorDeviceChanges {

void unwireDevice(const QList<ScreenScene *> &scenes, const QString &portName, int deviceId)
{
    for (ScreenScene *scene : scenes) {
        if (scene)
            scene->resetCabinetsWhenDeviceRemoved(quint8(deviceId), portName);
    }
}

void replaceDevice(const QList<ScreenScene *> &scenes, const DeviceBaseInfo &from, const DeviceBaseInfo &to)
{
    // Copies: the scenes keep what they are given past this call.
    DeviceBaseInfo offline(from);
    DeviceBaseInfo real(to);
    for (ScreenScene *scene : scenes) {
        if (scene)
            scene->setCabinetsValueWhenMatched(&offline, &real);
    }
}

void setDeviceSourceSize(const QList<ScreenScene *> &scenes, const DeviceBaseInfo &device, const QSize &size)
{
    // 0 x 0 is an input not read or not reported, not a frame size.
    if (size.isEmpty())
        return;
    for (ScreenScene *scene : scenes) {
        if (!scene)
            continue;
        if (DeviceControl *frame = scene->findDeviceInList(&device)) {
            frame->setSzGroup(size);
            scene->update();
        }
    }
}

} // namespace EditorDeviceChanges
