/*
 * Runs the package loader against small XML descriptions and program files written into temporary
 * folders, and checks what comes back as DataPackage object trees. The larger part drives
 * LoadProgramAccessor::getXmlInfo(), which fills a package from one description and reports a
 * refusal through a DescriptionFault. The rest covers choosing a description in a folder, asking
 * for model and version alone, deep assignment of a package, and the working copy that rcFile()
 * makes of a program file. The tests build their own folder and objects, so they share no state
 * and can run singly or in any order.
 */
#include "datapackage.h"
#include "loadprogramaccessor.h"
#include "packagebuilder.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace KV::KLoad;
using KV::Load::LoadProgramAccessor;

// Qt Test calls the private slots as tests. A slot whose name ends in _data runs first and
// supplies the rows for the slot of the same name without that ending, so the two names must be
// changed together.
class tst_PackageDescription : public QObject
{
    Q_OBJECT
private slots:
    void firstDescription_data();
    void firstDescription();
    void programKinds_data();
    void programKinds();
    void readsListsInDocumentOrder();
    void nestedCommandsAreCollected();
    void unreadableDescriptionGivesDefaults();
    void keysOfOtherToolsAreNoFault();
    void valueRanges_data();
    void valueRanges();
    void carriedValueRanges_data();
    void carriedValueRanges();
    void folderQuery();
    void assignmentCopiesDeeply();
    void fileNames_data();
    void fileNames();
    void rcFileDeletesEarlierCopy();
};

// Each row lists the files put into an empty folder and the one name the lookup must return.
void tst_PackageDescription::firstDescription_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first by name, case ignored")
        << QStringList{"bConfig.xml", "AConfig.xml", "zz.bin"} << QStringLiteral("AConfig.xml");
    // "Ab" lacks the suffix, so it is passed over wherever it falls in the sort, and the first of
    // the two matching names is returned.
    QTest::newRow("case ignored in sorting")
        << QStringList{"bConfig.xml", "aaConfig.xml", "Ab"} << QStringLiteral("aaConfig.xml");
    // A folder without a match gives an empty string. QString() compares equal to any empty
    // string, so the row does not care whether the result is null.
    QTest::newRow("suffix is case-sensitive") << QStringList{"config.XML", "xCONFIG.xml"} << QString();
    // "aconfig.xml" sorts first but has a small c, so the search has to go on to the next name
    // instead of giving up.
    QTest::newRow("only exact suffix") << QStringList{"aconfig.xml", "mConfig.xml"} << QStringLiteral("mConfig.xml");
    QTest::newRow("none") << QStringList{"a.bin"} << QString();
}

void tst_PackageDescription::firstDescription()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    // The content is not XML on purpose: the lookup has to decide by name, without opening the
    // files.
    for (const QString &e : entries)
        QVERIFY(writeText(dir.filePath(e), QStringLiteral("x")));
    QCOMPARE(LoadProgramAccessor::firstEntryEndingWith(dir.path(), QStringLiteral("Config.xml")), expected);
}

void tst_PackageDescription::programKinds_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("kind");
    QTest::newRow("MCU") << "MCU" << 0;
    // The small-letter spelling gives 7, the same as an empty label, so labels are matched with
    // their case and 7 is the answer for a label that is not known. 0 cannot play that part, as it
    // already stands for "MCU".
    QTest::newRow("mcu") << "mcu" << 7;
    QTest::newRow("FPGA_A") << "FPGA_A" << 3;
    QTest::newRow("FPGA_B") << "FPGA_B" << 11;
    QTest::newRow("ImageLib") << "ImageLib" << 12;
    QTest::newRow("empty") << "" << 7;
}

void tst_PackageDescription::programKinds()
{
    QFETCH(QString, label);
    QFETCH(int, kind);
    QCOMPARE(int(getUpdataType(label)), kind);
    // These three checks do not depend on the row. "scanner" gives the same 0 as
    // "FirstScaleDevice", so a misspelt device type cannot be told from that one by the result.
    QCOMPARE(int(getUpdataDeviceType(QStringLiteral("Scanner"))), 1);
    QCOMPARE(int(getUpdataDeviceType(QStringLiteral("scanner"))), 0);
    QCOMPARE(int(getUpdataDeviceType(QStringLiteral("FirstScaleDevice"))), 0);
}

