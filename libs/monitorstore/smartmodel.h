#pragma once

#include "monitorenums.h"
#include "monitorstore_export.h"
#include "sensorrecords.h"

#include <QList>
#include <QObject>

// Smart-module topology and two small rule records; part of the library's
// interface, not read by any reader.

class MONITORSTORE_EXPORT FlashInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int BusIndex READ getBusIndex WRITE setBusIndex)
    Q_PROPERTY(int FlashIndex READ getFlashIndex WRITE setFlashIndex)
    Q_PROPERTY(bool IsFlashExist READ getBIsFlashExist WRITE setBIsFlashExist)
    Q_PROPERTY(int FlashPosX READ getFlashPosX WRITE setFlashPosX)
    Q_PROPERTY(int FlashPosY READ getFlashPosY WRITE setFlashPosY)
    Q_PROPERTY(int FlashWidth READ getFlashWidth WRITE setFlashWidth)
    Q_PROPERTY(int FlashHeight READ getFlashHeight WRITE setFlashHeight)
    Q_PROPERTY(int FlashGroupNumber READ getFlashGroupNumber WRITE setFlashGroupNumber)
public:
    FlashInfo() = default;
    FlashInfo(const FlashInfo &other);
    FlashInfo &operator=(const FlashInfo &other);
    ~FlashInfo() override;

    int getBusIndex() const { return m_busIndex; }
    void setBusIndex(int value) { m_busIndex = value; }
    int getFlashIndex() const { return m_flashIndex; }
    void setFlashIndex(int value) { m_flashIndex = value; }
    bool getBIsFlashExist() const { return m_exists; }
    void setBIsFlashExist(bool value) { m_exists = value; }
    int getFlashPosX() const { return m_x; }
    void setFlashPosX(int value) { m_x = value; }
    int getFlashPosY() const { return m_y; }
    void setFlashPosY(int value) { m_y = value; }
    int getFlashWidth() const { return m_width; }
    void setFlashWidth(int value) { m_width = value; }
    int getFlashHeight() const { return m_height; }
    void setFlashHeight(int value) { m_height = value; }
    int getFlashGroupNumber() const { return m_group; }
    void setFlashGroupNumber(int value) { m_group = value; }

    QList<CableConnectModelData *> getListCableConnectModelData() const { return m_cables; }
    // Releases the current cables and takes the given ones over.
    void setListCableConnectModelData(QList<CableConnectModelData *> &cables);

    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    int m_busIndex = 0;
    int m_flashIndex = 0;
    bool m_exists = false;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    int m_group = 0;
    QList<CableConnectModelData *> m_cables;
};

class MONITORSTORE_EXPORT SmartTopologyModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int FlashRow READ getFlashRow WRITE setFlashRow)
    Q_PROPERTY(int FlashCol READ getFlashCol WRITE setFlashCol)
public:
    SmartTopologyModelData() = default;
    SmartTopologyModelData(const SmartTopologyModelData &other);
    SmartTopologyModelData &operator=(const SmartTopologyModelData &other);
    ~SmartTopologyModelData() override;

    int getFlashRow() const { return m_rows; }
    void setFlashRow(int value) { m_rows = value; }
    int getFlashCol() const { return m_cols; }
    void setFlashCol(int value) { m_cols = value; }
    int flashCount() const { return m_flashes.size(); }

    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    int m_rows = -1;
    int m_cols = -1;
    QList<FlashInfo *> m_flashes;
};

class MONITORSTORE_EXPORT SmartModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
public:
    SmartModelData();
    // Copies the topology and cables; "IsValid" stays the copy's own.
    SmartModelData(const SmartModelData &other);
    SmartModelData &operator=(const SmartModelData &other);
    ~SmartModelData() override;

    SmartTopologyModelData *getSmartTopologyModelData() const { return m_topology; }
    void setSmartTopologyModelData(SmartTopologyModelData *topology);
    QList<CableConnectModelData *> getListCableConnectModelData() const { return m_cables; }
    // takeOver true: holds the given cables (the previous ones stay the
    // caller's); false: keeps copies, the given ones stay the caller's.
    void setListCableConnectModelData(QList<CableConnectModelData *> &cables, bool takeOver);
    bool getIsValid() const { return m_isValid; }
    void setIsValid(bool value) { m_isValid = value; }

    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    bool m_isValid = false;
    SmartTopologyModelData *m_topology;
    QList<CableConnectModelData *> m_cables;
};

class MONITORSTORE_EXPORT RGBIndexInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int getRIndex READ getRIndex WRITE setRIndex)
    Q_PROPERTY(int GIndex READ getGIndex WRITE setGIndex)
    Q_PROPERTY(int BIndex READ getBIndex WRITE setBIndex)
    Q_PROPERTY(int VRIndex READ getVRIndex WRITE setVRIndex)
public:
    RGBIndexInfo() = default;
    RGBIndexInfo(const RGBIndexInfo &other);
    RGBIndexInfo &operator=(const RGBIndexInfo &other);
    int getRIndex() const { return m_r; }
    void setRIndex(int value) { m_r = value; }
    int getGIndex() const { return m_g; }
    void setGIndex(int value) { m_g = value; }
    int getBIndex() const { return m_b; }
    void setBIndex(int value) { m_b = value; }
    int getVRIndex() const { return m_vr; }
    void setVRIndex(int value) { m_vr = value; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    int m_r = -1;
    int m_g = -1;
    int m_b = -1;
    int m_vr = -1;
};

class MONITORSTORE_EXPORT ConnectionRuleModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Support READ getBSupport WRITE setBSupport)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
public:
    ConnectionRuleModelData() = default;
    ConnectionRuleModelData(const ConnectionRuleModelData &other);
    ConnectionRuleModelData &operator=(const ConnectionRuleModelData &other);
    bool getBSupport() const { return m_support; }
    void setBSupport(bool value) { m_support = value; }
    int getCollectType() const { return m_collectType; }
    void setCollectType(int value) { m_collectType = value; }
    enum_collection getEType() const { return enum_collection(m_collectType); }
    void setEType(enum_collection value) { m_collectType = int(value); }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    bool m_support = true;
    int m_collectType = CollectionDefault;
};
