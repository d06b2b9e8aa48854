#pragma once

#include <QString>

#include <string>

// The bubble's words as the Qt skin keeps them, Qt strings, turned into the core's plain text
// and back where they meet it (BasicStageView).
struct QtWords {
    using Text = QString;

    static std::string Plain(const Text& words) { return words.toStdString(); }
    static Text FromPlain(const std::string& text) { return QString::fromStdString(text); }
};
