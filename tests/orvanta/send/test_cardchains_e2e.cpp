/*
 * Runs the send classes directly and judges them by the frames and memory of a simulated
 * controller, with user-facing hooks replaced by recorders. One simulator, adapter, window and
 * card accessor serve the whole run; init() clears faults and logs between tests, so the recorded
 * frames belong to one test or data row. A test typically makes cabinet records and packages with
 * the helpers, injects a fault if a step is to be refused, starts the chain and waits in the event
 * loop for its report. It then compares the logged writes, in order, with the wanted ones. Qt Test
 * runs the private slots in the order they are declared, and later tests use the state that
 * earlier ones leave on the cards.
 */
#include "simwindow.h"
#include "send/beaconrotation.h"
#include "send/cabinetparamupdate.h"
#include "send/colourcabinetchain.h"
#include "send/factoryresetworkflow.h"
#include "send/receivingcardfiles.h"

#include "adapter/devicedataadapter.h"
#include "adapter/monitorpause.h"
#include "cabinetlib/managecabinets.h"
#include "editor/screeneditorarea.h"
#include "hotbackup/hotbackupsendworkflow.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "startup/adapterdevicelink.h"
#include "startup/screeninfpublisher.h"

#include "cabinetinfo.h"
#include "changecabinetmanager.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "isoftspaceoperbase.h"
#include "scannercardfileaccessor.h"
#include "scannercardfilemanager.h"
#include "signalfiles.h"
#include "simcontroller.h"
#include "singleinstance.h"
#include "tablewidgetex.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

// The receiving-card chains, the rotation and the factory reset through the real
// DeviceServer to a simulated controller in a private network namespace:
// what reaches the card's memory, in which order, and that every chain ends
// with one report, also when the card refuses a step.
namespace {

using ServerLaunch::ServerKey;

// The receiving cards' "save parameters" register.
constexpr quint32 SaveAddress = 0x01000011;
// Selects a receiving card's memory in the simulator's memory(); the arguments after it are
// destination, port and card position.
constexpr quint8 Receiver = 1;
// Stands for a device model with the shorter wait after a reset: 0x6101 is neither 4355 nor 4357.
constexpr int Model = 0x6101;
// First address a factory reset writes. Refusing this write must stop the two that follow.
constexpr quint32 SoftSpace = 0x05000000;
// Second address of the reset, 0x65000 above the first.
constexpr quint32 BackupArea = 0x05065000;
// Last of the three reset writes; it must not appear when an earlier step was refused.
constexpr quint32 Factory = 0x01000002;
constexpr quint32 ConfigBlock = 0x03000000; // one of the configuration blocks
// The first data byte written here is the new angle, 0 to 3 in these tests.
constexpr quint32 Angle = 0x0200009B;
// Written with a first byte of 0 after a card has accepted its angle.
constexpr quint32 Recalculate = 0x01000012;

// What the dialogs of the reset were asked to do.
struct DialogLog
{
    // One list per kind of dialog, so a test can prove that a text came as a refusal and not as
    // plain information.
    QStringList questions, informations, refusals, failures, progress;
    // Counts the calls that close the progress display; a finished reset must leave exactly one.
    int hides = 0;
    // Read at the moment the question is asked, so a test may change it after the dialogs were
    // installed.
    bool answer = true;
};

// Builds an expected list whose length is known only at run time; a count of 0 gives an empty
// list.
template <typename T>
QList<T> repeated(int count, const T &value)
{
    QList<T> list;
    for (int i = 0; i < count; ++i)
        list << value;
    return list;
}

// Byte i is seed + i, cut to one byte. The blocks here are 160 bytes long, less than 256, so no
// value occurs twice and a shifted or shortened block cannot compare equal. With 'A' (65) the
// bytes run from 65 to 224.
QByteArray pattern(char seed, int length)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char(seed + i);
    return bytes;
}

} // namespace

// The raw pointers start as null because initTestCase() can skip or fail half way, and
// cleanupTestCase() still runs then and must cope with what was not built.
class TestCardChainsE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void packagesGoOutInPathOrderAndReadBackEqual();
    void refusedPackageEndsTheSendOnce();
    void parameterUpdateWritesAndSavesThePort_data();
    void parameterUpdateWritesAndSavesThePort();
    void colourValuesThenCabinetInformation();
    void rotationWritesAngleAndRecalculation_data();
    void rotationWritesAngleAndRecalculation();
    void refusalsOfTheResetQuestion();
    // Last: the reset invalidates the card's screens.
    void factoryReset_data();
    void factoryReset();

