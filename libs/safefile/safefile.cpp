/*
 * Reads, saves, appends to and copies regular files, turning failures into translated texts, and
 * builds INI settings on top of that. An error number, or the folder's state when there is none,
 * becomes text in readFailure() or writeFailure() and reaches the caller through reason. A save
 * runs Writer's open(), write() and commit() in that order, and after a failure the later steps
 * return false. IniFile lets QSettings work on a private copy in a temporary folder: load() fills
 * it from the real file, formatted() reads it back as bytes, and save() writes those to the real
 * path.
 */
#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace SafeFile {

namespace {

// Gives the free functions here a tr() with SafeFile as its translation context.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(SafeFile)
};

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// When a failed call left no error number, the folder tells what went
// wrong; 0 when it shows nothing. The folder's own refusal comes first: a
// file system that has no blocks at all (/proc) is not full.
int folderError(const QString &path)
{
    struct statvfs fs;
    // The folder is asked and not the file, which may not exist yet.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const bool known = ::statvfs(folder.constData(), &fs) == 0;
    if (known && (fs.f_flag & ST_RDONLY))
        return EROFS;
    // errno is tested as well, so that a folder that is missing, for example, is not reported as a
    // refusal.
    if (::access(folder.constData(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        return errno;
    if (known && fs.f_blocks > 0 && fs.f_bavail == 0)
        return ENOSPC;
    return 0;
}

// EIO is the last resort, so writeFailure() gets a real error number even when nothing is known.
int guessedError(const QString &path)
{
    const int error = folderError(path);
    return error ? error : EIO;
}

QString notRegularText(const QString &path)
{
    return Tr::tr("%1 不是普通文件（是文件夹、设备或管道），不能用保存替换它。\n请选择其他文件名。").arg(shown(path));
}

QString danglingLinkText(const QString &path)
{
    return Tr::tr("%1 是指向不存在位置的链接，不能用保存替换它。\n请选择其他文件名。").arg(shown(path));
}

QString tooLargeText(const QString &path, qint64 maxBytes)
{
    return Tr::tr("%1 大于此类文件允许的 %2 字节，不是正确的文件，未读取。").arg(shown(path)).arg(maxBytes);
}

QString readFailure(const QString &path, int error)
{
    switch (error) {
    case ENOENT:
        return Tr::tr("%1 不存在。").arg(shown(path));
    case EACCES:
    case EPERM:
        return Tr::tr("没有读取 %1 的权限。\n请检查文件的权限。").arg(shown(path));
    default:
        // Both texts go into one arg() call, so a "%2" in the file's name is not taken for a place
        // to fill.
        return Tr::tr("无法读取 %1：%2").arg(shown(path), systemText(error));
    }
}

} // namespace

QString writeFailure(const QString &path, int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return Tr::tr("磁盘空间不足，%1 未能保存，原来的文件保持不变。\n请腾出空间后再保存。").arg(shown(path));
    case EFBIG:
        return Tr::tr("%1 超出了系统允许的文件大小，未能保存，原来的文件保持不变。").arg(shown(path));
    case EROFS:
        return Tr::tr("%1 所在的位置是只读的，未能保存。\n请保存到其他位置。").arg(shown(path));
    case EACCES:
    case EPERM:
        return Tr::tr("没有写入 %1 的权限，未能保存。\n请检查权限或保存到其他位置。").arg(shown(path));
    default:
        return Tr::tr("%1 未能保存（%2），原来的文件保持不变。").arg(shown(path), systemText(error));
    }
}

// Looks for the most telling cause first: a target that cannot be replaced, then the state of its
// folder. detail is shown just when neither explains the failure.
QString saveFailure(const QString &path, const QString &detail)
{
    QString refused;
    if (!mayReplace(path, &refused))
        return refused;
    const int error = folderError(path);
    if (error)
        return writeFailure(path, error);
    return Tr::tr("%1 未能保存（%2），原来的文件保持不变。").arg(shown(path), detail);
}

// True for a regular file, for a link to one, and for a name that is still free. reason may be
// null and is set just when the answer is false.
bool mayReplace(const QString &path, QString *reason)
{
    struct stat st;
    const QByteArray name = QFile::encodeName(path);
    // stat() follows links, so ENOENT means either a free name or a link without a target. lstat()
    // below tells the two apart.
    if (::stat(name.constData(), &st) != 0) {
        const int error = errno;
        if (error == ENOENT) {
            struct stat link;
            if (::lstat(name.constData(), &link) != 0)
                return true;
            // A link that leads nowhere: the save would create its target.
            if (reason)
                *reason = danglingLinkText(path);
            return false;
        }
        if (reason)
            *reason = writeFailure(path, error);
        return false;
    }
    if (S_ISREG(st.st_mode))
        return true;
    if (reason)
        *reason = notRegularText(path);
    return false;
}

// Nothing is opened here. open() has to succeed before the other steps do anything.
Writer::Writer(const QString &path)
    : m_path(path)
    , m_file(path)
{
}

// A Writer that goes away while its file is still open gives the save up, which is why callers can
// simply return after an error.
Writer::~Writer()
{
    if (m_file.isOpen())
        m_file.cancelWriting();
}

// Returns false so that a step can end with it. The caller passes errno by value, so the calls
// made here cannot change it; 0 means unknown and sends guessedError() to look at the folder.
// m_failed then blocks the later steps until open() is called again.
bool Writer::failWith(int error)
{
    m_failed = true;
    m_reason = writeFailure(m_path, error ? error : guessedError(m_path));
    if (m_file.isOpen())
        m_file.cancelWriting();
    return false;
}

bool Writer::open()
{
    m_failed = false;
    m_reason.clear();
    if (!mayReplace(m_path, &m_reason)) {
        m_failed = true;
        return false;
    }
    // A file the user may not write is refused before anything is opened. A missing file is no
    // obstacle, as the save creates it.
    if (QFileInfo::exists(m_path) && ::access(QFile::encodeName(m_path).constData(), W_OK) != 0)
        return failWith(errno);
    // Qt can fail without a system error. Clearing errno first keeps an older number from being
    // reported as the reason.
    errno = 0;
    // Without a buffer, bytes go to the system inside write(), so a full disk shows up in the call
    // that hit it and errno belongs to it.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failWith(errno);
    return true;
}

// Works between open() and commit() alone. A refusal here ends the whole save, as a failed write
// does.
bool Writer::setPermissions(QFileDevice::Permissions permissions)
{
    if (m_failed || !m_file.isOpen())
        return false;
    errno = 0;
    if (!m_file.setPermissions(permissions))
        return failWith(errno);
    return true;
}

bool Writer::write(const QByteArray &bytes)
{
    if (m_failed || !m_file.isOpen())
        return false;
    qint64 done = 0;
    while (done < bytes.size()) {
        // A short write is retried, so that the call that fails gives its reason.
        errno = 0;
        const qint64 written = m_file.write(bytes.constData() + done, bytes.size() - done);
        // Zero counts as a failure too, otherwise the loop could run forever without progress.
        // Empty bytes never enter the loop and succeed.
        if (written <= 0)
            return failWith(errno);
        done += written;
    }
    return true;
}

bool Writer::commit()
{
    if (m_failed || !m_file.isOpen())
        return false;
    // Some file systems report a full disk only when the data is synced.
    if (::fsync(m_file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return failWith(errno);
    errno = 0;
    if (!m_file.commit()) {
        m_failed = true;
        const int error = errno;
        m_reason = writeFailure(m_path, error ? error : guessedError(m_path));
        return false;
    }
    return true;
}

void Writer::cancel()
{
    if (m_file.isOpen())
        m_file.cancelWriting();
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    Writer writer(path);
    // The steps stop at the first failure, so the reason told afterwards belongs to that step.
    const bool ok = writer.open() && writer.write(bytes) && writer.commit();
    if (!ok && reason)
        *reason = writer.reason();
    return ok;
}

bool openForReading(QFile *file, const QString &path, QString *reason)
{
    // A negative bound means no limit.
    return openForReading(file, path, -1, reason);
}

bool openForReading(QFile *file, const QString &path, qint64 maxBytes, QString *reason)
{
    // Non-blocking, so that a pipe in the file's place cannot stop the program.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (reason)
            *reason = readFailure(path, errno);
        return false;
    }
    struct stat st;
    // The check is made on the opened descriptor and not on the path, so the file checked is the
    // file read even if the name is given to another one in between.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (reason)
            *reason = Tr::tr("%1 不是普通文件（是文件夹、设备或管道），无法读取。").arg(shown(path));
        return false;
    }
    // A file of exactly maxBytes passes. One that grows after this test is caught by readFile().
    if (maxBytes >= 0 && st.st_size > maxBytes) {
        ::close(fd);
        if (reason)
            *reason = tooLargeText(path, maxBytes);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Opening by descriptor sets no name, so it is given here for fileName() to work.
    file->setFileName(path);
    // On success file owns the descriptor and closes it. On failure it is still ours to close.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (reason)
            *reason = readFailure(path, EIO);
        return false;
    }
    return true;
}

// Returns up to one byte more than maxBytes, which is how a caller sees that there was too much:
// with a bound of 10, a device of 20 bytes gives 11. A negative bound counts as 0.
QByteArray readAtMost(QIODevice *device, qint64 maxBytes)
{
    // A QByteArray holds less than 2 GiB.
    const qint64 limit = qBound<qint64>(0, maxBytes, std::numeric_limits<int>::max() - 1) + 1;
    // What the device says it holds and a byte more; a sequential one says nothing.
    const qint64 first = device->isSequential() ? 4096 : device->size() - device->pos() + 1;
    QByteArray bytes;
    // At least one byte, because the doubling below would never get away from 0.
    bytes.resize(int(qBound<qint64>(1, first, limit)));
    qint64 have = 0;
    while (have < limit) {
        if (have == bytes.size())
            bytes.resize(int(qMin<qint64>(limit, have * 2)));
        const qint64 got = device->read(bytes.data() + have, bytes.size() - have);
        // The end and an error both stop the loop, so the caller has to ask the device which it
        // was.
        if (got <= 0)
            break;
        have += got;
    }
    bytes.resize(int(have));
    return bytes;
}

bool readFile(const QString &path, QByteArray *bytes, QString *reason)
{
    return readFile(path, bytes, -1, reason);
}

// bytes is left as it was when the file cannot be opened, and emptied when the reading fails or
// goes past the bound.
bool readFile(const QString &path, QByteArray *bytes, qint64 maxBytes, QString *reason)
{
    QFile file;
    if (!openForReading(&file, path, maxBytes, reason))
        return false;
    errno = 0;
    // One byte past the bound tells a file that grew since it was opened.
    *bytes = maxBytes >= 0 ? readAtMost(&file, maxBytes) : file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (reason)
            *reason = readFailure(path, errno ? errno : EIO);
        bytes->clear();
        return false;
    }
    if (maxBytes >= 0 && bytes->size() > maxBytes) {
        if (reason)
            *reason = tooLargeText(path, maxBytes);
        bytes->clear();
        return false;
    }
    return true;
}

