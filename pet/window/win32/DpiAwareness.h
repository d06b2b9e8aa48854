#pragma once

#include <windows.h>

// How the pet tells Windows that it scales itself, and reads the DPI it is to draw at. The
// manifest (QUIBBLON.manifest) declares per-monitor awareness (version 2) to Windows 10 and later
// and system awareness to older ones; these calls stand in when the manifest was not read, and
// reach the newer functions by name, so that the program still starts where they are missing.
namespace DpiAwareness {

// Per-monitor aware (version 2) where Windows knows it, else system aware. A process whose
// manifest has set its awareness keeps that one.
void Declare();

// The DPI of the monitor the window is on; before Windows 10 (1607), the system's DPI.
int WindowDpi(HWND window);

} // namespace DpiAwareness
