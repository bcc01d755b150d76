/*
 * Runs UsbController, the device enumerator, the command wrapper maker and a whole
 * ThirdGenerationProcessor against an in-memory backend, so no USB hardware is needed. init()
 * installs a fresh FakeUsb as the UsbBackend instance before each test and cleanup() takes it away
 * again. A test scripts devices, return codes and replies through the fake's public fields, calls
 * the controller, then checks the transfer log. The contexts and handles counts rise on acquire or
 * open and fall on release or close, so zero at the end of a test means everything taken was given
 * back.
 */
#include "commprocessor.h"
#include "fakedevice.h"
#include "simengine.h"
#include "usbcontroller.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// libusb stand-in: a scripted device list, a transfer log and IN replies.
class FakeUsb : public UsbBackend
{
public:
    // For OUT transfers bytes is a copy of what was sent. For IN transfers it stays empty and
    // length is the size asked for, not the size received.
    struct Transfer
    {
        unsigned char endpoint;
        QByteArray bytes;
        int length;
    };

    // Held inside the backend calls that touch the log, counters or script. Tests set the script
    // fields directly, without it.
    QMutex lock;
    QVector<Device> devices;
    int contexts = 0;
    int openRc = 0;
    int interfaces = 2;
    int configRc = 0;
    // Indexed by interface number. A number past the end of the list claims successfully, so the
    // default leaves both interfaces claimable.
    QList<int> claimRcs{0};
    int failOutTransfer = -1; // index of the OUT transfer that fails
    // Return code and bytes for successive IN transfers, taken from the front.
    QList<QPair<int, QByteArray>> inReplies;
    QList<Transfer> transfers;
    QList<unsigned char> halts;
    // Answers each data frame with IN replies (used when inReplies is empty).
    std::function<QList<QByteArray>(const QByteArray &frame)> responder;
    int outCount = 0;
    int handles = 0;

    bool acquireContext() override
    {
        QMutexLocker l(&lock);
        ++contexts;
        return true;
    }
    void releaseContext() override
    {
        QMutexLocker l(&lock);
        --contexts;
    }
    bool getDeviceList(QVector<Device> *list) override
    {
        QMutexLocker l(&lock);
        *list = devices;
        return true;
    }
    void freeDeviceList(QVector<Device> *list) override { list->clear(); }
    // A non-zero openRc comes back before anything is counted, so a refused open needs no close to
    // keep handles balanced.
    int open(const Device &, Handle *handle) override
    {
        QMutexLocker l(&lock);
        if (openRc != 0)
            return openRc;
        // The handle is a made-up non-null value, 0x1001 for the first open. It is never
        // dereferenced here.
        ++handles;
        *handle = reinterpret_cast<Handle>(quintptr(0x1000 + handles));
        return 0;
    }
    bool configDescriptor(const Device &, int *count, int *value) override
    {
        *count = interfaces;
        *value = 1;
        return true;
    }
    int setConfiguration(Handle, int) override { return configRc; }
    void setAutoDetachKernelDriver(Handle, bool) override {}
    int claimInterface(Handle, int number) override
    {
        QMutexLocker l(&lock);
        return claimRcs.value(number, 0);
    }
    void releaseInterface(Handle, int) override {}
    void close(Handle) override
    {
        QMutexLocker l(&lock);
        --handles;
    }
    // Logs each transfer before deciding its result, so failed and timed-out transfers appear in
    // the log as well.
    int bulkTransfer(Handle, unsigned char endpoint, unsigned char *data, int length, int *transferred,
                     unsigned int) override
    {
        QMutexLocker l(&lock);
        if (endpoint == UsbController::EndpointOut) {
            transfers.append({endpoint, QByteArray(reinterpret_cast<char *>(data), length), length});
            // The index counts on through failures and across reopening, so the scripted failure
            // strikes once. With failOutTransfer at 1, transfer 0 passes, 1 fails and 2 onwards
            // pass; the default -1 matches none.
            if (outCount++ == failOutTransfer)
                return -1;
            *transferred = length;
            // The length test comes first because a zero-length packet has no data[0] to look at.
            // Replies still queued keep the responder from being asked again.
            if (length > 0 && data[0] == 0x55 && responder && inReplies.isEmpty()) {
                // Called with the lock held, and QMutex is not recursive by default: a responder
                // that called log() or another locking method of this fake would deadlock.
                const QList<QByteArray> replies = responder(QByteArray(reinterpret_cast<char *>(data), length));
                for (const QByteArray &r : replies)
                    inReplies.append({0, r});
            }
            return 0;
        }
        // Every attempt to read is logged, even with nothing queued, which lets the tests count
        // the polls a write makes.
        transfers.append({endpoint, QByteArray(), length});
        if (inReplies.isEmpty())
            return -7; // LIBUSB_ERROR_TIMEOUT
        const QPair<int, QByteArray> reply = inReplies.takeFirst();
        memcpy(data, reply.second.constData(), size_t(reply.second.size()));
        *transferred = reply.second.size();
        return reply.first;
    }
    int clearHalt(Handle, unsigned char endpoint) override
    {
        QMutexLocker l(&lock);
        halts.append(endpoint);
        return 0;
    }

