/*
 * Checks how the scene and the widget around it turn device records and port relations into a
 * picture: input sources, no backup, backup inside one device, device-level backup or backup
 * between two devices. The first tests drive the scene directly: initItem() makes the boxes,
 * setSlvDeviceouter() hands over the partner, and updateWidgetState() draws. The later ones go
 * through the widget, which looks at the store, chooses the state and passes it on to its scene.
 * The expected results are read back from box visibility, connector lines and the scene rectangle.
 */
#include "devicescene.h"
#include "devicesourceandportinfowidget.h"
#include "monitormodelbuilder.h"
#include "monitorviewresources.h"

#include <QGraphicsView>
#include <QtTest>

using namespace MonitorModelBuilder;

namespace {

// Hidden items are counted too, because QGraphicsScene::items() returns them as well. That makes
// it fit for finding leftovers of an earlier picture.
int countOfType(QGraphicsScene *scene, int type)
{
    int count = 0;
    const auto items = scene->items();
    for (QGraphicsItem *item : items)
        count += item->type() == type ? 1 : 0;
    return count;
}

QList<LineItem *> linesOf(QGraphicsScene *scene)
{
    QList<LineItem *> lines;
    const auto items = scene->items();
    // The type check is what makes the static_cast valid.
    for (QGraphicsItem *item : items)
        if (item->type() == LineItemType)
            lines << static_cast<LineItem *>(item);
    return lines;
}

// Lists the states of the visible boxes in the fixed order of the loop. StateOuterBackup has two
// boxes, the second reached with the extra argument, so a full two-device picture lists that state
// twice.
QList<DeviceWidgetState> visibleBoxes(DeviceScene *scene)
{
    QList<DeviceWidgetState> states;
    for (DeviceWidgetState state : {StateInputSource, StateNoBackup, StateInnerBackup, StateDeviceBackup, StateOuterBackup})
        if (scene->boxOf(state)->isVisible())
            states << state;
    if (scene->boxOf(StateOuterBackup, true)->isVisible())
        states << StateOuterBackup;
    return states;
}

// Two devices of 16 ports on COM3, with the given relations.
void twoDevices(MonitorStoreController *controller, const QList<QPair<int, int>> &masterToSlavePorts)
{
    setPortDevices(controller, QStringLiteral("COM3"),
                   {device(QStringLiteral("COM3"), 0, 1, 16), device(QStringLiteral("COM3"), 1, 1, 16)});
    // Each pair is a port of device 0 as master and a port of device 1 as slave, both counted from
    // 0.
    QList<BackInfoModelData *> relations;
    for (const auto &p : masterToSlavePorts)
        relations << relation(0, p.first, 1, p.second);
    setPortRelations(controller, QStringLiteral("COM3"), relations);
}

} // namespace

class TestDeviceScene : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { MonitorViewResources::init(); }
    void outerBackupGeometry();
    void connectorLinesFollowRelations();
    void noPortsNoLines();
    void inputSourceWidensTheScene();
    void backupModes_data();
    void backupModes();
    void pictureChoice();
    void partnerMissingFallsBackToNoBackup();
    void viewButtons();
    void partnerIsNotKeptPastItsPicture();
};

void TestDeviceScene::outerBackupGeometry()
{
    MonitorStoreController controller;
    twoDevices(&controller, {{0, 0}});
    DeviceScene scene(&controller);
    scene.initItem();
    // One box for each of the five states, and a second one for StateOuterBackup.
    QCOMPARE(countOfType(&scene, MonitorDeviceItemType), 6);
    // These records belong to the test and are separate from the ones given to the controller.
    QScopedPointer<DeviceModelData> master(device(QStringLiteral("COM3"), 0, 1, 16));
    QScopedPointer<DeviceModelData> slave(device(QStringLiteral("COM3"), 1, 1, 16));
    // The partner has to be set before the update that draws the two devices.
    scene.setSlvDeviceouter(slave.data());
    scene.updateWidgetState(StateOuterBackup, master.data());
    scene.updateWidgetState(StateOuterBackup, master.data());

    QCOMPARE(scene.boxOf(StateOuterBackup)->pos(), QPointF(195, 5));
    QCOMPARE(scene.boxOf(StateOuterBackup, true)->pos(), QPointF(195, 162));
    QCOMPARE(visibleBoxes(&scene), (QList<DeviceWidgetState>{StateOuterBackup, StateOuterBackup}));
    // One frame and sixteen lines after two updates.
    QCOMPARE(countOfType(&scene, GroupItemType), 1);
    const QList<LineItem *> lines = scene.groupItem()->lsLines();
    // The picture was drawn twice, so lines added without removing the old ones would give 32
    // here.
    QCOMPARE(lines.size(), 16);
    QCOMPARE(countOfType(&scene, LineItemType), 16);
    QCOMPARE(scene.groupItem()->boundingRect(), QRectF(184, -6, 570, 305));
    // Both positions fit 194 + 499 x (j + 1) / 17: 223.353 for j = 0 and 663.647 for j = 15. The
    // sixteen lines thus divide the width into 17 equal steps. The fractions are not exact, hence
    // the tolerance.
    QVERIFY(qAbs(lines.first()->line().x1() - 223.353) < 1e-3);
    QVERIFY(qAbs(lines.last()->line().x1() - 663.647) < 1e-3);
    // With the card height of 127 checked in tst_devicewidget.cpp, the upper card ends at 5 + 127
    // = 132 and the lower starts at 162. The lines from 135 to 159 stay inside that gap.
    QCOMPARE(lines.first()->line().y1(), 135.0);
    QCOMPARE(lines.first()->line().y2(), 159.0);
    QCOMPARE(scene.sceneRect().height(), 300.0);
}

