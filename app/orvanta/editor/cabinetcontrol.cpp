/*
 * Draws and drives one cabinet on the screen canvas, together with its centre mark and its
 * rotation centre. Pointer, drag and item-change events reach the cabinet, which keeps position
 * and size in its record and passes news on by signals and by direct calls to the followed scene.
 * Painting the cabinet sets the mark's start and end flags from the attached lines, before the
 * mark, a child item, is painted itself. The rotation centre holds its values either in its own
 * fields or in live handle items, and copies them across whenever the handle is made or freed.
 */
#include "cabinetcontrol.h"

#include "hoverdispatcher.h"
#include "orvantadefines.h"

#include "linecontrol.h"
#include "pointindex.h"
#include "rotationcontrols.h"
#include "screenscene.h"
#include "uifont.h"

#include "cabinetinfo.h"
#include "commonfunction.h"

#include <QCursor>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtEndian>

namespace {

struct PortColours
{
    QColor fill;
    QColor border;
};

// Indexed directly by port number, 0 to 15; the two colour functions check the range before
// reading.
const PortColours kPortColours[16] = {
    {QColor(36, 211, 201), QColor(5, 245, 231)},   {QColor(221, 123, 236), QColor(222, 4, 255)},
    {QColor(95, 199, 84), QColor(19, 147, 6)},     {QColor(98, 114, 234), QColor(5, 31, 224)},
    {QColor(232, 230, 21), QColor(131, 130, 13)},  {QColor(239, 151, 66), QColor(201, 99, 1)},
    {QColor(241, 129, 129), QColor(168, 10, 10)},  {QColor(111, 181, 247), QColor(0, 131, 255)},
    {QColor(177, 179, 251), QColor(60, 86, 252)},  {QColor(255, 210, 210), QColor(255, 60, 60)},
    {QColor(210, 233, 255), QColor(60, 166, 255)}, {QColor(244, 210, 255), QColor(216, 60, 255)},
    {QColor(151, 216, 215), QColor(45, 193, 195)}, {QColor(255, 191, 134), QColor(255, 147, 50)},
    {QColor(252, 251, 196), QColor(224, 221, 37)}, {QColor(181, 226, 174), QColor(6, 192, 2)},
};

// The first three numbers of a cabinet drag: width, height, count.
bool dragHeader(const QMimeData *mime, int &width, int &height, int &count)
{
    // Data that does not parse gives no record, and the three outputs then keep the caller's
    // values.
    const auto record = StructCabinet::fromMimeData(mime);
    if (!record)
        return false;
    width = record->width;
    height = record->height;
    count = record->count;
    return true;
}

} // namespace

// Read once per cabinet, as the initial value of m_zValue, so a change here affects the stacking
// of cabinets built afterwards and not of existing ones.
double CabinetControl::m_staticZValue = 1.1;

CabinetRotationCentre::~CabinetRotationCentre()
{
    delete m_control;
}

QPointF CabinetRotationCentre::scenePos() const
{
    // While a handle exists its position is the current one and m_pos may be out of date;
    // freeControl() brings m_pos up to date again.
    return m_control ? m_control->scenePos() : m_pos;
}

void CabinetRotationCentre::setControlPos(const QPointF &pos)
{
    if (m_control) {
        m_control->setControlPos(pos);
        return;
    }
    // As the handle's own position change: no change, no report.
    if (pos == m_pos)
        return;
    m_pos = pos;
    reportMove(m_movedManually);
}

bool CabinetRotationCentre::isVisible() const
{
    return m_control && m_control->isVisible();
}

void CabinetRotationCentre::setControlVisible(bool visible)
{
    // Hiding does not guarantee that the handle is gone: freeControl() keeps it during a drag, and
    // a later hide frees it. Code after a hide must therefore still test m_control.
    if (visible) {
        makeControl();
        m_control->setControlVisible(true);
    } else if (m_control) {
        m_control->setControlVisible(false);
        freeControl();
    }
}

