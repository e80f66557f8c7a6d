// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// One line of a scenario file: a command name and whole-number arguments.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

struct Command {
    std::string name;
    std::vector<int64_t> args;
    std::string text;  // the word argument of a command that takes one, as written
    std::string mode;  // the optional last word of a command that has modes, or empty
};

// The inclusive range one argument may take.
struct ArgRange {
    int64_t lo;
    int64_t hi;
};

// What a command looks like: its name, its fixed arguments and, for a command that takes a list
// (the bomb ids of `field`), the range of each list entry and the least number of entries. A
// command with `text` takes one more argument after its fixed ones, a word kept as written (a
// file name, a key name), and no list; with `modes` it may take one last word more, which must
// be one of them.
struct CommandShape {
    std::string_view name;
    std::vector<ArgRange> fixed;
    std::optional<ArgRange> tail;
    size_t minTail = 0;
    bool text = false;
    std::vector<std::string_view> modes = {};
};

// The commands of a bare playfield: field, down, up, click, key, hint, focus, show.
std::span<const CommandShape> GridCommands();

// The playfield's commands and those of the game panel around it: face, facedown, faceup,
// tick N, snap FILE, and wait MS (a pause of MS milliseconds between two moves of a recorded
// game, 0 to 86 400 000: a replay at its real speed waits, a run headless goes straight on).
std::span<const CommandShape> PanelCommands();

struct ParsedLine {
    enum class Kind { Blank, Command, Error };
    Kind kind = Kind::Blank;
    Command command;
    std::string error;  // why the line was refused, for Kind::Error
};

// Reads one line: `#` starts a comment, words are separated by blanks or tabs, a line with no
// words is blank. A line is refused when its first word names no command of `shapes`, when an
// argument is not a decimal whole number (an optional minus sign and digits) or lies outside
// its range, or when the number of arguments does not fit the command.
ParsedLine ParseLine(std::string_view line, std::span<const CommandShape> shapes = GridCommands());

}  // namespace scenario
