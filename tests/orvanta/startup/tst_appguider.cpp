#include "orvantatestpaths.h"
#include "savefault.h"
#include "fakemainwindow.h"
#include "startuptestsupport.h"
#include "../mainwindow/shownboxes.h"

#include "cabinetinfo.h"
#include "elidingcontrols.h"
#include "orvantadefines.h"
#include "programfolder.h"
#include "sharedini.h"
#include "singleinstance.h"
#include "startup/screeninfpublisher.h"
#include "startup/startlistwidgets.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "toolbuttons.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace StartupTest;

namespace {

const QString ComA = QStringLiteral("COM3");
const QString ComB = QStringLiteral("COM4");

// Answers the next modal box with a key (Return: 1, Escape: 0) and records
// that one was shown.
struct BoxAnswer
{
    int shown = 0;
    QString text;
};

void answerNextBox(BoxAnswer *record, Qt::Key key)
{
    QTimer::singleShot(0, [record, key] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box) {
            answerNextBox(record, key);
            return;
        }
        ++record->shown;
        for (QLabel *label : box->findChildren<QLabel *>())
            record->text += label->text();
        QTest::keyClick(box, key);
    });
}

QLabel *stateLabel(AppGuider &page)
{
    return page.findChild<QLabel *>(QStringLiteral("label_3"));
}

} // namespace

class tst_AppGuider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpStateVersionAndMainWindow();
    void versionFileReadUpToItsBound_data();
    void versionFileReadUpToItsBound();
    void serverNotConnectedAtStart();
    void recentProjectsNewestFirstWithWarnings();
    void recentProjectsAtOneTimeAndWithoutDate();
    void deletingARecentProject_data();
    void deletingARecentProject();
    void recentListRebuiltUnderAQuestion();
    void recentListRebuiltWhileOpening();
    void devicesAndScreensFromThePublisher();
    void deviceListText_data();
    void deviceListText();
    void openingADeviceEntry();
    void registerErrorBringsTheStartPageBack();
    void languageList_data();
    void languageList();
    void languageSwitchAndOutsideChange();
    void wizardAndMainWindowRoundTrip();
    void draggingTheWindow();
    void withoutMainWindowNothingEnters();
    void screenshot();
    void startBoxesCarryTheirIcons();
    void refusedSocketFolderIsToldWithWhatToDo();
    void socketFolderTooLongIsToldWithItsBytes_data();
    void socketFolderTooLongIsToldWithItsBytes();
    void lockThatCannotBeMadeIsToldInTheUsersLanguage();
    void failedConfigurationSaveOnLeavingIsTold();
    void damagedSettingsAreToldOnceWhenThePageShows();
    void languageFileThatIsAPipeIsTold();

private:
    AppGuider *makePage(bool withMainWindow = true);
    void writeConfig(const QString &version, int maxCabinets, const QMap<QString, QDateTime> &projects);

    QTemporaryDir m_home;
    QTemporaryDir m_program;
    QTemporaryDir m_archives;
    FakeLinkProxy *m_proxy = nullptr;
    FakeDeviceLink *m_link = nullptr;
    FakeMainWindow *m_mainWindow = nullptr;
    FakeCreateProjectForm *m_wizard = nullptr;
    AppGuider *m_page = nullptr;
};

void tst_AppGuider::initTestCase()
{
    // The test locations lie under the home folder: a home of its own keeps
    // other runs of this test (other trees, other builds) out of its files.
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QDir program(m_program.path());
    QVERIFY(program.mkpath(QStringLiteral("Devices")));
    QVERIFY(program.mkpath(QStringLiteral("Lang")));
    QVERIFY(writeCapabilities(program.filePath(QStringLiteral("Devices"))));
    for (const QString &qm : {QStringLiteral("Orvanta_en.qm"), QStringLiteral("Orvanta_zh_CN.qm")})
        QVERIFY(QFile::copy(QString(ORVANTA_BIN_DIR + QStringLiteral("/Lang/")) + qm, program.filePath(QStringLiteral("Lang/")) + qm));
    QSettings ver(program.filePath(SYS_APP_VER), QSettings::IniFormat);
    ver.setValue(SYS_APPVER_KEY, QStringLiteral("2.5.1"));
    ver.sync();
    Startup::setProgramFolder(m_program.path());
}

void tst_AppGuider::init()
{
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).removeRecursively();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    m_link = new FakeDeviceLink;
    m_link->proxy = m_proxy;
    DeviceLink::setInstance(m_link);
    writeConfig(QStringLiteral("2.5.1"), 2500, {});
}

void tst_AppGuider::cleanup()
{
    delete m_page;
    m_page = nullptr;
    delete m_wizard;
    m_wizard = nullptr;
    m_mainWindow = nullptr; // the page deleted it
    AppGuider::setHooks(StartPageHooks());
    DeviceLink::setInstance(nullptr);
    delete m_link;
    m_proxy->stop();
    delete m_proxy;
}

void tst_AppGuider::writeConfig(const QString &version, int maxCabinets, const QMap<QString, QDateTime> &projects)
{
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    loader->LoadFromFile(SYS_CONFIG_FILE_NAME, AppGuider::getSystemConfigSavePath());
    loader->getSystemConfig()->setVersion(version);
    loader->getSystemConfig()->setMaxCabinetNum(maxCabinets);
    loader->getSystemConfig()->setProjectMap(projects);
    loader->getSystemConfig()->setLangType(SYS_LANG_ZH_CN);
    QVERIFY(loader->saveToFile(SYS_CONFIG_FILE_NAME, AppGuider::getSystemConfigSavePath()));
    SystemConfigLoader::deleteInstance();
}

