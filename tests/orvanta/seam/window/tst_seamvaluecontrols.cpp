/*
 * Drives the seam window's input widgets with synthetic key, wheel and mouse events and checks the
 * values, signals, style sheets and geometry that come out. The test slots build their widgets as
 * locals, so no state passes from one test or data row to the next. Signals are caught with
 * QSignalSpy or with lambdas that append to a local list, and because the events are delivered
 * synchronously the checks can follow directly. Only the tests that depend on an exposed window
 * wait for one. The dialog tests go one level up and check how slider, spin box and colour buttons
 * work together inside TestScreenDialog.
 */
#include "seam/window/mutexbuttonex.h"
#include "seam/window/seamslider.h"
#include "seam/window/seamspinbox.h"
#include "seam/window/testscreendialog.h"

#include "inputcontrols.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QtTest>

// The seam window's value controls: the slider and spin box that pass the
// arrow keys on, the mode button groups and the test colour dialog.
class tst_SeamValueControls : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs the private slots in the order declared here. A slot named like another plus
    // "_data" is not a test itself: it supplies the rows for which the other is run.
    void sliderKeys_data();
    void sliderKeys();
    void sliderWheelAndRelease();
    void sliderStyleFollowsSetters();
    void spinBoxArrowsPassOn();
    void spinBoxHiddenValue();
    void spinBoxTypedInItsLocale();
    void mutexGeometry_data();
    void mutexGeometry();
    void mutexWidthChangeAppliesLater();
    void testColourDrag();
    void testColourKeysAndButtons();
};

// Arrow keys must leave the value at 500. Page Up is the contrast: it still moves the slider by
// the page step, 500 + 100 = 600.
void tst_SeamValueControls::sliderKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("left") << int(Qt::Key_Left) << 500;
    QTest::newRow("up") << int(Qt::Key_Up) << 500;
    QTest::newRow("right") << int(Qt::Key_Right) << 500;
    QTest::newRow("down") << int(Qt::Key_Down) << 500;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 600;
}

void tst_SeamValueControls::sliderKeys()
{
    QFETCH(int, key);
    QFETCH(int, expected);
    SeamSlider slider(nullptr, Qt::Horizontal);
    slider.setRange(0, 1000);
    slider.setPageStep(100);
    slider.setValue(500);
    QSignalSpy forwarded(&slider, &SeamSlider::signal_setViewSceneFocus);
    QList<int> keys;
    // The key code is copied out while the signal is being delivered, because the event object
    // belongs to the sender and the pointer must not be used afterwards. The spy above is
    // therefore only counted, its stored pointer never followed.
    connect(&slider, &SeamSlider::signal_setViewSceneFocus, this, [&keys](QKeyEvent *e) { keys << e->key(); });
    slider.show();
    QTest::keyClick(&slider, Qt::Key(key));
    QCOMPARE(slider.value(), expected);
    // keyClick sends a press and a release, so a count of one means that only one of the two is
    // passed on. Page Up is passed on as well, although the slider also acts on it.
    QCOMPARE(forwarded.count(), 1);
    QCOMPARE(keys, QList<int>{key});
}

void tst_SeamValueControls::sliderWheelAndRelease()
{
    SeamSlider slider(nullptr, Qt::Horizontal);
    slider.resize(240, 20);
    slider.setRange(300, 1200);
    slider.setValue(1000);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    auto wheel = [&slider]() {
        // An angle delta of 120 is one notch of an ordinary wheel, turned away from the user.
        QWheelEvent event(QPointF(120, 10), QPointF(slider.mapToGlobal(QPoint(120, 10))), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&slider, &event);
    };
    // Wheel input is off until it is enabled. The start value 1000 lies inside 300 to 1200, so the
    // unchanged value here cannot come from hitting a limit.
    wheel();
    QCOMPARE(slider.value(), 1000);
    slider.setWheelEventEffective(true);
    wheel();
    QVERIFY(slider.value() != 1000);

    QSignalSpy released(&slider, &SeamSlider::sliderMouseRealse);
    // No press comes before this release: the signal has to follow from the release alone.
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(released.count(), 1);
}

