/*
 * Drives BrowseInfoConrtolWidget with made-up device data and checks what it shows and which
 * commands it sends. A typical test sets the online state with OnlineScope, fills a Bound with a
 * capability and a parameter set, and announces that set to the tab. It then reads the tab's
 * accessors, or clicks a button and looks up the recorded adapter calls by function name. Model
 * fields are written before the announcement when the first drawing depends on them, and later
 * when a click or an update call is to read them.
 */
#include "orvantatestpaths.h"
#include "browseinfoconrtolwidget.h"
#include "infopanerig.h"

#include "elidingcontrols.h"
#include "sourcetypedisplay.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace Tovel;
using namespace InfoPaneRig;

namespace {

QStringList captions(const QList<SourceTypeDisplay *> &buttons)
{
    QStringList out;
    for (SourceTypeDisplay *button : buttons)
        out << button->text();
    return out;
}

// Finds the first button with this caption and gives null when there is none. The tests use the
// result at once for a click or a picture path, so the caption must be one the tab shows for the
// given model.
SourceTypeDisplay *shown(const QList<SourceTypeDisplay *> &buttons, const QString &caption)
{
    for (SourceTypeDisplay *button : buttons) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

// The click goes to the centre of the inner image button, not to the SourceTypeDisplay around it.
// It is a real mouse event, so Qt drops it when the button or a parent is disabled;
// noDeviceDisablesAndKeepsLooks() relies on that.
void click(SourceTypeDisplay *button)
{
    QTest::mouseClick(button->imageButton(), Qt::LeftButton, Qt::NoModifier, button->imageButton()->rect().center());
}

const QString SourceDir = QStringLiteral(":/resource/image/source/");

} // namespace

// The control tab against the fake adapter: model rules, clicks, marks,
// display control and the playback strip.
class TestControlTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestFont(); }
    void sizesAfterConstruction();
    void modelRules_data();
    void modelRules();
    void sixInputsFrame();
    void seventeenInputsWrap();
    void offlineDisablesAndHides();
    void noDeviceDisablesAndKeepsLooks();
    void qs15SpliceWarnsAndSendsNothing();
    void qs15MarksEachDualInputByItsBit();
    void qs15KeepsMarksWithLaterButton();
    void backPictureRedWhenHidden();
    void usbShowsStripAndMarksByUsbState();
    void displayControl_data();
    void displayControl();
    void displayButtonsShowTheirPictures_data();
    void displayButtonsShowTheirPictures();
    void testScreenRequest();
    void pipConnectionOncePerGroup();
    void fastForwardSteps();
    void fastForwardThenRewind();
    void speedCheckByPlayState_data();
    void speedCheckByPlayState();
    void playPause_data();
    void playPause();
    void loopMode_data();
    void loopMode();
    void frontUsb();
    void refreshRewinding();
    void noUDiskGroupIgnoresClicks();
    void languageKeepsFactor();

private:
    // The order of the members matters, as they are destroyed from the last to the first: the tab
    // goes before the set it was told of, the set before the owner handed to makeCapability(), and
    // the adapter last. Moving tab up would leave it alive after its data is gone.
    struct Bound
    {
        AdapterScope adapter;
        QObject owner;
        DeviceCapability *capability = nullptr;
        std::unique_ptr<DeviceSendCardParas> set;
        BrowseInfoConrtolWidget tab;
    };
    static void bind(Bound &b, int model, const QList<int> &inputs, bool offlineSet = false);
};

// Covers the common case. Tests that must change a model field before the first announcement write
// out these three steps instead. offlineSet is separate from the online state:
// noUDiskGroupIgnoresClicks() passes true while online, to get a set without a U-disk group.
void TestControlTab::bind(Bound &b, int model, const QList<int> &inputs, bool offlineSet)
{
    b.capability = makeCapability(&b.owner, model, inputs);
    b.set.reset(makeSet(b.capability, offlineSet));
    announce(&b.tab, b.set.get());
}

