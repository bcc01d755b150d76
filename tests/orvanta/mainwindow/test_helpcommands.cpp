// The help tab's commands through the program's assembled window, built
// beside the programs so that the program folder is the build's: the about
// box names the build's version, the user guide opens the guide the build
// made in the window's language, and the serial-driver command runs the
// script the build put there, which says what the controllers' links need.
#include "userdriving.h"

#include "mainwindow/helpabout.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/helptoolwidget.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "startup/appguider.h"

#include "assembledprogram.h"
#include "messageboxanswer.h"

#include "comboboxex.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "orvantadefines.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "orvantaversion.h"
#include "toolbuttons.h"

#include <QCoreApplication>
#include <QLabel>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using UserDriving::buttonWithText;
using UserDriving::whenModal;

class TestHelpCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void aboutNamesTheBuildsVersion();
    void aboutLicenceLinkOpensOrSaysWhy_data();
    void aboutLicenceLinkOpensOrSaysWhy();
    void userGuideOpensTheBuiltGuide();
    void userGuideFollowsALanguageChosenElsewhere();
    void serialDriverRunsTheScript();
    void serialDriverReportIsShownByTheProgram();
    void driverScriptSaysWhatIsMissing_data();
    void driverScriptSaysWhatIsMissing();
    void driverScriptReportsThroughTheDesktop_data();
    void driverScriptReportsThroughTheDesktop();

private:
    HelpToolWidget *helpTab() const;

    QTemporaryDir m_home;
    AssembledProgram m_program;
};

void TestHelpCommands::initTestCase()
{
    QVERIFY(m_home.isValid());
    ProgramStart::useHome(m_home);
    QVERIFY(ProgramStart::configureLanguage(SYS_LANG_ZH_CN));
    QVERIFY(AssembledProgram::useProgramWithOneModel(m_home.filePath(QStringLiteral("program"))));
    QVERIFY(m_program.start());
    m_program.page()->show();
    m_program.window()->show();
    QTRY_VERIFY(m_program.window()->isVisible());
}

void TestHelpCommands::cleanupTestCase()
{
    m_program.stopTurningDownQuestions();
}

HelpToolWidget *TestHelpCommands::helpTab() const
{
    m_program.window()->menuTabWidget()->setCurrentIndex(MainWindow::HelpTab);
    return m_program.window()->toolTabs()->helpPage();
}

void TestHelpCommands::aboutNamesTheBuildsVersion()
{
    QString version;
    QString content;
    whenModal<helpAbout>(this, [&](helpAbout *about) {
        version = about->form()->versionLabel->text();
        content = about->contentLabel()->text();
        QTest::mouseClick(about->form()->closeBtn, Qt::LeftButton);
    });
    QTest::mouseClick(helpTab()->aboutButton(), Qt::LeftButton);
    QCOMPARE(version, ORVANTA_VERSION_TEXT);
    QVERIFY(!version.isEmpty());
    QVERIFY2(content.contains(QStringLiteral("当前版本：" ORVANTA_VERSION_TEXT "。")), qPrintable(content));
    // The start page and the title carry it too.
    QVERIFY2(m_program.window()->windowTitle().contains(ORVANTA_VERSION_TEXT)
                 || m_program.window()->systemConfig()->getVersion() == ORVANTA_VERSION_TEXT,
             qPrintable(m_program.window()->windowTitle()));
}

void TestHelpCommands::aboutLicenceLinkOpensOrSaysWhy_data()
{
    QTest::addColumn<bool>("pagePresent");
    QTest::addColumn<bool>("opens");
    // The box's text, empty for none.
    QTest::addColumn<QString>("told");
    const QString page = QDir::toNativeSeparators(QCoreApplication::applicationDirPath()
                                                  + QStringLiteral("/Agreement/LicenseAgreement-cn.html"));
    QTest::newRow("no page in the program folder")
        << false << true << QStringLiteral("许可协议文件不存在：\n") + page;
    QTest::newRow("page opened") << true << true << QString();
    QTest::newRow("page that nothing opens")
        << true << false
        << QStringLiteral("打开许可协议失败!\n许可协议：") + page
               + QStringLiteral("\n请安装能打开网页文件的程序后再试，或直接打开该文件。");
}

