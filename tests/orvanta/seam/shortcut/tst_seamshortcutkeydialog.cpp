// The shortcut key dialog: the full check of the five texts, the live check
// of the editors, applying to the system configuration and the key map
// model, and the table's highlighting.
#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "lineedit.h"
#include "seamshortcutkeydialog.h"
#include "shortcutkeystablewidget.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "testfont.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drives the shortcut key dialog through its editors and buttons and compares three places that
// have to agree: the editor texts, the system configuration and the key map model. Rows 0 to 4
// mean mode, side, regulate, erase selected and erase all, and the text lists follow that order.
// The configuration belongs to a singleton that outlives the single test, so init() puts these
// defaults back before each one. Message boxes are answered by a hook that records them. The last
// tests cover keyboard handling, elided texts and the table's colours.
const QStringList Defaults = {"2", "Up,Down,Left,Right", "1+Up,1+Down", "F1", "F4"};

// Reads the stored texts in row order, so they compare directly with a list of editor texts.
QStringList configTexts(const SystemConfig *config)
{
    return {config->getModeSelect(), config->getSideSelected(), config->getSideRegulate(),
            config->getEraseSelectedSide(), config->getEraseAllSide()};
}

// Expects five texts in row order; at() does not tolerate a shorter list.
void setConfigTexts(SystemConfig *config, const QStringList &texts)
{
    config->setModeSelect(texts.at(0));
    config->setSideSelected(texts.at(1));
    config->setSideRegulate(texts.at(2));
    config->setEraseSelectedSide(texts.at(3));
    config->setEraseAllSide(texts.at(4));
}

} // namespace

// Holds what the tests share: the directory for the configuration file and the record of message
// boxes. The configuration itself is reached through the loader's singleton.
class tst_SeamShortCutKeyDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // One "title|text" entry per message box, emptied by init() so that a test sees just its own
    // boxes.
    QStringList m_boxes;

    // Asks the loader each time instead of keeping the pointer, because one test deletes the
    // loader and loads the configuration again.
    SystemConfig *config() { return SystemConfigLoader::getInstance()->getSystemConfig(); }

    // Sets the texts directly, without key events, so texts that the keyboard could not produce
    // can be put before the full check.
    void setEditors(SeamShortCutKeyDialog &dialog, const QStringList &texts)
    {
        for (int row = 0; row < 5; ++row)
            dialog.editor(row)->setText(texts.at(row));
    }

