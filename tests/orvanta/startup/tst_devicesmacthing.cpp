/*
 * Plays the user of a DevicesMacthing dialog: choices are made by setting combo box indexes, and
 * the pairs the dialog then reports are compared with what the rules allow. A choice that breaks a
 * rule brings up a modal message box, which would stop the test, so a timer-driven helper closes
 * it and records what it said. The remaining tests cover the text form of a device, which is
 * written and parsed back, and the results of the two buttons. The pairing and text tests take
 * their cases from data tables.
 */
#include "startup/devicesmacthing.h"

#include "comboboxex.h"
#include "custommessagebox.h"
#include "inputcontrols.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Needed for Info as a column type in addColumn and QFETCH; with it, Qt handles QList<Info> as
// well.
Q_DECLARE_METATYPE(StructMacthingDeviceInfo)

namespace {

using Info = StructMacthingDeviceInfo;
using Choice = QPair<int, int>; // row, entry (0 is "未知")

// The offline side has model id 0, the online side a real one. Pairs that fit share their type: O1
// and O2 can take A or B, O3 can take C.
const Info O1{QStringLiteral("COM3"), QStringLiteral("TR61"), 0, 2};
const Info O2{QStringLiteral("COM4"), QStringLiteral("TR61"), 0, 1};
const Info O3{QStringLiteral("COM5"), QStringLiteral("QS11"), 0, 1};
const Info A{QStringLiteral("127.0.0.2:5200"), QStringLiteral("TR61"), 0x6101, 2};
const Info B{QStringLiteral("127.0.0.3:5200"), QStringLiteral("TR61"), 0x6101, 1};
const Info C{QStringLiteral("127.0.0.4:5200"), QStringLiteral("QS11"), 0x1101, 1};
// Has the same count as O2, so when row 1 is refused this entry the port is the reason, not a
// difference in count.
const Info A2{QStringLiteral("127.0.0.2:5200"), QStringLiteral("TR61"), 0x6101, 1}; // A's port

// Closes every message box that comes up and keeps its text.
class BoxCloser : public QObject
{
public:
    QStringList texts;
    QList<bool> warnings; // each box shown with the warning icon
    BoxCloser()
    {
        // The box is opened from inside setCurrentIndex, which does not return until it is closed.
        // The timer keeps firing in the box's own event loop, so it can find the box there. The
        // dialog under test is skipped by its object name, as it may be the active modal widget
        // itself.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box || box->objectName() == QStringLiteral("DevicesMacthing"))
                return;
            QString text;
            for (QLabel *label : box->findChildren<QLabel *>())
                text += label->text();
            texts.append(text);
            const auto *styled = qobject_cast<CustomMessageBox *>(box);
            // A box of another class gives a null pixmap and is recorded as no warning.
            const QPixmap icon = styled ? styled->form()->labelIcon->pixmap(Qt::ReturnByValue) : QPixmap();
            warnings.append(!icon.isNull()
                            && icon.toImage()
                                == QPixmap(QStringLiteral(":/Resource/Images/globalResource/messageBox/waring.png")).toImage());
            // Comes last, because the labels and the icon must be read while the box still exists.
            QTest::keyClick(box, Qt::Key_Return);
        });
        m_timer.start(5);
    }

private:
    QTimer m_timer;
};

} // namespace

class tst_DevicesMacthing : public QObject
{
    Q_OBJECT

private slots:
    void pairingRules_data();
    void pairingRules();
    void rowText_data();
    void rowText();
    void okAndCancel();
};

void tst_DevicesMacthing::pairingRules_data()
{
    QTest::addColumn<QStringList>("matchedPorts");
    QTest::addColumn<QList<Choice>>("choices");
    QTest::addColumn<QString>("message"); // part of the refusal; empty: none
    QTest::addColumn<QList<int>>("entries");
    QTest::addColumn<QList<Info>>("offline");
    QTest::addColumn<QList<Info>>("online");

    QTest::newRow("all fit") << QStringList() << QList<Choice>{{0, 1}, {1, 2}, {2, 3}} << QString()
                             << QList<int>{1, 2, 3} << QList<Info>{O1, O2, O3} << QList<Info>{A, B, C};
    // Row 1 picks entry 2, which is B. The types agree, so the refusal comes from B's port being
    // in matchedPorts.
    QTest::newRow("port already paired") << QStringList{B.strPortName} << QList<Choice>{{1, 2}}
                                         << QStringLiteral("该端口下设备已经被匹配") << QList<int>{0, 0, 0}
                                         << QList<Info>() << QList<Info>();
    QTest::newRow("other device type") << QStringList() << QList<Choice>{{2, 1}}
                                       << QStringLiteral("不同设备类型不能匹配") << QList<int>{0, 0, 0}
                                       << QList<Info>() << QList<Info>();
    // Row 0 keeps A; the later row 1 is the one refused, and it falls back to entry 0.
    QTest::newRow("chosen twice") << QStringList() << QList<Choice>{{0, 1}, {1, 1}}
                                  << QStringLiteral("该设备已经被匹配") << QList<int>{1, 0, 0} << QList<Info>{O1}
                                  << QList<Info>{A};
    QTest::newRow("same port twice") << QStringList() << QList<Choice>{{0, 1}, {1, 4}}
                                     << QStringLiteral("该设备已经被匹配") << QList<int>{1, 0, 0}
                                     << QList<Info>{O1} << QList<Info>{A};
    // Rows 0 and 2 stay at entry 0 and add nothing to either result list.
    QTest::newRow("unknown rows left out") << QStringList() << QList<Choice>{{1, 2}} << QString()
                                           << QList<int>{0, 2, 0} << QList<Info>{O2} << QList<Info>{B};
    QTest::newRow("changed back to unknown") << QStringList() << QList<Choice>{{0, 1}, {0, 0}} << QString()
                                             << QList<int>{0, 0, 0} << QList<Info>() << QList<Info>();
}