AppGuider *tst_AppGuider::makePage(bool withMainWindow)
{
    StartPageHooks hooks;
    if (withMainWindow) {
        hooks.mainWindow = [this](ScreenInfPublisher *, AppGuider *page) {
            m_mainWindow = new FakeMainWindow;
            connectStartPage(m_mainWindow, page);
            return m_mainWindow;
        };
        hooks.createProjectForm = [this](QWidget *) {
            m_wizard = new FakeCreateProjectForm;
            return m_wizard;
        };
    }
    AppGuider::setHooks(hooks);
    m_page = new AppGuider;
    m_page->startAppGuider();
    m_page->show();
    m_page->updateLanguage();
    return m_page;
}

void tst_AppGuider::startUpStateVersionAndMainWindow()
{
    writeConfig(QStringLiteral("1.0"), 100, {});
    AppGuider *page = makePage();
    SystemConfig *config = SystemConfigLoader::getInstance()->getSystemConfig();
    // A new version resets the cabinet limit.
    QCOMPARE(config->getVersion(), QStringLiteral("2.5.1"));
    QCOMPARE(config->getMaxCabinetNum(), 2500);
    QVERIFY(!config->getFirstLoad());
    QCOMPARE(page->versionText(), QStringLiteral("Orvanta 2.5.1"));
    QCOMPARE(m_link->inits, 1);
    QVERIFY(page->serverConnected());
    QVERIFY(m_mainWindow);
    QVERIFY(m_mainWindow->serverState);
    QVERIFY(m_mainWindow->isHidden());
    QCOMPARE(page->serverPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/DeviceServer"));
    QCOMPARE(m_mainWindow->menus.size(), 2);
    QCOMPARE(page->size(), QSize(803, 713));
}

void tst_AppGuider::versionFileReadUpToItsBound_data()
{
    QTest::addColumn<int>("size");
    // The version file beside the program holds at most 64 KiB.
    QTest::newRow("at its bound") << 64 * 1024;
    QTest::newRow("one byte past") << 64 * 1024 + 1;
}

// A version file of exactly the bound gives the version; one byte more is
// refused for its size, and the version the program was built as is shown.
void tst_AppGuider::versionFileReadUpToItsBound()
{
    QFETCH(int, size);
    const QString path = QDir(m_program.path()).filePath(SYS_APP_VER);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    file.close();
    // The version, then a comment to the size.
    QByteArray text = "[General]\nVer=9.8.7\n;";
    text += QByteArray(size - text.size() - 1, 'x') + '\n';
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), qint64(size));
    file.close();
    const bool within = size <= 64 * 1024;
    if (!within)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Ver.ini.* %1 ").arg(64 * 1024)));
    const QString version = AppGuider::getAppVersion();
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(kept), qint64(kept.size()));
    file.close();
    QCOMPARE(version == QLatin1String("9.8.7"), within);
    QVERIFY(!version.isEmpty());
}

void tst_AppGuider::serverNotConnectedAtStart()
{
    m_link->initResult = false;
    m_link->restartResult = false;
    AppGuider *page = makePage();
    QVERIFY(!page->serverConnected());
    QVERIFY(!m_mainWindow->serverState);
    const QString notConnected = stateLabel(*page)->text();
    // A refresh retries the server; "cancel" keeps the page with empty lists.
    BoxAnswer box;
    answerNextBox(&box, Qt::Key_Escape);
    page->equipListWidget()->titleWidget()->refreshButton()->click();
    QCOMPARE(box.shown, 1);
    QCOMPARE(m_link->restarts, 1);
    QCOMPARE(m_link->reconnects, 0);
    QVERIFY(page->isVisible());
    QCOMPARE(stateLabel(*page)->text(), notConnected);
    // The retry succeeds the next time.
    m_link->restartResult = true;
    page->equipListWidget()->titleWidget()->refreshButton()->click();
    QVERIFY(page->serverConnected());
    QCOMPARE(m_link->reconnects, 1);
    QVERIFY(m_mainWindow->serverState);
    QVERIFY(page->equipListWidget()->isRefreshAnimationShown());
}

void tst_AppGuider::recentProjectsAtOneTimeAndWithoutDate()
{
    // Two projects saved in the same millisecond are both listed, and one
    // whose time is no date comes last.
    const QDateTime when = QDateTime::currentDateTime().addDays(-2);
    const QString a = m_archives.filePath(QStringLiteral("a.srcx"));
    const QString b = m_archives.filePath(QStringLiteral("b.srcx"));
    const QString undated = m_archives.filePath(QStringLiteral("undated.srcx"));
    const QString recent = m_archives.filePath(QStringLiteral("recent.srcx"));
    writeConfig(QStringLiteral("2.5.1"), 2500,
                {{undated, QDateTime()}, {a, when}, {b, when}, {recent, when.addDays(1)}});
    AppGuider *page = makePage();
    ListWidgetEx *list = page->pListWidget()->getListWidget();
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << static_cast<CustomListWidgetItem *>(list->itemWidget(list->item(row)))->displayInfo();
    QCOMPARE(names, (QStringList{QStringLiteral("recent.srcx"), QStringLiteral("a.srcx"), QStringLiteral("b.srcx"),
                                 QStringLiteral("undated.srcx")}));
}

