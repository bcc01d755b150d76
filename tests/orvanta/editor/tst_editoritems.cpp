/*
 * Checks the editor's canvas items, file naming and angle helpers in isolation. A test builds an
 * item, puts it in a bare QGraphicsScene where membership matters, works its setters or signals,
 * and reads the outcome from getters, the cabinet's record or a signal spy. Items added to a scene
 * are deleted by it, while groups and lines made on the stack are declared after the scene and so
 * go before it. Two tests show a real view and wait for exposure, because the behaviour they check
 * depends on painting or mouse input.
 */
#include "editortesthelpers.h"

#include "editor/cabinetcontrol.h"
#include "editor/devicecontrol.h"
#include "editor/editortypes.h"
#include "editor/groupcontrol.h"
#include "editor/linecontrol.h"
#include "editor/opacitycontrol.h"
#include "editor/rotationcontrols.h"
#include "editor/selectrectcontrol.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QMap>
#include <QSignalSpy>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <cmath>

// Qt Test runs the private slots in the order declared here, not the order of the bodies below. A
// slot ending in _data is not a test of its own: it fills the table for the slot it is named
// after, which then runs once for each row.
class TstEditorItems : public QObject
{
    Q_OBJECT
private slots:
    void lineArrowAndEnds();
    void portIdentityOrdering();
    void angleNormalisation_data();
    void angleNormalisation();
    void sceneFileNameStaysInFolder();
    void cabinetPackagePathKeepsTheNames_data();
    void cabinetPackagePathKeepsTheNames();
    void cabinetLabelAndHandle();
    void cabinetPortColours();
    void cabinetRecordFollowsPosition();
    void cabinetCloneKeepsRecordNotLines();
    void knobSitsOnItsCircle();
    void centreStaysOnCanvas();
    void groupRectangleAndCentre();
    void groupCountsSelectedMembers();
    void opacityPlacement_data();
    void opacityPlacement();
    void opacityTexts();
    void selectRectGridSnap_data();
    void selectRectGridSnap();
    void selectRectBoundsAndCabinetSnap();
    void deviceFrameFollowsCabinets();
    void drawnFrameAsksNoRepaintOfItsEdges();
};

void TstEditorItems::portIdentityOrdering()
{
    StructCabinet a, b;
    // Device and port are made equal on purpose, so the communication port name is left to decide
    // the order.
    a.deviceId = b.deviceId = 1;
    a.portId = b.portId = 2;
    a.commPortName = QStringLiteral("A1");
    b.commPortName = QStringLiteral("A2");
    QVERIFY(a < b);
    QVERIFY(!(b < a));
    // Equal indexes on two communication ports stay two ports.
    QMap<StructCabinet, int> ports;
    // QMap treats two keys as one when neither is less than the other. If the name were left out
    // of the comparison, the second insert would overwrite the first and the size would be 1.
    ports.insert(a, 1);
    ports.insert(b, 2);
    QCOMPARE(ports.size(), 2);
    // The name Z sorts after A1, so c can come first only if the device index is compared before
    // the name. The next case does the same for the port index.
    StructCabinet c = a;
    c.deviceId = 0;
    c.commPortName = QStringLiteral("Z");
    QVERIFY(c < a);
    StructCabinet d = a;
    d.portId = 1;
    d.commPortName = QStringLiteral("Z");
    QVERIFY(d < a);
    StructCabinet none;
    // 255 is the all-ones pattern of an 8-bit value, and read as signed it is 255 - 256 = -1. Code
    // that keeps the index signed and code that keeps it unsigned therefore agree on this value.
    none.deviceId = 255;
    QCOMPARE(qint8(none.deviceId), qint8(-1));
}

void TstEditorItems::angleNormalisation_data()
{
    QTest::addColumn<double>("in");
    QTest::addColumn<double>("out");
    // The result lies from 0 up to but not including 360. Whole negative turns are the delicate
    // rows: adding 360 to a zero remainder would give 360 instead of 0. The last row needs two
    // turns added, -370 + 720 = 350.
    QTest::newRow("inside") << 30.0 << 30.0;
    QTest::newRow("full turn") << 360.0 << 0.0;
    QTest::newRow("over") << 365.0 << 5.0;
    QTest::newRow("negative") << -30.0 << 330.0;
    QTest::newRow("negative whole turn") << -360.0 << 0.0;
    QTest::newRow("two negative turns") << -720.0 << 0.0;
    QTest::newRow("far negative") << -370.0 << 350.0;
}

