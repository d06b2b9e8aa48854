#include "pet/core/FullScreenRule.h"

#include <array>

bool FullScreenRule::IsDesktopOrShell(std::string_view className)
{
    // The desktop window, the shell's desktop and the layer it puts behind the icons, and the
    // taskbars of the primary and of the other monitors.
    static constexpr std::array<std::string_view, 5> kClasses{"#32769", "Progman", "WorkerW", "Shell_TrayWnd",
                                                              "Shell_SecondaryTrayWnd"};
    for (std::string_view known : kClasses) {
        if (className == known)
            return true;
    }
    return false;
}

bool FullScreenRule::StepsAside(const Front& front, const Rect& petMonitor, SystemNotice notice)
{
    if (front.owner == Owner::ThePet || !front.visible || front.minimised || IsDesktopOrShell(front.className)
        || petMonitor.IsEmpty())
        return false;
    if (!front.clientArea.IsEmpty() && front.clientArea.Contains(petMonitor))
        return true;
    // A game in exclusive full screen or a presentation may keep a window smaller than the monitor
    // it fills; the system's word counts only for the monitor that window is on. A "full-screen
    // app" notice comes from the very window whose area is measured above, on whichever monitor.
    const bool systemSaysFullScreen
        = notice == SystemNotice::Direct3DFullScreen || notice == SystemNotice::Presentation;
    return systemSaysFullScreen && front.monitor == petMonitor;
}
