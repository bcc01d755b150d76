/*
 * Drives a real seam adjustment window against a fake link and compares what the window shows,
 * what it sends and which files it writes. Before each test init() puts up the hooks and the
 * proxy. The test then builds its screens and opens the window, mostly through open(), which also
 * empties the request log once the opening's own traffic is over. Tests act through widgets or
 * slots, wait for completions with the QTRY macros, then read the proxy's requests, the recorded
 * message boxes and the working folders. cleanup() takes everything down in an order that lets a
 * closed window's write-back still find its link.
 */
#include "orvantatestpaths.h"
#include "windowfixture.h"
#include "../../mainwindow/shownboxes.h"

#include "seam/data/seamdataserializer.h"
#include "seam/preview/seamdatapreviewer.h"
#include "seam/preview/seamdatawidget.h"
#include "seam/window/mutexbuttonex.h"
#include "seam/window/seamslider.h"
#include "seam/window/seamspinbox.h"
#include "seam/window/testscreendialog.h"
#include "seam/shortcut/seamshortcutkeydialog.h"
#include "seam/zoneview/rectzoneviewscene.h"
#include "seam/zoneview/seamrectzoneviewwidget.h"

#include "comboboxex.h"
#include "controlsutil.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "tablewidgetex.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QToolButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QListWidget>
#include <QTranslator>
#include <QApplication>

#include "savefault.h"

#include <sys/stat.h>

namespace {

// Addresses by which requests are picked out of the proxy's log, or held, refused and failed on
// purpose. A test that matches the wrong address tends to wait for its timeout rather than fail at
// once.
constexpr quint32 GammaRegister = 0x05000000;
constexpr quint32 CorrectionRegister = 0x02000051;
constexpr quint32 SaveRegister = 0x01000004;
constexpr quint32 AreaRegister = 0x01000024;

// Gives 1024 bytes that climb by 5 from the seed and wrap at 256: seed 3 starts 3, 8, 13, and byte
// 51 is (255 + 3) & 0xFF = 2. As 5 is odd, 256 neighbouring bytes all differ, so a shifted or cut
// table does not compare equal.
QByteArray gammaTable(int seed)
{
    QByteArray t(1024, '\0');
    for (int i = 0; i < t.size(); ++i)
        t[i] = char((i * 5 + seed) & 0xFF);
    return t;
}

// Creates the file or replaces its whole content. A failed QVERIFY in here returns from this
// helper alone, and the calling test runs on although it is marked as failed.
void writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file is closed, and its buffer flushed, when f goes out of scope, so the caller can read
    // the bytes back as soon as the helper returns.
    f.write(bytes);
}

} // namespace

// The seam adjustment window offscreen on the fake link: opening, values,
// card commands, saving a seam file and closing.
class tst_SeamAdjustWindow : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot once, before the first test. It finds it, like init() and cleanup(),
    // by its name, so renaming one of them would turn it into a test of its own.
    void initTestCase();
    // Runs before each test function, and again before each row of a data-driven one, so no row
    // sees the window or the request log of the row before.
    void init();
    void cleanup();
    void openingBuildsTheScreens();
    void resumeQuestionOnlyForOwnScreens();
    void screenWithoutCabinets();
    void layoutAndSteps();
    void sliderSnapAndValueDisplay();
    // A slot ending in _data supplies the rows for the test of the same name without the ending.
    // Qt Test pairs them by name, so the two have to be renamed together.
    void typedValueIsTaken_data();
    void typedValueIsTaken();
    void realTimeChangeSendsAndTips_data();
    void realTimeChangeSendsAndTips();
    void sendThatCannotStart();
    void outputTipsAreWholeOrHidden_data();
    void outputTipsAreWholeOrHidden();
    void outputCoversTheLeastOnASmallScreen();
    void completionActsOnItsOwnScreen();
    void correctionTypeBytes();
    void fixSaveAndFiles();
    void saveRefusalsKeepTheFile();
    void saveTheDiskRefusesSaysWhy_data();
    void saveTheDiskRefusesSaysWhy();
    void workingFileThatCannotBeWrittenIsTold();
    void savedFileTakesItsEnding_data();
    void savedFileTakesItsEnding();
    void endingAddedAsksBeforeReplacing_data();
    void endingAddedAsksBeforeReplacing();
    void toolBarBoxesShowTheirPicture_data();
    void toolBarBoxesShowTheirPicture();
    void savedFileHoldsWhatWasSent_data();
    void savedFileHoldsWhatWasSent();
    void loadsReportFromCompletions();
    void reopenedWindowShowsHeldValues_data();
    void reopenedWindowShowsHeldValues();
    void closePrompts_data();
    void closePrompts();
    void closeQuestionReturnFixesToTheUserArea();
    void failuresCarryTheWarningIcon_data();
    void failuresCarryTheWarningIcon();
    void titleCloseRunsTheCloseSequence();
    void closeWritesGammaBackAndCleans();
    void monitorPauseReleasedOnce();
    void languageCoversTexts();
    void gammaBoxShowsItsWholeText_data();
    void gammaBoxShowsItsWholeText();
    void toolsActOnEveryScreen();
    void panelSplitOfOneCabinet();
    void shortcutDialogRuns();

private:
    // Returns null when a control has not finished its opening reads in time; callers wrap it in
    // QVERIFY for that reason. With waitInit false it neither waits nor empties the request log.
    SeamAdjustMainWidget *open(QList<ScreenDataInEditZone *> screens, bool waitInit = true);
    // Two sides of the current screen moved to 1.1 and sent; the send is
    // back once the slider takes input again.
    bool sendAdjustment();

    // Set up first and released last in each test, so message boxes and file dialogs raised while
    // the window is taken down still meet the hooks.
    std::unique_ptr<WindowHooks> m_hooks;
    // The link the window sends through. It has to outlive the window and also the gamma
    // write-back, which goes on after the window has closed.
    std::unique_ptr<FakeLinkProxy> m_proxy;
    // Owned here and freed in cleanup(). The window works on the data members of these objects, so
    // they may go only after it.
    QList<WindowScreen *> m_screens;
    // Owned here. A test that deletes the window itself must set this to null again, or cleanup()
    // would delete it a second time.
    SeamAdjustMainWidget *m_window = nullptr;
    // The window is handed the address of this list, not the list itself, so it is a member and
    // stays valid after open() has returned.
    QList<ScreenDataInEditZone *> m_list;
    // Counts the calls of the monitor release callback: it should be 0 while the window stays open
    // and 1 after a successful close.
    int m_releases = 0;
};

// The scale is set through a static call and holds for the whole process, so it is set once here
// and not in init(). It has to be in place before the first window starts its exchanges.
void tst_SeamAdjustWindow::initTestCase()
{
    HardwareInteractBase::setTimeScale(0.001);
}

// The receiver at port 0 is given a known gamma table before any window opens. The window reads
// the tables while opening, and closeWritesGammaBackAndCleans() later expects exactly these bytes
// to be written back, so the seed 3 has to match there.
void tst_SeamAdjustWindow::init()
{
    m_hooks.reset(new WindowHooks);
    m_proxy = windowProxy(3);
    m_proxy->memory().setBytes(SimulatedCardMemory::receiver(QStringLiteral("P"), 0, 0, 0), GammaRegister,
                               gammaTable(3));
    m_releases = 0;
}

// Works in real-time mode, where the value change itself starts the send. The slider is disabled
// within setValue(), so the wait cannot end before the send began. It is enabled again after a
// refused send too, so true means the send is over, not that it succeeded. A spin box already at
// 1.1 would emit no change and send nothing.
bool tst_SeamAdjustWindow::sendAdjustment()
{
    targetSides(m_window->currentModel(), 2);
    m_window->spinBox()->setValue(1.1);
    return QTest::qWaitFor([this] { return m_window->slider()->isEnabled(); }, 5000);
}

// The order matters. Deleting the window can leave gamma write-backs running, and these need the
// proxy, so they are waited for before it stops. The screens go after the window that used their
// data, and the hooks last. Deleting a null m_window is harmless, which covers the tests that
// removed the window themselves.
void tst_SeamAdjustWindow::cleanup()
{
    delete m_window;
    m_window = nullptr;
    QTRY_COMPARE(SeamAdjustMainWidget::pendingWriteBacks(), 0);
    m_proxy->stop();
    m_proxy.reset();
    qDeleteAll(m_screens);
    m_screens.clear();
    m_hooks.reset();
}

// The link and the release callback are set before initData(), because initData() builds the
// controls and starts their first exchanges. m_window is assigned even when the wait fails, so
// cleanup() still deletes it.
SeamAdjustMainWidget *tst_SeamAdjustWindow::open(QList<ScreenDataInEditZone *> screens, bool waitInit)
{
    m_list = screens;
    m_window = new SeamAdjustMainWidget;
    m_window->setLinkProxy(m_proxy.get());
    m_window->setMonitorRelease([this]() { ++m_releases; });
    m_window->initData(&m_list);
    if (waitInit) {
        // Each control has up to 5 seconds of its own. Having read the gamma tables is not enough:
        // the control must also be idle, or a late request of the opening could land in the log
        // after it was emptied.
        for (SeamDataControl *c : m_window->controls())
            if (!QTest::qWaitFor([c] { return c->gammaTablesRead() && !c->isBusy(); }, 5000))
                return nullptr;
        // From here on the log holds what the test caused, so a check that no area request was
        // sent cannot be upset by the opening.
        m_proxy->clearRequests();
    }
    return m_window;
}

// Opens two screens of three and two cabinets and checks the state a user finds: one tab for each
// screen, one zone for each cabinet, real-time mode on with the send button hidden, and no message
// box.
void tst_SeamAdjustWindow::openingBuildsTheScreens()
{
    m_screens << new WindowScreen(3) << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data, &m_screens[1]->data}));
    QCOMPARE(m_window->tabWidget()->count(), 2);
    QCOMPARE(m_window->tabWidget()->tabText(0), QStringLiteral("屏幕1"));
    QCOMPARE(m_window->models().size(), 2);
    QCOMPARE(m_window->currentModel(), m_window->models().at(0));
    QCOMPARE(m_window->currentModel()->getAdjustRectZoneList().size(), 3);
    QVERIFY(m_window->realTimeBox()->isChecked());
    QVERIFY(m_window->sendButton()->isHidden());
    QVERIFY(m_window->toolButton(QStringLiteral("selectAll"))->isChecked());
    QVERIFY(m_window->toolButton(QStringLiteral("twoSide"))->isChecked());
    QVERIFY(m_window->stepButton(0)->isChecked());
    QVERIFY(m_hooks->boxes.isEmpty());
    // The map names the second screen by its uid, so the label has to be matched by uid and not by
    // position in the map.
    QMap<QString, QString> names{{m_screens[1]->uid(), QStringLiteral("Second")}};
    m_window->setScreeTabText(names);
    QCOMPARE(m_window->tabWidget()->tabText(1), QStringLiteral("Second"));

    // Switching tabs switches all four current objects; -1 is no screen.
    m_window->tabWidget()->setCurrentIndex(1);
    QCOMPARE(m_window->currentControl(), m_window->controls().at(1));
    QCOMPARE(m_window->currentPreviewer(), m_window->previewers().at(1));
    // Both indexes lie outside the two tabs, -1 below and 7 above. They must leave the current
    // objects alone, so the view is still that of the second screen.
    m_window->slot_ScreenTabIndexChange(-1);
    m_window->slot_ScreenTabIndexChange(7);
    QCOMPARE(m_window->currentView(), m_window->zoneViews().at(1));
}

