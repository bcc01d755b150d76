/*
 * Holds a cabinet's four sensor sets and turns them into JSON and back. MonitorStoreDataSet
 * creates its sets on construction and deletes whichever ones it points at when destroyed;
 * MonitorStoreDataControl does the same with one MonitorStoreDataSet. The setters ignore null, so
 * serialising can use the pointers unchecked. Writing hangs the sets under a temporary root object
 * for the length of the call, while reading builds a separate tree and copies from it.
 */
#include "monitorstoredataset.h"

#include "monitorcreators.h"
#include "monitordatamodelnames.h"
#include "monitorreaders.h"
#include "serializer.h"

#include <memory>

using namespace MonitorReaders;

// ---- MonitorStoreDataSet

MonitorStoreDataSet::MonitorStoreDataSet()
    : m_scanner(new MonitorDataModel)
    , m_hub(new MonitorDataModel)
    , m_monitorCard(new MonitorDataModel)
    , m_smartModule(new MonitorDataModel)
{
    // deserializeData searches for this same constant, so the written name and the searched name
    // must stay equal.
    m_scanner->setObjectName(QLatin1String(SCANNER_DATA_MODEL_NAME));
    m_hub->setObjectName(QLatin1String(HUB_DATA_MODEL_NAME));
    m_monitorCard->setObjectName(QLatin1String(MONITOR_CATD_DATA_MODEL_NAME));
    m_smartModule->setObjectName(QLatin1String(SMART_MODULE_DATA_MODEL_NAME));
}

// Delegating to the default constructor creates the four sets first; the assignment then has
// objects to write into.
MonitorStoreDataSet::MonitorStoreDataSet(const MonitorStoreDataSet &other)
    : MonitorStoreDataSet()
{
    *this = other;
}

MonitorStoreDataSet::~MonitorStoreDataSet()
{
    // Deleting a QObject takes it out of its parent's child list, so a set that was also attached
    // to this holder is not deleted again by the base destructor.
    delete m_scanner;
    delete m_hub;
    delete m_monitorCard;
    delete m_smartModule;
}

MonitorStoreDataSet &MonitorStoreDataSet::operator=(const MonitorStoreDataSet &other)
{
    if (this != &other) {
        *m_scanner = *other.m_scanner;
        *m_hub = *other.m_hub;
        *m_monitorCard = *other.m_monitorCard;
        *m_smartModule = *other.m_smartModule;
    }
    return *this;
}

void MonitorStoreDataSet::setScannerMonitorData(MonitorDataModel *set)
{
    // Null leaves the current set in place, which keeps the pointer usable for copying and
    // serialising.
    if (set)
        m_scanner = set;
}

void MonitorStoreDataSet::setHubMonitorData(MonitorDataModel *set)
{
    if (set)
        m_hub = set;
}

void MonitorStoreDataSet::setMonitorCardMonitorData(MonitorDataModel *set)
{
    if (set)
        m_monitorCard = set;
}

void MonitorStoreDataSet::setCmartModuleMonitorData(MonitorDataModel *set)
{
    if (set)
        m_smartModule = set;
}

void MonitorStoreDataSet::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    // The hub and smart-module sets stay out of the written tree.
    m_monitorCard->prepareForSerializeData(this);
    m_scanner->prepareForSerializeData(this);
}

// ---- MonitorStoreDataControl

MonitorStoreDataControl::MonitorStoreDataControl()
    : m_dataSet(new MonitorStoreDataSet)
{
}

MonitorStoreDataControl::MonitorStoreDataControl(const MonitorStoreDataControl &other)
    : MonitorStoreDataControl()
{
    if (other.m_dataSet)
        *m_dataSet = *other.m_dataSet;
}

MonitorStoreDataControl::~MonitorStoreDataControl()
{
    delete m_dataSet;
}

MonitorStoreDataControl &MonitorStoreDataControl::operator=(const MonitorStoreDataControl &other)
{
    // Nothing is assigned when both controls point at the same set.
    if (this != &other && m_dataSet != other.m_dataSet && other.m_dataSet)
        *m_dataSet = *other.m_dataSet;
    return *this;
}

void MonitorStoreDataControl::setMonitorDataSet(MonitorStoreDataSet *dataSet)
{
    if (dataSet)
        m_dataSet = dataSet;
}

QByteArray MonitorStoreDataControl::serializeData()
{
    QByteArray json;
    QObject root;
    // Attached only for the call: saveJson walks down from root, so the data set has to hang below
    // it.
    m_dataSet->setParent(&root);
    m_dataSet->monitorCardMonitorData()->prepareForSerializeData(m_dataSet);
    m_dataSet->scannerMonitorData()->prepareForSerializeData(m_dataSet);
    SerializeToJson().saveJson(&root, json, QJsonDocument::Compact);
    // Must come before root goes out of scope, because a QObject deletes its children and would
    // take m_dataSet with it. The data set has no parent afterwards, whatever it had before.
    m_dataSet->setParent(nullptr);
    return json;
}

void MonitorStoreDataControl::deserializeData(const QByteArray &json)
{
    MonitorStoreDataSet root;
    // A failed load returns before anything is assigned, so the current values survive.
    if (!loadTree(&root, json, MonitorCreators::dataControlFactory()))
        return;
    // Several matches are assigned in turn to the same receiving-card set; with no match it stays
    // as it was.
    for (MonitorDataModel *set : findRecords<MonitorDataModel>(&root, SCANNER_DATA_MODEL_NAME)) {
        fillSensorSet(set, true);
        *m_dataSet->scannerMonitorData() = *set;
    }
}