private:
    QList<SimFrame> writes() const;
    QList<quint32> writeAddresses() const;
    CabinetInfo *cabinet(quint8 port, quint16 card, const QString &configPath = QString());
    QString makePackage(const QString &name, const QByteArray &data);
    FactoryResetWorkflow::Dialogs dialogs(DialogLog *log);
    ReceivingCardFiles::Hooks cardHooks();

    // Holds the settings, the temporary files and the package read back from a card, and is
    // removed with the test object.
    QTemporaryDir m_dir;
    QTemporaryDir m_caps;
    QTemporaryDir m_signals;
    // Root of the configuration paths: a path such as /Cabinets/a_panel.rcfgx is appended to this
    // folder.
    QTemporaryDir m_appData;
    std::unique_ptr<SimControllerThread> m_sim;
    QString m_port;
    DeviceDataAdapter *m_adapter = nullptr;
    std::unique_ptr<AdapterDeviceLink> m_link;
    ScreenInfPublisher *m_publisher = nullptr;
    MainWindow *m_window = nullptr;
    MainWindowDevices *m_devices = nullptr;
    ScreenEditorArea *m_editor = nullptr;
    ScannerCardFileAccessor *m_accessor = nullptr;
    // Owns the records made by cabinet() until the end of the run.
    QList<CabinetInfo *> m_cabinets;
    // The texts MonitorPause wrote during the current test, in order.
    QStringList m_monitorTexts;
};

void TestCardChainsE2E::initTestCase()
{
    // A skip here skips the whole test case, so no controller traffic starts outside the private
    // namespace.
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QVERIFY(m_dir.isValid() && m_caps.isValid() && m_signals.isValid() && m_appData.isValid());
    // The cabinet library and the settings stay in the test's own folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    // On Unix Qt takes its temporary and standard folders from these variables, so they are set
    // before any object that may ask for a path is created.
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    // Lets the device pointer be stored in a QVariant, as signal spies do, and travel through
    // queued connections.
    qRegisterMetaType<DeviceBaseInfo *>();
    SignalFiles::setFolderForTesting(m_signals.path());

    QVERIFY(SimWindow::loadTr61Capability(m_caps.path()));

    QVERIFY(SimWindow::startOneCardController(&m_sim));
    // Kept for later: the port name appears in the expected messages and is the key of the
    // hot-backup map.
    m_port = m_sim->controller()->networkPortName();

    m_adapter = SimWindow::connectAdapter(&m_link);
    QVERIFY(m_adapter);

    m_publisher = new ScreenInfPublisher;
    m_window = new MainWindow(m_publisher);
    m_devices = new MainWindowDevices(m_window, m_adapter, m_publisher);
    m_window->setDeviceArea(m_devices);
    m_editor = new ScreenEditorArea(m_window->screenTabWidget());
    // The editor gets a function instead of a list, so each call returns the devices known at that
    // time.
    m_editor->setDeviceListProvider([this] { return m_devices->currentDevices(); });
    m_window->setEditorArea(m_editor);
    // Ten minutes, longer than the waits in the tests, so a status text should not expire while a
    // test runs.
    m_window->setStatusTimeoutMs(600000);
    m_window->show();
    m_window->setUiVisible(true);
    const QString path = MonitorConfig::getMonitorConfigFilePath();
    // Records the text and still writes the real configuration file. The path is captured by value
    // because the writer outlives this function.
    MonitorPause::instance().setWriter([this, path](const QString &text) {
        m_monitorTexts << text;
        return MonitorConfig::writeMonitorConfig(path, text);
    });

    QVERIFY(SimWindow::bringOnline(m_window, m_devices, m_adapter));
    // Shares the adapter's link, so it is made once the device is online and must be deleted
    // before the link is closed.
    m_accessor = new ScannerCardFileAccessor(m_adapter->linkProxy());
}

// Takes things down against the order of setup: first what uses the link, then the window with its
// parts, then the link, and the simulator after it. The singletons and process-wide settings are
// put back at the end.
void TestCardChainsE2E::cleanupTestCase()
{
    qDeleteAll(m_cabinets);
    delete m_accessor;
    if (m_window) {
        // The window lets go of both areas first, so it holds no pointer to the editor when that
        // is deleted.
        m_window->setDeviceArea(nullptr);
        m_window->setEditorArea(nullptr);
        delete m_editor;
        delete m_window;
    }
    delete m_publisher;
    SimWindow::disconnectAdapter(&m_link);
    m_sim.reset();
    DeviceDataAdapter::setTimeScale(1.0);
    DeviceCapabilityCollection::deleteInstance();
    ChangeCabinetManager::deleteInstace();
    ManageCabinets::destroyInstance();
    SignalFiles::setFolderForTesting(QString());
}

// Qt Test calls this before each test function and each data row. Without it a fault left unused
// by one row would refuse a write of the next, and old frames would be counted again.
void TestCardChainsE2E::init()
{
    m_sim->engine()->clearFaults();
    m_sim->engine()->clearLog();
    m_monitorTexts.clear();
}

// Reduces the engine's log since the last clearLog() to write operations and keeps their order.
// The list is a snapshot: frames logged later need a new call.
QList<SimFrame> TestCardChainsE2E::writes() const
{
    QList<SimFrame> found;
    // The server's cascade arrangement is not a card write: it goes out
    // again whenever the server reconnects, which a slow run can make it do.
    for (const SimFrame &f : m_sim->engine()->frames())
        if (f.op == 1 && f.address != SimEngine::ArrangeAddress)
            found << f;
    return found;
}

// For tests in which the sequence of registers matters and the data does not.
QList<quint32> TestCardChainsE2E::writeAddresses() const
{
    QList<quint32> addresses;
    for (const SimFrame &f : writes())
        addresses << f.address;
    return addresses;
}

