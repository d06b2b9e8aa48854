// Starts a program and reports how long it takes until a given screen pixel shows a given
// colour: the pet's first painted frame. Polls the X server every 0.2 ms, which a shell loop
// around `import` (tens of milliseconds per look) cannot do. Prints the program's pid, the ms
// until the frame and the ms of CPU its threads had used by then, read at the moment the frame is
// seen: the program's own work for the frame, apart from the time it spent waiting.
//   pet-first-frame X Y RRGGBB PROGRAM [ARGS...]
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

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s X Y RRGGBB PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const unsigned long wanted = std::strtoul(argv[3], nullptr, 16);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return 2;
    const Window root = DefaultRootWindow(display);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[4], argv + 4);
        _exit(127);
    }
    for (;;) {
        XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
        const unsigned long pixel = image != nullptr ? (XGetPixel(image, 0, 0) & 0xFFFFFF) : 0;
        if (image != nullptr)
            XDestroyImage(image);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (pixel == wanted) {
            std::printf("%d %.1f %.1f\n", child, ms, CpuMs(child));
            return 0;
        }
        if (ms > 20000) {
            std::printf("%d timeout\n", child);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}
