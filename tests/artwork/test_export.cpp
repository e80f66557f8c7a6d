// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The export tool's work: each picture written losslessly, the sheet at 1x and 4x, and the icon
// theme sizes scaled by whole pixels.
#include "artwork.h"
#include "exporter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The first place where `part` appears pixel for pixel inside `whole`, or (-1, -1).
QPoint Find(const QImage& whole, const QImage& part) {
    for (int y = 0; y + part.height() <= whole.height(); ++y) {
        for (int x = 0; x + part.width() <= whole.width(); ++x) {
            if (whole.pixel(x, y) != part.pixel(0, 0)) continue;
            if (whole.copy(x, y, part.width(), part.height()) == part) return {x, y};
        }
    }
    return {-1, -1};
}

bool OnlyOpaqueOrClear(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0 && qAlpha(image.pixel(x, y)) != 255) return false;
    return true;
}

TEST(ArtworkExport, ScaleNearestRepeatsEveryPixel) {
    const QImage icon = artwork::IconImage();
    for (int factor : {1, 2, 3, 8}) {
        const QImage scaled = artwork::ScaleNearest(icon, factor);
        ASSERT_EQ(scaled.size(), icon.size() * factor);
        for (int y = 0; y < scaled.height(); ++y)
            for (int x = 0; x < scaled.width(); ++x)
                ASSERT_EQ(scaled.pixel(x, y), icon.pixel(x / factor, y / factor))
                    << factor << ": " << x << "," << y;
    }
}

TEST(ArtworkExport, ThemeIconsAreCrispAtEverySize) {
    const QImage large = artwork::IconImage(), small = artwork::SmallIconImage();
    ASSERT_EQ(small.size(), QSize(16, 16));
    ASSERT_EQ(large.size(), QSize(32, 32));
    EXPECT_NE(artwork::ScaleNearest(small, 2), large);  // two designs, not one scaled
    for (int n : artwork::ThemeIconSizes()) {
        SCOPED_TRACE(n);
        const QImage icon = artwork::ThemeIcon(n);
        ASSERT_EQ(icon.size(), QSize(n, n));
        EXPECT_TRUE(OnlyOpaqueOrClear(icon));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(n / 2, n / 2)), 255);
    }
    EXPECT_EQ(artwork::ThemeIcon(16), small);
    EXPECT_EQ(artwork::ThemeIcon(32), large);
    EXPECT_EQ(artwork::ThemeIcon(48), artwork::ScaleNearest(small, 3));
    EXPECT_EQ(artwork::ThemeIcon(256), artwork::ScaleNearest(large, 8));
    // 22 and 24: the 16 design whole, centred on a clear square.
    EXPECT_EQ(artwork::ThemeIcon(22).copy(3, 3, 16, 16), small);
    EXPECT_EQ(artwork::ThemeIcon(24).copy(4, 4, 16, 16), small);
    EXPECT_TRUE(artwork::ThemeIcon(0).isNull());
    EXPECT_TRUE(artwork::ThemeIcon(10).isNull());
}

TEST(ArtworkExport, WritesEveryPictureTheIconAndTheSheet) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString dir = temp.filePath(QStringLiteral("new/folder"));
    QString error;
    ASSERT_TRUE(artwork::ExportPictures(dir, &error)) << error.toStdString();
    const QDir out(dir);
    EXPECT_EQ(out.entryList({QStringLiteral("*.png")}, QDir::Files).size(), 34);
    for (int id : artwork::PictureIds()) {
        const QImage written(out.filePath(QStringLiteral("%1.png").arg(id)));
        EXPECT_EQ(written.convertToFormat(QImage::Format_ARGB32), artwork::PictureImage(id)) << id;
    }
    const QImage icon(out.filePath(QStringLiteral("icon.png")));
    EXPECT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32), artwork::IconImage());

    // The sheet shows each picture at 1x and, blown up by whole pixels, at 4x.
    const QImage sheet =
        QImage(out.filePath(QStringLiteral("sheet.png"))).convertToFormat(QImage::Format_ARGB32);
    for (int id : {101, 111, 201, 208, 301, 308, 401, 405}) {
        const QImage picture = artwork::PictureImage(id);
        const QPoint large = Find(sheet, artwork::ScaleNearest(picture, 4));
        EXPECT_NE(large, QPoint(-1, -1)) << id;
        EXPECT_NE(Find(sheet.copy(QRect(large, QSize(picture.width() * 4, picture.height() * 6))), picture),
                  QPoint(-1, -1))
            << id << " at 1x below its 4x";
    }
}

TEST(ArtworkExport, WritesTheIconTheme) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QString error;
    ASSERT_TRUE(artwork::ExportIcons(temp.path(), &error)) << error.toStdString();
    for (int n : artwork::ThemeIconSizes()) {
        const QImage written(temp.filePath(QStringLiteral("hicolor/%1x%1/apps/fusefield.png").arg(n)));
        EXPECT_EQ(written.convertToFormat(QImage::Format_ARGB32), artwork::ThemeIcon(n)) << n;
    }
    QFile svg(temp.filePath(QStringLiteral("hicolor/scalable/apps/fusefield.svg")));
    QFile source(QStringLiteral(FUSEFIELD_SCALABLE_ICON));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_EQ(text, source.readAll());
    EXPECT_TRUE(text.contains("<svg"));
}

TEST(ArtworkExport, ReportsAFolderThatCannotBeMade) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QFile blocker(temp.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(artwork::ExportPictures(blocker.fileName() + QStringLiteral("/pictures"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("cannot")));
    error.clear();
    EXPECT_FALSE(artwork::ExportIcons(blocker.fileName(), &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
