/*
 * Keeps a scrollable column of batch rows in step with the batches held by BatchModelManager and
 * passes the user's clicks on to the rest of the window as signals. A row and its batch share a
 * uuid: newRow enters the row in the layout, name map and list, the caller then registers or looks
 * up the batch, and connectRow opens the row's signals last. What a click changes in rows and
 * model is written before the signals go out. removeRow undoes all these entries together. The
 * pressed row stands for the model's selected batch, while the check box feeds IsDisplayScreen.
 */
#include "multibatchinfolistwidget.h"

#include "batchitemwidget.h"
#include "batchmodelmanager.h"
#include "multibatchdata.h"
#include "multibatchviewsupport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVariant>
#include <QVBoxLayout>

namespace {
// Looks the batch up by the text form of the row's uuid, which is the key the model is asked with.
// A null row gives null, and the callers test the result before using it.
SingleBatchData *batchOf(const BatchItemWidget *row)
{
    return row ? BatchModelManager::instance()->getSingleBatchDataToStr(row->getUuid().toString()) : nullptr;
}

// Does nothing when no batch is found for the row, so callers need no check of their own.
void setDisplay(const BatchItemWidget *row, bool shown)
{
    if (SingleBatchData *batch = batchOf(row))
        batch->IsDisplayScreen = shown;
}
} // namespace

MultiBatchInfoListWidget::MultiBatchInfoListWidget(QWidget *parent) : QFrame(parent)
{
    m_isSelectAll = false;
    // The two default rows take the numbers 1 and 2, so 3 is the first one proposed for an added
    // batch.
    m_nextBatchNumber = 3;
    // Kept as a member because the select-all button has the same text applied again each time its
    // look changes.
    m_styleSheet =
        MultiBatchViews::styleSheetText(QStringLiteral(":/multibatchresource/style/multibatchinfolist.css"), false);
    setStyleSheet(m_styleSheet);
    // Ends by filling the list, so the two default batches are in the model, with the first one
    // selected, as soon as the widget is built.
    buildUI();
    setObjectName(QStringLiteral("MultiBatchInfoListWidget"));
    // One dialog serves every addition; slot_addBtnClicked refills it before showing it.
    m_addBatchItemDialog = new AddBatchItemDialog(this);
}

// The child widgets go with the frame. The model keeps its batches, since removeRow is not run
// here.
MultiBatchInfoListWidget::~MultiBatchInfoListWidget() = default;

