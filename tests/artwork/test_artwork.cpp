// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The artwork set as the game sees it: pictures loaded by id through surface::LoadBitmap, checked
// against the points that fix their look.
#include "artwork.h"
#include "bitmaps.h"
#include "picturearray.h"

#include <QIcon>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr QRgb kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kSilver = 0xFFC0C0C0, kGrey = 0xFF808080,
               kRed = 0xFFFF0000, kDarkRed = 0xFF800000, kGreen = 0xFF008000, kBlue = 0xFF0000FF,
               kNavy = 0xFF000080, kTeal = 0xFF008080, kOlive = 0xFF808000, kYellow = 0xFFFFFF00;

QImage Picture(int id) { return surface::LoadBitmap(id).toImage().convertToFormat(QImage::Format_ARGB32); }

std::string Hex(QRgb rgb) { return QString::number(rgb, 16).toStdString(); }

// The pixels of a picture that have one colour.
QSet<QPoint> PixelsOf(const QImage& image, QRgb colour) {
    QSet<QPoint> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) points.insert(QPoint(x, y));
    return points;
}

QRect Bounds(const QSet<QPoint>& points) {
    QRect rect;
    for (const QPoint& p : points) rect |= QRect(p, QSize(1, 1));
    return rect;
}

// Lengths of the runs of points along one row (across) or one column.
std::vector<int> Runs(const QSet<QPoint>& points, bool across, int line, int length) {
    std::vector<int> found;
    int run = 0;
    for (int i = 0; i <= length; ++i) {
        if (i < length && points.contains(across ? QPoint(i, line) : QPoint(line, i))) {
            ++run;
        } else if (run > 0) {
            found.push_back(run);
            run = 0;
        }
    }
    return found;
}

// ---- ids, sizes and colours ------------------------------------------------------------------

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
            EXPECT_EQ(artwork::PictureSize(id), QSize(c.width, c.height));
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
        EXPECT_TRUE(artwork::PictureSize(id).isEmpty());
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
                    << "picture " << id << " at (" << x << ", " << y << ") has " << Hex(image.pixel(x, y));
    }
}

TEST(ArtworkSet, IconIs32SquareInSixteenColoursWithTransparency) {
    // The sixteen colours of a 4-bit icon palette; every other pixel is fully transparent.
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
            ASSERT_TRUE(allowed.contains(pixel)) << "icon at (" << x << ", " << y << ") has " << Hex(pixel);
        }
    }
    EXPECT_GT(transparent, 32 * 32 / 4);
    // Corners outside the round bomb, the centre inside it, the shading in four greys.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0);
    EXPECT_EQ(qAlpha(image.pixel(16, 16)), 255);
    for (QRgb shade : {kBlack, kGrey, kSilver, kWhite}) EXPECT_FALSE(PixelsOf(image, shade).isEmpty());
    const QIcon icon = surface::ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
}

// ---- fixed points ----------------------------------------------------------------------------

struct Point {
    int id, x, y;
    QRgb colour;
};

