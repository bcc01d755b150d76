/*
 * Runs the full read of a controller against simulated card memory and checks both the requests
 * sent and the values stored in the parameter set. For each test, init builds the link, the driver
 * and the set and preloads a readable card; the test then describes the model, changes some
 * registers and calls runRead. The driver ends a read through one signal and reports failures
 * through another, and these fill m_ends and m_failures. The order of the request tags shows which
 * path a read took and where it stopped. Some tests skip the full read and call the block decoder
 * or the EDID accessor directly, so they attach the capability themselves.
 */
#include "sendcardaccessoredid.h"
#include "tovelrig.h"

#include "capabilityfolder.h"
#include "hardwareinteractbase.h"

#include "testwait.h"

#include <QtTest>

using namespace Tovel;
using namespace TovelTest;

namespace {
const QString kPort = QStringLiteral("P");

// Holds just the outcome, because the slot that fills it has already compared the tag.
struct ReadEnd
{
    bool ok;
};
} // namespace

// The full read of one controller through the driver and the fake link.
class TestFullRead : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void protocolVersion_data();
    void protocolVersion();
    void capabilityByVersion_data();
    void capabilityByVersion();
    void noFittingDescriptionSaysWhatToAdd_data();
    void noFittingDescriptionSaysWhatToAdd();
    void protocolWordEndsTheReadOfDeviceTypeOne();
    void associatedDevicesVersions();
    void hardwareVersionFlag_data();
    void hardwareVersionFlag();
    void portGroupsFollowTheOutputCount_data();
    void portGroupsFollowTheOutputCount();
    void colourProgramsAndSource();
    void sourceFromPresenceBits_data();
    void sourceFromPresenceBits();
    void trBlock_data();
    void trBlock();
    void trBlockDecoding();
    void sourceBackupAndSideBranches();
    void failureEndsTheReadOnce_data();
    void failureEndsTheReadOnce();
    void noControllerEndsWithFailure();
    void unsupportedRegisterIsReportedOnce_data();
    void unsupportedRegisterIsReportedOnce();
    void splicedSourceEdidPerSubPort();
    void edidReadFailureEndsTheRead();
    void edidSwitchCases_data();
    void edidSwitchCases();

private:
    // Adds a description with a DVI source to the map and hands the map to the driver. The pointer
    // returned is the object in the map, so a test can still change its flags before the read
    // starts.
    DeviceCapability *describe(int model, double version, int netPorts, bool tr);
    void preloadCommon(quint8 device = 0);
    bool runRead();
    QStringList tags() const;

    FakeLinkProxy *m_proxy = nullptr;
    SendCardforTovelAccessor *m_driver = nullptr;
    DeviceSendCardParas *m_set = nullptr;
    // Owns the descriptions. The set's m_pCapability points into this map, so the records have to
    // live as long as the set is in use.
    CapabilityMap m_map;
    QList<ReadEnd> m_ends;
    QList<ST_OperationRes> m_failures;
};

void TestFullRead::init()
{
    // Shortens the program's own waiting times for the test; cleanup puts the factor back to 1.0
    // because it is set for the whole class, not for one object.
    HardwareInteractBase::setTimeScale(TestTime::programScale(0.02));
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    setTable(*m_proxy, kPort, 4359, 6);
    // Six cards match the six devices in the table, so the ids 3, 4 and 5 used as associated
    // devices have memory to answer from.
    for (int i = 0; i < 6; ++i)
        m_proxy->memory().addCard(SimulatedCardMemory::sender(kPort, quint8(i)));
    m_driver = new SendCardforTovelAccessor(m_proxy);
    connect(m_driver, &SendCardforTovelAccessor::sig_compltedExcuteAdapter, this,
            [this](enum_TagApply tag, bool ok) {
                // A failed QCOMPARE returns from the lambda, so an end with another tag is not
                // recorded and cannot pass for the end of the read.
                QCOMPARE(tag, TagApply_Refresh);
                m_ends.append({ok});
            });
    connect(m_driver, &SendCardforTovelAccessor::signal_NotifyCompletedApply, this,
            [this](const ST_OperationRes &r) { m_failures.append(r); });
    m_set = new DeviceSendCardParas(DeviceBaseInfo(4359, kPort, 0, true, 4), false);
    preloadCommon();
}

void TestFullRead::cleanup()
{
    // The driver goes before the link it was built on, and the descriptions go after the driver
    // and the set that use them. Clearing the lists keeps one test's ends and failures out of the
    // next.
    delete m_driver;
    delete m_proxy;
    delete m_set;
    qDeleteAll(m_map);
    m_map.clear();
    m_ends.clear();
    m_failures.clear();
    HardwareInteractBase::setTimeScale(1.0);
}

DeviceCapability *TestFullRead::describe(int model, double version, int netPorts, bool tr)
{
    DeviceCapability *c = makeCapability(nullptr, model, version, netPorts, tr);
    c->m_videoSourceMap.insert(VideoSource_DVI, ST_DeviceUnit{QStringLiteral("DVI"), 1, 0, 1});
    m_map.insert(ST_DeviceCabiltyKey::of(c), c);
    m_driver->initDeviceCapability(m_map);
    return c;
}

void TestFullRead::preloadCommon(quint8 device)
{
    SimulatedCardMemory &mem = m_proxy->memory();
    const CardKey card = SimulatedCardMemory::sender(kPort, device);
    // The high byte is the major and the low byte the minor version, so 0x0400 is 4.0 and fits the
    // description of version 4.0 that most tests register.
    mem.setBytes(card, 0x00000004, le16(0x0400));
    // DVI selected: 5A then the DVI code; 1920 x 1080.
    QByteArray screen(46, '\0');
    // The offsets are those of the 46-byte block at 0x02000020: the selected source in bytes 2 and
    // 3, the height in 6 and 7, the width in 12 and 13, low byte first. colourProgramsAndSource
    // gets source 16 and 1920 x 1080 back from it.
    screen[2] = char(0x5A);
    screen[3] = char(0x58);
    screen.replace(6, 2, le16(1080));
    screen.replace(12, 2, le16(1920));
    mem.setBytes(card, 0x02000020, screen);
}

