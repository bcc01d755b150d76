/*
 * Runs ReceivingCardFiles and its callers against a FakeLinkProxy, which records requests in place
 * of real hardware. Most tests build packages under a temporary application folder, hand cabinets
 * that name them to a ReceivingCardFiles, and compare the recorded requests, the hook calls and
 * the signals with what is expected. Dialogs, status lines and saves are replaced by hooks that
 * append to local lists, so nothing waits for a user. The link and the accessor are built anew for
 * each run, while both temporary folders and the cabinet library last for the whole class. The
 * factory reset checks use neither packages nor the link.
 */
#include "../project/archivebuilder.h"
#include "fakelinkproxy.h"
#include "send/cabinetparamupdate.h"
#include "send/colourcabinetchain.h"
#include "send/factoryresetworkflow.h"
#include "send/receivingcardfiles.h"

#include "cabinetlib/managecabinets.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "scannercardfileaccessor.h"
#include "scannercardfilemanager.h"
#include "custommessagebox.h"
#include "savefault.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

// Receiving-card packages and the parameter update against the fake link:
// which packages a send collects and in which order, the paths a project may
// name, the packages that cannot be used, and when the update asks for a
// package; the factory reset's question and waits.
namespace {
const QString Port = QStringLiteral("COM3");
// The address binOf() stamps on its block. collectsByPathInAscendingOrder() picks out the writes
// that carry package data by the same address, so the two must stay equal.
constexpr quint32 ConfigBlock = 0x03000000;

// How the package of an unusablePackages() row is broken; the switch there builds one file for
// each value.
enum class Kind { Garbage, NoBin, BadBin, NestedBadBin };
} // namespace

// Needed for Kind to be a test data column. The macro has to stand outside the unnamed namespace
// and before the first addColumn<Kind>() or QFETCH.
Q_DECLARE_METATYPE(Kind)

class TestCardFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void packagePathStaysInside_data();
    void packagePathStaysInside();
    void collectsByPathInAscendingOrder();
    void unusablePackages_data();
    void unusablePackages();
    void parameterUpdate_data();
    void parameterUpdate();
    void readBackKeepsTheReplacedPackageWhenThePackFails();
    void resetQuestionAndWait();
    void pluginReports_data();
    void pluginReports();

private:
    // Cabinets with the same uuid count as one type. The default makes all cabinets of a test
    // alike unless it passes another value, as the "two types" row does.
    CabinetInfo *cabinet(quint8 device, quint8 port, quint16 card, const QString &path, const QString &uuid = "u");
    QString writePackage(const QString &name, const QMap<QString, QByteArray> &entries);
    QString binOf(const QByteArray &data);
    ReceivingCardFiles::Hooks deviceHooks();

    // Stands in for the application data folder. Packages written by one test stay there for the
    // later ones, so each test uses its own package names.
    QTemporaryDir m_appData;
    QTemporaryDir m_tmp;
    std::unique_ptr<FakeLinkProxy> m_proxy;
    // Works through the raw pointer of m_proxy. It is declared after the proxy, so it is also
    // destroyed before it.
    std::unique_ptr<ScannerCardFileAccessor> m_accessor;
    // Owns what cabinet() hands out; the pointers are valid until cleanup() of the same run.
    QList<CabinetInfo *> m_cabinets;
    // The hooks hand out pointers to these two, so they are members and outlive every
    // ReceivingCardFiles a test creates.
    DeviceBaseInfo m_device0{0x6101, Port, 0, false, 4};
    DeviceBaseInfo m_device1{0x6101, Port, 1, false, 4};
};

// Both devices known, each with more cards than the tests select, so that
// every cabinet is written on its own.
ReceivingCardFiles::Hooks TestCardFiles::deviceHooks()
{
    ReceivingCardFiles::Hooks hooks;
    hooks.devices = [this] { return QList<DeviceBaseInfo *>{&m_device0, &m_device1}; };
    // Port 0 carries five cards on either device. No test selects that many on one device, which
    // is what keeps the writes addressed to single cards.
    hooks.portLoading = [](DeviceBaseInfo *) { return QMap<int, int>{{0, 5}}; };
    return hooks;
}

