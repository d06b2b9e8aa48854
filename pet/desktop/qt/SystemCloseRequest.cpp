/*
 * Watches raw X events for the window manager's WM_DELETE_WINDOW request to the pet window and
 * closes the window itself, but only while a modal widget is active. The atoms are looked up once
 * at construction; off X they are zero, and the filter passes every event on.
 */
#include "pet/desktop/qt/SystemCloseRequest.h"

#include "pet/desktop/qt/XConnection.h"

#include <QApplication>
#include <QWidget>

namespace {

SystemCloseRequest::Atoms DisplayAtoms()
{
    xcb_connection_t* connection = XConnection::Current();
    if (connection == nullptr)
        return {};
    const std::vector<xcb_atom_t> atoms = XConnection::InternAtoms(connection, {"WM_PROTOCOLS", "WM_DELETE_WINDOW"});
    return {atoms[0], atoms[1]};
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
    // The high bit marks an event sent by another client, as a window manager's close request is,
    // so it is masked off before the type is tested.
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    const bool closesThisWindow = request->format == 32 && request->type == atoms.wmProtocols
        && request->data.data32[0] == atoms.wmDeleteWindow && request->window == window.effectiveWinId();
    // Unblocked, Qt delivers the request itself.
    if (!closesThisWindow || QApplication::activeModalWidget() == nullptr || !window.isVisible())
        return false;
    window.close();
    // Returning true consumes the event, so Qt does not handle it a second time.
    return true;
}