// Starts a read and waits up to five seconds for its end, whether good or bad, so callers still
// have to check ok. It looks at m_ends alone: a test that reads twice must clear the list first,
// or the second call returns on the old end.
bool TestFullRead::runRead()
{
    m_driver->updateDeviceParas(m_set);
    if (!TestTime::waitUntil([this] { return !m_ends.isEmpty(); }, 5000))
        return false;
    // Nothing else may end the read later.
    QTest::qWait(50);
    return true;
}

// Lists the tags in the order the link recorded the requests, which is how the tests compare the
// path of a read.
QStringList TestFullRead::tags() const
{
    QStringList out;
    for (const FakeRequest &r : m_proxy->requests())
        out.append(r.tag);
    return out;
}

void TestFullRead::protocolVersion_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<double>("version");
    // The low byte is written as a decimal number behind the point: 0x0F is 15 and gives 4.15,
    // 0x05 gives 4.5. 0x32 is 50 and gives 4.50, which is the same number as 4.5, so the last two
    // rows agree.
    QTest::newRow("0x040F") << 0x040F << 4.15;
    QTest::newRow("0x0405") << 0x0405 << 4.5;
    QTest::newRow("0x0432") << 0x0432 << 4.5;
}

void TestFullRead::protocolVersion()
{
    QFETCH(int, word);
    QFETCH(double, version);
    describe(4359, 4.0, 4, false);
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(kPort, 0), 0x00000004, le16(word));
    QVERIFY(runRead());
    QCOMPARE(m_ends.size(), 1);
    // value(0) gives a default record when the list is empty, so the message can be built on
    // success as well.
    QVERIFY2(m_ends.first().ok, qPrintable(m_failures.value(0).m_strMessage));
    QCOMPARE(m_set->m_pPropertyParas->getProtolVersion(), version);
}

void TestFullRead::capabilityByVersion_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<double>("chosen");
    QTest::addColumn<bool>("matched");
    // The highest described version that does not exceed the one read is taken: 4.7 lies between
    // 4.5 and 5.0 and gets 4.5, while 5.0 matches exactly. 3.9 lies below all three; the set then
    // still gets the 4.0 description but is marked as not matched.
    QTest::newRow("4.7 takes 4.5") << 0x0407 << 4.5 << true;
    QTest::newRow("5.0 takes 5.0") << 0x0500 << 5.0 << true;
    QTest::newRow("3.9 fits none") << 0x0309 << 4.0 << false;
}

void TestFullRead::capabilityByVersion()
{
    QFETCH(int, word);
    QFETCH(double, chosen);
    QFETCH(bool, matched);
    describe(4359, 4.0, 4, false);
    describe(4359, 4.5, 4, false);
    describe(4359, 5.0, 4, false);
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(kPort, 0), 0x00000004, le16(word));
    QVERIFY(runRead());
    QCOMPARE(m_ends.size(), 1);
    QCOMPARE(m_ends.first().ok, matched);
    // A capability is attached even without a match, so code that reads the set after a failed
    // read finds a description there.
    QVERIFY(m_set->m_pCapability);
    QCOMPARE(m_set->m_pCapability->Version, chosen);
    QCOMPARE(m_set->m_bVersionMatched, matched);
    if (!matched) {
        QCOMPARE(m_failures.size(), 1);
        QVERIFY(m_failures.first().m_strMessage.startsWith(QStringLiteral("程序版本不匹配 ")));
        // Without a match the read stops after the protocol word; no program or source register is
        // asked for.
        QCOMPARE(tags(), QStringList{"CommunicationProtocol"});
    }
}

void TestFullRead::noFittingDescriptionSaysWhatToAdd_data()
{
    QTest::addColumn<int>("describedModel");
    QTest::addColumn<double>("described");
    QTest::addColumn<QString>("programs");
    QTest::addColumn<QString>("shortText");
    QTest::addColumn<int>("gap");
    QTest::addColumn<bool>("matched");
    QTest::addColumn<QStringList>("named");
    using Gap = DeviceSendCardParas::DescriptionGap;
    const QString folder = QStringLiteral("/home/u/descriptions");
    // The controller reports 4.1 in each row. Here the only description starts at 4.5, so the
    // program is too old for it and the message names V4.5 as the version to reach. 4359 appears
    // in decimal and as 0x1107, the same number in hex.
    QTest::newRow("only newer descriptions")
        << 4359 << 4.5 << QStringLiteral("FPGA#100") << QStringLiteral("程序版本不匹配") << int(Gap::VersionBelow) << false
        << QStringList{"4359", "0x1107", "4.1", "V4.5"};
    // A file that gives no version keeps the default, which is no version
    // to upgrade to: the description the controller lacks is named instead.
    QTest::newRow("only a description of the default version")
        << 4359 << -1.0 << QStringLiteral("FPGA#100") << QStringLiteral("程序版本不匹配") << int(Gap::NoModel) << false
        << QStringList{"4359", "0x1107", "4.1", folder};
    QTest::newRow("no description of the model")
        << 4360 << 4.0 << QStringLiteral("FPGA#100") << QStringLiteral("程序版本不匹配") << int(Gap::NoModel) << false
        << QStringList{"4359", "0x1107", "4.1", folder};
    // The version fits: only the program list is missing.
    QTest::newRow("no program list") << 4359 << 4.0 << QString() << QStringLiteral("程序列表为空")
                                     << int(Gap::NoProgramList) << true
                                     << QStringList{"4359", "0x1107", "4.1", "M4359", "ProgramProperty", folder};
}

