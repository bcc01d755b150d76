// The property page's canvas panel and the colour page's gamut panel in the
// program's assembled window, driven through their own controls; the page
// follows the current screen and what is left of its selection.
#include "mainwindow/programassembly.h"

#include "colourgamut/colourgamutdialog.h"
#include "colourgamut/colourgamutwidget.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/mainwindow.h"
#include "panels/cabinetpropertyframe.h"
#include "panels/canvaspropertyframe.h"
#include "startup/appguider.h"

#include "assembledprogram.h"
#include "scenefixture.h"

#include "elidingcontrols.h"
#include "kvtabwidget.h"
#include "inputcontrols.h"
#include "tablewidgetex.h"
#include "programfolder.h"
#include "systemconfig.h"
#include "systemconfigloader.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabBar>
#include <QtTest>

class TestAssemblyPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void canvasEditsReachTheCurrentScreen_data();
    void canvasEditsReachTheCurrentScreen();
    void canvasShowsTheScreenThatBecomesCurrent();
    void renameFromTheCanvasPanel();
    void gamutPresetsOfTheCurrentScreen();
    void canvasMenuPropertyShowsTheScreensValues();
    void canvasMenuShrinkCollapsesAndOpensThePanels();
    void rightPagesAreDarkBelowTheirContent_data();
    void rightPagesAreDarkBelowTheirContent();
    void panelsLeaveTheOldScreensSelection_data();
    void panelsLeaveTheOldScreensSelection();
    void groupingLeavesTheCabinetsPanel();
    void deletedCabinetsLeaveTheirPanel_data();
    void deletedCabinetsLeaveTheirPanel();
    void lockBoxTellsWhetherTheScreenIsLocked_data();
    void lockBoxTellsWhetherTheScreenIsLocked();

private:
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_program.window()->editorArea()); }
    CanvasPropertyFrame *canvas() const { return m_program.window()->findChild<CanvasPropertyFrame *>(); }
    CabinetPropertyFrame *cabinetPanel() const { return m_program.window()->findChild<CabinetPropertyFrame *>(); }
    // Two screens, the first one current.
    void twoScreens();
    // A new current screen with two cabinets side by side at (100, 100).
    SceneView *screenWithTwoCabinets();
    // A click on the canvas at a place of its scene, as a user picks.
    void click(SceneView *view, const QPointF &point);
    // What the property page shows: "canvas <name>", "cabinet", "group" or
    // "nothing", with " and test picture" when the test picture row shows.
    QString pageShows() const;

    QTemporaryDir m_home;
    AssembledProgram m_program;
};

void TestAssemblyPanels::initTestCase()
{
    QVERIFY(m_home.isValid());
    ProgramStart::useHome(m_home);
    QVERIFY(ProgramStart::configureLanguage(SYS_LANG_ZH_CN));
    Startup::setProgramFolder(m_home.filePath(QStringLiteral("program")));
    QVERIFY(m_program.start());
    QVERIFY(m_program.window());
    m_program.window()->show();
    QVERIFY(canvas());
}

void TestAssemblyPanels::cleanupTestCase()
{
    m_program.stopTurningDownQuestions();
}

void TestAssemblyPanels::rightPagesAreDarkBelowTheirContent_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("properties") << QStringLiteral("PropertyTabWidgetScrollArea");
    QTest::newRow("colour") << QStringLiteral("ColorTabWidgetScrollArea");
    QTest::newRow("advanced") << QStringLiteral("AdvanceTabWidgetScrollArea");
}

// Each page of the right panel is the panel's dark grey where its content
// ends, not a light block under it.
void TestAssemblyPanels::rightPagesAreDarkBelowTheirContent()
{
    QFETCH(QString, page);
    auto *area = m_program.window()->findChild<QScrollArea *>(page);
    QVERIFY(area);
    area->resize(area->width(), 1400);
    const QImage shown = area->grab().toImage();
    QVERIFY(!shown.isNull());
    const QColor bottom = shown.pixelColor(shown.width() / 2, shown.height() - 4);
    QVERIFY2(bottom.lightness() < 100, qPrintable(bottom.name()));
}

void TestAssemblyPanels::twoScreens()
{
    TableWidgetEx *tabs = m_program.window()->screenTabWidget();
    while (tabs->count() < 2)
        editor()->on_notifyAddTable();
    tabs->setCurrentIndex(0);
    QCOMPARE(editor()->currentView(), editor()->viewAt(0));
}

void TestAssemblyPanels::canvasEditsReachTheCurrentScreen_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("grid width") << QStringLiteral("width");
    QTest::newRow("grid height") << QStringLiteral("height");
    QTest::newRow("grid colour") << QStringLiteral("colour");
    QTest::newRow("lock") << QStringLiteral("lock");
}

