#include "send/screensendarea.h"

#include "send/editorcommonfunction.h"
#include "send/hwaccessorsender.h"
#include "send/hwscreentpdoaccessor.h"

#include "adapter/devicedataadapter.h"
#include "adapter/monitorpause.h"
#include "adapter/outputshint.h"
#include "cabinetlib/portcapacity.h"
#include "editor/cabinetcontrol.h"
#include "editor/devicecontrol.h"
#include "editor/editortypes.h"
#include "editor/portload.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "startup/screeninfpublisher.h"

#include "cabinetinfo.h"
#include "capabilityproperty.h"
#include "changecabinetmanager.h"
#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"
#include "dialogprocessing.h"
#include "orvservermessageproxy.h"

#include <QGraphicsItem>
#include <QLoggingCategory>

#include <algorithm>
#include <memory>

namespace {

Q_LOGGING_CATEGORY(lcSend, "orvanta.send", QtInfoMsg)

// The save results come late when a card is slow; the adapter's requests
// end long before this.
constexpr int SaveDeadlineMs = 30000;

QMap<int, DeviceCapability *> capabilityMap()
{
    DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance();
    return collection ? collection->getDeviceCapMap() : QMap<int, DeviceCapability *>();
}

// Nothing to send because no device has a described output: why, else "".
QString noOutputsText(const QList<DeviceBaseInfo *> &devices)
{
    return OutputsHint::forDevices(devices);
}

bool containsEqual(const QList<DeviceBaseInfo *> &list, const DeviceBaseInfo *device)
{
    return std::any_of(list.cbegin(), list.cend(),
                       [device](const DeviceBaseInfo *d) { return d && device && *d == *device; });
}

void deleteZones(QList<ScreenDataInEditZone *> &zones)
{
    qDeleteAll(zones);
    zones.clear();
}

} // namespace

ScreenSendArea::ScreenSendArea(WindowFrame *window, DeviceList *devices, ScreenEditorArea *editor,
                               DeviceDataAdapter *adapter, ScreenInfPublisher *publisher)
    : QObject(window ? window->widget() : nullptr),
      m_window(window),
      m_devices(devices),
      m_editor(editor),
      m_adapter(adapter),
      m_publisher(publisher)
{
    // A screen's software space packs on threads whose first set-up costs
    // more than the packing; it is paid now rather than at the first send.
    HWScreenDataAccessor::warmUpPacking();
    m_saveDeadline.setSingleShot(true);
    connect(&m_saveDeadline, &QTimer::timeout, this, [this] {
        if (m_isWaitingResult)
            endSave(false);
    });
    if (m_adapter)
        connect(m_adapter, &DeviceDataAdapter::signals_NotifyCompletedEvent, this, &ScreenSendArea::slot_deviceResult);
    watchScenes();
}

ScreenSendArea::~ScreenSendArea()
{
    // A run still under way packs from the maps released below.
    delete m_accessor;
    releaseSendMaps();
    ScreenDataConvertor::deleteObject(&m_storedScreens);
    if (m_tpdo)
        slot_sendScreenDataComplete(m_tpdo, false);
    for (ScreenDataInEditZone *zone : qAsConst(m_validScreens)) {
        qDeleteAll(zone->cabinets);
        delete zone;
    }
    HWAccessorSender::deleteInstance();
}

// ---- helpers ------------------------------------------------------------------------------

QWidget *ScreenSendArea::parentWidget() const
{
    return m_window ? m_window->widget() : nullptr;
}

QList<SceneView *> ScreenSendArea::views() const
{
    return m_editor ? m_editor->views() : QList<SceneView *>();
}

QList<DeviceBaseInfo *> ScreenSendArea::currentDevices() const
{
    return m_devices ? m_devices->currentDevices() : QList<DeviceBaseInfo *>();
}

QList<DeviceBaseInfo *> ScreenSendArea::onlineDevices() const
{
    return m_devices ? m_devices->publishedDevices() : QList<DeviceBaseInfo *>();
}

bool ScreenSendArea::isOnline() const
{
    return m_window && m_window->getBOnlineModel();
}

void ScreenSendArea::showProgress(const QString &text)
{
    if (Dialog_Processing *dialog = m_window ? m_window->progressDialog() : nullptr) {
        dialog->setTextLabelValue(text, false);
        dialog->showNormal();
    }
}

