#include "PetArt.h"

#include "PetInk.h"
#include "resource.h"

#include <array>

namespace {

struct PictureResource {
    int id;
    int width;
    int height;
};

constexpr std::array<PictureResource, PetArt::kCount> kResources{{
    {IDB_FACE, 140, 170},
    {IDB_SMALL_UP, 10, 10},
    {IDB_SMALL_DOWN, 10, 10},
    {IDB_BUTTON_UP, 16, 16},
    {IDB_BUTTON_DOWN, 16, 16},
    {IDB_NIBBET_RIGHT, 36, 52},
    {IDB_NIBBET_LEFT, 36, 52},
    {IDB_FAT_LEFT, 50, 52},
    {IDB_FAT_RIGHT, 50, 52},
    {IDB_GUN, 60, 52},
    {IDB_GLOVE, 33, 15},
    {IDB_CANDY, 17, 24},
    {IDB_POOP, 17, 17},
    {IDB_SCRATCH, 46, 62},
    {IDB_ZIBBLE, 45, 77},
}};

// A blank picture of the expected size filled with the stage colour, so whatever relies on the
// art's size still holds when the art is missing.
gdi::Surface StandIn(int width, int height)
{
    return gdi::Surface(width, height, gdi::PixelFormat::Colour, PetInk::kStage);
}

} // namespace

PetArt::PetArt(HINSTANCE instance)
{
    // Reserved up front so the loop's push_back calls never reallocate.
    surfaces.reserve(kCount);
    for (const PictureResource& picture : kResources)
        surfaces.push_back(Load(instance, picture.id, picture.width, picture.height));
    icon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON, 32, 32, 0));
    // The small icon takes the system's small-icon size, while the large one is fixed at 32 x 32.
    smallIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON,
                                              GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    cursor = LoadCursorW(instance, MAKEINTRESOURCEW(IDC_CLICK));
}

gdi::Surface PetArt::Load(HINSTANCE instance, int resource, int width, int height)
{
    // The bitmap as stored, palette and all; GDI then hands its pixels out as 32-bit words, each
    // the palette entry itself.
    auto* bitmap = static_cast<HBITMAP>(LoadImageW(instance, MAKEINTRESOURCEW(resource), IMAGE_BITMAP, 0, 0,
                                                   LR_CREATEDIBSECTION));
    if (bitmap == nullptr)
        return StandIn(width, height);
    BITMAP header{};
    GetObjectW(bitmap, sizeof header, &header);
    // The surface is sized from the bitmap's own header, so GetDIBits below can fill width ×
    // height 32-bit words into it.
    gdi::Surface surface(header.bmWidth, header.bmHeight);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = header.bmWidth;
    info.bmiHeader.biHeight = -header.bmHeight; // top row first, as the surface keeps them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(header.bmHeight), surface.Bits(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // The bitmap is deleted before the row check, so both the failing and the succeeding path free
    // it.
    DeleteObject(bitmap);
    // A partial copy, with fewer rows than the bitmap has, counts as a failure and the read
    // surface is dropped.
    if (rows != header.bmHeight)
        return StandIn(width, height);
    // The bitmap's words are 0x00RRGGBB; the surface keeps 0x00BBGGRR.
    std::uint32_t* bits = surface.Bits();
    const auto count = static_cast<std::size_t>(header.bmWidth) * static_cast<std::size_t>(header.bmHeight);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t word = bits[i];
        // For example, the word 0x00112233 (red 0x11, green 0x22, blue 0x33) becomes kOpaqueByte |
        // 0x00332211.
        bits[i] = gdi::Surface::kOpaqueByte | ((word & 0xFFu) << 16) | (word & 0xFF00u) | ((word >> 16) & 0xFFu);
    }
    return surface;
}
