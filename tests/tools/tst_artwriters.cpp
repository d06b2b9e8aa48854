/*
 * Checks the BMP, ICO/CUR and WAV writers by writing synthetic pictures and sounds to memory and
 * reading them back two ways. Qt's image readers decode each file, and the result is compared
 * pixel for pixel with the source. ArtFileHeaders inspects the header fields, palettes, row
 * padding and icon mask on its own. Pattern and ColourOf vary colour along every row and column,
 * so misplaced padding, bit order or row order changes some pixel. Indexed pictures go through
 * Palettiser::Index first, and the palette size, black padding and fixed colours given there
 * decide what the writers store.
 */
#include "tests/tools/ArtFileHeaders.h"

#include "tools/ArtColour.h"
#include "tools/ArtError.h"
#include "tools/BmpWriter.h"
#include "tools/ClickSound.h"
#include "tools/IconWriter.h"
#include "tools/Palettiser.h"
#include "tools/WavWriter.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtTest>

namespace {

QByteArray ToQt(const Bytes& bytes)
{
    // Reinterprets the writer's bytes as chars and copies them into a QByteArray of the same
    // length.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// A QBuffer lets QImageReader decode from memory with the format named explicitly. A failed read
// yields a null image, whose zero size then fails ComparePixels.
QImage ReadBack(const QByteArray& data, const char* format)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    QImage image = reader.read();
    // Converting to ARGB32 makes pixel() carry alpha in the same layout for bitmaps, icons and
    // cursors alike.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Distinct colours, none of them black, so a transparent pixel's black is a colour of its own.
std::uint32_t ColourOf(int n)
{
    // Red is n, green is 255-n and blue is the low byte of 7n. The tests keep n below 255, so
    // green is never zero and the result is never black. Example: n = 2 gives 0x02FD0E.
    return ArtColour::Opaque(std::uint32_t(n) << 16 | std::uint32_t(255 - n) << 8 | std::uint32_t(n * 7 & 0xFF));
}

// A picture using `colours` distinct colours spread over every row and column, with optional
// transparent pixels on diagonals, so that padding, bit order and row order all show.
ArtImage Pattern(int width, int height, int colours, bool withHoles)
{
    ArtImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y) = withHoles && (x + 2 * y) % 5 == 0 ? 0u : ColourOf((x + y * width) % colours);
    return image;
}

void ComparePixels(const QImage& read, const ArtImage& source)
{
    QCOMPARE(read.width(), source.width);
    QCOMPARE(read.height(), source.height);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const std::uint32_t expected = source.at(x, y);
            const QRgb actual = read.pixel(x, y);
            // For a transparent source pixel only the read alpha is checked, because its stored
            // colour is whatever sits under the mask.
            if (!ArtColour::IsOpaque(expected)) {
                QVERIFY2(qAlpha(actual) == 0, qPrintable(QString("pixel %1,%2 should be transparent").arg(x).arg(y)));
                continue;
            }
            // Opaque pixels must read back fully opaque with exactly the source RGB; the message
            // prints both values as six hex digits.
            QVERIFY2(qAlpha(actual) == 255 && (actual & 0xFFFFFF) == ArtColour::Rgb(expected),
                     qPrintable(QString("pixel %1,%2: %3 instead of %4").arg(x).arg(y)
                                    .arg(actual & 0xFFFFFF, 6, 16, QChar('0'))
                                    .arg(ArtColour::Rgb(expected), 6, 16, QChar('0'))));
        }
    }
}

} // namespace

class ArtWritersTest : public QObject {
    Q_OBJECT

private slots:
    void indexedBitmapReadsBackPixelForPixelWithExactPaletteSize_data();
    void indexedBitmapReadsBackPixelForPixelWithExactPaletteSize();
    void trueColourBitmapReadsBackPixelForPixelWithPaddedRows_data();
    void trueColourBitmapReadsBackPixelForPixelWithPaddedRows();
    void bitmapRefusesTransparentPixels();
    void iconReadsBackWithItsMaskAsTransparency_data();
    void iconReadsBackWithItsMaskAsTransparency();
    void cursorCarriesItsHotSpotInTheDirectory_data();
    void cursorCarriesItsHotSpotInTheDirectory();
    void waveFileIsSixteenBitMonoPcm();
    void clickIsShortLoudAndDecaysThenFallsSilent();
};

