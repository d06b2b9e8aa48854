#pragma once

#include "game/rules/Board.h"
#include "game/window/win32/ControlFonts.h"
#include "game/window/win32/GameArt.h"
#include "game/rules/GameForm.h"
#include "game/rules/Module1.h"
#include "game/rules/PixelRect.h"
#include "game/rules/SeededRandomSource.h"
#include "game/window/win32/WindowClock.h"

#include "common/win32/AccessibleAnswer.h"
#include "common/win32/HighContrast.h"
#include "common/win32/WindowProcedure.h"

#include <windows.h>

#include <array>
#include <string>

// The game window: the background with the sixteen targets, Start Game and End Game, the labels
// that hold the game's state, and the unseen Command3 that has the keyboard focus at first. It
// shows what the rules decide and hands Windows' messages to small handlers named as the game
// has always named them; the rules do the rest. To assistive technology its shown controls are
// its children, in their order: the buttons push buttons, each caption just before the number it
// names, and the shown target a push button named by what it is and scores whose default action
// hits it; a hidden target is not there at all.
class frmMain final : private Board, private WindowProcedure<frmMain> {
public:
    explicit frmMain(HINSTANCE instance);
    ~frmMain() override;
    frmMain(const frmMain&) = delete;
    frmMain& operator=(const frmMain&) = delete;

    // Creates the window and its controls, runs the start-up, then shows the window.
    bool Create(int showCommand);
    HWND Handle() const { return hwnd; }

private:
    friend class WindowProcedure<frmMain>;

    static void RegisterClass(HINSTANCE instance, const GameArt& art);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // The window's events.
    void Form_Load();
    void Form_Paint();
    void Form_PaintInto(HDC dc);
    void Form_Activate(bool active);
    void Form_Unload();
    void Form_Destroy();
    void Form_Command(WORD id, WORD notification);
    LRESULT Form_CtlColorStatic(HDC dc, HWND control);
    LRESULT Form_GetDefId() const;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Image_Click(int target);

    // Board
    void ShowLabelText(GameLabel label, const std::string& text) override;
    void SetTargetVisibility(int target, Visibility visibility) override;
    void SetStartGameAvailability(Availability availability) override;

    void BuildControls();
    HWND MakeButton(int id, const char* text, HFONT font, const PixelRect& place);
    HWND MakeLabel(int number, const char* text, HFONT font, const PixelRect& place);
    void BuildTargets();
    HWND LabelFor(GameLabel label) const;
    bool IsTransparentLabel(HWND control) const;
    bool IsTarget(HWND control) const;
    void MakeAccessible();
    void ColoursChanged();
    void KeepWithinReach();

    HINSTANCE instance = nullptr;
    GameArt art;
    ControlFonts fonts;
    HDC backgroundDc = nullptr;
    HGDIOBJ backgroundDcBitmap = nullptr;
    HBRUSH opaqueLabelBrush = nullptr;

    HWND Command1 = nullptr;
    HWND Command2 = nullptr;
    HWND Command3 = nullptr;
    HWND Label1 = nullptr;
    HWND Label2 = nullptr;
    HWND Label3 = nullptr;
    HWND Label4 = nullptr;
    HWND Label5 = nullptr;
    HWND Label6 = nullptr;
    std::array<HWND, targetCount> Image{};
    // The control that gets the keyboard focus back when the window is activated again.
    HWND focusedControl = nullptr;

    WindowClock clock;
    SeededRandomSource random;
    Module1 module1{clock, random};
    GameForm rules{*this, module1};
    AccessibleAnswer accessible;
    HighContrast highContrast;
};
