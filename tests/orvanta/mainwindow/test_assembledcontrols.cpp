// The program's assembled window over a fake device link, driven from its
// controls: what each control shows and does once the areas are put together.
#include "userdriving.h"

#include "mainwindow/programassembly.h"

#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"
#include "editor/portload.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "shell/monitorwidget.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "mainwindow/ui_mainwindow.h"
#include "startup/appguider.h"

#include "assembledprogram.h"
#include "messageboxanswer.h"

#include "devicecapabilitycollection.h"
#include "drawer.h"
#include "elidingcontrols.h"
#include "offlineportitem.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "orvantadefines.h"
#include "programfolder.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "cabinetbutton.h"
#include "toolbuttons.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using UserDriving::buttonWithText;
using UserDriving::whenModal;

namespace {

} // namespace

// Drives the assembled program through its own widgets and compares what the window then shows
// with fixed expectations. One program, started in a temporary home, serves the whole run, so its
// state carries over from one test to the next. Each test therefore begins by making a project of
// its own through newProject(), which goes by the start page while that is visible and by the
// window's project tab afterwards. The tests then reach the window's panels and labels through
// m_program.
class TestAssembledControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Qt Test runs these slots in the order declared, so this test is the first to make a project.
    void monitoringTabHidesControlsWithoutAction();
    void portLoadFollowsTheNewProject_data();
    void portLoadFollowsTheNewProject();
    void stylePicturesLoad();

private:
    // The offline wizard from the start page's button (or the window's new
    // command), filled in and accepted; false when it did not show.
    // A valid load wires the block automatically with that load per port.
    bool newProject(int columns, int rows, const QSize &load);
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_program.window()->editorArea()); }

    // Declared before m_program so that it is destroyed after it: the directory is removed only
    // once the program object is gone.
    QTemporaryDir m_home;
    AssembledProgram m_program;
};

// Home, language and program folder are set before start(). A failed QVERIFY here keeps the test
// functions from running at all.
void TestAssembledControls::initTestCase()
{
    QVERIFY(m_home.isValid());
    ProgramStart::useHome(m_home);
    QVERIFY(ProgramStart::configureLanguage(SYS_LANG_ZH_CN));
    // The program folder with one sending-card model of four ports.
    QVERIFY(AssembledProgram::useProgramWithOneModel(m_home.filePath(QStringLiteral("program"))));

    QVERIFY(m_program.start());
    m_program.page()->show();
    QVERIFY(m_program.window());
}

void TestAssembledControls::cleanupTestCase()
{
    m_program.stop();
}

// Returns whether the wizard appeared, not whether it accepted the values: shown is set before any
// field is filled.
bool TestAssembledControls::newProject(int columns, int rows, const QSize &load)
{
    bool shown = false;
    // Registered before the click that opens the wizard, because a modal dialog holds that click
    // until it closes. The handler writes to the local shown, so it has to run before this
    // function returns.
    whenModal<CreateProjectForm>(this, [&](CreateProjectForm *form) {
        shown = true;
        form->nameEdit()->setText(QStringLiteral("Load"));
        form->modelBox()->setCurrentText(QStringLiteral("M4355"));
        // A default QSize() is -1 by -1 and so not valid: the box is cleared and the load fields
        // keep their values.
        form->autoLineBox()->setChecked(load.isValid());
        if (load.isValid()) {
            form->loadWidthBox()->setValue(load.width());
            form->loadHeightBox()->setValue(load.height());
        }
        form->sizeFrame()->columnBox()->setValue(columns);
        form->sizeFrame()->rowBox()->setValue(rows);
        QTest::mouseClick(form->acceptButton(), Qt::LeftButton);
        // Still visible means the form did not accept. Rejecting it ends the modal loop, which
        // would otherwise keep the test waiting.
        if (form->isVisible())
            form->reject();
    });
    if (m_program.page()->isVisible()) {
        ToolButtonCombine *offline = buttonWithText(m_program.page(), QStringLiteral("新建离线设计"));
        if (!offline)
            return false;
        QTest::mouseClick(offline, Qt::LeftButton);
    } else {
        // The wizard's last project was never saved: "不保存".
        MessageBoxAnswer answer;
        // The answer is prepared only when there are edits to ask about. The object itself lives
        // outside this condition so that it still exists during the click below.
        if (m_program.window()->projectArea()->hasUnsavedEdits())
            answer.answerNext(MessageBoxAnswer::Action::Ok);
        m_program.window()->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
        QTest::mouseClick(m_program.window()->toolTabs()->projectPage()->newButton(), Qt::LeftButton);
    }
    return shown;
}

