#pragma once

#include <QString>

// The names by which the desktop pairs a running program with its menu entry, icon and metadata.
namespace DesktopIdentity {

// Gives the application its reverse-domain id as its name, which X11 shows as the window class,
// and as its desktop file name, which Wayland shows as the app id. A window with no title of its
// own (a popup menu) is named after `displayName`, as it was after the application name before.
void Apply(const char* applicationId, const QString& displayName);

} // namespace DesktopIdentity
