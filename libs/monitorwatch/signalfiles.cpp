/*
 * Passes short text signals between programs through files in a folder private to the user. The
 * config structs turn a file name into a full path and write through SignalFiles::writeText(); the
 * folder is checked again each time a path is asked for. On the receiving side SignalFileWatcher
 * turns file system events into one deferred deliver(), which compares a stamp of the file with
 * the last one seen and emits the text if it is a new write. The derived watchers translate that
 * text into their own signals.
 */
#include "signalfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <safefile.h>

Q_LOGGING_CATEGORY(lcSignalFiles, "orvanta.signalfiles", QtInfoMsg)

namespace {

// A signal is a short text; anything longer is not one of ours.
constexpr qint64 MaxSignalBytes = 4096;

// A local static is built on first use, so it is ready whichever caller comes first; the reference
// lets setFolderForTesting() assign to it.
QString &testFolder()
{
    static QString folder;
    return folder;
}

QString defaultFolder()
{
    // Beside the application-data folder of the organisation, so the main
    // program, the plug-in and the monitoring server all find it.
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QFileInfo(appData).absolutePath() + QStringLiteral("/KivoOrv 2012/Config");
}

// Creates the folder if needed and accepts it only as a real directory of the effective user with
// no access for group or others. lstat() does not follow links, so a link to a directory fails the
// directory test.
bool makePrivate(const QString &folder)
{
    const QByteArray native = QFile::encodeName(folder);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) {
        if (errno != ENOENT)
            return false;
        const QFileInfo info(folder);
        if (!QDir().mkpath(info.absolutePath()))
            return false;
        // Parents may get default permissions, but the folder itself is created with 0700 from the
        // start. EEXIST means another process was quicker; the second lstat() then puts its folder
        // through the same checks below.
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (::lstat(native.constData(), &st) != 0)
            return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        qCWarning(lcSignalFiles) << "signalling folder is not a plain folder:" << folder;
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        qCWarning(lcSignalFiles) << "signalling folder belongs to another user:" << folder;
        return false;
    }
    // A mode of 0755 leaves 0055 after the mask and is narrowed to 0700; a folder already at 0700
    // leaves 0 and is not touched.
    if ((st.st_mode & 0077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

bool isSymLink(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// An unusable folder gives an empty path, which writeText() and readText() both refuse, so callers
// may pass the result on unchecked.
QString fileInFolder(const char *name)
{
    const QString folder = SignalFiles::folderPath();
    return folder.isEmpty() ? QString() : folder + QLatin1String(name);
}

} // namespace

namespace SignalFiles {

QString folderPath()
{
    QString folder = testFolder().isEmpty() ? defaultFolder() : testFolder();
    // With a trailing slash lstat() would follow a symbolic link and hide it from makePrivate(). A
    // folder given as "/tmp/x//" is checked as "/tmp/x" and returned as "/tmp/x/".
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    if (!makePrivate(folder))
        return QString();
    return folder + QLatin1Char('/');
}

QString tovelConfigFilePath()
{
    return fileInFolder("TovelConfigFile.xml");
}

bool writeText(const QString &path, const QString &text)
{
    if (path.isEmpty() || isSymLink(path)) {
        qCWarning(lcSignalFiles) << "signalling file refused:" << path;
        return false;
    }
    SafeFile::Writer file(path);
    // The steps stop at the first failure. Permissions are narrowed to the owner before any text
    // is written, and commit() comes last so that a failed step is never committed.
    if (!file.open() || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || !file.write(text.toUtf8()) || !file.commit()) {
        qCWarning(lcSignalFiles) << "cannot write signalling file" << path << file.reason();
        return false;
    }
    return true;
}

QString readText(const QString &path)
{
    if (path.isEmpty() || isSymLink(path))
        return QString();
    QFile file;
    // A file of exactly 4096 bytes is still read; one byte more makes the result empty instead of
    // cut off.
    if (!SafeFile::openForReading(&file, path) || file.size() > MaxSignalBytes)
        return QString();
    return QString::fromUtf8(file.read(MaxSignalBytes)).trimmed();
}

void setFolderForTesting(const QString &folder)
{
    testFolder() = folder;
}

} // namespace SignalFiles

QString MonitorConfig::getMonitorConfigFilePath()
{
    return fileInFolder("MonitorConfig.txt");
}

bool MonitorConfig::writeMonitorConfig(const QString &path, const QString &text)
{
    return SignalFiles::writeText(path, text);
}

// Any other content, including a missing file, which reads as empty, counts as success and is left
// alone.
bool MonitorConfig::withdrawLeftPause(const QString &path)
{
    if (SignalFiles::readText(path) != QLatin1String(StopText))
        return true;
    return writeMonitorConfig(path, QLatin1String(ResumeText));
}

QString TovelConfig::getTovelConfigFilePath()
{
    return fileInFolder("TovelConfig.txt");
}

bool TovelConfig::writeTovelConfig(const QString &path, const QString &text)
{
    return SignalFiles::writeText(path, text);
}

QString OrvantaConfig::getOrvantaConfigFilePath()
{
    return fileInFolder("OrvantaConfig.txt");
}

bool OrvantaConfig::writeOrvantaConfig(const QString &path, const QString &text)
{
    return SignalFiles::writeText(path, text);
}

QString DeviceInfoConfig::getDeviceInfoFilePath()
{
    return fileInFolder("DeviceInfoConfig.txt");
}

bool DeviceInfoConfig::writeDeviceInfoConfig(const QString &path, const QString &text)
{
    return SignalFiles::writeText(path, text);
}

SignalFileWatcher::SignalFileWatcher(QObject *parent)
    : QObject(parent)
    , m_watcher(new QFileSystemWatcher(this))
{
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &SignalFileWatcher::changed);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &SignalFileWatcher::changed);
}

SignalFileWatcher::~SignalFileWatcher() = default;

// Can be called again to switch files: the old paths are dropped first. The new path is remembered
// even when the call returns false, and an empty path simply ends the watching.
bool SignalFileWatcher::watcherFile(const QString &path)
{
    if (!m_path.isEmpty()) {
        const QStringList watched = m_watcher->files() + m_watcher->directories();
        if (!watched.isEmpty())
            m_watcher->removePaths(watched);
    }
    m_path = path;
    if (path.isEmpty())
        return false;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir() || !m_watcher->addPath(folder))
        return false;
    // A file that does not exist yet is no error; its creation changes the folder, and changed()
    // then adds it.
    if (QFileInfo::exists(path))
        m_watcher->addPath(path);
    if (m_takesStandingText) {
        // With no stamp remembered, deliver() takes the present content for a new write. The zero
        // timer runs it from the event loop, so the caller can still connect its slots after this
        // call.
        m_lastStamp.clear();
        if (!m_pending) {
            m_pending = true;
            QTimer::singleShot(0, this, &SignalFileWatcher::deliver);
        }
        return true;
    }
    // What is there already was written before we listened.
    m_lastStamp = writeStamp();
    return true;
}

