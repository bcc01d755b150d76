// The project page's commands through the window, the real project manager
// and the real screen editor: a project saved under a new name and opened
// again brings its screen and cabinets back.
#include "editor/editorprojectscreens.h"
#include "export/exportimage.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "editor/sceneview.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowproject.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "project/projectmanager.h"

#include "archivebuilder.h"
#include "fakeareas.h"
#include "projectreader.h"
#include "messageboxanswer.h"
#include "nowarnings.h"
#include "projecttestenv.h"
#include "scenefixture.h"

#include "custommessagebox.h"
#include "dialogprocessing.h"
#include "projectrecords.h"
#include "screendataconvertor.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "kvtabwidget.h"
#include "tablewidgetex.h"
#include "toolbuttons.h"

#include <QElapsedTimer>
#include <QTableWidget>
#include <QtTest>

#include <memory>

// Q_INIT_RESOURCE declares an external function at the place where it is used, so this wrapper
// stands outside the unnamed namespace below; inside it the declaration would name another
// function and the link would fail.
static void initStartupResources()
{
    Q_INIT_RESOURCE(startup);
}

namespace {

// The main window with the real editor and project commands, as the
// program puts them together, answering its file dialogs from chosen.
struct ProjectWindow
{
    // The initializers rely on the order in which the members are declared: the window comes first
    // because the editor and the host are built from it, and the screens take the finished editor.
    ProjectWindow()
        : window(std::make_unique<MainWindow>(nullptr))
        , editor(window->screenTabWidget())
        , host(window.get(), nullptr)
        , screens(&editor)
    {
        window->setEditorArea(&editor);
        // The manager is created with new and this struct never deletes it; it is handed the
        // window as its last argument. It also gets pointers to host, screens and recent, so those
        // must live as long as it is used.
        manager = new ProjectManager(&host, &screens, window.get());
        manager->setCommandHost(&host);
        manager->setRecentProjectStore(&recent);
        window->setProjectArea(manager);
        // The answer is 1 for every question, the value that saveAsThenOpen marks as "do not
        // save", so a question about unsaved edits does not hold up an open.
        host.setAsker([](const QString &, const QString &, const QStringList &) { return 1; });
        // The function reads chosen when a dialog is asked for, not now, so a test sets chosen
        // first and clicks afterwards. It holds this, which stays valid because the struct can be
        // neither copied nor moved.
        host.setFileChooser([this](bool, const QString &, const QString &, const QString &) { return chosen; });
        window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    }
    // Members are destroyed in reverse order, which would let the window outlive the editor, host
    // and screens it is wired to. The explicit reset takes the window down first, while they still
    // exist.
    ~ProjectWindow() { window.reset(); }

    ProjectToolWidget *page() const { return window->toolTabs()->projectPage(); }
    // A new screen with the given number of cabinets, saved as file.
    void saveScreenAs(const QString &file, int cabinets)
    {
        // Clearing first makes the archive hold exactly one screen, also when the same window has
        // saved before.
        editor.clearScreens();
        SceneView *view = editor.addScreen(1, QString(), QStringLiteral("屏幕 1"));
        // The cabinets stand side by side from the left: two of them get x = 0 and x = 128.
        for (int i = 0; i < cabinets; ++i)
            placeCabinet(view->scene(), QPointF(128 * i, 0));
        // The name stays in chosen after the save, so the next dialog returns it again unless the
        // test sets another. Whether the save worked is not checked here; callers look for the
        // file.
        chosen = file;
        QTest::mouseClick(page()->saveAsButton(), Qt::LeftButton);
    }
    int cabinetsOnScreens() const
    {
        int count = 0;
        for (SceneView *view : editor.views())
            count += view->scene()->cabinets().size();
        return count;
    }

    // Declared first on purpose, see the constructor; moving it below the editor or the host would
    // build them from a window that does not exist yet.
    std::unique_ptr<MainWindow> window;
    ScreenEditorArea editor;
    MainWindowProject host;
    EditorProjectScreens screens;
    SystemConfig recent;
    ProjectManager *manager = nullptr;
    // The file name the next dialog returns; an empty one plays a cancelled dialog.
    QString chosen;
};

// Reads a whole archive into memory as member name and content. An archive that does not open
// gives an empty map, so callers check for a member they need before they use the result.
QMap<QString, QByteArray> archiveMembers(const QString &archive)
{
    QMap<QString, QByteArray> members;
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdUnzip))
        return members;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        // A new reader for each turn of the loop closes its entry at the end of the turn, before
        // the archive moves on to the next one. An entry that does not open is left out of the
        // map.
        QuaZipFile file(&zip);
        if (file.open(QIODevice::ReadOnly))
            members.insert(zip.getCurrentFileName(), file.readAll());
    }
    return members;
}

// Whether a progress dialog was drawn while this lived, and whether a
// message box came while it showed.
class ProgressWatch : public QObject
{
public:
    // The filter sits on the application, not on the dialog, because it must also see message
    // boxes that are created only later.
    explicit ProgressWatch(QWidget *dialog) : m_dialog(dialog) { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A paint event is asked for and not a show event: a dialog that is shown and hidden again
        // without being painted leaves drawn false.
        if (event->type() == QEvent::Paint && watched == m_dialog)
            drawn = true;
        // The check is made at the moment the box is shown, so a progress dialog that is hidden
        // just before the box does not count.
        if (event->type() == QEvent::Show && qobject_cast<CustomMessageBox *>(watched) && m_dialog->isVisible())
            boxUnderIt = true;
        // False lets the event go on to its receiver; the watch only looks on and must not change
        // how the window behaves.
        return false;
    }

