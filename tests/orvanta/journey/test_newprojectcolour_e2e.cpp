// A colour value typed on the colour page of a new online project, as a
// user does it right after the wizard, with the real DeviceServer and a
// simulated controller in a private network namespace: the card gets it,
// the page keeps showing it when the cabinets come online and the card's
// values are read, a send writes it, and it comes back after a save, a
// close and an open.
#include "languagechoice.h"
#include "onlineprogram.h"
#include "carddecoder.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/programassembly.h"

#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "colour/customadjustbrightness.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "panels/canvaspropertyframe.h"
#include "send/screensendarea.h"
#include "startup/appguider.h"

#include "cabinetinfo.h"
#include "comboboxex.h"
#include "devicebaseinfo.h"
#include "dialogprocessing.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "simcontroller.h"
#include "tablewidgetex.h"

#include "messageboxanswer.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr quint8 Receiver = CardDecoder::ReceivingCard;
constexpr quint32 CardBlock = CardDecoder::ParameterBlock; // gamma at +0, global brightness at +1

// What the cards hold before the program sets anything: gamma 2.2,
// brightness 200, red, green and blue 240, 230, 220; 128 x 128 pixels.
const QByteArray Held = QByteArray::fromHex("16c8f0e6dc");

// When the value is typed after the wizard's window is shown.
enum class Moment {
    RightAway,    // as the cabinets are placed: before they come online, while the cards are read
    AfterOnline,  // once the page shows the cards' values
    WhileReading, // while the device page's refresh reads the cards again
    BeforeCabinets, // before any cabinet is placed: no card to write to yet
};

} // namespace

Q_DECLARE_METATYPE(Moment)

namespace {

// A value typed on the colour temperature or the red, green and blue panel.
enum class Typed { Temperature, Red, Green, Blue, AllThree };

} // namespace

Q_DECLARE_METATYPE(Typed)

class TestNewProjectColourE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void typedValueStays_data();
    void typedValueStays();
    void otherPanelsKeepTheirTypedValue_data();
    void otherPanelsKeepTheirTypedValue();
    void typedValueAfterALanguageSwitch_data();
    void typedValueAfterALanguageSwitch();

private:
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    SimEngine *sim() const { return m_program.controller()->engine(); }
    ColourTab *colour() const { return m_window->findChild<ColourTab *>(); }
    // The page's value: brightness, or gamma in tenths.
    int shown(bool gamma) const;
    int onCard(bool gamma, int port) const;
    void placeCabinets();
    bool cabinetsOnline() const;
    // The screen's cabinets are online and no read of the cards runs.
    bool settled() const;
    // Through the project page's language list: "(en)" or "(zh-cn)".
    void chooseLanguage(const QString &suffix);

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    int m_made = 0;
};

void TestNewProjectColourE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    for (int port = 0; port < 2; ++port)
        sim()->setMemory(Receiver, 0, quint8(port), 0, CardBlock, receivingCardBlock(Held));
    QVERIFY(m_program.openStartPage());
}

void TestNewProjectColourE2E::cleanupTestCase()
{
    m_program.stop();
}

int TestNewProjectColourE2E::shown(bool gamma) const
{
    ColorAdjustFrame *panel = colour()->colourPanel();
    return gamma ? int(qRound(panel->gammaSpinBox()->value() * 10)) : panel->brightnessSpinBox()->value();
}

int TestNewProjectColourE2E::onCard(bool gamma, int port) const
{
    return int(quint8(sim()->memory(Receiver, 0, quint8(port), 0, CardBlock + (gamma ? 0 : 1), 1).at(0)));
}

// Two cabinets, one on each output of the card, as the drawer places them.
void TestNewProjectColourE2E::placeCabinets()
{
    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area && area->currentDevices().size() == 1);
    UserDriving::addCabinetsOnOutputs(m_window, area->currentDevices().first(), 2);
}

bool TestNewProjectColourE2E::cabinetsOnline() const
{
    const QList<CabinetInfo *> cabinets = editor()->currentView()->scene()->getAllCabinetsInCurrScreen();
    if (cabinets.size() != 2)
        return false;
    for (const CabinetInfo *cabinet : cabinets) {
        if (!cabinet->isOnline())
            return false;
    }
    return true;
}

bool TestNewProjectColourE2E::settled() const
{
    return cabinetsOnline() && !DeviceDataAdapter::getInstance()->isReadingBack();
}

void TestNewProjectColourE2E::chooseLanguage(const QString &suffix)
{
    UserDriving::chooseLanguage(m_window, suffix);
}