// Adds to the file in place and creates it when missing, unlike Writer, which goes through
// commit(). The checks and the ownership of the descriptor are those of openForReading().
bool openForAppending(QFile *file, const QString &path, QString *reason)
{
    // O_NONBLOCK keeps a pipe without a reader from blocking the open. O_APPEND puts each write at
    // the current end, even when another program is writing too.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (reason)
            *reason = writeFailure(path, errno);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (reason)
            *reason = notRegularText(path);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file->setFileName(path);
    if (!file->open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (reason)
            *reason = writeFailure(path, EIO);
        return false;
    }
    return true;
}

// Tries ".unreadable", then ".unreadable.2" up to ".unreadable.999". An empty result means that
// the file was not moved.
QString moveAside(const QString &path)
{
    QString keep = path + QStringLiteral(".unreadable");
    // exists() follows links and says no for one without a target, so links are asked for
    // separately.
    for (int n = 2; QFileInfo::exists(keep) || QFileInfo(keep).isSymLink(); ++n) {
        if (n >= 1000)
            return QString();
        keep = path + QStringLiteral(".unreadable.%1").arg(n);
    }
    return QFile::rename(path, keep) ? keep : QString();
}

// False means that the damaged file still lies in its place, which m_held remembers. Calling this
// again before take() replaces what there is to tell.
bool DamagedFile::keep(const QString &path)
{
    m_file = path;
    m_toTell = true;
    m_keptAs = moveAside(path);
    m_held = m_keptAs.isEmpty();
    return !m_held;
}

