// Lamp-panel mode and the sample and apply areas of the screen view.
#include "multibatchviewcontentwidget.h"

#include "batchadjustscreen.h"
#include "batchmodelmanager.h"
#include "cabinetinfo.h"
#include "multibatchdata.h"

#include <QLabel>
#include <QLayout>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>

Q_DECLARE_LOGGING_CATEGORY(lcMultiBatchView)

using MultiBatchViews::CardAreaIndex;

namespace {
// Adds up in 64 bits. Areas that overlap count twice, so the sum equals the covered surface only
// while the areas are disjoint.
qint64 pixelSum(const QList<ScanBoardSelectedAreaInfo *> &areas)
{
    qint64 sum = 0;
    for (const ScanBoardSelectedAreaInfo *area : areas)
        sum += MultiBatchViews::firstRectPixelArea(area);
    return sum;
}

// Takes the first rectangle of each area, which is the only one addSelectedToAreas() stores. Areas
// without a rectangle are skipped, since first() must not be called on an empty list, so the
// result can be shorter than the input.
QList<QRect> firstRects(const QList<ScanBoardSelectedAreaInfo *> &areas)
{
    QList<QRect> rects;
    for (const ScanBoardSelectedAreaInfo *area : areas)
        if (!area->SelectedRectInSB.isEmpty())
            rects << area->SelectedRectInSB.first();
    return rects;
}

// Picks the areas whose IsAdjusted flag is set. The result shares the pointers with the input and
// owns nothing.
QList<ScanBoardSelectedAreaInfo *> markedAreas(const QList<ScanBoardSelectedAreaInfo *> &areas)
{
    QList<ScanBoardSelectedAreaInfo *> result;
    for (ScanBoardSelectedAreaInfo *area : areas)
        if (area->IsAdjusted)
            result << area;
    return result;
}
} // namespace

// Chains the item's double-click signal to the scene's signal of the same name, or breaks that
// chain. Qt::UniqueConnection matters because the judgement switches the relay on again on every
// pass: without it one double click would be emitted several times. Switching off a relay that is
// not connected does no harm.
void MultiBatchViewContentWidget::setCabinetRelay(MultiBatchGraphicsItem *item, bool on)
{
    if (on)
        connect(item, &MultiBatchGraphicsItem::signal_itemDoubleClick, m_cabinetScene,
                &MultiBatchGraphicsScene::signal_itemDoubleClick, Qt::UniqueConnection);
    else
        disconnect(item, &MultiBatchGraphicsItem::signal_itemDoubleClick, m_cabinetScene,
                   &MultiBatchGraphicsScene::signal_itemDoubleClick);
}

// The area operations set Qt::NoFocus while they run and Qt::StrongFocus at the end. A button that
// is disabled while it has the focus passes it on, and a spin box that gains and then loses the
// focus emits editingFinished, whose handler rebuilds the lamp panels.
void MultiBatchViewContentWidget::setLampSizeBoxesFocusPolicy(Qt::FocusPolicy policy)
{
    m_lampWidthSpin->setFocusPolicy(policy);
    m_lampHeightSpin->setFocusPolicy(policy);
}

// Lamp-panel mode

void MultiBatchViewContentWidget::buildJudgeIndexes(JudgeIndexes &indexes) const
{
    // The current batch is read from the cache as it stands, with no refresh here. Without a
    // current batch the sample and apply indexes stay empty and only the other batches count.
    if (m_curBatch) {
        indexes.sample.add(m_curBatch->ListAreaInfo);
        indexes.apply.add(m_curBatch->ListApplyAreaInfo);
    }
    const QString selectedKey = m_selectedBatchUuid.toString();
    const QMap<QString, SingleBatchData *> batches = BatchModelManager::instance()->getBatchList();
    for (auto it = batches.cbegin(); it != batches.cend(); ++it) {
        // The current batch was added above, so counting it here again would make its cabinets
        // look covered too early. Null entries of the map are skipped.
        if (it.key() == selectedKey || !it.value())
            continue;
        indexes.otherSample.add(it.value()->ListAreaInfo);
        indexes.otherApply.add(it.value()->ListApplyAreaInfo);
    }
}

