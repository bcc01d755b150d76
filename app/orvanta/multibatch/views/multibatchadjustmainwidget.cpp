/*
 * Hosts the multi-batch adjustment: batch list, colour view and coefficient panel do the work, and
 * this window passes their signals on and drives one separate output window per screen. Changes to
 * the display come as lists of rectangles that go through showRects or slot_selectArea to the
 * current previewer, which is then brought up. Batches and operation type are read from
 * BatchModelManager and screens from BatchAdjustScreen, both shared singletons. A file's batches
 * must be loaded, and the type set to OpreType_FromFile, before construction, because the
 * constructor empties the model otherwise. initData then supplies the screens and creates the
 * previewers.
 */
#include "multibatchadjustmainwidget.h"

#include "controlsutil.h"

#include "batchadjustscreen.h"
#include "batchmodelmanager.h"
#include "coefadjuestcmd.h"
#include "balanceadjustdialog.h"
#include "multibatchcoefficientadjustwidget.h"
#include "multibatchdata.h"
#include "multibatchinfolistwidget.h"
#include "multibatchscreenpreviewer.h"
#include "multibatchsolidcontroller.h"
#include "multibatchutils.h"
#include "multibatchviewsupport.h"
#include "multibatchviewwidget.h"
#include "orvservermessageproxy.h"
#include "screendataconvertor.h"
#include "toolbuttons.h"
#include "uifont.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QColor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>

using Orvanta::MultiBatchUtils::MultiBatchScreenPreviewerWidget;
using Orvanta::MultiBatchUtils::ProcessingWidget;

namespace {
// Scales the status message time of all these windows; the start dialog has a factor of its own.
double &timeScaleRef()
{
    static double scale = 1.0;
    return scale;
}

QLabel *splitLine(QWidget *parent, bool vertical)
{
    auto *line = new QLabel(parent);
    line->setProperty("MainWidgetSplitLine", true);
    if (vertical)
        line->setFixedWidth(2);
    else
        line->setFixedHeight(2);
    return line;
}

// An area's rectangle on the screen: its position and the size of its
// first rectangle; an area without a rectangle is shown nowhere.
bool areaRect(const ScanBoardSelectedAreaInfo *area, QRect &out)
{
    // The position comes from SelectedSbPosInScreen and the first rectangle contributes its size
    // alone. With a first rectangle from 0,0 to 127,63 and a position of 256,0 the result is 256,0
    // with 128 by 64; the 1 is added because right and bottom are inclusive. On false, out is left
    // untouched.
    if (!area || area->SelectedRectInSB.isEmpty())
        return false;
    const QRect first = area->SelectedRectInSB.first();
    out = QRect(area->SelectedSbPosInScreen,
                QSize(first.right() - first.left() + 1, first.bottom() - first.top() + 1));
    return true;
}

// A null area, or one without board information, belongs to no screen.
bool onScreen(const ScanBoardSelectedAreaInfo *area, const QString &screen)
{
    return area && area->ScanBoardInfo && area->ScanBoardInfo->ScreenName == screen;
}
} // namespace

MultiBatchAdjustMainWidget::MultiBatchAdjustMainWidget(QWidget *parent, IOrvServerBaseProxy *proxy)
    : QMainWindow(parent)
{
    MultiBatchViews::initResources();
    BatchModelManager *model = BatchModelManager::instance();
    // In file mode the batches were put into the model before this window existed and must
    // survive. In the other modes the window starts with an empty model, cleared before buildUI
    // creates the widgets.
    if (model->getOpreType() != OpreType_FromFile) {
        for (const QString &key : model->getBatchKeys())
            model->removeSingleBatchData(key);
        // A window closed while adjusting left the flag set; this one runs nothing yet.
        model->setIsStartAdjust(false);
    }
    resize(1366, 765);
    // Lower than its opening height: with its title bar it stays whole on a
    // screen 768 pixels high (the coefficients scroll).
    setMinimumSize(1310, 560);
    buildUI();
    m_processingWidget = new ProcessingWidget(this);
    // The window's own rules are kept apart from the full sheet because they are set again on
    // single buttons whenever a button's object name changes.
    m_ownStyleSheet = MultiBatchViews::styleSheetText(QStringLiteral(":/multibatchresource/style/multibatchmainwidget.css"),
                                                      false);
    m_styleSheet = MultiBatchViews::styleSheetText(QString(), true) + m_ownStyleSheet;
    setStyleSheet(m_styleSheet);
    setWindowTitle(tr("多批次调节"));
    // Without a proxy from the caller the shared server instance is used. The controller gets no
    // parent, so the destructor deletes it.
    m_solidController = new Multibatchsolidcontroller(proxy ? proxy : InstanceServer::getInstance());
    connect(m_solidController, &Multibatchsolidcontroller::signal_completedSaveScanBoardParameters, this,
            &MultiBatchAdjustMainWidget::slot_completedSaveScanBoardParameters);
}