void TestControlTab::sizesAfterConstruction()
{
    BrowseInfoConrtolWidget tab;
    // The source buttons are 60 wide, or what the longest name needs.
    const int w = tab.mainSourceButtons().first()->width();
    QVERIFY(w >= 60);
    // With a button width of 60 this is 80 + 960 + 300 = 1340: sixteen buttons with fifteen gaps
    // of 20 between them. The tab adds 245 and comes to 1585.
    QCOMPARE(tab.mainFrame()->size(), QSize(80 + 16 * w + 300, 280));
    QCOMPARE(tab.backFrame()->size(), QSize(80 + 16 * w + 300, 280));
    QCOMPARE(tab.size(), QSize(80 + 16 * w + 300 + 245, 685));
    // isHidden() reports the widget's own state, so it can be tested though the tab is not shown.
    // isVisible() would be false here in either case.
    QVERIFY(tab.playFrame()->isHidden());
    QCOMPARE(tab.playFrame()->size(), QSize(0, 0));
    QVERIFY(tab.statusLabel()->text().isEmpty());
}

void TestControlTab::modelRules_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("hwFlag");
    QTest::addColumn<QList<int>>("inputs");
    QTest::addColumn<QStringList>("mainShown");
    QTest::addColumn<QStringList>("backShown");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("sent");

    // The list names three inputs, but the main row is expected to show two: 80 gets no button of
    // its own there and is what the DVI button sends. The back row keeps all three.
    const QList<int> dual{16, 80, 160};
    QTest::newRow("QS16 DVI stands for DualDVI")
        << 4356 << true << dual << QStringList{"DVI", "HDMI"} << QStringList{"DVI", "DualDVI", "HDMI"} << "DVI" << 80;
    // Here one input becomes two buttons: 80 appears in the main row as DualDVI1 and DualDVI2, and
    // a click on the second still sends 80. The back row keeps a single DualDVI.
    QTest::newRow("QS15 dual inputs numbered")
        << 4355 << true << QList<int>{80, 160} << QStringList{"DualDVI1", "DualDVI2", "HDMI"}
        << QStringList{"DualDVI", "HDMI"} << "DualDVI2" << 80;
    // For this model the flag decides whether 192 gets a main button; the back row shows HDBaseT
    // with either value. The last row of the table has the flag off too and keeps HDBaseT, so the
    // rule belongs to the model.
    QTest::newRow("QS13X flag 0 drops HDBaseT")
        << 4359 << false << QList<int>{160, 192} << QStringList{"HDMI"} << QStringList{"HDMI", "HDBaseT"} << "HDMI"
        << 160;
    QTest::newRow("QS13X flag 1 keeps HDBaseT")
        << 4359 << true << QList<int>{160, 192} << QStringList{"HDMI", "HDBaseT"} << QStringList{"HDMI", "HDBaseT"}
        << "HDBaseT" << 192;
    QTest::newRow("other model unchanged")
        << 4000 << false << QList<int>{0, 80, 192} << QStringList{"VGA", "DualDVI", "HDBaseT"}
        << QStringList{"VGA", "DualDVI", "HDBaseT"} << "DualDVI" << 80;
}

void TestControlTab::modelRules()
{
    QFETCH(int, model);
    QFETCH(bool, hwFlag);
    QFETCH(QList<int>, inputs);
    QFETCH(QStringList, mainShown);
    QFETCH(QStringList, backShown);
    QFETCH(QString, target);
    QFETCH(int, sent);
    OnlineScope online(true);
    Bound b;
    b.capability = makeCapability(&b.owner, model, inputs);
    b.set.reset(makeSet(b.capability));
    // Set before announce(), since the main buttons are chosen by this flag when the set arrives.
    b.set->m_pControlParas->m_bHWVersionFlag = hwFlag;
    announce(&b.tab, b.set.get());
    QCOMPARE(captions(b.tab.shownMainButtons()), mainShown);
    QCOMPARE(captions(b.tab.shownBackButtons()), backShown);
    for (SourceTypeDisplay *button : b.tab.shownMainButtons()) {
        QVERIFY(button->isEnabled());
        QCOMPARE(button->styleSheet(), b.tab.enabledSourceStyle());
    }
    b.tab.show();
    click(shown(b.tab.shownMainButtons(), target));
    const auto calls = b.adapter.calls(QStringLiteral("setVideoSourceInputCHA"));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().value.toInt(), sent);
    QCOMPARE(calls.first().tag, TagApply_VideoSourceCHA);
}

