# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# Unity builds: a target of several sources is compiled as a few generated sources that each
# include several of its own, so that the headers they share (Qt's, GoogleTest's and the game's)
# are read, and their inline code compiled, once for all of them instead of once a source.
# FUSEFIELD_UNITY chooses where:
#   OFF    nowhere;
#   TESTS  the test side (the test programs and their helper libraries in tests/);
#   ALL    the test side and the game's libraries and programs.
# The sanitize preset takes ALL; the release preset leaves it OFF.
#
# Sources of one unity source see each other's file-local names and macros, and each sees the
# #include lines of those before it, so a missing #include goes unseen there, as under a
# precompiled header. The release tree compiles every source on its own: that is where a missing
# #include of the game shows, and its compile_commands.json lists every source of the game and
# its tests for the tools that read it (the sanitize tree's lists the unity sources, and the
# benchmarks and fuzz programs, each of one source and so never joined). header_check's
# one-header sources are never joined either.
set(FUSEFIELD_UNITY OFF CACHE STRING "Unity builds: OFF, TESTS or ALL (hides a missing #include)")
set_property(CACHE FUSEFIELD_UNITY PROPERTY STRINGS OFF TESTS ALL)

function(fusefield_unity_builds)
  if(NOT FUSEFIELD_UNITY MATCHES "^(TESTS|ALL)$")
    return()
  endif()
  _fusefield_all_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    _fusefield_own_sources(${target} sources)
    list(LENGTH sources count)
    _fusefield_target_folder(${target} dir)
    if(count GREATER_EQUAL 2 AND (dir MATCHES "^tests(/|$)" OR FUSEFIELD_UNITY STREQUAL "ALL"))
      # Sixteen sources a unity source: every target of the game compiles as one.
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
      # GCC warns of a class with a base in an anonymous namespace (a test fixture) only where it
      # is defined in an included file, as each source is in a unity source; the headers keep
      # the warning wherever they are compiled on their own.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
      endif()
    endif()
  endforeach()
endfunction()

# Runs when the top folder has been read, after every add_subdirectory.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL fusefield_unity_builds)
