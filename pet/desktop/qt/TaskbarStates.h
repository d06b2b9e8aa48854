#pragma once

class QWidget;

// Keeps the pet window out of taskbars and pagers on X. A tool window alone is not enough:
// taskbars that list utility windows (tint2 among them) still give it a button. The states go
// on the window before it is mapped, when the window manager reads them; Qt keeps states it
// finds there when it adds its own (on top) at mapping.
namespace TaskbarStates {

// Creates the native window if need be. Does nothing where the window is not an X window.
void SkipTaskbarAndPager(QWidget& window);

} // namespace TaskbarStates
