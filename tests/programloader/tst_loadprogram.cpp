/*
 * Loads small program packages into a recording proxy instead of real hardware, then checks the
 * writes, exclusive-mode calls, progress and results. The usual path is to write program files and
 * an XML description into a temporary folder, set the device list, call update() and run the event
 * loop until signal_upDataResult arrives. A return of 4 from update() only means that the load was
 * accepted; the outcome comes with the signal, which an empty package emits before update()
 * returns. The test class has no data members, so each test builds its own folder, proxy and
 * loader.
 */
#include "fakeloaderproxy.h"
#include "kloadprogram.h"
#include "loadprogramaccessor.h"
#include "packagebuilder.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace KV::KCDEFINE;
using KV::Load::KLoadprogram;
using KV::KLoad::DescriptionFault;
using KV::Load::LoadProgramAccessor;

// QtTest runs the private slots in the order they are declared. A slot whose name ends in _data is
// not a test itself: it supplies the rows for the slot of the same name without the suffix.
class tst_LoadProgram : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void controllerPackage();
    void receivingCardPackage();
    void devicesInDescendingOrder();
    void startCodes();
    void emptyPackageReportsBeforeReturning();
    void unloadableFileRefusedBeforeSending_data();
    void unloadableFileRefusedBeforeSending();
    void refusedWritesFail();
    void stopMidLoad();
    void updateWhileRunningReportsNothing();
    void programKindFilter();
    void manyUnknownCommands();
    void connectBySignature();

private:
    // The default model 16 matches two spellings in a description, because the loader accepts the
    // text as hexadecimal or decimal: "10" read as 0x10, and "16" read as decimal.
    static load_DeviceBase device(int sender, const QString &port, int model = 16);
};

// Runs once before the tests. The progress spies keep ST_DATAPROCESS arguments as QVariants, which
// QSignalSpy can only do for types known to the meta-type system.
void tst_LoadProgram::initTestCase() { registerProgramLoaderMetaTypes(); }

load_DeviceBase tst_LoadProgram::device(int sender, const QString &port, int model)
{
    load_DeviceBase d;
    d.senderIndex = quint8(sender);
    // The controller test expects these two values unchanged in the port address and card index of
    // its writes.
    d.portIndex = 0xFF;
    d.scanBoardIndex = 0xFFFF;
    d.commPort = port;
    d.modelId = model;
    return d;
}

// The id serves two purposes in the expectations: for the special pack commands it is the first
// number of the recorded pair, and for SendFileData it arrives in the write's reserved field. The
// fixed time-out of 2000 is the second number of those pairs.
static TestCommand cmd(const QString &name, int address = 0, const QString &data = QString(), int id = 0)
{
    TestCommand c;
    c.name = name;
    c.address = address;
    c.data = data;
    c.specialPackId = id;
    c.timeOut = 2000;
    return c;
}

