// The programs a test starts keep their local sockets several folders below
// the temporary folder (the test's own, a case's, "orvanta-<uid>"), and a
// local socket's address holds 107 bytes, so a test cannot take whatever
// TMPDIR holds (a workspace made with mktemp -d in a home, /tmp/user/<uid>
// of libpam-tmpdir). Every test moves into a short folder of its own below
// /tmp before anything else runs, even before the other objects of the test
// made before main (a temporary path taken then is the short one), and the
// programs it starts inherit it; the folder goes at the test's end. Its name
// is longer by the digits a user id can have beyond this user's, so that
// every run, root's too, leaves the fixtures exactly the room they have
// under the longest user id. Like /tmp, everyone may write in it, so that a
// test that runs programs as other users can. A test that a test runs (as a
// client of its own) keeps the folder it is given.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The digits of the longest user id (uid_t holds up to 4294967295).
constexpr std::size_t LongestUserId = 10;

// "/tmp/orv-" and six random characters, with the padding between them: a
// fixture then has 42 bytes below the folder for its own folders, beside
// "/orvanta-<uid>" and the longest socket name the programs use.
char madeFolder[sizeof "/tmp/orv-" + LongestUserId + sizeof "XXXXXX"] = "/tmp/orv-";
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

std::size_t digits(unsigned long value)
{
    std::size_t count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

struct ShortTemporaryFolder
{
    ShortTemporaryFolder()
    {
        if (std::getenv("ORVANTA_TEST_TMPDIR_CHECKED"))
            return;
        ::setenv("ORVANTA_TEST_TMPDIR_CHECKED", "1", 1);
        const std::size_t own = digits(static_cast<unsigned long>(::geteuid()));
        std::size_t at = std::strlen(madeFolder);
        for (std::size_t i = own; i < LongestUserId; ++i)
            madeFolder[at++] = 'x';
        std::memcpy(madeFolder + at, "XXXXXX", sizeof "XXXXXX");
        if (!::mkdtemp(madeFolder)) {
            std::fprintf(stderr, "no short temporary folder %s: %s; TMPDIR stays %s\n", madeFolder,
                         std::strerror(errno), std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "unset");
            return;
        }
        ::chmod(madeFolder, 01777);
        maker = ::getpid();
        ::setenv("TMPDIR", madeFolder, 1);
        std::atexit(removeMadeFolder);
    }
};

// Before every other object of the test that is made before main.
const ShortTemporaryFolder shortTemporaryFolder __attribute__((init_priority(101)));

} // namespace
