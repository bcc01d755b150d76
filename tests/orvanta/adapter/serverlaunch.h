#pragma once

#include "linkcodec.h"

#include <QLocalSocket>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

// Starting the real DeviceServer from tests, as the program does.
namespace ServerLaunch {

// The server's single-instance key, to ask it to quit.
inline const QString ServerKey = QStringLiteral("THISISVESSASERVER");

// Starts the server and waits until it listens.
inline bool launchServer(const QString &program)
{
    if (!QProcess::startDetached(program, QStringList()))
        return false;
    return QTest::qWaitFor(
        [] {
            QLocalSocket probe;
            probe.connectToServer(LinkCodec::serverPath());
            return probe.waitForConnected(50);
        },
        10000);
}

// Starts the server as the test's own child, so that the test sees how it
// ended (under the sanitizers a leak makes its exit code fail), and waits
// until it listens.
inline bool launchChildServer(QProcess *process, const QString &program)
{
    process->setProgram(program);
    process->setArguments({});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted(10000))
        return false;
    return QTest::qWaitFor(
        [process] {
            if (process->state() != QProcess::Running)
                return true;
            QLocalSocket probe;
            probe.connectToServer(LinkCodec::serverPath());
            return probe.waitForConnected(50);
        },
        10000)
           && process->state() == QProcess::Running;
}

} // namespace ServerLaunch
