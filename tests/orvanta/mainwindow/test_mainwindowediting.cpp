// The editing of the screens in the real main window: the standard shortcuts
// from key presses on the window, and a whole piece of work from an empty screen
// through palette, wiring, grouping and rotation, back by undo, forward by
// redo, saved as a project and opened again. Also the window's reactions
// around the screens: the view box, the colour page following selection and
// tabs, the device frame hidden while the library picks a cabinet package, a
// new project without connected cards, and the screens read from the cards.
#include "contextmarking.h"
#include "projecttestenv.h"

#include "mainwindow/programassembly.h"
#include "startup/appguider.h"

#include "assembledprogram.h"

#include "scenefixture.h"
#include "scenesnapshot.h"

#include "cabinetlib/cabineteditframe.h"
#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"
#include "cabinetlib/cabinetmanageframe.h"
#include "cabinetlib/screencreateparam.h"
#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "editor/cabinetpalette.h"
#include "editor/devicecontrol.h"
#include "editor/editorcommands.h"
#include "editor/linecontrol.h"
#include "editor/opacitycontrol.h"
#include "editor/editorprojectscreens.h"
#include "editor/propertybinding.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowediting.h"
#include "mainwindow/mainwindowhotbackup.h"
#include "hotbackup/hotbackupsendworkflow.h"
#include "mainwindow/mainwindowproject.h"
#include "mainwindow/tabs/buttongroupex.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "mainwindow/tabs/widgetcontrollboard.h"
#include "project/projectmanager.h"
#include "send/editorcommonfunction.h"

#include "messageboxanswer.h"
#include "panels/cabinetpropertyframe.h"
#include "panels/canvaspropertyframe.h"

#include "cabinetbutton.h"
#include "changecabinetmanager.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "comboboxex.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "drawer.h"
#include "offlineportitem.h"
#include "screendataconvertor.h"
#include "kvtabwidget.h"
#include "toolbuttons.h"
#include "projectrecords.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "tablewidgetex.h"

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <cmath>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QTranslator>
#include <QToolButton>
#include <QUndoStack>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

int cabinetsOn(ScreenScene *scene)
{
    int n = 0;
    const auto items = scene->items();
    for (QGraphicsItem *item : items)
        n += item->type() == EditorItem::Cabinet;
    return n;
}

// Runs act on the next modal window that is a T, from inside its own event
// loop; gives up after about a minute.
template<typename T>
void onModal(std::function<void(T *)> act, int tries = 3000)
{
    QTimer::singleShot(20, [act, tries] {
        if (T *modal = qobject_cast<T *>(QApplication::activeModalWidget())) {
            act(modal);
            return;
        }
        if (tries > 0)
            onModal<T>(act, tries - 1);
    });
}

// The program as main.cpp assembles it, over a fake device link: its window
// with the screen editor and its editing, shown.
struct EditingWindow
{
    EditingWindow()
    {
        ScreenScene::resetProcessState();
        ownCapabilities = DeviceCapabilityCollection::getInstance() != nullptr;
        if (!program.start())
            return;
        window = program.window();
        editor = dynamic_cast<ScreenEditorArea *>(window->editorArea());
        devices = dynamic_cast<MainWindowDevices *>(window->deviceArea());
        editing = window->findChild<MainWindowEditing *>();
        window->resize(1400, 900);
        window->show();
        QApplication::setActiveWindow(window);
    }
    // The edits are thrown away: a hidden window closes without asking.
    ~EditingWindow()
    {
        if (window)
            window->hide();
        program.stop();
        // The models the start page loaded are not the next case's.
        if (!ownCapabilities)
            DeviceCapabilityCollection::deleteInstance();
    }
    QPoint at(SceneView *view, const QPointF &scenePoint) const
    {
        return view->view()->mapFromScene(scenePoint);
    }

    AssembledProgram program;
    MainWindow *window = nullptr;
    ScreenEditorArea *editor = nullptr;
    MainWindowDevices *devices = nullptr;
    MainWindowEditing *editing = nullptr;
    bool ownCapabilities = false;
};

} // namespace

class TestMainWindowEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_env.reset(); }
    void shortcutsFromTheWindow();
    void userSession();
    void viewBoxTurnsTheCurrentScreen();
    void alignmentDialogFollowsTheSelection();
    void openAlignmentDialogFollowsALanguageSwitch();
    void batchCabinetDialogFollowsALanguageSwitch();
    void colourPageFollowsSelectionAndTabs();
    void frameHiddenWhileAPackageIsChosen();
    void hiddenFrameStaysHiddenAfterAPackageIsChosen();
    void newProjectWithoutConnectedCards();
    void newProjectFromTheWizard_data();
    void newProjectFromTheWizard();
    void clickOnADrawnBlockKeepsItInPlace();
    void batchPreviewShowsTheWholeBlock_data();
    void batchPreviewShowsTheWholeBlock();
    void screensReadFromTheCardsAreTheLastSent();
    void panelFollowsTheScreenLeftAfterARemoval_data();
    void panelFollowsTheScreenLeftAfterARemoval();
    void toolBarFollowsThePointer_data();
    void toolBarFollowsThePointer();
    void lockedScreenKeepsItsCabinets_data();
    void lockedScreenKeepsItsCabinets();
    void newProjectShowsItsOwnPanel_data();
    void newProjectShowsItsOwnPanel();
    void devicelessCabinetsSayHowToRewire_data();
    void devicelessCabinetsSayHowToRewire();

private:
    std::unique_ptr<ProjectTestEnv> m_env;
};

void TestMainWindowEditing::initTestCase()
{
    m_env = std::make_unique<ProjectTestEnv>();
    QVERIFY(SystemConfigLoader::getInstance()->LoadFromFile(QStringLiteral("config.cfg"),
                                                             m_env->folder(QStringLiteral("config"))));
}

void TestMainWindowEditing::shortcutsFromTheWindow()
{
    EditingWindow w;
    MainWindow *window = w.window;
    ScreenEditorArea *editor = w.editor;
    QVERIFY(QTest::qWaitForWindowActive(window));

    SceneView *one = editor->createSceneView(0, QString(), true);
    placeCabinet(one->scene(), QPointF(100, 100));
    placeCabinet(one->scene(), QPointF(228, 100));
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(one->scene()->getSelectedCabinetsInCurrScreen().size(), 2);
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(editor->clipboard().size(), 2);

    // A second screen from the tab bar's add button; the copy pastes there.
    QTest::mouseClick(window->screenTabWidget()->addButton(), Qt::LeftButton);
    QCOMPARE(window->screenTabWidget()->count(), 2);
    SceneView *two = editor->currentView();
    QVERIFY(two != one);
    two->scene()->setMaxCabinetsCountPerScreen(2500);
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(cabinetsOn(two->scene()), 2);
    // Undo and redo act on the current screen only, once per key press,
    // also with the focus inside the canvas.
    two->view()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cabinetsOn(two->scene()), 0);
    QCOMPARE(cabinetsOn(one->scene()), 2);
    QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(cabinetsOn(two->scene()), 2);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(cabinetsOn(two->scene()), 2);

    // Select all and Delete; cut in one tab and paste in the other.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Delete);
    QCOMPARE(cabinetsOn(two->scene()), 0);
    window->screenTabWidget()->setCurrentWidget(one);
    editor->on_currentTableChanged(0);
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(cabinetsOn(one->scene()), 0);
    editor->on_currentTableChanged(1);
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(cabinetsOn(two->scene()), 2);
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(cabinetsOn(two->scene()), 2); // cut items paste once

}

