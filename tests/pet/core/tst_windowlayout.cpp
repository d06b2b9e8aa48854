/*
 * Checks the fixed pixel geometry and the button names that WindowLayout exposes, each group as
 * one CoreCheck case run in turn from main. A failed check prints which control or tip it
 * concerned, and the result of Finish becomes the process's exit status.
 */
#include "tests/pet/core/CoreCheck.h"
#include "pet/core/WindowLayout.h"

int main()
{
    // Twips become pixels at 15 a pixel, rounded down: 976 twips puts QUIT and RESET at 65 px.
    CoreCheck::Case("the controls sit at their designed pixels", [] {
        struct Row {
            const char* control;
            LayoutGeometry::Rect place;
            int x, y, width, height;
        };
        // Each row pairs a layout rectangle with its expected x, y, width and height; the care
        // buttons are 16 px square and the two small buttons 10 px.
        const Row rows[] = {
            {"QUIT", WindowLayout::kSmallButtons[0], 18, 65, 10, 10},
            {"RESET", WindowLayout::kSmallButtons[1], 114, 65, 10, 10},
            {"FEED", WindowLayout::kCareButtons[0], 40, 136, 16, 16},
            {"BEAT", WindowLayout::kCareButtons[1], 62, 142, 16, 16},
            {"CLEAN UP POOP", WindowLayout::kCareButtons[2], 84, 137, 16, 16},
            {"stage", WindowLayout::kStage, 32, 51, 72, 67},
            {"bubble", WindowLayout::kBubble, 0, 0, 69, 14},
        };
        for (const Row& row : rows) {
            // CHECK's result says whether the comparison held, so a failure can name its control;
            // all four fields are compared at once.
            if (!CHECK(row.place.x == row.x && row.place.y == row.y && row.place.width == row.width
                       && row.place.height == row.height))
                std::printf("  for %s\n", row.control);
        }
    });

    CoreCheck::Case("the stage's pictures start where they were designed", [] {
        // Only the start points of these pictures are fixed here; kFaceSize alone carries a size.
        CHECK(WindowLayout::kNibbet.x == 22 && WindowLayout::kNibbet.y == 14);
        CHECK(WindowLayout::kPoopTemplate.x == 49 && WindowLayout::kPoopTemplate.y == 46);
        CHECK(WindowLayout::kSpeak.x == 8 && WindowLayout::kSpeak.y == 4);
        CHECK(WindowLayout::kFaceSize.width == 140 && WindowLayout::kFaceSize.height == 170);
    });
    // Both skins name the buttons so: the Qt one to AT-SPI, the Win32 one as the windows' texts.
    CoreCheck::Case("each round button is named by its tip's words", [] {
        struct Row {
            const char* tip;
            const char* name;
        };
        const Row rows[] = {
            {"FEED", "Feed"}, {"BEAT", "Beat"}, {"CLEAN UP POOP", "Clean up poop"},
            {"QUIT", "Quit"}, {"RESET", "Reset"},
        };
        for (const Row& row : rows) {
            // Wrapping the expected name in a string_view makes CHECK_EQ compare the characters,
            // not two pointers.
            if (!CHECK_EQ(WindowLayout::ButtonName(row.tip), std::string_view(row.name)))
                std::printf("  for %s\n", row.tip);
        }
        // The name arrays follow the button arrays' order, so index 2 of the care names belongs to
        // the third care button, CLEAN UP POOP.
        CHECK_EQ(std::string_view(WindowLayout::kCareButtonNames[2]), std::string_view("Clean up poop"));
        CHECK_EQ(std::string_view(WindowLayout::kSmallButtonNames[0]), std::string_view("Quit"));
    });

    CoreCheck::Case("a tip no button has names nothing", [] {
        // Matching is exact: a different case, an empty tip or only the start of a longer tip all
        // give an empty name.
        CHECK(WindowLayout::ButtonName("Feed").empty());
        CHECK(WindowLayout::ButtonName("").empty());
        CHECK(WindowLayout::ButtonName("CLEAN UP").empty());
    });
    return CoreCheck::Finish();
}
