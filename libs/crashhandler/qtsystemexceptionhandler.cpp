/*
 * Writes a report when the process dies of a fatal signal, then runs a separate crash program on
 * it. Ordinary code keeps the texts in one process-wide store, and each change to them rebuilds
 * encoded bytes and an argument list, published through plain global pointers. The signal handler
 * reads just those pointers, writes the file with low-level calls, starts the helper, waits for it
 * and lets the signal finish the process. Constructing the object fills the store first and
 * installs the handlers last.
 */
#include "qtsystemexceptionhandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

const int FatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// Prepared texts; rebuilt on the main thread only.
struct Prepared
{
    QDateTime startTime;
    QString pluginsText;
    QString buildVersion;
    QString crashHandler;
    QString reportFile;
    QString programVersion;

    QByteArray reportFileBytes;
    QByteArray crashHandlerBytes;
    QByteArray header; // "program ...\nversion ...\n"
    // Owns the bytes that argv points into; neither may change without the other being rebuilt.
    std::vector<QByteArray> argStorage;
    std::vector<char *> argv;
};

// Never destroyed: a crash while the program ends (in a destructor run after
// main, or on a thread still running then) still finds the report's path.
Prepared &prepared()
{
    static Prepared *const p = new Prepared;
    return *p;
}

// Read by the handler: plain pointers into the prepared storage.
const char *volatile g_reportFile = nullptr;
// Null until the first rebuild, so the handler tests the pointers before using them.
const char *volatile g_crashHandler = nullptr;
const char *volatile g_header = nullptr;
volatile size_t g_headerLength = 0;
char *const *volatile g_argv = nullptr;
bool g_installed = false;
// Kept for the life of the process, as the handlers are.
char *g_altStack = nullptr;

// Does the encoding and allocating ahead of time, because neither belongs in a signal handler. It
// has to run after every change to the stored texts; otherwise the report and the helper's
// arguments keep the old values.
void rebuild()
{
    Prepared &p = prepared();
    p.reportFileBytes = QFile::encodeName(p.reportFile);
    p.crashHandlerBytes = QFile::encodeName(p.crashHandler);
    p.header = "program " + QFile::encodeName(QCoreApplication::applicationFilePath()) + "\nversion "
               + p.programVersion.toUtf8() + "\nstarted " + QByteArray::number(p.startTime.toSecsSinceEpoch())
               + "\n";
    // The order is the helper's command line: its own path as argument 0, then report file, start
    // time in seconds, application name, version, plugins, build version and program path.
    p.argStorage = {p.crashHandlerBytes,
                    p.reportFileBytes,
                    QByteArray::number(p.startTime.toSecsSinceEpoch()),
                    QCoreApplication::applicationName().toUtf8(),
                    QCoreApplication::applicationVersion().toUtf8(),
                    p.pluginsText.toUtf8(),
                    p.buildVersion.toUtf8(),
                    QFile::encodeName(QCoreApplication::applicationFilePath())};
    p.argv.clear();
    // The loop variable must be a reference: data() then points into argStorage itself, not into a
    // copy that ends with each pass.
    for (QByteArray &arg : p.argStorage)
        p.argv.push_back(arg.data());
    // execv finds the end of the list by this null.
    p.argv.push_back(nullptr);

    // Published last, once the arrays and vectors have stopped moving their data.
    g_reportFile = p.reportFileBytes.constData();
    g_crashHandler = p.crashHandlerBytes.constData();
    g_header = p.header.constData();
    g_headerLength = size_t(p.header.size());
    g_argv = p.argv.data();
}

void writeAll(int fd, const char *text, size_t length)
{
    while (length > 0) {
        // write may take only part of the text, so the loop goes on from where it stopped; an
        // error or a zero result drops the rest.
        const ssize_t n = ::write(fd, text, length);
        if (n <= 0)
            return;
        text += n;
        length -= size_t(n);
    }
}

void writeText(int fd, const char *text)
{
    writeAll(fd, text, std::strlen(text));
}

// Formats by hand because the printf family is not async-signal-safe. Digits come out lowest first
// and are then reversed: -305 is gathered as 5, 0, 3, - and written as "-305".
void writeNumber(int fd, long long value)
{
    char digits[24];
    int i = 0;
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also handles the smallest long long, whose positive value
    // does not fit the signed type.
    unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    // Runs at least once, so that zero gives "0".
    do {
        digits[i++] = char('0' + v % 10);
        v /= 10;
    } while (v != 0 && i < 22);
    if (negative)
        digits[i++] = '-';
    char out[24];
    for (int k = 0; k < i; ++k)
        out[k] = digits[i - 1 - k];
    writeAll(fd, out, size_t(i));
}

