/*
 * Drives the project menu commands of a ProjectManager against fake screens and a fake host, then
 * checks what the host was asked and what landed on disk. A test sets the fake host's answers
 * first, calls a slot, and compares the recorded questions, dialogs, messages and counters. Those
 * records pile up within a test, so a later check covers earlier commands too unless a list is
 * cleared. The answers stay as set until changed, which lets one test run several saves in a row.
 */
#include "fakeprojecthost.h"
#include "projecttestenv.h"

#include "project/projectmanager.h"
#include "systemconfig.h"

#include <QtTest>

// Qt Test runs the private slots as tests, calling init() and cleanup() around each data row as
// well, so no row sees the files, edits or answers of the one before.
class TestProjectCommands : public QObject
{
    Q_OBJECT

private:
    // The manager is declared last because it is given raw pointers to the objects above it;
    // members are destroyed in reverse order, so it goes first even without cleanup().
    std::unique_ptr<ProjectTestEnv> m_env;
    std::unique_ptr<FakeScreens> m_screens;
    std::unique_ptr<FakeHost> m_host;
    std::unique_ptr<SystemConfig> m_recent;
    std::unique_ptr<ProjectManager> m_manager;

    // Built afresh from the manager's current folder and name, so the result changes once a
    // command renames or clears the project. Tests that need the earlier file keep a copy of the
    // string.
    QString archive() const { return m_manager->projectPath() + QLatin1Char('/') + m_manager->projectName() + QStringLiteral(".srcx"); }

private slots:
    void init()
    {
        m_env = std::make_unique<ProjectTestEnv>();
        m_screens = std::make_unique<FakeScreens>();
        m_screens->addScreen();
        m_host = std::make_unique<FakeHost>();
        m_recent = std::make_unique<SystemConfig>();
        m_manager = std::make_unique<ProjectManager>(m_host.get(), m_screens.get());
        m_manager->setCommandHost(m_host.get());
        m_manager->setRecentProjectStore(m_recent.get());
        // Points saves at the test environment's folder; this has to happen before a test saves,
        // since archive() and the saved files follow this path.
        m_manager->projectConfig()->setPath(m_env->folder(QStringLiteral("projects")));
    }

    void cleanup()
    {
        // The manager is released before the objects it points to, so nothing it does while being
        // destroyed can reach a dead host, screen set or recent list.
        m_manager.reset();
        m_host.reset();
        m_screens.reset();
        m_recent.reset();
        m_env.reset();
    }

