/*
 * Drives four property pages through their real widgets and checks three results: what the
 * controls show, what lands in the parameter sets and which command tags reach a fake adapter. A
 * test builds a Device from capability flags, hands its selection to slotCurrentDeviceChange,
 * works the controls and compares queued() with the expected tags in order. OnlineFlag picks the
 * mode: online a change is queued for the device, offline it goes into the set held by the
 * DeviceDataAdapterForTovel singleton and the queue stays empty. The fake adapter and the message
 * box hook are global state, so they are installed before and removed after each test run.
 */
#include "orvantatestpaths.h"
#include "propertypages.h"
#include "propertyrig.h"

#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "toolbuttons.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

using namespace Tovel;
using namespace PropertyTest;

// The property, colour, audio and system pages against the fake adapter:
// what each control shows, what it stores and what it queues, online and
// offline.
class TestPropertyPages : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init and cleanup around each test function and, for those with a _data partner,
    // around each row, so no queued tag or recorded message passes from one row to the next.
    void init();
    void cleanup();

    void propertyVersionText_data();
    void propertyVersionText();
    void propertyHeightsAndPrograms();
    void propertyRename();

    void colourOnlineAppliesOnce();
    void colourOfflineStoresAtOnce();

    void audioListFollowsFlags_data();
    void audioListFollowsFlags();
    void audioSendsOnlyUserChanges();
    void audioUsbBlock();

    void systemEffectsAndDenoise();
    void systemZeroDelayAndFlip_data();
    void systemZeroDelayAndFlip();
    void systemAdjustmentsAndOffline();
    void systemPageSaysWhenNothingIsSetHere_data();
    void systemPageSaysWhenNothingIsSetHere();

private:
    // Tags of the calls the fake adapter has recorded since init or the last clearCalls, in the
    // order they were made.
    QList<int> queued() const;
    // Owned here: created in init, deleted in cleanup. The global adapter pointer refers to the
    // same object in between.
    FakeDeviceAdapter *m_adapter = nullptr;
    // Texts of the message boxes raised in the current run, filled by the answer hook.
    QStringList m_boxes;
};

void TestPropertyPages::init()
{
    m_adapter = new FakeDeviceAdapter;
    setDeviceAdapter(m_adapter);
    m_boxes.clear();
    // The hook captures this and answers 1 to every box while noting its text, so a test can tell
    // a refusal from an action that simply did nothing.
    CustomMegBox::setAnswerHook([this](const QString &, const QString &text) {
        m_boxes.append(text);
        return 1;
    });
}

void TestPropertyPages::cleanup()
{
    // Both globals are cleared before the adapter is deleted, so neither is left pointing at a
    // dead object. The pages are locals of the test functions and are already destroyed by now.
    CustomMegBox::setAnswerHook(nullptr);
    setDeviceAdapter(nullptr);
    delete m_adapter;
}

QList<int> TestPropertyPages::queued() const
{
    return tagNumbers(*m_adapter);
}

// ---- property page ----

void TestPropertyPages::propertyVersionText_data()
{
    // The text keeps at most six significant digits, so 1.2345678 becomes V1.23457, while a whole
    // number still gets one decimal: 3.0 gives V3.0, not V3.
    QTest::addColumn<double>("version");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 3.0 << "V3.0";
    QTest::newRow("two places") << 3.25 << "V3.25";
    QTest::newRow("six digits") << 1.2345678 << "V1.23457";
    QTest::newRow("half") << 2.5 << "V2.5";
}

void TestPropertyPages::propertyVersionText()
{
    QFETCH(double, version);
    QFETCH(QString, text);
    QCOMPARE(BrowsePropertyPriviewWidget::versionText(version), text);
}

