/*
 * Splits a zone's drawing into a rectangle item and separate items for its borders and corners, so
 * that Qt hands presses and selection changes to each side on its own. A side's press signals and
 * the zone's press slots carry the same seam type, which is how a press names its side. Signals of
 * the zone item go on to the view widget, which connects them when it fills the scene. Changed
 * data comes back the other way through slot_adjustRectZoneDataChange. Both classes keep a plain
 * pointer to the zone data beside their own display state.
 */
#pragma once

#include "seamzonetypes.h"

#include <QColor>
#include <QGraphicsItem>
#include <QObject>
#include <QString>

class AdjustRectZone;

// One side or corner of a zone on the zone editor's scene. Its colour tells
// whether its seam line carries an adjusted value and whether it is selected;
// presses target or release the seam lines of its side group in the zone.
class SeamRectZoneLineItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    SeamRectZoneLineItem(int width, int height, AdjustRectZone *zone, SeamAdjustDataInLine::SeamType type,
                         QGraphicsItem *parent = nullptr);
    ~SeamRectZoneLineItem() override;

    // Lets code that holds a plain QGraphicsItem pointer tell a side from a zone without a cast.
    int type() const override { return SeamItemType::SideLine; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    double getValue() const { return m_value; }
    // Stores the number alone. It neither repaints nor touches the colour flags, so a caller that
    // wants the side to look different must see to that separately.
    void setValue(double value) { m_value = value; }
    SeamAdjustDataInLine::SeamType getEnType() const { return m_enType; }
    AdjustRectZone *getRectZone() const { return m_rectZone; }
    QString getRectNum() const;

    bool isChangedColor() const { return m_isChangedColor; }
    bool isChangeSub() const { return m_isChangeSub; }
    bool getIsSelectedColor() const { return m_isSelectedColor; }
    bool getIsCanUpdateColor() const { return m_isCanUpdateColor; }
    bool isCanSelected() const { return m_isCanSelected; }
    bool getConfigTag() const { return m_configTag; }

    void setIsChangedColor(bool changed, double value);
    void setisChangeSub(bool sub, double value);
    void setIsSelectColor(bool selected);
    void setIsCanUpdateColor(bool canUpdate);
    void setCanSelect(bool canSelect);
    void clearSelectColor();
    void resetConfigTag(bool tag);
    void resetDefaultParameter();
    void clearValueState();
    void setSelectType(enSelectType type);
    void keySelectLineItem(bool on);

    // The colour the side is filled with now (the middle third of a partly
    // changed side).
    QColor stateColor() const;

    static const QColor ChangedColor;
    static const QColor NormalColor;
    static const QColor SelectedChangedColor;
    static const QColor SelectedColor;

signals:
    void signal_modifyValueToLine(double value);
    void signal_leftBtnPress(SeamAdjustDataInLine::SeamType type);
    void signal_rightBtnPress(SeamAdjustDataInLine::SeamType type);
    void signal_adjustValue(double value);
    void signal_dashLine();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void markSelectedColor(bool on);
    // update() only schedules a paint, so several state changes in a row cost one redraw once
    // control returns to the event loop.
    void repaint() { update(); }
    // Without this flag Qt ignores setSelected(true) and rubber band selection for the item, and
    // taking the flag away deselects an item that was selected.
    void setSelectable(bool on) { setFlag(QGraphicsItem::ItemIsSelectable, on); }

    // Each item starts with its own copy of the shared static colours, so changing a copy leaves
    // the other sides as they are.
    QColor m_changedColor = ChangedColor;
    QColor m_normalColor = NormalColor;
    QColor m_selectedChangedColor = SelectedChangedColor;
    QColor m_selectedColor = SelectedColor;
    QColor m_penColor = QColor(0, 0, 0);
    int m_width = 0;
    int m_height = 0;
    // The widget's resets also pass 1.0, so a new side and a reset side hold the same number.
    double m_value = 1.0;
    bool m_isCanUpdateColor = true;
    bool m_isChangedColor = false;
    // Kept apart from QGraphicsItem::isSelected(). The widget's resetLineItemsSelected reads this
    // flag to decide which sides get their Qt selection back, so the two must not be merged.
    bool m_isSelectedColor = false;
    bool m_isCanSelected = true;
    bool m_isSceneSelected = false;
    bool m_configTag = false;
    bool m_isChangeSub = false;
    // Can be null, as the default shows; the widget tests it before it cancels a target seam
    // through it.
    AdjustRectZone *m_rectZone = nullptr;
    SeamAdjustDataInLine::SeamType m_enType = SeamAdjustDataInLine::LeftBorder;
};

