/*
 * Takes a send through its steps by callbacks and not by waiting. start() copies the cabinet
 * records, sendTempData() and sendNextData() write the colour values screen by screen,
 * sendCabInfo() writes the cabinet information, and slot_setCabinetBaseInfo() hands over to the
 * receiving-card files. finish() reports through m_done, which also marks a running chain while it
 * is set. A colour value that cannot be written is passed over, whereas a failure in the later
 * steps ends the chain with false. The adapter's reports move the colour step on through
 * colourWritten() and cardsReady().
 */
#include "send/colourcabinetchain.h"

#include "adapter/devicedataadapter.h"
#include "adapter/devicepropertydata.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "isoftspaceoperbase.h"
#include "projectrecords.h"
#include "resultdata.h"
#include "scannercardfileaccessor.h"

// Null entries are left out, so m_colourScreenIndex later counts records and not project entries:
// with entries A, null and B, index 1 is B.
QList<ColourCabinetChain::ColourRecord> ColourCabinetChain::recordsOf(const ScreenColorParamConfig *config)
{
    QList<ColourRecord> records;
    if (!config)
        return records;
    for (const ColorParamConfig *entry : config->getColorParams()) {
        if (!entry)
            continue;
        ColourRecord record;
        // Records read from a project carry the screen's UUID apart from its name.
        record.screenUuid = entry->getUuidText().isEmpty() ? entry->getScreenName() : entry->getUuidText();
        // Both arrays are indexed by the enum. A new kind needs a line in each block here, larger
        // arrays, a case in writeColour and a place in the order of sendNextData().
        record.values[GlobalBrightness] = entry->getGlobalBrightness();
        record.values[RedBrightness] = entry->getRBrightness();
        record.values[GreenBrightness] = entry->getGBrightness();
        record.values[BlueBrightness] = entry->getBBrightness();
        record.values[Gamma] = entry->getGamma();
        record.set[GlobalBrightness] = entry->isValueSet(ColorParamConfig::GlobalBrightnessValue);
        record.set[RedBrightness] = entry->isValueSet(ColorParamConfig::RBrightnessValue);
        record.set[GreenBrightness] = entry->isValueSet(ColorParamConfig::GBrightnessValue);
        record.set[BlueBrightness] = entry->isValueSet(ColorParamConfig::BBrightnessValue);
        record.set[Gamma] = entry->isValueSet(ColorParamConfig::GammaValue);
        records << record;
    }
    return records;
}

ColourCabinetChain::Hooks ColourCabinetChain::adapterHooks(DeviceDataAdapter *adapter, ColourCabinetChain *chain)
{
    // The hooks can outlive the adapter, so they reach it through a QPointer. With it gone, colour
    // writes answer false, no card models are given and the cards do not count as busy.
    QPointer<DeviceDataAdapter> guard(adapter);
    Hooks hooks;
    hooks.portLoading = adapterPortLoading(adapter);
    hooks.writeColour = [guard](const CardTargets &targets, enum_sendDataType kind, int value) {
        if (!guard)
            return false;
        // The targets are set first because the send calls below take just the value.
        guard->setCurrentDevice(targets.devices, targets.ports, targets.cabinets);
        switch (kind) {
        case GlobalBrightness: return guard->sendGlobalBrightness(value);
        case RedBrightness: return guard->sendRedBrightness(value);
        case GreenBrightness: return guard->sendGreenBrightness(value);
        case BlueBrightness: return guard->sendBlueBrightness(value);
        case Gamma: return guard->sendGammaData(value);
        }
        return false;
    };
    // The cards keep their stored order, since sendCabInfo() uses m_connectId as the position in
    // this list. A port without cards gets no key.
    hooks.cardModels = [guard](const QString &portName, int deviceId) {
        QMap<int, QList<int>> models;
        const DevicePropertyData *data =
            guard ? guard->GetDevicePropertyData(DeviceDataAdapter::GetDevicePropertyDataKey(portName, deviceId))
                  : nullptr;
        if (data)
            for (auto it = data->m_cabinetParams.cbegin(); it != data->m_cabinetParams.cend(); ++it)
                for (const CabinetParam &card : it.value())
                    models[it.key()] << card.scannerModelId;
        return models;
    };
    hooks.cardsBusy = [guard] { return guard && guard->isReadingBack(); };
    if (adapter && chain) {
        // The chain is the context object of both connections, so they end when it is destroyed
        // and the captured pointer is not used afterwards.
        QObject::connect(adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted, chain,
                         [chain](void *) { chain->cardsReady(); });
        QObject::connect(adapter, &DeviceDataAdapter::signals_NotifyCompletedEvent, chain,
                         [chain](void *, ResultDataOfDevice *result) {
                             if (!result)
                                 return;
                             // Released by every receiver; read here before control returns.
                             result->deleteLater();
                             // The first flag found names the kind. colourWritten() compares it
                             // with the pending one, so a report of another kind does not move the
                             // chain on.
                             if (result->globalBrightnessWritten)
                                 chain->colourWritten(GlobalBrightness);
                             else if (result->redBrightnessWritten)
                                 chain->colourWritten(RedBrightness);
                             else if (result->greenBrightnessWritten)
                                 chain->colourWritten(GreenBrightness);
                             else if (result->blueBrightnessWritten)
                                 chain->colourWritten(BlueBrightness);
                             else if (result->gammaWritten)
                                 chain->colourWritten(Gamma);
                         });
    }
    return hooks;
}

