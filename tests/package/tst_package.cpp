#include "orvantatestpaths.h"
#include <QDirIterator>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <csignal>

// The Debian package as a user gets it: packed from the build folder,
// checked by lintian, unpacked into an empty root, and its programs started
// from there with an empty home. Which files they open tells whether they
// found their data, translations, plug-in and device server.
class TestPackage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lintianReportsNoErrorOrWarning();
    void controlFieldsNameWhatThePackageNeeds();
    void versionIsTheReleaseAndTheTreesLastCommit();
    void manualPagesRenderWithoutWarnings();
    void desktopEntryIconsAndMetainfoValidate();
    void everyBinaryIsHardened();
    void recommendsWhatOpensTheUserGuide();
    void layoutKeepsProgramsDataAndLibrariesApart();
    void unpackedProgramsFindTheirFiles();

private:
    QString usr(const QString &relative) const { return m_root + QStringLiteral("/usr/") + relative; }
    void tracedStart(const QString &program, const QStringList &wanted);
    // Every program and library of the unpacked root.
    QStringList elfFiles() const;
    static bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr,
                    const QString &folder = QString(), int timeoutMs = 600000);

    QTemporaryDir m_dir;
    QString m_deb;
    QString m_root;
    bool m_treeChanged = false;
};

bool TestPackage::run(const QString &program, const QStringList &arguments, QByteArray *output,
                      const QString &folder, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    const QByteArray text = process.readAll();
    if (output)
        *output = text;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << program << arguments.join(QLatin1Char(' ')) << "failed:\n" << text;
        return false;
    }
    return true;
}

void TestPackage::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace (tests/support/netns-run.sh)");
    QVERIFY(m_dir.isValid());
    // Whether the tree had changes not committed when it was packed: its
    // version says so.
    QByteArray changes;
    m_treeChanged = QFileInfo::exists(ORVANTA_SOURCE_TREE + QStringLiteral("/.git"))
        && run(QStringLiteral("git"), {QStringLiteral("-C"), ORVANTA_SOURCE_TREE, QStringLiteral("status"),
                                       QStringLiteral("--porcelain"), QStringLiteral("--untracked-files=no")},
               &changes)
        && !changes.trimmed().isEmpty();
    const QString out = m_dir.filePath(QStringLiteral("package"));
    QVERIFY(run(QStringLiteral("cpack"), {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out},
                nullptr, ORVANTA_BUILD_TREE));
    const QStringList debs = QDir(out).entryList({QStringLiteral("orvanta_*.deb")}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    m_deb = out + QLatin1Char('/') + debs.first();
    m_root = m_dir.filePath(QStringLiteral("root"));
    QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, m_root}));
}

void TestPackage::lintianReportsNoErrorOrWarning()
{
    // lintian exits non-zero for warnings too: its lines decide. Pedantic
    // and informational tags are listed, errors and warnings fail.
    QProcess lintian;
    lintian.setProcessChannelMode(QProcess::MergedChannels);
    lintian.start(QStringLiteral("lintian"), {QStringLiteral("--pedantic"), QStringLiteral("--display-info"),
                                              QStringLiteral("--tag-display-limit"), QStringLiteral("0"), m_deb});
    QVERIFY(lintian.waitForFinished(600000));
    const QByteArray report = lintian.readAll();
    QStringList faults;
    for (const QByteArray &line : report.split('\n')) {
        if (line.startsWith("E: ") || line.startsWith("W: "))
            faults << QString::fromUtf8(line);
        else if (!line.trimmed().isEmpty())
            qInfo().noquote() << QString::fromUtf8(line);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestPackage::controlFieldsNameWhatThePackageNeeds()
{
    QByteArray depends;
    QByteArray recommends;
    QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, QStringLiteral("Depends")}, &depends));
    QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, QStringLiteral("Recommends")}, &recommends));
    // The font every text names is needed; Qt's own translations and a
    // viewer for the user guide only help.
    QVERIFY2(depends.contains("fonts-noto-cjk"), depends.constData());
    QVERIFY2(!depends.contains("qttranslations5-l10n"), depends.constData());
    QVERIFY2(recommends.contains("qttranslations5-l10n"), recommends.constData());
    QVERIFY2(recommends.contains("pdf-viewer"), recommends.constData());
    // The copyright file in the format Debian's tools read.
    QFile copyright(usr(QStringLiteral("share/doc/orvanta/copyright")));
    QVERIFY(copyright.open(QIODevice::ReadOnly));
    const QByteArray text = copyright.readAll();
    QVERIFY(text.startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
    QVERIFY(text.contains("\nFiles: *\n"));
    QVERIFY(text.contains("\nLicense: "));
}

