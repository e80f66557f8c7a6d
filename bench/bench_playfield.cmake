# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT

add_executable(bench_playfield ${CMAKE_CURRENT_LIST_DIR}/bench_playfield.cpp)
target_link_libraries(bench_playfield PRIVATE playfield benchmark::benchmark)
fusefield_warnings(bench_playfield)
