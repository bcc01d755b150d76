// The main window's behaviour: panels, modes, language, status line,
// progress dialog, tools and help commands, closing and window events.
#include "serialcheck.h"
#include "mainwindow/mainwindow.h"
#include "installpaths.h"

#include "cabinetlib/screencreateparam.h"
#include "mainwindow/helpabout.h"
#include "mainwindow/languagenames.h"
#include "mainwindow/mainwindowalignment.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/widgetcontrollboard.h"
#include "mainwindow/tabs/tooltabs.h"
#include "mainwindow/ui_mainwindow.h"
#include "editor/portload.h"
#include "prestored/prestorepicdatawidget.h"
#include "prestored/prestorepicturesettingframe.h"
#include "startup/screeninfpublisher.h"

#include "cabinetbutton.h"
#include "controlsutil.h"
#include "comboboxex.h"
#include "custommessagebox.h"
#include "dialogprocessing.h"
#include "mainwindow/mainwindowlog.h"
#include "drawer.h"
#include "elidingcontrols.h"
#include "kvtabwidget.h"
#include "tablewidgetex.h"

#include "orvantaversion.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "uifont.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMutexLocker>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextEdit>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

// Runs the main window while it is in use: it folds and locks the side and lower panels, switches
// between online and offline, retranslates the texts, shows status messages, starts helper
// programs and opens and closes projects. The project, device, editor and panel work itself goes
// to area objects held as plain pointers, which may be null and are tested before use. A new
// project clears the old contents, sets the mode through setUiVisible, fills the drawer and the
// editor, and ends with the title and showMaximized. Showing the window makes it hold the
// publisher's screens, and an accepted close empties the window and releases them. The open and
// locked flags, m_bOnline and the status placeholder flag are shared by these paths, so they are
// set before the code that reads them.
QString mainWindowArrowStyle(const char *background, const QString &stem);

// ------------------------------------------------------------------ panels

void MainWindow::emitShrinkCheckedWhenAllCollapsed()
{
    // Called at the end of each collapse. With left and right open and the lower panel folded,
    // folding the left emits nothing, and folding the right then emits true.
    if (!m_leftOpen && !m_rightOpen && !m_downOpen)
        emit signal_shrinkChecked(true);
}

// True opens the panel and false collapses it, whatever the name suggests. The 16 px strip and the
// panel replace each other, so one of the two is shown at a time. The lock button goes with the
// panel, so a collapsed panel must be opened before its lock can be clicked.
void MainWindow::setIsShrinkLeft(bool open)
{
    // Stored before the widgets change, because emitShrinkCheckedWhenAllCollapsed reads the flag
    // at the end of the other branch. Stored later, the last panel to fold would still count as
    // open.
    m_leftOpen = open;
    if (open) {
        ui->frame_leftTable->show();
        m_leftLockBtn->show();
        ui->frame_lefteShrink->setFixedWidth(16);
        ui->frame_lefteShrink->hide();
        // One open panel is enough to withdraw the "all collapsed" state, so opening reports false
        // without looking at the other two.
        emit signal_shrinkChecked(false);
    } else {
        ui->pushButton_shrinkLeft->setStyleSheet(mainWindowArrowStyle("rgb(48,50,56)", QStringLiteral("arrow_right")));
        ui->frame_leftTable->hide();
        m_leftLockBtn->hide();
        ui->frame_lefteShrink->setFixedWidth(16);
        ui->frame_lefteShrink->show();
        emitShrinkCheckedWhenAllCollapsed();
    }
}

// Works as on the left side, except that the strip is also narrowed to 0 while the panel is open.
void MainWindow::setIsShrinkRight(bool open)
{
    m_rightOpen = open;
    if (open) {
        ui->frame_rightButton->setFixedWidth(0);
        ui->frame_rightButton->hide();
        ui->frame_rightTable->show();
        emit signal_shrinkChecked(false);
    } else {
        ui->pushButton_shrinkRight->setStyleSheet(mainWindowArrowStyle("rgb(36,36,43)", QStringLiteral("arrow_left")));
        ui->frame_rightTable->hide();
        // Opening set this width to 0, so it has to be restored here; otherwise the strip would
        // come back with no width to click.
        ui->frame_rightButton->setFixedWidth(16);
        ui->frame_rightButton->show();
        emitShrinkCheckedWhenAllCollapsed();
    }
}

// The lower panel has no replacing strip. Its arrow button is restyled in both directions,
// pointing down while the panel is open and up while it is collapsed.
void MainWindow::setIsShrinkDown(bool open)
{
    m_downOpen = open;
    if (open) {
        ui->pushButton_shrinkDown->setStyleSheet(mainWindowArrowStyle("rgb(48,50,56)", QStringLiteral("arrow_down")));
        ui->frame_presetWorkSpace->show();
        ui->pushButton_downLock->show();
        emit signal_shrinkChecked(false);
    } else {
        ui->pushButton_shrinkDown->setStyleSheet(mainWindowArrowStyle("rgb(48,50,56)", QStringLiteral("arrow_up")));
        ui->frame_presetWorkSpace->hide();
        ui->pushButton_downLock->hide();
        emitShrinkCheckedWhenAllCollapsed();
    }
}

// Changes the picture alone. The caller stores the locked flag and decides whether the panel
// folds.
void MainWindow::setLockLook(QPushButton *button, bool locked, const char *background)
{
    button->setStyleSheet(mainWindowArrowStyle(background, locked ? QStringLiteral("lock") : QStringLiteral("free")));
}

// Locking leaves the panel as it is, while unlocking collapses it at once. An unlocked panel can
// still be opened with its shrink button, and then stays until the next click in the scene folds
// it through slot_clickedInScene.
void MainWindow::setLeftIsLock(bool locked)
{
    setLockLook(m_leftLockBtn, locked, "rgb(48,50,56)");
    m_leftLocked = locked;
    if (!locked)
        setIsShrinkLeft(false);
}

void MainWindow::setRightIsLock(bool locked)
{
    setLockLook(m_rightLockBtn, locked, "rgb(36,36,43)");
    m_rightLocked = locked;
    if (!locked)
        setIsShrinkRight(false);
}

// Same rule as for the side panels. The collapse also hides the lower lock button, so locking
// again needs the panel opened first.
void MainWindow::setDownIsLock(bool locked)
{
    setLockLook(ui->pushButton_downLock, locked, "rgb(48,50,56)");
    m_downLocked = locked;
    if (!locked)
        setIsShrinkDown(false);
}

// The names of the form on_object_clicked fit the pattern that Qt's connectSlotsByName looks for,
// so renaming a button or its slot can silently drop a connection made by name.
void MainWindow::on_pushButton_shrinkLeft_clicked() { setIsShrinkLeft(!m_leftOpen); }
void MainWindow::slot_leftShrinkPushBtnClicked() { setIsShrinkLeft(!m_leftOpen); }
void MainWindow::on_pushButton_shrinkRight_clicked() { setIsShrinkRight(!m_rightOpen); }
void MainWindow::slot_rightShrinkPushBtnClicked() { setIsShrinkRight(!m_rightOpen); }
void MainWindow::on_pushButton_shrinkDown_clicked() { setIsShrinkDown(!m_downOpen); }
void MainWindow::slot_leftLockPushBtnClicked() { setLeftIsLock(!m_leftLocked); }
void MainWindow::slot_rightLockPushBtnClicked() { setRightIsLock(!m_rightLocked); }
void MainWindow::on_pushButton_downLock_clicked() { setDownIsLock(!m_downLocked); }