void tst_SeamValueControls::sliderStyleFollowsSetters()
{
    SeamSlider slider(nullptr, Qt::Horizontal);
    // Two lower-case hex digits for each channel: 125 is 7d, 133 is 85, 145 is 91.
    QCOMPARE(SeamSlider::fromColorToStr(QColor(125, 133, 145)), QStringLiteral("#7d8591"));
    const QString start = slider.styleSheet();
    // The sheet is compared as text, so the order of the rules and of the properties inside them
    // counts, not just their effect.
    QVERIFY(start.startsWith(QStringLiteral("QSlider::add-page:Horizontal{background-color:#1f1f1f;border:1px solid "
                                            "#1f1f1f;height:4px;border-radius:2px;}")));
    QVERIFY(start.contains(QStringLiteral("QSlider::handle:Horizontal:hover{border:1px;background:#bfbfbf;width:14px;"
                                          "height:14px;margin:-5 -1px;border-radius:7px;}")));
    // A setter rebuilds the sheet at once. The new width shows up in four places, while height,
    // margin and radius of the handle keep their earlier numbers.
    slider.setHandleWidth(20);
    QCOMPARE(slider.styleSheet().count(QStringLiteral("width:20px;")), 4);
    QVERIFY(slider.styleSheet().endsWith(QStringLiteral("width:20px;height:14px;margin:-5 -1px;border-radius:7px;}")));

    SeamSlider vertical(nullptr, Qt::Vertical);
    // On a vertical slider the groove's thickness is its width, and the handle's margin changes
    // from "-5 -1px" to "0 -1px".
    vertical.setGrooveWidth(6);
    QVERIFY(vertical.styleSheet().contains(QStringLiteral("QSlider::groove:vertical{border:1px solid #7d8591;width:6px;")));
    QVERIFY(vertical.styleSheet().contains(QStringLiteral("margin:0 -1px;")));
}

void tst_SeamValueControls::spinBoxArrowsPassOn()
{
    SeamSpinBox spin;
    spin.setRange(0.3, 1.2);
    spin.setDecimals(3);
    spin.setSingleStep(0.01);
    spin.setValue(1.0);
    spin.show();
    QList<int> keys;
    connect(&spin, &SeamSpinBox::signal_setViewSceneFocus, this, [&keys](QKeyEvent *e) { keys << e->key(); });
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
        QTest::keyClick(&spin, key);
    QCOMPARE(spin.value(), 1.0);
    QCOMPARE(keys, (QList<int>{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}));
    // Unlike the slider, the spin box keeps Page Up to itself: the list stays at four keys and the
    // value rises. The start value leaves room below the maximum of 1.2.
    QTest::keyClick(&spin, Qt::Key_PageUp);
    QCOMPARE(keys.size(), 4);
    QVERIFY(spin.value() > 1.0);

    const QString style = spin.styleSheet();
    // The font colour can be read back, but setting it leaves the style sheet untouched.
    spin.setFontColor(QColor(1, 2, 3));
    QCOMPARE(spin.fontColor(), QColor(1, 2, 3));
    QCOMPARE(spin.styleSheet(), style);
    QCOMPARE(spin.contextMenuPolicy(), Qt::NoContextMenu);
}

void tst_SeamValueControls::spinBoxHiddenValue()
{
    SeamSpinBox spin;
    spin.setDecimals(3);
    spin.setRange(0, 2);
    spin.setValue(1.0);
    QCOMPARE(spin.text(), QStringLiteral("1.000"));
    // With the value hidden the text is "---" whatever is set, here 1.5.
    spin.setShowValue(false);
    spin.setValue(1.5);
    QCOMPARE(spin.text(), QStringLiteral("---"));
    spin.show();
    spin.selectAll();
    QTest::keyClicks(&spin, QStringLiteral("abc"));
    QTest::keyClick(&spin, Qt::Key_Return);
    // Letters confirmed with Return replace the 1.5 by zero instead of restoring it. Zero is also
    // the lower end of the range.
    QCOMPARE(spin.value(), 0.0);
}

