/*
 * Drives the input-source dialog and frames through their own widgets and compares what reaches a
 * RecordingWriter with what the user did. init() builds a capability, a device and an empty writer
 * for each test, and the test hands them to the panel it creates. Most tests go through the same
 * stages: nothing is sent offline, then the panel goes online and a user action gives an expected
 * record. Data shown with updateData() must change the widgets without adding a call. Panels are
 * locals of the tests, so they are gone before cleanup() frees the device, except where a test
 * frees it early on purpose.
 */
#include "recordingwriter.h"

#include "panels/advancedsettingsdialog.h"
#include "panels/deviceframes.h"
#include "panels/inputadjustframes.h"
#include "panels/selectsourceframe.h"

#include "devicecapability.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <memory>

// The input-source frames against a recording writer: what each sends, and
// that refilling, showing stored data and being offline send nothing.
class TestInputSourcePanels : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() before and cleanup() after each test function, so no test sees the calls
    // or capability changes of another.
    void init();
    void cleanup();

    void dialogFollowsTheCapability();
    void dialogSendsTheRecordOnOk();
    void dialogCustomSizeAndOffline();
    void dialogWithoutDataOrSeparator();
    void dialogRefillKeepsTheShownValues();

    void sourceFrameSendsOnlyUserChoices();
    void sourceFrameAutoSwitch();
    void sourceFrameAdvanced();

    void scalingSendsItsRecord();
    void scalingLimits();

    void oneSendPerRelease();
    void adjustShowsStoredValues();
    void panelsDropAReplacedDevice();

private:
    // Builds property data whose current source is also the key of its single record, so a panel
    // looking up the current source finds param.
    static DevicePropertyData dataWith(int source, const VideoSourceParam &param);
    std::unique_ptr<DeviceCapability> m_capability;
    std::unique_ptr<DeviceBaseInfo> m_device;
    RecordingWriter m_writer;
};

void TestInputSourcePanels::init()
{
    m_capability.reset(new DeviceCapability);
    // A model with manual and automatic switching, 8-bit data and HDMI audio. Tests that need less
    // switch flags off again before handing the capability to a panel.
    m_capability->m_inputProperty->ManualSwitchInput = true;
    m_capability->m_inputProperty->SetInput = true;
    m_capability->m_inputProperty->AutoSwitchInput = true;
    m_capability->m_inputProperty->Databit8 = true;
    m_capability->m_audioInputProperty->AudioInput = true;
    m_capability->m_audioInputProperty->HDMIAudio = true;
    m_capability->m_hdmiInput->Number = 1;
    m_capability->m_dviInput->Number = 1;
    m_capability->m_dualDviInput->Number = 2;
    // COM7 is the name the writer lists in targetDevices, which is how the tests tell that a write
    // was aimed at this device.
    m_device.reset(new DeviceBaseInfo(1, QStringLiteral("COM7"), 0, false, 4));
    // Assigning a new writer drops the recorded calls and targets and sets answer back to true,
    // while the address given to the panels stays the same member.
    m_writer = RecordingWriter();
}

void TestInputSourcePanels::cleanup()
{
    m_capability.reset();
    m_device.reset();
}

DevicePropertyData TestInputSourcePanels::dataWith(int source, const VideoSourceParam &param)
{
    DevicePropertyData data;
    data.m_inputParam.currentSource = source;
    data.m_inputParam.sources.insert(source, param);
    return data;
}

// ------------------------------------------------------------------ dialog