void TestCardFiles::initTestCase()
{
    QVERIFY(m_appData.isValid() && m_tmp.isValid());
    // The cabinet library and the settings stay in the test's own folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_tmp.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_tmp.filePath(QStringLiteral("config"))));
    // QDir::tempPath() follows TMPDIR on Unix, so the search for leftover working folders in
    // unusablePackages() sees only this test's folder. All three variables are set before any test
    // first asks for the ManageCabinets instance.
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    // Registers the type under its name so that a queued signal can carry it.
    qRegisterMetaType<void *>("void*");
    // Opening a file for writing does not create its folder, and the garbage package is written
    // straight into this one.
    QVERIFY(QDir(m_appData.path()).mkpath(QStringLiteral("Cabinets")));
}

void TestCardFiles::cleanupTestCase()
{
    // The instance is shared by all tests and rows, so it goes once at the very end and not in
    // cleanup().
    ManageCabinets::destroyInstance();
}

void TestCardFiles::init()
{
    // Qt Test calls this before every data row too, so each row starts with an empty request list
    // and no memory contents from the row before.
    m_proxy.reset(new FakeLinkProxy);
    m_proxy->start();
    // Four receiving cards: 0 and 1 on port 0 of devices 0 and 1. A test that addresses any other
    // card has to add it first.
    for (quint8 device = 0; device < 2; ++device)
        for (quint16 card = 0; card < 2; ++card)
            m_proxy->memory().addCard(SimulatedCardMemory::receiver(Port, device, 0, card));
    m_accessor.reset(new ScannerCardFileAccessor(m_proxy.get()));
}

void TestCardFiles::cleanup()
{
    // The accessor goes first because it still points at the proxy. The proxy is then stopped
    // before it is deleted.
    m_accessor.reset();
    m_proxy->stop();
    m_proxy.reset();
    qDeleteAll(m_cabinets);
    // qDeleteAll() leaves the dangling pointers in the list; without this line the next cleanup()
    // would delete them a second time.
    m_cabinets.clear();
}

CabinetInfo *TestCardFiles::cabinet(quint8 device, quint8 port, quint16 card, const QString &path,
                                    const QString &uuid)
{
    const DeviceBaseInfo owner(0x6101, Port, qint8(device), false, 4);
    auto *c = new CabinetInfo;
    c->setDeviceinfo(&owner);
    c->setUnPortID(qint8(port));
    c->setUnConnectID(card);
    c->setCabinetConfigPath(path);
    c->setStrUuid(uuid);
    // Ownership passes to the list here, so callers can create cabinets inline in an argument list
    // and never delete them.
    m_cabinets << c;
    return c;
}

QString TestCardFiles::binOf(const QByteArray &data)
{
    // The block's total size counts its head as well as the data: 160 data bytes give HeadSize +
    // 160.
    HWBinDataBlockInfo block(HWBinDataBlockInfo::HeadSize + data.size(), HWBinDataBlockInfo::RegisterDataType,
                             int(ConfigBlock), data.size(), 1000, data);
    // Every call uses this one file name, so a caller reads the bytes it needs before calling
    // again. An empty result means that the file could not be written.
    const QString file = m_tmp.filePath(QStringLiteral("block.bin"));
    if (!ScannerCardFileManager().creatScannerCardFile(file, {&block}))
        return QString();
    return file;
}

// A package under Cabinets/ with the given entries (name → bytes).
QString TestCardFiles::writePackage(const QString &name, const QMap<QString, QByteArray> &entries)
{
    // Writes the entries to a working folder, packs that folder into Cabinets/, and returns the
    // path as a project names it: relative to the application folder, with a leading slash. An
    // empty string reports a failure.
    ManageCabinets *cabinets = ManageCabinets::getInstance();
    const QString folder = cabinets->createTempDir(name);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        // The file is closed when it leaves the loop body, so its bytes are on disk before
        // compressDir() reads the folder. Keys are plain file names, since no subfolder is created
        // for them.
        QFile f(folder + QLatin1Char('/') + it.key());
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write(it.value());
    }
    const QString path = QStringLiteral("/Cabinets/") + name + QStringLiteral(".rcfgx");
    if (!cabinets->compressDir(m_appData.path() + path, folder))
        return QString();
    return path;
}

void TestCardFiles::packagePathStaysInside_data()
{
    QTest::addColumn<QString>("configPath");
    QTest::addColumn<bool>("inside");
    QTest::newRow("package") << "/Cabinets/a.rcfgx" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent") << "/../a.rcfgx" << false;
    // The first ".." only returns to the application folder; the second one leaves it.
    QTest::newRow("deeper parent") << "/Cabinets/../../etc/passwd" << false;
    QTest::newRow("folder itself") << "/" << false;
    // The path text stays inside, but the file is a link to a folder outside, so comparing the
    // text alone would accept it. The test body creates the link.
    QTest::newRow("link out") << "/Cabinets/out.rcfgx" << false;
}

