// The application object: language letters, the key filter that hands keys
// to the dispatcher whichever widget has the focus, and one instance.
#include "orvantatestpaths.h"
#include "toolfixture.h"

#include "application.h"
#include "drawctrlform.h"
#include "framelessmessagebox.h"
#include "mainwindow.h"
#include "orvgridctrldialog.h"
#include "safefile.h"
#include "singleinstance.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QAction>
#include <QLabel>
#include <QProcess>
#include <QTranslator>
#include <QTimer>

#include <sys/un.h>
#include <QSpinBox>
#include <QTabWidget>

#include <cerrno>

// The slots run in the order declared here and share the one Application and main window made in
// main(), so the current tab, shown overlays and the like carry over from one to the next. A slot
// sets what it depends on itself.
class TestApplication : public QObject
{
    Q_OBJECT
private slots:
    void languageLetters_data();
    void languageLetters();
    void translationIsOptional();
    void lettersNeverReachSpinBoxes();
    void keysReachTheDispatcherFromDialogs();
    void keyReleasesAreDropped();
    void oneInstance();
    void englishLeavesNoChineseText();
    void englishTellsWhyAFileWasNotSaved();
    void refusedStartIsTold();
    void socketFolderTooLongIsToldWithItsBytes_data();
    void socketFolderTooLongIsToldWithItsBytes();
};

// Each row is a whole argument list, program name first, with the translation file it must choose.
// Anything not recognised falls back to zh_CN.qm.
void TestApplication::languageLetters_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::newRow("none") << QStringList{"tool"} << "zh_CN.qm";
    QTest::newRow("english") << QStringList{"tool", "english"} << "en.qm";
    // Letters are told apart by case: "E" is not "e" and gets the fallback.
    QTest::newRow("upper-E") << QStringList{"tool", "E"} << "zh_CN.qm";
    QTest::newRow("x") << QStringList{"tool", "x"} << "zh_CN.qm";
    QTest::newRow("empty") << QStringList{"tool", ""} << "zh_CN.qm";
    // The first argument decides; the "e" after it is ignored.
    QTest::newRow("f") << QStringList{"tool", "f", "e"} << "fr.qm";
    QTest::newRow("d") << QStringList{"tool", "d"} << "de.qm";
    QTest::newRow("s") << QStringList{"tool", "s"} << "es.qm";
    QTest::newRow("r") << QStringList{"tool", "r"} << "ru.qm";
    QTest::newRow("z") << QStringList{"tool", "z"} << "zh_CN.qm";
}

void TestApplication::languageLetters()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QCOMPARE(Application::translationFileFor(arguments), file);
}

void TestApplication::translationIsOptional()
{
    // The test program's folder holds no translations: the source texts stay.
    auto *app = static_cast<Application *>(qApp);
    QVERIFY(!app->installTranslation());
    QCOMPARE(app->mainWindow()->windowTitle(), QStringLiteral("显示屏测试工具-Brellin"));
    // Qt's own buttons are in the tool's language all the same.
    if (QFileInfo::exists(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_zh_CN.qm"))) {
        // Checked only where Qt's own Chinese translation is installed, as not every Qt
        // installation has it.
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    }
}

void TestApplication::lettersNeverReachSpinBoxes()
{
    auto *app = static_cast<Application *>(qApp);
    MainWindow *w = app->mainWindow();
    w->show();
    // Set here so that the test does not depend on the tab an earlier slot left.
    w->tabWidget()->setCurrentIndex(0);
    QSpinBox *spin = w->windowPage()->form()->spinBoxWidth;
    // A known start value: Up handled by the spin box itself would make it 11.
    spin->setValue(10);
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A);
    QTest::keyClick(spin, Qt::Key_Up); // an arrow goes to the dispatcher, not the spin box
    QCOMPARE(spin->value(), 10);
    QTest::keyClick(spin, Qt::Key_End);
    // With all text selected, Backspace empties the field, so the digits 4 and 2 spell 42 and are
    // not added to the 10. Editing keys and digits must therefore still get through the filter.
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_Backspace);
    QTest::keyClick(spin, Qt::Key_4);
    QTest::keyClick(spin, Qt::Key_2);
    // Makes the spin box take over the typed text before its value is read.
    spin->interpretText();
    QCOMPARE(spin->value(), 42);
    // End went to the dispatcher: the centre overlay is on.
    QVERIFY(w->drawContainer()->isMousePosShown());
}

