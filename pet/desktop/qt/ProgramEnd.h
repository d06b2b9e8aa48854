#pragma once

class QWidget;

// The pet program ends when none of its windows is left, never directly: the pet window is a
// tool window, which Qt does not count as a last window, so the check is made on purpose
// whenever a window of the program closes.
namespace ProgramEnd {

void QuitWhenNoWindowIsLeft();

// Unloads the pet window first, so its closing handler runs, and then every other window
// (the about box, its message box, an open menu), which ends the program.
void CloseEveryWindow(QWidget& petWindow);

} // namespace ProgramEnd
