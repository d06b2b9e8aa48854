#include "tests/pet/core/CoreCheck.h"
#include "game/rules/TargetNames.h"

// The names both skins give the targets: what each pictures and what a hit on it scores, the
// points read from the same tally the score adds up by.
int main()
{
    CoreCheck::Case("each target is named by what it is and what it scores", [] {
        const char* const names[] = {
            "Copper coin, 5 points", "Apple, 2 points",       "Cherries, 3 points",   "Bullseye, 10 points",
            "Crown, 100 points",     "Trophy, 100 points",    "Diamond, 200 points",  "Archery target, 10 points",
            "Pebble, 1 point",       "Ruby, 75 points",       "Sapphire, 75 points",  "Silver coin, 25 points",
            "Dartboard, 10 points",  "Silver star, 25 points", "Amethyst, 75 points", "Gold coin, 50 points",
        };
        for (int target = 1; target <= 16; ++target) {
            if (!CHECK_EQ(TargetNames::Describe(target), std::string(names[target - 1])))
                std::printf("  for Image%d\n", target);
        }
    });

    CoreCheck::Case("what a target is, without its points", [] {
        CHECK_EQ(TargetNames::What(7), std::string("Diamond"));
        CHECK_EQ(TargetNames::What(9), std::string("Pebble"));
        CHECK_EQ(TargetNames::What(8), std::string("Archery target"));
    });
    return CoreCheck::Finish();
}