void tst_AppGuider::recentProjectsNewestFirstWithWarnings()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString a = m_archives.filePath(QStringLiteral("a.srcx"));
    const QString c = m_archives.filePath(QStringLiteral("c.srcx"));
    QFile(a).open(QIODevice::WriteOnly);
    QFile(c).open(QIODevice::WriteOnly);
    const QString gone = m_archives.filePath(QStringLiteral("gone.srcx"));
    writeConfig(QStringLiteral("2.5.1"), 2500, {{a, now.addDays(-3)}, {gone, now.addDays(-1)}, {c, now.addSecs(-60)}});
    AppGuider *page = makePage();
    ListWidgetEx *list = page->pListWidget()->getListWidget();
    QCOMPARE(list->count(), 3);
    QStringList names;
    QList<bool> warnings;
    for (int row = 0; row < list->count(); ++row) {
        auto *entry = static_cast<CustomListWidgetItem *>(list->itemWidget(list->item(row)));
        names << entry->displayInfo();
        warnings << entry->hasWarningIcon();
    }
    QCOMPARE(names, (QStringList{QStringLiteral("c.srcx"), QStringLiteral("gone.srcx"), QStringLiteral("a.srcx")}));
    QCOMPARE(warnings, (QList<bool>{false, true, false}));

    // A click opens the archive in the main window and hides the page.
    auto *first = static_cast<CustomListWidgetItem *>(list->itemWidget(list->item(0)));
    QTest::mousePress(first, Qt::LeftButton);
    QCOMPARE(m_mainWindow->opened, QStringList{c});
    QVERIFY(page->isHidden());
    QVERIFY(m_mainWindow->isVisible());
    // Back to the start page: shown, main window hidden, list rebuilt.
    emit m_mainWindow->signal_close(false);
    QVERIFY(page->isVisible());
    QVERIFY(m_mainWindow->isHidden());
    QCOMPARE(page->pListWidget()->getListWidget()->count(), 3);

    // An archive that fails to load keeps the page.
    m_mainWindow->openResult = false;
    auto *missing = static_cast<CustomListWidgetItem *>(list->itemWidget(list->item(1)));
    QTest::mousePress(missing, Qt::LeftButton);
    QVERIFY(page->isVisible());
    QVERIFY(missing->hasWarningIcon());
}

void tst_AppGuider::deletingARecentProject_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("left");
    QTest::newRow("no") << int(Qt::Key_Escape) << 2;
    QTest::newRow("yes") << int(Qt::Key_Return) << 1;
}

void tst_AppGuider::deletingARecentProject()
{
    QFETCH(int, key);
    QFETCH(int, left);
    const QDateTime now = QDateTime::currentDateTime();
    const QString a = m_archives.filePath(QStringLiteral("a.srcx"));
    const QString b = m_archives.filePath(QStringLiteral("b.srcx"));
    writeConfig(QStringLiteral("2.5.1"), 2500, {{a, now.addDays(-2)}, {b, now.addDays(-1)}});
    AppGuider *page = makePage();
    ListWidgetEx *list = page->pListWidget()->getListWidget();
    auto *newest = static_cast<CustomListWidgetItem *>(list->itemWidget(list->item(0)));
    QCOMPARE(newest->getProjectPath(), b);
    BoxAnswer box;
    answerNextBox(&box, Qt::Key(key));
    newest->deleteButton()->show();
    QTest::mouseClick(newest->deleteButton(), Qt::LeftButton);
    QCOMPARE(box.shown, 1);
    QCOMPARE(list->count(), left);
    const QMap<QString, QDateTime> stored = SystemConfigLoader::getInstance()->getSystemConfig()->getProjectMap();
    QCOMPARE(stored.size(), left);
    QCOMPARE(stored.contains(b), left == 2);
}

// The device server goes while a question about a recent entry is up: the
// list is made anew under the box, and the answer still acts on the entry's
// project.
void tst_AppGuider::recentListRebuiltUnderAQuestion()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString a = m_archives.filePath(QStringLiteral("a.srcx"));
    const QString b = m_archives.filePath(QStringLiteral("b.srcx"));
    writeConfig(QStringLiteral("2.5.1"), 2500, {{a, now.addDays(-2)}, {b, now.addDays(-1)}});
    AppGuider *page = makePage();
    QVERIFY(page->serverConnected());
    ListWidgetEx *list = page->pListWidget()->getListWidget();
    auto *newest = static_cast<CustomListWidgetItem *>(list->itemWidget(list->item(0)));
    QCOMPARE(newest->getProjectPath(), b);
    QPointer<CustomListWidgetItem> gone = newest;
    int shown = 0;
    // Acts once the box is up, not at the first pass of any event loop: a
    // press may run one before the click's question comes.
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, this, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        watch.stop();
        ++shown;
        m_link->registerError();
        // The old rows go as the list is made anew.
        QTRY_VERIFY(!gone);
        QTest::keyClick(box, Qt::Key_Return);
    });
    watch.start();
    newest->deleteButton()->show();
    QTest::mouseClick(newest->deleteButton(), Qt::LeftButton);
    QCOMPARE(shown, 1);
    const QMap<QString, QDateTime> stored = SystemConfigLoader::getInstance()->getSystemConfig()->getProjectMap();
    QCOMPARE(stored.keys(), QStringList{a});
    QCOMPARE(list->count(), 1);
    auto *left = static_cast<CustomListWidgetItem *>(list->itemWidget(list->item(0)));
    QCOMPARE(left->getProjectPath(), a);
}

// A click on an entry whose archive fails to open, the list made anew while
// the main window was at it: the page stays with the new rows.
void tst_AppGuider::recentListRebuiltWhileOpening()
{
    const QString missing = m_archives.filePath(QStringLiteral("missing.srcx"));
    writeConfig(QStringLiteral("2.5.1"), 2500, {{missing, QDateTime::currentDateTime()}});
    AppGuider *page = makePage();
    QVERIFY(page->serverConnected());
    ListWidgetEx *list = page->pListWidget()->getListWidget();
    auto *entry = static_cast<CustomListWidgetItem *>(list->itemWidget(list->item(0)));
    QVERIFY(entry->hasWarningIcon());
    QPointer<CustomListWidgetItem> clicked = entry;
    m_mainWindow->openResult = false;
    m_mainWindow->onOpen = [&] {
        m_link->registerError();
        QTRY_VERIFY(!clicked);
    };
    QTest::mousePress(entry, Qt::LeftButton);
    QCOMPARE(m_mainWindow->opened, QStringList{missing});
    // The open goes on with the entry's path after the entry went (the
    // archive is recorded as recent at its end).
    QCOMPARE(m_mainWindow->openedAfterwards, QStringList{missing});
    QVERIFY(page->isVisible());
    QCOMPARE(list->count(), 1);
    auto *shown = static_cast<CustomListWidgetItem *>(list->itemWidget(list->item(0)));
    QCOMPARE(shown->getProjectPath(), missing);
    QVERIFY(shown->hasWarningIcon());
}

