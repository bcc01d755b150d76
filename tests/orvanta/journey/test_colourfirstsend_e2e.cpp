// The first send after a project is opened, as a user does it through the
// start page, the colour page and the project page, with the real
// DeviceServer and a simulated controller in a private network namespace:
// the brightness it writes to the receiving cards is what the page holds
// at send time, never a value of before the open; a colour value nobody set
// reaches no card, and a click on a cabinet changes no value.
#include "onlineprogram.h"
#include "carddecoder.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/programassembly.h"

#include "adapter/monitorpause.h"
#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"
#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "editor/cabinetcontrol.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/screenbrightnessadjustdialog.h"
#include "mainwindow/tabs/tooltabs.h"
#include "send/screensendarea.h"
#include "startup/adapterdevicelink.h"
#include "startup/appguider.h"
#include "startup/startlistwidgets.h"

#include "adapter/devicedataadapter.h"
#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "dialogprocessing.h"
#include "inputcontrols.h"
#include "elidingcontrols.h"
#include "kvtabwidget.h"
#include "orvantadefines.h"
#include "projectrecords.h"
#include "propertyset.h"
#include "simcontroller.h"
#include "singleinstance.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "toolbuttons.h"

#include "messageboxanswer.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

constexpr quint8 Receiver = CardDecoder::ReceivingCard;
constexpr quint32 CardBlock = CardDecoder::ParameterBlock;
constexpr quint32 Global = CardBlock + 1; // a receiving card's global brightness
// Gamma, global, red, green and blue brightness, from the block's start.
constexpr int ColourBytes = 5;

// The colour values the cards hold before the program sets any: gamma 2.2,
// brightness 200, red, green and blue 240, 230, 220.
const QByteArray Held = QByteArray::fromHex("16c8f0e6dc");

} // namespace

class TestColourFirstSendE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstSendWritesTheHeldBrightness_data();
    void firstSendWritesTheHeldBrightness();
    void pageShowsWhatTheCardsHold_data();
    void pageShowsWhatTheCardsHold();

private:
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    void setBrightness(int value);
    void save();
    // The first cabinet with the given connect index (-1: any).
    void clickCabinet(int connect = -1);
    int onCard(bool gamma, int port) const
    {
        return int(quint8(sim()->memory(Receiver, 0, quint8(port), 0, CardBlock + (gamma ? 0 : 1), 1).at(0)));
    }

    SimEngine *sim() const { return m_program.controller()->engine(); }

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    QString m_file;
};

void TestColourFirstSendE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    for (int port = 0; port < 2; ++port)
        sim()->setMemory(Receiver, 0, quint8(port), 0, CardBlock, receivingCardBlock(Held));
    QVERIFY(m_program.openStartPage());
    // An online project of two cabinets, one on each output.
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Colours"), 2, 1));
    m_window = m_program.window();
    m_file = m_program.projectFolder() + QStringLiteral("/Colours.srcx");

    // The wizard without a cabinet type leaves the screen empty; its two
    // cabinets go on the card's two outputs.
    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area && area->currentDevices().size() == 1);
    DeviceBaseInfo *device = area->currentDevices().first();
    ScreenScene *scene = editor()->currentView()->scene();
    UserDriving::addCabinetsOnOutputs(m_window, device, 2);
    QCOMPARE(scene->getAllCabinetsInCurrScreen().size(), 2);
    // Sent once, so that the colour page reaches the screen's cards.
    QVERIFY(sendAndSettle(m_window));
}

void TestColourFirstSendE2E::cleanupTestCase()
{
    m_program.stop();
}

