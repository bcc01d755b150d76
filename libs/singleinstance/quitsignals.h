#pragma once

#include "singleinstance_export.h"

#include <QObject>

class QSocketNotifier;
class QTimer;

// Turns SIGTERM, SIGINT and SIGHUP into a signal of the event loop, so that a
// program ended that way quits its loop and runs its usual end: its servers
// close and take their socket files with them. The handler only writes the
// signal's number to a pipe, for every signal that comes: a second one is
// the same quit (SIGKILL ends a program that no longer answers). One object
// per process.
class SINGLEINSTANCE_EXPORT QuitSignals : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

    // False when the pipe or a handler could not be set up (the reason is
    // logged); the signals then end the program as before.
    bool isActive() const { return m_notifier != nullptr; }

    // From now on a caught signal quits the application's event loop. A
    // signal that comes while the program still starts (in a loop of its
    // own before the application's runs) quits that loop, and the
    // application's as soon as it runs.
    void quitApplicationOnSignal();
    // Quits the application's event loop in the same way (for other ways to
    // end the program, as a quit message).
    void quitApplication();

signals:
    void received(int signal);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_quitAgain = nullptr;
    bool m_quitsApplication = false;
};
