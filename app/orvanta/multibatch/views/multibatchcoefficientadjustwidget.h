/*
 * Lets a user start colour adjustment of several batches, change the coefficients of the selected
 * one, apply or withdraw them, and end by restoring the original sets. The edited coefficients
 * live in the batch model; the editors here show a copy and write it back on each change. Manual,
 * apply, withdraw and restore requests share one path: show the busy box, connect the completion
 * signal, send to the controller, and let slot_completeUpdateAdjust() finish. A start is answered
 * separately, through slot_readOriginalCoefResult(). Marks set ahead of a request are backed up
 * first, so a refusal or failure can put them back.
 */
#pragma once

#include "colourcoefficient.h"
#include "multibatchtypes.h"

#include <functional>

#include <QFrame>
#include <QList>
#include <QMap>

class BalanceAdjustDialog;
class BatchCoefficient;
class ScanBoardSelectedAreaInfo;
class SingleBatchData;
class CheckBoxEx;
class LabelEx;
class QLabel;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTimer;
class RGBCoefficientAdjustWidget;
class ToolButtonCombine;

namespace Orvanta {
namespace MultiBatchUtils {
class MultiBatchPushButton;
class ProcessingWidget;
} // namespace MultiBatchUtils
} // namespace Orvanta

// The side column of the adjustment window: the preview colour, brightness
// and colour cycling of the full-screen previewer, the parameter frame with
// the two coefficient editors (or the colour temperature frame in its
// place), and the apply and withdraw-all buttons.
class MultiBatchCoefficientAdjustWidget : public QFrame
{
    Q_OBJECT
public:
    explicit MultiBatchCoefficientAdjustWidget(QWidget *parent = nullptr);
    ~MultiBatchCoefficientAdjustWidget() override;

    void setBatchItemsNameList(const QList<QString> &names);
    void updateCurrentPreviewColor(Qt::GlobalColor color);
    void updateScreenPreviewerWidgetColor(Qt::GlobalColor color);
    void updatePreviewScreenColorCheckBox();
    void updateCycleSwitchUI();
    void updateScreenPreviewerWidget();
    static void setLabelText(QLabel *label, const QString &text, int maxWidth, int minWidth);

    Qt::GlobalColor currentColor() const { return m_currentColor; }
    int cycleIndex() const { return m_cycleIndex; }
    QTimer *cycleTimer() const { return m_cycleTimer; }
    QRadioButton *colourRadioButton(Qt::GlobalColor color) const;
    QSlider *brightnessSlider() const { return m_brightnessSlider; }
    QSpinBox *brightnessSpinBox() const { return m_brightnessSpinBox; }
    CheckBoxEx *autoSwitchCheckBox() const { return m_autoSwitchCheckBox; }
    QSpinBox *cycleSpinBox() const { return m_cycleSpinBox; }
    CheckBoxEx *startAdjustCheckBox() const { return m_startAdjustCheckBox; }
    QRadioButton *rgbRadioButton() const { return m_rgbRadioBtn; }
    QRadioButton *hsiRadioButton() const { return m_hsiRadioBtn; }
    RGBCoefficientAdjustWidget *rgbAdjustWidget() const { return m_rgbAdjustWidget; }
    RGBCoefficientAdjustWidget *hsiAdjustWidget() const { return m_hsiAdjustWidget; }
    Orvanta::MultiBatchUtils::MultiBatchPushButton *balanceAdjustButton() const { return m_balanceAdjustBtn; }
    Orvanta::MultiBatchUtils::MultiBatchPushButton *undoAdjustButton() const { return m_undoAdjustBtn; }
    Orvanta::MultiBatchUtils::MultiBatchPushButton *applyAdjustButton() const { return m_applyAdjustBtn; }
    Orvanta::MultiBatchUtils::MultiBatchPushButton *redoAllAdjustButton() const { return m_redoAllAdjustBtn; }
    ToolButtonCombine *toTempAdjustButton() const { return m_toTempAdjustBtn; }
    ToolButtonCombine *toParamAdjustButton() const { return m_toParamAdjustBtn; }
    QFrame *paramAdjustFrame() const { return m_paramAdjustFrame; }
    QFrame *temperatureFrame() const { return m_temperatureFrame; }
    QSlider *tempSlider() const { return m_tempSlider; }
    QSpinBox *tempSpinBox() const { return m_tempSpinBox; }
    BalanceAdjustDialog *balanceAdjustDialog() const { return m_balanceAdjustDialog; }
    Orvanta::MultiBatchUtils::ProcessingWidget *processingWidget() const { return m_processingWidget; }

    // The parameter controls of the adjustment steps, on or off together
    // (always off in adjustment from a file).
    void initParamWidgetDisabled(bool disabled);

