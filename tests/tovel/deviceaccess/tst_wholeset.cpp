/*
 * Runs complete parameter set writes against a fake link proxy with simulated card memory, and
 * checks the requests sent, the bytes stored and the answers given to the host. The first half
 * drives the accessor directly, with a stub as its host: a test queues sets in the stub, calls
 * setTovelData() and waits for the end signal. The second half runs the adapter singleton on the
 * same proxy and covers loaded sets, time-outs, reconnecting, offline sets and offsets. Setup and
 * cleanup surround each test function, because the time scale, the signal folder and the adapter
 * instance are global to the process.
 */
#include "devicedataadapterfortovel.h"
#include "edidcodec.h"
#include "toveldefs.h"
#include "tovelrig.h"

#include "hardwareinteractbase.h"
#include "kivocurrencycommon.h"
#include "signalfiles.h"

#include "testwait.h"

#include <QPointer>
#include <QtTest>

#include <memory>

using namespace Tovel;
using namespace TovelTest;

namespace {
// Stands in for the adapter: the loaded sets and the host's answers.
class HostStub : public LoadedParasHost
{
public:
    QList<DeviceSendCardParas *> &getofflineSendCardParasList() override { return list; }
    // A removed set is kept until the test ends: the test reads what the
    // driver wrote into it.
    void removeDeviceParasFirst() override
    {
        if (!list.isEmpty())
            removed.append(list.takeFirst());
    }
    // Counts the call without starting the next set, so a test can tell a queued continuation from
    // one that ran at once.
    void apply_tovelData() override { ++applied; }
    void signalHost(const QString &text) override { texts.append(text); }

    QList<DeviceSendCardParas *> list;
    QList<DeviceSendCardParas *> removed;
    int applied = 0;
    QStringList texts;
};

QByteArray baseEdid()
{
    QByteArray e(256, '\0');
    // The length is passed explicitly below because the header starts with a zero byte, which
    // would end a plain C string at once.
    const char head[] = {0, char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), 0};
    e.replace(0, 8, QByteArray(head, 8));
    e[71] = char(0x1E); // digital separate sync, both polarities positive
    // Marks at 100 and 200 put a non-zero byte into each 128-byte block, outside the timing at 54
    // to 71, so that a rewrite of the timing can be seen to keep the rest.
    e[100] = char(0x42);
    e[200] = char(0x17);
    KivoCurrencyCommon::CalculateSum(&e);
    return e;
}
} // namespace

// The whole parameter set write on the fake proxy, and the adapter's
// reconnect, offline sets, loaded sets and offsets.
Q_DECLARE_METATYPE(int Tovel::InputSourceEDIDParam::*)

class TestWholeSet : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void nothingToWriteEndsAtOnce();
    void systemStepsInKeyOrder();
    void pictureSequenceWithoutSplicing();
    void colourBlockKeepsTheSavedBrightness();
    void limitsAndMirrorSelection();
    void failedRequestEndsTheSetOnce();
    void inputEdid_data();
    void inputEdid();
    void zeroRateWritesNothing();
    void timingOutOfRangeWritesNothing_data();
    void timingOutOfRangeWritesNothing();
    void valueBeyondItsFieldWritesNothing_data();
    void valueBeyondItsFieldWritesNothing();

    void loadedSetsAnswerTheHostOnce();
    void setThatTimedOutWritesNoMore_data();
    void setThatTimedOutWritesNoMore();
    void reconnectRetriesTwiceThenFails();
    void reconnectWithControllers();
    void reconnectGivesUpAfterTheHour();
    void offlineSets();
    void offsets();

private:
    DeviceSendCardParas *makeSet(DeviceCapability *capability);
    DeviceCapability *bareCapability(int deviceType);
    bool runUntilEnd();
    bool linkHandedOverAll();
    DeviceDataAdapterForTovel *startAdapter();
    DeviceSendCardParas *loadedSet(int index);
    QList<FakeRequest> writes() const;
    QString hostText() const;

    FakeLinkProxy *m_proxy = nullptr;
    SendCardforTovelAccessor *m_driver = nullptr;
    HostStub m_host;
    // Parent of the capabilities built by the helpers. They live until cleanup, so several sets
    // may point at the same one.
    QObject *m_owner = nullptr;
    // One entry for each end the driver reports. Comparing the whole list, not just its last
    // value, shows that a set ended exactly once.
    QList<bool> m_ends;
    QList<ST_OperationRes> m_results;
    QTemporaryDir m_home;
    DeviceModelMap m_model;
    // Guarded pointers to the sets handed to the adapter, in the order of the loadedSet() calls.
    // An entry turns null when the adapter frees its set.
    QList<QPointer<DeviceSendCardParas>> m_given;
};

// Builds a fresh link with two controllers on port P and a driver addressed to the first of them.
// The adapter is not created here; the tests that need it start it themselves.
void TestWholeSet::init()
{
    // Shortens the program's pauses and time-outs. It is set before any object is made that could
    // start a timer.
    HardwareInteractBase::setTimeScale(TestTime::programScale(0.01));
    // Sends the signal files to a temporary folder, which is where hostText() then finds the
    // host's answer.
    SignalFiles::setFolderForTesting(m_home.path());
    m_owner = new QObject;
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    setTable(*m_proxy, "P", 4359, 2);
    m_proxy->memory().addCard(SimulatedCardMemory::sender("P", 0));
    m_proxy->memory().addCard(SimulatedCardMemory::sender("P", 1));
    // Only the first controller gets an EDID. The input tests read this one, change its timing and
    // write it back.
    m_proxy->memory().setBytes(SimulatedCardMemory::sender("P", 0), 0x08000000, baseEdid());
    m_driver = new SendCardforTovelAccessor(m_proxy);
    m_driver->setLoadedParasHost(&m_host);
    // Driver and test live in the same thread, so these slots run inside the emit. A test can
    // therefore check an end right after setTovelData() returns.
    connect(m_driver, &SendCardforTovelAccessor::sig_compltedExcuteAdapter, this,
            [this](enum_TagApply, bool ok) { m_ends.append(ok); });
    connect(m_driver, &SendCardforTovelAccessor::signal_NotifyCompletedApply, this,
            [this](const ST_OperationRes &r) { m_results.append(r); });
    Tovel::DeviceBase address;
    address.comName = "P";
    address.senderIndex = 0;
    address.leadingIndex = 0;
    m_driver->initSendSenderDevice(address);
    m_driver->initSendApplyType(TagApply_TovelData);
    m_driver->initSendApplyRollBackType(RollBack_None);
}

