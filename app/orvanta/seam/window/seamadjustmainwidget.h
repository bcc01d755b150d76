#pragma once

#include "seamdialogbase.h"

#include "seam/data/seamkeymap.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class AdjustRectZone;
class CabinetAdjustKeeper;
class CheckBoxEx;
class ComboBoxEx;
class Dialog_Processing;
class IOrvServerBaseProxy;
class MutexButtonEx;
class PushButtonEx;
class QFrame;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QPushButton;
class QToolButton;
class ScreenDataInEditZone;
class SeamAdjustDataModel;
class SeamDataControl;
class SeamDataPreviewer;
class SeamDetailFrame;
class SeamRectZoneViewWidget;
class SeamShortCutKeyDialog;
class SeamSlider;
class SeamSpinBox;
class TableWidgetEx;
class TestScreenDialog;

// The seam adjustment window: one tab per screen read from the hardware,
// each with its zone editor, data model, card control and output window.
// The user targets seams, gives them a factor by slider, spin box or keys,
// sends it to the receiving cards (at once in real-time mode), erases,
// fixes into the cards' user or factory area and saves a seam file.
// Temporary files under the user's private folder let an interrupted
// adjustment be resumed.
class SeamAdjustMainWidget : public SeamDialogBase
{
    Q_OBJECT
public:
    enum CorrectType { CorrectOff = 0, CorrectChroma = 1, CorrectBrightness = 2 };

    // Asks for the name of the seam file to save: parent, caption, filter;
    // empty when cancelled.
    using FileChooser = std::function<QString(QWidget *, const QString &, const QString &)>;
    // Runs the zone split dialog; returns its result (1 accepted) and leaves
    // the rows and columns asked for.
    using SplitAsker = std::function<int(QWidget *parent, int &rows, int &columns)>;

    explicit SeamAdjustMainWidget(QWidget *parent = nullptr);
    ~SeamAdjustMainWidget() override;

    // Test seams; an empty function restores the default.
    static void setFileChooser(const FileChooser &chooser);
    static void setSplitAsker(const SplitAsker &asker);
    // The link the card controls use; the program's proxy unless set before
    // initData (null: no link).
    void setLinkProxy(IOrvServerBaseProxy *proxy);
    // Called exactly once when the window ends (closed or destroyed): the
    // release of the monitoring pause taken for it.
    void setMonitorRelease(std::function<void()> release) { m_monitorRelease = std::move(release); }

    // Opening.
    void initData(QList<ScreenDataInEditZone *> *screens);
    void setScreeTabText(QMap<QString, QString> &texts);
    void updateLanguage();

    // The temporary folders ("" when the private folder is unusable).
    QString sendDir() const { return m_sendDir; }
    QString modelDir() const { return m_modelDir; }
    QString hwDataDir() const { return m_hwDataDir; }

    // Workflow operations.
    void createDataModel();
    void createScene();
    void addScene(int index, const QString &uid);
    // The control of the screen on the sent and hardware-saved records read
    // for it (taken over).
    void createDataControl(SeamAdjustDataModel *model, const QList<CabinetAdjustKeeper *> &sent,
                           const QList<CabinetAdjustKeeper *> &saved);
    void initModelConnect(SeamAdjustDataModel *model);
    bool judgeLocalTempFile();
    QList<AdjustRectZone *> loadModelDataFromFile(const QString &uid);
    QList<CabinetAdjustKeeper *> loadSendDataFromFile(const QString &path);
    void saveDataModeToTempFile();
    void saveHwDataModeToTempFile();
    void deleteDirFile(const QString &path);
    void changeCorrectionType(CorrectType type);
    bool isCurModelSetValue() const;
    bool isCurModelSelectLine() const;
    void eraseSelectSeamEffect(bool byKey);
    void eraseAllSeamEffect(bool byKey);
    bool canClosed();
    void markFixFailed(int index);
    void fixEnded(bool succeeded);
    void initDefalutValue();
    void setEraseSelectPreviewProgress();
    void clearPreviewText();
    bool saveSendFile();
    void writeFile();
    void updateSelectSeamKeys();
    void updateChangeSeamKeys();

