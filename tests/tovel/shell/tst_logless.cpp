// The controller plug-in whose log file cannot be opened: the program and
// the library the main program loads start all the same and say once, in
// the user's language, which file they cannot write.

#include "orvantadefines.h"
#include "orvantatestpaths.h"
#include "tovelplugin.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLibrary>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QString today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

// Puts what stands in the log file's place (or in its folder's place).
bool block(const QString &kind, const QString &folder, const QString &scratch)
{
    const QString log = folder + QLatin1Char('/') + today() + QStringLiteral("_tovel.log");
    const QByteArray name = QFile::encodeName(log);
    if (kind == QLatin1String("folder is a file")) {
        QFile file(folder);
        if (!QDir().mkpath(QFileInfo(folder).absolutePath()))
            return false;
        return file.open(QIODevice::WriteOnly) && file.write("not a folder") > 0;
    }
    if (!QDir().mkpath(folder))
        return false;
    if (kind == QLatin1String("pipe"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(log);
    if (kind == QLatin1String("link to a pipe")) {
        const QByteArray pipe = QFile::encodeName(scratch + QStringLiteral("/pipe"));
        return ::mkfifo(pipe.constData(), 0600) == 0 && ::symlink(pipe.constData(), name.constData()) == 0;
    }
    if (kind == QLatin1String("link to a device")) {
        // As root a node of the test's own, so that a fault cannot touch the system's.
        QByteArray device("/dev/zero");
        if (::geteuid() == 0) {
            device = QFile::encodeName(scratch + QStringLiteral("/zero"));
            if (::mknod(device.constData(), S_IFCHR | 0666, makedev(1, 5)) != 0)
                return false;
        }
        return ::symlink(device.constData(), name.constData()) == 0;
    }
    if (kind == QLatin1String("folder not writable"))
        return ::chmod(QFile::encodeName(folder).constData(), 0555) == 0;
    return false;
}

} // namespace

class TestLogless : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void programStartsWithoutItsLog_data();
    void programStartsWithoutItsLog();
    void libraryStartsWithoutItsLog();

private:
    void rows();
};

void TestLogless::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
}

void TestLogless::rows()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"pipe", "folder", "link to a pipe", "link to a device", "folder is a file",
                             "folder not writable"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestLogless::programStartsWithoutItsLog_data()
{
    rows();
}

void TestLogless::programStartsWithoutItsLog()
{
    QFETCH(QString, kind);
    if (kind == QLatin1String("folder not writable") && ::geteuid() == 0)
        QSKIP("root writes into any folder");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString share = home.path() + QStringLiteral("/share");
    const QString folder = share + QStringLiteral("/Tovel");
    QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/tmp")));
    QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/run")));
    QVERIFY(::chmod(QFile::encodeName(home.path() + QStringLiteral("/run")).constData(), 0700) == 0);
    QVERIFY(block(kind, folder, home.path()));
    // The user chose English in the main program.
    const QString shared = share + QStringLiteral("/Orvanta/Application");
    QVERIFY(QDir().mkpath(shared));
    {
        QFile language(shared + QStringLiteral("/Language.ini"));
        QVERIFY(language.open(QIODevice::WriteOnly));
        language.write("[General]\nLanguage=" + SYS_LANG_EN.toUtf8() + "\n");
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), share);
    env.insert(QStringLiteral("TMPDIR"), home.path() + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/run"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess tovel;
    tovel.setProcessEnvironment(env);
    QByteArray told;
    connect(&tovel, &QProcess::readyReadStandardError, this, [&] { told += tovel.readAllStandardError(); });
    tovel.start(QString(ORVANTA_BIN_DIR + QStringLiteral("/Tovel")), {QStringLiteral("-sender"), QStringLiteral("[]")});
    QVERIFY(tovel.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(told.contains("Tovel: ") || tovel.state() != QProcess::Running, 30000);
    const QString text = QString::fromLocal8Bit(told);
    // It runs, having said so once, in English, naming the file.
    QCOMPARE(tovel.state(), QProcess::Running);
    const QString log = folder + QLatin1Char('/') + today() + QStringLiteral("_tovel.log");
    QVERIFY2(text.contains(log), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("cannot be written")), qPrintable(text));
    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]"))), qPrintable(text));
    QCOMPARE(text.count(QStringLiteral("Tovel: ")), 1);
    tovel.terminate();
    QVERIFY(tovel.waitForFinished(30000));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

// Loaded by the main program: the start succeeds and a box names the file.
void TestLogless::libraryStartsWithoutItsLog()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/tmp")));
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/share")));
    qputenv("TMPDIR", QFile::encodeName(home.path() + QStringLiteral("/tmp")));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(folder.startsWith(home.path()));
    QVERIFY(block(QStringLiteral("pipe"), folder, home.path()));

    QLibrary library(QString(ORVANTA_BIN_DIR + QStringLiteral("/../lib/libTovel.so")));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    const auto start = reinterpret_cast<TovelMainDllFn>(library.resolve(TOVEL_MAIN_DLL_SYMBOL));
    const auto release = reinterpret_cast<ReleaseFn>(library.resolve(RELEASE_SYMBOL));
    QVERIFY(start && release);
    const QString log = folder + QLatin1Char('/') + today() + QStringLiteral("_tovel.log");
    // The boxes that name the log file, closed as they are found.
    int boxes = 0;
    const auto closeLogBoxes = [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(top);
            if (!dialog || !dialog->isVisible())
                continue;
            for (const QLabel *label : dialog->findChildren<QLabel *>()) {
                // The box may break a long path where it likes.
                if (QString(label->text()).remove(QChar(0x200b)).contains(log)) {
                    ++boxes;
                    dialog->reject();
                    break;
                }
            }
        }
        return boxes;
    };
    // The box runs its own loop, maybe before the start returns: looked for
    // from a timer, which runs in any loop.
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, closeLogBoxes);
    closer.start(20);
    const QStringList args{QStringLiteral("appname"), QStringLiteral("-sender"), QStringLiteral("[]")};
    QCOMPARE(start(args.size(), args, false, nullptr, false, 128, 128), 0);
    QTRY_VERIFY_WITH_TIMEOUT(boxes > 0, 20000);
    QCOMPARE(boxes, 1);
    // A second start of the same load says nothing more.
    QCOMPARE(start(args.size(), args, false, nullptr, false, 128, 128), 0);
    QCoreApplication::processEvents();
    closer.stop();
    QCOMPARE(closeLogBoxes(), 1);
    release();
}

QTEST_MAIN(TestLogless)
#include "tst_logless.moc"
