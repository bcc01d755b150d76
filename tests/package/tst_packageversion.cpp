/*
 * Makes small source trees in a temporary folder, runs the CMake version script on them and checks
 * the text it prints. makeTree() prepares a folder in one of four states, versionOf() runs the
 * script with a chosen build time, and orderedBefore() asks dpkg whether one version is older than
 * another. One test compares the exact version for each state; the other walks a timeline of
 * builds and needs each version to sort after the previous one. The trees and git's HOME share one
 * temporary directory, which initTestCase() checks first.
 */
#include "orvantatestpaths.h"
#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The package's version as apt orders it: every build of a newer tree must
// be a newer version than the builds before it, or apt keeps the installed
// one as "already the newest version". Trees are made here with commits at
// chosen times; the versions are compared by dpkg itself.
class TestPackageVersion : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void versionOfTheTree_data();
    void versionOfTheTree();
    void laterTreesOrderAfterEarlierOnes();

private:
    // What makeTree() hands back. The folder is set even when a later step failed, so an empty
    // `commit` marks a tree without git or one whose making stopped early.
    struct Tree
    {
        QString folder;
        QString commit; // the last commit's name, empty without git
    };
    // Archive has no repository; Clean is just what was committed; Modified has a change to a
    // tracked file; NewFileOnly has an untracked file besides. The last two are kept apart because
    // only the change to a tracked file is expected to alter the version.
    enum class State { Archive, Clean, Modified, NewFileOnly };
    // A tree with one commit at `committed` (seconds since the epoch) and
    // then a second one at `second` where it is not 0.
    Tree makeTree(const QString &name, State state, qint64 committed, qint64 second = 0);
    // Runs one git command in `folder` and tells whether it ended with exit code 0. `at` sets both
    // dates of a commit; 0 leaves them alone.
    bool git(const QString &folder, const QStringList &arguments, qint64 at = 0, QString *output = nullptr);
    QString versionOf(const QString &folder, qint64 buildTime);
    static bool orderedBefore(const QString &earlier, const QString &later);
    // The time part of a version: 1798794307 gives "20270101.090507".
    static QString utc(qint64 seconds)
    {
        return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyyMMdd.HHmmss"));
    }

    // Goes with everything in it when the test object does. Each tree needs a name of its own
    // below it, or two would share a repository.
    QTemporaryDir m_dir;
};

// 2027-01-01 09:05:07 UTC, and times after it.
static const qint64 kFirst = 1798794307;

bool TestPackageVersion::git(const QString &folder, const QStringList &arguments, qint64 at, QString *output)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Nobody's own settings; the commit times as given, in a zone east of
    // UTC, so that the version shows it turned into UTC.
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("GIT_CONFIG_NOSYSTEM"), QStringLiteral("1"));
    env.insert(QStringLiteral("TZ"), QStringLiteral("Asia/Shanghai"));
    // The @ makes git read the number as seconds since the epoch. The offset is stored with the
    // commit: kFirst is 17:05:07 in that zone, yet the version has to show 090507.
    if (at) {
        const QString when = QStringLiteral("@%1 +0800").arg(at);
        env.insert(QStringLiteral("GIT_AUTHOR_DATE"), when);
        env.insert(QStringLiteral("GIT_COMMITTER_DATE"), when);
    }
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    // Errors arrive together with the output, so the warning below can show what git complained
    // of.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The -c settings have to stand before the subcommand. They supply the identity a commit
    // needs, as the HOME set above brings none.
    process.start(QStringLiteral("git"),
                  QStringList{QStringLiteral("-c"), QStringLiteral("user.name=Tester"), QStringLiteral("-c"),
                              QStringLiteral("user.email=tester@example.invalid"), QStringLiteral("-c"),
                              QStringLiteral("init.defaultBranch=main")}
                      + arguments);
    // False also when git could not be started, not just after a minute's wait.
    if (!process.waitForFinished(60000))
        return false;
    const QString said = QString::fromUtf8(process.readAll()).trimmed();
    // Filled before the exit code is judged: after a failure it holds git's message, so a caller
    // may use it only when true comes back.
    if (output)
        *output = said;
    // The exit code means something only after a normal exit, so a crash is looked for first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << "git" << arguments << "failed:" << said;
        return false;
    }
    return true;
}

