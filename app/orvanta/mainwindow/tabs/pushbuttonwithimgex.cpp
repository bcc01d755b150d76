#include "pushbuttonwithimgex.h"

#include <QPainter>
#include <QPixmap>
#include <safepicture.h>

PushButtonWithImgEx::PushButtonWithImgEx(const QString &normalPath, const QString &pressPath, QWidget *parent)
    : QPushButton(parent), m_normalPath(normalPath), m_pressPath(pressPath)
{
}

void PushButtonWithImgEx::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    QPushButton::mousePressEvent(event);
}

void PushButtonWithImgEx::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    QPushButton::mouseReleaseEvent(event);
}

void PushButtonWithImgEx::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap image = SafeFile::readPixmap(m_pressed ? m_pressPath : m_normalPath);
    if (!image.isNull())
        painter.drawPixmap(QRect(0, 0, width(), height()), image);
}
