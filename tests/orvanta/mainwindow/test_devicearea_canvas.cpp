// The device drawer over the real screen editor and the window's editing, in
// the program's assembled window over a fake device link: a
// card removed in the drawer leaves its cabinets unwired on every screen,
// matched planned cards take their cabinets and frame offsets to the online
// port, the drawer's choice shows the card's frame and presses its port, and
// the end of a read-back rebuilds the frames after asking about an open seam
// window, with monitoring resumed on every way out.
#include "projecttestenv.h"

#include "mainwindow/programassembly.h"
#include "startup/appguider.h"

#include "assembledprogram.h"

#include "adapter/devicedataadapter.h"
#include "adapter/monitorpause.h"
#include "editor/cabinetcontrol.h"
#include "editor/devicecontrol.h"
#include "editor/editorprojectscreens.h"
#include "editor/linecontrol.h"
#include "editor/deviceframeediting.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowediting.h"
#include "panels/cabinetpropertyframe.h"
#include "startup/devicesmacthing.h"

#include "messageboxanswer.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "drawer.h"
#include "offlineportitem.h"
#include "systemconfigloader.h"
#include "tablewidgetex.h"

#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

constexpr int Model = 4355;

DeviceBaseInfo card(const QString &port, int id, int online = 0, int cascade = 1)
{
    DeviceBaseInfo device(Model, port, qint8(id), true, 4, quint8(cascade), quint8(online));
    device.setDevModelID(Model);
    return device;
}

// A 128 x 128 cabinet wired to `device` at chain place `chain` of `port`; its
// frame takes `offset` as the screen's offset in the device.
CabinetControl *wire(ScreenScene *scene, const QPointF &pos, const DeviceBaseInfo &device, int port, int chain,
                     const QPoint &offset = QPoint())
{
    CabinetInfo record;
    record.setPositionX(pos.x());
    record.setPositionY(pos.y());
    record.setWidth(128);
    record.setHeight(128);
    record.setDeviceinfo(&device);
    record.setUnPortID(qint8(port));
    record.setUnConnectID(quint16(chain));
    record.setOffsetX(offset.x());
    record.setOffsetY(offset.y());
    auto *item = new CabinetControl(CabinetRect, &record);
    item->setCabinetWidth(128);
    item->setCabinetHeight(128);
    item->m_centerControl->setParentSize(QSizeF(128, 128));
    scene->addCabinet(item, pos.toPoint(), true, true);
    return item;
}

// "port/index" of the device a cabinet is wired to, "-" when unwired.
QString wiring(const CabinetControl *cabinet)
{
    const CabinetInfo *info = cabinet->cabinetInfo();
    if (info->getUnConnectID() == 0xFFFF || !cabinet->getDeviceItem())
        return QStringLiteral("-");
    return info->getDeviceInfo()->getCommPortName() + QLatin1Char('/')
           + QString::number(info->getDeviceInfo()->getDeviceID());
}

DeviceControl *frameOf(ScreenScene *scene, const DeviceBaseInfo &device)
{
    return scene->findDeviceInList(&device);
}

// Counts the cabinet records handed to deleteLater, as they go: the copies
// of a selection are replaced at every change of it, so one deferred
// deletion per record would cost an event per cabinet.
class ReleasedRecords : public QObject
{
public:
    ReleasedRecords() { QCoreApplication::instance()->installEventFilter(this); }
    // Releases what waits and returns how many records went since the last call.
    int take()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const int released = m_count;
        m_count = 0;
        return released;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::DeferredDelete && qobject_cast<CabinetInfo *>(watched))
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

} // namespace

class TestDeviceAreaCanvas : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void removingACardUnwiresItEverywhere();
    void drawerChoiceShowsTheFrameAndPressesThePort();
    void aCardsManyCabinetsAreSelectedInOneStep();
    void aChoiceBringsTheCardOverTheRest_data();
    void aChoiceBringsTheCardOverTheRest();
    void wiringAdmitsWhatTheCardCarries_data();
    void wiringAdmitsWhatTheCardCarries();
    void matchedCardsTakeCabinetsAndOffsets();
    void readBackEndAsksAboutTheSeamWindow_data();
    void readBackEndAsksAboutTheSeamWindow();

