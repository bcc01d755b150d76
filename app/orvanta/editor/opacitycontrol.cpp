/*
 * Paints a translucent block of columns by rows that stands for cabinets about to be added, with
 * its position and size written beside it. The block hangs on an anchor, the centre of its first
 * cabinet, and grows from there in one of four directions. setPosInfo moves the anchor and
 * setSizeInfo works out the rectangle from it, so the unit size has to be set before either.
 * Painting draws the grid and either the cabinet texts or the wiring path, and records the view's
 * scale, by which the labels are placed at their next update.
 */
#include "opacitycontrol.h"

#include "shell/itemcursor.h"

#include "pointindex.h"
#include "orvantadefines.h"
#include "uifont.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QPainter>

#include <cmath>

// The labels are made first and the unit size is stored next, because setPosInfo and setSizeInfo
// fill the labels and measure in units.
OpacityControl::OpacityControl(const QPointF &position, int columns, int rows, const QSizeF &unitSize)
{
    initialInfo();
    m_columns = columns;
    m_rows = rows;
    m_unitW = unitSize.width();
    m_unitH = unitSize.height();
    setPosInfo(position);
    setSizeInfo(columns, rows, AllRaise);
    setOpacity(0.2);
    setZValue(3.0);
    setFlag(ItemIsMovable, false);
    setFlag(ItemIsSelectable, false);
}

void OpacityControl::initialInfo()
{
    const QFont font = UiFont::font(16);
    m_posText = new QGraphicsTextItem(this);
    m_sizeText = new QGraphicsTextItem(this);
    for (QGraphicsTextItem *text : {m_posText, m_sizeText}) {
        text->setDefaultTextColor(QColor(255, 255, 255, 255));
        text->setFont(font);
        // Without this the labels would fade with the block, which is set to an opacity of 0.2.
        text->setFlag(ItemIgnoresParentOpacity, true);
        text->setAcceptHoverEvents(CanvasHover::sceneDelivers());
    }
}

// Takes the centre of the first cabinet, not a corner: for (100, 100) and units of 128 the item
// goes to (36, 36).
void OpacityControl::setPosInfo(const QPointF &point)
{
    m_anchorX = point.x();
    m_anchorY = point.y();
    setPos(point.x() - m_unitW / 2, point.y() - m_unitH / 2);
    updatePosInfo();
}

// Resizes the block while the anchor's cabinet stays where it is. With the anchor at x 64, units
// of 128 and 3 columns, AllDecrease puts the left edge at 64 + 64 - 384 = -256, so the last
// column, 0 to 128, is the anchor's. An unknown direction is stored and the size still changes,
// but the item keeps its place.
void OpacityControl::setSizeInfo(int columns, int rows, enumDirection direction)
{
    m_columns = columns;
    m_rows = rows;
    const double uw = m_unitW, uh = m_unitH, ax = m_anchorX, ay = m_anchorY;
    bool known = true;
    switch (direction) {
    case AllRaise:
        setPos(ax - uw / 2, ay - uh / 2);
        break;
    case AllDecrease:
        setPos(ax + uw / 2 - columns * uw, ay + uh / 2 - rows * uh);
        break;
    case XRaiseYDec:
        setPos(ax - uw / 2, ay + uh / 2 - rows * uh);
        break;
    case XDecYRaise:
        setPos(ax + uw / 2 - columns * uw, ay - uh / 2);
        break;
    default:
        known = false;
        break;
    }
    if (known)
        updatePosInfo();
    m_direction = direction;
    // Has to come before m_rect changes, since boundingRect returns m_rect and the scene must
    // learn of the change while the old bounds still hold.
    prepareGeometryChange();
    m_rect = QRectF(0, 0, columns * uw, rows * uh);
    update();
    // Comes after the new m_rect, whose right and bottom edges place the label.
    updateSizeInfo();
}

// Stores the size only; the rectangle and the position follow at the next setSizeInfo.
void OpacityControl::setUnitSize(const QSize &size)
{
    m_unitW = size.width();
    m_unitH = size.height();
}

