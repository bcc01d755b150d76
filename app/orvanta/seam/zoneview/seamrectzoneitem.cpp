/*
 * Draws a zone as a numbered rectangle framed by eight child items, four sides and four corners,
 * and lets the user pick them as adjustment targets. SeamRectZoneItem builds the children from the
 * zone's adjust and target lists. A press on a child updates the zone's targets and emits signals,
 * and the parent's slots spread the selected look over the side's group, since top and bottom
 * include their corners. The selected colour is a flag of the line, separate from the framework's
 * selection, and paint() carries a framework selection over into it. Both item classes report to
 * RectZoneViewScene when they enter or leave it, so its records hold no stale pointers.
 */
#include "seamrectzoneitem.h"

#include "seam/data/adjustrectzone.h"
#include "seam/data/seamlog.h"
#include "rectzoneviewscene.h"

#include "custommessagebox.h"

#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

using SeamType = SeamAdjustDataInLine::SeamType;

const QColor SeamRectZoneLineItem::ChangedColor(86, 208, 103);
const QColor SeamRectZoneLineItem::NormalColor(197, 197, 197);
const QColor SeamRectZoneLineItem::SelectedChangedColor(41, 141, 93);
const QColor SeamRectZoneLineItem::SelectedColor(109, 159, 228);

