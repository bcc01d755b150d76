/*
 * Checks the values worked out from cabinet positions before anything is sent: bounding
 * rectangles, screen areas and offsets per device, port keys, the order of the colour steps, and
 * the port layouts and step table of ScreenDataSender. makeItem() builds graphics items for the
 * rectangle functions, while wired() builds plain records tied to a device, a port and a
 * connection index. Tests that need screens load such records into the scenes of a
 * ScreenEditorArea and query its views. Tests of ScreenDataSender set the variant first, then hand
 * over the cabinets and read the results. No link takes part.
 */
#include "send/editorcommonfunction.h"
#include "send/screensendarea.h"

#include "editor/cabinetcontrol.h"
#include "editor/devicecontrol.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"

#include "cabinetinfo.h"
#include "changecabinetmanager.h"
#include "devicebaseinfo.h"
#include "screendatasender.h"

#include <QGraphicsRectItem>
#include <QTabWidget>
#include <QtTest>

#include <memory>

// The editor geometry by device, the port keys and the main program's
// placement in the screen data sender.
namespace {

// Width and height are those before the rotation; pos is both the top left corner and the point
// the cabinet turns about.
struct Placed
{
    QPointF pos;
    int width;
    int height;
    double angle;
};

// The item gets neither scene nor parent, so the caller has to delete it.
CabinetControl *makeItem(const Placed &p)
{
    CabinetInfo record;
    record.setWidth(uint(p.width));
    record.setHeight(uint(p.height));
    record.setPositionX(p.pos.x());
    record.setPositionY(p.pos.y());
    record.setRotationAngle(float(p.angle));
    // Turning about the corner moves the outline. At 90 degrees the offset (100, 0) becomes (0,
    // 100) and (0, 50) becomes (-50, 0), so a 100 x 50 cabinet at (200, 100) covers x 150 to 200
    // and y 100 to 200.
    record.setRotationCenter(p.pos);
    auto *item = new CabinetControl(CabinetRect, &record);
    item->setCabinetWidth(p.width);
    item->setCabinetHeight(p.height);
    item->setPos(p.pos);
    return item;
}

// The caller owns the record. Offsets and rotation keep their initial values unless a test sets
// them afterwards.
CabinetInfo *wired(DeviceBaseInfo *device, qint8 port, quint16 connect, double x, double y, uint width = 128,
                   uint height = 128)
{
    auto *c = new CabinetInfo;
    c->setDeviceinfo(device);
    c->setUnPortID(port);
    c->setUnConnectID(connect);
    c->setPositionX(x);
    c->setPositionY(y);
    c->setWidth(width);
    c->setHeight(height);
    return c;
}

} // namespace

// QTest columns and QFETCH store their values in a QVariant, which needs these declarations. The
// macro has to stand at global scope, hence after the unnamed namespace.
Q_DECLARE_METATYPE(QList<Placed>)
Q_DECLARE_METATYPE(QList<QPoint>)

class TestSendGeometry : public QObject
{
    Q_OBJECT
private slots:
    void rectangles_data();
    void rectangles();
    void relativeCopiesOfTwoScreens();
    void dviOffsetOfFrames_data();
    void dviOffsetOfFrames();
    void screenRectsFromTheFirstCabinetOffsets();
    void supportQueriesWithoutList();
    void portKeysKeepTheirParts_data();
    void portKeysKeepTheirParts();
    void differentElements();
    void nextColourValue_data();
    void nextColourValue();
    void mainVariantRowPacking_data();
    void mainVariantRowPacking();
    void mainVariantKeepsDviSizeWithoutRotation();
    void rotateMask_data();
    void rotateMask();
    void mainVariantDeltaWritesTheMaskFirst();
};

