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

Reason LineReason(const char* text, std::vector<std::string> args) {
    return Reason{kLineContext, text, std::move(args)};
}

// Why a command was given too few or too many arguments: it takes `least` (or more, with a
// list), or `most` when its last word is an optional mode.
Reason CountReason(const CommandShape& shape, size_t least, size_t most, size_t given) {
    const std::string name(shape.name);
    const std::string counts[] = {std::to_string(least), std::to_string(most), std::to_string(given)};
    const bool mode = most > shape.fixed.size() + (shape.text ? 1 : 0);
    if (shape.tail && mode)
        return LineReason(QT_TRANSLATE_NOOP("ScenarioLine", "%1 takes at least %2 or %3 arguments, not %4"),
                          {name, counts[0], counts[1], counts[2]});
    if (shape.tail)
        return LineReason(QT_TRANSLATE_NOOP("ScenarioLine", "%1 takes at least %2 arguments, not %3"),
                          {name, counts[0], counts[2]});
    if (mode)
        return LineReason(QT_TRANSLATE_NOOP("ScenarioLine", "%1 takes %2 or %3 arguments, not %4"),
                          {name, counts[0], counts[1], counts[2]});
    return LineReason(QT_TRANSLATE_NOOP("ScenarioLine", "%1 takes %2 arguments, not %3"),
                      {name, counts[0], counts[2]});
}

// Why `mode` is none of the command's modes. The modes are words of the scenario language, kept
// as written; with more than two, all but the last are joined by " or " (no command has more).
Reason ModeReason(const CommandShape& shape, std::string_view mode) {
    std::vector<std::string> args = {std::string(shape.name), std::string(mode)};
    if (shape.modes.size() == 1) {
        args.emplace_back(shape.modes.front());
        return LineReason(QT_TRANSLATE_NOOP("ScenarioLine", "the last argument of %1 ('%2') is not %3"),
                          std::move(args));
    }
    std::string first;
    for (size_t i = 0; i + 1 < shape.modes.size(); ++i) (first += i == 0 ? "" : " or ") += shape.modes[i];
    args.push_back(std::move(first));
    args.emplace_back(shape.modes.back());
    return LineReason(QT_TRANSLATE_NOOP("ScenarioLine", "the last argument of %1 ('%2') is not %3 or %4"),
                      std::move(args));
}

}  // namespace

std::string Reason::Filled(std::string_view source) const {
    std::string filled;
    filled.reserve(source.size() + 16);
    for (size_t i = 0; i < source.size(); ++i) {
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        if (source[i] == '%' && next >= '1' && next <= '9' && static_cast<size_t>(next - '1') < args.size()) {
            filled += args[static_cast<size_t>(next - '1')];
            ++i;
        } else if (source[i] == '%' && next == 'n' && count >= 0) {
            filled += std::to_string(count);
            ++i;
        } else {
            filled += source[i];
        }
    }
    return filled;
}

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

    auto refuse = [&result](Reason why) {
        result.kind = ParsedLine::Kind::Error;
        result.error = why.English();
        result.reason = std::move(why);
        return result;
    };

    const CommandShape* shape = nullptr;
    for (const CommandShape& candidate : shapes) {
        if (candidate.name == words[0]) shape = &candidate;
    }
    if (!shape)
        return refuse(
            LineReason(QT_TRANSLATE_NOOP("ScenarioLine", "unknown command '%1'"), {std::string(words[0])}));

    size_t given = words.size() - 1;
    const size_t fixed = shape->fixed.size() + (shape->text ? 1 : 0);
    const size_t least = fixed + (shape->tail ? shape->minTail : 0);
    const size_t most = fixed + (shape->modes.empty() ? 0 : 1);
    if (given < least || (!shape->tail && given > most))
        return refuse(CountReason(*shape, least, most, given));

    result.command.name = std::string(shape->name);
    if (given == most && most > fixed) {
        const std::string_view mode = words.back();
        if (std::find(shape->modes.begin(), shape->modes.end(), mode) == shape->modes.end())
            return refuse(ModeReason(*shape, mode));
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
            return refuse(
                LineReason(QT_TRANSLATE_NOOP("ScenarioLine",
                                             "argument %1 of %2 ('%3') is not a whole number from %4 to %5"),
                           {std::to_string(i + 1), std::string(shape->name), std::string(words[i + 1]),
                            std::to_string(range.lo), std::to_string(range.hi)}));
        result.command.args.push_back(*value);
    }
    result.kind = ParsedLine::Kind::Command;
    return result;
}

}  // namespace scenario
