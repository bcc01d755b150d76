/*
 * Runs whole connect passes of a ControllerProcessor against simulated controllers and judges them
 * by the frame logs, the signals and the waits a pass asks for. runPass starts a pass and turns
 * the event loop until its completion signal arrives. Tests clear the engine's log before the pass
 * they measure, so the frame predicates and counters see that pass alone. For USB, EngineUsb
 * carries the frames to the same engine, which lets one log serve all three transports. Where a
 * test has simulators, they are declared before the processor and so outlive it.
 */
#include "controllerprocessor.h"
#include "simcontroller.h"
#include "usbbackend.h"
#include "usbcontroller.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

// The controller processor's connect passes in-process, against the
// simulated controller on each transport the probe uses; what counts is the
// frames the controller received, in its own log.
namespace {

// Upper limit in milliseconds for one pass. The wait ends at the completion signal, so the full
// time is spent only when a pass never finishes.
constexpr int PassMs = 15000;

// libusb stand-in that hands each frame to a simulated controller's engine
// and returns its replies on the next IN transfers.
class EngineUsb : public UsbBackend
{
public:
    // The engine is borrowed, not owned, and must stay alive for as long as transfers can reach
    // this object.
    explicit EngineUsb(SimEngine *engine) : m_engine(engine)
    {
        m_stream = engine->openStream();
        // The direct connection queues a reply on whichever thread emits it, without needing an
        // event loop there; that is why the lambda locks. The connection's context is the engine,
        // so the captured `this` must stay valid while replies can still come.
        QObject::connect(
            engine, &SimEngine::reply, engine,
            [this](int, const QByteArray &bytes) {
                QMutexLocker l(&m_lock);
                m_replies.append(bytes);
            },
            Qt::DirectConnection);
    }

    // Contexts and open handles share one counter: an acquired context plus an open device make 2,
    // and released() turns true only when both have been given back.
    bool acquireContext() override
    {
        ++m_inUse;
        return true;
    }
    void releaseContext() override { --m_inUse; }
    bool getDeviceList(QVector<Device> *list) override
    {
        // Bus 20 and port 1 agree with the name "USB.Port.1.Hub.20" under which the USB test looks
        // up its row; changing either side means changing the other.
        Device d;
        d.bus = 20;
        d.port = 1;
        d.vendorId = 0x0483;
        d.productId = 0x5720;
        d.descriptorOk = true;
        *list = {d};
        return true;
    }
    void freeDeviceList(QVector<Device> *list) override { list->clear(); }
    // The handle is a made-up non-null value. No method here dereferences it, and they all ignore
    // which handle they are given, as there is one device.
    int open(const Device &, Handle *handle) override
    {
        *handle = reinterpret_cast<Handle>(quintptr(0x1000));
        ++m_inUse;
        return 0;
    }
    bool configDescriptor(const Device &, int *count, int *value) override
    {
        *count = 1;
        *value = 1;
        return true;
    }
    int setConfiguration(Handle, int) override { return 0; }
    void setAutoDetachKernelDriver(Handle, bool) override {}
    int claimInterface(Handle, int) override { return 0; }
    void releaseInterface(Handle, int) override {}
    void close(Handle) override { --m_inUse; }
    // Any endpoint other than EndpointOut is served as an IN transfer. The time-out argument is
    // ignored: neither direction waits for data.
    int bulkTransfer(Handle, unsigned char endpoint, unsigned char *data, int length, int *transferred,
                     unsigned int) override
    {
        if (endpoint == UsbController::EndpointOut) {
            *transferred = length;
            // A transfer that is empty or starts with another byte is still reported as fully
            // sent, but the engine never sees it. The length test comes first because data[0] may
            // not be read for an empty transfer.
            if (length > 0 && data[0] == 0x55)
                m_engine->feed(m_stream, QByteArray(reinterpret_cast<char *>(data), length));
            return 0;
        }
        QMutexLocker l(&m_lock);
        // With no reply queued the time-out is reported at once, and `transferred` is left as the
        // caller set it.
        if (m_replies.isEmpty())
            return -7; // LIBUSB_ERROR_TIMEOUT
        // One IN transfer takes one whole reply off the queue, so two replies are never joined. A
        // reply longer than `length` is cut to it.
        const QByteArray reply = m_replies.takeFirst();
        memcpy(data, reply.constData(), size_t(qMin(length, reply.size())));
        *transferred = qMin(length, reply.size());
        return 0;
    }
    int clearHalt(Handle, unsigned char) override { return 0; }
    // The port thread closes the device after the processor is gone; the
    // stand-in must outlive that.
    bool released() const { return m_inUse.load() == 0; }

private:
    // Atomic because the port thread may still lower it while the test thread polls released().
    std::atomic<int> m_inUse{0};
    SimEngine *m_engine;
    int m_stream = 0;
    // Guards m_replies, which is filled from the reply signal and emptied by bulkTransfer,
    // possibly on different threads.
    QMutex m_lock;
    QList<QByteArray> m_replies;
};

// All the fields are compared, so another write to the same address is not mistaken for this one.
// The data is built with an explicit count because a QByteArray made from the literal "\0" would
// be empty and never match the single zero byte.
bool isArrangeWrite(const SimFrame &f)
{
    return f.op == 1 && f.dest == 0xFF && f.address == SimEngine::ArrangeAddress && f.length == 1
        && f.data == QByteArray(1, '\0') && f.src == 0xFE;
}

// Reads sent to the second device of a cascade have another `dest` and do not match, so with two
// devices a handshake cycle still counts once.
bool isModelRead(const SimFrame &f)
{
    return f.op == 0 && f.address == SimEngine::ModelAddress && f.dest == 0;
}

// Index of the first frame matching `test` from `from` on, or -1.
int indexOf(const QList<SimFrame> &frames, const std::function<bool(const SimFrame &)> &test, int from = 0)
{
    for (int i = from; i < frames.size(); ++i)
        if (test(frames.at(i)))
            return i;
    return -1;
}

} // namespace

