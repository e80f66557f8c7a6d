# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# Precompiled headers: Qt's and GoogleTest's headers take most of the time of a test's or a
# widget's source, and a precompiled header reads them once. FUSEFIELD_PCH chooses where:
#   OFF    nowhere;
#   TESTS  the test side (the test programs and their helper libraries; with clang the
#          benchmarks too): one that links Qt's widgets takes the precompiled Qt and GoogleTest
#          headers of pch_qt, one that links only Qt's core those of pch_qtcore, and any other
#          those of pch_gtest, each compiled once for all of them;
#   ALL    the test side as above, and every library of three or more sources that links Qt
#          precompiles the Qt headers for itself (the game's libraries may be compiled with the
#          fuzzers' options, which a shared header cannot match), unless FUSEFIELD_UNITY is ALL
#          too: a library compiled as one unity source reads the headers once anyway.
# The release preset takes TESTS and the sanitize preset ALL. Targets compiled with options of
# their own (the fuzz programs) are left alone.
#
# A precompiled header makes every header in it visible to every source, so a missing #include
# would go unseen where one is used. The release tree compiles the game's libraries (and so the
# headers of the game, each included first by its own source) without one; and wherever the test
# side uses one (TESTS), each header a test-side target lists among its sources is compiled on
# its own, without one, in header_check.
# The release preset compiles the test side (the test programs and their helpers, not the game's
# libraries they link, which keep the build type's -O3) with -O1: most of a test's compile time
# is spent optimising GoogleTest's expansions, which no player runs.
set(FUSEFIELD_TEST_OPTIMISATION "" CACHE STRING "Optimisation option of the test side (empty: the build type's)")
set(FUSEFIELD_PCH OFF CACHE STRING "Precompiled headers: OFF, TESTS or ALL (hides a missing #include)")
set_property(CACHE FUSEFIELD_PCH PROPERTY STRINGS OFF TESTS ALL)

set(_fusefield_pch_std <algorithm> <functional> <memory> <optional> <string> <vector>)
set(_fusefield_pch_qtcore <QDir> <QFile> <QSettings> <QString> <QTemporaryDir> <QTimer>)
set(_fusefield_pch_qt
    ${_fusefield_pch_qtcore} <QAccessible> <QAction> <QApplication> <QDialog> <QImage> <QKeyEvent>
    <QLabel> <QListWidget> <QPainter> <QPushButton> <QWidget>)

# The folder TARGET is defined in, relative to the top folder (e.g. "tests/shell"): sets OUT.
function(_fusefield_target_folder target out)
  get_target_property(dir ${target} SOURCE_DIR)
  cmake_path(RELATIVE_PATH dir BASE_DIRECTORY ${CMAKE_SOURCE_DIR})
  set(${out} ${dir} PARENT_SCOPE)
endfunction()

# The C++ sources of TARGET when it is compiled from sources of the project's own (a program or
# a library, not an interface library nor a holder of the shared precompiled headers or of
# header_check): sets OUT, empty for any other target. The precompiled-header and unity passes
# look only at these.
function(_fusefield_own_sources target out)
  get_target_property(type ${target} TYPE)
  set(sources)
  if(NOT target MATCHES "^(pch_|header_check)"
     AND type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|cc)$")
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Whether TARGET links a library whose name starts with PREFIX, directly or through another
# target: sets OUT. The arguments after OUT are the targets already looked at.
function(_fusefield_links target prefix out)
  set(seen ${ARGN})
  set(libs)
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND libs ${direct})
    endif()
  endif()
  get_target_property(iface ${target} INTERFACE_LINK_LIBRARIES)
  if(iface)
    list(APPEND libs ${iface})
  endif()
  foreach(lib IN LISTS libs)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
    if(lib MATCHES "^${prefix}")
      set(${out} ON PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${lib} AND NOT lib IN_LIST seen)
      list(APPEND seen ${lib})
      _fusefield_links(${lib} ${prefix} found ${seen})
      if(found)
        set(${out} ON PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  set(${out} OFF PARENT_SCOPE)
endfunction()

# The holders of the shared precompiled headers: an object library of one empty source each,
# with the options every test program has (the project's warnings, the sanitizers, Qt's
# position-independent code) and none of a test folder's own definitions, so that each test
# program may use them. QTest stays out: what it defines depends on such a definition.
function(_fusefield_pch_holders)
  set(source ${CMAKE_BINARY_DIR}/pch/pch.cpp)
  file(WRITE ${source} "// Generated: the source of a precompiled header's holder.\n")
  add_library(pch_qt OBJECT ${source})
  target_link_libraries(pch_qt PRIVATE Qt6::Widgets GTest::gtest)
  target_precompile_headers(pch_qt PRIVATE ${_fusefield_pch_std} ${_fusefield_pch_qt} <gtest/gtest.h>)
  fusefield_warnings(pch_qt)
  add_library(pch_qtcore OBJECT ${source})
  target_link_libraries(pch_qtcore PRIVATE Qt6::Core GTest::gtest)
  target_precompile_headers(pch_qtcore PRIVATE ${_fusefield_pch_std} ${_fusefield_pch_qtcore} <gtest/gtest.h>)
  fusefield_warnings(pch_qtcore)
  add_library(pch_gtest OBJECT ${source})
  target_link_libraries(pch_gtest PRIVATE GTest::gtest)
  target_precompile_headers(pch_gtest PRIVATE ${_fusefield_pch_std} <gtest/gtest.h>)
  fusefield_warnings(pch_gtest)
endfunction()

# TARGET takes the shared header of HOLDER. GCC quietly compiles without a precompiled header
# that does not fit; the warning says so (and only warns: it costs time, not correctness).
function(_fusefield_pch_share target holder)
  target_precompile_headers(${target} REUSE_FROM ${holder})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-error=invalid-pch)
  endif()