    // Read access for the window's own checks and tests.
    QList<SeamAdjustDataModel *> models() const { return m_models; }
    QList<SeamDataControl *> controls() const { return m_controls; }
    QList<SeamRectZoneViewWidget *> zoneViews() const { return m_views; }
    QList<SeamDataPreviewer *> previewers() const { return m_previewers; }
    SeamAdjustDataModel *currentModel() const { return m_curModel; }
    SeamDataControl *currentControl() const { return m_curControl; }
    SeamRectZoneViewWidget *currentView() const { return m_curView; }
    SeamDataPreviewer *currentPreviewer() const { return m_curPreviewer; }
    TableWidgetEx *tabWidget() const { return m_tabWidget; }
    SeamSlider *slider() const { return m_slider; }
    SeamSpinBox *spinBox() const { return m_spinBox; }
    QLabel *centreLink() const { return m_centreLink; }
    CheckBoxEx *gammaBox() const { return m_gammaBox; }
    CheckBoxEx *realTimeBox() const { return m_realTimeBox; }
    MutexButtonEx *selectGroup() const { return m_selectGroup; }
    MutexButtonEx *sideGroup() const { return m_sideGroup; }
    MutexButtonEx *stepGroup() const { return m_stepGroup; }
    QToolButton *toolButton(const QString &name) const;
    QToolButton *stepButton(int index) const { return m_stepButtons.value(index); }
    ComboBoxEx *correctionBox() const { return m_correctionBox; }
    ComboBoxEx *positionBox() const { return m_positionBox; }
    PushButtonEx *sendButton() const { return m_sendBtn; }
    PushButtonEx *solidButton() const { return m_solidBtn; }
    PushButtonEx *solidUserButton() const { return m_solidUserBtn; }
    PushButtonEx *solidFactoryButton() const { return m_solidFactoryBtn; }
    PushButtonEx *saveButton() const { return m_saveBtn; }
    PushButtonEx *loadFactoryButton() const { return m_loadFactoryBtn; }
    PushButtonEx *loadUserButton() const { return m_loadUserBtn; }
    PushButtonEx *closeAdjustButton() const { return m_closeAdjustBtn; }
    QPushButton *serviceHideButton() const { return m_serviceHideBtn; }
    SeamDetailFrame *detailFrame() const { return m_detailFrame; }
    Dialog_Processing *processingDialog() const { return m_processing; }
    TestScreenDialog *testScreenDialog() const { return m_testDialog; }
    QFrame *colourLegend() const { return m_colorTipWidget; }
    const SeamKeyMapModel &keyMapModel() const { return m_keyMap; }
    void setKeyMapModel(const SeamKeyMapModel &keyMap, const QMap<Qt::Key, QString> &names);
    bool adjustReady() const { return m_adjustReady; }
    bool eraseSelectReady() const { return m_eraseSelectReady; }
    bool eraseAllReady() const { return m_eraseAllReady; }
    bool eraseSelectArmed() const { return m_eraseSelectArmed; }
    bool eraseAllArmed() const { return m_eraseAllArmed; }
    bool panelMode() const { return m_panelMode; }
    bool dashState() const { return m_dashState; }
    bool outputShown() const { return m_outputShown; }
    int targetCount() const { return m_targetCount; }
    int selectType() const { return m_selectType; }
    bool solidStarted() const { return m_solidStarted; }
    bool loadLocalFiles() const { return m_loadLocalFiles; }
    bool zoneNumbersShown() const { return m_zoneNumbers; }

    // Controls of closed windows still writing their gamma tables back.
    static int pendingWriteBacks();

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // The title bar's close button and every other rejection run the close
    // sequence (prompts, gamma write-back, monitoring resumed).
    void reject() override;