namespace {

// The whole-or-partial test of a side line against its zone's size: whole
// when it runs from the first to the last pixel between the corners.
bool isWholeLine(const SeamAdjustDataInLine *line, const AdjustRectZone *zone)
{
    // The two corner pixels are not part of a side, and indices start at 0. A zone 10 pixels high
    // has 8 pixels between its corners, numbered 0 to 7, and 7 is 10 - 3. Corner types have no
    // length to compare and count as whole.
    switch (line->getType()) {
    case SeamAdjustDataInLine::LeftBorder:
    case SeamAdjustDataInLine::RightBorder:
        return line->getStartIndex() == 0 && line->getEndIndex() == zone->getHeight() - 3;
    case SeamAdjustDataInLine::TopBorder:
    case SeamAdjustDataInLine::BottomBorder:
        return line->getStartIndex() == 0 && line->getEndIndex() == zone->getWidth() - 3;
    default:
        return true;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// SeamRectZoneLineItem

SeamRectZoneLineItem::SeamRectZoneLineItem(int width, int height, AdjustRectZone *zone, SeamType type,
                                           QGraphicsItem *parent)
    : QObject(nullptr), QGraphicsItem(parent), m_width(width), m_height(height), m_rectZone(zone), m_enType(type)
{
    // The QObject base gets no parent; the item's lifetime follows the graphics parent passed to
    // QGraphicsItem.
    setObjectName(QStringLiteral("SeamRectZoneLineItem"));
    setSelectable(true);
}

SeamRectZoneLineItem::~SeamRectZoneLineItem()
{
    // Takes the pointer out of the scene's record of selected lines. This cannot be left to
    // itemChange(), because the base destructor no longer reaches this class's override.
    if (auto *zoneScene = qobject_cast<RectZoneViewScene *>(scene()))
        zoneScene->lineColourChanged(this, false);
}

QRectF SeamRectZoneLineItem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

void SeamRectZoneLineItem::markSelectedColor(bool on)
{
    // Reports to the scene only on a real change. It does not repaint, so callers do that
    // themselves.
    if (m_isSelectedColor == on)
        return;
    m_isSelectedColor = on;
    if (auto *zoneScene = qobject_cast<RectZoneViewScene *>(scene()))
        zoneScene->lineColourChanged(this, on);
}

QVariant SeamRectZoneLineItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // The scene keeps the lines shown selected, so that clearing them does
    // not walk every line.
    if (change == ItemSceneChange) {
        // At this point scene() is still the old scene, so the line is removed there. Once the
        // change is done scene() is the new one, and a line still shown selected is entered again.
        // An item that had no scene gives a null cast and skips this.
        if (auto *zoneScene = qobject_cast<RectZoneViewScene *>(scene()))
            zoneScene->lineColourChanged(this, false);
    } else if (change == ItemSceneHasChanged && m_isSelectedColor) {
        if (auto *zoneScene = qobject_cast<RectZoneViewScene *>(scene()))
            zoneScene->lineColourChanged(this, true);
    }
    return QGraphicsItem::itemChange(change, value);
}

QString SeamRectZoneLineItem::getRectNum() const
{
    return m_rectZone ? m_rectZone->getRectNum() : QString();
}

QColor SeamRectZoneLineItem::stateColor() const
{
    // A line that may not update its colour looks normal whatever its other flags say. Otherwise
    // selected and changed combine into four colours.
    if (!m_isCanUpdateColor)
        return m_normalColor;
    if (!m_isSelectedColor)
        return m_isChangedColor ? m_changedColor : m_normalColor;
    return m_isChangedColor ? m_selectedChangedColor : m_selectedColor;
}

void SeamRectZoneLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    // This is where a framework selection, such as one from a rubber band, becomes the line's own
    // selected colour. m_isSceneSelected remembers that origin, so the first paint after the
    // framework deselects the line only drops the mark and leaves the colour.
    if (option->state & QStyle::State_Selected) {
        setSelected(true);
        if (m_isCanSelected) {
            m_isSceneSelected = true;
            markSelectedColor(true);
        }
    } else {
        setSelected(false);
        if (m_isSceneSelected) {
            m_isSceneSelected = false;
        } else if (!m_isSelectedColor && m_configTag) {
            // Selectable again once the press that turned it off is over.
            setSelectable(true);
            m_configTag = false;
            return;
        }
    }

    painter->setPen(QPen(m_penColor, 1));
    const QColor state = stateColor();
    // A partly adjusted side shows its state colour in the middle third only, and the outer thirds
    // tell whether it is selected. A side 90 long is split at 30 and 60.
    if (m_isChangeSub && m_isCanUpdateColor) {
        const bool vertical = m_enType == SeamAdjustDataInLine::LeftBorder
            || m_enType == SeamAdjustDataInLine::RightBorder;
        const double length = vertical ? m_height : m_width;
        const double third = length / 3;
        const QColor outer = m_isSelectedColor ? m_selectedColor : m_normalColor;
        QRectF first, middle, last;
        if (vertical) {
            first = QRectF(0, 0, m_width, third);
            middle = QRectF(0, third, m_width, third);
            // The last part takes what remains after two thirds instead of a third again, so
            // rounding cannot leave a gap at the end.
            last = QRectF(0, 2 * third, m_width, length - 2 * third);
        } else {
            first = QRectF(0, 0, third, m_height);
            middle = QRectF(third, 0, third, m_height);
            last = QRectF(2 * third, 0, length - 2 * third, m_height);
        }
        painter->fillRect(first, outer);
        painter->fillRect(middle, state);
        painter->fillRect(last, outer);
    } else {
        painter->fillRect(boundingRect(), state);
    }
}

void SeamRectZoneLineItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_isCanSelected) {
        setSelectable(false);
        return;
    }
    setSelectable(true);
    if (event->button() == Qt::LeftButton && m_isCanUpdateColor) {
        // The framework's selectability is switched off during the press, so that this handler
        // alone decides the state; m_configTag tells paint() to restore it once the line is no
        // longer shown selected.
        setSelectable(false);
        m_configTag = true;
        markSelectedColor(true);
        emit signal_leftBtnPress(m_enType);
        // A top or bottom press targets the border together with its two corners, the same three
        // items that group() in SeamRectZoneItem recolours. Left and right stand alone.
        if (SeamSideGroup::isTop(m_enType)) {
            m_rectZone->setTargetSeam(SeamAdjustDataInLine::TopBorder);
            m_rectZone->setTargetSeam(SeamAdjustDataInLine::LeftTopPos);
            m_rectZone->setTargetSeam(SeamAdjustDataInLine::RightTopPos);
        } else if (SeamSideGroup::isBottom(m_enType)) {
            m_rectZone->setTargetSeam(SeamAdjustDataInLine::BottomBorder);
            m_rectZone->setTargetSeam(SeamAdjustDataInLine::LeftBottomPos);
            m_rectZone->setTargetSeam(SeamAdjustDataInLine::RightBottomPos);
        } else {
            m_rectZone->setTargetSeam(m_enType);
        }
        // Sent after the targets are set, so receivers that look at the zone find the new
        // selection.
        emit signal_adjustValue(m_value);
        emit signal_dashLine();
    } else if (event->button() == Qt::RightButton && m_isCanUpdateColor) {
        setSelectable(false);
        m_configTag = true;
        // Tested before the signal goes out, because the connected slot_rightBtnPress() clears
        // this flag for the whole group. The cancelling below therefore depends only on the line's
        // type.
        if (m_isSelectedColor) {
            qCDebug(lcSeam) << "right press on a selected side" << m_enType << "of zone" << getRectNum();
            emit signal_rightBtnPress(m_enType);
            if (SeamSideGroup::isTop(m_enType)) {
                m_rectZone->cancelTargetSeam(SeamAdjustDataInLine::LeftTopPos);
                m_rectZone->cancelTargetSeam(SeamAdjustDataInLine::RightTopPos);
                m_rectZone->cancelTargetSeam(SeamAdjustDataInLine::TopBorder);
            } else if (SeamSideGroup::isBottom(m_enType)) {
                m_rectZone->cancelTargetSeam(SeamAdjustDataInLine::LeftBottomPos);
                m_rectZone->cancelTargetSeam(SeamAdjustDataInLine::RightBottomPos);
                m_rectZone->cancelTargetSeam(SeamAdjustDataInLine::BottomBorder);
            } else {
                m_rectZone->cancelTargetSeam(m_enType);
            }
        }
    }
    repaint();
}

void SeamRectZoneLineItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Sends the same signal as the right press, but without checking whether the line is selected.
    // For lines that the press already cleared, setIsSelectColor() returns early.
    if (event->button() == Qt::RightButton)
        emit signal_rightBtnPress(m_enType);
}

void SeamRectZoneLineItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *)
{
    // Only a line that carries a value has something to pass on to the other zones. The first
    // click of the double click has already gone through mousePressEvent(), so its selection is in
    // effect before the question appears.
    if (!m_isChangedColor)
        return;
    const int answer = CustomMegBox::questionMessageBox(nullptr, tr("提示"), tr("是否应用到所有箱体的边？"), tr("是"),
                                                        tr("否"));
    // An answer of 0 ends it here; any other one sends the line's value on.
    if (answer != 0)
        emit signal_modifyValueToLine(m_value);
}

void SeamRectZoneLineItem::setIsChangedColor(bool changed, double value)
{
    m_isChangedColor = changed;
    m_value = value;
    repaint();
}

void SeamRectZoneLineItem::setisChangeSub(bool sub, double value)
{
    m_isChangeSub = sub;
    // Both flags move together, because the middle third takes its colour from stateColor(), which
    // looks at m_isChangedColor.
    m_isChangedColor = sub;
    m_value = value;
    repaint();
}

void SeamRectZoneLineItem::setIsSelectColor(bool selected)
{
    if (m_isSelectedColor == selected)
        return; // nothing to repaint
    markSelectedColor(selected);
    repaint();
}

void SeamRectZoneLineItem::setIsCanUpdateColor(bool canUpdate)
{
    // Besides the colour this also switches off the mouse buttons and the keyboard selection,
    // which test the same flag.
    m_isCanUpdateColor = canUpdate;
    repaint();
}

void SeamRectZoneLineItem::setCanSelect(bool canSelect)
{
    // Leaves an existing selected colour and the zone's targets alone; setSelectType() is the one
    // that withdraws them.
    m_isCanSelected = canSelect;
    setSelectable(canSelect);
    repaint();
}

void SeamRectZoneLineItem::clearSelectColor()
{
    // Affects only the display. The zone's targets stay, so a caller that wants them gone has to
    // cancel them as well.
    markSelectedColor(false);
    m_isSceneSelected = false;
    m_configTag = false;
    repaint();
}

void SeamRectZoneLineItem::resetConfigTag(bool tag)
{
    m_configTag = tag;
    repaint();
}

