# The scene file reader of the screen editor, with the scene it builds and
# saves again: the editor's scene and item sources alone, not its views,
# panels and dialogs, which the harness never reaches.
set(orvanta_fuzz_editor "${CMAKE_SOURCE_DIR}/app/orvanta/editor")
add_library(orvanta_fuzz_editorscene STATIC
    ${orvanta_fuzz_editor}/editortypes.cpp
    ${orvanta_fuzz_editor}/rotationcontrols.cpp
    ${orvanta_fuzz_editor}/cabinetcontrol.cpp
    ${orvanta_fuzz_editor}/linecontrol.cpp
    ${orvanta_fuzz_editor}/pointindex.cpp
    ${orvanta_fuzz_editor}/hoverdispatcher.cpp
    ${orvanta_fuzz_editor}/groupcontrol.cpp
    ${orvanta_fuzz_editor}/devicecontrol.cpp
    ${orvanta_fuzz_editor}/selectionbatch.cpp
    ${orvanta_fuzz_editor}/opacitycontrol.cpp
    ${orvanta_fuzz_editor}/selectrectcontrol.cpp
    ${orvanta_fuzz_editor}/editorcommands.cpp
    ${orvanta_fuzz_editor}/editorcommands_lines.cpp
    ${orvanta_fuzz_editor}/editorcommands_edit.cpp
    ${orvanta_fuzz_editor}/screenscene.cpp
    ${orvanta_fuzz_editor}/screenscene_edit.cpp
    ${orvanta_fuzz_editor}/screenscene_wiring.cpp
    ${orvanta_fuzz_editor}/screenscene_clipboard.cpp
    ${orvanta_fuzz_editor}/screenscene_rotate.cpp
    ${orvanta_fuzz_editor}/screenscene_devices.cpp
    ${orvanta_fuzz_editor}/screenscene_beacon.cpp
    ${orvanta_fuzz_editor}/screenscene_groups.cpp
    ${orvanta_fuzz_editor}/screenscene_centres.cpp
    ${orvanta_fuzz_editor}/screenscene_align.cpp
    # What the scene draws and asks with from the shell, the cabinet
    # library and the widget set.
    ${CMAKE_SOURCE_DIR}/app/orvanta/shell/itemcursor.cpp
    ${CMAKE_SOURCE_DIR}/app/orvanta/shell/devicebtnitem.cpp
    ${CMAKE_SOURCE_DIR}/app/orvanta/shell/tooltabslog.cpp
    ${CMAKE_SOURCE_DIR}/app/orvanta/shell/tabs.qrc
    ${CMAKE_SOURCE_DIR}/app/orvanta/cabinetlib/portcapacity.cpp
    ${CMAKE_SOURCE_DIR}/libs/controls/structcabinet.cpp
    ${CMAKE_SOURCE_DIR}/libs/controls/custommessagebox.cpp
    ${CMAKE_SOURCE_DIR}/libs/controls/controlsutil.cpp
    ${CMAKE_SOURCE_DIR}/libs/controls/elidingcontrols.cpp
    # The harness body, in the same batches.
    fuzz_editor.cpp)
# The sources the editor keeps out of its batches keep out of this one too.
set_target_properties(orvanta_fuzz_editorscene PROPERTIES UNITY_BUILD ${ORVANTA_UNITY_BUILD}
    UNITY_BUILD_BATCH_SIZE ${ORVANTA_FUZZ_BATCH_SIZE})
orvanta_compile_alone(orvanta_fuzz_editorscene ${ORVANTA_EDITOR_ALONE})
target_include_directories(orvanta_fuzz_editorscene PUBLIC
    $<TARGET_PROPERTY:controls,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(orvanta_fuzz_editorscene PUBLIC orvanta_fuzz_projectarchive Qt5::Widgets Qt5::Svg
    orvanta_fuzz_screenconfig serializer devicecaps common orvanta_fuzz_startup)
target_include_directories(orvanta_fuzz_editorscene PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
orvanta_fuzz_moc(orvanta_fuzz_editorscene)
orvanta_add_fuzzer(scenefile fuzzOneSceneFile LIBS orvanta_fuzz_editorscene)