void ScreenSendArea::hideProgress()
{
    Dialog_Processing *dialog = m_window ? m_window->progressDialog() : nullptr;
    if (dialog && dialog->isVisible())
        dialog->hide();
}

void ScreenSendArea::setHighSpeed(bool on)
{
    if (auto *proxy = dynamic_cast<OrvServerMessageProxy *>(m_adapter ? m_adapter->linkProxy() : nullptr))
        proxy->IsHighSpeed(on);
}

QString ScreenSendArea::portKey(const QString &portName, int deviceId, int portIndex)
{
    return portName + QLatin1Char('-') + QString::number(qint8(deviceId)) + QLatin1Char('-')
        + QString::number(qint8(portIndex));
}

// ---- HardwareArea -------------------------------------------------------------------------

bool ScreenSendArea::sendToHardware()
{
    on_sendToHW();
    return true;
}

bool ScreenSendArea::saveToHardware()
{
    on_saveToHW();
    return true;
}

// ---- collection ---------------------------------------------------------------------------

QList<ScreenDataInEditZone *> ScreenSendArea::getScreenDataList(const QList<DeviceBaseInfo *> &devices,
                                                               bool &conflict) const
{
    QList<ScreenDataInEditZone *> result;
    QStringList seen;
    for (SceneView *view : views()) {
        if (!view || !view->scene())
            continue;
        auto *zone = new ScreenDataInEditZone;
        zone->uuid = view->scene()->getSceneUuid();
        for (DeviceBaseInfo *device : devices) {
            if (DeviceControl *frame = view->deviceControl(device)) {
                const QPointF l = frame->location();
                zone->devicePoints.insert(device, QPoint(int(l.x()), int(l.y())));
            }
        }
        QStringList keys;
        const QList<QGraphicsItem *> items = view->scene()->items();
        for (QGraphicsItem *item : items) {
            if (item->type() != EditorItem::Cabinet)
                continue;
            CabinetInfo *info = static_cast<CabinetControl *>(item)->cabinetInfo();
            if (!info || !info->isBelongDevice() || !info->isConnected())
                continue;
            zone->cabinets.append(info);
            const DeviceBaseInfo *device = info->getDeviceInfo();
            const QString key = portKey(device->getCommPortName(), device->getDeviceID(), info->getUnPortID());
            if (!keys.contains(key))
                keys.append(key);
        }
        if (zone->cabinets.isEmpty())
            delete zone;
        else
            result.append(zone);
        for (const QString &key : qAsConst(keys)) {
            if (seen.contains(key)) {
                conflict = true;
                deleteZones(result);
                return result;
            }
            seen.append(key);
        }
    }
    return result;
}

bool ScreenSendArea::GetDeviceScreenParam(QMap<DeviceBaseInfo *, ScreenData *> &map)
{
    const QMap<int, DeviceCapability *> caps = capabilityMap();
    for (DeviceBaseInfo *device : currentDevices()) {
        if (!device || device->getDevOnlineState() != 1)
            continue;
        QList<CabinetInfo *> *copies = EditorCommonFunction::getCabinetsByDeviceInf(views(), device, true, true);
        if (!copies->isEmpty()) {
            auto *data = new ScreenData;
            data->cabinets = *copies;
            copies->clear();
            data->dviOffset = GetDeviceDviOffset(device);
            // A model without capability record neither rotates nor saves.
            const DeviceCapability *cap = caps.value(device->getDevModelID(), nullptr);
            if (cap && cap->m_sendProperty) {
                data->rotate = cap->m_sendProperty->Rotate;
                data->sendScreenAndSave = cap->m_sendProperty->SendScreenAndSave;
            }
            // The send keeps its own device records, so that nothing it
            // holds goes away with an edit of the device list.
            DeviceBaseInfo *key = nullptr;
            for (DeviceBaseInfo *own : qAsConst(m_sendDevices))
                if (*own == *device)
                    key = own;
            if (!key) {
                key = new DeviceBaseInfo(*device);
                m_sendDevices.append(key);
            }
            if (ScreenData *old = map.value(key, nullptr)) {
                qDeleteAll(old->cabinets);
                delete old;
            }
            map.insert(key, data);
        }
        qDeleteAll(*copies);
        delete copies;
    }
    return true;
}

