// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// What a screen reader finds in the game panel: the face button, the two counters and the field
// carry names and descriptions, reachable through the accessibility tree, and they follow the
// game as it changes.
#include "cgrid.h"
#include "counter.h"
#include "grid.h"
#include "gridaccessible.h"
#include "itemfocus.h"
#include "mainpart.h"
#include "ticktimer.h"
#include "toppart.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#ifdef FUSEFIELD_ACCESSIBILITY_EVENTS
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Walks the accessibility tree below `object` and returns every named entry, name to description.
void Collect(QAccessibleInterface* node, std::map<std::string, std::string>& found, int depth = 0) {
    if (!node || depth > 8) return;
    const std::string name = node->text(QAccessible::Name).toStdString();
    if (!name.empty()) found[name] = node->text(QAccessible::Description).toStdString();
    for (int i = 0; i < node->childCount(); ++i) Collect(node->child(i), found, depth + 1);
}

std::map<std::string, std::string> Tree(QObject* root) {
    std::map<std::string, std::string> found;
    Collect(QAccessible::queryAccessibleInterface(root), found);
    return found;
}

// The accessible entry whose name starts with `prefix`, as "name | description".
std::string Find(QObject* root, const std::string& prefix) {
    std::string result;
    for (const auto& [name, description] : Tree(root))
        if (name.rfind(prefix, 0) == 0) result += (result.empty() ? "" : " ; ") + name + " | " + description;
    return result;
}

// 8 rows x 10 columns, bombs down column 6 and in the bottom-right corner: 9 bombs.
void NewField(MainPart& panel) {
    panel.Grid1()->setFixedBombs(std::vector<int16_t>{6, 16, 26, 36, 46, 56, 66, 76, 80});
    panel.BuildGrid(8, 10, 9);
}

void Press(MainPart& panel, int tile, int16_t button) {
    panel.Grid1()->imgCell_MouseDown(tile, button, 0, 0, 0);
}
void Release(MainPart& panel, int tile, int16_t button) {
    panel.Grid1()->imgCell_MouseUp(tile, button, 0, 0, 0);
}
void Click(MainPart& panel, int tile, int16_t button) {
    Press(panel, tile, button);
    Release(panel, tile, button);
}

// A click on the face as the window system delivers it: press, release, click.
void ClickFace(MainPart& panel) {
    panel.TopPart1()->imgSmily_MouseDown(1, 0, 0, 0);
    panel.TopPart1()->imgSmily_MouseUp(1, 0, 0, 0);
    panel.TopPart1()->imgSmily_Click();
}

TEST(PanelAccessibility, FreshFieldNamesFaceCountersAndField) {
    MainPart panel;
    NewField(panel);
    const auto tree = Tree(&panel);
    ASSERT_TRUE(tree.count("New game")) << "no accessible face button";
    EXPECT_EQ(tree.at("New game"), "Playing");
    EXPECT_TRUE(tree.count("Bombs left: 9"));
    EXPECT_TRUE(tree.count("Time: 0 seconds"));
    ASSERT_TRUE(tree.count("Playing field"));
    EXPECT_EQ(tree.at("Playing field"), "8 by 10 tiles, 9 bombs");
}

TEST(PanelAccessibility, FaceIsAButtonWhosePressStartsANewGame) {
    MainPart panel;
    NewField(panel);
    Click(panel, 1, 2);  // a flag: the bomb counter reads 8
    QAccessibleInterface* face = nullptr;
    std::vector<QAccessibleInterface*> todo{QAccessible::queryAccessibleInterface(&panel)};
    while (!todo.empty() && !face) {
        QAccessibleInterface* node = todo.back();
        todo.pop_back();
        if (!node) continue;
        if (node->text(QAccessible::Name) == QLatin1String("New game")) face = node;
        for (int i = 0; i < node->childCount(); ++i) todo.push_back(node->child(i));
    }
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    ASSERT_NE(face->actionInterface(), nullptr);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(panel.Grid1()->TilesFlagged(), 0);
    EXPECT_EQ(panel.TopPart1()->BombCount(), 9);
}

