# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# Runs one scenario file through fusefield-scenario and compares what it prints with the
# expected output beside it. A scenario the runner refuses ends its output with the line
# "exit STATUS" followed by the runner's message.
#   cmake -DRUNNER=... -DSCENARIO=NAME.txt -DEXPECTED=NAME.expected -P run_scenario.cmake
execute_process(COMMAND ${RUNNER} ${SCENARIO}
                OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  # Only the runner's own message: the window system may add notes of its own.
  string(REGEX MATCHALL "line [0-9]+:[^\n]*" message "${errors}")
  string(APPEND actual "exit ${status}\n")
  foreach(line ${message})
    string(APPEND actual "${line}\n")
  endforeach()
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  get_filename_component(name ${SCENARIO} NAME_WE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual)
  file(WRITE ${out} "${actual}")
  execute_process(COMMAND diff -u ${EXPECTED} ${out} OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "${name}: the output differs from ${EXPECTED}\n${difference}")
endif()