bool CabinetRotationCentre::isPressed() const
{
    return m_control && m_control->isPressed();
}

void CabinetRotationCentre::setIsmovedManually(bool moved)
{
    m_movedManually = moved;
    if (m_control)
        m_control->setIsmovedManually(moved);
}

void CabinetRotationCentre::setIsMovedToDeviceEdge(bool atEdge)
{
    m_movedToDeviceEdge = atEdge;
    if (m_control)
        m_control->setIsMovedToDeviceEdge(atEdge);
}

bool CabinetRotationCentre::getIsMovedToDeviceEdge() const
{
    return m_control ? m_control->getIsMovedToDeviceEdge() : m_movedToDeviceEdge;
}

void CabinetRotationCentre::setLeverLen(double length)
{
    m_leverLength = length;
    if (m_control)
        m_control->getRotationControl()->setLeverLen(length);
}

void CabinetRotationCentre::turnKnob(double angle)
{
    // The angle is stored even without a handle; makeControl() applies it to the knob when one is
    // next shown.
    m_knobAngle = angle;
    if (!m_control)
        return;
    RotationControl *knob = m_control->getRotationControl();
    knob->setRotationAngle(angle);
    knob->setRotationCenterControlPos(m_control->scenePos());
    knob->resetRotationControlPos();
    knob->updateRotationLever();
}

void CabinetRotationCentre::attach(ScreenScene *scene)
{
    if (m_scene == scene)
        return;
    if (m_scene)
        detach();
    // Set before the hide below, so that a handle left from earlier is retired through the new
    // canvas rather than deleted directly.
    m_scene = scene;
    // A handle put on a canvas starts hidden.
    setControlVisible(false);
}

void CabinetRotationCentre::detach()
{
    if (!m_scene)
        return;
    // The member is cleared first, so a move reported while the handle is being taken off reaches
    // no canvas through reportMove().
    ScreenScene *scene = m_scene;
    m_scene = nullptr;
    if (m_control)
        scene->takeCabinetCentreOff(m_control);
}

void CabinetRotationCentre::reportMove(bool finished)
{
    if (m_scene)
        m_scene->cabinetRotationCentreChanged(m_cabinet, finished);
}

void CabinetRotationCentre::makeControl()
{
    if (m_control)
        return;
    // The new handle receives all the stored values while hidden and on no canvas. It shows only
    // when setControlVisible() turns it on after this returns.
    auto *control = new RotationCenterControl;
    control->setBelongToGroup(false);
    control->setIsmovedManually(m_movedManually);
    control->setIsMovedToDeviceEdge(m_movedToDeviceEdge);
    control->setControlVisible(false);
    // Placed before anyone listens: making the handle moves nothing.
    control->setPos(m_pos);
    RotationControl *knob = control->getRotationControl();
    knob->setLeverLen(m_leverLength);
    knob->setRotationAngle(m_knobAngle);
    knob->setRotationCenterControlPos(m_pos);
    knob->resetRotationControlPos();
    knob->updateRotationLever();
    // Assigned before the canvas is called, so that anything the canvas asks of this centre is
    // already answered by the handle.
    m_control = control;
    if (m_scene)
        m_scene->putCabinetCentreOn(control, m_cabinet);
}

void CabinetRotationCentre::freeControl()
{
    RotationCenterControl *control = m_control;
    // A handle or knob being dragged stays until it is hidden again.
    if (!control || control->isPressed() || control->getRotationControl()->getIsPressed())
        return;
    // The handle may have been dragged or turned since it was made, so its state is read back
    // here. Without this the next handle would appear at the old place and angle.
    m_pos = control->scenePos();
    m_movedManually = control->movedManually();
    m_movedToDeviceEdge = control->getIsMovedToDeviceEdge();
    m_knobAngle = control->getRotationControl()->getRotationAngle();
    m_leverLength = control->getRotationControl()->leverLen();
    // Cleared before the handle is given away, so that queries from then on use the stored fields
    // and not an item about to go.
    m_control = nullptr;
    if (m_scene)
        m_scene->retireCabinetCentre(control);
    else
        delete control;
}

