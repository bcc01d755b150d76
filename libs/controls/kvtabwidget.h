/*
 * Declares the three layers of the tab control: the bar with its fill mode, the frame around it,
 * and the widget that adds the page stack. Most calls pass down from the widget to the frame and
 * on to the bar, while selection and close signals come back up. Several settings are also stored
 * in each layer, and those getters answer from the layer's own copy. Tabs and pages share their
 * indices, so they should be added and removed through the outermost widget, which keeps both
 * sides and the stored texts in step.
 */
#pragma once

#include "controls_export.h"

#include <QColor>
#include <QFrame>
#include <QHash>
#include <QIcon>
#include <QTabBar>
#include <QVariant>

class QHBoxLayout;
class QSpacerItem;
class QStackedWidget;
class QVBoxLayout;

// Tab bar whose tabs can share the whole bar width.
class CONTROLS_EXPORT TabBarRd : public QTabBar
{
    Q_OBJECT
public:
    // DefaultTabs leaves the tab sizes to Qt; FillTabs spreads the tabs over the full bar width.
    enum TabBarType { DefaultTabs = 0, FillTabs = 1 };
    Q_ENUM(TabBarType)

    explicit TabBarRd(QWidget *parent = nullptr);

    // Stores the type for the next tabSizeHint() call; it starts no new layout by itself.
    void setTabBarType(TabBarType type) { m_type = type; }
    TabBarType getTabBarType() const { return m_type; }
    void setTabMinWidth(int w);
    int getTabMinWidth() const { return m_minWidth; }
    void setTabMaxWidth(int w);
    int getTabMaxWidth() const { return m_maxWidth; }

protected:
    // Qt asks this for each tab when it lays out the bar. In fill mode the answer depends on the
    // bar's current width and on the needs of all the tabs, not just on the one asked for.
    QSize tabSizeHint(int index) const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    TabBarType m_type = DefaultTabs;
    // Both limits are copies of what was handed to the widget's own minimum and maximum width. The
    // 0 means that no setter has run yet, not that a limit of 0 is in force.
    int m_minWidth = 0;
    int m_maxWidth = 0;
};

// A frame around the tab bar with room for widgets left, right and just after
// the tabs.
class CONTROLS_EXPORT KVTabBar : public QFrame
{
    Q_OBJECT
public:
    explicit KVTabBar(QWidget *parent = nullptr);

    // Gives the inner bar as a plain QTabBar for settings that have no forwarding method here. The
    // frame stays its owner, so the caller must not delete it.
    QTabBar *getTabBar() const { return m_tabBar; }
    // Besides passing the type on, this changes how the row shares its width: in fill mode the bar
    // expands and the spacer gives up its space.
    void setTabBarType(TabBarRd::TabBarType type);
    TabBarRd::TabBarType getTabBarType() const { return m_type; }
    void setTabMinWidth(int w);
    int getTabMinWidth() const { return m_minWidth; }
    // A negative width is ignored and leaves the earlier limit in force.
    void setTabMaxWidth(int w);
    int getTabMaxWidth() const { return m_maxWidth; }
    void addLeftWidget(QWidget *w);
    void addRightWidget(QWidget *w);
    // Accepts a single widget; further calls have no effect while one is held.
    void addCenterWidget(QWidget *w);
    void setLeftHLayoutSpace(int space);
    void setRightHLayoutSpace(int space);
    void setCenterHLayoutSpace(int space);
    void setWidgetFixedSize(int w, int h);
    void setWidgetColor(const QColor &c) { m_colour = c; }
    static QString fromColorToStr(const QColor &c);

    // Adding a tab also makes it the current one. The result is the index of the new tab.
    int addTab(const QString &text);
    int addTab(const QIcon &icon, const QString &text);
    int insertTab(int index, const QString &text);
    int insertTab(int index, const QIcon &icon, const QString &text);
    bool usesScrollButtons() const { return m_scrollButtons; }
    void setUsesScrollButtons(bool use);

