// A cabinet turned through the cabinet panel of the running program reaches
// the sending card as the rotation records the card documents: the program
// as main.cpp assembles it, online through the real DeviceServer to a
// simulated controller of the model that turns cabinets, in a private
// network namespace. The panel's centre buttons, typed centres and the
// angle field (typed, wrapped, stepped) are set as a user does; the
// records, the port mask, the switches, the zone counts and the rotated
// output's places are read back from the simulator's bytes by the card
// decoder and compared with what the card's layout gives for the turn
// worked out here.
#include "rotatingprogram.h"

#include "carddecoder.h"

#include "editor/cabinetcontrol.h"
#include "editor/devicecontrol.h"
#include "editor/deviceframeediting.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowediting.h"
#include "panels/cabinetpropertyframe.h"

#include "cabinetbutton.h"
#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "inputcontrols.h"
#include "messageboxanswer.h"

#include <QGraphicsView>
#include <QtTest>

#include <cmath>

using namespace CardDecoder;

namespace {

using Placed = UserDriving::PlacedCabinet;

// The screen of every row: two cabinets chained on the first output, one on
// the second, away from the canvas origin. The first output's two differ in
// height, so that turned about their own pivots their corners no longer lie
// as they did upright.
const QList<Placed> Screen{{0, 0, 200, 100, 128, 64}, {0, 1, 328, 100, 128, 128}, {1, 0, 200, 164, 128, 128}};

// The nine centre buttons' points of an unturned w x h cabinet at t.
QPointF pointOf(int button, const QPointF &t, double w, double h)
{
    const double fx[9] = {0, 0.5, 1, 0, 0.5, 1, 0, 0.5, 1};
    const double fy[9] = {0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1};
    return t + QPointF(fx[button] * w, fy[button] * h);
}

// p turned by `degrees` about c, clockwise on the screen (y grows down).
QPointF turned(const QPointF &p, const QPointF &c, double degrees)
{
    const double r = degrees * M_PI / 180.0;
    const QPointF d = p - c;
    return c + QPointF(d.x() * std::cos(r) - d.y() * std::sin(r), d.x() * std::sin(r) + d.y() * std::cos(r));
}

qint32 tenThousandths(double v)
{
    return qint32(std::trunc(v * 10000.0));
}

} // namespace

class TestRotationValuesE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void turnedCabinet_data();
    void turnedCabinet();
    void noTurnSwitchesRotationOff();

private:
    SimEngine *sim() const { return m_program.controller()->engine(); }
    ScreenScene *scene() const;
    DeviceBaseInfo *card() const;
    CabinetPropertyFrame *panel() const { return m_window->findChild<CabinetPropertyFrame *>(); }
    void place(const QList<Placed> &cabinets);
    CabinetControl *cabinetAt(int port, int index) const;
    void frameEditMode(bool enter) { UserDriving::frameEditMode(m_window, card(), enter); }
    // Every cabinet of the frame selected, the panel's common angle field shown.
    void selectAll();
    void typeAngle(const QString &typed) { UserDriving::typeCommonAngle(m_window, typed); }

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
};

void TestRotationValuesE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    openRotatingProject(m_program, this, QStringLiteral("Turned"));
    m_window = m_program.window();
    if (QTest::currentTestFailed())
        return;
    place(Screen);
}

void TestRotationValuesE2E::cleanupTestCase()
{
    closeWithoutSaving(m_window);
    m_program.stop();
}

ScreenScene *TestRotationValuesE2E::scene() const
{
    return UserDriving::currentScene(m_window);
}

DeviceBaseInfo *TestRotationValuesE2E::card() const
{
    return firstSendingCard(m_window);
}

// The cabinets of the screen, unturned, as a read-back places them.
void TestRotationValuesE2E::place(const QList<Placed> &cabinets)
{
    frameEditMode(false);
    UserDriving::placeCabinets(m_window, card(), cabinets);
}

CabinetControl *TestRotationValuesE2E::cabinetAt(int port, int index) const
{
    for (CabinetControl *c : scene()->cabinets()) {
        if (c->cabinetInfo()->getUnPortID() == port && int(c->cabinetInfo()->getUnConnectID()) == index)
            return c;
    }
    return nullptr;
}

void TestRotationValuesE2E::selectAll()
{
    CabinetControl *first = cabinetAt(0, 0);
    QVERIFY(first);
    UserDriving::selectAllCabinets(m_window);
    QCOMPARE(scene()->getSelectedCabinetsInCurrScreen().size(), Screen.size());
}

