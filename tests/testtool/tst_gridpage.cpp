// The grid page, its timer and automatic tests, and the mixed-test dialog.
#include "toolfixture.h"

#include "commonhelper.h"
#include "framelessmessagebox.h"
#include "mixsetting.h"
#include "orvgridctrldialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

// Drives the grid control page and the mixed-test dialog by clicks and direct slot calls, then
// checks the form, the GridDrawer, the emitted signals and the stored settings. A page reads the
// settings when it is built and has written its state back once it is destroyed, so tests store
// keys before makePage and read saved ones after the page's scope has closed. Ticks are mostly
// given by calling slot_TimerOut, which makes the sequences exact; one test waits for the real
// timer. Window, settings and fixture are new for every test or data row.
class TestGridPage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void freshStart();
    void overlayAndSingleModes();
    void overlayOffKeepsFirstPressed();
    void arrowsAndDirectionKeys();
    void pageKeyStep();
    void tickPeriods_data();
    void tickPeriods();
    void scrollingAndAutoGrey();
    void oldTestSequence();
    void mixedTestSequence();
    void pauseStateIsSaved();
    void restoresSavedState();
    void timerRunsScrolling();

    void mixDialogReadsInvertedKeys();
    void mixDialogRefusesEmptyChoice();
    void mixDialogDrivesDrawerLive();
    void mixDialogAppliedOnlyWhenAccepted();

private:
    std::unique_ptr<OrvGridCtrlDialog> makePage();

    std::unique_ptr<ToolFixture> m_fixture;
    std::unique_ptr<DrawContainer> m_window;
    std::unique_ptr<QSettings> m_settings;
};

void TestGridPage::init()
{
    m_fixture = std::make_unique<ToolFixture>();
    m_window = std::make_unique<DrawContainer>();
    m_settings = m_fixture->settings();
}

void TestGridPage::cleanup()
{
    // The reverse order of init: the settings come from the fixture, so they go before it.
    m_settings.reset();
    m_window.reset();
    m_fixture.reset();
}

std::unique_ptr<OrvGridCtrlDialog> TestGridPage::makePage()
{
    // The page gets plain pointers while the test object keeps ownership, so a page must be
    // destroyed before cleanup runs. Holding it in a local takes care of that.
    return std::make_unique<OrvGridCtrlDialog>(m_window.get(), m_settings.get());
}

void TestGridPage::freshStart()
{
    m_settings->setValue(QStringLiteral("/setting/gradualChangeColor"), QColor(Qt::blue));
    auto page = makePage();
    Ui_OrvTestDialog *ui = page->form();
    // With nothing stored the page starts at full grey, middle speed, overlay mode and no line
    // family pressed.
    QCOMPARE(ui->hScrollBarGrayLevel->value(), 255);
    QCOMPARE(ui->hScrollBarSpeed->value(), 50);
    QVERIFY(ui->netGridCheckBox->isChecked());
    for (QPushButton *b : ui->lineButtons)
        QVERIFY(!b->isChecked());
    // The gradient page's colour wins over the red checked first.
    QVERIFY(ui->colorButtons[2]->isChecked());
    QCOMPARE(page->m_colorIndex, short(2));
    // The colour taken over from the gradient page is written to this key at once, while the page
    // is still open.
    QCOMPARE(QColor(m_settings->value(QStringLiteral("/setting/testWindowBaseColor")).toString()),
             QColor(Qt::blue));
    // No mixed-test key is stored yet, and a missing key counts as chosen, so all seven colours
    // and four line families take part.
    QCOMPARE(page->mixColors().size(), 7);
    QCOMPARE(page->mixLines(), QList<bool>({true, true, true, true}));
}

