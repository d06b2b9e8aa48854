#pragma once

// The game window's class and its controls' ids, by which the dialog manager and tools that look
// at the window from outside find them. 1 and 2 are left to the dialog manager's OK and Cancel.
namespace ControlIds {

inline constexpr wchar_t kWindowClass[] = L"BonkadoofrmMain";

inline constexpr int kCommand1 = 11;
inline constexpr int kCommand2 = 12;
inline constexpr int kCommand3 = 13;
// Label1 to Label6.
inline constexpr int kLabel1 = 21;
// Image1 to Image16.
inline constexpr int kImage1 = 101;

} // namespace ControlIds
