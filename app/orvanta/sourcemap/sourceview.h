#pragma once

#include "sourcescene.h"

#include <QFrame>
#include <QGraphicsView>
#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

struct ScreenInfoInDevice;
class RectItem;
class SourceView;

// The graphics view of the source canvas: Control with the wheel zooms.
class SourceGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit SourceGraphicsView(SourceView *owner, QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    SourceView *m_owner;
};

// The zoomable canvas of the input source with one rectangle per screen of
// the sending card; moving a rectangle changes its screen's offsets. The
// screen records are not owned.
class SourceView : public QFrame
{
    Q_OBJECT
public:
    SourceView(QWidget *parent, double sourceWidth, double sourceHeight);
    ~SourceView() override;

    void setItemInScreenIndex(const QMap<QUuid, QString> &labels) { m_screenLabels = labels; }
    void setLsRectItem(const QList<ScreenInfoInDevice *> &screens);
    QList<ScreenInfoInDevice *> lsRectItem() const { return m_screens; }

    void zoomIn(int step);
    void zoomOut(int step);
    void restoreView();
    void zoomTofit();
    bool canZoomIn() const;
    bool canZoomOut() const;
    bool canRestoreView() const;
    QRectF calculateItemsRect() const;

    void setBackgroundMode(BackgroundMode mode, const QColor &color, const QString &path);
    void setSourcePosX(int x);
    void setSourcePosY(int y);
    void setSceneInView();

    // The wheel with Control: up raises the level by 2, down lowers it.
    void wheelZoom(bool up);

    double zoomLevel() const { return m_zoomLevel; }
    double scale() const { return m_scale; }
    SourceGraphicsView *view() const { return m_view; }
    SourceScene *scene() const { return m_scene; }

signals:
    void scaleChanged();
    void sourcePosChanged(int x, int y);
    void setMappingMaxPos(int x, int y);

public slots:
    void on_itemPosChange(int x, int y);

private:
    void applyLevel();
    // The largest offsets the position fields allow for this rectangle.
    QPoint limitsOf(const RectItem *rect) const;

    SourceGraphicsView *m_view = nullptr;
    double m_zoomLevel = 1;
    double m_scale = 1;
    SourceScene *m_scene = nullptr;
    QList<ScreenInfoInDevice *> m_screens;
    int m_sourceWidth = 0;
    int m_sourceHeight = 0;
    QMap<QUuid, QString> m_screenLabels;
};
