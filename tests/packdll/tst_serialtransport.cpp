/*
 * Exercises the serial transport at several levels: port listing, the ComController facade, its
 * two inner controllers and a processor on top. Ordinary ports are real pseudo-terminals, driven
 * either byte by byte through Pty or by a SimController; FTDI adapters are played by one FakeD2xx,
 * installed for the whole run and reset after each test. ComController picks its inner controller
 * from the FTDI enumerator's stored list, so the FTDI tests scan with getComDevices() before they
 * construct one.
 */
#include "comcontroller.h"
#include "commprocessor.h"
#include "fakedevice.h"
#include "serialportcatalog.h"
#include "simcontroller.h"

#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

// D2XX stand-in: one adapter list and a queue of waiting bytes per handle.
class FakeD2xx : public D2xxApi
{
public:
    // The single default adapter, listed to callers as "cu.usbserail-A1B2".
    QList<QByteArray> serials{QByteArray("A1B2")};
    int openStatus = FT_OK;
    int baud = 0;
    // Stop and parity start at -1 because 0 is the value the test expects; a setter that was never
    // called would otherwise go unnoticed.
    int bits = 0, stop = -1, parity = -1;
    int readTimeout = 0, writeTimeout = 0;
    QByteArray waiting;
    QByteArray written;
    // One entry per read call with the bytes it delivered, which shows how the transport splits
    // its reading.
    QList<int> reads;
    int closes = 0;

    int listDevices(QList<QByteArray> *out) override
    {
        *out = serials;
        return FT_OK;
    }
    int openEx(const QByteArray &serial, Handle *handle) override
    {
        // Any status other than FT_OK and an unknown serial both end as FT_DEVICE_NOT_FOUND; the
        // value put in openStatus is not itself passed on.
        if (openStatus != FT_OK || !serials.contains(serial))
            return FT_DEVICE_NOT_FOUND;
        *handle = this;
        return FT_OK;
    }
    int setBaudRate(Handle, int b) override
    {
        baud = b;
        return FT_OK;
    }
    int setDataCharacteristics(Handle, int d, int s, int p) override
    {
        bits = d;
        stop = s;
        parity = p;
        return FT_OK;
    }
    int setTimeouts(Handle, int r, int w) override
    {
        readTimeout = r;
        writeTimeout = w;
        return FT_OK;
    }
    int write(Handle, const char *bytes, int count, int *n) override
    {
        written.append(bytes, count);
        *n = count;
        return FT_OK;
    }
    int getQueueStatus(Handle, int *n) override
    {
        *n = waiting.size();
        return FT_OK;
    }
    int read(Handle, char *buffer, int count, int *got) override
    {
        // Delivers what is there, at most `count`, and never waits: 3000 waiting bytes read 1024
        // at a time come out as 1024, 1024 and 952.
        const int n = qMin(count, waiting.size());
        memcpy(buffer, waiting.constData(), size_t(n));
        waiting.remove(0, n);
        reads.append(n);
        *got = n;
        return FT_OK;
    }
    int close(Handle) override
    {
        ++closes;
        return FT_OK;
    }
};

// A raw pseudo-terminal pair owned by the test.
struct Pty
{
    int master = -1;
    int slave = -1;
    QString path;
    // If no pair can be opened, the path stays empty and the descriptors stay -1.
    Pty()
    {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) == 0) {
            termios tio{};
            tcgetattr(slave, &tio);
            // Without raw mode the terminal would echo input, hold it back until a line end and
            // translate some bytes, so binary frames would not pass unchanged.
            cfmakeraw(&tio);
            tcsetattr(slave, TCSANOW, &tio);
            path = QString::fromLocal8Bit(name);
            // The master is made non-blocking so that receive() returns at once when nothing has
            // arrived; the flags already set are kept.
            fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        }
    }
    ~Pty()
    {
        ::close(master);
        ::close(slave);
    }
    // Returns at most 64 bytes per call, and an empty array both when nothing waits and on an
    // error, so callers collect the pieces themselves.
    QByteArray receive() const
    {
        char buffer[64];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        return n > 0 ? QByteArray(buffer, int(n)) : QByteArray();
    }
    void send(const QByteArray &bytes) const
    {
        const ssize_t n = ::write(master, bytes.constData(), size_t(bytes.size()));
        Q_UNUSED(n)
    }
};

} // namespace

