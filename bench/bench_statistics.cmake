# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT

add_executable(bench_statistics ${CMAKE_CURRENT_LIST_DIR}/bench_statistics.cpp)
target_link_libraries(bench_statistics PRIVATE shell settings Qt6::Widgets benchmark::benchmark)
fusefield_warnings(bench_statistics)
set_target_properties(bench_statistics PROPERTIES AUTOMOC OFF)
