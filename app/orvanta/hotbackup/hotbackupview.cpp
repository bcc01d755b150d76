/*
 * Shows the hot-backup scene in a graphics view and keeps its zoom in m_scale, which the canZoom
 * and canRestoreView queries read. The step functions change m_scale, apply it as an absolute
 * transform and emit scaleChanged, so the queries are up to date when a listener runs. Fitting
 * works the other way round: the view computes the transform first and m_scale is taken from it,
 * within the limits.
 */
#include "hotbackupview.h"

#include "hotbackupscene.h"
#include "hotbackuptypes.h"
#include "readfiletostring.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QScrollBar>

// The order matters: the resources must be registered before the style sheet is read from them,
// and initHotBackupView hands the text to the scroll bars.
HotBackupView::HotBackupView()
{
    HotBackup::initResources();
    m_scrollBarStyle = readStyleSheet(QStringLiteral(":/qss/hotbackup.css"));
    initHotBackupView();
}

// QGraphicsView does not take ownership of its scene and the scene has no parent, so it is deleted
// here. The view itself is a child of this frame and goes with it.
HotBackupView::~HotBackupView()
{
    delete m_scene;
    m_scene = nullptr;
}

void HotBackupView::initHotBackupView()
{
    m_scene = new HotBackupScene;
    m_view = new QGraphicsView(this);
    m_view->setStyleSheet(QStringLiteral("background:rgb(91,96,106);border:0px;"));
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 0, 0);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    m_view->setDragMode(QGraphicsView::NoDrag);
    m_view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    m_view->setScene(m_scene);
    for (QScrollBar *bar : {m_view->verticalScrollBar(), m_view->horizontalScrollBar()}) {
        bar->setObjectName(QStringLiteral("ScrollBarWithImage"));
        bar->setStyleSheet(m_scrollBarStyle);
        bar->setSliderPosition(0);
    }
}

void HotBackupView::applyScale()
{
    // setTransform replaces the old matrix, so repeated zooming does not multiply up.
    m_view->setTransform(QTransform::fromScale(m_scale, m_scale));
}

void HotBackupView::zoomIn()
{
    // Clamped to the upper limit: from 0.95 a step of 0.1 ends at 1.0, not 1.05.
    m_scale = qMin(m_scale + m_step, m_maxScale);
    applyScale();
    emit scaleChanged();
}

void HotBackupView::zoomOut()
{
    m_scale = qMax(m_scale - m_step, m_minScale);
    applyScale();
    emit scaleChanged();
}

void HotBackupView::restoreView()
{
    m_view->resetTransform();
    m_scale = m_maxScale;
    emit scaleChanged();
}

// Unites the items in scene coordinates. The left and top edges come from the item positions, the
// right and bottom edges from position plus bounding rectangle: an item at (10, 20) with bounds
// (0, 0, 100, 50) reaches to (110, 70).
QRectF HotBackupView::calculateItemsRect() const
{
    const QList<QGraphicsItem *> all = m_scene->items();
    if (all.isEmpty())
        return QRectF(0, 0, 0, 0);
    double left = 0, top = 0, right = 0, bottom = 0;
    bool first = true;
    for (const QGraphicsItem *item : all) {
        const QPointF p = item->scenePos();
        const QRectF b = item->boundingRect();
        const double r = p.x() + b.x() + b.width();
        const double d = p.y() + b.y() + b.height();
        // The first item sets all four edges; starting from the zeros would pull the origin into
        // every result.
        if (first) {
            left = p.x();
            top = p.y();
            right = r;
            bottom = d;
            first = false;
            continue;
        }
        left = qMin(left, p.x());
        top = qMin(top, p.y());
        right = qMax(right, r);
        bottom = qMax(bottom, d);
    }
    // Limits the result to the area from 0 to 10000 on both axes.
    left = qMax(left, 0.0);
    top = qMax(top, 0.0);
    right = qMin(right, 10000.0);
    bottom = qMin(bottom, 10000.0);
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void HotBackupView::zoomTofit()
{
    const QRectF rect = calculateItemsRect();
    m_view->fitInView(rect, Qt::KeepAspectRatio);
    const QTransform fitted = m_view->transform();
    if (rect.width() == 0 && rect.height() == 0) {
        m_scale = m_maxScale;
        m_view->setTransform(fitted * QTransform::fromScale(m_scale, m_scale));
    } else {
        // With the aspect ratio kept, both axes have the same factor, so m11 alone gives the
        // scale.
        const double m = qAbs(fitted.m11());
        const double clamped = qBound(m_minScale, m, m_maxScale);
        m_scale = clamped;
        // A fit outside the limits is replaced by the nearest one: 0.25 becomes 0.4 and 2.5
        // becomes 1.0. A fit within them keeps the transform that fitInView set.
        if (clamped != m) {
            applyScale();
            emit scaleChanged();
        }
    }
    emit scaleChanged();
}
