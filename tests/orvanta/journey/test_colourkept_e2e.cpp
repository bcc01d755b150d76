// The colour values a user sets on two screens, kept through a save and an
// open and sent to cards that lost them (replaced, or set by someone else
// meanwhile), with the real DeviceServer and a simulated cascade of two
// sending cards, one screen on each: the first send after the open writes
// what the colour page and the file hold, gamma and a brightness of 0
// included, and the device tab's brightness dialog keeps its value for
// every screen whose cards it wrote.
#include "onlineprogram.h"
#include "carddecoder.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/screenbrightnessadjustdialog.h"
#include "mainwindow/tabs/tooltabs.h"

#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "simcontroller.h"
#include "tablewidgetex.h"

#include "messageboxanswer.h"

#include <QTabBar>
#include <QtTest>

namespace {

constexpr quint8 Receiver = CardDecoder::ReceivingCard;
constexpr quint32 CardBlock = CardDecoder::ParameterBlock;

// Gamma 2.2, brightness 200, red, green and blue 240, 230, 220: what the
// cards hold before the program sets anything, and again once "replaced".
const QByteArray Held = QByteArray::fromHex("16c8f0e6dc");

struct OnCard
{
    int gamma = 0;
    int brightness = 0;
    bool operator==(const OnCard &o) const { return gamma == o.gamma && brightness == o.brightness; }
};

char *toString(const OnCard &c)
{
    return qstrdup(qPrintable(QStringLiteral("gamma %1, brightness %2").arg(c.gamma).arg(c.brightness)));
}

} // namespace

class TestColourKeptE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void openedValuesReachReplacedCards_data();
    void openedValuesReachReplacedCards();
    void brightnessDialogKeptForEveryScreen();
    void brightnessDialogOpensWithTheShownCards();

private:
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    SimEngine *sim() const { return m_program.controller()->engine(); }
    OnCard onCard(int card, int port) const
    {
        const QByteArray b = sim()->memory(Receiver, quint8(card), quint8(port), 0, CardBlock, 2);
        return {int(quint8(b.at(0))), int(quint8(b.at(1)))};
    }
    // Both receiving cards of the sending card that drives screen `screen`.
    void compareScreenCards(int screen, const OnCard &wanted);
    void replaceCards();
    ColorAdjustFrame *colourPage();
    void typeOnPage(int screen, int gamma, int brightness);
    void dialogBrightness(int value);
    void saveAndOpen();

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    QString m_file;
};

void TestColourKeptE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController(2));
    replaceCards();
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Kept"), 2, 1));
    m_window = m_program.window();
    m_file = m_program.projectFolder() + QStringLiteral("/Kept.srcx");

    // Screen 1 on the first sending card's two outputs, screen 2 on the second's.
    UserDriving::twoScreensOnTwoCards(m_window);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(sendAndSettle(m_window));
}

void TestColourKeptE2E::cleanupTestCase()
{
    m_program.stop();
}

void TestColourKeptE2E::compareScreenCards(int screen, const OnCard &wanted)
{
    for (int port = 0; port < 2; ++port)
        WAIT_COMPARE_WITH_TIMEOUT(onCard(screen, port), wanted, 20000);
}

void TestColourKeptE2E::replaceCards()
{
    for (quint8 card = 0; card < 2; ++card)
        for (quint8 port = 0; port < 2; ++port)
            sim()->setMemory(Receiver, card, port, 0, CardBlock, receivingCardBlock(Held));
}

ColorAdjustFrame *TestColourKeptE2E::colourPage()
{
    m_window->rightTabWidget()->setCurrentIndex(1);
    auto *colour = m_window->findChild<ColourTab *>();
    return colour ? colour->colourPanel() : nullptr;
}

// Typed on the colour page with the screen current; online the screen's
// cards take them at once.
void TestColourKeptE2E::typeOnPage(int screen, int gamma, int brightness)
{
    UserDriving::clickScreenTab(m_window, screen);
    ColorAdjustFrame *page = colourPage();
    QVERIFY(page);
    // A user types over what the page shows of this screen's cards; typed
    // before the page has turned to the screen, a value the page still shows
    // of the screen before changes nothing.
    const OnCard held = onCard(screen, 0);
    WAIT_COMPARE_WITH_TIMEOUT(qRound(page->gammaSpinBox()->value() * 10), held.gamma, 10000);
    WAIT_COMPARE_WITH_TIMEOUT(page->brightnessSpinBox()->value(), held.brightness, 10000);
    UserDriving::typeInto(page->gammaSpinBox(), QString::number(gamma / 10.0, 'f', 1));
    compareScreenCards(screen, OnCard{gamma, onCard(screen, 0).brightness});
    UserDriving::typeInto(page->brightnessSpinBox(), QString::number(brightness));
    compareScreenCards(screen, OnCard{gamma, brightness});
}

