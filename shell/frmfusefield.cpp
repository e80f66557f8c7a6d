// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "frmfusefield.h"

#include "besttimes.h"
#include "bitmaps.h"
#include "checked.h"
#include "clogicfield.h"
#include "cregsettings.h"
#include "frmabout.h"
#include "frmbesttimes.h"
#include "frmcustom.h"
#include "frmlastgame.h"
#include "frmstatistics.h"
#include "gamerecorder.h"
#include "gamereplay.h"
#include "grid.h"
#include "inputbox.h"
#include "lastfield.h"
#include "listbox.h"
#include "mainpart.h"
#include "numbertext.h"
#include "pictureids.h"
#include "recordanalysis.h"
#include "recordfolder.h"
#include "retrybox.h"
#include "scopeexit.h"
#include "screen.h"
#include "statisticsstore.h"
#include "textbox.h"
#include "tilerules.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace {

const QString kDefaultRows = QStringLiteral("8");
const QString kDefaultCols = QStringLiteral("8");
const QString kDefaultBombs = QStringLiteral("10");
const QString kCustomType = QString::fromLatin1(LastField::kCustomType);

QString Text(const char* latin1) { return QString::fromLatin1(latin1); }

// How long the notice over the field stays.
constexpr int kNoticeMilliseconds = 8000;

// The field's GridEvent as the counting rules take it, or none for news that bears on no game.
std::optional<FieldNews> NewsOf(int32_t GridEvents) {
    switch (GridEvents) {
        case playfield::code::kNewField:
            return FieldNews::NewField;
        case playfield::code::kLost:
            return FieldNews::Lost;
        case playfield::code::kSolved:
            return FieldNews::Solved;
        default:
            return std::nullopt;
    }
}

}  // namespace

const frmFuseField::Level frmFuseField::kBeginner = LastField::kBeginner;
const frmFuseField::Level frmFuseField::kIntermediate = LastField::kIntermediate;
const frmFuseField::Level frmFuseField::kExpert = LastField::kExpert;

frmFuseField::frmFuseField(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmFuseField"));
    setWindowTitle(QStringLiteral("Fusefield"));
    setWindowIcon(surface::ProgramIcon());
    // A frame without a maximise button: the window's size is the panel's, never the player's.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QPalette background = palette();
    background.setColor(QPalette::Window, surface::kSilver);
    setPalette(background);

    m_MainPart1 = new MainPart(this);
    m_MainPart1->setObjectName(QStringLiteral("MainPart1"));
    m_MainPart1->InitProperties();
    setCentralWidget(m_MainPart1);
    CreateMenus();
    // A menu bar that wraps onto more lines, or changes its font, changes the window's height.
    menuBar()->installEventFilter(this);

    // The recorder hears the panel's events before this window does: a game is recorded before
    // it is counted, and before a win asks for a name.
    m_recorder = new records::GameRecorder(*m_MainPart1, this);
    m_recorder->setLogicField([this] { return m_MainPart1->LogicField(); });
    connect(m_recorder, &records::GameRecorder::Recorded, this, &frmFuseField::WriteRecord);

    connect(m_MainPart1, &MainPart::Resize, this, &frmFuseField::Fit);
    connect(m_MainPart1, &MainPart::GridEvent, this, &frmFuseField::MainPart1_GridEvent);
    connect(m_MainPart1, &MainPart::MouseDown, this, &frmFuseField::MainPart1_MouseDown);
    connect(m_MainPart1, &MainPart::FieldLaidOut, this, &frmFuseField::MainPart1_FieldLaidOut);
    // Data the store could not take (its lock held by another window, the disk full) is tried
    // again every second while there is any.
    m_retry = new QTimer(this);
    m_retry->setInterval(kRetryMs);
    connect(m_retry, &QTimer::timeout, this, [this] {
        if (SavePending(CRegSettings::kLockWaitMs)) m_retry->stop();
    });
    Load();
}

frmFuseField::~frmFuseField() { Unload(Ask::Nobody); }

