// The adjustment steps of the coefficient panel against a scripted
// controller: start (refused, failed, succeeded), end with OK or Cancel,
// manual step, withdraw, balance, apply without and with apply areas,
// failed writes, withdraw all and file mode.
#include "balanceadjustdialog.h"
#include "batchadjustscreen.h"
#include "elidingcontrols.h"
#include "multibatchcoefficientadjustwidget.h"
#include "multibatchcontroller.h"
#include "multibatchutils.h"
#include "rgbcoefficientadjustwidget.h"
#include "viewfixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include <utility>

namespace {
// One recorded controller call. The stubs built in installRecordingCalls fill it, and a test reads
// it back, mostly as m_calls.last(), to see what the panel asked for.
struct Call
{
    // Only send passes a kind, so -1 marks a start, apply or recovery. The strings are taken by
    // value and moved into the members.
    explicit Call(QString what, QString uuid = QString(), int kind = -1)
        : what(std::move(what)), uuid(std::move(uuid)), kind(kind)
    {
    }

    QString what;
    QString uuid;
    int kind = -1;
    // Filled in by the apply stub alone: false for an apply, true for "Withdraw All".
    bool undo = false;
    // Filled in by the send stub alone. It is a copy taken at the moment of the call, so later
    // changes to the batch do not alter what a test compares.
    BatchCoefficient set;
};

// Types as a user does. selectAll makes the digits replace the old number instead of extending it,
// and Return ends the editing, so the spin box emits editingFinished. Typing 40 over 11 therefore
// leaves 40 and not 1140.
void typeInto(QSpinBox *spin, int value)
{
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    QTest::keyClick(spin, Qt::Key_Return);
}

// Runs a batch set through the controller's own conversion so that two sets can be compared with
// one QCOMPARE on Coefficient.
Coefficient plain(const BatchCoefficient &c)
{
    Coefficient out;
    MultiBatchController::convertToCoefficient(c, out);
    return out;
}

// The three diagonal terms are 2047 and the other terms keep the defaults of BatchCoefficient.
// startedStepsAndWithdraw counts on redGCoef being 0 here, which tells this set from the computed
// one with 11.
BatchCoefficient identity()
{
    BatchCoefficient c;
    c.redRCoef = c.greenGCoef = c.blueBCoef = 2047;
    return c;
}
} // namespace

// Drives a real panel with mouse and keys while its controller calls end in recording stubs. A
// test clicks, checks what was recorded and what the panel shows while it waits, then plays the
// controller's answer with controllerSays and checks the final state. Message boxes are answered
// by a hook and collected in m_boxes. The batch model and the controller are shared by the whole
// process, so init builds a new session before every test function and data row.
class TestMultiBatchAdjustSteps : public QObject
{
    Q_OBJECT

    QList<Call> m_calls;
    // Read by the stubs when they are called, so it has to be set before the click it should
    // affect. The call is recorded even when it is refused.
    bool m_refuse = false;
    // Each entry is "title/text", in the order the boxes came up, so comparing the whole list also
    // proves that no other box appeared.
    QStringList m_boxes;
    // The answer the hook gives to question boxes: 1 is OK, 0 is Cancel. Other kinds of box get 0
    // whatever is set here.
    int m_questionAnswer = 1;
    // The two batches made by init. The first one is the selected batch, the one the panel edits.
    QList<QUuid> m_ids;