// Folds the unlocked panels and leaves the locked ones. A panel that is already folded goes
// through the collapse again, so signal_shrinkChecked(true) can be repeated and its receivers must
// accept that.
void MainWindow::slot_clickedInScene()
{
    if (!m_leftLocked)
        setIsShrinkLeft(false);
    if (!m_rightLocked)
        setIsShrinkRight(false);
    if (!m_downLocked)
        setIsShrinkDown(false);
}

// A toggle over the whole frame: if at least one panel is open, everything open is folded together
// with the tool pages. With all three folded, the left and right panels and the tool pages return,
// but the lower panel stays folded even if it was open before.
void MainWindow::slot_shrinkScence()
{
    if (m_leftOpen || m_rightOpen || m_downOpen) {
        showToolPages(false);
        // Folding just the open panels lets signal_shrinkChecked(true) go out once, from the last
        // of them to fold.
        if (m_leftOpen)
            setIsShrinkLeft(false);
        if (m_rightOpen)
            setIsShrinkRight(false);
        if (m_downOpen)
            setIsShrinkDown(false);
    } else {
        setIsShrinkLeft(true);
        setIsShrinkRight(true);
        showToolPages(true);
    }
}

void MainWindow::setHoverBarVisible(bool visible)
{
    ui->frame_hoverBar->setVisible(visible);
}

void MainWindow::on_toolButton_close_clicked()
{
    ui->frame_hoverBar->hide();
}

// Observes the widgets it is installed on without consuming their events: the branches leave the
// switch with break, and the base class decides the result at the end.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool onHoverBar = watched == ui->frame_hoverBar || watched == ui->label_question || watched == ui->label_info;
    const QString okIcon = QStringLiteral("icon_right_normal.png");
    const QString warnIcon = QStringLiteral("icon_Warning_normal.png");
    // Builds the style of the port-load icon for a given background. A count above 0 shows the
    // warning picture and 0 the normal one, while a negative count leaves the present style
    // untouched.
    auto iconStyle = [&](const QString &background) {
        if (m_overloadedPortCount < 0)
            return;
        ui->label_waining->setStyleSheet(QStringLiteral("QLabel{background:") + background
                                         + QStringLiteral(";border-image: url(:/Resource/Image/portLoad/")
                                         + (m_overloadedPortCount > 0 ? warnIcon : okIcon) + QStringLiteral(");}"));
    };

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (onHoverBar)
            m_hoverBarPressed = true;
        break;
    case QEvent::MouseButtonRelease:
        // A release the labels of the hover bar leave unhandled reaches the
        // bar as well: one click is handled once.
        if (onHoverBar) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // Leaving the switch here also skips the lower panel's toggle below, which would undo
            // itself if it ran twice for one click. A timestamp of 0 is not compared, because the
            // stored value starts at 0 and a first event without a time would look like a repeat.
            if (mouse->timestamp() == m_lastHoverBarRelease && mouse->timestamp() != 0)
                break;
            m_lastHoverBarRelease = mouse->timestamp();
        }
        if (watched == ui->label_waining)
            iconStyle(QStringLiteral("rgb(38,38,38)"));
        // The refresh needs a press seen on the hover bar first and devices that have already been
        // reported. The dialog shown here is not hidden in this branch; that is left to the slots
        // that handle new data, a lost server or the timeout.
        if (onHoverBar && m_hoverBarPressed && m_devices && m_devices->hasReportedDevices()) {
            m_processDialog->setTextLabelValue(tr("正在刷新，请稍候。"), false);
            m_processDialog->showNormal();
            ui->frame_hoverBar->hide();
            m_devices->refreshDevice();
            m_hoverBarPressed = false;
            if (m_editor)
                m_editor->setControlEnableWhileEnteringEditMode(true);
        }
        // A release on the work space itself must not move the lower panel, since the user is
        // working inside that area.
        if (watched != ui->frame_workspace)
            setIsShrinkDown(!m_downOpen);
        break;
    case QEvent::Enter:
        if (watched == ui->label_waining)
            iconStyle(QStringLiteral("rgb(80,80,80)"));
        else if (watched == ui->frame_hoverBar)
            ui->frame_hoverBar->setStyleSheet(QStringLiteral("background:rgb(66,145,240);"));
        break;
    // Leaving drops the hover background but keeps the picture that matches the count. Leaving a
    // watched widget also ends the editor's add-line mode, provided there are screens.
    case QEvent::Leave:
        if (watched == ui->label_waining && m_overloadedPortCount >= 0)
            ui->label_waining->setStyleSheet(QStringLiteral("QLabel{border-image: url(:/Resource/Image/portLoad/")
                                             + (m_overloadedPortCount > 0 ? warnIcon : okIcon)
                                             + QStringLiteral(");}"));
        if (m_editor && m_editor->screenCount() > 0)
            m_editor->stopAddLineMode();
        if (watched == ui->frame_hoverBar)
            ui->frame_hoverBar->setStyleSheet(QStringLiteral("background:rgb(227,227,188);"));
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::setPortLoadPanel(PortLoadControls *panel)
{
    // The member is a QPointer, so it turns null by itself when the panel is destroyed. The window
    // does not own the panel.
    m_portLoadPanel = panel;
}

PortLoadControls *MainWindow::portLoadPanel() const
{
    // The pointer is kept as a QWidget, and the cast down is valid because setPortLoadPanel
    // accepts nothing but a PortLoadControls. A destroyed or unset panel gives null, so callers
    // test the result.
    return static_cast<PortLoadControls *>(m_portLoadPanel.data());
}

// The panel is set 20 px narrower than the work space: a work space of 1200 px gives a panel of
// 1180 px.
void MainWindow::resizeEvent(QResizeEvent *event)
{
    // The layout has already given the work space its new width.
    if (PortLoadControls *panel = portLoadPanel())
        panel->setControlWidth(ui->frame_workspace->width() - 20);
    QMainWindow::resizeEvent(event);
}

void MainWindow::on_rightTableCurrentChanged(int index)
{
    m_rightCurrentPage = index;
    // The window itself takes the focus, so an input box that was being edited on the page just
    // left loses it.
    setFocus(Qt::OtherFocusReason);
}

