// Rates of 1-byte register reads and of a 256 KiB write through the link
// proxy, the DeviceServer program and the simulated controller, next to a
// bare TCP client sending the same frames straight to the simulator and the
// same client through a do-nothing byte relay (TCP and Unix-domain socket:
// the limit of any proxy); and the idle CPU of a DeviceServer with four
// simulated ports.
// Run it in a network namespace: tests/support/netns-run.sh build/bench/bench_deviceserver [reads] [idle seconds] [write rounds]
#include "commpackage.h"
#include "linkcodec.h"
#include "orvservermessageproxy.h"
#include "packagerequest.h"
#include "simcontroller.h"
#include "socketwrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <chrono>

#include <functional>
#include <memory>
#include <vector>

namespace {

// This stream buffers its text, so main flushes it before each long stage that follows a print.
QTextStream out(stdout);
constexpr int Ports = 4;
// The write runs at each of these part sizes, one simulator for each.
constexpr int PartSizes[] = {1024, 256};

// The serial is kept in one byte, so 256 would give the same frame as 0; main builds frames 0 to
// 254 and reuses them. Callers expect 21 bytes in reply to such a frame.
QByteArray readFrame(int serial)
{
    QByteArray frame;
    int length = 0;
    CommPackageRequestThirdGeneration::MakePackage(OpCodeTypes::read, 0, 0, quint8(serial), 0xFE, 0, 0, 0, 0, 0x10, 0,
                                                   1, QByteArray(), 0, &frame, &length);
    return frame;
}

// The reference: a plain TCP socket descriptor to the simulator that sends
// the same frames with the socket calls of the product's network transport
// (send without blocking, poll while the socket is full, take what arrived
// in one piece), one frame in flight, nothing else in between.
class BareClient
{
public:
    // The object owns its descriptor. A connect that failed after the socket was made leaves it in
    // m_fd, and it is closed here too.
    ~BareClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool connectUnix(const QString &path)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un to{};
        to.sun_family = AF_UNIX;
        // The path must leave room for a terminating zero, hence >= and not >. The zeroed
        // structure supplies that zero after the copy.
        if (m_fd < 0 || size_t(name.size()) >= sizeof to.sun_path)
            return false;
        std::memcpy(to.sun_path, name.constData(), size_t(name.size()));
        return ::connect(m_fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) == 0;
    }

    bool connectTo(const QHostAddress &address, quint16 port = 5200)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0)
            return false;
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        // toIPv4Address() gives the address in host byte order, while the socket call wants
        // network order.
        to.sin_addr.s_addr = htonl(address.toIPv4Address());
        if (::connect(m_fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0)
            return false;
        // Without this option the kernel may hold back a small frame while earlier data is
        // unacknowledged, and the wait would be charged to the path. The result is not checked,
        // since a refusal changes only the timing and not the bytes.
        const int one = 1;
        ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        return true;
    }

    // Frames sent one after another, each after the previous reply is
    // complete; the seconds taken, or -1 when a reply was missing.
    double run(const QList<QByteArray> &frames, int replySize)
    {
        // Replies are counted in bytes and not parsed. With replySize 21, pieces of 15 and 6 bytes
        // make a complete reply; a closed connection, a wait above 3 seconds or a 22nd byte ends
        // the run with -1. The limit holds for each wait, not for the whole run.
        QElapsedTimer timer;
        timer.start();
        char buffer[4096];
        for (const QByteArray &frame : frames) {
            if (!sendAll(frame))
                return -1;
            int got = 0;
            while (got < replySize) {
                pollfd p{m_fd, POLLIN, 0};
                if (::poll(&p, 1, 3000) <= 0)
                    return -1;
                const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
                // Zero means that the peer closed the connection. EAGAIN (nothing there after all)
                // and EINTR go back to poll, and the qMax below keeps their -1 out of the count.
                if (n <= 0 && !(n < 0 && (errno == EAGAIN || errno == EINTR)))
                    return -1;
                got += int(qMax<ssize_t>(0, n));
            }
            // Only one frame is in flight, so extra bytes cannot belong to a later reply.
            // Accepting them would shift the count of each reply after this one.
            if (got != replySize)
                return -1;
        }
        return timer.nsecsElapsed() / 1e9;
    }

private:
    // Sends the whole frame or returns false. A full socket may take only part of it, so the
    // pointer and the rest move on by what was taken: of 1044 bytes with 1000 accepted, the next
    // call offers the last 44.
    bool sendAll(const QByteArray &frame)
    {
        const char *p = frame.constData();
        size_t left = size_t(frame.size());
        while (left > 0) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
            // SIGPIPE would end the whole benchmark.
            const ssize_t n = ::send(m_fd, p, left, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                p += n;
                left -= size_t(n);
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                pollfd w{m_fd, POLLOUT, 0};
                if (::poll(&w, 1, 3000) <= 0)
                    return false;
            } else if (!(n < 0 && errno == EINTR)) {
                // Reached by real errors and by a send that took nothing; an interrupted call just
                // goes round the loop again.
                return false;
            }
        }
        return true;
    }

    int m_fd = -1;
};

// The byte relay program between a bare client and the simulator.
struct Relay
{
    // Declared before the client and so destroyed after it: the connection closes before the
    // process object goes.
    QProcess process;
    BareClient client;
};

bool startRelay(Relay *relay, const QString &program, const QString &kind, const QString &where)
{
    // The relay's error messages go straight to our own error output, which leaves its standard
    // output to the line read below.
    relay->process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    relay->process.start(program, {kind, where, QStringLiteral("127.0.0.2"), QStringLiteral("5200")});
    if (!relay->process.waitForStarted(5000) || !relay->process.waitForReadyRead(5000)
        || !relay->process.readLine().startsWith("ready"))
        return false;
    // Connecting is tried only after the relay's "ready" line; a started process alone does not
    // yet have to be listening.
    return kind == QLatin1String("unix") ? relay->client.connectUnix(where)
                                         : relay->client.connectTo(QHostAddress::LocalHost, quint16(where.toUInt()));
}

