/*
 * Exercises the parameter groups of a sending card against a fake adapter, with no server or
 * controller involved. Each test function builds its own sets or single groups, changes them
 * through fields, setters or Qt properties, and checks the values read back, the signals raised or
 * the calls the fake recorded. The fake is installed through setDeviceAdapter before a test and
 * withdrawn after it, so recorded calls never carry over. Groups inside a set take the device
 * identity and the capability from that set, which is why many tests build a whole set to check
 * one group.
 */
#include "devicesendcardparas.h"
#include "fakedeviceadapter.h"

#include "capabilityproperty.h"
#include "devicecapability.h"

#include <QtTest>

using namespace Tovel;

class TestDeviceParas : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void offlineSetHasElevenGroups();
    void assignmentCopiesSerialisableContentDeeply();
    void identityRecord();
    void inputTreeCopyIsDeep();
    void edidTimingCopyKeepsBlanking();
    void scalingWindowOffsetTruncatesAndEmitsOnce();
    void scalingModeEmitsOnlyOnChange();
    void mosaicSettersAlwaysEmit();
    void showPipSignalsEveryView();
    void devOffsetReachesTheAdapter_data();
    void devOffsetReachesTheAdapter();
    void groupSettersQueueWithTheOwnersIdentity();
    void otherGroupValues();
    void exactPatternCodes_data();
    void exactPatternCodes();

private:
    // Owned here and replaced for each test function and each data row, so callCount() starts from
    // zero every time.
    FakeDeviceAdapter *m_adapter = nullptr;
};

void TestDeviceParas::init()
{
    m_adapter = new FakeDeviceAdapter;
    setDeviceAdapter(m_adapter);
}

void TestDeviceParas::cleanup()
{
    // The global registration goes first; deleting the fake before that would leave
    // setDeviceAdapter's pointer aimed at a destroyed object.
    setDeviceAdapter(nullptr);
    delete m_adapter;
}

void TestDeviceParas::offlineSetHasElevenGroups()
{
    // A QPointer turns null when its object is destroyed. The same device is used below to show
    // that a group dies with the set.
    QPointer<DeviceSendCardParas> set = new DeviceSendCardParas(DeviceBaseInfo(4359, "P", 1, true, 4), true);
    QCOMPARE(set->Version, QStringLiteral("1.0"));
    QVERIFY(set->m_bVersionMatched);
    QVERIFY(!set->m_bSelected);
    const QList<QObject *> present{set->m_pInfoParas, set->m_pControlParas, set->m_pPropertyParas,
                                   set->m_pInputParas, set->m_pOutputParas, set->m_pColorParas,
                                   set->m_pAudioParas, set->m_pSystemParas, set->m_pThresholdParas,
                                   set->m_pSourceParas, set->m_pMirrorFlipParas};
    // The set has to be the Qt parent of each group, because that parentage is what destroys the
    // groups when the set is deleted.
    for (QObject *group : present) {
        QVERIFY(group);
        QCOMPARE(group->parent(), set.data());
    }
    QVERIFY(!set->m_pTemplateParas && !set->m_pFirmwareParas && !set->m_pFnParas && !set->m_pSelfTestParas
            && !set->m_pSelfTestParasOther && !set->m_pUDiskParas && !set->m_pCommuParas);
    // Eleven groups and the file identity, nothing else.
    QCOMPARE(set->children().size(), 12);
    QPointer<QObject> input = set->m_pInputParas;
    delete set;
    QVERIFY(!input);

    // An online set also has the seven groups that were null above: 12 children plus 7 gives 19.
    DeviceSendCardParas online(DeviceBaseInfo(), false);
    QCOMPARE(online.children().size(), 19);

    QScopedPointer<QObject> made(creatDeviceSendCardParas());
    auto *empty = qobject_cast<DeviceSendCardParas *>(made.data());
    QVERIFY(empty->Version.isEmpty());
    QVERIFY(!empty->m_pInputParas && !empty->m_pFileDeviceInfo && !empty->m_bVersionMatched);
    QCOMPARE(tovelConfigFactories().size(), 14);
}