void TestPropertyPages::propertyHeightsAndPrograms()
{
    OnlineFlag online(true);
    BrowsePropertyPriviewWidget page;
    // The page is refreshed after the online flag is set and before a device is selected. The
    // other tests that call updateWidgetUI keep the same order.
    page.updateWidgetUI();
    Device named(makeCapability());
    named.capability->IsSupportNameSetting = true;
    // Three programs give three version rows. The page's own program field takes the version of
    // the first entry, V1.2, and underscores in a remark are shown as spaces.
    named.set->m_pPropertyParas->m_listProgramInfo = {{"FPGA", "1.2", "main_board_one"},
                                                      {"MCU", "3.4", "front"},
                                                      {"ARM", "5.6", "core"}};
    page.slotCurrentDeviceChange(&named.selection);
    QCOMPARE(page.height(), 236);
    QCOMPARE(page.idValue()->text(), QStringLiteral("1"));
    QCOMPARE(page.programValue()->text(), QStringLiteral("V1.2"));
    QCOMPARE(page.versionRows().size(), 3);
    QCOMPARE(page.versionRows().first()->remarkText(), QStringLiteral("main board one"));
    QVERIFY(page.moreArea()->isHidden());
    QTest::mouseClick(page.moreButton(), Qt::LeftButton);
    // The heights must add up: 236 for the block with a name row plus 255 for the opened area
    // makes 491. Changing one of these sizes in the page means changing the sums here.
    QCOMPARE(page.moreArea()->height(), 255);
    QCOMPARE(page.height(), 491);
    QCOMPARE(page.moreButton()->getLeftImageLabel()->objectName(), QStringLiteral("MoreToolBtnOpenImageLabel"));
    // A language change closes the area.
    page.updateLanguage();
    QVERIFY(page.moreArea()->isHidden());
    QCOMPARE(page.height(), 236);

    // A device whose programs are not read shows none of the previous ones.
    Device plain(makeCapability(4360), QStringLiteral("P2"));
    page.slotCurrentDeviceChange(&plain.selection);
    // Without name setting the block is 20 lower, 216 instead of 236.
    QCOMPARE(page.height(), 216);
    QVERIFY(page.programValue()->text().isEmpty());
    QVERIFY(page.versionRows().isEmpty());
    QVERIFY(page.nameEdit()->isHidden());

    // A default-built association stands for no device; the page has to accept it and disable
    // itself.
    DeviceSendCardAssociateBase none;
    page.slotCurrentDeviceChange(&none);
    QVERIFY(!page.isEnabled());
}

// Checks the name row in both modes, the 32 character limit, and that the change button queues a
// rename while the upgrade button only has to emit its signal.
void TestPropertyPages::propertyRename()
{
    BrowsePropertyPriviewWidget page;
    Device device(makeCapability());
    device.capability->IsSupportNameSetting = true;
    {
        // Offline the name row is hidden but the block keeps its height.
        OnlineFlag offline(false);
        page.updateWidgetUI();
        page.slotCurrentDeviceChange(&device.selection);
        QVERIFY(page.nameEdit()->isHidden());
        QCOMPARE(page.height(), 236);
    }
    OnlineFlag online(true);
    page.updateWidgetUI();
    page.slotCurrentDeviceChange(&device.selection);
    // The page is shown before simulated keys and clicks are sent. The isHidden checks above work
    // without this, because isHidden reports the widget's own hide state and not whether it is on
    // screen.
    page.show();
    QCOMPARE(page.nameEdit()->text(), QStringLiteral("Brellin"));
    page.nameEdit()->clear();
    // 33 characters are typed and 32 remain, so the limit lies in the edit itself and the last key
    // is dropped.
    QTest::keyClicks(page.nameEdit(), QString(33, QLatin1Char('a')));
    QCOMPARE(page.nameEdit()->text().size(), 32);
    page.nameEdit()->clear();
    // The field is empty at this click. One rename is queued all the same, and the stored name is
    // still the old one afterwards.
    QTest::mouseClick(page.changeButton(), Qt::LeftButton);
    QCOMPARE(queued(), QList<int>{TagApply_Rename});
    QCOMPARE(device.set->m_pPropertyParas->getDeviceName(), QStringLiteral("Brellin"));
    QSignalSpy upgrade(&page, &BrowsePropertyPriviewWidget::signal_firmWareUpdate);
    QTest::mouseClick(page.upgradeButton(), Qt::LeftButton);
    QCOMPARE(upgrade.count(), 1);
}

// ---- colour page ----

