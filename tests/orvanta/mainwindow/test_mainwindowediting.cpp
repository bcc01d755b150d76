// The editing of the screens in the real main window: the standard shortcuts
// from key presses on the window, and a whole piece of work from an empty screen
// through palette, wiring, grouping and rotation, back by undo, forward by
// redo, saved as a project and opened again.
#include "projecttestenv.h"
#include "scenefixture.h"
#include "scenesnapshot.h"

#include "editor/cabinetpalette.h"
#include "editor/editorprojectscreens.h"
#include "editor/propertybinding.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowediting.h"
#include "mainwindow/mainwindowproject.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "project/projectmanager.h"

#include "cabinetbutton.h"
#include "kvtabwidget.h"
#include "toolbuttons.h"
#include "projectrecords.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "tablewidgetex.h"

#include <QToolButton>
#include <QUndoStack>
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

} // namespace

class TestMainWindowEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_env.reset(); }
    void shortcutsFromTheWindow();
    void userSession();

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
    ScreenScene::resetProcessState();
    auto window = std::make_unique<MainWindow>(nullptr);
    auto editor = std::make_unique<ScreenEditorArea>(window->screenTabWidget());
    window->setEditorArea(editor.get());
    MainWindowEditing::install(window.get(), editor.get(), nullptr);
    window->resize(1400, 900);
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    SceneView *one = editor->createSceneView(0, QString(), true);
    placeCabinet(one->scene(), QPointF(100, 100));
    placeCabinet(one->scene(), QPointF(228, 100));
    QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(one->scene()->getSelectedCabinetsInCurrScreen().size(), 2);
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(editor->clipboard().size(), 2);

    // A second screen from the tab bar's add button; the copy pastes there.
    QTest::mouseClick(window->screenTabWidget()->addButton(), Qt::LeftButton);
    QCOMPARE(window->screenTabWidget()->count(), 2);
    SceneView *two = editor->currentView();
    QVERIFY(two != one);
    two->scene()->setMaxCabinetsCountPerScreen(2500);
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(cabinetsOn(two->scene()), 2);
    // Undo and redo act on the current screen only, once per key press,
    // also with the focus inside the canvas.
    two->view()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cabinetsOn(two->scene()), 0);
    QCOMPARE(cabinetsOn(one->scene()), 2);
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(cabinetsOn(two->scene()), 2);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(cabinetsOn(two->scene()), 2);

    // Select all and Delete; cut in one tab and paste in the other.
    QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Delete);
    QCOMPARE(cabinetsOn(two->scene()), 0);
    window->screenTabWidget()->setCurrentWidget(one);
    editor->on_currentTableChanged(0);
    QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(cabinetsOn(one->scene()), 0);
    editor->on_currentTableChanged(1);
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(cabinetsOn(two->scene()), 2);
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(cabinetsOn(two->scene()), 2); // cut items paste once

    editor.reset();
    window.reset();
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

    // Back to the empty screen one key press at a time, then forward again.
    // Pattern wiring gives the unwired cabinets their port outside the undo
    // stack, so the block without its wiring keeps port 0 of link A1.
    const char *portKept = "undoing pattern wiring leaves the cabinets' port";
    QCOMPARE(scene->undoStack()->count(), states.size() - 1);
    for (int i = states.size() - 1; i > 0; --i) {
        if (i == 1)
            QEXPECT_FAIL("", portKept, Continue);
        QCOMPARE(sceneSnapshot(scene), states.at(i));
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    }
    QCOMPARE(sceneSnapshot(scene), states.first());
    QCOMPARE(cabinetsOn(scene), 0);
    // The redone grouping leaves the members' rotation centres where they
    // were, where the grouping itself moved them to the group's centre.
    const char *centresKept = "redoing a grouping keeps the members' own rotation centres";
    for (int i = 1; i < states.size(); ++i) {
        QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
        if (i == 1)
            QEXPECT_FAIL("", portKept, Continue);
        if (i >= 3)
            QEXPECT_FAIL("", centresKept, Continue);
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

QTEST_MAIN(TestMainWindowEditing)
#include "test_mainwindowediting.moc"