void TestMainWindowEditing::userSession()
{
    ScreenScene::resetProcessState();
    auto window = std::make_unique<MainWindow>(nullptr);
    auto editor = std::make_unique<ScreenEditorArea>(window->screenTabWidget());
    window->setEditorArea(editor.get());
    MainWindowProject host(window.get(), nullptr);
    EditorProjectScreens screens(editor.get());
    SystemConfig recent;
    auto *manager = new ProjectManager(&host, &screens, window.get());
    manager->setCommandHost(&host);
    manager->setRecentProjectStore(&recent);
    window->setProjectArea(manager);
    host.setAsker([](const QString &, const QString &, const QStringList &) { return 1; });
    QString chosen;
    host.setFileChooser([&](bool, const QString &, const QString &, const QString &) { return chosen; });
    MainWindowEditing *editing = MainWindowEditing::install(window.get(), editor.get(), nullptr);
    QList<CabinetButton *> wiring = editor->createWiringButtons(window.get());
    window->resize(1400, 900);
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    // A new project's first screen, then a screen added from the tab bar.
    editor->createSceneView(0, QString(), true);
    QTest::mouseClick(window->screenTabWidget()->addButton(), Qt::LeftButton);
    SceneView *view = editor->currentView();
    ScreenScene *scene = view->scene();
    QCOMPARE(window->screenTabWidget()->tabText(1), QStringLiteral("屏幕 2"));
    scene->setMaxCabinetsCountPerScreen(2500);
    QStringList states{sceneSnapshot(scene)};
    auto step = [&] { states.append(sceneSnapshot(scene)); };

    // A 4 x 3 block from the palette, placed with the pointer.
    CabinetData type;
    type.setWidth(128);
    type.setHeight(128);
    type.setFactory(QStringLiteral("Maker"));
    type.setCabinet(QStringLiteral("P3"));
    editing->palette()->createCabinetToolBar({&type});
    editing->palette()->runAddCabinetsDialog = [&](ScreenCreateParam *param) {
        param->cabinets = {editing->palette()->projectTypes().first()};
        param->columns = 4;
        param->rows = 3;
        return true;
    };
    window->slot_addRowCabinetClicked();
    QCOMPARE(scene->sceneMode(), SceneModeAddCabinets);
    QWidget *viewport = view->view()->viewport();
    const QPoint at = view->view()->mapFromScene(QPointF(400, 300));
    QTest::mouseMove(viewport, at);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(cabinetsOn(scene), 12);
    step();

    // Wired on port 0 of device 0 of link A1 by the first wiring pattern.
    StructCabinet port;
    port.commPortName = QStringLiteral("A1");
    port.deviceId = 0;
    port.portId = 0;
    port.modelId = 0;
    editor->setCurrentPort(port);
    QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::mouseClick(wiring.first(), Qt::LeftButton);
    int wired = 0;
    for (CabinetControl *c : scene->cabinets())
        wired += c->scene() == scene && c->cabinetInfo()->isConnected();
    QCOMPARE(wired, 12);
    step();

    // Two cabinets grouped, one turned by the typed angle.
    QList<CabinetControl *> placed;
    for (CabinetControl *c : scene->cabinets()) {
        if (c->scene() == scene)
            placed.append(c);
    }
    scene->clearSelection();
    placed.at(0)->setSelected(true);
    placed.at(1)->setSelected(true);
    scene->updateSelectedItems(false);
    view->setGroup();
    QCOMPARE(scene->groups().size(), 1);
    step();
    scene->clearSelection();
    placed.at(5)->setSelected(true);
    editing->binding()->slot_cabinetEditValue(90);
    QCOMPARE(placed.at(5)->cabinetInfo()->getRotationAngle(), 90.0);
    step();

    // Back to the empty screen one key press at a time, then forward again:
    // undoing the pattern wiring gives the cabinets back their own port, and
    // a redone grouping puts the members' rotation centres where the
    // grouping did.
    QCOMPARE(scene->undoStack()->count(), states.size() - 1);
    for (int i = states.size() - 1; i > 0; --i) {
        QCOMPARE(sceneSnapshot(scene), states.at(i));
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    }
    QCOMPARE(sceneSnapshot(scene), states.first());
    QCOMPARE(cabinetsOn(scene), 0);
    for (int i = 1; i < states.size(); ++i) {
        QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(sceneSnapshot(scene), states.at(i));
    }

    // Saved as a project and opened again: the same scene.
    const QString saved = sceneSnapshot(scene);
    const QString folder = m_env->folder(QStringLiteral("session"));
    chosen = folder + QStringLiteral("/session.srcx");
    window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(window->toolTabs()->projectPage()->saveAsButton(), Qt::LeftButton);
    QVERIFY2(QFileInfo::exists(chosen), qPrintable(manager->lastError()));
    editor->clearScreens();
    QTest::mouseClick(window->toolTabs()->projectPage()->openButton(), Qt::LeftButton);
    QCOMPARE(editor->screenCount(), 2);
    ScreenScene *reopened = nullptr;
    for (SceneView *each : editor->views()) {
        if (each->scene()->getScreenName() == QStringLiteral("屏幕 2"))
            reopened = each->scene();
    }
    QVERIFY(reopened);
    QCOMPARE(sceneSnapshot(reopened), saved);

    editor.reset();
    window.reset();
}

void TestMainWindowEditing::viewBoxTurnsTheCurrentScreen()
{
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    SceneView *one = w.editor->createSceneView(0, QString(), true);
    QTest::mouseClick(w.window->screenTabWidget()->addButton(), Qt::LeftButton);
    SceneView *two = w.editor->currentView();
    QVERIFY(two != one);

    // The back view from the edit page's box by keyboard: the current
    // screen turns, the other stays.
    w.window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    ComboBoxEx *box = w.window->toolTabs()->viewComboBox();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), 1);
    QVERIFY(!two->viewModeisFront());
    QVERIFY(one->viewModeisFront());
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->currentIndex(), 0);
    QVERIFY(two->viewModeisFront());
    // The first screen turned on its own tab.
    QTabBar *bar = w.window->screenTabWidget()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    QCOMPARE(w.editor->currentView(), one);
    QTest::keyClick(box, Qt::Key_Down);
    QVERIFY(!one->viewModeisFront());
    QVERIFY(two->viewModeisFront());
}

void TestMainWindowEditing::alignmentDialogFollowsTheSelection()
{
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    SceneView *view = w.editor->createSceneView(0, QString(), true);
    CabinetControl *a = placeCabinet(view->scene(), QPointF(300, 250));
    CabinetControl *b = placeCabinet(view->scene(), QPointF(600, 300));
    view->view()->centerOn(QPointF(320, 270));
    QTest::mouseClick(view->view()->viewport(), Qt::LeftButton, Qt::NoModifier, w.at(view, QPointF(320, 270)));
    QVERIFY(a->isSelected() && !b->isSelected());

    // Opened with one cabinet selected: nothing to align.
    QTest::mouseClick(view->toolButton(QStringLiteral("AlignmentToolButton")), Qt::LeftButton);
    QDialog *dialog = w.editing->alignmentDialog();
    QVERIFY(dialog && dialog->isVisible());
    const QStringList names{"LeftAlignPushBtn", "RightAlignPushBtn", "TopAlignPushBtn",
                            "BottomAlignPushBtn", "VercenterAlignPushBtn", "HorcenterAlignPushBtn"};
    for (const QString &name : names) {
        QPushButton *button = dialog->findChild<QPushButton *>(name);
        QVERIFY2(button && !button->isEnabled(), qPrintable(name));
    }
    // A second cabinet selected while it stays open: the buttons wake.
    QTest::keyClick(w.window, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(a->isSelected() && b->isSelected());
    for (const QString &name : names)
        QVERIFY2(dialog->findChild<QPushButton *>(name)->isEnabled(), qPrintable(name));
    const int steps = view->scene()->undoStack()->count();
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("TopAlignPushBtn")), Qt::LeftButton);
    QCOMPARE(b->scenePos(), QPointF(600, 250));
    QCOMPARE(a->scenePos(), QPointF(300, 250));
    QCOMPARE(view->scene()->undoStack()->count(), steps + 1);
    QTest::keyClick(w.window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(b->scenePos(), QPointF(600, 300));
}