void tst_PackageDescription::readsListsInDocumentOrder()
{
    QTemporaryDir dir;
    // The initialisers are positional: name, label, three flags, then the commands, where the
    // third value is the address. The two files carry opposite flags, so that a flag read from the
    // wrong file shows up.
    TestFile mcu{QStringLiteral("a.bin"), QStringLiteral("MCU"), true, true, false,
                 {{QStringLiteral("SendFileLength"), {}, 100, 0, 0, 0, 0, false}, {QStringLiteral("SendFileData"), {}, 200, 0, 0, 0, 0, false}}};
    TestFile fpga{QStringLiteral("b.bin"), QStringLiteral("FPGA_A"), false, false, true,
                  {{QStringLiteral("SendFileCount"), {}, 300, 0, 0, 0, 0, false}}};
    TestCommand b1;
    b1.name = QStringLiteral("StartSpecialPack");
    b1.waitTime = 5;
    b1.timeOut = 70000;
    b1.executeTimes = 2;
    b1.specialPackId = 9;
    const QString xml = packageXml(QStringLiteral("Scanner"), QStringLiteral("10"),
                                   {b1, {QStringLiteral("SenderRestart"), QStringLiteral("1-0-255"), 0x1234, 0, 0, 0, 0, false}},
                                   {mcu, fpga}, {{QStringLiteral("EndSpecialPack"), {}, 0, 0, 0, 0, 0, false}});
    QVERIFY(writeText(dir.filePath("pConfig.xml"), xml));

    DataPackage package;
    package.m_fileList.append(new FileInfo); // replaced, not extended
    LoadProgramAccessor::getXmlInfo(dir.filePath("pConfig.xml"), package);
    QCOMPARE(package.m_deviceTypes, QStringLiteral("Scanner"));
    // The version is not among the arguments above, so "V1.2" is what packageXml() writes by
    // itself. A change there has to be followed here and at the end of this test.
    QCOMPARE(package.m_version, QStringLiteral("V1.2"));
    QCOMPARE(package.m_moduleID, QStringLiteral("10"));
    QCOMPARE(package.m_beforeStartCmd->m_cmdList.size(), 2);
    const CommandConfig *first = package.m_beforeStartCmd->m_cmdList.at(0);
    QCOMPARE(first->m_cmdName, QStringLiteral("StartSpecialPack"));
    QCOMPARE(first->m_waitTime, 5);
    QCOMPARE(first->m_timeOut, 70000);
    QCOMPARE(first->m_executeTimes, 2);
    QCOMPARE(first->m_specialPackID, 9);
    // The data stays the text of the description; at this stage it is not split at the hyphens.
    QCOMPARE(package.m_beforeStartCmd->m_cmdList.at(1)->m_data, QStringLiteral("1-0-255"));
    QCOMPARE(package.m_beforeStartCmd->m_cmdList.at(1)->m_address, 0x1234);
    QCOMPARE(package.m_endSendCmd->m_cmdList.size(), 1);
    QCOMPARE(package.m_endSendCmd->m_cmdList.at(0)->m_cmdName, QStringLiteral("EndSpecialPack"));
    QCOMPARE(package.m_fileList.size(), 2);
    const FileInfo *f0 = package.m_fileList.at(0);
    QCOMPARE(f0->m_fileName, QStringLiteral("a.bin"));
    QVERIFY(f0->m_isMCUFile);
    QVERIFY(f0->m_isSupportBroadcast);
    QCOMPARE(f0->m_cmdList.size(), 2);
    QCOMPARE(f0->m_cmdList.at(1)->m_cmdName, QStringLiteral("SendFileData"));
    // The second command is checked because its address, 200, differs from the 100 of the first;
    // swapped commands would fail here.
    QCOMPARE(f0->m_cmdList.at(1)->m_address, 200);
    const FileInfo *f1 = package.m_fileList.at(1);
    QCOMPARE(f1->m_fileLabel, QStringLiteral("FPGA_A"));
    QVERIFY(f1->m_isFileAddrNoIncrease);
    QCOMPARE(f1->m_cmdList.size(), 1);

    // -1 is no model the description could give, so a call that returned true without setting the
    // model would be noticed.
    int model = -1;
    QString version;
    LoadProgramAccessor accessor(nullptr);
    QVERIFY(accessor.readXmlFileInfo(dir.filePath("pConfig.xml"), model, version));
    // The package keeps ModuleID as the text "10", while the model number is that text read as
    // hexadecimal: 0x10 is 16.
    QCOMPARE(model, 16);
    QCOMPARE(version, QStringLiteral("V1.2"));
}

