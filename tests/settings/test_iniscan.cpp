// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The settings file's own quick reader against QSettings: every file it reads, it reads as the
// store does; every file it cannot promise that for, it refuses.
#include "cregsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include <unistd.h>

namespace {

const QStringList kPrefixes = {"Statistics", "BestTimes"};

class IniScan : public ::testing::Test {
protected:
    IniScan() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path()); }
    ~IniScan() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           qEnvironmentVariable("XDG_CONFIG_HOME"));
    }
    void WriteFile(const QByteArray& bytes) {
        QDir().mkpath(m_dir.path() + "/FuseField");
        QFile file(m_dir.path() + "/FuseField/FuseField.conf");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QTemporaryDir m_dir;
};

// What the game keeps, in the plain form QSettings writes.
const QByteArray kPlain =
    "[BestTimes8810]\n"
    "Top%2010=\" 45,Ann~990,Anonymous~991,Anonymous\"\n"
    "\n"
    "[LastGrid]\n"
    "Bombs=10\n"
    "Type=Beginner\n"
    "\n"
    "[Statistics8810]\n"
    "Bombs=10\n"
    "Cols=8\n"
    "Played=3\n"
    "Rows=8\n"
    "Won=1\n";

struct Case {
    const char* what;
    QByteArray file;
    bool scanned;
};

const Case kCases[] = {
    {"the game's own file", kPlain, true},
    {"an empty file", "", true},
    {"no line break at the end", "[Statistics8810]\nPlayed=3", true},
    {"blank lines anywhere", "\n\n[Statistics8810]\n\nPlayed=3\n\n\n", true},
    {"quoted names with \\\\ and \\\"", "[BestTimes8810]\nTop%2010=\" 45,a\\\\b~46,\\\"q\\\"~47,x=y;z\"\n",
     true},
    {"a name in UTF-8", "[BestTimes8810]\nTop%2010=\" 45,J\xc3\xbcrgen\"\n", true},
    {"a value unquoted, empty, quoted empty, with inner spaces, odd digits",
     "[Statistics8810]\nPlayed=007\nWon=\nRows=\"\"\nCols=a b\nBombs=99999999999999999999\n", true},
    {"keys and sections differing in case only",
     "[Statistics8810]\nPlayed=3\nplayed=4\n\n[statistics8810]\nPlayed=5\n", true},
    {"a section without values", "[Statistics8810]\n\n[BestTimes8810]\nTop%2010=45\n", true},
    {"a section named Default", "[Default]\nPlayed=3\n\n[StatisticsDefault]\nDefault=1\nPlayed=2\n", true},
    {"top-level values and [General]", "a=1\n[General]\nb=2\n[Statistics8810]\nPlayed=3\n", true},
    {"odd but whole lines in other sections",
     "[Other]\nk=\"a;b\"\nj=x\\\\y\\\"\nl=\"1\",\"2\"\nm=@Invalid()\nn=\"\\t\"\n[Statistics8810]\nPlayed=3\n",
     true},
    {"unknown keys in a kept section", "[Statistics8810]\nPlayed=3\nColour=blue\n", true},
    // Anything else is left to QSettings.
    {"carriage returns", "[Statistics8810]\r\nPlayed=3\r\n", false},
    {"a line going on after a backslash", "[Other]\nk=a\\\n[Statistics8810]\nPlayed=3\n", false},
    {"a quote open over two lines", "[Other]\nk=\"a\n[Statistics8810]\nPlayed=3\n\"\n", false},
    {"a comment line", "; note\n[Statistics8810]\nPlayed=3\n", false},
    {"a comment after a value", "[Other]\nk=1 ;note\n[Statistics8810]\nPlayed=3\n", false},
    {"a section twice", "[Statistics8810]\nPlayed=3\n[Statistics8810]\nWon=1\n", false},
    {"a key twice", "[Statistics8810]\nPlayed=3\nPlayed=4\n", false},
    {"a list value", "[Statistics8810]\nPlayed=3,4\n", false},
    {"spaces around a value", "[Statistics8810]\nPlayed= 3\n", false},
    {"spaces around a key", "[Statistics8810]\nPlayed =3\n", false},
    {"an @ form", "[BestTimes8810]\nTop%2010=@String(45)\n", false},
    {"an @ form quoted", "[BestTimes8810]\nTop%2010=\"@@45\"\n", false},
    {"an escape other than \\\\ and \\\"", "[BestTimes8810]\nTop%2010=\" 45,a\\tb\"\n", false},
    {"text after a closing quote", "[BestTimes8810]\nTop%2010=\"45,a\"b\n", false},
    {"a header not closed", "[Statistics8810\nPlayed=3\n", false},
    {"text after a header", "[Statistics8810] x\nPlayed=3\n", false},
    {"a percent-encoded key", "[Statistics8810]\nPl%61yed=3\n", false},
    {"a percent-encoded section", "[Statistic%738810]\nPlayed=3\n", false},
    {"a key reaching into a section", "Statistics8810/Played=5\n", false},
    {"a key with a backslash", "[General]\nStatistics8810\\Played=5\n", false},
    {"a line starting with spaces", "[Statistics8810]\n  Played=3\n", false},
    {"a line without a key", "[Statistics8810]\njunk\nPlayed=3\n", false},
    {"invalid UTF-8 in a kept value", "[BestTimes8810]\nTop%2010=\" 45,\xff\"\n", false},
    {"a NUL byte", QByteArray("[Other]\nk=a\0b\n[Statistics8810]\nPlayed=3\n", 38), false},
    {"a byte order mark", "\xef\xbb\xbf[Statistics8810]\nPlayed=3\n", false},
};