void TestWholeSet::cleanup()
{
    // A function that failed half-way leaves the adapter running on the link.
    DeviceDataAdapterForTovel::deleteInstance();
    // deleteLater() normally waits for the event loop. Sending the deferred deletes now finishes
    // the adapter's teardown before the driver and the proxy are deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_driver;
    delete m_proxy;
    qDeleteAll(m_host.list);
    qDeleteAll(m_host.removed);
    // Both lists were freed just above. A new stub drops the dangling pointers along with the
    // counter and the texts.
    m_host = HostStub();
    // Goes after the sets, which hold plain pointers to the capabilities that this object owns.
    delete m_owner;
    m_ends.clear();
    m_results.clear();
    for (auto &port : m_model)
        qDeleteAll(port);
    m_model.clear();
    m_given.clear();
    SignalFiles::setFolderForTesting(QString());
    HardwareInteractBase::setTimeScale(1.0);
}

// A capability with input setting switched off, so that a test turns on just the features it is
// about. With type 0 and no feature a set writes nothing, type 1 brings the picture writes, and
// type 5 serves as one the write does not know.
DeviceCapability *TestWholeSet::bareCapability(int deviceType)
{
    DeviceCapability *c = makeCapability(m_owner, 4097, 4.0, 4, false);
    c->DeviceType = deviceType;
    c->m_inputProperty->SetInput = false;
    return c;
}

// Appends to the stub's list, whose head is the set the driver writes next, so sets go out in the
// order of these calls. The stub keeps ownership until cleanup.
DeviceSendCardParas *TestWholeSet::makeSet(DeviceCapability *capability)
{
    auto *set = new DeviceSendCardParas(DeviceBaseInfo(capability->ModelID, "P", 0, true, 4), true);
    set->m_pCapability = capability;
    m_host.list.append(set);
    return set;
}

// Returns as soon as m_ends has an entry. Clear m_ends before a second run, or this comes back at
// once with the earlier result.
bool TestWholeSet::runUntilEnd()
{
    return TestTime::waitUntil([this] { return !m_ends.isEmpty(); }, 8000);
}

// The link's thread hands a reply over and waits until this thread has run
// it; an echo it posts afterwards therefore arrives after every reply it had
// been given before.
bool TestWholeSet::linkHandedOverAll()
{
    // Shared with the queued calls, so that an echo arriving after the wait has given up does not
    // write into a dead local variable.
    auto echoed = std::make_shared<bool>(false);
    // The outer call is queued into the link's thread. The inner one starts there while this
    // object lives in the test's thread, so it is queued back and the flag is set and read in one
    // thread.
    QMetaObject::invokeMethod(
        m_proxy, [this, echoed] { QMetaObject::invokeMethod(this, [echoed] { *echoed = true; }); },
        Qt::QueuedConnection);
    return TestTime::waitUntil([echoed] { return *echoed; }, 5000);
}

// Reads are left out because several steps read before they write. The order of sending is kept,
// and the tests rely on it.
QList<FakeRequest> TestWholeSet::writes() const
{
    QList<FakeRequest> out;
    for (const FakeRequest &r : m_proxy->requests()) {
        if (r.write)
            out.append(r);
    }
    return out;
}

QString TestWholeSet::hostText() const
{
    return SignalFiles::readText(OrvantaConfig::getOrvantaConfigFilePath());
}

// With no feature to write, the end comes within the call itself, and no request reaches the
// proxy.
void TestWholeSet::nothingToWriteEndsAtOnce()
{
    makeSet(bareCapability(0));
    m_driver->setTovelData();
    QCOMPARE(m_ends, QList<bool>{true});
    QCOMPARE(m_proxy->requestCount(), 0);
    QVERIFY(m_host.list.isEmpty());
    // The host is told to resume once the last set is gone. With a set still waiting, as below, it
    // gets no text yet.
    QCOMPARE(m_host.texts, QStringList{QStringLiteral("ResumeOrvantaDataSend")});
    // With a second set the next one is queued from the event loop instead.
    m_ends.clear();
    m_host.texts.clear();
    makeSet(bareCapability(0));
    makeSet(bareCapability(0));
    m_driver->setTovelData();
    // Still 0 straight after the call: the continuation waits for the event loop, so a long list
    // of sets does not nest one call inside the other.
    QCOMPARE(m_host.applied, 0);
    WAIT_COMPARE(m_host.applied, 1);
    QCOMPARE(m_host.list.size(), 1);
    QVERIFY(m_host.texts.isEmpty());
}

// The features are switched on in a different order from the one expected, so the result shows the
// sorting and not the order of the settings.
void TestWholeSet::systemStepsInKeyOrder()
{
    DeviceCapability *c = bareCapability(0);
    c->m_systemProperty->Display3D = true;
    c->m_systemProperty->SmartGrey = true;
    c->m_systemProperty->DeInterlace = true;
    c->m_systemProperty->ZeroFrameDelay = true;
    c->m_systemProperty->Denoise3D = true;
    c->m_lcdProperty = new LCDProperty(c);
    c->m_lcdProperty->Lock = true;
    c->m_videoProcessProperty = new VideoProcessProperty(c);
    c->m_videoProcessProperty->ChannelSwitchEffect = true;
    DeviceSendCardParas *set = makeSet(c);
    set->m_pSystemParas->Is3DOpen = true;
    set->m_pSystemParas->LeftFirstThenRightType = 32;
    m_driver->setTovelData();
    QVERIFY(runUntilEnd());
    QCOMPARE(m_ends, QList<bool>{true});
    const QList<FakeRequest> sent = writes();
    QStringList tags;
    for (const FakeRequest &r : sent)
        tags.append(r.tag);
    // The tags follow character codes: digits come before capitals and capitals before small
    // letters. That puts "writewrite3DDenoise" last, after "writeZeroFrameDelay". Display3D alone
    // accounts for the first three writes.
    QCOMPARE(tags, (QStringList{"write3DLeftFirstThenRight", "write3DMode", "write3DOpen", "writeChannelEffect",
                                "writeDeInterlacet", "writeHardwareLCDLock", "writeSmartGrey", "writeZeroFrameDelay",
                                "writewrite3DDenoise"}));
    QCOMPARE(sent.at(0).data.toHex(), QByteArray("00")); // eye order other than 50
    QCOMPARE(sent.at(2).data.toHex(), QByteArray("a8")); // 3D on is 168, not 1
}

