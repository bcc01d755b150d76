/*
 * Shows one tab per edited screen above a foldable original-value panel and passes changes between
 * them and the rest of the window. initData rebuilds everything: it copies the screens and their
 * cabinets, makes a record per cabinet, fills a tab from each copy and hands the records to the
 * session model by screen name. Later updates loop over the tabs or go to the panel, and signals
 * of both are forwarded to this widget's listeners. Copies may be freed after their tabs are
 * deleted and the model has received another map, an order that both initData and the destructor
 * follow.
 */
#include "multibatchviewwidget.h"

#include "batchmodelmanager.h"
#include "cabinetinfo.h"
#include "kvtabwidget.h"
#include "multibatchoriginalvaluewidget.h"
#include "multibatchviewcontentwidget.h"
#include "multibatchviewsupport.h"
#include "screendataconvertor.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

// The sheet text is kept in a member because folding the panel applies it again. The list object
// lives as long as the widget; initData changes its content and not the pointer.
MultiBatchViewWidget::MultiBatchViewWidget(QWidget *parent) : QFrame(parent)
{
    buildUI();
    m_screenList = new QList<ScreenDataInEditZone *>;
    m_styleSheet = MultiBatchViews::styleSheetText(QStringLiteral(":/multibatchresource/style/multibatchview.css"));
    setStyleSheet(m_styleSheet);
}

MultiBatchViewWidget::~MultiBatchViewWidget()
{
    // The tabs point at the copies: they go first, then the model forgets
    // the records, then the copies are freed.
    while (m_tabWidget->count() > 0) {
        // The page is fetched before removeTab because index 0 means the next page afterwards. It
        // is deleted by hand because Qt would delete child widgets after this destructor body,
        // when the copies are already gone.
        QWidget *page = m_tabWidget->widget(0);
        m_tabWidget->removeTab(0);
        delete page;
    }
    BatchModelManager::instance()->setMapScannerBoardInfo({});
    freeCopies(*m_screenList, m_scannerBoards);
    delete m_screenList;
}

void MultiBatchViewWidget::buildUI()
{
    m_tabWidget = new KVTabWidget(this);
    m_tabWidget->setFrameShape(QFrame::NoFrame);
    m_tabWidget->getTabBar()->setObjectName(QStringLiteral("KVTabBar"));
    m_tabWidget->getTabBar()->getTabBar()->setObjectName(QStringLiteral("TabBarRd"));

    m_downShrinkBtn = new QToolButton(this);
    m_downShrinkBtn->setFixedSize(16, 29);
    // The object name is what style sheet rules select on; slot_downShrinkBtnClicked swaps it when
    // the panel folds.
    m_downShrinkBtn->setObjectName(QStringLiteral("DownShrinkBtnOpen"));
    connect(m_downShrinkBtn, &QToolButton::clicked, this, &MultiBatchViewWidget::slot_downShrinkBtnClicked);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch();
    buttonRow->addWidget(m_downShrinkBtn);

    m_originalValueWidget = new MultiBatchOriginalValueWidget(this);
    m_originalValueWidget->setFrameShape(QFrame::NoFrame);
    m_originalValueWidget->setMinimumWidth(m_originalMinWidth);
    connect(m_originalValueWidget, &MultiBatchOriginalValueWidget::signal_currentPreviewColor, this,
            &MultiBatchViewWidget::signal_currentPreviewColor);
    connect(m_originalValueWidget, &MultiBatchOriginalValueWidget::signal_rectListShow, this,
            &MultiBatchViewWidget::signal_rectListShow);

    m_originalScrollArea = new QScrollArea(this);
    m_originalScrollArea->setProperty("class", QStringLiteral("OriginalValueScrollArea"));
    m_originalScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of the panel. Its widgetResizable property stays off, so the
    // panel does not follow the viewport by itself; resizeEvent sets its width.
    m_originalScrollArea->setWidget(m_originalValueWidget);
    m_originalScrollArea->setFixedHeight(m_originalAreaHeight);
    m_originalScrollArea->horizontalScrollBar()->setObjectName(QStringLiteral("ContentScrollBar"));

    auto *line = new QLabel(this);
    line->setProperty("MainWidgetSplitLine", true);
    line->setFixedHeight(2);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabWidget);
    layout->addWidget(line);
    layout->addLayout(buttonRow);
    layout->addWidget(m_originalScrollArea);
    connect(m_tabWidget->getTabBar(), &KVTabBar::currentChanged, this, &MultiBatchViewWidget::slot_currentChanged);
}

