// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "exporter.h"

#include "artwork.h"
#include "bitmaps.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace artwork {

namespace {

QImage Argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

QImage ResourceImage(const QString& path) {
    QImage image;
    image.load(path, "XPM");
    return Argb(image);
}

bool Save(const QImage& image, const QString& path, QString* error) {
    if (image.isNull() || !image.save(path, "PNG")) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

bool MakeDir(const QString& path, QString* error) {
    if (QDir().mkpath(path)) return true;
    *error = QStringLiteral("cannot create the folder %1").arg(path);
    return false;
}

// Colours of the sheet itself, not of the pictures: a dark ground that sets off the silver.
constexpr QRgb kSheetGround = 0xFF2B3A42;
constexpr QRgb kSheetText = 0xFFE8E8E8;
constexpr QRgb kSheetTitle = 0xFFFFFFFF;

struct Group {
    QString title;
    std::vector<int> ids;  // 0 stands for the icon
};

std::vector<Group> SheetGroups() {
    std::vector<Group> groups = {{QStringLiteral("Counter glyphs"), {}},
                                 {QStringLiteral("Tiles"), {}},
                                 {QStringLiteral("Numbers"), {}},
                                 {QStringLiteral("Faces and icon"), {}}};
    for (int id : PictureIds()) groups[static_cast<size_t>(id / 100 - 1)].ids.push_back(id);
    groups.back().ids.push_back(0);
    return groups;
}

}  // namespace

QImage PictureImage(int id) { return Argb(surface::LoadBitmap(id).toImage()); }

QImage IconImage() { return Argb(surface::ProgramIconPixmap().toImage()); }

QImage SmallIconImage() { return ResourceImage(QStringLiteral(":/pictures/icon16.xpm")); }

QImage ScaleNearest(const QImage& image, int factor) {
    const QImage source = Argb(image);
    QImage scaled(source.width() * factor, source.height() * factor, QImage::Format_ARGB32);
    for (int y = 0; y < scaled.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y / factor));
        auto* out = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < scaled.width(); ++x) out[x] = in[x / factor];
    }
    return scaled;
}

const std::vector<int>& ThemeIconSizes() {
    static const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256};
    return sizes;
}

QImage ThemeIcon(int n) {
    if (n <= 0) return {};
    if (n % kIconSize == 0) return ScaleNearest(IconImage(), n / kIconSize);
    if (n % kSmallIconSize == 0) return ScaleNearest(SmallIconImage(), n / kSmallIconSize);
    if (n < kSmallIconSize) return {};
    QImage icon(n, n, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    const int at = (n - kSmallIconSize) / 2;
    painter.drawImage(at, at, SmallIconImage());
    return icon;
}

QByteArray ScalableIcon() {
    QFile file(QStringLiteral(":/icons/fusefield.svg"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QImage ContactSheet() {
    constexpr int kMargin = 16, kGap = 14, kScale = 4, kBetween = 6;
    QFont labelFont;
    labelFont.setPixelSize(12);
    QFont titleFont = labelFont;
    titleFont.setPixelSize(14);
    titleFont.setBold(true);
    const QFontMetrics labels(labelFont), titles(titleFont);

    auto imageOf = [](int id) { return id == 0 ? IconImage() : PictureImage(id); };
    auto labelOf = [](int id) { return id == 0 ? QStringLiteral("icon") : QString::number(id); };

    // Lay out every group on one row: title, then per picture its id, the 4x and the 1x picture.
    const std::vector<Group> groups = SheetGroups();
    int width = 0, height = kMargin;
    std::vector<int> rowHeights;
    for (const Group& group : groups) {
        int rowWidth = kMargin, pictures = 0;
        for (int id : group.ids) {
            const QImage image = imageOf(id);
            rowWidth += std::max(image.width() * kScale, labels.horizontalAdvance(labelOf(id))) + kGap;
            pictures = std::max(pictures, image.height() * (kScale + 1) + kBetween);
        }
        const int rowHeight = titles.height() + kBetween + labels.height() + pictures;
        rowHeights.push_back(rowHeight);
        width = std::max(width, rowWidth - kGap + kMargin);
        height += rowHeight + kGap * 2;
    }
    height += kMargin - kGap * 2;

    QImage sheet(width, height, QImage::Format_ARGB32);
    sheet.fill(kSheetGround);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    int top = kMargin;
    for (size_t g = 0; g < groups.size(); ++g) {
        painter.setFont(titleFont);
        painter.setPen(QColor(kSheetTitle));
        painter.drawText(kMargin, top + titles.ascent(), groups[g].title);
        const int labelTop = top + titles.height() + kBetween;
        int left = kMargin;
        painter.setFont(labelFont);
        painter.setPen(QColor(kSheetText));
        for (int id : groups[g].ids) {
            const QImage image = imageOf(id);
            const QImage large = ScaleNearest(image, kScale);
            painter.drawText(left, labelTop + labels.ascent(), labelOf(id));
            const int pictureTop = labelTop + labels.height();
            painter.drawImage(left, pictureTop, large);
            painter.drawImage(left, pictureTop + large.height() + kBetween, image);
            left += std::max(large.width(), labels.horizontalAdvance(labelOf(id))) + kGap;
        }
        top += rowHeights[g] + kGap * 2;
    }
    return sheet;
}

bool ExportPictures(const QString& dir, QString* error) {
    if (!MakeDir(dir, error)) return false;
    const QDir out(dir);
    for (int id : PictureIds())
        if (!Save(PictureImage(id), out.filePath(QStringLiteral("%1.png").arg(id)), error)) return false;
    return Save(IconImage(), out.filePath(QStringLiteral("icon.png")), error) &&
           Save(ContactSheet(), out.filePath(QStringLiteral("sheet.png")), error);
}

bool ExportIcons(const QString& dir, QString* error) {
    const QDir root(QDir(dir).filePath(QStringLiteral("hicolor")));
    for (int n : ThemeIconSizes()) {
        const QString apps = root.filePath(QStringLiteral("%1x%1/apps").arg(n));
        if (!MakeDir(apps, error) ||
            !Save(ThemeIcon(n), QDir(apps).filePath(QStringLiteral("fusefield.png")), error))
            return false;
    }
    const QString scalable = root.filePath(QStringLiteral("scalable/apps"));
    if (!MakeDir(scalable, error)) return false;
    const QByteArray svg = ScalableIcon();
    QFile file(QDir(scalable).filePath(QStringLiteral("fusefield.svg")));
    if (svg.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(svg) != svg.size()) {
        *error = QStringLiteral("cannot write %1").arg(file.fileName());
        return false;
    }
    return true;
}

}  // namespace artwork
