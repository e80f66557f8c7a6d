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

// Marks a text for translation. Qt's lupdate finds the marked texts in these plain C++ sources;
// the programs with Qt translate them where they show them (Qt defines the same macros).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

namespace scenario {

// Why a line (or a game record) was refused, in a form a program with Qt can translate: an
// English text marked for translation in `context`, in which %1, %2 ... stand for `args` in
// order and %n for `count` (a text that counts something is marked with QT_TRANSLATE_N_NOOP).
struct Reason {
    const char* context = "";
    const char* text = "";
    std::vector<std::string> args = {};
    int count = -1;  // the number %n stands for; -1 when the text has no %n
    // The text with its arguments in place, in English: each %1 ... %9 and %n is replaced once,
    // so an argument that itself holds "%2" stays as written.
    std::string English() const { return Filled(text); }
    // `pattern` (the text or a translation of it, UTF-8) with the arguments put in the same way.
    std::string Filled(std::string_view pattern) const;
};

// The translation context of the reasons ParseLine gives.
inline constexpr char kLineContext[] = "ScenarioLine";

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
    std::string error;  // why the line was refused, for Kind::Error: reason.English()
    Reason reason;      // the same, to be translated
};

// Reads one line: `#` starts a comment, words are separated by blanks or tabs, a line with no
// words is blank. A line is refused when its first word names no command of `shapes`, when an
// argument is not a decimal whole number (an optional minus sign and digits) or lies outside
// its range, or when the number of arguments does not fit the command.
ParsedLine ParseLine(std::string_view line, std::span<const CommandShape> shapes = GridCommands());

}  // namespace scenario