void TestMainWindowEditing::openAlignmentDialogFollowsALanguageSwitch()
{
    UserDriving::ContextMarking english("CabinetsAlignmentDialog");
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    SceneView *view = w.editor->createSceneView(0, QString(), true);
    QTest::mouseClick(view->toolButton(QStringLiteral("AlignmentToolButton")), Qt::LeftButton);
    QDialog *dialog = w.editing->alignmentDialog();
    QVERIFY(dialog && dialog->isVisible());
    auto *title = dialog->findChild<QLabel *>(QStringLiteral("CabinetsAlignmentLabel"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("对齐方式"));

    QCoreApplication::installTranslator(&english);
    const auto back = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
    w.window->updateLanguage();
    QCOMPARE(title->text(), QStringLiteral("EN:对齐方式"));
    QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("TopAlignPushBtn"))->toolTip(),
             QStringLiteral("EN:顶端对齐"));
}

void TestMainWindowEditing::batchCabinetDialogFollowsALanguageSwitch()
{
    UserDriving::ContextMarking english("AddCabinetsDialog");
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    // Runs the palette's batch dialog and gives back the title it showed.
    const auto shownTitle = [&] {
        QString title;
        QTimer::singleShot(0, w.window, [&] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                title = dialog->windowTitle();
                dialog->reject();
            }
        });
        ScreenCreateParam param;
        const bool accepted = w.editing->palette()->runAddCabinetsDialog(&param);
        return accepted ? QString() : title;
    };
    QCOMPARE(shownTitle(), QStringLiteral("批量添加"));

    QCoreApplication::installTranslator(&english);
    const auto back = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
    w.window->updateLanguage();
    QCOMPARE(shownTitle(), QStringLiteral("EN:批量添加"));
}

void TestMainWindowEditing::colourPageFollowsSelectionAndTabs()
{
    QTemporaryDir caps;
    QFile cap(caps.filePath(QStringLiteral("m4355.xml")));
    QVERIFY(cap.open(QIODevice::WriteOnly));
    cap.write("<DeviceCapability>\n  <Name>M4355</Name>\n  <ModelID>4355</ModelID>\n  <DeviceType>0</DeviceType>\n"
              "  <sendProperty><NetPortCount>4</NetPortCount></sendProperty>\n</DeviceCapability>\n");
    cap.close();
    QVERIFY(DeviceCapabilityCollection::createInstance(caps.path()));
    const auto dropCaps = qScopeGuard([] { DeviceCapabilityCollection::deleteInstance(); });
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    SceneView *one = w.editor->createSceneView(0, QString(), true);
    // The window's colour page over the device panel's one planned card.
    w.devices->addOfflineDevice({{QStringLiteral("A1"), QStringLiteral("M4355"), QStringLiteral("4355"), QStringLiteral("1")}});
    QCOMPARE(w.devices->currentDevices().size(), 1);
    QVERIFY(w.window->findChild<ColourTab *>());
    ColourTab &colour = *w.window->findChild<ColourTab *>();
    colour.setAllSenderIsOnline(true);
    CabinetControl *a = placeWiredCabinet(one->scene(), QPointF(300, 250), 0, 0);
    CabinetControl *b = placeWiredCabinet(one->scene(), QPointF(600, 250), 0, 1);
    QCheckBox *wholeScreen = colour.colourPanel()->screenAdjustCheckBox();
    QWidget *viewport = one->view()->viewport();
    // A click at a canvas point brought to the middle of the view.
    auto clickAt = [&](const QPointF &point) {
        one->view()->centerOn(point);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, w.at(one, point));
    };
    auto untick = [&] {
        QVERIFY(wholeScreen->isEnabled() && wholeScreen->isChecked());
        QTest::mouseClick(wholeScreen, Qt::LeftButton, Qt::NoModifier, QPoint(6, wholeScreen->height() / 2));
        QVERIFY(!wholeScreen->isChecked());
    };

    // A selected cabinet offers the choice; unticked, its card alone is adjusted.
    clickAt(QPointF(320, 270)); // beside the centre handle
    QVERIFY(a->isSelected());
    untick();
    QCOMPARE(colour.cabinetTargets(), QList<CabinetInfo *>{a->cabinetInfo()});
    // Nothing selected: the whole screen, without the choice.
    clickAt(QPointF(2000, 2000));
    QVERIFY(!a->isSelected());
    QVERIFY(wholeScreen->isChecked() && !wholeScreen->isEnabled());
    QCOMPARE(colour.cabinetTargets().size(), 2);
    clickAt(QPointF(620, 270));
    QVERIFY(b->isSelected());
    untick();
    QCOMPARE(colour.cabinetTargets(), QList<CabinetInfo *>{b->cabinetInfo()});

    // Another, empty screen: the whole screen, nothing in it; back by the
    // tab bar to the screen with its port's cabinets selected: the choice.
    QTest::mouseClick(w.window->screenTabWidget()->addButton(), Qt::LeftButton);
    QVERIFY(colour.cabinetTargets().isEmpty());
    QVERIFY(!wholeScreen->isEnabled());
    // Port 0 of the card pressed in the drawer.
    QCOMPARE(w.window->deviceDrawer()->drawerItemList().size(), 1);
    DrawerItem *item = w.window->deviceDrawer()->drawerItemList().first();
    item->expandButton()->click();
    auto *grid = qobject_cast<OfflinePortItemContentFrame *>(item->getItem());
    QVERIFY(grid);
    QTest::mouseClick(grid->lsOfflinePortItems().at(0)->portButton(), Qt::LeftButton);
    QTabBar *bar = w.window->screenTabWidget()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    QCOMPARE(w.editor->currentView(), one);
    QVERIFY(a->isSelected() && b->isSelected());
    QVERIFY(wholeScreen->isEnabled());
}

void TestMainWindowEditing::frameHiddenWhileAPackageIsChosen()
{
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    SceneView *view = w.editor->createSceneView(0, QString(), true);
    placeWiredCabinet(view->scene(), QPointF(100, 100), 0, 0);
    QCOMPARE(view->scene()->getDeviceList().size(), 1);
    DeviceControl *frame = view->scene()->getDeviceList().first();
    view->scene()->setCurrDeviceItem(frame);
    frame->setVisible(true);

    // Palette add button, library dialog, its add button, the cabinet
    // editor, the package switch and the browse button: the file dialog
    // opens with the frame hidden, and the frame returns after it.
    int hiddenDuringChoice = -1;
    int shownAfterChoice = -1;
    onModal<CabinetManageFrame>([&](CabinetManageFrame *library) {
        onModal<CabinetEditFrame>([&](CabinetEditFrame *edit) {
            if (!edit->packageSwitch()->isChecked()) {
                edit->packageSwitch()->setFocus();
                QTest::keyClick(edit->packageSwitch(), Qt::Key_Space);
            }
            onModal<QFileDialog>([&](QFileDialog *files) {
                hiddenDuringChoice = frame->isVisible() ? 0 : 1;
                files->reject();
            });
            QTest::mouseClick(edit->browseButton(), Qt::LeftButton);
            shownAfterChoice = frame->isVisible() ? 1 : 0;
            edit->reject();
        });
        QTest::mouseClick(library->addButton(), Qt::LeftButton);
        library->reject();
    });
    WidgetControllBoard *board = w.window->toolTabs()->editPage()->getControlBoardCabinetsWidget();
    QTest::mouseClick(board->strip()->addButton(), Qt::LeftButton);
    QCOMPARE(hiddenDuringChoice, 1);
    QCOMPARE(shownAfterChoice, 1);
}

