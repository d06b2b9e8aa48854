/*
 * Draws "BIF" once with GDI, black on white, into a 32-bit DIB sized to the text's extent, then
 * reads each pixel back as an ink flag. The font and bitmap are selected into a memory DC and
 * later put back and deleted in reverse order. If the DIB cannot be made the result is empty, but
 * the font and DC are released all the same.
 */
#include "pet/stage/win32/BifLetters.h"

#include <windows.h>

#include <cstdint>

namespace BifLetters {

std::optional<SceneWord::Letters> Render()
{
    // The designer's "Courier" 9.75 pt italic: 13 pixels at 96 dots per inch. Like every picture
    // on the stage, the word is ink on the stage colour, so no smoothed edges.
    HFONT font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, TRUE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, FIXED_PITCH | FF_MODERN, L"Courier New");
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ oldFont = SelectObject(memory, font);
    SIZE size{};
    GetTextExtentPoint32W(memory, L"BIF", 3, &size);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    // A negative height makes the DIB top-down, so the first row of `bits` is the top row,
    // matching the mask's row order.
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::optional<SceneWord::Letters> letters;
    if (bitmap != nullptr && bits != nullptr) {
        HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
        const RECT all{0, 0, size.cx, size.cy};
        FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetTextColor(memory, RGB(0, 0, 0));
        SetBkMode(memory, TRANSPARENT);
        TextOutW(memory, 0, 0, L"BIF", 3);
        // GDI may batch drawing calls, so this makes the text land in `bits` before the words are
        // read directly.
        GdiFlush();
        const auto* words = static_cast<const std::uint32_t*>(bits);
        // 32-bit rows need no padding, so pixel (x, y) is word y*cx + x, the same index the mask
        // uses.
        std::vector<bool> ink(static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy));
        // Only the low 24 bits are compared, so whatever GDI leaves in the top byte does not
        // count; any pixel that is not pure white counts as ink.
        for (std::size_t i = 0; i < ink.size(); ++i)
            ink[i] = (words[i] & 0xFFFFFFu) != 0xFFFFFFu;
        letters = SceneWord::Letters{size.cx, size.cy, std::move(ink)};
        SelectObject(memory, oldBitmap);
        DeleteObject(bitmap);
    }
    SelectObject(memory, oldFont);
    DeleteObject(font);
    DeleteDC(memory);
    return letters;
}

} // namespace BifLetters