// Uses three windows in a row on the same folders. Between them a model file is planted, first
// under a foreign uid and then under that of the first screen, to show that the question depends
// on the file name matching one of the opened screens.
void tst_SeamAdjustWindow::resumeQuestionOnlyForOwnScreens()
{
    m_screens << new WindowScreen(2) << new WindowScreen(2);
    // A first window makes the folders; its zones go to a "/Model" file.
    QVERIFY(open({&m_screens[0]->data, &m_screens[1]->data}));
    const QString modelDir = m_window->modelDir();
    QVERIFY(!modelDir.isEmpty());
    // Masks the folder's permissions down to the read bits of the group and of others and expects
    // nothing to remain, so the working folder can be listed by its owner alone.
    QCOMPARE(QFileInfo(modelDir).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    QByteArray payload;
    QList<AdjustRectZone *> zones = m_window->models().at(0)->getAdjustRectZoneList();
    // One of the two zones is written. That makes a loaded screen (1 zone) differ from one freshly
    // built from its cabinets (2 zones). It has to happen before the window is deleted, as the
    // zones belong to its model.
    SeamDataSerializer::serializeSeamAdjustObject(zones.mid(0, 1), &payload);
    delete m_window;
    m_window = nullptr;

    // A file of another screen: no question.
    QVERIFY(SeamDataSerializer::saveQByteArrayToFile(payload, modelDir + "/{00000000-0000-0000-0000-000000000001}.saj"));
    // The foreign file is still in the folder when this window opens. No box may appear, and
    // loadLocalFiles() must stay false.
    QVERIFY(open({&m_screens[0]->data, &m_screens[1]->data}));
    QVERIFY(m_hooks->boxes.isEmpty());
    QVERIFY(!m_window->loadLocalFiles());
    delete m_window;
    m_window = nullptr;

    // A file of the first screen: asked; yes loads it, the other gets none.
    QVERIFY(SeamDataSerializer::saveQByteArrayToFile(payload, modelDir + '/' + m_screens[0]->uid() + ".saj"));
    // The question is answered by the hooks with their default, which here has to mean yes. The
    // second screen has no file and ends with no zones at all, not with the two its cabinets would
    // give.
    QVERIFY(open({&m_screens[0]->data, &m_screens[1]->data}));
    QCOMPARE(m_hooks->boxes, QStringList{"本地包含屏体亮暗线数据文件，是否加载？"});
    QVERIFY(m_window->loadLocalFiles());
    QCOMPARE(m_window->models().at(0)->getAdjustRectZoneList().size(), 1);
    QCOMPARE(m_window->models().at(1)->getAdjustRectZoneList().size(), 0);
}

// A screen with no cabinets still gets its tab, but no model, control or previewer, so every slot
// that reaches for a current object meets none. The calls further down have to cope with that.
void tst_SeamAdjustWindow::screenWithoutCabinets()
{
    m_screens << new WindowScreen(0);
    QVERIFY(open({&m_screens[0]->data}, false));
    QCOMPARE(m_window->tabWidget()->count(), 1);
    QCOMPARE(m_window->tabWidget()->tabText(0), QStringLiteral("屏幕1"));
    QVERIFY(m_window->models().isEmpty());
    QVERIFY(m_window->controls().isEmpty());
    QVERIFY(m_window->previewers().isEmpty());
    // Compares the whole list of boxes, so the failure is told once and nothing else is shown.
    QCOMPARE(m_hooks->boxes, QStringList{"初始化失败！"});
    // Nothing to act on: these do nothing, and closing asks nothing.
    m_window->slot_Send();
    m_window->slot_CloseAdjust();
    m_window->eraseAllSeamEffect(false);
    m_window->spinBox()->setValue(1.1);
    // close() succeeds and the monitor is released even though the opening failed. Otherwise the
    // monitoring paused for this window would stay paused.
    QVERIFY(m_window->close());
    QCOMPARE(m_hooks->boxes.size(), 1);
    QCOMPARE(m_releases, 1);
}

// The sizes are fixed numbers on purpose: a changed margin or button width shows up here before it
// cuts a text or moves a group.
void tst_SeamAdjustWindow::layoutAndSteps()
{
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    QCOMPARE(m_window->minimumSize(), QSize(1100, 660));
    QCOMPARE(m_window->selectGroup()->size(), QSize(114, 26));
    QCOMPARE(m_window->sideGroup()->size(), QSize(76, 26));
    // Four step buttons of 46 px: "0.005" shows whole in the font it is drawn in.
    QCOMPARE(m_window->stepGroup()->size(), QSize(184, 22));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("亮暗线调节"));

    const struct
    {
        int index;
        double spin;
        int slider;
    } steps[] = {{0, 0.005, 5}, {1, 0.001, 1}, {2, 0.01, 10}, {3, 0.002, 2}};
    // The buttons are not in ascending order: index 0 stands for 0.005 and index 1 for 0.001. The
    // slider counts thousandths, so each slider step is the spin step times 1000, for example
    // 0.005 and 5.
    for (const auto &s : steps) {
        QTest::mouseClick(m_window->stepButton(s.index), Qt::LeftButton);
        QVERIFY(m_window->stepButton(s.index)->isChecked());
        QCOMPARE(m_window->spinBox()->singleStep(), s.spin);
        QCOMPARE(m_window->slider()->singleStep(), s.slider);
    }
    // Real-time mode checks "0.005" with the slider step 10.
    m_window->realTimeBox()->setChecked(false);
    // Leaving real-time mode picks button 0 as a click would, but the slider step becomes 10
    // instead of 5, while the spin box keeps 0.005. The two steps therefore do not match here, and
    // the test holds them to that.
    QVERIFY(m_window->stepButton(0)->isChecked());
    QCOMPARE(m_window->slider()->singleStep(), 10);
    QCOMPARE(m_window->spinBox()->singleStep(), 0.005);
    QVERIFY(m_window->sendButton()->isVisible());

    // Arrow keys in the slider move the selection, not the value.
    m_window->slider()->setValue(1000);
    // The key goes to the slider itself, which as a plain QSlider would step its value on Left.
    // The value has to stay at 1000 for the arrows to be free for moving the selection.
    m_window->slider()->setFocus();
    QTest::keyClick(m_window->slider(), Qt::Key_Left);
    QCOMPARE(m_window->slider()->value(), 1000);

    // The legend follows the detail panel's fold.
    m_window->slot_hideColorTipWidget(false);
    QVERIFY(m_window->colourLegend()->isVisible());
    m_window->slot_hideColorTipWidget(true);
    QVERIFY(!m_window->colourLegend()->isVisible());
}

// Covers both ways the slider and the spin box follow each other, and that neither way makes the
// spin box emit valueChanged. An emission there would count as a new adjustment and start another
// round.
void tst_SeamAdjustWindow::sliderSnapAndValueDisplay()
{
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    QSignalSpy spin(m_window->spinBox(), QOverload<double>::of(&QDoubleSpinBox::valueChanged));
    m_window->realTimeBox()->setChecked(false);
    const struct
    {
        int in;
        int out;
    } snaps[] = {{1003, 1005}, {1006, 1010}, {1000, 1000}, {1011, 1015}};
    // Outside real-time mode the slider rises to the next multiple of 5: 1003 becomes 1005, 1006
    // becomes 1010 and 1011 becomes 1015, while 1000 already fits and stays. The spin box shows
    // the snapped number divided by 1000.
    for (const auto &s : snaps) {
        m_window->slider()->setValue(s.in);
        QCOMPARE(m_window->slider()->value(), s.out);
        QCOMPARE(m_window->spinBox()->value(), s.out / 1000.0);
    }
    QCOMPARE(spin.count(), 0);
    // In real-time mode there is no snapping: 1003 is kept and shown as 1.003.
    m_window->realTimeBox()->setChecked(true);
    m_window->slider()->setValue(1003);
    QCOMPARE(m_window->spinBox()->value(), 1.003);

    // In double arithmetic 1.005 * 1000 comes out just under 1005, so cutting it to a whole number
    // leaves 1004 on the slider. The spin box keeps the exact 1.005, and the two are expected to
    // differ by that one step.
    m_window->slot_adjustValue(1.005);
    QCOMPARE(m_window->slider()->value(), 1004);
    QCOMPARE(m_window->spinBox()->value(), 1.005);
    QCOMPARE(spin.count(), 0);
}

// The first two rows replace a selected text and differ in the confirming key, as Return and the
// keypad's Enter are separate key codes. The third removes the old text from its end.
void tst_SeamAdjustWindow::typedValueIsTaken_data()
{
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Ctrl+A, Return") << true << Qt::Key_Return;
    QTest::newRow("Ctrl+A, Enter") << true << Qt::Key_Enter;
    QTest::newRow("backspaces, Return") << false << Qt::Key_Return;
}

