// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The settings store against a real per-user store in a temporary configuration folder.
#include "cregsettings.h"
#include "versionrecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>

namespace {

QTemporaryDir* g_configHome = nullptr;

QString ConfigHome() { return g_configHome->path(); }

// Each test starts from an empty store.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(ConfigHome()).removeRecursively();
        QDir().mkpath(ConfigHome());
    }
    // A test that moves the store elsewhere puts it back at the XDG location.
    void TearDown() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ConfigHome());
    }

    // The settings file as the file system holds it, read without the store's class.
    static QString StoredFile() { return ConfigHome() + "/FuseField/FuseField.conf"; }
    static QSettings RawFile() { return QSettings(StoredFile(), QSettings::IniFormat); }

    CRegSettings store;
};

TEST_F(Settings, LivesInTheUsersConfigurationFolder) {
    EXPECT_EQ(store.Location(), StoredFile());
    EXPECT_EQ(store.Company(), "FuseField");
    EXPECT_EQ(store.AppName(), "FuseField");
}

TEST_F(Settings, MissingAndEmptyValuesGiveTheDefault) {
    EXPECT_EQ(store.GetSetting("LastGrid", "Rows", "8"), "8");
    ASSERT_TRUE(store.SaveSetting("LastGrid", "Rows", "16"));
    EXPECT_EQ(store.GetSetting("LastGrid", "Rows", "8"), "16");
    ASSERT_TRUE(store.SaveSetting("LastGrid", "Rows", ""));
    EXPECT_EQ(store.GetSetting("LastGrid", "Rows", "8"), "8");
    EXPECT_EQ(store.GetSetting("NoSuchSection", "Rows", "x"), "x");
}

TEST_F(Settings, WriteCreatesNestedPathAndReachesTheFile) {
    ASSERT_FALSE(QFileInfo::exists(ConfigHome() + "/FuseField"));
    ASSERT_TRUE(store.SaveSetting("BestTimes8810", "Top 10", " 45,Ann~990,Anonymous"));
    // Read straight from disk, by another reader, while the store object is still alive.
    EXPECT_EQ(RawFile().value("BestTimes8810/Top 10").toString(), " 45,Ann~990,Anonymous");
}

TEST_F(Settings, TextsRoundTripExactly) {
    const QString texts[] = {
        " 45,Ann", "a, b ,c",    "  lead and trail  ", "@at",         "\"quoted\"",
        "x;y=z",   "Zoë 名前 ☺", "tab\there",          "line\nbreak", "999,Anonymous~998,Anonymous"};
    for (const QString& text : texts) {
        ASSERT_TRUE(store.SaveSetting("S", "K", text)) << text.toStdString();
        EXPECT_EQ(store.GetSetting("S", "K", "default"), text) << text.toStdString();
    }
}

TEST_F(Settings, StarIsTheSectionsOneUnnamedValue) {
    ASSERT_TRUE(store.SaveSetting("Sec", "*", "unnamed"));
    EXPECT_EQ(store.GetSetting("Sec", "*", "d"), "unnamed");
    EXPECT_EQ(store.GetSetting("Sec", "", "d"), "unnamed");  // the empty name is the same value
    EXPECT_EQ(store.GetSetting("Other", "*", "d"), "d");     // one per section
    // No named key shares the unnamed value's place, whatever its text.
    for (const QString& key : {QString("%*"), QString("Default"), QString("default"), QString("."),
                               QString("%2A"), QString("%25*")}) {
        EXPECT_EQ(store.GetSetting("Sec", key, "d"), "d") << key.toStdString();
        ASSERT_TRUE(store.SaveSetting("Sec", key, "named " + key));
        EXPECT_EQ(store.GetSetting("Sec", "*", "d"), "unnamed") << key.toStdString();
        EXPECT_EQ(store.GetSetting("Sec", key, "d"), "named " + key);
    }
}

