#pragma once
// A small painter for the game's pictures. Shapes are filled with 4x4
// sub-pixel samples so curves and shading stay smooth. Over a solid picture
// (the background) edges blend softly; an icon only has a hard AND mask, so
// there coverage merely decides which pixels turn solid: edge pixels keep the
// shape's own colour and never pick up a halo of a background the icon will
// not be drawn on.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

class PixelPainter {
public:
    struct Rgb {
        float r = 0;
        float g = 0;
        float b = 0;
    };
    struct Point {
        float x = 0;
        float y = 0;
    };

    // An area of whole pixels, right and bottom exclusive.
    struct Bounds {
        int left = 0;
        int top = 0;
        int right = 1 << 16;
        int bottom = 1 << 16;
    };
    enum class Depth { Icon, TrueColour };

    static constexpr int maxIconColours = 255; // one palette entry stays free for the mask

    explicit PixelPainter(int w = 32, int h = 32) : width(w), height(h) {}

    static Rgb Hex(std::uint32_t rgb)
    {
        return {float((rgb >> 16) & 0xFF) / 255.f, float((rgb >> 8) & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f};
    }
    static Rgb Mix(Rgb a, Rgb b, float t)
    {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
    }
    static Rgb Scale(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }

    // --- regions: callables (x, y) -> bool in pixel units, pixel centres at +0.5 ---
    static auto Circle(float cx, float cy, float r)
    {
        return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
    }
    static auto Ellipse(float cx, float cy, float rx, float ry)
    {
        return [=](float x, float y) {
            const float dx = (x - cx) / rx;
            const float dy = (y - cy) / ry;
            return dx * dx + dy * dy <= 1.f;
        };
    }
    static auto Ring(float cx, float cy, float inner, float outer)
    {
        return [=](float x, float y) {
            const float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            return d2 >= inner * inner && d2 <= outer * outer;
        };
    }
    static auto Polygon(std::vector<Point> corners)
    {
        return [corners = std::move(corners)](float x, float y) {
            bool inside = false;
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const Point a = corners[i];
                const Point b = corners[j];
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
            }
            return inside;
        };
    }
    static auto Box(float left, float top, float right, float bottom)
    {
        return [=](float x, float y) { return x >= left && x <= right && y >= top && y <= bottom; };
    }
    // A thick line from a to b with round ends.
    static auto Stroke(Point a, Point b, float halfWidth)
    {
        return [=](float x, float y) {
            const float vx = b.x - a.x;
            const float vy = b.y - a.y;
            const float len2 = vx * vx + vy * vy;
            const float t = len2 > 0 ? std::clamp(((x - a.x) * vx + (y - a.y) * vy) / len2, 0.f, 1.f) : 0.f;
            const float dx = x - (a.x + vx * t);
            const float dy = y - (a.y + vy * t);
            return dx * dx + dy * dy <= halfWidth * halfWidth;
        };
    }
    // Regular star with `points` tips, the first pointing straight up.
    static auto Star(float cx, float cy, float outer, float inner, int points)
    {
        std::vector<Point> corners;
        for (int i = 0; i < points * 2; ++i) {
            const float angle = float(i) * 3.14159265f / float(points) - 1.5707963f;
            const float r = (i % 2 == 0) ? outer : inner;
            corners.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
        }
        return Polygon(std::move(corners));
    }

