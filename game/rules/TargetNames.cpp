/*
 * Names each target by its picture and its score. The score is found by matching the target's
 * token against the tally's token list, so the description always states the points the tally
 * would add for that hit.
 */
#include "game/rules/TargetNames.h"

#include "game/rules/ScoreTokens.h"

#include <array>
#include <string_view>

namespace {

// In target order, as the pictures show them.
constexpr std::array<const char*, targetCount> kWhat{
    "Copper coin", "Apple",   "Cherries", "Bullseye",    "Crown",     "Trophy",    "Diamond",  "Archery target",
    "Pebble",      "Ruby",    "Sapphire", "Silver coin", "Dartboard", "Silver star", "Amethyst", "Gold coin",
};

// A token not in the tally list scores 0; target 5's "+100" matches and gives 100.
int Points(int target)
{
    const std::string_view token = TargetToken(target);
    for (const ScoreToken& scored : tallyTokens) {
        if (scored.text == token)
            return scored.adds;
    }
    return 0;
}

} // namespace

std::string TargetNames::What(int target)
{
    // at throws std::out_of_range for a target outside 1 to 16.
    return kWhat.at(static_cast<std::size_t>(target - 1));
}

std::string TargetNames::Describe(int target)
{
    const int points = Points(target);
    return What(target) + ", " + std::to_string(points) + (points == 1 ? " point" : " points");
}