CabinetCenterControl::CabinetCenterControl(const QSizeF &size)
{
    m_basePos = QPointF(size.width() / 2, size.height() / 2);
    setFlag(ItemIsSelectable, true);
    // Hover comes by one of two ways, fixed here for the life of the mark: Qt's own hover events
    // when the scene delivers them, otherwise the scene's HoverDispatcher, which isHovered() then
    // asks.
    m_sceneHover = CanvasHover::sceneDelivers();
    setAcceptHoverEvents(m_sceneHover);
}

CabinetCenterControl::~CabinetCenterControl()
{
    HoverDispatcher::forget(this);
}

void CabinetCenterControl::setTakesHover(bool on)
{
    m_takesHover = on;
    if (m_sceneHover)
        setAcceptHoverEvents(on);
}

bool CabinetCenterControl::isHovered(const QStyleOptionGraphicsItem *option) const
{
    if (m_sceneHover)
        return option && (option->state & QStyle::State_MouseOver);
    const HoverDispatcher *hover = HoverDispatcher::of(scene());
    return hover && hover->isHovered(this);
}

QRectF CabinetCenterControl::boundingRect() const
{
    // The outline follows m_width, so a change of m_width must be preceded by
    // prepareGeometryChange(), as GetWidthCurr() does.
    return QRectF(0, 0, m_width, m_width);
}

void CabinetCenterControl::setParent(QGraphicsItem *parent)
{
    setParentItem(parent);
    // The type is checked before the static cast. Under a parent of another type the mark has no
    // cabinet, and the methods that use m_cabinet test for that.
    m_cabinet = parent && parent->type() == EditorItem::Cabinet ? static_cast<CabinetControl *>(parent) : nullptr;
}

void CabinetCenterControl::setParentSize(const QSizeF &size)
{
    // The smaller side limits how far the mark can grow. For a cabinet of 128 by 128 the limit is
    // 128 and the base position is (128 - 14) / 2 = 57 on both axes.
    m_largestWidth = qMin(size.width(), size.height());
    m_basePos = QPointF((size.width() - m_normalWidth) / 2, (size.height() - m_normalWidth) / 2);
    setPos(m_basePos);
}

void CabinetCenterControl::GetWidthCurr(bool hovered)
{
    if (m_cabinet)
        m_scale = m_cabinet->getScale();
    // A scale of practically zero would make the division below blow up, so the last width and
    // position are kept.
    if (qAbs(m_scale) <= 0.000001)
        return;
    // Dividing by the view scale keeps the mark's size on the display steady: 14 at scale 0.5
    // becomes 28 item units. In a cabinet 64 wide at scale 0.2 the target of 70 exceeds the limit,
    // and 64 - 5 = 59 is used.
    const double target = (hovered ? m_hoverWidth : m_normalWidth) / m_scale;
    double width = target > m_largestWidth ? m_largestWidth - 5 : target;
    if (width < 0)
        width = 0;
    // qFuzzyCompare is unreliable when a value is zero, which the clamp above permits, so both
    // sides are raised by one.
    if (!qFuzzyCompare(width + 1, m_width + 1)) {
        prepareGeometryChange();
        m_width = width;
    }
    // Growing by the same amount on both sides keeps the centre in place: from base 57, a width of
    // 28 gives a shift of 7 and position 50, so the mark spans 50 to 78 around 64.
    const double shift = (m_width - m_normalWidth) / 2;
    setPos(qMax(0.0, m_basePos.x() - shift), qMax(0.0, m_basePos.y() - shift));
}

