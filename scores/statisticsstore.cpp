// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "statisticsstore.h"

#include "cregsettings.h"
#include "sectionnames.h"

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
    const StoredTexts texts = ToTexts(figures);
    for (std::size_t i = 0; i < texts.size(); ++i)
        settings.emplace_back(Text(kValueKeys[i]), QString::fromStdString(texts[i]));
    const WinTexts win = ToWinTexts(figures);
    for (std::size_t i = 0; i < win.size(); ++i)
        settings.emplace_back(Text(kWinValueKeys[i]), QString::fromStdString(win[i]));
    return store.SaveSettings(Section(size), settings);
}

// Where values are read: the store, or a scan of its file (which reads as the store does).
struct Source {
    const CRegSettings& store;
    const CIniScan* scan = nullptr;
    QStringList Get(const QString& section, const QStringList& keys) const {
        return scan ? scan->GetSettings(section, keys, QString())
                    : store.GetSettings(section, keys, QString());
    }
    QStringList Sections() const { return scan ? scan->Sections() : store.Sections(); }
};

// Every value of a section at one look at the store: rows, columns, bombs, the figures, then the
// win figures.
QStringList SectionTexts(const Source& source, const QString& section) {
    static const QStringList keys = [] {
        QStringList all = {Text(kRowsKey), Text(kColsKey), Text(kBombsKey)};
        for (const char* key : kValueKeys) all << Text(key);
        for (const char* key : kWinValueKeys) all << Text(key);
        return all;
    }();
    return source.Get(section, keys);
}

StoredTexts FigureTexts(const QStringList& texts) {
    StoredTexts figures;
    for (std::size_t i = 0; i < figures.size(); ++i)
        figures[i] = texts.value(3 + static_cast<qsizetype>(i)).toStdString();
    return figures;
}

WinTexts WinFigureTexts(const QStringList& texts) {
    WinTexts win;
    constexpr qsizetype kFirst = 3 + static_cast<qsizetype>(kValueCount);
    for (std::size_t i = 0; i < win.size(); ++i)
        win[i] = texts.value(kFirst + static_cast<qsizetype>(i)).toStdString();
    return win;
}

FieldStatistics Figures(const QStringList& texts) {
    FieldStatistics figures = FromTexts(FigureTexts(texts));
    ReadWinTexts(figures, WinFigureTexts(texts));
    return figures;
}

void Count(FieldStatistics& figures, const FinishedGame& game) {
    CountGame(figures, game.Result, game.Seconds, game.Figures);
}

// The size a section's own Rows, Cols and Bombs values name (of the kind its prefix says), when
// they are whole numbers.
std::optional<FieldSize> NamedSize(const QString& section, const QStringList& texts) {
    int32_t values[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        values[i] = texts.value(i).toInt(&ok);
        if (!ok) return std::nullopt;
    }
    return FieldSize{values[0], values[1], values[2], section.startsWith(Text(kLogicSectionPrefix))};
}

// The name an ordinary size's section had before the separated names (see the header).
QString JoinedSection(const FieldSize& size) { return SectionNames::Joined(Text(kSectionPrefix), size); }

bool HoldsAny(const QStringList& texts) {
    return std::any_of(texts.begin(), texts.end(), [](const QString& text) { return !text.isEmpty(); });
}

// The stored values of a size: its own section once that holds anything; before, the section of
// its joined name when that section's values name this very size.
QStringList SizeTexts(const Source& source, const FieldSize& size) {
    QStringList texts = SectionTexts(source, Section(size));
    if (HoldsAny(texts) || size.Logic) return texts;
    const QString joined = JoinedSection(size);
    QStringList old = SectionTexts(source, joined);
    return NamedSize(joined, old) == size ? old : texts;
}

}  // namespace

QString Section(const FieldSize& size) {
    return SectionNames::Separated(Text(size.Logic ? kLogicSectionPrefix : kSectionPrefix), size);
}

