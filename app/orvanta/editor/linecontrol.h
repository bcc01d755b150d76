#pragma once

#include "editortypes.h"

#include <QGraphicsLineItem>
#include <QObject>

class CabinetControl;

// A connection line between two cabinets of one chain, or the floating line
// being drawn from a cabinet to the pointer.
class LineControl : public QObject, public QGraphicsLineItem
{
    Q_OBJECT
public:
    LineControl(CabinetControl *from, CabinetControl *to);
    LineControl(CabinetControl *from, const QPointF &end);

    int type() const override { return EditorItem::Line; }
    CabinetControl *getFromCabinet() const { return m_from; }
    CabinetControl *getToCabinet() const { return m_to; }
    void setFromCabinet(QGraphicsItem *cabinet);
    void setToCabinet(QGraphicsItem *cabinet);
    void setTypeLine(const LineType &type);
    void setLineEnd(const QPointF &end);

public slots:
    void cabinetPosChanged();

private:
    static QPointF centreOf(const CabinetControl *cabinet);

    CabinetControl *m_from = nullptr;
    CabinetControl *m_to = nullptr;
    QPointF m_end;
};
