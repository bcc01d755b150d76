#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalSocket;
class QTimer;

// Starts the monitoring server WatchServer, found beside the main program.
// A running server is first asked to quit through its single-instance
// channel and its lock awaited; the new one is started without a shell, and
// the start counts as done once the monitoring socket accepts a connection,
// within 30 s. Nothing here waits on the calling thread: the outcome comes
// as signal_finished. The waits follow the program's time scale.
class ProcessInitiation : public QObject
{
    Q_OBJECT
public:
    static ProcessInitiation *instance();
    static void releaseinstance();

    // Begins a start of the server; false when one is already under way.
    // The relative path of the server's bundle names the program; only its
    // base name counts, the program is looked for beside this one.
    bool startMonitorSever(const QString &relativePath);
    bool isStarting() const { return m_stage != Idle; }

    // Where the server program is (beside this program unless set) and the
    // names of its single-instance key and its socket.
    void setServerProgram(const QString &program) { m_program = program; }
    QString serverProgram() const;
    void setServerKey(const QString &key) { m_key = key; }
    void setServerName(const QString &name) { m_serverName = name; }
    void setArguments(const QStringList &arguments) { m_arguments = arguments; }

    static constexpr int QuitWaitMs = 10000;
    static constexpr int StartWaitMs = 30000;
    static constexpr int PollMs = 100;

signals:
    void signal_finished(bool ok, const QString &reason);

private:
    enum Stage { Idle, WaitingForQuit, WaitingForSocket };

    ProcessInitiation();
    ~ProcessInitiation() override;
    void poll();
    void launch();
    void finish(bool ok, const QString &reason);
    static int scaled(int ms);

    static ProcessInitiation *s_instance;
    Stage m_stage = Idle;
    QString m_program;
    QString m_baseName = QStringLiteral("WatchServer");
    QString m_key = QStringLiteral("THISISMONITORSERVER");
    QString m_serverName = QStringLiteral("kivoVigilSver2.0");
    QStringList m_arguments;
    QTimer *m_timer = nullptr;
    QLocalSocket *m_probe = nullptr;
    QString m_failure;
    qint64 m_deadline = 0;
    qint64 m_started = 0;
};