    // Adjustment steps.
    void loadRightAdjustValue();
    // Loads the permitted ranges into both editors, the hidden one too, so switching between RGB
    // and HSI needs no new call.
    void setValueMaxMin();
    // Records a confirmed result in the batch model and sends nothing to the cards. With
    // allBatches false only the selected batch changes; ending the adjustment passes true to clear
    // the marks of all batches.
    void changeApplyData(bool isApplied, bool allBatches);
    // Sends the withdraw request with the identifier of the selected batch; other batches keep
    // their marks. It expects the busy box to be up already and hides it if the request is
    // refused.
    void redoAllAdjust();
    void updateParamAndApplyWidget();
    // Has no effect while the start box is unchecked, so callers need not test whether an
    // adjustment is running.
    void update_uiData();
    void updateUIUsedFile();
    void updateUIUsedImportFile();
    void setDisabledParamAdjustWdgetUI(bool disabled);

    // Colour temperature mode (its entry button stays hidden).
    void updateTempAdjustDataUi();
    void initTempValue();
    bool computeTemperature(int temperature, bool isSend);
    static bool setScreenCoef(QMap<int, Coefficient> &coefs);
    bool judgeCoefficientEffective();
    void clonePreStepCoefData();
    void setDefaultColorTemprature();
    int lastTemperature() const { return m_lastTemperature; }

    // Seam: the controller's requests. Each defaults to the multi-batch
    // controller; completions come back through its signals.
    struct ControllerCalls
    {
        // An empty function means that the controller's own method is used. A false return means
        // the request was refused: the caller then cleans up at once instead of waiting for a
        // completion.
        std::function<bool()> start;
        std::function<bool(const QString &uuidText, const BatchCoefficient &set, update_type kind)> send;
        // One request serves both directions: undo false applies the batch, undo true withdraws
        // it.
        std::function<bool(const QString &uuidText, bool undo)> apply;
        std::function<bool()> recovery;
    };
    // Replaces the whole set for all widgets of this class, as it is held in one static object.
    // Passing a default-constructed ControllerCalls brings back the controller's methods.
    static void setControllerCalls(const ControllerCalls &calls);

signals:
    // Sent with true before apply, withdraw and restore, and with false when a start succeeds,
    // after a manual step and after an import.
    void signal_rectListShow(bool isApplyAll);
    // Tells views to read the area marks again. It is sent once when an apply or withdraw request
    // is accepted and again on its outcome, so receiving it does not prove that the cards were
    // written.
    void signal_areaAdjustFinished();
    // True while an adjustment runs, false once it has ended or could not start.
    void signal_batchAndOriginalWidgetIsDisabeld(bool isDisabled);
    void signal_loadBatchItems();
    void signal_curReferBatchName(const QString &name);
    // Can go false and then true again within one click: unchecking the box sends false before the
    // question is asked, and keeping on sends true.
    void signal_startAdjustment(bool isStartAdjustment);
    // normal is false for failure messages. An empty text with normal true is sent after a
    // successful HSI conversion, in place of an earlier failure message.
    void signal_setStatusBarMsg(const QString &text, bool normal);

public slots:
    // The named colours map to Qt's basic ones: deep blue is Qt::blue, light blue Qt::cyan and
    // purple Qt::magenta.
    void slot_redRadioBtnClicked() { chooseColour(Qt::red); }
    void slot_greenRadioBtnClicked() { chooseColour(Qt::green); }
    void slot_deepBlueRadioBtnClicked() { chooseColour(Qt::blue); }
    void slot_lightBlueRadioBtnClicked() { chooseColour(Qt::cyan); }
    void slot_yellowRadioBtnClicked() { chooseColour(Qt::yellow); }
    void slot_purpleRadioBtnClicked() { chooseColour(Qt::magenta); }
    void slot_whiteRadioBtnClicked() { chooseColour(Qt::white); }
    void slot_brightnessValueChanged(int value);
    void slot_brightnessSliderReleased();
    void slot_autoSwitchCheckBoxClicked();
    void slot_cycleSpinBoxValueChanged(int value);
    void slot_timeOut();
    void slot_rgbShowPreview(Qt::GlobalColor color);
    void slot_balanceAdjustShowPreview(Qt::GlobalColor color, const QString &referName);
    void slot_closeBalanceAdjustDialog(bool isAccept);
    void slot_toParamAdjustBtnClicked();
    void slot_startAdjustCheckBoxClicked();
    void slot_readOriginalCoefResult(bool res);
    void slot_radioBtnClicked();
    void slot_valueChanged(adjust_Type type, RodFlag flag);
    void slot_undoAdjustBtnClicked();
    void slot_balanceAdjustBtnClicked();
    void slot_applyAdjustBtnClicked();
    void slot_redoAllAdjustBtnClicked();
    // Reached only through the connection made for a request, or by a direct call when a manual
    // upload is refused.
    void slot_completeUpdateAdjust(bool ok, update_type type);
    void slot_toTempAdjustBtnClicked();
    void slot_tempUndoBtnClicked();
    void slot_tempValueChanged(int value);
    void slot_tempSliderReleased();

private:
    void buildUI();
    void buildEffectAdjustWidgetUI();
    void buildParamAdjustWidgetUI();
    void buildApplyAdjustWidgetUI();
    void chooseColour(Qt::GlobalColor color);
    void storeCycleSettings();
    void buildStepConnections();
    SingleBatchData *selectedBatch() const;
    void showBusy(const QString &text);
    void hideBusy();
    void connectCompletion(bool single);
    void switchCorrectionOn();
    void setStartChecked(bool checked);
    void keepAdjusting();
    void endingFailed();
    void setStepControlsEnabled(bool enabled);
    // "Unable to start", with what stopped it and how to get on.
    QString startFailureText() const;
    // The caller must have checked that a batch is selected, and must have stored the new values
    // in its working set.
    void sendWorkingSet();
    bool sendCoefficients(const QString &uuid, const BatchCoefficient &set, update_type kind);
    void rememberMarks(SingleBatchData *batch);
    void restoreMarks();
    void temperatureInputs(bool &measured, QMap<int, CGamut> &m, QMap<int, Coefficient> &s,
                           QMap<int, Coefficient> &a) const;

