/*
 * Models a screen as a Qt graphics scene whose items are either whole cabinets or the lamp panels
 * of one cabinet. The scene creates the items and destroys them on the next rebuild; a lamp item
 * in turn owns its panel description, while cabinets are merely pointed to. Area kinds run from 0
 * to 6 and serve both as array index and as colour key. The view adds zooming and does so only
 * once a content widget has been set.
 */
#pragma once

#include "multibatchviewsupport.h"

#include <QAction>
#include <QColor>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QList>
#include <QMap>
#include <QObject>
#include <QRect>

class CabinetInfo;
class MultiBatchViewContentWidget;
class QMenu;

// Position and size of one lamp panel, in lamp-panel scene coordinates.
class LampPanelInfo : public QObject
{
    Q_OBJECT
public:
    LampPanelInfo() = default;

    // Sizes and positions are unsigned, so a panel can't lie left of or above the scene origin.
    // The graphics item converts the size to int.
    unsigned int lampPanelWidth() const { return m_width; }
    void setLampPanelWidth(const unsigned int &width) { m_width = width; }
    unsigned int lampPanelHeight() const { return m_height; }
    void setLampPanelHeight(const unsigned int &height) { m_height = height; }
    unsigned int lampPanelX() const { return m_x; }
    void setLampPanelX(const unsigned int &x) { m_x = x; }
    unsigned int lampPanelY() const { return m_y; }
    void setLampPanelY(const unsigned int &y) { m_y = y; }

private:
    // A panel nobody has configured is a 16 by 16 square at the origin.
    unsigned int m_width = 16;
    unsigned int m_height = 16;
    unsigned int m_x = 0;
    unsigned int m_y = 0;
};

// A cabinet, or one lamp panel of a cabinet, painted with the colours of the
// areas that lie on it.
class MultiBatchGraphicsItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    // The scene compares this value to pick out its own items before it changes their selection.
    // It must stay distinct from the type of other items put into the scene.
    enum { Type = QGraphicsItem::UserType + 20 };

    // Size, position and ownership follow from the first argument. A lamp item may also carry its
    // cabinet, which is passed on with the double click signal but doesn't affect the geometry.
    MultiBatchGraphicsItem(bool isCabinetItem, CabinetInfo *cabinet, LampPanelInfo *lampPanel);
    ~MultiBatchGraphicsItem() override;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    bool isCabinetItem() const { return m_isCabinetItem; }
    CabinetInfo *cabinetInfo() const { return m_cabinetInfo; }
    LampPanelInfo *lampPanelInfo() const { return m_lampPanelInfo; }
    // Swaps the pointer and nothing else: size and position stay as the constructor set them, and
    // the former panel is not deleted. A lamp item deletes whichever panel it holds at its end.
    void setPLampPanelInfo(LampPanelInfo *info) { m_lampPanelInfo = info; }
    // Reports the kind set by setLampItemBgColor. Colours given to a cabinet item don't show up
    // here.
    int ItemBgColor() const { return m_lampBgColor; }

    void setCabinetItemBgColor(const enum_ItemBgColor &kind, const QList<QRect> &rects);
    void setLampItemBgColor(const enum_ItemBgColor &kind, const QList<QRect> &rects);
    QList<QRect> lsCurrentSampleDrawRect() const { return m_stateRects[BgSample]; }
    QList<QRect> lsCurrentApplyDrawRect() const { return m_stateRects[BgApply]; }
    // An index outside 0 to 6 gives an empty list instead of reading past the array.
    QList<QRect> stateRects(int kind) const { return kind >= 0 && kind < 7 ? m_stateRects[kind] : QList<QRect>(); }
    QList<QRect> lampRects() const { return m_lampRects; }
    // A kind without an entry yields an invalid QColor.
    QColor stateColor(int kind) const { return m_stateColors.value(kind); }

    // These flags are plain storage for the callers. Painting doesn't read them, and setting one
    // neither repaints nor changes the rectangles.
    bool bIsAddToSampleArea() const { return m_bIsAddToSampleArea; }
    void setBIsAddToSampleArea(bool on) { m_bIsAddToSampleArea = on; }
    bool bIsAddToApplyArea() const { return m_bIsAddToApplyArea; }
    void setBIsAddToApplyArea(bool on) { m_bIsAddToApplyArea = on; }
    bool bLampIsAddToSampleArea() const { return m_bLampIsAddToSampleArea; }
    void setBLampIsAddToSampleArea(bool on) { m_bLampIsAddToSampleArea = on; }
    bool bLampIsAddToApplyArea() const { return m_bLampIsAddToApplyArea; }
    void setBLampIsAddToApplyArea(bool on) { m_bLampIsAddToApplyArea = on; }
    bool bIsAdjustedFinish() const { return m_bIsAdjustedFinish; }
    void setBIsAdjustedFinish(bool on) { m_bIsAdjustedFinish = on; }
    bool bIsUsed() const { return m_bIsUsed; }
    void setBIsUsed(bool on) { m_bIsUsed = on; }
    bool bIsSetUsed() const { return m_bIsSetUsed; }
    void setBIsSetUsed(bool on) { m_bIsSetUsed = on; }