// A value typed into the value box and confirmed with Return stays in the
// box and on the slider and reaches the cards. The keys go where a keyboard
// sends them, to the widget with the focus, the modifiers as keys of their own.
void tst_SeamAdjustWindow::typedValueIsTaken()
{
    QFETCH(bool, selectAll);
    QFETCH(Qt::Key, key);
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    // Key events follow the focus, and a focus widget exists only in a shown, active window, so
    // the window is shown and exposed before the typing.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    targetSides(m_window->currentModel(), 2);
    SeamSpinBox *box = m_window->spinBox();
    QTest::mouseClick(box, Qt::LeftButton);
    box->setFocus(Qt::MouseFocusReason);
    QVERIFY(box->hasFocus());
    // Asks for the focus widget anew at every key. If one of the keys moved the focus away, the
    // rest of the typing would go astray as it would for a user, and the value checks would fail.
    auto focused = [] { return QApplication::focusWidget(); };
    if (selectAll) {
        QTest::keyPress(focused(), Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyRelease(focused(), Qt::Key_Control);
    } else {
        QTest::keyClick(focused(), Qt::Key_End);
        // Five presses remove one digit, the point and three decimals, the longest text the box
        // shows for values near 1.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(focused(), Qt::Key_Backspace);
    }
    // Shift pressed and let go alone must not end the edit or touch the text. In the Ctrl+A rows
    // the old text is still selected at this moment and has to stay so, or the digits would be
    // added to it.
    QTest::keyPress(focused(), Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyRelease(focused(), Qt::Key_Shift);
    for (const char c : QByteArray("1.1"))
        QTest::keyClick(focused(), c);
    QTest::keyClick(focused(), key);
    // The slider comes back when the send is over. Only then is the log complete enough to judge
    // the area requests.
    QTRY_VERIFY(m_window->slider()->isEnabled());
    QCOMPARE(box->value(), 1.1);
    QCOMPARE(m_window->slider()->value(), 1100);
    const QList<FakeRequest> area = requestsAt(*m_proxy, AreaRegister);
    QVERIFY(!area.isEmpty());
    // Every area request is checked, not just the first, so no request may still carry the value
    // from before the typing.
    for (const FakeRequest &r : area)
        QCOMPARE(r.data.mid(9, 2).toHex(), QByteArray("cc08"));
}

// Six and seven lie on either side of the limit: the "sending" tip is for sends of more than six
// lines, as the comparison with targetCount() near the end of the test repeats.
void tst_SeamAdjustWindow::realTimeChangeSendsAndTips_data()
{
    QTest::addColumn<int>("targets");
    QTest::addColumn<bool>("tip");
    QTest::newRow("six lines") << 6 << false;
    QTest::newRow("seven lines") << 7 << true;
}

// Follows one window through a change with no target, a send in progress and its completion. The
// value goes to 1.1 and then to 1.05, because a spin box set to the value it already has emits
// nothing.
void tst_SeamAdjustWindow::realTimeChangeSendsAndTips()
{
    QFETCH(int, targets);
    QFETCH(bool, tip);
    m_screens << new WindowScreen(3);
    QVERIFY(open({&m_screens[0]->data}));
    SeamDataControl *control = m_window->currentControl();
    QSignalSpy done(control, &SeamDataControl::signal_applyFinished);

    // No target: a red tip, nothing sent, ready at once.
    m_window->spinBox()->setValue(1.1);
    QCOMPARE(m_window->currentPreviewer()->getSeamDataWidget()->tipTextLabel()->text(),
             QStringLiteral("提示：没有可调节的边。"));
    // These checks run without waiting: with no target the window must not even have begun a send,
    // so nothing may be disabled or pending when setValue() returns.
    QVERIFY(requestsAt(*m_proxy, AreaRegister).isEmpty());
    QVERIFY(m_window->adjustReady());
    QVERIFY(m_window->slider()->isEnabled());

    targetSides(m_window->currentModel(), targets);
    // Holds one area request back so that the state in the middle of a send stands still and can
    // be checked. Without it the fake link might finish before the first check.
    m_proxy->holdWhen([](const FakeRequest &r) { return r.address == AreaRegister; }, 1);
    m_window->spinBox()->setValue(1.05);
    QCOMPARE(m_window->targetCount(), targets);
    QVERIFY(!m_window->slider()->isEnabled());
    QVERIFY(!m_window->spinBox()->isEnabled());
    QVERIFY(!m_window->toolButton(QStringLiteral("eraseAll"))->isEnabled());
    QCOMPARE(m_window->slider()->value(), 1050);
    // The flag is already true while the request is still held, so it tells that a send was
    // started, not that the cards have confirmed it.
    QVERIFY(m_window->currentView()->bSendSuccess());
    QLabel *tipLabel = m_window->currentPreviewer()->getSeamDataWidget()->tipTextLabel();
    // Compares a comparison with the expected bool, so the row with six lines also proves that the
    // "sending" text is not there.
    QCOMPARE(tipLabel->text() == QStringLiteral("提示：正在发送，请稍候。"), tip);
    QTRY_COMPARE(m_proxy->heldCount(), 1);
    m_proxy->releaseHeld();
    QTRY_COMPARE(done.count(), 1);
    // The second argument of the signal carries the outcome. The controls are checked right after
    // it without a further wait, so they have to be enabled by the time the signal is delivered.
    QVERIFY(done.at(0).at(1).toBool());
    QVERIFY(m_window->slider()->isEnabled());
    QVERIFY(m_window->adjustReady());
    // "/Model" after the change, "/HWData" after the send.
    QVERIFY(QFile::exists(m_window->modelDir() + '/' + m_screens[0]->uid() + ".saj"));
    QVERIFY(QFile::exists(m_window->hwDataDir() + '/' + m_screens[0]->uid() + ".saj"));
    QVERIFY(!requestsAt(*m_proxy, AreaRegister).isEmpty());
    QCOMPARE(m_window->targetCount() > 6, tip);
    // Once the long send is over its tip has to go again. isVisibleTo() asks about the label
    // itself and does not depend on the output window being shown.
    if (tip)
        QVERIFY(!m_window->currentPreviewer()->getSeamDataWidget()->tipTextLabel()->isVisibleTo(
            m_window->currentPreviewer()->getSeamDataWidget()));
}

// Refusing differs from failing: the link does not take the request at all, so the error is known
// inside setValue() and no completion signal follows. That is why the checks come at once, without
// a QTRY.
void tst_SeamAdjustWindow::sendThatCannotStart()
{
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    targetSides(m_window->currentModel(), 2);
    m_proxy->refuseWhen([](const FakeRequest &r) { return r.address == AreaRegister; });
    m_window->spinBox()->setValue(1.1);
    // Nothing will report back: controls and flag are ready again.
    QVERIFY(m_window->slider()->isEnabled());
    QVERIFY(m_window->spinBox()->isEnabled());
    QVERIFY(m_window->centreLink()->isEnabled());
    QVERIFY(m_window->adjustReady());
    QVERIFY(!m_window->currentView()->bSendSuccess());
    QCOMPARE(m_window->currentPreviewer()->getSeamDataWidget()->tipTextLabel()->text(),
             QStringLiteral("提示：发送失败。"));
}

// The same two tips are tried on a small and a larger output window. On 128 pixels the text has no
// room and the label stays hidden, though its text is still set; on 512 pixels it is shown.
void tst_SeamAdjustWindow::outputTipsAreWholeOrHidden_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    const QString none = QStringLiteral("提示：没有可调节的边。");
    const QString failed = QStringLiteral("提示：发送失败。");
    // Two by two cabinets of the side given.
    QTest::newRow("128 px, nothing to adjust") << 64 << false << false << none;
    QTest::newRow("128 px, send refused") << 64 << true << false << failed;
    QTest::newRow("512 px, nothing to adjust") << 256 << false << true << none;
    QTest::newRow("512 px, send refused") << 256 << true << true << failed;
}

void tst_SeamAdjustWindow::outputTipsAreWholeOrHidden()
{
    QFETCH(int, side);
    QFETCH(bool, refused);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    m_screens << new WindowScreen(4);
    // Lays the four cabinets out two by two: i % 2 gives the column and i / 2 the row, so cabinet
    // 3 sits at (side, side). This has to happen before open(), which sizes the output window from
    // these positions.
    for (int i = 0; i < 4; ++i) {
        CabinetInfo *cabinet = m_screens[0]->data.cabinets.at(i);
        cabinet->setPositionX(double(side * (i % 2)));
        cabinet->setPositionY(double(side * (i / 2)));
        cabinet->setWidth(side);
        cabinet->setHeight(side);
    }
    QVERIFY(open({&m_screens[0]->data}));
    SeamDataWidget *out = m_window->currentPreviewer()->getSeamDataWidget();
    QCOMPARE(out->size(), QSize(2 * side, 2 * side));
    if (refused) {
        targetSides(m_window->currentModel(), 2);
        m_proxy->refuseWhen([](const FakeRequest &r) { return r.address == AreaRegister; });
    }
    // The same change serves both kinds of row: without targets it gives the "nothing to adjust"
    // tip, and with two targets and a refusing link the "send failed" tip.
    m_window->spinBox()->setValue(1.1);
    QLabel *tip = out->tipTextLabel();
    QCOMPARE(tip->text(), text);
    QCOMPARE(tip->isVisibleTo(out), shown);
    // A tip shown lies within the window.
    if (shown) {
        QVERIFY2(out->rect().contains(tip->geometry()),
                 qPrintable(QStringLiteral("tip at %1,%2 %3 x %4 in %5 x %6")
                                .arg(tip->x()).arg(tip->y()).arg(tip->width()).arg(tip->height())
                                .arg(out->width()).arg(out->height())));
    }
    // Once there are seams, the tip that there were none goes.
    if (!refused) {
        targetSides(m_window->currentModel(), 2);
        // Needs a value other than the 1.1 set before, or the spin box would emit no change and
        // the old tip would stay.
        m_window->spinBox()->setValue(1.05);
        QVERIFY(!tip->isVisibleTo(out));
    }
}

// Starts a send on the first screen and switches to the second while it is held. The completion
// then arrives with another screen current, and the sent data must still be filed under the uid of
// the screen that sent it.
void tst_SeamAdjustWindow::completionActsOnItsOwnScreen()
{
    m_screens << new WindowScreen(2) << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data, &m_screens[1]->data}));
    SeamDataControl *first = m_window->controls().at(0);
    targetSides(m_window->models().at(0), 2);
    m_proxy->holdWhen([](const FakeRequest &r) { return r.address == AreaRegister; }, 1);
    m_window->spinBox()->setValue(1.1);
    QTRY_COMPARE(m_proxy->heldCount(), 1);
    m_window->tabWidget()->setCurrentIndex(1);
    // The spy is connected before the held request is let go, so the completion cannot slip past
    // it.
    QSignalSpy done(first, &SeamDataControl::signal_applyFinished);
    m_proxy->releaseHeld();
    QTRY_COMPARE(done.count(), 1);
    QVERIFY(QFile::exists(m_window->hwDataDir() + '/' + m_screens[0]->uid() + ".saj"));
    QVERIFY(!QFile::exists(m_window->hwDataDir() + '/' + m_screens[1]->uid() + ".saj"));
}

// The byte sent is not the row number: the rows 0, 1 and 2 send 00, 01 and 03. Each change waits
// for its completion before the next, which keeps the log in the order of the rows. Index 3 lies
// past the last row and must add no write.
void tst_SeamAdjustWindow::correctionTypeBytes()
{
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    QSignalSpy done(m_window->currentControl(), &SeamDataControl::signal_correctionOnFinished);
    for (int index : {0, 1, 2, 3}) {
        m_window->correctionBox()->setCurrentIndex(index);
        if (index < 3)
            QTRY_COMPARE(done.count(), index + 1);
    }
    const QList<FakeRequest> writes = requestsAt(*m_proxy, CorrectionRegister);
    QStringList bytes;
    for (const FakeRequest &r : writes)
        bytes << r.data.toHex();
    QCOMPARE(bytes, (QStringList{"00", "01", "03"}));
}

