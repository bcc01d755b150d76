#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class DeviceBaseInfo;
class DeviceDataAdapter;
class DevicePropertyData;
class MainWindow;
class ScreenEditorArea;
class ScreenSendArea;

// The window's source mapping of one sending card: the card's screens as
// rectangles on its input source, and on confirmation their offsets in the
// card's screen data, the smallest of them in the card's record, and a send
// of the screens as the send command makes it when the card is online.
class MainWindowSourceMapping : public QObject
{
    Q_OBJECT
public:
    MainWindowSourceMapping(MainWindow *window, ScreenEditorArea *editor, DeviceDataAdapter *adapter,
                            ScreenSendArea *send);

    // True when the dialog was confirmed.
    bool mapSources(DeviceBaseInfo *device);
    // Runs after a confirmation moved the card's frames.
    void setFramesMovedHook(std::function<void()> hook) { m_framesMoved = std::move(hook); }

private:
    DevicePropertyData *readResult(DeviceBaseInfo *card) const;

    QPointer<MainWindow> m_window;
    ScreenEditorArea *m_editor;
    DeviceDataAdapter *m_adapter;
    QPointer<ScreenSendArea> m_send;
    std::function<void()> m_framesMoved;
};
