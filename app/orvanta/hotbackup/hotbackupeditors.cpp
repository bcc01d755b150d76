#include "hotbackupeditors.h"

#include "devicebaseinfo.h"
#include "graphicalhotbackup.h"
#include "hotbackupdialog.h"
#include "hotbackupguiderwidget.h"
#include "hotbackupsendworkflow.h"

#include <QCoreApplication>
#include <QTimer>

HotBackupEditors::HotBackupEditors(HotBackupSendWorkflow *workflow, QWidget *mainWindow, QObject *parent)
    : QObject(parent)
    , m_workflow(workflow)
    , m_mainWindow(mainWindow)
{
    connect(m_workflow, &HotBackupSendWorkflow::editorsMayClose, this, &HotBackupEditors::disposeEditors);
    connect(m_workflow, &HotBackupSendWorkflow::writeFinished, this, &HotBackupEditors::bringEditorForward);
    // Direct: the old records may be freed right after.
    connect(m_workflow, &HotBackupSendWorkflow::devicesReplaced, this, &HotBackupEditors::showReplacedDevices,
            Qt::DirectConnection);
}

void HotBackupEditors::showReplacedDevices()
{
    // Its cards, pairs and states are the old list's records: a new editor
    // takes its place, filled from the new list and the relations stored,
    // as when it opens. The old one goes once its own call is over.
    GraphicalHotBackup *old = m_graphicalHotBackup;
    if (!old)
        return;
    const bool shown = old->isVisible();
    disconnect(old, nullptr, this, nullptr);
    disconnect(old, nullptr, m_workflow, nullptr);
    old->hide();
    old->deleteLater();
    m_graphicalHotBackup = nullptr;
    GraphicalHotBackup *editor = makeGraphical();
    editor->setDeviceData(m_workflow->curDevList(), m_workflow->getBackInfoMap(),
                          m_hooks.capability ? m_hooks.capability() : nullptr, false);
    connectGraphical();
    if (shown) {
        editor->show();
        editor->resetScrollBarPos();
    }
    editor->updateLanguage();
}

void HotBackupEditors::updateLanguage()
{
    if (m_graphicalHotBackup)
        m_graphicalHotBackup->updateLanguage();
    if (m_hotBackUpDialog)
        m_hotBackUpDialog->updateLanguage();
}

void HotBackupEditors::bringEditorForward()
{
    QWidget *editor = openEditor();
    if (!editor)
        return;
    if (editor->isMinimized())
        editor->showNormal();
    editor->raise();
    editor->activateWindow();
}

QWidget *HotBackupEditors::openEditor() const
{
    if (m_hotBackUpDialog && m_hotBackUpDialog->isVisible())
        return m_hotBackUpDialog;
    if (m_graphicalHotBackup && m_graphicalHotBackup->isVisible())
        return m_graphicalHotBackup;
    return nullptr;
}

QString HotBackupEditors::openEditorTitle() const
{
    const QWidget *editor = openEditor();
    return editor ? editor->windowTitle() : QString();
}

HotBackupEditors::~HotBackupEditors()
{
    delete m_graphicalHotBackup;
    delete m_hotBackUpDialog;
    if (m_monitorPaused && m_hooks.resumeMonitoring)
        m_hooks.resumeMonitoring();
}

void HotBackupEditors::pause()
{
    if (m_monitorPaused)
        return;
    m_monitorPaused = true;
    if (m_hooks.pauseMonitoring)
        m_hooks.pauseMonitoring();
}

void HotBackupEditors::slot_hotBackClicked()
{
    const bool needsTable = m_workflow->getHotBackupMode();
    if (!m_hooks.guideWanted || !m_hooks.guideWanted()) {
        buildHotBackupSimple(needsTable);
        return;
    }
    m_hotBackUpGuider = new HotBackUpGuiderWidget(m_mainWindow);
    m_hotBackUpGuider->setWindowModality(Qt::ApplicationModal);
    connect(m_hotBackUpGuider, &HotBackUpGuiderWidget::signal_hotBackUpGuiderVisible, this,
            &HotBackupEditors::slot_hotBackUpGuiderVisible);
    m_hotBackUpGuider->show();
}

void HotBackupEditors::slot_hotBackUpGuiderVisible(bool doNotShowAgain)
{
    if (m_hooks.setGuideWanted)
        m_hooks.setGuideWanted(!doNotShowAgain);
    buildHotBackupSimple(m_workflow->getHotBackupMode());
}

GraphicalHotBackup *HotBackupEditors::makeGraphical()
{
    delete m_graphicalHotBackup;
    m_workflow->setEditorsClosed(false);
    // A window of the main window's, so that the window system keeps it in
    // front of the main window (a result box that activates the main window
    // would hide it there, the monitoring still paused); it leaves the main
    // window usable as before.
    auto *editor = new GraphicalHotBackup(m_mainWindow);
    editor->setWindowModality(Qt::NonModal);
    editor->setLsWithScreen(m_hooks.screenPortKeys ? m_hooks.screenPortKeys() : QList<QString>());
    editor->setIsOnLineMode(m_workflow->isOnline());
    DeviceRoleMap roles = m_workflow->devMStypeMap();
    PortLinkStateMap states = m_workflow->portLinkStateMap();
    editor->setDevStateAndPortLinkState(roles, states);
    editor->setPortStateReader(m_workflow->portStateReader());
    m_graphicalHotBackup = editor;
    return editor;
}