// Each step of a game, and what the tree then says about the face, the counters and the field.
TEST(PanelAccessibility, NamesAndDescriptionsFollowTheGame) {
    struct Step {
        const char* what;
        void (*act)(MainPart&);
        const char* face;   // the face's description
        const char* bombs;  // the bomb counter's name
        const char* time;   // the timer's name
        const char* field;  // the field's description
        const char* faceName = "New game";
    };
    const Step steps[] = {
        {"button held on the field", [](MainPart& p) { Press(p, 1, 1); }, "Uncovering", "Bombs left: 9",
         "Time: 0 seconds", "8 by 10 tiles, 9 bombs"},
        {"released", [](MainPart& p) { Release(p, 1, 1); }, "Playing", "Bombs left: 9", "Time: 0 seconds",
         "8 by 10 tiles, 9 bombs"},
        {"two ticks",
         [](MainPart& p) {
             p.TopPart1()->cntTimer()->Timer1()->Fire();
             p.TopPart1()->cntTimer()->Timer1()->Fire();
         },
         "Playing", "Bombs left: 9", "Time: 2 seconds", "8 by 10 tiles, 9 bombs"},
        {"a flag", [](MainPart& p) { Click(p, 7, 2); }, "Playing", "Bombs left: 8", "Time: 2 seconds",
         "8 by 10 tiles, 9 bombs"},
        {"ten flags more than bombs",
         [](MainPart& p) {
             for (int tile : {8, 9, 10, 17, 18, 19, 20, 27, 28, 29}) Click(p, tile, 2);
         },
         "Playing", "Bombs left: -2", "Time: 2 seconds", "8 by 10 tiles, 9 bombs"},
        {"a hint", [](MainPart& p) { p.Hint(-1); }, "Playing", "Bombs left: -2", "Time: 3 seconds",
         "8 by 10 tiles, 9 bombs"},
        {"the face held", [](MainPart& p) { p.TopPart1()->imgSmily_MouseDown(1, 0, 0, 0); }, "Pressed",
         "Bombs left: -2", "Time: 3 seconds", "8 by 10 tiles, 9 bombs"},
        {"the face released", [](MainPart& p) { p.TopPart1()->imgSmily_MouseUp(1, 0, 0, 0); }, "Playing",
         "Bombs left: -2", "Time: 3 seconds", "8 by 10 tiles, 9 bombs"},
        {"a bomb uncovered", [](MainPart& p) { Click(p, 80, 1); }, "Lost", "Bombs left: -2",
         "Time: 3 seconds", "8 by 10 tiles, 9 bombs, game over", "You lost"},
        {"a new game from the face", [](MainPart& p) { ClickFace(p); }, "Playing", "Bombs left: 9",
         "Time: 0 seconds", "8 by 10 tiles, 9 bombs"},
        {"every safe tile uncovered",
         [](MainPart& p) {
             Click(p, 1, 1);
             for (int tile : {7,  8,  9,  10, 17, 18, 19, 20, 27, 28, 29, 30, 37, 38, 39, 40,
                              47, 48, 49, 50, 57, 58, 59, 60, 67, 68, 69, 70, 77, 78, 79})
                 if (p.Grid1()->Enabled()) Click(p, tile, 1);
         },
         "Won", "Bombs left: 9", "Time: 0 seconds", "8 by 10 tiles, 9 bombs, game over",
         "You won in 0 seconds"},
    };
    MainPart panel;
    NewField(panel);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(panel);
        const auto tree = Tree(&panel);
        ASSERT_TRUE(tree.count(step.faceName));
        EXPECT_EQ(tree.at(step.faceName), step.face);
        EXPECT_TRUE(tree.count(step.bombs)) << Find(&panel, "Bombs");
        EXPECT_TRUE(tree.count(step.time)) << Find(&panel, "Time");
        ASSERT_TRUE(tree.count("Playing field"));
        EXPECT_EQ(tree.at("Playing field"), step.field);
    }
}

}  // namespace