signals:
    void signal_itemDoubleClick(MultiBatchGraphicsItem *item, CabinetInfo *cabinetInfo);

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // Decides which pointer supplies the geometry, which set of rectangles is painted and whether
    // the panel is deleted.
    bool m_isCabinetItem;
    CabinetInfo *m_cabinetInfo;
    LampPanelInfo *m_lampPanelInfo;
    // Taken over once in the constructor; a later change of the cabinet or panel size has no
    // effect until the items are rebuilt.
    int m_width = 0;
    int m_height = 0;
    QColor m_selectedColor{76, 184, 254};
    QColor m_borderColor{84, 84, 84};
    int m_lampBgColor = BgNormal;
    QMap<int, QColor> m_stateColors;
    bool m_bIsAddToSampleArea = false;
    bool m_bIsAddToApplyArea = false;
    bool m_bLampIsAddToSampleArea = false;
    bool m_bLampIsAddToApplyArea = false;
    bool m_bIsAdjustedFinish = false;
    bool m_bIsUsed = false;
    bool m_bIsSetUsed = false;
    // One list per kind, used by cabinet items. Several kinds can be filled at once, unlike the
    // single lamp list below.
    QList<QRect> m_stateRects[7];
    QList<QRect> m_lampRects;
};

// The cabinets of one screen or the lamp panels of one cabinet, with the
// context menu of the four area actions.
class MultiBatchGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    MultiBatchGraphicsScene();
    ~MultiBatchGraphicsScene() override;

    void addCabinets(const QList<CabinetInfo *> &cabinets);
    void addCabinet(CabinetInfo *cabinet);
    void addLampPanels(const QList<LampPanelInfo *> &panels, CabinetInfo *cabinet);
    // Appends without clearing, whereas addLampPanels starts from an empty scene.
    void addLampPanel(LampPanelInfo *panel, CabinetInfo *cabinet);
    void destroyItemsInScene();
    void selectAll();

    void setAddToSampleAreaActionIsEnable(bool on) { m_addToSampleAreaAction->setEnabled(on); }
    void setRemoveSampleAreaActionIsEnable(bool on) { m_removeSampleAreaAction->setEnabled(on); }
    void setAddToApplyAreaActionIsEnable(bool on) { m_addToApplyAreaAction->setEnabled(on); }
    void setRemoveApplyAreaActionIsEnable(bool on) { m_removeApplyAreaAction->setEnabled(on); }
    void setSceneBackgroundColor(const QColor &color);

    static QPointF calculatePositionAfterRotation(const QPointF &point, const QPointF &centre, const double &angle);
    static void rotateItem(QGraphicsItem *item, double angle, const QPointF &origin);

    // The list is a copy, but its pointers become invalid with the next rebuild or
    // destroyItemsInScene.
    QList<QGraphicsItem *> createdItems() const { return m_items; }
    QMenu *sceneMenu() const { return m_sceneMenu; }
    QAction *addToSampleAreaAction() const { return m_addToSampleAreaAction; }
    QAction *removeSampleAreaAction() const { return m_removeSampleAreaAction; }
    QAction *addToApplyAreaAction() const { return m_addToApplyAreaAction; }
    QAction *removeApplyAreaAction() const { return m_removeApplyAreaAction; }

signals:
    void signal_itemDoubleClick(MultiBatchGraphicsItem *item, CabinetInfo *cabinetInfo);
    void signal_addToSampleAreaAction();
    void signal_removeSampleAreaAction();
    void signal_addToApplyAreaAction();
    void signal_removeApplyAreaAction();
    // Carries no item: receivers have to ask the scene for the selection. It is sent after mouse
    // releases and on right clicks that hit an item.
    void signal_itemSelected();

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // Holds the items made by the add methods, so items put into the scene by other means are not
    // touched by destroyItemsInScene.
    QList<QGraphicsItem *> m_items;
    QAction *m_addToSampleAreaAction = nullptr;
    QAction *m_removeSampleAreaAction = nullptr;
    QAction *m_addToApplyAreaAction = nullptr;
    QAction *m_removeApplyAreaAction = nullptr;
    QMenu *m_sceneMenu = nullptr;
};

// The view of one scene: Control + wheel and pinch gestures zoom the
// content widget.
class MultiBatchGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit MultiBatchGraphicsView(QWidget *parent = nullptr);

    // The view doesn't take ownership. With a null pointer zooming is off and Control + wheel is
    // handled like a plain wheel turn.
    void setContentWidget(MultiBatchViewContentWidget *widget) { m_contentWidget = widget; }
    // Sets the factor the next pinch step is compared with; 1.0 is the starting value.
    void setLastPinchScale(double scale) { m_lastPinchScale = scale; }

protected:
    bool event(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    MultiBatchViewContentWidget *m_contentWidget = nullptr;
    double m_lastPinchScale = 1.0;
};
