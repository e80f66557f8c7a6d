// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The main window: the game panel under a menu bar, sized to the panel.
#pragma once

#include "besttimes.h"
#include "cgametally.h"
#include "lastfield.h"
#include "statisticsstore.h"

#include <QMainWindow>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CRegSettings;
class MainPart;
class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace records {
class GameRecorder;
class GameReplay;
struct GameRecord;
}  // namespace records

// Owns the settings store and the game panel MainPart1. It turns menu commands into operations on
// the panel, keeps its own size at the panel's size plus the menu bar (the player cannot resize
// it), remembers the last field in the settings section "LastGrid" and records a best time when
// the panel reports a solved field.
//
// Start (the load step, run by the constructor): the field is built from the stored "Rows",
// "Cols" and "Bombs" (8, 8, 10 when missing); the stored "Type" only chooses which level item is
// checked, matched exactly, case included. A stored field the panel cannot build (a text that is
// not a 32-bit number, or rows, columns or cells above 32 767) starts a Beginner field instead.
// Every level command and custom OK stores the field with its "Type" in one update of the store,
// and closing the window (Exit included) stores them again.
//
// Every game is counted in the statistics of its field size when it ends: won, lost, or
// abandoned by a new field or by closing the window while it is on (cGameTally says when).
class frmFuseField : public QMainWindow {
    Q_OBJECT
public:
    explicit frmFuseField(QWidget* parent = nullptr);
    ~frmFuseField() override;

    MainPart* MainPart1() const { return m_MainPart1; }

    QMenu* mnuGame() const { return m_mnuGame; }
    QMenu* mnuHelp() const { return m_mnuHelp; }
    QAction* mnuGameNew() const { return m_mnuGameNew; }
    QAction* mnuGameBeginner() const { return m_mnuGameBeginner; }
    QAction* mnuGameIntermediate() const { return m_mnuGameIntermediate; }
    QAction* mnuGameExpert() const { return m_mnuGameExpert; }
    QAction* mnuGameCustom() const { return m_mnuGameCustom; }
    QAction* mnuGameHint() const { return m_mnuGameHint; }
    QAction* mnuGameMarks() const { return m_mnuGameMarks; }
    QAction* mnuGameLogicFields() const { return m_mnuGameLogicFields; }
    // The notice shown over the field when no logic field came in time (hidden otherwise).
    QLabel* lblNotice() const { return m_lblNotice; }
    QAction* mnuGameBestTimes() const { return m_mnuGameBestTimes; }
    QAction* mnuGameStatistics() const { return m_mnuGameStatistics; }
    QAction* mnuGameLastGame() const { return m_mnuGameLastGame; }
    QAction* mnuGameExit() const { return m_mnuGameExit; }
    QAction* mnuHelpAbout() const { return m_mnuHelpAbout; }

    // After a won game: compares the time with the table of the field size, asks for a name
    // when it enters and writes the table back. Returns whether the time entered and reached the
    // store; one that entered but could not be written is kept for the rest of the run, shown by
    // Best Times and written at the next win, level change or end.
    [[nodiscard]] bool RecordBestTime();
    // Shows the table of the current field size in a fresh best-times window.
    void ShowBestTimes();
    // Shows the statistics of the current field size, and of every other size that has some, in a
    // fresh statistics window.
    void ShowStatistics();
    // Shows the last finished game (the newest record in the records folder) in a fresh Last
    // Game window, and starts the replay it asks for.
    void ShowLastGame();

    // Every game is recorded (records/gamerecorder.h) and written to the records folder when it
    // ends; a record that cannot be written is dropped with one line on standard error.
    records::GameRecorder* Recorder() const { return m_recorder; }
    // The text of the last game recorded in this run, or of the newest record on disk.
    std::string LastRecord() const;
    // Plays a record back on the panel at Speed times its speed: the field takes no input,
    // nothing is counted, and Esc, F2 or any new field ends it (a game in progress is abandoned
    // first). Returns false, changing nothing, while the window is closing.
    [[nodiscard]] bool StartReplay(const records::GameRecord& record, int Speed);
    // Ends a replay and builds a new field of the size in play before it.
    void EndReplay();
    bool Replaying() const { return m_replay != nullptr; }

    // A termination signal asks the program to end: the close that follows asks nothing, and says
    // on standard error what could not be saved.
    void TerminationRequested();
    // Whether everything the game had to store reached the store (false after an end that left
    // games or best times unsaved).
    bool SavedEverything() const { return !m_lostAtExit; }

    // How often data the store could not take is tried again, and how long the end waits for the
    // store's lock at most per try.
    static constexpr int kRetryMs = 1000;
    static constexpr int kExitLockWaitMs = 1000;

