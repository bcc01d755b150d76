// libFuzzer entry of one harness; ORVANTA_FUZZ_ENTRY names its body.
#include "harnesses.h"

#ifdef ORVANTA_FUZZ_DECLARE
int ORVANTA_FUZZ_ENTRY(const uint8_t *data, size_t size);
#endif

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzQuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return ORVANTA_FUZZ_ENTRY(data, size);
}
