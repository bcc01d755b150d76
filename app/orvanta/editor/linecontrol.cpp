#include "linecontrol.h"

#include "cabinetcontrol.h"

#include <QPen>

LineControl::LineControl(CabinetControl *from, CabinetControl *to)
    : m_from(from), m_to(to)
{
    setZValue(1.2);
    if (from && to && from != to) {
        from->addLine(nullptr, this);
        to->addLine(this, nullptr);
    }
    setFlag(ItemIsSelectable, true);
    setTypeLine(LineTypeSolid);
    cabinetPosChanged();
}

LineControl::LineControl(CabinetControl *from, const QPointF &end)
    : m_from(from), m_end(end)
{
    setZValue(1.2);
    setTypeLine(LineTypeProvisional);
    cabinetPosChanged();
}

QPointF LineControl::centreOf(const CabinetControl *cabinet)
{
    return cabinet->mapToScene(QPointF(cabinet->getCabinetWidth() / 2, cabinet->getCabinetHeight() / 2));
}

void LineControl::setFromCabinet(QGraphicsItem *cabinet)
{
    m_from = static_cast<CabinetControl *>(cabinet);
    if (m_from)
        m_from->addLine(nullptr, this);
    cabinetPosChanged();
}

void LineControl::setToCabinet(QGraphicsItem *cabinet)
{
    m_to = static_cast<CabinetControl *>(cabinet);
    if (m_to)
        m_to->addLine(this, nullptr);
    cabinetPosChanged();
}

void LineControl::setTypeLine(const LineType &type)
{
    QPen pen(QColor(255, 255, 255), 0);
    pen.setStyle(Qt::PenStyle(int(type) + 1));
    setPen(pen);
    update();
}

void LineControl::setLineEnd(const QPointF &end)
{
    m_end = end;
    cabinetPosChanged();
}

void LineControl::cabinetPosChanged()
{
    if (!m_from)
        return;
    setLine(QLineF(centreOf(m_from), m_to ? centreOf(m_to) : m_end));
}
