#include "monitordatasets.h"

#include "monitordatamodelnames.h"
#include "monitorreaders.h"
#include "serializer.h"

using namespace MonitorReaders;

namespace {

// The record under a temporary root, written compact, then detached again.
template <class Record>
QByteArray writeInPlace(Record *record)
{
    QByteArray json;
    QObject root;
    record->prepareForSerializeData(&root);
    SerializeToJson().saveJson(&root, json, QJsonDocument::Compact);
    record->setParent(nullptr);
    return json;
}

} // namespace

// ---- MonitorConfigDataSet

MonitorConfigDataSet::MonitorConfigDataSet()
    : m_record(new MonitorConfigData)
{
    m_record->setObjectName(QLatin1String(MONITOR_CONFIG_DATA_NAME));
}

MonitorConfigDataSet::MonitorConfigDataSet(const MonitorConfigDataSet &other)
    : MonitorConfigDataSet()
{
    *m_record = *other.m_record;
}

MonitorConfigDataSet &MonitorConfigDataSet::operator=(const MonitorConfigDataSet &other)
{
    if (this != &other)
        *m_record = *other.m_record;
    return *this;
}

MonitorConfigDataSet::~MonitorConfigDataSet()
{
    delete m_record;
}

void MonitorConfigDataSet::setConfigData(MonitorConfigData *record)
{
    if (record)
        m_record = record;
}

QByteArray MonitorConfigDataSet::serializeData()
{
    return writeInPlace(m_record);
}

void MonitorConfigDataSet::deserializeData(const QByteArray &json)
{
    MonitorConfigData received;
    readMonitorConfig(json, &received);
    *m_record = received;
}

// ---- ScreenModelDataSet

ScreenModelDataSet::ScreenModelDataSet()
    : m_record(new ScreenModelData)
{
    m_record->setObjectName(QLatin1String(SCREEN_DATA_MODEL_NAME));
}

ScreenModelDataSet::ScreenModelDataSet(const ScreenModelDataSet &other)
    : ScreenModelDataSet()
{
    *m_record = *other.m_record;
}

ScreenModelDataSet &ScreenModelDataSet::operator=(const ScreenModelDataSet &other)
{
    if (this != &other)
        *m_record = *other.m_record;
    return *this;
}

ScreenModelDataSet::~ScreenModelDataSet()
{
    delete m_record;
}

void ScreenModelDataSet::setscreenData(ScreenModelData *record)
{
    if (record)
        m_record = record;
}

QByteArray ScreenModelDataSet::serializeData()
{
    // The screen reader looks the model up by its class name.
    const QString name = m_record->objectName();
    m_record->setObjectName(QString());
    const QByteArray json = writeInPlace(m_record);
    m_record->setObjectName(name);
    return json;
}

void ScreenModelDataSet::deserializeData(const QByteArray &json)
{
    QList<ScreenUnitModelData *> screens;
    readScreens(json, nullptr, &screens);
    ScreenModelData received;
    received.setListScreenUnitModelData(screens, false);
    *m_record = received;
}

// ---- SendCardModelDataSet

SendCardModelDataSet::SendCardModelDataSet()
    : m_record(new SendCardModelData)
{
    m_record->setObjectName(QLatin1String(SENDCARD_DATA_MODEL_NAME));
}

SendCardModelDataSet::SendCardModelDataSet(const SendCardModelDataSet &other)
    : SendCardModelDataSet()
{
    *m_record = *other.m_record;
}

SendCardModelDataSet &SendCardModelDataSet::operator=(const SendCardModelDataSet &other)
{
    if (this != &other)
        *m_record = *other.m_record;
    return *this;
}

SendCardModelDataSet::~SendCardModelDataSet()
{
    delete m_record;
}

void SendCardModelDataSet::setSendCardModelData(SendCardModelData *record)
{
    if (record)
        m_record = record;
}

QByteArray SendCardModelDataSet::serializeData()
{
    return writeInPlace(m_record);
}

void SendCardModelDataSet::deserializeData(const QByteArray &json)
{
    SendCardModelData received;
    readSendCardModel(json, &received);
    *m_record = received;
}

// ---- MonitorDataModelBase

MonitorDataModelBase::MonitorDataModelBase(QObject *parent)
    : QObject(parent)
    , m_sendCards(new SendCardModelData)
    , m_screens(new ScreenModelData)
{
}

MonitorDataModelBase::MonitorDataModelBase(const MonitorDataModelBase &other)
    : MonitorDataModelBase(nullptr)
{
    *this = other;
}

MonitorDataModelBase &MonitorDataModelBase::operator=(const MonitorDataModelBase &other)
{
    if (this != &other) {
        *m_sendCards = *other.m_sendCards;
        *m_screens = *other.m_screens;
    }
    return *this;
}

MonitorDataModelBase::~MonitorDataModelBase()
{
    delete m_sendCards;
    delete m_screens;
}

void MonitorDataModelBase::setSendCardModelData(SendCardModelData *model)
{
    if (model)
        m_sendCards = model;
}

void MonitorDataModelBase::setModelScreenData(ScreenModelData *model)
{
    if (model)
        m_screens = model;
}