// A coefficient typed with the locale's decimal comma is the number typed,
// and the shown one is written the same way.
void tst_SeamValueControls::spinBoxTypedInItsLocale()
{
    SeamSpinBox spin;
    spin.setLocale(QLocale(QLocale::German, QLocale::Germany));
    spin.setDecimals(3);
    spin.setRange(0, 2);
    spin.setValue(1.0);
    // This is one with three decimals, not one thousand: the comma is the German decimal sign.
    QCOMPARE(spin.text(), QStringLiteral("1,000"));
    spin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spin));
    spin.selectAll();
    QTest::keyClicks(&spin, QStringLiteral("0,75"));
    QTest::keyClick(&spin, Qt::Key_Return);
    QCOMPARE(spin.value(), 0.75);
}

// Button i stands at i * (width + space), and the frame ends with the last button, without a
// trailing gap. For the spaced row that gives x = 42 for the second button and a frame of 2 * 38 +
// 4 = 80.
void tst_SeamValueControls::mutexGeometry_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QList<int>>("xs");
    QTest::newRow("select group") << 38 << 26 << 0 << 3 << QSize(114, 26) << QList<int>{0, 38, 76};
    QTest::newRow("step group") << 41 << 22 << 0 << 4 << QSize(164, 22) << QList<int>{0, 41, 82, 123};
    QTest::newRow("spaced") << 38 << 26 << 4 << 2 << QSize(80, 26) << QList<int>{0, 42};
}

void tst_SeamValueControls::mutexGeometry()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, space);
    QFETCH(int, count);
    QFETCH(QSize, frame);
    QFETCH(QList<int>, xs);
    MutexButtonEx group;
    QCOMPARE(group.styleSheet(), QStringLiteral("QFrame{background:rgb(48,50,56);}"));
    // The sizes are set before any button is added, since a button gets its geometry when it is
    // added.
    group.setButtonWidth(width);
    group.setButtonHeight(height);
    group.setButtonSpace(space);
    QList<QToolButton *> buttons;
    for (int i = 0; i < count; ++i) {
        buttons << new QToolButton(&group);
        group.addButton(buttons.last());
    }
    // Checked before the group is shown: the frame has grown with the added buttons, without
    // waiting for a layout pass.
    QCOMPARE(group.size(), frame);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(buttons.at(i)->geometry(), QRect(xs.at(i), 0, width, height));
        QVERIFY(buttons.at(i)->isCheckable());
        QVERIFY(!buttons.at(i)->isChecked());
    }
    // Exclusive: one checked at a time, a click on the checked one keeps it.
    group.show();
    QTest::mouseClick(buttons.at(0), Qt::LeftButton);
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    QVERIFY(!buttons.at(0)->isChecked());
    QVERIFY(buttons.at(1)->isChecked());
}

// A new width holds for buttons added later; those already placed keep the default 38. The third
// button's place is reckoned with the new width for all before it, 2 * 50 = 100, which leaves a
// gap after the second one's end at 76, and the frame becomes 3 * 50 = 150.
void tst_SeamValueControls::mutexWidthChangeAppliesLater()
{
    MutexButtonEx group;
    auto *a = new QToolButton(&group);
    auto *b = new QToolButton(&group);
    group.addButton(a);
    group.addButton(b);
    group.setButtonWidth(50);
    auto *c = new QToolButton(&group);
    group.addButton(c);
    QCOMPARE(a->width(), 38);
    QCOMPARE(b->x(), 38);
    QCOMPARE(c->geometry(), QRect(100, 0, 50, 26));
    QCOMPARE(group.width(), 150);
}

