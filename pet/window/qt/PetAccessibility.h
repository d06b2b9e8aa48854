#pragma once

// The pet window's own accessible interfaces: its round buttons as push buttons, and the window
// itself as a window rather than Qt's filler for a plain widget. Install() registers them with Qt,
// once; the round buttons call it as they are made.
namespace PetAccessibility {
void Install();
}
