#include "mainwindow.h"
#include "iorvserverbaseproxy.h"
#include "listenerkeeper.h"
#include "localsocketplace.h"
#include "quietdebug.h"
#include "quitsignals.h"
#include "singleinstance.h"
#include "orvantaversion.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <cstdio>

int main(int argc, char *argv[])
{
    quietDebugOutput();
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    // Every client holds a descriptor: the most the system lets us have.
    DescriptorLimit::raiseToHard();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("WatchServer"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION_TEXT));

    QuitSignals quitSignals;
    quitSignals.quitApplicationOnSignal();
    SingleInstance instance(QStringLiteral("THISISMONITORSERVER"));
    if (!instance.tryRun()) {
        if (!instance.errorString().isEmpty()) {
            std::fprintf(stderr, "WatchServer: %s\n", qPrintable(instance.errorString()));
            return 2;
        }
        // Another monitoring server of this user holds the lock: one that
        // serves is left to serve; one that does not is named.
        QString error;
        const QString path = LocalSocketPlace::path(QStringLiteral("kivoVigilSver2.0"), &error);
        QLocalSocket probe;
        if (!path.isEmpty()) {
            probe.connectToServer(path);
            if (probe.waitForConnected(2000)) {
                std::fprintf(stderr, "WatchServer: already running for this user; this start ends.\n");
                return 0;
            }
            // Qt names a missing file an invalid name.
            error = QFileInfo::exists(path) ? probe.errorString() : QStringLiteral("its file is gone");
        }
        std::fprintf(stderr,
                     "WatchServer: another WatchServer of this user holds the lock %s but does not answer on its "
                     "socket %s (%s); end that process, then start WatchServer again.\n",
                     qPrintable(SingleInstance::lockFilePath(QStringLiteral("THISISMONITORSERVER"))),
                     qPrintable(path), qPrintable(error));
        return 2;
    }
    // Ended through its own channel (the main program restarts it so), or by
    // a signal.
    QObject::connect(&instance, &SingleInstance::quitRequested, &quitSignals, &QuitSignals::quitApplication);
    // The lock is ours: a socket file left by a killed server is stale.
    const QString socket = LocalSocketPlace::path(QStringLiteral("kivoVigilSver2.0"));
    if (!socket.isEmpty())
        QLocalServer::removeServer(socket);

    int status = 0;
    {
        MainWindow window;
        QObject::connect(&instance, &SingleInstance::messageReceived, &window, [&window](const QString &message) {
            if (message == QLatin1String(SingleInstance::RaiseMessage))
                window.activateWindow();
        });
        window.show();
        status = app.exec();
    }
    // The link's threads end before the program's statics go.
    InstanceServer::release();
    return status;
}
