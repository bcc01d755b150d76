// Read-back of 8 sending cards with 32 receiving cards each through the device
// adapter, the DeviceServer program and the simulated controller, next to a
// bare TCP client sending 1-byte read frames straight to the same simulator.
// Run it in a network namespace: tests/support/netns-run.sh build/bench/bench_adapter_readback [rounds]
#include "adapter/devicedataadapter.h"

#include "commpackage.h"
#include "devicecapability.h"
#include "linkcodec.h"
#include "simcontroller.h"
#include "singleinstance.h"
#include "socketwrite.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// One stream on standard output serves results and errors; it is buffered, so main flushes it
// before the shutdown steps.
QTextStream out(stdout);
// With these sizes the simulator holds 8 x 4 x 8 = 256 receiving cards, 32 behind each sending
// card.
constexpr int Senders = 8;
constexpr int Ports = 4;
constexpr int CardsPerPort = 8;
constexpr int Model = 0x6101;
const QString ServerKey = QStringLiteral("THISISVESSASERVER");

// Tests the condition first and then about every 5 ms, so a condition that already holds succeeds
// at once and done() may run many times. The wait in between is a nested event loop, which keeps
// signals and sockets of this thread served. Time spent inside done() counts towards ms but is not
// cut short.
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

// The process is started detached and does not end with this program, which is why main asks it to
// quit at the end. Success means that a local socket accepted a connection within ten seconds, not
// merely that the process started.
bool launchServer(const QString &program)
{
    if (!QProcess::startDetached(program, QStringList()))
        return false;
    return waitUntil(
        [] {
            QLocalSocket probe;
            probe.connectToServer(LinkCodec::serverPath());
            return probe.waitForConnected(50);
        },
        10000);
}

// Builds a read for one byte with an empty payload. The serial is cut to eight bits, so request
// 256 carries serial 0 again.
QByteArray readFrame(int serial)
{
    QByteArray frame;
    int length = 0;
    CommPackageRequestThirdGeneration::MakePackage(OpCodeTypes::read, 0, 0, quint8(serial), 0xFE, 0, 0, 0, 0, 0x10, 0,
                                                   1, QByteArray(), 0, &frame, &length);
    return frame;
}

