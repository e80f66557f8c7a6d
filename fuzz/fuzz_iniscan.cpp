// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The settings file's own quick reader against QSettings, on arbitrary bytes as a hand edit could
// leave them: a file it reads (CRegSettings::ScanSections gives a scan) must read as the store
// reads it, every kept section listed and every value of one the same; a file it refuses is the
// store's alone, and nothing is checked.
#include "qt_fuzz_support.h"

#include "cregsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <optional>

using fuzzsupport::Require;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::StartQt(argc, argv);
    return 0;
}

namespace {

const QStringList kPrefixes = {QStringLiteral("Statistics"), QStringLiteral("BestTimes")};

bool Kept(const QString& section) {
    return section.startsWith(kPrefixes[0]) || section.startsWith(kPrefixes[1]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::ClearStore();
    // A store of a name of its own for each input: QSettings keeps what it read of a file by its
    // name, and a file of the same size written within the same moment could be taken for it.
    static int inputs = 0;
    CRegSettings store;
    store.setCompany(QStringLiteral("Fuzz%1").arg(++inputs));
    const QString path = store.Location();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile file(path);
        Require(file.open(QIODevice::WriteOnly));
        Require(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
                static_cast<qint64>(size));
    }
    const std::optional<CIniScan> scan = store.ScanSections(kPrefixes);
    if (!scan) return 0;

    QStringList listed;
    for (const QString& section : store.Sections())
        if (Kept(section)) listed << section;
    QStringList scanned = scan->Sections();
    listed.sort();
    scanned.sort();
    Require(scanned == listed);
    // Every key QSettings finds in a kept section, and some it may not.
    QSettings file(path, QSettings::IniFormat);
    for (const QString& section : listed + QStringList{QStringLiteral("Statistics8810")}) {
        file.beginGroup(CRegSettings::EncodeName(section));
        QStringList keys = {QStringLiteral("Played"), QStringLiteral("Top 10"), QStringLiteral("*")};
        for (const QString& key : file.childKeys()) keys << CRegSettings::DecodeName(key);
        file.endGroup();
        Require(scan->GetSettings(section, keys, QStringLiteral("<default>")) ==
                store.GetSettings(section, keys, QStringLiteral("<default>")));
    }
    return 0;
}