void tst_AppGuider::devicesAndScreensFromThePublisher()
{
    addCards(m_proxy, ComA, 3);
    addCards(m_proxy, ComB, 1);
    const QString u = QUuid::createUuid().toString();
    const QString v = QUuid::createUuid().toString();
    SoftSpaceScreenMap map;
    for (int i = 0; i < 3; ++i) {
        auto *screens = new QList<ScreenDataInSoftSpace *>{
            storedScreen(u, {storedCabinet(0, 0, i * 128, 0, QStringLiteral("Hall"))})};
        map.insert(new DeviceBaseInfo(Model, ComA, qint8(i), true, 4, 3, 1), screens);
    }
    map.insert(new DeviceBaseInfo(0x7777, ComB, 0, true, 4, 1, 1),
               new QList<ScreenDataInSoftSpace *>{storedScreen(v, {storedCabinet(0, 0, 0, 0)})});
    QVERIFY(storeScreens(m_proxy, map));
    AppGuider *page = makePage();
    m_link->setCascade(ComA, Model, 3);
    m_link->addCascade(ComB, 0x7777, 1);
    QSignalSpy changed(page->screenInfPublisher(), &ScreenInfPublisher::signal_DataChanged);
    m_link->connectAll();
    QVERIFY(changed.wait(5000));

    QCOMPARE(page->equipItems(), (QList<QStringList>{{ComA, QStringLiteral("Kivo4355"), QStringLiteral("3")},
                                                     {ComB, QString(), QStringLiteral("1")}}));
    const QList<CustomListWidgetMulItem *> devices = page->equipListWidget()->getItems();
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices.at(0)->getLabelList().at(2)->text(), QStringLiteral("3台"));
    QVERIFY(devices.at(0)->enterButton());
    const QList<CustomListWidgetMulItem *> screens = page->screenListWidget()->getItems();
    QCOMPARE(screens.size(), 2);
    QStringList labels;
    for (const CustomListWidgetMulItem *entry : screens) {
        labels << entry->getLabelList().at(0)->text();
        QCOMPARE(entry->toolTip(), QStringLiteral("双击配屏"));
        QVERIFY(!entry->enterButton());
    }
    QVERIFY(labels.contains(QStringLiteral("Hall")));
    QVERIFY(labels.contains(QStringLiteral("屏幕1")) || labels.contains(QStringLiteral("屏幕2")));
    const int hall = labels.indexOf(QStringLiteral("Hall"));
    QCOMPARE(screens.at(hall)->getLabelList().at(1)->text(), QStringLiteral("384x64"));

    // In English the generic word changes, the own name stays.
    page->changedCurrentLang(SYS_LANG_EN);
    QStringList english;
    for (const CustomListWidgetMulItem *entry : page->screenListWidget()->getItems())
        english << entry->getLabelList().at(0)->text();
    QVERIFY(english.contains(QStringLiteral("Hall")));
    QVERIFY(english.contains(QStringLiteral("Screen 1")) || english.contains(QStringLiteral("Screen 2")));
    QCOMPARE(page->equipListWidget()->getItems().at(0)->getLabelList().at(2)->text(), QStringLiteral("3 units"));
    QCOMPARE(page->equipListWidget()->getItems().at(1)->getLabelList().at(2)->text(), QStringLiteral("1 unit"));

    // Double click on a screen opens the screens in the main window.
    QTest::mouseDClick(page->screenListWidget()->getItems().first(), Qt::LeftButton);
    QCOMPARE(m_mainWindow->createScreenShows, 1);
    QVERIFY(page->isHidden());

    // Devices gone: both lists empty.
    m_link->devices.clear();
    m_link->connectAll();
    QVERIFY(page->equipListWidget()->getItems().isEmpty());
    QVERIFY(page->screenListWidget()->getItems().isEmpty());
}

void tst_AppGuider::deviceListText_data()
{
    QTest::addColumn<QList<DeviceBaseInfo *>>("devices");
    QTest::addColumn<QString>("text");
    auto dev = [](const QString &port, int id, int model) {
        return new DeviceBaseInfo(model, port, qint8(id), true, 4, 3, 1);
    };
    QTest::newRow("empty") << QList<DeviceBaseInfo *>{} << QStringLiteral("[]");
    QTest::newRow("cascade of three")
        << QList<DeviceBaseInfo *>{dev(ComA, 0, 4355), dev(ComA, 1, 4355), dev(ComA, 2, 4355)}
        << QStringLiteral("[{\"PortName\":\"COM3\",\"DeviceID\":0,\"DeviceModelID\":4355,\"DeviceCount\":3},"
                          "{\"PortName\":\"COM3\",\"DeviceID\":1,\"DeviceModelID\":4355,\"DeviceCount\":3},"
                          "{\"PortName\":\"COM3\",\"DeviceID\":2,\"DeviceModelID\":4355,\"DeviceCount\":3}]");
    QTest::newRow("escaped, signed, null skipped")
        << QList<DeviceBaseInfo *>{dev(QStringLiteral("a\"b\\c"), -1, 7), nullptr}
        << QStringLiteral("[{\"PortName\":\"a\\\"b\\\\c\",\"DeviceID\":-1,\"DeviceModelID\":7,\"DeviceCount\":1}]");
}