void TestDeviceParas::assignmentCopiesSerialisableContentDeeply()
{
    DeviceCapability capability;
    DeviceSendCardParas online(DeviceBaseInfo(4359, "P", 2, true, 4), false);
    online.m_pCapability = &capability;
    // Values go straight into the fields, so no setter and no adapter call takes part in preparing
    // the source.
    online.m_pColorParas->Hue = -7;
    online.m_pAudioParas->Volume = 33;
    online.m_pThresholdParas->TemperatureUpperLimit = 70;
    online.m_pMirrorFlipParas->MirroVal4_6 = 0x12;
    online.m_pSystemParas->The3DMode = 24;
    online.m_pOutputParas->m_pPipParas->m_iPIPWindowWidth = 321;
    online.m_pOutputParas->HorOffset = 9;
    online.m_pFileDeviceInfo->setDeviceName("front");
    auto *param = new InputSourceParam;
    param->m_iDataBits = 90;
    auto *edid = new InputSourceEDIDParam;
    edid->ValWidth = 3840;
    param->m_mapEDID.insert(VideoSource_HDMI, edid);
    online.m_pInputParas->m_mapInputSource.insert(VideoSource_HDMI, param);
    online.m_bSelected = true;

    // The target differs from the source in model, port name and offline flag, so the checks at
    // the end can tell whether the assignment overwrote its identity.
    DeviceSendCardParas offline(DeviceBaseInfo(4357, "Q", 0, true, 2), true);
    offline = online;
    // The capability is shared by pointer, unlike the groups. It is not owned by either set here
    // and must outlive both.
    QCOMPARE(offline.m_pCapability, &capability);
    QCOMPARE(offline.m_pColorParas->Hue, -7);
    QCOMPARE(offline.m_pAudioParas->getVolume(), 33);
    QCOMPARE(offline.m_pThresholdParas->getTemperatureUpperLimit(), 70.0);
    QCOMPARE(int(offline.m_pMirrorFlipParas->getMirrorValue4_6()), 0x12);
    QCOMPARE(offline.m_pSystemParas->get3DMode(), 24);
    QCOMPARE(offline.m_pOutputParas->m_pPipParas->getPIPWindowWidth(), 321);
    QCOMPARE(offline.m_pOutputParas->HorOffset, 9);
    QCOMPARE(offline.m_pFileDeviceInfo->getDeviceName(), QStringLiteral("front"));
    InputSourceParam *copy = offline.m_pInputParas->m_mapInputSource.value(VideoSource_HDMI);
    // Equal values alone would also pass with a shallow copy, so the pointers must differ, both
    // for the source entry and for the EDID entry beneath it.
    QVERIFY(copy && copy != param);
    QCOMPARE(copy->getDataBits(), 90);
    QVERIFY(copy->m_mapEDID.value(VideoSource_HDMI) != edid);
    QCOMPARE(copy->m_mapEDID.value(VideoSource_HDMI)->getWidth(), 3840);
    // Identity and flags stay the target's.
    QCOMPARE(offline.m_deviceInfo.getCommPortName(), QStringLiteral("Q"));
    QVERIFY(!offline.m_bSelected);
    QVERIFY(offline.m_bOffline);
}

void TestDeviceParas::identityRecord()
{
    DeviceBaseInfo none;
    QCOMPARE(none.property("DeviceID").toInt(), -1);
    QCOMPARE(none.getDeviceName(), QStringLiteral("NA"));
    // The two records differ in the last associated ID alone, which shows that the list takes part
    // in the comparison.
    DeviceBaseInfo a(4359, "P", 1, true, 4, {1, 2});
    DeviceBaseInfo b(4359, "P", 1, true, 4, {1, 3});
    QVERIFY(!(a == b));
    b.setDeviceIDAssociate({1, 2});
    QVERIFY(a == b);
    // The protocol flag is not carried over by the copy constructor, while the associated IDs are.
    a.setProtolVersionOK(true);
    DeviceBaseInfo c(a);
    QVERIFY(!c.getProtolVersionOK());
    QCOMPARE(c.getDeviceIDAssociate(), (QList<signed char>{1, 2}));
    // The ID is a signed byte, so 200 is stored as 200 - 256 = -56, and the property shows that
    // signed value.
    DeviceBaseInfo high(1, "P", static_cast<signed char>(200), true, 1);
    QCOMPARE(high.property("DeviceID").toInt(), -56);
}