private:
    DrawerItem *item(int index) const { return m_window->deviceDrawer()->drawerItemList().at(index); }
    int itemCount() const { return m_window->deviceDrawer()->drawerItemList().size(); }
    ScreenScene *scene(int tab) const { return m_editor->viewAt(tab)->scene(); }
    QList<ScreenOffsetEntry> offsets(const DeviceBaseInfo &device) const
    {
        return m_editing->frames()->offsets(device);
    }

    std::unique_ptr<ProjectTestEnv> m_env;
    QTemporaryDir m_caps;
    AssembledProgram m_program;
    MainWindow *m_window = nullptr;
    ScreenEditorArea *m_editor = nullptr;
    MainWindowDevices *m_devices = nullptr;
    MainWindowEditing *m_editing = nullptr;
    QList<CabinetControl *> m_one; // screen 1: A1/0 chain 0 and 1, A1/1
    QList<CabinetControl *> m_two; // screen 2: A1/0, A2/0
    QStringList m_monitor;
};

void TestDeviceAreaCanvas::initTestCase()
{
    m_env = std::make_unique<ProjectTestEnv>();
    QVERIFY(SystemConfigLoader::getInstance()->LoadFromFile(QStringLiteral("config.cfg"),
                                                             m_env->folder(QStringLiteral("config"))));
    QVERIFY(m_caps.isValid());
    // The planned cards' source size comes from their model's description.
    QFile cap(m_caps.filePath(QStringLiteral("k4355.xml")));
    QVERIFY(cap.open(QIODevice::WriteOnly));
    cap.write("<DeviceCapability>\n  <Name>K4355</Name>\n  <ModelID>4355</ModelID>\n  <DeviceType>0</DeviceType>\n"
              "  <sendProperty>\n    <NetPortCount>4</NetPortCount>\n    <Width>1920</Width>\n    <Height>1080</Height>\n"
              "  </sendProperty>\n</DeviceCapability>\n");
    cap.close();
    QVERIFY(DeviceCapabilityCollection::createInstance(m_caps.path()));
    MonitorPause::instance().setWriter([this](const QString &text) {
        m_monitor << text;
        return true;
    });
}

void TestDeviceAreaCanvas::cleanupTestCase()
{
    MonitorPause::instance().setWriter(nullptr);
    DeviceDataAdapter::deleteInstance();
    DeviceCapabilityCollection::deleteInstance();
    m_env.reset();
}

void TestDeviceAreaCanvas::init()
{
    ScreenScene::resetProcessState();
    // The program as main.cpp assembles it; its adapter has no link, so a
    // read-back ends at once.
    QVERIFY(m_program.start());
    m_window = m_program.window();
    m_devices = dynamic_cast<MainWindowDevices *>(m_window->deviceArea());
    m_editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    m_editing = m_window->findChild<MainWindowEditing *>();
    QVERIFY(m_devices && m_editor && m_editing);
    m_window->setUiVisible(false);

    // Planned cards A1/0, A1/1 and A2/0, wired on two screens.
    m_devices->addOfflineDevice({{QStringLiteral("A1"), QStringLiteral("K4355"), QString::number(Model), QStringLiteral("2")},
                                 {QStringLiteral("A2"), QStringLiteral("K4355"), QString::number(Model), QStringLiteral("1")}});
    QCOMPARE(itemCount(), 3);
    ScreenScene *one = m_editor->createSceneView(0, QString(), true)->scene();
    ScreenScene *two = m_editor->createSceneView(0, QString(), false)->scene();
    QVERIFY(one != two);
    one->setScreenName(QStringLiteral("S1"));
    two->setScreenName(QStringLiteral("S2"));
    m_one = {wire(one, QPointF(0, 0), card(QStringLiteral("A1"), 0), 0, 0, QPoint(10, 5)),
             wire(one, QPointF(128, 0), card(QStringLiteral("A1"), 0), 0, 1, QPoint(10, 5)),
             wire(one, QPointF(0, 128), card(QStringLiteral("A1"), 1), 1, 0)};
    m_two = {wire(two, QPointF(0, 0), card(QStringLiteral("A1"), 0), 0, 0, QPoint(20, 8)),
             wire(two, QPointF(128, 0), card(QStringLiteral("A2"), 0), 0, 0)};
    m_monitor.clear();
}

void TestDeviceAreaCanvas::cleanup()
{
    m_program.stop();
    m_window = nullptr;
    m_editor = nullptr;
    m_devices = nullptr;
    m_editing = nullptr;
}

