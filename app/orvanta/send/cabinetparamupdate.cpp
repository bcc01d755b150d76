/*
 * Sends one parameter package to the receiving cards of cabinets that share a uuid, then has the
 * cards on their ports save it. on_setCabinetsPara records the ports and either sends the package
 * found on disk or opens a dialog whose confirmation sends the chosen one. Both ways meet at
 * signal_packageWritten, which starts the save, and slot_saveFinished reports the result and
 * refreshes the devices. The port list and m_saving carry the state between these steps.
 */
#include "send/cabinetparamupdate.h"

#include "send/receivingcardfiles.h"

#include "adapter/devicedataadapter.h"
#include "cabinetlib/parametricupdate.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"

#include <QFileInfo>

CabinetParamUpdate::CabinetParamUpdate(ReceivingCardFiles *files, QWidget *dialogParent, QObject *parent)
    : QObject(parent), m_files(files), m_dialogParent(dialogParent)
{
    if (files)
        connect(files, &ReceivingCardFiles::signal_packageWritten, this, [this](bool ok) {
            // A failed write starts no save, so the cards are not asked to keep an incomplete
            // package.
            if (ok)
                sendScannerSaveCmd();
        });
}

CabinetParamUpdate::~CabinetParamUpdate()
{
    // The dialog's parent may have destroyed it first; the guarded pointer is then null and the
    // delete does nothing.
    delete m_dialog;
}

ParametricUpdate *CabinetParamUpdate::dialog() const
{
    return m_dialog;
}

void CabinetParamUpdate::setHooks(Hooks hooks)
{
    m_hooks = std::move(hooks);
}

// Fills just two hooks in the caller's struct, so the caller still has to pass that struct to
// setHooks.
void CabinetParamUpdate::useAdapter(Hooks &hooks, DeviceDataAdapter *adapter, CabinetParamUpdate *owner)
{
    QPointer<DeviceDataAdapter> guard(adapter);
    hooks.saveReceivers = [guard](const QStringList &portNames) {
        if (!guard)
            return;
        // One cabinet per port is all the adapter needs to find the ports.
        QList<CabinetInfo *> cabinets;
        // Each cabinet here merely carries a port name: COM3 and COM5 give two of them. They are
        // freed right after the call, so the adapter may use them only while it runs.
        for (const QString &name : portNames) {
            const DeviceBaseInfo device(0, name, 0, false, 1);
            auto *cabinet = new CabinetInfo;
            cabinet->setDeviceinfo(&device);
            cabinets << cabinet;
        }
        guard->scannerSaveParameterCmd(cabinets);
        qDeleteAll(cabinets);
    };
    hooks.refreshDevices = [guard] {
        if (guard)
            guard->UpdateDeviceInfo();
    };
    if (adapter && owner)
        connect(adapter, &DeviceDataAdapter::signal_scannerSaveParamResult, owner,
                &CabinetParamUpdate::slot_saveFinished);
}

bool CabinetParamUpdate::checkCabinetsUuidSame(const QList<CabinetInfo *> &cabinets)
{
    // An empty list or a null first cabinet has no uuid to compare with and counts as not the
    // same.
    if (cabinets.isEmpty() || !cabinets.first())
        return false;
    const QString uuid = cabinets.first()->getStrUuid();
    for (const CabinetInfo *cabinet : cabinets)
        if (!cabinet || cabinet->getStrUuid() != uuid)
            return false;
    return true;
}

bool CabinetParamUpdate::checkCabinetFilePathExist(const QList<CabinetInfo *> &cabinets) const
{
    if (cabinets.isEmpty() || !m_files)
        return false;
    for (const CabinetInfo *cabinet : cabinets) {
        // A null cabinet yields an empty path and counts as a missing file. One missing file fails
        // the whole group, which sends on_setCabinetsPara to the dialog.
        const QString file = cabinet ? m_files->packagePath(cabinet->getCabinetConfigPath()) : QString();
        if (file.isEmpty() || !QFileInfo(file).isFile())
            return false;
    }
    return true;
}