namespace {
// Capability with contrast, saturation and sharpness, and hue on request. Sharpness runs from 0 to
// 24 with default 12, unlike the others, so a page that ignored the model's own range would fail.
// The result is passed to Device, which keeps it in a smart pointer.
DeviceCapability *colourModel(bool hue)
{
    DeviceCapability *c = makeCapability();
    c->m_color->Contrast = true;
    c->m_color->Saturation = true;
    c->m_color->Hue = hue;
    c->m_color->Sharpness = true;
    c->m_color->Sharpnessmin = 0;
    c->m_color->Sharpnessmax = 24;
    c->m_color->Sharpnessdefault = 12;
    return c;
}
} // namespace

// Online, the rows are only a draft until the apply button is clicked. Contrast shows it: stored
// 50, slider 70, reset, spin 64, and only the click brings the stored value to 64, with a single
// tag for all rows.
void TestPropertyPages::colourOnlineAppliesOnce()
{
    OnlineFlag online(true);
    BrowsePropertyColortWidget page;
    page.updateWidgetUI();
    Device device(colourModel(false));
    // Hue is given a value although the model has no hue row, so that the last check can prove
    // apply leaves it alone.
    device.set->m_pColorParas->Hue = 33;
    device.set->m_pColorParas->Acutance = 20;
    page.slotCurrentDeviceChange(&device.selection);
    page.show();
    QVERIFY(page.hueRow().slider->isHidden());
    QVERIFY(!page.contrastRow().unit->isHidden());
    QCOMPARE(page.sharpnessRow().spin->maximum(), 24);
    QCOMPARE(page.sharpnessRow().slider->value(), 20);
    page.contrastRow().slider->setValue(70);
    QCOMPARE(page.contrastRow().spin->value(), 70);
    // The spin box is limited to 100, so 101 is cut to 100 and the slider follows the cut value.
    page.saturationRow().spin->setValue(101);
    QCOMPARE(page.saturationRow().slider->value(), 100);
    QVERIFY(queued().isEmpty());
    QCOMPARE(device.set->m_pColorParas->getContrast(), 50);
    page.slot_resetBtnClicked();
    QCOMPARE(page.sharpnessRow().spin->value(), 12);
    // Set after the reset, so apply has to send a mix: the default 12 for sharpness and the new 64
    // for contrast.
    page.contrastRow().spin->setValue(64);
    QTest::mouseClick(page.applyButton(), Qt::LeftButton);
    QCOMPARE(queued(), QList<int>{TagApply_Color});
    QCOMPARE(device.set->m_pColorParas->getContrast(), 64);
    QCOMPARE(device.set->m_pColorParas->getAcutance(), 12);
    QCOMPARE(device.set->m_pColorParas->getHue(), 33); // the hidden row is not written
}

// Offline there is no apply step: each change of a row is written to the stored set at once, and
// reset writes all four defaults.
void TestPropertyPages::colourOfflineStoresAtOnce()
{
    OnlineFlag offline(false);
    Device device(colourModel(true), QStringLiteral("P1"), true);
    // This has to come before the pointer is fetched, since it sets up the offline set for this
    // device. The page reads and writes that set, not device.set.
    DeviceDataAdapterForTovel::getInstance()->setofflineDeviceParas(device.set->m_deviceInfo);
    colorParas *stored = DeviceDataAdapterForTovel::getInstance()->getOfflineDeviveParas()->m_pColorParas;
    stored->Hue = -40;
    BrowsePropertyColortWidget page;
    page.updateWidgetUI();
    page.slotCurrentDeviceChange(&device.selection);
    QVERIFY(page.applyButton()->isHidden());
    QCOMPARE(page.hueRow().spin->value(), -40);
    // The slider stops at its minimum, so -200 is stored as -180.
    page.hueRow().slider->setValue(-200);
    QCOMPARE(stored->Hue, -180);
    page.sharpnessRow().spin->setValue(7);
    QCOMPARE(stored->Acutance, 7);
    page.slot_resetBtnClicked();
    QCOMPARE((QList<int>{stored->Hue, stored->Contrast, stored->Saturation, stored->Acutance}),
             (QList<int>{0, 50, 50, 12}));
    QVERIFY(queued().isEmpty());
}

// ---- audio page ----

