// The key tables of the seam shortcuts and the one parser from shortcut
// texts to the key map model.
#include "seamkeytext.h"
#include "validkeysdata.h"

#include <QTest>

// Pins down the key tables and the conversion of five shortcut texts into a key map model.
// ValidKeysData supplies the tables, SeamKeyText::buildKeyMap() looks up the names in the texts
// there, and seamKeyAt() reads single keys from the result. The model maps a command to numbered
// alternatives, and each alternative to a list of keys. The declaration lets such a model be a
// test data column.
Q_DECLARE_METATYPE(SeamKeyMapModel)

class tst_SeamKeyTables : public QObject
{
    Q_OBJECT

private slots:
    // QMap iterates in ascending key order, so values() follows the numbers of Qt::Key and the
    // expected list has to be written in that order.
    void tablesInKeyOrder()
    {
        ValidKeysData data;
        const QMap<Qt::Key, QString> all = data.getMapKeysValue();
        // 3 signs + 10 digits + 26 letters + 4 arrows + 3 modifiers + 10 function keys = 56.
        QCOMPARE(all.size(), 56);
        QStringList expected = {"*", "-", "/"};
        for (char c = '0'; c <= '9'; ++c)
            expected << QString(QLatin1Char(c));
        for (char c = 'A'; c <= 'Z'; ++c)
            expected << QString(QLatin1Char(c));
        expected << "Left" << "Up" << "Right" << "Down" << "Shift" << "Ctrl" << "Alt";
        for (int i = 1; i <= 10; ++i)
            expected << QStringLiteral("F%1").arg(i);
        QCOMPARE(all.values(), expected);

        QCOMPARE(data.getUnusedSingleKeyMapValue().values(), QStringList({"Shift", "Ctrl", "Alt"}));
        QCOMPARE(data.getMapFKeysValue().size(), 10);
        QCOMPARE(data.getMapDirectionKeysValue().values(), QStringList({"Left", "Up", "Right", "Down"}));
        QCOMPARE(data.getMapDeleteKeysValue().keys(),
                 QList<Qt::Key>({Qt::Key_Backspace, Qt::Key_Enter, Qt::Key_Delete}));
        // The special tables are subsets of the all-keys table under the same names.
        for (const auto &table : {data.getUnusedSingleKeyMapValue(), data.getMapFKeysValue(),
                                  data.getMapDirectionKeysValue()}) {
            // An editor may find a key in a special table and its name in the full one, so the
            // names have to agree.
            for (auto it = table.cbegin(); it != table.cend(); ++it)
                QCOMPARE(all.value(it.key()), it.value());
        }
        // No key is both a deleting key and one that can be named in a shortcut.
        for (Qt::Key key : data.getMapDeleteKeysValue().keys())
            QVERIFY(!all.contains(key));
    }

    void keysWithoutName()
    {
        ValidKeysData data;
        for (Qt::Key key : {Qt::Key_F11, Qt::Key_Space, Qt::Key_Meta, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab})
            QCOMPARE(data.getMapKeysValue().value(key, QString()), QString());
        // Starts with a value that no lookup here yields, so the result shows that the key was
        // written.
        Qt::Key key = Qt::Key_unknown;
        QVERIFY(SeamKeyText::keyOfName(data.getMapKeysValue(), "Ctrl", &key));
        QCOMPARE(key, Qt::Key_Control);
        // Key_Enter is a deleting key and has no name in this table; "up" fails below because
        // names are case-sensitive.
        QVERIFY(!SeamKeyText::keyOfName(data.getMapKeysValue(), "Enter", &key));
        QVERIFY(!SeamKeyText::keyOfName(data.getMapKeysValue(), "up", &key));
    }

    void copiesAreIndependent()
    {
        ValidKeysData data;
        QMap<Qt::Key, QString> copy = data.getMapKeysValue();
        copy.insert(Qt::Key_F11, "F11");
        copy.remove(Qt::Key_A);
        // A second, untouched object serves as the reference, so a change leaking out of the copy
        // would show.
        QCOMPARE(data.getMapKeysValue(), ValidKeysData().getMapKeysValue());
        QVERIFY(data.getMapKeysValue().contains(Qt::Key_A));
    }

    void keyMap_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<SeamKeyMapModel>("model");