// Builds the scrolling device list and returns it without a parent, so the caller must place it in
// a layout or give it one. The scroll area owns the inner widget and the outer widget owns the
// scroll area. A second call would point m_deviceLayout and the scroll members at the new widgets.
QWidget *MainWindow::createLeftDeviceWidget()
{
    auto *inner = new QWidget;
    m_deviceLayout = new QVBoxLayout(inner);
    m_deviceLayout->setSpacing(0);
    m_deviceLayout->setContentsMargins(0, 0, 0, 0);
    inner->setStyleSheet(QStringLiteral("background:transparent;border:0;"));

    m_deviceScrollArea = new QScrollArea;
    m_deviceScrollArea->setBackgroundRole(QPalette::Base);
    m_deviceScrollArea->setFrameShape(QFrame::NoFrame);
    m_deviceScrollArea->setWidget(inner);
    // Lets the inner widget follow the size of the visible area; without it the list would keep
    // its own size instead of filling the panel's width.
    m_deviceScrollArea->setWidgetResizable(true);
    m_deviceScrollBar = m_deviceScrollArea->verticalScrollBar();
    m_deviceScrollArea->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImageNormalBg"));
    m_deviceScrollArea->horizontalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImageNormalBg"));
    m_deviceScrollArea->horizontalScrollBar()->hide();

    auto *outer = new QWidget;
    auto *outerLayout = new QVBoxLayout(outer);
    outerLayout->setSpacing(0);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->addWidget(m_deviceScrollArea);
    return outer;
}

void MainWindow::initScrollBarStyle(QScrollArea *area)
{
    for (QScrollBar *bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
        // The name is set before the style sheet, so that rules selecting by object name match
        // when the sheet is applied on the next step.
        bar->setObjectName(QStringLiteral("ScrollBarWithPadding"));
        bar->setStyleSheet(m_globalStyle);
    }
}

// Jumps to the new end whenever the scroll range changes, so that rows added at the bottom come
// into view. The lower bound is not needed for this.
void MainWindow::on_rangeChanged(int, int max)
{
    if (m_cabinetScrollArea)
        m_cabinetScrollArea->verticalScrollBar()->setValue(max);
}

void MainWindow::setCabinetScrollBarStyle()
{
    if (!m_cabinetScrollArea)
        return;
    m_cabinetScrollArea->verticalScrollBar()->setStyleSheet(m_globalStyle);
    m_cabinetScrollArea->horizontalScrollBar()->setStyleSheet(m_globalStyle);
}

// --------------------------------------------------------- online / offline

void MainWindow::setUiVisible(bool online)
{
    // Set before anything else, because setColourPanelHeight and initRightProPerty read it, and
    // the areas called below may come back to them.
    m_bOnline = online;
    if (m_project)
        m_project->setProjectOnline(online);
    // The colour panels at their usual heights first: the panels area then
    // sizes those its state needs otherwise.
    setColorTableVisible(online);
    if (m_panels)
        m_panels->setAllSenderIsOnline(online);
    setToolButtonItemVisible(online);
    setAddOfflineCabinetVisible(online);
    if (m_devices)
        m_devices->setOnlineMode(online);
    if (m_monitorToolWidget) {
        // The count check makes a repeated call with the same mode harmless. Offline there are
        // four tabs, with help at index 3; inserting monitoring at 3 moves help to 4, and the
        // fifth tab then blocks a second insertion.
        if (online && m_menuTabWidget->count() <= 4) {
            m_menuTabWidget->insertTab(MonitorTab, m_monitorToolWidget, tr("监控"));
        } else if (!online && m_menuTabWidget->count() == 5) {
            // The page is taken out of the tabs but kept, so that the next switch to online can
            // insert the same widget again.
            m_menuTabWidget->removeTab(MonitorTab);
            m_monitorToolWidget->hide();
            // The monitoring view may be in front at this moment, and with its tab gone the user
            // would have no way back to the editor, so the editor's frames are put back here.
            showEditorFrames();
        }
    }
    // The edit tab lies before the monitoring tab, so its index is 2 in both modes.
    m_menuTabWidget->setCurrentIndex(EditTab);
    // Must follow the insertion or removal above, because updateLanguage chooses the tab titles by
    // the number of tabs.
    updateLanguage();
    // A project was made or opened: the placeholder the texts put back says
    // nothing about it.
    if (m_statusPlaceholder)
        slot_cancelStatusBar();
}

void MainWindow::setToolButtonItemVisible(bool online)
{
    // Most rows of this switch are buttons of the tool tab pages.
    m_testDisplayComboBox->setVisible(online);
    if (m_toolTabs)
        m_toolTabs->setOnlineControls(online);
}

// The mode decides the add button alone: devices are added by hand when offline. Clearing is
// offered in both modes.
void MainWindow::setAddOfflineCabinetVisible(bool online)
{
    m_addDevicesBtn->setVisible(!online);
    m_clearDevicesBtn->setVisible(true);
}

// Sets the colour page to its usual layout for the mode. The brightness and gain panels are hidden
// in both modes and so do not count towards the page height.
void MainWindow::setColorTableVisible(bool online)
{
    m_colourPanels[ColourAdjust]->show();
    m_colourPanels[BrightnessAdjust]->hide();
    m_colourPanels[GainAdjust]->hide();
    for (ColourPanel panel : {ReceivingParams, CorrectionType, ColourGamut})
        m_colourPanels[panel]->setVisible(online);
    if (online) {
        m_colourHeights[ReceivingParams] = 105;
        m_colourHeights[CorrectionType] = 81;
        m_colourHeights[ColourGamut] = 133;
        // 319 is the sum of the three online heights just set, 105 + 81 + 133. Changing one of
        // them means changing this number and the one in the call at the end.
        m_colourContentHeight = m_colourHeights[ColourAdjust] + 319;
    } else {
        // Zero heights let code that adds up these entries without asking whether a panel is
        // shown, such as InitMainWindowUI, still reach the right total offline.
        m_colourHeights[ReceivingParams] = 0;
        m_colourHeights[CorrectionType] = 0;
        m_colourHeights[ColourGamut] = 0;
    }
    for (ColourPanel panel : {ReceivingParams, CorrectionType, ColourGamut})
        m_colourPanels[panel]->setFixedHeight(m_colourHeights[panel]);
    applyColourContentSize(online ? m_colourHeights[ColourAdjust] + 319 : m_colourHeights[ColourAdjust]);
}

BrightnessPage *MainWindow::brightnessPage() const
{
    return m_ownTabs ? m_ownTabs->devicePage() : nullptr;
}

void MainWindow::setColourPanelHeight(ColourPanel panel, int height)
{
    // Offline the online-only panels stay folded; the height waits for online.
    if (!m_bOnline && (panel == ReceivingParams || panel == CorrectionType || panel == ColourGamut))
        return;
    // The height is stored even for a hidden panel, but only panels that are shown enter the
    // total. If a shown panel grows from 133 to 165, the page grows by the same 32 px.
    m_colourHeights[panel] = height;
    m_colourPanels[panel]->setFixedHeight(height);
    int total = 0;
    for (int i = 0; i < 6; ++i) {
        // isHidden tells whether the panel itself was hidden. isVisible would also be false while
        // the colour page is not the one on screen, and the total would then fall to 0.
        if (!m_colourPanels[i]->isHidden())
            total += m_colourHeights[i];
    }
    applyColourContentSize(total);
}