void ArtWritersTest::indexedBitmapReadsBackPixelForPixelWithExactPaletteSize_data()
{
    // The rows cover odd widths, width 1, full 16- and 256-entry tables, and palettes larger than
    // the colours used, such as 4 entries for 1 colour, which exercises the black padding. colours
    // never exceeds paletteSize.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("paletteSize");
    QTest::addColumn<int>("colours");
    QTest::newRow("4 bpp, 3 entries, odd width") << 33 << 15 << 4 << 3 << 3;
    QTest::newRow("4 bpp, 4 entries, width 1") << 1 << 7 << 4 << 4 << 1;
    QTest::newRow("4 bpp, 16 entries, width 7") << 7 << 5 << 4 << 16 << 16;
    QTest::newRow("8 bpp, 3 entries, width 17") << 17 << 17 << 8 << 3 << 2;
    QTest::newRow("8 bpp, 255 entries, face size") << 140 << 170 << 8 << 255 << 200;
    QTest::newRow("8 bpp, 256 entries, width 10") << 10 << 10 << 8 << 256 << 60;
}

void ArtWritersTest::indexedBitmapReadsBackPixelForPixelWithExactPaletteSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bits);
    QFETCH(int, paletteSize);
    QFETCH(int, colours);
    const ArtImage source = Pattern(width, height, colours, false);
    // The palette is padded with black up to exactly paletteSize entries.
    const IndexedImage indexed = Palettiser::Index(source, PaletteSpec{paletteSize, PalettePadding::Black, {}}, "t");
    const QByteArray data = ToQt(BmpWriter::WriteIndexed(indexed, bits));

    ComparePixels(ReadBack(data, "bmp"), source);
    const ArtFileHeaders::BitmapFile file = ArtFileHeaders::ReadBitmap(data);
    QVERIFY(file.signatureOk);
    QCOMPARE(file.fileSize, quint32(data.size()));
    QCOMPARE(file.info.headerSize, 40u);
    QCOMPARE(file.info.height, height); // positive: rows stored bottom-up
    QCOMPARE(file.info.bitsPerPixel, bits);
    QCOMPARE(file.info.compression, 0u);
    // coloursUsed must be the requested size, not 2^bits: 3 entries at 4 bpp store 3, not 16.
    QCOMPARE(file.info.coloursUsed, quint32(paletteSize));
    QCOMPARE(file.pixelOffset, quint32(file.info.pixelOffset));
    // The padded stride times the height: 33 wide at 4 bpp gives 20 bytes, times 15 rows is 300.
    QCOMPARE(file.info.imageSize, quint32(ArtFileHeaders::RowStride(width, bits) * height));
    // Nothing may follow the pixel rows.
    QCOMPARE(data.size(), file.info.pixelOffset + int(file.info.imageSize));
    // The independent index lookup must agree with the source colour, not just with what Qt
    // decoded.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            QCOMPARE(file.info.palette[std::size_t(ArtFileHeaders::IndexAt(data, file.info, x, y))],
                     ArtColour::Rgb(source.at(x, y)));
}

void ArtWritersTest::trueColourBitmapReadsBackPixelForPixelWithPaddedRows_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // At 3 bytes per pixel, width 8 gives 24 bytes per row, already a multiple of 4. Width 5 gives
    // 15 bytes, padded to 16.
    QTest::newRow("width a multiple of four") << 8 << 3;
    QTest::newRow("width needing one pad byte") << 5 << 4;
    QTest::newRow("background size") << 494 << 430;
}

