#include "formmain.h"
#include "linkcodec.h"
#include "orvserverstub.h"
#include "quietdebug.h"
#include "singleinstance.h"
#include "orvantaversion.h"

#include <QApplication>
#include <QLocalServer>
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
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DeviceServer"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION_TEXT));

    SingleInstance instance(QStringLiteral("THISISVESSASERVER"));
    if (!instance.tryRun())
        return 0;
    // Stopped only through its own channel, never by process name.
    QObject::connect(&instance, &SingleInstance::quitRequested, &app, &QCoreApplication::quit);
    // The lock is ours: a socket file left by a killed server is stale.
    QLocalServer::removeServer(LinkCodec::serverName());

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
