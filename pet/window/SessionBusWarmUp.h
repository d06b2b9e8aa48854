#pragma once

#include <thread>

// Connects to the session bus on a thread of its own while the window is being built. The tray
// icon asks for that connection before the window first shows, and making it (or, on a desktop
// without a session bus, failing to autolaunch one) would otherwise hold up the first frame by
// several milliseconds. Qt keeps the connection once made, so the tray finds it ready.
class SessionBusWarmUp {
public:
    SessionBusWarmUp();
    ~SessionBusWarmUp();
    SessionBusWarmUp(const SessionBusWarmUp&) = delete;
    SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

private:
    std::thread connecting;
};
