// The rotation zone count a sending card holds for an output of turned
// cabinets whose widths are not whole zones: the program as main.cpp
// assembles it, online through the real DeviceServer to a simulated
// controller of the model that turns cabinets, in a private network
// namespace. The cabinets are turned through the cabinet panel and sent;
// the count is read from the simulator's bytes and worked out here from
// the card's zone rule.
#include "rotatingprogram.h"

#include "carddecoder.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"

#include "devicebaseinfo.h"

#include <QtTest>

using namespace CardDecoder;

namespace {

// The card's rotation zones are 32 pixels square.
constexpr int Zone = 32;

// The zones of a turned cabinet w x h whose place in its output's row of
// turned cabinets starts at x: l = w + (x mod 16) columns' worth of
// pixels take l div 32 columns, one more for a rest of up to half a zone,
// two more for a larger rest; the rows are h over 32, rounded up.
int zones(int x, int w, int h)
{
    const int l = w + x % (Zone / 2);
    const int q = l / Zone, r = l % Zone;
    const int columns = r == 0 ? q : (r <= Zone / 2 ? q + 1 : q + 2);
    return columns * (h / Zone + (h % Zone ? 1 : 0));
}

} // namespace

class TestRotationZonesE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void zoneCountOfTheOutput_data();
    void zoneCountOfTheOutput();

private:
    SimEngine *sim() const { return m_program.controller()->engine(); }
    DeviceBaseInfo *card() const;

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
};

void TestRotationZonesE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    openRotatingProject(m_program, this, QStringLiteral("Zones"));
    m_window = m_program.window();
}

void TestRotationZonesE2E::cleanupTestCase()
{
    closeWithoutSaving(m_window);
    m_program.stop();
}

DeviceBaseInfo *TestRotationZonesE2E::card() const
{
    return firstSendingCard(m_window);
}

// The cabinet of the row on the first output, after a cabinet `x` wide
// (none for x 0), so that its place in the output's row starts at x; both
// turned a quarter and sent. The card counts the zones of both.
void TestRotationZonesE2E::zoneCountOfTheOutput_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("height");
    QTest::newRow("50 wide at 0, 40 high: 3 x 2") << 50 << 0 << 40;
    for (int width : {16, 17, 31, 33, 48, 50}) {
        for (int x : {0, 8, 15}) {
            const QByteArray name = QStringLiteral("%1 wide at %2").arg(width).arg(x).toLatin1();
            QTest::newRow(name.constData()) << width << x << 40;
        }
    }
    // Past the first half zone only its rest counts.
    QTest::newRow("31 wide at 20") << 31 << 20 << 40;
    QTest::newRow("33 wide at 20") << 33 << 20 << 40;
    QTest::newRow("48 wide at 8, one zone high") << 48 << 8 << 32;
    QTest::newRow("17 wide at 15, 65 high") << 17 << 15 << 65;
}

void TestRotationZonesE2E::zoneCountOfTheOutput()
{
    QFETCH(int, width);
    QFETCH(int, x);
    QFETCH(int, height);
    QCOMPARE(zones(0, 50, 40), 6);

    UserDriving::frameEditMode(m_window, card(), false);
    QList<UserDriving::PlacedCabinet> cabinets;
    if (x > 0)
        cabinets.append({0, 0, 100, 100, x, height});
    cabinets.append({0, cabinets.size(), 100 + x, 100, width, height});
    // One more on the second output, so that the panel turns a selection
    // of several cabinets through its common angle field.
    cabinets.append({1, 0, 100, 200, Zone, Zone});
    UserDriving::placeCabinets(m_window, card(), cabinets);
    UserDriving::frameEditMode(m_window, card(), true);
    if (QTest::currentTestFailed())
        return;
    UserDriving::turnAllCabinets(m_window, QStringLiteral("90"));
    UserDriving::frameEditMode(m_window, card(), false);
    if (QTest::currentTestFailed())
        return;
    // Counts the previous row left would pass for this one's.
    sim()->setMemory(SendingCard, 0, 0, 0, RotationArea + 0x200, QByteArray(4, char(0xFF)));
    QVERIFY(sendAndSettle(m_window));

    QVERIFY(rotationOn(sim(), 0));
    QCOMPARE(int(rotatedPorts(sim(), 0)), 0x0003);
    const int wanted = (x > 0 ? zones(0, x, height) : 0) + zones(x, width, height);
    QCOMPARE(u16(sim()->memory(SendingCard, 0, 0, 0, RotationArea + 0x200, 2), 0), wanted);
    QCOMPARE(u16(sim()->memory(SendingCard, 0, 0, 0, RotationArea + 0x202, 2), 0), zones(0, Zone, Zone));
    // The cabinets lie side by side in the output's row of turned cabinets.
    const SenderLayout layout = senderLayout(sim(), 0, 1);
    QCOMPARE(layout.outputs.at(0).cards.at(x > 0 ? 1 : 0).inZone, QPoint(x, 0));
}

QTEST_MAIN(TestRotationZonesE2E)
#include "test_rotationzones_e2e.moc"