void TestHelpCommands::aboutLicenceLinkOpensOrSaysWhy()
{
    QFETCH(bool, pagePresent);
    QFETCH(bool, opens);
    QFETCH(QString, told);
    // The build ships no licence page; a row that needs one puts it where
    // the about box looks and takes it away again.
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/Agreement");
    const QString file = folder + QStringLiteral("/LicenseAgreement-cn.html");
    QVERIFY(!QFile::exists(file));
    const bool madeFolder = pagePresent && !QDir(folder).exists();
    const auto tidy = qScopeGuard([=] {
        QFile::remove(file);
        if (madeFolder)
            QDir().rmdir(folder);
    });
    if (pagePresent) {
        QVERIFY(QDir().mkpath(folder));
        QFile page(file);
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body>licence</body></html>");
    }
    QList<QUrl> opened;
    m_program.window()->setUrlOpener([&opened, opens](const QUrl &url) {
        opened << url;
        return opens;
    });
    const auto noOpener = qScopeGuard([this] { m_program.window()->setUrlOpener({}); });

    MessageBoxAnswer box;
    box.answerNext(MessageBoxAnswer::Action::Ok);
    bool clicked = false;
    whenModal<helpAbout>(this, [&](helpAbout *about) {
        QLabel *link = about->licenceLabel();
        // On the link's first letters, where the label's text begins.
        QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(8, link->height() / 2));
        clicked = true;
        // The box or the opener answers at once; the about box is closed
        // whatever came, so that a failing row does not hang.
        (void)QTest::qWaitFor([&] { return !told.isEmpty() ? !box.texts.isEmpty() : !opened.isEmpty(); }, 2000);
        QTest::mouseClick(about->form()->closeBtn, Qt::LeftButton);
    });
    QTest::mouseClick(helpTab()->aboutButton(), Qt::LeftButton);
    QVERIFY(clicked);
    QCOMPARE(opened, pagePresent ? QList<QUrl>{QUrl::fromLocalFile(file)} : QList<QUrl>{});
    QCOMPARE(box.texts, told.isEmpty() ? QStringList() : QStringList{told});
}

void TestHelpCommands::userGuideOpensTheBuiltGuide()
{
    QList<QUrl> opened;
    m_program.window()->setUrlOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    const QString folder = QCoreApplication::applicationDirPath();

    QTest::mouseClick(helpTab()->userGuideButton(), Qt::LeftButton);
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(folder + QStringLiteral("/Document/zh-CN/Orvanta-UserGuide-zh-CN.pdf"))});

    // After English became the window's language (as the start page records
    // a choice; this program folder ships no language files to pick from).
    m_program.window()->setStrCurrentLang(SYS_LANG_EN);
    QTest::mouseClick(helpTab()->userGuideButton(), Qt::LeftButton);
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened.last(), QUrl::fromLocalFile(folder + QStringLiteral("/Document/en/Orvanta-UserGuide-en.pdf")));

    for (const QUrl &url : qAsConst(opened)) {
        QFile guide(url.toLocalFile());
        QVERIFY2(guide.open(QIODevice::ReadOnly), qPrintable(guide.fileName()));
        const QByteArray bytes = guide.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        // Its pictures are in it, not only its text.
        QVERIFY2(bytes.size() > 100 * 1024, qPrintable(QString::number(bytes.size())));
        QVERIFY(bytes.contains("/Subtype /Image"));
    }
}