TEST_F(Settings, SeparatorsInNamesStayInsideTheirSection) {
    ASSERT_TRUE(store.SaveSetting("LastGrid", "Rows", "16"));
    // Texts that, passed on as they are, would address LastGrid/Rows or nest a section.
    struct Case {
        QString section, key;
    } cases[] = {{"", "LastGrid/Rows"},         {"", "LastGrid\\Rows"},  {"LastGrid/Rows", "*"},
                 {"Last", "..//LastGrid/Rows"}, {"LastGrid%2FRows", ""}, {"", "LastGrid%2FRows"}};
    for (const Case& c : cases) {
        EXPECT_EQ(store.GetSetting(c.section, c.key, "d"), "d")
            << c.section.toStdString() << c.key.toStdString();
        ASSERT_TRUE(store.SaveSetting(c.section, c.key, "other"));
        EXPECT_EQ(store.GetSetting(c.section, c.key, "d"), "other");
    }
    EXPECT_EQ(store.GetSetting("LastGrid", "Rows", "8"), "16");
    EXPECT_EQ(RawFile().value("LastGrid/Rows").toString(), "16");
    EXPECT_EQ(RawFile().allKeys().filter("LastGrid/Rows").size(), 1);
}

TEST_F(Settings, ReadsSeeAnotherWritersChanges) {
    CRegSettings other;
    EXPECT_EQ(store.GetSetting("LastGrid", "Type", "Beginner"), "Beginner");
    ASSERT_TRUE(other.SaveSetting("LastGrid", "Type", "Expert"));
    EXPECT_EQ(store.GetSetting("LastGrid", "Type", "Beginner"), "Expert");
    // A change made to the file by someone else entirely.
    {
        QSettings raw = RawFile();
        raw.setValue("LastGrid/Type", "Intermediate");
    }
    EXPECT_EQ(store.GetSetting("LastGrid", "Type", "Beginner"), "Intermediate");
}

