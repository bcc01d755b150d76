// The adjustment steps of the coefficient panel: start and end, manual
// steps, withdraw, balance, apply and withdraw all, and the enable rules.
#include "multibatchcoefficientadjustwidget.h"

#include "balanceadjustdialog.h"
#include "batchadjustscreen.h"
#include "batchmodelmanager.h"
#include "coefadjuestcmd.h"
#include "elidingcontrols.h"
#include "multibatchcontroller.h"
#include "multibatchdata.h"
#include "multibatchscreenpreviewer.h"
#include "multibatchutils.h"
#include "multibatchviewsupport.h"
#include "rgbcoefficientadjustwidget.h"

#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace {
// The function-local static is built at first use, so the replacements can be set before any
// widget exists. Its functions start empty, which selects the controller.
MultiBatchCoefficientAdjustWidget::ControllerCalls &callsRef()
{
    static MultiBatchCoefficientAdjustWidget::ControllerCalls calls;
    return calls;
}

// Flattens a batch's set into the nine values the RGB editor takes, in the order
// convertToCoefficient() gives them; loadRightAdjustValue() reads the same order as three rows of
// three.
AdjustValue rgbValues(const BatchCoefficient &set)
{
    Coefficient c;
    MultiBatchController::convertToCoefficient(set, c);
    AdjustValue value;
    value.type = RgbMode;
    for (int i = 0; i < 9; ++i)
        value.value[i] = c.at(i);
    return value;
}
} // namespace

void MultiBatchCoefficientAdjustWidget::setControllerCalls(const ControllerCalls &calls)
{
    callsRef() = calls;
}

// The return value tells only whether the request was accepted. The outcome of the write arrives
// later through slot_completeUpdateAdjust(), so callers connect that slot before calling this.
bool MultiBatchCoefficientAdjustWidget::sendCoefficients(const QString &uuid, const BatchCoefficient &set,
                                                         update_type kind)
{
    return callsRef().send ? callsRef().send(uuid, set, kind)
                           : MultiBatchController::instance()->sendSelectedBatchCoef(uuid, set, kind);
}

void MultiBatchCoefficientAdjustWidget::buildStepConnections()
{
    for (RGBCoefficientAdjustWidget *editor : {m_rgbAdjustWidget, m_hsiAdjustWidget})
        connect(editor, &RGBCoefficientAdjustWidget::signal_valueChanged, this,
                &MultiBatchCoefficientAdjustWidget::slot_valueChanged);
    connect(m_startAdjustCheckBox, &QCheckBox::clicked, this,
            &MultiBatchCoefficientAdjustWidget::slot_startAdjustCheckBoxClicked);
    // clicked() comes from the user and not from setChecked(), so loadRightAdjustValue() can
    // correct the two buttons without starting this slot again.
    connect(m_rgbRadioBtn, &QRadioButton::clicked, this, &MultiBatchCoefficientAdjustWidget::slot_radioBtnClicked);
    connect(m_hsiRadioBtn, &QRadioButton::clicked, this, &MultiBatchCoefficientAdjustWidget::slot_radioBtnClicked);
    connect(m_balanceAdjustBtn, &QPushButton::clicked, this,
            &MultiBatchCoefficientAdjustWidget::slot_balanceAdjustBtnClicked);
    connect(m_undoAdjustBtn, &QPushButton::clicked, this, &MultiBatchCoefficientAdjustWidget::slot_undoAdjustBtnClicked);
    connect(m_applyAdjustBtn, &QPushButton::clicked, this,
            &MultiBatchCoefficientAdjustWidget::slot_applyAdjustBtnClicked);
    connect(m_redoAllAdjustBtn, &QPushButton::clicked, this,
            &MultiBatchCoefficientAdjustWidget::slot_redoAllAdjustBtnClicked);
    // Slider and spin box share their slots: valueChanged() reports each change, while
    // sliderReleased() and editingFinished() mark the end of an input. editingFinished() also
    // comes when the field loses focus, so the value may be unchanged then.
    connect(m_tempSlider, &QSlider::valueChanged, this, &MultiBatchCoefficientAdjustWidget::slot_tempValueChanged);
    connect(m_tempSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MultiBatchCoefficientAdjustWidget::slot_tempValueChanged);
    connect(m_tempSlider, &QSlider::sliderReleased, this, &MultiBatchCoefficientAdjustWidget::slot_tempSliderReleased);
    connect(m_tempSpinBox, &QSpinBox::editingFinished, this,
            &MultiBatchCoefficientAdjustWidget::slot_tempSliderReleased);
    connect(m_tempUndoBtn, &QPushButton::clicked, this, &MultiBatchCoefficientAdjustWidget::slot_tempUndoBtnClicked);
}