void TestCardFiles::packagePathStaysInside()
{
    QFETCH(QString, configPath);
    QFETCH(bool, inside);
    // The link is made by the first row and stays for the others. Later calls find it there and
    // fail, which does no harm, so the result is not checked.
    QFile::link(m_tmp.path(), m_appData.path() + QStringLiteral("/Cabinets/out.rcfgx"));
    ReceivingCardFiles files(m_accessor.get());
    files.setAppDataFolder(m_appData.path());
    const QString path = files.packagePath(configPath);
    QCOMPARE(!path.isEmpty(), inside);
    // An accepted path is the plain join of folder and configured path; a refused one comes back
    // empty.
    if (inside)
        QCOMPARE(path, m_appData.path() + configPath);
}

void TestCardFiles::collectsByPathInAscendingOrder()
{
    const QString bin = binOf(QByteArray(160, 'x'));
    QFile binFile(bin);
    QVERIFY(binFile.open(QIODevice::ReadOnly));
    const QByteArray binBytes = binFile.readAll();
    // b is written before a, and is also named first in the selection below, so the ascending
    // order expected later cannot come from creation or selection order.
    const QString b = writePackage(QStringLiteral("b"), {{QStringLiteral("b.bin"), binBytes}});
    const QString a = writePackage(QStringLiteral("a"), {{QStringLiteral("a.bin"), binBytes}});
    QVERIFY(!a.isEmpty() && !b.isEmpty());

    ReceivingCardFiles files(m_accessor.get());
    files.setAppDataFolder(m_appData.path());
    files.setHooks(deviceHooks());
    // Two cabinets of one type on different devices share one entry; a
    // missing package, one outside the folder and an empty path are left out.
    QVERIFY(files.sendRcfgxIsexist({cabinet(0, 0, 0, b), cabinet(1, 0, 0, b), cabinet(0, 0, 1, a),
                                    cabinet(0, 0, 1, QStringLiteral("/Cabinets/none.rcfgx")),
                                    cabinet(0, 0, 1, QStringLiteral("/../outside/a.rcfgx")),
                                    cabinet(0, 0, 1, QString())}));
    // Six cabinets leave two packages: b is named twice but listed once, and three paths drop out.
    QCOMPARE(files.pendingPackages(), (QStringList{a, b}));

    // The send writes a, then b to both devices.
    QList<bool> results;
    // The writes finish later, so the result is awaited with the event loop running.
    files.sendScannerConfigData(true, [&results](bool ok) { results << ok; });
    QTRY_COMPARE(results.size(), 1);
    QVERIFY(results.first());
    // Each write is noted as device * 10 + card. Package a goes to device 0, card 1, which gives
    // 1; package b goes to card 0 of device 0 and of device 1, which gives 0 and 10. Requests to
    // other addresses are skipped.
    QList<int> devices;
    for (const FakeRequest &r : m_proxy->requests())
        if (r.write && r.address == ConfigBlock)
            devices << r.destination * 10 + r.card;
    QCOMPARE(devices, (QList<int>{1, 0, 10}));

    // With no usable path left there is nothing to offer, and the call answers false.
    QVERIFY(!files.sendRcfgxIsexist({cabinet(0, 0, 0, QString())}));
    // Without the user's choice the step ends at once, writing nothing.
    m_proxy->clearRequests();
    QVERIFY(files.sendRcfgxIsexist({cabinet(0, 0, 0, a)}));
    // The callback runs before this call returns, since the next line checks it without running
    // the event loop. Declining counts as success, so the surrounding send can go on.
    files.sendScannerConfigData(false, [&results](bool ok) { results << ok; });
    QCOMPARE(results.size(), 2);
    QVERIFY(results.last());
    QCOMPARE(m_proxy->requestCount(), 0);
}