// Walks the working files through a whole session: a send writes "/HWData", a fix turns that into
// "/Send" and removes it from "/HWData", and saving copies "/Send" to the user's file. Saving
// before the first fix is refused.
void tst_SeamAdjustWindow::fixSaveAndFiles()
{
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    const QString uid = m_screens[0]->uid();
    const QString target = m_hooks->home.path() + "/user.saj";
    m_hooks->nextFile = target;

    // Save before any fix: refused, nothing written.
    QTest::mouseClick(m_window->saveButton(), Qt::LeftButton);
    QCOMPARE(m_hooks->boxes.last(), QStringLiteral("保存失败，请先固化亮暗线调节参数。"));
    QVERIFY(!QFile::exists(target));

    // Send all, then fix to the user area, then fix.
    QVERIFY(sendAdjustment());
    QVERIFY(QFile::exists(m_window->hwDataDir() + '/' + uid + ".saj"));
    m_window->slot_SolidToUser();
    // The progress dialog must be up as soon as the slot returns and gone by the time the result
    // box is shown, hence one check on each side of the wait.
    QVERIFY(m_window->processingDialog()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(m_hooks->boxes.last(), QStringLiteral("固化至用户区成功！"), 5000);
    QVERIFY(!m_window->processingDialog()->isVisible());
    QCOMPARE(requestsAt(*m_proxy, SaveRegister).last().data.toHex(), QByteArray("a2"));
    // Both halves matter: the data appears in "/Send" and disappears from "/HWData", which marks
    // it as no longer waiting for a fix.
    QVERIFY(QFile::exists(m_window->sendDir() + '/' + uid + ".saj"));
    QVERIFY(!QFile::exists(m_window->hwDataDir() + '/' + uid + ".saj"));
    QVERIFY(m_window->currentView()->bSolidSuccess());
    m_window->slot_Solid();
    QTRY_COMPARE_WITH_TIMEOUT(m_hooks->boxes.last(), QStringLiteral("固化成功！"), 5000);
    // Each of the two fixes asks for confirmation once. The result texts do not contain this
    // phrase, so the filter counts the questions alone.
    QCOMPARE(m_hooks->boxes.filter(QStringLiteral("是否固化")).size(), 2);

    // Save: a byte copy of the "/Send" file, replacing what was there.
    writeFileBytes(target, "old");
    QTest::mouseClick(m_window->saveButton(), Qt::LeftButton);
    QCOMPARE(m_hooks->boxes.last(), QStringLiteral("亮暗线调节数据保存成功。"));
    // Compared with the file in "/Send" and not with the current model, as what is saved is what
    // was fixed.
    QFile a(target), b(m_window->sendDir() + '/' + uid + ".saj");
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), b.readAll());
    QVERIFY(m_window->currentView()->bSaveSuccess());

    // Cancelled: no message, the save flag cleared.
    const int shown = m_hooks->boxes.size();
    // An empty name is what a cancelled file dialog returns. The flag was true from the save just
    // before, so the check proves that a cancel clears it.
    m_hooks->nextFile.clear();
    QTest::mouseClick(m_window->saveButton(), Qt::LeftButton);
    QCOMPARE(m_hooks->boxes.size(), shown);
    QVERIFY(!m_window->currentView()->bSaveSuccess());
}

// Reaches the refusal that comes after the "fix first" check: a fix was started, but there is
// nothing of this screen in "/Send". In both cases the file the user picked must keep its content,
// so it may not be opened for writing before the data is known to be there.
void tst_SeamAdjustWindow::saveRefusalsKeepTheFile()
{
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    const QString target = m_hooks->home.path() + "/kept.saj";
    writeFileBytes(target, "user data");
    m_hooks->nextFile = target;
    // A fix of sent data that fails still counts as started; "/Send" stays
    // empty.
    QVERIFY(sendAdjustment());
    // The save request is accepted and then ends in a timeout, so the failure arrives through the
    // completion and solidStarted() stays true.
    m_proxy->failWhen([](const FakeRequest &r) { return r.address == SaveRegister; }, CommResults::timeout);
    m_window->slot_Solid();
    QTRY_COMPARE_WITH_TIMEOUT(m_hooks->boxes.last(), QStringLiteral("固化失败。"), 5000);
    QVERIFY(m_window->solidStarted());
    QTest::mouseClick(m_window->saveButton(), Qt::LeftButton);
    QCOMPARE(m_hooks->boxes.last(), QStringLiteral("无亮暗线调节参数，保存失败。"));
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("user data"));
    kept.close();

    // Another screen's file only: nothing of this screen to save, said as
    // much, the user's file kept.
    writeFileBytes(m_window->sendDir() + "/{00000000-0000-0000-0000-000000000002}.saj", "x");
    // Counts the boxes first, because the expected text is the same as that of the save before;
    // comparing the last text alone could not tell a new message from the old one.
    const int shown = m_hooks->boxes.size();
    QTest::mouseClick(m_window->saveButton(), Qt::LeftButton);
    QCOMPARE(m_hooks->boxes.size(), shown + 1);
    QCOMPARE(m_hooks->boxes.last(), QStringLiteral("无亮暗线调节参数，保存失败。"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("user data"));
}

// Three ways for the target to refuse a write that do not depend on file permissions, which a test
// run as root would get past.
void tst_SeamAdjustWindow::saveTheDiskRefusesSaysWhy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("file beyond the file-size limit") << "limit";
    QTest::newRow("folder in the file's place") << "folder";
    QTest::newRow("link to a pipe") << "pipe";
}

// A save the disk refuses says so with the reason and the file, and the file
// that was there stays as it was.
void tst_SeamAdjustWindow::saveTheDiskRefusesSaysWhy()
{
    QFETCH(QString, kind);
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    QVERIFY(sendAdjustment());
    // A finished fix comes first so that "/Send" holds data and the save gets as far as writing
    // the target.
    m_window->slot_Solid();
    QTRY_COMPARE_WITH_TIMEOUT(m_hooks->boxes.last(), QStringLiteral("固化成功！"), 5000);

    const QString target = m_hooks->home.path() + QStringLiteral("/refused.saj");
    if (kind == QLatin1String("limit")) {
        // The text has 28 bytes, more than the 16 allowed later, and is written before the limit
        // is in force. Any write that truncated the file first would leave it visibly shorter.
        writeFileBytes(target, "the user's earlier seam file");
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(target));
    } else {
        const QString pipe = m_hooks->home.path() + QStringLiteral("/pipe");
        // The target is a link to a named pipe. Opening a pipe for writing normally blocks until a
        // reader comes, and there is none here, so the save has to notice the kind of file first
        // or the test would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(QFile::link(pipe, target));
    }
    m_hooks->nextFile = target;
    QString told;
    {
        ShownBoxes seen;
        // The limit and the box recorder live just as long as this block. The checks after it read
        // and write files of their own and must not run under the 16 bytes.
        SaveFault::FileSizeLimit limit(kind == QLatin1String("limit") ? 16 : RLIM_INFINITY);
        QTest::mouseClick(m_window->saveButton(), Qt::LeftButton);
        QCOMPARE(seen.boxes.size(), 1);
        told = seen.boxes.last();
    }
    // A failure: the warning icon.
    QVERIFY2(told.startsWith(QStringLiteral("warning 亮暗线调节数据保存失败：")), qPrintable(told));
    QVERIFY2(told.contains(QDir::toNativeSeparators(target)), qPrintable(told));
    // A refused save may not count as saved, or closing the window later would not ask about the
    // unsaved data.
    QVERIFY(!m_window->currentView()->bSaveSuccess());
    if (kind == QLatin1String("limit"))
        QCOMPARE(SaveFault::fileBytes(target), QByteArray("the user's earlier seam file"));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QFileInfo(target).isDir());
    else
        QVERIFY(QFileInfo(target).exists() && !QFileInfo(target).isFile());
}

// The window keeps its adjustments in working files; one that cannot be
// written is told once, not at every step.
void tst_SeamAdjustWindow::workingFileThatCannotBeWrittenIsTold()
{
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    // A folder is made under the very name of the working file, so every attempt to write that
    // file fails while the rest of the folder stays usable.
    const QString working = m_window->hwDataDir() + '/' + m_screens[0]->uid() + ".saj";
    QVERIFY(QDir().mkpath(working));
    ShownBoxes seen;
    QVERIFY(sendAdjustment());
    // A second value makes the window try the same file again. That second failure has to stay
    // silent, which the count of one below verifies.
    m_window->spinBox()->setValue(1.2);
    QTRY_VERIFY(m_window->slider()->isEnabled());
    const QStringList told = seen.boxes.filter(QStringLiteral("亮暗线调节数据未能写入工作文件："));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().startsWith(QStringLiteral("warning ")), qPrintable(told.first())); // a failure
    QVERIFY2(told.first().contains(QDir::toNativeSeparators(working)), qPrintable(told.first()));
    QVERIFY(QFileInfo(working).isDir());
}

// The ending is added, not exchanged ("seams.old" becomes "seams.old.saj"), and it is recognised
// whatever its case, so "seams.SAJ" stays as typed.
void tst_SeamAdjustWindow::savedFileTakesItsEnding_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no ending") << "seams" << "seams.saj";
    QTest::newRow("another ending") << "seams.old" << "seams.old.saj";
    QTest::newRow("its ending") << "seams.saj" << "seams.saj";
    QTest::newRow("its ending in capitals") << "seams.SAJ" << "seams.SAJ";
}

// The save dialog hands back the name as typed: the file gets the ending the
// restore dialog lists.
void tst_SeamAdjustWindow::savedFileTakesItsEnding()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    QVERIFY(sendAdjustment());
    m_window->slot_Solid();
    QTRY_COMPARE_WITH_TIMEOUT(m_hooks->boxes.last(), QStringLiteral("固化成功！"), 5000);
    // A folder of its own for the saved file, so that listing it shows exactly what the save
    // created, and a leftover temporary file or a second copy would be seen.
    const QDir folder(m_hooks->home.path() + QStringLiteral("/saved"));
    QVERIFY(QDir().mkpath(folder.path()));
    m_hooks->nextFile = folder.filePath(typed);
    QTest::mouseClick(m_window->saveButton(), Qt::LeftButton);
    QCOMPARE(m_hooks->boxes.last(), QStringLiteral("亮暗线调节数据保存成功。"));
    QCOMPARE(folder.entryList(QDir::Files), QStringList{written});
    QByteArray payload;
    QString name;
    QVERIFY(SeamDataSerializer::loadFileToQByteArray(folder.filePath(written), &payload, name));
    // The name comes from inside the file and is the uid of the screen, not the file name chosen
    // in the dialog.
    QCOMPARE(name, m_screens[0]->uid());
}