void TestControlTab::sixInputsFrame()
{
    OnlineScope online(true);
    Bound b;
    bind(b, 4000, {0, 16, 32, 48, 64, 160});
    const int w = b.tab.shownMainButtons().first()->width();
    // At a button width of 60 the frame is 80 + 6 * 80 = 560 wide. That exceeds the minimum of 380
    // used below, so the whole tab is 560 + 245 = 805 wide and 205 high.
    QCOMPARE(b.tab.mainFrame()->size(), QSize(80 + 6 * (w + 20), 40));
    QCOMPARE(b.tab.shownMainButtons().size(), 6);
    // Back picture: the tab's size follows both frames.
    QCOMPARE(b.tab.size(), QSize(qMax(380, 80 + 6 * (w + 20)) + 200 + 45, 25 + 40 + 40 + 100));
}

void TestControlTab::seventeenInputsWrap()
{
    OnlineScope online(true);
    Bound b;
    QList<int> inputs;
    // Thirteen codes from 0 to 192 in steps of 16, plus 1 to 4, make seventeen inputs. A row holds
    // sixteen buttons, so the last one opens a second row and the frame height becomes 2 * 60 - 20
    // = 100.
    for (int family = 0; family < 13; ++family)
        inputs << family * 16;
    inputs << 1 << 2 << 3 << 4;
    bind(b, 4000, inputs);
    QCOMPARE(b.tab.shownMainButtons().size(), 17);
    const int w = b.tab.shownMainButtons().first()->width();
    QCOMPARE(b.tab.mainFrame()->size(), QSize(80 + 16 * w + 320, 2 * 60 - 20));
}

void TestControlTab::offlineDisablesAndHides()
{
    OnlineScope online(false);
    Bound b;
    bind(b, 4000, {16, 176}, true);
    for (SourceTypeDisplay *button : b.tab.shownMainButtons()) {
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->styleSheet(), b.tab.disabledSourceStyle());
    }
    b.tab.updateWidgetUI();
    QVERIFY(b.tab.displayLabel()->isHidden());
    for (QToolButton *button : b.tab.displayButtons())
        QVERIFY(button->isHidden());
    // A set without U-disk group: no redraw, the strip stays away.
    QVERIFY(b.tab.playFrame()->isHidden());
    Tovel::DEVICE_ISONLINE = true;
    b.tab.updateWidgetUI();
    QVERIFY(!b.tab.displayLabel()->isHidden());
}

void TestControlTab::noDeviceDisablesAndKeepsLooks()
{
    OnlineScope online(true);
    Bound b;
    b.capability = makeCapability(&b.owner, 4000, {16, 160});
    b.set.reset(makeSet(b.capability));
    b.set->m_pControlParas->m_iSourceCHA = 160;
    b.set->m_pControlParas->m_bCHAActive = true;
    announce(&b.tab, b.set.get());
    // The pointer is used again after the null announcement, so losing the device must not delete
    // or rebuild the buttons. After the set returns, the captions are read afresh.
    SourceTypeDisplay *hdmi = shown(b.tab.shownMainButtons(), QStringLiteral("HDMI"));
    QCOMPARE(hdmi->path(), SourceDir + "HDMI_signal.png");
    announce(&b.tab, nullptr);
    QVERIFY(!b.tab.isEnabled());
    QCOMPARE(hdmi->path(), SourceDir + "HDMI_signal.png");
    b.tab.show();
    click(hdmi);
    QVERIFY(b.adapter.calls(QStringLiteral("setVideoSourceInputCHA")).isEmpty());
    announce(&b.tab, b.set.get());
    QVERIFY(b.tab.isEnabled());
    QCOMPARE(captions(b.tab.shownMainButtons()), (QStringList{"DVI", "HDMI"}));
}