void frmFuseField::CreateMenus() {
    auto item = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(Text(name));
        return action;
    };
    auto separator = [](QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(Text(name)); };
    auto level = [&](const char* name, const QString& caption) {
        QAction* action = item(m_mnuGame, name, caption);
        action->setCheckable(true);
        return action;
    };

    m_mnuGame = menuBar()->addMenu(tr("&Game"));
    m_mnuGame->setObjectName(QStringLiteral("mnuGame"));
    m_mnuGameNew = item(m_mnuGame, "mnuGameNew", tr("&New"));
    m_mnuGameNew->setShortcut(QKeySequence(Qt::Key_F2));
    separator(m_mnuGame, "mnuGameSep1");
    m_mnuGameBeginner = level("mnuGameBeginner", tr("&Beginner"));
    m_mnuGameBeginner->setChecked(true);
    m_mnuGameIntermediate = level("mnuGameIntermediate", tr("&Intermediate"));
    m_mnuGameExpert = level("mnuGameExpert", tr("&Expert"));
    m_mnuGameCustom = level("mnuGameCustom", tr("&Custom..."));
    separator(m_mnuGame, "mnuGameSep2");
    m_mnuGameHint = item(m_mnuGame, "mnuGameHint", tr("&Hint"));
    m_mnuGameHint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    // Marks carries a flag that is off: shown, but disabled, and without a command.
    m_mnuGameMarks = item(m_mnuGame, "mnuGameMarks", tr("&Marks (?)"));
    m_mnuGameMarks->setEnabled(false);
    m_mnuGameLogicFields = item(m_mnuGame, "mnuGameLogicFields", tr("&Logic Fields"));
    m_mnuGameLogicFields->setCheckable(true);
    separator(m_mnuGame, "mnuGameSep3");
    m_mnuGameBestTimes = item(m_mnuGame, "mnuGameBestTimes", tr("Best &Times"));
    m_mnuGameStatistics = item(m_mnuGame, "mnuGameStatistics", tr("&Statistics..."));
    m_mnuGameLastGame = item(m_mnuGame, "mnuGameLastGame", tr("L&ast Game..."));
    separator(m_mnuGame, "mnuGameSep4");
    m_mnuGameExit = item(m_mnuGame, "mnuGameExit", tr("E&xit"));
    m_mnuGameExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    m_mnuHelp = menuBar()->addMenu(tr("&Help"));
    m_mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    m_mnuHelpAbout = item(m_mnuHelp, "mnuHelpAbout", tr("&About Fusefield..."));

    connect(m_mnuGameNew, &QAction::triggered, this, &frmFuseField::mnuGameNew_Click);
    connect(m_mnuGameBeginner, &QAction::triggered, this,
            [this] { LevelStep(kBeginner, m_mnuGameBeginner); });
    connect(m_mnuGameIntermediate, &QAction::triggered, this,
            [this] { LevelStep(kIntermediate, m_mnuGameIntermediate); });
    connect(m_mnuGameExpert, &QAction::triggered, this, [this] { LevelStep(kExpert, m_mnuGameExpert); });
    connect(m_mnuGameCustom, &QAction::triggered, this, &frmFuseField::mnuGameCustom_Click);
    connect(m_mnuGameHint, &QAction::triggered, this, &frmFuseField::mnuGameHint_Click);
    connect(m_mnuGameLogicFields, &QAction::triggered, this, &frmFuseField::mnuGameLogicFields_Click);
    connect(m_mnuGameBestTimes, &QAction::triggered, this, &frmFuseField::ShowBestTimes);
    connect(m_mnuGameStatistics, &QAction::triggered, this, &frmFuseField::ShowStatistics);
    connect(m_mnuGameLastGame, &QAction::triggered, this, &frmFuseField::ShowLastGame);
    connect(m_mnuGameExit, &QAction::triggered, this, &QWidget::close);
    connect(m_mnuHelpAbout, &QAction::triggered, this, &frmFuseField::mnuHelpAbout_Click);
}

// The window is exactly the panel plus the menu bar above it; the window system adds the frame
// and caption outside.
QSize frmFuseField::FittedSize() const {
    const QSize panel = m_MainPart1->size();
    int menu = menuBar()->heightForWidth(panel.width());
    if (menu < 0) menu = menuBar()->sizeHint().height();
    return {panel.width(), panel.height() + menu};
}

// Running it when nothing changed leaves the window as it is.
void frmFuseField::Fit() {
    const QSize target = FittedSize();
    if (size() != target || minimumSize() != target || maximumSize() != target) {
        setFixedSize(target);
        // setFixedSize does nothing when the limits already equal the target, so a size forced
        // on the window from outside needs a request of its own.
        if (size() != target) resize(target);
        KeepInsideScreen();
    }
    layout()->activate();  // the panel sits below the menu bar at once, shown or not
}

