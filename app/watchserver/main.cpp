#include "mainwindow.h"
#include "quietdebug.h"
#include "singleinstance.h"
#include "orvantaversion.h"

#include <QApplication>
#include <QLocalServer>

int main(int argc, char *argv[])
{
    quietDebugOutput();
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("WatchServer"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION_TEXT));

    SingleInstance instance(QStringLiteral("THISISMONITORSERVER"));
    if (!instance.tryRun())
        return 0;
    // Ended through its own channel (the main program restarts it so).
    QObject::connect(&instance, &SingleInstance::quitRequested, &app, &QCoreApplication::quit);
    // The lock is ours: a socket file left by a killed server is stale.
    QLocalServer::removeServer(QStringLiteral("kivoVigilSver2.0"));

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
    return status;
}
