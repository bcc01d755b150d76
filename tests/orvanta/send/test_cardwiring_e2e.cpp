/*
 * Starts the assembled program against a simulated controller and works it as a user would,
 * through buttons, the scene and the message boxes. Each test builds a screen of cabinets in the
 * editor, starts an action and waits for its finishing signal or message box, then reads order and
 * content from the simulator's frame log. A hook answers and records the message boxes, so their
 * sequence is part of what is compared. The program, its window and the project live for the whole
 * run; init() clears the logs and faults but not the program's own flags, so the tests arm the
 * flags they need.
 */
#include "onlineprogram.h"
#include "../mainwindow/shownboxes.h"
#include "send/beaconrotation.h"
#include "send/cardchainwiring.h"
#include "send/colourcabinetchain.h"
#include "send/receivingcardfiles.h"
#include "send/screensendarea.h"

#include "adapter/devicedataadapter.h"
#include "adapter/monitorpause.h"
#include "cabinetlib/managecabinets.h"
#include "colour/colourtab.h"
#include "editor/cabinetcontrol.h"
#include "editor/editortypes.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "panels/cabinetpropertyframe.h"

#include "cabinetinfo.h"
#include "changecabinetmanager.h"
#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "devicesupport.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "kvtabwidget.h"
#include "projectrecords.h"
#include "propertyset.h"
#include "scannercardfilemanager.h"
#include "signalfiles.h"
#include "simcontroller.h"
#include "singleinstance.h"
#include "tablewidgetex.h"

#include <QGraphicsItem>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The receiving-card wiring of the program as main.cpp assembles it, through
// the real DeviceServer to a simulated controller in a private network
// namespace: a screen send goes on
// after its screen data with the project's colour values, the cabinet
// information and the receiving-card packages, and reports once; the scene's
// parameter update and the cabinet panel's rotation reach the cards.
namespace {

// Device type of a frame sent to a receiving card; frames for the sending card carry another one.
constexpr quint8 Receiver = 1;
// Where the simulated card keeps its model; filled before the program reads the cards for the
// first time.
constexpr quint32 ModelRegister = 0x00000000;
// One of the configuration blocks, a register the screen data does not use.
constexpr quint32 ConfigBlock = 0x0E000000;
// Where the screen data goes first.
constexpr quint32 SoftSpace = 0x05000000;
// The four colour registers, each with the brightness in the first data byte.
constexpr quint32 Global = 0x02000001;
constexpr quint32 Red = 0x02000002;
constexpr quint32 Green = 0x02000003;
constexpr quint32 Blue = 0x02000004;
constexpr quint32 CabinetInformation = 0x16000000;
constexpr quint32 Angle = 0x0200009B;
constexpr quint32 Recalculate = 0x01000012;
// The same number, 17673, is the model given to the second card of port 0 during setup.
constexpr int RotatingCard = 0x4509;

// The message texts are compared as a whole, so they must match the program's wording exactly.
const QString FilesQuestion = QStringLiteral("是否发送接收卡配置文件？");
const QString SendOk = QStringLiteral("屏体信息发送成功!");
const QString SendFailed = QStringLiteral("屏体信息发送失败!");

// Consecutive byte values starting at the seed. The 160 bytes used here hold no value twice, so a
// shifted or cut block is noticed.
QByteArray pattern(char seed, int length)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char(seed + i);
    return bytes;
}

// A cabinet of the test screen: output port, position in the chain, name
// (its package is that of its factory, name and size), type and
// receiving-card model.
struct Placed
{
    quint8 port;
    quint16 card;
    QString name;
    QString type;
    int model;
};

// Width and height of the cabinets; the number is also part of the package names.
constexpr int Side = 128;
// First part of the package name and factory of the cabinets. Both sides use this constant, or the
// package would not be found.
const QString Factory = QStringLiteral("T");

} // namespace

// The window, adapter and areas are borrowed from the running program and fetched in
// initTestCase(). The fixture itself owns the program runner, the temporary folders and the
// replacement support table.
class TestCardWiringE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void sendGoesOnWithColoursInformationAndPackages();
    void failuresEndTheSendOnce_data();
    void failuresEndTheSendOnce();
    void packagesFollowTheScreenRewiredAfterAFailedSend();
    void pluginReportStartsTheColourValues();
    void rotationFromTheCabinetPanel_data();
    void rotationFromTheCabinetPanel();
    // Last: the update reads the devices again.
    void parameterUpdateFromTheScene();