void ScreenSendArea::getScreenInfoOfPort(const QList<ScreenDataInEditZone *> *zones)
{
    m_lsPortKey.clear();
    if (!zones)
        return;
    for (const ScreenDataInEditZone *zone : *zones) {
        for (const CabinetInfo *cabinet : zone->cabinets) {
            const DeviceBaseInfo *device = cabinet->getDeviceInfo();
            const QString key = portKey(device->getCommPortName(), device->getDeviceID(), cabinet->getUnPortID());
            if (!m_lsPortKey.contains(key))
                m_lsPortKey.append(key);
        }
    }
}

QList<int> ScreenSendArea::differentElements(QList<int> values)
{
    std::sort(values.begin(), values.end());
    QList<int> result;
    for (int i = 0; i < values.size(); ++i)
        if (i == 0 || values.at(i) != values.at(i - 1))
            result.append(values.at(i));
    return result;
}

// ---- port load ----------------------------------------------------------------------------

bool ScreenSendArea::isBeyondPortMaxLoadingPixels()
{
    bool result = false;
    const QList<DeviceBaseInfo *> devices = currentDevices();
    if (devices.isEmpty() || !m_editor)
        return false;
    const PortLoadSummary summary = PortLoad::compute(devices, m_editor->scenes());
    for (int i = 0; i < devices.size(); ++i) {
        DeviceBaseInfo *device = devices.at(i);
        DevicePropertyData *record = nullptr;
        // The record of this very device (the adapter's list holds only the
        // online ones, in another order).
        if (m_adapter && device)
            m_adapter->GetSendDeviceData(device, record);
        if (!record || i >= summary.keys.size())
            continue;
        const double limit = PortCapacity::getPortMaxLoadingPixels(
            record->m_coaxialFlag ? PortCapacity::Coaxial : PortCapacity::Ethernet, !device->getIsEnabled8BitLoad());
        const QList<StructPortLoadInfo> loads = summary.loads.value(summary.keys.at(i));
        for (int port = 0; port < device->getPortCount() && port < loads.size(); ++port) {
            if (loads.at(port).load > limit) {
                m_beyondDevKey = record->m_key;
                m_beyondPortName = device->getCommPortName();
                m_beyondDeviceId = device->getDeviceID();
                m_beyondPort = port;
                result = true;
                break;
            }
        }
    }
    return result;
}

QString ScreenSendArea::loadQuestionText() const
{
    bool coaxial = false;
    for (const DeviceBaseInfo *device : currentDevices()) {
        if (device && device->getCommPortName() == m_beyondPortName && device->getDeviceID() == m_beyondDeviceId
            && EditorCommonFunction::isDeviceSurpportCoaxial(device->getDevModelID()))
            coaxial = true;
    }
    const QString word = coaxial ? tr("同轴口:") : tr("网口:");
    return tr("发送卡:") + m_beyondPortName + QLatin1Char('-') + QString::number(m_beyondDeviceId + 1)
        + QLatin1Char(',') + word + QString::number(m_beyondPort + 1) + tr("超出带载能力，是否继续？");
}

// ---- DVI offsets --------------------------------------------------------------------------

QPoint ScreenSendArea::changeCurrDeviceDviOffset(DeviceControl *frame)
{
    if (!frame || !frame->getDeviceInfo())
        return QPoint(0, 0);
    DeviceBaseInfo *device = frame->getDeviceInfo();
    DevicePropertyData *record = nullptr;
    if (m_adapter)
        m_adapter->GetSendDeviceData(device, record);
    // One offset per screen in which the device has a frame.
    QList<QPoint> offsets;
    for (SceneView *view : views()) {
        if (DeviceControl *own = view ? view->deviceControl(device) : nullptr)
            offsets.append(own->ptOffset());
    }
    QPoint offset(0, 0);
    if (!offsets.isEmpty()) {
        offset = offsets.first();
        for (const QPoint &p : qAsConst(offsets)) {
            offset.setX(std::min(offset.x(), p.x()));
            offset.setY(std::min(offset.y(), p.y()));
        }
    }
    if (offset.x() < 0)
        offset = QPoint(0, 0);
    if (record) {
        record->m_inputParam.dviOffsetX = qint16(offset.x());
        record->m_inputParam.dviOffsetY = qint16(offset.y());
    }
    return offset;
}

void ScreenSendArea::sendDeviceDVIOffset(QPoint offset, DeviceBaseInfo *device)
{
    if (!device || !m_adapter || !EditorCommonFunction::isDeviceSurpportRotation(device->getDevModelID()))
        return;
    m_adapter->setCurrentDevice({device}, {}, {});
    m_adapter->setCurrentDeviceDVIOffsetX(offset.x());
    m_adapter->setCurrentDeviceDVIOffsetY(offset.y());
}

