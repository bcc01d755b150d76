/*
 * Runs HardwareScreenConfigOper against simulated card memory and checks how it decodes a screen
 * and how it writes the screen flag. A reading test puts a 15-byte screen block, and for model
 * 0x1104 a 512-byte rotation area, into the memory; readOnce() then starts the read and waits for
 * its completion signal. The reading tests share one FakeLinkProxy, whose request log and rotation
 * area init() resets, while each of them sets the screen block itself. The last tests use links of
 * their own to let a flag write outlive the object that sent it.
 */
#include "carddecoder.h"
#include "devicebaseinfo.h"
#include "hardwarescreenconfigoper.h"

#include <fakelinkproxy.h>
#include <packagerequest.h>

#include <QSignalSpy>
#include <QtTest>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// Lets the result travel in a QVariant, which is how QSignalSpy stores it and how readOnce() gets
// it back.
Q_DECLARE_METATYPE(HardwareOperResultEventArgs)

namespace {

// Builds the screen block as the card stores it, with 16-bit values low byte first: a width of 128
// becomes 0x80, 0x00 in bytes 6 and 7. Bytes 2 to 5 stay zero.
QByteArray block(quint8 b0, quint8 b1, quint16 w, quint16 h, quint8 rows, quint8 cols, quint8 code, quint16 perPort)
{
    QByteArray b(15, '\0');
    b[0] = char(b0);
    b[1] = char(b1);
    b[6] = char(w & 0xFF);
    b[7] = char(w >> 8);
    b[8] = char(h & 0xFF);
    b[9] = char(h >> 8);
    b[10] = char(rows);
    b[11] = char(cols);
    b[12] = char(code);
    b[13] = char(perPort & 0xFF);
    b[14] = char(perPort >> 8);
    return b;
}

// Writes the low count bytes of value, lowest first. Negative values come out in two's complement:
// -500 in two bytes is 0x0C, 0xFE. The array must already reach at + count.
void put(QByteArray &bytes, int at, qint64 value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

// A link that completes every write at once on a thread of its own, so that
// the completion meets whatever the writer's thread does right after the
// send. The link owns each request it accepted and frees it after completing.
// Both sides block between writes instead of spinning: on busy cores each
// look of a spinning wait gives a whole time slice to every other task.
class RacingLink : public IOrvServerBaseProxy
{
public:
    RacingLink() : m_worker([this] { run(); }) {}
    ~RacingLink() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Set under the lock so that the worker can't miss it between testing its condition
            // and going to sleep. run() looks at the stop flag before the pending request, so a
            // user waits for the last completion before letting the link go.
            m_stop = true;
        }
        m_wake.notify_all();
        m_worker.join();
    }

    // True means the link has taken the request over; after false it has not. The slot stays
    // occupied until the completion has ended, not merely until the worker has picked the request
    // up.
    bool SendRequestWriteData(PackageRequestWriteData *request) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // One write at a time: the writer waits for each before the next.
            if (m_pending)
                return false;
            m_pending = request;
        }
        m_wake.notify_all();
        return true;
    }
    int completed() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_completed;
    }
    void waitForCompleted(int count) const
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Compares with >= because the count may already have passed the wanted value when the
        // wait begins.
        m_done.wait(lock, [&] { return m_completed >= count; });
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            // The condition is tested before sleeping as well, so a request handed over before the
            // worker gets here is still seen.
            m_wake.wait(lock, [this] { return m_stop || m_pending; });
            if (m_stop)
                return;
            PackageBase *request = m_pending;
            // The completion runs while the writer's thread goes on.
            lock.unlock();
            // The reply goes out with the signal and isn't freed here. It carries the request's
            // tag, which ties it to that request.
            auto *reply = new PackageBase;
            reply->setTag(request->getTag());
            emit request->CompleteRequestEvent(this, reply);
            PackageBase::clear(request);
            lock.lock();
            // The slot is emptied and the count raised under one lock, after the request has been
            // freed. Whoever returns from waitForCompleted() can therefore send again at once
            // without being refused.
            m_pending = nullptr;
            ++m_completed;
            m_done.notify_all();
        }
    }

    // Mutable so that the const readers can lock it.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    mutable std::condition_variable m_done;
    PackageBase *m_pending = nullptr;
    int m_completed = 0;
    bool m_stop = false;
    // Has to stay the last member: members are built in declaration order, and the thread uses the
    // mutex, conditions and flags as soon as it starts.
    std::thread m_worker;
};

} // namespace