void TestDeviceScene::connectorLinesFollowRelations()
{
    MonitorStoreController controller;
    // Ports run from 0 to 15, so 16 and -1 lie just outside either end and must not show a line.
    twoDevices(&controller, {{0, 0}, {3, 3}, {16, 16}, {-1, 2}});
    DeviceScene scene(&controller);
    scene.initItem();
    QScopedPointer<DeviceModelData> master(device(QStringLiteral("COM3"), 0, 1, 16));
    QScopedPointer<DeviceModelData> slave(device(QStringLiteral("COM3"), 1, 1, 16));
    scene.setSlvDeviceouter(slave.data());
    scene.updateWidgetState(StateOuterBackup, master.data());
    QList<int> shown;
    const QList<LineItem *> lines = scene.groupItem()->lsLines();
    // A line's place in the list is the port number from 0. Lines exist for unrelated ports too
    // and are merely hidden.
    for (int j = 0; j < lines.size(); ++j)
        if (lines.at(j)->isVisible())
            shown << j;
    QCOMPARE(shown, (QList<int>{0, 3}));

    // Any other picture hides the frame and its lines.
    scene.updateWidgetState(StateNoBackup, master.data());
    QVERIFY(!scene.groupItem()->isVisible());
    // Searching the whole scene rather than the frame's own list also finds a line that was left
    // behind outside the frame.
    for (LineItem *line : linesOf(&scene))
        QVERIFY(!line->isVisible());
    QCOMPARE(visibleBoxes(&scene), QList<DeviceWidgetState>{StateNoBackup});
}

// The partner given for a picture is the store's record, which its next
// read deletes: the picture after takes nothing from it. Here the record
// stays and changes, so that a scene still reading it would show it.
void TestDeviceScene::partnerIsNotKeptPastItsPicture()
{
    MonitorStoreController controller;
    twoDevices(&controller, {{0, 0}});
    DeviceScene scene(&controller);
    scene.initItem();
    QScopedPointer<DeviceModelData> master(device(QStringLiteral("COM3"), 0, 1, 16));
    QScopedPointer<DeviceModelData> slave(device(QStringLiteral("COM3"), 1, 1, 16));
    scene.setSlvDeviceouter(slave.data());
    scene.updateWidgetState(StateOuterBackup, master.data());
    QCOMPARE(scene.groupItem()->lsLines().size(), 16);

    // Had the scene read the partner again, the rebuilt frame would have 4 lines. The 16 from the
    // previous picture remain, hidden together with their frame.
    slave->setNetportCount(4);
    scene.updateWidgetState(StateNoBackup, master.data());
    QCOMPARE(scene.groupItem()->lsLines().size(), 16);
    QCOMPARE(visibleBoxes(&scene), QList<DeviceWidgetState>{StateNoBackup});
}

void TestDeviceScene::noPortsNoLines()
{
    MonitorStoreController controller;
    DeviceScene scene(&controller);
    scene.initItem();
    QScopedPointer<DeviceModelData> slave(device(QStringLiteral("COM3"), 1, 1, 0));
    scene.setSlvDeviceouter(slave.data());
    // Called directly, without updateWidgetState(), to build the frame alone. Its rectangle is the
    // same as with sixteen ports, so it does not depend on their number.
    scene.setBackupInfoOfDiffDevices();
    QCOMPARE(scene.groupItem()->lsLines().size(), 0);
    QCOMPARE(scene.groupItem()->boundingRect(), QRectF(184, -6, 570, 305));
}