void TestCardFiles::unusablePackages_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("critical");
    QTest::addColumn<QString>("warning");
    // A file that cannot be opened as an archive brings the critical box alone. The other rows are
    // archives whose content cannot be used; they bring the warning box and a failed status line.
    QTest::newRow("not an archive") << Kind::Garbage << "文件不合法，请选择rcfgx文件！" << "";
    QTest::newRow("no data file") << Kind::NoBin << "" << "更新参数失败！";
    QTest::newRow("corrupt data file") << Kind::BadBin << "" << "更新参数失败！";
    // The first entry lies in a folder of the package.
    QTest::newRow("corrupt data file in a folder") << Kind::NestedBadBin << "" << "更新参数失败！";
}

void TestCardFiles::unusablePackages()
{
    QFETCH(Kind, kind);
    QFETCH(QString, critical);
    QFETCH(QString, warning);
    QString path;
    switch (kind) {
    case Kind::Garbage: {
        path = QStringLiteral("/Cabinets/garbage.rcfgx");
        QFile f(m_appData.path() + path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a zip archive at all");
        break;
    }
    case Kind::NoBin:
        // A well-formed archive, but without any .bin entry to send.
        path = writePackage(QStringLiteral("nobin"), {{QStringLiteral("nobin.xml"), QByteArray("<x/>")}});
        break;
    case Kind::BadBin:
        path = writePackage(QStringLiteral("badbin"), {{QStringLiteral("badbin.bin"), QByteArray(70, '\x7f')}});
        break;
    case Kind::NestedBadBin: {
        path = QStringLiteral("/Cabinets/nested.rcfgx");
        // Built entry by entry because writePackage() cannot create subfolders and, going through
        // a QMap, does not let the caller choose the order. Here the entry in the folder has to
        // come first.
        ArchiveBuilder builder(m_appData.path() + path);
        builder.add(QStringLiteral("nested/nested.bin"), QByteArray(70, '\x7f'));
        builder.add(QStringLiteral("nested.xml"), QByteArray("<x/>"));
        QVERIFY(builder.close());
        break;
    }
    }
    // Taken after the package is built, so that a folder left by the helper is in both lists and
    // only what the send leaves behind would show.
    const QStringList workBefore = QDir(QDir::tempPath()).entryList({QStringLiteral("orvanta-cabinet-*")}, QDir::Dirs);
    QVERIFY(!path.isEmpty());

    ReceivingCardFiles files(m_accessor.get());
    files.setAppDataFolder(m_appData.path());
    QStringList criticals, warnings, statuses;
    ReceivingCardFiles::Hooks hooks = deviceHooks();
    hooks.critical = [&criticals](const QString &, const QString &text) { criticals << text; };
    hooks.warning = [&warnings](const QString &, const QString &text) { warnings << text; };
    // Only failed status lines are kept; progress messages do not matter here.
    hooks.status = [&statuses](const QString &text, bool failed) {
        if (failed)
            statuses << text;
    };
    files.setHooks(hooks);
    QSignalSpy written(&files, &ReceivingCardFiles::signal_packageWritten);

    // Inside a send: the send ends once, failed, with nothing written.
    QVERIFY(files.sendRcfgxIsexist({cabinet(0, 0, 0, path)}));
    // The check above accepted the package although it cannot be used: it looks for the file, and
    // the content is judged only during the send. That failure is reported before
    // sendScannerConfigData() returns, so no waiting is needed.
    QList<bool> results;
    files.sendScannerConfigData(true, [&results](bool ok) { results << ok; });
    QCOMPARE(results, QList<bool>{false});
    // The signal comes once for a failed package as well, so a listener that waits for it is not
    // left hanging.
    QCOMPARE(written.size(), 1);
    QCOMPARE(criticals, critical.isEmpty() ? QStringList() : QStringList{critical});
    QCOMPARE(warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
    QCOMPARE(statuses, warning.isEmpty() ? QStringList() : QStringList{QStringLiteral("更新参数失败")});
    QCOMPARE(m_proxy->requestCount(), 0);
    QVERIFY(!files.isWriting());
    // Nothing of the package stays in the temporary folder.
    QCOMPARE(QDir(QDir::tempPath()).entryList({QStringLiteral("orvanta-cabinet-*")}, QDir::Dirs), workBefore);
}

void TestCardFiles::parameterUpdate_data()
{
    QTest::addColumn<QStringList>("uuids");
    QTest::addColumn<bool>("allPackages");
    QTest::addColumn<QString>("information");
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<bool>("written");
    // The box as "<icon> <text>": a refusal is a warning.
    QTest::newRow("two types") << QStringList{"u", "v"} << true << "warning 规格不同不支持参数更新" << false << false;
    // The only row that writes: both cabinets have the uuid "u" and both packages exist.
    QTest::newRow("all packages") << QStringList{"u", "u"} << true << "information 更新参数成功。" << false << true;
    // One missing package is enough to write nothing and open the dialog for the selection
    // instead.
    QTest::newRow("one package missing") << QStringList{"u", "u"} << false << "" << true << false;
}

void TestCardFiles::parameterUpdate()
{
    QFETCH(QStringList, uuids);
    QFETCH(bool, allPackages);
    QFETCH(QString, information);
    QFETCH(bool, dialog);
    QFETCH(bool, written);
    const QString bin = binOf(QByteArray(160, 'p'));
    QFile binFile(bin);
    QVERIFY(binFile.open(QIODevice::ReadOnly));
    const QString path = writePackage(QStringLiteral("update"), {{QStringLiteral("update.bin"), binFile.readAll()}});

    ReceivingCardFiles files(m_accessor.get());
    files.setAppDataFolder(m_appData.path());
    files.setHooks(deviceHooks());
    // Keeps a pointer to files, so it is declared after it and destroyed first.
    CabinetParamUpdate update(&files, nullptr);
    QStringList informations;
    QList<QStringList> saves;
    int dialogs = 0;
    CabinetParamUpdate::Hooks hooks;
    hooks.information = [&informations](const QString &, const QString &text) {
        informations << QStringLiteral("information ") + text;
    };
    hooks.warning = [&informations](const QString &, const QString &text) {
        informations << QStringLiteral("warning ") + text;
    };
    hooks.runDialog = [&dialogs](const QList<CabinetInfo *> &) { ++dialogs; };
    // Only records the ports. No save runs, so the test itself calls slot_saveFinished() later to
    // report the end of one.
    hooks.saveReceivers = [&saves](const QStringList &ports) { saves << ports; };
    update.setHooks(hooks);
    // A save of some other command does not count as the update's.
    update.slot_saveFinished(QStringList());
    QVERIFY(informations.isEmpty());

    // Two devices on the same communication port, each with one cabinet. The second path names a
    // file that does not exist when the row asks for a missing package.
    const QList<CabinetInfo *> selected{
        cabinet(0, 0, 0, path, uuids.at(0)),
        cabinet(1, 0, 1, allPackages ? path : QStringLiteral("/Cabinets/none.rcfgx"), uuids.at(1))};
    // Attached before the update starts, so that the signal cannot be missed.
    QSignalSpy packages(&files, &ReceivingCardFiles::signal_packageWritten);
    update.on_setCabinetsPara(selected);
    QCOMPARE(dialogs, dialog ? 1 : 0);
    if (written) {
        QTRY_COMPARE(packages.size(), 1);
        QVERIFY(packages.first().first().toBool());
        // The save goes to the whole communication port, once.
        QCOMPARE(saves, QList<QStringList>{{Port}});
        // Plays the save reporting back. The same call before the update produced no box; now that
        // the update waits for its save, it brings the success text compared below.
        update.slot_saveFinished(QStringList());
    } else {
        // A refusal and the dialog both leave the link untouched and start no save.
        QCOMPARE(m_proxy->requestCount(), 0);
        QVERIFY(saves.isEmpty());
    }
    QCOMPARE(informations, information.isEmpty() ? QStringList() : QStringList{information});
}

// The user chose to replace a package with the card's configuration: when
// the new package cannot be saved, the old one stays as it was.
void TestCardFiles::readBackKeepsTheReplacedPackageWhenThePackFails()
{
    // The package goes to a full disk; the working folder is elsewhere.
    const QString folder = m_tmp.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(folder));
    // A small file system of 64 KiB mounted on the folder. Where mounting is not possible the test
    // is skipped with the reason and does not fail.
    SaveFault::TinyDisk disk;
    QString why;
    if (!disk.mount(folder, 64 * 1024, &why))
        QSKIP(qPrintable(why));
    // Given without the extension; the read-back adds .rcfgx, so its result lands on the file
    // written next.
    const QString target = folder + QStringLiteral("/Kept");
    const QByteArray old("the package the user had");
    QVERIFY(SaveFault::putFile(target + QStringLiteral(".rcfgx"), old));
    // Comes after the old package is stored, since there is no room for it once the disk is full.
    QVERIFY(disk.fill());
    // The card holds bytes that do not compress: its package needs more
    // room than the old one leaves when it goes.
    const CardKey card = SimulatedCardMemory::receiver(Port, 0, 0, 0);
    // A fixed seed gives the same bytes on every run. The unsigned arithmetic wraps at 32 bits by
    // design, and the top byte is taken because the low bits of such a generator repeat quickly.
    // The three regions together hold 5120 bytes.
    quint32 seed = 12345;
    for (const auto &region : QList<QPair<quint32, int>>{{0x03000800, 2048}, {0x04000000, 2048}, {0x05000000, 1024}}) {
        QByteArray bytes(region.second, '\0');
        for (char &b : bytes) {
            seed = seed * 1103515245u + 12345u;
            b = char(seed >> 24);
        }
        m_proxy->memory().setBytes(card, region.first, bytes);
    }

    ReceivingCardFiles files(m_accessor.get());
    QStringList statuses;
    ReceivingCardFiles::Hooks hooks = deviceHooks();
    // The " !" suffix carries the failed flag, so one list checks text and flag together.
    hooks.status = [&statuses](const QString &text, bool failed) { statuses << text + (failed ? " !" : ""); };
    files.setHooks(hooks);
    QSignalSpy read(&files, &ReceivingCardFiles::signal_readBackFinished);
    // True only means that the read-back has started; its outcome is the bool of
    // signal_readBackFinished.
    QVERIFY(files.getCabinetConfigFile(cabinet(0, 0, 0, QString()), target));
    QTRY_COMPARE(read.size(), 1);
    QVERIFY(!read.first().first().toBool());
    // The failure names the full disk and the package, on the status bar's one line.
    QCOMPARE(statuses.size(), 1);
    const QString status = statuses.first();
    QVERIFY2(status.startsWith(QStringLiteral("读取参数失败：")) && status.endsWith(QStringLiteral(" !")),
             qPrintable(status));
    QVERIFY2(status.contains(QStringLiteral("磁盘空间不足")) && status.contains(QStringLiteral("Kept.rcfgx")),
             qPrintable(status));
    QVERIFY2(!status.contains(QLatin1Char('\n')), qPrintable(status));
    // The content is compared byte for byte, as a file of the right name could still have been
    // truncated.
    QCOMPARE(SaveFault::fileBytes(target + QStringLiteral(".rcfgx")), old);
    // Nothing half written is left beside it.
    QCOMPARE(SaveFault::folderEntries(folder), (QStringList{QStringLiteral("Kept.rcfgx"), QStringLiteral("filler")}));

    // With room again the same read-back replaces it.
    disk.drain();
    QVERIFY(files.getCabinetConfigFile(cabinet(0, 0, 0, QString()), target));
    // The spy still holds the failed run, so the second report makes two.
    QTRY_COMPARE(read.size(), 2);
    QVERIFY(read.last().first().toBool());
    // Unpacks the new package into a temporary folder and returns the paths of its entries. Only
    // the bare names are compared, sorted, so the order in the archive does not matter.
    const QStringList entries = ManageCabinets::getInstance()->extraRcfgxFile(target + QStringLiteral(".rcfgx"));
    QStringList names;
    for (const QString &entry : entries)
        names << QFileInfo(entry).fileName();
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("Kept.bin"), QStringLiteral("Kept.xml")}));
    // The comparison above has shown that there are entries, so first() is valid; its folder is
    // the one that was unpacked to.
    ManageCabinets::getInstance()->removeTempDir(QFileInfo(entries.first()).absolutePath());
}

