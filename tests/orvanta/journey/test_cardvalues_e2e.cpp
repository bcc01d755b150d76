// What reaches the cards is what the user set, worked out here from the
// cards' own formulas and layouts, never from the program's: the program
// as main.cpp assembles it, online through the real DeviceServer to a
// simulated controller of two sending cards in a private network namespace.
// The colour page's brightness, gamma (value and curve), colour
// temperature and driver-chip gain, the device page's test pictures, the
// screen's layout, the DVI offset and the hot-backup pair are read back from the simulator's bytes by the card
// decoder and compared, value by value, with what the setting must give.
#include "onlineprogram.h"
#include "hotbackuppair.h"

#include "hotbackup/hotbackupdialog.h"

#include "carddecoder.h"

#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "colour/customadjustbrightness.h"
#include "colour/customadjustgain.h"
#include "editor/cabinetcontrol.h"
#include "editor/devicecontrol.h"
#include "editor/deviceframeediting.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowediting.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "cabinetinfo.h"
#include "comboboxex.h"
#include "devicebaseinfo.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "messageboxanswer.h"

#include <QApplication>
#include <QtTest>

using namespace CardDecoder;

namespace {

// The receiving cards' grey depth and low-grey mode, which shape their
// gamma curve: the first card read (first sending card, first output) runs
// 12 bits with the first low-grey mode, the others 16 bits. Every card's
// curve is made for the first card read, whose record is the template of
// every receiving-card write.
constexpr int FirstBits = 12;
constexpr int FirstMode = 1;
constexpr int OtherBits = 16;
// Receiving cards on the first sending card's first output.
constexpr int ChainCards = 3;
// The cards' driver chip: the MBI5042B keeps its 6-bit gain value in bits
// 4 to 9 of each colour word, whose high byte also carries 0x84.
constexpr int GainChip = 0x1A;
constexpr int StartStep = 43; // what the cards hold at first, the chip's default

using Placed = UserDriving::PlacedCabinet;

} // namespace
Q_DECLARE_METATYPE(QList<Placed>)

class TestCardValuesE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void globalBrightness_data();
    void globalBrightness();
    void gamma_data();
    void gamma();
    void colourTemperature_data();
    void colourTemperature();
    void redGreenBlue_data();
    void redGreenBlue();
    void gain_data();
    void gain();
    void testPicture_data();
    void testPicture();
    void screenLayout_data();
    void screenLayout();
    void dviOffset_data();
    void dviOffset();
    void hotBackupPair();

private:
    SimEngine *sim() const { return m_program.controller()->engine(); }
    ScreenScene *scene() const;
    ColorAdjustFrame *colourPanel() const;
    DeviceBaseInfo *firstCard() const;
    void place(const QList<Placed> &cabinets);
    // Both receiving cards of the screen (first sending card, outputs 0
    // and 1, first card) hold `wanted`, waited for.
    void expectOnScreenCards(const ReceivingColour &wanted);
    ReceivingColour onCard(int sender, int port) const
    {
        return receivingColour(sim(), quint8(sender), quint8(port), 0);
    }

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    // What the screen's cards hold, as this test set it.
    ReceivingColour m_expected;
    // The gain steps the screen's cards hold (red, green, blue).
    int m_gainSteps[3] = {StartStep, StartStep, StartStep};
};

