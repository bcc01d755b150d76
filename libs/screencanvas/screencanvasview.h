#pragma once

#include "screencanvas_export.h"

#include <QFrame>
#include <QGraphicsView>

class QLabel;
class QTimer;
class QToolButton;
class QVBoxLayout;
class ScreenCanvasScene;
class ScreenCanvasView;

// The inner graphics view: Control with the wheel and pinches zoom.
class SCREENCANVAS_EXPORT MonitorGraphicsView : public QGraphicsView
{
public:
    explicit MonitorGraphicsView(ScreenCanvasView *owner);
    ~MonitorGraphicsView() override;

protected:
    bool event(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    ScreenCanvasView *m_owner;
    double m_lastPinchFactor = 1.0;
};

// A screen of cabinets that can be zoomed and scrolled, with a small tool bar
// floating over its top-right corner. Zoom is a logarithmic level in steps
// of 2; the scale is e^(level / 50).
class SCREENCANVAS_EXPORT ScreenCanvasView : public QFrame
{
    Q_OBJECT
public:
    explicit ScreenCanvasView(QWidget *parent = nullptr);
    ~ScreenCanvasView() override;

    QGraphicsView *view() const;
    // Moves a child of this view (a cabinet's tool tip or chart) to a scene
    // point, kept inside the visible canvas: where it would pass the right
    // or bottom edge it opens to the left of or above the point.
    void movePopupTo(QWidget *popup, const QPointF &scenePos) const;
    ScreenCanvasScene *scene() const { return m_scene; }
    // The view deletes the given scene with itself; the replaced one is the
    // caller's.
    void setViewScene(ScreenCanvasScene *scene);
    void setCurrItemType(int type) { m_currentItemType = type; }
    void updateLanguage();

    bool canZoomIn();
    bool canZoomOut();
    bool canRestoreView();

    double zoomLevel() const { return m_level; }
    double currentScale() const { return m_currentScale; }
    QString scaleText() const;
    // The rectangle fit measures, in scene coordinates.
    QRectF calculateItemsRect() const;

signals:
    void scaleChanged(double scale);
    void signal_sceneItemSelectChanged();

public slots:
    void slot_restoreView();
    void slot_showToolBtns();
    void slot_zoomIn();
    void slot_zoomOut();
    void slot_zoomTofit();
    void slot_sceneSelectChanged();
    void slot_startTimer();
    void slot_stopTimer();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyLevel();
    void refreshLabel();

    int m_fitMargin = 200;
    MonitorGraphicsView *m_view = nullptr;
    ScreenCanvasScene *m_scene = nullptr;
    double m_level = 1.0;
    double m_currentScale = 1.0;
    bool m_toolBarShown = true;
    QLabel *m_scaleLabel = nullptr;
    QToolButton *m_unfoldButton = nullptr;
    QToolButton *m_foldButton = nullptr;
    QVBoxLayout *m_overlay = nullptr;
    QToolButton *m_zoomInButton = nullptr;
    QToolButton *m_zoomOutButton = nullptr;
    QToolButton *m_restoreButton = nullptr;
    QToolButton *m_fitButton = nullptr;
    QFrame *m_contentFrame = nullptr;
    int m_currentItemType = 0x1000a;
    QTimer *m_zoomInTimer = nullptr;
    QTimer *m_zoomOutTimer = nullptr;
};