// Gives null when the page is missing or of another type, which is why the loops over the tabs
// test the result.
MultiBatchViewContentWidget *MultiBatchViewWidget::contentWidget(int index) const
{
    return qobject_cast<MultiBatchViewContentWidget *>(m_tabWidget->widget(index));
}

// Records go first because they refer to the cabinets deleted after them. Each copy's lists are
// emptied before the copy is deleted, so its destructor meets no pointer to a freed cabinet.
// devicePoints is cleared without deleting anything. The copies must not be null; initData stores
// no null ones.
void MultiBatchViewWidget::freeCopies(const QList<ScreenDataInEditZone *> &copies,
                                      const QList<ScannerBoardInfo *> &records)
{
    qDeleteAll(records);
    for (ScreenDataInEditZone *copy : copies) {
        qDeleteAll(copy->cabinets);
        copy->cabinets.clear();
        copy->devicePoints.clear();
        delete copy;
    }
}

// A full rebuild that can be repeated. With null or an empty list it leaves no tabs and gives the
// model an empty map.
void MultiBatchViewWidget::initData(QList<ScreenDataInEditZone *> *screens)
{
    while (m_tabWidget->count() > 0) {
        QWidget *page = m_tabWidget->widget(0);
        m_tabWidget->removeTab(0);
        delete page;
    }
    // Taken by value, so the old pointers survive the clearing of the members and can be freed at
    // the end, while the new copies are collected in the same members.
    const QList<ScreenDataInEditZone *> oldCopies = *m_screenList;
    const QList<ScannerBoardInfo *> oldRecords = m_scannerBoards;
    m_screenList->clear();
    m_scannerBoards.clear();

    QMap<QString, QList<ScannerBoardInfo *>> map;
    int n = 0;
    if (screens) {
        for (const ScreenDataInEditZone *screen : qAsConst(*screens)) {
            // Counted before the null test, so the number in a fallback title is the place in the
            // incoming list: if the second entry is null, an unnamed third screen becomes
            // "Screen(S-3)".
            ++n;
            if (!screen)
                continue;
            auto *copy = new ScreenDataInEditZone;
            copy->uuid = screen->uuid;
            copy->devicePoints = screen->devicePoints;
            QList<ScannerBoardInfo *> records;
            for (const CabinetInfo *cabinet : screen->cabinets) {
                if (!cabinet)
                    continue;
                // Tab and record both get this copy, not the cabinet of the edited screen, so they
                // work on the same object.
                auto *cabinetCopy = new CabinetInfo(*cabinet);
                copy->cabinets << cabinetCopy;
                auto *record = new ScannerBoardInfo;
                record->setCabinetInfo(cabinetCopy);
                record->setLampWidth(16);
                record->setLampHeight(16);
                records << record;
            }
            // This flat list is what freeCopies walks later, so freeing does not depend on the map
            // given to the model.
            m_scannerBoards << records;
            auto *content = new MultiBatchViewContentWidget(this);
            connect(content, &MultiBatchViewContentWidget::signal_selectArea, this,
                    &MultiBatchViewWidget::signal_selectArea);
            content->initData(copy->cabinets);
            QString title;
            // The first cabinet names the whole screen. A screen without cabinets gets a tab but
            // no entry in the map, and the fallback title is chosen after the insert, so it does
            // not become a key.
            if (!copy->cabinets.isEmpty()) {
                title = copy->cabinets.first()->getScreenName();
                map.insert(title, records);
            }
            if (title.isEmpty())
                title = QStringLiteral("Screen(S-%1)").arg(n);
            content->setScreenName(title);
            m_tabWidget->addTab(content, title);
            m_screenList->append(copy);
        }
    }
    if (m_tabWidget->count() > 0)
        m_tabWidget->setCurrentIndex(0);
    BatchModelManager::instance()->setMapScannerBoardInfo(map);
    // Nothing points at the old copies any more: their tabs are gone and the
    // model holds the new records.
    freeCopies(oldCopies, oldRecords);
}

