/*
 * Opens the multi-batch and seam tools from the main window and keeps window, event loop and
 * monitoring consistent while they run. Multi-batch adjustment goes from the device and screen
 * check to an entry dialog, then to a parentless window that replaces the main window until the
 * cards have left correction. Seam adjustment passes the same check, but leaves the main window up
 * and pauses monitoring instead. The event loop lock doubles as the record that the main window is
 * hidden.
 */
#include "mainwindow/mainwindowcolourtools.h"

#include "colour/colourtab.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "editor/sceneview.h"
#include "mainwindow/mainwindow.h"
#include "adapter/monitorpause.h"
#include "multibatch/views/multibatchadjustdialog.h"
#include "multibatch/views/multibatchadjustmainwidget.h"
#include "seam/restore/seamadjustrestoredialog.h"
#include "seam/window/seamadjustmainwidget.h"

#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "screendataconvertor.h"

#include <QCoreApplication>
#include <QEventLoopLocker>
#include <QUuid>

#include <algorithm>

MainWindowColourTools::MainWindowColourTools(MainWindow *window, ScreenEditorArea *editor,
                                             DevicesProvider devices, ScreensProvider screens)
    : m_window(window), m_editor(editor), m_devices(std::move(devices)), m_screens(std::move(screens))
{
    m_inform = [this](const QString &title, const QString &body, const QString &button) {
        // Every box of these tools is a refusal or a failure.
        CustomMegBox::waringMessageBox(m_window, title, body, button);
    };
    if (m_window)
        QObject::connect(m_window, &MainWindow::signal_languageApplied, m_window, [this] {
            if (m_seamWindow)
                m_seamWindow->updateLanguage();
        });
}

MainWindowColourTools::~MainWindowColourTools()
{
    // The adjustment window has no parent.
    delete m_multiBatchWindow;
    // The holder's callbacks capture this object, so they have to be withdrawn before it is gone.
    MonitorPause::instance().clearHolder(this);
}

void MainWindowColourTools::hideWindowForAdjustment()
{
    // The lock is taken before hiding, so the application cannot quit for want of an open window.
    // A repeated call keeps the lock already held.
    if (!m_keepRunning)
        m_keepRunning = std::make_unique<QEventLoopLocker>();
    if (m_window)
        m_window->hide();
}

void MainWindowColourTools::showWindowAfterAdjustment()
{
    if (m_window)
        m_window->show();
    // Released once the window is up again, so that it is not taken for the
    // last one closed.
    m_keepRunning.reset();
}

bool MainWindowColourTools::isWindowHiddenForTool() const
{
    return m_keepRunning != nullptr;
}

QWidget *MainWindowColourTools::toolWindow() const
{
    // Both tests matter: after the adjustment window closes, the lock is still held until the
    // cards have left correction, and in that span there is no tool window to return.
    if (m_keepRunning && m_multiBatchWindow && m_multiBatchWindow->isVisible())
        return m_multiBatchWindow;
    return nullptr;
}

bool MainWindowColourTools::testPattern(int index)
{
    return m_colourPage && m_colourPage->testPattern(index);
}

bool MainWindowColourTools::brightnessSenders()
{
    return m_colourPage && m_colourPage->brightnessSenders();
}

MultiBatchAdjustDialog *MainWindowColourTools::multiBatchDialog() const
{
    return m_multiBatchDialog;
}

MultiBatchAdjustMainWidget *MainWindowColourTools::multiBatchWindow() const
{
    return m_multiBatchWindow;
}

