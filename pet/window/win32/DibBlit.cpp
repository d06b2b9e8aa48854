/*
 * Copies part of a surface to a device context, each pixel enlarged `scale` times, by way of
 * DibPixels and one SetDIBitsToDevice.
 */
#include "pet/window/win32/DibBlit.h"

#include "pet/stage/win32/DibPixels.h"
#include "pet/stage/win32/Rects.h"

namespace DibBlit {

void Show(HDC dc, const gdi::Surface& picture, int x, int y, const gdi::Rect& area, int scale)
{
    const std::vector<std::uint32_t> words = DibPixels::Scaled(picture, area, scale);
    // Nothing is drawn when scaling yields no pixels.
    if (words.empty())
        return;
    const int width = (area.right - area.left) * scale;
    const int height = (area.bottom - area.top) * scale;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height marks the first row of words as the top one; a 10 by 8 area at scale 2
    // goes out 20 by 16.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, (x + area.left) * scale, (y + area.top) * scale, static_cast<DWORD>(width),
                      static_cast<DWORD>(height), 0, 0, 0, static_cast<UINT>(height), words.data(), &info,
                      DIB_RGB_COLORS);
}

} // namespace DibBlit
