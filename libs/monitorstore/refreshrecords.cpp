/*
 * Copies the two refresh records member by member. QObject cannot be copied, so the copy
 * constructors start from a fresh base and the default member values, then hand over to the
 * assignment operators. Parent, object name and signal connections therefore stay behind.
 */
#include "refreshrecords.h"

MonitorRefreshResultMode::MonitorRefreshResultMode(const MonitorRefreshResultMode &other)
    : QObject()
{
    *this = other;
}

MonitorRefreshResultMode &MonitorRefreshResultMode::operator=(const MonitorRefreshResultMode &other)
{
    if (this != &other) {
        // A member added to the class must be added to this list too, or copies silently keep its
        // default.
        m_currentType = other.m_currentType;
        m_readType = other.m_readType;
        m_comName = other.m_comName;
        m_deviceId = other.m_deviceId;
        m_netIndex = other.m_netIndex;
        m_connectIndex = other.m_connectIndex;
        m_success = other.m_success;
        m_refreshing = other.m_refreshing;
    }
    return *this;
}

AppointRefreshModel::AppointRefreshModel(const AppointRefreshModel &other)
    : QObject()
{
    *this = other;
}

AppointRefreshModel &AppointRefreshModel::operator=(const AppointRefreshModel &other)
{
    if (this != &other) {
        // The same rule holds here: only members named in this list reach a copy.
        m_comName = other.m_comName;
        m_deviceId = other.m_deviceId;
        m_netIndex = other.m_netIndex;
        m_connectIndex = other.m_connectIndex;
        m_selectIndex = other.m_selectIndex;
        m_screenName = other.m_screenName;
        m_selectType = other.m_selectType;
        m_checkCount = other.m_checkCount;
    }
    return *this;
}