void OpacityControl::setCabinetInfoText(const QString &maker, const QString &name, const QString &size)
{
    m_maker = maker;
    m_name = name;
    m_size = size;
}

void OpacityControl::slot_sysLanguageChanged(void *, QString language)
{
    m_language = language;
}

// Writes the item's scene position, cut towards zero (36.9 gives 36), above the block's left side.
// In a mirrored view the item's right side shows on the left, so the label goes there. The scale
// is the one seen by the last painting.
void OpacityControl::updatePosInfo()
{
    if (!m_posText)
        return;
    const QPointF p = scenePos();
    m_posString = QString::number(int(std::trunc(p.x()))) + QStringLiteral("px,") + QString::number(int(std::trunc(p.y())))
                  + QStringLiteral("px");
    m_posText->setPlainText(m_posString);
    const QRectF rect = boundingRect();
    const QRectF text = m_posText->boundingRect();
    double x = rect.x() - text.width();
    if (m_lastScale < 0) {
        x = rect.x() + rect.width() + text.width();
    } else if (scene() && !scene()->views().isEmpty()) {
        // At the canvas' left edge the text would be cut by the view: it
        // goes to the rectangle's right instead.
        const QGraphicsView *view = scene()->views().first();
        const double visibleLeft = view->mapToScene(view->viewport()->rect().topLeft()).x();
        if (mapToScene(QPointF(x, 0)).x() < visibleLeft)
            x = rect.x() + rect.width();
    }
    m_posText->setPos(x, rect.y() - text.height() + 6);
}

void OpacityControl::updateSizeInfo()
{
    if (!m_sizeText)
        return;
    // A single cabinet needs no size label; 3 columns and 2 rows read "3X2".
    m_sizeText->setVisible(m_columns > 1 || m_rows > 1);
    m_sizeString = QString::number(m_columns) + QStringLiteral("X") + QString::number(m_rows);
    m_sizeText->setPlainText(m_sizeString);
    if (m_lastScale < 0)
        m_sizeText->setPos(m_rect.x(), m_rect.bottom());
    else
        m_sizeText->setPos(m_rect.right() - 4, m_rect.bottom() - 6);
}

