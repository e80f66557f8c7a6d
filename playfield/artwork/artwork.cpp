// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "artwork.h"

namespace artwork {

const std::vector<int>& PictureIds() {
    static const std::vector<int> ids = [] {
        std::vector<int> all;
        for (int id = 101; id <= 111; ++id) all.push_back(id);
        for (int id = 201; id <= 208; ++id) all.push_back(id);
        for (int id = 301; id <= 308; ++id) all.push_back(id);
        for (int id = 401; id <= 405; ++id) all.push_back(id);
        return all;
    }();
    return ids;
}

QSize PictureSize(int id) {
    if (id >= 101 && id <= 111) return {13, 23};
    if (id >= 201 && id <= 208) return {16, 16};
    if (id >= 301 && id <= 308) return {16, 16};
    if (id >= 401 && id <= 405) return {26, 26};
    return {};
}

}  // namespace artwork
