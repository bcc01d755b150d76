# Shared build settings and helpers for every target of the tree.
include_guard(GLOBAL)
include(FeatureSummary)
include(GenerateExportHeader)
include(GNUInstallDirs)

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
# Resources without the modification times of their files (format 1 has
# none): the generated sources are the same in every clone and come from
# the compiler cache.
set(CMAKE_AUTORCC_OPTIONS --format-version 1 --compress-algo zlib)
set(CMAKE_AUTOUIC OFF)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

# Programs in bin/, shared libraries in lib/: the programs find each other
# beside themselves and their libraries through the relative run path.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")
# In the build tree too the run path is relative to each program and
# library: the build folder's own path goes on no link line, where a comma
# in it would split the linker's option (-Wl,-rpath,...).
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
# The folder of the libraries a library links (which the linker reads for
# their own dependencies) goes to the linker whole, not through the
# compiler's -Wl, which would split it at its commas.
foreach(kind SHARED_LIBRARY SHARED_MODULE EXECUTABLE)
    set(CMAKE_${kind}_RPATH_LINK_CXX_FLAG "-Xlinker -rpath-link=")
endforeach()

# Installed: programs in bin/, data files in share/orvanta/, translations in
# share/orvanta/translations/, the private shared libraries (the plug-in
# too) in their own folder below lib/, found through the run path.
set(ORVANTA_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/orvanta")
set(ORVANTA_INSTALL_TRANSLATIONSDIR "${ORVANTA_INSTALL_DATADIR}/translations")
set(ORVANTA_INSTALL_PRIVATE_LIBDIR "${CMAKE_INSTALL_LIBDIR}/orvanta")
file(RELATIVE_PATH orvanta_bin_to_libs "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${ORVANTA_INSTALL_PRIVATE_LIBDIR}")
set(CMAKE_INSTALL_RPATH "$ORIGIN/${orvanta_bin_to_libs}")

add_compile_definitions(
    QT_DISABLE_DEPRECATED_BEFORE=0x050F00
    QT_NO_FOREACH
    QT_USE_QSTRINGBUILDER
)
add_compile_options(-Wall -Wextra)

# Debian's hardening for every program and library: a stack protector,
# checked string and memory functions where the size is known, and
# relocations made read-only once bound at start.
option(ORVANTA_HARDENING "Build with the hardening flags Debian packages use" ON)
if(ORVANTA_HARDENING AND NOT ORVANTA_BUILD_FUZZERS)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    if(NOT ORVANTA_SANITIZE)
        # Needs the optimiser; the sanitizers bring their own checks.
        add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    endif()
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

find_program(ORVANTA_CCACHE ccache)
# The system's env sets the variables for a compile in a tenth of the time
# CMake's own takes to start, which counts over two thousand compiles.
find_program(ORVANTA_ENV env)
if(ORVANTA_ENV)
    set(orvanta_env ${ORVANTA_ENV})
else()
    set(orvanta_env ${CMAKE_COMMAND} -E env)
endif()
# Precompiled headers are cacheable only with these sloppiness settings.
# Paths relative to the source tree and no build folder in the hash let a
# second clone of the tree (CI's) reuse what an earlier build compiled.
# A build folder beside the clone: the base is the folder both lie in, so
# that the build folder's own paths (generated headers, the precompiled
# header) are relative too, and a build at the same place beside another
# clone of the same name, or a second build folder beside this one, shares
# the cache.
set(orvanta_ccache_base "${CMAKE_SOURCE_DIR}")
file(RELATIVE_PATH orvanta_build_from_source "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}")
if(orvanta_build_from_source MATCHES "^\\.\\./")
    set(orvanta_common "${CMAKE_SOURCE_DIR}")
    while(NOT orvanta_common STREQUAL "/")
        get_filename_component(orvanta_common "${orvanta_common}" DIRECTORY)
        file(RELATIVE_PATH orvanta_rest "${orvanta_common}" "${CMAKE_BINARY_DIR}")
        if(NOT orvanta_rest MATCHES "^\\.\\.(/|$)")
            break()
        endif()
    endwhile()
    if(ORVANTA_CCACHE)
        if(orvanta_common STREQUAL "/")
            message(STATUS "Build folder outside the source tree with no folder in common: the compiler "
                           "cache serves it only what was compiled in this same build folder")
        else()
            set(orvanta_ccache_base "${orvanta_common}")
            message(STATUS "Build folder outside the source tree: the compiler cache takes paths from "
                           "${orvanta_common}, and serves builds that lie as this one does below it")
        endif()
    endif()
endif()
set(orvanta_ccache_settings
    "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
    "CCACHE_BASEDIR=${orvanta_ccache_base}"
    CCACHE_NOHASHDIR=1)
if(ORVANTA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${orvanta_env} ${orvanta_ccache_settings} ${ORVANTA_CCACHE})
endif()
option(ORVANTA_SYNTAX_ONLY "Only check that each source compiles (no objects, nothing links)" OFF)
# A syntax-only build (see ORVANTA_SYNTAX_ONLY below) marks each source that
# passed, so that a second run checks only what changed.
if(ORVANTA_SYNTAX_ONLY)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_SOURCE_DIR}/cmake/syntax-stamp.sh" ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# Line tables and function names are what back traces, sanitizers and
# profilers need; full variable information makes every object six times
# larger and costs a third of the compile time. ORVANTA_FULL_DEBUG_INFO
# brings it back for a debugging session.
option(ORVANTA_FULL_DEBUG_INFO "Full debug information in RelWithDebInfo builds" OFF)
if(NOT ORVANTA_FULL_DEBUG_INFO)
    string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2"
           CMAKE_CXX_FLAGS_RELWITHDEBINFO "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
endif()

