/*
 * Adds the skip-taskbar and skip-pager states to the pet window's _NET_WM_STATE on X, keeping
 * every state already there. StatesOf reads the property, the atoms it lacks are appended, and the
 * whole list is written back.
 */
#include "pet/desktop/qt/TaskbarStates.h"

#include "pet/desktop/qt/XConnection.h"

#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

std::vector<xcb_atom_t> StatesOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    const xcb_get_property_cookie_t cookie
        = xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::vector<xcb_atom_t> states;
    if (reply != nullptr && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The value length is in bytes, four per atom. A missing property, or one of another type
        // or format, leaves the list empty.
        states.assign(values, values + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return states;
}

} // namespace

void TaskbarStates::SkipTaskbarAndPager(QWidget& window)
{
    xcb_connection_t* connection = XConnection::Current();
    if (connection == nullptr)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::vector<xcb_atom_t> atoms
        = XConnection::InternAtoms(connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    const xcb_atom_t netWmState = atoms[0];
    if (netWmState == XCB_ATOM_NONE)
        return;
    std::vector<xcb_atom_t> states = StatesOf(connection, id, netWmState);
    for (auto state = atoms.begin() + 1; state != atoms.end(); ++state) {
        // An atom the server did not return is skipped, and one that is already present is not
        // added twice.
        if (*state != XCB_ATOM_NONE && std::find(states.begin(), states.end(), *state) == states.end())
            states.push_back(*state);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmState, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
    xcb_flush(connection);
}
