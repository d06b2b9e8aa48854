#pragma once

// The texts the game window's controls open with, the same on both skins: what a sighted user
// reads on the buttons and the captions, and what assistive technology names them by.
namespace FormCaptions {

inline constexpr const char* command1 = "Start Game";
inline constexpr const char* command2 = "End Game";
inline constexpr const char* command3 = "Command3";
inline constexpr const char* label1 = "20";
inline constexpr const char* label2 = "  TIME LEFT";
inline constexpr const char* label3 = " SCORE";
inline constexpr const char* label4 = "200";
inline constexpr const char* label5 = "Label5";
inline constexpr const char* label6 = "Label6";

} // namespace FormCaptions
