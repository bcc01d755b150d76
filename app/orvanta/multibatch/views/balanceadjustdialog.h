#pragma once

#include "baredialog.h"
#include "colourcoefficient.h"
#include "multibatchdata.h"
#include "multibatchtypes.h"
#include "whitebalancestep.h"

#include <QStringList>

#include <functional>

class LabelEx;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class RGBCoefficientAdjustWidget;
class SingleBatchData;
class WhiteCoefficientAdjustWidget;

namespace Orvanta {
namespace MultiBatchUtils {
class MultiBatchPushButton;
class ProcessingWidget;
} // namespace MultiBatchUtils
} // namespace Orvanta

// Matches the selected batch to a reference batch in three steps: RGB (or
// HSI) coefficients, white column sums, and a balance of the RGB result
// towards the white one, by hand or as a walk that asks after each step.
// Every change is written to the batch's cards at once.
//
// Uploads are counted: the overlay stays while one is outstanding, a failed
// one puts its working set back to what was last written, and after Cancel
// the dialog closes when the last one has completed. The walk advances on
// each upload's completion and never waits in a loop of its own.
class BalanceAdjustDialog : public OrvantaSpace::BareDialog
{
    Q_OBJECT
public:
    explicit BalanceAdjustDialog(QWidget *parent = nullptr);
    ~BalanceAdjustDialog() override;

    void showNormal();
    void setBatchItemsNameList(const QList<QString> &names);
    void reject() override;

    // Seam: how a working set reaches the cards. The default asks the
    // multi-batch controller; its completion comes back through
    // slot_completeUpdateAdjust.
    using Uploader = std::function<bool(const QString &uuidText, const BatchCoefficient &set, update_type kind)>;
    static void setUploader(const Uploader &uploader);

    int step() const { return m_step; }
    int outstandingUploads() const { return m_outstanding; }
    bool isWalking() const { return m_walking; }
    BalanceError differences() const { return m_errors; }
    QString referenceBatchName() const { return m_referBatchName; }

    QPushButton *previousButton() const;
    QPushButton *nextButton() const;
    QPushButton *cancelStepButton() const { return m_cancelBtn; }
    QComboBox *batchComboBox() const { return m_batchCombo; }
    QComboBox *whiteBatchComboBox() const { return m_whiteBatchCombo; }
    QRadioButton *rgbRadioButton() const { return m_rgbRadio; }
    QRadioButton *hsiRadioButton() const { return m_hsiRadio; }
    RGBCoefficientAdjustWidget *rgbEditor() const { return m_rgbEditor; }
    RGBCoefficientAdjustWidget *hsiEditor() const { return m_hsiEditor; }
    WhiteCoefficientAdjustWidget *whiteEditor() const { return m_whiteEditor; }
    RGBCoefficientAdjustWidget *balanceEditor() const { return m_balanceEditor; }
    QCheckBox *autoBalancedCheckBox() const { return m_autoCheck; }
    QPushButton *enableBalancedButton() const;
    QPushButton *rgbWithdrawButton() const;
    QPushButton *whiteWithdrawButton() const;
    QPushButton *balanceWithdrawButton() const;
    QLabel *differenceLabel(int colour) const { return m_diffLabels[colour]; }
    QFrame *stepFrame(int step) const { return m_frames[step]; }
    Orvanta::MultiBatchUtils::ProcessingWidget *processingWidget() const { return m_processing; }

signals:
    void signal_closeBalanceAdjustDialog(bool isAccept);
    void signal_rgbShowPreview(Qt::GlobalColor color, const QString &referBatchName);
    void signal_loadBatchItems();
    void signal_curReferBatchName(const QString &name);
    void signal_setStatusBarMsg(const QString &text, bool normal);

public slots:
    void slot_nextStepBtnClicked();
    void slot_previousStepBtnClicked();
    void slot_cancelBtnClicked();
    void slot_batchItemComboBoxChanged(int index);
    void slot_RadioBtnClicked();
    void slot_undoAdjustBtnClicked();
    void slot_whiteBatchItemComboBoxChanged(int index);
    void slot_whiteUndoAdjustBtnClicked();
    void slot_valueRGBChanged(adjust_Type type, RodFlag flag);
    void slot_valueWChanged(adjust_Type type, RodFlag flag);
    void slot_completeUpdateAdjust(bool res, update_type type);
    void slot_rgbShowPreview(Qt::GlobalColor color);
    void slot_autoBalancedClicekd();
    void slot_startBalanceBtnClicked();
    void slot_undoAdjustBalanceBtnClicked();
    void slot_valueBalanceChanged(adjust_Type type, RodFlag flag);
    void slot_notifyCorrectionSwitchResult(bool res);

private:
    enum class WorkingSet { Rgb, White, Chat };
    enum class WalkWait { None, Judged, Unjudged };

