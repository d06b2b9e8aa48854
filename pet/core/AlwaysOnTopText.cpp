/*
 * Reads the stored always-on-top text leniently and writes only two fixed spellings. A read first
 * trims surrounding blanks, then accepts "True" in any case or any non-zero number; every other
 * text, including garbage, falls to False.
 */
#include "pet/core/AlwaysOnTopText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace AlwaysOnTopText {
namespace {

bool IsBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The whole text as a decimal number, a sign in front allowed.
bool IsNonZeroNumber(std::string_view text)
{
    // A leading plus is dropped because std::from_chars rejects it; "+-5" keeps its plus and
    // fails, as does a lone "+".
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be consumed, so "1x" reads false; "0.0" and "-0" parse but equal zero
    // and read false too.
    return error == std::errc() && end == text.data() + text.size() && !text.empty() && number != 0.0;
}

} // namespace

Reading FromText(std::string_view text)
{
    const std::string_view trimmed = Trimmed(text);
    if (EqualsIgnoringCase(trimmed, "True") || IsNonZeroNumber(trimmed))
        return Reading::True;
    return Reading::False;
}

std::string_view ToText(bool on)
{
    return on ? "True" : "False";
}

} // namespace AlwaysOnTopText
