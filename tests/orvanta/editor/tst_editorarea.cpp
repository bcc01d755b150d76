/*
 * Drives the tabbed screen editor from the outside. Each test puts a ScreenEditorArea on a local
 * QTabWidget, adds screens, places cabinets in their scenes and reads the results back from the
 * area, the scenes or the tabs. The tab widget is declared before the area, so the area is
 * destroyed first, while its tabs still exist. Project files go through an EditorProjectScreens on
 * top of the area, which makes, saves and reopens screens by tab index. The clipboard tests rest
 * on state the screens share: what one scene copies or cuts, another can paste.
 */
#include "scenefixture.h"

#include "editor/devicecontrol.h"
#include "editor/editorprojectscreens.h"
#include "editor/linecontrol.h"
#include "editor/portload.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/wiringbuttons.h"

#include "cabinetbutton.h"

#include "cabinetlib/screencreateparam.h"
#include "custommessagebox.h"
#include "devicecapabilitycollection.h"
#include "projectrecords.h"
#include "screendataconvertor.h"

#include <QAction>
#include <QIcon>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QScopeGuard>
#include <QTest>

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not run
// as a test of its own: it fills the table for the slot of the same name, which then runs once per
// row. A new test therefore has to be declared here, and its rows need the exact name with that
// suffix.
class TstEditorArea : public QObject
{
    Q_OBJECT
private slots:
    void screensAndOptions();
    void devicesOnTheCanvas();
    void portLoadPanelFollows();
    void newProjectFromParameters_data();
    void newProjectFromParameters();
    void newProjectSaysWhyItBuiltNoBlock_data();
    void newProjectSaysWhyItBuiltNoBlock();
    void wiringButtons();
    void loneCabinetKeepsItsWiring();
    void projectScreens();
    void reopenedScreensKeepTheirIdentity();
    void checkedFilesOpenAsTheyAreNow_data();
    void checkedFilesOpenAsTheyAreNow();
    void rebuiltScreensAreAnnouncedWithTheirIdentity();
    void clipboardSpansScreens();
    void secondCutPastesWhatItCut_data();
    void secondCutPastesWhatItCut();
    void copyAfterACutPastesAgain_data();
    void copyAfterACutPastesAgain();
    void pasteOnANewScreenIsOfferedAndInSight();
    void cutPastesOnceOnAScreenAddedAfterIt();
};

void TstEditorArea::screensAndOptions()
{
    QTabWidget tabs;
    ScreenEditorArea area(&tabs);
    SceneViewOptions options;
    // With no screen there is no current view to read options from, so the call reports false.
    QVERIFY(!area.currentViewOptions(&options));
    SceneView *first = area.addScreen(1, QString(), QStringLiteral("1"));
    SceneView *second = area.addScreen(2, QString(), QStringLiteral("2"));
    QCOMPARE(area.screenCount(), 2);
    QCOMPARE(tabs.count(), 2);
    // The second screen stays current for the rest of this test. The checks below rely on that to
    // tell calls that reach the current screen from calls that reach the others too.
    tabs.setCurrentIndex(1);
    QCOMPARE(area.currentView(), second);
    // Asked again once the first screen holds a cabinet while the second is still current: the
    // answer covers the other tabs as well.
    QVERIFY(!area.hasSceneItems());
    placeCabinet(first->scene(), QPointF(0, 0));
    QVERIFY(area.hasSceneItems());

    // Set on the area, so it has to reach the first screen too, as the last check of this step
    // shows. The grid and the back view are set on the second screen alone and are read back
    // through the current view's options.
    area.setAutoLineState(true);
    second->setShowGrid(true);
    second->setViewMode(ViewBack);
    QVERIFY(area.currentViewOptions(&options));
    QVERIFY(options.autoLine && options.showGrid && !options.frontView && !options.locked);
    QVERIFY(first->scene()->isAutoLine());

    StructCabinet port;
    port.deviceId = 1;
    port.portId = 3;
    port.commPortName = QStringLiteral("A2");
    // Goes to the current screen only. The first one still reads port -1 afterwards, the value of
    // a screen that was never given a port, until setPortOnEveryScreen reaches it.
    area.setCurrentPort(port);
    QCOMPARE(second->scene()->getCurrStructCabinetData().portId, 3);
    QCOMPARE(second->scene()->getCurrStructCabinetData().commPortName, QStringLiteral("A2"));
    QCOMPARE(first->scene()->getCurrStructCabinetData().portId, -1);
    area.setPortOnEveryScreen(port);
    QCOMPARE(first->scene()->getCurrStructCabinetData().deviceId, 1);

    // Escape has to take the current scene out of the adding mode and back to normal.
    second->scene()->setMode(SceneModeAddCabinets);
    area.escapePressed();
    QCOMPARE(second->scene()->sceneMode(), SceneModeNormal);
    // Called while the second screen is current but checked on the first: colour and step widths
    // are not limited to the current screen.
    area.showSceneProperty(QColor(Qt::red), true, 16, 8);
    QCOMPARE(first->scene()->gridColor(), QColor(Qt::red));
    QCOMPARE(first->scene()->moveWidthValue(), 16);

    // The view box turns the current screen only; a screen made later takes
    // the stored side.
    QCOMPARE(area.currentView(), second);
    QVERIFY(area.setViewIndex(1));
    QVERIFY(!second->viewModeisFront());
    QVERIFY(first->viewModeisFront());
    QVERIFY(area.addScreen(3, QString(), QStringLiteral("3"))->viewModeisFront());
    // Back to the front side. The first screen never left it, so it is the second one that this
    // call has to turn.
    QVERIFY(area.setViewIndex(0));
    QVERIFY(first->viewModeisFront() && second->viewModeisFront());
    QVERIFY(area.breakConnection());

    // Clearing takes the tabs out of the tab widget as well, not just the views out of the area's
    // own list.
    area.clearScreens();
    QCOMPARE(area.screenCount(), 0);
    QCOMPARE(tabs.count(), 0);
    QVERIFY(!area.breakConnection()); // no screen: the window reports it
}