// In the card frame's edit mode a click picks every cabinet of the frame.
// The panel's centre button puts each cabinet's pivot on that point of it;
// the angle typed into the common field turns each about its own pivot to
// that angle (0 to 359). The
// card's record of each cabinet holds the angle in hundredths (the product
// in single precision, truncated), the pivot in the card's area (not
// below 0) through single precision, and the turned top-left corner less its
// output's origin (the smallest turned corner of the output's cabinets),
// both in ten-thousandths, truncated; then the size and ten zero bytes. Both
// outputs hold turned cabinets: both bits are in the port mask, the switch
// and the recalculation byte are 0xA8, and each output's cabinets lie in
// rows of up to 1024 pixels.
void TestRotationValuesE2E::turnedCabinet_data()
{
    QTest::addColumn<int>("button"); // 0 top left ... 4 centre ... 8 bottom right
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("angle");
    QTest::newRow("a quarter turn about the middle") << 4 << QStringLiteral("90") << 90;
    QTest::newRow("a half turn about the top-left corner") << 0 << QStringLiteral("180") << 180;
    QTest::newRow("the smallest turn, 1, about the bottom-right corner") << 8 << QStringLiteral("1") << 1;
    QTest::newRow("40 about the top middle") << 1 << QStringLiteral("40") << 40;
    QTest::newRow("279 about the left middle") << 3 << QStringLiteral("279") << 279;
    QTest::newRow("the largest, 359, about the top-right corner") << 2 << QStringLiteral("359") << 359;
    QTest::newRow("three quarters about the bottom middle") << 7 << QStringLiteral("270") << 270;
    QTest::newRow("30 about the bottom-left corner") << 6 << QStringLiteral("30") << 30;
}

