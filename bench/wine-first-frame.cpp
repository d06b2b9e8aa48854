// Starts a pet-like program (QUIBBLON.exe, or bench/bare-win32-pet.cpp, under wine) and watches
// its 140 x 170 window at (X, Y) on the screen, reading it every millisecond as one image: the egg
// (two points of its body), the five buttons' centres and the stage's top right. The screen's
// root is black, as is every part of a wine window not painted yet. It reports the first picture
// (the first look at which any of those points is not black: what was painted by then) and the
// first complete frame (egg and buttons not black, the stage in the stage colour), and the CPU
// the program had used by then.
//   wine-first-frame X Y PROGRAM [ARGS...]
// prints "PID FIRST_MS EGG BUTTONS_PAINTED STAGE COMPLETE_MS CPU_MS", or "PID timeout".
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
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

// Nanoseconds on a CPU, summed over the process's threads (the first field of each schedstat).
double CpuMs(pid_t pid)
{
    double ns = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream stat(task.path() / "schedstat");
        double taskNs = 0;
        if (stat >> taskNs)
            ns += taskNs;
    }
    return ns / 1e6;
}

unsigned long At(XImage* image, Point point) { return XGetPixel(image, point.x, point.y) & 0xFFFFFF; }

struct Look {
    int egg = 0;
    int buttons = 0;
    bool stage = false;
    bool anything = false;
};

Look Read(XImage* image)
{
    Look look;
    for (Point point : kEgg)
        look.egg += At(image, point) != 0;
    for (Point point : kButtons)
        look.buttons += At(image, point) != 0;
    const unsigned long stage = At(image, kStage);
    look.stage = stage == kStageColour;
    look.anything = look.egg > 0 || look.buttons > 0 || stage != 0;
    return look;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s X Y PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return 2;
    const Window root = DefaultRootWindow(display);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    bool seen = false;
    Look first;
    double firstMs = 0;
    for (;;) {
        XImage* image = XGetImage(display, root, x, y, 140, 170, AllPlanes, ZPixmap);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (image != nullptr) {
            const Look look = Read(image);
            XDestroyImage(image);
            if (look.anything && !seen) {
                seen = true;
                first = look;
                firstMs = ms;
            }
            if (look.egg == 2 && look.buttons == 5 && look.stage) {
                std::printf("%d %.1f %d %d %d %.1f %.1f\n", child, firstMs, first.egg, first.buttons,
                            first.stage ? 1 : 0, ms, CpuMs(child));
                return 0;
            }
        }
        if (ms > 30000) {
            std::printf("%d timeout\n", child);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