void CabinetCenterControl::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const bool online = m_cabinet && m_cabinet->getIsOnline() && m_cabinet->getShowOnline();
    const QColor colour = online ? QColor(47, 195, 123) : QColor(153, 153, 153);
    // The view scale may have changed since the last paint, so an unhovered mark takes its normal
    // width again here. A hovered one keeps the width its enter event gave it.
    if (!isHovered(option))
        GetWidthCurr(false);
    const double s = m_width;
    QPainterPath path;
    // The end flag is tested first and wins if both flags are set; with neither, the mark is a
    // circle.
    if (m_end) {
        path.addRect(0, 0, s, s);
    } else if (m_start) {
        path.moveTo(0, 0);
        path.lineTo(0, s);
        path.lineTo(s, s / 2);
        path.lineTo(0, 0);
    } else {
        path.addEllipse(0, 0, s, s);
    }
    const QPen old = painter->pen();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, colour);
    // Dividing by the scale keeps the outline about one pixel wide at any zoom; a scale that is
    // not positive counts as 1.
    painter->setPen(QPen(Qt::white, 1.0 / (m_scale > 0 ? m_scale : 1.0)));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
    painter->setPen(old);
}

void CabinetCenterControl::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    GetWidthCurr(true);
    QGraphicsItem::hoverEnterEvent(event);
}

void CabinetCenterControl::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    QGraphicsItem::hoverMoveEvent(event);
}

void CabinetCenterControl::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    GetWidthCurr(false);
    QGraphicsItem::hoverLeaveEvent(event);
}

void CabinetCenterControl::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::RightButton && m_cabinet)
        m_cabinet->setSelected(true);
    QGraphicsItem::mousePressEvent(event);
}

void CabinetCenterControl::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mouseDoubleClickEvent(event);
    // Only a cabinet with a line on at least one side belongs to a chain that can be highlighted.
    if (m_cabinet && m_cabinet->hasLine()) {
        emit m_cabinet->cabinetLineHightLight(m_cabinet);
        if (ScreenScene *scene = m_cabinet->followedScene())
            scene->heightLight(m_cabinet);
    }
}

CabinetControl::CabinetControl(CabinetType kind)
{
    initialise(kind);
}

CabinetControl::CabinetControl(CabinetType kind, CabinetInfo *info)
{
    initialise(kind);
    // Only the record is copied. The item's width and height still come from the default record,
    // so the caller has to set them afterwards, as clone() does.
    if (info)
        *m_info = *info;
}

void CabinetControl::initialise(CabinetType kind)
{
    m_kind = kind;
    m_info = new CabinetInfo(this);
    m_language = SYS_LANG_ZH_CN;
    // The default record supplies the initial size, so it must exist before the polygon, the mark
    // and the transform origin are worked out from it.
    m_width = m_info->getWidth();
    m_height = m_info->getHeight();
    const double hw = m_width / 2, hh = m_height / 2;
    setPolygon(QPolygonF(QRectF(-hw, -hh, m_width, m_height)));
    m_centerControl = new CabinetCenterControl(QSizeF(m_width, m_height));
    m_centerControl->setParent(this);
    m_centerControl->setParentSize(QSizeF(m_width, m_height));
    setAcceptDrops(true);
    setAcceptHoverEvents(CanvasHover::sceneDelivers());
    setFlag(ItemIsMovable, false);
    setFlag(ItemIsSelectable, true);
    // Qt sends the position changes that itemChange() writes into the record only while this flag
    // is set.
    setFlag(ItemSendsGeometryChanges, true);
    setFlag(ItemIsFocusable, true);
    // The centre mark stays inside the cabinet: a pointer lookup that misses
    // the cabinet need not visit the mark.
    setFlag(ItemContainsChildrenInShape, true);
    setZValue(m_zValue);
    setTransformOriginPoint(hw, hh);
}

