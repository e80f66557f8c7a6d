// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "artwork.h"

#include "pictureids.h"

namespace artwork {

namespace {

// The ranges of the set, each of pictures of one size.
struct Range {
    int first;
    int last;
    int width;
    int height;
};

constexpr Range kRanges[] = {
    {digit::kZero, digit::kMinus, digit::kWidth, digit::kHeight},
    {tile::kCovered, tile::kPressedQuestion, tile::kSize, tile::kSize},
    {tile::kNumberBase + 1, tile::kLastNumber, tile::kSize, tile::kSize},
    {face::kSmile, face::kLost, face::kSize, face::kSize},
};

}  // namespace

const std::vector<int>& PictureIds() {
    static const std::vector<int> ids = [] {
        std::vector<int> all;
        for (const Range& range : kRanges)
            for (int id = range.first; id <= range.last; ++id) all.push_back(id);
        return all;
    }();
    return ids;
}

QSize PictureSize(int id) {
    for (const Range& range : kRanges)
        if (id >= range.first && id <= range.last) return {range.width, range.height};
    return {};
}

}  // namespace artwork
