# The project archive reader (project area).
orvanta_add_fuzzer(projectarchive fuzzOneProjectArchive
    SOURCES fuzz_project.cpp
    LIBS orvantaproject)