// The mode argument is not used. The height of the receiving panel comes from the widget itself,
// while the other summands come from the stored heights.
void MainWindow::InitMainWindowUI(bool)
{
    m_colourPanels[BrightnessAdjust]->hide();
    m_colourPanels[GainAdjust]->hide();
    applyColourContentSize(m_colourHeights[ColourAdjust] + m_colourPanels[ReceivingParams]->height()
                           + m_colourHeights[CorrectionType] + m_colourHeights[ColourGamut]);
}

// Does nothing offline or without a panels area, so setUiVisible has to set the mode before this
// is called.
void MainWindow::initRightProPerty()
{
    if (m_bOnline && m_panels)
        m_panels->initRightProperty();
}

void MainWindow::showFirstRightPage()
{
    m_rightTabWidget->setCurrentIndex(0);
}

// The reverse of the monitoring branch in slot_currentChanged. The monitoring view is hidden
// rather than destroyed, so it returns in the state it was left in.
void MainWindow::showEditorFrames()
{
    ui->frame_center->show();
    ui->frame_left->show();
    ui->frame_right->show();
    if (m_monitorView)
        m_monitorView->hide();
}

void MainWindow::slot_currentChanged(int index)
{
    // Choosing a tab while the tool pages are folded unfolds them; otherwise the chosen page would
    // stay out of sight.
    if (!m_toolPagesShown)
        showToolPages(true);
    // Compares the page and not the index, because index 3 is monitoring when online but help when
    // offline. The second test matters when there is no monitoring page: an invalid index gives a
    // null widget, and two nulls would compare equal.
    if (m_menuTabWidget->widget(index) == m_monitorToolWidget && m_monitorToolWidget) {
        // The view is built on the first visit and reused afterwards. If it has been destroyed in
        // between, the QPointer is null and it is built again.
        if (!m_monitorView) {
            m_monitorProcessDialog = new Dialog_Processing(this);
            m_monitorProcessDialog->setTextLabelValue(tr("正在刷新实时监控..."), false);
            // Without a monitoring area an empty widget takes the place, so the code below can
            // rely on m_monitorView not being null.
            m_monitorView = m_monitoring ? m_monitoring->createMonitorView(this) : new QWidget(this);
            m_monitorView->setObjectName(QStringLiteral("MonitorView"));
            ui->horizontalLayout->addWidget(m_monitorView);
            if (m_monitoring) {
                m_monitoring->setCurrentMonitorType(0);
                // Needed once here, because updateLanguage skips the monitoring area for as long
                // as no view exists.
                m_monitoring->updateLanguage();
            }
        }
        ui->frame_center->hide();
        ui->frame_left->hide();
        ui->frame_right->hide();
        m_monitorView->show();
    } else {
        showEditorFrames();
    }
}

// Copies the current view's display options from the editor into the configuration. With no editor
// or no current view the function returns early and the configuration keeps its values.
void MainWindow::updateActions()
{
    SceneViewOptions options;
    if (!m_editor || !m_editor->currentViewOptions(&options))
        return;
    m_systemConfig->setSendInfo(options.sendInfo);
    m_systemConfig->setReciveInfo(options.receiveInfo);
    m_systemConfig->setNetInfo(options.netPortInfo);
    // Row 0 is the front view and row 1 the back view, the same order in which updateLanguage
    // writes the row texts.
    m_viewComboBox->setCurrentIndex(options.frontView ? 0 : 1);
    m_systemConfig->setFrontMode(options.frontView);
    m_systemConfig->setOnlineStates(options.onlineState);
    m_systemConfig->setAutoLine(options.autoLine);
    m_systemConfig->setShowGird(options.showGrid);
    m_systemConfig->setSnapGird(options.snapToGrid);
    m_systemConfig->setSnapCabinet(options.snapToCabinet);
}

// openShow hands this to the project area as a callback, so it runs in the middle of an open and
// not before it.
void MainWindow::clearForOpenedProject()
{
    // A device change noticed for the project before is not this one's.
    setHoverBarVisible(false);
    clearUi();
    emit signal_projectCleared();
}

// Empties the devices, the drawer and the screens without touching the project, the title or the
// mode. It serves both the replacement of an open project and the close of the window.
void MainWindow::clearUi()
{
    if (m_devices) {
        m_devices->clearOfflineDeviceList();
        m_devices->clearMatchedPortNames();
    }
    m_drawer->clearDrawerItems();
    if (m_editor)
        m_editor->clearScreens();
}

// --------------------------------------------------------------- languages

void MainWindow::createLanguageMenus(const QStringList &langs)
{
    // Filling must not count as the user's choice.
    const QSignalBlocker blocker(m_languageComboBox);
    m_languageComboBox->clear();
    // Unknown names are skipped, so a row number in the box need not match the position in langs.
    // The language of a row has to be read from its text, as slot_languageChange does.
    for (const QString &lang : langs) {
        if (isKnownLanguageName(lang))
            m_languageComboBox->addImageItem(QString(), lang);
    }
    if (m_languageComboBox->count() > 0)
        m_languageComboBox->setCurrentIndex(0);
    m_languageComboBox->setStyleSheet(m_globalStyle);
}

void MainWindow::slot_languageChange(int index)
{
    // An empty box has no language to report, so an index change while it has no rows is ignored.
    if (m_languageComboBox->count() == 0)
        return;
    const QString lang = m_languageComboBox->getItemText(index);
    // The choice is recorded in the configuration in memory and announced. Writing it to disk
    // happens later, in on_exitApplication or closeEvent.
    m_systemConfig->setLangType(lang);
    emit signal_languageChanged(this, lang);
}

void MainWindow::changedActionLangSelection(const QString &lang)
{
    setCurrentLangIndex(lang);
}

// Looks for the row by its text, and a language that is not in the box leaves the selection as it
// is. Signals are not blocked here, so a real change of row is reported like the user's own.
void MainWindow::setCurrentLangIndex(const QString &lang)
{
    for (int i = 0; i < m_languageComboBox->count(); ++i) {
        // The box already showing the language is left alone, so that the
        // start page's echo of a choice does not report it once more.
        if (m_languageComboBox->getItemText(i) == lang && m_languageComboBox->currentIndex() != i)
            m_languageComboBox->setCurrentIndex(i);
    }
}

void MainWindow::on_exitApplication(const QString &lang)
{
    m_systemConfig->setLangType(lang);
    QString reason;
    // A failed save is shown in a box here, whereas closeEvent writes the same failure to the log.
    if (!SystemConfigLoader::getInstance()->saveToFile(&reason))
        CustomMegBox::waringMessageBox(this, tr("提示"), reason, tr("确定"));
}

void MainWindow::setOverloadedPortCount(int count)
{
    m_overloadedPortCount = count;
    updatePortLoadStatusText();
    // The fragment carries its own closing brace, so it can end each of the three rules built
    // below. The picture follows the same rule as the text: a count below 1 is normal and 1 or
    // more is a warning.
    const QString url = QStringLiteral("border-image: url(:/Resource/Image/portLoad/")
                        + (count < 1 ? QStringLiteral("icon_right_normal.png") : QStringLiteral("icon_Warning_normal.png"))
                        + QStringLiteral(");}");
    ui->label_waining->setStyleSheet(QStringLiteral("QLabel{") + url + QStringLiteral("QLabel:hover{background:rgb(80,80,80);")
                                     + url + QStringLiteral("QLabel:pressed{background:rgb(38,38,38);") + url);
}

