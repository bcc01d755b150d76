/*
 * Appends log lines as UTF-8 to a file named after the day, moving to a numbered continuation when
 * the size limit is reached. The WriteLog overloads take the mutex, drop messages below the
 * configured level and pass the text to writeLine(), which calls CreateLogFile() before each write
 * so that a new day or a full file is noticed there. The helpers below them do not lock and rely
 * on the caller. InitLogInfo() swaps the configuration, clears out aged files and opens the first
 * one.
 */
#include "loger.h"
#include "tovellog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextCodec>

#include <cstdarg>
#include <cstdio>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <safefile.h>

namespace Tovel {

Loger &Loger::GetLoger()
{
    // Built on the first call, which the language makes safe between threads, and destroyed at
    // program exit.
    static Loger loger;
    return loger;
}

Loger::Loger()
{
    resetForTesting();
}

Loger::~Loger()
{
    if (m_file.isOpen()) {
        // The stream has its own buffer, so it is emptied while the file can still take the text.
        m_stream.flush();
        m_file.close();
    }
}

void Loger::resetForTesting()
{
    QMutexLocker locker(&m_mutex);
    if (m_file.isOpen()) {
        m_stream.flush();
        m_file.close();
    }
    m_config = LOG_CONFIG_INFO();
    // Until configured, the user's data folder: the program folder is not ours to write.
    m_config.logDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    m_config.logName = QStringLiteral("defaultname.log");
    m_config.keepDays = 5;
    // An empty date differs from any real day, so the next CreateLogFile() starts afresh.
    m_date.clear();
    m_continuation = 0;
    m_clock = nullptr;
    m_failure.clear();
}

void Loger::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

QDateTime Loger::now() const
{
    // File dates, line times and ages are all taken from here, so a clock set by setClock() moves
    // them together; an empty one means system time.
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

bool Loger::InitLogInfo(const LOG_CONFIG_INFO &config)
{
    if (m_file.isOpen()) {
        m_stream.flush();
        m_file.close();
    }
    m_config = config;
    m_date.clear();
    m_continuation = 0;
    // Runs after the new configuration is in place, because folder, name and days to keep come
    // from it.
    DeleteOverLogFile();
    return CreateLogFile();
}

bool Loger::isOwnFile(const QString &name) const
{
    // Only "yyyyMMdd_<name>" and "yyyyMMdd_N_<name>": the folder may be the
    // host program's, whose own logs are not ours to delete.
    const QRegularExpression pattern(QStringLiteral("^\\d{8}(_\\d+)?_") + QRegularExpression::escape(m_config.logName)
                                     + QLatin1Char('$'));
    // With "defaultname.log", "12345678_3_defaultname.log" matches and
    // "12345678_x_defaultname.log" does not. The eight digits are not checked to be a real date.
    return pattern.match(name).hasMatch();
}

bool Loger::DeleteOverLogFile()
{
    const QDir dir(m_config.logDir);
    if (!dir.exists())
        return true;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    const qint64 nowSecs = now().toUTC().toSecsSinceEpoch();
    for (const QFileInfo &info : entries) {
        if (!info.isFile() || info.isSymLink() || !isOwnFile(info.fileName()))
            continue;
        qCDebug(lcTovel) << info.filePath();
        // Some file systems record no creation time; the last change then stands in for it.
        QDateTime born = info.birthTime();
        if (!born.isValid())
            born = info.lastModified();
        const qint64 age = nowSecs - born.toUTC().toSecsSinceEpoch();
        // Five days are 432000 seconds, and a file of exactly that age already goes.
        if (age < qint64(m_config.keepDays) * 86400)
            continue;
        QFile file(info.filePath());
        if (file.setPermissions(QFileDevice::WriteOwner) && !file.remove())
            qCDebug(lcTovel) << "remove file" << info.filePath() << " failed!";
    }
    return true;
}

QString Loger::folder() const
{
    // The separator at the end matters, since fileNameFor() joins folder and date without one.
    QString dir = QDir::toNativeSeparators(m_config.logDir);
    if (!dir.endsWith(QDir::separator()))
        dir += QDir::separator();
    return dir;
}

QString Loger::fileNameFor(int continuation) const
{
    // Zero gives the day's first file without a number; 2 gives "<day>_2_<name>". isOwnFile() has
    // to accept both forms.
    if (continuation <= 0)
        return QStringLiteral("%1%2_%3").arg(folder(), m_date, m_config.logName);
    return QStringLiteral("%1%2_%3_%4").arg(folder(), m_date).arg(continuation).arg(m_config.logName);
}

QString Loger::currentFilePath() const
{
    // m_filePath is set before opening is tried, so it alone does not prove that a file is open.
    return m_file.isOpen() ? m_filePath : QString();
}

bool Loger::CreateLogFile()
{
    const QString today = now().toString(QStringLiteral("yyyyMMdd"));
    bool dayChanged = false;
    if (today != m_date) {
        m_date = today;
        m_continuation = 0;
        dayChanged = true;
    }
    // Widened before multiplying: 2048 MiB is 2147483648 bytes, one more than a 32-bit int holds.
    const qint64 limit = qint64(m_config.maxSizeMiB) * 1048576;
    // The size is tested before the write, so the last line may carry a file past the limit.
    if (m_file.isOpen() && !dayChanged && m_file.size() < limit)
        return true;
    if (m_file.isOpen()) {
        m_stream.flush();
        m_file.close();
        // Only a full file counts up; a new day has just gone back to zero.
        if (!dayChanged)
            ++m_continuation;
    }
    const QString dir = folder();
    // A restart of the same day goes on in the first file below the limit.
    while (m_config.maxSizeMiB > 0 && QFileInfo(fileNameFor(m_continuation)).size() >= limit)
        ++m_continuation;
    m_filePath = fileNameFor(m_continuation);
    if (!QFileInfo(dir).isDir() && !QDir().mkpath(dir)) {
        // mkpath() keeps no error number: the folder's own mkdir() tells it.
        const int error = ::mkdir(QFile::encodeName(dir).constData(), 0755) == 0 ? 0 : errno;
        m_failure = SafeFile::writeFailure(m_filePath, error ? error : EIO);
        qCDebug(lcTovel).noquote() << m_failure;
        return false;
    }
    if (!SafeFile::openForAppending(&m_file, m_filePath, &m_failure)) {
        qCDebug(lcTovel).noquote() << m_failure;
        return false;
    }
    m_failure.clear();
    m_stream.setDevice(&m_file);
    // Set again after each setDevice(), so that the text does not depend on the locale's encoding.
    m_stream.setCodec("UTF-8");
    return true;
}

bool Loger::reopen()
{
    QMutexLocker locker(&m_mutex);
    return CreateLogFile();
}

bool Loger::SetLogLevel(LOG_LEVEL level)
{
    // The cast turns a negative level into a huge number, so one comparison limits it to 0..4.
    if (unsigned(level) < 5) {
        m_config.logLevel = level;
        return true;
    }
    m_errorMsg = QStringLiteral("LOG_ERR_LEVEL_RANGE");
    return false;
}

int Loger::writeLine(LOG_LEVEL level, const char *file, const char *func, int line, const QString &message)
{
    m_lastTime = now().toString(QStringLiteral("hh:mm:ss zzz"));
    // The message is filled in last, so a "%1" inside it stays as written.
    m_lastLine = QStringLiteral("time:[%1] level:[%2] file:[%3] func:[%4] lineNo:[%5] log:[%6]\n")
                     .arg(m_lastTime)
                     .arg(int(level))
                     .arg(QString::fromUtf8(file ? file : ""), QString::fromUtf8(func ? func : ""))
                     .arg(line)
                     .arg(message);
    if (m_config.echoToDebug)
        qCDebug(lcTovel).noquote() << m_lastLine;
    if (!CreateLogFile()) {
        qCDebug(lcTovel) << "获取日志文件实例失败！";
        return -1;
    }
    m_stream << m_lastLine;
    // Brings the line into the file at once and lets the next size test count it.
    m_stream.flush();
    return 0;
}

int Loger::writeFormatted(LOG_LEVEL level, const char *file, const char *func, int line, const char *format,
                          va_list args)
{
    if (!format || !*format)
        return -1;
    // A filtered message returns 0 like a written one; -1 is left for failures and empty input.
    if (level < m_config.logLevel)
        return 0;
    std::memset(m_buffer, 0, sizeof(m_buffer));
    // Text too long for the buffer is cut, which is not a negative result and so not an error.
    if (std::vsnprintf(m_buffer, sizeof(m_buffer), format, args) < 0)
        return -1;
    // The lookup uses the finished text, with its values already filled in; without a matching
    // translation it comes back unchanged.
    const QString message = QCoreApplication::translate("QObject", m_buffer);
    return writeLine(level, file, func, line, message);
}

int Loger::WriteLog(LOG_LEVEL level, const char *file, const char *func, int line, const char *format, ...)
{
    QMutexLocker locker(&m_mutex);
    va_list args;
    va_start(args, format);
    const int result = writeFormatted(level, file, func, line, format, args);
    va_end(args);
    return result;
}

int Loger::WriteLog(const char *file, const char *func, int line, const char *format, ...)
{
    QMutexLocker locker(&m_mutex);
    va_list args;
    va_start(args, format);
    // Passing the threshold itself as the level means the filter lets the message through.
    const int result = writeFormatted(m_config.logLevel, file, func, line, format, args);
    va_end(args);
    return result;
}

// The text is not treated as a format, so percent signs are harmless, and it is not translated.
int Loger::WriteLog(LOG_LEVEL level, const char *file, const char *func, int line, const QString &text)
{
    QMutexLocker locker(&m_mutex);
    if (text.isEmpty())
        return -1;
    if (level < m_config.logLevel)
        return 0;
    // Cut like a formatted message: at most 1023 bytes of UTF-8.
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > int(sizeof(m_buffer)) - 1)
        bytes.truncate(int(sizeof(m_buffer)) - 1);
    return writeLine(level, file, func, line, QString::fromUtf8(bytes));
}

int Loger::WriteLog(const char *file, const char *func, int line, const QString &text)
{
    return WriteLog(m_config.logLevel, file, func, line, text);
}

} // namespace Tovel