// Runs this thread's event loop in steps of 5 ms between the checks, so that socket data and
// signals can make `done` true. The condition is tested before the time, so one that already holds
// returns at once. With a condition that stays false it is a plain pause during which events still
// run.
bool waitUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Submits the request and runs events until it completes; false on failure.
// `submitNs` gets the time the submit call took (the request's text made and
// handed to the local socket).
bool runRequest(OrvServerMessageProxy *proxy, PackageBase *request, QByteArray *readBack = nullptr,
                qint64 *submitNs = nullptr)
{
    // The completion has to come from the loop run below: a quit() before exec() is not
    // remembered, and exec() would then wait on.
    QEventLoop loop;
    bool ok = false;
    // The loop is the connection's context object, so the handler, which refers to local
    // variables, is disconnected when this function returns.
    QObject::connect(request, &PackageBase::CompleteRequestEvent, &loop, [&](void *, PackageBase *reply) {
        ok = reply->getPackResult() == PackageResults::ok && reply->getCommResult() == CommResults::ok;
        // A reply to a write fails this cast and leaves readBack untouched. The data is copied out
        // here because the package is deleted a few lines on.
        if (auto *read = qobject_cast<PackageRequestReadData *>(reply)) {
            if (readBack)
                *readBack = read->data().left(int(read->dataLength()));
        }
        delete reply;
        loop.quit();
    });
    // Stays false for a request that is neither a read nor a write; such a request is deleted
    // below like a refused one.
    bool sent = false;
    QElapsedTimer submit;
    submit.start();
    if (auto *read = qobject_cast<PackageRequestReadData *>(request))
        sent = proxy->SendRequestReadData(read);
    else if (auto *write = qobject_cast<PackageRequestWriteData *>(request))
        sent = proxy->SendRequestWriteData(write);
    if (submitNs)
        *submitNs = submit.nsecsElapsed();
    // A refused request gets no wait, as nothing would end the loop. Its ownership is still here,
    // while an accepted one is deleted by the completion handler.
    if (!sent) {
        delete request;
        return false;
    }
    loop.exec();
    // Both results of the reply must be ok, the package's and the communication's; one alone does
    // not count as success.
    return ok;
}

// Reads submitted one after another, each from the previous one's
// completion handler under one event loop (how the accessors chain their
// requests). Seconds taken; `failures` counts failed reads.
double chainedSeconds(OrvServerMessageProxy *proxy, const QString &port, int count, int *failures)
{
    QEventLoop loop;
    int left = count;
    // Declared before it is assigned because the lambda calls itself through this variable. It is
    // captured by reference and has to live until the loop ends, which it does as a local variable
    // of this function.
    std::function<void()> submit;
    submit = [&] {
        auto *read = new PackageRequestReadData(port, 0xFE, 0, 0, 0, 0, 0, 0x10, 0, 3000, QStringLiteral("r"), 1);
        // Each read is a new object with its own handler, deleted in that handler. `left` goes
        // down once for each read, completed or refused, so that with a count of 3 the third one
        // stops the chain.
        QObject::connect(read, &PackageBase::CompleteRequestEvent, &loop, [&](void *, PackageBase *reply) {
            *failures += reply->getPackResult() != PackageResults::ok || reply->getCommResult() != CommResults::ok;
            delete reply;
            if (--left > 0)
                submit();
            else
                loop.quit();
        });
        if (!proxy->SendRequestReadData(read)) {
            delete read;
            ++*failures;
            // The next try goes through the event loop and not through a direct call, so that a
            // long row of refusals does not nest one call in another.
            if (--left > 0)
                QTimer::singleShot(0, &loop, submit);
            else
                loop.quit();
        }
    };
    QElapsedTimer timer;
    timer.start();
    // Starts the chain only; the later reads are submitted from the handlers while the loop below
    // runs. The first submit is inside the measured time.
    submit();
    loop.exec();
    return timer.nsecsElapsed() / 1e9;
}

// The same reads from a client that speaks the link frames itself, without
// the proxy's tickers: splits the time between server and proxy.
class RawLinkClient
{
public:
    // The server has to know a client before its reads, so run() is valid only after this returned
    // true. The wait for the reply to the registration also proves that the server handles this
    // connection.
    bool start()
    {
        m_socket.connectToServer(LinkCodec::serverPath());
        if (!m_socket.waitForConnected(3000))
            return false;
        m_socket.write(LinkCodec::makeFrame(int(MessageIDs::registerRequest), QString()));
        return waitFor(int(NotifyTypes::registerReply));
    }

    // Seconds for `count` reads, or -1 when one failed.
    double run(const QString &port, int count)
    {
        // The time includes building each request and its text, unlike BareClient::run, whose
        // frames are made beforehand.
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < count; ++i) {
            PackageRequestReadData read(port, 0xFE, 0, 0, 0, 0, 0, 0x10, 0, 3000, QStringLiteral("r"), 1);
            // The counter belongs to the client and not to the run, so serials go on from one run
            // to the next and are not used twice in a row.
            read.setSerialNum(++m_serial);
            SocketWrite::writeNow(&m_socket, LinkCodec::makeFrame(int(MessageIDs::requestReadData), read.makePackageRequest()));
            // Only the type of the frame is compared. One request is in flight at a time, so the
            // next completion of a read is the one for this request.
            if (!waitFor(int(NotifyTypes::completeRequestReadData)))
                return -1;
        }
        return timer.nsecsElapsed() / 1e9;
    }

