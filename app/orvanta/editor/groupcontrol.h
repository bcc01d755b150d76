/*
 * Holds a cabinet group as state plus a list: name, colour, identity, angle, centre and frame
 * rectangle live here, while the cabinets are only pointed to. The inline setters just store their
 * value, except the two-number setGroupRotationCenter, which forwards to the one that also updates
 * the centre control and the members. Member signals arrive at the slots, and
 * signal_groupCabinetsSelect goes out once selectedChild has selected the others.
 */
#pragma once

#include "editortypes.h"

#include <QColor>
#include <QGraphicsItemGroup>
#include <QObject>

class RotationCenterControl;

// The frame of a cabinet group. The cabinets stay top-level items of the
// canvas; the group only lists them.
class GroupControl : public QObject, public QGraphicsItemGroup
{
    Q_OBJECT
public:
    explicit GroupControl(const QList<QGraphicsItem *> &cabinets);
    ~GroupControl() override;

    int type() const override { return EditorItem::Group; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setCabinets(const QList<QGraphicsItem *> &cabinets);
    void addCabientToGroup(QGraphicsItem *cabinet);
    void removeCabinetFromGroup(QGraphicsItem *cabinet);
    QList<QGraphicsItem *> getCabinets() const { return m_cabinets; }
    int getCabinetsCount() const { return m_cabinets.size(); }
    void setGroupName(const QString &name);
    QString getGroupName() const { return m_name; }
    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    QColor getColor() const { return m_color; }
    QColor getDefaultColor() const { return m_defaultColor; }
    void setGroupID(const unsigned int &id) { m_groupId = id; }
    unsigned int getGroupID() const { return m_groupId; }
    // In degrees. Only stored: the members get the turned group position at the next
    // updatePosition(QRectF).
    void setRotationAngle(const double &angle) { m_angle = angle; }
    double getRotationAngle() const { return m_angle; }
    void setAngleOld(const double &angle) { m_angleOld = angle; }
    double getAngleOld() const { return m_angleOld; }
    void setGroupRotationCenter(const QPointF &centre);
    void setGroupRotationCenter(double x, double y) { setGroupRotationCenter(QPointF(x, y)); }
    QPointF getGroupRotationCenter() const { return m_centre; }
    QRectF getRectArea() const { return m_rect; }
    QPointF getGroupPos() const { return m_rect.topLeft(); }
    RotationCenterControl *getCenterControl() const { return m_centreControl; }
    void setIsSelected(bool selected) { m_selected = selected; }
    bool getIsSelected() const { return m_selected; }
    int selectedCount() const { return m_selectedCount; }

public slots:
    void selectedChild(QGraphicsItem *cabinet);
    void updateSelectedCount(QGraphicsItem *cabinet, bool bselected);
    void updatePosition(QGraphicsItem *cabinet = nullptr);
    void updatePosition(QRectF rect);

signals:
    void signal_groupCabinetsSelect(GroupControl *group);
    void signal_updateGroupProperty(GroupControl *group);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void connectMember(QGraphicsItem *cabinet);
    void disconnectMember(QGraphicsItem *cabinet);

    double m_frameWidth = 3;
    // Declared ahead of m_color, whose initialiser copies it; in the other order the copy would
    // read a colour not yet set.
    QColor m_defaultColor = QColor(0, 255, 246);
    QString m_name;
    QColor m_color = m_defaultColor;
    int m_selectedCount = 0;
    QRectF m_rect;
    unsigned int m_groupId = 0;
    // The value (-1, -1) is reserved for "not set", so it cannot serve as a real centre.
    QPointF m_centre = QPointF(-1, -1);
    double m_angle = 0;
    bool m_selected = false;
    // Owned: made in the constructor and deleted in the destructor.
    RotationCenterControl *m_centreControl = nullptr;
    double m_angleOld = 0;
    // Not owned. The pointers are used without a check, so a cabinet has to leave this list before
    // it is destroyed.
    QList<QGraphicsItem *> m_cabinets;
};
