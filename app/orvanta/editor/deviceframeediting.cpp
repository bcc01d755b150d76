/*
 * Keeps, for each device, the offset of its frame on each screen, and derives from these one DVI
 * offset, the least x and y. Signals wired in connectScene drive it: an added frame gains an
 * entry, an offset change rebuilds the device's whole list, and a removal or rename edits entries
 * in place. These paths share m_offsets, keyed by DeviceKey, while m_editing records the scenes
 * being edited and helps decide when the controls come back on. Hooks supplied by the window are
 * optional and tested before use.
 */
#include "deviceframeediting.h"

#include "cabinetcontrol.h"
#include "devicecontrol.h"
#include "sceneview.h"
#include "screeneditorarea.h"
#include "screenscene.h"

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "devicebaseinfo.h"

#include <map>
#include <tuple>

DeviceKey DeviceKey::of(const DeviceBaseInfo &device)
{
    DeviceKey key;
    key.modelId = device.getDevModelID();
    key.port = device.getCommPortName();
    key.deviceId = device.getDeviceID();
    return key;
}

bool DeviceKey::operator<(const DeviceKey &o) const
{
    // A later field decides only when the earlier ones are equal. QMap takes two keys as the same
    // when neither is less, so devices share an entry only if all three fields agree.
    if (modelId != o.modelId)
        return modelId < o.modelId;
    if (port != o.port)
        return port < o.port;
    return deviceId < o.deviceId;
}

