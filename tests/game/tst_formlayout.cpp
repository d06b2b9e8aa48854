/*
 * Checks FormLayout's control places in CoreCheck cases run from main. One table compares every
 * control's pixel rectangle with its expected value. The other cases check the geometry a playable
 * round needs: targets inside the client area, clear of the two buttons and of each other,
 * Command3 below the visible area, and the time and score on the window. A failing CHECK returns
 * false, so each loop can print the control concerned beneath the report, and Finish supplies the
 * exit status.
 */
#include "tests/pet/core/CoreCheck.h"
#include "game/rules/FormLayout.h"

#include <ostream>
#include <string>

// Lets CHECK_EQ print a rectangle as left,top widthxheight, e.g. 24,328 145x41 for Command1.
std::ostream& operator<<(std::ostream& out, const PixelRect& place)
{
    return out << place.left << ',' << place.top << ' ' << place.width << 'x' << place.height;
}

namespace {

// A rectangle may reach exactly the outer edge and still count as inside: Image11 spans 432 to 464
// across, within the client area's 491.
bool Inside(const PixelRect& inner, const PixelRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width
        && inner.top + inner.height <= outer.top + outer.height;
}

// Strict comparisons mean rectangles that only share an edge do not overlap: spans 24..56 and
// 56..88 touch but stay apart.
bool Overlap(const PixelRect& a, const PixelRect& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height
        && b.top < a.top + a.height;
}

} // namespace

// The one table both skins of the game place their controls by: the pixels each control gets at
// 15 twips a pixel, and what the places must keep true for a round to be playable.
int main()
{
    CoreCheck::Case("every control sits at its designed pixels", [] {
        struct Row {
            const char* control;
            PixelRect place;
            PixelRect pixels;
        };
        const Row rows[] = {
            {"client area", FormLayout::clientArea, {0, 0, 491, 384}},
            {"Command1", FormLayout::command1, {24, 328, 145, 41}},
            {"Command2", FormLayout::command2, {176, 328, 137, 41}},
            {"Command3", FormLayout::command3, {232, 416, 49, 13}},
            {"Label1", FormLayout::label1, {352, 336, 41, 41}},
            {"Label2", FormLayout::label2, {336, 320, 65, 17}},
            {"Label3", FormLayout::label3, {416, 320, 65, 17}},
            {"Label4", FormLayout::label4, {408, 336, 81, 33}},
            {"Label5", FormLayout::label5, {16, 400, 73, 17}},
            {"Label6", FormLayout::label6, {104, 400, 89, 17}},
            {"Image1", FormLayout::targets[0], {24, 104, 32, 32}},
            {"Image2", FormLayout::targets[1], {104, 120, 32, 32}},
            {"Image3", FormLayout::targets[2], {136, 192, 32, 32}},
            {"Image4", FormLayout::targets[3], {208, 184, 32, 32}},
            {"Image5", FormLayout::targets[4], {32, 256, 32, 32}},
            {"Image6", FormLayout::targets[5], {272, 112, 32, 32}},
            {"Image7", FormLayout::targets[6], {312, 184, 32, 32}},
            {"Image8", FormLayout::targets[7], {40, 176, 32, 32}},
            {"Image9", FormLayout::targets[8], {184, 112, 32, 32}},
            {"Image10", FormLayout::targets[9], {360, 104, 32, 32}},
            {"Image11", FormLayout::targets[10], {432, 112, 32, 32}},
            {"Image12", FormLayout::targets[11], {320, 256, 32, 32}},
            {"Image13", FormLayout::targets[12], {128, 264, 32, 32}},
            {"Image14", FormLayout::targets[13], {400, 176, 32, 32}},
            {"Image15", FormLayout::targets[14], {216, 256, 32, 32}},
            {"Image16", FormLayout::targets[15], {408, 248, 32, 32}},
        };
        for (const Row& row : rows) {
            // CHECK_EQ reports the mismatch itself; the line after it names the control, which the
            // two rectangles alone don't identify.
            if (!CHECK_EQ(row.place, row.pixels))
                std::printf("  for %s\n", row.control);
        }
    });

    CoreCheck::Case("each target shows whole, apart from the others and the buttons", [] {
        for (std::size_t i = 0; i < FormLayout::targets.size(); ++i) {
            const PixelRect& target = FormLayout::targets[i];
            const std::string name = "Image" + std::to_string(i + 1);
            if (!CHECK(Inside(target, FormLayout::clientArea)))
                std::printf("  for %s\n", name.c_str());
            // Only Command1 and Command2 are checked here, since Command3 lies outside the visible
            // area.
            for (const PixelRect& button : {FormLayout::command1, FormLayout::command2}) {
                if (!CHECK(!Overlap(target, button)))
                    std::printf("  for %s\n", name.c_str());
            }
            // Starting j at i + 1 checks each pair once: 16 targets give 16 × 15 / 2 = 120 pairs.
            for (std::size_t j = i + 1; j < FormLayout::targets.size(); ++j) {
                if (!CHECK(!Overlap(target, FormLayout::targets[j])))
                    std::printf("  for %s and Image%zu\n", name.c_str(), j + 1);
            }
        }
    });

    CoreCheck::Case("Command3 lies below the client area, where nobody sees it", [] {
        // Comparing top with height works because the client area starts at 0,0: Command3's top of
        // 416 lies past 384.
        CHECK(FormLayout::command3.top >= FormLayout::clientArea.height);
    });

    CoreCheck::Case("the time and the score lie wholly on the window", [] {
        CHECK(Inside(FormLayout::label1, FormLayout::clientArea));
        CHECK(Inside(FormLayout::label4, FormLayout::clientArea));
    });
    return CoreCheck::Finish();
}
