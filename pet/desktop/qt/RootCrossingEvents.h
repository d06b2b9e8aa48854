#pragma once

// Qt asks the X server for pointer crossings of the root window (the desktop behind all windows)
// and then drops them: no window of the program is the root. Each one still wakes the program,
// and on a desktop without a desktop window every move of the pointer between the background and
// a window is one, as is every frame of a shaped window animating under a resting pointer. A pet
// that runs all day asks for them no more; the other root events Qt listens to (property changes,
// the notification area's manager) stay.
namespace RootCrossingEvents {

// Also after every monitor that comes up later. Does nothing where the program is not on X.
void StopListening();

} // namespace RootCrossingEvents
