#pragma once

#include <cstddef>
#include <cstdint>

// One parser of outside bytes per entry. Each returns 0 and must neither
// crash, hang nor allocate without bound, whatever the bytes. The libFuzzer
// programs and the regression replay in the tests share these bodies.
int fuzzOneLinkFrames(const uint8_t *data, size_t size);
int fuzzOneLinkTexts(const uint8_t *data, size_t size);
int fuzzOnePackageText(const uint8_t *data, size_t size);
int fuzzOnePackageBytes(const uint8_t *data, size_t size);
int fuzzOneWireFrames(const uint8_t *data, size_t size);
int fuzzOneSerializerXml(const uint8_t *data, size_t size);
int fuzzOneSerializerJson(const uint8_t *data, size_t size);
int fuzzOneChipRegisters(const uint8_t *data, size_t size);
int fuzzOneSoftSpaceNew(const uint8_t *data, size_t size);
int fuzzOneSoftSpaceOld(const uint8_t *data, size_t size);
int fuzzOneRcvFile(const uint8_t *data, size_t size);
int fuzzOnePackageDescription(const uint8_t *data, size_t size);
int fuzzOneMonitorLink(const uint8_t *data, size_t size);
int fuzzOneRc2Units(const uint8_t *data, size_t size);
int fuzzOneDeviceDescription(const uint8_t *data, size_t size);
int fuzzOneConfigFile(const uint8_t *data, size_t size);
int fuzzOneSharedIni(const uint8_t *data, size_t size);
int fuzzOneProgramFile(const uint8_t *data, size_t size);

// Drops the libraries' log lines, which would drown the fuzzer's output.
void fuzzQuietLogs();
