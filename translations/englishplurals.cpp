// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The English plural forms, installed in every program that links the game's texts.
#include "translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

// Runs as every application object is made: the English plural forms stay installed, beneath any
// other language, for the life of the application, and numbers are written in plain digits as
// English always showed them ("12345", never "12,345") until a language of the game says otherwise.
void InstallEnglishPlurals() {
    QLocale::setDefault(QLocale::c());
    auto* english = new QTranslator(QCoreApplication::instance());
    if (english->load(QString::fromLatin1(Translations::kGameFile) + QLatin1Char('_') +
                          QString::fromLatin1(Translations::kEnglish),
                      Translations::Folder()))
        QCoreApplication::installTranslator(english);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallEnglishPlurals)
