// The key capturing editor of the seam shortcuts, driven by real key events:
// the texts it proposes, the tips it gives and the keys it lets through.
#include "lineedit.h"
#include "validkeysdata.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// Feeds key events to a LineEdit and checks what comes back: a proposed text, a tip or an edited
// text. Editor stands in for the dialog: it hands over the key tables, records the two signals and
// answers a proposal at once through keyTextDisplay() with the verdict in accept. A key thus
// either becomes a proposal, which is then accepted or rejected, or is refused by the editor
// itself with a tip and no proposal. The data-driven pairs cover these two outcomes, and the
// remaining tests cover deletion, missing tables, counting and the mouse.
struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
using KeyPresses = QList<KeyPress>;

// An editor with the tables, answered like the dialog with a fixed verdict.
struct Editor {
    // The tables are optional so that a test can see an editor that knows no keys. The connections
    // capture this, so an Editor has to stay where it was built; a copy or move would leave them
    // pointing at the old object.
    explicit Editor(KeyLineEditType type, int limit = 1, const QString &text = QString(), bool tables = true)
        : edit(text, type, limit)
    {
        if (tables) {
            ValidKeysData data;
            edit.setAllKeysValueMap(data.getMapKeysValue());
            edit.setUnsupportedKeysValueMap(data.getUnusedSingleKeyMapValue());
            edit.setFKeysValueMap(data.getMapFKeysValue());
            edit.setDirectionKeysValueMap(data.getMapDirectionKeysValue());
            edit.setDeleteKeysValueMap(data.getMapDeleteKeysValue());
        }
        // The answer is given inside the signal, so the text and the tip are final when press()
        // returns. A failing QCOMPARE leaves just this lambda: the proposal is then neither
        // recorded nor answered, and the test's own checks fail afterwards.
        QObject::connect(&edit, &LineEdit::signal_judgetKeyIsValid, [this](KeyLineEditType t, const QString &s) {
            QCOMPARE(t, edit.type());
            proposals << s;
            edit.keyTextDisplay(accept, s);
        });
        QObject::connect(&edit, &LineEdit::signal_keyTips, [this](const QString &tip) { tips << tip; });
    }
    // Sends the events straight to the editor, so it needs neither to be shown nor to have the
    // focus. sendEvent() delivers synchronously and takes no ownership, which is why the events
    // can live on the stack.
    void press(const KeyPresses &keys)
    {
        // One event per key with its modifiers held, as a keyboard sends a
        // combination whose modifiers are already down.
        for (const KeyPress &k : keys) {
            QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers);
            QApplication::sendEvent(&edit, &press);
            QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers);
            QApplication::sendEvent(&edit, &release);
        }
    }
    LineEdit edit;
    // Read anew for each proposal, so a test can change the verdict between two presses.
    bool accept = true;
    // Texts put up for judgement, whether accepted or not; a key the editor refuses by itself adds
    // nothing here.
    QStringList proposals;
    // Tips in the order given, including the empty one that clears the display after an accepted
    // text.
    QStringList tips;
};

// The tip for a key the editor cannot use for its type.
const QString NotSupported = QStringLiteral("提示：不支持此键作为快捷键.");
// The tip both for a rejected proposal and for a side key that the text already holds.
const QString Duplicate = QStringLiteral("提示：此键重复设置.");

} // namespace

// Lets the key list travel in a QVariant, as the test data columns need. The macro specialises a
// Qt template and therefore stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(KeyPresses)

