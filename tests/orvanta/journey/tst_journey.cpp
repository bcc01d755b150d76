// The whole job as a user does it, through the real start page, main window
// and DeviceServer, with only the controllers simulated: two controllers
// (a cascade of two sending cards and a single card) in a private network
// namespace. Each step builds on the one before; a step that breaks says
// which one it was.
#include "onlineprogram.h"
#include "carddecoder.h"
#include "hotbackuppair.h"
#include "userdriving.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/programassembly.h"

#include "adapter/devicedataadapter.h"
#include "adapter/monitorpause.h"
#include "cabinetlib/addcabinetsdialog.h"
#include "cabinetlib/cabineteditframe.h"
#include "cabinetlib/cabinetmanageframe.h"
#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"
#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "editor/cabinetcontrol.h"
#include "editor/portload.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "hotbackup/deviceitemwidget.h"
#include "hotbackup/graphicalhotbackup.h"
#include "hotbackup/hotbackupdialog.h"
#include "hotbackup/hotbackupeditors.h"
#include "hotbackup/hotbackupguiderwidget.h"
#include "hotbackup/hotbackupitems.h"
#include "hotbackup/hotbackupscene.h"
#include "hotbackup/hotbackupsendworkflow.h"
#include "hotbackup/hotbackupview.h"
#include "mainwindow/mainwindowhotbackup.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/screenbrightnessadjustdialog.h"
#include "mainwindow/tabs/tooltabs.h"
#include "send/screensendarea.h"
#include "startup/adapterdevicelink.h"
#include "startup/appguider.h"
#include "startup/devicesmacthing.h"
#include "startup/screeninfpublisher.h"
#include "startup/startlistwidgets.h"

#include "cabinetinfo.h"
#include "comboboxex.h"
#include "devicebaseinfo.h"
#include "drawer.h"
#include "devicecapabilitycollection.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "hwscreendataaccessor.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "screendataconvertor.h"
#include "orvantadefines.h"
#include "orvservermessageproxy.h"
#include "projectrecords.h"
#include "propertyset.h"
#include "scannercardfilemanager.h"
#include "simcontroller.h"
#include "singleinstance.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "tablewidgetex.h"
#include "toolbuttons.h"

#include "cabinettestsupport.h"
#include "messageboxanswer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using UserDriving::buttonWithText;
using UserDriving::whenModal;

namespace {

constexpr int Model = 0x6101; // described below with two output ports
constexpr quint8 Receiver = CardDecoder::ReceivingCard;
constexpr quint8 Sender = 0;
constexpr quint32 CardBlock = CardDecoder::ParameterBlock; // gamma, brightness, ... of a receiving card
constexpr quint32 BackupArea = CardDecoder::BackupArea; // the hot-backup relations in the software space
const QString ServerKey = QStringLiteral("THISISVESSASERVER");
// The receiving-card configuration block the cabinet package carries, at a
// register the screen data does not use.
constexpr quint32 ConfigBlock = 0x0E000000;

QByteArray configData()
{
    QByteArray data(160, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char('J' + i);
    return data;
}

// A cabinet package as a maker ships it: the receiving-card configuration
// ("<base>.bin", one block) and the size ("<base>.xml").
bool writeMakerPackage(const QString &path, const QString &work, int width, int height)
{
    const QString base = QFileInfo(path).completeBaseName();
    const QString bin = work + QLatin1Char('/') + base + QStringLiteral(".bin");
    const QByteArray data = configData();
    HWBinDataBlockInfo block(HWBinDataBlockInfo::HeadSize + data.size(), HWBinDataBlockInfo::RegisterDataType,
                             int(ConfigBlock), data.size(), 1000, data);
    ScannerCardFileManager manager;
    if (!QDir().mkpath(work) || !manager.creatScannerCardFile(bin, {&block}))
        return false;
    return CabinetTest::writeZip(path, {{base + QStringLiteral(".bin"), CabinetTest::readFile(bin)},
                                        {base + QStringLiteral(".xml"), CabinetTest::pellXml(width, height)}});
}

// Answers the styled boxes that follow one another, in this order, each
// once the one before was answered.
class BoxesInTurn
{
public:
    explicit BoxesInTurn(QList<MessageBoxAnswer::Action> actions) : m_actions(std::move(actions))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { step(); });
        step();
        m_timer.start();
    }

    bool finished() const { return int(m_answers.size()) == m_actions.size() && !m_answers.back()->texts.isEmpty(); }
    QStringList texts() const
    {
        QStringList all;
        for (const auto &answer : m_answers)
            all << answer->texts;
        return all;
    }

private:
    void step()
    {
        if (!m_answers.empty() && m_answers.back()->texts.isEmpty())
            return;
        if (int(m_answers.size()) == m_actions.size()) {
            m_timer.stop();
            return;
        }
        m_answers.emplace_back(new MessageBoxAnswer);
        m_answers.back()->answerNext(m_actions.at(int(m_answers.size()) - 1));
    }

    QList<MessageBoxAnswer::Action> m_actions;
    std::vector<std::unique_ptr<MessageBoxAnswer>> m_answers;
    QTimer m_timer;
};

} // namespace

class tst_Journey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void step1_startPageListsBothControllers();
    void step2_screenFromAnImportedPackageThroughTheWizard();
    void step2_secondScreenOnTheSecondController();
    void step3_sendReachesTheCards();
    void step3_sentScreensAreTheCardsScreens();
    void step4_brightnessAndGammaOfTheFirstScreen();
    void step4_testPatternAndBrightnessFromTheDevicePage();
    void step4_cabinetMenuOffersTheParameterCommands();
    void step4_hotBackupPairInTheCascade();
    void step5_freshWindowReloadsTheScreensFromTheHardware();
    void step6_controllerStoppedMidSend();
    void step6_deviceServerRestarted();