// Gives the news once; later calls return false until keep() runs again. An empty keptAs means the
// file could not be moved.
bool DamagedFile::take(QString *file, QString *keptAs)
{
    if (!m_toTell)
        return false;
    m_toTell = false;
    if (file)
        *file = m_file;
    if (keptAs)
        *keptAs = m_keptAs;
    return true;
}

bool copyFile(const QString &source, const QString &target, qint64 maxBytes, QString *reason)
{
    // The source is opened first, so a source that cannot be read leaves the target untouched.
    QFile in;
    if (!openForReading(&in, source, maxBytes, reason))
        return false;
    Writer out(target);
    if (!out.open()) {
        if (reason)
            *reason = out.reason();
        return false;
    }
    while (!in.atEnd()) {
        errno = 0;
        // Pieces of 1 MiB keep the memory needed small for large files. Each return before
        // commit() lets out's destructor give the copy up.
        const QByteArray chunk = in.read(1024 * 1024);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            if (reason)
                *reason = readFailure(source, errno ? errno : EIO);
            return false;
        }
        if (!out.write(chunk)) {
            if (reason)
                *reason = out.reason();
            return false;
        }
    }
    if (!out.commit()) {
        if (reason)
            *reason = out.reason();
        return false;
    }
    return true;
}

// QSettings is pointed at the private copy, so nothing is read from path before load(). The copy's
// name comes from m_folder, and members are built in the order the class declares them, so
// m_folder has to stand before m_settings there.
IniFile::IniFile(const QString &path, qint64 maxBytes, const char *codec)
    : m_path(path)
    , m_maxBytes(maxBytes)
    , m_codec(codec)
    , m_folder(new QTemporaryDir)
    , m_settings(new QSettings(m_folder->filePath(QStringLiteral("settings.ini")), QSettings::IniFormat))
{
    if (m_codec)
        m_settings->setIniCodec(m_codec);
}

