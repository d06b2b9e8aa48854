#pragma once

#include "pet/gdi/CallRecord.h"
#include "pet/gdi/GdiTypes.h"
#include "pet/gdi/Surface.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace gdi {

// The drawing layer beneath the pet program: device contexts onto surfaces, memory bitmaps, and
// the few drawing calls the program makes. One instance serves the whole program; it owns every
// DC and bitmap it hands out and counts the ones not yet freed, so leaks show up in tests.
class Gdi {
public:
    Gdi();
    ~Gdi();
    Gdi(const Gdi&) = delete;
    Gdi& operator=(const Gdi&) = delete;

    // A control's own long-lived drawing context onto a surface the caller keeps alive until
    // ReleaseDc. Defaults: pen black, background white, text black.
    HDC CreateDcForSurface(Surface& surface);
    bool ReleaseDc(HDC dc);

    // A memory DC holding the shared 1x1 monochrome default bitmap; background white, text black,
    // pen black. dc may be 0 (the screen).
    HDC CreateCompatibleDC(HDC dc);
    bool DeleteDC(HDC dc);

    // bitsPerPixel 1 (rows padded to 16 bits, most significant bit first, 1 = white) or 32 (one
    // ColorRef per pixel); planes must be 1. bits may be nullptr: the bitmap starts black.
    HBITMAP CreateBitmap(int width, int height, unsigned planes, unsigned bitsPerPixel, const void* bits);
    // Colour when the DC's surface is colour, monochrome when it is monochrome; starts black.
    HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

    // Only bitmaps into memory DCs; a bitmap lives in one DC at a time. Returns the object that was
    // selected before, or 0 on failure.
    HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
    // Fails for an object still selected into a DC and for DCs. The shared default bitmap is never
    // freed (the call succeeds and does nothing).
    bool DeleteObject(HGDIOBJ object);

    // Each setter returns the previous colour; an unknown DC gives kInvalidColour.
    ColorRef SetBkColor(HDC dc, ColorRef colour);
    ColorRef GetBkColor(HDC dc) const;
    ColorRef SetTextColor(HDC dc, ColorRef colour);
    ColorRef GetTextColor(HDC dc) const;
    ColorRef SetPenColor(HDC dc, ColorRef colour);
    ColorRef GetPenColor(HDC dc) const;

    // Copies a cx by cy block from (x1, y1) of src to (x, y) of dst. Pixels whose source or
    // destination lies outside its surface are left alone. Colour into monochrome: pixels equal to
    // src's background colour become 1, all others 0. Monochrome into colour: 1 becomes dst's
    // background colour, 0 its text colour. The raster op is applied after the conversion.
    bool BitBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, RasterOp rop);

    // Outline of the rectangle from (left, top) to (right-1, bottom-1) with quarter-ellipse corners
    // of the given size, in the DC's 1 px pen; the inside keeps its pixels. Clipped at the surface.
    bool RoundRect(HDC dc, int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);

    // DCs and bitmaps made and not yet freed (the shared default bitmap is not counted).
    int LiveObjectCount() const;

    // The surface a DC draws on (its selected bitmap for a memory DC), or nullptr.
    Surface* SurfaceOf(HDC dc);
    const Surface* SurfaceOf(HDC dc) const;
    // A bitmap's pixels, or nullptr.
    const Surface* BitmapSurface(HBITMAP bitmap) const;
    // The bitmap a memory DC holds, or 0.
    HBITMAP SelectedBitmap(HDC dc) const;
    HBITMAP DefaultBitmap() const { return defaultBitmap; }

    void SetCallLogging(CallLogging logging);
    const std::vector<CallRecord>& CallLog() const { return callLog; }
    void ClearCallLog() { callLog.clear(); }

    static constexpr ColorRef kInvalidColour = 0xFFFFFFFFu;
    static constexpr int kMaxBitmapSide = 16384;

private:
    enum class DcKind { Surface, Memory };

    struct DeviceContext {
        DcKind kind = DcKind::Memory;
        Surface* surface = nullptr; // for a surface DC
        HBITMAP bitmap = 0;         // for a memory DC
        ColorRef bkColour = kWhite;
        ColorRef textColour = kBlack;
        ColorRef penColour = kBlack;
    };

    struct Bitmap {
        std::unique_ptr<Surface> surface;
        HDC selectedInto = 0;
    };

    HGDIOBJ NextHandle();
    HBITMAP AddBitmap(std::unique_ptr<Surface> surface);
    DeviceContext* FindDc(HDC dc);
    const DeviceContext* FindDc(HDC dc) const;
    Bitmap* FindBitmap(HBITMAP bitmap);
    const Bitmap* FindBitmap(HBITMAP bitmap) const;
    ColorRef ReplaceColour(HDC dc, ColorRef DeviceContext::*field, ColorRef colour);
    static std::uint32_t ReadPixel(const Surface& surface, int x, int y);
    static void WritePixel(Surface& surface, int x, int y, std::uint32_t value);
    static std::uint32_t ConvertedSourcePixel(const DeviceContext& origin, const Surface& from,
                                              const DeviceContext& target, const Surface& to, int x, int y);
    void Log(const char* function, std::vector<std::int64_t> arguments, std::int64_t result);

    std::unordered_map<HGDIOBJ, DeviceContext> dcs;
    std::unordered_map<HGDIOBJ, Bitmap> bitmaps;
    HBITMAP defaultBitmap = 0;
    HGDIOBJ lastHandle = 0;
    CallLogging logging = CallLogging::Off;
    std::vector<CallRecord> callLog;
};

} // namespace gdi