void TestApplication::keysReachTheDispatcherFromDialogs()
{
    auto *app = static_cast<Application *>(qApp);
    MainWindow *w = app->mainWindow();
    DrawContainer *window = w->drawContainer();
    QDialog dialog(w);
    dialog.show();
    // The state is compared with what it was, not with a fixed one, since earlier slots use the
    // same window; the second Shift+F must bring it back.
    const Qt::WindowStates before = window->windowState();
    QTest::keyClick(&dialog, Qt::Key_F, Qt::ShiftModifier);
    QVERIFY(window->windowState() != before);
    QTest::keyClick(&dialog, Qt::Key_F, Qt::ShiftModifier);
    QCOMPARE(window->windowState(), before);
    // Escape never reaches the dialog.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    // Holding Page Down: every repeat is a step.
    w->tabWidget()->setCurrentIndex(5);
    QTest::keyPress(&dialog, Qt::Key_PageDown);
    // A second press with no release before it stands for the repeat. Two steps from tab 5 end at
    // tab 1, so stepping on past the last tab starts again at the front.
    QTest::keyEvent(QTest::Press, &dialog, Qt::Key_PageDown, Qt::NoModifier);
    QCOMPARE(w->tabWidget()->currentIndex(), 1);
    QCOMPARE(w->pageKeyTab(), quint16(1));
}

// Counts the key releases that get as far as a widget. It is a plain window of its own, not part
// of the main window, so a count of 0 shows that the filter works for the whole application.
class ReleaseCounter : public QWidget
{
public:
    int releases = 0;

protected:
    void keyReleaseEvent(QKeyEvent *) override { ++releases; }
};

void TestApplication::keyReleasesAreDropped()
{
    ReleaseCounter widget;
    widget.show();
    QTest::keyRelease(&widget, Qt::Key_1);
    QTest::keyRelease(&widget, Qt::Key_A);
    QCOMPARE(widget.releases, 0);
}

// Starts the real program twice. The second run must end by itself with code 0 while the first
// goes on, and the first must then quit when asked to.
void TestApplication::oneInstance()
{
    // Both runs in a folder of their own, settings and instance lock alike.
    QTemporaryDir home;
    const QByteArray oldTmp = qgetenv("TMPDIR");
    // The SingleInstance calls below run in this process, so its own TMPDIR has to name the same
    // folder as that of the two programs.
    qputenv("TMPDIR", home.path().toLocal8Bit());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    // The programs draw off screen, so they need no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString program = QString(ORVANTA_BIN_DIR + QStringLiteral("/KivoTestTool"));
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(program, {QStringLiteral("e")});
    QVERIFY(first.waitForStarted());
    const QString key = QString::fromLatin1(Application::InstanceKey);
    // Asked through its channel: probing the lock could take it from the
    // starting program.
    QTRY_VERIFY_WITH_TIMEOUT(SingleInstance::sendMessage(key, QLatin1String(SingleInstance::RaiseMessage), 500),
                             10000);
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program, {QStringLiteral("e")});
    // Ends without being asked to: the running first copy is the reason. The state check after it
    // shows that the first was not replaced.
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    // Asks the first copy to quit over its channel and does not kill it, so the exit code 0
    // checked next comes from its normal way out.
    QVERIFY(SingleInstance::requestQuit(key, 10000));
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitCode(), 0);
    // The first run made its per-user folders.
    QVERIFY(QFileInfo::exists(home.filePath(QStringLiteral("data/Orvanta/KivoTestTool/BackgroundPicture"))));
    QVERIFY(QFileInfo::exists(home.filePath(QStringLiteral("config/Orvanta/KivoTestTool/config.ini"))));
    qputenv("TMPDIR", oldTmp);
}