// Covers a whole sending-card load with two devices and two files, one sent device by device and
// one sent to all devices at once. The two files differ in size and pattern, so mixed-up data or
// lengths would show.
void tst_LoadProgram::controllerPackage()
{
    QTemporaryDir dir;
    const QByteArray a = patternBytes(1500, 1), b = patternBytes(700, 2);
    QVERIFY(writeProgram(dir.path(), "a.bin", a));
    QVERIFY(writeProgram(dir.path(), "b.bin", b));
    TestFile mcu{"a.bin", "MCU", true, false, false,
                 {cmd("SendFileCount", 0x2000), cmd("SendFileLength", 0x3000), cmd("SendFileData", 0x10000, {}, 4)}};
    // EndSpecialPack is deliberately listed before SendFileData, to check that the loader still
    // leaves exclusive mode only after the file's data. The second flag makes this file go out
    // once for all devices.
    TestFile fpga{"b.bin", "FPGA_A", false, true, false, {cmd("EndSpecialPack", 0, {}, 8), cmd("SendFileData", 0x20000)}};
    QVERIFY(writeText(dir.filePath("ctlConfig.xml"),
                      packageXml("FirstScaleDevice", "10", {cmd("StartSpecialPack", 0, {}, 5)}, {mcu, fpga},
                                 {cmd("SenderRestart", 0x4000, "1"), cmd("EndSpecialPack", 0, {}, 5)})));
    FakeLoaderProxy proxy;
    // The port's 1024 sets the size of the data parts: the 1500 bytes of a.bin go out as 1024 +
    // 476, while the 700 bytes of b.bin fit in a single write.
    proxy.setPorts({{"COM1", 1024}});
    KLoadprogram loader(&proxy);
    QSignalSpy results(&loader, &KLoadprogram::signal_upDataResult);
    QSignalSpy progress(&loader, &KLoadprogram::signal_upDatePercent);
    loader.setUpdataDevList({device(0, "COM1"), device(1, "COM1")});
    QCOMPARE(loader.update(dir.path()), 4);
    // The temporary folder is set while the load is running and must be empty again once the
    // result is out, as checked at the end.
    QVERIFY(!loader.accessor()->temporaryFolder().isEmpty());
    QVERIFY(results.wait(5000));
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().at(0).toBool(), true);

    struct Expected
    {
        int dest;
        quint32 address;
        QByteArray data;
        QString tag;
    };
    QList<Expected> expected;
    // Devices are served from the highest sender index down, so all of device 1's writes come
    // before the first one for device 0, although the list was given the other way round.
    for (int dest : {1, 0}) {
        // Numbers are sent with the low byte first. The leading 02 00 is the count of files in the
        // package; a package with one file starts with 01 00.
        expected.append({dest, 0x2000, QByteArray::fromHex("02000100"), "SendFileCount_Tag"});
        expected.append({dest, 0x3004, QByteArray::fromHex("00000000"), "SendFileLengthTemp_Tag"});
        // One SendFileLength command at 0x3000 becomes four writes. This one carries the total of
        // both files, 1500 + 700 = 2200 = 0x898, sent as 98 08 00 00. The one at 0x300C carries
        // the length of a.bin alone, 1500 = 0x5DC. The order matters, since the zero at 0x3004 is
        // written both before and after the total.
        expected.append({dest, 0x3000, QByteArray::fromHex("98080000"), "SendFileLengthTemp_Tag"});
        expected.append({dest, 0x3004, QByteArray::fromHex("00000000"), "SendFileLength_Tag"});
        expected.append({dest, 0x300C, QByteArray::fromHex("dc050000"), "SendFileLengthTemp_Tag"});
        expected.append({dest, 0x10000, a.left(1024), "SendFileData_Tag"});
        // The second part's address is the command's address plus the bytes already sent, 0x10000
        // + 1024 = 0x10400. The last part of a file has its own tag, which a file that fits in one
        // part, such as b.bin, gets straight away.
        expected.append({dest, 0x10400, a.mid(1024), "SendFileDataEnd_Tag"});
    }
    // From here on, destination 0xFF addresses all devices, so the second file and the restart
    // appear once and not once per device.
    expected.append({0xFF, 0x20000, b, "SendFileDataEnd_Tag"});
    expected.append({0xFF, 0x4000, QByteArray::fromHex("01"), "SenderRestart_Tag"});
    // The sizes are compared first because a failed QCOMPARE leaves the test, which keeps the
    // at(i) calls below within the list.
    QCOMPARE(proxy.writes.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const RecordedWrite &w = proxy.writes.at(i);
        QCOMPARE(int(w.destination), expected.at(i).dest);
        QCOMPARE(w.address, expected.at(i).address);
        QCOMPARE(w.data, expected.at(i).data);
        QCOMPARE(w.tag, expected.at(i).tag);
        QCOMPARE(w.port, QStringLiteral("COM1"));
        QCOMPARE(w.deviceType, 0);
        QCOMPARE(int(w.portAddress), 0xFF);
        QCOMPARE(int(w.cardIndex), 0xFFFF);
    }
    // Write 5 is the first data part for device 1; 4 is the id given to the SendFileData command
    // of a.bin.
    QCOMPARE(proxy.writes.at(5).reserved, 4u);
    // Exclusive mode: begun before, ended after the FPGA file (its end row
    // moved last) and at the end.
    QCOMPARE(proxy.specialStarts, (QList<QPair<int, int>>{{5, 2000}}));
    QCOMPARE(proxy.specialEnds, (QList<QPair<int, int>>{{8, 2000}, {5, 2000}}));

    QList<QList<int>> seen; // percent, file, device, broadcast
    for (const QList<QVariant> &args : qAsConst(progress)) {
        const auto p = args.at(0).value<ST_DATAPROCESS>();
        seen.append({int(p.percent), p.currentFileIndex, p.deviceIndex, p.isBroadcast ? 1 : 0});
        QCOMPARE(p.fileCount, 2);
        QCOMPARE(p.processCode, 12);
    }
    // After the first part of a.bin, 1024 of 1500 bytes are sent, 68.27 %, cut to 68. The device
    // index counts positions in the sending order, not sender indexes, so 0 stands for sender 1.
    // The file sent to all devices reports index 2, which here equals the number of devices.
    QCOMPARE(seen, (QList<QList<int>>{{68, 0, 0, 0}, {100, 0, 0, 0}, {68, 0, 1, 0}, {100, 0, 1, 0}, {100, 1, 2, 1}}));
    // Two files and two devices give two runs, not four: a file is deciphered once and reused for
    // the next device.
    QCOMPARE(loader.accessor()->decipherRuns(), 2);
    QVERIFY(loader.accessor()->temporaryFolder().isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3); // nothing left beside the package
}