// The release of the top CMakeLists.txt, then the time of the tree's last
// commit in UTC and that commit, so that each newer tree's package is a
// newer version for apt (tst_packageversion checks the order itself).
void TestPackage::versionIsTheReleaseAndTheTreesLastCommit()
{
    QByteArray version;
    QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, QStringLiteral("Version")}, &version));
    const QString packed = QString::fromUtf8(version).trimmed();
    // The file is named by it too.
    QVERIFY2(QFileInfo(m_deb).fileName().startsWith(QStringLiteral("orvanta_") + packed + QLatin1Char('_')),
             qPrintable(m_deb));
    QFile top(ORVANTA_SOURCE_TREE + QStringLiteral("/CMakeLists.txt"));
    QVERIFY(top.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch release =
        QRegularExpression(QStringLiteral("project\\(Orvanta VERSION ([0-9.]+)")).match(QString::fromUtf8(top.readAll()));
    QVERIFY(release.hasMatch());
    if (!QFileInfo::exists(ORVANTA_SOURCE_TREE + QStringLiteral("/.git")))
        QSKIP("the tree is no git checkout: its package carries the time of the build");
    QProcess git;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    git.setProcessEnvironment(env);
    git.start(QStringLiteral("git"), {QStringLiteral("-C"), ORVANTA_SOURCE_TREE, QStringLiteral("log"), QStringLiteral("-1"),
                                      QStringLiteral("--date=format-local:%Y%m%d.%H%M%S"),
                                      QStringLiteral("--format=%cd %H")});
    QVERIFY(git.waitForFinished(60000));
    QCOMPARE(git.exitCode(), 0);
    const QStringList last = QString::fromUtf8(git.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    QCOMPARE(last.size(), 2);
    const QString prefix = release.captured(1) + QLatin1Char('+');
    const QString commit = QStringLiteral(".g") + last.at(1).left(10);
    if (!m_treeChanged) {
        QCOMPARE(packed, prefix + last.at(0) + commit);
    } else {
        // Packed from changes not committed: the time it was packed, after
        // the last commit's.
        QVERIFY2(QRegularExpression(QStringLiteral("^%1[0-9]{8}\\.[0-9]{6}%2\\.modified$")
                                        .arg(QRegularExpression::escape(prefix), commit))
                     .match(packed)
                     .hasMatch(),
                 qPrintable(packed));
        QCOMPARE(QProcess::execute(QStringLiteral("dpkg"), {QStringLiteral("--compare-versions"), packed,
                                                            QStringLiteral("gt"), prefix + last.at(0) + commit}),
                 0);
    }
    QCOMPARE(QProcess::execute(QStringLiteral("dpkg"), {QStringLiteral("--compare-versions"), packed, QStringLiteral("gt"),
                                                        release.captured(1)}),
             0);
}

void TestPackage::manualPagesRenderWithoutWarnings()
{
    for (const QString &program : {QStringLiteral("Orvanta"), QStringLiteral("DeviceServer"),
                                   QStringLiteral("WatchServer"), QStringLiteral("KivoTestTool"),
                                   QStringLiteral("Tovel")}) {
        const QString page = usr(QStringLiteral("share/man/man1/%1.1.gz").arg(program));
        QVERIFY2(QFileInfo::exists(page), qPrintable(page));
        QProcess man;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        man.setProcessEnvironment(env);
        man.start(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                                          QStringLiteral("-l"), page});
        QVERIFY(man.waitForFinished(60000));
        const QByteArray out = man.readAllStandardOutput();
        const QByteArray warnings = man.readAllStandardError();
        QCOMPARE(man.exitCode(), 0);
        QVERIFY2(warnings.trimmed().isEmpty(), warnings.constData());
        // The page names the program and its synopsis.
        QVERIFY2(out.contains("NAME") && out.contains("SYNOPSIS") && out.contains(program.toUtf8()), out.constData());
    }
}