void TestGridPage::overlayAndSingleModes()
{
    auto page = makePage();
    Ui_OrvTestDialog *ui = page->form();
    GridDrawer *drawer = page->drawer();
    // Overlay mode: the only pressed family stays on when clicked again.
    QTest::mouseClick(ui->lineButtons[0], Qt::LeftButton);
    QTest::mouseClick(ui->lineButtons[0], Qt::LeftButton);
    QVERIFY(ui->lineButtons[0]->isChecked());
    QVERIFY(drawer->horiOn());
    QTest::mouseClick(ui->lineButtons[1], Qt::LeftButton);
    QVERIFY(drawer->horiOn() && drawer->vertOn());
    // With a second family on, the first can be switched off. Just the last one left is held.
    QTest::mouseClick(ui->lineButtons[0], Qt::LeftButton);
    QVERIFY(!drawer->horiOn() && drawer->vertOn());
    QCOMPARE(page->pressed(), QList<bool>({false, true, false, false}));
    // Single mode: a click leaves that family alone.
    ui->netGridCheckBox->setChecked(false);
    QTest::mouseClick(ui->lineButtons[3], Qt::LeftButton);
    QVERIFY(!drawer->vertOn() && drawer->slantRightOn());
    QVERIFY(!ui->lineButtons[1]->isChecked());
    QCOMPARE(page->pressed(), QList<bool>({false, false, false, true}));
    // A click on a line family also sets the lines scrolling, with neither automatic test running.
    QVERIFY(page->getScroll());
    QVERIFY(!page->isOldTest() && !page->isMix());
}

void TestGridPage::overlayOffKeepsFirstPressed()
{
    auto page = makePage();
    Ui_OrvTestDialog *ui = page->form();
    // Clicked in the order 3, 1, yet 1 is the one kept: "first" goes by button index, not by time.
    QTest::mouseClick(ui->lineButtons[3], Qt::LeftButton);
    QTest::mouseClick(ui->lineButtons[1], Qt::LeftButton);
    ui->netGridCheckBox->setChecked(false);
    QCOMPARE(page->pressed(), QList<bool>({false, true, false, false}));
    QVERIFY(ui->lineButtons[1]->isChecked());
    QVERIFY(!ui->lineButtons[3]->isChecked());
}

void TestGridPage::arrowsAndDirectionKeys()
{
    auto page = makePage();
    Ui_OrvTestDialog *ui = page->form();
    QSignalSpy grey(page.get(), &OrvGridCtrlDialog::signal_greyChanged);
    ui->hScrollBarGrayLevel->setValue(255);
    // The grey level wraps at both ends: up from 255 gives 0, and down from 0 gives 255 again.
    page->slot_keyUpPressed();
    QCOMPARE(ui->labelGrayLevel->value(), 0);
    page->slot_keyDownPressed();
    QCOMPARE(ui->labelGrayLevel->value(), 255);
    QCOMPARE(grey.last().at(0).toString(), QStringLiteral("255"));
    QCOMPARE(page->drawer()->greyLevel(), 255);
    // After the main window takes the drawer the grey slider is locked.
    page->getDrawer();
    QVERIFY(!page->drawer()->active);
    page->slot_keyLeftPressed();
    QCOMPARE(ui->labelGrayLevel->value(), 255);

    // While paused, the Insert key does not start the automatic grey change. Once running again it
    // does, and Delete turns the direction round, so up and down are never on together here.
    page->slot_stopPauseStatus();
    page->slot_keyInsertPressed();
    QVERIFY(!page->greyAutoUp());
    page->slot_stopStartPauseStatus();
    page->slot_keyInsertPressed();
    QVERIFY(page->greyAutoUp() && !page->greyAutoDown());
    page->slot_keyDeletePressed();
    QVERIFY(!page->greyAutoUp() && page->greyAutoDown());
}

