// The table editor, its add dialog and its cell checks.
#include "hotbackupfixture.h"

#include "hotbackup/addhotbackupinfo.h"
#include "hotbackup/hotbackupdialog.h"
#include "comboboxex.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "shell/tablewidgetcustom.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QPointer>
#include <QTest>

// Q_DECLARE_METATYPE lets QVariant carry these types, which QSignalSpy and value<>() depend on
// when the tests read signal arguments back.
Q_DECLARE_METATYPE(QList<BackInfo *> *)
Q_DECLARE_METATYPE(QList<BackInfo *>)

namespace {
// One main/backup relation in the numbering the dialogs show. Cards and ports count from 1, so the
// zero-based records used elsewhere are each one lower.
struct Pair
{
    // Main card, main port, backup card, backup port. The table columns 0 to 3 follow the same
    // order.
    int ms, mp, ss, sp;
};

} // namespace
// Q_DECLARE_METATYPE specializes a Qt template and must stand at global scope, so the unnamed
// namespace is closed before it and reopened after it.
Q_DECLARE_METATYPE(Pair)
Q_DECLARE_METATYPE(BackUpParam)
namespace {

// Builds the text form that the add dialog takes as an existing pair. The numbers stay one-based,
// because this form holds what the user sees.
BackUpParam param(const Pair &p)
{
    BackUpParam result;
    result.mainSenderNumber = QString::number(p.ms);
    result.mainPortNumber = QString::number(p.mp);
    result.backupSenderNumber = QString::number(p.ss);
    result.backupPortNumber = QString::number(p.sp);
    return result;
}

// Builds the stored form, in which every number is zero-based: {1, 2, 2, 2} becomes main device 0
// port 1 and backup device 1 port 1. The order of the pairs is kept, and tests rely on it to
// address table rows.
QList<BackInfo> relationsOf(const QString &com, const QList<Pair> &pairs)
{
    QList<BackInfo> list;
    for (const Pair &p : pairs)
        list << HotBackupFixture::relation(com, p.ms - 1, p.mp - 1, p.ss - 1, p.sp - 1);
    return list;
}
} // namespace

// Drives the real dialogs with simulated mouse and keyboard input. Each test builds its own
// HotBackupFixture, which supplies the devices, records message texts, icons and questions, and
// answers the questions from its answer member. No state passes from one test to the next.
class TestHotBackupTable : public QObject
{
    Q_OBJECT
private:
    // COM3: card 1 and 2 with 4 ports, card 3 with one port, card 4 with 4 ports.
    void addCom3(HotBackupFixture &f)
    {
        f.device(QStringLiteral("COM3"), 0, 4);
        f.device(QStringLiteral("COM3"), 1, 4);
        f.device(QStringLiteral("COM3"), 2, 1);
        f.device(QStringLiteral("COM3"), 3, 4);
    }