// The window's language chosen in its own menu, then another program (the
// plug-in's language menu) writes a new one into the shared language file:
// the user guide follows the language the program shows now.
void TestHelpCommands::userGuideFollowsALanguageChosenElsewhere()
{
    QList<QUrl> opened;
    m_program.window()->setUrlOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    const auto noOpener = qScopeGuard([this] { m_program.window()->setUrlOpener({}); });
    const QString folder = QCoreApplication::applicationDirPath();
    AppGuider *page = m_program.page();

    emit m_program.window()->signal_languageChanged(m_program.window(), SYS_LANG_EN);
    QCOMPARE(page->strLangType(), SYS_LANG_EN);
    QTest::mouseClick(helpTab()->userGuideButton(), Qt::LeftButton);
    QCOMPARE(opened.value(0), QUrl::fromLocalFile(folder + QStringLiteral("/Document/en/Orvanta-UserGuide-en.pdf")));

    {
        QSettings other(page->languageIniPath(), QSettings::IniFormat);
        other.setValue(SYS_LANGUAGE_KEY, SYS_LANG_ZH_CN);
    }
    QTRY_COMPARE_WITH_TIMEOUT(page->strLangType(), SYS_LANG_ZH_CN, 5000);
    QTest::mouseClick(helpTab()->userGuideButton(), Qt::LeftButton);
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened.last(), QUrl::fromLocalFile(folder + QStringLiteral("/Document/zh-CN/Orvanta-UserGuide-zh-CN.pdf")));
}

void TestHelpCommands::serialDriverRunsTheScript()
{
    QStringList started;
    m_program.window()->setProgramStarter([&started](const QString &program, const QStringList &args) {
        started << program << args;
        return true;
    });
    QTest::mouseClick(helpTab()->serialDriverButton(), Qt::LeftButton);
    // With the program's language, for the script's report.
    QCOMPARE(started, (QStringList{QCoreApplication::applicationDirPath() + QStringLiteral("/scripts/UpdateSerialDriver"),
                                   QStringLiteral("--to-caller"), QStringLiteral("--language"),
                                   SystemConfigLoader::getInstance()->getSystemConfig()->getLangType()}));
}