QPoint ScreenSendArea::GetDeviceDviOffset(DeviceBaseInfo *device) const
{
    DevicePropertyData *record = nullptr;
    if (m_adapter && device)
        m_adapter->GetSendDeviceData(device, record);
    if (!record)
        return QPoint(0, 0);
    return QPoint(record->m_inputParam.dviOffsetX, record->m_inputParam.dviOffsetY);
}

void ScreenSendArea::slot_deviceEnterEditMode(DeviceControl *frame, bool entering)
{
    if (entering || !frame)
        return;
    const QPoint offset = changeCurrDeviceDviOffset(frame);
    DeviceBaseInfo *device = frame->getDeviceInfo();
    if (device && device->getDevOnlineState() == 1 && isOnline())
        sendDeviceDVIOffset(offset, device);
}

void ScreenSendArea::updateAllScreenOffset(bool zonePosition)
{
    EditorCommonFunction::ScreenRectMap map;
    if (!EditorCommonFunction::getAllScreenRectInfo(views(), currentDevices(), zonePosition, &map))
        return;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        for (const ScreenInfoInDevice *rect : qAsConst(*it.value())) {
            for (SceneView *view : views()) {
                if (!view->scene() || view->scene()->getSceneUuid() != rect->screenId)
                    continue;
                if (DeviceControl *frame = view->deviceControl(it.key()))
                    frame->setPtOffset(QPoint(rect->x, rect->y));
            }
        }
    }
    CommonFunction::deleteAllScreenRectInfo(map);
}

void ScreenSendArea::projectLoaded()
{
    setSendColour(true);
    updateAllScreenOffset(false);
}

// ---- the send command ---------------------------------------------------------------------

void ScreenSendArea::releaseSendMaps()
{
    m_readBackQueue.clear();
    ScreenDataConvertor::deleteObject(&m_softSpaceMap);
    for (ScreenData *data : qAsConst(m_screenDataMap)) {
        qDeleteAll(data->cabinets);
        delete data;
    }
    m_screenDataMap.clear();
    qDeleteAll(m_sendDevices);
    m_sendDevices.clear();
}

void ScreenSendArea::saveValidHWScreenData(const QList<ScreenDataInEditZone *> &zones)
{
    QList<ScreenDataInEditZone *> copies;
    for (const ScreenDataInEditZone *zone : zones) {
        auto *copy = new ScreenDataInEditZone;
        copy->uuid = zone->uuid;
        copy->devicePoints = zone->devicePoints;
        for (const CabinetInfo *cabinet : zone->cabinets)
            copy->cabinets.append(new CabinetInfo(*cabinet));
        copies.append(copy);
    }
    for (ScreenDataInEditZone *zone : qAsConst(m_validScreens)) {
        qDeleteAll(zone->cabinets);
        delete zone;
    }
    m_validScreens = copies;
    // The device keys name devices of the moment only; nothing reads them later.
    for (ScreenDataInEditZone *zone : qAsConst(m_validScreens))
        zone->devicePoints.clear();
}

