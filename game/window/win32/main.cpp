#include "game/window/win32/frmMain.h"

#include <windows.h>

#include <commctrl.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    frmMain form(instance);
    if (!form.Create(showCommand))
        return 1;
    // The dialog manager's keys work in the game window too: Tab and the arrows move the focus
    // between the buttons, Space and Enter press the focused one. The program ends when the
    // window has gone.
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (form.Handle() != nullptr && IsDialogMessageW(form.Handle(), &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
