/*
 * Declares one small entry class per kind of support, a config that holds a list of each kind, and
 * a control that answers questions by model id. Callers load a config once with
 * deserializeDeviceSupportConfig, which registers it with the control, and then ask
 * DeviceSupportControl::instance(). Entries are tied to the config through Qt parentage, while the
 * typed lists only point at them.
 */
#pragma once

// The device support list: which device models offer rotation, firmware
// read-back, coaxial output and real-time operation, read from
// <program folder>/deciveSupport/deviceSupport.xml.

#include "startup_export.h"

#include <QList>
#include <QObject>

// One model id of the rotation list. The id is a Qt property, so it can be read and written by
// name through the meta-object, without code for this class.
class STARTUP_EXPORT DevicesSurpportRotation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int DeviceID READ getDeviceID WRITE setDeviceID)

public:
    explicit DevicesSurpportRotation(QObject *parent = nullptr);
    DevicesSurpportRotation(const DevicesSurpportRotation &other);
    DevicesSurpportRotation &operator=(const DevicesSurpportRotation &other);

    int getDeviceID() const { return m_DeviceID; }
    void setDeviceID(int value) { m_DeviceID = value; }
    // Only changes the owner: the entry leaves its former parent and is deleted together with the
    // new one.
    void prepareForSerializeData(QObject *parent) { setParent(parent); }

private:
    // Until an id is set, the entry counts as model 0 in the control's queries.
    int m_DeviceID = 0;
};

// Has the same shape as DevicesSurpportRotation but is a class of its own, so that findChildren
// can sort the loaded entries by type. An id in one list says nothing about the other.
class STARTUP_EXPORT ScannerSurpportRotation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int DeviceID READ getDeviceID WRITE setDeviceID)

public:
    explicit ScannerSurpportRotation(QObject *parent = nullptr);
    ScannerSurpportRotation(const ScannerSurpportRotation &other);
    ScannerSurpportRotation &operator=(const ScannerSurpportRotation &other);

    int getDeviceID() const { return m_DeviceID; }
    void setDeviceID(int value) { m_DeviceID = value; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }

private:
    int m_DeviceID = 0;
};

// Model id of a scanner listed for firmware read; isScannerSurpportFirmwareRead searches these.
class STARTUP_EXPORT ScannerFirmwareSurpportRead : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int DeviceID READ getDeviceID WRITE setDeviceID)

public:
    explicit ScannerFirmwareSurpportRead(QObject *parent = nullptr);
    ScannerFirmwareSurpportRead(const ScannerFirmwareSurpportRead &other);
    ScannerFirmwareSurpportRead &operator=(const ScannerFirmwareSurpportRead &other);

    int getDeviceID() const { return m_DeviceID; }
    void setDeviceID(int value) { m_DeviceID = value; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }

private:
    int m_DeviceID = 0;
};

// Model id listed for coaxial output, with one extra flag that is copied along with the id.
class STARTUP_EXPORT SendcardSurpportCoaxial : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int DeviceID READ getDeviceID WRITE setDeviceID)
    Q_PROPERTY(bool LargeLoad READ getLargeLoad WRITE setLargeLoad)

public:
    explicit SendcardSurpportCoaxial(QObject *parent = nullptr);
    SendcardSurpportCoaxial(const SendcardSurpportCoaxial &other);
    SendcardSurpportCoaxial &operator=(const SendcardSurpportCoaxial &other);

    int getDeviceID() const { return m_DeviceID; }
    void setDeviceID(int value) { m_DeviceID = value; }
    bool getLargeLoad() const { return m_LargeLoad; }
    void setLargeLoad(bool value) { m_LargeLoad = value; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }

private:
    int m_DeviceID = 0;
    // Not part of the control's answer; a caller that needs it has to find the entry through
    // getLstSendcardSurpportCoaxial.
    bool m_LargeLoad = false;
};

// Model id listed for real-time operation. The control has no query of its own for this kind, so
// callers go through getDeviceSupport() and search the list.
class STARTUP_EXPORT DeviceSupportRealTime : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int DeviceID READ getDeviceID WRITE setDeviceID)

public:
    explicit DeviceSupportRealTime(QObject *parent = nullptr);
    DeviceSupportRealTime(const DeviceSupportRealTime &other);
    DeviceSupportRealTime &operator=(const DeviceSupportRealTime &other);

    int getDeviceID() const { return m_DeviceID; }
    void setDeviceID(int value) { m_DeviceID = value; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }

