// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The ids of the artwork set and the size of each picture.
#pragma once

#include <QSize>

#include <vector>

namespace artwork {

// Every picture id of the set (pictureids.h names them) in ascending order: the counter glyphs
// 101-111, the tile states 201-208, the neighbour numbers 301-308 and the faces 401-405.
const std::vector<int>& PictureIds();

// The size in pixels of the picture with this id, or an empty size when the set has no such id.
QSize PictureSize(int id);

// The sizes of the program icon: ":/pictures/icon.xpm" is 32 x 32, ":/pictures/icon16.xpm" the
// same design redrawn for 16 x 16.
inline constexpr int kIconSize = 32;
inline constexpr int kSmallIconSize = 16;

}  // namespace artwork
