/*
 * Paints a background with up to four families of parallel lines over it and keeps the state
 * behind them. The slots change that state and ask the widget for an update; the lines appear
 * later, when draw(true) opens a painter on the widget and hands over to paint(). The families
 * share one offset and one distance, so scrolling and spacing move them together.
 */
#include "griddrawer.h"

#include "commonhelper.h"
#include "testtoollog.h"

#include <QDebug>
#include <QPainter>
#include <QVector>

GridDrawer::GridDrawer(QWidget *drawWidget)
    : DrawerBase(drawWidget)
{
}

void GridDrawer::repaint()
{
    if (drawWidget)
        drawWidget->update();
}

void GridDrawer::draw(bool paint)
{
    if (!paint || !drawWidget)
        return;
    QPainter painter(drawWidget);
    this->paint(painter, drawWidget->width(), drawWidget->height());
}

namespace {
// A one-pixel pen paints the same pixels as a cosmetic one, which the
// raster engine draws several times faster: it keeps a full 4K grid within
// the fastest tick.
QPen fastPen(const QPen &pen)
{
    QPen fast = pen;
    if (fast.width() <= 1)
        fast.setCosmetic(true);
    return fast;
}

// Tells whether plain filled rectangles give the same result as drawing with the current pen. A
// dashed or wider pen, antialiasing or a transform would make the two differ, so then the lines
// are really drawn.
bool thinSolid(const QPainter &painter)
{
    const QPen &pen = painter.pen();
    return pen.width() <= 1 && pen.style() == Qt::SolidLine && !painter.testRenderHint(QPainter::Antialiasing)
        && painter.transform().isIdentity();
}
} // namespace

void GridDrawer::paint(QPainter &painter, int width, int height)
{
    // The pen must be on the painter before the line methods run, as they read its width, style
    // and colour from there.
    painter.setPen(fastPen(m_pen));
    painter.setBrush(m_brush);
    // An unset background paints as opaque black.
    painter.fillRect(0, 0, width, height, m_background.isValid() ? m_background : QColor(Qt::black));
    if (m_hori)
        drawHoriLines(painter);
    if (m_vert)
        drawVertLines(painter);
    if (m_slantLeft)
        drawSlantLeftLines(painter);
    if (m_slantRight)
        drawSlantRightLines(painter);
}

// The distance is at least 1 by its only editor; a smaller one would never
// end the loops, so it counts as 1.
void GridDrawer::drawHoriLines(QPainter &painter)
{
    const int w = painter.device()->width();
    const int h = painter.device()->height();
    const int step = qMax(1, m_distance);
    if (thinSolid(painter)) {
        // One-pixel rows: the same pixels as the lines, filled directly.
        const QColor color = painter.pen().color();
        // With offset 3, distance 10 and height 1080 the rows are 3, 13 and so on up to 1073.
        for (int y = m_offset; y <= h; y += step)
            painter.fillRect(0, y, w + 1, 1, color);
        return;
    }
    QVector<QLine> lines;
    lines.reserve(h / step + 2);
    for (int y = m_offset; y <= h; y += step)
        lines.append(QLine(0, y, w, y));
    painter.drawLines(lines);
}

void GridDrawer::drawVertLines(QPainter &painter)
{
    const int w = painter.device()->width();
    const int h = painter.device()->height();
    const int step = qMax(1, m_distance);
    if (thinSolid(painter)) {
        const QColor color = painter.pen().color();
        for (int x = m_offset; x <= w; x += step)
            painter.fillRect(x, 0, 1, h + 1, color);
        return;
    }
    QVector<QLine> lines;
    lines.reserve(w / step + 2);
    for (int x = m_offset; x <= w; x += step)
        lines.append(QLine(x, 0, x, h));
    painter.drawLines(lines);
}