// On X11 the program places its own window: a field that grows past the screen's edge would leave
// part of it (the timer) outside. The window moves back inside the screen's available area, its
// top-left corner kept visible when it is larger than the area. On Wayland only the compositor
// places windows, and other platforms place them as they see fit.
void frmFuseField::KeepInsideScreen() {
    if (!isVisible() || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const QScreen* shownOn = screen();
    if (!shownOn) return;
    const QRect frame = frameGeometry();
    const QPoint inside = surface::PlaceInside(frame, shownOn->availableGeometry());
    if (inside != frame.topLeft()) move(inside);
}

namespace {
constexpr Qt::WindowStates kSizedStates = Qt::WindowMaximized | Qt::WindowFullScreen;
}  // namespace

// Qt's own title bar on Wayland asks the native window to maximise before the widget hears of it,
// and a compositor may insist on the maximised size once it has answered (weston ends a client
// that shows another size). The request is taken back at once, in the same turn, so that the
// compositor's answer to it is overtaken by the answer to its withdrawal.
void frmFuseField::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_watchingWindowState || !windowHandle()) return;
    m_watchingWindowState = true;
    connect(windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (state & kSizedStates)
            windowHandle()->setWindowStates(windowHandle()->windowStates() & ~kSizedStates);
    });
}

// The frame has no maximise button, but some offer one anyway (Qt's own title bar on Wayland, a
// window manager's menu or keys): a maximised or full-screen state is dropped again at once, so
// the window keeps the panel's size.
void frmFuseField::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    if (!(windowState() & kSizedStates)) return;
    // Changing the state from inside its own change event would nest the window system's handling.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (windowState() & kSizedStates) setWindowState(windowState() & ~kSizedStates);
            Fit();
        },
        Qt::QueuedConnection);
}

// A size forced on the window from outside (a window manager, a tool) is answered with one
// request for the fitted size. A window manager that keeps imposing the same size is left with
// it until the next fit rather than fought in a loop.
void frmFuseField::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (event->size() == FittedSize()) {
        m_imposedSize = QSize();
        return;
    }
    if (!isVisible() || event->size() == m_imposedSize) return;
    m_imposedSize = event->size();
    // Resizing from inside a resize event would nest the window system's geometry handling.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QSize target = FittedSize();
            if (size() != target) resize(target);
        },
        Qt::QueuedConnection);
}

bool frmFuseField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menuBar() && event->type() == QEvent::Resize) Fit();
    return QMainWindow::eventFilter(watched, event);
}

void frmFuseField::Load() {
    surface::BusyPointer busy;
    Fit();
    m_settings = std::make_unique<CRegSettings>();
    const bool logic =
        m_settings->GetSetting(Text(kOptions), Text(kLogicFieldsKey), QString()) == QLatin1String("1");
    m_mnuGameLogicFields->setChecked(logic);
    m_MainPart1->setLogicFields(logic);
    BuildStoredField();
}

void frmFuseField::BuildStoredField() {
    const QString section = Text(kLastGrid);
    const QString rows = m_settings->GetSetting(section, Text(kRowsKey), kDefaultRows);
    const QString cols = m_settings->GetSetting(section, Text(kColsKey), kDefaultCols);
    const QString bombs = m_settings->GetSetting(section, Text(kBombsKey), kDefaultBombs);
    m_type = m_settings->GetSetting(section, Text(kTypeKey), Text(kBeginner.type));
    LastField::Decision field = LastField::Decide(rows, cols, bombs, m_type);
    if (field.stored) {
        try {
            m_MainPart1->BuildGrid(field.size.Rows, field.size.Cols, field.size.Bombs);
        } catch (const std::exception&) {
            field = LastField::Fallback();
        }
    }
    if (!field.stored) {
        // The stored field cannot be built: start as if Beginner had been chosen.
        CheckLevel(m_mnuGameBeginner);
        m_MainPart1->BuildGrid(field.size.Rows, field.size.Cols, field.size.Bombs);
        StoreLastGrid(Text(kBeginner.type));
        return;
    }
    QAction* checked = nullptr;
    switch (field.checked) {
        case LastField::Checked::None:
            break;
        case LastField::Checked::Beginner:
            checked = m_mnuGameBeginner;
            break;
        case LastField::Checked::Intermediate:
            checked = m_mnuGameIntermediate;
            break;
        case LastField::Checked::Expert:
            checked = m_mnuGameExpert;
            break;
        case LastField::Checked::Custom:
            checked = m_mnuGameCustom;
            break;
    }
    CheckLevel(checked);
}