// The answer 0 keeps the file and 1 replaces it. In the last row the 0 has no effect: the question
// is not expected, so the file is replaced all the same.
void tst_SeamAdjustWindow::endingAddedAsksBeforeReplacing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("no ending, kept") << "north" << 0 << true << false;
    QTest::newRow("no ending, replaced") << "north" << 1 << true << true;
    // The dialog asked about this very file already.
    QTest::newRow("its ending") << "north.saj" << 0 << false << true;
}

// The dialog asks only about the name it returns: the file the added ending
// names is asked about before it is replaced.
void tst_SeamAdjustWindow::endingAddedAsksBeforeReplacing()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    QVERIFY(sendAdjustment());
    m_window->slot_Solid();
    QTRY_COMPARE_WITH_TIMEOUT(m_hooks->boxes.last(), QStringLiteral("固化成功！"), 5000);
    const QString existing = m_hooks->home.path() + QStringLiteral("/north.saj");
    writeFileBytes(existing, "earlier seams");
    // The hooks look answers up by the full text of the question, so the path has to be spelled
    // exactly as the window shows it, with the platform's separators.
    const QString question = QStringLiteral("文件“%1”已存在，是否替换？").arg(QDir::toNativeSeparators(existing));
    m_hooks->answers[question] = answer;
    m_hooks->nextFile = m_hooks->home.path() + QLatin1Char('/') + typed;
    const int shown = m_hooks->boxes.size();
    QTest::mouseClick(m_window->saveButton(), Qt::LeftButton);
    // mid(shown) leaves out the boxes of the fix before and looks at those of this save alone.
    QCOMPARE(m_hooks->boxes.mid(shown).contains(question), asked);
    QCOMPARE(m_hooks->boxes.mid(shown).contains(QStringLiteral("亮暗线调节数据保存成功。")), replaced);
    QCOMPARE(m_window->currentView()->bSaveSuccess(), replaced);
    QFile sent(m_window->sendDir() + '/' + m_screens[0]->uid() + ".saj");
    QVERIFY(sent.open(QIODevice::ReadOnly));
    // A replaced file has to equal the one in "/Send" byte for byte. A kept one still has the text
    // written above.
    QCOMPARE(SaveFault::fileBytes(existing), replaced ? sent.readAll() : QByteArray("earlier seams"));
}

// An empty translation stands for the source texts, which are Chinese. The English row needs the
// built translation file and fails on loading if it is not there.
void tst_SeamAdjustWindow::toolBarBoxesShowTheirPicture_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QStringList>("corrections");
    QTest::addColumn<QStringList>("positions");
    QTest::newRow("Chinese") << QString() << QStringList{"关闭校正", "色度校正", "亮度校正"}
                             << QStringList{"主显示", "扩展显示"};
    QTest::newRow("English") << QString(ORVANTA_BIN_DIR + QStringLiteral("/Lang/Orvanta_en.qm"))
                             << QStringList{"Correction off", "Chroma correction", "Brightness correction"}
                             << QStringList{"Main display", "Extended display"};
}

// The correction and position boxes are as narrow as their picture: they
// show the current row's picture, and the row's text only in the list and
// the tool tip, so no text is drawn over the picture. The open list shows
// every row's text whole.
void tst_SeamAdjustWindow::toolBarBoxesShowTheirPicture()
{
    QFETCH(QString, translation);
    QFETCH(QStringList, corrections);
    QFETCH(QStringList, positions);
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(translation));
        // Installed before the window is built, so that texts set in constructors are translated
        // as well as those updateLanguage() sets.
        QCoreApplication::installTranslator(&translator);
    }
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    m_window->updateLanguage();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    const QList<QPair<ComboBoxEx *, QStringList>> boxes{{m_window->correctionBox(), corrections},
                                                        {m_window->positionBox(), positions}};
    for (const auto &entry : boxes) {
        ComboBoxEx *box = entry.first;
        QVERIFY(box->isShowImage());
        // getText() and getItemText() give the row's text while currentText(), which QComboBox
        // would paint, is empty. A caller that needs the text must therefore use the first two.
        for (int i = 0; i < entry.second.size(); ++i) {
            box->setCurrentIndex(i);
            QCOMPARE(box->getItemText(i), entry.second.at(i));
            QCOMPARE(box->getText(), entry.second.at(i));
            QVERIFY(!box->currentImage().isNull());
            // What the box itself would draw beside the picture.
            QVERIFY2(box->currentText().isEmpty(), qPrintable(box->currentText()));
        }
        box->setCurrentIndex(0);
        box->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(box->view()->window()));
        QCoreApplication::processEvents();
        for (QListWidgetItem *item : box->getWidgetItemList()) {
            QWidget *row = box->getPListWidget()->itemWidget(item);
            QVERIFY(row);
            const QList<LabelEx *> labels = row->findChildren<LabelEx *>();
            QCOMPARE(labels.size(), 1);
            LabelEx *label = labels.first();
            // What the label shows, against its whole text.
            const QString shown = static_cast<QLabel *>(label)->text();
            // LabelEx has a text() of its own that gives the whole text, while the cast reaches
            // the one QLabel draws. If the label had shortened its text to fit, the two would
            // differ.
            QCOMPARE(shown, label->text());
            // Maps the label's right edge into the list widget and expects it inside the list's
            // width, as a whole text could still run out of view.
            QVERIFY2(row->mapTo(box->getPListWidget(), QPoint(label->geometry().right(), 0)).x()
                         < box->getPListWidget()->width(),
                     qPrintable(label->text()));
        }
        box->hidePopup();
    }
    if (!translation.isEmpty())
        QCoreApplication::removeTranslator(&translator);
}

void tst_SeamAdjustWindow::savedFileHoldsWhatWasSent_data()
{
    QTest::addColumn<bool>("send");
    QTest::newRow("sent, fixed, saved") << true;
    QTest::newRow("fixed without a send") << false;
}

// The saved file has to hold the two factors that were sent. Without a send the fix fails, the
// save is refused, and the file chosen by the user stays as it was.
void tst_SeamAdjustWindow::savedFileHoldsWhatWasSent()
{
    QFETCH(bool, send);
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    const QString target = m_hooks->home.path() + "/seams.saj";
    writeFileBytes(target, "before");
    m_hooks->nextFile = target;
    if (send) {
        QVERIFY(sendAdjustment());
        QVERIFY(m_window->currentView()->bSendSuccess());
    }
    // The count before the fix is the base for the check below: the save register is written when
    // something was sent and left alone when not.
    const int writesBefore = requestsAt(*m_proxy, SaveRegister).size();
    m_window->slot_Solid();
    // Without a send nothing reached the cards: the fix fails at once and
    // writes nothing.
    QTRY_COMPARE_WITH_TIMEOUT(m_hooks->boxes.last(),
                              send ? QStringLiteral("固化成功！")
                                   : QStringLiteral("固化失败：接收卡中没有亮暗线调节数据。请先调节亮暗线，发送成功后再固化。"),
                              5000);
    QCOMPARE(requestsAt(*m_proxy, SaveRegister).size() > writesBefore, send);
    QTest::mouseClick(m_window->saveButton(), Qt::LeftButton);

    QByteArray payload;
    QString name;
    QList<CabinetAdjustKeeper *> keepers;
    // In the row without a send the target still holds the word "before", which is no seam file.
    // The result is therefore judged in the branch with a send only.
    const bool readable = SeamDataSerializer::loadFileToQByteArray(target, &payload, name)
        && SeamDataSerializer::unSerializeSeamAdjustDataKeeper(&payload, keepers);
    QList<double> factors;
    for (CabinetAdjustKeeper *keeper : qAsConst(keepers))
        for (AdjustRectInfo *rect : keeper->getAdjustRectInfoList())
            factors << qRound(rect->getAdjustValue() * 1000) / 1000.0;
    // The keepers are freed before the checks, because a failing QCOMPARE returns at once and
    // would leave them behind.
    SeamDataSerializer::deleteCabinetAdjustKeeperList(keepers);
    if (send) {
        QCOMPARE(m_hooks->boxes.last(), QStringLiteral("亮暗线调节数据保存成功。"));
        QVERIFY(readable);
        QCOMPARE(factors, (QList<double>{1.1, 1.1}));
        QVERIFY(m_window->currentView()->bSaveSuccess());
    } else {
        QCOMPARE(m_hooks->boxes.last(), QStringLiteral("保存失败，请先固化亮暗线调节参数。"));
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("before"));
        QVERIFY(!m_window->currentView()->bSaveSuccess());
    }
}

// Three outcomes of loading, told apart by text and by time. Success and an unanswered read are
// told from the completion, hence the waits; a request the link refuses is reported before the
// slot returns, so the last check has none.
void tst_SeamAdjustWindow::loadsReportFromCompletions()
{
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    m_window->slot_RecoverToFactory();
    // Straight after the call there may be no message yet: success is not to be claimed before the
    // cards have answered.
    QVERIFY(m_hooks->boxes.isEmpty());
    QTRY_COMPARE(m_hooks->boxes, QStringList{"加载工厂区成功！"});
    m_proxy->failWhen([](const FakeRequest &r) { return r.address == 0x01000006; }, CommResults::timeout);
    m_window->slot_RecoverToUser();
    QTRY_COMPARE(m_hooks->boxes.size(), 2);
    QCOMPARE(m_hooks->boxes.last(), QStringLiteral("查看用户区失败！"));
    // Drops the timeout rule before refusing everything, so the last case tests the refusal alone.
    m_proxy->clearRules();
    m_proxy->refuseWhen([](const FakeRequest &) { return true; });
    m_window->slot_RecoverToUser();
    QCOMPARE(m_hooks->boxes.last(), QStringLiteral("加载用户区失败！"));
}

void tst_SeamAdjustWindow::reopenedWindowShowsHeldValues_data()
{
    QTest::addColumn<bool>("bySlider"); // the second seam's value
    QTest::addColumn<int>("resume");    // the answer to resuming, -1 when not asked
    QTest::newRow("two values typed") << false << -1;
    QTest::newRow("typed, then the slider") << true << -1;
    QTest::newRow("left open, not resumed") << false << 0;
    QTest::newRow("left open, resumed") << true << 1;
}