// A device frame that was not shown before a package was chosen is not
// shown after it either.
void TestMainWindowEditing::hiddenFrameStaysHiddenAfterAPackageIsChosen()
{
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    SceneView *view = w.editor->createSceneView(0, QString(), true);
    placeWiredCabinet(view->scene(), QPointF(100, 100), 0, 0);
    QCOMPARE(view->scene()->getDeviceList().size(), 1);
    DeviceControl *frame = view->scene()->getDeviceList().first();
    view->scene()->setCurrDeviceItem(frame);
    frame->setVisible(false);

    int shownDuringChoice = -1;
    int shownAfterChoice = -1;
    onModal<CabinetManageFrame>([&](CabinetManageFrame *library) {
        onModal<CabinetEditFrame>([&](CabinetEditFrame *edit) {
            if (!edit->packageSwitch()->isChecked()) {
                edit->packageSwitch()->setFocus();
                QTest::keyClick(edit->packageSwitch(), Qt::Key_Space);
            }
            onModal<QFileDialog>([&](QFileDialog *files) {
                shownDuringChoice = frame->isVisible() ? 1 : 0;
                files->reject();
            });
            QTest::mouseClick(edit->browseButton(), Qt::LeftButton);
            shownAfterChoice = frame->isVisible() ? 1 : 0;
            edit->reject();
        });
        QTest::mouseClick(library->addButton(), Qt::LeftButton);
        library->reject();
    });
    WidgetControllBoard *board = w.window->toolTabs()->editPage()->getControlBoardCabinetsWidget();
    QTest::mouseClick(board->strip()->addButton(), Qt::LeftButton);
    QCOMPARE(shownDuringChoice, 0);
    QCOMPARE(shownAfterChoice, 0);
}

void TestMainWindowEditing::newProjectWithoutConnectedCards()
{
    QTemporaryDir caps;
    struct Cap
    {
        int model;
        const char *send;
    };
    for (const Cap &cap : {Cap{29442, "<CoaxialCount>2</CoaxialCount>"}, Cap{4355, "<NetPortCount>4</NetPortCount>"}}) {
        QFile f(caps.filePath(QStringLiteral("m%1.xml").arg(cap.model)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<DeviceCapability>\n  <Name>M" + QByteArray::number(cap.model) + "</Name>\n  <ModelID>"
                + QByteArray::number(cap.model) + "</ModelID>\n  <DeviceType>0</DeviceType>\n  <sendProperty>"
                + QByteArray(cap.send) + "</sendProperty>\n</DeviceCapability>\n");
    }
    QVERIFY(DeviceCapabilityCollection::createInstance(caps.path()));
    {
        EditingWindow w;
        // The relations a new project brings are the hot-backup workflow's.
        auto *hotBackup = w.window->findChild<MainWindowHotBackup *>();
        QVERIFY(hotBackup);
        auto relationsOf = [hotBackup](const QString &port) {
            QList<BackInfo> list;
            if (const QList<BackInfo *> *held = hotBackup->workflow()->getBackInfoMap().value(port, nullptr))
                for (const BackInfo *relation : *held)
                    list << *relation;
            return list;
        };
        CabinetData type;
        type.setWidth(128);
        type.setHeight(128);
        ScreenCreateParam param;
        param.cabinetFromLibrary = false;
        param.cabinets = {&type};
        param.columns = 4;
        param.rows = 3;

        // Unwired: no card from the builder, so one card of the model, and
        // for the two-coaxial model port 1 backs up port 0.
        param.deviceModelId = 29442;
        w.window->createShow(param);
        QCOMPARE(w.editor->screenCount(), 1);
        QCOMPARE(w.devices->currentDevices().size(), 1);
        DeviceBaseInfo *card = w.devices->currentDevices().first();
        QCOMPARE(card->getDevModelID(), 29442);
        QCOMPARE(card->getCommPortName(), QStringLiteral("A1"));
        QCOMPARE(w.window->deviceDrawer()->drawerItemList().size(), 1);
        QCOMPARE(hotBackup->workflow()->getBackInfoMap().keys(), QStringList{QStringLiteral("A1")});
        QCOMPARE(relationsOf(QStringLiteral("A1")).size(), 1);
        const BackInfo relation = relationsOf(QStringLiteral("A1")).value(0);
        QCOMPARE(relation.mstComName, QStringLiteral("A1"));
        QCOMPARE(relation.slvComName, QStringLiteral("A1"));
        QCOMPARE(int(relation.mstDevice), 0);
        QCOMPARE(int(relation.slvDevice), 0);
        QCOMPARE(int(relation.mstPort), 0);
        QCOMPARE(int(relation.slvPort), 1);

        // Wired: the builder's cards become the drawer's, with no relation.
        param.deviceModelId = 4355;
        param.lineConnectType = 0;
        w.window->createShow(param);
        QVERIFY(!w.devices->currentDevices().isEmpty());
        for (DeviceBaseInfo *each : w.devices->currentDevices())
            QCOMPARE(each->getDevModelID(), 4355);
        QCOMPARE(w.window->deviceDrawer()->drawerItemList().size(), w.devices->currentDevices().size());
        int relations = 0;
        for (const QList<BackInfo *> *list : hotBackup->workflow()->getBackInfoMap())
            relations += list ? list->size() : 0;
        QCOMPARE(relations, 0);
        int wired = 0;
        for (CabinetControl *c : w.editor->currentView()->scene()->cabinets())
            wired += c->cabinetInfo()->isConnected();
        QCOMPARE(wired, 12);
    }
    DeviceCapabilityCollection::deleteInstance();
}

// The wizard as the start page prepares it, offline, over a window that still
// shows the last project: whatever the wizard hands over, the last project's
// screens and cards are gone, the first tab is "屏幕 1" and one card of the
// chosen model is planned; only the quick mode builds a block.
void TestMainWindowEditing::newProjectFromTheWizard_data()
{
    QTest::addColumn<bool>("quick");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("cabinets");
    QTest::newRow("library mode") << false << true << 0;
    QTest::newRow("quick mode") << true << true << 6;
    QTest::newRow("quick mode without a type") << true << false << 0;
}

void TestMainWindowEditing::newProjectFromTheWizard()
{
    QFETCH(bool, quick);
    QFETCH(bool, typed);
    QFETCH(int, cabinets);
    QTemporaryDir caps;
    QFile cap(caps.filePath(QStringLiteral("m4355.xml")));
    QVERIFY(cap.open(QIODevice::WriteOnly));
    cap.write("<DeviceCapability>\n  <Name>M4355</Name>\n  <ModelID>4355</ModelID>\n  <DeviceType>0</DeviceType>\n"
              "  <sendProperty><NetPortCount>4</NetPortCount></sendProperty>\n</DeviceCapability>\n");
    cap.close();
    QVERIFY(DeviceCapabilityCollection::createInstance(caps.path()));
    const auto dropCaps = qScopeGuard([] { DeviceCapabilityCollection::deleteInstance(); });
    {
        EditingWindow w;
        // The last project: a wired block on its first screen, a second
        // screen and its planned cards.
        CabinetData old;
        old.setWidth(128);
        old.setHeight(128);
        ScreenCreateParam last;
        last.cabinetFromLibrary = false;
        last.cabinets = {&old};
        last.columns = 5;
        last.rows = 5;
        last.lineConnectType = 0;
        last.deviceModelId = 4355;
        w.window->createShow(last);
        w.editor->addScreen(2, QString(), QStringLiteral("屏幕 2"));
        QCOMPARE(w.editor->screenCount(), 2);
        QCOMPARE(cabinetsOn(w.editor->viewAt(0)->scene()), 25);

        // The start page's preparation, with the documents folder it proposes.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        CreateProjectForm form;
        form.setProjectName(QString());
        form.setProjectPath(documents);
        form.setAutoLine(false);
        form.setOnLineEnable(false);
        form.updateCoopComboxData();
        QCOMPARE(form.isSmartMode(), true);
        if (!quick)
            QTest::mouseClick(form.modeButton(), Qt::LeftButton);
        QCOMPARE(form.isSmartMode(), quick);
        form.modelBox()->setCurrentText(QStringLiteral("M4355"));
        form.sizeFrame()->columnBox()->setValue(3);
        form.sizeFrame()->rowBox()->setValue(2);
        if (!typed)
            form.selectionFrame()->typeBox()->setCurrentIndex(-1);
        QTest::mouseClick(form.acceptButton(), Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.getcreateParam().projectFile, documents + QStringLiteral("/工程.srcx"));

        w.window->createShow(form.getcreateParam());
        QCOMPARE(w.editor->screenCount(), 1);
        QCOMPARE(w.window->screenTabWidget()->count(), 1);
        QCOMPARE(w.window->screenTabWidget()->tabText(0), QStringLiteral("屏幕 1"));
        QCOMPARE(cabinetsOn(w.editor->currentView()->scene()), cabinets);
        QCOMPARE(w.devices->currentDevices().size(), 1);
        QCOMPARE(w.devices->currentDevices().first()->getDevModelID(), 4355);
        QCOMPARE(w.window->deviceDrawer()->drawerItemList().size(), 1);
    }
}

// A 3 x 3 block drawn from the palette with the pointer, then a click on one
// of its cabinets without moving: the block stays where it was drawn, on the
// grid, and no placing preview stays on the canvas.
void TestMainWindowEditing::batchPreviewShowsTheWholeBlock_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("2 x 1") << 2 << 1;
    QTest::newRow("1 x 3") << 1 << 3;
    QTest::newRow("4 x 3") << 4 << 3;
    QTest::newRow("1 x 1") << 1 << 1;
}