void SeamRectZoneLineItem::resetDefaultParameter()
{
    // Keeps m_value and m_isCanSelected and does not repaint, so the caller has to trigger the
    // redraw.
    m_isCanUpdateColor = true;
    m_isChangedColor = false;
    markSelectedColor(false);
    m_isSceneSelected = false;
    m_configTag = false;
    m_isChangeSub = false;
}

void SeamRectZoneLineItem::clearValueState()
{
    m_isChangedColor = false;
    m_configTag = false;
    m_isChangeSub = false;
    // With m_configTag cleared, paint() will not restore selectability any more, so it is done
    // here, but only for lines that are allowed to be selected.
    if (m_isCanSelected)
        setSelectable(true);
    repaint();
}

void SeamRectZoneLineItem::setSelectType(enSelectType type)
{
    // Only left and right count as columns, so the row mode also admits the four corners along
    // with top and bottom.
    const bool column = m_enType == SeamAdjustDataInLine::LeftBorder || m_enType == SeamAdjustDataInLine::RightBorder;
    bool enable;
    switch (type) {
    case SelectAll:
        enable = true;
        break;
    case SelectColumn:
        enable = column;
        break;
    case SelectRow:
        enable = !column;
        break;
    default:
        return;
    }
    // Permits selection without selecting anything. Lines that the mode rules out lose their
    // selected colour, and their target in the zone is cancelled too.
    if (enable) {
        m_isCanSelected = true;
        setSelectable(true);
        repaint();
        return;
    }
    clearSelectColor();
    m_isCanSelected = false;
    setSelectable(false);
    repaint();
    m_rectZone->cancelTargetSeam(m_enType);
}

void SeamRectZoneLineItem::keySelectLineItem(bool on)
{
    // Unlike a mouse press this targets just the line's own type and emits no press signal, so the
    // corners of a top or bottom side are not drawn in.
    if (m_isCanUpdateColor) {
        setSelectable(false);
        m_configTag = true;
        if (on) {
            markSelectedColor(true);
            m_rectZone->setTargetSeam(m_enType);
            emit signal_adjustValue(m_value);
        } else if (m_isSelectedColor) {
            // A line that is not shown selected has no target to withdraw, so switching it off
            // leaves the zone untouched.
            markSelectedColor(false);
            m_rectZone->cancelTargetSeam(m_enType);
        }
    }
    setSelected(on);
    repaint();
}

// ---------------------------------------------------------------------------
// SeamRectZoneItem

SeamRectZoneItem::SeamRectZoneItem(int width, int height, const QString &number, bool split, QGraphicsItem *parent)
    : QObject(nullptr), QGraphicsItem(parent), m_width(width), m_height(height), m_strCabinetNum(number)
{
    setObjectName(QStringLiteral("SeamRectZoneItem"));
    // The frame thickness is an integer share of the shorter side: with 100 it is 8, or 12 when
    // split. The interior, the side lines and the corners are all laid out from it.
    const int shorter = std::min(width, height);
    m_lineWidth = split ? shorter / 8 : shorter / 12;
}

SeamRectZoneItem::~SeamRectZoneItem()
{
    // Done in this destructor because the class's itemChange() is no longer reached from the base
    // destructor.
    if (auto *zoneScene = qobject_cast<RectZoneViewScene *>(scene()))
        zoneScene->unregisterZone(this);
    // Goes through the addresses of the members so that each can be set to null. A deleted line
    // also leaves the list of children, so the base destructor does not delete it a second time.
    for (SeamRectZoneLineItem **item : {&m_cabinetLeft, &m_cabinetRight, &m_cabinetTop, &m_cabinetBottom,
                                        &m_cabinetTopLeft, &m_cabinetTopRight, &m_cabinetBottomLeft,
                                        &m_cabinetBottomRight}) {
        delete *item;
        *item = nullptr;
    }
}

QRectF SeamRectZoneItem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

void SeamRectZoneItem::setRectZone(AdjustRectZone *zone)
{
    // Call it once per item and with a non-null zone: createSideItem() reads the zone at once and
    // creates a new set of children each time. The destructor does not delete the zone.
    m_rectZone = zone;
    createSideItem();
}

