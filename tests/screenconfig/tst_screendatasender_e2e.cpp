#include "cabinetbuilder.h"
#include "carddecoder.h"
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

using namespace CardDecoder;
constexpr quint8 Sender = SendingCard;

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
    const SenderLayout held = senderLayout(m_rig->engine(), 0, 4);
    // The DVI area: the width rounded up to 8 in its block beside the exact
    // width, the height and the offset.
    QVERIFY2(held.dviWidthRounded == (whole.width() + 7) / 8 * 8, qPrintable(held.describe()));
    QCOMPARE(held.dviSize, whole.size());
    QCOMPARE(held.dviOffset, m_offset);

    QMap<int, QList<CabinetInfo *>> byPort;
    for (CabinetInfo *c : screen)
        byPort[c->getUnPortID()].append(c);
    for (int p = 0; p < 4; ++p) {
        const OutputLayout &output = held.outputs.at(p);
        QList<CabinetInfo *> list = byPort.value(p);
        // An empty output's record is all zero.
        const QRect zone = list.isEmpty() ? QRect(whole.topLeft(), QSize(0, 0)) : box(list);
        QCOMPARE(output.flag, 0);
        QCOMPARE(output.zoneSize, zone.size());
        QCOMPARE(output.zoneOffset, zone.topLeft() - whole.topLeft());
        QCOMPARE(output.count, list.size());
        std::sort(list.begin(), list.end(),
                  [](CabinetInfo *a, CabinetInfo *b) { return a->getUnConnectID() < b->getUnConnectID(); });
        for (int i = 0; i < list.size(); ++i)
            QCOMPARE(output.cards.at(i).inZone,
                     QPoint(int(list.at(i)->getPositionX()), int(list.at(i)->getPositionY())) - zone.topLeft());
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
    const QList<quint32> expected{DviWidth,
                                  DviHeight,
                                  DviInfo,
                                  portRecordAddress(0),
                                  portRecordAddress(1),
                                  portRecordAddress(3),
                                  cardCountAddress(0),
                                  cardCountAddress(1),
                                  cardCountAddress(3),
                                  distributionAddress(0),
                                  distributionAddress(1),
                                  distributionAddress(3)};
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
    m_rig->engine()->injectFaultAt(DviInfo, 1, SimFault{SimFault::Refuse, 3});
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
    const SenderLayout held = senderLayout(m_rig->engine(), 1, 1);
    QCOMPARE(held.dviWidthRounded, 184);
    QCOMPARE(held.dviSize, QSize(178, 128));
    QCOMPARE(held.dviOffset, m_offset);
    const OutputLayout &output = held.outputs.first();
    QCOMPARE(output.flag, 0);
    QCOMPARE(output.zoneSize, QSize(178, 64));
    QCOMPARE(output.zoneOffset, QPoint(0, 0));
    QCOMPARE(rotatedPorts(m_rig->engine(), 1), quint16(1));
    // Zones: 128 at x 0 → 4 × 2; 50 at x 128 → (50 + 0) → 3 columns × 2 rows.
    QCOMPARE(rotationZones(m_rig->engine(), 1, 0), 14);
    QCOMPARE(rotationZones(m_rig->engine(), 1, 1), 0);
    QCOMPARE(output.count, 2);
    QCOMPARE(output.cards.at(0).inZone, QPoint(0, 0));
    QCOMPARE(output.cards.at(1).inZone, QPoint(128, 0));
    // Rotation record of the turned cabinet: angle·100, centre shifted by
    // the DVI offset, position in the port zone, size.
    const RotationRecord record = rotationRecord(m_rig->engine(), 1, 0, 1);
    RotationRecord wanted;
    wanted.angleWord = 9000;
    wanted.centreX = 169 * 10000;
    wanted.centreY = 28 * 10000;
    wanted.positionX = 128 * 10000;
    wanted.positionY = 0;
    wanted.width = 50;
    wanted.height = 40;
    wanted.zeroTail = record.zeroTail;
    QCOMPARE(record.describe(), wanted.describe());
    QVERIFY(rotationOn(m_rig->engine(), 1));
    QVERIFY(rotationRecalculated(m_rig->engine(), 1));
    // The other card is untouched.
    QCOMPARE(mem(0, 0, RotationArea, 1), QByteArray(1, '\0'));
    compareRecordWithScreen(m_turning.get(), screen);
    qDeleteAll(screen);
}

QTEST_MAIN(TestScreenDataSenderE2E)
#include "tst_screendatasender_e2e.moc"