// Makes a cabinet of 128 x 96 on the first device, so a device must be online. The fixture keeps
// ownership, and a chain may hold the pointer beyond the end of the test. With the default path
// the cabinet names no package.
CabinetInfo *TestCardChainsE2E::cabinet(quint8 port, quint16 card, const QString &configPath)
{
    auto *c = new CabinetInfo;
    c->setDeviceinfo(m_devices->currentDevices().first());
    c->setUnPortID(qint8(port));
    c->setUnConnectID(card);
    c->setWidth(128);
    c->setHeight(96);
    c->setCabinetConfigPath(configPath);
    m_cabinets << c;
    return c;
}

// A package in the application-data folder holding one configuration block.
QString TestCardChainsE2E::makePackage(const QString &name, const QByteArray &data)
{
    // compressDir() puts the finished package into this folder, so it must exist first; mkpath()
    // also succeeds when it is already there.
    QDir(m_appData.path()).mkpath(QStringLiteral("Cabinets"));
    ManageCabinets *cabinets = ManageCabinets::getInstance();
    const QString folder = cabinets->createTempDir(name);
    // The data file inside the package is named after the temporary folder, not after the package.
    const QString entry = QFileInfo(folder).fileName();
    // The first argument is the size of header and data together, HeadSize + 160 for the blocks
    // used here; the data size alone follows further on. The block is passed on by pointer and
    // must live until the file is written.
    HWBinDataBlockInfo block(HWBinDataBlockInfo::HeadSize + data.size(), HWBinDataBlockInfo::RegisterDataType,
                             int(ConfigBlock), data.size(), 1000, data);
    ScannerCardFileManager manager;
    if (!manager.creatScannerCardFile(folder + QLatin1Char('/') + entry + QStringLiteral(".bin"), {&block}))
        return QString();
    // The leading slash matters, since the path is joined to the application-data folder without a
    // separator. A failure on the way returns an empty path, which a caller can test for.
    const QString configPath = QStringLiteral("/Cabinets/") + name + QStringLiteral(".rcfgx");
    if (!cabinets->compressDir(m_appData.path() + configPath, folder))
        return QString();
    return configPath;
}

// The panel's device with more cards per port than the tests select, so that
// every cabinet is written on its own.
ReceivingCardFiles::Hooks TestCardChainsE2E::cardHooks()
{
    // Texts, warnings and progress are left out here; each test adds the hooks it wants to watch.
    ReceivingCardFiles::Hooks hooks;
    hooks.devices = [this] { return m_devices->currentDevices(); };
    hooks.portLoading = [](DeviceBaseInfo *) { return QMap<int, int>{{0, 3}, {1, 2}}; };
    return hooks;
}

// Each function stores the text and drops the title. They keep the pointer to the log, so the log
// has to exist for as long as the workflow may open a dialog.
FactoryResetWorkflow::Dialogs TestCardChainsE2E::dialogs(DialogLog *log)
{
    FactoryResetWorkflow::Dialogs d;
    d.ask = [log](const QString &, const QString &text) {
        log->questions << text;
        return log->answer;
    };
    d.inform = [log](const QString &, const QString &text) { log->informations << text; };
    d.refuse = [log](const QString &, const QString &text) { log->refusals << text; };
    d.fail = [log](const QString &, const QString &text) { log->failures << text; };
    d.showProgress = [log](const QString &text) { log->progress << text; };
    d.hideProgress = [log] { ++log->hides; };
    return d;
}

// ---- receiving-card packages -------------------------------------------------------------