// A receiving-card package is sent once, to all cards on one port. The port is that of the device
// with the highest sender index, here sender 2 on COM2, so nothing goes to COM5. The model 10
// matches the description's "10" in its decimal reading.
void tst_LoadProgram::receivingCardPackage()
{
    QTemporaryDir dir;
    const QByteArray a = patternBytes(600, 3);
    QVERIFY(writeProgram(dir.path(), "rc.bin", a));
    TestFile file{"rc.bin", "FPGA_A", false, false, false, {cmd("SendFileData", 0x500), cmd("ScannerFPGASave", 0x600, "1")}};
    QVERIFY(writeText(dir.filePath("rcConfig.xml"),
                      packageXml("Scanner", "10", {cmd("SendSenderFileType", 0x700, "2")}, {file},
                                 {cmd("ScannerFPGARestart", 0x800, "1")})));
    FakeLoaderProxy proxy;
    proxy.setPorts({{"COM2", 1024}, {"COM5", 1024}});
    LoadProgramAccessor engine(&proxy);
    QSignalSpy results(&engine, &LoadProgramAccessor::signal_upDataResult);
    engine.setUpdataDevList({device(0, "COM2", 10), device(2, "COM2", 10), device(1, "COM5", 10)});
    QCOMPARE(engine.update(dir.path()), 4);
    QVERIFY(results.wait(5000));
    QCOMPARE(results.first().at(0).toBool(), true);
    // The SendSenderFileType command goes out under the tag SendFileType_Tag, so command names and
    // tags do not always correspond. The 600 bytes of the file make two data writes, 512 + 88.
    QCOMPARE(proxy.tags(), (QStringList{"SendFileType_Tag", "SendFileData_Tag", "SendFileDataEnd_Tag",
                                        "ScannerFPGASave_Tag", "ScannerFPGARestart_Tag"}));
    for (const RecordedWrite &w : qAsConst(proxy.writes)) {
        QCOMPARE(w.port, QStringLiteral("COM2"));
        QCOMPARE(int(w.destination), 0xFF);
        QCOMPARE(int(w.portAddress), 0xFF);
        QCOMPARE(int(w.cardIndex), 0xFFFF);
        QCOMPARE(w.deviceType, 1);
    }
    QCOMPARE(proxy.writes.at(1).data.size(), 512); // receiving cards: 512 whatever the controller says
    QCOMPARE(proxy.writes.at(2).address, 0x500u + 512u);
}

void tst_LoadProgram::devicesInDescendingOrder()
{
    QTemporaryDir dir;
    QVERIFY(writeProgram(dir.path(), "a.bin", patternBytes(10)));
    TestFile file{"a.bin", "MCU", true, false, false, {cmd("SendFileCount")}};
    QVERIFY(writeText(dir.filePath("Config.xml"), packageXml("FirstScaleDevice", "16", {}, {file}, {})));
    FakeLoaderProxy proxy;
    LoadProgramAccessor engine(&proxy);
    QSignalSpy results(&engine, &LoadProgramAccessor::signal_upDataResult);
    // Given as 0, 2, 1, so neither the given order nor its reverse would produce the expected 2,
    // 1, 0. SendFileCount makes one write per device, which leaves exactly the order of devices in
    // the record.
    engine.setUpdataDevList({device(0, "COM1"), device(2, "COM1"), device(1, "COM1")});
    QCOMPARE(engine.update(dir.path()), 4);
    QVERIFY(results.wait(5000));
    QList<int> order;
    for (const RecordedWrite &w : qAsConst(proxy.writes))
        order.append(w.destination);
    QCOMPARE(order, (QList<int>{2, 1, 0}));
}