void TestCardValuesE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController(2));
    // Cards fresh from a maker: gamma 2.8, brightness 255, white 255.
    QByteArray colours = QByteArray::fromHex("1cffffffffff");
    for (int sender = 0; sender < 2; ++sender) {
        for (int port = 0; port < 2; ++port) {
            QByteArray block = receivingCardBlock(colours);
            const bool first = sender == 0 && port == 0;
            block[37] = char(first ? FirstBits : OtherBits);
            block[12] = char(GainChip);
            // The chip's colour words, as the parameter block keeps them.
            block.replace(141, 8, chipGainImage(GainChip, StartStep, StartStep, StartStep, 0).mid(3));
            if (first)
                block[179] = char(FirstMode << 4);
            sim()->setMemory(ReceivingCard, quint8(sender), quint8(port), 0, ParameterBlock, block);
        }
    }
    sim()->setReceiverCards(0, 0, ChainCards);
    for (int index = 1; index < ChainCards; ++index)
        sim()->setMemory(ReceivingCard, 0, 0, quint16(index), ParameterBlock, receivingCardBlock(colours));
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Values"), 2, 1));
    m_window = m_program.window();
    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area);
    WAIT_COMPARE_WITH_TIMEOUT(area->currentDevices().size(), 2, 20000);
    QVERIFY(firstCard());
    place({{0, 0, 0, 0, 128, 128}, {1, 0, 128, 0, 128, 128}});
    QVERIFY(sendAndSettle(m_window));
    m_expected = onCard(0, 0);
    QCOMPARE(m_expected.gammaTenths, 28);
}

void TestCardValuesE2E::cleanupTestCase()
{
    closeWithoutSaving(m_window);
    m_program.stop();
}

ScreenScene *TestCardValuesE2E::scene() const
{
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    SceneView *view = editor ? editor->currentView() : nullptr;
    return view ? view->scene() : nullptr;
}

ColorAdjustFrame *TestCardValuesE2E::colourPanel() const
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    m_window->rightTabWidget()->setCurrentIndex(1);
    auto *colour = m_window->findChild<ColourTab *>();
    return colour ? colour->colourPanel() : nullptr;
}

DeviceBaseInfo *TestCardValuesE2E::firstCard() const
{
    auto *area = m_window->findChild<MainWindowDevices *>();
    for (DeviceBaseInfo *candidate : area ? area->currentDevices() : QList<DeviceBaseInfo *>()) {
        if (candidate->getDeviceID() == 0)
            return candidate;
    }
    return nullptr;
}

// The cabinets of the screen, on the first sending card, as a read-back
// places them.
void TestCardValuesE2E::place(const QList<Placed> &cabinets)
{
    // The canvas's "clear the screen", then the new cabinets at their exact
    // positions, which the canvas takes.
    UserDriving::placeCabinets(m_window, firstCard(), cabinets);
}

void TestCardValuesE2E::expectOnScreenCards(const ReceivingColour &wanted)
{
    auto both = [this]() -> QString { return onCard(0, 0).describe() + QStringLiteral(" | ") + onCard(0, 1).describe(); };
    const QString expected = wanted.describe() + QStringLiteral(" | ") + wanted.describe();
    WAIT_COMPARE_WITH_TIMEOUT(both(), expected, 10000);
}

// The card keeps the brightness as it was set, 0 to 255, one byte.
void TestCardValuesE2E::globalBrightness_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("a half") << 128;
    QTest::newRow("one step below the largest") << 254;
    QTest::newRow("the largest") << 255;
    QTest::newRow("again a middle value") << 77;
}

void TestCardValuesE2E::globalBrightness()
{
    QFETCH(int, value);
    ColorAdjustFrame *panel = colourPanel();
    QVERIFY(panel);
    UserDriving::typeInto(panel->brightnessSpinBox(), QString::number(value));
    m_expected.global = value;
    expectOnScreenCards(m_expected);
}

// Gamma is kept in tenths: the box's value times 10 plus a half, truncated
// (the box shows one decimal). Its curve is the cards' power curve for
// that exponent, lifted at the dark end, stretched to 16 bits (plus a half,
// truncated), cut to the first card's grey depth and raised by its
// low-grey base.
void TestCardValuesE2E::gamma_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("tenths");
    QTest::newRow("the smallest, 1.0") << QStringLiteral("1.0") << 10;
    QTest::newRow("1.1") << QStringLiteral("1.1") << 11;
    QTest::newRow("2.2") << QStringLiteral("2.2") << 22;
    QTest::newRow("3.9") << QStringLiteral("3.9") << 39;
    QTest::newRow("the largest, 4.0") << QStringLiteral("4.0") << 40;
    QTest::newRow("2.5") << QStringLiteral("2.5") << 25;
}