// The user learns what is missing: the model, the program version read and,
// where a description would help, the folder it goes into; an upgrade only
// where the version is too low.
void TestFullRead::noFittingDescriptionSaysWhatToAdd()
{
    QFETCH(int, describedModel);
    QFETCH(double, described);
    QFETCH(QString, programs);
    QFETCH(QString, shortText);
    QFETCH(int, gap);
    QFETCH(bool, matched);
    QFETCH(QStringList, named);
    setUserCapabilityFolderForTesting(QStringLiteral("/home/u/descriptions"));
    // The negative mark is raised to 0.0 so that the record is built with an ordinary number; the
    // branch below then replaces it.
    DeviceCapability *c = makeCapability(nullptr, describedModel, qMax(described, 0.0), 4, false, programs);
    if (described < 0) {
        // What a file without a version gives: the record's default.
        c->Version = DeviceCapability().Version;
        c->VersionStated = false;
    }
    // The key is made from the record, so the record enters the map only after its version is
    // final. This is why the test does not go through describe, which inserts at once.
    m_map.insert(ST_DeviceCabiltyKey::of(c), c);
    m_driver->initDeviceCapability(m_map);
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(kPort, 0), 0x00000004, le16(0x0401));
    QVERIFY(runRead());
    // Reset ahead of the checks below, because a failed check leaves the function and the folder
    // would stay set for later tests.
    setUserCapabilityFolderForTesting(QString());
    QCOMPARE(m_ends.size(), 1);
    QVERIFY(!m_ends.first().ok);
    QCOMPARE(m_failures.size(), 1);
    const QString message = m_failures.first().m_strMessage;
    QVERIFY2(message.startsWith(shortText + QLatin1Char(' ')), qPrintable(message));
    // The message is the short text, one space and the details; the extra 1 skips that space.
    const QString details = message.mid(shortText.size() + 1);
    for (const QString &part : named)
        QVERIFY2(details.contains(part), qPrintable(part + QStringLiteral(" in ") + details));
    // The two pieces of advice exclude each other: a version that is too low gets the word for
    // upgrading and no folder, the other gaps get the folder and no upgrade.
    const bool upgrade = gap == int(DeviceSendCardParas::DescriptionGap::VersionBelow);
    QCOMPARE(details.contains(QStringLiteral("升级")), upgrade);
    QCOMPARE(details.contains(QStringLiteral("/home/u/descriptions")), !upgrade);
    // The window shows this notice instead of the panes.
    QCOMPARE(int(m_set->m_eDescriptionGap), gap);
    QCOMPARE(m_set->m_bVersionMatched, matched);
    QCOMPARE(m_set->m_strUndescribedVersion, QStringLiteral("4.1"));
}

void TestFullRead::protocolWordEndsTheReadOfDeviceTypeOne()
{
    // With device type 1 and the protocol word 0xFFFF the read ends well after its first request,
    // so nothing behind the protocol word is read.
    describe(4359, 4.0, 4, false)->DeviceType = 1;
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(kPort, 0), 0x00000004, le16(0xFFFF));
    QVERIFY(runRead());
    QCOMPARE(m_ends.size(), 1);
    QVERIFY(m_ends.first().ok);
    QCOMPARE(tags(), QStringList{"CommunicationProtocol"});
}

void TestFullRead::associatedDevicesVersions()
{
    describe(4359, 4.0, 4, false);
    m_set->m_deviceInfo.setDeviceIDAssociate({3, 4, 5});
    for (quint8 id : {3, 4, 5})
        m_proxy->memory().setBytes(SimulatedCardMemory::sender(kPort, id), 0x00000004, le16(0x0400));
    // One associated device differs in the minor version, 4.1 against 4.0. The controller itself
    // is read first, then the associated ones in list order, and the first difference ends the
    // read: 3 is asked, 4 fails and 5 is never reached.
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(kPort, 4), 0x00000004, le16(0x0401));
    QVERIFY(runRead());
    QCOMPARE(m_ends.size(), 1);
    QVERIFY(!m_ends.first().ok);
    QCOMPARE(m_failures.first().m_strMessage, QStringLiteral("程序版本不匹配: M4359-2"));
    QVERIFY(!m_set->m_bVersionMatched);
    QList<int> destinations;
    for (const FakeRequest &r : m_proxy->requests())
        destinations.append(r.destination);
    QCOMPARE(destinations, (QList<int>{0, 3, 4}));

    // All equal: three reads, then the programs.
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(kPort, 4), 0x00000004, le16(0x0400));
    // Both lists are cleared before the second read: old requests would shift the tags compared
    // below, and an old end would make runRead return at once.
    m_proxy->clearRequests();
    m_ends.clear();
    QVERIFY(runRead());
    QVERIFY(m_ends.first().ok);
    // Four protocol reads are the controller's own and one for each associated device; the first
    // program follows only when all of them agree.
    QCOMPARE(tags().mid(0, 5), (QStringList{"CommunicationProtocol", "CommunicationProtocol",
                                            "CommunicationProtocol", "CommunicationProtocol", "FPGA"}));
}

void TestFullRead::hardwareVersionFlag_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("stored");
    // 0x98 and 0xFF set the stored flag and 0x89 clears it, all three with a good end. Another
    // value such as 0x12 is an error: the read fails and the flag stays false.
    QTest::newRow("0x98") << 0x98 << true << true;
    QTest::newRow("0xFF") << 0xFF << true << true;
    QTest::newRow("0x89") << 0x89 << true << false;
    QTest::newRow("0x12") << 0x12 << false << false;
}

void TestFullRead::hardwareVersionFlag()
{
    QFETCH(int, flag);
    QFETCH(bool, ok);
    QFETCH(bool, stored);
    describe(4359, 4.0, 4, false)->IsSupportHWVersionFlag = true;
    // The flag is the first request of the read, ahead of the protocol word that selects a
    // description, so the capability has to be attached beforehand for the driver to know that the
    // flag is supported.
    m_set->m_pCapability = m_map.first();
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(kPort, 0), 0x00000044, QByteArray(1, char(flag)));
    QVERIFY(runRead());
    // One end per read, also when the flag is unknown.
    QCOMPARE(m_ends.size(), 1);
    QCOMPARE(m_ends.first().ok, ok);
    QCOMPARE(m_set->m_pControlParas->m_bHWVersionFlag, stored);
    QCOMPARE(tags().first(), QStringLiteral("readHWVersionFlag"));
}

