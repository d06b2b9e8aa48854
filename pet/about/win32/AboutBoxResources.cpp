#include "pet/about/win32/AboutBoxResources.h"

#include "pet/stage/win32/DibPixels.h"
#include "pet/stage/win32/ArtStore.h"

#include "pet/core/DpiScale.h"

#include <cstdint>
#include <vector>

namespace {

HFONT MakeFont(const wchar_t* face, int pixels, bool italic, bool underline, bool strikeOut)
{
    return CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, italic, underline, strikeOut, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

int SystemDpi()
{
    HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dotsPerInch > 0 ? dotsPerInch : DpiScale::kBaseDpi;
}

// The buttons' text is the system font a button takes unless told otherwise, but that font is
// made once at the system's DPI; taken at the box's scale instead, a box that changes its scale
// shows the same buttons as one opened at that scale. Its glyphs keep their own proportions: wine
// scales the stock font's height with the DPI but not its width.
HFONT MakeButtonFont(int scale)
{
    LOGFONTW font{};
    if (GetObjectW(GetStockObject(SYSTEM_FONT), sizeof font, &font) == 0)
        return nullptr;
    font.lfHeight = MulDiv(font.lfHeight, DpiScale::kBaseDpi * scale, SystemDpi());
    font.lfWidth = 0;
    return CreateFontIndirectW(&font);
}

// The joke company's picture at the box's scale, every pixel a whole square.
HBITMAP ScaledBitmap(const gdi::Surface& picture, int scale)
{
    const std::vector<std::uint32_t> words =
        DibPixels::Scaled(picture, gdi::Rect{0, 0, picture.width(), picture.height()}, scale);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width() * scale;
    info.bmiHeader.biHeight = -picture.height() * scale;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateDIBitmap(screen, &info.bmiHeader, CBM_INIT, words.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

} // namespace

AboutBoxResources::AboutBoxResources(HINSTANCE instance, const ArtStore& art, int scale)
    : courier(MakeFont(L"Courier New", 13 * scale, true, false, false))
    , courierStruck(MakeFont(L"Courier New", 13 * scale, true, false, true))
    , linkFont(MakeFont(L"MS Sans Serif", 11 * scale, false, true, false))
    , buttonFont(MakeButtonFont(scale))
    , bigIcon(static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, 32 * scale, 32 * scale, 0)))
    , zibble(ScaledBitmap(art.Surface(ArtStore::Picture::Zibble), scale))
{
}

AboutBoxResources::~AboutBoxResources()
{
    for (HGDIOBJ object : {static_cast<HGDIOBJ>(courier), static_cast<HGDIOBJ>(courierStruck),
                           static_cast<HGDIOBJ>(linkFont), static_cast<HGDIOBJ>(buttonFont),
                           static_cast<HGDIOBJ>(zibble)}) {
        if (object != nullptr)
            DeleteObject(object);
    }
    if (bigIcon != nullptr)
        DestroyIcon(bigIcon);
}
