// How long the pet takes to answer a click, seen from outside as a user sees it: the pointer is
// moved to (X, Y) and a button pressed and released through the XTEST extension, and the screen
// pixel (PX, PY) is watched, every 0.2 ms, until it shows the answer.
//   menu:  a right click; the answer is the popup menu: the ms until a window is mapped on the
//          screen and until the pixel, under the menu, no longer shows what it showed before.
//          The menu is then closed with Escape and the pixel waited for to come back.
//   click: a left click on a button; the pixel shows the button pressed, and the answer to the
//          release is the button drawn released again, which the window draws once the click's
//          handler (the rules and the click's sound) has returned: the ms from the release.
// Prints "MAPPED_MS SHOWN_MS" (menu) or "SHOWN_MS" (click), or "timeout".
//   pet-click-response menu|click X Y PX PY
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

unsigned long PixelAt(Display* display, int x, int y)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return ~0UL;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

// Polls until `done` holds, at most `limitMs`; the ms it took from `start`, or -1.
double WaitFor(Clock::time_point start, double limitMs, const std::function<bool()>& done)
{
    for (;;) {
        if (done())
            return MsSince(start);
        if (MsSince(start) > limitMs)
            return -1;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// Whether a window has been mapped on the screen since the last call (MapNotify on the root).
bool WindowMapped(Display* display)
{
    bool mapped = false;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        mapped = mapped || event.type == MapNotify;
    }
    return mapped;
}

void Button(Display* display, unsigned int button, bool press)
{
    XTestFakeButtonEvent(display, button, press ? True : False, CurrentTime);
    XFlush(display);
}

int Menu(Display* display, int px, int py)
{
    const unsigned long before = PixelAt(display, px, py);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    WindowMapped(display);
    const Clock::time_point start = Clock::now();
    Button(display, 3, true);
    Button(display, 3, false);
    bool mapped = false;
    const double mappedMs = WaitFor(start, 10000, [&] { return mapped = mapped || WindowMapped(display); });
    const double shownMs = WaitFor(start, 10000, [&] { return PixelAt(display, px, py) != before; });
    if (mappedMs < 0 || shownMs < 0) {
        std::printf("timeout\n");
        return 1;
    }
    std::printf("%.1f %.1f\n", mappedMs, shownMs);
    const KeyCode escape = XKeysymToKeycode(display, XK_Escape);
    XTestFakeKeyEvent(display, escape, True, CurrentTime);
    XTestFakeKeyEvent(display, escape, False, CurrentTime);
    XFlush(display);
    return WaitFor(Clock::now(), 10000, [&] { return PixelAt(display, px, py) == before; }) < 0 ? 1 : 0;
}

int Click(Display* display, int px, int py)
{
    const unsigned long released = PixelAt(display, px, py);
    Button(display, 1, true);
    if (WaitFor(Clock::now(), 10000, [&] { return PixelAt(display, px, py) != released; }) < 0) {
        std::printf("timeout\n");
        Button(display, 1, false);
        return 1;
    }
    const Clock::time_point start = Clock::now();
    Button(display, 1, false);
    const double shownMs = WaitFor(start, 10000, [&] { return PixelAt(display, px, py) == released; });
    if (shownMs < 0) {
        std::printf("timeout\n");
        return 1;
    }
    std::printf("%.1f\n", shownMs);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 6 || (std::strcmp(argv[1], "menu") != 0 && std::strcmp(argv[1], "click") != 0)) {
        std::fprintf(stderr, "usage: %s menu|click X Y PX PY\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return 2;
    XTestFakeMotionEvent(display, -1, std::atoi(argv[2]), std::atoi(argv[3]), CurrentTime);
    XSync(display, False);
    // The pointer's arrival is handled (crossings, the tip's timer) before the press is timed.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const int px = std::atoi(argv[4]);
    const int py = std::atoi(argv[5]);
    return std::strcmp(argv[1], "menu") == 0 ? Menu(display, px, py) : Click(display, px, py);
}
