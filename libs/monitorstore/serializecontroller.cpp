/*
 * Turns the models of the monitoring store into JSON and back, for both ends of a client/server
 * exchange and for the configuration file. Four dispatchers choose a writer or reader by command,
 * and one command can carry different models in the two directions. Writers hang records, copied
 * or live, under a temporary root object and save that tree. JSON readers parse into temporary
 * objects first and change the controller's models only once that has worked. The controller has
 * to be set beforehand: without it, writers that need a model return an empty byte array and
 * readers of its models do nothing.
 */
#include "serializecontroller.h"
#include "installpaths.h"

#include "cabinetidentity.h"
#include "devicecapability.h"
#include "devxmlserialize.h"
#include "monitorcreators.h"
#include "monitordatamodelnames.h"
#include "monitorreaders.h"
#include "monitorstorecontroller.h"
#include "monitorstorelog.h"
#include "recordlists.h"
#include "serializer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <safefile.h>

using namespace MonitorReaders;
using MonitorRecords::deepCopies;
using MonitorRecords::freshCopy;

namespace {

// A fresh copy of the live record under a temporary root, written compact.
template <class Record>
QByteArray writeCopy(const Record *live)
{
    // Declared before the copy and living on the stack: its destructor deletes the copy as its
    // child, so no delete is needed on the way out.
    QObject root;
    auto *copy = new Record;
    *copy = *live;
    // Makes the copy a child of root. Without this step the copy would neither be written nor
    // freed.
    copy->prepareForSerializeData(&root);
    QByteArray json;
    SerializeToJson().saveJson(&root, json, QJsonDocument::Compact);
    return json;
}

// Takes every record of a written tree out of it again, children first, each
// parent's list from its front (where a removal costs nothing).
void detachTree(QObject *parent)
{
    // A copy of the list, since setParent(nullptr) removes entries from the parent's own list
    // during the loop.
    const QObjectList children = parent->children();
    for (QObject *child : children) {
        // Depth first: for root, a record and its two children, both children are released from
        // the record before the record is released from root.
        detachTree(child);
        child->setParent(nullptr);
    }
}

// The live record's own tree under a temporary root, written compact and
// taken apart again: the records have no parent at rest, only the write's
// preparation gives them one. The screen model of a large wall is tens of
// thousands of records, and a copy of it made and destroyed for every reply
// cost more than writing it.
template <class Record>
QByteArray writeLive(Record *live)
{
    QObject root;
    // Remembered because the preparation moves the record under root. This is the one parent that
    // is put back; the records below it end up with none.
    QObject *const owner = live->parent();
    live->prepareForSerializeData(&root);
    QByteArray json;
    SerializeToJson().saveJson(&root, json, QJsonDocument::Compact);
    // Has to come before root is destroyed at the end of the function, as a QObject deletes its
    // children and the live model would go with it.
    detachTree(&root);
    live->setParent(owner);
    return json;
}

} // namespace

SerializeController::SerializeController(QObject *parent)
    : QObject(parent)
{
}

// ---- dispatchers

QByteArray SerializeController::monitorClientPackSendRequest(enum_socket_cmd_Type cmd)
{
    // Outgoing on the client. For CmdErrorRate the request carries the AppointRefreshModel, while
    // the answer under the same command carries the whole screen model. A command not listed gives
    // an empty byte array.
    switch (cmd) {
    case CmdMonitorConfig:
        return serializeConfigData();
    case CmdMonitorData:
        return serializeMonitorData();
    case CmdErrorRate:
        return serializeAppointRefreshModel();
    case CmdSenderVersion:
    case CmdScannerVersion:
    case CmdAllVersion:
        return serializeDeviceInfo();
    case CmdReconnectDevice:
    case CmdSendCardData:
        return serializeSendCardData();
    default:
        return QByteArray();
    }
}

// Incoming on the server, the counterpart of monitorClientPackSendRequest. A command not listed is
// ignored without a message, so a new request with a payload needs a case in both.
void SerializeController::deserializeServerMonitorData(const QByteArray &json, enum_socket_cmd_Type cmd)
{
    switch (cmd) {
    case CmdMonitorConfig:
        deserializeConfigData(json);
        break;
    case CmdErrorRate:
        deserializeAppointRefreshModel(json);
        break;
    case CmdAllVersion:
        deserializeDeviceInfo(json);
        break;
    case CmdHotBackup:
        deserializeHotBackupData(json);
        break;
    case CmdSendCardData:
        deserializeSendCardData(json);
        break;
    default:
        break;
    }
}