void TestInputSourcePanels::dialogFollowsTheCapability()
{
    AdvancedSettingsDialog before;
    // Without a capability both the box and the read-only field are there.
    QVERIFY(!before.sourceTypeBox()->isHidden());
    QVERIFY(!before.readOnlySourceField()->isHidden());

    // With both manual switching and setting turned off, the dialog can only show the source: the
    // box gives way to the disabled read-only field. The flags have to change before
    // setDeviceAttribute() reads them.
    m_capability->m_inputProperty->ManualSwitchInput = false;
    m_capability->m_inputProperty->SetInput = false;
    AdvancedSettingsDialog dialog;
    dialog.setDeviceAttribute(m_capability.get());
    // isHidden() tells a widget's own state. The dialog is never shown here, so isVisible() would
    // be false for both widgets and prove nothing.
    QVERIFY(dialog.sourceTypeBox()->isHidden());
    QVERIFY(!dialog.readOnlySourceField()->isHidden());
    QVERIFY(!dialog.readOnlySourceField()->isEnabled());
    QVERIFY(dialog.sourceTypeCaption()->styleSheet().contains(QStringLiteral("112,112,112")));
    QVERIFY(!dialog.sourceTypeBox()->isEnabled());
    // Only 8 bits: one entry, and the box cannot be changed.
    QCOMPARE(dialog.bitDepthBox()->count(), 1);
    QCOMPARE(dialog.bitDepthBox()->itemText(0), QStringLiteral("8"));
    QVERIFY(!dialog.bitDepthBox()->isEnabled());
    // With a capability the current source caption and box are hidden.
    QVERIFY(dialog.currentSourceCaption()->isHidden());
    QVERIFY(dialog.currentSourceBox()->isHidden());
    QCOMPARE(dialog.resolutionBox()->count(), 21);
    QCOMPARE(dialog.refreshRateBox()->count(), 10);
    // The video sources the model has.
    QCOMPARE(dialog.sourceTypeBox()->count(), 3);
}

