// The window, pure-colour and gradient pages on their own, with the test
// window and a settings file of their own.
#include "toolfixture.h"

#include "commonhelper.h"
#include "drawctrlform.h"
#include "gradualchange.h"
#include "orvpurity.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

// Qt Test runs init() before and cleanup() after each test function and each data row, so no test
// sees a window place, a key or a page state that another one left. The tests call the pages'
// slots directly and read the result from the form, the test window, the drawer or the settings.
class TestPages : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowPageRangesFromScreens();
    void windowPageRestoresAndSaves_data();
    void windowPageRestoresAndSaves();
    void windowPageKeepsTheTestWindowOnAScreen_data();
    void windowPageKeepsTheTestWindowOnAScreen();
    void windowPageKeysStopAtRangeEnds();
    void windowPageFollowsTheTestWindow();

    void purityStartsFromSettings();
    void purityArrowKeysWrap();
    void purityAutoStepping();
    void purityTimerRunsAtItsSpeed();
    void purityDirectionKeys();
    void purityColourAnnouncements();
    void purityStartsAutomatic();

    void gradientLevelsAndColours();
    void gradientRestoresAndSaves();
    void gradientStoredLevelClamped_data();
    void gradientStoredLevelClamped();
    void gradientPageKeyShowsCheckedColour();

private:
    // Declared in the order of creation. Members are destroyed in reverse, so even without
    // cleanup() the settings go first and the fixture last.
    std::unique_ptr<ToolFixture> m_fixture;
    std::unique_ptr<DrawContainer> m_window;
    std::unique_ptr<QSettings> m_settings;
};

void TestPages::init()
{
    // The fixture has to come first, because the settings object is obtained from it.
    m_fixture = std::make_unique<ToolFixture>();
    m_window = std::make_unique<DrawContainer>();
    m_settings = m_fixture->settings();
}

void TestPages::cleanup()
{
    // Reverse order of init(). Pages are locals of the test functions, so they are already gone
    // here and none is left holding the raw window and settings pointers it was given.
    m_settings.reset();
    m_window.reset();
    m_fixture.reset();
}

void TestPages::windowPageRangesFromScreens()
{
    DrawCtrlForm page(m_window.get(), nullptr);
    QSignalSpy limits(&page, &DrawCtrlForm::signal_screenMaxSizeChanged);
    // The spy and the connection are in place before getScreenSize(), so its single emission is
    // counted and also reaches the window, whose limit is compared below.
    connect(&page, &DrawCtrlForm::signal_screenMaxSizeChanged, m_window.get(), &DrawContainer::slot_setScreenMaxSize);
    page.getScreenSize();
    QCOMPARE(limits.count(), 1);
    Ui_DrawCtrlForm *ui = page.form();
    // Positions run from -(total - 1) to total - 1. With a total width of 3840 that is -3839 to
    // 3839, and with a total height of 2160 the lower end is -2159. Sizes run from 1 to the total
    // itself.
    QCOMPARE(ui->hScrollBarX->minimum(), -3839);
    QCOMPARE(ui->spinBoxX->maximum(), 3839);
    QCOMPARE(ui->hScrollBarY->minimum(), -2159);
    QCOMPARE(ui->spinBoxHeight->maximum(), 2160);
    QCOMPARE(ui->hScrollBarWidth->minimum(), 1);
    QCOMPARE(m_window->screenMaxSize(), QSize(3840, 2160));
    // Without settings: 200 x 200 at (0, 0).
    QCOMPARE(m_window->size(), QSize(200, 200));
}

void TestPages::windowPageRestoresAndSaves_data()
{
    // The inputs are QVariant so that a row can leave a key out: an invalid variant is never
    // written to the settings, which differs from a stored 0 or false.
    QTest::addColumn<QVariant>("width");
    QTest::addColumn<QVariant>("x");
    QTest::addColumn<QVariant>("hidden");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("pos");
    QTest::newRow("missing") << QVariant() << QVariant() << QVariant() << QSize(256, 256) << QPoint(0, 0);
    // A stored width of 0 gives the same 256 as a missing key, not a clamp to the minimum of 1.
    QTest::newRow("zero-width") << QVariant(0) << QVariant(0) << QVariant(false) << QSize(256, 256) << QPoint(0, 0);
    // A negative x is legal as long as part of the window shows: 640 pixels from -20 reach to 619.
    // The height key is missing here and in the other rows, hence 256.
    QTest::newRow("stored") << QVariant(640) << QVariant(-20) << QVariant(true) << QSize(640, 256) << QPoint(-20, 0);
    // Beyond every screen: the window comes to the first screen's corner.
    QTest::newRow("too-wide") << QVariant(99999) << QVariant(5000) << QVariant(false) << QSize(3840, 256)
                              << QPoint(0, 0);
}

