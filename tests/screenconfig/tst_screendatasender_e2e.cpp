#include "cabinetbuilder.h"
#include "changecabinetmanager.h"
#include "devicebaseinfo.h"
#include "screendatasender.h"
#include "serverfixture.h"

#include <QtTest>

#include <algorithm>

// Screen data sent through the real link proxy and DeviceServer to the
// simulated controller; the card's registers are read back from the
// simulator and compared with what the screen should give.
namespace {

constexpr quint8 Sender = 0;

struct Outcome
{
    int calls = 0;
    HardwareOperResultEventArgs result;
};

void recordAndDelete(void *sender, HardwareOperResultEventArgs result, void *user)
{
    auto *o = static_cast<Outcome *>(user);
    ++o->calls;
    o->result = result;
    delete static_cast<ScreenDataSender *>(sender);
}

QByteArray u16(int v)
{
    QByteArray b(2, '\0');
    b[0] = char(v & 0xFF);
    b[1] = char((v >> 8) & 0xFF);
    return b;
}

// Port 0: four 128×128 cabinets in a row; port 1: three below, wired right
// to left; port 3: two 64×64 cabinets further down. Port 2 stays empty.
QList<CabinetInfo *> plainScreen()
{
    return {makeCabinet(0, 0, 0, 0, 128, 128),     makeCabinet(0, 1, 128, 0, 128, 128),
            makeCabinet(0, 2, 256, 0, 128, 128),   makeCabinet(0, 3, 384, 0, 128, 128),
            makeCabinet(1, 0, 384, 128, 128, 128), makeCabinet(1, 1, 256, 128, 128, 128),
            makeCabinet(1, 2, 128, 128, 128, 128), makeCabinet(3, 0, 0, 256, 64, 64),
            makeCabinet(3, 1, 64, 256, 64, 64)};
}

} // namespace

class TestScreenDataSenderE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void fullSendLoadsTheLayout();
    void deltaSendsOnlyTheMove();
    void failedDeltaIsSentAgain();
    void rotatedScreen();

private:
    bool send(DeviceBaseInfo *device, QList<CabinetInfo *> &screen, bool rotate, bool onlyChanged);
    QByteArray mem(quint8 dest, quint8 port, quint32 address, int length) const
    {
        return m_rig->engine()->memory(Sender, dest, port, 0, address, length);
    }
    void compareWithScreen(const QList<CabinetInfo *> &screen);
    void compareRecordWithScreen(DeviceBaseInfo *device, const QList<CabinetInfo *> &screen);
    QList<SimFrame> writes() const;

    std::unique_ptr<LinkRig> m_rig;
    std::unique_ptr<DeviceBaseInfo> m_plain;
    std::unique_ptr<DeviceBaseInfo> m_turning;
    QList<CabinetInfo *> m_screen;
    Outcome m_outcome;
    QPoint m_offset{16, 8};
};

void TestScreenDataSenderE2E::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    m_rig.reset(new LinkRig(QStringLiteral("127.0.0.7")));
    QVERIFY(m_rig->start(2, 0x6101, 1024));
    m_plain.reset(new DeviceBaseInfo(0, m_rig->port(), 0, false, 16));
    m_turning.reset(new DeviceBaseInfo(0, m_rig->port(), 1, false, 16));
    m_screen = plainScreen();
}

void TestScreenDataSenderE2E::cleanupTestCase()
{
    qDeleteAll(m_screen);
    ChangeCabinetManager::deleteInstace();
    m_rig.reset();
}

bool TestScreenDataSenderE2E::send(DeviceBaseInfo *device, QList<CabinetInfo *> &screen, bool rotate,
                                   bool onlyChanged)
{
    m_outcome = Outcome();
    m_rig->engine()->clearLog();
    auto *sender = new ScreenDataSender(m_rig->proxy());
    if (!sender->setDevice(device, m_offset, &screen, rotate, onlyChanged)
        || !sender->beginSend(recordAndDelete, &m_outcome)) {
        delete sender;
        return false;
    }
    return QTest::qWaitFor([this] { return m_outcome.calls > 0; }, 20000);
}