void OpacityControl::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setBrush(QBrush(QColor(255, 255, 255, 255)));
    painter->fillRect(m_rect, QColor(255, 255, 255, 255));
    if (m_nonManual) {
        // Every cabinet of the block, then what it is.
        painter->setPen(QPen(QBrush(QColor(0, 0, 0, 255)), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // One line more than there are columns, so both outer edges are drawn: 3 columns take 4
        // lines. The pen's width of 0 keeps them one pixel wide at any zoom.
        for (int i = 0; i <= m_columns; ++i)
            painter->drawLine(QPointF(i * m_unitW, 0), QPointF(i * m_unitW, m_rect.height()));
        for (int j = 0; j <= m_rows; ++j)
            painter->drawLine(QPointF(0, j * m_unitH), QPointF(m_rect.width(), j * m_unitH));
        QFont font = UiFont::font();
        font.setPointSize(16);
        painter->save();
        painter->setPen(Qt::white);
        painter->setFont(font);
        // Replaces the item's own 0.2, so the texts stand out fully from the faint block.
        painter->setOpacity(1.0);
        double x = 5;
        if (theApp::m_appViewMode == ViewBack) {
            QTransform t = painter->worldTransform();
            // Negating the first row undoes the mirroring for the texts, and x then counts the
            // other way. On a block 384 wide x becomes -379, which is 379 in the item's own terms:
            // 5 units from the right edge, shown as the left one.
            t.setMatrix(-t.m11(), -t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33());
            painter->setWorldTransform(t);
            x = int(5 - m_rect.width());
        }
        painter->drawText(QPointF(x, 18), m_maker);
        painter->drawText(QPointF(x, 36), m_name);
        painter->drawText(QPointF(x, 54), m_size);
        // Also takes the flipped transform back, so the scale read further down is the view's own.
        painter->restore();
    } else {
        painter->setPen(QPen(QBrush(QColor(0, 0, 0, 255)), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        if (m_columns <= 0 && m_rows <= 0)
            return;
        for (int i = 0; i <= m_columns; ++i)
            painter->drawLine(QPointF(i * m_unitW, 0), QPointF(i * m_unitW, m_rect.y() + m_rect.height()));
        for (int j = 0; j <= m_rows; ++j)
            painter->drawLine(QPointF(0, j * m_unitH), QPointF(m_rect.x() + m_rect.width(), j * m_unitH));
        m_arrow.clear();
        if (m_showArrow)
            paintLine(painter);
    }
    m_lastScale = painter->worldTransform().m11();
    for (QGraphicsTextItem *text : {m_posText, m_sizeText}) {
        text->resetTransform();
        // In a mirrored view each label is turned about its own vertical middle line, so it reads
        // forwards and still covers the same span.
        if (m_lastScale < 0) {
            const double half = text->boundingRect().width() / 2;
            QTransform t;
            t.translate(half, 0);
            t.rotate(180, Qt::YAxis);
            t.translate(-half, 0);
            text->setTransform(t);
        }
    }
}

// Draws the path that winds through the block row by row, starting in the anchor's cabinet, and an
// arrow that shows the way it sets out.
void OpacityControl::paintLine(QPainter *painter)
{
    painter->setOpacity(0.8);
    painter->setPen(QPen(QBrush(QColor(255, 255, 255, 255)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const double uw = m_unitW, uh = m_unitH;
    const QRectF r = m_rect;
    for (int k = 0; k < m_rows; ++k) {
        const double y = r.y() + k * uh + uh / 2;
        painter->drawLine(QPointF(r.x() + uw / 2, y), QPointF(r.x() + r.width() - uw / 2, y));
    }
    const bool fromTop = m_direction == AllRaise || m_direction == XDecYRaise;
    const bool farRight = m_direction == AllRaise || m_direction == XRaiseYDec;
    const double rightX = r.x() + r.width() - uw / 2, leftX = r.x() + uw / 2;
    // Each step joins a row to the next, so there is one fewer than rows, and the side alternates.
    // With 3 rows and AllRaise, rows 0 and 1 join at the right, rows 1 and 2 at the left.
    for (int k = 0; k + 1 < m_rows; ++k) {
        const int row = fromTop ? k : m_rows - 1 - k;
        const int next = fromTop ? row + 1 : row - 1;
        const bool right = (k % 2 == 0) ? farRight : !farRight;
        const double x = right ? rightX : leftX;
        painter->drawLine(QPointF(x, r.y() + row * uh + uh / 2), QPointF(x, r.y() + next * uh + uh / 2));
    }
    const double startY = fromTop ? r.y() + uh / 2 : r.y() + r.height() - uh / 2;
    // The arrow starts on the border between the first and second cabinet: with AllRaise and units
    // of 128 its base is at x 128 and its tip at 140. A single column puts it on the border
    // between rows instead, and a single cabinet gets none.
    if (m_columns >= 2) {
        const double baseX = farRight ? r.x() + uw : r.x() + r.width() - uw;
        const double apexX = farRight ? baseX + 12 : baseX - 12;
        m_arrow = {QPointF(baseX, startY - 6), QPointF(baseX, startY + 6), QPointF(apexX, startY)};
    } else if (m_rows >= 2) {
        const double cx = r.x() + uw / 2;
        const double baseY = fromTop ? r.y() + uh : r.y() + r.height() - uh;
        const double apexY = fromTop ? baseY + 12 : baseY - 12;
        m_arrow = {QPointF(cx - 6, baseY), QPointF(cx + 6, baseY), QPointF(cx, apexY)};
    }
    if (!m_arrow.isEmpty())
        painter->drawPolygon(m_arrow.constData(), m_arrow.size());
}

QVariant OpacityControl::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Joining tells the index the item's stacking order. On leaving, the item has no scene any
    // more and the call does nothing.
    if (change == ItemSceneHasChanged)
        PointIndex::joined(this);
    return QGraphicsObject::itemChange(change, value);
}
