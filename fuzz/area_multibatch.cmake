# Multi-batch files: the colour gamut file and the batch session file, built
# from the multi-batch sources that read and write them, not the whole
# multi-batch library (its controllers and commands).
set(orvanta_fuzz_multibatch "${CMAKE_SOURCE_DIR}/app/orvanta/multibatch")
add_library(orvanta_fuzz_multibatchfiles STATIC
    ${orvanta_fuzz_multibatch}/multibatchlog.cpp
    ${orvanta_fuzz_multibatch}/textcipher.cpp
    ${orvanta_fuzz_multibatch}/multibatchdata.cpp
    ${orvanta_fuzz_multibatch}/colorgamutinfofile.cpp
    ${orvanta_fuzz_multibatch}/batchmodelmanager.cpp
    ${orvanta_fuzz_multibatch}/serializebatchmodelmanager.cpp
    # The seam data writes area coefficients with it.
    ${orvanta_fuzz_multibatch}/areacoefcommand.cpp
    # The harness body, in the same batches.
    fuzz_multibatch.cpp)
set_target_properties(orvanta_fuzz_multibatchfiles PROPERTIES UNITY_BUILD ${ORVANTA_UNITY_BUILD}
    UNITY_BUILD_BATCH_SIZE ${ORVANTA_FUZZ_BATCH_SIZE})
# As in the multi-batch library: comparison tracing in the cipher's loops
# only slows the fuzzer down. Only the campaigns' build traces them (a
# source with options of its own is compiled outside the batches).
if(ORVANTA_FUZZ_OPTIMISE)
    set_source_files_properties(${orvanta_fuzz_multibatch}/textcipher.cpp PROPERTIES
        COMPILE_OPTIONS "-fno-sanitize-coverage=trace-cmp")
endif()
target_include_directories(orvanta_fuzz_multibatchfiles PUBLIC "${orvanta_fuzz_multibatch}/..")
target_link_libraries(orvanta_fuzz_multibatchfiles PUBLIC Qt5::Core Qt5::Xml orvanta_fuzz_hostlink
    orvanta_fuzz_screenconfig devicecaps serializer safefile)
target_include_directories(orvanta_fuzz_multibatchfiles PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
orvanta_fuzz_moc(orvanta_fuzz_multibatchfiles)
orvanta_add_fuzzer(colorgamutfile fuzzOneColorGamutFile LIBS orvanta_fuzz_multibatchfiles)
orvanta_add_fuzzer(batchsession fuzzOneBatchSessionFile LIBS orvanta_fuzz_multibatchfiles)
