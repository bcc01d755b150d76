#include "cabinetbuilder.h"
#include "carddecoder.h"
#include "changecabinetmanager.h"
#include "devicebaseinfo.h"
#include "screendatasender.h"
#include "serverfixture.h"

#include <QtTest>

#include <algorithm>
#include <functional>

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

// The rectangle the cabinets cover on the canvas.
QRect box(const QList<CabinetInfo *> &list)
{
    QRect r;
    for (const CabinetInfo *c : list)
        r = r.united(QRect(c->getPositionX(), c->getPositionY(), int(c->getWidth()), int(c->getHeight())));
    return r;
}

// What a card without rotation must hold for a screen, worked out from the
// screen alone: the DVI area is the screen's bounding box, each output's
// zone the box of its cabinets relative to the screen's, each receiving
// card's place relative to its zone, in connection order. Written as the
// decoder's reading of the card is, to compare the two.
QString expectedLayout(const QList<CabinetInfo *> &screen, QPoint offset, int ports)
{
    const QRect whole = box(screen);
    QStringList lines;
    lines << QStringLiteral("dvi %1x%2 (rounded %3) offset %4,%5")
                 .arg(whole.width())
                 .arg(whole.height())
                 .arg((whole.width() + 7) / 8 * 8)
                 .arg(offset.x())
                 .arg(offset.y());
    for (int p = 0; p < ports; ++p) {
        QList<CabinetInfo *> list;
        for (CabinetInfo *c : screen)
            if (c->getUnPortID() == p)
                list.append(c);
        std::sort(list.begin(), list.end(),
                  [](CabinetInfo *a, CabinetInfo *b) { return a->getUnConnectID() < b->getUnConnectID(); });
        const QRect zone = box(list);
        const QPoint at = list.isEmpty() ? QPoint() : zone.topLeft() - whole.topLeft();
        lines << QStringLiteral("output %1 zone %2,%3 %4x%5 cards %6")
                     .arg(p)
                     .arg(at.x())
                     .arg(at.y())
                     .arg(zone.width())
                     .arg(zone.height())
                     .arg(list.size());
        for (int i = 0; i < list.size(); ++i)
            lines << QStringLiteral("  card %1 at %2,%3")
                         .arg(i)
                         .arg(list.at(i)->getPositionX() - zone.x())
                         .arg(list.at(i)->getPositionY() - zone.y());
    }
    return lines.join(QLatin1Char('\n'));
}

// The same lines from what the card holds.
QString heldLayout(const SimEngine *engine, quint8 sender, int ports)
{
    const CardDecoder::SenderLayout held = CardDecoder::senderLayout(engine, sender, ports);
    QStringList lines;
    lines << QStringLiteral("dvi %1x%2 (rounded %3) offset %4,%5")
                 .arg(held.dviSize.width())
                 .arg(held.dviSize.height())
                 .arg(held.dviWidthRounded)
                 .arg(held.dviOffset.x())
                 .arg(held.dviOffset.y());
    for (const CardDecoder::OutputLayout &o : held.outputs) {
        lines << QStringLiteral("output %1 zone %2,%3 %4x%5 cards %6")
                     .arg(o.port)
                     .arg(o.zoneOffset.x())
                     .arg(o.zoneOffset.y())
                     .arg(o.zoneSize.width())
                     .arg(o.zoneSize.height())
                     .arg(o.count);
        for (int i = 0; i < o.cards.size(); ++i)
            lines << QStringLiteral("  card %1 at %2,%3").arg(i).arg(o.cards.at(i).inZone.x()).arg(o.cards.at(i).inZone.y());
    }
    return lines.join(QLatin1Char('\n'));
}

// One edit of what a delta send carries to the card, by one of the ways the
// program changes cabinets: a setter, a property as the files are read, the
// assignment of an edited copy. `step` 0 and 1 give two different values,
// so that the second edit follows a delta instead of a full send.
using Edit = std::function<void(QList<CabinetInfo *> &screen, int step)>;

} // namespace

