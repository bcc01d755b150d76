/*
 * Places the seam output window over the cabinets and stands between the data model and the
 * window's widget. Target and value changes from the model enter slots that check the sender and
 * the switches, then go out again with the previewer as sender; zone list changes pass straight
 * through. Whole-list work, such as resets and zone numbers, is done by handing the model's zone
 * list to the widget. The widget is owned here, the model is only pointed to and may be null.
 */
#include "seamdatapreviewer.h"

#include "seamdatawidget.h"

#include "seam/data/seamadjustdatamodel.h"
#include "seam/data/seamlog.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"

#include <QGuiApplication>
#include <QScreen>

// The rectangle has to be worked out before the widget is made, because the widget's constructor
// reads it for its own position, size and picture. The widget side is connected once here; the
// model side is separate, so that the model can be exchanged later.
SeamDataPreviewer::SeamDataPreviewer(SeamAdjustDataModel *model) : QObject(nullptr), m_model(model)
{
    calcAdjustWidgetPositionAndSize();
    m_pSeamDataWidget = new SeamDataWidget(this, nullptr);
    connect(m_pSeamDataWidget, &SeamDataWidget::signal_clearText, this, &SeamDataPreviewer::slot_clearText);
    connect(this, &SeamDataPreviewer::signal_seamCancelTarget, m_pSeamDataWidget,
            &SeamDataWidget::slot_seamCancelTarget);
    connect(this, &SeamDataPreviewer::signal_showAdjustRectZoneNumber, m_pSeamDataWidget,
            &SeamDataWidget::slot_showAdjustRectZoneNumber);
    connect(this, &SeamDataPreviewer::signal_adjustDataChanged, m_pSeamDataWidget,
            &SeamDataWidget::slot_adjustDataChanged);
    connect(this, &SeamDataPreviewer::signal_seamSetTarget, m_pSeamDataWidget, &SeamDataWidget::slot_seamSetTarget);
    connect(this, &SeamDataPreviewer::signal_rectZoneRemoved, m_pSeamDataWidget,
            &SeamDataWidget::slot_rectZoneRemoved);
    connect(this, &SeamDataPreviewer::signal_RectZoneAdded, m_pSeamDataWidget, &SeamDataWidget::slot_RectZoneAdded);
    connect(this, &SeamDataPreviewer::signal_rectZoneRemovedAll, m_pSeamDataWidget,
            &SeamDataWidget::slot_rectZoneRemovedAll);
    connectSeamDataSignal();
}

// The widget was made without a parent, so nothing else deletes it.
SeamDataPreviewer::~SeamDataPreviewer()
{
    delete m_pSeamDataWidget;
    m_pSeamDataWidget = nullptr;
}

// The rectangle spans from the smallest cabinet position to the far edge of the cabinets at the
// greatest x and y, moved by the device's position. Example: cabinets 128 x 128 at (640, 0) and
// (768, 0) with the device at (512, 0) give left 640 - 512 = 128, width 128 + (768 - 640) = 256
// and right 128 + 256 - 1 = 383; top is 0 and bottom 127.
void SeamDataPreviewer::calcAdjustWidgetPositionAndSize()
{
    const QList<CabinetInfo *> cabinets = m_model ? m_model->getCabinetInfoList() : QList<CabinetInfo *>();
    if (cabinets.isEmpty()) {
        // Without cabinets the window is 128 x 128, as both corners count as inside. The device
        // position and cabinet origin keep their earlier values.
        m_windowRect = QRect(QPoint(0, 0), QPoint(127, 127));
        return;
    }
    const CabinetInfo *first = cabinets.first();
    const QMap<DeviceBaseInfo *, QPoint> devices = m_model->getDevPosInEditZone();
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        // Compared by value, since the map's key and the cabinet's device may be different
        // objects. Without a match m_devicePos stays as it was.
        if (it.key() && first->getDeviceInfo() && *it.key() == *first->getDeviceInfo()) {
            m_devicePos = it.value();
            break;
        }
    }
    double minX = first->getPosX();
    double maxX = minX;
    double minY = first->getPosY();
    double maxY = minY;
    double width = first->getWidth();
    double height = first->getHeight();
    for (const CabinetInfo *cabinet : cabinets) {
        const double x = cabinet->getPosX();
        const double y = cabinet->getPosY();
        if (x < minX)
            minX = x;
        if (y < minY)
            minY = y;
        // The size must come from the cabinet that lies furthest out, not from the widest one. The
        // comparison is strict, so among cabinets at the same greatest x the first in the list
        // gives the width; the same goes for y and height.
        if (x > maxX) {
            maxX = x;
            width = cabinet->getWidth();
        }
        if (y > maxY) {
            maxY = y;
            height = cabinet->getHeight();
        }
    }
    // Kept in screen coordinates, before the device position is taken off, because the widget
    // subtracts it from zone positions on the screen.
    m_cabinetOrigin = QPoint(int(minX), int(minY));
    const int left = int(minX - m_devicePos.x());
    const int top = int(minY - m_devicePos.y());
    const int right = left + int(width + (maxX - minX)) - 1;
    const int bottom = top + int(height + (maxY - minY)) - 1;
    m_windowRect = QRect(QPoint(left, top), QPoint(right, bottom));
    qCDebug(lcSeam) << "[INFO]SeamDataPreviewer::calcAdjustWidgetPositionAndSize" << " x = " << left << " y = " << top
                    << " width = " << right - left + 1 << " height = " << bottom - top + 1;
}