void TestCardFiles::resetQuestionAndWait()
{
    DeviceBaseInfo device(0x6101, Port, 0, false, 4);
    device.setDeviceName(QStringLiteral("X"));
    // The device number is shown counted from one: id 0 appears as X-1.
    QCOMPARE(FactoryResetWorkflow::questionText(device),
             QStringLiteral("恢复到出厂设置后，屏幕和冗余信息需要重新配置。\n是否返回 X-1,COM3 的出厂设置?"));
    // The long wait belongs to single models and not to a range: 4356 lies between two models that
    // wait 45 seconds and gets 20.
    QCOMPARE(FactoryResetWorkflow::restartWaitMs(4355), 45000);
    QCOMPARE(FactoryResetWorkflow::restartWaitMs(4357), 45000);
    QCOMPARE(FactoryResetWorkflow::restartWaitMs(4356), 20000);

    // The question's yes erases the controller: Return answers no, and the
    // reset does not start on it.
    QList<CustomMegBox::ShownBox> shown;
    // Records each box and answers with the return code the box already carries, so no window has
    // to be clicked.
    CustomMegBox::setShownBoxHook([&shown](const CustomMegBox::ShownBox &box) {
        shown << box;
        return box.returnCode;
    });
    // The hook refers to the local list, and a failing check returns from the function early. The
    // guard removes the hook on every way out, before the list is destroyed.
    const auto unhook = qScopeGuard([] { CustomMegBox::setShownBoxHook({}); });
    const FactoryResetWorkflow::Dialogs boxes = FactoryResetWorkflow::messageBoxes(nullptr, {});
    QVERIFY(!boxes.ask(QStringLiteral("提示"), FactoryResetWorkflow::questionText(device)));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().kind, CustomMegBox::BoxKind::Question);
    QCOMPARE(shown.first().returnCode, 0);
}

