// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "bitmaps.h"

#include <QFile>
#include <QHash>
#include <QString>

#include <string>

namespace surface {

UnknownPictureError::UnknownPictureError(int id)
    : std::invalid_argument("no picture with id " + std::to_string(id)), m_id(id) {}

namespace {

QString PicturePath(int id) { return QStringLiteral(":/pictures/%1.xpm").arg(id); }

QHash<int, QPixmap>& Cache() {
    static QHash<int, QPixmap> cache;
    return cache;
}

}  // namespace

bool HasBitmap(int id) { return Cache().contains(id) || QFile::exists(PicturePath(id)); }

const QPixmap& LoadBitmap(int id) {
    auto& cache = Cache();
    auto it = cache.find(id);
    if (it != cache.end()) return *it;
    const QString path = PicturePath(id);
    QPixmap pixmap;
    if (!QFile::exists(path) || !pixmap.load(path, "XPM")) throw UnknownPictureError(id);
    return *cache.insert(id, pixmap);
}

const QImage& LoadBitmapImage(int id) {
    static QHash<int, QImage> images;
    auto it = images.find(id);
    if (it != images.end()) return *it;
    return *images.insert(id, LoadBitmap(id).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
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
