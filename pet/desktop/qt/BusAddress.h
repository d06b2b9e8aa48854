#pragma once

#include <QByteArray>

#include <optional>

// D-Bus addresses as far as the pet reads and writes them: entries "kind:key=value,..." joined
// by ';', libdbus trying them in order, each value with its bytes outside [-0-9A-Za-z_/.\*]
// written as %xx.
class BusAddress {
public:
    static QByteArray Escaped(const QByteArray& value);
    // None for a value with a broken escape, which libdbus refuses.
    static std::optional<QByteArray> Unescaped(const QByteArray& value);

    struct UnixSocket {
        QByteArray name;
        bool abstract = false; // a name in the abstract namespace, not a file
    };
    // The socket of the first entry when that one is "unix:path=..." or "unix:abstract=...".
    static std::optional<UnixSocket> FirstUnixSocket(const QByteArray& address);
};
