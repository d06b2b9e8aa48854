// Qt's idea of a window's place while a window manager frames it, on a private X server with a
// window manager of the test's own that frames the way openbox has been seen to: the frame made
// at the root's corner, the window reparented into it and configured there, and only after Qt
// has handled that the frame moved to where the window asked to be and shown.
#include "X11FramePosition.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr QPoint kAskedFor{300, 200};
constexpr QSize kSize{140, 170};

xcb_connection_t* QtConnection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Until the server has handled all a connection has asked.
void RoundTrip(xcb_connection_t* connection)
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

    // Reparented into a new frame at the root's corner and configured there: a real
    // ConfigureNotify, handled by Qt while the frame still lies at the corner.
    void FrameAtCorner(xcb_window_t window)
    {
        client = window;
        frame = xcb_generate_id(connection);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        // Whatever the window asks of its place inside the frame comes to the window manager.
        const std::uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, frame, root, 0, 0, kSize.width(), kSize.height(), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &redirect);
        // A configure that changes nothing is not told: the window comes in a pixel off first.
        xcb_reparent_window(connection, client, frame, 1, 1);
        const std::uint32_t place[] = {0, 0, static_cast<std::uint32_t>(kSize.width()), static_cast<std::uint32_t>(kSize.height())};
        xcb_configure_window(connection, client,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, place);
        xcb_map_window(connection, client);
        xcb_flush(connection);
    }

    // The frame moved to where the window asked to be and shown; with a word of it to the window
    // as the conventions ask, or without.
    void PlaceAndShow(bool tell)
    {
        const std::uint32_t place[] = {static_cast<std::uint32_t>(kAskedFor.x()), static_cast<std::uint32_t>(kAskedFor.y())};
        xcb_configure_window(connection, frame, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
        xcb_map_window(connection, frame);
        if (tell) {
            xcb_configure_notify_event_t word{};
            word.response_type = XCB_CONFIGURE_NOTIFY;
            word.event = client;
            word.window = client;
            word.x = static_cast<std::int16_t>(kAskedFor.x());
            word.y = static_cast<std::int16_t>(kAskedFor.y());
            word.width = static_cast<std::uint16_t>(kSize.width());
            word.height = static_cast<std::uint16_t>(kSize.height());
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

} // namespace

class TestX11FramePosition : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!X11FramePosition::Applies())
            QSKIP("needs Qt on X11 (QT_QPA_PLATFORM=xcb)");
    }

    void learnsThePlaceOnceTheFrameIsShown_data()
    {
        QTest::addColumn<bool>("told");
        QTest::newRow("placed without a word") << false;
        QTest::newRow("placed and told") << true;
    }

    void learnsThePlaceOnceTheFrameIsShown()
    {
        QFETCH(bool, told);
        FramingWindowManager manager;
        QVERIFY2(manager.Managing(), "another window manager runs on this display");
        QWindow window;
        window.setGeometry(QRect(kAskedFor, kSize));
        window.create();
        X11FramePosition truePlace(window);
        window.show();

        QTRY_VERIFY(manager.MapRequest() != 0);
        manager.FrameAtCorner(manager.MapRequest());
        // Qt takes the unplaced frame's corner for the window's place.
        QTRY_COMPARE(window.position(), QPoint(0, 0));

        manager.PlaceAndShow(told);
        QTRY_COMPARE(window.position(), kAskedFor);
        // Once its place is known the window stays put: whatever it asked of the window manager,
        // asked and handled by now.
        QCoreApplication::processEvents();
        RoundTrip(QtConnection());
        if (told)
            QVERIFY2(!manager.AskedToConfigure(), "the window asked to be moved though Qt knew its place");
    }

    void aWindowWithoutFrameIsLeftAlone()
    {
        QWindow window;
        window.setGeometry(QRect(kAskedFor, kSize));
        window.create();
        X11FramePosition truePlace(window);
        window.show();
        QTRY_VERIFY(window.isExposed());
        QCOMPARE(window.position(), kAskedFor);
    }
};

QTEST_MAIN(TestX11FramePosition)
#include "tst_x11frameposition.moc"
