// The colour gamut correction (matrix record and colour restore block) written
// to 500 single cabinets, 1,000 requests queued at once, through the link
// proxy, the real DeviceServer and the simulated controller; next to it the
// same 1,000 write frames sent by a bare TCP client straight to the
// simulator, one frame in flight, which is the simulator's bare write rate.
// Run it in a network namespace: tests/support/netns-run.sh build/bench/bench_colourgamut_write
#include "serverfixture.h"

#include "colourgamut/colorrestorecalcultor.h"
#include "colourgamut/colourgamutaccessor.h"
#include "colourgamut/colourgamutdata.h"

#include "cabinetinfo.h"
#include "commpackage.h"
#include "devicebaseinfo.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

namespace {

QTextStream out(stdout);
constexpr int Cabinets = 500;
// Bytes that make up one complete reply to a write; the bare client counts up to this before it
// sends the next frame.
constexpr int WriteReplySize = 20;

struct Address
{
    quint8 dest;
    quint8 port;
    quint16 card;
};

// Spreads the cabinets so that each index gets an address of its own: the sending card alternates,
// the port moves on every two cabinets and the card every eight. Index 13 gives dest 1, port 2,
// card 1; the last one, 499, gives dest 1, port 1, card 62.
Address addressOf(int i)
{
    return {quint8(i % 2), quint8((i / 2) % 4), quint16(i / 8)};
}

// A plain socket to the simulator: send a frame, wait for its whole reply.
class BareClient
{
public:
    ~BareClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // Blocks the calling thread, yet works from the simulator's own thread, because the kernel
    // completes a TCP handshake for a listening socket before the application accepts it. After a
    // failed connect the descriptor stays in m_fd for the destructor to close.
    bool connectTo(const QHostAddress &address)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0)
            return false;
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(5200);
        to.sin_addr.s_addr = htonl(address.toIPv4Address());
        if (::connect(m_fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0)
            return false;
        const int one = 1;
        ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        return true;
    }

    // Returns the seconds for all frames, or -1 as soon as one send or reply fails. Replies are
    // only counted, their content is not examined.
    double run(const QList<QByteArray> &frames, int replySize)
    {
        QElapsedTimer timer;
        timer.start();
        char buffer[4096];
        for (const QByteArray &frame : frames) {
            // A partial send counts as a failure. MSG_NOSIGNAL turns a closed connection into an
            // error return instead of a SIGPIPE that would end the process.
            if (::send(m_fd, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL) != frame.size())
                return -1;
            int got = 0;
            while (got < replySize) {
                pollfd p{m_fd, POLLIN, 0};
                if (::poll(&p, 1, 3000) <= 0)
                    return -1;
                const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
                // Zero bytes means the peer closed the connection and ends the run. EAGAIN and
                // EINTR only lead back to poll, and the qMax below keeps their -1 out of the
                // count.
                if (n <= 0 && !(n < 0 && (errno == EAGAIN || errno == EINTR)))
                    return -1;
                got += int(qMax<ssize_t>(0, n));
            }
        }
        return timer.nsecsElapsed() / 1e9;
    }

private:
    int m_fd = -1;
};

// The simulator answers from this thread's event loop, so the bare client
// runs on a thread of its own meanwhile.
double runBare(BareClient &bare, const QList<QByteArray> &frames)
{
    // The worker stores its result before it sets this flag, and the join comes before the result
    // is read, so the plain double needs no lock. The join also keeps the captured references
    // valid for as long as the worker uses them.
    std::atomic<bool> done{false};
    double seconds = -1;
    std::thread worker([&] {
        seconds = bare.run(frames, WriteReplySize);
        done = true;
    });
    // processEvents returns when nothing is pending, so the flag is checked again at once instead
    // of after a fixed sleep.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    worker.join();
    return seconds;
}