void TestControlTab::qs15SpliceWarnsAndSendsNothing()
{
    OnlineScope online(true);
    Bound b;
    bind(b, 4355, {80, 160});
    auto *dual = new InputSourceParam;
    dual->setParent(b.set->m_pInputParas);
    dual->setSplicesType(168);
    // The splices type is stored for source 80, while the click below goes to HDMI: the state of
    // the dual input blocks switching to another source too.
    b.set->m_pInputParas->m_mapInputSource.insert(enumVideoSource(80), dual);
    b.tab.show();
    QString text;
    // Prepared before the click, so that it is there when the warning opens. It stores the text of
    // the box, which says that independent sending is on.
    answerBox(1, &text);
    click(shown(b.tab.shownMainButtons(), QStringLiteral("HDMI")));
    QCOMPARE(text, QStringLiteral("独立发送已开启！"));
    QVERIFY(b.adapter.calls(QStringLiteral("setVideoSourceInputCHA")).isEmpty());
}

// Both numbered buttons stand for source 80, so m_iSourceCHA cannot tell them apart; the signal
// flags do. Both use the DVI pictures, with 0b0100 giving one the signal picture and the other the
// no-signal one.
void TestControlTab::qs15MarksEachDualInputByItsBit()
{
    OnlineScope online(true);
    Bound b;
    b.capability = makeCapability(&b.owner, 4355, {80});
    b.set.reset(makeSet(b.capability));
    controlParas *control = b.set->m_pControlParas;
    control->m_iSourceCHA = 80;
    control->m_iSourceSignalFlags = 0b0100; // bit 2: DualDVI1 has a signal, bit 3 not
    control->m_bCHAActive = true;
    announce(&b.tab, b.set.get());
    QCOMPARE(shown(b.tab.shownMainButtons(), QStringLiteral("DualDVI1"))->path(), SourceDir + "DVI_signal.png");
    QCOMPARE(shown(b.tab.shownMainButtons(), QStringLiteral("DualDVI2"))->path(), SourceDir + "DVI_noSignal.png");
    // The group's own active state is the controller's, never the tab's.
    QVERIFY(control->m_bCHAActive);
}

// Adds HDMI after the two dual buttons. Marking the buttons in turn must not let HDMI, which is
// not the selected source, undo the marks set before it. 0b1100 has bits 2 and 3 set, so both dual
// buttons show a signal, and HDMI gets its plain picture.
void TestControlTab::qs15KeepsMarksWithLaterButton()
{
    OnlineScope online(true);
    Bound b;
    b.capability = makeCapability(&b.owner, 4355, {80, 160});
    b.set.reset(makeSet(b.capability));
    b.set->m_pControlParas->m_iSourceCHA = 80;
    b.set->m_pControlParas->m_iSourceSignalFlags = 0b1100;
    announce(&b.tab, b.set.get());
    QCOMPARE(shown(b.tab.shownMainButtons(), QStringLiteral("DualDVI1"))->path(), SourceDir + "DVI_signal.png");
    QCOMPARE(shown(b.tab.shownMainButtons(), QStringLiteral("DualDVI2"))->path(), SourceDir + "DVI_signal.png");
    QCOMPARE(shown(b.tab.shownMainButtons(), QStringLiteral("HDMI"))->path(), SourceDir + "HDMI.png");
}

// The back source is active, yet its picture depends on whether the second picture is on: red
// while it is off, the signal picture once it is on. HDMI is not the back source and stays plain.
void TestControlTab::backPictureRedWhenHidden()
{
    OnlineScope online(true);
    Bound b;
    b.capability = makeCapability(&b.owner, 4000, {16, 160});
    b.set.reset(makeSet(b.capability));
    b.set->m_pControlParas->m_iSourceCHB = 16;
    b.set->m_pControlParas->m_bCHBActive = true;
    announce(&b.tab, b.set.get());
    SourceTypeDisplay *dvi = shown(b.tab.shownBackButtons(), QStringLiteral("DVI"));
    QCOMPARE(dvi->path(), SourceDir + "DVI_red.png");
    QCOMPARE(dvi->hoverPath(), SourceDir + "DVI_hover.png");
    // The second picture comes on: status text, then the signal image.
    b.set->m_pOutputParas->setShowPipParas(b.set->m_pOutputParas, true);
    // No announcement or update call comes between, so the tab has to follow the change in the
    // model by itself.
    QCOMPARE(b.tab.statusLabel()->text(), QStringLiteral("副画面已开启"));
    QCOMPARE(dvi->path(), SourceDir + "DVI_signal.png");
    QCOMPARE(shown(b.tab.shownBackButtons(), QStringLiteral("HDMI"))->path(), SourceDir + "HDMI.png");
}

