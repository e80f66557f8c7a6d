// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "gamerecord.h"

#include "cgrid.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace records {

namespace {

constexpr int64_t kMaxTiles = std::numeric_limits<int16_t>::max();

bool IsMove(const std::string& name) {
    static constexpr std::string_view kMoves[] = {"down", "up",       "click",  "key",  "hint",
                                                  "face", "facedown", "faceup", "tick", "wait"};
    return std::find(std::begin(kMoves), std::end(kMoves), name) != std::end(kMoves);
}

// Reads a "# key value" description line into the record; other comments are left alone.
void ReadDescription(std::string_view line, GameRecord& record) {
    auto word = [&line]() {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        size_t end = 0;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
        const std::string_view w = line.substr(0, end);
        line.remove_prefix(end);
        return w;
    };
    if (word() != "#") return;
    const std::string_view key = word();
    const std::string_view value = word();
    if (key == "result") {
        if (value == "won") record.Result = RecordResult::Won;
        if (value == "lost") record.Result = RecordResult::Lost;
        if (value == "abandoned") record.Result = RecordResult::Abandoned;
    } else if (key == "logic") {
        record.Logic = value == "1";
    } else if (key == "timer" && !value.empty() && value.size() <= 5 &&
               std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        record.TimerSeconds = std::stoi(std::string(value));
    }
}

scenario::Reason RecordReason(const char* text, std::vector<std::string> args = {}, int count = -1) {
    return scenario::Reason{kRecordContext, text, std::move(args), count};
}

// Why the field line cannot be a field of the playfield, if it cannot.
std::optional<scenario::Reason> FieldError(const scenario::Command& field) {
    const int64_t rows = field.args[0];
    const int64_t cols = field.args[1];
    if (rows < cGrid::kMinSide || cols < cGrid::kMinSide)
        return RecordReason(QT_TRANSLATE_N_NOOP("GameRecord", "the field has fewer than %n rows or columns"),
                            {}, cGrid::kMinSide);
    if (rows * cols > kMaxTiles)
        return RecordReason(QT_TRANSLATE_N_NOOP("GameRecord", "the field has more than %n tiles"), {},
                            static_cast<int>(kMaxTiles));
    const int64_t tiles = rows * cols;
    std::vector<bool> seen(static_cast<size_t>(tiles) + 1, false);
    for (size_t i = 2; i < field.args.size(); ++i) {
        const int64_t id = field.args[i];
        if (id < 1 || id > tiles)
            return RecordReason(QT_TRANSLATE_NOOP("GameRecord", "bomb %1 lies outside the field"),
                                {std::to_string(id)});
        if (seen[static_cast<size_t>(id)])
            return RecordReason(QT_TRANSLATE_NOOP("GameRecord", "bomb %1 is listed twice"),
                                {std::to_string(id)});
        seen[static_cast<size_t>(id)] = true;
    }
    if (static_cast<int64_t>(field.args.size()) - 2 >= tiles)
        return RecordReason(QT_TRANSLATE_NOOP("GameRecord", "the field has no tile without a bomb"));
    return std::nullopt;
}

// Why a line that is not the field line cannot be a move of the record, if it cannot: it is no
// move, it comes before the field line, or its tile lies outside the field of `tiles` tiles.
std::optional<scenario::Reason> MoveError(const scenario::Command& command, bool haveField, int64_t tiles) {
    if (!IsMove(command.name))
        return RecordReason(QT_TRANSLATE_NOOP("GameRecord", "'%1' is no move of a recorded game"),
                            {command.name});
    if (!haveField)
        return RecordReason(QT_TRANSLATE_NOOP("GameRecord", "a move comes before the field line"));
    const bool onTile = command.name == "down" || command.name == "up" || command.name == "click";
    if (onTile && (command.args[0] < 1 || command.args[0] > tiles))
        return RecordReason(QT_TRANSLATE_NOOP("GameRecord", "tile %1 lies outside the field"),
                            {std::to_string(command.args[0])});
    return std::nullopt;
}

}  // namespace

std::string_view ResultWord(RecordResult result) {
    switch (result) {
        case RecordResult::Won:
            return "won";
        case RecordResult::Lost:
            return "lost";
        case RecordResult::Abandoned:
            break;
    }
    return "abandoned";
}

std::string HeaderText(const RecordHeader& header) {
    std::string text = "# FuseField game record\n# result ";
    text += ResultWord(header.Result);
    text += "\n# logic ";
    text += header.Logic ? "1" : "0";
    text += "\n# timer " + std::to_string(header.TimerSeconds) + "\n";
    text += "field " + std::to_string(header.Rows) + ' ' + std::to_string(header.Cols);
    for (int16_t id : header.BombIds) text += ' ' + std::to_string(id);
    text += '\n';
    return text;
}

ReadOutcome ReadRecord(std::string_view text) {
    ReadOutcome outcome;
    auto refuse = [&outcome](long line, scenario::Reason why) {
        outcome.line = line;
        outcome.error = why.English();
        outcome.reason = std::move(why);
        outcome.record.reset();
        return outcome;
    };
    if (text.size() > kMaxRecordBytes)
        return refuse(
            0, RecordReason(QT_TRANSLATE_NOOP("GameRecord", "the file is larger than a record can be")));
    GameRecord record;
    bool haveField = false;
    int64_t tiles = 0;
    long number = 0;
    while (!text.empty()) {
        ++number;
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const scenario::ParsedLine parsed = scenario::ParseLine(line, scenario::PanelCommands());
        if (parsed.kind == scenario::ParsedLine::Kind::Error) return refuse(number, parsed.reason);
        if (parsed.kind == scenario::ParsedLine::Kind::Blank) {
            if (!haveField) ReadDescription(line, record);
            continue;
        }
        const scenario::Command& command = parsed.command;
        if (command.name == "field") {
            if (haveField)
                return refuse(number, RecordReason(QT_TRANSLATE_NOOP("GameRecord",
                                                                     "a record has only one field line")));
            if (std::optional<scenario::Reason> why = FieldError(command))
                return refuse(number, std::move(*why));
            haveField = true;
            record.Rows = static_cast<int32_t>(command.args[0]);
            record.Cols = static_cast<int32_t>(command.args[1]);
            tiles = command.args[0] * command.args[1];
            for (size_t i = 2; i < command.args.size(); ++i)
                record.BombIds.push_back(static_cast<int16_t>(command.args[i]));
            continue;
        }
        if (std::optional<scenario::Reason> why = MoveError(command, haveField, tiles))
            return refuse(number, std::move(*why));
        record.Moves.push_back({command, number});
    }
    if (!haveField)
        return refuse(0, RecordReason(QT_TRANSLATE_NOOP("GameRecord", "the record has no field line")));
    outcome.record = std::move(record);
    return outcome;
}

}  // namespace records
