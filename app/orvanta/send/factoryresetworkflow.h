#pragma once

#include "devicebaseinfo.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class DeviceDataAdapter;
class Dialog_Processing;
class HWResetDevice;
class HotBackupSendWorkflow;
class IOrvServerBaseProxy;
class QWidget;

// The device page's factory reset: asks the user, pauses monitoring, runs
// the three reset writes, waits for the card to restart, reports, and drops
// the data the reset made stale before the devices are reconnected. The
// clean-up runs after a failure as well: steps already written have
// invalidated the card's screens and relations.
class FactoryResetWorkflow : public QObject
{
    Q_OBJECT
public:
    // The user-facing side, replaceable by tests.
    struct Dialogs
    {
        std::function<bool(const QString &title, const QString &text)> ask; // true for "是"
        std::function<void(const QString &title, const QString &text)> inform;
        // A refusal; inform when not set.
        std::function<void(const QString &title, const QString &text)> refuse;
        std::function<void(const QString &title, const QString &text)> fail;
        std::function<void(const QString &text)> showProgress;
        std::function<void()> hideProgress;
    };
    // Message boxes on parent and the given progress dialog.
    static Dialogs messageBoxes(QWidget *parent, std::function<Dialog_Processing *()> progress);

    // The window's clean-up after the reset; each is optional.
    struct Hooks
    {
        // Drops the cabinets wired to the card from the screens (a copy of it).
        std::function<void(const DeviceBaseInfo &card)> removeCabinets;
        // Port loads, copy buffer, device offsets, editing controls,
        // reconnection and actions, in this order.
        std::function<void()> afterReset;
    };

    // Calls done after ms milliseconds without blocking.
    using Wait = std::function<void(int ms, std::function<void()> done)>;

    static constexpr int LongRestartMs = 45000;
    static constexpr int RestartMs = 20000;

    FactoryResetWorkflow(IOrvServerBaseProxy *proxy, DeviceDataAdapter *adapter, HotBackupSendWorkflow *hotBackup,
                         QObject *parent = nullptr);
    ~FactoryResetWorkflow() override;

    void setDialogs(Dialogs dialogs) { m_dialogs = std::move(dialogs); }
    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    void setWait(Wait wait) { m_wait = std::move(wait); }

    // The tool bar's button: the project's devices and the panel's selection.
    // False when nothing was started (no device, refused question, a reset
    // already running).
    bool slot_toolFactoryClicked(const QList<DeviceBaseInfo *> &projectDevices, DeviceBaseInfo *selected);
    bool isRunning() const { return m_running; }

    // "<name>-<ID + 1>,<port>" inside the question.
    static QString questionText(const DeviceBaseInfo &device);
    // How long the card needs to start again after the reset.
    static int restartWaitMs(int modelId);

signals:
    // Once per started reset, after the clean-up.
    void signal_resetFinished(bool ok);

private:
    void slot_resetDevResult(bool ok, DeviceBaseInfo *device);
    void finish(bool ok);

    IOrvServerBaseProxy *m_proxy = nullptr;
    QPointer<DeviceDataAdapter> m_adapter;
    QPointer<HotBackupSendWorkflow> m_hotBackup;
    Dialogs m_dialogs;
    Hooks m_hooks;
    Wait m_wait;

    bool m_running = false;
    HWResetDevice *m_reset = nullptr;
    // The card as it was when the reset started; the live record may go.
    std::unique_ptr<DeviceBaseInfo> m_card;
};
