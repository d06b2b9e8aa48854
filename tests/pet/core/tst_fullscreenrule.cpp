/*
 * Checks FullScreenRule, which decides whether the pet gives up staying on top while a full-screen
 * window is in front. StepsAside takes the front window's description, the pet's monitor rectangle
 * and any full-screen notice from the system, and says whether the pet goes below.
 * IsDesktopOrShell picks out by class name the windows that never count. Window builds a front
 * window with the given client area and monitor and an ordinary class name, leaving every other
 * field at its default. Each row changes one property from that base.
 */
#include "tests/pet/core/CoreCheck.h"
#include "pet/core/FullScreenRule.h"

#include <string_view>

using Front = FullScreenRule::Front;
using Notice = FullScreenRule::SystemNotice;
using Owner = FullScreenRule::Owner;
using Rect = FullScreenRule::Rect;

namespace {

// Two monitors side by side: the primary 1280 x 1024 with a taskbar of 40 pixels, another
// 1024 x 768 to its right.
constexpr Rect kPrimary{0, 0, 1280, 1024};
// Rects are left, top, right, bottom: kOther runs from x 1280, where kPrimary ends, to 2304, and
// from y 0 to 768.
constexpr Rect kOther{1280, 0, 2304, 768};

Front Window(Rect clientArea, Rect monitor = kPrimary)
{
    Front front;
    front.className = "VideoPlayer";
    front.clientArea = clientArea;
    front.monitor = monitor;
    return front;
}

} // namespace

int main()
{
    CoreCheck::Case("a window in front whose client area covers the pet's monitor whole puts the pet below it", [] {
        struct Row {
            const char* what;
            Front front;
            Rect petMonitor;
            bool stepsAside;
        };
        // Each variant keeps the area of Window(kPrimary), which covers the monitor, and changes
        // only the field under test.
        Front minimised = Window(kPrimary);
        minimised.minimised = true;
        Front hidden = Window(kPrimary);
        hidden.visible = false;
        Front pets = Window(kPrimary);
        pets.owner = Owner::ThePet;
        // The desktop's area spans both monitors, so only its class keeps it from counting.
        Front desktop = Window({0, 0, 2304, 1024});
        desktop.className = "Progman";
        Front taskbar = Window(kPrimary);
        taskbar.className = "Shell_TrayWnd";
        // The rows test coverage of the pet's monitor, not of the front window's own monitor.
        // Spanning 0,0 to 2304,1024 covers kOther too, while a right edge of 1279 falls one pixel
        // short. An empty Rect for the pet's monitor gives false.
        const Row rows[] = {
            {"exactly the monitor", Window(kPrimary), kPrimary, true},
            {"larger than the monitor", Window({-8, -8, 1288, 1032}), kPrimary, true},
            {"spanning both monitors", Window({0, 0, 2304, 1024}), kOther, true},
            {"full screen on the other monitor", Window(kOther, kOther), kPrimary, false},
            {"the pet on the other monitor too", Window(kOther, kOther), kOther, true},
            {"maximised under its title bar, the taskbar beside it", Window({0, 30, 1280, 984}), kPrimary, false},
            {"one pixel short at the right", Window({0, 0, 1279, 1024}), kPrimary, false},
            {"one pixel short at the top", Window({0, 1, 1280, 1024}), kPrimary, false},
            {"a small window", Window({100, 100, 500, 400}), kPrimary, false},
            {"no client area", Window({}), kPrimary, false},
            {"minimised", minimised, kPrimary, false},
            {"hidden", hidden, kPrimary, false},
            {"the pet's own window (its about box)", pets, kPrimary, false},
            {"the desktop", desktop, kPrimary, false},
            {"the taskbar", taskbar, kPrimary, false},
            {"no monitor known for the pet", Window(kPrimary), Rect{}, false},
        };
        for (const Row& row : rows) {
            // Notice::None leaves the answer to the window's geometry and flags alone.
            if (!CHECK_EQ(FullScreenRule::StepsAside(row.front, row.petMonitor, Notice::None), row.stepsAside))
                std::printf("  for %s\n", row.what);
        }
    });

    CoreCheck::Case("the system's word of a game or a presentation in full screen counts for the monitor its window is on", [] {
        struct Row {
            const char* what;
            Front front;
            Notice notice;
            bool stepsAside;
        };
        // smaller covers only the middle of kPrimary, so geometry alone would never step aside.
        const Rect smaller{320, 240, 960, 720};
        Front desktop = Window(smaller);
        desktop.className = "WorkerW";
        Front minimised = Window(smaller);
        minimised.minimised = true;
        // The game and presentation notices count even for a small window, but only when that
        // window is on the pet's monitor. The general full-screen notice adds nothing beyond the
        // geometry, and a desktop class or a minimised window still outweighs any notice.
        const Row rows[] = {
            {"a game in exclusive full screen, its window smaller", Window(smaller), Notice::Direct3DFullScreen, true},
            {"a presentation, its window smaller", Window(smaller), Notice::Presentation, true},
            {"a game's window on the other monitor", Window({1400, 100, 1800, 400}, kOther), Notice::Direct3DFullScreen, false},
            {"a presentation on the other monitor", Window({1400, 100, 1800, 400}, kOther), Notice::Presentation, false},
            {"a full-screen notice with a small window in front", Window(smaller), Notice::FullScreenApp, false},
            {"a full-screen notice with a window that covers the monitor", Window(kPrimary), Notice::FullScreenApp, true},
            {"the desktop in front while a game is reported", desktop, Notice::Direct3DFullScreen, false},
            {"a minimised game", minimised, Notice::Direct3DFullScreen, false},
            {"nothing reported", Window(smaller), Notice::None, false},
        };
        for (const Row& row : rows) {
            if (!CHECK_EQ(FullScreenRule::StepsAside(row.front, kPrimary, row.notice), row.stepsAside))
                std::printf("  for %s\n", row.what);
        }
    });

    CoreCheck::Case("the desktop and the shell's taskbars are known by their window classes", [] {
        struct Row {
            std::string_view className;
            bool desktopOrShell;
        };
        // Matching is exact and case-sensitive: progman in small letters is not the desktop, and
        // an empty name matches nothing.
        const Row rows[] = {
            {"#32769", true},          {"Progman", true},        {"WorkerW", true},
            {"Shell_TrayWnd", true},   {"Shell_SecondaryTrayWnd", true},
            {"progman", false},        {"MozillaWindowClass", false}, {"", false},
            {"QUIBBLONfrmMain", false},
        };
        for (const Row& row : rows) {
            if (!CHECK_EQ(FullScreenRule::IsDesktopOrShell(row.className), row.desktopOrShell))
                std::printf("  for \"%.*s\"\n", static_cast<int>(row.className.size()), row.className.data());
        }
    });
    return CoreCheck::Finish();
}