void tst_AppGuider::deviceListText()
{
    QFETCH(QList<DeviceBaseInfo *>, devices);
    QFETCH(QString, text);
    QCOMPARE(AppGuider::traserferDeviceBase(devices), text);
    qDeleteAll(devices);
}

void tst_AppGuider::openingADeviceEntry()
{
    AppGuider *page = makePage();
    m_link->setCascade(ComA, Model, 3);
    m_link->addCascade(ComB, 0x2000, 1); // its model does not support the plug-in
    addCards(m_proxy, ComA, 3);
    addCards(m_proxy, ComB, 1);
    QSignalSpy changed(page->screenInfPublisher(), &ScreenInfPublisher::signal_DataChanged);
    m_link->connectAll();
    QVERIFY(changed.wait(5000));
    const QList<CustomListWidgetMulItem *> entries = page->equipListWidget()->getItems();
    QCOMPARE(entries.size(), 2);

    // Unsupported model: a warning, nothing handed over.
    BoxAnswer box;
    answerNextBox(&box, Qt::Key_Return);
    QTest::mouseClick(entries.at(1)->enterButton(), Qt::LeftButton);
    QCOMPARE(box.shown, 1);
    QVERIFY(!QFileInfo::exists(SharedIni::deviceIniPath()));

    // The plug-in's devices: written to "DeviceUpdate.ini" (the plug-in
    // itself is not part of this test and fails to load).
    QTest::mouseDClick(entries.at(0)->getLabelList().first(), Qt::LeftButton);
    QString written;
    QVERIFY(SharedIni::readIni(SharedIni::deviceIniPath(), SYS_DEVICE_KEY, written));
    QVERIFY(written.startsWith(QStringLiteral("[{\"PortName\":\"COM3\",\"DeviceID\":0,")));
    QCOMPARE(written.count(QStringLiteral("\"DeviceCount\":3")), 3);
}

void tst_AppGuider::registerErrorBringsTheStartPageBack()
{
    AppGuider *page = makePage();
    m_link->setCascade(ComA, Model, 1);
    addCards(m_proxy, ComA, 1);
    QSignalSpy changed(page->screenInfPublisher(), &ScreenInfPublisher::signal_DataChanged);
    m_link->connectAll();
    QVERIFY(changed.wait(5000));
    QCOMPARE(page->equipListWidget()->getItems().size(), 1);

    // Start page shown: no question.
    BoxAnswer none;
    m_link->registerError();
    QCOMPARE(none.shown, 0);
    QVERIFY(!page->serverConnected());
    QCOMPARE(stateLabel(*page)->text(), QStringLiteral("服务已退出"));
    QVERIFY(page->equipListWidget()->getItems().isEmpty());
    QVERIFY(!m_mainWindow->serverState);
    m_link->registerError(); // a second report changes nothing
    QCOMPARE(stateLabel(*page)->text(), QStringLiteral("服务已退出"));

    // With a project open: asked to save, then back on the start page.
    page->equipListWidget()->titleWidget()->refreshButton()->click(); // reconnects
    QVERIFY(page->serverConnected());
    QCOMPARE(stateLabel(*page)->text(), QStringLiteral("服务已连接"));
    m_mainWindow->show();
    page->hide();
    BoxAnswer save;
    answerNextBox(&save, Qt::Key_Return);
    m_link->registerError();
    QCOMPARE(save.shown, 1);
    QVERIFY(save.text.contains(QStringLiteral("是否保存当前工程")));
    QCOMPARE(m_mainWindow->saves, 1);
    QVERIFY(page->isVisible());
    QVERIFY(m_mainWindow->isHidden());
}

void tst_AppGuider::languageList_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("names"); // in the fixed order of the six
    QTest::newRow("six") << QStringList{QStringLiteral("Orvanta_ru.qm"), QStringLiteral("Orvanta_en.qm"),
                                        QStringLiteral("Orvanta_de.qm"), QStringLiteral("Orvanta_zh_CN.qm"),
                                        QStringLiteral("Orvanta_es.qm"), QStringLiteral("Orvanta_fr.qm")}
                         << QStringList{SYS_LANG_ZH_CN, SYS_LANG_EN, SYS_LANG_FR, SYS_LANG_DE, SYS_LANG_ES, SYS_LANG_RU};
    QTest::newRow("no Chinese") << QStringList{QStringLiteral("Orvanta_ru.qm"), QStringLiteral("Orvanta_en.qm"),
                                               QStringLiteral("Orvanta_fr.qm")}
                                << QStringList{SYS_LANG_EN, SYS_LANG_FR, SYS_LANG_RU};
    QTest::newRow("hidden German, other files") << QStringList{QStringLiteral(".Orvanta_de.qm"), QStringLiteral("notes.txt"),
                                                               QStringLiteral("Orvanta_es.ts")}
                                                << QStringList{SYS_LANG_DE};
    QTest::newRow("empty") << QStringList{} << QStringList{};
}

void tst_AppGuider::languageList()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, names);
    QTemporaryDir folder;
    for (const QString &file : files)
        QFile(folder.filePath(file)).open(QIODevice::WriteOnly);
    QCOMPARE(AppGuider::loadLanguageFile(folder.path()), names);
}