void TestDeviceScene::inputSourceWidensTheScene()
{
    MonitorStoreController controller;
    QList<SignalSourceTypeConfig *> inputs;
    for (int i = 0; i < 9; ++i) {
        auto *input = new SignalSourceTypeConfig;
        input->setStrCommPortName(QStringLiteral("COM3"));
        input->setDeviceID(0);
        input->setDevModelID(1);
        // Nine different values, from 0 to 128 in steps of 16.
        input->setVideoSourceType(i * 16);
        inputs << input;
    }
    controller.getMonitorConfigData()->getSignalSourceConfig()->setListSourceTypeConfig(inputs, true);
    qDeleteAll(inputs); // the configuration keeps copies
    DeviceScene scene(&controller);
    scene.initItem();
    // Narrower than the card needs. The update must raise the width to 752 and leave the height of
    // 400 alone.
    scene.setSceneRect(0, 0, 700, 400);
    QScopedPointer<DeviceModelData> dev(device(QStringLiteral("COM3"), 0, 1, 4));
    scene.updateWidgetState(StateInputSource, dev.data());
    // 9 inputs: 9 x 80 + 32 = 752 wide.
    QCOMPARE(scene.boxOf(StateInputSource)->itemWidth(), 752);
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 752, 400));
}

void TestDeviceScene::backupModes_data()
{
    QTest::addColumn<QList<int>>("inner"); // master port, slave port, ...
    QTest::addColumn<int>("mode");

    // The first eight ports are backed up by the last eight in the same order: 0 to 8, 1 to 9, up
    // to 7 to 15.
    QList<int> regular;
    for (int i = 0; i < 8; ++i)
        regular << i << i + 8;
    // Mode 1 stands for the regular pattern, 0 for relations that do not follow it, and 2 for no
    // relations.
    QTest::newRow("0 to 8 ... 7 to 15") << regular << 1;
    QTest::newRow("0 to 9") << QList<int>{0, 9} << 0;
    QTest::newRow("none") << QList<int>() << 2;
}

void TestDeviceScene::backupModes()
{
    QFETCH(QList<int>, inner);
    QFETCH(int, mode);

    MonitorStoreController controller;
    setPortDevices(&controller, QStringLiteral("COM3"), {device(QStringLiteral("COM3"), 0, 1, 16)});
    QList<BackInfoModelData *> relations;
    // The flat list is read two numbers at a time, and the bound i + 1 keeps an odd last number
    // from being read as half a pair.
    for (int i = 0; i + 1 < inner.size(); i += 2)
        relations << relation(0, inner.at(i), 0, inner.at(i + 1));
    setPortRelations(&controller, QStringLiteral("COM3"), relations);

    DeviceSourceAndPortInfoWidget widget(&controller);
    QCOMPARE(widget.getHotBackupMode(), 2); // no device yet
    QScopedPointer<DeviceModelData> picked(device(QStringLiteral("COM3"), 0, 1, 16));
    widget.setDeviceModelData(picked.data());
    QCOMPARE(widget.getHotBackupMode(), mode);
    // Marks the input view as the current one, because a click on the button of the view already
    // shown does nothing (see viewButtons()).
    widget.setCurrentTabIsSource(true);
    widget.slot_backUpBtnClicked();
    // Modes 0 and 1 both lead to the inner backup picture, and only the absence of relations leads
    // to the plain one.
    QCOMPARE(widget.currentState(), mode == 2 ? StateNoBackup : StateInnerBackup);
    QCOMPARE(visibleBoxes(widget.deviceScene()), QList<DeviceWidgetState>{widget.currentState()});
}

