#pragma once

#include <QByteArray>

#include <chrono>
#include <future>
#include <thread>

// The pet's way onto the session bus, which the StatusNotifier tray and Qt's accessibility bridge
// use. Qt connects at the first use and holds the asking thread until the bus has answered; the
// first use is the accessibility bridge, as the window's buttons show, so the pet connects on a
// thread of its own while it builds the window.
//
// Nothing of this may keep the window away for good. Where the environment names no bus and the
// user has none, libdbus would start one itself (autolaunch) by forking the process and running
// ordinary code in the child before the exec; a Qt program has other threads by then, and the
// child can inherit a lock that one of them held at the fork (the allocator's) and wait for it for
// ever, and with it the thread that waits for the child, and whatever waits for that thread. A bus
// that takes the connection and never answers holds every thread that asks Qt for the bus, the
// accessibility bridge's on the window's thread among them. So before it starts any thread the
// pet names the address itself, and names one that libdbus refuses at once where there is no bus
// or the bus does not answer.
class SessionBus {
public:
    // Where the program looks for the bus, in libdbus's own order: the named address; else the
    // user bus, a socket of the user's own at $XDG_RUNTIME_DIR/bus; else none.
    struct Environment {
        QByteArray namedAddress; // DBUS_SESSION_BUS_ADDRESS; empty counts as unset
        QByteArray userBusPath;  // empty without a user bus
    };
    static QByteArray Address(const Environment& environment);
    // An address of no known kind, which libdbus and GLib refuse without trying anything.
    static QByteArray NoBus() { return QByteArrayLiteral("disabled:"); }
    // $XDG_RUNTIME_DIR/bus if it is a socket owned by this user, as libdbus checks it; else empty.
    static QByteArray UserBusPath(const QByteArray& runtimeDir, bool runtimeDirSet);
    // True when the socket the address's first entry names takes a connection but does not answer
    // the opening of an authentication within `bound`. Any other address is not looked at: there
    // libdbus connects or fails by itself.
    static bool Silent(const QByteArray& address, std::chrono::milliseconds bound);

    // Sets DBUS_SESSION_BUS_ADDRESS: Address(), or NoBus() when the bus there is Silent() for
    // `bound`. Only while the program has a single thread: changing the environment races with
    // every reader on another thread.
    static void NameAddress(std::chrono::milliseconds bound);

    // Starts connecting on a thread of its own.
    SessionBus() = default;
    // Waits for the thread if it is still connecting.
    ~SessionBus() = default;
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // Waits at most `bound` for the bus to answer. True when it has answered, connected or not.
    bool AwaitAnswer(std::chrono::milliseconds bound) const;

private:
    void Connect();

    std::promise<void> answered;
    std::future<void> answer = answered.get_future();
    std::jthread connecting{[this] { Connect(); }};
};
