/*
 * Extends QTabWidget with numbered page titles, an add button in the corner and close marks on the
 * tabs. A click on the add button or a close mark only ends in a signal; pages change when the
 * receiver calls addTable() or removeTab(). The running number is shared by addTable() and
 * notifyAddTable().
 */
#pragma once

#include "controls_export.h"

#include <QTabWidget>

class QToolButton;
class QVBoxLayout;

// Tab widget whose tabs read "<title> <n>", with an optional add button that
// can follow the last tab. Type 1 builds the add button and closable tabs.
class CONTROLS_EXPORT TableWidgetEx : public QTabWidget
{
    Q_OBJECT
public:
    enum TableWidgetType { PlainTabs = 0, TabsWithAddButton = 1 };

    TableWidgetEx(QWidget *parent, int type, const QString &title);
    ~TableWidgetEx() override;

    void initStyle();
    void initCornerWidget();
    void setIsLoadCornerWidget(bool load);

    // The title number is 1 if numberOne is set, else index() + 1, and the counter rises either
    // way: from 0, addTable(true) then addTable(false) give "<title> 1" and "<title> 2".
    void addTable(bool numberOne);
    int addTab(QWidget *page, const QString &text);
    int customAddTab(const QString &text);
    // The page is taken out but not deleted, and index() stays as it is.
    void removeTab(int index);
    void setTabsClosable(bool closable);
    void setIsShowAddButton(bool show);
    // Text wider than the room gets itself as tooltip; closable tabs of panel width 100 have 80
    // px.
    void setTabText(int index, const QString &text);

    int tabPanelWidth() const { return m_tabPanelWidth; }
    void setTabPanelWidth(int w) { m_tabPanelWidth = w; }
    int tabPanelHeight() const { return m_tabPanelHeight; }
    void setTabPanelHeight(int h) { m_tabPanelHeight = h; }
    int leftMargin() const { return m_leftMargin; }
    void setLeftMargin(int m) { m_leftMargin = m; }
    int topMargin() const { return m_topMargin; }
    void setTopMargin(int m) { m_topMargin = m; }
    QString titleText() const { return m_titleText; }
    void setTitleText(const QString &t) { m_titleText = t; }
    bool bMovedCornerButton() const { return m_movedCornerButton; }
    void setBMovedCornerButton(bool moved) { m_movedCornerButton = moved; }
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    QVBoxLayout *mainLayout() const { return m_mainLayout; }
    void setMainLayout(QVBoxLayout *layout) { m_mainLayout = layout; }

    QToolButton *addButton() const { return m_addButton; }

signals:
    // Carries index() as it is before any page is added; not emitted while there are no tabs.
    void notifyAddTable(int index);
    void signals_removeTable(int index);

public slots:
    void on_addTable();
    void on_removeTable(int index);
    void on_rangeChanged(int min, int max);

protected:
    // Three tabs at the default sizes put the button at x = 3 * 101 + 8 = 311 or further right.
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index = 0;
    QString m_titleText;
    int m_tabPanelWidth = 100;
    int m_tabPanelHeight = 28;
    int m_leftMargin = 0;
    int m_topMargin = 0;
    bool m_movedCornerButton = false;
    QVBoxLayout *m_mainLayout = nullptr;
    QToolButton *m_addButton = nullptr;
    bool m_closable = false;
};
