#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class CabinetInfo;
class DeviceBaseInfo;
class DevicePropertyData;
class Dialog_Processing;
class KVTabWidget;
class PortInfo;
class QFrame;
class QWidget;
class ScreenColorParamConfig;
class TableWidgetEx;

// What the areas below the window ask of the window itself. The main window
// implements these; the program's assembly hands them to the areas, which
// never see the window's own class.

// The device page's brightness dialog, which stores into the colour page's
// screen record and adjusts the senders the colour page chose.
class BrightnessPage
{
public:
    virtual ~BrightnessPage() = default;
    virtual void setColorSenderObject(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                                      const QList<CabinetInfo *> &cabinets) = 0;
    virtual void updateBrightnessData(const QString &key, const DevicePropertyData &data) = 0;
    virtual void setCurrentScreenColorConfig(ScreenColorParamConfig *config) = 0;
    virtual void setScreenuuid(const QString &uuid) = 0;
    // The screens whose cards the dialog writes: each keeps the value for
    // the next send.
    virtual void setWrittenScreens(const QStringList &uuids) = 0;
};

// The window's frame: its widgets, mode, progress dialog and status bar.
class WindowFrame
{
public:
    virtual ~WindowFrame() = default;
    // The window itself: parent of dialogs and messages.
    virtual QWidget *widget() = 0;
    virtual bool getBOnlineModel() = 0;
    // False when the project was not saved (refused, failed or cancelled).
    virtual bool saveProject() = 0;
    virtual Dialog_Processing *progressDialog() const = 0;
    virtual void setStatusBarMsg(const QString &msg, bool bIsFailed = false) = 0;
    virtual TableWidgetEx *screenTabWidget() const = 0;
    virtual KVTabWidget *rightTabWidget() const = 0;

    // The slots of the right panel's colour page.
    enum ColourPanel { ColourAdjust, BrightnessAdjust, GainAdjust, ReceivingParams, CorrectionType, ColourGamut };
    virtual QFrame *colourPanel(ColourPanel panel) const = 0;
    virtual int colourPanelHeight(ColourPanel panel) const = 0;
    virtual void setColourPanelHeight(ColourPanel panel, int height) = 0;
    // Null while the device page does not exist.
    virtual BrightnessPage *brightnessPage() const = 0;
};

// The window's device list, as the send and the receiving-card steps use it.
class DeviceList
{
public:
    virtual ~DeviceList() = default;
    // The object whose life the list shares.
    virtual QObject *listObject() = 0;
    virtual const QList<DeviceBaseInfo *> &currentDevices() const = 0;
    virtual const QList<DeviceBaseInfo *> &publishedDevices() const = 0;
    // The published devices that are online, in published order.
    virtual QList<DeviceBaseInfo *> onlinePublishedDevices() const = 0;
    virtual DeviceBaseInfo *currentDevice() const = 0;
    // Matches the offline devices to the online ones; false when refused.
    virtual bool macthDevicesInfo() = 0;
    // Whether devices were matched since the last call.
    virtual bool takeDevicesMatched() = 0;
    virtual void startReadDeviceDataOfAllOnline() = 0;
    // Calls done, while context lives, each time devices were matched.
    virtual void onDevicesMatched(QObject *context, std::function<void()> done) = 0;
};

// A hook that turns null with the object behind it, as QPointer does for
// QObjects.
template <class Hook>
class HookPointer
{
public:
    HookPointer() = default;
    HookPointer(Hook *hook) : m_hook(hook), m_object(hook ? objectOf(hook) : nullptr) {}
    Hook *data() const { return m_object ? m_hook : nullptr; }
    Hook *operator->() const { return data(); }
    operator Hook *() const { return data(); }

private:
    static QObject *objectOf(WindowFrame *frame) { return frame->widget(); }
    static QObject *objectOf(DeviceList *list) { return list->listObject(); }
    Hook *m_hook = nullptr;
    QPointer<QObject> m_object;
};
