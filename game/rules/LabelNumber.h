#pragma once

#include <optional>
#include <string>

// Numbers kept as label text: read as decimal, written back as plain digits.
namespace LabelNumber {

std::optional<double> Read(const std::string& text);
std::string Write(double value);

} // namespace LabelNumber