// Judges every cabinet of the screen against one set of indexes, so the batch lists are walked
// once and not once per cabinet.
void MultiBatchViewContentWidget::judgeEnterLampMode()
{
    JudgeIndexes indexes;
    buildJudgeIndexes(indexes);
    for (MultiBatchGraphicsItem *item : cabinetItems())
        judgeOneCabinet(item, item->cabinetInfo(), indexes);
}

void MultiBatchViewContentWidget::judgeEnterLampModeOneCab(MultiBatchGraphicsItem *item, CabinetInfo *cabinet)
{
    JudgeIndexes indexes;
    buildJudgeIndexes(indexes);
    judgeOneCabinet(item, cabinet, indexes);
}

// Decides whether a cabinet can still be opened in lamp-panel mode. It adds up the pixels that the
// current batch and the other batches already hold on its card and compares them with the
// cabinet's size. While some pixels are free, the double click stays available.
void MultiBatchViewContentWidget::judgeOneCabinet(MultiBatchGraphicsItem *item, CabinetInfo *cabinet,
                                                  const JudgeIndexes &indexes)
{
    if (!item || !cabinet)
        return;
    const QList<ScanBoardSelectedAreaInfo *> sample = indexes.sample.areasOf(cabinet);
    const QList<ScanBoardSelectedAreaInfo *> apply = indexes.apply.areasOf(cabinet);
    const qint64 otherSampleSum = pixelSum(indexes.otherSample.areasOf(cabinet));
    const qint64 otherApplySum = pixelSum(indexes.otherApply.areasOf(cabinet));
    const QList<QRect> sampleRects = firstRects(sample);
    const QList<QRect> applyRects = firstRects(apply);
    // An empty list makes no call here, so this pass adds colours but does not take them away.
    // updateAreaState() makes the call for empty lists too.
    if (!sampleRects.isEmpty())
        item->setCabinetItemBgColor(BgSample, sampleRects);
    if (!applyRects.isEmpty())
        item->setCabinetItemBgColor(BgApply, applyRects);
    const qint64 sampleSum = pixelSum(sample);
    const qint64 applySum = pixelSum(apply);
    // Both factors are widened before the multiplication, so the product is formed in 64 bits.
    const qint64 total = qint64(cabinet->getWidth()) * qint64(cabinet->getHeight());
    qCDebug(lcMultiBatchView) << "applyArea............." << applySum;
    qCDebug(lcMultiBatchView) << "sampleArea............." << sampleSum;
    qCDebug(lcMultiBatchView) << "otherApplyArea............." << otherApplySum;
    qCDebug(lcMultiBatchView) << "otherSampleArea............." << otherSampleSum;
    qCDebug(lcMultiBatchView) << "totalArea............." << total;
    // A 128 x 128 cabinet has 16384 pixels. With a 64 x 128 sample area (8192) and an apply area
    // of the same size in another batch, the sum is 16384 and the cabinet is covered; with the
    // sample area alone it is not. A cabinet of size zero always counts as covered.
    const bool covered = total <= sampleSum + applySum + otherApplySum + otherSampleSum;
    item->setBIsAddToSampleArea(covered);
    item->setBIsAddToApplyArea(covered);
    // The tooltip offers the double click, so it is set and cleared together with the relay that
    // makes the double click work.
    if (!covered) {
        item->setToolTip(tr("双击查看详情"));
        setCabinetRelay(item, true);
    } else {
        item->setToolTip(QString());
        setCabinetRelay(item, false);
    }
}

