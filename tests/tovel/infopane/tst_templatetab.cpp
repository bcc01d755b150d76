/*
 * Tests the template tab and its save and delete dialogs with a fake adapter that records requests
 * instead of sending them. A test binds a tab to a card set, triggers a request by drop, click,
 * dialog or direct slot call, and looks at what the fake recorded. Completions are played by
 * emitting the signals of the set's templateParas, after which the slot's look and data flag are
 * checked. Slots count from 0 in code and from 1 on screen and in drag text. Message boxes are
 * modal, so their answer is arranged before the action that opens them.
 */
#include "orvantatestpaths.h"
#include "browseinfotemplatedialogs.h"
#include "browseinfotemplatewidget.h"
#include "infopanerig.h"

#include "cabinetbutton.h"
#include "elidingcontrols.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyle>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

using namespace Tovel;
using namespace InfoPaneRig;

// The template tab and its slot dialogs against the fake adapter.
class TestTemplateTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestFont(); }
    // Runs after each test function. drop() leaves the override pointing at its source, which is
    // often a slot of a tab that no longer exists by then.
    void cleanup() { BrowseInfoTemplateDropTarget::dragSourceOverride() = nullptr; }
    void slotsShownByNumber_data();
    void slotsShownByNumber();
    void statesGiveLooks();
    void unknownStateDisablesUntilKnownAgain();
    void noDeviceDisables();
    void dropOnSave_data();
    void dropOnSave();
    void dropOnDeleteAsksNothing();
    void dropsFromElsewhereRefused_data();
    void dropsFromElsewhereRefused();
    void loadByClick_data();
    void loadByClick();
    void completionsMatchTheirRequests();
    void failureChangesNothing();
    void refusedRequestsWaitForNothing();
    void onlyTheCurrentGroupIsHeard();
    void saveDialogFromTarget();
    void dialogCountsAndConfirm();
    void dialogEmptyEmitsMinusOneIgnored();
    void dialogCancelEmitsNothing();
    void dialogLanguageKeepsNumbers();
    void dialogStyleGoesWithIt();
    void dialogDrags();

private:
    // A tab with what it depends on. Members are built from top to bottom and destroyed in
    // reverse, so the adapter is in place before the tab is created, and the tab goes before the
    // card set, the owner and the adapter. Keep this order when adding members.
    struct Bound
    {
        AdapterScope adapter;
        QObject owner;
        DeviceCapability *capability = nullptr;
        std::unique_ptr<DeviceSendCardParas> set;
        BrowseInfoTemplateWidget tab;
    };
    // Gives the tab a device with the wanted number of templates. The listed slot indexes get
    // state 1, filled, and this happens before the announcement so that the tab sees them when it
    // is told of the set.
    static void bind(Bound &b, int number = 16, const QList<int> &filled = {})
    {
        b.capability = makeCapability(&b.owner, 4359, {16});
        b.capability->m_templateProperty->Number = number;
        b.set.reset(makeSet(b.capability));
        for (int i : filled)
            b.set->m_pTemplateParas->m_aTemplateState[i] = 1;
        announce(&b.tab, b.set.get());
    }
    // Plays a drag onto a target and returns true only if both the enter and the drop were
    // accepted. The override supplies the source, which an event without a real drag does not
    // have.
    static bool drop(BrowseInfoTemplateDropTarget *target, const QString &text, QObject *source)
    {
        BrowseInfoTemplateDropTarget::dragSourceOverride() = source;
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        // Qt sends no drop to a widget that refused the enter, so none is sent here either.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropped);
        return dropped.isAccepted();
    }
};

void TestTemplateTab::slotsShownByNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("shown");
    QTest::newRow("eight") << 8 << 8;
    QTest::newRow("none") << 0 << 0;
    // The tab has 16 slot buttons, so a device that claims 17 still shows 16.
    QTest::newRow("more than the list") << 17 << 16;
}

void TestTemplateTab::slotsShownByNumber()
{
    QFETCH(int, number);
    QFETCH(int, shown);
    Bound b;
    bind(b, number);
    int visible = 0;
    for (int i = 0; i < 16; ++i) {
        // Slots beyond the number are hidden, not removed. isHidden() is used because the tab
        // itself is never shown, and isVisible() would be false for every slot.
        const bool hidden = b.tab.slotButtons().at(i)->isHidden();
        visible += hidden ? 0 : 1;
        QCOMPARE(hidden, i >= shown);
    }
    QCOMPARE(visible, shown);
}

