/*
 * Turns a cabinet record into a selectable graphics item: the position is taken from the record
 * once, at construction, while width, height and number are read from it again at each paint.
 * Bounds, hit area and fill come from the same two size helpers, so they agree. Mouse and hover
 * events go on to the base class; a double click and the start and end of a hover also raise
 * signals.
 */
#include "cabinetbaseitem.h"

#include "screenmodel.h"

#include <QApplication>
#include <QGraphicsSceneHoverEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QWidget>

CabinetBaseItem::CabinetBaseItem(CabinetInScreenModelData *cabinet)
    : QObject(nullptr)
    , QGraphicsItem(nullptr)
    , m_offlineIcon(QStringLiteral(":/resource/image/toolbar/icon_offline.svg"))
{
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    // Without this the scene sends no hover events and the hover signals below stay silent.
    setAcceptHoverEvents(true);
    // A null argument still gets a default record, and the item then stays at (0, 0).
    m_cabinet = new CabinetInScreenModelData;
    if (cabinet) {
        setPos(cabinet->getXPos(), cabinet->getYPos());
        *m_cabinet = *cabinet;
    }
    setVisible(true);
}

CabinetBaseItem::~CabinetBaseItem()
{
    // The item owns the widget set on it and deletes it here, so nothing else may delete that
    // widget first.
    if (m_widget) {
        m_widget->setParent(nullptr);
        delete m_widget;
    }
    delete m_cabinet;
}

int CabinetBaseItem::cabinetWidth() const
{
    return m_cabinet ? m_cabinet->getWidth() : 0;
}

int CabinetBaseItem::cabinetHeight() const
{
    return m_cabinet ? m_cabinet->getHeight() : 0;
}

QRectF CabinetBaseItem::boundingRect() const
{
    return QRectF(0, 0, cabinetWidth(), cabinetHeight());
}

QPainterPath CabinetBaseItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

// The colour fills an offline cabinet; the outline is drawn in m_border in every state. This
// setter repaints, while the inline colour setters only store their value.
void CabinetBaseItem::setCabinetOfflineBorderColor(const QColor &color)
{
    m_offline = color;
    update();
}

void CabinetBaseItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget)
    const int w = cabinetWidth();
    const int h = cabinetHeight();
    const QRectF rect(0, 0, w, h);

    // The selected fill needs the scene's selection, the item's own flag and a valid colour
    // together, and it then takes the place of the offline fill and icon.
    const bool selected = option && (option->state & QStyle::State_Selected);
    // A state colour left unset falls back to the normal fill.
    if (selected && m_isSelect && m_select.isValid()) {
        painter->fillRect(rect, QBrush(m_select, Qt::SolidPattern));
    } else if (m_drawOffline) {
        painter->fillRect(rect, QBrush(m_offline.isValid() ? m_offline : m_background, Qt::SolidPattern));
        // The icon takes the middle third: by whole-number division a 100 by 100 cabinet gives it
        // 33 by 33 at (33, 33).
        if (m_offlineIcon.isValid())
            m_offlineIcon.render(painter, QRectF(w / 3, h / 3, w / 3, h / 3));
    } else {
        painter->fillRect(rect, QBrush(m_background, Qt::SolidPattern));
    }

    painter->setPen(QPen(m_border));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);

    // numberRect() repeats this limit, the font and the baseline start (5, 20), so they have to
    // change together.
    if (w >= 65 && h >= 65) {
        painter->setFont(numberFont());
        painter->setPen(QPen(m_border));
        painter->drawText(QPointF(5, 20), numberText());
    }
}

QFont CabinetBaseItem::numberFont()
{
    QFont font = QApplication::font();
    font.setPointSize(16);
    return font;
}

QString CabinetBaseItem::numberText() const
{
    // The low 16 bits of the id, counted from 1: id 0 reads "1". The sum is made in 32 bits, so
    // 65535 reads "65536" and does not wrap to 0.
    return QString::number(quint32(quint16(m_cabinet ? m_cabinet->getConnnectID() : 0)) + 1);
}

QRect CabinetBaseItem::numberRect() const
{
    if (cabinetWidth() < 65 || cabinetHeight() < 65)
        return QRect();
    // The tight rectangle is measured from the start of the baseline, so the shift by paint()'s
    // text position puts it in item coordinates.
    return QFontMetrics(numberFont()).tightBoundingRect(numberText()).translated(5, 20);
}

void CabinetBaseItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mousePressEvent(event);
}

void CabinetBaseItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mouseReleaseEvent(event);
}

void CabinetBaseItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mouseMoveEvent(event);
}

void CabinetBaseItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // A directly connected slot runs before the base handling below, so it must not delete this
    // item.
    emit signal_itemDoubleClick();
    QGraphicsItem::mouseDoubleClickEvent(event);
}

void CabinetBaseItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    const QPointF at = scenePos();
    emit signal_itemHoverEnter(QPointF(at.x() + cabinetWidth() / 2, at.y() + cabinetHeight() / 2));
    QGraphicsItem::hoverEnterEvent(event);
}

void CabinetBaseItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    QGraphicsItem::hoverMoveEvent(event);
}

void CabinetBaseItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    emit signal_itemHoverLeave();
    QGraphicsItem::hoverLeaveEvent(event);
}