void MultiBatchInfoListWidget::buildUI()
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_titleFrame = new QFrame(this);
    m_titleFrame->setFrameShape(QFrame::NoFrame);
    m_titleFrame->setProperty("class", QStringLiteral("TitleFrame"));
    m_titleFrame->setFixedHeight(34);
    m_titleLabel = new QLabel(tr("批次名称"), m_titleFrame);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setProperty("class", QStringLiteral("TitleLabel"));
    auto *titleLayout = new QHBoxLayout(m_titleFrame);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->addStretch();
    titleLayout->addWidget(m_titleLabel);
    titleLayout->addStretch();

    m_contentScrollArea = new QScrollArea(this);
    m_contentScrollArea->setProperty("class", QStringLiteral("MultiBatchContentScrollArea"));
    m_contentScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contentFrame = new QFrame;
    m_contentFrame->setFrameShape(QFrame::NoFrame);
    m_contentLayout = new QVBoxLayout(m_contentFrame);
    m_contentLayout->setSpacing(0);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    // The frame has its layout by now, as QScrollArea expects. The area is not set to resize its
    // widget, so the fixed size given by resizeContentFrame decides how far the list scrolls.
    m_contentScrollArea->setWidget(m_contentFrame);

    m_splitLineLabel = new QLabel(this);
    m_splitLineLabel->setProperty("class", QStringLiteral("ContentSplitLineLabel"));
    m_splitLineLabel->setFixedHeight(2);
    auto *lineLayout = new QHBoxLayout;
    lineLayout->setSpacing(0);
    lineLayout->setContentsMargins(16, 0, 16, 0);
    lineLayout->addWidget(m_splitLineLabel);

    m_btnsFrame = new QFrame(this);
    m_btnsFrame->setFrameShape(QFrame::NoFrame);
    m_btnsFrame->setFixedSize(243, 42);
    m_addBtn = new QToolButton(m_btnsFrame);
    m_addBtn->setFixedSize(30, 30);
    m_addBtn->setProperty("class", QStringLiteral("BatchAddBtn"));
    m_addBtn->setToolTip(tr("添加"));
    m_resetBtn = new QToolButton(m_btnsFrame);
    m_resetBtn->setFixedSize(30, 30);
    m_resetBtn->setProperty("class", QStringLiteral("BatchResetBtn"));
    m_resetBtn->setToolTip(tr("重置"));
    m_selectAllBtn = new QToolButton(m_btnsFrame);
    m_selectAllBtn->setFixedSize(30, 30);
    m_selectAllBtn->setObjectName(QStringLiteral("BatchSelectAllBtn"));
    m_selectAllBtn->setToolTip(tr("全选"));
    auto *buttons = new QHBoxLayout(m_btnsFrame);
    buttons->setSpacing(16);
    buttons->setContentsMargins(22, 6, 0, 6);
    buttons->addWidget(m_addBtn);
    buttons->addWidget(m_resetBtn);
    buttons->addWidget(m_selectAllBtn);
    buttons->addStretch();
    connect(m_addBtn, &QToolButton::clicked, this, &MultiBatchInfoListWidget::slot_addBtnClicked);
    connect(m_resetBtn, &QToolButton::clicked, this, &MultiBatchInfoListWidget::slot_resetBtnClicked);
    connect(m_selectAllBtn, &QToolButton::clicked, this, &MultiBatchInfoListWidget::slot_selectAllBtnClicked);

    layout->addWidget(m_titleFrame);
    layout->addWidget(m_contentScrollArea);
    layout->addLayout(lineLayout);
    layout->addWidget(m_btnsFrame);
    // Must come last: adding rows needs the content frame and its layout.
    addDefaultUI();
}

// Counts 40 pixels of height per row: five rows give a frame of 243 by 200, an empty list a height
// of 0. Has to run after each change to m_batchItemList, or the rows no longer fit the frame they
// are laid out in.
void MultiBatchInfoListWidget::resizeContentFrame()
{
    m_contentFrame->setFixedSize(243, 40 * m_batchItemList.size());
}

void MultiBatchInfoListWidget::connectRow(BatchItemWidget *row)
{
    // Queued, so the slot runs from the event loop after the row has finished its own handling.
    // The row may have been removed by then, which is why the slot looks it up in the list first.
    connect(row, &BatchItemWidget::signal_selectedCurrentItem, this, &MultiBatchInfoListWidget::slot_selectedCurrentItem,
            Qt::QueuedConnection);
    connect(row, &BatchItemWidget::signal_fixBtnClicked, this, &MultiBatchInfoListWidget::slot_fixBtnClicked);
    connect(row, &BatchItemWidget::signal_delBtnClicked, this, &MultiBatchInfoListWidget::slot_delBtnClicked);
    connect(row, &BatchItemWidget::signal_checkBoxClicked, this, &MultiBatchInfoListWidget::slot_checkBoxClicked);
    connect(row, &BatchItemWidget::signal_batchItemNameChanged, this,
            &MultiBatchInfoListWidget::slot_batchItemNameChanged);
    connect(row, &BatchItemWidget::signal_batchItemsName, this, &MultiBatchInfoListWidget::slot_batchItemsName);
}

// Enters the row in the layout, the name map and the list, which must hold the same rows at all
// times. The row has no batch in the model yet and is not connected; both are left to the caller,
// so what the row signals while it is being set up reaches no slot here.
BatchItemWidget *MultiBatchInfoListWidget::newRow(const QString &name)
{
    auto *row = new BatchItemWidget(m_contentFrame);
    row->setBatchItemText(name);
    m_contentLayout->insertWidget(m_contentLayout->count(), row);
    m_batchItemNameMap.insert(row, name);
    m_batchItemList << row;
    resizeContentFrame();
    return row;
}

