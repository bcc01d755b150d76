# Multi-batch files: the colour gamut file and the batch session file.
orvanta_add_fuzzer(colorgamutfile fuzzOneColorGamutFile
    SOURCES fuzz_multibatch.cpp LIBS orvantamultibatch)
orvanta_add_fuzzer(batchsession fuzzOneBatchSessionFile
    SOURCES fuzz_multibatch.cpp LIBS orvantamultibatch)
