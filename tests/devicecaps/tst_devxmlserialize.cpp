/*
 * Runs the DevXmlserialize singleton on real files: tests write small descriptions into a
 * temporary folder, load it, and compare the resulting map, which is keyed by version and model. A
 * second folder, the user's, is read after the first and can replace its entries, but a
 * description there is refused whole when a value is mistyped or out of range. Expected warnings
 * belong to the result and have to be announced before the load that causes them. The singleton
 * and the user folder setting are shared by the whole process, so both are reset around each test.
 */
#include "orvantatestpaths.h"
#include "capabilityfolder.h"
#include "devicecapability.h"
#include "devxmlserialize.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Replaces a file that already exists. The folder has to be there first, which is why tests create
// "user" before writing into it. A failed open is recorded but returns only from this helper, so
// the calling test runs on without the file.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// The version is passed as text so that rows can give unfit ones such as "4.4x" or "nan". The
// model is written as the full int, so 70000 reaches the reader unshortened. The body goes in as
// it stands, after ModelID, and must be well-formed XML itself.
QByteArray capability(const QByteArray &version, int modelId, const QByteArray &name, const QByteArray &body = {})
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability>\n  <Version>" + version + "</Version>\n  <Name>"
        + name + "</Name>\n  <ModelID>" + QByteArray::number(modelId) + "</ModelID>\n" + body + "</DeviceCapability>\n";
}

} // namespace

class tst_DevXmlserialize : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function and, where there is a data table,
    // around each of its rows.
    void init();
    void cleanup();
    void emptyOrMissingFolder();
    void keysAndOrder();
    void subRecordsFromFile();
    void skippedFiles();
    void loadingTwiceKeepsOneEntryPerKey();
    void currentDirectoryUntouched();
    void shippedDescriptions();
    void userFolderWins_data();
    void userFolderWins();
    void unfitUserDescriptionIsLeftOut_data();
    void unfitUserDescriptionIsLeftOut();
    void userValueRanges_data();
    void userValueRanges();
    void nestedSubRecords_data();
    void nestedSubRecords();

private:
    // Replaced by init(), and the folder held before is deleted with its files at that moment, so
    // no row sees the files of another.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The map holds bare pointers. Tests neither delete the records nor use them after
    // deleteInstance().
    QMap<ST_DeviceTypeKey, DeviceCapability *> load()
    {
        DevXmlserialize::getInstance()->loadDevicesFromXML(m_dir->path());
        return DevXmlserialize::getInstance()->getDeviceCapMap();
    }
};

void tst_DevXmlserialize::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Names a folder that does not exist, so descriptions installed for the person running the
    // tests cannot enter the map. Tests that need a user folder create one and set it themselves.
    setUserCapabilityFolderForTesting(m_dir->filePath(QStringLiteral("user-absent")));
}

void tst_DevXmlserialize::cleanup()
{
    // Also runs after a failed test, so the next one starts with a new singleton and without the
    // records loaded here.
    DevXmlserialize::deleteInstance();
    setUserCapabilityFolderForTesting(QString());
}

void tst_DevXmlserialize::emptyOrMissingFolder()
{
    QVERIFY(load().isEmpty());
    writeFile(path("readme.txt"), "nothing");
    QVERIFY(load().isEmpty());
    // Has to come before the call that logs the warning. It also makes the test fail if the
    // warning never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("capability folder cannot be read"));
    DevXmlserialize::getInstance()->loadDevicesFromXML(path("absent"));
    QVERIFY(DevXmlserialize::getInstance()->getDeviceCapMap().isEmpty());
}

