# The scene file reader of the screen editor.
orvanta_add_fuzzer(scenefile fuzzOneSceneFile
    SOURCES fuzz_editor.cpp
    LIBS orvantaeditor)