void TestSendGeometry::rectangles_data()
{
    QTest::addColumn<QList<Placed>>("cabinets");
    QTest::addColumn<bool>("withOtherItem");
    QTest::addColumn<QRectF>("shown");
    QTest::addColumn<QRectF>("unrotated");
    // The two functions have different results for an empty list: one puts the corner at (-1, -1),
    // the other at (0, 0).
    QTest::newRow("empty") << QList<Placed>{} << false << QRectF(-1, -1, 0, 0) << QRectF(0, 0, 0, 0);
    // A list with items but no cabinet does not count as empty for the function without rotation.
    // Its result starts at 30000 and has a size of -30000, so right and bottom lie at 0 and the
    // width is negative.
    QTest::newRow("no cabinet item") << QList<Placed>{} << true << QRectF(-1, -1, 0, 0)
                                     << QRectF(30000, 30000, -30000, -30000);
    // Corners at (200, 100), (200, 200), (150, 200) and (150, 100).
    QTest::newRow("90 degrees") << QList<Placed>{{QPointF(200, 100), 100, 50, 90}} << false
                                << QRectF(150, 100, 50, 100) << QRectF(200, 100, 100, 50);
    // The right edge is 128 + 128 = 256 and the bottom edge 64 + 128 = 192, both from the second
    // cabinet.
    QTest::newRow("two plain") << QList<Placed>{{QPointF(0, 0), 128, 128, 0}, {QPointF(128, 64), 128, 128, 0}}
                               << false << QRectF(0, 0, 256, 192) << QRectF(0, 0, 256, 192);
}

void TestSendGeometry::rectangles()
{
    QFETCH(QList<Placed>, cabinets);
    QFETCH(bool, withOtherItem);
    QFETCH(QRectF, shown);
    QFETCH(QRectF, unrotated);
    QList<QGraphicsItem *> items;
    for (const Placed &p : cabinets)
        items << makeItem(p);
    if (withOtherItem)
        items << new QGraphicsRectItem(0, 0, 10, 10);
    const QRectF a = EditorCommonFunction::getCabinetsRectRegion(items);
    const QRectF b = EditorCommonFunction::getCabinetsRectRegionWithoutRotation(items);
    // Deleted before the comparisons, since a failed QCOMPARE returns at once and would leak the
    // items.
    qDeleteAll(items);
    QCOMPARE(a.x(), shown.x());
    QCOMPARE(a.y(), shown.y());
    // The tolerance is absolute because some rows expect 0, where the relative comparison of
    // QCOMPARE allows no rounding error at all.
    QVERIFY(qAbs(a.width() - shown.width()) < 1e-9 && qAbs(a.height() - shown.height()) < 1e-9);
    QCOMPARE(b, unrotated);
}