void TestCardChainsE2E::packagesGoOutInPathOrderAndReadBackEqual()
{
    // Two different seeds, so a package that lands on the wrong card shows in the memory
    // comparison.
    const QByteArray dataA = pattern('A', 160);
    const QByteArray dataB = pattern('b', 160);
    const QString pathB = makePackage(QStringLiteral("b_panel"), dataB);
    const QString pathA = makePackage(QStringLiteral("a_panel"), dataA);
    QVERIFY(!pathA.isEmpty() && !pathB.isEmpty());

    ReceivingCardFiles files(m_accessor);
    files.setAppDataFolder(m_appData.path());
    QStringList statuses;
    ReceivingCardFiles::Hooks hooks = cardHooks();
    hooks.status = [&statuses](const QString &text, bool) { statuses << text; };
    int hides = 0;
    hooks.hideProgress = [&hides] { ++hides; };
    files.setHooks(hooks);

    // Screen order puts package b first; the cards get a first.
    QVERIFY(files.sendRcfgxIsexist({cabinet(0, 0, pathB), cabinet(0, 1, pathB), cabinet(1, 0, pathA),
                                    cabinet(1, 0, QStringLiteral("/Cabinets/missing.rcfgx"))}));
    // Of the four cabinets two share package b and one names a file that does not exist. What
    // remains is each existing path once, sorted: b, b, a, missing becomes a, b.
    QCOMPARE(files.pendingPackages(), (QStringList{pathA, pathB}));
    QList<bool> results;
    // The report arrives through the callback after the cards have answered, so the test waits for
    // the list to grow instead of reading a return value.
    files.sendScannerConfigData(true, [&results](bool ok) { results << ok; });
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 30000);
    QCOMPARE(results.first(), true);

    // Takes port and card of the block writes alone. Package a goes to port 1, card 0, then
    // package b to port 0, cards 0 and 1. Three entries also show that each card got its block in
    // a single write.
    QList<QPair<int, int>> order;
    for (const SimFrame &f : writes())
        if (f.address == ConfigBlock)
            order << qMakePair(int(f.port), int(f.card));
    QCOMPARE(order, (QList<QPair<int, int>>{{1, 0}, {0, 0}, {0, 1}}));
    SimEngine *engine = m_sim->engine();
    QCOMPARE(engine->memory(Receiver, 0, 1, 0, ConfigBlock, 160), dataA);
    QCOMPARE(engine->memory(Receiver, 0, 0, 0, ConfigBlock, 160), dataB);
    QCOMPARE(engine->memory(Receiver, 0, 0, 1, ConfigBlock, 160), dataB);

    // Read back into Panel_X.rcfgx: its data file holds what was written.
    QSignalSpy read(&files, &ReceivingCardFiles::signal_readBackFinished);
    // Given without a suffix: the package is found under this name with .rcfgx added.
    const QString target = m_dir.filePath(QStringLiteral("Panel_X"));
    QVERIFY(files.getCabinetConfigFile(cabinet(0, 1), target));
    // The signal may have come before this line; wait() would then look for a second one until its
    // time ran out, so the count is tested first.
    QVERIFY(read.size() == 1 || read.wait(60000));
    QCOMPARE(read.size(), 1);
    QVERIFY(read.first().first().toBool());
    // The list also holds the texts of the send before, so the last one is compared.
    QCOMPARE(statuses.last(), QStringLiteral("读取参数成功"));
    // Unpacks the package into a temporary folder and returns the file paths; the last line of the
    // test removes that folder.
    const QStringList entries = ManageCabinets::getInstance()->extraRcfgxFile(target + QStringLiteral(".rcfgx"));
    QStringList names;
    for (const QString &e : entries)
        names << QFileInfo(e).fileName();
    // Sorted so the comparison does not depend on the order in which the files were unpacked.
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("Panel_X.bin"), QStringLiteral("Panel_X.xml")}));
    // The loader fills this with blocks that the test has to delete itself.
    QList<HWBinDataBlockInfo *> blocks;
    QVERIFY(ScannerCardFileManager().loadScannerCardFile(ManageCabinets::getFileFromList(entries, ".bin"), blocks));
    // Stays empty if the block is absent from the file, and the comparison with the written data
    // then fails.
    QByteArray readData;
    for (const HWBinDataBlockInfo *b : blocks)
        if (quint32(b->registerAddress()) == ConfigBlock)
            readData = b->data();
    qDeleteAll(blocks);
    QCOMPARE(readData, dataB);
    ManageCabinets::getInstance()->removeTempDir(QFileInfo(entries.first()).absolutePath());
}

void TestCardChainsE2E::refusedPackageEndsTheSendOnce()
{
    // Packages go out in path order, so package a is sent first and meets the refusal, although
    // its cabinet comes second in the selection.
    const QString pathA = makePackage(QStringLiteral("a_refused"), pattern('x', 160));
    const QString pathB = makePackage(QStringLiteral("b_refused"), pattern('y', 160));
    ReceivingCardFiles files(m_accessor);
    files.setAppDataFolder(m_appData.path());
    QStringList warnings;
    ReceivingCardFiles::Hooks hooks = cardHooks();
    hooks.warning = [&warnings](const QString &, const QString &text) { warnings << text; };
    files.setHooks(hooks);
    QVERIFY(files.sendRcfgxIsexist({cabinet(0, 0, pathB), cabinet(1, 0, pathA)}));
    // Set before the send starts, because the first write to the block is the one to be refused.
    m_sim->engine()->injectFaultAt(ConfigBlock, 1, SimFault{SimFault::Refuse, 1}, 1);

    QList<bool> results;
    files.sendScannerConfigData(true, [&results](bool ok) { results << ok; });
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 30000);
    QCOMPARE(results.first(), false);
    QCOMPARE(warnings, QStringList{QStringLiteral("更新参数失败！")});
    // Package b never went out.
    int blockWrites = 0;
    // A refused write is logged as well, so a count of 1 is the failed attempt for package a and
    // leaves none for b.
    for (const SimFrame &f : writes())
        blockWrites += f.address == ConfigBlock ? 1 : 0;
    QCOMPARE(blockWrites, 1);
}

// Both rows send the same package; they differ in how the cards answer the save that follows it.
void TestCardChainsE2E::parameterUpdateWritesAndSavesThePort_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("the cards save") << false;
    QTest::newRow("the cards refuse the save") << true;
}