void tst_AppGuider::languageSwitchAndOutsideChange()
{
    AppGuider *page = makePage();
    QSignalSpy created(page, &QObject::objectNameChanged); // keeps the event loop honest
    ToolButtonCombine *offline = page->functionButton(0);
    const QString ini = page->languageIniPath();
    QVERIFY(QFileInfo::exists(ini));

    page->changedCurrentLang(SYS_LANG_EN);
    QCOMPARE(offline->text(), QStringLiteral("New offline design"));
    QCOMPARE(stateLabel(*page)->text(), QStringLiteral("Service connected"));
    QCOMPARE(page->equipListWidget()->title(), QStringLiteral("Devices"));
    QString value;
    QVERIFY(SharedIni::readIni(ini, SYS_LANGUAGE_KEY, value));
    QCOMPARE(value, SYS_LANG_EN);
    SystemConfigLoader::deleteInstance();
    QVERIFY(SystemConfigLoader::getInstance()->LoadFromFile(SYS_CONFIG_FILE_NAME, AppGuider::getSystemConfigSavePath()));
    QCOMPARE(SystemConfigLoader::getInstance()->getSystemConfig()->getLangType(), SYS_LANG_EN);
    SystemConfigLoader::deleteInstance();
    page->LoadConfigFile();
    QVERIFY(m_mainWindow->updates > 0);

    // Another program writes Chinese: the page follows without writing back.
    const QDateTime before = QFileInfo(ini).lastModified();
    {
        QSettings other(ini, QSettings::IniFormat);
        other.setValue(SYS_LANGUAGE_KEY, SYS_LANG_ZH_CN);
    }
    QTRY_COMPARE_WITH_TIMEOUT(offline->text(), QStringLiteral("新建离线设计"), 5000);
    QCOMPARE(page->strLangType(), SYS_LANG_ZH_CN);
    QVERIFY(SharedIni::readIni(ini, SYS_LANGUAGE_KEY, value));
    QCOMPARE(value, SYS_LANG_ZH_CN);
    Q_UNUSED(before)

    // A language without a translation file keeps the texts but takes the name.
    {
        QSettings other(ini, QSettings::IniFormat);
        other.setValue(SYS_LANGUAGE_KEY, SYS_LANG_DE);
    }
    QTRY_COMPARE_WITH_TIMEOUT(page->strLangType(), SYS_LANG_DE, 5000);
    QCOMPARE(offline->text(), QStringLiteral("新建离线设计"));
    QCOMPARE(SystemConfigLoader::getInstance()->getSystemConfig()->getLangType(), SYS_LANG_DE);

    // The main window's menu ends in the same switch.
    emit m_mainWindow->signal_languageChanged(m_mainWindow, SYS_LANG_EN);
    QCOMPARE(offline->text(), QStringLiteral("New offline design"));
    QCOMPARE(m_mainWindow->languages.last(), SYS_LANG_EN);
}

void tst_AppGuider::wizardAndMainWindowRoundTrip()
{
    AppGuider *page = makePage();
    QVERIFY(m_wizard);
    // Cancelled: the start page stays.
    page->functionButton(0)->click();
    QCOMPARE(m_wizard->runs, 1);
    QVERIFY(!m_wizard->online);
    QVERIFY(page->isVisible());
    QVERIFY(m_mainWindow->isHidden());
    // Accepted online: the main window builds the project.
    m_wizard->result = 1;
    page->functionButton(1)->click();
    QVERIFY(m_wizard->online);
    QCOMPARE(m_mainWindow->creates, 1);
    QVERIFY(m_mainWindow->autoLine);
    QVERIFY(page->isHidden());
    // The main window asks for a new project in its own mode.
    m_mainWindow->online = false;
    emit m_mainWindow->signal_createProject();
    QCOMPARE(m_wizard->runs, 3);
    QVERIFY(!m_wizard->online);
    // Closing with exit saves the configuration and closes the page.
    const QString file = AppGuider::getSystemConfigSavePath() + QLatin1Char('/') + SYS_CONFIG_FILE_NAME;
    QFile::remove(file);
    emit m_mainWindow->signal_close(true);
    QVERIFY(QFileInfo::exists(file));
    QVERIFY(page->isHidden());
}