Q_DECLARE_METATYPE(Edit)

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
    void deltaCarriesEveryEdit_data();
    void deltaCarriesEveryEdit();
    void deltaCarriesEveryTurn_data();
    void deltaCarriesEveryTurn();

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
    const SentCabinets recorded = ChangeCabinetManager::getInstace()->lastCabinets(device);
    QCOMPARE(recorded.size(), screen.size());
    for (int i = 0; i < screen.size(); ++i) {
        QCOMPARE(recorded.at(i).getPosX(), screen.at(i)->getPosX());
        QCOMPARE(recorded.at(i).getPositionY(), screen.at(i)->getPositionY());
        QCOMPARE(recorded.at(i).getRotationCenter(), screen.at(i)->getRotationCenter());
        QVERIFY(recorded.at(i).sameAs(*screen.at(i)));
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

void TestScreenDataSenderE2E::deltaCarriesEveryEdit_data()
{
    QTest::addColumn<Edit>("edit");
    // plainScreen(): 0-3 on port 0, 4-6 on port 1 (4 at its right end), 7-8 on port 3.
    QTest::newRow("x, setter") << Edit([](QList<CabinetInfo *> &s, int step) {
        s.at(8)->setPositionX(step ? 96.0 : 80.0);
    });
    QTest::newRow("y, setter, the port's zone moves") << Edit([](QList<CabinetInfo *> &s, int step) {
        s.at(4)->setPositionY(step ? 120.0 : 140.0);
    });
    QTest::newRow("x, setter, into another port's zone") << Edit([](QList<CabinetInfo *> &s, int step) {
        s.at(7)->setPositionX(step ? 40.0 : 300.0);
    });
    QTest::newRow("x and y, the assignment of an edited copy") << Edit([](QList<CabinetInfo *> &s, int step) {
        CabinetInfo edited(*s.at(2));
        edited.setPositionX(step ? 250.0 : 260.0);
        edited.setPositionY(step ? 4.0 : 8.0);
        *s.at(2) = edited;
    });
    QTest::newRow("x and y, properties of the scene file") << Edit([](QList<CabinetInfo *> &s, int step) {
        // The scene file's reader sets the exact position from the whole one.
        CabinetInfo *c = s.at(5);
        c->setProperty("ScenePosX", step ? 250 : 270);
        c->setProperty("ScenePosY", step ? 130 : 136);
        c->setPositionX(double(c->getPositionX()));
        c->setPositionY(double(c->getPositionY()));
    });
    QTest::newRow("connections swapped, properties") << Edit([](QList<CabinetInfo *> &s, int step) {
        s.at(0)->setProperty("Connect", step ? 0 : 1);
        s.at(1)->setProperty("Connect", step ? 1 : 0);
    });
    QTest::newRow("port, properties") << Edit([](QList<CabinetInfo *> &s, int step) {
        s.at(8)->setProperty("Port", step ? 3 : 2);
        s.at(8)->setProperty("Connect", step ? 1 : 0);
    });
    QTest::newRow("port, setters, a chain's last cabinet") << Edit([](QList<CabinetInfo *> &s, int step) {
        s.at(6)->setUnPortID(qint8(step ? 1 : 0));
        s.at(6)->setUnConnectID(quint16(step ? 2 : 4));
    });
}

// Each edit, sent alone as a delta after a full send and then again after
// that delta, reaches the card's registers: a cabinet taken for unchanged
// while it changed would leave the card's old bytes.
void TestScreenDataSenderE2E::deltaCarriesEveryEdit()
{
    QFETCH(Edit, edit);
    QList<CabinetInfo *> screen = plainScreen();
    const auto drop = qScopeGuard([&screen] { qDeleteAll(screen); });
    QVERIFY(send(m_plain.get(), screen, false, false));
    QVERIFY(m_outcome.result.success);
    QCOMPARE(heldLayout(m_rig->engine(), Sender, 4), expectedLayout(screen, m_offset, 4));
    for (int step = 0; step < 2; ++step) {
        edit(screen, step);
        QVERIFY(send(m_plain.get(), screen, false, true));
        QVERIFY(m_outcome.result.success);
        QVERIFY2(!writes().isEmpty(), "the edit was sent");
        QCOMPARE(heldLayout(m_rig->engine(), Sender, 4), expectedLayout(screen, m_offset, 4));
    }
    // Nothing left to send.
    QVERIFY(send(m_plain.get(), screen, false, true));
    QCOMPARE(writes().size(), 0);
}

void TestScreenDataSenderE2E::deltaCarriesEveryTurn_data()
{
    QTest::addColumn<Edit>("edit");
    // Cabinet 0 upright, cabinet 1 turned, both on port 0.
    QTest::newRow("angle, setter") << Edit([](QList<CabinetInfo *> &s, int step) {
        s.at(1)->setRotationAngle(step ? 270 : 180);
    });
    QTest::newRow("angle, property") << Edit([](QList<CabinetInfo *> &s, int step) {
        s.at(1)->setProperty("Angle", step ? 45.0 : 135.0);
    });
    QTest::newRow("centre x, property") << Edit([](QList<CabinetInfo *> &s, int step) {
        s.at(1)->setProperty("RotationCenterX", step ? 140.0f : 160.0f);
    });
    QTest::newRow("centre y, setter") << Edit([](QList<CabinetInfo *> &s, int step) {
        s.at(1)->setRotationCenter(QPointF(153, step ? 10 : 30));
    });
    QTest::newRow("the upright one turned, setter") << Edit([](QList<CabinetInfo *> &s, int step) {
        s.at(0)->setRotationAngle(step ? 30 : 90);
        s.at(0)->setRotationCenter(64.0f, 32.0f);
    });
    QTest::newRow("x, setter") << Edit([](QList<CabinetInfo *> &s, int step) {
        s.at(1)->setPositionX(step ? 150.0 : 140.0);
    });
}

// The same on the card that turns cabinets: each cabinet's rotation record
// holds its angle in hundredths of a degree, its centre shifted by the DVI
// offset, its position relative to its port's zone and its size.
void TestScreenDataSenderE2E::deltaCarriesEveryTurn()
{
    QFETCH(Edit, edit);
    CabinetInfo *turned = makeCabinet(0, 1, 128, 0, 50, 40, 90);
    turned->setRotationCenter(153.0f, 20.0f);
    QList<CabinetInfo *> screen{makeCabinet(0, 0, 0, 0, 128, 64), turned};
    const auto drop = qScopeGuard([&screen] { qDeleteAll(screen); });
    auto compareRecords = [&] {
        QRect zone;
        for (const CabinetInfo *c : qAsConst(screen))
            zone = zone.united(QRect(c->getPositionX(), c->getPositionY(), int(c->getWidth()), int(c->getHeight())));
        for (const CabinetInfo *c : qAsConst(screen)) {
            const CardDecoder::CabinetRotation held =
                CardDecoder::cabinetRotation(m_rig->engine(), 1, 0, c->getUnConnectID());
            const QString where = QStringLiteral("cabinet %1").arg(c->getUnConnectID());
            QVERIFY2(held.angle == c->getRotationAngle(), qPrintable(where));
            QCOMPARE(held.centre, c->getRotationCenter() + QPointF(m_offset) - QPointF(zone.topLeft()));
            QCOMPARE(held.position, QPointF(c->getPositionX() - zone.x(), c->getPositionY() - zone.y()));
            QCOMPARE(held.size, QSize(int(c->getWidth()), int(c->getHeight())));
        }
        QVERIFY(CardDecoder::rotationOn(m_rig->engine(), 1));
    };
    QVERIFY(send(m_turning.get(), screen, true, false));
    QVERIFY(m_outcome.result.success);
    compareRecords();
    for (int step = 0; step < 2; ++step) {
        edit(screen, step);
        QVERIFY(send(m_turning.get(), screen, true, true));
        QVERIFY(m_outcome.result.success);
        compareRecords();
    }
}

QTEST_MAIN(TestScreenDataSenderE2E)
#include "tst_screendatasender_e2e.moc"