CabinetControl::~CabinetControl()
{
    // The item leaves the index while it is still whole, so no lookup can meet it half destroyed.
    PointIndex::forget(this);
    delete m_centerControl;
    m_centerControl = nullptr;
    // The record is a child object and goes with the item.
}

QRectF CabinetControl::boundingRect() const
{
    const double m = m_movingMargin;
    return QRectF(-m, -m, m_width + m, m_height + m);
}

QPainterPath CabinetControl::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

QColor CabinetControl::portFillColor(int port)
{
    return port >= 0 && port < 16 ? kPortColours[port].fill : QColor();
}

QColor CabinetControl::portBorderColor(int port)
{
    return port >= 0 && port < 16 ? kPortColours[port].border : QColor();
}

int CabinetControl::labelPointSize() const
{
    // Below scale 1 the size grows to stay readable: 16 at scale 0.5 gives 32, and at 0.3 it gives
    // 53 after rounding. At scale 1 and above it stays 16.
    return m_scale >= 1 ? int(m_baseLabelSize) : int(m_baseLabelSize / m_scale + 0.5);
}

void CabinetControl::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_centerControl) {
        // A line in without a line out ends a chain. A line out alone starts one, and so does a
        // cabinet in a device frame with no lines, as a chain of one. The rest, with both lines or
        // with neither and no frame, show a circle.
        const bool in = m_lineIn, out = m_lineOut;
        m_centerControl->setEndPointFlag(in && !out);
        m_centerControl->setStartPointFlag(!in && (out || m_device));
    }
    const QPen oldPen = painter->pen();
    const int port = m_info->getUnPortID();
    // The first match decides: drag target, then selection, then the port colour of a connected
    // cabinet, then plain grey. A selected drag target therefore shows the drag colour.
    QColor fill = QColor(218, 218, 218);
    if (m_dragTarget)
        fill = QColor(72, 109, 154);
    else if (option->state & QStyle::State_Selected)
        fill = QColor(76, 184, 254);
    else if (m_device)
        fill = portFillColor(port);
    // Width 0 is a cosmetic pen in Qt: one pixel wide whatever the zoom.
    QPen border(QBrush(m_device ? portBorderColor(port) : QColor(84, 84, 84)), 0, Qt::SolidLine, Qt::SquareCap,
                Qt::BevelJoin);
    const double w = m_width, h = m_height;
    const QLineF edges[4] = {QLineF(0, 0, w, 0), QLineF(w, 0, w, h), QLineF(w, h, 0, h), QLineF(0, h, 0, 0)};
    // The beacon picture replaces everything else, so selection, drag highlight and receive text
    // stay hidden until the beacon is off. A diamond joins the middles of the four sides.
    if (m_beacon) {
        painter->setBrush(QColor(0, 255, 126));
        painter->setOpacity(0.8);
        painter->fillRect(QRectF(0, 0, w, h), QColor(0, 255, 126));
        painter->setPen(QColor(0, 226, 112));
        painter->drawRect(QRectF(0, 0, w, h));
        painter->setPen(QPen(Qt::white, 3));
        const QPointF a(w / 2 - 1, 0), b(w, h / 2 - 1), c(w / 2 - 1, h), d(0, h / 2 - 1);
        painter->drawLine(a, b);
        painter->drawLine(b, c);
        painter->drawLine(c, d);
        painter->drawLine(d, a);
        painter->drawLines(edges, 4);
        painter->setPen(oldPen);
        return;
    }
    painter->setBrush(fill);
    painter->setOpacity(isEnabled() ? 0.8 : 0.5);
    painter->fillRect(QRectF(0, 0, w, h), fill);
    painter->setPen(border);
    painter->drawLines(edges, 4);

    QFont font = UiFont::font();
    font.setPointSize(labelPointSize());
    painter->setOpacity(1);
    // Text and corner strokes are left out where they would not be legible: both sides must exceed
    // 64, so a cabinet of exactly 64 has none, and the scale must be at least 0.4.
    if (w > 64 && h > 64 && m_scale >= 0.4) {
        font.setStyleStrategy(QFont::ForceOutline);
        painter->setFont(font);
        painter->setPen(QColor(80, 80, 80));
        painter->drawLine(QPointF(1, 6), QPointF(6, 1));
        painter->drawLine(QPointF(1, 10), QPointF(10, 1));
        painter->scale(0.8, 0.8);
        if (m_showReceive) {
            const QString text = m_device ? m_info->receiveInfo() : QStringLiteral("NC");
            if (theApp::m_appViewMode == ViewBack) {
                QTransform t = painter->worldTransform();
                // Negating the first row flips the item's x axis, so the text reads the right way
                // round in the mirrored back view.
                t.setMatrix(-t.m11(), -t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33());
                painter->setWorldTransform(t);
                painter->scale(0.8, 0.8);
                // Both scalings apply, 0.64 together. For a width of 128 the start is int(-160 +
                // 5) = -155, which is -99.2 in item units, or x = 99.2 once flipped.
                painter->drawText(QPointF(int(w / -0.8 + 5), 28), text);
            } else {
                painter->drawText(QPointF(5, 28), text);
            }
        }
    }
    painter->setPen(oldPen);
}