// Steps through the return codes of update() by changing one folder bit by bit. The order matters,
// since each file written stays there for the calls that follow.
void tst_LoadProgram::startCodes()
{
    QTemporaryDir dir;
    FakeLoaderProxy proxy;
    KLoadprogram loader(&proxy);
    QSignalSpy results(&loader, &KLoadprogram::signal_upDataResult);
    loader.setUpdataDevList({device(0, "COM1", 0x20)});
    // A folder that does not exist and one without a description give the same code, 1.
    QCOMPARE(loader.update(dir.filePath("missing")), 1);
    QCOMPARE(loader.update(dir.path()), 1);
    QVERIFY(writeText(dir.filePath("config.XML"), packageXml("FirstScaleDevice", "20", {}, {}, {})));
    // The code 2 comes from the file's name, not its content: the same text is accepted further
    // down under the name pConfig.xml.
    QCOMPARE(loader.update(dir.path()), 2);
    QVERIFY(writeText(dir.filePath("pConfig.xml"), packageXml("FirstScaleDevice", "21", {}, {}, {})));
    // The device's model is 0x20, which is 32. The text "21" reads as 33 or 21, so neither reading
    // matches and the package is refused with 3.
    QCOMPARE(loader.update(dir.path()), 3);
    // The overload taking program kinds returns a bool rather than a code, so a mismatch of the
    // model shows only as false.
    QVERIFY(!loader.update(dir.path(), {ProgramType_MCU}));
    QVERIFY(results.isEmpty());
    QVERIFY(writeText(dir.filePath("pConfig.xml"), packageXml("FirstScaleDevice", "20", {}, {}, {})));
    QCOMPARE(loader.update(dir.path()), 4); // hexadecimal 0x20
    loader.setUpdataDevList({device(0, "COM1", 20)});
    QCOMPARE(loader.update(dir.path()), 4); // decimal 20
    // No wait is needed: the two accepted packages have no commands, so each reported before its
    // update() returned. The refused calls added nothing.
    QCOMPARE(results.size(), 2);
}

// A caller has to connect to signal_upDataResult before calling update(), or it would miss the
// result of a package with nothing to send. No device list is set here either, and the load still
// counts as a success.
void tst_LoadProgram::emptyPackageReportsBeforeReturning()
{
    QTemporaryDir dir;
    QVERIFY(writeText(dir.filePath("Config.xml"), packageXml("FirstScaleDevice", "0", {}, {}, {})));
    FakeLoaderProxy proxy;
    KLoadprogram loader(&proxy);
    QSignalSpy results(&loader, &KLoadprogram::signal_upDataResult);
    QCOMPARE(loader.update(dir.path()), 4);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().at(0).toBool(), true);
}

void tst_LoadProgram::unloadableFileRefusedBeforeSending_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fileName"); // of the second program file
    QTest::addColumn<int>("problem");
    QTest::newRow("not a protected file") << "plain" << "b.bin" << int(DescriptionFault::FileNotProgram);
    QTest::newRow("name leads out of the folder") << "outside" << "../x.bin" << int(DescriptionFault::FileOutsideFolder);
    QTest::newRow("missing") << "missing" << "b.bin" << int(DescriptionFault::FileMissing);
    QTest::newRow("no program data") << "empty" << "b.bin" << int(DescriptionFault::FileEmpty);
    QTest::newRow("a folder in its place") << "folder" << "b.bin" << int(DescriptionFault::FileUnreadable);
    // A program file holds at most 256 MiB: one of exactly that size is
    // read (and, all zeros, is no protected file), one byte more is refused
    // for its size.
    QTest::newRow("at its bound") << "bound" << "b.bin" << int(DescriptionFault::FileNotProgram);
    QTest::newRow("one byte past its bound") << "past" << "b.bin" << int(DescriptionFault::FileUnreadable);
}

