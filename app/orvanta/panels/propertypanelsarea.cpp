/*
 * Places the cabinet and canvas panels in the property column and ties them to the binding and to
 * the screen of the current tab. Edits run from the cabinet panel's signals to the PropertyBinding
 * slots; values come back through the two adapters, which forward each call to a panel and do
 * nothing without one. A tab change or a changed selection makes the current scene report itself
 * again, which refreshes what is shown. connectBinding joins panels and binding, while
 * followScreens starts the watching of the scenes.
 */
#include "panels/propertypanelsarea.h"
#include "panels/cabinetadvanceinfoframe.h"
#include "panels/cabinetpropertyframe.h"
#include "panels/canvaspropertyframe.h"

#include "editor/propertybinding.h"
#include "editor/sceneview.h"
#include "editor/screenscene.h"
#include "inputcontrols.h"

#include <QGridLayout>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

PropertyPanelsArea::PropertyPanelsArea(QWidget *propertyContent, QObject *parent)
    : QObject(parent)
{
    // The cabinet panel itself stays hidden. Its four frames are taken out of it and placed one by
    // one, so that each can be shown or hidden alone, while the panel object goes on holding them
    // by pointer and sending the signals.
    m_cabinet = new CabinetPropertyFrame(propertyContent);
    m_canvas = new CanvasPropertyFrame(propertyContent);
    m_cabinet->hide();
    // The adapters are made from the panel pointers, so the panels have to exist first.
    m_cabinetAdapter = CabinetPanelAdapter(m_cabinet);
    m_canvasAdapter = CanvasPanelAdapter(m_canvas);
    const QList<QWidget *> frames = {m_cabinet->frameCabinetInfo(), m_cabinet->getFrameGroupCabinets(),
                                     m_cabinet->frameCabinetTestDisplay(), m_cabinet->getFrameCabinetAdvanceInfo(),
                                     m_canvas};
    QVBoxLayout *target = column(propertyContent);
    int at = 0;
    for (QWidget *frame : frames) {
        // Reparenting hides a widget, so the visibility is set only at the end of the loop body.
        // The parent is set here as well because there may be no column to do it.
        frame->setParent(propertyContent);
        if (target)
            target->insertWidget(at++, frame);
        // The canvas panel shows until the selection asks for the others.
        frame->setVisible(frame == m_canvas);
    }
}

PropertyPanelsArea::~PropertyPanelsArea() = default;

QVBoxLayout *PropertyPanelsArea::column(QWidget *content) const
{
    // Accepts three forms of content: a grid whose cell (0, 0) holds a vertical layout, a vertical
    // layout of its own, or no layout at all. Any other arrangement gives null, and the
    // constructor then leaves the frames outside a layout.
    if (!content)
        return nullptr;
    QLayout *layout = content->layout();
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        if (QLayoutItem *item = grid->itemAtPosition(0, 0))
            return qobject_cast<QVBoxLayout *>(item->layout());
        return nullptr;
    }
    if (auto *box = qobject_cast<QVBoxLayout *>(layout))
        return box;
    // A new layout is installed only on a widget that has none, since Qt refuses a second one. The
    // widget then owns it.
    return content->layout() ? nullptr : new QVBoxLayout(content);
}

