# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT
# Paired benchmarks: each figure of the game is measured in the same run as a floor that does the
# least the same job needs, and printed with the ratio (scripts/bench.sh runs them all).
add_executable(bench_startup_floor ${CMAKE_CURRENT_LIST_DIR}/startup/floor.cpp)
target_link_libraries(bench_startup_floor PRIVATE Qt6::Widgets)
fusefield_warnings(bench_startup_floor)
set_target_properties(bench_startup_floor PROPERTIES AUTOMOC OFF)

find_package(X11)
if(X11_FOUND)
  add_executable(bench_startup_observer ${CMAKE_CURRENT_LIST_DIR}/startup/observer.cpp)
  target_link_libraries(bench_startup_observer PRIVATE X11::X11)
  fusefield_warnings(bench_startup_observer)
  set_target_properties(bench_startup_observer PROPERTIES AUTOMOC OFF)
endif()

find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(bench_paired ${CMAKE_CURRENT_LIST_DIR}/bench_paired.cpp)
target_link_libraries(bench_paired PRIVATE panels playfield board Qt6::Widgets Qt6::Test benchmark::benchmark)
fusefield_warnings(bench_paired)
set_target_properties(bench_paired PROPERTIES AUTOMOC OFF)