void TestSendGeometry::relativeCopiesOfTwoScreens()
{
    // Declared before the editor that points to it, so that it is destroyed after the editor.
    QTabWidget tabs;
    ScreenEditorArea editor(&tabs);
    DeviceBaseInfo device(0x6101, QStringLiteral("A1"), 0, true, 4);
    // One device on two screens: port 0 has two cabinets side by side on the first, port 1 has one
    // far away on the second.
    QList<CabinetInfo *> first{wired(&device, 0, 0, 100, 50), wired(&device, 0, 1, 228, 50)};
    QList<CabinetInfo *> second{wired(&device, 1, 0, 1000, 2000)};
    editor.addScreen(1, QString(), QStringLiteral("1"))->scene()->setCabinetDatas(first, true);
    editor.addScreen(2, QString(), QStringLiteral("2"))->scene()->setCabinetDatas(second, true);
    // The records remain the test's own after setCabinetDatas(). The queries below go through the
    // views and need them no more.
    qDeleteAll(first);
    qDeleteAll(second);

    // Both the list and the copies in it belong to the caller: the unique_ptr frees the list,
    // qDeleteAll() the copies.
    std::unique_ptr<QList<CabinetInfo *>> copies(
        EditorCommonFunction::getCabinetsByDeviceInf(editor.views(), &device, true, true));
    QCOMPARE(copies->size(), 3);
    // Each relative to its own screen's device area.
    QCOMPARE(copies->at(0)->getPosX(), 0.0);
    // The device area of the first screen begins at x 100, so 228 - 100 = 128. That of the second
    // begins at (1000, 2000), which takes its single cabinet to (0, 0).
    QCOMPARE(copies->at(1)->getPosX(), 128.0);
    QCOMPARE(copies->at(2)->getPosX(), 0.0);
    QCOMPARE(copies->at(2)->getPosY(), 0.0);
    qDeleteAll(*copies);

    // Absolute copies keep the canvas places.
    std::unique_ptr<QList<CabinetInfo *>> absolute(
        EditorCommonFunction::getCabinetsByDeviceInf(editor.views(), &device, true, false));
    QCOMPARE(absolute->at(2)->getPosY(), 2000.0);
    qDeleteAll(*absolute);

    // The device carries both screens.
    EditorCommonFunction::ScreenRectMap rects;
    QVERIFY(EditorCommonFunction::getAllScreenRectInfo(editor.views(), {&device}, true, &rects));
    QCOMPARE(rects.value(&device)->size(), 2);
    // From x 100 to 228 + 128 = 356, which is 256 wide.
    QCOMPARE(rects.value(&device)->at(0)->width, 256);
    // With the flag set to true the rectangle has the canvas position;
    // screenRectsFromTheFirstCabinetOffsets() covers false.
    QCOMPARE(rects.value(&device)->at(1)->x, 1000);
    CommonFunction::deleteAllScreenRectInfo(rects);

    // Only devices of the listed models are chosen from the current screen.
    std::unique_ptr<EditorCommonFunction::CabinetMap> none(EditorCommonFunction::getAllCabinetOfDevByCurSelectCabinet(
        editor.views(), editor.views().first(), {0x1234}, true, true));
    QVERIFY(none->isEmpty());
    std::unique_ptr<EditorCommonFunction::CabinetMap> chosen(
        EditorCommonFunction::getAllCabinetOfDevByCurSelectCabinet(editor.views(), editor.views().first(),
                                                                   {0x6101}, true, true));
    QCOMPARE(chosen->size(), 1);
    // The current screen holds two of these cabinets. It decides which devices are chosen, but the
    // cabinets of a chosen device are gathered from all views, so the one on the second screen is
    // included.
    QCOMPARE(chosen->first()->size(), 3);
    // Frees what the map points to; the map itself goes with its unique_ptr.
    CommonFunction::deleteCabinetMap(*chosen);
}

void TestSendGeometry::dviOffsetOfFrames_data()
{
    QTest::addColumn<QList<QPoint>>("frameOffsets");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("one frame") << QList<QPoint>{QPoint(30, 20)} << QPoint(30, 20);
    // The axes are taken separately: x is min(100, 60) = 60 from the second frame, y is min(40,
    // 80) = 40 from the first. The result need not be the offset of any one frame.
    QTest::newRow("two screens, smallest of each axis") << QList<QPoint>{QPoint(100, 40), QPoint(60, 80)}
                                                        << QPoint(60, 40);
    // A negative value on one axis resets both. Limiting each axis by itself would give (0, 10).
    QTest::newRow("negative x") << QList<QPoint>{QPoint(-5, 10)} << QPoint(0, 0);
}

// One screen per offset, each with a frame of the same device.
void TestSendGeometry::dviOffsetOfFrames()
{
    QFETCH(QList<QPoint>, frameOffsets);
    QFETCH(QPoint, expected);
    QTabWidget tabs;
    ScreenEditorArea editor(&tabs);
    DeviceBaseInfo device(0x6101, QStringLiteral("A1"), 0, true, 4);
    for (int i = 0; i < frameOffsets.size(); ++i) {
        QList<CabinetInfo *> cabinets{wired(&device, qint8(i), 0, 200.0 * i, 100)};
        editor.addScreen(quint8(i + 1), QString(), QString::number(i + 1))->scene()->setCabinetDatas(cabinets, true);
        qDeleteAll(cabinets);
        // The scene has a frame for the device once its cabinets are loaded, so the offset can be
        // set no earlier than here.
        DeviceControl *frame = editor.views().last()->deviceControl(&device);
        QVERIFY(frame);
        frame->setPtOffset(frameOffsets.at(i));
    }
    ScreenSendArea area(nullptr, nullptr, &editor, nullptr, nullptr);
    // Whichever frame is asked, the device has one offset.
    for (SceneView *view : editor.views())
        QCOMPARE(area.changeCurrDeviceDviOffset(view->deviceControl(&device)), expected);
    // Without a frame there is no device to look up, and the answer is the zero offset.
    QCOMPARE(area.changeCurrDeviceDviOffset(nullptr), QPoint(0, 0));
}