    void slot_initFinish(QObject *sender, bool isSucceed);
    void slot_uninitFinish(QObject *sender, bool isSucceed);
    void slot_GammaCheckedChange(int state);
    void slot_AdjustSpinValueChange(double value);
    void slot_AdjustSliderMouseRelease();
    void slot_eraseSelectSeamEffect();
    void slot_SolidToUser();
    void slot_SolidToFactory();
    void slot_RecoverToFactory();
    void slot_RecoverToUser();
    void slot_CloseAdjust();
    void slot_spliteSingleCabinet(AdjustRectZone *zone);

    void slot_DashLine();
    void slot_updateDashLine();
    void slot_SelectCabinet();
    void slot_SelectPanel();
    void slot_ScreenNumberShow();
    void slot_ScreenPositionChange(int index);
    void slot_ScreenTabIndexChange(int index);
    void slot_CorrectionTypeChange(int index);
    void slot_CheckModeChange(int state);
    void slot_AdjustSliderValueChange(int value);
    void slot_AutoMoveSliderToMid(const QString &link);
    void slot_adjustValue(double value);
    void slot_ModifyValueToAllLine(double value);
    void slot_testScreenBtnClicked();
    void slot_hideColorTipWidget(bool hidden);
    void slot_clearSelectItems();
    void slot_HideServiceButtons();
    void slot_moveSeamScreenWidget();
    void slot_updateUndoRedo();

    void slot_Send();
    void slot_SendFinish(QObject *sender, bool isSucceed);
    void slot_eraseSeamEffectFinished(QObject *sender, bool isSucceed);
    void slot_eraseSelectSeamEffectFinished(QObject *sender, bool isSucceed);
    void slot_Solid();
    void slot_SolidFinish(QObject *sender, bool isSucceed);
    void slot_saveToFactoryFinished(QObject *sender, bool isSucceed);
    void slot_Save();
    void slot_recoverToFactoryFinished(QObject *sender, bool isSucceed);
    void slot_recoverToUserFinished(QObject *sender, bool isSucceed);
    void slot_closeAdjustFinished(QObject *sender, bool isSucceed);
    void slot_correctionOnFinished(QObject *sender, bool isSucceed);
    void slot_SelectAll();
    void slot_SelectCol();
    void slot_SelectRow();
    void slot_SelectOneSideClicked();
    void slot_SelectTwoSideClicked();
    void slot_Erase();
    void slot_Brush();
    void slot_Hide();
    void slot_ShortCutKey();
    void slot_ShowSeamDataScreenWidget();
    void slot_ScreenColorChange(int index);
    void slot_valueChange(int value);
    void slot_setViewSceneFocus(QKeyEvent *event);
    void slot_stepFstClicked();
    void slot_stepSecClicked();
    void slot_stepThirClicked();
    void slot_stepFourClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    static int comboListWidth(ComboBoxEx *box);
    static void setBottomButtonText(PushButtonEx *button, const QString &text);
    void keepClearOfOutput();
    void startSolid(const QString &ask, bool toUser);
    void initialData();
    void createToolBar();
    void createToolButtonStyle();
    void createCenterWidget();
    QWidget *createSlideWidget();
    QFrame *createColorTipWidget();
    void createBtnGroup();
    void initStyle();
    void initConnect();
    void createTempFolders();
    void loadKeysFromDialog();

