/*
 * Paints the game board onto one board-sized painter in layers, back to front: sky, sun, clouds,
 * hills, the scalloped awning, the title, the wooden frame, the lawn and the counter. Shapes are
 * inside tests in pixel units, and shades are colour functions of the same point, mostly given a
 * bounding area so only nearby pixels are sampled. The frame, lawn and counter edges all come from
 * the constants below, so they stay in step when one moves.
 */
#include "tools/ArtRecipe.h"
#include "game/art/painter/PixelPainter.h"

#include <array>
#include <cmath>
#include <string_view>

// The game board: a fairground stall under a striped awning, the name on the
// sky, a wood-framed lawn where the targets sit and a cream counter at the
// bottom for the buttons and the TIME LEFT / SCORE read-outs. The lawn is kept
// calm so every target stands out on it.

namespace {

using P = PixelPainter;

// The board is 430 rows tall, but the counter's ramp, groove and edges stop at visibleHeight, so
// rows 384 to 429 get only the counter fill.
constexpr int boardWidth = 494;
constexpr int boardHeight = 430;
constexpr int visibleWidth = 491;
constexpr int visibleHeight = 384;

// The stall's wooden frame round the lawn; the targets lie 6 px or more inside it.
constexpr int frameLeft = 6;
constexpr int frameTop = 88;
constexpr int frameRight = 486;
constexpr int frameBottom = 311;
constexpr int frameWidth = 7;
// With the 7 px frame the lawn spans x 13 to 479 and y 95 to 304, and the counter starts at y 311,
// where the frame ends.
constexpr int lawnLeft = frameLeft + frameWidth;
constexpr int lawnTop = frameTop + frameWidth;
constexpr int lawnRight = frameRight - frameWidth;
constexpr int lawnBottom = frameBottom - frameWidth;
constexpr int counterTop = frameBottom;

constexpr float stripeWidth = float(visibleWidth) / 19.f; // whole stripes across the window
constexpr float awningDepth = 16.f;

constexpr float sunX = 34.f;
constexpr float sunY = 44.f;
constexpr float sunRadius = 11.f;

// Gives the awning's lower edge at x. Each stripe hangs a half circle of radius stripeWidth / 2
// below awningDepth, so the edge is at 16 on a seam and about 28.9 mid-stripe. The max with 0
// stops rounding at a seam from putting a negative number into the square root.
float AwningEdge(float x)
{
    const float across = std::fmod(x, stripeWidth) - stripeWidth / 2;
    const float r = stripeWidth / 2;
    return awningDepth + std::sqrt(std::max(0.f, r * r - across * across));
}

void PaintSky(P& p)
{
    const P::Rgb high = P::Hex(0x4FB0EA);
    const P::Rgb low = P::Hex(0xBDE6F8);
    // The box runs one row past frameTop so no gap is left above the frame. The clear tone blends
    // from y 10 to y 90, and the sun's glow is 55 % at its centre and about 25 % two radii away.
    p.Fill(P::Box(0, 0, boardWidth, frameTop + 1), [=](float x, float y) {
        const P::Rgb clear = P::Mix(high, low, std::clamp((y - 10.f) / 80.f, 0.f, 1.f));
        const float fromSun = std::hypot(x - sunX, y - sunY) / sunRadius;
        const P::Rgb sky = P::Mix(clear, P::Hex(0xFFF8D8), 0.55f * std::exp(-fromSun * fromSun / 5.f));
        // The awning casts a soft shadow just below its scallops.
        const float below = y - AwningEdge(x);
        const float shade = below > 0 ? 0.16f * std::exp(-below / 3.f) : 0.f;
        return P::Scale(sky, 1.f - shade);
    });
}

void PaintSun(P& p, float cx, float cy, float r)
{
    const P::Bounds area{int(cx - r) - 1, int(cy - r) - 1, int(cx + r) + 2, int(cy + r) + 2};
    p.Fill(P::Circle(cx, cy, r), [=](float x, float y) {
        return P::Mix(P::Hex(0xFFF27A), P::Hex(0xFFC83A), std::clamp((x - cx + y - cy) / (2.f * r) + 0.5f, 0.f, 1.f));
    }, area);
}

void PaintCloud(P& p, float cx, float cy, float scale)
{
    // In cloud units the shape is five circles over a box, cut flat below v 4. It reaches x -17.5
    // to 18 and y -7 to 4, which lies inside the bounds below.
    const auto puff = [=](float x, float y) {
        const float u = (x - cx) / scale;
        const float v = (y - cy) / scale;
        return (v <= 4.f) && (P::Circle(0, 0, 7)(u, v) || P::Circle(-8, 1.5f, 5.5f)(u, v) ||
                              P::Circle(8, 1, 6)(u, v) || P::Circle(-14, 3, 3.5f)(u, v) ||
                              P::Circle(14.5f, 2.5f, 3.5f)(u, v) || P::Box(-14, 0, 14.5f, 4)(u, v));
    };
    const P::Bounds area{int(cx - 20 * scale), int(cy - 9 * scale), int(cx + 20 * scale), int(cy + 6 * scale)};
    p.Fill(puff, [=](float, float y) {
        return P::Mix(P::Hex(0xFFFFFF), P::Hex(0xD6E8F4), std::clamp((y - cy) / (5.f * scale) + 0.3f, 0.f, 1.f));
    }, area);
}

void PaintHills(P& p)
{
    const auto hills = [](float x, float y) {
        // Two sines of 5 and 3 px make the horizon wander between y 68 and 84; the frame and lawn,
        // painted later, cover the hills inside the frame.
        return y >= 76.f + 5.f * std::sin(x * 0.021f + 0.6f) + 3.f * std::sin(x * 0.057f + 2.f);
    };
    p.Fill(hills, P::Ramp(P::Hex(0x9ED47A), P::Hex(0x7BBE58), 68, 92), {0, 64, boardWidth, counterTop});
}

void PaintAwning(P& p)
{
    const P::Rgb red = P::Hex(0xE2393A);
    const P::Rgb cream = P::Hex(0xFFF7E8);
    p.Fill([](float x, float y) { return y <= AwningEdge(x); },
           [=](float x, float y) {
               const int stripe = int(x / stripeWidth);
               const float across = std::fmod(x, stripeWidth) / stripeWidth;
               // Each stripe bellies out a little, like cloth hung between ribs.
               const float fold = 0.86f + 0.2f * std::sin(across * 3.14159f);
               const float hem = y > awningDepth - 1 ? 0.94f : 1.f;
               return P::Scale(stripe % 2 == 0 ? red : cream, std::min(1.05f, fold * hem));
           },
           {0, 0, boardWidth, int(awningDepth + stripeWidth)});
    p.Fill(P::Box(0, 0, boardWidth, 4), P::Ramp(P::Hex(0x9C1E22), P::Hex(0x6E1216), 0, 4));
}

// Chunky block letters for the name on the sky, five cells by seven.
std::array<std::string_view, 7> Letter(char c)
{
    switch (c) {
    case 'B':
        return {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."};
    case 'O':
        return {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
    case 'N':
        return {"#...#", "##..#", "##..#", "#.#.#", "#..##", "#..##", "#...#"};
    case 'K':
        return {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"};
    case 'A':
        return {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
    default: // 'D'
        return {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."};
    }
}

void PaintTitle(P& p)
{
    constexpr std::string_view name = "BONKADOO";
    constexpr float cell = 5.f;
    // Five columns plus a one-cell gap make a 30 px pitch, so the eight letters span 8 * 30 - 5 =
    // 235 px, starting at x (491 - 235) / 2 = 128.
    constexpr float pitch = 6.f * cell;
    const float left = (visibleWidth - (float(name.size()) * pitch - cell)) / 2.f;
    const float top = 38.f;
    // Inside the title grown by `margin` pixels, with rounded corners.
    const auto title = [=](float margin) {
        return [=](float x, float y) {
            const int letter = int(std::floor((x - left + margin) / pitch));
            // With a margin of up to 3 px, a point in a gap can lie near the next letter's cells,
            // so the letters on either side are tested too, clamped to the ends of the name.
            for (int l = std::max(0, letter - 1); l <= std::min(int(name.size()) - 1, letter + 1); ++l) {
                const auto rows = Letter(name[std::size_t(l)]);
                for (int row = 0; row < 7; ++row) {
                    for (int col = 0; col < 5; ++col) {
                        if (rows[std::size_t(row)][std::size_t(col)] != '#')
                            continue;
                        const float x0 = left + float(l) * pitch + float(col) * cell;
                        const float y0 = top + float(row) * cell;
                        // dx and dy are the distances outside the cell along each axis, and 0
                        // inside it. Comparing their length with margin grows each cell with
                        // rounded corners; a margin of 0.01 leaves the bare cells.
                        const float dx = std::max({x0 - x, 0.f, x - (x0 + cell)});
                        const float dy = std::max({y0 - y, 0.f, y - (y0 + cell)});
                        if (dx * dx + dy * dy <= margin * margin)
                            return true;
                    }
                }
            }
            return false;
        };
    };
    const P::Bounds area{int(left) - 8, int(top) - 8, int(left + float(name.size()) * pitch) + 8, int(top + 7 * cell) + 10};
    const auto shadow = [=](float x, float y) { return title(3.f)(x - 3.f, y - 3.f); };
    // The shadow goes on at 35 %, then the outline grown by 3 px, then the faces, so the outline
    // survives only as a 3 px border. The area, x 120 to 376 and y 30 to 83, still holds the
    // shifted shadow.
    p.Glaze(shadow, P::Flat(P::Hex(0x1E4A78)), 0.35f, area);
    p.Fill(title(3.f), P::Flat(P::Hex(0x5A2410)), area);
    p.Fill(title(0.01f), [=](float, float y) {
        const float t = (y - top) / (7 * cell);
        // A lighter lip on the top edge of every block row gives the letters some body.
        const float lip = std::fmod(y - top, cell) < 1.2f && t < 0.5f ? 0.12f : 0.f;
        return P::Mix(P::Mix(P::Hex(0xFFE65A), P::Hex(0xFF8A1A), t), P::Hex(0xFFFFFF), lip);
    }, area);
}

float Grain(float along, float across)
{
    return 0.09f * std::sin(across * 1.9f + 3.f * std::sin(along * 0.017f + across * 0.5f)) +
           0.05f * std::sin(along * 0.09f + across * 2.3f) * std::sin(along * 0.031f);
}

void PaintFrame(P& p)
{
    const P::Rgb wood = P::Hex(0xB87440);
    p.Fill(P::Box(frameLeft, frameTop, frameRight, frameBottom), [=](float x, float y) {
        const float fromLeft = x - frameLeft, fromRight = frameRight - x;
        const float fromTop = y - frameTop, fromBottom = frameBottom - y;
        const float nearest = std::min({fromLeft, fromRight, fromTop, fromBottom});
        // A pixel takes the side whose outer edge is nearest, which mitres the corners; the
        // uprights run their grain along y.
        const bool upright = nearest == fromLeft || nearest == fromRight;
        const float grain = upright ? Grain(y, x) : Grain(x, y);
        // Bevel: the outer edge catches the light above and left, the inner edge falls into shade.
        float bevel = 0.f;
        // Within 1.2 px of the outer edge the top and left lighten and the other sides darken;
        // near the inner edge, 7 px in, this swaps. Pixels further in also take the inner case,
        // but the lawn covers them.
        if (nearest < 1.2f)
            bevel = (nearest == fromTop || nearest == fromLeft) ? 0.22f : -0.25f;
        else if (nearest > frameWidth - 1.2f)
            bevel = (nearest == fromTop || nearest == fromLeft) ? -0.3f : 0.18f;
        return P::Scale(wood, 1.f + grain + bevel);
    });
    const P::Rgb rim = P::Hex(0x5E3818);
    p.Fill(P::Box(frameLeft - 1, frameTop - 1, frameRight + 1, frameTop), P::Flat(rim));
    p.Fill(P::Box(frameLeft - 1, frameTop - 1, frameLeft, frameBottom), P::Flat(rim));
    p.Fill(P::Box(frameRight, frameTop - 1, frameRight + 1, frameBottom), P::Flat(rim));
}

void PaintLawn(P& p)
{
    const P::Rgb top = P::Hex(0x9BD36E);
    const P::Rgb bottom = P::Hex(0x80C257);
    p.Fill(P::Box(lawnLeft, lawnTop, lawnRight, lawnBottom), [=](float x, float y) {
        const P::Rgb grass = P::Mix(top, bottom, (y - lawnTop) / float(lawnBottom - lawnTop));
        // Broad mown stripes, barely there, and the frame's shadow along the top and left.
        const float stripe = (int((x - lawnLeft) / 38.f) % 2 == 0) ? 1.025f : 0.985f;
        const float shadow = 0.2f * std::exp(-(y - lawnTop) / 3.f) + 0.14f * std::exp(-(x - lawnLeft) / 3.f);
        return P::Scale(grass, stripe * (1.f - shadow));
    });
}

void PaintCounter(P& p)
{
    const P::Rgb cream = P::Hex(0xF8EED6);
    const P::Rgb deeper = P::Hex(0xEFE1C2);
    p.Fill(P::Box(0, counterTop, boardWidth, boardHeight),
           P::Ramp(cream, deeper, counterTop, visibleHeight));
    p.Fill(P::Box(0, counterTop, boardWidth, counterTop + 1), P::Flat(P::Hex(0x7A5530)));
    p.Fill(P::Box(0, counterTop + 1, boardWidth, counterTop + 2), P::Flat(P::Hex(0xFFFBF0)));
    // A fine groove inset round the counter, as on a painted panel.
    const P::Rgb groove = P::Hex(0xD8C59C);
    const P::Rgb light = P::Hex(0xFFFCF2);
    // The groove box is x 4 to 486, y 316 to 379. Dark outer lines run on the top and left and
    // light outer lines on the bottom and right, each with the opposite tone inside it, so the
    // groove reads as cut in.
    const int l = 4, t = counterTop + 5, r = visibleWidth - 5, b = visibleHeight - 5;
    p.Fill(P::Box(l, t, r, t + 1), P::Flat(groove));
    p.Fill(P::Box(l, t, l + 1, b), P::Flat(groove));
    p.Fill(P::Box(l + 1, t + 1, r, t + 2), P::Flat(light));
    p.Fill(P::Box(l + 1, t + 1, l + 2, b), P::Flat(light));
    p.Fill(P::Box(l, b, r + 1, b + 1), P::Flat(light));
    p.Fill(P::Box(r, t, r + 1, b + 1), P::Flat(light));
    p.Fill(P::Box(l + 1, b - 1, r, b), P::Flat(groove));
    p.Fill(P::Box(r - 1, t + 1, r, b), P::Flat(groove));
    // The outer edge of the visible counter.
    const P::Rgb edge = P::Hex(0xC9AE80);
    p.Fill(P::Box(0, counterTop + 1, 1, visibleHeight), P::Flat(edge));
    p.Fill(P::Box(visibleWidth - 1, counterTop + 1, visibleWidth, visibleHeight), P::Flat(edge));
    p.Fill(P::Box(0, visibleHeight - 1, visibleWidth, visibleHeight), P::Flat(edge));
}

} // namespace

ART_RECIPE(background)
{
    // The order decides what covers what: the awning and title go over the sky, the awning also
    // over the hills, and the lawn comes after the frame, whose inner part it covers.
    P p(boardWidth, boardHeight);
    PaintSky(p);
    PaintSun(p, sunX, sunY, sunRadius);
    PaintCloud(p, 58.f, 56.f, 1.5f);
    PaintCloud(p, 440.f, 48.f, 1.3f);
    PaintCloud(p, 400.f, 72.f, 0.8f);
    PaintHills(p);
    PaintAwning(p);
    PaintTitle(p);
    PaintFrame(p);
    PaintLawn(p);
    PaintCounter(p);
    return p.Picture<ArtImage>(P::Depth::TrueColour);
}