    // Section and keys of the last field, and the texts stored under "Type".
    static constexpr char kLastGrid[] = "LastGrid";
    static constexpr char kRowsKey[] = "Rows";
    static constexpr char kColsKey[] = "Cols";
    static constexpr char kBombsKey[] = "Bombs";
    static constexpr char kTypeKey[] = "Type";
    // The logic-fields option: "1" on, anything else (or nothing) off.
    static constexpr char kOptions[] = "Options";
    static constexpr char kLogicFieldsKey[] = "LogicFields";

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    using Level = LastField::Level;
    static const Level kBeginner, kIntermediate, kExpert;

    void CreateMenus();
    void Load();
    enum class Ask { Player, Nobody };
    void Unload(Ask ask);
    // Writes every game, best time and field the store has not taken yet; true when none is left.
    [[nodiscard]] bool SavePending(int lockWaitMs);
    bool AnythingUnsaved() const;
    // What could not be saved, one line per kind, and why.
    QStringList UnsavedItems() const;
    QString UnsavedReason() const;
    void RetryLater();
    void Fit();
    void KeepInsideScreen();
    QSize FittedSize() const;
    void BuildStoredField();
    void CheckLevel(QAction* chosen);
    void StoreLastGrid(const QString& type);
    void LevelStep(const Level& level, QAction* item);
    void mnuGameNew_Click();
    void mnuGameCustom_Click();
    void mnuGameHint_Click();
    void mnuHelpAbout_Click();
    void mnuGameLogicFields_Click(bool checked);
    void MainPart1_FieldLaidOut(int32_t TileID, bool Logic);
    void ShowNotice(const QString& text);
    void MainPart1_GridEvent(int32_t TileID, int32_t GridEvents);
    void MainPart1_MouseDown();
    FieldSize CurrentSize() const;
    void CountGame(std::optional<FinishedGame> game);
    QString SizeCaption(const FieldSize& size) const;
    void WriteRecord(const std::string& record);
    void NewFieldAhead();

    std::unique_ptr<CRegSettings> m_settings;
    MainPart* m_MainPart1 = nullptr;
    bool m_unloaded = false;
    cGameTally m_tally;
    // Counted games the store could not take yet: shown, and written at the next game end.
    Statistics::UnwrittenGames m_unwrittenGames;
    // The "Type" text as read at start or last stored: written again with the field at unload.
    QString m_type;
    BestTimes::PendingTimes m_pendingTimes;
    // The line of the entry the last win of this run entered, as its table shows it: the Best
    // Times window of that size opens with it as the list's current line.
    struct EnteredLine {
        FieldSize size;
        QString Time;
        QString Name;
    };
    std::optional<EnteredLine> m_enteredLine;
    // A size the window system imposed and that was answered with a request for the fitted size.
    QSize m_imposedSize;
    // Whether the native window's own state changes are watched (from the first show on).
    bool m_watchingWindowState = false;
    // The field and its level could not be stored: tried again with the rest.
    bool m_lastGridPending = false;
    bool m_closingOnSignal = false;
    bool m_lostAtExit = false;
    QTimer* m_retry = nullptr;
    records::GameRecorder* m_recorder = nullptr;
    std::string m_lastRecord;  // of this run
    WinFigures m_wonFigures;   // the analysis of the record just made, when it was a win
    records::GameReplay* m_replay = nullptr;
    FieldSize m_beforeReplay;
    bool m_logicBeforeReplay = false;

    QMenu* m_mnuGame = nullptr;
    QMenu* m_mnuHelp = nullptr;
    QAction* m_mnuGameNew = nullptr;
    QAction* m_mnuGameBeginner = nullptr;
    QAction* m_mnuGameIntermediate = nullptr;
    QAction* m_mnuGameExpert = nullptr;
    QAction* m_mnuGameCustom = nullptr;
    QAction* m_mnuGameHint = nullptr;
    QAction* m_mnuGameMarks = nullptr;
    QAction* m_mnuGameLogicFields = nullptr;
    QLabel* m_lblNotice = nullptr;
    // Whether the field in play has been laid out (logic fields), and the kind of field the
    // game in play counts under.
    bool m_fieldLaidOut = false;
    bool m_gameLogic = false;
    QTimer* m_noticeTimer = nullptr;
    QAction* m_mnuGameBestTimes = nullptr;
    QAction* m_mnuGameStatistics = nullptr;
    QAction* m_mnuGameLastGame = nullptr;
    QAction* m_mnuGameExit = nullptr;
    QAction* m_mnuHelpAbout = nullptr;
};