void TestCardChainsE2E::parameterUpdateWritesAndSavesThePort()
{
    QFETCH(bool, refused);
    const QByteArray data = pattern('u', 160);
    const QString path = makePackage(QStringLiteral("update_panel"), data);
    ReceivingCardFiles files(m_accessor);
    files.setAppDataFolder(m_appData.path());
    files.setHooks(cardHooks());
    CabinetParamUpdate update(&files, nullptr);
    CabinetParamUpdate::Hooks hooks;
    QStringList informations;
    QStringList statuses;
    int refreshes = 0;
    hooks.information = [&informations](const QString &, const QString &text) { informations << text; };
    // The prefix lets one list hold both kinds of message, so a single count covers success and
    // failure and the text tells which it was.
    hooks.warning = [&informations](const QString &, const QString &text) {
        informations << QStringLiteral("warning ") + text; // a failure
    };
    hooks.status = [&statuses](const QString &text, bool failed) {
        statuses << (failed ? QStringLiteral("failed: ") : QString()) + text;
    };
    // Comes before the next line, so that the counter replaces whatever device refresh the
    // adapter's hooks bring along. setHooks() then receives the completed set.
    CabinetParamUpdate::useAdapter(hooks, m_adapter, &update);
    hooks.refreshDevices = [&refreshes] { ++refreshes; };
    update.setHooks(hooks);
    if (refused)
        m_sim->engine()->injectFaultAt(SaveAddress, 1, {SimFault::Refuse, 5});

    CabinetInfo *first = cabinet(0, 0, path);
    CabinetInfo *second = cabinet(1, 0, path);
    // Both cabinets get the same type, because cabinets of different types are not updated
    // together.
    first->setStrUuid(QStringLiteral("type"));
    second->setStrUuid(QStringLiteral("type"));
    update.on_setCabinetsPara({first, second});
    // Either message ends the update, so this one wait serves both rows.
    QTRY_COMPARE_WITH_TIMEOUT(informations.size(), 1, 30000);
    if (refused) {
        // The failure names the communication port whose cards did not save.
        QCOMPARE(informations.first(), QStringLiteral("warning 以下通信口的接收卡未能保存参数：") + m_port);
        QCOMPARE(statuses, QStringList{QStringLiteral("failed: 更新参数失败！")});
    } else {
        QCOMPARE(informations.first(), QStringLiteral("更新参数成功。"));
        QCOMPARE(statuses, QStringList{QStringLiteral("更新参数成功")});
    }
    // The devices are refreshed once, in the refused row too.
    QCOMPARE(refreshes, 1);
    // A refused save does not undo the package: both cards hold the block in either row.
    QCOMPARE(m_sim->engine()->memory(Receiver, 0, 0, 0, ConfigBlock, 160), data);
    QCOMPARE(m_sim->engine()->memory(Receiver, 0, 1, 0, ConfigBlock, 160), data);
    // After the package, one save command to every card of the port.
    const QList<SimFrame> all = writes();
    QVERIFY(!all.isEmpty());
    QCOMPARE(all.last().address, SaveAddress);
    QCOMPARE(all.last().dest, quint8(0xFF));
    QCOMPARE(all.last().card, quint16(0xFFFF));
    // Counts the writes to any address other than the block. A result of 1 shows that nothing but
    // the save was added, and that a refused save is not sent again.
    int saves = 0;
    for (const SimFrame &f : all)
        saves += f.address != ConfigBlock ? 1 : 0;
    QCOMPARE(saves, 1);
}

// ---- colour values and cabinet information -----------------------------------------------

