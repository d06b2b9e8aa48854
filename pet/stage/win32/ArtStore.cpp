#include "pet/stage/win32/ArtStore.h"

#include "pet/window/win32/resource.h"

#include "pet/core/DibFile.h"
#include "pet/core/PetColours.h"

#include <array>
#include <cstdint>

namespace {

struct PictureResource {
    int id;
    int width;
    int height;
};

constexpr std::array<PictureResource, ArtStore::kCount> kResources{{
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

gdi::Surface StandIn(int width, int height)
{
    return gdi::Surface(width, height, gdi::PixelFormat::Colour, PetColours::kStage);
}

} // namespace

ArtStore::ArtStore(HINSTANCE instance)
{
    surfaces.reserve(kCount);
    for (const PictureResource& picture : kResources)
        surfaces.push_back(Load(instance, picture.id, picture.width, picture.height));
    // The large icon is always asked for at 32 by 32 and the small one at the system's small-icon
    // size; a failed load leaves a null handle.
    icon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON, 32, 32, 0));
    smallIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON,
                                              GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    cursor = LoadCursorW(instance, MAKEINTRESOURCEW(IDC_CLICK));
}

gdi::Surface ArtStore::Load(HINSTANCE instance, int resource, int width, int height)
{
    // The bitmap file as the art compiler wrote it, read by the same reader as on Linux: the
    // stage's pixels are the same on both, palette entries included.
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(resource), MAKEINTRESOURCEW(10)); // RT_RCDATA
    // Each step runs only if the one before it produced something, so the single check on `bytes`
    // covers a missing resource, a failed load and a failed lock.
    HGLOBAL loaded = found != nullptr ? LoadResource(instance, found) : nullptr;
    const auto* bytes = loaded != nullptr ? static_cast<const std::uint8_t*>(LockResource(loaded)) : nullptr;
    if (bytes == nullptr)
        return StandIn(width, height);
    const DibFile::Image image = DibFile::ReadBitmap({bytes, SizeofResource(instance, found)});
    if (image.IsNull())
        return StandIn(width, height);
    // The surface takes the image's own size, and the loop writes exactly width times height words
    // in row order, as the reader lists them.
    gdi::Surface surface(image.width, image.height);
    // For example, the reader word 0xFF112233 becomes 0x00332211 with kOpaqueByte added: red and
    // blue swap places and the reader's alpha is dropped.
    std::uint32_t* bits = surface.Bits();
    // The reader's words are 0xAARRGGBB; the surface keeps 0x00BBGGRR.
    for (const std::uint32_t word : image.pixels)
        *bits++ = gdi::Surface::kOpaqueByte | ((word & 0xFFu) << 16) | (word & 0xFF00u) | ((word >> 16) & 0xFFu);
    return surface;
}