QList<SimFrame> TestScreenDataSenderE2E::writes() const
{
    QList<SimFrame> out;
    const QList<SimFrame> all = m_rig->engine()->frames();
    for (const SimFrame &f : all)
        if (!f.data.isEmpty())
            out.append(f);
    return out;
}

// What the card should hold for a screen without rotation: the DVI area is
// the screen's bounding box; each port's record is its own bounding box
// relative to the screen's; each cabinet's position is relative to its port.
void TestScreenDataSenderE2E::compareWithScreen(const QList<CabinetInfo *> &screen)
{
    auto box = [](const QList<CabinetInfo *> &list) {
        QRect r;
        for (const CabinetInfo *c : list)
            r = r.united(QRect(c->getPositionX(), c->getPositionY(), int(c->getWidth()), int(c->getHeight())));
        return r;
    };
    const QRect whole = box(screen);
    QByteArray dvi = u16((whole.width() + 7) / 8 * 8) + u16(whole.height()) + u16(m_offset.x()) + u16(m_offset.y())
                     + u16(whole.width());
    QCOMPARE(mem(0, 0, 0x02000024, 10).toHex(), dvi.toHex());
    QCOMPARE(mem(0, 0, 0x0200002C, 2), u16(whole.width()));
    QCOMPARE(mem(0, 0, 0x02000026, 2), u16(whole.height()));

    QMap<int, QList<CabinetInfo *>> byPort;
    for (CabinetInfo *c : screen)
        byPort[c->getUnPortID()].append(c);
    for (int p = 0; p < 4; ++p) {
        QList<CabinetInfo *> list = byPort.value(p);
        const QRect zone = box(list);
        const QByteArray record = list.isEmpty() ? QByteArray(9, '\0')
                                                 : QByteArray(1, '\0') + u16(zone.width()) + u16(zone.height())
                                                       + u16(zone.x() - whole.x()) + u16(zone.y() - whole.y());
        QCOMPARE(mem(0, 0, 0x02000050 + 9 * p, 9).toHex(), record.toHex());
        QCOMPARE(mem(0, 0, 0x03100000 + 32 * p, 2), u16(list.size()));
        std::sort(list.begin(), list.end(),
                  [](CabinetInfo *a, CabinetInfo *b) { return a->getUnConnectID() < b->getUnConnectID(); });
        QByteArray positions;
        for (const CabinetInfo *c : qAsConst(list))
            positions += u16(c->getPositionX() - zone.x()) + u16(c->getPositionY() - zone.y());
        QCOMPARE(mem(0, quint8(p), 0x03000000 + 0x1000 * p, positions.size()).toHex(), positions.toHex());
    }
}

// The change detection keeps the cabinets as given, not as laid out for
// the card (the layout moves positions and rotation centres).
void TestScreenDataSenderE2E::compareRecordWithScreen(DeviceBaseInfo *device, const QList<CabinetInfo *> &screen)
{
    const QList<CabinetInfo *> recorded = ChangeCabinetManager::getInstace()->lastCabinets(device);
    QCOMPARE(recorded.size(), screen.size());
    for (int i = 0; i < screen.size(); ++i) {
        QVERIFY(recorded.at(i) != screen.at(i));
        QCOMPARE(recorded.at(i)->getPosX(), screen.at(i)->getPosX());
        QCOMPARE(recorded.at(i)->getPositionY(), screen.at(i)->getPositionY());
        QCOMPARE(recorded.at(i)->getRotationCenter(), screen.at(i)->getRotationCenter());
        QVERIFY(*recorded.at(i) == *screen.at(i));
    }
}

void TestScreenDataSenderE2E::fullSendLoadsTheLayout()
{
    QVERIFY(send(m_plain.get(), m_screen, false, false));
    QCOMPARE(m_outcome.calls, 1);
    QVERIFY(m_outcome.result.success);
    compareWithScreen(m_screen);

    // The steps' order on the wire.
    QList<quint32> addresses;
    const QList<SimFrame> frames = writes();
    for (const SimFrame &f : frames)
        addresses.append(f.address);
    const QList<quint32> expected{0x0200002C, 0x02000026, 0x02000024, 0x02000050, 0x02000059, 0x0200006B,
                                  0x03100000, 0x03100020, 0x03100060, 0x03000000, 0x03001000, 0x03003000};
    QCOMPARE(addresses, expected);
    compareRecordWithScreen(m_plain.get(), m_screen);
}