void TstEditorItems::angleNormalisation()
{
    QFETCH(double, in);
    QFETCH(double, out);
    QCOMPARE(EditorGeometry::normaliseAngle(in), out);
}

void TstEditorItems::sceneFileNameStaysInFolder()
{
    // Without a name the scene's number goes into the file name. With one, the name followed by R
    // takes its place and the number 3 does not appear.
    QCOMPARE(sceneFileName(QString(), 3), QStringLiteral("SceneInfo_3.xml"));
    QCOMPARE(sceneFileName(QStringLiteral("Hall"), 3), QStringLiteral("SceneInfo_HallR.xml"));
    // A typed name becomes part of a path, so separators and parent-folder dots must not survive
    // in it, or the file could land outside its folder.
    const QString name = sceneFileName(QStringLiteral("../../etc/x"), 1);
    QVERIFY(!name.contains(QLatin1Char('/')));
    QVERIFY(!name.contains(QStringLiteral("..")));
    QCOMPARE(cabinetPackagePath(QStringLiteral("M"), QStringLiteral("N"), 128, 64),
             QStringLiteral("/Cabinets/M_N_128x64.rcfgx"));
    // The prefix /Cabinets/ is 10 characters long. Skipping it leaves the part built from the two
    // names, where a slash would mean a further folder.
    QVERIFY(!cabinetPackagePath(QStringLiteral("../x"), QStringLiteral("a/b"), 1, 1).mid(10).contains(QLatin1Char('/')));
}

void TstEditorItems::cabinetPackagePathKeepsTheNames_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("name");
    // Percent marks are a trap for chained QString::arg calls: a maker or name already inserted
    // would have its own %1 or %3 replaced by a later argument. The first row must come out as
    // Q_A%1B_160x80.
    QTest::newRow("%1 in the name") << "Q" << "A%1B";
    QTest::newRow("%3 and %4 in the names") << "M%4" << "X%3";
    // Dots inside a name are ordinary text and stay, so cleaning for parent folders must not strip
    // every pair of dots.
    QTest::newRow("two dots inside the names") << "M..Co" << "P2..5";
}

// The cabinets on the canvas name the library's package: maker_name_WxH.rcfgx
// in the Cabinets folder, the names as typed.
void TstEditorItems::cabinetPackagePathKeepsTheNames()
{
    QFETCH(QString, maker);
    QFETCH(QString, name);
    // The expected path is joined with plus signs rather than arg, so the percent marks in the
    // rows cannot be altered on this side of the comparison.
    QCOMPARE(cabinetPackagePath(maker, name, 160, 80),
             QStringLiteral("/Cabinets/") + maker + QLatin1Char('_') + name + QStringLiteral("_160x80.rcfgx"));
}

void TstEditorItems::cabinetLabelAndHandle()
{
    CabinetControl cabinet;
    // Item types count up from QGraphicsItem::UserType, which is 65536: the cabinet is 2 above it
    // and its centre handle 1 above. qgraphicsitem_cast and type checks rely on these numbers
    // being distinct.
    QCOMPARE(cabinet.type(), 65538);
    QCOMPARE(cabinet.m_centerControl->type(), 65537);
    cabinet.setScale(0.5);
    // The label does not scale in proportion: from scale 0.5 to 2 the zoom grows fourfold while
    // the point size only halves, from 32 to 16.
    QCOMPARE(cabinet.labelPointSize(), 32);
    cabinet.setScale(2);
    QCOMPARE(cabinet.labelPointSize(), 16);

    cabinet.setScale(1);
    cabinet.setCabinetWidth(10);
    cabinet.setCabinetHeight(40);
    // The handle is told its cabinet's size separately, so each resize here is followed by
    // setParentSize before the width is worked out. Width 10 gives a handle of 5, half the
    // cabinet's width; a cabinet 4 wide gets a handle of width 0.
    cabinet.m_centerControl->setParentSize(QSizeF(10, 40));
    cabinet.m_centerControl->GetWidthCurr(false);
    QCOMPARE(cabinet.m_centerControl->currentWidth(), 5.0);
    cabinet.setCabinetWidth(4);
    cabinet.m_centerControl->setParentSize(QSizeF(4, 40));
    cabinet.m_centerControl->GetWidthCurr(false);
    QCOMPARE(cabinet.m_centerControl->currentWidth(), 0.0);
    // Resizing the item also writes the size into its record, so the two do not drift apart.
    QCOMPARE(cabinet.cabinetInfo()->getWidth(), 4u);
}