void tst_PackageDescription::nestedCommandsAreCollected()
{
    QTemporaryDir dir;
    // The middle command sits one level deeper, inside a BeforeStartCmd that belongs to the file
    // and not to the package.
    const QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DataPackage>\n"
        "  <FileInfo><FileName>a.bin</FileName>\n"
        "    <CommandConfig><CmdName>one</CmdName></CommandConfig>\n"
        "    <BeforeStartCmd><CommandConfig><CmdName>two</CmdName></CommandConfig></BeforeStartCmd>\n"
        "    <CommandConfig><CmdName>three</CmdName></CommandConfig>\n"
        "  </FileInfo>\n"
        "</DataPackage>\n");
    QVERIFY(writeText(dir.filePath("Config.xml"), xml));
    DataPackage package;
    LoadProgramAccessor::getXmlInfo(dir.filePath("Config.xml"), package);
    QCOMPARE(package.m_fileList.size(), 1);
    QStringList names;
    for (const CommandConfig *c : package.m_fileList.at(0)->m_cmdList)
        names << c->m_cmdName;
    // Taking direct children alone would give one, three; adding nested commands afterwards would
    // give one, three, two. The expected order follows from a single pass through the document.
    QCOMPARE(names, (QStringList{"one", "two", "three"}));
    // The description has no such element, yet the holder object exists with an empty list, so
    // callers can follow the pointer without a null check.
    QVERIFY(package.m_endSendCmd->m_cmdList.isEmpty());
    // A ModuleID that is left out reads as "0".
    QCOMPARE(package.m_moduleID, QStringLiteral("0"));
}

void tst_PackageDescription::unreadableDescriptionGivesDefaults()
{
    QTemporaryDir dir;
    // The text breaks off inside the closing tag, after the 5 has already gone by. This separates
    // a reader that keeps partial results from one that drops them.
    QVERIFY(writeText(dir.filePath("Config.xml"), QStringLiteral("<DataPackage><ModuleID>5</Module")));
    DataPackage package;
    package.m_moduleID = QStringLiteral("7");
    LoadProgramAccessor::getXmlInfo(dir.filePath("Config.xml"), package);
    // Neither the 5 from the broken text nor the 7 set beforehand survives: a failed read resets
    // the package instead of leaving it as it was.
    QCOMPARE(package.m_moduleID, QStringLiteral("0"));
    QVERIFY(package.m_fileList.isEmpty());
    // A file that cannot be opened ends in the same defaults as one that breaks off.
    LoadProgramAccessor::getXmlInfo(dir.filePath("missing.xml"), package);
    QCOMPARE(package.m_moduleID, QStringLiteral("0"));
}

// Elements the loader has no use for, as other tools write them, are passed
// over: the description still reads cleanly, with every value it knows.
void tst_PackageDescription::keysOfOtherToolsAreNoFault()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("xConfig.xml"));
    // Foreign elements appear on all three levels: in the package, in the file and in the command.
    // Signature has a child of its own, so passing over an element must include everything inside
    // it, or the reader would lose its place.
    QVERIFY(writeText(path, QStringLiteral(
        "<?xml version=\"1.0\"?>\n<DataPackage><DeviceTypes>Scanner</DeviceTypes><ModuleID>4506</ModuleID>\n"
        "<Signature><Digest>ab12</Digest></Signature>\n"
        "<FileInfo><FileName>rc.bin</FileName><Checksum>0x1F</Checksum>\n"
        "<CommandConfig><CmdName>SendFileData</CmdName><Address>1048576</Address><Comment>main</Comment>"
        "<Data> 1-2 </Data></CommandConfig></FileInfo></DataPackage>\n")));
    DataPackage package;
    DescriptionFault fault;
    QVERIFY(LoadProgramAccessor::getXmlInfo(path, package, &fault));
    QCOMPARE(int(fault.kind), int(DescriptionFault::None));
    QCOMPARE(package.m_fileList.size(), 1);
    QCOMPARE(package.m_fileList.first()->m_cmdList.size(), 1);
    // Address is written in decimal, unlike ModuleID: 1048576 is 0x100000. It stands before the
    // foreign Comment element, and both belong to the same command.
    QCOMPARE(package.m_fileList.first()->m_cmdList.first()->m_address, 0x100000);
}