void tst_LoadProgram::unloadableFileRefusedBeforeSending()
{
    QFETCH(QString, kind);
    QFETCH(QString, fileName);
    QFETCH(int, problem);
    // Two files: the first loads, the second cannot. The devices must not
    // get the first alone, with exclusive mode begun and the user left
    // guessing which file was at fault.
    QTemporaryDir outer;
    QDir(outer.path()).mkdir("pkg");
    const QString pkg = outer.filePath("pkg");
    QVERIFY(writeProgram(pkg, "a.bin", patternBytes(600)));
    // This file is a proper program file outside the package folder. The name "../x.bin" therefore
    // points to something that exists and could be loaded, and the refusal must come from its
    // path.
    QVERIFY(writeProgram(outer.path(), "x.bin", patternBytes(64)));
    if (kind == QLatin1String("plain"))
        QVERIFY(writeText(pkg + "/b.bin", QStringLiteral("plain, not protected")));
    else if (kind == QLatin1String("empty"))
        QVERIFY(writeProgram(pkg, "b.bin", QByteArray()));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(pkg).mkdir("b.bin"));
    // 268435456 bytes. The row one byte past it expects this very number in the fault's reason.
    const qint64 bound = qint64(256) * 1024 * 1024;
    if (kind == QLatin1String("bound") || kind == QLatin1String("past")) {
        // Sparse: no blocks on the disk.
        QFile sparse(pkg + "/b.bin");
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(kind == QLatin1String("past") ? bound + 1 : bound));
    }
    // The first file is sound and has commands of its own, so a loader that checked files only
    // when their turn came would already have written to the device.
    TestFile first{"a.bin", "MCU", true, false, false, {cmd("SendFileLength", 0x200), cmd("SendFileData", 0x100)}};
    TestFile second{fileName, "FPGA_A", false, false, false, {cmd("SendFileData", 0x8000)}};
    QVERIFY(writeText(pkg + "/Config.xml",
                      packageXml("FirstScaleDevice", "16", {cmd("StartSpecialPack", 0, {}, 1)}, {first, second},
                                 {cmd("SenderRestart", 0x4000, "1"), cmd("EndSpecialPack", 0, {}, 1)})));
    FakeLoaderProxy proxy;
    KLoadprogram loader(&proxy);
    QSignalSpy results(&loader, &KLoadprogram::signal_upDataResult);
    loader.setUpdataDevList({device(0, "COM1")});
    // Must be set before update(), which logs the warning. QtTest also fails the test if an
    // expected message never appears, so this checks the warning as well.
    if (kind == QLatin1String("outside"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused program file name"));
    // Code 6 stands for a program file that cannot be loaded. The description itself was read
    // without trouble, and the fault names both it and the program file at issue.
    QCOMPARE(loader.update(pkg), 6);
    const DescriptionFault fault = loader.descriptionFault();
    QCOMPARE(int(fault.kind), int(DescriptionFault::ProgramFile));
    QCOMPARE(int(fault.problem), problem);
    QCOMPARE(fault.owner, fileName);
    QCOMPARE(fault.fileName, QStringLiteral("Config.xml"));
    if (problem == DescriptionFault::FileUnreadable)
        QVERIFY(!fault.reason.isEmpty());
    if (kind == QLatin1String("past"))
        QVERIFY2(fault.reason.contains(QString::number(bound)), qPrintable(fault.reason));
    // Nothing reached the devices, and no result follows a refusal.
    QTest::qWait(0);
    QVERIFY(results.isEmpty());
    QVERIFY(proxy.writes.isEmpty());
    QVERIFY(proxy.specialStarts.isEmpty());
    QVERIFY(proxy.specialEnds.isEmpty());
    QVERIFY(loader.accessor()->temporaryFolder().isEmpty());
    QVERIFY(!QFile::exists(outer.filePath("x.bin_dn")));
    // The same package through the program kinds: refused too.
    QVERIFY(!loader.update(pkg, {ProgramType_MCU, ProgramType_FPGA_A}));
    QVERIFY(proxy.writes.isEmpty());
}

void tst_LoadProgram::refusedWritesFail()
{
    QTemporaryDir dir;
    QVERIFY(writeProgram(dir.path(), "a.bin", patternBytes(100)));
    TestFile file{"a.bin", "MCU", true, false, false, {cmd("SendFileData", 0x100)}};
    QVERIFY(writeText(dir.filePath("Config.xml"), packageXml("FirstScaleDevice", "16", {}, {file},
                                                             {cmd("SenderRestart", 0x4000, "1")})));
    FakeLoaderProxy proxy;
    proxy.refuseWrites = true;
    KLoadprogram loader(&proxy);
    QSignalSpy results(&loader, &KLoadprogram::signal_upDataResult);
    loader.setUpdataDevList({device(0, "COM1")});
    // Even with a proxy that refuses writes, update() returns 4; the failure arrives later through
    // the signal, and only once although a restart command follows the file.
    QCOMPARE(loader.update(dir.path()), 4);
    QVERIFY(results.wait(5000));
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().at(0).toBool(), false);
}