void TestCardFiles::pluginReports_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("askFiles");
    QTest::addColumn<bool>("packages");
    QTest::addColumn<QStringList>("expected"); // what the hooks saw, in order
    QTest::newRow("failed") << 2 << false << false
                            << QStringList{"hide", "critical 离线参数发送失败！", "tovel StopTovelDataSend"};
    // Two entries are online, but only the COM3 one is reported. 24833 is 0x6101, the model number
    // of this file's test devices.
    QTest::newRow("device information") << 1 << false << false << QStringList{"info [24833,COM3]"};
    QTest::newRow("sent") << 0 << false << true
                          << QStringList{"tovel StopTovelDataSend", "hide", "information 屏体信息发送成功!", "done 1"};
    // The question needs both the askFiles flag and an existing package; the rows before and after
    // each lack one of them. The chain still reports done after a "no".
    QTest::newRow("sent, packages to ask about")
        << 0 << true << true
        << QStringList{"tovel StopTovelDataSend", "hide", "information 屏体信息发送成功!",
                       "ask 是否发送接收卡配置文件？", "done 1"};
    QTest::newRow("sent, no package") << 0 << true << false
                                      << QStringList{"tovel StopTovelDataSend", "hide",
                                                     "information 屏体信息发送成功!", "done 1"};
    QTest::newRow("other code") << 7 << true << true << QStringList();
}