CabinetControl *CabinetControl::clone() const
{
    // The new item gets its own copy of the record. Lines, device frame, selection and followed
    // scene are not carried over, so the copy starts unconnected on the canvas.
    auto *copy = new CabinetControl(CabinetRect, m_info);
    copy->m_showOnline = m_showOnline;
    copy->m_snapToGrid = m_snapToGrid;
    copy->m_snapToCabinet = m_snapToCabinet;
    copy->m_showSend = m_showSend;
    copy->m_showReceive = m_showReceive;
    copy->m_showPort = m_showPort;
    copy->setCabinetWidth(m_width);
    copy->setCabinetHeight(m_height);
    copy->m_centerControl->setParentSize(QSizeF(m_width, m_height));
    // The copy has no parent, so the scene position is the right one for it even when this cabinet
    // sits inside a group.
    copy->setPos(scenePos());
    return copy;
}

void CabinetControl::setCabinetWidth(double width)
{
    prepareGeometryChange();
    m_width = width;
    // The record holds whole units: a width of 127.9 is stored as 127 while the item keeps 127.9.
    m_info->setWidth(uint(width));
    PointIndex::boundsChanged(this);
}

void CabinetControl::setCabinetHeight(double height)
{
    prepareGeometryChange();
    m_height = height;
    m_info->setHeight(uint(height));
    PointIndex::boundsChanged(this);
}

void CabinetControl::setDeviceData(const StructCabinet &port, int connectIndex)
{
    DeviceBaseInfo *device = m_info->getDeviceInfo();
    device->setDeviceID(qint8(port.deviceId));
    device->setCommPortName(port.commPortName);
    device->setDevModelID(port.modelId);
    device->setDevOnlineState(quint8(port.online));
    m_info->setUnPortID(qint8(port.portId));
    // A value of 0xFFFF counts as not connected: itemChange() then leaves out
    // cabinetPositionChanged for moves.
    m_info->setUnConnectID(quint16(connectIndex));
    update();
}

void CabinetControl::setOnline(bool online)
{
    // Every screen's cabinets are told their state after each read; only a
    // change is drawn again.
    const bool changed = m_online != online || m_info->isOnline() != online;
    m_online = online;
    m_info->setToOnLine(online);
    if (changed)
        update();
}

bool CabinetControl::getIsOnline() const
{
    return m_info->isOnline();
}

void CabinetControl::setDragEnter(bool on)
{
    m_dragTarget = on;
    update();
}