void TestFullRead::portGroupsFollowTheOutputCount_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<QStringList>("portTags");
    QTest::addColumn<int>("keys");
    const QStringList group1{"NetworkMasterAndSlaveTROther", "NetworkLinkTROther"};
    const QStringList group2{"NetworkMasterAndSlaveNextTROther", "NetworkLinkNextTROther"};
    const QStringList group3{"NetworkMasterAndSlaveLastTROther", "NetworkLinkLastTROther"};
    // The port groups are read first, then the redundancy of the same range. Four outputs need one
    // group and give 4 entries; 12 outputs read two groups and give 8; the third group comes in at
    // 16 outputs and brings the entries to 16.
    QTest::newRow("4") << 4 << (group1 + QStringList{"RedundantStatus1_4"}) << 4;
    QTest::newRow("12") << 12 << (group1 + group2 + QStringList{"RedundantStatus1_4", "RedundantStatus5_8"}) << 8;
    QTest::newRow("16") << 16
                        << (group1 + group2 + group3
                            + QStringList{"RedundantStatus1_4", "RedundantStatus5_8", "RedundantStatus9_16"})
                        << 16;
}

void TestFullRead::portGroupsFollowTheOutputCount()
{
    QFETCH(int, ports);
    QFETCH(QStringList, portTags);
    QFETCH(int, keys);
    describe(4359, 4.0, ports, false);
    const CardKey card = SimulatedCardMemory::sender(kPort, 0);
    // Ports 1-4: master/slave (1,0,1,0), link (1,1,0,0), port 2 redundant.
    m_proxy->memory().setBytes(card, 0x02000018, QByteArray::fromHex("80008000"));
    m_proxy->memory().setBytes(card, 0x0200001F, QByteArray::fromHex("03"));
    m_proxy->memory().setBytes(card, 0x0200001E, QByteArray::fromHex("08"));
    // Link bits of the last group, four ports to a byte: 0f covers indexes 8 to 11 and 01 sets
    // index 12. They show up only in the row with 16 outputs, as state 1 because no master/slave
    // bit is set there.
    m_proxy->memory().setBytes(card, 0x02000126, QByteArray::fromHex("0f01"));
    QVERIFY(runRead());
    QVERIFY2(m_ends.first().ok, qPrintable(m_failures.value(0).m_strMessage));
    QStringList seen;
    for (const QString &tag : tags()) {
        // Leaves out the other requests of the read, so the comparison covers the port and
        // redundancy tags alone.
        if (tag.startsWith("Network") || tag.startsWith("Redundant"))
            seen.append(tag);
    }
    QCOMPARE(seen, portTags);
    const QMap<int, ST_ComStatus> map = m_set->m_pInfoParas->getInfoComParas();
    QCOMPARE(map.size(), keys);
    QCOMPARE(map.value(0).m_iPortState, 17);
    QCOMPARE(map.value(1).m_iPortState, 1);
    QCOMPARE(map.value(2).m_iPortState, 16);
    QCOMPARE(map.value(3).m_iPortState, 0);
    QVERIFY(map.value(1).m_bRedundant && !map.value(0).m_bRedundant);
    if (ports == 16) {
        QCOMPARE(map.value(8).m_iPortState, 1);
        QCOMPARE(map.value(12).m_iPortState, 1);
    }
}

void TestFullRead::colourProgramsAndSource()
{
    DeviceCapability *c = describe(4359, 4.0, 4, false);
    c->m_color->Hue = true;
    // The program list is replaced after the description was built, so the old units are dropped
    // and initData builds new ones from the new text. The number behind each # is the register
    // address in hex: FPGA is read at 0x100, MCU at 0x200.
    c->m_programProperty->Content = QStringLiteral("FPGA#100|MCU#200|ARM#300");
    c->m_programProperty->m_programUnits.clear();
    c->m_programProperty->initData();
    const CardKey card = SimulatedCardMemory::sender(kPort, 0);
    // One byte each for brightness, contrast, acutance and saturation, then the hue as a signed
    // 16-bit value with the low byte first: f6 ff is 0xFFF6, which is -10. The brightness byte is
    // also stored in the info parameters.
    m_proxy->memory().setBytes(card, 0x13050001, QByteArray::fromHex("20304050f6ff"));
    // Four version bytes are printed in decimal with points between them, so 01 02 00 0f becomes
    // 1.2.0.15. The text behind them is the mark. Nothing is preloaded for ARM, and it still
    // counts as the third program.
    m_proxy->memory().setBytes(card, 0x00000100, QByteArray::fromHex("0102000f") + QByteArray("v1 fpga"));
    m_proxy->memory().setBytes(card, 0x00000200, QByteArray::fromHex("0a000300"));
    QVERIFY(runRead());
    QVERIFY(m_ends.first().ok);
    QCOMPARE(tags().mid(1, 4), (QStringList{"FPGA", "MCU", "ARM", "readInputSourceData"}));
    const QList<ST_ProgramInfo> programs = m_set->m_pPropertyParas->getProgramInfo();
    QCOMPARE(programs.size(), 3);
    QCOMPARE(programs.at(0).m_strVersion, QStringLiteral("1.2.0.15"));
    QCOMPARE(programs.at(0).m_strMark, QStringLiteral("v1 fpga"));
    QCOMPARE(programs.at(1).m_strVersion, QStringLiteral("10.0.3.0"));
    QCOMPARE(m_set->m_pColorParas->getHue(), -10);
    QCOMPARE(m_set->m_pColorParas->getBrightness(), 0x20);
    QCOMPARE(m_set->m_pInfoParas->getFightness(), 0x20);
    QCOMPARE(m_set->m_pColorParas->getContrast(), 0x30);
    QCOMPARE(m_set->m_pColorParas->getAcutance(), 0x40);
    QCOMPARE(m_set->m_pColorParas->getSaturation(), 0x50);
    QCOMPARE(m_set->m_pInfoParas->getXResulution(), 1920u);
    QCOMPARE(m_set->m_pInfoParas->getYResulution(), 1080u);
    QCOMPARE(m_set->m_pInfoParas->getFreq(), 60.0);
    QCOMPARE(m_set->m_pControlParas->getVideoSourceInputCHA(), 16);
    QCOMPARE(SendCardforTovelAccessor::ParasVersion(QByteArray()), QString());
}