void TestCardValuesE2E::gamma()
{
    QFETCH(QString, typed);
    QFETCH(int, tenths);
    ColorAdjustFrame *panel = colourPanel();
    QVERIFY(panel);
    UserDriving::typeInto(panel->gammaSpinBox(), typed);
    m_expected.gammaTenths = tenths;
    expectOnScreenCards(m_expected);
    GammaOptions template_;
    template_.lowGrayMode = FirstMode;
    const QVector<int> curve = gammaCurve(tenths / 10.0, FirstBits, template_);
    if (QTest::currentTestFailed())
        return;
    auto tables = [this, &curve]() -> QString {
        return tableDifference(gammaTable(sim(), 0, 0, 0), curve) + QStringLiteral(" | ")
            + tableDifference(gammaTable(sim(), 0, 1, 0), curve);
    };
    WAIT_COMPARE_WITH_TIMEOUT(tables(), QStringLiteral("same | same"), 10000);
    // The card of no screen keeps its table (none written).
    QCOMPARE(gammaTable(sim(), 0, 0, 1), QVector<int>(GammaEntries, 0));
}

// The slider and the box go in steps of 100 K, a typed value rounded down;
// the cards get the mixture of the primaries that gives the white of that
// temperature, each truncated to 0 to 255, red also as the second red.
void TestCardValuesE2E::colourTemperature_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kelvin");
    // The box shows 4000 K until it knows the cards' mixture, and a box
    // left unchanged writes nothing: 4000 K comes second.
    QTest::newRow("5000 K") << QStringLiteral("5000") << 5000;
    QTest::newRow("the lowest, 4000 K") << QStringLiteral("4000") << 4000;
    QTest::newRow("6500 K, the model's white") << QStringLiteral("6500") << 6500;
    QTest::newRow("7000 K, the end of the lower formula") << QStringLiteral("7000") << 7000;
    QTest::newRow("7100 K, the upper formula") << QStringLiteral("7100") << 7100;
    QTest::newRow("the highest, 9500 K") << QStringLiteral("9500") << 9500;
    QTest::newRow("6450 typed is 6400 K") << QStringLiteral("6450") << 6400;
}

void TestCardValuesE2E::colourTemperature()
{
    QFETCH(QString, typed);
    QFETCH(int, kelvin);
    ColorAdjustFrame *panel = colourPanel();
    QVERIFY(panel);
    Mixture mixture;
    QVERIFY(temperatureMixture(kelvin, &mixture));
    UserDriving::typeInto(panel->colorTempSpinBox(), typed);
    QCOMPARE(panel->colorTempSpinBox()->value(), kelvin);
    m_expected.red = m_expected.virtualRed = mixture.red;
    m_expected.green = mixture.green;
    m_expected.blue = mixture.blue;
    expectOnScreenCards(m_expected);
}

// The custom temperature's red, green and blue brightness: one byte each,
// as set; with "同步" one value for all three. The second red keeps what
// the last temperature gave it.
void TestCardValuesE2E::redGreenBlue_data()
{
    QTest::addColumn<int>("colour"); // CustomAdjustBrightness::Colour
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("together");
    QTest::newRow("red 0") << int(CustomAdjustBrightness::Red) << 0 << false;
    QTest::newRow("green, the largest") << int(CustomAdjustBrightness::Green) << 255 << false;
    QTest::newRow("blue 1") << int(CustomAdjustBrightness::Blue) << 1 << false;
    QTest::newRow("red 254") << int(CustomAdjustBrightness::Red) << 254 << false;
    QTest::newRow("all three together, 90") << int(CustomAdjustBrightness::Green) << 90 << true;
}