// Type 1 without a splice mode runs the long sequence of 13 writes. The order matters as much as
// the content, since the layout goes out twice with other writes between.
void TestWholeSet::pictureSequenceWithoutSplicing()
{
    DeviceCapability *c = bareCapability(1);
    DeviceSendCardParas *set = makeSet(c);
    set->m_pOutputParas->m_iPIPLayout = 3;
    QElapsedTimer clock;
    clock.start();
    m_driver->setTovelData();
    QVERIFY(runUntilEnd());
    QCOMPARE(m_ends, QList<bool>{true});
    QCOMPARE(addresses(writes()), (QList<quint32>{0x02200015, 0x02200044, 0x02200033, 0x0220003B, 0x0220003B,
                                                  0x02200030, 0x02200032, 0x02200044, 0x02200005, 0x0220000D,
                                                  0x02200000, 0x0220002A, 0x022000F4}));
    // The second and the eighth write both go to 0x02200044 and both carry the layout, 3.
    QCOMPARE(writes().at(1).data.toHex(), QByteArray("03"));
    QCOMPARE(writes().at(7).data.toHex(), QByteArray("03"));
    // Two pauses of a second each, shortened by the time scale.
    QVERIFY(clock.elapsed() >= 2 * HardwareInteractBase::scaledMs(1000));

    // With a splice mode only the splice block goes out.
    m_ends.clear();
    m_proxy->clearRequests();
    DeviceSendCardParas *spliced = makeSet(bareCapability(1));
    // Any earlier write list would hide the difference, hence the cleared requests: with mode 2
    // the sequence shrinks from 13 writes to this one block.
    spliced->m_pOutputParas->m_pMosaicParas->MosaicMode = 2;
    m_driver->setTovelData();
    QVERIFY(runUntilEnd());
    QCOMPARE(addresses(writes()), QList<quint32>{0x02200015});
    QCOMPARE(quint8(writes().first().data.at(0)), quint8(2));
}

// Only contrast is a feature of this device, yet the colour values go out as one block. The
// brightness saved in the set must travel with it, or changing the contrast would overwrite it.
void TestWholeSet::colourBlockKeepsTheSavedBrightness()
{
    DeviceCapability *c = bareCapability(0);
    c->m_color->Contrast = true;
    DeviceSendCardParas *set = makeSet(c);
    set->m_pColorParas->Brightness = 0x33;
    set->m_pColorParas->Contrast = 10;
    set->m_pColorParas->Acutance = 20;
    set->m_pColorParas->Saturation = 30;
    set->m_pColorParas->Hue = -5;
    m_driver->setTovelData();
    QVERIFY(runUntilEnd());
    QCOMPARE(m_ends, QList<bool>{true});
    const QList<FakeRequest> sent = writes();
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.first().address, 0x13050001u);
    // Brightness 0x33, contrast 10 = 0a, acutance 20 = 14, saturation 30 = 1e, then hue -5 as a
    // little-endian signed word, fb ff.
    QCOMPARE(sent.first().data.toHex(), QByteArray("330a141efbff"));
}

void TestWholeSet::limitsAndMirrorSelection()
{
    DeviceCapability *c = bareCapability(0);
    // Model 0x1107 is what brings in the two limit writes. The bare model 4097 sends none.
    c->ModelID = 0x1107;
    c->m_systemProperty->MirrorMode = true;
    DeviceSendCardParas *set = makeSet(c);
    // Temperatures lose their fraction towards zero: 85.9 becomes 85 = 0x55, and -20.5 becomes
    // -20, stored as ec ff.
    set->m_pThresholdParas->TemperatureUpperLimit = 85.9;
    set->m_pThresholdParas->TemperatureLowerLimit = -20.5;
    // Voltages are stored in tenths and rounded: 5.26 becomes 52.6 and then 53 = 0x35, while 3.8
    // becomes 38 = 0x26.
    set->m_pThresholdParas->VoltageUpperLimit = 5.26;
    set->m_pThresholdParas->VoltageLowerLimit = 3.8;
    // Zero lets the mirror group through. The zero frame delay feature itself is off, so the value
    // is not written and acts only as a condition.
    set->m_pSystemParas->ZeroDelay = 0;
    set->m_pMirrorFlipParas->IsNeedToSend = true;
    set->m_pMirrorFlipParas->MirroVal1_3 = 0xC0;
    set->m_pMirrorFlipParas->MirroVal4_6 = 0xEA;
    m_driver->setTovelData();
    QVERIFY(runUntilEnd());
    const QList<FakeRequest> sent = writes();
    QCOMPARE(addresses(sent), (QList<quint32>{0x022000E4, 0x022000E8, 0x0200003A, 0x02000087}));
    QCOMPARE(sent.at(0).data.toHex(), QByteArray("5500ecff"));
    QCOMPARE(sent.at(1).data.toHex(), QByteArray("35002600"));
    // 0x02000087 carries MirroVal4_6 for this model, not MirroVal1_3. The two values differ so
    // that a mix-up shows.
    QCOMPARE(sent.at(3).data.toHex(), QByteArray("ea"));

    // A zero frame delay skips the mirror group.
    m_ends.clear();
    m_proxy->clearRequests();
    DeviceSendCardParas *delayed = makeSet(c);
    delayed->m_pSystemParas->ZeroDelay = 0x78;
    delayed->m_pMirrorFlipParas->IsNeedToSend = true;
    m_driver->setTovelData();
    QVERIFY(runUntilEnd());
    QCOMPARE(addresses(writes()), (QList<quint32>{0x022000E4, 0x022000E8}));
}

// A failure has to stop the chain, report one end and leave the list alone. The same must hold for
// sets that are refused before any request is sent.
void TestWholeSet::failedRequestEndsTheSetOnce()
{
    DeviceCapability *c = bareCapability(1);
    makeSet(c);
    makeSet(c);
    // 0x02200032 is the seventh write of the picture sequence, so exactly seven writes are
    // expected and none of the six that would follow.
    m_proxy->failWhen(FakeLinkProxy::addressIs(0x02200032), CommResults::timeout, PackageResults::timeOut);
    m_driver->setTovelData();
    QVERIFY(runUntilEnd());
    // Gives a second end or a further write the time to appear before the counts are taken.
    QTest::qWait(100);
    QCOMPARE(m_ends, QList<bool>{false});
    QCOMPARE(writes().last().address, 0x02200032u);
    QCOMPARE(writes().size(), 7);
    QCOMPARE(m_host.list.size(), 2); // the failed set stays at the head
    QCOMPARE(m_host.applied, 0);
    QVERIFY(m_host.texts.isEmpty()); // the adapter answers the host for a failed setting

    // The audio refusal on a model without the video-processor space.
    m_ends.clear();
    qDeleteAll(m_host.list);
    m_host.list.clear();
    DeviceCapability *audio = bareCapability(0);
    audio->m_audioInputProperty = new audioInputProperty(audio);
    audio->m_audioInputProperty->AudioInput = true;
    makeSet(audio);
    m_proxy->clearRequests();
    m_driver->setTovelData();
    // No wait is needed here: the refusal is reported inside the call, and no request was sent.
    QCOMPARE(m_ends, QList<bool>{false});
    QCOMPARE(m_results.last().m_strMessage, QStringLiteral("当前设备不支持音频的开启/关闭"));
    QCOMPARE(m_proxy->requestCount(), 0);

    // A type the write does not know, and no description, end too.
    m_ends.clear();
    makeSet(bareCapability(5));
    // The refused audio set is still at the head. Removing it makes the set of type 5 the one the
    // driver takes next.
    delete m_host.list.takeFirst();
    m_driver->setTovelData();
    DeviceSendCardParas *none = m_host.list.first();
    // The set of type 5 was refused as well and stayed, so it serves again, now without a
    // capability.
    none->m_pCapability = nullptr;
    m_driver->setTovelData();
    QCOMPARE(m_ends, (QList<bool>{false, false}));
}

