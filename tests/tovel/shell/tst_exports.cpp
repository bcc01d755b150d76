#include "orvantatestpaths.h"
#include "singleinstance.h"
#include "tovelplugin.h"

#include <QLibrary>
#include <QMainWindow>
#include <QProcess>
#include <QtTest>

#include <elf.h>

#include <cstring>

namespace {

// The names a 64-bit ELF shared library defines in its dynamic symbol table,
// read from the file itself.
QStringList definedDynamicSymbols(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    const QByteArray bytes = file.readAll();
    const auto inside = [&](quint64 offset, quint64 size) {
        return offset <= quint64(bytes.size()) && size <= quint64(bytes.size()) - offset;
    };
    Elf64_Ehdr header;
    if (!inside(0, sizeof header) || std::memcmp(bytes.constData(), ELFMAG, SELFMAG) != 0
        || bytes.at(EI_CLASS) != ELFCLASS64) {
        *error = QStringLiteral("not a 64-bit ELF file");
        return {};
    }
    std::memcpy(&header, bytes.constData(), sizeof header);
    QVector<Elf64_Shdr> sections(header.e_shnum);
    if (header.e_shentsize != sizeof(Elf64_Shdr) || !inside(header.e_shoff, quint64(header.e_shnum) * sizeof(Elf64_Shdr))) {
        *error = QStringLiteral("no section table");
        return {};
    }
    std::memcpy(sections.data(), bytes.constData() + header.e_shoff, size_t(header.e_shnum) * sizeof(Elf64_Shdr));
    QStringList names;
    for (const Elf64_Shdr &section : qAsConst(sections)) {
        if (section.sh_type != SHT_DYNSYM)
            continue;
        if (section.sh_link >= uint(sections.size()) || !inside(section.sh_offset, section.sh_size)) {
            *error = QStringLiteral("broken dynamic symbol table");
            return {};
        }
        const Elf64_Shdr &strings = sections.at(int(section.sh_link));
        if (!inside(strings.sh_offset, strings.sh_size)) {
            *error = QStringLiteral("broken string table");
            return {};
        }
        for (quint64 at = 0; at + sizeof(Elf64_Sym) <= section.sh_size; at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol;
            std::memcpy(&symbol, bytes.constData() + section.sh_offset + at, sizeof symbol);
            const int binding = ELF64_ST_BIND(symbol.st_info);
            if (symbol.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK)
                || symbol.st_name >= strings.sh_size)
                continue;
            names.append(QString::fromLatin1(bytes.constData() + strings.sh_offset + symbol.st_name));
        }
    }
    names.sort();
    return names;
}

// File watchers this process holds open (one inotify descriptor each).
int openFileWatchers()
{
    int count = 0;
    QDir fds(QStringLiteral("/proc/self/fd"));
    const QFileInfoList entries = fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries)
        count += entry.symLinkTarget().contains(QLatin1String("inotify")) ? 1 : 0;
    return count;
}

} // namespace

