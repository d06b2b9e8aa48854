// The face of the toy: an egg-shaped plastic shell lit from the top left, with a recessed LCD
// window around the stage and a recessed well under each of the five buttons. The window is cut
// to the ellipse inscribed in the picture, so nothing outside it is ever seen.
//
// Every tone comes from a short colour ramp sampled at a fixed number of steps, so the picture
// stays well inside the 255 colours its palette can hold.

#include "ArtRecipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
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

constexpr std::array<Circle, 2> smallButtons{{{23, 70, 5}, {119, 70, 5}}};
constexpr std::array<Circle, 3> careButtons{{{48, 144, 8}, {70, 150, 8}, {92, 145, 8}}};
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
    const int step = std::clamp(static_cast<int>(std::floor(std::clamp(t, 0.0, 1.0) * last + 0.5 + dither)), 0, last);
    const double u = static_cast<double>(step) / last * 3.0;
    const int segment = std::min(static_cast<int>(u), 2);
    return Mix(ramp.stops[static_cast<std::size_t>(segment)], ramp.stops[static_cast<std::size_t>(segment) + 1],
               u - segment);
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

// A walls's brightness from the direction (dx, dy) it faces: lit when it faces the light.
double WallLight(double dx, double dy)
{
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0)
        return 0.5;
    const double flatLight = std::sqrt(lightX * lightX + lightY * lightY);
    return 0.5 + 0.5 * (dx * lightX + dy * lightY) / (length * flatLight);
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
void RoundedRectNormal(const Rect& r, double corner, double x, double y, double& nx, double& ny)
{
    const double e = 0.5;
    nx = RoundedRectDistance(r, corner, x + e, y) - RoundedRectDistance(r, corner, x - e, y);
    ny = RoundedRectDistance(r, corner, x, y + e) - RoundedRectDistance(r, corner, x, y - e);
}

// The shell: a low dome over the ellipse, a soft specular spot, a darker band along the rim.
double ShellLight(double x, double y)
{
    const double u = (x - faceWidth / 2.0) / (faceWidth / 2.0);
    const double v = (y - faceHeight / 2.0) / (faceHeight / 2.0);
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
    const double u = (x - faceWidth / 2.0) / (faceWidth / 2.0);
    const double v = (y - faceHeight / 2.0) / (faceHeight / 2.0);
    return u * u + v * v <= 1.0;
}

bool InsideRect(const Rect& r, double x, double y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// A pixel on the sloping wall of a recess: the wall facing away from the light lies in shadow.
Rgb RecessWall(double dx, double dy, double shell, int x, int y)
{
    const double facing = WallLight(-dx, -dy);
    return Tone(shellRamp, shell * 0.55 + (facing - 0.5) * 0.55 - 0.08, x, y);
}

// The LCD window: a dark bezel with its own faint gradient, a sloped bevel into the shell, a
// thin dark line hugging the stage, and a small red power light.
bool PaintLcd(int x, int y, double shell, Rgb& out)
{
    const double px = x + 0.5;
    const double py = y + 0.5;
    const double d = RoundedRectDistance(bezel, bezelCorner, px, py);
    if (d > bevelWidth)
        return false;
    if (InsideRect(stage, px, py)) {
        out = stageColour;
        return true;
    }
    if (d > 0) {
        double nx = 0;
        double ny = 0;
        RoundedRectNormal(bezel, bezelCorner, px, py, nx, ny);
        out = RecessWall(nx, ny, shell, x, y);
        return true;
    }
    const Rect aroundStage{stage.left - 1, stage.top - 1, stage.right + 1, stage.bottom + 1};
    if (InsideRect(aroundStage, px, py)) {
        out = Tone(bezelRamp, 0.0, x, y);
        return true;
    }
    const double ledDx = px - (bezel.left + 4.5);
    const double ledDy = py - (bezel.top + 3.0);
    const double led = ledDx * ledDx + ledDy * ledDy;
    if (led <= 1.6) {
        out = led < 0.5 ? ledGlow : ledColour;
        return true;
    }
    const double edgeGlow = std::clamp(1.0 + d / 1.5, 0.0, 1.0);
    const double gradient = 0.55 - 0.35 * (py - bezel.top) / (bezel.bottom - bezel.top);
    out = Tone(bezelRamp, gradient + 0.25 * edgeGlow * WallLight(0, 1), x, y);
    return true;
}

// The ring of recess around one button; the button itself covers the inside.
bool PaintWell(const Circle& c, int x, int y, double shell, Rgb& out)
{
    const double dx = x + 0.5 - c.cx;
    const double dy = y + 0.5 - c.cy;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r > c.radius + wellWidth)
        return false;
    if (r <= c.radius) {
        out = Tone(shellRamp, shell * 0.4, x, y);
        return true;
    }
    out = RecessWall(dx, dy, shell, x, y);
    return true;
}