// For inode 42, time 100 s and 5 ns, and 19 bytes the stamp is "42:100.5:19". The text is not part
// of it, so the same signal written again is normally recognised as a new write.
QByteArray SignalFileWatcher::writeStamp() const
{
    struct stat info;
    if (m_path.isEmpty() || ::stat(QFile::encodeName(m_path).constData(), &info) != 0)
        return QByteArray();
    return QByteArray::number(qulonglong(info.st_ino)) + ':' + QByteArray::number(qlonglong(info.st_mtim.tv_sec))
           + '.' + QByteArray::number(qlonglong(info.st_mtim.tv_nsec)) + ':'
           + QByteArray::number(qlonglong(info.st_size));
}

void SignalFileWatcher::changed()
{
    // A rename over the file drops it from the watcher: take it up again.
    if (!m_path.isEmpty() && !m_watcher->files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher->addPath(m_path);
    // Replacing the file can raise both a file and a folder event; while a delivery is pending,
    // further ones add nothing.
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, &SignalFileWatcher::deliver);
}

void SignalFileWatcher::deliver()
{
    // Cleared first so that a write arriving while the slots run can schedule another delivery.
    m_pending = false;
    const QByteArray stamp = writeStamp();
    if (stamp.isEmpty() || stamp == m_lastStamp)
        return;
    // Stored before the text is read: a write landing in between has a different stamp, so it may
    // be delivered twice but is not lost. Empty or refused text is also marked as seen and is not
    // tried again until the next write.
    m_lastStamp = stamp;
    const QString text = SignalFiles::readText(m_path);
    if (!text.isEmpty())
        emit textWritten(text);
}

MonitorWatcher::MonitorWatcher(QObject *parent)
    : SignalFileWatcher(parent)
{
    // Has to be set before watcherFile() is called, since that is where it is read.
    setTakesStandingText(true);
    connect(this, &SignalFileWatcher::textWritten, this, [this](const QString &text) {
        if (text == QLatin1String(MonitorConfig::StopText))
            emit siganl_stopMonitor(true);
        else if (text == QLatin1String(MonitorConfig::ResumeText))
            emit siganl_stopMonitor(false);
    });
}

TovelWatcher::TovelWatcher(QObject *parent)
    : SignalFileWatcher(parent)
{
    // The values run opposite to MonitorWatcher, although the signal has the same name: here true
    // stands for the resume text. Text that matches neither constant is ignored.
    connect(this, &SignalFileWatcher::textWritten, this, [this](const QString &text) {
        if (text == QLatin1String(TovelConfig::ResumeText))
            emit siganl_stopMonitor(true);
        else if (text == QLatin1String(TovelConfig::StopText))
            emit siganl_stopMonitor(false);
    });
}

DeviceInfoWatcher::DeviceInfoWatcher(QObject *parent)
    : SignalFileWatcher(parent)
{
    // Forwards signal to signal without looking at the content; deliver() has already dropped
    // empty text.
    connect(this, &SignalFileWatcher::textWritten, this, &DeviceInfoWatcher::signal_dataChanged);
}

OrvantaWatcher::OrvantaWatcher(QObject *parent)
    : SignalFileWatcher(parent)
{
    // Text already in the file when watching starts is not reported, so an outcome left from an
    // earlier exchange is not taken for a new one.
    connect(this, &SignalFileWatcher::textWritten, this, [this](const QString &text) {
        if (text == QLatin1String(OrvantaConfig::DoneText))
            emit signal_tovelSendResults(Done);
        else if (text == QLatin1String(OrvantaConfig::FailText))
            emit signal_tovelSendResults(Failed);
    });
}
