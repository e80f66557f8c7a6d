// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Stored states a player's machine can hold, each followed by a start of the program and one won
// game: every case starts a playable field, no readable best time is lost, and a store that
// cannot be written makes SaveSetting return false while the game goes on.
#include "store_fixture.h"
#include "wingame.h"

#include "besttimes.h"
#include "cregsettings.h"
#include "frmbesttimes.h"
#include "frmfusefield.h"
#include "grid.h"
#include "inputbox.h"
#include "listbox.h"
#include "mainpart.h"
#include "retrybox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void StoreBeginnerTable(const QString& table) {
    ASSERT_TRUE(CRegSettings().SaveSetting(BestTimes::Section({8, 8, 10}), BestTimes::kKey, table));
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The Beginner table the store writes, with a value whose quote is never closed in a section
// before it: reading the file takes everything from that quote on as one value.
void StoreTableBehindAnOpenQuote() {
    StoreBeginnerTable(" 12,Ann~ 20,Bob~" + QString(BestTimes::kDefaultTable).section('~', 2));
    QByteArray bytes = FileBytes(proof::StoreFile());
    const qsizetype table = bytes.indexOf("[BestTimes8810]");
    ASSERT_GE(table, 0);
    bytes.insert(table, "[Notes]\nk=\"abc\n\n");
    WriteFile(proof::StoreFile(), bytes);
}

void StoreLastGrid(const char* rows, const char* cols, const char* bombs, const char* type = nullptr) {
    CRegSettings store;
    const std::pair<const char*, const char*> values[] = {
        {"Rows", rows}, {"Cols", cols}, {"Bombs", bombs}, {"Type", type}};
    for (const auto& [key, text] : values) {
        if (text) {
            ASSERT_TRUE(store.SaveSetting("LastGrid", key, text));
        }
    }
}

// An entry the recording can read: a "," after a time that is a 16-bit whole number.
bool Readable(const QString& entry) {
    if (!entry.contains(',')) return false;
    bool number = false;
    entry.section(',', 0, 0).trimmed().toShort(&number);
    return number;
}

struct Case {
    const char* name;
    std::function<void()> prepare;
    int rows, cols, bombs;  // the field the start must build
    const char* checked;    // the level item that must be checked, or nullptr for none
    bool writable;          // whether the store takes writes
    // Whether the game would not write the file as prepared back the same (a line it cannot
    // read, an entry of a table it repairs), and must be found copied aside byte for byte once
    // the game has written.
    enum Aside { kNone, kBytes, kTable } damaged = kNone;
};

QAction* CheckedLevel(const frmFuseField& window) {
    for (QAction* item : {window.mnuGameBeginner(), window.mnuGameIntermediate(), window.mnuGameExpert(),
                          window.mnuGameCustom()})
        if (item->isChecked()) return item;
    return nullptr;
}

const char* LevelName(const frmFuseField& window, QAction* item) {
    if (!item) return nullptr;
    if (item == window.mnuGameBeginner()) return "Beginner";
    if (item == window.mnuGameIntermediate()) return "Intermediate";
    if (item == window.mnuGameExpert()) return "Expert";
    return "Custom";
}

class FaultMatrix : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        proof::ClearStore();
        surface::SetInputBoxProvider(
            [](const QString&, const QString&, const QString&) { return QString("Proof"); });
        // An end with results the store could not take asks; these cases quit without them.
        surface::SetRetryBoxProvider([](const QString&, const QString&, const QString&) { return false; });
    }
    void TearDown() override {
        surface::SetRetryBoxProvider({});
        surface::SetInputBoxProvider({});
        proof::ClearStore();
    }
};