void TestCardFiles::pluginReports()
{
    QFETCH(int, code);
    QFETCH(bool, askFiles);
    QFETCH(bool, packages);
    QFETCH(QStringList, expected);
    ReceivingCardFiles files(m_accessor.get());
    // Keeps pointers to the accessor and to files, both of which outlive it here.
    ColourCabinetChain chain(m_accessor.get(), &files);
    QStringList seen;
    ColourCabinetChain::TovelHooks hooks;
    hooks.hideProgress = [&seen] { seen << QStringLiteral("hide"); };
    hooks.critical = [&seen](const QString &, const QString &text) { seen << QStringLiteral("critical ") + text; };
    hooks.information = [&seen](const QString &, const QString &text) {
        seen << QStringLiteral("information ") + text;
    };
    hooks.ask = [&seen](const QString &, const QString &text) {
        seen << QStringLiteral("ask ") + text;
        // Answering no keeps the packages from being sent, so the request count at the end can be
        // zero for every row.
        return false;
    };
    hooks.writeTovelSignal = [&seen](const QString &text) { seen << QStringLiteral("tovel ") + text; };
    hooks.writeDeviceInfo = [&seen](const QString &text) { seen << QStringLiteral("info ") + text; };
    hooks.onlineEntries = [] { return QList<QPair<int, QString>>{{24833, Port}, {1, QStringLiteral("COM9")}}; };
    hooks.packagesExist = [packages] { return packages; };
    hooks.chainDone = [&seen](bool ok) { seen << QStringLiteral("done %1").arg(int(ok)); };
    chain.setTovelHooks(hooks);
    chain.setAskRcvFiles(askFiles);
    // Called directly in place of the plugin's signal. All hooks run before it returns, so the
    // sequence is compared at once.
    chain.slot_tovelSendResults(quint8(code));
    QCOMPARE(seen, expected);
    QCOMPARE(m_proxy->requestCount(), 0);
}

// The class is declared in a .cpp file, so its moc output has to be included after it for the
// slots to be found.
QTEST_MAIN(TestCardFiles)
#include "tst_cardfiles.moc"
