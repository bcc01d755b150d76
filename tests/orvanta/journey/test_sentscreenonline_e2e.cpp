// A screen added to a sent project, its cabinets placed on the second
// sending card and sent: the cabinets that answered are online at once and
// the colour page shows their cards, not the screen before it. The real
// DeviceServer and a simulated cascade of two sending cards.
#include "onlineprogram.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"

#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"

#include "cabinetinfo.h"
#include "carddecoder.h"
#include "devicebaseinfo.h"
#include "inputcontrols.h"
#include "tablewidgetex.h"

#include <QTabBar>
#include <QtTest>

#include <algorithm>

namespace {

// Gamma and brightness first, then red, green and blue.
QByteArray colourBytes(int gammaTenths, int brightness)
{
    // Five bytes: the two zeros are placeholders overwritten below, and f0, e6, dc stay as red
    // 240, green 230 and blue 220. Gamma goes in as tenths, so 28 stands for 2.8; a brightness
    // above 127 such as 150 still lands as the byte 0x96.
    QByteArray bytes = QByteArray::fromHex("0000f0e6dc");
    bytes[0] = char(gammaTenths);
    bytes[1] = char(brightness);
    return bytes;
}

} // namespace

// One simulated controller and one start page serve both data rows, while each row opens a project
// window of its own that cleanup() closes.
class TestSentScreenOnlineE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void newScreenShownAfterItsSend_data();
    void newScreenShownAfterItsSend();

private:
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    SimEngine *sim() const { return m_program.controller()->engine(); }
    void placeOnCard(int card, int cabinets);
    QStringList offlineCabinets() const;

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    // Counts the projects made, so that the rows get different names: Added1, then Added2.
    int m_made = 0;
};

void TestSentScreenOnlineE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController(2));
    QVERIFY(m_program.openStartPage());
}

// The window is null until the first row has opened its project, so a failure before that leaves
// nothing to close.
void TestSentScreenOnlineE2E::cleanup()
{
    if (m_window)
        m_program.closeWindowInChinese();
}

void TestSentScreenOnlineE2E::cleanupTestCase()
{
    m_program.stop();
}

// The current screen's cabinets on outputs 0 and 1 of sending card `card`
// (one each, or only output 0).
void TestSentScreenOnlineE2E::placeOnCard(int card, int cabinets)
{
    auto *area = m_window->findChild<MainWindowDevices *>();
    // Both sending cards must be listed before one is picked by index. A failed check here returns
    // from this helper only, which is why the callers test currentTestFailed() afterwards.
    QVERIFY(area && area->currentDevices().size() == 2);
    DeviceBaseInfo *device = UserDriving::sendingCard(m_window, card);
    QVERIFY(device);
    UserDriving::addCabinetsOnOutputs(m_window, device, cabinets);
}

// Names each offline cabinet by its output, so a failed comparison with the empty list tells which
// one did not come online.
QStringList TestSentScreenOnlineE2E::offlineCabinets() const
{
    QStringList offline;
    for (const CabinetInfo *c : editor()->currentView()->scene()->getAllCabinetsInCurrScreen())
        if (!c->isOnline())
            offline << QStringLiteral("output %1").arg(int(c->getUnPortID()));
    return offline;
}

void TestSentScreenOnlineE2E::newScreenShownAfterItsSend_data()
{
    QTest::addColumn<int>("cabinets");
    QTest::newRow("both outputs") << 2;
    QTest::newRow("first output") << 1;
}

void TestSentScreenOnlineE2E::newScreenShownAfterItsSend()
{
    QFETCH(int, cabinets);
    // Screen 1's cards hold 150 / 2.0, those of the second card 90 / 2.8.
    for (quint8 port = 0; port < 2; ++port) {
        // Written again for each row, on both outputs of both cards, because the controller's
        // memory outlives a row. The second argument is the sending card, 0 or 1.
        sim()->setMemory(CardDecoder::ReceivingCard, 0, port, 0, CardDecoder::ParameterBlock,
                         receivingCardBlock(colourBytes(20, 150)));
        sim()->setMemory(CardDecoder::ReceivingCard, 1, port, 0, CardDecoder::ParameterBlock,
                         receivingCardBlock(colourBytes(28, 90)));
    }
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Added%1").arg(++m_made), 2, 1));
    m_window = m_program.window();
    m_window->rightTabWidget()->setCurrentIndex(1);
    placeOnCard(0, 2);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(sendAndSettle(m_window));
    ColorAdjustFrame *page = m_window->findChild<ColourTab *>()->colourPanel();
    // The page has to show the first screen's 150 before the second is added; otherwise the later
    // 90 would not prove that the page changed over.
    WAIT_COMPARE_WITH_TIMEOUT(page->brightnessSpinBox()->value(), 150, 20000);

    QTest::mouseClick(m_window->screenTabWidget()->addButton(), Qt::LeftButton);
    QCOMPARE(editor()->screenCount(), 2);
    // The new screen must be the current one, since placeOnCard() puts its cabinets on whichever
    // screen is current.
    QCOMPARE(m_window->screenTabWidget()->currentIndex(), 1);
    placeOnCard(1, cabinets);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(sendAndSettle(m_window));
    WAIT_COMPARE_WITH_TIMEOUT(offlineCabinets(), QStringList(), 20000);
    // Read from the simulator at sending card 1, output 0, which has a cabinet in both rows.
    const CardDecoder::ReceivingColour held = CardDecoder::receivingColour(sim(), 1, 0, 0);
    WAIT_COMPARE_WITH_TIMEOUT(page->brightnessSpinBox()->value(), held.global, 20000);
    // Compared without a wait, as the brightness has already arrived. Rounding turns 2.8 * 10 into
    // exactly 28 despite floating point.
    QCOMPARE(qRound(page->gammaSpinBox()->value() * 10), held.gammaTenths);
    // Ties the expected value to the 90 written above, so the page cannot pass by matching some
    // other content of the card.
    QCOMPARE(held.global, 90);
}

QTEST_MAIN(TestSentScreenOnlineE2E)
#include "test_sentscreenonline_e2e.moc"
