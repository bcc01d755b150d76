#pragma once

#include "hotbackuptypes.h"

#include <QObject>

// The process-wide store of the graphical editor: the port links drawn in
// the edit area and the keys of the ports that carry a screen.
class netportTransportData : public QObject
{
    Q_OBJECT
public:
    static netportTransportData *getInstance();

    QList<BackInfo> getNetPortBackUpList() const { return m_backUpList; }
    void setNetPortBackUpList(const QList<BackInfo> &list);
    // Appends unless the same relation is there; signals in both cases.
    void addDataToBackUpList(const BackInfo &relation);
    void clearDataFromList();

    QList<QString> getWithsSreenList() const { return m_withScreen; }
    void setWithsSreenList(const QList<QString> &keys) { m_withScreen = keys; }

signals:
    void signal_backInfoChanged();

private:
    netportTransportData() = default;

    QList<BackInfo> m_backUpList;
    QList<QString> m_withScreen;
};