void TstEditorItems::cabinetPortColours()
{
    // Ports 0 and 15 have colours, while 16 and -1 give an invalid QColor. An index out of range
    // is neither wrapped nor clamped, so a caller can test isValid.
    QCOMPARE(CabinetControl::portFillColor(0), QColor(36, 211, 201));
    QCOMPARE(CabinetControl::portBorderColor(15), QColor(6, 192, 2));
    QVERIFY(!CabinetControl::portFillColor(16).isValid());
    QVERIFY(!CabinetControl::portBorderColor(-1).isValid());
}

void TstEditorItems::cabinetRecordFollowsPosition()
{
    QGraphicsScene scene;
    auto *cabinet = new CabinetControl;
    scene.addItem(cabinet);
    QSignalSpy moved(cabinet, &CabinetControl::cabinetPositionChanged);
    QSignalSpy anyMove(cabinet, &CabinetControl::positionChange);
    cabinet->setPos(100.6, 20.2);
    // The record takes the position with its fraction; it is not rounded to whole pixels.
    QCOMPARE(cabinet->cabinetInfo()->getPosX(), 100.6);
    QCOMPARE(moved.count(), 0); // not in a chain
    QCOMPARE(anyMove.count(), 1);
    // Index 0 is a real place in a chain, the first one. From here a move also raises
    // cabinetPositionChanged, which stayed silent while no index was set.
    cabinet->cabinetInfo()->setUnConnectID(0);
    cabinet->setPos(0, 0);
    QCOMPARE(moved.count(), 1);

    QSignalSpy selection(cabinet, &CabinetControl::cabinetSelectedChanged);
    cabinet->setSelected(true);
    // One selection raises the signal twice, both times with true as its second argument, so a
    // listener has to bear the repeat.
    QCOMPARE(selection.count(), 2);
    QCOMPARE(selection.at(0).at(1).toBool(), true);
    QCOMPARE(selection.at(1).at(1).toBool(), true);
}

void TstEditorItems::cabinetCloneKeepsRecordNotLines()
{
    QGraphicsScene scene;
    auto *a = new CabinetControl;
    auto *b = new CabinetControl;
    scene.addItem(a);
    scene.addItem(b);
    a->cabinetInfo()->setUnPortID(2);
    a->cabinetInfo()->setUnConnectID(4);
    a->setCabinetWidth(64);
    // The constructor of the line registers it with both cabinets, as the outgoing line of the
    // first and the incoming line of the second. Nothing else has to be called.
    auto *line = new LineControl(a, b);
    scene.addItem(line);
    QCOMPARE(a->getLineOut(), line);
    QCOMPARE(b->getLineIn(), line);
    // The clone belongs to no scene, so the test owns it and frees it. Record values and size come
    // across, but the line, the device frame and the scene stay with the original; a copied line
    // pointer would tie two cabinets to one line.
    std::unique_ptr<CabinetControl> copy(a->clone());
    QCOMPARE(copy->cabinetInfo()->getUnPortID(), qint8(2));
    QCOMPARE(copy->cabinetInfo()->getUnConnectID(), quint16(4));
    QCOMPARE(copy->getCabinetWidth(), 64.0);
    QVERIFY(!copy->hasLine());
    QVERIFY(!copy->getDeviceItem());
    QVERIFY(!copy->scene());
    // A line from a cabinet to itself registers nothing.
    LineControl self(a, a);
    // The earlier line is still the outgoing one, so the line from a to itself did not displace
    // it.
    QCOMPARE(a->getLineOut(), line);
}