class TestControllerProbe : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void arrangeWriteLeadsEveryProbe_data();
    void arrangeWriteLeadsEveryProbe();
    void knownControllerProbe_data();
    void knownControllerProbe();
    void requestsDuringAPass();
    void requestDroppedWhileProbingIsOff();

private:
    // `start` chooses how the pass begins: true calls run(), false asks a processor that has
    // already run for a reconnect without the skip.
    bool runPass(ControllerProcessor *processor, bool start);
    static bool startSim(SimControllerThread *sim, const char *address);
};

// Brings up a simulator on its own loopback address with a cascade of two devices. The tests read
// these settings back from the row as equipTypeCount 2, moduleID 0x6101 and packageMaxSize 1024.
// Returns false if the simulator cannot start, in which case no cascade is set.
bool TestControllerProbe::startSim(SimControllerThread *sim, const char *address)
{
    SimOptions options;
    options.address = QHostAddress(QString::fromLatin1(address));
    options.udp = true;
    if (!sim->start(options))
        return false;
    sim->engine()->setCascade(2, 0x6101, 1024);
    return true;
}

namespace {

// Gives the number of handshake cycles in the logged pass: an unchanged controller yields 1, one
// that keeps failing to match yields 3.
int modelReadsOfFirstDevice(const QList<SimFrame> &frames)
{
    int n = 0;
    for (const SimFrame &f : frames)
        n += isModelRead(f) ? 1 : 0;
    return n;
}

int arrangeWrites(const QList<SimFrame> &frames)
{
    int n = 0;
    for (const SimFrame &f : frames)
        n += isArrangeWrite(f) ? 1 : 0;
    return n;
}

} // namespace

void TestControllerProbe::initTestCase()
{
    // Skipping in initTestCase skips the whole class. An unset variable reads as empty and so
    // skips too; the tests run only where the caller has declared the namespace private.
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
}

bool TestControllerProbe::runPass(ControllerProcessor *processor, bool start)
{
    // The spy's wait() counts only signals that arrive after it is called, so it relies on the
    // pass completing from the event loop and not inside run() or ConnectEquipment().
    QSignalSpy done(processor, &ControllerProcessor::CompleteConnectAllEquipment);
    if (start)
        processor->run();
    else
        processor->ConnectEquipment(false);
    return done.wait(PassMs);
}