SeamRectZoneLineItem *SeamRectZoneItem::lineItem(SeamType type) const
{
    // The pointers are set by createSideItem(), so callers check for null.
    switch (type) {
    case SeamAdjustDataInLine::LeftBorder:
        return m_cabinetLeft;
    case SeamAdjustDataInLine::TopBorder:
        return m_cabinetTop;
    case SeamAdjustDataInLine::RightBorder:
        return m_cabinetRight;
    case SeamAdjustDataInLine::BottomBorder:
        return m_cabinetBottom;
    case SeamAdjustDataInLine::LeftTopPos:
        return m_cabinetTopLeft;
    case SeamAdjustDataInLine::RightTopPos:
        return m_cabinetTopRight;
    case SeamAdjustDataInLine::LeftBottomPos:
        return m_cabinetBottomLeft;
    case SeamAdjustDataInLine::RightBottomPos:
        return m_cabinetBottomRight;
    }
    return nullptr;
}

void SeamRectZoneItem::createSideItem()
{
    const int t = m_lineWidth;
    const int w = m_width;
    const int h = m_height;
    const QList<SeamAdjustDataInLine *> adjusted = m_rectZone->getAllAdjustList();
    const QList<SeamAdjustDataInLine *> targets = m_rectZone->getTargetList();
    // Depends on the enum running without gaps from LeftBorder to RightBottomPos, the same eight
    // types that lineItem() handles.
    for (int k = SeamAdjustDataInLine::LeftBorder; k <= SeamAdjustDataInLine::RightBottomPos; ++k) {
        const auto type = SeamType(k);
        bool whole = false;
        bool partial = false;
        double value = 1.0;
        // A side can have several adjust lines. The value of the last one is kept, and a single
        // whole line outweighs partial ones when the look is chosen below.
        for (const SeamAdjustDataInLine *line : adjusted) {
            if (line->getType() != type)
                continue;
            if (isWholeLine(line, m_rectZone))
                whole = true;
            else
                partial = true;
            value = double(line->getAdjustValue());
        }
        bool targeted = false;
        for (const SeamAdjustDataInLine *line : targets)
            targeted = targeted || line->getType() == type;

        QSize size;
        QPoint pos;
        // Sides are shortened by the thickness at both ends so that they meet the corners without
        // overlap. For 120 by 96 with t = 8, the left side is 8 by 80 at (0, 8), the top 104 by 8
        // at (8, 0), the right starts at (112, 8) and the bottom at (8, 88).
        switch (type) {
        case SeamAdjustDataInLine::LeftBorder:
            size = QSize(t, h - 2 * t);
            pos = QPoint(0, t);
            break;
        case SeamAdjustDataInLine::TopBorder:
            size = QSize(w - 2 * t, t);
            pos = QPoint(t, 0);
            break;
        case SeamAdjustDataInLine::RightBorder:
            size = QSize(t, h - 2 * t);
            pos = QPoint(w - t, t);
            break;
        case SeamAdjustDataInLine::BottomBorder:
            size = QSize(w - 2 * t, t);
            pos = QPoint(t, h - t);
            break;
        case SeamAdjustDataInLine::LeftTopPos:
            size = QSize(t, t);
            pos = QPoint(0, 0);
            break;
        case SeamAdjustDataInLine::RightTopPos:
            size = QSize(t, t);
            pos = QPoint(w - t, 0);
            break;
        case SeamAdjustDataInLine::LeftBottomPos:
            size = QSize(t, t);
            pos = QPoint(0, h - t);
            break;
        case SeamAdjustDataInLine::RightBottomPos:
            size = QSize(t, t);
            pos = QPoint(w - t, h - t);
            break;
        }
        // Being a child of this item, the line is placed in the zone's own coordinates and moves
        // along with it.
        auto *item = new SeamRectZoneLineItem(size.width(), size.height(), m_rectZone, type, this);
        item->setPos(pos);
        switch (type) {
        case SeamAdjustDataInLine::LeftBorder:
            m_cabinetLeft = item;
            break;
        case SeamAdjustDataInLine::TopBorder:
            m_cabinetTop = item;
            break;
        case SeamAdjustDataInLine::RightBorder:
            m_cabinetRight = item;
            break;
        case SeamAdjustDataInLine::BottomBorder:
            m_cabinetBottom = item;
            break;
        case SeamAdjustDataInLine::LeftTopPos:
            m_cabinetTopLeft = item;
            break;
        case SeamAdjustDataInLine::RightTopPos:
            m_cabinetTopRight = item;
            break;
        case SeamAdjustDataInLine::LeftBottomPos:
            m_cabinetBottomLeft = item;
            break;
        case SeamAdjustDataInLine::RightBottomPos:
            m_cabinetBottomRight = item;
            break;
        }
        item->setIsSelectColor(targeted);
        if (whole)
            item->setIsChangedColor(true, value);
        else if (partial)
            item->setisChangeSub(true, value);

        connect(item, &SeamRectZoneLineItem::signal_modifyValueToLine, this,
                &SeamRectZoneItem::signal_modifyValueToLine);
        // The two press signals go to slots here, because the selected look has to spread to the
        // whole group; the others are simply passed on as this item's own signals.
        connect(item, &SeamRectZoneLineItem::signal_leftBtnPress, this, &SeamRectZoneItem::slot_leftBtnPress);
        connect(item, &SeamRectZoneLineItem::signal_rightBtnPress, this, &SeamRectZoneItem::slot_rightBtnPress);
        connect(item, &SeamRectZoneLineItem::signal_adjustValue, this, &SeamRectZoneItem::signal_adjustValue);
        connect(item, &SeamRectZoneLineItem::signal_dashLine, this, &SeamRectZoneItem::signal_dashLine);
    }
}

