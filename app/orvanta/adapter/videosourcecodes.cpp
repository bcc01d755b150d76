/*
 * Translates between the source, hardware input and EDID codes with fixed switch tables that keep
 * no state. Reading and writing have tables of their own, since they differ in the codes they
 * accept and in what an unlisted code gives.
 */
#include "adapter/videosourcecodes.h"

namespace VideoSourceCodes {

int sourceFromHardwareInput(int inputCode)
{
    switch (inputCode) {
    case 1: return 64;
    case 5: return 160;
    case 95: return 144;
    case 97: return 80;
    // Source 16 is written as 88, which has no case here and returns to 16 through this default.
    default: return 16;
    }
}

int hardwareInputFromSource(int source)
{
    switch (source) {
    case 16: return 88;
    case 64: return 1;
    case 80: return 97;
    case 144: return 95;
    case 160: return 5;
    default: return 255;
    }
}

int edidFromSourceForWrite(int source)
{
    switch (source) {
    case 16: return 16;
    case 64: return 64;
    case 80: return 80;
    case 144: return 48;
    case 160: return 32;
    default: return 255;
    }
}

int edidFromSourceForRead(int source, bool alternative160)
{
    switch (source) {
    case 16: return 16;
    case 80: return 80;
    case 144: return 48;
    case 160: return alternative160 ? 96 : 32;
    default: return -1;
    }
}

// Undoes edidFromSourceForWrite for its five sources: 144 is written as 48, and 48 comes back as
// 144.
int sourceFromEdid(int edidCode)
{
    switch (edidCode) {
    case 16: return 16;
    case 64: return 64;
    case 80: return 80;
    case 32: return 160;
    case 48: return 144;
    default: return 16;
    }
}

bool usesAlternative160(int modelId)
{
    return modelId == 4359 || modelId == 4360;
}

} // namespace VideoSourceCodes