// Two cabinets of device 0 on link "A1" on the first screen, one on the
// second; the device record they share.
static DeviceBaseInfo wireTwoScreens(ScreenEditorArea &area, QList<CabinetControl *> *made)
{
    // The last two arguments of placeWiredCabinet are the port and the place in that port's chain.
    // The first screen therefore holds places 0 and 1 of port 0, and the second screen holds place
    // 0 of port 1. The callers rely on this order of the list.
    SceneView *first = area.addScreen(1, QString(), QStringLiteral("1"));
    SceneView *second = area.addScreen(2, QString(), QStringLiteral("2"));
    made->append(placeWiredCabinet(first->scene(), QPointF(0, 0), 0, 0));
    made->append(placeWiredCabinet(first->scene(), QPointF(128, 0), 0, 1));
    made->append(placeWiredCabinet(second->scene(), QPointF(0, 0), 1, 0));
    for (CabinetControl *c : qAsConst(*made))
        c->cabinetInfo()->getDeviceInfo()->setPortCount(2);
    // A copy of the first cabinet's record, returned by value, so a caller can alter it without
    // touching the cabinets.
    return DeviceBaseInfo(*made->first()->cabinetInfo()->getDeviceInfo());
}

void TstEditorArea::devicesOnTheCanvas()
{
    QTabWidget tabs;
    ScreenEditorArea area(&tabs);
    QList<CabinetControl *> cabinets;
    const DeviceBaseInfo device = wireTwoScreens(area, &cabinets);
    // Entries come screen by screen: 0 and 1 from the first screen, 2 from the second. Entry 1 is
    // second in its chain, and entry 2 is the one on port 1.
    const QList<DeviceCabinetEntry> entries = area.cabinetsOfDevice(device);
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(1).chainPosition, quint16(1));
    QCOMPARE(entries.at(2).portIndex, 1);
    QCOMPARE(entries.at(2).width, 128);
    // The numbers are places in the list cabinetsOfDevice returns, across both screens. Places 0
    // and 2 go online and 1 is left out. Place 7 is past the end of three entries and must be
    // passed over.
    area.setCabinetsOnline(device, {0, 2, 7});
    QVERIFY(cabinets.at(0)->getIsOnline());
    QVERIFY(!cabinets.at(1)->getIsOnline());
    QVERIFY(cabinets.at(2)->getIsOnline());
    area.setAllCabinetsOffline();
    for (CabinetControl *c : qAsConst(cabinets))
        QVERIFY(!c->getIsOnline());
    // On the first screen the right-hand cabinet starts at 128 and is 128 wide, which makes 256 by
    // 128. The second screen's single cabinet at the origin does not enlarge that.
    QCOMPARE(area.deviceScreenSize(device), QSize(256, 128));
    DeviceBaseInfo other(device);
    // Changing the link name alone is enough to make this a different device: no cabinet matches
    // it. Its size is then the invalid QSize(), which is -1 by -1 and not 0 by 0.
    other.setCommPortName(QStringLiteral("A9"));
    QCOMPARE(area.deviceScreenSize(other), QSize());
    QVERIFY(area.cabinetsOfDevice(other).isEmpty());
}

void TstEditorArea::portLoadPanelFollows()
{
    QTabWidget tabs;
    ScreenEditorArea area(&tabs);
    QList<CabinetControl *> cabinets;
    DeviceBaseInfo device = wireTwoScreens(area, &cabinets);
    PortLoadControls panel;
    area.setPortLoadPanel(&panel);
    // The area asks this function for the devices when it needs them. It returns the address of
    // the local record, so the panel is built from that record and not from a copy.
    area.setDeviceListProvider([&device] { return QList<DeviceBaseInfo *>{&device}; });
    area.updatePortLoad(false);
    QCOMPARE(panel.items().size(), 1);
    // One device gives one item, and its first line holds one entry per port, two here. The list
    // keeps pointers to the entries, and the last check reads the same ones after the second
    // update, so that update must refresh the entries in place and not replace them.
    const auto entries = panel.items().first()->content()->lines().first()->infos();
    QCOMPARE(entries.size(), 2);
    // 256 × 128 of 659,722 pixels.
    QCOMPARE(entries.at(0)->percentText(), QStringLiteral("4.97%"));
    QCOMPARE(area.overloadedPorts(), 0);
    // 6000 × 6000 is 36,000,000 pixels, about 54 times the 659,722 a port carries. That is far
    // beyond 1000 %, where the text stops giving a figure. The other port keeps its small load, so
    // just one port counts as overloaded.
    cabinets.at(0)->setCabinetWidth(6000);
    cabinets.at(0)->setCabinetHeight(6000);
    area.updatePortLoad(true);
    QCOMPARE(panel.items().size(), 1);
    QCOMPARE(area.overloadedPorts(), 1);
    QCOMPARE(entries.at(0)->percentText(), QStringLiteral(">1000%"));
}

void TstEditorArea::newProjectFromParameters_data()
{
    // "quick" chooses between building a block and starting from the library, "typed" says whether
    // a cabinet type is handed over, and "cabinets" is the count expected on the new screen.
    QTest::addColumn<bool>("quick");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("cabinets");
    // The block below is 3 columns by 2 rows, so 6 cabinets. In the last row quick mode is asked
    // for without a cabinet type, so there is nothing to build from and the screen stays empty.
    QTest::newRow("quick mode builds the block") << true << true << 6;
    QTest::newRow("library mode starts empty") << false << true << 0;
    QTest::newRow("refused build starts empty") << true << false << 0;
}

void TstEditorArea::newProjectFromParameters()
{
    QFETCH(bool, quick);
    QFETCH(bool, typed);
    QFETCH(int, cabinets);
    QTabWidget tabs;
    ScreenEditorArea area(&tabs);
    // Two screens with high numbers and a cabinet stand in for an open project. Finding a single
    // tab named with number 1 afterwards shows that they were dropped and that numbering started
    // over.
    placeCabinet(area.addScreen(4, QString(), QStringLiteral("old"))->scene(), QPointF(0, 0));
    area.addScreen(5, QString(), QStringLiteral("older"));
    CabinetData type;
    type.setFactory(QStringLiteral("Mk"));
    type.setCabinet(QStringLiteral("T1"));
    type.setWidth(64);
    type.setHeight(32);
    ScreenCreateParam param;
    param.cabinetFromLibrary = !quick;
    if (typed)
        param.cabinets = {&type};
    param.columns = 3;
    param.rows = 2;
    // With -1 no row leaves created devices behind, which the last check confirms. The next test
    // passes 0 and has to take over whatever devices were made.
    param.lineConnectType = -1;
    area.createScreens(param);
    // The previous project's screens are gone in every case.
    QCOMPARE(area.screenCount(), 1);
    QCOMPARE(tabs.count(), 1);
    QCOMPARE(tabs.tabText(0), QStringLiteral("屏幕 1"));
    QCOMPARE(area.views().first()->scene()->getAllCabinetsInCurrScreen().size(), cabinets);
    QVERIFY(area.takeCreatedDevices().isEmpty());
}