// The plug-in as the main program loads it, and the stand-alone program's
// single instance.
class TestExports : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QLibrary m_library;
    TovelMainDllFn m_main = nullptr;
    SetBaseInfoListFn m_setBaseInfo = nullptr;
    TovelWindowIsOpenFn m_isOpen = nullptr;
    SetTovelWindowActiveShowFn m_activeShow = nullptr;
    ReleaseFn m_release = nullptr;
    int m_watchersBeforeLoad = -1;
    int m_watchersAfterLoad = -1;

    QMainWindow *pluginWindow() const
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (QByteArray(w->metaObject()->className()) == "Tovel::TovelMainWindow")
                return static_cast<QMainWindow *>(w);
        }
        return nullptr;
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path() + QStringLiteral("/share"));
        env.insert(QStringLiteral("TMPDIR"), m_home.path() + QStringLiteral("/tmp"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

private slots:
    void initTestCase()
    {
        if (qgetenv("KIVO_NETNS") != "private")
            QSKIP("needs a private network namespace");
        QDir().mkpath(m_home.path() + QStringLiteral("/tmp"));
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/share")).toUtf8());
        qputenv("TMPDIR", (m_home.path() + QStringLiteral("/tmp")).toUtf8());
        m_library.setFileName(QString(ORVANTA_BIN_DIR + QStringLiteral("/../lib/libTovel.so")));
        m_watchersBeforeLoad = openFileWatchers();
        QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
        m_watchersAfterLoad = openFileWatchers();
        m_main = reinterpret_cast<TovelMainDllFn>(m_library.resolve(TOVEL_MAIN_DLL_SYMBOL));
        m_setBaseInfo = reinterpret_cast<SetBaseInfoListFn>(m_library.resolve(SET_BASE_INFO_LIST_SYMBOL));
        m_isOpen = reinterpret_cast<TovelWindowIsOpenFn>(m_library.resolve(TOVEL_WINDOW_IS_OPEN_SYMBOL));
        m_activeShow =
            reinterpret_cast<SetTovelWindowActiveShowFn>(m_library.resolve(SET_TOVEL_WINDOW_ACTIVE_SHOW_SYMBOL));
        m_release = reinterpret_cast<ReleaseFn>(m_library.resolve(RELEASE_SYMBOL));
        QVERIFY(m_main && m_setBaseInfo && m_isOpen && m_activeShow && m_release);
        // Nothing else is exported.
        QVERIFY(!m_library.resolve("_ZN5Tovel10MainWindow16staticMetaObjectE"));
    }

    void cleanupTestCase()
    {
        SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
    }

    // The library defines the five functions the main program binds and
    // nothing of its classes, which the main program has under the same
    // names.
    void exportsOnlyItsFiveFunctions()
    {
        QString error;
        const QStringList defined = definedDynamicSymbols(m_library.fileName(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList expected{QLatin1String(TOVEL_MAIN_DLL_SYMBOL), QLatin1String(SET_BASE_INFO_LIST_SYMBOL),
                             QLatin1String(TOVEL_WINDOW_IS_OPEN_SYMBOL),
                             QLatin1String(SET_TOVEL_WINDOW_ACTIVE_SHOW_SYMBOL), QLatin1String(RELEASE_SYMBOL)};
        expected.sort();
        QCOMPARE(defined, expected);
    }

    // Loading starts nothing: a host may load the library before its
    // application exists. The watchers come with the start and go with the
    // release.
    void watchersComeWithTheStart()
    {
        QCOMPARE(m_watchersAfterLoad, m_watchersBeforeLoad);
        const QStringList args{QStringLiteral("appname"), QStringLiteral("-sender"), QStringLiteral("[]")};
        QCOMPARE(m_main(args.size(), args, false, nullptr, true, 128, 128), 0);
        QVERIFY(openFileWatchers() > m_watchersBeforeLoad);
        m_release();
        QCOMPARE(openFileWatchers(), m_watchersBeforeLoad);
    }

    void exports()
    {
        QVERIFY(!m_isOpen());
        m_setBaseInfo(true, nullptr, 640, 480);
        QVERIFY(!m_isOpen());
        m_activeShow();
        m_release();

        QCOMPARE(m_main(1, QStringList{QStringLiteral("appname")}, false, nullptr, true, 128, 128), -1);
        QCOMPARE(m_main(3, QStringList{QStringLiteral("appname")}, false, nullptr, true, 128, 128), -1);
        QVERIFY(!m_isOpen());
        QVERIFY(!pluginWindow());

        const QStringList args{QStringLiteral("appname"), QStringLiteral("-sender"),
                               QStringLiteral("[{\"PortName\":\"COM3\",\"DeviceID\":0,\"DeviceModelID\":4355,"
                                              "\"DeviceCount\":1}]")};
        QCOMPARE(m_main(args.size(), args, false, nullptr, true, 128, 128), 0);
        QVERIFY(m_isOpen());
        QMainWindow *window = pluginWindow();
        QVERIFY(window);
        QVERIFY(window->isHidden());
        // The preload shows no progress over the host's window.
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY2(!top->isVisible() || !top->inherits("Tovel::Dialog_Processing"), "refresh dialog shown");
        // The log file of the day, in the application data.
        const QString log = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
                            + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("_tovel.log");
        QVERIFY2(QFile::exists(log), qPrintable(log));

        m_activeShow();
        QVERIFY(window->isVisible());
        // Closing in plug-in use only hides.
        window->close();
        QVERIFY(window->isHidden());
        QVERIFY(m_isOpen());
        m_setBaseInfo(true, nullptr, 256, 128);
        QVERIFY(m_isOpen());

        m_release();
        QVERIFY(!m_isOpen());
        QVERIFY(!pluginWindow());
        m_release();
        QVERIFY(!m_isOpen());
    }

    // The host deletes the window it gave as parent: the plug-in's window
    // goes with it, and the plug-in says so.
    void parentDeletedClosesTheWindow()
    {
        auto *host = new QMainWindow;
        const QStringList args{QStringLiteral("appname"), QStringLiteral("-sender"), QStringLiteral("[]")};
        QCOMPARE(m_main(args.size(), args, false, host, true, 128, 128), 0);
        QVERIFY(m_isOpen());
        QVERIFY(host->findChild<QMainWindow *>());
        delete host;
        QVERIFY(!m_isOpen());
        // The next start of the host makes a new window.
        QCOMPARE(m_main(args.size(), args, false, nullptr, true, 128, 128), 0);
        QVERIFY(m_isOpen());
        QVERIFY(pluginWindow());
        m_release();
        QVERIFY(!m_isOpen());
    }

    void secondStandAloneStartRaisesTheFirst()
    {
        const QString program = QString(ORVANTA_BIN_DIR + QStringLiteral("/Tovel"));
        QProcess first;
        first.setProcessEnvironment(environment());
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.start(program, {QStringLiteral("-sender"), QStringLiteral("[]")});
        QVERIFY(first.waitForStarted());
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Its log folder appears once it has taken the instance.
                return first.state() == QProcess::Running
                       && QFile::exists(m_home.path() + QStringLiteral("/share/Tovel"));
            },
            20000));

        QProcess second;
        second.setProcessEnvironment(environment());
        second.start(program, {QStringLiteral("-sender"), QStringLiteral("[]")});
        QVERIFY(second.waitForFinished(15000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);
        // Its one line went to the default log file, in the user's data folder.
        QFile log(m_home.path() + QStringLiteral("/share/Tovel/") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
                  + QStringLiteral("_defaultname.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("log:[raise_window_noop]"));

        // Our own child, ended by its id; a loaded machine may take a while
        // to let it build its window and then take it down.
        first.terminate();
        QVERIFY(first.waitForFinished(30000));
    }
};

QTEST_MAIN(TestExports)
#include "tst_exports.moc"
