// The window's title names the open project whatever the user does around
// it: a new project, a language chosen on the project page before or after
// it, another project and an open of the saved one, through the real start
// page and the program's assembled window over a fake device link.
#include "orvantatestpaths.h"
#include "languagechoice.h"
#include "userdriving.h"

#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "startup/appguider.h"

#include "assembledprogram.h"

#include "comboboxex.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "orvantadefines.h"
#include "programfolder.h"
#include "toolbuttons.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

using UserDriving::buttonWithText;
using UserDriving::whenModal;

class TestTitleLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void titleNamesTheProject_data();
    void titleNamesTheProject();

private:
    // The offline wizard from the start page or the project page, filled in
    // and accepted in the folder of the run.
    void newProject(const QString &name);
    // Through the project page's language list: "(en)" or "(zh-cn)".
    void chooseLanguage(const QString &suffix);
    QString title(const QString &project) const
    {
        return project + QLatin1Char('-') + m_program.window()->productTitle();
    }

    QTemporaryDir m_home;
    QString m_folder;
    AssembledProgram m_program;
};

void TestTitleLanguage::initTestCase()
{
    QVERIFY(m_home.isValid());
    ProgramStart::useHome(m_home);
    QVERIFY(ProgramStart::configureLanguage(SYS_LANG_ZH_CN));
    // The program folder with both of the program's languages to choose from.
    const QString program = m_home.filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(program + QStringLiteral("/Lang")));
    for (const char *file : {"Orvanta_en.qm", "Orvanta_zh_CN.qm"}) {
        QVERIFY(QFile::copy(QString(ORVANTA_BIN_DIR + QStringLiteral("/Lang/")) + QLatin1String(file),
                            program + QStringLiteral("/Lang/") + QLatin1String(file)));
    }
    QVERIFY(AssembledProgram::useProgramWithOneModel(program));
    m_folder = m_home.filePath(QStringLiteral("projects"));
    QVERIFY(QDir().mkpath(m_folder));
    QVERIFY(m_program.start());
    m_program.page()->show();
    QVERIFY(m_program.window());
}

void TestTitleLanguage::cleanupTestCase()
{
    m_program.stopTurningDownQuestions();
}

void TestTitleLanguage::newProject(const QString &name)
{
    bool shown = false;
    whenModal<CreateProjectForm>(this, [&](CreateProjectForm *form) {
        shown = true;
        form->nameEdit()->setText(name);
        form->pathEdit()->setText(m_folder);
        form->modelBox()->setCurrentText(QStringLiteral("M4355"));
        form->sizeFrame()->columnBox()->setValue(1);
        form->sizeFrame()->rowBox()->setValue(1);
        QTest::mouseClick(form->acceptButton(), Qt::LeftButton);
        if (form->isVisible())
            form->reject();
    });
    if (m_program.page()->isVisible()) {
        const QString text = m_program.page()->strLangType() == SYS_LANG_EN ? QStringLiteral("New offline design")
                                                                                : QStringLiteral("新建离线设计");
        ToolButtonCombine *offline = buttonWithText(m_program.page(), text);
        QVERIFY2(offline, qPrintable(text));
        QTest::mouseClick(offline, Qt::LeftButton);
    } else {
        m_program.window()->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
        QTest::mouseClick(m_program.window()->toolTabs()->projectPage()->newButton(), Qt::LeftButton);
    }
    QVERIFY(shown);
    QTRY_VERIFY(m_program.window()->isVisible());
    QCOMPARE(m_program.window()->getProjectName(), name);
}

void TestTitleLanguage::chooseLanguage(const QString &suffix)
{
    UserDriving::chooseLanguage(m_program.window(), suffix);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(m_program.window()->menuTabWidget()->tabText(MainWindow::ProjectTab)
                == (suffix == QLatin1String("(en)") ? QStringLiteral("Project") : QStringLiteral("工程")));
}

void TestTitleLanguage::titleNamesTheProject_data()
{
    QTest::addColumn<bool>("switchFirst");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("English after the project") << false << "(en)" << "plant";
    QTest::newRow("Chinese after the project") << false << "(zh-cn)" << "hall";
    QTest::newRow("English before the project") << true << "(en)" << "tower";
    QTest::newRow("Chinese before the project") << true << "(zh-cn)" << "stage";
}

void TestTitleLanguage::titleNamesTheProject()
{
    QFETCH(bool, switchFirst);
    QFETCH(QString, language);
    QFETCH(QString, name);
    if (switchFirst && m_program.window()->isVisible())
        chooseLanguage(language);
    newProject(name);
    QCOMPARE(m_program.window()->windowTitle(), title(name));
    if (!switchFirst)
        chooseLanguage(language);
    QCOMPARE(m_program.window()->windowTitle(), title(name));

    // Saved, another language, and opened again: still the project's name.
    m_program.window()->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_program.window()->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    const QString archive = QDir(m_folder).filePath(name + QStringLiteral(".srcx"));
    QTRY_VERIFY2(QFileInfo::exists(archive), qPrintable(archive));
    chooseLanguage(language == QLatin1String("(en)") ? QStringLiteral("(zh-cn)") : QStringLiteral("(en)"));
    QCOMPARE(m_program.window()->windowTitle(), title(name));
    // Another project, then the saved one opened as the start page's recent
    // list opens it.
    const QString next = name + QLatin1Char('2');
    newProject(next);
    QCOMPARE(m_program.window()->windowTitle(), title(next));
    QVERIFY(m_program.window()->openShow(archive));
    QCOMPARE(m_program.window()->getProjectName(), name);
    QCOMPARE(m_program.window()->windowTitle(), title(name));
}

QTEST_MAIN(TestTitleLanguage)
#include "test_titlelanguage.moc"