void TestPackage::desktopEntryIconsAndMetainfoValidate()
{
    QVERIFY(run(QStringLiteral("desktop-file-validate"), {usr(QStringLiteral("share/applications/orvanta.desktop"))}));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString icon = usr(QStringLiteral("share/icons/hicolor/%1x%1/apps/orvanta.png").arg(size));
        QImageReader reader(icon);
        QVERIFY2(reader.canRead(), qPrintable(icon));
        QCOMPARE(reader.size(), QSize(size, size));
    }
    QVERIFY(QFileInfo::exists(usr(QStringLiteral("share/icons/hicolor/scalable/apps/orvanta.svg"))));
    const QString metainfo = usr(QStringLiteral("share/metainfo/org.orvanta.orvanta.metainfo.xml"));
    QByteArray report;
    QVERIFY(run(QStringLiteral("appstreamcli"),
                {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"), metainfo},
                &report));
    QVERIFY2(!report.contains("W:") && !report.contains("E:"), report.constData());
    // The entry it launches is the one installed.
    QFile file(metainfo);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("<launchable type=\"desktop-id\">orvanta.desktop</launchable>"));
}

QStringList TestPackage::elfFiles() const
{
    QStringList found;
    QDirIterator binaries(m_root, QDir::Files, QDirIterator::Subdirectories);
    while (binaries.hasNext()) {
        const QString path = binaries.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("\x7f" "ELF", 4))
            found << path;
    }
    return found;
}

void TestPackage::everyBinaryIsHardened()
{
    QStringList unhardened;
    const QStringList binaries = elfFiles();
    QVERIFY(!binaries.isEmpty());
    for (const QString &path : binaries) {
        QByteArray headers;
        QVERIFY(run(QStringLiteral("readelf"), {QStringLiteral("-W"), QStringLiteral("-l"), QStringLiteral("-d"), path},
                    &headers));
        QByteArray symbols;
        QVERIFY(run(QStringLiteral("readelf"), {QStringLiteral("-W"), QStringLiteral("--dyn-syms"), path}, &symbols));
        QStringList missing;
        if (!headers.contains("GNU_RELRO"))
            missing << QStringLiteral("relro");
        if (!headers.contains("BIND_NOW") && !QRegularExpression(QStringLiteral("FLAGS_1\\).*\\bNOW\\b"))
                                                   .match(QString::fromLatin1(headers)).hasMatch())
            missing << QStringLiteral("bindnow");
        if (!symbols.contains("__stack_chk_fail"))
            missing << QStringLiteral("stack protector");
        if (!missing.isEmpty())
            unhardened << path.mid(m_root.size()) + QStringLiteral(": ") + missing.join(QStringLiteral(", "));
    }
    QVERIFY2(unhardened.isEmpty(), qPrintable(unhardened.join(QLatin1Char('\n'))));
}

// Help opens the user guide, a PDF, through xdg-open: the package
// recommends both, so that a plain install can show it.
void TestPackage::recommendsWhatOpensTheUserGuide()
{
    QByteArray recommends;
    QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, QStringLiteral("Recommends")}, &recommends));
    const QStringList entries = QString::fromUtf8(recommends).trimmed().split(QStringLiteral(", "));
    QVERIFY2(entries.contains(QStringLiteral("xdg-utils")), recommends.constData());
    QVERIFY2(std::any_of(entries.cbegin(), entries.cend(),
                         [](const QString &entry) { return entry.split(QStringLiteral(" | ")).contains(QStringLiteral("pdf-viewer")); }),
             recommends.constData());
}

