// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Checks a control's saved-layout table: each key it stores, its default and its description.
#pragma once

#include "propertybag.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

struct ExpectedLayoutEntry {
    const char* key;
    int32_t value;
    const char* description;
};

// The table holds exactly these entries, in this order.
template <class Table>
void ExpectLayoutTable(const Table& table, std::initializer_list<ExpectedLayoutEntry> expected) {
    ASSERT_EQ(table.size(), expected.size());
    std::size_t i = 0;
    for (const ExpectedLayoutEntry& want : expected) {
        const surface::LayoutProperty& entry = table[i++];
        EXPECT_STREQ(entry.Key, want.key);
        EXPECT_EQ(entry.Default, want.value) << entry.Key;
        EXPECT_STREQ(entry.Description, want.description) << entry.Key;
    }
}