class TestSerialTransport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void catalogRule_data();
    void catalogRule();
    void catalogTakesExtraPorts();
    void arrivalsAppend();
    void reopenKeepsOneConnection();
    void enumeratorListsAnsweringPortsOnly();
    void processorOverPty();

    void ftdiEnumeration();
    void facadeChoosesTransport();
    void ftdiOpenSettings();
    void ftdiPollsInChunks();
    void ftdiStopFlagEndsPolling();

private:
    FakeD2xx *m_ftdi = nullptr;
};

void TestSerialTransport::initTestCase()
{
    m_ftdi = new FakeD2xx;
    // Has to happen before any enumerator or controller is used, as they reach the adapter library
    // through this instance.
    D2xxApi::setInstance(m_ftdi);
}

// Runs after each test, failed ones included. Destroying the enumerators drops their stored lists,
// so the next test starts unscanned. The fake is overwritten in place, not replaced, which keeps
// the installed pointer valid.
void TestSerialTransport::cleanup()
{
    qunsetenv(SerialPortCatalog::ExtraPortsVariable);
    ComFT232RQDeviceEnumerator::destroyInstance();
    ComCommonDeviceEnumerator::destroyInstance();
    *m_ftdi = FakeD2xx();
}

void TestSerialTransport::catalogRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("candidate");
    QTest::newRow("ttyUSB0") << "ttyUSB0" << true;
    QTest::newRow("ttyACM3") << "ttyACM3" << true;
    QTest::newRow("ttyS0-never") << "ttyS0" << false;
    QTest::newRow("ttyAMA0") << "ttyAMA0" << false;
    QTest::newRow("mac-name") << "cu.SLAB_USBtoUART" << false;
}

void TestSerialTransport::catalogRule()
{
    QFETCH(QString, name);
    QFETCH(bool, candidate);
    QCOMPARE(SerialPortCatalog::isCandidateName(name), candidate);
}

void TestSerialTransport::catalogTakesExtraPorts()
{
    // The value mixes a space after a comma, an empty item and a repeated path: the space is
    // trimmed and /tmp/a is listed once. Ports of the machine itself may be listed too, so the
    // checks look for single entries and not for the whole list.
    qputenv(SerialPortCatalog::ExtraPortsVariable, "/tmp/a, /tmp/b,,/tmp/a");
    const QStringList ports = SerialPortCatalog::candidatePorts();
    QVERIFY(ports.contains(QStringLiteral("/tmp/a")));
    QVERIFY(ports.contains(QStringLiteral("/tmp/b")));
    QCOMPARE(ports.count(QStringLiteral("/tmp/a")), 1);
    for (const QString &port : ports)
        QVERIFY2(!port.startsWith(QLatin1String("ttyS")), qPrintable(port));
}

void TestSerialTransport::arrivalsAppend()
{
    Pty pty;
    QVERIFY(!pty.path.isEmpty());
    ComController com(pty.path);
    QVERIFY(qobject_cast<ComCommonController *>(com.inner()));
    com.Open();
    QVERIFY(com.IsOpen());
    QSignalSpy arrivals(&com, &DeviceBase::ReceiveDataEvent);
    pty.send("abc");
    QVERIFY(arrivals.wait());
    pty.send("de");
    // The first three bytes have not been read yet, so the size grows from 3 to 5 instead of
    // starting again at 2.
    QTRY_COMPARE(com.getReadBufferSize(), 5);
    QByteArray out;
    QCOMPARE(com.Read(out, 0, com.getReadBufferSize()), 5);
    QCOMPARE(out, QByteArray("abcde"));

    // Bytes reach the other end too.
    QVERIFY(com.Write(QByteArray("xyz"), 1, 2, 100));
    // The write above takes 2 bytes from offset 1, so of "xyz" just "yz" is sent.
    QByteArray received;
    // The macro evaluates the expression again at each retry, so += gathers bytes that arrive in
    // pieces; once all are in, further reads add nothing.
    QTRY_COMPARE(received += pty.receive(), QByteArray("yz"));
}

