// The floor under Bonkadoo.exe's visible work, done the plain Win32 way: a window of the game's
// style and client size (491 x 384) filled with one brush, the game's controls at the game's
// places (Start Game and End Game as buttons, the six labels and one target as statics, the target
// a system icon), and the round's clock: Start Game shows the target, sets the time to 20 and
// starts a 1 s window timer that counts it down to 0; End Game stops it. Cross-built by
// bench/windows.sh with the game's compiler and flags.
//   bare-win32-game.exe
#include <windows.h>

#include <string>

namespace {

// The client area's size in pixels; WinMain grows it to the outer window size with
// AdjustWindowRectEx, so the frame and caption come on top of these numbers.
constexpr int kClientWidth = 491;
constexpr int kClientHeight = 384;
// WS_CLIPCHILDREN keeps the class brush, which paints the parent's background, from painting over
// the controls.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr UINT_PTR kClockTimer = 1;
constexpr UINT kClockMs = 1000;
// Button ids, handed back by Windows as LOWORD(wParam) of WM_COMMAND and sorted in Command.
constexpr int kStartGame = 101;
constexpr int kEndGame = 102;
constexpr int kRoundSeconds = 20;

struct Place {
    int left;
    int top;
    int width;
    int height;
};

class BareGame {
public:
    // Needs the already created main window. It keeps that window as the parent for every control
    // and as the owner of the clock timer, so it must run before any click or tick. Negative font
    // heights ask for that character height in pixels.
    void Build(HWND owner, HINSTANCE instance)
    {
        window = owner;
        buttonFont = CreateFontW(-24, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Sans Serif");
        valueFont = CreateFontW(-32, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Sans Serif");
        Make(instance, L"BUTTON", L"Start Game", BS_PUSHBUTTON | WS_TABSTOP, {24, 328, 145, 41}, kStartGame, buttonFont);
        Make(instance, L"BUTTON", L"End Game", BS_PUSHBUTTON | WS_TABSTOP, {176, 328, 137, 41}, kEndGame, buttonFont);
        Make(instance, L"STATIC", L"TIME LEFT", SS_LEFT, {336, 320, 65, 17}, 0, nullptr);
        // The TIME LEFT value, the one control whose text ShowTime rewrites on every command and
        // tick.
        time = Make(instance, L"STATIC", L"0", SS_LEFT, {352, 336, 41, 41}, 0, valueFont);
        Make(instance, L"STATIC", L"SCORE", SS_LEFT, {416, 320, 65, 17}, 0, nullptr);
        Make(instance, L"STATIC", L"0", SS_LEFT, {408, 336, 81, 33}, 0, valueFont);
        Make(instance, L"STATIC", L"", SS_LEFT, {16, 400, 73, 17}, 0, nullptr);
        Make(instance, L"STATIC", L"0", SS_LEFT, {104, 400, 89, 17}, 0, nullptr);
        // The target is a static icon control that stays hidden until Start Game.
        target = Make(instance, L"STATIC", L"", SS_ICON, {24, 104, 32, 32}, 0, nullptr);
        SendMessageW(target, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, MAKEINTRESOURCEW(32516))), 0);
        ShowWindow(target, SW_HIDE);
    }

    // Pressing Start Game during a round restarts it: left goes back to 20, and SetTimer with the
    // same id replaces the running timer. Any other id changes nothing but still redraws the time.
    void Command(int id)
    {
        if (id == kStartGame) {
            left = kRoundSeconds;
            // SW_SHOWNA shows the target without activating it, so the keyboard focus stays where
            // it was.
            ShowWindow(target, SW_SHOWNA);
            SetTimer(window, kClockTimer, kClockMs, nullptr);
        } else if (id == kEndGame) {
            left = 0;
            ShowWindow(target, SW_HIDE);
            KillTimer(window, kClockTimer);
        }
        ShowTime();
    }

    // Starting at 20, the twentieth tick brings left to 0 and kills the timer, about 20 s after
    // Start. A tick already queued when left is 0 only kills the timer again.
    void Tick()
    {
        if (left > 0)
            --left;
        if (left == 0)
            KillTimer(window, kClockTimer);
        ShowTime();
    }

private:
    // A child window takes its control id through the HMENU parameter, hence the cast through
    // INT_PTR. FALSE in WM_SETFONT means the control is not redrawn at once.
    HWND Make(HINSTANCE instance, const wchar_t* kind, const wchar_t* text, DWORD style, Place place, int id,
              HFONT font)
    {
        HWND control = CreateWindowExW(0, kind, text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, place.left,
                                       place.top, place.width, place.height, window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        if (font != nullptr)
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return control;
    }

    void ShowTime() { SetWindowTextW(time, std::to_wstring(left).c_str()); }

    HWND window = nullptr;
    HWND time = nullptr;
    HWND target = nullptr;
    HFONT buttonFont = nullptr;
    HFONT valueFont = nullptr;
    int left = 0;
};

// WindowProc's only way to reach the game; WinMain sets it before it creates the window.
BareGame* game = nullptr;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // Only button clicks go to Command; other notifications are dropped.
        if (HIWORD(wParam) == BN_CLICKED)
            game->Command(LOWORD(wParam));
        return 0;
    case WM_TIMER:
        game->Tick();
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    BareGame bareGame;
    game = &bareGame;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    windowClass.hbrBackground = CreateSolidBrush(RGB(0, 128, 128));
    windowClass.lpszClassName = L"BareWin32Game";
    RegisterClassExW(&windowClass);
    RECT frame{0, 0, kClientWidth, kClientHeight};
    // Turns the 491 x 384 client rectangle into outer window bounds for kStyle, so the width and
    // height passed below include the frame.
    AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"bare-win32-game", kStyle, CW_USEDEFAULT,
                                  CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                                  instance, nullptr);
    if (window == nullptr)
        return 1;
    bareGame.Build(window, instance);
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message;
    // The loop ends on WM_QUIT, where GetMessageW returns 0, and also on its error value -1.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // IsDialogMessageW moves focus with Tab between the WS_TABSTOP buttons and presses the
        // focused button from the keyboard. A message it handles must not be dispatched again.
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