void TestDeviceParas::inputTreeCopyIsDeep()
{
    inputParas source;
    auto *param = new InputSourceParam;
    param->m_listChannelRect.append(QRect(0, 0, 10, 10));
    param->m_listChannelRate.append(60);
    param->m_iSourceType = 80;
    param->m_mapEDID.insert(enumVideoSource(81), new InputSourceEDIDParam);
    param->m_mapEDID.insert(enumVideoSource(82), new InputSourceEDIDParam);
    source.m_mapInputSource.insert(VideoSource_DualDVI, param);
    source.m_iSourceType = 80;

    inputParas target;
    // An entry under another key is put in the target first. Its absence after the assignment
    // proves that the map is replaced and not merged.
    target.m_mapInputSource.insert(VideoSource_DVI, new InputSourceParam);
    target = source;
    QCOMPARE(target.m_mapInputSource.keys(), QList<enumVideoSource>{VideoSource_DualDVI});
    InputSourceParam *copy = target.m_mapInputSource.value(VideoSource_DualDVI);
    QVERIFY(copy != param);
    // Copies are parented to the new tree at both levels, so their lifetime follows the target and
    // not the source.
    QCOMPARE(copy->parent(), &target);
    // The channel rectangles and rates are left out of the copy, although the source holds one of
    // each.
    QVERIFY(copy->m_listChannelRect.isEmpty() && copy->m_listChannelRate.isEmpty());
    QCOMPARE(copy->getSourceType(), 80);
    QCOMPARE(copy->m_mapEDID.size(), 2);
    for (InputSourceEDIDParam *edid : qAsConst(copy->m_mapEDID)) {
        QVERIFY(!param->m_mapEDID.values().contains(edid));
        QCOMPARE(edid->parent(), copy);
    }
    QCOMPARE(target.getSourceType(), 80);
}

void TestDeviceParas::edidTimingCopyKeepsBlanking()
{
    InputSourceEDIDParam source;
    source.ValHBlank = 280;
    source.m_dRate = 59.94;
    source.ValWidth = 1280;
    InputSourceEDIDParam target;
    target.ValHBlank = 5;
    target = source;
    // The blanking keeps the target's own 5; the source's 280 does not cross over, while the width
    // does.
    QCOMPARE(target.ValHBlank, 5);
    QCOMPARE(target.getWidth(), 1280);
    // The rate is a double behind an integer property: 59.94 reads as 59, truncated where rounding
    // would give 60. Writing 50 through the property sets the double to 50.0.
    QCOMPARE(target.property("ValRate").toInt(), 59);
    QCOMPARE(target.getRate(), 59);
    target.setProperty("ValRate", 50);
    QCOMPARE(target.m_dRate, 50.0);
}

void TestDeviceParas::scalingWindowOffsetTruncatesAndEmitsOnce()
{
    ScalingParas scaling;
    QSignalSpy moved(&scaling, &ScalingParas::sigPIPParasChanged);
    // Just the address of this variable matters. The signal hands it on as a void pointer, so a
    // receiver can tell who made the change.
    int sender = 0;
    // Fractions are cut off before storing: 10.9 becomes 10, 20.5 becomes 20 and 100.99 becomes
    // 100. The second call passes exactly those stored values, so it counts as no change and
    // raises no signal.
    scaling.setWindowOffset(&sender, QRectF(10.9, 20.5, 100.99, 50.0));
    QCOMPARE(scaling.getWindowOffset(), QRectF(10, 20, 100, 50));
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved.first().first().value<void *>(), static_cast<void *>(&sender));
    scaling.setWindowOffset(&sender, QRectF(10, 20, 100, 50));
    QCOMPARE(moved.size(), 1);

    PipParas pip;
    QSignalSpy pipMoved(&pip, &PipParas::sigPIPParasChanged);
    // The picture-in-picture group does not compare with the old value, so two equal calls raise
    // two signals.
    pip.setPIPWindowOffset(&sender, QRectF(1, 2, 3, 4));
    pip.setPIPWindowOffset(&sender, QRectF(1, 2, 3, 4));
    QCOMPARE(pipMoved.size(), 2);
}

void TestDeviceParas::scalingModeEmitsOnlyOnChange()
{
    ScalingParas scaling;
    // One list collects both signals, since two separate spies could not show which of them came
    // first.
    QList<QString> order;
    connect(&scaling, &ScalingParas::sigParasChanged, this, [&](void *) { order << "paras"; });
    connect(&scaling, &ScalingParas::sigPIPParasChanged, this, [&](void *) { order << "pip"; });
    // A new object already holds the custom mode, so setting it again must stay silent.
    scaling.setScalingMode(this, ScalingMode_Custom);
    QVERIFY(order.isEmpty());
    scaling.setScalingMode(this, ScalingMode_Full);
    QCOMPARE(order, (QList<QString>{"paras", "pip"}));
}