void ArtWritersTest::trueColourBitmapReadsBackPixelForPixelWithPaddedRows()
{
    QFETCH(int, width);
    QFETCH(int, height);
    ArtImage source(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            source.at(x, y) = ArtColour::Opaque(std::uint32_t((x * 37) & 0xFF) << 16 | std::uint32_t((y * 11) & 0xFF) << 8
                                                | std::uint32_t((x ^ y) & 0xFF));
    const QByteArray data = ToQt(BmpWriter::WriteTrueColour(source, "t"));

    ComparePixels(ReadBack(data, "bmp"), source);
    const ArtFileHeaders::BitmapFile file = ArtFileHeaders::ReadBitmap(data);
    QCOMPARE(file.info.bitsPerPixel, 24);
    QCOMPARE(file.info.compression, 0u);
    QCOMPARE(file.info.coloursUsed, 0u);
    // The 14-byte file header plus the 40-byte info header, with no colour table at 24 bpp.
    QCOMPARE(file.pixelOffset, 54u);
    QCOMPARE(data.size(), 54 + ArtFileHeaders::RowStride(width, 24) * height);
}

void ArtWritersTest::bitmapRefusesTransparentPixels()
{
    ArtImage source(4, 4);
    source.pixels.assign(16, ArtColour::Opaque(0x123456));
    // A single transparent pixel is enough for both the writer and RequireOpaque to throw.
    source.at(2, 3) = 0;
    QVERIFY_THROWS_EXCEPTION(ArtError, BmpWriter::WriteTrueColour(source, "t"));
    QVERIFY_THROWS_EXCEPTION(ArtError, BmpWriter::RequireOpaque(source, "t"));
}

void ArtWritersTest::iconReadsBackWithItsMaskAsTransparency_data()
{
    QTest::addColumn<int>("colours");
    QTest::newRow("few colours") << 5;
    // With 255 pattern colours, the black used under the holes fills the 256th palette entry.
    QTest::newRow("255 colours and the mask's black") << 255;
}

void ArtWritersTest::iconReadsBackWithItsMaskAsTransparency()
{
    QFETCH(int, colours);
    const ArtImage source = Pattern(32, 32, colours, true);
    const IndexedImage indexed = Palettiser::Index(source, PaletteSpec{256, PalettePadding::Black, {}}, "t");
    const QByteArray data = ToQt(IconWriter::Write(indexed, IconKind::Icon, 8));

    ComparePixels(ReadBack(data, "ico"), source);
    const ArtFileHeaders::IconFile file = ArtFileHeaders::ReadIcon(data);
    QCOMPARE(file.reserved, 0);
    QCOMPARE(file.type, 1);
    QCOMPARE(file.count, 1);
    QCOMPARE(file.width, 32);
    QCOMPARE(file.height, 32);
    // The directory's colour count is one byte, so 256 colours are stored as 0.
    QCOMPARE(file.colourCount, 0); // 256 colours
    QCOMPARE(file.planesOrHotX, 1);
    QCOMPARE(file.bitsOrHotY, 8);
    // A 6-byte file header plus one 16-byte directory entry puts the image at byte 22.
    QCOMPARE(file.imageOffset, 22u);
    QCOMPARE(file.resourceSize, quint32(data.size()) - 22);
    // The info header's height counts the XOR image and the AND mask together, so it is twice the
    // picture height.
    QCOMPARE(file.info.height, 64); // XOR image and AND mask together
    QCOMPARE(file.info.bitsPerPixel, 8);
    QCOMPARE(file.info.palette.size(), std::size_t(256));
    // 32 mask pixels at 1 bit per pixel are 4 bytes per row. The file ends exactly after 32 such
    // rows.
    QCOMPARE(data.size(), file.andMaskOffset + 4 * 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool hole = !ArtColour::IsOpaque(source.at(x, y));
            QCOMPARE(ArtFileHeaders::MaskedAt(data, file, x, y), hole);
            if (hole) // black under the mask leaves the screen as it is
                QCOMPARE(file.info.palette[std::size_t(ArtFileHeaders::IndexAt(data, file.info, x, y, 32))], 0u);
        }
    }
}

void ArtWritersTest::cursorCarriesItsHotSpotInTheDirectory_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("hotX");
    QTest::addColumn<int>("hotY");
    QTest::newRow("1 bpp pointing hand at (3,0)") << 1 << 3 << 0;
    QTest::newRow("8 bpp mallet at (0,0)") << 8 << 0 << 0;
    QTest::newRow("8 bpp elsewhere") << 8 << 17 << 30;
}