    bool drawn = false;
    bool boxUnderIt = false;

private:
    QWidget *m_dialog;
};

// A file that cannot be opened gives the same empty result as an empty file, so tests that compare
// contents check separately that the file exists where that matters.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The default screen word of another language, as its translation file
// gives it.
class EnglishScreenWord : public QTranslator
{
public:
    // Only one word in one context is translated. For the rest the null string tells Qt that this
    // translator has no entry, and the lookup goes on to other translators or the source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QByteArray(context) == "ScreenEditorArea" && QString::fromUtf8(source) == QStringLiteral("屏幕")
                   ? QStringLiteral("Screen")
                   : QString();
    }
    // A QTranslator that has loaded no file reports itself as empty, and installing such a one
    // fails without a language change event. This one answers from code, so it has to say that it
    // is not empty.
    bool isEmpty() const override { return false; }
};

// One screen as the archive on disk holds it: its stored name and the
// places of its cabinets.
struct SavedScreen
{
    // Empty when the screen was saved without a name; the comparison then rests on the cabinets
    // alone.
    QString name;
    // Each place is written as "x,y" and the list is sorted, the same form that cabinetPlaces
    // gives for a scene, so the two lists can be compared directly.
    QStringList cabinets;
};

// Gives places such as "128,256", one for each cabinet. The sort is by text and not by number,
// which is enough because savedScreens sorts in the same way, and it makes the order of the
// cabinets irrelevant.
QStringList cabinetPlaces(const ScreenScene *scene)
{
    QStringList places;
    for (const CabinetControl *cabinet : scene->cabinets())
        places << QStringLiteral("%1,%2").arg(cabinet->cabinetInfo()->getPositionX()).arg(cabinet->cabinetInfo()->getPositionY());
    places.sort();
    return places;
}

// The screens of an archive in the order of its description, without the
// placeholders of deleted numbers, read from the file itself.
bool savedScreens(const QString &archive, QList<SavedScreen> *screens, QString *error)
{
    // The archive is read through its own reader and not through the project manager, so a mistake
    // made alike in saving and opening still shows up against the file.
    ProjectArchiveReader reader;
    if (!reader.open(archive, error))
        return false;
    QString description;
    // The description is found by its suffix because its name follows the project: good.srcx holds
    // good.qxcfg.
    for (const QString &member : reader.members()) {
        if (member.endsWith(QLatin1String(".qxcfg")))
            description = member;
    }
    StoredRecord root;
    if (!reader.records(description, &root, error))
        return false;
    for (const StoredRecord *entry : root.all(QStringLiteral("SceneConfig"))) {
        // An entry is skipped only when it is removed and not renamed. One with both flags set
        // still counts as a screen, and its member is read like the others.
        if (entry->value(QStringLiteral("IsRemoved")) == QLatin1String("true")
            && entry->value(QStringLiteral("IsRenamed")) != QLatin1String("true"))
            continue;
        StoredRecord scene;
        if (!reader.records(entry->value(QStringLiteral("Path")), &scene, error))
            return false;
        SavedScreen saved;
        if (const StoredRecord *info = scene.first(QStringLiteral("SceneInfo")))
            saved.name = info->value(QStringLiteral("ScreenName"));
        // The coordinates are taken as the text stands in the file, without turning them into
        // numbers, so they must be written as plain integers to equal what cabinetPlaces builds.
        for (const StoredRecord *cabinet : scene.all(QStringLiteral("CabinetInfo")))
            saved.cabinets << cabinet->value(QStringLiteral("ScenePosX")) + QLatin1Char(',')
                                  + cabinet->value(QStringLiteral("ScenePosY"));
        saved.cabinets.sort();
        // Appending keeps the order of the description, which screensComeBackAsSaved relies on
        // when it compares entry N with tab N.
        screens->append(saved);
    }
    return true;
}

} // namespace