MultiBatchAdjustMainWidget::~MultiBatchAdjustMainWidget()
{
    // The child widgets go after this part of the widget; their signals
    // (the tab changes of the view's teardown) must not reach it.
    const auto parts = findChildren<QObject *>();
    for (QObject *part : parts)
        part->disconnect(this);
    // Every previewer once; nothing else points at them.
    m_currentPreviewer = nullptr;
    qDeleteAll(m_previewers);
    m_previewers.clear();
    // The controller was given cabinets out of BatchAdjustScreen, so it goes before that singleton
    // is torn down.
    delete m_solidController;
    m_statusTimer->stop();
    BatchAdjustScreen::deleteAdjust();
    Batchscreenpreview::deleteScreenpreview();
}

void MultiBatchAdjustMainWidget::setTimeScale(double scale)
{
    timeScaleRef() = scale;
}

// The ids are the positions in the list given to groupFrame: 0 is off, 1 is brightness, and any
// other id yields the chroma button.
QToolButton *MultiBatchAdjustMainWidget::correctTypeButton(int id) const
{
    return id == 0 ? m_closeCorrectBtn : id == 1 ? m_brightnessCorrectBtn : m_chromaCorrectBtn;
}

// ---- construction ----

void MultiBatchAdjustMainWidget::buildUI()
{
    // The frames are created before the build functions run, because those use them as parents.
    // Styles are not set here; the constructor applies them to the finished tree.
    m_centralFrame = new QFrame(this);
    m_centralFrame->setFrameShape(QFrame::NoFrame);
    m_centralFrame->setProperty("GeneralBackground", true);
    m_toolBarFrame = new QFrame(m_centralFrame);
    m_toolBarFrame->setFrameShape(QFrame::NoFrame);
    m_toolBarFrame->setFixedHeight(90);
    m_contentFrame = new QFrame(m_centralFrame);
    m_contentFrame->setFrameShape(QFrame::NoFrame);
    // statusBar creates the bar on first call. It is then placed in the central layout instead of
    // the main window's own status area, so the split line can sit right above it.
    m_statusBar = statusBar();
    buildToolBarFrame();
    buildContentFrame();
    buildSatusBarUI();
    auto *layout = new QVBoxLayout(m_centralFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_toolBarFrame);
    layout->addWidget(splitLine(m_centralFrame, false));
    layout->addWidget(m_contentFrame, 1);
    layout->addWidget(splitLine(m_centralFrame, false));
    layout->addWidget(m_statusBar);
    setCentralWidget(m_centralFrame);
}

KVToolButton *MultiBatchAdjustMainWidget::toolButton(const QString &text, const QString &normal, const QString &disabled)
{
    auto *button = new KVToolButton(m_toolBarFrame, 0);
    button->setUpLabelSize(50, 42);
    button->setTopToBottomBtnVlayoutSpace(6);
    button->setTopToBottomBtnVlayoutMargins(0, 3, 0, 7);
    // Room for the longest caption of every language ("Auf Karten speichern").
    button->setTopToBottomBtnMaxWidth(170);
    button->setStrDownText(text);
    button->setUpLabelImg(normal, disabled);
    // The picture, the gap, the text's line and the margins, all shown.
    button->setMinimumHeight(3 + 42 + 6 + Controls::lineHeight(button->downLabel(), 14) + 7);
    return button;
}

// Frames a row of checkable buttons over a caption. A button's place in the list becomes its id in
// the group, and the click slots and correctTypeButton rely on that order. The buttons arrive
// without a parent and are adopted by the frame.
QFrame *MultiBatchAdjustMainWidget::groupFrame(const QString &label, int width, QButtonGroup *group,
                                               const QList<QToolButton *> &buttons)
{
    auto *frame = new QFrame(m_toolBarFrame);
    frame->setProperty("ToolBarFrameBg", true);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->setContentsMargins(10, 5, 10, 5);
    for (int id = 0; id < buttons.size(); ++id) {
        buttons[id]->setParent(frame);
        buttons[id]->setFixedSize(40, 40);
        buttons[id]->setCheckable(true);
        group->addButton(buttons[id], id);
        row->addWidget(buttons[id]);
    }
    auto *text = new QLabel(label, frame);
    text->setAlignment(Qt::AlignCenter);
    text->setProperty("ToolBarLabelBg", true);
    // Applies the style in force to the label, so that the line height and the text width below
    // are measured with the right font.
    text->ensurePolished();
    const int line = Controls::lineHeight(text, 20);
    text->setFixedHeight(line);
    // Wide enough for the caption in the language shown.
    frame->setFixedSize(qMax(width, text->fontMetrics().horizontalAdvance(label) + 16), 50 + line);
    auto *column = new QVBoxLayout(frame);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    column->addWidget(text);
    return frame;
}

