/*
 * Declares a lamp-panel tile that paints itself and the page that lays such tiles out in a scene.
 * The page passes a state to a tile through setLampPanelState, which stores it and asks for a
 * repaint, and paint reads it later.
 */
#pragma once

#include <QLabel>
#include "monitorview_export.h"

#include <QFrame>
#include <QGraphicsItem>
#include <QObject>
#include <QPointer>

class CabinetBaseItem;
class QGraphicsScene;
class QGraphicsView;
class QLabel;

// This state is set by code and is separate from the selection the graphics scene keeps for an
// item; paint looks at both.
enum LampPanelState { LampPanelNormal = 0, LampPanelSelected = 1 };

// One painted lamp-panel tile: a bordered square with a grid of dots.
class MONITORVIEW_EXPORT LampPanelMonitorItem : public QObject, public QGraphicsItem
{
public:
    LampPanelMonitorItem(int width, int height);
    ~LampPanelMonitorItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QPainterPath shape() const override;

    LampPanelState lampPanelState() const { return m_state; }
    void setLampPanelState(const LampPanelState &state);

private:
    int m_width;
    int m_height;
    LampPanelState m_state = LampPanelNormal;
};

// The lamp-panel page of a cabinet. No lamp-panel readings reach it, so its
// tiles show no values.
class MONITORVIEW_EXPORT LampPanelMonitorWidget : public QFrame
{
    Q_OBJECT
public:
    explicit LampPanelMonitorWidget(QWidget *parent = nullptr);
    ~LampPanelMonitorWidget() override;

    void initData(const QString &screenName, CabinetBaseItem *item);
    void updateLanguage();
    void removeWidgetsParent();

    QGraphicsScene *scene() const { return m_scene; }
    QGraphicsView *view() const { return m_view; }
    QLabel *titleLabel() const { return m_titleLabel; }
    static QString tileToolTip();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildUI();
    void buildTitleFrameUI();
    void buildContentFrameUI();

    // Guarded pointers, because the frame deletes the label with it while the label is still its
    // child.
    QPointer<QFrame> m_titleFrame;
    QPointer<QLabel> m_titleLabel;
    QGraphicsView *m_view = nullptr;
    // Owned by the page and deleted in its destructor.
    QGraphicsScene *m_scene = nullptr;
};
