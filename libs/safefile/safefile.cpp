#include "safefile.h"
#include "iniformat.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>

#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace SafeFile {

namespace {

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
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const bool known = ::statvfs(folder.constData(), &fs) == 0;
    if (known && (fs.f_flag & ST_RDONLY))
        return EROFS;
    if (::access(folder.constData(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        return errno;
    if (known && fs.f_blocks > 0 && fs.f_bavail == 0)
        return ENOSPC;
    return 0;
}

int guessedError(const QString &path)
{
    const int error = folderError(path);
    return error ? error : EIO;
}

QString notRegularText(const QString &path)
{
    return Tr::tr("%1 不是普通文件（是文件夹、设备或管道），不能用保存替换它。\n请选择其他文件名。").arg(shown(path));
}

QString notAppendableText(const QString &path)
{
    return Tr::tr("%1 不是普通文件（是文件夹、设备或管道），无法写入。\n请移走它。").arg(shown(path));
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

bool mayReplace(const QString &path, QString *reason)
{
    struct stat st;
    const QByteArray name = QFile::encodeName(path);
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

Writer::Writer(const QString &path)
    : m_path(path)
{
}

Writer::~Writer()
{
    cancel();
}

bool Writer::failWith(int error)
{
    m_failed = true;
    m_reason = writeFailure(m_path, error ? error : guessedError(m_path));
    cancel();
    return false;
}

bool Writer::open()
{
    cancel();
    m_failed = false;
    m_reason.clear();
    if (!mayReplace(m_path, &m_reason)) {
        m_failed = true;
        return false;
    }
    const QByteArray name = QFile::encodeName(m_path);
    struct stat st;
    const bool exists = ::stat(name.constData(), &st) == 0;
    if (exists && ::access(name.constData(), W_OK) != 0)
        return failWith(errno);
    // Through a link, the file it leads to is replaced and the link stays.
    m_target = exists ? QFileInfo(m_path).canonicalFilePath() : QFileInfo(m_path).absoluteFilePath();
    for (int attempt = 0; m_fd < 0; ++attempt) {
        m_temp = m_target + QStringLiteral(".%1.new").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        // 0666 less the umask for a new file, as any other program makes it.
        m_fd = ::open(QFile::encodeName(m_temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && (errno != EEXIST || attempt >= 100)) {
            const int error = errno;
            m_temp.clear();
            return failWith(error);
        }
    }
    // The new file keeps the old one's mode.
    if (exists)
        (void)::fchmod(m_fd, st.st_mode & 07777);
    return true;
}

bool Writer::setPermissions(QFileDevice::Permissions permissions)
{
    if (m_failed || m_fd < 0)
        return false;
    mode_t mode = 0;
    const struct
    {
        QFileDevice::Permissions qt;
        mode_t bits;
    } Bits[] = {
        {QFileDevice::ReadOwner | QFileDevice::ReadUser, S_IRUSR},
        {QFileDevice::WriteOwner | QFileDevice::WriteUser, S_IWUSR},
        {QFileDevice::ExeOwner | QFileDevice::ExeUser, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP},
        {QFileDevice::WriteGroup, S_IWGRP},
        {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH},
        {QFileDevice::WriteOther, S_IWOTH},
        {QFileDevice::ExeOther, S_IXOTH},
    };
    for (const auto &bit : Bits) {
        if (permissions & bit.qt)
            mode |= bit.bits;
    }
    if (::fchmod(m_fd, mode) != 0)
        return failWith(errno);
    return true;
}

bool Writer::write(const QByteArray &bytes)
{
    if (m_failed || m_fd < 0)
        return false;
    qint64 done = 0;
    while (done < bytes.size()) {
        // A short write is retried, so that the call that fails gives its reason.
        const ssize_t written = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return failWith(written < 0 ? errno : 0);
        done += written;
    }
    return true;
}

bool Writer::commit()
{
    if (m_failed || m_fd < 0)
        return false;
    // Some file systems report a full disk only when the data is synced.
    if (::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
        return failWith(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        return failWith(errno);
    if (::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_target).constData()) != 0)
        return failWith(errno);
    m_temp.clear();
    return true;
}

void Writer::cancel()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.isEmpty()) {
        ::unlink(QFile::encodeName(m_temp).constData());
        m_temp.clear();
    }
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    Writer writer(path);
    const bool ok = writer.open() && writer.write(bytes) && writer.commit();
    if (!ok && reason)
        *reason = writer.reason();
    return ok;
}

bool openForReading(QFile *file, const QString &path, QString *reason)
{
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
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (reason)
            *reason = Tr::tr("%1 不是普通文件（是文件夹、设备或管道），无法读取。").arg(shown(path));
        return false;
    }
    if (maxBytes >= 0 && st.st_size > maxBytes) {
        ::close(fd);
        if (reason)
            *reason = tooLargeText(path, maxBytes);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file->setFileName(path);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (reason)
            *reason = readFailure(path, EIO);
        return false;
    }
    return true;
}

QByteArray readAtMost(QIODevice *device, qint64 maxBytes)
{
    // A QByteArray holds less than 2 GiB.
    const qint64 limit = qBound<qint64>(0, maxBytes, std::numeric_limits<int>::max() - 1) + 1;
    // What the device says it holds and a byte more; a sequential one says nothing.
    const qint64 first = device->isSequential() ? 4096 : device->size() - device->pos() + 1;
    QByteArray bytes;
    bytes.resize(int(qBound<qint64>(1, first, limit)));
    qint64 have = 0;
    while (have < limit) {
        if (have == bytes.size())
            bytes.resize(int(qMin<qint64>(limit, have * 2)));
        const qint64 got = device->read(bytes.data() + have, bytes.size() - have);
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

bool openForAppending(QFile *file, const QString &path, QString *reason)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat st;
    if (fd < 0) {
        const int error = errno;
        // A folder refuses with EISDIR, a pipe no one reads with ENXIO.
        if (reason)
            *reason = ::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode) ? notAppendableText(path)
                                                                                 : writeFailure(path, error);
        return false;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (reason)
            *reason = notAppendableText(path);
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

QString moveAside(const QString &path)
{
    QString keep = path + QStringLiteral(".unreadable");
    for (int n = 2; QFileInfo::exists(keep) || QFileInfo(keep).isSymLink(); ++n) {
        if (n >= 1000)
            return QString();
        keep = path + QStringLiteral(".unreadable.%1").arg(n);
    }
    return QFile::rename(path, keep) ? keep : QString();
}

bool DamagedFile::keep(const QString &path)
{
    m_file = path;
    m_toTell = true;
    m_keptAs = moveAside(path);
    m_held = m_keptAs.isEmpty();
    return !m_held;
}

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

namespace {

// QSettings serves the keys from memory: its own file can never be made
// (a name under a device), so it never reads or writes a disk.
QString memoryOnlyName()
{
    static QAtomicInt next;
    return QStringLiteral("/dev/null/settings-%1.ini").arg(next.fetchAndAddRelaxed(1));
}

} // namespace

IniFile::IniFile(const QString &path, qint64 maxBytes, const char *codec)
    : m_path(path)
    , m_maxBytes(maxBytes)
    , m_codec(codec)
    , m_settings(new QSettings(memoryOnlyName(), QSettings::IniFormat))
{
}

IniFile::~IniFile()
{
    delete m_settings;
}

bool IniFile::load(QString *reason)
{
    m_settings->clear();
    m_damaged = false;
    struct stat st;
    if (::lstat(QFile::encodeName(m_path).constData(), &st) != 0 && errno == ENOENT)
        return true;
    QByteArray bytes;
    if (!readFile(m_path, &bytes, m_maxBytes, reason))
        return false;
    return take(bytes, reason);
}

bool IniFile::take(const QByteArray &bytes, QString *)
{
    m_settings->clear();
    QVariantMap values;
    m_damaged = !parseIni(bytes, m_codec, &values);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_settings->setValue(it.key(), it.value());
    return true;
}

bool IniFile::save(QString *reason)
{
    QByteArray bytes;
    if (!formatted(&bytes, reason))
        return false;
    return writeFile(m_path, bytes, reason);
}

bool IniFile::formatted(QByteArray *bytes, QString *)
{
    QVariantMap values;
    const QStringList keys = m_settings->allKeys();
    for (const QString &key : keys)
        values.insert(key, m_settings->value(key));
    *bytes = formatIni(values, m_codec);
    return true;
}

bool readIni(const QString &path, qint64 maxBytes, QVariantMap *values, QString *reason)
{
    values->clear();
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT)
        return true;
    QByteArray bytes;
    if (!readFile(path, &bytes, maxBytes, reason))
        return false;
    // Lines that are not the format's are passed over, as QSettings does.
    (void)parseIni(bytes, nullptr, values);
    return true;
}

bool iniValues(const QByteArray &bytes, QVariantMap *values, QString *)
{
    values->clear();
    (void)parseIni(bytes, nullptr, values);
    return true;
}

bool writeIni(const QString &path, const QVariantMap &values, QString *reason)
{
    return writeFile(path, formatIni(values, nullptr), reason);
}

bool iniText(const QVariantMap &values, QByteArray *bytes, QString *)
{
    *bytes = formatIni(values, nullptr);
    return true;
}

} // namespace SafeFile