void TestPackageVersion::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty(),
             "git is needed (the version comes from the tree's history)");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("dpkg")).isEmpty(), "dpkg is needed");
}

TestPackageVersion::Tree TestPackageVersion::makeTree(const QString &name, State state, qint64 committed,
                                                      qint64 second)
{
    Tree tree;
    tree.folder = m_dir.filePath(name);
    QDir().mkpath(tree.folder);
    QFile file(tree.folder + QStringLiteral("/CMakeLists.txt"));
    if (!file.open(QIODevice::WriteOnly) || file.write("project(Orvanta VERSION 1.0.0)\n") < 0)
        return tree;
    // Closed so that the bytes are written out before git reads the file; Modified opens it again
    // further down.
    file.close();
    if (state == State::Archive)
        return tree;
    // The chain stops at the first command that fails, and the tree goes back with an empty commit
    // name.
    if (!git(tree.folder, {QStringLiteral("init"), QStringLiteral("-q")})
        || !git(tree.folder, {QStringLiteral("add"), QStringLiteral("CMakeLists.txt")})
        || !git(tree.folder, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("first")},
                committed))
        return tree;
    if (second) {
        QFile more(tree.folder + QStringLiteral("/second.txt"));
        if (!more.open(QIODevice::WriteOnly) || more.write("second\n") < 0)
            return tree;
        more.close();
        if (!git(tree.folder, {QStringLiteral("add"), QStringLiteral("second.txt")})
            || !git(tree.folder, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("second")},
                    second))
            return tree;
    }
    // Appended after the commits to a file git tracks: HEAD stays the same while the working copy
    // differs from it.
    if (state == State::Modified) {
        if (!file.open(QIODevice::Append) || file.write("# changed\n") < 0)
            return tree;
        file.close();
    } else if (state == State::NewFileOnly) {
        QFile added(tree.folder + QStringLiteral("/notes.txt"));
        if (!added.open(QIODevice::WriteOnly) || added.write("not added\n") < 0)
            return tree;
    }
    // Read last, so it names the second commit where there is one.
    git(tree.folder, {QStringLiteral("rev-parse"), QStringLiteral("HEAD")}, 0, &tree.commit);
    return tree;
}

// The version the build's script gives the tree, built at `buildTime`.
QString TestPackageVersion::versionOf(const QString &folder, qint64 buildTime)
{
    QProcess cmake;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The build time reaches the script through this variable, not the clock, so the expected text
    // can be worked out beforehand.
    env.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QString::number(buildTime));
    env.insert(QStringLiteral("HOME"), m_dir.path());
    cmake.setProcessEnvironment(env);
    // The -D values must come before -P for the script to see them. Prefix and folder form one
    // argument, so a space in a name such as "clean checkout" does not split it.
    cmake.start(QStringLiteral("cmake"), {QStringLiteral("-DRELEASE=1.0.0"), QStringLiteral("-DSOURCE_DIR=") + folder,
                                          QStringLiteral("-P"), ORVANTA_VERSION_SCRIPT});
    // An empty string is the sign of failure; what the script printed as errors goes to the test's
    // log.
    if (!cmake.waitForFinished(60000) || cmake.exitCode() != 0) {
        qWarning().noquote() << cmake.readAllStandardError();
        return QString();
    }
    return QString::fromUtf8(cmake.readAllStandardOutput()).trimmed();
}

bool TestPackageVersion::orderedBefore(const QString &earlier, const QString &later)
{
    // dpkg exits with 0 when the relation holds. execute() returns a negative number when dpkg
    // cannot start or crashes, which counts as not ordered.
    return QProcess::execute(QStringLiteral("dpkg"),
                             {QStringLiteral("--compare-versions"), earlier, QStringLiteral("lt"), later})
        == 0;
}