class tst_HardwareScreenConfig : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void portBands_data();
    void portBands();
    void invalidBlocks_data();
    void invalidBlocks();
    void wiringCodes();
    void wholeScreenRotation();
    void portRotation();
    void flagWrite();
    void flagWriteOutlivesWriter_data();
    void flagWriteOutlivesWriter();
    void flagReplyMeetsWritersEnd();

private:
    bool readOnce(HardwareScreenConfigOper &oper, int model, bool &success);
    FakeLinkProxy *m_proxy = nullptr;
    CardKey m_card;
};

void tst_HardwareScreenConfig::initTestCase()
{
    // Needed for passing the result through queued connections, that is, from one thread to
    // another.
    qRegisterMetaType<HardwareOperResultEventArgs>();
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    // Sender 0 on COM2, the card that the device in readOnce() also names.
    m_card = SimulatedCardMemory::sender(QStringLiteral("COM2"), 0);
}

void tst_HardwareScreenConfig::cleanupTestCase()
{
    m_proxy->stop();
    delete m_proxy;
}

void tst_HardwareScreenConfig::init()
{
    // Tests compare absolute request counts, so the log must start empty. The zeroed rotation area
    // keeps one test's angles out of the next.
    m_proxy->clearRequests();
    m_proxy->memory().setBytes(m_card, CardDecoder::RotationArea, QByteArray(512, '\0'));
}

// Returns whether the read started and ended with exactly one completion signal; whether the read
// itself worked is passed back in success. When nothing arrives in time, success keeps the value
// the caller gave it, so callers preset it to the opposite of what they expect.
bool tst_HardwareScreenConfig::readOnce(HardwareScreenConfigOper &oper, int model, bool &success)
{
    DeviceBaseInfo device(model, QStringLiteral("COM2"), 0, true, 4);
    oper.SetProxyAndDevice(m_proxy, &device);
    // Connected before the read starts, so that a quick completion isn't lost.
    QSignalSpy spy(&oper, &HardwareScreenConfigOper::readScreenConfigComplete);
    if (!oper.beginReadScreenConfig() || !spy.wait(3000))
        return false;
    success = spy.first().at(1).value<HardwareOperResultEventArgs>().success;
    return spy.size() == 1;
}

void tst_HardwareScreenConfig::portBands_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("perPort");
    QTest::addColumn<QString>("bands"); // start-end per port
    QTest::addColumn<int>("portCols");
    QTest::addColumn<int>("portRows");
    // The screen has 4 rows of 6 cabinets. With 12 per port a port takes 12 / 6 = 2 whole rows,
    // which makes two ports, one above the other.
    QTest::newRow("horizontal") << 0 << 12 << "r0-1 r2-3" << 1 << 2;
    // Bands run along columns here: 8 / 4 = 2 whole columns per port, so three ports side by side.
    QTest::newRow("vertical") << 1 << 8 << "c0-1 c2-3 c4-5" << 3 << 1;
    // 5 cabinets don't fill a row of 6, so no whole row comes out per port; a single port then
    // takes the entire screen.
    QTest::newRow("too few per port") << 0 << 5 << "r0-3" << 1 << 1;
}

