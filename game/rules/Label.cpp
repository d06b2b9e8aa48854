/*
 * A changed text is shown, then its change handler runs inside a gauge scope; setting the same
 * text does nothing.
 */
#include "game/rules/Label.h"

Label::Label(std::string initialText, NestingGauge& gauge)
    : text(std::move(initialText)), gauge(gauge)
{
}

void Label::SetText(const std::string& newText)
{
    if (newText == text) {
        return;
    }
    text = newText;
    if (display) {
        display(text);
    }
    if (changeHandler) {
        NestingGauge::Scope scope(gauge);
        changeHandler();
    }
}
