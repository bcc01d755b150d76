/*
 * Starts a simulator thread and the device server, brings the main window online against them,
 * fills one screen with cabinets and times what the send area does with it. One test slot runs
 * everything in sequence: set-up, preparation timings, pairs of a full send and bare writes of the
 * same byte count, one-at-a-time writes, the delta send, teardown. Traffic figures come from the
 * simulator's frame log, which is cleared before each measured phase, and the first-write time
 * comes from an observer on the same engine. Numbers are printed with qInfo; checks fail on errors
 * and timeouts, not on slow results.
 */
#include "orvantatestpaths.h"
#include "serverlaunch.h"
#include "send/hwaccessorsender.h"
#include "send/screensendarea.h"

#include "adapter/devicedataadapter.h"
#include "adapter/monitorpause.h"
#include "editor/cabinetcontrol.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "startup/adapterdevicelink.h"
#include "startup/screeninfpublisher.h"

#include "cabinetinfo.h"
#include "changecabinetmanager.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "iorvserverbaseproxy.h"
#include "linkcodec.h"
#include "packagerequest.h"
#include "propertyset.h"
#include "signalfiles.h"
#include "simcontroller.h"
#include "singleinstance.h"
#include "tablewidgetex.h"
#include "tgprotocolparser.h"

#include "messageboxanswer.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include <sys/resource.h>
#include <time.h>

// Run by hand in a private network namespace:
//   tests/support/netns-run.sh build/tests/bench_send_e2e
// A full send of 10,000 cabinets on 8 sending cards through the real
// DeviceServer to the simulated controller, a bare software-space write of
// the same size, and a delta send after moving one cabinet.
namespace {

// Minor page faults of the calling thread: fresh memory, first touched.
long threadFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// CPU time of the calling thread alone, so time spent asleep in an event loop and work done by
// other threads or processes do not count. For example, 2 s and 500,000,000 ns give 2500 ms.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

using ServerLaunch::launchServer;
using ServerLaunch::ServerKey;

// Equal to the decimal ModelID 24833 in the capability file written below; the two must change
// together.
constexpr int Model = 0x6101;
constexpr int Cards = 8;
constexpr int PortsPerCard = 5;
constexpr int Columns = 25;
constexpr int Rows = 10; // 250 cabinets per port, 1,250 per card
// Used both for the bytes put into the simulated card's memory and for the width, height and
// spacing of the cabinets, so the two stay equal.
constexpr int Side = 32;

// Totals since the engine's log was last cleared. All frames count in frames, but only those with
// op 1 add to bytes.
struct Traffic
{
    int frames = 0;
    qint64 bytes = 0;
};

Traffic trafficOf(SimEngine *engine)
{
    Traffic t;
    for (const SimFrame &f : engine->frames()) {
        ++t.frames;
        t.bytes += f.op == 1 ? f.data.size() : 0;
    }
    return t;
}

// When each write reached the simulator, against the send's own clock.
class WriteTimes
{
public:
    // Drops the times of the previous send, so one object serves all runs.
    void start()
    {
        QMutexLocker lock(&m_lock);
        m_clock.start();
        m_times.clear();
    }
    // The clock is read under the lock, so the list stays in ascending order and its first entry
    // is the earliest write. Writes seen before the first start() are ignored because the clock is
    // not yet valid.
    void add()
    {
        QMutexLocker lock(&m_lock);
        if (m_clock.isValid())
            m_times.append(m_clock.nsecsElapsed());
    }
    QVector<qint64> times() const
    {
        QMutexLocker lock(&m_lock);
        return m_times;
    }

private:
    mutable QMutex m_lock;
    QElapsedTimer m_clock;
    QVector<qint64> m_times;
};

// Counts outstanding requests for the bare and awaited writes. The sender raises pending before
// handing a request over, and done() lowers it and disposes of the package. ok stays false once
// one request has failed, so a single check at the end covers all of them.
class Receiver : public QObject
{
public:
    int pending = 0;
    bool ok = true;
    void done(void *, PackageBase *p)
    {
        ok = ok && p->isPackageSuccess();
        PackageBase::clear(p);
        --pending;
    }
};

} // namespace

