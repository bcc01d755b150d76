#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>

#include <functional>

class CabinetInfo;
class DeviceBaseInfo;
class DeviceControl;
class ScreenEditorArea;
class ScreenScene;

// One screen on which a device has a frame, with that frame's offset.
struct ScreenOffsetEntry
{
    QString screenName;
    QPoint offset;
    bool operator==(const ScreenOffsetEntry &o) const { return screenName == o.screenName && offset == o.offset; }
};

// A device as the screen offset list keys it (model, link, index).
struct DeviceKey
{
    int modelId = 0;
    QString port;
    int deviceId = -1;
    static DeviceKey of(const DeviceBaseInfo &device);
    bool operator<(const DeviceKey &o) const;
};

// One receiving card a device reported on one of its ports.
struct ReceivingCardRecord
{
    int port = -1;
    int index = -1;
    int width = 0;
    int height = 0;
    int modelId = 0;
    int angle = 0;
};

// The main window's side of the device frames on every screen: the offset
// of each screen inside each device's input picture, the device's DVI offset
// derived from them, which frame is shown, and the controls that stay off
// while any frame is edited.
class DeviceFrameEditing : public QObject
{
    Q_OBJECT
public:
    explicit DeviceFrameEditing(ScreenEditorArea *editor, QObject *parent = nullptr);

    // What the window provides. Unset hooks count as offline, no read result
    // and no devices.
    std::function<bool()> isOnlineMode;
    // The DVI offset the device reported when read; false without a result.
    std::function<bool(const DeviceBaseInfo &, QPoint *)> reportedDviOffset;
    // The device's input resolution; invalid when it is not in the window's list.
    std::function<QSize(const DeviceBaseInfo &)> deviceResolution;
    // Stores the computed DVI offset in the device's read result.
    std::function<void(const DeviceBaseInfo &, const QPoint &)> storeDviOffset;
    // Writes the DVI offset to the device (X, then Y).
    std::function<void(const DeviceBaseInfo &, const QPoint &)> writeDviOffset;
    std::function<void(bool)> setControlsEnabled;
    std::function<DeviceBaseInfo *()> currentDevice;
    std::function<QList<DeviceBaseInfo *>()> deviceList;
    // The read results by their key (link, "-", device index): the cards per port.
    std::function<QMap<QString, QList<ReceivingCardRecord>>()> readResults;
    // After the frames changed: the properties and colour panels again.
    std::function<void()> frameShown;

    // Wires one screen's five frame signals to the slots below.
    void connectScene(ScreenScene *scene);
    QList<ScreenOffsetEntry> offsets(const DeviceBaseInfo &device) const;
    bool hasDevice(const DeviceBaseInfo &device) const { return m_offsets.contains(DeviceKey::of(device)); }
    // One entry: its offset; several: the smallest x and y; none: (0, 0).
    static QPoint dviOffsetOf(const QList<ScreenOffsetEntry> &entries);
    QPoint changeCurrDeviceDviOffset(const DeviceBaseInfo &device);
    void clearOffsets() { m_offsets.clear(); }
    void removeOffsetInfoWhileRemovingScene(const QString &screenName);
    // The entries of the screen's frames follow its new name.
    void renameScreen(const ScreenScene *scene, const QString &from, const QString &to);
    bool isAnySceneInEditMode() const;
    // Whether a read result's key names the device (a link name may hold "-").
    static bool resultKeyMatches(const QString &key, const DeviceBaseInfo &device);

public slots:
    void addedDeviceControl(DeviceControl *frame);
    void slot_cabinetsInDeviceChanged(DeviceControl *frame);
    void slot_currDeviceOffsetChange(DeviceControl *frame);
    void slot_removeDeviceControl(const QString &screenName, const DeviceBaseInfo &device);
    void slot_deviceEnterEditMode(DeviceControl *frame, bool entering);
    void showDeviceControl(bool first, bool selectCabinets);
    void setControlEnableWhileEnteringEditMode(bool enabled);

private:
    static QString screenNameOf(const DeviceControl *frame);
    void trackEditMode(ScreenScene *scene, bool entering);

    ScreenEditorArea *m_editor;
    QMap<DeviceKey, QList<ScreenOffsetEntry>> m_offsets;
    QSet<const ScreenScene *> m_editing;
};