// Source 176 is marked from m_bUSBCHAActive; the test leaves m_bCHAActive alone. The strip depends
// on the sources: it shows while 176 is on either picture and shrinks to 0 x 0 once neither uses
// it. As the fields are written directly, updateUI() has to follow each change.
void TestControlTab::usbShowsStripAndMarksByUsbState()
{
    OnlineScope online(true);
    Bound b;
    b.capability = makeCapability(&b.owner, 4000, {16, 176});
    b.set.reset(makeSet(b.capability));
    b.set->m_pControlParas->m_iSourceCHA = 176;
    b.set->m_pControlParas->m_bUSBCHAActive = true;
    announce(&b.tab, b.set.get());
    QVERIFY(!b.tab.playFrame()->isHidden());
    QCOMPARE(b.tab.playFrame()->size(), QSize(780, 25));
    QCOMPARE(shown(b.tab.shownMainButtons(), QStringLiteral("USB"))->path(), SourceDir + "USB-BBBsignal.png");
    // The same input as back source shows the strip as well.
    b.set->m_pControlParas->m_iSourceCHA = 16;
    b.set->m_pControlParas->m_iSourceCHB = 176;
    b.tab.updateUI();
    QVERIFY(!b.tab.playFrame()->isHidden());
    b.set->m_pControlParas->m_iSourceCHB = 16;
    b.tab.updateUI();
    QVERIFY(b.tab.playFrame()->isHidden());
    QCOMPARE(b.tab.playFrame()->size(), QSize(0, 0));
}

void TestControlTab::displayControl_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("mode");
    // The mode is not the button index: the two run in opposite directions, 0 to 2 and 2 to 0. The
    // fourth button asks for the test screen instead and has its own test.
    QTest::newRow("black screen") << 0 << 2;
    QTest::newRow("freeze") << 1 << 1;
    QTest::newRow("normal") << 2 << 0;
}

void TestControlTab::displayControl()
{
    QFETCH(int, button);
    QFETCH(int, mode);
    OnlineScope online(true);
    Bound b;
    bind(b, 4000, {16});
    b.tab.show();
    QTest::mouseClick(b.tab.displayButtons().at(button), Qt::LeftButton);
    const auto calls = b.adapter.calls(QStringLiteral("setDisplayControl"));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().value.toInt(), mode);
}

// Each display-control button shows its picture's mark at the picture's
// own size: as many strongly coloured pixels as the picture holds.
void TestControlTab::displayButtonsShowTheirPictures_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("picture");
    QTest::newRow("black screen") << 0 << "black.png";
    QTest::newRow("freeze") << 1 << "block.png";
    QTest::newRow("normal") << 2 << "normal.png";
    QTest::newRow("test screen") << 3 << "test.png";
}

void TestControlTab::displayButtonsShowTheirPictures()
{
    QFETCH(int, button);
    QFETCH(QString, picture);
    const QColor background(91, 94, 102);
    // Adds up the differences of the three colour channels. White is 164 + 161 + 153 = 478 away
    // from the background and counts; the grey (120, 120, 120) is 29 + 26 + 18 = 73 away and does
    // not.
    const auto standsOut = [&background](QRgb pixel) {
        return qAbs(qRed(pixel) - background.red()) + qAbs(qGreen(pixel) - background.green())
                   + qAbs(qBlue(pixel) - background.blue())
               > 90;
    };
    const QImage source(QStringLiteral(":/resource/image/screencontrol/") + picture);
    QVERIFY(!source.isNull());
    int marked = 0;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = source.pixel(x, y);
            // Half-transparent edge pixels are left out, as they blend with the background when
            // drawn and may no longer stand out. The bool expression adds 1 or 0.
            marked += qAlpha(pixel) > 200 && standsOut(pixel);
        }
    }
    // Without this the ratio check at the end would pass for a picture without marks, as 0 >= 0
    // holds.
    QVERIFY(marked > 50);

    BrowseInfoConrtolWidget tab;
    tab.show();
    QToolButton *shownButton = tab.displayButtons().at(button);
    QCOMPARE(shownButton->size(), source.size());
    const QImage drawn = shownButton->grab().toImage();
    int shownMarks = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            shownMarks += standsOut(drawn.pixel(x, y));
    }
    // At least 80 percent must be there, in whole numbers: 200 marked pixels need 160 shown ones,
    // 1600 >= 1600. The counts are comparable because the button has the size of the picture.
    QVERIFY2(shownMarks * 10 >= marked * 8, qPrintable(QStringLiteral("%1 of %2").arg(shownMarks).arg(marked)));
}

