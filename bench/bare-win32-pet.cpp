// The floor under QUIBBLON.exe's visible work, done the plain Win32 way: a 140 x 170 popup tool
// window cut to an ellipse (SetWindowRgn), painted from one picture of the program's own (the egg,
// the five buttons' discs and the stage in the pet's colours, so that bench/windows.sh reads its
// first frame at the same pixels as the pet's) with one SetDIBitsToDevice, and a 200 ms window
// timer on whose every tick a 36 x 52 block steps 3 pixels across the 72 x 67 stage and the whole
// stage goes to the window as one SetDIBitsToDevice. Cross-built by bench/windows.sh with the
// pet's compiler and flags. Centred on the primary monitor as the pet is, or at (X, Y).
//   bare-win32-pet.exe [X Y]
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 140;
constexpr int kHeight = 170;
constexpr std::uint32_t kOutside = 0x000000;
constexpr std::uint32_t kEgg = 0x79bbea;
constexpr std::uint32_t kButton = 0x949494;
constexpr std::uint32_t kStage = 0x6a6a62;
constexpr std::uint32_t kBlock = 0x281e28;
constexpr RECT kStageRect{32, 51, 104, 118};
constexpr int kBlockWidth = 36;
constexpr int kBlockHeight = 52;
constexpr int kBlockTop = 14;
constexpr int kStepPixels = 3;
constexpr UINT kTickMs = 200;
constexpr UINT_PTR kTimer = 1;

struct Disc {
    int left;
    int top;
    int diameter;
};
// The pet's five round buttons: FEED, BEAT, CLEAN UP POOP, QUIT, RESET.
constexpr Disc kButtons[] = {{40, 136, 16}, {62, 142, 16}, {84, 137, 16}, {18, 65, 10}, {114, 65, 10}};

bool InsideEllipse(int x, int y, int left, int top, int width, int height)
{
    const double dx = (x + 0.5 - left - width / 2.0) / (width / 2.0);
    const double dy = (y + 0.5 - top - height / 2.0) / (height / 2.0);
    return dx * dx + dy * dy <= 1.0;
}

class BarePet {
public:
    BarePet() : pixels(static_cast<std::size_t>(kWidth) * kHeight, kOutside)
    {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (InsideEllipse(x, y, 0, 0, kWidth, kHeight))
                    Pixel(x, y) = kEgg;
        for (const Disc& disc : kButtons)
            for (int y = disc.top; y < disc.top + disc.diameter; ++y)
                for (int x = disc.left; x < disc.left + disc.diameter; ++x)
                    if (InsideEllipse(x, y, disc.left, disc.top, disc.diameter, disc.diameter))
                        Pixel(x, y) = kButton;
        ComposeStage();
    }

    void Paint(HDC dc) { Show(dc, 0, 0, kWidth, kHeight); }

    void Step(HWND window)
    {
        step = (step + 1) % 12;
        ComposeStage();
        HDC dc = GetDC(window);
        Show(dc, kStageRect.left, kStageRect.top, kStageRect.right - kStageRect.left, kStageRect.bottom - kStageRect.top);
        ReleaseDC(window, dc);
    }

private:
    std::uint32_t& Pixel(int x, int y) { return pixels[static_cast<std::size_t>(y) * kWidth + x]; }

    void ComposeStage()
    {
        const int blockLeft = kStageRect.left + kStepPixels * step;
        for (int y = kStageRect.top; y < kStageRect.bottom; ++y)
            for (int x = kStageRect.left; x < kStageRect.right; ++x) {
                const bool block = x >= blockLeft && x < blockLeft + kBlockWidth && y >= kStageRect.top + kBlockTop
                                   && y < kStageRect.top + kBlockTop + kBlockHeight;
                Pixel(x, y) = block ? kBlock : kStage;
            }
    }

    // One rectangle of the picture, copied out and sent as one call.
    void Show(HDC dc, int left, int top, int width, int height)
    {
        part.resize(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                part[static_cast<std::size_t>(y) * width + x] = Pixel(left + x, top + y);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        SetDIBitsToDevice(dc, left, top, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                          static_cast<UINT>(height), part.data(), &info, DIB_RGB_COLORS);
    }

    std::vector<std::uint32_t> pixels;
    std::vector<std::uint32_t> part;
    int step = 0;
};

BarePet* pet = nullptr;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        pet->Paint(dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_TIMER:
        pet->Step(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    BarePet barePet;
    pet = &barePet;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    windowClass.lpszClassName = L"BareWin32Pet";
    RegisterClassExW(&windowClass);
    int x = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
    int y = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
    if (__argc >= 3) {
        x = std::atoi(__argv[1]);
        y = std::atoi(__argv[2]);
    }
    HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"bare-win32-pet", WS_POPUP, x, y,
                                  kWidth, kHeight, nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return 1;
    SetWindowRgn(window, CreateEllipticRgn(0, 0, kWidth, kHeight), TRUE);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    SetTimer(window, kTimer, kTickMs, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