// Checks one level item and clears the other three, in menu order (nullptr clears all four).
void frmFuseField::CheckLevel(QAction* chosen) {
    for (QAction* item : {m_mnuGameBeginner, m_mnuGameIntermediate, m_mnuGameExpert, m_mnuGameCustom})
        item->setChecked(item == chosen);
}

// The field in play and its level, as the next start reads them. The four values go to the store
// in one update, under the store's lock, so whenever the program ends (killed included) the
// stored field and the ticked level belong together. A write that fails, or finds the lock held,
// changes nothing the player sees; it is tried again with the rest of the unsaved data.
void frmFuseField::StoreLastGrid(const QString& type) {
    m_type = type;
    m_lastGridPending = true;
    (void)SavePending(CRegSettings::kLockWaitMs);  // what is left is tried again later
}

bool frmFuseField::SavePending(int lockWaitMs) {
    if (!m_settings) return !AnythingUnsaved();
    if (AnythingUnsaved() || m_lastGridPending) {
        // One wait for the lock for everything: the writes below have it again at once.
        const CRegSettings::Lock lock = m_settings->LockStore(lockWaitMs);
        if (lock && m_lastGridPending) {
            const CRegSettings::Values field = {{Text(kRowsKey), QString::number(m_MainPart1->Rows())},
                                                {Text(kColsKey), QString::number(m_MainPart1->Cols())},
                                                {Text(kBombsKey), QString::number(m_MainPart1->Bombs())},
                                                {Text(kTypeKey), m_type}};
            // A field the store holds already is not written again (the exit stores the field in
            // play, mostly the one stored at its choice): on a big store a write takes seconds.
            QStringList keys, values;
            for (const auto& [key, value] : field) {
                keys << key;
                values << value;
            }
            m_lastGridPending = m_settings->GetSettings(Text(kLastGrid), keys, QString()) != values &&
                                !m_settings->SaveSettings(Text(kLastGrid), field);
        }
        // Each returns whether all of its kind is saved; AnythingUnsaved says it for them all.
        if (lock) (void)Statistics::WriteUnwritten(*m_settings, m_unwrittenGames, 0);
        if (lock) (void)BestTimes::WritePending(*m_settings, m_pendingTimes, 0);
    }
    const bool done = !AnythingUnsaved() && !m_lastGridPending;
    if (!done) RetryLater();
    return done;
}

void frmFuseField::RetryLater() {
    if (m_retry && !m_retry->isActive() && !m_unloaded) m_retry->start();
}

bool frmFuseField::AnythingUnsaved() const { return !m_unwrittenGames.empty() || !m_pendingTimes.isEmpty(); }

QStringList frmFuseField::UnsavedItems() const {
    QStringList items;
    if (!m_unwrittenGames.empty())
        items << tr("the statistics of %n game(s)", nullptr, static_cast<int>(m_unwrittenGames.size()));
    if (!m_pendingTimes.isEmpty())
        items << tr("%n best time(s)", nullptr, static_cast<int>(m_pendingTimes.Count()));
    return items;
}

QString frmFuseField::UnsavedReason() const {
    const QFileInfo folder(m_settings ? QFileInfo(m_settings->Location()).absolutePath() : QString());
    if (m_settings && folder.isDir() && folder.isWritable() && !m_settings->LockStore(0))
        return tr("another FuseField window holds the settings file's lock");
    return tr("the settings file or its folder cannot be written (read-only, or the disk is full)");
}

