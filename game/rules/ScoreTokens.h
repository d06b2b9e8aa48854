#pragma once

#include <array>
#include <string_view>

// A scoring hit writes its target's token into the score; the tally turns it into points.
struct ScoreToken {
    std::string_view text;
    int adds;
};

// In the order in which the tally tests them. "+4" belongs to no target.
inline constexpr std::array<ScoreToken, 11> tallyTokens{{
    {"+1", 1},
    {"+2", 2},
    {"+3", 3},
    {"+4", 4},
    {"+5", 5},
    {"+10", 10},
    {"+25", 25},
    {"+50", 50},
    {"+75", 75},
    {"+100", 100},
    {"+200", 200},
}};

inline constexpr int targetCount = 16;

// The token each target writes, for targets 1 to 16.
inline constexpr std::array<std::string_view, targetCount> targetTokens{
    "+5", "+2", "+3", "+10", "+100", "+100", "+200", "+10",
    "+1", "+75", "+75", "+25", "+10", "+25", "+75", "+50",
};

constexpr std::string_view TargetToken(int target)
{
    return targetTokens.at(static_cast<std::size_t>(target - 1));
}