// Looks the batch up on each call instead of keeping a pointer, so a changed selection or a
// deleted batch is noticed. The result can be null, and the step methods return early in that
// case.
SingleBatchData *MultiBatchCoefficientAdjustWidget::selectedBatch() const
{
    BatchModelManager *model = BatchModelManager::instance();
    return model->getSingleBatchData(model->getSelectedBatch());
}

void MultiBatchCoefficientAdjustWidget::showBusy(const QString &text)
{
    m_processingWidget->setTextLabelValue(text);
    m_processingWidget->showNormal();
}

void MultiBatchCoefficientAdjustWidget::hideBusy()
{
    m_processingWidget->setVisible(false);
}

// Drops the previous connection first, so that one completion runs the slot once. It must be
// called before the request is sent, or an outcome reported during the call would be missed.
void MultiBatchCoefficientAdjustWidget::connectCompletion(bool single)
{
    if (single || m_completionConnection)
        disconnect(m_completionConnection);
    m_completionConnection = connect(MultiBatchController::instance(), &MultiBatchController::signal_completeUpdateAdjust,
                                     this, &MultiBatchCoefficientAdjustWidget::slot_completeUpdateAdjust);
}

// Switches chroma correction on for the ports of all screens, not just those of the selected
// batch. It runs after a successful start and ahead of each apply and withdraw.
void MultiBatchCoefficientAdjustWidget::switchCorrectionOn()
{
    CoefAdjuestCmd::instance()->setHWCorrectionSwitchState(BatchAdjustScreen::instance()->getAllScreenPortInfo(), true,
                                                           CoefAdjuestCmd::ChromaCorrect);
}

void MultiBatchCoefficientAdjustWidget::setStartChecked(bool checked)
{
    // Without a click event: the box's clicked() does not run again.
    const QSignalBlocker block(m_startAdjustCheckBox);
    m_startAdjustCheckBox->setChecked(checked);
}

// Covers the parameter controls and both bottom buttons. The start box is left out, as it must
// stay usable to end the adjustment.
void MultiBatchCoefficientAdjustWidget::setStepControlsEnabled(bool enabled)
{
    initParamWidgetDisabled(!enabled);
    m_applyAdjustBtn->setEnabled(enabled);
    m_redoAllAdjustBtn->setEnabled(enabled);
}

// ---- start and end ----

