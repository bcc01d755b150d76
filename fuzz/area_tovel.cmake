# The controller plug-in's backup file, as a restore checks it.
orvanta_add_fuzzer(backupimage fuzzOneBackupImage
    SOURCES fuzz_backupimage.cpp
    LIBS tovel)
