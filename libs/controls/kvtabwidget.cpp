/*
 * Builds a tabbed page area in three layers: a tab bar that can stretch its tabs over its width, a
 * frame that sets this bar beside extra widgets and relays its signals, and a widget that pairs
 * the frame with a stack of pages. Tab and page are matched by index, so adding or removing has to
 * touch both sides. A newly selected tab sends its index up through the frame to the stack, and a
 * close request takes the same path. When a tab is added, its page enters the stack first, because
 * the bar may select the tab at once.
 */
#include "kvtabwidget.h"
#include "controlsutil.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

TabBarRd::TabBarRd(QWidget *parent)
    : QTabBar(parent)
{
}

// The limit holds for the bar as a whole, not for a single tab, and tabSizeHint() does not read
// it.
void TabBarRd::setTabMinWidth(int w)
{
    m_minWidth = w;
    setMinimumWidth(w);
}

void TabBarRd::setTabMaxWidth(int w)
{
    m_maxWidth = w;
    setMaximumWidth(w);
}

QSize TabBarRd::tabSizeHint(int index) const
{
    const int n = count();
    // Returning here for an empty bar also keeps the divisions by n below from dividing by zero.
    if (m_type != FillTabs || n <= 0)
        return QTabBar::tabSizeHint(index);
    const int w = width();
    int tabWidth = w / n;
    // Equal shares, unless one of them would cut its text: then each tab
    // gets what its text needs and the rest is shared out, where all fit.
    QList<int> needs;
    int total = 0;
    bool cut = false;
    for (int i = 0; i < n; ++i) {
        // The base version is named outright, since a plain tabSizeHint(i) would call this
        // override again without end.
        needs << QTabBar::tabSizeHint(i).width();
        total += needs.last();
        cut = cut || needs.last() > tabWidth;
    }
    // With a bar of 400 and needs of 200, 80 and 80, the equal share of 133 would cut the first
    // tab. The needs total 360, so each tab gets 13 more and the last one also the remainder of 1:
    // 213, 93 and 94 fill the 400 exactly. If the needs exceed the bar, the equal shares stand.
    if (cut && total <= w) {
        const int extra = (w - total) / n;
        tabWidth = needs.at(index) + extra;
        if (index == n - 1)
            tabWidth += (w - total) % n;
        return QSize(tabWidth, height());
    }
    // The last tab takes what the integer division left over: 400 over 3 tabs gives 133, 133 and
    // 134, so no gap stays at the end.
    if (index == n - 1)
        tabWidth += w % n;
    return QSize(tabWidth, height());
}

void TabBarRd::resizeEvent(QResizeEvent *event)
{
    QTabBar::resizeEvent(event);
    update();
}

KVTabBar::KVTabBar(QWidget *parent)
    : QFrame(parent)
{
    m_tabBar = new TabBarRd(this);
    m_tabBar->setDrawBase(false);
    m_tabBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    m_leftLayout = new QHBoxLayout;
    m_rightLayout = new QHBoxLayout;
    m_centerLayout = new QHBoxLayout;
    // While the tab bar is held to its size hint, this spacer takes the free width and pushes the
    // right widgets to the edge. The layout owns it once added; the pointer is kept so that
    // setTabBarType() can shrink it.
    m_spacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);

    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addLayout(m_leftLayout);
    m_mainLayout->addWidget(m_tabBar);
    m_mainLayout->addLayout(m_centerLayout);
    m_mainLayout->addItem(m_spacer);
    m_mainLayout->addLayout(m_rightLayout);

    connect(m_tabBar, &QTabBar::currentChanged, this, &KVTabBar::slot_currIndexChanged);
    connect(m_tabBar, &QTabBar::tabCloseRequested, this, &KVTabBar::slot_tabClosed);
}

void KVTabBar::setTabBarType(TabBarRd::TabBarType type)
{
    if (type == TabBarRd::FillTabs) {
        m_tabBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_spacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Preferred);
        // A layout does not notice a changed spacer by itself; without this it would go on using
        // the cached sizes.
        m_mainLayout->invalidate();
    }
    m_type = type;
    m_tabBar->setTabBarType(type);
}

void KVTabBar::setTabMinWidth(int w)
{
    m_minWidth = w;
    m_tabBar->setTabMinWidth(w);
}

void KVTabBar::setTabMaxWidth(int w)
{
    if (w < 0)
        return;
    m_maxWidth = w;
    m_tabBar->setTabMaxWidth(w);
}

