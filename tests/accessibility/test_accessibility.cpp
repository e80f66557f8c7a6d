// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// What a screen reader finds in the game panel: the face button, the two counters and the field
// carry names and descriptions, reachable through the accessibility tree, and they follow the
// game as it changes.
#include "cgrid.h"
#include "counter.h"
#include "grid.h"
#include "mainpart.h"
#include "ticktimer.h"
#include "toppart.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <gtest/gtest.h>

#include <map>
#include <string>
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
         "Time: 3 seconds", "8 by 10 tiles, 9 bombs, game over"},
        {"a new game from the face", [](MainPart& p) { ClickFace(p); }, "Playing", "Bombs left: 9",
         "Time: 0 seconds", "8 by 10 tiles, 9 bombs"},
        {"every safe tile uncovered",
         [](MainPart& p) {
             Click(p, 1, 1);
             for (int tile : {7,  8,  9,  10, 17, 18, 19, 20, 27, 28, 29, 30, 37, 38, 39, 40,
                              47, 48, 49, 50, 57, 58, 59, 60, 67, 68, 69, 70, 77, 78, 79})
                 if (p.Grid1()->Enabled()) Click(p, tile, 1);
         },
         "Won", "Bombs left: 9", "Time: 0 seconds", "8 by 10 tiles, 9 bombs, game over"},
    };
    MainPart panel;
    NewField(panel);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(panel);
        const auto tree = Tree(&panel);
        ASSERT_TRUE(tree.count("New game"));
        EXPECT_EQ(tree.at("New game"), step.face);
        EXPECT_TRUE(tree.count(step.bombs)) << Find(&panel, "Bombs");
        EXPECT_TRUE(tree.count(step.time)) << Find(&panel, "Time");
        ASSERT_TRUE(tree.count("Playing field"));
        EXPECT_EQ(tree.at("Playing field"), step.field);
    }
}

}  // namespace
