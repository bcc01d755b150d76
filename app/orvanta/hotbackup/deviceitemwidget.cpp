/*
 * Draws one device as a row with a status dot, its name and its com text, and reports a click with
 * the device pointer it was built with. The background style follows the mouse and the enabled
 * state, so the handlers share m_pressed and m_enabled to pick the next colour. A pressed row
 * keeps its colour when the mouse leaves, until a later enter or state change replaces it.
 */
#include "deviceitemwidget.h"
#include "uifont.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

const char *const DeviceItemWidget::NormalStyle = "background:rgb(82,91,98);";
const char *const DeviceItemWidget::HoverStyle = "background:rgb(68,72,79);";
const char *const DeviceItemWidget::DisabledStyle = "background:rgb(37,38,40);";
const char *const DeviceItemWidget::PressedStyle = "background:rgb(216,118,45);";

DeviceItemWidget::DeviceItemWidget(DeviceBaseInfo *device, QWidget *parent) : QWidget(parent), m_device(device)
{
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    init();
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(5, 0, 0, 0);

    auto *indicatorFrame = new QFrame(this);
    indicatorFrame->setFrameShape(QFrame::NoFrame);
    indicatorFrame->setFixedWidth(30);
    // This frame rounds the left corners and the text frame the right ones, so that together they
    // look like one rounded row.
    indicatorFrame->setStyleSheet(QStringLiteral("border-top-left-radius:5px;border-bottom-left-radius:5px;"));
    m_indicator = new QLabel(indicatorFrame);
    m_indicator->setFixedSize(8, 8);
    auto *indicatorRow = new QHBoxLayout(indicatorFrame);
    indicatorRow->setSpacing(0);
    indicatorRow->setContentsMargins(0, 0, 0, 0);
    indicatorRow->addStretch();
    indicatorRow->addWidget(m_indicator);
    indicatorRow->addStretch();
    // Has to come after m_indicator is created, because it sets that label's style at once.
    setIsOnLine(0);

    auto *textFrame = new QFrame(this);
    textFrame->setFrameShape(QFrame::NoFrame);
    textFrame->setStyleSheet(QStringLiteral("border-top-right-radius:5px;border-bottom-right-radius:5px;"));
    m_nameLabel = new QLabel(textFrame);
    m_nameLabel->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    m_comLabel = new QLabel(textFrame);
    m_comLabel->setStyleSheet(QStringLiteral("color:rgb(180,180,180);font-family: " UI_FONT_CSS_FAMILIES ";"));
    auto *column = new QVBoxLayout(textFrame);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_nameLabel);
    column->addWidget(m_comLabel);

    row->addWidget(indicatorFrame);
    row->addWidget(textFrame);
}

void DeviceItemWidget::init()
{
    setFixedSize(220, 45);
    setStyleSheet(QLatin1String(NormalStyle));
}

void DeviceItemWidget::setStrDeviceName(const QString &name)
{
    m_name = name;
    m_nameLabel->setText(name);
}

void DeviceItemWidget::setStrCom(const QString &com)
{
    m_com = com;
    m_comLabel->setText(com);
}

// Any nonzero value counts as online and gives the green dot; 0 gives the grey one.
void DeviceItemWidget::setIsOnLine(int online)
{
    m_online = online;
    m_indicator->setStyleSheet(online ? QStringLiteral("QLabel{background:rgb(47,195,123);border-radius:2px;}")
                                      : QStringLiteral("QLabel{background:rgb(153,153,153);border-radius:2px;}"));
}

// Changes the colour and the real enabled state together. Qt delivers no mouse presses to a
// disabled widget, so such a row sends no click signal.
void DeviceItemWidget::setDeviceItemEnabled(bool enabled)
{
    m_enabled = enabled;
    setStyleSheet(QLatin1String(enabled ? NormalStyle : DisabledStyle));
    setEnabled(enabled);
}

void DeviceItemWidget::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    setStyleSheet(QLatin1String(PressedStyle));
    QWidget::mousePressEvent(event);
}

// The click is reported on release, while the pressed colour has been set since the press.
void DeviceItemWidget::mouseReleaseEvent(QMouseEvent *event)
{
    emit signal_deviceItemWidgetClicked(m_device);
    QWidget::mouseReleaseEvent(event);
}

void DeviceItemWidget::enterEvent(QEvent *event)
{
    setStyleSheet(QLatin1String(m_enabled ? HoverStyle : DisabledStyle));
    QWidget::enterEvent(event);
}

void DeviceItemWidget::leaveEvent(QEvent *event)
{
    // The first leave after a press only clears the flag and keeps the pressed colour. After
    // press, release and leave the row stays orange; the next enter gives the hover colour, and
    // the leave after that restores the normal one.
    if (m_pressed)
        m_pressed = false;
    else
        setStyleSheet(QLatin1String(m_enabled ? NormalStyle : DisabledStyle));
    QWidget::leaveEvent(event);
}
