#pragma once

#include "monitorwatch_export.h"

#include <QObject>
#include <QString>

class QFileSystemWatcher;

// The shared folder holds the signalling files and the plug-in's
// configuration file. It is private to the user (mode 0700, owned by the
// user, not a symbolic link), so no other account can forge a request.
namespace SignalFiles {

// The folder, with a trailing separator; created on demand. Empty when it
// cannot be made private (a symbolic link, another owner, no permission).
MONITORWATCH_EXPORT QString folderPath();
// folderPath() + "TovelConfigFile.xml"; empty when the folder is unusable.
MONITORWATCH_EXPORT QString tovelConfigFilePath();
// Replaces the file's content atomically. False when the file lies outside a
// usable folder, is a symbolic link or cannot be written.
MONITORWATCH_EXPORT bool writeText(const QString &path, const QString &text);
// The file's text, trimmed; empty when missing, a symbolic link or too long
// to be a signal.
MONITORWATCH_EXPORT QString readText(const QString &path);
// Tests point the folder elsewhere; an empty path returns to the default.
MONITORWATCH_EXPORT void setFolderForTesting(const QString &folder);

} // namespace SignalFiles

// Pauses and resumes the monitoring server's polling.
struct MONITORWATCH_EXPORT MonitorConfig
{
    static constexpr const char *StopText = "StopMonitorDataSend";
    static constexpr const char *ResumeText = "ResumeMonitorDataSend";
    static QString getMonitorConfigFilePath();
    static bool writeMonitorConfig(const QString &path, const QString &text);
    // A pause the file still holds from a program that ended without its
    // resume (it crashed or was killed) is withdrawn: the main program calls
    // this as it starts, holding no pause yet. False when that write fails.
    static bool withdrawLeftPause(const QString &path);
};

// The plug-in's signalling file: the host asks it to write its saved
// parameters ("ResumeTovelDataSend") and closes the exchange ("StopTovelDataSend").
struct MONITORWATCH_EXPORT TovelConfig
{
    static constexpr const char *ResumeText = "ResumeTovelDataSend";
    static constexpr const char *StopText = "StopTovelDataSend";
    static QString getTovelConfigFilePath();
    static bool writeTovelConfig(const QString &path, const QString &text);
};

// The main program's signalling file: the plug-in's outcome.
struct MONITORWATCH_EXPORT OrvantaConfig
{
    static constexpr const char *DoneText = "ResumeOrvantaDataSend";
    static constexpr const char *FailText = "TovelSendFail";
    static QString getOrvantaConfigFilePath();
    static bool writeOrvantaConfig(const QString &path, const QString &text);
};

// The device the host wants the plug-in to write: "[" model "," port "]".
struct MONITORWATCH_EXPORT DeviceInfoConfig
{
    static QString getDeviceInfoFilePath();
    static bool writeDeviceInfoConfig(const QString &path, const QString &text);
    // The name one caller of the host uses for the same write.
    static bool writeMonitorConfig(const QString &path, const QString &text)
    {
        return writeDeviceInfoConfig(path, text);
    }
};

// Watches one signalling file and hands every text written into it to
// textWritten(). Writers replace the file by renaming a new one over it, so
// the folder is watched as well and the file taken up again. Several events
// of one write are delivered as one.
class MONITORWATCH_EXPORT SignalFileWatcher : public QObject
{
    Q_OBJECT
public:
    explicit SignalFileWatcher(QObject *parent = nullptr);
    ~SignalFileWatcher() override;

    // Starts watching; false when the path is empty or its folder missing.
    bool watcherFile(const QString &path);
    QString watchedPath() const { return m_path; }

signals:
    void textWritten(const QString &text);

protected:
    // The text already in the file when watching starts is handed on too
    // (after the call returns): it is a state, not a one-off request.
    void setTakesStandingText(bool takes) { m_takesStandingText = takes; }

private:
    void changed();
    void deliver();
    // Identity of one write of the file (inode, time, size); empty when absent.
    QByteArray writeStamp() const;

    QFileSystemWatcher *m_watcher = nullptr;
    QString m_path;
    // The folder is watched too, so other files' writes wake us: only a new
    // write of our own file is delivered.
    QByteArray m_lastStamp;
    bool m_pending = false;
    bool m_takesStandingText = false;
};

// "StopMonitorDataSend" gives true, "ResumeMonitorDataSend" false. A pause
// asked for before the watching began holds as well: a monitoring server
// started while the cards are being written waits for the resume.
class MONITORWATCH_EXPORT MonitorWatcher : public SignalFileWatcher
{
    Q_OBJECT
public:
    explicit MonitorWatcher(QObject *parent = nullptr);
signals:
    void siganl_stopMonitor(bool stop);
};

// "ResumeTovelDataSend" gives true, "StopTovelDataSend" false.
class MONITORWATCH_EXPORT TovelWatcher : public SignalFileWatcher
{
    Q_OBJECT
public:
    explicit TovelWatcher(QObject *parent = nullptr);
signals:
    void siganl_stopMonitor(bool resume);
};

// Any non-empty text: the device information the host wrote.
class MONITORWATCH_EXPORT DeviceInfoWatcher : public SignalFileWatcher
{
    Q_OBJECT
public:
    explicit DeviceInfoWatcher(QObject *parent = nullptr);
signals:
    void signal_dataChanged(const QString &text);
};

// The plug-in's outcome: "ResumeOrvantaDataSend" gives 0 (done),
// "TovelSendFail" 2 (failed).
class MONITORWATCH_EXPORT OrvantaWatcher : public SignalFileWatcher
{
    Q_OBJECT
public:
    static constexpr quint8 Done = 0;
    static constexpr quint8 DeviceInfoAsked = 1;
    static constexpr quint8 Failed = 2;
    explicit OrvantaWatcher(QObject *parent = nullptr);
signals:
    void signal_tovelSendResults(quint8 code);
};