    QToolButton *makeToolButton(const QString &name, const QSize &size, const QString &style);
    void setBusyControlsEnabled(bool enabled);
    void showProcessing(const QString &text);
    void hideProcessing();
    void information(const QString &text, const QString &button);
    // A failure or refusal: the warning icon.
    void warning(const QString &text, const QString &button);
    // A value typed in the box or left by the slider: onto the chosen seams,
    // and in real time onto the cards.
    enum class AdjustFrom { SpinBox, Slider };
    void applyAdjustValue(double value, AdjustFrom from);
    int question(const QString &text);
    // A question whose yes overwrites what a card or a file holds: Return says no.
    int eraseQuestion(const QString &text);
    void showOutputTip(const QString &text, const QColor &colour, bool movie);
    void toggleZoneNumbers();
    void applyOutputShown();
    void showServiceButtons();
    void handleSideSelectKey(QKeyEvent *event);
    void releaseMonitorPause();
    void releasePerScreenObjects();
    int indexOfControl(QObject *control) const;
    SeamRectZoneViewWidget *viewOf(QObject *control) const;
    void setCurrentScreen(int index);
    QString serviceWord() const;
    QString tempFilePath(const QString &dir, const QString &uid) const;
    // Why a send failed, naming the cabinets whose cards did not take it;
    // empty when no card refused.
    QString sendFailedText(SeamDataControl *control) const;
    // The "/Send" file of the current screen when it holds fixed seam data.
    QString fixedSendFile();
    // Writes one of the window's working files; a failure is shown with its reason.
    bool saveWorkingFile(const QByteArray &payload, const QString &path);
    void afterSendStartFailed();
    // What a real-time change is about to replace in the current screen's
    // zones, and the value the box showed for it.
    struct HeldLines;
    std::shared_ptr<HeldLines> holdTargetLines() const;
    void putBackHeldLines(HeldLines &held, int index);
    void keepSendOrder();

    // Per screen, one index each.
    QList<ScreenDataInEditZone *> *m_screens = nullptr;
    QList<SeamAdjustDataModel *> m_models;
    QList<SeamDataControl *> m_controls;
    QList<SeamRectZoneViewWidget *> m_views;
    QList<SeamDataPreviewer *> m_previewers;
    SeamAdjustDataModel *m_curModel = nullptr;
    SeamDataControl *m_curControl = nullptr;
    SeamRectZoneViewWidget *m_curView = nullptr;
    SeamDataPreviewer *m_curPreviewer = nullptr;

    // Window state.
    bool m_dashState = false;
    bool m_onceOff = false;
    bool m_zoneNumbers = false;
    bool m_outputShown = true;
    bool m_panelMode = false;
    bool m_nextExtended = true;
    int m_selectType = 0;
    int m_targetCount = 0;
    bool m_loadLocalFiles = false;
    int m_initCount = 0;
    int m_finishCount = 0;
    int m_serviceIndex = 0;
    bool m_adjustReady = true;
    // The last send failure told in a box, not told again while it repeats.
    QString m_lastSendFailure;
    bool m_eraseSelectReady = true;
    bool m_eraseAllReady = true;
    bool m_eraseSelectArmed = false;
    bool m_eraseAllArmed = false;
    bool m_solidToUser = false;
    bool m_solidStarted = false;
    // A fix into the cards is under way; the confirmed close waits for it.
    bool m_fixUnderWay = false;
    bool m_closeAfterFix = false;
    QSet<QString> m_failedWorkingFiles;
    // Working files of an adjustment made on another wiring or size of the
    // screen's cabinets: neither loaded nor deleted, until this window
    // writes one of that screen's files anew (then they go).
    QSet<QString> m_keptFiles;
    // The tabs of the screens whose files were kept, told once shown.
    QList<int> m_otherLayoutScreens;
    bool m_closed = false;
    QSet<SeamDataControl *> m_writeBack;
    // One entry per apply started and not answered yet, in order; a refused
    // real-time change puts its entry's lines back, so that the window shows
    // what the cards hold. Sends of all seams keep an entry without lines.
    QList<std::shared_ptr<HeldLines>> m_heldLines;
    IOrvServerBaseProxy *m_proxy = nullptr;
    bool m_proxySet = false;
    std::function<void()> m_monitorRelease;