void ArtWritersTest::cursorCarriesItsHotSpotInTheDirectory()
{
    QFETCH(int, bits);
    QFETCH(int, hotX);
    QFETCH(int, hotY);
    ArtImage source(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            source.at(x, y) = x > y ? 0u : ArtColour::Opaque((x + y) % 3 == 0 ? 0x000000 : bits == 1 ? 0xFFFFFF : 0x8040C0);
    PaletteSpec layout{1 << bits, PalettePadding::Black, {}};
    if (bits == 1)
        layout.fixedColours = {0x000000, 0xFFFFFF};
    const QByteArray data = ToQt(IconWriter::Write(Palettiser::Index(source, layout, "t"), IconKind::Cursor, bits, {hotX, hotY}));

    ComparePixels(ReadBack(data, "cur"), source);
    const ArtFileHeaders::IconFile file = ArtFileHeaders::ReadIcon(data);
    QCOMPARE(file.type, 2);
    QCOMPARE(file.count, 1);
    // A cursor's directory entry keeps the hot spot where an icon keeps planes and bit count.
    QCOMPARE(int(file.planesOrHotX), hotX);
    QCOMPARE(int(file.bitsOrHotY), hotY);
    // A 2-colour table is stored as 2; 256 colours do not fit a byte and are stored as 0.
    QCOMPARE(file.colourCount, bits == 1 ? 2 : 0);
    QCOMPARE(int(file.info.bitsPerPixel), bits);
    QCOMPARE(file.info.height, 64);
    QCOMPARE(file.info.palette.size(), std::size_t(1) << bits);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            QCOMPARE(ArtFileHeaders::MaskedAt(data, file, x, y), x > y);
}

void ArtWritersTest::waveFileIsSixteenBitMonoPcm()
{
    // The extremes 32767 and -32768 check that sign and byte order survive.
    const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768};
    const QByteArray data = ToQt(WavWriter::Write(samples, 22050));
    QVERIFY(data.startsWith("RIFF"));
    // The RIFF size excludes the 8 bytes of "RIFF" and the size field itself.
    QCOMPARE(ArtFileHeaders::U32(data, 4), quint32(data.size() - 8));
    QCOMPARE(data.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(ArtFileHeaders::U32(data, 16), 16u);
    QCOMPARE(ArtFileHeaders::U16(data, 20), 1u);  // PCM
    QCOMPARE(ArtFileHeaders::U16(data, 22), 1u);  // mono
    QCOMPARE(ArtFileHeaders::U32(data, 24), 22050u);
    // The byte rate is 22050 samples times 1 channel times 2 bytes, so 44100. The block align that
    // follows is 2.
    QCOMPARE(ArtFileHeaders::U32(data, 28), 44100u);
    QCOMPARE(ArtFileHeaders::U16(data, 32), 2u);
    QCOMPARE(ArtFileHeaders::U16(data, 34), 16u);
    QCOMPARE(data.mid(36, 4), QByteArray("data"));
    // Five samples at 2 bytes each give a data chunk of 10 bytes.
    QCOMPARE(ArtFileHeaders::U32(data, 40), 10u);
    // Sample i lies at 44 + 2i, so index 3 is at 50 and index 4 at 52.
    QCOMPARE(qint16(ArtFileHeaders::U16(data, 44 + 6)), qint16(32767));
    QCOMPARE(qint16(ArtFileHeaders::U16(data, 44 + 8)), qint16(-32768));
}

void ArtWritersTest::clickIsShortLoudAndDecaysThenFallsSilent()
{
    const std::vector<std::int16_t> samples = ClickSound::Samples();
    const int rate = ClickSound::sampleRate;
    // Searching from the end for the last non-zero sample: soundLength runs from the start through
    // that sample, and zeros inside the click count as sound.
    const auto lastSound = std::find_if(samples.rbegin(), samples.rend(), [](std::int16_t s) { return s != 0; });
    const int soundLength = int(samples.rend() - lastSound);
    const int silenceLength = int(samples.size()) - soundLength;
    // Durations are in samples, so rate*15/1000 samples is 15 ms at whatever rate ClickSound uses.
    QVERIFY2(soundLength >= rate * 15 / 1000 && soundLength <= rate * 30 / 1000, "the click lasts 15 to 30 ms");
    QVERIFY2(silenceLength >= rate * 200 / 1000, "at least 200 ms of trailing silence");

    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(int(s)));
    // The peak must stay strictly below 32767. A sample of -32768 also fails, since its absolute
    // value is 32768.
    QVERIFY2(peak > 16000 && peak < 32767, "loud but not clipped");
    int tailPeak = 0;
    // Only the second half of the sounding part is scanned, from soundLength/2 to the last
    // non-zero sample.
    for (int i = soundLength / 2; i < soundLength; ++i)
        tailPeak = std::max(tailPeak, std::abs(int(samples[std::size_t(i)])));
    QVERIFY2(tailPeak < peak / 10, "the second half has died away");
}

QTEST_GUILESS_MAIN(ArtWritersTest)
#include "tst_artwriters.moc"
