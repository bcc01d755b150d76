/*
 * Drives the plug-in starter against stub libraries that record the calls they receive. The
 * starter is a singleton, so init() releases it and empties the record before each test. A test
 * then starts the plug-in, takes the record and compares it as text, which fixes both the calls
 * and their order. The last test leaves the starter alone and checks the files used for
 * signalling.
 */
#include "orvantatestpaths.h"
#include "startplugapp.h"

#include "orvantadefines.h"
#include "tovelplugin.h"
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

namespace {
// Builds the full library file name from the bare one: TovelStub becomes libTovelStub.so in the
// stub folder.
QString stubPath(const QString &name)
{
    return QString(TOVEL_STUB_DIR + QStringLiteral("/lib")) + name + QStringLiteral(".so");
}

// The stub records the number of arguments and joins them with a vertical bar, so a change here
// shows in the expected texts. The device list is a single argument holding JSON.
const QStringList kArguments = {QStringLiteral("appname"), QStringLiteral("-sender"),
                                QStringLiteral("[{\"PortName\":\"COM1\",\"DeviceID\":0,"
                                               "\"DeviceModelID\":4356,\"DeviceCount\":1}]")};
} // namespace

class tst_StartPlugApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void defaultPathIsTheLibraryFolder();
    void firstCallCreatesTheWindow();
    void secondCallWhileOpenActivatesTheWindow();
    void callAfterWindowClosedHandsOverParameters();
    void missingLibraryThenRightPath();
    void pluginRefusingItsArgumentsKeepsTheLibrary();
    void libraryWithoutMainFunctionIsDropped();
    void libraryWithoutActiveShowIsDropped();
    void releaseEndsThePlugin();
    void signalFilesAreCreatedAndEmptied();

private:
    // Returns what the stub recorded since the last call and empties the record, so tests also
    // call it just to discard the calls of their preparation.
    QStringList takeCalls();

    // Qt's test locations below a home of this run's own.
    TestHome m_testHome;

    // Kept loaded by the test so that the stub's records survive the
    // starter dropping the library.
    QLibrary m_stub;
    // The stub reports the parent by its object name, set in initTestCase().
    QWidget m_parent;
};

void tst_StartPlugApp::initTestCase()
{
    QVERIFY(m_testHome.isValid());
    m_parent.setObjectName(QStringLiteral("startPage"));
    m_stub.setFileName(stubPath(QStringLiteral("TovelStub")));
    QVERIFY2(m_stub.load(), qPrintable(m_stub.errorString()));
}

void tst_StartPlugApp::init()
{
    // The release is itself recorded by a loaded stub, so the record is emptied after it and not
    // before.
    StartPlugApp::GetInstance()->ReleaseAllPlugApp();
    QVERIFY(!StartPlugApp::GetInstance()->isLoaded());
    takeCalls();
}

void tst_StartPlugApp::cleanupTestCase()
{
    // Ends the plug-in while m_parent, which was handed to it as parent, still exists.
    StartPlugApp::GetInstance()->ReleaseAllPlugApp();
}

QStringList tst_StartPlugApp::takeCalls()
{
    using TakeCalls = QStringList (*)();
    // The symbol is looked up by its plain name and cast by hand; the compiler cannot check that
    // the signature fits the stub's. Without the symbol the list is empty.
    const auto take = reinterpret_cast<TakeCalls>(m_stub.resolve("TovelStubTakeCalls"));
    return take ? take() : QStringList();
}

void tst_StartPlugApp::defaultPathIsTheLibraryFolder()
{
    QCOMPARE(StartPlugApp::defaultLibraryPath(),
             QDir::cleanPath(QString(TOVEL_STUB_DIR + QStringLiteral("/")) + LINUX_TOVEL_DLL_NAME));
}

void tst_StartPlugApp::firstCallCreatesTheWindow()
{
    StartPlugApp *starter = StartPlugApp::GetInstance();
    QVERIFY(starter->StartTovel(stubPath(QStringLiteral("TovelStub")), kArguments, true, 128, 128,
                                &m_parent, false));
    QVERIFY(starter->isLoaded());
    // The 3 is the number of arguments. The single record also shows that a first start asks
    // neither for an open window nor for activation.
    QCOMPARE(takeCalls(),
             QStringList{QStringLiteral("TovelMainDll 3 [") + kArguments.join(QLatin1Char('|'))
                         + QStringLiteral("] online=true parent=startPage hidden=false 128x128")});
}