    // Types a new text into a cell with the mouse and the keyboard.
    static void editCell(HotBackUpDialog &dialog, int row, int column, const QString &text)
    {
        // The dialog must already be shown and the cell must have an item, since the click
        // position comes from the item's rectangle on screen.
        TableWidgetCustom *table = dialog.table();
        const QRect rect = table->visualItemRect(table->item(row, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, rect.center());
        // An item view creates its cell editor as a child of the viewport, so it can be found
        // there without knowing the delegate.
        auto *editor = table->viewport()->findChild<QLineEdit *>();
        // QVERIFY returns from the function it stands in, so this helper has to return void.
        QVERIFY(editor);
        editor->selectAll();
        // keyClicks with an empty text sends no key and would leave the old content in place.
        // Deleting the selection is what really empties the cell.
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        else
            QTest::keyClicks(editor, text);
        // The guarded pointer turns null once the editor is destroyed, which gives the wait below
        // something to test without touching a deleted widget.
        QPointer<QLineEdit> open(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits and closes its editor through the event loop.
        QTRY_VERIFY(open.isNull());
    }

private slots:
    void initTestCase()
    {
        // Run-time registration, in addition to the declarations at the top, lets QSignalSpy
        // resolve the argument types of the signals by name.
        qRegisterMetaType<QList<BackInfo *> *>();
        qRegisterMetaType<QList<BackInfo *>>();
        qRegisterMetaType<BackUpParam>();
    }

    // The editors look their keys up in the send area's list of screen ports.
    void screenPortKeysHaveTheSendAreaForm_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("key");
        QTest::newRow("first port") << 0 << 0 << QStringLiteral("COM3-0-0");
        // This row and the next use the same digits in a different split. Without the separator
        // both would end in 111 and two different ports would share one key.
        QTest::newRow("1 11") << 1 << 11 << QStringLiteral("COM3-1-11");
        QTest::newRow("11 1") << 11 << 1 << QStringLiteral("COM3-11-1");
        // Numbers above 127 appear as signed 8-bit values: 200 - 256 = -56 and 255 - 256 = -1. The
        // double dash is the separator followed by the minus sign.
        QTest::newRow("beyond 127") << 200 << 255 << QStringLiteral("COM3--56--1");
    }

    void screenPortKeysHaveTheSendAreaForm()
    {
        QFETCH(int, device);
        QFETCH(int, port);
        QFETCH(QString, key);
        QCOMPARE(HotBackup::screenPortKey(QStringLiteral("COM3"), device, port), key);
    }

    void addDialogRules_data()
    {
        // stored holds the pairs already in the list, screens the keys of ports that have a
        // screen, and pair the values entered. An empty message means the pair must be accepted.
        QTest::addColumn<QList<Pair>>("stored");
        QTest::addColumn<QStringList>("screens");
        QTest::addColumn<Pair>("pair");
        QTest::addColumn<QString>("message");
        const QStringList none;
        QTest::newRow("same port") << QList<Pair>{} << none << Pair{1, 1, 1, 1} << "主网口信息不能与备份网口信息相同!";
        // Card 1 has four ports, so 5 is the first number past its end. The next row does the same
        // on the backup side.
        QTest::newRow("main port beyond card") << QList<Pair>{} << none << Pair{1, 5, 2, 1}
                                               << "主网口序号已超过主发送卡网口总数!";
        QTest::newRow("backup port beyond card") << QList<Pair>{} << none << Pair{2, 1, 1, 5}
                                                 << "备份网口序号已超过备份发送卡网口总数!";
        QTest::newRow("one-port card") << QList<Pair>{} << none << Pair{1, 1, 3, 1} << "网口数为1的发送卡不能备份!";
        // Screen keys are zero-based: COM3-1-0 is card 2, port 1, exactly the backup port entered
        // here.
        QTest::newRow("backup port with screen")
            << QList<Pair>{} << QStringList{QStringLiteral("COM3-1-0")} << Pair{1, 1, 2, 1} << "备份网口已配屏!";
        // The backup port 2/2 has the key COM3-1-1. COM3-11-1 belongs to device 11, so the pair is
        // accepted; only the full key may count as a match.
        QTest::newRow("screen on another card")
            << QList<Pair>{} << QStringList{QStringLiteral("COM3-11-1")} << Pair{1, 1, 2, 2} << QString();
        // An identical pair also repeats a used main port and a used backup port. The expected
        // text shows that the check for the whole pair reports first.
        QTest::newRow("pair exists") << QList<Pair>{{1, 1, 2, 1}} << none << Pair{1, 1, 2, 1}
                                     << "该冗余信息已存在，请重新填写!";
        // Both ports entered are free. The refusal comes from the role alone, because card 2
        // already serves as a backup in the stored pair.
        QTest::newRow("backup card as main") << QList<Pair>{{1, 1, 2, 1}} << none << Pair{2, 2, 4, 2}
                                             << "备份发送卡不能作为主发送卡!";
        QTest::newRow("main port used") << QList<Pair>{{1, 1, 2, 1}} << none << Pair{1, 1, 4, 2}
                                        << "主网口信息已在列表中!";
        // The mirrored role rule: card 1 is a main card in the stored pair and so cannot back up
        // card 4, although its port 2 is free.
        QTest::newRow("main card as backup") << QList<Pair>{{1, 1, 2, 1}} << none << Pair{4, 1, 1, 2}
                                             << "主发送卡不能作为备份发送卡!";
        QTest::newRow("backup port used") << QList<Pair>{{1, 1, 2, 1}} << none << Pair{1, 2, 2, 1}
                                          << "备份网口信息已在列表中!";
        // Main and backup lie on the same card here. Such an inner pair is accepted even though
        // card 2 is already a backup card, so the role rule does not apply to it.
        QTest::newRow("inner pair on a backup card") << QList<Pair>{{1, 1, 2, 1}} << none << Pair{2, 2, 2, 3}
                                                     << QString();
        QTest::newRow("inner pair") << QList<Pair>{} << none << Pair{1, 1, 1, 2} << QString();
        // Two cards may share several pairs as long as each keeps its role and the ports differ.
        QTest::newRow("second port of the same cards") << QList<Pair>{{1, 1, 2, 1}} << none << Pair{1, 2, 2, 2}
                                                       << QString();
    }

    void addDialogRules()
    {
        QFETCH(QList<Pair>, stored);
        QFETCH(QStringList, screens);
        QFETCH(Pair, pair);
        QFETCH(QString, message);
        HotBackupFixture f;
        addCom3(f);
        QList<BackUpParam> pairs;
        for (const Pair &p : stored)
            pairs << param(p);
        AddHotBackUpInfo dialog(f.all(), pairs);
        dialog.setCurrentCom(QStringLiteral("COM3"));
        dialog.setLsWithScreen(screens);
        // The spy has to be connected before the click, because it records only what is emitted
        // afterwards.
        QSignalSpy added(&dialog, &AddHotBackUpInfo::signals_addHotbackUpData);
        // Ports first: choosing a sender narrows its port box to the card.
        dialog.mainPortBox()->setValue(pair.mp);
        dialog.backupPortBox()->setValue(pair.sp);
        dialog.mainSenderBox()->setValue(pair.ms);
        dialog.backupSenderBox()->setValue(pair.ss);
        dialog.show();
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        if (message.isEmpty()) {
            // Comparing with an empty list proves that no message at all appeared, not merely that
            // none of the known refusals did.
            QCOMPARE(f.informations, QStringList());
            QCOMPARE(added.count(), 1);
            const auto emitted = added.at(0).at(0).value<BackUpParam>();
            QCOMPARE(emitted.mainSenderNumber, QString::number(pair.ms));
            QCOMPARE(emitted.backupPortNumber, QString::number(pair.sp));
            // A new pair must arrive unselected, otherwise the table would start with a row marked
            // for deletion.
            QVERIFY(!emitted.selected);
        } else {
            // The whole list is compared, so a pair that breaks several rules still has to yield
            // exactly one message.
            QCOMPARE(f.informations, QStringList{message});
            QCOMPARE(f.icons, QStringList{QStringLiteral("warning")}); // a refusal
            QCOMPARE(added.count(), 0);
            // After a refusal the dialog stays open, so the entered values can be corrected.
            QVERIFY(dialog.isVisible());
        }
    }

    // With one four-port card the proposal is 1/1 backed up by 1/2. The backup port starts at 2
    // because 1/1 on both sides would be refused as the same port.
    void freshAddDialogOffersFirstInnerPair()
    {
        HotBackupFixture f;
        f.device(QStringLiteral("COM1"), 0, 4);
        AddHotBackUpInfo dialog(f.all(), {});
        QCOMPARE(dialog.mainSenderBox()->value(), 1);
        QCOMPARE(dialog.mainPortBox()->value(), 1);
        QCOMPARE(dialog.backupSenderBox()->value(), 1);
        QCOMPARE(dialog.backupPortBox()->value(), 2);
        QCOMPARE(dialog.mainPortBox()->maximum(), 4);
        QCOMPARE(dialog.backupPortBox()->maximum(), 4);
    }

    void addingTwiceRefusesTheSecond()
    {
        HotBackupFixture f;
        addCom3(f);
        HotBackUpDialog dialog(f.all(), {});
        dialog.setBIsOnline(true);
        dialog.show();
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
        AddHotBackUpInfo *add = dialog.addDialog();
        // The click on the add button has returned by now, so the add dialog must open without
        // blocking in an event loop of its own.
        QVERIFY(add);
        QTest::mouseClick(add->okButton(), Qt::LeftButton);
        // Nothing was changed in between, so the second click offers the same pair again. It can
        // be refused only if the open add dialog already knows the pair just added.
        QTest::mouseClick(add->okButton(), Qt::LeftButton);
        QCOMPARE(f.informations, QStringList{QStringLiteral("该冗余信息已存在，请重新填写!")});
        QCOMPARE(f.icons, QStringList{QStringLiteral("warning")});
        QCOMPARE(dialog.table()->rowCount(), 1);
        QCOMPARE(dialog.table()->item(0, 3)->text(), QStringLiteral("2"));
        // The stored pairs are checked as well as the table, since the two could drift apart.
        QCOMPARE(dialog.pairsByPort().value(QStringLiteral("COM3")).size(), 1);
    }

    void handOverGivesZeroBasedRecords()
    {
        HotBackupFixture f;
        addCom3(f);
        // Entered as 1/1 to 2/1 and 1/2 to 2/2; the table shows these numbers while the records
        // hold 0, 0, 1, 0 and 0, 1, 1, 1.
        const HotBackupRelationMap map = f.map(relationsOf(QStringLiteral("COM3"), {{1, 1, 2, 1}, {1, 2, 2, 2}}));
        HotBackUpDialog dialog(f.all(), map);
        dialog.setBIsOnline(true);
        QCOMPARE(dialog.table()->rowCount(), 2);
        QCOMPARE(dialog.table()->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(dialog.table()->item(1, 3)->text(), QStringLiteral("2"));
        QSignalSpy handed(&dialog, &HotBackUpDialog::sendHotBackUpInfo);
        dialog.show();
        QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
        QCOMPARE(handed.count(), 1);
        // The spy stores the pointer, not a copy of the list. The list therefore has to outlive
        // the signal, and this test becomes its owner.
        auto *list = handed.at(0).at(0).value<QList<BackInfo *> *>();
        QCOMPARE(handed.at(0).at(1).toString(), QStringLiteral("COM3"));
        QCOMPARE(handed.at(0).at(3).toBool(), true);
        QCOMPARE(list->size(), 2);
        // Row 1 shows 1, 2, 2, 2 and must come back as 0, 1, 1, 1, each number lowered by one.
        QVERIFY(HotBackup::sameRelation(*list->at(1), HotBackupFixture::relation(QStringLiteral("COM3"), 0, 1, 1, 1)));
        QVERIFY(list->at(0)->guid.isEmpty());
        QCOMPARE(handed.at(0).at(2).value<QList<BackInfo *>>().size(), 2);
        // The records go first, because deleting the list frees only the pointers in it. All
        // checks that read the records stand above this line.
        qDeleteAll(*list);
        delete list;
    }

    void roundTripIsLossless()
    {
        HotBackupFixture f;
        addCom3(f);
        f.device(QStringLiteral("COM5"), 0, 2);
        // COM5 has the device indexes 0 and 2, that is cards 1 and 3 without a card 2.
        f.device(QStringLiteral("COM5"), 2, 2);
        QList<BackInfo> com3 = relationsOf(QStringLiteral("COM3"), {{1, 1, 2, 1}, {1, 2, 2, 2}, {4, 1, 4, 3}});
        // Cards are named by device index: a gap in the indexes keeps them.
        QList<BackInfo> com5 = relationsOf(QStringLiteral("COM5"), {{3, 1, 1, 1}});
        HotBackUpDialog dialog(f.all(), f.map(com3 + com5));
        dialog.setBIsOnline(true);
        dialog.show();
        QList<BackInfo> handed;
        // The slot copies each record before deleting it, because the receiver owns both the
        // records and the list.
        connect(&dialog, &HotBackUpDialog::sendHotBackUpInfo,
                [&](QList<BackInfo *> *list, QString, QList<BackInfo *>, bool) {
                    for (BackInfo *r : *list) {
                        handed << *r;
                        delete r;
                    }
                    delete list;
                });
        QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
        // Only the COM3 pairs arrive although COM5 has one too, so one click hands over just the
        // port selected in the box. The comparison also covers the order of the records.
        QCOMPARE(handed, com3);
        // The slot appends, so the COM3 records must be removed before the next hand-over is
        // compared.
        handed.clear();
        dialog.portBox()->setCurrentIndex(1);
        QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
        QCOMPARE(handed, com5);
    }

    void handOverRefusesCardsOrPortsThatAreNotThere_data()
    {
        QTest::addColumn<Pair>("pair");
        QTest::addColumn<QString>("message");
        // COM3 has four cards, so card 6 does not exist. Such pairs enter through the constructor,
        // which accepts them; the refusal comes only at the hand-over.
        QTest::newRow("card beyond the port") << Pair{1, 1, 6, 1} << "设备序号已超过设备总数！";
        QTest::newRow("port beyond the card") << Pair{1, 1, 2, 7} << "网口序号已超过网口总数！";
        // Port 2 exists on the other three cards but not on card 3, so the limit must come from
        // the card named in the pair.
        QTest::newRow("port beyond a smaller card") << Pair{1, 1, 3, 2} << "网口序号已超过网口总数！";
    }

    void handOverRefusesCardsOrPortsThatAreNotThere()
    {
        QFETCH(Pair, pair);
        QFETCH(QString, message);
        HotBackupFixture f;
        addCom3(f);
        // The valid pair comes first, so the check has to go on past a good row to find the bad
        // one.
        HotBackUpDialog dialog(f.all(), f.map(relationsOf(QStringLiteral("COM3"), {{1, 2, 2, 2}, pair})));
        // Offline, the save button takes the place of the apply button.
        dialog.setBIsOnline(false);
        QSignalSpy handed(&dialog, &HotBackUpDialog::sendHotBackUpInfo);
        dialog.show();
        QVERIFY(dialog.saveButton()->isVisible());
        QVERIFY(!dialog.applyButton()->isVisible());
        QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
        QCOMPARE(f.informations, QStringList{message});
        QCOMPARE(f.icons, QStringList{QStringLiteral("warning")}); // a refusal
        QCOMPARE(handed.count(), 0);
    }

    void confirmClosesBeforeHandingOver()
    {
        HotBackupFixture f;
        addCom3(f);
        HotBackUpDialog dialog(f.all(), f.map(relationsOf(QStringLiteral("COM3"), {{1, 1, 2, 1}})));
        dialog.setBIsOnline(true);
        QStringList order;
        // Both slots write to one list, which records the order of the two signals.
        connect(&dialog, &HotBackUpDialog::signal_closeWindows, [&] { order << "close"; });
        connect(&dialog, &HotBackUpDialog::sendHotBackUpInfo, [&](QList<BackInfo *> *list, QString, QList<BackInfo *>,
                                                                  bool) {
            order << "hand over";
            qDeleteAll(*list);
            delete list;
        });
        dialog.show();
        QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
        // The extra parentheses keep the comma inside the braces from splitting the macro
        // argument.
        QCOMPARE(order, (QStringList{"close", "hand over"}));
    }

    void emptyProjectHandsOverAnEmptyList()
    {
        HotBackupFixture f;
        // Without any device there is no port to choose and nothing to add, yet applying must
        // still emit a valid, empty list with an empty port name. A receiver can thus use the
        // pointer without a special case.
        HotBackUpDialog dialog({}, {});
        dialog.setBIsOnline(true);
        QVERIFY(!dialog.addButton()->isEnabled());
        QCOMPARE(dialog.portBox()->count(), 0);
        QSignalSpy handed(&dialog, &HotBackUpDialog::sendHotBackUpInfo);
        dialog.show();
        QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
        QCOMPARE(handed.count(), 1);
        auto *list = handed.at(0).at(0).value<QList<BackInfo *> *>();
        QVERIFY(list->isEmpty());
        QCOMPARE(handed.at(0).at(1).toString(), QString());
        delete list;
    }

    void deleteKeepsUnselectedRowsInOrder()
    {
        HotBackupFixture f;
        addCom3(f);
        HotBackUpDialog dialog(f.all(), f.map(relationsOf(QStringLiteral("COM3"), {{1, 1, 2, 1},
                                                                                  {1, 2, 2, 2},
                                                                                  {1, 3, 2, 3},
                                                                                  {1, 4, 2, 4},
                                                                                  {4, 1, 4, 2}})));
        dialog.setBIsOnline(true);
        dialog.show();
        // With nothing selected only a warning may appear. The two entries in f.questions further
        // down confirm that this click asked nothing.
        QTest::mouseClick(dialog.deleteButton(), Qt::LeftButton);
        QCOMPARE(f.informations, QStringList{QStringLiteral("无选中项！")});
        QCOMPARE(f.icons, QStringList{QStringLiteral("warning")});
        TableWidgetCustom *table = dialog.table();
        // The control modifier adds each row to the selection instead of replacing it. The gaps
        // matter: once row 0 is removed, the old row 2 sits at index 1, so deleting by stale
        // indexes would hit the wrong rows.
        for (int row : {0, 2, 4})
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              table->visualItemRect(table->item(row, 1)).center());
        // A declined question must leave both the rows and the selection alone. The next click
        // deletes the same rows without selecting them again.
        f.answer = false;
        QTest::mouseClick(dialog.deleteButton(), Qt::LeftButton);
        QCOMPARE(table->rowCount(), 5);
        f.answer = true;
        QTest::mouseClick(dialog.deleteButton(), Qt::LeftButton);
        QCOMPARE(f.questions, (QStringList{"是否删除选中项？", "是否删除选中项？"}));
        QCOMPARE(table->rowCount(), 2);
        const QList<BackUpParam> rows = dialog.pairsByPort().value(QStringLiteral("COM3"));
        QCOMPARE(rows.size(), 2);
        // The old rows 1 and 3 remain, recognizable by their main ports 2 and 4.
        QCOMPARE(rows.at(0).mainPortNumber, QStringLiteral("2"));
        QCOMPARE(rows.at(1).mainPortNumber, QStringLiteral("4"));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("4"));
    }