void TestGridPage::pageKeyStep()
{
    auto page = makePage();
    Ui_OrvTestDialog *ui = page->form();
    page->m_colorIndex = 2;
    page->m_lineIndex = 3;
    page->slot_changeColorByPageDown();
    QVERIFY(!ui->netGridCheckBox->isChecked());
    QVERIFY(ui->colorButtons[2]->isChecked());
    QCOMPARE(page->pressed(), QList<bool>({false, false, false, true}));
    GridDrawer *d = page->drawer();
    QVERIFY(!d->horiOn() && !d->vertOn() && !d->slantLeftOn() && d->slantRightOn());
    QCOMPARE(d->lineColor(), QColor(Qt::blue));

    // A colour that belongs to no button leaves the last checked button as it was.
    page->slot_changeSelectedGridColor(QColor(255, 128, 0));
    QVERIFY(ui->colorButtons[2]->isChecked());
    page->getDrawer();
    // After getDrawer has locked the grey slider, the first call just unlocks it. Index 5 is not
    // applied yet, so button 2 stays checked.
    page->m_colorIndex = 5;
    page->slot_changeColorByPageDown();
    QVERIFY(ui->hScrollBarGrayLevel->isEnabled());
    QVERIFY(ui->colorButtons[2]->isChecked());
}

void TestGridPage::tickPeriods_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("oldTest");
    QTest::addColumn<int>("period");
    // The periods are in milliseconds and fit 7 * (102 - speed) for scrolling lines and 80 * (102
    // - speed) for the old test: at 50 that is 7 * 52 = 364 and 80 * 52 = 4160.
    QTest::newRow("lines-1") << 1 << false << 707;
    QTest::newRow("lines-50") << 50 << false << 364;
    QTest::newRow("lines-100") << 100 << false << 14;
    QTest::newRow("old-1") << 1 << true << 8080;
    QTest::newRow("old-50") << 50 << true << 4160;
    QTest::newRow("old-100") << 100 << true << 160;
}

void TestGridPage::tickPeriods()
{
    QFETCH(int, speed);
    QFETCH(bool, oldTest);
    QFETCH(int, period);
    auto page = makePage();
    if (oldTest)
        page->form()->pushButtonOld->click();
    // A fresh page already stands at 50, so those rows see the period set by building the page or
    // starting the old test, without any change of the slider.
    page->form()->hScrollBarSpeed->setValue(speed);
    QCOMPARE(page->timer()->interval(), period);
    QVERIFY(page->timer()->isActive());
}

void TestGridPage::scrollingAndAutoGrey()
{
    auto page = makePage();
    Ui_OrvTestDialog *ui = page->form();
    QTest::mouseClick(ui->lineButtons[0], Qt::LeftButton);
    // The automatic grey moves one step every fifth tick: 254 becomes 255 after five ticks and
    // wraps to 0 after ten, while the lines scroll on every tick.
    ui->hScrollBarGrayLevel->setValue(254);
    page->slot_keyInsertPressed();
    QSignalSpy autoChange(page.get(), &OrvGridCtrlDialog::signal_gridAutoChange);
    const int offset = page->drawer()->offset();
    for (int i = 0; i < 5; ++i)
        page->slot_TimerOut();
    QCOMPARE(ui->labelGrayLevel->value(), 255);
    for (int i = 0; i < 5; ++i)
        page->slot_TimerOut();
    QCOMPARE(ui->labelGrayLevel->value(), 0);
    QCOMPARE(autoChange.count(), 10);
    // Ten steps at the default distance of 10 bring the offset back to where it began.
    QCOMPARE(page->drawer()->offset(), (offset + 10) % 10);
    QVERIFY(!page->pauseShowsStart());
    // Pause: nothing moves until the next tick shows "start".
    ui->pushButtonPause->click();
    QVERIFY(!page->pauseShowsStart());
    page->slot_TimerOut();
    QVERIFY(page->pauseShowsStart());
    // isHidden asks about the button's own state, so the check does not depend on the page being
    // on screen.
    QVERIFY(!ui->signalGreenButton->isHidden());
    // The paused tick updated the button but neither moved the lines nor emitted the signal, so
    // the count is still 10.
    QCOMPARE(page->drawer()->offset(), (offset + 10) % 10);
    QCOMPARE(autoChange.count(), 10);
    // Resume re-applies the pressed family.
    ui->pushButtonPause->click();
    QVERIFY(page->getScroll());
    QVERIFY(page->drawer()->horiOn());
}

