// libFuzzer entry of one harness; ORVANTA_FUZZ_ENTRY names its body.
#include "harnesses.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzQuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return ORVANTA_FUZZ_ENTRY(data, size);
}