void TestTemplateTab::statesGiveLooks()
{
    Bound b;
    bind(b, 16, {2});
    CabinetButton *filled = b.tab.slotButtons().at(2);
    CabinetButton *empty = b.tab.slotButtons().at(3);
    QCOMPARE(filled->styleSheet(), b.tab.filledStyle());
    QVERIFY(filled->getIsHasData());
    QVERIFY(filled->getBTovelDrag());
    QCOMPARE(empty->styleSheet(), b.tab.emptyStyle());
    QVERIFY(!empty->getIsHasData());
    // Index 3 is captioned 4.
    QCOMPARE(empty->text(), QStringLiteral("4"));
}

// State 0 is empty and 1 is filled. Another value, here 7, must disable the slot and its dragging,
// and the slot has to recover once a known state is announced.
void TestTemplateTab::unknownStateDisablesUntilKnownAgain()
{
    Bound b;
    bind(b);
    b.set->m_pTemplateParas->m_aTemplateState[5] = 7;
    announce(&b.tab, b.set.get());
    CabinetButton *slot = b.tab.slotButtons().at(5);
    QVERIFY(!slot->isEnabled());
    QVERIFY(!slot->getBTovelDrag());
    QCOMPARE(slot->styleSheet(), b.tab.unavailableStyle());
    b.set->m_pTemplateParas->m_aTemplateState[5] = 0;
    // The state array is plain data, so the set is announced again to make the tab read it.
    announce(&b.tab, b.set.get());
    QVERIFY(slot->isEnabled());
    QCOMPARE(slot->styleSheet(), b.tab.emptyStyle());
}

void TestTemplateTab::noDeviceDisables()
{
    Bound b;
    bind(b);
    announce(&b.tab, nullptr);
    QVERIFY(!b.tab.isEnabled());
    // A direct call gets past the disabled widget, so the slot method itself must refuse when
    // there is no device.
    b.tab.slot_deleteBtnClicked(2);
    QCOMPARE(b.adapter.fake.callCount(), 0);
    announce(&b.tab, b.set.get());
    QVERIFY(b.tab.isEnabled());
}

// The answer is 1 for confirm, 0 for cancel and 255 for a closed box. With -1 no question is
// expected and no answer is prepared.
void TestTemplateTab::dropOnSave_data()
{
    QTest::addColumn<bool>("filled");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("sent");
    QTest::newRow("empty slot, no question") << false << -1 << true;
    QTest::newRow("filled, confirmed") << true << 1 << true;
    QTest::newRow("filled, cancelled") << true << 0 << false;
    QTest::newRow("filled, box closed") << true << 255 << false;
}

void TestTemplateTab::dropOnSave()
{
    QFETCH(bool, filled);
    QFETCH(int, answer);
    QFETCH(bool, sent);
    Bound b;
    bind(b, 16, filled ? QList<int>{2} : QList<int>{});
    QString question;
    // Arranged first, because the drop does not return until the question has been answered.
    if (answer >= 0)
        answerBox(answer, &question);
    // The drop counts as accepted even when the user then cancels; cancelling only keeps the
    // request from being sent.
    QVERIFY(drop(b.tab.saveTarget(), QStringLiteral("3"), b.tab.slotButtons().at(2)));
    if (answer >= 0)
        QCOMPARE(question, QStringLiteral("是否覆盖模板？"));
    const auto calls = b.adapter.calls(QStringLiteral("saveTemplate"));
    QCOMPARE(calls.size(), sent ? 1 : 0);
    if (sent) {
        // Drag text 3 becomes slot index 2 in the request.
        QCOMPARE(calls.first().value.toInt(), 2);
        QCOMPARE(calls.first().tag, TagApply_SaveTemplate);
    }
    QVERIFY(!b.tab.saveTarget()->isHighlighted());
}

// Deleting sends its request at once, without a question. The slot is empty here, which does not
// hold the request back.
void TestTemplateTab::dropOnDeleteAsksNothing()
{
    Bound b;
    bind(b);
    QVERIFY(drop(b.tab.deleteTarget(), QStringLiteral("5"), b.tab.slotButtons().at(4)));
    const auto calls = b.adapter.calls(QStringLiteral("deleteTemplate"));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().value.toInt(), 4);
}

// The text and the source must both be right. The first row has a usable number but a foreign
// source; the last two come from a real slot but name numbers outside 1 to 8.
void TestTemplateTab::dropsFromElsewhereRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fromSlot");
    QTest::newRow("text from another program") << "3" << false;
    QTest::newRow("not a number") << "abc" << false;
    QTest::newRow("slot beyond the shown count") << "9" << true;
    QTest::newRow("zero") << "0" << true;
}