private:
    QList<SimFrame> writes() const;
    QList<SimFrame> allWrites() const;
    QString makePackage(const QString &name, const QByteArray &data);
    ScreenScene *buildScreen(const QList<Placed> &cabinets);
    void setColours(ScreenScene *scene, const QList<int> &values);
    void select(ScreenScene *scene, const QList<QPair<int, int>> &cards);
    CabinetInfo *cabinetAt(ScreenScene *scene, int port, int card) const;
    bool progressHidden() const;
    // The edit page's send button.
    void sendFromTheEditPage();

    OnlineProgram m_program;
    QTemporaryDir m_signals;
    QTemporaryDir m_appData;
    SimControllerThread *m_sim = nullptr;
    DeviceDataAdapter *m_adapter = nullptr;
    MainWindow *m_window = nullptr;
    MainWindowDevices *m_devices = nullptr;
    ScreenEditorArea *m_editor = nullptr;
    ScreenSendArea *m_send = nullptr;
    CabinetPropertyFrame *m_panel = nullptr;
    CardChainWiring *m_wiring = nullptr;
    // Stands in for the program's table of supported cards during the run. The program's own table
    // is kept in the next member and put back at the end.
    DeviceSupportConfig m_support;
    DeviceSupportConfig *m_ownSupport = nullptr;
    // Texts of the message boxes since the last clearing, in the order they appeared.
    QStringList m_boxes;
    QStringList m_icons; // the icon of each of m_boxes
    QStringList m_monitorTexts;
};

void TestCardWiringE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_signals.isValid() && m_appData.isValid());
    QVERIFY(m_program.prepare());
    SignalFiles::setFolderForTesting(m_signals.path());
    // Short waits of the device link.
    DeviceDataAdapter::setTimeScale(TestTime::programScale(0.05));
    QVERIFY(m_program.startController());
    m_sim = m_program.controller();
    // Two receiving cards on port 0, of which the second keeps cabinet
    // information, and one on port 1.
    m_sim->engine()->setReceiverCards(0, 0, 2);
    // The model is stored low byte first: 09 45 reads as 0x4509. The memory is set before the
    // program opens, so its first read finds the model.
    m_sim->engine()->setMemory(Receiver, 0, 0, 1, ModelRegister, QByteArray("\x09\x45", 2));
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Wiring"), 1, 1));
    m_window = m_program.window();
    m_window->setStatusTimeoutMs(600000);
    m_adapter = DeviceDataAdapter::getInstance();
    m_devices = m_window->findChild<MainWindowDevices *>();
    QVERIFY(m_devices && m_devices->currentDevices().size() == 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_devices->currentDevices().first()->getDevOnlineState(), 1, TestTime::bound(20000));
    // The first read of the device has to end before the tests start, or its frames and its
    // progress display would mix with theirs.
    QTRY_VERIFY_WITH_TIMEOUT(progressHidden() && !m_adapter->isReadingBack(), TestTime::bound(30000));
    m_editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    QVERIFY(m_editor);
    const QString path = MonitorConfig::getMonitorConfigFilePath();
    // Keeps a copy of each text and still writes the real file. The path is copied into the
    // function, which outlives this one.
    MonitorPause::instance().setWriter([this, path](const QString &text) {
        m_monitorTexts << text;
        return MonitorConfig::writeMonitorConfig(path, text);
    });
    // Replaces the real boxes, which would block the test waiting for a click. The value 1 counts
    // as consent: after the files question the packages are sent.
    CustomMegBox::setShownBoxHook([this](const CustomMegBox::ShownBox &box) {
        m_boxes << box.text;
        m_icons << ShownBoxes::iconName(box.kind);
        return 1;
    });

    // The parts are found by type below the main window, which proves that the program has created
    // them and tied them to it.
    m_send = m_window->findChild<ScreenSendArea *>();
    m_panel = m_window->findChild<CabinetPropertyFrame *>();
    m_wiring = m_window->findChild<CardChainWiring *>();
    QVERIFY(m_send && m_panel);
    QVERIFY(m_wiring);
    // The program now looks for packages in the folder that makePackage() fills.
    m_wiring->files()->setAppDataFolder(m_appData.path());

    auto *rotating = new ScannerSurpportRotation;
    rotating->setDeviceID(RotatingCard);
    rotating->prepareForSerializeData(&m_support);
    // The table names a single rotating model, so a cabinet with model 0x1111 cannot be turned.
    m_support.setLstScannerSurpportRotation({rotating});
    // Remembered before it is replaced; cleanupTestCase() uses a null here as the sign that
    // nothing was replaced.
    m_ownSupport = DeviceSupportControl::instance()->getDeviceSupport();
    DeviceSupportControl::instance()->setDeviceSupport(&m_support);
}

void TestCardWiringE2E::cleanupTestCase()
{
    // The hook refers to this object, so it is removed before the program shuts down.
    CustomMegBox::setShownBoxHook({});
    // Done before the test object goes, since the replacement table is one of its members.
    if (m_ownSupport)
        DeviceSupportControl::instance()->setDeviceSupport(m_ownSupport);
    m_program.stop();
    DeviceDataAdapter::setTimeScale(1.0);
    ChangeCabinetManager::deleteInstace();
    ManageCabinets::destroyInstance();
    SignalFiles::setFolderForTesting(QString());
}

