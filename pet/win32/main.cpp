#include "frmMain.h"

#include <windows.h>

#include <commctrl.h>

namespace {

// The pet draws its art at whole-number steps of the screen's scale, crisp: the system is told
// that the program scales itself, so it never stretches the window blurry. 150 % rounds up to 2.
int DeclareDpiAwareAndTakeScale()
{
    SetProcessDPIAware();
    HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    const int scale = (dotsPerInch + 48) / 96;
    return scale < 1 ? 1 : scale;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    const int scale = DeclareDpiAwareAndTakeScale();
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    frmMain form(instance, scale);
    if (!form.Create())
        return 1;
    // The program ends when the pet window has gone.
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