void TestTemplateTab::dropsFromElsewhereRefused()
{
    QFETCH(QString, text);
    QFETCH(bool, fromSlot);
    Bound b;
    bind(b, 8);
    QObject stranger;
    QObject *source = fromSlot ? static_cast<QObject *>(b.tab.slotButtons().at(0)) : &stranger;
    // Both targets must refuse, and the call count afterwards shows that nothing got through to
    // the adapter.
    QVERIFY(!drop(b.tab.saveTarget(), text, source));
    QVERIFY(!drop(b.tab.deleteTarget(), text, source));
    QCOMPARE(b.adapter.fake.callCount(), 0);
}

void TestTemplateTab::loadByClick_data()
{
    QTest::addColumn<bool>("filled");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sent");
    QTest::newRow("filled, confirmed") << true << 1 << "是否加载模板？" << true;
    QTest::newRow("filled, cancelled") << true << 0 << "是否加载模板？" << false;
    QTest::newRow("filled, closed") << true << 255 << "是否加载模板？" << false;
    // An empty slot gives only a notice. Confirming that box must not load anything.
    QTest::newRow("empty") << false << 1 << "模板参数不正确！" << false;
}

void TestTemplateTab::loadByClick()
{
    QFETCH(bool, filled);
    QFETCH(int, answer);
    QFETCH(QString, text);
    QFETCH(bool, sent);
    Bound b;
    bind(b, 16, filled ? QList<int>{6} : QList<int>{});
    // Shown so that the simulated click reaches a visible button.
    b.tab.show();
    QString shown;
    answerBox(answer, &shown);
    QTest::mouseClick(b.tab.slotButtons().at(6), Qt::LeftButton);
    QCOMPARE(shown, text);
    const auto calls = b.adapter.calls(QStringLiteral("loadTemplate"));
    QCOMPARE(calls.size(), sent ? 1 : 0);
    if (sent)
        QCOMPARE(calls.first().value.toInt(), 6);
}

// A completion that names no slot belongs to the oldest waiting request of its kind. Saves for 1
// and 4 are waiting, so the first completion marks slot 1 and the second marks slot 4.
void TestTemplateTab::completionsMatchTheirRequests()
{
    Bound b;
    bind(b);
    b.tab.slot_saveBtnClicked(1);
    b.tab.slot_saveBtnClicked(4);
    templateParas *group = b.set->m_pTemplateParas;
    emit group->sigSaveTemplate(true);
    QVERIFY(b.tab.slotButtons().at(1)->getIsHasData());
    QVERIFY(!b.tab.slotButtons().at(4)->getIsHasData());
    emit group->sigSaveTemplate(true);
    QVERIFY(b.tab.slotButtons().at(4)->getIsHasData());
    QCOMPARE(b.tab.slotButtons().at(4)->styleSheet(), b.tab.filledStyle());
    // A completion without a request of its kind is ignored.
    emit group->sigSaveTemplate(true);
    // The surplus save completion above must leave nothing behind that could upset this delete.
    b.tab.slot_deleteBtnClicked(1);
    emit group->sigDeleteTemplate(true);
    QVERIFY(!b.tab.slotButtons().at(1)->getIsHasData());
    QCOMPARE(b.tab.slotButtons().at(1)->styleSheet(), b.tab.emptyStyle());
}

// A failed delete leaves the slot filled: both the data flag and the look stay as they were before
// the request.
void TestTemplateTab::failureChangesNothing()
{
    Bound b;
    bind(b, 16, {3});
    b.tab.slot_deleteBtnClicked(3);
    emit b.set->m_pTemplateParas->sigDeleteTemplate(false);
    QVERIFY(b.tab.slotButtons().at(3)->getIsHasData());
    QCOMPARE(b.tab.slotButtons().at(3)->styleSheet(), b.tab.filledStyle());
}

