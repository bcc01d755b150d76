#pragma once

#include <csignal>

// SIGINT, SIGHUP and SIGTERM at their default actions while it lives, as a
// program started from a terminal has them, for this process and every
// program it starts. A background start or nohup leaves some of them
// ignored, and the programs rightly keep them so.
class QuitSignalDefaults
{
public:
    QuitSignalDefaults()
    {
        struct sigaction byDefault{};
        byDefault.sa_handler = SIG_DFL;
        sigemptyset(&byDefault.sa_mask);
        for (int i = 0; i < Count; ++i)
            m_set[i] = ::sigaction(Signals[i], &byDefault, &m_before[i]) == 0;
    }
    ~QuitSignalDefaults()
    {
        for (int i = 0; i < Count; ++i)
            if (m_set[i])
                ::sigaction(Signals[i], &m_before[i], nullptr);
    }
    QuitSignalDefaults(const QuitSignalDefaults &) = delete;
    QuitSignalDefaults &operator=(const QuitSignalDefaults &) = delete;

    bool isSet() const { return m_set[0] && m_set[1] && m_set[2]; }

private:
    static constexpr int Count = 3;
    static constexpr int Signals[Count] = {SIGINT, SIGHUP, SIGTERM};
    struct sigaction m_before[Count]{};
    bool m_set[Count]{};
};