// Outgoing on the server; monitorClientDeserializeJsonData reads these answers. CmdRealTimeRefresh
// and CmdErrorRate both write the screen model, and it is the client that treats the error counts
// differently by command.
QByteArray SerializeController::serializeServerMonitorData(enum_socket_cmd_Type cmd)
{
    switch (cmd) {
    case CmdMonitorConfig:
        return serializeConfigData();
    case CmdMonitorData:
        return serializeMonitorData();
    case CmdRealTimeRefresh:
    case CmdErrorRate:
        return serializeScreenData();
    case CmdSenderVersion:
    case CmdScannerVersion:
    case CmdAllVersion:
        return serializeDeviceInfo();
    case CmdHotBackup:
        return serializeHotBackupData();
    case CmdDeviceStatus:
    case CmdSendCardData:
        return serializeSendCardData();
    case CmdRefreshResult:
        return serializeRefreshResultMode();
    default:
        return QByteArray();
    }
}

// Incoming on the client. The command has to be the one the payload was written for, since it
// alone selects the reader.
void SerializeController::monitorClientDeserializeJsonData(enum_socket_cmd_Type cmd, const QByteArray &json)
{
    switch (cmd) {
    case CmdMonitorConfig:
        deserializeConfigData(json);
        break;
    case CmdMonitorData:
        deserializeMonitorData(json);
        break;
    // With false the error counts held so far are passed on to the reader; with true, under
    // CmdErrorRate, they are not.
    case CmdRealTimeRefresh:
        deserializeScreenData(json, false);
        break;
    case CmdErrorRate:
        deserializeScreenData(json, true);
        break;
    case CmdSenderVersion:
    case CmdScannerVersion:
    case CmdAllVersion:
        deserializeDeviceInfo(json);
        break;
    case CmdDeviceStatus:
    case CmdSendCardData:
        deserializeSendCardData(json);
        break;
    case CmdRefreshResult:
        deserializeRefreshResultMode(json);
        break;
    default:
        break;
    }
}

// ---- writers

QByteArray SerializeController::serializeSendCardData()
{
    // Written from a copy, so the live record is never placed in the temporary tree.
    return m_modelController ? writeCopy(m_modelController->getSendCardModelData()) : QByteArray();
}

// Uses the live model for its size, so nothing else may read or change the model's parents during
// the call.
QByteArray SerializeController::serializeScreenData()
{
    return m_modelController ? writeLive(m_modelController->getScreenModeData()) : QByteArray();
}

QByteArray SerializeController::serializeConfigData()
{
    if (!m_modelController)
        return QByteArray();
    // Passes the live configuration through its own setter first, so whatever the setter does to a
    // configuration holds for the written one too. The setter must therefore accept the object it
    // already holds, and the getter is asked again afterwards.
    m_modelController->setMonitorConfigData(m_modelController->getMonitorConfigData());
    return writeCopy(m_modelController->getMonitorConfigData());
}

QByteArray SerializeController::serializeMonitorData()
{
    QObject root;
    QByteArray json;
    SerializeToJson().saveJson(&root, json, QJsonDocument::Compact);
    return json;
}

// Writes the live records, like writeLive, but for a list: null entries are skipped both when the
// records go under root and when they come out again.
QByteArray SerializeController::serializeDeviceInfo()
{
    if (!m_modelController)
        return QByteArray();
    QObject root;
    const QList<FirmwareVersionInfo *> versions = m_modelController->getListFirmwareVersionInfo();
    for (FirmwareVersionInfo *version : versions) {
        if (version)
            version->prepareForSerializeData(&root);
    }
    QByteArray json;
    SerializeToJson().saveJson(&root, json, QJsonDocument::Compact);
    // The live records go back out of the temporary tree before it is destroyed.
    for (FirmwareVersionInfo *version : versions) {
        if (version)
            version->setParent(nullptr);
    }
    return json;
}

QByteArray SerializeController::serializeErrorRateData()
{
    return m_modelController ? writeCopy(m_modelController->getErrorRateModelData()) : QByteArray();
}

QByteArray SerializeController::serializeHotBackupData()
{
    return m_modelController ? writeCopy(m_modelController->getHotBackupModelData()) : QByteArray();
}

QByteArray SerializeController::serializeRefreshResultMode()
{
    return m_modelController ? writeCopy(m_modelController->getRefreshResult()) : QByteArray();
}

QByteArray SerializeController::serializeAppointRefreshModel()
{
    return m_modelController ? writeCopy(m_modelController->getAppointRefreshModel()) : QByteArray();
}

