#include "serverlaunch.h"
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

#include <time.h>

// Run by hand in a private network namespace:
//   tests/support/netns-run.sh build/tests/bench_send_e2e
// A full send of 10,000 cabinets on 8 sending cards through the real
// DeviceServer to the simulated controller, a bare software-space write of
// the same size, and a delta send after moving one cabinet.
namespace {

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

using ServerLaunch::launchServer;
using ServerLaunch::ServerKey;

constexpr int Model = 0x6101;
constexpr int Cards = 8;
constexpr int PortsPerCard = 5;
constexpr int Columns = 25;
constexpr int Rows = 10; // 250 cabinets per port, 1,250 per card
constexpr int Side = 32;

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
    void start()
    {
        QMutexLocker lock(&m_lock);
        m_clock.start();
        m_times.clear();
    }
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
    void fullAndDeltaSend();
};

void BenchSendE2E::fullAndDeltaSend()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    // As the main program runs.
    PropertySet::setMainProgram(true);
    QTemporaryDir dir, caps, signalDir;
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    qRegisterMetaType<DeviceBaseInfo *>();
    SignalFiles::setFolderForTesting(signalDir.path());
    QFile cap(caps.filePath(QStringLiteral("tr61.xml")));
    QVERIFY(cap.open(QIODevice::WriteOnly));
    cap.write("<DeviceCapability>\n  <Name>TR61</Name>\n  <ModelID>24833</ModelID>\n  <DeviceType>1</DeviceType>\n"
              "  <sendProperty>\n    <NetPortCount>8</NetPortCount>\n    <RealTime>true</RealTime>\n"
              "  </sendProperty>\n</DeviceCapability>\n");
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
    for (int d = 0; d < Cards; ++d) {
        engine->setReceiverCards(quint8(d), 0, 1);
        engine->setMemory(1, quint8(d), 0, 0, 0x02000000, block);
    }

    DeviceDataAdapter::setTimeScale(0.05);
    DeviceDataAdapter *adapter = DeviceDataAdapter::getInstance();
    adapter->setServerLauncher([](const QString &program) { return launchServer(program); });
    adapter->SetDeviceCapability(DeviceCapabilityCollection::getInstance()->getDeviceCapMap());
    // Goes before the adapter it listens to.
    auto link = std::make_unique<AdapterDeviceLink>(adapter);
    DeviceLink::setInstance(link.get());
    QVERIFY(link->Init(QStringLiteral(ORVANTA_BIN_DIR "/DeviceServer")));
    MonitorPause::instance().setWriter([](const QString &) { return true; });

    ScreenInfPublisher publisher;
    auto *window = new MainWindow(&publisher);
    auto *devices = new MainWindowDevices(window, adapter, &publisher);
    window->setDeviceArea(devices);
    auto *editor = new ScreenEditorArea(window->screenTabWidget());
    editor->setMaxCabinetsCountPerScreen(20000);
    window->setEditorArea(editor);
    window->show();
    window->setUiVisible(true);
    bool online = false;
    for (int attempt = 0; attempt < 3 && !online; ++attempt) {
        QSignalSpy done(adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted);
        window->slot_reconnectClicked();
        online = done.wait(30000) && devices->currentDevices().size() == Cards;
        qInfo("attempt %d: %d devices, %d published", attempt + 1, int(devices->currentDevices().size()),
              int(devices->publishedDevices().size()));
    }
    QVERIFY(online);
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
                    const int c = r % 2 == 0 ? i : Columns - 1 - i;
                    auto *cabinet = new CabinetInfo;
                    cabinet->setDeviceinfo(device);
                    cabinet->setUnPortID(qint8(p));
                    cabinet->setUnConnectID(quint16(connect++));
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
    const qint64 zonesMs = collect.restart();
    const bool beyond = area->isBeyondPortMaxLoadingPixels();
    const qint64 loadMs = collect.restart();
    QMap<DeviceBaseInfo *, ScreenData *> params;
    area->GetDeviceScreenParam(params);
    const qint64 paramsMs = collect.elapsed();
    qInfo("before the first request: zones %lld ms, port loads %lld ms (beyond: %d), per-device data %lld ms",
          zonesMs, loadMs, int(beyond), paramsMs);
    qDeleteAll(zones);
    for (ScreenData *data : qAsConst(params)) {
        qDeleteAll(data->cabinets);
        delete data;
    }

    // Full send.
    auto writeTimes = std::make_shared<WriteTimes>();
    engine->addWriteObserver([writeTimes](const SimFrame &) { writeTimes->add(); });
    engine->clearLog();
    MessageBoxAnswer answer;
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    QSignalSpy finished(area, &ScreenSendArea::signal_sendFinished);
    QElapsedTimer timer;
    timer.start();
    writeTimes->start();
    const double cpuBefore = threadCpuMs();
    area->sendToHardware();
    const double cpuToFirstRequests = threadCpuMs() - cpuBefore;
    QVERIFY(finished.size() == 1 || finished.wait(600000));
    const qint64 fullMs = timer.elapsed();
    // CPU time of this (the GUI) thread: less troubled by the machine's load.
    qInfo("full send: GUI thread CPU %.1f ms until the send call returns, %.1f ms in all", cpuToFirstRequests,
          threadCpuMs() - cpuBefore);
    QVERIFY(finished.first().first().toBool());
    const Traffic full = trafficOf(engine);
    const double fullRate = full.bytes * 1000.0 / qMax<qint64>(1, fullMs);
    qInfo("full send: %lld ms, %d frames, %lld bytes written, %.0f bytes/s", fullMs, full.frames, full.bytes,
          fullRate);
    const QVector<qint64> written = writeTimes->times();
    if (!written.isEmpty())
        qInfo("full send: first write after %.1f ms, last write after %.1f ms", written.first() / 1e6,
              written.last() / 1e6);

    // The same number of bytes as plain software-space writes of the part size.
    engine->clearLog();
    Receiver receiver;
    IOrvServerBaseProxy *proxy = adapter->linkProxy();
    const QString port = devices->currentDevices().first()->getCommPortName();
    const int chunk = 1024;
    timer.restart();
    for (qint64 sent = 0; sent < full.bytes; sent += chunk) {
        const int length = int(qMin<qint64>(chunk, full.bytes - sent));
        PackageRequestWriteData *request = TGProtocolParser::writeSoftwareSpace(
            port, 0, 3000, QStringLiteral("bare"), false, int(sent % 0x60000), length, QByteArray(length, 'x'));
        QObject::connect(request, &PackageBase::CompleteRequestEvent, &receiver, &Receiver::done);
        ++receiver.pending;
        if (!proxy->SendRequestWriteData(request)) {
            PackageBase::clear(request);
            --receiver.pending;
            receiver.ok = false;
        }
    }
    QTRY_VERIFY_WITH_TIMEOUT(receiver.pending == 0, 600000);
    const qint64 bareMs = timer.elapsed();
    QVERIFY(receiver.ok);
    const Traffic bare = trafficOf(engine);
    const double bareRate = bare.bytes * 1000.0 / qMax<qint64>(1, bareMs);
    qInfo("bare part writes: %lld ms, %d frames, %lld bytes, %.0f bytes/s", bareMs, bare.frames, bare.bytes, bareRate);
    qInfo("full send data rate / bare part-write rate: %.0f%%", 100.0 * fullRate / qMax(1.0, bareRate));

    // The same writes one at a time, each awaited: the rate of a chain that
    // waits for every reply.
    engine->clearLog();
    timer.restart();
    for (qint64 sent = 0; sent < full.bytes && receiver.ok; sent += chunk) {
        const int length = int(qMin<qint64>(chunk, full.bytes - sent));
        PackageRequestWriteData *request = TGProtocolParser::writeSoftwareSpace(
            port, 0, 3000, QStringLiteral("bare"), false, int(sent % 0x60000), length, QByteArray(length, 'x'));
        QObject::connect(request, &PackageBase::CompleteRequestEvent, &receiver, &Receiver::done);
        QEventLoop reply;
        QObject::connect(request, &PackageBase::CompleteRequestEvent, &reply, [&reply] { reply.quit(); },
                         Qt::QueuedConnection);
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
    const double serialRate = full.bytes * 1000.0 / qMax<qint64>(1, serialMs);
    qInfo("awaited part writes: %lld ms, %.0f bytes/s; full send / awaited: %.0f%%", serialMs, serialRate,
          100.0 * fullRate / qMax(1.0, serialRate));

    // Delta after moving one cabinet.
    ScreenScene *scene = editor->views().first()->scene();
    CabinetControl *moved = scene->cabinets().at(100);
    moved->cabinetInfo()->setPositionY(moved->cabinetInfo()->getPosY() + 5000);
    moved->setPos(moved->pos() + QPointF(0, 5000));
    engine->clearLog();
    QSignalSpy runs(area, &ScreenSendArea::signal_realTimeFinished);
    timer.restart();
    area->cabinetChangeTPDO();
    QVERIFY(runs.size() == 1 || runs.wait(600000));
    const qint64 deltaMs = timer.elapsed();
    QVERIFY(runs.first().first().toBool());
    const Traffic delta = trafficOf(engine);
    qInfo("delta send: %lld ms, %d frames, %lld bytes written; frames %.2f%% of the full send", deltaMs,
          delta.frames, delta.bytes, 100.0 * delta.frames / qMax(1, full.frames));

    window->setDeviceArea(nullptr);
    window->setEditorArea(nullptr);
    delete editor;
    delete window;
    DeviceLink::setInstance(nullptr);
    link.reset();
    DeviceDataAdapter::deleteInstance();
    SingleInstance::requestQuit(ServerKey, 10000);
    MonitorPause::instance().setWriter(nullptr);
    DeviceDataAdapter::setTimeScale(1.0);
    DeviceCapabilityCollection::deleteInstance();
    ChangeCabinetManager::deleteInstace();
    SignalFiles::setFolderForTesting(QString());
}

QTEST_MAIN(BenchSendE2E)
#include "bench_send_e2e.moc"