void PropertyPanelsArea::connectBinding(PropertyBinding *binding)
{
    // The binding gets the addresses of two members, so it may use them only as long as this
    // object lives. Call this once for a binding: a second call would connect everything again,
    // and each edit would then run its slot twice.
    binding->setPanels(&m_cabinetAdapter, &m_canvasAdapter);
    CabinetPropertyFrame *c = m_cabinet;
    connect(c, &CabinetPropertyFrame::signals_mappingPositionXValueChanged, binding,
            &PropertyBinding::on_cabinetPostionXValueChanged);
    connect(c, &CabinetPropertyFrame::signals_mappingPositionYValueChanged, binding,
            &PropertyBinding::on_cabinetPostionYValueChanged);
    connect(c, &CabinetPropertyFrame::signals_mappingPositionAngleValueChanged, binding,
            &PropertyBinding::on_cabinetPositionAngleValueChanged);
    connect(c, &CabinetPropertyFrame::signals_resetCabinetPosition, binding, &PropertyBinding::on_resetCabinetPosition);
    connect(c, &CabinetPropertyFrame::signal_cabinetsEditValue, binding, &PropertyBinding::slot_cabinetEditValue);
    connect(c, &CabinetPropertyFrame::signal_xmapingPositionChanged, binding,
            &PropertyBinding::slot_modifyXmapPosition);
    connect(c, &CabinetPropertyFrame::signal_ymapingPositionChanged, binding,
            &PropertyBinding::slot_modifyYmapPosition);
    // A typed place in the input picture moves the cabinets: the position
    // fields show where they went, so that an edit of the other axis keeps
    // the move instead of putting them back.
    const auto showMoved = [this, binding] {
        // Without a current screen there are no cabinets to read, and the fields keep what they
        // show.
        if (ScreenScene *scene = currentScene())
            binding->setCabinetPropertyData(scene->getSelectedCabinetsInCurrScreen());
    };
    // These come after the connections to the modify slots above. Qt calls slots in the order they
    // were connected, so the cabinets have already moved when their positions are read back.
    connect(c, &CabinetPropertyFrame::signal_xmapingPositionChanged, binding, showMoved);
    connect(c, &CabinetPropertyFrame::signal_ymapingPositionChanged, binding, showMoved);
    connect(c, &CabinetPropertyFrame::signal_cabinetAdvanceHeight, binding, &PropertyBinding::slot_cabinetAdvanceHeight);
    // Rotation centres of a cabinet and everything of a group.
    connect(c, &CabinetPropertyFrame::signal_cabinetCenterPositionXValueChanged, binding,
            &PropertyBinding::slot_cabinetCenterPositionXValueChanged);
    connect(c, &CabinetPropertyFrame::signal_cabinetCenterPositionYValueChanged, binding,
            &PropertyBinding::slot_cabinetCenterPositionYValueChanged);
    connect(c, &CabinetPropertyFrame::signal_cabinetRotationCenterPointChanged, binding,
            [binding](CabinetInfo::enumRotatePoint point) { binding->slot_cabinetRotatePoint(int(point)); });
    connect(c, &CabinetPropertyFrame::signal_groupPositionXValueChanged, binding,
            &PropertyBinding::slot_groupPositionXValueChanged);
    connect(c, &CabinetPropertyFrame::signal_groupPositionYValueChanged, binding,
            &PropertyBinding::slot_groupPositionYValueChanged);
    connect(c, &CabinetPropertyFrame::signal_groupAngleValueChanged, binding,
            &PropertyBinding::slot_groupAngleValueChanged);
    connect(c, &CabinetPropertyFrame::signal_groupCabinetsEditValue, binding, &PropertyBinding::slot_groupsEditValue);
    connect(c, &CabinetPropertyFrame::signal_groupCenterPositionXValueChanged, binding,
            &PropertyBinding::slot_groupCenterPositionXValueChanged);
    connect(c, &CabinetPropertyFrame::signal_groupCenterPositionYValueChanged, binding,
            &PropertyBinding::slot_groupCenterPositionYValueChanged);
    connect(c, &CabinetPropertyFrame::signal_groupRotatePoint, binding,
            [binding](CabinetInfo::enumRotatePoint point) { binding->slot_groupRotatePoint(int(point)); });
    connect(c, &CabinetPropertyFrame::signal_GroupNameChanged, binding, &PropertyBinding::slot_groupNameChanged);
    connect(c, &CabinetPropertyFrame::signal_GroupLineColor, binding, &PropertyBinding::slot_groupColorChanged);
}

