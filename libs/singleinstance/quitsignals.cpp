#include "quitsignals.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcQuitSignals, "orvanta.quitsignals", QtWarningMsg)

namespace {

const int CaughtSignals[] = {SIGTERM, SIGINT, SIGHUP};
int g_pipe[2] = {-1, -1};
struct sigaction g_before[3];
bool g_caught[3] = {false, false, false};

extern "C" void onQuitSignal(int signal)
{
    const int saved = errno;
    const char number = char(signal);
    // A full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &number, 1);
    errno = saved;
}

void closePipe()
{
    for (int &fd : g_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

} // namespace

QuitSignals::QuitSignals(QObject *parent) : QObject(parent)
{
    if (g_pipe[0] >= 0) {
        qCWarning(lcQuitSignals) << "quit signals are caught already";
        return;
    }
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcQuitSignals) << "quit signals not caught:" << std::strerror(errno);
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    struct sigaction action{};
    action.sa_handler = &onQuitSignal;
    sigemptyset(&action.sa_mask);
    // Kept after the first one: a second quit signal (as `timeout` sends one
    // to the program and one to its group) is the same quit, never the
    // default action that would leave the channel and the lock behind.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i) {
        // A signal ignored by whoever started the program (nohup) stays so.
        if (::sigaction(CaughtSignals[i], nullptr, &g_before[i]) == 0 && g_before[i].sa_handler == SIG_IGN)
            continue;
        g_caught[i] = ::sigaction(CaughtSignals[i], &action, nullptr) == 0;
        if (!g_caught[i])
            qCWarning(lcQuitSignals) << "signal" << CaughtSignals[i] << "not caught:" << std::strerror(errno);
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readPipe);
}

QuitSignals::~QuitSignals()
{
    if (!m_notifier)
        return;
    for (int i = 0; i < 3; ++i) {
        if (g_caught[i])
            ::sigaction(CaughtSignals[i], &g_before[i], nullptr);
        g_caught[i] = false;
    }
    delete m_notifier;
    m_notifier = nullptr;
    closePipe();
}

void QuitSignals::readPipe()
{
    char numbers[16];
    ssize_t n;
    do {
        n = ::read(g_pipe[0], numbers, sizeof numbers);
    } while (n < 0 && errno == EINTR);
    for (ssize_t i = 0; i < n; ++i) {
        if (m_quitsApplication)
            quitApplication();
        emit received(int(numbers[i]));
    }
}

void QuitSignals::quitApplicationOnSignal()
{
    m_quitsApplication = true;
}

void QuitSignals::quitApplication()
{
    QCoreApplication::quit();
    // The application's loop clears a quit that came before it ran: asked
    // again until that loop has ended.
    if (m_quitAgain || !QCoreApplication::instance())
        return;
    m_quitAgain = new QTimer(this);
    m_quitAgain->setInterval(100);
    connect(m_quitAgain, &QTimer::timeout, this, [] { QCoreApplication::quit(); });
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, m_quitAgain, &QTimer::stop);
    m_quitAgain->start();
}