void tst_StartPlugApp::secondCallWhileOpenActivatesTheWindow()
{
    StartPlugApp *starter = StartPlugApp::GetInstance();
    QVERIFY(starter->StartTovel(stubPath(QStringLiteral("TovelStub")), kArguments, false, 128, 128,
                                &m_parent, true));
    takeCalls();
    // Returns false although nothing went wrong, since no window was started. A caller has to look
    // at lastError() to tell this from a failure.
    QVERIFY(!starter->StartTovel(stubPath(QStringLiteral("TovelStub")), kArguments, true, 640, 480,
                                 &m_parent, false));
    // Brought to the front: nothing failed.
    QVERIFY2(starter->lastError().isEmpty(), qPrintable(starter->lastError()));
    // The new parameters go over first, then the starter asks whether the window is open, and
    // because it is, brings it to the front. TovelMainDll is not called again.
    QCOMPARE(takeCalls(), (QStringList{QStringLiteral("SetBaseInfoList online=true parent=startPage 640x480"),
                                       QStringLiteral("TovelWindowIsOpen"),
                                       QStringLiteral("SetTovelWindowActiveShow")}));
    QVERIFY(starter->isLoaded());
}

void tst_StartPlugApp::callAfterWindowClosedHandsOverParameters()
{
    StartPlugApp *starter = StartPlugApp::GetInstance();
    QVERIFY(starter->StartTovel(stubPath(QStringLiteral("TovelStub")), kArguments, true, 128, 128,
                                &m_parent, false));
    using SetOpen = void (*)(bool);
    // Sets the stub's window flag from outside, as the stub has no real window that could be
    // closed.
    const auto setOpen = reinterpret_cast<SetOpen>(m_stub.resolve("TovelStubSetWindowOpen"));
    QVERIFY(setOpen);
    setOpen(false); // the user closed the plug-in's window
    takeCalls();

    QVERIFY(starter->StartTovel(stubPath(QStringLiteral("TovelStub")), kArguments, false, 300, 200,
                                nullptr, false));
    // With the window closed, the parameters and the question are all that is recorded, without an
    // activation, and the call returns true. A null parent is recorded as none.
    QCOMPARE(takeCalls(), (QStringList{QStringLiteral("SetBaseInfoList online=false parent=none 300x200"),
                                       QStringLiteral("TovelWindowIsOpen")}));
}

void tst_StartPlugApp::missingLibraryThenRightPath()
{
    StartPlugApp *starter = StartPlugApp::GetInstance();
    // A failed load must leave nothing behind that hinders the next start with a right path, which
    // is tried below.
    QVERIFY(!starter->StartTovel(stubPath(QStringLiteral("NoSuchPlugin")), kArguments, true, 128, 128,
                                 &m_parent, false));
    QVERIFY(!starter->isLoaded());
    // The caller has the reason to tell, naming the library.
    QVERIFY2(starter->lastError().contains(stubPath(QStringLiteral("NoSuchPlugin"))), qPrintable(starter->lastError()));
    QVERIFY(takeCalls().isEmpty());

    QVERIFY(starter->StartTovel(stubPath(QStringLiteral("TovelStub")), kArguments, true, 128, 128,
                                &m_parent, false));
    QCOMPARE(takeCalls().size(), 1);
    // A successful start also clears the message of the failed one before it.
    QVERIFY(starter->lastError().isEmpty());
}

void tst_StartPlugApp::pluginRefusingItsArgumentsKeepsTheLibrary()
{
    StartPlugApp *starter = StartPlugApp::GetInstance();
    // One argument instead of three: the main function is reached, as the record below shows, but
    // refuses. The library stays loaded, unlike one that lacks the function.
    QVERIFY(!starter->StartTovel(stubPath(QStringLiteral("TovelStub")), {QStringLiteral("appname")},
                                 true, 128, 128, &m_parent, false));
    QVERIFY(starter->isLoaded());
    QVERIFY(!starter->lastError().isEmpty());
    QCOMPARE(takeCalls().size(), 1);

    // Still loaded: the next call only hands over parameters; no window is open.
    QVERIFY(starter->StartTovel(stubPath(QStringLiteral("TovelStub")), kArguments, true, 128, 128,
                                &m_parent, false));
    QCOMPARE(takeCalls(), (QStringList{QStringLiteral("SetBaseInfoList online=true parent=startPage 128x128"),
                                       QStringLiteral("TovelWindowIsOpen")}));
}