# ORVANTA_SANITIZE=address,undefined instruments every target of the tree
# (scripts/sanitize.sh builds and tests that way in its own folder).
# Undefined behaviour stops the program like a crash, so that no test passes
# over it; frame pointers keep the leak reports' stacks whole.
set(ORVANTA_SANITIZE "" CACHE STRING "Sanitizers for every target, e.g. address,undefined")
if(ORVANTA_SANITIZE AND NOT ORVANTA_BUILD_FUZZERS)
    add_compile_options(-fsanitize=${ORVANTA_SANITIZE} -fno-omit-frame-pointer)
    if(ORVANTA_SANITIZE MATCHES "undefined")
        # The check of virtual calls reports and goes on, so that a
        # suppression can apply to it (see orvanta_tests_starve_descriptors);
        # halt_on_error=1 of the sanitized run still stops it at a report.
        add_compile_options(-fno-sanitize-recover=undefined -fsanitize-recover=vptr)
    endif()
    add_link_options(-fsanitize=${ORVANTA_SANITIZE})
    # For the few tests that provoke what the sanitizers stop first.
    add_compile_definitions(ORVANTA_SANITIZED)
    message(STATUS "Sanitizers: ${ORVANTA_SANITIZE}")
endif()

# Tests that leave a process without a free file descriptor (a listener run
# out of them). The undefined-behaviour sanitizer's check of a virtual call
# needs a pipe to look at the object's memory: with no descriptor free it
# reports a sound object as one "with an invalid vptr". Those tests, and the
# programs they start, keep every other check.
function(orvanta_tests_starve_descriptors)
    if(ORVANTA_SANITIZE MATCHES "undefined")
        foreach(test IN LISTS ARGN)
            set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION
                "UBSAN_OPTIONS=string_append::suppressions=\"${CMAKE_SOURCE_DIR}/scripts/sanitize-ubsan-starved.supp\"")
        endforeach()
    endif()
endfunction()

# The tests' own code is compiled with clang where it is installed: a test
# source takes half the time it takes GCC, which spends most of it on the
# templates of the tests' precompiled header again in every source. The
# libraries and programs the tests check keep the build's compiler; both
# compilers use the same standard library and calling convention, so their
# objects link into one test. The launcher (cmake/pch-afresh.sh) runs clang in
# the build compiler's place, through ccache where it is installed
# (CCACHE_COMPILER). Sanitized builds keep one compiler, whose runtime checks
# every object; so does a build whose own options clang refuses (a GCC-only
# -f option in CMAKE_CXX_FLAGS), and a test whose folder adds such an option
# is compiled by the build's compiler alone (orvanta_test_sources). Configure
# says which it is and why.
find_program(ORVANTA_TEST_CLANG NAMES clang++-14 clang++)
option(ORVANTA_TESTS_WITH_CLANG "Compile the tests' own code with clang" ON)
set(ORVANTA_TEST_COMPILER_LAUNCHER)

# orvanta_clang_takes(<out> <option>...): whether the tests' clang accepts
# the options (generator expressions left out), asked once per set.
function(orvanta_clang_takes out)
    set(options)
    foreach(option IN LISTS ARGN)
        if(option MATCHES "\\$<")
            continue()
        endif()
        if(option MATCHES "^SHELL:(.*)$")
            separate_arguments(parts UNIX_COMMAND "${CMAKE_MATCH_1}")
            list(APPEND options ${parts})
        else()
            list(APPEND options "${option}")
        endif()
    endforeach()
    string(MD5 key "${options}")
    get_property(known GLOBAL PROPERTY ORVANTA_CLANG_TAKES_${key} SET)
    if(NOT known)
        execute_process(COMMAND ${ORVANTA_TEST_CLANG} ${options} -fsyntax-only -x c++ -
            INPUT_FILE /dev/null RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE said)
        if(status EQUAL 0)
            set_property(GLOBAL PROPERTY ORVANTA_CLANG_TAKES_${key} "")
        else()
            string(REGEX REPLACE "\n.*" "" said "${said}")
            set_property(GLOBAL PROPERTY ORVANTA_CLANG_TAKES_${key} "${said}")
        endif()
    endif()
    get_property(refusal GLOBAL PROPERTY ORVANTA_CLANG_TAKES_${key})
    set(${out} "${refusal}" PARENT_SCOPE)
endfunction()

set(orvanta_tests_compiler_why)
if(NOT ORVANTA_TESTS_WITH_CLANG)
    set(orvanta_tests_compiler_why "ORVANTA_TESTS_WITH_CLANG is OFF")
elseif(NOT ORVANTA_TEST_CLANG)
    set(orvanta_tests_compiler_why "no clang++ is installed")
