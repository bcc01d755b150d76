/*
 * Declares a list row widget that keeps a device pointer next to the name, port and online state
 * shown for it. The editor creates one per device, fills these values through the setters and
 * connects the click signal. It disables the row once a card of the device is added and enables it
 * again when that card is cancelled or deleted.
 */
#pragma once

#include <QWidget>

class DeviceBaseInfo;
class QLabel;

// One entry of the editor's device list: name, communication port and an
// online dot. A click asks the editor to place a card of the device.
class DeviceItemWidget : public QWidget
{
    Q_OBJECT
public:
    DeviceItemWidget(DeviceBaseInfo *device, QWidget *parent = nullptr);

    DeviceBaseInfo *getDeviceBaseInfo() const { return m_device; }
    // Swaps the pointer only; name, port and online state stay as they were until their own
    // setters run.
    void setDeviceBaseInfo(DeviceBaseInfo *device) { m_device = device; }
    void setStrDeviceName(const QString &name);
    QString strDeviceName() const { return m_name; }
    void setStrCom(const QString &com);
    QString strCom() const { return m_com; }
    void setIsOnLine(int online);
    int isOnLine() const { return m_online; }
    void setDeviceItemEnabled(bool enabled);
    bool isDeviceItemEnabled() const { return m_enabled; }
    void init();
    QLabel *indicator() const { return m_indicator; }

    static const char *const NormalStyle;
    static const char *const HoverStyle;
    static const char *const DisabledStyle;
    static const char *const PressedStyle;

signals:
    void signal_deviceItemWidgetClicked(DeviceBaseInfo *pDeviceBaseInfo);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // Must outlive the entry: the editor dereferences it when it looks up the entry of a device.
    DeviceBaseInfo *m_device = nullptr;
    QString m_name;
    QString m_com;
    int m_online = 0;
    bool m_enabled = true;
    bool m_pressed = false;
    QLabel *m_indicator = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_comLabel = nullptr;
};