private slots:
    void initTestCase()
    {
        TESTFONT_INSTALL();
        QVERIFY(m_dir.isValid());
        // A loaded configuration, so that the dialog has one to write to.
        SystemConfigLoader::getInstance()->LoadFromFile(QStringLiteral("config.cfg"), m_dir.path());
        QVERIFY(config());
        // The hook captures this and is therefore removed in cleanupTestCase(), before the test
        // object goes away.
        CustomMegBox::setAnswerHook([this](const QString &title, const QString &text) {
            m_boxes << title + QLatin1Char('|') + text;
            return 1;
        });
    }

    // Qt Test calls this before each test function and before each data row, so keys applied by
    // one test do not reach the next.
    void init()
    {
        setConfigTexts(config(), Defaults);
        m_boxes.clear();
    }

    void cleanupTestCase() { CustomMegBox::setAnswerHook(nullptr); }

    // A failingRow of -1 stands for a passing set with no message. Otherwise it names the first
    // row that fails, which need not be the row that was changed.
    void fullCheck_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("failingRow");

        // Starts from the defaults and replaces the listed rows, so a data row shows just what
        // differs.
        auto with = [](QList<QPair<int, QString>> changes) {
            QStringList texts = Defaults;
            for (const auto &change : changes)
                texts[change.first] = change.second;
            return texts;
        };
        // Up and Down are side keys here and also second keys of the regulate combinations, and
        // the set still passes: a combination collides through its first key.
        QTest::newRow("defaults") << Defaults << QString() << -1;
        QTest::newRow("Ctrl+2") << with({{0, "Ctrl+2"}}) << QString() << -1;
        QTest::newRow("mode empty") << with({{0, ""}}) << "模式选择快捷键不可为空！" << 0;
        QTest::newRow("mode unknown") << with({{0, "Space"}}) << "模式选择快捷键设置无效！" << 0;
        // "1" is the first key of both default regulate combinations.
        QTest::newRow("mode = regulate's key") << with({{0, "1"}}) << "模式选择快捷键设置重复！" << 0;
        QTest::newRow("mode = a side key") << with({{0, "Up"}}) << "模式选择快捷键设置重复！" << 0;
        QTest::newRow("side empty") << with({{1, ""}}) << "边缝选择快捷键不可为空！" << 1;
        QTest::newRow("side three") << with({{1, "Up,Down,Left"}}) << "边缝选择快捷键设置无效！" << 1;
        // This is the text an editor holds after three of four side keys, so an unfinished entry
        // has to fail.
        QTest::newRow("side trailing comma") << with({{1, "Up,Down,Left,"}}) << "边缝选择快捷键设置无效！" << 1;
        // Names are case-sensitive: "right" is not the key Right.
        QTest::newRow("side unknown") << with({{1, "Up,Down,Left,right"}}) << "边缝选择快捷键设置无效！" << 1;
        // The collision is between side and erase selected and is reported for the earlier row.
        QTest::newRow("side = erase") << with({{1, "F1,Down,Left,Right"}}) << "边缝选择快捷键设置重复！" << 1;
        // Five alternatives would not give the four selection keys.
        QTest::newRow("side five") << with({{1, "Up,Down,Left,Right,A"}}) << "边缝选择快捷键设置无效！" << 1;
        QTest::newRow("regulate empty") << with({{2, ""}}) << "边缝调节快捷键不可为空！" << 2;
        QTest::newRow("regulate one") << with({{2, "1+Up"}}) << "边缝调节快捷键设置无效！" << 2;
        // Two parts are not enough; each has to be a combination joined by "+".
        QTest::newRow("regulate without +") << with({{2, "Up,Down"}}) << "边缝调节快捷键设置无效！" << 2;
        QTest::newRow("regulate three") << with({{2, "1+Up,1+Down,1+Left"}}) << "边缝调节快捷键设置无效！" << 2;
        // A combination has two keys, so "1+2+Up" is one too many.
        QTest::newRow("regulate three keys") << with({{2, "1+2+Up,1+Down"}}) << "边缝调节快捷键设置无效！" << 2;
        QTest::newRow("regulate key = mode") << with({{0, "3"}, {2, "3+Up,3+Down"}}) << "模式选择快捷键设置重复！"
                                             << 0;
        // Held for a combination, an erase key erases and the combination
        // never completes.
        QTest::newRow("regulate key = erase selected")
            << with({{2, "F1+Up,F1+Down"}}) << "边缝调节快捷键设置重复！" << 2;
        QTest::newRow("regulate key = erase all") << with({{2, "F4+Up,F4+Down"}}) << "边缝调节快捷键设置重复！" << 2;
        // The same collision from the other side: the erase key moves to the combination's key,
        // and row 2 is still the one reported.
        QTest::newRow("erase = a regulate key")
            << with({{2, "F2+Up,F2+Down"}, {3, "F2"}}) << "边缝调节快捷键设置重复！" << 2;
        QTest::newRow("erase selected unknown") << with({{3, "F11"}}) << "清除选中边缝效果快捷键设置无效！" << 3;
        // The changed row is 4, but row 3 is examined first and meets the same F1.
        QTest::newRow("both erase F1") << with({{4, "F1"}}) << "清除选中边缝效果快捷键设置重复！" << 3;
        QTest::newRow("erase all empty") << with({{4, ""}}) << "清除所有边缝效果快捷键不可为空！" << 4;
        // F5 is shared by rows 0 and 4, and the message is for the mode.
        QTest::newRow("erase all = mode") << with({{0, "F5"}, {4, "F5"}}) << "模式选择快捷键设置重复！" << 0;
        // Rows 1, 3 and 4 are all wrong; the check stops at row 1 and one message appears.
        QTest::newRow("several: first row only") << with({{1, "Up"}, {3, ""}, {4, ""}}) << "边缝选择快捷键设置无效！"
                                                 << 1;
    }

    void fullCheck()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        QFETCH(int, failingRow);
        SeamShortCutKeyDialog dialog;
        dialog.initSeamShortCutKeyData();
        // All editors start out red, so a row that turns normal was examined and passed, while a
        // row not reached keeps its red.
        const QString error = SeamShortCutKeyDialog::editorErrorStyle();
        for (int row = 0; row < 5; ++row)
            dialog.editor(row)->setStyleSheet(error);
        setEditors(dialog, texts);

        QCOMPARE(dialog.judgetCurrentKeyIsValid(), failingRow < 0);
        // One box at most, even when several rows are wrong.
        QCOMPARE(m_boxes, failingRow < 0 ? QStringList() : QStringList({"提示|" + message}));
        for (int row = 0; row < 5; ++row) {
            // Rows before the failing one passed; the failing one shows red
            // unless it is empty; the rows after it are not examined.
            const QString style = dialog.editor(row)->styleSheet();
            if (failingRow < 0 || row < failingRow)
                QCOMPARE(style, SeamShortCutKeyDialog::editorNormalStyle());
            else
                QCOMPARE(style, error);
        }
    }

    // Apply writes the texts to the configuration and rebuilds the model, but leaves the dialog
    // open. A later cancel drops just what was typed after it.
    void applyStoresAndKeepsTheDialogOpen()
    {
        SeamShortCutKeyDialog dialog;
        dialog.initSeamShortCutKeyData();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        setEditors(dialog, {"3", "W,S,A,D", "Q+Up,Q+Down", "F2", "F5"});
        // Placed by hand so that a successful apply can be seen to clear it.
        dialog.tipLabel()->setText("tip");
        QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.tipLabel()->text().isEmpty());
        QCOMPARE(configTexts(config()), QStringList({"3", "W,S,A,D", "Q+Up,Q+Down", "F2", "F5"}));
        const SeamKeyMapModel model = dialog.getKeyMapModel();
        // Position 3 of "W,S,A,D" is D, and position 1 of the regulate text is Q with Down.
        QCOMPARE(model.value(KeySideSelected).value(3), QList<Qt::Key>({Qt::Key_D}));
        QCOMPARE(model.value(KeySideRegulate).value(1), QList<Qt::Key>({Qt::Key_Q, Qt::Key_Down}));

        // Cancel afterwards leaves the applied keys in force.
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        // These texts are typed after the apply and never applied, so cancel has to discard them.
        setEditors(dialog, Defaults);
        QTest::mouseClick(dialog.dialogCancelButton(), Qt::LeftButton);
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(configTexts(config()).at(0), QStringLiteral("3"));
        QCOMPARE(dialog.getKeyMapModel(), model);
        // Loading again brings back the applied texts, not the defaults left in the editors.
        dialog.initSeamShortCutKeyData();
        QCOMPARE(dialog.editor(1)->text(), QStringLiteral("W,S,A,D"));
    }

    void failedOkStaysOpenAndStoresNothing()
    {
        SeamShortCutKeyDialog dialog;
        dialog.initSeamShortCutKeyData();
        const SeamKeyMapModel before = dialog.getKeyMapModel();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        // Both erase commands ask for F1, so the full check fails.
        setEditors(dialog, {"2", "Up,Down,Left,Right", "1+Up,1+Down", "F1", "F1"});
        QTest::mouseClick(dialog.dialogOkButton(), Qt::LeftButton);
        QCOMPARE(accepted.count(), 0);
        QVERIFY(dialog.isVisible());
        QCOMPARE(m_boxes.size(), 1);
        // Neither the configuration nor the model is touched when the check fails.
        QCOMPARE(configTexts(config()), Defaults);
        QCOMPARE(dialog.getKeyMapModel(), before);

        // The same dialog can be corrected and confirmed; no new one is needed after a failure.
        dialog.editor(4)->setText("F4");
        QTest::mouseClick(dialog.dialogOkButton(), Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void restoreDefaultsThenCancelChangesNothing()
    {
        const QStringList stored = {"3", "W,S,A,D", "Q+Up,Q+Down", "F2", "F5"};
        // All five differ from the defaults, so an unwanted write of the defaults would show.
        setConfigTexts(config(), stored);
        SeamShortCutKeyDialog dialog;
        dialog.initSeamShortCutKeyData();
        const SeamKeyMapModel before = dialog.getKeyMapModel();
        dialog.editor(0)->setStyleSheet(SeamShortCutKeyDialog::editorErrorStyle());
        // Fills the editors and resets their look; nothing is stored until the dialog is applied
        // or confirmed.
        QTest::mouseClick(dialog.restoreDefaultButton(), Qt::LeftButton);
        for (int row = 0; row < 5; ++row) {
            QCOMPARE(dialog.editor(row)->text(), Defaults.at(row));
            QCOMPARE(dialog.editor(row)->styleSheet(), SeamShortCutKeyDialog::editorNormalStyle());
        }
        QTest::mouseClick(dialog.dialogCancelButton(), Qt::LeftButton);
        // The stored texts and the model are what they were before the button was pressed.
        QCOMPARE(configTexts(config()), stored);
        QCOMPARE(dialog.getKeyMapModel(), before);
        dialog.initSeamShortCutKeyData();
        QCOMPARE(dialog.editor(2)->text(), QStringLiteral("Q+Up,Q+Down"));
    }

    void loadedTextsBuildTheModelCommandByCommand()
    {
        // An edited configuration: the commands that parse keep their keys.
        setConfigTexts(config(), {"", "Up,Down,Left,Right,A", "1+Up,1+Down", "F1", "F4"});
        SeamShortCutKeyDialog dialog;
        dialog.initSeamShortCutKeyData();
        const SeamKeyMapModel model = dialog.getKeyMapModel();
        // The empty mode and the five sides drop out of the model, while the other commands keep
        // their keys.
        QVERIFY(!model.contains(KeySelectMode));
        QVERIFY(!model.contains(KeySideSelected));
        QCOMPARE(model.value(KeyEraseAllData).value(0), QList<Qt::Key>({Qt::Key_F4}));
        QCOMPARE(model.value(KeySideRegulate).size(), 2);
        // The editor shows the stored text as it is, although the model has no entry for it, so
        // the user can correct it.
        QCOMPARE(dialog.editor(1)->text(), QStringLiteral("Up,Down,Left,Right,A"));
    }

    void withoutConfigurationNothingIsStored()
    {
        SystemConfigLoader::deleteInstance();
        // The new loader has no configuration until a file is loaded.
        QVERIFY(!SystemConfigLoader::getInstance()->getSystemConfig());
        SeamShortCutKeyDialog dialog;
        dialog.initSeamShortCutKeyData();
        // Without a configuration the dialog falls back to the default texts and builds the model
        // from them.
        QCOMPARE(dialog.editor(1)->text(), Defaults.at(1));
        QCOMPARE(dialog.getKeyMapModel().value(KeySideSelected).size(), 4);
        dialog.editor(0)->setText("3");
        dialog.slot_apply(); // must not crash; the model follows
        QCOMPARE(dialog.getKeyMapModel().value(KeySelectMode).value(0), QList<Qt::Key>({Qt::Key_3}));
        // Later tests need this: init() writes to config() without testing for null.
        SystemConfigLoader::getInstance()->LoadFromFile(QStringLiteral("config.cfg"), m_dir.path());
        QVERIFY(config());
    }

    // The steps build on each other: each accepted key changes an editor, and the next key is
    // judged against the texts now in the editors, not against the stored ones. Moving or removing
    // a step changes what the following ones meet.
    void liveCheckAnswersTheEditor()
    {
        SeamShortCutKeyDialog dialog;
        dialog.initSeamShortCutKeyData();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Mode "1" collides with the first key of the regulate combination,
        // "Up" with a side key.
        for (Qt::Key key : {Qt::Key_1, Qt::Key_Up}) {
            // The text stays "2", as a rejected proposal is not taken over.
            QTest::keyClick(dialog.editor(0), key);
            QCOMPARE(dialog.editor(0)->text(), QStringLiteral("2"));
            QCOMPARE(dialog.tipLabel()->text(), QStringLiteral("提示：此键重复设置."));
        }
        // 3 is free, so it becomes the mode key and the tip is cleared.
        QTest::keyClick(dialog.editor(0), Qt::Key_3);
        QCOMPARE(dialog.editor(0)->text(), QStringLiteral("3"));
        QVERIFY(dialog.tipLabel()->text().isEmpty());
        // F1 is taken by erase selected; F2 is free.
        QTest::keyClick(dialog.editor(4), Qt::Key_F1);
        QCOMPARE(dialog.editor(4)->text(), QStringLiteral("F4"));
        // From here on F2 belongs to erase all, which the side check at the end relies on.
        QTest::keyClick(dialog.editor(4), Qt::Key_F2);
        QCOMPARE(dialog.editor(4)->text(), QStringLiteral("F2"));
        // Regulate with the mode key as its first key.
        QTest::keyClick(dialog.editor(2), Qt::Key_3);
        // 3 has been the mode key since the step above, though nothing was applied, so it cannot
        // start a combination.
        QCOMPARE(dialog.editor(2)->text(), QStringLiteral("1+Up,1+Down"));
        QTest::keyClick(dialog.editor(2), Qt::Key_Q);
        QCOMPARE(dialog.editor(2)->text(), QStringLiteral("Q+Up,Q+Down"));
        // An erase key cannot start a combination, nor a combination's key
        // erase.
        QTest::keyClick(dialog.editor(2), Qt::Key_F1);
        QCOMPARE(dialog.editor(2)->text(), QStringLiteral("Q+Up,Q+Down"));
        QCOMPARE(dialog.tipLabel()->text(), QStringLiteral("提示：此键重复设置."));
        // Erase selected moves to F5, which frees F1. The combinations then take F6, and so F6 is
        // refused for erase selected, which stays at F5.
        QTest::keyClick(dialog.editor(3), Qt::Key_F5);
        QTest::keyClick(dialog.editor(2), Qt::Key_F6);
        QTest::keyClick(dialog.editor(3), Qt::Key_F6);
        QCOMPARE(dialog.editor(3)->text(), QStringLiteral("F5"));
        // Puts Q and F1 back for the two rows.
        QTest::keyClick(dialog.editor(2), Qt::Key_Q);
        QTest::keyClick(dialog.editor(3), Qt::Key_F1);
        // Side selection: F2 is now erase all.
        dialog.editor(1)->clear();
        QTest::keyClick(dialog.editor(1), Qt::Key_F2);
        QVERIFY(dialog.editor(1)->text().isEmpty());
        // W is unused, and the comma shows that more side keys are expected.
        QTest::keyClick(dialog.editor(1), Qt::Key_W);
        QCOMPARE(dialog.editor(1)->text(), QStringLiteral("W,"));
    }

    void escapeAndReturnDoNothing()
    {
        SeamShortCutKeyDialog dialog;
        dialog.initSeamShortCutKeyData();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // QDialog emits finished() for accepting and for rejecting, so one spy covers both ways of
        // closing.
        QSignalSpy finished(&dialog, &QDialog::finished);
        // A plain QDialog rejects on Escape and presses its default button on Return or Enter;
        // this dialog has to ignore all three.
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(&dialog, key);
        // Escape inside an editor only gives its tip.
        QTest::keyClick(dialog.editor(3), Qt::Key_Escape);
        // The editor takes the key itself and answers with the tip for unsupported keys.
        QCOMPARE(dialog.tipLabel()->text(), QStringLiteral("提示：不支持此键作为快捷键."));
        QCOMPARE(finished.count(), 0);
        QVERIFY(dialog.isVisible());
    }

    void commandTextsElideWithATip()
    {
        SeamShortCutKeyDialog dialog;
        QTableWidget *table = dialog.tableWidget();
        // At the initial width the text fits and needs no tip.
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("边缝调节"));
        QVERIFY(table->item(2, 0)->toolTip().isEmpty());
        // A command text wider than its column.
        table->setColumnWidth(0, 20);
        // Fits the texts to the present column width. The tool tip then carries the full text and
        // the cell a shortened one.
        dialog.updateLanguage();
        QCOMPARE(table->item(2, 0)->toolTip(), QStringLiteral("边缝调节"));
        QVERIFY(table->item(2, 0)->text() != QStringLiteral("边缝调节"));
        // Shown elided; back at full width, the tip goes again.
        table->setColumnWidth(0, 253);
        dialog.updateLanguage();
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("边缝调节"));
        QVERIFY(table->item(2, 0)->toolTip().isEmpty());
    }

    void tableHighlightsPressedAndHoveredRows()
    {
        SeamShortCutKeyDialog dialog;
        dialog.initSeamShortCutKeyData();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ShortcutKeysQTableWidget *table = dialog.tableWidget();
        ShortcutKeysTableWidgetDelegate *delegate = table->getKeysTableWidgetDelegate();
        QSignalSpy pressedRow(table, &ShortcutKeysQTableWidget::signal_tableWidgetPressRow);
        // Expected backgrounds for the pressed row, the hovered row and the rest.
        const QColor dark(23, 23, 25), hover(70, 80, 87), normal(41, 42, 48);
        const QStyle::State enabled = QStyle::State_Enabled;

        // The command cell of row 2: that row's editor is the editable one.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualRect(table->model()->index(2, 0)).center());
        // A press on the cell is signalled once with its row, and that row becomes the edit row.
        QCOMPARE(pressedRow.count(), 1);
        QCOMPARE(pressedRow.at(0).at(0).toInt(), 2);
        QCOMPARE(delegate->backgroundColor(2, enabled), dark);
        // Row 2 alone is editable; the other four editors are read-only.
        for (int row = 0; row < 5; ++row)
            QCOMPARE(dialog.editor(row)->isReadOnly(), row != 2);

        // Then the editor of row 4: row 4 dark, row 2 back to normal.
        QTest::mouseClick(dialog.editor(4), Qt::LeftButton);
        // Pressing inside an editor moves the edit row too, and the former one loses its dark
        // background.
        QCOMPARE(delegate->backgroundColor(4, enabled), dark);
        QCOMPARE(delegate->backgroundColor(2, enabled), normal);

        // Hovering row 1 through its editor; the pressed row keeps its dark.
        QTest::mouseMove(dialog.editor(1), QPoint(5, 5));
        // The hover follows the mouse move through the event loop, hence the retry.
        QTRY_COMPARE(delegate->hoverRow(), 1);
        QCOMPARE(delegate->backgroundColor(1, enabled), hover);
        // Row 4 is now both pressed and hovered, and the pressed colour wins.
        delegate->setHoverRow(4);
        QCOMPARE(delegate->backgroundColor(4, enabled), dark);

        // Below the last row: no edit row and no signal; leaving clears the hover.
        table->setFixedHeight(400);
        // With the height fixed at 400 there is free space below the fifth row, and a point 3
        // pixels above the lower edge lies in it.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, table->viewport()->height() - 3));
        QCOMPARE(pressedRow.count(), 1);
        // -1 stands for no row, for the edit row here and for the hover row below.
        QCOMPARE(delegate->editRow(), -1);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(table, &leave);
        QCOMPARE(delegate->hoverRow(), -1);

        // The painted cells carry these colours.
        delegate->setEditRow(0, false);
        // Checks the drawn picture, since the colours above were just asked from the delegate. The
        // sampled point lies 3 pixels in from the cell's corner, away from its centre.
        const QImage picture = table->viewport()->grab().toImage();
        const QRect cell = table->visualRect(table->model()->index(0, 0));
        QCOMPARE(QColor(picture.pixel(cell.left() + 3, cell.top() + 3)), dark);
        const QRect other = table->visualRect(table->model()->index(3, 0));
        QCOMPARE(QColor(picture.pixel(other.left() + 3, other.top() + 3)), normal);
    }
};

// Creates the application object that the dialogs and their events need.
QTEST_MAIN(tst_SeamShortCutKeyDialog)
#include "tst_seamshortcutkeydialog.moc"