// Gives two frames per cabinet, the matrix record and then the restore block, 1,000 in all,
// addressed through addressOf like the accessor's cabinets.
QList<QByteArray> bareFrames(const QByteArray &record, const QByteArray &block)
{
    QList<QByteArray> frames;
    for (int i = 0; i < Cabinets; ++i) {
        const Address a = addressOf(i);
        const struct {
            quint32 address;
            const QByteArray *data;
        } writes[] = {{0x02000130, &record}, {0x12009000, &block}};
        for (const auto &w : writes) {
            QByteArray frame;
            int length = 0;
            // The serial is the frame's index modulo 255, so frame 254 has serial 254 and frame
            // 255 starts again at 0. The 32-bit address goes in as two halves: 0x12009000 becomes
            // 0x1200 and 0x9000.
            CommPackageRequestThirdGeneration::MakePackage(
                OpCodeTypes::write, 0, 1, quint8(frames.size() % 255), 0xFE, a.dest, a.port, a.card,
                quint16(w.address >> 16), quint16(w.address & 0xFFFF), 0, 0, *w.data, w.data->size(), &frame,
                &length);
            frames << frame;
        }
    }
    return frames;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qgetenv("KIVO_NETNS") != "private") {
        out << "run inside tests/support/netns-run.sh\n";
        // Exit code 2 marks the wrong environment; 1 stands for a failed setup or a failed round.
        return 2;
    }
    // Set before the rig starts, so that processes launched from here on inherit it and debug
    // output does not weigh on the timing.
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3;
    LinkRig rig(QStringLiteral("127.0.0.2"));
    if (!rig.start(2, 0x6101, 1024)) {
        out << "the rig did not start\n";
        return 1;
    }

    ColorRestoreInfo info;
    InherentRGBCIE::fillPresetOriginal(info.getOrigannalCIE());
    InherentRGBCIE::fillPresetTarget(RGBCIEType::PAL, info.getTargetCIE());
    QList<quint16> matrix;
    // Needs both presets filled in first, and its result must be stored in info before the packing
    // calls further down read it.
    ColorRestoreCalcultor::adjustMatrixFor(info.getOrigannalCIE(), info.getTargetCIE(), &matrix);
    info.setLsAdjustMatrix(matrix);

    // The accessor is handed these pointers while main keeps ownership, so they are deleted only
    // after the last round.
    QList<CabinetInfo *> cabinets;
    for (int i = 0; i < Cabinets; ++i) {
        const Address a = addressOf(i);
        const DeviceBaseInfo device(0x6101, rig.port(), qint8(a.dest), true, 4);
        auto *cabinet = new CabinetInfo;
        cabinet->setDeviceinfo(&device);
        cabinet->setUnPortID(qint8(a.port));
        cabinet->setUnConnectID(a.card);
        cabinets << cabinet;
    }
    ColourGamutAccessor accessor(rig.proxy());
    accessor.setListDeviceBase({}, {}, cabinets);

    BareClient bare;
    if (!bare.connectTo(QHostAddress(QStringLiteral("127.0.0.2")))) {
        out << "the bare client did not connect\n";
        return 1;
    }
    // Built once and reused, which keeps the packing of the bare frames out of the measured time.
    const QList<QByteArray> frames = bareFrames(ColourGamutAccessor::packMatrixAndEnable(&info, true),
                                                ColourGamutAccessor::packColorRestoreInfoData(&info));
    runBare(bare, frames.mid(0, 100)); // warm up

    bool ok = true;
    out << QStringLiteral("%1 cabinets, %2 write requests per run\n").arg(Cabinets).arg(frames.size());
    for (int round = 0; round < rounds; ++round) {
        rig.engine()->clearLog();
        const double bareTime = runBare(bare, frames);

        rig.engine()->clearLog();
        QSignalSpy done(&accessor, &ColourGamutAccessor::signal_completedSendSetColorRestoreInfo);
        QElapsedTimer clock;
        clock.start();
        accessor.setColorRestoreInfoToHW(&info, true);
        // Runs the event loop, which also lets the simulator answer, until the completion signal
        // arrives or two minutes pass.
        const bool finished = done.wait(120000);
        const double runTime = clock.nsecsElapsed() / 1e9;
        // The signal's second argument carries the success flag. It is read only after a signal
        // arrived, because first() on an empty list is not allowed.
        const bool success = finished && done.first().at(1).toBool();
        // One bad round makes the exit code 1, but the remaining rounds still run and print.
        ok = ok && success && bareTime > 0;
        const double bareRate = bareTime > 0 ? frames.size() / bareTime : 0;
        // Both rates use the same 1,000 requests: 0.5 s here gives 2,000 per second, and against a
        // bare run of 0.4 s, or 2,500 per second, the line reports 80 %.
        const double runRate = frames.size() / runTime;
        out << QStringLiteral("round %1: accessor %2 ms (%3 requests/s, %4), bare %5 ms (%6 writes/s); "
                              "accessor at %7 % of the bare rate\n")
                   .arg(round + 1)
                   .arg(runTime * 1000, 0, 'f', 1)
                   .arg(runRate, 0, 'f', 0)
                   .arg(success ? QStringLiteral("all succeeded") : QStringLiteral("FAILED"))
                   .arg(bareTime * 1000, 0, 'f', 1)
                   .arg(bareRate, 0, 'f', 0)
                   .arg(bareRate > 0 ? 100.0 * runRate / bareRate : 0.0, 0, 'f', 0);
        out.flush();
    }
    qDeleteAll(cabinets);
    return ok ? 0 : 1;
}