QString MultiBatchCoefficientAdjustWidget::startFailureText() const
{
    using Problem = MultiBatchController::StartProblem;
    const MultiBatchController::StartFailure failure = MultiBatchController::instance()->lastStartFailure();
    const QString batch = failure.batchName;
    // Stays empty for problems that concern no single colour; the texts for those do not use it.
    QString colour;
    switch (failure.colour) {
    case Gun_Red: colour = tr("红"); break;
    case Gun_Green: colour = tr("绿"); break;
    case Gun_Blue: colour = tr("蓝"); break;
    default: break;
    }
    QString why;
    switch (failure.problem) {
    case Problem::None: break;
    case Problem::Busy: why = tr("上一个操作尚未结束，请稍候再试。"); break;
    case Problem::NoSampleArea:
        why = tr("批次“%1”没有样本区域：请在批次列表中选中它，在屏幕视图中选择箱体，然后点击“添加到样本区域”。")
                  .arg(batch);
        break;
    case Problem::NoMeasurement:
        // The two-argument arg() fills both places in one pass. A batch name that itself contains
        // "%2" is therefore kept as it is, which two chained calls would not ensure.
        why = tr("批次“%1”的%2色测量值为 0：请在“原始值设置”中输入它的亮度、Cx 和 Cy。").arg(batch, colour);
        break;
    case Problem::Unmeasured:
        why = tr("批次“%1”的%2色没有测量值：请在“原始值设置”中输入它的亮度、Cx 和 Cy。").arg(batch, colour);
        break;
    case Problem::TooFewBatches:
        why = tr("多批次调节至少需要两个批次：请用批次列表的“添加”按钮新建批次，并为每个批次添加样本区域。");
        break;
    case Problem::OutsideZone:
        // The colour stands twice in this text, and one arg() call fills both: for Gun_Red the two
        // %2 marks become 红.
        why = tr("批次“%1”的%2色坐标不在%2色范围内：请检查“原始值设置”中的 Cx 和 Cy。").arg(batch, colour);
        break;
    case Problem::CardUnread:
        why = tr("批次“%1”样本区域的接收卡没有返回校正系数：请检查该接收卡的连接后再试。").arg(batch);
        break;
    case Problem::NoInverse:
        why = tr("批次“%1”样本区域的接收卡中的校正系数无法使用：请先恢复该接收卡的校正系数后再试。").arg(batch);
        break;
    case Problem::NoStartingSet:
        why = tr("无法由各批次的测量值算出起始系数：请检查“原始值设置”中的亮度、Cx 和 Cy。");
        break;
    case Problem::WriteFailed: why = tr("接收卡没有接受起始系数：请检查接收卡的连接后再试。"); break;
    }
    // Without a known reason only the first sentence is shown; otherwise the reason follows on a
    // second line.
    return why.isEmpty() ? tr("无法开始调整。") : tr("无法开始调整。") + QLatin1Char('\n') + why;
}

void MultiBatchCoefficientAdjustWidget::slot_startAdjustCheckBoxClicked()
{
    BatchModelManager *model = BatchModelManager::instance();
    // In file mode the adjustment counts as running all the time, so a click that unchecked the
    // box is undone and nothing is sent.
    if (model->getOpreType() == OpreType_FromFile) {
        setStartChecked(true);
        return;
    }
    if (m_startAdjustCheckBox->isChecked()) {
        showBusy(tr("正在调整参数，请稍候。"));
        MultiBatchController *controller = MultiBatchController::instance();
        // Disconnecting first keeps a single connection however often the user starts; with two,
        // one answer would run the slot twice and show its warning twice.
        disconnect(controller, &MultiBatchController::signal_readOriginalCoefResult, this,
                   &MultiBatchCoefficientAdjustWidget::slot_readOriginalCoefResult);
        connect(controller, &MultiBatchController::signal_readOriginalCoefResult, this,
                &MultiBatchCoefficientAdjustWidget::slot_readOriginalCoefResult);
        const bool sent = callsRef().start ? callsRef().start() : controller->sendStartBatchInfo();
        // No answer will follow a refused start, so everything the start would have switched on is
        // put back here, before the warning box waits for the user.
        if (!sent) {
            hideBusy();
            setStartChecked(false);
            model->setIsStartAdjust(false);
            emit signal_startAdjustment(false);
            setStepControlsEnabled(false);
            emit signal_batchAndOriginalWidgetIsDisabeld(false);
            MultiBatchViews::warningBox(window(), tr("提示"), startFailureText(), tr("确定"));
            return;
        }
        // The answer can arrive while the start call is still running. On failure its slot has
        // unchecked the box and reset the state, and going on here would mark the adjustment as
        // started again.
        if (!m_startAdjustCheckBox->isChecked())
            return; // the outcome already came back and failed
        model->setIsStartAdjust(true);
        emit signal_startAdjustment(true);
        setStepControlsEnabled(true);
        emit signal_batchAndOriginalWidgetIsDisabeld(true);
        return;
    }
    // The state is switched off before the question, so it must be restored on every way out that
    // does not end the adjustment; keepAdjusting() does that.
    model->setIsStartAdjust(false);
    emit signal_startAdjustment(false);
    const int answer = MultiBatchViews::questionBox(
        window(), tr("提示"), tr("关闭将取消所有调整数据，是否继续？"), tr("确定"),
        tr("取消"));
    // 1 stands for the first button, which confirms. Any other answer, closing the box included if
    // that returns another number, keeps the adjustment going.
    if (answer == 1) {
        emit signal_rectListShow(true);
        showBusy(tr("正在恢复参数，请稍候。"));
        // Connected before the restore request, whose completion arrives as Update_Recovery and
        // clears the marks of all batches or, on failure, leads to endingFailed().
        connectCompletion(true);
        setStepControlsEnabled(false);
        emit signal_batchAndOriginalWidgetIsDisabeld(false);
        const bool sent = callsRef().recovery ? callsRef().recovery() : MultiBatchController::instance()->recoveryBatchInfo();
        if (!sent) {
            // A refused restore sends no completion; leaving the connection would let the outcome
            // of some later upload be taken for it.
            disconnect(m_completionConnection);
            hideBusy();
            emit signal_setStatusBarMsg(tr("上传校正系数失败。"), false);
            endingFailed();
        }
        return;
    }
    keepAdjusting();
}