void tst_LoadProgram::stopMidLoad()
{
    QTemporaryDir dir;
    // No port sizes are set on this proxy, and the parts are then 512 bytes: 8192 bytes make 16
    // parts of 6.25 % each, so 25 % is reached with the fourth.
    QVERIFY(writeProgram(dir.path(), "a.bin", patternBytes(8192)));
    TestFile file{"a.bin", "MCU", true, false, false, {cmd("SendFileData", 0x100)}};
    QVERIFY(writeText(dir.filePath("Config.xml"), packageXml("FirstScaleDevice", "16", {}, {file},
                                                             {cmd("SenderRestart", 0x4000, "1")})));
    FakeLoaderProxy proxy;
    KLoadprogram loader(&proxy);
    QSignalSpy results(&loader, &KLoadprogram::signal_upDataResult);
    QSignalSpy progress(&loader, &KLoadprogram::signal_upDatePercent);
    // The stop is called from inside the loader's own progress signal, so the loader has to cope
    // with being ended in the middle of its step. After the emit returns it must not send the next
    // part.
    connect(&loader, &KLoadprogram::signal_upDatePercent, &loader, [&loader](const ST_DATAPROCESS &p) {
        if (p.percent >= 25)
            loader.slot_exitLoad();
    });
    loader.setUpdataDevList({device(0, "COM1")});
    QCOMPARE(loader.update(dir.path()), 4);
    QTRY_COMPARE(results.size(), 1);
    QCOMPARE(results.first().at(0).toBool(), false);
    QTRY_COMPARE(proxy.specialEnds.size(), 1); // the stopped command closes exclusive mode
    QTRY_COMPARE(proxy.pending, 0);
    // Once the proxy has nothing pending, events still queued are delivered too, so a late write,
    // progress report or second result would be counted below.
    QCoreApplication::processEvents();
    QCOMPARE(proxy.writes.size(), 4); // 6, 12, 18, 25 %: nothing after the stop
    QCOMPARE(progress.size(), 4);
    QCOMPARE(results.size(), 1);
    QVERIFY(loader.accessor()->temporaryFolder().isEmpty());
}

void tst_LoadProgram::updateWhileRunningReportsNothing()
{
    QTemporaryDir dir;
    QVERIFY(writeProgram(dir.path(), "a.bin", patternBytes(2048)));
    TestFile file{"a.bin", "MCU", true, false, false, {cmd("SendFileData", 0x100)}};
    QVERIFY(writeText(dir.filePath("Config.xml"), packageXml("FirstScaleDevice", "16", {}, {file}, {})));
    FakeLoaderProxy proxy;
    KLoadprogram loader(&proxy);
    QSignalSpy results(&loader, &KLoadprogram::signal_upDataResult);
    loader.setUpdataDevList({device(0, "COM1")});
    QCOMPARE(loader.update(dir.path()), 4);
    // The first part is handed to the proxy within update() itself, before any event is processed.
    // That makes it certain that the first load is under way when the second call comes.
    QCOMPARE(proxy.writes.size(), 1);
    QCOMPARE(loader.update(dir.path()), 4); // abandons the first load silently
    QVERIFY(results.wait(5000));
    // The abandoned load still has an answer outstanding. It has to come in before the counts are
    // checked, to show that it neither moves the second load on nor adds a result.
    QTRY_COMPARE(proxy.pending, 0);
    QCoreApplication::processEvents();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().at(0).toBool(), true);
    // 2048 bytes in parts of 512 make four writes for a full load, and the abandoned one got as
    // far as its first.
    QCOMPARE(proxy.writes.size(), 5); // one of the first load, four of the second
}

