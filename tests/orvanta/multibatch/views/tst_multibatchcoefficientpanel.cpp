// The coefficient panel's preview controls: colour choice, brightness,
// colour cycling and label fitting, through its real widgets; the balance
// dialog's relays.
#include "balanceadjustdialog.h"
#include "elidingcontrols.h"
#include "multibatchcoefficientadjustwidget.h"
#include "multibatchscreenpreviewer.h"
#include "multibatchutils.h"
#include "rgbcoefficientadjustwidget.h"
#include "toolbuttons.h"
#include "viewfixture.h"
#include "testfont.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QtTest>

namespace {
// Presses and releases the mouse on the slider's handle without moving it. The value stays the
// same, but the slider goes through sliderPressed and sliderReleased. A click beside the handle
// could move the value instead.
void clickHandle(QSlider *slider)
{
    QStyleOptionSlider option;
    // The option is filled by hand because QSlider's own initStyleOption is protected. The style
    // works out the handle's place from the range and the position, so without them the rectangle
    // would be wrong.
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle.center());
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, handle.center());
}
} // namespace

// Tests the part of the panel that works without a started adjustment. Clicks and keys go to the
// real widgets, and the results are read from the panel and from the shared Batchscreenpreview,
// which holds the colour, brightness and cycling state. Because that object is shared, init
// deletes it before each test.
class TestMultiBatchCoefficientPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TESTFONT_INSTALL(); }
    void init()
    {
        // Colour, brightness and auto switch are kept in this shared object. Without the deletion,
        // one test's settings would still be there in the next.
        Batchscreenpreview::deleteScreenpreview();
        freshSession(2);
    }

    // Pins the defaults the other tests build on: red, brightness 127, a cycle of 3 with cycling
    // off, and the adjustment controls disabled.
    void startsInTheNotStartedState()
    {
        MultiBatchCoefficientAdjustWidget panel;
        panel.show();
        QVERIFY(panel.colourRadioButton(Qt::red)->isChecked());
        QCOMPARE(panel.currentColor(), Qt::red);
        QCOMPARE(Batchscreenpreview::instance()->rectAreaBgColor(), Qt::red);
        QCOMPARE(panel.brightnessSpinBox()->value(), 127);
        QVERIFY(!panel.autoSwitchCheckBox()->isChecked());
        QVERIFY(!panel.cycleSpinBox()->isEnabled());
        QCOMPARE(panel.cycleSpinBox()->value(), 3);
        QVERIFY(panel.rgbRadioButton()->isChecked());
        QVERIFY(panel.paramAdjustFrame()->isVisible());
        QVERIFY(!panel.temperatureFrame()->isVisible());
        QVERIFY(!panel.rgbAdjustWidget()->isEnabled());
        QVERIFY(!panel.applyAdjustButton()->isEnabled());
        QVERIFY(!panel.redoAllAdjustButton()->isEnabled());
        QVERIFY(!panel.startAdjustCheckBox()->isChecked());
        QVERIFY(!panel.toTempAdjustButton()->isVisible());
        QLabel *saturation = panel.hsiAdjustWidget()->getGreenGLabel();
        // A label that is too narrow shows a shortened text and keeps the full one in its tooltip,
        // as labelFitting shows. The tooltip is therefore read first, and the text only when there
        // is no tooltip.
        QCOMPARE(saturation->toolTip().isEmpty() ? saturation->text() : saturation->toolTip(),
                 QStringLiteral("饱和度"));
        QCOMPARE(panel.balanceAdjustButton()->size(), QSize(80, 30));
    }

    // Any colour by its radio button switches cycling off.
    void colourChoiceStopsCycling_data()
    {
        // The colours travel through the data table as int and are cast back to Qt::GlobalColor in
        // the test.
        QTest::addColumn<int>("colour");
        for (int c : {int(Qt::red), int(Qt::green), int(Qt::blue), int(Qt::cyan), int(Qt::yellow), int(Qt::magenta),
                      int(Qt::white)})
            QTest::newRow(qPrintable(QString::number(c))) << c;
    }
    // Cycling is switched on first so that the colour click has something to stop. In the red row
    // the button is already checked, so the click emits clicked but not toggled, and cycling has
    // to stop all the same.
    void colourChoiceStopsCycling()
    {
        QFETCH(int, colour);
        MultiBatchCoefficientAdjustWidget panel;
        panel.show();
        QSignalSpy refresh(&panel, &MultiBatchCoefficientAdjustWidget::signal_rectListShow);
        QTest::mouseClick(panel.autoSwitchCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        QVERIFY(panel.autoSwitchCheckBox()->isChecked());
        QVERIFY(panel.cycleSpinBox()->isEnabled());
        QVERIFY(Batchscreenpreview::instance()->isAutoSwitch());
        QVERIFY(panel.cycleTimer()->isActive());
        // The spin box counts seconds and the timer milliseconds: the default 3 gives 3000.
        QCOMPARE(panel.cycleTimer()->interval(), 3000);
        QRadioButton *radio = panel.colourRadioButton(Qt::GlobalColor(colour));
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(5, radio->height() / 2));
        QCOMPARE(panel.currentColor(), Qt::GlobalColor(colour));
        QCOMPARE(Batchscreenpreview::instance()->rectAreaBgColor(), Qt::GlobalColor(colour));
        QVERIFY(!panel.autoSwitchCheckBox()->isChecked());
        QVERIFY(!panel.cycleSpinBox()->isEnabled());
        QVERIFY(!Batchscreenpreview::instance()->isAutoSwitch());
        QVERIFY(!panel.cycleTimer()->isActive());
        // One refresh for switching cycling on and one for choosing the colour.
        QCOMPARE(refresh.count(), 2);
        QCOMPARE(refresh.last().at(0).toBool(), false);
    }

    // White is the last of the seven colours at index 6, so the next tick goes back to red at
    // index 0 and the one after that to green.
    void cyclingWraps()
    {
        MultiBatchCoefficientAdjustWidget panel;
        panel.show();
        QSignalSpy refresh(&panel, &MultiBatchCoefficientAdjustWidget::signal_rectListShow);
        panel.updateScreenPreviewerWidgetColor(Qt::white);
        QTest::mouseClick(panel.autoSwitchCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        QCOMPARE(panel.cycleIndex(), 6);
        const int before = refresh.count();
        // The slot is called directly, so the test need not wait three seconds for each tick.
        panel.slot_timeOut(); // the cycle timer's tick
        QCOMPARE(panel.currentColor(), Qt::red);
        QVERIFY(panel.colourRadioButton(Qt::red)->isChecked());
        panel.slot_timeOut();
        QCOMPARE(panel.currentColor(), Qt::green);
        QCOMPARE(Batchscreenpreview::instance()->rectAreaBgColor(), Qt::green);
        QCOMPARE(refresh.count(), before); // ticks refresh nothing

        // A colour outside the cycle: the first tick gives red.
        panel.updateCurrentPreviewColor(Qt::darkGray);
        panel.updatePreviewScreenColorCheckBox();
        // Dark grey is not in the cycle, which gives index -1. The next tick moves to 0, which is
        // red.
        QCOMPARE(panel.cycleIndex(), -1);
        panel.slot_timeOut();
        QCOMPARE(panel.currentColor(), Qt::red);
    }

    // While the value is being changed only the panel follows. The shared preview gets it when the
    // slider is released or the typing ends with Return.
    void brightnessStoredOnRelease()
    {
        MultiBatchCoefficientAdjustWidget panel;
        panel.show();
        // Differs from the panel's 127, so any early write to the shared value would show.
        Batchscreenpreview::instance()->setBrightnessValue(200);
        QSlider *slider = panel.brightnessSlider();
        slider->setFocus();
        // One step from 127 to 128. A key press is not a release of the handle, so the stored
        // value stays 200 until clickHandle.
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(panel.brightnessSpinBox()->value(), 128);
        QCOMPARE(Batchscreenpreview::instance()->brightnessValue(), 200);
        clickHandle(slider);
        QCOMPARE(Batchscreenpreview::instance()->brightnessValue(), 128);
        QSpinBox *spin = panel.brightnessSpinBox();
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("40"));
        // The slider follows the typed digits at once, but the stored brightness stays 128 until
        // Return.
        QCOMPARE(slider->value(), 40);
        QCOMPARE(Batchscreenpreview::instance()->brightnessValue(), 128);
        QTest::keyClick(spin, Qt::Key_Return);
        QCOMPARE(Batchscreenpreview::instance()->brightnessValue(), 40);
    }

    // Setting white checks its radio button. Setting cyan changes the current colour and the
    // preview but has to leave the white button checked, so the buttons do not always show the
    // current colour.
    void measuringColourKeepsOtherRadios()
    {
        MultiBatchCoefficientAdjustWidget panel;
        panel.updateCurrentPreviewColor(Qt::white);
        QVERIFY(panel.colourRadioButton(Qt::white)->isChecked());
        panel.updateCurrentPreviewColor(Qt::cyan);
        QCOMPARE(panel.currentColor(), Qt::cyan);
        QCOMPARE(Batchscreenpreview::instance()->rectAreaBgColor(), Qt::cyan);
        QVERIFY(panel.colourRadioButton(Qt::white)->isChecked());
    }

    void labelFitting()
    {
        QLabel label;
        const QString wide = QStringLiteral("A label text that is much too wide");
        // The last two arguments are the widest and the narrowest width allowed. This text needs
        // more than 70, so the label gets 70, a shortened text and the full text as tooltip.
        MultiBatchCoefficientAdjustWidget::setLabelText(&label, wide, 70, 30);
        QCOMPARE(label.width(), 70);
        QCOMPARE(label.toolTip(), wide);
        QVERIFY(label.text() != wide);
        MultiBatchCoefficientAdjustWidget::setLabelText(&label, QStringLiteral("a"), 70, 30);
        // The short text is widened to the minimum of 30, and the tooltip left by the call before
        // has to be cleared.
        QCOMPARE(label.width(), 30);
        QVERIFY(label.toolTip().isEmpty());
        const QString mid = QStringLiteral("Cycle");
        MultiBatchCoefficientAdjustWidget::setLabelText(&label, mid, 200, 1);
        // Between the limits the label takes the text's own width plus 4 pixels, so a text 36 wide
        // would give 40.
        QCOMPARE(label.width(), QFontMetrics(label.font()).horizontalAdvance(mid) + 4);
    }

    // The balance dialog's previews and names reach the window through the
    // panel; its OK hands the balance result over.
    void balanceRelays()
    {
        // The panel is neither shown nor started here: the relays and the takeover of the balance
        // result have to work without that.
        MultiBatchCoefficientAdjustWidget panel;
        QSignalSpy refer(&panel, &MultiBatchCoefficientAdjustWidget::signal_curReferBatchName);
        QSignalSpy load(&panel, &MultiBatchCoefficientAdjustWidget::signal_loadBatchItems);
        panel.setBatchItemsNameList({QStringLiteral("One"), QStringLiteral("Two")});
        // Handing over the names announces the first one as the reference batch.
        QCOMPARE(refer.last().at(0).toString(), QStringLiteral("One"));
        emit panel.balanceAdjustDialog()->signal_loadBatchItems();
        QCOMPARE(load.count(), 1);
        emit panel.balanceAdjustDialog()->signal_rgbShowPreview(Qt::blue, QStringLiteral("Two"));
        QCOMPARE(panel.currentColor(), Qt::blue);
        QCOMPARE(refer.last().at(0).toString(), QStringLiteral("Two"));

        SingleBatchData *batch =
            BatchModelManager::instance()->getSingleBatchData(BatchModelManager::instance()->getSelectedBatch());
        // Put into the balance set directly, in place of work in the dialog. The close signal with
        // true then has to carry the 33 into the working set and the spin box, and leave the
        // dialog's result as Accepted.
        batch->getBalanceChatAdjustBatchCoef()->redGCoef = 33;
        emit panel.balanceAdjustDialog()->signal_closeBalanceAdjustDialog(true);
        QCOMPARE(batch->getResultAdjustBatchCoef()->redGCoef, 33);
        QCOMPARE(panel.rgbAdjustWidget()->getRedGSpinBox()->value(), 33);
        QCOMPARE(panel.balanceAdjustDialog()->result(), int(QDialog::Accepted));
    }
};

// The widgets need the QApplication this macro creates, and the .moc include below it brings in
// the meta-object code of the class above.
QTEST_MAIN(TestMultiBatchCoefficientPanel)
#include "tst_multibatchcoefficientpanel.moc"