void TestDeviceScene::pictureChoice()
{
    {
        // A device that is master or backup as a whole: the device-level
        // picture whatever its port's relations say.
        MonitorStoreController controller;
        // Only the model's record gets the role. The picked record below is built without it, so
        // the device-level picture can come only from the refreshed copy.
        DeviceModelData *dev = device(QStringLiteral("COM3"), 0, 1, 16);
        dev->setDeviceSHotBackupType(0);
        setPortDevices(&controller, QStringLiteral("COM3"), {dev});
        setPortRelations(&controller, QStringLiteral("COM3"), {relation(0, 0, 0, 8)});
        DeviceSourceAndPortInfoWidget widget(&controller);
        QScopedPointer<DeviceModelData> picked(device(QStringLiteral("COM3"), 0, 1, 16));
        widget.setDeviceModelData(picked.data());
        widget.setCurrentTabIsSource(false);
        widget.initData();
        // The copy was refreshed from the model: its role is the model's.
        QCOMPARE(widget.getDeviceModelData()->getDeviceHotBackupType(), 0);
        QCOMPARE(widget.currentState(), StateDeviceBackup);
    }
    {
        // The first relation naming the device decides: inside one device.
        MonitorStoreController controller;
        twoDevices(&controller, {});
        // Replaces the empty relations set by twoDevices(). Device 0 appears in both entries,
        // first with itself and then with device 1.
        setPortRelations(&controller, QStringLiteral("COM3"), {relation(0, 0, 0, 8), relation(0, 1, 1, 1)});
        DeviceSourceAndPortInfoWidget widget(&controller);
        QScopedPointer<DeviceModelData> picked(device(QStringLiteral("COM3"), 0, 1, 16));
        widget.setDeviceModelData(picked.data());
        widget.setCurrentTabIsSource(false);
        widget.initData();
        QCOMPARE(widget.currentState(), StateInnerBackup);
    }
    {
        // Between two devices on one port, the picked one the slave: the
        // master is drawn on top.
        MonitorStoreController controller;
        QList<QPair<int, int>> straight;
        for (int i = 0; i < 16; ++i)
            straight << qMakePair(i, i);
        twoDevices(&controller, straight);
        DeviceSourceAndPortInfoWidget widget(&controller);
        // The widget is shown and exposed because the scene width is checked against the view's
        // real width, which is settled by the layout.
        widget.resize(900, 500);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // Device 1 is the slave in all sixteen relations.
        QScopedPointer<DeviceModelData> picked(device(QStringLiteral("COM3"), 1, 1, 16));
        widget.setDeviceModelData(picked.data());
        // Port i to port i is the regular pattern between two devices, just as i to i + 8 is
        // inside one.
        QCOMPARE(widget.getHotBackupMode(), 1);
        widget.setCurrentTabIsSource(false);
        widget.initData();
        QCOMPARE(widget.currentState(), StateOuterBackup);
        QCOMPARE(visibleBoxes(widget.deviceScene()), (QList<DeviceWidgetState>{StateOuterBackup, StateOuterBackup}));
        QCOMPARE(widget.deviceScene()->sceneRect().height(), 300.0);
        // QCOMPARE needs both sides to have the same type, hence the conversion to qreal.
        QCOMPARE(widget.deviceScene()->sceneRect().width(), qreal(widget.graphicsView()->width() - 30));
    }
}

void TestDeviceScene::partnerMissingFallsBackToNoBackup()
{
    MonitorStoreController controller;
    setPortDevices(&controller, QStringLiteral("COM3"), {device(QStringLiteral("COM3"), 0, 1, 16)});
    // The relation names device 5, which the model does not hold, so no partner record can be
    // found for the picture.
    setPortRelations(&controller, QStringLiteral("COM3"), {relation(0, 0, 5, 0)});
    DeviceSourceAndPortInfoWidget widget(&controller);
    widget.resize(800, 400);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QScopedPointer<DeviceModelData> picked(device(QStringLiteral("COM3"), 0, 1, 16));
    widget.setDeviceModelData(picked.data());
    widget.setCurrentTabIsSource(false);
    widget.initData();
    // The state and the picture differ here: the state still follows the relation, while the scene
    // shows the plain box. Code that asks for currentState() cannot conclude from it that two
    // devices are drawn.
    QCOMPARE(widget.currentState(), StateOuterBackup);
    QCOMPARE(visibleBoxes(widget.deviceScene()), QList<DeviceWidgetState>{StateNoBackup});
    // Later resizes use the two-device rectangle until the next redraw.
    widget.resize(1000, 500);
    // The height is the 300 of the two-device picture and not the view's own, because the resize
    // follows the state.
    QCOMPARE(widget.deviceScene()->sceneRect(), QRectF(0, 0, widget.graphicsView()->width() - 30, 300));
}

void TestDeviceScene::viewButtons()
{
    MonitorStoreController controller;
    setPortDevices(&controller, QStringLiteral("COM3"), {device(QStringLiteral("COM3"), 0, 1, 16)});
    DeviceSourceAndPortInfoWidget widget(&controller);
    widget.resize(800, 400);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QScopedPointer<DeviceModelData> picked(device(QStringLiteral("COM3"), 0, 1, 16));
    widget.setDeviceModelData(picked.data());
    widget.setCurrentTabIsSource(true);
    widget.slot_backUpBtnClicked();
    QCOMPARE(widget.currentState(), StateNoBackup);
    // The view already shown: nothing happens, not even the rectangle.
    widget.deviceScene()->setSceneRect(0, 0, 1, 1);
    widget.slot_backUpBtnClicked();
    QCOMPARE(widget.deviceScene()->sceneRect(), QRectF(0, 0, 1, 1));
    widget.slot_inputSourceBtnClicked();
    QCOMPARE(widget.currentState(), StateInputSource);
    QCOMPARE(visibleBoxes(widget.deviceScene()), QList<DeviceWidgetState>{StateInputSource});
    // The input view takes the full size of the view, without the 30 pixels taken off for two
    // devices. This also shows that the 1 by 1 rectangle was replaced.
    QCOMPARE(widget.deviceScene()->sceneRect().size(), QSizeF(widget.graphicsView()->size()));
}

QTEST_MAIN(TestDeviceScene)
#include "tst_devicescene.moc"