// The preview of a block from the add-cabinets dialog covers every cabinet
// of it, cell by cell, where the click then puts them.
void TestMainWindowEditing::batchPreviewShowsTheWholeBlock()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    w.editor->createSceneView(0, QString(), true);
    SceneView *view = w.editor->currentView();
    ScreenScene *scene = view->scene();
    scene->setMaxCabinetsCountPerScreen(2500);
    CabinetData type;
    type.setWidth(128);
    type.setHeight(96);
    type.setFactory(QStringLiteral("Maker"));
    type.setCabinet(QStringLiteral("P3"));
    w.editing->palette()->createCabinetToolBar({&type});
    w.editing->palette()->runAddCabinetsDialog = [&](ScreenCreateParam *param) {
        param->cabinets = {w.editing->palette()->projectTypes().first()};
        param->columns = columns;
        param->rows = rows;
        return true;
    };
    w.window->slot_addRowCabinetClicked();
    QCOMPARE(scene->sceneMode(), SceneModeAddCabinets);
    QWidget *viewport = view->view()->viewport();
    const QPoint at = w.at(view, QPointF(400, 300));
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    const QPointF pointer = view->view()->mapToScene(at);
    OpacityControl *preview = scene->opacityControl();
    QTRY_VERIFY(preview->isVisible());
    // The pointer at the centre of the first cabinet.
    const QRectF shown = preview->sceneBoundingRect();
    QCOMPARE(shown.size(), QSizeF(columns * 128.0, rows * 96.0));
    QCOMPARE(shown.topLeft(), pointer - QPointF(64, 48));
    // Each cell's lines are drawn: a line of dark pixels on every border
    // between two cabinets of the block.
    QImage picture(shown.size().toSize() + QSize(1, 1), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        QStyleOptionGraphicsItem option;
        preview->paint(&painter, &option, nullptr);
    }
    const auto dark = [&picture](int x, int y) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (picture.rect().contains(x + dx, y + dy) && qGray(picture.pixel(x + dx, y + dy)) < 128)
                    return true;
            }
        }
        return false;
    };
    for (int c = 1; c < columns; ++c)
        QVERIFY2(dark(c * 128, rows * 96 / 2 + 5), qPrintable(QStringLiteral("column border %1").arg(c)));
    for (int r = 1; r < rows; ++r)
        QVERIFY2(dark(64 + 7, r * 96), qPrintable(QStringLiteral("row border %1").arg(r)));

    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(cabinetsOn(scene), columns * rows);
    QRectF placed;
    for (CabinetControl *c : scene->cabinets()) {
        if (c->scene() == scene)
            placed |= QRectF(c->scenePos(), QSizeF(c->cabinetInfo()->getWidth(), c->cabinetInfo()->getHeight()));
    }
    // Cabinets lie on whole pixels: the nearest ones.
    QCOMPARE(placed.size(), shown.size());
    QVERIFY2(qAbs(placed.x() - shown.x()) <= 0.5 && qAbs(placed.y() - shown.y()) <= 0.5,
             qPrintable(QStringLiteral("placed at %1,%2, shown at %3,%4")
                            .arg(placed.x()).arg(placed.y()).arg(shown.x()).arg(shown.y())));
}

void TestMainWindowEditing::clickOnADrawnBlockKeepsItInPlace()
{
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    w.editor->createSceneView(0, QString(), true);
    SceneView *view = w.editor->currentView();
    ScreenScene *scene = view->scene();
    scene->setMaxCabinetsCountPerScreen(2500);
    CabinetData type;
    type.setWidth(100);
    type.setHeight(100);
    type.setFactory(QStringLiteral("Maker"));
    type.setCabinet(QStringLiteral("P1"));
    w.editing->palette()->createCabinetToolBar({&type});
    QCOMPARE(w.editing->palette()->buttons().size(), 1);
    QTest::mouseClick(w.editing->palette()->buttons().first(), Qt::LeftButton);
    QCOMPARE(scene->sceneMode(), SceneModeAddCabinets);

    QWidget *viewport = view->view()->viewport();
    const QPoint from = w.at(view, QPointF(350, 250));
    const QPoint to = w.at(view, QPointF(560, 460));
    // The pointer comes over the canvas, then drags the block open.
    auto move = [viewport](const QPoint &pos, Qt::MouseButtons held) {
        QMouseEvent event(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    move(from - QPoint(30, 30), Qt::NoButton);
    move(from, Qt::NoButton);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 4; ++i)
        move(from + (to - from) * i / 4, Qt::LeftButton);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    QCOMPARE(cabinetsOn(scene), 9);
    auto places = [scene] {
        QStringList list;
        for (CabinetControl *c : scene->cabinets()) {
            if (c->scene() == scene)
                list << QStringLiteral("%1,%2").arg(c->scenePos().x()).arg(c->scenePos().y());
        }
        list.sort();
        return list;
    };
    const QStringList drawn = places();

    // The click on a cabinet of the block, without a move between press and
    // release.
    const QPoint middle = w.at(view, QPointF(415, 380));
    move(middle, Qt::NoButton);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, middle);
    QCOMPARE(cabinetsOn(scene), 9);
    QCOMPARE(places(), drawn);
    QVERIFY(!scene->opacityControl()->isVisible());
    // The click picked the cabinet under the pointer.
    QCOMPARE(scene->sceneMode(), SceneModeNormal);
    const QList<QGraphicsItem *> picked = scene->selectedItems();
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.first()->type(), int(EditorItem::Cabinet));
    QVERIFY(picked.first()->sceneBoundingRect().contains(QPointF(415, 380)));
}