    SingleBatchData *selected() const { return batchOf(m_ids.at(0)); }
    // Plays the controller's completion by emitting its own signal. The tests check the panel on
    // the next line without running an event loop, so the connected slots have to run inside the
    // emit.
    void controllerSays(bool ok, update_type kind)
    {
        emit MultiBatchController::instance()->signal_completeUpdateAdjust(ok, kind);
    }
    // Brings a shown panel into the running state. The click records "start", and the signal then
    // reports that the original coefficients were read. It needs m_refuse to be false, because a
    // refused start has already ended before the result is reported.
    void startOk(MultiBatchCoefficientAdjustWidget &panel)
    {
        // The point lies near the left edge, on the check box's indicator. A click without a
        // position goes to the widget's centre, which can miss the clickable part of a wide check
        // box.
        QTest::mouseClick(panel.startAdjustCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        emit MultiBatchController::instance()->signal_readOriginalCoefResult(true);
    }

    // The controller calls are recorded and answered by the test.
    void installRecordingCalls()
    {
        // The lambdas capture this, so they work on the m_calls and m_refuse of the running test.
        MultiBatchCoefficientAdjustWidget::ControllerCalls calls;
        calls.start = [this] {
            m_calls << Call{QStringLiteral("start")};
            return !m_refuse;
        };
        calls.send = [this](const QString &uuid, const BatchCoefficient &set, update_type kind) {
            Call call{QStringLiteral("send"), uuid, int(kind)};
            call.set = set;
            m_calls << call;
            return !m_refuse;
        };
        calls.apply = [this](const QString &uuid, bool undo) {
            Call call{QStringLiteral("apply"), uuid};
            call.undo = undo;
            m_calls << call;
            return !m_refuse;
        };
        calls.recovery = [this] {
            m_calls << Call{QStringLiteral("recovery")};
            return !m_refuse;
        };
        MultiBatchCoefficientAdjustWidget::setControllerCalls(calls);
    }

private slots:
    // Installs every hook once for all tests. A test that replaces the controller calls has to
    // install the recording ones again.
    void initTestCase()
    {
        installRecordingCalls();
        // Writes by the balance dialog succeed without being recorded, so the call counts in the
        // tests cover the panel's own calls only.
        BalanceAdjustDialog::setUploader([](const QString &, const BatchCoefficient &, update_type) { return true; });
        // Takes the place of the message boxes, so that no test waits for a user.
        MultiBatchViews::setMessageBoxHook([this](QWidget *, int kind, const QString &title, const QString &text) {
            m_boxes << title + QLatin1Char('/') + text;
            return kind == MultiBatchViews::QuestionBox ? m_questionAnswer : 0;
        });
        BatchAdjustScreen::instance()->setScreenlist(nullptr);
    }
    void cleanupTestCase()
    {
        // The hooks are static and hold lambdas that point to this test object, so they are
        // emptied before the object is destroyed.
        MultiBatchCoefficientAdjustWidget::setControllerCalls({});
        BalanceAdjustDialog::setUploader({});
        MultiBatchViews::setMessageBoxHook({});
    }
    // Qt Test runs this before each test function and before each data row. Recorded calls, boxes
    // and switches go back to their defaults, so a test that sets m_refuse or m_questionAnswer
    // need not restore them.
    void init()
    {
        m_calls.clear();
        m_boxes.clear();
        m_refuse = false;
        m_questionAnswer = 1;
        m_ids = freshSession(2);
        for (const QUuid &id : m_ids) {
            BatchCoefficient setting = identity();
            // The computed setting has redGCoef 11 and the original has 0. The number in the red G
            // spin box therefore tells which of the two sets the panel is showing.
            setting.redGCoef = 11;
            *batchOf(id)->getResultBatchSettingCoef() = setting;
            *batchOf(id)->getOriginalCoef() = identity();
        }
    }

    // The controller turns the start down at once, so no completion will follow. The panel has to
    // undo the click by itself: box unchecked, model not started, busy display hidden, controls
    // still off.
    void refusedStart()
    {
        MultiBatchCoefficientAdjustWidget panel;
        panel.show();
        QSignalSpy started(&panel, &MultiBatchCoefficientAdjustWidget::signal_startAdjustment);
        m_refuse = true;
        QTest::mouseClick(panel.startAdjustCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        QVERIFY(!panel.startAdjustCheckBox()->isChecked());
        QVERIFY(!BatchModelManager::instance()->getIsStartAdjust());
        QCOMPARE(started.last().at(0).toBool(), false);
        // No reason is known for this refusal, so the box holds the first line only. Compare
        // startNamesTheColourNotMeasured, where a second line follows.
        QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/无法开始调整。")});
        QVERIFY(!panel.processingWidget()->isVisible());
        QVERIFY(!panel.applyAdjustButton()->isEnabled());
        QVERIFY(!panel.rgbAdjustWidget()->isEnabled());
    }

    // A colorimeter adjustment in which a batch's blue was never typed:
    // the start says which batch and colour to enter, and starts nothing.
    void startNamesTheColourNotMeasured()
    {
        TwoScreens s;
        BatchModelManager *model = BatchModelManager::instance();
        // The model is shared by all tests, so the type is set back to manual below, before the
        // first check that could leave this function.
        model->setOpreType(OpreType_Colorimeter);
        for (int i = 0; i < m_ids.size(); ++i) {
            SingleBatchData *batch = batchOf(m_ids.at(i));
            batch->BatchName = QStringLiteral("Lot %1").arg(i);
            batch->ListAreaInfo << areaOn(s.grid.at(i), QRect(0, 0, 128, 128));
            batch->BatchSData << new BatchStateData;
            batch->deleteBatchGunCfg();
            const float lums[3] = {900, 1800, 300};
            const float xs[3] = {0.69f, 0.17f, 0.13f};
            const float ys[3] = {0.30f, 0.74f, 0.08f};
            // Batch 0 gets colours 0, 1 and 2. Batch 1 stops after colours 0 and 1, so its blue
            // entry is missing and the message has to name "Lot 1" and blue.
            for (int colour = 0; colour < (i == 1 ? 2 : 3); ++colour) {
                auto *entry = new GunMeasurementPrecision;
                entry->GMPColor = colour;
                entry->Lum = lums[colour];
                entry->Cx = xs[colour];
                entry->Cy = ys[colour];
                batch->addGunColor(entry);
            }
        }
        // A controller of this test's own: what it refused goes with it.
        MultiBatchController::createInstance(nullptr);
        // Deletes the controller on every way out, including the early return of a failed QVERIFY.
        // Locals are destroyed in reverse order, so the panel, declared later, is gone before its
        // controller.
        struct Drop
        {
            ~Drop() { MultiBatchController::deleteInstance(); }
        } drop;
        // Only start is connected to the real controller, since the text under test comes from its
        // own check of the measurements. The other calls stay unset, so this test must stop at the
        // start.
        MultiBatchCoefficientAdjustWidget::ControllerCalls real;
        real.start = [] { return MultiBatchController::instance()->sendStartBatchInfo(); };
        MultiBatchCoefficientAdjustWidget::setControllerCalls(real);
        MultiBatchCoefficientAdjustWidget panel;
        panel.show();
        QTest::mouseClick(panel.startAdjustCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        // Put back before the checks: a failed QVERIFY returns at once and would leave the real
        // start call in place for the tests that follow.
        installRecordingCalls();
        model->setOpreType(OpreType_Manual);
        QVERIFY(!panel.startAdjustCheckBox()->isChecked());
        QCOMPARE(m_boxes, QStringList{QStringLiteral(
                              "提示/无法开始调整。\n批次“Lot 1”的蓝色没有测量值：请在“原始值设置”中输入它的亮度、Cx 和 Cy。")});
        QVERIFY(!MultiBatchController::instance()->isRunning());
    }

    // Here the start is accepted but reading the originals fails later. The panel first goes busy
    // and locks the lists, and the failed result has to take back both and uncheck the box. The
    // user sees the same text as for a refused start.
    void failedStartOutcome()
    {
        MultiBatchCoefficientAdjustWidget panel;
        panel.show();
        // The argument is true when the lists are to be disabled: true while the start is pending,
        // false again after it failed.
        QSignalSpy lists(&panel, &MultiBatchCoefficientAdjustWidget::signal_batchAndOriginalWidgetIsDisabeld);
        QTest::mouseClick(panel.startAdjustCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        QVERIFY(panel.processingWidget()->isVisible());
        QCOMPARE(lists.last().at(0).toBool(), true);
        emit MultiBatchController::instance()->signal_readOriginalCoefResult(false);
        QVERIFY(!panel.processingWidget()->isVisible());
        QVERIFY(!panel.startAdjustCheckBox()->isChecked());
        QCOMPARE(lists.last().at(0).toBool(), false);
        QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/无法开始调整。")});
    }

    // Follows the red G value through a running adjustment: 11 from the computed setting, 40
    // typed, 0 after withdraw, then 50 whose write fails. Each write is answered before the next
    // step, because the panel stays busy until its completion arrives.
    void startedStepsAndWithdraw()
    {
        MultiBatchCoefficientAdjustWidget panel;
        panel.show();
        startOk(panel);
        QVERIFY(panel.startAdjustCheckBox()->isChecked());
        QVERIFY(BatchModelManager::instance()->getIsStartAdjust());
        QVERIFY(panel.rgbAdjustWidget()->isEnabled());
        QVERIFY(panel.applyAdjustButton()->isEnabled() && panel.redoAllAdjustButton()->isEnabled());
        // Every batch starts from its computed setting.
        for (const QUuid &id : m_ids)
            QCOMPARE(batchOf(id)->getResultAdjustBatchCoef()->redGCoef, 11);
        QCOMPARE(panel.rgbAdjustWidget()->getRedGSpinBox()->value(), 11);

        // One manual step: the working set is written with kind 1.
        typeInto(panel.rgbAdjustWidget()->getRedGSpinBox(), 40);
        QCOMPARE(m_calls.last().what, QStringLiteral("send"));
        QCOMPARE(m_calls.last().kind, int(Update_Manual));
        QCOMPARE(m_calls.last().uuid, BatchModelManager::instance()->getSelectedBatchString());
        QCOMPARE(m_calls.last().set.redGCoef, 40);
        // The working set already holds 40 although the controller has not answered yet. The
        // completion only ends the busy display.
        QCOMPARE(selected()->getResultAdjustBatchCoef()->redGCoef, 40);
        QVERIFY(panel.processingWidget()->isVisible());
        controllerSays(true, Update_Manual);
        QVERIFY(!panel.processingWidget()->isVisible());

        // Withdraw returns to the originals.
        QTest::mouseClick(panel.undoAdjustButton(), Qt::LeftButton);
        // The original set from init has redGCoef 0. Withdraw sends that set to the controller as
        // well as showing it.
        QCOMPARE(m_calls.last().set.redGCoef, 0);
        QCOMPARE(panel.rgbAdjustWidget()->getRedGSpinBox()->value(), 0);
        controllerSays(true, Update_Manual);

        // A failed write is reported, not taken as success.
        QSignalSpy status(&panel, &MultiBatchCoefficientAdjustWidget::signal_setStatusBarMsg);
        typeInto(panel.rgbAdjustWidget()->getRedGSpinBox(), 50);
        controllerSays(false, Update_Manual);
        QCOMPARE(status.last().at(0).toString(), QStringLiteral("上传校正系数失败。"));
        // The second argument tells success from failure, so false goes with the error text.
        QCOMPARE(status.last().at(1).toBool(), false);
        QVERIFY(!panel.processingWidget()->isVisible());
    }

    // Opening the dialog copies the working set into two balance sets. Closing it with OK copies
    // one of them back into the working set and into the spin boxes.
    void balanceSeedsAndTakesTheResult()
    {
        MultiBatchCoefficientAdjustWidget panel;
        panel.show();
        startOk(panel);
        QTest::mouseClick(panel.balanceAdjustButton(), Qt::LeftButton);
        QCOMPARE(selected()->getBalanceAdjustBatchCoef()->redGCoef, 11);
        QCOMPARE(selected()->getBalanceRgbAdjustBatchCoef()->redGCoef, 11);
        QVERIFY(panel.balanceAdjustDialog()->isVisible());
        // Stands for the user's work in the dialog. The other balance set still holds 11, so the
        // 70 found below proves which of the two is taken over.
        selected()->getBalanceChatAdjustBatchCoef()->redGCoef = 70;
        emit panel.balanceAdjustDialog()->signal_closeBalanceAdjustDialog(true);
        QCOMPARE(selected()->getResultAdjustBatchCoef()->redGCoef, 70);
        QCOMPARE(panel.rgbAdjustWidget()->getRedGSpinBox()->value(), 70);
        QVERIFY(!panel.balanceAdjustDialog()->isVisible());
    }

    void applyWithoutApplyArea()
    {
        TwoScreens s;
        MultiBatchCoefficientAdjustWidget panel;
        panel.show();
        startOk(panel);
        // Counted after the start, so an unchanged number means that the click on apply sent
        // nothing.
        const int calls = m_calls.size();
        QTest::mouseClick(panel.applyAdjustButton(), Qt::LeftButton);
        // The adjustment is on: the box says how to get an apply area then.
        QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/没有应用区域，请添加应用区域。调整中无法添加时，请先结束调整。")});
        QCOMPARE(m_calls.size(), calls);
        QVERIFY(!panel.processingWidget()->isVisible());
    }

    // Sample areas are marked at once, apply areas on the completion; a
    // failed apply puts every mark back.
    void applyMarksAndFailure_data()
    {
        // "ok" is the expected final state as well as the completion's result. That is why the
        // refused row has ok false although no completion is ever sent for it.
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("ok");
        QTest::newRow("succeeds") << false << true;
        QTest::newRow("completion fails") << false << false;
        QTest::newRow("refused") << true << false;
    }
    // One apply from click to outcome, and for the row that succeeds also "Withdraw All". Both
    // ways of failing have to end in the same state: no marks, controls on again, so the user can
    // retry.
    void applyMarksAndFailure()
    {
        QFETCH(bool, refused);
        QFETCH(bool, ok);
        TwoScreens s;
        SingleBatchData *batch = selected();
        // The sample area and the apply area lie on different screens, and each carries its own
        // IsAdjusted mark.
        batch->ListAreaInfo << areaOn(s.grid.at(0), QRect(0, 0, 128, 128));
        batch->ListApplyAreaInfo << areaOn(s.grid.at(1), QRect(0, 0, 128, 128));
        MultiBatchCoefficientAdjustWidget panel;
        panel.show();
        startOk(panel);
        QSignalSpy finished(&panel, &MultiBatchCoefficientAdjustWidget::signal_areaAdjustFinished);
        // Set only after startOk, because the start goes through the same switch and would be
        // refused too.
        m_refuse = refused;
        QTest::mouseClick(panel.applyAdjustButton(), Qt::LeftButton);
        QCOMPARE(m_calls.last().what, QStringLiteral("apply"));
        QCOMPARE(m_calls.last().undo, false);
        // Between click and completion the sample area is marked and the apply area is not, and
        // the apply button is off so that a second apply cannot begin. A refused apply has no such
        // phase, so its marks are checked straight away below.
        if (!refused) {
            QVERIFY(batch->ListAreaInfo.at(0)->IsAdjusted);
            QVERIFY(!batch->ListApplyAreaInfo.at(0)->IsAdjusted);
            QVERIFY(!panel.applyAdjustButton()->isEnabled());
            controllerSays(ok, Update_Apply);
        }
        QVERIFY(!panel.processingWidget()->isVisible());
        QVERIFY(!finished.isEmpty());
        QCOMPARE(batch->ListAreaInfo.at(0)->IsAdjusted, ok);
        QCOMPARE(batch->ListApplyAreaInfo.at(0)->IsAdjusted, ok);
        QCOMPARE(batch->getIsAdjustApplied(), ok);
        // After a successful apply the parameters and the apply button stay off until the apply is
        // withdrawn. After a failure they are usable again.
        QCOMPARE(panel.applyAdjustButton()->isEnabled(), !ok);
        QCOMPARE(panel.rgbAdjustWidget()->isEnabled(), !ok);
        if (!ok)
            return;
        // Fully applied: a selection refresh keeps the parameters off but
        // leaves withdraw all on; withdraw all clears the marks.
        panel.update_uiData();
        QVERIFY(!panel.applyAdjustButton()->isEnabled());
        QVERIFY(panel.redoAllAdjustButton()->isEnabled());
        QTest::mouseClick(panel.redoAllAdjustButton(), Qt::LeftButton);
        // Withdraw all uses the same apply call with undo set. As with apply, the sample mark
        // changes at the click, while the apply area's mark and the batch's applied flag wait for
        // Update_Withdraw.
        QCOMPARE(m_calls.last().undo, true);
        QVERIFY(!batch->ListAreaInfo.at(0)->IsAdjusted);
        QVERIFY(batch->getIsAdjustApplied()); // left to the completion
        controllerSays(true, Update_Withdraw);
        QVERIFY(!batch->getIsAdjustApplied());
        QVERIFY(!batch->ListApplyAreaInfo.at(0)->IsAdjusted);
        QVERIFY(panel.applyAdjustButton()->isEnabled());
    }

    // Ending throws the adjustment away, so the panel asks first. Cancel has to leave everything
    // running and send nothing. OK sends the recovery, and its completion clears the marks of both
    // batches, not just the selected one.
    void endingAskedFirst()
    {
        TwoScreens s;
        for (const QUuid &id : m_ids) {
            // Marked as applied by hand, so there is something for the ending to clear without
            // going through an apply first.
            batchOf(id)->IsAdjustApplied = true;
            batchOf(id)->ListApplyAreaInfo << areaOn(s.grid.at(2), QRect(0, 0, 8, 8));
            batchOf(id)->ListApplyAreaInfo.last()->IsAdjusted = true;
        }
        MultiBatchCoefficientAdjustWidget panel;
        panel.show();
        startOk(panel);
        m_questionAnswer = 0; // Cancel
        QTest::mouseClick(panel.startAdjustCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        QVERIFY(panel.startAdjustCheckBox()->isChecked());
        QVERIFY(BatchModelManager::instance()->getIsStartAdjust());
        QVERIFY(panel.rgbAdjustWidget()->isEnabled());
        // The last recorded call is still the start.
        QVERIFY(m_calls.last().what != QStringLiteral("recovery"));

        m_questionAnswer = 1; // OK
        QTest::mouseClick(panel.startAdjustCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        QVERIFY(!panel.startAdjustCheckBox()->isChecked());
        QCOMPARE(m_calls.last().what, QStringLiteral("recovery"));
        // The box is already unchecked and the controls are off, but the panel stays busy until
        // the originals are reported as written back.
        QVERIFY(panel.processingWidget()->isVisible());
        QVERIFY(!panel.rgbAdjustWidget()->isEnabled());
        controllerSays(true, Update_Recovery);
        QVERIFY(!panel.processingWidget()->isVisible());
        for (const QUuid &id : m_ids) {
            QVERIFY(!batchOf(id)->getIsAdjustApplied());
            QVERIFY(!batchOf(id)->ListApplyAreaInfo.at(0)->IsAdjusted);
        }
    }

    // An end whose write-back the controller refuses, or that a card does
    // not take, keeps the adjustment running: the originals stay the ones
    // read at the start (a new start would read the adjusted cards as
    // originals), the user is told, and ending again writes them back again.
    void failedEndingKeepsTheAdjustment_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("refused") << true;
        QTest::newRow("a card did not take it") << false;
    }
    void failedEndingKeepsTheAdjustment()
    {
        QFETCH(bool, refused);
        TwoScreens s;
        for (const QUuid &id : m_ids) {
            batchOf(id)->IsAdjustApplied = true;
            batchOf(id)->ListApplyAreaInfo << areaOn(s.grid.at(2), QRect(0, 0, 8, 8));
            batchOf(id)->ListApplyAreaInfo.last()->IsAdjusted = true;
        }
        MultiBatchCoefficientAdjustWidget panel;
        panel.show();
        startOk(panel);
        QSignalSpy lists(&panel, &MultiBatchCoefficientAdjustWidget::signal_batchAndOriginalWidgetIsDisabeld);
        // From here on only the boxes of the ending count: the question, then the failure.
        m_boxes.clear();
        m_refuse = refused;
        QTest::mouseClick(panel.startAdjustCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        QCOMPARE(m_calls.last().what, QStringLiteral("recovery"));
        // A refused call gets no completion. In the other row the call is accepted and the
        // completion reports the failure. The checks below are the same for both.
        if (!refused)
            controllerSays(false, Update_Recovery);
        // Lets the second ending further down be accepted.
        m_refuse = false;
        QVERIFY(!panel.processingWidget()->isVisible());
        QVERIFY(panel.startAdjustCheckBox()->isChecked());
        QVERIFY(BatchModelManager::instance()->getIsStartAdjust());
        // The selected batch is still applied: as before the end, only
        // "Withdraw All" of its controls is offered.
        QVERIFY(!panel.rgbAdjustWidget()->isEnabled());
        QVERIFY(!panel.applyAdjustButton()->isEnabled());
        QVERIFY(panel.redoAllAdjustButton()->isEnabled());
        // The lists stay locked, since the adjustment is still running.
        QCOMPARE(lists.last().at(0).toBool(), true);
        QCOMPARE(m_boxes, (QStringList{QStringLiteral("提示/关闭将取消所有调整数据，是否继续？"),
                                       QStringLiteral("提示/未能把原始系数写回全部接收卡，调整仍在进行：请检查接收卡的连接，然后再次取消勾选“开始调整”。")}));
        for (const QUuid &id : m_ids)
            QVERIFY(batchOf(id)->getIsAdjustApplied());

        // Ending again writes the originals back again; no new start.
        const int calls = m_calls.size();
        // The question is answered with OK again, because m_questionAnswer is still 1. Exactly one
        // more call, a recovery, shows that the panel did not start anew in between.
        QTest::mouseClick(panel.startAdjustCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        QCOMPARE(m_calls.size(), calls + 1);
        QCOMPARE(m_calls.last().what, QStringLiteral("recovery"));
        controllerSays(true, Update_Recovery);
        QVERIFY(!panel.startAdjustCheckBox()->isChecked());
        QVERIFY(!BatchModelManager::instance()->getIsStartAdjust());
        for (const QUuid &id : m_ids)
            QVERIFY(!batchOf(id)->getIsAdjustApplied());
    }

    // When the working set cannot be expressed in the HSI mode, the panel has to go back to the
    // RGB button and page and report it in the status bar.
    void hsiFallsBack()
    {
        MultiBatchCoefficientAdjustWidget panel;
        panel.show();
        startOk(panel);
        // Sets the red R term to 0 and red G to 2047, values for which the conversion is expected
        // to fail.
        selected()->getResultAdjustBatchCoef()->redRCoef = 0;
        selected()->getResultAdjustBatchCoef()->redGCoef = 2047;
        QSignalSpy status(&panel, &MultiBatchCoefficientAdjustWidget::signal_setStatusBarMsg);
        QTest::mouseClick(panel.hsiRadioButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        QVERIFY(panel.rgbRadioButton()->isChecked());
        QVERIFY(panel.rgbAdjustWidget()->isVisible());
        QCOMPARE(status.last().at(0).toString(), QStringLiteral("调整模式转换失败。"));
    }

    // With batches from a file the start box is checked without any controller call.
    // updateUIUsedFile then locks that box and offers apply and "Withdraw All" but not the
    // parameters, and updateUIUsedImportFile unchecks it and turns apply off.
    void fileMode()
    {
        BatchModelManager::instance()->setOpreType(OpreType_FromFile);
        MultiBatchCoefficientAdjustWidget panel;
        panel.show();
        QTest::mouseClick(panel.startAdjustCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        QVERIFY(panel.startAdjustCheckBox()->isChecked());
        QVERIFY(m_calls.isEmpty());
        panel.updateUIUsedFile();
        QVERIFY(!panel.startAdjustCheckBox()->isEnabled());
        QVERIFY(panel.applyAdjustButton()->isEnabled());
        QVERIFY(panel.redoAllAdjustButton()->isEnabled());
        QVERIFY(!panel.rgbAdjustWidget()->isEnabled());
        panel.updateUIUsedImportFile();
        QVERIFY(!panel.startAdjustCheckBox()->isChecked());
        QVERIFY(!panel.applyAdjustButton()->isEnabled());
        // The model outlives this test, so the type is set back to manual.
        BatchModelManager::instance()->setOpreType(OpreType_Manual);
    }

    // Colour temperature: one batch shows 4000 and sends nothing; with two
    // the chosen temperature is written with kind 2; going back writes the
    // base without a busy box.
    void colourTemperatureOneBatch()
    {
        // Leaves the selected batch as the only one, the case in which no temperature is computed
        // or written.
        BatchModelManager::instance()->removeSingleBatchData(m_ids.at(1).toString());
        MultiBatchCoefficientAdjustWidget panel;
        panel.show();
        panel.slot_toTempAdjustBtnClicked();
        QVERIFY(panel.temperatureFrame()->isVisible());
        QVERIFY(!BatchModelManager::instance()->getIsAdjustNomal());
        QCOMPARE(panel.currentColor(), Qt::white);
        QCOMPARE(panel.tempSpinBox()->value(), 4000);
        m_calls.clear();
        // A disabled spin box ignores key events, so it is enabled before typing.
        panel.tempSpinBox()->setEnabled(true);
        typeInto(panel.tempSpinBox(), 8000);
        // The typed 8000 does not stay: spin box and slider both have to end at 6500, and no call
        // may be recorded.
        QCOMPARE(panel.tempSpinBox()->value(), 6500);
        QCOMPARE(panel.tempSlider()->value(), 6500);
        QVERIFY(m_calls.isEmpty());
        panel.slot_toParamAdjustBtnClicked();
        QVERIFY(BatchModelManager::instance()->getIsAdjustNomal());
    }

    // Opening the temperature page takes the working set as its base. A new temperature sends a
    // computed set, and leaving the page sends the base again.
    void colourTemperatureTwoBatches()
    {
        for (const QUuid &id : m_ids) {
            // Both batches get state data and the same known working set, so the base can be
            // compared with identity() below.
            batchOf(id)->BatchSData << new BatchStateData;
            *batchOf(id)->getResultAdjustBatchCoef() = identity();
        }
        MultiBatchCoefficientAdjustWidget panel;
        panel.show();
        panel.slot_toTempAdjustBtnClicked();
        const int shown = panel.tempSpinBox()->value();
        QVERIFY(shown >= 4000 && shown <= 9500);
        QCOMPARE(plain(*selected()->getColorTemperatureAdjustBatchCoef()), plain(identity()));
        m_calls.clear();
        panel.tempSpinBox()->setEnabled(true);
        // The typed value has to differ from the one shown, or nothing would change: if 7000 is
        // shown, 7100 is typed, otherwise 7000.
        const int wanted = shown == 7000 ? 7100 : 7000;
        typeInto(panel.tempSpinBox(), wanted);
        // The computation may accept or refuse the wanted temperature, and both are valid here.
        // Accepted, lastTemperature equals it and one write follows. Refused, the spin box returns
        // to the last temperature and nothing is sent.
        if (panel.lastTemperature() == wanted) {
            QCOMPARE(m_calls.size(), 1);
            QCOMPARE(m_calls.last().kind, int(Update_ColorTemperature));
            QCOMPARE(plain(m_calls.last().set), plain(*selected()->getColorTemperatureResultBatchCoef()));
            QVERIFY(panel.processingWidget()->isVisible());
            controllerSays(true, Update_ColorTemperature);
            QVERIFY(!panel.processingWidget()->isVisible());
        } else {
            QVERIFY(m_calls.isEmpty()); // refused computation: nothing written
            QCOMPARE(panel.tempSpinBox()->value(), panel.lastTemperature());
        }
        // Cleared so that the single call counted next is the one made by going back.
        m_calls.clear();
        panel.slot_toParamAdjustBtnClicked();
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls.last().kind, int(Update_ColorTemperature));
        QCOMPARE(plain(m_calls.last().set), plain(identity()));
        QVERIFY(!panel.processingWidget()->isVisible());
        QVERIFY(panel.paramAdjustFrame()->isVisible());
    }

    // Without a start, update_uiData must not load the batch's working set, so the 99 put there
    // may not reach the spin box.
    void selectionRefreshOnlyWhileStarted()
    {
        MultiBatchCoefficientAdjustWidget panel;
        selected()->getResultAdjustBatchCoef()->redGCoef = 99;
        panel.update_uiData();
        QVERIFY(panel.rgbAdjustWidget()->getRedGSpinBox()->value() != 99);
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMultiBatchAdjustSteps)
#include "tst_multibatchadjuststeps.moc"