// Called when the count changes and again on a language change, because the text mixes a number
// with a translated phrase. A count of 3 gives "3" followed by the phrase for overloaded ports,
// while 0 or less gives the normal text.
void MainWindow::updatePortLoadStatusText()
{
    if (m_overloadedPortCount < 1)
        ui->label_beyondCount->setText(tr("带载正常"));
    else
        ui->label_beyondCount->setText(QString::number(m_overloadedPortCount) + tr("个输出口超出带载"));
}

// Writes the texts of the whole window again in the loaded language. It may run many times, and
// setUiVisible calls it too, so it must work with areas, tabs and dialogs that do not exist yet.
void MainWindow::updateLanguage()
{
    // Comes first because it sets the form's texts to their fixed forms. Texts that depend on the
    // state, such as the overloaded port count, have to be written after it or they would be
    // overwritten.
    ui->retranslateUi(this);

    // QT_TR_NOOP marks the strings for the translation tools without translating them, and tr does
    // that in the loop below. A table translated here would be static and keep the first language.
    // The order must match the rows of the box.
    static const char *const patterns[12] = {
        QT_TR_NOOP("正常显示"), QT_TR_NOOP("红色"), QT_TR_NOOP("绿色"), QT_TR_NOOP("蓝色"),
        QT_TR_NOOP("白色"), QT_TR_NOOP("横线"), QT_TR_NOOP("竖线"), QT_TR_NOOP("斜线"),
        QT_TR_NOOP("256灰度"), QT_TR_NOOP("老化"), QT_TR_NOOP("冻结画面"), QT_TR_NOOP("黑屏")};
    const QList<QListWidgetItem *> patternRows = m_testDisplayComboBox->getWidgetItemList();
    for (int i = 0; i < patternRows.size() && i < 12; ++i) {
        // The rows are widgets placed on the list's items. An item without a ComboboxItem gives
        // null here and is skipped.
        if (auto *row = qobject_cast<ComboboxItem *>(m_testDisplayComboBox->getPListWidget()->itemWidget(patternRows.at(i))))
            row->setText(tr(patterns[i]));
    }
    const QList<QListWidgetItem *> viewRows = m_viewComboBox->getWidgetItemList();
    const QString views[2] = {tr("正视图"), tr("背视图")};
    for (int i = 0; i < viewRows.size() && i < 2; ++i) {
        if (auto *row = qobject_cast<ComboboxItem *>(m_viewComboBox->getPListWidget()->itemWidget(viewRows.at(i))))
            row->setText(views[i]);
    }
    // The closed boxes show the current entry again, picture included.
    m_testDisplayComboBox->showCurrentRow();
    m_viewComboBox->showCurrentRow();

    m_deviceTabWidget->setTabText(0, tr("设备"));
    m_rightTabWidget->setTabText(0, tr("属性"));
    m_rightTabWidget->setTabText(1, tr("颜色"));
    // The advanced page is optional, so tab 2 is renamed only if it is there.
    if (m_rightTabWidget->count() > 2)
        m_rightTabWidget->setTabText(2, tr("高级"));
    ui->label_info->setText(tr("设备已变更，请重新连接，重新连接请单击此处，取消请关闭。"));
    m_clearDevicesBtn->setToolTip(tr("清除所有设备"));
    if (m_statusPlaceholder) {
        setStatusBarMsg(tr("状态栏"), false);
        // setStatusBarMsg clears this flag, so it is set again afterwards. Without that, the next
        // language change would take the placeholder for a real message and leave it untranslated,
        // and setUiVisible would not remove it.
        m_statusPlaceholder = true;
    }
    m_processDialog->updateLanguage();
    m_resetProcessDialog->updateLanguage();
    if (m_panels)
        m_panels->updateLanguage();
    if (m_editor)
        m_editor->updateLanguage();
    m_addDevicesBtn->setToolTip(tr("添加设备"));
    if (PortLoadControls *panel = portLoadPanel())
        panel->setStrPortText(tr("输出口"));
    updatePortLoadStatusText();
    m_screenTabWidget->setWindowTitle(tr("屏幕"));
    if (m_toolTabs)
        m_toolTabs->updateLanguage();

    // Five tabs mean that monitoring is present at index 3. With fewer, index 3 is help, so the
    // two title lists must not be mixed.
    if (m_menuTabWidget->count() == 5) {
        const QString titles[5] = {tr("工程"), tr("设备"), tr("编辑"), tr("监控"), tr("帮助")};
        for (int i = 0; i < 5; ++i)
            m_menuTabWidget->setTabText(i, titles[i]);
    } else {
        const QString titles[4] = {tr("工程"), tr("设备"), tr("编辑"), tr("帮助")};
        for (int i = 0; i < 4 && i < m_menuTabWidget->count(); ++i)
            m_menuTabWidget->setTabText(i, titles[i]);
    }
    if (m_monitoring && m_monitorView)
        m_monitoring->updateLanguage();
    // The dialog does not exist until the monitoring tab is first visited. Its text is set again
    // here because it was translated when the dialog was made.
    if (m_monitorProcessDialog) {
        m_monitorProcessDialog->updateLanguage();
        m_monitorProcessDialog->setTextLabelValue(tr("正在刷新实时监控..."), false);
    }
    // Emitted last, so that listeners which retranslate on it find the window already in the new
    // language.
    emit signal_languageApplied();
}

// ------------------------------------------------------------- status line

void MainWindow::setStatusBarMsg(const QString &msg, bool bIsFailed)
{
    // An ordinary message replaces the placeholder, so a later language change leaves its text
    // alone. updateLanguage sets the flag again when it was the placeholder that was written.
    m_statusPlaceholder = false;
    m_statusTimer->stop();
    const QColor colour = bIsFailed ? QColor(240, 70, 70) : QColor(230, 230, 230);
    m_statusLabel->setStyleSheet(QStringLiteral("color:") + colour.name() + QStringLiteral(";font-family: " UI_FONT_CSS_FAMILIES ";"));
    m_statusLabel->setText(msg);
    // The line keeps its 26 px; a text whose accents reach higher than the
    // design's 21 px room takes it from the margin above.
    const int bar = ui->widget_statusBar->maximumHeight();
    // With a bar of 26 px the minimum asked for is 21, which leaves a top margin of 5. A text
    // needing 24 px leaves 2, and the cap at the bar's height keeps the margin from going below 0.
    const int room = qMin(bar, Controls::textHeightFor(m_statusLabel, msg, bar - 5));
    ui->gridLayout_status->setContentsMargins(6, bar - room, 0, 0);
    // The time starts anew with each message, so a message that follows another closely still gets
    // its full duration.
    m_statusTimer->start(m_statusTimeoutMs);
}

