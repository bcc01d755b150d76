#include "processinitiation.h"
#include "monitor/monitorlog.h"

#include "adapter/devicedataadapter.h"
#include "monitorclientproxy.h"
#include "singleinstance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTimer>

ProcessInitiation *ProcessInitiation::s_instance = nullptr;

namespace {

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

ProcessInitiation *ProcessInitiation::instance()
{
    if (!s_instance)
        s_instance = new ProcessInitiation;
    return s_instance;
}

void ProcessInitiation::releaseinstance()
{
    delete s_instance;
    s_instance = nullptr;
}

ProcessInitiation::ProcessInitiation() : QObject(nullptr), m_timer(new QTimer(this)), m_probe(new QLocalSocket(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &ProcessInitiation::poll);
    connect(m_probe, &QLocalSocket::connected, this, [this] {
        m_probe->abort();
        if (m_stage == WaitingForSocket)
            finish(true, QString());
    });
    connect(m_probe, &QLocalSocket::errorOccurred, this, [this] {
        if (m_stage == WaitingForSocket && !m_timer->isActive())
            m_timer->start(scaled(PollMs));
    });
}

ProcessInitiation::~ProcessInitiation() = default;

int ProcessInitiation::scaled(int ms)
{
    return qMax(1, int(ms * DeviceDataAdapter::timeScale()));
}

QString ProcessInitiation::serverProgram() const
{
    if (!m_program.isEmpty())
        return m_program;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + m_baseName;
}

bool ProcessInitiation::startMonitorSever(const QString &relativePath)
{
    if (m_stage != Idle)
        return false;
    const QString base = QFileInfo(relativePath).fileName().section(QLatin1Char('.'), 0, 0);
    if (!base.isEmpty())
        m_baseName = base;
    m_started = now();
    if (SingleInstance::isHeld(m_key)) {
        // A server of ours runs: it quits through its own channel.
        SingleInstance::sendMessage(m_key, QLatin1String(SingleInstance::QuitMessage), scaled(2000));
        m_stage = WaitingForQuit;
        // Another process's end, not a wait of this program's own: it ends
        // as soon as the server has gone, and it is not made shorter.
        m_deadline = m_started + QuitWaitMs;
        m_timer->start(scaled(PollMs));
        return true;
    }
    launch();
    return true;
}

void ProcessInitiation::launch()
{
    const QString program = serverProgram();
    m_stage = WaitingForSocket;
    if (!QFileInfo(program).isExecutable())
        m_failure = QStringLiteral("the monitoring server %1 is missing").arg(program);
    else if (!QProcess::startDetached(program, m_arguments, QFileInfo(program).absolutePath()))
        m_failure = QStringLiteral("the monitoring server %1 could not be started").arg(program);
    // The wait for the socket counts from the start: starting a process can
    // itself take long on a loaded machine.
    m_deadline = now() + scaled(StartWaitMs);
    // The outcome always comes from the event loop, never inside the request.
    m_timer->start(m_failure.isEmpty() ? scaled(PollMs) : 0);
}

void ProcessInitiation::poll()
{
    switch (m_stage) {
    case Idle:
        return;
    case WaitingForQuit:
        if (!SingleInstance::isHeld(m_key)) {
            launch();
        } else if (now() >= m_deadline) {
            finish(false, QStringLiteral("the running monitoring server did not quit"));
        } else {
            m_timer->start(scaled(PollMs));
        }
        return;
    case WaitingForSocket:
        if (!m_failure.isEmpty()) {
            finish(false, m_failure);
            return;
        }
        if (now() >= m_deadline) {
            m_probe->abort();
            finish(false, QStringLiteral("the monitoring server did not open its socket in time"));
            return;
        }
        if (m_probe->state() != QLocalSocket::UnconnectedState)
            return;
        if (MonitorMsgSocketClient::socketOwnedByUser(m_serverName))
            m_probe->connectToServer(MonitorMsgSocketClient::socketPath(m_serverName));
        else
            m_timer->start(scaled(PollMs));
        return;
    }
}

void ProcessInitiation::finish(bool ok, const QString &reason)
{
    m_stage = Idle;
    m_failure.clear();
    m_timer->stop();
    if (!ok)
        qCWarning(lcMonitor).noquote() << "monitoring server start failed:" << reason;
    else
        qCDebug(lcMonitor) << "monitoring server up after" << (now() - m_started) << "ms";
    emit signal_finished(ok, reason);
}