// Two seams of two cabinets set in real time, one after the other, and the
// window closed without fixing (or left without closing): opened again, the
// seams show what the cards hold, and nothing else.
void tst_SeamAdjustWindow::reopenedWindowShowsHeldValues()
{
    QFETCH(bool, bySlider);
    QFETCH(int, resume);
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    SeamAdjustDataModel *model = m_window->currentModel();
    model->getAdjustRectZoneList().at(0)->setTargetSeam(SeamAdjustDataInLine::LeftBorder);
    m_window->spinBox()->setValue(0.92);
    QTRY_VERIFY(m_window->slider()->isEnabled());
    // Releases the first seam before the second is targeted. Otherwise the next value would go to
    // both, and the first seam would lose its 0.92.
    model->clearSelectedLineData(false);
    model->getAdjustRectZoneList().at(1)->setTargetSeam(SeamAdjustDataInLine::TopBorder);
    if (bySlider) {
        // Moving the slider from code involves no mouse, so the signal of letting it go is emitted
        // by hand to complete the adjustment as a drag would.
        m_window->slider()->setValue(1100);
        emit m_window->slider()->sliderMouseRealse();
    } else {
        m_window->spinBox()->setValue(1.1);
    }
    QTRY_VERIFY(m_window->slider()->isEnabled());
    QVERIFY(!requestsAt(*m_proxy, AreaRegister).isEmpty());
    if (resume < 0) {
        // The answer 0 closes the window with the data left unfixed, so the cards hold values that
        // no fix has stored.
        m_hooks->answers.insert(QStringLiteral("发送数据未固化，固化至用户区还是工厂区？"), 0);
        QVERIFY(m_window->close());
        delete m_window;
    } else {
        // Gone without its close sequence: its model file is still there.
        m_hooks->answers.insert(QStringLiteral("本地包含屏体亮暗线数据文件，是否加载？"), resume);
        // Hiding and deleting goes around close() and its cleaning of the folders, much as if the
        // program had ended. The next opening then finds the model file and asks.
        m_window->hide();
        delete m_window;
    }
    m_window = nullptr;
    // The next window reads the gamma tables from the same cards, so the old window's write-back
    // has to be over before it opens.
    QTRY_COMPARE(SeamAdjustMainWidget::pendingWriteBacks(), 0);
    m_hooks->boxes.clear();

    QVERIFY(open({&m_screens[0]->data}));
    QCOMPARE(m_hooks->boxes.contains(QStringLiteral("本地包含屏体亮暗线数据文件，是否加载？")), resume >= 0);
    // Writes each adjusted seam as one line: zone number, side type, first and last index, value
    // with two decimals. "1 0 0-61 0.92" is the left side of zone 1. As the whole list is
    // compared, a seam that shows up without having been adjusted fails the test too.
    QStringList held;
    for (const AdjustRectZone *zone : m_window->currentModel()->getAdjustRectZoneList())
        for (const SeamAdjustDataInLine *line : zone->getAllAdjustList())
            held << QStringLiteral("%1 %2 %3-%4 %5")
                        .arg(zone->getRectNum())
                        .arg(int(line->getType()))
                        .arg(line->getStartIndex())
                        .arg(line->getEndIndex())
                        .arg(double(line->getAdjustValue()), 0, 'f', 2);
    QCOMPARE(held, (QStringList{"1 0 0-61 0.92", "2 1 0-61 1.10"}));
}

// Each row sets the window's state and names the first question expected, the answer given and
// whether the window then closes. An empty prompt means no question at all, and the answer then
// plays no part.
void tst_SeamAdjustWindow::closePrompts_data()
{
    QTest::addColumn<bool>("realTime");
    QTest::addColumn<bool>("value");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("taken"); // a card took the send
    QTest::newRow("nothing changed") << false << false << false << false << false << 1 << QString() << true << true;
    QTest::newRow("not sent, yes") << false << true << false << false << false << 1
                                   << "调节数据未发送，是否继续关闭？" << true << true;
    QTest::newRow("not sent, no") << false << true << false << false << false << 0
                                  << "调节数据未发送，是否继续关闭？" << false << true;
    QTest::newRow("not fixed") << false << true << true << false << false << 0 << "发送数据未固化，是否继续关闭？"
                               << false << true;
    QTest::newRow("not saved") << false << true << true << true << false << 1 << "固化数据未保存，是否继续关闭？"
                               << true << true;
    QTest::newRow("real time, close unfixed") << true << true << true << false << false << 0
                                              << "发送数据未固化，固化至用户区还是工厂区？" << true << true;
    // 255 is what the question gives when it is closed by its title bar. That counts as no
    // decision, so the window stays open.
    QTest::newRow("real time, title close") << true << true << true << false << false << 255
                                            << "发送数据未固化，固化至用户区还是工厂区？" << false << true;
    // The factory area asks for a second confirmation. The test answers that with 0, so nothing is
    // fixed and the window does not close.
    QTest::newRow("real time, factory") << true << true << true << false << false << 1
                                        << "发送数据未固化，固化至用户区还是工厂区？" << false << true;
    // Nothing reached a card: there is nothing to fix, and no question.
    QTest::newRow("real time, no card took it") << true << true << true << false << false << 1 << QString() << true
                                                << false;
    // The send was started but no card took it, so outside real-time mode the window asks its "not
    // sent" question and not the "not fixed" one.
    QTest::newRow("not fixed, no card took it") << false << true << true << false << false << 0
                                                << "调节数据未发送，是否继续关闭？" << false << false;
    // The saved flag is false in this row: after a fix in real-time mode the window closes without
    // asking about saving, unlike the "not saved" row above.
    QTest::newRow("real time, saved") << true << true << true << true << false << 1 << QString() << true << true;
}

void tst_SeamAdjustWindow::closePrompts()
{
    QFETCH(bool, realTime);
    QFETCH(bool, value);
    QFETCH(bool, sent);
    QFETCH(bool, fixed);
    QFETCH(bool, saved);
    QFETCH(int, answer);
    QFETCH(QString, prompt);
    QFETCH(bool, closes);
    QFETCH(bool, taken);
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    m_window->realTimeBox()->setChecked(realTime);
    // The comma joins both calls into the one statement under the if, so the seam is targeted and
    // changed together or not at all.
    if (value)
        m_window->currentModel()->getAdjustRectZoneList().first()->setTargetSeam(SeamAdjustDataInLine::LeftBorder),
            m_window->currentModel()->ModifyTargetAdjustValue(1.1f);
    // The flags are set by hand on the view, so each combination is reached without a real send,
    // fix or save and without its timing.
    m_window->currentView()->setSendSuccess(sent);
    m_window->currentView()->setCardsHoldUnfixed(sent && taken);
    m_window->currentView()->setSolidSuccess(fixed);
    m_window->currentView()->setSaveSuccess(saved);
    if (!prompt.isEmpty())
        m_hooks->answers.insert(prompt, answer);
    m_hooks->answers.insert(QStringLiteral("是否固化至工厂区？"), 0);
    QCOMPARE(m_window->close(), closes);
    if (prompt.isEmpty())
        QVERIFY(m_hooks->boxes.isEmpty());
    else
        QCOMPARE(m_hooks->boxes.first(), prompt);
    // value(1) gives an empty string when no second box came, so a missing confirmation fails the
    // comparison instead of running past the end of the list.
    if (answer == 1 && realTime && !prompt.isEmpty())
        QCOMPARE(m_hooks->boxes.value(1), QStringLiteral("是否固化至工厂区？"));
    // Staying open must not release the monitor, as the window goes on using the link.
    QCOMPARE(m_releases, closes ? 1 : 0);
    QCOMPARE(m_window->isVisible(), !closes);
}

// The closing question after a real-time send the cards took: Return gives
// the user area, never the factory area.
void tst_SeamAdjustWindow::closeQuestionReturnFixesToTheUserArea()
{
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    m_window->realTimeBox()->setChecked(true);
    m_window->currentModel()->getAdjustRectZoneList().first()->setTargetSeam(SeamAdjustDataInLine::LeftBorder);
    m_window->currentModel()->ModifyTargetAdjustValue(1.1f);
    m_window->currentView()->setSendSuccess(true);
    m_window->currentView()->setCardsHoldUnfixed(true);
    QStringList asked;
    // The hook answers the first box with the code that pressing Return would give and every later
    // one with 0, so the default button decides the path taken.
    CustomMegBox::setShownBoxHook([&asked](const CustomMegBox::ShownBox &box) {
        asked << box.text;
        return asked.size() == 1 ? box.returnCode : 0; // Return, then "no"
    });
    // The result is kept and checked after the hook is gone: the hook refers to the local list,
    // and a failing QVERIFY in between would leave it installed beyond the list's life.
    const bool closed = m_window->close();
    CustomMegBox::setShownBoxHook({});
    QVERIFY(!closed);
    // The user area's fix runs (and finds nothing sent to fix here); the
    // factory area's would first have asked "是否固化至工厂区？".
    QCOMPARE(asked, (QStringList{QStringLiteral("发送数据未固化，固化至用户区还是工厂区？"),
                                 QStringLiteral("固化失败：接收卡中没有亮暗线调节数据。请先调节亮暗线，发送成功后再固化。")}));
}

// The commands are words the test turns into slot calls and link rules. Loading is tried both
// refused by the link and left unanswered, because the two failures come from different places and
// have different texts.
void tst_SeamAdjustWindow::failuresCarryTheWarningIcon_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::newRow("fix with nothing sent")
        << "fix" << "固化失败：接收卡中没有亮暗线调节数据。请先调节亮暗线，发送成功后再固化。";
    QTest::newRow("save before a fix") << "save" << "保存失败，请先固化亮暗线调节参数。";
    QTest::newRow("user area refused by the link") << "load user" << "加载用户区失败！";
    QTest::newRow("factory area refused by the link") << "load factory" << "加载工厂区失败！";
    QTest::newRow("user area not answered") << "view user" << "查看用户区失败！";
}

// Each refusal or failure of the seam window's commands comes with the
// warning icon, never the information icon of a notice.
void tst_SeamAdjustWindow::failuresCarryTheWarningIcon()
{
    QFETCH(QString, command);
    QFETCH(QString, text);
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    QStringList shown;
    // Records the kind of box in front of its text, so that one string comparison covers both the
    // icon and the message.
    CustomMegBox::setShownBoxHook([&shown](const CustomMegBox::ShownBox &box) {
        const char *kind = box.kind == CustomMegBox::BoxKind::Warning    ? "warning"
                           : box.kind == CustomMegBox::BoxKind::Critical ? "error"
                           : box.kind == CustomMegBox::BoxKind::Question ? "question"
                                                                          : "information";
        shown << QString::fromLatin1(kind) + QLatin1Char(' ') + box.text;
        return 1;
    });
    // Takes the hook away on every way out, including a failed check, as it writes to the local
    // list.
    const auto guard = qScopeGuard([] { CustomMegBox::setShownBoxHook({}); });
    if (command == QLatin1String("fix")) {
        m_window->slot_SolidToUser();
    } else if (command == QLatin1String("save")) {
        m_window->slot_Save();
    } else if (command.startsWith(QLatin1String("load"))) {
        m_proxy->refuseWhen([](const FakeRequest &) { return true; });
        if (command.endsWith(QLatin1String("user")))
            m_window->slot_RecoverToUser();
        else
            m_window->slot_RecoverToFactory();
    } else {
        m_proxy->failWhen([](const FakeRequest &r) { return r.address == 0x01000006; }, CommResults::timeout);
        m_window->slot_RecoverToUser();
    }
    // Waits because the unanswered load reports from its completion. The others have their box by
    // now and pass at once.
    QTRY_VERIFY(!shown.isEmpty());
    m_proxy->clearRules();
    // Judges the last box, so a question shown before the failure would not disturb the result.
    QCOMPARE(shown.last(), QStringLiteral("warning ") + text);
}

