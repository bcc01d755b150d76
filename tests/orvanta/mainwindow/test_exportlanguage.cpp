// The project page's export through language changes, through the real start
// page and the program's assembled window over a fake device link: the
// dialog the window keeps shows its own texts in the language chosen, before
// or after it was first opened, and the pictures it writes to disk are named
// in that language.
#include "orvantatestpaths.h"
#include "languagechoice.h"
#include "userdriving.h"

#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"
#include "export/dialogchooser.h"
#include "export/exportimage.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "startup/appguider.h"

#include "assembledprogram.h"
#include "messageboxanswer.h"

#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "orvantadefines.h"
#include "toolbuttons.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using UserDriving::buttonWithText;
using UserDriving::whenModal;

namespace {

// What one language should show in the export dialog, in the status line and as a file name on
// disk.
struct Texts
{
    QString ok;
    QString cancel;
    QString title;
    QString tablePicture;
    QString exported; // the status text before the folder
};

// Any suffix other than "(en)" gets the Chinese texts, so a further language needs its own branch
// here. The English status text ends in a space and the Chinese one does not, because exportInto
// appends the path directly.
Texts textsOf(const QString &suffix)
{
    if (suffix == QLatin1String("(en)"))
        return {QStringLiteral("Export"), QStringLiteral("Cancel"), QStringLiteral("Export"),
                QStringLiteral("Device.png"), QStringLiteral("Exported to the folder ")};
    return {QStringLiteral("导出"), QStringLiteral("取消"), QStringLiteral("导出"), QStringLiteral("设备.png"),
            QStringLiteral("已导出到目录")};
}

} // namespace

class TestExportLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dialogFollowsTheLanguage_data();
    void dialogFollowsTheLanguage();

private:
    void newProject(const QString &name);
    void chooseLanguage(const QString &suffix);
    // The project page's export into `folder`: what the dialog showed, and
    // the files of the folder the run wrote.
    void exportInto(const QString &folder, const Texts &expected);

    // Declared before m_program and so destroyed after it: the folder with the program, the
    // projects and the pictures outlasts the running program.
    QTemporaryDir m_home;
    QString m_folder;
    AssembledProgram m_program;
};

