/*
 * Drives two spin boxes, a line edit and two sliders with simulated mouse, wheel and key events,
 * then checks the resulting values, texts and emitted signals. Two small subclasses open up
 * protected parts of the spin boxes: where the arrows lie and what text is shown. Tests that click
 * an arrow or type first show the widget and wait until it is exposed, while the slider tests hand
 * events straight to a widget that is not shown. Signal spies are created after the starting value
 * is set, so they count just what the simulated input causes.
 */
#include "inputcontrols.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

// Exposes the arrow rectangles the style gives the box.
class ProbeSpinBox : public SpinBoxEx
{
public:
    using SpinBoxEx::SpinBoxEx;
    // Gives a point in the box's own coordinates, as QTest::mouseClick expects. The style works it
    // out from the current geometry, so resize the box before asking. It has to live in a subclass
    // because initStyleOption() is protected.
    QPoint arrowCentre(QStyle::SubControl sc) const
    {
        QStyleOptionSpinBox opt;
        initStyleOption(&opt);
        return style()->subControlRect(QStyle::CC_SpinBox, &opt, sc, this).center();
    }
    // Reads the text on screen, which can differ from value(): with the value hidden it is "---".
    // lineEdit() is protected, hence the subclass.
    QString shownText() const { return lineEdit()->text(); }
};

class ProbeDoubleSpinBox : public DoubleSpinBoxEx
{
public:
    using DoubleSpinBoxEx::DoubleSpinBoxEx;
    QString shownText() const { return lineEdit()->text(); }
};