TEST(ArtworkSet, FixedPointsHold) {
    const Point points[] = {
        // Covered tile: white bands top and left, grey bands bottom and right, silver on the
        // diagonal where they meet, silver inside.
        {201, 0, 0, kWhite},
        {201, 1, 1, kWhite},
        {201, 13, 0, kWhite},
        {201, 14, 0, kWhite},
        {201, 15, 0, kSilver},
        {201, 14, 1, kSilver},
        {201, 15, 1, kGrey},
        {201, 0, 14, kWhite},
        {201, 1, 14, kSilver},
        {201, 0, 15, kSilver},
        {201, 1, 15, kGrey},
        {201, 14, 14, kGrey},
        {201, 15, 15, kGrey},
        {201, 2, 2, kSilver},
        {201, 13, 13, kSilver},
        {201, 14, 2, kGrey},
        {201, 2, 14, kGrey},
        // Uncovered tile: grey top row and left column only.
        {202, 0, 0, kGrey},
        {202, 15, 0, kGrey},
        {202, 0, 15, kGrey},
        {202, 1, 1, kSilver},
        {202, 15, 15, kSilver},
        {202, 15, 1, kSilver},
        {202, 1, 15, kSilver},
        // Bomb: centre, spike ends one pixel wide, studs, white highlight up and left.
        {203, 8, 8, kBlack},
        {203, 8, 2, kBlack},
        {203, 8, 14, kBlack},
        {203, 2, 8, kBlack},
        {203, 14, 8, kBlack},
        {203, 8, 1, kSilver},
        {203, 8, 15, kSilver},
        {203, 1, 8, kSilver},
        {203, 15, 8, kSilver},
        {203, 7, 2, kSilver},
        {203, 9, 14, kSilver},
        {203, 2, 7, kSilver},
        {203, 14, 9, kSilver},
        {203, 4, 4, kBlack},
        {203, 12, 4, kBlack},
        {203, 4, 12, kBlack},
        {203, 12, 12, kBlack},
        {203, 6, 6, kWhite},
        {203, 7, 6, kWhite},
        {203, 6, 7, kWhite},
        {203, 7, 7, kWhite},
        {203, 4, 8, kBlack},
        {203, 12, 8, kBlack},
        {203, 0, 0, kGrey},
        // Exploded bomb: the uncovered frame with a red inside.
        {204, 0, 0, kGrey},
        {204, 0, 15, kGrey},
        {204, 1, 1, kRed},
        {204, 15, 15, kRed},
        {204, 15, 1, kRed},
        {204, 8, 8, kBlack},
        {204, 8, 2, kBlack},
        {204, 6, 6, kWhite},
        // Flag: red pennant left of a one-pixel pole, eight-pixel base, on the covered frame.
        {205, 0, 0, kWhite},
        {205, 15, 15, kGrey},
        {205, 8, 4, kBlack},
        {205, 9, 4, kSilver},
        {205, 7, 4, kRed},
        {205, 3, 5, kRed},
        {205, 2, 5, kSilver},
        {205, 4, 12, kBlack},
        {205, 11, 12, kBlack},
        {205, 3, 12, kSilver},
        {205, 12, 12, kSilver},
        // Wrong flag: the red X runs corner to corner over the bomb.
        {206, 2, 2, kRed},
        {206, 3, 2, kRed},
        {206, 14, 14, kRed},
        {206, 14, 2, kRed},
        {206, 13, 2, kRed},
        {206, 2, 14, kRed},
        {206, 8, 8, kRed},
        {206, 8, 2, kBlack},
        {206, 0, 0, kGrey},
        // Question marks: covered and pressed grounds.
        {207, 0, 0, kWhite},
        {207, 15, 15, kGrey},
        {208, 0, 0, kGrey},
        {208, 15, 15, kSilver},
        // Raised face button: grey outline, white band, three-pixel grey band, diagonal corners.
        {401, 0, 0, kGrey},
        {401, 25, 0, kGrey},
        {401, 0, 25, kGrey},
        {401, 1, 1, kWhite},
        {401, 2, 10, kWhite},
        {401, 10, 2, kWhite},
        {401, 3, 10, kSilver},
        {401, 10, 3, kSilver},
        {401, 22, 10, kSilver},
        {401, 23, 10, kGrey},
        {401, 10, 23, kGrey},
        {401, 10, 22, kSilver},
        {401, 25, 25, kGrey},
        {401, 24, 1, kWhite},
        {401, 25, 1, kGrey},
        {401, 23, 2, kWhite},
        {401, 24, 2, kGrey},
        {401, 1, 24, kWhite},
        {401, 1, 25, kGrey},
        {401, 2, 23, kWhite},
        {401, 2, 24, kGrey},
        // Pressed face button: two-pixel grey top and left, one-pixel bottom and right.
        {402, 0, 0, kGrey},
        {402, 1, 1, kGrey},
        {402, 1, 24, kGrey},
        {402, 24, 1, kGrey},
        {402, 2, 2, kSilver},
        {402, 24, 24, kSilver},
        {402, 24, 10, kSilver},
        {402, 25, 10, kGrey},
        {402, 10, 25, kGrey},
    };
    for (const Point& p : points) {
        const QRgb pixel = Picture(p.id).pixel(p.x, p.y);
        EXPECT_EQ(pixel, p.colour) << "picture " << p.id << " at (" << p.x << ", " << p.y << ") has "
                                   << Hex(pixel) << ", wants " << Hex(p.colour);
    }
}

