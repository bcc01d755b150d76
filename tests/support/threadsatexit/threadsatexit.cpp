// Loaded first into a program under test: its exit handler, registered
// before any of the program's own, runs after the program's statics are
// destroyed and writes the name of every thread still running then, one per
// line, to the file THREADS_AT_EXIT_FILE names. Qt's own pool and its D-Bus
// thread are left out: Qt ends them among its own statics, later. The
// programs it starts (a detached DeviceServer) are not watched: they would
// write to the same file whenever they end.
#include <dirent.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

char path[4096];

std::vector<std::string> threadsLeft()
{
    std::vector<std::string> names;
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks)
        return names;
    const long self = long(getpid());
    while (dirent *entry = readdir(tasks)) {
        if (entry->d_name[0] == '.' || std::strtol(entry->d_name, nullptr, 10) == self)
            continue;
        char file[320];
        char name[64] = "?";
        std::snprintf(file, sizeof file, "/proc/self/task/%s/comm", entry->d_name);
        if (FILE *comm = std::fopen(file, "r")) {
            if (std::fgets(name, sizeof name, comm))
                name[std::strcspn(name, "\n")] = '\0';
            std::fclose(comm);
        }
        if (std::strcmp(name, "Thread (pooled)") != 0 && std::strcmp(name, "QDBusConnection") != 0)
            names.emplace_back(name);
    }
    closedir(tasks);
    return names;
}

void writeThreadsLeft()
{
    // A thread that Qt has just seen finish is still on its way out of the
    // kernel for a moment: only what stays counts.
    std::vector<std::string> names = threadsLeft();
    for (int round = 0; round < 200 && !names.empty(); ++round) {
        const timespec pause{0, 10 * 1000 * 1000};
        nanosleep(&pause, nullptr);
        names = threadsLeft();
    }
    FILE *out = std::fopen(path, "a");
    if (!out)
        return;
    for (const std::string &name : names)
        std::fprintf(out, "%s\n", name.c_str());
    std::fclose(out);
}

__attribute__((constructor)) void registerAtStart()
{
    const char *file = std::getenv("THREADS_AT_EXIT_FILE");
    if (!file || std::strlen(file) >= sizeof path)
        return;
    std::strcpy(path, file);
    unsetenv("THREADS_AT_EXIT_FILE");
    unsetenv("LD_PRELOAD");
    std::atexit(writeThreadsLeft);
}

} // namespace
