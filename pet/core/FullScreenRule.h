#pragma once

#include <string_view>

// Whether a program in full screen is in front on the pet's monitor. A pet kept "Always on top"
// steps below such a program, as the window manager's stacking layers make it do on Linux
// desktops, and is on top again once the program is no longer in front or no longer covers the
// monitor. The skins gather the facts about the window in the foreground; the rule is written once,
// without any platform, so that it is tested alike on Linux and under wine.
class FullScreenRule {
public:
    // Edges on the desktop's coordinates, right and bottom exclusive.
    struct Rect {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;

        bool IsEmpty() const { return right <= left || bottom <= top; }
        bool Contains(const Rect& other) const
        {
            return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
        }
        bool operator==(const Rect&) const = default;
    };

    // What the system reports of the user's state (on Windows, SHQueryUserNotificationState).
    enum class SystemNotice { None, FullScreenApp, Direct3DFullScreen, Presentation };

    enum class Owner { AnotherProgram, ThePet };

    // The window in the foreground: its class, whose it is, whether it shows, its client area (a
    // full-screen program's client area is the monitor, where a maximised window keeps its title
    // bar and often the taskbar beside it) and the monitor it lies mostly on.
    struct Front {
        std::string_view className;
        Owner owner = Owner::AnotherProgram;
        bool visible = true;
        bool minimised = false;
        Rect clientArea;
        Rect monitor;
    };

    // The desktop behind every window and the shell's taskbars cover a monitor without being a
    // program in full screen.
    static bool IsDesktopOrShell(std::string_view className);

    // Whether the pet, on the monitor petMonitor, steps below the window in front.
    static bool StepsAside(const Front& front, const Rect& petMonitor, SystemNotice notice);
};