void TestInputSourcePanels::dialogSendsTheRecordOnOk()
{
    AdvancedSettingsDialog dialog;
    dialog.setWriter(&m_writer);
    dialog.setIsOnline(true);
    dialog.setDeviceAttribute(m_capability.get());
    dialog.setCurrentDeviceInfo(m_device.get());
    dialog.sourceTypeBox()->setCurrentText(QStringLiteral("DualLinkDVI"));
    QCOMPARE(dialog.arrangementBox()->count(), 7);
    dialog.arrangementBox()->setCurrentText(QStringLiteral("1X4"));
    // A box that is not editable ignores setCurrentText() for a text it does not hold, so the size
    // is added as an entry before it is chosen.
    dialog.resolutionBox()->addItem(QStringLiteral("960x540"));
    dialog.resolutionBox()->setCurrentText(QStringLiteral("960x540"));
    dialog.refreshRateBox()->setCurrentText(QStringLiteral("50"));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);

    QCOMPARE(m_writer.calls.size(), 1);
    const RecordingWriter::Call &call = m_writer.calls.first();
    QCOMPARE(call.name, QStringLiteral("edid"));
    // The number sent for the name DualLinkDVI. The other tests expect 160 for HDMI and 16 for
    // DVI.
    QCOMPARE(call.source, 80);
    // The resolution is that of one tile. 1X4 sets four tiles of 960 x 540 side by side, so the
    // total is 4 x 960 = 3840 wide and still 540 high, and the tiles start at x 0, 960, 1920 and
    // 2880.
    QCOMPARE(QSize(call.edid.width, call.edid.height), QSize(3840, 540));
    QCOMPARE(call.edid.rects,
             (QList<QRect>{QRect(0, 0, 960, 540), QRect(960, 0, 960, 540), QRect(1920, 0, 960, 540),
                           QRect(2880, 0, 960, 540)}));
    QCOMPARE(int(call.edid.edidMode), int(SpliceType_1X4));
    QCOMPARE(call.edid.refreshRate, 50);
    QCOMPARE(call.edid.hdEnable, int(DataBit_8));
    QCOMPARE(m_writer.targetDevices, QStringList{QStringLiteral("COM7")});
    QCOMPARE(dialog.strCurrentVideoSource(), QStringLiteral("DualLinkDVI"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestInputSourcePanels::dialogCustomSizeAndOffline()
{
    AdvancedSettingsDialog dialog;
    dialog.setWriter(&m_writer);
    dialog.setDeviceAttribute(m_capability.get());
    dialog.sourceTypeBox()->setCurrentText(QStringLiteral("HDMI"));
    // Accepting offline still takes over the chosen name; only the write is left out.
    dialog.accept();
    QVERIFY(m_writer.calls.isEmpty()); // offline
    QCOMPARE(dialog.strCurrentVideoSource(), QStringLiteral("HDMI"));

    dialog.setIsOnline(true);
    // The click is aimed at the left end of the option; without a point mouseClick() takes the
    // widget's centre, which can lie beyond the part that reacts.
    QTest::mouseClick(dialog.customButton(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QVERIFY(!dialog.isNormalMode());
    // Both values lie outside the allowed range: 5000 is brought down to 3840 and 100 is raised to
    // 600, as the record below shows.
    dialog.widthBox()->setValue(5000);
    dialog.heightBox()->setValue(100);
    dialog.accept();
    QCOMPARE(m_writer.calls.size(), 1);
    QCOMPARE(m_writer.calls.first().source, 160);
    QCOMPARE(QSize(m_writer.calls.first().edid.width, m_writer.calls.first().edid.height), QSize(3840, 600));
    // A custom size is one picture, so no tile rectangles go with it.
    QVERIFY(m_writer.calls.first().edid.rects.isEmpty());

    // Clicking the mode that is on changes nothing.
    QTest::mouseClick(dialog.customButton(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QVERIFY(!dialog.widthBox()->isHidden());
    QTest::mouseClick(dialog.normalButton(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QVERIFY(dialog.widthBox()->isHidden());
    QVERIFY(dialog.isNormalMode());
}

void TestInputSourcePanels::dialogWithoutDataOrSeparator()
{
    AdvancedSettingsDialog dialog;
    dialog.setWriter(&m_writer);
    dialog.setDeviceAttribute(m_capability.get());
    dialog.setIsOnline(true);
    // No property data: a source change shows the name, nothing crashes.
    dialog.updateData(nullptr);
    // Two changes in a row, because choosing the entry already shown emits no change signal;
    // whichever source was shown first, at least one of them is a real change.
    dialog.sourceTypeBox()->setCurrentText(QStringLiteral("DVI"));
    dialog.sourceTypeBox()->setCurrentText(QStringLiteral("HDMI"));
    QCOMPARE(dialog.strCurrentVideoSource(), QStringLiteral("HDMI"));
    // A resolution text without "x" keeps 1920 by 1080.
    dialog.setResolution({QStringLiteral("1920")});
    dialog.accept();
    QCOMPARE(m_writer.calls.size(), 1);
    QCOMPARE(QSize(m_writer.calls.first().edid.width, m_writer.calls.first().edid.height), QSize(1920, 1080));
    // With no entries at all the width is still 1920, and a second accept() on the same dialog
    // sends a second record.
    dialog.setResolution({});
    dialog.accept();
    QCOMPARE(m_writer.calls.size(), 2);
    QCOMPARE(m_writer.calls.last().edid.width, 1920);
}

void TestInputSourcePanels::dialogRefillKeepsTheShownValues()
{
    VideoSourceParam param;
    param.m_width = 1280;
    param.m_height = 720;
    param.m_refreshRate = 50;
    param.m_hdMode = DataBit_8;
    // Declared before the dialog and so destroyed after it, which keeps the pointer passed to
    // updateData() good for the dialog's whole life.
    DevicePropertyData data = dataWith(VideoSource_HDMI, param);
    AdvancedSettingsDialog dialog;
    dialog.setIsOnline(true);
    dialog.setDeviceAttribute(m_capability.get());
    dialog.updateData(&data);
    QCOMPARE(dialog.sourceTypeBox()->currentText(), QStringLiteral("HDMI"));
    QCOMPARE(dialog.resolutionBox()->currentText(), QStringLiteral("1280x720"));
    QCOMPARE(dialog.refreshRateBox()->currentText(), QStringLiteral("50"));
    QCOMPARE(dialog.widthBox()->value(), 1280);

    // Refilling the box changes its entries and may fire its change signals. The stored HDMI
    // values must survive that and not fall back to the first resolution or rate in the list.
    dialog.setVideoSource({QStringLiteral("DVI"), QStringLiteral("HDMI")});
    QCOMPARE(dialog.resolutionBox()->currentText(), QStringLiteral("1280x720"));
    QCOMPARE(dialog.refreshRateBox()->currentText(), QStringLiteral("50"));
    QCOMPARE(dialog.widthBox()->value(), 1280);
}

// ------------------------------------------------------------ source frame

void TestInputSourcePanels::sourceFrameSendsOnlyUserChoices()
{
    SelectSourceFrame frame;
    frame.setWriter(&m_writer);
    frame.setCurrentDeviceInfo(m_device.get());
    frame.setDeviceAttribute(m_capability.get());
    QVERIFY(!frame.advancedButton()->isEnabled());
    // Both boxes are changed while offline, so this covers the video and the audio path at once.
    frame.videoBox()->setCurrentText(QStringLiteral("DVI"));
    frame.audioBox()->setCurrentIndex(0);
    QVERIFY(m_writer.calls.isEmpty()); // offline

    frame.setIsOnline(true);
    QVERIFY(frame.advancedButton()->isEnabled());
    // A spy records only what is emitted after it is built, so it has to exist before the refill.
    QSignalSpy source(&frame, &SelectSourceFrame::signal_setCurrentVideoSource);
    frame.setVideoSource({QStringLiteral("HDMI"), QStringLiteral("DP")});
    frame.setAudioSignalSource({QStringLiteral("HDMI")});
    QVERIFY(m_writer.calls.isEmpty()); // refilling sends nothing
    QVERIFY(!source.isEmpty());        // but names the source

    VideoSourceParam param;
    // DP is the second entry of the list just filled, so showing it moves the box away from
    // whatever the refill left there, and that move must not count as a user's choice.
    DevicePropertyData data = dataWith(VideoSource_DP, param);
    data.m_inputParam.manualSource = 1;
    data.m_inputParam.audioSource = 0;
    frame.updateData(&data);
    QCOMPARE(frame.videoBox()->currentText(), QStringLiteral("DP"));
    QVERIFY(m_writer.calls.isEmpty()); // showing stored data sends nothing

    // The box shows DP at this point, so HDMI is a real change and gives exactly one manual
    // switch.
    frame.videoBox()->setCurrentText(QStringLiteral("HDMI"));
    QCOMPARE(m_writer.names(), QStringList{QStringLiteral("videoSource")});
    QCOMPARE(m_writer.calls.last().source, 160);
    QCOMPARE(m_writer.calls.last().value, int(VideoSourceSwitch_Manual));
    QCOMPARE(m_writer.targetDevices, QStringList{QStringLiteral("COM7")});

    // An empty video list leaves the box; an empty audio list empties it.
    frame.setVideoSource({});
    // Still HDMI and DP from the earlier fill. The two setters differ here: the audio box below
    // does go down to no entries.
    QCOMPARE(frame.videoBox()->count(), 2);
    frame.setAudioSignalSource({});
    QCOMPARE(frame.audioBox()->count(), 0);
    frame.setAudioSignalSource({QStringLiteral("HDMI"), QStringLiteral("外部音频")});
    // The audio write carries 1, which here is also the position of the second entry.
    frame.audioBox()->setCurrentIndex(1);
    QCOMPARE(m_writer.calls.last().name, QStringLiteral("audioSource"));
    QCOMPARE(m_writer.calls.last().source, 1);

    // A name the table does not know goes as source 0.
    frame.videoBox()->addItem(QStringLiteral("VGA"));
    // Added behind the frame's back, as setVideoSource() would be the usual way in; the write
    // still goes out, with 0 as its source.
    frame.videoBox()->setCurrentText(QStringLiteral("VGA"));
    QCOMPARE(m_writer.calls.last().source, 0);
    frame.updateData(nullptr); // no record: nothing happens
}

void TestInputSourcePanels::sourceFrameAutoSwitch()
{
    SelectSourceFrame frame;
    frame.setWriter(&m_writer);
    frame.setDeviceAttribute(m_capability.get());
    frame.setIsOnline(true);
    frame.setVideoSource({QStringLiteral("HDMI")});
    frame.videoBox()->setCurrentText(QStringLiteral("HDMI"));
    // The fill and the choice above happen online and may have been recorded, so the list is
    // emptied to count only what the automatic box sends.
    m_writer.calls.clear();
    frame.autoSwitchBox()->setChecked(true);
    QCOMPARE(m_writer.calls.size(), 1);
    QCOMPARE(m_writer.calls.last().value, int(VideoSourceSwitch_Auto));
    // While automatic switching is on the video box is locked. Turning it off sends the source the
    // box still shows, 160 for HDMI, as a manual switch.
    QVERIFY(!frame.videoBox()->isEnabled());
    frame.autoSwitchBox()->setChecked(false);
    QCOMPARE(m_writer.calls.last().value, int(VideoSourceSwitch_Manual));
    QCOMPARE(m_writer.calls.last().source, 160);
    QVERIFY(frame.videoBox()->isEnabled());
}

void TestInputSourcePanels::sourceFrameAdvanced()
{
    SelectSourceFrame frame;
    frame.setWriter(&m_writer);
    frame.setDeviceAttribute(m_capability.get());
    frame.setCurrentDeviceInfo(m_device.get());
    frame.setIsOnline(true);
    frame.setVideoSource({QStringLiteral("HDMI"), QStringLiteral("DVI")});
    int runs = 0;
    // The runner takes the place of showing the modal dialog, which would block the test: it works
    // the dialog directly and returns the result code the frame acts on.
    frame.setDialogRunner([&](AdvancedSettingsDialog *dialog) {
        ++runs;
        dialog->sourceTypeBox()->setCurrentText(QStringLiteral("DVI"));
        dialog->setStrCurrentVideoSource(QStringLiteral("DVI"));
        // The dialog's source has already been changed to DVI, so this shows that the frame goes
        // by the result code and not by what the dialog holds.
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(frame.advancedButton(), Qt::LeftButton);
    QCOMPARE(runs, 1);
    QCOMPARE(frame.videoBox()->currentText(), QStringLiteral("HDMI")); // cancelled

    DeviceBaseInfo *given = nullptr;
    int resolutions = 0;
    frame.setDialogRunner([&](AdvancedSettingsDialog *dialog) -> int {
        // The test sets up only the frame. The device and the 21 resolutions seen here were passed
        // on by the frame when it prepared the dialog.
        given = dialog->currentDeviceInfo();
        resolutions = dialog->resolutionBox()->count();
        dialog->sourceTypeBox()->setCurrentText(QStringLiteral("DVI"));
        dialog->accept();
        return dialog->result();
    });
    // Emptied so that first() below is the first write of the accepted run. It is the dialog's own
    // record, sent from accept() while the runner is still running, so the dialog was given the
    // frame's writer and online state too.
    m_writer.calls.clear();
    QTest::mouseClick(frame.advancedButton(), Qt::LeftButton);
    QCOMPARE(given, m_device.get());
    QCOMPARE(resolutions, 21);
    QCOMPARE(frame.videoBox()->currentText(), QStringLiteral("DVI"));
    QCOMPARE(m_writer.calls.first().name, QStringLiteral("edid"));
    QCOMPARE(m_writer.calls.first().source, 16);
}

// ------------------------------------------------------------------ scaling

void TestInputSourcePanels::scalingSendsItsRecord()
{
    ScreenScaleFrame frame;
    frame.setWriter(&m_writer);
    frame.setCurrentDeviceInfo(m_device.get());
    frame.setCurrentVideoSource(VideoSource_HDMI);
    // Ticking the box offline sends nothing, but the tick stays and shows up as firstSwitch 1 in
    // the first record.
    frame.enableBox()->setChecked(true);
    QVERIFY(m_writer.calls.isEmpty()); // offline

    frame.setIsOnline(true);
    QTest::mouseClick(frame.customOption(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QVERIFY(!frame.applyButton()->isHidden());
    QVERIFY(m_writer.calls.isEmpty()); // custom waits for "应用"
    QVERIFY(frame.box(0)->isEnabled());
    frame.setInputCutX(10);
    frame.setInputCutWidth(100);
    QTest::mouseClick(frame.applyButton(), Qt::LeftButton);
    QCOMPARE(m_writer.calls.size(), 1);
    // A copy, because the next write appends to the list and may move its elements.
    const VideoSourceStrecthParam r = m_writer.calls.first().stretch;
    QCOMPARE(m_writer.calls.first().source, 160);
    QCOMPARE(r.firstSwitch, quint8(1));
    QCOMPARE(r.secondSwitch, quint8(0));
    QCOMPARE(r.inputCut.left(), 10);
    // QRect's right edge is inclusive: left 10 and width 100 give 10 + 100 - 1 = 109.
    QCOMPARE(r.inputCut.right(), 109);

    // Full screen needs no numbers from the user, so it goes out without the apply button, which
    // is hidden again, and the number boxes are locked.
    QTest::mouseClick(frame.fullScreenOption(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QVERIFY(frame.applyButton()->isHidden());
    QCOMPARE(m_writer.calls.size(), 2); // sent at once
    QCOMPARE(m_writer.calls.last().stretch.secondSwitch, quint8(1));
    QVERIFY(!frame.box(0)->isEnabled());

    // Showing the device's record sends nothing.
    VideoSourceParam param;
    param.m_scaleEnabled = false;
    // Both corners belong to the rectangle, so x from 5 to 104 is a width of 100 and y from 6 to
    // 205 a height of 200, which the getters are checked against.
    param.m_inputCut = QRect(QPoint(5, 6), QPoint(104, 205));
    DevicePropertyData data = dataWith(VideoSource_HDMI, param);
    frame.updateData(&data);
    QCOMPARE(m_writer.calls.size(), 2);
    QVERIFY(!frame.enableBox()->isChecked());
    QVERIFY(frame.customOption()->isChecked());
    QCOMPARE(frame.getInputCutWidth(), 100);
    QCOMPARE(frame.getInputCutHeight(), 200);
    // Scaling is off in the stored record, so the options are disabled although custom stays
    // marked.
    QVERIFY(!frame.fullScreenOption()->isEnabled());
}

void TestInputSourcePanels::scalingLimits()
{
    ScreenScaleFrame frame;
    frame.setWriter(&m_writer);
    VideoSourceParam param;
    param.m_width = 1280;
    param.m_height = 720;
    // An input cut of 400 x 300 and, below it, an output window of 200 x 100, both at (0, 0). The
    // limits checked further down are worked out from these numbers.
    param.m_inputCut = QRect(QPoint(0, 0), QPoint(399, 299));
    param.m_outputWindow = QRect(QPoint(0, 0), QPoint(199, 99));
    DevicePropertyData data = dataWith(VideoSource_DVI, param);
    frame.updateData(&data);

    // Offline: no range moves.
    frame.setInputCutWidth(500);
    // 500 and 400 take turns throughout, since setting a box to the value it has emits no change
    // and would test nothing.
    frame.setInputCutWidth(400);
    QCOMPARE(frame.box(0)->maximum(), 4096);

    frame.setIsOnline(true);
    // The first change of each box online leaves the ranges alone.
    frame.setInputCutWidth(500);
    QCOMPARE(frame.box(0)->maximum(), 4096);
    frame.setInputCutWidth(400);
    // The second online change moves the ranges: X may go up to 1280 - 400 = 880, Y up to 720 -
    // 300 = 420, and the width up to 1280 - 0 as X is still 0.
    QCOMPARE(frame.box(0)->maximum(), 1280 - 400); // input X
    QCOMPARE(frame.box(1)->maximum(), 720 - 300);  // input Y
    QCOMPARE(frame.box(2)->maximum(), 1280);       // width up to W - X
    // X is also set twice, as its own first online change is passed over. The second leaves 1280 -
    // 200 = 1080 for the width.
    frame.setInputCutX(100);
    frame.setInputCutX(200);
    QCOMPARE(frame.box(2)->maximum(), 1080);

    // Without a load size the output limits stop at once.
    frame.setOutPutWidth(300);
    // This is the second change, so the skipped first one is no longer the reason the range stays
    // at 4096; the missing load size is.
    frame.setOutPutWidth(200);
    QCOMPARE(frame.box(4)->maximum(), 4096);
    frame.setCurrentDeviceLoadPixels(QSize(1000, 500));
    // With a load of 1000 x 500 and a window of 250 x 100 at (0, 0), X may reach 1000 - 250 = 750
    // and Y 500 - 100 = 400, while width and height may fill the whole load.
    frame.setOutPutWidth(250);
    QCOMPARE(frame.box(4)->maximum(), 750);  // X up to Lw - width
    QCOMPARE(frame.box(5)->maximum(), 400);  // Y up to Lh - height
    QCOMPARE(frame.box(6)->maximum(), 1000); // width up to Lw - X
    QCOMPARE(frame.box(7)->maximum(), 500);
    // The frame was online for most of this, so editing the numbers alone never sends.
    QVERIFY(m_writer.calls.isEmpty());
}

// -------------------------------------------------------------- adjustment

void TestInputSourcePanels::oneSendPerRelease()
{
    InputParamAdjustFrame frame;
    frame.setWriter(&m_writer);
    frame.setCurrentDeviceInfo(m_device.get());
    frame.setCurrentVideoSource(VideoSource_HDMI);
    frame.resize(320, 100);
    frame.show();
    // The mouse and keyboard events below need a window that is really on screen, with the slider
    // laid out at its final size.
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    VideoSourceParam param;
    param.m_contrast = 40;
    param.m_hue = -20;
    param.m_saturation = 70;
    DevicePropertyData data = dataWith(VideoSource_HDMI, param);
    frame.updateData(&data);

    // Offline a release sends nothing.
    QTest::mouseClick(frame.hueSlider(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(m_writer.calls.isEmpty());

    frame.setIsOnline(true);
    QSlider *slider = frame.hueSlider();
    // Press, two moves and release form one gesture. The slider changes value along the way, yet
    // only the release may send.
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    QTest::mouseMove(slider, QPoint(60, 10));
    QTest::mouseMove(slider, QPoint(120, 10));
    QCOMPARE(frame.hueBox()->value(), slider->value()); // the box follows while dragging
    QVERIFY(m_writer.calls.isEmpty());                  // nothing until let go
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(120, 10));
    QCOMPARE(m_writer.calls.size(), 1);
    // Copied for the same reason as in the scaling test: later writes append to the list.
    const RecordingWriter::Call call = m_writer.calls.first();
    QCOMPARE(call.name, QStringLiteral("hue"));
    QCOMPARE(call.source, 160);
    QCOMPARE(call.colour.hue, slider->value());
    // The other two go as they are, not as 0.
    QCOMPARE(call.colour.contrast, 40);
    QCOMPARE(call.colour.saturation, 70);

    frame.contrastBox()->setFocus();
    // The stored 40 is selected so that the typed digits replace it; otherwise they would be added
    // to it.
    frame.contrastBox()->selectAll();
    QTest::keyClicks(frame.contrastBox(), QStringLiteral("55"));
    QTest::keyClick(frame.contrastBox(), Qt::Key_Return);
    // One more call for two typed digits: the write waits for Return and does not go out at the
    // first 5.
    QCOMPARE(m_writer.calls.size(), 2);
    QCOMPARE(m_writer.calls.last().name, QStringLiteral("contrast"));
    QCOMPARE(m_writer.calls.last().colour.contrast, 55);
    QCOMPARE(frame.contrastSlider()->value(), 55);

    // Hue takes -180 and 180, not 181.
    frame.hueBox()->setValue(-180);
    QCOMPARE(frame.hueSlider()->value(), -180);
    // A spin box clamps setValue() to its range, so 181 ends as 180.
    frame.hueBox()->setValue(181);
    QCOMPARE(frame.hueBox()->value(), 180);
}

void TestInputSourcePanels::adjustShowsStoredValues()
{
    InputParamAdjustFrame frame;
    frame.setWriter(&m_writer);
    frame.setIsOnline(true);
    DevicePropertyData data;
    data.m_inputParam.currentSource = VideoSource_SDI; // no record for it
    // Moved off 0 first, so that the zeros below can only come from updateData(). Setting the
    // slider from code, without a release, must not send either, even online.
    frame.contrastSlider()->setValue(30);
    frame.updateData(&data);
    QCOMPARE(frame.contrastSlider()->value(), 0);
    QCOMPARE(frame.hueBox()->value(), 0);
    QCOMPARE(frame.saturationBox()->value(), 0);
    frame.updateData(nullptr);
    QVERIFY(m_writer.calls.isEmpty());
    // Nothing is compared for this frame; the test only makes sure that updateLanguage() can run
    // on a new one.
    ControllorProtocolFrame protocol;
    protocol.updateLanguage();
}

// The drawer replaces its devices (another project, a refresh): a panel
// that was showing one keeps no pointer to the freed record, and a value
// changed afterwards is not sent to it.
void TestInputSourcePanels::panelsDropAReplacedDevice()
{
    SelectSourceFrame source;
    ScreenScaleFrame scale;
    InputParamAdjustFrame adjust;
    AdvancedSettingsDialog dialog;
    EquipmentProperty equipment;
    // Five panels share one device, so a single deletion has to reach them all.
    source.setCurrentDeviceInfo(m_device.get());
    scale.setCurrentDeviceInfo(m_device.get());
    adjust.setCurrentDeviceInfo(m_device.get());
    dialog.setCurrentDeviceInfo(m_device.get());
    equipment.setCurrentDeviceInfo(m_device.get());
    scale.setWriter(&m_writer);
    scale.setCurrentVideoSource(VideoSource_HDMI);
    scale.setIsOnline(true);
    // Deletes the device while the panels are still alive. Each must then report nullptr, where a
    // plain pointer would go on holding the old address. cleanup() later resets an already empty
    // pointer, which does nothing.
    m_device.reset();
    QCOMPARE(source.currentDeviceInfo(), nullptr);
    QCOMPARE(scale.getCurrentDeviceInfo(), nullptr);
    QCOMPARE(adjust.currentDeviceInfo(), nullptr);
    QCOMPARE(dialog.currentDeviceInfo(), nullptr);
    QCOMPARE(equipment.currentDeviceInfo(), nullptr);
    // The frame is online and has a writer, so only the lost device stands in the way. The check
    // looks at the device names given to the writer, not at the number of calls.
    scale.enableBox()->setChecked(true);
    QVERIFY(m_writer.targetDevices.isEmpty());
}

QTEST_MAIN(TestInputSourcePanels)
#include "tst_inputsourcepanels.moc"
