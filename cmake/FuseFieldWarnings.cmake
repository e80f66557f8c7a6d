# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# Every target of the project is built with the same warning set. The presets (and so the test
# command and CI) turn warnings into errors with FUSEFIELD_WERROR, so that a warning can never slip
# into main unnoticed; a packager's plain build leaves it off, so that a newer compiler's new
# warning does not stop the build.
option(FUSEFIELD_WERROR "Treat compiler warnings as errors" OFF)

function(fusefield_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(FUSEFIELD_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Runs a test program with Qt's offscreen platform, so that no display is needed.
function(fusefield_add_test name)
  add_test(NAME ${name} COMMAND ${ARGN})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()

# One test program and its test in one line, as ECM's ecm_add_tests does:
#   fusefield_test(TARGET SOURCE... LIBS LIBRARY... [NAME TEST] [ARGS ARGUMENT...])
# builds TARGET from the sources with the project's warnings, links the libraries, and adds the
# test TEST (TARGET without its "test_" prefix unless NAME is given), run as above with ARGS.
# A further run of the same program (another filter, another scale factor) is one
# fusefield_add_test line.
function(fusefield_test target)
  cmake_parse_arguments(arg "" "NAME" "LIBS;ARGS" ${ARGN})
  if(NOT arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "fusefield_test(${target}): no source files")
  endif()
  add_executable(${target} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE ${arg_LIBS})
  fusefield_warnings(${target})
  if(NOT arg_NAME)
    string(REGEX REPLACE "^test_" "" arg_NAME ${target})
  endif()
  fusefield_add_test(${arg_NAME} ${target} ${arg_ARGS})
endfunction()

# A test program whose own code is a brute-force judge (it tries every placement of the bombs) is
# compiled with -O1 where the sanitizers are on, as the game's libraries are there: the
# sanitizers still check every line of it, and the judge runs several times as fast as unoptimised.
function(fusefield_optimise_under_sanitizers target)
  if(FUSEFIELD_SANITIZE)
    target_compile_options(${target} PRIVATE -O1)
  endif()
endfunction()