void MultiBatchViewWidget::updateByAdjustFile()
{
    for (int i = 0; i < m_tabWidget->count(); ++i)
        if (MultiBatchViewContentWidget *content = contentWidget(i))
            content->updateByAdjustFile();
    m_originalValueWidget->updateUIUsedFile();
}

void MultiBatchViewWidget::updateColorTableWidgetValue(bool reset)
{
    m_originalValueWidget->updateTableWidgetItemValue(reset);
}

// The tab's text serves as the screen name, so an unnamed screen is reported by its fallback
// title.
QString MultiBatchViewWidget::getCurrentScreenName() const
{
    return m_tabWidget->tabText(m_tabWidget->currentIndex());
}

// The panel is refreshed first, then the tabs; the slot is called directly, so both are done when
// this returns.
void MultiBatchViewWidget::updateUIByImportFile()
{
    m_originalValueWidget->updateUIUsedImportFile();
    slot_updateAreaState();
}

void MultiBatchViewWidget::setOriginalWidgetDisabeld(bool disabled)
{
    m_originalValueWidget->setOriginalWidgetDisabeld(disabled);
}

// Each tab is brought fully up to date, its areas first and its item selection last, before the
// next one is touched.
void MultiBatchViewWidget::slot_updateAreaState()
{
    for (int i = 0; i < m_tabWidget->count(); ++i) {
        if (MultiBatchViewContentWidget *content = contentWidget(i)) {
            content->updateAreaState();
            content->judgeEnterLampMode();
            content->resetItemSelectState();
        }
    }
}

void MultiBatchViewWidget::slot_startAdjustment(bool isStartAdjust)
{
    for (int i = 0; i < m_tabWidget->count(); ++i)
        if (MultiBatchViewContentWidget *content = contentWidget(i))
            content->setIsStartAdjust(isStartAdjust);
}

void MultiBatchViewWidget::slot_areaAdjustFinished()
{
    for (int i = 0; i < m_tabWidget->count(); ++i)
        if (MultiBatchViewContentWidget *content = contentWidget(i))
            content->areaAdjustFinished();
}

void MultiBatchViewWidget::slot_currentChanged(int index)
{
    emit signal_tabCurrentChanged(index);
}

void MultiBatchViewWidget::slot_downShrinkBtnClicked()
{
    m_isFolded = !m_isFolded;
    if (m_isFolded) {
        m_downShrinkBtn->setObjectName(QStringLiteral("DownShrinkBtnClose"));
        m_originalScrollArea->hide();
    } else {
        m_downShrinkBtn->setObjectName(QStringLiteral("DownShrinkBtnOpen"));
        m_originalScrollArea->show();
    }
    // Qt does not re-evaluate style rules when an object name changes; setting the sheet again
    // makes the button take the look of its new name.
    m_downShrinkBtn->setStyleSheet(m_styleSheet);
}

void MultiBatchViewWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const int width = m_originalScrollArea->viewport()->width();
    // The panel fills the viewport but does not shrink below its minimum: a viewport of 1000 gives
    // 1000, one of 600 gives 760 and the horizontal scroll bar covers the rest.
    m_originalValueWidget->setFixedWidth(std::max(width, m_originalMinWidth));
}

void MultiBatchViewWidget::closeEvent(QCloseEvent *event)
{
    // The copies stay until the tabs using them are rebuilt or the widget
    // goes: items, previewers and the session model point at them.
    event->accept();
}
