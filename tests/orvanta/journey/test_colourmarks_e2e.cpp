// Which colour values a user set survives a save and an open: one value
// set through the colour page (or none), the project saved and closed,
// the cards replaced by ones that hold other values, the file opened and
// sent. The cards then hold the value set and keep every other one as the
// replacement brought it, also where the value set is a new entry's own
// (a brightness of 0, a colour of 254) and for the values the project does
// not keep (a colour temperature, a gamut preset). Read from the
// simulator's bytes with the card decoder, through the real DeviceServer
// and a simulated controller.
#include "onlineprogram.h"

#include "carddecoder.h"

#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "colour/customadjustbrightness.h"
#include "colourgamut/colourgamutwidget.h"
#include "colourgamut/multifunctionbutton.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "messageboxanswer.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QtTest>

using namespace CardDecoder;

namespace {

// What each kind of value is set to, as the user sets it.
enum class Kind { None, Global, Gamma, Red, Green, Blue, Temperature, GamutPreset };

// The cards before the program sets anything: gamma 2.2, brightness 200,
// red, green, blue and the second red 240, 230, 220, 240.
const QByteArray FirstCards = QByteArray::fromHex("16c8f0e6dcf0");
// The cards that replace them while the project is closed: gamma 1.8,
// brightness 99, the colours 111, 122, 133, 111.
const QByteArray ReplacedCards = QByteArray::fromHex("12636f7a856f");
// The replaced cards' gamut record: the switch off.
const QByteArray ReplacedGamut = QByteArray::fromHex("ff000000000000000000");

ReceivingColour colourOf(const QByteArray &bytes)
{
    return receivingColour(receivingCardBlock(bytes));
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestColourMarksE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void setValueReachesReplacedCards_data();
    void setValueReachesReplacedCards();

private:
    SimEngine *sim() const { return m_program.controller()->engine(); }
    MainWindow *window() const { return m_program.window(); }
    ScreenScene *scene() const;
    ColourTab *colourTab() const;
    void setCards(const QByteArray &colours, const QByteArray &gamut);
    // Both cards of the screen (outputs 0 and 1 of the sending card).
    QString onCards() const;
    QByteArray gamutOnCards() const;
    void newProject(const QString &name);
    void set(Kind kind, int value);

    OnlineProgram m_program;
    int m_made = 0;
};

void TestColourMarksE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController(1));
    setCards(FirstCards, ReplacedGamut);
    QVERIFY(m_program.openStartPage());
}

void TestColourMarksE2E::cleanupTestCase()
{
    closeWithoutSaving(window());
    m_program.stop();
}

ScreenScene *TestColourMarksE2E::scene() const
{
    auto *editor = dynamic_cast<ScreenEditorArea *>(window()->editorArea());
    SceneView *view = editor ? editor->currentView() : nullptr;
    return view ? view->scene() : nullptr;
}

ColourTab *TestColourMarksE2E::colourTab() const
{
    window()->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    window()->rightTabWidget()->setCurrentIndex(1);
    return window()->findChild<ColourTab *>();
}

void TestColourMarksE2E::setCards(const QByteArray &colours, const QByteArray &gamut)
{
    for (quint8 port = 0; port < 2; ++port) {
        sim()->setMemory(ReceivingCard, 0, port, 0, ParameterBlock, receivingCardBlock(colours));
        sim()->setMemory(ReceivingCard, 0, port, 0, GamutRecord, gamut);
    }
}

QString TestColourMarksE2E::onCards() const
{
    return receivingColour(sim(), 0, 0, 0).describe() + QStringLiteral(" | ")
        + receivingColour(sim(), 0, 1, 0).describe();
}

QByteArray TestColourMarksE2E::gamutOnCards() const
{
    return sim()->memory(ReceivingCard, 0, 0, 0, GamutRecord, ReplacedGamut.size()).toHex() + '|'
        + sim()->memory(ReceivingCard, 0, 1, 0, GamutRecord, ReplacedGamut.size()).toHex();
}

// A new online project whose screen is one cabinet on each output, sent,
// so that the colour page reaches both cards.
void TestColourMarksE2E::newProject(const QString &name)
{
    QVERIFY(m_program.newOnlineProject(this, name, 2, 1));
    auto *area = window()->findChild<MainWindowDevices *>();
    QVERIFY(area);
    WAIT_COMPARE_WITH_TIMEOUT(area->currentDevices().size(), 1, 20000);
    scene()->deleteAll();
    UserDriving::addCabinetsOnOutputs(window(), area->currentDevices().first(), 2);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(sendAndSettle(window()));
}