void ScreenSendArea::on_sendToHW()
{
    if (m_sending)
        return;
    // A real-time run writes the same registers: the send follows it.
    if (m_tpdo) {
        m_sendAfterRealTime = true;
        return;
    }
    QWidget *parent = parentWidget();
    if (onlineDevices().isEmpty()) {
        CustomMegBox::waringMessageBox(parent, tr("提示"), tr("无在线设备，不允许发送!"), tr("确定"));
        return;
    }
    releaseSendMaps();
    if (!isOnline()) {
        if (!m_devices || !m_devices->macthDevicesInfo())
            return;
        if (m_devices->takeDevicesMatched())
            m_askRcvFiles = true;
    }
    bool conflict = false;
    QList<ScreenDataInEditZone *> zones = getScreenDataList(currentDevices(), conflict);
    if (conflict) {
        deleteZones(zones);
        CustomMegBox::waringMessageBox(parent, tr("提示"),
                                       tr("设备同一网口下的接收卡，不能设置在不同的显示屏中!"), tr("确定"));
        return;
    }
    if (zones.isEmpty()) {
        const QString missing = noOutputsText(currentDevices());
        CustomMegBox::waringMessageBox(parent, tr("提示"), missing.isEmpty() ? tr("无数据发送!") : missing,
                                       tr("确定"));
        return;
    }
    if (m_backupPortCheck && !m_backupPortCheck(zones)) {
        deleteZones(zones);
        return;
    }
    if (isBeyondPortMaxLoadingPixels()
        && CustomMegBox::questionMessageBox(parent, tr("提示"), loadQuestionText(), tr("是"), tr("否")) == 0) {
        deleteZones(zones);
        return;
    }
    ScreenDataConvertor::getScreenDataInSoftSpace(&zones, &m_softSpaceMap);
    saveValidHWScreenData(zones);
    deleteZones(zones);
    if (m_softSpaceMap.isEmpty()) {
        CustomMegBox::waringMessageBox(parent, tr("提示"), tr("无数据发送!"), tr("确定"));
        return;
    }
    GetDeviceScreenParam(m_screenDataMap);
    if (m_askRcvFiles) {
        if (m_receivingFilesCheck && m_receivingFilesCheck(sendCabinets())) {
            if (CustomMegBox::questionMessageBox(parent, tr("提示"), tr("是否发送接收卡配置文件？"), tr("是"),
                                                 tr("否"))
                == 1)
                m_sendRcvFiles = true;
        } else {
            m_sendRcvFiles = false;
        }
        m_askRcvFiles = false;
    } else if (m_sendRcvFiles && m_receivingFilesCheck) {
        // The choice outlives a send that failed before its packages, the
        // cabinets collected then do not: the screen may have been rewired
        // since, and a package must reach the card its cabinet sits on now.
        m_receivingFilesCheck(sendCabinets());
    }

    m_sending = true;
    MonitorPause::instance().pause();
    auto *accessor = new HWScreenDataAccessor(m_adapter ? m_adapter->linkProxy() : nullptr, &m_softSpaceMap,
                                              m_screenDataMap);
    m_accessor = accessor;
    accessor->setMainProgramVariant(true);
    connect(accessor, &HWAccessorResData::notifySendBkResult, this, &ScreenSendArea::completeScreenDataAccessor);
    // Shown before the run starts, so that a run that ends at once hides it.
    showProgress(tr("正在发送屏体信息，请稍候。"));
    accessor->writeScreenDataToSoftwareSpace();
}

void ScreenSendArea::completeScreenDataAccessor(QList<DataSendRes *> failures, bool ok)
{
    if (QObject *accessor = sender())
        accessor->deleteLater();
    for (const DataSendRes *failure : failures)
        qCWarning(lcSend) << "screen data step failed: kind" << failure->kind << failure->portName;
    if (!m_sending)
        return;
    if (!ok) {
        releaseSendMaps();
        endSend(false);
        return;
    }
    // From here the cards hold these screens, whatever the later steps do.
    // Each card's screens are taken back as a read gives them in an
    // event-loop turn of their own: all cards at once held the window for
    // a second at 30,000 cabinets.
    ScreenDataConvertor::deleteObject(&m_storedScreens);
    m_readBackQueue = m_softSpaceMap.keys();
    readBackInTurns();
}

void ScreenSendArea::readBackInTurns()
{
    if (!m_sending) {
        m_readBackQueue.clear();
        return;
    }
    if (!m_readBackQueue.isEmpty()) {
        DeviceBaseInfo *device = m_readBackQueue.takeFirst();
        SoftSpaceScreenMap one;
        one.insert(device, m_softSpaceMap.value(device, nullptr));
        const SoftSpaceScreenMap read = HWScreenDataAccessor::readBackOf(one);
        for (auto it = read.cbegin(); it != read.cend(); ++it)
            m_storedScreens.insert(it.key(), it.value());
        QMetaObject::invokeMethod(this, &ScreenSendArea::readBackInTurns, Qt::QueuedConnection);
        return;
    }
    // The montage writes go out before the chain goes on, so that the
    // monitoring pause covers them too.
    const QList<DeviceBaseInfo *> sync = EditorCommonFunction::getSupportSyncDevice(m_softSpaceMap.keys());
    if (sync.isEmpty()) {
        continueAfterMontage();
        return;
    }
    HWAccessorSender *montage = HWAccessorSender::getInstance(m_adapter ? m_adapter->linkProxy() : nullptr);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(montage, &HWAccessorSender::signal_completedScreenMontageCtrl, this, [this, connection] {
        disconnect(*connection);
        continueAfterMontage();
    });
    montage->screenMontageCtrlForAllDevInf(sync);
}