// Runs before each test and each data row. Tests that send twice clear the log and the boxes
// themselves in between.
void TestCardWiringE2E::init()
{
    m_sim->engine()->clearFaults();
    m_sim->engine()->clearLog();
    m_monitorTexts.clear();
    m_boxes.clear();
    m_icons.clear();
}

// The writes to receiving cards.
QList<SimFrame> TestCardWiringE2E::writes() const
{
    // Filters by device type, so the sending card's writes, such as the screen data, do not
    // appear.
    QList<SimFrame> found;
    for (const SimFrame &f : m_sim->engine()->frames())
        if (f.op == 1 && f.deviceType == Receiver)
            found << f;
    return found;
}

// Includes the sending card, for the checks that compare the screen data with what follows it on
// the receiving cards.
QList<SimFrame> TestCardWiringE2E::allWrites() const
{
    QList<SimFrame> found;
    // The server's cascade arrangement is not a card write: it goes out
    // again whenever the server reconnects, which a slow run can make it do.
    for (const SimFrame &f : m_sim->engine()->frames())
        if (f.op == 1 && f.address != SimEngine::ArrangeAddress)
            found << f;
    return found;
}

// The package of cabinets with this name in the application-data folder,
// holding one configuration block; its configuration path.
QString TestCardWiringE2E::makePackage(const QString &cabinetName, const QByteArray &data)
{
    // The one argument fills both places of the size: asend becomes T_asend_128x128. The cabinets
    // in buildScreen() carry no path, so factory, name and size there must give this same name.
    const QString name = Factory + QLatin1Char('_') + cabinetName + QStringLiteral("_%1x%1").arg(Side);
    QDir(m_appData.path()).mkpath(QStringLiteral("Cabinets"));
    ManageCabinets *cabinets = ManageCabinets::getInstance();
    const QString folder = cabinets->createTempDir(name);
    const QString entry = QFileInfo(folder).fileName();
    // The size in front covers header and data. The file manager gets the address of this local
    // block, which must live until the file is written.
    HWBinDataBlockInfo block(HWBinDataBlockInfo::HeadSize + data.size(), HWBinDataBlockInfo::RegisterDataType,
                             int(ConfigBlock), data.size(), 1000, data);
    ScannerCardFileManager manager;
    // An empty result reports the failure; the tests check for it before they build a screen.
    if (!manager.creatScannerCardFile(folder + QLatin1Char('/') + entry + QStringLiteral(".bin"), {&block}))
        return QString();
    const QString configPath = QStringLiteral("/Cabinets/") + name + QStringLiteral(".rcfgx");
    if (!cabinets->compressDir(m_appData.path() + configPath, folder))
        return QString();
    return configPath;
}

// One screen tab holding the cabinets, side by side.
ScreenScene *TestCardWiringE2E::buildScreen(const QList<Placed> &placed)
{
    // Drops the screens of the previous test, so a send covers the new cabinets and nothing else.
    m_editor->clearScreens();
    DeviceBaseInfo *device = m_devices->currentDevices().first();
    QList<CabinetInfo *> records;
    int x = 0;
    for (const Placed &p : placed) {
        auto *c = new CabinetInfo;
        c->setDeviceinfo(device);
        c->setUnPortID(qint8(p.port));
        c->setUnConnectID(p.card);
        // Each cabinet starts where the one before ends: 0, 128, 256 for three of them.
        c->setPositionX(x);
        c->setPositionY(0);
        c->setWidth(Side);
        c->setHeight(Side);
        c->setFactory(Factory);
        c->setCabinetName(p.name);
        records << c;
        x += Side;
    }
    // The name 1 is also the one setColours() enters for this screen.
    ScreenScene *scene = m_editor->addScreen(1, QString(), QStringLiteral("1"))->scene();
    // The scene must work on its own copies, for these records are deleted in the next line. Later
    // changes therefore go to the records found by cabinetAt().
    scene->setCabinetDatas(records, true);
    qDeleteAll(records);
    // The cards' models and the types as the device read and the library give them.
    for (const Placed &p : placed) {
        CabinetInfo *info = cabinetAt(scene, p.port, p.card);
        // A cabinet missing from the scene gives a null scene, and the caller's check then stops
        // the test.
        if (!info)
            return nullptr;
        info->setModelId(p.model);
        info->setStrUuid(p.type);
    }
    return scene;
}

// The project's colour values of the screen: global, red, green, blue.
void TestCardWiringE2E::setColours(ScreenScene *scene, const QList<int> &values)
{
    // Needs four values, as at() does not accept an index beyond the list.
    ScreenColorParamConfig config;
    auto *entry = new ColorParamConfig;
    entry->setScreenName(QStringLiteral("1"));
    // Ties the entry to the scene by its identifier, which is new for each screen built.
    entry->setUuidText(scene->getSceneUuid().toString());
    entry->setGlobalBrightness(values.at(0));
    entry->setRBrightness(values.at(1));
    entry->setGBrightness(values.at(2));
    entry->setBBrightness(values.at(3));
    config.appendColorParam(entry);
    // The colour page holds the project's values.
    m_window->findChild<ColourTab *>()->setScreenColorConfig(config);
}