void tst_SeamValueControls::testColourDrag()
{
    TestScreenDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("屏显颜色"));
    QCOMPARE(dialog.size(), QSize(400, 200));
    QSignalSpy values(&dialog, &TestScreenDialog::signal_valueChange);
    SliderEx *slider = dialog.slider();
    QCOMPARE(slider->value(), 200);
    // A drag from 200 to 100: the spin box follows each step, one report.
    const QStyleOptionSlider opt = [slider]() {
        // QSlider's own initStyleOption is protected, so the option is filled by hand with what
        // the style needs to place groove and handle.
        QStyleOptionSlider o;
        o.initFrom(slider);
        o.orientation = Qt::Horizontal;
        o.minimum = slider->minimum();
        o.maximum = slider->maximum();
        o.sliderPosition = slider->value();
        o.sliderValue = slider->value();
        return o;
    }();
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider);
    const QRect groove = slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, slider);
    // Gives the x of the handle's centre for a value. The style's offset is that of the handle's
    // left edge, which can travel only the groove's width less the handle's, hence the reduced
    // span and the added half handle.
    auto xFor = [&](int value) {
        const int span = groove.width() - handle.width();
        return groove.x() + handle.width() / 2
            + QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value, span);
    };
    const int y = handle.center().y();
    // The press lands on the handle where it stands, at 200, so that a drag begins.
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(xFor(200), y));
    for (int v = 180; v >= 100; v -= 20) {
        // A move is caused by no button, while the held left button goes into the set of pressed
        // ones; the slider needs that to see a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(xFor(v), y), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
        QCOMPARE(dialog.spinBox()->value(), slider->value());
    }
    QVERIFY(values.isEmpty());
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(xFor(100), y));
    QCOMPARE(values.count(), 1);
    // Pixels and values do not map one to one, so the drag may end slightly beside 100. What is
    // reported must still equal the slider's value exactly.
    QVERIFY(qAbs(values.at(0).at(0).toInt() - 100) <= 2);
    QCOMPARE(values.at(0).at(0).toInt(), slider->value());
}

void tst_SeamValueControls::testColourKeysAndButtons()
{
    TestScreenDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy values(&dialog, &TestScreenDialog::signal_valueChange);
    QSignalSpy colours(&dialog, &TestScreenDialog::signal_buttonClicked);
    for (int id = 0; id < 4; ++id)
        QVERIFY(!dialog.colourButton(id)->isChecked());

    // Keys move the slider; the spin box follows; nothing is reported.
    dialog.slider()->setFocus();
    QTest::keyClick(dialog.slider(), Qt::Key_Right);
    QCOMPARE(dialog.spinBox()->value(), 201);
    QVERIFY(values.isEmpty());

    // The spin box reports when its editing finishes, also unchanged.
    dialog.spinBox()->setFocus();
    dialog.spinBox()->selectAll();
    QTest::keyClicks(dialog.spinBox(), QStringLiteral("300"));
    QTest::keyClick(dialog.spinBox(), Qt::Key_Return);
    // Only the upper limit is checked, which holds whether the box turns down the last digit or
    // clamps the number.
    QVERIFY(dialog.spinBox()->value() <= 255);
    QCOMPARE(values.count(), 1);
    // A second Return with nothing edited in between brings a second report.
    QTest::keyClick(dialog.spinBox(), Qt::Key_Return);
    QCOMPARE(values.count(), 2);

    // Clicking the checked button again reports its id once more and leaves it checked.
    QTest::mouseClick(dialog.colourButton(2), Qt::LeftButton);
    QTest::mouseClick(dialog.colourButton(2), Qt::LeftButton);
    QCOMPARE(colours.count(), 2);
    QCOMPARE(colours.at(1).at(0).toInt(), 2);
    QVERIFY(dialog.colourButton(2)->isChecked());
    QCOMPARE(dialog.colourButton(0)->objectName(), QStringLiteral("RedToolBtn"));
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_SeamValueControls)
#include "tst_seamvaluecontrols.moc"