// The rows exist since construction; listeners only have to be told to show their areas.
void MultiBatchInfoListWidget::initUI()
{
    emit signal_rectListShow();
}

// With `existing` true the row takes over the uuid of a batch already in the model; otherwise a
// new batch is registered under the uuid the row has, and the `uuid` argument is not used. Either
// must happen before the name is written, because batchOf finds the batch through the row's uuid.
void MultiBatchInfoListWidget::addBatchItem(const QString &name, bool existing, const QUuid &uuid)
{
    BatchItemWidget *row = newRow(name);
    BatchModelManager *model = BatchModelManager::instance();
    if (existing)
        row->setUuid(uuid);
    else
        model->addSingleBatchData(row->getUuid());
    if (SingleBatchData *batch = batchOf(row))
        batch->BatchName = name;
    connectRow(row);
}

// Starts over with exactly two batches, the number that deleting and resetting also leave at
// least. The first becomes the selected one and is displayed. Any rows present before are dropped
// together with their batches.
void MultiBatchInfoListWidget::addDefaultUI()
{
    deleteUIData();
    BatchModelManager *model = BatchModelManager::instance();
    BatchItemWidget *first = newRow(BatchNameDialogBase::defaultBatchName(1));
    first->setBatchItemPressed(true);
    first->setBatchItemChecked(true);
    model->addSingleBatchData(first->getUuid());
    model->setSelectedBatch(first->getUuid());
    if (SingleBatchData *batch = batchOf(first)) {
        batch->BatchName = BatchNameDialogBase::defaultBatchName(1);
        batch->IsDisplayScreen = true;
    }
    BatchItemWidget *second = newRow(BatchNameDialogBase::defaultBatchName(2));
    model->addSingleBatchData(second->getUuid());
    if (SingleBatchData *batch = batchOf(second))
        batch->BatchName = BatchNameDialogBase::defaultBatchName(2);
    resizeContentFrame();
    // Connected only now, so pressing and checking the first row above does not run the slots on a
    // half-built list.
    connectRow(first);
    connectRow(second);
}

// Takes the row out of list, map, layout and model in one go. With `deleteNow` the row is
// destroyed before the call returns, so pass true only when no signal of that row is still being
// handled.
void MultiBatchInfoListWidget::removeRow(BatchItemWidget *row, bool deleteNow)
{
    m_batchItemList.removeOne(row);
    m_batchItemNameMap.remove(row);
    m_contentLayout->removeWidget(row);
    resizeContentFrame();
    // Reads the uuid from the row, so it has to come before either kind of deletion.
    BatchModelManager::instance()->removeSingleBatchData(row->getUuid().toString());
    if (deleteNow) {
        delete row;
    } else {
        // The row may be inside its own signal: it goes once control is back
        // in the event loop, unreachable and hidden until then.
        row->disconnect(this);
        row->hide();
        row->deleteLater();
    }
}

// Removes the batches from the model as well as the rows, since it goes through removeRow. Rows
// are destroyed at once, so it must not be reached from a row's own signal.
void MultiBatchInfoListWidget::deleteUIData()
{
    while (!m_batchItemList.isEmpty())
        removeRow(m_batchItemList.last(), true);
    m_batchItemNameMap.clear();
}

void MultiBatchInfoListWidget::slot_addBtnClicked()
{
    // The names come in the order of the map's keys, which are pointers, so they serve as a set of
    // names in use and not as the order of the rows.
    m_addBatchItemDialog->setBatchItemNameList(m_batchItemNameMap.values());
    m_addBatchItemDialog->setLineEditText(BatchNameDialogBase::defaultBatchName(m_nextBatchNumber));
    if (MultiBatchViews::execDialog(m_addBatchItemDialog) == QDialog::Accepted) {
        addBatchItem(m_addBatchItemDialog->getBatchItemNameText(), false, QUuid::createUuid());
        // Goes up only after an accepted dialog, whatever name was typed: the first dialog
        // proposes number 3, and after a cancel the next one proposes 3 again.
        ++m_nextBatchNumber;
    }
}