void ScreenSendArea::continueAfterMontage()
{
    if (!m_chain) {
        continueAfterHotBackup(true);
        return;
    }
    auto reported = std::make_shared<bool>(false);
    QPointer<ScreenSendArea> self(this);
    m_chain([self, reported](bool hotBackupOk) {
        if (!self || *reported)
            return;
        *reported = true;
        self->continueAfterHotBackup(hotBackupOk);
    });
}

void ScreenSendArea::continueAfterHotBackup(bool hotBackupOk)
{
    if (!m_sending)
        return;
    if (!m_cardChain) {
        releaseSendMaps();
        endSend(hotBackupOk);
        return;
    }
    auto reported = std::make_shared<bool>(false);
    QPointer<ScreenSendArea> self(this);
    m_cardChain(m_sendRcvFiles, [self, reported, hotBackupOk](bool cardsOk) {
        if (!self || *reported)
            return;
        *reported = true;
        // The choice holds for one send's packages.
        self->m_sendRcvFiles = false;
        self->releaseSendMaps();
        self->endSend(hotBackupOk && cardsOk);
    });
}

QList<CabinetInfo *> ScreenSendArea::sendCabinets() const
{
    QList<CabinetInfo *> cabinets;
    for (const ScreenData *data : m_screenDataMap)
        cabinets << data->cabinets;
    return cabinets;
}

void ScreenSendArea::endSend(bool ok)
{
    publishStoredScreens();
    NotifySendScreenResult(ok);
}

// The screens just stored are the cards' screens: the seam and multi-batch
// adjustments and the start page take them as if read back.
void ScreenSendArea::publishStoredScreens()
{
    if (m_storedScreens.isEmpty())
        return;
    // Made as a read makes them: the publisher takes them over.
    if (m_publisher)
        m_publisher->takeDeviceScreenInfo(m_storedScreens);
    ScreenDataConvertor::deleteObject(&m_storedScreens);
}

void ScreenSendArea::NotifySendScreenResult(bool ok)
{
    hideProgress();
    QWidget *parent = parentWidget();
    if (ok) {
        const QMap<int, DeviceCapability *> caps = capabilityMap();
        const QList<DeviceBaseInfo *> online = onlineDevices();
        for (SceneView *view : views()) {
            if (!view || !view->scene())
                continue;
            for (DeviceControl *frame : view->scene()->getDeviceList()) {
                DeviceBaseInfo *device = frame->getDeviceInfo();
                if (!device || device->getDevOnlineState() != 1 || !containsEqual(online, device))
                    continue;
                const QPoint offset = changeCurrDeviceDviOffset(frame);
                sendDeviceDVIOffset(offset, device);
                const DeviceCapability *cap = caps.value(device->getDevModelID(), nullptr);
                if (cap && cap->IsSupport0220Address && m_adapter)
                    m_adapter->setCurrentDeviceOffset(device, offset.x(), offset.y());
            }
        }
    }
    const bool wasSending = m_sending;
    m_sending = false;
    emit signal_sendFinished(ok);
    if (ok)
        CustomMegBox::informationMessageBox(parent, tr("提示"), tr("屏体信息发送成功!"), tr("确定"));
    else
        CustomMegBox::criticalMessageBox(parent, tr("错误"), tr("屏体信息发送失败!"), tr("确定"));
    if (wasSending)
        MonitorPause::instance().resume();
    if (m_tpdoPending && !m_tpdo)
        QMetaObject::invokeMethod(this, &ScreenSendArea::cabinetChangeTPDO, Qt::QueuedConnection);
}

// ---- colour values ------------------------------------------------------------------------

void ScreenSendArea::sendNextData(enum_sendDataType passed)
{
    if (!m_sendColour)
        return;
    enum_sendDataType next = GlobalBrightness;
    switch (passed) {
    case GlobalBrightness: next = RedBrightness; break;
    case RedBrightness: next = GreenBrightness; break;
    case GreenBrightness: next = BlueBrightness; break;
    case Gamma: next = RedBrightness; break;
    default:
        // Blue ends a screen; the next screen starts again.
        ++m_colourScreenIndex;
        next = GlobalBrightness;
        break;
    }
    if (m_colourStep)
        m_colourStep(m_colourScreenIndex, next);
}

// ---- save to flash ------------------------------------------------------------------------