// Printed lettering: the brand above the window and a name under each button.
struct Glyph {
    char letter;
    std::array<std::string_view, 7> rows;
};

// Capitals five pixels wide and seven high (the letters of the brand).
constexpr std::array<Glyph, 7> bigFont{{
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'N', {"#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"}},
}};

// Capitals three pixels wide and five high (the button names).
constexpr std::array<Glyph, 14> smallFont{{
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

template <std::size_t N>
const Glyph* FindGlyph(const std::array<Glyph, N>& font, char letter)
{
    for (const Glyph& g : font)
        if (g.letter == letter)
            return &g;
    return nullptr;
}

int GlyphWidth(const Glyph& g)
{
    return static_cast<int>(g.rows[0].size());
}

template <std::size_t N>
int TextWidth(const std::array<Glyph, N>& font, std::string_view text)
{
    int width = -1;
    for (char letter : text)
        width += GlyphWidth(*FindGlyph(font, letter)) + 1;
    return width;
}

// Whether the label's ink covers (x, y).
template <std::size_t N>
bool InkAt(const std::array<Glyph, N>& font, int rows, const Label& label, int x, int y)
{
    if (y < label.top || y >= label.top + rows)
        return false;
    int left = label.centreX - TextWidth(font, label.text) / 2;
    for (char letter : label.text) {
        const Glyph& g = *FindGlyph(font, letter);
        const int width = GlyphWidth(g);
        if (x >= left && x < left + width)
            return g.rows[static_cast<std::size_t>(y - label.top)][static_cast<std::size_t>(x - left)] == '#';
        left += width + 1;
    }
    return false;
}

bool InkAt(const Label& label, int x, int y)
{
    if (label.style == LabelStyle::Moulded)
        return InkAt(bigFont, 7, label, x, y);
    return InkAt(smallFont, 5, label, x, y);
}

// Moulded letters are sunk into the shell: dark, with the light catching their lower right lip.
// Printed letters are pale paint with a faint shadow one pixel down and to the right.
bool PaintLabels(int x, int y, double shell, Rgb& out)
{
    for (const Label& label : labels) {
        const bool moulded = label.style == LabelStyle::Moulded;
        if (InkAt(label, x, y)) {
            out = moulded ? Tone(shellRamp, shell * 0.35, x, y) : printColour;
            return true;
        }
        if (InkAt(label, x - 1, y - 1)) {
            out = Tone(shellRamp, moulded ? shell + 0.25 : shell - 0.22, x, y);
            return true;
        }
    }
    return false;
}

Rgb FacePixel(int x, int y)
{
    const double shell = ShellLight(x + 0.5, y + 0.5);
    Rgb out;
    if (PaintLabels(x, y, shell, out))
        return out;
    if (PaintLcd(x, y, shell, out))
        return out;
    for (const Circle& c : smallButtons)
        if (PaintWell(c, x, y, shell, out))
            return out;
    for (const Circle& c : careButtons)
        if (PaintWell(c, x, y, shell, out))
            return out;
    return Tone(shellRamp, shell, x, y);
}

} // namespace

ART_RECIPE(face)
{
    ArtImage img(faceWidth, faceHeight);
    for (int y = 0; y < faceHeight; ++y)
        for (int x = 0; x < faceWidth; ++x)
            img.at(x, y) = InsideEllipse(x + 0.5, y + 0.5) ? Pack(FacePixel(x, y)) : Pack(Tone(shellRamp, 0.0, x, y));
    return img;
}