void MultiBatchAdjustMainWidget::buildToolBarFrame()
{
    const QString img = QStringLiteral("':/multibatchresource/image/%1'");
    m_importBtn = toolButton(tr("导入"), img.arg(QStringLiteral("btn_import_normal@2x.png")),
                             img.arg(QStringLiteral("btn_import_disable@2x.png")));
    m_exportBtn = toolButton(tr("导出"), img.arg(QStringLiteral("btn_export_normal@2x.png")),
                             img.arg(QStringLiteral("btn_export_disable@2x.png")));
    m_windowSwitchBtn = toolButton(tr("预览窗口"), img.arg(QStringLiteral("btn_screenvisible_normal@2x.png")),
                                   img.arg(QStringLiteral("btn_screenvisible_disable@2x.png")));
    m_windowSwitchBtn->setCheckable(true);
    m_windowSwitchBtn->setChecked(true);
    m_saveBtn = toolButton(tr("保存"), img.arg(QStringLiteral("btn_save_normal@2x.png")),
                           img.arg(QStringLiteral("btn_save_disable@2x.png")));
    // Nothing can be saved yet; slot_batchAndOriginalWidgetIsDisabeld enables the button later,
    // outside file mode.
    m_saveBtn->setBtnEnabled(false);
    m_solidBtn = toolButton(tr("固化"), img.arg(QStringLiteral("btn_solid_normal@2x.png")),
                            img.arg(QStringLiteral("btn_solid_disable@2x.png")));

    m_screenDisplayGroup = new QButtonGroup(this);
    m_screenDisplayGroup->setExclusive(true);
    m_mainScreenBtn = new QToolButton;
    // The ending of the object name carries the on or off state. applyDisplayNames and
    // slot_correctTypebuttonClicked swap these names, so a renamed state has to be changed there
    // too.
    m_mainScreenBtn->setObjectName(QStringLiteral("MainScreenDisplay_Open"));
    m_secondScreenBtn = new QToolButton;
    m_secondScreenBtn->setObjectName(QStringLiteral("SecondScreenDisplay_Close"));
    QFrame *display = groupFrame(tr("屏幕显示"), 110, m_screenDisplayGroup, {m_mainScreenBtn, m_secondScreenBtn});
    m_correctTypeGroup = new QButtonGroup(this);
    m_correctTypeGroup->setExclusive(true);
    m_closeCorrectBtn = new QToolButton;
    m_closeCorrectBtn->setObjectName(QStringLiteral("ColseCorrect_close"));
    m_brightnessCorrectBtn = new QToolButton;
    m_brightnessCorrectBtn->setObjectName(QStringLiteral("BrightnessCorrect_close"));
    m_chromaCorrectBtn = new QToolButton;
    m_chromaCorrectBtn->setObjectName(QStringLiteral("ChormaCorrect_open"));
    QFrame *correct = groupFrame(tr("校正类型"), 154, m_correctTypeGroup,
                                 {m_closeCorrectBtn, m_brightnessCorrectBtn, m_chromaCorrectBtn});

    auto *bar = new QHBoxLayout(m_toolBarFrame);
    bar->setSpacing(25);
    bar->setContentsMargins(35, 0, 0, 0);
    bar->addWidget(m_importBtn);
    bar->addWidget(m_exportBtn);
    bar->addWidget(display);
    bar->addWidget(correct);
    bar->addWidget(m_windowSwitchBtn);
    bar->addWidget(m_saveBtn);
    bar->addWidget(m_solidBtn);
    bar->addStretch();

    connect(m_importBtn, &QToolButton::clicked, this, &MultiBatchAdjustMainWidget::slot_importToolBtnClicked);
    connect(m_exportBtn, &QToolButton::clicked, this, &MultiBatchAdjustMainWidget::slot_exportToolBtnClicked);
    connect(m_windowSwitchBtn, &QToolButton::clicked, this, &MultiBatchAdjustMainWidget::slot_screenVisibleBtnClicked);
    connect(m_saveBtn, &QToolButton::clicked, this, &MultiBatchAdjustMainWidget::slot_saveToolBtnClicked);
    connect(m_solidBtn, &QToolButton::clicked, this, &MultiBatchAdjustMainWidget::slot_solidToolBtnClicked);
    // idClicked reports clicks and not setChecked, so checking a button in code does not switch
    // the output.
    connect(m_screenDisplayGroup, &QButtonGroup::idClicked, this,
            &MultiBatchAdjustMainWidget::slot_screenDisplaybuttonClicked);
    connect(m_correctTypeGroup, &QButtonGroup::idClicked, this,
            &MultiBatchAdjustMainWidget::slot_correctTypebuttonClicked);
}

