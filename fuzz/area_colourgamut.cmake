# The colour gamut expert configuration file reader.
orvanta_add_fuzzer(gamutexpertfile fuzzOneGamutExpertFile
    SOURCES fuzz_colourgamut.cpp
    LIBS orvantacolourgamut)