void TestCardChainsE2E::colourValuesThenCabinetInformation()
{
    ReceivingCardFiles files(m_accessor);
    files.setAppDataFolder(m_appData.path());
    ColourCabinetChain chain(m_accessor, &files);
    // Starts from the hooks of the real adapter and replaces those that would need a project:
    // screens, devices, card counts and card models.
    ColourCabinetChain::Hooks hooks = ColourCabinetChain::adapterHooks(m_adapter, &chain);
    const QString first = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
    const QString second = QStringLiteral("{00000000-0000-0000-0000-000000000002}");
    QList<CabinetInfo *> screen1{cabinet(0, 0)};
    QList<CabinetInfo *> screen2{cabinet(1, 0)};
    hooks.cabinetsOfScreen = [&](const QString &uuid) {
        return uuid == first ? screen1 : uuid == second ? screen2 : QList<CabinetInfo *>();
    };
    hooks.devices = [this] { return m_devices->currentDevices(); };
    hooks.portLoading = cardHooks().portLoading;
    // The card on port 0, position 1 is of the model that keeps cabinet information.
    hooks.cardModels = [](const QString &, int) { return QMap<int, QList<int>>{{0, {0, 17673}}, {1, {0}}}; };
    chain.setHooks(hooks);
    // r1 and r3 belong to known screens. r2 names a screen without cabinets and must be passed
    // over, although its values are marked as set.
    ColourCabinetChain::ColourRecord r1, r2, r3;
    r1.screenUuid = first;
    r2.screenUuid = QStringLiteral("{no-such-screen}");
    r3.screenUuid = second;
    // The tens show the screen and the units the index of the value: 13 is value 3 of the first
    // record, 20 is value 0 of the third.
    for (int k = 0; k < 5; ++k) {
        r1.values[k] = 10 + k;
        r3.values[k] = 20 + k;
        r1.set[k] = r2.set[k] = r3.set[k] = true;
    }
    // Nobody set the last screen's green: the cards keep theirs.
    r3.set[ColourCabinetChain::GreenBrightness] = false;
    chain.setColourRecords({r1, r2, r3});
    // A request for one send: the chain drops it when the values are out, as checked below.
    chain.setSendColour(true);

    // The software space of the send: three cabinets of one device.
    auto *screen = new ScreenDataInSoftSpace;
    for (int card = 0; card < 2; ++card) {
        auto *record = new CabinetInDevice;
        record->m_netPort = 0;
        record->m_connectId = uint(card);
        screen->m_cabinetList << record;
    }
    auto *onPort1 = new CabinetInDevice;
    onPort1->m_netPort = 1;
    onPort1->m_connectId = 5; // beyond the cards read on port 1
    screen->m_cabinetList << onPort1;
    QList<ScreenDataInSoftSpace *> screens{screen};
    QMap<DeviceBaseInfo *, QList<ScreenDataInSoftSpace *> *> softSpace;
    // The map holds a pointer to the local list, so the list and its records must stay alive until
    // the chain has reported.
    softSpace.insert(m_devices->currentDevices().first(), &screens);

    QSignalSpy sent(&chain, &ColourCabinetChain::signal_colourValueSent);
    QList<bool> results;
    chain.start(softSpace, false, [&results](bool ok) { results << ok; });
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 60000);
    QCOMPARE(results.first(), true);
    QVERIFY(!chain.sendColour());

    // Each step is record index, value index, value. Index 1 is absent because r2 has no cabinets,
    // and {2, 2, 22} because green was not set.
    QList<QList<int>> steps;
    for (const QList<QVariant> &s : sent)
        steps << QList<int>{s.at(0).toInt(), s.at(1).toInt(), s.at(2).toInt()};
    // The gamma after the global brightness, before the colours.
    QCOMPARE(steps, (QList<QList<int>>{{0, 0, 10}, {0, 4, 14}, {0, 1, 11}, {0, 2, 12}, {0, 3, 13},
                                       {2, 0, 20}, {2, 4, 24}, {2, 1, 21}, {2, 3, 23}}));
    // On the cards: the colour values of screen 1 on port 0, those of the
    // last screen on port 1, then the cabinet information of port 0 card 1.
    QList<QPair<int, int>> targets;
    QList<int> firstBytes;
    // Notes the target and first data byte of each write, with -1 where a frame has no data, so
    // the two lists keep the same length and positions.
    for (const SimFrame &f : writes()) {
        targets << qMakePair(int(f.port), int(f.card));
        firstBytes << (f.data.isEmpty() ? -1 : int(quint8(f.data.at(0))));
    }
    const int info = targets.indexOf(qMakePair(0, 1));
    const int port1 = targets.indexOf(qMakePair(1, 0));
    // indexOf() gives -1 for a target that was not found, so these two comparisons also prove that
    // both targets occur.
    QVERIFY(port1 > 0 && info > port1);
    // The next three checks split the log into three unbroken runs, one per card. A write that
    // went to another card in between would break a run.
    QCOMPARE(targets.mid(0, port1), repeated(port1, qMakePair(0, 0)));
    QCOMPARE(targets.mid(port1, info - port1), repeated(info - port1, qMakePair(1, 0)));
    QCOMPARE(targets.mid(info), repeated(targets.size() - info, qMakePair(0, 1)));
    // Looks for the wanted bytes as a subsequence, so other writes may stand between them: 10, 99,
    // 11 contains 10, 11 in order, while 11, 10 does not.
    auto inOrder = [](const QList<int> &bytes, const QList<int> &wanted) {
        int next = 0;
        for (int b : bytes)
            if (next < wanted.size() && b == wanted.at(next))
                ++next;
        return next == wanted.size();
    };
    // The gamma, value 14, is not looked for here; its place in the order is covered by the steps
    // above.
    QVERIFY(inOrder(firstBytes.mid(0, port1), {10, 11, 12, 13}));
    QVERIFY(inOrder(firstBytes.mid(port1, info - port1), {20, 21, 23}));
    QVERIFY(!firstBytes.mid(port1, info - port1).contains(22));
    qDeleteAll(screen->m_cabinetList);
    // Emptied after the records are deleted, so the screen's destructor finds no stale pointers.
    screen->m_cabinetList.clear();
    delete screen;

    // Sent once after the project was opened: the next chain goes straight on.
    m_sim->engine()->clearLog();
    sent.clear();
    QMap<DeviceBaseInfo *, QList<ScreenDataInSoftSpace *> *> empty;
    chain.start(empty, false, [&results](bool ok) { results << ok; });
    // Compared without waiting: with nothing to send, the callback runs inside start().
    QCOMPARE(results.size(), 2);
    QVERIFY(results.last());
    QVERIFY(sent.isEmpty());
    QVERIFY(writes().isEmpty());
}

// ---- rotation -------------------------------------------------------------------

void TestCardChainsE2E::rotationWritesAngleAndRecalculation_data()
{
    QTest::addColumn<bool>("refuseSecond");
    QTest::newRow("all written") << false;
    QTest::newRow("second angle refused") << true;
}

