#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

// Integer arithmetic of the pet's fields. Overflow is not reachable in ordinary use; where it
// would happen the value sticks at the limit of its width instead of wrapping round.
namespace sim::saturating {

template <std::integral T>
constexpr T Clamp(std::int64_t value)
{
    return static_cast<T>(std::clamp<std::int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

template <std::integral T>
constexpr T Add(T value, std::int64_t amount)
{
    return Clamp<T>(static_cast<std::int64_t>(value) + amount);
}

template <std::integral T>
constexpr T Subtract(T value, std::int64_t amount)
{
    return Clamp<T>(static_cast<std::int64_t>(value) - amount);
}

template <std::integral T>
constexpr T Multiply(T value, std::int64_t factor)
{
    return Clamp<T>(static_cast<std::int64_t>(value) * factor);
}

template <std::integral T>
constexpr T Negate(T value)
{
    return Clamp<T>(-static_cast<std::int64_t>(value));
}

// Nearest whole number with halves going to the even neighbour, independent of the floating-point
// environment; NaN gives 0 and values beyond the width stick at its limits.
template <std::integral T>
T RoundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1.0;
    if (rounded <= static_cast<double>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (rounded >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(rounded);
}

} // namespace sim::saturating