// Reverses each change made by unchecking the box: model flag, signals, check mark and controls.
// It serves both a declined question and a failed restore.
void MultiBatchCoefficientAdjustWidget::keepAdjusting()
{
    BatchModelManager::instance()->setIsStartAdjust(true);
    emit signal_startAdjustment(true);
    setStartChecked(true);
    setStepControlsEnabled(true);
    emit signal_batchAndOriginalWidgetIsDisabeld(true);
}

void MultiBatchCoefficientAdjustWidget::endingFailed()
{
    // The cards still hold adjusted sets: ended now, a new start would read
    // them as the originals, and those read at this start would be lost.
    keepAdjusting();
    // keepAdjusting() has just enabled every control. If the selected batch is fully applied, its
    // parameter controls and apply button must go off again.
    updateParamAndApplyWidget();
    MultiBatchViews::warningBox(
        window(), tr("提示"),
        tr("未能把原始系数写回全部接收卡，调整仍在进行：请检查接收卡的连接，然后再次取消勾选“开始调整”。"), tr("确定"));
}

// The read result and the start box together choose the case: both true starts the adjustment, a
// good read with the box off resets the setting sets, and a failed read with the box on cancels
// the start. With both false only the busy box is hidden.
void MultiBatchCoefficientAdjustWidget::slot_readOriginalCoefResult(bool res)
{
    hideBusy();
    const bool started = m_startAdjustCheckBox->isChecked();
    BatchModelManager *model = BatchModelManager::instance();
    if (res && started) {
        setStepControlsEnabled(true);
        emit signal_batchAndOriginalWidgetIsDisabeld(true);
        // Each batch's working set begins as a copy of its starting set. The objects are copied,
        // not the pointers, so later edits leave the starting set as it was.
        for (const QString &key : model->getBatchKeys())
            if (SingleBatchData *batch = model->getSingleBatchDataToStr(key))
                *batch->getResultAdjustBatchCoef() = *batch->getResultBatchSettingCoef();
        switchCorrectionOn();
        // setChecked() sends no clicked(), so the stored colour and the preview area are set by
        // hand to match the button.
        m_redRadioBtn->setChecked(true);
        m_currentColor = Qt::red;
        Batchscreenpreview::instance()->setRectAreaBgColor(Qt::red);
        emit signal_rectListShow(false);
        updatePreviewScreenColorCheckBox();
        setValueMaxMin();
        loadRightAdjustValue();
        emit signal_startAdjustment(true);
    } else if (res) {
        // Here the read succeeded but the user no longer wants a start, so the setting sets go
        // back to the originals just read.
        for (const QString &key : model->getBatchKeys())
            if (SingleBatchData *batch = model->getSingleBatchDataToStr(key))
                *batch->getResultBatchSettingCoef() = *batch->getOriginalCoef();
        emit signal_startAdjustment(false);
    } else if (started) {
        setStartChecked(false);
        model->setIsStartAdjust(false);
        emit signal_startAdjustment(false);
        setStepControlsEnabled(false);
        emit signal_batchAndOriginalWidgetIsDisabeld(false);
        MultiBatchViews::warningBox(window(), tr("提示"), startFailureText(), tr("确定"));
    }
}

// ---- editors ----

