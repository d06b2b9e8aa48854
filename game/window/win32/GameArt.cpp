/*
 * Loads the game's pictures from the program's resources once and frees each non-null handle on
 * destruction; a failed load leaves a null handle, which the accessors hand out as it is.
 */
#include "game/window/win32/GameArt.h"

#include "game/window/win32/resource.h"

namespace {

constexpr int kPictureSize = 32;

HICON LoadIconAt(HINSTANCE instance, int resource, int size)
{
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(resource), IMAGE_ICON, size, size, 0));
}

} // namespace

GameArt::GameArt(HINSTANCE instance)
{
    // Kept as the 24-bit picture it is stored as, whatever the screen: drawn unscaled, pixel for pixel.
    background = static_cast<HBITMAP>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDB_BACKGROUND), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    // Target n comes from resource IDI_TARGET_FIRST + n - 1 and goes into slot n - 1: target 16 is
    // resource 216 in slot 15.
    for (int target = 1; target <= targetCount; ++target)
        targets.at(static_cast<std::size_t>(target - 1)) =
            LoadIconAt(instance, IDI_TARGET_FIRST + target - 1, kPictureSize);
    icon = LoadIconAt(instance, IDI_PROGRAM, kPictureSize);
    // The small icon follows the system's small-icon width instead of the fixed 32 pixels.
    smallIcon = LoadIconAt(instance, IDI_PROGRAM, GetSystemMetrics(SM_CXSMICON));
    mallet = static_cast<HCURSOR>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDC_MALLET), IMAGE_CURSOR, kPictureSize, kPictureSize, 0));
}

GameArt::~GameArt()
{
    if (background != nullptr)
        DeleteObject(background);
    for (HICON target : targets) {
        if (target != nullptr)
            DestroyIcon(target);
    }
    for (HICON programIcon : {icon, smallIcon}) {
        if (programIcon != nullptr)
            DestroyIcon(programIcon);
    }
    if (mallet != nullptr)
        DestroyCursor(mallet);
}
