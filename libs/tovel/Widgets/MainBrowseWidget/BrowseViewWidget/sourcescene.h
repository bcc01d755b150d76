/*
 * Declares an editable canvas of rectangles with undo. RectItem takes the mouse, hover and key
 * events and hands out finished steps through signalAddUndoCmd(), whose argument type is the one
 * SourceScene::slotAddUndoStack() accepts. A PipViewCommand keeps the affected items' shapes from
 * both sides of the step. SourceScene carries the undo stack and draws the background, and
 * BroseGraphicsView adds zoom and undo keys on top of it.
 */
#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QList>
#include <QObject>
#include <QUndoCommand>

class QUndoStack;

namespace Tovel {

class BrowseViewPipWidget;
// Needed this early because RectItem names the command in a signal and as a friend before the
// class is defined.
class PipViewCommand;
class WindowFrame;

// One picture window on the PIP canvas, in device pixels; moved and resized
// with the mouse and the arrow keys.
class RectItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    RectItem(double width, double height);
    ~RectItem() override;

    void SetItemColor(const QColor &color, const QColor &selectedColor);
    void SetTopfloor(bool top) { m_bTopFloor = top; }
    void EnableItemChange() { m_bLocked = false; }
    void DisableItemChange() { m_bLocked = true; }
    bool isLocked() const { return m_bLocked; }
    // The size setters store the number without telling the scene. QGraphicsScene indexes items by
    // their bounds, so geometryWillChange() has to come before the change, not after it.
    void SetRectWidth(const double &width) { m_dWidth = width; }
    void SetRectHeight(const double &height) { m_dHeight = height; }
    double GetRectWidth() const { return m_dWidth; }
    double GetRectHeight() const { return m_dHeight; }
    void SetSceneWidth(const double &width) { m_dSceneWidth = width; }
    void SetSceneHeight(const double &height) { m_dSceneHeight = height; }
    double GetSceneWidth() const { return m_dSceneWidth; }
    double GetSceneHeight() const { return m_dSceneHeight; }
    void SetItemInScenePos();
    void SaveOldShape();
    bool isItemHaveChanged() const;
    void InitDragRect();
    WindowFrame *dragFrame() const { return m_pDragFrame; }
    QString label() const;
    // The caption's font and the box paint draws label() in.
    static QFont labelFont();
    QRectF labelRect() const;
    // label() as drawn, cut to labelRect() where it does not fit.
    QString shownLabel() const;
    static bool ptIsEqual(QPointF a, QPointF b);
    // The page changes the size before a repaint of the whole scene.
    void geometryWillChange() { prepareGeometryChange(); }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QPainterPath shape() const override;

signals:
    void itemPosChange();
    // The type is written with its namespace because moc keeps parameter types as text, and
    // string-based connections and queued delivery match on that text.
    void signalAddUndoCmd(Tovel::PipViewCommand *command);

protected:
    // Qt reports position changes here only while the item has the ItemSendsGeometryChanges flag.
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    // Hover events arrive only after setAcceptHoverEvents(true), and key events only while the
    // item has the focus.
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class PipViewCommand;
    bool shapeMovedOrResized() const;
    int dragDirection() const;
    void recordStep();

    // Unlike the other numbers, the two sizes have no default, so the constructor has to set them.
    double m_dWidth;
    double m_dHeight;
    double m_dSceneWidth = 0;
    double m_dSceneHeight = 0;
    bool m_bMoved = false;
    double m_dPressX = 0;
    double m_dPressY = 0;
    QColor m_color{101, 102, 104};
    QColor m_selectedColor{101, 102, 104};
    WindowFrame *m_pDragFrame = nullptr;
    bool m_bTopFloor = false;
    bool m_bLocked = false;
    // The saved state covers the same eight values as PipViewCommand::Shape; a value added to one
    // has to be added to the other.
    double m_dOldX = 0;
    double m_dOldY = 0;
    double m_dOldWidth = 0;
    double m_dOldHeight = 0;
    double m_dOldZ = 0;
    double m_dOldOpacity = 1;
    bool m_bOldSelected = false;
    bool m_bOldVisible = true;
};

// One undo step over one or two rectangles: their shapes before and after.
class PipViewCommand : public QUndoCommand
{
public:
    explicit PipViewCommand(const QList<RectItem *> &items, QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

    struct Shape
    {
        // A plain pointer that is not cleared when the item is deleted, so an item has to outlive
        // the steps that name it.
        RectItem *item = nullptr;
        double x = 0, y = 0, width = 0, height = 0, z = 0, opacity = 1;
        bool selected = false, visible = true;
    };

private:
    static void apply(const Shape &shape);

    // QUndoStack::push() calls redo() at once, when the mouse or the keys have already changed the
    // item. The flag starts true for that first call.
    bool m_bSkipFirstRedo = true;
    QList<Shape> m_before;
    QList<Shape> m_after;
    QList<RectItem *> m_items;
};

// The canvas: the controller's screen area on grey, and the undo stack.
class SourceScene : public QGraphicsScene
{
    Q_OBJECT
public:
    SourceScene(double width, double height, QObject *parent = nullptr);
    ~SourceScene() override;

    QUndoStack *undoStack() const { return m_pUndoStack; }
    void rebuildUI(const QSize &size);
    bool clearOnPress() const { return m_bClearOnPress; }

signals:
    void undoStackChange();

public slots:
    void slotAddUndoStack(Tovel::PipViewCommand *pCommand);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    double m_dWidth;
    double m_dHeight;
    QUndoStack *m_pUndoStack = nullptr;
    bool m_bClearOnPress = false;
};

// The editor's view: Control+wheel zooms, Ctrl+Z and Ctrl+Y undo and redo.
class BroseGraphicsView : public QGraphicsView
{
public:
    explicit BroseGraphicsView(BrowseViewPipWidget *page);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Without Q_OBJECT the view can declare no signals of its own; this pointer is its link to the
    // page.
    BrowseViewPipWidget *m_pPage;
};

} // namespace Tovel