void TestDeviceAreaCanvas::removingACardUnwiresItEverywhere()
{
    QCOMPARE(wiring(m_one.at(0)), QStringLiteral("A1/0"));
    QCOMPARE(offsets(card(QStringLiteral("A1"), 0)).size(), 2);
    // Saved just before: the removal is an edit the project must not lose.
    EditorProjectScreens screens(m_editor);
    screens.markAllSaved();
    QVERIFY(!screens.hasUnsavedEdits());

    // The delete button of A1/0's drawer entry, "是" to the question.
    MessageBoxAnswer answer;
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    item(0)->deleteButton()->click();
    QCOMPARE(answer.texts, QStringList{QStringLiteral("是否要删除离线设备？")});
    QCOMPARE(itemCount(), 2);
    QCOMPARE(m_devices->currentDevices().size(), 2);

    // Its cabinets stay on both screens, unwired and without a frame; the
    // other cards keep theirs.
    QCOMPARE(wiring(m_one.at(0)), QStringLiteral("-"));
    QCOMPARE(wiring(m_one.at(1)), QStringLiteral("-"));
    QCOMPARE(wiring(m_two.at(0)), QStringLiteral("-"));
    QCOMPARE(m_one.at(0)->cabinetInfo()->getUnPortID(), qint8(-1));
    QCOMPARE(m_one.at(0)->scene(), scene(0));
    QCOMPARE(wiring(m_one.at(2)), QStringLiteral("A1/1"));
    QCOMPARE(wiring(m_two.at(1)), QStringLiteral("A2/0"));
    QVERIFY(!frameOf(scene(0), card(QStringLiteral("A1"), 0)));
    QVERIFY(!frameOf(scene(1), card(QStringLiteral("A1"), 0)));
    QVERIFY(frameOf(scene(1), card(QStringLiteral("A2"), 0)));
    // Its offsets left the screen offset list.
    QVERIFY(offsets(card(QStringLiteral("A1"), 0)).isEmpty());
    QCOMPARE(offsets(card(QStringLiteral("A1"), 1)).size(), 1);
    QVERIFY(screens.hasUnsavedEdits());
}

void TestDeviceAreaCanvas::drawerChoiceShowsTheFrameAndPressesThePort()
{
    const DeviceBaseInfo a10 = card(QStringLiteral("A1"), 0);
    const DeviceBaseInfo a11 = card(QStringLiteral("A1"), 1);
    const DeviceBaseInfo a20 = card(QStringLiteral("A2"), 0);

    // A1/1 chosen in the drawer: its frame shows, the others hide.
    m_window->screenTabWidget()->setCurrentIndex(0);
    item(1)->expandButton()->click();
    QCOMPARE(m_devices->currentDevice()->getDeviceID(), qint8(1));
    QVERIFY(frameOf(scene(0), a11)->isVisible());
    QVERIFY(!frameOf(scene(0), a10)->isVisible());
    QVERIFY(!frameOf(scene(1), a10)->isVisible());
    QVERIFY(!frameOf(scene(1), a20)->isVisible());
    QCOMPARE(scene(0)->getCurrDeviceItem(), frameOf(scene(0), a11));

    // A2/0: its frame on the second screen.
    item(2)->expandButton()->click();
    QVERIFY(frameOf(scene(1), a20)->isVisible());
    QVERIFY(!frameOf(scene(0), a11)->isVisible());

    // The third entry of A1/0's port grid: port 2 of A1/0 is the current
    // screen's port.
    item(0)->expandButton()->click();
    QVERIFY(frameOf(scene(0), a10)->isVisible());
    auto *grid = qobject_cast<OfflinePortItemContentFrame *>(item(0)->getItem());
    QVERIFY(grid);
    QCOMPARE(grid->lsOfflinePortItems().size(), 4);
    QTest::mouseClick(grid->lsOfflinePortItems().at(2)->portButton(), Qt::LeftButton);
    const StructCabinet port = scene(0)->getCurrStructCabinetData();
    QCOMPARE(port.portId, 2);
    QCOMPARE(port.commPortName, QStringLiteral("A1"));
    QCOMPARE(port.deviceId, 0);
    QCOMPARE(m_devices->lastPortIndex(), 2);
}