void tst_LoadProgram::programKindFilter()
{
    QTemporaryDir dir;
    QVERIFY(writeProgram(dir.path(), "m.bin", patternBytes(10)));
    QVERIFY(writeProgram(dir.path(), "f.bin", patternBytes(10)));
    TestFile mcu{"m.bin", "MCU", true, false, false, {cmd("SendFileData", 0x100)}};
    TestFile fpga{"f.bin", "FPGA_A", false, false, false, {cmd("SendFileData", 0x200)}};
    QVERIFY(writeText(dir.filePath("Config.xml"),
                      packageXml("FirstScaleDevice", "16", {}, {mcu, fpga},
                                 {cmd("SenderForeReset", 0x300, "1"), cmd("SenderRestart", 0x400, "1")})));
    FakeLoaderProxy proxy;
    KLoadprogram loader(&proxy);
    QSignalSpy results(&loader, &KLoadprogram::signal_upDataResult);
    loader.setUpdataDevList({device(0, "COM1")});
    QVERIFY(loader.update(dir.path(), {ProgramType_MCU}));
    QVERIFY(results.wait(5000));
    QList<quint32> addresses;
    for (const RecordedWrite &w : qAsConst(proxy.writes))
        addresses.append(w.address);
    // With the MCU kind alone, the FPGA file at 0x200 is left out and so is the SenderForeReset
    // command at 0x300, although that belongs to the package and not to a file. The restart at
    // 0x400 goes out in both runs.
    QCOMPARE(addresses, (QList<quint32>{0x100, 0x400}));

    // The proxy keeps adding to its record, so the first run's writes must go before the second
    // run is compared.
    proxy.writes.clear();
    QVERIFY(loader.update(dir.path(), {ProgramType_MCU, ProgramType_FPGA_A}));
    QVERIFY(results.wait(5000));
    addresses.clear();
    for (const RecordedWrite &w : qAsConst(proxy.writes))
        addresses.append(w.address);
    QCOMPARE(addresses, (QList<quint32>{0x100, 0x200, 0x300, 0x400}));
}

// Commands with unknown names are skipped without failing the load: after ten thousand of them the
// restart is still sent, as the only write. A loader that called itself once per skipped command
// would be nested that deep here.
void tst_LoadProgram::manyUnknownCommands()
{
    QTemporaryDir dir;
    QList<TestCommand> unknown;
    for (int i = 0; i < 10000; ++i)
        unknown.append(cmd("NoSuchCommand"));
    QVERIFY(writeText(dir.filePath("Config.xml"),
                      packageXml("FirstScaleDevice", "16", unknown, {}, {cmd("SenderRestart", 0x400, "1")})));
    FakeLoaderProxy proxy;
    KLoadprogram loader(&proxy);
    QSignalSpy results(&loader, &KLoadprogram::signal_upDataResult);
    loader.setUpdataDevList({device(0, "COM1")});
    QCOMPARE(loader.update(dir.path()), 4);
    QVERIFY(results.wait(20000));
    QCOMPARE(results.first().at(0).toBool(), true);
    QCOMPARE(proxy.writes.size(), 1);
}

void tst_LoadProgram::connectBySignature()
{
    FakeLoaderProxy proxy;
    KLoadprogram loader(&proxy);
    // String-based connections compare the written parameter types with the declared ones at run
    // time, so the signal has to be declared with the fully qualified type. If it were not, this
    // would still compile and connect() would return false.
    QVERIFY(connect(&loader, SIGNAL(signal_upDatePercent(KV::KCDEFINE::ST_DATAPROCESS)), this,
                    SLOT(deleteLater()))); // any slot: only the signature is checked
    // The connection must go before anything emits the signal, since its slot would schedule the
    // deletion of the test object itself.
    disconnect(&loader, nullptr, this, nullptr);
    QSignalSpy results(&loader, SIGNAL(signal_upDataResult(bool)));
    QObject trigger;
    connect(&trigger, SIGNAL(destroyed()), &loader, SLOT(slot_exitLoad()));
    // Emitted by hand so that the slot runs at once, through a direct connection. With no load
    // running, slot_exitLoad() still reports one failed result. The real destruction of trigger
    // emits the signal again, but only after the checks and while loader still exists, as trigger
    // was declared later.
    emit trigger.destroyed();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().at(0).toBool(), false);
}

// The guiless main creates a QCoreApplication, which supplies the event loop the waits need
// without requiring a display.
QTEST_GUILESS_MAIN(tst_LoadProgram)
#include "tst_loadprogram.moc"