void TestGridPage::oldTestSequence()
{
    auto page = makePage();
    Ui_OrvTestDialog *ui = page->form();
    ui->hScrollBarGrayLevel->setValue(128);
    QSignalSpy colours(page.get(), &OrvGridCtrlDialog::signal_oldMixColorChanged);
    ui->pushButtonOld->click();
    for (int i = 0; i < 5; ++i)
        page->slot_TimerOut();
    // Four colours in a cycle, so the fifth tick is red again. The signal carries the full colour,
    // while the drawer's background is scaled by the grey level of 128 to (128, 0, 0).
    const QList<QColor> expected = {Qt::red, Qt::green, Qt::blue, Qt::white, Qt::red};
    QCOMPARE(colours.count(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(colours.at(i).at(0).value<QColor>(), expected.at(i));
    QCOMPARE(page->drawer()->background(), QColor(128, 0, 0));
    // Restarted after green: blue comes next.
    page->slot_TimerOut();
    ui->pushButtonOld->click();
    colours.clear();
    page->slot_TimerOut();
    QCOMPARE(colours.at(0).at(0).value<QColor>(), QColor(Qt::blue));
    // Paused old test: a colour button sets it running again.
    page->slot_stopPauseStatus();
    // The button pressed does not change the sequence: after blue the next colour is still white.
    ui->colorButtons[4]->click();
    QVERIFY(page->getScroll());
    colours.clear();
    page->slot_TimerOut();
    QCOMPARE(colours.at(0).at(0).value<QColor>(), QColor(Qt::white));
}

void TestGridPage::mixedTestSequence()
{
    // These keys are stored inverted: true leaves the entry out. Five of the seven colours go,
    // leaving red and blue, and two line families go, leaving horizontal and right slant.
    for (const char *key : {"/setting/checkBoxGreen", "/setting/checkBoxWhite", "/setting/checkBoxYellow",
                            "/setting/checkBoxCyan", "/setting/checkBoxPurple", "/setting/checkBoxV",
                            "/setting/checkBoxSL"})
        m_settings->setValue(QString::fromLatin1(key), true);
    auto page = makePage();
    QCOMPARE(page->mixColors(), QList<QColor>({Qt::red, Qt::blue}));
    QCOMPARE(page->mixLines(), QList<bool>({true, false, false, true}));
    QSignalSpy colours(page.get(), &OrvGridCtrlDialog::signal_oldMixColorChanged);
    page->form()->pushButtonMerged->click();
    GridDrawer *d = page->drawer();
    // One step per tick: first the chosen colours as backgrounds, then the chosen lines one family
    // at a time on black, then the first colour again with the lines off.
    page->slot_TimerOut();
    QCOMPARE(d->background(), QColor(Qt::red));
    page->slot_TimerOut();
    QCOMPARE(d->background(), QColor(Qt::blue));
    page->slot_TimerOut();
    QVERIFY(d->horiOn() && !d->slantRightOn());
    QCOMPARE(d->background(), QColor(Qt::black));
    page->slot_TimerOut();
    QVERIFY(!d->horiOn() && d->slantRightOn());
    page->slot_TimerOut();
    QCOMPARE(d->background(), QColor(Qt::red));
    QVERIFY(!d->horiOn() && !d->slantRightOn());
    // Red, blue and red again make three. The two line steps emit no colour signal.
    QCOMPARE(colours.count(), 3);
}

void TestGridPage::pauseStateIsSaved()
{
    {
        auto page = makePage();
        page->updateLanguage();
        QTest::mouseClick(page->form()->lineButtons[2], Qt::LeftButton);
        page->slot_TimerOut(); // running: the button offers "pause"
    }
    QCOMPARE(m_settings->value(QStringLiteral("/setting/pushButtonPauseChecked")).toBool(), false);
    QCOMPARE(m_settings->value(QStringLiteral("/setting/gridSlantLeftChecked")).toBool(), true);
    {
        auto page = makePage();
        // The pause needs a tick before the button shows it, and the stored key follows what the
        // button shows, hence the tick before the page closes.
        page->slot_stopPauseStatus();
        page->slot_TimerOut();
    }
    QCOMPARE(m_settings->value(QStringLiteral("/setting/pushButtonPauseChecked")).toBool(), true);
}

void TestGridPage::restoresSavedState()
{
    // This key is inverted as well: true restores the overlay box as unchecked, and the page
    // writes true back when it goes.
    m_settings->setValue(QStringLiteral("/setting/gridNetChecked"), true);
    m_settings->setValue(QStringLiteral("/setting/gridVerticalChecked"), true);
    // Out-of-range values are replaced on reading: 999 becomes 255, and -4 becomes the default 50
    // rather than the nearest limit. The corrected grey level is what gets saved afterwards.
    m_settings->setValue(QStringLiteral("/setting/gridGreyLevel"), 999);
    m_settings->setValue(QStringLiteral("/setting/gridSpeed"), -4);
    m_settings->setValue(QStringLiteral("/setting/isVerticalPress"), true);
    {
        auto page = makePage();
        Ui_OrvTestDialog *ui = page->form();
        QVERIFY(!ui->netGridCheckBox->isChecked());
        QVERIFY(ui->lineButtons[1]->isChecked());
        QCOMPARE(page->m_lineIndex, short(1));
        QCOMPARE(ui->labelGrayLevel->value(), 255);
        QCOMPARE(ui->labelSpeed->value(), 50);
        QCOMPARE(page->pressed(), QList<bool>({false, true, false, false}));
    }
    QCOMPARE(m_settings->value(QStringLiteral("/setting/gridNetChecked")).toBool(), true);
    QCOMPARE(m_settings->value(QStringLiteral("/setting/gridGreyLevel")).toInt(), 255);
}

void TestGridPage::timerRunsScrolling()
{
    // Shortens waiting so that the real timer can be used. Speed 100 has the shortest period, and
    // QTRY_VERIFY_WITH_TIMEOUT keeps the event loop running until five ticks have come or five
    // seconds have passed.
    ToolEnv::setTimeScaleForTests(0.05);
    auto page = makePage();
    QTest::mouseClick(page->form()->lineButtons[0], Qt::LeftButton);
    page->form()->hScrollBarSpeed->setValue(100);
    QSignalSpy ticks(page.get(), &OrvGridCtrlDialog::signal_gridAutoChange);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 5, 5000);
    QVERIFY(page->drawer()->active);
}

void TestGridPage::mixDialogReadsInvertedKeys()
{
    // Stored true means left out, so the blue box comes up unchecked while boxes without a key
    // come up checked. Distance and line width come from the drawer, not from the settings.
    m_settings->setValue(QStringLiteral("/setting/checkBoxBlue"), true);
    GridDrawer drawer(m_window.get());
    drawer.slot_changeDistance(150);
    MixSetting dialog(&drawer, m_settings.get());
    QVERIFY(dialog.getRedChecked());
    QVERIFY(!dialog.getBlueChecked());
    QVERIFY(dialog.getSRChecked());
    QCOMPARE(dialog.distanceBox()->value(), 150);
    QCOMPARE(dialog.pixBox()->value(), 1);
    // Box 2 is blue and box 10 the right slant: the colours take 0 to 6 and the line families 7 to
    // 10. Saving inverts again, so the checked blue is stored as false.
    dialog.checkBox(2)->setChecked(true);
    dialog.checkBox(10)->setChecked(false);
    dialog.dialogOkButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_settings->value(QStringLiteral("/setting/checkBoxBlue")).toBool(), false);
    QCOMPARE(m_settings->value(QStringLiteral("/setting/checkBoxSR")).toBool(), true);
}