// The selects column holds the bytes sent to 0x020001A5 in order. In each row there is one more of
// them than there are EDID writes: one input gives 10 10 with one write, four spliced inputs give
// 11 11 12 13 14 with four.
void TestWholeSet::inputEdid_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("splices");
    QTest::addColumn<bool>("record");
    QTest::addColumn<QByteArray>("selects");
    QTest::addColumn<int>("edidWrites");
    QTest::addColumn<QByteArray>("timing");
    // Bytes 54 to 65 of the EDID for 1920 x 1080 at 60 Hz. The clock comes first in little-endian
    // order: 0x3A02 = 14850 units of 10 kHz.
    const QByteArray full = QByteArray::fromHex("023A80187138" "2D4058" "2C4500");
    QTest::newRow("one input") << 4359 << 1 << 0 << true << QByteArray::fromHex("1010") << 1 << full;
    QTest::newRow("four inputs spliced") << 4359 << 4 << 168 << true << QByteArray::fromHex("1111121314") << 4
                                         << full;
    // Without splicing a single EDID is written even for four inputs, and the select stays at 16.
    // The full timing shows that the record stored under 17 was still used.
    QTest::newRow("four inputs, not spliced") << 4359 << 4 << 0 << true << QByteArray::fromHex("1010") << 1 << full;
    // This model gets the four writes of a spliced source, but every select stays at 0x10.
    QTest::newRow("model 0x1105 keeps 16") << 0x1105 << 4 << 168 << true << QByteArray::fromHex("1010101010") << 4
                                           << full;
    // A default record: 1920 x 1080 without blanking at 60 Hz, clock 12441.
    QTest::newRow("default record") << 4359 << 1 << 0 << false << QByteArray::fromHex("1010") << 1
                                    << QByteArray::fromHex("993080007038" "004000" "000000");
}

// Sets up one source, writes the set and rebuilds what happened from the requests. The sets stay
// alive in the stub after the write, so the record can be read again at the end.
void TestWholeSet::inputEdid()
{
    QFETCH(int, model);
    QFETCH(int, number);
    QFETCH(int, splices);
    QFETCH(bool, record);
    QFETCH(QByteArray, selects);
    QFETCH(int, edidWrites);
    QFETCH(QByteArray, timing);
    DeviceCapability *c = bareCapability(0);
    c->ModelID = quint16(model);
    c->m_inputProperty->SetInput = true;
    c->m_videoSourceMap.insert(enumVideoSource(16), ST_DeviceUnit{QStringLiteral("DVI"), number, 0, 1});
    DeviceSendCardParas *set = makeSet(c);
    set->m_pInputParas->m_iSourceType = 16;
    auto *param = new InputSourceParam;
    param->setParent(set->m_pInputParas);
    param->m_iSplices = splices;
    param->m_iDataBits = 90;
    set->m_pInputParas->m_mapInputSource.insert(enumVideoSource(16), param);
    // A source with two or more inputs keeps its first record under 17, the number of its first
    // port. A single input uses the plain source number.
    const int key = number >= 2 ? 17 : 16;
    InputSourceEDIDParam *e = nullptr;
    // The default row inserts no record at all, so the write has to come up with one.
    if (record) {
        e = new InputSourceEDIDParam;
        e->setParent(param);
        e->ValWidth = 1920;
        e->ValHeight = 1080;
        e->ValHBlank = 280;
        e->ValVBlank = 45;
        e->ValHFrontProch = 88;
        e->ValVFrontProch = 4;
        e->ValHSync = 44;
        e->ValVSync = 5;
        e->m_dRate = 60.0;
        e->HPolarity = false;
        e->VPolarity = true;
        param->m_mapEDID.insert(enumVideoSource(key), e);
    }
    m_driver->setTovelData();
    QVERIFY(runUntilEnd());
    QCOMPARE(m_ends, QList<bool>{true});
    QByteArray gotSelects;
    int edids = 0;
    QByteArray written;
    // Each EDID write replaces the one before it, so the checks on content below look at the last
    // one.
    for (const FakeRequest &r : m_proxy->requests()) {
        if (r.write && r.address == 0x020001A5)
            gotSelects.append(r.data);
        if (r.write && r.address == 0x08000000) {
            ++edids;
            written = r.data;
        }
    }
    QCOMPARE(gotSelects.toHex(), selects.toHex());
    QCOMPARE(edids, edidWrites);
    int reads = 0;
    for (const FakeRequest &r : m_proxy->requests())
        reads += (!r.write && r.address == 0x08000000) ? 1 : 0;
    // The card's EDID is read once and reused for all inputs, also when four are written.
    QCOMPARE(reads, 1);
    QCOMPARE(written.size(), 256);
    // In the default row the clock is 1920 * 1080 * 60 = 124,416,000 Hz, or 12441.6 units of 10
    // kHz. The fraction is cut, and 12441 = 0x3099 is stored as 99 30.
    QCOMPARE(written.mid(54, 12).toHex(), timing.toHex());
    if (record) {
        // The write also fills in the totals of the record, which the test left unset: 1920 + 280
        // and 1080 + 45.
        QCOMPARE(e->ValHTotal, 2200);
        QCOMPARE(e->ValVTotal, 1125);
        // The card had 0x1E. Bit 1 holds the horizontal polarity and is cleared, bit 2 holds the
        // vertical one and stays, which leaves 0x1C.
        QCOMPARE(quint8(written.at(71)), quint8(0x1C)); // H negative, V positive
    } else {
        // The record that was made up is kept under the source number, so the set afterwards
        // describes what the card holds.
        QVERIFY(param->m_mapEDID.value(enumVideoSource(16)));
    }
    // Each 128-byte block of an EDID must sum to a multiple of 256 by itself, so the two halves
    // are added up separately.
    int sum0 = 0, sum1 = 0;
    for (int i = 0; i < 128; ++i) {
        sum0 += quint8(written.at(i));
        sum1 += quint8(written.at(128 + i));
    }
    QCOMPARE(sum0 % 256, 0);
    QCOMPARE(sum1 % 256, 0);
    QCOMPARE(written.at(100), baseEdid().at(100)); // other bytes as read
    const QList<FakeRequest> sent = writes();
    // The data bits go out after the EDID and end the set: 90 = 0x5a.
    QCOMPARE(sent.last().address, 0x03100109u);
    QCOMPARE(sent.last().data.toHex(), QByteArray("5a"));
    QCOMPARE(m_host.texts, QStringList{QStringLiteral("ResumeOrvantaDataSend")});
}