void KVTabBar::addLeftWidget(QWidget *w)
{
    m_leftWidgets.append(w);
    m_leftLayout->addWidget(w, 0, Qt::AlignRight | Qt::AlignBottom);
}

void KVTabBar::addRightWidget(QWidget *w)
{
    m_rightWidgets.append(w);
    m_rightLayout->addWidget(w, 0, Qt::AlignRight | Qt::AlignBottom);
}

void KVTabBar::addCenterWidget(QWidget *w)
{
    // There is room for one centre widget: the first stays, and a later one is neither stored nor
    // given a parent here.
    if (!m_centerWidgets.isEmpty())
        return;
    m_centerWidgets.append(w);
    m_centerLayout->addWidget(w, 0, Qt::AlignRight | Qt::AlignBottom);
}

void KVTabBar::setLeftHLayoutSpace(int space)
{
    m_leftSpace = space;
    m_leftLayout->setSpacing(space);
}

void KVTabBar::setRightHLayoutSpace(int space)
{
    m_rightSpace = space;
    m_rightLayout->setSpacing(space);
}

void KVTabBar::setCenterHLayoutSpace(int space)
{
    m_centerSpace = space;
    m_centerLayout->setSpacing(space);
}

void KVTabBar::setWidgetFixedSize(int w, int h)
{
    setFixedSize(w, h);
}

QString KVTabBar::fromColorToStr(const QColor &c)
{
    return Controls::fromColorToStr(c);
}

int KVTabBar::addTab(const QString &text)
{
    const int index = m_tabBar->addTab(text);
    // An appended tab is the last one, so count() - 1 selects it, and currentChanged carries the
    // selection to the listeners.
    m_tabBar->setCurrentIndex(m_tabBar->count() - 1);
    return index;
}

int KVTabBar::addTab(const QIcon &icon, const QString &text)
{
    const int index = m_tabBar->addTab(icon, text);
    m_tabBar->setCurrentIndex(m_tabBar->count() - 1);
    return index;
}

int KVTabBar::insertTab(int index, const QString &text)
{
    const int result = m_tabBar->insertTab(index, text);
    m_tabBar->setCurrentIndex(m_tabBar->count() - 1);
    return result;
}

int KVTabBar::insertTab(int index, const QIcon &icon, const QString &text)
{
    const int result = m_tabBar->insertTab(index, icon, text);
    m_tabBar->setCurrentIndex(m_tabBar->count() - 1);
    return result;
}

void KVTabBar::setUsesScrollButtons(bool use)
{
    m_scrollButtons = use;
    m_tabBar->setUsesScrollButtons(use);
}

void KVTabBar::slot_currIndexChanged(int index)
{
    emit currentChanged(index);
}

void KVTabBar::slot_tabClosed(int index)
{
    emit tabCloseRequested(index);
}

KVTabWidget::KVTabWidget(QWidget *parent)
    : QFrame(parent)
{
    m_bar = new KVTabBar(this);
    m_stack = new QStackedWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar);
    layout->addWidget(m_stack);
    setStackedWidgetBackground();
    connectFun();
}

void KVTabWidget::connectFun()
{
    // This method is public and may run again after the constructor; unique connections keep one
    // click from being handled twice.
    connect(m_bar, &KVTabBar::currentChanged, this, &KVTabWidget::slot_currentShow, Qt::UniqueConnection);
    connect(m_bar, &KVTabBar::tabCloseRequested, this, &KVTabWidget::slot_tabCloseRequested, Qt::UniqueConnection);
}

void KVTabWidget::setStackedWidgetColor(const QColor &c)
{
    m_pageColour = c;
    setStackedWidgetBackground();
}

void KVTabWidget::setStackedWidgetBackground()
{
    // The leading dot limits the rule to plain QWidget objects, so pages of a derived class do not
    // take this colour.
    m_stack->setStyleSheet(QStringLiteral(".QWidget{background-color:") + fromColorToStr(m_pageColour)
                           + QStringLiteral(";}"));
}

QString KVTabWidget::fromColorToStr(const QColor &c)
{
    return Controls::fromColorToStr(c);
}

void KVTabWidget::setWidgetSize(int w, int h)
{
    setFixedSize(w, h);
}

void KVTabWidget::setTabBarType(TabBarRd::TabBarType type)
{
    m_type = type;
    m_bar->setTabBarType(type);
}

void KVTabWidget::setTabMinWidth(int w)
{
    m_minWidth = w;
    m_bar->setTabMinWidth(w);
}

