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
    paintText();
}

void PaintPushButton::isOpenRotation(bool on)
{
    m_rotation = on;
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
    const int w = width();
    const int h = height();
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(m_background);
    {
        QPainter painter(&image);
        const QRect rect(0, 0, h, w);
        if (m_clockwise) {
            painter.rotate(90);
            painter.translate(0, -w);
            painter.drawText(rect, Qt::AlignCenter, m_caption);
        } else {
            painter.setPen(m_textColour);
            painter.translate(0, h);
            painter.rotate(-90);
            painter.setFont(UiFont::font());
            painter.drawText(rect, Qt::AlignCenter, m_caption);
        }
    }
    m_image = image;
    setIcon(QIcon(QString()));
    setIconSize(QSize(w, h));
    setIcon(QIcon(QPixmap::fromImage(image)));
}
