// Sends the window manager's close request (WM_DELETE_WINDOW) to one window, as a session that
// ends or a taskbar's "close" does. Usage: send_close_request WINDOW_ID
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0)
        return 1;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    request.type = InternAtom(connection, "WM_PROTOCOLS");
    request.data.data32[0] = InternAtom(connection, "WM_DELETE_WINDOW");
    request.data.data32[1] = XCB_CURRENT_TIME;
    // Checked, so the server has carried the request out before the connection closes: a server
    // that sees the connection hang up first drops whatever it has not read yet, and the window
    // never hears of the request.
    const xcb_void_cookie_t sent = xcb_send_event_checked(connection, 0, request.window, XCB_EVENT_MASK_NO_EVENT,
                                                          reinterpret_cast<const char*>(&request));
    xcb_generic_error_t* error = xcb_request_check(connection, sent);
    const int status = error == nullptr ? 0 : 1;
    std::free(error);
    xcb_disconnect(connection);
    return status;
}
