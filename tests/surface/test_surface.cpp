// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "bitmaps.h"
#include "control.h"
#include "picturearray.h"
#include "propertybag.h"
#include "screen.h"
#include "ticktimer.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// Freed memory is overwritten at once, so that a picture read after its store moved it shows up
// even where the read happens inside Qt, which is built without the sanitizer.
extern "C" const char* __asan_default_options() { return "max_free_fill_size=4096"; }
#endif

namespace {

// Three 10 x 10 elements side by side in a 40 x 10 widget: element i at x = (i - 1) * 10.
struct Fixture {
    QWidget owner;
    surface::PictureArray* array;
    std::vector<std::string> log;

    Fixture() {
        owner.resize(40, 10);
        array = new surface::PictureArray(&owner);
        array->Move(0, -20, -20, 10, 10);
        for (int i = 1; i <= 3; ++i) {
            array->Load(i);
            array->Move(i, (i - 1) * 10, 0);
            array->SetVisible(i, true);
        }
        QObject::connect(array, &surface::PictureArray::MouseDown,
                         [this](int i, int16_t b, int16_t s, float x, float) {
                             log.push_back("down " + std::to_string(i) + " " + std::to_string(b) + " " +
                                           std::to_string(s) + " x" + std::to_string(static_cast<int>(x)));
                         });
        QObject::connect(
            array, &surface::PictureArray::MouseUp, [this](int i, int16_t b, int16_t s, float, float) {
                log.push_back("up " + std::to_string(i) + " " + std::to_string(b) + " " + std::to_string(s));
            });
        QObject::connect(array, &surface::PictureArray::Click,
                         [this](int i) { log.push_back("click " + std::to_string(i)); });
    }