void TstEditorItems::knobSitsOnItsCircle()
{
    RotationCenterControl centre;
    centre.setControlPos(QPointF(500, 500));
    RotationControl *knob = centre.getRotationControl();
    knob->setLeverLen(100);
    // Angle 0 points straight up and angles grow clockwise, since y runs downwards. With the
    // centre at (500, 500) and a lever of 100, 90 degrees gives (600, 500) and 0 degrees gives
    // (500, 400). The tolerance covers the cosine of 90 degrees not being exactly zero.
    knob->setRotationAngle(90);
    knob->resetRotationControlPos();
    QVERIFY(qAbs(knob->pos().x() - 600) < 1e-9);
    QVERIFY(qAbs(knob->pos().y() - 500) < 1e-9);
    knob->setRotationAngle(0);
    knob->resetRotationControlPos();
    QCOMPARE(knob->pos(), QPointF(500, 400));
    // The lever is a separate line item: once the knob is placed, this call draws it from the
    // centre to the knob.
    knob->updateRotationLever();
    QCOMPARE(knob->getRotationLeverControl()->line(), QLineF(QPointF(500, 500), QPointF(500, 400)));
    QCOMPARE(centre.type(), 65547);
    QCOMPARE(knob->type(), 65548);
    QCOMPARE(knob->getRotationLeverControl()->type(), 65549);

    QSignalSpy changed(&centre, &RotationCenterControl::signal_rotationCenterChanged);
    // With this flag set the move is reported as made by hand, which arrives as true in the
    // signal's second argument.
    centre.setIsmovedManually(true);
    centre.setControlPos(QPointF(10, 10));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(1).toBool(), true);
}

