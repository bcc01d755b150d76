/*
 * Drives ProjectManager through saving and opening real archives, then checks the file, the
 * screens, the host's record and the disk. A typical test saves with one manager and set of fakes
 * and opens the result with a second set, as another machine would. Other tests build odd archives
 * by hand, or make the disk, the rights or a size limit fail at a chosen moment. Each data row
 * runs in its own temporary home, made before it and removed after it. Where a disk fault or limit
 * is forced, the outcome is stored first and judged once the fault is lifted.
 */
#include "archivebuilder.h"
#include "fakeprojecthost.h"
#include "projecttestenv.h"

#include "project/projectarchive.h"
#include "project/projectmanager.h"
#include "cabinetlib/managecabinets.h"
#include "systemconfig.h"

#include "savefault.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QtTest>

class TestProjectArchive : public QObject
{
    Q_OBJECT

private:
    // Built by init() and destroyed by cleanup(), so paths taken from it are valid within one data
    // row only.
    std::unique_ptr<ProjectTestEnv> m_env;
    // Grows over the whole run, because Qt Test uses one object for all methods and rows. It is
    // raised before use, so the first folder made with it ends in 1.
    int m_n = 0;

    // The names come back sorted, so expected lists have to be in sorted order too. An archive
    // that cannot be opened gives an empty list, which a check for an absent entry would accept;
    // such checks need another one beside them that expects an entry.
    static QStringList archiveEntries(const QString &archive)
    {
        QuaZip zip(archive);
        if (!zip.open(QuaZip::mdUnzip))
            return {};
        QStringList names = zip.getFileNameList();
        names.sort();
        return names;
    }

    // Returns an empty array for an archive that does not open, a member that is not there and a
    // member without content alike, so a test that looks for absent text first checks that the
    // result is not empty.
    static QByteArray archiveMember(const QString &archive, const QString &name)
    {
        QuaZip zip(archive);
        if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name))
            return {};
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        // Missing parent folders are made first, so a test can name a path in a folder that does
        // not exist yet.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // A failed check in a helper records the failure but returns from the helper alone; the
        // calling test goes on. The data reaches the disk when the file object closes at the end
        // of the function.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Rows of a package's size at `bound` and one byte past it.
    static void boundRows(qint64 bound, const char *at, const char *past)
    {
        // Both rows carry the bound as well as the size, so the test can tell the two cases apart
        // by comparing them: a bound of 1073741824 gives the sizes 1073741824 and 1073741825.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("bound");
        QTest::newRow(at) << bound << bound;
        QTest::newRow(past) << bound + 1 << bound;
    }

    // A file of `size` bytes never written: the file system keeps nothing
    // of it.
    static bool unwrittenFile(const QString &path, qint64 size)
    {
        // Resizing sets the length without writing any data. On a file system with sparse files
        // even a GiB costs next to no room and no time, and it reads back as zeros.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(size);
    }

    // A project with unnamed screens 1, 3, 4 (2 deleted) and one named A
    // as the first tab.
    static void buildScreens(FakeScreens &screens)
    {
        // Four unnamed screens take the numbers 1 to 4, which are the bits 0 to 3.
        screens.addScreen();
        screens.addScreen();
        screens.addScreen();
        screens.addScreen();
        // Tab 1 is the second tab, "屏幕 2". Removing it clears bit 1 and leaves the gap that a save
        // has to fill with a placeholder.
        screens.removeScreen(1);
        // Plain auto makes a copy here, although addScreen() returns a reference. The copy is
        // needed because the next line destroys the element referred to. The screen gets the free
        // number 2 but does not reserve it, since it has a name.
        auto named = screens.addScreen(QStringLiteral("A"));
        screens.screens.pop_back();
        // In front of the others, so that the tab order differs from the order of the numbers and
        // of the sorted file names.
        screens.screens.insert(screens.screens.begin(), named);
    }

