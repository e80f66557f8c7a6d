# SPDX-FileCopyrightText: 2026 The FuseField developers
# SPDX-License-Identifier: MIT

find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(bench_records ${CMAKE_CURRENT_LIST_DIR}/bench_records.cpp)
target_link_libraries(bench_records PRIVATE records gamerecords panels playfield board surface Qt6::Widgets Qt6::Test benchmark::benchmark)
fusefield_warnings(bench_records)
set_target_properties(bench_records PROPERTIES AUTOMOC OFF)