// Switches from the cabinet view to the lamp panels of one cabinet: it records the cabinet, swaps
// the views, fills the card bar, builds the panels and fits the view. A null cabinet leaves the
// widget as it was.
void MultiBatchViewContentWidget::slot_itemDoubleClick(MultiBatchGraphicsItem *pMultiBatchGraphicsItem,
                                                       CabinetInfo *pCabinetInfo)
{
    if (!pCabinetInfo)
        return;
    // Set first because the later steps depend on it: calculLampItemSize() hands m_curCabinet to
    // the scene, and the current view and scene follow the mode flag.
    m_curCabinet = pCabinetInfo;
    m_curCabinetItem = pMultiBatchGraphicsItem;
    m_isCabinetMode = false;
    m_cardInfoFrame->show();
    m_lampView->show();
    m_cabinetView->hide();
    m_returnBtn->show();
    m_returnSplitLine->show();
    // All four operations start disabled, on the buttons here and on the lamp scene's actions
    // below, so that both ways to reach an operation agree.
    for (QPushButton *button : {m_addToSampleBtn, m_removeSampleBtn, m_addToApplyBtn, m_removeApplyBtn})
        button->setEnabled(false);
    m_lampScene->setAddToSampleAreaActionIsEnable(false);
    m_lampScene->setRemoveSampleAreaActionIsEnable(false);
    m_lampScene->setAddToApplyAreaActionIsEnable(false);
    m_lampScene->setRemoveApplyAreaActionIsEnable(false);

    // The address counts from one while the stored numbers count from zero: device 0, port 1,
    // connection 4 reads (1-2-5). Without a device the -1 shows as 0 in the first place.
    const qint8 deviceId = pCabinetInfo->getDeviceInfo() ? pCabinetInfo->getDeviceInfo()->getDeviceID() : qint8(-1);
    m_cardAddressLabel->setText(QStringLiteral("(%1-%2-%3)")
                                    .arg(int(deviceId) + 1)
                                    .arg(int(pCabinetInfo->getUnPortID()) + 1)
                                    .arg(int(pCabinetInfo->getUnConnectID()) + 1));
    m_posXLabel->setText(QString::number(pCabinetInfo->getPositionX()));
    m_posYLabel->setText(QString::number(pCabinetInfo->getPositionY()));
    m_widthLabel->setText(QString::number(pCabinetInfo->getWidth()));
    m_heightLabel->setText(QString::number(pCabinetInfo->getHeight()));

    // A cabinet may have no record. The panels then get 16 x 16, the same size
    // calculLampItemSize() falls back to.
    const ScannerBoardInfo *record = BatchModelManager::instance()->getScannerBoardInfo(pCabinetInfo);
    const int lampWidth = record ? record->lampWidth() : 16;
    const int lampHeight = record ? record->lampHeight() : 16;
    // The range must be set before the value, or the value would be clamped to the limits of the
    // cabinet opened before. For a cabinet smaller than 16, Qt makes 16 the only legal value.
    m_lampWidthSpin->setRange(16, int(pCabinetInfo->getWidth()));
    m_lampHeightSpin->setRange(16, int(pCabinetInfo->getHeight()));
    m_lampWidthSpin->setValue(lampWidth);
    m_lampHeightSpin->setValue(lampHeight);
    // Called directly because setValue() does not emit editingFinished, so the spin boxes' handler
    // would not build the panels.
    calculLampItemSize(lampWidth, lampHeight, int(pCabinetInfo->getWidth()), int(pCabinetInfo->getHeight()));
    // The lamp-panel view just appeared: give it its size before fitting.
    if (layout())
        layout()->activate();
    // The lamp panel opens at its own corner, as the user then keeps it.
    m_keepFitted = false;
    slot_zoomToFitToolButtonClicked();
    m_lampView->horizontalScrollBar()->setValue(0);
    m_lampView->verticalScrollBar()->setValue(0);
    // Areas made in lamp mode store the exact rectangle of a panel, and removal looks for that
    // same rectangle. If the panel size changed while such areas exist, a stored 16 x 16 rectangle
    // would match no panel of a 32 x 32 grid, so the boxes stay locked until the card is free of
    // areas.
    const bool locked = MultiBatchViews::anyBatchHasAreaOnCard(pCabinetInfo);
    m_lampWidthSpin->setEnabled(!locked);
    m_lampHeightSpin->setEnabled(!locked);
}