void MainWindow::slot_notifyToStatusBar(const QString &msg, bool res)
{
    // The slot is told of success while setStatusBarMsg expects failure, hence the negation.
    setStatusBarMsg(msg, !res);
}

void MainWindow::slot_cancelStatusBar()
{
    // Cleared together with the text; otherwise the next language change would write the
    // placeholder back into an emptied line.
    m_statusPlaceholder = false;
    m_statusLabel->setText(QString());
    m_statusTimer->stop();
}

// ---------------------------------------------------------- progress dialog

void MainWindow::on_closedDialogprocess()
{
    if (m_processDialog && m_processDialog->isVisible())
        m_processDialog->hide();
}

void MainWindow::startUpdateSettingTimer(int ms)
{
    m_updateSettingTimer->setInterval(ms);
    m_updateSettingTimer->start();
}

void MainWindow::slot_UpdateSettingThread()
{
    // Stopped by hand so that a repeating timer ends after one timeout. startUpdateSettingTimer
    // starts it again with a new interval.
    m_updateSettingTimer->stop();
    m_processDialog->hide();
}

void MainWindow::waitForTimeOut(int ms)
{
    // Always bounded by ms, dialog or not: the user-interface thread must
    // not spin on a flag that nothing may ever clear.
    QElapsedTimer elapsed;
    elapsed.start();
    // The flag is cleared by code that runs inside processEvents, such as a handler calling
    // setWaitFlag(false) or closeEvent. Other slots can therefore run during the wait, and callers
    // must not assume that the window's state is unchanged afterwards. If the flag is not set, the
    // function returns at once.
    while (m_waitFlag) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(5);
        // The 5 ms of the next sleep are counted in advance: for a limit of 100 the wait ends at
        // the first check with 96 ms or more elapsed. Giving up hides the dialog but leaves the
        // flag set, while a normal end leaves the dialog to the caller.
        if (elapsed.elapsed() + 5 > ms) {
            if (m_processDialog)
                m_processDialog->hide();
            return;
        }
    }
}

// -------------------------------------------------------- tools and help

QString MainWindow::programFolder() const
{
    return m_programFolder.isEmpty() ? InstallPaths::dataFolder() : m_programFolder;
}

void MainWindow::slot_toolCalcuAction()
{
    // One calculator at a time: while the one started from here is running, another click does
    // nothing.
    if (m_toolProcess->state() != QProcess::NotRunning)
        return;
    QString calculator;
    // The first name found on the search path wins. With kcalc and xcalc installed, kcalc is
    // started.
    for (const char *name : {"gnome-calculator", "kcalc", "galculator", "xcalc"}) {
        calculator = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!calculator.isEmpty())
            break;
    }
    if (calculator.isEmpty()) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("未找到计算器程序!"), tr("确定"));
        return;
    }
    // Runs as a child of m_toolProcess, so unlike the test tool below it depends on that object's
    // life.
    m_toolProcess->start(calculator, QStringList(), QIODevice::ReadWrite);
}

void MainWindow::slot_updateSerialDriverAction()
{
    // Run directly, never through a shell: the folder's name is no command.
    const QString script = programFolder() + QStringLiteral("/scripts/UpdateSerialDriver");
    const QFileInfo info(script);
    // A missing file, a folder of that name and a file without execute permission all end in the
    // same message.
    if (!info.isFile() || !info.isExecutable()) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("驱动更新脚本不存在!"), tr("确定"));
        return;
    }
    // It reports in the program's language, and its report is shown here
    // when it ends: not every desktop has a tool the script could use.
    const QString language = m_systemConfig->getLangType();
    if (m_startProgram)
        m_startProgram(script, SerialCheck::arguments(language, false));
    else if (!SerialCheck::run(script, language, false, this))
        CustomMegBox::waringMessageBox(this, tr("提示"),
                                       tr("驱动更新脚本无法启动：%1").arg(QDir::toNativeSeparators(script)), tr("确定"));
}

void MainWindow::slot_toolKivoTestAction()
{
    // A program: beside this one, wherever the data are.
    const QString tool = (m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder) + QStringLiteral("/KivoTestTool");
    // The language is handed to the tool as its single argument.
    const QString letter = testToolLanguageLetter(m_systemConfig->getLangType());
    const QFileInfo info(tool);
    if (!info.isFile() || !info.isExecutable()) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("测试工具程序不存在!"), tr("确定"));
        return;
    }
    if (m_startProgram) {
        m_startProgram(tool, {letter});
        return;
    }
    // A program of its own: it goes on when this window closes and ends,
    // saving its settings, when its user closes it.
    if (!QProcess::startDetached(tool, {letter}))
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("测试工具无法启动：%1").arg(QDir::toNativeSeparators(tool)),
                                       tr("确定"));
}

void MainWindow::slot_helpUserGuideAction()
{
    QString lang = m_strCurrentLang;
    // The language set by the start page comes first, and the configuration's is used only while
    // none has been set.
    if (lang.isEmpty())
        lang = m_systemConfig->getLangType();
    const QString folder = programFolder()
                           + (lang == SYS_LANG_ZH_CN ? QStringLiteral("/Document/zh-CN/") : QStringLiteral("/Document/en/"));
    // Sorted by name without regard to case, so the same file is picked each time when there are
    // several. A folder that does not exist gives an empty list and leads to the message at the
    // end.
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files) {
        // The match is case-sensitive and looks anywhere in the name: "Guide.pdf" is taken and
        // "Guide.PDF" is passed over.
        if (!file.contains(QLatin1String(".pdf")))
            continue;
        const QUrl url = QUrl::fromLocalFile(folder + file);
        const bool opened = m_openUrl ? m_openUrl(url) : QDesktopServices::openUrl(url);
        // Without a program for PDF files the user still learns where the
        // guide is and what would open it.
        if (!opened)
            CustomMegBox::waringMessageBox(
                this, tr("提示"),
                tr("打开帮助文档失败!") + QLatin1Char('\n')
                    + tr("用户指南：%1\n请安装能打开 PDF 文件的程序后再试，或直接打开该文件。")
                          .arg(QDir::toNativeSeparators(folder + file)),
                tr("确定"));
        // The first matching file decides, opened or not. The message below the loop is therefore
        // reached only when no file matched.
        return;
    }
    CustomMegBox::waringMessageBox(
        this, tr("提示"),
        tr("帮助文档不存在!") + QLatin1Char('\n')
            + tr("在 %1 中没有找到用户指南（PDF 文件）。\n请重新安装程序，或把用户指南放入该文件夹。")
                  .arg(QDir::toNativeSeparators(folder)),
        tr("确定"));
}

void MainWindow::slot_helpAboutAction()
{
    // The start page records the version in the configuration; a window
    // made without it still names the build's.
    QString version = m_systemConfig->getVersion();
    if (version.isEmpty())
        version = QStringLiteral(ORVANTA_VERSION_TEXT);
    helpAbout about(version, this);
    about.setProgramFolder(programFolder());
    about.setLanguage(m_systemConfig->getLangType());
    about.setCopyRightInfo(m_copyRightInfo);
    // Passed on only when one was set, so that the dialog otherwise keeps its own way of opening
    // links.
    if (m_openUrl)
        about.setUrlOpener(m_openUrl);
    about.exec();
}