void TestMainWindowEditing::screensReadFromTheCardsAreTheLastSent()
{
    EditingWindow w;
    DeviceBaseInfo card(4355, QStringLiteral("A1"), 0, true, 4);
    w.devices->setPublishedDevices({&card});
    ScreenDataInEditZone zone;
    zone.uuid = QUuid::createUuid();
    zone.devicePoints.insert(&card, QPoint(0, 0));
    for (int i = 0; i < 2; ++i) {
        auto *cabinet = new CabinetInfo;
        cabinet->setWidth(128);
        cabinet->setHeight(128);
        cabinet->setPositionX(100 + 128 * i);
        cabinet->setPositionY(100);
        cabinet->setDeviceinfo(&card);
        cabinet->setUnPortID(0);
        cabinet->setUnConnectID(quint16(i));
        zone.cabinets.append(cabinet);
    }
    w.editor->setHardwareScreensSource([&zone] { return QList<ScreenDataInEditZone *>{&zone}; });
    ChangeCabinetManager::getInstace()->deleteAllCabientInf();
    QVERIFY(w.window->createScreenShow());
    QCOMPARE(w.editor->screenCount(), 1);
    QCOMPARE(ChangeCabinetManager::getInstace()->lastCabinets(&card).size(), 2);
    // The screens as the send collects them differ in nothing from the record.
    const EditorCommonFunction::CabinetMap now =
        EditorCommonFunction::getAllCabinetByAllDeviceInf(w.editor->views(), {&card}, true, true);
    QList<CabinetInfo *> changed;
    QVERIFY(now.value(&card));
    QVERIFY(ChangeCabinetManager::getInstace()->getChangeCabinetKinds(&card, *now.value(&card), changed).isEmpty());
    CommonFunction::deleteCabinetMap(now);
    qDeleteAll(zone.cabinets);
    ChangeCabinetManager::deleteInstace();
}

// Two screens, each with a cabinet at its own place, the second current with
// its cabinet picked; a screen's close button and "是": the panel shows what
// the screen left current has selected, never a cabinet of the removed one.
void TestMainWindowEditing::panelFollowsTheScreenLeftAfterARemoval_data()
{
    QTest::addColumn<bool>("firstPicked");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("shownX"); // -1: the canvas frame instead
    QTest::newRow("the current one, nothing picked on the other") << false << 1 << -1;
    QTest::newRow("the current one, a cabinet picked on the other") << true << 1 << 300;
    QTest::newRow("the other one") << true << 0 << 600;
}

void TestMainWindowEditing::panelFollowsTheScreenLeftAfterARemoval()
{
    QFETCH(bool, firstPicked);
    QFETCH(int, removed);
    QFETCH(int, shownX);
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    auto *cabinetPanel = w.window->findChild<CabinetPropertyFrame *>();
    auto *canvasPanel = w.window->findChild<CanvasPropertyFrame *>();
    QVERIFY(cabinetPanel && canvasPanel);
    SceneView *one = w.editor->createSceneView(0, QString(), true);
    placeWiredCabinet(one->scene(), QPointF(300, 250), 0, 0);
    auto pick = [&w](SceneView *view, const QPointF &point) {
        view->view()->centerOn(point);
        QTest::mouseClick(view->view()->viewport(), Qt::LeftButton, Qt::NoModifier, w.at(view, point));
        QCOMPARE(view->scene()->getSelectedCabinetsInCurrScreen().size(), 1);
    };
    if (firstPicked)
        pick(one, QPointF(320, 270));
    QTest::mouseClick(w.window->screenTabWidget()->addButton(), Qt::LeftButton);
    SceneView *two = w.editor->currentView();
    QVERIFY(two != one);
    placeWiredCabinet(two->scene(), QPointF(600, 250), 0, 0);
    pick(two, QPointF(620, 270));
    QVERIFY(cabinetPanel->frameCabinetInfo()->isVisibleTo(w.window));
    QCOMPARE(cabinetPanel->getPostionX(), 600);

    MessageBoxAnswer answer;
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    QTabBar *bar = w.window->screenTabWidget()->tabBar();
    QWidget *close = bar->tabButton(removed, QTabBar::RightSide);
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
    QTRY_COMPARE(w.editor->screenCount(), 1);
    QCOMPARE(answer.texts.size(), 1);

    if (shownX < 0) {
        QVERIFY(!cabinetPanel->frameCabinetInfo()->isVisibleTo(w.window));
        QVERIFY(canvasPanel->isVisibleTo(w.window));
    } else {
        QVERIFY(cabinetPanel->frameCabinetInfo()->isVisibleTo(w.window));
        QVERIFY(!canvasPanel->isVisibleTo(w.window));
        QCOMPARE(cabinetPanel->getPostionX(), shownX);
    }
}

namespace {

enum Gesture { ClickOnAGroup, ClickOnALooseCabinet, RubberBandOverLooseCabinets, RubberBandOverBoth,
               WheelInToTheLimit, WheelOutToTheLimit, WheelOneStepIn };

// A group of two cabinets at (300, 250) and (428, 250) and two loose ones at
// (800, 250) and (928, 250), none picked.
void placeGroupAndLooseCabinets(SceneView *view)
{
    ScreenScene *scene = view->scene();
    CabinetControl *a = placeCabinet(scene, QPointF(300, 250));
    CabinetControl *b = placeCabinet(scene, QPointF(428, 250));
    placeCabinet(scene, QPointF(800, 250));
    placeCabinet(scene, QPointF(928, 250));
    a->setSelected(true);
    b->setSelected(true);
    scene->updateSelectedItems(false);
    view->setGroup();
    scene->clearSelection();
}

enum LockedFrom { LockedFromToolBar, LockedFromCtrlV, LockedFromCanvasMenu, LockedFromCabinetMenu };

// Right-clicks the canvas at the scene point and, in the menu it shows,
// clicks the entry with that text as a user does; false when no menu or no
// enabled entry of that text showed, or the click did not trigger it.
bool clickMenuEntry(SceneView *view, const QPointF &scenePoint, const QString &text)
{
    QWidget *viewport = view->view()->viewport();
    const QPoint at = view->view()->mapFromScene(scenePoint);
    bool triggered = false;
    // Runs inside the menu's own loop; dropped unfired when no menu opens.
    QTimer inMenu;
    inMenu.setSingleShot(true);
    QObject::connect(&inMenu, &QTimer::timeout, viewport, [&] {
        if (!QTest::qWaitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; }))
            return;
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QAction *entry = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text() == text && action->isVisible() && action->isEnabled())
                entry = action;
        }
        if (entry) {
            QSignalSpy spy(entry, &QAction::triggered);
            const QPoint centre = menu->actionGeometry(entry).center();
            QTest::mouseMove(menu, centre);
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, centre);
            triggered = spy.count() == 1;
        }
        if (menu->isVisible())
            menu->close();
    });
    inMenu.start(0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    return triggered;
}