private slots:
    // Qt Test runs this before each data row as well, so no row sees files that another one left.
    void init() { m_env = std::make_unique<ProjectTestEnv>(); }
    // Puts the environment variables back and deletes the temporary folder, also after a failed
    // check.
    void cleanup() { m_env.reset(); }

    // Other tests lean on these defaults: where one sets a path but no project name, its archive
    // is KivoOrvanta.srcx, and a project counts as offline until it is told otherwise.
    void recordDefaults()
    {
        ProjectConfig record;
        QCOMPARE(record.getProject(), QStringLiteral("KivoOrvanta"));
        QCOMPARE(record.getPath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QVERIFY(!record.getIsOnline());
        ColorParamConfig colour;
        QCOMPARE(colour.getRBrightness(), 254);
        QCOMPARE(colour.getGlobalBrightness(), 0);
    }

    void namesAndKeys_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("project");
        QTest::addColumn<bool>("valid");
        // The project name ends at the first dot, not at the last: "plant.old.srcx" gives "plant".
        // The folder in front is dropped.
        QTest::newRow("plant.old") << QStringLiteral("/x/plant.old.srcx") << QStringLiteral("plant") << true;
        QTest::newRow("chinese") << QStringLiteral("工程_1.srcx") << QStringLiteral("工程_1") << true;
        // Nothing is left before the first dot, and an empty name is not valid.
        QTest::newRow("empty") << QStringLiteral(".srcx") << QString() << false;
        QTest::newRow("hyphen") << QStringLiteral("a-b.srcx") << QStringLiteral("a-b") << false;
        // One letter over the limit of 25. The name is still cut out of the file name in full;
        // refusing it is left to the second function.
        QTest::newRow("26 letters") << QStringLiteral("abcdefghijklmnopqrstuvwxyz.srcx")
                                    << QStringLiteral("abcdefghijklmnopqrstuvwxyz") << false;
    }

    void namesAndKeys()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, project);
        QFETCH(bool, valid);
        QCOMPARE(ProjectArchive::projectNameFromFileName(fileName), project);
        QCOMPARE(ProjectArchive::isValidProjectName(project), valid);
        QVERIFY(!ProjectArchive::isValidProjectName(QStringLiteral("../x")));
        // Named screens get an R after the name, unnamed ones their bare number. A screen named
        // "12" therefore does not meet the file of unnamed screen 12.
        QCOMPARE(ProjectArchive::namedSceneFileName(QStringLiteral("Left")), QStringLiteral("SceneInfo_LeftR.xml"));
        QCOMPARE(ProjectArchive::unnamedSceneFileName(12), QStringLiteral("SceneInfo_12.xml"));
        // A screen name is free text, but the member name made from it must stay one plain file
        // name: without a slash and without two dots in a row.
        for (const QString &hostile : {QStringLiteral("../../etc/x"), QStringLiteral("a/b"), QStringLiteral("..")}) {
            const QString member = ProjectArchive::namedSceneFileName(hostile);
            QVERIFY2(!member.contains(QLatin1Char('/')) && !member.contains(QLatin1String("..")), qPrintable(member));
        }
        // Long names stay below the file name limit and apart from each other.
        const QString longA = ProjectArchive::namedSceneFileName(QString(200, QChar(0x5c4f)) + QLatin1Char('a'));
        // The character takes three bytes in UTF-8, so 200 of them are 600 bytes, far over the
        // limit of 255. The two names differ in their last letter only, so simply cutting them off
        // would make them the same.
        const QString longB = ProjectArchive::namedSceneFileName(QString(200, QChar(0x5c4f)) + QLatin1Char('b'));
        QVERIFY(longA.toUtf8().size() < 255);
        QVERIFY(longA != longB);
        // An unnamed screen sorts by its number, so 12 comes after 3, which a comparison as text
        // would turn round. A named one has the key 0.
        QCOMPARE(ProjectArchive::sceneSortKey(QStringLiteral("SceneInfo_12.xml")), 12);
        QCOMPARE(ProjectArchive::sceneSortKey(QStringLiteral("SceneInfo_LeftR.xml")), 0);
    }

    void saveWritesTheMembers()
    {
        FakeScreens screens;
        buildScreens(screens);
        FakeHost host;
        // Two devices on one port with the indexes 0 and 1. They become two separate device files,
        // numbered by their place in the list.
        host.devices = {FakeHost::device(4355, QStringLiteral("USB.Port.1.Hub.1"), 0),
                        FakeHost::device(4355, QStringLiteral("USB.Port.1.Hub.1"), 1)};
        ProjectManager manager(&host, &screens);
        manager.projectConfig()->setProject(QStringLiteral("plant"));
        manager.projectConfig()->setPath(m_env->folder(QStringLiteral("projects")));
        QVERIFY(manager.saveProject());

        const QString archive = m_env->path(QStringLiteral("projects/plant.srcx"));
        // Sorted by character code, so capitals come before small letters and plant.qxcfg is last.
        // SceneInfo_2.xml is there although no tab has that number: it stands for the deleted
        // screen. The folders are entries of their own, even the empty one for cabinets.
        QCOMPARE(archiveEntries(archive),
                 QStringList({QStringLiteral("BackInfo.xml"), QStringLiteral("Cabinets/"), QStringLiteral("Device/"),
                              QStringLiteral("Device/Device_0.xml"), QStringLiteral("Device/Device_1.xml"),
                              QStringLiteral("SceneInfo_1.xml"), QStringLiteral("SceneInfo_2.xml"),
                              QStringLiteral("SceneInfo_3.xml"), QStringLiteral("SceneInfo_4.xml"),
                              QStringLiteral("SceneInfo_AR.xml"), QStringLiteral("plant.qxcfg")}));
        // Entries in the order A, 1, 2 (placeholder), 3, 4.
        QStringList order;
        // Starts as false, so the later check also fails if there is no entry for screen 2 at all.
        bool removed2 = false;
        for (const SceneConfig *entry : manager.projectConfig()->getScenes()) {
            order.append(entry->getPath());
            if (entry->getPath() == QLatin1String("SceneInfo_2.xml"))
                removed2 = entry->getIsRemoved();
        }
        QCOMPARE(order, QStringList({QStringLiteral("SceneInfo_AR.xml"), QStringLiteral("SceneInfo_1.xml"),
                                     QStringLiteral("SceneInfo_2.xml"), QStringLiteral("SceneInfo_3.xml"),
                                     QStringLiteral("SceneInfo_4.xml")}));
        QVERIFY(removed2);
        const QByteArray description = archiveMember(archive, QStringLiteral("plant.qxcfg"));
        // The description must list the scenes in tab order. The sorted list of members cannot
        // show this, so the positions within the text are compared.
        QVERIFY(description.indexOf("SceneInfo_AR.xml") < description.indexOf("SceneInfo_1.xml"));
        QVERIFY(description.indexOf("SceneInfo_1.xml") < description.indexOf("SceneInfo_2.xml"));
        QVERIFY(description.contains("<Project>plant</Project>"));
        QCOMPARE(manager.projectConfig()->getDevices().size(), 2);
        // The plug-in has not written its file: no copy, and no colours yet.
        QVERIFY(!archiveEntries(archive).contains(QStringLiteral("TovelConfigFile.xml")));
    }

    void placeholders_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("members");
        // Placeholders fill gaps between the numbers of unnamed screens. Named screens leave no
        // such gaps, so two of them give exactly two files.
        QTest::newRow("only named") << QStringList{QStringLiteral("A"), QStringLiteral("B")}
                                    << QStringList{QStringLiteral("SceneInfo_AR.xml"), QStringLiteral("SceneInfo_BR.xml")};
        QTest::newRow("one unnamed") << QStringList{QString()} << QStringList{QStringLiteral("SceneInfo_1.xml")};
        // The second of two equal names is told apart by "~2", stored as %7E2. Without it both
        // screens would be written to one file and one would be lost.
        QTest::newRow("same names") << QStringList{QStringLiteral("A"), QStringLiteral("A")}
                                    << QStringList{QStringLiteral("SceneInfo_AR.xml"), QStringLiteral("SceneInfo_A%7E2R.xml")};
        // Dots and slashes are stored as percent codes: ".." becomes %2E%2E and "/" becomes %2F,
        // so the name stays a single file in the archive's top folder.
        QTest::newRow("hostile name") << QStringList{QStringLiteral("../x/y")}
                                      << QStringList{QStringLiteral("SceneInfo_%2E%2E%2Fx%2FyR.xml")};
    }

    void placeholders()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, members);
        FakeScreens screens;
        // An empty string makes an unnamed screen, as in the row "one unnamed".
        for (const QString &name : names)
            screens.addScreen(name);
        FakeHost host;
        ProjectManager manager(&host, &screens);
        manager.projectConfig()->setPath(m_env->folder(QStringLiteral("p")));
        QVERIFY(manager.saveProject());
        QStringList scenes;
        for (const QString &entry : archiveEntries(m_env->path(QStringLiteral("p/KivoOrvanta.srcx")))) {
            if (entry.startsWith(QLatin1String("SceneInfo_")))
                scenes.append(entry);
        }
        // The entries of the archive arrive sorted, so the expected names are sorted the same way.
        // "%" comes before "R", which puts SceneInfo_A%7E2R.xml ahead of SceneInfo_AR.xml, unlike
        // the order in the row.
        members.sort();
        QCOMPARE(scenes, members);
    }

    void roundTrip()
    {
        // The plug-in's file lives in the private signalling folder.
        writeFile(SignalFiles::tovelConfigFilePath(), "<Tovel>first</Tovel>");
        FakeScreens screens;
        buildScreens(screens);
        // Tab 0 is the named screen, so this is unnamed screen 1. The count is looked for at the
        // same tab after opening.
        screens.screens.at(1).cabinets = 3;
        FakeHost host;
        // Twelve devices, so that some file numbers have two digits: sorted as text, Device_10
        // would come before Device_2. The address holds the number i, which makes any change of
        // order visible.
        for (int i = 0; i < 12; ++i)
            host.devices.append(FakeHost::device(4355, QStringLiteral("192.168.0.%1:5200").arg(i), i % 3));
        // The negative last value has to come back unchanged, which shows that the sign survives
        // the way through the file.
        host.backups[QStringLiteral("COM1")] = {BackInfo{QStringLiteral("g1"), QStringLiteral("COM1"), 0, 1,
                                                         QStringLiteral("COM1"), 1, -2}};
        host.colours = std::make_unique<ScreenColorParamConfig>();
        auto *colour = new ColorParamConfig;
        // The entry names its screen. After opening, that name is what is left to find the screen
        // by, because the screens get new UUIDs.
        colour->setScreenName(QStringLiteral("A"));
        colour->setGamma(22);
        host.colours->appendColorParam(colour);
        ProjectManager manager(&host, &screens);
        // Shared by both managers below, so it must hold two archives at the end.
        SystemConfig recent;
        manager.setRecentProjectStore(&recent);
        manager.projectConfig()->setProject(QStringLiteral("plant"));
        manager.projectConfig()->setPath(m_env->folder(QStringLiteral("projects")));
        // Without an edit first, the check after the save would pass even if saving cleared
        // nothing.
        manager.markEdited();
        QVERIFY(manager.saveProject());
        QVERIFY(!manager.hasUnsavedEdits());
        const QString archive = m_env->path(QStringLiteral("projects/plant.srcx"));
        QCOMPARE(recent.getProjectMap().keys(), QStringList({archive}));
        // Makes the fuzz seed of a whole project on request.
        const QString seeds = qEnvironmentVariable("ORVANTA_PROJECT_SEED_DIR");
        // With the variable unset nothing is copied. QFile::copy() does not overwrite, so a seed
        // that is already there stays as it is.
        if (!seeds.isEmpty())
            QFile::copy(archive, seeds + QStringLiteral("/roundtrip.srcx"));

        // Move the archive: it opens under its new name and folder.
        const QString moved = m_env->folder(QStringLiteral("moved")) + QStringLiteral("/site.srcx");
        // The description inside still says "plant" and the old folder. The name and path checked
        // below must therefore come from where the file lies now.
        QVERIFY(QFile::copy(archive, moved));
        // Differs from the stored content, so the later comparison can tell whether the archive's
        // file was put in place or the old one was left.
        writeFile(SignalFiles::tovelConfigFilePath(), "<Tovel>other project</Tovel>");
        FakeScreens screens2;
        // Stands for the project open until now; it must be gone from the tabs afterwards.
        screens2.addScreen(QStringLiteral("old"));
        FakeHost host2;
        ProjectManager opened(&host2, &screens2);
        opened.setRecentProjectStore(&recent);
        QVERIFY(opened.openProject(moved));
        QCOMPARE(opened.projectName(), QStringLiteral("site"));
        QCOMPARE(opened.projectPath(), QFileInfo(moved).absolutePath());
        // A project stored as offline opens without a question or a warning.
        QVERIFY(host2.messages.isEmpty());
        QCOMPARE(host2.clearCalls, 1);
        // Tabs: A, then 1, 3, 4; the placeholder is gone and 2 is free again.
        QCOMPARE(screens2.tabTexts(), QStringList({QStringLiteral("A"), FakeScreens::defaultName(1),
                                                   FakeScreens::defaultName(3), FakeScreens::defaultName(4)}));
        // lowestFree() counts bits from 0, so bit 1 is screen number 2.
        QCOMPARE(screens2.lowestFree() + 1, 2);
        QCOMPARE(screens2.screens.at(1).cabinets, 3);
        // Every screen has a name after opening.
        for (const auto &s : screens2.screens)
            QVERIFY(!s.name.isEmpty());
        // Told once for the whole project, not once per screen.
        QCOMPARE(screens2.openedCalls, 1);
        // Devices in their numeric order, Device_10 after Device_9.
        QCOMPARE(host2.openedDevices.size(), 12);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(host2.openedDevices.at(i), QStringLiteral("192.168.0.%1:5200#%2").arg(i).arg(i % 3));
        QVERIFY(!host2.openedOnline);
        QCOMPARE(host2.backups, host.backups);
        QVERIFY(host2.colours);
        QCOMPARE(host2.colours->getColorParams().size(), 1);
        QCOMPARE(host2.colours->getColorParams().first()->getGamma(), 22);
        // createScreenFromFile() makes a new UUID for every screen, so the two can match only if
        // the entry was tied to the opened screen again.
        QCOMPARE(host2.colours->getColorParams().first()->getUuidText(), screens2.screens.at(0).uuid);
        // The archive's plug-in file replaces the other project's.
        QFile tovel(SignalFiles::tovelConfigFilePath());
        QVERIFY(tovel.open(QIODevice::ReadOnly));
        QCOMPARE(tovel.readAll(), QByteArray("<Tovel>first</Tovel>"));
        tovel.close();
        // The saved archive and the moved one, each under its own path.
        QCOMPARE(recent.getProjectMap().size(), 2);
        QVERIFY(recent.getProjectMap().contains(moved));

        // Saving again stores every screen under its name.
        QVERIFY(opened.saveProject());
        // The save goes to the name and folder the project was opened from, not to those it was
        // first stored with.
        const QStringList entries = archiveEntries(QFileInfo(moved).absolutePath() + QStringLiteral("/site.srcx"));
        // Opening gave the unnamed screens their tab text as a name, so they are now stored as
        // named ones, with the R, and no longer as SceneInfo_1.xml.
        QVERIFY(entries.contains(QStringLiteral("SceneInfo_屏幕 1R.xml")));
        QVERIFY(entries.contains(QStringLiteral("TovelConfigFile.xml")));
        QVERIFY(entries.contains(QStringLiteral("colorcfg.xml")));

        // Run last, because it deletes the plug-in's file, which the save above still had to pack.
        opened.cleanTovelConfig();
        QVERIFY(!QFileInfo::exists(SignalFiles::tovelConfigFilePath()));
    }

    void openWithoutPluginFileClearsTheOldOne()
    {
        FakeScreens screens;
        FakeHost host;
        ProjectManager manager(&host, &screens);
        manager.projectConfig()->setPath(m_env->folder(QStringLiteral("p")));
        // Saved before the plug-in's file exists, so the archive holds none. The file written next
        // can only belong to something else.
        QVERIFY(manager.saveProject());
        writeFile(SignalFiles::tovelConfigFilePath(), "<Tovel>closed project</Tovel>");
        QVERIFY(manager.openProject(m_env->path(QStringLiteral("p/KivoOrvanta.srcx"))));
        // If it stayed, the next save of this project would pack the parameters of another one.
        QVERIFY(!QFileInfo::exists(SignalFiles::tovelConfigFilePath()));
    }

    // A new project, made by the wizard or from the cards' screens, starts
    // without the last project's plug-in parameters: its archive has none.
    void newProjectStartsWithoutPluginFile_data()
    {
        QTest::addColumn<bool>("fromCards");
        QTest::newRow("wizard") << false;
        QTest::newRow("cards' screens") << true;
    }

    void newProjectStartsWithoutPluginFile()
    {
        QFETCH(bool, fromCards);
        FakeScreens screens;
        screens.addScreen(QStringLiteral("A"));
        FakeHost host;
        ProjectManager manager(&host, &screens);
        manager.projectConfig()->setProject(QStringLiteral("first"));
        manager.projectConfig()->setPath(m_env->folder(QStringLiteral("first")));
        writeFile(SignalFiles::tovelConfigFilePath(), "<Tovel>first project</Tovel>");
        QVERIFY(manager.saveProject());
        // Shows that the file would be packed if it were there. Without this, the check on the
        // second archive would prove nothing.
        QVERIFY(archiveEntries(m_env->path(QStringLiteral("first/first.srcx"))).contains(QStringLiteral("TovelConfigFile.xml")));

        const QString next = m_env->folder(QStringLiteral("next")) + QStringLiteral("/next.srcx");
        // A project from the hardware has no file yet, so the test gives it a name and a folder
        // itself. newProject() takes both from the path.
        if (fromCards) {
            manager.newProjectFromHardware();
            manager.projectConfig()->setProject(QStringLiteral("next"));
            manager.projectConfig()->setPath(QFileInfo(next).absolutePath());
        } else {
            manager.newProject(next, false, {});
        }
        QVERIFY(manager.saveProject());
        const QStringList entries = archiveEntries(next);
        // Makes sure that the second archive was written and can be read; an unreadable one would
        // give an empty list and pass the next check.
        QVERIFY(entries.contains(QStringLiteral("next.qxcfg")));
        QVERIFY(!entries.contains(QStringLiteral("TovelConfigFile.xml")));
        QVERIFY(!QFileInfo::exists(SignalFiles::tovelConfigFilePath()));
    }

    // The cards' screens are no project's: their save carries none of the
    // cabinet types the project before had chosen.
    void projectFromTheCardsSavesNoTypesOfTheProjectBefore()
    {
        FakeLibrary library(m_env->path(QStringLiteral("library/Cabinets")));
        writeFile(library.cabinetDir() + QStringLiteral("old.rcfgx"), "package of the project before");
        // The width and height are set because a type with a size of 0 or less is refused when a
        // project is opened.
        auto *type = new CabinetData;
        type->setUUIDText(QStringLiteral("{old}"));
        type->setCabinet(QStringLiteral("OldType"));
        type->setFactory(QStringLiteral("M"));
        type->setWidth(64);
        type->setHeight(64);
        // The package has to lie in the library's folder; a file outside it is not packed.
        type->setFilePath(library.cabinetDir() + QStringLiteral("old.rcfgx"));
        FakeScreens screens;
        screens.addScreen(QStringLiteral("A"));
        FakeHost host;
        ProjectManager manager(&host, &screens);
        manager.setCabinetLibrary(&library);
        manager.setProjectCabinets({type});
        // Deleted before the save, so the manager has to work from a copy of its own.
        delete type;
        manager.projectConfig()->setProject(QStringLiteral("first"));
        manager.projectConfig()->setPath(m_env->folder(QStringLiteral("first")));
        QVERIFY(manager.saveProject());
        // The first project does carry the package, so its absence from the second one means
        // something.
        QVERIFY(archiveEntries(m_env->path(QStringLiteral("first/first.srcx"))).contains(QStringLiteral("Cabinets/old.rcfgx")));

        manager.newProjectFromHardware();
        const QString next = m_env->folder(QStringLiteral("cards")) + QStringLiteral("/cards.srcx");
        manager.projectConfig()->setProject(QStringLiteral("cards"));
        manager.projectConfig()->setPath(QFileInfo(next).absolutePath());
        QVERIFY(manager.saveProject());
        // The entry of the folder itself is allowed; anything below it would be a package of the
        // project before.
        for (const QString &entry : archiveEntries(next))
            QVERIFY2(!entry.startsWith(QLatin1String("Cabinets/")) || entry == QLatin1String("Cabinets/"), qPrintable(entry));
        const QByteArray description = archiveMember(next, QStringLiteral("cards.qxcfg"));
        // An empty result would also lack the name searched for next, so the description must be
        // there first.
        QVERIFY(!description.isEmpty());
        QVERIFY2(!description.contains("OldType"), description.constData());
    }

    // The archive's plug-in file cannot replace the closed project's (no
    // room left where it lives): the user learns why, and the closed
    // project's file is gone, so that this project's save cannot pack it.
    void openWhosePluginFileCannotBePutInPlace()
    {
        FakeScreens screens;
        screens.addScreen(QStringLiteral("A"));
        FakeHost host;
        ProjectManager manager(&host, &screens);
        manager.projectConfig()->setProject(QStringLiteral("first"));
        manager.projectConfig()->setPath(m_env->folder(QStringLiteral("first")));
        // Goes into the first archive, which gives the later open a file to put in place.
        writeFile(SignalFiles::tovelConfigFilePath(), "<Tovel>first project</Tovel>");
        QVERIFY(manager.saveProject());

        SaveFault::TinyDisk disk;
        QString why;
        // A disk of 64 KiB over the signalling folder. Where the system does not allow a test to
        // mount one, the test is skipped and not failed.
        if (!disk.mount(m_env->signalFolder(), 64 * 1024, &why))
            QSKIP(qPrintable(QStringLiteral("no small disk of our own: %1").arg(why)));
        const QString plugin = SignalFiles::tovelConfigFilePath();
        QVERIFY(!plugin.isEmpty());
        // Written after mounting, as the file from before lies in the folder beneath the disk. It
        // has to exist before the disk is filled up.
        writeFile(plugin, "<Tovel>other project</Tovel>");
        QVERIFY(disk.fill());
        FakeScreens screens2;
        FakeHost host2;
        ProjectManager opened(&host2, &screens2);
        const bool open = opened.openProject(m_env->path(QStringLiteral("first/first.srcx")));
        // Asked while the disk is still mounted, since unmounting uncovers the folder beneath,
        // which has a file of the same name.
        const bool left = QFileInfo::exists(plugin);
        disk.drain();
        disk.unmount();
        // The open succeeds all the same: the plug-in's file is an extra, and its failure is worth
        // a warning but not a refusal.
        QVERIFY(open);
        QVERIFY(!left);
        QCOMPARE(host2.warnings.size(), 1);
        // The text looked for means that there is not enough disk space.
        QVERIFY2(host2.warnings.first().contains(QStringLiteral("磁盘空间不足")), qPrintable(host2.warnings.first()));
    }

    // An open shows it is at work from its start; its progress is gone
    // before it tells of a refusal, before it asks how to open and before
    // the devices are read, and once it is over.
    void openShowsItsProgressUntilDone_data()
    {
        // `found` is how many of the project's two devices are online, and `told` is the one text
        // the user gets to see, whether as a question or a message. It is empty where nothing is
        // said.
        QTest::addColumn<QString>("archive");
        QTest::addColumn<int>("found");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("told");
        QTest::newRow("opened") << QStringLiteral("progress/plant.srcx") << 2 << true << QString();
        // One device of two is online, so the user is asked. The host answers 1 by default, and
        // the project opens.
        QTest::newRow("asked how to open") << QStringLiteral("progress/plant.srcx") << 1 << true
                                           << QStringLiteral("选择打开方式");
        QTest::newRow("not an archive") << QStringLiteral("progress/plain.srcx") << 2 << false
                                        << QStringLiteral("所选文件不是工程文件，无法打开!");
        QTest::newRow("missing") << QStringLiteral("progress/gone.srcx") << 2 << false << QStringLiteral("工程文件不存在");
    }

    void openShowsItsProgressUntilDone()
    {
        QFETCH(QString, archive);
        QFETCH(int, found);
        QFETCH(bool, opened);
        QFETCH(QString, told);
        FakeScreens screens;
        buildScreens(screens);
        FakeHost host;
        host.devices = {FakeHost::device(4355, QStringLiteral("A"), 0), FakeHost::device(4355, QStringLiteral("A"), 1)};
        // Copies, because the host frees both of its lists; the same pointer in both would be
        // freed twice.
        for (int i = 0; i < found; ++i)
            host.online.append(new DeviceBaseInfo(*host.devices.at(i)));
        ProjectManager manager(&host, &screens);
        manager.projectConfig()->setProject(QStringLiteral("plant"));
        manager.projectConfig()->setPath(m_env->folder(QStringLiteral("progress")));
        // Stored as online, since otherwise the devices would not be compared and the question
        // would not come up.
        manager.setProjectOnline(true);
        QVERIFY(manager.saveProject());
        writeFile(m_env->path(QStringLiteral("progress/plain.srcx")), "no archive");
        // The save and the preparations must have said nothing, so what is found later comes from
        // the open.
        QVERIFY(host.messages.isEmpty() && host.questions.isEmpty());
        QCOMPARE(host.openingShown, 0);

        QCOMPARE(manager.openProject(m_env->path(archive)), opened);
        QCOMPARE(host.openingShown, 1);
        QVERIFY(!host.opening);
        // Collects what was told, asked or read while the progress was showing. Empty means that
        // it was taken down in time each time.
        QCOMPARE(host.underProgress, QStringList());
        // Questions are stored as bare text but messages as title|text|button, so the middle part
        // is cut out of each message before both are compared together.
        QStringList said = host.questions;
        for (const QString &message : qAsConst(host.messages))
            said << message.section(QLatin1Char('|'), 1, 1);
        QCOMPARE(said, told.isEmpty() ? QStringList() : QStringList{told});
        // The devices reach the host only from an open that went through; after a refusal the list
        // stays empty.
        QCOMPARE(host.openedDevices.size(), opened ? 2 : 0);
    }

    void onlineDecision_data()
    {
        QTest::addColumn<bool>("storedOnline");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("found");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("message");
        // Both devices are there and the service runs, yet the result is offline: what the project
        // stores comes first.
        QTest::newRow("offline project") << false << true << 2 << 1 << false << QString() << QString();
        // Offline although both devices are found. The user is told with a warning and not asked.
        QTest::newRow("service down") << true << false << 2 << 1 << false << QString()
                                      << QStringLiteral("提示|底层通讯服务未正常连接，只允许离线设计.\n"
                                                     "关闭工程，在开始页按设备列表的刷新按钮即可重新启动通讯服务，然后再打开工程。|确定");
        // The answer 2 would mean offline, so the result online shows that the question was not
        // put.
        QTest::newRow("all found") << true << true << 2 << 2 << true << QString() << QString();
        // With none of its devices there, a project goes offline without a question. The answer 1
        // would have meant online.
        QTest::newRow("none found") << true << true << 0 << 1 << false << QString() << QString();
        // The question comes up only where some devices are found and others are not; this row and
        // the next differ just in the answer.
        QTest::newRow("some, online") << true << true << 1 << 1 << true << QStringLiteral("选择打开方式") << QString();
        QTest::newRow("some, offline") << true << true << 1 << 2 << false << QStringLiteral("选择打开方式") << QString();
    }

    void onlineDecision()
    {
        QFETCH(bool, storedOnline);
        QFETCH(bool, connected);
        QFETCH(int, found);
        QFETCH(int, answer);
        QFETCH(bool, online);
        QFETCH(QString, asked);
        QFETCH(QString, message);
        FakeScreens screens;
        FakeHost host;
        host.serviceConnected = connected;
        host.questionAnswer = answer;
        ProjectManager manager(&host, &screens);
        manager.setProjectOnline(storedOnline);
        // The list belongs to the test and is freed at its end; the host gets copies.
        QList<DeviceBaseInfo *> project = {FakeHost::device(4355, QStringLiteral("A"), 0),
                                           FakeHost::device(4355, QStringLiteral("A"), 1)};
        for (int i = 0; i < found; ++i)
            host.online.append(new DeviceBaseInfo(*project.at(i)));
        // Same port and index but another model, so it must not count as found. In the row "none
        // found" it makes the list of online devices not empty, and the project still has none of
        // its own there.
        host.online.append(FakeHost::device(4356, QStringLiteral("A"), 0));
        QCOMPARE(manager.getProjectDeviceStatus(project), online);
        QCOMPARE(host.questions, asked.isEmpty() ? QStringList() : QStringList{asked});
        QCOMPARE(host.messages, message.isEmpty() ? QStringList() : QStringList{message});
        // The same list in both means that the message was shown as a warning and not as plain
        // information.
        QCOMPARE(host.warnings, host.messages); // each a refusal
        qDeleteAll(project);
    }

    void cabinetTypes()
    {
        FakeLibrary library(m_env->path(QStringLiteral("library/Cabinets")));
        // A file beside the library's folder. A type may point to it, but its content must not
        // leave with the project.
        const QString outside = m_env->path(QStringLiteral("secret/key.rcfgx"));
        writeFile(outside, "secret");
        writeFile(library.cabinetDir() + QStringLiteral("a.rcfgx"), "package a");
        // The same file name as the package before, in a subfolder and with other content.
        writeFile(m_env->path(QStringLiteral("library/Cabinets/sub/a.rcfgx")), "other package a");
        // The caller owns what this returns. Width and height are fixed, so the types differ in
        // UUID, name, maker and package.
        auto make = [](const QString &uuid, const QString &name, const QString &factory, const QString &path) {
            auto *type = new CabinetData;
            type->setUUIDText(uuid);
            type->setCabinet(name);
            type->setFactory(factory);
            type->setFilePath(path);
            type->setWidth(64);
            type->setHeight(64);
            return type;
        };
        QList<CabinetData *> types = {
            make(QStringLiteral("{1}"), QStringLiteral("C1"), QStringLiteral("M"), library.cabinetDir() + QStringLiteral("a.rcfgx")),
            make(QStringLiteral("{2}"), QStringLiteral("C2"), QStringLiteral("M"),
                 m_env->path(QStringLiteral("library/Cabinets/sub/a.rcfgx"))),
            make(QStringLiteral("{3}"), QStringLiteral("C3"), QStringLiteral("M"), outside)};
        FakeScreens screens;
        FakeHost host;
        ProjectManager manager(&host, &screens);
        manager.setCabinetLibrary(&library);
        manager.setProjectCabinets(types);
        manager.projectConfig()->setPath(m_env->folder(QStringLiteral("p")));
        QVERIFY(manager.saveProject());
        const QString archive = m_env->path(QStringLiteral("p/KivoOrvanta.srcx"));
        // Two packages of one file name are both kept; the file outside the
        // library never goes into the archive.
        QStringList cabinets;
        for (const QString &entry : archiveEntries(archive)) {
            if (entry.startsWith(QLatin1String("Cabinets/")))
                cabinets.append(entry);
        }
        // In the archive the packages share one folder, so the second a.rcfgx becomes 2_a.rcfgx.
        // There is no key.rcfgx.
        QCOMPARE(cabinets, QStringList({QStringLiteral("Cabinets/"), QStringLiteral("Cabinets/2_a.rcfgx"),
                                        QStringLiteral("Cabinets/a.rcfgx")}));
        QCOMPARE(archiveMember(archive, QStringLiteral("Cabinets/2_a.rcfgx")), QByteArray("other package a"));

        // Open on a machine whose library knows C1 only, and C2 from another maker.
        FakeLibrary other(m_env->path(QStringLiteral("library2/Cabinets")));
        // C1 matches the project's type in full. C2 has the same UUID and name but the maker N, so
        // it is another type. These entries belong to the library, which frees them.
        other.entries = {make(QStringLiteral("{1}"), QStringLiteral("C1"), QStringLiteral("M"),
                              other.cabinetDir() + QStringLiteral("mine.rcfgx")),
                         make(QStringLiteral("{2}"), QStringLiteral("C2"), QStringLiteral("N"), QString())};
        FakeScreens screens2;
        FakeHost host2;
        ProjectManager opened(&host2, &screens2);
        opened.setCabinetLibrary(&other);
        QVERIFY(opened.openProject(archive));
        // Both missing types arrive in one call.
        QCOMPARE(other.appendCalls, 1);
        // The two entries from before, plus the project's C2 and C3. C1 was known already.
        QCOMPARE(other.entries.size(), 4);
        // C1 uses the package of this library, C2 the copy that came with the project. C3 is
        // listed with the place its package would have, although none was packed.
        QCOMPARE(host2.palette,
                 QStringList({QStringLiteral("C1|") + other.cabinetDir() + QStringLiteral("mine.rcfgx"),
                              QStringLiteral("C2|") + other.cabinetDir() + QStringLiteral("2_a.rcfgx"),
                              QStringLiteral("C3|") + other.cabinetDir() + QStringLiteral("key.rcfgx")}));
        QFile copied(other.cabinetDir() + QStringLiteral("2_a.rcfgx"));
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray("other package a"));
        // The path in the palette leads to no file: nothing was packed, so nothing could be copied
        // in.
        QVERIFY(!QFileInfo::exists(other.cabinetDir() + QStringLiteral("key.rcfgx")));
        QCOMPARE(opened.projectConfig()->getCabinets().size(), 3);
        qDeleteAll(types);
    }

    // A package is copied into the user's library up to a GiB. The copy of
    // a file at the bound (never written, so the file system keeps nothing
    // of it) passes its size check and is stopped by a file size limit at
    // its first megabytes; one byte more is refused with the bound before
    // anything is read.
    void libraryCopyOfAPackageAtItsBound_data()
    {
        // The sizes are 1073741824 and 1073741825 bytes.
        boundRows(qint64(1024) * 1024 * 1024, "a GiB", "one byte past");
    }

    void libraryCopyOfAPackageAtItsBound()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, bound);
        FakeLibrary library(m_env->path(QStringLiteral("library/Cabinets")));
        const QString source = m_env->path(QStringLiteral("unpacked/big.rcfgx"));
        QVERIFY(unwrittenFile(source, size));
        const QString target = library.cabinetDir() + QStringLiteral("big.rcfgx");
        QString reason;
        QString placed;
        {
            // The block ends the limit before the checks run. At 4 MiB the copy stops early, so
            // the row at the bound need not write a whole GiB.
            SaveFault::FileSizeLimit limit(4 * 1024 * 1024);
            QVERIFY(limit.isActive());
            placed = library.copyPackage(source, QStringLiteral("big.rcfgx"), &reason);
        }
        // The path is returned in both rows although neither copy succeeded. Whether a package is
        // there has to be seen from the reason and from the disk.
        QCOMPARE(placed, target);
        QVERIFY(!QFileInfo::exists(target));
        if (size > bound) {
            // Refused for its size: the message names the file that was to be copied, and the
            // bound as a plain number of bytes.
            QVERIFY2(reason.contains(QDir::toNativeSeparators(source)), qPrintable(reason));
            QVERIFY2(reason.contains(QString::number(bound)), qPrintable(reason));
        } else {
            // Taken: what failed is the write of the copy.
            QVERIFY2(!reason.contains(QDir::toNativeSeparators(source)), qPrintable(reason));
            // The message names the target, which places the failure in the writing and shows that
            // the size check let the file pass.
            QVERIFY2(reason.contains(QDir::toNativeSeparators(target)), qPrintable(reason));
        }
    }

    // A type's package goes into the archive up to 256 MiB, what an entry
    // may hold when it is unpacked. A package of exactly that (never
    // written) is read for its copy, which a file size limit stops at its
    // first megabytes; one byte more is refused before it is read. Either
    // way the save fails and keeps what was there.
    void packageIntoTheArchiveAtItsBound_data()
    {
        // The sizes are 268435456 and 268435457 bytes.
        boundRows(qint64(256) * 1024 * 1024, "256 MiB: read", "one byte past: not read");
    }

    void packageIntoTheArchiveAtItsBound()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, bound);
        FakeLibrary library(m_env->path(QStringLiteral("library/Cabinets")));
        const QString package = library.cabinetDir() + QStringLiteral("big.rcfgx");
        QVERIFY(unwrittenFile(package, size));
        auto *type = new CabinetData;
        type->setUUIDText(QStringLiteral("{1}"));
        type->setCabinet(QStringLiteral("C1"));
        type->setFactory(QStringLiteral("M"));
        // Inside the library's folder, so that the size is the only thing that can keep the
        // package out.
        type->setFilePath(package);
        type->setWidth(64);
        type->setHeight(64);
        const QList<CabinetData *> types{type};
        FakeScreens screens;
        FakeHost host;
        ProjectManager manager(&host, &screens);
        manager.setCabinetLibrary(&library);
        manager.setProjectCabinets(types);
        manager.projectConfig()->setPath(m_env->folder(QStringLiteral("p")));
        // Whether the package is read at all.
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        // IN_ACCESS reports reading, not opening or asking for the size. The watch starts after
        // the file was made, so events can come from the save alone.
        QVERIFY(::inotify_add_watch(watch, QFile::encodeName(package).constData(), IN_ACCESS) >= 0);
        // Starts as true, so the test fails unless the save really reports a failure.
        bool saved = true;
        {
            SaveFault::FileSizeLimit limit(4 * 1024 * 1024);
            QVERIFY(limit.isActive());
            saved = manager.saveProject();
        }
        char events[4096];
        // The watch does not block: with no event waiting, read() returns -1 at once, and the
        // package counts as not read.
        const bool read = ::read(watch, events, sizeof events) > 0;
        ::close(watch);
        QVERIFY(!saved);
        // At the bound the package is read and the write fails; past the bound the save stops
        // before it reads.
        QCOMPARE(read, size <= bound);
        QVERIFY(!QFileInfo::exists(m_env->path(QStringLiteral("p/KivoOrvanta.srcx"))));
        qDeleteAll(types);
    }

    // A type of the same maker, name and size that another library made (each
    // makes its own default entry) is the library's own: not added a second
    // time, the project's type takes the library's package; another size or
    // another maker is another type.
    void typeOfAnotherLibrary_data()
    {
        // The factory and width describe the entry that the opening library has already; the
        // project's type stays the same in all rows. `entries` is the number of types in that
        // library afterwards.
        QTest::addColumn<QString>("factory");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("entries");
        // The UUIDs are {a} and {b} in every row, so a match cannot come from them. Maker, name
        // and size decide.
        QTest::newRow("the same default") << QStringLiteral("Default") << 128 << 1;
        QTest::newRow("another size") << QStringLiteral("Default") << 64 << 2;
        QTest::newRow("another maker") << QStringLiteral("M") << 128 << 2;
    }
    void typeOfAnotherLibrary()
    {
        QFETCH(QString, factory);
        QFETCH(int, width);
        QFETCH(int, entries);
        auto make = [](const QString &uuid, const QString &factory, int width, const QString &path) {
            auto *type = new CabinetData;
            type->setUUIDText(uuid);
            type->setCabinet(QStringLiteral("Default"));
            type->setFactory(factory);
            type->setFilePath(path);
            type->setWidth(width);
            type->setHeight(128);
            return type;
        };
        FakeLibrary library(m_env->path(QStringLiteral("maker/Cabinets")));
        // Without a package, so a path that shows up later can only come from the other library.
        QList<CabinetData *> types = {make(QStringLiteral("{b}"), QStringLiteral("Default"), 128, QString())};
        FakeScreens screens;
        FakeHost host;
        ProjectManager manager(&host, &screens);
        manager.setCabinetLibrary(&library);
        manager.setProjectCabinets(types);
        manager.projectConfig()->setPath(m_env->folder(QStringLiteral("made")));
        QVERIFY(manager.saveProject());

        FakeLibrary other(m_env->path(QStringLiteral("user/Cabinets")));
        const QString own = other.cabinetDir() + QStringLiteral("own.rcfgx");
        other.entries = {make(QStringLiteral("{a}"), factory, width, own)};
        FakeScreens screens2;
        FakeHost host2;
        ProjectManager opened(&host2, &screens2);
        opened.setCabinetLibrary(&other);
        QVERIFY(opened.openProject(m_env->path(QStringLiteral("made/KivoOrvanta.srcx"))));
        QCOMPARE(other.entries.size(), entries);
        // No call at all where the type matched, one call where it was added: the single entry of
        // before plus one.
        QCOMPARE(other.appendCalls, entries - 1);
        // A matched type takes over the library's own package. An added one keeps its empty path,
        // so the palette shows "Default|" with nothing after it.
        QCOMPARE(host2.palette, QStringList{QStringLiteral("Default|") + (entries == 1 ? own : QString())});
        QCOMPARE(opened.projectConfig()->getCabinets().size(), 1);
        qDeleteAll(types);
    }

    // A package file of the library may carry two dots in its name; the
    // project saved with it opens again with that package.
    void packageNamesWithDots_data()
    {
        QTest::addColumn<QString>("fileName");
        // Two dots within a name do not lead to another folder. A check that refuses every ".." in
        // a path, and not just a part that is exactly "..", would lock users out of projects they
        // saved themselves.
        QTest::newRow("version before the ending") << QStringLiteral("P2.5..rcfgx");
        QTest::newRow("dots first") << QStringLiteral("..P3.rcfgx");
        QTest::newRow("dots between words") << QStringLiteral("hall..left 箱体.rcfgx");
    }
    void packageNamesWithDots()
    {
        QFETCH(QString, fileName);
        FakeLibrary library(m_env->path(QStringLiteral("library/Cabinets")));
        writeFile(library.cabinetDir() + fileName, "package bytes");
        auto *type = new CabinetData;
        type->setUUIDText(QStringLiteral("{7}"));
        type->setCabinet(QStringLiteral("C7"));
        type->setFactory(QStringLiteral("M"));
        type->setFilePath(library.cabinetDir() + fileName);
        type->setWidth(64);
        type->setHeight(64);
        FakeScreens screens;
        FakeHost host;
        ProjectManager manager(&host, &screens);
        manager.setCabinetLibrary(&library);
        manager.setProjectCabinets({type});
        // The manager must not depend on the type after this point, because the save comes later.
        delete type;
        manager.projectConfig()->setPath(m_env->folder(QStringLiteral("p")));
        QVERIFY(manager.saveProject());
        const QString archive = m_env->path(QStringLiteral("p/KivoOrvanta.srcx"));
        // The name is stored as it is, with its dots and other characters, and not with percent
        // codes like the name of a screen.
        QCOMPARE(archiveMember(archive, QStringLiteral("Cabinets/") + fileName), QByteArray("package bytes"));

        FakeLibrary other(m_env->path(QStringLiteral("library2/Cabinets")));
        FakeScreens screens2;
        FakeHost host2;
        ProjectManager opened(&host2, &screens2);
        opened.setCabinetLibrary(&other);
        // The host's messages are printed on failure, because they give the reason for a refusal.
        QVERIFY2(opened.openProject(archive), qPrintable(host2.messages.join(QLatin1Char('\n'))));
        QVERIFY2(host2.messages.isEmpty(), qPrintable(host2.messages.join(QLatin1Char('\n'))));
        QCOMPARE(host2.palette, QStringList({QStringLiteral("C7|") + other.cabinetDir() + fileName}));
        QFile copied(other.cabinetDir() + fileName);
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray("package bytes"));
    }

    void programLibrary()
    {
        // The program's library: a missing type is added with its package
        // copied in; another package of the same file name is not replaced.
        ManageCabinets::destroyInstance();
        // The library behind this is a single instance that would outlive a test. It is dropped
        // before and after, so that no types are carried over from or to another test's home.
        ManageCabinetsLibrary library;
        writeFile(library.cabinetDir() + QStringLiteral("q.rcfgx"), "package two");
        FakeScreens screens;
        FakeHost host;
        ProjectManager manager(&host, &screens);
        auto *type = new CabinetData;
        type->setUUIDText(QStringLiteral("{b}"));
        type->setCabinet(QStringLiteral("B"));
        type->setFactory(QStringLiteral("M"));
        type->setWidth(64);
        type->setHeight(64);
        type->setFilePath(library.cabinetDir() + QStringLiteral("q.rcfgx"));
        manager.setCabinetLibrary(&library);
        manager.setProjectCabinets({type});
        manager.projectConfig()->setPath(m_env->folder(QStringLiteral("p")));
        QVERIFY(manager.saveProject());
        // Counted after the save, so the difference later is what the open added.
        const int before = library.cabinets().size();

        // Another machine: its library holds a different "q.rcfgx".
        ManageCabinets::destroyInstance();
        // Overwrites the package after it was packed. The archive and the library now hold
        // different content under one file name.
        writeFile(library.cabinetDir() + QStringLiteral("q.rcfgx"), "someone else's package");
        FakeScreens screens2;
        FakeHost host2;
        ProjectManager opened(&host2, &screens2);
        opened.setCabinetLibrary(&library);
        QVERIFY(opened.openProject(m_env->path(QStringLiteral("p/KivoOrvanta.srcx"))));
        QCOMPARE(library.cabinets().size(), before + 1);
        const QString stored = library.cabinets().last()->getFilePath();
        QVERIFY(stored.startsWith(library.cabinetDir()));
        // The copy had to go under another name. Had it kept "q.rcfgx", the package of other types
        // in this library would have been replaced.
        QVERIFY(stored != library.cabinetDir() + QStringLiteral("q.rcfgx"));
        QFile copied(stored);
        QVERIFY(copied.open(QIODevice::ReadOnly));
        // The type points to the project's own package, and below the other one is checked to be
        // unchanged.
        QCOMPARE(copied.readAll(), QByteArray("package two"));
        QFile other(library.cabinetDir() + QStringLiteral("q.rcfgx"));
        QVERIFY(other.open(QIODevice::ReadOnly));
        QCOMPARE(other.readAll(), QByteArray("someone else's package"));
        delete type;
        ManageCabinets::destroyInstance();
    }

    // The library's file cannot take the types the project brings (a folder
    // stands in its place): the project opens with them all the same, and
    // the user learns that the library did not keep them, and why.
    void openWhoseTypesTheLibraryCannotKeep()
    {
        ManageCabinets::destroyInstance();
        ManageCabinetsLibrary library;
        FakeScreens screens;
        FakeHost host;
        ProjectManager manager(&host, &screens);
        auto *type = new CabinetData;
        type->setUUIDText(QStringLiteral("{k}"));
        type->setCabinet(QStringLiteral("K"));
        type->setFactory(QStringLiteral("M"));
        type->setWidth(64);
        type->setHeight(64);
        manager.setCabinetLibrary(&library);
        manager.setProjectCabinets({type});
        manager.projectConfig()->setPath(m_env->folder(QStringLiteral("keep")));
        QVERIFY(manager.saveProject());

        // Another machine, whose library file cannot be written.
        ManageCabinets::destroyInstance();
        // The path is asked of the library itself, so the test need not know where the file lies.
        const QString libraryFile = ManageCabinets::getInstance()->libraryFilePath();
        QFile::remove(libraryFile);
        // A folder of that name cannot be opened as a file for writing, whoever runs the test.
        // Taking away the rights would not stop root.
        QVERIFY(QDir().mkpath(libraryFile));
        // Dropped once more, so that the open starts with an instance that has not loaded anything
        // yet.
        ManageCabinets::destroyInstance();
        FakeScreens screens2;
        FakeHost host2;
        ProjectManager opened(&host2, &screens2);
        opened.setCabinetLibrary(&library);
        const bool open = opened.openProject(m_env->path(QStringLiteral("keep/KivoOrvanta.srcx")));
        // Removed before the checks, since a failed check leaves the method at once and the folder
        // would stay.
        QDir(libraryFile).removeRecursively();
        QVERIFY(open);
        // The project keeps its type even though the library does not.
        QCOMPARE(opened.projectConfig()->getCabinets().size(), 1);
        QCOMPARE(host2.warnings.size(), 1);
        QVERIFY2(host2.warnings.first().contains(QDir::toNativeSeparators(libraryFile)),
                 qPrintable(host2.warnings.first()));
        delete type;
        ManageCabinets::destroyInstance();
    }

    void hostileArchivesAreRefused_data()
    {
        // `member` is either the name of an entry to be written with `content`, or a keyword such
        // as "bomb", "huge" or "FIFO" that the test turns into a special case. An empty one makes
        // no file at all.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        const QString refused = QStringLiteral("提示|工程文件已损坏或含有不安全的内容，无法打开!|关闭");
        const QString badName = QStringLiteral("提示|工程名称只能包含字母、数字、下划线和汉字，且不超过25个字符!|关闭");
        const QString missing = QStringLiteral("提示|工程文件不存在|关闭");
        // Two levels up from the archive's folder, or from a work folder, would be outside of
        // either.
        QTest::newRow("zip slip") << QStringLiteral("p.srcx") << QStringLiteral("../../escaped.xml") << QByteArray("x")
                                  << refused;
        // The keyword is replaced in the test by a full path below the temporary home, which is
        // not known while the rows are made.
        QTest::newRow("absolute entry") << QStringLiteral("p.srcx") << QStringLiteral("ABSOLUTE") << QByteArray("x")
                                        << refused;
        // The file name is fine here, so the refusal comes from the name stored in the
        // description.
        QTest::newRow("stored project ../x")
            << QStringLiteral("p.srcx") << QStringLiteral("p.qxcfg")
            << QByteArray("<?xml version=\"1.0\"?>\n<ProjectConfig><Project>../x</Project></ProjectConfig>") << badName;
        QTest::newRow("empty base name") << QStringLiteral(".srcx") << QStringLiteral("p.qxcfg") << QByteArray("x")
                                         << badName;
        QTest::newRow("scene path leaves")
            << QStringLiteral("p.srcx") << QStringLiteral("p.qxcfg")
            << QByteArray("<ProjectConfig><SceneConfig><Path>../victim.xml</Path></SceneConfig></ProjectConfig>")
            << refused;
        // The test puts a file of this name into the archive too. The path must be refused for its
        // slash and not because the file is missing.
        QTest::newRow("scene name with slash")
            << QStringLiteral("p.srcx") << QStringLiteral("p.qxcfg")
            << QByteArray("<ProjectConfig><SceneConfig><Path>a/SceneInfo_1.xml</Path></SceneConfig></ProjectConfig>")
            << refused;
        QTest::newRow("absolute scene path")
            << QStringLiteral("p.srcx") << QStringLiteral("p.qxcfg")
            << QByteArray("<ProjectConfig><SceneConfig><Path>/etc/hosts</Path></SceneConfig></ProjectConfig>") << refused;
        // The last part of the path is "..", which would be the folder above if it were used as
        // the name of a package.
        QTest::newRow("cabinet package name")
            << QStringLiteral("p.srcx") << QStringLiteral("p.qxcfg")
            << QByteArray("<ProjectConfig><CabinetData><FilePath>/x/..</FilePath></CabinetData></ProjectConfig>")
            << refused;
        // There, but cut short: damaged, not missing.
        QTest::newRow("truncated") << QStringLiteral("p.srcx") << QStringLiteral("truncate") << QByteArray() << refused;
        // The entries are small, but their headers declare almost 4 GiB.
        QTest::newRow("huge declared entry") << QStringLiteral("p.srcx") << QStringLiteral("huge") << QByteArray()
                                             << refused;
        QTest::newRow("not there") << QStringLiteral("p.srcx") << QString() << QByteArray() << missing;
        // The link exists but its target does not, and the user gets the same message as for no
        // file.
        QTest::newRow("link that leads nowhere") << QStringLiteral("p.srcx") << QStringLiteral("DANGLING")
                                                 << QByteArray() << missing;
        // There, but nothing an archive can be read from: said so, with
        // the file ("%ARCHIVE%" stands for its path).
        const QString noFile = QStringLiteral("提示|工程文件无法打开：%ARCHIVE% 不是普通文件（是文件夹、设备或管道），无法读取。|关闭");
        QTest::newRow("a pipe") << QStringLiteral("p.srcx") << QStringLiteral("FIFO") << QByteArray() << noFile;
        QTest::newRow("a folder") << QStringLiteral("p.srcx") << QStringLiteral("FOLDER") << QByteArray() << noFile;
        QTest::newRow("a link to a device") << QStringLiteral("p.srcx") << QStringLiteral("DEVICE") << QByteArray()
                                            << noFile;
        QTest::newRow("a link to a pipe") << QStringLiteral("p.srcx") << QStringLiteral("LINK TO FIFO")
                                          << QByteArray() << noFile;
        // A member whose name no file system takes (over 255 bytes).
        const QString longName = QStringLiteral("SceneInfo_%1.xml").arg(QString(250, QLatin1Char('s')));
        // The name has 10 + 250 + 4 = 264 bytes. The archive itself is fine, so the message speaks
        // of unpacking and names the file instead of calling the archive damaged.
        QTest::newRow("a screen file name too long to unpack")
            << QStringLiteral("p.srcx") << QStringLiteral("LONG NAME") << QByteArray()
            << QStringLiteral("提示|工程文件无法解包，未能打开：其中的文件名 %1 太长，无法在临时文件夹中解包。|关闭").arg(longName);
        // Members that cannot be read whole, or hold values that do not fit.
        QTest::newRow("description not well-formed")
            << QStringLiteral("p.srcx") << QStringLiteral("p.qxcfg") << QByteArray("<ProjectConfig><Project>p</Proj")
            << refused;
        // The entity would give the valid name "p" if it were expanded; the document type alone is
        // reason to refuse.
        QTest::newRow("description with an entity")
            << QStringLiteral("p.srcx") << QStringLiteral("p.qxcfg")
            << QByteArray("<!DOCTYPE ProjectConfig [<!ENTITY e \"p\">]><ProjectConfig><Project>&e;</Project></ProjectConfig>")
            << refused;
        QTest::newRow("colour values with a document type")
            << QStringLiteral("p.srcx") << QStringLiteral("colorcfg.xml")
            << QByteArray("<!DOCTYPE x SYSTEM \"/etc/hosts\"><ScreenColorParamConfig/>") << refused;
        // Colour values are sent in 8 bits: one beyond would reach the cards wrapped.
        const auto colours = [](const char *field, const char *value) -> QByteArray {
            // Builds a file with one entry for screen A and a single value in it, so each row
            // tests one field.
            return QByteArray("<ScreenColorParamConfig><ColorParamConfig><ScreenName>A</ScreenName><") + field + ">"
                   + value + "</" + field + "></ColorParamConfig></ScreenColorParamConfig>";
        };
        // Cut to 8 bits, 256 would become 0 and turn a bright screen dark.
        QTest::newRow("brightness 256") << QStringLiteral("p.srcx") << QStringLiteral("colorcfg.xml")
                                        << colours("GlobalBrightness", "256") << refused;
        // As an unsigned 8-bit value, -1 would be 255.
        QTest::newRow("red brightness -1") << QStringLiteral("p.srcx") << QStringLiteral("colorcfg.xml")
                                           << colours("RBrightness", "-1") << refused;
        // In 8 bits 300 would become 44, a value that looks quite ordinary.
        QTest::newRow("blue brightness 300") << QStringLiteral("p.srcx") << QStringLiteral("colorcfg.xml")
                                             << colours("BBrightness", "300") << refused;
        // This one would fit in 8 bits, so gamma has a narrower range of its own.
        QTest::newRow("gamma 200") << QStringLiteral("p.srcx") << QStringLiteral("colorcfg.xml")
                                   << colours("Gamma", "200") << refused;
        QTest::newRow("backup relations not well-formed")
            << QStringLiteral("p.srcx") << QStringLiteral("BackInfo.xml") << QByteArray("<BackConfig><BackInfoConfig>")
            << refused;
        // 65536 is the first number past 16 bits; cut down to them it is 0, an ordinary device
        // index.
        QTest::newRow("backup device 65536")
            << QStringLiteral("p.srcx") << QStringLiteral("BackInfo.xml")
            << QByteArray("<BackConfig><BackInfoConfig><MSTDevice>65536</MSTDevice></BackInfoConfig></BackConfig>")
            << refused;
        // One past the largest signed 8-bit number, 127; it would wrap to -128.
        QTest::newRow("backup port 128")
            << QStringLiteral("p.srcx") << QStringLiteral("BackInfo.xml")
            << QByteArray("<BackConfig><BackInfoConfig><SLVPort>128</SLVPort></BackInfoConfig></BackConfig>") << refused;
        // One below the smallest signed 8-bit number, -128; it would wrap to 127.
        QTest::newRow("backup device -129")
            << QStringLiteral("p.srcx") << QStringLiteral("BackInfo.xml")
            << QByteArray("<BackConfig><BackInfoConfig><SLVDevice>-129</SLVDevice></BackInfoConfig></BackConfig>")
            << refused;
        QTest::newRow("device index 65536")
            << QStringLiteral("p.srcx") << QStringLiteral("Device/Device_0.xml")
            << QByteArray("<DeviceConfig><DeviceBaseInfo><DeviceID>65536</DeviceID></DeviceBaseInfo></DeviceConfig>")
            << refused;
        // The index is handled as a qint8 elsewhere in these tests, where 128 would turn into
        // -128. The row before covers a number that wraps to 0.
        QTest::newRow("device index 128")
            << QStringLiteral("p.srcx") << QStringLiteral("Device/Device_0.xml")
            << QByteArray("<DeviceConfig><DeviceBaseInfo><DeviceID>128</DeviceID></DeviceBaseInfo></DeviceConfig>")
            << refused;
        // The first number that needs more than 8 bits.
        QTest::newRow("device port count 256")
            << QStringLiteral("p.srcx") << QStringLiteral("Device/Device_0.xml")
            << QByteArray("<DeviceConfig><DeviceBaseInfo><PortCount>256</PortCount></DeviceBaseInfo></DeviceConfig>")
            << refused;
        QTest::newRow("device file not well-formed")
            << QStringLiteral("p.srcx") << QStringLiteral("Device/Device_0.xml") << QByteArray("<DeviceConfig>")
            << refused;
        QTest::newRow("cabinet type width 0")
            << QStringLiteral("p.srcx") << QStringLiteral("p.qxcfg")
            << QByteArray("<ProjectConfig><CabinetData><Width>0</Width><height>64</height></CabinetData></ProjectConfig>")
            << refused;
        QTest::newRow("cabinet type height -1")
            << QStringLiteral("p.srcx") << QStringLiteral("p.qxcfg")
            << QByteArray("<ProjectConfig><CabinetData><Width>64</Width><height>-1</height></CabinetData></ProjectConfig>")
            << refused;
        // Comparisons with nan are false, so a check such as "size < 0" would let it through.
        QTest::newRow("cabinet type size nan")
            << QStringLiteral("p.srcx") << QStringLiteral("p.qxcfg")
            << QByteArray("<ProjectConfig><CabinetData><Width>64</Width><height>64</height>"
                          "<cabinetsize>nan</cabinetsize></CabinetData></ProjectConfig>")
            << refused;
        // Five entries of 250 MiB: each stays below the 256 MiB an entry may hold, so the refusal
        // has to come from their sum of 1250 MiB.
        QTest::newRow("zip bomb") << QStringLiteral("p.srcx") << QStringLiteral("bomb") << QByteArray() << refused;
    }

    void hostileArchivesAreRefused()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, member);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        // Two folders deep, so that "../../escaped.xml" taken from here would end up at
        // in/escaped.xml, inside the temporary home, where it is looked for below.
        const QString folder = m_env->folder(QStringLiteral("in/deep/%1").arg(++m_n));
        const QString archive = folder + QLatin1Char('/') + fileName;
        const QByteArray archiveName = QFile::encodeName(archive);
        if (member == QLatin1String("DANGLING")) {
            QVERIFY(QFile::link(folder + QStringLiteral("/gone.srcx"), archive));
        } else if (member == QLatin1String("FIFO")) {
            // Opening a pipe for reading normally waits for a writer. There is none, so an open
            // that did not look first would hang the test.
            QCOMPARE(::mkfifo(archiveName.constData(), 0600), 0);
        } else if (member == QLatin1String("FOLDER")) {
            QVERIFY(QDir().mkpath(archive));
        } else if (member == QLatin1String("DEVICE")) {
            // A device that exists on every Linux system and reads as empty.
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), archive));
        } else if (member == QLatin1String("LINK TO FIFO")) {
            const QByteArray pipe = QFile::encodeName(folder + QStringLiteral("/pipe"));
            QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
            QVERIFY(QFile::link(folder + QStringLiteral("/pipe"), archive));
        } else if (member == QLatin1String("LONG NAME")) {
            ArchiveBuilder builder(archive);
            builder.add(QStringLiteral("p.qxcfg"), QByteArray("<ProjectConfig><Project>p</Project></ProjectConfig>"));
            builder.add(QStringLiteral("SceneInfo_%1.xml").arg(QString(250, QLatin1Char('s'))), QByteArray("<SceneInfo/>"));
            QVERIFY(builder.close());
        } else if (!member.isEmpty()) {
            ArchiveBuilder builder(archive);
            if (member == QLatin1String("bomb")) {
                // A small valid description, so that the archive has what a project needs apart
                // from its size.
                builder.add(QStringLiteral("p.qxcfg"), QByteArray("<ProjectConfig/>"));
                for (int i = 0; i < 5; ++i)
                    builder.addZeros(QStringLiteral("fill%1.bin").arg(i), 250u << 20);
            } else if (member == QLatin1String("truncate") || member == QLatin1String("huge")) {
                // Two entries of some length, so the archive has several headers to damage or to
                // patch.
                builder.add(QStringLiteral("p.qxcfg"), QByteArray(4000, ' '));
                builder.add(QStringLiteral("SceneInfo_1.xml"), QByteArray(4000, ' '));
            } else if (member == QLatin1String("ABSOLUTE")) {
                builder.add(m_env->path(QStringLiteral("escaped.xml")), content);
            } else {
                builder.add(member, content);
            }
            // Files where a stored path would reach, so that only the checks refuse.
            if (content.contains("a/SceneInfo_1.xml"))
                builder.add(QStringLiteral("a/SceneInfo_1.xml"), QByteArray("<SceneInfo/>"));
            // The archive has to be finished before the next steps cut or patch it.
            QVERIFY(builder.close());
            // The end record of an archive without a comment is 22 bytes long, so cutting 30
            // removes it whole, along with the end of the central directory.
            if (member == QLatin1String("truncate"))
                QVERIFY(QFile(archive).resize(QFileInfo(archive).size() - 30));
            // 0xFFFFFF00 is 4294967040. It stays just below 0xFFFFFFFF, which in a ZIP header
            // means that the size is stored elsewhere.
            if (member == QLatin1String("huge"))
                QVERIFY(ArchiveBuilder::declareSize(archive, 0xFFFFFF00u));
        }
        // Belongs to the project that is open now; a refused open must leave it alone.
        writeFile(SignalFiles::tovelConfigFilePath(), "<Tovel>current</Tovel>");
        // Lies where "../victim.xml" would lead from a work folder in the temporary folder, so
        // that path would find a readable scene.
        writeFile(QDir::tempPath() + QStringLiteral("/victim.xml"), "<SceneInfo/>");
        // Taken after the file above was written, so whatever is there in addition at the end was
        // left by the open.
        const QStringList tempBefore = QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        FakeScreens screens;
        screens.addScreen(QStringLiteral("current"));
        FakeHost host;
        SystemConfig recent;
        ProjectManager manager(&host, &screens);
        manager.setRecentProjectStore(&recent);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!manager.openProject(archive));
        // Refused from what the entries declare, not after inflating them.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        // Exactly one message, compared whole. The path is filled in here because the rows do not
        // know the folder.
        QCOMPARE(host.messages, QStringList{QString(message).replace(QStringLiteral("%ARCHIVE%"), archive)});
        // The open project is untouched.
        QCOMPARE(screens.tabTexts(), QStringList{QStringLiteral("current")});
        // The state is cleared only when a project is really going to open, so a refusal has to
        // come before that.
        QCOMPARE(host.clearCalls, 0);
        QCOMPARE(manager.projectName(), QStringLiteral("KivoOrvanta"));
        // A file that did not open must not show up among the recent projects.
        QVERIFY(recent.getProjectMap().isEmpty());
        QFile tovel(SignalFiles::tovelConfigFilePath());
        QVERIFY(tovel.open(QIODevice::ReadOnly));
        QCOMPARE(tovel.readAll(), QByteArray("<Tovel>current</Tovel>"));
        // Nothing written outside, and no work folder left behind.
        QVERIFY(!QFileInfo::exists(m_env->path(QStringLiteral("in/escaped.xml"))));
        // The place the row "absolute entry" points to.
        QVERIFY(!QFileInfo::exists(m_env->path(QStringLiteral("escaped.xml"))));
        QCOMPARE(QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), tempBefore);
    }

    // A damaged file may nest an entry inside another of its kind: the open
    // keeps both, and closing the project frees each once.
    void nestedEntriesAreEachKeptOnce()
    {
        const QString archive = m_env->folder(QStringLiteral("nested")) + QStringLiteral("/p.srcx");
        {
            ArchiveBuilder builder(archive);
            // The description is valid and minimal, so the two nested files below are the only
            // unusual part.
            builder.add(QStringLiteral("p.qxcfg"), QByteArray("<ProjectConfig><Project>p</Project></ProjectConfig>"));
            builder.add(QStringLiteral("colorcfg.xml"),
                        QByteArray("<ScreenColorParamConfig><ColorParamConfig><ScreenName>A</ScreenName>"
                                   "<GlobalBrightness>200</GlobalBrightness>"
                                   "<ColorParamConfig><ScreenName>B</ScreenName><Gamma>22</Gamma></ColorParamConfig>"
                                   "</ColorParamConfig></ScreenColorParamConfig>"));
            builder.add(QStringLiteral("BackInfo.xml"),
                        QByteArray("<BackConfig><BackInfoConfig><GUID>g1</GUID><MapKey>COM1</MapKey>"
                                   "<BackInfoConfig><GUID>g2</GUID><MapKey>COM1</MapKey></BackInfoConfig>"
                                   "</BackInfoConfig></BackConfig>"));
            QVERIFY(builder.close());
        }
        FakeScreens screens;
        FakeHost host;
        {
            ProjectManager manager(&host, &screens);
            // The manager lives in this block only. It is gone when the entries are read below, so
            // the host must not depend on anything the manager freed.
            QVERIFY(manager.openProject(archive));
            QVERIFY2(host.messages.isEmpty(), qPrintable(host.messages.join(QLatin1Char('\n'))));
        }
        QVERIFY(host.colours);
        const QList<ColorParamConfig *> entries = host.colours->getColorParams();
        // Both are kept side by side, the outer entry first, each with its own values.
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0)->getScreenName(), QStringLiteral("A"));
        QCOMPARE(entries.at(0)->getGlobalBrightness(), 200);
        QCOMPARE(entries.at(1)->getScreenName(), QStringLiteral("B"));
        QCOMPARE(entries.at(1)->getGamma(), 22);
        // Both entries carry the key COM1, so they end up in one list under it.
        QCOMPARE(host.backups.value(QStringLiteral("COM1")).size(), 2);
        // Frees the entries now, within the test, where an entry held twice would show.
        host.colours.reset();
    }

    void saveNeverReplacesWhatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << QStringLiteral("pipe");
        QTest::newRow("link to a pipe") << QStringLiteral("link");
        QTest::newRow("folder") << QStringLiteral("folder");
    }

    // The archive's place taken by a pipe or a folder: the save is refused
    // with that reason, and what is there stays.
    void saveNeverReplacesWhatIsNoRegularFile()
    {
        QFETCH(QString, kind);
        const QString folder = m_env->folder(QStringLiteral("p%1").arg(++m_n));
        const QString archive = folder + QStringLiteral("/KivoOrvanta.srcx");
        // For the link the pipe lies beside the archive's name; otherwise the archive's name is
        // the pipe itself. The folder row does not use it.
        const QString pipe = kind == QLatin1String("link") ? folder + QStringLiteral("/pipe") : archive;
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(archive));
        } else {
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            if (pipe != archive)
                QVERIFY(QFile::link(pipe, archive));
        }
        FakeScreens screens;
        screens.addScreen();
        FakeHost host;
        ProjectManager manager(&host, &screens);
        manager.projectConfig()->setPath(folder);
        // The path leads to something that exists but is no regular file. Saving by renaming a new
        // file over it would replace a pipe without any error.
        QVERIFY(!manager.saveProject());
        QCOMPARE(host.messages.size(), 1);
        QVERIFY2(host.messages.first().startsWith(QStringLiteral("提示|保存工程失败!\n")), qPrintable(host.messages.first()));
        QVERIFY2(host.messages.first().contains(QStringLiteral("不是普通文件")), qPrintable(host.messages.first()));
        struct stat st;
        // stat() follows links, so the row with the link also expects a pipe here. Had the link
        // been replaced by the archive, a regular file would be found.
        QCOMPARE(::stat(QFile::encodeName(archive).constData(), &st), 0);
        QCOMPARE(st.st_mode & S_IFMT, mode_t(kind == QLatin1String("folder") ? S_IFDIR : S_IFIFO));
    }

    void failedSaveKeepsEverything_data()
    {
        QTest::addColumn<QString>("failure");
        // What the message must say of the reason, besides the failure.
        QTest::addColumn<QString>("reason");
        // No reason is asked for in this row and the next; the test then checks only that some
        // text follows.
        QTest::newRow("failing writer") << QStringLiteral("writer") << QString();
        QTest::newRow("folder is a file") << QStringLiteral("folder") << QString();
        QTest::newRow("full disk") << QStringLiteral("full") << QStringLiteral("磁盘空间不足");
        QTest::newRow("read-only disk") << QStringLiteral("readonly") << QStringLiteral("只读");
        // The temporary folder on the same disk, which runs out of room on
        // the way at one member or another, and is free again when the
        // work folder is gone.
        for (const int kib : {4, 8, 12, 16, 20})
            QTest::addRow("almost full disk, %d KiB free", kib)
                << QStringLiteral("almost %1").arg(kib) << QStringLiteral("磁盘空间不足");
        // The limit is 16 bytes, far less than any archive needs.
        QTest::newRow("file-size limit") << QStringLiteral("limit") << QStringLiteral("超出了系统允许的文件大小");
        // The file belongs to someone else but the folder to the user, so a rename over it would
        // work. The rights on the file itself have to be checked for the save to be refused.
        QTest::newRow("archive of another user") << QStringLiteral("stranger") << QStringLiteral("没有写入");
        QTest::newRow("read-only archive of the user's own") << QStringLiteral("own read-only")
                                                             << QStringLiteral("没有写入");
    }

    void failedSaveKeepsEverything()
    {
        QFETCH(QString, failure);
        QFETCH(QString, reason);
        const bool almost = failure.startsWith(QLatin1String("almost"));
        // These cases need a disk that can be filled or made read-only without touching the real
        // one.
        const bool onDisk = failure == QLatin1String("full") || failure == QLatin1String("readonly") || almost;
        // These cases run the save as an ordinary user, since root may write to any file whatever
        // its rights say.
        const bool asUser = failure == QLatin1String("stranger") || failure == QLatin1String("own read-only");
        SaveFault::TinyDisk disk;
        QString folder = m_env->folder(QStringLiteral("p%1").arg(++m_n));
        if (onDisk) {
            QString why;
            // 2 MiB leave enough room for the first save, which has to succeed.
            if (!disk.mount(folder, 2 * 1024 * 1024, &why))
                QSKIP(qPrintable(QStringLiteral("no small disk of our own: %1").arg(why)));
        }
        const QString temp = m_env->path(QStringLiteral("tmp"));
        if (almost) {
            // Moves the work folder onto the small disk, so that it competes with the archive for
            // the little room left.
            QVERIFY(QDir().mkpath(folder + QStringLiteral("/tmp")));
            qputenv("TMPDIR", QFile::encodeName(folder + QStringLiteral("/tmp")));
        }
        if (asUser) {
            if (::geteuid() != 0)
                QSKIP("needs root to save as an ordinary user beside a file of another");
            // The user owns the folder; the way there and the temporary
            // folder are open to everyone.
            QCOMPARE(::chmod(QFile::encodeName(m_env->home.path()).constData(), 0711), 0);
            // 0711 above lets others pass through the home without listing it; 01777 here lets
            // anyone create files but delete only their own, like the usual /tmp.
            QCOMPARE(::chmod(QFile::encodeName(temp).constData(), 01777), 0);
            QVERIFY(SaveFault::AnotherUser::give(folder, SaveFault::kUser, 0755));
        }
        FakeScreens screens;
        screens.addScreen();
        FakeHost host;
        SystemConfig recent;
        ProjectManager manager(&host, &screens);
        manager.setRecentProjectStore(&recent);
        manager.projectConfig()->setPath(folder);
        // A good archive first: the point of the test is that it survives the failure that
        // follows.
        QVERIFY(manager.saveProject());
        const QString archive = manager.projectPath() + QStringLiteral("/KivoOrvanta.srcx");
        QFile file(archive);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        // Emptied, so an entry found at the end could only come from the failed save.
        recent.setProjectMap({});

        manager.markEdited();
        // Makes the second archive different from the first, so an overwritten file would not have
        // the same bytes.
        screens.addScreen(QStringLiteral("new"));
        // Each branch breaks one thing after the good save. "folder" uses the archive itself as
        // the folder, and no file can be made below a file. "almost 12" fills the disk and then
        // gives back 12 * 1024 = 12288 bytes, the number being the part after the space.
        if (failure == QLatin1String("writer"))
            screens.failWrites = true;
        else if (failure == QLatin1String("folder"))
            manager.projectConfig()->setPath(archive);
        else if (failure == QLatin1String("full"))
            QVERIFY(disk.fill());
        else if (almost)
            QVERIFY(disk.fill() && disk.leave(1024 * failure.section(QLatin1Char(' '), 1).toInt()));
        else if (failure == QLatin1String("readonly"))
            QVERIFY(disk.setReadOnly(true));
        else if (failure == QLatin1String("stranger"))
            QVERIFY(SaveFault::AnotherUser::give(archive, SaveFault::kStranger, 0644));
        else if (failure == QLatin1String("own read-only"))
            QVERIFY(SaveFault::AnotherUser::give(archive, SaveFault::kUser, 0444));
        bool saved = false;
        if (failure == QLatin1String("limit")) {
            // Holds for this block alone, so the files read and written afterwards are not
            // affected.
            SaveFault::FileSizeLimit limit(16);
            QVERIFY(limit.isActive());
            saved = manager.saveProject();
        } else if (asUser) {
            QString why;
            // Changes the user until the block ends, so the checks after it run as root again.
            SaveFault::AnotherUser user(SaveFault::kUser, &why);
            QVERIFY2(user.isActive(), qPrintable(why));
            // A folder above the home may keep other users out. That says nothing about saving, so
            // the user is changed back and the test skipped.
            if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0
                || ::access(QFile::encodeName(temp).constData(), W_OK | X_OK) != 0) {
                user.restore();
                QSKIP("the test's temporary folder is not open to other users");
            }
            saved = manager.saveProject();
        } else {
            saved = manager.saveProject();
        }
        // From here on the disk, the temporary folder and the rights are put back before anything
        // is checked, because a failed check returns at once.
        disk.drain();
        if (almost)
            qputenv("TMPDIR", QFile::encodeName(temp));
        if (failure == QLatin1String("readonly"))
            QVERIFY(disk.setReadOnly(false));
        QVERIFY(!saved);
        // The changes are still not on the disk, so the project must go on counting as edited.
        QVERIFY(manager.hasUnsavedEdits());
        QCOMPARE(host.messages.size(), 1);
        const QString &message = host.messages.first();
        QVERIFY2(message.startsWith(QStringLiteral("提示|保存工程失败!\n")), qPrintable(message));
        QVERIFY2(message.endsWith(QStringLiteral("|确定")), qPrintable(message));
        // The reason follows, in the user's language, naming the archive.
        const QString told = message.mid(10, message.size() - 13);
        QVERIFY2(!told.trimmed().isEmpty(), qPrintable(message));
        if (!reason.isEmpty()) {
            QVERIFY2(told.contains(reason), qPrintable(message));
            QVERIFY2(told.contains(archive), qPrintable(message));
            // Of the archive, not of a temporary file or a member.
            QVERIFY2(!told.contains(archive + QLatin1Char('.')), qPrintable(message));
            // An English "cannot" would mean that a text meant for the log had reached the user.
            QVERIFY2(!told.contains(QStringLiteral("cannot")), qPrintable(message));
        }
        if (asUser) {
            // Still the owner's, as it was.
            struct stat st;
            QCOMPARE(::stat(QFile::encodeName(archive).constData(), &st), 0);
            // Writing a new file and renaming it would have made the saving user the owner of the
            // other user's file.
            QCOMPARE(st.st_uid, failure == QLatin1String("stranger") ? SaveFault::kStranger : SaveFault::kUser);
        }
        QVERIFY(!manager.lastError().isEmpty());
        // Cleared before the failed save and still empty, so that save did not enter itself.
        QVERIFY(recent.getProjectMap().isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        // One file and nothing beside it: no half-written archive or temporary file was left. The
        // folder for temporary files on the small disk is not counted, as only files are listed.
        QCOMPARE(QDir(QFileInfo(archive).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("KivoOrvanta.srcx")});
        file.close();
        // After the file is closed, since a disk with an open file on it counts as busy.
        disk.unmount();
    }
};

// Makes the main function, which runs the private slots one by one. The class with Q_OBJECT is
// defined in this source and not in a header, so the generated code has to be included below it.
QTEST_MAIN(TestProjectArchive)
#include "tst_projectarchive.moc"