    // The default ids are the ones the enumerator lists; a test passes another product id to get a
    // device that must be ignored.
    static Device device(int bus, int port, quint16 vendor = 0x0483, quint16 product = 0x5720)
    {
        Device d;
        d.bus = bus;
        d.port = port;
        d.vendorId = vendor;
        d.productId = product;
        d.descriptorOk = true;
        return d;
    }
    // Returns a copy taken under the lock, so a caller can walk it while further transfers are
    // logged.
    QList<Transfer> log()
    {
        QMutexLocker l(&lock);
        return transfers;
    }
};

// Size must be at least 2, as the 55 AA header overwrites the first two fill bytes.
QByteArray frameOfSize(int size)
{
    QByteArray f(size, '\x01');
    f[0] = char(0x55);
    f[1] = char(0xAA);
    return f;
}

} // namespace

class TestUsbTransport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void enumeration();
    void commandBlockWrapper();
    void zeroLengthPacket_data();
    void zeroLengthPacket();
    void replyFramesOnly();
    void noReplyStillWritten();
    void failedTransferClosesUntilReopened();
    void claimsFirstClaimableInterface();
    void absentControllerIsNotOpen();
    void processorOverUsb();

private:
    FakeUsb *m_usb = nullptr;
};

// Two matching devices on bus 20 and a third that differs only in product id, which enumeration()
// and absentControllerIsNotOpen() rely on.
void TestUsbTransport::init()
{
    m_usb = new FakeUsb;
    m_usb->devices = {FakeUsb::device(20, 1), FakeUsb::device(20, 2), FakeUsb::device(20, 3, 0x0483, 0x1111)};
    UsbBackend::setInstance(m_usb);
}

void TestUsbTransport::cleanup()
{
    // Cleared before the delete, so that UsbBackend is not left pointing at a destroyed fake.
    UsbBackend::setInstance(nullptr);
    delete m_usb;
    m_usb = nullptr;
}

// Names are built from port, then bus: device(20, 1) becomes USB.Port.1.Hub.20. The count of zero
// shows that listing gives back the context it takes.
void TestUsbTransport::enumeration()
{
    QCOMPARE(UsbDeviceEnumerator::GetUsbDeviceList(),
             QStringList({QStringLiteral("USB.Port.1.Hub.20"), QStringLiteral("USB.Port.2.Hub.20")}));
    QCOMPARE(m_usb->contexts, 0);
}

void TestUsbTransport::commandBlockWrapper()
{
    const QByteArray cbw = UsbCmdMaker::MakeWritePackCmd(200, QByteArray(31, '\0'));
    QCOMPARE(cbw.size(), 31);
    QCOMPARE(cbw.left(4), QByteArray("USBC"));
    // The data length sits at offset 8 in little-endian order: 200 is 0xC8, hence C8 00 00 00.
    QCOMPARE(cbw.mid(8, 4), QByteArray("\xC8\x00\x00\x00", 4));
    QCOMPARE(cbw.mid(12, 3), QByteArray("\x00\x00\x10", 3));
    QCOMPARE(quint8(cbw.at(15)), quint8(0xA2));
    QCOMPARE(cbw.mid(16, 6), QByteArray(6, '\0'));
    QCOMPARE(quint8(cbw.at(22)), quint8(0x01));
    QCOMPARE(cbw.mid(23), QByteArray(8, '\0'));
}

