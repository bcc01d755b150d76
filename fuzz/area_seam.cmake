# The seam file (".saj") container and its zone and rectangle payloads, built
# from the seam data sources alone rather than the whole seam library (its
# windows, restore and views), which the harness never reaches.
set(orvanta_fuzz_seam "${CMAKE_SOURCE_DIR}/app/orvanta/seam")
add_library(orvanta_fuzz_seamdata STATIC
    ${orvanta_fuzz_seam}/data/seamlog.cpp
    ${orvanta_fuzz_seam}/data/adjustrectzone.cpp
    ${orvanta_fuzz_seam}/data/seamadjustdatamodel.cpp
    ${orvanta_fuzz_seam}/data/cabinetadjustkeeper.cpp
    ${orvanta_fuzz_seam}/data/seamdataserializer.cpp
    ${orvanta_fuzz_seam}/data/seamdatacontrol.cpp
    # The harness body, in the same batches.
    ../app/orvanta/seam/data/seamfilefuzz.cpp)
# One batch, as in the seam library.
set_target_properties(orvanta_fuzz_seamdata PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
target_include_directories(orvanta_fuzz_seamdata PUBLIC "${orvanta_fuzz_seam}/.." "${orvanta_fuzz_seam}/data")
target_link_libraries(orvanta_fuzz_seamdata PUBLIC Qt5::Core Qt5::Widgets orvanta_fuzz_hostlink
    orvanta_fuzz_screenconfig serializer orvanta_fuzz_multibatchfiles safefile)
target_include_directories(orvanta_fuzz_seamdata PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
orvanta_fuzz_moc(orvanta_fuzz_seamdata)
orvanta_add_fuzzer(seamfile fuzzOneSeamFile LIBS orvanta_fuzz_seamdata)
