/*
 * Sends one write request per port and gathers the replies of each run into a single result
 * signal. A public call stores its ports and starts a run with a fresh number, which hand() puts
 * into every request as the user token. slot_completeRequestEvent uses that token to find the run,
 * counts it down and lets finish() report. Requests refused at sending are not counted as pending
 * but make the result false.
 */
#include "multibatch/coefadjuestcmd.h"

#include "devicebaseinfo.h"
#include "iorvserverbaseproxy.h"
#include "orvservermessageproxy.h"
#include "multibatchtypes.h"
#include "packagerequest.h"
#include "tgprotocolparser.h"

#include <QMetaObject>

CoefAdjuestCmd *CoefAdjuestCmd::m_coef = nullptr;

CoefAdjuestCmd *CoefAdjuestCmd::instance()
{
    if (!m_coef)
        m_coef = new CoefAdjuestCmd;
    return m_coef;
}

void CoefAdjuestCmd::deleteInstance()
{
    delete m_coef;
    m_coef = nullptr;
}

IOrvServerBaseProxy *CoefAdjuestCmd::proxy() const
{
    // A proxy set through setProxy is used in place of the process-wide one and is not owned here.
    return m_proxy ? m_proxy : InstanceServer::getInstance();
}

quint8 CoefAdjuestCmd::correctionByte(bool on, CorrectType type)
{
    // Brightness switched on gives 1 | (1 << 1) = 3, brightness off 2, chroma on 1 and chroma off
    // 0.
    return quint8((on ? 1 : 0) | (int(type) << 1));
}

void CoefAdjuestCmd::reLoadCoef(const QList<PortInfo *> &ports)
{
    // With no ports there is no reply to wait for, so the failure is signalled before the call
    // returns; listeners must be connected by then.
    if (ports.isEmpty()) {
        emit signal_notifyReloadCoefsResult(false);
        return;
    }
    m_reloadPorts = ports;
    sendNextPortreload();
}

void CoefAdjuestCmd::setHWCorrectionSwitchState(const QList<PortInfo *> &ports, bool on, CorrectType type)
{
    if (ports.isEmpty()) {
        emit signal_notifyCorrectionSwitchResult(false);
        return;
    }
    m_correctionPorts = ports;
    m_correctionOn = on;
    m_correctType = type;
    sendNextPortCorrectionSwitch();
}

bool CoefAdjuestCmd::hand(PackageBase *request, quint64 run)
{
    auto *write = qobject_cast<PackageRequestWriteData *>(request);
    if (!write)
        return false;
    // The completion comes with a reply record of its own; the run travels
    // in the user token.
    write->setUserToken(reinterpret_cast<void *>(quintptr(run)));
    connect(write, &PackageBase::CompleteRequestEvent, this, &CoefAdjuestCmd::slot_completeRequestEvent);
    // A refused request brings no completion, so the package is deleted here and not in the slot.
    if (!proxy()->SendRequestWriteData(write)) {
        TGProtocolParser::DeletcPackage(write);
        return false;
    }
    return true;
}

bool CoefAdjuestCmd::reloadCoefs(PortInfo *port, const QString &tag)
{
    PackageRequestWriteData *request = TGProtocolParser::setCoefficientReloadFromSpiFlash(
        port->getCommPortName(), quint8(port->getDeviceID()), quint8(port->getPortIndex()), 0xFFFF,
        MultiBatchRequestTimeoutMs, tag, QByteArray(1, '\0'));
    return hand(request, m_currentRun);
}

void CoefAdjuestCmd::sendNextPortreload()
{
    // Counting starts at 1, so a token of 0 names no run.
    const quint64 runId = ++m_lastRun;
    m_currentRun = runId;
    Run &run = m_runs[runId];
    run.reload = true;
    for (int i = 0; i < m_reloadPorts.size(); ++i) {
        // Only the last port's request carries the tag of the whole command.
        const QString tag = i == m_reloadPorts.size() - 1 ? m_reloadTag : QStringLiteral("tag_m_ReloadCoefs");
        if (reloadCoefs(m_reloadPorts.at(i), tag))
            ++m_runs[runId].pending;
        else
            m_runs[runId].ok = false; // refused: it never completes, so it fails the run now
    }
    // Reached with nothing pending when every request was refused; the run would otherwise never
    // be reported.
    if (m_runs.value(runId).pending == 0)
        finish(runId);
}

void CoefAdjuestCmd::sendNextPortCorrectionSwitch()
{
    const quint64 runId = ++m_lastRun;
    m_currentRun = runId;
    m_runs[runId].reload = false;
    // The same byte goes to every port of the run.
    const QByteArray data(1, char(correctionByte(m_correctionOn, m_correctType)));
    for (int i = 0; i < m_correctionPorts.size(); ++i) {
        const QString tag =
            i == m_correctionPorts.size() - 1 ? m_correctionTag : QStringLiteral("tag_m_setCorrectionOn");
        // Every receiving card of every sending card on the port's link.
        PackageRequestWriteData *request = TGProtocolParser::setCorrectionOn(
            m_correctionPorts.at(i)->getCommPortName(), 0xFF, 0xFF, 0xFFFF, MultiBatchRequestTimeoutMs, tag, data);
        if (hand(request, runId))
            ++m_runs[runId].pending;
        else
            m_runs[runId].ok = false;
    }
    if (m_runs.value(runId).pending == 0)
        finish(runId);
}

void CoefAdjuestCmd::finish(quint64 runId)
{
    // The run leaves the table before the signal, so a slot that starts another run at once does
    // not meet it.
    const Run run = m_runs.take(runId);
    if (run.reload)
        emit signal_notifyReloadCoefsResult(run.ok);
    else
        emit signal_notifyCorrectionSwitchResult(run.ok);
}

void CoefAdjuestCmd::slot_completeRequestEvent(void *, PackageBase *e)
{
    if (!e)
        return;
    // Token and result are read first because the package is deleted two lines below.
    const quint64 runId = quint64(quintptr(e->getUserToken()));
    const bool success = e->isPackageSuccess();
    TGProtocolParser::DeletcPackage(e);
    auto it = m_runs.find(runId);
    if (it == m_runs.end())
        return;
    // One failure keeps the result false, whatever later replies say.
    it->ok = it->ok && success;
    if (--it->pending == 0)
        finish(runId);
}