// A failed row leaves no window for the next one, and the language the
// rows start with.
void TestNewProjectColourE2E::cleanup()
{
    if (m_window && m_window->isVisible()) {
        chooseLanguage(QStringLiteral("(zh-cn)"));
        UserDriving::closeProject(m_window, m_program.page());
    }
}

void TestNewProjectColourE2E::typedValueStays_data()
{
    QTest::addColumn<bool>("gamma");
    QTest::addColumn<int>("value"); // gamma in tenths
    QTest::addColumn<Moment>("moment");
    QTest::newRow("gamma right after the wizard") << true << 33 << Moment::RightAway;
    QTest::newRow("brightness right after the wizard") << false << 90 << Moment::RightAway;
    QTest::newRow("gamma once the cards' values are shown") << true << 31 << Moment::AfterOnline;
    QTest::newRow("brightness once the cards' values are shown") << false << 70 << Moment::AfterOnline;
    QTest::newRow("gamma while the cards are read") << true << 27 << Moment::WhileReading;
    QTest::newRow("brightness while the cards are read") << false << 110 << Moment::WhileReading;
}

void TestNewProjectColourE2E::typedValueStays()
{
    QFETCH(bool, gamma);
    QFETCH(int, value);
    QFETCH(Moment, moment);
    const QString name = QStringLiteral("New%1").arg(++m_made);
    QVERIFY(m_program.newOnlineProject(this, name, 2, 1));
    m_window = m_program.window();
    const QString file = m_program.projectFolder() + QLatin1Char('/') + name + QStringLiteral(".srcx");
    m_window->rightTabWidget()->setCurrentIndex(1);
    QVERIFY(colour());
    placeCabinets();
    if (QTest::currentTestFailed())
        return;
    // What the cards hold now: what the last row left on them.
    const int heldOther = onCard(!gamma, 0);
    if (moment != Moment::RightAway) {
        WAIT_VERIFY_WITH_TIMEOUT(settled(), 20000);
        WAIT_COMPARE_WITH_TIMEOUT(shown(gamma), onCard(gamma, 0), 20000);
        QCOMPARE(shown(!gamma), heldOther);
    }
    if (moment == Moment::WhileReading) {
        // Typed while the refresh reads the cards again.
        m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
        QTest::mouseClick(m_window->toolTabs()->devicePage()->refreshButton(), Qt::LeftButton);
        QVERIFY(DeviceDataAdapter::getInstance()->isReadingBack());
    }

    QAbstractSpinBox *box = gamma ? static_cast<QAbstractSpinBox *>(colour()->colourPanel()->gammaSpinBox())
                                  : static_cast<QAbstractSpinBox *>(colour()->colourPanel()->brightnessSpinBox());
    UserDriving::typeInto(box, gamma ? QString::number(value / 10.0, 'f', 1) : QString::number(value));
    // Online it reaches the screen's cards at once.
    for (int port = 0; port < 2; ++port)
        WAIT_COMPARE_WITH_TIMEOUT(onCard(gamma, port), value, 10000);
    // The cabinets come online and the cards' values are shown: what was
    // typed, and the other value as the cards hold it.
    WAIT_VERIFY_WITH_TIMEOUT(settled(), 20000);
    QCOMPARE(shown(gamma), value);
    QCOMPARE(shown(!gamma), heldOther);
    // Leaving the box ends its editing once more: nothing else is written.
    m_window->screenTabWidget()->setFocus();
    QCOMPARE(shown(gamma), value);
    for (int port = 0; port < 2; ++port) {
        QCOMPARE(onCard(gamma, port), value);
        QCOMPARE(onCard(!gamma, port), heldOther);
    }

    // The send writes what was typed.
    QVERIFY(sendAndSettle(m_window));
    for (int port = 0; port < 2; ++port) {
        QCOMPARE(onCard(gamma, port), value);
        QCOMPARE(onCard(!gamma, port), heldOther);
    }
    QCOMPARE(shown(gamma), value);
    QCOMPARE(shown(!gamma), heldOther);

    // Saved, closed and opened again: the page shows it.
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_window->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    WAIT_VERIFY(QFileInfo::exists(file));
    UserDriving::closeProject(m_window, m_program.page());
    QVERIFY(m_window->openShow(file));
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
    m_window->rightTabWidget()->setCurrentIndex(1);
    WAIT_COMPARE_WITH_TIMEOUT(shown(gamma), value, 20000);
    QCOMPARE(shown(!gamma), heldOther);
}