private:
    ScreenScene *currentScene() const { return UserDriving::currentScene(m_window); }
    QList<ScreenDataInEditZone *> readBack(const QString &port, int cards, SoftSpaceScreenMap *map);
    // The screens read back from a controller's software space.
    QMap<QUuid, int> storedScreens(SimControllerThread *sim, int cards);
    QStringList cascadeRelations();
    static QMap<QUuid, QStringList> screens(ScreenEditorArea *editor);

    QTemporaryDir m_tmp;
    std::unique_ptr<SimControllerThread> m_cascade;
    std::unique_ptr<SimControllerThread> m_single;
    std::unique_ptr<AdapterDeviceLink> m_link;
    AppGuider *m_page = nullptr;
    MainWindow *m_window = nullptr;
    ScreenInfPublisher *m_publisher = nullptr;
    QString m_projectFile;
    bool m_created = false;
    bool m_reloaded = false;
    QUuid m_secondScreen;
};


void tst_Journey::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QVERIFY(m_tmp.isValid());
    ProgramStart::useHome(m_tmp);
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).removeRecursively();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    QVERIFY(ProgramStart::configureLanguage(SYS_LANG_ZH_CN));
    PropertySet::setMainProgram(true);
    // The shipped descriptions give no outputs; the maker's description in
    // the user's folder gives the journey's cards two, so that a screen is
    // wired across two ports.
    QVERIFY(ProgramStart::installTestDescriptions());
    QVERIFY(startSimulatedController(&m_cascade, QStringLiteral("127.0.0.2"), 2, receivingCardBlock()));
    QVERIFY(startSimulatedController(&m_single, QStringLiteral("127.0.0.3"), 1, receivingCardBlock()));

    useRealDeviceLink(&m_link);
    ProgramStart::installHooks(&m_window, &m_publisher);
}

void tst_Journey::cleanupTestCase()
{
    // The device match of the last step leaves the project with unsaved
    // edits; a hidden window closes without asking about them.
    stopOnlineProgram(m_page, &m_link);
    m_single.reset();
    m_cascade.reset();
}

QList<ScreenDataInEditZone *> tst_Journey::readBack(const QString &port, int cards, SoftSpaceScreenMap *map)
{
    HWScreenDataAccessor reader(DeviceDataAdapter::getInstance()->linkProxy(), map);
    QSignalSpy done(&reader, &HWAccessorResData::notifySendBkResult);
    reader.setReadSoftSpaceInfo(Model, port, cards);
    reader.beginReadScreenDataFromSoftSpace();
    if (done.isEmpty())
        done.wait(20000);
    QList<ScreenDataInEditZone *> zones;
    if (done.size() == 1 && done.first().at(1).toBool())
        ScreenDataConvertor::getScreenDataInEditZone(map, &zones);
    return zones;
}

// Every screen's cabinets: place, card, output and place in the chain.
QMap<QUuid, QStringList> tst_Journey::screens(ScreenEditorArea *editor)
{
    QMap<QUuid, QStringList> result;
    if (!editor)
        return result;
    for (ScreenScene *scene : editor->scenes()) {
        QStringList cabinets;
        for (CabinetControl *cabinet : scene->cabinets()) {
            const CabinetInfo *info = cabinet->cabinetInfo();
            cabinets << QStringLiteral("%1,%2 %3/%4 port %5 #%6")
                            .arg(cabinet->scenePos().x())
                            .arg(cabinet->scenePos().y())
                            .arg(info->getDeviceInfo()->getCommPortName())
                            .arg(info->getDeviceInfo()->getDeviceID())
                            .arg(info->getUnPortID())
                            .arg(info->getUnConnectID());
        }
        cabinets.sort();
        result.insert(scene->getSceneUuid(), cabinets);
    }
    return result;
}

void tst_Journey::step1_startPageListsBothControllers()
{
    m_page = new AppGuider;
    m_page->startAppGuider();
    m_page->show();
    m_page->updateLanguage();
    QVERIFY2(m_page->serverConnected(), "step 1: the start page did not start and reach the DeviceServer");

    // One row per controller port, with its number of sending cards.
    EquipListWidget *devices = m_page->equipListWidget();
    WAIT_COMPARE_WITH_TIMEOUT(devices->getItems().size(), 2, 30000);
    QStringList rows;
    for (CustomListWidgetMulItem *item : devices->getItems())
        rows << item->getLabelList().at(0)->text() + QLatin1Char(' ') + item->getLabelList().at(2)->text();
    rows.sort();
    QCOMPARE(rows, (QStringList{m_cascade->controller()->networkPortName() + QStringLiteral(" 2台"),
                                m_single->controller()->networkPortName() + QStringLiteral(" 1台")}));
}