// ------------------------------------------------------- device commands

void MainWindow::slot_reconnectClicked()
{
    if (m_devices)
        m_devices->reconnect();
}

void MainWindow::slot_refreshClicked()
{
    if (m_devices)
        m_devices->refresh();
}

void MainWindow::slot_addOfflineDevices()
{
    if (m_devices)
        m_devices->addOfflineDevices();
}

void MainWindow::slot_clearOfflineDevices()
{
    if (m_devices)
        m_devices->clearOfflineDevices();
}

void MainWindow::on_timerUpdateCanbinet()
{
    bool changed = false;
    {
        // The lock covers just the reading and clearing of the flag. updateCabinetOnlineState runs
        // after it is released, since a call from there to requestCabinetStateUpdate would
        // otherwise wait for a mutex its own thread holds.
        QMutexLocker lock(&m_onlineStateMutex);
        changed = m_cabinetStateChanged;
        m_cabinetStateChanged = false;
    }
    if (changed && m_devices)
        m_devices->updateCabinetOnlineState();
}

// Only sets a flag, so many requests between two ticks lead to a single update.
void MainWindow::requestCabinetStateUpdate()
{
    QMutexLocker lock(&m_onlineStateMutex);
    m_cabinetStateChanged = true;
}

void MainWindow::slot_screenDataChanged(void *, void *sponsor, bool connectDev, bool devChg)
{
    // The published list is handed over before the mode is checked, so the device area also gets
    // it while the window is hidden or offline.
    if (m_devices && m_publisher)
        m_devices->setPublishedDevices(*m_publisher->getDeviceList());
    if (!m_bOnline || !isVisible()) {
        if (m_processDialog->isVisible())
            m_processDialog->hide();
        return;
    }
    // A change this window caused itself is simply read back. Without this branch the user could
    // be asked to reconnect because of their own command.
    if (sponsor == this) {
        if (m_devices)
            m_devices->refreshDevice();
        return;
    }
    if (!connectDev || !devChg)
        return;
    const bool published = m_devices && m_devices->hasReportedDevices();
    // If devices were already reported, the user is asked through the hover bar, and a click there
    // starts the refresh in eventFilter. If none were, there is nothing to confirm, so the
    // published devices are taken over directly once the editor has items.
    if (published) {
        if (!ui->frame_hoverBar->isVisible())
            ui->frame_hoverBar->show();
    } else if (m_editor && m_editor->hasSceneItems() && m_devices) {
        m_devices->updateFromPublishedDevices();
        requestCabinetStateUpdate();
    }
}

void MainWindow::slot_deviceServerLost()
{
    m_serverState = false;
    if (m_devices)
        m_devices->serverLost();
    if (m_processDialog->isVisible())
        m_processDialog->hide();
    setStatusBarMsg(tr("服务已退出"), true);
}

// ------------------------------------------------- the start page's calls

bool MainWindow::showWorking(const QString &text)
{
    if (m_processDialog->isVisible())
        return false;
    m_processDialog->setTextLabelValue(text, false);
    m_processDialog->show();
    // Drawn now: the step after it holds the event loop. Nothing the user
    // does is taken meanwhile, so no other command starts inside it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

bool MainWindow::createScreenShow()
{
    // Building tens of thousands of cabinets from what the cards hold takes
    // seconds; the devices' read after it shows its own progress.
    const bool working = showWorking(tr("正在加载硬件中的屏体数据，请稍候。"));
    m_closedMark = false;
    // The screens come from the devices as they are now.
    setHoverBarVisible(false);
    if (m_project)
        m_project->newProjectFromHardware();
    emit signal_projectCleared();
    // Called after the project area has its new project, because setUiVisible passes the online
    // mode on to that project.
    setUiVisible(true);
    // The drawer shows the published cards before the tabs are built over
    // them; the builder hands the cabinets over as the last sent.
    if (m_devices) {
        m_devices->clearDevices();
        m_devices->clearMatchedPortNames();
        m_devices->updateFromPublishedDevices();
    }
    if (m_editor)
        m_editor->createScreensFromDevices();
    showFirstRightPage();
    // Hidden only if showWorking displayed it here, and before the refresh below, which shows its
    // own progress.
    if (working)
        m_processDialog->hide();
    if (m_devices) {
        emit signal_cardRelationsWanted();
        m_devices->refresh();
    }
    if (m_project)
        m_project->newProjectBuilt();
    showProjectTitle();
    // Showing the window leads to showEvent, which takes hold of the publisher's screens.
    showMaximized();
    return true;
}

// Builds a new project from the user's settings. It follows the order of createScreenShow, but the
// published devices are used only if the parameters ask for them; offline, the drawer is emptied
// and nothing is read from the cards.
void MainWindow::createShow(const ScreenCreateParam &param)
{
    m_closedMark = false;
    setHoverBarVisible(false);
    emit signal_projectCleared();
    if (m_project)
        m_project->newProject(param.projectFile, param.useOnlineDevices, param.cabinets);
    // The send, the drawer and the panels work online only in online mode.
    setUiVisible(param.useOnlineDevices);
    // Online, the first screen is wired over the connected devices, which
    // then become the drawer's and are read.
    const bool online = param.useOnlineDevices && m_devices;
    // Nothing of the project before stays in the drawer.
    if (m_devices) {
        m_devices->clearDevices();
        m_devices->clearMatchedPortNames();
    }
    // Has to come before createScreens, which wires the first screen over the devices already in
    // the drawer.
    if (online)
        m_devices->updateFromPublishedDevices();
    if (m_editor)
        m_editor->createScreens(param);
    showFirstRightPage();
    if (online) {
        emit signal_cardRelationsWanted();
        m_devices->refresh();
    }
    if (m_project)
        m_project->newProjectBuilt();
    showProjectTitle();
    showMaximized();
}

bool MainWindow::openShow(const QString &path)
{
    // Without a project area there is nothing that could read the file, so this is reported as a
    // failed open.
    if (!m_project) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("打开项目失败!"), tr("确定"));
        return false;
    }
    // The window is cleared only once the archive has been read and checked:
    // a refused one leaves the open project as it was.
    if (!m_project->openProjectReplacing(path, [this] { clearForOpenedProject(); }))
        return false;
    // Reached only after a successful open. On a refused file the marks, the title and the window
    // stay as they are.
    m_loadedProjectMark = true;
    m_closedMark = false;
    showProjectTitle();
    showMaximized();
    return true;
}

void MainWindow::showProjectTitle()
{
    setWindowTitle(windowTitleFor(getProjectName(), m_productTitle));
}

// A project "Stage" with the product title "Studio" gives "Stage-Studio", and an empty name gives
// "Studio" without the hyphen.
QString MainWindow::windowTitleFor(const QString &projectName, const QString &productTitle)
{
    // Screens read from the cards have no file yet: no name to show.
    return projectName.isEmpty() ? productTitle : projectName + QLatin1Char('-') + productTitle;
}

