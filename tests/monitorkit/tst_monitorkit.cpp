/*
 * Drives a slider with a minimum, a current and a maximum handle through synthetic mouse, key and
 * leave events, then checks a button that keeps its own copy of a device's data. A press selects a
 * handle, and the drags and arrow keys after it act on that selection, so the press has to come
 * first. Signal spies count the reported changes, and colours read from a rendered image show
 * where the handles are really painted. Each test builds its own widgets and never shows them, so
 * no state passes from one test to the next.
 */
#include "buttonwithline.h"
#include "monitormodelbuilder.h"
#include "multislider.h"

#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <limits>

namespace {

// QTest's moves carry no buttons; a drag needs the left button held.
void drag(QWidget *widget, int x)
{
    // The moving event itself names no button; the held one goes into the second, "buttons"
    // argument. The height of 15 is the middle of the 30 pixel high sliders used here.
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 15), widget->mapToGlobal(QPoint(x, 15)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    // Delivered at once, without the event loop, so a caller can check the value on its next line.
    QApplication::sendEvent(widget, &move);
}

QColor pixel(QWidget *widget, int x, int y)
{
    // Grabbing renders the widget although it is hidden, and paints it anew on each call. The
    // coordinates are image pixels, which match widget coordinates at a device pixel ratio of 1.
    return widget->grab().toImage().pixelColor(x, y);
}

} // namespace

// QtTest runs the private slots in the order declared here and calls a slot ending in _data first,
// to supply the rows of the test with the same name.
class TestMonitorKit : public QObject
{
    Q_OBJECT
private slots:
    void handlePositions();
    void dragsClampBetweenHandles();
    void keysStepUntilTheBound();
    void tinyChangesAreNotChanges();
    void overlappingHandles_data();
    void overlappingHandles();
    void leavingClearsTheSelection();
    void disabledColours();
    void settersDoNotClampOrSignal();
    void setRangeAndSetValue();
    void doubleBar();
    void degenerateSizes();
    void valuesFarBeyondTheScale_data();
    void valuesFarBeyondTheScale();
    void buttonWithLine();
};

void TestMonitorKit::handlePositions()
{
    MultiSlider slider;
    slider.resize(110, 30);
    QCOMPARE(slider.positionOf(0), 0);
    QCOMPARE(slider.positionOf(99), 100);
    // The handles travel over the width less 10, here 100 pixels, for values from 0 to 99: 50 *
    // 100 / 99 is 50.5, and the fraction is dropped.
    QCOMPARE(slider.positionOf(50), 50);
    // Positions under 6 snap to the start; beyond the scale to the end.
    QCOMPARE(slider.positionOf(5.5f), 0);
    QCOMPARE(slider.positionOf(-20), 0);
    QCOMPARE(slider.positionOf(500), 100);

    // Drawn where computed: the handles' colour at their places.
    const QColor handle(128, 128, 128);
    // Each probe lies 4 pixels right of the computed position, inside the handle: 0, 100 and 50
    // are read at 4, 104 and 54.
    QCOMPARE(pixel(&slider, 4, 10), handle);
    QCOMPARE(pixel(&slider, 104, 10), handle);
    QCOMPARE(pixel(&slider, 54, 10), handle);
    QCOMPARE(slider.height(), 30);
    QCOMPARE(slider.focusPolicy(), Qt::WheelFocus);
}

void TestMonitorKit::dragsClampBetweenHandles()
{
    MultiSlider slider;
    slider.resize(110, 30);
    slider.grab();
    QSignalSpy minSpy(&slider, &MultiSlider::minValueChanged);
    QSignalSpy curSpy(&slider, &MultiSlider::curValueChanged);

    // The minimum handle dragged past the current one stops at it.
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(3, 15));
    QCOMPARE(slider.selectedHandle(), int(MultiSlider::MinHandle));
    drag(&slider, 30);
    QCOMPARE(minSpy.count(), 1);
    // A drag maps x over the full width of 110, not over the 100 pixels of handle travel, so x =
    // 30 gives 27.
    QCOMPARE(slider.minValue(), 99.0f * 30 / 110);
    // x = 90 would give 81, but the current handle stands at 50 and holds the minimum there.
    drag(&slider, 90);
    QCOMPARE(slider.minValue(), 50.0f);
    QCOMPARE(minSpy.last().at(0).toFloat(), 50.0f);

    // Without the button held nothing moves.
    QTest::mouseMove(&slider, QPoint(10, 15));
    QCOMPARE(slider.minValue(), 50.0f);

    // The current handle stops at the maximum.
    slider.setMinValue(0);
    slider.grab();
    // With the minimum back at 0, only the current handle lies near 53; before that both stood at
    // 50 and the press would have met the two together.
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(53, 15));
    QCOMPARE(slider.selectedHandle(), int(MultiSlider::CurHandle));
    // Far outside the widget: x = 200 would give 180, so the maximum of 99 limits it.
    drag(&slider, 200);
    QCOMPARE(slider.curValue(), 99.0f);
    QCOMPARE(curSpy.count(), 1);
}