void TestNewProjectColourE2E::otherPanelsKeepTheirTypedValue_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<int>("value"); // a brightness, or a temperature in kelvin
    QTest::addColumn<Moment>("moment");
    QTest::newRow("temperature before the cabinets") << Typed::Temperature << 5000 << Moment::BeforeCabinets;
    QTest::newRow("temperature as the cabinets are placed") << Typed::Temperature << 5600 << Moment::RightAway;
    QTest::newRow("temperature while the cards are read") << Typed::Temperature << 8000 << Moment::WhileReading;
    QTest::newRow("red before the cabinets") << Typed::Red << 150 << Moment::BeforeCabinets;
    QTest::newRow("green as the cabinets are placed") << Typed::Green << 140 << Moment::RightAway;
    QTest::newRow("green while the cards are read") << Typed::Green << 145 << Moment::WhileReading;
    QTest::newRow("blue before the cabinets") << Typed::Blue << 130 << Moment::BeforeCabinets;
    QTest::newRow("all three before the cabinets") << Typed::AllThree << 120 << Moment::BeforeCabinets;
    QTest::newRow("all three while the cards are read") << Typed::AllThree << 110 << Moment::WhileReading;
}

// The colour temperature and the red, green and blue brightness typed while
// the cards cannot take them yet: the cards get them once they are known,
// and the page shows them, not what the cards held.
void TestNewProjectColourE2E::otherPanelsKeepTheirTypedValue()
{
    QFETCH(Typed, typed);
    QFETCH(int, value);
    QFETCH(Moment, moment);
    const QString name = QStringLiteral("Panels%1").arg(++m_made);
    QVERIFY(m_program.newOnlineProject(this, name, 2, 1));
    m_window = m_program.window();
    m_window->rightTabWidget()->setCurrentIndex(1);
    QVERIFY(colour());
    ColorAdjustFrame *temperature = colour()->colourPanel();
    CustomAdjustBrightness *colours = colour()->brightnessPanel();
    // The red, green and blue rows open under the custom colour temperature.
    QTest::mouseClick(temperature->customColorTempButton(), Qt::LeftButton);
    WAIT_VERIFY(colours->isVisible());
    // Red, green and blue as the card on the first output holds them.
    const auto onCard = [this](int port) {
        QList<int> rgb;
        for (int colour = 0; colour < 3; ++colour)
            rgb << int(quint8(sim()->memory(Receiver, 0, quint8(port), 0, CardBlock + 2 + colour, 1).at(0)));
        return rgb;
    };
    const QList<int> held = onCard(0);
    const auto shownColours = [colours] {
        return QList<int>{colours->spinBox(CustomAdjustBrightness::Red)->value(),
                          colours->spinBox(CustomAdjustBrightness::Green)->value(),
                          colours->spinBox(CustomAdjustBrightness::Blue)->value()};
    };
    QList<int> wanted = held;
    const auto type = [&] {
        // "同步" as the row wants it (the panel keeps it from the row before),
        // clicked on its box at the left of its caption.
        if (colours->getIsSynchronous() != (typed == Typed::AllThree))
            QTest::mouseClick(colours->synchronousCheckBox(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(6, colours->synchronousCheckBox()->height() / 2));
        QCOMPARE(colours->getIsSynchronous(), typed == Typed::AllThree);
        switch (typed) {
        case Typed::Temperature:
            UserDriving::typeInto(temperature->colorTempSpinBox(), QString::number(value));
            wanted = {temperature->computedRed(), temperature->computedGreen(), temperature->computedBlue()};
            QVERIFY(wanted != held);
            break;
        case Typed::AllThree:
            UserDriving::typeInto(colours->spinBox(CustomAdjustBrightness::Red), QString::number(value));
            wanted = {value, value, value};
            break;
        default: {
            const int index = int(typed) - int(Typed::Red);
            UserDriving::typeInto(colours->spinBox(CustomAdjustBrightness::Colour(index)), QString::number(value));
            wanted[index] = value;
            break;
        }
        }
    };
    if (moment == Moment::BeforeCabinets) {
        type();
        if (QTest::currentTestFailed())
            return;
    }
    placeCabinets();
    if (QTest::currentTestFailed())
        return;
    if (moment == Moment::WhileReading) {
        WAIT_VERIFY_WITH_TIMEOUT(settled(), 20000);
        m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
        QTest::mouseClick(m_window->toolTabs()->devicePage()->refreshButton(), Qt::LeftButton);
        QVERIFY(DeviceDataAdapter::getInstance()->isReadingBack());
    }
    if (moment != Moment::BeforeCabinets) {
        type();
        if (QTest::currentTestFailed())
            return;
    }
    // Once the cabinets are online and the cards read, both cards hold it.
    WAIT_VERIFY_WITH_TIMEOUT(settled(), 20000);
    for (int port = 0; port < 2; ++port)
        WAIT_COMPARE_WITH_TIMEOUT(onCard(port), wanted, 10000);
    WAIT_VERIFY_WITH_TIMEOUT(settled(), 20000);
    // The page shows what was typed, not what the cards held.
    QCOMPARE(shownColours(), wanted);
    if (typed == Typed::Temperature)
        QCOMPARE(temperature->colorTempSpinBox()->value(), value);
    // A later read of the cards shows the same.
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QTest::mouseClick(m_window->toolTabs()->devicePage()->refreshButton(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(settled(), 20000);
    QCOMPARE(shownColours(), wanted);
    for (int port = 0; port < 2; ++port)
        QCOMPARE(onCard(port), wanted);
    UserDriving::closeProject(m_window, m_program.page());
}

// A screen whose brightness was typed keeps the value through a switch of
// the language before the save or between the save and the open (these
// cabinets are placed without a screen name, so the opened screen takes the
// default name of the open's language, as one of an older archive does), and
// through a new name given to it: the
// send after the open writes it, and a value typed after the open is an
// edit of the project.
void TestNewProjectColourE2E::typedValueAfterALanguageSwitch_data()
{
    QTest::addColumn<bool>("beforeSave");
    QTest::addColumn<QString>("rename"); // typed into the canvas panel before the save
    QTest::newRow("language switched, then saved") << true << QString();
    QTest::newRow("saved, then the language switched") << false << QString();
    QTest::newRow("screen renamed, then saved") << false << QStringLiteral("Hall");
}

void TestNewProjectColourE2E::typedValueAfterALanguageSwitch()
{
    QFETCH(bool, beforeSave);
    QFETCH(QString, rename);
    const QString name = QStringLiteral("Language%1").arg(++m_made);
    QVERIFY(m_program.newOnlineProject(this, name, 2, 1));
    m_window = m_program.window();
    const QString file = m_program.projectFolder() + QLatin1Char('/') + name + QStringLiteral(".srcx");
    placeCabinets();
    WAIT_VERIFY_WITH_TIMEOUT(settled(), 20000);
    m_window->rightTabWidget()->setCurrentIndex(1);
    const int typed = onCard(false, 0) == 77 ? 78 : 77;
    UserDriving::typeInto(colour()->colourPanel()->brightnessSpinBox(), QString::number(typed));
    for (int port = 0; port < 2; ++port)
        WAIT_COMPARE_WITH_TIMEOUT(onCard(false, port), typed, 10000);

    const QString tabBefore = m_window->screenTabWidget()->tabText(0);
    if (!rename.isEmpty()) {
        QLineEdit *field = m_window->findChild<CanvasPropertyFrame *>()->screenNameField();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, rename);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(m_window->screenTabWidget()->tabText(0), rename);
    }
    if (beforeSave)
        chooseLanguage(QStringLiteral("(en)"));
    UserDriving::saveProject(m_window, file);
    UserDriving::closeProject(m_window, m_program.page());
    if (!beforeSave && rename.isEmpty()) {
        // From the start page's language list the switch is the same.
        QVERIFY(m_window->openShow(file));
        WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
        chooseLanguage(QStringLiteral("(en)"));
        UserDriving::closeProject(m_window, m_program.page());
    }
    QVERIFY(m_window->openShow(file));
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
    QVERIFY2(m_window->screenTabWidget()->tabText(0) != tabBefore, "the screen kept its name of before the switch");

    // The cards were changed meanwhile: the send writes the project's value.
    for (int port = 0; port < 2; ++port)
        sim()->setMemory(Receiver, 0, quint8(port), 0, CardBlock + 1, QByteArray(1, char(200)));
    WAIT_VERIFY_WITH_TIMEOUT(settled(), 20000);
    auto *send = m_window->findChild<ScreenSendArea *>();
    QVERIFY(send && send->sendColour());
    QVERIFY(sendAndSettle(m_window));
    for (int port = 0; port < 2; ++port)
        QCOMPARE(onCard(false, port), typed);

    // A value typed now is the project's: it is an edit, and the save keeps it.
    UserDriving::saveProject(m_window, file);
    QVERIFY(!m_window->projectArea()->hasUnsavedEdits());
    m_window->rightTabWidget()->setCurrentIndex(1);
    UserDriving::typeInto(colour()->colourPanel()->brightnessSpinBox(), QStringLiteral("66"));
    QVERIFY(m_window->projectArea()->hasUnsavedEdits());
}

QTEST_MAIN(TestNewProjectColourE2E)
#include "test_newprojectcolour_e2e.moc"