namespace {

// The accessibility events raised while a test runs, as "Type child-name" lines: the child's
// name for an event about a tile cell, the object's accessible name otherwise.
std::vector<std::string> g_events;

// A focus event shows the cell's whole text (its name and the news it holds), a text insertion
// ("Said") the inserted text, checked to be the cell's selection, as Orca requires to speak it.
void RecordEvent(QAccessibleEvent* event) {
    QAccessibleInterface* target = event->accessibleInterface();
    const std::string name = target ? target->text(QAccessible::Name).toStdString() : std::string("?");
    QAccessibleTextInterface* text = target ? target->textInterface() : nullptr;
    if (event->type() == QAccessible::Focus) {
        g_events.push_back("Focus " + (text ? text->text(0, -1).toStdString() : name));
    } else if (event->type() == QAccessible::NameChanged) {
        g_events.push_back("NameChanged " + name);
    } else if (event->type() == QAccessible::TextInserted && text) {
        const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        const bool selected =
            start == inserted->changePosition() && text->text(start, end) == inserted->textInserted();
        g_events.push_back((selected ? "Said " : "Unselected ") + inserted->textInserted().toStdString() +
                           " | " + name);
    }
}

// Records the events while it lives. Qt passes events on only while its platform accessibility
// is active, as it is when a screen reader listens; the log switches it on for its lifetime.
struct EventLog {
    EventLog() {
#ifdef FUSEFIELD_ACCESSIBILITY_EVENTS
        g_events.clear();
        QAccessible::installUpdateHandler(RecordEvent);
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(true);
#endif
    }
    ~EventLog() {
#ifdef FUSEFIELD_ACCESSIBILITY_EVENTS
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
#endif
    }
    // Whether events can be seen here at all.
    static bool Works() { return QAccessible::isActive(); }
    // The events so far, once the field's queued news has gone out.
    std::vector<std::string> Take() {
        QCoreApplication::processEvents();
        return std::exchange(g_events, {});
    }
    // The events about tile cells only.
    std::vector<std::string> TakeTiles() {
        std::vector<std::string> tiles;
        for (const std::string& event : Take())
            if (event.find(" Row ") != std::string::npos) tiles.push_back(event);
        return tiles;
    }
};

// The panel in an active window with the keyboard focus on its field, as a player has it.
void Focus(MainPart& panel) {
    panel.show();
    QApplication::setActiveWindow(&panel);
    panel.Grid1()->setFocus();
    QCoreApplication::processEvents();
}

void Key(MainPart& panel, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(panel.Grid1(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(panel.Grid1(), &release);
    QCoreApplication::processEvents();  // each key is a turn of the event loop of its own
}

QAccessibleInterface* Field(MainPart& panel) { return QAccessible::queryAccessibleInterface(panel.Grid1()); }

std::string NameOf(QAccessibleInterface* node) {
    return node ? node->text(QAccessible::Name).toStdString() : std::string("<none>");
}

// A new field whose cursor cell (row 4, column 5) has the focus, and the accessibility events
// from then on; the test is skipped where those events cannot be seen.
class FocusedField : public ::testing::Test {
protected:
    void SetUp() override {
        NewField(panel);
        Focus(panel);
        log.emplace();
        if (!EventLog::Works()) GTEST_SKIP() << "Qt's platform accessibility cannot be switched on here";
    }
    MainPart panel;
    std::optional<EventLog> log;
};

}  // namespace

// The field is a table of Rows x Cols cells in tile-id order; each cell knows its row and column
// and the field's focus child is the cursor tile.
TEST(FieldAccessibility, FieldIsATableOfOneCellPerTile) {
    MainPart panel;
    NewField(panel);
    QAccessibleInterface* field = Field(panel);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->role(), QAccessible::Table);
    EXPECT_EQ(NameOf(field), "Playing field");
    ASSERT_NE(field->tableInterface(), nullptr);
    EXPECT_EQ(field->tableInterface()->rowCount(), 8);
    EXPECT_EQ(field->tableInterface()->columnCount(), 10);
    EXPECT_EQ(field->childCount(), 80);

    QAccessibleInterface* cell = field->tableInterface()->cellAt(2, 6);  // row 3, column 7: tile 27
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell, field->child(26));
    EXPECT_EQ(field->indexOfChild(cell), 26);
    EXPECT_EQ(cell->parent(), field);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(NameOf(cell), "Row 3, column 7, covered");
    ASSERT_NE(cell->tableCellInterface(), nullptr);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 2);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 6);
    EXPECT_EQ(field->tableInterface()->cellAt(8, 0), nullptr);
    EXPECT_EQ(field->child(80), nullptr);

    // The centre of 8 x 10 is row 4, column 5: tile 35.
    EXPECT_EQ(NameOf(field->focusChild()), "Row 4, column 5, covered");

    // A smaller field: the cells past its end are gone, the others read the new tiles.
    QAccessibleInterface* last = field->child(79);
    panel.Grid1()->setFixedBombs(std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    panel.BuildGrid(8, 8, 10);
    EXPECT_EQ(field->childCount(), 64);
    EXPECT_FALSE(last->isValid());
    EXPECT_EQ(field->indexOfChild(last), -1);
    EXPECT_EQ(NameOf(field->tableInterface()->cellAt(7, 7)), "Row 8, column 8, covered");
    EXPECT_EQ(NameOf(field->focusChild()), "Row 4, column 4, covered");
}

