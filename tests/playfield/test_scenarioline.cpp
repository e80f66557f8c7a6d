// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The scenario line parser: what it accepts, and that it refuses every malformed line with a
// reason instead of guessing.
#include "scenarioline.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using scenario::ParsedLine;
using scenario::ParseLine;

TEST(ScenarioLine, ReadsCommandsCommentsAndBlanks) {
    struct Case {
        std::string line;
        std::string name;  // empty for a blank line
        std::vector<int64_t> args;
    };
    const std::vector<Case> cases = {
        {"", "", {}},
        {"   \t ", "", {}},
        {"# a comment", "", {}},
        {"   # indented comment", "", {}},
        {"field 8 8 1", "field", {8, 8, 1}},
        {"field\t16  30 1 -2 32767 # bombs", "field", {16, 30, 1, -2, 32767}},
        {"down 64 1 0", "down", {64, 1, 0}},
        {"up 3 2 1\r", "up", {3, 2, 1}},
        {"down -2147483648 -32768 32767", "down", {-2147483648LL, -32768, 32767}},
        {"click 007", "click", {7}},
        {"hint 0", "hint", {0}},
        {"hint 1", "hint", {1}},
        {"show", "show", {}},
        {"show#now", "show", {}},
    };
    for (const Case& c : cases) {
        const ParsedLine parsed = ParseLine(c.line);
        if (c.name.empty()) {
            EXPECT_EQ(parsed.kind, ParsedLine::Kind::Blank) << c.line;
            continue;
        }
        ASSERT_EQ(parsed.kind, ParsedLine::Kind::Command) << c.line << ": " << parsed.error;
        EXPECT_EQ(parsed.command.name, c.name) << c.line;
        EXPECT_EQ(parsed.command.args, c.args) << c.line;
    }
}

TEST(ScenarioLine, RefusesMalformedLinesWithAReason) {
    struct Case {
        std::string line;
        std::string reason;  // a part of the message
    };
    const std::vector<Case> cases = {
        {"jump 4", "unknown command 'jump'"},
        {"Show", "unknown command 'Show'"},
        {"field 8 8", "at least 3"},
        {"field 8", "at least 3"},
        {"down 1 1", "takes 3"},
        {"down 1 1 0 0", "takes 3"},
        {"show 1", "takes 0"},
        {"hint", "takes 1"},
        {"hint 2", "0 to 1"},
        {"hint -1", "0 to 1"},
        {"up 3 1x 0", "'1x'"},
        {"up 3 +1 0", "'+1'"},
        {"up 3 - 0", "'-'"},
        {"up 3 0x1 0", "'0x1'"},
        {"down 1 32768 0", "-32768 to 32767"},
        {"down 2147483648 1 0", "'2147483648'"},
        {"field 8 8 40000", "'40000'"},
        {"click 99999999999999999999999", "is not a whole number"},
        {"field 8 8 1,2", "'1,2'"},
    };
    for (const Case& c : cases) {
        const ParsedLine parsed = ParseLine(c.line);
        ASSERT_EQ(parsed.kind, ParsedLine::Kind::Error) << c.line;
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.line << " -> " << parsed.error;
    }
}

// A runner for a larger host brings its own commands; lines are read against those.
TEST(ScenarioLine, ReadsAgainstTheCommandsItIsGiven) {
    const std::vector<scenario::CommandShape> own = {{"tick", {}, scenario::ArgRange{1, 9}, 0}};
    EXPECT_EQ(ParseLine("tick", own).kind, ParsedLine::Kind::Command);
    EXPECT_EQ(ParseLine("tick 1 2 3", own).command.args, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(ParseLine("tick 10", own).kind, ParsedLine::Kind::Error);
    EXPECT_EQ(ParseLine("show", own).kind, ParsedLine::Kind::Error);
}

// A word argument is kept as written, digits and punctuation included; it is counted like any
// other argument.
TEST(ScenarioLine, KeepsAWordArgumentAsWritten) {
    const std::vector<scenario::CommandShape> own = {{"snap", {}, std::nullopt, 0, true},
                                                     {"save", {{0, 9}}, std::nullopt, 0, true}};
    const ParsedLine snap = ParseLine("snap  out/panel-1.png # after the win", own);
    ASSERT_EQ(snap.kind, ParsedLine::Kind::Command) << snap.error;
    EXPECT_EQ(snap.command.text, "out/panel-1.png");
    EXPECT_TRUE(snap.command.args.empty());
    const ParsedLine save = ParseLine("save 3 42", own);
    ASSERT_EQ(save.kind, ParsedLine::Kind::Command) << save.error;
    EXPECT_EQ(save.command.args, (std::vector<int64_t>{3}));
    EXPECT_EQ(save.command.text, "42");
    for (const char* line : {"snap", "snap a b", "save 3", "save x y"})
        EXPECT_EQ(ParseLine(line, own).kind, ParsedLine::Kind::Error) << line;
    EXPECT_EQ(ParseLine("snap", own).error, "snap takes 1 arguments, not 0");
}

// `key` takes a key name, as written, and may end in down or up; nothing else may follow.
TEST(ScenarioLine, ReadsAKeyWithItsOptionalMode) {
    struct Case {
        std::string line;
        std::string text;
        std::string mode;
    };
    const std::vector<Case> accepted = {
        {"key Right", "Right", ""},
        {"key Shift+Space", "Shift+Space", ""},
        {"key Space down", "Space", "down"},
        {"key Enter up # the keypad's", "Enter", "up"},
        {"key down", "down", ""},  // a key named down, the arrow
        {"focus", "", ""},
    };
    for (const Case& c : accepted) {
        const ParsedLine parsed = ParseLine(c.line);
        ASSERT_EQ(parsed.kind, ParsedLine::Kind::Command) << c.line << ": " << parsed.error;
        EXPECT_EQ(parsed.command.text, c.text) << c.line;
        EXPECT_EQ(parsed.command.mode, c.mode) << c.line;
    }
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"key", "key takes 1 or 2 arguments, not 0"},
        {"key Space down now", "key takes 1 or 2 arguments, not 3"},
        {"key Space Down", "('Down') is not down or up"},
        {"focus 1", "takes 0"},
    };
    for (const auto& [line, reason] : refused) {
        const ParsedLine parsed = ParseLine(line);
        ASSERT_EQ(parsed.kind, ParsedLine::Kind::Error) << line;
        EXPECT_NE(parsed.error.find(reason), std::string::npos) << line << " -> " << parsed.error;
    }
}
