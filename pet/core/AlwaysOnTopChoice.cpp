#include "pet/core/AlwaysOnTopChoice.h"

#include "pet/core/AlwaysOnTopText.h"

namespace {

// Text that some pet wrote as its choice, exactly as every pet writes it.
bool IsAPetsChoice(std::optional<std::string_view> text)
{
    return text && (*text == AlwaysOnTopText::ToText(true) || *text == AlwaysOnTopText::ToText(false));
}

} // namespace

void AlwaysOnTopChoice::Loaded(bool on)
{
    known = on;
}

void AlwaysOnTopChoice::Chosen(bool on, bool stored)
{
    if (stored)
        known = on;
}

bool AlwaysOnTopChoice::StoreAtClosing(bool on, std::optional<std::string_view> storedNow) const
{
    const bool choiceNotYetStored = on != known;
    return choiceNotYetStored || !IsAPetsChoice(storedNow);
}
