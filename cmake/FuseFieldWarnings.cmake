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
