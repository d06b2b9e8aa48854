#include "pet/window/win32/AccessibilityEventLog.h"
#include "pet/window/win32/DpiAwareness.h"
#include "pet/window/win32/frmMain.h"

#include <windows.h>

#include <commctrl.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // The pet draws its art at whole-number steps of its monitor's DPI, crisp: the system is told
    // that the program scales itself, so that it never stretches the window blurry.
    DpiAwareness::Declare();
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    AccessibilityEventLog accessibilityLog;

    frmMain form(instance);
    if (!form.Create())
        return 1;
    // The program ends when the pet window has gone.
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (form.TranslateKeyboard(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