// The monitoring tab shows only the commands that do something.
void TestAssembledControls::monitoringTabHidesControlsWithoutAction()
{
    QVERIFY(newProject(1, 1, QSize()));
    QTRY_VERIFY(m_program.window()->isVisible());
    m_program.window()->menuTabWidget()->setCurrentIndex(MainWindow::MonitorTab);
    MonitorWidget *monitor = m_program.window()->toolTabs()->monitorPage();
    // isVisibleTo() asks whether the button would show if the monitor page did, so the result does
    // not depend on the page being on screen.
    QVERIFY(monitor->getRealTimeMonitorToolBtn()->isVisibleTo(monitor));
    QVERIFY(!monitor->getIntelligentControlToolBtn()->isVisibleTo(monitor));
    QVERIFY(!monitor->getEmailWarningToolBtn()->isVisibleTo(monitor));
}

// The new project's card is in the port load panel at once, as wide as the
// shown work space.
void TestAssembledControls::portLoadFollowsTheNewProject_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSize>("load");
    QTest::addColumn<QStringList>("loads");
    QTest::newRow("unwired") << 3 << 2 << QSize() << (QStringList{"0.00%", "0.00%", "0.00%", "0.00%"});
    // 12 columns by 12 rows make 144 cabinets, and the same percentage is expected on each of the
    // four ports.
    QTest::newRow("wired") << 12 << 12 << QSize(7680, 7680) << (QStringList{"89.40%", "89.40%", "89.40%", "89.40%"});
}

void TestAssembledControls::portLoadFollowsTheNewProject()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QSize, load);
    QFETCH(QStringList, loads);
    QVERIFY(newProject(columns, rows, load));
    QTRY_VERIFY(m_program.window()->isVisible());
    auto *panel = m_program.window()->findChild<PortLoadControls *>();
    QVERIFY(panel);
    // Still one card when the second data row replaces the first row's project, so cards must not
    // pile up.
    QCOMPARE(panel->items().size(), 1);
    QCOMPARE(panel->items().first()->getTitleText(), QStringLiteral("A1-M4355-1"));
    QStringList shown;
    for (PortRowLineItemInfos *line : panel->items().first()->content()->lines()) {
        for (PortLoadInfo *info : line->infos())
            shown << info->percentText();
    }
    QCOMPARE(shown, loads);
    QCOMPARE(panel->width(), m_program.window()->form()->frame_workspace->width() - 20);
    // The difference of 20 alone would also hold for a tiny frame, such as 100 and 80, so a
    // minimum width is required too.
    QVERIFY(panel->width() > 80);
    QCOMPARE(m_program.window()->form()->label_beyondCount->text(), QStringLiteral("带载正常"));
}

// Every picture a style sheet of the window or the start page names loads,
// also those whose names the code puts together.
void TestAssembledControls::stylePicturesLoad()
{
    QVERIFY(newProject(6, 4, QSize(7680, 7680)));
    QTRY_VERIFY(m_program.window()->isVisible());
    // Takes the path with or without quotes and drops spaces around it: both url( "a.png" ) and
    // url( a.png ) give a.png.
    static const QRegularExpression url(QStringLiteral("url\\(\\s*\"?([^\")]+?)\"?\\s*\\)"));
    QMap<QString, QString> pictures;
    QList<QWidget *> widgets{m_program.window(), m_program.page()};
    // findChildren() searches all levels below but leaves out the widget it is called on, hence
    // the two list entries above. Every widget is needed since styleSheet() returns only the sheet
    // set on that widget itself.
    widgets += m_program.window()->findChildren<QWidget *>();
    widgets += m_program.page()->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        auto matches = url.globalMatch(widget->styleSheet());
        while (matches.hasNext())
            pictures.insert(matches.next().captured(1), QString::fromLatin1(widget->metaObject()->className()));
    }
    // Guards against an empty pass: with no paths collected, the loop below would find nothing
    // missing.
    QVERIFY(pictures.size() > 50);
    QStringList missing;
    for (auto i = pictures.cbegin(); i != pictures.cend(); ++i) {
        // A QPixmap that cannot be loaded is null. Failures are gathered first, so one run reports
        // them all, each with the class of the last widget that named it.
        if (QPixmap(i.key()).isNull())
            missing << i.key() + QStringLiteral(" (") + i.value() + QLatin1Char(')');
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestAssembledControls)
#include "test_assembledcontrols.moc"
