#include "sourcescene.h"

#include "rectitem.h"
#include "sourcemaplog.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <safepicture.h>

SourceScene::SourceScene(double width, double height, QObject *parent)
    : QGraphicsScene(parent)
    , m_width(width)
    , m_height(height)
{
    setSceneRect(0, 0, width, height);
}

void SourceScene::setNMoveStep(int step)
{
    m_nMoveStep = step;
    update();
}

void SourceScene::setGridColor(const QColor &color)
{
    m_gridColor = color;
    update();
}

void SourceScene::setImagePath(const QString &path)
{
    m_imagePath = path;
    update();
}

void SourceScene::setBackgroundMode(BackgroundMode mode)
{
    m_backgroundMode = mode;
    update();
}

const QImage &SourceScene::picture()
{
    if (!m_pictureLoaded || m_picturePath != m_imagePath) {
        m_picture = SafeFile::readImage(m_imagePath);
        m_picturePath = m_imagePath;
        m_pictureLoaded = true;
        ++m_pictureLoads;
    }
    return m_picture;
}

void SourceScene::drawBackground(QPainter *painter, const QRectF &)
{
    const QRectF area(0, 0, m_width, m_height);
    if (m_backgroundMode == DefaultBackground || m_backgroundMode == GridBackground) {
        painter->fillRect(area, QColor(120, 119, 119));
        QPen pen(m_gridColor);
        pen.setWidth(0);
        painter->setPen(pen);
        const int step = qMax(1, m_nMoveStep);
        for (int x = 0; x < m_width; x += step)
            painter->drawLine(x, 0, x, int(m_height));
        for (int y = 0; y < m_height; y += step)
            painter->drawLine(0, y, int(m_width), y);
    } else if (m_backgroundMode == PictureBackground) {
        const QImage &image = picture();
        if (!image.isNull())
            painter->drawImage(area, image);
    }
}

void SourceScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton)
        return;
    bool overRectangle = false;
    for (QGraphicsItem *item : items(event->scenePos(), Qt::IntersectsItemShape)) {
        if (dynamic_cast<RectItem *>(item)) {
            overRectangle = true;
            break;
        }
    }
    // A press on the background keeps the selection.
    if (!overRectangle)
        return;
    if (m_control || m_shift || m_alt) {
        clearSelection();
        qCDebug(lcSourceMap) << "1111";
    }
    QGraphicsScene::mousePressEvent(event);
}

void SourceScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    update();
    QGraphicsScene::mouseMoveEvent(event);
}

void SourceScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseReleaseEvent(event);
}

void SourceScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *)
{
}

void SourceScene::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ControlModifier)
        m_control = true;
    else if (modifiers == Qt::AltModifier)
        m_alt = true;
    else if (modifiers == Qt::ShiftModifier)
        m_shift = true;
    else if (modifiers == (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        m_control = m_shift = m_alt = true;
    QGraphicsScene::keyPressEvent(event);
}

void SourceScene::keyReleaseEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ShiftModifier) {
        m_shift = false;
        qCDebug(lcSourceMap) << "ShiftModifier";
    } else if (modifiers == Qt::AltModifier) {
        m_alt = false;
        qCDebug(lcSourceMap) << "AltModifier";
    } else if (modifiers == Qt::ControlModifier) {
        m_control = false;
        qCDebug(lcSourceMap) << "ControlModifier";
    }
    // Only one rectangle stays selected: the topmost selected one.
    bool kept = false;
    QGraphicsItem *topmostRect = nullptr;
    for (QGraphicsItem *item : items()) {
        if (!dynamic_cast<RectItem *>(item))
            continue;
        if (!topmostRect)
            topmostRect = item;
        if (item->isSelected()) {
            if (kept)
                item->setSelected(false);
            kept = true;
        }
    }
    if (!kept && topmostRect)
        topmostRect->setSelected(true);
    QGraphicsScene::keyReleaseEvent(event);
}