void tst_HardwareScreenConfig::portBands()
{
    QFETCH(int, code);
    QFETCH(int, perPort);
    QFETCH(QString, bands);
    QFETCH(int, portCols);
    QFETCH(int, portRows);
    m_proxy->memory().setBytes(m_card, CardDecoder::HardwareScreen, block(1, 0x55, 128, 128, 4, 6, quint8(code), quint16(perPort)));
    HardwareScreenConfigOper oper;
    bool success = false;
    QVERIFY(readOnce(oper, 0x1103, success));
    QVERIFY(success);
    QVERIFY(oper.isHasScreen());
    const ScreenDataInSoftSpace *screen = oper.getScreen();
    QCOMPARE(screen->m_scrType, ScreenDataInSoftSpace::Simply);
    QCOMPARE(int(screen->m_cabinetCol), 6);
    QCOMPARE(int(screen->m_cabinetRow), 4);
    QStringList got;
    // A band spans the full screen in the other direction, and end indices are inclusive: 5 is the
    // last of 6 columns and 3 the last of 4 rows.
    for (const OnePortLoadInfo *l : screen->m_portLoadList) {
        if (code == 0) {
            QCOMPARE(int(l->m_endCabCol), 5);
            got << QStringLiteral("r%1-%2").arg(l->m_startCabRow).arg(l->m_endCabRow);
        } else {
            QCOMPARE(int(l->m_endCabRow), 3);
            got << QStringLiteral("c%1-%2").arg(l->m_startCabCol).arg(l->m_endCabCol);
        }
        // The line type isn't the raw wiring code: code 1 is stored as 4.
        QCOMPARE(int(l->m_lineType), code == 0 ? 0 : 4);
    }
    QCOMPARE(got.join(' '), bands);
    QCOMPARE(int(screen->m_portCols), portCols);
    QCOMPARE(int(screen->m_portRows), portRows);
    // Not a rotating model: one request only.
    QCOMPARE(m_proxy->requestCount(), 1);
}

void tst_HardwareScreenConfig::invalidBlocks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Apart from its one defect each row is a usable block. The bytes 0x55, 0x00 of this one are
    // what setScreenConfigFlag() leaves on the card.
    QTest::newRow("flag cleared") << block(0x55, 0x00, 128, 128, 4, 6, 0, 12);
    QTest::newRow("zero width") << block(1, 0x55, 0, 128, 4, 6, 0, 12);
    QTest::newRow("zero rows") << block(1, 0x55, 128, 128, 0, 6, 0, 12);
    QTest::newRow("zero per port") << block(1, 0x55, 128, 128, 4, 6, 0, 0);
}

void tst_HardwareScreenConfig::invalidBlocks()
{
    QFETCH(QByteArray, bytes);
    m_proxy->memory().setBytes(m_card, CardDecoder::HardwareScreen, bytes);
    HardwareScreenConfigOper oper;
    bool success = true;
    // A rejected block still ends with one completion signal, so readOnce() returns true and the
    // failure shows in success.
    QVERIFY(readOnce(oper, 0x1103, success));
    QVERIFY(!success);
    QVERIFY(!oper.isHasScreen());
    QVERIFY(!oper.getScreen());
}

void tst_HardwareScreenConfig::wiringCodes()
{
    // Different codes may give the same wiring, as 0x80 and 9 do, so a code can't be recovered
    // from the wiring type.
    QCOMPARE(HardwareScreenConfigOper::GetScanBoardConnectType(0x80), OnePortLoadInfo::RightBottom_Vertical);
    QCOMPARE(HardwareScreenConfigOper::GetScanBoardConnectType(9), OnePortLoadInfo::RightBottom_Vertical);
    QCOMPARE(HardwareScreenConfigOper::GetScanBoardConnectType(6), OnePortLoadInfo::RightBottom_Horizontal);
    QCOMPARE(HardwareScreenConfigOper::GetScanBoardConnectType(4), OnePortLoadInfo::LeftBottom_Horizontal);
}