void GridDrawer::drawSlantLeftLines(QPainter &painter)
{
    const int w = painter.device()->width();
    const int h = painter.device()->height();
    const int step = qMax(1, m_distance);
    const int m = qMax(w, h);
    QVector<QLine> lines;
    lines.reserve(2 * m / step + 2);
    // Each line joins the points whose x and y add up to k. The far corner has the sum w + h,
    // which is at most 2 * m: at 1920x1080 that is 3000 of 3840, so the whole area is covered.
    for (int k = m_offset; k <= 2 * m; k += step)
        lines.append(QLine(0, k, k, 0));
    painter.drawLines(lines);
}

void GridDrawer::drawSlantRightLines(QPainter &painter)
{
    const int w = painter.device()->width();
    const int h = painter.device()->height();
    const int step = qMax(1, m_distance);
    const int m = qMax(w, h);
    QVector<QLine> lines;
    lines.reserve(2 * m / step + 2);
    // The lines fall to the right along y = x + m - k. For k above m they start over the top edge
    // with a negative y and fill the upper right part; k = 2 * m would only touch x = m, already
    // outside.
    for (int k = m_offset; k < 2 * m; k += step)
        lines.append(QLine(0, m - k, k, m));
    painter.drawLines(lines);
}

void GridDrawer::slot_colorChanged(const QColor &color)
{
    const QColor scaled = BaseColors::scaled(color, m_grey);
    m_pen.setColor(scaled);
    m_brush.setColor(scaled);
    // Kept without the grey scaling, so that slot_changeGrayScale starts from the full colour and
    // repeated steps do not add up.
    m_lineColor = color;
    repaint();
}

void GridDrawer::slot_changeGrayScale(int grey)
{
    active = true;
    m_pen.setColor(BaseColors::scaled(m_lineColor, grey));
    m_grey = grey;
    repaint();
}

void GridDrawer::slot_horiToggled(bool on)
{
    m_hori = on;
    // Switching a family drops a background set by slot_changeBgColor and returns to the base one.
    m_background = m_baseBackground;
    repaint();
}

void GridDrawer::slot_vertLineToggled(bool on)
{
    m_vert = on;
    m_background = m_baseBackground;
    repaint();
}

void GridDrawer::slot_slantLeftToggled(bool on)
{
    m_slantLeft = on;
    m_background = m_baseBackground;
    repaint();
}

void GridDrawer::slot_slantRightToggled(bool on)
{
    m_slantRight = on;
    m_background = m_baseBackground;
    repaint();
}

void GridDrawer::disableAll()
{
    m_hori = m_vert = m_slantLeft = m_slantRight = m_blank = false;
}

void GridDrawer::slot_changeBgColor(const QColor &color)
{
    active = true;
    m_background = color;
    repaint();
}

void GridDrawer::slot_changePix(int width)
{
    active = true;
    m_pen.setWidth(width);
    m_lineWidth = width;
    repaint();
}

void GridDrawer::slot_changeDistance(int distance)
{
    active = true;
    m_distance = distance;
    repaint();
}

void GridDrawer::scrollLines()
{
    active = true;
    slot_ScrollLines();
}

void GridDrawer::slot_ScrollLines()
{
    // The pattern repeats after one distance, so the wrap is not visible: at distance 10 the
    // offset runs from 9 back to 0.
    m_offset = (m_offset + 1) % qMax(1, m_distance);
    repaint();
}

void GridDrawer::mergedTest()
{
    active = true;
    disableAll();
    switch (m_mergedIndex) {
    case 0: m_hori = true; break;
    case 1: m_vert = true; break;
    case 2: m_slantLeft = true; break;
    case 3: m_slantRight = true; break;
    // No family is on here, and that alone leaves the bare background; paint() does not look at
    // m_blank.
    default: m_blank = true; break;
    }
    qCDebug(lcTestTool) << "MergedTest index" << m_mergedIndex;
    // Five steps make a round: the four families one by one, then the blank picture, then the
    // first again.
    m_mergedIndex = (m_mergedIndex + 1) % 5;
    repaint();
}
