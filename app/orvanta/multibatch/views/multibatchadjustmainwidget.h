#pragma once

#include "colourcoefficient.h"
#include "serializebatchmodelmanager.h"

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QRect>

#include <functional>

class BatchModelManager;
class KVToolButton;
class MultiBatchCoefficientAdjustWidget;
class MultiBatchInfoListWidget;
class MultiBatchViewWidget;
class Multibatchsolidcontroller;
class IOrvServerBaseProxy;
class QButtonGroup;
class QFrame;
class QLabel;
class QScrollArea;
class QStatusBar;
class QTimer;
class QToolButton;
class ScreenDataInEditZone;

namespace Orvanta {
namespace MultiBatchUtils {
class MultiBatchScreenPreviewerWidget;
class ProcessingWidget;
} // namespace MultiBatchUtils
} // namespace Orvanta

// The window of one multi-batch adjustment: batch list, per-screen views
// and coefficient panel under a tool bar, a status bar below, and one
// full-screen previewer per adjusted screen beside it. It wires the panels
// together, switches the correction type of the adjusted screens and has
// the cards save their coefficients ("Solid").
class MultiBatchAdjustMainWidget : public QMainWindow
{
    Q_OBJECT
public:
    // The proxy is the device link Solid goes through (the process-wide one
    // when none is given).
    explicit MultiBatchAdjustMainWidget(QWidget *parent = nullptr, IOrvServerBaseProxy *proxy = nullptr);
    ~MultiBatchAdjustMainWidget() override;

    void initData(QList<ScreenDataInEditZone *> *screens);
    void setAdjustMode(bool manual);
    // Batches, areas or coefficients changed since the session was opened,
    // imported or exported last.
    bool hasUnsavedSession() const;
    void setStatusBarMsg(const QString &msg, bool bIsSucceed);

    QList<QRect> getDisplayArea(bool includeApply) const;
    QList<QRect> getBalanceAdjustDisplayArea(const QString &referBatchName) const;

    // Session files and the colour gamut file.
    bool computeExportDataAndExport();
    static bool setMeasureCG(QMap<int, CGamut> &gamuts);
    static bool setScreenCoef(QMap<int, Coefficient> &coefs);
    static bool copyDataToResultBatchCoef();
    static double curRound(double value, int digits);
    // Every sample and apply area on a card of the adjusted screens, its
    // rectangles inside the card, the areas of one card within its pixels.
    // fault names a rectangle's value outside the card; why, the batch and
    // card of any other misfit.
    static bool checkImportRegions(const BatchModelManager &model,
                                   SerializeBatchModelManager::ValueFault *fault = nullptr, QString *why = nullptr);
    static constexpr qint64 MaxImportFileSize = 16 * 1024 * 1024;
    // Seam: the file dialogs (save or open, caption, folder, filter) -> path.
    using FileChooser =
        std::function<QString(bool save, const QString &caption, const QString &folder, const QString &filter)>;
    static void setFileChooser(const FileChooser &chooser);
    // The file choosers open in the project's folder, else in the folder
    // last chosen in, else in the user's documents.
    void setProjectFolder(const QString &folder) { m_projectFolder = folder; }
    QString fileFolder() const;

    // Status messages stay this long (before the time scale).
    static constexpr int StatusMessageMs = 20000;
    static void setTimeScale(double scale);