// Frames one after another, each after the previous reply; -1 on a missing reply.
double bareSeconds(QTcpSocket *socket, int count)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        SocketWrite::writeNow(socket, readFrame(i));
        QByteArray reply;
        // TCP may deliver a reply in pieces, so they are collected until 21 bytes are there. The
        // three seconds apply to each wait, not to the whole reply, and a reply that ends up
        // longer than 21 bytes also fails the run.
        while (reply.size() < 21 && socket->waitForReadyRead(3000))
            reply += socket->read(socket->bytesAvailable());
        if (reply.size() != 21)
            return -1;
    }
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qgetenv("KIVO_NETNS") != "private") {
        out << "run it in a network namespace: tests/support/netns-run.sh " << argv[0] << "\n";
        return 1;
    }
    // Text that is not a number converts to 0 and is raised to 1, as is a negative value; without
    // an argument there are 5 rounds.
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 5;
    QTemporaryDir dir;
    // Has to precede the launch of the server, because a child process inherits the environment as
    // it is at its start. The directory is removed when main returns.
    qputenv("TMPDIR", QFile::encodeName(dir.path()));

    SimControllerThread sim;
    SimOptions options;
    options.udp = true;
    if (!sim.start(options)) {
        out << "the simulator did not start\n";
        return 1;
    }
    sim.engine()->setCascade(Senders, Model, 1024);
    for (int s = 0; s < Senders; ++s)
        for (int p = 0; p < Ports; ++p)
            sim.engine()->setReceiverCards(quint8(s), quint8(p), CardsPerPort);

    DeviceDataAdapter::setTimeScale(0.05);
    DeviceDataAdapter *adapter = DeviceDataAdapter::getInstance();
    adapter->setServerLauncher(launchServer);
    auto *capability = new DeviceCapability;
    capability->ModelID = Model;
    capability->m_sendProperty->setNetCount(Ports);
    adapter->SetDeviceCapability({{Model, capability}});
    delete capability;
    if (!adapter->Init(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/DeviceServer"))) {
        out << "registration failed\n";
        return 1;
    }
    bool listed = false;
    // Up to four attempts of about six seconds each. The list is requested again before each look
    // at the count, and the count must be exactly 8 to pass.
    for (int attempt = 0; attempt < 4 && !listed; ++attempt) {
        listed = waitUntil(
            [adapter] {
                adapter->GetSendDeviceList(nullptr);
                return adapter->deviceCount() == Senders;
            },
            6000);
        if (!listed)
            adapter->ReconnectDevice();
    }
    if (!listed) {
        out << "the device server did not list the simulator's " << Senders << " sending cards\n";
        return 1;
    }

    QTcpSocket bare;
    bare.connectToHost(options.address, 5200);
    if (!bare.waitForConnected(2000)) {
        out << "the bare client could not connect to the simulator\n";
        return 1;
    }
    // Turns off Nagle's algorithm, so a small frame is not held back for an outstanding
    // acknowledgement.
    bare.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    bareSeconds(&bare, 100); // warm up

    double adapterSeconds = 0;
    qint64 adapterRequests = 0;
    double bareTotal = 0;
    int bareReads = 0;
    int cards = 0;
    for (int round = 0; round < rounds; ++round) {
        // Drops the frames of the previous round, including the bare client's, so that the count
        // below covers this round's read-back alone.
        sim.engine()->clearLog();
        bool done = false;
        // Connected before the update starts, so an early completion is not missed. The lambda
        // holds a reference to this round's flag, hence the disconnect before the flag goes out of
        // scope.
        QMetaObject::Connection c = QObject::connect(adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted,
                                                     [&done](void *) { done = true; });
        QElapsedTimer timer;
        timer.start();
        adapter->UpdateDeviceInfo();
        if (!waitUntil([&done] { return done; }, 120000)) {
            out << "the read-back did not end\n";
            return 1;
        }
        // Includes up to one polling step of waitUntil, about 5 ms, after the completion signal.
        adapterSeconds += timer.nsecsElapsed() / 1e9;
        QObject::disconnect(c);
        adapterRequests += sim.engine()->frameCount();
        cards = 0;
        for (int i = 0; i < Senders; ++i) {
            // A record that stays null adds nothing; a complete read-back adds up to 256.
            DevicePropertyData *record = nullptr;
            adapter->GetSendDeviceData(i, record);
            cards += record ? record->m_colorParams.size() : 0;
        }
        // Taken before the bare client runs, since its frames reach the same simulator. The bare
        // client then sends as many frames as the adapter caused.
        const int reads = sim.engine()->frameCount();
        const double seconds = bareSeconds(&bare, reads);
        // A failed bare run returns -1 and is left out of both sums. If all of them fail, the rate
        // is 0 and the ratio prints as a dash.
        if (seconds > 0) {
            bareTotal += seconds;
            bareReads += reads;
        }
    }

    // Total requests over total time, not the mean of the round rates: 500 requests in 0.5 s and
    // 500 in 1 s give 667 per second, not 750.
    const double adapterRate = adapterRequests / adapterSeconds;
    const double bareRate = bareTotal > 0 ? bareReads / bareTotal : 0;
    out << "read-back of " << Senders << " sending cards x " << Ports * CardsPerPort << " receiving cards, "
        << rounds << " rounds (" << cards << " cards cached in the last)\n";
    out << "  one read-back:                 " << QString::number(adapterSeconds / rounds * 1000, 'f', 1) << " ms, "
        << adapterRequests / rounds << " requests\n";
    out << "  adapter through DeviceServer:  " << QString::number(adapterRate, 'f', 0) << " requests/s\n";
    out << "  bare TCP client, 1-byte reads: " << QString::number(bareRate, 'f', 0) << " frames/s\n";
    out << "  ratio:                         "
        << (bareRate > 0 ? QString::number(100.0 * adapterRate / bareRate, 'f', 1) : QStringLiteral("-")) << " %\n";
    out.flush();

    // The adapter goes first, so the server is asked to quit only after its client here is gone.
    DeviceDataAdapter::deleteInstance();
    SingleInstance::requestQuit(ServerKey, 10000);
    return 0;
}
