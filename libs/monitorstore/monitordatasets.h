#pragma once

#include "monitorconfig.h"
#include "monitorstore_export.h"
#include "screenmodel.h"
#include "sendcardmodel.h"

#include <QByteArray>
#include <QObject>

// Holders of one whole model each, with a JSON form of their own (the same
// trees as the monitoring payloads), and the holder of a sending-card model
// and a screen model. Library interface; the link and files go through
// SerializeController.

class MONITORSTORE_EXPORT MonitorConfigDataSet : public QObject
{
    Q_OBJECT
public:
    MonitorConfigDataSet();
    MonitorConfigDataSet(const MonitorConfigDataSet &other);
    MonitorConfigDataSet &operator=(const MonitorConfigDataSet &other);
    ~MonitorConfigDataSet() override;

    MonitorConfigData *configData() const { return m_record; }
    // Replaces the pointer; the previous record is the caller's.
    void setConfigData(MonitorConfigData *record);
    QByteArray serializeData();
    // A text that holds no configuration leaves a fresh configuration.
    void deserializeData(const QByteArray &json);

private:
    MonitorConfigData *m_record;
};

class MONITORSTORE_EXPORT ScreenModelDataSet : public QObject
{
    Q_OBJECT
public:
    ScreenModelDataSet();
    ScreenModelDataSet(const ScreenModelDataSet &other);
    ScreenModelDataSet &operator=(const ScreenModelDataSet &other);
    ~ScreenModelDataSet() override;

    ScreenModelData *screenData() const { return m_record; }
    void setscreenData(ScreenModelData *record);
    QByteArray serializeData();
    void deserializeData(const QByteArray &json);

private:
    ScreenModelData *m_record;
};

class MONITORSTORE_EXPORT SendCardModelDataSet : public QObject
{
    Q_OBJECT
public:
    SendCardModelDataSet();
    SendCardModelDataSet(const SendCardModelDataSet &other);
    SendCardModelDataSet &operator=(const SendCardModelDataSet &other);
    ~SendCardModelDataSet() override;

    SendCardModelData *sendCardModelData() const { return m_record; }
    void setSendCardModelData(SendCardModelData *record);
    QByteArray serializeData();
    void deserializeData(const QByteArray &json);

private:
    SendCardModelData *m_record;
};

class MONITORSTORE_EXPORT MonitorDataModelBase : public QObject
{
    Q_OBJECT
public:
    explicit MonitorDataModelBase(QObject *parent = nullptr);
    MonitorDataModelBase(const MonitorDataModelBase &other);
    MonitorDataModelBase &operator=(const MonitorDataModelBase &other);
    ~MonitorDataModelBase() override;

    SendCardModelData *getSendCardModelData() const { return m_sendCards; }
    // Takes the given model over; the previous one is the caller's.
    void setSendCardModelData(SendCardModelData *model);
    ScreenModelData *getModelScreenData() const { return m_screens; }
    void setModelScreenData(ScreenModelData *model);

    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    SendCardModelData *m_sendCards;
    ScreenModelData *m_screens;
};
