#pragma once

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QString>
#include <QTextStream>

#include <functional>

namespace Tovel {

enum LOG_LEVEL : int { LOG_LEVEL_0 = 0, LOG_LEVEL_1, LOG_LEVEL_2, LOG_LEVEL_3, LOG_LEVEL_4 };

struct LOG_CONFIG_INFO
{
    QString logDir;
    QString logName;
    LOG_LEVEL logLevel = LOG_LEVEL_0;
    int maxSizeMiB = 30;
    int echoToDebug = 1;
    unsigned int logLength = 1024;
    int keepDays = 3;
};

// The plug-in's daily log file: "<folder>/yyyyMMdd_<name>", continued in
// "yyyyMMdd_N_<name>" once a file reaches the size limit. Configuring it
// deletes its own files older than the days to keep, and nothing else.
class Loger
{
public:
    static Loger &GetLoger();

    bool InitLogInfo(const LOG_CONFIG_INFO &config);
    bool DeleteOverLogFile();
    bool CreateLogFile();

    // The format forms take printf formats written in the code; outside text
    // goes through the QString forms only.
    int WriteLog(LOG_LEVEL level, const char *file, const char *func, int line, const char *format, ...)
        __attribute__((format(printf, 6, 7)));
    int WriteLog(const char *file, const char *func, int line, const char *format, ...)
        __attribute__((format(printf, 5, 6)));
    int WriteLog(LOG_LEVEL level, const char *file, const char *func, int line, const QString &text);
    int WriteLog(const char *file, const char *func, int line, const QString &text);

    LOG_LEVEL GetLogLevel() const { return m_config.logLevel; }
    bool SetLogLevel(LOG_LEVEL level);
    unsigned int GetLogLength() const { return m_config.logLength; }
    void SetLogLength(unsigned int length) { m_config.logLength = length; }
    QString GetErrorMsg() const { return m_errorMsg; }
    void SetErrorMsg(const QString &text) { m_errorMsg = text; }

    // The open file's path; empty when none is open.
    QString currentFilePath() const;
    // The file the log is to go to, open or not.
    QString intendedFilePath() const { return m_filePath; }
    // Why the last try to open the file failed, in the language installed
    // then; empty while a file is open.
    QString failure() const { return m_failure; }
    // Opens the file again when none is open; false with failure() set.
    bool reopen();
    // Date and age come from here, so that tests can cross midnight.
    void setClock(std::function<QDateTime()> clock);
    // Back to the constructor's configuration, file closed (tests).
    void resetForTesting();

private:
    Loger();
    ~Loger();
    Loger(const Loger &) = delete;
    Loger &operator=(const Loger &) = delete;

    int writeLine(LOG_LEVEL level, const char *file, const char *func, int line, const QString &message);
    int writeFormatted(LOG_LEVEL level, const char *file, const char *func, int line, const char *format,
                       va_list args);
    QString folder() const;
    QString fileNameFor(int continuation) const;
    bool isOwnFile(const QString &name) const;
    QDateTime now() const;

    LOG_CONFIG_INFO m_config;
    QFile m_file;
    // A file opened from its descriptor knows no name of its own.
    QString m_filePath;
    QTextStream m_stream;
    QMutex m_mutex;
    QString m_date;
    int m_continuation = 0;
    QString m_errorMsg;
    QString m_failure;
    QString m_lastLine;
    QString m_lastTime;
    char m_buffer[1024];
    std::function<QDateTime()> m_clock;
};

} // namespace Tovel

#define TOVEL_LOG(level, ...) Tovel::Loger::GetLoger().WriteLog(level, __FILE__, __func__, __LINE__, __VA_ARGS__)