void TestFullRead::sourceFromPresenceBits_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("source");
    // The choice depends on the model as well as on the bits: 0x43 gives 160 on 4357 but 96 on
    // 4359. With no bit set the source is 255, the value for none.
    QTest::newRow("0x43 on 4357") << 4357 << 0x43 << 160;
    QTest::newRow("0x43 on 4359") << 4359 << 0x43 << 96;
    QTest::newRow("0x41") << 4357 << 0x41 << 144;
    QTest::newRow("0x01") << 4357 << 0x01 << 64;
    QTest::newRow("none") << 4357 << 0x00 << 255;
}

void TestFullRead::sourceFromPresenceBits()
{
    QFETCH(int, model);
    QFETCH(int, bits);
    QFETCH(int, source);
    // The set and the description must carry the same model, so the one from init is replaced
    // before the read.
    m_set->m_deviceInfo.setDevModelID(model);
    DeviceCapability *c = describe(model, 4.0, 4, false);
    c->m_inputProperty->SupportInputSwitch = true;
    // No source selected; stop the read after the choice.
    QByteArray screen(46, '\0');
    // The zeroed block overwrites the DVI selection from preloadCommon, so the driver has to fall
    // back on the presence bits in byte 45.
    screen[45] = char(bits);
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(kPort, 0), 0x02000020, screen);
    // The first port request comes after the source has been chosen. Failing it ends the read
    // there, which runRead accepts, so the test checks the source and not the outcome.
    m_proxy->failWhen(FakeLinkProxy::tagIs("NetworkMasterAndSlaveTROther"), CommResults::timeout);
    QVERIFY(runRead());
    QCOMPARE(m_set->m_pControlParas->getVideoSourceInputCHA(), source);
}

void TestFullRead::trBlock_data()
{
    QTest::addColumn<bool>("usb");
    QTest::addColumn<int>("length");
    // With USB support the block is twice as long, 2 x 249 = 498 bytes. The USB values lie behind
    // the first 249 bytes, so the short block cannot hold them.
    QTest::newRow("249 bytes") << false << 249;
    QTest::newRow("498 bytes") << true << 498;
}

void TestFullRead::trBlock()
{
    QFETCH(bool, usb);
    QFETCH(int, length);
    DeviceCapability *c = describe(4359, 4.0, 4, true);
    c->IsSupportUSBAddress = usb;
    QByteArray block(length, '\0');
    block[45] = char(0x10); // DVI
    block[161] = char(77);
    block[96] = char(0x11);
    block.replace(224, 2, le16(0xFF38));
    if (usb) {
        // Byte 257 is the play state and byte 273 the USB volume; both are compared below with the
        // numbers written here.
        block[257] = 3;
        block[258] = 0;
        block[273] = 9;
    }
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(kPort, 0), 0x02200000, block);
    QVERIFY(runRead());
    QVERIFY2(m_ends.first().ok, qPrintable(m_failures.value(0).m_strMessage));
    FakeRequest blockRead;
    for (const FakeRequest &r : m_proxy->requests()) {
        if (r.tag == QLatin1String("readVideoAllData"))
            blockRead = r;
    }
    QCOMPARE(blockRead.length, length);
    // The port states come out of the block, byte 96 for the first port, so the separate port
    // requests are not sent. Redundancy is not taken from the block and is still read.
    QVERIFY(!tags().contains("NetworkMasterAndSlaveTROther"));
    QVERIFY(tags().contains("RedundantStatus1_4"));
    // 4359 reads its temperature and limits beside the main line.
    QVERIFY(tags().contains("ReadLimitVoltage"));
    QCOMPARE(m_set->m_pAudioParas->getVolume(), 77);
    QCOMPARE(m_set->m_pInfoParas->getInfoComParas().value(0).m_iPortState, 17);
    if (usb) {
        QVERIFY(m_set->m_pControlParas->getUSBCHAActiveState());
        QCOMPARE(m_set->m_pUDiskParas->getUDiskLinkState(), 0);
        QCOMPARE(m_set->m_pUDiskParas->getUdiskPlayState(), 3);
        QCOMPARE(int(m_set->m_pUDiskParas->getVolume()), 9);
    } else {
        QVERIFY(!m_set->m_pControlParas->getUSBCHAActiveState());
    }
}