bool MainWindowColourTools::multiBatchAdjust()
{
    if (!hardwareScreensReady())
        return true; // offered; the check told the user why not
    // The connections are made together with the dialog, once. Made at each opening, they would
    // pile up and one click would open several windows.
    if (!m_multiBatchDialog) {
        // One entry dialog for the window's life.
        m_multiBatchDialog = new MultiBatchAdjustDialog(m_window);
        QObject::connect(m_multiBatchDialog, &MultiBatchAdjustDialog::signal_multiBatchAdjustClicked, m_window,
                         [this](int index) { openMultiBatchWindow(index); });
        QObject::connect(m_multiBatchDialog, &MultiBatchAdjustDialog::signal_exitCorrectionProcessing, m_window,
                         [this](bool ok) {
                             // A failed restore is reported, but the main window comes back either
                             // way; otherwise the user would be left without it.
                             if (!ok)
                                 m_inform(QCoreApplication::translate("MainWindow", "提示"),
                                          QCoreApplication::translate("MainWindow", "恢复失败！"),
                                          QCoreApplication::translate("MainWindow", "确定"));
                             showWindowAfterAdjustment();
                         });
        QObject::connect(m_window, &MainWindow::signal_languageApplied, m_multiBatchDialog, [this] {
            if (m_multiBatchDialog)
                m_multiBatchDialog->updateLanuage();
        });
    }
    // Kept in a member because openMultiBatchWindow runs later, from the dialog's signal, and has
    // to work on the same screens the dialog was given.
    m_multiBatchScreens = m_screens();
    m_multiBatchDialog->initData(m_multiBatchScreens);
    // A runner, when set, takes the place of exec(), which blocks here in a nested event loop
    // until the dialog closes.
    if (m_runDialog)
        m_runDialog(m_multiBatchDialog);
    else
        m_multiBatchDialog->exec();
    return true;
}

void MainWindowColourTools::openMultiBatchWindow(int index)
{
    // Each start gets a fresh window; the one from the previous round was only hidden on closing
    // and is released here.
    delete m_multiBatchWindow;
    m_multiBatchWindow = new MultiBatchAdjustMainWidget;
    // It stands in for the main window: closing it is no last window closed.
    m_multiBatchWindow->setAttribute(Qt::WA_QuitOnClose, false);
    QObject::connect(m_multiBatchWindow, &MultiBatchAdjustMainWidget::signal_multiBatchAdjustMainWidgetClosed,
                     m_window, [this] {
                         // The cards leave correction; the entry dialog's report shows the
                         // window, at once when no leave can report.
                         if (m_multiBatchWindow)
                             m_multiBatchWindow->hide();
                         if (!m_multiBatchDialog || !m_multiBatchDialog->exitCorrectionProcessing())
                             showWindowAfterAdjustment();
                     });
    if (m_window)
        m_multiBatchWindow->setProjectFolder(m_window->getProjectPath());
    m_multiBatchWindow->initData(m_multiBatchScreens);
    m_multiBatchWindow->show();
    // Index 0 passes true, any other index false.
    m_multiBatchWindow->setAdjustMode(index == 0);
    // Comes last, so the main window disappears only once its replacement is on screen.
    hideWindowForAdjustment();
}

SeamAdjustMainWidget *MainWindowColourTools::seamWindow() const
{
    return m_seamWindow;
}

bool MainWindowColourTools::seamAdjust()
{
    if (!hardwareScreensReady())
        return true; // offered; the check told the user why not
    // The window keeps the monitoring paused while open: a monitoring read
    // asked meanwhile names it and brings it forward.
    const auto pause = [this] {
        MonitorPause::instance().pause();
        // Both callbacks look m_seamWindow up when they are called, since the member is assigned
        // only after openSeamAdjustWindow returns, and the window may be gone by then.
        MonitorPause::instance().setHolder(this, {[this] { return m_seamWindow ? m_seamWindow->windowTitle() : QString(); },
                                                  [this] {
                                                      if (!m_seamWindow)
                                                          return;
                                                      m_seamWindow->raise();
                                                      m_seamWindow->activateWindow();
                                                  }});
    };
    // Reverse order of pause: the holder is withdrawn first, so monitoring never runs again with a
    // holder still named.
    const auto resume = [this] {
        MonitorPause::instance().clearHolder(this);
        MonitorPause::instance().resume();
    };
    // The present window, if there is one, is handed in and the result stored, so that language
    // changes and the holder's callbacks reach the window in use.
    m_seamWindow = openSeamAdjustWindow(m_window, m_seamWindow, screensInProjectOrder(), screenNames(), pause, resume);
    return true;
}