void CabinetControl::addLine(LineControl *in, LineControl *out)
{
    // A null argument leaves that side as it is. An existing line is disconnected first, otherwise
    // moves of this cabinet would go on driving the replaced line.
    if (in) {
        if (m_lineIn)
            disconnect(m_lineInConnection);
        m_lineIn = in;
        m_lineInConnection = connect(this, &CabinetControl::cabinetPositionChanged, in, &LineControl::cabinetPosChanged);
    }
    if (out) {
        if (m_lineOut)
            disconnect(m_lineOutConnection);
        m_lineOut = out;
        m_lineOutConnection =
            connect(this, &CabinetControl::cabinetPositionChanged, out, &LineControl::cabinetPosChanged);
    }
}

void CabinetControl::deleteLine(bool in, bool out)
{
    // Only the link is undone here; the line object itself is not deleted.
    if (in && m_lineIn) {
        disconnect(m_lineInConnection);
        m_lineIn = nullptr;
    }
    if (out && m_lineOut) {
        disconnect(m_lineOutConnection);
        m_lineOut = nullptr;
    }
}

void CabinetControl::updateLine()
{
    emit cabinetPositionChanged(this);
}

void CabinetControl::updateLinesOnly()
{
    if (m_lineIn)
        m_lineIn->cabinetPosChanged();
    if (m_lineOut)
        m_lineOut->cabinetPosChanged();
}

void CabinetControl::setPtCenter(const QPointF &scenePoint)
{
    // In the item's own coordinates: for a turned cabinet the pivot is not
    // its offset from the turned corner.
    m_ptCenter = mapFromScene(scenePoint);
    // The record keeps the scene point while m_ptCenter keeps the item's own coordinates, so the
    // two must not be exchanged.
    m_info->setRotationCenter(scenePoint);
}

void CabinetControl::sendinfoVisableChanged(bool on)
{
    m_showSend = on;
    update();
}

void CabinetControl::receiveInfoVisableChanged(bool on)
{
    m_showReceive = on;
    update();
}

void CabinetControl::netportInfoVisableChanged(bool on)
{
    m_showPort = on;
    update();
}

void CabinetControl::setScale(double scale)
{
    // Nothing is redrawn here. The new scale is picked up at the next paint, by the label size and
    // by the mark through getScale().
    m_scale = scale;
}

void CabinetControl::slot_sysLanguageChanged(void *, QString language)
{
    m_language = language;
    update();
}

void CabinetControl::slot_updateItemCallapse(bool moving)
{
    // The margin paints nothing; it only widens the outline the move
    // rectangle's snapping meets. A canvas without Qt's index reads every
    // outline afresh when asked and need not be told, which on a big canvas
    // was most of what starting and ending a move cost.
    if (!scene() || scene()->itemIndexMethod() != QGraphicsScene::NoIndex)
        prepareGeometryChange();
    m_movingMargin = moving ? 20 : 0;
}

void CabinetControl::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_pressed = true;
    if (event->button() == Qt::LeftButton)
        m_pressPos = scenePos();
    else if (event->button() == Qt::RightButton)
        setSelected(true);
    // Accepting makes this item the mouse grabber, so the moves and the release that follow come
    // here too.
    event->accept();
}

void CabinetControl::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // A selected cabinet takes no part in the move here, so m_moved stays false and the release
    // below counts as a click.
    if (isSelected())
        return;
    if (m_pressed)
        m_movingMargin = 0;
    QGraphicsPolygonItem::mouseMoveEvent(event);
    m_moved = true;
}

void CabinetControl::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_movingMargin = 0;
    QGraphicsPolygonItem::mouseReleaseEvent(event);
    if (m_pressed && !m_moved) {
        // Qt sends a second release after a double click. The flag absorbs it, so that a double
        // click does not also emit cabinetmousePress a second time.
        if (m_doubleClicked)
            m_doubleClicked = false;
        else if (event->button() == Qt::LeftButton && m_inGroup)
            emit cabinetmousePress(this);
        else if (event->button() != Qt::LeftButton)
            m_doubleClicked = false;
    } else if (m_pressed && m_moved) {
        // The position from the left press goes along, so the receiver knows where the move began.
        emit moveCabinetSignal(this, m_pressPos);
    }
    m_pressed = false;
    m_moved = false;
}

