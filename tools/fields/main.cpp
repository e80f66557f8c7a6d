// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// fusefield-fields: prints fields as the game makes them, one line a field: the bomb tile ids
// (1 = top left, row by row) separated by spaces, then " # " and the microseconds it took.
//
//   fusefield-fields --rows R --cols C --bombs B [--logic --start ROW,COL] [--count N] [--seed S]
//
// Without --logic a field is the board's own draw; with it, the logic field the game lays out
// when the first press uncovers tile ROW,COL, under the game's time limit; when none comes in
// time the game plays an ordinary field, and so does the tool, saying so on standard error. A
// bad argument prints one line on standard error and exits with status 2.

#include "cgrid.h"
#include "checked.h"
#include "clogicfield.h"

#include <chrono>
#include <cstdint>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Arguments {
    int32_t rows = 0, cols = 0, bombs = 0;
    std::optional<int32_t> start;  // tile id
    int64_t count = 1;
    std::optional<uint64_t> seed;
};

struct BadArgument : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int64_t Number(const std::string& name, const std::string& text, int64_t low, int64_t high) {
    size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(text, &used, 10);
    } catch (const std::exception&) {
        used = 0;
    }
    if (text.empty() || used != text.size() || text[0] == '+' || text[0] == ' ')
        throw BadArgument(name + " needs a whole number, not \"" + text + "\"");
    if (value < low || value > high)
        throw BadArgument(name + " must be from " + std::to_string(low) + " to " + std::to_string(high));
    return value;
}

std::map<std::string, std::string> Options(int argc, char** argv) {
    std::map<std::string, std::string> out;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        const bool valued = name == "--rows" || name == "--cols" || name == "--bombs" || name == "--start" ||
                            name == "--count" || name == "--seed";
        if (!valued && name != "--logic") throw BadArgument("unknown argument \"" + name + "\"");
        if (out.count(name) != 0) throw BadArgument(name + " given twice");
        if (valued && i + 1 >= argc) throw BadArgument(name + " needs a value");
        out[name] = valued ? argv[++i] : "";
    }
    return out;
}

Arguments Parse(int argc, char** argv) {
    const auto options = Options(argc, argv);
    for (const char* needed : {"--rows", "--cols", "--bombs"}) {
        if (options.count(needed) == 0) throw BadArgument(std::string(needed) + " is missing");
    }
    if (options.count("--logic") != options.count("--start"))
        throw BadArgument("--logic and --start go together");
    Arguments a;
    a.rows = static_cast<int32_t>(Number("--rows", options.at("--rows"), 2, cGrid::kMaxTiles / 2));
    a.cols = static_cast<int32_t>(Number("--cols", options.at("--cols"), 2, cGrid::kMaxTiles / 2));
    if (int64_t{a.rows} * a.cols > cGrid::kMaxTiles)
        throw BadArgument("a field holds at most " + std::to_string(cGrid::kMaxTiles) + " tiles");
    a.bombs = static_cast<int32_t>(Number("--bombs", options.at("--bombs"), 1, a.rows * a.cols - 1));
    if (options.count("--count") != 0) a.count = Number("--count", options.at("--count"), 1, 1'000'000'000);
    if (options.count("--seed") != 0)
        a.seed = static_cast<uint64_t>(Number("--seed", options.at("--seed"), 0, INT64_MAX));
    if (options.count("--start") != 0) {
        const std::string& text = options.at("--start");
        const size_t comma = text.find(',');
        if (comma == std::string::npos) throw BadArgument("--start needs ROW,COL, not \"" + text + "\"");
        const auto row = Number("--start row", text.substr(0, comma), 1, a.rows);
        const auto col = Number("--start column", text.substr(comma + 1), 1, a.cols);
        a.start = static_cast<int32_t>((row - 1) * a.cols + col);
    }
    return a;
}

std::vector<int16_t> BoardDraw(const Arguments& a, std::mt19937_64& random) {
    cGrid grid;
    grid.setSeed(static_cast<uint32_t>(random()));
    grid.Initialize(a.rows, a.cols, a.bombs);
    std::vector<int16_t> ids;
    for (const cCell& cell : grid) {
        if (fuse::IsSet(cell.Bomb())) ids.push_back(cell.ID());
    }
    return ids;
}

// One field as the game makes it; `fellBack` tells when a logic field did not come in time.
std::vector<int16_t> Field(const Arguments& a, std::mt19937_64& random, bool& fellBack) {
    fellBack = false;
    if (!a.start) return BoardDraw(a, random);
    const auto deadline = std::chrono::steady_clock::now() + logicfield::kTimeLimit;
    if (auto ids = logicfield::Make(a.rows, a.cols, a.bombs, *a.start, random, deadline)) return *ids;
    fellBack = true;
    return logicfield::Ordinary(a.rows, a.cols, a.bombs, *a.start, random);
}

}  // namespace

int main(int argc, char** argv) {
    Arguments a;
    try {
        a = Parse(argc, argv);
    } catch (const BadArgument& e) {
        std::cerr << "fusefield-fields: " << e.what() << '\n';
        return 2;
    }
    std::mt19937_64 random(a.seed ? *a.seed
                                  : (uint64_t{std::random_device{}()} << 32) ^ std::random_device{}());
    for (int64_t n = 0; n < a.count; ++n) {
        const auto began = std::chrono::steady_clock::now();
        bool fellBack = false;
        const std::vector<int16_t> ids = Field(a, random, fellBack);
        const auto took = std::chrono::steady_clock::now() - began;
        for (size_t i = 0; i < ids.size(); ++i) std::cout << (i == 0 ? "" : " ") << ids[i];
        std::cout << " # " << std::chrono::duration_cast<std::chrono::microseconds>(took).count() << '\n';
        if (fellBack)
            std::cerr << "fusefield-fields: field " << n + 1 << ": no logic field in time, an ordinary one\n";
    }
    return 0;
}