    KVToolButton *importButton() const { return m_importBtn; }
    KVToolButton *exportButton() const { return m_exportBtn; }
    KVToolButton *saveButton() const { return m_saveBtn; }
    KVToolButton *solidButton() const { return m_solidBtn; }
    KVToolButton *windowSwitchButton() const { return m_windowSwitchBtn; }
    QToolButton *mainScreenButton() const { return m_mainScreenBtn; }
    QToolButton *secondScreenButton() const { return m_secondScreenBtn; }
    QToolButton *correctTypeButton(int id) const;
    QLabel *statusLabel() const { return m_statusLabel; }
    QTimer *statusTimer() const { return m_statusTimer; }
    MultiBatchInfoListWidget *batchInfoList() const { return m_batchInfoList; }
    MultiBatchViewWidget *viewWidget() const { return m_viewWidget; }
    MultiBatchCoefficientAdjustWidget *coefAdjustWidget() const { return m_coefAdjustWidget; }
    Orvanta::MultiBatchUtils::MultiBatchScreenPreviewerWidget *currentPreviewer() const { return m_currentPreviewer; }
    QList<Orvanta::MultiBatchUtils::MultiBatchScreenPreviewerWidget *> previewers() const { return m_previewers; }
    Orvanta::MultiBatchUtils::ProcessingWidget *processingWidget() const { return m_processingWidget; }
    Multibatchsolidcontroller *solidController() const { return m_solidController; }
    bool isExtendScreen() const { return m_isExtendScreen; }
    bool isLabelVisible() const { return m_isLabelVisible; }
    bool isPreviewVisible() const { return m_isPreviewVisible; }

signals:
    void signal_multiBatchAdjustMainWidgetClosed();

public slots:
    void slot_cancelStatusBar();
    void slot_setStatusBarMsg(const QString &msg, bool bIsSucceed);
    void slot_solidToolBtnClicked();
    void slot_saveToolBtnClicked();
    void slot_importToolBtnClicked();
    void slot_exportToolBtnClicked();
    void slot_tabCurrentChanged(int index);
    void slot_updateItemColorValue();
    void slot_useIsFixUpdateParamWidget(bool isFixed);
    void slot_selectArea(const QList<QRect> &lsArea);
    void slot_screenDisplaybuttonClicked(int id);
    void slot_screenVisibleBtnClicked();
    void slot_correctTypebuttonClicked(int id);
    void slot_rectListShow();
    void slot_applyAndSampleRectListShow(bool isApplyAll);
    void slot_batchInfoRectListShow();
    void slot_currentPreviewColor(Qt::GlobalColor color);
    void slot_completedSaveScanBoardParameters(void *sender, bool res);
    void slot_batchAndOriginalWidgetIsDisabeld(bool isDisabled);
    void slot_loadBatchItemsList();
    void slot_balanceAdjustRectListShow(const QString &referBatchName);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void keepClearOfPreviewer();
    void buildUI();
    void buildToolBarFrame();
    void buildContentFrame();
    void buildSatusBarUI();
    KVToolButton *toolButton(const QString &text, const QString &normal, const QString &disabled);
    QFrame *groupFrame(const QString &label, int width, QButtonGroup *group, const QList<QToolButton *> &buttons);
    void bringUpPreviewer();
    void applyDisplayNames();
    void showRects(const QList<QRect> &rects);
    QString chooseFile(bool save, const QString &caption, const QString &filter);
    // Asked when the ending a save adds names another file that exists.
    bool mayReplace(const QString &chosen, const QString &written);
    // The session as the file would hold it, to tell whether it changed.
    static QByteArray sessionSnapshot();
    void markSessionSaved();
    // Writes the session to a file the user chooses; true once written.
    bool exportSession();
    // Whether the window may close: with unsaved session work it asks first.
    bool mayClose();

    QString m_projectFolder;
    QFrame *m_centralFrame = nullptr;
    QFrame *m_toolBarFrame = nullptr;
    QFrame *m_contentFrame = nullptr;
    MultiBatchInfoListWidget *m_batchInfoList = nullptr;
    MultiBatchViewWidget *m_viewWidget = nullptr;
    MultiBatchCoefficientAdjustWidget *m_coefAdjustWidget = nullptr;
    QScrollArea *m_coefScrollArea = nullptr;
    KVToolButton *m_importBtn = nullptr;
    KVToolButton *m_exportBtn = nullptr;
    KVToolButton *m_saveBtn = nullptr;
    KVToolButton *m_solidBtn = nullptr;
    KVToolButton *m_windowSwitchBtn = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QString m_styleSheet;
    Orvanta::MultiBatchUtils::MultiBatchScreenPreviewerWidget *m_currentPreviewer = nullptr;
    QList<Orvanta::MultiBatchUtils::MultiBatchScreenPreviewerWidget *> m_previewers;
    bool m_isExtendScreen = false;
    bool m_isLabelVisible = true;
    bool m_isPreviewVisible = true;
    QButtonGroup *m_screenDisplayGroup = nullptr;
    QButtonGroup *m_correctTypeGroup = nullptr;
    QToolButton *m_mainScreenBtn = nullptr;
    QToolButton *m_secondScreenBtn = nullptr;
    QToolButton *m_closeCorrectBtn = nullptr;
    QToolButton *m_brightnessCorrectBtn = nullptr;
    QToolButton *m_chromaCorrectBtn = nullptr;
    QString m_ownStyleSheet;
    Orvanta::MultiBatchUtils::ProcessingWidget *m_processingWidget = nullptr;
    Multibatchsolidcontroller *m_solidController = nullptr;
    QTimer *m_statusTimer = nullptr;
    QLabel *m_statusLabel = nullptr;
    QMetaObject::Connection m_tabConnection;
    QByteArray m_savedSession;
};
