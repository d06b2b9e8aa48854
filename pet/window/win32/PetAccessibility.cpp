#include "pet/window/win32/PetAccessibility.h"

#include "common/win32/ShownChildrenAccessible.h"

PetAccessibility::PetAccessibility(StageNarration::ViewSource stageView)
    : narration(std::move(stageView))
    , answer([this]() -> AccessibleObject* {
        return new ShownChildrenAccessible(window, ROLE_SYSTEM_CLIENT,
                                           ShownChildrenAccessible::Extras{[this] { return narration.Elements(); }, {}});
    })
{
}

void PetAccessibility::Attach(HWND petWindow, std::vector<HWND> tabOrder, PetKeyboard::MenuOpener opener)
{
    window = petWindow;
    openMenu = std::move(opener);
    keyboard = std::make_unique<PetKeyboard>(window, std::move(tabOrder), openMenu);
    narration.Attach(window);
    narration.Update();
    HideFocusCues();
}

// As the dialog manager starts a dialog: the focus shows once the keyboard is used, unless the
// user has asked the system always to show it.
void PetAccessibility::HideFocusCues()
{
    BOOL alwaysShown = FALSE;
    SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &alwaysShown, 0);
    if (!alwaysShown)
        SendMessageW(window, WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
}

// The buttons draw their focus ring in the system's colours: a new theme draws it anew.
void PetAccessibility::Repaint() const
{
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        InvalidateRect(child, nullptr, FALSE);
}

std::optional<LRESULT> PetAccessibility::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETOBJECT:
        return answer.Answer(wParam, lParam);
    case WM_CONTEXTMENU:
        // From the keyboard (or a screen reader) only: the right button opens the menu itself.
        if (lParam != -1 || !keyboard)
            return std::nullopt;
        PetKeyboard::ShowCues(window);
        openMenu(keyboard->MenuPlace());
        return 0;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
        Repaint();
        return std::nullopt;
    case WM_DESTROY:
        answer.Disconnect();
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

bool PetAccessibility::TakeKey(const MSG& message)
{
    return keyboard && keyboard->Take(message);
}