    // --- shading: callables (x, y) -> Rgb ---
    static auto Flat(Rgb colour)
    {
        return [=](float, float) { return colour; };
    }
    // Light from the upper left, as every icon on the board is lit the same way.
    static Rgb Lit(Rgb base, float nx, float ny, float nz, float shine, float gloss)
    {
        const float lx = -0.48f, ly = -0.62f, lz = 0.62f;
        const float diffuse = std::max(0.f, nx * lx + ny * ly + nz * lz);
        const float hx = lx, hy = ly, hz = lz + 1.f;
        const float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
        const float highlight = std::max(0.f, (nx * hx + ny * hy + nz * hz) / hl);
        const float specular = gloss * std::pow(highlight, shine);
        const Rgb lit = Scale(base, 0.42f + 0.78f * diffuse);
        return Mix(lit, {1.f, 1.f, 1.f}, std::min(1.f, specular));
    }
    // A ball (or an ellipsoid when rx != ry) of colour `base`.
    static auto Sphere(float cx, float cy, float rx, float ry, Rgb base, float shine = 24.f, float gloss = 0.8f)
    {
        return [=](float x, float y) {
            const float nx = std::clamp((x - cx) / rx, -1.f, 1.f);
            const float ny = std::clamp((y - cy) / ry, -1.f, 1.f);
            const float nz = std::sqrt(std::max(0.f, 1.f - nx * nx - ny * ny));
            return Lit(base, nx, ny, nz, shine, gloss);
        };
    }
    // A flat face tilted by (nx, ny): facets of gems, rims of coins.
    static auto Facet(Rgb base, float nx, float ny, float shine = 12.f, float gloss = 0.5f)
    {
        const float nz = std::sqrt(std::max(0.f, 1.f - nx * nx - ny * ny));
        const Rgb colour = Lit(base, nx, ny, nz, shine, gloss);
        return [=](float, float) { return colour; };
    }
    // An upright round body (a cup, a crown's band) lit across its width.
    static auto Cylinder(float cx, float rx, Rgb base, float shine = 20.f, float gloss = 0.7f)
    {
        return [=](float x, float) {
            const float nx = std::clamp((x - cx) / rx, -1.f, 1.f);
            return Lit(base, nx, -0.15f, std::sqrt(std::max(0.f, 1.f - nx * nx - 0.0225f)), shine, gloss);
        };
    }
    // Top-to-bottom ramp between two colours over [top, bottom].
    static auto Ramp(Rgb top, Rgb bottom, float y0, float y1)
    {
        return [=](float, float y) { return Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.f, 1.f)); };
    }

    template <class Inside, class Shade>
    void Fill(Inside inside, Shade shade, Bounds area = {})
    {
        Glaze(inside, shade, 1.f, area);
    }

    // Like Fill, but lets `opacity` of what lies beneath show through: soft
    // shadows and glows over a solid picture.
    template <class Inside, class Shade>
    void Glaze(Inside inside, Shade shade, float opacity, Bounds area = {})
    {
        constexpr int grid = 4;
        for (int py = std::max(0, area.top); py < std::min(height, area.bottom); ++py) {
            for (int px = std::max(0, area.left); px < std::min(width, area.right); ++px) {
                int covered = 0;
                Rgb sum;
                for (int sy = 0; sy < grid; ++sy) {
                    for (int sx = 0; sx < grid; ++sx) {
                        const float x = float(px) + (float(sx) + 0.5f) / grid;
                        const float y = float(py) + (float(sy) + 0.5f) / grid;
                        if (!inside(x, y))
                            continue;
                        const Rgb c = shade(x, y);
                        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                        ++covered;
                    }
                }
                if (covered > 0)
                    Blend(px, py, Scale(sum, 1.f / float(covered)), opacity * float(covered) / float(grid * grid));
            }
        }
    }

    // Paints one pixel solid, for hand-placed details such as glints.
    void Set(int x, int y, Rgb colour)
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        Cell& cell = cells[Index(x, y)];
        cell.colour = colour;
        cell.alpha = 1.f;
    }
    // Lightens a solid pixel towards white; leaves the mask alone.
    void Glint(int x, int y, float amount)
    {
        if (x < 0 || y < 0 || x >= width || y >= height || !Solid(x, y))
            return;
        Cell& cell = cells[Index(x, y)];
        cell.colour = Mix(cell.colour, {1.f, 1.f, 1.f}, amount);
    }
    // A four-pointed twinkle: a bright centre with arms that fade out.
    void Sparkle(int x, int y, int arm)
    {
        Glint(x, y, 1.f);
        for (int i = 1; i <= arm; ++i) {
            const float amount = 1.f - float(i) / float(arm + 1) * 0.7f;
            Glint(x - i, y, amount);
            Glint(x + i, y, amount);
            Glint(x, y - i, amount);
            Glint(x, y + i, amount);
        }
    }

    // A one-pixel dark line around every solid area, in a deep shade of the
    // colour it borders, so each target reads on any part of the board.
    void Outline(float depth = 0.28f)
    {
        std::vector<Cell> next = cells;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (Solid(x, y))
                    continue;
                Rgb sum;
                int neighbours = 0;
                for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                    if (!Solid(x + dx, y + dy))
                        continue;
                    const Rgb c = cells[Index(x + dx, y + dy)].colour;
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                    ++neighbours;
                }
                if (neighbours == 0)
                    continue;
                const Rgb average = Scale(sum, 1.f / float(neighbours));
                next[Index(x, y)] = {Mix(Scale(average, depth), Hex(0x1A1020), 0.35f), 1.f};
            }
        }
        cells = std::move(next);
    }

    // A gently domed board of concentric bands, outermost first.
    void Bullseye(float radius, const std::vector<Rgb>& bands)
    {
        const float c = 16.f;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const float r = radius * float(bands.size() - i) / float(bands.size());
            Fill(Circle(c, c, r), [=, colour = bands[i]](float x, float y) {
                return Lit(colour, (x - c) / radius * 0.45f, (y - c) / radius * 0.45f, 0.85f, 20.f, 0.35f);
            });
        }
    }

    // A cut stone seen from above: a flat table in the middle and a ring of
    // facets, each tilted outwards, alternating bright and dim like a real cut.
    void Gem(const std::vector<Point>& girdle, float table, Rgb base)
    {
        Point centre;
        for (const Point q : girdle)
            centre = {centre.x + q.x / float(girdle.size()), centre.y + q.y / float(girdle.size())};
        const auto inwards = [&](Point q) {
            return Point{centre.x + (q.x - centre.x) * table, centre.y + (q.y - centre.y) * table};
        };
        for (std::size_t i = 0; i < girdle.size(); ++i) {
            const Point a = girdle[i];
            const Point b = girdle[(i + 1) % girdle.size()];
            const Point mid{(a.x + b.x) / 2 - centre.x, (a.y + b.y) / 2 - centre.y};
            const float len = std::max(0.001f, std::hypot(mid.x, mid.y));
            const float nx = mid.x / len * 0.62f;
            const float ny = mid.y / len * 0.62f;
            const Rgb shade = Scale(base, i % 2 == 0 ? 1.f : 0.82f);
            Fill(Polygon({a, b, inwards(b)}), Facet(shade, nx + ny * 0.15f, ny - nx * 0.15f, 10.f, 0.7f));
            Fill(Polygon({a, inwards(b), inwards(a)}), Facet(shade, nx - ny * 0.15f, ny + nx * 0.15f, 10.f, 0.7f));
        }
        std::vector<Point> top;
        for (const Point q : girdle)
            top.push_back(inwards(q));
        const float y0 = centre.y - 8.f * table;
        const float y1 = centre.y + 8.f * table;
        // Light passes through the table and comes back out at the far side.
        Fill(Polygon(top), Ramp(Mix(base, Hex(0x000000), 0.25f), Mix(base, Hex(0xFFFFFF), 0.45f), y0, y1));
    }

    // A star whose every arm is ridged down the middle, one half catching
    // the light and the other in shade.
    void BevelledStar(float cx, float cy, float outer, float inner, Rgb base)
    {
        constexpr int points = 5;
        const auto corner = [&](int i) {
            const float angle = float(i) * 3.14159265f / float(points) - 1.5707963f;
            const float r = (i % 2 == 0) ? outer : inner;
            return Point{cx + r * std::cos(angle), cy + r * std::sin(angle)};
        };
        const Point centre{cx, cy};
        for (int i = 0; i < points * 2; ++i) {
            const Point a = corner(i);
            const Point b = corner(i + 1);
            const float mx = (a.x + b.x) / 2 - cx;
            const float my = (a.y + b.y) / 2 - cy;
            const float len = std::max(0.001f, std::hypot(mx, my));
            Fill(Polygon({centre, a, b}), Facet(base, mx / len * 0.6f, my / len * 0.6f, 14.f, 0.6f));
        }
    }

    // A finished coin target: the coin, a twinkle on its rim as long as
    // `sparkle` (none at 0) and the outline.
    template <class Image>
    static Image MintedCoin(float radius, Rgb metal, std::string_view value, int sparkle)
    {
        PixelPainter p;
        p.Coin(radius, metal, value);
        if (sparkle > 0) {
            const int glint = int(std::lround(16.f - radius * 0.6f));
            p.Sparkle(glint, glint, sparkle);
        }
        p.Outline();
        return p.Picture<Image>();
    }

    // A coin: a bevelled rim round a face that carries its value in raised figures.
    void Coin(float radius, Rgb metal, std::string_view value)
    {
        const float c = 16.f;
        const float face = radius - 2.6f;
        Fill(Circle(c, c, radius), [=](float x, float y) {
            const float dx = x - c;
            const float dy = y - c;
            const float d = std::max(0.001f, std::hypot(dx, dy));
            return Lit(metal, dx / d * 0.7f, dy / d * 0.7f, 0.71f, 16.f, 0.6f);
        });
        Fill(Circle(c, c, face + 0.8f), [=](float x, float y) {
            const float dx = x - c;
            const float dy = y - c;
            const float d = std::max(0.001f, std::hypot(dx, dy));
            return Lit(metal, -dx / d * 0.6f, -dy / d * 0.6f, 0.8f, 16.f, 0.4f);
        });
        Fill(Circle(c, c, face), [=](float x, float y) {
            return Lit(Scale(metal, 0.9f), (x - c) / face * 0.25f, (y - c) / face * 0.25f, 0.96f, 30.f, 0.35f);
        });
        const int textWidth = int(value.size()) * (figureWidth + 1) - 1;
        const int left = int(c) - (textWidth + 1) / 2;
        const int top = int(c) - figureHeight / 2;
        // Each figure is struck twice: a dark copy one pixel down and right, then the
        // bright metal on top, so it stands proud of the face.
        const auto strike = [&](int offset, Rgb colour) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                const auto rows = Figure(value[i]);
                for (int row = 0; row < figureHeight; ++row)
                    for (int col = 0; col < figureWidth; ++col)
                        if (rows[std::size_t(row)][std::size_t(col)] == '#')
                            Set(left + int(i) * (figureWidth + 1) + col + offset, top + row + offset, colour);
            }
        };
        strike(1, Scale(metal, 0.38f));
        strike(0, Mix(Lit(metal, -0.3f, -0.3f, 0.9f, 30.f, 0.3f), Hex(0xFFFFFF), 0.5f));
    }

    template <class Image>
    Image Picture(Depth depth = Depth::Icon) const
    {
        Image image(width, height);
        image.pixels = Pixels(depth);
        return image;
    }

    // The finished picture as 0xAARRGGBB, transparent where no shape landed;
    // an icon is reduced to the colours an 8-bit icon can hold.
    std::vector<std::uint32_t> Pixels(Depth depth = Depth::Icon) const
    {
        std::vector<std::uint32_t> out(cells.size(), 0u);
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i].alpha >= 0.5f)
                out[i] = Pack(cells[i].colour);
        return depth == Depth::Icon ? Reduce(std::move(out)) : out;
    }