void TestPages::windowPageRestoresAndSaves()
{
    QFETCH(QVariant, width);
    QFETCH(QVariant, x);
    QFETCH(QVariant, hidden);
    QFETCH(QSize, size);
    QFETCH(QPoint, pos);
    if (width.isValid())
        m_settings->setValue(QStringLiteral("/setting/testWindowWidth"), width);
    if (x.isValid())
        m_settings->setValue(QStringLiteral("/setting/testWindowPointX"), x);
    if (hidden.isValid())
        m_settings->setValue(QStringLiteral("/setting/testWindowVisible"), hidden);
    // Moves the window away from the expected places, so that a result of (0, 0) proves that the
    // page placed it.
    m_window->move(77, 77);
    {
        // The block destroys the page before the keys are read back, so values written on
        // destruction are covered too.
        DrawCtrlForm page(m_window.get(), m_settings.get());
        QCOMPARE(m_window->size(), size);
        QCOMPARE(m_window->pos(), pos);
        // The key named testWindowVisible holds true for a hidden window. A missing key converts
        // to false, so the window starts visible.
        QCOMPARE(m_window->isVisible(), !hidden.toBool());
        QCOMPARE(page.form()->pushButtonShow->isEnabled(), hidden.toBool());
        QCOMPARE(page.form()->pushButtonHide->isEnabled(), !hidden.toBool());
        // Both changes apply to all rows: whatever was stored before, the keys must hold the
        // hidden state and a height of 300 afterwards.
        page.form()->pushButtonHide->click();
        page.form()->hScrollBarHeight->setValue(300);
    }
    QCOMPARE(m_settings->value(QStringLiteral("/setting/testWindowHeight")).toInt(), 300);
    // The corrected width is written back, not the one that was read: the too-wide row stores 3840
    // in place of 99999.
    QCOMPARE(m_settings->value(QStringLiteral("/setting/testWindowWidth")).toInt(), size.width());
    QCOMPARE(m_settings->value(QStringLiteral("/setting/testWindowPointX")).toInt(), pos.x());
    // Hidden at close: the key holds true and the next start hides the window.
    QCOMPARE(m_settings->value(QStringLiteral("/setting/testWindowVisible")).toBool(), true);
    DrawCtrlForm again(m_window.get(), m_settings.get());
    QVERIFY(!m_window->isVisible());
    QVERIFY(again.form()->pushButtonShow->isEnabled());
}

void TestPages::windowPageKeepsTheTestWindowOnAScreen_data()
{
    QTest::addColumn<bool>("whileRunning");
    QTest::addColumn<QPoint>("kept");
    QTest::addColumn<QPoint>("pos");
    // Kept on the right-hand screen, which is gone now.
    QTest::newRow("gone at the start") << false << QPoint(2500, 100) << QPoint(0, 0);
    QTest::newRow("gone while shown") << true << QPoint(2500, 100) << QPoint(0, 0);
    // Below both screens (the ranges sum the heights): no screen shows it.
    QTest::newRow("below the screens") << false << QPoint(100, 1500) << QPoint(0, 0);
    // A number no desktop has (a damaged settings file).
    QTest::newRow("largest number") << false << QPoint(2147483647, 2147483647) << QPoint(0, 0);
    // Partly on the screen that stays: the user's place is kept.
    QTest::newRow("partly shown at the start") << false << QPoint(1800, 1000) << QPoint(1800, 1000);
    QTest::newRow("partly shown while shown") << true << QPoint(1800, 1000) << QPoint(1800, 1000);
}

