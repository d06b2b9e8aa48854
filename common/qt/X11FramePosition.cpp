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

// A screen's place in device pixels: Qt keeps each screen's top-left corner as it is and divides
// only its size by the screen's factor.
QRect NativeGeometry(const QScreen& screen)
{
    const QRect logical = screen.geometry();
    const qreal factor = screen.devicePixelRatio();
    return {logical.topLeft(), QSize(qRound(logical.width() * factor), qRound(logical.height() * factor))};
}

QPoint ToNative(QPoint logical, const QScreen& screen)
{
    const QPoint origin = screen.geometry().topLeft();
    const qreal factor = screen.devicePixelRatio();
    return origin + QPoint(qRound((logical.x() - origin.x()) * factor), qRound((logical.y() - origin.y()) * factor));
}

QPoint ToLogical(QPoint native, const QScreen& screen)
{
    const QPoint origin = screen.geometry().topLeft();
    const qreal factor = screen.devicePixelRatio();
    return origin + QPoint(qRound((native.x() - origin.x()) / factor), qRound((native.y() - origin.y()) / factor));
}

const QScreen* ScreenAt(QPoint native, const QScreen* fallback)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (NativeGeometry(*screen).contains(native))
            return screen;
    }
    return fallback;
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
    Correct();
    Learned();
}

void X11FramePosition::Learned()
{
    if (checked)
        return;
    checked = true;
    emit PlaceLearned();
}

void X11FramePosition::Correct()
{
    xcb_connection_t* connection = Connection();
    const QScreen* held = window.screen();
    if (connection == nullptr || held == nullptr || !window.isVisible())
        return;
    const ReplyPtr<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, client, root, 0, 0), nullptr));
    if (place == nullptr)
        return;
    const QPoint truth(place->dst_x, place->dst_y);
    const QPoint believed = ToNative(window.position(), *held);
    // Within a device pixel or two is the rounding of a fractional scale, not a wrong place.
    const int slack = static_cast<int>(std::ceil(held->devicePixelRatio()));
    if (std::abs(truth.x() - believed.x()) <= slack && std::abs(truth.y() - believed.y()) <= slack)
        return;
    // Asked to be where it is, the window stays; Qt takes the place as the window's.
    window.setPosition(ToLogical(truth, *ScreenAt(truth, held)));
}