// Cuts the cabinet into a grid of panels, row by row, and passes them to the lamp scene. The
// divisions round up, so a remainder gets a narrower last column or a lower last row. A cabinet
// width or height of zero gives an empty list.
void MultiBatchViewContentWidget::calculLampItemSize(int lampWidth, int lampHeight, int cabinetWidth,
                                                     int cabinetHeight)
{
    // A size that cannot divide falls back to the records' default.
    if (lampWidth < 1)
        lampWidth = 16;
    if (lampHeight < 1)
        lampHeight = 16;
    const int rows = cabinetHeight > 0 ? (cabinetHeight + lampHeight - 1) / lampHeight : 0;
    // With a cabinet width of 100 and a lamp width of 16 this is (100 + 15) / 16 = 7 columns; a
    // width of 128 gives exactly 8.
    const int columns = cabinetWidth > 0 ? (cabinetWidth + lampWidth - 1) / lampWidth : 0;
    QList<LampPanelInfo *> panels;
    panels.reserve(rows * columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto *panel = new LampPanelInfo;
            // Panels are placed 50 units in from the scene's origin. The area operations subtract
            // the same 50 to get back to cabinet coordinates, so the three places must change
            // together.
            panel->setLampPanelX(unsigned(50 + c * lampWidth));
            panel->setLampPanelY(unsigned(50 + r * lampHeight));
            // The last column takes the remainder if there is one. For width 100 and lamp width 16
            // it starts at 50 + 6 * 16 = 146 and is 100 % 16 = 4 wide, so it ends at the cabinet's
            // edge. With no remainder it keeps the full lamp width.
            const int w = (c == columns - 1 && cabinetWidth % lampWidth) ? cabinetWidth % lampWidth : lampWidth;
            const int h = (r == rows - 1 && cabinetHeight % lampHeight) ? cabinetHeight % lampHeight : lampHeight;
            panel->setLampPanelWidth(unsigned(w));
            panel->setLampPanelHeight(unsigned(h));
            panels << panel;
        }
    }
    m_lampScene->addLampPanels(panels, m_curCabinet);
}

// Rebuilds the panels from both boxes and stores both sizes in the cabinet's record, from which
// slot_itemDoubleClick() reads them the next time. Without a record the new size lasts only until
// the cabinet is opened again.
void MultiBatchViewContentWidget::slot_wSpinBoxEditingFinished()
{
    if (!m_curCabinet)
        return;
    calculLampItemSize(m_lampWidthSpin->value(), m_lampHeightSpin->value(), int(m_curCabinet->getWidth()),
                       int(m_curCabinet->getHeight()));
    if (ScannerBoardInfo *record = BatchModelManager::instance()->getScannerBoardInfo(m_curCabinet)) {
        record->setLampWidth(m_lampWidthSpin->value());
        record->setLampHeight(m_lampHeightSpin->value());
    }
}

// The grid depends on both sizes, so a new height takes the same path as a new width.
void MultiBatchViewContentWidget::slot_hSpinBoxEditingFinished()
{
    slot_wSpinBoxEditingFinished();
}

// Lamp mode changes areas without touching the tooltip or the double-click relay of the cabinet
// item, so that cabinet is judged again on the way back. Four 64 x 64 areas added there fill a 128
// x 128 cabinet (4 * 4096 = 16384), and it can then no longer be opened by a double click.
void MultiBatchViewContentWidget::slot_returnToolButtonClicked()
{
    restoreData();
    if (m_curCabinetItem) {
        m_curCabinetItem->setSelected(false);
        judgeEnterLampModeOneCab(m_curCabinetItem, m_curCabinet);
    }
}

// Areas

ScanBoardSelectedAreaInfo *MultiBatchViewContentWidget::newAreaForCabinet(CabinetInfo *cabinet) const
{
    auto *area = new ScanBoardSelectedAreaInfo;
    ScanBoardRegionInfo *region = area->ScanBoardInfo;
    // The region that comes with the area is used if there is one; otherwise a new one is created
    // and attached, so the lines below can rely on it.
    if (!region) {
        region = new ScanBoardRegionInfo;
        area->setScanBoardInfo(region);
    }
    region->setXInPort(0);
    region->setYInPort(0);
    region->setConnectIndex(cabinet->getUnConnectID());
    region->setHeight(int(cabinet->getHeight()));
    region->setWidth(int(cabinet->getWidth()));
    region->setX(cabinet->getPositionY());
    region->setY(cabinet->getPositionX());
    region->setPortIndex(int(cabinet->getUnPortID()));
    const DeviceBaseInfo *device = cabinet->getDeviceInfo();
    // A sender index of -1 together with an empty port name marks a cabinet without a device.
    region->setSenderIndex(device ? int(device->getDeviceID()) : -1);
    region->PortName = device ? device->getCommPortName() : QString();
    region->ScreenName = cabinet->getScreenName();
    return area;
}

