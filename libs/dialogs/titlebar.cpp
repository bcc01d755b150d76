#include "titlebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

namespace KV {
namespace Widgets {

namespace {

// Plain glyphs, so that a title bar looks right before any style sheet or
// icon resource is applied.
QIcon glyphIcon(int id)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(220, 220, 220), 1.6));
    switch (id) {
    case TitleBar::MinimizeButton:
        p.drawLine(QPointF(7, 12), QPointF(17, 12));
        break;
    case TitleBar::MaximizeButton:
        p.drawRect(QRectF(7, 7, 10, 10));
        break;
    case TitleBar::RestoreButton:
        p.drawRect(QRectF(6, 9, 9, 9));
        p.drawPolyline(QPolygonF({QPointF(9, 9), QPointF(9, 6), QPointF(18, 6), QPointF(18, 15),
                                  QPointF(15, 15)}));
        break;
    case TitleBar::CloseButton:
        p.drawLine(QPointF(7, 7), QPointF(17, 17));
        p.drawLine(QPointF(17, 7), QPointF(7, 17));
        break;
    default:
        return QIcon();
    }
    return QIcon(pixmap);
}

} // namespace

TitleBar::TitleBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("titleBar"));
    setProperty("isTitleBar", true);
    setAttribute(Qt::WA_StyledBackground, true);
    setFixedHeight(36);

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(12, 0, 6, 0);
    m_layout->setSpacing(2);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("titleBarTitle"));
    m_title->setProperty("isTitleBarTitle", true);
    m_title->setStyleSheet(QStringLiteral("color: rgb(230, 230, 230);"));
    m_layout->addWidget(m_title, 1);

    makeButton(CustomButton, QStringLiteral("titleButtonCustom"));
    makeButton(MinimizeButton, QStringLiteral("titleButtonMinimize"));
    makeButton(MaximizeButton, QStringLiteral("titleButtonMaximize"));
    makeButton(RestoreButton, QStringLiteral("titleButtonRestore"));
    QToolButton *close = makeButton(CloseButton, QStringLiteral("titleButtonClose"));
    close->setProperty("isTitleBarCloseButton", true);

    m_wantVisible[MinimizeButton] = false;
    updateSizeButtons();
}

QToolButton *TitleBar::makeButton(int id, const QString &objectName)
{
    auto *button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(28, 28);
    button->setIcon(glyphIcon(id));
    m_layout->addWidget(button);
    m_buttons.insert(id, button);
    m_wantVisible.insert(id, true);
    connect(button, &QToolButton::clicked, this, [this, id] {
        QWidget *win = window();
        switch (id) {
        case MinimizeButton:
            if (win != this)
                win->showMinimized();
            break;
        case MaximizeButton:
            if (win != this && m_resizable)
                win->showMaximized();
            break;
        case RestoreButton:
            if (win != this)
                win->showNormal();
            break;
        default:
            break;
        }
        emit titleButtonClicked(id);
        // Last: closing may delete the window and this bar with it.
        if (id == CloseButton && win != this)
            win->close();
    });
    return button;
}

QAbstractButton *TitleBar::titleButton(const int &id) const
{
    return m_buttons.value(id, nullptr);
}

void TitleBar::setTitleButtonIcon(const int &id, const QIcon &icon)
{
    QToolButton *button = m_buttons.value(id, nullptr);
    if (!button)
        return;
    // A missing resource gives a null icon; keep the drawn glyph then.
    button->setIcon(icon.pixmap(16, 16).isNull() ? glyphIcon(id) : icon);
}

void TitleBar::setTitleButtonVisible(const int &id, bool visible)
{
    if (!m_buttons.contains(id))
        return;
    m_wantVisible[id] = visible;
    if (id == MaximizeButton || id == RestoreButton)
        updateSizeButtons();
    else
        m_buttons.value(id)->setVisible(visible);
}

void TitleBar::setTitle(const QString &title)
{
    m_title->setText(title);
}

QString TitleBar::title() const
{
    return m_title->text();
}

void TitleBar::setMaximized(bool maximized)
{
    m_maximized = maximized;
    updateSizeButtons();
}

void TitleBar::setResizable(bool resizable)
{
    m_resizable = resizable;
    updateSizeButtons();
}

void TitleBar::updateSizeButtons()
{
    m_buttons.value(MaximizeButton)->setVisible(m_resizable && !m_maximized
                                                && m_wantVisible.value(MaximizeButton));
    m_buttons.value(RestoreButton)->setVisible(m_resizable && m_maximized
                                               && m_wantVisible.value(RestoreButton));
    m_buttons.value(MinimizeButton)->setVisible(m_wantVisible.value(MinimizeButton));
}

void TitleBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && window() != this && !m_maximized) {
        m_dragging = true;
        m_dragOffset = event->globalPos() - window()->frameGeometry().topLeft();
    }
    QWidget::mousePressEvent(event);
}

void TitleBar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPos() - m_dragOffset);
    QWidget::mouseMoveEvent(event);
}

void TitleBar::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_resizable && window() != this) {
        if (window()->isMaximized())
            window()->showNormal();
        else
            window()->showMaximized();
    }
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace Widgets
} // namespace KV