void MultiBatchCoefficientAdjustWidget::setValueMaxMin()
{
    AdjustLimits rgb;
    initAdjustRangeLimits(rgb);
    AdjustLimits hsi;
    initAdjustRangeLimits2(hsi);
    AdjustRange rgbRange;
    rgbRange.type = RgbMode;
    AdjustRange hsiRange;
    hsiRange.type = HsiMode;
    // Twelve limits are copied for each mode, though the editors are given nine values; both range
    // objects are filled completely this way.
    for (int i = 0; i < 12; ++i) {
        rgbRange.minimum[i] = rgb.minimum[i];
        rgbRange.maximum[i] = rgb.maximum[i];
        hsiRange.minimum[i] = hsi.minimum[i];
        hsiRange.maximum[i] = hsi.maximum[i];
    }
    m_rgbAdjustWidget->setAdjustRange(rgbRange);
    m_hsiAdjustWidget->setAdjustRange(hsiRange);
}

// Shows the selected batch's working set in the editor of the checked mode and hides the other
// editor. It changes only the display: nothing is stored or uploaded, so it may follow any change
// of the working set.
void MultiBatchCoefficientAdjustWidget::loadRightAdjustValue()
{
    SingleBatchData *batch = selectedBatch();
    if (!batch)
        return;
    const BatchCoefficient &working = *batch->getResultAdjustBatchCoef();
    if (m_rgbRadioBtn->isChecked()) {
        m_hsiRadioBtn->setChecked(false);
        m_rgbAdjustWidget->show();
        m_hsiAdjustWidget->hide();
        m_rgbAdjustWidget->setAdjustRGBValue(rgbValues(working));
        m_rgbAdjustWidget->setCoefficient(working);
        return;
    }
    if (!m_hsiRadioBtn->isChecked())
        return;
    Coefficient c;
    MultiBatchController::convertToCoefficient(working, c);
    AdjustValue value;
    value.type = HsiMode;
    bool converted = true;
    // Each row holds three coefficients and becomes hue, saturation and intensity in the same
    // places: row 1 reads entries 3, 4 and 5 and writes values 3, 4 and 5. The loop stops at the
    // first row that cannot be converted, and the partly filled value is then not used.
    for (int row = 0; row < 3 && converted; ++row) {
        HsiRow hsi;
        converted = rgbToHsi(row, c.at(row * 3), c.at(row * 3 + 1), c.at(row * 3 + 2), hsi);
        value.value[row * 3] = hsi.hue;
        value.value[row * 3 + 1] = hsi.saturation;
        value.value[row * 3 + 2] = hsi.intensity;
    }
    if (converted) {
        m_hsiRadioBtn->setChecked(true);
        m_rgbRadioBtn->setChecked(false);
        emit signal_setStatusBarMsg(QString(), true);
        m_hsiAdjustWidget->setAdjustRGBValue(value);
        m_rgbAdjustWidget->hide();
        m_hsiAdjustWidget->show();
        m_hsiAdjustWidget->setCoefficient(working);
        return;
    }
    // Falls back to RGB, which needs no conversion. The call below then takes the RGB branch at
    // the top and returns, so the recursion goes one level deep.
    m_hsiRadioBtn->setChecked(false);
    m_rgbRadioBtn->setChecked(true);
    emit signal_setStatusBarMsg(tr("调整模式转换失败。"), false);
    loadRightAdjustValue();
}

void MultiBatchCoefficientAdjustWidget::slot_radioBtnClicked()
{
    loadRightAdjustValue();
}

// Uploads the selected batch's working set as a manual step. The set is copied first, so the
// request carries the values of this moment even if the working set changes during the call.
void MultiBatchCoefficientAdjustWidget::sendWorkingSet()
{
    SingleBatchData *batch = selectedBatch();
    showBusy(tr("正在上传系数，请稍候。"));
    connectCompletion(true);
    const QString uuid = BatchModelManager::instance()->getSelectedBatchString();
    const BatchCoefficient set = *batch->getResultAdjustBatchCoef();
    if (!sendCoefficients(uuid, set, Update_Manual)) // refused: fails at once
        slot_completeUpdateAdjust(false, Update_Manual);
}

