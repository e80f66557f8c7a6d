# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT

add_executable(bench_shell ${CMAKE_CURRENT_LIST_DIR}/bench_shell.cpp)
target_link_libraries(bench_shell PRIVATE shell settings Qt6::Core benchmark::benchmark)
fusefield_warnings(bench_shell)
set_target_properties(bench_shell PROPERTIES AUTOMOC OFF)