void CabinetControl::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // Qt's default handler calls mousePressEvent(), which sets m_pressed again, so the closing
    // release finds both flags set and clears them.
    QGraphicsPolygonItem::mouseDoubleClickEvent(event);
    m_doubleClicked = true;
    setSelected(true);
    emit cabinetDBClick(this);
    if (m_followedScene)
        m_followedScene->groupCabinetHaveDBClick(this);
}

void CabinetControl::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    m_cursor.set(this, Qt::ArrowCursor);
    QGraphicsPolygonItem::hoverEnterEvent(event);
}

void CabinetControl::showRotationCentreForSelection(bool selected)
{
    // The handle needs a device frame, a model that supports rotation and offset setting switched
    // on. If one is lacking, or the cabinet is not selected, this hides the centre and so frees
    // its items.
    const bool show = m_device && CommonFunction::isDeviceSurpportRotation(m_info->getDeviceInfo()->getDevModelID())
                      && m_settingOffset;
    m_rotationCentre.setControlVisible(show && selected);
}

QVariant CabinetControl::itemChange(GraphicsItemChange change, const QVariant &value)
{
    PointIndex::itemChanged(this, change);
    if (change == ItemPositionHasChanged || change == ItemScenePositionHasChanged) {
        if (m_info) {
            const QPointF p = value.canConvert<QPointF>() ? value.toPointF() : scenePos();
            m_info->setPositionX(p.x());
            m_info->setPositionY(p.y());
            // An unconnected cabinet has no lines to pull along, so only positionChange is sent
            // for it.
            if (m_info->getUnConnectID() != 0xFFFF)
                emit cabinetPositionChanged(this);
            emit positionChange();
        }
    } else if (change == ItemSelectedChange || change == ItemSelectedHasChanged) {
        // During ItemSelectedChange isSelected() still gives the old state, so the new one is
        // taken from the value and handed on.
        const bool selected = value.toBool();
        emit cabinetSelectedChanged(this, selected);
        showRotationCentreForSelection(selected);
        update();
    }
    return QGraphicsPolygonItem::itemChange(change, value);
}

void CabinetControl::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    int width = 0, height = 0, count = 0;
    // Only a drag of the same size highlights the cabinet: a 128 by 128 record over a cabinet of
    // 128 by 64 changes nothing, though the event is still accepted.
    if (event->mimeData()->hasFormat(StructCabinet::mimeFormat) && dragHeader(event->mimeData(), width, height, count)
        && width == int(m_width) && height == int(m_height)) {
        m_dragTarget = true;
        emit cabinetDragEnterSignal(this, true, count);
        if (m_followedScene)
            m_followedScene->updateDragStatus(this, true, count);
        update();
    }
    event->accept();
}

void CabinetControl::dragLeaveEvent(QGraphicsSceneDragDropEvent *)
{
    emit cabinetDragEnterSignal(this, false, 0);
    if (m_followedScene)
        m_followedScene->updateDragStatus(this, false, 0);
    // With filterDragLeaveEvent(true) the highlight outlasts the leave; a drop or
    // setDragEnter(false) then clears it.
    if (!m_keepHighlight)
        m_dragTarget = false;
    update();
}

void CabinetControl::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    // Cleared before the data is read, so the highlight goes even when the drop holds no usable
    // record and nobody is told of it.
    m_dragTarget = false;
    const auto record = StructCabinet::fromMimeData(event->mimeData());
    if (record) {
        emit cabinetDropSignal(this, *record);
        if (m_followedScene)
            m_followedScene->disposeDropEvent(this, *record);
    }
    update();
}