// Runs once, whatever ends the window. What the store could not take during the run is tried a
// last time; what is still unsaved then is never passed over in silence: the player is asked to
// retry or quit, and on a termination signal (or a window destroyed without closing) one line on
// standard error says what was lost and where.
void frmFuseField::Unload(Ask ask) {
    if (m_unloaded) return;
    m_unloaded = true;
    if (m_retry) m_retry->stop();
    if (m_replay) {
        m_replay->Stop();
        m_replay->deleteLater();  // it may be inside one of its moves
        m_replay = nullptr;
        m_recorder->setRecording(true);
        // The field stored is the one in play before the replay, not the record's.
        m_MainPart1->setRows(m_beforeReplay.Rows);
        m_MainPart1->setCols(m_beforeReplay.Cols);
        m_MainPart1->setBombs(m_beforeReplay.Bombs);
    }
    m_recorder->Close();
    CountGame(m_tally.Close());
    if (!m_settings) return;
    const QString where = m_settings->Location();
    m_lastGridPending = true;                                     // the field in play is stored with the rest
    while (!SavePending(kExitLockWaitMs) && AnythingUnsaved()) {  // the field alone stops no end
        if (ask == Ask::Nobody || m_closingOnSignal) {
            const QString line = tr("fusefield: not saved to %1: %2; %3")
                                     .arg(where, UnsavedItems().join(QStringLiteral(", ")), UnsavedReason());
            std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
            std::fflush(stderr);
            break;
        }
        const QString details = UnsavedItems().join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
                                tr("Why: %1.").arg(UnsavedReason()) + QStringLiteral("\n\n") +
                                tr("Retry once that is mended, or Quit without them.");
        const bool retry = surface::RetryBox(this, tr("Fusefield"),
                                             tr("Not everything could be saved to %1.").arg(where), details);
        if (!retry && !m_closingOnSignal) break;  // Quit; a signal meanwhile ends with the line
    }
    m_lostAtExit = AnythingUnsaved();
    m_settings.reset();
}

void frmFuseField::TerminationRequested() { m_closingOnSignal = true; }

void frmFuseField::closeEvent(QCloseEvent* event) {
    Unload(Ask::Player);
    event->accept();
}

void frmFuseField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (m_replay) {
            EndReplay();
            return;
        }
        showMinimized();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmFuseField::LevelStep(const Level& level, QAction* item) {
    if (!m_settings) return;
    surface::BusyPointer busy;
    CheckLevel(item);  // also undoes the toggle the menu made on its own
    NewFieldAhead();
    m_MainPart1->BuildGrid(level.size.Rows, level.size.Cols, level.size.Bombs);
    StoreLastGrid(Text(level.type));  // with every other unsaved datum
}

void frmFuseField::mnuGameCustom_Click() {
    // The menu has toggled the item's mark on its own; the marks change only after OK.
    m_mnuGameCustom->setChecked(!m_mnuGameCustom->isChecked());
    if (!m_settings) return;

    frmCustom dialog(this);
    dialog.txtRows()->setText(QString::number(m_MainPart1->Rows()));
    dialog.txtColumns()->setText(QString::number(m_MainPart1->Cols()));
    dialog.txtBombs()->setText(QString::number(m_MainPart1->Bombs()));
    if (m_MainPart1->LogicFields()) dialog.ShowLogicLimit(logicfield::kMaxPercent);
    dialog.exec();
    if (dialog.IsCancelled()) return;

    // OK hands on whole numbers the panel converts without error.
    try {
        m_MainPart1->setRows(surface::ToLong(dialog.txtRows()->text()));
        m_MainPart1->setCols(surface::ToLong(dialog.txtColumns()->text()));
        m_MainPart1->setBombs(surface::ToLong(dialog.txtBombs()->text()));
    } catch (const std::exception&) {
        return;
    }
    surface::BusyPointer busy;
    CheckLevel(m_mnuGameCustom);
    NewFieldAhead();
    m_MainPart1->BuildGrid();
    StoreLastGrid(kCustomType);  // with every other unsaved datum
}

void frmFuseField::mnuGameNew_Click() {
    if (m_replay) {
        EndReplay();
        return;
    }
    surface::BusyPointer busy;
    m_recorder->AnnounceNewField();
    m_MainPart1->setSmilyFace(artwork::face::kPressed);
    surface::ProcessPendingEvents();  // the pressed face is drawn before the rebuild
    m_MainPart1->BuildGrid();
    m_MainPart1->setSmilyFace(artwork::face::kSmile);
}

void frmFuseField::mnuGameHint_Click() {
    if (m_replay) return;  // the replay's field takes no input
    m_recorder->Hint(fuse::kFalse);
    m_MainPart1->Hint(fuse::kFalse);
}

// The option applies to the next field, and to the field in play while none of its tiles has
// been uncovered.
void frmFuseField::mnuGameLogicFields_Click(bool checked) {
    m_MainPart1->setLogicFields(checked);
    // A choice the store cannot take (or whose lock another window holds) still holds for this
    // run; the next start reads it as off. Like every write, only under the store's lock.
    const CRegSettings::Lock lock = m_settings->LockStore();
    (void)(lock && m_settings->SaveSetting(Text(kOptions), Text(kLogicFieldsKey),
                                           checked ? QStringLiteral("1") : QStringLiteral("0")));
}