// A bulk transfer ends at a packet shorter than 64 bytes. 63 is short already and 65 leaves a last
// packet of 1, but 64 and 128 fill their packets exactly and need an empty one after them.
void TestUsbTransport::zeroLengthPacket_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("zlp");
    QTest::newRow("63") << 63 << false;
    QTest::newRow("64") << 64 << true;
    QTest::newRow("65") << 65 << false;
    QTest::newRow("128") << 128 << true;
}

void TestUsbTransport::zeroLengthPacket()
{
    QFETCH(int, size);
    QFETCH(bool, zlp);
    UsbController usb(QStringLiteral("USB.Port.2.Hub.20"));
    usb.Open();
    QVERIFY(usb.IsOpen());
    QVERIFY(usb.Write(frameOfSize(size), 0, size, 100));
    const QList<FakeUsb::Transfer> log = m_usb->log();
    QList<int> outLengths;
    for (const FakeUsb::Transfer &t : log)
        if (t.endpoint == UsbController::EndpointOut)
            outLengths.append(t.length);
    // A write sends the 31-byte wrapper, then the frame, then the empty packet if due: 31, 64, 0
    // for a frame of 64.
    QList<int> expected{31, size};
    if (zlp)
        expected.append(0);
    QCOMPARE(outLengths, expected);
    // Compares with the int's own bytes in memory, so this check expects a little-endian host.
    QCOMPARE(log.at(0).bytes.mid(8, 4), QByteArray(reinterpret_cast<const char *>(&size), 4));
}

void TestUsbTransport::replyFramesOnly()
{
    UsbController usb(QStringLiteral("USB.Port.1.Hub.20"));
    usb.Open();
    QSignalSpy arrivals(&usb, &DeviceBase::ReceiveDataEvent);
    const QByteArray reply = QByteArray::fromHex("aa55001100fe000000000000100000000000") + QByteArray(2, 'c');
    // A status block, a timeout and then an 18-byte header with 2 data bytes. Only the last may
    // reach the read buffer, and the timeout between must not stop the polling.
    m_usb->inReplies = {{0, QByteArray("USBS\x00\x00\x00\x00", 8)}, {-7, QByteArray()}, {0, reply}};
    QVERIFY(usb.Write(frameOfSize(20), 0, 20, 100));
    QCOMPARE(arrivals.count(), 1);
    QCOMPARE(usb.getReadBufferSize(), reply.size());
    QByteArray out;
    QCOMPARE(usb.Read(out, 0, 100), reply.size());
    QCOMPARE(out, reply);
    QCOMPARE(usb.Read(out, 0, 100), 0);
    int ins = 0;
    for (const FakeUsb::Transfer &t : m_usb->log())
        ins += t.endpoint == UsbController::EndpointIn;
    // One poll for each scripted reply: reading stops once the frame has arrived.
    QCOMPARE(ins, 3);
}

// With no reply queued each poll times out. Write() gives up after five and still reports success,
// since the frame itself went out.
void TestUsbTransport::noReplyStillWritten()
{
    UsbController usb(QStringLiteral("USB.Port.1.Hub.20"));
    usb.Open();
    QVERIFY(usb.Write(frameOfSize(20), 0, 20, 10));
    int ins = 0;
    for (const FakeUsb::Transfer &t : m_usb->log())
        ins += t.endpoint == UsbController::EndpointIn;
    QCOMPARE(ins, 5);
    QCOMPARE(usb.getReadBufferSize(), 0);
}

