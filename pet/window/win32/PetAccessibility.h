#pragma once

#include "pet/window/win32/PetKeyboard.h"
#include "pet/stage/win32/StageNarration.h"

#include "common/win32/AccessibleAnswer.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

// Everyone's way into the pet window on Windows: its object for assistive technology (the shown
// round buttons, each a push button of its own, then the stage and the bubble's words, see
// StageNarration), its keyboard (PetKeyboard) and its focus cues, hidden until the keyboard is
// used unless the system always shows them.
class PetAccessibility {
public:
    explicit PetAccessibility(StageNarration::ViewSource stageView);

    // The window with its buttons in Tab order, and how it opens its menu at a point of the screen.
    void Attach(HWND window, std::vector<HWND> tabOrder, PetKeyboard::MenuOpener openMenu);

    // A message of the window's that is answered here, or nothing where the window goes on.
    std::optional<LRESULT> Handle(UINT message, WPARAM wParam, LPARAM lParam);
    // The message loop's keys, before they are translated.
    bool TakeKey(const MSG& message);
    // A handler of the rules has returned: what shows on the stage may have changed.
    void StageChanged() { narration.Update(); }

private:
    void HideFocusCues();
    void Repaint() const;

    HWND window = nullptr;
    StageNarration narration;
    AccessibleAnswer answer;
    std::unique_ptr<PetKeyboard> keyboard;
    PetKeyboard::MenuOpener openMenu;
};
