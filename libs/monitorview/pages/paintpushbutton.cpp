/*
 * Draws a caption turned by a quarter turn into an image as large as the button and sets that
 * image as the icon. The caption, colour and direction setters store their value and redraw
 * through paintText, as do resizing and showing, so the image follows the button's size. While
 * rotation is off, paintText returns at once and the button behaves as a plain one.
 */
#include "paintpushbutton.h"

#include "uifont.h"

#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

PaintPushButton::PaintPushButton(QWidget *parent) : QPushButton(parent) {}

void PaintPushButton::setBtnText(const QString &text)
{
    m_caption = text;
    updateGeometry();
    paintText();
}

// Measuring and drawing both take the font from here, so the size hints fit the text that is
// painted.
QFont PaintPushButton::captionFontUsed() const
{
    return m_clockwise ? font() : UiFont::font();
}

// Qt reports a point size of -1 for a font set in pixels, hence the two units. A 12 pt font
// shrinks in steps of 0.5 down to 8; a 16 px font goes down by 1 to a limit of 10.67, which rounds
// to 11 px.
QFont PaintPushButton::fittedCaptionFont(int room) const
{
    QFont font = captionFontUsed();
    const bool points = font.pointSizeF() > 0;
    const qreal normal = points ? font.pointSizeF() : font.pixelSize();
    const qreal smallest = normal * 2 / 3;
    qreal size = normal;
    while (size > smallest && QFontMetrics(font).horizontalAdvance(m_caption) > room) {
        size = qMax(smallest, size - (points ? 0.5 : 1));
        if (points)
            font.setPointSizeF(size);
        else
            font.setPixelSize(qRound(size));
    }
    return font;
}

// A turned caption 100 px long asks for a height of 100 + 4 + 8 = 112, which leaves paintText 108
// px of room.
QSize PaintPushButton::sizeHint() const
{
    QSize hint = QPushButton::sizeHint();
    // The caption image is the button's own size: a hint that followed it
    // would let one of two turned tabs grow at the other's expense.
    if (m_rotation)
        hint.setHeight(QFontMetrics(captionFontUsed()).horizontalAdvance(m_caption) + 2 * CaptionMargin + 8);
    return hint;
}

// Only one line height is demanded here, so a layout may squeeze the button below its caption's
// length; paintText then shrinks or elides the text.
QSize PaintPushButton::minimumSizeHint() const
{
    QSize hint = QPushButton::minimumSizeHint();
    if (m_rotation)
        hint.setHeight(QFontMetrics(captionFontUsed()).height() + 2 * CaptionMargin);
    return hint;
}

void PaintPushButton::isOpenRotation(bool on)
{
    m_rotation = on;
    updateGeometry();
    paintText();
}

void PaintPushButton::setRotationDirection(bool clockwise)
{
    m_clockwise = clockwise;
    paintText();
}

void PaintPushButton::setBgColor(const QColor &colour)
{
    m_background = colour;
    paintText();
}

void PaintPushButton::setTextColor(const QColor &colour)
{
    m_textColour = colour;
    paintText();
}

void PaintPushButton::setText(const QString &text)
{
    const QFontMetrics metrics(font());
    const int room = height();
    QPushButton::setText(metrics.elidedText(text, Qt::ElideRight, room));
    setToolTip(metrics.horizontalAdvance(text) > room ? text : QString());
}

void PaintPushButton::resizeEvent(QResizeEvent *event)
{
    paintText();
    QPushButton::resizeEvent(event);
}

void PaintPushButton::showEvent(QShowEvent *event)
{
    paintText();
    QPushButton::showEvent(event);
}

void PaintPushButton::paintText()
{
    if (!m_rotation)
        return;
    // A turned caption runs along the height: where the button is shorter
    // than the caption, it is first drawn smaller, down to two thirds of its
    // size, and only then elided with the whole as tip, not cut at both ends.
    const int w = width();
    const int h = height();
    const int room = qMax(0, h - 2 * CaptionMargin);
    const QFont captionFont = fittedCaptionFont(room);
    const QString shown = QFontMetrics(captionFont).elidedText(m_caption, Qt::ElideRight, room);
    setToolTip(shown == m_caption ? QString() : m_caption);
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(m_background);
    {
        QPainter painter(&image);
        // Width and height are swapped because the rectangle lies in the turned coordinates.
        const QRect rect(0, 0, h, w);
        painter.setFont(captionFont);
        if (m_clockwise) {
            // For a button 30 wide and 100 high, the text's origin lands at the top right (30, 0)
            // and its far corner (100, 30) at (0, 100).
            painter.rotate(90);
            painter.translate(0, -w);
            painter.drawText(rect, Qt::AlignCenter, shown);
        } else {
            painter.setPen(m_textColour);
            // With the same 30 by 100 button, the origin lands at the bottom left (0, 100) and the
            // far corner at (30, 0).
            painter.translate(0, h);
            painter.rotate(-90);
            painter.drawText(rect, Qt::AlignCenter, shown);
        }
    }
    m_image = image;
    m_shown = shown;
    m_shownFont = captionFont;
    setIcon(QIcon(QString()));
    setIconSize(QSize(w, h));
    setIcon(QIcon(QPixmap::fromImage(image)));
}