void TestSendGeometry::screenRectsFromTheFirstCabinetOffsets()
{
    QTabWidget tabs;
    ScreenEditorArea editor(&tabs);
    DeviceBaseInfo device(0x6101, QStringLiteral("A1"), 0, true, 4);
    // The canvas position (300, 200) differs from the offsets set below, so the check can tell
    // which of the two was used.
    QList<CabinetInfo *> cabinets{wired(&device, 0, 0, 300, 200), wired(&device, 0, 1, 428, 200)};
    cabinets.at(0)->setOffsetX(17);
    cabinets.at(0)->setOffsetY(23);
    // Must not show in the result: with false, the position comes from the first cabinet alone.
    cabinets.at(1)->setOffsetX(99);
    editor.addScreen(1, QString(), QStringLiteral("1"))->scene()->setCabinetDatas(cabinets, true);
    qDeleteAll(cabinets);
    EditorCommonFunction::ScreenRectMap rects;
    QVERIFY(EditorCommonFunction::getAllScreenRectInfo(editor.views(), {&device}, false, &rects));
    const ScreenInfoInDevice *rect = rects.value(&device)->first();
    // Position (17, 23) is the first cabinet's offset. The size still comes from both cabinets:
    // 428 + 128 - 300 = 256 wide and 128 high.
    QCOMPARE(QRect(rect->x, rect->y, rect->width, rect->height), QRect(17, 23, 256, 128));
    CommonFunction::deleteAllScreenRectInfo(rects);
    // A device without cabinets carries no screen.
    DeviceBaseInfo other(0x6101, QStringLiteral("A1"), 1, true, 4);
    EditorCommonFunction::ScreenRectMap none;
    QVERIFY(!EditorCommonFunction::getAllScreenRectInfo(editor.views(), {&other}, true, &none));
    QVERIFY(none.isEmpty());
}

void TestSendGeometry::supportQueriesWithoutList()
{
    // The test loads no capability list beforehand; each query then has to answer false.
    QVERIFY(!EditorCommonFunction::isDeviceSurpportCoaxial(0x6101));
    QVERIFY(!EditorCommonFunction::isDeviceSurpportRotation(0x1104));
    QVERIFY(!EditorCommonFunction::isScannerSurpportRotation(0x4186));
    QVERIFY(!EditorCommonFunction::isScannerSurpportFirmwareRead(0x4186));
}

void TestSendGeometry::portKeysKeepTheirParts_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("key");
    QTest::newRow("0 1") << 0 << 1 << QStringLiteral("COM3-0-1");
    // Together with the next row this shows why the parts are separated: joined directly, 1 and 11
    // would read the same as 11 and 1.
    QTest::newRow("1 11") << 1 << 11 << QStringLiteral("COM3-1-11");
    QTest::newRow("11 1") << 11 << 1 << QStringLiteral("COM3-11-1");
    // Device and port go into the key as signed 8-bit values: 200 - 256 = -56 and 255 - 256 = -1.
    // The second dash of each pair is the minus sign.
    QTest::newRow("200 255") << 200 << 255 << QStringLiteral("COM3--56--1");
}

void TestSendGeometry::portKeysKeepTheirParts()
{
    QFETCH(int, device);
    QFETCH(int, port);
    QFETCH(QString, key);
    QCOMPARE(ScreenSendArea::portKey(QStringLiteral("COM3"), device, port), key);
}

