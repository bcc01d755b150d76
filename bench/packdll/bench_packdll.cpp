// Reports frame build + check sum + parse throughput, and the rate of 1-byte
// register reads through one comm processor against the simulated controller
// on loopback TCP, next to a bare TCP client sending the same frames to the
// same simulator. Usage: bench_packdll [round trips] [loopback address]
#include "commprocessor.h"
#include "simcontroller.h"
#include "unpackager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QSemaphore>
#include <QTextStream>

#include <atomic>
#include <functional>

namespace {

// Shared by the rate functions and main. The rate functions return only a figure, so they print
// their failure counts here themselves.
QTextStream out(stdout);

// The rate is made from the length MakePackage reports, not from dataLength, and is in units of a
// million bytes, not MiB.
double frameThroughput(int dataLength, int rounds)
{
    UnPackagerThirdGeneration unpacker;
    const QByteArray data(dataLength, '\x5A');
    qint64 bytes = 0;
    int ok = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        QByteArray frame;
        int length = 0;
        CommPackageReplyThirdGeneration::MakePackage(quint8(i), OpCodeTypes::read, 0, 0, 0, 0xFE, 0, 0, 0, 0x10, 0,
                                                     data, data.size(), &frame, &length);
        int position = 0;
        int frameLength = 0;
        // A return of 0 is taken as a complete frame, with its start and length in position and
        // frameLength. Any other return leaves ok as it is, so the round is counted as a failure
        // below.
        if (unpacker.GetIntactDatagram(frame, &position, frame.size(), nullptr, &frameLength) == 0) {
            QScopedPointer<CommPackageBase> parsed(unpacker.UnPackage(frame, position, frameLength));
            ok += parsed->Resultm() == CommResults::ok;
        }
        bytes += length;
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (ok != rounds)
        out << "  (parse failures: " << rounds - ok << ")\n";
    return bytes / seconds / 1e6;
}

// Times blocking reads made one after the other from the calling thread. Failed reads still count
// in the returned rate; only the printed line tells of them.
double processorRate(const QString &portName, int count)
{
    ThirdGenerationProcessor processor;
    processor.InitializeWanLanController(portName);
    QElapsedTimer wait;
    wait.start();
    // Events are processed while waiting for the port, and the wait gives up after about 5 s.
    while (!processor.commProcessor()->hasPort() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Warm up the connection.
    RecvedReplyEventArgs warm;
    processor.Request(OpCodeTypes::read, 0, 0, 0xFE, 0, 0, 0, 0, 0x10, 0, 1, QByteArray(), 0, 3000, &warm);
    // The caller deletes the reply, here and in the loop below; deleting a null one does nothing.
    delete warm.getReply();

    int ok = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        RecvedReplyEventArgs args;
        if (processor.Request(OpCodeTypes::read, 0, 0, 0xFE, 0, 0, 0, 0, 0x10, 0, 1, QByteArray(), 0, 3000, &args)) {
            ok += args.getReply() && args.getReply()->Resultm() == CommResults::ok;
            delete args.getReply();
        }
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (ok != count)
        out << "  (comm processor failures: " << count - ok << ")\n";
    // No event loop runs here, so objects of this thread handed to deleteLater would pile up. They
    // go now, after the clock is read and while the processor still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return count / seconds;
}

// Each completion queues the next read from the completion itself, as an
// asynchronous caller does: no thread but the port's own waits on a reply.
double chainedRate(const QString &portName, int count)
{
    ThirdGenerationProcessor processor;
    processor.InitializeWanLanController(portName);
    QElapsedTimer wait;
    wait.start();
    while (!processor.commProcessor()->hasPort() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    QSemaphore done;
    // Completions still to come, warm-up included. With count 3 it starts at 4: the first
    // completion brings it to 3 and starts the timer, the next two bring it to 2 and 1, and the
    // fourth reaches 0 and releases done, so three reads are timed.
    std::atomic<int> left{count + 1};
    std::atomic<int> ok{0};
    QElapsedTimer timer;
    // Declared before it is assigned because the completion calls it again by reference. It and
    // the counters must outlive the last completion.
    std::function<void()> next;
    next = [&] {
        auto *handler = new RecvedReplyEventHandler;
        // The direct connection runs the lambda in whichever thread emits the signal, while this
        // function waits in another; hence the atomic counters.
        QObject::connect(
            handler, &RecvedReplyEventHandler::CallBackRecvedReplyEventHandler, handler,
            [&](void *, RecvedReplyEventArgs *args) {
                if (args->getReply() && args->getReply()->Resultm() == CommResults::ok)
                    ++ok;
                args->Request()->deleteLater();
                const int remaining = --left;
                if (remaining == count)
                    timer.start(); // the first one warms up
                if (remaining > 0)
                    next();
                else
                    done.release();
            },
            Qt::DirectConnection);
        processor.BeginRequest(OpCodeTypes::read, 0, 0, 0xFE, 0, 0, 0, 0, 0x10, 0, 1, QByteArray(), 0, 3000,
                               nullptr, nullptr, handler);
    };
    next();
    // Pairs with the release in the last completion, so the timer started in the completion is set
    // before it is read here.
    done.acquire();
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (ok != count + 1)
        out << "  (chained failures: " << count + 1 - ok << ")\n";
    return count / seconds;
}

// The yardstick for the other two rates, with one request under way at a time. Returns 0 when no
// connection is made within 2 s.
double bareRate(const QHostAddress &address, quint16 port, int count)
{
    QTcpSocket socket;
    socket.connectToHost(address, port);
    if (!socket.waitForConnected(2000))
        return 0;
    // Turns off Nagle's algorithm, so that a small frame is not held back to be joined with later
    // data.
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    int ok = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i <= count; ++i) {
        if (i == 1)
            timer.restart(); // the first one warms up
        QByteArray frame;
        int length = 0;
        // The argument i % 255 runs from 0 to 254 and starts again: 254 gives 254, 255 gives 0.
        CommPackageRequestThirdGeneration::MakePackage(OpCodeTypes::read, 0, 0, quint8(i % 255), 0xFE, 0, 0, 0, 0,
                                                       0x10, 0, 1, QByteArray(), 0, &frame, &length);
        socket.write(frame);
        QByteArray reply;
        // TCP may deliver a reply in pieces, so they are joined until 21 bytes are there. A wait
        // that times out ends the loop, and the short reply counts as a failure.
        while (reply.size() < 21 && socket.waitForReadyRead(3000))
            reply += socket.readAll();
        ok += reply.size() == 21;
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (ok != count + 1)
        out << "  (bare client failures: " << count + 1 - ok << ")\n";
    return count / seconds;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int roundTrips = args.value(1, QStringLiteral("5000")).toInt();
    // The default host byte is 2 plus the process id modulo 200, so 2 to 201; process 1234 gets
    // 36. Runs at the same time thus seldom meet on one address and port.
    const QHostAddress address(args.value(2, QStringLiteral("127.0.0.%1").arg(2 + QCoreApplication::applicationPid() % 200)));

    out << "frame build + check sum + parse\n";
    for (int length : {0, 64, 256, 2048}) {
        // Fewer rounds for the largest frame keep its run short: 50000 of 2048 bytes is about 102
        // MB of data, against 51 MB for 200000 of 256.
        const int rounds = length >= 2048 ? 50000 : 200000;
        out << "  reply with " << length << " data bytes: " << QString::number(frameThroughput(length, rounds), 'f', 1)
            << " MB/s\n";
    }
    // Shows the frame figures before the network part, which may take long or fail to start.
    out.flush();

    SimControllerThread sim;
    SimOptions options;
    options.address = address;
    if (!sim.start(options)) {
        out << "simulated controller did not start on " << address.toString() << ":5200: "
            << sim.controller()->errorString() << '\n';
        return 1;
    }
    sim.engine()->setCascade(1, 0x6101, 1024);

    // The three runs follow one another, so they do not compete for the simulator.
    const double bare = bareRate(address, options.tcpPort, roundTrips);
    const double chained = chainedRate(sim.controller()->networkPortName(), roundTrips);
    const double blocking = processorRate(sim.controller()->networkPortName(), roundTrips);
    // A bare rate of 0, from a failed connection, gives 0.0 instead of a division by zero. With
    // 20000 bare, 5000 gives 25.0.
    auto percent = [bare](double rate) { return QString::number(bare > 0 ? 100.0 * rate / bare : 0, 'f', 1); };
    out << "1-byte reads over loopback TCP (" << roundTrips << " round trips)\n";
    out << "  bare TCP client:                      " << QString::number(bare, 'f', 0) << " /s\n";
    out << "  comm processor, asynchronous chain:   " << QString::number(chained, 'f', 0) << " /s  ("
        << percent(chained) << " % of bare)\n";
    out << "  comm processor, blocking Request:     " << QString::number(blocking, 'f', 0) << " /s  ("
        << percent(blocking) << " % of bare; one more thread hop each way)\n";
    return 0;
}