void TestRotationValuesE2E::turnedCabinet()
{
    QFETCH(int, button);
    QFETCH(QString, typed);
    QFETCH(int, angle);
    frameEditMode(true);
    if (QTest::currentTestFailed())
        return;
    selectAll();
    if (QTest::currentTestFailed())
        return;
    CabinetPropertyFrame *p = panel();
    // Upright first, then where each shows is where it starts from.
    typeAngle(QStringLiteral("0"));
    QMap<int, QRectF> upright; // by output * 100 + chain place
    for (CabinetControl *c : scene()->cabinets()) {
        const CabinetInfo *r = c->cabinetInfo();
        QCOMPARE(r->getRotationAngle(), 0.0);
        upright.insert(r->getUnPortID() * 100 + int(r->getUnConnectID()),
                       QRectF(r->getPosX(), r->getPosY(), r->getWidth(), r->getHeight()));
    }
    QCOMPARE(upright.size(), Screen.size());
    QTest::mouseClick(p->cabinetPointButtons().at(button), Qt::LeftButton);
    typeAngle(typed);
    WAIT_COMPARE(p->cabinetAngleOverlay()->text(), QString::number(angle));
    // Leaving the edit mode moves the frame's cabinets back to where their
    // outline began, all by one offset, which changes nothing relative to
    // an output's origin.
    frameEditMode(false);
    if (QTest::currentTestFailed())
        return;
    sim()->clearLog();
    QVERIFY(sendAndSettle(m_window));

    // Worked out from the cabinets and the setting alone.
    const SenderLayout layout = senderLayout(sim(), 0, 2);
    QMap<int, QPointF> pivots, shown;
    // The card's area on the canvas begins at the smallest upright corner
    // of its cabinets.
    QPointF area(1e9, 1e9);
    for (auto it = upright.cbegin(); it != upright.cend(); ++it) {
        const QRectF &r = it.value();
        area = QPointF(qMin(area.x(), r.x()), qMin(area.y(), r.y()));
        pivots[it.key()] = pointOf(button, r.topLeft(), r.width(), r.height());
        shown[it.key()] = turned(r.topLeft(), pivots[it.key()], angle);
    }
    // What the records must hold when the cabinets' places are `places`:
    // "" when every record does, else the first that differs.
    auto difference = [&](const QMap<int, QPointF> &places) -> QString {
        QMap<int, QPointF> origins; // by output
        for (auto it = places.cbegin(); it != places.cend(); ++it) {
            const int port = it.key() / 100;
            const QPointF o = origins.value(port, QPointF(1e9, 1e9));
            origins[port] = QPointF(qMin(o.x(), it.value().x()), qMin(o.y(), it.value().y()));
        }
        for (auto it = upright.cbegin(); it != upright.cend(); ++it) {
            const int port = it.key() / 100, index = it.key() % 100;
            const QPointF origin = origins.value(port);
            const QPointF place = places.value(it.key());
            // The pivot in the card's area, not below 0.
            const QPointF pivot(qMax(0.0, pivots.value(it.key()).x() - area.x()),
                                qMax(0.0, pivots.value(it.key()).y() - area.y()));
            const RotationRecord held = rotationRecord(sim(), 0, quint8(port), index);
            // The canvas turns the corner in its own transform: the last
            // digit may fall either side of a whole ten-thousandth.
            const bool same = held.angleWord == (int(std::trunc(float(angle) * 100.0f)) & 0xFFFF)
                && held.centreX == tenThousandths(double(float(pivot.x())))
                && held.centreY == tenThousandths(double(float(pivot.y())))
                && std::abs(held.positionX - tenThousandths(place.x() - origin.x())) <= 1
                && std::abs(held.positionY - tenThousandths(place.y() - origin.y())) <= 1
                && QSize(held.width, held.height) == it.value().size().toSize() && held.zeroTail;
            if (!same) {
                return QStringLiteral("output %1 card %2 holds %3, wanted angle %4 centre %5,%6 position %7,%8")
                    .arg(port)
                    .arg(index)
                    .arg(held.describe())
                    .arg(int(std::trunc(float(angle) * 100.0f)) & 0xFFFF)
                    .arg(tenThousandths(double(float(pivot.x()))))
                    .arg(tenThousandths(double(float(pivot.y()))))
                    .arg(tenThousandths(place.x() - origin.x()))
                    .arg(tenThousandths(place.y() - origin.y()));
            }
        }
        return QString();
    };
    // Each record holds the corner where the turned cabinet's top left
    // shows, not where it stood upright.
    QCOMPARE(difference(shown), QString());

    QVERIFY(rotationOn(sim(), 0));
    QCOMPARE(int(rotatedPorts(sim(), 0)), 0x0003);
    QCOMPARE(sim()->memory(SendingCard, 0, 0, 0, RotationArea + 4, 1).toHex(), QByteArray("a8"));

    // Rotation zones of 32 pixels per output: the columns a cabinet's width
    // takes from its place in the row (a rest up to half a zone one more,
    // above it two more), times its rows.
    auto zones = [](int x, int w, int h) {
        const int l = w + x % 16;
        const int q = l / 32, r = l % 32;
        const int columns = r == 0 ? q : (r <= 16 ? q + 1 : q + 2);
        return columns * (h / 32 + (h % 32 ? 1 : 0));
    };
    const Placed &a = Screen.at(0);
    const Placed &b = Screen.at(1);
    const Placed &c = Screen.at(2);
    QCOMPARE(u16(sim()->memory(SendingCard, 0, 0, 0, RotationArea + 0x200, 2), 0),
             zones(0, a.width, a.height) + zones(a.width, b.width, b.height));
    QCOMPARE(u16(sim()->memory(SendingCard, 0, 0, 0, RotationArea + 0x202, 2), 0), zones(0, c.width, c.height));
    // The turned outputs' cabinets side by side in one row of the buffer.
    QCOMPARE(layout.outputs.at(0).count, 2);
    QCOMPARE(layout.outputs.at(0).cards.at(0).inZone, QPoint(0, 0));
    QCOMPARE(layout.outputs.at(0).cards.at(1).inZone, QPoint(a.width, 0));
    QCOMPARE(layout.outputs.at(1).cards.at(0).inZone, QPoint(0, 0));
}

// With no cabinet turned the card's rotation switch is off, and the
// outputs' places are those in their zones again.
void TestRotationValuesE2E::noTurnSwitchesRotationOff()
{
    for (const QString &typed : {QStringLiteral("45"), QStringLiteral("0")}) {
        frameEditMode(true);
        if (QTest::currentTestFailed())
            return;
        selectAll();
        if (QTest::currentTestFailed())
            return;
        typeAngle(typed);
        frameEditMode(false);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(sendAndSettle(m_window));
        QCOMPARE(rotationOn(sim(), 0), typed != QStringLiteral("0"));
    }
    const SenderLayout layout = senderLayout(sim(), 0, 2);
    QCOMPARE(layout.outputs.at(0).cards.at(0).inZone, QPoint(0, 0));
    QCOMPARE(layout.outputs.at(0).cards.at(1).inZone, QPoint(Screen.at(1).x - Screen.at(0).x, 0));
}

QTEST_MAIN(TestRotationValuesE2E)
#include "test_rotationvalues_e2e.moc"
