#pragma once

#include "common/qt/ShownChildrenAccessible.h"

// The game window as assistive technology sees it: a window whose children are the controls it
// shows. The fifteen hidden targets are not there at all, rather than there and marked invisible:
// a player who cannot see the board finds the one target there is to hit. The unseen Command3 is
// shown, below the window's edge, and stays where it is, first in the focus order.
class BoardAccessible : public ShownChildrenAccessible {
public:
    explicit BoardAccessible(QWidget* board);

    // Registers the game window's interfaces (the window and its targets) with Qt, once.
    static void Install();
};
