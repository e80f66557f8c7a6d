// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "scenarioline.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace scenario {

namespace {

constexpr int64_t kInt16Min = std::numeric_limits<int16_t>::min();
constexpr int64_t kInt16Max = std::numeric_limits<int16_t>::max();
constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    words.reserve(8);  // every command but a long field takes fewer: one allocation a line
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        size_t end = i;
        while (end < line.size() && !IsBlank(line[end])) ++end;
        if (end > i) words.push_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

// A decimal whole number with an optional leading minus, within [lo, hi].
std::optional<int64_t> Number(std::string_view word, ArgRange range) {
    bool negative = false;
    if (!word.empty() && word.front() == '-') {
        negative = true;
        word.remove_prefix(1);
    }
    if (word.empty()) return std::nullopt;
    // Large enough for any range here, small enough never to overflow while accumulating.
    constexpr int64_t kCap = int64_t{1} << 40;
    int64_t value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > kCap) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < range.lo || value > range.hi) return std::nullopt;
    return value;
}

std::string Describe(ArgRange range) { return std::to_string(range.lo) + " to " + std::to_string(range.hi); }

}  // namespace

std::span<const CommandShape> GridCommands() {
    static const std::vector<CommandShape> shapes = {
        {"field", {{kInt32Min, kInt32Max}, {kInt32Min, kInt32Max}}, ArgRange{kInt16Min, kInt16Max}, 1},
        {"down", {{kInt32Min, kInt32Max}, {kInt16Min, kInt16Max}, {kInt16Min, kInt16Max}}, std::nullopt, 0},
        {"up", {{kInt32Min, kInt32Max}, {kInt16Min, kInt16Max}, {kInt16Min, kInt16Max}}, std::nullopt, 0},
        {"click", {{kInt32Min, kInt32Max}}, std::nullopt, 0},
        {"key", {}, std::nullopt, 0, true, {"down", "up"}},
        {"hint", {{0, 1}}, std::nullopt, 0},
        {"focus", {}, std::nullopt, 0},
        {"show", {}, std::nullopt, 0},
    };
    return shapes;
}

std::span<const CommandShape> PanelCommands() {
    static const std::vector<CommandShape> shapes = [] {
        std::vector<CommandShape> all(GridCommands().begin(), GridCommands().end());
        all.push_back({"face", {}, std::nullopt, 0});
        all.push_back({"facedown", {}, std::nullopt, 0});
        all.push_back({"faceup", {}, std::nullopt, 0});
        all.push_back({"tick", {{0, 1000000}}, std::nullopt, 0});
        all.push_back({"snap", {}, std::nullopt, 0, true});
        all.push_back({"wait", {{0, 86400000}}, std::nullopt, 0});
        return all;
    }();
    return shapes;
}

ParsedLine ParseLine(std::string_view line, std::span<const CommandShape> shapes) {
    ParsedLine result;
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string_view> words = Words(line);
    if (words.empty()) return result;

    auto refuse = [&result](std::string why) {
        result.kind = ParsedLine::Kind::Error;
        result.error = std::move(why);
        return result;
    };

    const CommandShape* shape = nullptr;
    for (const CommandShape& candidate : shapes) {
        if (candidate.name == words[0]) shape = &candidate;
    }
    if (!shape) return refuse("unknown command '" + std::string(words[0]) + "'");

    size_t given = words.size() - 1;
    const size_t fixed = shape->fixed.size() + (shape->text ? 1 : 0);
    const size_t least = fixed + (shape->tail ? shape->minTail : 0);
    const size_t most = fixed + (shape->modes.empty() ? 0 : 1);
    if (given < least || (!shape->tail && given > most)) {
        std::string expected = std::to_string(fixed);
        if (shape->tail) expected = "at least " + std::to_string(least);
        if (most > fixed) expected += " or " + std::to_string(most);
        return refuse(std::string(shape->name) + " takes " + expected + " arguments, not " +
                      std::to_string(given));
    }

    result.command.name = std::string(shape->name);
    if (given == most && most > fixed) {
        const std::string_view mode = words.back();
        if (std::find(shape->modes.begin(), shape->modes.end(), mode) == shape->modes.end()) {
            std::string choices;
            for (std::string_view choice : shape->modes)
                choices += (choices.empty() ? "" : " or ") + std::string(choice);
            return refuse("the last argument of " + std::string(shape->name) + " ('" + std::string(mode) +
                          "') is not " + choices);
        }
        result.command.mode = std::string(mode);
        words.pop_back();
        --given;
    }
    if (shape->text) {
        result.command.text = std::string(words.back());
        --given;
    }
    result.command.args.reserve(given);
    for (size_t i = 0; i < given; ++i) {
        const ArgRange range = i < shape->fixed.size() ? shape->fixed[i] : *shape->tail;
        const std::optional<int64_t> value = Number(words[i + 1], range);
        if (!value)
            return refuse("argument " + std::to_string(i + 1) + " of " + std::string(shape->name) + " ('" +
                          std::string(words[i + 1]) + "') is not a whole number from " + Describe(range));
        result.command.args.push_back(*value);
    }
    result.kind = ParsedLine::Kind::Command;
    return result;
}

}  // namespace scenario