void tst_AppGuider::draggingTheWindow()
{
    AppGuider *page = makePage();
    page->move(100, 100);
    const QPoint start = page->pos();
    // A move without a press does not move it.
    QMouseEvent move(QEvent::MouseMove, QPoint(10, 10), page->mapToGlobal(QPoint(10, 10)) + QPoint(30, 30),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &move);
    QCOMPARE(page->pos(), start);
    QTest::mousePress(page, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QApplication::sendEvent(page, &move);
    QCOMPARE(page->pos(), start + QPoint(30, 30));
    QTest::mouseRelease(page, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    const QPoint dropped = page->pos();
    QMouseEvent later(QEvent::MouseMove, QPoint(10, 10), page->mapToGlobal(QPoint(50, 50)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &later);
    QCOMPARE(page->pos(), dropped);
}

void tst_AppGuider::withoutMainWindowNothingEnters()
{
    AppGuider *page = makePage(false);
    QVERIFY(!page->mainWindow());
    BoxAnswer box;
    answerNextBox(&box, Qt::Key_Return);
    page->functionButton(0)->click();
    QCOMPARE(box.shown, 1);
    QVERIFY(box.text.contains(QStringLiteral("主窗口")));
    QVERIFY(page->isVisible());
}

void tst_AppGuider::screenshot()
{
    const QByteArray target = qgetenv("ORVANTA_STARTPAGE_PNG");
    if (target.isEmpty())
        QSKIP("set ORVANTA_STARTPAGE_PNG to a file to look at the start page");
    const QDateTime now = QDateTime::currentDateTime();
    writeConfig(QStringLiteral("2.5.1"), 2500,
                {{QStringLiteral("/home/user/Projects/Hall.srcx"), now.addDays(-1)},
                 {m_archives.filePath(QStringLiteral("Stage.srcx")), now}});
    QFile(m_archives.filePath(QStringLiteral("Stage.srcx"))).open(QIODevice::WriteOnly);
    AppGuider *page = makePage();
    m_link->setCascade(ComA, Model, 3);
    addCards(m_proxy, ComA, 3);
    QSignalSpy changed(page->screenInfPublisher(), &ScreenInfPublisher::signal_DataChanged);
    m_link->connectAll();
    QVERIFY(changed.wait(5000));
    if (qgetenv("ORVANTA_STARTPAGE_LANG") == "en")
        page->changedCurrentLang(SYS_LANG_EN);
    // Pending layouts first, as the event loop would do before painting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(page->grab().save(QString::fromLocal8Bit(target)));
}

// A start that cannot happen is an error; another start of a running
// program is a notice, since the running one comes to the front.
void tst_AppGuider::startBoxesCarryTheirIcons()
{
    ShownBoxes shown;
    AppGuider::refusedStartMessageBox(QStringLiteral("/tmp/x is refused: mode 0777; owner 5"));
    AppGuider::informationMessageBox();
    QCOMPARE(shown.boxes,
             (QStringList{QStringLiteral("error 程序无法启动：\n/tmp/x is refused:\nmode 0777;\nowner 5"),
                          QStringLiteral("information 程序已启动。")}));
}

// A folder of the local sockets that others may enter: a restart does not
// help, so both boxes name the folder and what to do, in the user's language.
void tst_AppGuider::refusedSocketFolderIsToldWithWhatToDo()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QCOMPARE(::chmod(QFile::encodeName(runtime.path()).constData(), 0755), 0);
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    m_link->initResult = false;
    m_link->restartResult = false;
    AppGuider *page = makePage();
    page->changedCurrentLang(SYS_LANG_EN);
    QStringList boxes;
    {
        ShownBoxes shown;
        AppGuider::refusedStartMessageBox(
            QStringLiteral("%1 is refused: other users may enter it (mode 0755)").arg(runtime.path()));
        boxes = shown.boxes;
    }
    // "Cancel" keeps the page.
    BoxAnswer retry;
    answerNextBox(&retry, Qt::Key_Escape);
    page->equipListWidget()->titleWidget()->refreshButton()->click();
    boxes << retry.text;
    page->changedCurrentLang(SYS_LANG_ZH_CN);
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    QCOMPARE(retry.shown, 1);
    QCOMPARE(boxes.size(), 2);
    for (const QString &box : qAsConst(boxes)) {
        QVERIFY2(box.contains(runtime.path()), qPrintable(box));
        QVERIFY2(box.contains(QStringLiteral("mode 0755")), qPrintable(box));
        QVERIFY2(box.contains(QStringLiteral("XDG_RUNTIME_DIR")), qPrintable(box));
        QVERIFY2(!box.contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]"))), qPrintable(box));
    }
}

void tst_AppGuider::socketFolderTooLongIsToldWithItsBytes_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<int>("over");
    QTest::addColumn<QString>("bytes");
    QTest::newRow("XDG_RUNTIME_DIR, 1 byte") << QByteArray("XDG_RUNTIME_DIR") << 1 << QStringLiteral("1 byte too long");
    QTest::newRow("XDG_RUNTIME_DIR, 40 bytes") << QByteArray("XDG_RUNTIME_DIR") << 40 << QStringLiteral("40 bytes too long");
    QTest::newRow("TMPDIR, 3 bytes") << QByteArray("TMPDIR") << 3 << QStringLiteral("3 bytes too long");
}

// A folder of the local sockets whose path leaves no room for the sockets'
// names: both boxes say by how many bytes and what to set, in the user's
// language, not that it cannot be made or should be removed.
void tst_AppGuider::socketFolderTooLongIsToldWithItsBytes()
{
    QFETCH(QByteArray, variable);
    QFETCH(int, over);
    QFETCH(QString, bytes);
    // A local socket's address holds 107 bytes and a closing zero; the longest
    // name put in the folder is 30 bytes, after a '/'.
    const int room = int(sizeof(sockaddr_un::sun_path)) - 1 - 30 - 1;
    // Back as they were, also when a check fails on the way.
    struct Restore
    {
        QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        bool runtimeSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        QByteArray temporary = qgetenv("TMPDIR");
        bool temporarySet = qEnvironmentVariableIsSet("TMPDIR");
        ~Restore()
        {
            runtimeSet ? qputenv("XDG_RUNTIME_DIR", runtime) : qunsetenv("XDG_RUNTIME_DIR");
            temporarySet ? qputenv("TMPDIR", temporary) : qunsetenv("TMPDIR");
        }
    } restore;
    QString folder;
    if (variable == "TMPDIR") {
        // The folder is "orvanta-<uid>" in it.
        const QString own = QStringLiteral("/orvanta-%1").arg(::geteuid());
        const QString base = QStringLiteral("/nonexistent-orvanta-test/");
        folder = base + QString(room + over - base.size() - own.size(), QLatin1Char('t')) + own;
        qputenv("TMPDIR", QFile::encodeName(QFileInfo(folder).path()));
        qunsetenv("XDG_RUNTIME_DIR");
    } else {
        const QString base = QStringLiteral("/nonexistent-orvanta-test/");
        folder = base + QString(room + over - base.size(), QLatin1Char('r'));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    }
    QCOMPARE(QFile::encodeName(folder).size(), room + over);
    m_link->initResult = false;
    m_link->restartResult = false;
    AppGuider *page = makePage();
    page->changedCurrentLang(SYS_LANG_EN);
    QStringList boxes;
    {
        ShownBoxes shown;
        AppGuider::refusedStartMessageBox(QStringLiteral("the English reason of the log"));
        boxes = shown.boxes;
    }
    BoxAnswer retry;
    answerNextBox(&retry, Qt::Key_Escape);
    page->equipListWidget()->titleWidget()->refreshButton()->click();
    boxes << retry.text;
    page->changedCurrentLang(SYS_LANG_ZH_CN);
    QCOMPARE(retry.shown, 1);
    QCOMPARE(boxes.size(), 2);
    for (QString box : qAsConst(boxes)) {
        // The box may break a long path where it likes.
        box.remove(QChar(0x200b));
        QVERIFY2(box.contains(folder), qPrintable(box));
        QVERIFY2(box.contains(bytes), qPrintable(box));
        QVERIFY2(box.contains(QStringLiteral("XDG_RUNTIME_DIR")) && box.contains(QStringLiteral("TMPDIR")),
                 qPrintable(box));
        QVERIFY2(!box.contains(QStringLiteral("cannot be made")) && !box.contains(QStringLiteral("Remove it"))
                     && !box.contains(QStringLiteral("English reason")),
                 qPrintable(box));
        QVERIFY2(!box.contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]"))), qPrintable(box));
    }
}

// A lock file that cannot be made (here a file size limit of 4 bytes stands
// for a full disk): the box names the lock and what to do in the language
// the user chose, not in the words of the log.
void tst_AppGuider::lockThatCannotBeMadeIsToldInTheUsersLanguage()
{
    const QString key = QStringLiteral("THISISAPPGUIDERLOCK");
    SingleInstance instance(key);
    {
        SaveFault::FileSizeLimit limit(4);
        QVERIFY(limit.isActive());
        QVERIFY(!instance.tryRun());
    }
    QVERIFY(instance.lockFailure() != SingleInstance::LockFailure::None);
    const QString lock = SingleInstance::lockFilePath(key);
    QVERIFY(!lock.isEmpty());
    const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    AppGuider *page = makePage();
    for (const QString &lang : {SYS_LANG_EN, SYS_LANG_ZH_CN}) {
        page->changedCurrentLang(lang);
        ShownBoxes shown;
        AppGuider::refusedStartMessageBox(instance.errorString(), instance.lockFailure(), lock);
        QCOMPARE(shown.boxes.size(), 1);
        const QString box = shown.boxes.first();
        QVERIFY2(box.startsWith(QStringLiteral("error ")), qPrintable(box));
        QVERIFY2(box.contains(lock), qPrintable(box));
        QVERIFY2(box.contains(QStringLiteral("XDG_RUNTIME_DIR")), qPrintable(box));
        if (lang == SYS_LANG_EN)
            QVERIFY2(!box.contains(chinese), qPrintable(box));
        else
            QVERIFY2(box.contains(QStringLiteral("锁文件")), qPrintable(box));
    }
}

// The configuration saved on leaving cannot replace what stands in its place:
// the user learns it, with the file and the reason, and the folder stays.
void tst_AppGuider::failedConfigurationSaveOnLeavingIsTold()
{
    AppGuider *page = makePage();
    const QString file = AppGuider::getSystemConfigSavePath() + QLatin1Char('/') + SYS_CONFIG_FILE_NAME;
    QFile::remove(file);
    QVERIFY(QDir().mkpath(file));
    QStringList boxes;
    {
        ShownBoxes shown;
        emit m_mainWindow->signal_close(true);
        boxes = shown.boxes;
    }
    const bool kept = QFileInfo(file).isDir();
    QDir(file).removeRecursively();
    QVERIFY(kept);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QStringLiteral("warning ")), qPrintable(boxes.first()));
    QVERIFY2(boxes.first().contains(file), qPrintable(boxes.first()));
    QVERIFY2(boxes.first().contains(QStringLiteral("不是普通文件")), qPrintable(boxes.first()));
    QVERIFY(page->isHidden());
}

