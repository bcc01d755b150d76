# The controller plug-in's backup file, as a restore checks it, built from
# the plug-in's device access sources alone rather than the whole plug-in
# (its windows, panes and dialogs), which the harness never reaches.
set(orvanta_fuzz_access "${CMAKE_SOURCE_DIR}/libs/tovel/deviceaccess")
add_library(orvanta_fuzz_tovelaccess STATIC
    ${CMAKE_SOURCE_DIR}/libs/tovel/tovellog.cpp
    ${orvanta_fuzz_access}/devicebaseinfo.cpp
    ${orvanta_fuzz_access}/inputoutputparas.cpp
    ${orvanta_fuzz_access}/otherparas.cpp
    ${orvanta_fuzz_access}/devicesendcardparas.cpp
    ${orvanta_fuzz_access}/applytypes.cpp
    ${orvanta_fuzz_access}/gsourceutils.cpp
    ${orvanta_fuzz_access}/capabilitylookup.cpp
    ${orvanta_fuzz_access}/descriptionhint.cpp
    ${orvanta_fuzz_access}/edidcodec.cpp
    ${orvanta_fuzz_access}/sendcardaccessoredid.cpp
    ${orvanta_fuzz_access}/sendcardfortovelaccessor.cpp
    ${orvanta_fuzz_access}/sendcardfortovelaccessor_read.cpp
    ${orvanta_fuzz_access}/sendcardfortovelaccessor_ports.cpp
    ${orvanta_fuzz_access}/sendcardfortovelaccessor_setters.cpp
    ${orvanta_fuzz_access}/sendcardfortovelaccessor_sources.cpp
    ${orvanta_fuzz_access}/sendcardfortovelaccessor_rename.cpp
    ${orvanta_fuzz_access}/sendcardfortovelaccessor_wholeset.cpp
    ${orvanta_fuzz_access}/sendcardfortovelaccessor_backup.cpp
    ${orvanta_fuzz_access}/loadprogramacc.cpp
    ${orvanta_fuzz_access}/characterfontencoding.cpp
    ${orvanta_fuzz_access}/adaptersettingthread.cpp
    ${orvanta_fuzz_access}/devicedataadapterfortovel.cpp
    ${orvanta_fuzz_access}/ideviceadapter.h
    # The device roster (one source: no library of its own).
    ${CMAKE_SOURCE_DIR}/libs/deviceroster/deviceroster.h
    ${CMAKE_SOURCE_DIR}/libs/deviceroster/deviceroster.cpp
    # The harness body, in the same batches.
    fuzz_backupimage.cpp)
# The sources the plug-in keeps out of its batches keep out of this one too.
set_target_properties(orvanta_fuzz_tovelaccess PROPERTIES UNITY_BUILD ON
    UNITY_BUILD_BATCH_SIZE ${ORVANTA_FUZZ_BATCH_SIZE})
set_source_files_properties(${orvanta_fuzz_access}/otherparas.cpp
    ${orvanta_fuzz_access}/sendcardfortovelaccessor_read.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
target_include_directories(orvanta_fuzz_tovelaccess PUBLIC "${CMAKE_SOURCE_DIR}/libs/tovel"
    "${CMAKE_SOURCE_DIR}/libs/tovel/mainwindow" "${orvanta_fuzz_access}"
    "$<TARGET_PROPERTY:tovel,BINARY_DIR>")
target_include_directories(orvanta_fuzz_tovelaccess PUBLIC
    $<TARGET_PROPERTY:deviceroster,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(orvanta_fuzz_tovelaccess PUBLIC Qt5::Core Qt5::Gui Qt5::Network Qt5::Widgets
    orvanta_fuzz_hostlink devicecaps orvanta_fuzz_programloader orvanta_fuzz_startup serializer kvcryptrc2
    common safefile)
target_include_directories(orvanta_fuzz_tovelaccess PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
orvanta_fuzz_moc(orvanta_fuzz_tovelaccess)
orvanta_add_fuzzer(backupimage fuzzOneBackupImage LIBS orvanta_fuzz_tovelaccess)