// Finds the scene's own record by output port and chain position, or returns null if there is
// none. Each pair occurs once in the screens built here, so the first match is the right one.
CabinetInfo *TestCardWiringE2E::cabinetAt(ScreenScene *scene, int port, int card) const
{
    for (QGraphicsItem *item : scene->items()) {
        // The cast below is valid only for cabinet items, so the type is tested first.
        if (item->type() != EditorItem::Cabinet)
            continue;
        CabinetInfo *info = static_cast<CabinetControl *>(item)->cabinetInfo();
        if (info && info->getUnPortID() == port && info->getUnConnectID() == card)
            return info;
    }
    return nullptr;
}

// Replaces the selection. The items are picked in the order of the scene, not in the order of the
// list, so a test must not rely on the latter.
void TestCardWiringE2E::select(ScreenScene *scene, const QList<QPair<int, int>> &cards)
{
    scene->clearSelection();
    for (QGraphicsItem *item : scene->items()) {
        if (item->type() != EditorItem::Cabinet)
            continue;
        const CabinetInfo *info = static_cast<CabinetControl *>(item)->cabinetInfo();
        if (cards.contains(qMakePair(int(info->getUnPortID()), int(info->getUnConnectID()))))
            item->setSelected(true);
    }
}

void TestCardWiringE2E::sendFromTheEditPage()
{
    // The edit page has to be the current one, so that its button is visible and takes the click.
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    QTest::mouseClick(m_window->toolTabs()->editPage()->sendButton(), Qt::LeftButton);
}

// A progress dialog that was never created counts as hidden.
bool TestCardWiringE2E::progressHidden() const
{
    const Dialog_Processing *dialog = m_window->progressDialog();
    return !dialog || !dialog->isVisible();
}

// ---- the screen send --------------------------------------------------------------------------