void TestAssemblyPanels::canvasEditsReachTheCurrentScreen()
{
    QFETCH(QString, control);
    twoScreens();
    CanvasPropertyFrame *panel = canvas();
    ScreenScene *scene = editor()->currentView()->scene();
    if (control == QLatin1String("width") || control == QLatin1String("height")) {
        SpinBoxEx *box = control == QLatin1String("width") ? panel->gridWidthBox() : panel->gridHeightBox();
        const int value = box->value() == 37 ? 38 : 37;
        box->setFocus();
        QLineEdit *edit = box->findChild<QLineEdit *>();
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(value));
        QTest::keyClick(box, Qt::Key_Enter);
        QCOMPARE(control == QLatin1String("width") ? scene->moveWidthValue() : scene->moveHeightValue(), value);
    } else if (control == QLatin1String("colour")) {
        const QColor chosen = scene->gridColor() == QColor(Qt::red) ? QColor(Qt::green) : QColor(Qt::red);
        panel->setColourChooser([chosen](const QColor &, QWidget *) { return chosen; });
        QTest::mouseClick(panel->gridColorButton(), Qt::LeftButton);
        QCOMPARE(scene->gridColor(), chosen);
        QCOMPARE(editor()->viewAt(1)->scene()->gridColor(), chosen);
    } else {
        QCOMPARE(scene->isLockedMode(), false);
        CheckBoxEx *lock = panel->lockBox();
        QTest::mouseClick(lock, Qt::LeftButton, {}, QPoint(8, lock->height() / 2));
        QVERIFY(lock->isChecked());
        QVERIFY(scene->isLockedMode());
        QTest::mouseClick(lock, Qt::LeftButton, {}, QPoint(8, lock->height() / 2));
        QVERIFY(!scene->isLockedMode());
    }
}

// The second screen keeps its own grid cell; making it current shows it,
// without writing it to the first screen.
void TestAssemblyPanels::canvasShowsTheScreenThatBecomesCurrent()
{
    twoScreens();
    ScreenScene *first = editor()->viewAt(0)->scene();
    ScreenScene *second = editor()->viewAt(1)->scene();
    first->moveWidth(20);
    first->moveHeight(30);
    second->moveWidth(44);
    second->moveHeight(55);
    second->setGridColor(QColor(1, 2, 3));
    m_program.window()->screenTabWidget()->setCurrentIndex(1);
    CanvasPropertyFrame *panel = canvas();
    QCOMPARE(panel->gridWidthBox()->value(), 44);
    QCOMPARE(panel->gridHeightBox()->value(), 55);
    QCOMPARE(panel->getGridColor(), QColor(1, 2, 3));
    QCOMPARE(first->moveWidthValue(), 20);
    m_program.window()->screenTabWidget()->setCurrentIndex(0);
    QCOMPARE(panel->gridWidthBox()->value(), 20);
    QCOMPARE(panel->gridHeightBox()->value(), 30);
    QCOMPARE(second->moveWidthValue(), 44);
}

void TestAssemblyPanels::renameFromTheCanvasPanel()
{
    twoScreens();
    LineEditEx *field = canvas()->screenNameField();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Hall"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(m_program.window()->screenTabWidget()->tabText(0), QStringLiteral("Hall"));
    QCOMPARE(editor()->viewAt(0)->scene()->getScreenName(), QStringLiteral("Hall"));
    // Custom gamuts made from now on are stored under the new name.
    QCOMPARE(m_program.window()->findChild<ColourGamutWidget *>()->colourGamutDialog()->currScreenName(), QStringLiteral("Hall"));
}

// Without "自定义" ever opened, the gamut panel holds the current screen's
// presets and knows the screen its custom gamuts are stored under.
void TestAssemblyPanels::gamutPresetsOfTheCurrentScreen()
{
    twoScreens();
    auto *gamut = m_program.window()->findChild<ColourGamutWidget *>();
    QVERIFY(gamut);
    m_program.window()->screenTabWidget()->setCurrentIndex(1);
    QStringList names;
    for (const AddColorRestoreInfo *record : gamut->records())
        names << record->getColorRestoreName();
    QCOMPARE(names, QStringList({QStringLiteral("PAL"), QStringLiteral("NTSC")}));
    QCOMPARE(gamut->colourGamutDialog()->currScreenName(), editor()->currentScreenName());
    QVERIFY(!editor()->currentScreenName().isEmpty());
}