    // Marks set or cleared before an apply or withdraw request, put back
    // when the request is refused or fails.
    struct MarkBackup
    {
        // Not owned. It is compared with the selected batch before use, so a batch that is gone is
        // not dereferenced.
        SingleBatchData *batch = nullptr;
        bool batchApplied = false;
        // Each area with the IsAdjusted value it had before the request.
        QList<QPair<ScanBoardSelectedAreaInfo *, bool>> areas;
    };
    MarkBackup m_markBackup;
    // Lives for one request: made before sending, and dropped on completion or refusal. Between
    // requests it is empty, so completions of uploads started elsewhere do not run this widget's
    // slot.
    QMetaObject::Connection m_completionConnection;

    QString m_styleSheet;
    QFrame *m_mainFrame = nullptr;
    QFrame *m_resultShowFrame = nullptr;
    QFrame *m_resultContentFrame = nullptr;
    QRadioButton *m_redRadioBtn = nullptr;
    QRadioButton *m_greenRadioBtn = nullptr;
    QRadioButton *m_deepBlueRadioBtn = nullptr;
    QRadioButton *m_lightBlueRadioBtn = nullptr;
    QRadioButton *m_yellowRadioBtn = nullptr;
    QRadioButton *m_purpleRadioBtn = nullptr;
    QRadioButton *m_whiteRadioBtn = nullptr;
    QSlider *m_brightnessSlider = nullptr;
    QSpinBox *m_brightnessSpinBox = nullptr;
    CheckBoxEx *m_autoSwitchCheckBox = nullptr;
    QSpinBox *m_cycleSpinBox = nullptr;
    QLabel *m_brightnessLabel = nullptr;
    LabelEx *m_cycleLabel = nullptr;
    // Disabled as a whole in file mode and by setDisabledParamAdjustWdgetUI(), whereas the
    // adjustment steps go through initParamWidgetDisabled().
    QFrame *m_paramAdjustWidget = nullptr;
    QFrame *m_paramAdjustFrame = nullptr;
    QFrame *m_paramContentFrame = nullptr;
    QFrame *m_temperatureFrame = nullptr;
    QFrame *m_temperatureContentFrame = nullptr;
    CheckBoxEx *m_startAdjustCheckBox = nullptr;
    QRadioButton *m_rgbRadioBtn = nullptr;
    QRadioButton *m_hsiRadioBtn = nullptr;
    Orvanta::MultiBatchUtils::MultiBatchPushButton *m_balanceAdjustBtn = nullptr;
    Orvanta::MultiBatchUtils::MultiBatchPushButton *m_undoAdjustBtn = nullptr;
    ToolButtonCombine *m_toTempAdjustBtn = nullptr;
    ToolButtonCombine *m_toParamAdjustBtn = nullptr;
    RGBCoefficientAdjustWidget *m_rgbAdjustWidget = nullptr;
    RGBCoefficientAdjustWidget *m_hsiAdjustWidget = nullptr;
    QLabel *m_tempLabel = nullptr;
    QSlider *m_tempSlider = nullptr;
    QSpinBox *m_tempSpinBox = nullptr;
    Orvanta::MultiBatchUtils::MultiBatchPushButton *m_tempUndoBtn = nullptr;
    QLabel *m_adjustModeLabel = nullptr;
    QFrame *m_applyAdjustWidget = nullptr;
    Orvanta::MultiBatchUtils::MultiBatchPushButton *m_applyAdjustBtn = nullptr;
    Orvanta::MultiBatchUtils::MultiBatchPushButton *m_redoAllAdjustBtn = nullptr;
    BalanceAdjustDialog *m_balanceAdjustDialog = nullptr;
    Orvanta::MultiBatchUtils::ProcessingWidget *m_processingWidget = nullptr;
    bool m_isInitTemp = false;
    int m_lastTemperature = 6500;
    QTimer *m_cycleTimer = nullptr;
    QList<Qt::GlobalColor> m_cycleColorList;
    Qt::GlobalColor m_currentColor = Qt::red;
    int m_cycleIndex = 0;
    int m_cycleInterval = 1;
};
