// libFuzzer entry of one harness; ORVANTA_FUZZ_ENTRY names its body.
#include "harnesses.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdlib>

#ifdef ORVANTA_FUZZ_DECLARE
int ORVANTA_FUZZ_ENTRY(const uint8_t *data, size_t size);
#endif

namespace {

QByteArray &memoryTemp()
{
    static QByteArray folder;
    return folder;
}

// Readers that keep a working copy of what they read (an INI file for
// QSettings, a package unpacked) make it in the temporary folder. One in
// memory, made once for the run, spares the disk a file made, synced and
// removed for every input; without such a file system the usual one stays.
void useMemoryTemp()
{
    QByteArray pattern("/dev/shm/orvanta-fuzz-XXXXXX");
    if (!QDir(QStringLiteral("/dev/shm")).exists() || !::mkdtemp(pattern.data()))
        return;
    memoryTemp() = pattern;
    qputenv("TMPDIR", pattern);
    std::atexit([] { QDir(QFile::decodeName(memoryTemp())).removeRecursively(); });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzQuietLogs();
    useMemoryTemp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return ORVANTA_FUZZ_ENTRY(data, size);
}