void TestCardValuesE2E::redGreenBlue()
{
    QFETCH(int, colour);
    QFETCH(int, value);
    QFETCH(bool, together);
    ColorAdjustFrame *panel = colourPanel();
    QVERIFY(panel);
    auto *tab = m_window->findChild<ColourTab *>();
    CustomAdjustBrightness *rgb = tab->brightnessPanel();
    if (!rgb->isVisible())
        QTest::mouseClick(panel->customColorTempButton(), Qt::LeftButton);
    WAIT_VERIFY(rgb->isVisible());
    CheckBoxEx *sync = rgb->synchronousCheckBox();
    if (sync->isChecked() != together)
        QTest::mouseClick(sync, Qt::LeftButton, {}, QPoint(6, sync->height() / 2)); // on its box
    QCOMPARE(rgb->synchronousCheckBox()->isChecked(), together);
    UserDriving::typeInto(rgb->spinBox(CustomAdjustBrightness::Colour(colour)), QString::number(value));
    if (together || colour == CustomAdjustBrightness::Red)
        m_expected.red = value;
    if (together || colour == CustomAdjustBrightness::Green)
        m_expected.green = value;
    if (together || colour == CustomAdjustBrightness::Blue)
        m_expected.blue = value;
    expectOnScreenCards(m_expected);
}

// The gain sliders pick the chip's steps (0 to 63); a release writes the
// three colours' register codes (4 × step + 2) in the chip's image, the
// second red at 0. The display shows the step's factor in percent:
// (3i + 32) / 256 below step 32, (3i - 63) / 65 from it.
void TestCardValuesE2E::gain_data()
{
    QTest::addColumn<int>("colour"); // CustomAdjustGain::Colour
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("together");
    QTest::newRow("red, the lowest step") << int(CustomAdjustGain::Red) << 0 << false;
    QTest::newRow("green, the highest step") << int(CustomAdjustGain::Green) << 63 << false;
    QTest::newRow("blue 31, the end of the lower half") << int(CustomAdjustGain::Blue) << 31 << false;
    QTest::newRow("red 32, the start of the upper half") << int(CustomAdjustGain::Red) << 32 << false;
    QTest::newRow("blue 1") << int(CustomAdjustGain::Blue) << 1 << false;
    QTest::newRow("all three together, 42") << int(CustomAdjustGain::Green) << 42 << true;
    QTest::newRow("green alone again, 5") << int(CustomAdjustGain::Green) << 5 << false;
}

void TestCardValuesE2E::gain()
{
    QFETCH(int, colour);
    QFETCH(int, step);
    QFETCH(bool, together);
    ColorAdjustFrame *panel = colourPanel();
    QVERIFY(panel);
    auto *tab = m_window->findChild<ColourTab *>();
    CustomAdjustGain *gain = tab->gainPanel();
    if (gain->chipType() != GainChip) {
        // A card shown gives the panel its chip.
        const QList<CabinetControl *> cabinets = scene()->cabinets();
        QVERIFY(!cabinets.isEmpty());
        cabinets.first()->setSelected(true);
        WAIT_COMPARE(gain->chipType(), GainChip);
        scene()->clearSelection();
    }
    if (!tab->brightnessPanel()->isVisible())
        QTest::mouseClick(panel->customColorTempButton(), Qt::LeftButton);
    WAIT_VERIFY(gain->isVisible());
    CheckBoxEx *sync = gain->synchronousCheckBox();
    if (sync->isChecked() != together)
        QTest::mouseClick(sync, Qt::LeftButton, {}, QPoint(6, sync->height() / 2)); // on its box
    QCOMPARE(sync->isChecked(), together);
    SliderEx *slider = gain->slider(CustomAdjustGain::Colour(colour));
    QCOMPARE(slider->maximum(), 63);
    slider->setValue(step);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(2, 2));
    for (int c = 0; c < 3; ++c) {
        if (together || c == colour)
            m_gainSteps[c] = step;
    }
    const double factor = step <= 31 ? float(3 * step + 32) / 256.0f : float(3 * step - 63) / 65.0f;
    QCOMPARE(gain->gainDisplay(CustomAdjustGain::Colour(colour))->value(), std::round(factor * 10000.0) / 100.0);

    ChipGain wanted;
    wanted.known = true;
    wanted.chip = GainChip;
    wanted.fixedWord = 0x03F0;
    wanted.red = m_gainSteps[0];
    wanted.green = m_gainSteps[1];
    wanted.blue = m_gainSteps[2];
    wanted.fixedBitsSet = true;
    auto both = [this]() -> QString {
        return chipGain(sim(), 0, 0, 0).describe() + QStringLiteral(" | ") + chipGain(sim(), 0, 1, 0).describe();
    };
    const QString expected = wanted.describe() + QStringLiteral(" | ") + wanted.describe();
    WAIT_COMPARE_WITH_TIMEOUT(both(), expected, 10000);
    // The whole image as the chip's layout writes it.
    const QByteArray image = chipGainImage(GainChip, m_gainSteps[0], m_gainSteps[1], m_gainSteps[2], 0);
    QCOMPARE(sim()->memory(ReceivingCard, 0, 0, 0, GainImage, 11).toHex(), image.toHex());
    // The card of no screen keeps what it had.
    QCOMPARE(sim()->memory(ReceivingCard, 0, 0, 1, GainImage, 11), QByteArray(11, '\0'));
}