void TstEditorArea::newProjectSaysWhyItBuiltNoBlock_data()
{
    // "told" lists fragments the message must contain, not its whole text. An empty list means
    // that the block is built and no message may appear.
    QTest::addColumn<QSize>("cabinet");
    QTest::addColumn<QSize>("grid");
    QTest::addColumn<QSize>("load");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("built") << QSize(128, 128) << QSize(4, 3) << QSize(1920, 1080) << QStringList();
    // 4 × 3 cabinets of 128 × 128 make 512 × 384, well inside the load, so all 12 are expected.
    // The next row fails on width alone: 2048 is more than 1920, although a height of 64 would
    // fit.
    QTest::newRow("cabinet wider than the load")
        << QSize(2048, 64) << QSize(1, 1) << QSize(1920, 1080)
        << QStringList{QStringLiteral("2048×64"), QStringLiteral("1920×1080"), QStringLiteral("最大带载")};
    // 1024 × 1024 fits inside 1920 × 1080, so the check against the load passes. It is 1,048,576
    // pixels, though, more than the 659,722 one port carries, so the message has to speak of the
    // port instead.
    QTest::newRow("cabinet beyond one port") << QSize(1024, 1024) << QSize(1, 1) << QSize(1920, 1080)
                                             << QStringList{QStringLiteral("1024×1024"), QStringLiteral("输出口")};
    // 800 / 128 = 6 columns and 600 / 128 = 4 rows a card: 17 x 10 cards.
    QTest::newRow("more cards than can be numbered")
        << QSize(128, 128) << QSize(100, 40) << QSize(800, 600)
        << QStringList{QStringLiteral("170"), QStringLiteral("127"), QStringLiteral("最多")};
}

// A quick-mode block the cards cannot wire gives an empty screen, and the
// user is told why.
void TstEditorArea::newProjectSaysWhyItBuiltNoBlock()
{
    QFETCH(QSize, cabinet);
    QFETCH(QSize, grid);
    QFETCH(QSize, load);
    QFETCH(QStringList, told);
    // A folder with a single model description, so the outcome does not depend on what is
    // installed. Its ModelID must equal the deviceModelId given to the parameters below, and its
    // 16 ports are what the cards have to offer.
    QTemporaryDir folder;
    QFile description(folder.filePath(QStringLiteral("m.xml")));
    QVERIFY(description.open(QIODevice::WriteOnly));
    description.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability><Name>M4355</Name>"
                      "<ModelID>4355</ModelID><sendProperty><NetPortCount>16</NetPortCount></sendProperty>"
                      "</DeviceCapability>\n");
    description.close();
    DeviceCapabilityCollection::createInstance(folder.path());
    // The collection is one shared instance for the whole process. A failing check returns from
    // the function at once, so a guard drops it on every way out and later rows and tests do not
    // meet this folder's models.
    auto dropCollection = qScopeGuard([] { DeviceCapabilityCollection::deleteInstance(); });
    QStringList texts;
    // The hook takes the place of the message box: it records the text and answers 1, so no box
    // waits for a user. It writes to a local list, and the guard below is declared after that
    // list, so the hook is gone before the list is destroyed.
    CustomMegBox::setAnswerHook([&texts](const QString &, const QString &text) {
        texts << text;
        return 1;
    });
    auto dropHook = qScopeGuard([] { CustomMegBox::setAnswerHook(nullptr); });
    QTabWidget tabs;
    ScreenEditorArea area(&tabs);
    CabinetData type;
    type.setFactory(QStringLiteral("Mk"));
    type.setCabinet(QStringLiteral("T1"));
    type.setWidth(cabinet.width());
    type.setHeight(cabinet.height());
    ScreenCreateParam param;
    param.cabinetFromLibrary = false;
    param.cabinets = {&type};
    param.deviceModelId = 4355;
    param.columns = quint16(grid.width());
    param.rows = quint16(grid.height());
    param.maxLoadWidth = load.width();
    param.maxLoadHeight = load.height();
    param.lineConnectType = 0;
    area.createScreens(param);
    // takeCreatedDevices hands the devices over to the caller, who must delete them. This is done
    // before the first check that could leave the function.
    qDeleteAll(area.takeCreatedDevices());
    QCOMPARE(area.views().first()->scene()->getAllCabinetsInCurrScreen().size(),
             told.isEmpty() ? grid.width() * grid.height() : 0);
    if (told.isEmpty()) {
        // A message may arrive from the event loop after createScreens has returned. The pending
        // events are run first, otherwise an unwanted message would show up too late to be
        // noticed.
        QCoreApplication::processEvents();
        QCOMPARE(texts, QStringList());
        return;
    }
    // Waits for the message instead of expecting it at once, and wants exactly one: a refused
    // block is reported a single time.
    QTRY_COMPARE(texts.size(), 1);
    for (const QString &part : told)
        QVERIFY2(texts.first().contains(part), qPrintable(texts.first()));
}