namespace {
// Audio capability in which follow and fixed decide the entries of the source list. The enable box
// and the volume are always offered.
DeviceCapability *audioModel(bool follow, bool fixed)
{
    DeviceCapability *c = makeCapability();
    audioInputProperty *a = c->m_audioInputProperty;
    a->AudioInput = true;
    a->HDMIAudio = follow;
    a->OutlineAudio = fixed;
    a->EnableDisable = true;
    a->Volume = true;
    return c;
}

// Check boxes are wider than their text: click on the indicator.
void clickBox(QAbstractButton *box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

// Entry texts in list order, so one comparison covers the count, the order and the wording.
QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out.append(box->itemText(i));
    return out;
}
} // namespace

void TestPropertyPages::audioListFollowsFlags_data()
{
    QTest::addColumn<bool>("follow");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QStringList>("list");
    // The entries are built from the flags, so an entry's index depends on the model: the fixed
    // mode is at index 1 with both flags and at index 0 when it is alone.
    QTest::newRow("both") << true << true << QStringList{"跟随模式", "固定模式"};
    QTest::newRow("fixed only") << false << true << QStringList{"固定模式"};
    QTest::newRow("neither") << false << false << QStringList{};
}

void TestPropertyPages::audioListFollowsFlags()
{
    QFETCH(bool, follow);
    QFETCH(bool, fixed);
    QFETCH(QStringList, list);
    OnlineFlag online(true);
    BrowsePropertyAudioWidget page;
    Device device(audioModel(follow, fixed));
    page.slotCurrentDeviceChange(&device.selection);
    QCOMPARE(items(page.sourceList()), list);
    // An empty list is hidden, not shown blank. Filling the list must not look like a choice,
    // hence the empty queue below.
    QCOMPARE(page.sourceList()->isHidden(), list.isEmpty());
    QVERIFY(queued().isEmpty());
}

// Selecting a device or changing the language refills the source list, which moves its index.
// Neither may queue a command or alter a device's VoiceMode; only a choice made in the control
// may.
void TestPropertyPages::audioSendsOnlyUserChanges()
{
    OnlineFlag online(true);
    BrowsePropertyAudioWidget page;
    Device fixedDevice(audioModel(true, true));
    fixedDevice.set->m_pAudioParas->VoiceMode = 1;
    fixedDevice.set->m_pAudioParas->Volume = 40;
    Device followDevice(audioModel(true, false), QStringLiteral("P2"));
    page.slotCurrentDeviceChange(&fixedDevice.selection);
    page.show();
    QCOMPARE(page.sourceList()->currentText(), QStringLiteral("固定模式"));
    // The second model offers the follow mode alone, so the list shrinks from two entries to one
    // and the index drops from 1 to 0. If that counted as a choice, the checks of both VoiceMode
    // values below would fail.
    page.slotCurrentDeviceChange(&followDevice.selection);
    QCOMPARE(page.sourceList()->currentText(), QStringLiteral("跟随模式"));
    page.slotCurrentDeviceChange(&fixedDevice.selection);
    // A language change retitles and keeps the choice.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("Tovel_en"), QString(ORVANTA_BIN_DIR + QStringLiteral("/TovelRC/Lang"))));
    QCoreApplication::installTranslator(&translator);
    page.updateLanguage();
    QCOMPARE(page.sourceList()->currentIndex(), 1);
    QVERIFY(page.sourceList()->currentText() != QStringLiteral("固定模式"));
    // updateLanguage is called again after the removal to bring back the untranslated texts before
    // the test goes on.
    QCoreApplication::removeTranslator(&translator);
    page.updateLanguage();
    QVERIFY(queued().isEmpty());
    QCOMPARE(fixedDevice.set->m_pAudioParas->VoiceMode, 1);
    QCOMPARE(followDevice.set->m_pAudioParas->VoiceMode, 0);

    // The user's choice queues tag 32; each click of the box tag 31.
    page.sourceList()->setCurrentIndex(0);
    clickBox(page.audioCheck());
    clickBox(page.audioCheck());
    QCOMPARE(queued(), (QList<int>{TagApply_VoiceMode, TagApply_AudioOpen, TagApply_AudioOpen}));
    m_adapter->clearCalls();

    // The volume: nothing while dragging, one write on release, none for the same value.
    page.volumeSlider()->setValue(55);
    QCOMPARE(page.volumeSpin()->value(), 55);
    QVERIFY(queued().isEmpty());
    // The signals are emitted directly in place of a real drag. The first release writes 55 over
    // the stored 40; the second release and the end of editing find 55 already stored and send
    // nothing.
    emit page.volumeSlider()->sliderMouseRealse();
    emit page.volumeSlider()->sliderMouseRealse();
    emit page.volumeSpin()->editingFinished();
    QCOMPARE(queued(), QList<int>{TagApply_Volume});
    QCOMPARE(fixedDevice.set->m_pAudioParas->getVolume(), 55);
}