void ScreenSendArea::on_saveToHW()
{
    if (!isOnline() || m_isWaitingResult)
        return;
    if (onlineDevices().isEmpty()) {
        CustomMegBox::waringMessageBox(parentWidget(), tr("提示"), tr("无在线设备，不允许固化!"), tr("确定"));
        return;
    }
    if (!m_adapter)
        return;
    showProgress(tr("正在保存硬件信息，请稍后..."));
    m_senderSaved = false;
    m_receiverSaved = false;
    m_isWaitingResult = true;
    m_saveDeadline.start(std::max(1, int(SaveDeadlineMs * DeviceDataAdapter::timeScale())));
    m_adapter->SaveParameter(currentDevices(), {});
}

void ScreenSendArea::slot_deviceResult(void *, ResultDataOfDevice *result)
{
    if (!result)
        return;
    // Every receiver releases the result, this one's or not; others may look
    // at it too, so it goes when control returns.
    result->deleteLater();
    if (!m_isWaitingResult)
        return;
    const bool senderResult = result->parametersSaved;
    const bool receiverResult = result->scannerParametersSaved;
    if (!senderResult && !receiverResult)
        return;
    const bool ok = result->resultType() == EResultType::ok;
    if (m_window)
        m_window->setStatusBarMsg(ok ? tr("固化成功！") : tr("固化失败！"), !ok);
    if (!ok) {
        endSave(false);
        return;
    }
    m_senderSaved = m_senderSaved || senderResult;
    m_receiverSaved = m_receiverSaved || receiverResult;
    if (m_senderSaved && m_receiverSaved) {
        m_isWaitingResult = false;
        m_saveDeadline.stop();
        // The cards need a moment after saving before they answer again.
        QTimer::singleShot(std::max(1, int(4000 * DeviceDataAdapter::timeScale())), this, [this] { endSave(true); });
    }
}

void ScreenSendArea::endSave(bool ok)
{
    m_isWaitingResult = false;
    m_saveDeadline.stop();
    hideProgress();
    emit signal_saveFinished(ok);
    if (ok)
        CustomMegBox::informationMessageBox(parentWidget(), tr("提示"), tr("固化成功！"), tr("确定"));
    else
        CustomMegBox::criticalMessageBox(parentWidget(), tr("提示"), tr("固化失败！"), tr("确定"));
}

// ---- real-time sending --------------------------------------------------------------------

void ScreenSendArea::watchScenes()
{
    if (!m_editor)
        return;
    for (ScreenScene *scene : m_editor->scenes()) {
        connect(scene, &ScreenScene::signal_screenDataChanged, this, &ScreenSendArea::slot_currScreenDataChanged,
                Qt::UniqueConnection);
        connect(scene, &ScreenScene::signal_enterEditMode, this, &ScreenSendArea::slot_deviceEnterEditMode,
                Qt::UniqueConnection);
    }
}

void ScreenSendArea::slot_currScreenDataChanged()
{
    cabinetChangeTPDO();
}

void ScreenSendArea::cabinetChangeTPDO()
{
    if (!isOnline() || currentDevices().isEmpty()) {
        m_tpdoPending = false;
        return;
    }
    // One run at a time; what changes meanwhile goes out with the next run.
    if (m_tpdo || m_sending) {
        m_tpdoPending = true;
        return;
    }
    m_tpdoPending = false;
    bool conflict = false;
    QList<ScreenDataInEditZone *> zones = getScreenDataList(currentDevices(), conflict);
    deleteZones(zones);
    if (conflict) {
        if (m_window)
            m_window->setStatusBarMsg(tr("设备同一网口下的接收卡,不能设置在不同的显示屏中,实时数据发送失败!"), true);
        return;
    }
    const QMap<int, DeviceCapability *> caps = capabilityMap();
    QList<int> models;
    for (const DeviceBaseInfo *device : onlineDevices()) {
        const DeviceCapability *cap = device ? caps.value(device->getDevModelID(), nullptr) : nullptr;
        if (cap && cap->m_sendProperty && cap->m_sendProperty->RealTime && !models.contains(device->getDevModelID()))
            models.append(device->getDevModelID());
    }
    SceneView *current = m_editor ? m_editor->currentView() : nullptr;
    HWScreenTPDOAccessor::CabinetMap *found =
        EditorCommonFunction::getAllCabinetOfDevByCurSelectCabinet(views(), current, models, true, true);
    if (found->isEmpty()) {
        delete found;
        return;
    }
    // The run keeps its own device records: a cabinet (and the device record
    // inside it) deleted during the run is not touched.
    auto *cabinets = new HWScreenTPDOAccessor::CabinetMap;
    auto *offsets = new HWScreenTPDOAccessor::OffsetMap;
    for (auto it = found->cbegin(); it != found->cend(); ++it) {
        auto *device = new DeviceBaseInfo(*it.key());
        m_tpdoDevices.append(device);
        cabinets->insert(device, it.value());
        offsets->insert(device, GetDeviceDviOffset(it.key()));
    }
    delete found;

    MonitorPause::instance().pause();
    if (m_devices && m_devices->currentDevice()) {
        for (SceneView *view : views()) {
            if (DeviceControl *frame = view->deviceControl(m_devices->currentDevice())) {
                changeCurrDeviceDviOffset(frame);
                break;
            }
        }
    }
    setHighSpeed(true);
    m_tpdo = new HWScreenTPDOAccessor(m_adapter ? m_adapter->linkProxy() : nullptr, caps);
    connect(m_tpdo, &HWScreenTPDOAccessor::signal_sendScreenDataComplete, this,
            &ScreenSendArea::slot_sendScreenDataComplete);
    m_tpdo->startSendScreenData(cabinets, offsets);
}

