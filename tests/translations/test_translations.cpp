// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Which language file a locale gets, and that the languages the game speaks are complete
// enough to be loaded with Qt's own translation beside them.
#include "besttimes.h"
#include "frmstatistics.h"
#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

#include <gtest/gtest.h>

#include <string>

namespace {

QString Game() { return QCoreApplication::translate("frmFuseField", "&Game"); }

TEST(Translations, EachLocaleGetsItsLanguageOrEnglish) {
    struct Case {
        const char* locale;
        const char* language;  // the file found, "" for English
        const char* game;      // the Game menu's caption then
    };
    const Case cases[] = {
        {"C", "", "&Game"},         {"en_US", "", "&Game"},    {"en_GB", "", "&Game"},
        {"it_IT", "", "&Game"},     {"de", "de", "&Spiel"},    {"de_AT", "de", "&Spiel"},
        {"fr_CA", "fr", "&Partie"}, {"es_MX", "es", "&Juego"}, {"es", "es", "&Juego"},
    };
    for (const Case& c : cases) {
        const Translations translations(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(translations.Language(), QString::fromLatin1(c.language)) << c.locale;
        EXPECT_EQ(Game(), QString::fromLatin1(c.game)) << c.locale;
    }
    EXPECT_EQ(Game(), "&Game") << "every translation is removed with its object";
}

TEST(Translations, TheGameSpeaksGermanFrenchAndSpanish) {
    EXPECT_EQ(Translations::Languages(), (std::vector<QString>{"de", "es", "fr"}));
}

// Qt's own translation is loaded for the game's language where the system has it installed, so
// that the buttons Qt makes (Yes, No, Cancel) speak the same language.
TEST(Translations, QtsOwnButtonsFollowTheGamesLanguage) {
    for (const QString& language : Translations::Languages()) {
        const QString qtFile =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + language + ".qm";
        const Translations translations{QLocale(language)};
        EXPECT_EQ(translations.HasQtTranslation(), QFile::exists(qtFile)) << language.toStdString();
        if (translations.HasQtTranslation()) {
            EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes")
                << language.toStdString();
        }
    }
    const Translations english{QLocale::c()};
    EXPECT_FALSE(english.HasQtTranslation());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
}

// English has no file of its own but its plural forms, installed in every program: the counted
// texts read as they always did.
TEST(Translations, EnglishPluralsAreInstalledWithoutAnyLanguage) {
    struct Case {
        const char* context;
        const char* source;
        const char* comment;
        int n;
        const char* english;
    };
    const Case cases[] = {
        {"frmStatistics", "%Ln second(s)", nullptr, 1, "1 second"},
        {"frmStatistics", "%Ln second(s)", nullptr, 2, "2 seconds"},
        {"frmStatistics", "%Ln loss(es)", "current streak", 1, "1 loss"},
        {"frmStatistics", "%Ln loss(es)", "current streak", 0, "0 losses"},
        {"Grid", "%n bomb(s) around", "a tile", 1, "1 bomb around"},
        {"TopPart", "You won in %n second(s)", nullptr, 1, "You won in 1 second"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source, c.comment, c.n), c.english) << c.source;
    const Translations german{QLocale(QStringLiteral("de"))};
    EXPECT_EQ(QCoreApplication::translate("frmStatistics", "%Ln second(s)", nullptr, 1), "1 Sekunde");
    EXPECT_EQ(QCoreApplication::translate("frmStatistics", "%Ln second(s)", nullptr, 5), "5 Sekunden");
}

}  // namespace

namespace {

// Numbers in the windows follow the language the texts are in; English keeps plain digits.
TEST(Translations, NumbersAreWrittenInTheLanguagesLocale) {
    struct Case {
        const char* locale;
        const char* played;   // 99999 games played, as the Statistics window shows it
        const char* seconds;  // an average of 1234 seconds
    };
    const Case cases[] = {
        {"C", "99999", "1234 seconds"},
        {"en_US", "99999", "1234 seconds"},
        {"de_DE", "99.999", "1.234 Sekunden"},
        {"de_CH", "99’999", "1’234 Sekunden"},  // the player's own locale when it speaks the language
        {"es_ES", "99.999", "1234 segundos"},   // Spanish groups from five digits on
    };
    for (const Case& c : cases) {
        const Translations translations(QLocale(QString::fromLatin1(c.locale)));
        frmStatistics window;
        window.SetEntries({{{8, 8, 10}, QStringLiteral("8 × 8"), {99999, 1, 0, 1, 0, 1234, 1}, {}, {}}}, 0);
        EXPECT_EQ(window.Shown(frmStatistics::Played), QString::fromUtf8(c.played)) << c.locale;
        EXPECT_EQ(window.Shown(frmStatistics::AverageTime), QString::fromUtf8(c.seconds)) << c.locale;
    }
    EXPECT_EQ(QLocale().toString(12345), "12345") << "the plain default is back";
}

}  // namespace

namespace {

// The default table's name is stored as it stands and shown in the player's language; a
// player's own name is shown as typed.
TEST(Translations, TheDefaultNameIsShownInTheLanguage) {
    const Translations german{QLocale(QStringLiteral("de"))};
    const QStringList lines = BestTimes::TableLines(QStringLiteral("990,Anonymous~ 45,Anonymousse~ 50,Ann"));
    EXPECT_EQ(lines, QStringList({"1.\t 45\tAnonymousse", "2.\t 50\tAnn", "3.\t990\tAnonym"}));
    EXPECT_EQ(BestTimes::SplitTable(QString::fromLatin1(BestTimes::kDefaultTable)).first(), "999,Anonymous");
}

}  // namespace

namespace {

// The system locale as the player's environment gives it (registered with LANGUAGE=fr and
// LANG=C, as `LANGUAGE=fr fusefield` runs the game): the game speaks the first language of
// LANGUAGE it knows, with Qt's buttons and the numbers of that language.
TEST(SystemLocale, FollowsTheEnvironment) {
    const QByteArray expected = qgetenv("FUSEFIELD_EXPECT_LANGUAGE");
    if (expected.isEmpty()) GTEST_SKIP() << "run by the registration that sets LANGUAGE";
    const Translations translations(QLocale::system());
    EXPECT_EQ(translations.Language(), QString::fromLatin1(expected));
    EXPECT_EQ(QCoreApplication::translate("frmFuseField", "&Game"), "&Partie");
    EXPECT_EQ(QLocale().language(), QLocale::French);
}

}  // namespace