// Each test builds its own window with a new project manager or host, so no project carries over
// from one to the next. They share the folders of m_env, the loaded system configuration and the
// collected warnings, which is why tests use folders of their own and clear the warnings.
class TestMainWindowProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The resources and the configuration are set up once, before the first window is built.
        initStartupResources();
        m_env = std::make_unique<ProjectTestEnv>();
        QVERIFY(SystemConfigLoader::getInstance()->LoadFromFile(QStringLiteral("config.cfg"),
                                                                 m_env->folder(QStringLiteral("config"))));
    }
    // The test folders go here, after the last test, and not in the destructor of the test object.
    void cleanupTestCase() { m_env.reset(); }

    void saveAsThenOpen()
    {
        // Warnings from earlier tests must not count in the comparison at the end.
        WarningCollector::warnings().clear();
        auto window = std::make_unique<MainWindow>(nullptr);
        ScreenEditorArea editor(window->screenTabWidget());
        window->setEditorArea(&editor);
        MainWindowProject host(window.get(), nullptr);
        EditorProjectScreens screens(&editor);
        SystemConfig recent;
        auto *manager = new ProjectManager(&host, &screens, window.get());
        manager->setCommandHost(&host);
        manager->setRecentProjectStore(&recent);
        window->setProjectArea(manager);
        QStringList asked;
        host.setAsker([&asked](const QString &, const QString &text, const QStringList &) {
            asked << text;
            return 1; // do not save
        });
        QString chosen;
        QStringList dialogs;
        // The log records whether a dialog was for saving or opening together with its title, so
        // the final comparison proves that each button asked once and in the right mode.
        host.setFileChooser([&](bool save, const QString &title, const QString &, const QString &) {
            dialogs << (save ? QStringLiteral("save|") : QStringLiteral("open|")) + title;
            return chosen;
        });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        SceneView *view = editor.addScreen(1, QString(), QStringLiteral("屏幕 1"));
        placeCabinet(view->scene(), QPointF(0, 0));
        placeCabinet(view->scene(), QPointF(128, 0));
        ProjectToolWidget *page = window->toolTabs()->projectPage();
        window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);

        const QString folder = m_env->folder(QStringLiteral("site"));
        chosen = folder + QStringLiteral("/plant.srcx");
        QTest::mouseClick(page->saveAsButton(), Qt::LeftButton);
        QVERIFY2(QFileInfo::exists(chosen), qPrintable(manager->lastError()));
        QCOMPARE(manager->projectName(), QStringLiteral("plant"));

        // With the editor emptied, the screen and the two cabinets found after the open can come
        // only from the archive. The name in chosen is still the saved file.
        editor.clearScreens();
        QCOMPARE(editor.screenCount(), 0);
        QTest::mouseClick(page->openButton(), Qt::LeftButton);
        QCOMPARE(editor.screenCount(), 1);
        QCOMPARE(editor.views().first()->scene()->cabinets().size(), 2);
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("plant-")));
        QCOMPARE(dialogs, (QStringList{QStringLiteral("save|另存为"), QStringLiteral("open|打开文件")}));

        // A cancelled dialog changes nothing.
        chosen.clear();
        // This click also must not add to the screens: the count stays at the one that the open
        // before brought.
        QTest::mouseClick(page->openButton(), Qt::LeftButton);
        QCOMPARE(editor.screenCount(), 1);
        // The window goes before the warnings are compared, so that warnings raised while it is
        // taken down are counted too. It also has to go before the editor, host and screens, which
        // are locals declared after it.
        window.reset();
        QCOMPARE(WarningCollector::warnings(), QStringList());
    }


    // Opening from the project page clears what the window showed of the
    // project before, as an open from the start page does: the ports its
    // devices were matched to are free for the opened project's. A
    // cancelled dialog or a refused archive leaves all of it.
    void projectPageOpenClearsTheProjectBefore()
    {
        auto window = std::make_unique<MainWindow>(nullptr);
        ScreenEditorArea editor(window->screenTabWidget());
        window->setEditorArea(&editor);
        // The fake counts how often the ports matched to devices are freed, which makes the
        // clearing visible without a device.
        FakeDevices devices;
        window->setDeviceArea(&devices);
        MainWindowProject host(window.get(), nullptr);
        EditorProjectScreens screens(&editor);
        SystemConfig recent;
        auto *manager = new ProjectManager(&host, &screens, window.get());
        manager->setCommandHost(&host);
        manager->setRecentProjectStore(&recent);
        window->setProjectArea(manager);
        host.setAsker([](const QString &, const QString &, const QStringList &) { return 1; });
        QString chosen;
        host.setFileChooser([&](bool, const QString &, const QString &, const QString &) { return chosen; });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Both counters run from before the save, so a clearing caused by the save, the cancelled
        // dialog or the refused archive would show in the zero checks below.
        int cleared = 0;
        connect(window.get(), &MainWindow::signal_projectCleared, this, [&] { ++cleared; });

        SceneView *view = editor.addScreen(1, QString(), QStringLiteral("屏幕 1"));
        placeCabinet(view->scene(), QPointF(0, 0));
        ProjectToolWidget *page = window->toolTabs()->projectPage();
        window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
        const QString archive = m_env->folder(QStringLiteral("pageopen")) + QStringLiteral("/plant.srcx");
        chosen = archive;
        QTest::mouseClick(page->saveAsButton(), Qt::LeftButton);
        QVERIFY2(QFileInfo::exists(archive), qPrintable(manager->lastError()));

        chosen.clear();
        QTest::mouseClick(page->openButton(), Qt::LeftButton);
        const QString refused = m_env->folder(QStringLiteral("pageopen")) + QStringLiteral("/broken.srcx");
        QFile broken(refused);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("no archive");
        // Closing writes the bytes out before the window reads the file.
        broken.close();
        chosen = refused;
        MessageBoxAnswer refusal;
        // The answer is lined up before the click because the box appears while the click is still
        // being handled; its text is already checked on the line after it.
        refusal.answerNext(MessageBoxAnswer::Action::Ok);
        QTest::mouseClick(page->openButton(), Qt::LeftButton);
        QCOMPARE(refusal.texts.size(), 1);
        QCOMPARE(devices.matchedPortsFreed, 0);
        QCOMPARE(cleared, 0);

        chosen = archive;
        QTest::mouseClick(page->openButton(), Qt::LeftButton);
        QCOMPARE(editor.screenCount(), 1);
        // Exactly one: the open must clear the project before, but must not do so twice.
        QCOMPARE(devices.matchedPortsFreed, 1);
        QCOMPARE(cleared, 1);
        window.reset();
    }

    // An archive that must not be used is refused before anything of the
    // open project goes, from the project page and from the start page
    // alike: the screens, the name and the next save stay the open
    // project's, and nothing of the archive stays in the temporary folder.
    // The window's progress dialog is drawn while the archive is read, and
    // is gone before the refusal shows and once the open is over.
    void refusedArchiveKeepsTheOpenProject_data()
    {
        // Thirteen changes that must be refused and two that must open, each by both ways, give 30
        // rows. The text in change is also the key by which the test picks what to alter.
        QTest::addColumn<bool>("fromStartPage");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("refused");
        const QStringList changes{
            QStringLiteral("description not well-formed"), QStringLiteral("description with an entity"),
            QStringLiteral("device file with a document type"), QStringLiteral("screen file refused"),
            QStringLiteral("screen port 65536"), QStringLiteral("device index 65536"),
            QStringLiteral("backup device 65536"), QStringLiteral("backup port 256"),
            QStringLiteral("cabinet type width -1"), QStringLiteral("cabinet type height 0"),
            QStringLiteral("zip bomb"), QStringLiteral("entry leaving the folder"),
            QStringLiteral("256 screen files")};
        for (bool startPage : {false, true}) {
            const QString way = startPage ? QStringLiteral("start page: ") : QStringLiteral("project page: ");
            for (const QString &change : changes)
                QTest::newRow(qPrintable(way + change)) << startPage << change << true;
            // The same members with values that fit open.
            QTest::newRow(qPrintable(way + QStringLiteral("device index 127"))) << startPage
                                                                                 << QStringLiteral("device index 127") << false;
            // The accepted rows are the counterpart of the 65536 and 256 rows: they use the same
            // member text with a fitting number, so a refusal there is due to the value and not to
            // the form of the member.
            QTest::newRow(qPrintable(way + QStringLiteral("backup port 127"))) << startPage
                                                                                << QStringLiteral("backup port 127") << false;
        }
    }

    void refusedArchiveKeepsTheOpenProject()
    {
        QFETCH(bool, fromStartPage);
        QFETCH(QString, change);
        QFETCH(bool, refused);
        WarningCollector::warnings().clear();
        ProjectWindow w;
        w.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        // The folder carries the name of the data row, so rows never meet each other's archives.
        const QString folder = m_env->folder(QStringLiteral("refused/%1").arg(QTest::currentDataTag()));
        const QString good = folder + QStringLiteral("/good.srcx");
        // The two projects differ in their number of cabinets: the altered archive is made from
        // good with one, and the open project is plant with two. The count on the screens later
        // tells which of them is showing.
        w.saveScreenAs(good, 1);
        QVERIFY2(QFileInfo::exists(good), qPrintable(w.manager->lastError()));
        const QString plant = folder + QStringLiteral("/plant.srcx");
        // This save comes second so that plant is the open project when the altered archive is
        // tried.
        w.saveScreenAs(plant, 2);
        QVERIFY2(QFileInfo::exists(plant), qPrintable(w.manager->lastError()));

        // The other project, with one member changed.
        QMap<QString, QByteArray> members = archiveMembers(good);
        QVERIFY(members.contains(QStringLiteral("good.qxcfg")));
        QString scene;
        // The number in the name of the screen's member is not assumed; the member is found by its
        // prefix. The project has one screen, so there is one to find.
        for (auto it = members.cbegin(); it != members.cend(); ++it) {
            if (it.key().startsWith(QLatin1String("SceneInfo_")))
                scene = it.key();
        }
        QVERIFY(!scene.isEmpty());
        const QString description = QStringLiteral("good.qxcfg");
        // The index is passed as text, so that numbers out of range can be written into the file
        // just as they are.
        auto device = [](const char *index) -> QByteArray {
            return QByteArray("<DeviceConfig><DeviceBaseInfo><PortName>COM7</PortName><DeviceID>")
                   + index + "</DeviceID><PortCount>4</PortCount><DeviceType>24833</DeviceType>"
                             "</DeviceBaseInfo></DeviceConfig>\n";
        };
        auto backup = [](const char *device, const char *port) -> QByteArray {
            return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BackConfig><BackInfoConfig>"
                              "<GUID>g</GUID><MSTComName>COM7</MSTComName><SLVComName>COM7</SLVComName>"
                              "<MapKey>COM7</MapKey><MSTDevice>")
                   + device + "</MSTDevice><MSTPort>" + port + "</MSTPort><SLVDevice>0</SLVDevice>"
                   + "<SLVPort>1</SLVPort></BackInfoConfig></BackConfig>\n";
        };
        // The new type goes in just before the last closing tag, which keeps the description
        // well-formed; what is left to refuse is the size alone.
        auto cabinetType = [&members, &description](const char *width, const char *height) {
            const int end = members[description].lastIndexOf("</ProjectConfig>");
            QVERIFY(end > 0);
            members[description].insert(end, QByteArray("<CabinetData><Factory>M</Factory><Cabinet>C</Cabinet><Width>") + width
                                        + "</Width><height>" + height + "</height></CabinetData>");
        };
        bool bomb = false;
        if (change == QLatin1String("description not well-formed")) {
            // Half of the text is cut off at the end, so the closing tags are missing.
            members[description].chop(members[description].size() / 2);
        } else if (change == QLatin1String("description with an entity")) {
            // The text is well-formed and the entity would give the name "good"; it is the
            // declaration of an entity that has to lead to the refusal.
            members[description] = "<?xml version=\"1.0\"?>\n<!DOCTYPE ProjectConfig [<!ENTITY n \"good\">]>\n"
                          "<ProjectConfig><Project>&n;</Project></ProjectConfig>\n";
        } else if (change == QLatin1String("device file with a document type")) {
            members.insert(QStringLiteral("Device/Device_0.xml"),
                           "<!DOCTYPE DeviceConfig SYSTEM \"/etc/hosts\">\n" + device("0"));
        } else if (change == QLatin1String("screen file refused")) {
            // Screen numbers run from 1 to 255, so 300 does not fit; kept in eight bits it would
            // turn into 44.
            members[scene] = "<?xml version=\"1.0\"?>\n<SceneInfo><ScnenIndex>300</ScnenIndex></SceneInfo>\n";
        } else if (change == QLatin1String("screen port 65536")) {
            QByteArray &content = members[scene];
            // Without this check a changed file format would make the replacement do nothing, and
            // the row would try an unaltered archive.
            QVERIFY(content.contains("<Port>-1</Port>"));
            // The smallest number that does not fit in 16 unsigned bits; cut to 16 bits it would
            // read as port 0.
            content.replace("<Port>-1</Port>", "<Port>65536</Port>");
        } else if (change.startsWith(QLatin1String("device index "))) {
            // The number is the third word of the row's name: "device index 127" gives "127". The
            // backup port rows below take theirs in the same way.
            members.insert(QStringLiteral("Device/Device_0.xml"), device(change.section(QLatin1Char(' '), 2).toLatin1()));
        } else if (change == QLatin1String("backup device 65536")) {
            members[QStringLiteral("BackInfo.xml")] = backup("65536", "0");
        } else if (change.startsWith(QLatin1String("backup port "))) {
            members[QStringLiteral("BackInfo.xml")] = backup("0", change.section(QLatin1Char(' '), 2).toLatin1());
        } else if (change == QLatin1String("cabinet type width -1")) {
            cabinetType("-1", "64");
        } else if (change == QLatin1String("cabinet type height 0")) {
            cabinetType("64", "0");
        } else if (change == QLatin1String("256 screen files")) {
            // One screen number (1 to 255) for each while the project is
            // built: the 256th has none.
            QByteArray &content = members[description];
            const int start = content.indexOf("<SceneConfig");
            // The end lies behind the closing tag, so the cut-out entry is complete and the copies
            // can be put in right after it.
            const int end = content.indexOf("</SceneConfig>", start) + int(qstrlen("</SceneConfig>"));
            QVERIFY(start > 0 && end > start);
            const QByteArray entry = content.mid(start, end - start);
            // The copies are made by replacing this name, so it must occur in the entry; otherwise
            // they would all point to the same member.
            QVERIFY(entry.contains(scene.toUtf8()));
            QByteArray more;
            for (int n = 1; n <= 256; ++n) {
                const QByteArray file = "SceneInfo_" + QByteArray::number(n) + ".xml";
                // The replacement works on a copy, since replace changes the array it is called on
                // and entry is needed unchanged in the next turn.
                more += QByteArray(entry).replace(scene.toUtf8(), file);
                members.insert(QString::fromLatin1(file), members.value(scene));
            }
            // The copies go in at one stroke after the loop. Together with the entry they were
            // made from, the description then lists 257 screens, each with a member that exists.
            content.insert(end, more);
        } else if (change == QLatin1String("entry leaving the folder")) {
            members.insert(QStringLiteral("../escaped.xml"), "<x/>");
        } else {
            // The remaining name is the zip bomb. A new change without a branch of its own, or
            // with a misspelt name, would also end up here.
            bomb = true;
        }
        const QString other = folder + QStringLiteral("/other.srcx");
        {
            // The block ends the builder's life before the archive is read. For the bomb the five
            // entries add up to 1250 MiB unpacked, while zeros pack into a small file.
            ArchiveBuilder builder(other);
            for (auto it = members.cbegin(); it != members.cend(); ++it)
                builder.add(it.key(), it.value());
            // Five entries of 250 MiB each: over the limit in all, though
            // each entry is below the limit of one.
            for (int i = 0; bomb && i < 5; ++i)
                builder.addZeros(QStringLiteral("fill%1.bin").arg(i), 250u << 20);
            QVERIFY(builder.close());
        }
        const QByteArray otherBytes = readAll(other);
        // The listing is taken after the archives are written and before the open, so a difference
        // later comes from the open.
        const QStringList tempBefore = QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        MessageBoxAnswer box;
        // Only a refusal shows a box; for the rows that open no answer is prepared.
        if (refused)
            box.answerNext(MessageBoxAnswer::Action::Ok);
        QElapsedTimer clock;
        clock.start();
        bool opened = false;
        // The watch starts right before the open, so the dialog's drawing during the two saves
        // above does not count.
        ProgressWatch progress(w.window->progressDialog());
        if (fromStartPage) {
            opened = w.window->openShow(other);
        } else {
            w.chosen = other;
            QTest::mouseClick(w.page()->openButton(), Qt::LeftButton);
            // A click returns no result, so success is read from the project's name: it becomes
            // "other" only when the archive was taken over.
            opened = w.manager->projectName() == QLatin1String("other");
        }
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(opened, !refused);
        QVERIFY(progress.drawn);
        QVERIFY(!progress.boxUnderIt);
        QVERIFY(!w.window->progressDialog()->isVisible());
        if (!refused) {
            // One cabinet is the content of the altered copy of good; two would mean that plant is
            // still on the screen.
            QCOMPARE(w.cabinetsOnScreens(), 1);
            return;
        }
        // The list holds one text, so the refusal came once, and the message is the same for every
        // change.
        QCOMPARE(box.texts, QStringList{QStringLiteral("工程文件已损坏或含有不安全的内容，无法打开!")});
        // The time covers the whole click or call, with the progress dialog and the answered box,
        // and bounds how much work may go into an archive before its total size leads to the
        // refusal.
        if (bomb)
            QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("refused after %1 ms").arg(elapsed)));
        QCOMPARE(w.manager->projectName(), QStringLiteral("plant"));
        QCOMPARE(w.editor.screenCount(), 1);
        QCOMPARE(w.cabinetsOnScreens(), 2);
        // The names come sorted, so equal lists mean that nothing was added or left behind.
        // Another program that writes to the temporary folder meanwhile would disturb this.
        QCOMPARE(QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), tempBefore);

        // The next save writes the open project, whole, and leaves the
        // refused archive as it was.
        QTest::mouseClick(w.page()->saveButton(), Qt::LeftButton);
        QVERIFY(w.manager->lastError().isEmpty());
        // On the project page's way chosen still names the refused archive; a save that went there
        // instead of to plant would change these bytes.
        QCOMPARE(readAll(other), otherBytes);
        const QMap<QString, QByteArray> saved = archiveMembers(plant);
        QVERIFY(saved.contains(QStringLiteral("plant.qxcfg")));
        QVERIFY(saved.contains(QStringLiteral("BackInfo.xml")));
        int savedScenes = 0;
        for (auto it = saved.cbegin(); it != saved.cend(); ++it)
            savedScenes += it.key().startsWith(QLatin1String("SceneInfo_")) ? 1 : 0;
        // Exactly one screen: nothing of the refused project may have mixed into the open one, not
        // even for the row with 256 more screen files.
        QCOMPARE(savedScenes, 1);
    }

    // A cabinet type without a width or a height is refused by the open, so
    // the save refuses it too: it names the type and writes nothing, by save
    // and by save as; with the size back the project saves and opens again.
    void sizelessCabinetTypeIsNotSaved_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("no width") << 0 << 64;
        QTest::newRow("no height") << 64 << 0;
        QTest::newRow("negative width") << -1 << 64;
    }

    void sizelessCabinetTypeIsNotSaved()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        WarningCollector::warnings().clear();
        ProjectWindow w;
        w.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        const QString folder = m_env->folder(QStringLiteral("sizeless/%1").arg(QTest::currentDataTag()));
        const QString plant = folder + QStringLiteral("/plant.srcx");
        w.saveScreenAs(plant, 2);
        QVERIFY2(QFileInfo::exists(plant), qPrintable(w.manager->lastError()));
        // The bytes of the good archive are kept to prove that the refused save did not touch the
        // file, not even with an equal project.
        const QByteArray before = readAll(plant);

        // The palette's types, as the cabinet library hands them over.
        CabinetData type;
        type.setFactory(QStringLiteral("M"));
        type.setCabinet(QStringLiteral("Flat"));
        type.setWidth(width);
        type.setHeight(height);
        // The manager is given the address of a local, so type has to outlive its use; it is
        // declared before the clicks and stays until the end of the test.
        w.manager->setProjectCabinets({&type});
        // The edit mark gives the later check its meaning: it must still be set after the refused
        // save.
        w.manager->markEdited();

        const QString expected = QStringLiteral("箱体类型“Flat”没有有效的宽度和高度，工程未保存!");
        MessageBoxAnswer box;
        box.answerNext(MessageBoxAnswer::Action::Ok);
        QTest::mouseClick(w.page()->saveButton(), Qt::LeftButton);
        QCOMPARE(box.texts, QStringList{expected});
        QCOMPARE(readAll(plant), before);
        QVERIFY(w.manager->hasUnsavedEdits());

        const QString other = folder + QStringLiteral("/other.srcx");
        w.chosen = other;
        box.answerNext(MessageBoxAnswer::Action::Ok);
        QTest::mouseClick(w.page()->saveAsButton(), Qt::LeftButton);
        // The box collects its texts across clicks, so the second refusal is the second entry of
        // the list.
        QCOMPARE(box.texts, (QStringList{expected, expected}));
        QVERIFY(!QFileInfo::exists(other));
        // A refused save as must not take over the new name, or the next save would go to the
        // wrong archive.
        QCOMPARE(w.manager->projectName(), QStringLiteral("plant"));

        type.setWidth(64);
        type.setHeight(64);
        // The type is handed over again after the change, so that the test does not depend on
        // whether the manager noticed the new size by itself.
        w.manager->setProjectCabinets({&type});
        QTest::mouseClick(w.page()->saveButton(), Qt::LeftButton);
        QVERIFY2(w.manager->lastError().isEmpty(), qPrintable(w.manager->lastError()));
        QVERIFY(readAll(plant) != before);
        w.editor.clearScreens();
        w.chosen = plant;
        QTest::mouseClick(w.page()->openButton(), Qt::LeftButton);
        QCOMPARE(w.editor.screenCount(), 1);
        QCOMPARE(w.cabinetsOnScreens(), 2);
        // Still the two refusals from before: neither the good save nor the open showed a box.
        QCOMPARE(box.texts.size(), 2);
    }

    // A save as that cannot write its archive leaves the project's name,
    // folder and save flags as they were and says so; the next save writes
    // the project's own archive.
    void failedSaveAsKeepsTheProject()
    {
        WarningCollector::warnings().clear();
        ProjectWindow w;
        w.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        const QString folder = m_env->folder(QStringLiteral("saveasfails"));
        const QString plant = folder + QStringLiteral("/plant.srcx");
        w.saveScreenAs(plant, 1);
        QVERIFY2(QFileInfo::exists(plant), qPrintable(w.manager->lastError()));
        // From here the editor holds two cabinets and the archive on disk only one, which lets the
        // end of the test tell a real save from one that did nothing.
        placeCabinet(w.editor.views().first()->scene(), QPointF(128, 0));
        w.manager->markEdited();
        // The flags are noted before the failing save and compared with it afterwards, so their
        // values themselves do not matter.
        const bool hardware = w.manager->hardwareFlag();
        const bool ask = w.manager->askFlag();

        // A folder where the archive should be: nothing can be written there.
        const QString blocked = m_env->folder(QStringLiteral("saveasfails/elsewhere"));
        // The folder has the very name of the archive, so the failure does not depend on
        // permissions and also comes up for a user who may write everywhere.
        QVERIFY(QDir().mkpath(blocked + QStringLiteral("/taken.srcx")));
        w.chosen = blocked + QStringLiteral("/taken.srcx");
        MessageBoxAnswer box;
        box.answerNext(MessageBoxAnswer::Action::Ok);
        QTest::mouseClick(w.page()->saveAsButton(), Qt::LeftButton);
        QCOMPARE(box.texts.size(), 1);
        // The reason follows: the chosen archive's place is a folder.
        QVERIFY2(box.texts.first().startsWith(QStringLiteral("保存工程失败!\n")), qPrintable(box.texts.first()));
        QVERIFY2(box.texts.first().contains(w.chosen), qPrintable(box.texts.first()));
        QCOMPARE(w.manager->projectName(), QStringLiteral("plant"));
        // Both sides go through QDir, so a different spelling of the same folder, such as a slash
        // at the end, makes no difference.
        QCOMPARE(QDir(w.manager->projectPath()).absolutePath(), QDir(folder).absolutePath());
        QCOMPARE(w.manager->hardwareFlag(), hardware);
        QCOMPARE(w.manager->askFlag(), ask);
        QVERIFY(w.manager->hasUnsavedEdits());

        QTest::mouseClick(w.page()->saveButton(), Qt::LeftButton);
        QVERIFY2(w.manager->lastError().isEmpty(), qPrintable(w.manager->lastError()));
        QVERIFY(!w.manager->hasUnsavedEdits());
        w.editor.clearScreens();
        w.chosen = plant;
        QTest::mouseClick(w.page()->openButton(), Qt::LeftButton);
        // Two cabinets prove that the save went to plant and wrote the state after the edit; the
        // first save had only one.
        QCOMPARE(w.cabinetsOnScreens(), 2);
        QCOMPARE(box.texts.size(), 1);
    }

    // The export command: refused with its message for port conflicts and
    // for no screens, else the filled dialog runs once and its result reaches
    // the status bar; without a screen source it is not offered.

    // Screens without a stored name, deleted, renamed and added, saved and
    // opened again: every screen comes back with its cabinets, as the file
    // on disk holds them, and no placeholder of a deleted number stays.
    // Steps: "+" an unnamed screen with the next number and that many
    // cabinets in a row, "-N" removes tab N, "N=name" renames tab N.
    void screensComeBackAsSaved_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("openInEnglish");
        // The screens numbered 2 and 3 stay and move up to tabs 0 and 1, with two and three
        // cabinets.
        QTest::newRow("unnamed, the first deleted")
            << QStringList{QStringLiteral("+1"), QStringLiteral("+2"), QStringLiteral("+3"), QStringLiteral("-0")}
            << false;
        // After the removal tab 0 is the screen numbered 2, and it takes the name that belonged to
        // number 1. The next screen gets number 3, because numbers are not used again.
        QTest::newRow("renamed to the deleted screen's default name")
            << QStringList{QStringLiteral("+1"), QStringLiteral("+2"), QStringLiteral("-0"), QStringLiteral("0=屏幕 1"),
                           QStringLiteral("+3")}
            << false;
        // Four screens; number 1 becomes North and number 2 goes. Tabs 0 to 2 are then numbers 1,
        // 3 and 4, so the last step gives number 4 the name that number 1 had at first.
        QTest::newRow("renamed to a live screen's old name")
            << QStringList{QStringLiteral("+1"), QStringLiteral("+2"), QStringLiteral("+3"), QStringLiteral("+4"),
                           QStringLiteral("0=North"), QStringLiteral("-1"), QStringLiteral("2=屏幕 1")}
            << false;
        // The name is a plain chosen name while saving and equals the default of the deleted
        // number 1 only once the English word is in force, so the open must not take it for a
        // default.
        QTest::newRow("renamed to another language's default name, opened in it")
            << QStringList{QStringLiteral("+1"), QStringLiteral("+2"), QStringLiteral("+3"), QStringLiteral("-0"),
                           QStringLiteral("0=Screen 1")}
            << true;
    }

    void screensComeBackAsSaved()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, openInEnglish);
        ProjectWindow project;
        // The number counts added screens and is not lowered by a removal, so a step after "-0"
        // gets a new number.
        int number = 0;
        for (const QString &step : qAsConst(steps)) {
            if (step.startsWith(QLatin1Char('+'))) {
                ++number;
                SceneView *view = project.editor.addScreen(quint8(number), QString(),
                                                           ScreenEditorArea::defaultScreenName(number));
                // The row's height depends on the screen: "+3" as third screen gives the places
                // "0,384", "128,384" and "256,384". Cabinets that land on the wrong screen are
                // therefore noticed.
                for (int i = 0; i < step.mid(1).toInt(); ++i)
                    placeCabinet(view->scene(), QPointF(128 * i, 128 * number));
            } else if (step.startsWith(QLatin1Char('-'))) {
                project.editor.removeScreen(step.mid(1).toInt());
            } else {
                const int tab = step.section(QLatin1Char('='), 0, 0).toInt();
                // The renaming slot takes no tab and works on the current one, so the tab is
                // selected first.
                project.window->screenTabWidget()->setCurrentIndex(tab);
                project.editor.slot_changeScreenName(step.section(QLatin1Char('='), 1));
                QCOMPARE(project.editor.tabText(tab), step.section(QLatin1Char('='), 1));
            }
        }
        // The counter is static because the function runs once for each row; it gives every row an
        // archive of its own in the shared folder.
        static int run = 0;
        const QString archive = m_env->folder(QStringLiteral("screens")) + QStringLiteral("/case%1.srcx").arg(++run);
        project.chosen = archive;
        QTest::mouseClick(project.page()->saveAsButton(), Qt::LeftButton);
        QVERIFY2(QFileInfo::exists(archive), qPrintable(project.manager->lastError()));
        QList<SavedScreen> saved;
        QString error;
        QVERIFY2(savedScreens(archive, &saved, &error), qPrintable(error));
        // The file must hold as many screens as the editor shows, before anything is opened;
        // otherwise the comparison after the open could pass with a screen lost on both sides.
        QCOMPARE(saved.size(), project.editor.screenCount());

        EnglishScreenWord english;
        // The other language is in force only for clearing and opening, while the archive was
        // written with the default word of the first one.
        if (openInEnglish)
            QCoreApplication::installTranslator(&english);
        project.editor.clearScreens();
        QTest::mouseClick(project.page()->openButton(), Qt::LeftButton);
        // Called for every row; removing a translator that was never installed does nothing.
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(project.editor.screenCount(), saved.size());
        for (int tab = 0; tab < saved.size(); ++tab) {
            const ScreenScene *scene = project.editor.viewAt(tab)->scene();
            if (!saved.at(tab).name.isEmpty())
                QCOMPARE(scene->getScreenName(), saved.at(tab).name);
            QCOMPARE(cabinetPlaces(scene), saved.at(tab).cabinets);
        }
    }

    void exportCommand()
    {
        // No editor and no project manager are set here; the export needs only the window, the
        // host and the two functions set below.
        auto window = std::make_unique<MainWindow>(nullptr);
        MainWindowProject host(window.get(), nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        // No screen source has been set yet, so the command ends with a status text and no dialog.
        host.exportImages();
        QCOMPARE(window->statusLabel()->text(), MainWindow::tr("该功能暂不可用"));

        struct Case
        {
            bool conflict;
            int screens;
            QString message; // empty: the dialog runs
        };
        // The conflict comes with one screen, so its refusal cannot be due to missing screens; the
        // empty list comes without a conflict for the same reason.
        const QList<Case> cases{
            {true, 1, QStringLiteral("设备同一网口下的接收卡，不能设置在不同的显示屏中!")},
            {false, 0, QStringLiteral("请配置显示屏")},
            {false, 2, QString()},
        };
        // The counters outlive the loop: the last source and runner stay set
        // for the export after it.
        int made = 0;
        int runs = 0;
        for (const Case &c : cases) {
            made = 0;
            // The source reports the conflict through its reference argument and the screens
            // through its result; made notes how many were handed out.
            host.setScreenDataSource([&](const QList<DeviceBaseInfo *> &, bool &conflict) {
                conflict = c.conflict;
                QList<ScreenDataInEditZone *> list;
                for (int i = 0; i < c.screens; ++i)
                    list << new ScreenDataInEditZone;
                made = list.size();
                return list;
            });
            runs = 0;
            // The runner takes the place of the user: it emits the dialog's success signal itself,
            // and the text must then arrive in the status bar.
            host.setExportRunner([&](ExportImage *dialog) {
                ++runs;
                QVERIFY(!dialog->colorTable() || dialog->colorTable()->rowCount() == 0);
                emit dialog->exportImageIsSuccess(QStringLiteral("已导出到目录/tmp/out"), false);
            });
            MessageBoxAnswer box;
            if (!c.message.isEmpty())
                box.answerNext(MessageBoxAnswer::Action::Ok);
            host.exportImages();
            // The source was asked in every case, also where a conflict leads to the refusal.
            QCOMPARE(made, c.screens);
            if (c.message.isEmpty()) {
                QCOMPARE(runs, 1);
                QCOMPARE(window->statusLabel()->text(), QStringLiteral("已导出到目录/tmp/out"));
                QVERIFY(host.exportDialog());
            } else {
                QCOMPARE(runs, 0);
                QCOMPARE(box.texts, QStringList{c.message});
                QCOMPARE(box.icons, QStringList{QStringLiteral("warning")}); // a refusal
            }
        }
        // The one dialog is kept for the window's life.
        QPointer<ExportImage> dialog = host.exportDialog();
        // The source and runner of the last case are used again, so this export gets through to
        // the dialog and must find the same one.
        host.exportImages();
        QCOMPARE(host.exportDialog(), dialog.data());
        window.reset();
        // The dialog must go with the window, although host still exists here.
        QVERIFY(!dialog);
    }

private:
    // A member, so it is there for the whole run of the test object, before the first window and
    // after the last.
    WarningCollector m_warnings;
    // Held by pointer so that it is built in initTestCase and can be taken down in
    // cleanupTestCase.
    std::unique_ptr<ProjectTestEnv> m_env;
};

QTEST_MAIN(TestMainWindowProject)
#include "test_mainwindowproject.moc"