// A rate of 0 makes the pixel clock 0. Such a timing is refused, and the message names the
// blanking and the clock that led to it.
void TestWholeSet::zeroRateWritesNothing()
{
    DeviceCapability *c = bareCapability(0);
    c->m_inputProperty->SetInput = true;
    c->m_videoSourceMap.insert(enumVideoSource(16), ST_DeviceUnit{QStringLiteral("DVI"), 1, 0, 1});
    DeviceSendCardParas *set = makeSet(c);
    set->m_pInputParas->m_iSourceType = 16;
    auto *param = new InputSourceParam;
    param->setParent(set->m_pInputParas);
    set->m_pInputParas->m_mapInputSource.insert(enumVideoSource(16), param);
    auto *e = new InputSourceEDIDParam;
    e->setParent(param);
    e->m_dRate = 0;
    param->m_mapEDID.insert(enumVideoSource(16), e);
    m_driver->setTovelData();
    QVERIFY(runUntilEnd());
    QCOMPARE(m_ends, QList<bool>{false});
    QVERIFY(m_results.last().m_strMessage.endsWith(QStringLiteral("hBlanking=0,vBlanking=0,pixl=0")));
    // Looks just for the EDID address. Other writes of the set are not part of what this test
    // claims.
    for (const FakeRequest &r : writes())
        QVERIFY(r.address != 0x08000000);
}

// A value beyond its field of the timing descriptor would reach the card cut
// off: the set is refused and no EDID written.
void TestWholeSet::timingOutOfRangeWritesNothing_data()
{
    // A pointer to the member lets one test body change whichever field the row names. Qt needs
    // the metatype declared further up to carry it in a column.
    QTest::addColumn<int InputSourceEDIDParam::*>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximum"); // of a field of that many bits
    QTest::newRow("horizontal blanking over 12 bits")
        << &InputSourceEDIDParam::ValHBlank << 60000 << QStringLiteral("水平消隐") << (1 << 12) - 1;
    // 4096 is the first value that no longer fits: twelve bits end at 4095 and would keep 0 of it.
    QTest::newRow("height over 12 bits")
        << &InputSourceEDIDParam::ValHeight << 4096 << QStringLiteral("高度") << (1 << 12) - 1;
    QTest::newRow("horizontal sync over 10 bits")
        << &InputSourceEDIDParam::ValHSync << 1024 << QStringLiteral("水平同步") << (1 << 10) - 1;
    QTest::newRow("vertical front porch over 6 bits")
        << &InputSourceEDIDParam::ValVFrontProch << 64 << QStringLiteral("垂直前肩") << (1 << 6) - 1;
    // Values below zero are refused with the same message, which then still gives the range as 0
    // to 63.
    QTest::newRow("negative vertical sync")
        << &InputSourceEDIDParam::ValVSync << -1 << QStringLiteral("垂直同步") << (1 << 6) - 1;
}

void TestWholeSet::timingOutOfRangeWritesNothing()
{
    QFETCH(int InputSourceEDIDParam::*, field);
    QFETCH(int, value);
    QFETCH(QString, name);
    QFETCH(int, maximum);
    DeviceCapability *c = bareCapability(0);
    c->m_inputProperty->SetInput = true;
    c->m_videoSourceMap.insert(enumVideoSource(16), ST_DeviceUnit{QStringLiteral("DVI"), 1, 0, 1});
    DeviceSendCardParas *set = makeSet(c);
    set->m_pInputParas->m_iSourceType = 16;
    auto *param = new InputSourceParam;
    param->setParent(set->m_pInputParas);
    set->m_pInputParas->m_mapInputSource.insert(enumVideoSource(16), param);
    auto *e = new InputSourceEDIDParam;
    e->setParent(param);
    // The one field that leaves its default, so the message can only be about this value.
    e->*field = value;
    param->m_mapEDID.insert(enumVideoSource(16), e);
    m_driver->setTovelData();
    QVERIFY(runUntilEnd());
    QCOMPARE(m_ends, QList<bool>{false});
    QCOMPARE(m_results.last().m_strMessage,
             QStringLiteral("EDID时序中的%1为%2，超出可写的范围0到%3，请改为此范围内的值后重试").arg(name).arg(value).arg(maximum));
    for (const FakeRequest &r : writes())
        QVERIFY(r.address != 0x08000000);
}

// A set read from the configuration file may carry a value that its field
// on the card cannot hold: the whole set is refused before the first write,
// naming the value, instead of reaching the controller wrapped. Values at
// the ends of their fields still go as they are.
namespace {
// Names the rows of the next test. The column carries them as int, a type that QFETCH knows
// without a declaration.
enum FieldCase { ContrastOverByte, HueLowEnd, HueOverSignedWord, NegativeSpliceWidth, PipWindowOverWord,
                 ZeroDelayOverByte, TemperatureOverSignedWord, VoltageNotANumber, DataBitsOverByte };
}

void TestWholeSet::valueBeyondItsFieldWritesNothing_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("refused"); // empty: written
    QTest::addColumn<quint32>("address");
    // What the card must hold at the address afterwards. Its length also decides how many bytes
    // are compared, and zeros stand for a block that was not touched.
    QTest::addColumn<QByteArray>("stored");
    const QByteArray nothing6(6, '\0');
    QTest::newRow("contrast 300") << int(ContrastOverByte) << "Contrast=300" << 0x13050001u << nothing6;
    // 0, contrast 255, acutance 12, saturation 50, hue -32768 little-endian.
    QTest::newRow("hue -32768 is written") << int(HueLowEnd) << "" << 0x13050001u
                                           << QByteArray::fromHex("00ff0c320080");
    // A signed word ends at 32767. Cut to 16 bits, 40000 would arrive as -25536.
    QTest::newRow("hue 40000") << int(HueOverSignedWord) << "Hue=40000" << 0x13050001u << nothing6;
    QTest::newRow("splice area width -1") << int(NegativeSpliceWidth) << "MosaicAreaWidth=-1" << 0x02200015u
                                          << QByteArray(13, '\0');
    QTest::newRow("picture window width 70000") << int(PipWindowOverWord) << "IPWindowWidth=70000" << 0x02200033u
                                                << QByteArray(8, '\0');
    // 376 is 0x178. Cut to a byte it would arrive as 0x78 = 120, which looks like a valid delay.
    QTest::newRow("zero delay 376") << int(ZeroDelayOverByte) << "ZeroDelay=376" << 0x02000074u
                                    << QByteArray(1, '\0');
    QTest::newRow("temperature limit 40000.5") << int(TemperatureOverSignedWord) << "TemperatureUpperLimit=40000.5"
                                               << 0x022000E4u << QByteArray(4, '\0');
    QTest::newRow("voltage limit not a number") << int(VoltageNotANumber) << "VoltageLowerLimit=nan" << 0x022000E8u
                                                << QByteArray(4, '\0');
    // 256 cut to a byte would be 0 and could not be told from an untouched card. For this row it
    // is the count of writes that decides.
    QTest::newRow("data bits 256") << int(DataBitsOverByte) << "DataBits=256" << 0x03100109u
                                   << QByteArray(1, '\0');
}