void TstEditorArea::wiringButtons()
{
    QWidget parent;
    QList<int> passed;
    int reversals = 0;
    // The buttons can be made without an area: the pattern buttons call the first function with
    // their pattern, the reversal button calls the second. Clicking all nine in list order must
    // give patterns 0 to 7 in that order and one reversal.
    const QList<CabinetButton *> buttons = WiringButtons::createConnectLineButtons(
        &parent, [&passed](LineConnectType t) { passed.append(int(t)); }, [&reversals] { ++reversals; });
    QCOMPARE(buttons.size(), 9);
    for (CabinetButton *button : buttons) {
        QCOMPARE(button->size(), QSize(40, 40));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(passed, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(reversals, 1);
    // Each button shows its own pattern, enabled and disabled; the reversal's
    // disabled picture is spelled "disabled".
    QSet<QByteArray> patterns;
    for (int i = 0; i < buttons.size(); ++i) {
        const QIcon icon = buttons.at(i)->icon();
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            const QPixmap picture = icon.pixmap(QSize(36, 36), mode);
            QVERIFY2(!picture.isNull(), qPrintable(QString::number(i)));
            // QIcon can derive a greyed picture from the normal one, so a non-null disabled pixmap
            // proves little. The sizes listed for the mode show that a picture was really supplied
            // for it.
            QVERIFY2(!icon.availableSizes(mode).isEmpty(), qPrintable(QString::number(i)));
            if (mode == QIcon::Normal) {
                const QImage image = picture.toImage();
                // The byte array copies the pixels, so it outlives the image. Equal pictures fall
                // together in the set, and a size of nine therefore means that no two buttons look
                // alike.
                patterns.insert(QByteArray(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes())));
            }
        }
    }
    QCOMPARE(patterns.size(), 9);

    // Through the area, the current screen's selection is wired.
    QTabWidget tabs;
    ScreenEditorArea area(&tabs);
    area.setConnectLineType(LeftTopToRightBottom); // no screen: nothing
    SceneView *view = area.addScreen(1, QString(), QStringLiteral("1"));
    StructCabinet port;
    port.commPortName = QStringLiteral("A1");
    port.deviceId = 0;
    port.portId = 0;
    // The port comes before the pattern: it is the one the selected cabinets are wired to.
    area.setCurrentPort(port);
    QList<CabinetControl *> cabinets{placeCabinet(view->scene(), QPointF(0, 0)),
                                     placeCabinet(view->scene(), QPointF(128, 0))};
    for (CabinetControl *c : cabinets)
        c->setSelected(true);
    area.setConnectLineType(LeftTopToRightBottom);
    // The pattern starts at the left, so the cabinet at 0 sends its line to the one at 128.
    QCOMPARE(cabinets.at(0)->getLineOut()->getToCabinet(), cabinets.at(1));
    // The reversal works on the selected line, not on cabinets, so the selection moves from the
    // cabinets to the line between them. Afterwards the line runs from the right cabinet to the
    // left one.
    view->scene()->clearSelection();
    cabinets.at(0)->getLineOut()->setSelected(true);
    area.reverseLines();
    QCOMPARE(cabinets.at(1)->getLineOut()->getToCabinet(), cabinets.at(0));

    // Seen from the back, the left-top pattern is the right-top one.
    SceneView *back = area.addScreen(2, QString(), QStringLiteral("2"));
    tabs.setCurrentWidget(back);
    back->setViewMode(ViewBack);
    // Needed again for this tab: the earlier call set the port on the screen that was current
    // then, and this one was added later.
    area.setCurrentPort(port);
    QList<CabinetControl *> mirrored{placeCabinet(back->scene(), QPointF(0, 0)),
                                     placeCabinet(back->scene(), QPointF(128, 0))};
    for (CabinetControl *c : mirrored)
        c->setSelected(true);
    area.setConnectLineType(LeftTopToRightBottom);
    // From behind, the cabinet at x = 128 is the one seen on the left. It therefore comes first in
    // the chain, at place 0, and its line leads to the cabinet at 0.
    QCOMPARE(mirrored.at(1)->cabinetInfo()->getUnConnectID(), quint16(0));
    QCOMPARE(mirrored.at(1)->getLineOut()->getToCabinet(), mirrored.at(0));

    // The area's own buttons follow the device edit mode.
    const QList<CabinetButton *> own = area.createWiringButtons(&parent);
    area.setControlEnableWhileEnteringEditMode(false);
    QVERIFY(!own.first()->isEnabled() && !own.last()->isEnabled());
    area.setControlEnableWhileEnteringEditMode(true);
    QVERIFY(own.first()->isEnabled());
    area.stopBeaconTimers();
}

