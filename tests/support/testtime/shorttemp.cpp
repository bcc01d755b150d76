// The programs a test starts keep their local sockets several folders below
// the temporary folder (the test's own, a case's, "orvanta-<uid>"), and a
// local socket's address holds 107 bytes. A test started from a deeper
// temporary folder (a workspace made with mktemp -d in a home, say) moves
// into a short one of its own below /tmp before anything runs, and the
// programs it starts inherit it; the folder goes at the test's end. A test
// that a test runs (as a client of its own) keeps the folder it is given.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ftw.h>
#include <unistd.h>

namespace {

// "/tmp/orvanta-test-XXXXXX" and no longer: what the fixtures add below it
// takes the rest.
constexpr std::size_t LongestTemporaryFolder = 24;

char madeFolder[] = "/tmp/orvanta-test-XXXXXX";
pid_t maker = 0;

int removeEntry(const char *path, const struct stat *, int, struct FTW *)
{
    std::remove(path);
    return 0;
}

void removeMadeFolder()
{
    // Only by the test itself, not by a child that returns from a fork.
    if (maker == ::getpid())
        ::nftw(madeFolder, removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

struct ShortTemporaryFolder
{
    ShortTemporaryFolder()
    {
        if (std::getenv("ORVANTA_TEST_TMPDIR_CHECKED"))
            return;
        ::setenv("ORVANTA_TEST_TMPDIR_CHECKED", "1", 1);
        const char *tmp = std::getenv("TMPDIR");
        if (!tmp || !*tmp || std::strlen(tmp) <= LongestTemporaryFolder)
            return;
        if (!::mkdtemp(madeFolder))
            return;
        maker = ::getpid();
        std::fprintf(stderr, "TMPDIR %s is too long for the programs' local sockets: %s in its place\n", tmp,
                     madeFolder);
        ::setenv("TMPDIR", madeFolder, 1);
        std::atexit(removeMadeFolder);
    }
};

const ShortTemporaryFolder shortTemporaryFolder;

} // namespace
