#pragma once

// The pet program ends when none of its windows is left, never directly: the pet window is a
// tool window, which Qt does not count as a last window, so the check is made on purpose
// whenever a window of the program closes.
namespace ProgramEnd {

void QuitWhenNoWindowIsLeft();

} // namespace ProgramEnd