    // Removes the tab alone. Where a page stack belongs to the bar, its page has to be removed as
    // well, as KVTabWidget::removeTab() does.
    void removeTab(int index) { m_tabBar->removeTab(index); }
    void moveTab(int from, int to) { m_tabBar->moveTab(from, to); }
    bool isTabEnabled(int index) const { return m_tabBar->isTabEnabled(index); }
    void setTabEnabled(int index, bool enabled) { m_tabBar->setTabEnabled(index, enabled); }
    // Gives the text as the bar holds it, while KVTabWidget::tabText() reads its own table
    // instead.
    QString tabText(int index) const { return m_tabBar->tabText(index); }
    void setTabText(int index, const QString &text) { m_tabBar->setTabText(index, text); }
    QColor tabTextColor(int index) const { return m_tabBar->tabTextColor(index); }
    void setTabTextColor(int index, const QColor &c) { m_tabBar->setTabTextColor(index, c); }
    QIcon tabIcon(int index) const { return m_tabBar->tabIcon(index); }
    void setTabIcon(int index, const QIcon &icon) { m_tabBar->setTabIcon(index, icon); }
    Qt::TextElideMode elideMode() const { return m_tabBar->elideMode(); }
    void setElideMode(Qt::TextElideMode mode) { m_tabBar->setElideMode(mode); }
    void setTabToolTip(int index, const QString &tip) { m_tabBar->setTabToolTip(index, tip); }
    QString tabToolTip(int index) const { return m_tabBar->tabToolTip(index); }
    void setTabData(int index, const QVariant &data) { m_tabBar->setTabData(index, data); }
    QVariant tabData(int index) const { return m_tabBar->tabData(index); }
    // The rectangle is in the coordinates of the inner bar, not of this frame; widgets on the left
    // shift the two apart.
    QRect tabRect(int index) const { return m_tabBar->tabRect(index); }
    int tabAt(const QPoint &pos) const { return m_tabBar->tabAt(pos); }
    int currentIndex() const { return m_tabBar->currentIndex(); }
    int count() const { return m_tabBar->count(); }
    QSize iconSize() const { return m_tabBar->iconSize(); }
    void setIconSize(const QSize &size) { m_tabBar->setIconSize(size); }
    bool tabsClosable() const { return m_tabBar->tabsClosable(); }
    void setTabsClosable(bool closable) { m_tabBar->setTabsClosable(closable); }
    void setTabButton(int index, QTabBar::ButtonPosition pos, QWidget *w) { m_tabBar->setTabButton(index, pos, w); }
    QWidget *tabButton(int index, QTabBar::ButtonPosition pos) const { return m_tabBar->tabButton(index, pos); }
    bool expanding() const { return m_tabBar->expanding(); }
    void setExpanding(bool e) { m_tabBar->setExpanding(e); }
    bool autoHide() const { return m_tabBar->autoHide(); }
    void setAutoHide(bool hide) { m_tabBar->setAutoHide(hide); }
    bool isMovable() const { return m_tabBar->isMovable(); }
    void setMovable(bool movable) { m_tabBar->setMovable(movable); }
    void setCurrentIndex(int index) { m_tabBar->setCurrentIndex(index); }

signals:
    // Repeats the bar's signal with the same index, which is -1 once no tab is left.
    void currentChanged(int index);
    // Only a request: the tab stays until a receiver removes it.
    void tabCloseRequested(int index);

private slots:
    void slot_currIndexChanged(int index);
    void slot_tabClosed(int index);

private:
    TabBarRd *m_tabBar = nullptr;
    // These lists record the added widgets in order; parent and position come from the layouts. Of
    // the three, m_centerWidgets is also read, to refuse a second widget.
    QList<QWidget *> m_leftWidgets;
    QList<QWidget *> m_rightWidgets;
    QList<QWidget *> m_centerWidgets;
    QHBoxLayout *m_leftLayout = nullptr;
    QHBoxLayout *m_rightLayout = nullptr;
    QHBoxLayout *m_centerLayout = nullptr;
    // Belongs to m_mainLayout after addItem(), so it must not be deleted separately.
    QSpacerItem *m_spacer = nullptr;
    QHBoxLayout *m_mainLayout = nullptr;
    QColor m_colour;
    int m_leftSpace = 0;
    int m_rightSpace = 0;
    int m_centerSpace = 0;
    int m_minWidth = 0;
    int m_maxWidth = 0;
    bool m_scrollButtons = false;
    TabBarRd::TabBarType m_type = TabBarRd::DefaultTabs;
};

