/*
 * Shows a tile of labels and, while the pointer is on it, a panel of name, value and bar rows. The
 * tile creates the panel hidden and drives it from its own events: entering shows and places it,
 * moving the tile places it again, and leaving, losing focus or a mouse move hides it. The panel
 * keeps a flag for the pointer being over it, which the tile consults when the pointer leaves.
 * Texts and pictures are not set here; the labels are reached through the getters.
 */
#include "scrollwidgetcontentitem.h"

#include "screenmonitorcommon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QVariant>

ScrollWidgetItemToolTip::ScrollWidgetItemToolTip(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("LineChartWidget"));
    setStyleSheet(ScreenMonitorCommon::styleText());
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setFixedSize(200, 210);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(8, 8, 8, 8);
    // The index ties each row to its getters: row 0 is what getScannerCardName() and its siblings
    // return, row 4 what the getAver ones return.
    for (int i = 0; i < RowCount; ++i) {
        m_names[i] = new QLabel(this);
        m_values[i] = new QLabel(this);
        m_bars[i] = new QProgressBar(this);
        m_bars[i]->setTextVisible(false);
        m_bars[i]->setFixedHeight(m_barHeight);
        auto *line = new QHBoxLayout;
        line->addWidget(m_names[i]);
        line->addStretch();
        line->addWidget(m_values[i]);
        auto *row = new QVBoxLayout;
        row->addLayout(line);
        row->addWidget(m_bars[i]);
        layout->addLayout(row);
    }
    layout->addStretch();
}

ScrollWidgetItemToolTip::~ScrollWidgetItemToolTip() = default;

void ScrollWidgetItemToolTip::enterEvent(QEvent *event)
{
    QFrame::enterEvent(event);
    m_entered = true;
    show();
}

void ScrollWidgetItemToolTip::leaveEvent(QEvent *event)
{
    m_entered = false;
    hide();
    QFrame::leaveEvent(event);
}

ScrollWidgetContentItem::ScrollWidgetContentItem(QWidget *parent)
    : QFrame(parent)
{
    m_name = new QLabel(this);
    m_image = new QLabel(this);
    m_image->setFixedSize(52, 52);
    m_value = new QLabel(this);

    auto *split = new QLabel(this);
    split->setFixedWidth(1);
    split->setProperty("class", QStringLiteral("SplitLine"));

    auto *nameColumn = new QVBoxLayout;
    nameColumn->setSpacing(0);
    nameColumn->setContentsMargins(0, 5, 0, 0);
    nameColumn->addWidget(m_name);
    nameColumn->addStretch();

    auto *imageRow = new QHBoxLayout;
    imageRow->addStretch();
    imageRow->addWidget(m_image);
    imageRow->addStretch();
    auto *valueRow = new QHBoxLayout;
    valueRow->addStretch();
    valueRow->addWidget(m_value);
    valueRow->addStretch();
    auto *valueColumn = new QVBoxLayout;
    valueColumn->setSpacing(8);
    valueColumn->setContentsMargins(0, 0, 0, 0);
    valueColumn->addLayout(imageRow);
    valueColumn->addLayout(valueRow);
    valueColumn->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);
    layout->addStretch();
    layout->addLayout(nameColumn);
    layout->addSpacing(10);
    layout->addLayout(valueColumn);
    layout->addStretch();

    // window() is the topmost ancestor at this moment, or the tile itself when it has no parent.
    // As a child of that window the panel is not clipped to the tile's own small rectangle.
    m_toolTip = new ScrollWidgetItemToolTip(window());
    m_toolTip->hide();
}

ScrollWidgetContentItem::~ScrollWidgetContentItem() = default;

void ScrollWidgetContentItem::placeToolTip()
{
    // 14 px left of the tile's right edge and 36 px below its bottom edge,
    // mapped into the panel's parent so the panel stands under the tile.
    const QPoint corner(width() - 1 - 14, height() - 1 + 36);
    // The tile may sit several containers below the panel's parent, hence the detour through
    // global coordinates. A tile of 100 by 80 gives the corner (85, 115), used unmapped when the
    // tile itself is the parent.
    QWidget *panelParent = m_toolTip->parentWidget();
    if (panelParent && panelParent != this)
        m_toolTip->move(panelParent->mapFromGlobal(mapToGlobal(corner)));
    else
        m_toolTip->move(corner);
    m_toolTip->raise();
}

void ScrollWidgetContentItem::enterEvent(QEvent *event)
{
    QFrame::enterEvent(event);
    // Returning here also leaves m_hovered unset, so moveEvent() cannot bring up a disabled panel.
    if (!m_toolTipEnabled)
        return;
    m_toolTip->show();
    placeToolTip();
    m_hovered = true;
}

// The panel does not move along with the tile when its parent is the window, so it is placed again
// here.
void ScrollWidgetContentItem::moveEvent(QMoveEvent *event)
{
    Q_UNUSED(event)
    if (m_toolTipEnabled && m_hovered) {
        m_toolTip->show();
        placeToolTip();
    }
}

// A set flag is used up: the panel stays open this once, and the next leave hides it unless the
// panel was entered again.
void ScrollWidgetContentItem::leaveEvent(QEvent *event)
{
    Q_UNUSED(event)
    if (m_toolTip->getIsEnter()) {
        m_toolTip->setIsEnter(false);
    } else {
        m_toolTip->hide();
    }
    m_hovered = false;
}

void ScrollWidgetContentItem::focusOutEvent(QFocusEvent *event)
{
    Q_UNUSED(event)
    m_toolTip->setIsEnter(false);
    m_toolTip->hide();
}

void ScrollWidgetContentItem::mouseMoveEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    m_toolTip->setIsEnter(false);
    m_toolTip->hide();
}
