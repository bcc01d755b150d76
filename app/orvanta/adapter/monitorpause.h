#pragma once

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
};