void TestUsbTransport::failedTransferClosesUntilReopened()
{
    UsbController usb(QStringLiteral("USB.Port.1.Hub.20"));
    usb.Open();
    // Transfer 0 is the wrapper, so the write fails halfway, with the wrapper already sent.
    m_usb->failOutTransfer = 1; // the data phase
    QVERIFY(!usb.Write(frameOfSize(20), 0, 20, 10));
    QVERIFY(!usb.IsOpen());
    QCOMPARE(m_usb->halts, QList<unsigned char>{UsbController::EndpointOut});
    // The log must not grow from here until Open(): a write on the closed controller has to fail
    // without touching the bus.
    const int transfers = m_usb->log().size();
    QVERIFY(!usb.Write(frameOfSize(20), 0, 20, 10));
    QCOMPARE(m_usb->log().size(), transfers);
    usb.Open();
    QVERIFY(usb.IsOpen());
    QVERIFY(usb.Write(frameOfSize(20), 0, 20, 10));
    usb.Close();
    // Two opens against one explicit Close(): the counts reach zero only if the failed session
    // released its context and handle too.
    QCOMPARE(m_usb->contexts, 0);
    QCOMPARE(m_usb->handles, 0);
}

void TestUsbTransport::claimsFirstClaimableInterface()
{
    // Interface 0 refuses and interface 1 accepts, so the controller must move on and report 1.
    m_usb->claimRcs = {-6, 0};
    m_usb->configRc = -6; // only logged
    UsbController usb(QStringLiteral("USB.Port.2.Hub.20"));
    usb.Open();
    QVERIFY(usb.IsOpen());
    QCOMPARE(usb.interfaceNumber(), 1);

    // Now both interfaces refuse. The first controller is still open, so the second uses the other
    // port.
    m_usb->claimRcs = {-6, -6};
    UsbController none(QStringLiteral("USB.Port.1.Hub.20"));
    none.Open();
    QVERIFY(!none.IsOpen());
}

// The device is on the bus at port 3, but its product id keeps it from being opened. The context
// taken for the search must still be released.
void TestUsbTransport::absentControllerIsNotOpen()
{
    UsbController usb(QStringLiteral("USB.Port.3.Hub.20")); // another product id
    usb.Open();
    QVERIFY(!usb.IsOpen());
    QCOMPARE(m_usb->contexts, 0);
    QByteArray out;
    QCOMPARE(usb.Read(out, 0, 10), 0);
    QVERIFY(!usb.Write(frameOfSize(20), 0, 20, 10));
}

void TestUsbTransport::processorOverUsb()
{
    // The fake answers through the simulated controller's engine.
    SimEngine engine;
    engine.setCascade(1, 0x6101, 512);
    const int stream = engine.openStream();
    auto replies = std::make_shared<QList<QByteArray>>();
    // The direct connection fills the list while feed() is running; a queued one would deliver
    // after the responder had returned. Both lambdas share ownership of the list.
    connect(
        &engine, &SimEngine::reply, &engine, [replies](int, const QByteArray &bytes) { replies->append(bytes); },
        Qt::DirectConnection);
    m_usb->responder = [&engine, stream, replies](const QByteArray &frame) {
        replies->clear();
        engine.feed(stream, frame);
        return *replies;
    };

    // Declared outside the block so that the results outlive the processor. Leaving the block
    // destroys the processor, which must release its context before the final check, while the
    // engine its replies come from still exists.
    Completions done;
    {
        ThirdGenerationProcessor processor;
        QVERIFY(processor.InitializeUSBController(QStringLiteral("USB.Port.1.Hub.20")));
        // The port may not be there yet when InitializeUSBController() returns, so the request
        // waits for it.
        QVERIFY(QTest::qWaitFor([&] { return processor.commProcessor()->hasPort(); }, 5000));
        QVERIFY(processor.BeginRequest(OpCodeTypes::read, 0, 0, 0xFE, 0, 0, 0, 0, 6, 0, 3, QByteArray(), 0, 1000,
                                       nullptr, nullptr, done.handler()));
        QTRY_COMPARE(done.count(), 1);
    }
    QCOMPARE(done.entries().first().result, CommResults::ok);
    QCOMPARE(done.entries().first().data, QByteArray("\xA8\x00\x02", 3));
    QCOMPARE(m_usb->contexts, 0);
}

QTEST_GUILESS_MAIN(TestUsbTransport)
#include "tst_usbtransport.moc"
