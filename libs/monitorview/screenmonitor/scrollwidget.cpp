#include "scrollwidget.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVariant>

ScrollWidget::ScrollWidget(QWidget *parent)
    : QFrame(parent)
{
    setMouseTracking(true);
    m_left = new QToolButton(this);
    m_left->setFixedSize(20, 20);
    m_left->setObjectName(QStringLiteral("LeftToolBtn"));
    m_right = new QToolButton(this);
    m_right->setFixedSize(20, 20);
    m_right->setObjectName(QStringLiteral("RightToolBtn"));
    m_area = new QScrollArea(this);
    m_area->setProperty("class", QStringLiteral("NoImageScrollArea"));
    m_area->verticalScrollBar()->setObjectName(QStringLiteral("ContentAreaScrollBar"));
    m_area->horizontalScrollBar()->setObjectName(QStringLiteral("ContentAreaScrollBar"));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_position = m_area->horizontalScrollBar()->sliderPosition();

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_left);
    layout->addWidget(m_area);
    layout->addWidget(m_right);

    connect(m_left, &QToolButton::clicked, this, &ScrollWidget::slot_lastStep);
    connect(m_right, &QToolButton::clicked, this, &ScrollWidget::slot_nextStep);
    connect(m_area->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &ScrollWidget::slot_getScrollerRange);
}

ScrollWidget::~ScrollWidget() = default;

void ScrollWidget::setWidget(QWidget *widget)
{
    m_area->setWidget(widget);
}

void ScrollWidget::setScrollStep(int step)
{
    m_step = step;
    m_area->horizontalScrollBar()->setSingleStep(step);
}

void ScrollWidget::hideLeftBtn()
{
    m_left->setEnabled(false);
    m_right->setEnabled(true);
}

void ScrollWidget::hideRightBtn()
{
    m_left->setEnabled(true);
    m_right->setEnabled(false);
}

void ScrollWidget::showAllBtn()
{
    m_left->setEnabled(true);
    m_right->setEnabled(true);
}

void ScrollWidget::hideAllBtn()
{
    m_left->setEnabled(false);
    m_right->setEnabled(false);
}

void ScrollWidget::slot_getScrollerRange(int min, int max)
{
    m_minimum = min;
    m_maximum = max;
}

void ScrollWidget::slot_lastStep()
{
    showAllBtn();
    const int live = m_area->horizontalScrollBar()->sliderPosition();
    if (live - m_minimum > m_step) {
        m_position -= m_step;
    } else {
        m_position += m_minimum - live;
        m_left->setEnabled(false);
    }
    m_area->horizontalScrollBar()->setSliderPosition(m_position);
}

void ScrollWidget::slot_nextStep()
{
    showAllBtn();
    const int live = m_area->horizontalScrollBar()->sliderPosition();
    if (m_maximum - live > m_step) {
        m_position += m_step;
    } else {
        m_position += m_maximum - live;
        m_right->setEnabled(false);
    }
    m_area->horizontalScrollBar()->setSliderPosition(m_position);
}

void ScrollWidget::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event)
    QWidget *strip = m_area->widget();
    if (!strip)
        return;
    if (strip->width() <= m_area->width()) {
        hideAllBtn();
        return;
    }
    const int p = m_area->horizontalScrollBar()->sliderPosition();
    if (p <= m_minimum) {
        hideLeftBtn();
    } else {
        m_left->setEnabled(true);
        m_right->setEnabled(p < m_maximum);
    }
}
