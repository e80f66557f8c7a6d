// fusefield-scenario: plays a scenario on the real playfield control, headless, and prints what
// it raises and shows. Reads the file named as its argument, or standard input.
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
