#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gdi {

// One call made through Gdi, kept so tests can check which operations ran, in which order, with
// which arguments (handles, numbers, colours and raster-op codes all as integers) and result.
struct CallRecord {
    std::string function;
    std::vector<std::int64_t> arguments;
    std::int64_t result = 0;

    bool operator==(const CallRecord&) const = default;
};

enum class CallLogging { Off, On };

} // namespace gdi