// Every look of a tile, in words.
TEST(FieldAccessibility, CellNamesSayWhatATileShows) {
    MainPart panel;
    NewField(panel);     // bombs down column 6 and on tile 80
    Click(panel, 1, 1);  // floods the left part: tile 1 empty, tile 5 shows 2
    Click(panel, 7, 2);  // a flag on a safe tile
    Click(panel, 8, 2);  // a question mark
    Click(panel, 8, 2);
    QAccessibleInterface* field = Field(panel);
    auto name = [field](int tile) { return NameOf(field->child(tile - 1)); };
    EXPECT_EQ(name(1), "Row 1, column 1, empty");
    EXPECT_EQ(name(5), "Row 1, column 5, 2 bombs around");
    EXPECT_EQ(name(15), "Row 2, column 5, 3 bombs around");
    EXPECT_EQ(name(7), "Row 1, column 7, flagged");
    EXPECT_EQ(name(8), "Row 1, column 8, question mark");
    EXPECT_EQ(name(9), "Row 1, column 9, covered");

    Press(panel, 9, 1);  // the pressed look of a covered tile still reads covered
    EXPECT_EQ(name(9), "Row 1, column 9, covered");
    Release(panel, 9, 1);
    EXPECT_EQ(name(9), "Row 1, column 9, empty");

    Click(panel, 80, 1);  // the loss
    EXPECT_EQ(name(80), "Row 8, column 10, exploded bomb");
    EXPECT_EQ(name(6), "Row 1, column 6, bomb");
    EXPECT_EQ(name(7), "Row 1, column 7, wrong flag");
    EXPECT_EQ(name(70), "Row 7, column 10, 1 bomb around");
}