class BenchSendE2E : public QObject
{
    Q_OBJECT
private slots:
    // A single slot because the phases build on each other: the bare writes need the byte count of
    // the send before them, and the delta send is compared with the first full send.
    void fullAndDeltaSend();
};

void BenchSendE2E::fullAndDeltaSend()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    // As the main program runs.
    PropertySet::setMainProgram(true);
    QTemporaryDir dir, caps, signalDir;
    // Set before the server is launched, so that a child process inheriting the environment uses
    // the same temporary folder as this one.
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    qRegisterMetaType<DeviceBaseInfo *>();
    SignalFiles::setFolderForTesting(signalDir.path());
    QFile cap(caps.filePath(QStringLiteral("tr61.xml")));
    QVERIFY(cap.open(QIODevice::WriteOnly));
    cap.write("<DeviceCapability>\n  <Name>TR61</Name>\n  <ModelID>24833</ModelID>\n  <DeviceType>1</DeviceType>\n"
              "  <sendProperty>\n    <NetPortCount>8</NetPortCount>\n    <RealTime>true</RealTime>\n"
              "  </sendProperty>\n</DeviceCapability>\n");
    // Closing flushes the buffered text to disk; the collection is created from this folder on the
    // next line.
    cap.close();
    QVERIFY(DeviceCapabilityCollection::createInstance(caps.path()));

    SimOptions options;
    options.udp = true;
    options.address = QHostAddress(QStringLiteral("127.0.0.2"));
    SimControllerThread sim;
    QVERIFY(sim.start(options));
    SimEngine *engine = sim.engine();
    engine->setCascade(Cards, Model, 1024);
    QByteArray block(512, '\0');
    block[23] = char(Side);
    block[25] = char(Side);
    // Each of the eight cards gets one receiver card setting and the same 512-byte block, so the
    // cards differ only in their index.
    for (int d = 0; d < Cards; ++d) {
        engine->setReceiverCards(quint8(d), 0, 1);
        engine->setMemory(1, quint8(d), 0, 0, 0x02000000, block);
    }

    // A process-wide setting, put back to 1.0 at the end.
    DeviceDataAdapter::setTimeScale(0.05);
    DeviceDataAdapter *adapter = DeviceDataAdapter::getInstance();
    adapter->setServerLauncher([](const QString &program) { return launchServer(program); });
    adapter->SetDeviceCapability(DeviceCapabilityCollection::getInstance()->getDeviceCapMap());
    // Goes before the adapter it listens to.
    auto link = std::make_unique<AdapterDeviceLink>(adapter);
    DeviceLink::setInstance(link.get());
    QVERIFY(link->Init(QString(ORVANTA_BIN_DIR + QStringLiteral("/DeviceServer"))));
    // A writer that writes nothing and reports success; it is removed again in the teardown.
    MonitorPause::instance().setWriter([](const QString &) { return true; });

    ScreenInfPublisher publisher;
    auto *window = new MainWindow(&publisher);
    auto *devices = new MainWindowDevices(window, adapter, &publisher);
    window->setDeviceArea(devices);
    auto *editor = new ScreenEditorArea(window->screenTabWidget());
    // Leaves room for the 10,000 cabinets added below.
    editor->setMaxCabinetsCountPerScreen(20000);
    window->setEditorArea(editor);
    window->show();
    window->setUiVisible(true);
    bool online = false;
    // Up to three tries of 30 s each. A try counts only if the update completed and all eight
    // cards are listed, since the layout below takes a device for each card index.
    for (int attempt = 0; attempt < 3 && !online; ++attempt) {
        QSignalSpy done(adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted);
        window->slot_reconnectClicked();
        online = done.wait(30000) && devices->currentDevices().size() == Cards;
        qInfo("attempt %d: %d devices, %d published", attempt + 1, int(devices->currentDevices().size()),
              int(devices->publishedDevices().size()));
    }
    QVERIFY(online);
    // Wait for the read-back to end, so that it does not run on into the timed phases.
    QTRY_VERIFY_WITH_TIMEOUT(!adapter->isReadingBack(), 30000);

    // Made with the window, as the program does.
    auto *area = new ScreenSendArea(window, devices, editor, adapter, &publisher);

    // Card d on a band of its own; its ports side by side.
    QList<CabinetInfo *> records;
    for (int d = 0; d < Cards; ++d) {
        DeviceBaseInfo *device = devices->currentDevices().at(d);
        for (int p = 0; p < PortsPerCard; ++p) {
            int connect = 0;
            for (int r = 0; r < Rows; ++r) {
                for (int i = 0; i < Columns; ++i) {
                    // Rows run in a snake: even rows left to right, odd rows right to left, so
                    // consecutive connect numbers are always neighbours. Connect number 24 is
                    // column 24 of row 0, and 25 is column 24 of row 1, right below it.
                    const int c = r % 2 == 0 ? i : Columns - 1 - i;
                    auto *cabinet = new CabinetInfo;
                    cabinet->setDeviceinfo(device);
                    cabinet->setUnPortID(qint8(p));
                    cabinet->setUnConnectID(quint16(connect++));
                    // A port covers 800 x 320 and a card's band is 4000 x 320, so no cabinets
                    // overlap. Card 1, port 2, row 1, i = 0 gives c = 24, x = 1600 + 768 = 2368
                    // and y = 320 + 32 = 352.
                    cabinet->setPositionX(p * Columns * Side + c * Side);
                    cabinet->setPositionY(d * Rows * Side + r * Side);
                    cabinet->setWidth(Side);
                    cabinet->setHeight(Side);
                    records << cabinet;
                }
            }
        }
    }
    QElapsedTimer build;
    build.start();
    editor->addScreen(1, QString(), QStringLiteral("1"))->scene()->setCabinetDatas(records, true);
    qDeleteAll(records);
    // The clock is read here, so the printed time includes freeing the 10,000 records.
    qInfo("screen of %d cabinets built in %lld ms",
          int(editor->views().first()->scene()->getAllCabinetsInCurrScreen().size()), build.elapsed());
    // The new screen is drawn before the user can press send.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    // The checks and collections a send makes before its first request.
    QElapsedTimer collect;
    collect.start();
    bool conflict = false;
    QList<ScreenDataInEditZone *> zones = area->getScreenDataList(devices->currentDevices(), conflict);
    // restart() returns the elapsed time and begins again from zero, so each stage is timed by
    // itself.
    const qint64 zonesMs = collect.restart();
    const bool beyond = area->isBeyondPortMaxLoadingPixels();
    const qint64 loadMs = collect.restart();
    QMap<DeviceBaseInfo *, ScreenData *> params;
    area->GetDeviceScreenParam(params);
    const qint64 paramsMs = collect.elapsed();
    qInfo("before the first request: zones %lld ms, port loads %lld ms (beyond: %d), per-device data %lld ms",
          zonesMs, loadMs, int(beyond), paramsMs);
    // These results served only for the timing, and the caller frees them. The cabinets of each
    // ScreenData go first, since their list is read from it.
    qDeleteAll(zones);
    for (ScreenData *data : qAsConst(params)) {
        qDeleteAll(data->cabinets);
        delete data;
    }

    // Full sends. The first packs every card afresh; the repeats send the
    // same screen again, as a user who presses send twice.
    auto writeTimes = std::make_shared<WriteTimes>();
    // The observer holds its own share of the times, so they stay valid for writes that arrive
    // after this function's variables are gone.
    engine->addWriteObserver([writeTimes](const SimFrame &) { writeTimes->add(); });
    IOrvServerBaseProxy *proxy = adapter->linkProxy();
    HWAccessorSender *montage = HWAccessorSender::getInstance(proxy);
    // Times of one send, counted from just before sendToHardware(). A value of -1 means that the
    // event has not been seen.
    struct FullSend
    {
        qint64 doneNs = 0;     // press → completion signal (before any box)
        qint64 firstNs = -1;   // press → first write the simulator sees
        qint64 lastAckNs = -1; // press → last write of the send acknowledged
        qint64 withBoxMs = 0;  // press → the spy's wait returns (box included)
        Traffic traffic;
    };
    // Runs one send and fills *out; true means that it finished within the time limit and reported
    // success. The log is cleared and the handlers are connected before the clock starts, so
    // neither adds to the measured time.
    auto fullSend = [&](FullSend *out) {
        engine->clearLog();
        MessageBoxAnswer answer;
        answer.answerNext(MessageBoxAnswer::Action::Ok);
        QElapsedTimer timer;
        bool ok = false;
        // The montage reset is the send's last acknowledged write; the
        // completion signal comes right after it, before the message box.
        const auto acked = connect(montage, &HWAccessorSender::signal_completedScreenMontageCtrl, area,
                                   [&] { out->lastAckNs = timer.nsecsElapsed(); });
        const auto finishedAt = connect(area, &ScreenSendArea::signal_sendFinished, area, [&](bool success) {
            out->doneNs = timer.nsecsElapsed();
            ok = success;
        });
        QSignalSpy finished(area, &ScreenSendArea::signal_sendFinished);
        const double cpuBefore = threadCpuMs();
        const long faultsBefore = threadFaults();
        timer.start();
        // Started right after the send's own timer, so that the times of the two clocks can be
        // compared and subtracted.
        writeTimes->start();
        area->sendToHardware();
        const double cpuToFirstRequests = threadCpuMs() - cpuBefore;
        // wait() only notices signals emitted after it is called, so a send that already finished
        // inside sendToHardware() is caught by the size check.
        const bool reported = finished.size() == 1 || finished.wait(600000);
        out->withBoxMs = timer.elapsed();
        // Both handlers refer to local variables of this call, so they must be gone before it
        // returns; a later send would otherwise write into dead variables.
        disconnect(acked);
        disconnect(finishedAt);
        qInfo("  GUI thread CPU %.1f ms until the send call returns, %.1f ms in all; %ld page faults",
              cpuToFirstRequests, threadCpuMs() - cpuBefore, threadFaults() - faultsBefore);
        const QVector<qint64> written = writeTimes->times();
        if (!written.isEmpty())
            out->firstNs = written.first();
        if (out->lastAckNs < 0) // no card takes the montage reset
            out->lastAckNs = out->doneNs;
        out->traffic = trafficOf(engine);
        return reported && ok;
    };

    // The same number of bytes as plain software-space writes of the part size.
    Receiver receiver;
    const QString port = devices->currentDevices().first()->getCommPortName();
    const int chunk = 1024;
    // Queues all parts without waiting between them, then waits for the last reply. Returns the
    // time in ms, or -1 if replies are still outstanding after ten minutes.
    auto bareWrites = [&](qint64 bytes, Traffic *traffic) -> qint64 {
        engine->clearLog();
        QElapsedTimer timer;
        timer.start();
        for (qint64 sent = 0; sent < bytes; sent += chunk) {
            // The last part takes the remainder: 2500 bytes go out as 1024, 1024 and 452.
            const int length = int(qMin<qint64>(chunk, bytes - sent));
            // The offset wraps at 0x60000, which is exactly 384 parts of 1024 bytes, so no part
            // runs across the wrap.
            PackageRequestWriteData *request = TGProtocolParser::writeSoftwareSpace(
                port, 0, 3000, QStringLiteral("bare"), false, int(sent % 0x60000), length, QByteArray(length, 'x'));
            QObject::connect(request, &PackageBase::CompleteRequestEvent, &receiver, &Receiver::done);
            // Counted before the call, so that a reply delivered during it cannot bring the count
            // below zero.
            ++receiver.pending;
            // No reply is expected for a refused request, so it is freed and uncounted here;
            // otherwise the wait below would run to its limit.
            if (!proxy->SendRequestWriteData(request)) {
                PackageBase::clear(request);
                --receiver.pending;
                receiver.ok = false;
            }
        }
        if (!QTest::qWaitFor([&] { return receiver.pending == 0; }, 600000))
            return -1;
        const qint64 ms = timer.elapsed();
        *traffic = trafficOf(engine);
        return ms;
    };

    // An unset, non-numeric, zero or negative BENCH_REPEATS gives 3 runs.
    const int repeats = qMax(1, qEnvironmentVariableIntValue("BENCH_REPEATS") > 0
                                    ? qEnvironmentVariableIntValue("BENCH_REPEATS")
                                    : 3);
    QVector<FullSend> sends;
    QVector<qint64> bares;
    Traffic bare;
    for (int run = 0; run < repeats; ++run) {
        FullSend send;
        qInfo("full send %d (%s):", run + 1, run == 0 ? "first" : "same screen again");
        QVERIFY(fullSend(&send));
        sends.append(send);
        const double doneMs = send.doneNs / 1e6;
        const double firstMs = send.firstNs / 1e6;
        const double ackMs = send.lastAckNs / 1e6;
        qInfo("  %d frames, %lld bytes written; first write %.1f ms, last write acknowledged %.1f ms, "
              "completion signal %.1f ms, with the success box %lld ms",
              send.traffic.frames, send.traffic.bytes, firstMs, ackMs, doneMs, send.withBoxMs);
        // Measured right after each send with that send's byte count, so each percentage compares
        // equal amounts under similar conditions.
        const qint64 bareMs = bareWrites(send.traffic.bytes, &bare);
        QVERIFY(bareMs >= 0 && receiver.ok);
        bares.append(bareMs);
        const double bareRate = bare.bytes * 1000.0 / qMax<qint64>(1, bareMs);
        // Rate (a) covers first write to last acknowledgement and leaves out the preparation; rate
        // (b) counts from the press. With 2,000,000 bytes, 800 ms of transfer is 2,500,000
        // bytes/s; against bare writes taking 500 ms, or 4,000,000 bytes/s, that prints as about
        // 62%.
        const double transferRate = send.traffic.bytes * 1e9 / qMax(1.0, double(send.lastAckNs - send.firstNs));
        const double endToEndRate = send.traffic.bytes * 1e9 / qMax<qint64>(1, send.doneNs);
        qInfo("  bare part writes %lld ms, %d frames, %.0f bytes/s", bareMs, bare.frames, bareRate);
        qInfo("  (a) transfer %.1f ms, %.0f bytes/s = %.0f%% of bare; (b) end to end %.1f ms, %.0f bytes/s = "
              "%.0f%% of bare",
              ackMs - firstMs, transferRate, 100.0 * transferRate / qMax(1.0, bareRate), doneMs, endToEndRate,
              100.0 * endToEndRate / qMax(1.0, bareRate));
        // One line per run for collecting.
        qInfo("RESULT run=%d first=%.1f ack=%.1f done=%.1f box=%lld bare=%lld frames=%d bytes=%lld a=%.0f b=%.0f",
              run + 1, firstMs, ackMs, doneMs, send.withBoxMs, bareMs, send.traffic.frames, send.traffic.bytes,
              100.0 * transferRate / qMax(1.0, bareRate), 100.0 * endToEndRate / qMax(1.0, bareRate));
    }
    const Traffic full = sends.first().traffic;

    // The same writes one at a time, each awaited: the rate of a chain that
    // waits for every reply.
    engine->clearLog();
    QElapsedTimer timer;
    timer.start();
    for (qint64 sent = 0; sent < full.bytes && receiver.ok; sent += chunk) {
        const int length = int(qMin<qint64>(chunk, full.bytes - sent));
        PackageRequestWriteData *request = TGProtocolParser::writeSoftwareSpace(
            port, 0, 3000, QStringLiteral("bare"), false, int(sent % 0x60000), length, QByteArray(length, 'x'));
        QObject::connect(request, &PackageBase::CompleteRequestEvent, &receiver, &Receiver::done);
        QEventLoop reply;
        // Queued, so that quit() runs inside exec(). A direct call for a reply arriving before
        // exec() would have no effect, and the loop would then sit until the timeout.
        QObject::connect(request, &PackageBase::CompleteRequestEvent, &reply, [&reply] { reply.quit(); },
                         Qt::QueuedConnection);
        // Bounds the wait for a lost reply; pending is then still 1 and the check below fails. The
        // timer is tied to reply, so it cannot fire into a later round.
        QTimer::singleShot(30000, &reply, &QEventLoop::quit);
        ++receiver.pending;
        if (!proxy->SendRequestWriteData(request)) {
            PackageBase::clear(request);
            --receiver.pending;
            receiver.ok = false;
            break;
        }
        reply.exec();
        QCoreApplication::processEvents();
        QVERIFY(receiver.pending == 0);
    }
    const qint64 serialMs = timer.elapsed();
    QVERIFY(receiver.ok);
    qInfo("awaited part writes: %lld ms, %.0f bytes/s", serialMs, full.bytes * 1000.0 / qMax<qint64>(1, serialMs));

    // Delta after moving one cabinet.
    ScreenScene *scene = editor->views().first()->scene();
    CabinetControl *moved = scene->cabinets().at(100);
    // The record and the graphics item move together to stay in step. The eight bands end at y =
    // 2560, so 5000 further down is clear of all other cabinets.
    moved->cabinetInfo()->setPositionY(moved->cabinetInfo()->getPosY() + 5000);
    moved->setPos(moved->pos() + QPointF(0, 5000));
    engine->clearLog();
    QSignalSpy runs(area, &ScreenSendArea::signal_realTimeFinished);
    timer.restart();
    area->cabinetChangeTPDO();
    // As with the full send, the run may already have finished inside the call.
    QVERIFY(runs.size() == 1 || runs.wait(600000));
    const qint64 deltaMs = timer.elapsed();
    QVERIFY(runs.first().first().toBool());
    const Traffic delta = trafficOf(engine);
    // Compared with the first full send: 50 frames against 2000 would print 2.50%.
    qInfo("delta send: %lld ms, %d frames, %lld bytes written; frames %.2f%% of the full send", deltaMs,
          delta.frames, delta.bytes, 100.0 * delta.frames / qMax(1, full.frames));
    qInfo("RESULT delta ms=%lld frames=%d bytes=%lld", deltaMs, delta.frames, delta.bytes);

    // The window lets go of both areas before they are deleted, and the editor goes before the
    // window whose tab widget it was given.
    window->setDeviceArea(nullptr);
    window->setEditorArea(nullptr);
    delete editor;
    delete window;
    // The global pointer is cleared before the link is freed, and the link is freed before the
    // adapter it listens to.
    DeviceLink::setInstance(nullptr);
    link.reset();
    DeviceDataAdapter::deleteInstance();
    // The server is a separate process that does not end with the adapter, so it is asked to quit.
    SingleInstance::requestQuit(ServerKey, 10000);
    MonitorPause::instance().setWriter(nullptr);
    DeviceDataAdapter::setTimeScale(1.0);
    DeviceCapabilityCollection::deleteInstance();
    ChangeCabinetManager::deleteInstace();
    SignalFiles::setFolderForTesting(QString());
}

QTEST_MAIN(BenchSendE2E)
#include "bench_send_e2e.moc"
