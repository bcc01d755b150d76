// Requests per second through the link proxy and the fake device server on
// a private local socket: reads submitted one after another (each from the
// previous completion), reads submitted all at once, and completions while
// 10,000 requests are pending.
#include "fakelinkserver.h"
#include "orvservermessageproxy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

PackageRequestReadData *makeRead(int index)
{
    return new PackageRequestReadData(QStringLiteral("USB.Port.1.Hub.1"), 0xFE, 0, 0, 0, 0, 0, quint16(index), 0,
                                      3000, QStringLiteral("bench"), 1);
}

// Runs the event loop until `done` holds or 60 s passed.
bool runUntil(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer timer;
    timer.start();
    bool ok = true;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
        else if (timer.elapsed() > 60000) {
            ok = false;
            loop.quit();
        }
    });
    if (done())
        return true;
    poll.start(1);
    loop.exec();
    return ok;
}

void report(const char *name, int count, qint64 nsecs)
{
    const double seconds = double(nsecs) / 1e9;
    std::printf("%-44s %7d requests  %9.1f ms  %10.0f requests/s  %8.1f us/request\n", name, count,
                seconds * 1e3, count / seconds, seconds * 1e6 / count);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    QCoreApplication app(argc, argv);

    QThread serverThread;
    auto *server = new FakeLinkServer;
    server->moveToThread(&serverThread);
    serverThread.start();
    bool listening = false;
    QMetaObject::invokeMethod(server, [&] {
        server->setRecording(false);
        listening = server->listen();
    }, Qt::BlockingQueuedConnection);
    if (!listening) {
        std::fprintf(stderr, "cannot listen\n");
        return 1;
    }

    OrvServerMessageProxy proxy;
    proxy.Initalize();
    QString version;
    if (!proxy.Register(QString(), &version) || !runUntil([&] { return !proxy.ServerVer().isEmpty(); })) {
        std::fprintf(stderr, "cannot register\n");
        return 1;
    }

    // 1. One after another.
    {
        const int total = 2000;
        int completed = 0;
        std::function<void()> next = [&] {
            PackageRequestReadData *read = makeRead(completed);
            QObject::connect(read, &PackageBase::CompleteRequestEvent, &app, [&](void *, PackageBase *reply) {
                delete reply;
                if (++completed < total)
                    next();
            });
            proxy.SendRequestReadData(read);
        };
        QElapsedTimer timer;
        timer.start();
        next();
        if (!runUntil([&] { return completed == total; }))
            return 2;
        report("1-byte reads, each from the previous completion", total, timer.nsecsElapsed());
    }

    // 2. All at once.
    for (int total : {1000, 10000}) {
        int completed = 0;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < total; ++i) {
            PackageRequestReadData *read = makeRead(i);
            QObject::connect(read, &PackageBase::CompleteRequestEvent, &app, [&](void *, PackageBase *reply) {
                delete reply;
                ++completed;
            });
            proxy.SendRequestReadData(read);
        }
        if (!runUntil([&] { return completed == total; }))
            return 3;
        report(total == 1000 ? "1-byte reads, 1000 submitted at once" : "1-byte reads, 10000 submitted at once",
               total, timer.nsecsElapsed());
    }

    // 3. Completion lookup with 10,000 pending: the server holds every
    //    request, then answers them all, newest first (the worst case of a
    //    newest-to-oldest scan would be oldest first, so both are timed).
    for (bool newestFirst : {true, false}) {
        const int total = 10000;
        QList<FakeLinkServer::Message> held;
        QMetaObject::invokeMethod(server, [&] {
            server->setReplier([&held](int id, PackageBase *reply) {
                held.append({0, id, QString()});
                held.last().text = QString::number(reply->getSerialNum());
                return false;
            });
            server->setRecording(true);
            server->clearMessages();
        }, Qt::BlockingQueuedConnection);
        int completed = 0;
        for (int i = 0; i < total; ++i) {
            PackageRequestReadData *read = makeRead(i);
            QObject::connect(read, &PackageBase::CompleteRequestEvent, &app, [&](void *, PackageBase *reply) {
                delete reply;
                ++completed;
            });
            proxy.SendRequestReadData(read);
        }
        int received = 0;
        if (!runUntil([&] {
                QMetaObject::invokeMethod(server, [&] { received = server->messages().size(); },
                                          Qt::BlockingQueuedConnection);
                return received == total;
            }))
            return 4;
        const int pendingBefore = proxy.pendingCount();
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(server, [&] {
            server->setReplier({});
            QList<FakeLinkServer::Message> requests = server->messages();
            if (newestFirst)
                std::reverse(requests.begin(), requests.end());
            for (const FakeLinkServer::Message &m : qAsConst(requests))
                server->completeRequest(m);
        }, Qt::QueuedConnection);
        if (!runUntil([&] { return completed == total; }))
            return 5;
        report(newestFirst ? "completions with 10000 pending, newest first"
                           : "completions with 10000 pending, oldest first",
               total, timer.nsecsElapsed());
        std::printf("    pending when the answers started: %d\n", pendingBefore);
        QMetaObject::invokeMethod(server, [&] { server->setRecording(false); server->clearMessages(); },
                                  Qt::BlockingQueuedConnection);
    }

    proxy.UnRegister();
    proxy.Terminate();
    QMetaObject::invokeMethod(server, [&] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    return 0;
}
