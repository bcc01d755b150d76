/*
 * Checks the brightness dialog, the alignment dialog, the hot backup table, the cabinet tree and
 * the device button item, each on its own and without hardware. Brightness values go to a fake
 * writer that logs each call, so the tests can tell a preview from a real write and see the order
 * of calls. The other tests click, send mouse events or emit Qt signals by hand and then read back
 * the state, text or position. Each test builds its own widgets, and no state is shared between
 * tests.
 */
#include "mainwindow/tabs/brightnesswriter.h"
#include "mainwindow/tabs/cabinetsalignmentdialog.h"
#include "shell/devicebtnitem.h"
#include "mainwindow/tabs/screenbrightnessadjustdialog.h"
#include "shell/tablewidgetcustom.h"
#include "shell/treeviewex.h"

#include "adapter/devicepropertydata.h"

#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "projectrecords.h"

#include <QAbstractButton>
#include <QCursor>
#include <QFrame>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// Logs what the dialog asks for and answers with linkUp. It stores the device, port and cabinet
// pointers without reading them, which lets a test pass made-up addresses.
class FakeBrightnessWriter : public BrightnessWriter
{
public:
    void setCurrentDevice(const QList<DeviceBaseInfo *> &d, const QList<PortInfo *> &p,
                          const QList<CabinetInfo *> &c) override
    {
        ++selections;
        devices = d;
        ports = p;
        cabinets = c;
        order << QStringLiteral("select");
    }
    bool sendGlobalBrightness(int value) override
    {
        // The value is logged before the answer is given, so a write that fails through linkUp
        // still appears in the list.
        sent << value;
        order << QStringLiteral("send");
        return linkUp;
    }

    int selections = 0;
    QList<DeviceBaseInfo *> devices;
    QList<PortInfo *> ports;
    QList<CabinetInfo *> cabinets;
    QList<int> sent;
    // One log for both calls; the separate lists could not show which call came first.
    QStringList order;
    bool linkUp = true;
};

// The record is handed to a configuration by appendColorParam; the tests do not delete it
// themselves.
ColorParamConfig *colourRecord(const QString &uuid, int brightness)
{
    auto *record = new ColorParamConfig;
    record->setUuidText(uuid);
    record->setGlobalBrightness(brightness);
    return record;
}

// Takes a global point and derives the local one from the widget's present place, so the same
// global point gives another local point once the widget has moved. For a move, button is NoButton
// and buttons tells what is held down.
void sendMouse(QWidget *to, QEvent::Type type, const QPoint &global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, to->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &event);
}

// Each field is 10 above the one before: pair(1) is 1, 11, 21, 31. A cell's text therefore tells
// both its pair and its column.
BackUpParam pair(int n)
{
    return BackUpParam{QString::number(n), QString::number(n + 10), QString::number(n + 20), QString::number(n + 30)};
}

} // namespace

class TestTabDialogs : public QObject
{
    Q_OBJECT

private slots:
    // brightness dialog
    void percentage_data();
    void percentage();
    void dragWritesOnceOnRelease();
    void spinBoxWritesWhenEditingEnds();
    void unchangedValueIsNotWrittenAgain();
    void firstMatchingColourRecordIsUpdated();
    void failedWriteStillStoresTheValue();
    void shownDataNeverWrites();
    void wheelDoesNotChangeTheValue();
    void brightnessDialogLook();

    // alignment dialog
    void alignmentValues_data();
    void alignmentValues();
    void disabledAlignmentEmitsNothing();
    void alignmentDrag();
    void alignmentClose();

    // hot backup table
    void backupTableRows();
    void backupTableColumnWidths_data();
    void backupTableColumnWidths();
    void backupTableInsert();
    void backupTableToolTipAndSelectAll();
    void backupTableMoreRowsThanPairs();

    // cabinet tree
    void treeAddsUnderParentOnly();
    void treeCheckZone();
    void treeStyles();
    void treeScrollsRight();

    // device button item
    void itemSide_data();
    void itemSide();
    void itemSizeFollowsOnlyOnScale();
    void itemPressAndHover();
    void itemPaintsItsPicture();
};

// The percentage is value * 100 / 255 rounded to the nearest whole number: 1 gives 0.39 and shows
// 0%, 2 gives 0.78 and shows 1%, 128 gives 50.2 and shows 50%.
void TestTabDialogs::percentage_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << QStringLiteral("0%");
    QTest::newRow("1") << 1 << QStringLiteral("0%");
    QTest::newRow("2") << 2 << QStringLiteral("1%");
    QTest::newRow("128") << 128 << QStringLiteral("50%");
    QTest::newRow("255") << 255 << QStringLiteral("100%");
}