void TestGridPage::mixDialogRefusesEmptyChoice()
{
    GridDrawer drawer(m_window.get());
    MixSetting dialog(&drawer, m_settings.get());
    // Shown first, because the later isVisible check would otherwise fail even if the dialog had
    // stayed open.
    dialog.show();
    dialog.clearButton()->click();
    QVERIFY(!dialog.isSelectedCheckBox());
    dialog.dialogOkButton()->click();
    QVERIFY(dialog.isVisible());
    QVERIFY(!m_settings->contains(QStringLiteral("/setting/checkBoxRed")));
    // The message box is looked up after click() has returned, so it is open without blocking.
    // Nothing was written to the settings, and the dialog waits for a choice.
    const auto boxes = dialog.findChildren<KV::Widgets::FramelessMessageBox *>();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first()->text(), QStringLiteral("混测设置：请至少选中一项！"));
    dialog.selectAllButton()->click();
    QVERIFY(dialog.getPurpleChecked());
}

void TestGridPage::mixDialogDrivesDrawerLive()
{
    GridDrawer drawer(m_window.get());
    drawer.slot_setBgColor(Qt::blue);
    drawer.slot_changeBgColor(Qt::blue);
    // Cleared by hand so that the next check can tell whether building the dialog, which fills its
    // boxes from the drawer, sends those values back to it.
    drawer.active = false;
    MixSetting dialog(&drawer, m_settings.get());
    QVERIFY(!drawer.active); // building the dialog leaves the drawer alone
    // Changes in the boxes reach the drawer at once, without the OK button, and make it active.
    dialog.pixBox()->setValue(4);
    dialog.distanceBox()->setValue(20);
    QCOMPARE(drawer.getPix(), 4);
    QCOMPARE(drawer.getLineDistance(), 20);
    QVERIFY(drawer.active);
    // A cancelled colour choice leaves the background.
    QTest::mouseRelease(dialog.colorSwatch(), Qt::LeftButton);
    QCOMPARE(drawer.background(), QColor(Qt::blue));
    QCOMPARE(drawer.getOldColor(), QColor(Qt::blue));
    // Yellow is returned only if the picker is opened with green, so this also checks that the
    // swatch does not start from the drawer's blue. An invalid QColor stands for a cancelled
    // choice and would leave the background blue.
    ToolEnv::setColorPickerForTests([](const QColor &initial) {
        return initial == QColor(Qt::green) ? QColor(Qt::yellow) : QColor();
    });
    QTest::mouseRelease(dialog.colorSwatch(), Qt::LeftButton);
    QCOMPARE(drawer.background(), QColor(Qt::yellow));
    QCOMPARE(drawer.getOldColor(), QColor(Qt::yellow));
    QVERIFY(dialog.colorSwatch()->styleSheet().contains(QLatin1String("#ffff00")));
}