    void buildUI();
    QFrame *buildRgbFrame();
    QFrame *buildWhiteFrame();
    QFrame *buildBalanceFrame();
    void fitSize();
    void showStep(int step);
    SingleBatchData *batch() const;
    BatchCoefficient *workingSet(WorkingSet which) const;
    void upload(WorkingSet which, bool withOverlay);
    bool send(WorkingSet which);
    void takeResult(WorkingSet which, bool res);
    void uploadDone(WorkingSet which, bool res);
    void uploadEnded();
    void reloadEditorOf(WorkingSet which);

    void setRGBValueMaxMin();
    void loadRGBAdjustValue();
    void setWValueMaxMain();
    void loadWAdjustValue();
    void loadBalanceAdjustValue();
    void computeSWError();
    void startBalanceAdjust();
    void enterBalanceStep();
    bool cancelBalanceAdjustValue();
    bool askWithdraw();

    void balanceStart();
    void walkNext();
    void walkStep();
    void walkUploadDone();
    void stopWalk();
    void setWalkLock(bool locked);

    int m_step = 0;
    bool m_closing = false;
    QStringList m_batchNames;
    QString m_referBatchName;
    BalanceError m_errors;
    bool m_walking = false;
    bool m_stopWalk = false;
    bool m_direction = true;
    int m_walkColour = 0;
    WalkWait m_walkWait = WalkWait::None;
    int m_outstanding = 0;
    QList<WorkingSet> m_uploadQueue; // which set each outstanding upload wrote
    QList<WorkingSet> m_deferred;    // asked for while the cards were busy
    BatchCoefficient m_lastWritten;
    bool m_switchPending = false;

    QFrame *m_frames[3] = {};
    Orvanta::MultiBatchUtils::MultiBatchPushButton *m_previousBtn = nullptr;
    Orvanta::MultiBatchUtils::MultiBatchPushButton *m_nextBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QComboBox *m_batchCombo = nullptr;
    QComboBox *m_whiteBatchCombo = nullptr;
    QRadioButton *m_rgbRadio = nullptr;
    QRadioButton *m_hsiRadio = nullptr;
    RGBCoefficientAdjustWidget *m_rgbEditor = nullptr;
    RGBCoefficientAdjustWidget *m_hsiEditor = nullptr;
    WhiteCoefficientAdjustWidget *m_whiteEditor = nullptr;
    RGBCoefficientAdjustWidget *m_balanceEditor = nullptr;
    QCheckBox *m_autoCheck = nullptr;
    QFrame *m_manualPanel = nullptr;
    QFrame *m_autoPanel = nullptr;
    Orvanta::MultiBatchUtils::MultiBatchPushButton *m_enableBalancedBtn = nullptr;
    Orvanta::MultiBatchUtils::MultiBatchPushButton *m_rgbWithdrawBtn = nullptr;
    Orvanta::MultiBatchUtils::MultiBatchPushButton *m_whiteWithdrawBtn = nullptr;
    Orvanta::MultiBatchUtils::MultiBatchPushButton *m_balanceWithdrawBtn = nullptr;
    QLabel *m_diffLabels[3] = {};
    Orvanta::MultiBatchUtils::ProcessingWidget *m_processing = nullptr;
};
