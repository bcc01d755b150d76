#pragma once

#include "changestamp.h"
#include "screenconfig_export.h"

#include <QObject>
#include <QString>

// One device (sending card or all-in-one controller) as the link addresses
// it. Two records stand for the same device when model, port name and index
// are equal.
class SCREENCONFIG_EXPORT DeviceBaseInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString PortName READ getCommPortName WRITE setCommPortName)
    Q_PROPERTY(int DeviceID READ deviceIdProperty WRITE setDeviceIdProperty)
    Q_PROPERTY(bool HasChildPort READ isHasChildPort WRITE setHasChildPort)
    Q_PROPERTY(uint PortCount READ portCountProperty WRITE setPortCountProperty)
    Q_PROPERTY(QString DeviceName READ getDeviceName WRITE setDeviceName)
    Q_PROPERTY(int DeviceType READ getDevModelID WRITE setDeviceTypeProperty)
    Q_PROPERTY(uint ConnectCount READ connectCountProperty WRITE setConnectCountProperty)
    Q_PROPERTY(int OnlineState READ onlineStateProperty WRITE setOnlineStateProperty)
    // The main program's ninth; declared in both sets so that either reads the other's files.
    Q_PROPERTY(bool Enabled8BitLoad READ getIsEnabled8BitLoad WRITE setIsEnabled8BitLoad)

public:
    enum enumDevice { LT33 = 0, Kivomax = 1 };
    Q_ENUM(enumDevice)

    DeviceBaseInfo();
    DeviceBaseInfo(int modelId, const QString &portName, qint8 deviceId, bool hasChildPort, quint8 portCount);
    DeviceBaseInfo(int modelId, const QString &portName, qint8 deviceId, bool hasChildPort, quint8 portCount,
                   quint8 connectCount, quint8 onlineState);
    DeviceBaseInfo(const DeviceBaseInfo &other);
    DeviceBaseInfo &operator=(const DeviceBaseInfo &other);
    ~DeviceBaseInfo() override;

    bool operator==(const DeviceBaseInfo &other) const;
    bool operator!=(const DeviceBaseInfo &other) const { return !(*this == other); }

    // Sets the model and takes the display name from the capability
    // collection (empty when no record carries the model, or no collection).
    void setDevModelID(int modelId);
    int getDevModelID() const { return m_deviceType; }

    QString getCommPortName() const { return m_portName; }
    void setCommPortName(const QString &name) { m_portName = name; touched(); }
    qint8 getDeviceID() const { return m_deviceId; }
    void setDeviceID(qint8 id) { m_deviceId = id; touched(); }
    bool isHasChildPort() const { return m_hasChildPort; }
    void setHasChildPort(bool has) { m_hasChildPort = has; touched(); }
    quint8 getPortCount() const { return m_portCount; }
    void setPortCount(quint8 count) { m_portCount = count; touched(); }
    QString getDeviceName() const { return m_deviceName; }
    void setDeviceName(const QString &name) { m_deviceName = name; touched(); }
    quint8 getDevConnectCount() const { return m_connectCount; }
    void setDevConnectCount(quint8 count) { m_connectCount = count; touched(); }
    quint8 getDevOnlineState() const { return quint8(m_onlineState); }
    void setDevOnlineState(quint8 state) { m_onlineState = qint8(state); touched(); }

    bool getIsEnabled8BitLoad() const { return m_enabled8BitLoad; }
    void setIsEnabled8BitLoad(bool enabled) { m_enabled8BitLoad = enabled; touched(); }
    double getRefreshValue() const { return m_refreshValue; }
    void setRefreshValue(double value) { m_refreshValue = value; touched(); }
    bool getBIsLowLatency() const { return m_lowLatency; }
    void setBIsLowLatency(bool on) { m_lowLatency = on; touched(); }
    bool getBIs3DSwitch() const { return m_3dSwitch; }
    void setBIs3DSwitch(bool on) { m_3dSwitch = on; touched(); }
    int getWidthActive() const { return m_widthActive; }
    void setWidthActive(int width) { m_widthActive = width; touched(); }
    int getHeightActive() const { return m_heightActive; }
    void setHeightActive(int height) { m_heightActive = height; touched(); }

private:
    friend class CabinetInfo;

    void copyFrom(const DeviceBaseInfo &other);
    // A cabinet's own record changes the cabinet's stamp: the record is
    // reached and changed through the cabinet (getDeviceInfo).
    void touched()
    {
        if (m_ownerStamp)
            m_ownerStamp->changed();
    }

    int deviceIdProperty() const { return m_deviceId; }
    void setDeviceIdProperty(int id) { m_deviceId = qint8(id); touched(); }
    uint portCountProperty() const { return m_portCount; }
    void setPortCountProperty(uint count) { m_portCount = quint8(count); touched(); }
    void setDeviceTypeProperty(int type) { m_deviceType = type; touched(); }
    uint connectCountProperty() const { return m_connectCount; }
    void setConnectCountProperty(uint count) { m_connectCount = quint8(count); touched(); }
    int onlineStateProperty() const { return m_onlineState; }
    void setOnlineStateProperty(int state) { m_onlineState = qint8(state); touched(); }

    QString m_portName;
    qint8 m_deviceId = -1;
    bool m_hasChildPort = true;
    quint8 m_portCount = 0;
    QString m_deviceName = QStringLiteral("NA");
    int m_deviceType = -1;
    quint8 m_connectCount = 0;
    qint8 m_onlineState = 0;

    bool m_enabled8BitLoad = true;
    double m_refreshValue = 60.0;
    bool m_lowLatency = false;
    bool m_3dSwitch = false;
    int m_widthActive = 1920;
    int m_heightActive = 1080;

    // The stamp of the cabinet that owns this record; neither copied nor assigned.
    ChangeStamp *m_ownerStamp = nullptr;
};

// One output port of a device. Declares no properties of its own.
class SCREENCONFIG_EXPORT PortInfo : public DeviceBaseInfo
{
    Q_OBJECT
public:
    PortInfo() = default;
    PortInfo(int modelId, const QString &portName, qint8 deviceId, bool hasChildPort, quint8 portCount,
             quint8 portIndex);
    PortInfo(const PortInfo &other);
    PortInfo &operator=(const PortInfo &other);

    bool operator==(const PortInfo &other) const;
    bool operator!=(const PortInfo &other) const { return !(*this == other); }

    quint8 getPortIndex() const { return m_portIndex; }
    void setPortIndex(quint8 index) { m_portIndex = index; }

private:
    quint8 m_portIndex = 0;
};