// Every section the store or the scan names, and some it may not, with the keys asked of them.
void ExpectReadsAsTheStore(const CRegSettings& store, const CIniScan& scan) {
    QStringList kept;
    for (const QString& section : store.Sections())
        if (section.startsWith("Statistics") || section.startsWith("BestTimes")) kept << section;
    QStringList scanned = scan.Sections();
    kept.sort();
    scanned.sort();
    EXPECT_EQ(scanned, kept);
    const QStringList keys = {"Played", "played",  "Won", "Rows", "Cols",     "Bombs", "Top 10",
                              "Colour", "Default", "*",   "",     "Top%2010", "Played"};
    QStringList sections = kept;
    // Only kept names are asked: "statistics8810" is another section, which the scan does not keep.
    sections << "Statistics8810"
             << "BestTimes8810"
             << "StatisticsDefault"
             << "StatisticsMissing";
    for (const QString& section : sections)
        EXPECT_EQ(scan.GetSettings(section, keys, "<default>"), store.GetSettings(section, keys, "<default>"))
            << section.toStdString();
}

TEST_F(IniScan, ReadsWhatItReadsAsTheStoreDoesAndRefusesTheRest) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        WriteFile(c.file);
        const CRegSettings store;
        const std::optional<CIniScan> scan = store.ScanSections(kPrefixes);
        ASSERT_EQ(scan.has_value(), c.scanned);
        if (scan) ExpectReadsAsTheStore(store, *scan);
    }
}

TEST_F(IniScan, FindsTheStoresFileAndLeavesALookHeldToTheStore) {
    CRegSettings store;
    // No file yet: nothing to read, as for the store.
    const std::optional<CIniScan> none = store.ScanSections(kPrefixes);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->Sections().isEmpty());
    // The file of each store, wherever its names put it.
    for (const auto& [company, app] :
         {std::pair<QString, QString>{"", ""}, {"../odd", "a/b"}, {"Acme Co", "x.y"}}) {
        store.setCompany(company);
        store.setAppName(app);
        ASSERT_TRUE(store.SaveSettings("Statistics8810", {{"Played", "3"}, {"Won", company}}));
        const std::optional<CIniScan> written = store.ScanSections(kPrefixes);
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(written->GetSettings("Statistics8810", {"Played", "Won"}, ""), QStringList({"3", company}));
    }
    store.setCompany("");
    store.setAppName("");

    // A look the store holds already is the one to read.
    {
        const CRegSettings::Session session(store);
        EXPECT_FALSE(store.ScanSections(kPrefixes).has_value());
    }
}

TEST_F(IniScan, StandsBackWhileAWriteThatFailedIsPendingInQSettings) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    // A writable file in a folder that is not: QSettings cannot replace the file, and keeps the
    // values it could not write in its cache, over what the file holds, until a write goes through.
    CRegSettings store;
    ASSERT_TRUE(store.SaveSetting("Statistics8810", "Played", "3"));
    const QString folder = m_dir.path() + "/FuseField";
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(store.SaveSetting("Statistics8810", "Played", "4"));
    EXPECT_FALSE(store.ScanSections(kPrefixes).has_value());
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(store.SaveSetting("Statistics8810", "Won", "1"));
    EXPECT_TRUE(store.ScanSections(kPrefixes).has_value());
}

}  // namespace
