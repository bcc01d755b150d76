# The prestored picture: the reader of the picture file a user chooses, built
# from its one source, not the whole prestored library (its request chain
# and windows).
set(orvanta_fuzz_prestored "${CMAKE_SOURCE_DIR}/app/orvanta/prestored")
add_library(orvanta_fuzz_prestoredpicture STATIC
    ${orvanta_fuzz_prestored}/prestoreimage.cpp
    # The harness body, in the same batch.
    fuzz_prestored.cpp)
set_target_properties(orvanta_fuzz_prestoredpicture PROPERTIES UNITY_BUILD ${ORVANTA_UNITY_BUILD}
    UNITY_BUILD_BATCH_SIZE ${ORVANTA_FUZZ_BATCH_SIZE} AUTOMOC OFF)
target_include_directories(orvanta_fuzz_prestoredpicture PUBLIC "${orvanta_fuzz_prestored}/..")
target_link_libraries(orvanta_fuzz_prestoredpicture PUBLIC Qt5::Core Qt5::Gui safefile)
orvanta_add_fuzzer(prestoredpicture fuzzOnePrestoredPicture LIBS orvanta_fuzz_prestoredpicture)
