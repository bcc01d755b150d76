/*
 * Holds the identity of a controller, and of one of its output ports, as QObjects whose fields can
 * also be set by property name. The device index is kept as a signed char, so indexes from 128 up
 * are stored as negative numbers and need a cast to an unsigned byte to get their value back.
 * Writes through the DeviceID property also leave a record of the number given and whether it
 * fitted; the plain setter does not touch that record.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace Tovel {

// Identity of one controller as the plug-in keeps it. The associated ids are
// the devices of the same port that a setting made on this one also reaches.
class DeviceBaseInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString PortName READ getCommPortName WRITE setCommPortName)
    Q_PROPERTY(int DeviceID READ deviceIdProperty WRITE setDeviceIdProperty)
    Q_PROPERTY(bool HasChildPort READ isHasChildPort WRITE setHasChildPort)
    Q_PROPERTY(uint PortCount READ portCountProperty WRITE setPortCountProperty)
    Q_PROPERTY(QString DeviceName READ getDeviceName WRITE setDeviceName)
    Q_PROPERTY(int DeviceType READ getDevModelID WRITE setDevModelID)

public:
    enum enumDevice { LT33 = 0, Kivomax = 1 };
    Q_ENUM(enumDevice)

    DeviceBaseInfo();
    DeviceBaseInfo(int modelId, const QString &portName, signed char deviceId, bool hasChildPort,
                   unsigned char portCount);
    DeviceBaseInfo(int modelId, const QString &portName, signed char deviceId, bool hasChildPort,
                   unsigned char portCount, const QList<signed char> &associateIds);
    DeviceBaseInfo(const DeviceBaseInfo &other);
    DeviceBaseInfo &operator=(const DeviceBaseInfo &other);
    ~DeviceBaseInfo() override;

    bool operator==(const DeviceBaseInfo &other) const;
    bool operator!=(const DeviceBaseInfo &other) const { return !(*this == other); }

    int getDevModelID() const { return m_iModelId; }
    QString getCommPortName() const { return m_strPortName; }
    signed char getDeviceID() const { return m_cDeviceId; }
    bool isHasChildPort() const { return m_bHasChildPort; }
    unsigned char getPortCount() const { return m_ucPortCount; }
    QString getDeviceName() const { return m_strDeviceName; }

    void setDevModelID(int id) { m_iModelId = id; }
    void setCommPortName(const QString &name) { m_strPortName = name; }
    void setDeviceID(signed char id) { m_cDeviceId = id; }
    void setPortCount(unsigned char count) { m_ucPortCount = count; }
    void setHasChildPort(bool has) { m_bHasChildPort = has; }
    void setDeviceName(const QString &name) { m_strDeviceName = name; }

    void setDeviceIDAssociate(const QList<signed char> &ids) { m_listAssociateID = ids; }
    QList<signed char> getDeviceIDAssociate() const { return m_listAssociateID; }
    void setProtolVersionOK(bool ok) { m_bProtolVersionOK = ok; }
    bool getProtolVersionOK() const { return m_bProtolVersionOK; }
    // Whether the last DeviceID property write fitted the 8-bit index (-128
    // to 255; a file may hold anything), and the number it was given.
    bool deviceIdPropertyFits() const { return m_bDeviceIdPropertyFits; }
    // The number as it was given, before narrowing, so that a message can quote it; -1 until the
    // property is first written.
    int deviceIdPropertyWritten() const { return m_iDeviceIdPropertyWritten; }

private:
    // Returns the signed value: index 255 reads back as -1.
    int deviceIdProperty() const { return int(m_cDeviceId); }
    // Stores the narrowed number even when it does not fit, so callers have to ask
    // deviceIdPropertyFits afterwards. 200 is stored as -56 and fits; 300 is stored as 44 and does
    // not.
    void setDeviceIdProperty(int id)
    {
        m_iDeviceIdPropertyWritten = id;
        m_bDeviceIdPropertyFits = id >= -128 && id <= 255;
        m_cDeviceId = static_cast<signed char>(id);
    }
    uint portCountProperty() const { return m_ucPortCount; }
    // Keeps the low 8 bits without a record of it: 256 becomes 0.
    void setPortCountProperty(uint count) { m_ucPortCount = static_cast<unsigned char>(count); }

    int m_iModelId = -1;
    QString m_strPortName;
    // Index 255, held as -1, until a device is assigned; as a sender index in DeviceBase, 255
    // addresses every device of the port.
    signed char m_cDeviceId = static_cast<signed char>(255);
    bool m_bHasChildPort = true;
    unsigned char m_ucPortCount = 0;
    QString m_strDeviceName = QStringLiteral("NA");
    QList<signed char> m_listAssociateID;
    // Not carried over by copying, so a copied record starts with false until setProtolVersionOK
    // is called on it.
    bool m_bProtolVersionOK = false;
    bool m_bDeviceIdPropertyFits = true;
    int m_iDeviceIdPropertyWritten = -1;
};

// An identity with one of its output ports.
class PortInfo : public DeviceBaseInfo
{
    Q_OBJECT
public:
    PortInfo() = default;
    PortInfo(int modelId, const QString &portName, signed char deviceId, bool hasChildPort,
             unsigned char portCount, unsigned char portIndex);
    PortInfo(const PortInfo &other);
    PortInfo &operator=(const PortInfo &other);

    unsigned char getPortIndex() const { return m_ucPortIndex; }

private:
    // Stays 0 for a default-constructed port, which cannot be told from a real index 0.
    unsigned char m_ucPortIndex = 0;
};

} // namespace Tovel