// Creates the three panels and connects them. Some signals go straight from panel to panel; those
// that need the previewer, the tool bar or data from a second panel pass through slots of this
// window.
void MultiBatchAdjustMainWidget::buildContentFrame()
{
    m_batchInfoList = new MultiBatchInfoListWidget(m_contentFrame);
    m_batchInfoList->setFixedWidth(243);
    m_viewWidget = new MultiBatchViewWidget(m_contentFrame);
    m_coefAdjustWidget = new MultiBatchCoefficientAdjustWidget;
    // The panel keeps its full 624 of height and the scroll area gives way, which is what allows
    // the window's low minimum height.
    m_coefAdjustWidget->setFixedSize(335, 624);
    m_coefScrollArea = new QScrollArea(m_contentFrame);
    m_coefScrollArea->setProperty("class", QStringLiteral("CoefficientAdjustScrollArea"));
    m_coefScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_coefScrollArea->setWidget(m_coefAdjustWidget);
    m_coefScrollArea->setFixedWidth(335);
    m_coefScrollArea->verticalScrollBar()->setObjectName(QStringLiteral("ContentScrollBar"));

    auto *row = new QHBoxLayout(m_contentFrame);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_batchInfoList);
    row->addWidget(splitLine(m_contentFrame, true));
    row->addWidget(m_viewWidget, 1);
    row->addWidget(splitLine(m_contentFrame, true));
    row->addWidget(m_coefScrollArea);

    connect(m_batchInfoList, &MultiBatchInfoListWidget::signal_updateItemColorValue, this,
            &MultiBatchAdjustMainWidget::slot_updateItemColorValue);
    connect(m_batchInfoList, &MultiBatchInfoListWidget::signal_useIsFixUpdateParamWidget, this,
            &MultiBatchAdjustMainWidget::slot_useIsFixUpdateParamWidget);
    connect(m_batchInfoList, &MultiBatchInfoListWidget::signal_rectListShow, this,
            &MultiBatchAdjustMainWidget::slot_batchInfoRectListShow);
    // The connection is stored so that initData can cut exactly this one while the tabs are
    // rebuilt.
    m_tabConnection = connect(m_viewWidget, &MultiBatchViewWidget::signal_tabCurrentChanged, this,
                              &MultiBatchAdjustMainWidget::slot_tabCurrentChanged);
    connect(m_viewWidget, &MultiBatchViewWidget::signal_selectArea, this, &MultiBatchAdjustMainWidget::slot_selectArea);
    connect(m_batchInfoList, &MultiBatchInfoListWidget::signal_updateAreaState, m_viewWidget,
            &MultiBatchViewWidget::slot_updateAreaState);
    connect(m_viewWidget, &MultiBatchViewWidget::signal_rectListShow, this, &MultiBatchAdjustMainWidget::slot_rectListShow);
    connect(m_viewWidget, &MultiBatchViewWidget::signal_currentPreviewColor, this,
            &MultiBatchAdjustMainWidget::slot_currentPreviewColor);
    connect(m_coefAdjustWidget, &MultiBatchCoefficientAdjustWidget::signal_rectListShow, this,
            &MultiBatchAdjustMainWidget::slot_applyAndSampleRectListShow);
    connect(m_batchInfoList, &MultiBatchInfoListWidget::signal_updateAdjustValue, m_coefAdjustWidget,
            &MultiBatchCoefficientAdjustWidget::update_uiData);
    connect(m_coefAdjustWidget, &MultiBatchCoefficientAdjustWidget::signal_areaAdjustFinished, m_viewWidget,
            &MultiBatchViewWidget::slot_areaAdjustFinished);
    connect(m_coefAdjustWidget, &MultiBatchCoefficientAdjustWidget::signal_startAdjustment, m_viewWidget,
            &MultiBatchViewWidget::slot_startAdjustment);
    connect(m_coefAdjustWidget, &MultiBatchCoefficientAdjustWidget::signal_batchAndOriginalWidgetIsDisabeld, this,
            &MultiBatchAdjustMainWidget::slot_batchAndOriginalWidgetIsDisabeld);
    connect(m_coefAdjustWidget, &MultiBatchCoefficientAdjustWidget::signal_loadBatchItems, this,
            &MultiBatchAdjustMainWidget::slot_loadBatchItemsList);
    connect(m_coefAdjustWidget, &MultiBatchCoefficientAdjustWidget::signal_curReferBatchName, this,
            &MultiBatchAdjustMainWidget::slot_balanceAdjustRectListShow);
    connect(m_coefAdjustWidget, &MultiBatchCoefficientAdjustWidget::signal_setStatusBarMsg, this,
            &MultiBatchAdjustMainWidget::slot_setStatusBarMsg);
}

void MultiBatchAdjustMainWidget::buildSatusBarUI()
{
    auto *frame = new QFrame(m_statusBar);
    auto *row = new QHBoxLayout(frame);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    m_statusLabel = new QLabel(frame);
    row->addWidget(m_statusLabel);
    m_statusBar->addWidget(frame, 0);
    // The timer repeats by default, so slot_cancelStatusBar stops it after the first timeout.
    m_statusTimer = new QTimer(this);
    connect(m_statusTimer, &QTimer::timeout, this, &MultiBatchAdjustMainWidget::slot_cancelStatusBar);
}

// ---- data and mode ----