void TestTabDialogs::percentage()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    ScreenBrightnessAdjustDialog dialog;
    dialog.setGlobalBrightnessPer(value);
    QCOMPARE(dialog.percentLabel()->text(), text);
}

void TestTabDialogs::dragWritesOnceOnRelease()
{
    ScreenBrightnessAdjustDialog dialog;
    FakeBrightnessWriter writer;
    dialog.setBrightnessWriter(&writer);
    // These addresses point to no object. The dialog may only pass them on to the writer; reading
    // through one would crash the test.
    auto *device = reinterpret_cast<DeviceBaseInfo *>(0x10);
    auto *port = reinterpret_cast<PortInfo *>(0x20);
    auto *cabinet = reinterpret_cast<CabinetInfo *>(0x30);
    dialog.setColorAdjustDevList({device});
    dialog.setColorAdjustPortList({port});
    dialog.setColorAdjustCabList({cabinet});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Dragging: every step follows in the spin box and the percentage.
    for (int v : {20, 60, 128}) {
        dialog.slider()->setValue(v);
        QCOMPARE(dialog.spinBox()->value(), v);
    }
    QCOMPARE(dialog.percentLabel()->text(), QStringLiteral("50%"));
    QVERIFY(writer.sent.isEmpty());

    // There is no press before this release and it has a fixed position, yet the value sent must
    // be the 128 set above and not one taken from the point.
    QTest::mouseRelease(dialog.slider(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(writer.sent, QList<int>{128});
    QCOMPARE(writer.selections, 1);
    // The send call carries just the value, so the target has to be selected before it.
    QCOMPARE(writer.order, (QStringList{QStringLiteral("select"), QStringLiteral("send")}));
    QCOMPARE(writer.devices, QList<DeviceBaseInfo *>{device});
    QCOMPARE(writer.ports, QList<PortInfo *>{port});
    QCOMPARE(writer.cabinets, QList<CabinetInfo *>{cabinet});
}

void TestTabDialogs::spinBoxWritesWhenEditingEnds()
{
    ScreenBrightnessAdjustDialog dialog;
    FakeBrightnessWriter writer;
    dialog.setBrightnessWriter(&writer);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Stepping moves slider and percentage at once, but the write waits for the end of editing:
    // two steps give 2, shown as 1%, with nothing sent.
    dialog.spinBox()->stepUp();
    dialog.spinBox()->stepUp();
    QCOMPARE(dialog.slider()->value(), 2);
    QCOMPARE(dialog.percentLabel()->text(), QStringLiteral("1%"));
    QVERIFY(writer.sent.isEmpty());

    dialog.spinBox()->setFocus();
    // Return makes the spin box emit editingFinished, which is the moment the value is written.
    QTest::keyClick(dialog.spinBox(), Qt::Key_Return);
    QCOMPARE(writer.sent, QList<int>{2});
}

void TestTabDialogs::unchangedValueIsNotWrittenAgain()
{
    ScreenBrightnessAdjustDialog dialog;
    FakeBrightnessWriter writer;
    dialog.setBrightnessWriter(&writer);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Tabbing through or releasing on the shown value writes nothing.
    QTest::mouseRelease(dialog.slider(), Qt::LeftButton, {}, QPoint(5, 5));
    emit dialog.spinBox()->editingFinished();
    QVERIFY(writer.sent.isEmpty());

    dialog.slider()->setValue(77);
    // Two releases and one end of editing follow for the same 77. The first writes it, and the
    // other two find it unchanged.
    QTest::mouseRelease(dialog.slider(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(dialog.slider(), Qt::LeftButton, {}, QPoint(5, 5));
    emit dialog.spinBox()->editingFinished();
    QCOMPARE(writer.sent, QList<int>{77});
}

void TestTabDialogs::firstMatchingColourRecordIsUpdated()
{
    ScreenBrightnessAdjustDialog dialog;
    FakeBrightnessWriter writer;
    dialog.setBrightnessWriter(&writer);
    ScreenColorParamConfig config;
    ColorParamConfig *other = colourRecord(QStringLiteral("{b}"), 5);
    ColorParamConfig *first = colourRecord(QStringLiteral("{a}"), 5);
    ColorParamConfig *second = colourRecord(QStringLiteral("{a}"), 5);
    // The order matters: a record of another screen comes first, then two with the same uuid. The
    // search has to pass over the first and stop at the second.
    config.appendColorParam(other);
    config.appendColorParam(first);
    config.appendColorParam(second);
    dialog.setCurrentScreenColorConfig(&config);
    dialog.setScreenuuid(QStringLiteral("{a}"));

    dialog.slider()->setValue(200);
    // The dialog is not shown here, so its release slot is called directly.
    dialog.slot_globalBrightnessSliderReleased();
    QCOMPARE(first->getGlobalBrightness(), 200);
    // Only the first match is updated; the duplicate keeps its 5.
    QCOMPARE(second->getGlobalBrightness(), 5);
    QCOMPARE(other->getGlobalBrightness(), 5);

    // No record of the screen: only the hardware write.
    dialog.setScreenuuid(QStringLiteral("{none}"));
    dialog.slider()->setValue(210);
    dialog.slot_globalBrightnessSliderReleased();
    QCOMPARE(writer.sent, (QList<int>{200, 210}));
    // 210 went to the writer, but the record of the screen set before must stay at 200.
    QCOMPARE(first->getGlobalBrightness(), 200);

    // No configuration at all.
    dialog.setCurrentScreenColorConfig(nullptr);
    dialog.slider()->setValue(220);
    dialog.slot_globalBrightnessSliderReleased();
    QCOMPARE(writer.sent.last(), 220);
}

// The record holds the value the user asked for, not what the hardware confirmed, so neither a
// failed write nor a missing writer may stop it from being updated.
void TestTabDialogs::failedWriteStillStoresTheValue()
{
    ScreenBrightnessAdjustDialog dialog;
    FakeBrightnessWriter writer;
    writer.linkUp = false;
    dialog.setBrightnessWriter(&writer);
    ScreenColorParamConfig config;
    ColorParamConfig *record = colourRecord(QStringLiteral("{a}"), 0);
    config.appendColorParam(record);
    dialog.setCurrentScreenColorConfig(&config);
    dialog.setScreenuuid(QStringLiteral("{a}"));
    dialog.slider()->setValue(90);
    dialog.slot_globalBrightnessSliderReleased();
    // The writer was asked once although it answered false; a failure does not lead to another
    // try.
    QCOMPARE(writer.sent, QList<int>{90});
    QCOMPARE(record->getGlobalBrightness(), 90);

    // Without a writer the record is still kept.
    dialog.setBrightnessWriter(nullptr);
    // A value other than 90 is needed, as releasing on an unchanged one does nothing.
    dialog.slider()->setValue(91);
    dialog.slot_globalBrightnessSliderReleased();
    QCOMPARE(record->getGlobalBrightness(), 91);
}

void TestTabDialogs::shownDataNeverWrites()
{
    ScreenBrightnessAdjustDialog dialog;
    FakeBrightnessWriter writer;
    dialog.setBrightnessWriter(&writer);
    DevicePropertyData data;
    ColorParam card;
    // 128 differs from the starting value 0, so a write set off by loading the data would show up
    // in the log.
    card.globalBrightness = 128;
    data.m_colorParams.insert(QStringLiteral("1-2"), card);

    // Loading moves the controls and also the value they are compared with on release. If only the
    // controls moved, the release at the end would send 128 back to the hardware.
    dialog.updateBrightnessData(QStringLiteral("1-2"), data);
    QCOMPARE(dialog.slider()->value(), 128);
    QCOMPARE(dialog.spinBox()->value(), 128);
    QCOMPARE(dialog.percentLabel()->text(), QStringLiteral("50%"));
    QVERIFY(writer.sent.isEmpty());

    // A key without data leaves the controls as they are.
    dialog.updateBrightnessData(QStringLiteral("3-4"), data);
    QCOMPARE(dialog.slider()->value(), 128);

    // The shown value is what the screen has: releasing on it writes nothing.
    dialog.slot_globalBrightnessSliderReleased();
    QVERIFY(writer.sent.isEmpty());
}

void TestTabDialogs::wheelDoesNotChangeTheValue()
{
    ScreenBrightnessAdjustDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // 50 leaves room both ways, so a step up or down would be seen.
    dialog.slider()->setValue(50);
    const QPoint at(10, 10);
    // An angle of 120 is one notch of an ordinary wheel. The event goes straight to the slider,
    // whatever the real pointer is over.
    QWheelEvent wheel(at, dialog.slider()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(dialog.slider(), &wheel);
    QCOMPARE(dialog.slider()->value(), 50);
}

void TestTabDialogs::brightnessDialogLook()
{
    ScreenBrightnessAdjustDialog dialog;
    QVERIFY(dialog.isHidden());
    // The modal attribute is already set before the dialog is first shown, so a plain show() is
    // enough to block other windows.
    QVERIFY(dialog.testAttribute(Qt::WA_ShowModal));
    QCOMPARE(dialog.size(), QSize(400, 180));
    QCOMPARE(dialog.objectName(), QStringLiteral("ScreenBrightnessAdjustDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("亮度调节"));
    QCOMPARE(dialog.captionLabel()->objectName(), QStringLiteral("BrightnessAdjustContentLabel"));
    QCOMPARE(dialog.captionLabel()->text(), QStringLiteral("调节所有屏亮度："));
    QVERIFY(dialog.closeButton());
    QCOMPARE(dialog.closeButton()->toolTip(), QStringLiteral("关闭"));
    // OK and cancel stay hidden because a release or the end of editing already writes the value;
    // there is nothing left to confirm.
    QVERIFY(dialog.okButton()->isHidden());
    QVERIFY(dialog.cancelButton()->isHidden());
    // Both controls need the same upper limit of 255: they mirror each other, and the value has to
    // fit into one byte.
    QCOMPARE(dialog.slider()->maximum(), 255);
    QCOMPARE(dialog.spinBox()->maximum(), 255);
    QCOMPARE(dialog.percentLabel()->text(), QStringLiteral("0%"));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
    QTRY_VERIFY(!dialog.isVisible());
}

// Pins the number behind each button: left 0, right 1, top 2, bottom 3, vertical centre 4,
// horizontal centre 5. The rows follow another order than the numbers, so reordering the enum
// breaks this test.
void TestTabDialogs::alignmentValues_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("top") << QStringLiteral("TopAlignPushBtn") << 2 << QStringLiteral("顶端对齐");
    QTest::newRow("vertical centre") << QStringLiteral("VercenterAlignPushBtn") << 4 << QStringLiteral("垂直居中");
    QTest::newRow("bottom") << QStringLiteral("BottomAlignPushBtn") << 3 << QStringLiteral("底端对齐");
    QTest::newRow("left") << QStringLiteral("LeftAlignPushBtn") << 0 << QStringLiteral("左对齐");
    QTest::newRow("horizontal centre") << QStringLiteral("HorcenterAlignPushBtn") << 5 << QStringLiteral("水平居中");
    QTest::newRow("right") << QStringLiteral("RightAlignPushBtn") << 1 << QStringLiteral("右对齐");
}

void TestTabDialogs::alignmentValues()
{
    QFETCH(QString, objectName);
    QFETCH(int, value);
    QFETCH(QString, toolTip);
    CabinetsAlignmentDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(304, 100));
    // Buttons are found by object name, so renaming one in the form fails here first.
    auto *button = dialog.findChild<QPushButton *>(objectName);
    QVERIFY(button);
    QCOMPARE(button->toolTip(), toolTip);
    QCOMPARE(button->size(), QSize(34, 34));

    QSignalSpy spy(&dialog, &CabinetsAlignmentDialog::signals_alignmentType);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // The enum travels in a QVariant, so its type has to be known to Qt's meta-object system for
    // the spy to read it back.
    QCOMPARE(static_cast<int>(spy.at(0).at(0).value<CabinetAlignMentType>()), value);
}

void TestTabDialogs::disabledAlignmentEmitsNothing()
{
    CabinetsAlignmentDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.setAligmentEnabled(false);
    QSignalSpy spy(&dialog, &CabinetsAlignmentDialog::signals_alignmentType);
    const QList<QPushButton *> buttons = dialog.form()->frame->findChildren<QPushButton *>();
    // Checking the count first keeps the loop below from passing over an empty list.
    QCOMPARE(buttons.size(), 6);
    for (QPushButton *b : buttons) {
        QVERIFY(!b->isEnabled());
        // The click is sent even though the button is disabled; the spy has to stay empty for all
        // six.
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QCOMPARE(spy.count(), 0);
    // The close button stays usable.
    QVERIFY(dialog.form()->toolButton_close->isEnabled());
    QCOMPARE(dialog.form()->lbTitle->text(), QStringLiteral("对齐方式"));
    QCOMPARE(dialog.form()->toolButton_close->toolTip(), QStringLiteral("关闭"));
}

void TestTabDialogs::alignmentDrag()
{
    CabinetsAlignmentDialog dialog;
    dialog.move(450, 280);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A window's place may settle only after it is shown, and the offsets below rely on exactly
    // this corner.
    QTRY_COMPARE(dialog.frameGeometry().topLeft(), QPoint(450, 280));

    sendMouse(&dialog, QEvent::MouseButtonPress, QPoint(500, 300), Qt::LeftButton, Qt::LeftButton);
    // The offset is the press point minus the window corner: (500, 300) - (450, 280) = (50, 20).
    QCOMPARE(dialog.dragOffset(), QPoint(50, 20));
    sendMouse(&dialog, QEvent::MouseMove, QPoint(520, 310), Qt::NoButton, Qt::LeftButton);
    // Each move sets the corner to the pointer minus the offset: (520, 310) - (50, 20) = (470,
    // 290).
    QTRY_COMPARE(dialog.frameGeometry().topLeft(), QPoint(470, 290));
    sendMouse(&dialog, QEvent::MouseButtonRelease, QPoint(520, 310), Qt::LeftButton, Qt::NoButton);
    // (-1, -1) means that no drag is going on.
    QCOMPARE(dialog.dragOffset(), QPoint(-1, -1));
    // The left button is reported as held, yet the window must stay: a drag depends on the stored
    // offset and not on the button state alone.
    sendMouse(&dialog, QEvent::MouseMove, QPoint(600, 400), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(dialog.frameGeometry().topLeft(), QPoint(470, 290));

    // Other buttons do not start a drag.
    sendMouse(&dialog, QEvent::MouseButtonPress, QPoint(480, 300), Qt::RightButton, Qt::RightButton);
    QCOMPARE(dialog.dragOffset(), QPoint(-1, -1));
}

void TestTabDialogs::alignmentClose()
{
    CabinetsAlignmentDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.isClosed());
    QTest::mouseClick(dialog.form()->toolButton_close, Qt::LeftButton);
    // The close button sets this mark and also hides the dialog with the result Rejected, so the
    // owner can tell a closed dialog from one not yet opened.
    QVERIFY(dialog.isClosed());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The window clears the mark when it shows the dialog again.
    dialog.setIsClosed(false);
    dialog.show();
    QVERIFY(!dialog.isClosed());
    // The window flags are read after the second show to make sure that they outlast closing and
    // reopening.
    QVERIFY(dialog.windowFlags() & Qt::Tool);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
}

void TestTabDialogs::backupTableRows()
{
    const QStringList headers{QStringLiteral("主发送卡序号"), QStringLiteral("主网口序号"), QStringLiteral("备份发送卡序号"),
                              QStringLiteral("备份网口序号")};
    // The last two arguments are the row and column counts; the row count matches the number of
    // pairs here.
    TableWidgetCustom table({pair(1), pair(2), pair(3)}, headers, 3, 4);
    table.resize(400, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QCOMPARE(table.rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(table.rowHeight(row), 40);
        for (int column = 0; column < 4; ++column) {
            // Row 2, column 3 gives 2 + 1 + 30 = 33, the last field of pair(3).
            QCOMPARE(table.item(row, column)->text(), QString::number(row + 1 + 10 * column));
            QCOMPARE(table.item(row, column)->textAlignment(), int(Qt::AlignCenter));
        }
    }
    // The header is disabled as a whole, which keeps clicks on it from sorting or selecting.
    QVERIFY(!table.horizontalHeader()->isEnabled());
    QVERIFY(table.horizontalHeader()->minimumHeight() >= 40);
    QCOMPARE(table.horizontalScrollBar()->objectName(), QStringLiteral("TableWidgetScrollBar"));
    QCOMPARE(table.model()->headerData(2, Qt::Horizontal).toString(), headers.at(2));

    // A click on the header sorts or selects nothing.
    table.clearSelection();
    QTest::mouseClick(table.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(table.selectedItems().isEmpty());
}

// Four columns share the width evenly in whole pixels. 402 / 4 is 100.5, so each column stays at
// 100 and the 2 pixels left over go to none of them.
void TestTabDialogs::backupTableColumnWidths_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("column");
    QTest::newRow("400") << 400 << 100;
    QTest::newRow("402") << 402 << 100;
}

void TestTabDialogs::backupTableColumnWidths()
{
    QFETCH(int, width);
    QFETCH(int, column);
    TableWidgetCustom table({pair(1)}, QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                                   QStringLiteral("d")},
                            1, 4);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.resize(width, 200);
    // The widths follow the resize, which may take a turn of the event loop. Once the last column
    // has settled, all four can be compared directly.
    QTRY_COMPARE(table.columnWidth(3), column);
    for (int c = 0; c < 4; ++c)
        QCOMPARE(table.columnWidth(c), column);
}

void TestTabDialogs::backupTableInsert()
{
    TableWidgetCustom table({pair(1), pair(2), pair(3)}, QStringList(), 3, 4);
    // The row count goes from 3 to 4 before the insert, so there is already a row for the new
    // pair. Keep this order.
    table.setTableRowCount(table.TableRowCount() + 1);
    table.insertHotBackUpInfo(pair(4));
    QCOMPARE(table.rowCount(), 4);
    QCOMPARE(table.item(3, 0)->text(), QStringLiteral("4"));
    // pair(4) lands in the new last row, and its fourth field is 4 + 30 = 34.
    QCOMPARE(table.item(3, 3)->text(), QStringLiteral("34"));
    QCOMPARE(table.item(3, 1)->textAlignment(), int(Qt::AlignCenter));
    QCOMPARE(table.rowHeight(3), 40);
    QCOMPARE(table.pairs().size(), 4);

    // The owner's delete: rows through the table, then a refill from its list.
    table.removeRow(0);
    table.setTableRowCount(3);
    // Removing a row does not pass the new list to the table, so the row count and the pairs are
    // set again. Afterwards pair(2) has moved up to row 0.
    table.updateUi({pair(2), pair(3), pair(4)});
    QCOMPARE(table.item(0, 0)->text(), QStringLiteral("2"));
    QCOMPARE(table.item(2, 0)->text(), QStringLiteral("4"));
}

void TestTabDialogs::backupTableToolTipAndSelectAll()
{
    TableWidgetCustom table({pair(1), pair(2), pair(3)}, QStringList(), 3, 4);
    table.setToolTipMsg(QStringLiteral("双击编辑"));
    // Emitted by hand in place of a moving pointer. The tool tip is put on the item when it is
    // entered.
    emit table.itemEntered(table.item(1, 2));
    QCOMPARE(table.item(1, 2)->toolTip(), QStringLiteral("双击编辑"));
    // Without mouse tracking Qt reports an entered item only while a button is held, and the tool
    // tip would not be set by hovering.
    QVERIFY(table.hasMouseTracking());

    table.selectRow(1);
    const QList<QTableWidgetItem *> before = table.selectedItems();
    // Neither value may change the selection: the row selected before has to be the same after
    // both calls.
    table.setSelectAll(true);
    QCOMPARE(table.selectedItems(), before);
    table.setSelectAll(false);
    QCOMPARE(table.selectedItems(), before);

    QCOMPARE(table.focusPolicy(), Qt::NoFocus);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // The table takes no focus until it is clicked; the first click in its viewport switches the
    // policy to ClickFocus.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(table.focusPolicy(), Qt::ClickFocus);
    QColor red(255, 0, 0);
    QCOMPARE(TableWidgetCustom::formColorToString(red), QStringLiteral("#ff0000"));
}

void TestTabDialogs::backupTableMoreRowsThanPairs()
{
    // No pair beyond the list is read.
    TableWidgetCustom table({pair(1), pair(2)}, QStringList(), 4, 4);
    QCOMPARE(table.rowCount(), 4);
    QCOMPARE(table.item(1, 0)->text(), QStringLiteral("2"));
    // Rows without a pair get no item at all, so item() returns null there and callers have to
    // check for it.
    QVERIFY(!table.item(3, 0));
    // One pair for four rows: refilling also has to stop at the end of the shorter list.
    table.updateUi({pair(7)});
    QCOMPARE(table.item(0, 0)->text(), QStringLiteral("7"));
}

void TestTabDialogs::treeAddsUnderParentOnly()
{
    TreeViewEx tree;
    // Without a parent the call adds nothing, not even a top-level entry.
    tree.addTreeItem(nullptr, QStringLiteral("P10"), QSize(500, 500), nullptr, Qt::Checked);
    QCOMPARE(tree.topLevelItemCount(), 0);

    auto *maker = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("Maker")});
    // The record lives on the stack of this test; the entry only has to hand back the same
    // pointer.
    QObject record;
    tree.addTreeItem(maker, QStringLiteral("P10"), QSize(128, 64), &record, Qt::Checked);
    QCOMPARE(maker->childCount(), 1);
    // The visible entry is a widget placed on column 0 of the child item. Name and size are read
    // from that widget, the check state from the item itself.
    auto *entry = qobject_cast<TreeItem *>(tree.itemWidget(maker->child(0), 0));
    QVERIFY(entry);
    QCOMPARE(entry->getCabinetName(), QStringLiteral("P10"));
    QCOMPARE(entry->sizeLabel()->text(), QStringLiteral("128x64"));
    QCOMPARE(entry->getCabinetSize(), QSize(128, 64));
    QCOMPARE(entry->getObject(), &record);
    QCOMPARE(maker->child(0)->checkState(0), Qt::Checked);
    QVERIFY(maker->child(0)->flags() & Qt::ItemIsUserCheckable);

    tree.removeAllItem();
    QCOMPARE(tree.topLevelItemCount(), 0);
}

// The click handler judges by the real cursor position, not by the signal's arguments. Each step
// therefore places the cursor first and then emits itemClicked by hand. checkZone gives global
// coordinates, as its result goes straight to QCursor::setPos.
void TestTabDialogs::treeCheckZone()
{
    TreeViewEx tree;
    tree.resize(300, 400);
    auto *maker = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("Maker")});
    tree.addTreeItem(maker, QStringLiteral("A"), QSize(500, 500), nullptr, Qt::Checked);
    tree.addTreeItem(maker, QStringLiteral("B"), QSize(500, 500), nullptr, Qt::PartiallyChecked);
    // The children have to be expanded and the tree shown before their zones can be asked for.
    tree.expandAll();
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    QTreeWidgetItem *a = maker->child(0);
    QTreeWidgetItem *b = maker->child(1);

    QCursor::setPos(tree.checkZone(a).center());
    emit tree.itemClicked(a, 0);
    QCOMPARE(a->checkState(0), Qt::Unchecked);
    // The cursor has not moved, so the second click turns the same entry back on.
    emit tree.itemClicked(a, 0);
    QCOMPARE(a->checkState(0), Qt::Checked);

    // Edges included.
    QCursor::setPos(tree.checkZone(a).topLeft());
    emit tree.itemClicked(a, 0);
    QCOMPARE(a->checkState(0), Qt::Unchecked);

    // Outside the zone nothing changes.
    QCursor::setPos(tree.checkZone(a).topRight() + QPoint(5, 0));
    // The point lies 5 pixels to the right of the zone. A click there still selects the entry but
    // must not toggle it.
    emit tree.itemClicked(a, 0);
    QCOMPARE(a->checkState(0), Qt::Unchecked);

    // Partly checked becomes checked; nothing spreads to the maker or siblings.
    QCursor::setPos(tree.checkZone(b).center());
    emit tree.itemClicked(b, 0);
    QCOMPARE(b->checkState(0), Qt::Checked);
    QCOMPARE(a->checkState(0), Qt::Unchecked);

    // A maker row never changes.
    maker->setCheckState(0, Qt::Unchecked);
    QCursor::setPos(tree.checkZone(maker).center());
    emit tree.itemClicked(maker, 0);
    QCOMPARE(maker->checkState(0), Qt::Unchecked);
}

void TestTabDialogs::treeStyles()
{
    TreeItem item(QStringLiteral("A"), QSize(1, 2));
    const QString before = item.nameLabel()->styleSheet();
    // A null QString leaves the current style of the name label as it is.
    item.setTilteStyleSheet(QString());
    QCOMPARE(item.nameLabel()->styleSheet(), before);
    item.setTilteStyleSheet(QStringLiteral(""));
    QCOMPARE(item.nameLabel()->styleSheet(), QString());
    item.setContentStyleSheet(QStringLiteral("color:red;"));
    QCOMPARE(item.sizeLabel()->styleSheet(), QStringLiteral("color:red;"));

    TreeViewEx tree;
    // The style is set before the entry is added, because it is applied while the entry is being
    // built.
    tree.setStrTitleStyle(QStringLiteral("color:blue;"));
    auto *maker = new QTreeWidgetItem(&tree);
    tree.addTreeItem(maker, QStringLiteral("B"), QSize(1, 2), nullptr, Qt::Unchecked);
    auto *entry = qobject_cast<TreeItem *>(tree.itemWidget(maker->child(0), 0));
    QCOMPARE(entry->nameLabel()->styleSheet(), QStringLiteral("color:blue;"));
    // Only the title style was given to the tree, so the size label keeps its default look.
    QCOMPARE(entry->sizeLabel()->styleSheet(), QStringLiteral("font-family: \"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif;color: rgb(153,153,153);"));
}

void TestTabDialogs::treeScrollsRight()
{
    TreeViewEx tree;
    // Setting the range is all the test does: the tree reacts to the change of range and moves the
    // bar to the new maximum.
    tree.horizontalScrollBar()->setRange(0, 240);
    QCOMPARE(tree.horizontalScrollBar()->value(), 240);
}

// The side is 20 times the scale, or 20 divided by it when the scale is below 1, so 0.25 and 4
// both give 80. At or very near 0 the division would blow up, so the previous side stays. A
// negative scale falls back to 20.
void TestTabDialogs::itemSide_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("side");
    QTest::newRow("1") << 1.0 << 20.0;
    QTest::newRow("0.5") << 0.5 << 40.0;
    QTest::newRow("2") << 2.0 << 40.0;
    QTest::newRow("0.25") << 0.25 << 80.0;
    QTest::newRow("4") << 4.0 << 80.0;
    QTest::newRow("0 keeps") << 0.0 << 40.0;
    QTest::newRow("almost 0 keeps") << 0.0000005 << 40.0;
    QTest::newRow("negative") << -2.0 << 20.0;
}

void TestTabDialogs::itemSide()
{
    QFETCH(double, scale);
    QFETCH(double, side);
    DeviceBtnItem item;
    // The number is QGraphicsItem::UserType, 65536, plus 15. Code that finds these items by type
    // depends on it.
    QCOMPARE(item.type(), 65551);
    // This gives a side of 40. Starting from the default 20, a kept side could not be told from a
    // reset one.
    item.setCurrentScale(2.0); // a known side before the row's scale
    item.setCurrentScale(scale);
    QCOMPARE(item.currentSide(), side);
    QCOMPARE(item.boundingRect(), QRectF(0, 0, side, side));
    // The scale is stored as given even when the side was left alone.
    QCOMPARE(item.currentScale(), scale);
}

void TestTabDialogs::itemSizeFollowsOnlyOnScale()
{
    DeviceBtnItem item;
    // The size is stored but the side stays 20 until the next scale is set; then 30 * 2 gives 60.
    item.setItemSize(30);
    QCOMPARE(item.currentSide(), 20.0);
    QCOMPARE(item.getItemSize(), 30);
    item.setCurrentScale(2.0);
    QCOMPARE(item.currentSide(), 60.0);
}

void TestTabDialogs::itemPressAndHover()
{
    QGraphicsScene scene;
    auto *item = new DeviceBtnItem;
    const QString normal = QStringLiteral(":/Resource/Image/screenScene/svgbtn_offset_normal.svg");
    const QString pressed = QStringLiteral(":/Resource/Image/screenScene/svgbtn_offset_pressed.svg");
    item->setDeviceBtnItemImg(normal, QStringLiteral(":/Resource/Image/screenScene/svgbtn_offset_hover.svg"), pressed);
    // The scene owns the item from here on and deletes it at its own end.
    scene.addItem(item);
    QSignalSpy spy(item, &DeviceBtnItem::signal_itemClicked);

    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    press.setScenePos(QPointF(10, 10));
    press.setPos(QPointF(10, 10));
    // Sent straight to the item, without the scene looking up what lies under the point.
    scene.sendEvent(item, &press);
    // The signal is emitted on the press; the release further down must not add a second one.
    QCOMPARE(spy.count(), 1);
    QVERIFY(item->isPressed());
    QCOMPARE(item->currentPicture(), pressed);

    // Leaving while pressed clears the state and shows the normal picture.
    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    // Leaving cancels the press, so the item is not stuck in its pressed picture when the release
    // never reaches it.
    scene.sendEvent(item, &leave);
    QVERIFY(!item->isPressed());
    QCOMPARE(item->currentPicture(), normal);
    QCOMPARE(spy.count(), 1);

    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setButton(Qt::LeftButton);
    scene.sendEvent(item, &release);
    QCOMPARE(spy.count(), 1);
}

void TestTabDialogs::itemPaintsItsPicture()
{
    // The scene is exactly as large as the item's default side of 20, so it is drawn one to one
    // into the 20 by 20 image.
    QGraphicsScene scene(0, 0, 20, 20);
    auto *item = new DeviceBtnItem;
    scene.addItem(item);

    QImage blank(20, 20, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    QImage image = blank;
    {
        // The painter lives in its own block so that it has ended before the image is compared or
        // reused.
        QPainter painter(&image);
        scene.render(&painter);
    }
    QCOMPARE(image, blank); // no pictures: nothing drawn

    item->setDeviceBtnItemImg(QStringLiteral(":/Resource/Image/screenScene/svgbtn_offset_normal.svg"),
                              QStringLiteral(":/Resource/Image/screenScene/svgbtn_offset_hover.svg"),
                              QStringLiteral(":/Resource/Image/screenScene/svgbtn_offset_pressed.svg"));
    image = blank;
    {
        QPainter painter(&image);
        scene.render(&painter);
    }
    // Shows just that something was drawn; which picture it was is checked by the next line.
    QVERIFY(image != blank);
    QCOMPARE(item->currentPicture(), QStringLiteral(":/Resource/Image/screenScene/svgbtn_offset_normal.svg"));
}

QTEST_MAIN(TestTabDialogs)
#include "tst_tabdialogs.moc"