void tst_DevXmlserialize::keysAndOrder()
{
    // Four files give three keys. b.xml and c.xml share version 1.5 and model 4355, and as files
    // are read in name order, c.xml replaces what b.xml gave. The map is ordered by version, so
    // 1.5 comes before 1.6 although a.xml was read first.
    writeFile(path("a.xml"), capability("1.6", 4355, "sixteen"));
    writeFile(path("b.xml"), capability("1.5", 4355, "fifteen first"));
    writeFile(path("c.xml"), capability("1.5", 4355, "fifteen later"));
    // In the program's own folder an oversized model is shortened, not refused: 70000 - 65536 =
    // 4464. The user's folder is stricter, as userValueRanges() shows.
    writeFile(path("d.xml"), capability("4.4000001", 70000, "wide"));
    const auto map = load();
    QCOMPARE(map.size(), 3);
    const QList<ST_DeviceTypeKey> keys = map.keys();
    QCOMPARE(keys.at(0).version, 1.5);
    QCOMPARE(keys.at(0).modelId, 4355);
    QCOMPARE(map.first()->Name, QStringLiteral("fifteen later"));
    QCOMPARE(keys.at(1).version, 1.6);
    // QCOMPARE allows doubles to differ by about one part in 10^12, so an unrounded 4.4000001
    // would not pass as 4.4.
    QCOMPARE(keys.at(2).version, 4.4); // six significant digits
    QCOMPARE(keys.at(2).modelId, 4464); // low 16 bits of 70000

    // A key left at its defaults carries version 45, so setting the model alone does not give a
    // key for version 0.
    ST_DeviceTypeKey defaults;
    QCOMPARE(defaults.version, 45.0);
    QCOMPARE(defaults.modelId, 0);
}

void tst_DevXmlserialize::subRecordsFromFile()
{
    writeFile(path("m.xml"),
              capability("2", 24833, "KivomaxHD",
                         "  <sendProperty>\n    <NetPortCount>4</NetPortCount>\n  </sendProperty>\n"
                         "  <ProgramProperty>\n    <Content>MCU#9000000|FPGA#8000000</Content>\n  </ProgramProperty>\n"
                         "  <windowProperty>\n    <WindowCount>3</WindowCount>\n  </windowProperty>\n"));
    const auto map = load();
    QCOMPARE(map.size(), 1);
    DeviceCapability *cap = map.first();
    // The object name is set for a kind that the file gives and stays empty for the others, as
    // m_color shows below.
    QCOMPARE(cap->m_sendProperty->objectName(), QStringLiteral("sendProperty"));
    QCOMPARE(cap->m_sendProperty->getNetCount(), 4);
    QVERIFY(cap->m_sendProperty->EnableNet);
    // Loading has already split the content into units. Another initData() here would append them
    // a second time.
    QCOMPARE(cap->m_programProperty->m_programUnits.size(), 2);
    QCOMPARE(cap->m_programProperty->m_programUnits.at(1).address, QStringLiteral("8000000"));
    QCOMPARE(cap->m_windowProperty->WindowCount, 3);
    // Kinds the file does not give keep their defaults.
    QVERIFY(cap->m_color->objectName().isEmpty());
    QCOMPARE(cap->m_resolutionParam->maxWidthResolution, 3840);

    // Loading a description without input counts leaves nothing to list, so the derived map stays
    // empty.
    cap->initDataForVideoSourceInput();
    QVERIFY(cap->m_videoSourceMap.isEmpty());
}