TEST_P(FaultMatrix, StartsAPlayableFieldAndKeepsTheBestTimes) {
    const Case& c = GetParam();
    c.prepare();
    const QByteArray written = FileBytes(proof::StoreFile());
    const QStringList tableBefore = BestTimes::ReadTable(CRegSettings(), BestTimes::Section({8, 8, 10}));

    auto window = std::make_unique<frmFuseField>();
    ASSERT_TRUE(proof::Playable(*window));
    const Grid& grid = *window->MainPart1()->Grid1();
    EXPECT_EQ(grid.Rows(), c.rows);
    EXPECT_EQ(grid.Cols(), c.cols);
    EXPECT_EQ(grid.Bombs(), c.bombs);
    const char* checked = LevelName(*window, CheckedLevel(*window));
    EXPECT_EQ(checked ? std::string(checked) : "none", c.checked ? std::string(c.checked) : "none");

    EXPECT_EQ(CRegSettings().SaveSetting("ProofProbe", "Written", "yes"), c.writable);

    ASSERT_TRUE(testing_support::WinGame(*window->MainPart1(), 7));
    if (c.writable && grid.Rows() == 8 && grid.Cols() == 8 && grid.Bombs() == 10) {
        // The win was recorded in the Beginner table: every readable entry of the old table is
        // still there but the one the new time pushed out (the slowest after sorting).
        const QStringList after = BestTimes::ReadTable(CRegSettings(), BestTimes::Section({8, 8, 10}));
        EXPECT_EQ(after.size(), tableBefore.size());
        EXPECT_TRUE(after.contains(QString("  7,Proof"))) << after.join('~').toStdString();
        QStringList readable;
        for (const QString& entry : tableBefore)
            if (Readable(entry)) readable << entry;
        readable.sort(Qt::CaseSensitive);
        if (!readable.isEmpty() && readable.size() == tableBefore.size()) readable.removeLast();
        for (const QString& entry : readable)
            EXPECT_TRUE(after.contains(entry))
                << "lost " << entry.toStdString() << " from " << after.join('~').toStdString();
    }
    window->close();
    window.reset();
    const QString aside = proof::StoreFile() + ".damaged";
    if (c.damaged == Case::kBytes) {
        EXPECT_EQ(FileBytes(aside), written);
    } else if (c.damaged == Case::kTable) {
        // Copied before the write that repaired the table: the copy holds it as prepared.
        EXPECT_EQ(QSettings(aside, QSettings::IniFormat).value("BestTimes8810/Top 10").toString(),
                  tableBefore.join('~'));
    } else {
        EXPECT_FALSE(QFileInfo::exists(aside)) << "a file that reads back whole was copied aside";
    }

    // The next start builds the same field again (or, where nothing could be stored, the same
    // field the broken store gives).
    auto again = std::make_unique<frmFuseField>();
    ASSERT_TRUE(proof::Playable(*again));
    EXPECT_EQ(again->MainPart1()->Grid1()->Rows(), c.rows);
    EXPECT_EQ(again->MainPart1()->Grid1()->Cols(), c.cols);
}

QByteArray Garbage() {
    std::mt19937 random(7);
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i) bytes.append(static_cast<char>(random()));
    return bytes;
}

const QString kDefaultTable = BestTimes::kDefaultTable;