private:
    static constexpr int figureWidth = 4;
    static constexpr int figureHeight = 6;

    // Raised figures for coin faces, four pixels wide and six high.
    static std::array<std::string_view, figureHeight> Figure(char digit)
    {
        switch (digit) {
        case '0':
            return {".##.", "#..#", "#..#", "#..#", "#..#", ".##."};
        case '2':
            return {".##.", "#..#", "...#", "..#.", ".#..", "####"};
        default: // '5', the only other figure a coin here carries
            return {"####", "#...", "###.", "...#", "#..#", ".##."};
        }
    }

    struct Cell {
        Rgb colour;
        float alpha = 0;
    };
    int width = 32;
    int height = 32;
    std::vector<Cell> cells = std::vector<Cell>(std::size_t(width * height));

    std::size_t Index(int x, int y) const { return std::size_t(y * width + x); }
    bool Solid(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height && cells[Index(x, y)].alpha >= 0.5f;
    }
    void Blend(int x, int y, Rgb colour, float coverage)
    {
        Cell& cell = cells[Index(x, y)];
        const float under = cell.alpha * (1.f - coverage);
        const float alpha = coverage + under;
        cell.colour = Scale({cell.colour.r * under + colour.r * coverage, cell.colour.g * under + colour.g * coverage,
                             cell.colour.b * under + colour.b * coverage},
                            1.f / alpha);
        cell.alpha = alpha;
    }
    static std::uint32_t Pack(Rgb c)
    {
        const auto channel = [](float v) { return std::uint32_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
        return 0xFF000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
    }

    // Cut the box of colours with the widest spread along that channel until
    // the picture fits the palette; each box becomes its mean colour.
    static std::vector<std::uint32_t> Reduce(std::vector<std::uint32_t> pixels)
    {
        std::map<std::uint32_t, int> counts;
        for (const std::uint32_t p : pixels)
            if (p != 0)
                ++counts[p];
        if (int(counts.size()) <= maxIconColours)
            return pixels;
        using Entry = std::pair<std::uint32_t, int>;
        std::vector<std::vector<Entry>> boxes(1, std::vector<Entry>(counts.begin(), counts.end()));
        const auto channel = [](std::uint32_t c, int shift) { return int((c >> shift) & 0xFF); };
        const auto widest = [&](const std::vector<Entry>& box) {
            std::pair<int, int> best{-1, 0}; // (range, shift)
            for (const int shift : {16, 8, 0}) {
                int lo = 255, hi = 0;
                for (const auto& [c, n] : box) {
                    lo = std::min(lo, channel(c, shift));
                    hi = std::max(hi, channel(c, shift));
                }
                best = std::max(best, std::pair{hi - lo, shift});
            }
            return best;
        };
        while (int(boxes.size()) < maxIconColours) {
            auto pick = std::max_element(boxes.begin(), boxes.end(), [&](const auto& a, const auto& b) {
                return (a.size() > 1 ? widest(a).first : -1) < (b.size() > 1 ? widest(b).first : -1);
            });
            if (pick->size() < 2)
                break;
            const int shift = widest(*pick).second;
            int lo = 255, hi = 0;
            for (const auto& [c, n] : *pick) {
                lo = std::min(lo, channel(c, shift));
                hi = std::max(hi, channel(c, shift));
            }
            // Cutting at the middle of the range, not at the median entry, keeps a
            // lone outline colour from being averaged with a bright neighbour.
            const auto upperHalf = std::partition(pick->begin(), pick->end(),
                                                  [&](const Entry& e) { return channel(e.first, shift) <= (lo + hi) / 2; });
            std::vector<Entry> upper(upperHalf, pick->end());
            pick->erase(upperHalf, pick->end());
            boxes.push_back(std::move(upper));
        }
        std::map<std::uint32_t, std::uint32_t> mapping;
        for (const auto& box : boxes) {
            double r = 0, g = 0, b = 0, total = 0;
            for (const auto& [c, n] : box) {
                r += channel(c, 16) * n;
                g += channel(c, 8) * n;
                b += channel(c, 0) * n;
                total += n;
            }
            const std::uint32_t mean = 0xFF000000u | std::uint32_t(std::lround(r / total)) << 16 |
                                       std::uint32_t(std::lround(g / total)) << 8 | std::uint32_t(std::lround(b / total));
            for (const auto& [c, n] : box)
                mapping[c] = mean;
        }
        for (std::uint32_t& p : pixels)
            if (p != 0)
                p = mapping[p];
        return pixels;
    }
};
