// Full parameter reads of the controller plug-in through the link proxy, the
// DeviceServer program and simulated controllers: a TR controller (498-byte
// block) and a 16-port controller outside the TR family. Prints the time of
// one read, the requests it makes and their rate next to the rate of a bare
// TCP client sending read frames straight to the simulator.
// Run it in a network namespace: tests/support/netns-run.sh build/bench/bench_tovelfullread [reads]
#include "orvantatestpaths.h"
#include "commpackage.h"
#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "simcontroller.h"
#include "simtovelprofile.h"
#include "singleinstance.h"
#include "socketwrite.h"
#include "toveldefs.h"
#include "benchtovelrig.h"

#include "capabilityproperty.h"
#include "devicecapability.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace Tovel;

namespace {

QTextStream out(stdout);

// Builds one read request. The serial is cut to 8 bits, so request 256 carries 0 again.
QByteArray readFrame(int serial)
{
    QByteArray frame;
    int length = 0;
    CommPackageRequestThirdGeneration::MakePackage(OpCodeTypes::read, 0, 0, quint8(serial), 0xFE, 0, 0, 0, 0, 0x10, 0,
                                                   1, QByteArray(), 0, &frame, &length);
    return frame;
}

// Frames one after another, each after the previous reply; frames per second.
double bareRate(const QHostAddress &address, int count)
{
    QTcpSocket socket;
    socket.connectToHost(address, 5200);
    if (!socket.waitForConnected(2000))
        return 0;
    // Without this, small frames could be held back by the socket and the reference rate would
    // come out too low.
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        SocketWrite::writeNow(&socket, readFrame(i));
        QByteArray reply;
        // Collects the reply piece by piece, giving up when nothing arrives for 3 seconds.
        while (reply.size() < 21 && socket.waitForReadyRead(3000))
            reply += socket.read(socket.bytesAvailable());
        // The length must match exactly. Extra bytes would mean that replies no longer line up
        // with requests, so the whole run counts as failed and gives 0.
        if (reply.size() != 21)
            return 0;
    }
    // Frames per second: 2000 exchanges in 0.4 seconds give 5000.
    return count / (timer.nsecsElapsed() / 1e9);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Text that is not a number converts to 0 and is lifted to 1, so each controller gets at least
    // one read.
    const int reads = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;
    if (qgetenv("KIVO_NETNS") != "private") {
        out << "run it in a network namespace: tests/support/netns-run.sh " << argv[0] << "\n";
        return 1;
    }
    QTemporaryDir dir;
    // Set before the server is launched, because the child process inherits the environment.
    qputenv("TMPDIR", QFile::encodeName(dir.path()));

    // The simulators answer on threads of their own, as a bare client blocks.
    SimControllerThread tr;
    SimOptions trOptions;
    trOptions.udp = true;
    trOptions.address = QHostAddress("127.0.0.2");
    // Each simulator gets an address of its own, so both can be reached at the same time.
    SimControllerThread ports;
    SimOptions portOptions;
    portOptions.udp = true;
    portOptions.address = QHostAddress("127.0.0.3");
    if (!tr.start(trOptions) || !ports.start(portOptions)) {
        out << "the simulators did not start\n";
        return 1;
    }
    tr.engine()->setCascade(1, SimTovelProfile::modelId(SimTovelProfile::Model::Tr498));
    SimTovelProfile::load(tr.engine(), 0, SimTovelProfile::Model::Tr498);
    ports.engine()->setCascade(1, SimTovelProfile::modelId(SimTovelProfile::Model::Ports16));
    SimTovelProfile::load(ports.engine(), 0, SimTovelProfile::Model::Ports16);

    // Taken from the TR simulator alone, before the server runs; the 16-port controller is
    // compared with this same figure.
    const double bare = bareRate(QHostAddress("127.0.0.2"), 2000);