// Call this once per model: a second call would connect everything again and deliver each
// notification twice. The first three signals go to slots that can hold them back, the zone list
// signals are chained to this object's signals and keep the model as their sender argument.
void SeamDataPreviewer::connectSeamDataSignal()
{
    if (!m_model)
        return;
    connect(m_model, &SeamAdjustDataModel::signal_adjustDataChanged, this, &SeamDataPreviewer::slot_adjustDataChanged);
    connect(m_model, &SeamAdjustDataModel::signal_seamSetTarget, this, &SeamDataPreviewer::slot_seamSetTarget);
    connect(m_model, &SeamAdjustDataModel::signal_seamCancelTarget, this, &SeamDataPreviewer::slot_seamCancelTarget);
    connect(m_model, &SeamAdjustDataModel::signal_rectZoneRemoved, this, &SeamDataPreviewer::signal_rectZoneRemoved);
    connect(m_model, &SeamAdjustDataModel::signal_RectZoneAdded, this, &SeamDataPreviewer::signal_RectZoneAdded);
    connect(m_model, &SeamAdjustDataModel::signal_rectZoneRemovedAll, this,
            &SeamDataPreviewer::signal_rectZoneRemovedAll);
    connect(m_model, &SeamAdjustDataModel::signal_seamCancelAllTarget, this,
            &SeamDataPreviewer::slot_seamCancelAllTarget);
    connect(m_model, &SeamAdjustDataModel::signal_seamResetAllSeamData, this,
            &SeamDataPreviewer::slot_resetAllSeamData);
}

void SeamDataPreviewer::disDataModelConnect()
{
    // Nothing but these connections runs from the model to the previewer.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
}

// Connections to the former model are not dropped here. disDataModelConnect works on m_model, so
// it has to be called before this replaces the pointer. The window rectangle stays as it is until
// it is worked out again.
void SeamDataPreviewer::setSeamDataModel(SeamAdjustDataModel *model)
{
    m_model = model;
    connectSeamDataSignal();
}

// Gives 0 when there is no primary screen, so an extended window then starts from the left edge.
int SeamDataPreviewer::primaryAvailableWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 0;
}

// The rectangle is worked out anew on each call, so changed cabinets take effect here; a hidden
// window is moved and resized as well. With extendScreen the window is shifted by the primary
// screen's available width: left 128 and a width of 1920 put it at x 2048.
void SeamDataPreviewer::show(bool show, bool extendScreen)
{
    m_bShow = show;
    m_bExtendScreen = extendScreen;
    calcAdjustWidgetPositionAndSize();
    if (!m_pSeamDataWidget)
        return;
    if (show) {
        m_pSeamDataWidget->show();
        if (m_bShowRectZoneNumber)
            notifyShowCabinetNumber(true);
    } else {
        m_pSeamDataWidget->hide();
    }
    const int left = m_windowRect.left();
    const int top = m_windowRect.top();
    if (extendScreen)
        m_pSeamDataWidget->move(primaryAvailableWidth() + left, top);
    else
        m_pSeamDataWidget->move(left, top);
    m_pSeamDataWidget->resize(m_windowRect.width(), m_windowRect.height());
}

// Uses the rectangle and screen mode left by the last calculation and the last show call; nothing
// is worked out again.
void SeamDataPreviewer::moveSeamScreenWidget()
{
    if (!m_pSeamDataWidget)
        return;
    if (m_bExtendScreen)
        m_pSeamDataWidget->move(primaryAvailableWidth(), 0);
    else
        m_pSeamDataWidget->move(m_windowRect.left(), m_windowRect.top());
    // Raised, not hidden and shown again: a window manager that sees the
    // window go drops its stays-on-top state, and the quick map that follows
    // can leave it under the main window.
    m_pSeamDataWidget->show();
    m_pSeamDataWidget->raise();
}

void SeamDataPreviewer::notifyShowCabinetNumber(bool show)
{
    if (m_pSeamDataWidget && m_model)
        m_pSeamDataWidget->setRectZoneNumber(m_model->getAdjustRectZoneList(), show);
}

void SeamDataPreviewer::setEnableShowRectZoneNumber(bool on)
{
    m_bShowRectZoneNumber = on;
    notifyShowCabinetNumber(on);
}

// Targets chosen while the switch was off have not reached the widget, so switching on announces
// the zones that have targets. Switching off erases the marks instead.
void SeamDataPreviewer::setEnableRectZoneUpdated(bool on)
{
    m_bRectZoneUpdated = on;
    if (!on) {
        resetAllSelectedRectZone();
    } else {
        // Only fills the parameter; notifyAllSetTargetRectZone does not read it.
        AdjustRectZone zone;
        notifyAllSetTargetRectZone(&zone, SeamAdjustDataInLine::LeftBorder, 0, 0);
    }
}

