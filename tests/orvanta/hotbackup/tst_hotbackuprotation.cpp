// The copy of a master card's port rotation to its backup ports.
#include "fakelinkproxy.h"

#include "hardwareinteractbase.h"
#include "hotbackup/redurotationaccessor.h"

#include <QTest>

namespace {
const QString kCom = QStringLiteral("COM1");
constexpr quint32 Rotation = 0x02700000;

// Repeatable filler that differs at each position between the seeds 1, 2 and 3, so a block copied
// from the wrong source is noticed. Seed 1 starts with 32, 39, 46.
QByteArray pattern(int seed, int length)
{
    QByteArray out(length, '\0');
    for (int i = 0; i < length; ++i)
        out[i] = char((seed * 31 + i * 7 + 1) & 0xFF);
    return out;
}

BackInfo relation(int mstPort, int slvDevice, int slvPort)
{
    BackInfo r;
    r.mstComName = r.slvComName = kCom;
    r.mstDevice = 0;
    r.mstPort = qint8(mstPort);
    r.slvDevice = qint8(slvDevice);
    r.slvPort = qint8(slvPort);
    return r;
}
} // namespace

// Runs ReduRotationAccessor against a simulated link with two cards on COM1: card 0 is the master,
// card 1 the backup. init() fills their memory, run() starts a copy and waits for its report, and
// the tests then read the memory of card 1 or the number of requests. Replies can be shortened,
// failed or held by tag to stop the copy at a chosen step.
class TestHotBackupRotation : public QObject
{
    Q_OBJECT
private:
    FakeLinkProxy *m_proxy = nullptr;
    QList<bool> m_reports;

    CardKey card(int index) const { return SimulatedCardMemory::sender(kCom, quint8(index)); }
    QByteArray bytes(int index, quint32 offset, int length) const
    {
        return m_proxy->memory().bytes(card(index), Rotation + offset, length);
    }
    // True only if the copy started and reported exactly once; whether it succeeded is left in
    // m_reports. The accessor is gone when this returns.
    bool run(const QList<BackInfo> &relations)
    {
        m_reports.clear();
        ReduRotationAccessor accessor(m_proxy);
        if (!accessor.copyRotation(kCom, 0, relations, [this](bool ok) { m_reports << ok; }))
            return false;
        if (!QTest::qWaitFor([this] { return !m_reports.isEmpty(); }, 10000))
            return false;
        // Leaves time for a second report, which would otherwise go unnoticed.
        QTest::qWait(10);
        return m_reports.size() == 1;
    }

private slots:
    void init()
    {
        m_proxy = new FakeLinkProxy;
        m_proxy->start();
        m_proxy->memory().addCard(card(0));
        m_proxy->memory().addCard(card(1));
        // Master: rotation on for ports 0 and 2; two cards on port 0, one on port 2.
        QByteArray enable(32, '\0');
        enable[0] = char(0xA8);
        // One bit for each port: 0x05 is binary 101, ports 0 and 2.
        enable[1] = char(0x05);
        m_proxy->memory().setBytes(card(0), Rotation, enable);
        m_proxy->memory().setBytes(card(0), 0x03100000, QByteArray::fromHex("0200"));
        m_proxy->memory().setBytes(card(0), 0x03100040, QByteArray::fromHex("0100"));
        m_proxy->memory().setBytes(card(0), Rotation + 4096, pattern(1, 64));
        // The parameter blocks of the ports lie 8192 bytes apart, with 32 bytes for each card: 64
        // for the two cards on port 0, 32 for the one on port 2.
        m_proxy->memory().setBytes(card(0), Rotation + 4096 + 2 * 8192, pattern(2, 32));
        m_proxy->memory().setBytes(card(0), Rotation + 304, pattern(3, 239));
        // The backup card already rotates its port 0.
        QByteArray slave(32, '\0');
        slave[1] = char(0x01);
        m_proxy->memory().setBytes(card(1), Rotation, slave);
    }
    void cleanup()
    {
        // The time scale is shared by the whole process, so the shortened one from the deadline
        // test must not reach later tests.
        HardwareInteractBase::setTimeScale(1.0);
        delete m_proxy;
    }