// QtTest runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row with fresh widgets.
class tst_InputControls : public QObject
{
    Q_OBJECT

private slots:
    // The direction column is the way the user stepped, not the sign of the change in value. Going
    // up from 359 lands on 0, which is 359 lower, yet the signal must carry 1.
    void spinWrap_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("direction");
        QTest::newRow("359-up-wraps") << 359 << true << 0 << 1;
        QTest::newRow("0-down-wraps") << 0 << false << 359 << -1;
        QTest::newRow("10-up") << 10 << true << 11 << 1;
        QTest::newRow("10-down") << 10 << false << 9 << -1;
    }
    void spinWrap()
    {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, value);
        QFETCH(int, direction);
        ProbeSpinBox box;
        box.setRange(0, 359);
        box.setWrapping(true);
        box.setValue(start);
        box.resize(100, 30);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy spy(&box, &SpinBoxEx::signal_valueChanged);
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier,
                          box.arrowCentre(up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown));
        QCOMPARE(box.value(), value);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), direction);
    }

    // Wrapping stays off, so a click on the up arrow at 10 has nowhere to go. This is the
    // counterpart of the 359 to 0 row in spinWrap.
    void spinAtMaximumWithoutWrap()
    {
        ProbeSpinBox box;
        box.setRange(0, 10);
        box.setValue(10);
        box.resize(100, 30);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy spy(&box, &SpinBoxEx::signal_valueChanged);
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, box.arrowCentre(QStyle::SC_SpinBoxUp));
        QCOMPARE(box.value(), 10);
        QCOMPARE(spy.count(), 0);  // nothing changed: no direction to report
    }

    void hiddenValue()
    {
        ProbeSpinBox box;
        box.setShowValue(false);
        // Two changes in a row, both within the default range, check that an update of the value
        // does not bring the digits back.
        box.setValue(5);
        box.setValue(6);
        QCOMPARE(box.shownText(), QStringLiteral("---"));
        // The placeholder reads back as 0, not as the hidden value 6. Text that is no number, such
        // as "x" below, gives 0 as well.
        QCOMPARE(box.valueFromText(QStringLiteral("---")), 0);
        QCOMPARE(box.textFromValue(42), QStringLiteral("---"));
        box.setShowValue(true);
        QCOMPARE(box.textFromValue(42), QStringLiteral("42"));
        QCOMPARE(box.valueFromText(QStringLiteral("17")), 17);
        QCOMPARE(box.valueFromText(QStringLiteral("x")), 0);

        ProbeDoubleSpinBox d;
        // Two decimals are the reason 1.5 is written as "1.50".
        d.setDecimals(2);
        QCOMPARE(d.textFromValue(1.5), QStringLiteral("1.50"));
        d.setShowValue(false);
        d.setValue(3.0);
        QCOMPARE(d.shownText(), QStringLiteral("---"));
        QCOMPARE(d.valueFromText(QStringLiteral("---")), 0.0);
    }

    // What is typed and confirmed with Return is the number the user wrote,
    // in the box's locale: the locale's decimal comma, and its group marks,
    // which the box's validator lets through.
    void typedNumberInTheBoxLocale_data()
    {
        // Each row fills one expected column and sets the other to -1, which skips that kind of
        // box. "1.500" is thus tried only in the integer box, where the German point is a group
        // mark and the result is 1500.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("decimal");
        QTest::addColumn<int>("integer");
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale french(QLocale::French, QLocale::France);
        QTest::newRow("c-point") << QLocale::c() << QStringLiteral("12.5") << 12.5 << -1;
        QTest::newRow("c-group") << QLocale::c() << QStringLiteral("1,500") << -1.0 << 1500;
        QTest::newRow("de-comma") << german << QStringLiteral("2,25") << 2.25 << -1;
        QTest::newRow("de-group") << german << QStringLiteral("1.500") << -1.0 << 1500;
        QTest::newRow("fr-comma") << french << QStringLiteral("3,5") << 3.5 << -1;
    }
    void typedNumberInTheBoxLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QFETCH(double, decimal);
        QFETCH(int, integer);
        if (decimal >= 0) {
            DoubleSpinBoxEx box;
            box.setLocale(locale);
            box.setDecimals(2);
            // The default maximum of 99.99 would be too low for larger entries. The starting value
            // 7 is no row's expected result, so a typed number that was dropped cannot pass
            // unnoticed.
            box.setRange(0, 30000);
            box.setValue(7);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            auto *edit = box.findChild<QLineEdit *>();
            // Selecting everything makes the first key replace the old text instead of being added
            // to it.
            edit->selectAll();
            QTest::keyClicks(edit, typed);
            QTest::keyClick(&box, Qt::Key_Return);
            QCOMPARE(box.value(), decimal);
        }
        if (integer >= 0) {
            SpinBoxEx box;
            box.setLocale(locale);
            // The range has to reach 1500, since the validator refuses keys that would lead past
            // the maximum.
            box.setRange(0, 30000);
            box.setValue(7);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            auto *edit = box.findChild<QLineEdit *>();
            edit->selectAll();
            QTest::keyClicks(edit, typed);
            QTest::keyClick(&box, Qt::Key_Return);
            QCOMPARE(box.value(), integer);
        }
    }

    // The shown number is written as the box reads a typed one, so a digit
    // added to it keeps the rest: 2,2 then "5" at its end is 2,25.
    void shownDecimalEditsInTheBoxLocale()
    {
        DoubleSpinBoxEx box;
        box.setLocale(QLocale(QLocale::German, QLocale::Germany));
        box.setDecimals(2);
        box.setRange(0, 100);
        box.setValue(2.2);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto *edit = box.findChild<QLineEdit *>();
        QCOMPARE(edit->text(), QStringLiteral("2,20"));
        // Backspace acts at the cursor, so it must stand at the end. There "2,20" becomes "2,2",
        // and the typed 5 makes it "2,25".
        edit->setCursorPosition(edit->text().size());
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QStringLiteral("5"));
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.value(), 2.25);
    }

    void lineEditWarnsOnly()
    {
        LineEditEx edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QTest::keyClicks(&edit, QStringLiteral("a:b"));
        QCOMPARE(edit.text(), QStringLiteral("a:b"));
        // The colon is a forbidden key, but without a tool tip text there is nothing to warn with,
        // so the timer stays idle.
        QVERIFY(!edit.hideTimer()->isActive());

        edit.setStrToolTips(QStringLiteral("A name may not contain \\ / : * ? \" < > |"));
        // The text already holds a colon at this point. That "c" starts no timer shows that the
        // key just pressed decides, not the whole content.
        QTest::keyClicks(&edit, QStringLiteral("c"));
        QVERIFY(!edit.hideTimer()->isActive());
        QTest::keyClicks(&edit, QStringLiteral("?"));
        QCOMPARE(edit.text(), QStringLiteral("a:bc?"));
        QVERIFY(edit.hideTimer()->isActive());
        QVERIFY(edit.hideTimer()->isSingleShot());
        QCOMPARE(edit.hideTimer()->interval(), 3000);
        // These nine keys match the nine characters named in the tool tip above; keep the two
        // lists in step.
        for (int key : {Qt::Key_QuoteDbl, Qt::Key_Asterisk, Qt::Key_Slash, Qt::Key_Colon, Qt::Key_Less,
                        Qt::Key_Greater, Qt::Key_Question, Qt::Key_Backslash, Qt::Key_Bar})
            QVERIFY(LineEditEx::isForbiddenKey(key));
        QVERIFY(!LineEditEx::isForbiddenKey(Qt::Key_Period));
    }

    void sliderWheel()
    {
        SliderEx slider;
        QCOMPARE(slider.orientation(), Qt::Horizontal);
        slider.setRange(0, 100);
        slider.setValue(50);
        slider.resize(200, 20);
        const auto wheel = [&slider] {
            // An angle delta of 120 is one notch of a common mouse wheel. sendEvent() delivers at
            // once, so the value can be read right after.
            QWheelEvent e(QPointF(100, 10), slider.mapToGlobal(QPoint(100, 10)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&slider, &e);
        };
        wheel();
        QCOMPARE(slider.value(), 50);
        slider.setWheelEventEffective(true);
        wheel();
        // Only a change is checked, because the distance per notch depends on the application's
        // wheel scroll setting.
        QVERIFY(slider.value() != 50);

        QSignalSpy released(&slider, &SliderEx::sliderMouseRealse);
        // Here the right button reports a release too, whereas SliderExMouse in sliderJump stays
        // silent for it.
        QTest::mouseClick(&slider, Qt::RightButton);
        QCOMPARE(released.count(), 1);
    }

    void sliderJump_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("emitted");
        // The slider is 200 px wide for the range 0 to 100, so x 199 gives 199 * 100 / 200 = 99.5,
        // cut to 99.
        QTest::newRow("x-199") << 0 << 199 << int(Qt::LeftButton) << 99 << 1;
        QTest::newRow("x-100") << 0 << 100 << int(Qt::LeftButton) << 50 << 1;
        QTest::newRow("same-position") << 50 << 100 << int(Qt::LeftButton) << 50 << 0;
        QTest::newRow("right-button") << 0 << 150 << int(Qt::RightButton) << 0 << 0;
        // The value starts and ends at 0, yet one signal is expected, unlike in the same-position
        // row. An unchanged value alone therefore does not silence the signal; the position -10 is
        // left of the widget.
        QTest::newRow("left-of-groove-at-minimum") << 0 << -10 << int(Qt::LeftButton) << 0 << 1;
    }
    void sliderJump()
    {
        QFETCH(int, start);
        QFETCH(int, x);
        QFETCH(int, button);
        QFETCH(int, expected);
        QFETCH(int, emitted);
        SliderExMouse slider;
        QCOMPARE(slider.pageStep(), 0);
        QCOMPARE(slider.singleStep(), 0);
        slider.setRange(0, 100);
        slider.setValue(start);
        slider.resize(200, 20);
        QSignalSpy spy(&slider, &SliderExMouse::sliderMouseRealse);
        // A release without a press before it is enough, so the jump hangs on the release alone.
        // The held buttons are empty because the released one no longer counts as down.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, 10), slider.mapToGlobal(QPoint(x, 10)),
                            Qt::MouseButton(button), Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&slider, &release);
        QCOMPARE(slider.value(), expected);
        QCOMPARE(spy.count(), emitted);
    }
};

// The moc include after this line is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_InputControls)
#include "tst_inputcontrols.moc"
