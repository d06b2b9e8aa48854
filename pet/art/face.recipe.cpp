// The face of the toy: an egg-shaped plastic shell lit from the top left, with a recessed LCD
// window around the stage and a recessed well under each of the five buttons. The window is cut
// to the ellipse inscribed in the picture, so nothing outside it is ever seen.
//
// Every tone comes from a short colour ramp sampled at a fixed number of steps, so the picture
// stays well inside the 255 colours its palette can hold.

#include "tools/ArtRecipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace {

constexpr int faceWidth = 140;
constexpr int faceHeight = 170;

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0; // exclusive
    double bottom = 0; // exclusive
};

struct Direction {
    double dx = 0;
    double dy = 0;
};

struct Circle {
    double cx = 0;
    double cy = 0;
    double radius = 0;
};

// A colour ramp from shadow to highlight, sampled at `steps` tones.
struct Ramp {
    std::array<Rgb, 4> stops;
    int steps = 0;
};

// Shell: a sky-blue plastic, deep blue in its shadows, near white where the light catches it.
constexpr Ramp shellRamp{{{{22, 48, 92}, {52, 118, 186}, {112, 182, 232}, {236, 248, 255}}}, 72};
// The dark frame of the LCD window.
constexpr Ramp bezelRamp{{{{18, 20, 28}, {38, 42, 54}, {66, 72, 88}, {120, 128, 146}}}, 24};

constexpr Rgb stageColour{106, 106, 98};
constexpr Rgb printColour{236, 244, 250};
constexpr Rgb ledColour{236, 64, 52};
constexpr Rgb ledGlow{255, 196, 176};

// Light falls from the top left and a little in front.
constexpr double lightX = -0.48;
constexpr double lightY = -0.66;
constexpr double lightZ = 0.58;

constexpr Rect stage{32, 51, 104, 118};
constexpr Rect bezel{30, 45, 106, 124};
constexpr double bezelCorner = 6;
constexpr double bevelWidth = 2;

// QUIT and RESET, then FEED, BEAT and CLEAN UP POOP.
constexpr std::array<Circle, 5> buttons{
    {{23, 70, 5}, {119, 70, 5}, {48, 144, 8}, {70, 150, 8}, {92, 145, 8}}};
constexpr double wellWidth = 2;

