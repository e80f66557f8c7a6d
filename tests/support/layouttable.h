// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Checks a control's saved-layout table by writing a layout and reading it back: the table's keys
// and defaults are what the control really stores and restores.
#pragma once

#include "propertybag.h"

#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// A flag as a saved layout states it: -1 for true, 0 for false.
inline int32_t LayoutFlag(bool value) { return value ? -1 : 0; }

// One property of a control's saved layout, as the test moves it off its default.
template <class Control>
struct LayoutCase {
    const char* key;                               // the key it is stored under
    std::function<void(Control&)> move;            // sets it away from its default
    std::function<int32_t(const Control&)> value;  // reads it, a flag as LayoutFlag
    int32_t moved;                                 // what it reads once moved
    QVariant stored;                               // what a moved property stores under its key
};

namespace detail {

// The keys a layout stores, as one text for the failure message.
inline std::string KeysOf(const surface::PropertyBag& bag) { return bag.Keys().join(' ').toStdString(); }

template <class Control>
std::string Written(const Control& control) {
    surface::PropertyBag bag;
    control.WriteProperties(bag);
    return KeysOf(bag);
}

// Writes the control's layout, reads it into a fresh control and checks that each moved property
// comes back as moved, the others at the table's default, and that the copy writes the same.
template <class Control, class Table>
void ExpectReadBack(const Control& control, const Table& table, const std::vector<LayoutCase<Control>>& cases,
                    const std::vector<const LayoutCase<Control>*>& moved) {
    surface::PropertyBag bag;
    control.WriteProperties(bag);
    QStringList keys;
    for (const LayoutCase<Control>* c : moved) {
        keys << c->key;
        EXPECT_EQ(bag.ReadProperty(c->key, QVariant()), c->stored) << c->key;
    }
    keys.sort();
    EXPECT_EQ(KeysOf(bag), keys.join(' ').toStdString()) << "only properties off their default are stored";

    Control copy;
    copy.ReadProperties(bag);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const LayoutCase<Control>& c = cases[i];
        bool isMoved = false;
        for (const LayoutCase<Control>* m : moved) isMoved = isMoved || m == &c;
        EXPECT_EQ(c.value(copy), isMoved ? c.moved : table[i].Default) << c.key << " read back";
    }
    surface::PropertyBag again;
    copy.WriteProperties(again);
    EXPECT_EQ(KeysOf(again), KeysOf(bag));
    for (const QString& key : bag.Keys())
        EXPECT_EQ(again.ReadProperty(key, QVariant()), bag.ReadProperty(key, QVariant()))
            << key.toStdString();
}

}  // namespace detail

// The table names exactly the cases' keys, in their order. A control read from an empty layout
// has every table default and stores nothing; one with a single property moved stores that key
// alone, and so does the control that reads it back, with the moved value; the same with every
// property moved at once.
template <class Control, class Table>
void ExpectLayoutRoundTrips(const Table& table, const std::vector<LayoutCase<Control>>& cases) {
    ASSERT_EQ(table.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_STREQ(table[i].Key, cases[i].key);

    Control fresh;
    fresh.ReadProperties(surface::PropertyBag{});
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].value(fresh), table[i].Default) << cases[i].key << " default";
    EXPECT_EQ(detail::Written(fresh), "");

    std::vector<const LayoutCase<Control>*> all;
    for (const LayoutCase<Control>& c : cases) {
        SCOPED_TRACE(std::string("moved: ") + c.key);
        Control control;
        control.ReadProperties(surface::PropertyBag{});
        c.move(control);
        ASSERT_EQ(c.value(control), c.moved);
        detail::ExpectReadBack(control, table, cases, {&c});
        all.push_back(&c);
    }
    SCOPED_TRACE("every property moved");
    Control control;
    control.ReadProperties(surface::PropertyBag{});
    for (const LayoutCase<Control>& c : cases) c.move(control);
    detail::ExpectReadBack(control, table, cases, all);
}

}  // namespace testing_support
