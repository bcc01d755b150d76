// A full status refresh (input sources, hot backup, software space, every
// receiving card) of 8 sending cards with 64 receiving cards each, asked by a
// client of WatchServer, through the DeviceServer program and the simulated
// controller; next to a bare TCP client sending 1-byte read frames straight
// to a second simulator of the same cascade. The two take turns in every
// round, so that the ratio compares figures of the same moment.
// Run it in a network namespace: tests/support/netns-run.sh build/bench/bench_watchserver_refresh [rounds, 7 at least]
#include "orvantatestpaths.h"
#include "commpackage.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "devicerecords.h"
#include "fakelinkproxy.h"
#include "hwdevicebkdataaccessor.h"
#include "hwscreendataaccessor.h"
#include "isoftspaceoperbase.h"
#include "localsocketplace.h"
#include "simcontroller.h"
#include "simengine.h"
#include "singleinstance.h"
#include "socketpackagedata.h"
#include "socketwrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QUuid>
#include <QVector>

#include <algorithm>
#include <functional>

#include <unistd.h>

namespace {

QTextStream out(stdout);
constexpr int Senders = 8;
constexpr int Ports = 4;
constexpr int CardsPerPort = 16;
constexpr int Model = 4355;

// The loop a wait runs now: a reply ends it at once, so that a round's time
// does not take in the rest of a poll.
QEventLoop *waiting = nullptr;

// Looks again every pollMs; a wait that a reply ends looks seldom, so that
// the client does not wake every 2 ms on the cores the servers run on.
bool waitUntil(const std::function<bool()> &done, int ms, int pollMs = 2)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QEventLoop loop;
        QTimer::singleShot(pollMs, &loop, &QEventLoop::quit);
        waiting = &loop;
        loop.exec();
        waiting = nullptr;
    }
    return true;
}

QByteArray readFrame(int serial)
{
    QByteArray frame;
    int length = 0;
    CommPackageRequestThirdGeneration::MakePackage(OpCodeTypes::read, 0, 0, quint8(serial), 0xFE, 0, 0, 0, 0, 0x10, 0,
                                                   1, QByteArray(), 0, &frame, &length);
    return frame;
}

double bareSeconds(QTcpSocket *socket, int count)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        SocketWrite::writeNow(socket, readFrame(i));
        QByteArray reply;
        while (reply.size() < 21 && socket->waitForReadyRead(3000))
            reply += socket->read(socket->bytesAvailable());
        if (reply.size() != 21)
            return -1;
    }
    return timer.nsecsElapsed() / 1e9;
}

// One screen per sending card in its software space and one backup relation,
// made on the fake link and copied into the simulator.
void storeSoftwareSpace(SimControllerThread *sim)
{
    FakeLinkProxy fake;
    fake.start();
    const QString com = sim->controller()->networkPortName();
    fake.memory().addCard(SimulatedCardMemory::sender(com, 255));
    QList<DeviceBaseInfo *> cards;
    SoftSpaceScreenMap screens;
    const QString uuid = QUuid::createUuid().toString();
    for (int dest = 0; dest < Senders; ++dest) {
        fake.memory().addCard(SimulatedCardMemory::sender(com, quint8(dest)));
        cards << new DeviceBaseInfo(Model, com, qint8(dest), true, 4);
        auto *screen = new ScreenDataInSoftSpace;
        screen->setUuidText(uuid);
        screen->m_scrType = ScreenDataInSoftSpace::Complex;
        for (int port = 0; port < Ports; ++port) {
            for (int card = 0; card < CardsPerPort; ++card) {
                auto *cabinet = new CabinetInDevice;
                cabinet->m_devId = uint(dest);
                cabinet->m_netPort = uint(port);
                cabinet->m_connectId = uint(card);
                cabinet->m_xPos = quint16(128 * card);
                cabinet->m_yPos = quint16(128 * (dest * Ports + port));
                cabinet->m_width = 128;
                cabinet->m_height = 128;
                cabinet->m_screenName = QStringLiteral("Hall");
                screen->m_cabinetList << cabinet;
            }
        }
        screens.insert(cards.last(), new QList<ScreenDataInSoftSpace *>{screen});
    }
    {
        HWScreenDataAccessor writer(&fake, &screens);
        bool done = false;
        QObject::connect(&writer, &HWAccessorResData::notifySendBkResult, [&done]() { done = true; });
        writer.writeScreenDataToSoftwareSpace();
        waitUntil([&done] { return done; }, 60000);
    }
    QList<BackInfo *> relations{new BackInfo{QString(), com, 0, 1, com, 1, 1}};
    HWDeviceBkDataAccessor::RelationMap relationMap{{com, &relations}};
    {
        HWDeviceBkDataAccessor writer(&fake, {{com, new DeviceBaseInfo(Model, com, 0, true, 4)}}, &relationMap);
        bool done = false;
        QObject::connect(&writer, &HWAccessorResData::notifySendBkResult, [&done]() { done = true; });
        writer.writeDeviceBkToSoftwareSpace();
        waitUntil([&done] { return done; }, 60000);
    }
    qDeleteAll(relations);
    for (const FakeRequest &request : fake.requests()) {
        if (request.write && request.deviceType == 0 && request.destination < Senders)
            sim->engine()->setMemory(0, request.destination, 0, 0, request.address, request.data);
    }
    for (QList<ScreenDataInSoftSpace *> *list : qAsConst(screens)) {
        for (ScreenDataInSoftSpace *screen : qAsConst(*list)) {
            screen->deleteAll();
            delete screen;
        }
        delete list;
    }
    qDeleteAll(cards);
    fake.stop();
}

