/*
 * Checks ScreenPlacement. Given screens, each with its geometry and its available area, and the
 * window's shape, PlaceFor returns nullopt when the window should stay. Otherwise it returns the
 * point to move the window to, fully inside the screen nearest its centre. VisibleShare gives the
 * fraction of the window's shape inside the union of the available areas. A window stays when that
 * share is at least one half.
 */
#include "tests/pet/core/CoreCheck.h"
#include "common/ScreenPlacement.h"

#include <optional>
#include <ostream>
#include <vector>

// Found by the check's printing through the point's own namespace.
static std::ostream& operator<<(std::ostream& out, const std::optional<ScreenPlacement::Point>& place)
{
    // An empty optional means the window is left where it is, and prints as "stays" in a failed
    // check.
    if (!place)
        return out << "stays";
    return out << "(" << place->x << ", " << place->y << ")";
}

namespace {

using Rect = ScreenPlacement::Rect;
using Point = ScreenPlacement::Point;
using Screen = ScreenPlacement::Screen;
using Shape = ScreenPlacement::Shape;

// Two outputs side by side, as a laptop beside a monitor: 1280 x 1024 on the left, 1024 x 768 on
// the right, tops aligned.
const Screen kLeft{{0, 0, 1280, 1024}, {0, 0, 1280, 1024}};
// Each screen is its geometry and then its available area; kRight starts at x 1280, where kLeft
// ends.
const Screen kRight{{1280, 0, 1024, 768}, {1280, 0, 1024, 768}};
// The egg's window.
constexpr int kEggWidth = 140;
constexpr int kEggHeight = 170;

Rect Egg(int x, int y)
{
    // Builds the egg's window rectangle with its top-left corner at x,y.
    return {x, y, kEggWidth, kEggHeight};
}

struct PlaceCase {
    const char* what;
    std::vector<Screen> screens;
    Rect window;
    std::optional<Point> expected;
};

void CheckPlaces(const std::vector<PlaceCase>& cases, Shape shape)
{
    for (const PlaceCase& c : cases) {
        // Each case builds its own placement, since the screen lists differ from case to case.
        const ScreenPlacement placement(c.screens, shape);
        if (!CHECK_EQ(placement.PlaceFor(c.window), c.expected))
            std::printf("  for %s\n", c.what);
    }
}

} // namespace