// Typed into the colour page; online it reaches the cards of the outputs
// the screen's cabinets use at once. A card on an output the screen does
// not use is no card of the screen: it keeps what it held.
void TestColourFirstSendE2E::setBrightness(int value)
{
    m_window->rightTabWidget()->setCurrentIndex(1);
    auto *colour = m_window->findChild<ColourTab *>();
    QVERIFY(colour);
    QSet<int> used;
    for (CabinetInfo *cabinet : editor()->currentView()->scene()->getAllCabinetsInCurrScreen())
        used << int(cabinet->getUnPortID());
    QVERIFY(!used.isEmpty());
    int before[2];
    for (int port = 0; port < 2; ++port)
        before[port] = onCard(false, port);
    UserDriving::typeInto(colour->colourPanel()->brightnessSpinBox(), QString::number(value));
    for (int port : qAsConst(used))
        WAIT_COMPARE_WITH_TIMEOUT(onCard(false, port), value, 20000);
    for (int port = 0; port < 2; ++port) {
        if (!used.contains(port))
            QCOMPARE(onCard(false, port), before[port]);
    }
}

void TestColourFirstSendE2E::save()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_window->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(m_file));
}

// A cabinet of the screen clicked as a user selects it.
void TestColourFirstSendE2E::clickCabinet(int connect)
{
    SceneView *view = editor()->currentView();
    QVERIFY(view);
    ScreenScene *scene = view->scene();
    QList<CabinetControl *> cabinets;
    for (CabinetControl *cabinet : scene->cabinets())
        if (cabinet->scene() == scene && (connect < 0 || cabinet->cabinetInfo()->getUnConnectID() == connect))
            cabinets << cabinet;
    QVERIFY(!cabinets.isEmpty());
    scene->clearSelection();
    view->view()->centerOn(cabinets.first());
    // Off the centre, where the cabinet's number and the wiring line are.
    const QPoint at = view->view()->mapFromScene(cabinets.first()->sceneBoundingRect().topLeft() + QPointF(8, 8));
    QTest::mouseClick(view->view()->viewport(), Qt::LeftButton, {}, at);
    WAIT_COMPARE(scene->getSelectedCabinetsInCurrScreen().size(), 1);
}

// The value saved (-1: the colour page was never used), the value typed
// afterwards (before the open or after it), whether a cabinet is clicked
// after the open, and what the first send must write: what the page holds
// at send time, or nothing at all (-1) where nobody set a value.
void TestColourFirstSendE2E::firstSendWritesTheHeldBrightness_data()
{
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("changed");
    QTest::addColumn<bool>("changedAfterOpen");
    QTest::addColumn<bool>("clicked");
    QTest::addColumn<int>("expected");
    // First: the rows after it use the colour page.
    QTest::newRow("colour page never used") << -1 << -1 << false << false << -1;
    QTest::newRow("changed, then the saved project opened") << 123 << 200 << false << false << 123;
    QTest::newRow("opened, then changed on the page") << 90 << 77 << true << false << 77;
    QTest::newRow("opened unchanged") << 150 << 150 << false << false << 150;
    QTest::newRow("opened, then a cabinet clicked") << 60 << 180 << false << true << 60;
}

void TestColourFirstSendE2E::firstSendWritesTheHeldBrightness()
{
    QFETCH(int, saved);
    QFETCH(int, changed);
    QFETCH(bool, changedAfterOpen);
    QFETCH(bool, clicked);
    QFETCH(int, expected);
    if (saved >= 0)
        setBrightness(saved);
    save();
    if (!changedAfterOpen && changed >= 0)
        setBrightness(changed);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_window->openShow(m_file));
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
    auto *colour = m_window->findChild<ColourTab *>();
    QVERIFY(colour);
    QSpinBox *shown = colour->colourPanel()->brightnessSpinBox();
    // The page shows what the cards hold.
    if (saved < 0)
        WAIT_COMPARE_WITH_TIMEOUT(shown->value(), 200, 20000);
    if (changedAfterOpen)
        setBrightness(changed);
    if (clicked) {
        clickCabinet();
        // A selection is no edit: nothing to save, nothing asked at a close.
        QVERIFY(!m_window->projectArea()->hasUnsavedEdits());
    }
    if (QTest::currentTestFailed())
        return;

    sim()->clearLog();
    auto *send = m_window->findChild<ScreenSendArea *>();
    QVERIFY(send);
    QVERIFY(send->sendColour());
    QVERIFY(sendAndSettle(m_window));

    QList<int> written;
    QList<quint32> colourWrites;
    for (const SimFrame &f : sim()->frames()) {
        if (f.op != 1 || f.deviceType != Receiver)
            continue;
        if (f.address == Global)
            written << int(quint8(f.data.at(0)));
        if (f.address >= CardBlock && f.address < CardBlock + ColourBytes)
            colourWrites << f.address;
    }
    if (expected < 0) {
        // Nobody set a colour value: none reaches the cards, which keep theirs.
        QVERIFY2(colourWrites.isEmpty(), qPrintable(QStringLiteral("the first send wrote %1 colour values")
                                                       .arg(colourWrites.size())));
        for (int port = 0; port < 2; ++port)
            QCOMPARE(sim()->memory(Receiver, 0, quint8(port), 0, CardBlock, ColourBytes), Held);
        QCOMPARE(shown->value(), 200);
        return;
    }
    QVERIFY2(!written.isEmpty(), "the first send wrote no brightness");
    for (int value : written)
        QCOMPARE(value, expected);
    for (int port = 0; port < 2; ++port)
        QCOMPARE(int(quint8(sim()->memory(Receiver, 0, quint8(port), 0, Global, 1).at(0))), expected);
}