void TestPropertyPages::audioUsbBlock()
{
    OnlineFlag online(true);
    BrowsePropertyAudioWidget page;
    Device device(audioModel(true, true));
    page.slotCurrentDeviceChange(&device.selection);
    QVERIFY(page.usbBlock()->isHidden());
    // The USB block depends on the device's state, not on its capability: the value 176 in
    // m_iSourceCHB makes it appear when the same device is selected again.
    device.set->m_pControlParas->m_iSourceCHB = 176;
    device.set->m_pUDiskParas->m_ucVolume = 30;
    page.slotCurrentDeviceChange(&device.selection);
    QVERIFY(!page.usbBlock()->isHidden());
    QCOMPARE(page.usbSlider()->value(), 30);
    page.show();
    page.usbSpin()->setValue(44);
    QCOMPARE(page.usbSlider()->value(), 44);
    // Typing moves the slider, but the volume is sent when editing ends. The box has a tag of its
    // own.
    emit page.usbSpin()->editingFinished();
    clickBox(page.usbCheck());
    QCOMPARE(queued(), (QList<int>{TagApply_DiskVolume, TagApply_DiskVolumeState}));

    // An offline device's set has no USB player group.
    m_adapter->clearCalls();
    OnlineFlag offline(false);
    Device stored(audioModel(true, true), QStringLiteral("P9"), true);
    DeviceDataAdapterForTovel::getInstance()->setofflineDeviceParas(stored.set->m_deviceInfo);
    page.slotCurrentDeviceChange(&stored.selection);
    // With no USB group in the set, the end of editing must neither fail nor queue anything. The
    // ordinary volume still works and stores 12.
    emit page.usbSpin()->editingFinished();
    page.volumeSlider()->setValue(12);
    emit page.volumeSlider()->sliderMouseRealse();
    QVERIFY(queued().isEmpty());
    // The cast gives both sides of the comparison the type int.
    QCOMPARE(int(DeviceDataAdapterForTovel::getInstance()->getOfflineDeviveParas()->m_pAudioParas->Volume), 12);
}

// ---- system page ----

void TestPropertyPages::systemEffectsAndDenoise()
{
    OnlineFlag online(true);
    BrowsePropertySystemWidget page;
    Device device(makeCapability());
    DeviceCapability *c = device.capability.get();
    c->m_videoProcessProperty->ChannelSwitchEffect = true;
    c->m_channelSwitchEffect->IsSupportChannel_Cut = true;
    c->m_channelSwitchEffect->IsSupportChannel_Popup = true;
    c->m_channelSwitchEffect->IsSupportChannel_LeftMax = true;
    c->m_systemProperty->Denoise3D = true;
    // A stored effect that the model lacks makes the list fall back to its first entry, and this
    // correction of the display must not be queued.
    device.set->m_pSystemParas->ChannelEffect = 2; // not offered
    device.set->m_pSystemParas->Denoise = 3;
    page.slotCurrentDeviceChange(&device.selection);
    QCOMPARE(items(page.effectList()), (QStringList{"瞬切", "弹出", "左上放大"}));
    QCOMPARE(page.effectList()->currentIndex(), 0);
    QCOMPARE(page.denoiseList()->currentText(), QStringLiteral("中等"));
    // Stored 9 ends on the same entry as stored 3.
    device.set->m_pSystemParas->Denoise = 9;
    page.slotCurrentDeviceChange(&device.selection);
    QCOMPARE(page.denoiseList()->currentText(), QStringLiteral("中等"));
    QVERIFY(queued().isEmpty());
    // The list index is not the stored code. Only three effects are offered, and index 2, the
    // third, is stored as 7. For denoise, index 5 is stored as 5.
    page.effectList()->setCurrentIndex(2);
    page.denoiseList()->setCurrentIndex(5);
    QCOMPARE(queued(), (QList<int>{TagApply_ChannelEffect, TagApply_3DDenoise}));
    QCOMPARE(device.set->m_pSystemParas->getChannelEffect(), 7);
    QCOMPARE(device.set->m_pSystemParas->get3DDenoise(), 5);
}

