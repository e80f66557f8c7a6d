// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// fusefield-scenario: plays a scenario on the real game panel (its status strip and playfield),
// headless, and prints what they raise and show. Reads the file named as its argument, or
// standard input.
//
// One command a line; `#` starts a comment and blank lines are skipped:
//   field R C ID...       a new game through the panel, as BuildGrid(R, C, number of ids) does,
//                         with the bombs on exactly those tile ids
//   down ID BUTTON SHIFT  a press reported by tile element ID at (0, 0)
//   up ID BUTTON SHIFT    a release reported by tile element ID (no click follows)
//   click ID              a click reported by tile element ID
//   key NAME [down|up]    the key NAME, spelt as QKeySequence spells it (Right, Ctrl+Home, Space,
//                         Shift+Space, Enter (the keypad's), F, Menu), sent to the playfield as
//                         the window system sends it: its press with `down`, its release with
//                         `up`, both without either
//   focus                 "focus NAME": the accessible name of the tile cell the playfield gives
//                         assistive tools as focused (the cursor tile), or "focus none"
//   hint 0 | hint 1       the panel's Hint with DoHint false (the flash) or true (uncover); either
//                         costs a second on the timer
//   face                  a press, a release and a click of button 1 on the face
//   facedown | faceup     a press or a release of button 1 on the face, without a click
//   tick N                N ticks of the timer's one-second tick source, one at a time, each
//                         delivered only while that source is switched on
//   snap FILE             writes the panel, rendered at scale 1 with everything it paints, as PNG
//   wait MS               a pause of MS milliseconds (0 .. 86400000) between the moves of a
//                         recorded game; headless it does nothing
//   show                  "state enabled=E flagged=F questioned=Q exposed=X size=WxH bombs=B
//                         timer=T timer_on=O face=F panel=WxH" (size the playfield's, B and T the
//                         two counters' values, O 1 while the timer runs, F the face picture id,
//                         panel the panel's size), then one "row" line per field row with the
//                         picture id each tile shows; once a key or focus command has run, the
//                         state line also holds "cursor=ID cursor_shown=S" after size (ID the
//                         cursor tile, S 1 while the cursor is drawn)
// Reports do not reach a disabled field. Every event raised while the commands run is printed
// as it is raised: the playfield's as "grid GridEvent TILE CODE", "grid MouseDown TILE BUTTON
// SHIFT", "grid MouseUp TILE BUTTON SHIFT", "grid Resize", "grid Click"; the panel's, as it
// raises them to its owner, as "panel GridEvent TILE CODE", "panel Resize", "panel TimerEvent
// CODE". The panel hears the playfield's events first, so where it passes one on, its line comes
// before the playfield's. An unknown or malformed line, or a command the panel refuses, stops
// the run with "line N: why: text" on standard error and exit status 2.
#include "mainpart.h"
#include "panelrunner.h"

#include <QApplication>

#include <cstdlib>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    if (argc > 2) {
        std::cerr << "usage: fusefield-scenario [FILE]\n";
        return 2;
    }
    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1]);
        if (!file) {
            std::cerr << "cannot read " << argv[1] << '\n';
            return 2;
        }
    }
    std::istream& in = argc == 2 ? static_cast<std::istream&>(file) : std::cin;

    MainPart panel;
    scenario::PanelRunner runner(panel, std::cout);
    return runner.Run(in, std::cerr);
}