// One zone on the zone editor's scene: a filled rectangle with its number in
// the middle and eight side items along its border.
class SeamRectZoneItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    // The widget passes split as true when the zone number contains a hyphen, so "3-2" counts as
    // split and "3" does not.
    SeamRectZoneItem(int width, int height, const QString &number, bool split, QGraphicsItem *parent = nullptr);
    ~SeamRectZoneItem() override;

    int type() const override { return SeamItemType::Zone; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    // The constructor takes no zone, so getRectZone() returns null until this has been called.
    void setRectZone(AdjustRectZone *zone);
    void createSideItem();
    AdjustRectZone *getRectZone() const { return m_rectZone; }
    // The widget finds the items of a removed zone by comparing this text, not the zone pointer,
    // so it has to stay equal to the zone's own number.
    QString getStrCabinetNum() const { return m_strCabinetNum; }
    int getFCabinetWidth() const { return m_width; }
    int getFCabinetHeight() const { return m_height; }
    int lineWidth() const { return m_lineWidth; }

    // The side pointers start as null, and the widget's sideItems() skips null ones; other callers
    // of these getters need the same check.
    SeamRectZoneLineItem *getCabinetLeft() const { return m_cabinetLeft; }
    SeamRectZoneLineItem *getCabinetRight() const { return m_cabinetRight; }
    SeamRectZoneLineItem *getCabinetTop() const { return m_cabinetTop; }
    SeamRectZoneLineItem *getCabinetBottom() const { return m_cabinetBottom; }
    SeamRectZoneLineItem *getCabinetTopLeft() const { return m_cabinetTopLeft; }
    SeamRectZoneLineItem *getCabinetTopRight() const { return m_cabinetTopRight; }
    SeamRectZoneLineItem *getCabinetBottomLeft() const { return m_cabinetBottomLeft; }
    SeamRectZoneLineItem *getCabinetBottomRight() const { return m_cabinetBottomRight; }
    // The side item of a seam type.
    SeamRectZoneLineItem *lineItem(SeamAdjustDataInLine::SeamType type) const;

    // Only the four borders have such a flag; the corners have none. The setters store the flag
    // and nothing else, so they do not repaint or change a side item.
    bool getIsSelectLeft() const { return m_isSelectLeft; }
    bool getIsSelectRight() const { return m_isSelectRight; }
    bool getIsSelectTop() const { return m_isSelectTop; }
    bool getIsSelectBottom() const { return m_isSelectBottom; }
    void setIsSelectLeft(bool on) { m_isSelectLeft = on; }
    void setIsSelectRight(bool on) { m_isSelectRight = on; }
    void setIsSelectTop(bool on) { m_isSelectTop = on; }
    void setIsSelectBottom(bool on) { m_isSelectBottom = on; }
    void resetLineItemNoSelect();
    void clearSelectItems();
    void keyPressLineItem(SeamAdjustDataInLine::SeamType type, bool on);
    void setAdjustValue(double value);

    // Whether the number is drawn, and at which pixel size (0: none).
    int numberPixelSize() const;

signals:
    void signal_doubleClickSpliteCabinet(AdjustRectZone *zone);
    void signal_modifyValueToLine(double value);
    void signal_adjustValue(double value);
    void signal_dashLine();

public slots:
    // The widget's change signal is connected to every zone item it creates, so a call can bring a
    // zone that belongs to another item. The zone argument, not the fact of being called, tells
    // whom the change concerns.
    void slot_adjustRectZoneDataChange(QObject *sender, AdjustRectZone *zone);
    void slot_leftBtnPress(SeamAdjustDataInLine::SeamType type);
    void slot_rightBtnPress(SeamAdjustDataInLine::SeamType type);

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    QList<SeamRectZoneLineItem *> group(SeamAdjustDataInLine::SeamType type) const;

    int m_lineWidth = 0;
    int m_width = 0;
    int m_height = 0;
    QString m_strCabinetNum;
    QColor m_fillColor = QColor(218, 218, 218);
    QColor m_textColor = QColor(51, 51, 51);
    SeamRectZoneLineItem *m_cabinetLeft = nullptr;
    bool m_isSelectLeft = false;
    SeamRectZoneLineItem *m_cabinetRight = nullptr;
    bool m_isSelectRight = false;
    SeamRectZoneLineItem *m_cabinetTop = nullptr;
    bool m_isSelectTop = false;
    SeamRectZoneLineItem *m_cabinetBottom = nullptr;
    bool m_isSelectBottom = false;
    SeamRectZoneLineItem *m_cabinetTopLeft = nullptr;
    SeamRectZoneLineItem *m_cabinetTopRight = nullptr;
    SeamRectZoneLineItem *m_cabinetBottomLeft = nullptr;
    SeamRectZoneLineItem *m_cabinetBottomRight = nullptr;
    AdjustRectZone *m_rectZone = nullptr;
};
