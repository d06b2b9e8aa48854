/*
 * Removes the enter and leave bits from this connection's event mask on every root window of the X
 * display. Each mask is read back before it is written, and the whole pass runs again whenever Qt
 * reports a new screen.
 */
#include "pet/desktop/qt/RootCrossingEvents.h"

#include "pet/desktop/qt/XConnection.h"

#include <QGuiApplication>
#include <QScreen>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

constexpr std::uint32_t kCrossings = XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW;

void StopListeningOn(xcb_connection_t* connection, xcb_window_t root)
{
    xcb_get_window_attributes_reply_t* attributes
        = xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root), nullptr);
    if (attributes == nullptr)
        return;
    // The mask is this connection's own: other programs' choices on the root are untouched.
    const std::uint32_t mask = attributes->your_event_mask;
    std::free(attributes);
    // A root whose mask has neither bit gets no write request.
    if ((mask & kCrossings) == 0)
        return;
    const std::uint32_t kept = mask & ~kCrossings;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &kept);
}

} // namespace

void RootCrossingEvents::StopListening()
{
    xcb_connection_t* connection = XConnection::Current();
    if (connection == nullptr)
        return;
    for (xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem > 0;
         xcb_screen_next(&screen))
        StopListeningOn(connection, screen.data->root);
    // The changes go out now rather than with whatever request Qt happens to send next.
    xcb_flush(connection);
    // Qt asks again for every monitor that comes up later.
    static bool followingScreens = false;
    // The static flag connects the handler once; each added screen then clears every root again.
    if (!followingScreens) {
        followingScreens = true;
        QObject::connect(qGuiApp, &QGuiApplication::screenAdded, qGuiApp, [] { StopListening(); });
    }
}
