/*
 * Synthesises the click as 16-bit samples: 485 samples of sound at 22050 Hz (22 ms, rounded down),
 * then 5512 samples of silence. Each click sample is a 3 ms exponential decay times a half-cosine
 * fade times a mix of two sines and low-passed noise.
 */
#include "tools/ClickSound.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double peak = 0.7 * 32767.0;
constexpr double decayMilliseconds = 3.0;
constexpr double bodyHertz = 2400.0;
constexpr double knockHertz = 650.0;

// A fixed-seed generator, so the sound is the same on every build.
class NoiseSource {
public:
    double Next()
    {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits of the state divided by 2^24 give a value in [0, 1), then mapped to [-1,
        // 1).
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }

private:
    std::uint32_t state = 0x5EEDu;
};

} // namespace

std::vector<std::int16_t> ClickSound::Samples()
{
    const int clickSamples = sampleRate * clickMilliseconds / 1000;
    const int silenceSamples = sampleRate * silenceMilliseconds / 1000;
    std::vector<std::int16_t> samples;
    samples.reserve(static_cast<std::size_t>(clickSamples + silenceSamples));

    NoiseSource noise;
    double smoothedNoise = 0.0;
    for (int i = 0; i < clickSamples; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double milliseconds = t * 1000.0;
        const double envelope = std::exp(-milliseconds / decayMilliseconds);
        // Fade the tail to exact zero so the click ends without a step.
        const double tail = 0.5 - 0.5 * std::cos(std::numbers::pi * (clickSamples - i) / clickSamples);
        // A first-order low-pass that moves 45% of the way toward each new noise value, so it
        // stays within [-1, 1).
        smoothedNoise += 0.45 * (noise.Next() - smoothedNoise);
        const double body = 0.55 * std::sin(2.0 * std::numbers::pi * bodyHertz * t)
                            + 0.25 * std::sin(2.0 * std::numbers::pi * knockHertz * t) + 0.35 * smoothedNoise;
        // body stays within 0.55 + 0.25 + 0.35 = 1.15, so the product stays within about 26380,
        // inside the int16 range.
        samples.push_back(static_cast<std::int16_t>(std::lround(peak * envelope * tail * body)));
    }
    samples.insert(samples.end(), static_cast<std::size_t>(silenceSamples), 0);
    return samples;
}