void frmFuseField::MainPart1_FieldLaidOut(int32_t, bool Logic) {
    m_fieldLaidOut = true;
    m_gameLogic = Logic;
    if (!Logic)
        ShowNotice(tr(
            "No logic field of this size came in time: this is an ordinary field, and it may need a guess."));
}

// A line of text over the bottom of the field, for a few seconds, also said to the screen
// reader: it takes no input and leaves the window's size as it is.
void frmFuseField::ShowNotice(const QString& text) {
    if (m_lblNotice == nullptr) {
        m_lblNotice = new QLabel(this);
        m_lblNotice->setObjectName(QStringLiteral("lblNotice"));
        m_lblNotice->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_lblNotice->setWordWrap(true);
        m_lblNotice->setAutoFillBackground(true);
        m_lblNotice->setBackgroundRole(QPalette::ToolTipBase);
        m_lblNotice->setForegroundRole(QPalette::ToolTipText);
        m_lblNotice->setFrameShape(QFrame::Box);
        m_lblNotice->setMargin(3);
        m_noticeTimer = new QTimer(this);
        m_noticeTimer->setSingleShot(true);
        connect(m_noticeTimer, &QTimer::timeout, m_lblNotice, &QWidget::hide);
    }
    m_lblNotice->setText(text);
    m_lblNotice->setAccessibleName(text);
    const QRect panel = m_MainPart1->geometry();
    const int height = m_lblNotice->heightForWidth(panel.width());
    m_lblNotice->setGeometry(panel.left(), panel.bottom() + 1 - height, panel.width(), height);
    m_lblNotice->show();
    m_lblNotice->raise();
    m_MainPart1->Announce(text);  // and said to the screen reader
    m_noticeTimer->start(kNoticeMilliseconds);
}

void frmFuseField::mnuHelpAbout_Click() {
    frmAbout about(this);
    about.exec();
}

void frmFuseField::MainPart1_GridEvent(int32_t, int32_t GridEvents) {
    const bool newField = GridEvents == playfield::code::kNewField;
    if (newField && m_lblNotice != nullptr) m_lblNotice->hide();
    const fuse::ScopeExit fieldKind([this, newField] {
        if (newField) m_fieldLaidOut = m_gameLogic = false;  // after the last game is counted
    });
    if (m_replay) return;  // a replay counts nothing
    // The game is counted before the name is asked for: a window closed from the name box loses
    // no count.
    if (const std::optional<FieldNews> news = NewsOf(GridEvents))
        CountGame(m_tally.News(*news, CurrentSize(), m_MainPart1->TimerValue()));
    // A time that could not be written stays pending and is written at the next chance.
    if (GridEvents == playfield::code::kSolved) (void)RecordBestTime();
}

void frmFuseField::MainPart1_MouseDown() {
    if (m_replay) return;
    if (!m_fieldLaidOut) m_gameLogic = CurrentSize().Logic;
    m_tally.MouseDown(CurrentSize());
}

// The kind is the field's once it is laid out; before, the kind the option will lay out.
FieldSize frmFuseField::CurrentSize() const {
    const bool logic = m_fieldLaidOut ? m_MainPart1->LogicField() : m_MainPart1->LogicFields();
    return {m_MainPart1->Rows(), m_MainPart1->Cols(), m_MainPart1->Bombs(), logic};
}

void frmFuseField::CountGame(std::optional<FinishedGame> game) {
    // A game counts under the kind of field it was played on, known only from its layout on.
    if (game) game->Size.Logic = m_gameLogic;
    // A win carries the figures of its record, which the recorder handed over just before; they
    // are used once.
    if (game && game->Result == GameResult::Won) game->Figures = m_wonFigures;
    if (game) m_wonFigures = {};
    // Games the store cannot take yet are kept, shown and tried again later.
    if (game && m_settings && !Statistics::RecordGame(*m_settings, *game, m_unwrittenGames)) RetryLater();
}