// The frameless test window is never left where no screen shows it: a kept
// place on a screen that has gone, or a screen that goes while it is shown.
void TestPages::windowPageKeepsTheTestWindowOnAScreen()
{
    QFETCH(bool, whileRunning);
    QFETCH(QPoint, kept);
    QFETCH(QPoint, pos);
    const QRect left(0, 0, 1920, 1080);
    // Captures the rectangle by value, so a copy of the function kept elsewhere stays valid after
    // this test function has returned.
    const auto leftOnly = [left] { return QList<QRect>{left}; };
    m_settings->setValue(QStringLiteral("/setting/testWindowPointX"), kept.x());
    m_settings->setValue(QStringLiteral("/setting/testWindowPointY"), kept.y());
    m_settings->setValue(QStringLiteral("/setting/testWindowWidth"), 400);
    m_settings->setValue(QStringLiteral("/setting/testWindowHeight"), 300);
    // Rows with y from 1080 up keep both screens, as they test a place that neither of them shows.
    // This takes in the largest-number row, where adding the window size to the position would
    // overflow an int.
    const bool below = kept.y() >= 1080;
    if (!whileRunning && !below)
        ToolEnv::setScreenGeometriesForTests(leftOnly);
    DrawCtrlForm page(m_window.get(), m_settings.get());
    // The kept place must first be accepted while both screens exist. Then the right one goes, and
    // the slot is called by hand because swapping the geometries raises no screen signal in this
    // test.
    if (whileRunning) {
        QCOMPARE(m_window->pos(), kept);
        ToolEnv::setScreenGeometriesForTests(leftOnly);
        page.slot_dealScreenChange(1);
    }
    QCOMPARE(m_window->pos(), pos);
    QCOMPARE(m_window->size(), QSize(400, 300));
    // The partly shown case still passes: 400 x 300 at (1800, 1000) shares a 120 x 80 corner with
    // the 1920 x 1080 screen.
    QVERIFY(left.intersects(m_window->geometry()));
    // The page's own controls have to move along with a corrected window, or they would show a
    // place it no longer has.
    QCOMPARE(page.form()->spinBoxX->value(), pos.x());
    QCOMPARE(page.form()->spinBoxY->value(), pos.y());
}

void TestPages::windowPageKeysStopAtRangeEnds()
{
    DrawCtrlForm page(m_window.get(), m_settings.get());
    Ui_DrawCtrlForm *ui = page.form();
    // Starting from 2 wide and 1 high, one Up leaves the height at 1, and two Lefts take the width
    // to 1 and hold it there. Down and Right then add one each, giving 2 x 2.
    ui->hScrollBarHeight->setValue(1);
    ui->hScrollBarWidth->setValue(2);
    page.slot_keyShiftUpPressed();
    page.slot_keyShiftLeftPressed();
    page.slot_keyShiftLeftPressed();
    QCOMPARE(m_window->size(), QSize(1, 1));
    page.slot_keyShiftDownPressed();
    page.slot_keyShiftRightPressed();
    QCOMPARE(m_window->size(), QSize(2, 2));
    // At the left end Ctrl+Left changes nothing, and Ctrl+Right gives -3838. With no stored place
    // y starts at 0, so Down and Up take it to 1 and back.
    ui->hScrollBarX->setValue(ui->hScrollBarX->minimum());
    page.slot_keyCtrlLeftPressed();
    QCOMPARE(m_window->x(), -3839);
    page.slot_keyCtrlRightPressed();
    page.slot_keyCtrlDownPressed();
    QCOMPARE(m_window->pos(), QPoint(-3838, 1));
    page.slot_keyCtrlUpPressed();
    QCOMPARE(m_window->y(), 0);
}

void TestPages::windowPageFollowsTheTestWindow()
{
    DrawCtrlForm page(m_window.get(), m_settings.get());
    // Hiding reaches the page through this connection alone. The position and size slots below are
    // called directly with the values the window would report.
    connect(m_window.get(), &DrawContainer::signal_containerWidgetHide, &page, &DrawCtrlForm::slot_enableShowButton);
    page.slot_drawWidgetPositionChange(40, 50);
    page.slot_drawWidgetSizeChange(300, 200);
    QCOMPARE(page.form()->spinBoxX->value(), 40);
    QCOMPARE(page.form()->spinBoxY->value(), 50);
    QCOMPARE(page.form()->spinBoxWidth->value(), 300);
    QCOMPARE(page.form()->spinBoxHeight->value(), 200);
    m_window->slot_keyShiftHPressed();
    QVERIFY(page.form()->pushButtonShow->isEnabled());
    QVERIFY(!page.form()->pushButtonHide->isEnabled());
}