void TestExportLanguage::initTestCase()
{
    QVERIFY(m_home.isValid());
    ProgramStart::useHome(m_home);
    QVERIFY(ProgramStart::configureLanguage(SYS_LANG_ZH_CN));
    const QString program = m_home.filePath(QStringLiteral("program"));
    // QFile::copy neither creates folders nor overwrites files, so the Lang folder must exist
    // first and must not hold these names yet.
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

void TestExportLanguage::cleanupTestCase()
{
    // The hook is static and would outlive this test object.
    DialogChooser::setFolderHook({});
    m_program.stopTurningDownQuestions();
}

// Two cabinets wired by the wizard: a screen the export draws.
void TestExportLanguage::newProject(const QString &name)
{
    bool shown = false;
    // The handler must be waiting before the click further down, because the wizard is modal. It
    // fills in the form while that click is still being handled.
    whenModal<CreateProjectForm>(this, [&](CreateProjectForm *form) {
        shown = true;
        form->nameEdit()->setText(name);
        form->pathEdit()->setText(m_folder);
        form->modelBox()->setCurrentText(QStringLiteral("M4355"));
        form->autoLineBox()->setChecked(true);
        form->loadWidthBox()->setValue(1920);
        form->loadHeightBox()->setValue(1080);
        form->sizeFrame()->columnBox()->setValue(2);
        form->sizeFrame()->rowBox()->setValue(1);
        QTest::mouseClick(form->acceptButton(), Qt::LeftButton);
        // If the wizard did not accept the input it is still open; rejecting it ends the modal
        // loop, so the test fails instead of hanging.
        if (form->isVisible())
            form->reject();
    });
    // The first row starts from the start page. Once that page is no longer visible, later rows
    // use the window's own button for a new project.
    if (m_program.page()->isVisible()) {
        const QString text = m_program.page()->strLangType() == SYS_LANG_EN ? QStringLiteral("New offline design")
                                                                                : QStringLiteral("新建离线设计");
        ToolButtonCombine *offline = buttonWithText(m_program.page(), text);
        QVERIFY2(offline, qPrintable(text));
        QTest::mouseClick(offline, Qt::LeftButton);
    } else {
        // The wizard's last project was never saved: "不保存".
        MessageBoxAnswer answer;
        // An answer is queued only when there are unsaved edits to ask about. It must stay in
        // scope until the click below is over.
        if (m_program.window()->projectArea()->hasUnsavedEdits())
            answer.answerNext(MessageBoxAnswer::Action::Ok);
        m_program.window()->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
        QTest::mouseClick(m_program.window()->toolTabs()->projectPage()->newButton(), Qt::LeftButton);
    }
    QVERIFY(shown);
    QTRY_VERIFY(m_program.window()->isVisible());
}

void TestExportLanguage::chooseLanguage(const QString &suffix)
{
    UserDriving::chooseLanguage(m_program.window(), suffix);
    // A failed check inside a helper returns from that helper only, so its caller has to ask
    // whether the test has already failed.
    if (QTest::currentTestFailed())
        return;
    // The project tab's title serves as the sign that the switch has reached the window; it is
    // polled, as the change need not be immediate.
    QTRY_VERIFY(m_program.window()->menuTabWidget()->tabText(MainWindow::ProjectTab)
                == (suffix == QLatin1String("(en)") ? QStringLiteral("Project") : QStringLiteral("工程")));
    // The framework's own language event reaches every window after the
    // switch: let it arrive before anything is looked at.
    QCoreApplication::processEvents();
}

void TestExportLanguage::exportInto(const QString &folder, const Texts &expected)
{
    QVERIFY(QDir().mkpath(folder));
    DialogChooser::setFolderHook([folder](QWidget *, const QString &) { return folder; });
    // The handler only collects, and the comparing is done once the dialog is gone. A failing
    // QCOMPARE inside the lambda would return from it and leave the modal dialog open.
    QString ok, cancel, title;
    QStringList cut; // texts the dialog shows cut: "whole text -> shown"
    bool shown = false;
    whenModal<ExportImage>(this, [&](ExportImage *dialog) {
        shown = true;
        // The custom options shown too, as a user looks at them.
        QTest::mouseClick(dialog->customCheckBox(), Qt::LeftButton);
        // Notes a text that does not fit its control: "Cancel" shown as "Can..." would be listed
        // as "Cancel -> Can...".
        auto look = [&cut](const QString &whole, const QString &shownText) {
            if (whole != shownText)
                cut << whole + QStringLiteral(" -> ") + shownText;
        };
        // box->text() gives the whole text, while the call qualified with the base class gives
        // what the control really displays. The radio buttons and labels below are read the same
        // way.
        for (CheckBoxEx *box : dialog->findChildren<CheckBoxEx *>())
            look(box->text(), box->QCheckBox::text());
        for (RadioButtonEx *radio : dialog->findChildren<RadioButtonEx *>())
            look(radio->text(), radio->QRadioButton::text());
        for (LabelEx *label : dialog->findChildren<LabelEx *>())
            look(label->text(), label->QLabel::text());
        // The second click unticks the box again, so the export runs with the options the dialog
        // opened with.
        QTest::mouseClick(dialog->customCheckBox(), Qt::LeftButton);
        ok = dialog->okButton()->text();
        cancel = dialog->cancelButton()->text();
        title = dialog->windowTitle();
        // Browse comes before OK: it takes the folder from the hook, and OK then exports into it.
        QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        if (dialog->isVisible())
            dialog->reject();
    });
    MainWindow *window = m_program.window();
    window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(window->toolTabs()->projectPage()->exportButton(), Qt::LeftButton);
    // Cleared before the first check, since a failing one returns at once and would leave the hook
    // set for the next row.
    DialogChooser::setFolderHook({});
    QVERIFY(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('|'))));
    QCOMPARE(ok, expected.ok);
    QCOMPARE(cancel, expected.cancel);
    QCOMPARE(title, expected.title);
    // The export makes its own subfolder: for out1a the pictures land in out1a/ScreenExport, and
    // the status line must name that full path.
    const QString written = QDir(folder).filePath(QStringLiteral("ScreenExport"));
    QCOMPARE(window->statusLabel()->text(), expected.exported + written);
    const QStringList files = QDir(written).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    // The count holds because every call gets a folder of its own; pictures from an earlier export
    // in the other language would add to it.
    QCOMPARE(files.size(), 2);
    QVERIFY2(files.contains(expected.tablePicture), qPrintable(files.join(QLatin1Char('|'))));
    // QImage is null when a file cannot be decoded, so an empty or broken picture fails even
    // though its name is right.
    for (const QString &file : files)
        QVERIFY2(!QImage(QDir(written).filePath(file)).isNull(), qPrintable(file));
}

void TestExportLanguage::dialogFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("first");   // language of the first export
    QTest::addColumn<QString>("second");  // language of the second
    QTest::newRow("Chinese, then English") << "(zh-cn)" << "(en)";
    QTest::newRow("English, then Chinese") << "(en)" << "(zh-cn)";
    // With no switch in between, this row checks that merely opening the kept dialog again leaves
    // its texts right.
    QTest::newRow("English twice") << "(en)" << "(en)";
}

void TestExportLanguage::dialogFollowsTheLanguage()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    // Counts the rows, which all share one program and one home. The first makes project export1
    // with out1a and out1b, the second export2 with out2a and out2b, so no name is used twice.
    static int run = 0;
    ++run;
    newProject(QStringLiteral("export%1").arg(run));
    if (QTest::currentTestFailed())
        return;
    // The language is chosen even for the first export, because the row before leaves the window
    // in its own second language.
    chooseLanguage(first);
    exportInto(m_home.filePath(QStringLiteral("out%1a").arg(run)), textsOf(first));
    if (QTest::currentTestFailed())
        return;
    // The dialog is the window's: the second export opens the same one.
    if (second != first)
        chooseLanguage(second);
    exportInto(m_home.filePath(QStringLiteral("out%1b").arg(run)), textsOf(second));
}

QTEST_MAIN(TestExportLanguage)
#include "test_exportlanguage.moc"