void tst_PackageDescription::valueRanges_data()
{
    // The field is used twice by the test, as the XML element name and as the name of the Qt
    // property read back, so the spelling must suit both.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    // The address space of a card is 32 bits wide, unsigned.
    QTest::newRow("address 0") << "Address" << "0" << true;
    // The accepted range ends at the largest signed 32-bit value, which valueRanges() also expects
    // as the upper limit in the fault.
    QTest::newRow("address at the top of the int") << "Address" << "2147483647" << true;
    QTest::newRow("address -1") << "Address" << "-1" << false;
    QTest::newRow("address -65536") << "Address" << "-65536" << false;
    // This value still fits an int, so converting the text succeeds and the range check has to
    // refuse it.
    QTest::newRow("address of the lowest int") << "Address" << "-2147483648" << false;
    // Milliseconds of one step: ten minutes at most.
    QTest::newRow("wait 0") << "WaitTime" << "0" << true;
    QTest::newRow("wait of ten minutes") << "WaitTime" << "600000" << true;
    QTest::newRow("wait past ten minutes") << "WaitTime" << "600001" << false;
    // 2000000000 ms is about 23 days and fits an int as well, so the limit of 600000 is what stops
    // it.
    QTest::newRow("wait of 23 days") << "WaitTime" << "2000000000" << false;
    QTest::newRow("wait negative") << "WaitTime" << "-1" << false;
    // The exclusive-mode requests take the time-out cut to 16 bits.
    QTest::newRow("time-out 0") << "TimeOut" << "0" << true;
    QTest::newRow("time-out at the top of 16 bits") << "TimeOut" << "65535" << true;
    // Cut to 16 bits, 65536 would become 0 and 70000 would become 4464, a quite different time-out
    // with no sign of the change. Hence refusal rather than cutting.
    QTest::newRow("time-out past 16 bits") << "TimeOut" << "65536" << false;
    QTest::newRow("time-out 70000") << "TimeOut" << "70000" << false;
    QTest::newRow("time-out -1") << "TimeOut" << "-1" << false;
    QTest::newRow("repetitions 0") << "ExecuteTimes" << "0" << true;
    QTest::newRow("repetitions 255") << "ExecuteTimes" << "255" << true;
    QTest::newRow("repetitions -5") << "ExecuteTimes" << "-5" << false;
    QTest::newRow("repetitions 256") << "ExecuteTimes" << "256" << false;
    QTest::newRow("repetitions a billion") << "ExecuteTimes" << "1000000000" << false;
    // Sent as the reserved byte of every write.
    QTest::newRow("special package id 255") << "SpecialPackID" << "255" << true;
    // In one byte 256 would turn into 0, which is itself an accepted id.
    QTest::newRow("special package id 256") << "SpecialPackID" << "256" << false;
    QTest::newRow("special package id -1") << "SpecialPackID" << "-1" << false;
    // Carried, never read by the loader: another tool's kind, in 16 bits.
    QTest::newRow("never-read type negative") << "CmdFromNoneType" << "-7" << false;
    QTest::newRow("never-read type 0") << "CmdFromNoneType" << "0" << true;
    QTest::newRow("never-read type 65535") << "CmdFromNoneType" << "65535" << true;
    QTest::newRow("never-read type 65536") << "CmdFromNoneType" << "65536" << false;
    QTest::newRow("never-read type -1") << "CmdFromNoneType" << "-1" << false;
    QTest::newRow("never-read type 2147483647") << "CmdFromNoneType" << "2147483647" << false;
}

