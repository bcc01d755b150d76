#include "usertrace.h"
#include "tovellog.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>

#include <exception>

namespace Tovel {

namespace {
QMutex &traceMutex()
{
    static QMutex mutex;
    return mutex;
}
} // namespace

GUserDataLogUtilsMangerment *GUserDataLogUtilsMangerment::getInstance()
{
    static GUserDataLogUtilsMangerment *instance = new GUserDataLogUtilsMangerment;
    return instance;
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
    const QString text = QStringLiteral("operation=%1 remarks=%2 modular=%3")
                             .arg(record.operation, record.remarks, record.modular);
    const QString line = QStringLiteral("[%1]%2\r\n")
                             .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")), text);
    qCDebug(lcTovel).noquote() << line;
    QMutexLocker locker(&traceMutex());
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QFile file(m_path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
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
    static GUserDataLogUtils *instance = new GUserDataLogUtils;
    return instance;
}

void GUserDataLogUtils::relay()
{
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    auto *manager = GUserDataLogUtilsMangerment::getInstance();
    auto *facade = getInstance();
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
    stopRuning();
}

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
            requestInterruption();
            wait();
        }
    } catch (...) {
        uploadErrorInfo(m_stopCrashed);
    }
}

void GThread::uploadErrorInfo(const QString &error)
{
    const QString name = objectName().isEmpty() ? QString::fromLatin1(metaObject()->className()) : objectName();
    qCDebug(lcTovel) << name << error;
}

} // namespace Tovel
