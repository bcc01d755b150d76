/*
 * Translates source numbers to and from three separate code sets: switching, backup and selection.
 * Unknown input falls back to a default instead of an error, and several sources can share a code,
 * so a round trip need not return the number it began with.
 */
#include "gsourceutils.h"

namespace Tovel {

namespace {
// Kind base and first source-backup code of the eleven kinds with one.
struct BackupKind
{
    int base;
    int code;
};
constexpr BackupKind kBackupKinds[] = {
    {0, 0x20}, {16, 0x00}, {32, 0xA0}, {48, 0x90}, {64, 0x30}, {80, 0x50},
    {96, 0x60}, {112, 0x40}, {128, 0x80}, {144, 0x70}, {160, 0x10},
};
} // namespace

// Sources 32, 96 and 160 share 0x05, which GetCurrentSourceType turns back into 160.
unsigned char GSourceUtils::GetVideoSourceChangeData(int source)
{
    switch (source) {
    case 32:
    case 96:
    case 160: return 0x05;
    case 48:
    case 144: return 0x5F;
    case 64: return 0x01;
    case 80: return 0x61;
    case 192: return 0x3F;
    case 255: return 0xFF;
    default: break;
    }
    return 0x58;
}

int GSourceUtils::GetCurrentSourceType(unsigned char code)
{
    switch (code) {
    case 0x01: return 64;
    case 0x05: return 160;
    case 0x3F: return 192;
    case 0x5F: return 144;
    case 0x61: return 80;
    default: break;
    }
    return 16;
}

unsigned char GSourceUtils::GetVideoSourceChangeDatahotback(int source)
{
    if (source == 255)
        return 0xFF;
    for (const BackupKind &kind : kBackupKinds) {
        // Each kind spans five numbers, base to base + 4. Source 82 becomes 0x50 + 2 = 0x52 and
        // converts back to 82, while 85 matches no kind and gives 0x58.
        if (source >= kind.base && source <= kind.base + 4)
            return static_cast<unsigned char>(kind.code + source - kind.base);
    }
    return 0x58;
}

int GSourceUtils::GetCurrentSourceTypehotback(unsigned char code)
{
    for (const BackupKind &kind : kBackupKinds) {
        if (code >= kind.code && code <= kind.code + 4)
            return kind.base + code - kind.code;
    }
    return 16;
}

int GSourceUtils::GetVideoSelctedData(int source)
{
    switch (source) {
    case 17:
    case 18:
    case 32:
    case 64:
    case 80:
    case 81:
    case 82:
    case 160:
    case 255: return source;
    // 96 is sent as 32, which GetSelectedSouurce reads back as 160.
    case 96: return 32;
    case 144: return 48;
    default: break;
    }
    return 16;
}

int GSourceUtils::GetSelectedSouurce(unsigned char value)
{
    switch (value) {
    case 16: return 16;
    case 32: return 160;
    case 48: return 144;
    case 64: return 64;
    case 80: return 80;
    default: break;
    }
    return 16;
}

} // namespace Tovel