void TestFullRead::trBlockDecoding()
{
    DeviceCapability *c = describe(4359, 4.0, 3, true);
    // The decoder is called without a read, so nothing has chosen a capability yet. It is attached
    // by hand before the driver takes the set, and its three outputs decide how many ports are
    // decoded.
    m_set->m_pCapability = c;
    m_driver->takeDeviceParas(m_set);
    QByteArray b(249, '\0');
    // Codes outside the known ones turn into 255 and do not fail the block: the scaling mode 7,
    // the channel effect 9 in byte 41 and the source 0x0F in byte 45. The mosaic code 7 in byte 21
    // is a known one and becomes 3.
    b[0] = 7;
    // Low byte first and signed: 00 80 is 0x8000, the lowest 16-bit value, -32768.
    b.replace(17, 2, QByteArray::fromHex("0080"));
    b[21] = 7;
    b[41] = 9;
    b[45] = char(0x0F); // not a video source code
    b[81] = 5;
    b[82] = 4;
    // One byte per port, with the master/slave bit in the high digit and the link bit in the low
    // one: 0x11 is 17 and 0x10 is 16. 0x02 is no valid state and becomes 255. Only three bytes are
    // used, as the description has three outputs.
    b[96] = char(0x11);
    b[97] = char(0x10);
    b[98] = char(0x02);
    // Sixteen template slots, one bit each with the lowest first: 0x05 sets slots 0 and 2, and
    // 0x80 in the second byte sets slot 15.
    b[120] = char(0x05);
    b[121] = char(0x80);
    // The temperature is signed and kept as it is, 0xFF38 being -200. Voltages are in tenths: 0x32
    // is 50 and gives 5.0, and the limit 75 gives 7.5.
    b.replace(224, 2, QByteArray::fromHex("38ff"));
    b.replace(226, 2, QByteArray::fromHex("3200"));
    b.replace(232, 2, le16(75));
    b[242] = 1;
    QVERIFY(m_driver->parasTRdevice(b));
    QCOMPARE(m_set->m_pOutputParas->m_pScalingParas->getScalingMode(), 255);
    QCOMPARE(m_set->m_pOutputParas->m_pScalingParas->getWindowOffsetX(), -32768);
    QCOMPARE(m_set->m_pOutputParas->m_pMosaicParas->getMosaicMode(), 3);
    QCOMPARE(m_set->m_pSystemParas->getChannelEffect(), 255);
    QCOMPARE(m_set->m_pControlParas->getVideoSourceInputCHA(), 255);
    QCOMPARE(m_set->m_pSelfTestParas->getExactPattern(), 0);
    QCOMPARE(m_set->m_pSelfTestParas->m_iPatternCode, 4);
    const QMap<int, ST_ComStatus> ports = m_set->m_pInfoParas->getInfoComParas();
    QCOMPARE(ports.keys(), (QList<int>{0, 1, 2}));
    QCOMPARE(ports.value(0).m_iPortState, 17);
    QCOMPARE(ports.value(1).m_iPortState, 16);
    QCOMPARE(ports.value(2).m_iPortState, 255);
    for (int slot = 0; slot < 16; ++slot)
        QCOMPARE(m_set->m_pTemplateParas->getTemplateState(slot), (slot == 0 || slot == 2 || slot == 15) ? 1 : 0);
    QCOMPARE(m_set->m_pInfoParas->getTem(), -200.0);
    QCOMPARE(m_set->m_pInfoParas->getVol(), 5.0);
    QCOMPARE(m_set->m_pThresholdParas->getVoltageUpperLimit(), 7.5);
    QVERIFY(m_set->m_pSystemParas->getSmartGrey());
    // A block one byte short of 249 is refused.
    QVERIFY(!m_driver->parasTRdevice(b.left(248)));
}

void TestFullRead::sourceBackupAndSideBranches()
{
    DeviceCapability *c = describe(4359, 4.0, 4, false);
    // Each flag opens a further branch of the read: source backup, mirror and, with four fibres,
    // the optical states.
    c->m_inputProperty->IsSupportHotBack = true;
    c->m_systemProperty->MirrorMode = true;
    c->m_sendProperty->setFibreCount(4);
    const CardKey card = SimulatedCardMemory::sender(kPort, 0);
    QByteArray backup(256, '\0');
    // Byte 0 is the enable value, 0x5B being 91, and byte 1 the number of pairs. The pairs start
    // at byte 16 and take four bytes each, two for the main and two for the backup source. 0x10 is
    // stored as 160, 0x00 as 16 and 0x31 as 65; the unknown 0xEE ends up as 16, the value for DVI.
    backup[0] = 0x5B;
    backup[1] = 2;
    backup[16] = char(0x10); // HDMI
    backup[18] = char(0x00); // DVI
    backup[20] = char(0x31); // SDI port 1
    backup[22] = char(0xEE); // not a source code
    m_proxy->memory().setBytes(card, 0x13120000, backup);
    m_proxy->memory().setBytes(card, 0x02000074, QByteArray::fromHex("78"));
    m_proxy->memory().setBytes(card, 0x02000028, le16(300));
    m_proxy->memory().setBytes(card, 0x0200002A, le16(40));
    // One bit per fibre, lowest first: 0x05 is 0101, so fibres 0 and 2 are on and 1 and 3 off. The
    // fibre count limits the map to four entries.
    m_proxy->memory().setBytes(card, 0x020001D7, QByteArray::fromHex("05"));
    m_proxy->memory().setBytes(card, 0x0200003A, QByteArray::fromHex("c1"));
    m_proxy->memory().setBytes(card, 0x02000087, QByteArray::fromHex("c2"));
    m_proxy->memory().setBytes(card, 0x0200000B, QByteArray::fromHex("01"));
    QVERIFY(runRead());
    QVERIFY2(m_ends.first().ok, qPrintable(m_failures.value(0).m_strMessage));
    const QList<SourceBackup> pairs = m_set->m_pSourceParas->getSourceParas();
    QCOMPARE(pairs.size(), 2);
    QCOMPARE(pairs.at(0).m_eMainSource, 160);
    QCOMPARE(pairs.at(0).m_eBackupSource, 16);
    QCOMPARE(pairs.at(1).m_eMainSource, 65);
    QCOMPARE(pairs.at(1).m_eBackupSource, 16);
    QCOMPARE(m_set->m_pSourceParas->getSourceParasEnable(), 91);
    QCOMPARE(m_set->m_pSystemParas->getZeroDelay(), 0x78);
    QCOMPARE(m_set->m_pOutputParas->HorOffset, 300);
    QCOMPARE(m_set->m_pOutputParas->VerOffset, 40);
    const QMap<int, enum_OPTStatus> optical = m_set->m_pInfoParas->getLstOPTInfo();
    QCOMPARE(optical.keys(), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(optical.values(), (QList<enum_OPTStatus>{OPTStatus_On, OPTStatus_Off, OPTStatus_On, OPTStatus_Off}));
    QCOMPARE(int(m_set->m_pMirrorFlipParas->getMirrorValue1_3()), 0xC1);
    QCOMPARE(int(m_set->m_pMirrorFlipParas->getMirrorValue4_6()), 0xC2);
    QCOMPARE(m_set->m_pAudioParas->getVoiceMode(), 1);
    QVERIFY(m_set->m_pAudioParas->getAudioOpen());
}

void TestFullRead::failureEndsTheReadOnce_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("message");
    // One row for each kind of path a read can fail on. A side branch gives no text of its own,
    // but it still counts as the one failure and the one end.
    QTest::newRow("main line") << "readDviModel" << QStringLiteral("当前DVI解析错误！");
    QTest::newRow("side branch") << "readDviOffsetY" << QString();
    QTest::newRow("port chain") << "NetworkLinkTROther" << QStringLiteral("1-4网口连接状态解析错误！");
    QTest::newRow("redundancy") << "RedundantStatus1_4" << QStringLiteral("1-4网口冗余解析错误！");
}