ColourCabinetChain::ColourCabinetChain(ScannerCardFileAccessor *accessor, ReceivingCardFiles *files, QObject *parent)
    : QObject(parent), m_accessor(accessor), m_files(files)
{
    if (accessor)
        connect(accessor, &ScannerCardFileAccessor::signal_completeWriteCainetBaseInfo, this,
                &ColourCabinetChain::slot_setCabinetBaseInfo);
}

ColourCabinetChain::~ColourCabinetChain()
{
    clearCabinets();
}

void ColourCabinetChain::setHooks(Hooks hooks)
{
    m_hooks = std::move(hooks);
}

void ColourCabinetChain::clearCabinets()
{
    // These pointers refer to objects owned by m_sendCabinets, so they go first. qDeleteAll()
    // frees the objects but leaves the pointers in the list, hence the clear() after it.
    m_infoRecords.clear();
    qDeleteAll(m_sendCabinets);
    m_sendCabinets.clear();
}

void ColourCabinetChain::start(const QMap<DeviceBaseInfo *, QList<ScreenDataInSoftSpace *> *> &softSpace,
                               bool sendFiles, std::function<void(bool)> done)
{
    // A second start is refused and not queued; the chain under way keeps its cabinets and its own
    // done.
    if (isRunning()) {
        if (done)
            done(false);
        return;
    }
    // An empty done is replaced by one that does nothing, because isRunning() tests m_done and the
    // steps return at once when it is empty. For the same reason it is set before the first step.
    m_done = done ? std::move(done) : [](bool) {};
    m_sendFiles = sendFiles;
    clearCabinets();
    for (auto it = softSpace.cbegin(); it != softSpace.cend(); ++it) {
        if (!it.key() || !it.value())
            continue;
        for (const ScreenDataInSoftSpace *screen : *it.value()) {
            if (!screen)
                continue;
            for (const CabinetInDevice *record : screen->m_cabinetList) {
                if (!record)
                    continue;
                // Copies are taken because the later steps can run after start() has returned, and
                // so that port name and device identifier can be filled in without touching the
                // send's records.
                auto *copy = new CabinetInDevice(*record);
                copy->m_strComName = it.key()->getCommPortName();
                // The cast keeps the low eight bits: an identifier of 260 would be stored as 4,
                // and cardModels is later asked with that value.
                copy->m_devId = uint(quint8(it.key()->getDeviceID()));
                m_sendCabinets << copy;
            }
        }
    }
    m_colourScreenIndex = 0;
    m_pendingKind = -1;
    m_waitingKind = -1;
    // The chain can end inside this call, for example with no colour due, no cabinet information
    // to write and no files object. Callers have to expect done before start() returns.
    if (m_sendColour)
        sendTempData(GlobalBrightness);
    else
        sendCabInfo();
}

void ColourCabinetChain::sendNextData(enum_sendDataType passed)
{
    if (!m_sendColour || !isRunning())
        return;
    enum_sendDataType next = GlobalBrightness;
    // The gamma goes after the global brightness, before the colours.
    switch (passed) {
    // By enum number the order on one screen is 0, 4, 1, 2, 3.
    case GlobalBrightness: next = Gamma; break;
    case RedBrightness: next = GreenBrightness; break;
    case GreenBrightness: next = BlueBrightness; break;
    case Gamma: next = RedBrightness; break;
    default:
        // Blue is the last kind of a screen. With two records the index goes 0, 1, 2, and at 2
        // sendTempData() turns to the cabinet information.
        ++m_colourScreenIndex;
        next = GlobalBrightness;
        break;
    }
    sendTempData(next);
}

