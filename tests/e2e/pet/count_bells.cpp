// Prints one line "bell" for every bell rung on the display, as the X keyboard extension reports
// it, so a test can count the default sounds of a program on a machine without a sound card.
// Prints "ready" once it listens. Usage: count_bells
#include <xcb/xcb.h>
// The keyboard extension's header is C: one of its fields is named after a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdio>
#include <cstdlib>

int main()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0)
        return 1;
    xcb_xkb_use_extension_reply_t* use = xcb_xkb_use_extension_reply(
        connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr);
    if (use == nullptr || use->supported == 0)
        return 1;
    std::free(use);
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(connection, &xcb_xkb_id);
    xcb_void_cookie_t selected = xcb_xkb_select_events_checked(connection, XCB_XKB_ID_USE_CORE_KBD,
        XCB_XKB_EVENT_TYPE_BELL_NOTIFY, 0, XCB_XKB_EVENT_TYPE_BELL_NOTIFY, 0, 0, nullptr);
    if (xcb_generic_error_t* error = xcb_request_check(connection, selected)) {
        std::free(error);
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        // Every keyboard extension event shares one event code; its own type follows.
        const auto* any = reinterpret_cast<const xcb_xkb_bell_notify_event_t*>(event);
        if ((event->response_type & 0x7F) == xkb->first_event && any->xkbType == XCB_XKB_BELL_NOTIFY) {
            std::printf("bell\n");
            std::fflush(stdout);
        }
        std::free(event);
    }
    return 0;
}
