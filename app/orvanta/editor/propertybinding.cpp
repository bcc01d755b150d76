/*
 * Pushes the state of the current screen's selection into the property panels and passes panel
 * edits back to the scene. A selection change arrives in sceneHaveChanged, which reports it and
 * then runs ShowProperty; that clears the frames, chooses the canvas or cabinet view and fills in
 * the values. Grouped cabinets are left to the scene's separate group signals, so ShowProperty
 * stops early for them. The larger visibility setters switch frames first and then sum their
 * heights, and applyHeight gives the result to the container.
 */
#include "propertybinding.h"

#include "cabinetcontrol.h"
#include "groupcontrol.h"
#include "sceneview.h"
#include "screeneditorarea.h"
#include "screenscene.h"

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"

#include <QPointer>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>

#include <cmath>

namespace {

// The selection can hold other item types, so the type is checked before the static_cast. A null
// scene gives an empty list, which callers can treat as nothing selected.
QList<CabinetControl *> selectedCabinetItems(const ScreenScene *scene)
{
    QList<CabinetControl *> list;
    if (!scene)
        return list;
    const auto items = scene->selectedItems();
    for (QGraphicsItem *item : items) {
        if (item->type() == EditorItem::Cabinet)
            list.append(static_cast<CabinetControl *>(item));
    }
    return list;
}

} // namespace