int SeamRectZoneItem::numberPixelSize() const
{
    // A shorter side of 60 gives 18 pixels. 24 gives 6, the smallest size drawn, while 23 comes to
    // 5 and returns 0, which tells paint() to leave the number out.
    const int p = int(std::min(m_width, m_height) / 3.0 - 2.0);
    return p >= 6 ? p : 0;
}

void SeamRectZoneItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const int t = m_lineWidth;
    painter->setBrush(QBrush(m_fillColor, Qt::SolidPattern));
    // Only the interior is filled; the frame of width t is left to the line items, which paint on
    // top of their parent.
    painter->fillRect(QRect(t, t, m_width - 2 * t, m_height - 2 * t), painter->brush());
    painter->drawRect(QRect(0, 0, m_width, m_height));

    QFont font(QStringLiteral("Times"), 16);
    // The middle half of the width and the middle third of the height. The font size is at most a
    // third of the height less 2, so the number fits vertically.
    const QRect textRect(m_width / 4, m_height / 3, m_width / 2, m_height / 3);
    const int pixelSize = numberPixelSize();
    if (pixelSize > 0) {
        font.setPixelSize(pixelSize);
        font.setStyleStrategy(QFont::ForceOutline);
        QPen pen = painter->pen();
        pen.setWidth(2);
        pen.setColor(m_textColor);
        painter->setPen(pen);
        painter->setFont(font);
        painter->drawText(textRect, Qt::AlignCenter, m_strCabinetNum);
    }
}

void SeamRectZoneItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *)
{
    // Reached only from the interior, since the line items lie above it and handle double clicks
    // themselves.
    emit signal_doubleClickSpliteCabinet(m_rectZone);
}

QVariant SeamRectZoneItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Unregisters while scene() is still the old scene and registers once it is the new one, so a
    // zone moved between scenes is known to one of them at a time.
    if (change == ItemSceneChange) {
        if (auto *zoneScene = qobject_cast<RectZoneViewScene *>(scene()))
            zoneScene->unregisterZone(this);
    } else if (change == ItemSceneHasChanged) {
        if (auto *zoneScene = qobject_cast<RectZoneViewScene *>(scene()))
            zoneScene->registerZone(this);
    }
    return QGraphicsItem::itemChange(change, value);
}

void SeamRectZoneItem::resetLineItemNoSelect()
{
    // Resets just the four flags that keyPressLineItem() keeps; the line items themselves do not
    // change.
    m_isSelectLeft = m_isSelectRight = m_isSelectTop = m_isSelectBottom = false;
}