QByteArray SerializeController::serializeUserConfigureInfo()
{
    return QByteArray();
}

// ---- readers

void SerializeController::deserializeSendCardData(const QByteArray &json)
{
    if (!m_modelController)
        return;
    // Filled first and applied only if reading worked, so a bad payload leaves the live card data
    // as it was. It ends with this function, so the setter has to copy from it.
    SendCardModelData received;
    if (readSendCardModel(json, &received))
        m_modelController->setSendCardModelData(&received);
}

// Replaces all screens with those of the payload. A payload without fresh error counts
// (errorRateMode false) is read with the old counts at hand, so they need not be lost at each
// refresh.
void SerializeController::deserializeScreenData(const QByteArray &json, bool errorRateMode)
{
    if (!m_modelController)
        return;
    ScreenModelData *live = m_modelController->getScreenModeData();
    // The receiving cards' bit-error counts of the model as it was, by
    // cabinet identity (the first cabinet of an identity counts).
    QHash<CabinetIdentity, const ErrorRateModelData *> previousErrorRates;
    if (!errorRateMode) {
        for (const ScreenUnitModelData *screen : live->getListScreenUnitModelData()) {
            for (const CabinetInScreenModelData *cabinet : screen->getListModelScanCardUnion()) {
                const CabinetIdentity identity = CabinetIdentity::of(*cabinet);
                // Keeps the first entry: if two cabinets share an identity and hold counts 3 and
                // 7, the 3 is remembered, as a plain insert would overwrite it with the 7.
                if (!previousErrorRates.contains(identity))
                    previousErrorRates.insert(identity, cabinet->getMonitorDataModel()->scannerMonitorData()->getErrorRateModelData());
            }
        }
    }
    QList<ScreenUnitModelData *> screens;
    // Must run before the old screens are deleted, because the hash points into them. On failure
    // nothing has been changed yet and the old screens stay.
    if (!readScreens(json, errorRateMode ? nullptr : &previousErrorRates, &screens))
        return;
    // The screens handed over are new; the previous ones go.
    const QList<ScreenUnitModelData *> previous = live->getListScreenUnitModelData();
    live->setListScreenUnitModelData(screens, false);
    // Comes last: the model already holds the new screens, so it does not point to deleted ones at
    // any moment.
    qDeleteAll(previous);
}

void SerializeController::deserializeConfigData(const QByteArray &json)
{
    if (!m_modelController)
        return;
    // Same rule as for the card data: a payload that cannot be read changes nothing, and the
    // setter has to copy, since this object is local.
    MonitorConfigData received;
    if (readMonitorConfig(json, &received))
        m_modelController->setMonitorConfigData(&received);
}

void SerializeController::deserializeMonitorData(const QByteArray &)
{
}

void SerializeController::deserializeDeviceInfo(const QByteArray &json)
{
    if (!m_modelController)
        return;
    // Owns all records parsed below, which is why those that are to stay are copied before the
    // function returns.
    QObject root;
    bool onlyVersions = false;
    if (!loadTree(&root, json, MonitorCreators::versionFactory(), &onlyVersions))
        return;
    const QList<FirmwareVersionInfo *> found = findRecords<FirmwareVersionInfo>(&root, "FirmwareVersionInfo");
    // A payload that does not parse, or one of another kind, leaves the list
    // as it is; an empty version payload empties it.
    if (found.isEmpty() && !onlyVersions)
        return;
    QList<FirmwareVersionInfo *> versions;
    for (FirmwareVersionInfo *version : found) {
        // The parsed lines belong to the temporary tree, so the version gets copies. This has to
        // precede freshCopy, or the kept version would be copied before its list was filled.
        QList<ProgramModelData *> lines = deepCopies(findRecords<ProgramModelData>(version, "ProgramModelData"));
        version->setListProgramInfo(lines);
        versions.append(freshCopy(version));
    }
    m_modelController->setListFirmwareVersionInfo(versions, false);
}

void SerializeController::deserializeErrorRateData(const QByteArray &json)
{
    if (!m_modelController)
        return;
    QObject root;
    if (!loadTree(&root, json, MonitorCreators::errorRateFactory()))
        return;
    // Each record found is passed to the same setter in turn. They die with root, so the setter
    // must copy the values.
    for (ErrorRateModelData *record : findRecords<ErrorRateModelData>(&root, "ErrorRateModelData"))
        m_modelController->setErrorRateModelData(record);
}

