#include "pet/window/win32/DpiAwareness.h"

namespace {

// A function of user32 that older Windows lacks: null there.
template <class Function>
Function* User32Function(const char* name)
{
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr)
        return nullptr;
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

int SystemDpi()
{
    HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dotsPerInch;
}

} // namespace

namespace DpiAwareness {

void Declare()
{
    using SetContext = BOOL WINAPI(DPI_AWARENESS_CONTEXT);
    // Windows 10 (1703) and later; once the manifest has been read, the call is refused and
    // changes nothing.
    if (auto* setContext = User32Function<SetContext>("SetProcessDpiAwarenessContext")) {
        setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
        return;
    }
    SetProcessDPIAware();
}

int WindowDpi(HWND window)
{
    using GetDpi = UINT WINAPI(HWND);
    auto* getDpi = User32Function<GetDpi>("GetDpiForWindow");
    const int dotsPerInch = getDpi != nullptr ? static_cast<int>(getDpi(window)) : 0;
    return dotsPerInch > 0 ? dotsPerInch : SystemDpi();
}

} // namespace DpiAwareness
