// The floor under every X program that does the pet's visible work: no toolkit, only xcb. A
// 140 x 170 window in the stage colour, centred or at (X, Y); on each 200 ms tick a 36 x 52 block
// steps 3 pixels and the changed 39 x 52 area goes to the window as one PutImage, composed in the
// program's own memory. One poll() is the whole event loop. What this costs beside oneko is the
// least that a wake-up and one request to the X server cost on the machine.
//   bare-xcb [X Y]
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 140;
constexpr int kHeight = 170;
constexpr std::uint32_t kStage = 0x6a6a62;
constexpr std::uint32_t kBlock = 0x281e28;
constexpr int kBlockWidth = 36;
constexpr int kBlockHeight = 52;
constexpr int kStepPixels = 3;
constexpr int kTickMs = 200;

std::int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

class Walker {
public:
    Walker(xcb_connection_t* connection, xcb_window_t window, std::uint8_t depth)
        : connection(connection)
        , window(window)
        , depth(depth)
        , gc(xcb_generate_id(connection))
        , pixels(static_cast<std::size_t>(kWidth) * kHeight, kStage)
    {
        xcb_create_gc(connection, gc, window, 0, nullptr);
    }

    void Step()
    {
        const int before = BlockLeft();
        step = (step + 1) % 30;
        const int after = BlockLeft();
        Fill(before, kStage);
        Fill(after, kBlock);
        const int left = std::min(before, after);
        Send(left, kTop, std::max(before, after) + kBlockWidth - left, kBlockHeight);
    }

    void SendAll() { Send(0, 0, kWidth, kHeight); }

private:
    static constexpr int kTop = 60;

    int BlockLeft() const { return 10 + kStepPixels * step; }

    void Fill(int left, std::uint32_t colour)
    {
        for (int y = kTop; y < kTop + kBlockHeight; ++y)
            std::fill_n(&pixels[static_cast<std::size_t>(y) * kWidth + left], kBlockWidth, colour);
    }

    void Send(int left, int top, int width, int height)
    {
        part.resize(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            std::copy_n(&pixels[static_cast<std::size_t>(top + y) * kWidth + left], width, &part[static_cast<std::size_t>(y) * width]);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, width, height, left, top, 0, depth,
                      static_cast<std::uint32_t>(part.size() * 4), reinterpret_cast<const std::uint8_t*>(part.data()));
        xcb_flush(connection);
    }

    xcb_connection_t* connection;
    xcb_window_t window;
    std::uint8_t depth;
    xcb_gcontext_t gc;
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint32_t> part;
    int step = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen->root_depth != 24)
        return 1; // the pixels are composed as 32-bit words of a 24-bit visual
    int x = (screen->width_in_pixels - kWidth) / 2;
    int y = (screen->height_in_pixels - kHeight) / 2;
    if (argc >= 3) {
        x = std::atoi(argv[1]);
        y = std::atoi(argv[2]);
    }
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t values[] = {XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), kWidth, kHeight, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_EVENT_MASK, values);
    xcb_map_window(connection, window);
    xcb_flush(connection);

    Walker walker(connection, window, screen->root_depth);
    pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
    std::int64_t due = NowMs() + kTickMs;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_EXPOSE)
                walker.SendAll();
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            return 0;
        const std::int64_t wait = due - NowMs();
        if (wait > 0 && poll(&socket, 1, static_cast<int>(wait)) != 0)
            continue;
        walker.Step();
        due += kTickMs;
    }
}