// Moving the cursor focuses its cell; a change of the cursor tile's name is announced once per
// change (the pressed look is none), and other tiles changing announce nothing.
TEST_F(FocusedField, CursorGivesFocusAndItsTileAnnouncesItsChanges) {
    EventLog& events = *log;
    Key(panel, Qt::Key_Home);
    Key(panel, Qt::Key_Right);
    Key(panel, Qt::Key_F);
    Key(panel, Qt::Key_F);
    Key(panel, Qt::Key_F);
    EXPECT_EQ(events.TakeTiles(),
              (std::vector<std::string>{
                  "Focus Row 4, column 1, covered", "Focus Row 4, column 2, covered",
                  "NameChanged Row 4, column 2, flagged", "Said flagged | Row 4, column 2, flagged",
                  "NameChanged Row 4, column 2, question mark",
                  "Said question mark | Row 4, column 2, question mark",
                  "NameChanged Row 4, column 2, covered", "Said covered | Row 4, column 2, covered"}));

    Key(panel, Qt::Key_End);
    Key(panel, Qt::Key_End);  // already at the end of the row: no move, no event
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(panel.Grid1(), &press);
    EXPECT_EQ(events.TakeTiles(), std::vector<std::string>{"Focus Row 4, column 10, covered"});
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(panel.Grid1(), &release);  // floods the right part of the field
    EXPECT_EQ(events.TakeTiles(),
              (std::vector<std::string>{"NameChanged Row 4, column 10, empty",
                                        "Said empty, 31 tiles opened | Row 4, column 10, empty"}));

    // A mouse press moves the cursor too; its focus goes out after the turn of the click.
    Click(panel, 1, 2);
    EXPECT_EQ(events.TakeTiles(), (std::vector<std::string>{"NameChanged Row 1, column 1, flagged",
                                                            "Focus Row 1, column 1, flagged. flagged"}));
}

// A tool that starts listening in the middle of a game hears changes of the cursor tile against
// what the tile showed before it listened, and a new field focuses its centre.
TEST(FieldAccessibility, AToolListeningLateHearsChangesFromWhatTheTileShows) {
    MainPart panel;
    NewField(panel);  // the cursor on row 4, column 5
    Focus(panel);
    Key(panel, Qt::Key_End);  // on to row 4, column 10
    Key(panel, Qt::Key_F);    // flagged while no tool listens
    EventLog events;
    if (!EventLog::Works()) GTEST_SKIP() << "Qt's platform accessibility cannot be switched on here";
    Key(panel, Qt::Key_Space);  // a left click on the flag changes nothing
    EXPECT_EQ(events.TakeTiles(), std::vector<std::string>{});
    Key(panel, Qt::Key_F);
    EXPECT_EQ(events.TakeTiles(),
              (std::vector<std::string>{"NameChanged Row 4, column 10, question mark",
                                        "Said question mark | Row 4, column 10, question mark"}));
    panel.BuildGrid();
    const std::vector<std::string> built = events.TakeTiles();
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(built.back(), "Focus Row 4, column 5, covered");
}

// The face announces the end of a game through its name.
TEST(FieldAccessibility, TheFaceNamesTheWinAndTheLoss) {
    struct Case {
        int ticks;
        const char* name;
    };
    for (const Case& c : {Case{42, "You won in 42 seconds"}, Case{1, "You won in 1 second"}}) {
        MainPart panel;
        // 8 x 8, one bomb in the corner: tile 28 floods everything else.
        panel.Grid1()->setFixedBombs(std::vector<int16_t>{64});
        panel.BuildGrid(8, 8, 1);
        Press(panel, 28, 1);
        for (int i = 0; i < c.ticks; ++i) panel.TopPart1()->cntTimer()->Timer1()->Fire();
        EventLog events;
        Release(panel, 28, 1);
        EXPECT_TRUE(Tree(&panel).count(c.name)) << Find(&panel, "You");
        const std::vector<std::string> seen = events.Take();
        if (EventLog::Works()) {
            EXPECT_NE(std::find(seen.begin(), seen.end(), std::string("NameChanged ") + c.name), seen.end());
        }
    }
    MainPart panel;
    NewField(panel);
    Click(panel, 6, 1);
    EXPECT_TRUE(Tree(&panel).count("You lost"));
    ClickFace(panel);
    EXPECT_TRUE(Tree(&panel).count("New game"));
    EXPECT_FALSE(Tree(&panel).count("You lost"));
}