// Whatever wrote the cards last, the colour page shows what they hold: the
// first send after an open that writes the saved brightness, a gamma typed
// after an open (the opened brightness is not the cards'), and the device
// page's brightness dialog after a value typed on the page while the cards
// were read.
void TestColourFirstSendE2E::pageShowsWhatTheCardsHold_data()
{
    QTest::addColumn<int>("saved");   // typed and saved, then the project opened (-1: no open)
    QTest::addColumn<int>("changed"); // typed on the page afterwards
    QTest::addColumn<QString>("then");
    QTest::addColumn<int>("value");    // for the last step
    QTest::addColumn<int>("expected"); // the brightness on the cards and on the page
    QTest::newRow("opened, then sent") << 135 << 233 << QStringLiteral("send") << 0 << 135;
    QTest::newRow("opened, then gamma typed") << 88 << 20 << QStringLiteral("gamma") << 31 << 20;
    QTest::newRow("typed, then the brightness dialog") << -1 << 60 << QStringLiteral("dialog") << 140 << 140;
    // Last: it wires the screen's cabinets again.
    QTest::newRow("brightness dialog, then a wiring") << -1 << 95 << QStringLiteral("wired") << 170 << 170;
    // After the wiring, the second cabinet addresses a card the controller
    // lacks: selected, it names no card, and the page still follows the send.
    QTest::newRow("opened, a cabinet of no card selected, then sent")
        << 135 << 233 << QStringLiteral("selected") << 0 << 135;
}