void TestSerialTransport::reopenKeepsOneConnection()
{
    Pty pty;
    ComController com(QStringLiteral("/nonexistent/tty"));
    com.Open();
    QVERIFY(!com.IsOpen());
    QByteArray none;
    // A controller whose open failed answers quietly: Read gives 0 bytes and Write gives false.
    QCOMPARE(com.Read(none, 0, 1), 0);
    QVERIFY(!com.Write(QByteArray("x"), 0, 1, 10));
    // The same object is given a usable path while closed; the next Open takes the new name.
    com.inner()->setName(pty.path);
    com.Open();
    QVERIFY(com.IsOpen());
    // Opening an open controller must not connect the arrival slot again: with two connections,
    // the two sends below could raise four signals.
    com.Open();
    QVERIFY(com.IsOpen());
    QSignalSpy arrivals(&com, &DeviceBase::ReceiveDataEvent);
    pty.send("1");
    QVERIFY(arrivals.wait());
    pty.send("2");
    QTRY_COMPARE(com.getReadBufferSize(), 2);
    // One signal per arrival: the slot is connected once.
    QVERIFY(arrivals.count() <= 2);
}

void TestSerialTransport::enumeratorListsAnsweringPortsOnly()
{
    SimController answering;
    SimOptions options;
    options.tcp = false;
    options.pty = true;
    QVERIFY(answering.start(options));
    SimController silent;
    QVERIFY(silent.start(options));
    // The silent port exists and can be opened like the other, so its absence from the list can
    // only come from the missing answer.
    silent.engine()->setPersistentFault({SimFault::Silent, 0});

    qputenv(SerialPortCatalog::ExtraPortsVariable,
            (answering.ptyPath() + QLatin1Char(',') + silent.ptyPath()).toLocal8Bit());
    ComDeviceEnumrator enumerator;
    const QStringList names = enumerator.GetComDeviceList();
    QVERIFY(names.contains(answering.ptyPath()));
    QVERIFY(!names.contains(silent.ptyPath()));
    // FTDI adapters follow the serial ports.
    QCOMPARE(names.last(), QStringLiteral("cu.usbserail-A1B2"));

    const QList<SimFrame> frames = answering.engine()->frames();
    // The enumerator settles whether a port answers with a single frame.
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames.first().serial, quint8(0x90));
    QCOMPARE(frames.first().length, 6);
}

void TestSerialTransport::processorOverPty()
{
    SimController sim;
    SimOptions options;
    options.tcp = false;
    options.pty = true;
    QVERIFY(sim.start(options));
    sim.engine()->setCascade(2, 0x6101, 256);

    // Lives outside the processor's scope because the handlers write into it until the processor
    // is gone; the entries are read after that.
    Completions done;
    {
        ThirdGenerationProcessor processor;
        QVERIFY(processor.InitializeCOMController(sim.ptyPath()));
        // Initializing returns before the port is ready, so the requests wait until the processor
        // reports one.
        QVERIFY(QTest::qWaitFor([&] { return processor.commProcessor()->hasPort(); }, 5000));
        // 300 bytes exceed the part size of 256 set on the simulator, so neither the write nor the
        // read back fits in one part.
        const QByteArray value(300, '\x5A');
        QVERIFY(processor.BeginRequest(OpCodeTypes::write, 0, 1, 0xFE, 1, 3, 7, 0x0300, 0, 0, 0, value,
                                       value.size(), 2000, nullptr, nullptr, done.handler()));
        // Queued without waiting for the write. It returns the written bytes only if requests are
        // carried out in the order given, and the entry numbers checked below rest on that order
        // too.
        QVERIFY(processor.BeginRequest(OpCodeTypes::read, 0, 1, 0xFE, 1, 3, 7, 0x0300, 0, 0, 300, QByteArray(), 0,
                                       2000, nullptr, nullptr, done.handler()));
        QVERIFY(processor.BeginRequest(OpCodeTypes::read, 0, 0, 0xFE, 1, 0, 0, 0, 0x16, 0, 8, QByteArray(), 0,
                                       2000, nullptr, nullptr, done.handler()));
        QTRY_COMPARE(done.count(), 3);
    }
    const QList<Completions::Entry> entries = done.entries();
    QCOMPARE(entries.at(0).result, CommResults::ok);
    QCOMPARE(entries.at(1).result, CommResults::ok);
    QCOMPARE(entries.at(1).data, QByteArray(300, '\x5A'));
    QCOMPARE(entries.at(2).data, QByteArray::fromHex("000aff102030405c"));
}

void TestSerialTransport::ftdiEnumeration()
{
    ComFT232RQDeviceEnumerator *ftdi = ComFT232RQDeviceEnumerator::getInstance();
    // getComList() returns the stored result of the last scan and does not scan by itself; it is
    // empty until getComDevices() has run.
    QCOMPARE(ftdi->getComList(), QStringList());
    QCOMPARE(ftdi->getComDevices(), QStringList(QStringLiteral("cu.usbserail-A1B2")));
    QCOMPARE(ftdi->getComList(), QStringList(QStringLiteral("cu.usbserail-A1B2")));
}