TEST_F(Settings, ForeignValueTypesReadAsText) {
    QDir().mkpath(QFileInfo(StoredFile()).absolutePath());
    QFile file(StoredFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[LastGrid]\nRows=16\nList=a, b,c\nBlob=@ByteArray(xyz)\n");
    file.close();
    EXPECT_EQ(store.GetSetting("LastGrid", "Rows", "8"), "16");
    EXPECT_EQ(store.GetSetting("LastGrid", "List", "d"), "a,b,c");
    EXPECT_EQ(store.GetSetting("LastGrid", "Blob", "d"), "xyz");
}

TEST_F(Settings, MalformedFileIsStillWritten) {
    QDir().mkpath(QFileInfo(StoredFile()).absolutePath());
    for (const char* body :
         {"[LastGrid\nRows=16\n", "Rows\n[LastGrid]\nRows=16\n", "\xff\xfe\x00junk=\x80\n"}) {
        QFile file(StoredFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body);
        file.close();
        EXPECT_TRUE(store.SaveSetting("LastGrid", "Cols", "12")) << body;
        EXPECT_EQ(store.GetSetting("LastGrid", "Cols", "8"), "12");
        EXPECT_EQ(RawFile().value("LastGrid/Cols").toString(), "12");
    }
}

// Writes bytes as the settings file, then one value through the store.
bool WriteFileThenSave(const QString& path, const QByteArray& bytes, CRegSettings& store) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    file.write(bytes);
    file.close();
    return store.SaveSetting("LastGrid", "Cols", "12");
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST_F(Settings, FileThatDoesNotReadBackIsCopiedAsideBeforeTheFirstWrite) {
    const struct Case {
        const char* name;
        QByteArray bytes;
        bool damaged;
    } cases[] = {
        {"open quote", "[LastGrid]\nRows=16\n[X]\nk=\"abc\n[BestTimes8810]\nTop%2010=\" 12,Ann\"\n", true},
        {"open quote on the last line", "[LastGrid]\nRows=16\nName=\"abc", true},
        {"unclosed header", "[LastGrid\nRows=16\n", true},
        {"cut short in a line without =", "[LastGrid]\nRows=16\nCols=30\nBomb", false},
        {"escaped quote", "[LastGrid]\nName=\"a\\\"b\"\nRows=16\n", false},
        {"quote in a comment", "; a \" in a note\n[LastGrid]\nRows=16\n", false},
        {"quote after a semicolon", "[LastGrid]\nRows=16 ; \"x\nCols=8\n", false},
        {"quoted line break", "[LastGrid]\nName=\"a\nb\"\nRows=16\n", false},
        {"crlf", "[LastGrid]\r\nRows=16\r\n", false},
    };
    for (const Case& c : cases) {
        SetUp();
        ASSERT_TRUE(WriteFileThenSave(StoredFile(), c.bytes, store)) << c.name;
        EXPECT_EQ(QFileInfo::exists(StoredFile() + ".damaged"), c.damaged) << c.name;
        if (c.damaged) {
            EXPECT_EQ(Contents(StoredFile() + ".damaged"), c.bytes) << c.name;
        }
        EXPECT_EQ(store.GetSetting("LastGrid", "Cols", "8"), "12") << c.name;
    }

    // What the store writes itself always reads back: awkward texts never make a copy.
    SetUp();
    for (const QString text : {"a\"b", "\"", "x;y\"", "line\nbreak\"", "\\\"", ";\"", "\r\""})
        ASSERT_TRUE(store.SaveSetting("Names", text, text));
    ASSERT_TRUE(store.SaveSetting("LastGrid", "Rows", "16"));
    EXPECT_FALSE(QFileInfo::exists(StoredFile() + ".damaged"));
}

TEST_F(Settings, EachDamagedFileIsCopiedOnceUnderItsOwnNumber) {
    const QByteArray first = "[X]\nk=\"one\n[LastGrid]\nRows=16\n";
    const QByteArray second = "[X]\nk=\"two\n[LastGrid]\nRows=16\n";
    ASSERT_TRUE(WriteFileThenSave(StoredFile(), first, store));
    ASSERT_TRUE(WriteFileThenSave(StoredFile(), first, store));  // the same damage again
    EXPECT_FALSE(QFileInfo::exists(StoredFile() + ".damaged.1"));
    ASSERT_TRUE(WriteFileThenSave(StoredFile(), second, store));
    EXPECT_EQ(Contents(StoredFile() + ".damaged"), first);
    EXPECT_EQ(Contents(StoredFile() + ".damaged.1"), second);
}

TEST_F(Settings, CompanyAndAppNameTrimSpacesAndFallBack) {
    struct Case {
        QString input, expected;
    } cases[] = {{"  Acme  ", "Acme"},
                 {"Acme Games", "Acme Games"},
                 {"", "FuseField"},
                 {"   ", "FuseField"},
                 {"\tAcme", "\tAcme"}};
    for (const Case& c : cases) {
        store.setCompany(c.input);
        EXPECT_EQ(store.Company(), c.expected) << c.input.toStdString();
        store.setAppName(c.input);
        EXPECT_EQ(store.AppName(), c.expected) << c.input.toStdString();
    }
}

TEST_F(Settings, CompanyAndAppNameChooseTheStore) {
    store.setCompany(" Acme ");
    store.setAppName("Game");
    ASSERT_TRUE(store.SaveSetting("S", "K", "acme"));
    EXPECT_EQ(store.Location(), ConfigHome() + "/Acme/Game.conf");
    EXPECT_TRUE(QFileInfo::exists(ConfigHome() + "/Acme/Game.conf"));
    CRegSettings fresh;
    EXPECT_EQ(fresh.GetSetting("S", "K", "d"), "d");
    // Separators in the path parts do not lead out of the configuration folder.
    store.setCompany("../outside");
    store.setAppName("a/b");
    ASSERT_TRUE(store.SaveSetting("S", "K", "v"));
    EXPECT_TRUE(QFileInfo(store.Location()).absolutePath().startsWith(ConfigHome() + "/"));
    EXPECT_EQ(QFileInfo(store.Location()).dir().dirName(), "%2E.%2Foutside");
}

TEST_F(Settings, UnwritableStoreGivesFalseAndKeepsTheOldValue) {
    ASSERT_TRUE(store.SaveSetting("LastGrid", "Rows", "16"));
    // A configuration folder whose parent is a regular file cannot be created, even by root.
    QFile blocker(ConfigHome() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker.fileName() + "/config");
    EXPECT_FALSE(store.SaveSetting("LastGrid", "Rows", "24"));
    EXPECT_EQ(store.GetSetting("LastGrid", "Rows", "8"), "8");
    EXPECT_FALSE(store.SaveSettings("LastGrid", {{"Rows", "24"}, {"Cols", "30"}}));
    EXPECT_EQ(store.GetSetting("LastGrid", "Cols", "8"), "8");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ConfigHome());
    EXPECT_EQ(store.GetSetting("LastGrid", "Rows", "8"), "16");
    EXPECT_EQ(store.GetSetting("LastGrid", "Cols", "8"), "8");
}

