/*
 * Sends synthetic key presses and releases to a SeamAdjustMainWidget and checks the effect on its
 * spin box, slider, zone model, previewer and the requests that reach a fake link. Each test gets
 * a new window over one screen of three cabinets and a link simulating three receiving cards. The
 * init step waits until the gamma tables are read and the control is idle, then empties the
 * request log, so a test starts settled and sees only its own traffic. WindowHooks answers the
 * message boxes and the split dialog and records what was asked.
 */
#include "windowfixture.h"

#include "seam/preview/seamdatapreviewer.h"
#include "seam/preview/seamdatawidget.h"
#include "seam/window/seamslider.h"
#include "seam/window/seamspinbox.h"

#include "comboboxex.h"
#include "elidingcontrols.h"
#include "tablewidgetex.h"

#include <QToolButton>

#include <QLabel>
#include <QPushButton>

namespace {

// Tests take a write to this address as the sign that an adjustment or erase went out: they hold
// it back, or look for it in the request log.
constexpr quint32 AreaRegister = 0x01000024;

} // namespace

// The seam window's own key handling, driven with QTest key events on the
// real window over the fake link.
class tst_SeamWindowKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void modeKey_data();
    void modeKey();
    void regulateStepsOncePerSend();
    void regulateAtMaximum();
    void eraseKeyArmsThenErases();
    void shiftKeysDriveTheOutputWindow();
    void escapeIsConsumed();
    void serviceWord_data();
    void serviceWord();
    void arrowsFromTheSpinBoxSelect();

private:
    // Press and release are separate so that a test can keep 1 held while tapping an arrow, or let
    // keys go in a chosen order.
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyPress(m_window, key, mods);
    }
    void release(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyRelease(m_window, key, mods);
    }

    // The window is handed raw pointers to the proxy and to m_list, and m_list points into
    // m_screen, so cleanup takes them down in a fixed order.
    std::unique_ptr<WindowHooks> m_hooks;
    std::unique_ptr<FakeLinkProxy> m_proxy;
    std::unique_ptr<WindowScreen> m_screen;
    QList<ScreenDataInEditZone *> m_list;
    SeamAdjustMainWidget *m_window = nullptr;
};

void tst_SeamWindowKeys::initTestCase()
{
    HardwareInteractBase::setTimeScale(0.001);
}