    void savePrompt_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("saved");
        // The answer here is 0, which means cancel in the rows below. The command still goes on,
        // so the row passes only if unedited projects skip the question.
        QTest::newRow("no edits") << false << 0 << false << true << false;
        QTest::newRow("save") << true << 2 << true << true << true;
        QTest::newRow("do not save") << true << 1 << true << true << false;
        QTest::newRow("cancel") << true << 0 << true << false << false;
        // Closing the question box gives 255 rather than one of the button values 0 to 2, and has
        // to stop the command just as cancel does.
        QTest::newRow("close button") << true << 255 << true << false << false;
    }

    void savePrompt()
    {
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, goesOn);
        QFETCH(bool, saved);
        if (edited)
            m_manager->markEdited();
        m_host->saveAnswer = answer;
        m_manager->slot_fileNewAction();
        // Comparing the whole list checks the count along with the text: a question asked twice
        // fails as surely as a missing one.
        QCOMPARE(m_host->questions, asked ? QStringList{QStringLiteral("是否保存当前项目?")} : QStringList());
        QCOMPARE(m_host->newRequests, goesOn ? 1 : 0);
        QCOMPARE(QFileInfo::exists(archive()), saved);

        // Open: the same question, then the file dialog only when going on.
        m_host->questions.clear();
        // Marked again because the first command may have changed the edited state, for instance
        // by saving on answer 2; without this the open command might not ask.
        if (edited)
            m_manager->markEdited();
        m_manager->slot_fileOpenAction();
        // The dialog list was not cleared with the questions, so a single entry also shows that
        // the new command opened no file dialog.
        QCOMPARE(m_host->dialogs, goesOn ? QStringList{QStringLiteral("打开文件|工程文件 (*.srcx)")} : QStringList());
    }

    void failedSaveStopsTheCommand()
    {
        m_manager->markEdited();
        // Answer 2 chooses to save, and the failing write then makes that save fail. The command
        // must stop and the edits stay marked, or unsaved work would be lost to the new project.
        m_screens->failWrites = true;
        m_host->saveAnswer = 2;
        m_manager->slot_fileNewAction();
        QCOMPARE(m_host->newRequests, 0);
        QVERIFY(m_manager->hasUnsavedEdits());
        QCOMPARE(m_host->messages.size(), 1);
        // Only the title and the first line are fixed; whatever follows the line break is left
        // open and printed if the check fails.
        QVERIFY2(m_host->messages.first().startsWith(QStringLiteral("提示|保存工程失败!\n")),
                 qPrintable(m_host->messages.first()));
    }

    void saveAsNaming_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("project");
        QTest::addColumn<bool>("saved");
        // The name ends at the first dot, not the last: "plant.old.srcx" gives "plant", so the
        // archive is written as plant.srcx.
        QTest::newRow("two dots") << QStringLiteral("site/plant.old.srcx") << QStringLiteral("plant") << true;
        QTest::newRow("no suffix") << QStringLiteral("site/plant") << QStringLiteral("plant") << true;
        // Cutting ".srcx" at its first dot leaves an empty name, which is refused; the project
        // keeps the name it started with.
        QTest::newRow("leading dot") << QStringLiteral("site/.srcx") << QStringLiteral("KivoOrvanta") << false;
        // The space makes the name invalid, so nothing is written and the old name stays.
        QTest::newRow("bad characters") << QStringLiteral("site/a b.srcx") << QStringLiteral("KivoOrvanta") << false;
    }

    void saveAsNaming()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, project);
        QFETCH(bool, saved);
        const QString folder = m_env->folder(QStringLiteral("site"));
        m_host->saveFile = m_env->path(chosen);
        m_manager->slot_fileSaveasAction();
        QCOMPARE(m_host->dialogs, QStringList{QStringLiteral("另存为|工程文件 (*.srcx)")});
        QCOMPARE(m_manager->projectName(), project);
        // In the refused rows the project name is still the starting one, so this checks that the
        // project was not written into the chosen folder under its old name either.
        QCOMPARE(QFileInfo::exists(folder + QLatin1Char('/') + project + QStringLiteral(".srcx")), saved);
        if (saved)
            QCOMPARE(m_manager->projectPath(), folder);
        else
            QCOMPARE(m_host->messages.size(), 1);
    }

    // The project is written under its name with its ending; the dialog
    // asked only about the name it returned.
    void saveAsAsksBeforeReplacingAnotherFile_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("replaced");
        // Answer 0 keeps the existing file and 1 replaces it. The dialog returned "site/plant",
        // but the write goes to plant.srcx, which the user has not yet agreed to overwrite.
        QTest::newRow("no suffix, kept") << QStringLiteral("site/plant") << 0 << true << false;
        QTest::newRow("no suffix, replaced") << QStringLiteral("site/plant") << 1 << true << true;
        QTest::newRow("two dots, kept") << QStringLiteral("site/plant.old.srcx") << 0 << true << false;
        // The name returned is the very file to be written, so no second question is due. Answer 0
        // would keep the old file if one were asked, yet the row expects it replaced.
        QTest::newRow("the file itself") << QStringLiteral("site/plant.srcx") << 0 << false << true;
    }

    void saveAsAsksBeforeReplacingAnotherFile()
    {
        QFETCH(QString, chosen);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, replaced);
        const QString existing = m_env->folder(QStringLiteral("site")) + QStringLiteral("/plant.srcx");
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Known bytes that no saved project would equal, so a later comparison tells whether the
        // file was overwritten.
        file.write("an earlier project");
        file.close();
        const QString before = m_manager->projectName();
        // The replace question takes its answer from questionAnswer, separate from the saveAnswer
        // used by the save prompt, though both are recorded in questions.
        m_host->questionAnswer = answer;
        m_host->saveFile = m_env->path(chosen);
        m_manager->slot_fileSaveasAction();
        const QString question = QStringLiteral("文件“%1”已存在，是否替换？").arg(QDir::toNativeSeparators(existing));
        QCOMPARE(m_host->questions, asked ? QStringList{question} : QStringList());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray now = file.readAll();
        QCOMPARE(now != QByteArray("an earlier project"), replaced);
        QCOMPARE(m_manager->projectName(), replaced ? QStringLiteral("plant") : before);
        // The name as typed must not turn up as a file of its own: for "site/plant" no bare
        // "plant" may exist. The last row is exempt, as there the chosen name is the existing
        // archive.
        QVERIFY(!QFileInfo::exists(m_host->saveFile) || m_host->saveFile == existing);
    }

    void cancelledDialogsChangeNothing()
    {
        // No saveFile or openFile is set, which makes the fake's dialogs act as cancelled. Both
        // open entry points are tried, hence three dialogs in all.
        m_manager->slot_fileSaveasAction();
        m_manager->slot_fileOpenAction();
        m_manager->on_fileOpenSlot();
        QCOMPARE(m_host->dialogs.size(), 3);
        QVERIFY(m_host->titles.isEmpty());
        QVERIFY(m_recent->getProjectMap().isEmpty());
        QVERIFY(QDir(m_manager->projectPath()).entryList(QDir::Files).isEmpty());
    }

    void firstOnlineSaveOfHardwareScreensAsksForAName()
    {
        m_host->onlineMode = true;
        m_manager->setHardwareFlag(true);
        m_host->saveFile = m_env->folder(QStringLiteral("hw")) + QStringLiteral("/wall.srcx");
        m_manager->slot_fileSaveAction();
        QCOMPARE(m_host->dialogs, QStringList{QStringLiteral("保存|工程文件 (*.srcx)")});
        QCOMPARE(m_manager->projectName(), QStringLiteral("wall"));
        // The successful save has to clear both flags; otherwise the second save below would bring
        // up the dialog again.
        QVERIFY(!m_manager->hardwareFlag());
        QVERIFY(!m_manager->askFlag());
        m_manager->slot_fileSaveAction();
        QCOMPARE(m_host->dialogs.size(), 1);
        QVERIFY(QFileInfo::exists(m_env->path(QStringLiteral("hw/wall.srcx"))));
    }

    // Screens read from the cards after another project belong to no archive:
    // whatever the commands before, their first save asks for a file, a
    // cancelled dialog writes nothing, and the other project's archive stays.
    void cardsScreensAskOnTheirFirstSave_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("newCommandFirst");
        QTest::newRow("online") << true << false;
        QTest::newRow("online, after the new command") << true << true;
        QTest::newRow("offline") << false << false;
    }

    void cardsScreensAskOnTheirFirstSave()
    {
        QFETCH(bool, online);
        QFETCH(bool, newCommandFirst);
        m_host->onlineMode = online;
        QVERIFY(m_manager->saveProject());
        // Copied now, because newProjectFromHardware() empties the project name and archive()
        // would then point elsewhere.
        const QString previous = archive();
        QFile file(previous);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        // The new command leaves the ask flag off, so this row shows that loading from the cards
        // brings the dialog back by itself.
        if (newCommandFirst) {
            m_manager->slot_fileNewAction();
            QVERIFY(!m_manager->askFlag());
        }
        // Edits are set first so that the check after the load proves they were dropped, not
        // merely absent.
        m_manager->markEdited();
        m_manager->newProjectFromHardware();
        QVERIFY(!m_manager->hasUnsavedEdits());
        QVERIFY(m_manager->projectName().isEmpty());
        // Compared as file infos rather than text, so another spelling of the same folder would
        // still count as equal.
        QVERIFY(QFileInfo(m_manager->projectPath()) != QFileInfo(previous).absoluteDir().path());
        QCOMPARE(m_host->clearCalls, 1);

        // With no saveFile set this dialog counts as cancelled, and the earlier archive must keep
        // its exact bytes.
        m_manager->slot_fileSaveAction();
        QCOMPARE(m_host->dialogs, QStringList{QStringLiteral("保存|工程文件 (*.srcx)")});
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();

        m_host->saveFile = m_env->folder(QStringLiteral("hw")) + QStringLiteral("/wall.srcx");
        m_manager->slot_fileSaveAction();
        QCOMPARE(m_host->dialogs.size(), 2);
        QCOMPARE(m_manager->projectName(), QStringLiteral("wall"));
        QVERIFY(QFileInfo::exists(m_host->saveFile));
        // Removing the file makes its return proof that the next save wrote it, while the dialog
        // count staying at 2 shows it did so without asking.
        QVERIFY(QFile::remove(m_host->saveFile));
        m_manager->slot_fileSaveAction();
        QCOMPARE(m_host->dialogs.size(), 2);
        QVERIFY(QFileInfo::exists(m_host->saveFile));
    }

    // Saved as a file of the user's choice, the cards' screens are that
    // file's: the next save, as the closing question's, asks no more.
    void cardsScreensSavedAsAskNoMore()
    {
        m_host->onlineMode = true;
        m_manager->newProjectFromHardware();
        m_host->saveFile = m_env->folder(QStringLiteral("hw")) + QStringLiteral("/hall.srcx");
        m_manager->slot_fileSaveasAction();
        QCOMPARE(m_host->dialogs.size(), 1);
        QVERIFY(QFile::remove(m_host->saveFile));
        // Fresh edits give saveAsking() something to save; the file removed just before must come
        // back at the same path with no second dialog.
        m_manager->markEdited();
        QVERIFY(m_manager->saveAsking());
        QCOMPARE(m_host->dialogs.size(), 1);
        QVERIFY(QFileInfo::exists(m_host->saveFile));
    }

    // A project made new after the cards' screens has its own name and
    // folder: its save writes there without asking.
    void newProjectAfterCardsScreensAsksNot()
    {
        m_host->onlineMode = true;
        m_manager->newProjectFromHardware();
        const QString file = m_env->folder(QStringLiteral("next")) + QStringLiteral("/next.srcx");
        m_manager->newProject(file, true, {});
        m_manager->slot_fileSaveAction();
        QVERIFY(m_host->dialogs.isEmpty());
        QVERIFY(QFileInfo::exists(file));
    }

    // An opened archive is the project's own file, whatever was shown before.
    void openedProjectAfterCardsScreensAsksNot()
    {
        QVERIFY(m_manager->saveProject());
        // Taken before the cards' screens clear the name, so the same archive can be opened again
        // and compared at the end.
        const QString file = archive();
        m_host->onlineMode = true;
        m_manager->newProjectFromHardware();
        // As the start page's recent list opens it.
        QVERIFY(m_manager->loadLocalProject(file));
        m_manager->slot_fileSaveAction();
        QVERIFY2(m_host->dialogs.isEmpty(), qPrintable(m_host->dialogs.join(QStringLiteral(", "))));
        QCOMPARE(archive(), file);
    }

    void recentProjects()
    {
        // A second, older entry shows that saving adds to the recent list instead of replacing it,
        // which is why two entries are expected.
        m_recent->insertProject(QStringLiteral("/old/a.srcx"), QDateTime::currentDateTime().addDays(-3));
        QVERIFY(m_manager->saveProject());
        QVERIFY(m_recent->getProjectMap().value(archive()).isValid());
        // The entry is moved a minute back, since two quick saves could carry the same time and
        // the strict comparison below would then fail by chance.
        const QDateTime first = QDateTime::currentDateTime().addSecs(-60);
        m_recent->insertProject(archive(), first);
        QVERIFY(m_manager->saveProject());
        const QMap<QString, QDateTime> map = m_recent->getProjectMap();
        QCOMPARE(map.size(), 2);
        QVERIFY(map.value(archive()) > first);

        // Opening records the archive too; the newest entry is the opened one.
        m_host->openFile = archive();
        m_manager->slot_fileOpenAction();
        QCOMPARE(m_host->titles, QStringList{QStringLiteral("KivoOrvanta")});
        QCOMPARE(m_recent->getProjectMap().size(), 2);
        // Opening may fall within the same clock tick as the save before it, so an equal time is
        // accepted here.
        QVERIFY(m_recent->getProjectMap().value(archive()) >= map.value(archive()));
    }

    void exportAndClose()
    {
        m_manager->slot_fileExportAction();
        m_manager->slot_fileCloseAction();
        QCOMPARE(m_host->exports, 1);
        QCOMPARE(m_host->closeRequests, 1);
    }
};

// Supplies main() for the test run. The moc output is included below because the Q_OBJECT class is
// defined in this source file rather than in a header.
QTEST_MAIN(TestProjectCommands)
#include "tst_projectcommands.moc"