bool frmFuseField::RecordBestTime() {
    if (!m_settings) return false;
    // The win is said once: by the name box when one asks for a name, by the field otherwise.
    const QString won = tr("You won in %n second(s)", nullptr, m_MainPart1->TimerValue());
    bool asked = false;
    // A won field's time goes to the table of the kind of field it was, whatever the option says now.
    const FieldSize field{m_MainPart1->Rows(), m_MainPart1->Cols(), m_MainPart1->Bombs(),
                          m_MainPart1->LogicField()};
    const bool written = BestTimes::RecordBestTime(
        *m_settings, field, m_MainPart1->TimerValue(),
        [this, &field, &won, &asked](const QString& prompt, const QString& title,
                                     const QString& defaultText) {
            asked = true;
            const QString name = surface::InputBox(this, prompt, title, defaultText, won);
            // The line the table shows for it: its time field and its name as kept and shown.
            m_enteredLine = EnteredLine{field, BestTimes::TimeField(m_MainPart1->TimerValue()),
                                        BestTimes::ShownName(BestTimes::CleanName(name))};
            return name;
        },
        m_pendingTimes);
    if (!asked) m_MainPart1->Announce(won);
    // The tables of other sizes, when earlier writes failed; what is left is tried again later
    // (at once only when the lock is free: the window has waited for it long enough).
    (void)SavePending(0);
    return written;
}

void frmFuseField::ShowBestTimes() {
    if (!m_settings) return;
    const FieldSize size = CurrentSize();
    const std::vector<BestTimes::Line> lines = BestTimes::ShownLines(*m_settings, size, m_pendingTimes);
    frmBestTimes window(this);
    if (size.Logic) window.setWindowTitle(tr("Best Times: Logic Fields"));
    window.SetFieldSize(size);
    for (const BestTimes::Line& line : lines) window.AddLine(line);
    // The entry just entered, behind any equal one (as a new time is placed).
    if (m_enteredLine && m_enteredLine->size == size) {
        const auto entered = std::find_if(lines.rbegin(), lines.rend(), [this](const BestTimes::Line& line) {
            return line.Time == m_enteredLine->Time && line.Name == m_enteredLine->Name;
        });
        if (entered != lines.rend()) window.SetCurrentRank(entered->Rank);
    }
    window.exec();
}

// "Beginner, 8 × 8, 10 bombs" for a level's size, "20 × 25, 60 bombs" for any other.
QString frmFuseField::SizeCaption(const FieldSize& size) const {
    const QLocale locale;
    const QString rows = locale.toString(size.Rows);
    const QString cols = locale.toString(size.Cols);
    // Translated only when named: the Statistics window names thousands of sizes at once.
    QString (*const levels[])() = {[] { return tr("Beginner"); }, [] { return tr("Intermediate"); },
                                   [] { return tr("Expert"); }};
    int index = 0;
    for (const Level* level : {&kBeginner, &kIntermediate, &kExpert}) {
        if (level->size != FieldSize{size.Rows, size.Cols, size.Bombs}) {
            ++index;
        } else if (size.Logic) {
            return tr("%1, %2 × %3, %n bomb(s), logic fields", "level, rows, columns", size.Bombs)
                .arg(levels[index](), rows, cols);
        } else {
            return tr("%1, %2 × %3, %n bomb(s)", "level, rows, columns", size.Bombs)
                .arg(levels[index](), rows, cols);
        }
    }
    if (size.Logic)
        return tr("%1 × %2, %n bomb(s), logic fields", "rows, columns", size.Bombs).arg(rows, cols);
    return tr("%1 × %2, %n bomb(s)", "rows, columns", size.Bombs).arg(rows, cols);
}

void frmFuseField::ShowStatistics() {
    if (!m_settings) return;
    std::optional<Statistics::Snapshot> snapshot(std::in_place, *m_settings);  // one look at the store
    const FieldSize current = CurrentSize();
    auto sizes = snapshot->StoredFigures(m_unwrittenGames);
    auto found =
        std::lower_bound(sizes.begin(), sizes.end(), current,
                         [](const auto& stored, const FieldSize& size) { return stored.first < size; });
    // The current size is always listed.
    if (found == sizes.end() || found->first != current)
        found = sizes.insert(found, {current, FieldStatistics{}});
    const int currentIndex = static_cast<int>(found - sizes.begin());

    std::vector<frmStatistics::Entry> entries;
    entries.reserve(sizes.size());
    for (const auto& [size, figures] : sizes) {
        const Statistics::BestEntry best = snapshot->BestTime(size, m_pendingTimes);
        entries.push_back({size, SizeCaption(size), figures, best.Time, BestTimes::ShownName(best.Name)});
    }
    snapshot.reset();  // a reset in the window reads the store again
    frmStatistics window(this);
    window.SetEntries(std::move(entries), currentIndex);
    connect(&window, &frmStatistics::ResetRequested, this, [this, &window](const FieldSize& size) {
        // The reset is written first; only once written are the size's waiting games dropped.
        if (!Statistics::Reset(*m_settings, size, m_unwrittenGames))
            QMessageBox::warning(&window, tr("Statistics"),
                                 tr("The statistics of %1 were not reset: %2 (%3).")
                                     .arg(SizeCaption(size), UnsavedReason(), m_settings->Location()));
        window.SetFigures(size, Statistics::Read(*m_settings, size, m_unwrittenGames));
    });
    window.exec();
}

