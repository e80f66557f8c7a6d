// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// fusefield-artwork DIR          writes every picture as DIR/<id>.png, DIR/icon.png and DIR/sheet.png
// fusefield-artwork --icons DIR  writes the icon theme sizes under DIR/hicolor
// Runs without a display: it picks Qt's offscreen platform when none is set.
#include "exporter.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

int Usage() {
    std::fputs(
        "usage: fusefield-artwork DIR\n"
        "           write each picture as DIR/<id>.png, the icon as DIR/icon.png and DIR/sheet.png\n"
        "       fusefield-artwork --icons DIR\n"
        "           write DIR/hicolor/<n>x<n>/apps/fusefield.png and the scalable icon\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();

    bool icons = false;
    if (!args.isEmpty() && args.first() == QStringLiteral("--icons")) {
        icons = true;
        args.removeFirst();
    }
    if (args.size() != 1 || args.first().startsWith(QLatin1Char('-'))) return Usage();

    QString error;
    const bool ok =
        icons ? artwork::ExportIcons(args.first(), &error) : artwork::ExportPictures(args.first(), &error);
    if (!ok) {
        std::fprintf(stderr, "fusefield-artwork: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