void SeamRectZoneItem::clearSelectItems()
{
    // Ends the framework's selection only. The lines' selected colour is a flag of their own and
    // the zone's targets are not touched.
    for (int k = SeamAdjustDataInLine::LeftBorder; k <= SeamAdjustDataInLine::RightBottomPos; ++k)
        if (SeamRectZoneLineItem *item = lineItem(SeamType(k)))
            item->setSelected(false);
}

void SeamRectZoneItem::keyPressLineItem(SeamType type, bool on)
{
    SeamRectZoneLineItem *item = lineItem(type);
    if (!item)
        return;
    item->keySelectLineItem(on);
    // Only the four sides have a flag here; for a corner the line item alone records the change.
    switch (type) {
    case SeamAdjustDataInLine::LeftBorder:
        m_isSelectLeft = on;
        break;
    case SeamAdjustDataInLine::RightBorder:
        m_isSelectRight = on;
        break;
    case SeamAdjustDataInLine::TopBorder:
        m_isSelectTop = on;
        break;
    case SeamAdjustDataInLine::BottomBorder:
        m_isSelectBottom = on;
        break;
    default:
        break;
    }
}

void SeamRectZoneItem::setAdjustValue(double value)
{
    for (int k = SeamAdjustDataInLine::LeftBorder; k <= SeamAdjustDataInLine::RightBottomPos; ++k)
        if (SeamRectZoneLineItem *item = lineItem(SeamType(k)))
            item->setValue(value);
}

QList<SeamRectZoneLineItem *> SeamRectZoneItem::group(SeamType type) const
{
    // Decides which lines show a selection together, and has to match the types that the line's
    // press handler targets in the zone. Entries can be null before the lines are built, so both
    // slots check them.
    if (SeamSideGroup::isTop(type))
        return {m_cabinetTop, m_cabinetTopLeft, m_cabinetTopRight};
    if (SeamSideGroup::isBottom(type))
        return {m_cabinetBottom, m_cabinetBottomLeft, m_cabinetBottomRight};
    return {lineItem(type)};
}

void SeamRectZoneItem::slot_leftBtnPress(SeamType type)
{
    qCDebug(lcSeam) << "zone" << m_strCabinetNum << "shows side group" << type << "selected";
    for (SeamRectZoneLineItem *item : group(type)) {
        if (!item)
            continue;
        // The pressed line is part of its own group and is already coloured, so setIsSelectColor()
        // returns early for it and mainly serves the others.
        item->setSelected(true);
        item->setIsSelectColor(true);
    }
}

void SeamRectZoneItem::slot_rightBtnPress(SeamType type)
{
    qCDebug(lcSeam) << "zone" << m_strCabinetNum << "shows side group" << type << "unselected";
    for (SeamRectZoneLineItem *item : group(type)) {
        if (!item)
            continue;
        // Only the look is reset here; cancelling the targets in the zone is done by the line that
        // was pressed.
        item->setSelected(false);
        item->setIsSelectColor(false);
    }
}

void SeamRectZoneItem::slot_adjustRectZoneDataChange(QObject *, AdjustRectZone *zone)
{
    // Compared by number, so a notice that carries another object for the same zone still applies.
    // Notices for other zones are ignored.
    if (!zone || !m_rectZone || zone->getRectNum() != m_rectZone->getRectNum())
        return;
    // Visits only the types for which the zone has an adjust line, so the remaining line items
    // keep the look they had.
    for (const SeamAdjustDataInLine *line : zone->getAllAdjustList()) {
        SeamRectZoneLineItem *item = lineItem(line->getType());
        if (!item)
            continue;
        const double value = double(line->getAdjustValue());
        // Only a side can be partly adjusted. In a zone 10 pixels wide, a top line from 0 to 7 is
        // whole, while one from 0 to 5 is shown as partial.
        if (SeamAdjustDataInLine::isSide(line->getType()) && !isWholeLine(line, zone))
            item->setisChangeSub(true, value);
        else
            item->setIsChangedColor(true, value);
    }
}