// User and system time of a process so far, in seconds; negative when
// it cannot be read.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return (fields.at(11).toLongLong() + fields.at(12).toLongLong()) / ticks;
}

// The figure in milliseconds of a stage in a stage line, or negative.
double stageMs(const QString &line, const QString &stage)
{
    const int at = line.indexOf(stage + QLatin1Char(' '));
    if (at < 0)
        return -1;
    const int from = at + stage.size() + 1;
    const int end = line.indexOf(QLatin1String(" ms"), from);
    bool ok = false;
    const double ms = line.mid(from, end - from).toDouble(&ok);
    return ok ? ms : -1;
}

double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int mid = values.size() / 2;
    return values.size() % 2 ? values.at(mid) : (values.at(mid - 1) + values.at(mid)) / 2;
}

void cascade(SimControllerThread *sim)
{
    sim->engine()->setCascade(Senders, Model, 1024);
    for (int dest = 0; dest < Senders; ++dest) {
        for (int port = 0; port < Ports; ++port)
            sim->engine()->setReceiverCards(quint8(dest), quint8(port), CardsPerPort);
    }
}

QByteArray request(enum_socket_cmd_Type command)
{
    SocketPackageData frame;
    return SocketPackageData::withLengthPrefix(frame.packSendRequest(quint8(command)));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qgetenv("KIVO_NETNS") != "private") {
        out << "run it in a network namespace: tests/support/netns-run.sh " << argv[0] << "\n";
        return 1;
    }
    // A median of fewer rounds follows one slow round too closely; by
    // default a few more, as the machine is shared.
    constexpr int MinRounds = 7;
    constexpr int DefaultRounds = 11;
    const int rounds = argc > 1 ? qMax(MinRounds, QByteArray(argv[1]).toInt()) : DefaultRounds;
    QTemporaryDir dir;
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    // Without the descriptions the server lists no card and the refresh never ends.
    const QString devices = QString(ORVANTA_BIN_DIR + QStringLiteral("/Devices/"));
    if (QDir(devices).entryList({QStringLiteral("*.xml")}, QDir::Files).isEmpty()) {
        out << "no device descriptions in " << devices << ": build the target devicefiles\n";
        return 1;
    }
    DeviceCapabilityCollection::createInstance(devices);

    // Its own thread, so the bare client below can block on its replies.
    SimControllerThread sim;
    SimOptions options;
    options.udp = true;
    if (!sim.start(options)) {
        out << "the simulator did not start: " << sim.controller()->errorString() << "\n";
        return 1;
    }
    cascade(&sim);
    storeSoftwareSpace(&sim);
    // The bare client's simulator: the same cascade, found by nobody else.
    SimControllerThread reference;
    SimOptions referenceOptions;
    referenceOptions.address = QHostAddress(QStringLiteral("127.0.0.3"));
    if (!reference.start(referenceOptions)) {
        out << "the reference simulator did not start: " << reference.controller()->errorString() << "\n";
        return 1;
    }
    cascade(&reference);
    QTcpSocket bare;
    bare.connectToHost(referenceOptions.address, 5200);
    bare.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (!bare.waitForConnected(2000)) {
        out << "the bare client cannot reach the reference simulator\n";
        return 1;
    }
    bareSeconds(&bare, 100);

    QProcess server;
    server.setProgram(QString(ORVANTA_BIN_DIR + QStringLiteral("/WatchServer")));
    // The server's own figures per stage of each refresh, from its timing log.
    QProcessEnvironment serverEnvironment = QProcessEnvironment::systemEnvironment();
    serverEnvironment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("orvanta.watchserver.timing.debug=true"));
    server.setProcessEnvironment(serverEnvironment);
    server.setProcessChannelMode(QProcess::SeparateChannels);
    server.setStandardOutputFile(QProcess::nullDevice());
    QStringList stageLines;
    QByteArray serverErr;
    QObject::connect(&server, &QProcess::readyReadStandardError, [&]() {
        serverErr += server.readAllStandardError();
        int end = 0;
        while ((end = serverErr.indexOf('\n')) >= 0) {
            const QByteArray line = serverErr.left(end);
            serverErr.remove(0, end + 1);
            const int at = line.indexOf("refresh stages: ");
            if (at >= 0)
                stageLines.append(QString::fromUtf8(line.mid(at + 16)));
        }
    });
    server.start();
    const QString link = LocalSocketPlace::path(QStringLiteral("kivoVigilSver2.0"));
    if (!server.waitForStarted(5000) || !waitUntil([&link] { return QFileInfo::exists(link); }, 15000)) {
        out << "WatchServer did not start\n";
        return 1;
    }
    QLocalSocket client;
    MonitorFrameBuffer buffer;
    QList<int> replies;
    qint64 lastReplyBytes = 0;
    QObject::connect(&client, &QLocalSocket::readyRead, [&]() {
        buffer.append(client.readAll());
        for (const QByteArray &bytes : buffer.takeAllFrames()) {
            SocketPackageData frame;
            if (frame.unPackageReply(bytes)) {
                replies << frame.offsetCode();
                lastReplyBytes = bytes.size();
            }
        }
        if (waiting)
            waiting->quit();
    });
    client.connectToServer(LocalSocketPlace::path(QStringLiteral("kivoVigilSver2.0")));
    if (!client.waitForConnected(5000)) {
        out << "no monitoring link\n";
        return 1;
    }
    // The server refreshes once by itself when it finds the devices.
    waitUntil([&replies] { return replies.contains(CmdRealTimeRefresh); }, 120000);

    double refreshSeconds = 0;
    qint64 requests = 0;
    int progress = 0;
    qint64 screenBytes = 0;
    QVector<double> rates;
    QVector<double> bareRates;
    QVector<double> ratios;
    stageLines.clear();
    for (int round = 0; round < rounds; ++round) {
        // The reference right before and right after the round, as many
        // reads each as the round before made: a load that comes or goes on
        // the shared machine during the round weighs on both alike.
        const int count = int(qBound<qint64>(1, sim.engine()->frameCount(), 5000));
        const double bareBefore = bareSeconds(&bare, count);
        replies.clear();
        sim.engine()->clearLog();
        QElapsedTimer timer;
        timer.start();
        client.write(request(CmdRealTimeRefresh));
        if (!waitUntil([&replies] { return replies.contains(CmdRealTimeRefresh); }, 300000, 100)) {
            out << "the refresh did not end\n";
            return 1;
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        const qint64 frames = sim.engine()->frameCount();
        refreshSeconds += seconds;
        requests += frames;
        progress += replies.count(CmdRefreshResult);
        screenBytes = lastReplyBytes;
        const double bareAfter = bareSeconds(&bare, count);
        const double bareTime = bareBefore + bareAfter;
        if (bareBefore <= 0 || bareAfter <= 0 || frames == 0 || seconds <= 0) {
            out << "round " << round + 1 << ": the bare client's reads or the refresh's card requests failed\n";
            out.flush();
            return 1;
        }
        rates << frames / seconds;
        bareRates << 2 * count / bareTime;
        ratios << 100.0 * rates.last() / bareRates.last();
    }

    // The last stage line comes with the reply; let it arrive.
    waitUntil([&stageLines, rounds] { return stageLines.size() >= rounds; }, 2000);
    const QStringList stages = stageLines;

    // What the server costs when nobody asks anything.
    constexpr int IdleMs = 3000;
    const double idleBefore = cpuSeconds(server.processId());
    QElapsedTimer idleClock;
    idleClock.start();
    waitUntil([&idleClock] { return idleClock.elapsed() >= IdleMs; }, IdleMs + 1000);
    const double idleAfter = cpuSeconds(server.processId());
    const double idleShare =
        idleBefore >= 0 && idleAfter >= 0 ? 100.0 * (idleAfter - idleBefore) / (idleClock.nsecsElapsed() / 1e9) : -1;

    SingleInstance::requestQuit(QStringLiteral("THISISMONITORSERVER"), 10000);
    server.waitForFinished(5000);
    SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
    const double rate = refreshSeconds > 0 ? requests / refreshSeconds : 0;
    const double bareRate = median(bareRates);
    out << "status refresh of " << Senders << " sending cards x " << Ports * CardsPerPort << " receiving cards, "
        << rounds << " rounds\n";
    out << "  request to the whole model at the client: "
        << QString::number(refreshSeconds / rounds * 1000, 'f', 1) << " ms, " << requests / rounds
        << " card requests, " << progress / rounds << " progress replies, screen reply " << screenBytes / 1024
        << " KiB\n";
    for (int i = 0; i < stages.size(); ++i)
        out << "  round " << i + 1 << " in WatchServer: " << stages.at(i) << "\n";
    // Every card answers in this model: three reads per cabinet.
    const int cardRequests = Senders * Ports * CardsPerPort * 3;
    for (int i = 0; i < stages.size(); ++i) {
        const double ms = stageMs(stages.at(i), QStringLiteral("receiving cards"));
        if (ms >= 0)
            out << QStringLiteral("  round %1 receiving cards per request:").arg(i + 1).leftJustified(44)
                << QString::number(ms * 1000 / cardRequests, 'f', 0) << " us (" << cardRequests << " requests)\n";
    }
    out << "  bare TCP client per request:              "
        << (bareRate > 0 ? QString::number(1e6 / bareRate, 'f', 0) : QStringLiteral("-")) << " us\n";
    out << QStringLiteral("  idle WatchServer over %1 s:").arg(IdleMs / 1000).leftJustified(44)
        << (idleShare >= 0 ? QString::number(idleShare, 'f', 2) : QStringLiteral("-")) << " % of a core (goal below 1 %: "
        << (idleShare >= 0 && idleShare < 1.0 ? "holds" : "missed") << ")\n";
    for (int i = 0; i < ratios.size(); ++i)
        out << QStringLiteral("  round %1: ").arg(i + 1).leftJustified(44) << QString::number(rates.at(i), 'f', 0)
            << " requests/s through the servers, " << QString::number(bareRates.at(i), 'f', 0)
            << " bare frames/s, ratio " << QString::number(ratios.at(i), 'f', 1) << " %\n";
    out << "  through WatchServer and DeviceServer:     " << QString::number(rate, 'f', 0) << " requests/s\n";
    out << "  bare TCP client, 1-byte reads (median):   " << QString::number(bareRate, 'f', 0) << " frames/s\n";
    const double ratio = median(ratios);
    out << "  ratio per round, min / median:            "
        << QString::number(*std::min_element(ratios.cbegin(), ratios.cend()), 'f', 1) << " / "
        << QString::number(ratio, 'f', 1) << " %\n";
    out << "goal: at least 30 % of bare, median of the rounds (" << (ratio >= 30.0 ? "holds" : "missed") << ")\n";
    out.flush();

    return 0;
}