void onFatalSignal(int signal)
{
    // The helper is started only if the report file could be opened.
    bool written = false;
    if (g_reportFile) {
        const int fd = ::open(g_reportFile, O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            writeText(fd, "signal ");
            writeNumber(fd, signal);
            writeText(fd, "\ntime ");
            writeNumber(fd, static_cast<long long>(::time(nullptr)));
            writeText(fd, "\n");
            if (g_header)
                writeAll(fd, g_header, g_headerLength);
            writeText(fd, "backtrace:\n");
            void *frames[64];
            const int count = ::backtrace(frames, 64);
            ::backtrace_symbols_fd(frames, count, fd);
            ::close(fd);
            written = true;
        }
    }
    // Checking first avoids a fork when the helper is not there or cannot be executed.
    if (written && g_crashHandler && g_argv && ::access(g_crashHandler, X_OK) == 0) {
        const pid_t child = ::fork();
        // If execv returns, it failed; _exit then leaves the child without running the parent's
        // exit handlers or static destructors.
        if (child == 0) {
            ::execv(g_crashHandler, g_argv);
            ::_exit(127);
        }
        if (child > 0) {
            int status = 0;
            // Waits until the helper ends, so the crashed process stays until then; a wait
            // interrupted by another signal is repeated.
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
        }
    }
    // The handler was reset on entry: the signal now ends the process.
    ::raise(signal);
}

void install()
{
    // Handlers are process-wide, so a second object only refreshes the prepared texts.
    if (g_installed)
        return;
    g_installed = true;
    // The first backtrace loads the unwinder; not inside the handler.
    void *frames[4];
    ::backtrace(frames, 4);

    // A separate stack lets the handler run after a stack overflow, when the normal one has no
    // room. It is registered for the calling thread.
    const size_t stackSize = size_t(SIGSTKSZ) * 4;
    g_altStack = new char[stackSize];
    stack_t stack{};
    stack.ss_sp = g_altStack;
    stack.ss_size = stackSize;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action{};
    action.sa_handler = &onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (int signal : FatalSignals)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

QtSystemExceptionHandler::QtSystemExceptionHandler(const QString &programPath, const QString &dumpPath)
{
    // The folder must exist beforehand, since open in the handler creates the file but no folders.
    QDir().mkpath(dumpPath);
    Prepared &p = prepared();
    // A fresh UUID gives each constructed object its own report name, so earlier reports are not
    // overwritten.
    p.reportFile = dumpPath + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces)
                   + QStringLiteral(".dmp");
    p.programVersion = QCoreApplication::applicationVersion();
    init(programPath);
    install();
}

// Leaves the handlers and prepared texts in place; they serve the process, not this object.
QtSystemExceptionHandler::~QtSystemExceptionHandler() = default;

void QtSystemExceptionHandler::init(const QString &programPath)
{
    Prepared &p = prepared();
    p.startTime = QDateTime::currentDateTime();
    // Replaces any path set earlier through setCrashHandlerPath.
    p.crashHandler = crashReportProgram(programPath);
    rebuild();
}

QString QtSystemExceptionHandler::crashReportProgram(const QString &programFolder)
{
    // A build tree has the device descriptions copied beside its programs;
    // an installed program's folder (/usr/bin) is shared with every other
    // package, so there only the private library folder counts.
    const QString folder = QFileInfo(programFolder + QStringLiteral("/Devices")).isDir()
                               ? programFolder
                               : programFolder + QStringLiteral("/../") + QStringLiteral(ORVANTA_PRIVATE_LIBDIR);
    // cleanPath resolves the ".." in the text alone: /usr/bin/../x/crashhandler becomes
    // /usr/x/crashhandler.
    return QDir::cleanPath(folder + QStringLiteral("/crashhandler"));
}

void QtSystemExceptionHandler::setPlugins(const QStringList &plugins)
{
    // Plugins a and b become "{a,b}", and an empty list "{}"; plugins() returns this joined text,
    // not the list.
    prepared().pluginsText = QStringLiteral("{%1}").arg(plugins.join(QLatin1Char(',')));
    rebuild();
}

QString QtSystemExceptionHandler::plugins()
{
    return prepared().pluginsText;
}

void QtSystemExceptionHandler::setBuildVersion(const QString &version)
{
    // Reaches the helper as an argument only; the report's header carries the program version
    // instead.
    prepared().buildVersion = version;
    rebuild();
}

QString QtSystemExceptionHandler::buildVersion()
{
    return prepared().buildVersion;
}

void QtSystemExceptionHandler::setCrashHandlerPath(const QString &path)
{
    // Not checked here; whether the program can be executed is tested at the time of a crash.
    prepared().crashHandler = path;
    rebuild();
}

QString QtSystemExceptionHandler::crashHandlerPath()
{
    return prepared().crashHandler;
}

QDateTime QtSystemExceptionHandler::startTime()
{
    return prepared().startTime;
}

QString QtSystemExceptionHandler::reportPath()
{
    // Names the file a crash would write; nothing creates it before then.
    return prepared().reportFile;
}
