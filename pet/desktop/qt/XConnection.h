#pragma once

#include <xcb/xcb.h>

#include <initializer_list>
#include <vector>

// The X connection Qt already holds, for the few window properties and event masks Qt has no
// call for.
namespace XConnection {

// Null where the program does not run on X.
xcb_connection_t* Current();

// The atoms of `names`, in order; XCB_ATOM_NONE for any the server did not answer. Every request
// goes out before the first reply is awaited, so several atoms cost one round trip to the server.
std::vector<xcb_atom_t> InternAtoms(xcb_connection_t* connection, std::initializer_list<const char*> names);

} // namespace XConnection
