/*
 * Converts label text to a number and back for the game's arithmetic.
 */
#include "game/rules/LabelNumber.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace LabelNumber {

std::optional<double> Read(const std::string& text)
{
    double value = 0.0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // Only a full parse counts: '12a' and ' 5' give nullopt, because from_chars skips no spaces.
    if (text.empty() || error != std::errc{} || end != last) {
        return std::nullopt;
    }
    return value;
}

std::string Write(double value)
{
    // Whole values print without decimals, so 19.0 prints as 19; the bound keeps the cast inside
    // long long.
    if (value == std::trunc(value) && std::abs(value) < 1e18) {
        return std::to_string(static_cast<long long>(value));
    }
    // Not written by the game; kept readable should it ever be.
    char text[32] = {};
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(std::begin(text), result.ptr);
}

} // namespace LabelNumber