void TestGridPage::mixDialogAppliedOnlyWhenAccepted()
{
    auto page = makePage();
    // Closed through the title bar after clearing everything: unchanged.
    QTimer::singleShot(0, page.get(), [&page] {
        auto *dialog = page->findChild<MixSetting *>();
        QVERIFY(dialog);
        dialog->clearButton()->click();
        dialog->close();
    });
    page->form()->pushButtonSettings->click();
    QCOMPARE(page->mixColors().size(), 7);
    QCOMPARE(page->mixLines(), QList<bool>({true, true, true, true}));
    // Accepted: taken.
    QTimer::singleShot(0, page.get(), [&page] {
        auto *dialog = page->findChild<MixSetting *>();
        QVERIFY(dialog);
        dialog->clearButton()->click();
        // Box 0 is red and box 8 the second line family, vertical. After the clearing these two
        // are the whole choice, which the page takes over on OK.
        dialog->checkBox(0)->setChecked(true);
        dialog->checkBox(8)->setChecked(true);
        dialog->dialogOkButton()->click();
    });
    page->form()->pushButtonSettings->click();
    QCOMPARE(page->mixColors(), QList<QColor>({Qt::red}));
    QCOMPARE(page->mixLines(), QList<bool>({false, true, false, false}));
}

QTEST_MAIN(TestGridPage)
#include "tst_gridpage.moc"