void ColourCabinetChain::sendTempData(enum_sendDataType kind)
{
    if (!isRunning())
        return;
    if (m_colourScreenIndex >= m_records.size()) {
        sendCabInfo();
        return;
    }
    const ColourRecord &record = m_records.at(m_colourScreenIndex);
    // No report will come for a value that is not written, so the next kind is asked for directly.
    // A screen with nothing set is left after five such steps.
    if (!record.set[kind]) {
        // Nobody set it: passed over as if written.
        m_pendingKind = -1;
        sendNextData(kind);
        return;
    }
    const QList<CabinetInfo *> cabinets =
        m_hooks.cabinetsOfScreen ? m_hooks.cabinetsOfScreen(record.screenUuid) : QList<CabinetInfo *>();
    CardTargets targets;
    if (!cabinets.isEmpty())
        AssembleOperatedCabinets(cabinets, m_hooks.devices ? m_hooks.devices() : QList<DeviceBaseInfo *>(),
                                 m_hooks.portLoading, targets);
    // The busy check applies when there is something to write, so a screen that is not open does
    // not hold up the chain. Index and kind stay as they are, and cardsReady() takes up this same
    // value again.
    if (!targets.isEmpty() && m_hooks.cardsBusy && m_hooks.cardsBusy()) {
        // Read right after an open, say: the value goes once the read ended.
        m_waitingKind = kind;
        return;
    }
    const int value = record.values[kind];
    // Set before the write, because a report arriving during the call would be ignored by
    // colourWritten() while this is still -1.
    m_pendingKind = kind;
    if (targets.isEmpty() || !m_hooks.writeColour || !m_hooks.writeColour(targets, kind, value)) {
        // Passed over as if written.
        m_pendingKind = -1;
        sendNextData(kind);
        return;
    }
    // Tells that the write was started; its end is reported later.
    emit signal_colourValueSent(m_colourScreenIndex, int(kind), value);
}

void ColourCabinetChain::colourWritten(enum_sendDataType kind)
{
    // With nothing pending the value is -1, which matches no kind. If global brightness (0) is
    // pending and is reported twice, the first report resets it and the second is ignored, so the
    // chain advances once.
    if (m_pendingKind != int(kind) || !isRunning())
        return;
    m_pendingKind = -1;
    // The next write starts once the adapter has finished its report.
    QMetaObject::invokeMethod(
        this, [this, kind] { sendNextData(kind); }, Qt::QueuedConnection);
}

void ColourCabinetChain::cardsReady()
{
    if (m_waitingKind < 0 || !isRunning())
        return;
    const auto kind = enum_sendDataType(m_waitingKind);
    // Reset before queueing, so two ends of a read lead to one retry. The retry goes through
    // sendTempData(), which tests for busy cards again and may wait once more.
    m_waitingKind = -1;
    // After the adapter's other receivers have taken the read's end.
    QMetaObject::invokeMethod(
        this, [this, kind] { sendTempData(kind); }, Qt::QueuedConnection);
}

void ColourCabinetChain::sendCabInfo()
{
    if (!isRunning())
        return;
    // From here on the project's values count as sent, including those passed over. The wiring
    // copies this flag back to the send area at the end.
    m_sendColour = false;
    m_infoRecords.clear();
    QMap<QString, QMap<int, QList<int>>> modelsByDevice;
    for (CabinetInDevice *record : qAsConst(m_sendCabinets)) {
        const QString key = record->m_strComName + QLatin1Char('-') + QString::number(int(record->m_devId));
        // The models are asked for once per device: all cabinets of device 1 on COM3 share the key
        // "COM3-1".
        if (!modelsByDevice.contains(key))
            modelsByDevice.insert(key, m_hooks.cardModels ? m_hooks.cardModels(record->m_strComName,
                                                                                 int(record->m_devId))
                                                          : QMap<int, QList<int>>());
        const QMap<int, QList<int>> &models = modelsByDevice[key];
        // A cabinet whose card was not read is left out. With m_netPort 1 and m_connectId 2, port
        // 1 needs at least three models; if it has two, 2 >= 2 skips the cabinet.
        const auto port = models.constFind(int(record->m_netPort));
        if (port == models.cend() || int(record->m_connectId) >= port->size())
            continue;
        if (port->at(int(record->m_connectId)) == CabinetInfoModel)
            m_infoRecords << record;
    }
    if (m_infoRecords.isEmpty()) {
        // The null accessor marks a direct call, which gets past the m_writingInfo check, so a
        // send with nothing to write goes on to the files.
        slot_setCabinetBaseInfo(nullptr, true);
        return;
    }
    // Set before the call, so that a completion signalled while it still runs is accepted. It is
    // taken back when the write did not start.
    m_writingInfo = true;
    if (!m_accessor || !m_accessor->sendCabinetBaseInfo(m_infoRecords)) {
        m_writingInfo = false;
        finish(false);
    }
}