// A refused request gets no completion: the next completion is the next
// accepted request's, and a completion naming its slot marks that slot.
void TestTemplateTab::refusedRequestsWaitForNothing()
{
    Bound b;
    bind(b, 16, {7});
    b.adapter.fake.setCurrentSet(b.set.get());
    // From here on the fake refuses requests while its current set is not selected, which the test
    // switches through m_bSelected.
    b.adapter.fake.setCurrentRequired(true);
    templateParas *group = b.set->m_pTemplateParas;
    b.set->m_bSelected = false;
    b.tab.slot_saveBtnClicked(5);
    b.tab.slot_deleteBtnClicked(7);
    // Both refusals are recorded, in the order of the calls.
    QCOMPARE(b.adapter.fake.refused(), (QList<enum_TagApply>{TagApply_SaveTemplate, TagApply_DeleteTemplate}));
    b.set->m_bSelected = true;
    b.tab.slot_saveBtnClicked(6);
    b.tab.slot_deleteBtnClicked(7);
    // Names no slot, so it goes to the oldest waiting save. It must mark slot 6; a mark on slot 5
    // would mean that the refused request had been kept.
    emit group->sigSaveTemplate(true);
    QVERIFY(!b.tab.slotButtons().at(5)->getIsHasData());
    QVERIFY(b.tab.slotButtons().at(6)->getIsHasData());
    QCOMPARE(b.tab.slotButtons().at(6)->styleSheet(), b.tab.filledStyle());
    // The second argument names the slot the completion is for.
    emit group->sigDeleteTemplate(true, 7);
    QVERIFY(!b.tab.slotButtons().at(7)->getIsHasData());
    QCOMPARE(b.tab.slotButtons().at(7)->styleSheet(), b.tab.emptyStyle());

    // Two requests, the first replaced by the second: the one completion
    // names the second's slot.
    b.tab.slot_saveBtnClicked(1);
    b.tab.slot_saveBtnClicked(2);
    // Besides marking slot 2, this must drop the older request for slot 1.
    emit group->sigSaveTemplate(true, 2);
    QVERIFY(!b.tab.slotButtons().at(1)->getIsHasData());
    QVERIFY(b.tab.slotButtons().at(2)->getIsHasData());
    // Nothing of the first is left waiting.
    b.tab.slot_saveBtnClicked(3);
    // Names no slot again. Had the request for slot 1 been kept, it would be the oldest and would
    // take this mark instead of slot 3.
    emit group->sigSaveTemplate(true);
    QVERIFY(!b.tab.slotButtons().at(1)->getIsHasData());
    QVERIFY(b.tab.slotButtons().at(3)->getIsHasData());
}

// Announcing a set connects the tab to its completion signals. Repeating that must not add
// connections, and changing sets must end the old ones.
void TestTemplateTab::onlyTheCurrentGroupIsHeard()
{
    Bound b;
    bind(b);
    templateParas *first = b.set->m_pTemplateParas;
    for (int i = 0; i < 100; ++i)
        announce(&b.tab, b.set.get());
    emit first->sigSaveTemplate(true);
    // One signal gives one call, even after a hundred announcements of the same set.
    QCOMPARE(b.tab.completionCalls(), 1);
    b.tab.slot_saveBtnClicked(0);
    std::unique_ptr<DeviceSendCardParas> other(makeSet(b.capability, false, 1));
    announce(&b.tab, other.get());
    // The save was asked for on the first set, which is no longer shown. Its completion must
    // neither be counted nor mark a slot on the new set.
    emit first->sigSaveTemplate(true);
    QCOMPARE(b.tab.completionCalls(), 1);
    QVERIFY(!b.tab.slotButtons().at(0)->getIsHasData());
}

void TestTemplateTab::saveDialogFromTarget()
{
    Bound b;
    bind(b, 8, {0});
    b.tab.show();
    // The dialog lists 8 slots; confirming slot 1 asks before overwriting,
    // over the still open dialog.
    whenModal([&b](QDialog *dialog) {
        // Runs while the save dialog is open, since the click below does not return until the
        // dialog has closed.
        QCOMPARE(dialog, static_cast<QDialog *>(b.tab.saveDialog()));
        QCOMPARE(b.tab.saveDialog()->comboBox()->count(), 8);
        // The answer for the second box has to be ready before the confirm click that opens it.
        answerBox(1);
        b.tab.saveDialog()->confirmButton()->click();
    });
    QTest::mouseClick(b.tab.saveTarget()->button(), Qt::LeftButton);
    const auto calls = b.adapter.calls(QStringLiteral("saveTemplate"));
    QCOMPARE(calls.size(), 1);
    // The dialog was confirmed with its first entry selected, slot 1, which is index 0.
    QCOMPARE(calls.first().value.toInt(), 0);
}

// Setting the count replaces the list: 6 and then 3 leaves 3 entries, not 9, with the first one
// selected. Confirming sends the selected index, here 0, and closes the dialog.
void TestTemplateTab::dialogCountsAndConfirm()
{
    BrowseInfoTemplateDeleteDialog dialog;
    dialog.setTempLateCount(6);
    dialog.setTempLateCount(3);
    QCOMPARE(dialog.comboBox()->count(), 3);
    QCOMPARE(dialog.comboBox()->currentIndex(), 0);
    QCOMPARE(dialog.comboBox()->itemText(2), QStringLiteral("模板 3"));
    QSignalSpy chosen(&dialog, &BrowseInfoTemplateDeleteDialog::signals_deleteTemplate);
    dialog.show();
    dialog.confirmButton()->click();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toInt(), 0);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.size(), QSize(395, 245));
    QCOMPARE(dialog.confirmButton()->text(), QStringLiteral("删除"));
}