// A command's numeric field holding a value its range does not take: the
// description is refused with the field, the command and the value; the
// ends of each range still read.
void tst_PackageDescription::valueRanges()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pConfig.xml"));
    // The line breaks matter: the command under test stands on the fifth line, which the fault
    // must report. The command before it is valid and has another name, so naming the wrong owner
    // would be caught.
    QVERIFY(writeText(path, QStringLiteral(
        "<?xml version=\"1.0\"?>\n<DataPackage><ModuleID>10</ModuleID>\n"
        "<FileInfo><FileName>a.bin</FileName>\n"
        "<CommandConfig><CmdName>SendFileData</CmdName><Address>4096</Address><TimeOut>3000</TimeOut>"
        "</CommandConfig>\n"
        "<CommandConfig><CmdName>SoftWareHandshake</CmdName><%1>%2</%1></CommandConfig>\n"
        "</FileInfo></DataPackage>\n").arg(field, value)));
    DataPackage package;
    DescriptionFault fault;
    QCOMPARE(LoadProgramAccessor::getXmlInfo(path, package, &fault), accepted);
    if (accepted) {
        QCOMPARE(int(fault.kind), int(DescriptionFault::None));
        QCOMPARE(package.m_fileList.size(), 1);
        QCOMPARE(package.m_fileList.first()->m_cmdList.size(), 2);
        // An unknown property name gives an invalid QVariant, which converts to 0; the rows with
        // other values are the ones that prove the value arrived.
        QCOMPARE(package.m_fileList.first()->m_cmdList.at(1)->property(qPrintable(field)).toLongLong(),
                 value.toLongLong());
        return;
    }
    QCOMPARE(int(fault.kind), int(DescriptionFault::Value));
    QCOMPARE(fault.fileName, QStringLiteral("pConfig.xml"));
    QCOMPARE(fault.line, qint64(5));
    QCOMPARE(fault.record, QStringLiteral("CommandConfig"));
    // The owner is the CmdName of the command, which the reader has already met, because CmdName
    // comes before the tested field.
    QCOMPARE(fault.owner, QStringLiteral("SoftWareHandshake"));
    QCOMPARE(fault.field, field);
    QCOMPARE(fault.value, value);
    // The message must hold field and value side by side, for example "WaitTime 600001".
    QVERIFY2(fault.reason.contains(field + QLatin1Char(' ') + value), qPrintable(fault.reason));
    // What the loader does with each field: a 32-bit address that must not
    // wrap below 0, a wait of ten minutes, a 16-bit time-out, a byte.
    const QHash<QString, QPair<qint64, qint64>> meant{{"Address", {0, 2147483647}},
                                                      {"WaitTime", {0, 600000}},
                                                      {"TimeOut", {0, 65535}},
                                                      {"ExecuteTimes", {0, 255}},
                                                      {"SpecialPackID", {0, 255}},
                                                      {"CmdFromNoneType", {0, 65535}}};
    QVERIFY(fault.outsideRange);
    // A field missing from the table would give the pair 0 and 0, so a new field in
    // valueRanges_data() needs its limits entered here too.
    QCOMPARE(fault.lowest, meant.value(field).first);
    QCOMPARE(fault.highest, meant.value(field).second);
    // The file and its first command were valid, yet nothing of them is left: a refused
    // description never yields half a package.
    QVERIFY(package.m_fileList.isEmpty());
}

