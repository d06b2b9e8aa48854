#include "pet/gdi/Win32API.h"

#include <array>
#include <limits>

namespace Win32API {

namespace {

using gdi::HBITMAP;
using gdi::HDC;
using gdi::HGDIOBJ;
using gdi::RasterOp;

// A scratch memory DC with the bitmap it was given and the object that bitmap displaced.
struct Scratch {
    HDC dc = 0;
    HGDIOBJ displaced = 0;
};

bool FitsInInt16(std::int64_t value)
{
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

void FreeScratch(gdi::Gdi& gdi, const Scratch& scratch)
{
    gdi.DeleteObject(gdi.SelectObject(scratch.dc, scratch.displaced));
}

} // namespace

void MaskedBlit(gdi::Gdi& gdi, HDC destination, HDC background, HDC source, const Rect& sourceRect, std::int16_t x,
                std::int16_t y, gdi::ColorRef keyColour)
{
    const std::int64_t width = static_cast<std::int64_t>(sourceRect.right) - sourceRect.left;
    const std::int64_t height = static_cast<std::int64_t>(sourceRect.bottom) - sourceRect.top;
    // An empty or reversed rectangle would make no bitmaps to copy through; one wider than a
    // 16-bit integer would overflow the width; one larger than any bitmap the layer makes would
    // leave the scratch DCs on their shared 1x1 default bitmap, which the copies would then scribble
    // on and blit a stray pixel from. In each case there is nothing sound to draw.
    if (width <= 0 || height <= 0 || !FitsInInt16(width) || !FitsInInt16(height)
        || width > gdi::Gdi::kMaxBitmapSide || height > gdi::Gdi::kMaxBitmapSide)
        return;
    // Without all three surfaces the scratch bitmaps could not be selected and so never freed.
    if (!gdi.SurfaceOf(destination) || !gdi.SurfaceOf(background) || !gdi.SurfaceOf(source))
        return;
    const auto w = static_cast<int>(width);
    const auto h = static_cast<int>(height);

    const HDC maskDc = gdi.CreateCompatibleDC(background);
    const HDC inverseDc = gdi.CreateCompatibleDC(background);
    const HBITMAP maskBitmap = gdi.CreateBitmap(w, h, 1, 1, nullptr);
    const HBITMAP inverseBitmap = gdi.CreateBitmap(w, h, 1, 1, nullptr);
    const Scratch mask{maskDc, gdi.SelectObject(maskDc, maskBitmap)};
    const Scratch inverse{inverseDc, gdi.SelectObject(inverseDc, inverseBitmap)};

    const HDC resultDc = gdi.CreateCompatibleDC(background);
    const HDC imageDc = gdi.CreateCompatibleDC(background);
    const HBITMAP resultBitmap = gdi.CreateCompatibleBitmap(background, w, h);
    const HBITMAP imageBitmap = gdi.CreateCompatibleBitmap(background, w, h);
    const Scratch result{resultDc, gdi.SelectObject(resultDc, resultBitmap)};
    const Scratch image{imageDc, gdi.SelectObject(imageDc, imageBitmap)};

    const gdi::ColorRef previousBk = gdi.SetBkColor(source, keyColour);
    gdi.BitBlt(mask.dc, 0, 0, w, h, source, sourceRect.left, sourceRect.top, RasterOp::SrcCopy);
    gdi.SetBkColor(source, previousBk);

    gdi.BitBlt(inverse.dc, 0, 0, w, h, mask.dc, 0, 0, RasterOp::NotSrcCopy);
    gdi.BitBlt(result.dc, 0, 0, w, h, background, x, y, RasterOp::SrcCopy);
    gdi.BitBlt(result.dc, 0, 0, w, h, mask.dc, 0, 0, RasterOp::SrcAnd);
    gdi.BitBlt(image.dc, 0, 0, w, h, source, sourceRect.left, sourceRect.top, RasterOp::SrcCopy);
    gdi.BitBlt(image.dc, 0, 0, w, h, inverse.dc, 0, 0, RasterOp::SrcAnd);
    gdi.BitBlt(result.dc, 0, 0, w, h, image.dc, 0, 0, RasterOp::SrcInvert);
    gdi.BitBlt(destination, x, y, w, h, result.dc, 0, 0, RasterOp::SrcCopy);

    for (const Scratch& scratch : std::array{mask, inverse, result, image})
        FreeScratch(gdi, scratch);
    for (const Scratch& scratch : std::array{mask, inverse, result, image})
        gdi.DeleteDC(scratch.dc);
}

} // namespace Win32API