void TestCardWiringE2E::sendGoesOnWithColoursInformationAndPackages()
{
    // Port 1 gets package a and both cards of port 0 get package b, so the path order runs against
    // the order of the ports.
    const QByteArray dataA = pattern('A', 160);
    const QByteArray dataB = pattern('b', 160);
    QVERIFY(!makePackage(QStringLiteral("asend"), dataA).isEmpty());
    QVERIFY(!makePackage(QStringLiteral("bsend"), dataB).isEmpty());
    ScreenScene *scene = buildScreen({{0, 0, QStringLiteral("bsend"), QStringLiteral("b"), 0},
                                      {0, 1, QStringLiteral("bsend"), QStringLiteral("b"), 0},
                                      {1, 0, QStringLiteral("asend"), QStringLiteral("a"), 0}});
    QVERIFY(scene);
    setColours(scene, {40, 41, 42, 43});
    // An opened project after a device matching.
    m_send->setSendColour(true);
    // Stands for a completed device matching: the next send asks about the files, writes the
    // cabinet information and reads the devices afterwards.
    emit m_devices->devicesMatched();
    QVERIFY(m_wiring->colourPending());

    QSignalSpy finished(m_send, &ScreenSendArea::signal_sendFinished);
    QSignalSpy read(m_adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    // Taken when the send ends: the read that follows may complete before
    // the wait below looks again.
    int readsAtFinish = -1;
    QMetaObject::Connection atFinish = connect(m_send, &ScreenSendArea::signal_sendFinished, this,
                                               [&read, &readsAtFinish] { readsAtFinish = read.count(); });
    sendFromTheEditPage();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, TestTime::bound(60000));
    // The handler refers to local variables of this test, and the object that sends the signal
    // lives on, so the connection must be cut here.
    disconnect(atFinish);
    QVERIFY(finished.first().first().toBool());
    // One question and one final report; a second report would make the list longer.
    QCOMPARE(m_boxes, (QStringList{FilesQuestion, SendOk}));
    // After a matching the devices are read again, once the send has ended.
    QCOMPARE(readsAtFinish, 0);
    // The read may already be complete, and wait() looks only for a signal that is still to come.
    QVERIFY(!read.isEmpty() || read.wait(30000));
    QTRY_VERIFY_WITH_TIMEOUT(progressHidden() && !m_adapter->isReadingBack(), TestTime::bound(30000));
    QCOMPARE(m_monitorTexts,
             (QStringList{QString::fromLatin1(MonitorPause::StopText), QString::fromLatin1(MonitorPause::ResumeText)}));

    // On the cards: the screen data, then the colour values in order, then
    // the cabinet information of the one card that keeps it, then the
    // packages in the order of their paths (a before b).
    const QList<SimFrame> all = allWrites();
    // Ends up as the position of the last write to the sending card. If it lies before the first
    // colour write, the whole of the screen data does.
    int lastScreenData = -1;
    QList<int> colourAt, infoAt, packageAt;
    QList<QPair<quint32, int>> colours;
    // Sorts the positions in the log by kind of write, so the order of the stages can be checked
    // by comparing first and last positions.
    for (int i = 0; i < all.size(); ++i) {
        const SimFrame &f = all.at(i);
        // The sending card's writes are the screen data and the montage.
        if (f.deviceType != Receiver) {
            lastScreenData = i;
            continue;
        }
        if (f.address == Global || f.address == Red || f.address == Green || f.address == Blue) {
            colourAt << i;
            colours << qMakePair(f.address, int(quint8(f.data.at(0))));
        } else if (f.address == CabinetInformation) {
            infoAt << i;
            // Port 0, position 1 is the card whose model register was filled during setup.
            QCOMPARE(int(f.port), 0);
            QCOMPARE(int(f.card), 1);
        } else if (f.address == ConfigBlock && f.deviceType == Receiver) {
            packageAt << i;
            // Each target holds what went to it.
            QCOMPARE(m_sim->engine()->memory(Receiver, f.dest, f.port, f.card, ConfigBlock, 160),
                     f.port == 1 ? dataA : dataB);
        }
    }
    QCOMPARE(colours, (QList<QPair<quint32, int>>{{Global, 40}, {Red, 41}, {Green, 42}, {Blue, 43}}));
    QVERIFY(lastScreenData >= 0);
    QVERIFY(!infoAt.isEmpty() && !packageAt.isEmpty());
    QVERIFY2(lastScreenData < colourAt.first(),
             qPrintable(QStringLiteral("sending-card write to 0x%1 after the colours")
                            .arg(all.at(lastScreenData).address, 8, 16, QLatin1Char('0'))));
    // The last write of one stage must come before the first of the next, so the stages may not
    // overlap.
    QVERIFY(colourAt.last() < infoAt.first());
    QVERIFY(infoAt.last() < packageAt.first());
    // Package a belongs to port 1 and leads; package b belongs to port 0 and closes the send.
    QCOMPARE(int(all.at(packageAt.first()).port), 1);
    QCOMPARE(int(all.at(packageAt.last()).port), 0);
    // The send has used up its requests for colours and for files, so the second send below has
    // neither.
    QVERIFY(!m_send->sendColour());
    QVERIFY(!m_wiring->colourPending());
    QVERIFY(!m_send->sendRcvFiles());

    // The next send asks nothing, sends neither colours nor packages and
    // reads no devices.
    m_sim->engine()->clearLog();
    // init() does not run within a test, so what the first send left is cleared by hand.
    m_boxes.clear();
    m_icons.clear();
    read.clear();
    sendFromTheEditPage();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, TestTime::bound(60000));
    QVERIFY(finished.last().first().toBool());
    QCOMPARE(m_boxes, QStringList{SendOk});
    QVERIFY(progressHidden());
    // Half a second without the signal is taken as proof that the devices are not read again.
    QVERIFY(!read.wait(500));
    for (const SimFrame &f : writes()) {
        QVERIFY(f.address != Global && f.address != Red && f.address != Green && f.address != Blue);
        QVERIFY(f.address != ConfigBlock);
    }
}

// The last column is the number of package writes expected in the log, the refused one included.
void TestCardWiringE2E::failuresEndTheSendOnce_data()
{
    QTest::addColumn<quint32>("refused");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("packageWrites");
    // Package a is refused and b is no longer sent, which leaves one write. The file sender shows
    // its own warning before the send reports failure.
    QTest::newRow("package refused") << ConfigBlock
                                     << QStringList{FilesQuestion, QStringLiteral("更新参数失败！"), SendFailed} << 1;
    // The cabinet information comes before the packages, so a refusal there leaves no package
    // write and no package warning.
    QTest::newRow("cabinet information refused") << CabinetInformation << QStringList{FilesQuestion, SendFailed}
                                                 << 0;
}

