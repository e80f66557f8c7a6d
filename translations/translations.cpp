// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString kGameFile = QString::fromLatin1(Translations::kGameFile);
const QString kQtFile = QStringLiteral("qtbase");
const QString kEnglish = QString::fromLatin1(Translations::kEnglish);

// "fusefield_de.qm" gives "de".
QString LanguageOf(const QString& path) {
    const QString base = QFileInfo(path).completeBaseName();
    return base.mid(kGameFile.size() + 1);
}

}  // namespace

QString Translations::Folder() { return QStringLiteral(":/i18n"); }

std::vector<QString> Translations::Languages() {
    std::vector<QString> languages;
    const QStringList files = QDir(Folder()).entryList({kGameFile + QStringLiteral("_*.qm")}, QDir::Files);
    for (const QString& file : files)
        if (LanguageOf(file) != kEnglish) languages.push_back(LanguageOf(file));
    return languages;
}

Translations::Translations(const QLocale& locale) {
    // The locale's languages in the player's order (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG for
    // the system locale): the first the game speaks wins, and English among them ends the search.
    auto game = std::make_unique<QTranslator>();
    if (!game->load(locale, kGameFile, QStringLiteral("_"), Folder())) return;
    m_language = LanguageOf(game->filePath());
    if (m_language == kEnglish) {
        m_language.clear();
        return;
    }
    Install(std::move(game));
    const QLocale spoken(m_language);
    m_numbers = locale.language() == spoken.language() ? locale : spoken;
    QLocale::setDefault(m_numbers);

    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(m_language), kQtFile, QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        Install(std::move(qt));
        m_qtLoaded = true;
    }
}

Translations::~Translations() {
    QLocale::setDefault(m_previousDefault);
    for (const std::unique_ptr<QTranslator>& translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
}

void Translations::Install(std::unique_ptr<QTranslator> translator) {
    if (QCoreApplication::installTranslator(translator.get())) m_installed.push_back(std::move(translator));
}