TEST(ArtworkSet, TileFramesHoldOverTheirWholeInsides) {
    const QImage covered = Picture(201), uncovered = Picture(202), exploded = Picture(204);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
            const QRgb c = covered.pixel(x, y);
            if (x >= 2 && x <= 13 && y >= 2 && y <= 13) {
                EXPECT_EQ(c, kSilver);
            } else if ((x < 2 || y < 2) && x + y < 15) {
                EXPECT_EQ(c, kWhite);
            } else if ((x > 13 || y > 13) && x + y > 15) {
                EXPECT_EQ(c, kGrey);
            } else {
                EXPECT_EQ(c, kSilver);  // the diagonal where the bands meet
            }
            const bool line = x == 0 || y == 0;
            EXPECT_EQ(uncovered.pixel(x, y), line ? kGrey : kSilver);
            // The exploded tile is red wherever the bomb leaves the ground showing.
            const QRgb e = exploded.pixel(x, y);
            if (line) {
                EXPECT_EQ(e, kGrey);
            } else {
                EXPECT_TRUE(e == kRed || e == kBlack || e == kWhite) << Hex(e);
            }
        }
    }
}

TEST(ArtworkSet, BombsShareOneGlyphInsideTheTile) {
    // 203, 204 and 206 show the same bomb; it keeps to rows and columns 2 to 14 and, but for the
    // highlight, is mirror symmetric about column 8 and row 8.
    const QImage bomb = Picture(203), exploded = Picture(204), wrong = Picture(206);
    QSet<QPoint> body = PixelsOf(bomb, kBlack);
    const QSet<QPoint> highlight = PixelsOf(bomb, kWhite);
    EXPECT_EQ(Bounds(body), QRect(QPoint(2, 2), QPoint(14, 14)));
    EXPECT_EQ(PixelsOf(exploded, kBlack), body);
    EXPECT_EQ(PixelsOf(exploded, kWhite), highlight);
    EXPECT_EQ(highlight.size(), 4);
    EXPECT_EQ(Bounds(highlight).size(), QSize(2, 2));
    EXPECT_LT(Bounds(highlight).right(), 8);
    EXPECT_LT(Bounds(highlight).bottom(), 8);
    body.unite(highlight);
    for (const QPoint& p : body) {
        EXPECT_TRUE(body.contains(QPoint(16 - p.x(), p.y()))) << p.x() << "," << p.y();
        EXPECT_TRUE(body.contains(QPoint(p.x(), 16 - p.y()))) << p.x() << "," << p.y();
    }
    // About nine pixels across: the body's widest run on the rows next to the spike.
    EXPECT_EQ(Runs(body, true, 7, 16), (std::vector<int>{9}));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (wrong.pixel(x, y) != kRed) {
                EXPECT_EQ(wrong.pixel(x, y), bomb.pixel(x, y)) << x << "," << y;
            }
        }
    }
    // The X's two lines are two pixels wide: four red pixels in a row away from the crossing.
    const QSet<QPoint> cross = PixelsOf(wrong, kRed);
    for (int y : {2, 3, 4, 5, 11, 12, 13}) {
        EXPECT_EQ(Runs(cross, true, y, 16), (std::vector<int>{2, 2})) << "row " << y;
    }
}

TEST(ArtworkSet, FlagStandsOnTheCoveredTile) {
    const QImage flag = Picture(205), covered = Picture(201);
    const QSet<QPoint> red = PixelsOf(flag, kRed), black = PixelsOf(flag, kBlack);
    ASSERT_FALSE(red.isEmpty());
    ASSERT_FALSE(black.isEmpty());
    // The pennant lies in the upper half, left of the pole; the base's widest row is 8 pixels.
    const QRect pennant = Bounds(red);
    EXPECT_LT(pennant.bottom(), 8);
    EXPECT_EQ(Runs(black, false, pennant.right() + 1, 16).front(), Bounds(black).height());
    int base = 0;
    for (int y = 0; y < 16; ++y) {
        const auto runs = Runs(black, true, y, 16);
        if (!runs.empty()) base = std::max(base, runs.front());
    }
    EXPECT_EQ(base, 8);
    EXPECT_EQ(Bounds(black).bottom(), 12);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (flag.pixel(x, y) != kRed && flag.pixel(x, y) != kBlack) {
                EXPECT_EQ(flag.pixel(x, y), covered.pixel(x, y));
            }
        }
    }
}