// Whatever the desktop has, the program shows what the script printed once
// it ends: here a rule that is missing, in a warning.
void TestHelpCommands::serialDriverReportIsShownByTheProgram()
{
    m_program.window()->setProgramStarter({});
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString rules = folder.filePath(QStringLiteral("rules.d"));
    QVERIFY(QDir().mkpath(rules));
    const QByteArray oldRules = qgetenv("ORVANTA_UDEV_DIRS");
    const QByteArray oldDevices = qgetenv("ORVANTA_SERIAL_DEVICES");
    qputenv("ORVANTA_UDEV_DIRS", QFile::encodeName(rules));
    qputenv("ORVANTA_SERIAL_DEVICES", QByteArray());
    const auto restore = qScopeGuard([&] {
        qputenv("ORVANTA_UDEV_DIRS", oldRules);
        qputenv("ORVANTA_SERIAL_DEVICES", oldDevices);
    });
    MessageBoxAnswer box;
    box.answerNext(MessageBoxAnswer::Action::Ok);
    QTest::mouseClick(helpTab()->serialDriverButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(box.texts.size(), 1, 10000);
    QCOMPARE(box.icons, QStringList{QStringLiteral("warning")});
    QVERIFY2(box.texts.first().contains(QStringLiteral("70-orvanta-usb.rules")), qPrintable(box.texts.first()));
    QVERIFY2(box.texts.first().contains(QStringLiteral("udevadm control --reload")), qPrintable(box.texts.first()));
}

void TestHelpCommands::driverScriptSaysWhatIsMissing_data()
{
    QTest::addColumn<bool>("ruleInstalled");
    QTest::addColumn<bool>("deviceOpens");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("says");
    QTest::newRow("all in place") << true << true << 0
                                  << QStringList{"the udev rule is installed", "can be opened", "Everything"};
    QTest::newRow("no rule") << false << true << 1
                             << QStringList{"70-orvanta-usb.rules is not installed", "sudo cp", "udevadm control --reload"};
    QTest::newRow("adapter not allowed") << true << false << 1 << QStringList{"may not open", "sudo usermod -aG"};
}

void TestHelpCommands::driverScriptSaysWhatIsMissing()
{
    QFETCH(bool, ruleInstalled);
    QFETCH(bool, deviceOpens);
    QFETCH(int, exitCode);
    QFETCH(QStringList, says);
    QTemporaryDir folder;
    const QString rules = folder.filePath(QStringLiteral("rules.d"));
    QVERIFY(QDir().mkpath(rules));
    if (ruleInstalled) {
        QFile rule(rules + QStringLiteral("/70-orvanta-usb.rules"));
        QVERIFY(rule.open(QIODevice::WriteOnly));
    }
    // An adapter node the user may open, or one that is not there for him.
    QString device = folder.filePath(QStringLiteral("ttyUSB0"));
    if (deviceOpens) {
        QFile node(device);
        QVERIFY(node.open(QIODevice::WriteOnly));
    } else {
        device = folder.filePath(QStringLiteral("gone/ttyUSB0"));
    }
    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVANTA_UDEV_DIRS"), rules);
    env.insert(QStringLiteral("ORVANTA_SERIAL_DEVICES"), device);
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    script.setProcessEnvironment(env);
    script.start(QCoreApplication::applicationDirPath() + QStringLiteral("/scripts/UpdateSerialDriver"), {});
    QVERIFY(script.waitForFinished(10000));
    const QString output = QString::fromUtf8(script.readAllStandardOutput());
    QCOMPARE(script.exitCode(), exitCode);
    for (const QString &text : says)
        QVERIFY2(output.contains(text), qPrintable(output));
    if (ruleInstalled)
        QVERIFY2(output.contains(rules), qPrintable(output));
}


// The script's report goes to the desktop's own tool (stand-ins on PATH
// that note how they were called), in the language the program passes, and
// on the first start only when something needs mending.
void TestHelpCommands::driverScriptReportsThroughTheDesktop_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("tools");   // installed
    QTest::addColumn<QString>("desktop");     // XDG_CURRENT_DESKTOP
    QTest::addColumn<bool>("ruleInstalled");
    QTest::addColumn<QString>("used");        // the tool called, or none
    QTest::addColumn<QStringList>("call");    // also in the tool's call: its kind, its title
    QTest::addColumn<QStringList>("says");    // in the report, printed and shown
    const QStringList all{"notify-send", "zenity", "kdialog"};
    QTest::newRow("missing rule, Russian, notification")
        << QStringList{"--language", "русский(ru)"} << all << "GNOME" << false << "notify-send"
        << QStringList{"--urgency=critical", "Связь с контроллерами"}
        << QStringList{"правило udev 70-orvanta-usb.rules не установлено", "sudo udevadm control --reload"};
    QTest::newRow("missing rule, Chinese, first start, zenity")
        << QStringList{"--only-problems", "--language", "中文(zh-cn)"} << QStringList{"zenity"} << "GNOME" << false
        << "zenity" << QStringList{"--warning", "--title=控制器连接检查"}
        << QStringList{"udev 规则 70-orvanta-usb.rules 未安装"};
    QTest::newRow("missing rule, German, KDE")
        << QStringList{"--language", "Deutsch(de)"} << QStringList{"zenity", "kdialog"} << "KDE" << false
        << "kdialog" << QStringList{"--sorry", "Controller-Verbindungen"}
        << QStringList{"Die udev-Regel 70-orvanta-usb.rules ist nicht installiert"};
    QTest::newRow("all in place, first start: nothing shown")
        << QStringList{"--only-problems", "--language", "English(en)"} << all << "GNOME" << true << QString()
        << QStringList{} << QStringList{"Everything the controllers need is in place."};
    QTest::newRow("all in place, asked for: shown, French")
        << QStringList{"--language", "français(fr)"} << QStringList{"zenity"} << "GNOME" << true << "zenity"
        << QStringList{"--info"} << QStringList{"Tout ce dont les contrôleurs ont besoin est en place."};
    // Without a tool the report would reach no one: started by the program,
    // the script leaves the tools alone and the program shows what it printed.
    QTest::newRow("for the caller: the text only")
        << QStringList{"--to-caller", "--language", "español(es)"} << all << "GNOME" << false << QString()
        << QStringList{} << QStringList{"la regla udev 70-orvanta-usb.rules no está instalada"};
}