QMap<QString, QString> MainWindowColourTools::screenNames() const
{
    // Maps a scene's uuid text to its tab's title. Tabs without a view or scene are skipped;
    // should two tabs share a uuid, the later title wins.
    QMap<QString, QString> names;
    for (int tab = 0; tab < m_editor->screenCount(); ++tab) {
        const SceneView *view = m_editor->viewAt(tab);
        if (view && view->scene())
            names.insert(view->scene()->getSceneUuid().toString(), m_editor->tabText(tab));
    }
    return names;
}

// Returns the screens sorted by tab position. The result points to a member that the next call
// overwrites, and only the list is copied: the screen objects are still the provider's. Without a
// list or an editor, the provider's pointer is passed on unsorted.
QList<ScreenDataInEditZone *> *MainWindowColourTools::screensInProjectOrder()
{
    QList<ScreenDataInEditZone *> *given = m_screens();
    if (!given || !m_editor)
        return given;
    // The holder's list keeps its own order; the seam window copies these.
    m_orderedScreens = *given;
    QList<ScreenDataInEditZone *> *screens = &m_orderedScreens;
    QList<QUuid> order;
    for (int tab = 0; tab < m_editor->screenCount(); ++tab) {
        const SceneView *view = m_editor->viewAt(tab);
        if (view && view->scene())
            order << view->scene()->getSceneUuid();
    }
    // A screen's rank is its scene's place among the tabs; null screens and those without a tab
    // rank behind all others. With tabs A, B, C and the list C, X, A, the ranks are 2, 3, 0 and
    // the result is A, C, X.
    const auto rank = [&order](const ScreenDataInEditZone *screen) {
        const int at = screen ? order.indexOf(screen->uuid) : -1;
        return at < 0 ? order.size() : at;
    };
    // The stable sort leaves screens of equal rank, such as several without a tab, in the order
    // the provider gave them.
    std::stable_sort(screens->begin(), screens->end(),
                     [&rank](const ScreenDataInEditZone *a, const ScreenDataInEditZone *b) { return rank(a) < rank(b); });
    return screens;
}

// Tells the user the first reason that applies and returns false, so callers need no message of
// their own. Devices are checked before screens, and one device with a non-zero online state is
// enough.
bool MainWindowColourTools::hardwareScreensReady() const
{
    bool online = false;
    const QList<DeviceBaseInfo *> devices = m_devices();
    for (const DeviceBaseInfo *device : devices)
        online = online || (device && device->getDevOnlineState());
    if (!online) {
        m_inform(QCoreApplication::translate("MainWindow", "提示"),
                 QCoreApplication::translate("MainWindow", "无在线设备."),
                 QCoreApplication::translate("MainWindow", "确定"));
        return false;
    }
    const QList<ScreenDataInEditZone *> *screens = m_screens();
    // Only a lone screen is examined for cabinets; a null or empty list falls through to the next
    // check, which has its own message.
    if (screens && screens->size() == 1 && screens->first() && screens->first()->cabinets.isEmpty()) {
        m_inform(QCoreApplication::translate("MainWindow", "提示"),
                 QCoreApplication::translate("MainWindow", "当前无显示屏可配置，请配置显示屏."),
                 QCoreApplication::translate("MainWindow", "关闭"));
        return false;
    }
    if (!screens || screens->isEmpty()) {
        m_inform(QCoreApplication::translate("MainWindow", "提示"),
                 QCoreApplication::translate("MainWindow", "当前未获取到硬件中的配屏数据，请配屏或执行重连操作."),
                 QCoreApplication::translate("MainWindow", "关闭"));
        return false;
    }
    return true;
}

// Takes the provider's list in its own order, not sorted by tab as for seamAdjust, and leaves
// monitoring alone.
bool MainWindowColourTools::seamRestore()
{
    // No precondition: the dialog opens also without online devices.
    openSeamRestoreDialog(m_window, m_screens(), screenNames());
    return true;
}