// Tab bar above a stack of pages; keeps every tab's whole text.
class CONTROLS_EXPORT KVTabWidget : public QFrame
{
    Q_OBJECT
public:
    explicit KVTabWidget(QWidget *parent = nullptr);

    // For settings and extra widgets. Tabs added or removed directly on the bar get no matching
    // change in the stack or in m_fullTexts, and the indices would no longer agree.
    KVTabBar *getTabBar() const { return m_bar; }
    // The same holds for the stack: a page added or removed here directly has no matching change
    // in the bar.
    QStackedWidget *getStackWidget() const { return m_stack; }
    void setStackedWidgetColor(const QColor &c);
    void setStackedWidgetBackground();
    // Static and without state; it passes the colour to the shared helper in Controls.
    static QString fromColorToStr(const QColor &c);
    void setWidgetSize(int w, int h);
    void setTabBarType(TabBarRd::TabBarType type);
    TabBarRd::TabBarType getTabBarType() const { return m_type; }
    void setTabMinWidth(int w);
    int getTabMinWidth() const { return m_minWidth; }
    void setTabMaxWidth(int w);
    int getTabMaxWidth() const { return m_maxWidth; }

    // The page becomes a child of the stack. It also serves as the key for the stored text, so
    // each tab needs a page of its own.
    int addTab(QWidget *page, const QString &text);
    int addTab(QWidget *page, const QIcon &icon, const QString &text);
    int insertTab(int index, QWidget *page, const QString &text);
    int insertTab(int index, QWidget *page, const QIcon &icon, const QString &text);
    // Takes out tab, page and stored text but does not delete the page.
    void removeTab(int index);
    QString tabText(int index) const;
    void setTabText(int index, const QString &text);

    QIcon tabIcon(int index) const { return m_bar->tabIcon(index); }
    void setTabIcon(int index, const QIcon &icon) { m_bar->setTabIcon(index, icon); }
    void setTabToolTip(int index, const QString &tip) { m_bar->setTabToolTip(index, tip); }
    QString tabToolTip(int index) const { return m_bar->tabToolTip(index); }
    bool isTabEnabled(int index) const { return m_bar->isTabEnabled(index); }
    void setTabEnabled(int index, bool enabled) { m_bar->setTabEnabled(index, enabled); }
    bool autoHide() const { return m_bar->autoHide(); }
    void setAutoHide(bool hide) { m_bar->setAutoHide(hide); }
    bool isMovable() const { return m_bar->isMovable(); }
    void setMovable(bool movable) { m_bar->setMovable(movable); }
    Qt::TextElideMode elideMode() const { return m_bar->elideMode(); }
    void setElideMode(Qt::TextElideMode mode) { m_bar->setElideMode(mode); }
    QSize iconSize() const { return m_bar->iconSize(); }
    void setIconSize(const QSize &size) { m_bar->setIconSize(size); }
    bool tabsClosable() const { return m_closable; }
    // Use this rather than the bar's own setter: the copy kept here decides how much room
    // setTabText() leaves for the close button.
    void setTabsClosable(bool closable);
    bool usesScrollButtons() const { return m_scrollButtons; }
    void setUsesScrollButtons(bool use);
    int currentIndex() const { return m_bar->currentIndex(); }
    int count() const { return m_bar->count(); }
    QWidget *currentWidget() const;
    QWidget *widget(int index) const;
    int indexOf(QWidget *page) const;
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget *page);

    void connectFun();

public slots:
    void slot_currentShow(int index);
    // Public, so a close can also be asked for in code; it follows the same rule as a click and
    // keeps the last tab.
    void slot_tabCloseRequested(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    KVTabBar *m_bar = nullptr;
    QStackedWidget *m_stack = nullptr;
    // Opaque white until setStackedWidgetColor() is called; the constructor already applies it.
    QColor m_pageColour{255, 255, 255, 255};
    int m_maxWidth = 0;
    int m_minWidth = 0;
    TabBarRd::TabBarType m_type = TabBarRd::DefaultTabs;
    bool m_closable = false;
    bool m_scrollButtons = false;
    // Keyed by page and not by index, so inserting or removing tabs needs no renumbering. An entry
    // must go together with its page, or the table would keep a pointer to a page that may since
    // have been deleted.
    QHash<QWidget *, QString> m_fullTexts;
};
