#pragma once

#include "monitorstore_export.h"
#include "sensorrecords.h"

#include <QByteArray>
#include <QObject>

// The four sensor sets of one cabinet: receiving card, hub card, monitor
// card and smart module. Only the receiving-card and monitor-card sets are
// written when the holder is serialised.
class MONITORSTORE_EXPORT MonitorStoreDataSet : public QObject
{
    Q_OBJECT
public:
    MonitorStoreDataSet();
    MonitorStoreDataSet(const MonitorStoreDataSet &other);
    // Assigns each set from the other's set of the same kind; the holder
    // keeps its own four objects and their names.
    MonitorStoreDataSet &operator=(const MonitorStoreDataSet &other);
    ~MonitorStoreDataSet() override;

    MonitorDataModel *scannerMonitorData() const { return m_scanner; }
    MonitorDataModel *hubMonitorData() const { return m_hub; }
    MonitorDataModel *monitorCardMonitorData() const { return m_monitorCard; }
    MonitorDataModel *cmartModuleMonitorData() const { return m_smartModule; }
    // Each setter takes the given set over; the previous one is the caller's.
    void setScannerMonitorData(MonitorDataModel *set);
    void setHubMonitorData(MonitorDataModel *set);
    void setMonitorCardMonitorData(MonitorDataModel *set);
    void setCmartModuleMonitorData(MonitorDataModel *set);

    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    MonitorDataModel *m_scanner;
    MonitorDataModel *m_hub;
    MonitorDataModel *m_monitorCard;
    MonitorDataModel *m_smartModule;
};

// One cabinet's sensor sets with a JSON form of their own: the text holds
// the receiving-card and monitor-card sets; reading merges the receiving-card set.
class MONITORSTORE_EXPORT MonitorStoreDataControl : public QObject
{
    Q_OBJECT
public:
    MonitorStoreDataControl();
    MonitorStoreDataControl(const MonitorStoreDataControl &other);
    MonitorStoreDataControl &operator=(const MonitorStoreDataControl &other);
    ~MonitorStoreDataControl() override;

    MonitorStoreDataSet *monitorDataSet() const { return m_dataSet; }
    // Takes the given set over; the previous one is the caller's.
    void setMonitorDataSet(MonitorStoreDataSet *dataSet);

    QByteArray serializeData();
    void deserializeData(const QByteArray &json);

private:
    MonitorStoreDataSet *m_dataSet;
};