FieldStatistics Read(const CRegSettings& store, const FieldSize& size, const UnwrittenGames& unwritten) {
    FieldStatistics figures = Figures(SizeTexts({store}, size));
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
        const QStringList texts = SizeTexts({store}, each.Size);
        const bool safe = !NeedsRepair(FigureTexts(texts), WinFigureTexts(texts)) || store.CopyAside();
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

namespace {

std::vector<std::pair<FieldSize, FieldStatistics>> FiguresOf(const Source& source,
                                                             const UnwrittenGames& unwritten) {
    // Each size from its own section; from its joined one only where it has no section of its own.
    std::map<FieldSize, FieldStatistics> figures, joined;
    for (const QString& section : source.Sections()) {
        if (!section.startsWith(Text(kSectionPrefix)) && !section.startsWith(Text(kLogicSectionPrefix)))
            continue;
        const QStringList texts = SectionTexts(source, section);
        const std::optional<FieldSize> size = NamedSize(section, texts);
        if (size && Section(*size) == section)
            figures[*size] = Figures(texts);
        else if (size && !size->Logic && JoinedSection(*size) == section)
            joined[*size] = Figures(texts);
    }
    figures.merge(joined);  // keeps the figures of a size already read from its own section
    std::erase_if(figures, [](const auto& each) { return each.second.Played <= 0; });
    for (const FinishedGame& game : unwritten) {
        auto [at, added] = figures.try_emplace(game.Size);
        if (added) at->second = Figures(SizeTexts(source, game.Size));
    }
    for (const FinishedGame& game : unwritten) Count(figures[game.Size], game);
    return {figures.begin(), figures.end()};
}

BestEntry BestOf(const Source& source, const FieldSize& size, const BestTimes::PendingTimes& pending) {
    // A size never won has no table of its own, only the default table's placeholders.
    const QString section = BestTimes::Section(size);
    static const QStringList key = {QString::fromLatin1(BestTimes::kKey)};
    const QString stored = source.Get(section, key).constFirst();
    if (!pending.contains(section) && stored.isEmpty()) return {};
    // The default table's entries hold no one's time: they stand in for a table nobody has won.
    static const QStringList placeholders = BestTimes::SplitTable(QString())
                                            << QString::fromLatin1(BestTimes::kRepairEntry);
    for (const QString& entry : BestTimes::ShownEntries(stored, section, pending)) {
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

// The sections a snapshot reads: the statistics and the best times of every size, by the prefix
// of their names (a best-times section's name without its size).
QStringList SnapshotPrefixes() {
    QStringList prefixes = {Text(kSectionPrefix), Text(kLogicSectionPrefix)};
    for (const bool logic : {false, true}) {
        QString name = BestTimes::Section(FieldSize{1, 1, 1, logic});
        while (!name.isEmpty() && (name.back().isDigit() || name.back() == QLatin1Char('x'))) name.chop(1);
        prefixes << name;
    }
    return prefixes;
}

}  // namespace

std::vector<std::pair<FieldSize, FieldStatistics>> StoredFigures(const CRegSettings& store,
                                                                 const UnwrittenGames& unwritten) {
    const CRegSettings::Session session(store);  // one look at the store for every section
    return FiguresOf({store}, unwritten);
}

std::vector<FieldSize> StoredSizes(const CRegSettings& store, const UnwrittenGames& unwritten) {
    std::vector<FieldSize> sizes;
    for (const auto& [size, figures] : StoredFigures(store, unwritten)) sizes.push_back(size);
    return sizes;
}

BestEntry BestTime(const CRegSettings& store, const FieldSize& size, const BestTimes::PendingTimes& pending) {
    return BestOf({store}, size, pending);
}

Snapshot::Snapshot(const CRegSettings& store)
    : m_store(store), m_scan(store.ScanSections(SnapshotPrefixes())) {
    if (!m_scan) m_session.emplace(store);
}

std::vector<std::pair<FieldSize, FieldStatistics>> Snapshot::StoredFigures(
    const UnwrittenGames& unwritten) const {
    return FiguresOf({m_store, m_scan ? &*m_scan : nullptr}, unwritten);
}

BestEntry Snapshot::BestTime(const FieldSize& size, const BestTimes::PendingTimes& pending) const {
    return BestOf({m_store, m_scan ? &*m_scan : nullptr}, size, pending);
}

}  // namespace Statistics
