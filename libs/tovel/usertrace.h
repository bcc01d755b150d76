#pragma once

#include <QObject>
#include <QString>
#include <QThread>

namespace Tovel {

struct GCTSUserDataLog
{
    QString operation;
    QString remarks;
    QString modular;
};

// Writes the user-operation trace, one line per operation, into
// "<application data>/TovelRC/log/yyyyMMdd_user.log" (the date of the first
// line of the process), and emits operation results.
class GUserDataLogUtilsMangerment : public QObject
{
    Q_OBJECT
public:
    static GUserDataLogUtilsMangerment *getInstance();
    // Deletes the instance; the next getInstance() makes a new one.
    static void releaseInstance();

    void uploadUserTraceInfo(const GCTSUserDataLog &record);
    void uploadTraceInfo(const QString &operation, const QString &remarks, const QString &modular);
    void uploadUserResultTraceInfo(const QString &text, bool failed);
    QString getFileVersion(const QString &file) const;

    QString traceFilePath() const { return m_path; }
    // Forgets the fixed path, so that the next line fixes it again (tests).
    void resetPathForTesting() { m_path.clear(); }

signals:
    void sigUserDataLogOut(const QString &text);
    void sigUserDataResultLogOut(const QString &text, bool failed);

private:
    GUserDataLogUtilsMangerment() = default;
    QString m_path;
};

// What the rest of the plug-in calls; the status bar listens to its signals.
class GUserDataLogUtils : public QObject
{
    Q_OBJECT
public:
    static GUserDataLogUtils *getInstance();
    // Deletes this and the manager's instance, before the library that holds
    // their code is unloaded.
    static void releaseInstances();

    static void uploadUserTraceInfo(const QString &operation, const QString &remarks, const QString &modular);
    static void uploadUserTraceInfo(const GCTSUserDataLog &record);
    static void uploadUserResultTraceInfo(const QString &text, bool failed);

signals:
    void sigUserDataLogOut(const QString &text);
    void sigUserDataResultLogOut(const QString &text, bool failed);

private:
    GUserDataLogUtils() = default;
    static void relay();
};

// Base of the plug-in's worker threads.
class GThread : public QThread
{
    Q_OBJECT
public:
    explicit GThread(QObject *parent = nullptr);
    ~GThread() override;

    void stopRuning();
    void uploadErrorInfo(const QString &error);

protected:
    void run() override;
    virtual void runTask() = 0;
    virtual void setThreadName();

private:
    QString m_runCrashed;
    QString m_stopCrashed;
};

} // namespace Tovel
