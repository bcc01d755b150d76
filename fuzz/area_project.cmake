# A project's open: the archive reader and the editor's scene file check.
orvanta_add_fuzzer(projectarchive fuzzOneProjectArchive
    SOURCES fuzz_project.cpp
    LIBS orvantaproject orvantaeditor)
