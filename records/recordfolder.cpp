// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "recordfolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QSaveFile>
#include <QStandardPaths>

#include <exception>

namespace records {

namespace {

const QString kPattern = QStringLiteral("game-*.txt");

QStringList RecordNames(const QDir& dir) { return dir.entryList({kPattern}, QDir::Files, QDir::Name); }

QString WriteWhole(const QString& path, const std::string& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
        return file.errorString();
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace

QString RecordFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/FuseField/records");
}

WriteOutcome WriteRecord(const QString& folder, const std::string& record, int keep) {
    WriteOutcome outcome;
    try {
        QDir dir(folder);
        if (!dir.mkpath(QStringLiteral("."))) {
            outcome.error = QCoreApplication::translate("RecordFolder", "cannot create the folder");
            return outcome;
        }
        const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
        const QString base = QStringLiteral("game-%1-%2").arg(stamp).arg(QCoreApplication::applicationPid());
        QString name = base + QStringLiteral(".txt");
        for (int n = 1; dir.exists(name); ++n) name = QStringLiteral("%1-%2.txt").arg(base).arg(n);
        const QString path = dir.filePath(name);
        outcome.error = WriteWhole(path, record);
        if (!outcome.error.isEmpty()) return outcome;
        outcome.path = path;
        const QStringList names = RecordNames(dir);
        for (qsizetype i = 0; i + keep < names.size(); ++i)
            (void)dir.remove(names[i]);  // one left is harmless
    } catch (const std::exception& e) {
        outcome.path.clear();
        outcome.error = QString::fromUtf8(e.what());
    }
    return outcome;
}

std::optional<std::string> NewestRecord(const QString& folder) {
    const QDir dir(folder);
    const QStringList names = RecordNames(dir);
    for (qsizetype i = names.size() - 1; i >= 0; --i) {
        QFile file(dir.filePath(names[i]));
        if (file.size() > static_cast<qint64>(kMaxRecordBytes) || !file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        return bytes.toStdString();
    }
    return std::nullopt;
}

QString TranslatedReason(const scenario::Reason& reason) {
    // Qt puts the count in place of %n as it translates; the arguments follow in one pass.
    const QString text = QCoreApplication::translate(reason.context, reason.text, nullptr, reason.count);
    return QString::fromStdString(reason.Filled(text.toStdString()));
}

QString TranslatedError(const ReadOutcome& read) {
    const QString why = TranslatedReason(read.reason);
    if (read.line <= 0) return why;
    return QCoreApplication::translate("RecordFolder", "line %1: %2").arg(QString::number(read.line), why);
}

LoadOutcome LoadRecord(std::string text) {
    LoadOutcome outcome;
    ReadOutcome read = ReadRecord(text);
    if (!read.record) {
        outcome.error = TranslatedError(read);
        return outcome;
    }
    for (const RecordMove& move : read.record->Moves) {
        if (move.command.name != "key") continue;
        const QString name = QString::fromStdString(move.command.text);
        const QKeySequence key = QKeySequence::fromString(name);
        if (key.count() != 1 || key[0].key() == Qt::Key_unknown) {
            const QString why = QCoreApplication::translate("RecordFolder", "no key named '%1'").arg(name);
            outcome.error = QCoreApplication::translate("RecordFolder", "line %1: %2")
                                .arg(QString::number(move.line), why);
            return outcome;
        }
    }
    outcome.record = std::move(read.record);
    outcome.text = std::move(text);
    return outcome;
}

LoadOutcome LoadRecordFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        LoadOutcome outcome;
        outcome.error = file.errorString();
        return outcome;
    }
    const QByteArray bytes = file.read(static_cast<qint64>(kMaxRecordBytes) + 1);
    return LoadRecord(bytes.toStdString());
}

QString SaveRecordAs(const QString& path, const std::string& record) {
    try {
        return WriteWhole(path, record);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

}  // namespace records
