# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT

add_executable(bench_panels ${CMAKE_CURRENT_LIST_DIR}/bench_panels.cpp)
target_link_libraries(bench_panels PRIVATE panels benchmark::benchmark Qt6::Widgets)
fusefield_warnings(bench_panels)
set_target_properties(bench_panels PROPERTIES AUTOMOC OFF)