void tst_HardwareScreenConfig::wholeScreenRotation()
{
    m_proxy->memory().setBytes(m_card, CardDecoder::HardwareScreen, block(1, 0x55, 128, 128, 4, 6, 0, 12));
    QByteArray rotation(512, '\0');
    // Byte 0 announces a rotation and byte 3 says that it applies to the whole screen.
    rotation[0] = char(0xA8);
    rotation[3] = char(0xA8);
    // Angles are stored in hundredths of a degree: 4550 is 45.5.
    put(rotation, 32, 4550, 2);
    // A stored centre that must not be used: for whole-screen rotation the centre is the middle of
    // the screen, 6 x 128 / 2 = 384 and 4 x 128 / 2 = 256.
    put(rotation, 34, 10000 * 7, 4);
    m_proxy->memory().setBytes(m_card, CardDecoder::RotationArea, rotation);
    HardwareScreenConfigOper oper;
    bool success = false;
    QVERIFY(readOnce(oper, 0x1104, success));
    QVERIFY(success);
    // This model needs a second request, for the rotation area.
    QCOMPARE(m_proxy->requestCount(), 2);
    for (const OnePortLoadInfo *l : oper.getScreen()->m_portLoadList) {
        QVERIFY(l->m_isWholeScreenRotation);
        QCOMPARE(l->m_rotationAngle, 45.5);
        QCOMPARE(l->m_rotationCenterX, 384.0);
        QCOMPARE(l->m_rotationCenterY, 256.0);
    }
}

void tst_HardwareScreenConfig::portRotation()
{
    // Four ports of one row band each.
    m_proxy->memory().setBytes(m_card, CardDecoder::HardwareScreen, block(1, 0x55, 128, 128, 4, 6, 0, 6));
    QByteArray rotation(512, '\0');
    rotation[0] = char(0xA8);
    // One bit per port: 0x0005 selects ports 0 and 2. A port also has a flag byte of its own at 16
    // plus its number.
    put(rotation, 1, 0x0005, 2);
    rotation[16] = char(0xA8);
    rotation[18] = char(0xA8);
    rotation[19] = char(0xA8); // mask bit 3 clear: no rotation
    // Port records start at byte 48 and are 16 bytes apart. The angle comes first, in hundredths,
    // then the centre x and y in ten-thousandths: 1000, 20000 and 30000 give 10 degrees about (2,
    // 3).
    put(rotation, 48, 1000, 2);
    put(rotation, 50, 20000, 4);
    put(rotation, 54, 30000, 4);
    // Record of port 2, at 48 + 2 x 16; the negative angle checks that the two bytes are read as
    // signed.
    put(rotation, 48 + 32, -500, 2);
    put(rotation, 48 + 48, 900, 2);
    m_proxy->memory().setBytes(m_card, CardDecoder::RotationArea, rotation);
    HardwareScreenConfigOper oper;
    bool success = false;
    QVERIFY(readOnce(oper, 0x1104, success));
    QVERIFY(success);
    const QList<OnePortLoadInfo *> loads = oper.getScreen()->m_portLoadList;
    QCOMPARE(loads.size(), 4);
    QCOMPARE(loads.at(0)->m_rotationAngle, 10.0);
    QCOMPARE(loads.at(0)->m_rotationCenterX, 2.0);
    QCOMPARE(loads.at(0)->m_rotationCenterY, 3.0);
    QCOMPARE(loads.at(1)->m_rotationAngle, 0.0);
    QCOMPARE(loads.at(2)->m_rotationAngle, -5.0);
    QCOMPARE(loads.at(3)->m_rotationAngle, 0.0);

    // A second read without rotation keeps nothing of the first.
    rotation[0] = 0;
    m_proxy->memory().setBytes(m_card, CardDecoder::RotationArea, rotation);
    QVERIFY(readOnce(oper, 0x1104, success));
    QVERIFY(success);
    // The list is fetched again because the pointers in loads stem from the first read.
    QCOMPARE(oper.getScreen()->m_portLoadList.at(0)->m_rotationAngle, 0.0);

    // Rotation announced without whole-screen flag or port mask: failure, screen kept.
    rotation[0] = char(0xA8);
    put(rotation, 1, 0, 2);
    m_proxy->memory().setBytes(m_card, CardDecoder::RotationArea, rotation);
    QVERIFY(readOnce(oper, 0x1104, success));
    QVERIFY(!success);
    // Unlike a bad screen block, after which getScreen() is null, a bad rotation area fails the
    // read but leaves a screen to look at.
    QVERIFY(oper.isHasScreen());
}