// A screen of one cabinet: its pattern button puts it on the current port,
// and pressing a pattern again leaves it there.
void TstEditorArea::loneCabinetKeepsItsWiring()
{
    QWidget parent;
    QTabWidget tabs;
    ScreenEditorArea area(&tabs);
    const QList<CabinetButton *> buttons = area.createWiringButtons(&parent);
    SceneView *view = area.addScreen(1, QString(), QStringLiteral("1"));
    // The clicks below go through the viewport, and their position is worked out from its size and
    // scroll, so the window has to be shown and laid out first.
    tabs.resize(900, 700);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    StructCabinet port;
    port.commPortName = QStringLiteral("A1");
    port.deviceId = 0;
    port.portId = 0;
    area.setCurrentPort(port);
    CabinetControl *only = placeCabinet(view->scene(), QPointF(500, 500));
    // Scrolls before the click position is mapped, since mapFromScene depends on the scroll. The
    // position is then used in all three rounds, so the canvas must not scroll between them.
    view->view()->centerOn(only);
    // Near the corner: the middle starts a line.
    const QPoint at = view->view()->mapFromScene(QPointF(524, 524));
    // The same pattern twice, then a different one. Each round first clicks the cabinet, so it is
    // selected when the pattern button is pressed.
    const QList<int> patterns{1, 1, 0};
    for (int i = 0; i < patterns.size(); ++i) {
        const QByteArray round = "press " + QByteArray::number(i + 1);
        QTest::mouseClick(view->view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY2(only->isSelected(), round.constData());
        QTest::mouseClick(buttons.at(patterns.at(i)), Qt::LeftButton);
        // After each round the cabinet is still connected, on port 0 and at place 0 of the chain.
        // Being wired again must neither detach it nor move it on to place 1.
        QVERIFY2(only->cabinetInfo()->isConnected(), round.constData());
        QVERIFY(only->getDeviceItem());
        QCOMPARE(int(only->cabinetInfo()->getUnPortID()), 0);
        QCOMPARE(only->cabinetInfo()->getUnConnectID(), quint16(0));
    }
    area.stopBeaconTimers();
}

void TstEditorArea::projectScreens()
{
    QTemporaryDir dir;
    QTabWidget tabs;
    ScreenEditorArea area(&tabs);
    EditorProjectScreens screens(&area);
    // An empty path makes a new, empty screen instead of reading a file. The two calls give
    // numbers 1 and 2 at tabs 0 and 1: these functions take the tab index, while sceneIndex
    // returns the screen number.
    QVERIFY(screens.createScreenFromFile(QString()));
    QVERIFY(screens.createScreenFromFile(QString()));
    QCOMPARE(screens.screenCount(), 2);
    QCOMPARE(screens.sceneIndex(1), 2);
    QCOMPARE(screens.tabText(1), QStringLiteral("屏幕 2"));
    int number = 0;
    // Recognises the default name and hands back the number in it. 256 is refused although the
    // wording fits, and a name of the user's own is refused as well.
    QVERIFY(screens.matchesDefaultScreenName(QStringLiteral("屏幕 2"), &number));
    QCOMPARE(number, 2);
    QVERIFY(!screens.matchesDefaultScreenName(QStringLiteral("屏幕 256"), &number));
    QVERIFY(!screens.matchesDefaultScreenName(QStringLiteral("Hall"), &number));
    placeCabinet(area.viewAt(1)->scene(), QPointF(10, 20));
    screens.setScreenName(1, QStringLiteral("Hall"));
    // The text form of a QUuid is wrapped in braces.
    QVERIFY(screens.sceneUuidText(1).startsWith(QLatin1Char('{')));
    const QString path = dir.filePath(QStringLiteral("SceneInfo_HallR.xml"));
    QVERIFY(screens.saveSceneFile(1, path));
    // The first screen goes; its number is free again for the next file.
    screens.removeScreen(0);
    QCOMPARE(screens.screenCount(), 1);
    // The screen that was saved is still open at tab 0, so its file opens beside it at tab 1, with
    // the name and the one cabinet it was saved with.
    QVERIFY(screens.createScreenFromFile(path));
    QCOMPARE(screens.tabText(1), QStringLiteral("Hall"));
    QCOMPARE(screens.screenName(1), QStringLiteral("Hall"));
    QCOMPARE(area.viewAt(1)->scene()->getAllCabinetsInCurrScreen().size(), 1);
    // An empty command is enough to take the undo stack off its clean state, which is what counts
    // as an unsaved edit here. The stack owns the command and deletes it.
    area.viewAt(0)->scene()->undoStack()->push(new QUndoCommand);
    QVERIFY(screens.hasUnsavedEdits());
    screens.markAllSaved();
    QVERIFY(!screens.hasUnsavedEdits());
    screens.removeAllScreens();
    QCOMPARE(tabs.count(), 0);
    // With every screen removed, no number is taken and counting starts at 1 again.
    QCOMPARE(screens.lowestFreeNumber(), 1);
}

// Supplies main with an application object, which the widgets need. It needs just the class
// declaration, so the tests defined below it are run like those above.
QTEST_MAIN(TstEditorArea)
// A copy in one tab pastes in another; a cut pastes once, wherever.
// Devices and colour entries name a screen by its uuid, so a reopened
// project must give each screen the uuid it was saved with.
void TstEditorArea::reopenedScreensKeepTheirIdentity()
{
    QTemporaryDir dir;
    QStringList paths;
    QStringList saved;
    {
        // The first project lives in this block only. It is gone before its files are opened
        // again, so the uuids compared later come from the files and not from screens still open.
        QTabWidget tabs;
        ScreenEditorArea area(&tabs);
        EditorProjectScreens screens(&area);
        QVERIFY(screens.createScreenFromFile(QString()));
        QVERIFY(screens.createScreenFromFile(QString()));
        placeCabinet(area.viewAt(0)->scene(), QPointF(0, 0));
        screens.setScreenName(1, QStringLiteral("Hall"));
        for (int tab = 0; tab < 2; ++tab) {
            paths << dir.filePath(QStringLiteral("SceneInfo_%1.xml").arg(tab + 1));
            saved << screens.sceneUuidText(tab);
            QVERIFY(screens.saveSceneFile(tab, paths.last()));
        }
        // The two screens must differ, otherwise a mix-up between them would go unnoticed below.
        QVERIFY(saved.first() != saved.last());
    }
    // A file written before screens kept their identity.
    const QString old = dir.filePath(QStringLiteral("SceneInfo_3.xml"));
    {
        // Written by hand without any uuid. The block ends the file's life and so flushes it to
        // disk before it is read.
        QFile file(old);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<SceneInfo><ScnenIndex>3</ScnenIndex><ScreenName>Old</ScreenName>"
                   "<CabinetInfo><ScenePosX>0</ScenePosX><ScenePosY>0</ScenePosY></CabinetInfo></SceneInfo>");
    }

    QTabWidget tabs;
    ScreenEditorArea area(&tabs);
    EditorProjectScreens screens(&area);
    // Tabs follow the order in which the files are opened: the two saved screens at 0 and 1, the
    // old file at 2.
    for (const QString &path : qAsConst(paths) + QStringList{old})
        QVERIFY(screens.createScreenFromFile(path));
    QCOMPARE(screens.screenCount(), 3);
    QCOMPARE(screens.sceneUuidText(0), saved.first());
    QCOMPARE(screens.sceneUuidText(1), saved.last());
    QCOMPARE(screens.screenName(1), QStringLiteral("Hall"));
    QCOMPARE(area.viewAt(0)->scene()->getAllCabinetsInCurrScreen().size(), 1);
    // The old file opens with its cabinet and a fresh identity of its own.
    QCOMPARE(screens.screenName(2), QStringLiteral("Old"));
    QCOMPARE(area.viewAt(2)->scene()->getAllCabinetsInCurrScreen().size(), 1);
    const QUuid fresh = area.viewAt(2)->scene()->getSceneUuid();
    QVERIFY(!fresh.isNull());
    QVERIFY(!saved.contains(fresh.toString()));
    // Saved again, it keeps that fresh identity from then on.
    const QString again = dir.filePath(QStringLiteral("again.xml"));
    QVERIFY(screens.saveSceneFile(2, again));
    // Opened beside the screen it was saved from, at tab 3. The uuid stored in the file is taken
    // over as it is, although tab 2 already carries it.
    QVERIFY(screens.createScreenFromFile(again));
    QCOMPARE(area.viewAt(3)->scene()->getSceneUuid(), fresh);
}

