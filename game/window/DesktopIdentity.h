#pragma once

// The names by which the desktop pairs the running game with its menu entry, icon and metadata.
class DesktopIdentity {
public:
    // The application id (reverse-domain): the menu entry's and the metadata's file name.
    static const char* Id();

    // Gives the application the id as its name, which X11 shows as the window class, and as its
    // desktop file name, which Wayland shows as the app id; the windows keep their own titles.
    static void Apply();
};