void TestScreenDataSenderE2E::deltaSendsOnlyTheMove()
{
    m_screen.last()->setPositionX(80.0);
    QVERIFY(send(m_plain.get(), m_screen, false, true));
    QVERIFY(m_outcome.result.success);
    compareWithScreen(m_screen);
    // DVI (3), port 3's record, one position run: no counts.
    QCOMPARE(writes().size(), 5);
}

void TestScreenDataSenderE2E::failedDeltaIsSentAgain()
{
    m_screen.last()->setPositionX(96.0);
    // Aimed at the DVI write, the first step: the server's own frames pass.
    m_rig->engine()->injectFaultAt(0x02000024, 1, SimFault{SimFault::Refuse, 3});
    QVERIFY(send(m_plain.get(), m_screen, false, true));
    QCOMPARE(m_outcome.calls, 1);
    QVERIFY(!m_outcome.result.success);
    QCOMPARE(m_outcome.result.ackCode, 3u);
    QTest::qWait(50);
    QCOMPARE(m_outcome.calls, 1);

    QVERIFY(send(m_plain.get(), m_screen, false, true));
    QVERIFY(m_outcome.result.success);
    compareWithScreen(m_screen);
    QCOMPARE(writes().size(), 12); // nothing recorded after the failure: everything again
}

void TestScreenDataSenderE2E::rotatedScreen()
{
    CabinetInfo *turned = makeCabinet(0, 1, 128, 0, 50, 40, 90);
    turned->setRotationCenter(153.0f, 20.0f);
    QList<CabinetInfo *> screen{makeCabinet(0, 0, 0, 0, 128, 64), turned};
    QVERIFY(send(m_turning.get(), screen, true, false));
    QVERIFY(m_outcome.result.success);
    // Rows of the rotation layout: 128 + 50 < 1024, one row 178 × 64; the
    // DVI area is at least 128 × 128.
    QCOMPARE(mem(1, 0, 0x02000024, 10).toHex(), QByteArray(u16(184) + u16(128) + u16(16) + u16(8) + u16(178)).toHex());
    QCOMPARE(mem(1, 0, 0x02000050, 9).toHex(), QByteArray(QByteArray(1, '\0') + u16(178) + u16(64) + u16(0) + u16(0)).toHex());
    QCOMPARE(mem(1, 0, 0x02700001, 2), u16(1));
    // Zones: 128 at x 0 → 4 × 2; 50 at x 128 → (50 + 0) → 3 columns × 2 rows.
    QCOMPARE(mem(1, 0, 0x02700200, 4), u16(14) + u16(0));
    QCOMPARE(mem(1, 0, 0x03000000, 8), u16(0) + u16(0) + u16(128) + u16(0));
    // Rotation record of the turned cabinet: angle·100, centre shifted by
    // the DVI offset, position in the port zone, size.
    QByteArray rec = mem(1, 0, 0x02701000 + 32, 32);
    QCOMPARE(rec.left(2), u16(9000));
    auto i32 = [](int v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = char((v >> (8 * i)) & 0xFF);
        return b;
    };
    QCOMPARE(rec.mid(2, 16).toHex(), QByteArray(i32(169 * 10000) + i32(28 * 10000) + i32(128 * 10000) + i32(0)).toHex());
    QCOMPARE(rec.mid(18, 4), u16(50) + u16(40));
    QCOMPARE(mem(1, 0, 0x02700000, 1), QByteArray(1, char(0xA8)));
    QCOMPARE(mem(1, 0, 0x02700004, 1), QByteArray(1, char(0xA8)));
    // The other card is untouched.
    QCOMPARE(mem(0, 0, 0x02700000, 1), QByteArray(1, '\0'));
    compareRecordWithScreen(m_turning.get(), screen);
    qDeleteAll(screen);
}

QTEST_MAIN(TestScreenDataSenderE2E)
#include "tst_screendatasender_e2e.moc"
