/*
 * Keeps the link list of the graphical editor and signals after each call that sets, extends or
 * clears it, whether or not the content changed.
 */
#include "netporttransportdata.h"

netportTransportData *netportTransportData::getInstance()
{
    // Created on first use and not deleted, so it outlives the editors that use it.
    static netportTransportData *instance = new netportTransportData;
    return instance;
}

void netportTransportData::setNetPortBackUpList(const QList<BackInfo> &list)
{
    m_backUpList = list;
    emit signal_backInfoChanged();
}

void netportTransportData::addDataToBackUpList(const BackInfo &relation)
{
    if (!HotBackup::containsRelation(m_backUpList, relation))
        m_backUpList.append(relation);
    emit signal_backInfoChanged();
}

void netportTransportData::clearDataFromList()
{
    m_backUpList.clear();
    emit signal_backInfoChanged();
}