    void clearAndSwitchPorts()
    {
        HotBackupFixture f;
        addCom3(f);
        f.device(QStringLiteral("COM5"), 0, 2);
        QList<BackInfo> relations = relationsOf(QStringLiteral("COM3"), {{1, 1, 2, 1}});
        relations << relationsOf(QStringLiteral("COM5"), {{1, 1, 1, 2}});
        HotBackUpDialog dialog(f.all(), f.map(relations));
        dialog.setBIsOnline(true);
        dialog.show();
        QCOMPARE(dialog.portBox()->currentText(), QStringLiteral("COM3"));
        dialog.portBox()->setCurrentIndex(1);
        QCOMPARE(dialog.table()->rowCount(), 1);
        // The COM3 row would show 1 in this column, so the 2 proves that the table was refilled
        // for COM5.
        QCOMPARE(dialog.table()->item(0, 3)->text(), QStringLiteral("2"));
        f.answer = false;
        QTest::mouseClick(dialog.clearButton(), Qt::LeftButton);
        QCOMPARE(dialog.table()->rowCount(), 1);
        f.answer = true;
        QTest::mouseClick(dialog.clearButton(), Qt::LeftButton);
        QCOMPARE(dialog.table()->rowCount(), 0);
        // Clearing removes the port's entry altogether instead of leaving an empty list under its
        // name.
        QVERIFY(!dialog.pairsByPort().contains(QStringLiteral("COM5")));
        QSignalSpy handed(&dialog, &HotBackUpDialog::sendHotBackUpInfo);
        // A cleared port can still be applied: the empty list is handed over, not skipped.
        QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
        auto *list = handed.at(0).at(0).value<QList<BackInfo *> *>();
        QVERIFY(list->isEmpty());
        delete list;
        // Switching back shows that clearing COM5 left the pairs of COM3 untouched.
        dialog.portBox()->setCurrentIndex(0);
        QCOMPARE(dialog.table()->rowCount(), 1);
        QCOMPARE(dialog.table()->item(0, 1)->text(), QStringLiteral("1"));
    }