DeviceFrameEditing::DeviceFrameEditing(ScreenEditorArea *editor, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
{
}

void DeviceFrameEditing::connectScene(ScreenScene *scene)
{
    connect(scene, &ScreenScene::AddDeviceControlSignal, this, &DeviceFrameEditing::addedDeviceControl);
    connect(scene, &ScreenScene::signal_cabinetsInDeviceChanged, this,
            &DeviceFrameEditing::slot_cabinetsInDeviceChanged);
    connect(scene, &ScreenScene::signal_deviceOffsetChange, this, &DeviceFrameEditing::slot_currDeviceOffsetChange);
    // The screen is the sender's: the frame that goes carries no screen name.
    connect(
        scene, &ScreenScene::signal_removeDeviceControl, this,
        [this, scene](QString, DeviceBaseInfo device) { slot_removeDeviceControl(scene->getScreenName(), device); },
        Qt::DirectConnection);
    // Tracking comes first: on leaving, the slot asks isAnySceneInEditMode, which reads m_editing.
    // In the other order the scene being left would still count and the controls would stay off.
    connect(scene, &ScreenScene::signal_enterEditMode, this, [this, scene](DeviceControl *frame, bool entering) {
        trackEditMode(scene, entering);
        slot_deviceEnterEditMode(frame, entering);
    });
    // The offsets are kept by screen name: a renamed screen's entries must
    // still be found when its tab or its frames go.
    connect(scene, &ScreenScene::signal_screenNameChanged, this,
            [this, scene](QString from, QString to) { renameScreen(scene, from, to); });
    // The pointer serves only as a set key here and is not dereferenced, as the scene is already
    // being destroyed. A stale entry could later match a new scene at the same address.
    connect(scene, &QObject::destroyed, this, [this, scene] { m_editing.remove(scene); });
}

void DeviceFrameEditing::trackEditMode(ScreenScene *scene, bool entering)
{
    if (entering)
        m_editing.insert(scene);
    else
        m_editing.remove(scene);
}

bool DeviceFrameEditing::isAnySceneInEditMode() const
{
    if (!m_editor)
        return !m_editing.isEmpty();
    // With an editor, only the scenes it lists count, and either the scene's own state or the
    // tracked set is enough.
    for (ScreenScene *scene : m_editor->scenes()) {
        if (scene->isInEditMode() || m_editing.contains(scene))
            return true;
    }
    return false;
}

QList<ScreenOffsetEntry> DeviceFrameEditing::offsets(const DeviceBaseInfo &device) const
{
    return m_offsets.value(DeviceKey::of(device));
}

QPoint DeviceFrameEditing::dviOffsetOf(const QList<ScreenOffsetEntry> &entries)
{
    if (entries.isEmpty())
        return QPoint(0, 0);
    // Starts from a real entry, since starting at (0, 0) would hold positive offsets at zero. The
    // axes are reduced separately: (100, 0) and (0, 50) give (0, 0), which neither screen has.
    QPoint least = entries.first().offset;
    for (const ScreenOffsetEntry &e : entries) {
        least.setX(qMin(least.x(), e.offset.x()));
        least.setY(qMin(least.y(), e.offset.y()));
    }
    return least;
}

QPoint DeviceFrameEditing::changeCurrDeviceDviOffset(const DeviceBaseInfo &device)
{
    // A device without entries yields (0, 0), and that is stored too.
    const QPoint offset = dviOffsetOf(offsets(device));
    if (storeDviOffset)
        storeDviOffset(device, offset);
    return offset;
}

QString DeviceFrameEditing::screenNameOf(const DeviceControl *frame)
{
    const auto *scene = qobject_cast<const ScreenScene *>(frame->scene());
    return scene ? scene->getScreenName() : QString();
}

void DeviceFrameEditing::addedDeviceControl(DeviceControl *frame)
{
    if (!frame || !frame->getDeviceInfo())
        return;
    const DeviceBaseInfo &device = *frame->getDeviceInfo();
    const DeviceKey key = DeviceKey::of(device);
    const QString screen = screenNameOf(frame);
    // The [] operator creates an empty list for a device not seen before, so the reference can be
    // filled directly.
    QList<ScreenOffsetEntry> &entries = m_offsets[key];
    bool found = false;
    for (const ScreenOffsetEntry &e : qAsConst(entries))
        found = found || e.screenName == screen;
    // One entry per screen: if the screen is already listed, its stored offset is kept at this
    // step.
    if (!found)
        entries.append({screen, frame->ptOffset()});
    if (isOnlineMode && isOnlineMode()) {
        QPoint reported(0, 0);
        if (reportedDviOffset)
            reportedDviOffset(device, &reported);
        const QPoint own = frame->ptOffset();
        // Each axis takes the larger value: own (100, 0) and reported (64, 32) give (100, 32). The
        // loop below then lifts this device's entries on all its screens to at least that.
        const QPoint raised(qMax(own.x(), reported.x()), qMax(own.y(), reported.y()));
        frame->setPtOffset(raised);
        for (ScreenOffsetEntry &e : entries)
            e.offset = QPoint(qMax(e.offset.x(), raised.x()), qMax(e.offset.y(), raised.y()));
    }
    if (deviceResolution) {
        const QSize size = deviceResolution(device);
        // An input size not read (0 x 0) leaves the frame as it is.
        if (!size.isEmpty())
            frame->setSzGroup(size);
    }
}

bool DeviceFrameEditing::resultKeyMatches(const QString &key, const DeviceBaseInfo &device)
{
    // Only the last piece is the device index; the rest is joined again, so "A-B-3" means link
    // "A-B", device 3. A key without a dash cannot match.
    QStringList pieces = key.split(QLatin1Char('-'));
    if (pieces.size() < 2)
        return false;
    const QString last = pieces.takeLast();
    return last == QString::number(device.getDeviceID()) && pieces.join(QLatin1Char('-')) == device.getCommPortName();
}

void DeviceFrameEditing::slot_cabinetsInDeviceChanged(DeviceControl *frame)
{
    if (!frame || !frame->getDeviceInfo() || !isOnlineMode || !isOnlineMode() || !readResults)
        return;
    const DeviceBaseInfo &device = *frame->getDeviceInfo();
    if (!device.getDevOnlineState())
        return;
    const QMap<QString, QList<ReceivingCardRecord>> results = readResults();
    QList<ReceivingCardRecord> cards;
    bool found = false;
    for (auto it = results.constBegin(); it != results.constEnd() && !found; ++it) {
        if (resultKeyMatches(it.key(), device)) {
            cards = it.value();
            found = true;
        }
    }
    if (!found)
        return;
    // Looked up by place and size: a walk of every card for each cabinet
    // grew with the square of the screen. The last card read at a place
    // and size is the one taken.
    using CardKey = std::tuple<int, int, int, int>;
    // The map points into cards, so that list must stay alive and unchanged until the loop over
    // the cabinets ends.
    std::map<CardKey, const ReceivingCardRecord *> byPlace;
    for (const ReceivingCardRecord &card : qAsConst(cards))
        byPlace[CardKey(card.port, card.index, card.width, card.height)] = &card;
    for (QGraphicsItem *item : frame->cabinetControlsInDevice()) {
        if (item->type() != EditorItem::Cabinet)
            continue;
        CabinetInfo *info = static_cast<CabinetControl *>(item)->cabinetInfo();
        const auto at = byPlace.find(
            CardKey(info->getUnPortID(), info->getUnConnectID(), int(info->getWidth()), int(info->getHeight())));
        // A cabinet with no card of the same port, index and size keeps its model and angle.
        if (at == byPlace.end())
            continue;
        const ReceivingCardRecord &card = *at->second;
        info->setModelId(card.modelId);
        info->setScannerAngle(quint8(CommonFunction::isScannerSurpportRotation(card.modelId) ? card.angle : 0));
    }
}

void DeviceFrameEditing::slot_currDeviceOffsetChange(DeviceControl *frame)
{
    if (!frame || !frame->getDeviceInfo() || !m_editor)
        return;
    const DeviceBaseInfo device(*frame->getDeviceInfo());
    // The list is rebuilt from the scenes' frames rather than patched, with at most one entry per
    // screen because of the break.
    QList<ScreenOffsetEntry> entries;
    for (ScreenScene *scene : m_editor->scenes()) {
        for (DeviceControl *each : scene->getDeviceList()) {
            if (*each->getDeviceInfo() == device) {
                entries.append({scene->getScreenName(), each->ptOffset()});
                break;
            }
        }
    }
    // Must precede the next call, which computes the DVI offset from m_offsets.
    m_offsets.insert(DeviceKey::of(device), entries);
    changeCurrDeviceDviOffset(device);
}

void DeviceFrameEditing::slot_removeDeviceControl(const QString &screenName, const DeviceBaseInfo &device)
{
    const DeviceKey key = DeviceKey::of(device);
    auto it = m_offsets.find(key);
    if (it == m_offsets.end())
        return;
    for (int i = 0; i < it->size(); ++i) {
        if (it->at(i).screenName == screenName) {
            it->removeAt(i);
            break;
        }
    }
    // Dropping the empty list keeps hasDevice true to its name, as it tests only for the key.
    if (it->isEmpty())
        m_offsets.erase(it);
}

void DeviceFrameEditing::removeOffsetInfoWhileRemovingScene(const QString &screenName)
{
    for (auto it = m_offsets.begin(); it != m_offsets.end();) {
        QList<ScreenOffsetEntry> &entries = it.value();
        // Runs backwards so that a removal does not shift entries still to be checked.
        for (int i = entries.size() - 1; i >= 0; --i) {
            if (entries.at(i).screenName == screenName)
                entries.removeAt(i);
        }
        if (entries.isEmpty())
            it = m_offsets.erase(it);
        else
            ++it;
    }
}

void DeviceFrameEditing::renameScreen(const ScreenScene *scene, const QString &from, const QString &to)
{
    // Only devices with a frame on this scene are visited; the new name does not alter any offset.
    for (DeviceControl *frame : scene->getDeviceList()) {
        if (!frame->getDeviceInfo())
            continue;
        auto it = m_offsets.find(DeviceKey::of(*frame->getDeviceInfo()));
        if (it == m_offsets.end())
            continue;
        for (ScreenOffsetEntry &entry : *it) {
            if (entry.screenName == from) {
                entry.screenName = to;
                break;
            }
        }
    }
}

void DeviceFrameEditing::slot_deviceEnterEditMode(DeviceControl *frame, bool entering)
{
    if (entering) {
        setControlEnableWhileEnteringEditMode(false);
        return;
    }
    // With two screens in edit mode, leaving the first passes false here and leaving the second
    // passes true. This precedes the frame check, so the controls are updated even without a
    // frame.
    setControlEnableWhileEnteringEditMode(!isAnySceneInEditMode());
    if (!frame || !frame->getDeviceInfo())
        return;
    const DeviceBaseInfo device(*frame->getDeviceInfo());
    const QPoint offset = changeCurrDeviceDviOffset(device);
    // The offset has been stored by now in any case; it goes out to the device only if that is
    // online and its model does not support rotation.
    if (device.getDevOnlineState() && !CommonFunction::isDeviceSurpportRotation(device.getDevModelID())
        && writeDviOffset)
        writeDviOffset(device, offset);
}

void DeviceFrameEditing::setControlEnableWhileEnteringEditMode(bool enabled)
{
    if (m_editor)
        m_editor->setControlEnableWhileEnteringEditMode(enabled);
    if (setControlsEnabled)
        setControlsEnabled(enabled);
}

void DeviceFrameEditing::showDeviceControl(bool, bool selectCabinets)
{
    if (!m_editor)
        return;
    // Without a current device, the loop below hides every listed device's frame.
    DeviceBaseInfo *current = currentDevice ? currentDevice() : nullptr;
    const QList<DeviceBaseInfo *> devices = deviceList ? deviceList() : QList<DeviceBaseInfo *>();
    for (SceneView *view : m_editor->views()) {
        ScreenScene *scene = view->scene();
        for (DeviceBaseInfo *device : devices) {
            DeviceControl *frame = view->deviceControl(device);
            if (!frame)
                continue;
            // Compared by value, so the current device need not be the same object as the one in
            // the list.
            if (current && *device == *current) {
                frame->showDevice(true, selectCabinets);
                scene->setCurrDeviceItem(frame);
                // The model decides the operation announced: rotation where supported, otherwise
                // offset. The frame is made current first, so receivers of the signal find it set.
                emit scene->signal_deviceSelectChanged(
                    CommonFunction::isDeviceSurpportRotation(device->getDevModelID()) ? OperateRotate : OperateOffset);
            } else {
                frame->setVisible(false);
            }
        }
    }
    if (frameShown)
        frameShown();
}