// Marks the row and the model without emitting any of this widget's signals. Unlike
// slot_selectedCurrentItem it leaves the pressed state of other rows alone.
void MultiBatchInfoListWidget::makeCurrent(BatchItemWidget *row)
{
    row->setBatchItemPressed(true);
    BatchModelManager::instance()->setSelectedBatch(row->getUuid());
    row->setBatchItemChecked(true);
    setDisplay(row, true);
}

void MultiBatchInfoListWidget::slot_selectedCurrentItem(BatchItemWidget *item)
{
    // The call was queued, so the pointer may belong to a row removed since. The list is searched
    // by address, without touching the row itself.
    if (!m_batchItemList.contains(item))
        return;
    for (BatchItemWidget *row : qAsConst(m_batchItemList))
        if (row != item && row->getBatchItemIsPressed())
            row->setBatchItemPressed(false);
    item->setBatchItemPressed(true);
    // The model's selection moves before the signals below, so a listener asking for the selected
    // batch gets the new one.
    BatchModelManager::instance()->setSelectedBatch(item->getUuid());
    item->setBatchItemChecked(true);
    // Reads the check box back, so the model follows what the row really shows.
    setDisplay(item, item->getBatchItemIsChecked());
    emit signal_rectListShow();
    updateItemCheckBoxState();
    emit signal_updateItemColorValue();
    emit signal_useIsFixUpdateParamWidget(item->getBatchItemIsFixed());
    emit signal_updateAreaState();
    emit signal_updateAdjustValue();
}

// Keeps the first pressed row, or makes the first row current when none is pressed. The signal
// goes out in either case, with false for an empty list, so the parameter panel matches the
// current row's fixed state.
void MultiBatchInfoListWidget::defaultSelectedBatchItem()
{
    BatchItemWidget *current = nullptr;
    for (BatchItemWidget *row : qAsConst(m_batchItemList))
        if (row->getBatchItemIsPressed()) {
            current = row;
            break;
        }
    if (!current && !m_batchItemList.isEmpty()) {
        current = m_batchItemList.first();
        makeCurrent(current);
    }
    emit signal_useIsFixUpdateParamWidget(current && current->getBatchItemIsFixed());
}

void MultiBatchInfoListWidget::setSelectAllLook(bool pressed)
{
    if (pressed) {
        m_selectAllBtn->setToolTip(tr("取消全选"));
        m_selectAllBtn->setObjectName(QStringLiteral("BatchSelectAllBtnPressed"));
    } else {
        m_selectAllBtn->setToolTip(tr("全选"));
        m_selectAllBtn->setObjectName(QStringLiteral("BatchSelectAllBtn"));
    }
    // Qt does not evaluate the object name in a style sheet again when the name changes; setting
    // the sheet anew makes the button take the other look.
    m_selectAllBtn->setStyleSheet(m_styleSheet);
}

// Only a list with every row checked counts as all selected. Checked, checked, unchecked is mixed
// and gives false; all unchecked is not mixed, but `first` is false, so that gives false too. An
// empty list leaves the button as it is.
void MultiBatchInfoListWidget::updateItemCheckBoxState()
{
    if (m_batchItemList.isEmpty())
        return;
    const bool first = m_batchItemList.first()->getBatchItemIsChecked();
    bool mixed = false;
    for (const BatchItemWidget *row : qAsConst(m_batchItemList))
        if (row->getBatchItemIsChecked() != first)
            mixed = true;
    m_isSelectAll = !mixed && first;
    setSelectAllLook(m_isSelectAll);
}