    void cellChecks_data()
    {
        // row and column are zero-based table positions, while text holds one-based numbers as a
        // user types them. shown is the cell's final text: the old value after a refusal, the new
        // one otherwise.
        QTest::addColumn<QList<Pair>>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        const QList<Pair> one{{1, 1, 2, 1}};
        QTest::newRow("zero") << one << 0 << 0 << "0" << "只能输入数字!" << "1";
        QTest::newRow("negative") << one << 0 << 1 << "-1" << "只能输入数字!" << "1";
        QTest::newRow("fraction") << one << 0 << 2 << "1.5" << "只能输入数字!" << "2";
        QTest::newRow("empty") << one << 0 << 3 << "" << "只能输入数字!" << "1";
        QTest::newRow("leading blank") << one << 0 << 3 << " 2" << "只能输入数字!" << "1";
        // Leading zeros are accepted but normalized, so the cell and the stored pair both hold 2
        // rather than 002.
        QTest::newRow("leading zeros") << one << 0 << 3 << "002" << "" << "2";
        QTest::newRow("main port") << one << 0 << 1 << "3" << "" << "3";
        QTest::newRow("backup port beyond card") << one << 0 << 3 << "5" << "备份网口序号已超过备份发送卡网口总数!"
                                                 << "1";
        QTest::newRow("main port beyond card") << one << 0 << 1 << "9" << "主网口序号已超过主发送卡网口总数!" << "1";
        QTest::newRow("one-port card") << one << 0 << 0 << "3" << "网口数为1的发送卡不能备份!" << "1";
        QTest::newRow("main card missing") << one << 0 << 0 << "5" << "主发送卡不存在!" << "1";
        QTest::newRow("backup card missing") << one << 0 << 2 << "6" << "备份发送卡不存在!" << "2";
        // Unlike the other refusals, this one is silent: the cell goes back to 1 and no message is
        // expected.
        QTest::newRow("sender out of range") << one << 0 << 0 << "300" << "" << "1";
        // Moving the backup from card 2 to card 1 turns 2/1 into 1/1, which is the main port
        // itself.
        QTest::newRow("same port") << one << 0 << 2 << "1" << "主网口信息不能与备份网口信息相同!" << "2";
        QTest::newRow("inner pair same port") << QList<Pair>{{1, 1, 1, 2}} << 0 << 1 << "2"
                                              << "主网口信息不能与备份网口信息相同!" << "1";
        // Row 1 becomes 1, 1, 2, 1 and equals row 0. As in the add dialog, the whole pair is
        // reported before a single used port.
        QTest::newRow("pair exists") << QList<Pair>{{1, 1, 2, 1}, {1, 2, 2, 1}} << 1 << 1 << "1"
                                     << "冗余信息已存在，请重新填写!" << "2";
        // The new main port 1/1 is taken by row 0, but the backup sides differ, so the narrower
        // message applies.
        QTest::newRow("main port used") << QList<Pair>{{1, 1, 2, 1}, {1, 2, 4, 2}} << 1 << 1 << "1"
                                        << "主网口信息已在列表中!" << "2";
        QTest::newRow("backup port used, main side differs")
            << QList<Pair>{{1, 1, 2, 1}, {1, 2, 2, 2}} << 1 << 3 << "1" << "备份网口信息已在列表中!" << "2";
        QTest::newRow("backup port used") << QList<Pair>{{1, 1, 2, 3}, {1, 2, 2, 2}} << 1 << 3 << "3"
                                          << "备份网口信息已在列表中!" << "2";
        // Row 1 starts as an inner pair on card 1. Changing its main card to 2 makes it an
        // ordinary pair, and card 2 is already the backup in row 0.
        QTest::newRow("backup card as main") << QList<Pair>{{1, 1, 2, 1}, {1, 3, 1, 4}} << 1 << 0 << "2"
                                             << "备份发送卡不能作为主发送卡!" << "1";
        // Card 4 appears only in the inner pair of row 1, and that is enough to make it a main
        // card here.
        QTest::newRow("main card as backup") << QList<Pair>{{1, 1, 2, 3}, {4, 1, 4, 2}} << 0 << 2 << "4"
                                             << "主发送卡不能作为备份发送卡!" << "2";
        // The loaded pair names card 5, which COM3 does not have. Even an otherwise valid port
        // number is refused, because there is no card to check it against.
        QTest::newRow("main sender gone") << QList<Pair>{{5, 1, 2, 1}} << 0 << 1 << "2" << "该设备已经不存在!" << "1";
        // The test marks COM3-1-3, that is card 2, port 4, as having a screen. This row reaches
        // that port by changing the port, the next one by changing the card from 4/4 to 2/4.
        QTest::newRow("backup port with screen") << one << 0 << 3 << "4" << "备份网口已配屏!" << "1";
        QTest::newRow("backup card with screen") << QList<Pair>{{1, 1, 4, 4}} << 0 << 2 << "2" << "备份网口已配屏!"
                                                 << "4";
    }