        // The number is the position of the alternative in the text and the list holds the keys of
        // that alternative: "1+Up,1+Down" becomes 0: {1, Up} and 1: {1, Down}.
        const QMap<int, QList<Qt::Key>> mode = {{0, {Qt::Key_2}}};
        const QMap<int, QList<Qt::Key>> sides = {
            {0, {Qt::Key_Up}}, {1, {Qt::Key_Down}}, {2, {Qt::Key_Left}}, {3, {Qt::Key_Right}}};
        const QMap<int, QList<Qt::Key>> regulate = {{0, {Qt::Key_1, Qt::Key_Up}}, {1, {Qt::Key_1, Qt::Key_Down}}};
        const QMap<int, QList<Qt::Key>> f1 = {{0, {Qt::Key_F1}}};
        const QMap<int, QList<Qt::Key>> f4 = {{0, {Qt::Key_F4}}};
        const SeamKeyMapModel defaults = {{KeySelectMode, mode},
                                          {KeySideSelected, sides},
                                          {KeySideRegulate, regulate},
                                          {KeyEraseSelectedData, f1},
                                          {KeyEraseAllData, f4}};
        const QStringList defaultTexts = {"2", "Up,Down,Left,Right", "1+Up,1+Down", "F1", "F4"};
        QTest::newRow("defaults") << defaultTexts << defaults;

        // The expected model when one command is dropped and the other four stay.
        auto without = [&](KeyLineEditType command) {
            SeamKeyMapModel model = defaults;
            model.remove(command);
            return model;
        };
        // The row is the position among the five texts: mode, side, regulate, erase selected,
        // erase all.
        auto with = [&](int row, const QString &text) {
            QStringList texts = defaultTexts;
            texts[row] = text;
            return texts;
        };
        // A command that does not parse loses only its own entry.
        QTest::newRow("empty mode") << with(0, "") << without(KeySelectMode);
        QTest::newRow("five sides") << with(1, "Up,Down,Left,Right,A") << without(KeySideSelected);
        QTest::newRow("three sides") << with(1, "Up,Down,Left") << without(KeySideSelected);
        QTest::newRow("three regulates") << with(2, "1+Up,1+Down,1+Left") << without(KeySideRegulate);
        QTest::newRow("regulate of one key") << with(2, "1+Up,Down") << without(KeySideRegulate);
        // An erase text with an unknown name loses its entry, whereas an unknown mode name further
        // down leaves an entry with an empty key list.
        QTest::newRow("unknown erase") << with(3, "F11") << without(KeyEraseSelectedData);
        QTest::newRow("empty erase all") << with(4, "") << without(KeyEraseAllData);
        {
            SeamKeyMapModel model = defaults;
            // The keys keep the order of the text, the modifier first.
            model[KeySelectMode] = {{0, {Qt::Key_Control, Qt::Key_2}}};
            QTest::newRow("mode with modifier") << with(0, "Ctrl+2") << model;
        }
        {
            // Unknown parts are left out; the entry stays.
            SeamKeyMapModel model = defaults;
            model[KeySelectMode] = {{0, {}}};
            QTest::newRow("mode unknown") << with(0, "Space") << model;
        }
        {
            SeamKeyMapModel model = defaults;
            // The lower-case "a" is unknown, so position 2 is missing. D stays at 3 and does not
            // move up, because readers address a side by its position.
            model[KeySideSelected] = {{0, {Qt::Key_W}}, {1, {Qt::Key_S}}, {3, {Qt::Key_D}}};
            QTest::newRow("side with unknown name") << with(1, "W,S,a,D") << model;
        }
    }

    void keyMap()
    {
        QFETCH(QStringList, texts);
        QFETCH(SeamKeyMapModel, model);
        const SeamKeyMapModel built = SeamKeyText::buildKeyMap(texts.at(0), texts.at(1), texts.at(2), texts.at(3),
                                                               texts.at(4), ValidKeysData().getMapKeysValue());
        QCOMPARE(built, model);
    }

    void readersTakeKeysWithAFallback()
    {
        const SeamKeyMapModel model = SeamKeyText::buildKeyMap("2", "W,S,A,D", "1+Up,1+Down", "F1", "F4",
                                                               ValidKeysData().getMapKeysValue());
        // The arguments are command, position, index within the combination and fallback. Position
        // 3 of "W,S,A,D" is D, so the fallback Right is not used.
        QCOMPARE(seamKeyAt(model, KeySideSelected, 3, 0, Qt::Key_Right), Qt::Key_D);
        QCOMPARE(seamKeyAt(model, KeySideRegulate, 1, 1, Qt::Key_unknown), Qt::Key_Down);
        // A combination has the indexes 0 and 1; index 2 yields the fallback, as does an empty
        // model below.
        QCOMPARE(seamKeyAt(model, KeySideRegulate, 1, 2, Qt::Key_unknown), Qt::Key_unknown);
        QCOMPARE(seamKeyAt(SeamKeyMapModel(), KeySideSelected, 0, 0, Qt::Key_Up), Qt::Key_Up);
    }
};

// No application object is created: the tests handle plain values, no widgets and no events.
QTEST_APPLESS_MAIN(tst_SeamKeyTables)
#include "tst_seamkeytables.moc"