void TestControlTab::testScreenRequest()
{
    BrowseInfoConrtolWidget tab;
    tab.show();
    QSignalSpy test(&tab, &BrowseInfoConrtolWidget::signals_testScreen);
    QTest::mouseClick(tab.displayButtons().at(3), Qt::LeftButton);
    QCOMPARE(test.count(), 1);
}

void TestControlTab::pipConnectionOncePerGroup()
{
    OnlineScope online(true);
    Bound b;
    PipParas *pip = b.set ? nullptr : nullptr;
    b.capability = makeCapability(&b.owner, 4000, {16});
    b.set.reset(makeSet(b.capability));
    pip = b.set->m_pOutputParas->getPipParas();
    // A connection added with each announcement would make the single emit below count 100 times;
    // the expected count is 1. The announcements themselves must not count either.
    for (int i = 0; i < 100; ++i)
        announce(&b.tab, b.set.get());
    emit pip->sigParasChanged(pip);
    QCOMPARE(b.tab.pipChangeCalls(), 1);
    QCOMPARE(b.tab.statusLabel()->text(), QStringLiteral("副画面已关闭"));
    // Another device: the first device's group reaches the tab no more.
    std::unique_ptr<DeviceSendCardParas> other(makeSet(b.capability, false, 1));
    // Announcing another set must also cut the old connection. Otherwise the emit on the first
    // group would raise the count to 2.
    announce(&b.tab, other.get());
    emit pip->sigParasChanged(pip);
    QCOMPARE(b.tab.pipChangeCalls(), 1);
}

void TestControlTab::fastForwardSteps()
{
    OnlineScope online(true);
    Bound b;
    bind(b, 4000, {176});
    b.tab.show();
    const QStringList tips{"快进X2", "快进X4", "快进X8", "快进X16", "快进"};
    // The factor goes 1, 2, 4, 8, 16 and back to 1, where the tip loses its suffix. The fifth
    // click, back to normal speed, sends a command like the others, and the value is 3 at every
    // step: it names the action, not the factor.
    for (const QString &tip : tips) {
        QTest::mouseClick(b.tab.fastForwardButton(), Qt::LeftButton);
        QCOMPARE(b.tab.fastForwardButton()->toolTip(), tip);
        QCOMPARE(b.tab.rewindButton()->toolTip(), QStringLiteral("快退"));
        QCOMPARE(b.tab.rewindSpeed(), 1);
    }
    const auto calls = b.adapter.calls(QStringLiteral("apply_DiskPlayControl"));
    QCOMPARE(calls.size(), 5);
    for (const auto &call : calls)
        QCOMPARE(call.value.toInt(), 3);
}

// The two speeds exclude each other: starting to rewind sets forward back to factor 1 and its
// plain tip.
void TestControlTab::fastForwardThenRewind()
{
    OnlineScope online(true);
    Bound b;
    bind(b, 4000, {176});
    b.tab.show();
    QTest::mouseClick(b.tab.fastForwardButton(), Qt::LeftButton);
    QTest::mouseClick(b.tab.rewindButton(), Qt::LeftButton);
    QCOMPARE(b.tab.rewindButton()->toolTip(), QStringLiteral("快退X2"));
    QCOMPARE(b.tab.fastForwardButton()->toolTip(), QStringLiteral("快进"));
    QCOMPARE(b.tab.fastForwardSpeed(), 1);
    QCOMPARE(b.adapter.calls(QStringLiteral("apply_DiskPlayControl")).last().value.toInt(), 4);
}