void KVTabWidget::setTabMaxWidth(int w)
{
    if (w < 0)
        return;
    m_maxWidth = w;
    m_bar->setTabMaxWidth(w);
}

int KVTabWidget::addTab(QWidget *page, const QString &text)
{
    // The page must be stacked before the bar gets its tab: the bar selects the new tab during
    // addTab(), and slot_currentShow() then needs the page at that index.
    m_stack->addWidget(page);
    m_fullTexts.insert(page, text);
    return m_bar->addTab(text);
}

int KVTabWidget::addTab(QWidget *page, const QIcon &icon, const QString &text)
{
    m_stack->addWidget(page);
    m_fullTexts.insert(page, text);
    return m_bar->addTab(icon, text);
}

int KVTabWidget::insertTab(int index, QWidget *page, const QString &text)
{
    // Stack and bar both append when the index is out of range, so page and tab still end up at
    // the same place.
    m_stack->insertWidget(index, page);
    m_fullTexts.insert(page, text);
    return m_bar->insertTab(index, text);
}

int KVTabWidget::insertTab(int index, QWidget *page, const QIcon &icon, const QString &text)
{
    m_stack->insertWidget(index, page);
    m_fullTexts.insert(page, text);
    return m_bar->insertTab(index, icon, text);
}

void KVTabWidget::removeTab(int index)
{
    if (QWidget *page = m_stack->widget(index)) {
        // Takes the page out without deleting it; it keeps the stack as its parent, and the caller
        // may still use it.
        m_stack->removeWidget(page);
        m_fullTexts.remove(page);
    }
    m_bar->removeTab(index);
    // Removing a tab before the current one shifts the indices, so the stack is set again from the
    // bar.
    m_stack->setCurrentIndex(m_bar->currentIndex());
}

QString KVTabWidget::tabText(int index) const
{
    return m_fullTexts.value(m_stack->widget(index));
}

void KVTabWidget::setTabText(int index, const QString &text)
{
    const int margin = m_closable ? 20 : 2;
    // The margin is what the text cannot use: a tab 100 wide leaves 80 with close buttons and 98
    // without. An empty tool tip clears one left from an earlier, longer text.
    const int room = m_bar->tabRect(index).width() - margin;
    m_bar->setTabToolTip(index, Controls::textExceeds(font(), text, room) ? text : QString());
    if (QWidget *page = m_stack->widget(index))
        m_fullTexts.insert(page, text);
    m_bar->setTabText(index, text);
}

void KVTabWidget::setTabsClosable(bool closable)
{
    m_closable = closable;
    m_bar->setTabsClosable(closable);
}

void KVTabWidget::setUsesScrollButtons(bool use)
{
    m_scrollButtons = use;
    m_bar->setUsesScrollButtons(use);
}

QWidget *KVTabWidget::currentWidget() const
{
    // The bar's index decides; with no tabs it is -1, and the result is null.
    return m_stack->widget(m_bar->currentIndex());
}

QWidget *KVTabWidget::widget(int index) const
{
    return m_stack->widget(index);
}

int KVTabWidget::indexOf(QWidget *page) const
{
    return m_stack->indexOf(page);
}

void KVTabWidget::setCurrentIndex(int index)
{
    m_bar->setCurrentIndex(index);
    // A change in the bar already moves the stack through the signal. The direct call covers the
    // case where the bar stood at this index and emitted nothing.
    m_stack->setCurrentIndex(index);
}

void KVTabWidget::setCurrentWidget(QWidget *page)
{
    m_stack->setCurrentWidget(page);
    // For a page that is not in the stack indexOf() gives -1, which the bar ignores.
    m_bar->setCurrentIndex(m_stack->indexOf(page));
}

void KVTabWidget::slot_currentShow(int index)
{
    m_stack->setCurrentIndex(index);
}

void KVTabWidget::slot_tabCloseRequested(int index)
{
    // The last remaining tab cannot be closed by request; removeTab() has no such limit.
    if (m_bar->count() <= 1)
        return;
    // Looked up before the tab goes, while the index still names the tab that was asked to close.
    QWidget *page = m_stack->widget(index);
    m_bar->removeTab(index);
    if (page) {
        m_stack->removeWidget(page);
        m_fullTexts.remove(page);
    }
    // The bar moved its current tab while the page was still stacked.
    m_stack->setCurrentIndex(m_bar->currentIndex());
}

void KVTabWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    m_bar->setTabMaxWidth(width());
}