void MultiBatchAdjustMainWidget::initData(QList<ScreenDataInEditZone *> *screens)
{
    // The screen list goes in first, because the cabinets handed to the solid controller further
    // down are read back from it.
    BatchAdjustScreen::instance()->setScreenlist(screens);
    // Rebuilding the tabs may change the current one while m_previewers still holds the old
    // windows. With the signal cut, slot_tabCurrentChanged cannot bring up a previewer that is
    // about to be deleted.
    disconnect(m_tabConnection);
    m_viewWidget->initData(screens);
    // Clears the current pointer before its target is deleted, since the list owns the windows and
    // this pointer merely borrows one.
    m_currentPreviewer = nullptr;
    qDeleteAll(m_previewers);
    m_previewers.clear();
    if (screens)
        for (ScreenDataInEditZone *screen : *screens)
            if (screen)
                m_previewers << new MultiBatchScreenPreviewerWidget(screen->cabinets, screen->devicePoints, false);
    // value returns null for an empty list, so a session without screens has no current previewer,
    // and the methods that use it test for that.
    m_currentPreviewer = m_previewers.value(0);
    // Shown directly because the tab slot was cut off and did not do it.
    if (m_currentPreviewer)
        m_currentPreviewer->show();
    m_tabConnection = connect(m_viewWidget, &MultiBatchViewWidget::signal_tabCurrentChanged, this,
                              &MultiBatchAdjustMainWidget::slot_tabCurrentChanged);
    m_viewWidget->updateColorTableWidgetValue(true);
    m_batchInfoList->initUI();
    m_solidController->setListDeviceBase(BatchAdjustScreen::instance()->getAllCabinetInfo());
    // Comes last, so that the filling above is not counted as an unsaved change when the window is
    // closed.
    markSessionSaved();
}

void MultiBatchAdjustMainWidget::setAdjustMode(bool manual)
{
    BatchModelManager *model = BatchModelManager::instance();
    if (manual) {
        model->setOpreType(OpreType_Manual);
        markSessionSaved();
        return;
    }
    // File mode applies finished batches, so saving, importing and exporting are switched off
    // before the three panels adapt themselves to it.
    model->setOpreType(OpreType_FromFile);
    m_saveBtn->setBtnEnabled(false);
    m_importBtn->setBtnEnabled(false);
    m_exportBtn->setBtnEnabled(false);
    m_viewWidget->updateByAdjustFile();
    m_batchInfoList->updateUIUsedFile();
    m_coefAdjustWidget->updateUIUsedFile();
    markSessionSaved();
}

// Locks or unlocks the batch list and the original values together. Outside file mode Save follows
// the same flag: it is available while the two are locked. In file mode the three tool buttons are
// switched off again at each call, whatever the flag says.
void MultiBatchAdjustMainWidget::slot_batchAndOriginalWidgetIsDisabeld(bool isDisabled)
{
    m_batchInfoList->setBatchWidgetDisabeld(isDisabled);
    m_viewWidget->setOriginalWidgetDisabeld(isDisabled);
    if (BatchModelManager::instance()->getOpreType() == OpreType_FromFile) {
        m_saveBtn->setBtnEnabled(false);
        m_importBtn->setBtnEnabled(false);
        m_exportBtn->setBtnEnabled(false);
        return;
    }
    m_saveBtn->setBtnEnabled(isDisabled);
}

// ---- status bar ----

void MultiBatchAdjustMainWidget::setStatusBarMsg(const QString &msg, bool bIsSucceed)
{
    // Stopping first gives a new message its full time, even when it replaces one that was about
    // to expire.
    m_statusTimer->stop();
    const QColor colour = bIsSucceed ? QColor(230, 230, 230) : QColor(240, 70, 70);
    // name gives the colour as hex text, so a success is written in #e6e6e6 and a failure in
    // #f04646.
    m_statusLabel->setStyleSheet(QStringLiteral("color:") + colour.name() + QStringLiteral(";font-family: " UI_FONT_CSS_FAMILIES ";"));
    m_statusLabel->setText(msg);
    // The lower bound of 1 keeps a zero or tiny scale from giving a zero interval.
    m_statusTimer->start(qMax(1, int(std::lround(StatusMessageMs * timeScaleRef()))));
}

void MultiBatchAdjustMainWidget::slot_setStatusBarMsg(const QString &msg, bool bIsSucceed)
{
    setStatusBarMsg(msg, bIsSucceed);
}

void MultiBatchAdjustMainWidget::slot_cancelStatusBar()
{
    m_statusLabel->setText(QString());
    m_statusTimer->stop();
}

// ---- correction type and Solid ----

