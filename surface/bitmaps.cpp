// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "bitmaps.h"

#include <QFile>
#include <QString>

#include <string>
#include <unordered_map>

namespace surface {

UnknownPictureError::UnknownPictureError(int id)
    : std::invalid_argument("no picture with id " + std::to_string(id)), m_id(id) {}

namespace {

QString PicturePath(int id) { return QStringLiteral(":/pictures/%1.xpm").arg(id); }

// The stores hand out references that picture elements keep for their whole life, so they are
// node-based maps, whose entries stay in place however many pictures are added (QHash moves its
// entries as it grows).
std::unordered_map<int, QPixmap>& Cache() {
    static std::unordered_map<int, QPixmap> cache;
    return cache;
}

}  // namespace

bool HasBitmap(int id) { return Cache().count(id) != 0 || QFile::exists(PicturePath(id)); }

bool AddBitmap(int id, const QPixmap& picture) {
    if (HasBitmap(id)) return false;
    Cache().emplace(id, picture);
    return true;
}

const QPixmap& LoadBitmap(int id) {
    auto& cache = Cache();
    auto it = cache.find(id);
    if (it != cache.end()) return it->second;
    const QString path = PicturePath(id);
    QPixmap pixmap;
    if (!QFile::exists(path) || !pixmap.load(path, "XPM")) throw UnknownPictureError(id);
    return cache.emplace(id, pixmap).first->second;
}

const QImage& LoadBitmapImage(int id) {
    static std::unordered_map<int, QImage> images;
    auto it = images.find(id);
    if (it != images.end()) return it->second;
    return images.emplace(id, LoadBitmap(id).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied))
        .first->second;
}

QPixmap ProgramIconPixmap() {
    QPixmap pixmap;
    pixmap.load(QStringLiteral(":/pictures/icon.xpm"), "XPM");
    return pixmap;
}

QIcon ProgramIcon() {
    const QPixmap pixmap = ProgramIconPixmap();
    if (pixmap.isNull()) return QIcon();
    QIcon icon(pixmap);
    // The same design redrawn for 16 x 16, so that title bars and task lists stay crisp.
    QPixmap small;
    if (small.load(QStringLiteral(":/pictures/icon16.xpm"), "XPM")) icon.addPixmap(small);
    return icon;
}

}  // namespace surface
