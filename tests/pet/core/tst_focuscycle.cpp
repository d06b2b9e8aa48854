/*
 * Checks FocusCycle. Next takes the current index (-1 for the window itself), the button count and
 * a signed step, and returns the new index, wrapping at both ends. IndexOf finds a pointer's place
 * in a list, or -1.
 */
#include "tests/pet/core/CoreCheck.h"
#include "pet/core/FocusCycle.h"

#include <vector>

// Where Tab and Shift+Tab take the focus among the pet's five buttons, on both skins.
int main()
{
    CoreCheck::Case("Tab walks on and Shift+Tab back, round at both ends; from the window Tab "
                    "takes the first button and Shift+Tab the last",
                    [] {
        struct Row {
            const char* what;
            int at;
            int count;
            int step;
            int next;
        };
        // With a count of 5, two steps on from 4 reach 6, which wraps to 1. Six steps back from 1
        // reach -5, one whole round, which lands on 0. With no buttons the answer stays -1.
        const Row rows[] = {
            {"Tab from the window", -1, 5, 1, 0},
            {"Shift+Tab from the window", -1, 5, -1, 4},
            {"Tab from the first", 0, 5, 1, 1},
            {"Tab from the middle", 2, 5, 1, 3},
            {"Tab from the last goes round to the first", 4, 5, 1, 0},
            {"Shift+Tab from the middle", 2, 5, -1, 1},
            {"Shift+Tab from the first goes round to the last", 0, 5, -1, 4},
            {"two steps on, round the end", 4, 5, 2, 1},
            {"two steps back, round the start", 0, 5, -2, 3},
            {"a whole round back", 1, 5, -6, 0},
            {"Tab with one button", 0, 1, 1, 0},
            {"Shift+Tab with one button", 0, 1, -1, 0},
            {"Shift+Tab from the window with one button", -1, 1, -1, 0},
            {"Tab with no buttons", -1, 0, 1, -1},
            {"Shift+Tab with no buttons", -1, 0, -1, -1},
        };
        for (const Row& row : rows) {
            if (!CHECK_EQ(FocusCycle::Next(row.at, row.count, row.step), row.next))
                std::printf("  for %s\n", row.what);
        }
    });

    CoreCheck::Case("the focused button is found among the buttons, the window among none", [] {
        // The buttons and the window are separate objects, told apart by their addresses in the
        // list.
        const int quit = 10, reset = 11, feed = 12, beat = 13, clean = 14, window = 1;
        const std::vector<const int*> buttons{&quit, &reset, &feed, &beat, &clean};
        CHECK_EQ(FocusCycle::IndexOf(buttons, &quit), 0);
        CHECK_EQ(FocusCycle::IndexOf(buttons, &beat), 3);
        CHECK_EQ(FocusCycle::IndexOf(buttons, &clean), 4);
        CHECK_EQ(FocusCycle::IndexOf(buttons, &window), -1);
        // A null focus and an empty list both give -1, as the window does.
        CHECK_EQ(FocusCycle::IndexOf(buttons, static_cast<const int*>(nullptr)), -1);
        CHECK_EQ(FocusCycle::IndexOf(std::vector<const int*>{}, &quit), -1);
    });
    return CoreCheck::Finish();
}