// Files are passed over in two ways. A name that does not end in lower-case .xml, a hidden file
// and a folder are ignored without a word, while a file that is picked up but cannot be parsed
// logs two warnings, one from the reader and one from the folder scan.
void tst_DevXmlserialize::skippedFiles()
{
    writeFile(path("good.xml"), capability("1", 4356, "QS16"));
    writeFile(path("upper.XML"), capability("1", 1, "upper case name"));
    writeFile(path(".hidden.xml"), capability("1", 2, "hidden"));
    writeFile(path("notes.txt"), capability("1", 3, "not an xml name"));
    writeFile(path("broken.xml"), "this is no XML");
    // Sixty bytes cover the XML declaration, the opening DeviceCapability tag and the indent after
    // it, so the root element is never closed.
    writeFile(path("cut.xml"), capability("1", 5, "cut").left(60));
    QVERIFY(QDir(m_dir->path()).mkdir("folder.xml"));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("loadXml .*broken.xml"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("capability file skipped: .*broken.xml"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("loadXml .*cut.xml"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("capability file skipped: .*cut.xml"));
    const auto map = load();
    QCOMPARE(map.size(), 1);
    QCOMPARE(map.first()->Name, QStringLiteral("QS16"));
}

void tst_DevXmlserialize::loadingTwiceKeepsOneEntryPerKey()
{
    writeFile(path("a.xml"), capability("1", 4353, "HDMICard"));
    const auto first = load();
    DeviceCapability *earlier = first.first();
    const auto second = load();
    QCOMPARE(second.size(), 1);
    // A reload builds new records instead of updating the old ones, so a pointer kept from the
    // first load goes on showing the old values.
    QVERIFY(second.first() != earlier);
    QCOMPARE(earlier->Name, QStringLiteral("HDMICard")); // still valid for holders of the first copy
}

void tst_DevXmlserialize::currentDirectoryUntouched()
{
    writeFile(path("a.xml"), capability("1", 4353, "HDMICard"));
    // The working directory belongs to the whole process, so a loader that moved it would shift
    // relative paths everywhere else. Both ways out are checked: a normal load and one that stops
    // at an unreadable folder.
    const QString before = QDir::currentPath();
    load();
    QCOMPARE(QDir::currentPath(), before);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("capability folder cannot be read"));
    DevXmlserialize::getInstance()->loadDevicesFromXML(path("absent"));
    QCOMPARE(QDir::currentPath(), before);
}

void tst_DevXmlserialize::shippedDescriptions()
{
    // Every description shipped with the programs reads without a problem.
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        // QFAIL leaves only the handler, so loading continues and further messages are reported as
        // well. Even an informational message counts as a failure.
        if (type != QtDebugMsg)
            QFAIL(qPrintable(msg));
    });
    // The user folder is absent here too, so its absence has to pass without a message.
    DevXmlserialize::getInstance()->loadDevicesFromXML(ORVANTA_DEVICES_DIR);
    // Put back before the checks below, because a failing one returns from the test at once and
    // would leave this handler installed for later tests.
    qInstallMessageHandler(previous);
    const auto map = DevXmlserialize::getInstance()->getDeviceCapMap();
    QCOMPARE(map.size(), 36);
    QSet<int> models;
    for (DeviceCapability *cap : map) {
        QVERIFY(!cap->Name.isEmpty());
        // Offered with the Chinese and with every other interface language.
        QCOMPARE(cap->Country, 2);
        // Outputs only where the model's count is known: the WU9's two
        // coaxial ports; no other model has a stated output.
        const sendProperty *send = cap->m_sendProperty;
        const bool wu9 = cap->ModelID == 29442;
        QCOMPARE(send->getCoaxialCount(), wu9 ? 2 : -1);
        QCOMPARE(send->EnableCoaxial, wu9);
        QCOMPARE(send->getNetCount(), -1);
        QVERIFY(!send->EnableNet);
        QCOMPARE(send->getFibreCount(), -1);
        QVERIFY(!send->EnableFibre);
        models.insert(cap->ModelID);
    }
    // As many models as records: no two shipped descriptions share a model number, not even under
    // different versions.
    QCOMPARE(models.size(), 36);
    QVERIFY(models.contains(29442));
}

// Names are listed in map order, by version and then by model. Version 5.0 is a key of its own, so
// "Shipped" stays and "Maker" comes last; model 4357 falls between 4355 and 4359.
void tst_DevXmlserialize::userFolderWins_data()
{
    QTest::addColumn<QByteArray>("userFile");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("no user folder") << QByteArray() << QStringList{"Other", "Shipped"};
    QTest::newRow("same model and version")
        << capability("4.4", 4359, "Maker") << QStringList{"Other", "Maker"};
    QTest::newRow("same model, newer version")
        << capability("5.0", 4359, "Maker") << QStringList{"Other", "Shipped", "Maker"};
    QTest::newRow("another model") << capability("4.4", 4357, "Maker") << QStringList{"Other", "Maker", "Shipped"};
}

// An installer's description in the user's folder is read after the
// program's own and replaces it for the same model and version.
void tst_DevXmlserialize::userFolderWins()
{
    QFETCH(QByteArray, userFile);
    QFETCH(QStringList, names);
    writeFile(path("z.xml"), capability("4.4", 4359, "Shipped"));
    writeFile(path("a.xml"), capability("4.4", 4355, "Other"));
    // A null array stands for the row without a user folder, where the absent path set by init()
    // stays in force.
    if (!userFile.isNull()) {
        QVERIFY(QDir().mkpath(path("user")));
        setUserCapabilityFolderForTesting(path("user"));
        // Shares its file name with the program's a.xml, which describes another model. "Other"
        // must survive, as entries are replaced by version and model, not by file name. It also
        // sorts before z.xml, so "Maker" can win only if the program's folder is read completely
        // first.
        writeFile(path("user/a.xml"), userFile);
    }
    QStringList read;
    for (DeviceCapability *cap : load())
        read << cap->Name;
    QCOMPARE(read, names);
}

