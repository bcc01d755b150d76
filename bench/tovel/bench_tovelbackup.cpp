// Backup and restore of a controller's settings through the plug-in's device
// access, the DeviceServer program and a simulated controller, with the
// protocol's waits scaled out: bytes per second of 1 MiB and 4 MiB images
// against a bare TCP client writing 512-byte parts straight to the
// simulator; and the time of one whole-set write of a read parameter set.
// Run it in a network namespace: tests/support/netns-run.sh build/bench/bench_tovelbackup
#include "orvantatestpaths.h"
#include "benchtovelrig.h"
#include "commpackage.h"
#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "hardwareinteractbase.h"
#include "sendcardfortovelaccessor.h"
#include "simbackuparea.h"
#include "simcontroller.h"
#include "simtovelprofile.h"
#include "singleinstance.h"
#include "socketwrite.h"
#include "toveldefs.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>

using namespace Tovel;

namespace {

// The stream buffers its text, so main flushes it after each size to show results while the longer
// cases still run.
QTextStream out(stdout);
constexpr int PartSize = 512;

// 512-byte writes one after another, each after the previous reply; bytes/s.
double bareWriteRate(const QHostAddress &address, int parts)
{
    QTcpSocket socket;
    socket.connectToHost(address, 5200);
    // Failures return 0, and the code that prints percentages checks for that before it divides.
    if (!socket.waitForConnected(2000))
        return 0;
    // Turns off the socket's delay for small writes, which would otherwise add waiting to a strict
    // request and reply exchange.
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const QByteArray part(PartSize, char(0x5A));
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < parts; ++i) {
        QByteArray frame;
        int length = 0;
        // The address cycles through 64 parts, a 32 KiB window. For i = 65 it is 0x100000 + 512 =
        // 0x100200, sent as the halves 0x0010 and 0x0200. The serial is cut to 8 bits and starts
        // again at 0 after 255.
        const quint32 address = 0x100000 + quint32(i % 64) * PartSize;
        CommPackageRequestThirdGeneration::MakePackage(OpCodeTypes::write, 0, 0, quint8(i), 0xFE, 0, 0, 0,
                                                       quint16(address >> 16), quint16(address & 0xFFFF), 0, 0, part,
                                                       PartSize, &frame, &length);
        SocketWrite::writeNow(&socket, frame);
        QByteArray reply;
        // A reply can arrive in pieces, so reading goes on until 20 bytes are there. A timeout or
        // a lost connection ends the loop early and the run counts as failed.
        while (reply.size() < 20 && socket.waitForReadyRead(3000))
            reply += socket.read(socket.bytesAvailable());
        if (reply.size() < 20)
            return 0;
    }
    // Only the payload is counted, not the frame around it: 4096 parts are 2,097,152 bytes, which
    // in half a second gives about 4.19 MB/s.
    return double(parts) * PartSize / (timer.nsecsElapsed() / 1e9);
}

// Turns the adapter's signals into lists that main can poll with waitFor. The lambdas capture this
// and have no context object, so destroying a Rig does not disconnect them; main deletes the
// adapter while the Rig is still in scope.
class Rig
{
public:
    explicit Rig(DeviceDataAdapterForTovel *adapter) : m_adapter(adapter)
    {
        QObject::connect(adapter, &IDeviceDataAdapter::sig_completeConnectAllControllerUpdate,
                         [this](const QList<DeviceBaseInfo> &list) { devices = list; });
        QObject::connect(adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheived,
                         [this](DeviceSendCardParas *set) { m_announced.append(set); });
        QObject::connect(adapter, &IDeviceDataAdapter::signal_NotifyCompletedApply,
                         [this](const ST_OperationRes &r) { results.append(r); });
    }

    // Asks for the set at a port and index and waits up to 30 seconds for it to be announced.
    // Gives nullptr when the model has no such set or no announcement comes in time.
    DeviceSendCardParas *read(const QString &port, int index)
    {
        m_adapter->initAdapterModel(model);
        DeviceSendCardParas *set = model.value(port).value(index);
        if (!set)
            return nullptr;
        set->m_bSelected = true;
        // Cleared before the request, so an announcement left from an earlier read can't be taken
        // for this one's answer.
        m_announced.clear();
        DeviceSendCardAssociateBase selection;
        selection.m_pDeviceSendCardParas = set;
        QList<DeviceBaseInfo> ticked{set->m_deviceInfo};
        m_adapter->GetSendDeviceParasList(ticked, selection);
        if (!waitFor([this] { return !m_announced.isEmpty(); }, 30000))
            return nullptr;
        return m_announced.first();
    }

