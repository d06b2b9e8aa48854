/*
 * Converts values to and from the %xx escaping of D-Bus addresses and picks the Unix socket out of
 * an address's first entry. FirstUnixSocket splits off that entry, finds its path or abstract key
 * and decodes the value through Unescaped. Escaped is the inverse, used when an address is
 * written.
 */
#include "pet/desktop/qt/BusAddress.h"

#include <QByteArrayList>

#include <string_view>

namespace {

bool IsPlain(char byte)
{
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
        || std::string_view("-_/.\\*").find(byte) != std::string_view::npos;
}

int HexDigit(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

} // namespace

// Each byte outside the plain set becomes '%' and two lowercase hex digits, so a space becomes
// %20, while a path such as /tmp/a.b passes unchanged.
QByteArray BusAddress::Escaped(const QByteArray& value)
{
    QByteArray escaped;
    for (const char byte : value) {
        if (IsPlain(byte))
            escaped += byte;
        else
            escaped += '%' + QByteArray(1, byte).toHex();
    }
    return escaped;
}

std::optional<QByteArray> BusAddress::Unescaped(const QByteArray& value)
{
    QByteArray plain;
    for (qsizetype at = 0; at < value.size(); ++at) {
        if (value[at] != '%') {
            plain += value[at];
            continue;
        }
        // A '%' needs two more bytes after it. In "a%2" the escape at offset 1 has only one, so
        // high is -1 and the value is refused. A non-hex digit in either place refuses it too.
        const int high = at + 2 < value.size() ? HexDigit(value[at + 1]) : -1;
        const int low = high >= 0 ? HexDigit(value[at + 2]) : -1;
        if (low < 0)
            return std::nullopt;
        plain += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return plain;
}

std::optional<BusAddress::UnixSocket> BusAddress::FirstUnixSocket(const QByteArray& address)
{
    const QByteArray entry = address.split(';').constFirst();
    if (!entry.startsWith("unix:"))
        return std::nullopt;
    for (const QByteArray& pair : entry.mid(5).split(',')) {
        const qsizetype equals = pair.indexOf('=');
        const QByteArray key = pair.left(equals);
        // Pairs without '=' and keys such as guid are passed over. The first path or abstract key
        // decides: a broken or empty value ends the search and no later pair is tried.
        if (equals < 0 || (key != "path" && key != "abstract"))
            continue;
        const std::optional<QByteArray> name = Unescaped(pair.mid(equals + 1));
        if (!name || name->isEmpty())
            return std::nullopt;
        return UnixSocket{*name, key == "abstract"};
    }
    return std::nullopt;
}
