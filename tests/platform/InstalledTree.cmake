# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a prefix of its own and starts the installed
# marvola there, away from the build tree: it must find its pictures in its
# own data folder (a map put in the place of the title picture shows that it
# is that one it reads), and no path of the source tree may be compiled in.
foreach(var BUILD_DIR SOURCE_DIR PREFIX BINDIR DATADIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
# Stripped, as a distribution installs it: the debug information names the
# source folders.
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}" --strip
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(program "${PREFIX}/${BINDIR}/marvola")
set(data "${PREFIX}/${DATADIR}")
foreach(file "${program}" "${data}/mvtbild.bmp" "${data}/karte2.bmp")
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
if(EXISTS "${PREFIX}/${BINDIR}/marvola-build-tree")
    message(FATAL_ERROR "the build-tree marker was installed")
endif()

# The source tree's resources folder, the one path an installed program must
# not carry (assert messages may name source files in a debug build).
file(STRINGS "${program}" named REGEX "^${SOURCE_DIR}/resources/?$")
if(named)
    message(FATAL_ERROR "${program} names the source tree's resources: ${named}")
endif()

# The width and height a bitmap's header gives, as the script driver writes them.
function(picture_size file out)
    file(READ "${file}" header OFFSET 18 LIMIT 8 HEX)
    set(dims)
    foreach(at 0 8)
        string(SUBSTRING "${header}" ${at} 8 le)
        string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" be "${le}")
        math(EXPR value "0x${be}")
        list(APPEND dims ${value})
    endforeach()
    list(JOIN dims "x" size)
    set(${out} "${size}" PARENT_SCOPE)
endfunction()
picture_size("${data}/karte2.bmp" map_size)
picture_size("${data}/mvtbild.bmp" title_size)
if(map_size STREQUAL title_size)
    message(FATAL_ERROR "the two pictures have one size (${map_size}); the test cannot tell them apart")
endif()
file(COPY_FILE "${data}/karte2.bmp" "${data}/mvtbild.bmp")

# Started from an empty folder, so that the current directory offers nothing.
set(cwd "${PREFIX}/cwd")
file(MAKE_DIRECTORY "${cwd}")
file(WRITE "${cwd}/commands" "state\n")
execute_process(COMMAND "${program}" --script
                INPUT_FILE "${cwd}/commands"
                WORKING_DIRECTORY "${cwd}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the installed marvola --script ended with ${rc}: ${err}")
endif()
string(FIND "${out}" "\"window\":\"PICTURE\"" at)
string(FIND "${out}" "\"text\":\"${map_size}\"" shows_map)
if(at EQUAL -1 OR shows_map EQUAL -1)
    message(FATAL_ERROR "the title picture was not read from ${data} (${map_size} expected):\n${out}${err}")
endif()
message(STATUS "installed marvola read ${data}/mvtbild.bmp (${map_size})")
file(REMOVE_RECURSE "${PREFIX}")
