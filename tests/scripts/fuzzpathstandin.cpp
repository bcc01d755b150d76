// Stands in for a fuzz harness in the replay of tests/scripts: built with
// AddressSanitizer, it reads each input it is given, as a harness replaying
// its kept inputs does, and loses one block in a function of the name the
// harnesses' leak suppressions give Qt's JSON parser (fuzz/lsan.supp). It
// ends cleanly only where the sanitizer took its options and read that file.
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace QJsonPrivate {
struct Parser
{
    __attribute__((noinline)) static void *lose(std::size_t size)
    {
        void *block = std::malloc(size);
        std::memset(block, 1, size);
        return block;
    }
};
} // namespace QJsonPrivate

static void *volatile kept;

int main(int argc, char **argv)
{
    int read = 0;
    for (int i = 1; i < argc; ++i) {
        // libFuzzer's own options, such as -timeout=10.
        if (argv[i][0] == '-')
            continue;
        std::FILE *input = std::fopen(argv[i], "rb");
        if (!input) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 2;
        }
        std::fclose(input);
        ++read;
    }
    if (read == 0) {
        std::fprintf(stderr, "no input given\n");
        return 2;
    }
    kept = QJsonPrivate::Parser::lose(64);
    kept = nullptr;
    std::printf("replayed %d inputs\n", read);
    return 0;
}
