#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

// Pauses the monitoring server's data sending around device operations.
// Pauses nest: the first pause sends "StopMonitorDataSend", the last resume
// "ResumeMonitorDataSend". The texts reach the monitoring server through a
// writer (the shared signalling file); without one they are only logged.
class MonitorPause
{
public:
    using Writer = std::function<bool(const QString &text)>;

    static constexpr const char *StopText = "StopMonitorDataSend";
    static constexpr const char *ResumeText = "ResumeMonitorDataSend";

    static MonitorPause &instance();

    void setWriter(Writer writer);
    void pause();
    // A resume without a pause does nothing.
    void resume();
    int depth() const { return m_depth; }

    // A window that keeps the monitoring paused while it is open names
    // itself, so that a monitoring read asked meanwhile can say why it is
    // not served and bring that window forward, instead of waiting unseen.
    struct Holder
    {
        std::function<QString()> name; // the window's title, in the current language
        std::function<void()> bringForward;
    };
    void setHolder(const void *owner, Holder holder);
    void clearHolder(const void *owner);
    // The window that holds a pause now (the latest named), or null.
    const Holder *holder() const;

    // Pauses for its lifetime, so that every ending path resumes.
    class Scope
    {
    public:
        explicit Scope(MonitorPause &pause = MonitorPause::instance());
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        MonitorPause &m_pause;
    };

private:
    void write(const QString &text);

    Writer m_writer;
    int m_depth = 0;
    QList<QPair<const void *, Holder>> m_holders;
};
