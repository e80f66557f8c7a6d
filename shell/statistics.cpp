// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "statistics.h"

#include "besttimes.h"
#include "cregsettings.h"

#include <QLockFile>

#include <algorithm>

namespace Statistics {
namespace {

QString Text(const char* latin1) { return QString::fromLatin1(latin1); }

bool Write(CRegSettings& store, const FieldSize& size, const FieldStatistics& figures) {
    CRegSettings::Values settings = {{Text(kRowsKey), QString::number(size.Rows)},
                                     {Text(kColsKey), QString::number(size.Cols)},
                                     {Text(kBombsKey), QString::number(size.Bombs)}};
    const GameStatistics::StoredTexts texts = GameStatistics::ToTexts(figures);
    for (std::size_t i = 0; i < texts.size(); ++i)
        settings.emplace_back(Text(GameStatistics::kValueKeys[i]), QString::fromStdString(texts[i]));
    return store.SaveSettings(Section(size), settings);
}

// The size a section stores, when its three values name that very section.
std::optional<FieldSize> StoredSize(const CRegSettings& store, const QString& section) {
    int32_t values[3] = {};
    const char* keys[3] = {kRowsKey, kColsKey, kBombsKey};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        values[i] = store.GetSetting(section, Text(keys[i]), QString()).toInt(&ok);
        if (!ok) return std::nullopt;
    }
    const FieldSize size{values[0], values[1], values[2]};
    if (Section(size) != section) return std::nullopt;
    return size;
}

}  // namespace

QString Section(const FieldSize& size) {
    return Text(kSectionPrefix) + QStringLiteral("%1%2%3").arg(size.Rows).arg(size.Cols).arg(size.Bombs);
}

FieldStatistics Read(const CRegSettings& store, const FieldSize& size) {
    const QString section = Section(size);
    GameStatistics::StoredTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = store.GetSetting(section, Text(GameStatistics::kValueKeys[i]), QString()).toStdString();
    return GameStatistics::FromTexts(texts);
}

bool RecordGame(CRegSettings& store, const FinishedGame& game) {
    // Without the lock (another window holding it past the wait) the game is still counted: a
    // count that might race is better than one surely lost.
    const auto lock = store.LockStore();
    FieldStatistics figures = Read(store, game.Size);
    GameStatistics::CountGame(figures, game.Result, game.Seconds);
    return Write(store, game.Size, figures);
}

bool Reset(CRegSettings& store, const FieldSize& size) {
    const auto lock = store.LockStore();
    return Write(store, size, FieldStatistics{});
}

std::vector<FieldSize> StoredSizes(const CRegSettings& store) {
    std::vector<FieldSize> sizes;
    for (const QString& section : store.Sections()) {
        if (!section.startsWith(Text(kSectionPrefix))) continue;
        const std::optional<FieldSize> size = StoredSize(store, section);
        if (size && Read(store, *size).Played > 0) sizes.push_back(*size);
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

BestEntry BestTime(const CRegSettings& store, const FieldSize& size) {
    const QStringList lines = BestTimes::DisplayLines(store, size.Rows, size.Cols, size.Bombs);
    if (lines.isEmpty()) return {};
    const QStringList columns = lines.first().split(QLatin1Char('\t'));  // rank, time, name
    return {columns.value(1).trimmed(), columns.value(2)};
}

}  // namespace Statistics
