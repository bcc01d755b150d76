# A cabinet package as the cabinet library opens it, built from the
# library's package sources, not the whole library (its screen building and
# the shell behind it).
set(orvanta_fuzz_cabinetlib "${CMAKE_SOURCE_DIR}/app/orvanta/cabinetlib")
add_library(orvanta_fuzz_cabinetpackage STATIC
    ${orvanta_fuzz_cabinetlib}/cabinetlibdefs.cpp
    ${orvanta_fuzz_cabinetlib}/cabinetarchive.cpp
    ${orvanta_fuzz_cabinetlib}/managecabinets.cpp
    # The harness body, in the same batches.
    fuzz_cabinetpackage.cpp)
set_target_properties(orvanta_fuzz_cabinetpackage PROPERTIES UNITY_BUILD ${ORVANTA_UNITY_BUILD}
    UNITY_BUILD_BATCH_SIZE ${ORVANTA_FUZZ_BATCH_SIZE})
target_include_directories(orvanta_fuzz_cabinetpackage PUBLIC "${orvanta_fuzz_cabinetlib}/..")
target_link_libraries(orvanta_fuzz_cabinetpackage PUBLIC Qt5::Widgets orvanta_fuzz_startup common serializer
    orvanta_fuzz_screenconfig devicecaps QuaZip::QuaZip)
target_include_directories(orvanta_fuzz_cabinetpackage PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
orvanta_fuzz_moc(orvanta_fuzz_cabinetpackage)
orvanta_add_fuzzer(cabinetpackage fuzzOneCabinetPackage LIBS orvanta_fuzz_cabinetpackage)
