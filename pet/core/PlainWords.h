#pragma once

#include <string>

// Words kept as plain text, as the core itself writes them: nothing to convert (BasicStageView).
struct PlainWords {
    using Text = std::string;

    static const std::string& Plain(const Text& words) { return words; }
    static Text FromPlain(std::string text) { return text; }
};
