#pragma once

// A window manager of a test's own, on the display Qt uses, that frames a window the way openbox
// has been seen to: the frame made at the root's corner, the window reparented into it and
// configured there, and only after Qt has handled that the frame moved to where the window asked
// to be and shown.

#include <QGuiApplication>
#include <QPoint>
#include <QSize>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

inline xcb_connection_t* QtConnection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Until the server has handled all a connection has asked.
inline void RoundTrip(xcb_connection_t* connection)
{
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

class FramingWindowManager {
public:
    FramingWindowManager()
        : connection(xcb_connect(nullptr, nullptr))
    {
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        managing = xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask)) == nullptr;
    }
    ~FramingWindowManager() { xcb_disconnect(connection); }

    bool Managing() const { return managing; }

    // The window that has asked to be shown, or 0 while none has.
    xcb_window_t MapRequest()
    {
        if (asking == 0)
            asking = PollFor(XCB_MAP_REQUEST);
        return asking;
    }

    // Reparented into a new frame at the root's corner and configured there at the size it has:
    // a real ConfigureNotify, handled by Qt while the frame still lies at the corner.
    void FrameAtCorner(xcb_window_t window)
    {
        client = window;
        const QSize size = SizeOf(client);
        frame = xcb_generate_id(connection);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        // Whatever the window asks of its place inside the frame comes to the window manager.
        const std::uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, frame, root, 0, 0, size.width(), size.height(), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &redirect);
        // A configure that changes nothing is not told: the window comes in a pixel off first.
        xcb_reparent_window(connection, client, frame, 1, 1);
        const std::uint32_t place[] = {0, 0, static_cast<std::uint32_t>(size.width()), static_cast<std::uint32_t>(size.height())};
        xcb_configure_window(connection, client,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, place);
        xcb_map_window(connection, client);
        xcb_flush(connection);
    }

    // The frame moved to `at` (device pixels on the root), where the window asked to be, and
    // shown; with a word of it to the window as the conventions ask, or without.
    void PlaceAndShow(QPoint at, bool tell)
    {
        const QSize size = SizeOf(client);
        const std::uint32_t place[] = {static_cast<std::uint32_t>(at.x()), static_cast<std::uint32_t>(at.y())};
        xcb_configure_window(connection, frame, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
        xcb_map_window(connection, frame);
        if (tell) {
            xcb_configure_notify_event_t word{};
            word.response_type = XCB_CONFIGURE_NOTIFY;
            word.event = client;
            word.window = client;
            word.x = static_cast<std::int16_t>(at.x());
            word.y = static_cast<std::int16_t>(at.y());
            word.width = static_cast<std::uint16_t>(size.width());
            word.height = static_cast<std::uint16_t>(size.height());
            xcb_send_event(connection, 0, client, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&word));
        }
        xcb_flush(connection);
    }

    // Whether the window has asked to be moved or resized since it was framed.
    bool AskedToConfigure()
    {
        RoundTrip(connection);
        bool asked = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_CONFIGURE_REQUEST)
                asked = asked || reinterpret_cast<xcb_configure_request_event_t*>(event)->window == client;
            std::free(event);
        }
        return asked;
    }

private:
    QSize SizeOf(xcb_window_t window)
    {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
        const QSize size = geometry != nullptr ? QSize(geometry->width, geometry->height) : QSize();
        std::free(geometry);
        return size;
    }

    xcb_window_t PollFor(std::uint8_t type)
    {
        xcb_window_t found = 0;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == type)
                found = reinterpret_cast<xcb_map_request_event_t*>(event)->window;
            std::free(event);
        }
        return found;
    }

    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_window_t asking = 0;
    xcb_window_t client = 0;
    xcb_window_t frame = 0;
    bool managing = false;
};