void tst_DevXmlserialize::unfitUserDescriptionIsLeftOut_data()
{
    QTest::addColumn<QByteArray>("userFile");
    // Whether the value does not fit its type, which the reader reports too.
    QTest::addColumn<bool>("mistyped");
    QTest::addColumn<QStringList>("names");
    QByteArray letters = capability("4.4", 4357, "Maker");
    // capability() takes the model as an int, so text that is no number has to be put in
    // afterwards.
    letters.replace("<ModelID>4357</ModelID>", "<ModelID>abc</ModelID>");
    QTest::newRow("model abc") << letters << true << QStringList{"Other", "Shipped"};
    QTest::newRow("version mistyped") << capability("4.4x", 4357, "Maker") << true << QStringList{"Other", "Shipped"};
    QTest::newRow("flag mistyped")
        << capability("4.4", 4357, "Maker", "  <IsSupportTovel>maybe</IsSupportTovel>\n") << true
        << QStringList{"Other", "Shipped"};
    // A readable number that is below -1: the reader has nothing to report, and only the refusal
    // is logged.
    QTest::newRow("network ports -4")
        << capability("4.4", 4357, "Maker", "  <sendProperty>\n    <NetPortCount>-4</NetPortCount>\n  </sendProperty>\n")
        << false << QStringList{"Other", "Shipped"};
    QTest::newRow("coaxial ports -2")
        << capability("4.4", 4357, "Maker", "  <sendProperty>\n    <CoaxialCount>-2</CoaxialCount>\n  </sendProperty>\n")
        << false << QStringList{"Other", "Shipped"};
    // This is 2 to the power of 64, one more than the largest unsigned 64-bit number, so the
    // conversion itself fails and the row counts as mistyped.
    QTest::newRow("ports beyond 64 bits")
        << capability("4.4", 4357, "Maker",
                      "  <sendProperty>\n    <NetPortCount>18446744073709551616</NetPortCount>\n  </sendProperty>\n")
        << true << QStringList{"Other", "Shipped"};
    // -1 says the model has no such output; a count is taken.
    QTest::newRow("network ports -1 taken")
        << capability("4.4", 4357, "Maker", "  <sendProperty>\n    <NetPortCount>-1</NetPortCount>\n  </sendProperty>\n")
        << false << QStringList{"Other", "Maker", "Shipped"};
    QTest::newRow("network ports 4 taken")
        << capability("4.4", 4357, "Maker", "  <sendProperty>\n    <NetPortCount>4</NetPortCount>\n  </sendProperty>\n")
        << false << QStringList{"Other", "Maker", "Shipped"};
}

// A maker's description in the user's folder whose values do not fit is
// named in the log and left out whole; the program's own stay.
void tst_DevXmlserialize::unfitUserDescriptionIsLeftOut()
{
    QFETCH(QByteArray, userFile);
    QFETCH(bool, mistyped);
    QFETCH(QStringList, names);
    writeFile(path("z.xml"), capability("4.4", 4359, "Shipped"));
    writeFile(path("a.xml"), capability("4.4", 4355, "Other"));
    QVERIFY(QDir().mkpath(path("user")));
    setUserCapabilityFolderForTesting(path("user"));
    writeFile(path("user/a.xml"), userFile);
    // Taken from the expected names, so that a row cannot contradict itself about whether the file
    // is accepted.
    const bool refused = !names.contains(QStringLiteral("Maker"));
    // A mistyped value logs two warnings, the reader's and the refusal; a value that is merely out
    // of range logs the second alone.
    if (mistyped)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("loadXml .*user/a.xml"));
    if (refused)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("device description refused: .*user/a.xml"));
    QStringList read;
    for (DeviceCapability *cap : load())
        read << cap->Name;
    QCOMPARE(read, names);
}