void MultiBatchAdjustMainWidget::slot_correctTypebuttonClicked(int id)
{
    // Updates the names of all three buttons, so that exactly one carries the open state whichever
    // was active before.
    m_closeCorrectBtn->setObjectName(id == 0 ? QStringLiteral("ColseCorrect_open") : QStringLiteral("ColseCorrect_close"));
    m_brightnessCorrectBtn->setObjectName(id == 1 ? QStringLiteral("BrightnessCorrect_open")
                                                  : QStringLiteral("BrightnessCorrect_close"));
    m_chromaCorrectBtn->setObjectName(id == 2 ? QStringLiteral("ChormaCorrect_open") : QStringLiteral("ChormaCorrect_close"));
    // Id 0 switches correction off and passes the chroma type along with it; 1 switches brightness
    // on and 2 switches chroma on, for the ports of all screens.
    CoefAdjuestCmd::instance()->setHWCorrectionSwitchState(
        BatchAdjustScreen::instance()->getAllScreenPortInfo(), id != 0,
        id == 1 ? CoefAdjuestCmd::BrightnessCorrect : CoefAdjuestCmd::ChromaCorrect);
    // Qt does not match style rules again when an object name changes; setting the sheet anew
    // makes the new names take effect.
    for (QToolButton *button : {m_closeCorrectBtn, m_brightnessCorrectBtn, m_chromaCorrectBtn})
        button->setStyleSheet(m_ownStyleSheet);
}

void MultiBatchAdjustMainWidget::slot_solidToolBtnClicked()
{
    m_processingWidget->setTextLabelValue(tr("正在固化..."));
    // The overlay is up before the saving starts, so a completion reported from within
    // saveParasToHW still finds it shown and hides it. While it is up, closeEvent refuses to close
    // the window.
    m_processingWidget->show();
    m_solidController->saveParasToHW();
}

void MultiBatchAdjustMainWidget::slot_completedSaveScanBoardParameters(void *, bool res)
{
    // Hidden on success and failure alike, before the message box waits for the user. For a
    // failure the device list decides the advice: an empty list means there was nothing to save
    // to, otherwise some card did not confirm.
    m_processingWidget->hide();
    if (res)
        MultiBatchViews::informationBox(this, tr("提示"), tr("固化成功！"), tr("确定"));
    else
        MultiBatchViews::warningBox(
            this, tr("提示"),
            tr("固化失败！") + QLatin1Char('\n')
                + (m_solidController->deviceList().isEmpty()
                       ? tr("所调整的屏幕中没有连接到发送卡的箱体，没有可固化的接收卡。")
                       : tr("有接收卡没有确认把系数保存到闪存：请检查接收卡的连接后再点击“固化”。")),
            tr("确定"));
}

// ---- forwarding ----

void MultiBatchAdjustMainWidget::slot_updateItemColorValue()
{
    m_viewWidget->updateColorTableWidgetValue(false);
}

void MultiBatchAdjustMainWidget::slot_useIsFixUpdateParamWidget(bool isFixed)
{
    m_coefAdjustWidget->setDisabledParamAdjustWdgetUI(isFixed);
}

void MultiBatchAdjustMainWidget::slot_currentPreviewColor(Qt::GlobalColor color)
{
    m_coefAdjustWidget->updateCurrentPreviewColor(color);
}

void MultiBatchAdjustMainWidget::slot_loadBatchItemsList()
{
    // The coefficient panel asks and the batch list answers; the two do not know each other, so
    // this window fetches the names and hands them over.
    m_coefAdjustWidget->setBatchItemsNameList(m_batchInfoList->getBatchItemsNameList());
}

// ---- previewer control ----

void MultiBatchAdjustMainWidget::bringUpPreviewer()
{
    // Showing also resets the visible flag and the tool button. A previewer the user had hidden
    // therefore comes back with the next display change, and the button does not claim it is still
    // hidden.
    if (!m_currentPreviewer)
        return;
    m_currentPreviewer->show();
    m_isPreviewVisible = true;
    m_windowSwitchBtn->setChecked(true);
    keepClearOfPreviewer();
}

// The window is whole on the screen first; then it keeps clear of the
// output window where the screen leaves room (smaller if need be), so that
// the output window covers none of its controls; where it cannot, the
// output window moves.
void MultiBatchAdjustMainWidget::keepClearOfPreviewer()
{
    // Before the window is on the screen there is nothing to place; showEvent makes up for calls
    // that came earlier.
    if (isVisible())
        Controls::placeClearOf(this, m_currentPreviewer);
}

// Maximised, the window covers the output window's place: the output
// window moves off its controls (the window manager resizes and moves it in
// either order).
void MultiBatchAdjustMainWidget::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (isMaximized() || isFullScreen())
        keepClearOfPreviewer();
}

void MultiBatchAdjustMainWidget::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (isMaximized() || isFullScreen())
        keepClearOfPreviewer();
}

void MultiBatchAdjustMainWidget::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    keepClearOfPreviewer();
    // The window manager frames the window after this: it is placed again
    // once it is on the screen, when its frame is known.
    Controls::keepWholeOnceFramed(this, [this] { keepClearOfPreviewer(); });
}

