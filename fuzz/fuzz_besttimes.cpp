// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// A stored best-times table of any text, as the recording after a win and the showing read it,
// through the real store. Neither may fail; the recording writes back a table of as many entries
// as it read, every one readable, with the new time in it when it beat the last entry. What is
// checked is the settings file as a separate reader finds it.
#include "qt_fuzz_support.h"

#include "besttimes.h"
#include "cregsettings.h"

#include <QRegularExpression>
#include <QStringList>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>

using fuzzsupport::Require;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::ClearStore();
    FuzzedDataProvider in(data, size);
    const int32_t time = in.ConsumeIntegralInRange<int32_t>(0, 1100);
    const std::string name = in.ConsumeRandomLengthString(40);
    const std::string table = in.ConsumeRemainingBytesAsString();

    CRegSettings store;
    const QString section = BestTimes::Section({8, 8, 10});
    Require(store.SaveSetting(section, BestTimes::kKey,
                              QString::fromUtf8(table.data(), static_cast<int>(table.size()))));
    const QStringList before = BestTimes::ReadTable(store, section);
    Require(BestTimes::DisplayLines(store, {8, 8, 10}).size() == before.size());

    bool asked = false;
    const bool entered = BestTimes::RecordBestTime(
        store, {8, 8, 10}, time, [&](const QString&, const QString&, const QString&) {
            asked = true;
            return QString::fromUtf8(name.data(), static_cast<int>(name.size()));
        });
    Require(asked == entered);

    const QString written = fuzzsupport::ReadBack(store, section, {BestTimes::kKey}).first();
    Require(!written.isEmpty());
    const QStringList after = BestTimes::SplitTable(written);
    Require(after.size() == before.size());
    for (const QString& entry : after) {
        Require(entry.contains(','));
        bool number = false;
        entry.section(',', 0, 0).trimmed().toShort(&number);
        Require(number);
    }
    // Stored as written by the game (every time three characters wide, padded with spaces, not negative), the
    // table comes back sorted by time; times of other widths order differently as text and as numbers.
    static const QRegularExpression gameTime(QStringLiteral("^(  [0-9]| [1-9][0-9]|[1-9][0-9]{2}),"));
    const bool asTheGameWrites = std::all_of(after.begin(), after.end(),
                                             [](const QString& e) { return gameTime.match(e).hasMatch(); });
    if (asTheGameWrites)
        Require(std::is_sorted(after.begin(), after.end(), [](const QString& a, const QString& b) {
            return QString::compare(a.left(3), b.left(3)) < 0;  // equal times keep their order
        }));
    if (entered) {
        const QString field = BestTimes::TimeField(time) + ",";
        Require(
            std::any_of(after.begin(), after.end(), [&](const QString& e) { return e.startsWith(field); }));
    }
    Require(BestTimes::DisplayLines(store, {8, 8, 10}).size() == after.size());
    return 0;
}