// Each byte holds three ports with two bits each, the lowest pair first; the top pair is set in
// every row and does not count. 0xCC is 11 00 11 00, so port 2 has 11, left-right. 0xE0 is 11 10
// 00 00, so port 6 has 10, up-down. 0xC1 gives port 1 the code 01, which is no flip. The delay is
// 120 when on and 0 when off.
void TestPropertyPages::systemZeroDelayAndFlip_data()
{
    QTest::addColumn<int>("ports1to3");
    QTest::addColumn<int>("ports4to6");
    QTest::addColumn<int>("storedDelay");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("delay");
    QTest::newRow("no flip, turn on") << 0xC0 << 0xC0 << 0 << false << 120;
    QTest::newRow("left-right on port 2, turn on") << 0xCC << 0xC0 << 0 << true << 0;
    QTest::newRow("up-down on port 6, turn on") << 0xC0 << 0xE0 << 0 << true << 0;
    QTest::newRow("code 01 is no flip") << 0xC1 << 0xC0 << 0 << false << 120;
    // 0xEA is 11 10 10 10, a flip on all three ports of each byte. Turning the delay off is
    // allowed even so; only turning it on is refused.
    QTest::newRow("flip on, turn off") << 0xEA << 0xEA << 120 << false << 0;
}

// One click on the box either queues the change or is refused because a flip is active. A refusal
// shows exactly one message, queues nothing, keeps the stored delay and puts the box back to
// unchecked.
void TestPropertyPages::systemZeroDelayAndFlip()
{
    QFETCH(int, ports1to3);
    QFETCH(int, ports4to6);
    QFETCH(int, storedDelay);
    QFETCH(bool, refused);
    QFETCH(int, delay);
    OnlineFlag online(true);
    BrowsePropertySystemWidget page;
    Device device(makeCapability());
    device.capability->m_systemProperty->ZeroFrameDelay = true;
    device.set->m_pMirrorFlipParas->MirroVal1_3 = static_cast<unsigned char>(ports1to3);
    device.set->m_pMirrorFlipParas->MirroVal4_6 = static_cast<unsigned char>(ports4to6);
    device.set->m_pSystemParas->ZeroDelay = storedDelay;
    page.slotCurrentDeviceChange(&device.selection);
    page.show();
    QCOMPARE(page.zeroDelayCheck()->isChecked(), storedDelay == 120);
    clickBox(page.zeroDelayCheck());
    QCOMPARE(m_boxes, refused ? QStringList{"镜像翻转已开启！"} : QStringList{});
    QCOMPARE(queued(), refused ? QList<int>{} : QList<int>{TagApply_ZeroFrameDelay});
    QCOMPARE(device.set->m_pSystemParas->getZeroDelay(), refused ? storedDelay : delay);
    QCOMPARE(page.zeroDelayCheck()->isChecked(), delay == 120);
}

void TestPropertyPages::systemPageSaysWhenNothingIsSetHere_data()
{
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<bool>("smartGrey");
    QTest::addColumn<QString>("note");
    QTest::newRow("only mirror and flip") << true << false
                                          << QStringLiteral("该型号在此页没有可设置的参数。 镜像与翻转在工具栏的“镜像翻转”中设置。");
    QTest::newRow("nothing at all") << false << false << QStringLiteral("该型号在此页没有可设置的参数。");
    // Mirror is on here too, so the row also proves that the hint about the toolbar goes away once
    // the page has a control of its own.
    QTest::newRow("a control to show") << true << true << QString();
}

// A model whose system features have no control on the page: the page says
// so, and where mirror and flip are set, instead of staying empty.
void TestPropertyPages::systemPageSaysWhenNothingIsSetHere()
{
    QFETCH(bool, mirror);
    QFETCH(bool, smartGrey);
    QFETCH(QString, note);
    OnlineFlag online(true);
    BrowsePropertySystemWidget page;
    Device device(makeCapability());
    device.capability->m_systemProperty->MirrorMode = mirror;
    device.capability->m_systemProperty->SmartGrey = smartGrey;
    page.slotCurrentDeviceChange(&device.selection);
    page.show();
    // isVisible is true only when the parent is on screen as well, so these checks depend on the
    // show call above.
    QCOMPARE(page.nothingLabel()->isVisible(), !note.isEmpty());
    QCOMPARE(page.nothingLabel()->text(), note);
    QCOMPARE(page.smartGreyCheck()->isVisible(), smartGrey);
}