void TestColourKeptE2E::dialogBrightness(int value)
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    DeviceToolWidget *page = m_window->toolTabs()->devicePage();
    QTest::mouseClick(page->brightnessButton(), Qt::LeftButton);
    ScreenBrightnessAdjustDialog *dialog = page->brightnessDialog();
    WAIT_VERIFY(dialog->isVisible());
    UserDriving::typeInto(dialog->spinBox(), QString::number(value));
    QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
    WAIT_VERIFY(!dialog->isVisible());
}

// Saved, the cards replaced by ones that hold their factory values, the
// file opened again and sent.
void TestColourKeptE2E::saveAndOpen()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_window->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    WAIT_VERIFY(QFileInfo::exists(m_file));
    WAIT_VERIFY(!m_window->projectArea()->hasUnsavedEdits());
    replaceCards();
    QVERIFY(m_window->openShow(m_file));
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
    WAIT_COMPARE_WITH_TIMEOUT(editor()->screenCount(), 2, 20000);
    QVERIFY(sendAndSettle(m_window));
}

// Per screen: the gamma and brightness typed. A brightness of 0 is a new
// entry's own value, a gamma is sent only by this chain step.
void TestColourKeptE2E::openedValuesReachReplacedCards_data()
{
    QTest::addColumn<int>("gamma1");
    QTest::addColumn<int>("brightness1");
    QTest::addColumn<int>("gamma2");
    QTest::addColumn<int>("brightness2");
    QTest::newRow("gamma and brightness") << 26 << 120 << 31 << 90;
    QTest::newRow("brightness 0 on one screen") << 18 << 0 << 24 << 150;
}

void TestColourKeptE2E::openedValuesReachReplacedCards()
{
    QFETCH(int, gamma1);
    QFETCH(int, brightness1);
    QFETCH(int, gamma2);
    QFETCH(int, brightness2);
    typeOnPage(0, gamma1, brightness1);
    typeOnPage(1, gamma2, brightness2);
    if (QTest::currentTestFailed())
        return;
    saveAndOpen();
    if (QTest::currentTestFailed())
        return;
    compareScreenCards(0, OnCard{gamma1, brightness1});
    compareScreenCards(1, OnCard{gamma2, brightness2});
    // The page shows what the file and the cards hold.
    UserDriving::clickScreenTab(m_window, 0);
    ColorAdjustFrame *page = colourPage();
    WAIT_COMPARE_WITH_TIMEOUT(page->brightnessSpinBox()->value(), brightness1, 10000);
    WAIT_COMPARE_WITH_TIMEOUT(qRound(page->gammaSpinBox()->value() * 10), gamma1, 10000);
}

// Each screen had its own brightness; the dialog sets one for all. Sent
// after the open, every screen's cards get the dialog's value, not the
// screen's older one.
void TestColourKeptE2E::brightnessDialogKeptForEveryScreen()
{
    typeOnPage(0, 22, 40);
    typeOnPage(1, 22, 60);
    if (QTest::currentTestFailed())
        return;
    dialogBrightness(177);
    compareScreenCards(0, OnCard{22, 177});
    compareScreenCards(1, OnCard{22, 177});
    saveAndOpen();
    if (QTest::currentTestFailed())
        return;
    compareScreenCards(0, OnCard{22, 177});
    compareScreenCards(1, OnCard{22, 177});
}

// The dialog opens with the brightness of the screen the page shows.
void TestColourKeptE2E::brightnessDialogOpensWithTheShownCards()
{
    typeOnPage(0, 22, 200);
    typeOnPage(1, 22, 0);
    if (QTest::currentTestFailed())
        return;
    ColorAdjustFrame *page = colourPage();
    QCOMPARE(page->brightnessSpinBox()->value(), 0);
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    DeviceToolWidget *tools = m_window->toolTabs()->devicePage();
    QTest::mouseClick(tools->brightnessButton(), Qt::LeftButton);
    ScreenBrightnessAdjustDialog *dialog = tools->brightnessDialog();
    WAIT_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->spinBox()->value(), 0);
    QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
    WAIT_VERIFY(!dialog->isVisible());
    // Closing without a change writes nothing.
    compareScreenCards(0, OnCard{22, 200});
}

QTEST_MAIN(TestColourKeptE2E)
#include "test_colourkept_e2e.moc"