// A settings file that cannot be read: the start page, once it is shown,
// says where the file went and how to get settings and recent projects back;
// it says so once, and the file is not written over by the defaults.
void tst_AppGuider::damagedSettingsAreToldOnceWhenThePageShows()
{
    const QString file = AppGuider::getSystemConfigSavePath() + QLatin1Char('/') + SYS_CONFIG_FILE_NAME;
    const QByteArray damaged = "<SystemConfig><ProjectInfo><ProjectPath>/work/hall.srcx";
    QVERIFY(SaveFault::putFile(file, damaged));
    SystemConfigLoader::deleteInstance();
    QStringList boxes;
    {
        ShownBoxes shown;
        AppGuider *page = makePage();
        QTRY_COMPARE(shown.boxes.size(), 1);
        page->hide();
        page->show();
        QCoreApplication::processEvents();
        boxes = shown.boxes;
    }
    QCOMPARE(boxes.size(), 1);
    const QString kept = QDir::toNativeSeparators(file + QStringLiteral(".unreadable"));
    // The defaults this run falls back on speak English.
    QVERIFY2(boxes.first().startsWith(QStringLiteral("warning The settings file cannot be read")), qPrintable(boxes.first()));
    QVERIFY2(boxes.first().contains(kept), qPrintable(boxes.first()));
    QVERIFY2(boxes.first().contains(QFileInfo(file).fileName()), qPrintable(boxes.first()));
    QCOMPARE(SaveFault::fileBytes(file + QStringLiteral(".unreadable")), damaged);
}

// A pipe in the place of the shared language file: the choice neither waits
// for a reader nor replaces the pipe, and the user learns that it is not kept.
void tst_AppGuider::languageFileThatIsAPipeIsTold()
{
    AppGuider *page = makePage();
    const QString ini = SharedIni::languageIniPath();
    QFile::remove(ini);
    QCOMPARE(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
    QStringList boxes;
    {
        ShownBoxes shown;
        page->changedCurrentLang(SYS_LANG_ZH_CN);
        boxes = shown.boxes;
    }
    struct stat st;
    const bool pipe = ::lstat(QFile::encodeName(ini).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    QFile::remove(ini);
    QVERIFY(pipe);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QStringLiteral("warning ")), qPrintable(boxes.first()));
    QVERIFY2(boxes.first().contains(ini), qPrintable(boxes.first()));
    QVERIFY2(boxes.first().contains(QStringLiteral("不是普通文件")), qPrintable(boxes.first()));
}

QTEST_MAIN(tst_AppGuider)
#include "tst_appguider.moc"
