#pragma once

#include <cstdint>
#include <vector>

// The care buttons' click: a short, bright tick that dies away fast, followed by silence long
// enough that players which drop very short clips still play it.
class ClickSound {
public:
    static constexpr int sampleRate = 22050;
    static constexpr int clickMilliseconds = 22;
    static constexpr int silenceMilliseconds = 250;

    static std::vector<std::int16_t> Samples();
};