std::uint32_t Pack(const Rgb& c)
{
    const auto channel = [](double v) {
        return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    return 0xFF000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

Rgb Mix(const Rgb& a, const Rgb& b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The ramp's tone nearest to t in [0, 1]; a 4x4 ordered dither hides the steps between tones.
Rgb Tone(const Ramp& ramp, double t, int x, int y)
{
    static constexpr std::array<int, 16> bayer{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    const double dither = (bayer[static_cast<std::size_t>((y & 3) * 4 + (x & 3))] + 0.5) / 16.0 - 0.5;
    const int last = ramp.steps - 1;
    const double scaled = std::clamp(t, 0.0, 1.0) * last + 0.5 + dither;
    const int step = std::clamp(static_cast<int>(std::floor(scaled)), 0, last);
    const double u = static_cast<double>(step) / last * 3.0;
    const auto segment = static_cast<std::size_t>(std::min(static_cast<int>(u), 2));
    return Mix(ramp.stops[segment], ramp.stops[segment + 1], u - static_cast<double>(segment));
}

double LightLength()
{
    return std::sqrt(lightX * lightX + lightY * lightY + lightZ * lightZ);
}

// How the light falls on a surface whose normal leans by (nx, ny) from facing the viewer.
double Lambert(double nx, double ny, double nz)
{
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    return std::max(0.0, (nx * lightX + ny * lightY + nz * lightZ) / (length * LightLength()));
}

// A wall's brightness from the direction it faces, 0 to 1: brightest facing the light.
double WallLight(Direction facing)
{
    const double length = std::hypot(facing.dx, facing.dy);
    if (length == 0)
        return 0.5;
    const double flatLight = std::hypot(lightX, lightY);
    return 0.5 + 0.5 * (facing.dx * lightX + facing.dy * lightY) / (length * flatLight);
}

// Distance from (x, y) to the edge of a rounded rectangle: negative inside, positive outside.
double RoundedRectDistance(const Rect& r, double corner, double x, double y)
{
    const double cx = (r.left + r.right) / 2;
    const double cy = (r.top + r.bottom) / 2;
    const double qx = std::abs(x - cx) - ((r.right - r.left) / 2 - corner);
    const double qy = std::abs(y - cy) - ((r.bottom - r.top) / 2 - corner);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - corner;
}

// The outward direction of the rounded rectangle's edge nearest to (x, y).
Direction RoundedRectNormal(const Rect& r, double corner, double x, double y)
{
    const double e = 0.5;
    return {RoundedRectDistance(r, corner, x + e, y) - RoundedRectDistance(r, corner, x - e, y),
            RoundedRectDistance(r, corner, x, y + e) - RoundedRectDistance(r, corner, x, y - e)};
}

// (x, y) relative to the face's ellipse: its centre is (0, 0), its edge at distance 1.
Direction EllipseOffset(double x, double y)
{
    return {(x - faceWidth / 2.0) / (faceWidth / 2.0), (y - faceHeight / 2.0) / (faceHeight / 2.0)};
}

// The shell: a low dome over the ellipse, a soft specular spot, a darker band along the rim.
double ShellLight(double x, double y)
{
    const auto [u, v] = EllipseOffset(x, y);
    const double d2 = u * u + v * v;
    const double nz = std::sqrt(std::max(0.0, 1.0 - std::min(d2, 1.0))) + 0.35;
    const double diffuse = Lambert(u, v, nz);
    const double sx = (x - 44.0) / 20.0;
    const double sy = (y - 30.0) / 14.0;
    const double spot = std::exp(-(sx * sx + sy * sy)) * 0.55;
    const double rim = std::sqrt(d2);
    const double rimShade = std::clamp((rim - 0.88) / 0.12, 0.0, 1.0);
    return std::clamp(0.08 + 0.62 * diffuse + spot - 0.5 * rimShade * rimShade, 0.0, 1.0);
}

bool InsideEllipse(double x, double y)
{
    const auto [u, v] = EllipseOffset(x, y);
    return u * u + v * v <= 1.0;
}

bool InsideRect(const Rect& r, double x, double y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// A pixel on the sloping wall of a recess whose opening lies in direction `outward`: the wall
// on the side of the light faces away from it and lies in shadow.
Rgb RecessWall(Direction outward, double shell, int x, int y)
{
    const double facing = WallLight({-outward.dx, -outward.dy});
    return Tone(shellRamp, shell * 0.55 + (facing - 0.5) * 0.55 - 0.08, x, y);
}

// The small red power light in the top left corner of the bezel, with a bright core.
std::optional<Rgb> PowerLight(double px, double py)
{
    const double dx = px - (bezel.left + 4.5);
    const double dy = py - (bezel.top + 3.0);
    const double d2 = dx * dx + dy * dy;
    if (d2 > 1.6)
        return std::nullopt;
    return d2 < 0.5 ? ledGlow : ledColour;
}

// The LCD window: a bevel sloping down from the shell, a dark bezel a little lighter at the top,
// a darkest line hugging the stage, and the stage itself in its own colour (the stage control
// covers it, but the picture should match).
std::optional<Rgb> PaintLcd(int x, int y, double shell)
{
    const double px = x + 0.5;
    const double py = y + 0.5;
    const double d = RoundedRectDistance(bezel, bezelCorner, px, py);
    if (d > bevelWidth)
        return std::nullopt;
    if (InsideRect(stage, px, py))
        return stageColour;
    if (d > 0)
        return RecessWall(RoundedRectNormal(bezel, bezelCorner, px, py), shell, x, y);
    const Rect aroundStage{stage.left - 1, stage.top - 1, stage.right + 1, stage.bottom + 1};
    if (InsideRect(aroundStage, px, py))
        return Tone(bezelRamp, 0.0, x, y);
    if (const auto light = PowerLight(px, py))
        return light;
    return Tone(bezelRamp, 0.55 - 0.35 * (py - bezel.top) / (bezel.bottom - bezel.top), x, y);
}

// The ring of recess around one button; the button itself covers the inside.
std::optional<Rgb> PaintWell(const Circle& c, int x, int y, double shell)
{
    const Direction outward{x + 0.5 - c.cx, y + 0.5 - c.cy};
    const double r = std::hypot(outward.dx, outward.dy);
    if (r > c.radius + wellWidth)
        return std::nullopt;
    if (r <= c.radius)
        return Tone(shellRamp, shell * 0.4, x, y);
    return RecessWall(outward, shell, x, y);
}

// Lettering: the brand above the window and a name beside each button.
struct Glyph {
    char letter;
    std::array<std::string_view, 7> rows;
};

struct Font {
    int height;
    std::span<const Glyph> glyphs;
};

// Capitals five pixels wide and seven high (the letters of the brand).
constexpr std::array<Glyph, 7> bigGlyphs{{
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'N', {"#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"}},
}};

// Capitals three pixels wide and five high (the button names).
constexpr std::array<Glyph, 14> smallGlyphs{{
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
    {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}},
    {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}},
    {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}},
    {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'N', {"#.#", "###", "###", "#.#", "#.#"}},
    {'Q', {".#.", "#.#", "#.#", "#.#", ".##"}},
    {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}},
}};

