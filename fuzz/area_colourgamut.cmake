# The colour gamut expert configuration file reader, built from the data and
# file sources of the colour gamut area, not its dialogs and widgets.
set(orvanta_fuzz_colourgamut "${CMAKE_SOURCE_DIR}/app/orvanta/colourgamut")
add_library(orvanta_fuzz_gamutfile STATIC
    ${orvanta_fuzz_colourgamut}/colourgamutlog.cpp
    ${orvanta_fuzz_colourgamut}/colourgamutdata.cpp
    ${orvanta_fuzz_colourgamut}/colourgamutserializecontroller.cpp
    ${orvanta_fuzz_colourgamut}/colourgamut.qrc
    # The harness body, in the same batches.
    fuzz_colourgamut.cpp)
set_target_properties(orvanta_fuzz_gamutfile PROPERTIES UNITY_BUILD ${ORVANTA_UNITY_BUILD}
    UNITY_BUILD_BATCH_SIZE ${ORVANTA_FUZZ_BATCH_SIZE})
target_include_directories(orvanta_fuzz_gamutfile PUBLIC "${orvanta_fuzz_colourgamut}/..")
target_link_libraries(orvanta_fuzz_gamutfile PUBLIC Qt5::Core Qt5::Gui serializer common)
target_include_directories(orvanta_fuzz_gamutfile PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
orvanta_fuzz_moc(orvanta_fuzz_gamutfile)
orvanta_add_fuzzer(gamutexpertfile fuzzOneGamutExpertFile LIBS orvanta_fuzz_gamutfile)
