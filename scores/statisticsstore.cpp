// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "statisticsstore.h"

#include "cregsettings.h"

#include <QLockFile>

#include <algorithm>
#include <map>
#include <utility>

namespace Statistics {
namespace {

QString Text(const char* latin1) { return QString::fromLatin1(latin1); }

bool Write(CRegSettings& store, const FieldSize& size, const FieldStatistics& figures) {
    CRegSettings::Values settings = {{Text(kRowsKey), QString::number(size.Rows)},
                                     {Text(kColsKey), QString::number(size.Cols)},
                                     {Text(kBombsKey), QString::number(size.Bombs)}};
    const Statistics::StoredTexts texts = Statistics::ToTexts(figures);
    for (std::size_t i = 0; i < texts.size(); ++i)
        settings.emplace_back(Text(Statistics::kValueKeys[i]), QString::fromStdString(texts[i]));
    const Statistics::WinTexts win = Statistics::ToWinTexts(figures);
    for (std::size_t i = 0; i < win.size(); ++i)
        settings.emplace_back(Text(Statistics::kWinValueKeys[i]), QString::fromStdString(win[i]));
    return store.SaveSettings(Section(size), settings);
}

// Every value of a section at one look at the store: rows, columns, bombs, the figures, then the
// win figures.
QStringList SectionTexts(const CRegSettings& store, const QString& section) {
    QStringList keys = {Text(kRowsKey), Text(kColsKey), Text(kBombsKey)};
    for (const char* key : Statistics::kValueKeys) keys << Text(key);
    for (const char* key : Statistics::kWinValueKeys) keys << Text(key);
    return store.GetSettings(section, keys, QString());
}

Statistics::StoredTexts FigureTexts(const QStringList& texts) {
    Statistics::StoredTexts figures;
    for (std::size_t i = 0; i < figures.size(); ++i)
        figures[i] = texts.value(3 + static_cast<qsizetype>(i)).toStdString();
    return figures;
}

Statistics::WinTexts WinFigureTexts(const QStringList& texts) {
    Statistics::WinTexts win;
    constexpr qsizetype kFirst = 3 + static_cast<qsizetype>(Statistics::kValueCount);
    for (std::size_t i = 0; i < win.size(); ++i)
        win[i] = texts.value(kFirst + static_cast<qsizetype>(i)).toStdString();
    return win;
}

FieldStatistics Figures(const QStringList& texts) {
    FieldStatistics figures = Statistics::FromTexts(FigureTexts(texts));
    Statistics::ReadWinTexts(figures, WinFigureTexts(texts));
    return figures;
}

void Count(FieldStatistics& figures, const FinishedGame& game) {
    Statistics::CountGame(figures, game.Result, game.Seconds, game.Figures);
}

// The size a section stores, when its three values name that very section.
std::optional<FieldSize> StoredSize(const QString& section, const QStringList& texts) {
    int32_t values[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        values[i] = texts.value(i).toInt(&ok);
        if (!ok) return std::nullopt;
    }
    const FieldSize size{values[0], values[1], values[2], section.startsWith(Text(kLogicSectionPrefix))};
    if (Section(size) != section) return std::nullopt;
    return size;
}

}  // namespace

QString Section(const FieldSize& size) {
    if (size.Logic)
        return BestTimes::LogicSizeSection(Text(kLogicSectionPrefix), size.Rows, size.Cols, size.Bombs);
    return BestTimes::SizeSection(Text(kSectionPrefix), size.Rows, size.Cols, size.Bombs);
}

FieldStatistics Read(const CRegSettings& store, const FieldSize& size, const UnwrittenGames& unwritten) {
    FieldStatistics figures = Figures(SectionTexts(store, Section(size)));
    for (const FinishedGame& game : unwritten)
        if (game.Size == size) Count(figures, game);
    return figures;
}

bool RecordGame(CRegSettings& store, const FinishedGame& game, UnwrittenGames& unwritten) {
    unwritten.push_back(game);
    return WriteUnwritten(store, unwritten);
}

bool WriteUnwritten(CRegSettings& store, UnwrittenGames& unwritten, int waitMs) {
    if (unwritten.empty()) return true;
    // Never without the lock: a count written over another window's could lose its games. The
    // games stay unwritten and are tried again later.
    const CRegSettings::Lock lock = store.LockStore(waitMs < 0 ? CRegSettings::kLockWaitMs : waitMs);
    if (!lock) return false;
    UnwrittenGames left;
    std::vector<FieldSize> done;
    for (const FinishedGame& each : unwritten) {
        if (std::find(done.begin(), done.end(), each.Size) != done.end()) continue;
        done.push_back(each.Size);
        // Stored values that had to be repaired are kept in a copy of the file first.
        const QStringList texts = SectionTexts(store, Section(each.Size));
        const bool safe =
            !Statistics::NeedsRepair(FigureTexts(texts), WinFigureTexts(texts)) || store.CopyAside();
        if (safe && Write(store, each.Size, Read(store, each.Size, unwritten))) continue;
        for (const FinishedGame& same : unwritten)
            if (same.Size == each.Size) left.push_back(same);
    }
    unwritten = std::move(left);
    return unwritten.empty();
}

bool RecordGame(CRegSettings& store, const FinishedGame& game) {
    UnwrittenGames unwritten;
    return RecordGame(store, game, unwritten);
}

bool Reset(CRegSettings& store, const FieldSize& size, UnwrittenGames& unwritten) {
    const CRegSettings::Lock lock = store.LockStore();
    if (!lock || !Write(store, size, FieldStatistics{})) return false;
    // Only a reset that reached the store drops the games that were waiting to be written.
    std::erase_if(unwritten, [&](const FinishedGame& game) { return game.Size == size; });
    return true;
}

std::vector<std::pair<FieldSize, FieldStatistics>> StoredFigures(const CRegSettings& store,
                                                                 const UnwrittenGames& unwritten) {
    const CRegSettings::Session session(store);  // one look at the store for every section
    std::map<FieldSize, FieldStatistics> figures;
    for (const QString& section : store.Sections()) {
        if (!section.startsWith(Text(kSectionPrefix)) && !section.startsWith(Text(kLogicSectionPrefix)))
            continue;
        const QStringList texts = SectionTexts(store, section);
        const std::optional<FieldSize> size = StoredSize(section, texts);
        if (!size) continue;
        const FieldStatistics stored = Figures(texts);
        if (stored.Played > 0) figures[*size] = stored;
    }
    for (const FinishedGame& game : unwritten) {
        auto [at, added] = figures.try_emplace(game.Size);
        if (added) at->second = Figures(SectionTexts(store, Section(game.Size)));
    }
    for (const FinishedGame& game : unwritten) Count(figures[game.Size], game);
    return {figures.begin(), figures.end()};
}

std::vector<FieldSize> StoredSizes(const CRegSettings& store, const UnwrittenGames& unwritten) {
    std::vector<FieldSize> sizes;
    for (const auto& [size, figures] : StoredFigures(store, unwritten)) sizes.push_back(size);
    return sizes;
}

BestEntry BestTime(const CRegSettings& store, const FieldSize& size, const BestTimes::PendingTimes& pending) {
    // A size never won has no table of its own, only the default table's placeholders.
    const QString section = BestTimes::Section(size);
    if (!pending.contains(section) &&
        store.GetSetting(section, QString::fromLatin1(BestTimes::kKey), QString()).isEmpty())
        return {};
    // The default table's entries hold no one's time: they stand in for a table nobody has won.
    const QStringList placeholders = BestTimes::SplitTable(QString())
                                     << QString::fromLatin1(BestTimes::kRepairEntry);
    for (const QString& entry : BestTimes::ShownEntries(store, size, pending)) {
        // The time field; an entry without "," is all time field, as the window shows it.
        const QString time = entry.section(QLatin1Char(','), 0, 0);
        const QString name = BestTimes::EntryName(entry);
        const bool placeholder = name == QLatin1String(BestTimes::kDefaultName) &&
                                 placeholders.contains(time + QLatin1Char(',') + name);
        if (placeholder || !BestTimes::EntryTime(time + QLatin1Char(','))) continue;
        return {time.trimmed(), name};
    }
    return {};
}

}  // namespace Statistics