// Rows sit on both sides of the limits: models 1 and 65534 are taken while 0 and 65535 are not,
// 255 network ports pass and 256 fibre ports do not, and a width of 65535 passes but 65536 does
// not.
void tst_DevXmlserialize::userValueRanges_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<int>("model");
    QTest::addColumn<QByteArray>("body");
    // Empty when the description is taken: the field and the value the
    // refusal names otherwise.
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QStringList>("names");
    const QStringList taken{"Other", "Maker", "Shipped"};
    const QStringList left{"Other", "Shipped"};
    auto send = [](const QByteArray &inner) -> QByteArray { return "  <sendProperty>\n" + inner + "  </sendProperty>\n"; };
    // Model ids are 16 bits: -1 and 99999999 would be models 65535 and
    // 57599, and 4359 + 65536 would replace the shipped 4359.
    QTest::newRow("model -1") << QByteArray("4.4") << -1 << QByteArray() << QStringLiteral("ModelID -1") << left;
    QTest::newRow("model 99999999") << QByteArray("4.4") << 99999999 << QByteArray() << QStringLiteral("ModelID 99999999") << left;
    QTest::newRow("model wrapping onto the shipped one")
        << QByteArray("4.4") << 4359 + 65536 << QByteArray() << QStringLiteral("ModelID 69895") << left;
    // 0 and 65535 are what the programs hold for a model not read yet and
    // for a card that gave no answer.
    QTest::newRow("model 65535") << QByteArray("4.4") << 65535 << QByteArray() << QStringLiteral("ModelID 65535")
                                 << left;
    QTest::newRow("model 65536") << QByteArray("4.4") << 65536 << QByteArray() << QStringLiteral("ModelID 65536")
                                 << left;
    QTest::newRow("model 0") << QByteArray("4.4") << 0 << QByteArray() << QStringLiteral("ModelID 0") << left;
    QTest::newRow("model 65534 taken") << QByteArray("4.4") << 65534 << QByteArray() << QString()
                                       << QStringList{"Other", "Shipped", "Maker"};
    QTest::newRow("model 1 taken") << QByteArray("4.4") << 1 << QByteArray() << QString()
                                   << QStringList{"Maker", "Other", "Shipped"};
    // The text nan reads as a valid double, so the type check does not stop it. Being neither
    // smaller nor larger than any number, it would have no place in a map ordered by version.
    QTest::newRow("version nan") << QByteArray("nan") << 4357 << QByteArray() << QStringLiteral("Version nan") << left;
    QTest::newRow("version inf") << QByteArray("inf") << 4357 << QByteArray() << QStringLiteral("Version inf") << left;
    QTest::newRow("version -4.6") << QByteArray("-4.6") << 4357 << QByteArray() << QStringLiteral("Version -4.6") << left;
    // Keys order by version first.
    QTest::newRow("version 0 taken") << QByteArray("0") << 4357 << QByteArray() << QString()
                                     << QStringList{"Maker", "Other", "Shipped"};
    // Fits an int, so the limit on ports has to catch it, not the conversion.
    QTest::newRow("network ports 2147483647")
        << QByteArray("4.4") << 4357 << send("    <NetPortCount>2147483647</NetPortCount>\n")
        << QStringLiteral("NetPortCount 2147483647") << left;
    QTest::newRow("fibre ports 256") << QByteArray("4.4") << 4357 << send("    <FibreCount>256</FibreCount>\n")
                                     << QStringLiteral("FibreCount 256") << left;
    QTest::newRow("network ports 255 taken")
        << QByteArray("4.4") << 4357 << send("    <NetPortCount>255</NetPortCount>\n") << QString() << taken;
    QTest::newRow("width -1920") << QByteArray("4.4") << 4357
                                 << send("    <Width>-1920</Width>\n    <Height>1080</Height>\n") << QStringLiteral("Width -1920")
                                 << left;
    // The width is valid here, so the refusal has to name Height, the field that is wrong.
    QTest::newRow("height 0") << QByteArray("4.4") << 4357
                              << send("    <Width>1920</Width>\n    <Height>0</Height>\n") << QStringLiteral("Height 0") << left;
    QTest::newRow("width 65536") << QByteArray("4.4") << 4357
                                 << send("    <Width>65536</Width>\n    <Height>1</Height>\n") << QStringLiteral("Width 65536")
                                 << left;
    QTest::newRow("size 65535 by 1 taken")
        << QByteArray("4.4") << 4357 << send("    <Width>65535</Width>\n    <Height>1</Height>\n") << QString()
        << taken;
    // A file that gives no size leaves the card's size unknown.
    QTest::newRow("no size taken") << QByteArray("4.4") << 4357 << send("    <NetPortCount>4</NetPortCount>\n")
                                   << QString() << taken;
}