void TestDeviceParas::mosaicSettersAlwaysEmit()
{
    DeviceSendCardParas set(DeviceBaseInfo(), false);
    MosaicParas *mosaic = set.m_pOutputParas->m_pMosaicParas;
    QSignalSpy changed(mosaic, &MosaicParas::sigParasChanged);
    mosaic->setMosaicTotalWidth(128);
    // Repeating 128 still signals: three setter calls, three signals. A slot that calls such a
    // setter from the signal would therefore recurse.
    mosaic->setMosaicTotalWidth(128);
    mosaic->setMosaicMode(MosaicMode_2);
    QCOMPARE(changed.size(), 3);
    QCOMPARE(mosaic->getMosaicMode(), 2);
    mosaic->applyMosaic();
    QCOMPARE(m_adapter->calls().last().tag, TagApply_Mosaic);
    QCOMPARE(m_adapter->calls().last().group, mosaic);
}

void TestDeviceParas::showPipSignalsEveryView()
{
    DeviceSendCardParas set(DeviceBaseInfo(), false);
    outputParas *output = set.m_pOutputParas;
    QSignalSpy paras(output->m_pPipParas, &PipParas::sigParasChanged);
    QSignalSpy views(output->m_pPipParas, &PipParas::sigPIPParasChanged);
    int view = 0;
    // With an outside sender the general signal is raised and the view signal is not. When the
    // output group passes itself as the sender, the view signal is raised.
    output->setShowPipParas(&view, true);
    QVERIFY(output->getShowPipParas());
    QCOMPARE(paras.size(), 1);
    QCOMPARE(views.size(), 0);
    output->setShowPipParas(output, false);
    QCOMPARE(views.size(), 1);
    QVERIFY(!output->getShowPipParas());
}

void TestDeviceParas::devOffsetReachesTheAdapter_data()
{
    QTest::addColumn<bool>("tr");
    QTest::addColumn<int>("calls");
    // The selected device and the two offsets make three calls. A model with the 0220 address gets
    // one more.
    QTest::newRow("tr model") << true << 4;
    QTest::newRow("other model") << false << 3;
}

void TestDeviceParas::devOffsetReachesTheAdapter()
{
    QFETCH(bool, tr);
    QFETCH(int, calls);
    DeviceCapability capability;
    capability.IsSupport0220Address = tr;
    DeviceSendCardParas set(DeviceBaseInfo(4359, "P", 3, true, 4), false);
    set.m_pCapability = &capability;
    set.m_pOutputParas->setDevOffset(12, -4);
    // The device has to be selected first, so that is call 0, followed by the horizontal 12 and
    // the vertical -4.
    QCOMPARE(m_adapter->callCount(), calls);
    QCOMPARE(m_adapter->calls().at(0).operation, QStringLiteral("setCurrentDevice"));
    QCOMPARE(int(m_adapter->currentDevices().first().getDeviceID()), 3);
    QCOMPARE(m_adapter->calls().at(1).value.toInt(), 12);
    QCOMPARE(m_adapter->calls().at(2).value.toInt(), -4);
    // setDevOffset sends the offset without storing it, so the field stays at its old value.
    QCOMPARE(set.m_pOutputParas->HorOffset, 0);
}

void TestDeviceParas::groupSettersQueueWithTheOwnersIdentity()
{
    DeviceSendCardParas set(DeviceBaseInfo(4359, "P", 5, true, 4, {4, 5}), false);
    set.m_pAudioParas->setVolume(10);
    QCOMPARE(m_adapter->callCount(), 0);
    set.m_pAudioParas->setVolume(40);
    // The property stores a single byte, so 300 becomes 300 - 256 = 44. It bypasses the adapter:
    // the one volume call in the list below carries 40.
    set.m_pAudioParas->setProperty("Volume", 300);
    QCOMPARE(set.m_pAudioParas->getVolume(), 44);
    set.m_pSystemParas->set3DMode(Mode3D_24);
    set.m_pControlParas->setDisplayControl(DisplayControl_Freeze);
    set.m_pControlParas->setVideoSourceInputCHA(VideoSource_HDMI);
    set.m_pInputParas->setInputParas(VideoSource_DualDVI);
    set.m_pUDiskParas->setVolume(0);
    set.m_pUDiskParas->setVolume(7);
    // Setting the limit and applying it leave one threshold call between them, not two.
    set.m_pThresholdParas->setVoltageUpperLimit(8.0);
    set.m_pThresholdParas->applyThresholdParas();
    set.m_pSourceParas->setSourceParas({SourceBackup()});
    set.m_pCommuParas->setParasApply();

    const QList<FakeDeviceAdapter::Call> calls = m_adapter->calls();
    // Tags are compared by position, so this list must follow the order of the setter calls above.
    // The audio volume of 10 and the disk volume of 0 have no entry, because neither queues
    // anything.
    const QList<enum_TagApply> tags{TagApply_Volume,         TagApply_3DMode,         TagApply_DisplayControl,
                                    TagApply_VideoSourceCHA, TagApply_SetInputParas,  TagApply_DiskVolume,
                                    TagApply_Threshold,      TagApply_SourceBackup,   TagApply_None};
    QCOMPARE(calls.size(), tags.size());
    for (int i = 0; i < tags.size(); ++i) {
        QCOMPARE(calls.at(i).tag, tags.at(i));
        QCOMPARE(int(calls.at(i).device.getDeviceID()), 5);
        QCOMPARE(calls.at(i).device.getDeviceIDAssociate(), (QList<signed char>{4, 5}));
    }
    QCOMPARE(calls.at(0).value.toInt(), 40);
    QCOMPARE(calls.at(2).value.toInt(), int(DisplayControl_Freeze));
    QCOMPARE(set.m_pControlParas->getDisplayControl(), 2u);
    QCOMPARE(set.m_pSystemParas->get3DMode(), 24);
    QCOMPARE(calls.at(5).value.toInt(), 7);
    QCOMPARE(calls.at(7).value.toInt(), 1);

    // A group made for the file reader has no owner and reaches nobody.
    QScopedPointer<QObject> loose(creatcolorParas());
    qobject_cast<colorParas *>(loose.data())->setColor();
    QCOMPARE(m_adapter->callCount(), tags.size());
}

