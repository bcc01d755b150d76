#pragma once

#include "singleinstance.h"

#include <QApplication>

#include <functional>
#include <memory>

class MainWindow;
class QKeyEvent;
class QuitSignals;
class SingleInstance;

// The tool's application object: owns the main window and takes every key
// press but digits, Backspace and Delete away from the widgets, handing it
// to the key dispatcher instead.
class Application : public QApplication
{
    Q_OBJECT
public:
    // With `singleInstance` false no instance lock is taken (tests).
    // `beforeWindow` runs once the application exists and before the main
    // window is built: fonts added there are the ones its texts take.
    Application(int &argc, char **argv, bool singleInstance = true,
                const std::function<void()> &beforeWindow = {});
    ~Application() override;

    bool notify(QObject *receiver, QEvent *event) override;
    static bool keyNumberPress(QKeyEvent *event);

    // False when another instance runs; it was asked to come to the front.
    // Or, with startError() set, when the instance lock could not be taken.
    bool isPrimary() const { return m_mainWindow != nullptr; }
    QString startError() const { return m_startError; }
    // Why the instance lock could not be taken, when it was the lock file.
    SingleInstance::LockFailure lockFailure() const
    {
        return m_instance ? m_instance->lockFailure() : SingleInstance::LockFailure::None;
    }
    MainWindow *mainWindow() const { return m_mainWindow.get(); }

    // Translation file for the command line's first argument.
    static QString translationFileFor(const QStringList &arguments);
    // Loads and installs the translation; false when there is none.
    bool installTranslation();
    // Creates the background picture folder when it is missing.
    static void ensureBackgroundFolder();
    // Tells the user why the tool cannot start (the instance lock could not
    // be taken): started from the main program, no terminal shows it. A
    // refused folder of the local sockets or a lock file that cannot be made
    // is told in the tool's language; anything else as reason says it.
    static void tellRefusedStart(const QString &reason,
                                 SingleInstance::LockFailure failure = SingleInstance::LockFailure::None);

    static constexpr const char *InstanceKey = "THISISKIVOTESTTOOL";

signals:
    void signal_keyPress(QKeyEvent *keyEvent);

private:
    std::unique_ptr<QuitSignals> m_quitSignals;
    std::unique_ptr<SingleInstance> m_instance;
    QString m_startError;
    std::unique_ptr<MainWindow> m_mainWindow;
};