    QString m_sendDir;
    QString m_modelDir;
    QString m_hwDataDir;
    QString m_windowStyle;
    QString m_selectAllStyle;
    QString m_selectAllStyleChosen;
    QString m_selectRowStyle;
    QString m_selectRowStyleChosen;
    QString m_selectColStyle;
    QString m_selectColStyleChosen;

    // Keys.
    SeamKeyMapModel m_keyMap;
    QMap<Qt::Key, QString> m_keyNames;
    Qt::Key m_upKey = Qt::Key_unknown;
    Qt::Key m_downKey = Qt::Key_unknown;
    Qt::Key m_leftKey = Qt::Key_unknown;
    Qt::Key m_rightKey = Qt::Key_unknown;
    Qt::Key m_incFirst = Qt::Key_unknown;
    Qt::Key m_incSecond = Qt::Key_unknown;
    Qt::Key m_decFirst = Qt::Key_unknown;
    Qt::Key m_decSecond = Qt::Key_unknown;
    QList<Qt::Key> m_modeKeys;
    QList<Qt::Key> m_sideKeys;
    QList<Qt::Key> m_regulateKeys;
    QList<Qt::Key> m_eraseSelectKeys;
    QList<Qt::Key> m_eraseAllKeys;

    // Widgets.
    QFrame *m_toolBar = nullptr;
    QMap<QString, QToolButton *> m_toolButtons;
    MutexButtonEx *m_selectGroup = nullptr;
    MutexButtonEx *m_sideGroup = nullptr;
    MutexButtonEx *m_stepGroup = nullptr;
    QList<QToolButton *> m_stepButtons;
    ComboBoxEx *m_correctionBox = nullptr;
    ComboBoxEx *m_positionBox = nullptr;
    QFrame *m_centerFrame = nullptr;
    TableWidgetEx *m_tabWidget = nullptr;
    QLabel *m_tabSeparator = nullptr;
    SeamDetailFrame *m_detailFrame = nullptr;
    QLabel *m_detailSeparator = nullptr;
    QFrame *m_colorTipWidget = nullptr;
    QList<QLabel *> m_legendLabels;
    QLabel *m_stepLabel = nullptr;
    QLabel *m_adjustLabel = nullptr;
    CheckBoxEx *m_gammaBox = nullptr;
    CheckBoxEx *m_realTimeBox = nullptr;
    SeamSlider *m_slider = nullptr;
    SeamSpinBox *m_spinBox = nullptr;
    QLabel *m_centreLink = nullptr;
    QPushButton *m_serviceHideBtn = nullptr;
    PushButtonEx *m_loadFactoryBtn = nullptr;
    PushButtonEx *m_loadUserBtn = nullptr;
    PushButtonEx *m_closeAdjustBtn = nullptr;
    PushButtonEx *m_sendBtn = nullptr;
    PushButtonEx *m_solidFactoryBtn = nullptr;
    PushButtonEx *m_solidUserBtn = nullptr;
    PushButtonEx *m_solidBtn = nullptr;
    PushButtonEx *m_saveBtn = nullptr;
    QWidget *m_buttonFrame = nullptr;

    TestScreenDialog *m_testDialog = nullptr;
    SeamShortCutKeyDialog *m_shortCutDialog = nullptr;
    Dialog_Processing *m_processing = nullptr;
};

// The main window's seam adjustment tool: deletes the previous window, takes
// the monitoring pause through pause(), makes a new window with mainWindow
// as parent that gives the pause back through resume() once however it
// ends, fills it with the hardware screens, names the tabs, makes it
// application-modal and shows it. Call it after the hardware precondition
// check; returns the new window, which the caller keeps until the next call.
SeamAdjustMainWidget *openSeamAdjustWindow(QWidget *mainWindow, SeamAdjustMainWidget *previous,
                                           QList<ScreenDataInEditZone *> *screens,
                                           QMap<QString, QString> tabTexts, const std::function<void()> &pause,
                                           const std::function<void()> &resume);