// A card with some hundreds of cabinets chosen in the drawer: right after
// the choice its cabinets and no others are selected, the view says so, the
// adapter's next writes go to them and the cabinet panel shows the card; the
// next choice replaces all of it, and the copies replaced go at
// once, not one event each. (How much work a choice takes is measured in
// bench/orvanta/bench_cardselection.)
void TestDeviceAreaCanvas::aCardsManyCabinetsAreSelectedInOneStep()
{
    constexpr int Added = 300;
    const DeviceBaseInfo a10 = card(QStringLiteral("A1"), 0);
    ScreenScene *one = scene(0);
    QList<CabinetControl *> cabinets = m_one;
    for (int i = 0; i < Added; ++i)
        cabinets << wire(one, QPointF(256 + 128 * (i % 20), 128 * (i / 20)), a10, 0, 2 + i);
    // With the three of m_one, two of them on A1/0.
    QList<CabinetControl *> onCard = cabinets;
    onCard.removeOne(m_one.at(2));
    const int onScreen = Added + 3;
    // The panel the colour page gives its test targets to.
    auto *cabinetPanel = m_window->findChild<CabinetPropertyFrame *>();
    QVERIFY(cabinetPanel);
    m_window->screenTabWidget()->setCurrentIndex(0);
    qRegisterMetaType<QList<DeviceBaseInfo *>>();
    qRegisterMetaType<QList<CabinetInfo *>>();
    ReleasedRecords released;
    released.take();
    QSignalSpy viewReports(m_editor->viewAt(0), &SceneView::selectedChanged);
    QSignalSpy targets(DeviceDataAdapter::getInstance(), &DeviceDataAdapter::signal_writeTargetsSet);
    // The cabinets selected, by their places on the screen.
    const auto places = [](const QList<CabinetControl *> &list) {
        QSet<QPair<int, int>> result;
        for (const CabinetControl *cabinet : list)
            result.insert({cabinet->cabinetInfo()->getPositionX(), cabinet->cabinetInfo()->getPositionY()});
        return result;
    };
    const auto selected = [&] {
        QList<CabinetControl *> list;
        for (CabinetControl *cabinet : qAsConst(cabinets)) {
            if (cabinet->isSelected())
                list << cabinet;
        }
        return list;
    };

    item(0)->expandButton()->click();
    QCOMPARE(places(selected()), places(onCard));
    QCOMPARE(one->getSelectedCabinetsInCurrScreen().size(), onCard.size());
    QVERIFY(!viewReports.isEmpty());
    QVERIFY(!targets.isEmpty());
    // Offline no card is taken whole: the colour page adjusts the screen.
    QVERIFY(targets.last().at(0).toInt() == onCard.size() || targets.last().at(0).toInt() == onScreen);
    // The cabinet panel names the card (its model, its number among the
    // screen's cards from 1) and where the first cabinet is wired (card,
    // output and place in the chain, each from 1); it holds at most one copy
    // of the screen as its test targets.
    QCOMPARE(cabinetPanel->getDeviceInfo(), QStringLiteral("K4355-1"));
    QCOMPARE(cabinetPanel->getConectedInfo(), QStringLiteral("1-1-1"));
    QVERIFY(cabinetPanel->getColorAdjustCabList().size() <= onScreen);
    QCOMPARE(released.take(), 0);

    // The next choice replaces them: A1/1's one cabinet.
    viewReports.clear();
    targets.clear();
    item(1)->expandButton()->click();
    QCOMPARE(places(selected()), places({m_one.at(2)}));
    QCOMPARE(one->getSelectedCabinetsInCurrScreen().size(), 1);
    QVERIFY(!viewReports.isEmpty());
    QVERIFY(!targets.isEmpty());
    QVERIFY(targets.last().at(0).toInt() == 1 || targets.last().at(0).toInt() == onScreen);
    // A1/1's cabinet lies on its second output.
    QCOMPARE(cabinetPanel->getDeviceInfo(), QStringLiteral("K4355-2"));
    QCOMPARE(cabinetPanel->getConectedInfo(), QStringLiteral("2-2-1"));
    QVERIFY(cabinetPanel->getColorAdjustCabList().size() <= onScreen);
    QCOMPARE(released.take(), 0);
}

// The card chosen in the drawer comes over the rest of every screen it is
// on: its cabinets and their lines over every other card's cabinets and
// frames, its frame under its own cabinets and over the others'; the next
// choice brings that card over it in turn.
void TestDeviceAreaCanvas::aChoiceBringsTheCardOverTheRest_data()
{
    QTest::addColumn<bool>("secondOutput");
    QTest::newRow("the card's cabinets on its first output") << false;
    QTest::newRow("one more on its second output") << true;
}

