# A project's open: the archive reader and the editor's scene file check,
# built from the project's archive sources, not the whole project library
# (its manager and the cabinet library and shell behind it).
set(orvanta_fuzz_project "${CMAKE_SOURCE_DIR}/app/orvanta/project")
add_library(orvanta_fuzz_projectarchive STATIC
    ${orvanta_fuzz_project}/projectlog.cpp
    ${orvanta_fuzz_project}/projectconfig.cpp
    ${orvanta_fuzz_project}/zipfolder.cpp
    ${orvanta_fuzz_project}/projectarchive.cpp
    # The open checks every scene file with the editor's reader.
    ${CMAKE_SOURCE_DIR}/app/orvanta/editor/scenefile.h
    ${CMAKE_SOURCE_DIR}/app/orvanta/editor/scenefile.cpp
    ${CMAKE_SOURCE_DIR}/app/orvanta/editor/scenerecords.h
    # The harness body, in the same batches.
    fuzz_project.cpp)
set_target_properties(orvanta_fuzz_projectarchive PROPERTIES UNITY_BUILD ${ORVANTA_UNITY_BUILD}
    UNITY_BUILD_BATCH_SIZE ${ORVANTA_FUZZ_BATCH_SIZE})
target_include_directories(orvanta_fuzz_projectarchive PUBLIC "${orvanta_fuzz_project}/.."
    "${orvanta_fuzz_project}" "${CMAKE_SOURCE_DIR}/app/orvanta/editor")
target_link_libraries(orvanta_fuzz_projectarchive PUBLIC Qt5::Widgets serializer orvanta_fuzz_startup
    orvanta_fuzz_screenconfig QuaZip::QuaZip safefile)
target_include_directories(orvanta_fuzz_projectarchive PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
orvanta_fuzz_moc(orvanta_fuzz_projectarchive)
orvanta_add_fuzzer(projectarchive fuzzOneProjectArchive LIBS orvanta_fuzz_projectarchive)