void PropertyPanelsArea::followScreens(QTabWidget *screenTabs)
{
    // Stored before currentScene is called below, which reads it.
    m_screenTabs = screenTabs;
    if (screenTabs)
        connect(screenTabs, &QTabWidget::currentChanged, this, &PropertyPanelsArea::showCurrentScreen);
    // currentChanged tells only of later switches, so the screen already in front has to be
    // watched here. Without tabs currentScene gives null and nothing is watched.
    if (ScreenScene *scene = currentScene())
        watch(scene);
}

// The screen of the current tab; none once the screens are gone.
ScreenScene *PropertyPanelsArea::currentScene() const
{
    // A tab bar without a page, or a page that is not a SceneView, casts to null and counts as no
    // screen.
    auto *view = m_screenTabs ? qobject_cast<SceneView *>(m_screenTabs->currentWidget()) : nullptr;
    return view ? view->scene() : nullptr;
}

void PropertyPanelsArea::showCurrentScreen()
{
    ScreenScene *scene = currentScene();
    if (!scene)
        return;
    // Watching comes first, so that a screen seen for the first time is connected before it
    // reports.
    watch(scene);
    // The screen reports its selection as after a click, its groups too.
    scene->sceneHasChanged();
}

void PropertyPanelsArea::watch(ScreenScene *scene)
{
    // Scenes that were deleted have turned into null pointers and are dropped, so the list does
    // not grow with each closed screen. A new scene that happens to get an old address still
    // counts as new, because the old entry no longer holds that address.
    m_watched.removeAll(QPointer<ScreenScene>());
    // One set of connections for each scene: this is reached at every refresh, and repeated
    // connections would multiply the handlers. The scene must not be null; followScreens and
    // showCurrentScreen check that before they call.
    if (m_watched.contains(scene))
        return;
    m_watched << scene;
    // Grouping and deleting take the selection away without the scene's
    // report of a change; the page follows once the edit is over, not
    // between the steps of its commands.
    connect(scene, &QGraphicsScene::selectionChanged, this, [this, scene] {
        // A scene behind another tab is skipped, since currentChanged refreshes it when its tab
        // comes forward. The flag joins a burst of changes: five selection changes within one
        // command queue a single refresh.
        if (scene != currentScene() || m_showQueued)
            return;
        m_showQueued = true;
        // A zero timer fires when control is back in the event loop. With this object as its
        // context, it is dropped if the area is destroyed before then.
        QTimer::singleShot(0, this, [this] {
            // Cleared before the refresh, so that a selection change made during it can queue
            // another. The current screen is looked up only now, so a tab switched in the meantime
            // shows the new screen.
            m_showQueued = false;
            showCurrentScreen();
        });
    });
    // The canvas menu locks a screen, and a tab click, a port chosen in the
    // drawer or Space let go return it to editing, all past the box.
    connect(scene, &ScreenScene::changSceneMode, this, [this, scene] { showLock(scene); });
    connect(scene, &ScreenScene::enableViewSignal, this, [this, scene] { showLock(scene); });
}

void PropertyPanelsArea::showLock(ScreenScene *scene)
{
    // The canvas panel shows one screen at a time, so a mode change in any other must not alter
    // it.
    if (!m_canvas || scene != currentScene())
        return;
    // Showing the screen's state is no edit of it.
    const QSignalBlocker quiet(m_canvas);
    // The blocker holds back the panel's own signals until the function returns, and then restores
    // the earlier blocking state.
    m_canvas->setDisabledCanvas(scene->isLockedMode());
}

void PropertyPanelsArea::setAllSenderIsOnline(bool online)
{
    if (m_cabinet) {
        // Beacon button and online state change together: offline, the button is both disabled and
        // hidden.
        m_cabinet->setIsOnline(online);
        m_cabinet->setBeaconBtnIsEnabled(online);
        // Taken with the window's tool buttons at every switch of the mode.
        m_cabinet->setBeaconIsVisible(online);
    }
    // The area's own panels come first, then m_next gets the same call if it is set; the language
    // and the capability are passed on in the same order.
    if (m_next)
        m_next->setAllSenderIsOnline(online);
}