private:
    int m_DeviceID = 0;
};

// Holds the entries twice: as QObject children, which decides their lifetime, and in typed lists,
// which the queries read. Code that adds or removes entries has to keep both in step.
class STARTUP_EXPORT DeviceSupportConfig : public QObject
{
    Q_OBJECT

public:
    explicit DeviceSupportConfig(QObject *parent = nullptr);
    DeviceSupportConfig(const DeviceSupportConfig &other);
    DeviceSupportConfig &operator=(const DeviceSupportConfig &other);

    // Returns a copy of the list, but the pointers in it still belong to this config and end with
    // the next load or assignment.
    QList<DevicesSurpportRotation *> getLstDevicesSurpportRotation() const { return m_lstDevicesSurpportRotation; }
    // Stores the pointers only: new entries are not adopted and the replaced ones are not deleted.
    // prepareForSerializeData makes the listed entries children of this config. The other list
    // setters work alike.
    void setLstDevicesSurpportRotation(const QList<DevicesSurpportRotation *> &list) { m_lstDevicesSurpportRotation = list; }
    QList<ScannerSurpportRotation *> getLstScannerSurpportRotation() const { return m_lstScannerSurpportRotation; }
    void setLstScannerSurpportRotation(const QList<ScannerSurpportRotation *> &list) { m_lstScannerSurpportRotation = list; }
    QList<ScannerFirmwareSurpportRead *> getLstScannerFirmwareSurpportRead() const { return m_lstScannerFirmwareSurpportRead; }
    void setLstScannerFirmwareSurpportRead(const QList<ScannerFirmwareSurpportRead *> &list) { m_lstScannerFirmwareSurpportRead = list; }
    QList<SendcardSurpportCoaxial *> getLstSendcardSurpportCoaxial() const { return m_lstSendcardSurpportCoaxial; }
    void setLstSendcardSurpportCoaxial(const QList<SendcardSurpportCoaxial *> &list) { m_lstSendcardSurpportCoaxial = list; }
    QList<DeviceSupportRealTime *> getLstDeviceSupportRealTime() const { return m_lstDeviceSupportRealTime; }
    void setLstDeviceSupportRealTime(const QList<DeviceSupportRealTime *> &list) { m_lstDeviceSupportRealTime = list; }

    void prepareForSerializeData(QObject *parent);

    // Fills the lists from the file and makes this the control's current
    // list. A missing or unreadable file leaves every list empty.
    void deserializeDeviceSupportConfig();

private:
    // Deletes the child objects and empties the lists; both a load and an assignment begin with
    // it.
    void clearEntries();

    QList<DevicesSurpportRotation *> m_lstDevicesSurpportRotation;
    QList<ScannerSurpportRotation *> m_lstScannerSurpportRotation;
    QList<ScannerFirmwareSurpportRead *> m_lstScannerFirmwareSurpportRead;
    QList<SendcardSurpportCoaxial *> m_lstSendcardSurpportCoaxial;
    QList<DeviceSupportRealTime *> m_lstDeviceSupportRealTime;
};

// The process-wide access point to the device support list.
class STARTUP_EXPORT DeviceSupportControl : public QObject
{
    Q_OBJECT

public:
    // Creates the control on the first call and returns the same object from then on.
    static DeviceSupportControl *instance();

    // Gives the config in use now. A load through another config object replaces it, so fetch it
    // again rather than keeping the pointer.
    DeviceSupportConfig *getDeviceSupport() const { return m_deviceSupport; }
    // Does not delete the list object it replaces.
    void setDeviceSupport(DeviceSupportConfig *config) { m_deviceSupport = config; }
    DeviceSupportControl &operator=(const DeviceSupportControl &other);

    bool isDeviceSurpportRotation(int modelId) const;
    bool isScannerSurpportRotation(int modelId) const;
    bool isScannerSurpportFirmwareRead(int modelId) const;
    bool isSendcardSurpportCoaxial(int modelId) const;

private:
    // Private, so that instance() stays the one way to get a control.
    DeviceSupportControl();
    ~DeviceSupportControl() override;

    DeviceSupportConfig *m_deviceSupport = nullptr;
};