void MultiBatchCoefficientAdjustWidget::slot_valueChanged(adjust_Type type, RodFlag)
{
    SingleBatchData *batch = selectedBatch();
    if (!batch)
        return;
    // Anything other than RgbMode is read from the HSI editor. Both editors hand back a complete
    // BatchCoefficient, so from here on the mode no longer matters.
    RGBCoefficientAdjustWidget *editor = type == RgbMode ? m_rgbAdjustWidget : m_hsiAdjustWidget;
    *batch->getResultAdjustBatchCoef() = editor->getCoefficient();
    // The preview turns to the colour being edited, so the user sees the effect of the step on it.
    updateScreenPreviewerWidgetColor(editor->getColor());
    emit signal_rectListShow(false);
    updatePreviewScreenColorCheckBox();
    sendWorkingSet();
}

// Goes back to the original set in one step, not to the previous edit. The editors are reloaded
// afterwards because they still show the withdrawn values.
void MultiBatchCoefficientAdjustWidget::slot_undoAdjustBtnClicked()
{
    SingleBatchData *batch = selectedBatch();
    if (!batch)
        return;
    *batch->getResultAdjustBatchCoef() = *batch->getOriginalCoef();
    sendWorkingSet();
    loadRightAdjustValue();
}

// Gives the dialog three separate copies of the working set to change, so the working set itself
// is untouched until the dialog is accepted.
void MultiBatchCoefficientAdjustWidget::slot_balanceAdjustBtnClicked()
{
    SingleBatchData *batch = selectedBatch();
    if (!batch)
        return;
    *batch->getBalanceAdjustBatchCoef() = *batch->getResultAdjustBatchCoef();
    *batch->getBalanceRgbAdjustBatchCoef() = *batch->getResultAdjustBatchCoef();
    *batch->getBalanceWAdjustBatchCoef() = *batch->getResultAdjustBatchCoef();
    m_balanceAdjustDialog->showNormal();
}

void MultiBatchCoefficientAdjustWidget::slot_closeBalanceAdjustDialog(bool isAccept)
{
    SingleBatchData *batch = selectedBatch();
    // Only an accepted result reaches the working set. It is stored before the editors are
    // reloaded below, or they would show the old values.
    if (isAccept && batch)
        *batch->getResultAdjustBatchCoef() = *batch->getBalanceChatAdjustBatchCoef();
    loadRightAdjustValue();
    // After Cancel the dialog closes itself once its restoring upload is done.
    if (isAccept)
        m_balanceAdjustDialog->accept();
}

// ---- apply and withdraw all ----

void MultiBatchCoefficientAdjustWidget::rememberMarks(SingleBatchData *batch)
{
    m_markBackup = MarkBackup();
    m_markBackup.batch = batch;
    m_markBackup.batchApplied = batch->IsAdjustApplied;
    for (ScanBoardSelectedAreaInfo *area : batch->getListAreaInfo())
        m_markBackup.areas << qMakePair(area, area->IsAdjusted);
}

// Called when an apply or withdraw was refused or failed. If the selection has moved on, no marks
// are touched, but the backup is still cleared and the buttons and views are refreshed.
void MultiBatchCoefficientAdjustWidget::restoreMarks()
{
    SingleBatchData *batch = m_markBackup.batch;
    // Only while the batch still exists with the same areas.
    if (batch && batch == selectedBatch()) {
        batch->IsAdjustApplied = m_markBackup.batchApplied;
        // An area removed in the meantime is skipped: its pointer is looked for in the current
        // list before it is used.
        for (const auto &mark : qAsConst(m_markBackup.areas))
            if (batch->getListAreaInfo().contains(mark.first))
                mark.first->IsAdjusted = mark.second;
    }
    m_markBackup = MarkBackup();
    updateParamAndApplyWidget();
    emit signal_areaAdjustFinished();
}

