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
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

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

// What the store itself writes: the canonical form every write gives.
const QByteArray kCanonical = "[LastGrid]\nRows=16\n\n[Statistics8810]\nPlayed=7\nWon=4\n";

TEST_F(Settings, FileThatIsNotWrittenBackTheSameIsCopiedAsideBeforeTheFirstWrite) {
    const struct Case {
        const char* name;
        QByteArray bytes;
        bool damaged;
    } cases[] = {
        {"written by the store", kCanonical, false},
        {"empty", "", false},
        {"a line without =", "[LastGrid]\nRows=16\n\n[Statistics8810]\nPlayed=7\nWon 4\n", true},
        {"a junk line", kCanonical + "junk\n", true},
        {"random bytes appended", kCanonical + QByteArray("\x8f\x01\xc3(=\xfe\n\x00zz", 10), true},
        {"0xFF appended", kCanonical + QByteArray(4096, '\xff'), true},
        {"a name that is not UTF-8", "[BestTimes8810]\nTop%2010=\" 45,Zo\xeb\"\n", true},
        {"a comment", "; mine\n" + kCanonical, true},
        {"line ends of another system", "[LastGrid]\r\nRows=16\r\n", true},
        {"a hand edit's spaces", "[LastGrid]\nRows = 16\n", true},
        {"an open quote", "[LastGrid]\nRows=16\n[X]\nk=\"abc\n[BestTimes8810]\nTop%2010=\" 12,Ann\"\n", true},
        {"an unclosed header", "[LastGrid\nRows=16\n", true},
        {"cut short", "[LastGrid]\nRows=16\nCols=30\nBomb", true},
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

    // What the store writes itself is always written back the same: awkward texts never make a
    // copy, nor do later writes over it.
    SetUp();
    for (const QString text :
         {"a\"b", "\"", "x;y\"", "line\nbreak\"", "\\\"", ";\"", "\r\"", " 45,Zoë~", "[x]"})
        ASSERT_TRUE(store.SaveSetting("Names", text, text));
    ASSERT_TRUE(store.SaveSetting("LastGrid", "Rows", "16"));
    ASSERT_TRUE(
        CRegSettings().SaveSetting("LastGrid", "Rows", "17"));  // another store object, as another window
    ASSERT_TRUE(store.SaveSetting("LastGrid", "Rows", "18"));
    EXPECT_FALSE(QFileInfo::exists(StoredFile() + ".damaged"));
}

TEST_F(Settings, EachDamagedFileIsCopiedOnceAndTheNewestFiveAreKept) {
    const QString folder = QFileInfo(StoredFile()).absolutePath();
    const auto copies = [&] {
        return QDir(folder).entryList({"FuseField.conf.damaged*"}, QDir::Files, QDir::Name);
    };
    const auto damaged = [](int n) {
        return "[X]\nk=\"" + QByteArray::number(n) + "\n[LastGrid]\nRows=16\n";
    };
    ASSERT_TRUE(WriteFileThenSave(StoredFile(), damaged(0), store));
    ASSERT_TRUE(WriteFileThenSave(StoredFile(), damaged(0), store));  // the same damage again
    EXPECT_EQ(copies(), QStringList{"FuseField.conf.damaged"});
    for (int n = 1; n <= 7; ++n) {
        QThread::msleep(5);  // each copy newer than the one before
        ASSERT_TRUE(WriteFileThenSave(StoredFile(), damaged(n), store));
    }
    const QStringList kept = copies();
    ASSERT_EQ(kept.size(), CRegSettings::kKeptCopies);
    QList<QByteArray> held;
    for (const QString& name : kept) held << Contents(folder + "/" + name);
    for (int n = 3; n <= 7; ++n) EXPECT_TRUE(held.contains(damaged(n))) << n;
}

TEST_F(Settings, CopyAsideKeepsTheFileAsItIsBeforeARepair) {
    EXPECT_TRUE(store.CopyAside());  // no file: nothing to keep
    EXPECT_TRUE(QDir(ConfigHome()).entryList({"*.damaged*"}).isEmpty());
    ASSERT_TRUE(store.SaveSetting("Statistics8810", "Played", "-5"));
    const QByteArray before = Contents(StoredFile());
    ASSERT_TRUE(store.CopyAside());
    ASSERT_TRUE(store.CopyAside());  // the same bytes are kept once
    EXPECT_EQ(Contents(StoredFile() + ".damaged"), before);
    EXPECT_FALSE(QFileInfo::exists(StoredFile() + ".damaged.1"));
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

TEST_F(Settings, LockIsSharedByEveryStoreObjectAndItsHolderHasItAgain) {
    CRegSettings other;
    {
        const CRegSettings::Lock held = store.LockStore();
        ASSERT_TRUE(held);
        EXPECT_TRUE(store.HoldsLock());
        {
            const CRegSettings::Lock again = store.LockStore(0);  // nested: at once
            EXPECT_TRUE(again);
        }
        EXPECT_TRUE(store.HoldsLock());  // released only by its outermost holder
        EXPECT_FALSE(other.LockStore(50));
        EXPECT_FALSE(other.HoldsLock());
    }
    EXPECT_FALSE(store.HoldsLock());
    EXPECT_TRUE(other.LockStore(50));
}

TEST_F(Settings, LockOfAProgramThatDiedIsTakenOverAtOnce) {
    // The lock file a program leaves when it dies holding the lock: this process's own, with the
    // process id of a program that has ended.
    const QString lockFile = store.Location() + ".update.lock";
    QByteArray contents;
    {
        const CRegSettings::Lock held = store.LockStore();
        ASSERT_TRUE(held);
        contents = Contents(lockFile);
    }
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    QFile file(lockFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(pid) + contents.mid(contents.indexOf('\n')));
    file.close();
    EXPECT_TRUE(CRegSettings().LockStore(0));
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
