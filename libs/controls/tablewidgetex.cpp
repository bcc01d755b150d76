#include "tablewidgetex.h"

#include <QTabBar>
#include <QToolButton>

namespace {

// With eliding on, QTabBar's smallest tab shows the first two characters
// and "...", which is wider than a short text such as "Hall" or "屏幕 1" in
// full. The bar is only as wide as its whole tabs, so such a tab would be
// laid out wider than its bar and bring up the scroll arrows. A tab never
// needs more than its whole text.
class WholeTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    QSize minimumTabSizeHint(int index) const override
    {
        return QTabBar::minimumTabSizeHint(index).boundedTo(tabSizeHint(index));
    }
};

} // namespace

TableWidgetEx::TableWidgetEx(QWidget *parent, int type, const QString &title)
    : QTabWidget(parent)
{
    setTabBar(new WholeTabBar(this));
    initStyle();
    m_titleText = title;
    if (type == TabsWithAddButton)
        initCornerWidget();
    setElideMode(Qt::ElideRight);
}

TableWidgetEx::~TableWidgetEx()
{
    // Pages belong to their callers' tab contents; the add button is ours.
    clear();
    delete m_addButton;
    m_addButton = nullptr;
}

void TableWidgetEx::initStyle()
{
    m_tabPanelWidth = 100;
    m_tabPanelHeight = 28;
    m_leftMargin = 0;
    m_topMargin = 0;
}

void TableWidgetEx::initCornerWidget()
{
    setIsLoadCornerWidget(true);
}

void TableWidgetEx::setIsLoadCornerWidget(bool load)
{
    if (!load)
        return;
    connect(tabBar(), &QTabBar::tabCloseRequested, this, &TableWidgetEx::on_removeTable);
    setUsesScrollButtons(true);
    setTabsClosable(true);
    if (!m_addButton) {
        m_addButton = new QToolButton(this);
        m_addButton->setObjectName(QStringLiteral("TabWidgetAddBtn"));
        m_addButton->setFixedSize(20, 20);
        connect(m_addButton, &QToolButton::clicked, this, &TableWidgetEx::on_addTable);
    }
    QTabWidget::setCornerWidget(m_addButton, Qt::TopRightCorner);
}

void TableWidgetEx::addTable(bool numberOne)
{
    auto *page = new QWidget;
    const int number = numberOne ? 1 : m_index + 1;
    QTabWidget::addTab(page, m_titleText + QStringLiteral(" ") + QString::number(number));
    setCurrentIndex(count() - 1);
    ++m_index;
}

int TableWidgetEx::addTab(QWidget *page, const QString &text)
{
    return QTabWidget::addTab(page, text);
}

int TableWidgetEx::customAddTab(const QString &text)
{
    return QTabWidget::addTab(new QWidget, text);
}

void TableWidgetEx::removeTab(int index)
{
    QTabWidget::removeTab(index);
}

void TableWidgetEx::setTabsClosable(bool closable)
{
    m_closable = closable;
    QTabWidget::setTabsClosable(closable);
}

void TableWidgetEx::setIsShowAddButton(bool show)
{
    if (m_addButton)
        m_addButton->setVisible(show);
}

void TableWidgetEx::setTabText(int index, const QString &text)
{
    int room;
    if (tabPosition() == QTabWidget::West)
        room = m_tabPanelHeight;
    else
        room = m_tabPanelWidth - (m_closable ? 20 : 0);
    const bool cut = fontMetrics().horizontalAdvance(text) > room;
    setTabToolTip(index, cut ? text : QString());
    QTabWidget::setTabText(index, text);
}

void TableWidgetEx::on_addTable()
{
    if (count() > 0)
        emit notifyAddTable(m_index);
}

void TableWidgetEx::on_removeTable(int index)
{
    emit signals_removeTable(index);
}

void TableWidgetEx::on_rangeChanged(int, int)
{
}

void TableWidgetEx::paintEvent(QPaintEvent *)
{
    if (!m_movedCornerButton)
        return;
    QWidget *corner = cornerWidget(Qt::TopRightCorner);
    if (!corner)
        return;
    int x = count() * (m_tabPanelWidth + m_leftMargin + 1) + 8;
    // Tabs wider than the panel width (a longer name, a larger font) push
    // the button along, so that it never covers the last tab.
    if (count() > 0) {
        const QRect last = tabBar()->tabRect(count() - 1);
        x = qMax(x, tabBar()->x() + last.right() + 1 + 8);
    }
    if (x > width() - corner->width())
        x = corner->x();
    const int y = (m_tabPanelHeight - corner->height()) / 2;
    corner->move(x, y);
}