void TstEditorItems::centreStaysOnCanvas()
{
    QGraphicsScene scene(0, 0, 30000, 30000);
    QGraphicsView view(&scene);
    auto *centre = new RotationCenterControl;
    scene.addItem(centre);
    centre->setControlPos(QPointF(100, 100));
    view.resize(400, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Scrolling to the canvas corner brings both the start of the drag and its target near (1, 1)
    // into the viewport, where mouse events can reach them.
    view.centerOn(0, 0);
    // Painting once sizes the disc at scale 1 (12 units).
    centre->update();
    QCoreApplication::processEvents();
    const QPoint at = view.mapFromScene(centre->scenePos());
    drag(view.viewport(), at, view.mapFromScene(QPointF(1, 1)));
    // The disc is 12 units across, so its centre may come no closer than 6 to the edge. The upper
    // bound of 7 shows that the drag did move it from 100 and was held at the edge, not ignored.
    QVERIFY(centre->pos().x() >= 6 - 1e-9);
    QVERIFY(centre->pos().y() >= 6 - 1e-9);
    QVERIFY(centre->pos().x() <= 7);
}

void TstEditorItems::groupRectangleAndCentre()
{
    QGraphicsScene scene;
    auto *a = new CabinetControl;
    auto *b = new CabinetControl;
    scene.addItem(a);
    scene.addItem(b);
    GroupControl group({a, b});
    QVERIFY(a->hasGroup());
    group.updatePosition(QRectF(10, 20, 10.7, 30));
    // The first rectangle fixes the centre at its middle: 10 + 10.7 / 2 = 15.35 and 20 + 30 / 2 =
    // 35. The width goes into the record as a whole number, cut from 10.7 to 10.
    QCOMPARE(group.getGroupRotationCenter(), QPointF(15.35, 35));
    QCOMPARE(a->cabinetInfo()->getGroupWidth(), 10);
    QCOMPARE(a->cabinetInfo()->getGroupPosX(), 10.0);
    group.updatePosition(QRectF(100, 100, 20, 20));
    QCOMPARE(group.getGroupRotationCenter(), QPointF(15.35, 35)); // set once
    // In a turned group the record holds the turned corner. Turning (10, 0) by 90 degrees about
    // the origin gives (0, 10), compared with a tolerance because of the trigonometry.
    group.setRotationAngle(90);
    group.setGroupRotationCenter(QPointF(0, 0));
    group.updatePosition(QRectF(10, 0, 4, 4));
    QVERIFY(qAbs(b->cabinetInfo()->getGroupPosX()) < 1e-9);
    QVERIFY(qAbs(b->cabinetInfo()->getGroupPosY() - 10) < 1e-9);
    QCOMPARE(b->cabinetInfo()->getGroupCenterX(), 0.0);
    group.setColor(QColor(1, 2, 3));
    // The record keeps the colour without its alpha byte, so the opaque alpha that rgb() adds has
    // to be masked off before comparing.
    QCOMPARE(a->cabinetInfo()->getGroupColor(), QColor(1, 2, 3).rgb() & 0xFFFFFF);
    group.setGroupName(QStringLiteral("G"));
    QCOMPARE(b->cabinetInfo()->getGroupName(), QStringLiteral("G"));

    GroupControl empty({});
    // A group without members still has a small area about the origin, not a null rectangle.
    QCOMPARE(empty.boundingRect(), QRectF(-4, -4, 8, 8));
}

void TstEditorItems::groupCountsSelectedMembers()
{
    QGraphicsScene scene;
    auto *a = new CabinetControl;
    auto *b = new CabinetControl;
    scene.addItem(a);
    scene.addItem(b);
    GroupControl group({a, b});
    // The flag is forced on first, so the check below proves that a partial selection clears it.
    group.setIsSelected(true);
    a->setSelected(true);
    // One of two members selected is not the whole group.
    QCOMPARE(group.selectedCount(), 1);
    QVERIFY(!group.getIsSelected());
    b->setSelected(true);
    QCOMPARE(group.selectedCount(), 2);
    a->setSelected(false);
    b->setSelected(false);
    QCOMPARE(group.selectedCount(), 0);
    // Taking the members again does not connect them twice.
    group.setCabinets({a, b});
    QSignalSpy select(&group, &GroupControl::signal_groupCabinetsSelect);
    emit a->cabinetmousePress(a);
    // One press must give one signal. Had the second setCabinets added another connection, the spy
    // would count 2. The press also selects the other member, which was deselected above.
    QCOMPARE(select.count(), 1);
    QVERIFY(b->isSelected());
}

void TstEditorItems::opacityPlacement_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPointF>("pos");
    // The point (100, 200) is the middle of the cell where the drag began, and the grid of 3 by 2
    // cells grows from there. Rightwards, x starts at 100 - 32 = 68; leftwards, the first cell's
    // right edge stays at 132, so x is 132 - 192 = -60. The y values work likewise with cells 32
    // high.
    QTest::newRow("AllRaise") << 0 << QPointF(100 - 32, 200 - 16);
    QTest::newRow("AllDecrease") << 1 << QPointF(100 + 32 - 3 * 64, 200 + 16 - 2 * 32);
    QTest::newRow("XRaiseYDec") << 2 << QPointF(100 - 32, 200 + 16 - 2 * 32);
    QTest::newRow("XDecYRaise") << 3 << QPointF(100 + 32 - 3 * 64, 200 - 16);
}

void TstEditorItems::opacityPlacement()
{
    QFETCH(int, direction);
    QFETCH(QPointF, pos);
    OpacityControl control(QPointF(0, 0), 1, 1, QSizeF(64, 32));
    control.setPosInfo(QPointF(100, 200));
    control.setSizeInfo(3, 2, OpacityControl::enumDirection(direction));
    QCOMPARE(control.pos(), pos);
    QCOMPARE(control.boundingRect(), QRectF(0, 0, 192, 64));
    QCOMPARE(control.type(), 65542);
}

void TstEditorItems::opacityTexts()
{
    QGraphicsScene scene;
    auto *control = new OpacityControl(QPointF(0, 0), 1, 1, QSizeF(64, 64));
    scene.addItem(control);
    control->setPos(-0.7, 12.9);
    control->updatePosInfo();
    // The shown numbers drop the fraction: -0.7 reads 0, where rounding down would read -1, and
    // 12.9 reads 12.
    QCOMPARE(control->posString(), QStringLiteral("0px,12px"));
    control->setSizeInfo(1, 1, OpacityControl::AllRaise);
    // A single cell shows no size text; it appears once there is more than one.
    QVERIFY(!control->sizeTextItem()->isVisible());
    control->setSizeInfo(4, 3, OpacityControl::AllRaise);
    QCOMPARE(control->sizeString(), QStringLiteral("4X3"));
    QVERIFY(control->sizeTextItem()->isVisible());
}