void TestControllerProbe::arrangeWriteLeadsEveryProbe_data()
{
    QTest::addColumn<QString>("transport");
    QTest::newRow("tcp") << QStringLiteral("tcp");
    QTest::newRow("serial") << QStringLiteral("serial");
    QTest::newRow("usb") << QStringLiteral("usb");
}

void TestControllerProbe::arrangeWriteLeadsEveryProbe()
{
    QFETCH(QString, transport);
    SimControllerThread sim;
    SimOptions options;
    options.address = QHostAddress(QStringLiteral("127.0.0.2"));
    options.tcp = transport == QLatin1String("tcp");
    // The network row turns on TCP and UDP together; the serial and USB rows leave both off, so
    // their controller can be found on the one transport under test.
    options.udp = options.tcp;
    options.pty = transport == QLatin1String("serial");
    QVERIFY(sim.start(options));
    sim.engine()->setCascade(2, 0x6101, 1024);
    QString port;
    std::unique_ptr<EngineUsb> usb;
    if (transport == QLatin1String("tcp")) {
        port = sim.controller()->networkPortName();
    } else if (transport == QLatin1String("serial")) {
        port = sim.controller()->ptyPath();
        qputenv("KIVO_SERIAL_PORTS", QFile::encodeName(port));
    } else {
        // The unique_ptr keeps ownership; the backend gets a plain pointer, which has to be
        // withdrawn before the object is deleted.
        usb.reset(new EngineUsb(sim.engine()));
        UsbBackend::setInstance(usb.get());
        port = QStringLiteral("USB.Port.1.Hub.20");
    }
    const auto restore = qScopeGuard([] {
        UsbBackend::setInstance(nullptr);
        qunsetenv("KIVO_SERIAL_PORTS");
    });

    {
        // The inner scope destroys the processor before released() is polled below; the port
        // thread gives the device back only after that.
        ControllerProcessor processor;
        // A new row: the first probe of a port just found.
        QVERIFY(runPass(&processor, true));
        QVERIFY(processor.equipmentTable().contains(port));
        QCOMPARE(processor.equipmentTable().value(port)->equipTypeCount(), 2);
        QList<SimFrame> frames = sim.engine()->frames();
        const int firstArrange = indexOf(frames, isArrangeWrite);
        // A missing model read gives -1, which also fails the comparison with firstArrange.
        const int firstModel = indexOf(frames, isModelRead);
        QVERIFY2(firstArrange >= 0, "the arrange-addresses write never reached the controller");
        QVERIFY(firstModel > firstArrange);
        // The controller gives no answer to this write, so the probe has to go on to the model
        // read without one.
        QVERIFY(!frames.at(firstArrange).answered);
        if (options.tcp)
            QCOMPARE(firstArrange, 0); // the connection's first frame

        // A known row, skipping not asked for: the write leads again.
        sim.engine()->clearLog();
        QVERIFY(runPass(&processor, false));
        frames = sim.engine()->frames();
        const int arrange = indexOf(frames, isArrangeWrite);
        QVERIFY2(arrange >= 0, "a known controller's probe lacks the arrange-addresses write");
        QVERIFY(indexOf(frames, isModelRead) > arrange);
        processor.Dispose();
    }
    if (usb)
        QTRY_VERIFY_WITH_TIMEOUT(usb->released(), 10000);
}

void TestControllerProbe::knownControllerProbe_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("cycles");
    QTest::addColumn<bool>("changed");
    QTest::newRow("unchanged") << QString() << 1 << false;
    QTest::newRow("serial number") << QStringLiteral("serial") << 3 << true;
    // The part size takes no part in matching the row: the first cycle already matches, so no
    // retries follow, yet the new size is stored and the change is reported.
    QTest::newRow("part size alone") << QStringLiteral("partsize") << 1 << true;
    QTest::newRow("device count") << QStringLiteral("count") << 3 << true;
    QTest::newRow("controller gone") << QStringLiteral("gone") << 3 << true;
}