void TestCardWiringE2E::failuresEndTheSendOnce()
{
    QFETCH(quint32, refused);
    QFETCH(QStringList, boxes);
    QFETCH(int, packageWrites);
    QVERIFY(!makePackage(QStringLiteral("afail"), pattern('x', 160)).isEmpty());
    QVERIFY(!makePackage(QStringLiteral("bfail"), pattern('y', 160)).isEmpty());
    QVERIFY(buildScreen({{0, 0, QStringLiteral("bfail"), QStringLiteral("b"), 0},
                         {0, 1, QStringLiteral("bfail"), QStringLiteral("b"), 0},
                         {1, 0, QStringLiteral("afail"), QStringLiteral("a"), 0}}));
    // Without a matching the send would ask nothing and write no cabinet information, and the
    // second row would find nothing to refuse.
    emit m_devices->devicesMatched();
    m_sim->engine()->injectFaultAt(refused, 1, SimFault{SimFault::Refuse, 1}, 1);

    QSignalSpy finished(m_send, &ScreenSendArea::signal_sendFinished);
    sendFromTheEditPage();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, TestTime::bound(60000));
    QVERIFY(!finished.first().first().toBool());
    // The final failure appears once and last, whatever stage was refused.
    QCOMPARE(m_boxes, boxes);
    // The devices matched before are read again after the send.
    QTRY_VERIFY_WITH_TIMEOUT(progressHidden() && !m_adapter->isReadingBack(), TestTime::bound(30000));
    // The monitor is resumed after a failed send as well.
    QCOMPARE(m_monitorTexts,
             (QStringList{QString::fromLatin1(MonitorPause::StopText), QString::fromLatin1(MonitorPause::ResumeText)}));
    int blocks = 0;
    for (const SimFrame &f : writes())
        blocks += f.address == ConfigBlock ? 1 : 0;
    QCOMPARE(blocks, packageWrites);
    // Nothing else reports afterwards.
    QVERIFY(!finished.wait(500));
    QVERIFY(!m_send->isSending());
}

// The choice to send the packages outlives a send whose screen data failed;
// the next send asks nothing and writes each package to the card its cabinet
// sits on now, after the user swapped the two cabinets in between.
void TestCardWiringE2E::packagesFollowTheScreenRewiredAfterAFailedSend()
{
    const QByteArray dataA = pattern('p', 160);
    const QByteArray dataB = pattern('Q', 160);
    QVERIFY(!makePackage(QStringLiteral("arewire"), dataA).isEmpty());
    QVERIFY(!makePackage(QStringLiteral("brewire"), dataB).isEmpty());
    // First arrangement: package a belongs to port 0 and package b to port 1.
    QVERIFY(buildScreen({{0, 0, QStringLiteral("arewire"), QStringLiteral("a"), 0},
                         {1, 0, QStringLiteral("brewire"), QStringLiteral("b"), 0}}));
    emit m_devices->devicesMatched();
    // Refuses the screen data itself, so the send ends before it reaches the packages.
    m_sim->engine()->injectFaultAt(SoftSpace, 1, SimFault{SimFault::Refuse, 3}, 1);

    QSignalSpy finished(m_send, &ScreenSendArea::signal_sendFinished);
    sendFromTheEditPage();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, TestTime::bound(60000));
    QVERIFY(!finished.first().first().toBool());
    // The question was answered before the screen data failed, and this answer is what the second
    // send has to remember.
    QCOMPARE(m_boxes, (QStringList{FilesQuestion, SendFailed}));
    QTRY_VERIFY_WITH_TIMEOUT(progressHidden() && !m_adapter->isReadingBack(), TestTime::bound(30000));
    for (const SimFrame &f : writes())
        QVERIFY(f.address != ConfigBlock);

    // Earlier tests left blocks on these cards. Both are blanked, so what is found at the end must
    // come from the second send.
    const QByteArray blank(160, '\0');
    for (quint8 port : {quint8(0), quint8(1)})
        m_sim->engine()->setMemory(Receiver, 0, port, 0, ConfigBlock, blank);
    // The same two packages with the ports exchanged. A list of targets kept from the first send
    // would write them to the wrong cards.
    QVERIFY(buildScreen({{0, 0, QStringLiteral("brewire"), QStringLiteral("b"), 0},
                         {1, 0, QStringLiteral("arewire"), QStringLiteral("a"), 0}}));
    // A fault that is still waiting must not hit the second send.
    m_sim->engine()->clearFaults();
    m_boxes.clear();
    sendFromTheEditPage();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, TestTime::bound(60000));
    QVERIFY(finished.last().first().toBool());
    // No question this time, although the packages are sent: the earlier consent still holds.
    QCOMPARE(m_boxes, QStringList{SendOk});
    QTRY_VERIFY_WITH_TIMEOUT(progressHidden() && !m_adapter->isReadingBack(), TestTime::bound(30000));
    QCOMPARE(m_sim->engine()->memory(Receiver, 0, 0, 0, ConfigBlock, 160), dataB);
    QCOMPARE(m_sim->engine()->memory(Receiver, 0, 1, 0, ConfigBlock, 160), dataA);
    // Used up only now, by the send that succeeded.
    QVERIFY(!m_send->sendRcvFiles());
}

// ---- the controller plug-in's report ---------------------------------------------------------

