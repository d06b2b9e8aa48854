#pragma once

#include "game/rules/NestingGauge.h"

#include <functional>
#include <string>

// A label whose text is game state: setting a new text shows it and then runs the change
// handler at once, nested inside the setting.
class Label {
public:
    using ChangeHandler = std::function<void()>;
    using Display = std::function<void(const std::string&)>;

    Label(std::string initialText, NestingGauge& gauge);

    const std::string& Text() const { return text; }
    void SetText(const std::string& newText);

    void SetChangeHandler(ChangeHandler handler) { changeHandler = std::move(handler); }
    void SetDisplay(Display display) { this->display = std::move(display); }

private:
    std::string text;
    NestingGauge& gauge;
    ChangeHandler changeHandler;
    Display display;
};