// True when any character lies from U+2E80 to U+9FFF, which takes in the CJK ideographs and
// punctuation such as U+3002. The arrows of the help text (U+2191) lie below the range and do not
// count.
static bool hasChinese(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x2E80 && c.unicode() <= 0x9FFF)
            return true;
    }
    return false;
}

void TestApplication::englishLeavesNoChineseText()
{
    auto *app = static_cast<Application *>(qApp);
    MainWindow *w = app->mainWindow();
    QTranslator translator;
    QVERIFY(translator.load(QString(ORVANTA_BIN_DIR + QStringLiteral("/ts/KivoTestTool_en.qm"))));
    // Installed for the whole application, but texts already set on widgets stay as they are until
    // updateLanguage() sets them again.
    app->installTranslator(&translator);
    w->updateLanguage();
    QStringList chinese;
    // Findings are collected, not failed on one by one, so a single run lists every text left
    // untranslated together with the object it belongs to.
    const auto check = [&chinese](const QString &where, const QString &text) {
        if (hasChinese(text))
            chinese << where + QLatin1String(": ") + text;
    };
    check(QStringLiteral("title"), w->windowTitle());
    for (int i = 0; i < w->tabWidget()->count(); ++i)
        check(QStringLiteral("tab"), w->tabWidget()->tabText(i));
    // The test window is searched as a root of its own, so its children are covered whether or not
    // it is a child of the main window.
    const QList<QWidget *> roots = {w, w->drawContainer()};
    for (QWidget *root : roots) {
        const auto labels = root->findChildren<QLabel *>();
        for (QLabel *label : labels)
            check(label->objectName(), label->text() + label->toolTip());
        const auto buttons = root->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons)
            check(button->objectName(), button->text() + button->toolTip());
    }
    check(QStringLiteral("help overlay"), w->drawContainer()->helpText());
    const auto actions = w->drawContainer()->actions();
    for (QAction *action : actions)
        check(QStringLiteral("menu"), action->text());
    // Taken out before the check, since a failing QVERIFY2 returns from the function at once.
    app->removeTranslator(&translator);
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
}

// The tool's own saves (its settings, the background picture) tell their
// reasons with the file library's texts: its translation carries them.
void TestApplication::englishTellsWhyAFileWasNotSaved()
{
    QTranslator translator;
    QVERIFY(translator.load(QString(ORVANTA_BIN_DIR + QStringLiteral("/ts/KivoTestTool_en.qm"))));
    qApp->installTranslator(&translator);
    const QString path = QStringLiteral("/home/user/picture.png");
    // The texts are made while the translator is installed and are plain strings from then on, so
    // they can be checked after it is removed. ENOSPC is a full disk, EACCES a denied access.
    const QStringList reasons{SafeFile::writeFailure(path, ENOSPC), SafeFile::writeFailure(path, EACCES),
                              SafeFile::saveFailure(path, QStringLiteral("detail"))};
    qApp->removeTranslator(&translator);
    for (const QString &reason : reasons) {
        // The path has to appear unchanged; it holds only ASCII, so it cannot trip the Chinese
        // check below.
        QVERIFY2(reason.contains(path), qPrintable(reason));
        QVERIFY2(!hasChinese(reason), qPrintable(reason));
    }
}