// The first half covers the online page, where the adjust buttons depend on the source and the 3D
// choices on the 3D box. The second half repeats the clicks offline on the same page object, so
// its controls must also adapt to a change of mode.
void TestPropertyPages::systemAdjustmentsAndOffline()
{
    BrowsePropertySystemWidget page;
    Device device(makeCapability());
    DeviceCapability *c = device.capability.get();
    c->m_systemProperty->VGAAuto = true;
    c->m_systemProperty->ADCAuto = true;
    c->m_systemProperty->Display3D = true;
    c->m_systemProperty->SmartGrey = true;
    c->m_systemProperty->GenLock = true;
    {
        OnlineFlag online(true);
        page.updateWidgetUI();
        // The values sit around the limit: with m_iSourceCHA at 4 both adjust buttons are enabled,
        // with 5 and 16 they are not. It is set to 0 afterwards so that the buttons can be
        // clicked.
        for (int source : {4, 5, 16}) {
            device.set->m_pControlParas->m_iSourceCHA = source;
            device.set->m_pControlParas->m_iSourceCHB = 255;
            page.slotCurrentDeviceChange(&device.selection);
            QCOMPARE(page.vgaButton()->isEnabled(), source < 5);
            QCOMPARE(page.adcButton()->isEnabled(), source < 5);
        }
        device.set->m_pControlParas->m_iSourceCHA = 0;
        page.slotCurrentDeviceChange(&device.selection);
        page.show();
        QVERIFY(!page.secondDivider()->isHidden());
        QVERIFY(!page.genLockCheck()->isEnabled());
        QVERIFY(!page.leftFirstRadio()->isEnabled());
        // The left-first and right-first radios are locked until 3D is on, so this click has to
        // come before the ones on the radios.
        clickBox(page.threeDCheck());
        QVERIFY(page.leftFirstRadio()->isEnabled());
        clickBox(page.rightFirstRadio());
        clickBox(page.sequentialRadio());
        QTest::mouseClick(page.vgaButton(), Qt::LeftButton);
        QTest::mouseClick(page.adcButton(), Qt::LeftButton);
        // Five clicks give five tags in click order. The choice of the first eye and the choice of
        // the layout have separate tags.
        QCOMPARE(queued(), (QList<int>{TagApply_3DOpen, TagApply_3DLeftFirstThenRight, TagApply_3DMode,
                                       TagApply_VGAAdjust, TagApply_ADCAdjust}));
        QCOMPARE(device.set->m_pSystemParas->get3DMode(), 24);
    }
    // The recorded calls pile up, so the five above must be dropped before the offline half can
    // expect an empty queue.
    m_adapter->clearCalls();
    OnlineFlag offline(false);
    DeviceDataAdapterForTovel::getInstance()->setofflineDeviceParas(device.set->m_deviceInfo);
    systemParas *stored = DeviceDataAdapterForTovel::getInstance()->getOfflineDeviveParas()->m_pSystemParas;
    page.updateWidgetUI();
    page.slotCurrentDeviceChange(&device.selection);
    QVERIFY(page.vgaButton()->isHidden());
    QVERIFY(page.genLockCheck()->isHidden());
    clickBox(page.smartGreyCheck());
    clickBox(page.threeDCheck());
    clickBox(page.leftRightRadio());
    // The button is hidden offline, so the slot is called directly. It must not queue the
    // adjustment even then.
    page.slot_VGABtnClicked();
    QVERIFY(queued().isEmpty());
    QVERIFY(stored->SmartGrey);
    QVERIFY(stored->Is3DOpen);
    QCOMPARE(stored->The3DMode, 0);
}

// Supplies main with an application object for the widgets. The class with Q_OBJECT is defined in
// a .cpp file, so the moc output has to be included here, after the definition.
QTEST_MAIN(TestPropertyPages)
#include "tst_propertypages.moc"