endfunction()

# Compiles each header TARGET lists among its sources on its own (a source that includes only
# it), once, with TARGET's include folders, definitions and libraries, in an object library that
# header_check builds. A header-only helper library (INTERFACE) needs what its users link beside
# it: its headers take the libraries of every target of USERS that links it.
function(_fusefield_header_check target users)
  get_target_property(type ${target} TYPE)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  list(FILTER sources INCLUDE REGEX "\\.(h|hpp)$")
  get_property(done GLOBAL PROPERTY _fusefield_headers_checked)
  set(checks)
  foreach(header IN LISTS sources)
    cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE file)
    if(file IN_LIST done)
      continue()
    endif()
    set_property(GLOBAL APPEND PROPERTY _fusefield_headers_checked ${file})
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE name)
    string(MAKE_C_IDENTIFIER ${name} name)
    set(check ${CMAKE_BINARY_DIR}/header_check/${name}.cpp)
    file(CONFIGURE OUTPUT ${check} CONTENT "// Generated: ${file} on its own.\n#include \"${file}\"\n")
    list(APPEND checks ${check})
  endforeach()
  if(NOT checks)
    return()
  endif()
  set(holder header_check_${target})
  add_library(${holder} OBJECT ${checks})
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${holder} PRIVATE ${target})
    foreach(user IN LISTS users)
      get_target_property(libs ${user} LINK_LIBRARIES)
      if(libs AND target IN_LIST libs)
        list(REMOVE_ITEM libs ${target})
        target_link_libraries(${holder} PRIVATE ${libs})
      endif()
    endforeach()
  else()
    foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS LINK_LIBRARIES)
      get_target_property(value ${target} ${property})
      if(value)
        set_property(TARGET ${holder} APPEND PROPERTY ${property} ${value})
      endif()
    endforeach()
  endif()
  fusefield_warnings(${holder})
  if(NOT TARGET header_check)
    add_custom_target(header_check ALL)
  endif()
  add_dependencies(header_check ${holder})
endfunction()

# What one target takes: the shared header (test side), its own (ALL: a Qt library of three or
# more sources) or none.
function(_fusefield_pch_target target)
  get_property(chosen TARGET ${target} PROPERTY PRECOMPILE_HEADERS SET)
  _fusefield_own_sources(${target} sources)
  list(LENGTH sources count)
  if(chosen OR count EQUAL 0)
    return()
  endif()
  _fusefield_target_folder(${target} dir)
  _fusefield_links(${target} "Qt6::" qt)
  # A shared header fits only a target compiled with the common options.
  get_target_property(options ${target} COMPILE_OPTIONS)
  # The benchmarks too with clang, which takes a precompiled header whose definitions (here
  # GoogleTest's) the source lacks; GCC would quietly not use it.
  set(side "^tests(/|$)")
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(side "^(tests|bench)(/|$)")
  endif()
  if(dir MATCHES "${side}" AND TARGET pch_qt
     AND NOT options MATCHES "(^|;)(-O[0-3s]?|-fsanitize=fuzzer[^;]*)(;|$)")
    _fusefield_links(${target} "GTest::" gtest)
    _fusefield_links(${target} "Qt6::Widgets$" widgets)
    if(NOT gtest AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      return()
    elseif(widgets)
      _fusefield_pch_share(${target} pch_qt)
    elseif(qt)
      _fusefield_pch_share(${target} pch_qtcore)
    else()
      _fusefield_pch_share(${target} pch_gtest)
    endif()
    if(FUSEFIELD_PCH STREQUAL "TESTS")
      _fusefield_header_check(${target} "")
    endif()
  elseif(FUSEFIELD_PCH STREQUAL "ALL" AND qt AND count GREATER_EQUAL 3 AND NOT FUSEFIELD_UNITY STREQUAL "ALL")
    target_precompile_headers(${target} PRIVATE ${_fusefield_pch_std} ${_fusefield_pch_qt})
  endif()
endfunction()

# The test side's own optimisation level (FUSEFIELD_TEST_OPTIMISATION) on every target in tests/
# and on the holders of the shared headers, after the headers are chosen.
function(_fusefield_test_optimisation targets)
  if(NOT FUSEFIELD_TEST_OPTIMISATION)
    return()
  endif()
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    _fusefield_target_folder(${target} dir)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$"
       AND (dir MATCHES "^tests(/|$)" OR target MATCHES "^(pch_|header_check_)"))
      target_compile_options(${target} PRIVATE ${FUSEFIELD_TEST_OPTIMISATION})
    endif()
  endforeach()
endfunction()

function(fusefield_precompile_headers)
  _fusefield_all_targets(${CMAKE_SOURCE_DIR} targets)
  if(NOT FUSEFIELD_PCH MATCHES "^(TESTS|ALL)$")
    _fusefield_test_optimisation("${targets}")
    return()
  endif()
  if(FUSEFIELD_TESTS)
    _fusefield_pch_holders()
  endif()
  foreach(target IN LISTS targets)
    _fusefield_pch_target(${target})
  endforeach()
  # The header-only helper libraries of the tests, checked with what their users link.
  if(FUSEFIELD_PCH STREQUAL "TESTS" AND FUSEFIELD_TESTS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      _fusefield_target_folder(${target} dir)
      if(type STREQUAL "INTERFACE_LIBRARY" AND dir MATCHES "^tests(/|$)")
        _fusefield_header_check(${target} "${targets}")
      endif()
    endforeach()
  endif()
  _fusefield_all_targets(${CMAKE_SOURCE_DIR} targets)
  _fusefield_test_optimisation("${targets}")
endfunction()

# Runs when the top folder has been read, after every add_subdirectory.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL fusefield_precompile_headers)