// Each case switches on just what makes its value part of the set, then the outcome is read from
// the simulated card and from the requests.
void TestWholeSet::valueBeyondItsFieldWritesNothing()
{
    QFETCH(int, which);
    QFETCH(QString, refused);
    QFETCH(quint32, address);
    QFETCH(QByteArray, stored);
    // Splice and picture window values belong to the writes of type 1. The other cases need type 0
    // with a feature or a model that brings their value in.
    const bool picture = which == NegativeSpliceWidth || which == PipWindowOverWord;
    DeviceCapability *c = bareCapability(picture ? 1 : 0);
    DeviceSendCardParas *set = makeSet(c);
    switch (FieldCase(which)) {
    case ContrastOverByte:
        c->m_color->Contrast = true;
        set->m_pColorParas->Contrast = 300;
        break;
    case HueLowEnd:
        c->m_color->Hue = true;
        set->m_pColorParas->Contrast = 255;
        set->m_pColorParas->Hue = -32768;
        break;
    case HueOverSignedWord:
        c->m_color->Hue = true;
        set->m_pColorParas->Hue = 40000;
        break;
    case NegativeSpliceWidth:
        // With a splice mode the splice block is the one write of the set, so the width has to be
        // caught there.
        set->m_pOutputParas->m_pMosaicParas->MosaicMode = 2;
        set->m_pOutputParas->m_pMosaicParas->MosaicAreaWidth = -1;
        break;
    case PipWindowOverWord:
        // The splice mode stays at its default here, which leads to the long sequence that
        // contains the picture window.
        set->m_pOutputParas->m_pPipParas->m_iPIPWindowWidth = 70000;
        break;
    case ZeroDelayOverByte:
        c->m_systemProperty->ZeroFrameDelay = true;
        set->m_pSystemParas->ZeroDelay = 0x178;
        break;
    case TemperatureOverSignedWord:
        c->ModelID = 0x1107;
        set->m_pThresholdParas->TemperatureUpperLimit = 40000.5;
        break;
    case VoltageNotANumber:
        c->ModelID = 0x1107;
        set->m_pThresholdParas->VoltageLowerLimit = qQNaN();
        break;
    case DataBitsOverByte: {
        c->m_inputProperty->SetInput = true;
        c->m_videoSourceMap.insert(enumVideoSource(16), ST_DeviceUnit{QStringLiteral("DVI"), 1, 0, 1});
        set->m_pInputParas->m_iSourceType = 16;
        auto *param = new InputSourceParam;
        param->setParent(set->m_pInputParas);
        param->m_iDataBits = 256;
        set->m_pInputParas->m_mapInputSource.insert(enumVideoSource(16), param);
        break;
    }
    }
    m_driver->setTovelData();
    QVERIFY(runUntilEnd());
    const QByteArray card =
        m_proxy->memory().bytes(SimulatedCardMemory::sender("P", 0), address, stored.size());
    QCOMPARE(card.toHex(), stored.toHex());
    if (refused.isEmpty()) {
        QCOMPARE(m_ends, QList<bool>{true});
        return;
    }
    QCOMPARE(m_ends, QList<bool>{false});
    // None at all, not even the steps ahead of the bad value. The data bits are the last write of
    // an input set, so the check must cover the whole set before the first request.
    QCOMPARE(writes().size(), 0);
    QCOMPARE(m_host.list.size(), 1); // the refused set is not taken as written
    QVERIFY2(m_results.last().m_strMessage.contains(QStringLiteral("（%1）").arg(refused)),
             qPrintable(m_results.last().m_strMessage));
}

// ---------------------------------------------------------------------------
// Adapter

DeviceDataAdapterForTovel *TestWholeSet::startAdapter()
{
    // The adapter is one instance for the process. Each test that gets it ends with
    // deleteInstance(), and cleanup repeats that for a test that stopped early.
    DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
    CapabilityMap map;
    DeviceCapability *listed = makeCapability(m_owner, 4359, 4.0, 4, true);
    map.insert(ST_DeviceCabiltyKey::of(listed), listed);
    adapter->initAdapterCapability(map);
    // Puts the adapter on the fake link of this test, so its requests land in the same list as
    // those of the driver.
    adapter->initServerOn(m_proxy);
    // The two controllers of the port, as the device tree lists them.
    QList<DeviceBaseInfo> listedDevices;
    adapter->GetSendDeviceList(listedDevices);
    // Fills m_model with entries that the test frees in cleanup, after the adapter is gone.
    adapter->initAdapterModel(m_model);
    return adapter;
}

// The adapter owns what it is given: a fresh set each time.
DeviceSendCardParas *TestWholeSet::loadedSet(int index)
{
    // The index chooses the controller on port P. The tests see it again as the destination of the
    // requests.
    auto *set = new DeviceSendCardParas(DeviceBaseInfo(4097, "P", static_cast<signed char>(index), true, 4), true);
    set->m_pCapability = bareCapability(1);
    m_given.append(set);
    return set;
}