void TestCardChainsE2E::rotationWritesAngleAndRecalculation()
{
    QFETCH(bool, refuseSecond);
    BeaconRotation rotation(m_accessor);
    CabinetInfo *a = cabinet(0, 0);
    CabinetInfo *b = cabinet(0, 1);
    CabinetInfo *notRotating = cabinet(1, 0);
    a->setModelId(0x4510);
    b->setModelId(0x4510);
    // The highest angle in use, so the next step has to wrap: 3 becomes 0, while the first cabinet
    // goes from 0 to 1.
    b->setScannerAngle(3);
    notRotating->setModelId(0x1111);
    BeaconRotation::Hooks hooks;
    hooks.selectedCabinets = [=] { return QList<CabinetInfo *>{a, b, notRotating}; };
    hooks.supportsRotation = [](int model) { return model == 0x4510; };
    QStringList statuses, progress;
    int hides = 0;
    hooks.status = [&statuses](const QString &text, bool) { statuses << text; };
    hooks.showProgress = [&progress](const QString &text) { progress << text; };
    hooks.hideProgress = [&hides] { ++hides; };
    int waited = 0;
    // Notes the requested time and goes on at once. The continuation still runs from the event
    // loop and not inside this call, as it would after a real wait.
    hooks.wait = [&waited](int ms, std::function<void()> done) {
        waited = ms;
        QTimer::singleShot(0, done);
    };
    hooks.anglesChanged = [](const QList<CabinetInfo *> &) {};
    rotation.setHooks(hooks);
    if (refuseSecond) {
        // Faults for one address are used up in the order they were injected. The first entry
        // changes nothing and is spent on the first angle, so the refusal meets the second.
        m_sim->engine()->injectFaultAt(Angle, 1, SimFault{SimFault::None, 0}, 1);
        m_sim->engine()->injectFaultAt(Angle, 1, SimFault{SimFault::Refuse, 1}, 1);
    }
    QSignalSpy finished(&rotation, &BeaconRotation::signal_rotationFinished);
    rotation.slot_reorientCabinet();
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.first().first().toBool(), !refuseSecond);
    QCOMPARE(progress, QStringList{QStringLiteral("正在修改接收卡角度，请稍候。")});
    QCOMPARE(hides, 1);
    // The wait is asked for in both rows, also after a refused angle.
    QCOMPARE(waited, 1000);

    // Each row is kind, port, card, first byte, with kind 1 for an angle and 2 for a
    // recalculation. Any other address gives 0, so an unexpected write fails the comparison.
    QList<QList<int>> seen;
    for (const SimFrame &f : writes())
        seen << QList<int>{int(f.address == Angle ? 1 : f.address == Recalculate ? 2 : 0), f.port, f.card,
                           quint8(f.data.at(0))};
    if (refuseSecond) {
        // The first card has already taken its angle and recalculated. The second angle is
        // refused, so its recalculation is not sent, and neither cabinet record is changed.
        QCOMPARE(seen, (QList<QList<int>>{{1, 0, 0, 1}, {2, 0, 0, 0}, {1, 0, 1, 0}}));
        QCOMPARE(statuses, QStringList{QStringLiteral("接收卡角度修改失败")});
        // The scene keeps the angles it had.
        QCOMPARE(int(a->getScannerAngle()), 0);
        QCOMPARE(int(b->getScannerAngle()), 3);
    } else {
        QCOMPARE(seen, (QList<QList<int>>{{1, 0, 0, 1}, {2, 0, 0, 0}, {1, 0, 1, 0}, {2, 0, 1, 0}}));
        QCOMPARE(statuses, QStringList{QStringLiteral("接收卡角度修改成功")});
        QCOMPARE(int(a->getScannerAngle()), 1);
        QCOMPARE(int(b->getScannerAngle()), 0);
    }
    // The third cabinet was selected too, but its model does not support rotation; it gets no
    // write and keeps its angle.
    QCOMPARE(int(notRotating->getScannerAngle()), 0);
}

// ---- factory reset ---------------------------------------------------------------------------

void TestCardChainsE2E::refusalsOfTheResetQuestion()
{
    FactoryResetWorkflow reset(m_adapter->linkProxy(), m_adapter, nullptr);
    DialogLog log;
    reset.setDialogs(dialogs(&log));
    DeviceBaseInfo *device = m_devices->currentDevices().first();

    // An empty device list and a missing selection are refused alike, before any question is
    // asked.
    QVERIFY(!reset.slot_toolFactoryClicked({}, device));
    QVERIFY(!reset.slot_toolFactoryClicked({device}, nullptr));
    // Refusals, told with the warning icon.
    QCOMPARE(log.refusals, QStringList(repeated(2, QStringLiteral("无在线设备或未选择设备。"))));
    QVERIFY(log.informations.isEmpty());
    QVERIFY(log.questions.isEmpty());

    // From here the user says no.
    log.answer = false;
    QVERIFY(!reset.slot_toolFactoryClicked({device}, device));
    QCOMPARE(log.questions.size(), 1);
    QCOMPARE(log.questions.first(),
             QStringLiteral("恢复到出厂设置后，屏幕和冗余信息需要重新配置。\n是否返回 %1-1,%2 的出厂设置?")
                 .arg(device->getDeviceName(), device->getCommPortName()));
    // A declined question must leave no trace: no progress, no pause of the monitor, no write.
    QVERIFY(log.progress.isEmpty());
    QVERIFY(m_monitorTexts.isEmpty());
    QVERIFY(writes().isEmpty());
}

