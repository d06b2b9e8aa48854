/*
 * Imitates the GDI calls the pet uses, on in-memory surfaces. Device contexts and bitmaps live in
 * two tables keyed by handles from one counter. A memory DC draws on the bitmap selected into it,
 * and a surface DC draws straight on a Surface the caller passes in. BitBlt and RoundRect find the
 * surface behind a DC through SurfaceOf, and BitBlt converts pixels between monochrome and colour
 * using the DCs' colours. While logging is on, every call appends a CallRecord so tests can
 * compare the sequence. Calls that fail return 0 or false and change nothing.
 */
#include "pet/gdi/Gdi.h"

#include "pet/gdi/RasterOps.h"
#include "pet/gdi/RoundRectOutline.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace gdi {

namespace {

constexpr std::uint32_t kMonoMask = 1;

bool IsValidBitmapSize(int width, int height)
{
    return width > 0 && height > 0 && width <= Gdi::kMaxBitmapSide && height <= Gdi::kMaxBitmapSide;
}

// Rows of a 1 bpp bitmap handed to CreateBitmap are padded to 16 bits, as GDI expects them.
void LoadMonoBits(Surface& surface, const std::uint8_t* bits)
{
    // Rows are padded to 16 bits, so a 20-pixel row takes (20 + 15) / 16 * 2 = 4 bytes. Pixel x is
    // bit 7 - x % 8 of byte x / 8, which puts the leftmost pixel in the high bit.
    const int stride = ((surface.width() + 15) / 16) * 2;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            surface.SetBit(x, y, (bits[y * stride + x / 8] >> (7 - x % 8)) & 1);
}

void LoadColourBits(Surface& surface, const void* bits)
{
    const auto count = static_cast<std::size_t>(surface.width()) * static_cast<std::size_t>(surface.height());
    std::memcpy(surface.Bits(), bits, count * sizeof(std::uint32_t));
    // Only the colour bits of the caller's data are kept, and each pixel is then given the opaque
    // byte.
    for (std::size_t i = 0; i < count; ++i)
        surface.Bits()[i] = (surface.Bits()[i] & Surface::kColourMask) | Surface::kOpaqueByte;
}

struct Span {
    int from = 0; // first offset inside the block that is inside both surfaces
    int to = 0;   // one past the last
};

// Offsets into a block of length extent that land inside both the destination (starting at
// destStart, length destLength) and the source (sourceStart, sourceLength).
Span ClipSpan(int extent, int destStart, int destLength, int sourceStart, int sourceLength)
{
    // As a worked example, extent 10, destStart -3, destLength 20, sourceStart 2 and sourceLength
    // 8 give from = max(0, 3, -2) = 3 and to = min(10, 23, 6) = 6, so offsets 3 to 5 are copied.
    // The sums run in long long, so large coordinates do not overflow int.
    const long long from = std::max({0LL, -static_cast<long long>(destStart), -static_cast<long long>(sourceStart)});
    const long long to = std::min({static_cast<long long>(extent), static_cast<long long>(destLength) - destStart,
                                   static_cast<long long>(sourceLength) - sourceStart});
    // When nothing overlaps, to is raised to from, giving an empty span rather than a negative
    // width.
    return {static_cast<int>(from), static_cast<int>(std::max(from, to))};
}

// The entry for a handle in one of the object tables, or nullptr; const follows the table.
template <typename Table>
auto* FindIn(Table& table, HGDIOBJ handle)
{
    const auto found = table.find(handle);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace

Gdi::Gdi()
{
    // The 1x1 monochrome default bitmap is what each new memory DC holds until another bitmap is
    // selected. All memory DCs share it, and it is never erased.
    defaultBitmap = AddBitmap(std::make_unique<Surface>(1, 1, PixelFormat::Monochrome, kBlack));
}

Gdi::~Gdi() = default;

HGDIOBJ Gdi::NextHandle()
{
    do {
        // DCs and bitmaps share one handle space, so a handle names at most one object; 0 is
        // skipped because it means failure.
        ++lastHandle;
    } while (lastHandle == 0 || dcs.contains(lastHandle) || bitmaps.contains(lastHandle));
    return lastHandle;
}

HBITMAP Gdi::AddBitmap(std::unique_ptr<Surface> surface)
{
    const HBITMAP handle = NextHandle();
    bitmaps.emplace(handle, Bitmap{std::move(surface), 0});
    return handle;
}

Gdi::DeviceContext* Gdi::FindDc(HDC dc)
{
    return FindIn(dcs, dc);
}

const Gdi::DeviceContext* Gdi::FindDc(HDC dc) const
{
    return FindIn(dcs, dc);
}

Gdi::Bitmap* Gdi::FindBitmap(HBITMAP bitmap)
{
    return FindIn(bitmaps, bitmap);
}

const Gdi::Bitmap* Gdi::FindBitmap(HBITMAP bitmap) const
{
    return FindIn(bitmaps, bitmap);
}

void Gdi::SetCallLogging(CallLogging value)
{
    logging = value;
}

void Gdi::Log(const char* function, std::vector<std::int64_t> arguments, std::int64_t result)
{
    // Records are kept only while logging is on; what the call does is the same either way.
    if (logging == CallLogging::On)
        callLog.push_back({function, std::move(arguments), result});
}

HDC Gdi::CreateDcForSurface(Surface& surface)
{
    const HDC handle = NextHandle();
    DeviceContext context;
    context.kind = DcKind::Surface;
    context.surface = &surface;
    dcs.emplace(handle, context);
    Log("CreateDcForSurface", {surface.width(), surface.height()}, handle);
    return handle;
}

bool Gdi::ReleaseDc(HDC dc)
{
    const DeviceContext* context = FindDc(dc);
    // Only surface DCs are released here. Memory DCs go through DeleteDC, and each of the two
    // calls refuses the other kind.
    const bool released = context && context->kind == DcKind::Surface;
    if (released)
        dcs.erase(dc);
    Log("ReleaseDc", {dc}, released);
    return released;
}

HDC Gdi::CreateCompatibleDC(HDC dc)
{
    HDC handle = 0;
    // Accepts 0 and any known DC; the new DC starts with the default bitmap selected.
    if (dc == 0 || FindDc(dc)) {
        handle = NextHandle();
        DeviceContext context;
        context.kind = DcKind::Memory;
        context.bitmap = defaultBitmap;
        dcs.emplace(handle, context);
    }
    Log("CreateCompatibleDC", {dc}, handle);
    return handle;
}

bool Gdi::DeleteDC(HDC dc)
{
    DeviceContext* context = FindDc(dc);
    const bool deleted = context && context->kind == DcKind::Memory;
    if (deleted) {
        // The bitmap it held survives, free to be selected elsewhere or deleted.
        if (Bitmap* held = FindBitmap(context->bitmap); held && held->selectedInto == dc)
            held->selectedInto = 0;
        dcs.erase(dc);
    }
    Log("DeleteDC", {dc}, deleted);
    return deleted;
}

HBITMAP Gdi::CreateBitmap(int width, int height, unsigned planes, unsigned bitsPerPixel, const void* bits)
{
    HBITMAP handle = 0;
    // Only one plane at 1 or 32 bits per pixel is supported. Any other format, or a side outside
    // 1..kMaxBitmapSide, returns 0. Without bits the bitmap starts black.
    const bool supported = planes == 1 && (bitsPerPixel == 1 || bitsPerPixel == 32);
    if (supported && IsValidBitmapSize(width, height)) {
        const auto format = bitsPerPixel == 1 ? PixelFormat::Monochrome : PixelFormat::Colour;
        auto surface = std::make_unique<Surface>(width, height, format, kBlack);
        if (bits && format == PixelFormat::Monochrome)
            LoadMonoBits(*surface, static_cast<const std::uint8_t*>(bits));
        else if (bits)
            LoadColourBits(*surface, bits);
        handle = AddBitmap(std::move(surface));
    }
    Log("CreateBitmap", {width, height, planes, bitsPerPixel, bits ? 1 : 0}, handle);
    return handle;
}

HBITMAP Gdi::CreateCompatibleBitmap(HDC dc, int width, int height)
{
    HBITMAP handle = 0;
    const Surface* target = SurfaceOf(dc);
    if ((dc == 0 || target) && IsValidBitmapSize(width, height)) {
        // A fresh memory DC holds the monochrome default bitmap, so a bitmap made compatible with
        // it is monochrome; with dc 0 the bitmap is colour.
        const auto format = target && target->IsMonochrome() ? PixelFormat::Monochrome : PixelFormat::Colour;
        handle = AddBitmap(std::make_unique<Surface>(width, height, format, kBlack));
    }
    Log("CreateCompatibleBitmap", {dc, width, height}, handle);
    return handle;
}

HGDIOBJ Gdi::SelectObject(HDC dc, HGDIOBJ object)
{
    HGDIOBJ previous = 0;
    DeviceContext* context = FindDc(dc);
    Bitmap* bitmap = FindBitmap(object);
    const bool sharable = object == defaultBitmap;
    // A bitmap may be selected into only one DC at a time, and selecting it again into the DC that
    // holds it succeeds. The default bitmap can go into any number of DCs and is never marked as
    // selected.
    if (context && context->kind == DcKind::Memory && bitmap
        && (sharable || bitmap->selectedInto == 0 || bitmap->selectedInto == dc)) {
        previous = context->bitmap;
        // The bitmap being replaced is freed, so another DC can select it or it can be deleted.
        if (Bitmap* old = FindBitmap(previous); old && old->selectedInto == dc)
            old->selectedInto = 0;
        context->bitmap = object;
        if (!sharable)
            bitmap->selectedInto = dc;
    }
    Log("SelectObject", {dc, object}, previous);
    return previous;
}

bool Gdi::DeleteObject(HGDIOBJ object)
{
    const Bitmap* bitmap = FindBitmap(object);
    // A bitmap still selected into a DC cannot be deleted, and a DC handle is not deletable here.
    // The default bitmap reports success but stays, so the DCs that hold it keep a surface.
    const bool deletable = bitmap && bitmap->selectedInto == 0;
    if (deletable && object != defaultBitmap)
        bitmaps.erase(object);
    Log("DeleteObject", {object}, deletable);
    return deletable;
}

ColorRef Gdi::ReplaceColour(HDC dc, ColorRef DeviceContext::*field, ColorRef colour)
{
    DeviceContext* context = FindDc(dc);
    if (!context)
        return kInvalidColour;
    // Returns the previous value and stores the new one masked to its colour bits; an unknown DC
    // gives kInvalidColour. The callers log the colour as it was passed.
    return std::exchange(context->*field, colour & Surface::kColourMask);
}

ColorRef Gdi::SetBkColor(HDC dc, ColorRef colour)
{
    const ColorRef previous = ReplaceColour(dc, &DeviceContext::bkColour, colour);
    Log("SetBkColor", {dc, colour}, previous);
    return previous;
}

ColorRef Gdi::SetTextColor(HDC dc, ColorRef colour)
{
    const ColorRef previous = ReplaceColour(dc, &DeviceContext::textColour, colour);
    Log("SetTextColor", {dc, colour}, previous);
    return previous;
}

ColorRef Gdi::SetPenColor(HDC dc, ColorRef colour)
{
    const ColorRef previous = ReplaceColour(dc, &DeviceContext::penColour, colour);
    Log("SetPenColor", {dc, colour}, previous);
    return previous;
}

ColorRef Gdi::GetBkColor(HDC dc) const
{
    const DeviceContext* context = FindDc(dc);
    return context ? context->bkColour : kInvalidColour;
}

ColorRef Gdi::GetTextColor(HDC dc) const
{
    const DeviceContext* context = FindDc(dc);
    return context ? context->textColour : kInvalidColour;
}

ColorRef Gdi::GetPenColor(HDC dc) const
{
    const DeviceContext* context = FindDc(dc);
    return context ? context->penColour : kInvalidColour;
}

Surface* Gdi::SurfaceOf(HDC dc)
{
    // Reuses the const lookup; its result can be cast back because this overload is called on a
    // non-const Gdi.
    return const_cast<Surface*>(std::as_const(*this).SurfaceOf(dc));
}

const Surface* Gdi::SurfaceOf(HDC dc) const
{
    const DeviceContext* context = FindDc(dc);
    if (!context)
        return nullptr;
    if (context->kind == DcKind::Surface)
        return context->surface;
    return BitmapSurface(context->bitmap);
}

const Surface* Gdi::BitmapSurface(HBITMAP bitmap) const
{
    const Bitmap* found = FindBitmap(bitmap);
    return found ? found->surface.get() : nullptr;
}

HBITMAP Gdi::SelectedBitmap(HDC dc) const
{
    const DeviceContext* context = FindDc(dc);
    return context && context->kind == DcKind::Memory ? context->bitmap : 0;
}

int Gdi::LiveObjectCount() const
{
    return static_cast<int>(dcs.size() + bitmaps.size()) - 1; // the shared default bitmap is not counted
}

bool Gdi::BitBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, RasterOp rop)
{
    const DeviceContext* target = FindDc(dst);
    const DeviceContext* origin = FindDc(src);
    Surface* to = SurfaceOf(dst);
    const Surface* from = SurfaceOf(src);
    // An unknown DC or raster op fails. A non-positive width or height still passes but draws
    // nothing.
    const bool valid = target && origin && to && from && IsKnownRasterOp(rop);
    if (valid && cx > 0 && cy > 0) {
        // Each axis is clipped to both surfaces; offset column is read from x1 + column and drawn
        // at x + column.
        const Span columns = ClipSpan(cx, x, to->width(), x1, from->width());
        const Span rows = ClipSpan(cy, y, to->height(), y1, from->height());
        const int spanWidth = columns.to - columns.from;
        // The source is read in full before anything is written, so a blit within one surface
        // sees the pixels as they were.
        std::vector<std::uint32_t> source(static_cast<std::size_t>(spanWidth) * static_cast<std::size_t>(rows.to - rows.from));
        std::size_t next = 0;
        for (int row = rows.from; row < rows.to; ++row)
            for (int column = columns.from; column < columns.to; ++column)
                source[next++] = ConvertedSourcePixel(*origin, *from, *target, *to, x1 + column, y1 + row);
        next = 0;
        // A monochrome target keeps only the lowest bit of the raster op's result.
        const std::uint32_t mask = to->IsMonochrome() ? kMonoMask : Surface::kColourMask;
        for (int row = rows.from; row < rows.to; ++row)
            for (int column = columns.from; column < columns.to; ++column)
                WritePixel(*to, x + column, y + row, ApplyRasterOp(rop, source[next++], ReadPixel(*to, x + column, y + row), mask));
    }
    Log("BitBlt", {dst, x, y, cx, cy, src, x1, y1, static_cast<std::int64_t>(rop)}, valid);
    return valid;
}

std::uint32_t Gdi::ReadPixel(const Surface& surface, int x, int y)
{
    return surface.IsMonochrome() ? (surface.Bit(x, y) ? 1u : 0u) : surface.Pixel(x, y);
}

void Gdi::WritePixel(Surface& surface, int x, int y, std::uint32_t value)
{
    if (surface.IsMonochrome())
        surface.SetBit(x, y, value != 0);
    else
        surface.SetPixel(x, y, value);
}

std::uint32_t Gdi::ConvertedSourcePixel(const DeviceContext& origin, const Surface& from, const DeviceContext& target,
                                        const Surface& to, int x, int y)
{
    const std::uint32_t value = ReadPixel(from, x, y);
    if (from.IsMonochrome() == to.IsMonochrome())
        return value;
    // From colour to monochrome, a pixel equal to the source DC's background colour becomes 1 and
    // any other becomes 0. From monochrome to colour, 1 takes the target DC's background colour
    // and 0 its text colour.
    if (to.IsMonochrome())
        return value == origin.bkColour ? 1u : 0u;
    return value ? target.bkColour : target.textColour;
}

bool Gdi::RoundRect(HDC dc, int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    const DeviceContext* context = FindDc(dc);
    Surface* surface = SurfaceOf(dc);
    const bool valid = context && surface;
    if (valid)
        for (const auto& point : RoundRectOutline(left, top, right, bottom, ellipseWidth, ellipseHeight,
                                                  surface->width(), surface->height()))
            surface->SetPixel(point.x, point.y, context->penColour);
    Log("RoundRect", {dc, left, top, right, bottom, ellipseWidth, ellipseHeight}, valid);
    return valid;
}

} // namespace gdi
