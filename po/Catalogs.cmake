# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogs are compiled into the program: msgfmt checks each .po and
# writes its .mo, whose bytes become a table in marvola_ui. The page has no
# file system to read a .mo from, and the C library's gettext ignores a
# locale the system lacks, so every front end reads the same tables instead.
# The pseudo-language is the template itself (msgen), lengthened when shown.
find_program(MARVOLA_MSGFMT msgfmt HINTS /usr/bin REQUIRED)
find_program(MARVOLA_MSGEN msgen HINTS /usr/bin REQUIRED)
set(_po "${CMAKE_CURRENT_SOURCE_DIR}/po")
set(_out "${CMAKE_BINARY_DIR}/po")
file(MAKE_DIRECTORY "${_out}")
add_custom_command(OUTPUT "${_out}/en.mo"
    COMMAND "${CMAKE_COMMAND}" "-DARGS=${MARVOLA_MSGFMT};--check;-o;${_out}/en.mo;${_po}/en.po"
            -P "${_po}/Quiet.cmake"
    DEPENDS "${_po}/en.po" "${_po}/Quiet.cmake" VERBATIM)
add_custom_command(OUTPUT "${_out}/qps.mo"
    COMMAND "${CMAKE_COMMAND}" "-DARGS=${MARVOLA_MSGEN};-o;${_out}/qps.po;${_po}/marvola.pot"
            -P "${_po}/Quiet.cmake"
    COMMAND "${CMAKE_COMMAND}"
            "-DARGS=${MARVOLA_MSGFMT};--check-format;--check-domain;-o;${_out}/qps.mo;${_out}/qps.po"
            -P "${_po}/Quiet.cmake"
    DEPENDS "${_po}/marvola.pot" "${_po}/Quiet.cmake" VERBATIM)
add_custom_command(OUTPUT "${_out}/CatalogBytes.cpp"
    COMMAND "${CMAKE_COMMAND}" -DOUT=${_out}/CatalogBytes.cpp -DENGLISH=${_out}/en.mo
            -DPSEUDO=${_out}/qps.mo -P "${_po}/Embed.cmake"
    DEPENDS "${_out}/en.mo" "${_out}/qps.mo" "${_po}/Embed.cmake" VERBATIM)
target_sources(marvola_ui PRIVATE "${_out}/CatalogBytes.cpp")