class tst_SeamKeyLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void proposals_data()
    {
        QTest::addColumn<KeyLineEditType>("type");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("start");
        QTest::addColumn<KeyPresses>("keys");
        QTest::addColumn<QString>("text");

        const auto none = Qt::NoModifier;
        const auto shift = Qt::ShiftModifier;
        const auto ctrl = Qt::ControlModifier;
        const auto alt = Qt::AltModifier;
        QTest::newRow("mode 2") << KeySelectMode << 1 << "" << KeyPresses{{Qt::Key_2, none}} << "2";
        QTest::newRow("mode Shift+2") << KeySelectMode << 1 << "" << KeyPresses{{Qt::Key_2, shift}} << "Shift+2";
        QTest::newRow("mode E") << KeySelectMode << 1 << "" << KeyPresses{{Qt::Key_E, none}} << "E";
        QTest::newRow("mode Ctrl+A") << KeySelectMode << 1 << "" << KeyPresses{{Qt::Key_A, ctrl}} << "Ctrl+A";
        QTest::newRow("mode Alt+A") << KeySelectMode << 1 << "" << KeyPresses{{Qt::Key_A, alt}} << "Alt+A";
        // The order of the modifier names is part of the expected text and differs by combination:
        // Ctrl comes first with Shift alone, Shift comes first when all three are held.
        QTest::newRow("mode Shift+Ctrl+A")
            << KeySelectMode << 1 << "" << KeyPresses{{Qt::Key_A, shift | ctrl}} << "Ctrl+Shift+A";
        QTest::newRow("mode Ctrl+Alt+A")
            << KeySelectMode << 1 << "" << KeyPresses{{Qt::Key_A, ctrl | alt}} << "Ctrl+Alt+A";
        QTest::newRow("mode all three")
            << KeySelectMode << 1 << "" << KeyPresses{{Qt::Key_A, shift | ctrl | alt}} << "Shift+Ctrl+Alt+A";
        QTest::newRow("mode replaces") << KeySelectMode << 1 << "2" << KeyPresses{{Qt::Key_3, none}} << "3";

        // The side rows take growing prefixes of this list: mid(0, 2) presses Up and then Down.
        const KeyPresses arrows = {{Qt::Key_Up, none}, {Qt::Key_Down, none}, {Qt::Key_Left, none},
                                   {Qt::Key_Right, none}};
        // A comma follows the name until the limit is reached. With limit 4 the text grows from
        // "Up," to "Up,Down," and "Up,Down,Left,", and the fourth name closes it without a comma.
        QTest::newRow("side Up") << KeySideSelected << 4 << "" << arrows.mid(0, 1) << "Up,";
        QTest::newRow("side Up Down") << KeySideSelected << 4 << "" << arrows.mid(0, 2) << "Up,Down,";
        QTest::newRow("side three") << KeySideSelected << 4 << "" << arrows.mid(0, 3) << "Up,Down,Left,";
        QTest::newRow("side four") << KeySideSelected << 4 << "" << arrows << "Up,Down,Left,Right";
        // Four names fill the text, so the fifth press drops them and begins again with "F,".
        QTest::newRow("side fifth starts over")
            << KeySideSelected << 4 << "" << (arrows + KeyPresses{{Qt::Key_F, none}}) << "F,";
        // Side keys are stored without modifiers, so Shift+A gives plain A.
        QTest::newRow("side Shift+A") << KeySideSelected << 4 << "" << KeyPresses{{Qt::Key_A, shift}} << "A,";
        // The new name is appended to the text as it stands; no comma is put in front of it.
        QTest::newRow("side by hand Up,Dow")
            << KeySideSelected << 4 << "Up,Dow" << KeyPresses{{Qt::Key_Left, none}} << "Up,DowLeft,";
        // The empty part between the two commas counts as a key, so the start text already holds
        // three and Left, as the fourth, gets no trailing comma.
        QTest::newRow("side by hand Up,,Down,")
            << KeySideSelected << 4 << "Up,,Down," << KeyPresses{{Qt::Key_Left, none}} << "Up,,Down,Left";

        // One key yields both combinations at once, paired with Up and with Down.
        QTest::newRow("regulate 1") << KeySideRegulate << 2 << "" << KeyPresses{{Qt::Key_1, none}} << "1+Up,1+Down";
        QTest::newRow("regulate Shift")
            << KeySideRegulate << 2 << "" << KeyPresses{{Qt::Key_Shift, shift}} << "Shift+Up,Shift+Down";
        QTest::newRow("erase F4") << KeyEraseSelectedData << 1 << "" << KeyPresses{{Qt::Key_F4, none}} << "F4";
        // Erase texts drop held modifiers as well: Ctrl+F4 is proposed as F4.
        QTest::newRow("erase Ctrl+F4") << KeyEraseAllData << 1 << "" << KeyPresses{{Qt::Key_F4, ctrl}} << "F4";
        QTest::newRow("erase Shift+F4") << KeyEraseAllData << 1 << "" << KeyPresses{{Qt::Key_F4, shift}} << "F4";
    }

    void proposals()
    {
        QFETCH(KeyLineEditType, type);
        QFETCH(int, limit);
        QFETCH(QString, start);
        QFETCH(KeyPresses, keys);
        QFETCH(QString, text);
        Editor e(type, limit, start);
        e.press(keys);
        // One proposal per press: no key was refused and none was proposed twice. It also guards
        // the last() calls below, which need a filled list.
        QCOMPARE(e.proposals.size(), keys.size());
        QCOMPARE(e.proposals.last(), text);
        QCOMPARE(e.edit.text(), text);
        QCOMPARE(e.tips.last(), QString()); // an accepted text clears the tip
    }

    // The start texts are not empty, so a refusal that altered or cleared the text would show.
    void refusals_data()
    {
        QTest::addColumn<KeyLineEditType>("type");
        QTest::addColumn<QString>("start");
        QTest::addColumn<KeyPresses>("keys");
        QTest::addColumn<QString>("tip");

        const auto none = Qt::NoModifier;
        const auto shift = Qt::ShiftModifier;
        // Shift is refused with these keys although Shift+2 is accepted and plain E is too.
        for (Qt::Key key : {Qt::Key_E, Qt::Key_H, Qt::Key_F1})
            QTest::addRow("mode Shift+%d", int(key)) << KeySelectMode << "2" << KeyPresses{{key, shift}} << NotSupported;
        QTest::newRow("mode Shift+Alt+A")
            << KeySelectMode << "2" << KeyPresses{{Qt::Key_A, shift | Qt::AltModifier}} << NotSupported;
        // Two causes lead to the same tip: Ctrl, Shift and Alt are in the table of keys not
        // allowed alone, while Space, F11, Return and Escape have no name in the table of all
        // keys.
        for (Qt::Key key : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt, Qt::Key_Space, Qt::Key_F11, Qt::Key_Return,
                            Qt::Key_Escape})
            QTest::addRow("mode key %d", int(key)) << KeySelectMode << "2" << KeyPresses{{key, none}} << NotSupported;
        QTest::newRow("side Up again")
            << KeySideSelected << "Up,Down," << KeyPresses{{Qt::Key_Up, none}} << Duplicate;
        QTest::newRow("side Shift") << KeySideSelected << "Up," << KeyPresses{{Qt::Key_Shift, shift}} << NotSupported;
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
            QTest::addRow("regulate arrow %d", int(key))
                << KeySideRegulate << "1+Up,1+Down" << KeyPresses{{key, none}} << NotSupported;
        // F11 has no name in the tables; A and Ctrl have one but are not function keys.
        for (Qt::Key key : {Qt::Key_F11, Qt::Key_A, Qt::Key_Control})
            QTest::addRow("erase %d", int(key)) << KeyEraseAllData << "F4" << KeyPresses{{key, none}} << NotSupported;
    }

    void refusals()
    {
        QFETCH(KeyLineEditType, type);
        QFETCH(QString, start);
        QFETCH(KeyPresses, keys);
        QFETCH(QString, tip);
        // The limit follows from the type: 4 side keys, 2 regulate combinations, otherwise 1.
        Editor e(type, type == KeySideSelected ? 4 : type == KeySideRegulate ? 2 : 1, start);
        e.press(keys);
        // The editor refuses these keys before asking for a verdict.
        QVERIFY(e.proposals.isEmpty());
        QCOMPARE(e.tips, QStringList({tip}));
        QCOMPARE(e.edit.text(), start);
    }

    void rejectedProposalKeepsTextAndLook()
    {
        Editor e(KeySelectMode, 1, "2");
        const QString red = QStringLiteral("color:rgb(237,69,69);");
        // Set by hand, so that the checks below can tell an untouched look from a reset one.
        e.edit.setStyleSheet(red);
        e.accept = false;
        e.press({{Qt::Key_3, Qt::NoModifier}});
        QCOMPARE(e.proposals, QStringList({"3"}));
        QCOMPARE(e.tips, QStringList({Duplicate}));
        QCOMPARE(e.edit.text(), QStringLiteral("2"));
        QCOMPARE(e.edit.styleSheet(), red);
        e.accept = true;
        e.press({{Qt::Key_4, Qt::NoModifier}});
        QCOMPARE(e.edit.text(), QStringLiteral("4"));
        QCOMPARE(e.edit.styleSheet(), LineEdit::normalStyle());
    }

    void deleteKeysEditTheText()
    {
        for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Enter}) {
            Editor e(KeySideSelected, 4, "Up,Down,");
            e.edit.setStyleSheet(QStringLiteral("color:rgb(237,69,69);"));
            // Backspace removes the character before the cursor and Delete the one after it, so
            // the cursor goes to the end or to the start to leave each something to remove.
            e.edit.setCursorPosition(key == Qt::Key_Delete ? 0 : e.edit.text().size());
            // The Enter of the numeric keypad arrives with KeypadModifier set.
            e.press({{key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier}});
            QVERIFY(e.tips.isEmpty());
            QVERIFY(e.proposals.isEmpty());
            QCOMPARE(e.edit.styleSheet(), LineEdit::normalStyle());
            // Deleting works by character, not by key name: Backspace takes the last comma, Delete
            // the "U" of "Up".
            if (key == Qt::Key_Backspace)
                QCOMPARE(e.edit.text(), QStringLiteral("Up,Down"));
            if (key == Qt::Key_Delete)
                QCOMPARE(e.edit.text(), QStringLiteral("p,Down,"));
        }
    }

    void typedCharactersNeverReachTheText()
    {
        // A read-only editor captures keys all the same.
        Editor e(KeySelectMode, 1, "2");
        e.edit.setReadOnly(true);
        e.press({{Qt::Key_5, Qt::NoModifier}});
        QCOMPARE(e.edit.text(), QStringLiteral("5"));
        e.accept = false;
        QTest::keyClicks(&e.edit, "xy");
        QCOMPARE(e.edit.text(), QStringLiteral("5"));
    }

    void editorWithoutTablesRefusesEverything()
    {
        Editor e(KeySideSelected, 4, "Up,", false);
        // Backspace is refused too, since the delete keys are known from a table as well.
        e.press({{Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Backspace, Qt::NoModifier}});
        QVERIFY(e.proposals.isEmpty());
        QCOMPARE(e.tips, QStringList({NotSupported, NotSupported}));
        QCOMPARE(e.edit.text(), QStringLiteral("Up,"));
    }

    void counting()
    {
        // Parts between commas are counted. A trailing comma opens no new part, but an empty part
        // in the middle counts, so "Up,,Down" gives 3.
        QCOMPARE(LineEdit::getSideSelectedValidKeyCount(""), 0);
        QCOMPARE(LineEdit::getSideSelectedValidKeyCount("Up"), 1);
        QCOMPARE(LineEdit::getSideSelectedValidKeyCount("Up,Down,"), 2);
        QCOMPARE(LineEdit::getSideSelectedValidKeyCount("Up,,Down"), 3);
        // False means the name is already in the text. The comparison is case-sensitive, so "up"
        // is new beside "Up".
        QVERIFY(!LineEdit::judgeSideSelectedIsValid("Up,Down,", "Up"));
        QVERIFY(LineEdit::judgeSideSelectedIsValid("Up,Down,", "up"));
    }

    void mouseSignalsAndFocus()
    {
        Editor e(KeySelectMode, 1, "2");
        e.edit.setReadOnly(true);
        e.edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e.edit));
        QSignalSpy moved(&e.edit, &LineEdit::signal_lineEditMove);
        QSignalSpy pressed(&e.edit, &LineEdit::signal_lineEditPress);
        QTest::mouseMove(&e.edit, QPoint(5, 5));
        // The move may arrive later through the event loop and more than once, hence the retry and
        // the lower bound.
        QTRY_VERIFY(moved.count() >= 1);
        QTest::mousePress(&e.edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(pressed.count(), 1);
        // The press itself makes a read-only editor editable.
        QVERIFY(!e.edit.isReadOnly());
        QTest::mouseRelease(&e.edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
};

QTEST_MAIN(tst_SeamKeyLineEdit)
#include "tst_seamkeylineedit.moc"
