// The colour temperature mode of the coefficient panel.
#include "multibatchcoefficientadjustwidget.h"

#include "batchadjustscreen.h"
#include "batchmodelmanager.h"
#include "colourtemperature.h"
#include "multibatchcontroller.h"
#include "multibatchdata.h"
#include "multibatchscreenpreviewer.h"
#include "multibatchutils.h"
#include "multibatchviewsupport.h"

#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include <map>

// Hides the parameter frame, shows the temperature frame and clears the normal-adjust flag in the
// model before the controls are filled. The flag is the inverse of the one
// slot_toParamAdjustBtnClicked sets, so the two slots must stay in step.
void MultiBatchCoefficientAdjustWidget::slot_toTempAdjustBtnClicked()
{
    m_paramAdjustFrame->hide();
    m_temperatureFrame->show();
    BatchModelManager::instance()->setIsAdjustNomal(false);
    updateTempAdjustDataUi();
}

// Undo is a fresh entry into the mode: the working coefficients are copied again from the
// preceding step and the temperature is calculated anew, so no history of slider moves is needed.
void MultiBatchCoefficientAdjustWidget::slot_tempUndoBtnClicked()
{
    slot_toTempAdjustBtnClicked();
}

// The clone has to come before initTempValue, which calculates the starting temperature of the
// selected batch from the cloned coefficients. White is both the checked colour and the preview
// background at this point.
void MultiBatchCoefficientAdjustWidget::updateTempAdjustDataUi()
{
    clonePreStepCoefData();
    switchCorrectionOn();
    m_whiteRadioBtn->setChecked(true);
    m_currentColor = Qt::white;
    Batchscreenpreview::instance()->setRectAreaBgColor(Qt::white);
    emit signal_rectListShow(false);
    updatePreviewScreenColorCheckBox();
    initTempValue();
}

// Copies by value into the working coefficients, so later changes there leave the source
// untouched. The source is the stored temperature result once the adjustment was applied,
// otherwise the result of the parameter adjustment. Without a selected batch nothing changes.
void MultiBatchCoefficientAdjustWidget::clonePreStepCoefData()
{
    SingleBatchData *batch = selectedBatch();
    if (!batch)
        return;
    *batch->getColorTemperatureAdjustBatchCoef() = batch->getIsAdjustApplied()
                                                       ? *batch->getColorTemperatureResultBatchCoef()
                                                       : *batch->getResultAdjustBatchCoef();
}

// Fills the map with original coefficients by batch index. It needs at least two batches, each
// with non-empty S data. After a false return from inside the loop the map can still hold the
// batches read before the failing one.
bool MultiBatchCoefficientAdjustWidget::setScreenCoef(QMap<int, Coefficient> &coefs)
{
    coefs.clear();
    BatchModelManager *model = BatchModelManager::instance();
    const QList<QString> keys = model->getBatchKeys();
    if (keys.size() < 2)
        return false;
    for (const QString &key : keys) {
        SingleBatchData *batch = model->getSingleBatchDataToStr(key);
        if (!batch || batch->getBatchSData().isEmpty())
            return false;
        Coefficient c;
        MultiBatchController::convertToCoefficient(*batch->getOriginalCoef(), c);
        // When two keys share a batch index, the first one read wins.
        if (!coefs.contains(batch->getBatchIndex()))
            coefs.insert(batch->getBatchIndex(), c);
    }
    return true;
}

// Collects what both temperature calculations need, so that the initial value and a later choice
// rest on the same inputs. The maps should come in empty: an index already present in a is
// skipped, not refreshed.
void MultiBatchCoefficientAdjustWidget::temperatureInputs(bool &measured, QMap<int, CGamut> &m,
                                                          QMap<int, Coefficient> &s, QMap<int, Coefficient> &a) const
{
    BatchModelManager *model = BatchModelManager::instance();
    measured = model->getOpreType() != OpreType_Manual && model->getOpreType() != OpreType_FromFile;
    std::map<int, CGamut> gamuts;
    MultiBatchController::instance()->setMeasureCG(gamuts);
    for (const auto &entry : gamuts)
        m.insert(entry.first, entry.second);
    setScreenCoef(s);
    SingleBatchData *selected = selectedBatch();
    for (const QString &key : model->getBatchKeys()) {
        SingleBatchData *batch = model->getSingleBatchDataToStr(key);
        if (!batch || a.contains(batch->getBatchIndex()))
            continue;
        Coefficient c;
        // The selected batch takes part with its working copy, the others with their finished
        // parameter adjustment.
        MultiBatchController::convertToCoefficient(batch == selected ? *batch->getColorTemperatureAdjustBatchCoef()
                                                                     : *batch->getResultAdjustBatchCoef(),
                                                   c);
        a.insert(batch->getBatchIndex(), c);
    }
}