// Follows the list through its outcomes: written, failed, empty and refused. Each time the host
// must find the matching answer, and each set must be freed at the right moment.
void TestWholeSet::loadedSetsAnswerTheHostOnce()
{
    DeviceDataAdapterForTovel *adapter = startAdapter();
    // Takes the apply type for a success and -1 for a failure, so one list shows both the number
    // of ends and how each went.
    QList<int> ends;
    connect(adapter->settingThread(), &AdapterSettingThread::sig_compltedExcuteAdapter, this,
            [&ends](const ST_AdapterSetting &s, bool ok) { ends.append(ok ? int(s.m_eTagApply) : -1); });
    adapter->setofflineDeviceParasList(loadedSet(0));
    adapter->setofflineDeviceParasList(loadedSet(1));
    // Called once for two sets. The second follows by itself when the first has been written.
    adapter->apply_tovelData();
    WAIT_COMPARE_WITH_TIMEOUT(ends.size(), 2, 10000);
    QCOMPARE(ends, (QList<int>{53, 53}));
    QCOMPARE(hostText(), QStringLiteral("ResumeOrvantaDataSend"));
    QVERIFY(adapter->getofflineSendCardParasList().isEmpty());
    // Each written set is freed.
    WAIT_VERIFY(m_given.at(0).isNull() && m_given.at(1).isNull());
    // The first request goes to controller 0 and the last to controller 1, so the sets were
    // written in the order in which they were loaded.
    QList<quint8> destinations;
    for (const FakeRequest &r : m_proxy->requests())
        destinations.append(r.destination);
    QCOMPARE(destinations.first(), quint8(0));
    QCOMPARE(destinations.last(), quint8(1));

    // A failed request: "TovelSendFail" once, the set stays.
    SignalFiles::writeText(OrvantaConfig::getOrvantaConfigFilePath(), QStringLiteral("x"));
    ends.clear();
    adapter->setofflineDeviceParasList(loadedSet(0));
    m_proxy->failWhen(FakeLinkProxy::any(), CommResults::timeout, PackageResults::timeOut);
    adapter->apply_tovelData();
    WAIT_COMPARE(ends.size(), 1);
    QCOMPARE(hostText(), QStringLiteral("TovelSendFail"));
    // A failed set is not taken off the list, which is why the next step clears it explicitly.
    QCOMPARE(adapter->getofflineSendCardParasList().size(), 1);

    // Nothing loaded: released at once; the set that stayed is freed.
    adapter->clearDeviceParasList();
    adapter->apply_tovelData();
    QCOMPARE(hostText(), QStringLiteral("ResumeOrvantaDataSend"));
    WAIT_VERIFY(m_given.at(2).isNull());
    // Refused (no controller): failure, told in the status line too; the
    // set goes with the adapter.
    adapter->setofflineDeviceParasList(loadedSet(0));
    // An empty table means that no controller is connected, so the call is refused before anything
    // is sent.
    m_proxy->setEquipmentTable({});
    QList<ST_OperationRes> told;
    connect(adapter, &IDeviceDataAdapter::signal_NotifyCompletedApply, this,
            [&told](const ST_OperationRes &r) { told.append(r); });
    adapter->apply_tovelData();
    QCOMPARE(hostText(), QStringLiteral("TovelSendFail"));
    // The host's text is there as soon as the call returns, but the status message arrives through
    // the event loop and has to be waited for.
    WAIT_COMPARE(told.size(), 1);
    QCOMPARE(told.first().m_eTag, TagApply_TovelData);
    QVERIFY(!told.first().m_bSuccess);
    QCOMPARE(told.first().m_strMessage,
             IDeviceDataAdapter::refusalText(IDeviceDataAdapter::Refusal::NoController));
    DeviceDataAdapterForTovel::deleteInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_given.at(3).isNull());
}

void TestWholeSet::setThatTimedOutWritesNoMore_data()
{
    QTest::addColumn<QString>("lostReply");
    // The chain would go on at once with the next write, or end the set.
    QTest::newRow("a step of the set") << QStringLiteral("writeScalingOther");
    QTest::newRow("the last step") << QStringLiteral("writeSync");
}

