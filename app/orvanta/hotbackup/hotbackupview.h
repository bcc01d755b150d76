#pragma once

#include <QFrame>
#include <QRectF>

class HotBackupScene;
class QGraphicsView;

// The frame that shows the hot-backup scene and zooms it between 0.4 and 1.
class HotBackupView : public QFrame
{
    Q_OBJECT
public:
    HotBackupView();
    ~HotBackupView() override;

    void initHotBackupView();
    HotBackupScene *getScene() const { return m_scene; }
    QGraphicsView *graphicsView() const { return m_view; }
    double currentScale() const { return m_scale; }

    void zoomIn();
    void zoomOut();
    void restoreView();
    void zoomTofit();
    QRectF calculateItemsRect() const;
    bool canZoomIn() const { return m_scale < m_maxScale; }
    bool canZoomOut() const { return m_minScale < m_scale; }
    bool canRestoreView() const { return m_scale != m_maxScale; }

signals:
    void scaleChanged();

private:
    void applyScale();

    // Single-precision values widened, so that six steps land on the ends.
    double m_minScale = double(0.4f);
    double m_maxScale = 1.0;
    double m_step = double(0.1f);
    QGraphicsView *m_view = nullptr;
    HotBackupScene *m_scene = nullptr;
    double m_scale = 1.0;
    QString m_scrollBarStyle;
};
