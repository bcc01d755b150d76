/*
 * Builds the tab widget with its two pages and passes signals between them and the outside. A
 * device selection emitted on this widget reaches both pages, and the PIP page answers through a
 * signal that takes its tab out or puts it back. Since a removed page is still alive but has no
 * index, the code looks pages up by pointer before acting on them.
 */
#include "browseviewwidget.h"

#include "browseviewpipwidget.h"
#include "browseviewpreviewwidget.h"
#include "paneresources.h"

#include "devicedataadapterfortovel.h"

#include "readfiletostring.h"
#include "uifont.h"

#include <QHBoxLayout>
#include <QTabBar>
#include <QTabWidget>

namespace Tovel {

BrowseViewWidget::BrowseViewWidget(QWidget *parent) : QFrame(parent)
{
    initPaneResources();
    setObjectName(QStringLiteral("BrowseDeviceWidget"));
    setStyleSheet(QStringLiteral("#BrowseDeviceWidget{background-color:rgb(36,36,43);border-style:solid;border-color:"
                                 "rgb(0,0,0);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    m_pBaseLayout = new QHBoxLayout(this);
    m_pBaseLayout->setSpacing(0);
    m_pBaseLayout->setContentsMargins(0, 2, 0, 0);
    m_pTabs = new QTabWidget(this);
    m_pBaseLayout->addWidget(m_pTabs);
    m_pTabs->setStyleSheet(readStyleSheet(QStringLiteral(":/resource/style/styleSheet/QTabwidget.qss")));
    // What remains for a page below the tab bar, measured before any layout has run.
    const QSize page(width(), height() - m_pTabs->tabBar()->height());
    m_pPipPage = new BrowseViewPipWidget(page, this);
    m_pTabs->addTab(m_pPipPage, QStringLiteral("PIP"));
    m_pPreviewPage = new BrowseViewPreviewWidget(page, this);
    m_pTabs->addTab(m_pPreviewPage, tr("概览"));
    m_pTabs->setTabText(0, QStringLiteral("PIP"));
    m_pTabs->setTabText(1, tr("概览"));
    // Direct connections run in the order they were made, so the overview takes a new selection
    // before the PIP page does.
    connect(this, &BrowseViewWidget::sigCurrentDeviceChange, m_pPreviewPage,
            &BrowseViewPreviewWidget::slotCurrentDeviceChange);
    connect(this, &BrowseViewWidget::sigCurrentDeviceChange, m_pPipPage, &BrowseViewPipWidget::slotCurrentDeviceChange);
    connect(m_pPipPage, &BrowseViewPipWidget::signalSetIsHidePipTab, this, &BrowseViewWidget::slotSetIsHidePipTab);
    connect(this, &BrowseViewWidget::signal_syncMainForm, m_pPipPage, &BrowseViewPipWidget::slot_syncMainForm);
    // Connected last, so the change of the current tab caused by adding the first page emits
    // nothing.
    connect(m_pTabs, &QTabWidget::currentChanged, this, &BrowseViewWidget::slotTabSelectChanged);
}

BrowseViewWidget::~BrowseViewWidget()
{
    // The pages first: the PIP page may be out of the tab widget.
    delete m_pPreviewPage;
    m_pPreviewPage = nullptr;
    delete m_pPipPage;
    m_pPipPage = nullptr;
    delete m_pTabs;
    m_pTabs = nullptr;
    delete m_pBaseLayout;
    m_pBaseLayout = nullptr;
}

// Safe to repeat in effect: hiding twice finds index -1 and does nothing, and showing while both
// tabs are present stops at the count. removeTab() does not delete the page, so it comes back with
// its state, and it is then made the current tab.
void BrowseViewWidget::slotSetIsHidePipTab(bool bIsHide)
{
    if (bIsHide) {
        if (m_pTabs->indexOf(m_pPipPage) == 0)
            m_pTabs->removeTab(0);
        return;
    }
    if (m_pTabs->count() != 1)
        return;
    m_pTabs->insertTab(0, m_pPipPage, QStringLiteral("PIP"));
    m_pTabs->setTabText(0, QStringLiteral("PIP"));
    m_pTabs->setCurrentIndex(0);
}

void BrowseViewWidget::slotTabSelectChanged(int index)
{
    if (index == 0)
        emit sigShowPutOutProperty(tr("输出"));
}

// Answers only to the exact text "PIP"; other names, and requests made while the tab is taken out,
// are ignored.
void BrowseViewWidget::slot_SetShowPipTab(const QString &tab)
{
    if (tab == QLatin1String("PIP") && m_pTabs->indexOf(m_pPipPage) >= 0)
        m_pTabs->setCurrentWidget(m_pPipPage);
}

void BrowseViewWidget::updateLanguage()
{
    // Looked up each time because the overview sits at 1 beside the PIP tab and at 0 without it.
    // The PIP title is the same in every language.
    const int overview = m_pTabs->indexOf(m_pPreviewPage);
    if (overview >= 0)
        m_pTabs->setTabText(overview, tr("概览"));
    m_pPipPage->updateLanguage();
    m_pPreviewPage->updateLanguage();
}

} // namespace Tovel