    // The final result of an operation, or nullptr when none came in time.
    const ST_OperationRes *waitForEnd(enum_TagApply tag, int ms)
    {
        // The result points into the results list, so it must be used before that list is cleared
        // or grows.
        const ST_OperationRes *end = nullptr;
        waitFor(
            [&] {
                for (const ST_OperationRes &r : results) {
                    // Entries marked as running or as progress are passed over. The first other
                    // entry with the tag ends the wait whether it succeeded or not, so callers
                    // still have to check m_bSuccess.
                    if (r.m_eTag == tag && !r.m_bRunning && !r.m_bProgress) {
                        end = &r;
                        return true;
                    }
                }
                return false;
            },
            ms);
        return end;
    }

    QList<DeviceBaseInfo> devices;
    QList<ST_OperationRes> results;
    DeviceModelMap model;

private:
    DeviceDataAdapterForTovel *m_adapter;
    // Plain pointers that Rig does not delete; main frees the sets held in the model.
    QList<DeviceSendCardParas *> m_announced;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Checked before anything is started, because the run launches a server process and a
    // simulator on the network.
    if (qgetenv("KIVO_NETNS") != "private") {
        out << "run it in a network namespace: tests/support/netns-run.sh " << argv[0] << "\n";
        return 1;
    }
    QTemporaryDir dir;
    // The server process inherits this environment, so the variables have to be set before it is
    // launched.
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));

    // On a thread of its own, as the bare client blocks.
    SimControllerThread sim;
    SimOptions options;
    options.udp = true;
    if (!sim.start(options)) {
        out << "the simulator did not start\n";
        return 1;
    }
    const quint16 modelId = SimTovelProfile::modelId(SimTovelProfile::Model::Tr498);
    // Two controllers of the same model: the first supplies the backup, the second receives the
    // restore.
    sim.engine()->setCascade(2, modelId, 1024);
    SimTovelProfile::load(sim.engine(), 0, SimTovelProfile::Model::Tr498);
    SimTovelProfile::load(sim.engine(), 1, SimTovelProfile::Model::Tr498);
    // Measured before the server is started, so the bare client has the simulator to itself.
    const double bare = bareWriteRate(options.address, 4096);

    CapabilityMap map;
    DeviceCapability *capability = describe(modelId, 4, true);
    capability->IsSupportUSBAddress = true;
    map.insert(ST_DeviceCabiltyKey::of(capability), capability);
    DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
    adapter->initAdapterCapability(map);
    Rig rig(adapter);
    // A detached process outlives this program, so each way out of main from here on asks the
    // server to quit.
    QProcess::startDetached(QString(ORVANTA_BIN_DIR + QStringLiteral("/DeviceServer")), QStringList());
    adapter->startSever(QString(), false);
    // Waits up to 3 seconds for both controllers and registers again when they are not listed, ten
    // times at most, so about 30 seconds in all.
    for (int attempt = 0; attempt < 10 && rig.devices.size() < 2; ++attempt) {
        if (!waitFor([&] { return rig.devices.size() >= 2; }, 3000))
            adapter->registerServer();
    }
    const QString port = sim.controller()->networkPortName();
    DeviceSendCardParas *first = rig.devices.size() >= 2 ? rig.read(port, 0) : nullptr;
    DeviceSendCardParas *second = first ? rig.read(port, 1) : nullptr;
    // The second set is read only when the first one came back, so this one test covers both.
    if (!second) {
        out << "the device server did not list and read both controllers\n";
        SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
        return 1;
    }

    out << "backup and restore through DeviceServer (waits scaled by 0.001)\n";
    out << "  bare TCP client, 512-byte writes: " << QString::number(bare / 1e6, 'f', 2) << " MB/s\n";
    for (int mebibytes : {1, 4}) {
        const int size = mebibytes << 20;
        // Header and end marks take 256 + 128 bytes; the rest is the sending-card section.
        QByteArray send(size - 256 - 128, '\0');
        // The pattern runs 3, 10, 17 and so on, repeating after 256 bytes. Data shifted by
        // anything but a multiple of 256 no longer matches, which a block of equal bytes would not
        // reveal.
        for (int i = 0; i < send.size(); ++i)
            send[i] = char(i * 7 + 3);
        const QByteArray image = SimBackupArea::makeImage(modelId, send, {});
        SimBackupArea::install(sim.engine(), 0, image);
        auto target = SimBackupArea::install(sim.engine(), 1, QByteArray());

        // The waits are shortened only for the backup and the restore. The scale goes back to 1.0
        // afterwards, as the whole-set write below is timed with real pauses.
        HardwareInteractBase::setTimeScale(0.001);
        // A finished result left from the previous size has the same tag and would end the next
        // wait at once.
        rig.results.clear();
        QElapsedTimer timer;
        timer.start();
        adapter->setOneKeyBackup(first->m_deviceInfo, true);
        const ST_OperationRes *backup = rig.waitForEnd(TagApply_OneKeyBackup, 600000);
        const double backupSeconds = timer.nsecsElapsed() / 1e9;
        QFile file(adapter->GetDeviceOper()->backupFilePath());
        // The tests run left to right, so a missing result is not dereferenced. Success needs the
        // file to equal the installed image byte for byte.
        const bool copied = backup && backup->m_bSuccess && file.open(QIODevice::ReadOnly) && file.readAll() == image;
        file.close();
        // Removed so that the next size can't be checked against this file.
        file.remove();

        rig.results.clear();
        second->m_pSystemParas->setBackupData(image);
        timer.restart();
        adapter->restoreConfig(second->m_deviceInfo, 2);
        const ST_OperationRes *restore = rig.waitForEnd(TagApply_RestoreConfig, 600000);
        const double restoreSeconds = timer.nsecsElapsed() / 1e9;
        HardwareInteractBase::setTimeScale(1.0);
        bool restored = false;
        {
            // The simulator works on its own thread, so the restored bytes are read under the
            // area's lock.
            QMutexLocker lock(&target->lock);
            restored = restore && restore->m_bSuccess && target->restoredHeader == image.left(256)
                       && target->restoredStream.startsWith(send);
        }
        auto line = [&](const char *what, bool ok, double seconds) {
            out << "  " << what << " " << mebibytes << " MiB: ";
            if (!ok) {
                out << "failed\n";
                return;
            }
            const double rate = size / seconds;
            // With 1 MiB in half a second this prints 500 ms and 2.10 MB/s, which is 50 % of a
            // bare rate of 4.19 MB/s.
            out << QString::number(seconds * 1000, 'f', 0) << " ms, " << QString::number(rate / 1e6, 'f', 2)
                << " MB/s (" << QString::number(bare > 0 ? 100.0 * rate / bare : 0, 'f', 0) << " % of bare)\n";
        };
        line("backup ", copied, backupSeconds);
        line("restore", restored, restoreSeconds);
        out.flush();
    }

    // One whole-set write of the first controller's set, with its real pauses.
    rig.results.clear();
    adapter->setofflineDeviceParasList(first);
    // Only the difference is printed, as the counter already includes the requests of the reads,
    // backups and restores.
    const int framesBefore = sim.engine()->frameCount();
    QElapsedTimer timer;
    timer.start();
    adapter->apply_tovelData();
    const ST_OperationRes *written = rig.waitForEnd(TagApply_TovelData, 600000);
    out << "  whole-set write of one controller: ";
    if (written && written->m_bSuccess)
        out << QString::number(timer.nsecsElapsed() / 1e6, 'f', 0) << " ms, "
            << sim.engine()->frameCount() - framesBefore << " requests\n";
    else
        out << "failed\n";
    out.flush();

    SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
    // The adapter goes first, while the sets and capabilities it was given still exist, then the
    // sets, then the capabilities.
    DeviceDataAdapterForTovel::deleteInstance();
    for (auto &list : rig.model)
        qDeleteAll(list);
    qDeleteAll(map);
    return 0;
}
