#include "formmain.h"
#include "linkcodec.h"
#include "listenerkeeper.h"
#include "orvserverstub.h"
#include "quietdebug.h"
#include "quitsignals.h"
#include "singleinstance.h"
#include "orvantaversion.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char *argv[])
{
    quietDebugOutput();
    // Qt's own event dispatcher: a post to a thread that is already awake
    // costs no system call (the GLib one writes its wake-up descriptor on
    // every post), and every request crosses threads several times.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
#ifdef __GLIBC__
    // A data write's frame and its copies are about a megabyte each: taken
    // from the heap and kept there, rather than pages mapped, faulted in
    // and unmapped again for every buffer of every write.
    mallopt(M_MMAP_THRESHOLD, 8 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 16 * 1024 * 1024);
#endif
    // Every client holds a descriptor: the most the system lets us have.
    DescriptorLimit::raiseToHard();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DeviceServer"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION_TEXT));

    // Caught before the lock is taken: a signal meanwhile ends the program
    // through its usual end.
    QuitSignals quitSignals;
    quitSignals.quitApplicationOnSignal();
    SingleInstance instance(QStringLiteral("THISISVESSASERVER"));
    if (!instance.tryRun()) {
        if (!instance.errorString().isEmpty()) {
            std::fprintf(stderr, "DeviceServer: %s\n", qPrintable(instance.errorString()));
            return 2;
        }
        // Another device server of this user holds the lock: one that
        // serves is left to serve; one that does not is named, since this
        // start cannot cure it.
        QString error;
        const QString path = LinkCodec::serverPath(&error);
        QLocalSocket probe;
        if (!path.isEmpty()) {
            probe.connectToServer(path);
            if (probe.waitForConnected(2000)) {
                std::fprintf(stderr, "DeviceServer: already running for this user; this start ends.\n");
                return 0;
            }
            // Qt names a missing file an invalid name.
            error = QFileInfo::exists(path) ? probe.errorString() : QStringLiteral("its file is gone");
        }
        std::fprintf(stderr,
                     "DeviceServer: another DeviceServer of this user holds the lock %s but does not answer on "
                     "its socket %s (%s); end that process, then start DeviceServer again.\n",
                     qPrintable(SingleInstance::lockFilePath(QStringLiteral("THISISVESSASERVER"))), qPrintable(path),
                     qPrintable(error));
        return 2;
    }
    // Stopped through its own channel, or by a signal; never by process name.
    QObject::connect(&instance, &SingleInstance::quitRequested, &quitSignals, &QuitSignals::quitApplication);
    // The lock is ours: a socket file left by a killed server is stale.
    const QString socket = LinkCodec::serverPath();
    if (!socket.isEmpty())
        QLocalServer::removeServer(socket);

    int status = 0;
    {
        FormMain form;
        QObject::connect(form.serverStub(), &OrvServerStub::listenFailed, &app, [](const QString &error) {
            std::fprintf(stderr, "DeviceServer: cannot listen on the local socket: %s\n", qPrintable(error));
            QCoreApplication::exit(2);
        });
        form.show();
        status = app.exec();
    }
    return status;
}