// Clicks the real close button of the title bar instead of calling close(), first answering no and
// then yes. Both have to go through the same questions and the same clean-up as closing from code.
void tst_SeamAdjustWindow::titleCloseRunsTheCloseSequence()
{
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    m_window->realTimeBox()->setChecked(false);
    m_window->currentModel()->getAdjustRectZoneList().first()->setTargetSeam(SeamAdjustDataInLine::TopBorder);
    m_window->currentModel()->ModifyTargetAdjustValue(0.9f);
    m_hooks->answers.insert(QStringLiteral("调节数据未发送，是否继续关闭？"), 0);
    QAbstractButton *close = m_window->titleBar()->titleButton(OrvantaSpace::TitleBar::CloseButton);
    QVERIFY(close && close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(m_hooks->boxes, QStringList{"调节数据未发送，是否继续关闭？"});
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_releases, 0);
    m_hooks->answers.insert(QStringLiteral("调节数据未发送，是否继续关闭？"), 1);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_releases, 1);
    QVERIFY(m_window->controls().isEmpty());
}

void tst_SeamAdjustWindow::closeWritesGammaBackAndCleans()
{
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    const QString uid = m_screens[0]->uid();
    // A guarded pointer turns null when the control is deleted, which lets the test see both that
    // it outlives the close and that it goes away afterwards.
    QPointer<SeamDataControl> control = m_window->currentControl();
    writeFileBytes(m_window->sendDir() + '/' + uid + ".saj", "s");
    writeFileBytes(m_window->modelDir() + '/' + uid + ".saj", "m");
    writeFileBytes(m_window->hwDataDir() + '/' + uid + ".saj", "h");
    // A link outside the send folder that must survive the emptying.
    const QString outside = m_hooks->home.path() + "/outside";
    writeFileBytes(outside, "o");
    QVERIFY(QFile::link(outside, m_window->sendDir() + "/link.saj"));

    // Holds the write of the gamma table so that the time between closing the window and finishing
    // the write-back can be looked at.
    m_proxy->holdWhen([](const FakeRequest &r) { return r.address == GammaRegister && r.write; }, 1);
    QVERIFY(m_window->close());
    // The controls are gone from the window before the write-back ends.
    QVERIFY(m_window->controls().isEmpty());
    QVERIFY(m_window->zoneViews().isEmpty());
    QTRY_COMPARE(m_proxy->heldCount(), 1);
    // The window has let go of its controls, but this one has to live on until its write is
    // answered, since the request still reports to it.
    QVERIFY(control);
    m_proxy->releaseHeld();
    QTRY_VERIFY(!control);
    const QList<FakeRequest> writes = requestsAt(*m_proxy, GammaRegister);
    // One write serves both cabinets of the screen, and it carries the table init() put into the
    // card's memory, so what is restored is what was read at the opening.
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes.first().data, gammaTable(3));
    QCOMPARE(writes.first().card, quint16(0xFFFF));

    // Closing empties "/Send" and "/Model" of this screen but leaves "/HWData" alone.
    QVERIFY(!QFile::exists(m_window->sendDir() + '/' + uid + ".saj"));
    QVERIFY(!QFile::exists(m_window->modelDir() + '/' + uid + ".saj"));
    QVERIFY(QFile::exists(m_window->hwDataDir() + '/' + uid + ".saj"));
    // The link itself stays, and so does the file it leads to: emptying the folder must not follow
    // links out of it.
    QVERIFY(QFileInfo(m_window->sendDir() + "/link.saj").isSymLink());
    QVERIFY(QFile::exists(outside));
}

void tst_SeamAdjustWindow::monitorPauseReleasedOnce()
{
    m_screens << new WindowScreen(2);
    int pauses = 0;
    int resumes = 0;
    m_list = {&m_screens[0]->data};
    // Goes through the function that opens the window for the program, not through open().
    // m_window stays null, so the windows are deleted here: the first by the second opening, the
    // second by hand.
    SeamAdjustMainWidget *first = openSeamAdjustWindow(
        nullptr, nullptr, &m_list, {{m_screens[0]->uid(), QStringLiteral("A")}}, [&] { ++pauses; },
        [&] { ++resumes; });
    QCOMPARE(pauses, 1);
    QCOMPARE(first->tabWidget()->tabText(0), QStringLiteral("A"));
    QCOMPARE(first->windowModality(), Qt::ApplicationModal);
    QVERIFY(first->isVisible());
    QVERIFY(first->close());
    QCOMPARE(resumes, 1);
    // The next opening deletes the closed window: no second release.
    SeamAdjustMainWidget *second =
        openSeamAdjustWindow(nullptr, first, &m_list, {}, [&] { ++pauses; }, [&] { ++resumes; });
    // The first window has released the monitor on closing, and its destructor must not do so
    // again. The new opening still adds its own pause.
    QCOMPARE(resumes, 1);
    QCOMPARE(pauses, 2);
    // Ended without a close: the destructor releases.
    delete second;
    // Each of the two pauses has been matched by one release, whether the window was closed or
    // just deleted.
    QCOMPARE(resumes, 2);
}

void tst_SeamAdjustWindow::languageCoversTexts()
{
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    // Every text source goes through tr(): a translator that marks every
    // text shows where one was missed.
    class Marker : public QTranslator
    {
    public:
        // No file is loaded, so the base class would call this translator empty, and
        // installTranslator() returns false for an empty one.
        bool isEmpty() const override { return false; }
        QString translate(const char *, const char *source, const char *, int) const override
        {
            return QStringLiteral("#") + QString::fromUtf8(source);
        }
    } marker;
    QCoreApplication::installTranslator(&marker);
    m_window->updateLanguage();
    // Removed before the checks, which read the texts updateLanguage() left behind. A text without
    // the mark was not set again by that call or not passed through the translator.
    QCoreApplication::removeTranslator(&marker);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("#亮暗线调节"));
    for (PushButtonEx *b : {m_window->sendButton(), m_window->solidButton(), m_window->solidUserButton(),
                            m_window->saveButton(), m_window->solidFactoryButton(), m_window->loadFactoryButton(),
                            m_window->loadUserButton(), m_window->closeAdjustButton()})
        QVERIFY2(b->text().startsWith('#'), qPrintable(b->text()));
    // The tools are looked up by name and have their text in the tool tip, which is why the name
    // is the message when a check fails.
    for (const char *name : {"clearSelection", "eraseAll", "eraseSelected", "hideArea", "shortcut", "showOutput",
                             "numbers", "dashed", "cabinet", "panel", "selectAll", "selectRow", "selectCol",
                             "oneSide", "twoSide", "screenColour"})
        QVERIFY2(m_window->toolButton(name)->toolTip().startsWith('#'), name);
    QVERIFY(m_window->gammaBox()->text().startsWith('#'));
    QVERIFY(m_window->realTimeBox()->text().startsWith('#'));
    QVERIFY(m_window->correctionBox()->toolTip().startsWith('#'));
    QVERIFY(m_window->correctionBox()->getItemText(2).startsWith('#'));
    QVERIFY(m_window->positionBox()->getItemText(1).startsWith('#'));
    QVERIFY(m_window->testScreenDialog()->windowTitle().startsWith('#'));
    for (int id : {OrvantaSpace::TitleBar::MaximizeButton, OrvantaSpace::TitleBar::RestoreButton,
                   OrvantaSpace::TitleBar::CloseButton})
        QVERIFY(m_window->titleBar()->titleButton(id)->toolTip().startsWith('#'));
}

// The long text is wider than a box sized for the short ones, so a width fixed for one language
// would show up as a shortened text.
void tst_SeamAdjustWindow::gammaBoxShowsItsWholeText_data()
{
    QTest::addColumn<QString>("translation"); // of every text; empty: the source texts
    QTest::newRow("Chinese") << QString();
    QTest::newRow("English") << QStringLiteral("Enable gamma");
    QTest::newRow("a long text") << QStringLiteral("Enable the linear gamma table while adjusting");
}

void tst_SeamAdjustWindow::gammaBoxShowsItsWholeText()
{
    QFETCH(QString, translation);
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    class Fixed : public QTranslator
    {
    public:
        explicit Fixed(const QString &text) : m_text(text) {}
        bool isEmpty() const override { return false; }
        // Gives the same text whatever the source, so the row's text reaches the gamma box without
        // its source string having to be known here.
        QString translate(const char *, const char *, const char *, int) const override { return m_text; }

    private:
        QString m_text;
    } translator(translation);
    // In the Chinese row the translator stays uninstalled. It would otherwise answer every text
    // with an empty string.
    if (!translation.isEmpty())
        QCoreApplication::installTranslator(&translator);
    m_window->updateLanguage();
    if (!translation.isEmpty())
        QCoreApplication::removeTranslator(&translator);
    CheckBoxEx *box = m_window->gammaBox();
    const QString whole = translation.isEmpty() ? QStringLiteral("启用Gamma") : translation;
    QCOMPARE(box->text(), whole);
    // What the box shows, not only what it keeps.
    QCOMPARE(static_cast<QCheckBox *>(box)->text(), whole);
}

