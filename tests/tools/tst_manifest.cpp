/*
 * Checks Manifest::Parse, which reads one entry per text line (a name, a WIDTHxHEIGHT size or '-',
 * a format and key=value options), skips blank lines and # comments, and reports faults as
 * ArtErrors that begin with the given source name and line number.
 */
#include "tests/tools/ArtErrorMessage.h"
#include "tools/Manifest.h"

#include <QtTest>

class ManifestTest : public QObject {
    Q_OBJECT

private slots:
    void linesGiveNameSizeFormatPaletteAndHotSpot();
    void iconsAndCursorsGetTheirFullPalette();
    void faultyLinesFailWithTheirLineNumber_data();
    void faultyLinesFailWithTheirLineNumber();
};

void ManifestTest::linesGiveNameSizeFormatPaletteAndHotSpot()
{
    const std::vector<ManifestEntry> entries = Manifest::Parse(
        "# comment line\n"
        "\n"
        "nibbet_right.bmp 36x52 bmp8 palette=3 colours=413139,6A6A62,000000  # trailing comment\n"
        "small_up.bmp 10x10 bmp8 palette=256 pad=grey\n"
        "click.cur 32x32 cur1 hotspot=3,0\n"
        "click.wav - wav\n",
        "m");
    QCOMPARE(entries.size(), std::size_t(4));
    const ManifestEntry& pet = entries[0];
    QCOMPARE(pet.name, std::string("nibbet_right.bmp"));
    QCOMPARE(pet.stem, std::string("nibbet_right"));
    QCOMPARE(pet.width, 36);
    QCOMPARE(pet.height, 52);
    QCOMPARE(pet.format, OutputFormat::Bmp8);
    QCOMPARE(pet.palette.size, 3);
    // Colours are read as six hex digits into 0xRRGGBB values with no alpha byte.
    QCOMPARE(pet.palette.fixedColours, (std::vector<std::uint32_t>{0x413139, 0x6A6A62, 0}));
    QCOMPARE(pet.line, 3);
    QCOMPARE(entries[1].palette.padding, PalettePadding::GreyRamp);
    QCOMPARE(entries[2].format, OutputFormat::Cur1);
    QCOMPARE(entries[2].hotSpot.x, 3);
    QCOMPARE(entries[2].hotSpot.y, 0);
    // A one-bit cursor gets black and white as fixed colours without any colours option.
    QCOMPARE(entries[2].palette.fixedColours, (std::vector<std::uint32_t>{0x000000, 0xFFFFFF}));
    QCOMPARE(entries[3].format, OutputFormat::Wav);
    // A '-' size is accepted for the wav entry, which is not a picture.
    QVERIFY(!entries[3].IsPicture());
}

void ManifestTest::iconsAndCursorsGetTheirFullPalette()
{
    // Without a palette option, eight-bit icons and cursors default to 256 entries and a one-bit
    // cursor to 2.
    const std::vector<ManifestEntry> entries = Manifest::Parse("a.ico 32x32 ico8\nb.cur 32x32 cur8\nc.cur 32x32 cur1\n", "m");
    QCOMPARE(entries[0].palette.size, 256);
    QCOMPARE(entries[1].palette.size, 256);
    QCOMPARE(entries[2].palette.size, 2);
}

void ManifestTest::faultyLinesFailWithTheirLineNumber_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown format") << "a.png 3x3 png" << "unknown format";
    QTest::newRow("bad size") << "a.bmp 3by3 bmp8 palette=3" << "size is";
    // A four-bit format holds at most 16 entries, so 17 fails.
    QTest::newRow("palette too big for 4 bits") << "a.bmp 3x3 bmp4 palette=17" << "does not fit";
    QTest::newRow("more fixed colours than entries") << "a.bmp 3x3 bmp4 palette=1 colours=000000,FFFFFF" << "more fixed";
    QTest::newRow("bad colour") << "a.bmp 3x3 bmp4 palette=3 colours=GG0000" << "not RRGGBB";
    QTest::newRow("unknown option") << "a.bmp 3x3 bmp8 size=3" << "unknown option";
    QTest::newRow("bad hot spot") << "a.cur 32x32 cur1 hotspot=3" << "hotspot is";
    QTest::newRow("missing format") << "a.bmp 3x3" << "expected";
}

void ManifestTest::faultyLinesFailWithTheirLineNumber()
{
    QFETCH(QString, line);
    QFETCH(QString, reason);
    const QString message
        = ArtErrorMessage([&] { Manifest::Parse("ok.bmp 1x1 bmp8 palette=3\n" + line.toStdString() + "\n", "m.txt"); });
    QVERIFY2(message.startsWith("m.txt:2") && message.contains(reason), qPrintable(message));
}

QTEST_GUILESS_MAIN(ManifestTest)
#include "tst_manifest.moc"