void HotBackupEditors::connectGraphical()
{
    GraphicalHotBackup *editor = m_graphicalHotBackup;
    disconnect(editor, nullptr, this, nullptr);
    disconnect(editor, nullptr, m_workflow, nullptr);
    connect(editor, &GraphicalHotBackup::signal_modeSwitchBtnClicked, this,
            &HotBackupEditors::slot_modeSwitchBtnClicked);
    connect(editor, &GraphicalHotBackup::signal_backInfoData, m_workflow, &HotBackupSendWorkflow::slot_backInfoData);
    connect(editor, &GraphicalHotBackup::signal_closeWindows, this, &HotBackupEditors::slot_closeHotBKWindows);
}

void HotBackupEditors::buildHotBackupSimple(bool needsTable)
{
    GraphicalHotBackup *editor = makeGraphical();
    editor->setDeviceData(m_workflow->curDevList(), m_workflow->getBackInfoMap(),
                          m_hooks.capability ? m_hooks.capability() : nullptr, needsTable);
    connectGraphical();
    editor->show();
    editor->resetScrollBarPos();
    editor->updateLanguage();
    m_workflow->setCurBackInfo();
    pause();
}

void HotBackupEditors::slot_modeSwitchBtnClicked()
{
    // The graphical editor closes itself after the switch: that is no
    // closing of the editors, which would take the table editor away at
    // once and let the monitoring poll while it is open. It stays hidden
    // until the editors close or the simple mode builds a new one.
    if (m_graphicalHotBackup)
        disconnect(m_graphicalHotBackup, &GraphicalHotBackup::signal_closeWindows, this,
                   &HotBackupEditors::slot_closeHotBKWindows);
    buildHotBackupAdvance();
}

void HotBackupEditors::buildHotBackupAdvance()
{
    delete m_hotBackUpDialog;
    m_workflow->setEditorsClosed(false);
    auto *dialog = new HotBackUpDialog(m_workflow->curDevList(), m_workflow->getBackInfoMap(), m_mainWindow);
    dialog->setLsWithScreen(m_hooks.screenPortKeys ? m_hooks.screenPortKeys() : QList<QString>());
    dialog->setBIsOnline(m_workflow->isOnline());
    m_hotBackUpDialog = dialog;
    connect(dialog, &HotBackUpDialog::sendHotBackUpInfo, m_workflow, &HotBackupSendWorkflow::slot_SendHotBackUpInfo);
    connect(dialog, &HotBackUpDialog::signal_simpleModeBtnClicked, this,
            &HotBackupEditors::slot_simpleModeBtnClicked);
    connect(dialog, &HotBackUpDialog::signal_closeWindows, this, &HotBackupEditors::slot_closeHotBKWindows);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    dialog->updateLanguage();
    pause();
}

void HotBackupEditors::slot_simpleModeBtnClicked()
{
    GraphicalHotBackup *editor = makeGraphical();
    DeviceCapability *capability = m_hooks.capability ? m_hooks.capability() : nullptr;
    // Asked over the table editor, which stays in front if the answer is no.
    QWidget *asking = m_hotBackUpDialog ? static_cast<QWidget *>(m_hotBackUpDialog.data()) : m_mainWindow.data();
    if (!m_workflow->getHotBackupMode()) {
        editor->setDeviceData(m_workflow->curDevList(), m_workflow->getBackInfoMap(), capability, false);
    } else if (HotBackup::question(asking,
                                   QCoreApplication::translate(
                                       "HotBackup", "该备份数据不支持切换，继续切换，数据会清空，是否继续？"))) {
        // The editor starts empty; the relations change only when it is confirmed.
        editor->setDeviceData(m_workflow->curDevList(), {}, capability, false);
    } else {
        delete m_graphicalHotBackup;
        if (m_hotBackUpDialog) {
            m_hotBackUpDialog->show();
            m_hotBackUpDialog->updateLanguage();
        }
        return;
    }
    if (m_hotBackUpDialog)
        m_hotBackUpDialog->hide();
    connectGraphical();
    editor->show();
    editor->resetScrollBarPos();
    editor->updateLanguage();
}

void HotBackupEditors::slot_closeHotBKWindows()
{
    m_workflow->setEditorsClosed(true);
    if (m_monitorPaused) {
        m_monitorPaused = false;
        if (m_hooks.resumeMonitoring)
            m_hooks.resumeMonitoring();
    }
    // The table editor closes before it hands its relations over: the
    // editors go once that has run, unless a write then holds them.
    QTimer::singleShot(0, this, [this] {
        if (!m_workflow->isRunning())
            disposeEditors();
    });
}

void HotBackupEditors::disposeEditors()
{
    if (m_graphicalHotBackup)
        m_graphicalHotBackup->deleteLater();
    if (m_hotBackUpDialog)
        m_hotBackUpDialog->deleteLater();
    m_graphicalHotBackup = nullptr;
    m_hotBackUpDialog = nullptr;
}

void HotBackupEditors::closeEditors()
{
    for (QWidget *window : {static_cast<QWidget *>(m_graphicalHotBackup.data()),
                            static_cast<QWidget *>(m_hotBackUpDialog.data()),
                            static_cast<QWidget *>(m_hotBackUpGuider.data())}) {
        if (window)
            window->hide();
    }
    if (m_hotBackUpGuider)
        m_hotBackUpGuider->deleteLater();
    m_hotBackUpGuider = nullptr;
    disposeEditors();
    m_workflow->setEditorsClosed(true);
    if (m_monitorPaused) {
        m_monitorPaused = false;
        if (m_hooks.resumeMonitoring)
            m_hooks.resumeMonitoring();
    }
}
