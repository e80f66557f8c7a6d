// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// FuseField: opens the main window and runs until it is closed.
#include "bitmaps.h"
#include "frmfusefield.h"
#include "terminationsignals.h"
#include "translations.h"
#include "versionrecord.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(VersionRecord::kProductName));
    QApplication::setOrganizationName(QString::fromUtf8(VersionRecord::kCompanyName));
    QApplication::setApplicationVersion(QString::fromUtf8(VersionRecord::kVersion));
    // The window class the desktop entry fusefield.desktop matches.
    QGuiApplication::setDesktopFileName(QStringLiteral("fusefield"));
    QApplication::setWindowIcon(surface::ProgramIcon());
    // The player's language, as LANGUAGE, LC_ALL, LC_MESSAGES or LANG name it.
    const Translations translations(QLocale::system());

    frmFuseField window;
    // Logging out, a closed terminal and Ctrl+C end the game as Exit does: the field is stored.
    surface::TerminationSignals closeOnSignals(&window);
    window.show();
    return app.exec();
}