int main()
{
    // A placement the user chose stays as long as most of the egg is within reach.
    CoreCheck::Case("a window mostly on the screens stays where it is", [] {
        // At -70 exactly half of the 140 px width is off-screen, a share of 0.5, and the window
        // stays; the row at -71 below moves.
        CheckPlaces({
            {"inside the left output", {kLeft, kRight}, Egg(500, 400), std::nullopt},
            {"inside the right output", {kLeft, kRight}, Egg(1700, 300), std::nullopt},
            {"across the two outputs", {kLeft, kRight}, Egg(1220, 300), std::nullopt},
            {"half over the left edge", {kLeft}, Egg(-70, 300), std::nullopt},
            {"a corner over the bottom-right", {kLeft}, Egg(1180, 880), std::nullopt},
            {"the egg's more than half past a corner though the rectangle's is not", {kLeft}, Egg(-45, -55),
             std::nullopt},
            {"no screen at all to go to", {}, Egg(5000, 5000), std::nullopt},
        }, Shape::Ellipse);
    });

    // Less than half of the egg within reach: the shortest way fully into the nearest screen.
    CoreCheck::Case("a window mostly off the screens moves fully onto the nearest one", [] {
        const Screen smaller{{0, 0, 800, 600}, {0, 0, 800, 600}};
        const Screen withPanel{{0, 0, 1280, 1024}, {0, 0, 1280, 994}};
        // Worked example: Egg(1266, 300) on kLeft reaches x 1406, so 126 of its 140 px lie past
        // 1280; it moves to 1280-140 = 1140 and keeps y. Under the panel, the available bottom is
        // 994, so y becomes 994-170 = 824.
        CheckPlaces({
            {"14 px left of the right edge after the right output went", {kLeft}, Egg(1266, 300), Point{1140, 300}},
            {"wholly on the output that went", {kLeft}, Egg(1700, 100), Point{1140, 100}},
            {"below the bottom of an output resized smaller", {smaller}, Egg(700, 550), Point{660, 430}},
            {"above and left of the desktop", {kLeft}, Egg(-200, -300), Point{0, 0}},
            {"under a panel along the bottom", {withPanel}, Egg(600, 950), Point{600, 824}},
            {"beyond the right output's bottom, that output nearest", {kLeft, kRight}, Egg(1800, 700), Point{1800, 598}},
            {"just more than half over the left edge", {kLeft}, Egg(-71, 300), Point{0, 300}},
            {"a corner short of the egg's half", {kLeft}, Egg(-50, -60), Point{0, 0}},
        }, Shape::Ellipse);
    });

    // The game's window is its whole rectangle, title bar and all.
    CoreCheck::Case("a rectangular window counts its corners", [] {
        CheckPlaces({
            {"past a corner by less than half of the rectangle", {kLeft}, Rect{-40, -50, 140, 170}, std::nullopt},
            {"past a corner by more than half of the rectangle", {kLeft}, Rect{-45, -55, 140, 170}, Point{0, 0}},
        }, Shape::Rectangle);
    });

    // Egg(1280,100) has its centre at x 1350, 70 from kLeft's edge and 50 from gapRight's, so it
    // goes right. Egg(1400,939) has its centre at (1470,1024), 190 from both kLeft and below. The
    // first screen listed wins: y 854 inside kLeft, or y 1024 inside below.
    CoreCheck::Case("the nearest screen is the one closest to the window's centre, the first on a tie", [] {
        const Screen below{{0, 1024, 1280, 1024}, {0, 1024, 1280, 1024}};
        const Screen gapRight{{1400, 0, 1024, 768}, {1400, 0, 1024, 768}};
        CheckPlaces({
            {"centre in the gap, nearer the right output", {kLeft, gapRight}, Egg(1280, 100), Point{1400, 100}},
            {"centre in the gap, nearer the left output", {kLeft, gapRight}, Egg(1250, 100), Point{1140, 100}},
            {"centre beyond both, as far from each", {kLeft, below}, Egg(1400, 939), Point{1140, 854}},
            {"the same screens listed the other way", {below, kLeft}, Egg(1400, 939), Point{1140, 1024}},
        }, Shape::Ellipse);
    });

    // At 140 x 170 the egg cannot fit the 100 x 120 screen, so it is put at the screen's top-left
    // corner.
    CoreCheck::Case("a window larger than the screen keeps its top-left corner in reach", [] {
        const Screen tiny{{0, 0, 100, 120}, {0, 0, 100, 120}};
        CheckPlaces({
            {"off to the right", {tiny}, Egg(300, 300), Point{0, 0}},
        }, Shape::Ellipse);
    });

    CoreCheck::Case("a screen that does not tell its available area offers its whole geometry", [] {
        // An empty available area makes the whole geometry count, so Egg(1266, 500) moves to 1140
        // as it would on kLeft.
        const Screen untold{{0, 0, 1280, 1024}, {}};
        CheckPlaces({
            {"inside", {untold}, Egg(500, 500), std::nullopt},
            {"off the right edge", {untold}, Egg(1266, 500), Point{1140, 500}},
        }, Shape::Ellipse);
    });

    // Mirrored outputs cover the same pixels; they must not make a lost window look found.
    CoreCheck::Case("overlapping available areas count once", [] {
        // Counting the mirrored area twice would make the half-visible window read as fully
        // visible.
        const ScreenPlacement placement({kLeft, kLeft}, Shape::Rectangle);
        CHECK_EQ(placement.VisibleShare(Rect{-70, 0, 140, 170}), 0.5);
    });

    CoreCheck::Case("the visible share follows the egg's outline", [] {
        struct Row {
            const char* what;
            Rect window;
            double low, high;
        };
        // As a rectangle, a 40 x 50 cut leaves 100 x 120 of 140 x 170, about 0.504, while the
        // ellipse keeps 0.56 to 0.57. At -45,-55 the rectangle's 95 x 115 is about 0.459 and
        // moves, while the ellipse still stays.
        const Row rows[] = {
            {"fully inside", Egg(100, 100), 1.0, 1.0},
            {"left half off", Egg(-70, 100), 0.5, 0.5},
            {"off every screen", Egg(3000, 100), 0.0, 0.0},
            // The ellipse is fuller near its centre than the rectangle: a corner cut leaves more of it.
            {"a corner 40 x 50 px off", Egg(-40, -50), 0.56, 0.57},
        };
        const ScreenPlacement placement({kLeft}, Shape::Ellipse);
        for (const Row& row : rows) {
            const double share = placement.VisibleShare(row.window);
            if (!CHECK(share >= row.low && share <= row.high))
                std::printf("  for %s: %f\n", row.what, share);
        }
    });
    return CoreCheck::Finish();
}