// A level, Custom or New is about to build a field: a replay ends first, and the recorder knows
// the new field is not the face's.
void frmFuseField::NewFieldAhead() {
    if (m_replay) {
        m_replay->Stop();
        m_replay->deleteLater();
        m_replay = nullptr;
        m_MainPart1->Grid1()->setFixedBombs(std::nullopt);
        m_MainPart1->setLogicFields(m_logicBeforeReplay);
        m_recorder->setRecording(true);
    }
    m_recorder->AnnounceNewField();
}

namespace {

// The figures the statistics keep of a won game, from its record; none for any other game, or
// when the record cannot be read or analysed (the win then counts without them).
WinFigures WinFiguresOf(const std::string& record) {
    try {
        if (const std::optional<records::GameRecord> read = records::ReadRecord(record).record) {
            const records::GameAnalysis analysis = records::Analyse(*read);
            if (analysis.Result == records::RecordResult::Won)
                return Statistics::ToWinFigures(analysis.ThreeBVPerSecond, analysis.EfficiencyPercent);
        }
    } catch (const std::exception&) {
    }
    return {};
}

}  // namespace

// The one line a record that cannot be written leaves; play goes on as if it had been.
void frmFuseField::WriteRecord(const std::string& record) {
    m_lastRecord = record;
    m_wonFigures = WinFiguresOf(record);
    const records::WriteOutcome written = records::WriteRecord(records::RecordFolder(), record);
    if (written.error.isEmpty()) return;
    const QString line = tr("fusefield: the game record was not written to %1: %2")
                             .arg(records::RecordFolder(), written.error);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

std::string frmFuseField::LastRecord() const {
    if (!m_lastRecord.empty()) return m_lastRecord;
    return records::NewestRecord(records::RecordFolder()).value_or(std::string());
}

void frmFuseField::ShowLastGame() {
    if (!m_settings) return;
    frmLastGame window(this);
    window.SetRecord(LastRecord());
    window.exec();
    if (const std::optional<records::GameRecord> chosen = window.ChosenRecord())
        (void)StartReplay(*chosen, window.Speed());  // false only while closing, when nothing is to be done
}

bool frmFuseField::StartReplay(const records::GameRecord& record, int Speed) {
    if (m_unloaded) return false;
    if (m_replay) EndReplay();
    surface::BusyPointer busy;
    if (m_tally.GameOn()) {  // the game in progress is abandoned, as by New
        m_recorder->AnnounceNewField();
        m_MainPart1->BuildGrid();
    }
    m_beforeReplay = CurrentSize();
    m_logicBeforeReplay = m_MainPart1->LogicFields();
    m_MainPart1->setLogicFields(false);  // the record holds the layout to play
    m_recorder->setRecording(false);
    m_replay = new records::GameReplay(*m_MainPart1, record, Speed, this);
    connect(m_replay, &records::GameReplay::Failed, this, [this](long, const QString&) {
        QMetaObject::invokeMethod(this, &frmFuseField::EndReplay, Qt::QueuedConnection);
    });
    m_replay->Start();
    return true;
}

void frmFuseField::EndReplay() {
    if (!m_replay) return;
    surface::BusyPointer busy;
    m_replay->Stop();
    m_replay->deleteLater();
    m_replay = nullptr;
    m_MainPart1->Grid1()->setFixedBombs(std::nullopt);
    m_recorder->setRecording(true);
    m_recorder->AnnounceNewField();
    m_MainPart1->setLogicFields(m_logicBeforeReplay);
    m_MainPart1->BuildGrid(m_beforeReplay.Rows, m_beforeReplay.Cols, m_beforeReplay.Bombs);
}

#include "moc_frmfusefield.cpp"
