// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>

#include <memory>
#include <vector>

class QTranslator;

// The game's texts in a locale's language, and Qt's own (the standard buttons of message boxes
// and input boxes) where Qt's translations are installed. The translators stay installed on the
// running application for the life of this object.
//
// Beneath them, every program that links this library (the game, its tools and tests) has the
// English plural forms ("1 bomb", "2 bombs") installed as its application starts, so that
// English, and any language the game does not speak, reads as the source texts with their
// plurals.
class Translations {
public:
    explicit Translations(const QLocale& locale);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language file the game found for the locale ("de", "fr", ...), empty for English.
    QString Language() const { return m_language; }
    // The locale numbers are written in while this object lives (QLocale's default): the
    // player's own when it speaks the language found, that language's usual one otherwise (a
    // player who only sets LANGUAGE=de), the plain C locale for English.
    QLocale NumberLocale() const { return m_numbers; }
    // Whether Qt's own translation of its standard buttons was found for that language.
    bool HasQtTranslation() const { return m_qtLoaded; }

    // The game's language files are kGameFile + "_" + language + ".qm"; English holds plurals only.
    static constexpr char kGameFile[] = "fusefield";
    static constexpr char kEnglish[] = "en";
    // Where the game's language files are compiled in.
    static QString Folder();
    // The languages the game speaks besides English, as their file names spell them.
    static std::vector<QString> Languages();

private:
    void Install(std::unique_ptr<QTranslator> translator);

    std::vector<std::unique_ptr<QTranslator>> m_installed;
    QString m_language;
    QLocale m_numbers = QLocale::c();
    QLocale m_previousDefault;
    bool m_qtLoaded = false;
};