void TestMonitorKit::keysStepUntilTheBound()
{
    MultiSlider slider;
    slider.resize(110, 30);
    slider.setCurValue(98.75f);
    slider.grab();
    QSignalSpy spy(&slider, &MultiSlider::curValueChanged);
    // Its rectangle starts one pixel before the maximum's.
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider.positionOf(98.75f), 15));
    QCOMPARE(slider.selectedHandle(), int(MultiSlider::CurHandle));
    QTest::keyClick(&slider, Qt::Key_Right);
    QCOMPARE(spy.count(), 1);
    // One key press steps by 0.1, which a float cannot hold exactly, hence the tolerance.
    QVERIFY(qAbs(slider.curValue() - 98.85f) < 1e-4);
    // The first of these reaches 98.95, the second would pass 99 and stops there, and the rest
    // find the handle already at its bound.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&slider, Qt::Key_Right);
    QCOMPARE(slider.curValue(), 99.0f);
    const int atMaximum = spy.count();
    QTest::keyClick(&slider, Qt::Key_Right);
    QCOMPARE(spy.count(), atMaximum);
    // Stepping back gives 98.9, so the step starts from the stopped value of 99 and not from an
    // overshoot.
    QTest::keyClick(&slider, Qt::Key_Left);
    QVERIFY(qAbs(slider.curValue() - 98.9f) < 1e-4);
}

void TestMonitorKit::tinyChangesAreNotChanges()
{
    MultiSlider slider;
    QSignalSpy spy(&slider, &MultiSlider::curValueChanged);
    // A float can tell this value from 50, so it is the slider's own tolerance that drops the
    // change, value and signal alike.
    slider.slot_setCurValue(50.00005f);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(slider.curValue(), 50.0f);
    slider.slot_setCurValue(50.5f);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(slider.curValue(), 50.5f);
}

// When all handles share one end, only one of them has room to move: the maximum at the left, the
// minimum at the right. That one must be selected even if the press lands elsewhere, or the
// handles could not be pulled apart.
void TestMonitorKit::overlappingHandles_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("pressX");
    QTest::addColumn<int>("selected");

    QTest::newRow("all at the left") << 0.0f << 4 << int(MultiSlider::MaxHandle);
    QTest::newRow("all at the left, pressed beside") << 0.0f << 60 << int(MultiSlider::MaxHandle);
    QTest::newRow("all at the right") << 99.0f << 104 << int(MultiSlider::MinHandle);
    QTest::newRow("all at the right, pressed beside") << 99.0f << 20 << int(MultiSlider::MinHandle);
}

void TestMonitorKit::overlappingHandles()
{
    QFETCH(float, value);
    QFETCH(int, pressX);
    QFETCH(int, selected);

    MultiSlider slider;
    slider.resize(110, 30);
    slider.setMinValue(value);
    slider.setMaxValue(value);
    slider.setCurValue(value);
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(pressX, 15));
    QCOMPARE(slider.selectedHandle(), selected);

    // With all at the left, dragging right separates them.
    if (value == 0.0f) {
        // x = 55 maps to 99 * 55 / 110 = 49.5, well over the 40 checked below.
        drag(&slider, 55);
        QVERIFY(slider.maxValue() > 40.0f);
        QCOMPARE(slider.minValue(), 0.0f);
    }
}