void ColourCabinetChain::slot_setCabinetBaseInfo(void *accessor, bool ok)
{
    // Called directly (nothing to write) or by the accessor.
    if (accessor && !m_writingInfo)
        return;
    // Cleared at the first completion, so a later signal from the accessor is not taken for the
    // end of this write.
    m_writingInfo = false;
    if (!isRunning())
        return;
    if (!ok) {
        // The send ends failed rather than waiting for ever.
        finish(false);
        return;
    }
    // Without a files object there is nothing left to do, and the chain ends as a success.
    if (!m_files) {
        finish(true);
        return;
    }
    // The files step may answer after the chain was destroyed; the answer is then dropped.
    QPointer<ColourCabinetChain> self(this);
    m_files->sendScannerConfigData(m_sendFiles, [self](bool filesOk) {
        if (self)
            self->finish(filesOk);
    });
}

void ColourCabinetChain::finish(bool ok)
{
    // The callback is taken out and m_done emptied before the call, because the wiring copies the
    // colour flag back only when isRunning() is false. The explicit null is needed since a
    // moved-from std::function has unspecified content.
    std::function<void(bool)> done = std::move(m_done);
    m_done = nullptr;
    m_pendingKind = -1;
    m_waitingKind = -1;
    m_sendFiles = false;
    // Freed before done runs, because a chain started from done fills the same lists again.
    clearCabinets();
    if (done)
        done(ok);
}

// ---- the plug-in's report ------------------------------------------------------------------

void ColourCabinetChain::slot_tovelSendResults(quint8 code)
{
    const QString stopTovel = QStringLiteral("StopTovelDataSend");
    switch (code) {
    case 2:
        if (m_tovel.hideProgress)
            m_tovel.hideProgress();
        if (m_tovel.critical)
            m_tovel.critical(tr("错误"), tr("离线参数发送失败！"));
        if (m_tovel.writeTovelSignal)
            m_tovel.writeTovelSignal(stopTovel);
        return;
    case 1: {
        const QList<QPair<int, QString>> entries =
            m_tovel.onlineEntries ? m_tovel.onlineEntries() : QList<QPair<int, QString>>();
        // Nothing is written without an online entry: an unclosed "[" tells
        // the plug-in nothing.
        if (entries.isEmpty() || !m_tovel.writeDeviceInfo)
            return;
        // A first entry with model identifier 7 on COM3 is written as "[7,COM3]".
        m_tovel.writeDeviceInfo(QLatin1Char('[') + QString::number(entries.first().first) + QLatin1Char(',')
                                + entries.first().second + QLatin1Char(']'));
        return;
    }
    case 0:
        break;
    default:
        return;
    }
    // Written before the message appears, so the plug-in's signal does not depend on when the user
    // closes it.
    if (m_tovel.writeTovelSignal)
        m_tovel.writeTovelSignal(stopTovel);
    if (m_tovel.hideProgress)
        m_tovel.hideProgress();
    if (m_tovel.information)
        m_tovel.information(tr("提示"), tr("屏体信息发送成功!"));
    // A refusal leaves m_sendRcvFiles false, as the previous report reset it. The mark is cleared
    // whatever the answer, so one matching leads to one question.
    if (m_askRcvFiles) {
        if (m_tovel.packagesExist && m_tovel.packagesExist()) {
            if (m_tovel.ask && m_tovel.ask(tr("提示"), tr("是否发送接收卡配置文件？")))
                m_sendRcvFiles = true;
        } else {
            m_sendRcvFiles = false;
        }
        m_askRcvFiles = false;
    }
    // The choice is taken out and reset before the start, so it holds for this one chain.
    const bool sendFiles = m_sendRcvFiles;
    m_sendRcvFiles = false;
    // The callback gets its own copy, so exchanging the hooks through setTovelHooks() during the
    // run does not change who hears of its end.
    std::function<void(bool)> done = m_tovel.chainDone;
    start(m_tovel.softSpace ? m_tovel.softSpace() : QMap<DeviceBaseInfo *, QList<ScreenDataInSoftSpace *> *>(),
          sendFiles, [done](bool ok) {
              if (done)
                  done(ok);
          });
}