// An open checks every screen file, then makes the screens: each screen is
// the file as it is when made, whatever was checked before.
void TstEditorArea::checkedFilesOpenAsTheyAreNow_data()
{
    // Each row is a small script, and the test below carries out its steps in order. Files start
    // with the content of their own letter: A and D have 2 cabinets and B has 3, while C has 4 and
    // serves only as content written over another file.
    QTest::addColumn<QStringList>("steps");
    // "check F", "check F G H: i" (all at once, side by side: i the first
    // that would make no screen, or "none"), "write F as G", "remove F",
    // "break F", "open F: G n" (a screen named G with n cabinets),
    // "open F: refused".
    QTest::newRow("checked, then opened") << QStringList{"check A", "open A: A 2"};
    QTest::newRow("all checked, then opened in turn")
        << QStringList{"check A", "check B", "open A: A 2", "open B: B 3"};
    QTest::newRow("opened twice after one check") << QStringList{"check B", "open B: B 3", "open B: B 3"};
    // C holds four cabinets against A's two, so the file's length changes while its time stamp
    // stays the same. The length alone must be enough to notice the rewrite.
    QTest::newRow("rewritten after the check") << QStringList{"check A", "write A as C", "open A: C 4"};
    QTest::newRow("rewritten after the other files' checks")
        << QStringList{"check A", "check B", "write B as C", "open A: A 2", "open B: C 4"};
    QTest::newRow("removed after the check") << QStringList{"check A", "remove A", "open A: refused"};
    QTest::newRow("broken after the check") << QStringList{"check B", "break B", "open B: refused"};
    // A file that was never checked opens all the same, and opening it in between does not spoil
    // what was kept for A.
    QTest::newRow("opened unchecked") << QStringList{"check A", "open B: B 3", "open A: A 2"};
    // D is as long as A and stamped alike: only its name tells them apart.
    QTest::newRow("another file of the same size") << QStringList{"check A", "open D: D 2", "open A: A 2"};
    // Each checked file is read once: a rewrite that keeps its size and stamp
    // is not seen, for the first file checked as for the last.
    QTest::newRow("every checked file read once")
        << QStringList{"check A", "check B", "write A as D", "open A: A 2", "open B: B 3"};
    // Read side by side, each file keeps its own content, as when read in turn.
    QTest::newRow("checked together, each kept for its file")
        << QStringList{"check A B D: none", "write A as D", "open B: B 3", "open A: A 2", "open D: D 2"};
    // One that fails stops the open: none of the others' contents is kept.
    QTest::newRow("checked together, one broken")
        << QStringList{"break B", "check A B D: 1", "write A as D", "open A: D 2"};
    // The result is the position in the given list, counted from 0: D is third, so 2. A and B had
    // been read by then, yet the rewritten A opens as D, which shows that their contents were
    // dropped.
    QTest::newRow("checked together, the last one missing")
        << QStringList{"remove D", "check A B D: 2", "write A as D", "open A: D 2", "open B: B 3"};
}

void TstEditorArea::checkedFilesOpenAsTheyAreNow()
{
    QFETCH(QStringList, steps);
    const QMap<QString, int> cabinets{{"A", 2}, {"B", 3}, {"C", 4}, {"D", 2}};
    // A fixed time for every written file, so a rewrite never shows in the stamp, only in the
    // length.
    const QDateTime stamp(QDate(2026, 1, 2), QTime(3, 4, 5));
    QTemporaryDir dir;
    auto pathOf = [&dir](const QString &file) { return dir.filePath(QStringLiteral("SceneInfo_%1.xml").arg(file)); };
    // Writes to the file of one letter the content of another. Names are one letter long and the
    // cabinets sit at 0, 200, 400 and so on, so A and D come out byte for byte equally long and
    // differ just in the name.
    auto write = [&](const QString &file, const QString &as) {
        QFile out(pathOf(file));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray text = "<SceneInfo><ScnenIndex>1</ScnenIndex><ScreenName>" + as.toUtf8() + "</ScreenName>";
        for (int i = 0; i < cabinets.value(as); ++i)
            text += "<CabinetInfo><ScenePosX>" + QByteArray::number(200 * i) + "</ScenePosX></CabinetInfo>";
        out.write(text + "</SceneInfo>");
        out.close();
        // The stamp is set after the content has been written and closed, since writing moves the
        // file's time. Opening for reading and writing leaves the content alone.
        QVERIFY(out.open(QIODevice::ReadWrite));
        QVERIFY(out.setFileTime(stamp, QFileDevice::FileModificationTime));
    };
    for (const char *file : {"A", "B", "D"})
        write(QLatin1String(file), QLatin1String(file));
    QTabWidget tabs;
    ScreenEditorArea area(&tabs);
    EditorProjectScreens screens(&area);
    // The order of the branches matters: the last two handle "open" without testing for it, and
    // they read a third word that "remove" and "break" steps do not have.
    for (const QString &step : qAsConst(steps)) {
        const QStringList words = step.split(QLatin1Char(' '));
        // Keeps the letter and drops the colon, so "A:" gives A.
        const QString file = words.at(1).left(1);
        if (words.first() == QLatin1String("check") && words.size() > 2) {
            QStringList paths;
            // Stops before the last word, which is the expected result and not a file. "check A B
            // D: 1" therefore gives three paths and expects 1, and "none" is compared as -1.
            for (int i = 1; i < words.size() - 1; ++i)
                paths << pathOf(words.at(i).left(1));
            const QString first = words.last();
            QCOMPARE(screens.firstUnreadableSceneFile(paths), first == QLatin1String("none") ? -1 : first.toInt());
        } else if (words.first() == QLatin1String("check")) {
            QVERIFY2(screens.canReadSceneFile(pathOf(file)), qPrintable(step));
        } else if (words.first() == QLatin1String("write")) {
            write(file, words.at(3));
        } else if (words.first() == QLatin1String("remove")) {
            QVERIFY(QFile::remove(pathOf(file)));
        } else if (words.first() == QLatin1String("break")) {
            QFile out(pathOf(file));
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The elements are left open, so this is not well-formed XML and no screen can be made
            // from it.
            out.write("<SceneInfo><ScnenIndex>1</ScnenIndex><CabinetInfo>");
        } else if (words.at(2) == QLatin1String("refused")) {
            // A refused file must leave no half-made tab behind, so the count is compared as well
            // as the return value.
            const int before = screens.screenCount();
            QVERIFY2(!screens.createScreenFromFile(pathOf(file)), qPrintable(step));
            QCOMPARE(screens.screenCount(), before);
        } else {
            QVERIFY2(screens.createScreenFromFile(pathOf(file)), qPrintable(step));
            // The new screen is the last tab. For "open A: C 4" the name must be C and the count
            // 4, that is, what the file holds and not what it is called.
            const int tab = screens.screenCount() - 1;
            QCOMPARE(screens.screenName(tab), words.at(2));
            QCOMPARE(area.viewAt(tab)->scene()->getAllCabinetsInCurrScreen().size(), words.at(3).toInt());
        }
    }
}