void TestCardWiringE2E::pluginReportStartsTheColourValues()
{
    ScreenScene *scene = buildScreen({{0, 0, QStringLiteral("plug"), QStringLiteral("p"), 0},
                                      {0, 1, QStringLiteral("plug"), QStringLiteral("p"), 0},
                                      {1, 0, QStringLiteral("plug"), QStringLiteral("p"), 0}});
    QVERIFY(scene);
    setColours(scene, {50, 51, 52, 53});
    m_send->setSendColour(true);
    // The test plays the plug-in: it writes its report into the program's file and reads the
    // program's answer from the plug-in's file.
    const QString hostFile = OrvantaConfig::getOrvantaConfigFilePath();
    const QString pluginFile = TovelConfig::getTovelConfigFilePath();

    // The plug-in failed: the message, and the plug-in is told to stop.
    QVERIFY(OrvantaConfig::writeOrvantaConfig(hostFile, QString::fromLatin1(OrvantaConfig::FailText)));
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes, QStringList{QStringLiteral("离线参数发送失败！")}, TestTime::bound(10000));
    QCOMPARE(SignalFiles::readText(pluginFile), QString::fromLatin1(TovelConfig::StopText));
    // A failed plug-in does not use up the colour request, so the values can still follow later.
    QVERIFY(m_wiring->colourPending());

    // The plug-in sent its parameters: the project's colour values follow.
    m_boxes.clear();
    m_icons.clear();
    // Overwrites the stop text of the first half. The stop text found below must therefore have
    // been written in answer to the second report.
    QVERIFY(TovelConfig::writeTovelConfig(pluginFile, QString::fromLatin1(TovelConfig::ResumeText)));
    QVERIFY(OrvantaConfig::writeOrvantaConfig(hostFile, QString::fromLatin1(OrvantaConfig::DoneText)));
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes, QStringList{SendOk}, TestTime::bound(10000));
    // The box appears on the plug-in's report while the colour values may still be on their way,
    // so the chain is waited for separately.
    QTRY_VERIFY_WITH_TIMEOUT(!m_wiring->chain()->isRunning(), TestTime::bound(30000));
    QCOMPARE(SignalFiles::readText(pluginFile), QString::fromLatin1(TovelConfig::StopText));
    QList<QPair<quint32, int>> colours;
    for (const SimFrame &f : writes())
        if (f.address == Global || f.address == Red || f.address == Green || f.address == Blue)
            colours << qMakePair(f.address, int(quint8(f.data.at(0))));
    QCOMPARE(colours, (QList<QPair<quint32, int>>{{Global, 50}, {Red, 51}, {Green, 52}, {Blue, 53}}));
    QVERIFY(!m_send->sendColour());
    QVERIFY(!m_wiring->colourPending());
    // Compared again after the chain has ended: the colour values add no box of their own.
    QCOMPARE(m_boxes, QStringList{SendOk});
}

// ---- the receiving-card rotation ----------------------------------------------------------------

void TestCardWiringE2E::rotationFromTheCabinetPanel_data()
{
    // In the second row the very first angle is refused, so no recalculation is written at all.
    QTest::addColumn<bool>("refuseFirst");
    QTest::newRow("written") << false;
    QTest::newRow("first angle refused") << true;
}

void TestCardWiringE2E::rotationFromTheCabinetPanel()
{
    QFETCH(bool, refuseFirst);
    ScreenScene *scene = buildScreen({{0, 0, QStringLiteral("turning"), QStringLiteral("r"), RotatingCard},
                                      {0, 1, QStringLiteral("turning"), QStringLiteral("r"), RotatingCard},
                                      {1, 0, QStringLiteral("fixed"), QStringLiteral("n"), 0x1111}});
    QVERIFY(scene);
    // The highest angle, which has to wrap to 0; the card at position 0 goes from 0 to 1.
    cabinetAt(scene, 0, 1)->setScannerAngle(3);
    select(scene, {{0, 0}, {0, 1}, {1, 0}});
    if (refuseFirst)
        m_sim->engine()->injectFaultAt(Angle, 1, SimFault{SimFault::Refuse, 1}, 1);

    QSignalSpy finished(m_wiring->rotation(), &BeaconRotation::signal_rotationFinished);
    // The panel and the button are shown explicitly, because a simulated click needs a visible
    // widget.
    m_panel->show();
    m_panel->redirectButton()->show();
    QTest::mouseClick(m_panel->redirectButton(), Qt::LeftButton);
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.first().first().toBool(), !refuseFirst);
    QVERIFY(progressHidden());

    // Per cabinet, in the order of the selection: its angle, then the
    // card's recalculation.
    QStringList seen;
    // Turns each write into a line such as "angle 0 1 0": kind, port, card, first byte. Other
    // registers are left out.
    for (const SimFrame &f : writes())
        if (f.address == Angle || f.address == Recalculate)
            seen << QStringLiteral("%1 %2 %3 %4")
                        .arg(f.address == Angle ? QStringLiteral("angle") : QStringLiteral("recalc"))
                        .arg(f.port)
                        .arg(f.card)
                        .arg(quint8(f.data.at(0)));
    QStringList wanted;
    // Built from the scene's own selection, since its order decides which cabinet is turned first.
    for (const CabinetInfo *c : scene->getSelectedCabinetsInCurrScreen()) {
        if (c->getModelId() != RotatingCard)
            continue;
        // The cabinet at position 0 had angle 0 and gets 1; the other one had 3 and gets 0.
        const int newAngle = c == cabinetAt(scene, 0, 0) ? 1 : 0;
        wanted << QStringLiteral("angle 0 %1 %2").arg(c->getUnConnectID()).arg(newAngle);
        // A refused angle ends the run: neither its recalculation nor the next cabinet follows.
        if (refuseFirst)
            break;
        wanted << QStringLiteral("recalc 0 %1 0").arg(c->getUnConnectID());
    }
    QCOMPARE(seen, wanted);
    if (refuseFirst) {
        QCOMPARE(m_window->statusLabel()->text(), QStringLiteral("接收卡角度修改失败"));
        // The scene keeps the angles it had.
        QCOMPARE(int(cabinetAt(scene, 0, 0)->getScannerAngle()), 0);
        QCOMPARE(int(cabinetAt(scene, 0, 1)->getScannerAngle()), 3);
    } else {
        // Two turning cabinets with two writes each. The fixed number also excludes that both
        // lists were empty and therefore equal.
        QCOMPARE(seen.size(), 4);
        QCOMPARE(m_window->statusLabel()->text(), QStringLiteral("接收卡角度修改成功"));
        QCOMPARE(int(cabinetAt(scene, 0, 0)->getScannerAngle()), 1);
        QCOMPARE(int(cabinetAt(scene, 0, 1)->getScannerAngle()), 0);
    }
    // A card that does not turn keeps its angle and gets nothing.
    QCOMPARE(int(cabinetAt(scene, 1, 0)->getScannerAngle()), 0);
}