// Tools belong to the window and not to a tab: selection mode, dashed frame and output updating
// have to reach every screen, so the loops go over all views and previewers and not just the
// current ones.
void tst_SeamAdjustWindow::toolsActOnEveryScreen()
{
    m_screens << new WindowScreen(2) << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data, &m_screens[1]->data}));
    QToolButton *col = m_window->toolButton("selectCol");
    targetSides(m_window->currentModel(), 2);
    QTest::mouseClick(col, Qt::LeftButton);
    QCOMPARE(m_window->selectType(), 1);
    for (SeamRectZoneViewWidget *view : m_window->zoneViews())
        QCOMPARE(view->scene()->enType(), SelectColumn);
    // Changing the selection mode drops the two sides targeted before, as they were picked under
    // the old mode.
    QVERIFY(!m_window->isCurModelSelectLine());
    // The chosen button loses its hover look while the others keep theirs, so the chosen one does
    // not react as if it could still be picked.
    QVERIFY(!col->styleSheet().contains(":hover"));
    QVERIFY(m_window->toolButton("selectAll")->styleSheet().contains(":hover"));
    const QString chosen = col->styleSheet();
    targetSides(m_window->currentModel(), 1);
    // Clicking the mode that is already chosen still clears the selection but must not restyle the
    // button.
    QTest::mouseClick(col, Qt::LeftButton);
    QVERIFY(!m_window->isCurModelSelectLine());
    QCOMPARE(col->styleSheet(), chosen);

    // The dashed frame switches zone updating of every screen's output.
    const bool before = m_window->dashState();
    QTest::mouseClick(m_window->toolButton("dashed"), Qt::LeftButton);
    for (SeamDataPreviewer *p : m_window->previewers())
        QCOMPARE(p->getEnableRectZoneUpdated(), !before);
    // A value for all seams (the view has targeted every side) switches
    // it off everywhere, the flag kept.
    targetSides(m_window->currentModel(), 8);
    m_window->slot_ModifyValueToAllLine(1.1);
    for (SeamDataPreviewer *p : m_window->previewers())
        QVERIFY(!p->getEnableRectZoneUpdated());
    // The updating is off in the previewers while the window still remembers the state of the
    // dashed button, so the two may differ from here on.
    QCOMPARE(m_window->dashState(), !before);
    QTRY_VERIFY(!requestsAt(*m_proxy, 0x01000024).isEmpty());

    // The output window button and its look.
    SeamDataPreviewer *current = m_window->currentPreviewer();
    QTest::mouseClick(m_window->toolButton("showOutput"), Qt::LeftButton);
    QVERIFY(!current->getSeamDataWidget()->isVisible());
    QVERIFY(m_window->toolButton("showOutput")->styleSheet().contains("hide_normal.png"));
    QTest::mouseClick(m_window->toolButton("showOutput"), Qt::LeftButton);
    QVERIFY(current->getSeamDataWidget()->isVisible());

    // Hiding the selection area.
    QToolButton *hide = m_window->toolButton("hideArea");
    // setChecked() does not emit clicked(), so the slot is called by hand after it and reads the
    // button's new state.
    hide->setChecked(true);
    m_window->slot_Hide();
    QCOMPARE(m_window->minimumSize(), QSize(1100, 210));
    QVERIFY(m_window->tabWidget()->isHidden());
    hide->setChecked(false);
    m_window->slot_Hide();
    QCOMPARE(m_window->minimumSize(), QSize(1100, 660));
    QVERIFY(!m_window->tabWidget()->isHidden());

    // Colours: 0 to 3 set the fill, others change nothing.
    for (int index : {0, 3, 4, -1})
        m_window->slot_ScreenColorChange(index);
    m_window->slot_valueChange(120);
}

// Splits one cabinet into panels, first with the dialog rejected and then accepted, and then
// changes between panel and cabinet mode. The hooks stand in for the split dialog and count how
// often it ran.
void tst_SeamAdjustWindow::panelSplitOfOneCabinet()
{
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    AdjustRectZone *zone = m_window->currentModel()->getAdjustRectZoneList().first();
    m_hooks->splitRows = 4;
    m_hooks->splitColumns = 2;
    m_hooks->splitResult = 0;
    m_window->slot_spliteSingleCabinet(zone);
    QCOMPARE(m_window->currentModel()->getAdjustRectZoneList().size(), 2);
    m_hooks->splitResult = 1;
    m_window->slot_spliteSingleCabinet(zone);
    // The split zone is replaced by its 4 x 2 = 8 panels and the other cabinet stays, which makes
    // 1 + 8 = 9.
    QCOMPARE(m_window->currentModel()->getAdjustRectZoneList().size(), 9);
    QCOMPARE(m_window->currentPreviewer()->m_nRowCount, 4);
    QCOMPARE(m_window->currentPreviewer()->m_nColCount, 2);
    // In panel mode single cabinets are not split; a second panel split
    // is refused until cabinet mode.
    QTest::mouseClick(m_window->toolButton("panel"), Qt::LeftButton);
    QVERIFY(m_window->panelMode());
    const int runs = m_hooks->splitRuns;
    QTest::mouseClick(m_window->toolButton("panel"), Qt::LeftButton);
    // The zone is fetched from the model again, since the pointer taken at the start belonged to
    // the cabinet that has been split.
    m_window->slot_spliteSingleCabinet(m_window->currentModel()->getAdjustRectZoneList().first());
    // An unchanged count shows that neither the second click on the panel button nor the single
    // split opened the dialog.
    QCOMPARE(m_hooks->splitRuns, runs);
    QTest::mouseClick(m_window->toolButton("cabinet"), Qt::LeftButton);
    QVERIFY(!m_window->panelMode());
    // Cabinet mode builds the zones from the cabinets again, so both kinds of split are gone and
    // the previewer's counts are back to 0.
    QCOMPARE(m_window->currentModel()->getAdjustRectZoneList().size(), 2);
    QCOMPARE(m_window->currentPreviewer()->m_nRowCount, 0);
}

void tst_SeamAdjustWindow::shortcutDialogRuns()
{
    m_screens << new WindowScreen(2);
    QVERIFY(open({&m_screens[0]->data}));
    auto *dialog = m_window->findChild<SeamShortCutKeyDialog *>();
    QVERIFY(dialog);
    bool ran = false;
    // The timer is set before the click because the dialog runs its own event loop inside
    // mouseClick(). The timer fires in that loop, notes that the dialog is visible and rejects it;
    // without it the click would not return.
    QTimer::singleShot(0, dialog, [dialog, &ran] {
        ran = dialog->isVisible();
        dialog->reject();
    });
    QTest::mouseClick(m_window->toolButton("shortcut"), Qt::LeftButton);
    QVERIFY(ran);
    // The keys stay those of the settings.
    QCOMPARE(m_window->keyMapModel().value(KeySideRegulate).value(0), (QList<Qt::Key>{Qt::Key_1, Qt::Key_Up}));
}

// Only the class declaration has to be known at this point, so test functions may also be defined
// after it. The included moc file is needed because the class with Q_OBJECT is declared in a
// source file and not in a header.
QTEST_MAIN(tst_SeamAdjustWindow)
// A screen of four 128 x 128 cabinets whose output window stays at 12,34 on
// a 1366 x 768 screen, where the window's least size leaves it no place
// clear of the output: the window stays whole and goes where the output
// covers the least of its controls, worked out here over every place.
void tst_SeamAdjustWindow::outputCoversTheLeastOnASmallScreen()
{
    const QRect room(0, 0, 1366, 768);
    // The test area is global state, so the guard on the next line puts the empty rectangle back
    // even when a check fails.
    Controls::setFreeAreaForTesting(room);
    const auto restore = qScopeGuard([] { Controls::setFreeAreaForTesting(QRect()); });
    // Local objects are destroyed in reverse order: the guard that deletes the window, declared
    // last, runs first, while the screens, the proxy and the hooks it uses are still alive.
    WindowHooks hooks;
    std::unique_ptr<FakeLinkProxy> proxy = windowProxy(4);
    WindowScreen screen(4);
    for (int i = 0; i < 4; ++i) {
        CabinetInfo *cabinet = screen.data.cabinets.at(i);
        cabinet->setWidth(128);
        cabinet->setHeight(128);
        // Puts the four cabinets in one row from x = 12 to 12 + 4 * 128 = 524, which gives the
        // output window of 512 x 128 at 12,34 checked below.
        cabinet->setPositionX(12.0 + 128 * i);
        cabinet->setPositionY(34.0);
    }
    QList<ScreenDataInEditZone *> screens{&screen.data};
    SeamAdjustMainWidget *seam = shownWindow(proxy.get(), &screens);
    QVERIFY(seam);
    // The output windows are hidden along with the seam window, so none of them is left on the
    // screen for a later test.
    const auto close = qScopeGuard([seam] {
        seam->hide();
        for (SeamDataPreviewer *previewer : seam->previewers())
            previewer->getSeamDataWidget()->hide();
        delete seam;
    });
    QVERIFY(seam->currentPreviewer());
    const QWidget *output = seam->currentPreviewer()->getSeamDataWidget();
    QTRY_VERIFY(output->isVisible());
    QCOMPARE(output->frameGeometry(), QRect(12, 34, 512, 128));
    QTRY_VERIFY(room.contains(seam->frameGeometry()));
    const QSize size = seam->frameGeometry().size();

    // What the user works with, as offsets in the window's frame.
    const QPoint inFrame = seam->geometry().topLeft() - seam->frameGeometry().topLeft();
    QList<QRect> controls;
    for (QWidget *child : seam->findChildren<QWidget *>()) {
        const auto *label = qobject_cast<QLabel *>(child);
        const bool control = (label && !label->text().isEmpty()) || qobject_cast<QAbstractButton *>(child)
                             || qobject_cast<QLineEdit *>(child) || qobject_cast<QAbstractSpinBox *>(child)
                             || qobject_cast<QComboBox *>(child) || qobject_cast<QAbstractItemView *>(child)
                             || qobject_cast<QTabBar *>(child) || qobject_cast<QAbstractSlider *>(child);
        // isVisibleTo() leaves out widgets hidden in the window, which nobody could reach or read
        // and which the output therefore does not cover.
        if (control && child->isVisibleTo(seam))
            controls << QRect(child->mapTo(seam, QPoint(0, 0)) + inFrame, child->size());
    }
    QVERIFY(!controls.isEmpty());
    const QRect covered = output->frameGeometry();
    // Adds up the covered area in pixels over all controls for a given frame corner. A control
    // with 30 x 10 pixels under the output counts 300. Nested widgets, such as the line edit
    // within a spin box, count once each.
    const auto coveredAt = [&](const QPoint &corner) {
        qint64 sum = 0;
        for (const QRect &control : qAsConst(controls)) {
            const QRect under = control.translated(corner).intersected(covered);
            if (!under.isEmpty())
                sum += qint64(under.width()) * under.height();
        }
        return sum;
    };
    // -1 means that no place has been tried yet, as a real sum is 0 or more.
    qint64 least = -1;
    // QRect::bottom() is one less than top plus height, hence the + 1. For a window 700 high in
    // the 768 of the room, y runs from 0 to 68, the last place where the window still lies wholly
    // inside; x works the same way.
    for (int y = room.top(); y + size.height() <= room.bottom() + 1; ++y) {
        for (int x = room.left(); x + size.width() <= room.right() + 1; ++x) {
            const qint64 sum = coveredAt(QPoint(x, y));
            if (least < 0 || sum < least)
                least = sum;
        }
    }
    QVERIFY(least > 0); // no place clears it
    // Compares the covered area and not the position, since several places may share the least
    // area and any of them will do.
    QCOMPARE(coveredAt(seam->frameGeometry().topLeft()), least);
}

#include "tst_seamadjustwindow.moc"
