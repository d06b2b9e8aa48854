/*
 * Watches native X events for a WM_DELETE_WINDOW client message aimed at one window. While a modal
 * widget is active and the window is visible, it closes the window itself and consumes the event.
 * The atoms come from Qt's X11 connection; without one they stay zero and every event passes
 * through.
 */
#include "SystemCloseRequest.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// Blocks for the server's reply; a failed request gives 0, which turns the filter off.
std::uint32_t InternAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr)
        return 0;
    const std::uint32_t atom = reply->atom;
    std::free(reply);
    return atom;
}

SystemCloseRequest::Atoms DisplayAtoms()
{
    // Not on X11, or no connection: both atoms stay zero.
    const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr)
        return {};
    return {InternAtom(x11->connection(), "WM_PROTOCOLS"), InternAtom(x11->connection(), "WM_DELETE_WINDOW")};
}

} // namespace

SystemCloseRequest::SystemCloseRequest(QWidget& closedWindow)
    : SystemCloseRequest(closedWindow, DisplayAtoms())
{
}

SystemCloseRequest::SystemCloseRequest(QWidget& closedWindow, Atoms requestAtoms)
    : window(closedWindow)
    , atoms(requestAtoms)
{
}

bool SystemCloseRequest::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (atoms.wmDeleteWindow == 0 || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit flags an event sent by another client, so it is masked off before the type is
    // compared.
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    // The window id must match the request as well, so close requests for other windows are left
    // to Qt.
    const bool closesThisWindow = request->format == 32 && request->type == atoms.wmProtocols
        && request->data.data32[0] == atoms.wmDeleteWindow && request->window == window.effectiveWinId();
    // Unblocked, Qt delivers the request itself.
    if (!closesThisWindow || QApplication::activeModalWidget() == nullptr || !window.isVisible())
        return false;
    // Returning true stops Qt from handling the message any further.
    window.close();
    return true;
}
