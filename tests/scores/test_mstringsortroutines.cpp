// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The sort module: both orders and both comparisons, stability, and the insertion sort's order at
// any length.
#include "mstringsortroutines.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <random>

namespace {

using MStringSortRoutines::SortStrings;

TEST(SortStrings, OrdersByModeAndDirection) {
    struct Case {
        QStringList input;
        bool ascending, caseSensitive;
        QStringList expected;
    } cases[] = {
        {{"Bob", "alice", "Carl"}, true, true, {"Bob", "Carl", "alice"}},
        {{"Bob", "alice", "Carl"}, true, false, {"alice", "Bob", "Carl"}},
        {{"Bob", "alice", "Carl"}, false, true, {"alice", "Carl", "Bob"}},
        {{"Bob", "alice", "Carl"}, false, false, {"Carl", "Bob", "alice"}},
        // padded times order numerically
        {{"120,C", "  5,A", " 45,B"}, true, true, {"  5,A", " 45,B", "120,C"}},
        // character codes, not the locale's collation: "é" comes after "z" either way
        {{"é", "z", "E", "f"}, true, true, {"E", "f", "z", "é"}},
        {{"é", "z", "E", "f"}, true, false, {"E", "f", "z", "é"}},
        {{"only"}, true, true, {"only"}},
        {{}, true, false, {}},
    };
    for (Case& c : cases) {
        QStringList items = c.input;
        SortStrings(items, c.ascending, c.caseSensitive);
        EXPECT_EQ(items, c.expected) << c.input.join('|').toStdString() << " asc=" << c.ascending
                                     << " cs=" << c.caseSensitive;
    }
}

TEST(SortStrings, EqualEntriesKeepTheirOrder) {
    // Ignoring case, "A"/"a" and "b"/"B" are equal pairs: each pair stays in its given order,
    // ascending and descending.
    QStringList items{"b", "A", "c", "a", "B", "C"};
    SortStrings(items, true, false);
    EXPECT_EQ(items, QStringList({"A", "a", "b", "B", "c", "C"}));
    items = {"b", "A", "c", "a", "B", "C"};
    SortStrings(items, false, false);
    EXPECT_EQ(items, QStringList({"c", "C", "b", "B", "A", "a"}));
}

TEST(SortStrings, EntriesInPlaceStayInPlace) {
    QStringList items{"a", "d", "c", "b", "z"};
    SortStrings(items, true, true);
    EXPECT_EQ(items, QStringList({"a", "b", "c", "d", "z"}));
}

TEST(SortStrings, AnyLengthGivesTheInsertionSortsOrder) {
    // Short texts over a small alphabet: many equal entries, and many equal only ignoring case, so
    // a sort that is not stable, or merges equal entries the wrong way round, shows. The lengths
    // lie around the run length and the powers of two the merging steps through.
    std::mt19937 random(12);
    const QString alphabet = "aAbB ,9~";
    const auto randomText = [&] {
        QString text;
        for (int n = static_cast<int>(random() % 5); n > 0; --n) text += alphabet[random() % alphabet.size()];
        return text;
    };
    for (const int length : {2, 15, 16, 17, 31, 32, 33, 64, 65, 100, 257, 1000, 4099}) {
        QStringList input;
        for (int i = 0; i < length; ++i) input << randomText();
        for (const bool ascending : {true, false}) {
            for (const bool caseSensitive : {true, false}) {
                // A plain insertion sort: an entry moves before another only while that one
                // compares as exactly Order against it.
                QStringList expected = input;
                const int order = ascending ? 1 : -1;
                const int mode = caseSensitive ? 0 : 1;
                for (qsizetype i = 1; i < expected.size(); ++i) {
                    qsizetype j = i;
                    while (j > 0 &&
                           MStringSortRoutines::CompareStrings(expected[j - 1], expected[j], mode) == order) {
                        expected.swapItemsAt(j - 1, j);
                        --j;
                    }
                }
                QStringList items = input;
                SortStrings(items, ascending, caseSensitive);
                EXPECT_EQ(items, expected)
                    << "length " << length << " asc=" << ascending << " cs=" << caseSensitive;
            }
        }
    }
}

}  // namespace