// Screens rebuilt from stored records (the cards' screens): the tab that
// becomes current is announced with the record's uuid, cabinets and name
// already in its scene, since whatever follows the current screen keeps what
// it meets then.
void TstEditorArea::rebuiltScreensAreAnnouncedWithTheirIdentity()
{
    QTabWidget tabs;
    ScreenEditorArea area(&tabs);
    // A screen from before the rebuild, so that the old tabs have to be removed first.
    area.addScreen(1, QString(), QStringLiteral("Before"));
    ScreenDataInEditZone named;
    named.uuid = QUuid::createUuid();
    auto *cabinet = new CabinetInfo;
    cabinet->setWidth(128);
    cabinet->setHeight(128);
    // The record itself is given no name here: the screen's name is expected to come from its
    // cabinet. The second record has no cabinet and falls back to the default name for its place.
    cabinet->setScreenName(QStringLiteral("Left"));
    named.cabinets << cabinet;
    ScreenDataInEditZone empty;
    empty.uuid = QUuid::createUuid();

    // What a listener finds at the moment of the signal, taken as plain values. Keeping the view
    // and looking at it later would hide a screen that was filled only after it was announced.
    struct Announced
    {
        QUuid uuid;
        QString name;
        int cabinets;
    };
    QList<Announced> announced;
    // Ends before the list and the area: the area still changes tabs as it goes.
    QObject listening;
    // The removal of the tabs before announces no tab (-1).
    QObject::connect(&tabs, &QTabWidget::currentChanged, &listening, [&](int tab) {
        if (SceneView *view = tab >= 0 ? area.currentView() : nullptr)
            announced << Announced{view->scene()->getSceneUuid(), area.currentScreenName(),
                                   view->scene()->getAllCabinetsInCurrScreen().size()};
    });
    area.structureScreen({&named, &empty}, true);
    // The records' cabinets remain the caller's to delete after the rebuild.
    qDeleteAll(named.cabinets);

    QCOMPARE(tabs.count(), 2);
    // Without this the loop below would pass even if no tab had been announced.
    QVERIFY(!announced.isEmpty());
    // There may be several announcements, and each has to show the first record complete. An early
    // one with an empty scene or another uuid fails here.
    for (const Announced &each : qAsConst(announced)) {
        QCOMPARE(each.uuid, named.uuid);
        QCOMPARE(each.name, QStringLiteral("Left"));
        QCOMPARE(each.cabinets, 1);
    }
    QCOMPARE(tabs.tabText(0), QStringLiteral("Left"));
    QCOMPARE(area.viewAt(1)->scene()->getSceneUuid(), empty.uuid);
    QCOMPARE(area.viewAt(1)->scene()->getScreenName(), QStringLiteral("屏幕 2"));
    QCOMPARE(tabs.tabText(1), QStringLiteral("屏幕 2"));
}

void TstEditorArea::clipboardSpansScreens()
{
    QTabWidget tabs;
    ScreenEditorArea area(&tabs);
    ScreenScene *first = area.addScreen(1, QString(), QStringLiteral("1"))->scene();
    ScreenScene *second = area.addScreen(2, QString(), QStringLiteral("2"))->scene();
    placeCabinet(first, QPointF(0, 0))->setSelected(true);
    placeCabinet(first, QPointF(128, 0))->setSelected(true);
    first->copyItems();
    // Pasted straight into the scene without making its tab current: what the first scene copied
    // is at hand in the second.
    second->pasteItems();
    QCOMPARE(second->getAllCabinetsInCurrScreen().size(), 2);
    ScreenScene *third = area.addScreen(3, QString(), QStringLiteral("3"))->scene();
    second->selectAll();
    second->cutItems();
    QCOMPARE(second->getAllCabinetsInCurrScreen().size(), 0);
    third->pasteItems();
    // The cut was used up by the paste into the third screen, so this one adds nothing. The first
    // screen keeps its two cabinets, which were only copied; a second paste of the cut would have
    // made them four.
    first->pasteItems();
    QCOMPARE(third->getAllCabinetsInCurrScreen().size(), 2);
    QCOMPARE(first->getAllCabinetsInCurrScreen().size(), 2);
}

// Two cuts before a paste: the paste brings back what the second cut took,
// not nothing, whatever the first one took.
void TstEditorArea::secondCutPastesWhatItCut_data()
{
    // False makes the first cut run with nothing selected, true makes it take the cabinet at the
    // origin.
    QTest::addColumn<bool>("firstCutTakesACabinet");
    QTest::newRow("after a cut of nothing") << false;
    QTest::newRow("after a cut not yet pasted") << true;
}

void TstEditorArea::secondCutPastesWhatItCut()
{
    QFETCH(bool, firstCutTakesACabinet);
    QTabWidget tabs;
    ScreenEditorArea area(&tabs);
    ScreenScene *scene = area.addScreen(1, QString(), QStringLiteral("1"))->scene();
    CabinetControl *first = placeCabinet(scene, QPointF(0, 0));
    CabinetControl *second = placeCabinet(scene, QPointF(256, 128));
    scene->clearSelection();
    first->setSelected(firstCutTakesACabinet);
    area.slot_cutToolButtonClicked();
    scene->clearSelection();
    second->setSelected(true);
    area.slot_cutToolButtonClicked();
    // If the first cut took a cabinet, both are gone now; otherwise the unselected one is still
    // there.
    QCOMPARE(scene->getAllCabinetsInCurrScreen().size(), firstCutTakesACabinet ? 0 : 1);

    area.slot_pasteToolButtonClicked();
    const QList<CabinetInfo *> cabinets = scene->getAllCabinetsInCurrScreen();
    // Just the second cut comes back: alone in one row, beside the untouched first cabinet in the
    // other. A cabinet taken by the first cut and never pasted does not return.
    QCOMPARE(cabinets.size(), firstCutTakesACabinet ? 1 : 2);
    // A tool-bar paste lands 20 pixels right of and below the cut cabinet.
    QList<QPointF> positions;
    for (const CabinetInfo *cabinet : cabinets)
        positions.append(QPointF(cabinet->getPositionX(), cabinet->getPositionY()));
    // 256 + 20 and 128 + 20. The position also tells which cabinet came back, since the one from
    // the origin would have landed at (20, 20).
    QVERIFY2(positions.contains(QPointF(276, 148)), qPrintable(QStringLiteral("%1 cabinets, none at (276, 148)").arg(positions.size())));
    // The cut has been pasted once: nothing is left to paste.
    area.slot_pasteToolButtonClicked();
    QCOMPARE(scene->getAllCabinetsInCurrScreen().size(), cabinets.size());
}