    void Send(QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers mods = Qt::NoModifier) {
        const QPointF pos(x, 5);
        QMouseEvent event(type, pos, owner.mapToGlobal(pos), button, held, mods);
        QApplication::sendEvent(&owner, &event);
    }
};

// What an array paints over an image of its owner's size filled with the background.
QImage RenderArray(const QWidget& owner, surface::PictureArray& array,
                   const QColor& background = surface::kSilver) {
    QImage image(owner.size(), QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    array.Paint(painter, image.rect());
    return image;
}

// One change made alike to an array drawn element by element and to a composed one.
struct PaintStep {
    const char* name;
    std::function<void(surface::PictureArray&)> apply;
    // Elements overlap after the change: drawn on top of the composition before, they need not
    // stack by index as drawing each element does, so only a composition afresh is compared.
    bool overlap = false;
};

// Builds two alike arrays, one drawing each element and one composed (`build` makes an array in
// the owner it is given, composed or not), applies each step to both in turn and compares what
// they paint, naming the step that differs. With `afresh`, each step is also compared after a
// composition afresh, and the area the composed array reports as painted must hold the same over
// any background.
void ExpectComposedPaintsAsDirect(const std::function<surface::PictureArray*(QWidget&, bool)>& build,
                                  const std::vector<PaintStep>& steps, bool afresh) {
    QWidget directOwner, composedOwner;
    surface::PictureArray& direct = *build(directOwner, false);
    surface::PictureArray& composed = *build(composedOwner, true);
    for (const PaintStep& step : steps) {
        step.apply(direct);
        step.apply(composed);
        const QImage want = RenderArray(directOwner, direct);
        if (!step.overlap) {
            EXPECT_EQ(RenderArray(composedOwner, composed), want) << "after: " << step.name;
        }
        if (!afresh) continue;
        composed.SetComposed(true);
        EXPECT_EQ(RenderArray(composedOwner, composed), want) << "afresh after: " << step.name;
        const QRect painted = composed.PaintedArea();
        const QImage over = RenderArray(composedOwner, composed, Qt::red);
        EXPECT_EQ(want.copy(painted), over.copy(painted)) << "painted area after: " << step.name;
    }
}

}  // namespace

TEST(PictureArray, ElementsAreCopiesOfTheTemplateAndDestroyedByIndex) {
    Fixture f;
    EXPECT_EQ(f.array->UBound(), 3);
    EXPECT_EQ(f.array->Geometry(2).size(), QSize(10, 10));
    EXPECT_THROW(f.array->Load(2), std::invalid_argument);
    EXPECT_THROW(f.array->Unload(0), std::out_of_range);
    f.array->Unload(3);
    EXPECT_EQ(f.array->UBound(), 2);
    EXPECT_THROW(f.array->SetVisible(3, true), std::out_of_range);
    f.array->Load(7);
    EXPECT_EQ(f.array->UBound(), 7);
    EXPECT_FALSE(f.array->Visible(7));
}

TEST(PictureArray, PressReleaseAndClickRouting) {
    struct Step {
        QEvent::Type type;
        int x;
        Qt::MouseButton button;
        Qt::MouseButtons held;  // buttons held after the event, as Qt reports them
        Qt::KeyboardModifiers mods;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> want;
        bool thirdVisible = true;  // element 3, at x 30..39, is shown; hidden, that part is empty
    };
    const auto P = QEvent::MouseButtonPress;
    const auto R = QEvent::MouseButtonRelease;
    const Qt::MouseButtons none = Qt::NoButton;
    const Case cases[] = {
        {"left click on one element",
         {{P, 15, Qt::LeftButton, Qt::LeftButton, {}}, {R, 16, Qt::LeftButton, none, {}}},
         {"down 2 1 0 x5", "up 2 1 0", "click 2"}},
        {"left released over another element goes to the pressed one, no click",
         {{P, 15, Qt::LeftButton, Qt::LeftButton, {}}, {R, 25, Qt::LeftButton, none, {}}},
         {"down 2 1 0 x5", "up 2 1 0"}},
        {"second button over another element goes to the first element",
         {{P, 5, Qt::LeftButton, Qt::LeftButton, {}},
          {P, 25, Qt::RightButton, Qt::LeftButton | Qt::RightButton, {}},
          {R, 25, Qt::RightButton, Qt::LeftButton, {}},
          {R, 5, Qt::LeftButton, none, {}}},
         {"down 1 1 0 x5", "down 1 2 0 x25", "up 1 2 0", "up 1 1 0", "click 1"}},
        {"right click reports no click; masks carry shift keys",
         {{P, 35, Qt::RightButton, Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier},
          {R, 35, Qt::RightButton, none, Qt::ControlModifier}},
         {"down 3 2 5 x5", "up 3 2 2"}},
        {"middle button",
         {{P, 5, Qt::MiddleButton, Qt::MiddleButton, {}}, {R, 5, Qt::MiddleButton, none, {}}},
         {"down 1 4 0 x5", "up 1 4 0"}},
        {"press outside every element reports nothing",
         {{P, 39, Qt::LeftButton, Qt::LeftButton, {}}, {R, 5, Qt::LeftButton, none, {}}},
         {},
         false},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.array->Unload(3);  // element 3 afresh, shown as the case asks
        f.array->Load(3);
        f.array->Move(3, 30, 0);
        f.array->SetVisible(3, c.thirdVisible);
        for (const Step& s : c.steps) f.Send(s.type, s.x, s.button, s.held, s.mods);
        EXPECT_EQ(f.log, c.want) << c.name;
    }
}

TEST(PictureArray, DisabledOwnerGetsNoReports) {
    Fixture f;
    f.owner.setEnabled(false);
    f.Send(QEvent::MouseButtonPress, 5, Qt::LeftButton, Qt::LeftButton);
    f.Send(QEvent::MouseButtonRelease, 5, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(f.log.empty());
}

TEST(Surface, LineLeavesOutItsEndPoint) {
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        surface::CompositeControl::Line(painter, 1, 1, 5, 1, Qt::white);
        surface::CompositeControl::Line(painter, 7, 3, 7, 0, Qt::red);
    }
    for (int x = 0; x < 8; ++x) EXPECT_EQ(image.pixelColor(x, 1) == Qt::white, x >= 1 && x < 5) << x;
    // Drawn upwards: the start point (7, 3) is painted, the end point (7, 0) is not.
    EXPECT_EQ(image.pixelColor(7, 0), QColor(Qt::black));
    for (int y = 1; y <= 3; ++y) EXPECT_EQ(image.pixelColor(7, y), QColor(Qt::red)) << y;
}

TEST(Surface, TwipsAndRounding) {
    EXPECT_EQ(surface::TwipsPerPixelX(), 15);  // the offscreen screen has 96 dpi
    EXPECT_EQ(surface::PixelsFromTwips(5.5 * 15, 15), 6);
    EXPECT_EQ(surface::PixelsFromTwips(5.4 * 15, 15), 5);
    EXPECT_EQ(surface::PixelsFromTwips(-17 * 15, 15), -17);
}

TEST(Surface, PointerIsOneValueNotAStack) {
    surface::SetMousePointer(surface::kBusyPointer);
    surface::SetMousePointer(surface::kBusyPointer);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    surface::SetMousePointer(surface::kDefaultPointer);
    EXPECT_EQ(surface::MousePointer(), surface::kDefaultPointer);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Surface, PropertyBagDropsDefaultsAndTimerFiresOnlyWhenOn) {
    surface::PropertyBag bag;
    bag.WriteProperty("Rows", 16, 8);
    bag.WriteProperty("Cols", 8, 8);
    EXPECT_EQ(bag.ReadProperty("Rows", 8).toInt(), 16);
    EXPECT_FALSE(bag.Contains("Cols"));
    bag.WriteProperty("Rows", 8, 8);
    EXPECT_FALSE(bag.Contains("Rows"));

    surface::TickTimer timer;
    int ticks = 0;
    QObject::connect(&timer, &surface::TickTimer::Timer, [&] { ++ticks; });
    timer.Fire();
    timer.setEnabled(true);
    timer.Fire();
    timer.setEnabled(false);
    timer.Fire();
    EXPECT_EQ(ticks, 1);
}

// A composed array must paint exactly what drawing each element would, after any changes,
// an element stretched beyond its picture's size included.
TEST(PictureArray, ComposedPaintMatchesDirectPaint) {
    auto build = [](QWidget& owner, bool composed) {
        owner.resize(64, 56);
        auto* array = new surface::PictureArray(&owner);
        array->SetComposed(composed);
        array->Move(0, -20, -20, 16, 16);
        array->SetPicture(0, 201);
        for (int i = 1; i <= 3; ++i) {
            array->Load(i);
            array->Move(i, 2 + (i - 1) * 16, 2);
            array->SetVisible(i, true);
        }
        return array;
    };
    using A = surface::PictureArray;
    ExpectComposedPaintsAsDirect(
        build,
        {
            {"nothing changed", [](A&) {}},
            {"a picture set", [](A& a) { a.SetPicture(2, 303); }},
            {"an element hidden", [](A& a) { a.SetVisible(1, false); }},
            {"an element unloaded", [](A& a) { a.Unload(3); }},
            {"an element moved", [](A& a) { a.Move(2, 40, 3); }},
            {"a picture taken away", [](A& a) { a.SetPicture(2, 0); }},
            {"an element loaded and shown",
             [](A& a) {
                 a.Load(5);
                 a.Move(5, 10, 2);
                 a.SetPicture(5, 205);
                 a.SetVisible(5, true);
             }},
            {"a 16 x 16 picture in a 32 x 32 element, below the others",
             [](A& a) {
                 a.Load(6);
                 a.Move(6, 20, 22, 32, 32);
                 a.SetPicture(6, 303);
                 a.SetVisible(6, true);
             }},
            {"the stretched element's picture set", [](A& a) { a.SetPicture(6, 202); }},
        },
        false);
}

// Elements keep showing the pictures they were given while the store of pictures grows far
// past the artwork set (more pictures, a second set at twice the size, a theme).
TEST(PictureArray, PicturesStayValidWhileTheStoreGrows) {
    QWidget directOwner, composedOwner;
    std::vector<surface::PictureArray*> arrays;
    for (QWidget* owner : {&directOwner, &composedOwner}) {
        owner->resize(40, 20);
        auto* array = new surface::PictureArray(owner);
        array->SetComposed(owner == &composedOwner);
        array->Move(0, -20, -20, 16, 16);
        array->SetPicture(0, 201);
        array->Load(1);
        array->Move(1, 2, 2);
        array->SetVisible(1, true);
        array->Load(2);
        array->Move(2, 18, 2);
        array->SetPicture(2, 303);
        array->SetVisible(2, true);
        arrays.push_back(array);
    }
    auto render = [](surface::PictureArray& array) {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(surface::kSilver);
        QPainter painter(&image);
        array.Paint(painter, image.rect());
        return image;
    };
    const QImage before = render(*arrays[0]);
    EXPECT_EQ(render(*arrays[1]), before);
    const QPixmap* const covered = &surface::LoadBitmap(201);
    const QImage* const number = &surface::LoadBitmapImage(303);
    for (int id = 70001; id <= 70200; ++id) {
        QPixmap extra(16, 16);
        extra.fill(QColor(id % 256, 0, 0));
        surface::AddBitmap(id, extra);
        (void)surface::LoadBitmap(id);
        (void)surface::LoadBitmapImage(id);
    }
    arrays[0]->SetVisible(1, false);  // a repaint of the direct array, from the pictures kept
    arrays[0]->SetVisible(1, true);
    arrays[1]->SetPicture(1, 303);  // and a fresh composition of the composed one
    arrays[1]->SetPicture(1, 201);
    EXPECT_EQ(&surface::LoadBitmap(201), covered);
    EXPECT_EQ(&surface::LoadBitmapImage(303), number);
    EXPECT_EQ(render(*arrays[0]), before);
    EXPECT_EQ(render(*arrays[1]), before);
    EXPECT_FALSE(surface::AddBitmap(201, QPixmap(16, 16)));
}

// Elements laid out as a grid are found by their cell; an element placed elsewhere is found
// where it now is, and the highest index still wins where two meet.
TEST(PictureArray, GridCellsAndElementsPlacedElsewhere) {
    QWidget owner;
    owner.resize(60, 40);
    surface::PictureArray array(&owner);
    array.Move(0, -20, -20, 10, 10);
    array.LayOutGrid(6, 3, QRect(2, 2, 10, 10), 201);  // two rows of three, x 2..31, y 2..21
    ASSERT_EQ(array.UBound(), 6);
    EXPECT_EQ(array.Geometry(5), QRect(12, 12, 10, 10));

    struct Probe {
        QPoint at;
        int want;
    };
    auto probe = [&](const std::vector<Probe>& probes, const char* stage) {
        for (const Probe& p : probes)
            EXPECT_EQ(array.ElementAt(p.at), p.want) << stage << " at " << p.at.x() << "," << p.at.y();
    };
    probe({{{2, 2}, 1},
           {{11, 11}, 1},
           {{12, 2}, 2},
           {{31, 21}, 6},
           {{32, 2}, -1},
           {{1, 5}, -1},
           {{5, 22}, -1},
           {{-5, -5}, -1}},
          "grid");

    array.Load(7);  // on top of element 2
    array.Move(7, 12, 2, 10, 10);
    array.SetVisible(7, true);
    array.Move(1, 22, 12);  // over element 6, which keeps the point as the higher index
    array.SetVisible(4, false);
    probe({{{15, 5}, 7}, {{25, 15}, 6}, {{5, 5}, -1}, {{5, 15}, -1}}, "moved");

    array.Unload(6);
    array.Move(1, 2, 2);  // back in its own cell
    array.SetVisible(7, false);
    probe({{{25, 15}, -1}, {{5, 5}, 1}, {{15, 5}, 2}}, "back");

    // A new layout reuses what exists and destroys the rest.
    array.LayOutGrid(4, 2, QRect(0, 0, 10, 10), 202);
    EXPECT_EQ(array.UBound(), 4);
    EXPECT_FALSE(array.Exists(7));
    EXPECT_EQ(array.Picture(3), 202);
    probe({{{5, 15}, 3}, {{15, 15}, 4}, {{25, 5}, -1}}, "relaid");
    EXPECT_THROW(array.LayOutGrid(4, 2, QRect(0, 0, 10, 10), 999), surface::UnknownPictureError);
    EXPECT_EQ(array.Picture(3), 202);
}

TEST(PictureArray, ANewGridLayoutForgetsAPressInProgress) {
    Fixture f;
    f.array->LayOutGrid(3, 3, QRect(0, 0, 10, 10), 201);
    f.Send(QEvent::MouseButtonPress, 15, Qt::LeftButton, Qt::LeftButton);
    f.array->LayOutGrid(3, 3, QRect(0, 0, 10, 10), 201);
    f.Send(QEvent::MouseButtonRelease, 15, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(f.log, std::vector<std::string>{"down 2 1 0 x5"});
}

// A composed grid paints what drawing each element would, over any background inside the area
// it reports as painted, through changes that keep rows alike, break them and leave the grid.
TEST(PictureArray, ComposedGridPaintMatchesDirectPaint) {
    auto build = [](QWidget& owner, bool composed) {
        owner.resize(60, 70);
        auto* array = new surface::PictureArray(&owner);
        array->SetComposed(composed);
        array->Move(0, -20, -20, 16, 16);
        array->LayOutGrid(10, 3, QRect(2, 2, 16, 16), 201);  // three full rows and one tile
        return array;
    };
    using A = surface::PictureArray;
    ExpectComposedPaintsAsDirect(
        build,
        {
            {"nothing changed", [](A&) {}},
            {"one picture set", [](A& a) { a.SetPicture(5, 303); }},
            {"every picture set, two rows alike",
             [](A& a) {
                 for (int i = 1; i <= 10; ++i) a.SetPicture(i, i <= 6 ? 202 : 205);
             }},
            {"a tile hidden", [](A& a) { a.SetVisible(8, false); }},
            {"the same grid laid out again", [](A& a) { a.LayOutGrid(10, 3, QRect(2, 2, 16, 16), 201); }},
            {"a picture taken away", [](A& a) { a.SetPicture(2, 0); }},
            {"a tile placed elsewhere, over nothing", [](A& a) { a.Move(4, 30, 52); }},
            {"a tile placed over its neighbours", [](A& a) { a.Move(4, 10, 10); }, true},
            {"a smaller grid past the bottom", [](A& a) { a.LayOutGrid(6, 2, QRect(2, 40, 16, 16), 202); }},
            {"a grid moved by a pixel", [](A& a) { a.LayOutGrid(7, 3, QRect(3, 3, 16, 16), 201); }},
        },
        true);
}

// A composed grid over a background picture paints what drawing each element over that picture
// would: with sides alike in every row of cells (a frame), where rows of cells are copied whole,
// and with sides that differ from row to row, where they cannot be.
TEST(PictureArray, ComposedGridOverABackgroundMatchesDirectPaint) {
    const auto background = [](bool sidesAlike) {
        QImage image(60, 70, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 4, sidesAlike ? 90 : y * 3, (x + y) % 2 ? 200 : 40));
        return image;
    };
    for (const bool sidesAlike : {true, false}) {
        const QImage behind = background(sidesAlike);
        QWidget directOwner, composedOwner;
        directOwner.resize(behind.size());
        composedOwner.resize(behind.size());
        surface::PictureArray direct(&directOwner);
        surface::PictureArray composed(&composedOwner);
        composed.SetComposed(true);
        composed.SetBackground(behind);
        using A = surface::PictureArray;
        const std::vector<PaintStep> steps = {
            {"a grid laid out", [](A& a) { a.LayOutGrid(9, 3, QRect(2, 2, 16, 16), 201); }},
            {"the same grid laid out again", [](A& a) { a.LayOutGrid(9, 3, QRect(2, 2, 16, 16), 201); }},
            {"two rows alike, not the layout's",
             [](A& a) {
                 for (int i = 4; i <= 9; ++i) a.SetPicture(i, 202);
                 a.SetPicture(1, 303);
             }},
            {"a short row", [](A& a) { a.LayOutGrid(10, 3, QRect(2, 2, 16, 16), 202); }},
            {"a wider grid elsewhere", [](A& a) { a.LayOutGrid(12, 4, QRect(3, 5, 16, 16), 201); }},
            {"past the bottom", [](A& a) { a.LayOutGrid(12, 3, QRect(3, 5, 16, 16), 201); }},
        };
        for (const PaintStep& step : steps) {
            step.apply(direct);
            step.apply(composed);
            composed.SetComposed(true);  // afresh: rows of cells are copied only there
            QImage want = behind.copy();
            QPainter painter(&want);
            direct.Paint(painter, want.rect());
            painter.end();
            EXPECT_EQ(composed.PaintedArea(), behind.rect()) << step.name;
            EXPECT_EQ(RenderArray(composedOwner, composed, Qt::red), want)
                << (sidesAlike ? "sides alike" : "sides differ") << ", after: " << step.name;
        }
    }
}

// A window's frame moved inside an area: as little as needed, its top-left corner kept inside
// when the frame is the larger.
TEST(Screen, PlaceInsideMovesAFrameBackIntoTheArea) {
    const QRect area(0, 0, 1024, 740);
    struct Case {
        QRect frame;
        QPoint expected;
    } cases[] = {
        {{100, 100, 500, 400}, {100, 100}},   // inside: unchanged
        {{900, 600, 500, 400}, {524, 340}},   // past the right and bottom edges
        {{-50, -20, 500, 400}, {0, 0}},       // past the left and top edges
        {{300, 10, 1200, 900}, {0, 0}},       // larger than the area: the top-left shows
        {{524, 340, 500, 400}, {524, 340}},   // touching the far edges
        {{2000, 100, 500, 400}, {524, 100}},  // on no screen at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(surface::PlaceInside(c.frame, area), c.expected)
            << c.frame.x() << "," << c.frame.y() << " " << c.frame.width() << "x" << c.frame.height();
    EXPECT_EQ(surface::PlaceInside({10, 10, 100, 100}, {50, 30, 400, 300}),
              QPoint(50, 30));  // an offset area
}
