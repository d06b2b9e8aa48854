/*
 * Adds the skip-taskbar and skip-pager states to a window's _NET_WM_STATE property over Qt's X11
 * connection, keeping any states already set. It reads the current list, appends only the atoms
 * not yet in it and writes the whole list back in replace mode. Without X11, a connection or the
 * state atom it does nothing.
 */
#include "TaskbarStates.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    // XCB_ATOM_NONE tells the caller the name could not be interned.
    if (reply == nullptr)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

std::vector<xcb_atom_t> StatesOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    const xcb_get_property_cookie_t cookie
        = xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::vector<xcb_atom_t> states;
    // A missing property, or one of another type or format, leaves the list empty; free also
    // accepts a null reply.
    if (reply != nullptr && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The value length is in bytes, so dividing by 4 gives the number of atoms.
        states.assign(values, values + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return states;
}

} // namespace

void TaskbarStates::SkipTaskbarAndPager(QWidget& window)
{
    const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr)
        return;
    xcb_connection_t* connection = x11->connection();
    // winId creates the native window if it does not exist yet.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t netWmState = InternAtom(connection, "_NET_WM_STATE");
    if (netWmState == XCB_ATOM_NONE)
        return;
    std::vector<xcb_atom_t> states = StatesOf(connection, id, netWmState);
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t state = InternAtom(connection, name);
        // Atoms already present are skipped, so the list never holds duplicates.
        if (state != XCB_ATOM_NONE && std::find(states.begin(), states.end(), state) == states.end())
            states.push_back(state);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmState, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
    // Flushing sends the request now rather than at Qt's next flush.
    xcb_flush(connection);
}
