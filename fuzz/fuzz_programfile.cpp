#include "cryptrc2.h"
#include "harnesses.h"
#include "loadprogramaccessor.h"

#include <cstdlib>

// The bytes are a program file of a package, as the loader takes it before
// a load, from memory: the readable copy the load would write is made only
// of a file the cipher could have written, and holds exactly the bytes that
// file's size stands for; a file the load sends must hold some.
int fuzzOneProgramFile(const uint8_t *data, size_t size)
{
    using KV::KLoad::DescriptionFault;
    if (!CryptRc2::isAvailable())
        return 0;
    const QByteArray stored(reinterpret_cast<const char *>(data), int(qMin<size_t>(size, 1 << 20)));
    QByteArray kept;
    const DescriptionFault::FileProblem asKept = KV::Load::LoadProgramAccessor::readableProgram(stored, false, &kept);
    QByteArray sent;
    const DescriptionFault::FileProblem asSent = KV::Load::LoadProgramAccessor::readableProgram(stored, true, &sent);
    switch (asKept) {
    case DescriptionFault::NoFileProblem:
        if (CryptRc2::storedLength(kept.size()) != stored.size())
            std::abort();
        if (kept.isEmpty() ? asSent != DescriptionFault::FileEmpty
                           : asSent != DescriptionFault::NoFileProblem || sent != kept)
            std::abort();
        break;
    case DescriptionFault::FileNotProgram:
        if (!kept.isEmpty() || asSent != DescriptionFault::FileNotProgram || !sent.isEmpty())
            std::abort();
        break;
    default:
        std::abort();
    }
    return 0;
}