void tst_Journey::step2_screenFromAnImportedPackageThroughTheWizard()
{
    QVERIFY(m_page);
    ToolButtonCombine *online = buttonWithText(m_page, QStringLiteral("新建在线设计"));
    QVERIFY2(online, "step 2: no online design button on the start page");

    // A cabinet package as a maker ships it, 128 x 128 pixels.
    const QString package = m_tmp.filePath(QStringLiteral("delivery/JM_J128_128x128.rcfgx"));
    QVERIFY(writeMakerPackage(package, m_tmp.filePath(QStringLiteral("making")), 128, 128));

    // The wizard runs modally: fill it in as a user would once it shows.
    const QString folder = m_tmp.filePath(QStringLiteral("projects"));
    QVERIFY(QDir().mkpath(folder));
    bool filled = false;
    bool imported = false;
    whenModal<CreateProjectForm>(this, [&](CreateProjectForm *form) {
        // The quick mode: one cabinet type, rows and columns.
        QTest::mouseClick(form->modeButton(), Qt::LeftButton);
        form->nameEdit()->setText(QStringLiteral("Journey"));
        form->pathEdit()->setText(folder);
        form->modelBox()->setCurrentText(QStringLiteral("TR61"));
        // The package goes into the library through its manager: a new type
        // read from the package.
        whenModal<CabinetManageFrame>(this, [&](CabinetManageFrame *manager) {
            whenModal<CabinetEditFrame>(this, [&](CabinetEditFrame *editor) {
                editor->setFileChooser([package](QWidget *) { return package; });
                editor->makerEdit()->setText(QStringLiteral("JM"));
                QVERIFY(editor->packageSwitch()->isChecked()); // a package by default
                QTest::mouseClick(editor->browseButton(), Qt::LeftButton);
                editor->nameEdit()->setText(QStringLiteral("J128"));
                editor->widthMmBox()->setValue(320);
                editor->heightMmBox()->setValue(320);
                editor->pitchBox()->setValue(2.5);
                imported = true;
                QTest::mouseClick(editor->getPushButton(), Qt::LeftButton);
            });
            QTest::mouseClick(manager->addButton(), Qt::LeftButton);
            QTest::mouseClick(manager->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(form->cabinetManageButton(), Qt::LeftButton);
        CabinetSelectionFrame *selection = form->selectionFrame();
        selection->manufacturerBox()->setCurrentText(QStringLiteral("JM"));
        selection->typeBox()->setCurrentIndex(
            selection->typeBox()->findText(QStringLiteral("J128"), Qt::MatchStartsWith));
        form->sizeFrame()->columnBox()->setValue(8);
        form->sizeFrame()->rowBox()->setValue(6);
        // Wired in the first pattern over the connected cards.
        form->autoLineBox()->setChecked(true);
        QTest::mouseClick(form->lineButtons().at(0), Qt::LeftButton);
        filled = true;
        QTest::mouseClick(form->acceptButton(), Qt::LeftButton);
    });
    QTest::mouseClick(online, Qt::LeftButton);
    QVERIFY2(filled, "step 2: the new-project wizard did not show");
    QVERIFY2(imported, "step 2: the cabinet manager did not open the type editor");
    const QString stored = ManageCabinets::getInstance()->cabinetDir() + QStringLiteral("JM_J128_128x128.rcfgx");
    QVERIFY2(QFileInfo::exists(stored),
             qPrintable(QStringLiteral("step 2: the package is not in the cabinet library: ") + stored));
    m_projectFile = folder + QStringLiteral("/Journey.srcx");

    QVERIFY2(m_window, "step 2: no main window after the wizard");
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
    QVERIFY(!m_page->isVisible());
    ScreenScene *scene = currentScene();
    QVERIFY2(scene, "step 2: no screen after the wizard");
    // Every generated cabinet sits on a port of a connected card.
    const QList<CabinetControl *> cabinets = scene->cabinets();
    QCOMPARE(cabinets.size(), 8 * 6);
    QSet<int> ports;
    for (CabinetControl *cabinet : cabinets) {
        const CabinetInfo *info = cabinet->cabinetInfo();
        QVERIFY2(info->isBelongDevice() && info->isConnected(), "step 2: a cabinet is not wired");
        QCOMPARE(info->getCabinetName(), QStringLiteral("J128"));
        QCOMPARE(info->getDeviceInfo()->getCommPortName(), m_cascade->controller()->networkPortName());
        QCOMPARE(info->getDeviceInfo()->getDeviceID(), qint8(0));
        ports.insert(info->getUnPortID());
    }
    QCOMPARE(ports, (QSet<int>{0, 1}));
    m_created = true;
    // For a person to look at the window as the journey left it.
    const QString shot = qEnvironmentVariable("ORVANTA_JOURNEY_SHOT");
    if (!shot.isEmpty())
        m_window->grab().save(shot);
}

void tst_Journey::step2_secondScreenOnTheSecondController()
{
    QVERIFY2(m_created, "step 2: no project for a second screen");
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    QVERIFY(editor);
    // A new screen tab.
    QTest::mouseClick(m_window->screenTabWidget()->addButton(), Qt::LeftButton);
    WAIT_COMPARE_WITH_TIMEOUT(editor->views().size(), 2, 20000);
    m_window->screenTabWidget()->setCurrentIndex(1);
    SceneView *view = editor->currentView();
    QVERIFY(view && view != editor->views().first());
    ScreenScene *scene = view->scene();
    m_secondScreen = scene->getSceneUuid();

    // The second controller's card, its first output, from the device drawer.
    auto *devices = m_window->findChild<MainWindowDevices *>();
    QVERIFY(devices);
    const QString single = m_single->controller()->networkPortName();
    const QList<DrawerItem *> items = m_window->findChild<Drawer *>()->drawerItemList();
    int index = -1;
    for (int i = 0; i < items.size(); ++i) {
        const DeviceBaseInfo *device = devices->getDeviceInfoByDrawerItem(items.at(i));
        if (device && device->getCommPortName() == single)
            index = i;
    }
    QVERIFY2(index >= 0, "step 2: the second controller's card is not in the device drawer");
    devices->setFirtPortSeclected(index, 0);

    // A block of 4 x 2 of the imported type, placed with a click.
    bool chosen = false;
    whenModal<AddCabinetsDialog>(this, [&](AddCabinetsDialog *dialog) {
        CabinetSelectionFrame *selection = dialog->selectionFrame();
        selection->manufacturerBox()->setCurrentText(QStringLiteral("JM"));
        selection->typeBox()->setCurrentIndex(
            selection->typeBox()->findText(QStringLiteral("J128"), Qt::MatchStartsWith));
        dialog->sizeFrame()->columnBox()->setValue(4);
        dialog->sizeFrame()->rowBox()->setValue(2);
        chosen = true;
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    m_window->slot_addRowCabinetClicked();
    QVERIFY2(chosen, "step 2: the block dialog did not show");
    QGraphicsView *canvas = view->findChild<QGraphicsView *>();
    QVERIFY(canvas);
    // The block's outline follows the pointer; a click puts it down.
    const QPoint spot = canvas->viewport()->rect().center();
    QMouseEvent move(QEvent::MouseMove, spot, canvas->viewport()->mapToGlobal(spot), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(canvas->viewport(), &move);
    QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, spot);
    WAIT_COMPARE_WITH_TIMEOUT(scene->cabinets().size(), 8, 20000);

    // All of it wired in the first pattern on that output.
    QTest::keyClick(canvas->viewport(), Qt::Key_A, Qt::ControlModifier);
    if (scene->selectedItems().isEmpty())
        scene->selectAll();
    editor->setConnectLineType(LineConnectType(0));
    for (CabinetControl *cabinet : scene->cabinets()) {
        const CabinetInfo *info = cabinet->cabinetInfo();
        QVERIFY2(info->isBelongDevice() && info->isConnected(), "step 2: a cabinet of the second screen is not wired");
        QCOMPARE(info->getDeviceInfo()->getCommPortName(), single);
        QCOMPARE(info->getUnPortID(), qint8(0));
        QCOMPARE(info->getCabinetName(), QStringLiteral("J128"));
    }
    // The first screen is current again for the steps that follow.
    m_window->screenTabWidget()->setCurrentIndex(0);
}

void tst_Journey::step3_sendReachesTheCards()
{
    QVERIFY2(m_created, "step 3: no project to send");
    bool ok = false;
    const QStringList said = sendFromWindow(m_window, &ok);
    QVERIFY2(ok, qPrintable(QStringLiteral("step 3: the send failed: ") + said.join(QLatin1Char('|'))));
    QCOMPARE(said, QStringList{QStringLiteral("屏体信息发送成功!")});

    // The cascade's software space holds the screen as sent.
    SoftSpaceScreenMap map;
    QList<ScreenDataInEditZone *> zones = readBack(m_cascade->controller()->networkPortName(), 2, &map);
    const auto release = qScopeGuard([&] {
        for (ScreenDataInEditZone *zone : zones) {
            qDeleteAll(zone->cabinets);
            delete zone;
        }
        ScreenDataConvertor::deleteObject(&map);
    });
    QVERIFY2(zones.size() == 1, "step 3: the cascade's software space does not hold one screen");
    QCOMPARE(zones.first()->uuid, currentScene()->getSceneUuid());
    QCOMPARE(zones.first()->cabinets.size(), 48);

    // The second controller holds the second screen, on its first output.
    SoftSpaceScreenMap singleMap;
    QList<ScreenDataInEditZone *> singleZones = readBack(m_single->controller()->networkPortName(), 1, &singleMap);
    const auto releaseSingle = qScopeGuard([&] {
        for (ScreenDataInEditZone *zone : singleZones) {
            qDeleteAll(zone->cabinets);
            delete zone;
        }
        ScreenDataConvertor::deleteObject(&singleMap);
    });
    QVERIFY2(singleZones.size() == 1, "step 3: the second controller's software space does not hold one screen");
    QCOMPARE(singleZones.first()->uuid, m_secondScreen);
    QCOMPARE(singleZones.first()->cabinets.size(), 8);
    QCOMPARE(CardDecoder::senderLayout(m_single->engine(), 0, 1).outputs.at(0).count, 8);

    // The first card's screen registers: receiving cards per port, and every
    // cabinet's place in its port's chain, serpentine from the port's top left.
    const CardDecoder::SenderLayout layout = CardDecoder::senderLayout(m_cascade->engine(), 0);
    QCOMPARE(layout.outputs.at(0).count, 40);
    QCOMPARE(layout.outputs.at(1).count, 8);
    for (const CardDecoder::OutputLayout &output : layout.outputs) {
        for (int i = 0; i < output.cards.size(); ++i) {
            const int row = i / 8;
            const int column = (i / 8) % 2 ? 7 - i % 8 : i % 8;
            const QPoint at = output.cards.at(i).inZone;
            QVERIFY2(at == QPoint(column * 128, row * 128),
                     qPrintable(QStringLiteral("step 3: port %1 cabinet %2 at %3,%4")
                                    .arg(output.port)
                                    .arg(i)
                                    .arg(at.x())
                                    .arg(at.y())));
        }
    }

    // The port loads shown: the first card's two ports carry 40 and 8
    // cabinets of 128 x 128, the other cards nothing.
    auto *loads = m_window->findChild<PortLoadControls *>();
    QVERIFY2(loads, "step 3: no port load panel");
    QMap<QString, QList<int>> shown;
    for (PortLoadItem *item : loads->items()) {
        QList<int> values;
        for (PortRowLineItemInfos *line : item->content()->lines()) {
            for (PortLoadInfo *info : line->infos())
                values << info->bar()->value();
        }
        shown.insert(item->getTitleText(), values);
    }
    QCOMPARE(shown.size(), 3);
    QList<QList<int>> values = shown.values();
    std::sort(values.begin(), values.end());
    QCOMPARE(values, (QList<QList<int>>{{0, 0}, {8 * 128 * 128, 0}, {40 * 128 * 128, 8 * 128 * 128}}));
}

// Right after the send the program holds the cards' screens, the same
// records a read of the cards gives: the multi-batch adjustment opens on them
// instead of saying that nothing was read from the hardware.
void tst_Journey::step3_sentScreensAreTheCardsScreens()
{
    QVERIFY2(m_created, "step 3: no sent project");
    const auto describe = [](const QList<ScreenDataInEditZone *> &zones) {
        QMap<QUuid, QStringList> result;
        for (const ScreenDataInEditZone *zone : zones) {
            QStringList cabinets;
            for (const CabinetInfo *cabinet : zone->cabinets)
                cabinets << QStringLiteral("%1,%2 %3x%4 %5/%6 port %7 #%8")
                                .arg(cabinet->getPositionX())
                                .arg(cabinet->getPositionY())
                                .arg(cabinet->getWidth())
                                .arg(cabinet->getHeight())
                                .arg(cabinet->getDeviceInfo()->getCommPortName())
                                .arg(cabinet->getDeviceInfo()->getDeviceID())
                                .arg(cabinet->getUnPortID())
                                .arg(cabinet->getUnConnectID());
            cabinets.sort();
            result.insert(zone->uuid, cabinets);
        }
        return result;
    };
    SoftSpaceScreenMap cascadeMap, singleMap;
    QList<ScreenDataInEditZone *> read = readBack(m_cascade->controller()->networkPortName(), 2, &cascadeMap);
    read += readBack(m_single->controller()->networkPortName(), 1, &singleMap);
    const auto release = qScopeGuard([&] {
        for (ScreenDataInEditZone *zone : read) {
            qDeleteAll(zone->cabinets);
            delete zone;
        }
        ScreenDataConvertor::deleteObject(&cascadeMap);
        ScreenDataConvertor::deleteObject(&singleMap);
    });
    QCOMPARE(read.size(), 2);
    const QMap<QUuid, QStringList> held = describe(*m_publisher->getScreenData());
    QCOMPARE(held.keys(), describe(read).keys());
    QCOMPARE(held, describe(read));

    // The device page's multi-batch button opens the entry dialog, no message.
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QAbstractButton *button = m_window->toolTabs()->devicePage()->multiBatchButton();
    QVERIFY(button && button->isEnabled());
    QString opened;
    QStringList told;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, &poll, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        poll.stop();
        if (auto *box = qobject_cast<CustomMessageBox *>(modal)) {
            told << box->text();
            QTest::mouseClick(box->okButton(), Qt::LeftButton);
            return;
        }
        opened = QString::fromLatin1(modal->metaObject()->className());
        static_cast<QDialog *>(modal)->reject();
    });
    poll.start();
    QTest::mouseClick(button, Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(!opened.isEmpty() || !told.isEmpty(), 10000);
    poll.stop();
    QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('|'))));
    QCOMPARE(opened, QStringLiteral("MultiBatchAdjustDialog"));
}

void tst_Journey::step4_brightnessAndGammaOfTheFirstScreen()
{
    QVERIFY2(m_created, "step 4: no sent project to adjust");
    auto *colour = m_window->findChild<ColourTab *>();
    QVERIFY2(colour, "step 4: the window has no colour page");
    ScreenScene *scene = currentScene();
    QVERIFY(scene);
    scene->clearSelection();
    // The whole first screen is the cascade's first card, as its cards
    // reported after the send.
    WAIT_VERIFY2_WITH_TIMEOUT(colour->deviceTargets().size() == 1,
                              qPrintable(QStringLiteral("step 4: the colour page targets %1 cards, %2 cabinets")
                                             .arg(colour->deviceTargets().size())
                                             .arg(colour->cabinetTargets().size())),
                              20000);
    const DeviceBaseInfo *target = colour->deviceTargets().first();
    QCOMPARE(target->getCommPortName(), m_cascade->controller()->networkPortName());
    QCOMPARE(target->getDeviceID(), qint8(0));
    QVERIFY(colour->cabinetTargets().isEmpty());

    SimEngine *cascade = m_cascade->engine();
    const QByteArray secondCard = cascade->memory(Receiver, 1, 0, 0, CardBlock, 2);
    const QByteArray single = m_single->engine()->memory(Receiver, 0, 0, 0, CardBlock, 2);
    // Typed into the colour page as a user does.
    m_window->rightTabWidget()->setCurrentIndex(1);
    ColorAdjustFrame *panel = colour->colourPanel();
    UserDriving::typeInto(panel->brightnessSpinBox(), QStringLiteral("200"));
    for (int port = 0; port < 2; ++port)
        WAIT_COMPARE_WITH_TIMEOUT(CardDecoder::receivingColour(cascade, 0, quint8(port), 0).global, 200, 20000);
    WAIT_COMPARE_WITH_TIMEOUT(m_window->statusLabel()->text(), QStringLiteral("设置全局亮度-成功！"), 20000);
    UserDriving::typeInto(panel->gammaSpinBox(), QStringLiteral("2.6"));
    for (int port = 0; port < 2; ++port)
        WAIT_COMPARE_WITH_TIMEOUT(CardDecoder::receivingColour(cascade, 0, quint8(port), 0).gammaTenths, 26, 20000);
    // Nothing reached the cards of the other screen or the idle card.
    QCOMPARE(cascade->memory(Receiver, 1, 0, 0, CardBlock, 2), secondCard);
    QCOMPARE(m_single->engine()->memory(Receiver, 0, 0, 0, CardBlock, 2), single);
    // The screen's colour entry keeps the values for the project.
    const QString uuid = scene->getSceneUuid().toString();
    bool kept = false;
    for (ColorParamConfig *entry : colour->screenColorConfig()->getColorParams())
        kept = kept || (entry->getUuidText() == uuid && entry->getGlobalBrightness() == 200 && entry->getGamma() == 26);
    QVERIFY2(kept, "step 4: the screen's colour entry does not hold the values written");
}

// The device page's test pattern list and screen brightness dialog reach the
// cards of the screens through the server.
void tst_Journey::step4_testPatternAndBrightnessFromTheDevicePage()
{
    QVERIFY2(m_created, "step 4: no sent project");
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    DeviceToolWidget *page = m_window->toolTabs()->devicePage();
    SimEngine *cascade = m_cascade->engine();
    SimEngine *single = m_single->engine();
    // Every card of every device, as a user picks the row of the list.
    auto pickPattern = [page](int index) {
        ComboBoxEx *box = page->getTestDisplayComboBox();
        auto *row = qobject_cast<ComboboxItem *>(box->getPListWidget()->itemWidget(box->getWidgetItemList().at(index)));
        QVERIFY(row);
        QTest::mouseClick(row, Qt::LeftButton);
    };
    auto selfTest = [](SimEngine *engine, int device) { return CardDecoder::selfTest(engine, quint8(device), 0, 0); };
    pickPattern(1); // red
    WAIT_COMPARE_WITH_TIMEOUT(selfTest(cascade, 0), 2, 20000);
    WAIT_COMPARE_WITH_TIMEOUT(selfTest(cascade, 1), 2, 20000);
    WAIT_COMPARE_WITH_TIMEOUT(selfTest(single, 0), 2, 20000);
    pickPattern(0); // normal display again
    WAIT_COMPARE_WITH_TIMEOUT(selfTest(cascade, 0), 0, 20000);
    WAIT_COMPARE_WITH_TIMEOUT(selfTest(single, 0), 0, 20000);

    // The dialog gets the cards of both screens and the current screen.
    QTest::mouseClick(page->brightnessButton(), Qt::LeftButton);
    ScreenBrightnessAdjustDialog *dialog = page->brightnessDialog();
    WAIT_VERIFY(dialog->isVisible());
    QVERIFY2(!dialog->colorAdjustDevList().isEmpty(), "step 4: the brightness dialog has no cards");
    ScreenScene *scene = currentScene();
    QVERIFY(scene);
    QCOMPARE(dialog->screenuuid(), scene->getSceneUuid().toString());
    UserDriving::typeInto(dialog->spinBox(), QStringLiteral("150"));
    auto brightness = [](SimEngine *engine, int port) {
        return CardDecoder::receivingColour(engine, 0, quint8(port), 0).global;
    };
    for (int port = 0; port < 2; ++port)
        WAIT_COMPARE_WITH_TIMEOUT(brightness(cascade, port), 150, 20000);
    WAIT_COMPARE_WITH_TIMEOUT(brightness(single, 0), 150, 20000);
    bool kept = false;
    for (ColorParamConfig *entry : m_window->findChild<ColourTab *>()->screenColorConfig()->getColorParams())
        kept = kept || (entry->getUuidText() == scene->getSceneUuid().toString() && entry->getGlobalBrightness() == 150);
    QVERIFY2(kept, "step 4: the screen's colour entry does not hold the dialog's brightness");
    dialog->hide();
}

// A cabinet whose port has receiving cards offers the parameter update and
// read-back in its menu.
void tst_Journey::step4_cabinetMenuOffersTheParameterCommands()
{
    QVERIFY2(m_created, "step 4: no sent project");
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    QVERIFY(editor);
    SceneView *view = editor->currentView();
    QVERIFY(view);
    ScreenScene *scene = view->scene();
    CabinetControl *cabinet = nullptr;
    for (CabinetControl *candidate : scene->cabinets()) {
        if (candidate->scene() == scene) {
            cabinet = candidate;
            break;
        }
    }
    QVERIFY(cabinet);
    scene->clearSelection();
    cabinet->setSelected(true);
    view->view()->centerOn(cabinet);
    // Off the centre, where the wiring line runs.
    const QPoint at = view->view()->mapFromScene(cabinet->sceneBoundingRect().topLeft() + QPointF(8, 8));
    QMap<QString, bool> enabled;
    QTimer::singleShot(0, this, [&] {
        WAIT_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu *>(QApplication::activePopupWidget()), 10000);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        for (QAction *action : menu->actions())
            enabled.insert(action->text(), action->isEnabled());
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->view()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->view()->viewport(), &event);
    QVERIFY2(enabled.contains(QStringLiteral("更新参数")), "step 4: no cabinet menu");
    QVERIFY2(enabled.value(QStringLiteral("更新参数")), "step 4: the parameter update is disabled");
    QVERIFY2(enabled.value(QStringLiteral("回读参数")), "step 4: the parameter read-back is disabled");
}

void tst_Journey::step4_hotBackupPairInTheCascade()
{
    QVERIFY2(m_created, "step 4: no project for a hot-backup pair");
    // The device page's editor, the cascade's second card dragged onto its
    // first, confirmed: written to the cards and saved there.
    QStringList said;
    GraphicalHotBackup *editor = nullptr;
    hotbackuppair::applyPair(m_window, &said, &editor, hotbackuppair::Finish::Confirm,
                             m_cascade->controller()->networkPortName());
    QVERIFY2(editor, "step 4: the hot-backup pair was not made in the editor");
    QCOMPARE(said, QStringList{QStringLiteral("发送并固化备份信息到硬件成功!")});
    // A pair lives in the relations; neither card takes a role of its own,
    // so both backup-flag bytes say "none".
    for (quint8 card = 0; card < 2; ++card)
        QVERIFY2(CardDecoder::deviceBackupRole(m_cascade->engine(), card) == CardDecoder::NoBackupRole,
                 qPrintable(QStringLiteral("step 4: card %1 of the pair took a role of its own").arg(card)));
    // Read back from the cascade's software space: port by port, the first
    // card's outputs backed by the second card's. The pair stays for the
    // steps after, whose sends write it again.
    QCOMPARE(cascadeRelations(), (QStringList{QStringLiteral("0:0 by 1:0"), QStringLiteral("0:1 by 1:1")}));
}

// The hot-backup relations stored in the cascade's software space, read
// through the real link.
QStringList tst_Journey::cascadeRelations()
{
    const QString cascadePort = m_cascade->controller()->networkPortName();
    DeviceBaseInfo first(Model, cascadePort, 0, false, 2, 1, 1);
    DeviceBaseInfo second(Model, cascadePort, 1, false, 2, 1, 1);
    HotBackupSendWorkflow reader(DeviceDataAdapter::getInstance()->linkProxy());
    reader.setDevices({&first, &second}, {&first, &second});
    QSignalSpy stored(&reader, &HotBackupSendWorkflow::readBackStored);
    reader.loadSoftSpaceBkInfo();
    // Relations, then both state reads.
    if (!TestTime::waitUntil([&] { return stored.count() >= 3; }, 30000))
        return {QStringLiteral("no read-back")};
    QStringList relations;
    if (const QList<BackInfo *> *list = reader.getBackInfoMap().value(cascadePort, nullptr)) {
        for (const BackInfo *relation : *list)
            relations << QStringLiteral("%1:%2 by %3:%4")
                             .arg(relation->mstDevice)
                             .arg(relation->mstPort)
                             .arg(relation->slvDevice)
                             .arg(relation->slvPort);
    }
    return relations;
}

void tst_Journey::step5_freshWindowReloadsTheScreensFromTheHardware()
{
    QVERIFY2(m_created, "step 5: no project to save");
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    const QMap<QUuid, QStringList> sent = screens(editor);
    QCOMPARE(sent.size(), 2);
    UserDriving::saveProject(m_window, m_projectFile);
    if (QTest::currentTestFailed())
        return;

    // Closing the window brings the start page back; the run then ends.
    UserDriving::closeProject(m_window, m_page);
    if (QTest::currentTestFailed())
        return;
    delete m_page;
    m_page = nullptr;
    m_window = nullptr;

    // A fresh run: start page, the same DeviceServer, a new main window.
    m_page = new AppGuider;
    m_page->startAppGuider();
    m_page->show();
    QVERIFY2(m_page->serverConnected(), "step 5: the fresh start page did not reach the DeviceServer");
    QVERIFY2(m_window, "step 5: no fresh main window");
    WAIT_COMPARE_WITH_TIMEOUT(m_page->equipListWidget()->getItems().size(), 2, 30000);
    // The screens stored in the cards, from the start page's screen list.
    WAIT_COMPARE_WITH_TIMEOUT(m_page->screenListWidget()->getItems().size(), 2, 30000);
    QTest::mouseDClick(m_page->screenListWidget()->getItems().first(), Qt::LeftButton);
    WAIT_VERIFY2_WITH_TIMEOUT(m_window->isVisible(), "step 5: the cards' screens did not open", 20000);
    editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    WAIT_COMPARE_WITH_TIMEOUT(screens(editor), sent, 20000);
    // Back to the start page, without saving them.
    UserDriving::closeProject(m_window, m_page);
    if (QTest::currentTestFailed())
        return;
    // The project from the recent list.
    QVERIFY2(UserDriving::clickRecentProject(m_page, m_projectFile),
             "step 5: the saved project is not in the recent list");
    WAIT_VERIFY2_WITH_TIMEOUT(m_window->isVisible(), "step 5: the project did not open", 20000);
    editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    QList<QStringList> opened = screens(editor).values();
    QList<QStringList> expected = sent.values();
    std::sort(opened.begin(), opened.end());
    std::sort(expected.begin(), expected.end());
    QVERIFY2(opened == expected, "step 5: the opened project differs from what was sent");

    // Refresh: the screens stored in the cards replace the editor's, unsaved.
    WAIT_COMPARE_WITH_TIMEOUT(m_publisher->getScreenData()->size(), 2, 30000);
    auto *devices = m_window->findChild<MainWindowDevices *>();
    QVERIFY(devices);
    // "Yes" to the update, "No" to saving the editor's screens first.
    MessageBoxAnswer update;
    MessageBoxAnswer save;
    update.answerNext(MessageBoxAnswer::Action::Ok);
    QTimer next;
    next.setInterval(5);
    connect(&next, &QTimer::timeout, this, [&] {
        if (update.texts.isEmpty())
            return;
        next.stop();
        save.answerNext(MessageBoxAnswer::Action::Cancel);
    });
    next.start();
    devices->refreshDevice();
    WAIT_VERIFY_WITH_TIMEOUT(!save.texts.isEmpty(), 10000);
    QCOMPARE(update.texts, QStringList{QStringLiteral("是否要更新硬件中的屏体数据到编辑区?")});
    QCOMPARE(save.texts, QStringList{QStringLiteral("是否保存编辑区的数据到文件？")});
    // The screens as sent, under the identities the cards hold.
    WAIT_COMPARE_WITH_TIMEOUT(screens(editor), sent, 20000);
    m_reloaded = true;
}

QMap<QUuid, int> tst_Journey::storedScreens(SimControllerThread *sim, int cards)
{
    SoftSpaceScreenMap map;
    const QList<ScreenDataInEditZone *> zones = readBack(sim->controller()->networkPortName(), cards, &map);
    QMap<QUuid, int> result;
    for (ScreenDataInEditZone *zone : zones) {
        result.insert(zone->uuid, zone->cabinets.size());
        qDeleteAll(zone->cabinets);
        delete zone;
    }
    ScreenDataConvertor::deleteObject(&map);
    return result;
}

void tst_Journey::step6_controllerStoppedMidSend()
{
    QVERIFY2(m_reloaded, "step 6: no reloaded project to send");
    // The cascade's software space is cleared, so that only this send can
    // fill it again.
    SimEngine *cascade = m_cascade->engine();
    cascade->setMemory(Sender, 0, 0, 0, CardDecoder::SoftwareSpace, QByteArray(4096, '\0'));
    QVERIFY(storedScreens(m_cascade.get(), 2).isEmpty());

    // The single controller goes away once the send writes its software space.
    SimController *single = m_single->controller();
    const SimOptions options = single->options();
    QMetaObject::Connection stop = connect(
        m_single->engine(), &SimEngine::frameReceived, single,
        [single](const SimFrame &frame) {
            if (frame.op == 1 && frame.deviceType == Sender && (frame.address & 0xFF000000) == CardDecoder::SoftwareSpace)
                single->stop();
        },
        Qt::QueuedConnection);
    bool ok = true;
    const QStringList texts = sendFromWindow(m_window, &ok);
    disconnect(stop);
    QVERIFY2(!ok, qPrintable(QStringLiteral("step 6: the send did not fail: ") + texts.join(QLatin1Char('|'))));
    // One report for the whole send.
    QCOMPARE(texts, QStringList{QStringLiteral("屏体信息发送失败!")});
    QVERIFY2(!m_window->progressDialog()->isVisible(), "step 6: the progress dialog stays after the failed send");
    // The cascade got all of its screen.
    const QMap<QUuid, int> stored = storedScreens(m_cascade.get(), 2);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first(), 48);
    // The controller is back for what follows.
    bool started = false;
    QMetaObject::invokeMethod(single, [&] { started = single->start(options); }, Qt::BlockingQueuedConnection);
    QVERIFY(started);
}