// Creates one area per selected item and appends it to the sample or the apply list of the current
// batch. In cabinet mode the area spans the whole cabinet, in lamp mode one panel. A sample area
// also gets a BatchStateData at the same index of BatchSData, and removal relies on this pairing.
void MultiBatchViewContentWidget::addSelectedToAreas(bool sample)
{
    if (!m_curBatch)
        return;
    setLampSizeBoxesFocusPolicy(Qt::NoFocus);
    const enum_ItemBgColor kind = sample ? BgSample : BgApply;
    for (MultiBatchGraphicsItem *item : selectedBatchItems()) {
        CabinetInfo *c = item->cabinetInfo();
        if (!c)
            continue;
        LampPanelInfo *p = item->lampPanelInfo();
        // Both checks stand before newAreaForCabinet(), so a skipped item allocates nothing. The
        // panel is required only in lamp mode.
        if (!m_isCabinetMode && !p)
            continue;
        const QPoint o = BatchAdjustScreen::getCabPoint(c);
        ScanBoardSelectedAreaInfo *area = newAreaForCabinet(c);
        // The cabinet's position relative to the origin from getCabPoint(), with both offsets
        // taken off. With position 300, origin 100 and offsets 20 and 10 the base is 170, and a
        // panel 32 into the cabinet is stored at 202.
        const double baseX = c->getPosX() - o.x() - c->getOffsetX() - c->getScreenOffsetX();
        const double baseY = c->getPosY() - o.y() - c->getOffsetY() - c->getScreenOffsetY();
        QRect rect;
        if (m_isCabinetMode) {
            rect = QRect(0, 0, int(c->getWidth()), int(c->getHeight()));
            area->SelectedSbPosInScreen = QPoint(int(baseX), int(baseY));
        } else {
            // Taking off the 50 units of placement makes the rectangle relative to the cabinet: a
            // panel at 146 in the scene starts at 96.
            rect = QRect(int(p->lampPanelX()) - 50, int(p->lampPanelY()) - 50, int(p->lampPanelWidth()),
                         int(p->lampPanelHeight()));
            area->SelectedSbPosInScreen = QPoint(int(baseX + rect.x()), int(baseY + rect.y()));
        }
        area->SelectedRectInSB = {rect};
        if (sample) {
            m_curBatch->ListAreaInfo << area;
            // Appended in the same step as the area, so that entry i of BatchSData describes entry
            // i of ListAreaInfo. Apply areas have no such entry.
            auto *state = new BatchStateData;
            state->SelectHeight = rect.height();
            state->SelectWidth = rect.width();
            // The start is the cabinet's own position in cabinet mode, but the offset inside the
            // cabinet in lamp mode.
            state->StartX = m_isCabinetMode ? c->getPositionX() : rect.x();
            state->StartY = m_isCabinetMode ? c->getPositionY() : rect.y();
            m_curBatch->BatchSData << state;
        } else {
            m_curBatch->ListApplyAreaInfo << area;
        }
        // selectedBatchItems() returned a list of its own, so deselecting items here does not
        // disturb the loop.
        item->setSelected(false);
        if (m_isCabinetMode) {
            // The whole cabinet is taken now, so the offer to open it goes away along with the
            // double click.
            item->setCabinetItemBgColor(kind, {QRect(0, 0, int(c->getWidth()), int(c->getHeight()))});
            item->setToolTip(QString());
            setCabinetRelay(item, false);
        } else {
            // The colour rectangle starts at 0, 0 because it is measured from the panel's own
            // corner, unlike the stored area, which is measured from the cabinet's.
            item->setLampItemBgColor(kind, {QRect(0, 0, int(p->lampPanelWidth()), int(p->lampPanelHeight()))});
        }
    }
    if (!m_isCabinetMode) {
        m_lampWidthSpin->setEnabled(false);
        m_lampHeightSpin->setEnabled(false);
    }
    if (sample) {
        setAddToSampleEnable(false, m_isCabinetMode);
        setAddToApplyEnable(false, m_isCabinetMode);
    } else {
        setAddToApplyEnable(false, m_isCabinetMode);
        setAddToSampleEnable(false, m_isCabinetMode);
    }
    setLampSizeBoxesFocusPolicy(Qt::StrongFocus);
}