const Case kCases[] = {
    {"NoSettingsFile", [] {}, 8, 8, 10, "Beginner", true},
    {"EmptyFile", [] { WriteFile(proof::StoreFile(), ""); }, 8, 8, 10, "Beginner", true},
    {"TruncatedFile", [] { WriteFile(proof::StoreFile(), "[LastGrid]\nRows=16\nCols=30\nBomb"); }, 16, 30, 10,
     "Beginner", true, Case::kBytes},
    // A file the store cannot parse is replaced by the first write: the game stores again.
    {"BinaryGarbage", [] { WriteFile(proof::StoreFile(), Garbage()); }, 8, 8, 10, "Beginner", true,
     Case::kBytes},
    {"FileIsADirectory", [] { QDir().mkpath(proof::StoreFile()); }, 8, 8, 10, "Beginner", false},
    {"ConfigurationFolderUnwritable", [] { WriteFile(proof::StoreFolder(), "not a folder"); }, 8, 8, 10,
     "Beginner", false},
    {"NonNumericRows", [] { StoreLastGrid("abc", "30", "99", "Expert"); }, 8, 8, 10, "Beginner", true},
    {"NegativeSizes", [] { StoreLastGrid("-5", "-1", "-7", "Custom"); }, 8, 8, 1, "Custom", true},
    {"ZeroSizes", [] { StoreLastGrid("0", "0", "0", "Custom"); }, 8, 8, 1, "Custom", true},
    {"HugeRows", [] { StoreLastGrid("10000000000", "8", "10"); }, 8, 8, 10, "Beginner", true},
    {"HugeBombs", [] { StoreLastGrid("16", "30", "10000000000", "Expert"); }, 8, 8, 10, "Beginner", true},
    {"SixteenBitRows", [] { StoreLastGrid("32768", "8", "10"); }, 8, 8, 10, "Beginner", true},
    {"SixteenBitCells", [] { StoreLastGrid("200", "200", "99", "Custom"); }, 8, 8, 10, "Beginner", true},
    {"SixteenBitBombs", [] { StoreLastGrid("16", "30", "40000", "Expert"); }, 16, 30, 479, "Expert", true},
    {"BombsAboveCells", [] { StoreLastGrid("8", "8", "100", "Custom"); }, 8, 8, 63, "Custom", true},
    {"TypeInAnotherCase", [] { StoreLastGrid("16", "30", "99", "expert"); }, 16, 30, 99, nullptr, true},
    {"TableWithoutComma", [] { StoreBeginnerTable("  9,Ann~nocomma~" + kDefaultTable.section('~', 2)); }, 8,
     8, 10, "Beginner", true, Case::kTable},
    {"TableOfTwelve", [] { StoreBeginnerTable(kDefaultTable + "~  3,Eve~ 50,Max"); }, 8, 8, 10, "Beginner",
     true},
    {"TimeAbove999", [] { StoreBeginnerTable("1500,Slow~ 20,Ann~" + kDefaultTable.section('~', 2)); }, 8, 8,
     10, "Beginner", true},
    {"NonNumericTime", [] { StoreBeginnerTable("abc,Bob~ 20,Ann~" + kDefaultTable.section('~', 2)); }, 8, 8,
     10, "Beginner", true, Case::kTable},
    {"TildeInAName", [] { StoreBeginnerTable(" 12,Al~ice~ 20,Ann~" + kDefaultTable.section('~', 3)); }, 8, 8,
     10, "Beginner", true, Case::kTable},
    {"EmptyName", [] { StoreBeginnerTable(" 30,~ 20,Ann~" + kDefaultTable.section('~', 2)); }, 8, 8, 10,
     "Beginner", true},
    {"OpenQuoteBeforeTheTable", StoreTableBehindAnOpenQuote, 8, 8, 10, "Beginner", true, Case::kBytes},
};

INSTANTIATE_TEST_SUITE_P(StoredStates, FaultMatrix, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// The lines the Best Times command shows in the window's current state.
QStringList BestTimesShown(frmFuseField& window) {
    QStringList lines;
    QTimer::singleShot(0, [&lines] {
        auto* shown = qobject_cast<frmBestTimes*>(QApplication::activeModalWidget());
        if (!shown) return;
        for (int i = 0; i < shown->List1()->count(); ++i) lines << shown->List1()->item(i)->text();
        shown->cmdOK()->click();
    });
    window.mnuGameBestTimes()->trigger();
    return lines;
}

// A win while the store cannot be written: the time is not lost on the way to the file. It shows
// in Best Times for the rest of the run and reaches the file at the next chance once the store
// takes writes again, whether that is a level change or Exit.
TEST_F(FaultMatrix, ATimeTheStoreCannotTakeIsShownAndWrittenOnceItCan) {
    for (const bool byExit : {true, false}) {
        proof::ClearStore();
        WriteFile(proof::StoreFolder(), "not a folder");  // no store can be made there, even by root
        auto window = std::make_unique<frmFuseField>();
        ASSERT_TRUE(testing_support::WinGame(*window->MainPart1(), 7));
        EXPECT_EQ(BestTimesShown(*window).value(0), "1.\t  7\tProof") << byExit;

        ASSERT_TRUE(QFile::remove(proof::StoreFolder()));
        if (byExit)
            window->mnuGameExit()->trigger();
        else
            window->mnuGameBeginner()->trigger();
        const QStringList table = BestTimes::ReadTable(CRegSettings(), BestTimes::Section({8, 8, 10}));
        EXPECT_TRUE(table.contains("  7,Proof")) << byExit << ": " << table.join('~').toStdString();
        EXPECT_EQ(table.size(), 10);
    }
}

}  // namespace