private:
    // Takes frames until one has the wanted type and drops the others. Bytes behind that frame
    // stay in m_reader for the next call.
    bool waitFor(int type)
    {
        QByteArray payload;
        for (;;) {
            // Frames already in the reader come before any wait on the socket: one read may have
            // brought several, and waiting first could time out on a reply that is already here.
            while (m_reader.takeFrame(&payload) == LinkFrameReader::Status::Frame) {
                int got = -1;
                LinkCodec::payloadType(payload, &got);
                if (got == type)
                    return true;
            }
            // The 3 seconds start anew with each arrival, so notifications of other types prolong
            // the total wait.
            if (!m_socket.waitForReadyRead(3000))
                return false;
            m_reader.append(m_socket.read(m_socket.bytesAvailable()));
        }
    }

    QLocalSocket m_socket;
    LinkFrameReader m_reader;
    unsigned m_serial = 0;
};

// How often the scheduler moved the thread to another CPU; -1 where the
// kernel does not say.
qint64 threadMigrations(const QString &taskDir)
{
    // The kernel offers this file only when built with scheduler debugging, hence the -1 for
    // "unknown", which must not be mistaken for a count of zero moves.
    QFile sched(taskDir + QStringLiteral("/sched"));
    if (!sched.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : sched.readAll().split('\n')) {
        // A line such as "se.nr_migrations : 12" is cut after the colon and trimmed, which leaves
        // 12.
        if (line.startsWith("se.nr_migrations"))
            return line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return -1;
}

// Per-thread time on the CPU and waiting to run (ns), slices and moves to
// another CPU, by "pid/tid comm".
QMap<QString, QVector<qint64>> threadSched(const QList<qint64> &pids)
{
    // An empty list of processes gives an empty map without touching /proc; main relies on this to
    // make its sampling cost nothing when per-thread times are not wanted.
    QMap<QString, QVector<qint64>> result;
    for (qint64 pid : pids) {
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
        for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
            QFile stat(tasks.filePath(tid + QStringLiteral("/schedstat")));
            // A thread may end between the listing of the directory and the opening of its files;
            // it is left out then, as is one whose line is short.
            if (!comm.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
                continue;
            // simplified() removes the line end, so that "81000 2500 12" splits into exactly three
            // numbers: running time, waiting time and slices.
            const QList<QByteArray> f = stat.readAll().simplified().split(' ');
            if (f.size() < 3)
                continue;
            // The key holds the thread's name besides its ids. A thread that renames itself
            // between two samples therefore appears under a new key and is counted from zero.
            result.insert(QString::number(pid) + QLatin1Char('/') + tid + QLatin1Char(' ')
                              + QString::fromLatin1(comm.readAll().trimmed()),
                          {f[0].toLongLong(), f[1].toLongLong(), f[2].toLongLong(),
                           threadMigrations(tasks.filePath(tid))});
        }
    }
    return result;
}

// The CPU time used since the process started, in user and kernel mode and over all its threads,
// so callers take the difference of two calls. -1 means that the process could not be read.
double cpuSeconds(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The command may itself contain spaces and parentheses, so the text is split only behind the
    // last closing one.
    const QByteArray text = file.readAll();
    // Fields after the command's closing parenthesis: state is field 3,
    // utime and stime fields 14 and 15.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // The list starts at field 3, so field 14 is at index 11 and field 15 at index 12; 13 entries
    // are the least that hold both.
    if (fields.size() < 13)
        return -1;
    // The kernel counts in clock ticks. At 100 ticks a second, 150 of user time and 50 of system
    // time make 2.0 seconds.
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return (fields.at(11).toLongLong() + fields.at(12).toLongLong()) / ticks;
}

// CPU seconds of each thread of the process, by thread id.
QMap<QString, double> threadSeconds(qint64 pid)
{
    // The per-thread stat file has the same layout as the one of the process, so the same two
    // indexes apply. Threads that ended since the listing are skipped, and the sum can be below
    // what cpuSeconds() reports.
    QMap<QString, double> seconds;
    const QStringList tasks = QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        QFile file(QStringLiteral("/proc/%1/task/%2/stat").arg(pid).arg(task));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = file.readAll();
        // From the first opening to the last closing parenthesis: "71 (a (b)) S" gives the name "a
        // (b)".
        const QString name = QString::fromLatin1(text.mid(text.indexOf('(') + 1, text.lastIndexOf(')') - text.indexOf('(') - 1));
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() >= 13)
            seconds.insert(task + QLatin1Char(' ') + name,
                           (fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(sysconf(_SC_CLK_TCK)));
    }
    return seconds;
}

// A whole of zero, as for a read path that was not run, gives "0.0 %" instead of a division by
// zero; 850 of 1000 gives "85.0 %".
QString percent(double part, double whole)
{
    return QString::number(whole > 0 ? 100.0 * part / whole : 0, 'f', 1) + QStringLiteral(" %");
}

// writeStages() subtracts these values from SimFrame::receivedNs and the other way round, so the
// simulator has to stamp its frames with the same clock.
qint64 steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Where a write's time goes, from the simulator's arrival times of its
// parts: from the submit to the first part, between parts, and from the
// last part to the completion in the caller.
struct WriteStages
{
    // Filled in by the caller for writes through the proxy. It stays 0 for the bare client, and
    // the printout leaves it out then.
    double submitUs = 0; // inside the submit call
    double firstUs = 0;
    double perPartUs = 0;
    double lastUs = 0;
    // How many parts reached the simulator, as counted in its log and not as planned by the
    // sender.
    int parts = 0;
};

