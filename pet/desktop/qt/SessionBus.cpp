/*
 * Chooses the session bus address before any thread starts, then connects to the bus on a thread
 * of its own. NameAddress takes the address libdbus would use (Address, UserBusPath), probes a
 * Unix socket with Silent and writes DBUS_SESSION_BUS_ADDRESS. A SessionBus object then connects
 * in Connect, and AwaitAnswer lets the window's thread wait for that within a limit.
 */
#include "pet/desktop/qt/SessionBus.h"

#include "pet/desktop/qt/BusAddress.h"

#include <QDBusConnection>
#include <QtGlobal>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Both ways, so that neither a full backlog nor a silent peer holds the caller longer.
void BoundWaits(int fd, std::chrono::milliseconds bound)
{
    // A bound of 1500 ms gives a limit of 1 s and 500000 µs.
    const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(bound).count();
    const timeval limit{static_cast<time_t>(micro / 1'000'000), static_cast<suseconds_t>(micro % 1'000'000)};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

// The socket's place, or an empty length for a name longer than a socket's place holds.
socklen_t PlaceOf(const BusAddress::UnixSocket& socket, sockaddr_un& place)
{
    place.sun_family = AF_UNIX;
    const std::size_t offset = socket.abstract ? 1 : 0;
    // A path keeps one byte for its closing nul, and an abstract name spends one on its leading
    // nul. Where sun_path holds 108 bytes, either kind of name may have at most 107.
    const std::size_t room = sizeof place.sun_path - offset - (socket.abstract ? 0 : 1);
    if (static_cast<std::size_t>(socket.name.size()) > room)
        return 0;
    std::memcpy(place.sun_path + offset, socket.name.constData(), socket.name.size());
    // An abstract name is exactly as long as libdbus makes it; a path ends at its nul.
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + socket.name.size()
                                  + (socket.abstract ? 0 : 1));
}

bool TimedOut() { return errno == EAGAIN || errno == EWOULDBLOCK; }

// The credentials byte and a bare AUTH, which a bus answers at once with the ways it accepts.
bool Unanswered(int fd, const sockaddr_un& place, socklen_t length)
{
    // A connect that fails outright, such as on a missing or refusing socket, is left to libdbus,
    // which fails there by itself; only a timeout counts as silence.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&place), length) != 0)
        return TimedOut();
    static constexpr char opening[] = {'\0', 'A', 'U', 'T', 'H', '\r', '\n'};
    if (::send(fd, opening, sizeof opening, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof opening))
        return TimedOut();
    char reply = 0;
    // Any byte, or the peer closing the connection (recv returning 0), is an answer; only a
    // timed-out read is silence.
    return ::recv(fd, &reply, 1, 0) < 0 && TimedOut();
}

} // namespace

QByteArray SessionBus::Address(const Environment& environment)
{
    if (!environment.namedAddress.isEmpty())
        return environment.namedAddress;
    if (!environment.userBusPath.isEmpty())
        return QByteArrayLiteral("unix:path=") + BusAddress::Escaped(environment.userBusPath);
    return NoBus();
}

QByteArray SessionBus::UserBusPath(const QByteArray& runtimeDir, bool runtimeDirSet)
{
    if (!runtimeDirSet)
        return {};
    const QByteArray path = runtimeDir + "/bus";
    struct stat status {};
    // lstat does not follow a symbolic link at that place, and the socket must belong to the
    // calling user.
    if (::lstat(path.constData(), &status) != 0 || status.st_uid != ::getuid() || !S_ISSOCK(status.st_mode))
        return {};
    return path;
}

bool SessionBus::Silent(const QByteArray& address, std::chrono::milliseconds bound)
{
    const std::optional<BusAddress::UnixSocket> socket = BusAddress::FirstUnixSocket(address);
    sockaddr_un place{};
    // An address with no usable unix entry, or a name too long for a socket, gives length 0 and is
    // left to libdbus.
    const socklen_t length = socket ? PlaceOf(*socket, place) : 0;
    if (length == 0)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    BoundWaits(fd, bound);
    const bool silent = Unanswered(fd, place, length);
    ::close(fd);
    return silent;
}

void SessionBus::NameAddress(std::chrono::milliseconds bound)
{
    const QByteArray named = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    QByteArray address = Address(
        {named, UserBusPath(qgetenv("XDG_RUNTIME_DIR"), qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))});
    if (Silent(address, bound))
        address = NoBus();
    // The variable is written only when the chosen address differs from the one already named.
    if (address != named)
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

void SessionBus::Connect()
{
    // Blocks this thread until the bus has connected or failed. The promise is set in both cases,
    // so AwaitAnswer reports an answer rather than a timeout.
    QDBusConnection::sessionBus();
    answered.set_value();
}

bool SessionBus::AwaitAnswer(std::chrono::milliseconds bound) const
{
    return answer.wait_for(bound) == std::future_status::ready;
}