void TestPages::purityStartsFromSettings()
{
    // A stored 0 counts as unset for both keys: the level becomes 255 and the speed 50.
    m_settings->setValue(QStringLiteral("/setting/testPurityGreyLevel"), 0);
    m_settings->setValue(QStringLiteral("/setting/testPuritySpeed"), 0);
    m_settings->setValue(QStringLiteral("/setting/testWindowBaseColor"), QColor(Qt::yellow));
    OrvPurityCtrlDialog page(m_window.get(), m_settings.get());
    Ui_OrvPurityCtrlDialog *ui = page.form();
    QCOMPARE(ui->hScrollBarScale->value(), 255);
    QCOMPARE(ui->spinBoxSpeed->value(), 50);
    QVERIFY(ui->radioButtonMual->isChecked());
    QVERIFY(ui->colorButtons[4]->isChecked());
    QCOMPARE(page.m_colorIndex, 0); // yellow has no page-key index
    QVERIFY(!page.autoTimer());
    QCOMPARE(page.drawer()->paintColor(), QColor(255, 255, 0));
}

void TestPages::purityArrowKeysWrap()
{
    OrvPurityCtrlDialog page(m_window.get(), m_settings.get());
    QSignalSpy grey(&page, &OrvPurityCtrlDialog::signal_greyChanged);
    // Each key moves the level by one and wraps at both ends. The calls below give 255, 0, 255,
    // 254, 255 and 0.
    page.form()->hScrollBarScale->setValue(255);
    page.slot_keyUpPressed();
    QCOMPARE(page.form()->spinBoxScale->value(), 0);
    page.slot_keyLeftPressed();
    QCOMPARE(page.form()->spinBoxScale->value(), 255);
    page.slot_keyDownPressed();
    page.slot_keyRightPressed();
    page.slot_keyRightPressed();
    QCOMPARE(page.drawer()->m_alpha, 0);
    QCOMPARE(grey.last().at(0).toString(), QStringLiteral("0"));
}

void TestPages::purityAutoStepping()
{
    OrvPurityCtrlDialog page(m_window.get(), m_settings.get());
    Ui_OrvPurityCtrlDialog *ui = page.form();
    QSignalSpy autoRuns(&page, &OrvPurityCtrlDialog::signal_purityAutoChange);
    // The intervals fit (101 - speed) x 100 ms: speed 1 gives 10000 and speed 100 gives 100.
    // Changing the speed while stepping must alter the running timer.
    ui->hScrollBarSpeed->setValue(1);
    ui->radioButtonAuto->setChecked(true);
    QVERIFY(page.autoTimer());
    QCOMPARE(page.autoTimer()->interval(), 10000);
    QVERIFY(autoRuns.count() >= 1);
    ui->spinBoxSpeed->setValue(100);
    QCOMPARE(page.autoTimer()->interval(), 100);
    QVERIFY(!ui->hScrollBarScale->isEnabled());

    // The timer slot is called by hand. No events are processed between these calls, so the timer
    // itself adds no steps and the values stay exact.
    ui->spinBoxAutoScale->setValue(255);
    page.slot_AutoTimerFinished();
    QCOMPARE(ui->spinBoxAutoScale->value(), 0);
    QCOMPARE(page.drawer()->m_alpha, 0);
    // Uses isHidden() because the page is never shown, and isVisible() would be false for both
    // states. The green mark has to change over on each step.
    const bool greenFirst = !ui->signalGreenButton->isHidden();
    page.slot_AutoTimerFinished();
    QCOMPARE(!ui->signalGreenButton->isHidden(), !greenFirst);

    page.slot_keyDeletePressed();
    QVERIFY(page.greyDown() && !page.greyUp());
    // Downwards the wrap goes the other way, from 0 to 255.
    ui->spinBoxAutoScale->setValue(0);
    page.slot_AutoTimerFinished();
    QCOMPARE(ui->spinBoxAutoScale->value(), 255);

    // Pause resets the direction to up; resuming steps upwards.
    page.slot_PauseResume();
    QVERIFY(!page.autoTimer());
    QVERIFY(page.greyUp() && !page.greyDown());
    page.slot_keyDeletePressed(); // paused: only the direction
    QVERIFY(!page.autoTimer());
    page.slot_PauseResume();
    QVERIFY(page.autoTimer());
    // The page keys' stop keeps the direction.
    page.slot_stopChangeGrey();
    QVERIFY(!page.autoTimer());
    // Down was chosen by the key press during the pause, and it has survived both the resume and
    // this stop.
    QVERIFY(page.greyDown());
    // Manual mode stops and gives the manual level.
    page.slot_PauseResume();
    // Automatic mode disables the scroll bar for the user, but setValue() still works. The drawer
    // takes the 42 when manual mode comes back.
    ui->hScrollBarScale->setValue(42);
    ui->radioButtonMual->setChecked(true);
    QVERIFY(!page.autoTimer());
    QCOMPARE(page.drawer()->m_alpha, 42);
    QVERIFY(page.m_puritySelect);
}