void tst_DevicesMacthing::pairingRules()
{
    QFETCH(QStringList, matchedPorts);
    QFETCH(QList<Choice>, choices);
    QFETCH(QString, message);
    QFETCH(QList<int>, entries);
    QFETCH(QList<Info>, offline);
    QFETCH(QList<Info>, online);

    DevicesMacthing dialog;
    const QList<Info> groups{A, B, C, A2};
    // Every row offers the same candidates: entry 0 is the unknown one and entry n is groups[n -
    // 1], hence 5 entries for 4 groups.
    for (const Info &group : {O1, O2, O3})
        dialog.addOneItem(group, groups);
    dialog.setLsMacthedPortName(matchedPorts);
    QCOMPARE(dialog.comboBoxes().size(), 3);
    QCOMPARE(dialog.comboBoxes().at(0)->count(), 5);
    QCOMPARE(dialog.comboBoxes().at(0)->itemText(0), QStringLiteral("未知"));
    QVERIFY(!dialog.lineEdits().at(0)->isEnabled());
    QCOMPARE(dialog.lineEdits().at(1)->text(), QStringLiteral("COM4 - TR61 (1 台)"));

    BoxCloser closer;
    for (const Choice &choice : choices)
        dialog.comboBoxes().at(choice.first)->setCurrentIndex(choice.second);
    if (message.isEmpty()) {
        QVERIFY(closer.texts.isEmpty());
    } else {
        // No wait is needed: the box was opened and closed within setCurrentIndex.
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY2(closer.texts.first().contains(message), qPrintable(closer.texts.first()));
        // A refusal: the warning icon.
        QCOMPARE(closer.warnings, QList<bool>{true});
    }
    // Read back from the boxes, since a refused choice must also be undone on screen.
    QList<int> shown;
    for (const ComboBoxEx *box : dialog.comboBoxes())
        shown << box->currentIndex();
    QCOMPARE(shown, entries);
    // The two lists run in parallel: the device at an index of one is paired with the device at
    // that index of the other.
    QCOMPARE(dialog.getHasBeenMacthedOfflineDevices(), offline);
    QCOMPARE(dialog.getHasBeenMacthedOnlineDevices(), online);
}

void tst_DevicesMacthing::rowText_data()
{
    QTest::addColumn<Info>("info");
    QTest::addColumn<bool>("survives");
    QTest::newRow("plain") << Info{QStringLiteral("COM3"), QStringLiteral("TR61"), 0x6101, 12} << true;
    // The text would read "a - b - TR61 (1 台)", where the port contains the separator itself, so
    // the device does not come back equal.
    QTest::newRow("dash in port") << Info{QStringLiteral("a - b"), QStringLiteral("TR61"), 0, 1} << false;
    QTest::newRow("paren in name") << Info{QStringLiteral("COM3"), QStringLiteral("TR (61"), 0, 1} << false;
}

void tst_DevicesMacthing::rowText()
{
    QFETCH(Info, info);
    QFETCH(bool, survives);
    const Info back = DevicesMacthing::getMacthingDeviceInfoFromStr(DevicesMacthing::getOneItemFromDevInfo(info));
    // The text does not carry the model id: 0x6101 in the plain row also comes back as 0.
    QCOMPARE(back.nModelID, 0);
    Info expected = info;
    expected.nModelID = 0;
    QCOMPARE(back == expected, survives);
    // Compared on its own, so that a lost count shows whether or not operator== looks at it.
    if (survives)
        QCOMPARE(back.nCount, info.nCount);
}

void tst_DevicesMacthing::okAndCancel()
{
    DevicesMacthing dialog;
    QCOMPARE(dialog.size(), QSize(719, 426));
    QCOMPARE(dialog.okButton()->text(), QStringLiteral("确定"));
    QCOMPARE(dialog.okButton()->property("class").toString(), QStringLiteral("Active"));
    // exec() blocks, so the click is queued first and runs once the dialog's event loop has
    // started.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.okButton()->click(); });
    QCOMPARE(dialog.exec(), 1);
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.cancelButton()->click(); });
    QCOMPARE(dialog.exec(), 0);
    dialog.addOneItem(O1, {A});
    dialog.removeAllItems();
    QVERIFY(dialog.comboBoxes().isEmpty());
    QVERIFY(dialog.getHasBeenMacthedOnlineDevices().isEmpty());
}

QTEST_MAIN(tst_DevicesMacthing)
#include "tst_devicesmacthing.moc"