// A set can time out while the link still owes it a reply. When that reply comes, it must neither
// continue the chain nor count as a second end.
void TestWholeSet::setThatTimedOutWritesNoMore()
{
    QFETCH(QString, lostReply);
    DeviceDataAdapterForTovel *adapter = startAdapter();
    QList<int> ends;
    connect(adapter->settingThread(), &AdapterSettingThread::sig_compltedExcuteAdapter, this,
            [&ends](const ST_AdapterSetting &s, bool ok) { ends.append(ok ? int(s.m_eTagApply) : -1); });
    // Holds back one reply of the named request. It has to be armed before the write starts, or
    // the reply could slip through.
    m_proxy->holdWhen(FakeLinkProxy::tagIs(lostReply), 1);
    adapter->setofflineDeviceParasList(loadedSet(0));
    adapter->apply_tovelData();
    // The queue's time-out ends the set (30 s, scaled).
    WAIT_COMPARE_WITH_TIMEOUT(ends.size(), 1, 10000);
    QCOMPARE(ends, QList<int>{-1});
    QCOMPARE(hostText(), QStringLiteral("TovelSendFail"));
    // Taken after the failure. Any request beyond this number was caused by the late reply.
    const int sent = m_proxy->requestCount();
    QCOMPARE(m_proxy->heldCount(), 1);

    // The reply comes after all: it writes nothing, does not answer the
    // host a second time and leaves the set that failed where it was.
    m_proxy->releaseHeld();
    // Without this wait the checks below could run before the late reply is handled and would
    // prove nothing.
    QVERIFY(linkHandedOverAll());
    QCOMPARE(m_proxy->requestCount(), sent);
    QCOMPARE(hostText(), QStringLiteral("TovelSendFail"));
    QCOMPARE(adapter->getofflineSendCardParasList().size(), 1);
    QVERIFY(!m_given.first().isNull());
    QCOMPARE(ends.size(), 1);
    DeviceDataAdapterForTovel::deleteInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One reconnect makes up to three attempts: the first and two retries. Each attempt reports a
// running result, and a fourth, final one reports the failure.
void TestWholeSet::reconnectRetriesTwiceThenFails()
{
    DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
    adapter->initServerOn(m_proxy);
    // The connection completes but finds no controller, which is what leads to a retry.
    m_proxy->setEquipmentTable({});
    QList<ST_OperationRes> results;
    int updates = 0;
    connect(adapter, &IDeviceDataAdapter::signal_NotifyCompletedApply, this,
            [&results](const ST_OperationRes &r) { results.append(r); });
    connect(adapter, &IDeviceDataAdapter::sig_autoUpdateController, this, [&updates] { ++updates; });
    // The second round would give up too early if the count of retries carried over from the
    // first.
    for (int round = 0; round < 2; ++round) {
        // Each reconnect asked for gets two retries of its own.
        results.clear();
        adapter->ReconnectDevice();
        for (int attempt = 1; attempt <= 3; ++attempt) {
            WAIT_COMPARE(results.size(), attempt);
            QVERIFY(results.last().m_bRunning);
            // Another operation's end leaves the wait alone.
            emit adapter->GetDeviceOper()->sig_compltedExcuteAdapter(TagApply_Color, true);
            // Plays the link's message that all ports were tried. The test sends it by hand, so
            // each attempt ends at a known point.
            emit m_proxy->CompleteConnectAllController(m_proxy, nullptr);
        }
        WAIT_COMPARE(results.size(), 4);
        QCOMPARE(results.last().m_eTag, TagApply_Reconnect);
        QVERIFY(!results.last().m_bSuccess);
        QVERIFY(!results.last().m_bRunning);
        // Waits longer in program time to show that no further attempt follows the final failure.
        QTest::qWait(HardwareInteractBase::scaledMs(6000));
        QCOMPARE(results.size(), 4);
    }
    // The controller list is announced as changed after a successful reconnect, not after a failed
    // one.
    QCOMPARE(updates, 0);
    DeviceDataAdapterForTovel::deleteInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The table from init() lists two controllers, so the first attempt succeeds: one running result,
// one final success and one update.
void TestWholeSet::reconnectWithControllers()
{
    DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
    adapter->initServerOn(m_proxy);
    QList<ST_OperationRes> results;
    int updates = 0;
    connect(adapter, &IDeviceDataAdapter::signal_NotifyCompletedApply, this,
            [&results](const ST_OperationRes &r) { results.append(r); });
    connect(adapter, &IDeviceDataAdapter::sig_autoUpdateController, this, [&updates] { ++updates; });
    adapter->ReconnectDevice();
    QCOMPARE(results.size(), 1);
    emit m_proxy->CompleteConnectAllController(m_proxy, nullptr);
    WAIT_COMPARE(updates, 1);
    QCOMPARE(results.size(), 2);
    QVERIFY(results.last().m_bSuccess && !results.last().m_bRunning);
    DeviceDataAdapterForTovel::deleteInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Here the link does not report that it is done, so the time limit alone must end the attempt. The
// scale is smaller than in init() because 1 % of an hour would still be 36 seconds.
void TestWholeSet::reconnectGivesUpAfterTheHour()
{
    HardwareInteractBase::setTimeScale(TestTime::programScale(0.0002)); // one hour: 720 ms
    DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
    adapter->initServerOn(m_proxy);
    QList<ST_OperationRes> results;
    connect(adapter, &IDeviceDataAdapter::signal_NotifyCompletedApply, this,
            [&results](const ST_OperationRes &r) { results.append(r); });
    adapter->ReconnectDevice();
    // Two results, the running one and the failure: running out of time ends the reconnect without
    // a retry.
    WAIT_COMPARE_WITH_TIMEOUT(results.size(), 2, 5000);
    QVERIFY(!results.last().m_bSuccess && !results.last().m_bRunning);
    DeviceDataAdapterForTovel::deleteInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Offline there is one set for the chosen device. These steps check when it is kept, when it
// changes over to another device and which capability it gets.
void TestWholeSet::offlineSets()
{
    DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
    CapabilityMap map;
    DeviceCapability *low = makeCapability(m_owner, 4359, 1.0, 4, true);
    DeviceCapability *high = makeCapability(m_owner, 4359, 2.0, 4, true);
    map.insert(ST_DeviceCabiltyKey::of(low), low);
    map.insert(ST_DeviceCabiltyKey::of(high), high);
    adapter->initAdapterCapability(map);
    // Same model on two ports, so just the port name tells the devices apart.
    const DeviceBaseInfo a(4359, "A", 0, true, 4);
    const DeviceBaseInfo b(4359, "B", 0, true, 4);
    adapter->setOffLineDeviceList({a, b});
    DeviceSendCardParas *set = adapter->getOfflineDeviveParas();
    QVERIFY(set);
    QCOMPARE(set->m_pOutputParas->m_pScalingParas->m_iWindowWidth, 128);
    QCOMPARE(set->m_pOutputParas->m_pPipParas->m_iPIPWindowHeight, 128);
    set->m_pColorParas->Hue = 7;
    adapter->setOffLineDeviceList({a});
    // The device of the set is still in the list, so the same object stays and the edited hue with
    // it. A new set would lose the user's changes.
    QCOMPARE(adapter->getOfflineDeviveParas(), set);
    QCOMPARE(adapter->getOfflineDeviveParas()->m_pColorParas->Hue, 7);
    QCOMPARE(adapter->getOffLineDeviceList().size(), 1);
    // The device of the set is gone from the list, so the set has to describe the remaining one.
    adapter->setOffLineDeviceList({b});
    QVERIFY(adapter->getOfflineDeviveParas()->m_deviceInfo == b);
    // The configuration reader's call attaches the lowest version.
    adapter->setofflineDeviceParas(b);
    // Both versions of the model are known, and 1.0 is attached rather than 2.0.
    QCOMPARE(adapter->getOfflineDeviveParas()->m_pCapability, low);
    DeviceBaseInfo associated(4359, "B", 0, true, 4, QList<signed char>{0, 1});
    DeviceSendCardParas *before = adapter->getOfflineDeviveParas();
    adapter->setofflineDeviceParas(associated);
    QVERIFY(adapter->getOfflineDeviveParas()->m_deviceInfo == associated);
    Q_UNUSED(before)
    DeviceDataAdapterForTovel::deleteInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An offset travels as a little-endian 16-bit word: -2 becomes fe ff, and 300 = 0x012C becomes 2c
// 01.
void TestWholeSet::offsets()
{
    DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
    adapter->initServerOn(m_proxy);
    DeviceBaseInfo device(4359, "P", 1, true, 4);
    adapter->setCurrentDevice({&device}, {});
    QVERIFY(adapter->setCurrentDeviceDVIOffsetX(-2));
    QVERIFY(adapter->setCurrentDeviceDVIOffsetY(300));
    // Writes X and Y together in four bytes. Only the low 16 bits are sent: 70000 - 65536 = 4464 =
    // 0x1170, stored as 70 11.
    QVERIFY(adapter->setCurrentDeviceOffset(&device, 70000, 5));
    WAIT_COMPARE(m_proxy->requestCount(), 3);
    const QList<FakeRequest> sent = m_proxy->requests();
    QCOMPARE(sent.at(0).address, 0x02000028u);
    QCOMPARE(sent.at(0).data.toHex(), QByteArray("feff"));
    QCOMPARE(int(sent.at(0).destination), 1);
    QCOMPARE(sent.at(1).data.toHex(), QByteArray("2c01"));
    QCOMPARE(sent.at(2).data.toHex(), QByteArray("70110500"));
    // Still the 300 of the single Y call. The combined call after it sent 5 but left the driver's
    // record as it was.
    QCOMPARE(adapter->GetDeviceOper()->SendCardDataInfo().dviOffsetY, 300);
    m_proxy->setEquipmentTable({});
    // With no controller in the table the call reports false to its caller.
    QVERIFY(!adapter->setCurrentDeviceDVIOffsetX(1));
    DeviceDataAdapterForTovel::deleteInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_GUILESS_MAIN(TestWholeSet)
#include "tst_wholeset.moc"
