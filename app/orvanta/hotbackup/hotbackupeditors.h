#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class DeviceCapability;
class GraphicalHotBackup;
class HotBackUpDialog;
class HotBackUpGuiderWidget;
class HotBackupSendWorkflow;
class QWidget;

// Which hot-backup editor opens, with what data, and the switch between
// them: the hot-backup button leads to the guide (while it is wanted) and
// then to the graphical editor; the table editor is reached from the
// graphical editor's mode button and back. The confirmed relations go to
// the sending workflow; monitoring is paused while an editor is open.
class HotBackupEditors : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // The keys of the output ports that carry cabinets of the screens
        // last sent, as the send area makes them.
        std::function<QList<QString>()> screenPortKeys;
        // Capability of the sending card chosen in the device panel.
        std::function<DeviceCapability *()> capability;
        // The guide setting of the system configuration.
        std::function<bool()> guideWanted;
        std::function<void(bool)> setGuideWanted;
        // The monitoring server's polling (counted pause and resume).
        std::function<void()> pauseMonitoring;
        std::function<void()> resumeMonitoring;
    };

    HotBackupEditors(HotBackupSendWorkflow *workflow, QWidget *mainWindow, QObject *parent = nullptr);
    ~HotBackupEditors() override;

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    GraphicalHotBackup *graphicalEditor() const { return m_graphicalHotBackup; }
    HotBackUpDialog *tableEditor() const { return m_hotBackUpDialog; }
    HotBackUpGuiderWidget *guide() const { return m_hotBackUpGuider; }
    // The editor the user sees (the table editor before the graphical one),
    // or null; its title.
    QWidget *openEditor() const;
    QString openEditorTitle() const;

public slots:
    void slot_hotBackClicked();
    void slot_hotBackUpGuiderVisible(bool doNotShowAgain);
    void buildHotBackupSimple(bool needsTable);
    void slot_modeSwitchBtnClicked();
    void buildHotBackupAdvance();
    void slot_simpleModeBtnClicked();
    void slot_closeHotBKWindows();
    // The main window closes: every editor goes now, whatever it showed.
    void closeEditors();
    // A language switch: the graphical editor leaves the main window usable,
    // so it may be open while the language changes.
    void updateLanguage();
    // After a write's result box the editor still open is the user's
    // window again; so after a monitoring read refused while it is open.
    void bringEditorForward();

private:
    GraphicalHotBackup *makeGraphical();
    void connectGraphical();
    void disposeEditors();
    void pause();
    // The open graphical editor shows the cards of the new list.
    void showReplacedDevices();

    HotBackupSendWorkflow *m_workflow = nullptr;
    QPointer<QWidget> m_mainWindow;
    Hooks m_hooks;
    QPointer<GraphicalHotBackup> m_graphicalHotBackup;
    QPointer<HotBackUpDialog> m_hotBackUpDialog;
    QPointer<HotBackUpGuiderWidget> m_hotBackUpGuider;
    bool m_monitorPaused = false;
};