void MultiBatchCoefficientAdjustWidget::slot_applyAdjustBtnClicked()
{
    SingleBatchData *batch = selectedBatch();
    if (!batch)
        return;
    if (batch->getListApplyAreaInfo().isEmpty()) {
        // While adjusting, the view may not offer "Add to Apply": say how on.
        const QString text = BatchModelManager::instance()->getIsStartAdjust()
            ? tr("没有应用区域，请添加应用区域。调整中无法添加时，请先结束调整。")
            : tr("没有应用区域，请添加应用区域。");
        MultiBatchViews::warningBox(window(), tr("提示"), text, tr("确定"));
        return;
    }
    showBusy(tr("正在调整参数，请稍候。"));
    switchCorrectionOn();
    emit signal_rectListShow(true);
    // Taken before the loop below sets the marks; a later call would save true for each area and
    // the restore would have no effect.
    rememberMarks(batch);
    for (ScanBoardSelectedAreaInfo *area : batch->getListAreaInfo())
        area->IsAdjusted = true;
    initParamWidgetDisabled(true);
    m_applyAdjustBtn->setEnabled(false);
    connectCompletion(false);
    // The mark is set ahead of the outcome. A refusal puts it back through restoreMarks() right
    // away, a failed write does so through the completion slot.
    batch->IsAdjustApplied = true;
    const QString uuid = BatchModelManager::instance()->getSelectedBatchString();
    const bool sent = callsRef().apply ? callsRef().apply(uuid, false)
                                       : MultiBatchController::instance()->applyBatchCoef(uuid, false);
    if (!sent) {
        disconnect(m_completionConnection);
        hideBusy();
        emit signal_setStatusBarMsg(tr("上传校正系数失败。"), false);
        restoreMarks();
        return;
    }
    emit signal_areaAdjustFinished();
}

void MultiBatchCoefficientAdjustWidget::slot_redoAllAdjustBtnClicked()
{
    // redoAllAdjust() returns silently without a batch. Checked here first, as the busy box would
    // otherwise stay open with no completion to close it.
    if (!selectedBatch())
        return;
    showBusy(tr("正在撤销调整参数，请稍候。"));
    switchCorrectionOn();
    emit signal_rectListShow(true);
    initParamWidgetDisabled(false);
    m_applyAdjustBtn->setEnabled(true);
    redoAllAdjust();
}

void MultiBatchCoefficientAdjustWidget::redoAllAdjust()
{
    SingleBatchData *batch = selectedBatch();
    if (!batch)
        return;
    rememberMarks(batch);
    // Only the area marks are cleared ahead; IsAdjustApplied stays until changeApplyData()
    // confirms the withdrawal.
    for (ScanBoardSelectedAreaInfo *area : batch->getListAreaInfo())
        area->IsAdjusted = false;
    connectCompletion(false);
    const QString uuid = BatchModelManager::instance()->getSelectedBatchString();
    const bool sent = callsRef().apply ? callsRef().apply(uuid, true)
                                       : MultiBatchController::instance()->applyBatchCoef(uuid, true);
    if (!sent) {
        disconnect(m_completionConnection);
        hideBusy();
        emit signal_setStatusBarMsg(tr("上传校正系数失败。"), false);
        restoreMarks();
        return;
    }
    emit signal_areaAdjustFinished();
}

// Ends a request by its kind. The connection goes first, so a further completion signal cannot run
// this twice. A failed manual upload only reports: the working set keeps the user's values.
void MultiBatchCoefficientAdjustWidget::slot_completeUpdateAdjust(bool ok, update_type type)
{
    disconnect(m_completionConnection);
    hideBusy();
    if (!ok) {
        // A failed write changes no applied mark; those set before it go back.
        emit signal_setStatusBarMsg(tr("上传校正系数失败。"), false);
        if (type == Update_Apply || type == Update_Withdraw)
            restoreMarks();
        if (type == Update_Recovery)
            endingFailed();
        return;
    }
    // The cards accepted the write, so the marks saved before it are no longer wanted.
    m_markBackup = MarkBackup();
    // Apply and withdraw touch the selected batch, recovery touches all. A manual upload falls to
    // the default, as it changes coefficients but no applied marks.
    switch (type) {
    case Update_Apply:
        changeApplyData(true, false);
        break;
    case Update_Withdraw:
        changeApplyData(false, false);
        break;
    case Update_Recovery:
        changeApplyData(false, true);
        break;
    default:
        break;
    }
}