void TestSendGeometry::differentElements()
{
    // The result is in ascending order and holds the repeated 3 once.
    QCOMPARE(ScreenSendArea::differentElements({3, 1, 3, 2}), (QList<int>{1, 2, 3}));
    QVERIFY(ScreenSendArea::differentElements({}).isEmpty());
}

void TestSendGeometry::nextColourValue_data()
{
    QTest::addColumn<bool>("sendColour");
    // The value that has just been sent. The columns after it hold the screen index and the value
    // expected next, where -1 stands for no further step.
    QTest::addColumn<int>("passed");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("next");
    QTest::newRow("global") << true << 0 << 2 << 1;
    QTest::newRow("red") << true << 1 << 2 << 2;
    QTest::newRow("green") << true << 2 << 2 << 3;
    // After the last colour the index moves from 2 to 3 and the values start over at 0.
    QTest::newRow("blue ends the screen") << true << 3 << 3 << 0;
    // Leads to 1 like the global value does, and stays on the same screen.
    QTest::newRow("gamma") << true << 4 << 2 << 1;
    // A value outside the known ones is treated like blue: on to the next screen, beginning with
    // 0.
    QTest::newRow("other value") << true << 9 << 3 << 0;
    QTest::newRow("colour not asked") << false << 0 << 2 << -1;
}

void TestSendGeometry::nextColourValue()
{
    QFETCH(bool, sendColour);
    QFETCH(int, passed);
    QFETCH(int, screen);
    QFETCH(int, next);
    // sendNextData() works here without any of the five objects; it needs the step callback and
    // the index.
    ScreenSendArea area(nullptr, nullptr, nullptr, nullptr, nullptr);
    QList<QPair<int, int>> steps;
    // Records each step in place of sending it, so the test sees both how many steps were asked
    // for and their arguments.
    area.setColourStep([&steps](int index, ScreenSendArea::enum_sendDataType value) { steps << qMakePair(index, int(value)); });
    area.setSendColour(sendColour);
    area.setColourScreenIndex(2);
    area.sendNextData(ScreenSendArea::enum_sendDataType(passed));
    if (next < 0) {
        QVERIFY(steps.isEmpty());
        // With colour switched off the index has to stay where it was.
        QCOMPARE(area.colourScreenIndex(), 2);
    } else {
        QCOMPARE(steps, (QList<QPair<int, int>>{qMakePair(screen, next)}));
        QCOMPARE(area.colourScreenIndex(), screen);
    }
}

void TestSendGeometry::mainVariantRowPacking_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<QPoint>>("packed");
    QTest::addColumn<int>("layoutWidth");
    // 512 + 500 = 1012 fits into a row. Adding 100 would give 1112, so the third cabinet starts a
    // new row at y 64, the height of the first. The layout is as wide as its widest row, 1012.
    QTest::newRow("512 500 100") << QList<int>{512, 500, 100}
                                 << QList<QPoint>{QPoint(0, 0), QPoint(512, 0), QPoint(0, 64)} << 1012;
    // A row has to stay below 1024: 512 + 512 reaches the limit exactly, and the second cabinet
    // already wraps.
    QTest::newRow("exactly 1024") << QList<int>{512, 512} << QList<QPoint>{QPoint(0, 0), QPoint(0, 64)} << 512;
}

void TestSendGeometry::mainVariantRowPacking()
{
    QFETCH(QList<int>, widths);
    QFETCH(QList<QPoint>, packed);
    QFETCH(int, layoutWidth);
    DeviceBaseInfo device(0x1104, QStringLiteral("A1"), 0, true, 4);
    QList<CabinetInfo *> cabinets;
    int x = 0;
    for (int i = 0; i < widths.size(); ++i) {
        cabinets << wired(&device, 0, quint16(i), x, 0, uint(widths.at(i)), 64);
        // Places the cabinets side by side without gaps, in the order of their connection index.
        x += widths.at(i);
    }
    ScreenDataSender sender;
    sender.setMainProgramVariant(true);
    sender.setClassificationInput(cabinets, {}, true, QPoint());
    // Works on the input set just before. The layout and size read below are results of this call.
    sender.classifyCabinetDataForSend();
    const PortRotateLayout layout = sender.portRotateLayout().value(0);
    QCOMPARE(layout.values(), packed);
    QCOMPARE(sender.portRotateSize().value(0)->width(), layoutWidth);
    qDeleteAll(cabinets);
}