void tst_PackageDescription::carriedValueRanges_data()
{
    // The package's and the file's own fields, and ModuleID, put into the
    // description below; -1 for lowest when the text is no number at all.
    QTest::addColumn<QString>("record");
    // The record decides where carriedValueRanges() places the element, in the package or in the
    // file, and which object it reads the value back from.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<qint64>("lowest");
    QTest::addColumn<qint64>("highest");
    // Typed as qint64 because QFETCH needs the exact type of the column; a plain int in a row
    // would not match.
    const qint64 top = 2147483647;
    // A file's address lies in the card's 32-bit space, as a command's.
    QTest::newRow("file address 0") << "FileInfo" << "Address" << "0" << true << qint64(0) << top;
    QTest::newRow("file address at the top of the int") << "FileInfo" << "Address" << "2147483647" << true
                                                         << qint64(0) << top;
    QTest::newRow("file address -1") << "FileInfo" << "Address" << "-1" << false << qint64(0) << top;
    // The carried counts and kinds: 16 bits.
    QTest::newRow("extension count 0") << "FileInfo" << "ExtendNum" << "0" << true << qint64(0) << qint64(65535);
    QTest::newRow("extension count 65535") << "FileInfo" << "ExtendNum" << "65535" << true << qint64(0)
                                           << qint64(65535);
    QTest::newRow("extension count 65536") << "FileInfo" << "ExtendNum" << "65536" << false << qint64(0)
                                           << qint64(65535);
    QTest::newRow("extension count -1") << "FileInfo" << "ExtendNum" << "-1" << false << qint64(0) << qint64(65535);
    QTest::newRow("extension count 2147483647") << "FileInfo" << "ExtendNum" << "2147483647" << false << qint64(0)
                                                << qint64(65535);
    QTest::newRow("step kind 0") << "DataPackage" << "StepType" << "0" << true << qint64(0) << qint64(65535);
    QTest::newRow("step kind 65535") << "DataPackage" << "StepType" << "65535" << true << qint64(0)
                                     << qint64(65535);
    QTest::newRow("step kind 65536") << "DataPackage" << "StepType" << "65536" << false << qint64(0)
                                     << qint64(65535);
    QTest::newRow("step kind -1") << "DataPackage" << "StepType" << "-1" << false << qint64(0) << qint64(65535);
    QTest::newRow("step kind 2147483647") << "DataPackage" << "StepType" << "2147483647" << false << qint64(0)
                                          << qint64(65535);
    // ModuleID is hexadecimal as the read-back writes it ("abc" for model
    // 0xABC); empty or no number, it would stand for model 0.
    QTest::newRow("module empty") << "DataPackage" << "ModuleID" << "" << false << qint64(-1) << qint64(0);
    QTest::newRow("module no number") << "DataPackage" << "ModuleID" << "xyz" << false << qint64(-1) << qint64(0);
    // A minus sign counts as no number here, not as a number below the range, so no limits are
    // expected in the fault.
    QTest::newRow("module negative") << "DataPackage" << "ModuleID" << "-5" << false << qint64(-1) << qint64(0);
    QTest::newRow("module in hexadecimal letters") << "DataPackage" << "ModuleID" << "abc" << true << qint64(0)
                                                   << qint64(0);
    // For accepted rows the two limits are not looked at, so the zeros have no meaning.
    QTest::newRow("module 4506") << "DataPackage" << "ModuleID" << "4506" << true << qint64(0) << qint64(0);
}

