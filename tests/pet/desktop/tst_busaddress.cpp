/*
 * Runs BusAddress's parser and escaper over table rows, each row of a _data slot feeding its test
 * slot once through QFETCH. FirstUnixSocket gives a socket only when the first entry is a unix one
 * with a usable name, and Escaped and Unescaped must undo each other.
 */
#include "pet/desktop/qt/BusAddress.h"

#include <QtTest>

// The session bus's address as the pet reads it before any thread starts: the socket of its first
// entry, values unescaped as libdbus does, and a broken escape refused as libdbus refuses it.
class BusAddressTest : public QObject {
    Q_OBJECT

private slots:
    void theFirstEntrysSocketIsRead_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("abstract");
        QTest::newRow("a path") << QByteArray("unix:path=/run/user/1000/bus") << true
                                << QByteArray("/run/user/1000/bus") << false;
        // The guid key after the name is skipped, and abstract is set because the name came from
        // the abstract key rather than from path.
        QTest::newRow("an abstract name") << QByteArray("unix:abstract=/tmp/dbus-x,guid=1f") << true
                                          << QByteArray("/tmp/dbus-x") << true;
        // The order of keys within the entry does not matter.
        QTest::newRow("a guid first") << QByteArray("unix:guid=1f,path=/b") << true << QByteArray("/b") << false;
        // Each %XX pair becomes one byte: %20 reads as a space and %e9 as the single byte 0xE9.
        QTest::newRow("an escaped path") << QByteArray("unix:path=/tmp/caf%e9%20x") << true
                                         << QByteArray("/tmp/caf\xe9 x") << false;
        // A later unix entry is never reached when the first entry uses another transport.
        QTest::newRow("only the first entry counts") << QByteArray("tcp:host=a,port=1;unix:path=/b") << false
                                                     << QByteArray() << false;
        QTest::newRow("disabled") << QByteArray("disabled:") << false << QByteArray() << false;
        // %4 has only one hex digit before the end, so the whole address is refused.
        QTest::newRow("a broken escape") << QByteArray("unix:path=/tmp/a%4") << false << QByteArray() << false;
        QTest::newRow("an empty path") << QByteArray("unix:path=") << false << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << false << QByteArray() << false;
    }
    void theFirstEntrysSocketIsRead()
    {
        QFETCH(QByteArray, address);
        QFETCH(bool, found);
        QFETCH(QByteArray, name);
        QFETCH(bool, abstract);
        // An empty optional stands for every refused case, so rows that expect nothing leave name
        // and abstract unchecked.
        const std::optional<BusAddress::UnixSocket> socket = BusAddress::FirstUnixSocket(address);
        QCOMPARE(socket.has_value(), found);
        if (socket) {
            QCOMPARE(socket->name, name);
            QCOMPARE(socket->abstract, abstract);
        }
    }

    void anEscapedValueReadsBackAsItWas_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("plain") << QByteArray("/run/user/1000/bus");
        QTest::newRow("blanks and Latin-1") << QByteArray("/tmp/caf\xe9 cr\xe8me");
        QTest::newRow("separators") << QByteArray("a;b,c=d%e");
    }
    void anEscapedValueReadsBackAsItWas()
    {
        QFETCH(QByteArray, value);
        const QByteArray escaped = BusAddress::Escaped(value);
        // The three address separators and the space must all come out escaped.
        for (const char separator : {';', ',', '=', ' '})
            QVERIFY(!escaped.contains(separator));
        // Unescaped returns an optional, so the expected value is wrapped to compare both presence
        // and content.
        QCOMPARE(BusAddress::Unescaped(escaped), std::optional<QByteArray>(value));
    }
};

QTEST_GUILESS_MAIN(BusAddressTest)
#include "tst_busaddress.moc"