// The canvas menu's "属性": the canvas panel with the screen's values of now.
void TestAssemblyPanels::canvasMenuPropertyShowsTheScreensValues()
{
    twoScreens();
    m_program.window()->screenTabWidget()->setCurrentIndex(1);
    ScreenScene *scene = editor()->currentView()->scene();
    const int width = canvas()->gridWidthBox()->value() == 41 ? 42 : 41;
    scene->moveWidth(width);
    scene->moveHeight(width + 1);
    canvas()->hide();
    scene->sceneAction(ScreenScene::SceneAction::Property)->trigger();
    QVERIFY(!canvas()->isHidden());
    QCOMPARE(canvas()->gridWidthBox()->value(), width);
    QCOMPARE(canvas()->gridHeightBox()->value(), width + 1);
    // Shown, not edited: the other screen keeps its own.
    QVERIFY(editor()->viewAt(0)->scene()->moveWidthValue() != width);
}

// "界面收缩" collapses the window's panels, and opens them at the next use;
// the entry's tick follows the panels.
void TestAssemblyPanels::canvasMenuShrinkCollapsesAndOpensThePanels()
{
    twoScreens();
    MainWindow *window = m_program.window();
    QVERIFY(window->isLeftOpen());
    // A new screen's menu too.
    editor()->on_notifyAddTable();
    QAction *shrink = editor()->currentView()->scene()->sceneAction(ScreenScene::SceneAction::Shrink);
    shrink->trigger();
    QVERIFY(!window->isLeftOpen());
    QVERIFY(shrink->isChecked());
    QVERIFY(editor()->viewAt(0)->scene()->sceneAction(ScreenScene::SceneAction::Shrink)->isChecked());
    shrink->trigger();
    QVERIFY(window->isLeftOpen());
    QVERIFY(!shrink->isChecked());
}

SceneView *TestAssemblyPanels::screenWithTwoCabinets()
{
    MainWindow *window = m_program.window();
    window->resize(1400, 900);
    QApplication::setActiveWindow(window);
    // The property page in front.
    window->rightTabWidget()->setCurrentIndex(0);
    editor()->on_notifyAddTable();
    SceneView *view = editor()->currentView();
    placeCabinet(view->scene(), QPointF(100, 100));
    placeCabinet(view->scene(), QPointF(228, 100));
    return view;
}

void TestAssemblyPanels::click(SceneView *view, const QPointF &point)
{
    view->view()->centerOn(point);
    QTest::mouseClick(view->view()->viewport(), Qt::LeftButton, Qt::NoModifier, view->view()->mapFromScene(point));
}

QString TestAssemblyPanels::pageShows() const
{
    const QWidget *window = m_program.window();
    CabinetPropertyFrame *panel = cabinetPanel();
    QStringList shown;
    if (canvas()->isVisibleTo(window))
        shown << QStringLiteral("canvas ") + canvas()->screenNameField()->text();
    if (panel->frameCabinetInfo()->isVisibleTo(window))
        shown << QStringLiteral("cabinet");
    if (panel->getFrameGroupCabinets()->isVisibleTo(window))
        shown << QStringLiteral("group");
    if (shown.isEmpty())
        shown << QStringLiteral("nothing");
    if (panel->frameCabinetTestDisplay()->isVisibleTo(window))
        shown << QStringLiteral("test picture");
    return shown.join(QStringLiteral(" and "));
}

void TestAssemblyPanels::panelsLeaveTheOldScreensSelection_data()
{
    QTest::addColumn<bool>("added");   // a new screen, else another one made current by the program
    QTest::addColumn<bool>("grouped"); // the selection is a group of two cabinets, else one cabinet
    QTest::newRow("new screen, a cabinet selected") << true << false;
    QTest::newRow("new screen, a group selected") << true << true;
    QTest::newRow("another screen made current, a cabinet selected") << false << false;
    QTest::newRow("another screen made current, a group selected") << false << true;
}

// The page shows the screen that is current now, also when no tab click
// made it so: never the cabinet or group of the screen left, whose test
// picture row would aim at that screen's cards.
void TestAssemblyPanels::panelsLeaveTheOldScreensSelection()
{
    QFETCH(bool, added);
    QFETCH(bool, grouped);
    MainWindow *window = m_program.window();
    // Online, so that a cabinet's page has its test picture row.
    window->setUiVisible(true);
    const auto offline = qScopeGuard([window] { window->setUiVisible(false); });
    TableWidgetEx *tabs = window->screenTabWidget();
    // The screen to be made current, with nothing selected.
    editor()->on_notifyAddTable();
    const int other = tabs->currentIndex();
    SceneView *view = screenWithTwoCabinets();
    if (grouped) {
        QTest::mouseClick(view->toolButton(QStringLiteral("SelecteAllToolButton")), Qt::LeftButton);
        QTest::mouseClick(view->toolButton(QStringLiteral("SetGroupToolButton")), Qt::LeftButton);
    }
    click(view, QPointF(120, 120));
    // Also once what the click left to the event loop has run.
    QCoreApplication::processEvents();
    QCOMPARE(pageShows(), grouped ? QStringLiteral("group and test picture") : QStringLiteral("cabinet and test picture"));

    if (added)
        QTest::mouseClick(tabs->addButton(), Qt::LeftButton);
    else
        tabs->setCurrentIndex(other);
    QVERIFY(editor()->currentView() != view);
    QVERIFY(editor()->currentView()->scene()->selectedItems().isEmpty());
    QCOMPARE(pageShows(), QString(QStringLiteral("canvas ") + editor()->currentScreenName()));
}