void tst_HardwareScreenConfig::flagWrite()
{
    HardwareScreenConfigOper oper;
    // Without a link and a device the write is refused at once.
    QVERIFY(!oper.setScreenConfigFlag());
    DeviceBaseInfo device(0x1103, QStringLiteral("COM2"), 0, true, 4);
    oper.SetProxyAndDevice(m_proxy, &device);
    QVERIFY(oper.setScreenConfigFlag());
    // setScreenConfigFlag() returns when the write has been sent, so the card has to be polled
    // until the bytes arrive.
    QTRY_COMPARE(m_proxy->memory().bytes(m_card, CardDecoder::HardwareScreen, 2), QByteArray::fromHex("5500"));
}

// The software space writer goes as soon as it has sent the flag: the write
// still reaches the card, and a write the link never answers is freed with it.
void tst_HardwareScreenConfig::flagWriteOutlivesWriter_data()
{
    QTest::addColumn<bool>("answered");
    QTest::newRow("answered after the writer went") << true;
    QTest::newRow("link stopped before answering") << false;
}

void tst_HardwareScreenConfig::flagWriteOutlivesWriter()
{
    QFETCH(bool, answered);
    // A link of its own, because it gets stopped here and the shared one must go on serving the
    // other tests.
    FakeLinkProxy link;
    link.start();
    link.memory().addCard(m_card);
    // A set flag as starting point, so that a write that never arrived can be told from one that
    // did.
    link.memory().setBytes(m_card, CardDecoder::HardwareScreen, QByteArray::fromHex("0155"));
    link.holdWhen(FakeLinkProxy::any());
    DeviceBaseInfo device(0x1103, QStringLiteral("COM2"), 0, true, 4);
    {
        // The inner scope destroys the writer while its write is still held by the link.
        auto oper = std::make_unique<HardwareScreenConfigOper>();
        oper->SetProxyAndDevice(&link, &device);
        QVERIFY(oper->setScreenConfigFlag());
    }
    // The writer's end must not withdraw the request it has sent.
    QCOMPARE(link.heldCount(), 1);
    if (answered) {
        link.releaseHeld();
        QTRY_COMPARE(link.memory().bytes(m_card, CardDecoder::HardwareScreen, 2), QByteArray::fromHex("5500"));
    } else {
        link.stop();
        // Stopping gives up the held write without carrying it out, so the old flag stays.
        QCOMPARE(link.memory().bytes(m_card, CardDecoder::HardwareScreen, 2), QByteArray::fromHex("0155"));
    }
    QCOMPARE(link.heldCount(), 0);
}

// The writer is deleted on its thread while the link completes its flag write
// on the link's thread, many times over, so that the two meet at every point;
// nothing of a completion may be left behind (the leak checker sees it).
void tst_HardwareScreenConfig::flagReplyMeetsWritersEnd()
{
    const int rounds = 20000;
    RacingLink link;
    DeviceBaseInfo device(0x1103, QStringLiteral("COM2"), 0, true, 4);
    for (int i = 0; i < rounds; ++i) {
        auto *oper = new HardwareScreenConfigOper;
        oper->SetProxyAndDevice(&link, &device);
        QVERIFY(oper->setScreenConfigFlag());
        // Deleted straight after the send, while the link's thread may be before, inside or past
        // the completion.
        delete oper;
        // The link takes one write at a time, so the next round may not send before this one has
        // ended.
        link.waitForCompleted(i + 1);
    }
    // The loop above never runs this thread's event loop. Completions queued for it are delivered
    // here, so that what they carry is released.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(link.completed(), rounds);
}

QTEST_GUILESS_MAIN(tst_HardwareScreenConfig)
#include "tst_hardwarescreenconfig.moc"