void ScreenSendArea::slot_sendScreenDataComplete(void *accessor, bool ok)
{
    auto *run = static_cast<HWScreenTPDOAccessor *>(accessor);
    if (!run || run != m_tpdo)
        return;
    m_tpdo = nullptr;
    setHighSpeed(false);
    if (HWScreenTPDOAccessor::CabinetMap *cabinets = run->getSendCabinet()) {
        for (QList<CabinetInfo *> *list : qAsConst(*cabinets)) {
            qDeleteAll(*list);
            delete list;
        }
        delete cabinets;
    }
    delete run->getDviOffset();
    qDeleteAll(m_tpdoDevices);
    m_tpdoDevices.clear();
    run->deleteLater();
    MonitorPause::instance().resume();
    emit signal_realTimeFinished(ok);
    if (m_sendAfterRealTime) {
        m_sendAfterRealTime = false;
        QMetaObject::invokeMethod(this, &ScreenSendArea::on_sendToHW, Qt::QueuedConnection);
    } else if (m_tpdoPending) {
        QMetaObject::invokeMethod(this, &ScreenSendArea::cabinetChangeTPDO, Qt::QueuedConnection);
    }
}

// ---- reloading ----------------------------------------------------------------------------

void ScreenSendArea::structureScreen(const QList<ScreenDataInEditZone *> &screens)
{
    if (screens.isEmpty() || !m_editor)
        return;
    // Each tab is announced with the stored screen's uuid and name, the
    // scene making its own items from the records.
    m_editor->structureScreen(screens, true);
    watchScenes();
}

void ScreenSendArea::reloadScreenDataInDevice()
{
    const QList<ScreenDataInEditZone *> stored =
        m_publisher ? *m_publisher->getScreenData() : QList<ScreenDataInEditZone *>();
    QWidget *parent = parentWidget();
    if (CustomMegBox::questionMessageBox(parent, tr("提示"), tr("是否要更新硬件中的屏体数据到编辑区?"), tr("是"),
                                         tr("否"))
        == 1) {
        if (stored.isEmpty()) {
            // Nothing in the editor changes, so there is nothing to save
            // first; the user learns why the tabs stay.
            CustomMegBox::waringMessageBox(
                parent, tr("提示"), tr("设备中没有读到屏体数据，编辑区保持不变。发送屏体后，设备会保存它。"),
                tr("确定"));
        } else if (CustomMegBox::questionMessageBox(parent, tr("提示"), tr("是否保存编辑区的数据到文件？"),
                                                    tr("是"), tr("否"))
                   == 1) {
            // The edits the user asked to keep stay in the editor when they
            // could not be saved (the window said why).
            if (!m_window || !m_window->saveProject()) {
                saveValidHWScreenData(stored);
                return;
            }
        }
        structureScreen(stored);
        const EditorCommonFunction::CabinetMap sent =
            EditorCommonFunction::getAllCabinetByAllDeviceInf(views(), currentDevices(), true, true);
        ChangeCabinetManager::getInstace()->updateAllCabinet(sent);
        CommonFunction::deleteCabinetMap(sent);
    }
    saveValidHWScreenData(stored);
}