void ctrlWheel(QWidget *viewport, int times, int delta)
{
    const QPoint at = viewport->rect().center();
    for (int i = 0; i < times; ++i) {
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    }
}

} // namespace

// A screen at 1:1 with a group of two cabinets and two loose ones, its tool
// bar last refreshed with nothing picked; after one pointer or wheel gesture
// the tool bar offers what the screen then offers, without any of its
// buttons pressed.
void TestMainWindowEditing::toolBarFollowsThePointer_data()
{
    QTest::addColumn<int>("gesture");
    QTest::addColumn<QStringList>("enabled");
    const QStringList zoom{"ZoominToolButton", "ZoomoutToolButton"};
    const QStringList picked{"CopyToolButton", "DeleteToolButton"};
    QTest::newRow("click on a group") << int(ClickOnAGroup) << picked + zoom + QStringList{"UnGroupToolButton"};
    QTest::newRow("click on a loose cabinet")
        << int(ClickOnALooseCabinet) << picked + zoom + QStringList{"SetGroupToolButton"};
    QTest::newRow("rubber band over loose cabinets")
        << int(RubberBandOverLooseCabinets) << picked + zoom + QStringList{"SetGroupToolButton"};
    QTest::newRow("rubber band over a grouped and a loose cabinet")
        << int(RubberBandOverBoth) << picked + zoom + QStringList{"SetGroupToolButton", "UnGroupToolButton"};
    QTest::newRow("Ctrl+wheel in to the limit")
        << int(WheelInToTheLimit) << QStringList{"ZoomoutToolButton", "RestoreToolButton"};
    QTest::newRow("Ctrl+wheel out to the limit")
        << int(WheelOutToTheLimit) << QStringList{"ZoominToolButton", "RestoreToolButton"};
    QTest::newRow("Ctrl+wheel one step in") << int(WheelOneStepIn) << zoom + QStringList{"RestoreToolButton"};
}

void TestMainWindowEditing::toolBarFollowsThePointer()
{
    QFETCH(int, gesture);
    QFETCH(QStringList, enabled);
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    SceneView *view = w.editor->createSceneView(0, QString(), true);
    ScreenScene *scene = view->scene();
    placeGroupAndLooseCabinets(view);
    QCOMPARE(scene->groups().size(), 1);
    QTest::mouseClick(view->toolButton(QStringLiteral("RestoreToolButton")), Qt::LeftButton);
    QCOMPARE(view->zoomLevel(), 1.0);
    view->updateActions();

    QWidget *viewport = view->view()->viewport();
    auto clickAt = [&](const QPointF &point) {
        view->view()->centerOn(point);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, w.at(view, point));
    };
    switch (Gesture(gesture)) {
    case ClickOnAGroup:
        clickAt(QPointF(320, 270));
        QCOMPARE(scene->getSelectedCabinetsInCurrScreen().size(), 2);
        break;
    case ClickOnALooseCabinet:
        clickAt(QPointF(820, 270));
        QCOMPARE(scene->getSelectedCabinetsInCurrScreen().size(), 1);
        break;
    case RubberBandOverLooseCabinets:
    case RubberBandOverBoth: {
        // From above the first cabinet to below the last one.
        const bool both = gesture == RubberBandOverBoth;
        const QPointF first(both ? 500 : 780, 230), last(both ? 900 : 1080, 400);
        view->view()->centerOn((first + last) / 2);
        const QPoint from = w.at(view, first), to = w.at(view, last);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 4; ++i) {
            const QPoint pos = from + (to - from) * i / 4;
            QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
        QVERIFY(scene->getSelectedCabinetsInCurrScreen().size() >= 2);
        break;
    }
    case WheelInToTheLimit:
        ctrlWheel(viewport, 40, 120);
        QCOMPARE(view->zoomLevel(), 81.0);
        break;
    case WheelOutToTheLimit:
        ctrlWheel(viewport, 31, -120);
        QCOMPARE(view->zoomLevel(), -61.0);
        break;
    case WheelOneStepIn:
        ctrlWheel(viewport, 1, 120);
        QCOMPARE(view->zoomLevel(), 3.0);
        break;
    }

    const QStringList watched{"CopyToolButton",    "DeleteToolButton",  "SetGroupToolButton", "UnGroupToolButton",
                              "ZoominToolButton", "ZoomoutToolButton", "RestoreToolButton"};
    QStringList shown;
    for (const QString &name : watched) {
        if (view->toolButton(name)->isEnabled())
            shown << name;
    }
    QStringList expected = enabled;
    std::sort(expected.begin(), expected.end());
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown.join(QStringLiteral(", ")), expected.join(QStringLiteral(", ")));
    // The clicked group is ungrouped from the tool bar.
    if (gesture == ClickOnAGroup) {
        QTest::mouseClick(view->toolButton(QStringLiteral("UnGroupToolButton")), Qt::LeftButton);
        QVERIFY(scene->groups().isEmpty());
    }
}

// A screen with a group and two loose cabinets, copied, then locked from
// the canvas panel's "禁止编辑": no tool bar button, no key and no context
// menu entry changes it.
void TestMainWindowEditing::lockedScreenKeepsItsCabinets_data()
{
    QTest::addColumn<bool>("selectAll"); // the tool bar's select all first
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("command"); // the button's name, or the menu entry's text
    QTest::newRow("select all and the tool bar's delete") << true << int(LockedFromToolBar) << "DeleteToolButton";
    QTest::newRow("the tool bar's paste") << false << int(LockedFromToolBar) << "PasteToolButton";
    QTest::newRow("Ctrl+V") << false << int(LockedFromCtrlV) << "";
    QTest::newRow("the tool bar's group") << true << int(LockedFromToolBar) << "SetGroupToolButton";
    QTest::newRow("the tool bar's ungroup") << true << int(LockedFromToolBar) << "UnGroupToolButton";
    QTest::newRow("the canvas menu's paste") << false << int(LockedFromCanvasMenu) << "粘贴";
    QTest::newRow("select all and the cabinet menu's delete") << true << int(LockedFromCabinetMenu) << "删除";
}