elseif(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(orvanta_tests_compiler_why "the build's compiler is not GCC")
elseif(ORVANTA_SANITIZE)
    set(orvanta_tests_compiler_why "the sanitizers need one compiler")
else()
    string(TOUPPER "${CMAKE_BUILD_TYPE}" orvanta_config)
    separate_arguments(orvanta_build_flags UNIX_COMMAND
        "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${orvanta_config}}")
    orvanta_clang_takes(refusal ${orvanta_build_flags})
    if(refusal)
        set(orvanta_tests_compiler_why "clang refuses the build's own options (${refusal})")
    endif()
endif()
if(NOT orvanta_tests_compiler_why)
    set(orvanta_afresh ${CMAKE_SOURCE_DIR}/cmake/pch-afresh.sh)
    # With Ninja every compile runs in the build folder, and the tests'
    # precompiled header names its own files through it (see
    # orvanta_test_compiler); other generators compile each target in a
    # folder of its own, where those names would lead nowhere.
    if(CMAKE_GENERATOR MATCHES "Ninja")
        list(APPEND orvanta_afresh --names-from-cwd)
    endif()
    if(ORVANTA_CCACHE)
        set(ORVANTA_TEST_COMPILER_LAUNCHER ${orvanta_env} ${orvanta_ccache_settings}
            "CCACHE_COMPILER=${ORVANTA_TEST_CLANG}" ${orvanta_afresh} ${ORVANTA_CCACHE})
        message(STATUS "Tests' own code compiled with ${ORVANTA_TEST_CLANG} through ccache; "
                       "the libraries and programs with ${CMAKE_CXX_COMPILER}")
    else()
        set(ORVANTA_TEST_COMPILER_LAUNCHER ${orvanta_afresh} --instead ${ORVANTA_TEST_CLANG})
        message(STATUS "Tests' own code compiled with ${ORVANTA_TEST_CLANG} (no ccache); "
                       "the libraries and programs with ${CMAKE_CXX_COMPILER}")
    endif()
    if(NOT CMAKE_GENERATOR MATCHES "Ninja")
        message(STATUS "Tests' precompiled header names its files by their full paths with "
                       "${CMAKE_GENERATOR}: it is compiled in each build folder, not taken from the "
                       "compiler cache, and the cache serves the tests' sources to this build folder "
                       "only (with Ninja to every clone)")
    endif()
else()
    message(STATUS "Tests' own code compiled with ${CMAKE_CXX_COMPILER} like the rest: "
                   "${orvanta_tests_compiler_why}")
endif()

# How many times longer than usual every test may run. scripts/sanitize.sh
# raises it for its run with the full unwinder, which makes each allocation
# many times dearer; the tests' own waits read the same factor from
# ORVANTA_TEST_TIME_FACTOR (tests/support/testtime).
set(ORVANTA_TEST_TIME_FACTOR 1 CACHE STRING "Whole-number factor for every test's time limit")

# orvanta_test_timeout(<variable>): the limit in seconds held by <variable>,
# as it holds for this build (sanitized, slowed down).
function(orvanta_test_timeout var)
    set(limit ${${var}})
    if(ORVANTA_SANITIZE)
        # Instrumented code runs two to five times slower.
        math(EXPR limit "${limit} * 4")
    endif()
    math(EXPR limit "${limit} * ${ORVANTA_TEST_TIME_FACTOR}")
    set(${var} ${limit} PARENT_SCOPE)
endfunction()

# mold, else lld, links the test programs (and the fuzz harnesses) against
# the large static libraries several times faster than the default linker.
option(ORVANTA_FAST_LINKER "Link with mold or lld when one is installed" ON)
if(ORVANTA_FAST_LINKER)
    include(CheckLinkerFlag)
    foreach(linker mold lld)
        string(TOUPPER ${linker} upper)
        check_linker_flag(CXX "-fuse-ld=${linker}" ORVANTA_LINKER_${upper})
        if(ORVANTA_LINKER_${upper})
            add_link_options("-fuse-ld=${linker}")
            message(STATUS "Linking with ${linker}")
            break()
        endif()
    endforeach()
endif()

# Clang would build a header per target (see below), which costs a cold
# build as much as it saves, and the compiler cache cannot reuse a source
# compiled against one: with clang (the fuzz harnesses' build) sources are
# compiled without.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(orvanta_pch_default ON)
else()
    set(orvanta_pch_default OFF)
endif()
option(ORVANTA_USE_PCH "Precompile the Qt headers" ${orvanta_pch_default})

# A precompiled header costs as much as compiling a few sources: a target
# with fewer sources than this builds faster without one.
set(ORVANTA_PCH_MIN_SOURCES 3)
# A shared header costs a target nothing to build, so it pays for any.
function(orvanta_pch_pays out)
    if(ORVANTA_SHARED_PCH)
        set(${out} TRUE PARENT_SCOPE)
        return()
    endif()
    set(count 0)
    foreach(src IN LISTS ARGN)
        if(src MATCHES "\\.cpp$")
            math(EXPR count "${count} + 1")
        endif()
    endforeach()
    if(count LESS ORVANTA_PCH_MIN_SOURCES)
        set(${out} FALSE PARENT_SCOPE)
    else()
        set(${out} TRUE PARENT_SCOPE)
    endif()
endfunction()

# Production code is compiled a batch of sources at a time (one unity source
# that includes them): the Qt headers are parsed once per batch instead of
# once per source. Compile errors still name the original file and line.
# -DORVANTA_UNITY_BUILD=OFF compiles every source alone, as the package build
# does, which shows a source that leans on an include another one brought.
# Test programs, benchmarks and fuzz harnesses are always compiled source by
# source.
option(ORVANTA_UNITY_BUILD "Compile the libraries and programs in batches of sources" ON)
set(ORVANTA_UNITY_BATCH_SIZE 12 CACHE STRING "Sources per unity batch")
set(CMAKE_UNITY_BUILD ${ORVANTA_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${ORVANTA_UNITY_BATCH_SIZE})

# Sources are only parsed and checked, no object is written: with unity
# batches off, scripts/check-alone.sh compiles every source of the programs
# and libraries alone that way, in a third of the time a full compile takes.
# The precompiled headers are still made, or every source would parse the
# Qt headers again.
if(ORVANTA_SYNTAX_ONLY)
    add_compile_options($<$<NOT:$<BOOL:$<TARGET_PROPERTY:ORVANTA_PCH_HOLDER>>>:-fsyntax-only>)
    # moc then waits for no library to link, which nothing would; no source
    # includes what rcc makes.
    set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
    set(CMAKE_AUTORCC OFF)
endif()

# With GCC every library and program shares one precompiled header of each
# kind instead of building its own: the header does not depend on a
# target's own definitions, and -Winvalid-pch (which CMake adds) says when a
# target's flags no longer fit it. Clang refuses a header built with other
# command-line definitions, so with clang every target builds its own.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(ORVANTA_SHARED_PCH ON)
else()
    set(ORVANTA_SHARED_PCH OFF)
endif()

function(orvanta_pch_headers out)
    cmake_parse_arguments(P "WIDGETS;TEST" "" "" ${ARGN})
    set(headers <QtCore/QObject> <QtCore/QString> <QtCore/QByteArray> <QtCore/QList>
        <QtCore/QVector> <QtCore/QMap> <QtCore/QHash> <QtCore/QVariant> <QtCore/QDebug>
        <QtCore/QMetaEnum> <QtCore/QFile> <QtCore/QDir> <QtCore/QMutex>)
    if(P_WIDGETS)
        list(APPEND headers <QtWidgets/QWidget> <QtWidgets/QLabel> <QtWidgets/QPushButton>
            <QtWidgets/QLayout> <QtGui/QPainter>)
    endif()
    if(P_TEST)
        list(APPEND headers <QtTest/QtTest>)
    endif()
    set(${out} ${headers} PARENT_SCOPE)
endfunction()

# The shared header of one kind (core or widgets) and symbol visibility
# (hidden or default: the visibility of the Qt code it holds goes with it),
# made on first use; its target takes the flags the libraries and programs
# are built with.
function(orvanta_shared_pch out kind visibility)
    set(holder orvanta_pch_${kind}_${visibility})
    if(NOT TARGET ${holder})
        set(source "${CMAKE_BINARY_DIR}/${holder}.cpp")
        file(WRITE "${source}" "// Holds a precompiled header shared by the libraries and programs.\n")
        add_library(${holder} OBJECT "${source}")
        set_target_properties(${holder} PROPERTIES UNITY_BUILD OFF ORVANTA_PCH_HOLDER ON)
        if(visibility STREQUAL "hidden")
            set_target_properties(${holder} PROPERTIES
                CXX_VISIBILITY_PRESET hidden
                VISIBILITY_INLINES_HIDDEN ON)
        endif()
        if(kind STREQUAL "widgets")
            target_link_libraries(${holder} PRIVATE Qt5::Widgets)
            orvanta_pch_headers(headers WIDGETS)
        else()
            target_link_libraries(${holder} PRIVATE Qt5::Core)
            orvanta_pch_headers(headers)
        endif()
        target_precompile_headers(${holder} PRIVATE ${headers})
    endif()
    set(${out} ${holder} PARENT_SCOPE)
endfunction()

# orvanta_pch(<target> [WIDGETS] [TEST])
function(orvanta_pch target)
    if(NOT ORVANTA_USE_PCH)
        return()
    endif()
    cmake_parse_arguments(P "WIDGETS;TEST" "" "" ${ARGN})
    if(ORVANTA_SHARED_PCH AND NOT P_TEST)
        get_target_property(preset ${target} CXX_VISIBILITY_PRESET)
        get_target_property(inlines ${target} VISIBILITY_INLINES_HIDDEN)
        if(preset STREQUAL "hidden" AND inlines)
            set(visibility hidden)
        elseif(NOT preset AND NOT inlines)
            set(visibility default)
        else()
            message(FATAL_ERROR "${target}: no shared precompiled header for its visibility settings")
        endif()
        if(P_WIDGETS)
            orvanta_shared_pch(holder widgets ${visibility})
        else()
            orvanta_shared_pch(holder core ${visibility})
        endif()
        target_precompile_headers(${target} REUSE_FROM ${holder})
        return()
    endif()
    orvanta_pch_headers(headers ${ARGN})
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Test tools, benchmarks and fuzzers are built, never installed.
function(orvanta_is_shipped out)
    file(RELATIVE_PATH here "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    if(here MATCHES "^(tests|bench|fuzz)(/|$)")
        set(${out} FALSE PARENT_SCOPE)
    else()
        set(${out} TRUE PARENT_SCOPE)
    endif()
endfunction()

# orvanta_add_library(<name> [STATIC] [WIDGETS] SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A shared library with an export header <name>_export.h, hidden symbols by
# default, and its folder as public include directory.
function(orvanta_add_library name)
    cmake_parse_arguments(L "STATIC;WIDGETS;NO_PCH" "OUTPUT_NAME" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    if(L_STATIC)
        add_library(${name} STATIC ${L_SOURCES})
    else()
        add_library(${name} SHARED ${L_SOURCES})
    endif()
    add_library(Orvanta::${name} ALIAS ${name})
    string(TOUPPER ${name} upper)
    generate_export_header(${name} BASE_NAME ${upper}
        EXPORT_FILE_NAME "${CMAKE_CURRENT_BINARY_DIR}/${name}_export.h")
    if(L_STATIC)
        target_compile_definitions(${name} PUBLIC ${upper}_STATIC_DEFINE)
    endif()
    set_target_properties(${name} PROPERTIES
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    if(L_OUTPUT_NAME)
        set_target_properties(${name} PROPERTIES OUTPUT_NAME ${L_OUTPUT_NAME})
    endif()
    target_include_directories(${name} PUBLIC
        "$<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>"
        "$<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}>")
    target_link_libraries(${name} PUBLIC ${L_PUBLIC_LIBS} PRIVATE ${L_PRIVATE_LIBS})
    orvanta_pch_pays(pays ${L_SOURCES})
    if(NOT L_NO_PCH AND pays)
        if(L_WIDGETS)
            orvanta_pch(${name} WIDGETS)
        else()
            orvanta_pch(${name})
        endif()
    endif()
    orvanta_is_shipped(shipped)
    if(NOT L_STATIC AND shipped)
        # Beside each other, so their own run path is the folder itself.
        set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN")
        install(TARGETS ${name} LIBRARY DESTINATION ${ORVANTA_INSTALL_PRIVATE_LIBDIR})
    endif()
endfunction()

# orvanta_add_program(<name> [WIDGETS] SOURCES ... [LIBS ...])
function(orvanta_add_program name)
    cmake_parse_arguments(P "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${P_SOURCES})
    target_link_libraries(${name} PRIVATE ${P_LIBS})
    orvanta_pch_pays(pays ${P_SOURCES})
    if(NOT pays)
    elseif(P_WIDGETS)
        orvanta_pch(${name} WIDGETS)
    else()
        orvanta_pch(${name})
    endif()
    orvanta_is_shipped(shipped)
    if(shipped)
        install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endfunction()

# The test programs' own code is compiled without optimisation: it mostly
# calls the libraries and waits for them, and a test source compiles a fifth
# faster than with light optimisation, while the libraries they
# test keep the build's level. Checked string functions need the optimiser,
# so the tests' own code goes without them. The precompiled header of the
# tests takes the same flags, or it would not fit them.
set(orvanta_optimised $<OR:$<CONFIG:RelWithDebInfo>,$<CONFIG:Release>>)
set(ORVANTA_TEST_COMPILE_OPTIONS
    $<${orvanta_optimised}:-O0> $<${orvanta_optimised}:-U_FORTIFY_SOURCE>)

# orvanta_test_compiler(<target> [PCH]): the tests' compiler for a target
# that compiles test code; PCH for the holder of the tests' precompiled header.
# That header holds Qt's headers only: a precompiled header names the files it
# was made from, and one of the tree's own headers in it, taken from the
# cache into another clone, would there be a second copy of that clone's file
# (a redefinition of everything in it). The holder instantiates the header's
# templates once for all its users, carries the files it was made from,
# which then need not be where they were, and leaves out the time stamps
# that would keep the cache from serving it; cmake/pch-afresh.sh names its
# own files in the build folder so that every clone finds them as its own.
function(orvanta_test_compiler target)
    if(NOT ORVANTA_TEST_COMPILER_LAUNCHER)
        return()
    endif()
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${ORVANTA_TEST_COMPILER_LAUNCHER}")
    # DWARF 4: Debian 12's valgrind (3.19) gives up on the forms of clang's
    # DWARF 5; a build without debug information stays without.
    target_compile_options(${target} PRIVATE -fdebug-default-version=4)
    if("PCH" IN_LIST ARGN)
        target_compile_options(${target} PRIVATE "SHELL:-Xclang -fpch-instantiate-templates"
            "SHELL:-Xclang -fmodules-embed-all-files" "SHELL:-Xclang -fno-pch-timestamp")
    endif()
endfunction()

# orvanta_test_sources(<target>): how a test program or test library compiles
# its own code: without optimisation, with the tests' compiler and their
# shared precompiled header; where the folder adds an option clang refuses,
# with the build's compiler and no precompiled header (the shared one is
# clang's), as configure says.
function(orvanta_test_sources target)
    target_compile_options(${target} PRIVATE ${ORVANTA_TEST_COMPILE_OPTIONS})
    if(ORVANTA_TEST_COMPILER_LAUNCHER)
        get_directory_property(options COMPILE_OPTIONS)
        get_target_property(own ${target} COMPILE_OPTIONS)
        if(own)
            list(APPEND options ${own})
        endif()
        orvanta_clang_takes(refusal ${options})
        if(refusal)
            file(RELATIVE_PATH here "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
            get_property(told GLOBAL PROPERTY ORVANTA_TOLD_GCC_TESTS_${here})
            get_property(everywhere GLOBAL PROPERTY ORVANTA_TESTS_REFUSAL)
            if(NOT told AND NOT refusal STREQUAL everywhere)
                set_property(GLOBAL PROPERTY ORVANTA_TOLD_GCC_TESTS_${here} TRUE)
                message(STATUS "Tests in ${here}: compiled with ${CMAKE_CXX_COMPILER} without the shared "
                               "precompiled header: clang refuses the folder's options (${refusal})")
            endif()
            return()
        endif()
    endif()
    if(ORVANTA_USE_PCH AND TARGET orvanta_test_pch)
        target_precompile_headers(${target} REUSE_FROM orvanta_test_pch)
    endif()
    orvanta_test_compiler(${target})
endfunction()

# The precompiled header that every test reuses; the tests link the same Qt
# modules so that the header stays valid for all of them.
function(orvanta_add_test_pch)
    if(NOT ORVANTA_USE_PCH OR TARGET orvanta_test_pch)
        return()
    endif()
    # An option of the whole tree that clang refuses (add_compile_options in
    # the top folder) reaches every test folder: none takes clang's header.
    if(ORVANTA_TEST_COMPILER_LAUNCHER)
        get_directory_property(options COMPILE_OPTIONS)
        orvanta_clang_takes(refusal ${options})
        if(refusal)
            set_property(GLOBAL PROPERTY ORVANTA_TESTS_REFUSAL "${refusal}")
            message(STATUS "Tests' own code compiled with ${CMAKE_CXX_COMPILER} without the shared precompiled "
                           "header: clang refuses the options of the whole tree (${refusal})")
            return()
        endif()
    endif()
    file(WRITE "${CMAKE_BINARY_DIR}/orvanta_test_pch.cpp" "// Holds the tests' precompiled header.\n")
    add_library(orvanta_test_pch OBJECT "${CMAKE_BINARY_DIR}/orvanta_test_pch.cpp")
    set_target_properties(orvanta_test_pch PROPERTIES UNITY_BUILD OFF)
    target_link_libraries(orvanta_test_pch PRIVATE Qt5::Test Qt5::Widgets Qt5::Network)
    target_compile_options(orvanta_test_pch PRIVATE ${ORVANTA_TEST_COMPILE_OPTIONS})
    orvanta_test_compiler(orvanta_test_pch PCH)
    orvanta_pch(orvanta_test_pch WIDGETS TEST)
endfunction()

# Runs moc straight on the sources of a test whose only moc output is the
# "<source>.moc" each source includes, instead of the automatic moc step: that
# step costs every test program seconds of its own (a CMake run, the
# compiler's predefined macros, an extra source to compile). A test with a
# header of its own that needs moc keeps the automatic step.
function(orvanta_test_moc name)
    set(mocs)
    foreach(src IN LISTS ARGN)
        get_filename_component(path "${src}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        get_filename_component(ext "${path}" LAST_EXT)
        get_filename_component(base "${path}" NAME_WLE)
        get_filename_component(dir "${path}" DIRECTORY)
        if(NOT EXISTS "${path}")
            return()
        elseif(ext MATCHES "^\\.(h|hpp)$")
            file(STRINGS "${path}" hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
            if(hits)
                return()
            endif()
        elseif(ext STREQUAL ".cpp")
            if(EXISTS "${dir}/${base}.h")
                file(STRINGS "${dir}/${base}.h" hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
                if(hits)
                    return()
                endif()
            endif()
            file(STRINGS "${path}" mocincludes REGEX "^#include [\"<](moc_[^\">]*|${base}\\.moc)[\">]")
            file(STRINGS "${path}" objects REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
            if(mocincludes MATCHES "moc_")
                return()
            elseif(mocincludes)
                list(APPEND mocs "${path}")
            elseif(objects)
                return()
            endif()
        elseif(ext STREQUAL ".qrc" OR ext STREQUAL ".ui")
            return()
        endif()
    endforeach()
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    set(outdir "${CMAKE_CURRENT_BINARY_DIR}/${name}_moc")
    # moc is given the tree's own folders only: it reads their headers for
    # the types they register, while reading Qt's and the other system
    # headers took nine tenths of its time and changed no output.
    string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" src_re "${CMAKE_SOURCE_DIR}")
    string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" bin_re "${CMAKE_BINARY_DIR}")
    orvanta_genex_literal(src_re "${src_re}")
    orvanta_genex_literal(bin_re "${bin_re}")
    set(dirs "$<FILTER:$<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>,INCLUDE,^(${src_re}|${bin_re})(/|$)>")
    set(defines "$<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>")
    foreach(path IN LISTS mocs)
        get_filename_component(base "${path}" NAME_WLE)
        set(output "${outdir}/${base}.moc")
        set(parameters "${output}_parameters")
        file(GENERATE OUTPUT "${parameters}_$<CONFIG>" CONTENT
            "$<$<BOOL:${dirs}>:-I$<JOIN:${dirs},\n-I>\n>$<$<BOOL:${defines}>:-D$<JOIN:${defines},\n-D>\n>-o\n${output}\n${path}\n")
        add_custom_command(OUTPUT "${output}"
            COMMAND Qt5::moc "@${parameters}_$<CONFIG>"
            DEPENDS "${path}" "${parameters}_$<CONFIG>" Qt5::moc
            WORKING_DIRECTORY "${outdir}"
            COMMENT "Generating ${name}_moc/${base}.moc"
            VERBATIM)
        target_sources(${name} PRIVATE "${output}")
        set_source_files_properties("${outdir}/${base}.moc" PROPERTIES HEADER_FILE_ONLY ON)
    endforeach()
    target_include_directories(${name} PRIVATE "${outdir}")
endfunction()

# orvanta_add_test_moc_library(<name> HEADERS <header> ... [LIBS ...])
# The moc output of test headers that several tests include, compiled once
# into a static library those tests link, instead of moc and a compile of
# its output inside each test (whose own sources then need no automatic moc
# step either). The headers' folders come with the library.
function(orvanta_add_test_moc_library name)
    cmake_parse_arguments(M "" "" "HEADERS;LIBS" ${ARGN})
    set(mocs)
    set(dirs)
    foreach(header IN LISTS M_HEADERS)
        get_filename_component(path "${header}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        get_filename_component(dir "${path}" DIRECTORY)
        list(APPEND dirs "${dir}")
        qt5_wrap_cpp(mocs "${path}" TARGET ${name})
    endforeach()
    add_library(${name} STATIC ${M_HEADERS} ${mocs})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
    list(REMOVE_DUPLICATES dirs)
    target_include_directories(${name} PUBLIC ${dirs})
    target_link_libraries(${name} PUBLIC Qt5::Test Qt5::Widgets Qt5::Network testtime ${M_LIBS})
    orvanta_test_sources(${name})
    orvanta_test_paths(${name})
endfunction()

# orvanta_genex_literal(<out> <text>): <text>, a path, written so that a
# generator expression takes it whole as one parameter: a comma, a closing
# angle bracket or a semicolon in a folder's name would end the parameter or
# the expression there.
function(orvanta_genex_literal out text)
    string(REPLACE ">" "$<ANGLE-R>" text "${text}")
    string(REPLACE "," "$<COMMA>" text "${text}")
    string(REPLACE ";" "$<SEMICOLON>" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# orvanta_test_paths(<target>)
# The tree's own paths for a test, benchmark or test tool, in a header of its
# own ("orvantatestpaths.h": ORVANTA_TEST_DATA_DIR, the data/ folder beside
# its CMakeLists.txt, ORVANTA_BIN_DIR, where the programs are built, and what
# orvanta_test_path_definitions adds), each a QString. The header holds each
# path as seen from the folder the program is built in and finds that folder
# when it runs: it reads the same in every clone of the tree, so that a
# second clone takes every object from the compiler cache, and the program
# finds its files however it is started (CTest, by hand, by another test).
function(orvanta_test_paths target)
    get_target_property(made ${target} ORVANTA_TEST_PATHS_MADE)
    if(made)
        return()
    endif()
    set(paths_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_paths")
    set(extra "$<TARGET_PROPERTY:${target},ORVANTA_TEST_PATH_LINES>")
    set(from "$<TARGET_FILE_DIR:${target}>")
    orvanta_genex_literal(data_dir "${CMAKE_CURRENT_SOURCE_DIR}/data")
    orvanta_genex_literal(bin_dir "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
    file(GENERATE OUTPUT "${paths_dir}/orvantatestpaths.h" CONTENT
"// Generated by the build: where this program finds the tree's files, as
// paths from the folder the program lies in.
#pragma once
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QString>

namespace OrvantaTestPaths {
// The program's own folder, whatever the current directory is.
inline QString programFolder()
{
    static const QString folder = QFileInfo(QStringLiteral(\"/proc/self/exe\")).canonicalPath();
    return folder;
}

inline QString fromProgram(const char *relative)
{
    return QDir::cleanPath(programFolder() + QLatin1Char('/') + QLatin1String(relative));
}
} // namespace OrvantaTestPaths

#define ORVANTA_TEST_DATA_DIR OrvantaTestPaths::fromProgram(\"$<PATH:RELATIVE_PATH,${data_dir},${from}>\")
#define ORVANTA_BIN_DIR OrvantaTestPaths::fromProgram(\"$<PATH:RELATIVE_PATH,${bin_dir},${from}>\")
$<JOIN:$<TARGET_GENEX_EVAL:${target},${extra}>,\n>
")
    target_include_directories(${target} PRIVATE "${paths_dir}")
    set_target_properties(${target} PROPERTIES ORVANTA_TEST_PATHS_MADE TRUE)
endfunction()

# orvanta_test_path_definitions(<target> NAME "path" [NAME "path" ...])
# More paths of the tree (absolute) for a target's "orvantatestpaths.h".
function(orvanta_test_path_definitions target)
    orvanta_test_paths(${target})
    set(args ${ARGN})
    list(LENGTH args count)
    math(EXPR last "${count} - 1")
    set(from "$<TARGET_FILE_DIR:${target}>")
    foreach(i RANGE 0 ${last} 2)
        math(EXPR j "${i} + 1")
        list(GET args ${i} name)
        list(GET args ${j} value)
        if(NOT IS_ABSOLUTE "${value}")
            message(FATAL_ERROR "${target}: ${name} is no absolute path: ${value}")
        endif()
        orvanta_genex_literal(value "${value}")
        set_property(TARGET ${target} APPEND PROPERTY ORVANTA_TEST_PATH_LINES
            "#define ${name} OrvantaTestPaths::fromProgram(\"$<PATH:RELATIVE_PATH,${value},${from}>\")")
    endforeach()
endfunction()

# Where the tests of a directory run in a whole-suite run. With the CPU
# resource file scripts/test.sh hands CTest (ten slots per core), a test
# takes the slots of the share of a core it keeps busy: ten for one that
# computes all the time, one for one that mostly waits for servers,
# simulated controllers and their timers, so that the waiting ones run
# beside each other and beside the computing ones. COST starts the long ones
# first, so that the run does not end on one of them. The figures, tenths of
# seconds alone and on the CPU, are in tests/testschedule.cmake; a test not
# listed there counts as computing all the time. Without the resource file
# (a plain ctest -jN) the slots are not counted.
macro(orvanta_test_schedule)
    set(orvanta_schedule_args ${ARGN})
    list(LENGTH orvanta_schedule_args orvanta_schedule_count)
    math(EXPR orvanta_schedule_last "${orvanta_schedule_count} - 1")
    foreach(i RANGE 0 ${orvanta_schedule_last} 3)
        math(EXPR j "${i} + 1")
        math(EXPR k "${i} + 2")
        list(GET orvanta_schedule_args ${i} orvanta_schedule_name)
        list(GET orvanta_schedule_args ${j} orvanta_schedule_wall)
        list(GET orvanta_schedule_args ${k} orvanta_schedule_cpu)
        set(ORVANTA_TEST_SCHEDULE_${orvanta_schedule_name} ${orvanta_schedule_wall} ${orvanta_schedule_cpu})
    endforeach()
endmacro()

# QtTest ends a run whose cases skipped with the status of one that passed
# them. A test whose run ends cleanly, with no case failed and some skipped
# (a whole-program test where no private network namespace can be made, a
# case for root run by a normal user), is reported skipped instead, so that
# a run that tested less says so in its summary. Only a clean end counts: the
# totals and the closing line must be the last the test wrote, so that a
# crash, a sanitizer's report or a failing case stays a failure.
set(ORVANTA_QTEST_SKIPPED
    "\nTotals: [0-9]+ passed, 0 failed, [1-9][0-9]* skipped, [0-9]+ blacklisted, [0-9]+ms\n\\*+ Finished testing of [^\n]*\\*+\n$")

# orvanta_test_tool_cases(<test> <count>)
# <count> (below ten) cases of <test> are tools rather than checks (a picture
# to look at, a campaign of random lists) that run only when asked and skip
# otherwise: the test is reported skipped only when more cases skip, or when
# the whole test skipped from its start.
function(orvanta_test_tool_cases test count)
    math(EXPR more "${count} + 1")
    string(REPLACE "[1-9][0-9]* skipped" "([${more}-9]|[1-9][0-9]+) skipped" more_skipped "${ORVANTA_QTEST_SKIPPED}")
    string(REPLACE "[1-9][0-9]* skipped" "[0-9]+ skipped" any_skipped "${ORVANTA_QTEST_SKIPPED}")
    set_tests_properties(${test} PROPERTIES SKIP_REGULAR_EXPRESSION
        "${more_skipped};SKIP   : [^\n]*::initTestCase\\(\\) .*${any_skipped}")
endfunction()

function(orvanta_schedule_directory_tests)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        get_test_property(${test} SKIP_REGULAR_EXPRESSION skips)
        if(NOT skips)
            set_tests_properties(${test} PROPERTIES SKIP_REGULAR_EXPRESSION "${ORVANTA_QTEST_SKIPPED}")
        endif()
        # A test function that waits for what never comes is ended by
        # QtTest's own watchdog, which names the function and prints where it
        # waits, before ctest's time-out kills the test without a word (by
        # default both come after five minutes).
        get_test_property(${test} TIMEOUT limit)
        if(limit)
            math(EXPR margin "${limit} / 10")
            if(margin LESS 10)
                set(margin 10)
            endif()
            math(EXPR watchdog "(${limit} - ${margin}) * 1000")
            if(watchdog GREATER 0)
                set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=${watchdog}")
            endif()
        endif()
        set(slots 10)
        # A look test run with the Chinese fonts hidden does the work of the
        # test it repeats.
        string(REGEX REPLACE "_without_cjk_fonts$" "" listed "${test}")
        if(DEFINED ORVANTA_TEST_SCHEDULE_${listed})
            list(GET ORVANTA_TEST_SCHEDULE_${listed} 0 wall)
            list(GET ORVANTA_TEST_SCHEDULE_${listed} 1 cpu)
            # The share of a core in tenths, rounded.
            math(EXPR slots "(20 * ${cpu} + ${wall}) / (2 * ${wall})")
            if(slots LESS 1)
                set(slots 1)
            elseif(slots GREATER 10)
                set(slots 10)
            endif()
            math(EXPR seconds "(${wall} + 9) / 10")
            set_tests_properties(${test} PROPERTIES COST ${seconds})
        endif()
        set_tests_properties(${test} PROPERTIES RESOURCE_GROUPS "cpu:${slots}")
    endforeach()
endfunction()

# orvanta_add_test(<name> LABEL <label> SOURCES ... [LIBS ...] [TIMEOUT s]
#                  [ENVIRONMENT ...] [RESOURCE_LOCK ...] [COMMAND_PREFIX ...])
# One QtTest executable, registered with CTest and run offscreen.
# COMMAND_PREFIX wraps the run, for example in a private network namespace.
function(orvanta_add_test name)
    cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS;ENVIRONMENT;RESOURCE_LOCK;COMMAND_PREFIX" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    orvanta_test_timeout(T_TIMEOUT)
    add_executable(${name} ${T_SOURCES})
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    target_link_libraries(${name} PRIVATE Qt5::Test Qt5::Widgets Qt5::Network testtime ${T_LIBS})
    orvanta_test_paths(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    orvanta_test_moc(${name} ${T_SOURCES})
    # The generated moc file too takes the shared precompiled header: a test
    # keeps the automatic moc step only for a header of its own, whose moc
    # output includes QtTest and the Qt modules like the test's sources.
    orvanta_test_sources(${name})
    add_test(NAME ${name} COMMAND ${T_COMMAND_PREFIX} $<TARGET_FILE:${name}>)
    # Once per directory, after its last test (plain add_test calls too).
    get_property(scheduled DIRECTORY PROPERTY ORVANTA_TESTS_SCHEDULED)
    if(NOT scheduled)
        set_property(DIRECTORY PROPERTY ORVANTA_TESTS_SCHEDULED TRUE)
        cmake_language(DEFER CALL orvanta_schedule_directory_tests)
    endif()
    # The programs keep their local sockets in $XDG_RUNTIME_DIR where it is
    # set: without it they go below the temporary folder each test makes its
    # own, so that tests running side by side, and the user's own programs,
    # never meet on one socket.
    set_tests_properties(${name} PROPERTIES
        LABELS "${T_LABEL}"
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;${T_ENVIRONMENT}"
        ENVIRONMENT_MODIFICATION "XDG_RUNTIME_DIR=unset:")
    if(T_RESOURCE_LOCK)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${T_RESOURCE_LOCK}")
    endif()
    if(ORVANTA_SANITIZE AND T_LABEL STREQUAL "fuzz-regression")
        # Their inputs reach Qt's JSON parser, whose own leak is named only by
        # the full unwinder (see scripts/sanitize-lsan.supp).
        set_tests_properties(${name} PROPERTIES ENVIRONMENT_MODIFICATION
            "XDG_RUNTIME_DIR=unset:;ASAN_OPTIONS=string_append::fast_unwind_on_malloc=0")
    endif()
endfunction()

# orvanta_add_test_quit_signals_ignored(<test> [COMMAND_PREFIX ...] [ARGS ...])
# The test <test> of orvanta_add_test again, started as a background job or
# nohup starts it: with SIGINT and SIGHUP ignored, which a test of quit
# signals must not take for their default actions.
function(orvanta_add_test_quit_signals_ignored name)
    cmake_parse_arguments(T "" "" "COMMAND_PREFIX;ARGS" ${ARGN})
    get_test_property(${name} LABELS labels)
    get_test_property(${name} TIMEOUT timeout)
    add_test(NAME ${name}_quit_signals_ignored
        COMMAND ${CMAKE_SOURCE_DIR}/tests/support/ignoring-quit-signals.sh ${T_COMMAND_PREFIX}
            $<TARGET_FILE:${name}> ${T_ARGS})
    set_tests_properties(${name}_quit_signals_ignored PROPERTIES
        LABELS "${labels}"
        TIMEOUT ${timeout}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false"
        ENVIRONMENT_MODIFICATION "XDG_RUNTIME_DIR=unset:")
endfunction()

# orvanta_compile_alone(<target> <source> ...)
# Sources (relative to the tree) that keep out of their target's unity
# batches, because a file-local name of theirs is also defined by another
# source of the target.
function(orvanta_compile_alone target)
    foreach(src IN LISTS ARGN)
        set_property(SOURCE "${CMAKE_SOURCE_DIR}/${src}" TARGET_DIRECTORY ${target}
            PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
    endforeach()
endfunction()

# A target none of whose sources, nor the headers beside them (which the
# automatic moc step reads too), declares a Qt object or includes moc output
# goes without that step: it costs a CMake run, the compiler's predefined
# macros and an empty source to compile per target. A moc left out would
# show as a link error, never as a quietly missing signal or slot.
function(orvanta_drop_idle_automoc target)
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(type ${target} TYPE)
    if(NOT automoc OR type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(srcdir ${target} SOURCE_DIR)
    set(moc_pattern "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#include.*(moc_|\\.moc)")
    foreach(src IN LISTS sources)
        if(src MATCHES "\\$<")
            return()
        endif()
        get_filename_component(path "${src}" ABSOLUTE BASE_DIR "${srcdir}")
        if(NOT EXISTS "${path}")
            # Generated at build time: its content is not known yet.
            return()
        endif()
        get_filename_component(ext "${path}" LAST_EXT)
        if(NOT ext MATCHES "^\\.(h|hh|hpp|hxx|c|cc|cpp|cxx)$")
            continue()
        endif()
        set(candidates "${path}")
        if(ext MATCHES "^\\.(c|cc|cpp|cxx)$")
            get_filename_component(dir "${path}" DIRECTORY)
            get_filename_component(base "${path}" NAME_WLE)
            foreach(header ${base}.h ${base}.hh ${base}.hpp ${base}.hxx ${base}_p.h)
                if(EXISTS "${dir}/${header}")
                    list(APPEND candidates "${dir}/${header}")
                endif()
            endforeach()
        endif()
        foreach(file IN LISTS candidates)
            file(STRINGS "${file}" hits REGEX "${moc_pattern}")
            if(hits)
                return()
            endif()
        endforeach()
    endforeach()
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# orvanta_drop_idle_automoc_below(<dir>): for every target of the folder and
# the folders below it.
function(orvanta_drop_idle_automoc_below dir)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        orvanta_drop_idle_automoc(${target})
    endforeach()
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        orvanta_drop_idle_automoc_below("${subdir}")
    endforeach()
endfunction()