void TstEditorItems::selectRectGridSnap_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    // Snapping goes to the next grid line, not the nearest: with a step of 10, 23 becomes 30, and
    // 20, already on a line, still moves on to 30. The y of 5 becomes 10 in the same way.
    QTest::newRow("between lines") << 23.0 << 30.0;
    QTest::newRow("on a line") << 20.0 << 30.0;
}

void TstEditorItems::selectRectGridSnap()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    QGraphicsScene scene;
    auto *rect = new CabinetsSelectRectControl;
    scene.addItem(rect);
    rect->setMoveWidth(10);
    rect->setMoveHeight(10);
    rect->setSnaptoGrid(true);
    rect->setPos(x, 5);
    rect->collidingSnapToGrid();
    QCOMPARE(rect->pos().x(), expected);
    QCOMPARE(rect->pos().y(), 10.0);
    // Cabinet snapping takes precedence over the grid.
    rect->setSnaptoCabinet(true);
    rect->setPos(x, 5);
    rect->collidingSnapToGrid();
    QCOMPARE(rect->pos().x(), x);
}

void TstEditorItems::selectRectBoundsAndCabinetSnap()
{
    QGraphicsScene scene(0, 0, 30000, 30000);
    auto *rect = new CabinetsSelectRectControl;
    scene.addItem(rect);
    rect->setWidth(100);
    rect->setHeight(50);
    // This flag is static and shared by every selection rectangle. It is cleared here so that
    // setPosInScene can be seen to set it.
    CabinetsSelectRectControl::isFirstLoad = false;
    rect->setPos(-20, -30);
    rect->setPosInScene();
    QCOMPARE(rect->pos(), QPointF(0, 0));
    QVERIFY(CabinetsSelectRectControl::isFirstLoad);
    // The whole rectangle has to fit, not just its corner: 29950 + 100 passes 30000, so x falls
    // back to 30000 - 100 = 29900.
    rect->setPos(29950, 10);
    rect->setPosInScene();
    QCOMPARE(rect->pos(), QPointF(29900, 10));
    // In a device frame's area the rectangle stays inside it.
    rect->setRectControl(QRectF(1000, 1000, 500, 500));
    // The same clamp within the frame's area: 1450 + 100 passes the right edge at 1500, giving
    // 1400, and 900 is raised to the top at 1000.
    rect->setPos(1450, 900);
    rect->setPosInScene();
    QCOMPARE(rect->pos(), QPointF(1400, 1000));

    // A cabinet whose left edge is 20 right of the rectangle is snapped to.
    rect->setRectControl(QRectF());
    auto *cabinet = new CabinetControl;
    scene.addItem(cabinet);
    cabinet->setCabinetWidth(128);
    cabinet->setCabinetHeight(128);
    cabinet->setPos(500, 300);
    rect->setSnaptoCabinet(true);
    // This puts the left edge at 410 and the right edge at 510, 10 past the cabinet's left edge at
    // 500. Snapping moves the rectangle back to 400 so the edges touch, and lines up the tops at
    // 300.
    rect->setPos(500 - 100 - 20 + 30, 310); // overlaps by 10
    rect->collidingSnapToCabinetItems();
    QCOMPARE(rect->pos(), QPointF(400, 300));
}

namespace {

// The frame's first cabinet, at (300, 200), with the frame's offset (10, 20).
CabinetControl *addFirstCabinet(QGraphicsScene *scene, DeviceControl *frame)
{
    auto *cabinet = new CabinetControl;
    scene->addItem(cabinet);
    cabinet->cabinetInfo()->setUnConnectID(0);
    cabinet->setPos(300, 200);
    // Position and offset are set before the cabinet joins, because the frame's corner is the
    // first cabinet's position less the offset: (300 - 10, 200 - 20) = (290, 180).
    frame->setPtOffset(QPoint(10, 20));
    frame->addToDevice(cabinet);
    return cabinet;
}

} // namespace

