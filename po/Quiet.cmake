# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a gettext tool (the arguments after -P this file, as ARGS, a ;-list)
# and passes on what it says, but for its note on the game's CR LF line ends:
# the saved texts keep them on purpose, and the note would bury a real one.
execute_process(COMMAND ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX REPLACE "[^\n]*'\\\\r' escape sequence\n" "" err "${err}")
if(out)
    message("${out}")
endif()
if(err)
    message("${err}")
endif()
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGS} failed (${rc})")
endif()
