/*
 * Checks XpmReader::Read, which takes XPM source text and returns an ArtImage of opaque ARGB
 * pixels, with None read as 0. The first quoted string gives width, height, colour count and
 * characters per pixel, and colour lines and pixel rows follow it. Only quoted strings are read,
 * so the C declarations and comments around them are skipped. The name passed second starts each
 * error message.
 */
#include "tests/tools/ArtErrorMessage.h"
#include "tools/XpmReader.h"

#include <QtTest>

namespace {

constexpr std::uint32_t red = 0xFFFF0000u;
constexpr std::uint32_t green = 0xFF00FF00u;
constexpr std::uint32_t blue = 0xFF0000FFu;
constexpr std::uint32_t clear = 0u;

} // namespace

class XpmReaderTest : public QObject {
    Q_OBJECT

private slots:
    void oneCharacterPerPixelReadsEveryPixel();
    void twoCharactersPerPixelAllowSpacesAndNone();
    void colourLinesGiveThePaletteOrderWithoutNone();
    void commentsAndExtraColourKeysAreIgnored();
    void malformedSourcesFailWithAReason_data();
    void malformedSourcesFailWithAReason();
};

void XpmReaderTest::oneCharacterPerPixelReadsEveryPixel()
{
    // Hex digits are read in either case, as the lower-case green line shows.
    const ArtImage image = XpmReader::Read(R"(/* XPM */
static const char *tiny[] = {
"3 2 3 1",
"r c #FF0000",
"g c #00ff00",
"b c #0000FF",
"rgb",
"bgr"
};)", "tiny");
    QCOMPARE(image.width, 3);
    QCOMPARE(image.height, 2);
    const std::vector<std::uint32_t> expected{red, green, blue, blue, green, red};
    QCOMPARE(image.pixels, expected);
}

void XpmReaderTest::twoCharactersPerPixelAllowSpacesAndNone()
{
    // With two characters per pixel a key may be two spaces, here mapped to None, so the rows give
    // clear, red and then blue, clear.
    const ArtImage image = XpmReader::Read(R"(/* XPM */
static const char *wide[] = {
"2 2 3 2",
"   c None",
"r. c #FF0000",
".r c #0000FF",
"  r.",
".r  "
};)", "wide");
    const std::vector<std::uint32_t> expected{clear, red, blue, clear};
    QCOMPARE(image.pixels, expected);
}

void XpmReaderTest::colourLinesGiveThePaletteOrderWithoutNone()
{
    // Bare strings with no declaration around them are enough; the palette keeps colour-line order
    // and leaves out None.
    const ArtImage image = XpmReader::Read(R"("1 1 4 1", "b c #0000FF", ". c None", "r c #FF0000", "g c #00FF00", "g")",
                                           "order");
    const std::vector<std::uint32_t> expected{blue, red, green};
    QCOMPARE(image.palette, expected);
    QCOMPARE(image.at(0, 0), green);
}

void XpmReaderTest::commentsAndExtraColourKeysAreIgnored()
{
    // Quotes inside a comment are not taken as strings, and only the c key of each colour line is
    // used.
    const ArtImage image = XpmReader::Read(R"(/* XPM */
/* a "quoted" word in a comment */
static const char *keys[] = {
// width height colours chars
"2 1 2 1",
"a s ink m black c #FF0000",
"b g grey c #00FF00",
"ab"};)", "keys");
    const std::vector<std::uint32_t> expected{red, green};
    QCOMPARE(image.pixels, expected);
}

void XpmReaderTest::malformedSourcesFailWithAReason_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown colour in a row") << R"("2 1 1 1", "a c #FF0000", "ax")" << "unknown colour";
    // A row must hold width × characters-per-pixel characters: "a" gives 1 of the 2 expected here,
    // and "aaa" gives 3 of 2 on the next row.
    QTest::newRow("row too short") << R"("2 1 1 1", "a c #FF0000", "a")" << "expected 2";
    QTest::newRow("row too long for two chars") << R"("1 1 1 2", "aa c #FF0000", "aaa")" << "expected 2";
    QTest::newRow("missing row") << R"("1 2 1 1", "a c #FF0000", "a")" << "header promises";
    QTest::newRow("named colour") << R"("1 1 1 1", "a c red", "a")" << "neither #RRGGBB";
    QTest::newRow("short hex colour") << R"("1 1 1 1", "a c #F00", "a")" << "neither #RRGGBB";
    QTest::newRow("no c key") << R"("1 1 1 1", "a m #FF0000", "a")" << "no \"c\"";
    QTest::newRow("colour defined twice") << R"("1 1 2 1", "a c #FF0000", "a c #00FF00", "a")" << "twice";
    QTest::newRow("bad header") << R"("one 1 1 1", "a c #FF0000", "a")" << "first string";
    QTest::newRow("zero size") << R"("0 1 1 1", "a c #FF0000")" << "positive";
    QTest::newRow("no strings") << "static const char *x[] = {};" << "no XPM strings";
    QTest::newRow("unterminated string") << "\"1 1 1 1\", \"a c #FF0000\", \"a" << "unterminated";
}

void XpmReaderTest::malformedSourcesFailWithAReason()
{
    QFETCH(QString, source);
    QFETCH(QString, reason);
    const QString message = ArtErrorMessage([&] { XpmReader::Read(source.toStdString(), "bad.xpm"); });
    QVERIFY2(message.startsWith("bad.xpm") && message.contains(reason), qPrintable(message));
}

QTEST_GUILESS_MAIN(XpmReaderTest)
#include "tst_xpmreader.moc"
