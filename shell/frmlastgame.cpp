// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "frmlastgame.h"

#include "recordanalysis.h"
#include "recordfolder.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr int kSpeeds[] = {1, 2, 4};

}  // namespace

frmLastGame::frmLastGame(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLastGame"));
    setWindowTitle(tr("Last Game"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    const QString captions[kRowCount] = {tr("Field:"), tr("Result:"),  tr("Time:"),      tr("3BV:"),
                                         tr("3BV/s:"), tr("Presses:"), tr("Efficiency:")};
    const QString names[kRowCount] = {tr("Field"),          tr("Result"),  tr("Time"),      tr("3BV"),
                                      tr("3BV per second"), tr("Presses"), tr("Efficiency")};
    auto* figures = new QFormLayout;
    for (int row = 0; row < kRowCount; ++row) {
        m_values[row] = new QLabel(this);
        m_values[row]->setObjectName(QStringLiteral("lblValue%1").arg(row));
        m_values[row]->setTextFormat(Qt::PlainText);
        m_values[row]->setAccessibleName(names[row]);
        // Reachable with Tab, so that a screen reader reads each figure.
        m_values[row]->setFocusPolicy(Qt::TabFocus);
        m_values[row]->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        figures->addRow(captions[row], m_values[row]);
    }
    m_cboSpeed = new QComboBox(this);
    m_cboSpeed->setObjectName(QStringLiteral("cboSpeed"));
    m_cboSpeed->addItem(tr("1× (real speed)"));
    m_cboSpeed->addItem(tr("2×"));
    m_cboSpeed->addItem(tr("4×"));
    m_cboSpeed->setAccessibleName(tr("Replay speed"));
    auto* speedLabel = new QLabel(tr("S&peed:"), this);
    speedLabel->setBuddy(m_cboSpeed);
    figures->addRow(speedLabel, m_cboSpeed);

    auto* buttons = new QDialogButtonBox(this);
    m_cmdReplay = buttons->addButton(tr("&Replay"), QDialogButtonBox::AcceptRole);
    m_cmdReplay->setObjectName(QStringLiteral("cmdReplay"));
    m_cmdReplay->setAccessibleName(tr("Replay"));
    m_cmdReplay->setDefault(true);
    m_cmdSave = buttons->addButton(tr("&Save..."), QDialogButtonBox::ActionRole);
    m_cmdSave->setObjectName(QStringLiteral("cmdSave"));
    m_cmdSave->setAccessibleName(tr("Save record"));
    m_cmdSave->setAutoDefault(false);
    m_cmdOpen = buttons->addButton(tr("&Open..."), QDialogButtonBox::ActionRole);
    m_cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    m_cmdOpen->setAccessibleName(tr("Open record"));
    m_cmdOpen->setAutoDefault(false);
    QPushButton* close = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setAccessibleName(tr("Close"));
    close->setAutoDefault(false);

    connect(m_cmdReplay, &QPushButton::clicked, this, &frmLastGame::cmdReplay_Click);
    connect(m_cmdSave, &QPushButton::clicked, this, &frmLastGame::cmdSave_Click);
    connect(m_cmdOpen, &QPushButton::clicked, this, &frmLastGame::cmdOpen_Click);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(figures);
    layout->addWidget(buttons);
    ShowFigures();
}

void frmLastGame::SetRecord(const std::string& text) {
    records::LoadOutcome loaded = records::LoadRecord(text);
    m_record = std::move(loaded.record);
    m_text = m_record ? loaded.text : std::string();
    ShowFigures();
}

int frmLastGame::Speed() const {
    const int index = m_cboSpeed->currentIndex();
    return index >= 0 && index < 3 ? kSpeeds[index] : 1;
}

QString frmLastGame::Value(int row) const {
    return row >= 0 && row < kRowCount ? m_values[row]->text() : QString();
}

void frmLastGame::ShowFigures() {
    m_cmdReplay->setEnabled(m_record.has_value());
    m_cmdSave->setEnabled(m_record.has_value());
    if (!m_record) {
        m_values[0]->setText(tr("No game has been recorded yet."));
        for (int row = 1; row < kRowCount; ++row) m_values[row]->setText(tr("none"));
        return;
    }
    const records::GameRecord& record = *m_record;
    const records::GameAnalysis figures = records::Analyse(record);
    const auto bombs = static_cast<int>(record.BombIds.size());
    m_values[0]->setText(
        record.Logic ? tr("%1 × %2, %n bomb(s), logic field", "", bombs).arg(record.Rows).arg(record.Cols)
                     : tr("%1 × %2, %n bomb(s)", "", bombs).arg(record.Rows).arg(record.Cols));
    switch (figures.Result) {
        case records::RecordResult::Won:
            m_values[1]->setText(tr("Won"));
            break;
        case records::RecordResult::Lost:
            m_values[1]->setText(tr("Lost"));
            break;
        case records::RecordResult::Abandoned:
            m_values[1]->setText(tr("Abandoned"));
            break;
    }
    const QLocale locale;
    m_values[2]->setText(
        tr("%n second(s) on the timer, %1 s of play", "", record.TimerSeconds)
            .arg(locale.toString(static_cast<double>(figures.Milliseconds) / 1000.0, 'f', 2)));
    m_values[3]->setText(locale.toString(figures.ThreeBV));
    m_values[4]->setText(figures.ThreeBVPerSecond ? locale.toString(*figures.ThreeBVPerSecond, 'f', 2)
                                                  : tr("none"));
    m_values[5]->setText(tr("%1 left, %2 right, %3 chord")
                             .arg(figures.LeftPresses)
                             .arg(figures.RightPresses)
                             .arg(figures.ChordPresses));
    m_values[6]->setText(figures.EfficiencyPercent
                             ? tr("%1 %").arg(locale.toString(*figures.EfficiencyPercent, 'f', 0))
                             : tr("none"));
}

void frmLastGame::cmdReplay_Click() {
    if (!m_record) return;
    m_chosen = m_record;
    accept();
}

QString frmLastGame::OpenFile(const QString& path) {
    records::LoadOutcome loaded = records::LoadRecordFile(path);
    if (!loaded.record) return tr("The record %1 cannot be replayed: %2").arg(path, loaded.error);
    m_record = std::move(loaded.record);
    m_text = std::move(loaded.text);
    m_chosen = m_record;
    ShowFigures();
    accept();
    return {};
}

QString frmLastGame::SaveFile(const QString& path) {
    const QString error = records::SaveRecordAs(path, m_text);
    if (!error.isEmpty()) return tr("The record could not be saved as %1: %2").arg(path, error);
    return {};
}

void frmLastGame::cmdOpen_Click() {
    try {
        const QString path =
            QFileDialog::getOpenFileName(this, tr("Open a game record"), records::RecordFolder(),
                                         tr("Game records (*.txt);;All files (*)"));
        if (path.isEmpty()) return;
        const QString error = OpenFile(path);
        if (!error.isEmpty()) QMessageBox::warning(this, tr("Open a game record"), error);
    } catch (const std::exception&) {
        // Nothing is opened.
    }
}

void frmLastGame::cmdSave_Click() {
    try {
        const QString path = QFileDialog::getSaveFileName(this, tr("Save the game record"), QString(),
                                                          tr("Game records (*.txt);;All files (*)"));
        if (path.isEmpty()) return;
        const QString error = SaveFile(path);
        if (!error.isEmpty()) QMessageBox::warning(this, tr("Save the game record"), error);
    } catch (const std::exception&) {
        // Nothing is saved.
    }
}

#include "moc_frmlastgame.cpp"
