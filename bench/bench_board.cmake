# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT

add_executable(bench_board ${CMAKE_CURRENT_LIST_DIR}/bench_board.cpp)
target_link_libraries(bench_board PRIVATE board benchmark::benchmark)
fusefield_warnings(bench_board)
set_target_properties(bench_board PROPERTIES AUTOMOC OFF)
