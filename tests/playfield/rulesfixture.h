// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// A small field for rule tests: bombs placed from a picture of the board, an owner that records
// what the rules do, and the shown pictures read back as text.
#pragma once

#include "pictures.h"
#include "tilerules.h"

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Records every call the rules make of their owner, one line each, in order.
class Recorder : public playfield::TileRulesOwner {
public:
    void PictureChanged(int16_t TileID, int16_t Picture) override {
        if (logPictures) log.push_back("pic " + std::to_string(TileID) + " " + std::to_string(Picture));
    }
    bool IsEnabled() const override { return enabled; }
    void SetEnabled(bool New_Enabled) override {
        enabled = New_Enabled;
        log.push_back(std::string("enabled ") + (New_Enabled ? "1" : "0"));
    }
    void SetPointer(int Shape) override {
        pointer = Shape;
        log.push_back("pointer " + std::to_string(Shape));
    }
    void RaiseGridEvent(int32_t TileID, int32_t GridEvents) override {
        log.push_back("GridEvent " + std::to_string(TileID) + " " + std::to_string(GridEvents));
        if (onGridEvent) onGridEvent(GridEvents);
    }
    void RaiseMouseDown(int32_t TileID, int16_t Button, int16_t Shift, float, float) override {
        log.push_back("MouseDown " + std::to_string(TileID) + " " + std::to_string(Button) + " " +
                      std::to_string(Shift));
    }
    void RaiseMouseUp(int32_t TileID, int16_t Button, int16_t Shift, float, float) override {
        log.push_back("MouseUp " + std::to_string(TileID) + " " + std::to_string(Button) + " " +
                      std::to_string(Shift));
        if (onMouseUp) onMouseUp(TileID);
    }
    void Flash(int16_t TileID) override {
        log.push_back("flash " + std::to_string(TileID) + " pointer " + std::to_string(pointer));
        if (onFlash) onFlash(TileID);
    }

    std::vector<std::string> log;
    bool logPictures = false;
    bool enabled = true;
    int pointer = 0;
    std::function<void(int32_t)> onMouseUp;
    std::function<void(int32_t)> onGridEvent;  // given the event code
    std::function<void(int16_t)> onFlash;
};

// One character per picture (see pictures.h).
inline char Glyph(int16_t picture) { return TileGlyph(picture); }

// A field whose bombs stand where the picture has '*' (every other character is a tile without a
// bomb). Tile ids run row by row from 1, as on the board.
struct Field {
    explicit Field(const std::vector<std::string>& picture)
        : rows(static_cast<int>(picture.size())), cols(static_cast<int>(picture.at(0).size())) {
        std::vector<int16_t> bombs;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (picture[r][c] == '*') bombs.push_back(static_cast<int16_t>(r * cols + c + 1));
        rules.setFixedBombs(bombs);
        rules.NewField(rows, cols, static_cast<int32_t>(bombs.size()));
        owner.enabled = true;
    }

    int16_t Id(int row, int col) const { return static_cast<int16_t>((row - 1) * cols + col); }
    void Down(int16_t id, int16_t button = 1, int16_t shift = 0) { rules.MouseDown(id, button, shift, 0, 0); }
    void Up(int16_t id, int16_t button = 1, int16_t shift = 0) { rules.MouseUp(id, button, shift, 0, 0); }
    void Click(int16_t id) {
        Down(id);
        Up(id);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> text(static_cast<size_t>(rows), std::string(static_cast<size_t>(cols), ' '));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) text[r][c] = Glyph(rules.ShownPicture(r * cols + c + 1));
        return text;
    }

    int rows;
    int cols;
    Recorder owner;
    playfield::TileRules rules{owner};
};

}  // namespace testing_support