void TestMainWindowEditing::lockedScreenKeepsItsCabinets()
{
    QFETCH(bool, selectAll);
    QFETCH(int, from);
    QFETCH(QString, command);
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    SceneView *view = w.editor->createSceneView(0, QString(), true);
    ScreenScene *scene = view->scene();
    scene->setMaxCabinetsCountPerScreen(2500);
    placeGroupAndLooseCabinets(view);
    QCOMPARE(scene->groups().size(), 1);
    QTest::keyClick(w.window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(w.editor->clipboard().size(), 4);
    view->view()->centerOn(QPointF(2000, 2000));
    QTest::mouseClick(view->view()->viewport(), Qt::LeftButton, Qt::NoModifier, w.at(view, QPointF(2000, 2000)));
    auto *canvasPanel = w.window->findChild<CanvasPropertyFrame *>();
    QVERIFY(canvasPanel && canvasPanel->isVisibleTo(w.window));
    QCheckBox *lock = canvasPanel->lockBox();
    QTest::mouseClick(lock, Qt::LeftButton, Qt::NoModifier, QPoint(6, lock->height() / 2));
    QVERIFY(lock->isChecked());
    QVERIFY(scene->isLockedMode());
    const QString locked = sceneSnapshot(scene);
    const int steps = scene->undoStack()->count();

    if (selectAll) {
        QTest::mouseClick(view->toolButton(QStringLiteral("SelecteAllToolButton")), Qt::LeftButton);
        QCOMPARE(scene->getSelectedCabinetsInCurrScreen().size(), 4);
    }
    switch (from) {
    case LockedFromCtrlV:
        QTest::keyClick(w.window, Qt::Key_V, Qt::ControlModifier);
        break;
    case LockedFromToolBar: {
        // Offered no more; a click where it is still changes nothing.
        QToolButton *button = view->toolButton(command);
        QVERIFY(!button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    }
    case LockedFromCanvasMenu:
        // Empty canvas, away from the cabinets: the paste would put the copy there.
        QVERIFY(clickMenuEntry(view, QPointF(2000, 2000), command));
        break;
    case LockedFromCabinetMenu:
        // A right click on a picked loose cabinet opens no menu at all.
        view->view()->centerOn(QPointF(864, 314));
        QVERIFY(!clickMenuEntry(view, QPointF(864, 314), command));
        break;
    }
    QCOMPARE(sceneSnapshot(scene), locked);
    QCOMPARE(cabinetsOn(scene), 4);
    QCOMPARE(scene->groups().size(), 1);
    QCOMPARE(scene->undoStack()->count(), steps);
    QVERIFY(scene->isLockedMode());
    QVERIFY(lock->isChecked());
    if (from == LockedFromToolBar) {
        // Back to editing (which lets the selection go), the tool bar
        // offers the command again.
        QTest::mouseClick(lock, Qt::LeftButton, Qt::NoModifier, QPoint(6, lock->height() / 2));
        QVERIFY(!scene->isLockedMode());
        if (selectAll)
            QTest::mouseClick(view->toolButton(QStringLiteral("SelecteAllToolButton")), Qt::LeftButton);
        QTRY_VERIFY(view->toolButton(command)->isEnabled());
    }
}

// The last project with a cabinet picked on its screen, then a new project
// whose build gives no cabinet: the right panel shows the new screen's
// canvas, and its fields edit that screen.
void TestMainWindowEditing::newProjectShowsItsOwnPanel_data()
{
    QTest::addColumn<bool>("library");
    QTest::newRow("library mode") << true;
    QTest::newRow("quick mode without a type") << false;
}

void TestMainWindowEditing::newProjectShowsItsOwnPanel()
{
    QFETCH(bool, library);
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    auto *cabinetPanel = w.window->findChild<CabinetPropertyFrame *>();
    auto *canvasPanel = w.window->findChild<CanvasPropertyFrame *>();
    QVERIFY(cabinetPanel && canvasPanel);
    SceneView *last = w.editor->createSceneView(0, QString(), true);
    placeWiredCabinet(last->scene(), QPointF(300, 250), 0, 0);
    last->view()->centerOn(QPointF(320, 270));
    QTest::mouseClick(last->view()->viewport(), Qt::LeftButton, Qt::NoModifier, w.at(last, QPointF(320, 270)));
    QVERIFY(cabinetPanel->frameCabinetInfo()->isVisibleTo(w.window));

    ScreenCreateParam param;
    param.cabinetFromLibrary = library;
    param.columns = 3;
    param.rows = 2;
    w.window->createShow(param);
    QCOMPARE(w.editor->screenCount(), 1);
    SceneView *view = w.editor->currentView();
    QCOMPARE(cabinetsOn(view->scene()), 0);
    QVERIFY(!cabinetPanel->frameCabinetInfo()->isVisibleTo(w.window));
    QVERIFY(canvasPanel->isVisibleTo(w.window));
    // The name typed into the panel is the new screen's.
    LineEditEx *name = canvasPanel->screenNameField();
    QCOMPARE(name->text(), QStringLiteral("屏幕 1"));
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Front"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(view->scene()->getScreenName(), QStringLiteral("Front"));
    QCOMPARE(w.window->screenTabWidget()->tabText(0), QStringLiteral("Front"));
}

// Cabinets that belong to no device: the tab's disconnect and reverse
// buttons change nothing on them and say so, naming what works instead
// where a line joins them;
// their line selected alone is broken or turned round.
void TestMainWindowEditing::devicelessCabinetsSayHowToRewire_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("message");
    const QString breakHint = QStringLiteral("选中的箱体不属于任何设备；要断开它们之间的连线，请选中连线");
    const QString reverseHint = QStringLiteral("选中的箱体不属于任何设备；要反转它们之间的连线，请选中一条连线");
    // A loose cabinet has no line to choose instead.
    QTest::newRow("disconnect, one loose cabinet")
        << "disconnect" << "loose" << QStringLiteral("所选箱体没有连线，也没有连接到设备的输出口，没有可删除的连接。");
    QTest::newRow("disconnect, a chain's cabinets") << "disconnect" << "chain" << breakHint;
    QTest::newRow("reverse, one loose cabinet") << "reverse" << "loose" << reverseHint;
    QTest::newRow("reverse, a chain's cabinets") << "reverse" << "chain" << reverseHint;
    QTest::newRow("disconnect, the chain's line") << "disconnect" << "line" << QString();
    QTest::newRow("reverse, the chain's line") << "reverse" << "line" << QString();
}

void TestMainWindowEditing::devicelessCabinetsSayHowToRewire()
{
    QFETCH(QString, button);
    QFETCH(QString, selection);
    QFETCH(QString, message);
    EditingWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    SceneView *view = w.editor->createSceneView(0, QString(), true);
    ScreenScene *scene = view->scene();
    CabinetControl *a = placeCabinet(scene, QPointF(0, 0));
    CabinetControl *b = placeCabinet(scene, QPointF(128, 0));
    CabinetControl *loose = placeCabinet(scene, QPointF(400, 0));
    auto *line = new LineControl(a, b);
    a->deleteLine(false, true);
    b->deleteLine(true, false);
    scene->undoStack()->push(new AddLineCommand(scene, line, false));
    QVERIFY(!a->getDeviceItem() && !b->getDeviceItem() && !loose->getDeviceItem());
    QCOMPARE(a->getLineOut()->getToCabinet(), b);

    scene->clearSelection();
    if (selection == QLatin1String("loose")) {
        loose->setSelected(true);
    } else if (selection == QLatin1String("chain")) {
        a->setSelected(true);
        b->setSelected(true);
    } else {
        line->setSelected(true);
    }
    const QString before = sceneSnapshot(scene);
    const int steps = scene->undoStack()->count();
    w.window->setStatusBarMsg(QString(), false);

    QAbstractButton *control = nullptr;
    if (button == QLatin1String("disconnect"))
        control = w.window->findChild<EditToolWidget *>()->getBreakConnectionBtn();
    else
        control = w.window->findChild<QAbstractButton *>(QStringLiteral("toolButton_ReversalLine"));
    QVERIFY(control);
    QVERIFY(control->isEnabled());
    QTest::mouseClick(control, Qt::LeftButton);

    if (!message.isEmpty()) {
        QCOMPARE(w.window->statusLabel()->text(), message);
        QCOMPARE(sceneSnapshot(scene), before);
        QCOMPARE(scene->undoStack()->count(), steps);
        return;
    }
    if (button == QLatin1String("disconnect")) {
        QVERIFY(!a->hasLineOut());
        QVERIFY(!b->hasLineIn());
    } else {
        QVERIFY(b->getLineOut());
        QCOMPARE(b->getLineOut()->getToCabinet(), a);
        QVERIFY(!a->hasLineOut());
    }
    scene->undoStack()->undo();
    QCOMPARE(a->getLineOut()->getToCabinet(), b);
}

QTEST_MAIN(TestMainWindowEditing)
#include "test_mainwindowediting.moc"