void MultiBatchInfoListWidget::slot_checkBoxClicked(BatchItemWidget *item)
{
    setDisplay(item, item->getBatchItemIsChecked());
    emit signal_rectListShow();
    updateItemCheckBoxState();
}

void MultiBatchInfoListWidget::slot_selectAllBtnClicked()
{
    if (m_batchItemList.isEmpty())
        return;
    // When all rows agree, their common state is turned round: all checked becomes all unchecked.
    // When they differ, the button's own last state is turned round instead, so with m_isSelectAll
    // false a mixed list becomes all checked.
    bool state = m_batchItemList.first()->getBatchItemIsChecked();
    for (const BatchItemWidget *row : qAsConst(m_batchItemList))
        if (row->getBatchItemIsChecked() != state) {
            state = m_isSelectAll;
            break;
        }
    m_isSelectAll = !state;
    setSelectAllLook(m_isSelectAll);
    for (BatchItemWidget *row : qAsConst(m_batchItemList)) {
        row->setBatchItemChecked(m_isSelectAll);
        setDisplay(row, m_isSelectAll);
    }
    emit signal_rectListShow();
}

// Leaves at most one row fixed: every other fixed row is released and its fix button hidden.
void MultiBatchInfoListWidget::slot_fixBtnClicked(BatchItemWidget *item)
{
    for (BatchItemWidget *row : qAsConst(m_batchItemList)) {
        if (row == item) {
            row->setBatchItemFixed(row->getBatchItemIsFixed());
            row->setFixBtnIsVisible(true);
        } else if (row->getBatchItemIsFixed()) {
            row->setBatchItemFixed(false);
            row->setFixBtnIsVisible(false);
        }
    }
    emit signal_useIsFixUpdateParamWidget(item->getBatchItemIsFixed());
}

void MultiBatchInfoListWidget::slot_delBtnClicked(BatchItemWidget *item)
{
    if (!m_batchItemList.contains(item))
        return;
    // Two batches always stay, so with two rows the user gets a message instead of the question.
    if (m_batchItemList.size() <= 2) {
        MultiBatchViews::warningBox(window(), tr("提示"), tr("不能删除。"), tr("确定"));
        return;
    }
    if (MultiBatchViews::questionBox(window(), tr("提示"),
                                     tr("是否删除当前所选批次的信息？"),
                                     tr("是"), tr("否"))
        == 0)
        return;
    // The question box lets other events run while it is open, so the row may be gone by the time
    // it is answered.
    if (!m_batchItemList.contains(item))
        return;
    // Has to be read before the row leaves the list, as it decides whether another batch must take
    // over.
    const bool wasCurrent = item->getBatchItemIsPressed();
    removeRow(item, false);
    if (wasCurrent) {
        takeOverCurrent();
        return;
    }
    defaultSelectedBatchItem();
    emit signal_updateAreaState();
    emit signal_rectListShow(); // the removed batch's areas leave the previewer
}

void MultiBatchInfoListWidget::takeOverCurrent()
{
    // The panels still show the removed batch; what is typed there would go
    // to the batch that is current now, so they follow it as on a click.
    if (!m_batchItemList.isEmpty())
        slot_selectedCurrentItem(m_batchItemList.first());
}

void MultiBatchInfoListWidget::slot_resetBtnClicked()
{
    if (m_batchItemList.size() < 3)
        return;
    bool currentRemoved = false;
    while (m_batchItemList.size() > 2) {
        // Remembers whether the current row was among those removed, since it cannot be asked once
        // it is destroyed. With five rows, the fifth, fourth and third go in that order.
        currentRemoved = currentRemoved || m_batchItemList.last()->getBatchItemIsPressed();
        removeRow(m_batchItemList.last(), true);
    }
    m_batchItemNameMap.clear();
    for (BatchItemWidget *row : qAsConst(m_batchItemList))
        m_batchItemNameMap.insert(row, row->getBatchItemText());
    if (currentRemoved) {
        takeOverCurrent();
        return;
    }
    defaultSelectedBatchItem();
    emit signal_updateAreaState();
    emit signal_rectListShow();
}