// A field the loader only carries, or the model the package is for, holding
// what no tool writes: the description is refused with the field and the
// value; the ends of each range still read.
void tst_PackageDescription::carriedValueRanges()
{
    QFETCH(QString, record);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    QFETCH(qint64, lowest);
    QFETCH(qint64, highest);
    const QString element = QStringLiteral("<%1>%2</%1>").arg(field, value);
    // Exactly one of the two strings is filled; the other stays empty and leaves no trace in the
    // XML.
    const QString package = record == QLatin1String("DataPackage") ? element : QString();
    const QString file = record == QLatin1String("FileInfo") ? element : QString();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pConfig.xml"));
    QVERIFY(writeText(path, QStringLiteral(
        "<?xml version=\"1.0\"?>\n<DataPackage>%1\n"
        "<FileInfo><FileName>a.bin</FileName>%2\n"
        "<CommandConfig><CmdName>SendFileData</CmdName><Address>4096</Address></CommandConfig>\n"
        "</FileInfo></DataPackage>\n").arg(package.isEmpty() ? QStringLiteral("<ModuleID>10</ModuleID>") : package, file)));
    DataPackage read;
    DescriptionFault fault;
    QCOMPARE(LoadProgramAccessor::getXmlInfo(path, read, &fault), accepted);
    if (accepted) {
        QCOMPARE(int(fault.kind), int(DescriptionFault::None));
        QCOMPARE(read.m_fileList.size(), 1);
        // The casts give both branches the common type QObject, which the conditional operator
        // needs and which is enough for property().
        const QObject *holder = record == QLatin1String("FileInfo") ? static_cast<QObject *>(read.m_fileList.first())
                                                                   : static_cast<QObject *>(&read);
        // Compared as text, which suits both kinds: a number such as 65535 turns back into its
        // digits, and ModuleID "abc" must come back as written.
        QCOMPARE(holder->property(qPrintable(field)).toString(), value);
        return;
    }
    QCOMPARE(int(fault.kind), int(DescriptionFault::Value));
    QCOMPARE(fault.line, qint64(record == QLatin1String("FileInfo") ? 3 : 2));
    QCOMPARE(fault.record, record);
    QCOMPARE(fault.field, field);
    QCOMPARE(fault.value, value);
    QVERIFY(read.m_fileList.isEmpty());
    // A lowest of -1 marks text that is no number. Such a fault has the kind Value too, but
    // outsideRange is false and its limits are not checked.
    QCOMPARE(fault.outsideRange, lowest >= 0);
    if (lowest < 0)
        return;
    QVERIFY2(fault.reason.contains(field + QLatin1Char(' ') + value), qPrintable(fault.reason));
    QCOMPARE(fault.lowest, lowest);
    QCOMPARE(fault.highest, highest);
}

void tst_PackageDescription::folderQuery()
{
    QTemporaryDir dir;
    LoadProgramAccessor accessor(nullptr);
    // Both variables start with recognisable values, because a failed query must leave them
    // untouched, for an empty folder as well as for a missing one.
    int model = 99;
    QString version = QStringLiteral("keep");
    QVERIFY(!accessor.getFileInfo(dir.path(), model, version));
    QVERIFY(!accessor.getFileInfo(dir.filePath("missing"), model, version));
    QCOMPARE(model, 99);
    QCOMPARE(version, QStringLiteral("keep"));
    // The names do not end in Config.xml, so this query takes other .xml names than the suffix
    // looked for in firstDescription(). b.xml is written first to show that the name decides, not
    // the order of creation.
    QVERIFY(writeText(dir.filePath("b.xml"), packageXml("FirstScaleDevice", "1A", {}, {}, {})));
    QVERIFY(writeText(dir.filePath("a.xml"), packageXml("FirstScaleDevice", "zz", {}, {}, {})));
    QVERIFY(accessor.getFileInfo(dir.path(), model, version));
    // getFileInfo() still reports success here, while getXmlInfo() refuses a ModuleID that is no
    // number. A caller cannot tell this 0 from a real model 0.
    QCOMPARE(model, 0); // a.xml, whose ModuleID is no number
    QVERIFY(QFile::remove(dir.filePath("a.xml")));
    QVERIFY(accessor.getFileInfo(dir.path(), model, version));
    // With a.xml gone, the next name is used, and "1A" is read as hexadecimal, 26 in decimal.
    QCOMPARE(model, 0x1A);
}

void tst_PackageDescription::assignmentCopiesDeeply()
{
    DataPackage a;
    a.m_moduleID = QStringLiteral("3");
    auto *file = new FileInfo;
    file->m_fileName = QStringLiteral("f");
    file->m_cmdList.append(new CommandConfig);
    file->m_cmdList.first()->m_cmdName = QStringLiteral("SendFileData");
    a.m_fileList.append(file);
    a.m_endSendCmd->m_cmdList.append(new CommandConfig);
    DataPackage b;
    // Declared first and assigned afterwards, so that the assignment operator runs; DataPackage b
    // = a would ask for a copy constructor instead.
    b = a;
    QCOMPARE(b.m_moduleID, QStringLiteral("3"));
    QCOMPARE(b.m_fileList.size(), 1);
    // The pointers must differ for the file and again for its command. With a shared object, a
    // change made through one package would appear in the other.
    QVERIFY(b.m_fileList.first() != a.m_fileList.first());
    QVERIFY(b.m_fileList.first()->m_cmdList.first() != a.m_fileList.first()->m_cmdList.first());
    QCOMPARE(b.m_fileList.first()->m_cmdList.first()->m_cmdName, QStringLiteral("SendFileData"));
    QCOMPARE(b.m_endSendCmd->m_cmdList.size(), 1);
    // QObject itself cannot be copied, so the assignment works field by field, and b must still
    // have its object name afterwards.
    QCOMPARE(b.objectName(), QStringLiteral("DataPackage"));
}