void tst_Journey::step6_deviceServerRestarted()
{
    QVERIFY2(m_reloaded, "step 6: no project for the server restart");
    // The server goes: the window is told, goes offline and the start page
    // comes back; "No" to saving the project.
    MessageBoxAnswer save;
    save.answerNext(MessageBoxAnswer::Action::Cancel);
    QVERIFY(SingleInstance::requestQuit(ServerKey, 10000));
    WAIT_VERIFY2_WITH_TIMEOUT(!m_window->getServerState(), "step 6: the window did not go offline", 20000);
    WAIT_VERIFY2_WITH_TIMEOUT(m_page->isVisible(), "step 6: the start page did not come back", 20000);
    QCOMPARE(save.texts, QStringList{QStringLiteral("底层通讯服务退出，操作界面将自动关闭，是否保存当前工程？")});

    // Meanwhile the single controller is moved to another address; the
    // project still names the old one.
    const QString cascadePort = m_cascade->controller()->networkPortName();
    const QString oldPort = m_single->controller()->networkPortName();
    m_single.reset();
    QVERIFY(startSimulatedController(&m_single, QStringLiteral("127.0.0.4"), 1, receivingCardBlock()));
    const QString newPort = m_single->controller()->networkPortName();

    // The start page's refresh starts the server again.
    QTest::mouseClick(m_page->equipListWidget()->titleWidget()->refreshButton(), Qt::LeftButton);
    WAIT_VERIFY2_WITH_TIMEOUT(m_window->getServerState(), "step 6: the window did not come online again", 20000);
    WAIT_COMPARE_WITH_TIMEOUT(m_page->equipListWidget()->getItems().size(), 2, 30000);

    // The project again: only the cascade's cards are where it says, so it
    // is opened offline.
    MessageBoxAnswer how;
    how.answerNext(MessageBoxAnswer::Action::Cancel);
    QVERIFY2(UserDriving::clickRecentProject(m_page, m_projectFile), "step 6: the project is not in the recent list");
    WAIT_VERIFY2_WITH_TIMEOUT(m_window->isVisible(), "step 6: the project did not open", 20000);
    QCOMPARE(how.texts, QStringList{QStringLiteral("选择打开方式")});
    QVERIFY2(!m_window->getBOnlineModel(), "step 6: the project did not open offline");
    WAIT_VERIFY_WITH_TIMEOUT(m_window->findChild<MainWindowDevices *>()->onlinePublishedDevices().size() == 3, 30000);

    // The second send matches the project's devices to the controllers
    // found, then asks whether the receiving-card packages go too: "是" to
    // the matching, each device group to its controller, "是" to the packages.
    bool matched = false;
    QTimer matching;
    matching.setInterval(5);
    connect(&matching, &QTimer::timeout, this, [&] {
        DevicesMacthing *dialog = m_window->findChild<DevicesMacthing *>();
        if (!dialog || !dialog->isVisible())
            return;
        matching.stop();
        // Each row's list opened and the controller's group clicked.
        matched = !dialog->comboBoxes().isEmpty();
        for (int row = 0; row < dialog->comboBoxes().size(); ++row) {
            const QString wanted = dialog->lineEdits().at(row)->text().startsWith(oldPort) ? newPort : cascadePort;
            ComboBoxEx *box = dialog->comboBoxes().at(row);
            const int index = box->findText(wanted, Qt::MatchStartsWith);
            box->showPopup();
            QAbstractItemView *list = box->view();
            const QRect item = list->visualRect(list->model()->index(index, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
            matched = matched && index > 0 && box->currentIndex() == index;
        }
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    matching.start();
    auto *area = m_window->findChild<ScreenSendArea *>();
    QVERIFY(area);
    QSignalSpy finished(area, &ScreenSendArea::signal_sendFinished);
    m_cascade->engine()->clearLog();
    // The moved controller's card holds colour values set elsewhere (gamma,
    // brightness, red, green, blue); the project's second screen has only
    // the brightness the device page's dialog gave both screens in step 4.
    const QByteArray held = QByteArray::fromHex("16c8f0e6dc");
    m_single->engine()->setMemory(Receiver, 0, 0, 0, CardBlock, held);
    m_single->engine()->clearLog();
    BoxesInTurn boxes({MessageBoxAnswer::Action::Apply, MessageBoxAnswer::Action::Ok, MessageBoxAnswer::Action::Ok});
    m_window->slot_toolSendClicked();
    WAIT_VERIFY2_WITH_TIMEOUT(!finished.isEmpty() || boxes.finished(),
                              qPrintable(QStringLiteral("step 6: the second send did not end: ")
                                         + boxes.texts().join(QLatin1Char('|'))),
                              60000);
    WAIT_VERIFY2_WITH_TIMEOUT(boxes.finished(), "step 6: the second send reported no result", 10000);
    QVERIFY2(matched, "step 6: the device matching did not take the controllers found");
    QVERIFY2(!finished.isEmpty() && finished.first().first().toBool(),
             qPrintable(QStringLiteral("step 6: the second send failed: ") + boxes.texts().join(QLatin1Char('|'))));
    QCOMPARE(boxes.texts(), (QStringList{QStringLiteral("是否进行设备匹配?"), QStringLiteral("是否发送接收卡配置文件？"),
                                         QStringLiteral("屏体信息发送成功!")}));
    QVERIFY2(m_window->getBOnlineModel(), "step 6: the window is not online after the matching");
    QCOMPARE(storedScreens(m_single.get(), 1).size(), 1);

    // The package's configuration block reached the receiving cards of the
    // screens' ports: the moved controller's one port and the cascade's
    // first card's two ports.
    const QByteArray data = configData();
    const struct
    {
        SimControllerThread *sim;
        quint8 card, port;
    } ports[] = {{m_single.get(), 0, 0}, {m_cascade.get(), 0, 0}, {m_cascade.get(), 0, 1}};
    for (const auto &port : ports)
        QVERIFY2(port.sim->engine()->memory(Receiver, port.card, port.port, 0, ConfigBlock, data.size()) == data,
                 qPrintable(QStringLiteral("step 6: no receiving-card package on %1 card %2 port %3")
                                .arg(port.sim->controller()->networkPortName())
                                .arg(port.card)
                                .arg(port.port)));

    // The send wrote the pair of step 4 again; it is still on the cards.
    bool written = false;
    for (const SimFrame &frame : m_cascade->engine()->frames())
        written = written || (frame.op == 1 && frame.deviceType == Sender && frame.address >= BackupArea
                              && frame.address < BackupArea + 0x1000);
    QVERIFY2(written, "step 6: the send did not write the hot-backup pair");

    // The first send after the open wrote the brightness of step 4 to the
    // cards of both screens, and no other colour value to the second
    // screen's card, for which nobody set one: that card keeps its own.
    for (SimControllerThread *sim : {m_cascade.get(), m_single.get()}) {
        QList<int> brightness;
        for (const SimFrame &frame : sim->engine()->frames())
            if (frame.op == 1 && frame.deviceType == Receiver && frame.address == CardBlock + 1)
                brightness << int(quint8(frame.data.at(0)));
        QVERIFY2(!brightness.isEmpty() && brightness.count(150) == brightness.size(),
                 qPrintable(QStringLiteral("step 6: the brightness was not sent to %1 as step 4 set it")
                                .arg(sim->controller()->networkPortName())));
    }
    int colourWrites = 0;
    for (const SimFrame &frame : m_single->engine()->frames())
        colourWrites += frame.op == 1 && frame.deviceType == Receiver && frame.address >= CardBlock
                        && frame.address < CardBlock + 5 && frame.address != CardBlock + 1;
    QVERIFY2(colourWrites == 0, qPrintable(QStringLiteral("step 6: %1 other colour writes reached the second screen's card")
                                               .arg(colourWrites)));
    QByteArray dialogHeld = held;
    dialogHeld[1] = char(150);
    QCOMPARE(m_single->engine()->memory(Receiver, 0, 0, 0, CardBlock, held.size()), dialogHeld);
    const QStringList pair = cascadeRelations();
    QVERIFY2(pair == (QStringList{QStringLiteral("0:0 by 1:0"), QStringLiteral("0:1 by 1:1")}),
             qPrintable(QStringLiteral("step 6: the hot-backup pair is not on the cards after the send: ")
                        + pair.join(QLatin1Char('|'))));
}

QTEST_MAIN(tst_Journey)
#include "tst_journey.moc"