// Carries m_isExtendScreen over to the two buttons, exactly one of which ends up open. The sheet
// is set after the names for the same reason as on the correction buttons.
void MultiBatchAdjustMainWidget::applyDisplayNames()
{
    m_mainScreenBtn->setObjectName(m_isExtendScreen ? QStringLiteral("MainScreenDisplay_Close")
                                                    : QStringLiteral("MainScreenDisplay_Open"));
    m_secondScreenBtn->setObjectName(m_isExtendScreen ? QStringLiteral("SecondScreenDisplay_Open")
                                                      : QStringLiteral("SecondScreenDisplay_Close"));
    m_mainScreenBtn->setStyleSheet(m_ownStyleSheet);
    m_secondScreenBtn->setStyleSheet(m_ownStyleSheet);
}

void MultiBatchAdjustMainWidget::slot_tabCurrentChanged(int index)
{
    // The index is used directly on m_previewers, so its order has to match the tabs. Qt reports
    // -1 when the last tab goes, and the test drops that.
    if (index < 0 || index >= m_previewers.size())
        return;
    // The old window is hidden before the pointer moves on; afterwards nothing here would reach it
    // and two outputs would stay open.
    if (m_currentPreviewer)
        m_currentPreviewer->hide();
    m_currentPreviewer = m_previewers.at(index);
    bringUpPreviewer();
}

void MultiBatchAdjustMainWidget::slot_screenDisplaybuttonClicked(int)
{
    if (!m_currentPreviewer)
        return;
    // The same flag is flipped by Shift+E, and both ways end in applyDisplayNames so that the
    // buttons agree with the output.
    m_isExtendScreen = !m_isExtendScreen;
    m_currentPreviewer->setExtendScreen(m_isExtendScreen);
    bringUpPreviewer();
    applyDisplayNames();
}

void MultiBatchAdjustMainWidget::slot_screenVisibleBtnClicked()
{
    // The flag is flipped and the button is set from it, so the two agree even after Shift+H or
    // bringUpPreviewer changed the state.
    m_isPreviewVisible = !m_isPreviewVisible;
    m_windowSwitchBtn->setChecked(m_isPreviewVisible);
    if (m_currentPreviewer)
        m_currentPreviewer->setVisible(m_isPreviewVisible);
    keepClearOfPreviewer();
    // Showing another window can take the activation away. Focus is taken back so that the
    // shortcuts in keyPressEvent go on reaching this window.
    setFocus(Qt::OtherFocusReason);
    activateWindow();
}