void TestFullRead::failureEndsTheReadOnce()
{
    QFETCH(QString, tag);
    QFETCH(QString, message);
    describe(4359, 4.0, 4, false);
    m_proxy->failWhen(FakeLinkProxy::tagIs(tag), CommResults::crcErr);
    QVERIFY(runRead());
    QCOMPARE(m_ends.size(), 1);
    QVERIFY(!m_ends.first().ok);
    QCOMPARE(m_failures.size(), 1);
    QCOMPARE(m_failures.first().m_strMessage, message);
    QCOMPARE(m_failures.first().m_eTag, TagApply_Refresh);

    // A later read of the same device works.
    m_proxy->clearRules();
    m_ends.clear();
    QVERIFY(runRead());
    QCOMPARE(m_ends.size(), 1);
    QVERIFY(m_ends.first().ok);
}

void TestFullRead::noControllerEndsWithFailure()
{
    describe(4359, 4.0, 4, false);
    // With an empty table there is no controller to ask. The read has to end with a failure and
    // not stay open, and no request may reach the link.
    m_proxy->setEquipmentTable({});
    QVERIFY(runRead());
    QCOMPARE(m_ends.size(), 1);
    QVERIFY(!m_ends.first().ok);
    QCOMPARE(m_proxy->requestCount(), 0);
}

void TestFullRead::unsupportedRegisterIsReportedOnce_data()
{
    QTest::addColumn<QString>("tag");
    QTest::newRow("audio") << "m_Read_AudioTROther";
    QTest::newRow("edid") << "readSenderEDIDSpace";
    QTest::newRow("side branch") << "ReadZeroFrameDelay";
}

void TestFullRead::unsupportedRegisterIsReportedOnce()
{
    QFETCH(QString, tag);
    describe(4359, 4.0, 4, false);
    // The transfer itself is reported as ok here, so this tests an answer that arrives and says
    // the register is not supported. The read must fail once, with a message that is not marked
    // quiet.
    m_proxy->failWhen(FakeLinkProxy::tagIs(tag), CommResults::ok, PackageResults::ok, 4);
    QVERIFY(runRead());
    QCOMPARE(m_ends.size(), 1);
    QVERIFY(!m_ends.first().ok);
    QCOMPARE(m_failures.size(), 1);
    QCOMPARE(m_failures.first().m_strMessage, QStringLiteral("不支持"));
    QVERIFY(!m_failures.first().m_bQuiet);
}

void TestFullRead::splicedSourceEdidPerSubPort()
{
    // DualDVI with two ports selected by the source-type write.
    DeviceCapability *c = describe(4359, 4.0, 4, false);
    c->m_videoSourceMap.insert(VideoSource_DualDVI, ST_DeviceUnit{QStringLiteral("DualDVI"), 2, 1, 1});
    m_set->m_pCapability = c;
    SendCardAccessorEDID *edid = m_driver->edidAccessor();
    // The accessor is used without a full read, so it needs the set and the tag before it starts.
    edid->initDeviceParasData(m_set);
    edid->initTagApply(TagApply_SwitchInputParas);
    const CardKey card = SimulatedCardMemory::sender(kPort, 0);
    QByteArray info(47, '\0');
    // Low byte first: the total width 3840 at offset 0, the height 1080 at 2, and from offset 4
    // the first channel with its width 1920 and its rate in hundredths, 6000 for 60. No channel
    // height is written, so its rectangle keeps 0. Byte 46 is stored as it is.
    info.replace(0, 2, le16(3840));
    info.replace(2, 2, le16(1080));
    info.replace(4 + 4, 2, le16(1920));
    info.replace(4 + 8, 2, le16(6000));
    info[46] = char(168);
    m_proxy->memory().setBytes(card, 0x02000178, info);
    // The first detailed timing of an EDID starts at byte 54. Its clock 0x3A02 is 14850 steps of
    // 10 kHz, 148.5 MHz. Active width is 0x780 = 1920 and blanking 0x118 = 280; the vertical
    // values are 1080 and 45. The rate is 148500000 / (2200 x 1125) = 60. The last byte, 1e, makes
    // both sync polarities positive.
    QByteArray timing = QByteArray(54, '\0') + QByteArray::fromHex("023a801871382d40582c4500132a2100001e");
    m_proxy->memory().setBytes(card, 0x08000000, timing);
    m_proxy->memory().setBytes(card, 0x03100109, QByteArray(1, char(90)));
    bool ended = false;
    bool result = false;
    // Connected before the read starts, so the end cannot be missed.
    connect(edid, &SendCardAccessorEDID::sigCompletedReadSourceEDID, this, [&](bool ok) {
        ended = true;
        result = ok;
    });
    edid->updateSourceEDID(VideoSource_DualDVI);
    WAIT_VERIFY(ended);
    QVERIFY(result);
    QStringList seen;
    QList<QByteArray> written;
    for (const FakeRequest &r : m_proxy->requests()) {
        seen.append(r.tag);
        if (r.write)
            written.append(r.data);
    }
    // Both sub-ports share one EDID space, so each has to be selected by a write before its read.
    // The data bits are read once, after the last sub-port.
    QCOMPARE(seen, (QStringList{"m_ReadDviOf4KInfo", "writesenderSourceType", "readSenderEDIDSpace",
                                "writesenderSourceType", "readSenderEDIDSpace", "m_readHDEnable"}));
    QCOMPARE(written, (QList<QByteArray>{QByteArray(1, char(81)), QByteArray(1, char(82))}));
    InputSourceParam *param = m_set->m_pInputParas->m_mapInputSource.value(VideoSource_DualDVI);
    QVERIFY(param);
    QCOMPARE(param->m_iTotalWidth, 3840);
    QCOMPARE(param->m_listChannelRect.first(), QRect(0, 0, 1920, 0));
    QCOMPARE(param->m_listChannelRate.first(), 60);
    QCOMPARE(param->getSplices(), 168);
    QCOMPARE(param->getDataBits(), 90);
    // Each timing is stored under the code that was written to select its sub-port, 81 and 82, and
    // not under the code of the spliced source.
    QCOMPARE(param->m_mapEDID.keys(), (QList<enumVideoSource>{enumVideoSource(81), enumVideoSource(82)}));
    InputSourceEDIDParam *t = param->m_mapEDID.value(enumVideoSource(81));
    QCOMPARE(t->getWidth(), 1920);
    QCOMPARE(t->getHeight(), 1080);
    // The getter returns the blanking width of 280, not the active width; the total below is 1920
    // + 280 = 2200.
    QCOMPARE(t->getHActive(), 280);
    QCOMPARE(t->property("ValHTotal").toInt(), 2200);
    QCOMPARE(t->getRate(), 60);
    QVERIFY(t->getHPolarity() && t->getVPolarity());
}