void TestCardChainsE2E::factoryReset_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("refuseFirst");
    QTest::addColumn<int>("wait");
    // The last column is the expected wait in milliseconds. It is asked for even when the first
    // step is refused.
    QTest::newRow("step 1 refused") << Model << true << 20000;
    QTest::newRow("model 4355") << 4355 << false << 45000;
    QTest::newRow("model 4357") << 4357 << false << 45000;
    QTest::newRow("other model") << Model << false << 20000;
}

void TestCardChainsE2E::factoryReset()
{
    QFETCH(int, model);
    QFETCH(bool, refuseFirst);
    QFETCH(int, wait);
    // A copy, so the changed model does not reach the device record that the window shares with
    // the other tests.
    DeviceBaseInfo card(*m_devices->currentDevices().first());
    card.setDevModelID(model);

    // The card is a backup partner on its port; another port keeps its relation.
    HotBackupSendWorkflow hotBackup(m_adapter->linkProxy());
    auto *ownPort = new QList<BackInfo *>;
    auto *relation = new BackInfo;
    // Both ends of the relation are on the same device, port 0 backed up by port 1, so the reset
    // of that device must remove it.
    relation->mstComName = relation->slvComName = m_port;
    relation->mstDevice = 0;
    relation->slvDevice = 0;
    relation->mstPort = 0;
    relation->slvPort = 1;
    ownPort->append(relation);
    auto *otherPort = new QList<BackInfo *>;
    auto *other = new BackInfo(*relation);
    other->mstComName = other->slvComName = QStringLiteral("other");
    otherPort->append(other);
    // Keyed by communication port. The entry under the other name must survive the reset.
    hotBackup.setBackInfoMap({{m_port, ownPort}, {QStringLiteral("other"), otherPort}});

    FactoryResetWorkflow reset(m_adapter->linkProxy(), m_adapter, &hotBackup);
    DialogLog log;
    reset.setDialogs(dialogs(&log));
    QList<int> waits;
    // Records the time and continues at once, which saves up to 45 seconds per row.
    reset.setWait([&waits](int ms, std::function<void()> done) {
        waits << ms;
        QTimer::singleShot(0, done);
    });
    QStringList order;
    FactoryResetWorkflow::Hooks hooks;
    hooks.removeCabinets = [&order, &card](const DeviceBaseInfo &removed) {
        // A failed check here leaves only the lambda. The step is then missing from the order
        // list, so the comparison at the end fails too.
        QVERIFY(removed == card);
        order << QStringLiteral("cabinets");
    };
    hooks.afterReset = [&order] { order << QStringLiteral("reconnect"); };
    reset.setHooks(hooks);
    if (refuseFirst)
        m_sim->engine()->injectFaultAt(SoftSpace, 1, SimFault{SimFault::Refuse, 1}, 1);

    QSignalSpy finished(&reset, &FactoryResetWorkflow::signal_resetFinished);
    QVERIFY(reset.slot_toolFactoryClicked({&card}, &card));
    QCOMPARE(log.progress, QStringList{QStringLiteral("设备正在进行恢复出厂设置操作，请稍候。")});
    // A second press while it runs starts nothing.
    QVERIFY(!reset.slot_toolFactoryClicked({&card}, &card));
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toBool(), !refuseFirst);
    QCOMPARE(waits, QList<int>{wait});
    QCOMPARE(log.hides, 1);
    // The monitor is stopped once and resumed once, also when the reset fails.
    QCOMPARE(m_monitorTexts,
             (QStringList{QString::fromLatin1(MonitorPause::StopText), QString::fromLatin1(MonitorPause::ResumeText)}));
    if (refuseFirst) {
        // The refused write is in the log; the other two addresses are missing because the
        // sequence stopped there.
        QCOMPARE(writeAddresses(), QList<quint32>{SoftSpace});
        QCOMPARE(log.failures, QStringList{QStringLiteral("返回出厂设置失败!")});
        QVERIFY(log.informations.isEmpty());
    } else {
        QCOMPARE(writeAddresses(), (QList<quint32>{SoftSpace, BackupArea, Factory}));
        QCOMPARE(log.informations, QStringList{QStringLiteral("返回出厂设置成功!")});
        QVERIFY(log.failures.isEmpty());
    }
    // The clean-up runs either way: the card's relations and cabinets go.
    QCOMPARE(order, (QStringList{QStringLiteral("cabinets"), QStringLiteral("reconnect")}));
    QCOMPARE(hotBackup.getBackInfoMap().keys(), QStringList{QStringLiteral("other")});
    // The guard that turned away the second press is released again.
    QVERIFY(!reset.isRunning());
}

// Supplies main() with an application object for the widgets. The moc output is included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestCardChainsE2E)
#include "test_cardchains_e2e.moc"
