/*
 * Converts the saved boolean to and from text. FromText trims white space and accepts "True" in
 * any case. Otherwise it reads the whole remainder as a number that is true when it is not zero.
 * Any other text, including empty text and "False", reads as false. ToText writes forms that
 * FromText reads back as the same value.
 */
#include "SettingText.h"

#include <cctype>
#include <charconv>
#include <string>

namespace SettingText {
namespace {

std::string_view Trimmed(std::string_view text)
{
    // The casts to unsigned char keep negative char values out of isspace and tolower.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word)
{
    if (text.size() != word.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(word[i])))
            return false;
    }
    return true;
}

} // namespace

bool FromText(std::string_view text)
{
    const std::string_view trimmed = Trimmed(text);
    if (EqualsIgnoringCase(trimmed, "True"))
        return true;
    // Empty text is false, and this check also keeps trimmed.front() below valid.
    if (trimmed.empty())
        return false;
    // A number, read whole: "2" and "-1" are true, "0" and "0.0" false, "2x" no number at all.
    const std::string copy(trimmed.front() == '+' ? trimmed.substr(1) : trimmed);
    double number = 0.0;
    const auto [end, error] = std::from_chars(copy.data(), copy.data() + copy.size(), number);
    // An out-of-range number such as "1e999" sets an error and reads as false.
    return error == std::errc() && end == copy.data() + copy.size() && number != 0.0;
}

std::string_view ToText(bool on)
{
    return on ? "True" : "False";
}

} // namespace SettingText