void PropertyPanelsArea::initRightProperty()
{
    // There is nothing to set up in the panels held here; the call only travels on.
    if (m_next)
        m_next->initRightProperty();
}

void PropertyPanelsArea::updateLanguage()
{
    if (m_cabinet)
        m_cabinet->updateLanguage();
    if (m_canvas)
        m_canvas->updateLanguage();
    if (m_next)
        m_next->updateLanguage();
}

void PropertyPanelsArea::setDeviceCapability(DeviceCapability *capability, bool online)
{
    // Only the capability is kept here, in m_lists; the online flag is used for m_next alone.
    m_lists.setCapability(capability);
    if (m_next)
        m_next->setDeviceCapability(capability, online);
}

// ------------------------------------------------------------- the adapters

QWidget *CabinetPanelAdapter::frame(Frame which) const
{
    if (!m_panel)
        return nullptr;
    // The one place that maps a frame kind to a widget. A new kind needs a case here; until then
    // it falls through to null, and the three methods below treat it as a missing frame.
    switch (which) {
    case CabinetFrame: return m_panel->frameCabinetInfo();
    case GroupFrame: return m_panel->getFrameGroupCabinets();
    case TestDisplayFrame: return m_panel->frameCabinetTestDisplay();
    case AdvancedFrame: return m_panel->getFrameCabinetAdvanceInfo();
    }
    return nullptr;
}

void CabinetPanelAdapter::setFrameVisible(Frame which, bool visible)
{
    if (QWidget *w = frame(which))
        w->setVisible(visible);
}

bool CabinetPanelAdapter::isFrameVisible(Frame which) const
{
    const QWidget *w = frame(which);
    // isHidden tells whether the frame itself was hidden, while isVisible would also be false
    // whenever a parent is not on screen. A frame switched on before its window opens therefore
    // counts as visible here.
    return w && !w->isHidden();
}

int CabinetPanelAdapter::frameHeight(Frame which) const
{
    const QWidget *w = frame(which);
    // Hidden frames report their height too, so 0 does not stand for "hidden"; a missing frame
    // gives 0.
    return w ? w->height() : 0;
}

// Forwards one call, or drops it silently when there is no panel. The do-while form makes it a
// single statement that takes its semicolon even in an if without braces. Both adapters can use it
// because each names its pointer m_panel; getters cannot, since it yields no value.
#define ON_PANEL(call) \
    do { \
        if (m_panel) \
            m_panel->call; \
    } while (false)