TEST_F(Settings, SeveralValuesReachTheFileTogether) {
    ASSERT_TRUE(store.SaveSetting("LastGrid", "Type", "Beginner"));
    ASSERT_TRUE(store.SaveSettings("LastGrid",
                                   {{"Rows", "16"}, {"Cols", "30"}, {"Bombs", "99"}, {"Type", "Expert"}}));
    QSettings raw = RawFile();
    EXPECT_EQ(raw.value("LastGrid/Rows").toString(), "16");
    EXPECT_EQ(raw.value("LastGrid/Cols").toString(), "30");
    EXPECT_EQ(raw.value("LastGrid/Bombs").toString(), "99");
    EXPECT_EQ(raw.value("LastGrid/Type").toString(), "Expert");
}

TEST_F(Settings, ReadOnlyFolderGivesFalse) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    ASSERT_TRUE(store.SaveSetting("LastGrid", "Rows", "16"));
    const QString folder = ConfigHome() + "/FuseField";
    QFile::setPermissions(StoredFile(), QFile::ReadOwner);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(store.SaveSetting("LastGrid", "Rows", "24"));
    EXPECT_FALSE(store.SaveSetting("New", "Key", "x"));
    EXPECT_EQ(store.GetSetting("LastGrid", "Rows", "8"), "16");
    // A writable, malformed file in a read-only folder, which QSettings cannot replace: the
    // format error from reading it does not pass for a write.
    QFile::setPermissions(StoredFile(), QFile::ReadOwner | QFile::WriteOwner);
    QFile file(StoredFile());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("Broken\n");
    file.close();
    EXPECT_FALSE(store.SaveSetting("LastGrid", "Rows", "24"));
    EXPECT_EQ(store.GetSetting("LastGrid", "Rows", "8"), "16");
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(StoredFile(), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(Settings, SeveralValuesGoInOneUpdateOrNotAtAll) {
    ASSERT_TRUE(store.SaveSetting("Stats", "Played", "1"));
    ASSERT_TRUE(store.SaveSettings("Stats", {{"Played", "2"}, {"Won", "1"}, {"*", "unnamed"}}));
    EXPECT_EQ(store.GetSetting("Stats", "Played", "d"), "2");
    EXPECT_EQ(store.GetSetting("Stats", "Won", "d"), "1");
    EXPECT_EQ(store.GetSetting("Stats", "*", "d"), "unnamed");
    EXPECT_EQ(RawFile().value("Stats/Won").toString(), "1");
    ASSERT_TRUE(store.SaveSetting("Stats", "Empty", ""));
    EXPECT_EQ(store.GetSettings("Stats", {"Won", "Missing", "*", "Empty", "Played"}, "d"),
              QStringList({"1", "d", "unnamed", "d", "2"}));

    // An unwritable store takes none of them, and reads stay at what the store holds.
    QFile blocker(ConfigHome() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker.fileName() + "/config");
    EXPECT_FALSE(store.SaveSettings("Stats", {{"Played", "3"}, {"New", "x"}}));
    EXPECT_EQ(store.GetSetting("Stats", "Played", "d"), "d");
    EXPECT_EQ(store.GetSetting("Stats", "New", "d"), "d");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ConfigHome());
    EXPECT_EQ(store.GetSetting("Stats", "Played", "d"), "2");
    EXPECT_EQ(store.GetSetting("Stats", "New", "d"), "d");
}

TEST_F(Settings, SectionsAreListedByTheirOwnNames) {
    EXPECT_TRUE(store.Sections().isEmpty());
    for (const char* section : {"LastGrid", "Statistics8810", "a/b", "100%", ".hidden", "Default"})
        ASSERT_TRUE(store.SaveSetting(section, "Key", "v"));
    QStringList sections = store.Sections();
    sections.sort();
    EXPECT_EQ(sections, QStringList({".hidden", "100%", "Default", "LastGrid", "Statistics8810", "a/b"}));
    for (const QString& name : {QString("a/b"), QString("%41 %zz %"), QString("x\\y\n")})
        EXPECT_EQ(CRegSettings::DecodeName(CRegSettings::EncodeName(name)), name) << name.toStdString();
}

TEST_F(Settings, LockIsSharedByEveryStoreObject) {
    CRegSettings other;
    auto held = store.LockStore();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(other.LockStore(50), nullptr);
    // Writes go on while the lock is held: it is not the store's own write lock.
    EXPECT_TRUE(other.SaveSetting("LastGrid", "Rows", "9"));
    held.reset();
    EXPECT_NE(other.LockStore(50), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    // The real per-user location, moved into a temporary folder before anything reads it.
    QTemporaryDir configHome;
    if (!configHome.isValid()) return 1;
    setenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit().constData(), 1);
    g_configHome = &configHome;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