    void rotatedPortsReachTheirBackupPorts()
    {
        // Port 1 of the master is not rotated: its relation copies nothing.
        QVERIFY(run({relation(0, 1, 1), relation(1, 1, 2), relation(2, 1, 3)}));
        QCOMPARE(m_reports, QList<bool>{true});
        const QByteArray load = pattern(3, 239);
        // Load entries take 12 bytes a port, so master port 0 lands at offset 12 for backup port
        // 1, and master port 2 at offset 36 for backup port 3. Offset 24, backup port 2, stays
        // zero.
        QCOMPARE(bytes(1, 304 + 12, 12), load.mid(0, 12));
        QCOMPARE(bytes(1, 304 + 36, 12), load.mid(24, 12));
        QCOMPARE(bytes(1, 304 + 24, 12), QByteArray(12, '\0'));
        // A second table starts at 512, which is 208 bytes into the block from 304, with 2 bytes a
        // port.
        QCOMPARE(bytes(1, 512 + 2, 2), load.mid(208, 2));
        QCOMPARE(bytes(1, 512 + 6, 2), load.mid(212, 2));
        QCOMPARE(bytes(1, 4096 + 8192, 64), pattern(1, 64));
        QCOMPARE(bytes(1, 4096 + 3 * 8192, 32), pattern(2, 32));
        QCOMPARE(bytes(1, 4096 + 2 * 8192, 32), QByteArray(32, '\0'));
        // The port that was already on is kept: 0x01 for port 0, joined with 0x02 and 0x08 for
        // ports 1 and 3, gives 0x0B.
        QCOMPARE(bytes(1, 0, 3), QByteArray::fromHex("A80B00"));
        QCOMPARE(bytes(1, 4, 1), QByteArray::fromHex("A8"));
    }

    void rotationOffCopiesNothing()
    {
        m_proxy->memory().setBytes(card(0), Rotation, QByteArray(1, '\0'));
        QVERIFY(run({relation(0, 1, 1)}));
        QCOMPARE(m_reports, QList<bool>{true});
        // The enable block is the only read; with rotation off there is nothing to do, which
        // counts as success.
        QCOMPARE(m_proxy->requestCount(), 1);
    }

    void failuresEndWithOneReport_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("shortReply");
        QTest::newRow("short enable block") << "ReadMasterRotationEnableFlag" << true;
        QTest::newRow("short load information") << "ReadRotationPortLoadInfo" << true;
        QTest::newRow("parameter write") << "WritePortRotationPara" << false;
        QTest::newRow("final flags") << "WRITE_PORT_ROTATE_ENABLE" << false;
    }

    // The relation uses master port 0, which is rotated, so the copy gets as far as the step that
    // is disturbed.
    void failuresEndWithOneReport()
    {
        QFETCH(QString, tag);
        QFETCH(bool, shortReply);
        if (shortReply)
            m_proxy->replyWhen(FakeLinkProxy::tagIs(tag), QByteArray(5, char(0xA8)));
        else
            m_proxy->failWhen(FakeLinkProxy::tagIs(tag), CommResults::timeout, PackageResults::timeOut);
        QVERIFY(run({relation(0, 1, 1)}));
        QCOMPARE(m_reports, QList<bool>{false});
    }

    void silentCardEndsAtTheDeadline()
    {
        // Shrinks waits to a two-hundredth, so 1000 ms become 5.
        HardwareInteractBase::setTimeScale(0.005);
        m_proxy->holdWhen(FakeLinkProxy::tagIs(QStringLiteral("ReadSlaveRotationEnableFlag")));
        QVERIFY(run({relation(0, 1, 1)}));
        QCOMPARE(m_reports, QList<bool>{false});
        // The late reply arrives after the accessor has been destroyed and must not produce
        // another report.
        m_proxy->releaseHeld();
        QTest::qWait(10);
        QCOMPARE(m_reports.size(), 1);
    }

    void otherCardsRelationsStartNothing()
    {
        BackInfo other = relation(0, 1, 1);
        other.mstDevice = 1;
        ReduRotationAccessor accessor(m_proxy);
        // The copy is asked for master 0, but the relation belongs to master 1, so it is refused
        // before any request is sent.
        QVERIFY(!accessor.copyRotation(kCom, 0, {other}, [this](bool ok) { m_reports << ok; }));
        QCOMPARE(m_proxy->requestCount(), 0);
    }
};

QTEST_MAIN(TestHotBackupRotation)
#include "tst_hotbackuprotation.moc"