void SerializeController::deserializeHotBackupData(const QByteArray &json)
{
    if (!m_modelController)
        return;
    // Serves as the root of the parsed tree and as the record that is applied, so the relations
    // found are already its children.
    HotBackupModelData root;
    bool onlyRelations = false;
    if (!loadTree(&root, json, MonitorCreators::hotBackupFactory(), &onlyRelations))
        return;
    QList<BackInfoModelData *> relations = findRecords<BackInfoModelData>(&root, BACKINFO_DATA_MODEL_NAME);
    // No relations and another kind of payload: keep the present ones. No relations in a
    // hot-backup payload: go on and set an empty list.
    if (relations.isEmpty() && !onlyRelations)
        return;
    root.setListModelSendCardRedundancy(relations);
    m_modelController->setHotBackupModelData(&root);
}

void SerializeController::deserializeRefreshResultMode(const QByteArray &json)
{
    if (!m_modelController)
        return;
    QObject root;
    if (!loadTree(&root, json, MonitorCreators::refreshResultFactory()))
        return;
    // Normally one result is expected; if there are more, they reach the setter in the order
    // found.
    for (MonitorRefreshResultMode *record : findRecords<MonitorRefreshResultMode>(&root, "MonitorRefreshResultMode"))
        m_modelController->setRefreshResult(record);
}

void SerializeController::deserializeAppointRefreshModel(const QByteArray &json)
{
    if (!m_modelController)
        return;
    QObject root;
    if (!loadTree(&root, json, MonitorCreators::appointRefreshFactory()))
        return;
    // Received requests are added to the waiting ones, not put in their place: two waiting and one
    // received make three. The new one is copied, as the parsed original is freed with root.
    QList<AppointRefreshModel *> requests = m_modelController->getAppointRefreshList();
    for (AppointRefreshModel *record : findRecords<AppointRefreshModel>(&root, "AppointRefreshModel"))
        requests.append(freshCopy(record));
    m_modelController->setAppointRefreshList(requests);
}

// ---- files

QString SerializeController::programFolder() const
{
    // A folder set on the object goes before the installed data folder; the readers of feature
    // list, receiving cards and device capabilities all start from here.
    return m_programFolder.isEmpty() ? InstallPaths::dataFolder() : m_programFolder;
}

void SerializeController::deserializeUserConfigureInfo()
{
    if (!m_modelController)
        return;
    // Starts with its defaults and is applied in every case below, so a missing or refused file
    // replaces the features held before instead of leaving them.
    UserConfigureInfo loaded;
    const QString path = programFolder() + QStringLiteral("/config/userConfigure.xml");
    const QFileInfo info(path);
    // The size is checked before parsing, and a file of exactly the maximum is still accepted. A
    // path that does not exist is passed over without a warning; a folder or a larger file is
    // logged.
    if (info.isFile() && info.size() <= maxFeatureListSize) {
        SerializeToXML().loadXml(&loaded, path, MonitorCreators::userConfigureFactory());
        QList<ConfigureProperty *> properties = findRecords<ConfigureProperty>(&loaded, CONFIGURE_PROPERTY_NAME);
        loaded.setListConfigureProperty(properties);
    } else if (info.exists()) {
        qCWarning(lcMonitorStore) << "feature list" << path << "is not a readable file of at most"
                                  << maxFeatureListSize << "bytes; no feature is offered";
    }
    m_modelController->setUserConfigureInfo(&loaded);
}

void SerializeController::deserializeDeviceScanCard()
{
    if (!m_modelController)
        return;
    // The shipped descriptions, then a maker's in the user's folder: one of
    // the same model takes the shipped one's place.
    LoadDeviceScanCardXml *loader = m_modelController->getLoadDeviceScanCard();
    loader->loadDevicesFromXML(programFolder() + QStringLiteral("/receivingCard"));
    loader->loadDevicesFromXML(InstallPaths::userDataPath(QStringLiteral("receivingCard")));
}

void SerializeController::deserializeDeviceCapabilities()
{
    // A shared instance, independent of the model controller, so this one works without a
    // controller.
    DevXmlserialize *loader = DevXmlserialize::getInstance();
    loader->loadDevicesFromXML(programFolder() + QStringLiteral("/Devices/"));
    // Fetched after loading, so the video source inputs are prepared for every capability the
    // loader holds, including those from earlier loads.
    const auto capabilities = loader->getDeviceCapMap();
    for (DeviceCapability *capability : capabilities)
        capability->initDataForVideoSourceInput();
}