void TestControlTab::speedCheckByPlayState_data()
{
    QTest::addColumn<int>("playState");
    QTest::addColumn<int>("speedState");
    QTest::addColumn<bool>("kept");
    QTest::newRow("playing, speed state 1") << 1 << 1 << false;
    QTest::newRow("playing, speed state 3") << 1 << 3 << false;
    QTest::newRow("fast forwarding") << 3 << 1 << true;
    QTest::newRow("rewinding") << 4 << 0 << true;
}

void TestControlTab::speedCheckByPlayState()
{
    QFETCH(int, playState);
    QFETCH(int, speedState);
    QFETCH(bool, kept);
    OnlineScope online(true);
    Bound b;
    bind(b, 4000, {176});
    b.tab.show();
    // Two clicks bring the factor to 4 before the play state is changed. Pressing stop makes the
    // tab check its factor against that state: 1 drops it, 3 and 4 keep it. Stop still sends its
    // own command, 2.
    QTest::mouseClick(b.tab.fastForwardButton(), Qt::LeftButton);
    QTest::mouseClick(b.tab.fastForwardButton(), Qt::LeftButton);
    b.set->m_pUDiskParas->m_iPlayState = playState;
    b.set->m_pUDiskParas->m_iSpeedState = speedState;
    QTest::mouseClick(b.tab.stopButton(), Qt::LeftButton);
    QCOMPARE(b.tab.fastForwardButton()->toolTip(), kept ? QStringLiteral("快进X4") : QStringLiteral("快进"));
    QCOMPARE(b.tab.fastForwardSpeed(), kept ? 4 : 1);
    QCOMPARE(b.adapter.calls(QStringLiteral("apply_DiskPlayControl")).last().value.toInt(), 2);
}

void TestControlTab::playPause_data()
{
    QTest::addColumn<int>("playState");
    QTest::addColumn<int>("sent");
    QTest::addColumn<bool>("pauseIcon");
    QTest::addColumn<QString>("tip");
    // The click acts on the state held in the set: 0 sends 0, 2 sends 1. For a state the tab does
    // not know, sent is -1, which stands for no call at all, and the button looks as in the paused
    // row.
    QTest::newRow("paused") << 0 << 0 << true << "播放";
    QTest::newRow("playing") << 2 << 1 << false << "暂停";
    QTest::newRow("unknown") << 7 << -1 << true << "播放";
}

void TestControlTab::playPause()
{
    QFETCH(int, playState);
    QFETCH(int, sent);
    QFETCH(bool, pauseIcon);
    QFETCH(QString, tip);
    OnlineScope online(true);
    Bound b;
    bind(b, 4000, {176});
    b.set->m_pUDiskParas->m_iPlayState = playState;
    b.tab.show();
    QTest::mouseClick(b.tab.playButton(), Qt::LeftButton);
    const auto calls = b.adapter.calls(QStringLiteral("apply_DiskPlayControl"));
    if (sent < 0) {
        QVERIFY(calls.isEmpty());
    } else {
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().value.toInt(), sent);
    }
    QCOMPARE(b.tab.playButtonIcon(), pauseIcon ? b.tab.pauseIconPath() : b.tab.playIconPath());
    QCOMPARE(b.tab.playButton()->toolTip(), tip);
}

void TestControlTab::loopMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("sent");
    QTest::addColumn<QString>("tip");
    // Modes 0 and 1 swap. Here too -1 means that no call is expected; the tip of that row is not
    // compared, since loopMode() returns early.
    QTest::newRow("single to list") << 0 << 1 << "列表循环";
    QTest::newRow("list to single") << 1 << 0 << "单曲循环";
    QTest::newRow("unknown") << 2 << -1 << "";
}