// Announced texts are said once, together per turn, as an insertion into the cursor cell's text;
// while the field lacks the focus they wait, and are read with the cell, after the field's own
// focus news, when it has the focus again. Said news leaves the cell when the cursor moves or
// the focus goes.
TEST_F(FocusedField, AnnouncedTextsAreSaidOnceOnTheCursorCell) {
    EventLog& events = *log;
    panel.Announce(QStringLiteral("one"));
    panel.Announce(QString());  // nothing to say
    panel.Announce(QStringLiteral("two"));
    EXPECT_EQ(events.Take(), std::vector<std::string>{"Said one two | Row 4, column 5, covered"});
    EXPECT_EQ(playfield::CellText(*panel.Grid1(), 35).toStdString(), "Row 4, column 5, covered. one two");
    Key(panel, Qt::Key_Right);
    EXPECT_EQ(events.TakeTiles(), std::vector<std::string>{"Focus Row 4, column 6, covered"});
    EXPECT_EQ(playfield::CellText(*panel.Grid1(), 35).toStdString(), "Row 4, column 5, covered");

    QWidget other;  // another window takes the focus, as a dialog does
    other.show();
    QApplication::setActiveWindow(&other);
    panel.Announce(QStringLiteral("later"));
    EXPECT_EQ(events.TakeTiles(), std::vector<std::string>{});
    QApplication::setActiveWindow(&panel);
    const std::vector<std::string> back = events.Take();
    ASSERT_GE(back.size(), 2u);
    EXPECT_EQ(back[back.size() - 2], "Focus Playing field");
    EXPECT_EQ(back.back(), "Focus Row 4, column 6, covered. later");

    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(&panel);
    EXPECT_EQ(events.TakeTiles(), std::vector<std::string>{"Focus Row 4, column 6, covered"});
}

