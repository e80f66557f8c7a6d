# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# Every target of the project is built with the same warning set; warnings are errors so that
# a warning can never slip into main unnoticed.
function(fusefield_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# Runs a test program with Qt's offscreen platform, so that no display is needed.
function(fusefield_add_test name)
  add_test(NAME ${name} COMMAND ${ARGN})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()
