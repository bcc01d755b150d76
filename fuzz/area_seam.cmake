# The seam file (".saj") container and its zone and rectangle payloads.
orvanta_add_fuzzer(seamfile fuzzOneSeamFile
    SOURCES ../app/orvanta/seam/data/seamfilefuzz.cpp
    LIBS orvantaseam)