// Submitted at 1,000,000 ns, with parts at 1,200,000, 1,300,000 and 1,400,000 and completed at
// 1,450,000, a write gives 200 us to the first part, 100 us per part and 50 us at the end. Without
// any part in the log all times stay 0.
WriteStages writeStages(const QList<SimFrame> &frames, qint64 submittedNs, qint64 completedNs)
{
    WriteStages stages;
    QList<qint64> at;
    for (const SimFrame &frame : frames) {
        // Both write paths start at address 0x100000; the register reads lie below it, so they are
        // not taken for parts.
        if (frame.op == 1 && frame.address >= 0x100000)
            at.append(frame.receivedNs);
    }
    stages.parts = at.size();
    if (at.isEmpty())
        return stages;
    stages.firstUs = (at.first() - submittedNs) / 1e3;
    // Between n arrivals lie n - 1 gaps, so a single part has no time per part.
    stages.perPartUs = at.size() > 1 ? (at.last() - at.first()) / 1e3 / (at.size() - 1) : 0;
    stages.lastUs = (completedNs - at.last()) / 1e3;
    return stages;
}

} // namespace

// The order of the setup matters: the simulators come first, then the clients and relays that
// connect to them, then the DeviceServer and its clients. The measurements follow in three stages
// (reads, writes, idle time), with a short test of two clients between the last two. Missed
// targets are only printed and do not change the exit code.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The addresses and ports below are fixed, so a second run or another service on the same
    // network could collide with them.
    if (qgetenv("KIVO_NETNS") != "private") {
        out << "run it in a private network namespace: tests/support/netns-run.sh " << app.arguments().at(0) << '\n';
        return 1;
    }
    const int reads = app.arguments().value(1, QStringLiteral("2000")).toInt();
    const int idleSeconds = app.arguments().value(2, QStringLiteral("10")).toInt();
    // More rounds give a profiler of the write enough samples.
    const int WriteRounds = qMax(1, app.arguments().value(3, QStringLiteral("3")).toInt());

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // The server process gets the same directory further down, so both sides use one temporary
    // directory that no other run shares.
    qputenv("TMPDIR", QFile::encodeName(dir.path()));

    std::vector<std::unique_ptr<SimControllerThread>> sims;
    // The simulators run as threads of this process. Their CPU time therefore shows up under our
    // own process id in the per-thread figures.
    for (int i = 0; i < Ports; ++i) {
        auto sim = std::make_unique<SimControllerThread>();
        SimOptions options;
        options.address = QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + i));
        options.udp = true;
        if (!sim->start(options)) {
            out << "simulated controller " << i << " did not start: " << sim->controller()->errorString() << '\n';
            return 1;
        }
        // Simulators 0 and 1 get the part sizes 1024 and 256, the others 1024. The write stage
        // relies on simulator k having PartSizes[k]; a third size would need the 2 here to grow as
        // well.
        sim->engine()->setCascade(1, 0x6101, i < 2 ? PartSizes[i] : PartSizes[0]);
        sims.push_back(std::move(sim));
    }
    const QHostAddress first(QStringLiteral("127.0.0.2"));
    // The same simulator that the bare client and both relays talk to, so that the read paths
    // differ only in what lies between.
    const QString port = QStringLiteral("127.0.0.2:5200");

    BareClient bare;
    if (!bare.connectTo(first)) {
        out << "the bare client could not connect to the simulator\n";
        return 1;
    }
    QList<QByteArray> readFrames;
    // Built ahead of time, so that making the frames is not part of the figures of the bare client
    // and the relays.
    for (int i = 0; i < 255; ++i)
        readFrames.append(readFrame(i));
    bare.run(readFrames.mid(0, 100), 21); // warm up

    const QString relayProgram = QDir(app.applicationDirPath()).filePath(QStringLiteral("bench_byterelay"));
    Relay tcpRelay;
    Relay unixRelay;
    if (!startRelay(&tcpRelay, relayProgram, QStringLiteral("tcp"), QStringLiteral("5300"))
        || !startRelay(&unixRelay, relayProgram, QStringLiteral("unix"), dir.filePath(QStringLiteral("relay.sock")))) {
        out << "the byte relays did not start (" << relayProgram << ")\n";
        return 1;
    }
    tcpRelay.client.run(readFrames.mid(0, 100), 21);
    unixRelay.client.run(readFrames.mid(0, 100), 21);

    // A filling other than zero: the simulator's memory is zeroed before a write through the
    // server, so a part that never arrived shows in the comparison.
    const QByteArray big(256 * 1024, '\x3C');
    // Cuts the block the way the server's parts are sized. At 1024 bytes it makes 256 frames; the
    // one at offset 0x10400 has serial 65 and goes to 0x110400, passed as the halves 0x0011 and
    // 0x0400. At 256 bytes there are 1024 frames, and the serial starts over after 255.
    const auto partFrames = [&big](int partSize) {
        QList<QByteArray> frames;
        for (int offset = 0, serial = 0; offset < big.size(); offset += partSize, ++serial) {
            QByteArray frame;
            int length = 0;
            const quint32 address = 0x100000 + quint32(offset);
            CommPackageRequestThirdGeneration::MakePackage(OpCodeTypes::write, 0, 0, quint8(serial), 0xFE, 0, 0, 0,
                                                           quint16(address >> 16), quint16(address & 0xFFFF), 0, 0,
                                                           big.mid(offset, partSize), partSize, &frame, &length);
            frames.append(frame);
        }
        return frames;
    };
    const int writeKinds = int(sizeof PartSizes / sizeof PartSizes[0]);
    std::vector<std::unique_ptr<BareClient>> writers;
    QList<QList<QByteArray>> writeFrames;
    // Each writer has a connection of its own to the simulator with the matching part size; the
    // reply to a write frame is expected to be 20 bytes long.
    for (int k = 0; k < writeKinds; ++k) {
        writers.push_back(std::make_unique<BareClient>());
        if (!writers.back()->connectTo(QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + k)))) {
            out << "the bare client could not connect to simulator " << k << '\n';
            return 1;
        }
        writeFrames.append(partFrames(PartSizes[k]));
        // Once unmeasured: the simulator's memory at the target exists before
        // either path writes there, so neither pays for making it.
        writers.back()->run(writeFrames.back(), 20);
    }

    QProcess server;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), dir.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    server.setProcessEnvironment(env);
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The path is relative to this program's directory, so the benchmark has to be started from
    // the build tree.
    server.setProgram(QDir(app.applicationDirPath()).filePath(QStringLiteral("../bin/DeviceServer")));
    server.start();
    if (!server.waitForStarted(5000)) {
        out << "DeviceServer did not start: " << server.errorString() << '\n';
        return 1;
    }

    auto *proxy = new OrvServerMessageProxy;
    proxy->Initalize();
    QString version;
    bool registered = false;
    // A started process does not have to be listening yet, so registering is tried up to 20 times
    // before giving up.
    for (int i = 0; i < 20 && !registered; ++i)
        registered = proxy->Register(QString(), &version);
    if (!registered) {
        out << "could not register with the DeviceServer\n";
        return 1;
    }
    const bool listed = waitUntil(
        [&] {
            if (proxy->equipmentTable().size() >= Ports)
                return true;
            static QElapsedTimer again;
            // The timer is invalid before its first start, so the first check asks for a connect
            // pass at once. Later checks ask again only after more than 3 seconds, not every 5 ms.
            if (!again.isValid() || again.elapsed() > 3000) {
                proxy->ConnectController();
                again.start();
            }
            return false;
        },
        30000);
    if (!listed) {
        out << "the DeviceServer lists " << proxy->equipmentTable().size() << " of " << Ports << " ports\n";
        return 1;
    }
    // A connect pass holds the server's main thread (its probes wait between
    // steps): measure only once the passes asked for above have ended.
    int passesEnded = 0;
    // Connected before the pass is asked for, so that its end cannot be missed. The counter is a
    // local variable of main, which outlives the proxy deleted at the end.
    QObject::connect(proxy, &IOrvServerBaseProxy::CompleteConnectAllController, proxy,
                     [&passesEnded](void *, EventArgs *) { ++passesEnded; });
    proxy->ConnectController();
    if (!waitUntil([&] { return passesEnded > 0; }, 30000)) {
        out << "no connect pass ended\n";
        return 1;
    }

    RawLinkClient raw;
    if (!raw.start()) {
        out << "the raw link client could not register\n";
        return 1;
    }
    // Results are ignored here and in the raw run below; these reads only bring both connections
    // into their steady state.
    for (int i = 0; i < 50; ++i) // warm up
        runRequest(proxy, new PackageRequestReadData(port, 0xFE, 0, 0, 0, 0, 0, 0x10, 0, 3000, QStringLiteral("r"), 1));
    raw.run(port, 50);

    // The three paths take turns in rounds, so that each sees the machine in
    // the same state (single runs on a shared machine swing by a third).
    constexpr int Rounds = 10;
    double bareTotal = 0;
    double proxyTotal = 0;
    double waitingTotal = 0;
    double rawTotal = 0;
    double tcpRelayTotal = 0;
    double unixRelayTotal = 0;
    int relayFailures = 0;
    int bareFailures = 0;
    int rawFailures = 0;
    int failures = 0;
    QElapsedTimer clock;
    // Per-thread times of the chained reads, only when asked for.
    const bool perThread = qEnvironmentVariableIsSet("BENCH_THREADS");
    // BENCH_PATHS="proxy,relay" runs only the named read paths (bare, tcprelay,
    // unixrelay, proxy, waiting, raw), so that a tracer counts one path's
    // system calls alone.
    const QStringList onlyPaths =
        QString::fromLocal8Bit(qgetenv("BENCH_PATHS")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // An empty list means that no choice was made, and every path runs.
    const auto runs = [&onlyPaths](const char *path) {
        return onlyPaths.isEmpty() || onlyPaths.contains(QLatin1String(path));
    };
    QMap<QString, QVector<qint64>> threadTotals;
    QMap<QString, QVector<qint64>> rawThreadTotals;
    QMap<QString, QVector<qint64>> bareThreadTotals;
    QMap<QString, QVector<qint64>> tcpRelayThreadTotals;
    QMap<QString, QVector<qint64>> unixRelayThreadTotals;
    QMap<QString, QVector<qint64>> waitingThreadTotals;
    for (int round = 0, done = 0; round < Rounds; ++round) {
        // Spreads the remainder over the rounds so that their sum is exact: 2005 reads give five
        // rounds of 200 and five of 201.
        const int count = (reads - done) / (Rounds - round);
        done += count;
        QList<QByteArray> frames;
        for (int i = 0; i < count; ++i)
            frames.append(readFrames.at(i % readFrames.size()));
        // The server, this process (clients and simulators) and both relays. Without BENCH_THREADS
        // the list is empty, and sample() does little more than call its function.
        const QList<qint64> sampled =
            perThread ? QList<qint64>{server.processId(), qint64(::getpid()), tcpRelay.process.processId(),
                                      unixRelay.process.processId()}
                      : QList<qint64>();
        // Adds what each thread used during `run` to the totals of the path. A thread that was not
        // there before counts from zero; one that ended during the run is not in the second sample
        // and is lost.
        const auto sample = [&](QMap<QString, QVector<qint64>> *totals, const std::function<void()> &run) {
            const auto before = threadSched(sampled);
            run();
            const auto after = threadSched(sampled);
            for (auto it = after.cbegin(); it != after.cend(); ++it) {
                const QVector<qint64> b = before.value(it.key(), {0, 0, 0, 0});
                QVector<qint64> &sum = (*totals)[it.key()];
                sum.resize(4);
                for (int k = 0; k < 3; ++k)
                    sum[k] += it.value()[k] - b[k];
                // Moves stay unknown once the kernel did not say.
                sum[3] = sum[3] < 0 || it.value()[3] < 0 ? -1 : sum[3] + it.value()[3] - b[3];
            }
        };
        // 0 stands for a path that was left out: it is neither a failure nor adds time. The -1 of
        // a failed run raises the failure count, and qMax keeps it out of the total.
        double bareTime = 0;
        if (runs("bare"))
            sample(&bareThreadTotals, [&] { bareTime = bare.run(frames, 21); });
        bareFailures += bareTime < 0;
        bareTotal += qMax(0.0, bareTime);

        // Here, and in the waiting path below, `failures` counts single reads, while the bare,
        // relay and raw paths count rounds.
        if (runs("proxy"))
            sample(&threadTotals, [&] { proxyTotal += chainedSeconds(proxy, port, count, &failures); });

        if (runs("waiting")) {
            sample(&waitingThreadTotals, [&] {
                clock.start();
                for (int i = 0; i < count; ++i)
                    failures += !runRequest(proxy, new PackageRequestReadData(port, 0xFE, 0, 0, 0, 0, 0, 0x10, 0,
                                                                              3000, QStringLiteral("r"), 1));
                waitingTotal += clock.nsecsElapsed() / 1e9;
            });
        }

        double relayTime = 0;
        if (runs("tcprelay"))
            sample(&tcpRelayThreadTotals, [&] { relayTime = tcpRelay.client.run(frames, 21); });
        relayFailures += relayTime < 0;
        tcpRelayTotal += qMax(0.0, relayTime);
        // Reset between the two relays; otherwise a skipped Unix path would add the time of the
        // TCP one, or count its failure again.
        relayTime = 0;
        if (runs("unixrelay"))
            sample(&unixRelayThreadTotals, [&] { relayTime = unixRelay.client.run(frames, 21); });
        relayFailures += relayTime < 0;
        unixRelayTotal += qMax(0.0, relayTime);

        double rawTime = 0;
        if (runs("raw"))
            sample(&rawThreadTotals, [&] { rawTime = raw.run(port, count); });
        rawFailures += rawTime < 0;
        rawTotal += qMax(0.0, rawTime);
    }
    if (perThread) {
        // Threads without a single slice did not run during the path and are left out. The times
        // are integers: 90,000,000 ns over 2000 reads print as 45 us per read.
        const auto print = [&](const char *title, const QMap<QString, QVector<qint64>> &totals) {
            out << title << '\n';
            for (auto it = totals.cbegin(); it != totals.cend(); ++it)
                if (it.value()[2] > 0)
                    out << "  thread " << it.key() << ": cpu " << it.value()[0] / 1000 / reads << " us/read, runq "
                        << it.value()[1] / 1000 / reads << " us/read, slices " << double(it.value()[2]) / reads
                        << "/read, moved to another CPU "
                        << (it.value()[3] < 0 ? QStringLiteral("?") : QString::number(double(it.value()[3]) / reads))
                        << "/read\n";
        };
        // A thread woken on another CPU than its waker's costs both far more
        // than one woken where the waker goes to sleep: the moves tell how
        // the scheduler placed each path.
        print("threads, bare TCP client:", bareThreadTotals);
        print("threads, bare client through the TCP byte relay:", tcpRelayThreadTotals);
        print("threads, bare client through the Unix-socket byte relay:", unixRelayThreadTotals);
        print("threads, proxy reads chained from completions:", threadTotals);
        print("threads, proxy reads, the caller waiting for each:", waitingThreadTotals);
        print("threads, raw link client:", rawThreadTotals);
    }
    // A path that did not run has a total of 0 and gets the rate 0 instead of a division by zero.
    const double bareReads = bareTotal > 0 ? reads / bareTotal : 0;
    const double proxyReads = proxyTotal > 0 ? reads / proxyTotal : 0;
    const double waitingReads = waitingTotal > 0 ? reads / waitingTotal : 0;
    const double rawReads = rawTotal > 0 ? reads / rawTotal : 0;
    const double tcpRelayReads = tcpRelayTotal > 0 ? reads / tcpRelayTotal : 0;
    const double unixRelayReads = unixRelayTotal > 0 ? reads / unixRelayTotal : 0;
    if (bareFailures || rawFailures || relayFailures)
        out << "  (rounds with a missing reply: bare " << bareFailures << ", raw " << rawFailures << ", relays "
            << relayFailures << ")\n";

    // The write, the two paths taking turns as the reads do; the simulator's
    // frame log is emptied first, so that it does not grow into the figures.
    struct WriteResult
    {
        // MB means 1,000,000 bytes here, while the block itself is 256 * 1024 bytes.
        double bareMBs = 0;
        double serverMBs = 0;
        double serverMs = 0;
        // Cleared by any failed round of either path and never set again, so one failure marks the
        // whole line of the result.
        bool ok = true;
        WriteStages bareStages;
        WriteStages serverStages;
        QMap<QString, QVector<qint64>> threads; // only with BENCH_THREADS
        QMap<QString, QVector<qint64>> bareThreads;
    };
    // Like sample() above for the first three values; the moves between CPUs are not summed for
    // writes.
    const auto addThreads = [](QMap<QString, QVector<qint64>> *sums, const QMap<QString, QVector<qint64>> &before,
                               const QMap<QString, QVector<qint64>> &after) {
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            const QVector<qint64> b = before.value(it.key(), {0, 0, 0});
            QVector<qint64> &sum = (*sums)[it.key()];
            sum.resize(3);
            for (int t = 0; t < 3; ++t)
                sum[t] += it.value()[t] - b[t];
        }
    };
    QList<WriteResult> writes;
    // Adds one round's share, so that the sum after the last round is the mean: 30, 60 and 90 us
    // over three rounds add 10, 20 and 30. The number of parts is not averaged but taken from the
    // latest round.
    const auto addStages = [WriteRounds](WriteStages *sum, const WriteStages &one) {
        sum->submitUs += one.submitUs / WriteRounds;
        sum->firstUs += one.firstUs / WriteRounds;
        sum->perPartUs += one.perPartUs / WriteRounds;
        sum->lastUs += one.lastUs / WriteRounds;
        sum->parts = one.parts;
    };
    for (int k = 0; k < writeKinds; ++k) {
        SimEngine *engine = sims.at(size_t(k))->engine();
        const QString writePort = QStringLiteral("127.0.0.%1:5200").arg(2 + k);
        WriteResult result;
        double bareSeconds = 0;
        double serverSeconds = 0;
        for (int round = 0; round < WriteRounds; ++round) {
            engine->clearLog();
            const QList<qint64> bareSampled = perThread ? QList<qint64>{qint64(::getpid())} : QList<qint64>();
            const auto bareBefore = threadSched(bareSampled);
            qint64 submitted = steadyNs();
            const double bareTime = writers.at(size_t(k))->run(writeFrames.at(k), 20);
            const qint64 bareDone = steadyNs();
            addThreads(&result.bareThreads, bareBefore, threadSched(bareSampled));
            addStages(&result.bareStages, writeStages(engine->frames(), submitted, bareDone));
            result.ok = result.ok && bareTime >= 0;
            bareSeconds += qMax(0.0, bareTime);
            // Emptied again, or the parts of the bare write would be counted among those of the
            // server.
            engine->clearLog();
            // The bare client has just written the same bytes to the same place. Without zeroing
            // them, the comparison after the server's write would succeed even if nothing had
            // arrived. This happens before the clock starts.
            engine->setMemory(0, 0, 0, 0, 0x100000, QByteArray(big.size(), '\0'));
            const QList<qint64> sampled =
                perThread ? QList<qint64>{server.processId(), qint64(::getpid())} : QList<qint64>();
            const auto threadsBefore = threadSched(sampled);
            clock.restart();
            submitted = steadyNs();
            qint64 submitNs = 0;
            // The call stands before `&& result.ok` on purpose of order: the other way round, an
            // earlier failure would skip the write. The block is handed over whole, and 0x0010 and
            // 0x0000 are the halves of the address 0x100000.
            result.ok = runRequest(proxy,
                                   new PackageRequestWriteData(writePort, 0xFE, 0, 0, 0, 0, 0x0010, 0x0000, 0, 30000,
                                                               QStringLiteral("w"), false, big, big.size()),
                                   nullptr, &submitNs)
                && result.ok;
            serverSeconds += clock.nsecsElapsed() / 1e9;
            WriteStages stages = writeStages(engine->frames(), submitted, steadyNs());
            stages.submitUs = submitNs / 1e3;
            addStages(&result.serverStages, stages);
            addThreads(&result.threads, threadsBefore, threadSched(sampled));
            // A reported success is not enough: the simulator's memory must hold every byte of the
            // block.
            result.ok = result.ok && engine->memory(0, 0, 0, 0, 0x100000, big.size()) == big;
        }
        // Three rounds of 262,144 bytes in 0.5 seconds make 1.57 MB/s.
        result.bareMBs = WriteRounds * big.size() / bareSeconds / 1e6;
        result.serverMBs = WriteRounds * big.size() / serverSeconds / 1e6;
        result.serverMs = serverSeconds / WriteRounds * 1000;
        writes.append(result);
    }

    out << "1-byte register reads, one after another (" << reads << ", the paths taking turns in " << Rounds << " rounds)\n";
    out << "  bare TCP client to the simulator:        " << QString::number(bareReads, 'f', 0) << " /s\n";
    out << "  bare client through the TCP relay:       " << QString::number(tcpRelayReads, 'f', 0) << " /s  ("
        << percent(tcpRelayReads, bareReads) << " of bare)\n";
    out << "  bare client through the Unix relay:      " << QString::number(unixRelayReads, 'f', 0) << " /s  ("
        << percent(unixRelayReads, bareReads) << " of bare)\n";
    out << "  proxy -> DeviceServer -> simulator:      " << QString::number(proxyReads, 'f', 0) << " /s  ("
        << percent(proxyReads, bareReads) << " of bare, " << percent(proxyReads, tcpRelayReads) << " of the TCP relay)";
    if (failures)
        out << "  [" << failures << " failed]";
    out << '\n';
    out << "  the same, the caller waiting for each:   " << QString::number(waitingReads, 'f', 0) << " /s  ("
        << percent(waitingReads, bareReads) << " of bare, " << percent(waitingReads, tcpRelayReads)
        << " of the TCP relay; an event loop per read)\n";
    out << "  raw link client -> DeviceServer -> sim:  " << QString::number(rawReads, 'f', 0) << " /s  ("
        << percent(rawReads, bareReads) << " of bare, " << percent(rawReads, unixRelayReads) << " of the Unix relay)\n";
    out << "  target: proxy reads " << percent(proxyReads, unixRelayReads)
        << " of the Unix relay (>= 85 %), the caller waiting " << percent(waitingReads, unixRelayReads)
        << " of it (>= 80 %)\n";
    // A total of 0.1 seconds over 2000 reads gives "50.0" microseconds.
    const auto perRead = [reads](double seconds) { return QString::number(seconds / reads * 1e6, 'f', 1); };
    out << "  per read: bare " << perRead(bareTotal) << " us, TCP relay " << perRead(tcpRelayTotal) << " us, Unix relay "
        << perRead(unixRelayTotal) << " us, raw link " << perRead(rawTotal) << " us, proxy " << perRead(proxyTotal)
        << " us, caller waiting " << perRead(waitingTotal) << " us\n";
    // The stages add up to about the duration of one write when the time per part is taken once
    // for each gap between parts. The time in the submit call overlaps the one to the first part,
    // as both start at the submit.
    const auto printStages = [](const char *title, const WriteStages &stages) {
        out << title;
        if (stages.submitUs > 0)
            out << QString::number(stages.submitUs, 'f', 0) << " us in the submit call, ";
        out << QString::number(stages.firstUs, 'f', 0) << " us to the first part, "
            << QString::number(stages.perPartUs, 'f', 1) << " us per part (" << stages.parts << "), "
            << QString::number(stages.lastUs, 'f', 0) << " us from the last part to the completion\n";
    };
    for (int k = 0; k < writeKinds; ++k) {
        const WriteResult &w = writes.at(k);
        out << "256 KiB write at part size " << PartSizes[k] << " (" << WriteRounds << " rounds, taking turns)\n";
        out << "  bare TCP client, part after part:        " << QString::number(w.bareMBs, 'f', 2) << " MB/s\n";
        out << "  proxy -> DeviceServer -> simulator:      " << QString::number(w.serverMBs, 'f', 2) << " MB/s  ("
            << percent(w.serverMBs, w.bareMBs) << " of bare; " << QString::number(w.serverMs, 'f', 1) << " ms"
            << (w.ok ? "" : "; FAILED") << "; target >= 60 %)\n";
        printStages("  stages, bare:   ", w.bareStages);
        printStages("  stages, server: ", w.serverStages);
        // Thread times were summed over all rounds, so they are divided by the parts of all
        // rounds: 3 rounds of 256 parts make 768. The 1 avoids a division by zero when no part
        // arrived.
        const int parts = WriteRounds * qMax(1, w.serverStages.parts);
        const auto printThreads = [parts](const char *title, const QMap<QString, QVector<qint64>> &threads) {
            if (!threads.isEmpty())
                out << title << '\n';
            for (auto it = threads.cbegin(); it != threads.cend(); ++it)
                if (it.value()[2] > 0)
                    out << "    thread " << it.key() << ": cpu " << it.value()[0] / parts << " ns/part, runq "
                        << it.value()[1] / parts << " ns/part, slices " << double(it.value()[2]) / parts
                        << "/part\n";
        };
        printThreads("  threads, bare:", w.bareThreads);
        printThreads("  threads, server:", w.threads);
    }
    out.flush();

    // Two clients of the server: B's read right after A's completion (the
    // server may still wait for A's next message) against B's read right
    // after its own completion. Pairs of both kinds take turns.
    {
        // Lives only in this block, so its connection is closed again before the idle measurement.
        RawLinkClient second;
        if (!second.start()) {
            out << "the second raw link client could not register\n";
            return 1;
        }
        constexpr int Pairs = 40;
        double afterOther = 0;
        double afterOwn = 0;
        int pairFailures = 0;
        // Each pass reads in the order A, B, B, B and times the second and the fourth. The untimed
        // third read makes the fourth one follow a read that itself came after one of B's own.
        for (int i = 0; i < Pairs; ++i) {
            pairFailures += raw.run(port, 1) < 0;
            const double b = second.run(port, 1);
            pairFailures += b < 0;
            afterOther += qMax(0.0, b);
            pairFailures += second.run(port, 1) < 0;
            const double own = second.run(port, 1);
            pairFailures += own < 0;
            afterOwn += qMax(0.0, own);
        }
        const double ratio = afterOwn > 0 ? afterOther / afterOwn : 0;
        out << "two clients of the server (" << Pairs << " pairs)\n";
        out << "  B's read right after A's completion:     " << QString::number(afterOther / Pairs * 1e6, 'f', 1)
            << " us\n";
        out << "  B's read right after its own completion: " << QString::number(afterOwn / Pairs * 1e6, 'f', 1)
            << " us\n";
        out << "  target: B's after A's " << QString::number(ratio, 'f', 2) << " x its own (<= 1.5 x)";
        if (pairFailures)
            out << "  [" << pairFailures << " failed]";
        out << '\n';
        out.flush();
    }

    // Idle: the client stays registered, nothing is asked.
    const qint64 pid = server.processId();
    // A pause with events running, so that work left over from the last reads is not counted as
    // idle use.
    waitUntil([] { return false; }, 500);
    const double before = cpuSeconds(pid);
    const QMap<QString, double> threadsBefore = threadSeconds(pid);
    QElapsedTimer idle;
    idle.start();
    // The proxy lives in this thread, and its own timers and socket go on during the wait, as in a
    // program that is connected but asks for nothing.
    waitUntil([] { return false; }, idleSeconds * 1000);
    const double after = cpuSeconds(pid);
    // Measured and not taken from idleSeconds, since the wait ends a little late. At 100 clock
    // ticks a second the CPU time has steps of 0.01 s, so 1 % of 10 seconds is only 10 steps; a
    // longer idle time gives a finer figure.
    const double wall = idle.nsecsElapsed() / 1e9;
    out << "idle DeviceServer with " << proxy->equipmentTable().size() << " simulated ports over "
        << QString::number(wall, 'f', 1) << " s\n";
    out << "  CPU: " << QString::number(after - before, 'f', 2) << " s = " << percent(after - before, wall)
        << " of one core (target < 1 %)\n";
    const QMap<QString, double> threadsAfter = threadSeconds(pid);
    // A thread that began during the wait has no earlier value and counts from 0. One that ended
    // is missing here, though the total above includes its time.
    for (auto it = threadsAfter.cbegin(); it != threadsAfter.cend(); ++it) {
        const double used = it.value() - threadsBefore.value(it.key());
        if (used > 0)
            out << "    thread " << it.key() << ": " << QString::number(used, 'f', 2) << " s\n";
    }
    out.flush();

    // The proxy is ended while the server still runs, so that it does not see its connection
    // break.
    proxy->Terminate();
    delete proxy;
    server.terminate();
    if (!server.waitForFinished(5000))
        server.kill();
    // The relays hold connections to the first simulator and are stopped before it. Each gets 3
    // seconds to end on request before it is killed.
    for (Relay *relay : {&tcpRelay, &unixRelay}) {
        relay->process.terminate();
        if (!relay->process.waitForFinished(3000))
            relay->process.kill();
    }
    // Stops the simulators explicitly, after the server and the relays that used them have been
    // told to end.
    sims.clear();
    return 0;
}