void TestPages::purityTimerRunsAtItsSpeed()
{
    // The product's period (100 ms at speed 100) shortened a hundredfold.
    ToolEnv::setTimeScaleForTests(0.01);
    OrvPurityCtrlDialog page(m_window.get(), m_settings.get());
    Ui_OrvPurityCtrlDialog *ui = page.form();
    ui->hScrollBarSpeed->setValue(100);
    ui->spinBoxAutoScale->setValue(10);
    ui->radioButtonAuto->setChecked(true);
    // The wait runs the event loop, so here the real timer makes the steps. Five of them, from 10
    // to 15, are enough.
    QTRY_VERIFY_WITH_TIMEOUT(ui->spinBoxAutoScale->value() >= 15, 5000);
}

void TestPages::purityDirectionKeys()
{
    OrvPurityCtrlDialog page(m_window.get(), m_settings.get());
    Ui_OrvPurityCtrlDialog *ui = page.form();
    QVERIFY(ui->radioButtonMual->isChecked());
    // In manual mode Enter and Backspace both switch to automatic stepping.
    page.slot_keyDeletePressed();
    QVERIFY(ui->radioButtonAuto->isChecked());
    QVERIFY(page.autoTimer());
    // The press that switches the mode leaves the direction at up; the next one turns it round.
    QVERIFY(page.greyUp());
    page.slot_keyDeletePressed();
    QVERIFY(page.greyDown() && !page.greyUp());
    page.slot_keyInsertPressed();
    QVERIFY(page.greyUp() && !page.greyDown());
}

void TestPages::purityColourAnnouncements()
{
    OrvPurityCtrlDialog page(m_window.get(), m_settings.get());
    QSignalSpy colours(&page, &OrvPurityCtrlDialog::signal_colorChanged);
    page.slot_changeSelectedPurityColor(Qt::red); // red is checked already
    QCOMPARE(colours.count(), 0);
    page.slot_changeSelectedPurityColor(Qt::white);
    QVERIFY(colours.count() >= 1);
    colours.clear();
    page.slot_changeSelectedPurityColor(Qt::white); // announced again
    QCOMPARE(colours.count(), 1);
    QCOMPARE(page.m_colorIndex, 3);
    colours.clear();
    // A colour without a button is ignored: nothing is announced, and the stored colour, written
    // while the page is open, stays white.
    page.slot_changeSelectedPurityColor(QColor(255, 128, 0));
    QCOMPARE(colours.count(), 0);
    QCOMPARE(QColor(m_settings->value(QStringLiteral("/setting/testWindowBaseColor")).toString()),
             QColor(Qt::white));
    // Index 5 stands for no page-key colour, so the slot does nothing. Index 1 is green.
    page.m_colorIndex = 5;
    page.slot_changeColorByPageUpDown();
    QCOMPARE(colours.count(), 0);
    page.m_colorIndex = 1;
    page.slot_changeColorByPageUpDown();
    QCOMPARE(colours.last().at(0).value<QColor>(), QColor(Qt::green));
}

void TestPages::purityStartsAutomatic()
{
    m_settings->setValue(QStringLiteral("/setting/AutoTest"), true);
    m_settings->setValue(QStringLiteral("/setting/testAutoScale"), 20);
    m_settings->setValue(QStringLiteral("/setting/testPuritySpeed"), 51);
    {
        OrvPurityCtrlDialog page(m_window.get(), m_settings.get());
        QVERIFY(page.form()->radioButtonAuto->isChecked());
        QVERIFY(page.autoTimer());
        // (101 - 51) x 100 ms = 5000 ms.
        QCOMPARE(page.autoTimer()->interval(), 5000);
        QVERIFY(page.isAutoRunning());
        // The manual and automatic levels are kept apart: 7 goes to the grey level key, while the
        // automatic level stays at 20, as no timer event runs here.
        page.form()->hScrollBarScale->setValue(7);
    }
    QCOMPARE(m_settings->value(QStringLiteral("/setting/AutoTest")).toBool(), true);
    QCOMPARE(m_settings->value(QStringLiteral("/setting/testPurityGreyLevel")).toInt(), 7);
    QCOMPARE(m_settings->value(QStringLiteral("/setting/testAutoScale")).toInt(), 20);
}

