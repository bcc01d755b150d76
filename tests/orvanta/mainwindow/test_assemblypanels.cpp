// The property page's canvas panel and the colour page's gamut panel in the
// program's assembled window, driven through their own controls.
#include "mainwindow/programassembly.h"

#include "colourgamut/colourgamutdialog.h"
#include "colourgamut/colourgamutwidget.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/mainwindow.h"
#include "panels/canvaspropertyframe.h"
#include "startup/appguider.h"

#include "assembledprogram.h"

#include "elidingcontrols.h"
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
#include <QScrollArea>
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

private:
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_program.window()->editorArea()); }
    CanvasPropertyFrame *canvas() const { return m_program.window()->findChild<CanvasPropertyFrame *>(); }
    // Two screens, the first one current.
    void twoScreens();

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

QTEST_MAIN(TestAssemblyPanels)
#include "test_assemblypanels.moc"