void tst_SeamWindowKeys::init()
{
    // The hooks go in first, so the window is built with the test folder and the prepared dialog
    // answers already in place.
    m_hooks.reset(new WindowHooks);
    m_proxy = windowProxy(3);
    m_screen.reset(new WindowScreen(3));
    m_list = {&m_screen->data};
    m_window = new SeamAdjustMainWidget;
    m_window->setLinkProxy(m_proxy.get());
    m_window->initData(&m_list);
    SeamDataControl *c = m_window->currentControl();
    // Reading the tables runs through the event loop; a key sent before it ends would meet a busy
    // control.
    QVERIFY(QTest::qWaitFor([c] { return c->gammaTablesRead() && !c->isBusy(); }, 5000));
    m_proxy->clearRequests();
    // There is no show() here, so this wait relies on the calls above having put the window on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_SeamWindowKeys::cleanup()
{
    // The window goes while the link, the screen and the hooks still exist. The hooks go last
    // because their destructor unregisters callbacks that capture the hooks object.
    delete m_window;
    m_window = nullptr;
    m_proxy->stop();
    m_proxy.reset();
    m_screen.reset();
    m_hooks.reset();
}

void tst_SeamWindowKeys::modeKey_data()
{
    QTest::addColumn<QList<int>>("presses");
    // The number of times the split dialog must be asked; 1 also means that panel mode ends up on.
    QTest::addColumn<int>("splits");
    QTest::newRow("2 alone") << QList<int>{Qt::Key_2} << 1;
    // With 1 still held, 2 must not switch the mode.
    QTest::newRow("1 then 2") << QList<int>{Qt::Key_1, Qt::Key_2} << 0;
    QTest::newRow("3") << QList<int>{Qt::Key_3} << 0;
}

void tst_SeamWindowKeys::modeKey()
{
    QFETCH(QList<int>, presses);
    QFETCH(int, splits);
    for (int key : presses)
        press(Qt::Key(key));
    // Keys are let go in reverse order, so the first one stays held throughout the others.
    for (int i = presses.size() - 1; i >= 0; --i)
        release(Qt::Key(presses.at(i)));
    QCOMPARE(m_hooks->splitRuns, splits);
    QCOMPARE(m_window->panelMode(), splits == 1);
    // The hook answers 2 rows and 3 columns, so the 3 cabinets become 3 x 6 = 18 zones.
    if (splits == 1) {
        // 2 rows x 3 columns per cabinet; 2 again goes back to cabinets.
        QCOMPARE(m_window->currentModel()->getAdjustRectZoneList().size(), 18);
        QCOMPARE(m_window->currentPreviewer()->m_nRowCount, 2);
        QCOMPARE(m_window->currentPreviewer()->m_nColCount, 3);
        press(Qt::Key_2);
        release(Qt::Key_2);
        QVERIFY(!m_window->panelMode());
        QCOMPARE(m_window->currentModel()->getAdjustRectZoneList().size(), 3);
        // Going back to cabinets asks nothing, so the count stays at 1.
        QCOMPARE(m_hooks->splitRuns, 1);
    }
}

void tst_SeamWindowKeys::regulateStepsOncePerSend()
{
    // Two sides in zone order are the left and top borders of the first zone.
    targetSides(m_window->currentModel(), 2);
    const double step = m_window->spinBox()->singleStep();
    QCOMPARE(step, 0.005);
    press(Qt::Key_1);
    for (int tap = 1; tap <= 3; ++tap) {
        // Holding the write keeps the send unfinished for as long as the test needs; otherwise it
        // could end before the second tap. The hold is set again for each round.
        m_proxy->holdWhen([](const FakeRequest &r) { return r.address == AreaRegister; }, 1);
        press(Qt::Key_Up);
        release(Qt::Key_Up);
        // The value moves at once, before the send is answered: 1.005, 1.010, then 1.015.
        QCOMPARE(m_window->spinBox()->value(), 1.0 + tap * step);
        QVERIFY(!m_window->adjustReady());
        // A tap while the send runs is ignored.
        press(Qt::Key_Up);
        release(Qt::Key_Up);
        QCOMPARE(m_window->spinBox()->value(), 1.0 + tap * step);
        // Wait until the write has really arrived at the link, or releaseHeld could run with
        // nothing held.
        QTRY_COMPARE(m_proxy->heldCount(), 1);
        m_proxy->releaseHeld();
        QTRY_VERIFY(m_window->adjustReady());
    }
    release(Qt::Key_1);
    // The slider takes 1000 x the value truncated (1.015 lies just below).
    QCOMPARE(m_window->slider()->value(), 1014);
    // Releasing 1 before Up still steps once; 1 + Down steps down.
    press(Qt::Key_1);
    press(Qt::Key_Down);
    release(Qt::Key_1);
    // Down is still held here, yet the value has already gone from 1.015 to 1.010.
    QCOMPARE(m_window->spinBox()->value(), 1.0 + 2 * step);
    release(Qt::Key_Down);
    QTRY_VERIFY(m_window->adjustReady());
}

void tst_SeamWindowKeys::regulateAtMaximum()
{
    targetSides(m_window->currentModel(), 1);
    m_window->spinBox()->setValue(1.2);
    QTRY_VERIFY(m_window->slider()->isEnabled());
    // Emptied only once the slider is enabled, so anything setValue caused is not blamed on the
    // key.
    m_proxy->clearRequests();
    press(Qt::Key_1);
    press(Qt::Key_Up);
    release(Qt::Key_Up);
    release(Qt::Key_1);
    QCOMPARE(m_window->spinBox()->value(), 1.2);
    // At the limit the value cannot change, so no send starts: the window is ready without waiting
    // and no write is logged.
    QVERIFY(m_window->adjustReady());
    QVERIFY(m_window->dashState());
    QVERIFY(requestsAt(*m_proxy, AreaRegister).isEmpty());
}

void tst_SeamWindowKeys::eraseKeyArmsThenErases()
{
    targetSides(m_window->currentModel(), 2);
    QLabel *tip = m_window->currentPreviewer()->getSeamDataWidget()->tipTextLabel();
    press(Qt::Key_F1);
    release(Qt::Key_F1);
    QVERIFY(m_window->eraseSelectArmed());
    QCOMPARE(tip->text(), QStringLiteral("提示：再次点击F1清除选中边缝效果。"));
    QVERIFY(requestsAt(*m_proxy, AreaRegister).isEmpty());

    // The button meanwhile asks and leaves the keyboard armed.
    m_hooks->answers.insert(QStringLiteral("是否清除选中边缝效果？"), 0);
    // The hook returns 0 for this exact text instead of the default 1 (yes), so the button's erase
    // is declined.
    m_window->slot_eraseSelectSeamEffect();
    QCOMPARE(m_hooks->boxes, QStringList{"是否清除选中边缝效果？"});
    QVERIFY(m_window->eraseSelectArmed());

    // Shift+F1 toggles the key-help label and erases nothing.
    const bool label = m_window->currentPreviewer()->getVisibleLabel();
    press(Qt::Key_F1, Qt::ShiftModifier);
    release(Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(m_window->currentPreviewer()->getVisibleLabel(), !label);
    QVERIFY(requestsAt(*m_proxy, AreaRegister).isEmpty());

    // The spy must exist before the confirming press, or an early finish signal would be missed.
    QSignalSpy done(m_window->currentControl(), &SeamDataControl::signal_eraseSelectSeamEffectFinished);
    press(Qt::Key_F1);
    release(Qt::Key_F1);
    // The second F1 disarms at once, while the slider stays disabled until the erase has finished.
    QVERIFY(!m_window->eraseSelectArmed());
    QVERIFY(!m_window->slider()->isEnabled());
    QTRY_COMPARE(done.count(), 1);
    QVERIFY(!requestsAt(*m_proxy, AreaRegister).isEmpty());
    QVERIFY(m_window->eraseSelectReady());
    QVERIFY(m_window->slider()->isEnabled());
    QCOMPARE(m_window->spinBox()->value(), 1.0);

    // F4 arms the erase of all seams the same way.
    press(Qt::Key_F4);
    release(Qt::Key_F4);
    QVERIFY(m_window->eraseAllArmed());
    QCOMPARE(tip->text(), QStringLiteral("提示：再次点击F4清除所有边缝效果。"));
}

void tst_SeamWindowKeys::shiftKeysDriveTheOutputWindow()
{
    SeamDataPreviewer *previewer = m_window->currentPreviewer();
    QVERIFY(m_window->outputShown());
    // No releases are sent in this test, so each toggle has to act on the press.
    press(Qt::Key_H, Qt::ShiftModifier);
    QVERIFY(!m_window->outputShown());
    QVERIFY(!previewer->getSeamDataWidget()->isVisible());
    QVERIFY(m_window->toolButton("showOutput")->styleSheet().contains("hide_normal.png"));
    press(Qt::Key_H, Qt::ShiftModifier);
    QVERIFY(previewer->getSeamDataWidget()->isVisible());
    QVERIFY(m_window->toolButton("showOutput")->styleSheet().contains("show_normal.png"));

    press(Qt::Key_E, Qt::ShiftModifier);
    QVERIFY(previewer->getBExtendScreen());
    // The position box follows the key: index 1 while the screen is extended, 0 otherwise.
    QCOMPARE(m_window->positionBox()->currentIndex(), 1);
    press(Qt::Key_E, Qt::ShiftModifier);
    QVERIFY(!previewer->getBExtendScreen());
    QCOMPARE(m_window->positionBox()->currentIndex(), 0);
}

void tst_SeamWindowKeys::escapeIsConsumed()
{
    // By default QDialog rejects and hides itself on Escape; the spy and the visibility check show
    // that the key never gets that far.
    QSignalSpy rejected(m_window, &QDialog::rejected);
    press(Qt::Key_Escape);
    release(Qt::Key_Escape);
    QVERIFY(m_window->isVisible());
    QCOMPARE(rejected.count(), 0);
    QCOMPARE(m_window->tabWidget()->count(), 1);
}

void tst_SeamWindowKeys::serviceWord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("shown");
    QTest::newRow("word") << "tupez" << true;
    QTest::newRow("upper case") << "TUPEZ" << true;
    // The stray "a" throws away the "tup" typed so far, and "ez" alone completes nothing.
    QTest::newRow("wrong letter restarts") << "tupaez" << false;
    QTest::newRow("after a wrong start") << "xtupez" << true;
    QTest::newRow("broken then whole") << "tuxtupez" << true;
}

void tst_SeamWindowKeys::serviceWord()
{
    QFETCH(QString, typed);
    QFETCH(bool, shown);
    for (QChar c : typed) {
        // Qt's letter key codes equal the upper-case character codes, so "tupez" and "TUPEZ" send
        // identical keys.
        const Qt::Key key = Qt::Key(c.toUpper().unicode());
        press(key);
        release(key);
    }
    QCOMPARE(m_window->solidUserButton()->isVisible(), shown);
    QCOMPARE(m_window->solidFactoryButton()->isVisible(), shown);
    QCOMPARE(m_window->loadFactoryButton()->isVisible(), shown);
    QCOMPARE(m_window->loadUserButton()->isVisible(), shown);
    QCOMPARE(m_window->serviceHideButton()->isVisible(), shown);
    // The plain button and the service buttons replace each other; closeAdjustButton stays hidden
    // in both cases.
    QCOMPARE(m_window->solidButton()->isVisible(), !shown);
    QVERIFY(!m_window->closeAdjustButton()->isVisible());
    if (shown) {
        QTest::mouseClick(m_window->serviceHideButton(), Qt::LeftButton);
        QVERIFY(m_window->solidButton()->isVisible());
        QVERIFY(!m_window->solidUserButton()->isVisible());
    }
}

void tst_SeamWindowKeys::arrowsFromTheSpinBoxSelect()
{
    m_window->spinBox()->setFocus();
    QTest::keyClick(m_window->spinBox(), Qt::Key_Up);
    // A focused spin box would normally step on Up; here the value stays at 1.0 because the arrow
    // is used for selecting.
    QCOMPARE(m_window->spinBox()->value(), 1.0);
    QCOMPARE(m_window->focusPolicy(), Qt::NoFocus);
    QVERIFY(m_window->dashState());
}

QTEST_MAIN(tst_SeamWindowKeys)
#include "tst_seamwindowkeys.moc"