// The device page's pictures reach every receiving card of every sending
// card: the test byte is the picture's mode (the first colour is 2), the
// freeze and the blank have registers of their own.
void TestCardValuesE2E::testPicture_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("test");
    QTest::addColumn<int>("kill");
    QTest::addColumn<int>("lock");
    QTest::newRow("red") << 1 << 2 << 0 << 0;
    QTest::newRow("white") << 4 << 5 << 0 << 0;
    QTest::newRow("ageing, the last pattern") << 9 << 10 << 0 << 0;
    QTest::newRow("freeze") << 10 << 10 << 0 << 255;
    QTest::newRow("blank") << 11 << 10 << 255 << 255;
    QTest::newRow("normal, which ends both") << 0 << 0 << 0 << 0;
}

void TestCardValuesE2E::testPicture()
{
    QFETCH(int, row);
    QFETCH(int, test);
    QFETCH(int, kill);
    QFETCH(int, lock);
    QVERIFY(pickTestPattern(m_window, row));
    auto held = [this](int sender, int port) {
        const QByteArray r = sim()->memory(ReceivingCard, quint8(sender), quint8(port), 0, 0x02000100, 3);
        return QStringLiteral("%1/%2 test %3 kill %4 lock %5")
            .arg(sender)
            .arg(port)
            .arg(int(quint8(r.at(1))))
            .arg(int(quint8(r.at(0))))
            .arg(int(quint8(r.at(2))));
    };
    for (int sender = 0; sender < 2; ++sender) {
        for (int port = 0; port < 2; ++port) {
            WAIT_COMPARE_WITH_TIMEOUT(held(sender, port),
                                      QStringLiteral("%1/%2 test %3 kill %4 lock %5")
                                          .arg(sender)
                                          .arg(port)
                                          .arg(test)
                                          .arg(kill)
                                          .arg(lock),
                                      10000);
            QCOMPARE(selfTest(sim(), quint8(sender), quint8(port), 0), test);
        }
    }
}

// The sending card holds, per output, the zone of its cabinets inside the
// screen (the smallest x and y of all cabinets is the screen's origin), the
// number of cabinets and each cabinet's place inside its output's zone.
void TestCardValuesE2E::screenLayout_data()
{
    QTest::addColumn<QList<Placed>>("cabinets");
    QTest::newRow("one cabinet on each output")
        << QList<Placed>{{0, 0, 0, 0, 128, 128}, {1, 0, 128, 0, 128, 128}};
    QTest::newRow("away from the origin, outputs one above the other")
        << QList<Placed>{{0, 0, 300, 200, 128, 128}, {1, 0, 300, 328, 128, 128}};
    QTest::newRow("a chain of three and a tall one")
        << QList<Placed>{{0, 0, 0, 0, 128, 64}, {0, 1, 128, 0, 128, 64}, {0, 2, 256, 0, 128, 64},
                         {1, 0, 64, 64, 64, 128}};
    QTest::newRow("a chain wider than 1024 pixels")
        << QList<Placed>{{0, 0, 0, 0, 512, 64}, {0, 1, 512, 0, 511, 64}, {0, 2, 1023, 0, 256, 96},
                         {1, 0, 0, 64, 128, 128}};
    QTest::newRow("a chain placed out of order, odd sizes")
        << QList<Placed>{{0, 2, 10, 20, 96, 80}, {0, 0, 106, 20, 96, 80}, {0, 1, 10, 100, 96, 80},
                         {1, 0, 202, 20, 100, 160}};
}