void TestHelpCommands::driverScriptReportsThroughTheDesktop()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, tools);
    QFETCH(QString, desktop);
    QFETCH(bool, ruleInstalled);
    QFETCH(QString, used);
    QFETCH(QStringList, call);
    QFETCH(QStringList, says);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString rules = folder.filePath(QStringLiteral("rules.d"));
    QVERIFY(QDir().mkpath(rules));
    if (ruleInstalled) {
        QFile rule(rules + QStringLiteral("/70-orvanta-usb.rules"));
        QVERIFY(rule.open(QIODevice::WriteOnly));
    }
    // A PATH of the few commands the script runs and the stand-ins.
    const QString bin = folder.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    for (const QString &command : {QStringLiteral("dirname"), QStringLiteral("id"), QStringLiteral("ls"),
                                   QStringLiteral("stat"), QStringLiteral("mv")}) {
        const QString real = QStandardPaths::findExecutable(command);
        QVERIFY2(!real.isEmpty(), qPrintable(command));
        QVERIFY(QFile::link(real, bin + QLatin1Char('/') + command));
    }
    const QString log = folder.filePath(QStringLiteral("calls"));
    for (const QString &tool : tools) {
        QFile stub(bin + QLatin1Char('/') + tool);
        QVERIFY(stub.open(QIODevice::WriteOnly));
        stub.write("#!/bin/sh\nprintf '%s\\n' \"${0##*/}\" \"$@\" > \"$STUB_LOG.part\" && mv \"$STUB_LOG.part\" \"$STUB_LOG\"\n");
        stub.close();
        QVERIFY(stub.setPermissions(stub.permissions() | QFileDevice::ExeOwner));
    }
    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), bin);
    env.insert(QStringLiteral("STUB_LOG"), log);
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99"));
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("ORVANTA_UDEV_DIRS"), rules);
    env.insert(QStringLiteral("ORVANTA_SERIAL_DEVICES"), QString());
    script.setProcessEnvironment(env);
    script.start(QCoreApplication::applicationDirPath() + QStringLiteral("/scripts/UpdateSerialDriver"), arguments);
    QVERIFY(script.waitForFinished(10000));
    QCOMPARE(script.exitCode(), ruleInstalled ? 0 : 1);
    const QString output = QString::fromUtf8(script.readAllStandardOutput());
    for (const QString &text : says)
        QVERIFY2(output.contains(text), qPrintable(output));
    if (used.isEmpty()) {
        // The stand-ins run in the background: none was started by the time
        // the script ended.
        QVERIFY(!QFile::exists(log) && !QFile::exists(log + QStringLiteral(".part")));
        return;
    }
    QTRY_VERIFY(QFile::exists(log));
    QFile calls(log);
    QVERIFY(calls.open(QIODevice::ReadOnly));
    const QStringList called = QString::fromUtf8(calls.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(called.first(), used);
    const QString whole = called.join(QLatin1Char('\n'));
    for (const QString &text : call)
        QVERIFY2(called.contains(text) || whole.contains(text), qPrintable(whole));
    for (const QString &text : says)
        QVERIFY2(whole.contains(text), qPrintable(whole));
}

QTEST_MAIN(TestHelpCommands)
#include "test_helpcommands.moc"
