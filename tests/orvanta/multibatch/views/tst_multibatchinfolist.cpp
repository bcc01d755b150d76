// Batch list, batch rows and the batch name dialogs.
#include "batchitemwidget.h"
#include "multibatchinfolistwidget.h"
#include "viewfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {
// Takes the place of the message boxes for as long as it lives and records their texts. Tests
// declare it before the list, so it is destroyed after the list and still catches a box raised
// during teardown.
struct BoxLog
{
    QStringList texts;
    QList<int> answers; // for questions; 1 when empty
    BoxLog()
    {
        MultiBatchViews::setMessageBoxHook([this](QWidget *, int kind, const QString &, const QString &text) {
            texts << text;
            // Only a question uses up an answer. Plain notices return 1 and leave the queue alone,
            // so a test need not count them.
            if (kind == MultiBatchViews::QuestionBox && !answers.isEmpty())
                return answers.takeFirst();
            return 1;
        });
    }
    // The hook captures this object, so it must be removed here. A call after the test would
    // otherwise reach a destroyed log.
    ~BoxLog() { MultiBatchViews::setMessageBoxHook({}); }
};

// Runs a name dialog without its modal loop: types the name, presses OK and
// reports what the dialog ended with (0 while it stays open).
struct DialogScript
{
    // One name is used up for each dialog. With none left, the name the dialog proposes is
    // confirmed as it stands.
    QStringList names;
    // Stays in force for each later dialog until it is set back.
    bool cancel = false;
    int runs = 0;
    DialogScript()
    {
        MultiBatchViews::setDialogExecHook([this](QDialog *dialog) {
            ++runs;
            // The cast is unchecked: any dialog that reaches this hook must derive from
            // BatchNameDialogBase.
            auto *named = static_cast<BatchNameDialogBase *>(dialog);
            // Clears the result first, so that nothing but this run's button can set it.
            dialog->setResult(0);
            // Shown without a modal loop. Being visible is also what the check after the OK click
            // goes by.
            dialog->show();
            if (cancel) {
                QTest::mouseClick(named->cancelButton(), Qt::LeftButton);
                return dialog->result();
            }
            if (!names.isEmpty()) {
                named->nameLineEdit()->clear();
                // As typed, or handed over by an input method.
                named->nameLineEdit()->insert(names.takeFirst());
            }
            QTest::mouseClick(named->confirmButton(), Qt::LeftButton);
            // An accepted name closes the dialog and its result counts. A refused one leaves it
            // open, and 0 is returned, which the caller treats like a cancel.
            const int result = dialog->isVisible() ? 0 : dialog->result();
            dialog->hide();
            return result;
        });
    }
    // Removes the hook for the same reason as in BoxLog: it points into this object.
    ~DialogScript() { MultiBatchViews::setDialogExecHook({}); }
};

// Reads the stored names, not the line edits, whose text may be shortened with an ellipsis.
QStringList rowNames(const MultiBatchInfoListWidget &list)
{
    QStringList names;
    for (BatchItemWidget *row : list.batchItems())
        names << row->getBatchItemText();
    return names;
}

// Sends the enter and leave events directly, so the rows react the same wherever the real mouse
// pointer happens to be.
void hover(QWidget *widget, bool enter)
{
    if (enter) {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
    } else {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(widget, &event);
    }
}
} // namespace

class TestMultiBatchInfoList : public QObject
{
    Q_OBJECT

private slots:
    // BatchModelManager is a single instance shared by all tests. Without a reset, batches of one
    // test would appear in the counts of the next.
    void init() { freshSession(0); }

    void newListHoldsTwoBatches()
    {
        MultiBatchInfoListWidget list;
        QCOMPARE(rowNames(list), (QStringList{"样本批次1", "样本批次2"}));
        // Each row takes 40 pixels: two rows give 80 here, and five give 200 in the next test.
        QCOMPARE(list.contentFrame()->size(), QSize(243, 80));
        BatchModelManager *model = BatchModelManager::instance();
        // Building the list also fills the model. Rows and batches are created together and tied
        // by their uuid.
        QCOMPARE(model->getBatchList().size(), 2);
        BatchItemWidget *first = list.batchItems().at(0);
        BatchItemWidget *second = list.batchItems().at(1);
        // Pressed marks the current row and checked the one shown on the screen. They are separate
        // states that both happen to start on the first row.
        QVERIFY(first->getBatchItemIsPressed() && first->getBatchItemIsChecked());
        QVERIFY(!second->getBatchItemIsPressed() && !second->getBatchItemIsChecked());
        QCOMPARE(model->getSelectedBatch(), first->getUuid());
        QCOMPARE(batchOf(first->getUuid())->BatchName, QStringLiteral("样本批次1"));
        // The check box of a row is mirrored in its batch's IsDisplayScreen.
        QVERIFY(batchOf(first->getUuid())->IsDisplayScreen);
        QCOMPARE(first->objectName(), QStringLiteral("BatchItemWidgetPressed"));
    }