void TstEditorItems::deviceFrameFollowsCabinets()
{
    QGraphicsScene scene(0, 0, 30000, 30000);
    DeviceBaseInfo device;
    device.setDeviceID(2);
    device.setCommPortName(QStringLiteral("A1"));
    auto *frame = new DeviceControl(1, &device, QStringLiteral("ignored"));
    scene.addItem(frame);
    // The name shows the device ID counted from one, 2 + 1 = 3, and takes nothing from the third
    // constructor argument.
    QCOMPARE(frame->name(), QStringLiteral("-3"));
    QCOMPARE(frame->szGroup(), QSize(1920, 1080));
    CabinetControl *cabinet = addFirstCabinet(&scene, frame);
    QCOMPARE(cabinet->getDeviceItem(), frame);
    QCOMPARE(frame->getRectArea(), QRectF(290, 180, 1920, 1080));
    cabinet->moveBy(100, 0);
    // Outside edit mode the frame goes along with its first cabinet and the offset stays as it
    // was.
    QCOMPARE(frame->getRectArea(), QRectF(390, 180, 1920, 1080));
    QCOMPARE(frame->ptOffset(), QPoint(10, 20));
    // In edit mode the roles swap: the frame stands still and the move goes into the offset, 10 +
    // 100 = 110, which the cabinet's record also receives.
    frame->setBIsEnableEditMode(true);
    cabinet->moveBy(100, 0);
    QCOMPARE(frame->getRectArea(), QRectF(390, 180, 1920, 1080));
    QCOMPARE(frame->ptOffset(), QPoint(110, 20));
    QCOMPARE(cabinet->cabinetInfo()->getOffsetX(), 110);
    cabinet->moveBy(-500, -500);
    // The offset cannot go below zero: 110 - 500 and 20 - 500 are both held at 0.
    QCOMPARE(frame->ptOffset(), QPoint(0, 0));
    frame->removeFromDevice(cabinet);
    // Leaving a frame clears both directions of the link, the cabinet's pointer and the frame's
    // list.
    QVERIFY(!cabinet->getDeviceItem());
    QVERIFY(frame->cabinetControlsInDevice().isEmpty());

    QSignalSpy edit(frame, &DeviceControl::signal_enterEditMode);
    frame->setBIsEnableEditMode(false);
    frame->slot_enterEidtMode();
    QCOMPARE(edit.count(), 1);
    QCOMPARE(edit.at(0).at(1).toBool(), true);
}

namespace {

// The regions the canvas's viewport is painted in.
class PaintRegions : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent *>(event)->region();
        // Returning false lets the event go on to the viewport; true would swallow it and nothing
        // would be painted.
        return false;
    }
    QList<QRegion> regions;
};

} // namespace