// The group tool takes the selected cabinets into a group and leaves
// nothing selected: their cabinet page goes.
void TestAssemblyPanels::groupingLeavesTheCabinetsPanel()
{
    SceneView *view = screenWithTwoCabinets();
    QTest::mouseClick(view->toolButton(QStringLiteral("SelecteAllToolButton")), Qt::LeftButton);
    QCOMPARE(pageShows(), QStringLiteral("cabinet"));
    QTest::mouseClick(view->toolButton(QStringLiteral("SetGroupToolButton")), Qt::LeftButton);
    QCOMPARE(view->scene()->groups().size(), 1);
    QVERIFY(view->scene()->selectedItems().isEmpty());
    QTRY_COMPARE(pageShows(), QString(QStringLiteral("canvas ") + editor()->currentScreenName()));
}

void TestAssemblyPanels::deletedCabinetsLeaveTheirPanel_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the cabinet menu's 删除") << QStringLiteral("menu");
    QTest::newRow("the Delete key") << QStringLiteral("key");
    QTest::newRow("the Delete key after select all") << QStringLiteral("all");
}

void TestAssemblyPanels::deletedCabinetsLeaveTheirPanel()
{
    QFETCH(QString, how);
    MainWindow *window = m_program.window();
    SceneView *view = screenWithTwoCabinets();
    ScreenScene *scene = view->scene();
    QVERIFY(QTest::qWaitForWindowActive(window));
    click(view, QPointF(120, 120));
    if (how == QLatin1String("all"))
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(scene->getSelectedCabinetsInCurrScreen().size(), how == QLatin1String("all") ? 2 : 1);
    QCOMPARE(pageShows(), QStringLiteral("cabinet"));
    if (how == QLatin1String("menu"))
        scene->sceneAction(ScreenScene::SceneAction::Delete)->trigger();
    else
        QTest::keyClick(window, Qt::Key_Delete);
    QCOMPARE(scene->getAllCabinetsInCurrScreen().size(), how == QLatin1String("all") ? 0 : 1);
    QTRY_COMPARE(pageShows(), QString(QStringLiteral("canvas ") + editor()->currentScreenName()));
}

void TestAssemblyPanels::lockBoxTellsWhetherTheScreenIsLocked_data()
{
    QTest::addColumn<QString>("locked"); // how the screen is locked: "box" or "menu"
    QTest::addColumn<QString>("back");   // how it goes back to editing
    QTest::newRow("the box, then a click on the screen's tab") << QStringLiteral("box") << QStringLiteral("tab");
    QTest::newRow("the canvas menu, then Space let go") << QStringLiteral("menu") << QStringLiteral("space");
    QTest::newRow("the box, then the canvas menu") << QStringLiteral("box") << QStringLiteral("menu");
}

// The box says what the current screen is: locked from the canvas menu as
// from the box, and editable again after what returns the screen to
// editing.
void TestAssemblyPanels::lockBoxTellsWhetherTheScreenIsLocked()
{
    QFETCH(QString, locked);
    QFETCH(QString, back);
    SceneView *view = screenWithTwoCabinets();
    ScreenScene *scene = view->scene();
    CheckBoxEx *box = canvas()->lockBox();
    QAction *menuLock = scene->sceneAction(ScreenScene::SceneAction::Lock);
    QVERIFY(!scene->isLockedMode() && !box->isChecked());
    if (locked == QLatin1String("box")) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    } else {
        menuLock->setChecked(false);
        menuLock->trigger();
    }
    QVERIFY(scene->isLockedMode());
    QVERIFY(box->isChecked());

    if (back == QLatin1String("tab")) {
        QTabBar *bar = m_program.window()->screenTabWidget()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(bar->currentIndex()).center());
    } else if (back == QLatin1String("space")) {
        view->view()->setFocus();
        QTest::keyPress(view->view(), Qt::Key_Space);
        QTest::keyRelease(view->view(), Qt::Key_Space);
    } else {
        menuLock->setChecked(true);
        menuLock->trigger();
    }
    QVERIFY(!scene->isLockedMode());
    QVERIFY(!box->isChecked());
}

QTEST_MAIN(TestAssemblyPanels)
#include "test_assemblypanels.moc"
