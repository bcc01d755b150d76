/*
 * Drives one factory reset at a time from the user's question to the final clean-up. After
 * consent, slot_toolFactoryClicked copies the card, pauses monitoring and starts an HWResetDevice.
 * Its result, or a refused start, goes to slot_resetDevResult, which waits out the restart and
 * then calls finish. The m_running flag spans that whole path and guards its entry points, and the
 * pause taken at the start is given back in finish or in the destructor.
 */
#include "send/factoryresetworkflow.h"

#include "send/hwresetdevice.h"

#include "adapter/devicedataadapter.h"
#include "adapter/devicepropertydata.h"
#include "adapter/monitorpause.h"
#include "hotbackup/hotbackupsendworkflow.h"

#include "custommessagebox.h"
#include "dialogprocessing.h"

#include <QTimer>

FactoryResetWorkflow::Dialogs FactoryResetWorkflow::messageBoxes(QWidget *parent,
                                                                 std::function<Dialog_Processing *()> progress)
{
    // The dialogs can outlive the parent widget; the guarded pointer then turns null instead of
    // dangling.
    QPointer<QWidget> owner(parent);
    Dialogs d;
    d.ask = [owner](const QString &title, const QString &text) {
        return CustomMegBox::eraseQuestionMessageBox(owner, title, text, tr("是"), tr("否")) == 1;
    };
    d.inform = [owner](const QString &title, const QString &text) {
        CustomMegBox::informationMessageBox(owner, title, text, tr("确定"));
    };
    d.refuse = [owner](const QString &title, const QString &text) {
        CustomMegBox::waringMessageBox(owner, title, text, tr("确定"));
    };
    d.fail = [owner](const QString &title, const QString &text) {
        CustomMegBox::criticalMessageBox(owner, title, text, tr("确定"));
    };
    d.showProgress = [progress](const QString &text) {
        // The dialog is asked for at each use, not stored, so it may be created late or be absent.
        if (Dialog_Processing *dialog = progress ? progress() : nullptr) {
            dialog->setTextLabelValue(text, false);
            dialog->show();
        }
    };
    d.hideProgress = [progress] {
        Dialog_Processing *dialog = progress ? progress() : nullptr;
        if (dialog && dialog->isVisible())
            dialog->hide();
    };
    return d;
}

FactoryResetWorkflow::FactoryResetWorkflow(IOrvServerBaseProxy *proxy, DeviceDataAdapter *adapter,
                                           HotBackupSendWorkflow *hotBackup, QObject *parent)
    : QObject(parent), m_proxy(proxy), m_adapter(adapter), m_hotBackup(hotBackup)
{
    // With this object as the timer's context, the callback is dropped if the workflow is
    // destroyed during the wait.
    m_wait = [this](int ms, std::function<void()> done) { QTimer::singleShot(ms, this, std::move(done)); };
}

FactoryResetWorkflow::~FactoryResetWorkflow()
{
    // The reset object has no parent, so it is deleted here if no result has arrived yet. An
    // unfinished run must also give back its monitoring pause.
    delete m_reset;
    if (m_running)
        MonitorPause::instance().resume();
}

// The number shown is the device ID plus one: ID 0 on port COM3 reads "-1,COM3" after the name.
QString FactoryResetWorkflow::questionText(const DeviceBaseInfo &device)
{
    return tr("恢复到出厂设置后，屏幕和冗余信息需要重新配置。") + QLatin1Char('\n') + tr("是否返回 ")
        + device.getDeviceName() + QLatin1Char('-') + QString::number(int(device.getDeviceID()) + 1)
        + QLatin1Char(',') + device.getCommPortName() + tr(" 的出厂设置?");
}

int FactoryResetWorkflow::restartWaitMs(int modelId)
{
    return modelId == 4355 || modelId == 4357 ? LongRestartMs : RestartMs;
}

bool FactoryResetWorkflow::slot_toolFactoryClicked(const QList<DeviceBaseInfo *> &projectDevices,
                                                   DeviceBaseInfo *selected)
{
    if (m_running)
        return false;
    if (projectDevices.isEmpty() || !selected) {
        const auto &refuse = m_dialogs.refuse ? m_dialogs.refuse : m_dialogs.inform;
        if (refuse)
            refuse(tr("提示"), tr("无在线设备或未选择设备。"));
        return false;
    }
    // Without an ask callback there is no consent, so nothing is started.
    if (!m_dialogs.ask || !m_dialogs.ask(tr("提示"), questionText(*selected)))
        return false;

    // The flag and the card copy must be in place before the first write, since
    // slot_resetDevResult ignores results while the flag is off and reads the model from the copy.
    m_running = true;
    m_card.reset(new DeviceBaseInfo(*selected));
    MonitorPause::instance().pause();
    if (m_dialogs.showProgress)
        m_dialogs.showProgress(tr("设备正在进行恢复出厂设置操作，请稍候。"));

    m_reset = new HWResetDevice(m_proxy);
    m_reset->setDeviceInfo(selected);
    connect(m_reset, &HWResetDevice::signal_resetComplete, this, &FactoryResetWorkflow::slot_resetDevResult);
    // A refused start takes the same route as a failed reset, including the wait and the clean-up,
    // so the method still returns true.
    if (!m_reset->resetDataSendBegin())
        slot_resetDevResult(false, selected);
    return true;
}

void FactoryResetWorkflow::slot_resetDevResult(bool ok, DeviceBaseInfo *)
{
    if (!m_running || !m_reset)
        return;
    // Further reports of this reset are not wanted.
    disconnect(m_reset, nullptr, this, nullptr);
    // This slot can run inside a signal of the reset object, so deletion is left to the event
    // loop; a direct delete would destroy the object while its own method is still running.
    m_reset->deleteLater();
    m_reset = nullptr;
    // The card restarts; it answers again only after this.
    QPointer<FactoryResetWorkflow> self(this);
    // The guard covers a replaced wait function, which may call back after the workflow is gone.
    m_wait(restartWaitMs(m_card->getDevModelID()), [self, ok] {
        if (self)
            self->finish(ok);
    });
}

void FactoryResetWorkflow::finish(bool ok)
{
    if (!m_running)
        return;
    // The card's input offsets are back at their factory values.
    if (m_adapter) {
        // Starts as null so that the test below can tell whether the adapter supplied a record.
        DevicePropertyData *data = nullptr;
        m_adapter->GetSendDeviceData(m_card.get(), data);
        if (data) {
            data->m_inputParam.dviOffsetX = 0;
            data->m_inputParam.dviOffsetY = 0;
        }
    }
    if (m_dialogs.hideProgress)
        m_dialogs.hideProgress();
    MonitorPause::instance().resume();
    m_running = false;
    if (ok) {
        if (m_dialogs.inform)
            m_dialogs.inform(tr("提示"), tr("返回出厂设置成功!"));
    } else if (m_dialogs.fail) {
        m_dialogs.fail(tr("错误"), tr("返回出厂设置失败!"));
    }

    // Taking the copy out of the member empties it for the next run and keeps the card alive until
    // the clean-up calls below have used it.
    const std::unique_ptr<DeviceBaseInfo> card = std::move(m_card);
    if (m_hotBackup)
        m_hotBackup->removeDataAfterReset(card.get());
    if (m_hooks.removeCabinets)
        m_hooks.removeCabinets(*card);
    if (m_hooks.afterReset)
        m_hooks.afterReset();
    emit signal_resetFinished(ok);
}
