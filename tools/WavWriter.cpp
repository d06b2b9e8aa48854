/*
 * Writes mono 16-bit PCM samples as a RIFF WAVE file: the RIFF header, a 16-byte fmt chunk, then a
 * data chunk holding each sample as two bytes.
 */
#include "tools/WavWriter.h"

namespace {

constexpr unsigned pcmFormat = 1;
constexpr unsigned channels = 1;
constexpr unsigned bitsPerSample = 16;
constexpr unsigned bytesPerFrame = channels * bitsPerSample / 8;

} // namespace

Bytes WavWriter::Write(const std::vector<std::int16_t>& samples, int sampleRate)
{
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * bytesPerFrame);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    Bytes out;
    PutTag(out, "RIFF");
    // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk (8 + 16) and the
    // data chunk's header (8), which make 36, plus the samples.
    PutU32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, pcmFormat);
    PutU16(out, channels);
    PutU32(out, rate);
    // The byte rate: 44100 Hz gives 88200 bytes a second at 2 bytes a frame.
    PutU32(out, rate * bytesPerFrame);
    PutU16(out, bytesPerFrame);
    PutU16(out, bitsPerSample);
    PutTag(out, "data");
    PutU32(out, dataSize);
    for (std::int16_t sample : samples)
        PutU16(out, static_cast<std::uint16_t>(sample));
    return out;
}