// Zones without target lines are skipped. For the others the widget takes the lines from the
// zone's own target list, so the seam type and indices passed here do not select anything.
void SeamDataPreviewer::notifyAllSetTargetRectZone(AdjustRectZone *, SeamAdjustDataInLine::SeamType seam,
                                                   int startIndex, int endIndex)
{
    if (!m_model)
        return;
    const QList<AdjustRectZone *> zones = m_model->getAdjustRectZoneList();
    for (AdjustRectZone *zone : zones)
        if (!zone->getTargetSeamAdjustDataInLineList().isEmpty())
            emit signal_seamSetTarget(this, zone, seam, startIndex, endIndex);
}

// This and the two resets below return false when there is no model or widget, otherwise what the
// widget returns.
bool SeamDataPreviewer::resetAllSelectedRectZone()
{
    if (!m_model || !m_pSeamDataWidget)
        return false;
    return m_pSeamDataWidget->resetAllSelectedRectZone(m_model->getAdjustRectZoneList());
}

bool SeamDataPreviewer::resetAllSeamData()
{
    if (!m_model || !m_pSeamDataWidget)
        return false;
    return m_pSeamDataWidget->resetAllSeamData(m_model->getAdjustRectZoneList());
}

bool SeamDataPreviewer::resetAllRectZoneData()
{
    if (!m_model || !m_pSeamDataWidget)
        return false;
    return m_pSeamDataWidget->resetAllRectZoneData(m_model->getAdjustRectZoneList());
}

void SeamDataPreviewer::setSeamPalette(Qt::GlobalColor colour)
{
    if (!m_pSeamDataWidget)
        return;
    m_pSeamDataWidget->setSeamPalette(colour);
    m_pSeamDataWidget->update();
}

// The widget's setter refills its picture; the update call has it painted on the window.
void SeamDataPreviewer::setBrightnessValue(int value)
{
    if (!m_pSeamDataWidget)
        return;
    m_pSeamDataWidget->setBrightnessValue(value);
    m_pSeamDataWidget->update();
}

void SeamDataPreviewer::setVisibleLabel(bool visible)
{
    if (m_pSeamDataWidget)
        m_pSeamDataWidget->setisVisibleLalel(visible);
}

bool SeamDataPreviewer::getVisibleLabel() const
{
    return m_pSeamDataWidget && m_pSeamDataWidget->getIsVisibleLalel();
}

void SeamDataPreviewer::updateLanguage()
{
    if (m_pSeamDataWidget)
        m_pSeamDataWidget->updateLanguage();
}

// High mode drops value changes altogether. The sender is the signal's argument, not
// QObject::sender(), and has to be the model bound now, so a notification from a former model goes
// no further.
void SeamDataPreviewer::slot_adjustDataChanged(QObject *sender, AdjustRectZone *rectZone)
{
    if (m_bHighMode)
        return;
    if (sender != m_model) {
        qCDebug(lcSeam) << "[ERROR]SeamDataPreviewer::slot_adjustDataChanged" << sender;
        return;
    }
    emit signal_adjustDataChanged(this, rectZone);
}

// Dropped while the zone-update switch is off, which is how the object starts;
// setEnableRectZoneUpdated(true) catches up from the zones' target lists.
void SeamDataPreviewer::slot_seamSetTarget(QObject *sender, AdjustRectZone *rectZone,
                                           SeamAdjustDataInLine::SeamType seam, int startIndex, int endIndex)
{
    if (!m_bRectZoneUpdated)
        return;
    if (sender != m_model) {
        qCDebug(lcSeam) << "[ERROR]SeamDataPreviewer::slot_seamSetTarget" << sender;
        return;
    }
    emit signal_seamSetTarget(this, rectZone, seam, startIndex, endIndex);
}

void SeamDataPreviewer::slot_seamCancelTarget(QObject *sender, AdjustRectZone *rectZone,
                                              SeamAdjustDataInLine::SeamType seam, int startIndex, int endIndex)
{
    if (!m_bRectZoneUpdated)
        return;
    if (sender != m_model) {
        qCDebug(lcSeam) << "[ERROR]SeamDataPreviewer::slot_seamCancelTarget" << sender;
        return;
    }
    emit signal_seamCancelTarget(this, rectZone, seam, startIndex, endIndex);
}

// Not held back by the zone-update switch, as it only erases marks. Another sender is ignored
// without a trace.
void SeamDataPreviewer::slot_seamCancelAllTarget(QObject *sender)
{
    if (sender == m_model)
        resetAllSelectedRectZone();
}

void SeamDataPreviewer::slot_resetAllSeamData(QObject *sender)
{
    if (sender == m_model)
        resetAllSeamData();
}

// Hiding the label does the work: setTipText leaves it untouched when the text is blank.
void SeamDataPreviewer::slot_clearText()
{
    if (!m_pSeamDataWidget)
        return;
    m_pSeamDataWidget->setTipText(QString());
    m_pSeamDataWidget->setLabelIsVisible(false);
}
