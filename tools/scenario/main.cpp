// fusefield-scenario: plays a scenario on the real playfield control, headless, and prints what
// it raises and shows. Reads the file named as its argument, or standard input.
//
// One command a line; `#` starts a comment and blank lines are skipped:
//   field R C ID...       Rows R, Cols C, Bombs = the number of ids, then DrawGrid with the
//                         bombs on exactly those tile ids
//   down ID BUTTON SHIFT  a press reported by tile element ID at (0, 0)
//   up ID BUTTON SHIFT    a release reported by tile element ID (no click follows)
//   click ID              a click reported by tile element ID
//   hint 0 | hint 1       Hint with DoHint false (the flash) or true (uncover)
//   show                  "state enabled=E flagged=F questioned=Q exposed=X size=WxH", then one
//                         "row" line per field row with the picture id each tile shows
// Reports do not reach a disabled field. Every event raised while the commands run is printed
// as it is raised: "grid GridEvent TILE CODE", "grid MouseDown TILE BUTTON SHIFT",
// "grid MouseUp TILE BUTTON SHIFT", "grid Resize", "grid Click". An unknown or malformed line,
// or a command the control refuses, stops the run with "line N: why: text" on standard error
// and exit status 2.
#include "grid.h"
#include "scenariorunner.h"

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

    Grid grid;
    grid.InitProperties();
    scenario::ScenarioRunner runner(grid, std::cout);
    return runner.Run(in, std::cerr);
}