void TestPackageVersion::versionOfTheTree_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("expectedTime"); // the snapshot's date and time
    QTest::addColumn<QString>("suffix");       // after the commit's name
    // An hour after the commit, so the two times cannot be confused: 090507 is the commit, 100507
    // the build.
    const qint64 built = kFirst + 3600;
    QTest::newRow("unpacked archive: the time of the build")
        << int(State::Archive) << utc(built) << QString();
    QTest::newRow("clean checkout: the time of its last commit")
        << int(State::Clean) << utc(kFirst) << QString();
    QTest::newRow("new files only: as clean") << int(State::NewFileOnly) << utc(kFirst) << QString();
    QTest::newRow("changes not committed: the time of the build")
        << int(State::Modified) << utc(built) << QStringLiteral(".modified");
}

void TestPackageVersion::versionOfTheTree()
{
    QFETCH(int, state);
    QFETCH(QString, expectedTime);
    QFETCH(QString, suffix);
    // The row's title up to the colon names the folder, which gives each row its own tree.
    const Tree tree = makeTree(QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(':'), 0, 0),
                               State(state), kFirst);
    QString expected = QStringLiteral("1.0.0+") + expectedTime;
    if (State(state) != State::Archive) {
        // A full SHA-1 name has 40 hex digits. This also stops the row here if makeTree() gave up
        // half way.
        QCOMPARE(tree.commit.size(), 40);
        // A changed tree gives 1.0.0+20270101.100507.g, ten digits of the commit's name, then
        // .modified.
        expected += QStringLiteral(".g") + tree.commit.left(10) + suffix;
    }
    const QString version = versionOf(tree.folder, kFirst + 3600);
    QCOMPARE(version, expected);
    // What dpkg takes as a version, and newer than the plain release every
    // package had so far.
    QVERIFY2(QProcess::execute(QStringLiteral("dpkg"), {QStringLiteral("--validate-version"), version}) == 0,
             qPrintable(version));
    // Text after an equal beginning sorts later, so 1.0.0+... follows 1.0.0; the next release
    // still wins, as 1 is more than 0 in the third number.
    QVERIFY(orderedBefore(QStringLiteral("1.0.0"), version));
    QVERIFY(orderedBefore(version, QStringLiteral("1.0.1")));
}

void TestPackageVersion::laterTreesOrderAfterEarlierOnes()
{
    // Builds in the order they were made: each a newer version than the one before.
    struct Build
    {
        const char *name;
        State state;
        qint64 committed;
        qint64 second;
        qint64 built;
    };
    // The times expected are 20261231.090507, 20270101.090507, 090512, 090516, then
    // 20270102.090507 and 090827. The clean first commit is built at +100 seconds, later than the
    // changed tree at +5: it sorts first only because its commit time counts, not its build time.
    const Build builds[] = {
        {"archive", State::Archive, 0, 0, kFirst - 86400},
        {"first commit", State::Clean, kFirst, 0, kFirst + 100},
        {"first commit changed", State::Modified, kFirst, 0, kFirst + 5},
        // Committed nine seconds after the first one: the same minute.
        {"second commit", State::Clean, kFirst, kFirst + 9, kFirst + 300},
        {"next day", State::Clean, kFirst, kFirst + 86400, kFirst + 86500},
        {"archive of the next day", State::Archive, 0, 0, kFirst + 86600},
    };
    QString before = QStringLiteral("1.0.0");
    for (const Build &build : builds) {
        const Tree tree = makeTree(QStringLiteral("order-") + QString::fromLatin1(build.name), build.state,
                                   build.committed, build.second);
        const QString version = versionOf(tree.folder, build.built);
        QVERIFY2(!version.isEmpty(), build.name);
        QVERIFY2(orderedBefore(before, version), qPrintable(before + QStringLiteral(" < ") + version));
        before = version;
    }
}

QTEST_GUILESS_MAIN(TestPackageVersion)
#include "tst_packageversion.moc"
