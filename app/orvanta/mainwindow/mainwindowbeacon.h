#pragma once

#include "editor/beaconwriter.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class CabinetInfo;
class DeviceBaseInfo;
class DeviceDataAdapter;
class MainWindow;
class MainWindowDevices;
class ScannerCardFileAccessor;
class ScreenEditorArea;
class ScreenScene;

// The window's beacon: the button lights the receiving cards of the current
// screen's selected cabinets while the canvas blinks them, and puts them
// back at the next press. One writer serves every screen tab; the beacon
// flag follows the cards, not the button.
class MainWindowBeacon : public QObject
{
    Q_OBJECT
public:
    // Whether the window is online with a device that answers.
    using Online = std::function<bool()>;

    MainWindowBeacon(MainWindow *window, ScreenEditorArea *editor, BeaconWriter::Write write, Online online);
    ~MainWindowBeacon() override;

    // The program's beacon: the window's devices and a receiving-card
    // accessor over the adapter's link. A child of the window.
    static MainWindowBeacon *install(MainWindow *window, MainWindowDevices *devices, ScreenEditorArea *editor,
                                     DeviceDataAdapter *adapter);

    // The card writes of one beacon notice: on = every card of the
    // cabinets' devices into beacon mode, then the cabinets' own cards lit;
    // off = every card of those devices back to normal. A start that fails
    // half-way puts the devices back to normal before it reports.
    static BeaconWriter::Write cardWrite(ScannerCardFileAccessor *accessor);

    // The device page's button: false when the window cannot offer it.
    bool toggle();
    bool isBeaconOn() const { return m_writer->isBeaconOn(); }
    BeaconWriter *writer() const { return m_writer; }

    // Takes in screens added since the last call.
    void attachScreens();
    // The devices changed: a beacon left while they are offline is stopped.
    void devicesChanged();
    // Stops the blinking of every screen and the cards' beacon.
    void stop();

signals:
    void beaconChanged(bool on);

private:
    void noticed(const QList<CabinetInfo *> &cabinets, bool on);

    QPointer<MainWindow> m_window;
    ScreenEditorArea *m_editor = nullptr;
    Online m_online;
    BeaconWriter *m_writer = nullptr;
    QList<QPointer<ScreenScene>> m_attached;
    // The cabinets lit since the flag was last off, so that a stop that
    // failed can be sent again once the canvas has stopped blinking.
    QList<std::shared_ptr<CabinetInfo>> m_lit;
};