void TestCardValuesE2E::screenLayout()
{
    QFETCH(QList<Placed>, cabinets);
    place(cabinets);
    if (QTest::currentTestFailed())
        return;
    sim()->clearLog();
    QVERIFY(sendAndSettle(m_window));

    // Expected, from the cabinets alone.
    QPoint origin(INT_MAX, INT_MAX);
    QRect whole;
    QMap<int, QRect> zones;
    QMap<int, int> counts;
    for (const Placed &p : cabinets) {
        const QRect r(p.x, p.y, p.width, p.height);
        origin = QPoint(qMin(origin.x(), p.x), qMin(origin.y(), p.y));
        whole = whole.united(r);
        zones[p.port] = zones.value(p.port).united(r);
        ++counts[p.port];
    }
    const SenderLayout layout = senderLayout(sim(), 0, 2);
    const QString seen = layout.describe();
    // The simulated model rotates nothing: its input is the screen's zone,
    // the info block's width rounded up to a multiple of 8.
    QCOMPARE(layout.dviSize, whole.size());
    QCOMPARE(layout.dviWidthRounded, (whole.width() + 7) / 8 * 8);
    QCOMPARE(layout.dviOffset, QPoint(0, 0));
    for (int port = 0; port < 2; ++port) {
        const OutputLayout &out = layout.outputs.at(port);
        QCOMPARE(out.count, counts.value(port));
        QCOMPARE(out.zoneOffset, zones.value(port).topLeft() - origin);
        QCOMPARE(out.zoneSize, zones.value(port).size());
    }
    for (const Placed &p : cabinets) {
        const OutputLayout &out = layout.outputs.at(p.port);
        QVERIFY2(p.index < out.cards.size(), qPrintable(seen));
        const PlacedCard &card = out.cards.at(p.index);
        const QString which = QStringLiteral("output %1 card %2\n%3").arg(p.port).arg(p.index).arg(seen);
        QVERIFY2(card.inZone == QPoint(p.x, p.y) - zones.value(p.port).topLeft(), qPrintable(which));
        QVERIFY2(out.screenPosition(p.index) == QPoint(p.x, p.y) - origin, qPrintable(which));
    }
}

// The device frame's edit mode: the frame stays while the arrow keys move
// every cabinet inside it, one pixel a press, which makes the frame's
// offset in the screen; leaving the mode writes that offset to the sending
// card's DVI offset registers, x then y, 16 bits each.
void TestCardValuesE2E::dviOffset_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::newRow("one step right") << int(Qt::Key_Right) << 1;
    QTest::newRow("three steps down") << int(Qt::Key_Down) << 3;
    QTest::newRow("right again, five") << int(Qt::Key_Right) << 5;
    QTest::newRow("two back left") << int(Qt::Key_Left) << 2;
    QTest::newRow("up to the top edge") << int(Qt::Key_Up) << 3;
    QTest::newRow("left to the left edge") << int(Qt::Key_Left) << 4;
}

