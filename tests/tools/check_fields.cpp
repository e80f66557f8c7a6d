// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Reads the lines fusefield-fields prints and checks each as a logic field of the given size and
// start: ROWS COLS BOMBS ROW,COL [SKIP] on the command line, the lines on standard input. Every
// field must hold BOMBS distinct ids in range, none on the start tile or its neighbours, and be
// won from the start by the independent checker; the fields numbered in SKIP (a comma-separated
// list, counting from 1) are the ordinary fallbacks the tool reported, checked for the free
// opening only. Prints one line per fault; exit status 1 on any.

#include "guessfree.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::cerr << "usage: check_fields ROWS COLS BOMBS ROW,COL [SKIP] < fields\n";
        return 2;
    }
    std::vector<int> skip;
    if (argc == 6) {
        std::istringstream list(argv[5]);
        for (std::string item; std::getline(list, item, ',');) skip.push_back(std::stoi(item));
    }
    const int32_t rows = std::stoi(argv[1]);
    const int32_t cols = std::stoi(argv[2]);
    const int32_t bombs = std::stoi(argv[3]);
    const std::string start(argv[4]);
    const int32_t at = (std::stoi(start.substr(0, start.find(','))) - 1) * cols +
                       std::stoi(start.substr(start.find(',') + 1)) - 1;
    std::string line;
    int faults = 0;
    int fields = 0;
    while (std::getline(std::cin, line)) {
        ++fields;
        const size_t hash = line.find(" # ");
        std::istringstream ids(line.substr(0, hash));
        std::vector<bool> bomb(static_cast<size_t>(rows * cols), false);
        int32_t count = 0;
        bool fine = hash != std::string::npos;
        for (int32_t id = 0; ids >> id;) {
            fine = fine && id >= 1 && id <= rows * cols && !bomb[static_cast<size_t>(id - 1)];
            if (fine) bomb[static_cast<size_t>(id - 1)] = true;
            ++count;
        }
        fine = fine && count == bombs && !bomb[static_cast<size_t>(at)];
        for (int32_t x : guessfree::Around(rows, cols, at)) fine = fine && !bomb[static_cast<size_t>(x)];
        if (!fine) {
            std::cout << "field " << fields << ": not a field of this size with a free opening: " << line
                      << '\n';
            ++faults;
        } else if (std::find(skip.begin(), skip.end(), fields) == skip.end() &&
                   !guessfree::CheckerWins(rows, cols, bomb, at)) {
            std::cout << "field " << fields << ": needs a guess from " << start << ": " << line << '\n';
            ++faults;
        }
    }
    std::cout << fields << " fields, " << faults << " faults\n";
    return faults == 0 && fields > 0 ? 0 : 1;
}
