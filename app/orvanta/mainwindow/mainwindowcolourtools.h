#pragma once

#include "mainwindow/mainwindowareas.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>

class DeviceBaseInfo;
class MainWindow;
class ScreenDataInEditZone;
class ScreenEditorArea;

// The device page's calibration tools as the window opens them. Offers the
// seam file restore; the seam window and the multi-batch tool are offered by
// their own areas once they are part of the program.
class MainWindowColourTools : public ColourToolsArea
{
public:
    // The window's device list, and the screens last read from the hardware
    // (may be null).
    using DevicesProvider = std::function<QList<DeviceBaseInfo *>()>;
    using ScreensProvider = std::function<QList<ScreenDataInEditZone *> *()>;
    MainWindowColourTools(MainWindow *window, ScreenEditorArea *editor, DevicesProvider devices,
                          ScreensProvider screens);

    bool seamRestore() override;

    // The scene uuid (text form) of every screen tab to the tab's text.
    QMap<QString, QString> screenNames() const;

    // Online devices and screens read from the hardware, as the tools that
    // drive the cards need them; false after telling the user why not.
    bool hardwareScreensReady() const;

    using Informer = std::function<void(const QString &title, const QString &text, const QString &button)>;
    void setInformer(Informer informer) { m_inform = std::move(informer); }

private:
    MainWindow *m_window;
    ScreenEditorArea *m_editor;
    DevicesProvider m_devices;
    ScreensProvider m_screens;
    Informer m_inform;
};