void TestPackage::layoutKeepsProgramsDataAndLibrariesApart()
{
    // Only the programs of the system in bin/: no folders, no test tools.
    const QStringList programs = QDir(usr(QStringLiteral("bin"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(programs, (QStringList{QStringLiteral("DeviceServer"), QStringLiteral("KivoTestTool"),
                                    QStringLiteral("Orvanta"), QStringLiteral("Tovel"),
                                    QStringLiteral("WatchServer")}));
    // The private libraries in their own folder, none in the public one.
    QVERIFY(QFileInfo::exists(usr(QStringLiteral("lib/orvanta/libTovel.so"))));
    QVERIFY(QDir(usr(QStringLiteral("lib"))).entryList({QStringLiteral("*.so*")}, QDir::Files).isEmpty());
    for (const QString &data : {QStringLiteral("share/orvanta/Devices"), QStringLiteral("share/orvanta/translations"),
                                QStringLiteral("share/orvanta/TovelRC/Devices"),
                                QStringLiteral("share/orvanta/ColorTempData/ColorData.txt"),
                                QStringLiteral("share/orvanta/ColorTempData/ColorTRGBMapping.bin"),
                                QStringLiteral("share/doc/orvanta/copyright"),
                                QStringLiteral("share/applications/orvanta.desktop"),
                                QStringLiteral("lib/udev/rules.d/70-orvanta-usb.rules")})
        QVERIFY2(QFileInfo::exists(usr(data)), qPrintable(data));
    // Stripped: no symbol table is left in any program or library.
    for (const QString &path : elfFiles()) {
        QByteArray description;
        QVERIFY(run(QStringLiteral("file"), {QStringLiteral("-b"), path}, &description));
        QVERIFY2(!description.contains("not stripped"), qPrintable(path));
    }
}

// Starts `program` from the unpacked root, traced, until it has opened every
// file of `wanted` (below /usr of the root) or a minute passed; then ends it
// and what it started.
void TestPackage::tracedStart(const QString &program, const QStringList &wanted)
{
    const QString home = m_dir.filePath(QStringLiteral("home-") + program);
    const QString temp = m_dir.filePath(QStringLiteral("tmp-") + program);
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QDir().mkpath(temp));
    // One trace file per process (trace.<pid>): a call is never split
    // across lines by another thread's.
    const QString traces = m_dir.filePath(program + QStringLiteral("-trace"));
    QVERIFY(QDir().mkpath(traces));
    QProcess traced;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("TMPDIR"), temp);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    traced.setProcessEnvironment(env);
    traced.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    traced.setWorkingDirectory(home);
    traced.start(QStringLiteral("strace"), {QStringLiteral("-ff"), QStringLiteral("-qq"), QStringLiteral("-e"),
                                            QStringLiteral("trace=openat,execve"), QStringLiteral("-o"),
                                            traces + QStringLiteral("/trace"), usr(QStringLiteral("bin/") + program)});
    QVERIFY(traced.waitForStarted());

    const auto calls = [&] {
        QByteArray all;
        for (const QFileInfo &file : QDir(traces).entryInfoList(QDir::Files)) {
            QFile log(file.filePath());
            if (log.open(QIODevice::ReadOnly))
                all += log.readAll() + '\n';
        }
        // Folders joined with a separator of their own give "//".
        return all.replace("//", "/");
    };
    // A successful open or start of a file below the unpacked root.
    const auto opened = [&](const QString &relative) {
        const QRegularExpression call(QStringLiteral("(openat|execve)\\(.*\"%1[^\"]*\".*= [0-9]+$")
                                          .arg(QRegularExpression::escape(usr(relative))));
        for (const QByteArray &line : calls().split('\n'))
            if (call.match(QString::fromUtf8(line)).hasMatch())
                return true;
        return false;
    };
    for (const QString &file : wanted)
        QTRY_VERIFY2_WITH_TIMEOUT(opened(file), qPrintable(program + QLatin1Char(' ') + file), 60000);

    // Nothing was looked for in the build tree.
    QVERIFY(!calls().contains(ORVANTA_BUILD_TREE.toLocal8Bit()));

    // Every traced process is one the program started or itself.
    for (const QString &name : QDir(traces).entryList(QDir::Files)) {
        bool ok = false;
        const qint64 pid = name.section(QLatin1Char('.'), -1).toLongLong(&ok);
        if (ok)
            ::kill(pid_t(pid), SIGKILL);
    }
    QVERIFY(traced.waitForFinished(30000));
}

void TestPackage::unpackedProgramsFindTheirFiles()
{
    // The plug-in's libraries resolve from where they were unpacked.
    for (const QString &binary : {QStringLiteral("lib/orvanta/libTovel.so"), QStringLiteral("bin/Orvanta")}) {
        QByteArray linked;
        QVERIFY(run(QStringLiteral("ldd"), {usr(binary)}, &linked));
        QVERIFY2(!linked.contains("not found"), linked.constData());
        QVERIFY2(linked.contains("/lib/orvanta/lib"), linked.constData());
    }
    tracedStart(QStringLiteral("Orvanta"),
                {QStringLiteral("share/orvanta/translations/Orvanta_"), QStringLiteral("share/orvanta/Devices/"),
                 QStringLiteral("share/orvanta/deciveSupport/deviceSupport.xml"),
                 QStringLiteral("share/orvanta/Resource/image/logo_Orv.png"), QStringLiteral("bin/DeviceServer")});
    // The plug-in's program lists its languages and reads its descriptions.
    tracedStart(QStringLiteral("Tovel"), {QStringLiteral("share/orvanta/TovelRC/Devices/"),
                                          QStringLiteral("share/orvanta/translations"),
                                          QStringLiteral("bin/DeviceServer")});
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
