/*
 * Records user operations in a dated text file, passes operation results on as signals and gives
 * worker threads a common run and stop sequence. Callers use the static methods of the facade,
 * which connects the manager's signals to its own and then hands the call to the manager. Both
 * objects are made on demand and share one mutex with the flag that says whether they are
 * connected. releaseInstances() deletes both, so a listener has to connect anew to the next
 * facade.
 */
#include "usertrace.h"
#include "tovellog.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>

#include <exception>
#include <safefile.h>

namespace Tovel {

namespace {
// Keeps lines written by several threads apart. It is separate from the instance mutex, so a slow
// file write does not hold up getInstance().
QMutex &traceMutex()
{
    static QMutex mutex;
    return mutex;
}

// Made on first use and deleted by releaseInstances(), which the plug-in's
// Release() calls: a host may unload the library and load it again.
QMutex &instanceMutex()
{
    static QMutex mutex;
    return mutex;
}
GUserDataLogUtilsMangerment *g_manager = nullptr;
GUserDataLogUtils *g_facade = nullptr;
bool g_relayed = false;
} // namespace

GUserDataLogUtilsMangerment *GUserDataLogUtilsMangerment::getInstance()
{
    QMutexLocker locker(&instanceMutex());
    if (!g_manager)
        g_manager = new GUserDataLogUtilsMangerment;
    return g_manager;
}

void GUserDataLogUtilsMangerment::releaseInstance()
{
    QMutexLocker locker(&instanceMutex());
    // Deleting the sender also removes its signal connections, hence the reset of the flag below.
    delete g_manager;
    g_manager = nullptr;
    // A new manager is relayed again.
    g_relayed = false;
}

void GUserDataLogUtilsMangerment::uploadUserTraceInfo(const GCTSUserDataLog &record)
{
    qCDebug(lcTovel) << "GUserDataLogUtilsMangerment::uploadUserTraceInfo enter";
    if (m_path.isEmpty()) {
        // In the user's own data folder, never in the program folder.
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/TovelRC/log/");
        m_path = folder + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("_user.log");
    }
    // The arg() call with several strings replaces all markers in one pass, so a "%2" inside the
    // operation text is kept as it is.
    const QString text = QStringLiteral("operation=%1 remarks=%2 modular=%3")
                             .arg(record.operation, record.remarks, record.modular);
    const QString line = QStringLiteral("[%1]%2\r\n")
                             .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")), text);
    qCDebug(lcTovel).noquote() << line;
    QMutexLocker locker(&traceMutex());
    // Opening a file does not create its folder, so the folder has to exist first. If opening
    // fails, the line is dropped and the caller is not told.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QFile file;
    if (SafeFile::openForAppending(&file, m_path)) {
        file.write(line.toUtf8());
        file.flush();
        file.close();
    }
    qCDebug(lcTovel) << "GUserDataLogUtilsMangerment::uploadUserTraceInfo out";
}

void GUserDataLogUtilsMangerment::uploadTraceInfo(const QString &operation, const QString &remarks,
                                                  const QString &modular)
{
    uploadUserTraceInfo(GCTSUserDataLog{operation, remarks, modular});
    qCDebug(lcTovel) << "GUserDataLogUtilsMangerment::uploadManualTraceInfo";
}

// Emits only and writes nothing to the trace file.
void GUserDataLogUtilsMangerment::uploadUserResultTraceInfo(const QString &text, bool failed)
{
    qCDebug(lcTovel) << "GUserDataLogUtilsMangerment::uploadUserResultTraceInfo enter";
    emit sigUserDataResultLogOut(text, failed);
}

QString GUserDataLogUtilsMangerment::getFileVersion(const QString &) const
{
    return QString();
}

GUserDataLogUtils *GUserDataLogUtils::getInstance()
{
    QMutexLocker locker(&instanceMutex());
    if (!g_facade)
        g_facade = new GUserDataLogUtils;
    return g_facade;
}

void GUserDataLogUtils::releaseInstances()
{
    // Called before the lock is taken: it locks the same mutex, which is not recursive, and would
    // otherwise wait forever.
    GUserDataLogUtilsMangerment::releaseInstance();
    QMutexLocker locker(&instanceMutex());
    delete g_facade;
    g_facade = nullptr;
    g_relayed = false;
}

void GUserDataLogUtils::relay()
{
    // Both instances are fetched before the lock below, because getInstance() takes that mutex
    // itself.
    auto *manager = GUserDataLogUtilsMangerment::getInstance();
    auto *facade = getInstance();
    {
        QMutexLocker locker(&instanceMutex());
        // Tested and set under one lock, so a single caller makes the connections; a second set
        // would deliver each signal twice.
        if (g_relayed)
            return;
        g_relayed = true;
    }
    QObject::connect(manager, &GUserDataLogUtilsMangerment::sigUserDataLogOut, facade,
                     &GUserDataLogUtils::sigUserDataLogOut);
    QObject::connect(manager, &GUserDataLogUtilsMangerment::sigUserDataResultLogOut, facade,
                     &GUserDataLogUtils::sigUserDataResultLogOut);
}

void GUserDataLogUtils::uploadUserTraceInfo(const QString &operation, const QString &remarks,
                                            const QString &modular)
{
    uploadUserTraceInfo(GCTSUserDataLog{operation, remarks, modular});
}

void GUserDataLogUtils::uploadUserTraceInfo(const GCTSUserDataLog &record)
{
    relay();
    GUserDataLogUtilsMangerment::getInstance()->uploadUserTraceInfo(record);
}

void GUserDataLogUtils::uploadUserResultTraceInfo(const QString &text, bool failed)
{
    // Has to come first, or a result emitted by a new manager would not reach the facade's
    // listeners.
    relay();
    GUserDataLogUtilsMangerment::getInstance()->uploadUserResultTraceInfo(text, failed);
}

GThread::GThread(QObject *parent)
    : QThread(parent),
      m_runCrashed(QString::fromLocal8Bit("线程执行崩溃")),
      m_stopCrashed(QString::fromLocal8Bit("线程终止崩溃"))
{
}

GThread::~GThread()
{
    // Qt aborts the program when a QThread is destroyed while its thread still runs, hence the
    // wait.
    stopRuning();
}

// Subclasses put their work in runTask(). An exception leaving a thread's run function would end
// the whole program, so it stops here and is reported.
void GThread::run()
{
    try {
        setThreadName();
        runTask();
    } catch (const std::exception &) {
        uploadErrorInfo(m_runCrashed);
    } catch (...) {
        uploadErrorInfo(m_runCrashed);
    }
}

void GThread::setThreadName()
{
    setObjectName(QString::fromLatin1(metaObject()->className()));
}

void GThread::stopRuning()
{
    // Asked to stop and waited for; never terminated.
    try {
        if (isRunning()) {
            // This only sets a flag. runTask() has to poll isInterruptionRequested() or finish by
            // itself, otherwise wait() blocks without limit.
            requestInterruption();
            wait();
        }
    } catch (...) {
        uploadErrorInfo(m_stopCrashed);
    }
}

void GThread::uploadErrorInfo(const QString &error)
{
    // The class name stands in while setThreadName() has not yet run.
    const QString name = objectName().isEmpty() ? QString::fromLatin1(metaObject()->className()) : objectName();
    qCDebug(lcTovel) << name << error;
}

} // namespace Tovel
