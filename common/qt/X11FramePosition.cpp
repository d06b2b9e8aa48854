#include "common/qt/X11FramePosition.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

QPoint ToNative(QPoint logical, const QScreen& screen)
{
    const QPoint origin = screen.geometry().topLeft();
    const qreal factor = screen.devicePixelRatio();
    return origin + QPoint(qRound((logical.x() - origin.x()) * factor), qRound((logical.y() - origin.y()) * factor));
}

} // namespace

X11FramePosition::X11FramePosition(QWindow& watched)
    : window(watched)
    , client(static_cast<std::uint32_t>(watched.winId()))
{
    xcb_connection_t* connection = Connection();
    if (connection == nullptr)
        return;
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, client), nullptr));
    if (tree == nullptr)
        return;
    root = tree->root;
    connect(&window, &QWindow::xChanged, this, &X11FramePosition::Moved);
    connect(&window, &QWindow::yChanged, this, &X11FramePosition::Moved);
    QCoreApplication::instance()->installNativeEventFilter(this);
    Reparented(tree->parent);
}

X11FramePosition::~X11FramePosition()
{
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11FramePosition::Applies()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && Connection() != nullptr;
}

bool X11FramePosition::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_REPARENT_NOTIFY: {
        const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
        if (reparent->window == client && reparent->event == client)
            Reparented(reparent->parent);
        break;
    }
    case XCB_MAP_NOTIFY: {
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        if (watchingFrame && map->window == frame)
            FrameShown();
        break;
    }
    default:
        break;
    }
    return false;
}

void X11FramePosition::Reparented(std::uint32_t parent)
{
    WatchFrame(false);
    const bool known = PlaceKnown();
    frame = parent != root ? parent : 0;
    checked = false;
    toldPlace = false;
    xcb_connection_t* connection = Connection();
    if (frame == 0 || connection == nullptr) {
        // Taken out of its frame, the window lies where the server says.
        frame = 0;
        if (!known)
            emit PlaceLearned();
        return;
    }
    WatchFrame(true);
    // Shown before the watch began: in place already.
    const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, frame), nullptr));
    if (attributes == nullptr || attributes->map_state != XCB_MAP_STATE_UNMAPPED)
        FrameShown();
}

void X11FramePosition::FrameShown()
{
    WatchFrame(false);
    CheckSoon();
}

// The frame is the window manager's: only whether it is shown is asked for, and only until it is.
void X11FramePosition::WatchFrame(bool watch)
{
    xcb_connection_t* connection = Connection();
    if (connection == nullptr || frame == 0 || watch == watchingFrame)
        return;
    const std::uint32_t mask = watch ? XCB_EVENT_MASK_STRUCTURE_NOTIFY : XCB_EVENT_MASK_NO_EVENT;
    // A frame may be gone already, its window manager ended: no error to report then.
    xcb_discard_reply(connection, xcb_change_window_attributes_checked(connection, frame, XCB_CW_EVENT_MASK, &mask).sequence);
    xcb_flush(connection);
    watchingFrame = watch;
}

// Once Qt has handled the events already queued, its own answer to the same change among them.
void X11FramePosition::CheckSoon()
{
    if (checkPending)
        return;
    checkPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            checkPending = false;
            Check();
        },
        Qt::QueuedConnection);
}

void X11FramePosition::Check()
{
    // A place told is Qt's once it has handled the word: learned then, at the next check.
    if (!Correct())
        Learned();
}

// Qt moved the window after its place was told: once Qt has handled the rest of that change (the
// screen comes after the place), the place is checked again.
void X11FramePosition::Moved()
{
    if (!toldPlace)
        return;
    toldPlace = false;
    CheckSoon();
}

void X11FramePosition::Learned()
{
    if (checked)
        return;
    checked = true;
    emit PlaceLearned();
}

bool X11FramePosition::Correct()
{
    xcb_connection_t* connection = Connection();
    const QScreen* held = window.screen();
    if (connection == nullptr || held == nullptr || !window.isVisible())
        return false;
    const ReplyPtr<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, client, root, 0, 0), nullptr));
    if (place == nullptr)
        return false;
    const QPoint truth(place->dst_x, place->dst_y);
    const QPoint believed = ToNative(window.position(), *held);
    // Within a device pixel or two is the rounding of a fractional scale, not a wrong place.
    const int slack = static_cast<int>(std::ceil(held->devicePixelRatio()));
    if (std::abs(truth.x() - believed.x()) <= slack && std::abs(truth.y() - believed.y()) <= slack)
        return false;
    return TellPlace(truth);
}

// Told as a window manager that follows the conventions tells a window: a ConfigureNotify sent to
// the window itself, whose place Qt takes as it stands. Moving the window to where it lies would
// ask the window manager, and an answer the manager has sent meanwhile would make that request
// the window's own move.
bool X11FramePosition::TellPlace(QPoint truth)
{
    xcb_connection_t* connection = Connection();
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, client), nullptr));
    if (geometry == nullptr)
        return false;
    xcb_configure_notify_event_t told{};
    told.response_type = XCB_CONFIGURE_NOTIFY;
    told.event = client;
    told.window = client;
    told.x = static_cast<std::int16_t>(truth.x());
    told.y = static_cast<std::int16_t>(truth.y());
    told.width = geometry->width;
    told.height = geometry->height;
    told.border_width = geometry->border_width;
    // With no event mask it goes to this program alone, which made the window.
    xcb_send_event(connection, 0, client, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&told));
    xcb_flush(connection);
    toldPlace = true;
    return true;
}