// Updates the held record of the same device, or appends a copy if there is none. A sender is the
// same if device ID and port name agree; a receiver must also agree in net port and connection ID,
// so receivers 5 and 6 on one net port stay two entries. Records of other types match nothing and
// are appended.
void SerializeController::getInfoVaild(FirmwareVersionInfo *record)
{
    if (!m_modelController || !record)
        return;
    QList<FirmwareVersionInfo *> versions = m_modelController->getListFirmwareVersionInfo();
    for (FirmwareVersionInfo *held : qAsConst(versions)) {
        if (!held || held->getDeviceType() != record->getDeviceType())
            continue;
        bool match = false;
        if (record->getDeviceType() == DeviceTypeSender)
            match = held->getIDeviceID() == record->getIDeviceID() && held->getStrPortName() == record->getStrPortName();
        else if (record->getDeviceType() == DeviceTypeReceiver)
            match = held->getIDeviceID() == record->getIDeviceID() && held->getStrPortName() == record->getStrPortName()
                && held->getINetPortID() == record->getINetPortID() && held->getIConnectID() == record->getIConnectID();
        if (match) {
            *held = *record;
            // The held object was overwritten in place and the list still points to it, so the
            // list need not be set again.
            return;
        }
    }
    versions.append(freshCopy(record));
    m_modelController->setListFirmwareVersionInfo(versions, false);
}

QString SerializeController::monitorConfigFilePath()
{
    // Qt derives this folder from the organisation and application names, so they have to be set
    // before the first call or the path will differ.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/config.cfg");
}

bool SerializeController::writeMonitorConfigFile(const QString &path, QString *reason)
{
    if (!m_modelController)
        return false;
    const QByteArray json = serializeConfigData();
    // The result is not looked at here: if the folder cannot be made, the write below fails and
    // reports why.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString why;
    if (!SafeFile::writeFile(path, json, &why)) {
        qCWarning(lcMonitorStore) << "monitoring configuration" << path << "cannot be written:" << why;
        if (reason)
            *reason = why;
        return false;
    }
    return true;
}

bool SerializeController::readMonitorConfigFile(const QString &path, bool *damaged, QString *keptAs)
{
    // Both outputs are reset before the first return, so a caller never sees values of an earlier
    // call. False with damaged false means there was no configuration to read; false with damaged
    // true means a file was there but was not usable.
    if (damaged)
        *damaged = false;
    if (keptAs)
        keptAs->clear();
    if (!m_modelController)
        return false;
    QFile file;
    QString reason;
    // A missing file is the normal first start and is not logged. A file that exists but cannot be
    // opened is logged and left where it is, since its contents may be fine.
    if (!SafeFile::openForReading(&file, path, &reason)) {
        if (QFileInfo::exists(path))
            qCWarning(lcMonitorStore) << "monitoring configuration not read:" << reason;
        return false;
    }
    const auto setAside = [&] {
        // Closed before the move, because Windows does not normally let an open file be renamed.
        file.close();
        const QString kept = SafeFile::moveAside(path);
        qCWarning(lcMonitorStore) << "monitoring configuration" << path
                                  << (kept.isEmpty() ? QStringLiteral("cannot be moved aside") : QStringLiteral("kept as ") + kept);
        if (damaged)
            *damaged = true;
        // Empty if the move failed, so a caller can tell "damaged and kept" from "damaged and
        // still in place".
        if (keptAs)
            *keptAs = kept;
        // Returns false so that each caller can end with "return setAside()".
        return false;
    };
    if (file.size() > maxConfigFileSize) {
        qCWarning(lcMonitorStore) << "monitoring configuration" << path << "is too large; not read";
        return setAside();
    }
    const QByteArray json = SafeFile::readAtMost(&file, maxConfigFileSize);
    // Checked again on the bytes in hand, as the file may have grown since its size was asked.
    if (json.size() > maxConfigFileSize)
        return setAside();
    // A trial parse whose records are thrown away. deserializeConfigData returns nothing, so this
    // is how a parse failure and the skipped values become known before the configuration is
    // applied.
    QObject probe;
    QString skipped;
    if (!loadTree(&probe, json, MonitorCreators::configFactory(), nullptr, &skipped)) {
        qCWarning(lcMonitorStore) << "monitoring configuration" << path << "does not parse; not applied";
        return setAside();
    }
    // A value that does not fit its field keeps the field's default; the rest applies.
    if (!skipped.isEmpty())
        qCWarning(lcMonitorStore).noquote() << "monitoring configuration" << path << "has values left at their defaults:" << skipped;
    deserializeConfigData(json);
    return true;
}