TEST(ArtworkSet, PressedQuestionMarkIsTheSameMarkOnePixelDownAndRight) {
    const QImage raised = Picture(207), pressed = Picture(208), covered = Picture(201),
                 uncovered = Picture(202);
    const QSet<QPoint> mark = PixelsOf(raised, kBlack);
    EXPECT_EQ(Bounds(mark).size(), QSize(6, 10));
    // Centred in the covered tile's 12 x 12 inside.
    EXPECT_EQ(Bounds(mark).left() - 2, 13 - Bounds(mark).right());
    EXPECT_EQ(Bounds(mark).top() - 2, 13 - Bounds(mark).bottom());
    QSet<QPoint> shifted;
    for (const QPoint& p : mark) shifted.insert(p + QPoint(1, 1));
    EXPECT_EQ(PixelsOf(pressed, kBlack), shifted);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (raised.pixel(x, y) != kBlack) {
                EXPECT_EQ(raised.pixel(x, y), covered.pixel(x, y));
            }
            if (pressed.pixel(x, y) != kBlack) {
                EXPECT_EQ(pressed.pixel(x, y), uncovered.pixel(x, y));
            }
        }
    }
}

TEST(ArtworkSet, NumbersDifferOnlyInDigitAndColour) {
    const QRgb colours[] = {kBlue, kGreen, kRed, kNavy, kDarkRed, kTeal, kBlack, kGrey};
    const QImage ground = Picture(202);
    std::vector<QSet<QPoint>> shapes;
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        const QImage image = Picture(300 + n);
        const QRgb colour = colours[n - 1];
        QSet<QPoint> ink;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (pixel == colour && ground.pixel(x, y) != colour) {
                    ink.insert(QPoint(x, y));
                } else {
                    EXPECT_EQ(pixel, ground.pixel(x, y)) << x << "," << y;
                }
            }
        }
        // Ten rows high in rows 3 to 12, up to ten wide, centred across the silver (columns 1 to
        // 15) to within half a pixel, with strokes three pixels wide.
        const QRect bounds = Bounds(ink);
        EXPECT_EQ(bounds.top(), 3);
        EXPECT_EQ(bounds.bottom(), 12);
        EXPECT_LE(bounds.width(), 10);
        EXPECT_GE(bounds.width(), 6);
        EXPECT_LE(std::abs((bounds.left() - 1) - (15 - bounds.right())), 1);
        for (int y = 3; y <= 12; ++y) {
            if (n != 7) {  // the seven's slanted stroke steps by one pixel a row
                for (int run : Runs(ink, true, y, 16)) EXPECT_GE(run, 3) << "row " << y;
            }
        }
        for (const auto& other : shapes) EXPECT_NE(other, ink);
        shapes.push_back(ink);
    }
}

// ---- counter glyphs --------------------------------------------------------------------------

// One probe pixel in the middle of each segment and a second pixel of the same segment beside it.
struct Segment {
    char name;  // a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle
    QPoint probe, beside;
};
const Segment kSegments[] = {
    {'a', {6, 2}, {7, 2}},   {'b', {10, 6}, {10, 7}}, {'c', {10, 16}, {10, 17}}, {'d', {6, 20}, {7, 20}},
    {'e', {2, 16}, {2, 17}}, {'f', {2, 6}, {2, 7}},   {'g', {6, 11}, {7, 11}},
};