void CabinetParamUpdate::on_setCabinetsPara(const QList<CabinetInfo *> &cabinets)
{
    if (cabinets.isEmpty() || !m_files)
        return;
    // The save runs after the write and knows the ports only from this list. Repeats are dropped:
    // cabinets on COM3, COM3 and COM5 leave COM3 and COM5.
    m_updatePorts.clear();
    for (const CabinetInfo *cabinet : cabinets) {
        const DeviceBaseInfo *device = cabinet ? cabinet->getDeviceInfo() : nullptr;
        if (device && !m_updatePorts.contains(device->getCommPortName()))
            m_updatePorts << device->getCommPortName();
    }
    if (!checkCabinetsUuidSame(cabinets)) {
        warn(tr("规格不同不支持参数更新"));
        return;
    }
    if (checkCabinetFilePathExist(cabinets)) {
        // The first cabinet's package can serve all of them because their uuids were found equal
        // above.
        m_files->sendCabinetConfigFile(cabinets, m_files->packagePath(cabinets.first()->getCabinetConfigPath()));
        return;
    }
    if (m_hooks.runDialog)
        m_hooks.runDialog(cabinets);
    else
        runParametricDialog(cabinets);
}

void CabinetParamUpdate::runParametricDialog(const QList<CabinetInfo *> &cabinets)
{
    // exec() runs a nested event loop, so another request can arrive while the dialog is open; it
    // is ignored.
    if (m_dialog)
        return;
    m_dialog = new ParametricUpdate(m_dialogParent);
    m_dialog->setLsCabinetInfo(cabinets);
    connect(m_dialog, &ParametricUpdate::sendUpdateParam, this, &CabinetParamUpdate::on_sendUpdateParam);
    m_dialog->exec();
    // Deleting also nulls the guarded pointer, which lets the next request open a new dialog.
    delete m_dialog;
}

void CabinetParamUpdate::on_sendUpdateParam(const QList<CabinetInfo *> &cabinets, const QString &packageFile)
{
    if (!m_files)
        return;
    // A package that cannot be used hides the dialog; one that fails while
    // being written leaves it open for another choice.
    if (!m_files->sendCabinetConfigFile(cabinets, packageFile) && !m_files->isWriting())
        hideDialog();
}

void CabinetParamUpdate::sendScannerSaveCmd()
{
    if (m_updatePorts.isEmpty() || !m_hooks.saveReceivers)
        return;
    // Set before the hook runs, so that an answer arriving within the call is still taken as ours.
    m_saving = true;
    m_hooks.saveReceivers(m_updatePorts);
}

void CabinetParamUpdate::slot_saveFinished(const QStringList &failedPorts)
{
    // The adapter reports every receiving-card save; only ours count here.
    if (!m_saving)
        return;
    m_saving = false;
    // During a screen send the messages and the progress display are left alone; the dialog is
    // still hidden and the devices are still refreshed.
    if (!(m_hooks.sendingFiles && m_hooks.sendingFiles())) {
        if (failedPorts.isEmpty()) {
            if (m_hooks.status)
                m_hooks.status(tr("更新参数成功"), false);
            if (m_hooks.information)
                m_hooks.information(tr("提示"), tr("更新参数成功。"));
        } else {
            // The package is written but not kept by the cards of these ports.
            if (m_hooks.status)
                m_hooks.status(tr("更新参数失败！"), true);
            warn(tr("以下通信口的接收卡未能保存参数：%1").arg(failedPorts.join(QStringLiteral(", "))));
        }
        if (m_hooks.hideProgress)
            m_hooks.hideProgress();
    }
    hideDialog();
    if (m_hooks.refreshDevices)
        m_hooks.refreshDevices();
}

void CabinetParamUpdate::hideDialog()
{
    // Hiding ends the dialog's exec(), after which runParametricDialog deletes it.
    if (m_dialog)
        m_dialog->hide();
}

void CabinetParamUpdate::warn(const QString &text)
{
    if (m_hooks.warning)
        m_hooks.warning(tr("提示"), text);
    else if (m_hooks.information)
        m_hooks.information(tr("提示"), text);
}