PropertyBinding::PropertyBinding(ScreenEditorArea *editor, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
{
}

// The panels are held as raw pointers, so they must stay alive while signals can arrive here, or
// be replaced with null first.
void PropertyBinding::setPanels(CabinetPropertyPanel *cabinet, CanvasPropertyPanel *canvas)
{
    m_cabinet = cabinet;
    m_canvas = canvas;
}

// To be called once per screen: the connections are not unique, so a second call would run each
// slot twice for one signal.
void PropertyBinding::connectScene(ScreenScene *scene)
{
    connect(scene, &ScreenScene::sceneHasChangedSignal, this, &PropertyBinding::sceneHaveChanged);
    connect(scene, &ScreenScene::signal_screenDataChanged, this, &PropertyBinding::slot_currScreenDataChanged);
    connect(scene, &ScreenScene::signal_cabinetRoteted, this, &PropertyBinding::slot_setCabinetAngle);
    connect(scene, &ScreenScene::signal_showGroupProperty, this, &PropertyBinding::slot_showGroupProperty);
    connect(scene, &ScreenScene::signal_showMultipleGroupProperty, this,
            &PropertyBinding::slot_showMultipleGroupProperty);
    // A frame placed anew (the cards' offsets read after an open, a source
    // mapping) moves the cabinets' place in the input picture: shown once
    // the frames have settled.
    connect(scene, &ScreenScene::signal_deviceAreaChanged, this, [this, scene] {
        // The flag folds a burst of signals into one refresh: ten frames moved before control
        // returns to the event loop cost a single pass.
        if (m_mappingRefreshQueued)
            return;
        m_mappingRefreshQueued = true;
        // The screen may be closed before the timer fires, hence the guarded pointer. The
        // comparison with currentScene() then drops the refresh of a screen that is no longer in
        // front.
        QPointer<ScreenScene> changed(scene);
        QTimer::singleShot(0, this, [this, changed] {
            // Cleared before the refresh, so that a signal raised during it can queue another
            // pass.
            m_mappingRefreshQueued = false;
            if (changed && changed == currentScene())
                showMappingOfSelection();
        });
    });
}

// Looked up anew on each call because the current view changes. Null without an editor or an open
// view, so callers have to check.
ScreenScene *PropertyBinding::currentScene() const
{
    SceneView *view = m_editor ? m_editor->currentView() : nullptr;
    return view ? view->scene() : nullptr;
}

// ---- the texts -----------------------------------------------------------------------------

QString PropertyBinding::cabinetTypeText(const CabinetInfo *cabinet)
{
    // A name with a bracket is taken to state its size already. Otherwise the size is added: a
    // name "A" with width 64 and height 32 becomes "A(64x32)".
    const QString name = cabinet->getCabinetName();
    if (name.contains(QLatin1Char('(')))
        return name;
    return name + QLatin1Char('(') + QString::number(cabinet->getWidth()) + QLatin1Char('x')
           + QString::number(cabinet->getHeight()) + QLatin1Char(')');
}

QString PropertyBinding::deviceText(const CabinetInfo *cabinet)
{
    const DeviceBaseInfo *device = cabinet->getDeviceInfo();
    // No text without a device, nor for an id whose low byte has its top bit set, that is 128 to
    // 255.
    if (!device || (quint8(device->getDeviceID()) & 0x80))
        return QString();
    QString model;
    const DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance();
    const QMap<int, DeviceCapability *> caps =
        collection ? collection->getDeviceCapMap() : QMap<int, DeviceCapability *>();
    for (DeviceCapability *cap : caps) {
        if (cap && cap->ModelID == device->getDevModelID()) {
            model = cap->Name;
            break;
        }
    }
    // Ids count from zero and the text from one: id 0 of a model named "A" reads "A-1". A model
    // that no capability matches leaves the name part empty, giving "-1".
    return model + QLatin1Char('-') + QString::number(int(device->getDeviceID()) + 1);
}

QString PropertyBinding::angleText(const QList<CabinetInfo *> &cabinets)
{
    if (cabinets.isEmpty())
        return QString();
    // Each angle is compared with the first and not with its neighbour, so small differences
    // cannot add up along the list unnoticed.
    const double first = cabinets.first()->getRotationAngle();
    for (int i = 1; i < cabinets.size(); ++i) {
        if (std::abs(cabinets.at(i)->getRotationAngle() - first) > double(1e-5f))
            return QString();
    }
    // Adding a half before the cut rounds angles from zero up to the nearest degree: 89.6 becomes
    // 90.1 and then "90".
    return QString::number(int(first + 0.5));
}

bool PropertyBinding::isSelectCabinetInCurrScreen(const ScreenScene *scene)
{
    return !selectedCabinetItems(scene).isEmpty();
}

// ---- showing -------------------------------------------------------------------------------

void PropertyBinding::ShowProperty(ScreenScene *scene)
{
    // Mapping edits and frames start switched off, and each return below leaves its own state:
    // nothing more for a null scene, the group signals' choice for grouped cabinets, the canvas
    // for an empty selection. Only the last path can turn mapping edits on.
    m_mappingEditable = false;
    if (m_cabinet) {
        m_cabinet->setFrameVisible(CabinetPropertyPanel::CabinetFrame, false);
        m_cabinet->setFrameVisible(CabinetPropertyPanel::GroupFrame, false);
        m_cabinet->setFrameVisible(CabinetPropertyPanel::AdvancedFrame, false);
    }
    if (m_canvas)
        m_canvas->setVisible(false);
    m_canvasShown = false;
    // The page is named "画布" only while the canvas frame shows.
    if (setFirstPageName)
        setFirstPageName(tr("属性"));
    if (!scene)
        return;
    const QList<CabinetInfo *> selected = scene->getSelectedCabinetsInCurrScreen();
    // The current scene is asked first; the argument serves only when no view is current.
    const bool qs16 = (currentScene() ? currentScene() : scene)->isSelectItemsBelongToQS16Device();
    if (m_cabinet)
        m_cabinet->setSuportQS16(qs16);
    // Grouped cabinets show their group, from the scene's group signals.
    if (scene->isAllSelecteCabinetsHaveGroup())
        return;
    if (selected.isEmpty()) {
        setCanvasPropertyVisible(true);
        return;
    }
    const bool editing = isInEditMode ? isInEditMode(scene) : scene->isInEditMode();
    // Edit mode alone is not enough: a selection on a qs16 device keeps its mapping position
    // read-only.
    m_mappingEditable = !qs16 && editing;
    if (m_cabinet)
        m_cabinet->setMappingPositionEnabled(m_mappingEditable);
    // Cabinets that turn freely have their angle typed in: the field that a
    // receiving card's quarter turns disabled is given back before the rows
    // of free rotation are shown.
    if (m_cabinet && qs16) {
        m_cabinet->setScannerRotationControlShow(false);
        m_cabinet->setIsScannerSupportRotation(false);
    }
    // One pair of coordinates cannot describe several cabinets, so the fields are usable only for
    // a single one.
    setCabinetPostionEnabled(selected.size() < 2);
    if (m_cabinet)
        m_cabinet->setCabinetRotationControlShow(qs16);
    // The values go in before the frames are shown and measured, so the container's height is
    // taken from frames that are already filled.
    setCabinetPropertyData(selected);
    setCabinetPropertyVisible(true);
}

// Switching off also overwrites the mapping texts. Switching on writes none; in ShowProperty they
// follow from the setMappingPos call inside setCabinetPropertyData.
void PropertyBinding::setCabinetPostionEnabled(bool enabled)
{
    if (!m_cabinet)
        return;
    m_cabinet->setCabinetXEnabled(enabled);
    m_cabinet->setCabinetYEnabled(enabled);
    m_cabinet->setPostionSpinBoxVisible(enabled);
    if (!enabled) {
        m_cabinet->setMappingPosX(QStringLiteral("---"));
        m_cabinet->setMappingPosY(QStringLiteral("---"));
    }
}

// The receiving card a cabinet stands for: its sending card's port and
// index, its output and its place on the output.
static QString cardKey(const CabinetInfo *cabinet)
{
    const DeviceBaseInfo *device = cabinet->getDeviceInfo();
    // Port name "COM3", device 0, output 1 and place 4 give "COM3/0/1/4". Without a device the
    // name is empty and the id -1, giving "/-1/1/4", so such cabinets still differ by output and
    // place.
    return QStringLiteral("%1/%2/%3/%4")
        .arg(device ? device->getCommPortName() : QString())
        .arg(device ? device->getDeviceID() : -1)
        .arg(cabinet->getUnPortID())
        .arg(cabinet->getUnConnectID());
}

bool PropertyBinding::showsCardOf(const CabinetInfo *cabinet) const
{
    return cabinet && !m_cardShown.isEmpty() && cardKey(cabinet) == m_cardShown;
}

// The descriptive fields come from the first cabinet, even in a mixed selection. The others count
// towards the number, the mapping position and the common angle. Position, rotation centre and
// card information are written for a single cabinet only.
void PropertyBinding::setCabinetPropertyData(const QList<CabinetInfo *> &cabinets)
{
    if (cabinets.isEmpty() || !m_cabinet)
        return;
    const CabinetInfo *c0 = cabinets.first();
    const int n = cabinets.size();
    m_cabinet->setMakerName(c0->getFactory());
    m_cabinet->setCabinetType(cabinetTypeText(c0));
    m_cabinet->setCabinetInfo(n, c0->getFactory(), c0->getCabinetName(), float(c0->getCabinetweight()),
                              int(c0->getCabinetpower()), c0->getCabinetVoltage(), int(c0->getWidth()),
                              int(c0->getHeight()), float(c0->getCabinetsize()), float(c0->getCabinetHsize()),
                              float(c0->getCabinetPointspace()));
    m_cabinet->setDeviceInfo(deviceText(c0));
    const DeviceBaseInfo *device = c0->getDeviceInfo();
    m_cabinet->setDevicePortName(device ? device->getCommPortName() : QString());
    m_cabinet->setConnectedInfo(device ? device->getDeviceID() : -1, c0->getUnPortID(), c0->getUnConnectID());
    setMappingPos(cabinets);
    const bool rotating = device && CommonFunction::isDeviceSurpportRotation(device->getDevModelID());
    // Differing angles give an empty text, so a mixed selection shows a blank instead of the first
    // cabinet's angle.
    if (m_cabinet->isSelectCabinetsMultiple() && rotating)
        m_cabinet->setLineEditAngleValue(angleText(cabinets));
    if (n == 1) {
        m_cabinet->setPostionX(c0->getPositionX());
        m_cabinet->setPostionY(c0->getPositionY());
        // Three cases: a device that turns cabinets freely shows the cabinet's own angle, cut to
        // whole degrees; a selection whose cabinets support rotation otherwise shows the scanner
        // angle; the rest show 0 with the scanner controls off.
        if (rotating) {
            m_cabinet->setSpinBoxPositionAngle(int(c0->getRotationAngle()));
        } else if (currentScene() && currentScene()->isAllSelecteCabinetsSurpportRaotation()) {
            // The scanner angle counts quarter turns, so 3 is shown as 270 degrees.
            m_cabinet->setSpinBoxPositionAngle(int(c0->getScannerAngle()) * 90);
            m_cabinet->setScannerRotationControlShow(true);
            m_cabinet->setIsScannerSupportRotation(true);
        } else {
            m_cabinet->setScannerRotationControlShow(false);
            m_cabinet->setIsScannerSupportRotation(false);
            m_cabinet->setSpinBoxPositionAngle(0);
        }
        m_cabinet->setCabinetRotationCenterPos(c0->getRotationCenter());
        // What was read from another card is not this one's. The same card
        // shown again keeps what the frame shows: a read may have ended on
        // a record the editor has since replaced.
        const QString card = cardKey(c0);
        if (card != m_cardShown) {
            // The key and the card information must change together, because showsCardOf() judges
            // by the key alone. A multiple selection touches neither, so the two still agree
            // afterwards.
            m_cardShown = card;
            m_cabinet->setCardInformation(c0->getFirmwareInfo(), c0->getSerialNumber());
        }
    }
}

void PropertyBinding::sceneHaveChanged(QObject *object)
{
    auto *scene = qobject_cast<ScreenScene *>(object);
    if (!scene)
        return;
    // Reported before ShowProperty, so listeners have switched their mode by the time the frames
    // change.
    if (selectionChanged)
        selectionChanged(scene, isSelectCabinetInCurrScreen(scene));
    ShowProperty(scene);
}

void PropertyBinding::slot_currScreenDataChanged()
{
    if (screenDataChanged)
        screenDataChanged();
}

// The fraction is cut off here, while angleText rounds: 44.9 is shown as 44 by this slot and as 45
// there.
void PropertyBinding::slot_setCabinetAngle(qreal angle)
{
    if (m_cabinet)
        m_cabinet->setSpinBoxPositionAngle(int(angle));
}

// The numbers and the name are refreshed on each call, but the frames are switched and the colour
// is set only when the group frame was hidden.
void PropertyBinding::slot_showGroupProperty(GroupControl *group)
{
    if (!group || !m_cabinet)
        return;
    m_cabinet->setSuportQS16(currentScene() && currentScene()->isSelectItemsBelongToQS16Device());
    m_cabinet->setSpinBoxGroupPositionX(int(group->getGroupPos().x()));
    m_cabinet->setSpinBoxGroupPositionY(int(group->getGroupPos().y()));
    m_cabinet->setSpinBoxGroupCenterPosX(group->getGroupRotationCenter().x());
    m_cabinet->setSpinBoxGroupCenterPosY(group->getGroupRotationCenter().y());
    m_cabinet->setDoubleSpinBoxGroupAngle(int(group->getRotationAngle()));
    m_cabinet->setEditGroupName(group->getGroupName());
    // A group that is already shown needs no new layout. ShowProperty hides this frame on a
    // selection change, so the first call after one goes through to the full switch below.
    if (m_cabinet->isFrameVisible(CabinetPropertyPanel::GroupFrame))
        return;
    m_cabinet->setFrameVisible(CabinetPropertyPanel::CabinetFrame, false);
    m_cabinet->setFrameVisible(CabinetPropertyPanel::AdvancedFrame, false);
    if (m_canvas)
        m_canvas->setVisible(false);
    setGroupPropertyVisible(true);
    m_cabinet->setGroupColor(group->getColor());
}

void PropertyBinding::slot_showMultipleGroupProperty(bool multi)
{
    if (!m_cabinet)
        return;
    const bool qs16 = currentScene() && currentScene()->isSelectItemsBelongToQS16Device();
    m_cabinet->setSuportQS16(qs16);
    // Groups that turn keep their rotation rows, several of them too: the
    // angle field steps them and its overlay takes their common angle.
    m_cabinet->HidePartGroupProperty(qs16);
    // One number cannot place several groups, and the edits of several are
    // not taken: their fields give way to "---".
    m_cabinet->visibleSpinBoxGroupPositionX(!multi);
    m_cabinet->visibleSpinBoxGroupPositionY(!multi);
    if (qs16) {
        m_cabinet->visibleSpinBoxGroupCenterPosX(!multi);
        m_cabinet->visibleSpinBoxGroupCenterPosY(!multi);
    }
    // The group position, centre and name slots read this back through isSelectGroupMultiple() to
    // turn away edits while several groups are selected.
    m_cabinet->setIsSelectGroupMultiple(multi);
}

// ---- frames and heights --------------------------------------------------------------------

void PropertyBinding::applyHeight()
{
    // The present width is fixed along with the new height. The guarded pointer turns null when
    // the container is destroyed, and the call then does nothing.
    if (m_container)
        m_container->setFixedSize(m_container->width(), m_currentHeight);
}

void PropertyBinding::setCabinetPropertyVisible(bool visible)
{
    if (m_cabinet) {
        m_cabinet->setFrameVisible(CabinetPropertyPanel::CabinetFrame, visible);
        m_cabinet->setFrameVisible(CabinetPropertyPanel::GroupFrame, false);
        // The test display and advanced frames also need the online state; offline they stay
        // hidden whatever is selected.
        m_cabinet->setFrameVisible(CabinetPropertyPanel::TestDisplayFrame, visible && m_online);
        m_cabinet->setFrameVisible(CabinetPropertyPanel::AdvancedFrame, visible && m_online);
    }
    const auto height = [this](CabinetPropertyPanel::Frame f) { return m_cabinet ? m_cabinet->frameHeight(f) : 0; };
    if (visible) {
        // The base height leaves out the advanced frame, whose height can change on its own. The
        // sums do not look at visibility, so frameHeight() decides what a hidden frame counts for.
        m_baseHeight = height(CabinetPropertyPanel::CabinetFrame) + height(CabinetPropertyPanel::TestDisplayFrame);
        m_currentHeight = m_baseHeight + height(CabinetPropertyPanel::AdvancedFrame);
    } else {
        // With the cabinet view off, the canvas panel's height is used, whether or not that panel
        // is visible at this moment.
        m_baseHeight = m_currentHeight = m_canvas ? m_canvas->height() : 0;
    }
    applyHeight();
}

void PropertyBinding::setGroupPropertyVisible(bool visible)
{
    // The cabinet frame goes off for either value of visible, since the two views exclude each
    // other. Hiding keeps both stored heights and applies them again, unlike
    // setCabinetPropertyVisible, which falls back to the canvas height.
    if (m_cabinet) {
        m_cabinet->setFrameVisible(CabinetPropertyPanel::CabinetFrame, false);
        m_cabinet->setFrameVisible(CabinetPropertyPanel::GroupFrame, visible);
        m_cabinet->setFrameVisible(CabinetPropertyPanel::TestDisplayFrame, visible && m_online);
        m_cabinet->setFrameVisible(CabinetPropertyPanel::AdvancedFrame, visible && m_online);
    }
    if (visible && m_cabinet) {
        m_baseHeight = m_cabinet->frameHeight(CabinetPropertyPanel::GroupFrame)
                       + m_cabinet->frameHeight(CabinetPropertyPanel::TestDisplayFrame);
        m_currentHeight = m_baseHeight + m_cabinet->frameHeight(CabinetPropertyPanel::AdvancedFrame);
    }
    applyHeight();
}

void PropertyBinding::updateLanguage()
{
    // The window names its first page anew in the new language; the canvas
    // frame may be what it shows.
    if (setFirstPageName)
        setFirstPageName(m_canvasShown ? tr("画布") : tr("属性"));
}

void PropertyBinding::setCanvasPropertyVisible(bool visible)
{
    // The test display gives way to the canvas and comes back when the canvas is hidden, provided
    // the device is online.
    if (m_cabinet)
        m_cabinet->setFrameVisible(CabinetPropertyPanel::TestDisplayFrame, m_online && !visible);
    if (m_canvas)
        m_canvas->setVisible(visible);
    // Remembered here so that updateLanguage can name the page without asking the panel, which may
    // be null.
    m_canvasShown = visible;
    setScreenNameInCanvasProperty();
    if (setFirstPageName)
        setFirstPageName(visible ? tr("画布") : tr("属性"));
}

void PropertyBinding::setScreenNameInCanvasProperty(bool withGamut)
{
    // Without a current view there is no screen to name, and both receivers keep what they had.
    if (!m_editor || !m_editor->currentView())
        return;
    const QString name = m_editor->currentScreenName();
    if (m_canvas)
        m_canvas->setCurrScreenName(name);
    // Left out by default because the receiver also reloads gamuts; the calls from
    // setCanvasPropertyVisible therefore pass on the name alone.
    if (withGamut && gamutScreenChanged)
        gamutScreenChanged(name);
}

// This and setAdvancePropertyVisible switch one frame and leave the stored heights and the
// container as they are.
void PropertyBinding::setCabinetTestDisplayVisible(bool visible)
{
    if (m_cabinet)
        m_cabinet->setFrameVisible(CabinetPropertyPanel::TestDisplayFrame, visible && m_online);
}

void PropertyBinding::setAdvancePropertyVisible(bool visible)
{
    if (m_cabinet)
        m_cabinet->setFrameVisible(CabinetPropertyPanel::AdvancedFrame, visible && m_online);
}

void PropertyBinding::allPropertyHide()
{
    // This call comes first because it resets both heights to the canvas height, which the group
    // call then applies unchanged.
    setCabinetPropertyVisible(false);
    setGroupPropertyVisible(false);
    setCanvasPropertyVisible(false);
    if (m_cabinet)
        m_cabinet->setFrameVisible(CabinetPropertyPanel::AdvancedFrame, false);
}

void PropertyBinding::slot_cabinetAdvanceHeight(int height)
{
    // Added to the base and not to the current height, so repeated calls do not pile up: with a
    // base of 500, a height of 250 gives 750 and a later 80 gives 580.
    m_currentHeight = m_baseHeight + height;
    applyHeight();
}

// ---- edits ---------------------------------------------------------------------------------

// A typed place moves the cabinets: their place in the input picture
// follows, as it does after a drag.
void PropertyBinding::showMappingOfSelection()
{
    if (ScreenScene *scene = currentScene())
        setMappingPos(scene->getSelectedCabinetsInCurrScreen());
}

void PropertyBinding::on_cabinetPostionXValueChanged(int x)
{
    SceneView *view = m_editor ? m_editor->currentView() : nullptr;
    if (!view || !m_cabinet)
        return;
    // The scene view takes a whole point, so the coordinate that was not edited is read back from
    // the panel.
    view->setCabinetPos(QPointF(x, m_cabinet->postionY()));
    showMappingOfSelection();
    // Last, so that the edited field ends up with the focus whatever the calls above did to the
    // panel.
    m_cabinet->setXToFocus();
}

void PropertyBinding::on_cabinetPostionYValueChanged(int y)
{
    SceneView *view = m_editor ? m_editor->currentView() : nullptr;
    if (!view || !m_cabinet)
        return;
    // As for x, with the other coordinate read from the panel.
    view->setCabinetPos(QPointF(m_cabinet->postionX(), y));
    showMappingOfSelection();
    m_cabinet->setYToFocus();
}

void PropertyBinding::on_cabinetPositionAngleValueChanged(double angle)
{
    // Whether several cabinets turn is counted from the scene's own selection and not read from
    // the panel's flag, so this also works without a panel.
    if (ScreenScene *scene = currentScene())
        scene->rotateSelectedCabinets(angle, selectedCabinetItems(scene).size() > 1);
}

// Passes false even for several cabinets, where on_cabinetPositionAngleValueChanged passes true
// for the same selection.
void PropertyBinding::slot_cabinetEditValue(int value)
{
    if (ScreenScene *scene = currentScene())
        scene->rotateSelectedCabinets(value, false);
}
