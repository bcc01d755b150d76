# The package's version: the release followed by a snapshot part that
# orders every build after the ones before it, as Debian's snapshot versions
# do: <release>+<date>.<time>[.g<commit>[.modified]] (UTC).
#   - a git checkout: the time of its last commit and that commit;
#   - a checkout with changes not committed: the time of the build, the last
#     commit and "modified", so that the build orders after that commit's;
#   - no git checkout (an unpacked archive): the time of the build.
# SOURCE_DATE_EPOCH, where set, stands for the time of the build.
#
# Worked out when the package is packed, not when the build is configured,
# so that a build folder configured long ago packs the version of the tree as
# it is: CPack includes this file (CPACK_PROJECT_CONFIG_FILE, see
# OrvantaPackage.cmake) with CPACK_ORVANTA_RELEASE and
# CPACK_ORVANTA_SOURCE_DIR set. Run as a script it prints the version:
#   cmake -DRELEASE=1.0.0 -DSOURCE_DIR=<tree> -P cmake/OrvantaPackageVersion.cmake

function(orvanta_package_version out release source)
    string(TIMESTAMP now "%Y%m%d.%H%M%S" UTC)
    set(version "${release}+${now}")
    find_program(ORVANTA_GIT git)
    if(ORVANTA_GIT AND EXISTS "${source}/.git")
        execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
                ${ORVANTA_GIT} -C "${source}" log -1 --date=format-local:%Y%m%d.%H%M%S "--format=%cd %H"
            RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(status EQUAL 0 AND said MATCHES "^([0-9]+\\.[0-9]+) ([0-9a-f]+)$")
            set(committed "${CMAKE_MATCH_1}")
            string(SUBSTRING "${CMAKE_MATCH_2}" 0 10 commit)
            # Changes to tracked files; new files the build ignores anyway.
            execute_process(COMMAND ${ORVANTA_GIT} -C "${source}" status --porcelain --untracked-files=no
                RESULT_VARIABLE status OUTPUT_VARIABLE changes ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
            if(status EQUAL 0 AND changes STREQUAL "")
                set(version "${release}+${committed}.g${commit}")
            else()
                set(version "${release}+${now}.g${commit}.modified")
            endif()
        endif()
    endif()
    set(${out} "${version}" PARENT_SCOPE)
endfunction()

if(DEFINED CPACK_ORVANTA_SOURCE_DIR)
    orvanta_package_version(CPACK_PACKAGE_VERSION "${CPACK_ORVANTA_RELEASE}" "${CPACK_ORVANTA_SOURCE_DIR}")
    set(CPACK_DEBIAN_PACKAGE_VERSION "${CPACK_PACKAGE_VERSION}")
    message(STATUS "Package version ${CPACK_PACKAGE_VERSION}")
elseif(CMAKE_SCRIPT_MODE_FILE)
    if(NOT DEFINED RELEASE OR NOT DEFINED SOURCE_DIR)
        message(FATAL_ERROR "usage: cmake -DRELEASE=<x.y.z> -DSOURCE_DIR=<tree> -P ${CMAKE_SCRIPT_MODE_FILE}")
    endif()
    orvanta_package_version(version "${RELEASE}" "${SOURCE_DIR}")
    # Alone on standard output, for a script to read.
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${version}")
endif()