void MultiBatchCoefficientAdjustWidget::initTempValue()
{
    // The flag makes slot_tempValueChanged and slot_tempSliderReleased return at once, so setting
    // the controls from code doesn't count as a choice by the user.
    m_isInitTemp = true;
    bool measured = false;
    QMap<int, CGamut> m;
    QMap<int, Coefficient> s;
    QMap<int, Coefficient> a;
    temperatureInputs(measured, m, s, a);
    int temperature = 6500;
    // A calculated 12000 is shown as 9500 and a calculated 3000 as 4000. If the calculation fails,
    // 4000 is shown, not the 6500 passed in.
    if (computeInitialColourTemperature(measured, m, s, a, temperature))
        temperature = qBound(4000, temperature, 9500);
    else
        temperature = 4000;
    m_tempSpinBox->setValue(temperature);
    m_tempSlider->setValue(temperature);
    m_isInitTemp = false;
}

// Mirrors the slider and the spin box into each other. Qt emits no valueChanged for an unchanged
// value, which ends the mutual calls.
void MultiBatchCoefficientAdjustWidget::slot_tempValueChanged(int value)
{
    if (m_isInitTemp)
        return;
    m_tempSpinBox->setValue(value);
    m_tempSlider->setValue(value);
}

void MultiBatchCoefficientAdjustWidget::slot_tempSliderReleased()
{
    // Leaving the frame takes the focus from the spin box; that is no choice.
    if (m_isInitTemp || m_temperatureFrame->isHidden())
        return;
    const int temperature = m_tempSpinBox->value();
    if (computeTemperature(temperature, true)) {
        m_lastTemperature = temperature;
        return;
    }
    // A rejected temperature puts both controls back to the last accepted one, with the flag set
    // so that this isn't taken as a new choice.
    m_isInitTemp = true;
    m_tempSlider->setValue(m_lastTemperature);
    m_tempSpinBox->setValue(m_lastTemperature);
    m_isInitTemp = false;
}

// With isSend false this just tells whether coefficients can be calculated for the temperature.
// With isSend true it also checks, stores and sends them. True then means that the result was
// accepted, not that the upload succeeded; that outcome goes to slot_completeUpdateAdjust.
bool MultiBatchCoefficientAdjustWidget::computeTemperature(int temperature, bool isSend)
{
    SingleBatchData *batch = selectedBatch();
    if (!batch)
        return false;
    bool measured = false;
    QMap<int, CGamut> m;
    QMap<int, Coefficient> s;
    QMap<int, Coefficient> a;
    temperatureInputs(measured, m, s, a);
    QMap<int, Coefficient> out;
    if (!computeCoefficientsForColourTemperature(measured, m, s, a, temperature, out))
        return false;
    if (!isSend)
        return true;
    // A result that cannot be inverted is found before anything is written.
    const Coefficient result = out.value(batch->getBatchIndex());
    if (!isCoefficientInvertible(result)) {
        MultiBatchViews::warningBox(window(), tr("提示"), tr("当前调整参数不符合要求，请重新调整。"), tr("是"));
        return false;
    }
    MultiBatchController::convertToBatchCoefficient(result, *batch->getColorTemperatureResultBatchCoef());
    showBusy(tr("正在上传系数，请稍候。"));
    connectCompletion(false);
    const QString uuid = BatchModelManager::instance()->getSelectedBatchString();
    const BatchCoefficient set = *batch->getColorTemperatureResultBatchCoef();
    // If sending can't start, the completion slot is called directly with false, so this failure
    // takes the same path as a reported one.
    if (!sendCoefficients(uuid, set, Update_ColorTemperature))
        slot_completeUpdateAdjust(false, Update_ColorTemperature);
    return true;
}

// Judges the stored temperature result, not the working copy. Without a selected batch the answer
// is false.
bool MultiBatchCoefficientAdjustWidget::judgeCoefficientEffective()
{
    SingleBatchData *batch = selectedBatch();
    Coefficient c;
    if (batch)
        MultiBatchController::convertToCoefficient(*batch->getColorTemperatureResultBatchCoef(), c);
    return batch && isCoefficientInvertible(c);
}

void MultiBatchCoefficientAdjustWidget::slot_toParamAdjustBtnClicked()
{
    m_temperatureFrame->hide();
    m_paramAdjustFrame->show();
    BatchModelManager::instance()->setIsAdjustNomal(true);
    // The clone must precede setDefaultColorTemprature, which sends exactly these working
    // coefficients.
    clonePreStepCoefData();
    setDefaultColorTemprature();
    loadRightAdjustValue();
}

// Sends the coefficients from before the current temperature choice, under the temperature update
// type, so an unapplied choice doesn't stay in force when the mode is left.
void MultiBatchCoefficientAdjustWidget::setDefaultColorTemprature()
{
    SingleBatchData *batch = selectedBatch();
    if (!batch)
        return;
    connectCompletion(false);
    const QString uuid = BatchModelManager::instance()->getSelectedBatchString();
    if (!sendCoefficients(uuid, *batch->getColorTemperatureAdjustBatchCoef(), Update_ColorTemperature))
        slot_completeUpdateAdjust(false, Update_ColorTemperature);
}
