# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT

add_executable(bench_logic ${CMAKE_CURRENT_LIST_DIR}/bench_logic.cpp)
target_link_libraries(bench_logic PRIVATE board benchmark::benchmark)
fusefield_warnings(bench_logic)
set_target_properties(bench_logic PROPERTIES AUTOMOC OFF)