void TestSendGeometry::mainVariantKeepsDviSizeWithoutRotation()
{
    // No rotated cabinet: the packed layout (1024 wide rows) does not
    // replace the device zone, even with rotation support.
    DeviceBaseInfo device(0x1104, QStringLiteral("A1"), 0, true, 4);
    // Two ports with one cabinet each; the second begins at y 300, which leaves a gap between
    // them.
    QList<CabinetInfo *> cabinets{wired(&device, 0, 0, 0, 0, 64, 64), wired(&device, 1, 0, 0, 300, 64, 64)};
    ScreenDataSender sender;
    sender.setMainProgramVariant(true);
    sender.setClassificationInput(cabinets, {}, true, QPoint());
    sender.classifyCabinetDataForSend();
    // The area reaches from 0 to 300 + 64 = 364, gap included, and is 64 wide.
    QCOMPARE(sender.dviSize(), QSize(64, 364));
    // With rotation support the port zones stay where they are.
    QCOMPARE(*sender.portZoneOffset().value(1), QPointF(0, 300));
    qDeleteAll(cabinets);
}

void TestSendGeometry::rotateMask_data()
{
    QTest::addColumn<QList<unsigned char>>("ports");
    QTest::addColumn<int>("mask");
    // Each port sets the bit of its own number: 1 + 8 = 9.
    QTest::newRow("0 and 3") << QList<unsigned char>{0, 3} << 9;
    QTest::newRow("none") << QList<unsigned char>{} << 0;
    // Port 15 sets the highest bit of a 16-bit mask. Port 16 has no bit there and is left out.
    QTest::newRow("15 and 16") << QList<unsigned char>{15, 16} << 0x8000;
}

void TestSendGeometry::rotateMask()
{
    QFETCH(QList<unsigned char>, ports);
    QFETCH(int, mask);
    QCOMPARE(int(ScreenDataSender::rotateCmdMask(ports)), mask);
}

void TestSendGeometry::mainVariantDeltaWritesTheMaskFirst()
{
    DeviceBaseInfo device(0x1104, QStringLiteral("MASK"), 0, true, 4);
    QList<CabinetInfo *> cabinets{wired(&device, 0, 0, 0, 0), wired(&device, 3, 0, 0, 128)};
    // Only the cabinet on port 3 is turned, so the ports differ in their rotation.
    cabinets.at(1)->setRotationAngle(90);
    ScreenDataSender sender;
    sender.setMainProgramVariant(true);
    // Fills the step table, so the variant has to be chosen before this call.
    QVERIFY(sender.setDevice(&device, QPoint(), &cabinets, true, true));
    const QStringList tags = sender.stepTable().keys();
    QVERIFY(!tags.isEmpty());
    QCOMPARE(tags.first(), ScreenDataSender::TagRotateCmdMask);
    const PackageBase *mask = sender.stepTable().value(ScreenDataSender::TagRotateCmdMask)->first();
    QCOMPARE(mask->getTag(), QStringLiteral("11WriteRotateCmdFlag"));
    // The library's own variant never writes it.
    ScreenDataSender plain;
    QVERIFY(plain.setDevice(&device, QPoint(), &cabinets, true, true));
    QVERIFY(!plain.stepTable().contains(ScreenDataSender::TagRotateCmdMask));
    qDeleteAll(cabinets);
    // Drops the shared manager, so that nothing it keeps from these two senders outlasts the test.
    ChangeCabinetManager::deleteInstace();
}

// The editor tests create widgets, which need a QApplication; the main() generated here provides
// it.
QTEST_MAIN(TestSendGeometry)
#include "tst_sendgeometry.moc"