void TestCardValuesE2E::dviOffset()
{
    QFETCH(int, key);
    QFETCH(int, presses);
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    SceneView *view = editor->currentView();
    ScreenScene *s = view->scene();
    auto *editing = m_window->findChild<MainWindowEditing *>();
    QVERIFY(editing);
    StructCabinet port;
    port.commPortName = firstCard()->getCommPortName();
    port.deviceId = firstCard()->getDeviceID();
    port.portId = 0;
    port.modelId = OnlineProgram::Model;
    port.online = 1;
    s->setCurrDeviceInfo(port, true);
    editing->frames()->showDeviceControl(false, false);
    DeviceControl *frame = s->getCurrDeviceItem();
    QVERIFY(frame);
    const QPoint before = frame->ptOffset();
    QTest::mouseClick(view->operateSceneButton(), Qt::LeftButton);
    QVERIFY(s->isInEditMode());
    for (CabinetControl *c : s->cabinets())
        c->setSelected(true);
    view->view()->setFocus();
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(view->view(), Qt::Key(key));
    const QPoint step = key == Qt::Key_Right ? QPoint(1, 0)
        : key == Qt::Key_Left                ? QPoint(-1, 0)
        : key == Qt::Key_Down                ? QPoint(0, 1)
                                             : QPoint(0, -1);
    const QPoint offset = before + presses * step;
    sim()->clearLog();
    QTest::mouseClick(view->operateSceneButton(), Qt::LeftButton);
    QVERIFY(!s->isInEditMode());
    s->clearSelection();
    QCOMPARE(frame->ptOffset(), offset);
    auto writes = [this] {
        int n = 0;
        for (const SimFrame &f : sim()->frames())
            n += f.op == 1 && f.deviceType == SendingCard && f.address == DviOffsetY ? 1 : 0;
        return n;
    };
    WAIT_COMPARE_WITH_TIMEOUT(writes(), 1, 20000);
    QCOMPARE(dviOffsets(sim(), 0), offset);
}

// The second sending card dragged onto the first backs every output of it,
// output for output; the area in the first card's software space holds
// exactly those relations, with a right check, and a colour value set
// afterwards reaches the backup's cards too.
void TestCardValuesE2E::hotBackupPair()
{
    QStringList said;
    GraphicalHotBackup *editor = nullptr;
    hotbackuppair::applyPair(m_window, &said, &editor);
    if (!editor)
        return;
    QCOMPARE(said, QStringList{QStringLiteral("发送并固化备份信息到硬件成功!")});
    hotbackuppair::closeEditor(m_window, editor);

    QList<BackupRelation> relations;
    QString error;
    QVERIFY2(backupArea(sim(), 0, &relations, &error), qPrintable(error));
    QList<QString> lines;
    for (const BackupRelation &r : relations)
        lines << r.describe();
    QCOMPARE(lines, (QList<QString>{BackupRelation{0, 0, 1, 0}.describe(), BackupRelation{0, 1, 1, 1}.describe()}));

    // The backup card's outputs are marked as backups and carry the main
    // outputs' layout; the hardware table of backups within one card
    // counts both cards and holds none.
    for (int port = 0; port < 2; ++port) {
        QCOMPARE(backupFlag(sim(), 0, port), 0x00);
        QCOMPARE(backupFlag(sim(), 1, port), 0x80);
    }
    const SenderLayout main = senderLayout(sim(), 0, 2);
    const SenderLayout backup = senderLayout(sim(), 1, 2);
    for (int port = 0; port < 2; ++port) {
        const OutputLayout &m = main.outputs.at(port);
        const OutputLayout &b = backup.outputs.at(port);
        QCOMPARE(b.count, m.count);
        QCOMPARE(b.zoneOffset, m.zoneOffset);
        QCOMPARE(b.zoneSize, m.zoneSize);
        for (int i = 0; i < m.count; ++i)
            QCOMPARE(b.cards.at(i).inZone, m.cards.at(i).inZone);
    }
    int cards = 0;
    QList<BackupRelation> within;
    QVERIFY2(hardwareBackupTable(sim(), &cards, &within, &error), qPrintable(error));
    QCOMPARE(cards, 2);
    QVERIFY(within.isEmpty());

    ColorAdjustFrame *panel = colourPanel();
    QVERIFY(panel);
    UserDriving::typeInto(panel->brightnessSpinBox(), QStringLiteral("99"));
    m_expected.global = 99;
    expectOnScreenCards(m_expected);
    for (int port = 0; port < 2; ++port)
        WAIT_COMPARE_WITH_TIMEOUT(onCard(1, port).global, 99, 10000);
}

QTEST_MAIN(TestCardValuesE2E)
#include "test_cardvalues_e2e.moc"
