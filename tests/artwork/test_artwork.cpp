// The artwork set as the game sees it: pictures loaded by id through surface::LoadBitmap.
#include "artwork.h"
#include "bitmaps.h"

#include <QImage>
#include <QPixmap>
#include <QSet>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kSilver = 0xFFC0C0C0, kGrey = 0xFF808080,
               kRed = 0xFFFF0000, kDarkRed = 0xFF800000, kGreen = 0xFF008000, kBlue = 0xFF0000FF,
               kNavy = 0xFF000080, kTeal = 0xFF008080, kOlive = 0xFF808000, kYellow = 0xFFFFFF00;

QImage Picture(int id) { return surface::LoadBitmap(id).toImage().convertToFormat(QImage::Format_ARGB32); }

struct SizeCase {
    int first, last, width, height;
};

TEST(ArtworkSet, EveryIdLoadsAPictureOfItsSize) {
    const SizeCase cases[] = {{101, 111, 13, 23}, {201, 208, 16, 16}, {301, 308, 16, 16}, {401, 405, 26, 26}};
    int count = 0;
    for (const auto& c : cases) {
        for (int id = c.first; id <= c.last; ++id, ++count) {
            SCOPED_TRACE(id);
            ASSERT_TRUE(surface::HasBitmap(id));
            const QPixmap& pixmap = surface::LoadBitmap(id);
            EXPECT_EQ(pixmap.width(), c.width);
            EXPECT_EQ(pixmap.height(), c.height);
        }
    }
    EXPECT_EQ(count, 32);
    EXPECT_EQ(artwork::PictureIds().size(), 32u);
}

TEST(ArtworkSet, NoPictureForAnyOtherIdInTheRanges) {
    const QSet<int> known(artwork::PictureIds().begin(), artwork::PictureIds().end());
    for (int id : {0, -1, 30001, 1000}) EXPECT_THROW(surface::LoadBitmap(id), surface::UnknownPictureError);
    for (int id = 100; id <= 499; ++id) {
        if (known.contains(id)) continue;
        SCOPED_TRACE(id);
        EXPECT_FALSE(surface::HasBitmap(id));
        EXPECT_THROW(surface::LoadBitmap(id), surface::UnknownPictureError);
    }
}

TEST(ArtworkSet, OnlyTheTwelveColoursAppear) {
    const QSet<QRgb> allowed{kBlack, kWhite, kSilver, kGrey, kRed,   kDarkRed,
                             kGreen, kBlue,  kNavy,   kTeal, kOlive, kYellow};
    for (int id : artwork::PictureIds()) {
        const QImage image = Picture(id);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_TRUE(allowed.contains(image.pixel(x, y)))
                    << "picture " << id << " at (" << x << ", " << y << ") has " << std::hex
                    << image.pixel(x, y);
    }
}

TEST(ArtworkSet, IconIs32SquareInSixteenColoursWithTransparency) {
    // The sixteen colours of a classic 4-bit icon palette; everything else is fully transparent.
    const QSet<QRgb> allowed{kBlack, kDarkRed, kGreen,     kOlive,  kNavy, 0xFF800080, kTeal,      kSilver,
                             kGrey,  kRed,     0xFF00FF00, kYellow, kBlue, 0xFFFF00FF, 0xFF00FFFF, kWhite};
    const QPixmap pixmap = surface::ProgramIconPixmap();
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.size(), QSize(artwork::kIconSize, artwork::kIconSize));
    EXPECT_TRUE(pixmap.hasAlphaChannel());
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int transparent = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0) {
                ++transparent;
                continue;
            }
            ASSERT_TRUE(allowed.contains(pixel)) << "icon at (" << x << ", " << y << ")";
        }
    }
    EXPECT_GT(transparent, 0);
    // The corners lie outside the round bomb; the centre is inside it.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0);
    EXPECT_EQ(qAlpha(image.pixel(16, 16)), 255);
    EXPECT_FALSE(surface::ProgramIcon().isNull());
}

}  // namespace
