/*
 * Cuts a picture's colours down to IconColours::most. Distinct opaque colours are counted, boxes
 * of them are split until there are enough, and each colour is replaced by its box's
 * count-weighted mean. Transparent pixels, the value 0, are never counted or changed, and a
 * picture already within the limit comes back unchanged.
 */
#include "game/art/painter/IconColours.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

// Cut the box of colours with the widest spread along that channel until
// the picture fits the palette; each box becomes its mean colour.
std::vector<std::uint32_t> IconColours::Reduce(std::vector<std::uint32_t> pixels)
{
    std::map<std::uint32_t, int> counts;
    for (const std::uint32_t p : pixels)
        if (p != 0)
            ++counts[p];
    if (int(counts.size()) <= most)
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
            // Pairs compare range first and shift second, so a tie goes to red (shift 16), then to
            // green.
            best = std::max(best, std::pair{hi - lo, shift});
        }
        return best;
    };
    while (int(boxes.size()) < most) {
        auto pick = std::max_element(boxes.begin(), boxes.end(), [&](const auto& a, const auto& b) {
            return (a.size() > 1 ? widest(a).first : -1) < (b.size() > 1 ? widest(b).first : -1);
        });
        // The highest-ranked box holds a single entry only when every box does, so nothing more
        // can be cut.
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
        // For a channel spread from 10 to 250 the cut is at 130: 10 stays in this box and 250
        // moves to the new one.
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
        // The mean is weighted by counts: 3 pixels at red 100 and 1 at red 200 give (300 + 200) /
        // 4 = 125. Alpha is forced opaque.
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