void TestPages::gradientLevelsAndColours()
{
    GradualChangeCtrlWidget page(m_window.get(), m_settings.get());
    QSignalSpy grey(&page, &GradualChangeCtrlWidget::signal_greyChanged);
    QSignalSpy colours(&page, &GradualChangeCtrlWidget::signal_selectColorChanged);
    page.form()->levelButtons[0]->click();
    QCOMPARE(grey.last().at(0).toString(), QStringLiteral("32级"));
    QCOMPARE(page.drawer()->m_level, short(32));
    QVERIFY(page.m_gradualSelect);
    QTest::mouseClick(page.form()->colorButtons[2], Qt::LeftButton);
    QCOMPARE(colours.count(), 1);
    QCOMPARE(colours.last().at(0).value<QColor>(), QColor(Qt::blue));
    QCOMPARE(page.drawer()->m_color, QColor(Qt::blue));
    // This click changes no check state, so the announcement cannot depend on a change of it.
    QTest::mouseClick(page.form()->colorButtons[2], Qt::LeftButton); // checked: announced again
    QCOMPARE(colours.count(), 2);
    // A colour without a button leaves the blue selection as it was.
    page.slot_changeSelectedGradualColor(QColor(1, 2, 3));
    QCOMPARE(page.color(), QColor(Qt::blue));
    page.slot_changeSelectedGradualColor(Qt::cyan); // mirrored: not announced
    QCOMPARE(colours.count(), 2);
    QCOMPARE(page.drawer()->m_color, QColor(Qt::cyan));
}

void TestPages::gradientRestoresAndSaves()
{
    m_settings->setValue(QStringLiteral("/setting/gradualChangeColor"), QColor(Qt::magenta));
    m_settings->setValue(QStringLiteral("/setting/gradualChangeColorLevel"), 100);
    {
        GradualChangeCtrlWidget page(m_window.get(), m_settings.get());
        QCOMPARE(page.m_level, short(100));
        // Magenta has a button but no page-key index, so the index stays at 0.
        QCOMPARE(page.m_colorIndex, 0);
        QVERIFY(page.form()->colorButtons[6]->isChecked());
        // Restoring stored values does not count as a selection; a click on a level button does.
        QVERIFY(!page.m_gradualSelect);
        page.form()->levelButtons[1]->click();
        page.form()->colorButtons[1]->click();
    }
    QCOMPARE(QColor(m_settings->value(QStringLiteral("/setting/gradualChangeColor")).toString()),
             QColor(Qt::green));
    QCOMPARE(m_settings->value(QStringLiteral("/setting/gradualChangeColorLevel")).toInt(), 64);
}

void TestPages::gradientStoredLevelClamped_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("level");
    // Stored levels are held between 32 and 256 and not rounded to a button's level, so 100 stays.
    // Text converts to 0 and so ends at 32.
    QTest::newRow("missing") << QVariant() << 256;
    QTest::newRow("hundred") << QVariant(100) << 100;
    QTest::newRow("not-a-number") << QVariant(QStringLiteral("many")) << 32;
    // The clamp has to come before any narrowing to short: 100000 would wrap to -31072 there and
    // end at 32 instead of 256.
    QTest::newRow("huge") << QVariant(100000) << 256;
    QTest::newRow("negative") << QVariant(-5) << 32;
}

void TestPages::gradientStoredLevelClamped()
{
    QFETCH(QVariant, stored);
    QFETCH(int, level);
    if (stored.isValid())
        m_settings->setValue(QStringLiteral("/setting/gradualChangeColorLevel"), stored);
    GradualChangeCtrlWidget page(m_window.get(), m_settings.get());
    QCOMPARE(int(page.m_level), level);
}

void TestPages::gradientPageKeyShowsCheckedColour()
{
    GradualChangeCtrlWidget page(m_window.get(), m_settings.get());
    QVERIFY(page.form()->colorButtons[0]->isChecked());
    page.form()->levelButtons[0]->click();
    // Sets the page and the drawer apart: the drawer is inactive at level 32, while the page holds
    // 256. The slot must pass on level and colour and make the drawer active again.
    page.drawer()->active = false;
    page.m_level = 256;
    page.m_colorIndex = 0;
    page.slot_changeColorByPageDown();
    QVERIFY(page.drawer()->active);
    QCOMPARE(page.drawer()->m_level, short(256));
    QCOMPARE(page.drawer()->m_color, QColor(Qt::red));
}

// Creates the QApplication that widgets need. The moc include follows because the Q_OBJECT class
// is defined in this source file, not in a header.
QTEST_MAIN(TestPages)
#include "tst_pages.moc"