void TestSerialTransport::facadeChoosesTransport()
{
    ComFT232RQDeviceEnumerator::getInstance()->getComDevices();
    ComController listed(QStringLiteral("cu.usbserail-A1B2"));
    QVERIFY(qobject_cast<ComFT232RQController *>(listed.inner()));
    // The name has the same form as a listed adapter but is not in the scanned list, so it is
    // treated as an ordinary serial port: the list decides, not the spelling.
    ComController unlisted(QStringLiteral("cu.usbserail-ZZZZ"));
    QVERIFY(qobject_cast<ComCommonController *>(unlisted.inner()));
}

void TestSerialTransport::ftdiOpenSettings()
{
    ComFT232RQDeviceEnumerator::getInstance()->getComDevices();
    ComController com(QStringLiteral("cu.usbserail-A1B2"));
    com.Open();
    QVERIFY(com.IsOpen());
    QCOMPARE(m_ftdi->baud, 1048576);
    QCOMPARE(m_ftdi->bits, 8);
    QCOMPARE(m_ftdi->stop, 0);
    QCOMPARE(m_ftdi->parity, 0);
    QCOMPARE(m_ftdi->readTimeout, 5);
    QCOMPARE(m_ftdi->writeTimeout, 200);
    com.Close();
    // Exactly one close for one open; closing must not reach the library twice.
    QCOMPARE(m_ftdi->closes, 1);

    // The same object is opened again, so this also shows that nothing of the earlier successful
    // open makes it look open.
    m_ftdi->openStatus = D2xxApi::FT_DEVICE_NOT_FOUND;
    com.Open();
    QVERIFY(!com.IsOpen());
    QVERIFY(!com.Write(QByteArray("x"), 0, 1, 10));
}

void TestSerialTransport::ftdiPollsInChunks()
{
    ComFT232RQDeviceEnumerator::getInstance()->getComDevices();
    ComController com(QStringLiteral("cu.usbserail-A1B2"));
    com.Open();
    QSignalSpy arrivals(&com, &DeviceBase::ReceiveDataEvent);
    QByteArray incoming(3000, '\0');
    // The pattern repeats every 251 bytes, which does not divide the 1024-byte chunk: byte 1024
    // holds 20, not 0, so a swapped or repeated chunk would show in the final comparison.
    for (int i = 0; i < incoming.size(); ++i)
        incoming[i] = char(i % 251);
    // Filled before the write, because the write starts the polling and its first poll already
    // takes data.
    m_ftdi->waiting = incoming;
    QVERIFY(com.Write(QByteArray("ping"), 0, 4, 100));
    QCOMPARE(m_ftdi->written, QByteArray("ping"));
    // One poll runs at once, the others on the poll timer.
    QCOMPARE(m_ftdi->reads, QList<int>{1024});
    // No event loop has run since the write, so the timer cannot have added a second chunk yet.
    QCOMPARE(com.getReadBufferSize(), 1024);
    QTRY_COMPARE(m_ftdi->reads, QList<int>({1024, 1024, 952}));
    // One signal per poll that brought data, matching the three reads.
    QCOMPARE(arrivals.count(), 3);
    // The whole buffer is published, not just the last poll's share.
    QCOMPARE(com.getReadBufferSize(), 3000);
    QByteArray out;
    QCOMPARE(com.Read(out, 0, com.getReadBufferSize()), 3000);
    QCOMPARE(out, incoming);
}

void TestSerialTransport::ftdiStopFlagEndsPolling()
{
    ComFT232RQDeviceEnumerator::getInstance()->getComDevices();
    ComController com(QStringLiteral("cu.usbserail-A1B2"));
    com.Open();
    QVERIFY(com.Write(QByteArray("ping"), 0, 4, 100));
    auto *inner = qobject_cast<ComFT232RQController *>(com.inner());
    QVERIFY(inner->isPolling());
    // The flag does not have to stop the polling within this call; the check below gives the event
    // loop time for it to take effect.
    com.setIsStopThread(true);
    QTRY_VERIFY(!inner->isPolling());
}

QTEST_GUILESS_MAIN(TestSerialTransport)
#include "tst_serialtransport.moc"