void CabinetPanelAdapter::setSuportQS16(bool qs16) { ON_PANEL(setSuportQS16(qs16)); }
void CabinetPanelAdapter::setMappingPositionEnabled(bool enabled)
{
    if (!m_panel)
        return;
    // Both axes are switched together, directly on the panel's two input fields.
    m_panel->getMappingPostionXValue()->setEnabled(enabled);
    m_panel->getMappingPostionYValue()->setEnabled(enabled);
}
void CabinetPanelAdapter::setCabinetXEnabled(bool single) { ON_PANEL(setCabinetXEnabled(single)); }
void CabinetPanelAdapter::setCabinetYEnabled(bool enabled) { ON_PANEL(setCabinetYEnabled(enabled)); }
void CabinetPanelAdapter::setPostionSpinBoxVisible(bool show) { ON_PANEL(setPostionSpinBoxVisible(show)); }
void CabinetPanelAdapter::setMappingPosX(const QString &text) { ON_PANEL(setMappingPosX(text)); }
void CabinetPanelAdapter::setMappingPosY(const QString &text) { ON_PANEL(setMappingPosY(text)); }
int CabinetPanelAdapter::getMappingPostionXValue() const
{
    // Without a panel the result is 0, which a caller cannot tell from a real position 0; the
    // other position getters do the same.
    return m_panel ? m_panel->getMappingPostionXValue()->value() : 0;
}
int CabinetPanelAdapter::getMappingPostionYValue() const
{
    return m_panel ? m_panel->getMappingPostionYValue()->value() : 0;
}
void CabinetPanelAdapter::setCabinetRotationControlShow(bool show) { ON_PANEL(setCabinetRotationControlShow(show)); }
void CabinetPanelAdapter::setMakerName(const QString &name) { ON_PANEL(setMakerName(name)); }
void CabinetPanelAdapter::setCabinetType(const QString &type) { ON_PANEL(setCabinetType(type)); }
// A plain cast would turn a pixel width of -1 into 4294967295, so negative sizes are raised to 0
// before they become unsigned. The other values go on unchanged.
void CabinetPanelAdapter::setCabinetInfo(int count, const QString &factory, const QString &name, float weight,
                                         int power, int voltage, int pixelWidth, int pixelHeight, float width,
                                         float height, float pitch)
{
    // A negative size is out of range like any other.
    ON_PANEL(setCabinetInfo(count, factory, name, weight, power, voltage, uint(qMax(0, pixelWidth)),
                            uint(qMax(0, pixelHeight)), width, height, pitch));
}
void CabinetPanelAdapter::setDeviceInfo(const QString &device) { ON_PANEL(setDeviceInfo(device)); }
void CabinetPanelAdapter::setDevicePortName(const QString &port) { ON_PANEL(setDevicePortName(port)); }
void CabinetPanelAdapter::setConnectedInfo(int device, int port, int connect)
{
    ON_PANEL(setConnectedInfo(device, port, connect));
}
void CabinetPanelAdapter::setCardInformation(const QList<ScannerBoardFirmwareInfo> &firmware, const QString &serial)
{
    // Either the panel or its advanced frame may be missing; in both cases nothing is shown.
    // Otherwise each row is set anew, so that no value of the card selected before stays behind.
    CabinetAdvanceInfoFrame *info = m_panel ? m_panel->getFrameCabinetAdvanceInfo() : nullptr;
    if (!info)
        return;
    const QString none = QStringLiteral("----");
    // The version rows show no MCU version of their own for a card never read.
    info->setProtocolVersion(none);
    info->setFirmwareInfo(firmware);
    // An empty serial number shows as the same dashes as an unread version, not as a blank row.
    info->setSerialNumber(serial.isEmpty() ? none : serial);
    // The light boards shown were another card's; this one's are read anew.
    info->setIsHasFlashIDInfo(false);
    // Clearing the flag goes together with hiding the rows, so that state and display agree.
    info->setHideFlashIDInfo();
}