// The value set through the colour page's own control; online the cards
// take it at once.
void TestColourMarksE2E::set(Kind kind, int value)
{
    ColourTab *tab = colourTab();
    QVERIFY(tab);
    ColorAdjustFrame *panel = tab->colourPanel();
    switch (kind) {
    case Kind::None:
        return;
    case Kind::Global:
        UserDriving::typeInto(panel->brightnessSpinBox(), QString::number(value));
        return;
    case Kind::Gamma:
        UserDriving::typeInto(panel->gammaSpinBox(), QString::number(value / 10.0, 'f', 1));
        return;
    case Kind::Temperature:
        UserDriving::typeInto(panel->colorTempSpinBox(), QString::number(value));
        return;
    case Kind::Red:
    case Kind::Green:
    case Kind::Blue: {
        CustomAdjustBrightness *colours = tab->brightnessPanel();
        if (!colours->isVisible())
            QTest::mouseClick(panel->customColorTempButton(), Qt::LeftButton);
        WAIT_VERIFY(colours->isVisible());
        CheckBoxEx *together = colours->synchronousCheckBox();
        if (together->isChecked())
            QTest::mouseClick(together, Qt::LeftButton, {}, QPoint(6, together->height() / 2)); // on its box
        QVERIFY(!together->isChecked());
        const auto which = kind == Kind::Red ? CustomAdjustBrightness::Red
            : kind == Kind::Green            ? CustomAdjustBrightness::Green
                                             : CustomAdjustBrightness::Blue;
        UserDriving::typeInto(colours->spinBox(which), QString::number(value));
        return;
    }
    case Kind::GamutPreset: {
        ColourGamutWidget *gamut = tab->gamutPanel();
        QVERIFY(gamut);
        MultiFunctionButton *preset = nullptr;
        for (QAbstractButton *button : gamut->presetButtonGroup()->buttons()) {
            auto *each = static_cast<MultiFunctionButton *>(button);
            if (each->strText() == QLatin1String(value == 0x01 ? "NTSC" : "PAL"))
                preset = each;
        }
        QVERIFY(preset);
        window()->statusLabel()->clear();
        QTest::mouseClick(preset, Qt::LeftButton);
        WAIT_COMPARE_WITH_TIMEOUT(window()->statusLabel()->text(), QStringLiteral("色域调节设置成功！"), 20000);
        return;
    }
    }
}

// One value set (or none). The project keeps the brightness, the gamma
// and the three colours, with a mark of each the user set: the first send
// after the open writes exactly those. A colour temperature and a gamut
// preset go to the cards alone, so after the open the replaced cards keep
// what they hold. Rows set a new entry's own value (a brightness of 0, a
// colour of 254), which only its mark tells from a value nobody set.
void TestColourMarksE2E::setValueReachesReplacedCards_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("value");
    QTest::newRow("nothing set") << Kind::None << 0;
    QTest::newRow("global brightness 0, a new entry's own") << Kind::Global << 0;
    QTest::newRow("global brightness 150") << Kind::Global << 150;
    QTest::newRow("gamma 2.6") << Kind::Gamma << 26;
    QTest::newRow("red 254, a new entry's own") << Kind::Red << 254;
    QTest::newRow("green 37") << Kind::Green << 37;
    QTest::newRow("green 254, a new entry's own") << Kind::Green << 254;
    QTest::newRow("blue 201") << Kind::Blue << 201;
    QTest::newRow("blue 254, a new entry's own") << Kind::Blue << 254;
    QTest::newRow("colour temperature 5000 K") << Kind::Temperature << 5000;
    QTest::newRow("gamut preset NTSC") << Kind::GamutPreset << 0x01;
}

void TestColourMarksE2E::setValueReachesReplacedCards()
{
    QFETCH(Kind, kind);
    QFETCH(int, value);
    setCards(FirstCards, ReplacedGamut);
    const QString name = QStringLiteral("Marks%1").arg(++m_made);
    newProject(name);
    if (QTest::currentTestFailed())
        return;

    // The value on the cards as set.
    ReceivingColour first = colourOf(FirstCards);
    ReceivingColour expected = colourOf(ReplacedCards);
    switch (kind) {
    case Kind::None:
    case Kind::GamutPreset:
        break;
    case Kind::Global:
        first.global = expected.global = value;
        break;
    case Kind::Gamma:
        first.gammaTenths = expected.gammaTenths = value;
        break;
    case Kind::Red:
        first.red = expected.red = value;
        break;
    case Kind::Green:
        first.green = expected.green = value;
        break;
    case Kind::Blue:
        first.blue = expected.blue = value;
        break;
    case Kind::Temperature: {
        Mixture mixture;
        QVERIFY(temperatureMixture(value, &mixture));
        first.red = first.virtualRed = mixture.red;
        first.green = mixture.green;
        first.blue = mixture.blue;
        break;
    }
    }
    set(kind, value);
    if (QTest::currentTestFailed())
        return;
    WAIT_COMPARE_WITH_TIMEOUT(onCards(), first.describe() + QStringLiteral(" | ") + first.describe(), 10000);

    const QString file = m_program.projectFolder() + QLatin1Char('/') + name + QStringLiteral(".srcx");
    UserDriving::saveProject(window(), file);
    UserDriving::closeProject(window(), m_program.page());
    if (QTest::currentTestFailed())
        return;
    setCards(ReplacedCards, ReplacedGamut);
    UserDriving::openProject(window(), file);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(sendAndSettle(window()));

    WAIT_COMPARE_WITH_TIMEOUT(onCards(), expected.describe() + QStringLiteral(" | ") + expected.describe(), 10000);
    QCOMPARE(gamutOnCards(), ReplacedGamut.toHex() + '|' + ReplacedGamut.toHex());
    UserDriving::closeProject(window(), m_program.page());
}

QTEST_MAIN(TestColourMarksE2E)
#include "test_colourmarks_e2e.moc"
