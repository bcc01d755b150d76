// Pictures of the program's windows for the documentation: builds the program
// as main.cpp assembles it, over a fake device link and in a temporary home,
// and saves each page as PNG. Run through scripts/screenshots.sh.
//   ORVANTA_SHOT_DIR   folder the pictures go to
//   ORVANTA_SHOT_LANG  "zh", "en", "fr", "de", "es" or "ru"
#include "orvantatestpaths.h"
#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"
#include "editor/sceneview.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "startup/appguider.h"

#include "assembledprogram.h"
#include "testfont.h"

#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "orvantadefines.h"
#include "toolbuttons.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test runs the private slots in declaration order, so initTestCase() prepares the fonts,
// output folder, temporary home, language and running program before any picture is taken. A
// failed check there makes Qt Test skip the two picture slots. startPage() saves the start page,
// then windowPages() hides it, creates a project through the wizard and walks the main window's
// tabs. Both send their widgets through save(), which writes into the folder read from the
// environment, so a later picture shows whatever state the earlier steps left behind.
class Screenshots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startPage();
    void windowPages();

private:
    void save(QWidget *widget, const QString &name);

    // Declared before the program, so it is destroyed after it: the temporary folder is still
    // there while the program is torn down.
    QTemporaryDir m_home;
    AssembledProgram m_program;
    QString m_dir;
    QString m_lang;
};

void Screenshots::save(QWidget *widget, const QString &name)
{
    // Pending layout and paint events are handled first, otherwise the grab could show the page
    // before a tab switch or text change.
    QCoreApplication::processEvents();
    const QString path = m_dir + QLatin1Char('/') + name + QStringLiteral(".png");
    // A failed QVERIFY2 returns from save() only. The test is marked as failed, but the calling
    // slot goes on to its next picture.
    QVERIFY2(widget->grab().save(path), qPrintable(path));
}

void Screenshots::initTestCase()
{
    QVERIFY(TestFont::install().isEmpty());
    m_dir = QString::fromLocal8Bit(qgetenv("ORVANTA_SHOT_DIR"));
    m_lang = QString::fromLocal8Bit(qgetenv("ORVANTA_SHOT_LANG"));
    static const QMap<QString, QString> names = {
        {QStringLiteral("zh"), SYS_LANG_ZH_CN}, {QStringLiteral("en"), SYS_LANG_EN}, {QStringLiteral("fr"), SYS_LANG_FR},
        {QStringLiteral("de"), SYS_LANG_DE},    {QStringLiteral("es"), SYS_LANG_ES}, {QStringLiteral("ru"), SYS_LANG_RU},
    };
    QVERIFY2(names.contains(m_lang), "ORVANTA_SHOT_LANG names no language");
    QVERIFY2(!m_dir.isEmpty() && QDir().mkpath(m_dir), "ORVANTA_SHOT_DIR names no usable folder");
    QVERIFY(m_home.isValid());
    // Home and language are set before start() further down, so the program comes up with them
    // already in place.
    ProgramStart::useHome(m_home);
    QVERIFY(ProgramStart::configureLanguage(names.value(m_lang)));
    const QString program = m_home.filePath(QStringLiteral("program"));
    QVERIFY(AssembledProgram::useProgramWithOneModel(program));
    // Chinese needs no translation file here. For the others the file is copied to where the
    // program folder keeps it: "de" gives /Lang/Orvanta_de.qm. The folder is made first because
    // QFile::copy() creates none.
    if (m_lang != QLatin1String("zh")) {
        const QString file = QStringLiteral("/Lang/Orvanta_%1.qm").arg(m_lang);
        QVERIFY(QDir().mkpath(program + QStringLiteral("/Lang")));
        QVERIFY(QFile::copy(ORVANTA_BIN_DIR + file, program + file));
    }
    QVERIFY(m_program.start());
    QVERIFY(m_program.window());
}

void Screenshots::cleanupTestCase()
{
    m_program.stopTurningDownQuestions();
}

void Screenshots::startPage()
{
    m_program.page()->show();
    QTRY_VERIFY(m_program.page()->isVisible());
    save(m_program.page(), QStringLiteral("start"));
}

void Screenshots::windowPages()
{
    // A new offline project of 6 x 4 cabinets, wired by the wizard.
    bool shown = false;
    // Queued before the click on the new-project button, because that click does not return until
    // the wizard closes. The timer fires in the dialog's own event loop and waits up to 10 seconds
    // for the form to become the active modal widget.
    QTimer::singleShot(0, this, [this, &shown] {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<CreateProjectForm *>(QApplication::activeModalWidget()), 10000);
        auto *form = qobject_cast<CreateProjectForm *>(QApplication::activeModalWidget());
        shown = true;
        form->nameEdit()->setText(QStringLiteral("Demo"));
        form->modelBox()->setCurrentText(QStringLiteral("M4355"));
        form->autoLineBox()->setChecked(true);
        form->loadWidthBox()->setValue(7680);
        form->loadHeightBox()->setValue(7680);
        form->sizeFrame()->columnBox()->setValue(6);
        form->sizeFrame()->rowBox()->setValue(4);
        save(form, QStringLiteral("wizard"));
        QTest::mouseClick(form->acceptButton(), Qt::LeftButton);
        // If accepting left the form open, it is rejected so that the modal loop ends and the
        // click below can return.
        if (form->isVisible())
            form->reject();
    });
    MainWindow *window = m_program.window();
    m_program.page()->hide();
    window->show();
    window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(window->toolTabs()->projectPage()->newButton(), Qt::LeftButton);
    // The click has returned by now, so a false value means that the wizard was never reached.
    QVERIFY(shown);
    window->resize(1600, 900);
    QTRY_VERIFY(window->isVisible());
    // Each row pairs a tab with the name of its picture: EditTab is saved as editor.png.
    const struct {
        MainWindow::MenuTab tab;
        const char *name;
    } pages[] = {{MainWindow::EditTab, "editor"},
                 {MainWindow::DeviceTab, "device"},
                 {MainWindow::MonitorTab, "monitoring"},
                 {MainWindow::ProjectTab, "project"}};
    // The canvas opens away from the cabinets: the view's own fit brings them in.
    for (SceneView *view : window->findChildren<SceneView *>())
        view->zoomTofit();
    for (const auto &page : pages) {
        window->menuTabWidget()->setCurrentIndex(page.tab);
        save(window, QLatin1String(page.name));
    }
    // The right-hand colour page, beside the wired screen.
    window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    window->rightTabWidget()->setCurrentIndex(1);
    save(window, QStringLiteral("colour"));
    // Puts the right-hand tabs back on their first page after the picture.
    window->rightTabWidget()->setCurrentIndex(0);
}

QTEST_MAIN(Screenshots)
#include "screenshots.moc"
