#include "sourceview.h"

#include "rectitem.h"
#include "screeninfoindevice.h"
#include "zoomlevelrule.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace {
// The source canvas zooms in steps of 2 ^ (1 / 50), fits with 200 pixels
// around the rectangles and clips the fit to the source.
const ZoomLevelRule SourceZoom{2.0, 50.0, 200.0};
constexpr int WideLimit = 30000;
} // namespace

SourceGraphicsView::SourceGraphicsView(SourceView *owner, QWidget *parent)
    : QGraphicsView(parent)
    , m_owner(owner)
{
}

void SourceGraphicsView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        m_owner->wheelZoom(event->angleDelta().y() > 0);
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

SourceView::SourceView(QWidget *parent, double sourceWidth, double sourceHeight)
    : QFrame(parent)
    , m_sourceWidth(int(sourceWidth))
    , m_sourceHeight(int(sourceHeight))
{
    m_view = new SourceGraphicsView(this, this);
    m_scene = new SourceScene(m_sourceWidth, m_sourceHeight, this);
    m_view->setScene(m_scene);
    m_view->horizontalScrollBar()->setSliderPosition(0);
    m_view->verticalScrollBar()->setSliderPosition(0);
    m_view->horizontalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImage"));
    m_view->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImage"));
    setStyleSheet(QStringLiteral("border:0px"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
}

SourceView::~SourceView()
{
    // The rectangles report nothing while the scene takes them down.
    for (QGraphicsItem *item : m_scene->items()) {
        if (auto *rect = dynamic_cast<RectItem *>(item))
            QObject::disconnect(rect, nullptr, this, nullptr);
    }
    m_view->setScene(nullptr);
    delete m_scene;
    m_scene = nullptr;
}

void SourceView::setLsRectItem(const QList<ScreenInfoInDevice *> &screens)
{
    m_screens = screens;
    for (ScreenInfoInDevice *screen : screens) {
        if (!screen)
            continue;
        auto *item = new RectItem(screen->width, screen->height, m_screenLabels.value(screen->screenId));
        connect(item, &RectItem::itemPosChange, this, &SourceView::on_itemPosChange);
        item->setSceneWidth(m_sourceWidth);
        item->setSceneHeight(m_sourceHeight);
        item->setRectItemInfo(screen);
        m_scene->addItem(item);

        const bool wide = screen->width >= m_sourceWidth;
        const bool tall = screen->height >= m_sourceHeight;
        QPointF position;
        if (wide)
            position = QPointF(0, screen->y);
        if (tall)
            position = QPointF(screen->x, 0);
        if (wide && tall)
            position = QPointF(0, 0);
        if (!wide && !tall)
            position = QPointF(screen->x, screen->y);
        item->setPos(position);
        const QPoint limits = limitsOf(item);
        emit setMappingMaxPos(limits.x(), limits.y());
    }
    const QList<QGraphicsItem *> items = m_scene->items();
    if (!items.isEmpty())
        items.first()->setSelected(true);
    zoomTofit();
}

void SourceView::applyLevel()
{
    m_scale = SourceZoom.scaleForLevel(m_zoomLevel);
    m_view->resetTransform();
    m_view->scale(m_scale, m_scale);
    emit scaleChanged();
}

void SourceView::zoomIn(int step)
{
    if (step == 0 || m_zoomLevel <= 100) {
        m_zoomLevel += step;
        applyLevel();
    }
}

void SourceView::zoomOut(int step)
{
    if (step == 0 || m_zoomLevel >= -100) {
        m_zoomLevel -= step;
        applyLevel();
    }
}

void SourceView::wheelZoom(bool up)
{
    if (up) {
        if (m_zoomLevel > 100)
            return;
        m_zoomLevel += 2;
    } else {
        if (m_zoomLevel < -100)
            return;
        m_zoomLevel -= 2;
    }
    applyLevel();
}

void SourceView::restoreView()
{
    m_view->resetTransform();
    m_zoomLevel = 1;
    m_scale = 1;
    emit scaleChanged();
}

void SourceView::zoomTofit()
{
    const QRectF area = calculateItemsRect();
    if (area.width() != 0 || area.height() != 0) {
        m_view->fitInView(area, Qt::KeepAspectRatio);
        m_scale = qMax(0.1, std::fabs(m_view->transform().m11()));
        m_zoomLevel = SourceZoom.levelForScale(m_scale);
    } else {
        m_zoomLevel = 1;
        m_scale = 1;
    }
    emit scaleChanged();
}

bool SourceView::canZoomIn() const
{
    return m_zoomLevel <= 100;
}

bool SourceView::canZoomOut() const
{
    return m_zoomLevel > -100;
}

bool SourceView::canRestoreView() const
{
    return m_zoomLevel != 1;
}

QRectF SourceView::calculateItemsRect() const
{
    QRectF united;
    bool any = false;
    for (QGraphicsItem *item : m_scene->items()) {
        auto *rect = dynamic_cast<RectItem *>(item);
        if (!rect)
            continue;
        const QRectF r(rect->pos(), QSizeF(rect->rectWidth(), rect->rectHeight()));
        united = any ? united.united(r) : r;
        any = true;
    }
    return SourceZoom.fitRect(united, any, QRectF(0, 0, m_sourceWidth, m_sourceHeight));
}

void SourceView::setBackgroundMode(BackgroundMode mode, const QColor &color, const QString &path)
{
    m_scene->setBackgroundMode(mode);
    if (mode == DefaultBackground || mode == GridBackground)
        m_scene->setGridColor(color);
    else if (mode == PictureBackground)
        m_scene->setImagePath(path);
}

void SourceView::setSourcePosX(int x)
{
    for (QGraphicsItem *item : m_scene->selectedItems()) {
        if (dynamic_cast<RectItem *>(item))
            item->setPos(x, item->pos().y());
    }
}

void SourceView::setSourcePosY(int y)
{
    for (QGraphicsItem *item : m_scene->selectedItems()) {
        if (dynamic_cast<RectItem *>(item))
            item->setPos(item->pos().x(), y);
    }
}

void SourceView::setSceneInView()
{
    m_view->setScene(new SourceScene(m_sourceWidth, m_sourceHeight, this));
}

QPoint SourceView::limitsOf(const RectItem *rect) const
{
    if (rect->rectWidth() >= m_sourceWidth || rect->rectHeight() >= m_sourceHeight)
        return QPoint(WideLimit, WideLimit);
    return QPoint(m_sourceWidth - int(rect->rectWidth()), m_sourceHeight - int(rect->rectHeight()));
}

void SourceView::on_itemPosChange(int x, int y)
{
    // The position fields reach as far as the selected screen may go, not
    // as far as the screen placed last: its position shows whole, and a
    // typed one keeps it inside the source as a drag does.
    const auto *reporting = qobject_cast<RectItem *>(sender());
    if (reporting && reporting->isSelected()) {
        const QPoint limits = limitsOf(reporting);
        emit setMappingMaxPos(limits.x(), limits.y());
    }
    emit sourcePosChanged(x, y);
    for (QGraphicsItem *item : m_scene->items()) {
        auto *rect = dynamic_cast<RectItem *>(item);
        if (!rect || !rect->rectItemInfo())
            continue;
        for (ScreenInfoInDevice *screen : qAsConst(m_screens)) {
            if (screen && screen->screenId == rect->rectItemInfo()->screenId) {
                screen->x = int(std::floor(rect->pos().x() + 0.5));
                screen->y = int(std::floor(rect->pos().y() + 0.5));
            }
        }
    }
}