// A known row: the arrange write unless skipped, then up to three handshake
// cycles, each one not matching the row followed by five 200 ms waits.
void TestControllerProbe::knownControllerProbe()
{
    QFETCH(QString, change);
    QFETCH(int, cycles);
    QFETCH(bool, changed);
    SimControllerThread sim;
    QVERIFY(startSim(&sim, "127.0.0.2"));
    const QString port = sim.controller()->networkPortName();
    ControllerProcessor processor;
    QList<int> waits;
    // Replaces the real waits: each is recorded and returns at once, so the test checks the
    // probe's timing without spending it.
    processor.setWaitFunction([&waits](int ms) { waits.append(ms); });
    QVERIFY(runPass(&processor, true));
    QVERIFY(processor.equipmentTable().contains(port));

    if (change == QLatin1String("serial"))
        sim.engine()->setDeviceSerial(0, QByteArray::fromHex("0102030405060708"));
    else if (change == QLatin1String("partsize"))
        sim.engine()->setCascade(2, 0x6101, 512);
    else if (change == QLatin1String("count"))
        sim.engine()->setCascade(1, 0x6101, 1024);
    else if (change == QLatin1String("gone"))
        sim.engine()->setPersistentFault(SimFault{SimFault::Refuse, 1});
    // The first pass stored the old values in the row; clearing the log and the waits leaves just
    // what the second pass does.
    sim.engine()->clearLog();
    waits.clear();
    QSignalSpy changes(&processor, &ControllerProcessor::EquipmentChangeEvent);
    QVERIFY(runPass(&processor, false));

    // One 100 ms wait opens every case. A match in the first cycle adds nothing, so cycles 1 gives
    // {100}; three failed cycles add 5 * 3 = 15 waits of 200 ms.
    QList<int> expected{100};
    for (int i = 0; i < 5 * (cycles == 1 ? 0 : cycles); ++i)
        expected.append(200);
    QCOMPARE(waits, expected);
    // Frames the controller refuses are logged as well, so the "gone" case also shows its three
    // attempts.
    QCOMPARE(modelReadsOfFirstDevice(sim.engine()->frames()), cycles);
    QCOMPARE(changes.size(), changed ? 1 : 0);
    if (change == QLatin1String("gone")) {
        QVERIFY(!processor.equipmentTable().contains(port));
        return;
    }
    // value() gives a null pointer for an absent port, hence the check before the row is used.
    const SeverEquipmentInfo *row = processor.equipmentTable().value(port);
    QVERIFY(row);
    QCOMPARE(row->firstSenderSN(), change == QLatin1String("serial") ? QStringLiteral("0102030405060708")
                                                                     : QStringLiteral("000aff102030405b"));
    QCOMPARE(row->packageMaxSize(), change == QLatin1String("partsize") ? 512 : 1024);
    QCOMPARE(row->equipTypeCount(), change == QLatin1String("count") ? 1 : 2);
    processor.Dispose();
}

