/*
 * Creates the window's three fonts once and deletes them together. Two are sized from the layout's
 * point sizes for the screen's DPI, and one is copied from the system message font.
 */
#include "game/window/win32/ControlFonts.h"

#include "game/rules/FormLayout.h"

namespace {

enum class Weight { Regular = FW_NORMAL, Bold = FW_BOLD };

HFONT LayoutFont(int points, Weight weight)
{
    HDC screen = GetDC(nullptr);
    // A negative height asks for the character height in pixels rather than the cell height: at 96
    // dpi, 8 points gives -MulDiv(8, 96, 72) = -11.
    const int height = -MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    return CreateFontW(height, 0, 0, 0, static_cast<int>(weight), FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                       L"MS Sans Serif");
}

HFONT MessageFont()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    // On failure the default font stays null, which the destructor skips.
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return nullptr;
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

} // namespace

ControlFonts::ControlFonts()
    : button(LayoutFont(FormLayout::buttonPoints, Weight::Regular))
    , value(LayoutFont(FormLayout::valuePoints, Weight::Bold))
    , standard(MessageFont())
{
}

ControlFonts::~ControlFonts()
{
    for (HFONT font : {button, value, standard}) {
        if (font != nullptr)
            DeleteObject(font);
    }
}