void MultiBatchAdjustMainWidget::keyPressEvent(QKeyEvent *event)
{
    // While a batch item has the focus, Shift with H or E is ordinary typing, so the key is passed
    // on and no shortcut runs.
    if (m_batchInfoList->selectBatchItemHasFocus()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // The comparison is exact: Shift has to be the only modifier, and Ctrl+Shift+H does nothing
    // here. Without a previewer the three flags stay as they are.
    if (event->modifiers() == Qt::ShiftModifier && m_currentPreviewer) {
        if (event->key() == Qt::Key_H) {
            m_isPreviewVisible = !m_isPreviewVisible;
            m_currentPreviewer->setVisible(m_isPreviewVisible);
            m_windowSwitchBtn->setChecked(m_isPreviewVisible);
        } else if (event->key() == Qt::Key_E) {
            m_isExtendScreen = !m_isExtendScreen;
            m_currentPreviewer->setExtendScreen(m_isExtendScreen);
            applyDisplayNames();
        } else if (event->key() == Qt::Key_F1) {
            m_isLabelVisible = !m_isLabelVisible;
            m_currentPreviewer->setVisibleLabel(m_isLabelVisible);
        }
    }
    // Keeps the output window from taking the keyboard focus, which would cut off the next
    // shortcut.
    if (m_currentPreviewer)
        m_currentPreviewer->setFocusPolicy(Qt::NoFocus);
    setFocus(Qt::OtherFocusReason);
    activateWindow();
    QMainWindow::keyPressEvent(event);
}

// Collects the rectangles to light up on the screen of the current tab, from batches marked for
// display. For a batch with two sample areas and one apply area there, the result has 2 entries, 3
// with includeApply, and just the 1 apply area in file mode, where includeApply makes no
// difference.
QList<QRect> MultiBatchAdjustMainWidget::getDisplayArea(bool includeApply) const
{
    QList<QRect> rects;
    BatchModelManager *model = BatchModelManager::instance();
    const QString screen = m_viewWidget->getCurrentScreenName();
    const bool fromFile = model->getOpreType() == OpreType_FromFile;
    for (const QString &key : model->getBatchKeys()) {
        SingleBatchData *batch = model->getSingleBatchDataToStr(key);
        if (!batch || !batch->getIsDisplayScreen())
            continue;
        QList<ScanBoardSelectedAreaInfo *> areas;
        if (fromFile) {
            areas = batch->getListApplyAreaInfo();
        } else {
            areas = batch->getListAreaInfo();
            if (includeApply)
                areas += batch->getListApplyAreaInfo();
        }
        for (ScanBoardSelectedAreaInfo *area : qAsConst(areas)) {
            QRect r;
            // Areas on other screens, and those without a rectangle, drop out here, so the list
            // can be empty although batches are displayed.
            if (onScreen(area, screen) && areaRect(area, r))
                rects << r;
        }
    }
    return rects;
}

// Gathers the sample areas of the selected batch and of the reference batch, for comparing the two
// side by side. Unlike getDisplayArea it does not look at the display flag. With no batch
// selected, or no batch of that name, that half is simply missing.
QList<QRect> MultiBatchAdjustMainWidget::getBalanceAdjustDisplayArea(const QString &referBatchName) const
{
    QList<QRect> rects;
    BatchModelManager *model = BatchModelManager::instance();
    const QString screen = m_viewWidget->getCurrentScreenName();
    auto addSamples = [&](SingleBatchData *batch) {
        for (ScanBoardSelectedAreaInfo *area : batch->getListAreaInfo()) {
            QRect r;
            if (onScreen(area, screen) && areaRect(area, r))
                rects << r;
        }
    };
    if (SingleBatchData *selected = model->getSingleBatchData(model->getSelectedBatch()))
        addSamples(selected);
    for (const QString &key : model->getBatchKeys()) {
        SingleBatchData *batch = model->getSingleBatchDataToStr(key);
        // The name decides and the search ends at the first match, so of two batches with one name
        // the earlier key counts. If the selected batch is itself the reference, its rectangles
        // are in the list twice.
        if (batch && batch->getBatchName() == referBatchName) {
            addSamples(batch);
            break;
        }
    }
    return rects;
}

// Common end of the display slots: the rectangles are set before the window is brought up, so it
// does not appear with the previous ones. An empty list is passed on as well.
void MultiBatchAdjustMainWidget::showRects(const QList<QRect> &rects)
{
    if (!m_currentPreviewer)
        return;
    m_currentPreviewer->setSampleAreaRectBgColor(rects);
    bringUpPreviewer();
}

void MultiBatchAdjustMainWidget::slot_rectListShow()
{
    showRects(getDisplayArea(false));
}

void MultiBatchAdjustMainWidget::slot_applyAndSampleRectListShow(bool isApplyAll)
{
    // In manual mode the flag adds the apply areas to the samples.
    showRects(getDisplayArea(isApplyAll));
}

void MultiBatchAdjustMainWidget::slot_batchInfoRectListShow()
{
    showRects(getDisplayArea(false));
    // Bringing up the previewer may activate it; this returns the activation to the window whose
    // batch list was just used.
    activateWindow();
}

void MultiBatchAdjustMainWidget::slot_balanceAdjustRectListShow(const QString &referBatchName)
{
    showRects(getBalanceAdjustDisplayArea(referBatchName));
}

void MultiBatchAdjustMainWidget::slot_selectArea(const QList<QRect> &lsArea)
{
    if (!m_currentPreviewer)
        return;
    // Sets the selection instead of the lit areas, which is why this does not go through
    // showRects.
    m_currentPreviewer->setSelectSampleArea(lsArea);
    bringUpPreviewer();
}

// Decides whether unsaved work allows a close. File mode and an unchanged session pass without a
// question. Otherwise 2 saves and passes only if the export succeeded, 1 discards the session, and
// any other answer keeps the window open.
bool MultiBatchAdjustMainWidget::mayClose()
{
    if (BatchModelManager::instance()->getOpreType() == OpreType_FromFile || !hasUnsavedSession())
        return true;
    const int answer = MultiBatchViews::saveQuestionBox(this, tr("提示"), tr("批次会话尚未保存，是否保存？"),
                                                        tr("保存"), tr("不保存"), tr("取消"));
    if (answer == 2)
        return exportSession(); // not written: the window and the session stay
    return answer == 1;
}

void MultiBatchAdjustMainWidget::closeEvent(QCloseEvent *event)
{
    // A step under way goes on writing the cards after a close, when the
    // adjustment was left and the cards were given their state back.
    if (m_processingWidget->isVisible() || m_coefAdjustWidget->processingWidget()->isVisible()
        || m_coefAdjustWidget->balanceAdjustDialog()->processingWidget()->isVisible()) {
        MultiBatchViews::warningBox(this, tr("提示"), tr("正在与接收卡通信：请等这一步结束后再关闭窗口。"), tr("确定"));
        event->ignore();
        return;
    }
    if (!mayClose()) {
        event->ignore();
        return;
    }
    // Emitted once the close is certain, so a receiver that leaves the adjustment does not do so
    // for a close that was refused or cancelled.
    emit signal_multiBatchAdjustMainWidgetClosed();
    // The previewers are windows without a parent and would stay on the screen after this one is
    // gone.
    if (m_currentPreviewer)
        m_currentPreviewer->hide();
    event->accept();
}
