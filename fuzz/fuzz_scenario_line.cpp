// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The scenario runner's line parser on arbitrary text. Every line is either blank, an error with
// a reason, or a command of the runner's set whose arguments fit that command; and a command,
// written back as a line (numbers, word and mode), parses to the same command again.
#include "fuzz_check.h"
#include "scenarioline.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using fuzzsupport::Require;

namespace {

const scenario::CommandShape* ShapeOf(const std::string& name) {
    for (const scenario::CommandShape& shape : scenario::GridCommands())
        if (shape.name == name) return &shape;
    return nullptr;
}

void CheckLine(std::string_view line) {
    const scenario::ParsedLine parsed = scenario::ParseLine(line);
    switch (parsed.kind) {
        case scenario::ParsedLine::Kind::Blank:
            return;
        case scenario::ParsedLine::Kind::Error:
            Require(!parsed.error.empty());
            return;
        case scenario::ParsedLine::Kind::Command:
            break;
    }
    const scenario::CommandShape* shape = ShapeOf(parsed.command.name);
    Require(shape != nullptr);
    const auto& args = parsed.command.args;
    Require(args.size() >= shape->fixed.size());
    for (size_t i = 0; i < shape->fixed.size(); ++i)
        Require(args[i] >= shape->fixed[i].lo && args[i] <= shape->fixed[i].hi);
    if (shape->tail) {
        Require(args.size() - shape->fixed.size() >= shape->minTail);
        for (size_t i = shape->fixed.size(); i < args.size(); ++i)
            Require(args[i] >= shape->tail->lo && args[i] <= shape->tail->hi);
    } else {
        Require(args.size() == shape->fixed.size());
    }
    // A word argument is one word, and a mode one of the command's.
    if (shape->text)
        Require(!parsed.command.text.empty() &&
                parsed.command.text.find_first_of(" \t") == std::string::npos);
    if (!parsed.command.mode.empty())
        Require(std::find(shape->modes.begin(), shape->modes.end(), parsed.command.mode) !=
                shape->modes.end());
    std::string again = parsed.command.name;
    for (int64_t arg : args) (again += ' ') += std::to_string(arg);
    if (shape->text) (again += ' ') += parsed.command.text;
    if (!parsed.command.mode.empty()) (again += ' ') += parsed.command.mode;
    const scenario::ParsedLine reparsed = scenario::ParseLine(again);
    Require(reparsed.kind == scenario::ParsedLine::Kind::Command);
    Require(reparsed.command.name == parsed.command.name && reparsed.command.args == args &&
            reparsed.command.text == parsed.command.text && reparsed.command.mode == parsed.command.mode);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        CheckLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return 0;
}
