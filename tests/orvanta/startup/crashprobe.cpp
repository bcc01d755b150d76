// Installs the crash handler and then dies of the signal named on the
// command line: crashprobe <program folder> <dump folder> <segv|abort|fpe|exit>.
// "exit" dies of a null write while the program ends, after main.
#include "qtsystemexceptionhandler.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool crashAtExit = false;

// Made before main, so ended after everything main made: the end of a
// program, where memory freed before is used again.
struct EndOfProgram
{
    ~EndOfProgram()
    {
        if (!crashAtExit)
            return;
        for (std::size_t size = 8; size <= 4096; size += 8) {
            for (int i = 0; i < 8; ++i)
                std::memset(std::malloc(size), 'x', size);
        }
        volatile int *nowhere = nullptr;
        *nowhere = 1;
    }
} endOfProgram;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    QtSystemExceptionHandler handler(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    std::printf("%s\n", qPrintable(QtSystemExceptionHandler::reportPath()));
    std::fflush(stdout);
    if (std::strcmp(argv[3], "exit") == 0) {
        crashAtExit = true;
        return 0;
    }
    if (std::strcmp(argv[3], "abort") == 0) {
        std::abort();
    } else if (std::strcmp(argv[3], "fpe") == 0) {
        std::raise(SIGFPE);
    } else {
        volatile int *nowhere = nullptr;
        *nowhere = 1;
    }
    // Never reached: the handler does not return into the program.
    std::printf("after\n");
    std::fflush(stdout);
    return 0;
}
