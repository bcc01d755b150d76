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
            probe.connectToServer(LinkCodec::serverName());
            return probe.waitForConnected(50);
        },
        10000);
}

} // namespace ServerLaunch