TEST(ArtworkSet, CounterGlyphsLightTheSegmentsOfTheirDigit) {
    const struct {
        int id;
        const char* lit;
    } glyphs[] = {{101, "abcdef"},  {102, "bc"},     {103, "abdeg"},  {104, "abcdg"},
                  {105, "bcfg"},    {106, "acdfg"},  {107, "acdefg"}, {108, "abc"},
                  {109, "abcdefg"}, {110, "abcdfg"}, {111, "g"}};
    for (const auto& glyph : glyphs) {
        const QImage image = Picture(glyph.id);
        for (const Segment& s : kSegments) {
            const bool lit = std::string(glyph.lit).find(s.name) != std::string::npos;
            const QRgb a = image.pixel(s.probe), b = image.pixel(s.beside);
            if (lit) {
                EXPECT_EQ(a, kRed) << glyph.id << " segment " << s.name;
                EXPECT_EQ(b, kRed) << glyph.id << " segment " << s.name;
            } else {
                // Unlit: a checkerboard of dark red and black.
                EXPECT_TRUE((a == kDarkRed && b == kBlack) || (a == kBlack && b == kDarkRed))
                    << glyph.id << " segment " << s.name << ": " << Hex(a) << " " << Hex(b);
            }
        }
    }
}

TEST(ArtworkSet, UnlitSegmentsKeepTheirShape) {
    // The eight lights every segment; in every other glyph each of those pixels is red or part of
    // one dark-red / black checkerboard, and every other pixel is black ground.
    const QSet<QPoint> segments = PixelsOf(Picture(109), kRed);
    const QSet<QPoint> unlitOne = PixelsOf(Picture(102), kDarkRed);
    ASSERT_FALSE(unlitOne.isEmpty());
    const int parity = (unlitOne.begin()->x() + unlitOne.begin()->y()) % 2;
    for (int id = 101; id <= 111; ++id) {
        const QImage image = Picture(id);
        for (int y = 0; y < 23; ++y) {
            for (int x = 0; x < 13; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (!segments.contains(QPoint(x, y))) {
                    EXPECT_EQ(pixel, kBlack) << id << " at " << x << "," << y;
                } else if (pixel != kRed) {
                    EXPECT_EQ(pixel, (x + y) % 2 == parity ? kDarkRed : kBlack)
                        << id << " at " << x << "," << y;
                }
            }
        }
    }
    // Three pixels thick: down the middle column and across both halves.
    EXPECT_EQ(Runs(segments, false, 6, 23), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(Runs(segments, true, 6, 13), (std::vector<int>{3, 3}));
    EXPECT_EQ(Runs(segments, true, 16, 13), (std::vector<int>{3, 3}));
    // Bevelled ends: the outer row of the top segment is longer than its inner row, and the
    // segments do not touch at the corners.
    const int top = Bounds(segments).top();
    EXPECT_GT(Runs(segments, true, top, 13).front(), Runs(segments, true, top + 2, 13).front());
    EXPECT_FALSE(segments.contains(Bounds(segments).topLeft()));
}

// ---- faces -----------------------------------------------------------------------------------

TEST(ArtworkSet, FacesAreRoundAndSeventeenAcross) {
    for (int id = 401; id <= 405; ++id) {
        SCOPED_TRACE(id);
        const QImage image = Picture(id);
        const int at = id == 402 ? 6 : 5;  // the pressed face sits one pixel lower and further right
        QSet<QPoint> face = PixelsOf(image, kYellow);
        face.unite(PixelsOf(image, kBlack)).unite(PixelsOf(image, kOlive));
        EXPECT_EQ(Bounds(face), QRect(at, at, 17, 17));
        const int mid = at + 8;
        EXPECT_EQ(image.pixel(mid, at), kBlack);
        EXPECT_EQ(image.pixel(at, mid), kBlack);
        EXPECT_EQ(image.pixel(at + 16, mid), kBlack);
        EXPECT_EQ(image.pixel(mid, at + 16), kBlack);
        EXPECT_EQ(image.pixel(mid, mid), kYellow);
        EXPECT_EQ(image.pixel(mid, at + 1), kYellow);  // a one-pixel outline
        // Round, not square: the corners of its box are button ground.
        EXPECT_EQ(image.pixel(at, at), kSilver);
        EXPECT_EQ(image.pixel(at + 16, at + 16), kSilver);
        EXPECT_EQ(image.pixel(at + 1, at + 1), kSilver);
    }
}

TEST(ArtworkSet, PressedSmileIsTheRaisedSmileMovedOnePixel) {
    const QImage raised = Picture(401), pressed = Picture(402);
    for (int y = 4; y <= 22; ++y)
        for (int x = 4; x <= 22; ++x)
            EXPECT_EQ(pressed.pixel(x + 1, y + 1), raised.pixel(x, y)) << x << "," << y;
    EXPECT_TRUE(PixelsOf(pressed, kWhite).isEmpty());
}

TEST(ArtworkSet, EachExpressionIsItsOwn) {
    // Only the face differs between the raised pictures, and each face is different.
    std::vector<QImage> faces;
    const QImage base = Picture(401);
    for (int id : {401, 403, 404, 405}) {
        const QImage image = Picture(id);
        for (int y = 0; y < 26; ++y) {
            for (int x = 0; x < 26; ++x) {
                if (x < 5 || x > 21 || y < 5 || y > 21) {
                    EXPECT_EQ(image.pixel(x, y), base.pixel(x, y)) << id;
                }
            }
        }
        faces.push_back(image.copy(5, 5, 17, 17));
    }
    for (size_t i = 0; i < faces.size(); ++i)
        for (size_t j = i + 1; j < faces.size(); ++j) EXPECT_NE(faces[i], faces[j]) << i << " " << j;
    // Olive softens the surprised face and lights the sunglasses; the others are black on yellow.
    EXPECT_FALSE(PixelsOf(Picture(403), kOlive).isEmpty());
    EXPECT_FALSE(PixelsOf(Picture(404), kOlive).isEmpty());
    EXPECT_TRUE(PixelsOf(Picture(401), kOlive).isEmpty());
    EXPECT_TRUE(PixelsOf(Picture(405), kOlive).isEmpty());
    // The sunglasses cover more of the face in black than the smile's eyes do.
    EXPECT_GT(PixelsOf(Picture(404), kBlack).size(), PixelsOf(Picture(401), kBlack).size() + 20);
}

// ---- scaling ---------------------------------------------------------------------------------

// A widget that shows one picture element, painted as the game's controls paint theirs.
class OnePicture : public QWidget {
public:
    explicit OnePicture(int id) : m_pictures(new surface::PictureArray(this)) {
        const QSize size = surface::LoadBitmap(id).size();
        setFixedSize(size);
        m_pictures->Load(1);
        m_pictures->SetPicture(1, id);
        m_pictures->Move(1, 0, 0, size.width(), size.height());
        m_pictures->SetVisible(1, true);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        m_pictures->Paint(painter, event->rect());
    }

private:
    surface::PictureArray* m_pictures;
};

TEST(ArtworkSet, PicturesScaleByWholePixelsWithoutSmoothing) {
    for (int ratio : {2, 3}) {
        for (int id : {203, 305, 104, 404}) {
            SCOPED_TRACE(testing::Message() << "picture " << id << " at ratio " << ratio);
            OnePicture widget(id);
            QImage rendered(widget.size() * ratio, QImage::Format_ARGB32);
            rendered.setDevicePixelRatio(ratio);
            rendered.fill(Qt::transparent);
            widget.render(&rendered);
            const QImage picture = Picture(id);
            for (int y = 0; y < rendered.height(); ++y)
                for (int x = 0; x < rendered.width(); ++x)
                    ASSERT_EQ(rendered.pixel(x, y), picture.pixel(x / ratio, y / ratio)) << x << "," << y;
        }
    }
}

TEST(ArtworkSet, GrabbedPicturesFollowTheScreenScale) {
    // Run once as it stands and once under QT_SCALE_FACTOR=2: a widget grabbed at the screen's
    // device pixel ratio shows each picture pixel as a whole square of pixels.
    for (int id : {201, 308, 111, 405}) {
        SCOPED_TRACE(id);
        OnePicture widget(id);
        const QPixmap grabbed = widget.grab();
        const qreal ratio = grabbed.devicePixelRatio();
        const int whole = qRound(ratio);
        if (whole != ratio) GTEST_SKIP() << "fractional scale " << ratio;
        const QImage image = grabbed.toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), widget.size() * whole);
        const QImage picture = Picture(id);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixel(x, y), picture.pixel(x / whole, y / whole)) << x << "," << y;
    }
}

}  // namespace