// ---- the parameter update -----------------------------------------------------------------------

void TestCardWiringE2E::parameterUpdateFromTheScene()
{
    const QByteArray data = pattern('u', 160);
    QVERIFY(!makePackage(QStringLiteral("update"), data).isEmpty());
    // The second type has a package of its own, so the refusal below comes from the different
    // types and not from a missing file.
    QVERIFY(!makePackage(QStringLiteral("other"), pattern('o', 160)).isEmpty());
    ScreenScene *scene = buildScreen({{0, 0, QStringLiteral("update"), QStringLiteral("type"), 0},
                                      {0, 1, QStringLiteral("update"), QStringLiteral("type"), 0},
                                      {1, 0, QStringLiteral("other"), QStringLiteral("other"), 0}});
    QVERIFY(scene);
    // Different types: only the message.
    select(scene, {{0, 1}, {1, 0}});
    scene->updateCabinetPara();
    QCOMPARE(m_boxes, QStringList{QStringLiteral("规格不同不支持参数更新")});
    QCOMPARE(m_icons, QStringList{QStringLiteral("warning")}); // a refusal
    // The refusal comes before anything is sent to the cards.
    QVERIFY(writes().isEmpty());

    m_boxes.clear();

    m_icons.clear();
    // Both cards of port 0 carry the same type, so this selection is accepted.
    select(scene, {{0, 0}, {0, 1}});
    scene->updateCabinetPara();
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes, QStringList{QStringLiteral("更新参数成功。")}, TestTime::bound(30000));
    QCOMPARE(m_icons, QStringList{QStringLiteral("information")});
    // The devices are read again after the save; that read ends its own progress.
    QTRY_VERIFY_WITH_TIMEOUT(progressHidden() && !m_adapter->isReadingBack(), TestTime::bound(30000));
    // The package to both cards of port 0, then one save command to every
    // card of the port (the read that follows writes no whole port).
    int lastBlock = -1;
    QList<int> saves;
    const QList<SimFrame> all = writes();
    // Notes the position of the last package write and of each write addressed to a whole port,
    // where the card number is 0xFFFF.
    for (int i = 0; i < all.size(); ++i) {
        const SimFrame &f = all.at(i);
        if (f.address == ConfigBlock) {
            lastBlock = i;
            // The cabinet on port 1 was not selected, so its card must not receive the package.
            QCOMPARE(int(f.port), 0);
            QCOMPARE(m_sim->engine()->memory(Receiver, f.dest, f.port, f.card, ConfigBlock, 160), data);
        } else if (f.card == 0xFFFF) {
            saves << i;
        }
    }
    QVERIFY(lastBlock >= 0);
    QCOMPARE(saves.size(), 1);
    // The save must follow the last package write, so that it covers what both cards have just
    // received.
    QVERIFY(saves.first() > lastBlock);
}

// Provides main() and the application object the program's widgets need; the moc output below
// belongs to the class defined in this source file.
QTEST_MAIN(TestCardWiringE2E)
#include "test_cardwiring_e2e.moc"