constexpr Font bigFont{7, bigGlyphs};
constexpr Font smallFont{5, smallGlyphs};

// The brand is moulded into the shell; the button names are printed on it.
enum class LabelStyle { Moulded, Printed };

struct Label {
    std::string_view text;
    int centreX;
    int top;
    LabelStyle style;
};

constexpr std::array<Label, 6> labels{{
    {"QUIBBLON", 70, 30, LabelStyle::Moulded},
    {"QUIT", 21, 78, LabelStyle::Printed},
    {"RESET", 121, 78, LabelStyle::Printed},
    {"FEED", 48, 127, LabelStyle::Printed},
    {"BEAT", 70, 133, LabelStyle::Printed},
    {"CLEAN", 92, 127, LabelStyle::Printed},
}};

// Every letter of every label is in its font; a blank stands in for a missing one.
const Glyph& FindGlyph(const Font& font, char letter)
{
    static constexpr Glyph blank{' ', {"...", "...", "...", "...", "...", "...", "..."}};
    for (const Glyph& g : font.glyphs)
        if (g.letter == letter)
            return g;
    return blank;
}

int GlyphWidth(const Glyph& g)
{
    return static_cast<int>(g.rows[0].size());
}

int TextWidth(const Font& font, std::string_view text)
{
    int width = -1;
    for (char letter : text)
        width += GlyphWidth(FindGlyph(font, letter)) + 1;
    return width;
}

// Whether the label's letters cover (x, y).
bool InkAt(const Label& label, int x, int y)
{
    const Font& font = label.style == LabelStyle::Moulded ? bigFont : smallFont;
    if (y < label.top || y >= label.top + font.height)
        return false;
    const auto row = static_cast<std::size_t>(y - label.top);
    int left = label.centreX - TextWidth(font, label.text) / 2;
    for (char letter : label.text) {
        const Glyph& g = FindGlyph(font, letter);
        const int width = GlyphWidth(g);
        if (x >= left && x < left + width)
            return g.rows[row][static_cast<std::size_t>(x - left)] == '#';
        left += width + 1;
    }
    return false;
}

// Moulded letters are sunk into the shell: dark, with the light catching their lower right lip.
// Printed letters are pale paint with a faint shadow one pixel down and to the right.
std::optional<Rgb> PaintLabels(int x, int y, double shell)
{
    for (const Label& label : labels) {
        const bool moulded = label.style == LabelStyle::Moulded;
        if (InkAt(label, x, y))
            return moulded ? Tone(shellRamp, shell * 0.35, x, y) : printColour;
        if (InkAt(label, x - 1, y - 1))
            return Tone(shellRamp, moulded ? shell + 0.25 : shell - 0.22, x, y);
    }
    return std::nullopt;
}

std::optional<Rgb> PaintWells(int x, int y, double shell)
{
    for (const Circle& c : buttons)
        if (const auto well = PaintWell(c, x, y, shell))
            return well;
    return std::nullopt;
}

Rgb FacePixel(int x, int y)
{
    if (!InsideEllipse(x + 0.5, y + 0.5))
        return Tone(shellRamp, 0.0, x, y);
    const double shell = ShellLight(x + 0.5, y + 0.5);
    if (const auto print = PaintLabels(x, y, shell))
        return *print;
    if (const auto lcd = PaintLcd(x, y, shell))
        return *lcd;
    if (const auto well = PaintWells(x, y, shell))
        return *well;
    return Tone(shellRamp, shell, x, y);
}

} // namespace

ART_RECIPE(face)
{
    ArtImage img(faceWidth, faceHeight);
    for (int y = 0; y < faceHeight; ++y)
        for (int x = 0; x < faceWidth; ++x)
            img.at(x, y) = Pack(FacePixel(x, y));
    return img;
}