void TestFullRead::edidReadFailureEndsTheRead()
{
    describe(4359, 4.0, 4, false);
    m_proxy->failWhen(FakeLinkProxy::tagIs("readSenderEDIDSpace"), CommResults::crcErr);
    QVERIFY(runRead());
    QCOMPARE(m_ends.size(), 1);
    QVERIFY(!m_ends.first().ok);
    QCOMPARE(m_failures.size(), 1);
    QCOMPARE(m_failures.first().m_strMessage, QStringLiteral("读取EDID错误"));
    // The device with index 0 is named with the number 1.
    QCOMPARE(m_failures.first().m_strDevice, QStringLiteral("M4359-1"));
    // The EDID belongs to the main chain, so its failure stops the read before the redundancy
    // requests.
    QVERIFY(!tags().contains("RedundantStatus1_4"));
}

void TestFullRead::edidSwitchCases_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("setInput");
    QTest::addColumn<int>("source");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<int>("storedUnder");
    const QStringList full{"m_ReadDviMosaicInfo", "writesenderSourceType", "readSenderEDIDSpace", "m_readHDEnable"};
    // SDI is selected by writing 64, and the switch ends well without an EDID read. The -1 means
    // that no stored timing is looked for.
    QTest::newRow("analog input ends after the select")
        << 4359 << true << int(VideoSource_SDI)
        << QStringList{"m_ReadDviMosaicInfo", "writesenderSourceType"} << QByteArray(1, char(64)) << -1;
    QTest::newRow("4357 selects DVI itself") << 4357 << true << int(VideoSource_DVI) << full
                                             << QByteArray(1, char(16)) << int(VideoSource_DVI);
    // Without input selection the driver cannot tell the card which source to show, so it reads
    // the EDID space as it stands and files the timing under 255 instead of the source asked for.
    QTest::newRow("no input select: 255, nothing written")
        << 4359 << false << int(VideoSource_DVI) << QStringList{"readSenderEDIDSpace", "m_readHDEnable"}
        << QByteArray() << 255;
}

void TestFullRead::edidSwitchCases()
{
    QFETCH(int, model);
    QFETCH(bool, setInput);
    QFETCH(int, source);
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, written);
    QFETCH(int, storedUnder);
    DeviceCapability *c = describe(model, 4.0, 4, false);
    c->m_inputProperty->SetInput = setInput;
    c->m_videoSourceMap.insert(VideoSource_SDI, ST_DeviceUnit{QStringLiteral("SDI"), 1, 0, 1});
    m_set->m_pCapability = c;
    // The same 1920 x 1080 timing as in the spliced test; its width shows below that the EDID was
    // decoded and stored.
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(kPort, 0), 0x08000000,
                               QByteArray(54, '\0') + QByteArray::fromHex("023a801871382d40582c4500132a2100001e"));
    SendCardAccessorEDID *edid = m_driver->edidAccessor();
    edid->initDeviceParasData(m_set);
    bool result = false;
    // Ends are counted, not just noted, so the comparison asks for exactly one.
    int ends = 0;
    connect(edid, &SendCardAccessorEDID::sigCompletedSwitchSourceEDID, this, [&](bool ok) {
        ++ends;
        result = ok;
    });
    edid->switchSourceEDID(source);
    WAIT_COMPARE(ends, 1);
    QVERIFY(result);
    QStringList seen;
    QByteArray data;
    for (const FakeRequest &r : m_proxy->requests()) {
        seen.append(r.tag);
        if (r.write)
            data += r.data;
    }
    QCOMPARE(seen, steps);
    QCOMPARE(data, written);
    // The parameter is keyed by source and the timing inside it by the same code, because these
    // sources have a single port.
    if (storedUnder >= 0) {
        InputSourceParam *param = m_set->m_pInputParas->m_mapInputSource.value(enumVideoSource(storedUnder));
        QVERIFY(param);
        QCOMPARE(param->m_mapEDID.value(enumVideoSource(storedUnder))->getWidth(), 1920);
    }
}

QTEST_GUILESS_MAIN(TestFullRead)
#include "tst_fullread.moc"