// A frame drawn once is drawn right: its dashed edges stand on its area,
// and drawing it does not change it, so the canvas is not asked for a
// second repaint along its edges (at 30,000 cabinets a whole screen's).
void TstEditorItems::drawnFrameAsksNoRepaintOfItsEdges()
{
    QGraphicsScene scene(0, 0, 30000, 30000);
    DeviceBaseInfo device;
    device.setDeviceID(0);
    device.setCommPortName(QStringLiteral("A1"));
    auto *frame = new DeviceControl(1, &device, QString());
    scene.addItem(frame);
    addFirstCabinet(&scene, frame);
    QCOMPARE(frame->getRectArea(), QRectF(290, 180, 1920, 1080));

    QGraphicsView view(&scene);
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(600, 500);
    // At a quarter scale the frame measures 480 by 270 pixels and fits the 600 by 500 view, so all
    // its edges are in sight.
    view.scale(0.25, 0.25);
    PaintRegions paints;
    // Installed before the view is shown, so the first paint is recorded too.
    view.viewport()->installEventFilter(&paints);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.centerOn(frame->getRectArea().center());
    QTRY_VERIFY_WITH_TIMEOUT(!paints.regions.isEmpty(), 5000);
    // A moved frame is drawn once more; what it asks for then is looked at.
    paints.regions.clear();
    frame->setPtOffset(QPoint(20, 30));
    const QRectF moved = frame->getRectArea();
    QCOMPARE(moved, QRectF(280, 170, 1920, 1080));
    QTRY_VERIFY_WITH_TIMEOUT(!paints.regions.isEmpty(), 5000);
    // The paint caused by the move is dropped. Whatever is recorded after this was asked for by
    // the drawing itself.
    paints.regions.clear();
    // A repaint request travels as a posted event and may cause another, so several turns of the
    // event loop are given before looking.
    for (int turn = 0; turn < 5; ++turn) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // The labels sit above the top edge; the lower half of the frame is
    // the edges' and the cabinet's alone.
    const QRect lowerHalf =
        view.mapFromScene(QRectF(moved.left() - 3, moved.center().y(), moved.width() + 6, moved.height() / 2 + 3))
            .boundingRect();
    for (const QRegion &region : qAsConst(paints.regions))
        QVERIFY2(!region.intersects(lowerHalf), "the drawn frame asked for a repaint along its edges");

    // Light grey dashes from each corner, two units wide, on the area's edges.
    QImage image(2300, 1300, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(0, 0, 2300, 1300), QRectF(0, 0, 2300, 1300));
    }
    const QColor grey(Qt::lightGray);
    // The samples stay 3 pixels from a corner, within the first dash. A line two units wide
    // centred on x = 280 covers pixels 279 and 280, which is why the left edge can be read at left
    // - 1.
    QCOMPARE(image.pixelColor(int(moved.left()) + 3, int(moved.top())), grey);
    QCOMPARE(image.pixelColor(int(moved.right()), int(moved.top()) + 3), grey);
    QCOMPARE(image.pixelColor(int(moved.right()) - 3, int(moved.bottom())), grey);
    QCOMPARE(image.pixelColor(int(moved.left()) - 1, int(moved.bottom()) - 3), grey);
    // Inside the dashes' width only: nothing is drawn beside an edge.
    QCOMPARE(image.pixelColor(int(moved.left()) + 3, int(moved.top()) + 3), QColor(Qt::black));
}

void TstEditorItems::lineArrowAndEnds()
{
    // Pointing down: 6.28 - pi/2; pointing up: pi/2.
    QVERIFY(qAbs(LineControl::arrowAngle(QPointF(0, 0), QPointF(0, 10)) - (6.28 - M_PI / 2)) < 1e-9);
    QVERIFY(qAbs(LineControl::arrowAngle(QPointF(0, 10), QPointF(0, 0)) - M_PI / 2) < 1e-9);
    // The arrow is 10 pixels at any zoom: its size is 10 divided by the
    // level of detail, its tip in the middle of the line.
    const QPolygonF near = LineControl::arrowFor(QLineF(0, 0, 100, 0), 1);
    const QPolygonF far = LineControl::arrowFor(QLineF(0, 0, 100, 0), 4);
    QCOMPARE(near.first(), QPointF(50, 0));
    QVERIFY(qAbs(QLineF(near.at(0), near.at(1)).length() - 10) < 1e-9);
    // At a level of detail of 4 the side is 10 / 4 = 2.5 scene units, which is again 10 pixels on
    // the screen.
    QVERIFY(qAbs(QLineF(far.at(0), far.at(1)).length() - 2.5) < 1e-9);
    QGraphicsScene scene;
    auto *a = new CabinetControl;
    scene.addItem(a);
    // A provisional line moves its free end; it has no target to follow.
    LineControl provisional(a, QPointF(300, 300));
    provisional.setLineEnd(QPointF(400, 200));
    QCOMPARE(provisional.line().p2(), QPointF(400, 200));
    QCOMPARE(provisional.typeLine(), LineTypeProvisional);
    // The cabinet does not list a provisional line as its outgoing one, so an unfinished drag
    // leaves the chain untouched.
    QVERIFY(!a->getLineOut());
    // An inert line paints nothing and registers nothing.
    LineControl self(a, a);
    QVERIFY(!self.getFromCabinet());
    QImage image(50, 50, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    self.paint(&painter, &option, nullptr);
    // The painter has to let go of the image before its pixel is read.
    painter.end();
    QCOMPARE(image.pixelColor(25, 25), QColor(Qt::black));
}

// The macro creates the QApplication that the view needs. The moc include below it is required
// because the Q_OBJECT classes' main one is declared in a source file, not a header.
QTEST_MAIN(TstEditorItems)
#include "tst_editoritems.moc"
