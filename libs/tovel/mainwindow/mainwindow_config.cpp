#include "mainwindow.h"
#include "tovellog.h"

#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "toveldialogprocessing.h"
#include "helpabout.h"
#include "serializer.h"
#include "signalfiles.h"
#include "usertrace.h"

#include <safefile.h>

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>

#include <memory>

// The plug-in configuration file: offline parameter sets saved by the user
// and written to a device when the host asks through the signalling files.
namespace Tovel {

namespace {

Serializer::ObjectFactory configFactory()
{
    Serializer::ObjectFactory factory;
    const QMap<QString, ParasFactory> creators = tovelConfigFactories();
    for (auto it = creators.cbegin(); it != creators.cend(); ++it)
        factory.insert(it.key(), it.value());
    return factory;
}

template<class T>
QList<T *> named(QObject *root, const char *name)
{
    QList<T *> found;
    const QList<QObject *> objects = root->findChildren<QObject *>(QLatin1String(name));
    for (QObject *object : objects) {
        if (T *typed = qobject_cast<T *>(object))
            found.append(typed);
    }
    return found;
}

// A damaged file may put a record inside another of its kind. Each such
// record is moved up beside the outermost one, so that no record of the kind
// lies below another: the searches below then find every record under one
// group only, and dropping a record never frees one still listed.
template<class T>
void liftNested(QObject *root, const char *name)
{
    for (T *record : named<T>(root, name)) {
        QObject *outermost = nullptr;
        for (QObject *above = record->parent(); above && above != root; above = above->parent()) {
            if (above->objectName() == QLatin1String(name) && qobject_cast<T *>(above))
                outermost = above;
        }
        if (outermost)
            record->setParent(outermost->parent());
    }
}

void loadConfig(QObject *root, SerializeToXML &serializer, const QString &path)
{
    serializer.loadXml(root, path, configFactory());
    liftNested<DeviceSendCardParas>(root, "DeviceSendCardParas");
    liftNested<inputParas>(root, "inputParas");
    liftNested<InputSourceParam>(root, "InputSourceParam");
    liftNested<InputSourceEDIDParam>(root, "InputSourceEDIDParam");
    liftNested<outputParas>(root, "outputParas");
}

// Objects written under their class name without the namespace, as the
// readers look them up.
void nameTree(QObject *object)
{
    if (object->objectName().isEmpty() && object->metaObject() != &QObject::staticMetaObject) {
        QString name = QString::fromLatin1(object->metaObject()->className());
        name = name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
        object->setObjectName(name);
    }
    const QObjectList children = object->children();
    for (QObject *child : children)
        nameTree(child);
}

// A loaded output group has its own three sub-groups plus those read from
// the file: the file's values go into its own, the read ones away.
void adoptOutputChildren(outputParas *output)
{
    for (MosaicParas *m : output->findChildren<MosaicParas *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (m != output->getMosaicParas()) {
            output->setMosaicParas(m);
            delete m;
        }
    }
    for (ScalingParas *s : output->findChildren<ScalingParas *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (s != output->getScalingParas()) {
            output->setScalingParas(s);
            delete s;
        }
    }
    for (PipParas *p : output->findChildren<PipParas *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (p != output->getPipParas()) {
            output->setPipParas(p);
            delete p;
        }
    }
}

// The input group's maps from what the file gave as its children. A mapped
// record becomes a child of the map's owner: whatever else the file put
// between them may be dropped without freeing it.
void rebuildInputMaps(inputParas *input)
{
    input->m_mapInputSource.clear();
    const QList<InputSourceParam *> sources = named<InputSourceParam>(input, "InputSourceParam");
    for (InputSourceParam *source : sources) {
        source->setParent(input);
        source->m_mapEDID.clear();
        for (InputSourceEDIDParam *edid : named<InputSourceEDIDParam>(source, "InputSourceEDIDParam")) {
            edid->setParent(source);
            source->m_mapEDID.insert(enumVideoSource(edid->getSourceType()), edid);
        }
        input->m_mapInputSource.insert(enumVideoSource(source->getSourceType()), source);
    }
}

// A copy of the input tree leaves each timing's blanking at the new record's
// start value. The file and the sets read from it keep the blanking that was
// set, or the controller would get a timing without it.
void copyBlanking(inputParas *to, const inputParas *from)
{
    if (!to || !from || to == from)
        return;
    for (auto s = from->m_mapInputSource.cbegin(); s != from->m_mapInputSource.cend(); ++s) {
        const InputSourceParam *source = s.value();
        InputSourceParam *target = to->m_mapInputSource.value(s.key(), nullptr);
        if (!source || !target)
            continue;
        for (auto e = source->m_mapEDID.cbegin(); e != source->m_mapEDID.cend(); ++e) {
            InputSourceEDIDParam *timing = target->m_mapEDID.value(e.key(), nullptr);
            if (timing && e.value()) {
                timing->ValHBlank = e.value()->ValHBlank;
                timing->ValVBlank = e.value()->ValVBlank;
            }
        }
    }
}

// The set's copy, blanking included.
void copySet(DeviceSendCardParas *to, const DeviceSendCardParas *from)
{
    *to = *from;
    copyBlanking(to->m_pInputParas, from->m_pInputParas);
}

bool sameIdentity(const DeviceBaseInfo *a, const DeviceBaseInfo &b)
{
    return a->getDevModelID() == b.getDevModelID() && a->getDeviceID() == b.getDeviceID()
           && a->getCommPortName() == b.getCommPortName();
}

void applyGroups(QObject *entry, DeviceSendCardParas *target)
{
    for (inputParas *input : named<inputParas>(entry, "inputParas")) {
        rebuildInputMaps(input);
        target->setInputParas(input);
        copyBlanking(target->m_pInputParas, input);
    }
    for (outputParas *output : named<outputParas>(entry, "outputParas")) {
        adoptOutputChildren(output);
        target->setOutputParas(output);
    }
    for (colorParas *g : named<colorParas>(entry, "colorParas"))
        target->setColorParas(g);
    for (systemParas *g : named<systemParas>(entry, "systemParas"))
        target->setSystemParas(g);
    for (AudioParas *g : named<AudioParas>(entry, "AudioParas"))
        target->setAudioParas(g);
    for (thresholdParas *g : named<thresholdParas>(entry, "thresholdParas"))
        target->setThresholdParas(g);
    for (MirrorFlipParas *g : named<MirrorFlipParas>(entry, "MirrorFlipParas"))
        target->setMirrorFlipParas(g);
}

} // namespace

QString MainWindow::configFilePath()
{
    return SignalFiles::tovelConfigFilePath();
}

void MainWindow::answerHost(const QString &text)
{
    OrvantaConfig::writeOrvantaConfig(OrvantaConfig::getOrvantaConfigFilePath(), text);
}

bool MainWindow::getDeviceInfo(QObject *root, SerializeToXML serializer)
{
    DeviceSendCardParas *offline = DeviceDataAdapterForTovel::getInstance()->getOfflineDeviveParas();
    loadConfig(root, serializer, configFilePath());
    if (!offline || !offline->m_pFileDeviceInfo)
        return false;
    for (DeviceSendCardParas *entry : named<DeviceSendCardParas>(root, "DeviceSendCardParas")) {
        bool match = false;
        for (DeviceBaseInfo *info : named<DeviceBaseInfo>(entry, "DeviceBaseInfo"))
            match = match || (info->deviceIdPropertyFits() && sameIdentity(info, *offline->m_pFileDeviceInfo));
        if (!match)
            continue;
        for (inputParas *input : named<inputParas>(entry, "inputParas")) {
            qDeleteAll(named<InputSourceParam>(input, "InputSourceParam"));
            input->m_mapInputSource.clear();
            *input = *offline->m_pInputParas;
            copyBlanking(input, offline->m_pInputParas);
            input->prepareForSerializeData(input->parent());
        }
        for (outputParas *output : named<outputParas>(entry, "outputParas")) {
            adoptOutputChildren(output);
            *output = *offline->m_pOutputParas;
        }
        for (colorParas *g : named<colorParas>(entry, "colorParas"))
            *g = *offline->m_pColorParas;
        for (systemParas *g : named<systemParas>(entry, "systemParas"))
            *g = *offline->m_pSystemParas;
        for (AudioParas *g : named<AudioParas>(entry, "AudioParas"))
            *g = *offline->m_pAudioParas;
        for (thresholdParas *g : named<thresholdParas>(entry, "thresholdParas"))
            *g = *offline->m_pThresholdParas;
        for (MirrorFlipParas *g : named<MirrorFlipParas>(entry, "MirrorFlipParas"))
            *g = *offline->m_pMirrorFlipParas;
        return true;
    }
    return false;
}

void MainWindow::slot_saveMainForm()
{
    DeviceSendCardParas *offline = DeviceDataAdapterForTovel::getInstance()->getOfflineDeviveParas();
    const QString path = configFilePath();
    if (!m_pCurDeviceParas || !offline || !offline->m_pFileDeviceInfo || path.isEmpty()) {
        const QString text = tr("没有可保存的设备");
        GUserDataLogUtils::uploadUserTraceInfo(text, QString(), QString());
        GUserDataLogUtils::uploadUserResultTraceInfo(text, true);
        return;
    }
    DeviceBaseInfo *identity = offline->m_pFileDeviceInfo;
    const DeviceBaseInfo &current = m_pCurDeviceParas->m_deviceInfo;
    identity->setDevModelID(current.getDevModelID());
    identity->setCommPortName(current.getCommPortName());
    identity->setDeviceID(current.getDeviceID());
    identity->setDeviceIDAssociate(current.getDeviceIDAssociate());

    std::unique_ptr<QObject> root(new QObject);
    SerializeToXML serializer;
    if (!getDeviceInfo(root.get(), serializer)) {
        // A copy goes into the file; the adapter's own set stays where it is.
        auto *copy = new DeviceSendCardParas(offline->m_deviceInfo, true);
        copySet(copy, offline);
        for (QObject *unsaved : std::initializer_list<QObject *>{copy->m_pInfoParas, copy->m_pControlParas,
                                                                  copy->m_pPropertyParas, copy->m_pSourceParas})
            delete unsaved;
        copy->m_pInfoParas = nullptr;
        copy->m_pControlParas = nullptr;
        copy->m_pPropertyParas = nullptr;
        copy->m_pSourceParas = nullptr;
        copy->prepareForSerializeData(root.get());
    }
    nameTree(root.get());
    const bool saved = serializer.saveXml(root.get(), path, QStringList(), false, true);
    emit signal_isSaveFile(saved);
    // The status line is one line: the reason's lines run on.
    const QString reason = serializer.fileReason().isEmpty() ? SafeFile::saveFailure(path, serializer.errorString())
                                                             : serializer.fileReason();
    const QString text = saved ? tr("文件保存成功") : tr("文件保存失败：%1").arg(reason.simplified());
    GUserDataLogUtils::uploadUserTraceInfo(text, QString(), QString());
    GUserDataLogUtils::uploadUserResultTraceInfo(text, !saved);
}

bool MainWindow::deserializeSendCardParas(bool fromHost)
{
    DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
    int hostModel = -1;
    QString hostPort;
    if (fromHost) {
        // Exactly "[" decimal model "," port "]"; anything else is refused.
        static const QRegularExpression form(QStringLiteral("^\\[(-?\\d+),([^\\]]+)\\]$"));
        const QRegularExpressionMatch m = form.match(m_strDeviceInfo);
        bool ok = m.hasMatch();
        if (ok)
            hostModel = m.captured(1).toInt(&ok);
        if (!ok) {
            answerHost(QString::fromLatin1(OrvantaConfig::FailText));
            return false;
        }
        hostPort = m.captured(2);
    } else if (!adapter->getOfflineDeviveParas()) {
        return true;
    }

    // A host request builds the sets it sends apart from the offline set:
    // that one is shown and edited by the windows and must outlive it.
    std::unique_ptr<DeviceSendCardParas> hostSet;
    std::unique_ptr<QObject> root(new QObject);
    SerializeToXML serializer;
    loadConfig(root.get(), serializer, configFilePath());
    for (DeviceSendCardParas *entry : named<DeviceSendCardParas>(root.get(), "DeviceSendCardParas")) {
        const QList<DeviceBaseInfo *> identities = named<DeviceBaseInfo>(entry, "DeviceBaseInfo");
        bool skip = false;
        for (DeviceBaseInfo *info : identities) {
            if (!info->deviceIdPropertyFits()) {
                // A wrapped index would name another controller of the port.
                const QString text = tr("配置文件中的设备编号%1超出范围，未向设备写入参数；"
                                        "请在离线模式下重新添加该设备并保存参数后再试")
                                         .arg(info->deviceIdPropertyWritten());
                qCWarning(lcTovel) << "configuration file entry refused, device index"
                                   << info->deviceIdPropertyWritten();
                GUserDataLogUtils::uploadUserTraceInfo(text, QString(), QString());
                GUserDataLogUtils::uploadUserResultTraceInfo(text, true);
                if (fromHost) {
                    answerHost(QString::fromLatin1(OrvantaConfig::FailText));
                    return false;
                }
                skip = true;
                continue;
            }
            if (fromHost) {
                if (info->getDevModelID() != hostModel) {
                    answerHost(QString::fromLatin1(OrvantaConfig::FailText));
                    return false;
                }
                DeviceBaseInfo identity;
                identity.setDevModelID(hostModel);
                identity.setCommPortName(hostPort);
                identity.setDeviceID(info->getDeviceID());
                identity.setDeviceIDAssociate(info->getDeviceIDAssociate());
                if (!hostSet || !(hostSet->m_deviceInfo == identity)) {
                    hostSet = std::make_unique<DeviceSendCardParas>(identity, true);
                    hostSet->m_pCapability = adapter->offlineCapability(hostModel);
                }
                hostSet->setDeviceBaseInfo(&identity);
            } else {
                DeviceSendCardParas *offline = adapter->getOfflineDeviveParas();
                // Entries of other devices are passed over.
                if (sameIdentity(info, offline->m_deviceInfo))
                    offline->setDeviceBaseInfo(info);
                else
                    skip = true;
            }
        }
        if (skip)
            continue;
        // The byte-wide values keep only their low byte of what the file
        // gave: such an entry would reach the controller wrapped.
        QString cut;
        for (AudioParas *g : named<AudioParas>(entry, "AudioParas"))
            cut = cut.isEmpty() ? g->cutPropertyValue() : cut;
        for (MirrorFlipParas *g : named<MirrorFlipParas>(entry, "MirrorFlipParas"))
            cut = cut.isEmpty() ? g->cutPropertyValue() : cut;
        if (!cut.isEmpty()) {
            const QString text = tr("配置文件中的参数超出设备可接受的范围（%1），"
                                    "未向设备写入任何参数；请在离线模式下重新设置并保存该设备的参数后再试")
                                     .arg(cut);
            qCWarning(lcTovel) << "configuration file entry refused, value out of range:" << cut;
            GUserDataLogUtils::uploadUserTraceInfo(text, QString(), QString());
            GUserDataLogUtils::uploadUserResultTraceInfo(text, true);
            if (fromHost) {
                answerHost(QString::fromLatin1(OrvantaConfig::FailText));
                return false;
            }
            continue;
        }
        DeviceSendCardParas *offline = adapter->getOfflineDeviveParas();
        if (fromHost && !hostSet && offline) {
            // An entry without identity first: the offline device's, as a copy.
            hostSet = std::make_unique<DeviceSendCardParas>(offline->m_deviceInfo, true);
            copySet(hostSet.get(), offline);
        }
        DeviceSendCardParas *target = fromHost ? hostSet.get() : offline;
        if (!target)
            continue;
        applyGroups(entry, target);
        auto *set = new DeviceSendCardParas(target->m_deviceInfo, true);
        copySet(set, target);
        adapter->setofflineDeviceParasList(set);
    }
    return true;
}

void MainWindow::slot_dataChanged(const QString &data)
{
    m_strDeviceInfo = data;
    TovelConfig::writeTovelConfig(TovelConfig::getTovelConfigFilePath(), QString::fromLatin1(TovelConfig::ResumeText));
}

void MainWindow::slot_sendResults(bool res)
{
    if (!res) {
        qCDebug(lcTovel) << "通知结果~~~~~~~~~~~~~~~~~~~~~~~~~~~";
        return;
    }
    DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
    if (!QFileInfo::exists(configFilePath())) {
        answerHost(QString::fromLatin1(OrvantaConfig::DoneText));
        return;
    }
    adapter->clearDeviceParasList();
    // A refused request has had its one answer already.
    if (deserializeSendCardParas(true))
        adapter->apply_tovelData();
}

} // namespace Tovel