// Takes the selected items out of the sample or the apply list and deletes the areas, together
// with their paired states for samples. In cabinet mode every area of that kind on the card goes,
// including those made panel by panel; in lamp mode only the one with the panel's exact rectangle.
void MultiBatchViewContentWidget::removeSelectedFromAreas(bool sample)
{
    if (!m_curBatch)
        return;
    setLampSizeBoxesFocusPolicy(Qt::NoFocus);
    // References into the batch, so every removal below changes the batch itself.
    QList<ScanBoardSelectedAreaInfo *> &areas = sample ? m_curBatch->ListAreaInfo : m_curBatch->ListApplyAreaInfo;
    QList<BatchStateData *> &states = m_curBatch->BatchSData;
    // Stays null unless a panel was handled in lamp mode, and the lock of the size boxes is then
    // left alone.
    CabinetInfo *lastLampCabinet = nullptr;
    for (MultiBatchGraphicsItem *item : selectedBatchItems()) {
        CabinetInfo *c = item->cabinetInfo();
        if (!c)
            continue;
        if (m_isCabinetMode) {
            QList<ScanBoardSelectedAreaInfo *> found;
            QList<BatchStateData *> foundStates;
            // Matches are only collected here. Removing them at once would shift the indexes by
            // which areas and states belong together: if the second area matches, its state is the
            // second one as well.
            for (int i = 0; i < areas.size(); ++i) {
                if (!MultiBatchViews::areaOnCabinetCard(areas.at(i), c))
                    continue;
                found << areas.at(i);
                // The state list may be shorter than the area list, so the index is checked before
                // it is used.
                if (sample && i < states.size())
                    foundStates << states.at(i);
            }
            // Each found entry leaves its list by identity, so an equal twin
            // elsewhere in the list is never mistaken for it.
            for (ScanBoardSelectedAreaInfo *area : qAsConst(found)) {
                areas.removeOne(area);
                delete area;
            }
            for (BatchStateData *state : qAsConst(foundStates)) {
                states.removeOne(state);
                delete state;
            }
            item->setSelected(false);
            item->setToolTip(tr("双击查看详情"));
            setCabinetRelay(item, true);
        } else {
            LampPanelInfo *p = item->lampPanelInfo();
            if (!p)
                continue;
            // Must be computed exactly as in addSelectedToAreas(), because the search below
            // compares whole rectangles.
            const QRect panelRect(int(p->lampPanelX()) - 50, int(p->lampPanelY()) - 50, int(p->lampPanelWidth()),
                                  int(p->lampPanelHeight()));
            for (int i = 0; i < areas.size(); ++i) {
                ScanBoardSelectedAreaInfo *area = areas.at(i);
                // The empty check has to come before first(), which needs at least one element.
                if (!MultiBatchViews::areaOnCabinetCard(area, c) || area->SelectedRectInSB.isEmpty()
                    || area->SelectedRectInSB.first() != panelRect)
                    continue;
                // The area and its state leave at the same index, which keeps the two lists in
                // step. The loop ends right after, so one area goes per panel and i is not used on
                // the shortened list.
                delete areas.takeAt(i);
                if (sample && i < states.size())
                    delete states.takeAt(i);
                break;
            }
            item->setSelected(false);
            item->setLampItemBgColor(BgNormal, {QRect(0, 0, int(p->lampPanelWidth()), int(p->lampPanelHeight()))});
            lastLampCabinet = c;
        }
    }
    if (lastLampCabinet) {
        // Asked again after the loop, as other panels of the card or other batches may still hold
        // areas: with two panels added and one removed, the boxes stay locked.
        const bool locked = MultiBatchViews::anyBatchHasAreaOnCard(lastLampCabinet);
        m_lampWidthSpin->setEnabled(!locked);
        m_lampHeightSpin->setEnabled(!locked);
    }
    if (sample) {
        setRemoveFromSampleEnable(false, m_isCabinetMode);
        setRemoveFromApplyEnable(false, m_isCabinetMode);
    } else {
        setRemoveFromApplyEnable(false, m_isCabinetMode);
        setRemoveFromSampleEnable(false, m_isCabinetMode);
    }
    // The cabinet branch above changes lists but no colours, so this call brings the cabinet items
    // in line with what is left. It refreshes the batch cache, so it comes after the last use of
    // the references into the batch.
    updateAreaState();
    setLampSizeBoxesFocusPolicy(Qt::StrongFocus);
}

void MultiBatchViewContentWidget::slot_addToSmapleAreaClicked()
{
    addSelectedToAreas(true);
}