void TestDeviceAreaCanvas::aChoiceBringsTheCardOverTheRest()
{
    QFETCH(bool, secondOutput);
    const DeviceBaseInfo a10 = card(QStringLiteral("A1"), 0);
    const DeviceBaseInfo a11 = card(QStringLiteral("A1"), 1);
    ScreenScene *one = scene(0);
    ScreenScene *two = scene(1);
    QList<CabinetControl *> onCard{m_one.at(0), m_one.at(1)};
    if (secondOutput)
        onCard << wire(one, QPointF(256, 0), a10, 1, 0, QPoint(10, 5));
    // What a user sees where items meet: the scene's order from the top,
    // once the scene has drawn what the choice changed.
    const auto over = [](QGraphicsItem *upper, QGraphicsItem *lower) {
        QCoreApplication::processEvents();
        QGraphicsScene *scene = upper->scene();
        const QList<QGraphicsItem *> order =
            scene->items(scene->itemsBoundingRect(), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
        const int up = order.indexOf(upper);
        const int low = order.indexOf(lower);
        return up >= 0 && low >= 0 && up < low;
    };
    // The cabinets and their lines.
    const auto drawn = [](const QList<CabinetControl *> &cabinets) {
        QList<QGraphicsItem *> items;
        for (CabinetControl *cabinet : cabinets) {
            items << cabinet;
            for (LineControl *line : {cabinet->getLineIn(), cabinet->getLineOut()}) {
                if (line)
                    items << line;
            }
        }
        return items;
    };
    m_window->screenTabWidget()->setCurrentIndex(0);
    // The other card first: it lies over A1/0.
    item(1)->expandButton()->click();
    QVERIFY(over(m_one.at(2), m_one.at(0)));

    item(0)->expandButton()->click();
    QCOMPARE(one->getSelectedCabinetsInCurrScreen().size(), onCard.size());
    DeviceControl *frame = frameOf(one, a10);
    QVERIFY(frame && frame->isVisible());
    // Everything else on the screen that a user sees: the other card's
    // cabinet and line, and any other frame shown.
    QList<QGraphicsItem *> rest = drawn({m_one.at(2)});
    for (QGraphicsItem *other : one->items()) {
        auto *otherFrame = dynamic_cast<DeviceControl *>(other);
        if (otherFrame && otherFrame != frame && otherFrame->isVisible())
            rest << otherFrame;
    }
    for (QGraphicsItem *mine : drawn(onCard)) {
        for (QGraphicsItem *other : qAsConst(rest))
            QVERIFY(over(mine, other));
    }
    for (CabinetControl *cabinet : qAsConst(onCard)) {
        QVERIFY(over(cabinet, frame));
        for (LineControl *line : {cabinet->getLineIn(), cabinet->getLineOut()}) {
            if (line)
                QVERIFY(over(line, cabinet));
        }
    }
    for (QGraphicsItem *other : qAsConst(rest))
        QVERIFY(over(frame, other));
    // The second screen shows the card's frame, its cabinet over A2/0's.
    DeviceControl *frameTwo = frameOf(two, a10);
    QVERIFY(frameTwo);
    QVERIFY(over(m_two.at(0), frameTwo));
    for (QGraphicsItem *other : drawn({m_two.at(1)}))
        QVERIFY(over(m_two.at(0), other));

    // Chosen again, the other card comes over this one.
    item(1)->expandButton()->click();
    for (QGraphicsItem *mine : drawn(onCard))
        QVERIFY(over(m_one.at(2), mine));
}

// The card's 8-bit load setting halves what one output carries; wiring by
// pattern admits by the same record and rule as the port load panel, so it
// never wires what the panel then marks as overloaded.
void TestDeviceAreaCanvas::wiringAdmitsWhatTheCardCarries_data()
{
    QTest::addColumn<bool>("eightBit");
    QTest::addColumn<int>("wired");
    QTest::newRow("8-bit load on") << true << 2;
    QTest::newRow("8-bit load off") << false << 1;
}

void TestDeviceAreaCanvas::wiringAdmitsWhatTheCardCarries()
{
    QFETCH(bool, eightBit);
    QFETCH(int, wired);
    // A2/0 as read from the card.
    DeviceBaseInfo *a20 = m_devices->currentDevices().at(2);
    QCOMPARE(a20->getCommPortName(), QStringLiteral("A2"));
    a20->setIsEnabled8BitLoad(eightBit);
    // Two unwired 512 x 512 cabinets below A2/0's cabinet on the second
    // screen: together more than half an output, less than a whole one.
    m_window->screenTabWidget()->setCurrentIndex(1);
    QList<CabinetControl *> big;
    for (int i = 0; i < 2; ++i) {
        CabinetInfo record;
        record.setPositionX(512 * i);
        record.setPositionY(128);
        record.setWidth(512);
        record.setHeight(512);
        auto *item = new CabinetControl(CabinetRect, &record);
        item->setCabinetWidth(512);
        item->setCabinetHeight(512);
        item->m_centerControl->setParentSize(QSizeF(512, 512));
        scene(1)->addCabinet(item, QPoint(512 * i, 128), true, true);
        big << item;
    }
    QCOMPARE(wiring(big.at(0)), QStringLiteral("-"));
    // Port 0 of A2/0 from the drawer, both cabinets selected, the first pattern.
    item(2)->expandButton()->click();
    auto *grid = qobject_cast<OfflinePortItemContentFrame *>(item(2)->getItem());
    QVERIFY(grid);
    QTest::mouseClick(grid->lsOfflinePortItems().at(0)->portButton(), Qt::LeftButton);
    QCOMPARE(scene(1)->getCurrStructCabinetData().commPortName, QStringLiteral("A2"));
    scene(1)->clearSelection();
    for (CabinetControl *c : big)
        c->setSelected(true);
    m_editor->setConnectLineType(LeftTopToRightBottom);
    int onA2 = 0;
    for (CabinetControl *c : big)
        onA2 += wiring(c) == QStringLiteral("A2/0");
    QCOMPARE(onA2, wired);
    m_editor->updatePortLoad(true);
    QCOMPARE(m_editor->overloadedPorts(), 0);
}

void TestDeviceAreaCanvas::matchedCardsTakeCabinetsAndOffsets()
{
    // Online on "P1": a cascade of two; A1 (two planned cards) matched to it.
    const DeviceBaseInfo p0 = card(QStringLiteral("P1"), 0, 1, 2);
    const DeviceBaseInfo p1 = card(QStringLiteral("P1"), 1, 1, 2);
    DeviceBaseInfo published0(p0), published1(p1);
    m_devices->setPublishedDevices({&published0, &published1});
    // A last step before the match: one more cabinet wired by pattern to
    // port 0 of the planned card A1/0.
    EditorProjectScreens screens(m_editor);
    m_window->screenTabWidget()->setCurrentIndex(0);
    CabinetInfo record;
    record.setPositionX(256);
    record.setWidth(128);
    record.setHeight(128);
    auto *extra = new CabinetControl(CabinetRect, &record);
    extra->setCabinetWidth(128);
    extra->setCabinetHeight(128);
    extra->m_centerControl->setParentSize(QSizeF(128, 128));
    scene(0)->addCabinet(extra, QPoint(256, 0), true, true);
    item(0)->expandButton()->click();
    auto *grid = qobject_cast<OfflinePortItemContentFrame *>(item(0)->getItem());
    QVERIFY(grid);
    QTest::mouseClick(grid->lsOfflinePortItems().at(0)->portButton(), Qt::LeftButton);
    scene(0)->clearSelection();
    extra->setSelected(true);
    m_editor->setConnectLineType(LeftTopToRightBottom);
    QCOMPARE(wiring(extra), QStringLiteral("A1/0"));
    QVERIFY(scene(0)->undoStack()->canUndo());
    screens.markAllSaved();
    m_devices->macthingDevices({{QStringLiteral("A1"), QStringLiteral("K4355"), Model, 2}},
                               {{QStringLiteral("P1"), QStringLiteral("K4355"), Model, 2}});
    QVERIFY(m_window->getBOnlineModel());

    QCOMPARE(wiring(m_one.at(0)), QStringLiteral("P1/0"));
    QCOMPARE(wiring(m_one.at(1)), QStringLiteral("P1/0"));
    QCOMPARE(wiring(m_two.at(0)), QStringLiteral("P1/0"));
    QCOMPARE(wiring(m_one.at(2)), QStringLiteral("P1/1"));
    QCOMPARE(int(m_one.at(0)->cabinetInfo()->getDeviceInfo()->getDevOnlineState()), 1);
    QCOMPARE(wiring(m_two.at(1)), QStringLiteral("A2/0"));
    QVERIFY(!frameOf(scene(0), card(QStringLiteral("A1"), 0)));
    QCOMPARE(frameOf(scene(0), p0)->cabinetControlsInDevice().size(), 3); // with the one wired last

    // The frames' offsets moved with them, screen by screen.
    QVERIFY(offsets(card(QStringLiteral("A1"), 0)).isEmpty());
    QVERIFY(offsets(card(QStringLiteral("A1"), 1)).isEmpty());
    const QList<ScreenOffsetEntry> moved = offsets(p0);
    QCOMPARE(moved.size(), 2);
    QCOMPARE(moved.at(0).screenName, scene(0)->getScreenName());
    QCOMPARE(moved.at(0).offset, QPoint(10, 5));
    QCOMPARE(moved.at(1).offset, QPoint(20, 8));
    QCOMPARE(DeviceFrameEditing::dviOffsetOf(moved), QPoint(10, 5));
    QCOMPARE(offsets(p1).size(), 1);

    // Undo and redo after the match leave the cabinets on the online cards,
    // and the match is an unsaved edit.
    QCOMPARE(wiring(extra), QStringLiteral("P1/0"));
    QVERIFY(screens.hasUnsavedEdits());
    for (int tab = 0; tab < 2; ++tab) {
        scene(tab)->undoStack()->undo();
        scene(tab)->undoStack()->redo();
    }
    QCOMPARE(wiring(extra), QStringLiteral("P1/0"));
    QCOMPARE(wiring(m_one.at(0)), QStringLiteral("P1/0"));
    QVERIFY(screens.hasUnsavedEdits());
}

void TestDeviceAreaCanvas::readBackEndAsksAboutTheSeamWindow_data()
{
    QTest::addColumn<bool>("seamOpen");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("action"); // -1: no question
    QTest::addColumn<bool>("framesRebuilt");
    QTest::addColumn<bool>("seamStaysOpen");
    QTest::newRow("no seam window") << false << true << -1 << true << false;
    QTest::newRow("yes closes it") << true << true << int(MessageBoxAnswer::Action::Ok) << true << false;
    QTest::newRow("no keeps it and the frames")
        << true << true << int(MessageBoxAnswer::Action::Cancel) << false << true;
    QTest::newRow("escape is no") << true << true << int(MessageBoxAnswer::Action::Escape) << false << true;
    QTest::newRow("closed box goes on") << true << true << int(MessageBoxAnswer::Action::Close) << true << true;
    QTest::newRow("nothing selected") << true << false << -1 << false << true;
}

void TestDeviceAreaCanvas::readBackEndAsksAboutTheSeamWindow()
{
    QFETCH(bool, seamOpen);
    QFETCH(bool, selected);
    QFETCH(int, action);
    QFETCH(bool, framesRebuilt);
    QFETCH(bool, seamStaysOpen);

    QWidget seam;
    if (seamOpen)
        seam.show();
    m_devices->setSeamWindowProvider([&seam] { return &seam; });
    if (!selected)
        m_window->deviceDrawer()->setSelectItemByIndex(-1);
    DeviceBaseInfo reported = card(QStringLiteral("P1"), 0, 1);
    m_devices->setPublishedDevices({&reported});

    // The frames forget their offsets; rebuilding them brings them back.
    m_editing->frames()->clearOffsets();
    MessageBoxAnswer answer;
    if (action >= 0)
        answer.answerNext(MessageBoxAnswer::Action(action));
    m_devices->slot_refreshClicked();
    QCOMPARE(answer.texts, action >= 0 ? QStringList{QStringLiteral("显示屏已变更，是否关闭当前调节界面？")} : QStringList());
    QCOMPARE(offsets(card(QStringLiteral("A1"), 0)).size(), framesRebuilt ? 2 : 0);
    QCOMPARE(offsets(card(QStringLiteral("A2"), 0)).size(), framesRebuilt ? 1 : 0);
    QCOMPARE(seam.isVisible(), seamStaysOpen);
    // Whatever the way out, the pause of the refresh ends.
    QCOMPARE(m_monitor, (QStringList{QStringLiteral("StopMonitorDataSend"), QStringLiteral("ResumeMonitorDataSend")}));
    QCOMPARE(MonitorPause::instance().depth(), 0);
    m_devices->setSeamWindowProvider(nullptr);
}

QTEST_MAIN(TestDeviceAreaCanvas)
#include "test_devicearea_canvas.moc"