void tst_PackageDescription::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "app.bin" << true;
    QTest::newRow("dots inside") << "app.v1.bin" << true;
    // Two dots are harmless within a name, so the rule cannot simply refuse any text that contains
    // them.
    QTest::newRow("two dots inside") << "app..bin" << true;
    QTest::newRow("parent") << "../x.bin" << false;
    // This name has no separator, so looking for slashes would not catch it; it stands for the
    // parent folder and needs a test of its own.
    QTest::newRow("dot dot alone") << ".." << false;
    QTest::newRow("sub folder") << "sub/x.bin" << false;
    // The C++ literal holds a single backslash. It is refused on all platforms, also where it is
    // an ordinary character in file names.
    QTest::newRow("backslash") << "sub\\x.bin" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_PackageDescription::fileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(LoadProgramAccessor::isPlainFileName(name), accepted);
    if (accepted)
        return;
    LoadProgramAccessor accessor(nullptr);
    // The path starts out filled, so that the check below can see it being cleared; a caller must
    // not go on with an old path after a failure.
    QString temp = QStringLiteral("/nonexistent/keep");
    QVERIFY(!accessor.rcFile(name, temp));
    QVERIFY(temp.isEmpty());
}

void tst_PackageDescription::rcFileDeletesEarlierCopy()
{
    QTemporaryDir dir;
    // The two files differ in length, 100 and 50 bytes, so the size alone tells which one a copy
    // was made from.
    QVERIFY(writeProgram(dir.path(), "a.bin", patternBytes(100)));
    QVERIFY(writeProgram(dir.path(), "b.bin", patternBytes(50)));
    QVERIFY(writeText(dir.filePath("Config.xml"), packageXml("FirstScaleDevice", "0", {}, {}, {})));
    // The order counts: update() has to run before rcFile(), which is given bare names and looks
    // for them in the folder that update() has set.
    LoadProgramAccessor accessor(nullptr);
    // An empty package loads at once and sets the package folder.
    QCOMPARE(accessor.update(dir.path()), 4);
    QString temp;
    QVERIFY(accessor.rcFile(QStringLiteral("a.bin"), temp));
    QVERIFY(!temp.startsWith(dir.path()));
    QVERIFY(temp.endsWith(QStringLiteral("a.bin_dn")));
    QFile first(temp);
    QVERIFY(first.open(QIODevice::ReadOnly));
    // The copy holds the bytes as they were handed to writeProgram().
    QCOMPARE(first.readAll(), patternBytes(100));
    // Closed before the next call, because Windows does not delete a file that is still open.
    first.close();
    // rcFile() uses its second argument both ways: the path passed in names the earlier copy to
    // delete, and the new path replaces it. The old one is kept here to check that it is gone.
    const QString earlier = temp;
    QVERIFY(accessor.rcFile(QStringLiteral("b.bin"), temp));
    QVERIFY(!QFile::exists(earlier));
    QCOMPARE(QFileInfo(temp).size(), qint64(50));
    // Nothing readable is written into the package folder.
    QVERIFY(!QFile::exists(dir.filePath("a.bin_dn")));
    // A copy outside the private folder is never deleted.
    QString outside = dir.filePath("a.bin");
    QVERIFY(accessor.rcFile(QStringLiteral("b.bin"), outside));
    // The path passed in was the program file itself, which has to survive the call.
    QVERIFY(QFile::exists(dir.filePath("a.bin")));
}

// The GUI-less main creates a QCoreApplication, so the tests run without a display. The moc output
// is included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(tst_PackageDescription)
#include "tst_packagedescription.moc"
