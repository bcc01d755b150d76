#include "smartmodel.h"

#include "recordlists.h"

using namespace MonitorRecords;

FlashInfo::FlashInfo(const FlashInfo &other)
    : QObject()
{
    *this = other;
}

FlashInfo::~FlashInfo()
{
    deleteAll(m_cables);
}

FlashInfo &FlashInfo::operator=(const FlashInfo &other)
{
    if (this != &other) {
        m_busIndex = other.m_busIndex;
        m_flashIndex = other.m_flashIndex;
        m_exists = other.m_exists;
        m_x = other.m_x;
        m_y = other.m_y;
        m_width = other.m_width;
        m_height = other.m_height;
        m_group = other.m_group;
        replaceWithCopies(m_cables, other.m_cables);
    }
    return *this;
}

void FlashInfo::setListCableConnectModelData(QList<CableConnectModelData *> &cables)
{
    if (cables == m_cables)
        return;
    for (CableConnectModelData *cable : qAsConst(m_cables)) {
        if (!cables.contains(cable))
            delete cable;
    }
    m_cables = cables;
}

void FlashInfo::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    prepareAll(m_cables, this);
}

SmartTopologyModelData::SmartTopologyModelData(const SmartTopologyModelData &other)
    : QObject()
{
    *this = other;
}

SmartTopologyModelData::~SmartTopologyModelData()
{
    deleteAll(m_flashes);
}

SmartTopologyModelData &SmartTopologyModelData::operator=(const SmartTopologyModelData &other)
{
    if (this != &other) {
        m_rows = other.m_rows;
        m_cols = other.m_cols;
        replaceWithCopies(m_flashes, other.m_flashes);
    }
    return *this;
}

void SmartTopologyModelData::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    prepareAll(m_flashes, this);
}

SmartModelData::SmartModelData()
    : m_topology(new SmartTopologyModelData)
{
}

SmartModelData::SmartModelData(const SmartModelData &other)
    : SmartModelData()
{
    *this = other;
}

SmartModelData::~SmartModelData()
{
    delete m_topology;
    deleteAll(m_cables);
}

SmartModelData &SmartModelData::operator=(const SmartModelData &other)
{
    if (this != &other) {
        *m_topology = *other.m_topology;
        replaceWithCopies(m_cables, other.m_cables);
    }
    return *this;
}

void SmartModelData::setSmartTopologyModelData(SmartTopologyModelData *topology)
{
    if (topology)
        *m_topology = *topology;
}

void SmartModelData::setListCableConnectModelData(QList<CableConnectModelData *> &cables, bool takeOver)
{
    if (cables == m_cables)
        return;
    if (takeOver)
        m_cables = cables;
    else
        replaceWithCopies(m_cables, cables);
}

void SmartModelData::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    m_topology->prepareForSerializeData(this);
    prepareAll(m_cables, this);
}

RGBIndexInfo::RGBIndexInfo(const RGBIndexInfo &other)
    : QObject()
{
    *this = other;
}

RGBIndexInfo &RGBIndexInfo::operator=(const RGBIndexInfo &other)
{
    if (this != &other) {
        m_r = other.m_r;
        m_g = other.m_g;
        m_b = other.m_b;
        m_vr = other.m_vr;
    }
    return *this;
}

ConnectionRuleModelData::ConnectionRuleModelData(const ConnectionRuleModelData &other)
    : QObject()
{
    *this = other;
}

ConnectionRuleModelData &ConnectionRuleModelData::operator=(const ConnectionRuleModelData &other)
{
    if (this != &other) {
        m_support = other.m_support;
        m_collectType = other.m_collectType;
    }
    return *this;
}