IniFile::~IniFile()
{
    // The destructor of QSettings writes pending changes to the copy, so it has to run while the
    // folder still exists.
    delete m_settings;
    delete m_folder;
}

bool IniFile::load(QString *reason)
{
    // Empties the settings first, so that a failed load or a missing file leaves none from an
    // earlier one.
    m_settings->clear();
    m_settings->sync();
    struct stat st;
    // A missing file is a success with no settings. lstat() does not follow links, so a link
    // without a target goes on to readFile() and is reported as an error.
    if (::lstat(QFile::encodeName(m_path).constData(), &st) != 0 && errno == ENOENT)
        return true;
    QByteArray bytes;
    if (!readFile(m_path, &bytes, m_maxBytes, reason))
        return false;
    return take(bytes, reason);
}

bool IniFile::take(const QByteArray &bytes, QString *reason)
{
    // The copy is ours: QSettings may read it again whenever it likes. Nobody
    // keeps it, so it is written without waiting for the disk.
    const QString copy = m_settings->fileName();
    // QSettings writes pending changes when it is deleted. Doing that first lets the new bytes
    // replace them and not the reverse. A pointer to the old object is invalid after this call.
    delete m_settings;
    m_settings = nullptr;
    bool copied = false;
    if (m_folder->isValid()) {
        // The inner block closes the file before the new QSettings is made from it.
        QFile file(copy);
        errno = 0;
        copied = file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)
            && file.write(bytes) == bytes.size();
        if (!copied && reason)
            *reason = writeFailure(copy, errno ? errno : EIO);
    }
    // Made even when the copy failed, so m_settings is not left null for the other methods.
    m_settings = new QSettings(copy, QSettings::IniFormat);
    if (m_codec)
        m_settings->setIniCodec(m_codec);
    return copied;
}

