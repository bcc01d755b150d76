# A cabinet package as the cabinet library opens it.
orvanta_add_fuzzer(cabinetpackage fuzzOneCabinetPackage
    SOURCES fuzz_cabinetpackage.cpp
    LIBS orvantacabinetlib)
