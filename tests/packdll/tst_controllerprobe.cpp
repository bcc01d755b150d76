#include "controllerprocessor.h"
#include "simcontroller.h"
#include "usbbackend.h"
#include "usbcontroller.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

// The controller processor's connect passes in-process, against the
// simulated controller on each transport the probe uses; what counts is the
// frames the controller received, in its own log.
namespace {

constexpr int PassMs = 15000;

// libusb stand-in that hands each frame to a simulated controller's engine
// and returns its replies on the next IN transfers.
class EngineUsb : public UsbBackend
{
public:
    explicit EngineUsb(SimEngine *engine) : m_engine(engine)
    {
        m_stream = engine->openStream();
        QObject::connect(
            engine, &SimEngine::reply, engine,
            [this](int, const QByteArray &bytes) {
                QMutexLocker l(&m_lock);
                m_replies.append(bytes);
            },
            Qt::DirectConnection);
    }

    bool acquireContext() override { return true; }
    void releaseContext() override {}
    bool getDeviceList(QVector<Device> *list) override
    {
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
    int open(const Device &, Handle *handle) override
    {
        *handle = reinterpret_cast<Handle>(quintptr(0x1000));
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
    void close(Handle) override {}
    int bulkTransfer(Handle, unsigned char endpoint, unsigned char *data, int length, int *transferred,
                     unsigned int) override
    {
        if (endpoint == UsbController::EndpointOut) {
            *transferred = length;
            if (length > 0 && data[0] == 0x55)
                m_engine->feed(m_stream, QByteArray(reinterpret_cast<char *>(data), length));
            return 0;
        }
        QMutexLocker l(&m_lock);
        if (m_replies.isEmpty())
            return -7; // LIBUSB_ERROR_TIMEOUT
        const QByteArray reply = m_replies.takeFirst();
        memcpy(data, reply.constData(), size_t(qMin(length, reply.size())));
        *transferred = qMin(length, reply.size());
        return 0;
    }
    int clearHalt(Handle, unsigned char) override { return 0; }

private:
    SimEngine *m_engine;
    int m_stream = 0;
    QMutex m_lock;
    QList<QByteArray> m_replies;
};

bool isArrangeWrite(const SimFrame &f)
{
    return f.op == 1 && f.dest == 0xFF && f.address == SimEngine::ArrangeAddress && f.length == 1
        && f.data == QByteArray(1, '\0') && f.src == 0xFE;
}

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

private:
    bool runPass(ControllerProcessor *processor, bool start);
};

void TestControllerProbe::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
}

bool TestControllerProbe::runPass(ControllerProcessor *processor, bool start)
{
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
        usb.reset(new EngineUsb(sim.engine()));
        UsbBackend::setInstance(usb.get());
        port = QStringLiteral("USB.Port.1.Hub.20");
    }
    const auto restore = qScopeGuard([] {
        UsbBackend::setInstance(nullptr);
        qunsetenv("KIVO_SERIAL_PORTS");
    });

    {
        ControllerProcessor processor;
        // A new row: the first probe of a port just found.
        QVERIFY(runPass(&processor, true));
        QVERIFY(processor.equipmentTable().contains(port));
        QCOMPARE(processor.equipmentTable().value(port)->equipTypeCount(), 2);
        QList<SimFrame> frames = sim.engine()->frames();
        const int firstArrange = indexOf(frames, isArrangeWrite);
        const int firstModel = indexOf(frames, isModelRead);
        QVERIFY2(firstArrange >= 0, "the arrange-addresses write never reached the controller");
        QVERIFY(firstModel > firstArrange);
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
}

QTEST_MAIN(TestControllerProbe)
#include "tst_controllerprobe.moc"
