/*
 * Appenders write integers least significant byte first; PutU32 of 0x12345678 appends 78 56 34 12.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Little-endian appenders shared by the file writers.
inline void PutU8(Bytes& out, unsigned value) { out.push_back(static_cast<std::uint8_t>(value)); }

inline void PutU16(Bytes& out, unsigned value)
{
    PutU8(out, value & 0xFFu);
    PutU8(out, (value >> 8) & 0xFFu);
}

inline void PutU32(Bytes& out, std::uint32_t value)
{
    PutU16(out, value & 0xFFFFu);
    PutU16(out, value >> 16);
}

// The characters go in without a terminator, so "BM" adds two bytes.
inline void PutTag(Bytes& out, const std::string& tag) { out.insert(out.end(), tag.begin(), tag.end()); }