void TestColourFirstSendE2E::pageShowsWhatTheCardsHold()
{
    QFETCH(int, saved);
    QFETCH(int, changed);
    QFETCH(QString, then);
    QFETCH(int, value);
    QFETCH(int, expected);
    if (saved >= 0) {
        setBrightness(saved);
        save();
    }
    const bool dialogFirst = then == QLatin1String("dialog") || then == QLatin1String("wired");
    // The page shows a card, not the screen's entry.
    if (then == QLatin1String("wired"))
        clickCabinet();
    if (then == QLatin1String("dialog")) {
        // Typed while the device page's refresh reads the cards again.
        m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
        QTest::mouseClick(m_window->toolTabs()->devicePage()->refreshButton(), Qt::LeftButton);
        QVERIFY(DeviceDataAdapter::getInstance()->isReadingBack());
    }
    setBrightness(changed);
    if (QTest::currentTestFailed())
        return;
    WAIT_VERIFY_WITH_TIMEOUT(!DeviceDataAdapter::getInstance()->isReadingBack(), 20000);
    if (saved >= 0) {
        QVERIFY(m_window->openShow(m_file));
        WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
    }
    auto *colour = m_window->findChild<ColourTab *>();
    QVERIFY(colour);
    ColorAdjustFrame *panel = colour->colourPanel();
    m_window->rightTabWidget()->setCurrentIndex(1);
    WAIT_COMPARE_WITH_TIMEOUT(panel->brightnessSpinBox()->value(), changed, 20000);
    if (then == QLatin1String("send")) {
        QVERIFY(sendAndSettle(m_window));
    } else if (then == QLatin1String("selected")) {
        m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
        clickCabinet(1);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(panel->brightnessSpinBox()->value(), changed);
        const int port = editor()->currentView()->scene()->getAllCabinetsInCurrScreen().first()->getUnPortID();
        const int otherPort = 1 - port;
        const int otherHeld = onCard(false, otherPort);
        QVERIFY(sendAndSettle(m_window));
        // The screen's one card that answers took the saved value, and the page shows it.
        WAIT_COMPARE_WITH_TIMEOUT(onCard(false, port), expected, 20000);
        WAIT_COMPARE_WITH_TIMEOUT(panel->brightnessSpinBox()->value(), expected, 3000);
        // The card on the output no cabinet of the screen uses is not the screen's.
        QCOMPARE(onCard(false, otherPort), otherHeld);
        return;
    } else if (then == QLatin1String("gamma")) {
        UserDriving::typeInto(panel->gammaSpinBox(), QString::number(value / 10.0, 'f', 1));
        for (int port = 0; port < 2; ++port)
            WAIT_COMPARE_WITH_TIMEOUT(onCard(true, port), value, 20000);
        WAIT_COMPARE(qRound(panel->gammaSpinBox()->value() * 10), value);
    } else if (dialogFirst) {
        m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
        DeviceToolWidget *page = m_window->toolTabs()->devicePage();
        QTest::mouseClick(page->brightnessButton(), Qt::LeftButton);
        ScreenBrightnessAdjustDialog *dialog = page->brightnessDialog();
        WAIT_VERIFY(dialog->isVisible());
        UserDriving::typeInto(dialog->spinBox(), QString::number(value));
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        WAIT_VERIFY(!dialog->isVisible());
    }
    if (then == QLatin1String("wired")) {
        // The dialog's value on the cards first, then the whole screen wired
        // by the edit page's first pattern, sent to the cards as it changes.
        for (int port = 0; port < 2; ++port)
            WAIT_COMPARE_WITH_TIMEOUT(onCard(false, port), expected, 20000);
        // The user's window is the active one, as it is when the dialog closed.
        QApplication::setActiveWindow(m_window);
        m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
        ScreenScene *scene = editor()->currentView()->scene();
        for (CabinetControl *cabinet : scene->cabinets())
            cabinet->setSelected(true);
        QHBoxLayout *row = m_window->toolTabs()->editPage()->linesButtonRow();
        QVERIFY(row && row->count() > 0 && row->itemAt(0)->widget());
        QTest::mouseClick(row->itemAt(0)->widget(), Qt::LeftButton);
        // Both cabinets on one output now, one after the other.
        WAIT_VERIFY_WITH_TIMEOUT(
            [scene] {
                const QList<CabinetInfo *> cabinets = scene->getAllCabinetsInCurrScreen();
                return cabinets.size() == 2 && cabinets.at(0)->getUnPortID() == cabinets.at(1)->getUnPortID();
            }(),
            5000);
    }
    for (int port = 0; port < 2; ++port)
        WAIT_COMPARE_WITH_TIMEOUT(onCard(false, port), expected, 20000);
    WAIT_COMPARE_WITH_TIMEOUT(panel->brightnessSpinBox()->value(), expected, 3000);
    // It stays so once the cards are read again, the page reloading them.
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QTest::mouseClick(m_window->toolTabs()->devicePage()->refreshButton(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(!DeviceDataAdapter::getInstance()->isReadingBack(), 20000);
    WAIT_COMPARE_WITH_TIMEOUT(panel->brightnessSpinBox()->value(), expected, 3000);
    for (int port = 0; port < 2; ++port)
        QCOMPARE(onCard(false, port), expected);
}

QTEST_MAIN(TestColourFirstSendE2E)
#include "test_colourfirstsend_e2e.moc"