void TestMonitorKit::leavingClearsTheSelection()
{
    MultiSlider slider;
    slider.resize(110, 30);
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(53, 15));
    QCOMPARE(slider.selectedHandle(), int(MultiSlider::CurHandle));
    // The selected handle is painted in a colour of its own instead of the usual grey of 128.
    QCOMPARE(pixel(&slider, 54, 10), QColor(51, 153, 155));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&slider, &leave);
    QCOMPARE(slider.selectedHandle(), int(MultiSlider::NoHandle));
    QSignalSpy spy(&slider, &MultiSlider::curValueChanged);
    // With the current handle still selected, this key would step it from 50 to 50.1 and emit the
    // signal.
    QTest::keyClick(&slider, Qt::Key_Right);
    QCOMPARE(spy.count(), 0);
}

void TestMonitorKit::disabledColours()
{
    MultiSlider slider;
    slider.resize(110, 30);
    slider.setMultiSliderDisabled(true);
    QVERIFY(!slider.isEnabled());
    const QColor grey(99, 99, 99);
    // Three points on the handles and two on the bar, one on each side of the current handle at
    // 50; once enabled again, the two sides have different colours.
    for (const QPoint &p : {QPoint(4, 10), QPoint(104, 10), QPoint(54, 10), QPoint(30, 15), QPoint(80, 15)})
        QCOMPARE(pixel(&slider, p.x(), p.y()), grey);
    slider.setMultiSliderDisabled(false);
    QCOMPARE(pixel(&slider, 4, 10), QColor(128, 128, 128));
    QCOMPARE(pixel(&slider, 30, 15), QColor(225, 147, 40));
    QCOMPARE(pixel(&slider, 80, 15), QColor(54, 149, 72));
}

void TestMonitorKit::settersDoNotClampOrSignal()
{
    MultiSlider slider;
    slider.resize(110, 30);
    QSignalSpy minSpy(&slider, &MultiSlider::minValueChanged);
    slider.setMinValue(120);
    QCOMPARE(slider.minValue(), 120.0f);
    QCOMPARE(minSpy.count(), 0);
    // The stored value keeps its 120; only the drawing is limited to the end of the scale.
    QCOMPARE(slider.positionOf(120), 100);
}

void TestMonitorKit::setRangeAndSetValue()
{
    MultiSlider slider;
    QSignalSpy minSpy(&slider, &MultiSlider::minValueChanged);
    QSignalSpy maxSpy(&slider, &MultiSlider::maxValueChanged);
    slider.setRange(10, 80);
    // The handles at 0 and 99 lie outside the new range and are pulled in to 10 and 80, each with
    // one signal.
    QCOMPARE(minSpy.count(), 1);
    QCOMPARE(maxSpy.count(), 1);
    QCOMPARE(slider.minValue(), 10.0f);
    QCOMPARE(slider.maxValue(), 80.0f);
    QCOMPARE(slider.curValue(), 50.0f); // not clamped
    slider.setRange(0, 90); // widening moves nothing
    QCOMPARE(minSpy.count(), 1);
    QCOMPARE(maxSpy.count(), 1);

    // The handles still stand at 10 and 80 after the widening, so 5 puts the current handle on the
    // minimum and 85 on the maximum, while getCurRange keeps the value as given.
    slider.setValue(5);
    QCOMPARE(slider.getCurRange(), 5.0f);
    QCOMPARE(slider.curValue(), 10.0f);
    slider.setValue(85);
    QCOMPARE(slider.curValue(), 80.0f);
    // A value between the two handles leaves the current handle where the previous call put it.
    slider.setValue(40);
    QCOMPARE(slider.curValue(), 80.0f);
}

void TestMonitorKit::doubleBar()
{
    MultiSlider slider;
    slider.resize(110, 30);
    slider.setIsDoublaBar(true);
    slider.setMinValue(20);
    slider.setCurValue(70);
    slider.grab();
    QSignalSpy maxSpy(&slider, &MultiSlider::maxValueChanged);
    // The maximum may come down to the minimum, not below.
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(104, 15));
    QCOMPARE(slider.selectedHandle(), int(MultiSlider::MaxHandle));
    // x = 5 would give 4.5, below the minimum of 20. In this mode the current handle at 70 does
    // not stop the maximum but is taken down with it.
    drag(&slider, 5);
    QCOMPARE(slider.maxValue(), 20.0f);
    QCOMPARE(slider.curValue(), 20.0f);
    QCOMPARE(maxSpy.count(), 1);
}