// The old rows go first and take their batches out of the model, so the keys read afterwards
// belong to the batches that remain. Each of those gets a row under its own uuid. Without any, the
// two default batches are made, so there is a first row to select.
void MultiBatchInfoListWidget::rebuildFromModel()
{
    deleteUIData();
    BatchModelManager *model = BatchModelManager::instance();
    for (const QString &key : model->getBatchKeys()) {
        SingleBatchData *batch = model->getSingleBatchDataToStr(key);
        if (!batch)
            continue;
        addBatchItem(batch->BatchName, true, QUuid(key));
    }
    if (m_batchItemList.isEmpty())
        addDefaultUI();
    BatchItemWidget *first = m_batchItemList.first();
    makeCurrent(first);
}

// Applies only to a session opened from a file: batches can then be neither added nor reset, and
// each row is told that it comes from a file.
void MultiBatchInfoListWidget::updateUIUsedFile()
{
    if (BatchModelManager::instance()->getOpreType() != OpreType_FromFile)
        return;
    m_addBtn->setEnabled(false);
    m_resetBtn->setEnabled(false);
    rebuildFromModel();
    for (BatchItemWidget *row : qAsConst(m_batchItemList))
        row->setBIsLoadFromFile(true);
    emit signal_updateItemColorValue();
}

// Unlike updateUIUsedFile, this leaves adding and resetting open after the rows are rebuilt.
void MultiBatchInfoListWidget::updateUIUsedImportFile()
{
    m_addBtn->setEnabled(true);
    m_resetBtn->setEnabled(true);
    m_selectAllBtn->setObjectName(QStringLiteral("BatchSelectAllBtn"));
    m_selectAllBtn->setToolTip(tr("全选"));
    m_selectAllBtn->setStyleSheet(m_styleSheet);
    rebuildFromModel();
}

// Covers adding, resetting and deleting only; rows can still be selected and checked.
void MultiBatchInfoListWidget::setBatchWidgetDisabeld(bool disabled)
{
    m_addBtn->setDisabled(disabled);
    m_resetBtn->setDisabled(disabled);
    for (BatchItemWidget *row : qAsConst(m_batchItemList))
        row->setDelBtnDisabeld(disabled);
}

QStringList MultiBatchInfoListWidget::getBatchItemsNameList() const
{
    BatchModelManager *model = BatchModelManager::instance();
    const SingleBatchData *selected = model->getSingleBatchData(model->getSelectedBatch());
    QStringList names;
    for (const BatchItemWidget *row : m_batchItemList) {
        // The map's keys are non-const pointers, hence the cast; the row is only looked up, not
        // changed.
        const QString name = m_batchItemNameMap.value(const_cast<BatchItemWidget *>(row));
        // The selected batch is told apart by its name and not by its uuid, so a row of the same
        // name is left out as well.
        if (selected && name == selected->BatchName)
            continue;
        names << name;
    }
    return names;
}

// Only the current row's line edit counts; with no row pressed the answer is false.
bool MultiBatchInfoListWidget::selectBatchItemHasFocus() const
{
    for (const BatchItemWidget *row : m_batchItemList)
        if (row->getBatchItemIsPressed())
            return row->getBatchLineEditHasFocus();
    return false;
}

// Answers a row that asks for the names in use. The list includes the row's own name.
void MultiBatchInfoListWidget::slot_batchItemsName(BatchItemWidget *item)
{
    item->setBatchItemNameList(m_batchItemNameMap.values());
}

void MultiBatchInfoListWidget::slot_batchItemNameChanged(QString text, BatchItemWidget *item)
{
    // Writing through operator[] would add a key for a row that has been removed, and the map
    // would no longer match the list.
    if (!m_batchItemNameMap.contains(item))
        return;
    m_batchItemNameMap[item] = text;
    if (SingleBatchData *batch = batchOf(item))
        batch->BatchName = text;
}