// Requests made while a pass probes (the server stub's calls arrive on the
// same thread, here from inside the probe's waits).
void TestControllerProbe::requestsDuringAPass()
{
    SimControllerThread first;
    SimControllerThread second;
    QVERIFY(startSim(&first, "127.0.0.2"));
    QVERIFY(startSim(&second, "127.0.0.3"));
    ControllerProcessor processor;
    std::function<void()> onFirstWait;
    processor.setWaitFunction([&onFirstWait](int) {
        if (onFirstWait) {
            // The callback is copied and disarmed before it runs, so a wait it causes cannot run
            // it again, and clearing the variable does not destroy the function being executed.
            const auto call = onFirstWait;
            onFirstWait = nullptr;
            call();
        }
    });
    QVERIFY(runPass(&processor, true));
    QCOMPARE(processor.equipmentTable().size(), 2);

    // A reconnect asked with true during the pass: the known controllers
    // still to come skip the arrange write; no second pass is queued.
    first.engine()->clearLog();
    second.engine()->clearLog();
    onFirstWait = [&processor] { processor.ConnectEquipment(true); };
    QSignalSpy begins(&processor, &ControllerProcessor::BeginConnectAllEquipment);
    QVERIFY(runPass(&processor, false));
    QCOMPARE(begins.size(), 1);
    // The call came during the first controller's probe, after its arrange write had gone out, so
    // that one still counts 1 and the next controller 0.
    QCOMPARE(arrangeWrites(first.engine()->frames()), 1);
    QCOMPARE(arrangeWrites(second.engine()->frames()), 0);
    // Skipping the arrange write does not skip the probe: the model is still read once.
    QCOMPARE(modelReadsOfFirstDevice(second.engine()->frames()), 1);
    QVERIFY(!begins.wait(1500));
    // The skip lasted for that pass only.
    second.engine()->clearLog();
    QVERIFY(runPass(&processor, false));
    QCOMPARE(arrangeWrites(second.engine()->frames()), 1);

    // Probing switched off during a pass: the probe under way is cancelled
    // and the remaining port reports its stored row without being probed.
    first.engine()->clearLog();
    second.engine()->clearLog();
    onFirstWait = [&processor] { processor.setAllowCurrReconnect(false); };
    QSignalSpy completes(&processor, &ControllerProcessor::CompleteConnectEquipment);
    QSignalSpy changes(&processor, &ControllerProcessor::EquipmentChangeEvent);
    QVERIFY(runPass(&processor, false));
    QCOMPARE(completes.size(), 2);
    // The cancelled probe reports its own (empty) result, the skipped port its row.
    const auto cancelled = completes.at(0).at(1).value<KivoServer::ConnectEquipmentEventArgs>();
    QCOMPARE(cancelled.moduleID(), quint16(0xFFFF));
    QCOMPARE(cancelled.equipTypeCount(), 0);
    const auto stored = completes.at(1).at(1).value<KivoServer::ConnectEquipmentEventArgs>();
    QCOMPARE(stored.portName(), second.controller()->networkPortName());
    QCOMPARE(stored.moduleID(), quint16(0x6101));
    QCOMPARE(stored.equipTypeCount(), 2);
    QCOMPARE(stored.firstSenderSN(), QStringLiteral("000aff102030405b"));
    // The cancelled probe's empty result must not overwrite the stored row; if it did, a moduleID
    // here would be 0xFFFF.
    for (const SeverEquipmentInfo *row : processor.equipmentTable())
        QCOMPARE(row->moduleID(), quint16(0x6101));
    // Probing was switched off in the first wait, before any handshake cycle, so the model was
    // never read.
    QCOMPARE(modelReadsOfFirstDevice(first.engine()->frames()), 0);
    QCOMPARE(second.engine()->frameCount(), 0);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(processor.equipmentTable().size(), 2);
    processor.Dispose();
}

void TestControllerProbe::requestDroppedWhileProbingIsOff()
{
    ControllerProcessor processor;
    // A first pass with no simulator running finishes normally. It is completed before the spies
    // are made, so whatever they record comes from the later requests.
    QVERIFY(runPass(&processor, true));
    QSignalSpy begins(&processor, &ControllerProcessor::BeginConnectAllEquipment);
    QSignalSpy completes(&processor, &ControllerProcessor::CompleteConnectAllEquipment);
    processor.setAllowCurrReconnect(false);
    processor.ConnectEquipment(false);
    QVERIFY(!completes.wait(1500));
    // Allowed again, the dropped request does not come back.
    processor.setAllowCurrReconnect(true);
    QVERIFY(!completes.wait(1500));
    QCOMPARE(begins.size(), 0);
    QVERIFY(!processor.isConnecting());
    // A null port name starts nothing either; a named one starts a pass.
    processor.ConnectEquipment(QString());
    QVERIFY(!completes.wait(300));
    // The named port need not exist; what is checked is that a pass runs to completion.
    processor.ConnectEquipment(QStringLiteral("COM7"));
    QVERIFY(completes.wait(5000));
}

QTEST_MAIN(TestControllerProbe)
#include "tst_controllerprobe.moc"
