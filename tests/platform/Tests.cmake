# SPDX-License-Identifier: GPL-3.0-or-later
# Tests that are scripts rather than test programs: an installed tree that
# runs without its build tree, and the licence line of every source file.
add_test(NAME InstalledTree.StartsAndFindsItsPictures
         COMMAND ${CMAKE_COMMAND}
                 -DBUILD_DIR=${PROJECT_BINARY_DIR}
                 -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                 -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/installed-tree
                 -DBINDIR=${CMAKE_INSTALL_BINDIR}
                 -DDATADIR=${MARVOLA_INSTALL_DATADIR}
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/platform/InstalledTree.cmake)
set_tests_properties(InstalledTree.StartsAndFindsItsPictures PROPERTIES TIMEOUT 120)

add_test(NAME SourceFiles.CarryTheLicenceLine
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/platform/LicenceLines.cmake)
set_tests_properties(SourceFiles.CarryTheLicenceLine PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED:")