// What each move says, once: the texts the field said ("Said"), in order, for one action after
// its set-up, on the 8 x 10 field with bombs down column 6 and on tile 80.
TEST(FieldAccessibility, EveryMoveSaysWhatItDid) {
    struct Case {
        const char* what;
        std::function<void(MainPart&)> setUp;
        std::function<void(MainPart&)> action;
        std::vector<std::string> said;
    };
    // A press and its release in turns of their own, as the window system delivers them.
    const auto tap = [](MainPart& p, int tile, int16_t button, int16_t shift = 0) {
        p.Grid1()->imgCell_MouseDown(tile, button, shift, 0, 0);
        QCoreApplication::processEvents();
        p.Grid1()->imgCell_MouseUp(tile, button, shift, 0, 0);
    };
    const auto chord = [tap](MainPart& p, int tile) { tap(p, tile, 1, 1); };
    const auto nothing = [](MainPart&) {};
    const std::vector<Case> cases{
        {"a number", nothing, [tap](MainPart& p) { tap(p, 7, 1); }, {"2"}},
        {"a region", nothing, [tap](MainPart& p) { tap(p, 1, 1); }, {"empty, 40 tiles opened"}},
        {"an uncovered tile again",
         [](MainPart& p) { Click(p, 1, 1); },
         [](MainPart& p) { Click(p, 1, 1); },
         {}},
        {"the right button on an uncovered tile",
         [](MainPart& p) { Click(p, 1, 1); },
         [](MainPart& p) { Click(p, 1, 2); },
         {}},
        {"the left button on a flag",
         [](MainPart& p) { Click(p, 7, 2); },
         [](MainPart& p) { Click(p, 7, 1); },
         {}},
        {"a chord that opens",
         [](MainPart& p) { Click(p, 5, 1), Click(p, 6, 2), Click(p, 16, 2); },
         [chord](MainPart& p) { chord(p, 5); },
         {"chord: 39 tiles opened"}},
        {"a chord with one tile",
         [](MainPart& p) { Click(p, 1, 1), Click(p, 6, 2), Click(p, 16, 2); },
         [chord](MainPart& p) { chord(p, 15); },
         {"chord: nothing to open"}},
        {"a chord without its flags",
         [](MainPart& p) { Click(p, 5, 1); },
         [chord](MainPart& p) { chord(p, 5); },
         {"chord: nothing to open"}},
        {"the hint", nothing, [](MainPart& p) { p.Hint(0); }, {"hint: row 1, column 1"}},
        {"the strip key",
         [](MainPart& p) { Click(p, 7, 2); },
         [](MainPart& p) { QTest::keyClick(p.Grid1(), Qt::Key_B); },
         {"Bombs left: 8, time: 0 seconds"}},
        {"the strip key after a second",
         [](MainPart& p) { p.TopPart1()->cntTimer()->setValue(1); },
         [](MainPart& p) { QTest::keyClick(p.Grid1(), Qt::Key_B); },
         {"Bombs left: 9, time: 1 second"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainPart panel;
        NewField(panel);
        Focus(panel);
        c.setUp(panel);
        EventLog events;
        if (!EventLog::Works()) GTEST_SKIP() << "Qt's platform accessibility cannot be switched on here";
        events.Take();
        c.action(panel);
        std::vector<std::string> said;
        for (const std::string& event : events.Take())
            if (event.rfind("Said ", 0) == 0) said.push_back(event.substr(5, event.find(" | ") - 5));
        EXPECT_EQ(said, c.said);
    }
}

// A loss is said by the game panel, with the time the timer shows.
TEST(FieldAccessibility, ALossSaysTheTime) {
    for (const auto& [ticks, said] :
         {std::pair{0, "Bomb! You lost after 0 seconds"}, std::pair{1, "Bomb! You lost after 1 second"}}) {
        MainPart panel;
        NewField(panel);
        panel.StartTimer();
        for (int i = 0; i < ticks; ++i) panel.TopPart1()->cntTimer()->Timer1()->Fire();
        Click(panel, 6, 1);
        EXPECT_EQ(panel.Grid1()->LastNews().toStdString(), said);
    }
}

// A finished field stays where the player is: the panel holds the focus for it, the loss is said
// on the cursor cell, and arrows still move over the field and read it without changing it.
TEST_F(FocusedField, AFinishedFieldKeepsTheFocusAndStaysReadable) {
    EventLog& events = *log;
    Key(panel, Qt::Key_Right);  // row 4, column 6: a bomb
    events.Take();
    Key(panel, Qt::Key_Space);
    EXPECT_FALSE(panel.Grid1()->Enabled());
    EXPECT_EQ(QApplication::focusWidget(), &panel);
    EXPECT_EQ(
        events.TakeTiles(),
        (std::vector<std::string>{"NameChanged Row 4, column 6, exploded bomb",
                                  "Focus Row 4, column 6, exploded bomb. Bomb! You lost after 0 seconds",
                                  "Said Bomb! You lost after 0 seconds | Row 4, column 6, exploded bomb"}));
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(&panel, &left);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(&panel, &space);
    EXPECT_EQ(events.TakeTiles(), std::vector<std::string>{"Focus Row 4, column 5, covered"});
}

// Qt tells a list's current line before the list's own focus, and Orca then reads only "list";
// a list that reads its current line on focus tells the line again after the list.
TEST(ListAccessibility, TheCurrentLineIsToldAfterTheListTakesTheFocus) {
    QWidget window;
    auto* before = new QPushButton(QStringLiteral("OK"), &window);
    auto* list = new QListWidget(&window);
    list->setAccessibleName(QStringLiteral("Sizes"));
    list->addItems({QStringLiteral("Beginner"), QStringLiteral("Expert")});
    list->move(0, 40);
    surface::ReadCurrentItemOnFocus(list);
    window.show();
    QApplication::setActiveWindow(&window);
    before->setFocus();
    EventLog events;
    if (!EventLog::Works()) GTEST_SKIP() << "Qt's platform accessibility cannot be switched on here";
    (void)events.Take();  // the button's focus

    // No current line yet: Qt makes the first one current as the list takes the focus.
    list->setFocus(Qt::TabFocusReason);
    std::vector<std::string> told = events.Take();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), "Focus Beginner");
    EXPECT_NE(std::find(told.begin(), told.end(), "Focus Sizes"), told.end());

    list->setCurrentRow(1);
    before->setFocus();
    (void)events.Take();
    list->setFocus(Qt::TabFocusReason);
    told = events.Take();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), "Focus Expert");
}