void MultiBatchCoefficientAdjustWidget::changeApplyData(bool isApplied, bool allBatches)
{
    BatchModelManager *model = BatchModelManager::instance();
    SingleBatchData *selected = selectedBatch();
    for (const QString &key : model->getBatchKeys()) {
        SingleBatchData *batch = model->getSingleBatchDataToStr(key);
        // With batches A and B and B selected, allBatches false skips A and changes B; with true
        // both are changed.
        if (!batch || (!allBatches && batch != selected))
            continue;
        batch->IsAdjustApplied = isApplied;
        for (ScanBoardSelectedAreaInfo *area : batch->getListApplyAreaInfo())
            area->IsAdjusted = isApplied;
        for (ScanBoardSelectedAreaInfo *area : batch->getListAreaInfo())
            area->IsAdjusted = isApplied;
    }
    emit signal_areaAdjustFinished();
}

void MultiBatchCoefficientAdjustWidget::updateParamAndApplyWidget()
{
    SingleBatchData *batch = selectedBatch();
    // A batch counts as applied only if it has apply areas and each is marked: true and true gives
    // applied, true and false does not, and an empty list does not either. Applied means parameter
    // controls and apply button off, so it must be withdrawn before further edits.
    bool applied = batch && !batch->getListApplyAreaInfo().isEmpty();
    if (batch)
        for (ScanBoardSelectedAreaInfo *area : batch->getListApplyAreaInfo())
            applied = applied && area->IsAdjusted;
    initParamWidgetDisabled(applied);
    m_applyAdjustBtn->setEnabled(!applied);
}

void MultiBatchCoefficientAdjustWidget::update_uiData()
{
    if (!m_startAdjustCheckBox->isChecked())
        return;
    setValueMaxMin();
    loadRightAdjustValue();
    updateParamAndApplyWidget();
}

// ---- file mode, import, fixed batches ----

void MultiBatchCoefficientAdjustWidget::updateUIUsedFile()
{
    BatchModelManager *model = BatchModelManager::instance();
    if (model->getOpreType() != OpreType_FromFile)
        return;
    // Checked by code, since file mode never goes through the start request or its answer; the
    // model flag and the signals that would follow are set here instead.
    setStartChecked(true);
    model->setIsStartAdjust(true);
    emit signal_startAdjustment(true);
    emit signal_batchAndOriginalWidgetIsDisabeld(true);
    m_paramAdjustWidget->setEnabled(false);
    m_paramAdjustWidget->setStyleSheet(m_styleSheet);
    // The parameter area is off in file mode, so applying and withdrawing the loaded coefficients
    // are the steps left open.
    m_redoAllAdjustBtn->setEnabled(true);
    m_applyAdjustBtn->setEnabled(true);
    setValueMaxMin();
    loadRightAdjustValue();
    m_startAdjustCheckBox->setEnabled(false);
}

void MultiBatchCoefficientAdjustWidget::updateUIUsedImportFile()
{
    Batchscreenpreview *preview = Batchscreenpreview::instance();
    // Takes the preview settings from the previewer, which holds the imported values, into the
    // controls, and then leaves the panel in the not-started state.
    updateScreenPreviewerWidgetColor(preview->rectAreaBgColor());
    m_brightnessSlider->setValue(preview->brightnessValue());
    m_brightnessSpinBox->setValue(preview->brightnessValue());
    m_autoSwitchCheckBox->setChecked(preview->isAutoSwitch());
    {
        // setValue() would send valueChanged() as if the user had typed the number; blocking it
        // makes this a change of display only.
        const QSignalBlocker block(m_cycleSpinBox);
        m_cycleSpinBox->setValue(preview->isAutoSwitchSecond());
    }
    m_cycleSpinBox->setEnabled(preview->isAutoSwitch());
    emit signal_rectListShow(false);
    updatePreviewScreenColorCheckBox();
    // An import ends the running state on this panel without a restore request, so the user has to
    // start again to adjust.
    setStartChecked(false);
    BatchModelManager::instance()->setIsStartAdjust(false);
    emit signal_startAdjustment(false);
    setStepControlsEnabled(false);
    emit signal_batchAndOriginalWidgetIsDisabeld(false);
}

// Acts on the whole parameter area and leaves the apply and withdraw buttons and the model state
// alone.
void MultiBatchCoefficientAdjustWidget::setDisabledParamAdjustWdgetUI(bool disabled)
{
    m_paramAdjustWidget->setDisabled(disabled);
    m_paramAdjustWidget->setStyleSheet(m_styleSheet);
}
