#pragma once

#include <cstddef>
#include <vector>

// Where Tab and Shift+Tab take the focus among a window's buttons, the same in every skin: a
// step on from the focused button, round from the last to the first and back. From the window
// itself (no button focused) Tab goes to the first button and Shift+Tab to the last, so that the
// first key pressed lands on a button at the end it names.
namespace FocusCycle {

// The button `step` buttons on (negative: back) from the one at `at` of `count`, with `at` -1
// for none; -1 where there are no buttons.
int Next(int at, int count, int step);

// Where `focused` stands among `buttons`, or -1 where it is none of them (the window itself).
template <class Button, class Focused>
int IndexOf(const std::vector<Button>& buttons, const Focused& focused)
{
    int at = -1;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == focused)
            at = static_cast<int>(i);
    }
    return at;
}

} // namespace FocusCycle