void MainWindow::setAutoLineState(bool autoLine)
{
    if (m_editor)
        m_editor->setAutoLineState(autoLine);
}

QString MainWindow::getProjectName()
{
    return m_project ? m_project->projectName() : QString();
}

QString MainWindow::getProjectPath()
{
    return m_project ? m_project->projectPath() : QString();
}

// A missing project area counts as a failure, just like a save that did not succeed, and both are
// reported in red in the status line.
bool MainWindow::saveProject()
{
    // Screens read from the cards have no archive yet: the dialog asks for one.
    if (m_project && m_project->saveAsking())
        return true;
    setStatusBarMsg(tr("保存项目失败！"), true);
    return false;
}

// -------------------------------------------------------------- closing

QString MainWindow::getSystemConfigSavePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/config.cfg");
}

int MainWindow::askSaveBeforeClosing()
{
    return CustomMegBox::saveQuestionMessageBox(this, tr("提示"), tr("是否保存当前项目？"), tr("保存"), tr("不保存"),
                                                tr("取消"));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_loadedProjectMark = false;
    // A close that reaches a hidden window is accepted at once, so the question and the clean-up
    // below do not run a second time for a window already closed.
    if (!isVisible()) {
        event->accept();
        return;
    }
    // The question below and the hiding would take the focus from a value
    // box, which then sends its value: a closing window sends nothing.
    dropFocusQuietly();
    m_processDialog->hide();
    emit signal_closingWindows();

    // Answer 2 saves and goes on only if the save worked, 1 goes on without saving, and everything
    // else keeps the window. An ignored event must return here, before the steps below begin to
    // take the project apart.
    if (m_project && m_project->hasUnsavedEdits()) {
        const int answer = askSaveBeforeClosing();
        if (answer == 2) {
            if (!m_project->saveAsking()) {
                // Nothing is lost: the window stays with the edits.
                setStatusBarMsg(tr("保存项目失败！"), true);
                event->ignore();
                return;
            }
        } else if (answer != 1) {
            // Cancel, Escape and the box's own close button keep the window.
            event->ignore();
            return;
        }
    }

    // From this point the close is certain, and the steps below may change state that a cancelled
    // close would still need.
    emit signal_close(false);
    if (m_project)
        m_project->cleanTovelConfig();
    // Done while the devices are still there; clearUi below removes them from the window.
    if (m_devices && m_devices->isBeaconOn())
        m_devices->switchBeaconOff();
    // The start page saves again on leaving and tells a failure there: one
    // box for one leave.
    QString reason;
    if (!SystemConfigLoader::getInstance()->saveToFile(&reason))
        qCWarning(lcMainWindow).noquote() << reason;
    // Ends a waitForTimeOut that may still be running, since the close can arrive through its
    // processEvents.
    m_waitFlag = false;
    if (m_editor) {
        m_editor->stopBeaconTimers();
        m_editor->setControlEnableWhileEnteringEditMode(true);
    }
    m_closedMark = true;
    if (m_processDialog->isVisible())
        m_processDialog->hide();
    // findChild searches the whole tree of children and gives null if the frame was not built, in
    // which case there is no preview to take down.
    if (PrestorePictureSettingFrame *prestored = findChild<PrestorePictureSettingFrame *>()) {
        prestored->setIsPreviewUIUpdate(false);
        if (PrestorePicDataWidget *preview = prestored->getPrestorePicDataWidget())
            preview->showPrestorePreviewWidget(false, false);
    }
    // The window waits hidden for the next project, which would only clear
    // them first: the closed project's screens, tens of thousands of
    // cabinets, and its drawer go now.
    clearUi();
    // So do the cards' screens made for the window: the start page lists
    // them from the publisher's compact records.
    holdScreens(false);
    event->accept();
}

// Show events can come more than once while the window is open, and holdScreens ignores the
// repeats.
void MainWindow::showEvent(QShowEvent *event)
{
    holdScreens(true);
    QMainWindow::showEvent(event);
}

// Keeps the retain and release calls on the publisher in pairs. m_screensHeldOf serves as both the
// flag and the target: a second hold or a second release does nothing, and if the publisher is
// destroyed meanwhile the pointer is null and no release is attempted.
void MainWindow::holdScreens(bool hold)
{
    if (hold && !m_screensHeldOf && m_publisher) {
        m_screensHeldOf = m_publisher;
        m_publisher->retainScreenData();
    } else if (!hold && m_screensHeldOf) {
        m_screensHeldOf->releaseScreenData();
        m_screensHeldOf = nullptr;
    }
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_editor && m_editor->screenCount() > 0)
        m_editor->escapePressed();
    // An exact comparison, so Shift must be the only modifier; Ctrl+Shift+F1 does not count.
    const bool shift = event->modifiers() == Qt::ShiftModifier;
    if (shift && (event->key() == Qt::Key_F1 || event->key() == Qt::Key_H) && m_rightTabWidget->count() >= 2
        && m_rightTabWidget->currentWidget() == m_advanceScrollArea) {
        // These shortcuts work only while the advanced page is in front. Shift+F1 switches the
        // preview's label text and Shift+H switches the preview itself, and without a preview both
        // do nothing.
        PrestorePictureSettingFrame *prestored = findChild<PrestorePictureSettingFrame *>();
        PrestorePicDataWidget *preview = prestored ? prestored->getPrestorePicDataWidget() : nullptr;
        if (preview && event->key() == Qt::Key_F1)
            preview->setIsVisibleLabelText(!preview->getIsVisibleLabelText());
        else if (preview)
            prestored->showPreviewWidget(!preview->getIsWidgetShow(), false);
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent *event)
{
    // A Ctrl released in a field (after Ctrl+A, Ctrl+C, ...) belongs to the
    // field: showing the panels again would take its focus and its text.
    QWidget *focus = QApplication::focusWidget();
    // qobject_cast accepts a null pointer and returns null, so with no focused widget the key
    // counts as released outside a field.
    const bool inField = qobject_cast<QLineEdit *>(focus) || qobject_cast<QAbstractSpinBox *>(focus)
                         || qobject_cast<QTextEdit *>(focus) || qobject_cast<QPlainTextEdit *>(focus);
    if (event->key() == Qt::Key_Control && !inField && m_editor && m_editor->screenCount() > 0)
        m_editor->controlReleased();
    QMainWindow::keyReleaseEvent(event);
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        // The cabinet alignment dialog the user left open goes down with the
        // window and comes back with it.
        MainWindowAlignment::followWindowState(this);
        // The palette's drop-down is a window of its own: it would stay on
        // the screen without the window it belongs to.
        EditToolWidget *edit = m_ownTabs ? m_ownTabs->editPage() : nullptr;
        // Each step may be null, so the chain stops quietly when the window has no tabs, edit page
        // or palette. It runs on every change of window state, not just on minimising.
        if (WidgetControllBoard *palette = edit ? edit->getControlBoardCabinetsWidget() : nullptr)
            palette->setDropButtonVisible(false);
    }
    QMainWindow::changeEvent(event);
}