// The lock that keeps one copy running cannot be taken (a runtime folder
// that others may enter, here): the user is told why in a box, in the
// tool's language, not only on a terminal they do not see.
void TestApplication::refusedStartIsTold()
{
    QTranslator translator;
    QVERIFY(translator.load(QString(ORVANTA_BIN_DIR + QStringLiteral("/ts/KivoTestTool_en.qm"))));
    qApp->installTranslator(&translator);
    const QString reason = QStringLiteral("the folder of the local sockets /run/user/0 is refused: other users may "
                                          "enter it (mode 777); remove it, or set XDG_RUNTIME_DIR to a folder of "
                                          "your own with mode 0700");
    QString told;
    // Queued before the call that opens the box, because that call does not return until the box
    // is closed. The timer fires in the box's own event loop, reads the text and clicks OK. If
    // another widget or none is active, `told` stays empty and the first check fails.
    QTimer::singleShot(0, [&told] {
        auto *box = qobject_cast<KV::Widgets::FramelessMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Read before the click, which closes the box.
        told = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    Application::tellRefusedStart(reason);
    qApp->removeTranslator(&translator);
    QVERIFY2(told.startsWith(QStringLiteral("The program cannot start:")), qPrintable(told));
    // The reason goes in with a space after "is refused:" and must come out with a line break
    // there.
    QVERIFY2(told.contains(QStringLiteral("is refused:\nother users may enter it")), qPrintable(told));
    QVERIFY2(!hasChinese(told), qPrintable(told));
}

// `over` is the number of bytes the folder is too long by, and `bytes` the words the box must use
// for it. One row takes the singular, the other the plural.
void TestApplication::socketFolderTooLongIsToldWithItsBytes_data()
{
    QTest::addColumn<int>("over");
    QTest::addColumn<QString>("bytes");
    QTest::newRow("1 byte") << 1 << QStringLiteral("1 byte too long");
    QTest::newRow("12 bytes") << 12 << QStringLiteral("12 bytes too long");
}

// The folder of the local sockets refused for its length: the box says by
// how many bytes and what to set, in the tool's language.
void TestApplication::socketFolderTooLongIsToldWithItsBytes()
{
    QFETCH(int, over);
    QFETCH(QString, bytes);
    // 107 bytes of a local socket's address, less '/' and the longest name (30).
    const int room = int(sizeof(sockaddr_un::sun_path)) - 1 - 30 - 1;
    const QString base = QStringLiteral("/nonexistent-testtool-test/");
    // Pads the base with 'r' to exactly `over` bytes beyond the room. With a sun_path of 108 bytes
    // the room is 76, and the base has 27, so 12 too many means 61 letters and a path of 88 bytes.
    // The path is ASCII, so characters and bytes count the same.
    const QString folder = base + QString(room + over - base.size(), QLatin1Char('r'));
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    QTranslator translator;
    QVERIFY(translator.load(QString(ORVANTA_BIN_DIR + QStringLiteral("/ts/KivoTestTool_en.qm"))));
    qApp->installTranslator(&translator);
    QString told;
    // Closes the box from inside its event loop, as in refusedStartIsTold().
    QTimer::singleShot(0, [&told] {
        auto *box = qobject_cast<KV::Widgets::FramelessMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        told = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // This reason is a marker: the box must work out its text from the folder in XDG_RUNTIME_DIR
    // and show none of the words passed here.
    Application::tellRefusedStart(QStringLiteral("the English reason of the log"));
    qApp->removeTranslator(&translator);
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    // Zero-width spaces allow a long path to wrap in the box; with them left in, the search for
    // the folder would not match.
    told.remove(QChar(0x200b));
    QVERIFY2(told.contains(folder), qPrintable(told));
    QVERIFY2(told.contains(bytes), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("TMPDIR")), qPrintable(told));
    QVERIFY2(!told.contains(QStringLiteral("English reason")), qPrintable(told));
    QVERIFY2(!hasChinese(told), qPrintable(told));
}

// Written out instead of QTEST_MAIN because the slots cast qApp to Application. The fixture comes
// first, so the application already finds the test's settings folder and screens when it is built,
// and it outlives the application at the end.
int main(int argc, char *argv[])
{
    ToolFixture fixture;
    Application app(argc, argv, false);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