    QProcess::startDetached(QString(ORVANTA_BIN_DIR + QStringLiteral("/DeviceServer")), QStringList());
    CapabilityMap map;
    for (DeviceCapability *c : {describe(4359, 4, true),
                                describe(SimTovelProfile::modelId(SimTovelProfile::Model::Ports16), 16, false)})
        map.insert(ST_DeviceCabiltyKey::of(c), c);
    DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
    adapter->initAdapterCapability(map);
    QList<DeviceBaseInfo> devices;
    // The lambdas write to local variables by reference. The adapter is therefore deleted at the
    // end of main while those locals still exist.
    QObject::connect(adapter, &IDeviceDataAdapter::sig_completeConnectAllControllerUpdate,
                     [&](const QList<DeviceBaseInfo> &list) { devices = list; });
    QList<DeviceSendCardParas *> announced;
    QObject::connect(adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheived,
                     [&](DeviceSendCardParas *set) { announced.append(set); });
    adapter->startSever(QString(), false);
    // Discovery gets ten tries of 3 seconds, and each try that runs out registers with the server
    // again.
    for (int attempt = 0; attempt < 10 && devices.size() < 2; ++attempt) {
        if (!waitFor([&] { return devices.size() >= 2; }, 3000))
            adapter->registerServer();
    }
    if (devices.size() < 2) {
        out << "the device server did not list both simulators\n";
        SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
        return 1;
    }
    DeviceModelMap model;
    adapter->initAdapterModel(model);

    out << "full parameter read through DeviceServer, " << reads << " reads each\n";
    out << "  bare TCP client to the simulator: " << QString::number(bare, 'f', 0) << " frames/s\n";
    for (SimControllerThread *sim : {&tr, &ports}) {
        DeviceSendCardParas *set = model.value(sim->controller()->networkPortName()).value(0);
        // A simulator whose set is not in the model is left out of the report, and the other one
        // is still measured.
        if (!set)
            continue;
        set->m_bSelected = true;
        QList<double> times;
        int frames = 0;
        int failures = 0;
        for (int i = 0; i < reads; ++i) {
            // An announcement left from the previous pass would satisfy the wait before this read
            // had done anything.
            announced.clear();
            const int before = sim->engine()->frameCount();
            DeviceSendCardAssociateBase selection;
            selection.m_pDeviceSendCardParas = set;
            QList<DeviceBaseInfo> ticked{set->m_deviceInfo};
            QElapsedTimer timer;
            timer.start();
            adapter->GetSendDeviceParasList(ticked, selection);
            // The wait comes first, so first() is not called on an empty list. An announced null
            // pointer counts as a failure, just like a timeout.
            if (!waitFor([&] { return !announced.isEmpty(); }, 30000) || !announced.first()) {
                ++failures;
                continue;
            }
            times.append(timer.nsecsElapsed() / 1e6);
            // Holds the requests of the latest successful read only; failed reads add neither a
            // time nor a count.
            frames = sim->engine()->frameCount() - before;
        }
        // Guards the median and the best time below, which need at least one entry.
        if (times.isEmpty()) {
            out << "  " << sim->controller()->networkPortName() << ": every read failed\n";
            continue;
        }
        std::sort(times.begin(), times.end());
        const double median = times.at(times.size() / 2);
        // Combines the request count of the last good read with the median time: 100 requests at a
        // median of 50 ms give 2000 requests/s.
        const double rate = frames / (median / 1000.0);
        out << "  " << (sim == &tr ? "TR controller (498-byte block)" : "16-port controller") << ": median "
            << QString::number(median, 'f', 1) << " ms, best " << QString::number(times.first(), 'f', 1)
            << " ms, " << frames << " requests, " << QString::number(rate, 'f', 0) << " requests/s ("
            << QString::number(bare > 0 ? 100.0 * rate / bare : 0, 'f', 0) << " % of bare)";
        if (failures)
            out << ", " << failures << " failed";
        out << "\n";
    }
    out.flush();
    // The server was started detached, so it has to be asked to quit.
    SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
    // The adapter is deleted before the sets and capabilities it was given, and the capabilities
    // go last.
    DeviceDataAdapterForTovel::deleteInstance();
    for (auto &port : model)
        qDeleteAll(port);
    qDeleteAll(map);
    return 0;
}