bool IniFile::save(QString *reason)
{
    // Asked first, so a target that cannot be replaced is refused before any formatting.
    if (!mayReplace(m_path, reason))
        return false;
    QByteArray bytes;
    if (!formatted(&bytes, reason))
        return false;
    return writeFile(m_path, bytes, reason);
}

bool IniFile::formatted(QByteArray *bytes, QString *reason)
{
    bytes->clear();
    errno = 0;
    m_settings->sync();
    // Kept at once, because the calls that follow may change errno.
    const int error = errno;
    // A format error tells of the old file's text, which the save replaces.
    if (!m_folder->isValid() || m_settings->status() == QSettings::AccessError) {
        if (reason) {
            // The private copy's disk refused it: the same would refuse the file.
            if (error == ENOSPC || error == EDQUOT || error == EFBIG || error == EROFS)
                *reason = writeFailure(m_path, error);
            else
                *reason = saveFailure(m_path, QStringLiteral("cannot format the settings"));
        }
        return false;
    }
    // Nothing set yet leaves no copy: an empty file then.
    if (QFileInfo::exists(m_settings->fileName()) && !readFile(m_settings->fileName(), bytes, reason))
        return false;
    // A copy cut short by a full disk or a size limit can pass QSettings
    // unnoticed: whole, it ends its last line and gives every key back.
    if (!bytes->isEmpty()) {
        QSettings written(m_settings->fileName(), QSettings::IniFormat);
        if (m_codec)
            written.setIniCodec(m_codec);
        if (!bytes->endsWith('\n') || written.allKeys() != m_settings->allKeys()) {
            if (reason) {
                if (error == ENOSPC || error == EDQUOT || error == EFBIG || error == EROFS)
                    *reason = writeFailure(m_path, error);
                else
                    *reason = saveFailure(m_path, QStringLiteral("the settings were not written whole"));
            }
            bytes->clear();
            return false;
        }
    }
    return true;
}

namespace {

void collectValues(const IniFile &file, QVariantMap *values)
{
    const QStringList keys = file.settings()->allKeys();
    for (const QString &key : keys)
        values->insert(key, file.settings()->value(key));
}

void setValues(IniFile *file, const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        file->settings()->setValue(it.key(), it.value());
}

} // namespace

// Both the values and the settings behind them start empty, so a failure leaves values empty and
// not half filled.
bool readIni(const QString &path, qint64 maxBytes, QVariantMap *values, QString *reason)
{
    values->clear();
    IniFile file(path, maxBytes);
    if (!file.load(reason))
        return false;
    collectValues(file, values);
    return true;
}

bool iniValues(const QByteArray &bytes, QVariantMap *values, QString *reason)
{
    values->clear();
    // take() works on bytes and does not read m_path, so no path or bound is needed.
    IniFile file(QString(), -1);
    if (!file.take(bytes, reason))
        return false;
    collectValues(file, values);
    return true;
}

bool writeIni(const QString &path, const QVariantMap &values, QString *reason)
{
    // Nothing is loaded first, so the new file holds just values: keys of the old file that are
    // not among them are gone.
    IniFile file(path, -1);
    setValues(&file, values);
    return file.save(reason);
}

// Goes the way of writeIni() but stops at the bytes, so no target file is touched.
bool iniText(const QVariantMap &values, QByteArray *bytes, QString *reason)
{
    IniFile file(QString(), -1);
    setValues(&file, values);
    return file.formatted(bytes, reason);
}

} // namespace SafeFile
