#pragma once

#include "tools/Bytes.h"

#include <cstdint>
#include <vector>

// RIFF WAVE files, 16-bit PCM, one channel.
class WavWriter {
public:
    static Bytes Write(const std::vector<std::int16_t>& samples, int sampleRate);
};