void TestControlTab::loopMode()
{
    QFETCH(int, mode);
    QFETCH(int, sent);
    QFETCH(QString, tip);
    OnlineScope online(true);
    Bound b;
    bind(b, 4000, {176});
    b.set->m_pUDiskParas->m_iPlayRoundMode = mode;
    b.tab.show();
    QTest::mouseClick(b.tab.loopButton(), Qt::LeftButton);
    const auto calls = b.adapter.calls(QStringLiteral("apply_DiskPlayRoundMode"));
    if (sent < 0) {
        QVERIFY(calls.isEmpty());
        return;
    }
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().value.toInt(), sent);
    // The test does not change m_iPlayRoundMode after the click, so the tip and icon have to show
    // the mode just sent.
    QCOMPARE(b.tab.loopButton()->toolTip(), tip);
    QCOMPARE(b.tab.loopButtonIcon(), sent == 1 ? b.tab.listLoopIconPath() : b.tab.singleLoopIconPath());
}

void TestControlTab::frontUsb()
{
    OnlineScope online(true);
    Bound b;
    bind(b, 4000, {176});
    b.tab.show();
    QTest::mouseClick(b.tab.frontUsbButton(), Qt::LeftButton);
    const auto calls = b.adapter.calls(QStringLiteral("apply_DiskInterface"));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().value.toBool(), true);
    QVERIFY(b.tab.frontUsbButton()->styleSheet().contains(QStringLiteral("background:rgb(34,32,38)")));
    QCOMPARE(b.tab.rearUsbButton()->styleSheet(), b.tab.usbNormalStyle());
}

void TestControlTab::refreshRewinding()
{
    OnlineScope online(true);
    Bound b;
    bind(b, 4000, {176});
    b.tab.show();
    // Leaves forward at X2, so that the checks below can tell whether a refresh for rewinding
    // touches it. It must not: play state 4 with speed state 2 sets rewind to 8 and leaves forward
    // alone.
    QTest::mouseClick(b.tab.fastForwardButton(), Qt::LeftButton);
    b.set->m_pUDiskParas->m_iPlayState = 4;
    b.set->m_pUDiskParas->m_iSpeedState = 2;
    b.tab.updatePlayControlState();
    QCOMPARE(b.tab.rewindButton()->toolTip(), QStringLiteral("快退X8"));
    QCOMPARE(b.tab.rewindSpeed(), 8);
    QCOMPARE(b.tab.fastForwardButton()->toolTip(), QStringLiteral("快进X2"));
    QCOMPARE(b.tab.playButtonIcon(), b.tab.pauseIconPath());
}

void TestControlTab::noUDiskGroupIgnoresClicks()
{
    OnlineScope online(true);
    Bound b;
    bind(b, 4000, {176}, true);
    b.tab.show();
    // click() is called instead of sending mouse events, because it also works on buttons that are
    // not visible, and the strip may be hidden here. The call count is not limited to one
    // function, so nothing at all may be sent.
    for (QToolButton *button : {b.tab.playButton(), b.tab.stopButton(), b.tab.fastForwardButton(),
                                b.tab.rewindButton(), b.tab.previousButton(), b.tab.nextButton(), b.tab.loopButton(),
                                b.tab.frontUsbButton(), b.tab.rearUsbButton()})
        button->click();
    QCOMPARE(b.adapter.fake.callCount(), 0);
    QCOMPARE(b.tab.fastForwardSpeed(), 1);
}

void TestControlTab::languageKeepsFactor()
{
    OnlineScope online(true);
    Bound b;
    bind(b, 4000, {176});
    b.tab.show();
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(b.tab.fastForwardButton(), Qt::LeftButton);
    QCOMPARE(b.tab.fastForwardButton()->toolTip(), QStringLiteral("快进X16"));
    QTranslator translator;
    QVERIFY(translator.load(INFOPANE_TEST_QM));
    QCoreApplication::installTranslator(&translator);
    // Installing a translator does not alter tips already set, so updateLanguage() has to build
    // them anew from the translated text and the current factor.
    b.tab.updateLanguage();
    QCOMPARE(b.tab.fastForwardButton()->toolTip(), QStringLiteral("Fast X forward") + "X16");
    QCOMPARE(b.tab.rewindButton()->toolTip(), QStringLiteral("Rewind"));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestControlTab)
#include "tst_controltab.moc"
