// Starts the pet under wine, waits for its window (named QUIBBLON, 140 x 170 times SCALE) to be
// mapped, and reads that X window's pixels from then on as often as it can, as one image each
// time, until the egg shows: the first picture of the pet the user sees, wherever the window
// manager first puts it. It reports what that picture holds at the points that tell the pet's
// window: two of the egg's body, the five buttons' centres and the stage's top right; and the
// same of the first picture with anything painted at those points, which may come before it.
// Every part of a wine window that nothing has painted yet is black.
//   first_picture_probe SCALE PROGRAM [ARGS...]
// prints "PID EGG BUTTONS STAGE FIRST_EGG FIRST_BUTTONS FIRST_STAGE" (points of the egg and
// buttons that were painted, 1 if the stage showed its colour), or "PID timeout" when the egg did
// not show within 60 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace {

struct Point {
    int x;
    int y;
};

constexpr Point kEgg[] = {{70, 25}, {10, 85}};
constexpr Point kButtons[] = {{48, 144}, {70, 150}, {92, 145}, {23, 70}, {119, 70}};
constexpr Point kStage{100, 60};
constexpr unsigned long kStageColour = 0x6a6a62;
constexpr auto kDeadline = std::chrono::seconds(60);

struct Look {
    int egg = 0;
    int buttons = 0;
    bool stage = false;
    bool anything = false;
};

unsigned long At(XImage* image, Point point, int scale)
{
    return XGetPixel(image, point.x * scale, point.y * scale) & 0xFFFFFF;
}

Look Read(XImage* image, int scale)
{
    Look look;
    for (Point point : kEgg)
        look.egg += At(image, point, scale) != 0;
    for (Point point : kButtons)
        look.buttons += At(image, point, scale) != 0;
    const unsigned long stage = At(image, kStage, scale);
    look.stage = stage == kStageColour;
    look.anything = look.egg > 0 || look.buttons > 0 || stage != 0;
    return look;
}

// A window that goes away between two requests is no failure of the probe.
int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

bool IsPetWindow(Display* display, Window window, int scale)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.width != 140 * scale
        || attributes.height != 170 * scale)
        return false;
    char* name = nullptr;
    const bool named = XFetchName(display, window, &name) && name != nullptr && std::strcmp(name, "QUIBBLON") == 0;
    if (name != nullptr)
        XFree(name);
    return named;
}

// Waits for the pet's window to be mapped: every new window at the root is followed, and the
// first one mapped with the pet's name and size is the pet's.
Window WaitForPetWindow(Display* display, int scale, std::chrono::steady_clock::time_point start)
{
    while (std::chrono::steady_clock::now() - start < kDeadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(display))
                XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
            else if (event.type == MapNotify && IsPetWindow(display, event.xmap.window, scale))
                return event.xmap.window;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return None;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SCALE PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int scale = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr || scale < 1)
        return 2;
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    const Window pet = WaitForPetWindow(display, scale, start);
    Look first;
    while (pet != None && std::chrono::steady_clock::now() - start < kDeadline) {
        XImage* image = XGetImage(display, pet, 0, 0, 140 * scale, 170 * scale, AllPlanes, ZPixmap);
        if (image != nullptr) {
            const Look look = Read(image, scale);
            XDestroyImage(image);
            if (look.anything && !first.anything)
                first = look;
            if (look.egg > 0) {
                std::printf("%d %d %d %d %d %d %d\n", child, look.egg, look.buttons, look.stage ? 1 : 0, first.egg,
                            first.buttons, first.stage ? 1 : 0);
                return 0;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::printf("%d timeout\n", child);
    return 1;
}