void TestDeviceParas::otherGroupValues()
{
    DeviceCapability capability;
    capability.Name = QStringLiteral("QS13");
    DeviceSendCardParas set(DeviceBaseInfo(4359, "P", 0, true, 4), false);
    // The shown ID is the device ID plus one. Device 0 reads as 1; 255 is stored as -1 and so
    // reads as 0.
    QCOMPARE(int(set.m_pPropertyParas->getID()), 1);
    QVERIFY(set.m_pPropertyParas->getName().isEmpty());
    set.m_pCapability = &capability;
    QCOMPARE(set.m_pPropertyParas->getName(), QStringLiteral("QS13"));
    set.m_deviceInfo.setDeviceID(static_cast<signed char>(255));
    QCOMPARE(int(set.m_pPropertyParas->getID()), 0);
    QCOMPARE(int(set.m_pMirrorFlipParas->getMirrorValue1_3()), 192);
    QCOMPARE(int(set.m_pMirrorFlipParas->getMirrorValue4_6()), 192);
    QCOMPARE(set.m_pControlParas->m_iSourceSignalFlags, -1);
    QCOMPARE(set.m_pColorParas->getContrast(), 50);
    QCOMPARE(set.m_pColorParas->getAcutance(), 12);
    QCOMPARE(set.m_pSystemParas->get3DLeftFirstThenRight(), 32);
    QCOMPARE(set.m_pThresholdParas->getVoltageLowerLimit(), 3.5);
    QCOMPARE(set.m_pSelfTestParasOther->getExactPattern(), 255);
    for (int slot = 0; slot < 16; ++slot)
        QCOMPARE(set.m_pTemplateParas->getTemplateState(slot), 0);
    // The category decides how the pattern code is read: with the grid category, 205 loses its
    // base of 200 and gives 5.
    set.m_pSelfTestParas->setExactPattern(ExactPattern_Grid);
    set.m_pSelfTestParas->setPatternType(205);
    QCOMPARE(set.m_pSelfTestParas->getPatternType(), 5);
}

void TestDeviceParas::exactPatternCodes_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");
    // A code is the category times 100 plus the index, so category 2 with index 5 gives 205. A
    // category above 3 falls back to 301 whatever the index.
    QTest::newRow("pure") << 0 << 7 << 7;
    QTest::newRow("grid") << 2 << 5 << 205;
    QTest::newRow("other") << 3 << 1 << 301;
    QTest::newRow("outside") << 4 << 5 << 301;
}

void TestDeviceParas::exactPatternCodes()
{
    QFETCH(int, category);
    QFETCH(int, index);
    QFETCH(int, code);
    QCOMPARE(GExactUtils::setExactPatterType(enumExactPattern(category), index), code);
    const int back = GExactUtils::getExactPatterData(enumExactPattern(category), enumPatternType_Color(code));
    // Decoding subtracts the category's base again. For a category above 3 there is no base, and
    // the code 301 comes back unchanged.
    QCOMPARE(back, category <= 3 ? index : 301);
}

// Runs on a core application without a GUI. The moc output is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestDeviceParas)
#include "tst_deviceparas.moc"