// A combo box without entries has current index -1. The dialog passes that on unchanged, and it is
// the tab that must ignore it.
void TestTemplateTab::dialogEmptyEmitsMinusOneIgnored()
{
    Bound b;
    bind(b, 0);
    b.tab.saveDialog()->setTempLateCount(0);
    QSignalSpy chosen(b.tab.saveDialog(), &BrowseInfoTemplateSaveDialog::signals_saveTemplate);
    b.tab.saveDialog()->slot_confirmClicked();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toInt(), -1);
    QCOMPARE(b.adapter.fake.callCount(), 0);
}

// Cancel and the close button both hide the dialog without a signal. It can be shown again
// afterwards, which the second half relies on.
void TestTemplateTab::dialogCancelEmitsNothing()
{
    BrowseInfoTemplateSaveDialog dialog;
    dialog.setTempLateCount(4);
    QSignalSpy chosen(&dialog, &BrowseInfoTemplateSaveDialog::signals_saveTemplate);
    dialog.show();
    dialog.cancelButton()->click();
    QVERIFY(!dialog.isVisible());
    dialog.show();
    dialog.closeButton()->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(chosen.count(), 0);
}

void TestTemplateTab::dialogLanguageKeepsNumbers()
{
    BrowseInfoTemplateSaveDialog dialog;
    // Twelve entries, so that a number with two digits is covered as well.
    dialog.setTempLateCount(12);
    QTranslator translator;
    QVERIFY(translator.load(INFOPANE_TEST_QM));
    QCoreApplication::installTranslator(&translator);
    dialog.updateLanguage();
    // The second call checks that a caption is made afresh from its number, not by adding to the
    // text already shown.
    dialog.updateLanguage();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(dialog.comboBox()->itemText(11), QStringLiteral("Tem plate 12"));
    // With the translator gone the entries return to the source text and keep their numbers.
    dialog.updateLanguage();
    QCOMPARE(dialog.comboBox()->itemText(11), QStringLiteral("模板 12"));
}

// The list's own style is freed with the dialog.
void TestTemplateTab::dialogStyleGoesWithIt()
{
    auto *dialog = new BrowseInfoTemplateSaveDialog;
    // QPointer turns null when its object is destroyed, which makes the deletion visible without
    // touching freed memory.
    QPointer<QStyle> style;
    for (QStyle *owned : dialog->comboBox()->findChildren<QStyle *>()) {
        // Found by class name through the meta object, since Qt has no public header for this
        // style.
        if (QByteArray(owned->metaObject()->className()) == "QWindowsStyle")
            style = owned;
    }
    QVERIFY(style);
    // The style was found among the combo box's children, so it has to go when the dialog deletes
    // the combo box.
    delete dialog;
    QVERIFY(style.isNull());
}

void TestTemplateTab::dialogDrags()
{
    BrowseInfoTemplateSaveDialog dialog;
    dialog.move(100, 100);
    dialog.show();
    QWidget *title = dialog.titleFrame();
    // The events are sent to the dialog itself, so a point on the title frame is converted to the
    // dialog's coordinates.
    const QPoint start = title->mapTo(&dialog, QPoint(20, 10));
    // A right press starts nothing.
    QTest::mousePress(&dialog, Qt::RightButton, Qt::NoModifier, start);
    // Built by hand so that the right button is given as held during the move.
    QMouseEvent rightMove(QEvent::MouseMove, start + QPoint(30, 30), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &rightMove);
    QTest::mouseRelease(&dialog, Qt::RightButton, Qt::NoModifier, start + QPoint(30, 30));
    QCOMPARE(dialog.pos(), QPoint(100, 100));
    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, start);
    // The global position is worked out while the dialog is still at 100, 100, before the move
    // takes effect.
    QMouseEvent move(QEvent::MouseMove, start + QPoint(40, 25), dialog.mapToGlobal(start + QPoint(40, 25)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &move);
    QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, start + QPoint(40, 25));
    // The dialog follows the pointer by the same distance: 100 + 40 and 100 + 25.
    QCOMPARE(dialog.pos(), QPoint(140, 125));
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestTemplateTab)
#include "tst_templatetab.moc"