void MultiBatchViewContentWidget::slot_addToApplyAreaClicked()
{
    addSelectedToAreas(false);
}

void MultiBatchViewContentWidget::slot_removeSampleAreaClicked()
{
    removeSelectedFromAreas(true);
}

void MultiBatchViewContentWidget::slot_removeApplyAreaClicked()
{
    removeSelectedFromAreas(false);
}

// Repaints the cabinet items from the batch lists: first the areas of all other batches, then
// those of the current one. The cache is refreshed first because the selected key, which separates
// the two groups, comes from it.
void MultiBatchViewContentWidget::updateAreaState()
{
    refreshBatchCache();
    const QString selectedKey = m_selectedBatchUuid.toString();
    QList<ScanBoardSelectedAreaInfo *> otherSample;
    QList<ScanBoardSelectedAreaInfo *> otherApply;
    const QMap<QString, SingleBatchData *> batches = BatchModelManager::instance()->getBatchList();
    for (auto it = batches.cbegin(); it != batches.cend(); ++it) {
        if (it.key() == selectedKey || !it.value())
            continue;
        // Only areas of this screen are kept before they are grouped by card, which leaves less to
        // index.
        otherSample << getCurrentScreenAreaInfo(it.value()->ListAreaInfo);
        otherApply << getCurrentScreenAreaInfo(it.value()->ListApplyAreaInfo);
    }
    const CardAreaIndex sampleIndex(otherSample);
    const CardAreaIndex applyIndex(otherApply);
    for (MultiBatchGraphicsItem *item : cabinetItems()) {
        const QList<ScanBoardSelectedAreaInfo *> s = sampleIndex.areasOf(item->cabinetInfo());
        const QList<ScanBoardSelectedAreaInfo *> a = applyIndex.areasOf(item->cabinetInfo());
        // Called for empty lists too, so that a cabinet whose last area has gone is updated as
        // well.
        item->setCabinetItemBgColor(BgOtherSample, getCurrentCabinetSampleRect(s, false));
        item->setCabinetItemBgColor(BgOtherApply, getCurrentCabinetSampleRect(a, false));
        // Adjusted areas are passed twice, once under their own kind and once here. Of three
        // sample areas with one adjusted, all three go to BgOtherSample and that one also to
        // BgOtherApplied.
        item->setCabinetItemBgColor(BgOtherApplied,
                                    getCurrentCabinetSampleRect(markedAreas(s), false)
                                        + getCurrentCabinetSampleRect(markedAreas(a), false));
    }
    updateScreenItemState(m_curBatch, BgSample, BgApply);
}

// Paints one batch's areas under the two kinds given, and the adjusted ones of both lists as
// BgApplied. Without a batch it returns before touching any item, so the colours already set
// remain.
void MultiBatchViewContentWidget::updateScreenItemState(SingleBatchData *batch, enum_ItemBgColor sampleKind,
                                                        enum_ItemBgColor applyKind)
{
    if (!batch)
        return;
    // The lists are filtered and grouped once before the loop, so each cabinet only looks up its
    // own card.
    const CardAreaIndex sampleIndex(getCurrentScreenAreaInfo(batch->ListAreaInfo));
    const CardAreaIndex applyIndex(getCurrentScreenAreaInfo(batch->ListApplyAreaInfo));
    for (MultiBatchGraphicsItem *item : cabinetItems()) {
        const QList<ScanBoardSelectedAreaInfo *> s = sampleIndex.areasOf(item->cabinetInfo());
        const QList<ScanBoardSelectedAreaInfo *> a = applyIndex.areasOf(item->cabinetInfo());
        item->setCabinetItemBgColor(sampleKind, getCurrentCabinetSampleRect(s, false));
        item->setCabinetItemBgColor(applyKind, getCurrentCabinetSampleRect(a, false));
        item->setCabinetItemBgColor(BgApplied, getCurrentCabinetSampleRect(markedAreas(s), false)
                                                   + getCurrentCabinetSampleRect(markedAreas(a), false));
    }
}

// Repaints the current batch only, which picks up areas whose IsAdjusted flag has been set. The
// colours of the other batches are left as they are; updateAreaState() is the call that repaints
// those too.
void MultiBatchViewContentWidget::areaAdjustFinished()
{
    refreshBatchCache();
    updateScreenItemState(m_curBatch, BgSample, BgApply);
}
