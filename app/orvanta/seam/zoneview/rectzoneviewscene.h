#pragma once

#include "seamzonetypes.h"

#include <QGraphicsScene>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QSet>
#include <vector>

class QUndoStack;
class SeamRectZoneItem;
class SeamRectZoneLineItem;

// The scene of the zone editor: it holds the zone items, walks the selection
// over their sides with four navigation keys and turns clicks and rubber-band
// drags into selected sides and target seams.
class RectZoneViewScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit RectZoneViewScene(QWidget *parent = nullptr);
    ~RectZoneViewScene() override;

    QUndoStack *undoStack() const { return m_undoStack; }

    void setSelectedSideType(SelectedSideType type) { m_sideType = type; }
    SelectedSideType selectedSideType() const { return m_sideType; }
    void setEnType(const enSelectType &type);
    enSelectType enType() const { return m_selectType; }
    void setKeys(Qt::Key up, Qt::Key down, Qt::Key left, Qt::Key right);
    QList<Qt::Key> keys() const { return {m_upKey, m_downKey, m_leftKey, m_rightKey}; }
    void setSelectSeamKeys(const QList<Qt::Key> &keys) { m_seamKeys = keys; }
    QList<Qt::Key> selectSeamKeys() const { return m_seamKeys; }

    SeamRectZoneItem *currentZoneItem() const { return m_pCurSeamRectZoneItem; }
    enumSelectedBorder selectedBorder() const { return m_selectedBorder; }
    bool isRubberBand() const { return m_rubberBand; }
    QPoint pressPoint() const { return QPoint(m_pressX, m_pressY); }

    void clearCurSeamRectZoneItem() { m_pCurSeamRectZoneItem = nullptr; }
    void clearSceneItemsSelected();
    void setAdjustValue(double value);

    // Zone items in the order they entered the scene (ascending stacking
    // order, as they all share one z value); the walks below run it
    // backwards, which is the scene's descending order. Zone items register
    // themselves when they enter or leave the scene.
    void registerZone(SeamRectZoneItem *item);
    void unregisterZone(SeamRectZoneItem *item);
    QList<SeamRectZoneItem *> zoneItems() const;
    // Side lines report here whether they show the selection colour.
    void lineColourChanged(SeamRectZoneLineItem *line, bool coloured);
    int colouredLineCount() const { return m_colouredLines.size(); }

    void selectSeamByKeyPress(QKeyEvent *event);
    void upSelectItem();
    void DownSelectItem();
    void leftSelectItem();
    void rightSelectItem();

    SeamRectZoneItem *nextUpItem(enumSelectedBorder &border);
    SeamRectZoneItem *nextDownItem(enumSelectedBorder &border);
    SeamRectZoneItem *nextLeftItem(enumSelectedBorder &border);
    SeamRectZoneItem *nextRightItem(enumSelectedBorder &border);

    SeamRectZoneItem *getXMaxZoneItem(const QList<QGraphicsItem *> &items);
    SeamRectZoneItem *getXMinZoneItem(const QList<QGraphicsItem *> &items);
    SeamRectZoneItem *getYMaxZoneItem(const QList<QGraphicsItem *> &items);
    SeamRectZoneItem *getYMinZoneItem(const QList<QGraphicsItem *> &items);

    static bool isItemXPosAdjacent(SeamRectZoneItem *a, SeamRectZoneItem *b);
    static bool isItemYPosAdjacent(SeamRectZoneItem *a, SeamRectZoneItem *b);

    void sceneSelectItemsChanged(QGraphicsSceneMouseEvent *event);
    void sceneSelectionChanged();

    static constexpr double Epsilon = double(1e-6f);

signals:
    void signal_clearSelectItems();
    void signal_adjustValue(double value);
    void signal_dashLine();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    enum Pick { XMax, XMin, YMax, YMin };
    enum Direction { Up, Down, Left, Right };

    SeamRectZoneItem *pick(const std::vector<SeamRectZoneItem *> &zones, Pick kind) const;
    SeamRectZoneItem *move(Direction direction, enumSelectedBorder &border);
    bool touches(SeamRectZoneItem *a, SeamRectZoneItem *n, enumSelectedBorder side) const;
    void selectSide(SeamRectZoneItem *zone, enumSelectedBorder side);
    void pairSide(SeamRectZoneItem *zone, enumSelectedBorder side);
    void step(Direction direction);
    std::vector<SeamRectZoneItem *> descendingZones() const;
    void compactZones();
    // Clears the scene selection, the selection colour and the target seams
    // of every side line that is not in `keep`.
    void clearLinesExcept(const QSet<QGraphicsItem *> &keep);

    QUndoStack *m_undoStack = nullptr;
    QList<Qt::Key> m_seamKeys;
    SeamRectZoneItem *m_pCurSeamRectZoneItem = nullptr;
    enumSelectedBorder m_selectedBorder = BorderNone;
    enSelectType m_selectType = SelectAll;
    SelectedSideType m_sideType = TwoSides;
    bool m_rubberBand = false;
    Qt::Key m_upKey = Qt::Key(0);
    Qt::Key m_downKey = Qt::Key(0);
    Qt::Key m_leftKey = Qt::Key(0);
    Qt::Key m_rightKey = Qt::Key(0);
    int m_pressX = 0;
    int m_pressY = 0;

    // Zone items by insertion; removed ones leave a null until compacted.
    std::vector<SeamRectZoneItem *> m_zones;
    QHash<SeamRectZoneItem *, size_t> m_zoneIndex;
    size_t m_removedZones = 0;
    QSet<SeamRectZoneLineItem *> m_colouredLines;
};