// Without a panel nothing counts as a multiple selection; the test for groups below answers alike.
bool CabinetPanelAdapter::isSelectCabinetsMultiple() const { return m_panel && m_panel->isSelectCabinetsMultiple(); }
void CabinetPanelAdapter::setLineEditAngleValue(const QString &text) { ON_PANEL(setLineEditAngleValue(text)); }
void CabinetPanelAdapter::setPostionX(int x) { ON_PANEL(setPostionX(x)); }
void CabinetPanelAdapter::setPostionY(int y) { ON_PANEL(setPostionY(y)); }
int CabinetPanelAdapter::postionX() const { return m_panel ? m_panel->getPostionX() : 0; }
int CabinetPanelAdapter::postionY() const { return m_panel ? m_panel->getPostionY() : 0; }
void CabinetPanelAdapter::setXToFocus() { ON_PANEL(setXToFocus()); }
void CabinetPanelAdapter::setYToFocus() { ON_PANEL(setYToFocus()); }
void CabinetPanelAdapter::setSpinBoxPositionAngle(int angle) { ON_PANEL(setSpinBoxPositionAngle(angle)); }
void CabinetPanelAdapter::setScannerRotationControlShow(bool show) { ON_PANEL(setScannerRotationControlShow(show)); }
void CabinetPanelAdapter::setIsScannerSupportRotation(bool rotates) { ON_PANEL(setIsScannerSupportRotation(rotates)); }
void CabinetPanelAdapter::setCabinetRotationCenterPos(const QPointF &point)
{
    ON_PANEL(setCabinetRotationCenterPos(point));
}
void CabinetPanelAdapter::setSpinBoxGroupPositionX(int x) { ON_PANEL(setSpinBoxGroupPositionX(x)); }
void CabinetPanelAdapter::setSpinBoxGroupPositionY(int y) { ON_PANEL(setSpinBoxGroupPositionY(y)); }
void CabinetPanelAdapter::setSpinBoxGroupCenterPosX(double x) { ON_PANEL(setSpinBoxGroupCenterPosX(x)); }
void CabinetPanelAdapter::setSpinBoxGroupCenterPosY(double y) { ON_PANEL(setSpinBoxGroupCenterPosY(y)); }
void CabinetPanelAdapter::setDoubleSpinBoxGroupAngle(int angle) { ON_PANEL(setDoubleSpinBoxGroupAngle(angle)); }
void CabinetPanelAdapter::setEditGroupName(const QString &name) { ON_PANEL(setEditGroupName(name)); }
void CabinetPanelAdapter::setGroupColor(const QColor &color) { ON_PANEL(setGroupColor(color)); }
// The flag goes on as it comes; what true means is settled by the panel's method of the same name.
void CabinetPanelAdapter::HidePartGroupProperty(bool show) { ON_PANEL(HidePartGroupProperty(show)); }
void CabinetPanelAdapter::visibleSpinBoxGroupPositionX(bool show) { ON_PANEL(visibleSpinBoxGroupPositionX(show)); }
void CabinetPanelAdapter::visibleSpinBoxGroupPositionY(bool show) { ON_PANEL(visibleSpinBoxGroupPositionY(show)); }
void CabinetPanelAdapter::visibleSpinBoxGroupCenterPosX(bool show) { ON_PANEL(visibleSpinBoxGroupCenterPosX(show)); }
void CabinetPanelAdapter::visibleSpinBoxGroupCenterPosY(bool show) { ON_PANEL(visibleSpinBoxGroupCenterPosY(show)); }
void CabinetPanelAdapter::setIsSelectGroupMultiple(bool several) { ON_PANEL(setIsSelectGroupMultiple(several)); }
bool CabinetPanelAdapter::isSelectGroupMultiple() const { return m_panel && m_panel->isSelectGroupMultiple(); }

// Unlike the cabinet's separate frames, the canvas panel is shown and hidden as a whole.
void CanvasPanelAdapter::setVisible(bool visible) { ON_PANEL(setVisible(visible)); }
// Judged by isHidden for the same reason as isFrameVisible: a closed parent does not count as
// hiding.
bool CanvasPanelAdapter::isVisible() const { return m_panel && !m_panel->isHidden(); }
int CanvasPanelAdapter::height() const { return m_panel ? m_panel->height() : 0; }
void CanvasPanelAdapter::setCurrScreenName(const QString &name) { ON_PANEL(setCurrScreenName(name)); }
void CanvasPanelAdapter::clearScreenNameFucos() { ON_PANEL(clearScreenNameFucos()); }
void CanvasPanelAdapter::setGridColor(const QColor &color) { ON_PANEL(setGridColor(color)); }
void CanvasPanelAdapter::setGridWidthValue(int width) { ON_PANEL(setGridWidthValue(width)); }
void CanvasPanelAdapter::setGridHeightValue(int height) { ON_PANEL(setGridHeightValue(height)); }
// The panel's signals are not blocked on this path, as they are in showLock.
void CanvasPanelAdapter::setDisabledCanvas(bool locked) { ON_PANEL(setDisabledCanvas(locked)); }

#undef ON_PANEL