// A maker's description in the user's folder holding a value its field
// cannot mean is left out whole, the file, field and value named; the ends
// of each range are taken.
void tst_DevXmlserialize::userValueRanges()
{
    QFETCH(QByteArray, version);
    QFETCH(int, model);
    QFETCH(QByteArray, body);
    QFETCH(QString, refusal);
    QFETCH(QStringList, names);
    writeFile(path("z.xml"), capability("4.4", 4359, "Shipped"));
    writeFile(path("a.xml"), capability("4.4", 4355, "Other"));
    QVERIFY(QDir().mkpath(path("user")));
    setUserCapabilityFolderForTesting(path("user"));
    writeFile(path("user/a.xml"), capability(version, model, "Maker", body));
    // The warning must carry the field and value of this row. They are escaped because the dot in
    // "Version -4.6" would otherwise match any character. Rows that are taken are judged by the
    // names alone.
    if (!refusal.isEmpty())
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("device description refused: .*user/a.xml "
                                                + QRegularExpression::escape(refusal) + " lies outside"));
    QStringList read;
    for (DeviceCapability *cap : load())
        read << cap->Name;
    QCOMPARE(read, names);
}

void tst_DevXmlserialize::nestedSubRecords_data()
{
    QTest::addColumn<bool>("usersOwn");
    QTest::addColumn<int>("netPorts");
    QTest::newRow("program's folder") << false << 4;
    QTest::newRow("user's folder, taken") << true << 4;
    // Refused, so destroyed as soon as it is read.
    QTest::newRow("user's folder, refused") << true << -4;
}

// Elements nested inside another sub-record's element are taken as their
// own kinds; the record owns each once, so that it is destroyed cleanly.
void tst_DevXmlserialize::nestedSubRecords()
{
    QFETCH(bool, usersOwn);
    QFETCH(int, netPorts);
    // Nested three deep: windowProperty inside ProgramProperty inside sendProperty, each of which
    // must still end up as the record's own part.
    const QByteArray body = "  <sendProperty>\n    <NetPortCount>" + QByteArray::number(netPorts)
        + "</NetPortCount>\n    <ProgramProperty>\n      <Content>MCU#9000000|FPGA#8000000</Content>\n"
          "      <windowProperty>\n        <WindowCount>3</WindowCount>\n      </windowProperty>\n"
          "    </ProgramProperty>\n  </sendProperty>\n";
    QString file = path("a.xml");
    if (usersOwn) {
        QVERIFY(QDir().mkpath(path("user")));
        setUserCapabilityFolderForTesting(path("user"));
        file = path("user/a.xml");
    }
    writeFile(file, capability("4.4", 4357, "Nested", body));
    // Of the counts used here only -4 lies below -1, and it occurs only with the user's folder,
    // where ranges are checked.
    const bool refused = netPorts < -1;
    if (refused)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("device description refused: .*user/a.xml"));
    const auto map = load();
    QCOMPARE(map.size(), refused ? 0 : 1);
    if (!refused) {
        DeviceCapability *cap = map.first();
        QCOMPARE(cap->m_sendProperty->getNetCount(), 4);
        QCOMPARE(cap->m_programProperty->m_programUnits.size(), 2);
        QCOMPARE(cap->m_windowProperty->WindowCount, 3);
        // A part still parented to the element that enclosed it would be destroyed with that one
        // instead of with the record. The casts give the list a single element type.
        for (const QObject *taken : {static_cast<QObject *>(cap->m_sendProperty),
                                     static_cast<QObject *>(cap->m_programProperty),
                                     static_cast<QObject *>(cap->m_windowProperty)})
            QCOMPARE(taken->parent(), cap);
    }
    // Destroys the records inside the test, so a part that is owned twice shows up in this row.
    // cleanup() calls it again, so it must also work when no instance is left.
    DevXmlserialize::deleteInstance();
}

QTEST_GUILESS_MAIN(tst_DevXmlserialize)
#include "tst_devxmlserialize.moc"