    void addProposesNumbersAndCancelKeepsThem()
    {
        BoxLog boxes;
        DialogScript script;
        MultiBatchInfoListWidget list;
        QStringList proposals;
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(list.addButton(), Qt::LeftButton);
            proposals << list.batchItems().last()->getBatchItemText();
        }
        // Numbering goes on after the two default batches and moves up by one with each confirmed
        // dialog.
        QCOMPARE(proposals, (QStringList{"样本批次3", "样本批次4", "样本批次5"}));
        script.cancel = true;
        QTest::mouseClick(list.addButton(), Qt::LeftButton);
        QCOMPARE(list.batchItems().size(), 5);
        // The cancelled dialog proposed 6 and used nothing up, so the next one will propose 6
        // again.
        QCOMPARE(list.nextBatchNumber(), 6);
        QCOMPARE(BatchModelManager::instance()->getBatchList().size(), 5);
        QCOMPARE(list.contentFrame()->height(), 200);
        QVERIFY(boxes.texts.isEmpty());
    }

    void deleteRefusedWithTwoRowsAndResetDoesNothing()
    {
        BoxLog boxes;
        MultiBatchInfoListWidget list;
        list.show();
        BatchItemWidget *second = list.batchItems().at(1);
        // The delete button is hidden until the pointer is over the row, and a click on a hidden
        // button would test nothing a user can do.
        hover(second, true);
        QTest::mouseClick(second->deleteButton(), Qt::LeftButton);
        // Two batches are the minimum, so the request is turned down with a notice and no question
        // is asked.
        QCOMPARE(boxes.texts, QStringList{"不能删除。"});
        QCOMPARE(list.batchItems().size(), 2);
        QTest::mouseClick(list.resetButton(), Qt::LeftButton);
        QCOMPARE(list.batchItems().size(), 2);
        // Still the one text from the delete: a reset with nothing beyond the first two rows is
        // silent.
        QCOMPARE(boxes.texts.size(), 1);
    }

    void deleteCurrentOfThree()
    {
        BoxLog boxes;
        DialogScript script;
        MultiBatchInfoListWidget list;
        list.show();
        QTest::mouseClick(list.addButton(), Qt::LeftButton);
        BatchItemWidget *third = list.batchItems().at(2);
        QSignalSpy fixed(&list, &MultiBatchInfoListWidget::signal_useIsFixUpdateParamWidget);
        QSignalSpy areas(&list, &MultiBatchInfoListWidget::signal_updateAreaState);
        // Make the third row current with a click (200 ms later).
        QSignalSpy current(third, &BatchItemWidget::signal_selectedCurrentItem);
        QTest::mouseClick(third->lineEdit(), Qt::LeftButton);
        // The click is reported late because it might still turn into a double click, so the test
        // waits for the signal instead of checking at once.
        QVERIFY(current.wait(2000));
        QTRY_VERIFY(third->getBatchItemIsPressed());
        const QUuid thirdId = third->getUuid();
        QCOMPARE(BatchModelManager::instance()->getSelectedBatch(), thirdId);
        // Making the row current may have sent these signals already. They are dropped so that the
        // counts below belong to the deletion.
        fixed.clear();
        areas.clear();
        // 0 stands for No and 1 for Yes. The first trigger has to leave the rows as they are.
        boxes.answers = {0};
        third->deleteAction()->trigger(); // answered No
        QCOMPARE(list.batchItems().size(), 3);
        boxes.answers = {1};
        third->deleteAction()->trigger();
        QCOMPARE(boxes.texts.last(), QStringLiteral("是否删除当前所选批次的信息？"));
        // Row and batch go together: the list is down to two, and the model no longer finds the
        // third uuid.
        QCOMPARE(list.batchItems().size(), 2);
        QVERIFY(!batchOf(thirdId));
        BatchItemWidget *first = list.batchItems().at(0);
        // The current row was the one deleted, so one of those left must take its place. Which one
        // is left open here.
        QVERIFY(first->getBatchItemIsPressed() || list.batchItems().at(1)->getBatchItemIsPressed());
        // One signal of each kind for two triggers shows that the refused question sent none.
        QCOMPARE(fixed.count(), 1);
        QCOMPARE(areas.count(), 1);
        QCOMPARE(list.contentFrame()->height(), 80);
    }

    void resetKeepsFirstTwoWithData()
    {
        DialogScript script;
        MultiBatchInfoListWidget list;
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(list.addButton(), Qt::LeftButton);
        BatchItemWidget *first = list.batchItems().at(0);
        // Marks the first batch with data of its own. If a reset threw the batches away and made
        // two new ones under the same names, this entry would be gone.
        batchOf(first->getUuid())->ListAreaInfo << new ScanBoardSelectedAreaInfo;
        // The ids are copied out before the reset, since the rows that hold them will not be there
        // afterwards.
        const QList<QUuid> removed{list.batchItems().at(2)->getUuid(), list.batchItems().at(4)->getUuid()};
        QTest::mouseClick(list.resetButton(), Qt::LeftButton);
        QCOMPARE(rowNames(list), (QStringList{"样本批次1", "样本批次2"}));
        QCOMPARE(batchOf(first->getUuid())->ListAreaInfo.size(), 1);
        for (const QUuid &id : removed)
            QVERIFY(!batchOf(id));
        QCOMPARE(BatchModelManager::instance()->getBatchList().size(), 2);
        // A reset does not start the numbering again: 3, 4 and 5 were used, so the next is 6.
        QCOMPARE(list.nextBatchNumber(), 6);
    }

    void selectAll()
    {
        MultiBatchInfoListWidget list;
        QSignalSpy show(&list, &MultiBatchInfoListWidget::signal_rectListShow);
        // Mixed (first checked): takes the opposite of the remembered false.
        QTest::mouseClick(list.selectAllButton(), Qt::LeftButton);
        for (BatchItemWidget *row : list.batchItems()) {
            QVERIFY(row->getBatchItemIsChecked());
            QVERIFY(batchOf(row->getUuid())->IsDisplayScreen);
        }
        // The tool tip names what the next click will do, so it changes to the opposite once
        // everything is checked.
        QCOMPARE(list.selectAllButton()->toolTip(), QStringLiteral("取消全选"));
        QCOMPARE(list.selectAllButton()->objectName(), QStringLiteral("BatchSelectAllBtnPressed"));
        QTest::mouseClick(list.selectAllButton(), Qt::LeftButton);
        for (BatchItemWidget *row : list.batchItems())
            QVERIFY(!row->getBatchItemIsChecked() && !batchOf(row->getUuid())->IsDisplayScreen);
        QCOMPARE(list.selectAllButton()->toolTip(), QStringLiteral("全选"));
        // One signal for each click on the button, not one for each row it changes.
        QCOMPARE(show.count(), 2);
        // A check box click updates the batch and the button.
        list.show();
        QTest::mouseClick(list.batchItems().at(0)->checkBox(), Qt::LeftButton);
        QVERIFY(batchOf(list.batchItems().at(0)->getUuid())->IsDisplayScreen);
        // With one of two rows checked, the button keeps its normal look. It needs every row
        // checked to appear pressed.
        QCOMPARE(list.selectAllButton()->objectName(), QStringLiteral("BatchSelectAllBtn"));
    }

    void oneFixedRow()
    {
        MultiBatchInfoListWidget list;
        list.show();
        QSignalSpy fixed(&list, &MultiBatchInfoListWidget::signal_useIsFixUpdateParamWidget);
        BatchItemWidget *a = list.batchItems().at(0);
        BatchItemWidget *b = list.batchItems().at(1);
        hover(a, true);
        QTest::mouseClick(a->fixButton(), Qt::LeftButton);
        hover(a, false);
        // Being fixed does not depend on the pointer, so it must outlast the leave event sent just
        // before.
        QVERIFY(a->getBatchItemIsFixed());
        QVERIFY(a->fixButton()->isVisible()); // a fixed row keeps it
        QCOMPARE(a->fixButton()->property("class").toString(), QStringLiteral("FixBtn"));
        hover(b, true);
        QTest::mouseClick(b->fixButton(), Qt::LeftButton);
        hover(b, false);
        // At most one row is fixed at a time: fixing the second releases the first, and its button
        // disappears because the pointer is no longer there.
        QVERIFY(!a->getBatchItemIsFixed());
        QVERIFY(!a->fixButton()->isVisible());
        QVERIFY(b->getBatchItemIsFixed());
        hover(b, true);
        // A second click on the same button releases the row, which leaves none fixed.
        QTest::mouseClick(b->fixButton(), Qt::LeftButton);
        QVERIFY(!b->getBatchItemIsFixed());
        // Three clicks, three signals. The second click changed two rows but was reported once.
        QCOMPARE(fixed.count(), 3);
        // The argument tells whether some row is fixed after the click, which is false after the
        // last release.
        QCOMPARE(fixed.last().at(0).toBool(), false);
    }

    void nameRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isOwn");
        QTest::addColumn<int>("refusal");
        const int none = int(MultiBatchViews::NameRefusal::None);
        const int empty = int(MultiBatchViews::NameRefusal::Empty);
        const int dup = int(MultiBatchViews::NameRefusal::Duplicate);
        const int special = int(MultiBatchViews::NameRefusal::SpecialCharacter);
        // A name of blanks alone is refused as empty, while blanks around other characters pass,
        // as a later row shows.
        QTest::newRow("blank") << "   " << false << empty;
        QTest::newRow("empty") << "" << false << empty;
        QTest::newRow("duplicate") << "Taken" << false << dup;
        QTest::newRow("own name") << "Taken" << true << none;
        // Names are compared with regard to case, so "taken" may stand beside "Taken".
        QTest::newRow("other case") << "taken" << false << none;
        QTest::newRow("blanks around") << " Batch 7 " << false << none;
        QTest::newRow("hyphen underscore") << "lot-3_b" << false << none;
        // These two characters are accepted, unlike the full stop, apostrophe and slash in the
        // rows that follow.
        QTest::newRow("quote and backslash") << "a\"b\\c" << false << none;
        QTest::newRow("full stop") << "lot.3" << false << special;
        QTest::newRow("apostrophe") << "lot's" << false << special;
        QTest::newRow("slash") << "a/b" << false << special;
        // The full-width and typographic forms of punctuation are refused like the ASCII ones,
        // since an input method can produce them easily.
        QTest::newRow("full-width comma") << QString("lot") + QChar(0xFF0C) << false << special;
        QTest::newRow("full-width bracket") << QString(QChar(0x3010)) + "x" << false << special;
        QTest::newRow("ellipsis") << QString("x") + QChar(0x2026) << false << special;
        QTest::newRow("chinese letters") << QString::fromUtf8("\xe6\x89\xb9\xe6\xac\xa1") << false << none;
        // Shows that 32 characters pass. The limit itself is kept by the line edit, as the
        // in-place rename test shows.
        QTest::newRow("32 characters") << QString(32, QLatin1Char('x')) << false << none;
    }

    void nameRules()
    {
        QFETCH(QString, name);
        QFETCH(bool, isOwn);
        QFETCH(int, refusal);
        const QString own = QStringLiteral("Taken");
        // The own name is in the list of taken names too. Passing a pointer to it makes that one
        // match acceptable; a null pointer means there is no own name, as with a new batch.
        QCOMPARE(int(MultiBatchViews::checkBatchName(name, {"Taken", "Other"}, isOwn ? &own : nullptr)), refusal);
    }

    void inPlaceRename()
    {
        BoxLog boxes;
        MultiBatchInfoListWidget list;
        list.show();
        BatchItemWidget *row = list.batchItems().at(1);
        hover(row, true);
        QTest::mouseDClick(row->lineEdit(), Qt::LeftButton);
        QVERIFY(row->getBatchLineEditHasFocus());
        // The double click also makes the row current, but with a delay, so this is polled while
        // the focus is checked at once.
        QTRY_VERIFY(row->getBatchItemIsPressed());
        QVERIFY(list.selectBatchItemHasFocus());
        row->lineEdit()->clear();
        // The first row's name, as an input method hands it over.
        row->lineEdit()->insert(QStringLiteral("样本批次1"));
        QTest::keyClick(row->lineEdit(), Qt::Key_Return);
        QCOMPARE(boxes.texts, QStringList{"输入的名称已存在。"});
        // After a refusal the row keeps its old name, which also means that the batch was never
        // renamed.
        QCOMPARE(row->getBatchItemText(), QStringLiteral("样本批次2"));
        row->lineEdit()->clear();
        QTest::keyClicks(row->lineEdit(), QString(40, QLatin1Char('y')));
        // The line edit stops taking characters at 32, so the last 8 of the 40 typed are lost and
        // no notice is needed.
        QCOMPARE(row->lineEdit()->text().size(), 32);
        QTest::keyClick(row->lineEdit(), Qt::Key_Return);
        QCOMPARE(row->getBatchItemText(), QString(32, QLatin1Char('y')));
        // The accepted name has to reach the batch in the model and not just the row.
        QCOMPARE(batchOf(row->getUuid())->BatchName, QString(32, QLatin1Char('y')));
        hover(row, false);
        // Elided with the full name as tool tip.
        QCOMPARE(row->lineEdit()->toolTip(), QString(32, QLatin1Char('y')));
        // The field shows the shortened form once the pointer has left, while getBatchItemText()
        // still gives the full name.
        QVERIFY(row->lineEdit()->text() != row->getBatchItemText());
        // Own name again is accepted.
        hover(row, true);
        QTest::mouseDClick(row->lineEdit(), Qt::LeftButton);
        QTest::keyClick(row->lineEdit(), Qt::Key_Return);
        // Still only the first notice: confirming a row's unchanged name does not count as a
        // duplicate of itself.
        QCOMPARE(boxes.texts.size(), 1);
    }

    void editDroppedWhenLeaving()
    {
        MultiBatchInfoListWidget list;
        list.show();
        BatchItemWidget *row = list.batchItems().at(0);
        hover(row, true);
        QTest::mouseDClick(row->lineEdit(), Qt::LeftButton);
        QTest::keyClicks(row->lineEdit(), QStringLiteral("zzz"));
        // Leaving the row without Return ends the edit, drops the typed letters and gives up the
        // focus.
        hover(row, false);
        QCOMPARE(row->lineEdit()->text(), QStringLiteral("样本批次1"));
        QVERIFY(!row->getBatchLineEditHasFocus());
    }

    void hoverWidths()
    {
        MultiBatchInfoListWidget list;
        list.show();
        BatchItemWidget *row = list.batchItems().at(1);
        QCOMPARE(row->lineEdit()->width(), 197);
        hover(row, true);
        // The field gives up 80 pixels, from 197 to 117, to make room for the two buttons that
        // appear under the pointer.
        QCOMPARE(row->lineEdit()->width(), 117);
        QVERIFY(row->fixButton()->isVisible() && row->deleteButton()->isVisible());
        QCOMPARE(row->objectName(), QStringLiteral("BatchItemWidgetHover"));
        hover(row, false);
        QCOMPARE(row->lineEdit()->width(), 197);
        QVERIFY(!row->fixButton()->isVisible() && !row->deleteButton()->isVisible());
        QCOMPARE(row->objectName(), QStringLiteral("BatchItemWidgetNormal"));
    }

    void readOnlyRowsFromFile()
    {
        BatchModelManager *model = BatchModelManager::instance();
        MultiBatchInfoListWidget list;
        list.show();
        // The session now comes from a file: three batches of its own.
        model->clearBatchDataList();
        for (int i = 0; i < 3; ++i) {
            const QUuid id = QUuid::createUuid();
            model->addSingleBatchData(id);
            batchOf(id)->BatchName = QStringLiteral("F%1").arg(i);
        }
        model->setOpreType(OpreType_Manual);
        list.updateUIUsedFile(); // not in file mode: nothing
        QCOMPARE(rowNames(list), (QStringList{"样本批次1", "样本批次2"}));
        model->setOpreType(OpreType_FromFile);
        QSignalSpy colours(&list, &MultiBatchInfoListWidget::signal_updateItemColorValue);
        list.updateUIUsedFile();
        // In file mode the rows follow the model: three batches of the session replace the two
        // default rows.
        QCOMPARE(list.batchItems().size(), 3);
        QCOMPARE(colours.count(), 1);
        QVERIFY(!list.addButton()->isEnabled());
        BatchItemWidget *row = list.batchItems().at(1);
        QVERIFY(row->bIsLoadFromFile());
        hover(row, true);
        // Rows from a file cannot be fixed, so no button appears and the field has no need to
        // shrink from 197.
        QVERIFY(!row->fixButton()->isVisible());
        QCOMPARE(row->lineEdit()->width(), 197);
        QTest::mouseDClick(row->lineEdit(), Qt::LeftButton);
        QVERIFY(!row->getBatchLineEditHasFocus());
        QTest::mousePress(row->lineEdit(), Qt::RightButton);
        QVERIFY(!row->menu()->isVisible());
        QTRY_VERIFY(row->getBatchItemIsPressed()); // a click still makes it current
        // The mode is held by the shared model, so it is put back before the next test.
        model->setOpreType(OpreType_Manual);
    }

    void fileModeWithoutBatchesMakesDefaults()
    {
        BatchModelManager *model = BatchModelManager::instance();
        MultiBatchInfoListWidget list;
        model->clearBatchDataList();
        model->setOpreType(OpreType_FromFile);
        list.updateUIUsedFile();
        QCOMPARE(rowNames(list), (QStringList{"样本批次1", "样本批次2"}));
        // The defaults are made in the model as well as in the list, so the two do not drift apart
        // when the file brings no batches.
        QCOMPARE(model->getBatchList().size(), 2);
        model->setOpreType(OpreType_Manual);
    }

    void deleteOffDuringAdjustment()
    {
        BoxLog boxes;
        DialogScript script;
        MultiBatchInfoListWidget list;
        QTest::mouseClick(list.addButton(), Qt::LeftButton);
        list.setBatchWidgetDisabeld(true);
        QVERIFY(!list.addButton()->isEnabled());
        BatchItemWidget *row = list.batchItems().at(2);
        QVERIFY(!row->deleteButton()->isEnabled());
        // The menu's action has to be switched off together with the button, as either one could
        // start a deletion.
        QVERIFY(!row->deleteAction()->isEnabled());
        // Triggering the action directly must have no effect either. With three rows, a deletion
        // would otherwise be allowed and ask its question.
        row->deleteAction()->trigger();
        QCOMPARE(list.batchItems().size(), 3);
        QVERIFY(boxes.texts.isEmpty());
        list.setBatchWidgetDisabeld(false);
        QVERIFY(row->deleteAction()->isEnabled());
    }

    void namesOfOtherBatches()
    {
        DialogScript script;
        script.names = QStringList{"C"};
        MultiBatchInfoListWidget list;
        QTest::mouseClick(list.addButton(), Qt::LeftButton);
        // The first batch, which is current from the start, is missing from the result. The list
        // serves for comparing a name with those of the others.
        QCOMPARE(list.getBatchItemsNameList(), (QStringList{"样本批次2", "C"}));
    }

    void renameDialog()
    {
        BoxLog boxes;
        DialogScript script;
        MultiBatchInfoListWidget list;
        BatchItemWidget *row = list.batchItems().at(0);
        script.names = QStringList{"样本批次2"};
        row->renameAction()->trigger();
        QCOMPARE(boxes.texts, QStringList{"输入的名称已存在。"});
        // The duplicate keeps the dialog open, so the script hands back 0 and the row's name is
        // left as it was.
        QCOMPARE(row->getBatchItemText(), QStringLiteral("样本批次1"));
        script.names = QStringList{"Lot A"};
        row->renameAction()->trigger();
        QCOMPARE(row->getBatchItemText(), QStringLiteral("Lot A"));
        // The name from the dialog is stored in both places, just as with a rename in the row.
        QCOMPARE(batchOf(row->getUuid())->BatchName, QStringLiteral("Lot A"));
    }

    void addDialogReturnWithEmptyName()
    {
        BoxLog boxes;
        AddBatchItemDialog dialog;
        dialog.show();
        QCOMPARE(dialog.size(), QSize(390, 220));
        // No list has created batches here, so the dialog proposes the first number.
        QCOMPARE(dialog.nameLineEdit()->text(), QStringLiteral("样本批次1"));
        dialog.nameLineEdit()->clear();
        // Return in the field has to do the same as OK, including the check of the name.
        QTest::keyClick(dialog.nameLineEdit(), Qt::Key_Return);
        QCOMPARE(boxes.texts, QStringList{"名称不能为空。"});
        // A refusal leaves the dialog open, so the user can correct the name without starting
        // over.
        QVERIFY(dialog.isVisible());
        QTest::keyClicks(dialog.nameLineEdit(), QStringLiteral("Lot"));
        QTest::keyClick(dialog.nameLineEdit(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The second Return was accepted without another notice, so the count stays at one.
        QCOMPARE(boxes.texts.size(), 1);
    }
};

QTEST_MAIN(TestMultiBatchInfoList)
#include "tst_multibatchinfolist.moc"