    void cellChecks()
    {
        QFETCH(QList<Pair>, rows);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        HotBackupFixture f;
        addCom3(f);
        HotBackUpDialog dialog(f.all(), f.map(relationsOf(QStringLiteral("COM3"), rows)));
        dialog.setBIsOnline(true);
        // The keys as the send area makes them.
        dialog.setLsWithScreen({QStringLiteral("COM3-1-3")});
        dialog.show();
        editCell(dialog, row, column, text);
        QCOMPARE(dialog.table()->item(row, column)->text(), shown);
        if (message.isEmpty()) {
            QCOMPARE(f.informations, QStringList());
        } else {
            // Exactly one message: the revert does not come back as a change.
            QCOMPARE(f.informations, QStringList{message});
            QCOMPARE(f.icons, QStringList{QStringLiteral("warning")}); // a refusal
        }
        // The stored pair must agree with the cell, both after an accepted edit and after a
        // revert. The array below follows the column order, so the column number picks the field.
        const BackUpParam after = dialog.pairsByPort().value(QStringLiteral("COM3")).at(row);
        const QString stored[] = {after.mainSenderNumber, after.mainPortNumber, after.backupSenderNumber,
                                  after.backupPortNumber};
        QCOMPARE(stored[column], shown);
        // A later programmatic change is not taken as an edit: the lock is set.
        dialog.table()->item(row, column)->setText(QStringLiteral("4"));
        const BackUpParam later = dialog.pairsByPort().value(QStringLiteral("COM3")).at(row);
        const QString kept[] = {later.mainSenderNumber, later.mainPortNumber, later.backupSenderNumber,
                                later.backupPortNumber};
        QCOMPARE(kept[column], shown);
    }
};

// QTEST_MAIN supplies main() with the application object that widgets need. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestHotBackupTable)
#include "tst_hotbackuptable.moc"
