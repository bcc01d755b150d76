#pragma once

#include "prestored/prestorepicturemodels.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <functional>

class DeviceBaseInfo;
class MainWindow;
class PrestorePictureSettingFrame;
class ScreenDataInEditZone;

// The prestored picture frame in the window's advanced page and the screen
// data the window lends it. Every request of the frame is answered from the
// screens as they are now, through direct connections, before its signal
// returns.
class MainWindowPrestored : public QObject
{
    Q_OBJECT
public:
    // The screen records of every screen tab for the given devices (the
    // caller owns them); conflict tells that one output port spans screens.
    using ScreenDataSource =
        std::function<QList<ScreenDataInEditZone *>(const QList<DeviceBaseInfo *> &devices, bool &conflict)>;
    using DeviceSource = std::function<QList<DeviceBaseInfo *>()>;
    // The unique id of the current screen tab's screen (null: none).
    using CurrentScreen = std::function<QUuid()>;

    // frame: null makes the program's own frame inside the window's
    // advanced page.
    MainWindowPrestored(MainWindow *window, ScreenDataSource screens, DeviceSource devices, CurrentScreen current,
                        PrestorePictureSettingFrame *frame = nullptr);
    ~MainWindowPrestored() override;

    PrestorePictureSettingFrame *frame() const;
    int frameHeight() const { return m_height; }

    // The models of the current screen, built anew on every call.
    QList<PortInfo *> getPrestorePicModel();
    QList<DeviceBaseInfo *> getPrestorePicDeviceModel();
    QList<QString> getPrestoreCommPortModel();
    ScreenDataInEditZone *getPrestoreScreenDataModel();
    int getScreenMaxScanCardArea();

public slots:
    void slot_resetPrePicFrameHeight(bool show);
    void slot_prestorePic(const QString &text, bool failed);
    void slot_getPortInfoModel();
    void slot_getDeviceInfoModel();
    void slot_getCommPortInfoModel();
    void slot_getScreenDataModel();
    void slot_getMaxScanCardAreaValue();

private:
    // All screens now; the current one, or null. The list is the caller's.
    QList<ScreenDataInEditZone *> screensNow() const;
    ScreenDataInEditZone *current(const QList<ScreenDataInEditZone *> &screens) const;
    void applySize();

    QPointer<MainWindow> m_window;
    ScreenDataSource m_screens;
    DeviceSource m_devices;
    CurrentScreen m_current;
    QPointer<PrestorePictureSettingFrame> m_frame;
    PrestorePictureModels m_models;
    // The records behind the screen model the frame holds; replaced by the
    // next screen request.
    QList<ScreenDataInEditZone *> m_lentScreens;
    int m_height = 523;
};