// A copy made after a cut not yet pasted, from the tool bar or from the
// canvas menu: the copied cabinets paste again and again, on every screen.
void TstEditorArea::copyAfterACutPastesAgain_data()
{
    QTest::addColumn<bool>("fromTheMenu");
    QTest::newRow("the canvas menu") << true;
    QTest::newRow("the tool bar") << false;
}

void TstEditorArea::copyAfterACutPastesAgain()
{
    QFETCH(bool, fromTheMenu);
    QTabWidget tabs;
    ScreenEditorArea area(&tabs);
    ScreenScene *scene = area.addScreen(1, QString(), QStringLiteral("1"))->scene();
    ScreenScene *other = area.addScreen(2, QString(), QStringLiteral("2"))->scene();
    CabinetControl *cut = placeCabinet(scene, QPointF(0, 0));
    CabinetControl *copied = placeCabinet(scene, QPointF(256, 0));
    scene->clearSelection();
    cut->setSelected(true);
    area.slot_cutToolButtonClicked();
    scene->clearSelection();
    copied->setSelected(true);
    // The menu way first prepares the scene's actions for the cabinet under the menu, which must
    // leave Copy enabled, and then triggers that action. The other way calls the area's tool bar
    // slot.
    if (fromTheMenu) {
        scene->formartMenuItem(copied);
        QAction *copy = scene->sceneAction(ScreenScene::SceneAction::Copy);
        QVERIFY(copy->isEnabled());
        copy->trigger();
    } else {
        area.slot_copyToolButtonClicked();
    }
    // One cabinet is left after the cut and each paste adds one: 2, then 3. If the earlier cut
    // still counted, the second paste would bring nothing.
    for (int paste = 1; paste <= 2; ++paste) {
        area.slot_pasteToolButtonClicked();
        QCOMPARE(scene->getAllCabinetsInCurrScreen().size(), 1 + paste);
    }
    // A third paste, on a screen that is not current, still gives the copied cabinet, and that one
    // alone.
    other->pasteItems();
    QCOMPARE(other->getAllCabinetsInCurrScreen().size(), 1);
}

// Cabinets copied far from the origin, pasted on a screen added after the
// copy: its tool bar offers the paste at once, and the paste scrolls its
// canvas to what it placed.
void TstEditorArea::pasteOnANewScreenIsOfferedAndInSight()
{
    QTabWidget tabs;
    ScreenEditorArea area(&tabs);
    SceneView *first = area.addScreen(1, QString(), QStringLiteral("1"));
    tabs.resize(900, 700);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    // Far outside a window of 900 × 700, so a paste that did not scroll the new canvas would land
    // out of sight.
    placeCabinet(first->scene(), QPointF(6000, 4000))->setSelected(true);
    first->scene()->copyItems();

    SceneView *second = area.addScreen(2, QString(), QStringLiteral("2"));
    tabs.setCurrentWidget(second);
    QCOMPARE(area.currentView(), second);
    // The new screen was added after the copy, so its button cannot have heard of it as it
    // happened. It has to be enabled from the clipboard's present state.
    QToolButton *paste = second->toolButton(QStringLiteral("PasteToolButton"));
    QVERIFY(paste);
    QVERIFY(paste->isEnabled());
    QTest::mouseClick(paste, Qt::LeftButton);
    // A paste leaves the pasted cabinets selected, which is how the new one is found here.
    const QList<QGraphicsItem *> pasted = second->scene()->selectedItems();
    QCOMPARE(pasted.size(), 1);
    QGraphicsView *canvas = second->view();
    // Turns the item's scene rectangle into viewport pixels. The whole of it has to lie inside the
    // viewport, not just a corner.
    const QRect shown = canvas->mapFromScene(pasted.first()->sceneBoundingRect()).boundingRect();
    QVERIFY2(canvas->viewport()->rect().contains(shown),
             qPrintable(QStringLiteral("pasted at %1,%2 %3x%4, the canvas shows %5x%6")
                            .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                            .arg(canvas->viewport()->width()).arg(canvas->viewport()->height())));
}

// A screen added after a cut not yet pasted: the cut cabinets paste once
// there too, and no screen has them to paste again.
void TstEditorArea::cutPastesOnceOnAScreenAddedAfterIt()
{
    QTabWidget tabs;
    ScreenEditorArea area(&tabs);
    ScreenScene *first = area.addScreen(1, QString(), QStringLiteral("1"))->scene();
    placeCabinet(first, QPointF(0, 0))->setSelected(true);
    area.slot_cutToolButtonClicked();
    QCOMPARE(first->getAllCabinetsInCurrScreen().size(), 0);

    SceneView *second = area.addScreen(2, QString(), QStringLiteral("2"));
    tabs.setCurrentWidget(second);
    // The first paste uses up the cut, although this screen did not exist when the cut was made.
    area.slot_pasteToolButtonClicked();
    QCOMPARE(second->scene()->getAllCabinetsInCurrScreen().size(), 1);
    // Three more attempts by different ways: the tool bar again, the scene's own paste action, and
    // a direct paste on the screen the cabinet came from. None may add a cabinet, so the counts
    // stay at 1 and 0.
    area.slot_pasteToolButtonClicked();
    second->scene()->pasteAction();
    first->pasteItems();
    QCOMPARE(second->scene()->getAllCabinetsInCurrScreen().size(), 1);
    QCOMPARE(first->getAllCabinetsInCurrScreen().size(), 0);
}

#include "tst_editorarea.moc"