void tst_StartPlugApp::libraryWithoutMainFunctionIsDropped()
{
    StartPlugApp *starter = StartPlugApp::GetInstance();
    QVERIFY(!starter->StartTovel(stubPath(QStringLiteral("TovelStubNoMain")), kArguments, true, 128,
                                 128, &m_parent, false));
    QVERIFY(!starter->isLoaded());
    // The message names the missing symbol, so the cause can be told from a missing file.
    QVERIFY2(starter->lastError().contains(QLatin1String(TOVEL_MAIN_DLL_SYMBOL)), qPrintable(starter->lastError()));

    QVERIFY(starter->StartTovel(stubPath(QStringLiteral("TovelStub")), kArguments, true, 128, 128,
                                &m_parent, false));
    QVERIFY(starter->isLoaded());
}

void tst_StartPlugApp::libraryWithoutActiveShowIsDropped()
{
    StartPlugApp *starter = StartPlugApp::GetInstance();
    const QString path = stubPath(QStringLiteral("TovelStubNoActiveShow"));
    QLibrary variant(path); // holds the variant so its window flag outlives the drop
    QVERIFY(variant.load());
    // The first start does not need the activation function, so its absence goes unnoticed and the
    // call succeeds.
    QVERIFY(starter->StartTovel(path, kArguments, true, 128, 128, &m_parent, false));
    QVERIFY(starter->isLoaded());
    // Now the window is open and has to be activated. The function for it cannot be found, so the
    // call fails and the starter lets go of the library.
    QVERIFY(!starter->StartTovel(path, kArguments, true, 128, 128, &m_parent, false));
    QVERIFY(!starter->isLoaded());
    using IsOpen = bool (*)();
    const auto isOpen = reinterpret_cast<IsOpen>(variant.resolve("TovelWindowIsOpen"));
    QVERIFY(isOpen);
    // Dropping the library leaves the plug-in's own state as it was: its window still counts as
    // open.
    QVERIFY(isOpen());
    variant.unload();
}

void tst_StartPlugApp::releaseEndsThePlugin()
{
    StartPlugApp *starter = StartPlugApp::GetInstance();
    QVERIFY(starter->StartTovel(stubPath(QStringLiteral("TovelStub")), kArguments, true, 128, 128,
                                &m_parent, false));
    takeCalls();
    starter->ReleaseAllPlugApp();
    QVERIFY(!starter->isLoaded());
    // Exactly one call, so releasing does not ask for the window or activate it first.
    QCOMPARE(takeCalls(), QStringList{QStringLiteral("Release")});

    // Loaded afresh: the plug-in creates its window again.
    QVERIFY(starter->StartTovel(stubPath(QStringLiteral("TovelStub")), kArguments, true, 128, 128,
                                &m_parent, false));
    // m_stub keeps the library in memory across the release, so its static data is not set up anew
    // by the second start.
    QVERIFY(takeCalls().first().startsWith(QLatin1String("TovelMainDll")));
}

void tst_StartPlugApp::signalFilesAreCreatedAndEmptied()
{
    // The path ends in a slash, so file names are appended to it directly.
    const QString folder = TovelFiles::configFolder();
    QVERIFY(folder.endsWith(QLatin1String("/KivoOrv 2012/Config/")));
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Going up two levels from Config leads to the parent of the application's data folder, so the
    // plug-in's folder lies beside that one and not inside it.
    QCOMPARE(QDir::cleanPath(folder + QStringLiteral("../..")), QFileInfo(appData).absolutePath());
    // Removed first, so that initTovelFile() has to create the folder as well as the three files.
    QDir(folder).removeRecursively();

    QFile stale(folder + QStringLiteral("TovelConfig.txt"));
    TovelFiles::initTovelFile();
    for (const char *name : {"OrvantaConfig.txt", "TovelConfig.txt", "DeviceInfoConfig.txt"}) {
        const QFileInfo info(folder + QLatin1String(name));
        QVERIFY2(info.isFile(), name);
        QCOMPARE(info.size(), 0);
    }

    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("left over");
    stale.close();
    // The call does more than look: a file that exists is emptied, here from nine bytes to none,
    // and the answer is true.
    QVERIFY(TovelFiles::isexistFile(stale.fileName()));
    QCOMPARE(QFileInfo(stale.fileName()).size(), 0);

    QTemporaryDir temp;
    // With two folder levels missing the call fails; for the file directly below a, on the next
    // line, it succeeds.
    QVERIFY(!TovelFiles::isexistFile(temp.path() + QStringLiteral("/a/b/c.txt")));
    QVERIFY(TovelFiles::isexistFile(temp.path() + QStringLiteral("/a/c.txt")));
    QDir(folder).removeRecursively();
}

// The parent is a QWidget and needs a QApplication, which this macro creates before the test
// object and its members.
QTEST_MAIN(tst_StartPlugApp)
#include "tst_startplugapp.moc"