void TestMonitorKit::valuesFarBeyondTheScale_data()
{
    // A threshold read from a file can lie anywhere: past the end it is
    // drawn at the end (L = 110 - 10), before the start at the start.
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("position");
    // Scaled to pixels, these values do not fit an int, and converting such a float is undefined
    // in C++, so the limit has to be applied before the conversion.
    QTest::newRow("far above") << 1e12f << 100;
    QTest::newRow("largest float") << std::numeric_limits<float>::max() << 100;
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 100;
    QTest::newRow("far below") << -1e12f << 0;
}

// The other two handles are kept at 0, so for the rows past the end the grey found at 104 can only
// come from the maximum handle.
void TestMonitorKit::valuesFarBeyondTheScale()
{
    QFETCH(float, value);
    QFETCH(int, position);
    MultiSlider slider;
    slider.resize(110, 30);
    slider.setMinValue(0);
    slider.setCurValue(0);
    slider.setMaxValue(value);
    QCOMPARE(slider.positionOf(value), position);
    // The maximum handle is drawn there.
    QCOMPARE(pixel(&slider, position + 4, 10), QColor(128, 128, 128));
}

void TestMonitorKit::degenerateSizes()
{
    // A scale without width and a widget without width divide by nothing.
    MultiSlider slider;
    slider.setMinRange(5);
    slider.setMaxRange(5);
    slider.resize(110, 30);
    // Both ends of the scale are 5, so its span is zero and every value is placed at the start.
    QCOMPARE(slider.positionOf(5), 0);
    QCOMPARE(slider.positionOf(50), 0);
    slider.grab();
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(50, 15));
    drag(&slider, 70);
    QCOMPARE(slider.minValue(), 0.0f);

    MultiSlider narrow;
    narrow.resize(0, 30);
    narrow.grab();
    QTest::mousePress(&narrow, Qt::LeftButton, Qt::NoModifier, QPoint(0, 15));
    drag(&narrow, 3);
    // Dividing by the zero width would give NaN for x = 0 and infinity for x = 3; the finite check
    // catches both.
    QVERIFY(qIsFinite(narrow.minValue()) && qIsFinite(narrow.maxValue()) && qIsFinite(narrow.curValue()));
}

void TestMonitorKit::buttonWithLine()
{
    ButtonWithLine button;
    QVERIFY(!button.getDeviceModelData());
    QCOMPARE(button.lineLabel()->property("class").toString(), QStringLiteral("DeviceLineLabel"));
    QCOMPARE(button.lineLabel()->maximumHeight(), 1);

    QScopedPointer<DeviceModelData> device(MonitorModelBuilder::device(QStringLiteral("COM3"), 2, 29442, 8));
    // The scoped pointer stays the owner of the device and deletes it, so the button must neither
    // take it over nor keep its address.
    button.setDeviceModelData(device.data());
    DeviceModelData *copy = button.getDeviceModelData();
    QVERIFY(copy && copy != device.data());
    QCOMPARE(copy->getModelID(), 29442);
    device->setModelID(1);
    // This deletes the first device; the copy read below must not depend on it.
    device.reset(MonitorModelBuilder::device(QStringLiteral("COM4"), 3, 77, 4));
    // Overwritten in place: the pointer handed out stays valid.
    button.setDeviceModelData(device.data());
    QCOMPARE(button.getDeviceModelData(), copy);
    QCOMPARE(copy->getModelID(), 77);
    QCOMPARE(copy->getStrCommPortName(), QStringLiteral("COM4"));

    button.setStrComName(QStringLiteral("COM4"));
    QCOMPARE(button.getStrComName(), QStringLiteral("COM4"));
    QSignalSpy spy(&button, &ButtonWithLine::signal_toolBtnClicked);
    // The click goes to the inner tool button, and the outer widget passes it on as its own
    // signal, once.
    QTest::mouseClick(button.toolButton(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
}

// Creates the QApplication before the tests run, as no widget can be built without one.
QTEST_MAIN(TestMonitorKit)
#include "tst_monitorkit.moc"
