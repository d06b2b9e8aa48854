/*
 * Exercises Gdi::BitBlt through device contexts that Gdi wraps around Surfaces. Each test builds a
 * source and a destination surface, often from SurfaceText rows, gets a DC for each with
 * CreateDcForSurface, may set DC colours, performs one blit and compares the destination pixel by
 * pixel. The cases cover the four raster ops, colour-to-monochrome and monochrome-to-colour
 * conversion, clipping at either surface's edges, overlap within one surface, empty blocks, bad
 * handles and the top byte Qt sees.
 */
#include "tests/pet/gdi/SurfaceText.h"

#include "pet/gdi/Gdi.h"

#include <QTest>

using gdi::ColorRef;
using gdi::Gdi;
using gdi::PixelFormat;
using gdi::RasterOp;
using gdi::Surface;

// Registers RasterOp with Qt's meta-type system so that it can serve as a QTest data column.
Q_DECLARE_METATYPE(RasterOp)

class TestBitBlt : public QObject {
    Q_OBJECT

private slots:
    void rasterOpCombinesSourceWithDestinationOnColourSurfaces_data();
    void rasterOpCombinesSourceWithDestinationOnColourSurfaces();
    void rasterOpCombinesBitsOnMonochromeSurfaces_data();
    void rasterOpCombinesBitsOnMonochromeSurfaces();
    void colourIntoMonochromeSetsOnlyPixelsMatchingTheSourceBackground_data();
    void colourIntoMonochromeSetsOnlyPixelsMatchingTheSourceBackground();
    void monochromeIntoColourPaintsOnesInBackgroundAndZerosInTextColour_data();
    void monochromeIntoColourPaintsOnesInBackgroundAndZerosInTextColour();
    void blitChangesOnlyPixelsInsideBothSurfaces_data();
    void blitChangesOnlyPixelsInsideBothSurfaces();
    void blitWithinOneSurfaceReadsTheSourceBeforeWriting();
    void emptyBlitSucceedsAndChangesNothing_data();
    void emptyBlitSucceedsAndChangesNothing();
    void blitFailsForUnknownDeviceContexts();
    void colourBlitKeepsTheBitsOpaqueForQt();
};

void TestBitBlt::rasterOpCombinesSourceWithDestinationOnColourSurfaces_data()
{
    QTest::addColumn<RasterOp>("rop");
    QTest::addColumn<ColorRef>("source");
    QTest::addColumn<ColorRef>("destination");
    QTest::addColumn<ColorRef>("expected");

    QTest::newRow("SRCCOPY replaces") << RasterOp::SrcCopy << 0x00F0A050u << 0x003366CCu << 0x00F0A050u;
    // Byte by byte: F0 AND 33 is 30, A0 AND 66 is 20, 50 AND CC is 40, giving 0x302040.
    QTest::newRow("SRCAND keeps common bits") << RasterOp::SrcAnd << 0x00F0A050u << 0x003366CCu << 0x00302040u;
    // Byte by byte XOR: F0^33 is C3, A0^66 is C6, 50^CC is 9C.
    QTest::newRow("SRCINVERT keeps differing bits") << RasterOp::SrcInvert << 0x00F0A050u << 0x003366CCu << 0x00C3C69Cu;
    // Each source byte is complemented while the top byte stays zero: F0 becomes 0F, A0 becomes
    // 5F, 50 becomes AF, and the destination is ignored.
    QTest::newRow("NOTSRCCOPY inverts the source") << RasterOp::NotSrcCopy << 0x00F0A050u << 0x003366CCu << 0x000F5FAFu;
    // White is all ones for AND and black is all zeros for XOR, so both leave the destination as
    // it was.
    QTest::newRow("SRCAND with white leaves the destination") << RasterOp::SrcAnd << 0x00FFFFFFu << 0x003366CCu << 0x003366CCu;
    QTest::newRow("SRCINVERT with black leaves the destination") << RasterOp::SrcInvert << 0x0u << 0x003366CCu << 0x003366CCu;
}

void TestBitBlt::rasterOpCombinesSourceWithDestinationOnColourSurfaces()
{
    // Each op works on all 24 colour bits of every pixel.
    QFETCH(RasterOp, rop);
    QFETCH(ColorRef, source);
    QFETCH(ColorRef, destination);
    QFETCH(ColorRef, expected);
    Gdi gdi;
    // Each surface is filled with one colour, so all four destination pixels must come out the
    // same.
    Surface from(2, 2, PixelFormat::Colour, source);
    Surface to(2, 2, PixelFormat::Colour, destination);
    const auto src = gdi.CreateDcForSurface(from);
    const auto dst = gdi.CreateDcForSurface(to);

    // The block is 2 by 2 at the origin of both surfaces, so nothing is clipped and every
    // destination pixel is written.
    QVERIFY(gdi.BitBlt(dst, 0, 0, 2, 2, src, 0, 0, rop));

    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            QCOMPARE(to.Pixel(x, y), expected);
}

void TestBitBlt::rasterOpCombinesBitsOnMonochromeSurfaces_data()
{
    QTest::addColumn<RasterOp>("rop");
    QTest::addColumn<QString>("expected");

    // Source "..##" (1 1 0 0) over destination ".#.#" (1 0 1 0); '.' is 1 (white), '#' is 0.
    QTest::newRow("SRCCOPY") << RasterOp::SrcCopy << "..##";
    // AND: 1100 with 1010 gives 1000.
    QTest::newRow("SRCAND") << RasterOp::SrcAnd << ".###";
    // XOR gives 0110, and NOT of the source gives 0011; the destination's bits count only for AND
    // and XOR.
    QTest::newRow("SRCINVERT") << RasterOp::SrcInvert << "#..#";
    QTest::newRow("NOTSRCCOPY") << RasterOp::NotSrcCopy << "##..";
}

void TestBitBlt::rasterOpCombinesBitsOnMonochromeSurfaces()
{
    // On monochrome surfaces the ops combine single bits.
    QFETCH(RasterOp, rop);
    QFETCH(QString, expected);
    Gdi gdi;
    Surface from = SurfaceText::Make({"..##"}, PixelFormat::Monochrome);
    Surface to = SurfaceText::Make({".#.#"}, PixelFormat::Monochrome);
    const auto src = gdi.CreateDcForSurface(from);
    const auto dst = gdi.CreateDcForSurface(to);

    QVERIFY(gdi.BitBlt(dst, 0, 0, 4, 1, src, 0, 0, rop));

    QCOMPARE(SurfaceText::Rows(to), QStringList{expected});
}

void TestBitBlt::colourIntoMonochromeSetsOnlyPixelsMatchingTheSourceBackground_data()
{
    QTest::addColumn<ColorRef>("sourceBackground");
    QTest::addColumn<ColorRef>("destinationBackground");
    QTest::addColumn<RasterOp>("rop");
    QTest::addColumn<QString>("destinationBefore");
    QTest::addColumn<QString>("expected");

    const ColorRef white = gdi::kWhite;
    const ColorRef red = gdi::Rgb(255, 0, 0);
    const ColorRef stage = gdi::Rgb(106, 106, 98);
    // Source row "R.#SR".
    QTest::newRow("default white background") << white << white << RasterOp::SrcCopy << "....." << "#.###";
    // With red as the background the two R pixels match: 1 0 0 0 1.
    QTest::newRow("red background") << red << white << RasterOp::SrcCopy << "....." << ".###.";
    // Only the S pixel matches the stage grey, giving 0 0 0 1 0.
    QTest::newRow("stage background") << stage << white << RasterOp::SrcCopy << "....." << "###.#";
    QTest::newRow("destination background plays no part") << white << red << RasterOp::SrcCopy << "....." << "#.###";
    // Conversion gives 1 0 0 0 1, NOTSRCCOPY makes it 0 1 1 1 0, and the all-black destination is
    // overwritten.
    QTest::newRow("op applies after conversion") << red << white << RasterOp::NotSrcCopy << "#####" << "#...#";
    // The converted 1 0 0 0 1 ANDed with the destination's 0 1 1 1 1 leaves only the last bit set.
    QTest::newRow("SRCAND after conversion") << red << white << RasterOp::SrcAnd << "#...." << "####.";
}

void TestBitBlt::colourIntoMonochromeSetsOnlyPixelsMatchingTheSourceBackground()
{
    // A colour source turns into 1 where it equals the source DC's background colour, 0 elsewhere.
    QFETCH(ColorRef, sourceBackground);
    QFETCH(ColorRef, destinationBackground);
    QFETCH(RasterOp, rop);
    QFETCH(QString, destinationBefore);
    QFETCH(QString, expected);
    Gdi gdi;
    Surface from = SurfaceText::Make({"R.#SR"});
    Surface to = SurfaceText::Make({destinationBefore}, PixelFormat::Monochrome);
    const auto src = gdi.CreateDcForSurface(from);
    const auto dst = gdi.CreateDcForSurface(to);
    // Only the source DC's background is read for the conversion; the destination's is set too so
    // that the fourth row can show it is ignored.
    gdi.SetBkColor(src, sourceBackground);
    gdi.SetBkColor(dst, destinationBackground);

    QVERIFY(gdi.BitBlt(dst, 0, 0, 5, 1, src, 0, 0, rop));

    QCOMPARE(SurfaceText::Rows(to), QStringList{expected});
}

void TestBitBlt::monochromeIntoColourPaintsOnesInBackgroundAndZerosInTextColour_data()
{
    QTest::addColumn<ColorRef>("destinationBackground");
    QTest::addColumn<ColorRef>("destinationText");
    QTest::addColumn<RasterOp>("rop");
    QTest::addColumn<QString>("destinationBefore");
    QTest::addColumn<QString>("expected");

    const ColorRef white = gdi::kWhite;
    const ColorRef black = gdi::kBlack;
    const ColorRef red = gdi::Rgb(255, 0, 0);
    const ColorRef blue = gdi::Rgb(0, 0, 255);
    // Source row ".#.#" (1 0 1 0).
    QTest::newRow("default white and black") << white << black << RasterOp::SrcCopy << "SSSS" << ".#.#";
    // Ones land as red and zeros as blue, so the source row reads RBRB.
    QTest::newRow("red background, blue text") << red << blue << RasterOp::SrcCopy << "SSSS" << "RBRB";
    // Ones become white, under which AND keeps the destination; zeros become black, which AND
    // turns to black.
    QTest::newRow("SRCAND keeps the destination under ones") << white << black << RasterOp::SrcAnd << "RGYS" << "R#Y#";
    // Conversion gives red and blue, and inverting all 24 bits turns red into cyan and blue into
    // yellow.
    QTest::newRow("NOTSRCCOPY inverts after conversion") << red << blue << RasterOp::NotSrcCopy << "SSSS" << "CYCY";
}

void TestBitBlt::monochromeIntoColourPaintsOnesInBackgroundAndZerosInTextColour()
{
    // A monochrome source takes the destination DC's colours: 1 its background, 0 its text colour.
    QFETCH(ColorRef, destinationBackground);
    QFETCH(ColorRef, destinationText);
    QFETCH(RasterOp, rop);
    QFETCH(QString, destinationBefore);
    QFETCH(QString, expected);
    Gdi gdi;
    Surface from = SurfaceText::Make({".#.#"}, PixelFormat::Monochrome);
    Surface to = SurfaceText::Make({destinationBefore});
    const auto src = gdi.CreateDcForSurface(from);
    const auto dst = gdi.CreateDcForSurface(to);
    gdi.SetBkColor(dst, destinationBackground);
    gdi.SetTextColor(dst, destinationText);
    // The source DC's own colours must play no part.
    gdi.SetBkColor(src, gdi::Rgb(0, 255, 0));
    gdi.SetTextColor(src, gdi::Rgb(255, 0, 255));

    QVERIFY(gdi.BitBlt(dst, 0, 0, 4, 1, src, 0, 0, rop));

    QCOMPARE(SurfaceText::Rows(to), QStringList{expected});
}

void TestBitBlt::blitChangesOnlyPixelsInsideBothSurfaces_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("cx");
    QTest::addColumn<int>("cy");
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<QStringList>("expected");

    // Source "RGB" / "YCM" onto a white 4x3 destination.
    QTest::newRow("inside both") << 1 << 1 << 3 << 2 << 0 << 0 << QStringList{"....", ".RGB", ".YCM"};
    // Source column 0 would go to destination column -1 and is dropped; columns 1 and 2 land at 0
    // and 1.
    QTest::newRow("destination left edge") << -1 << 0 << 3 << 2 << 0 << 0 << QStringList{"GB..", "CM..", "...."};
    QTest::newRow("destination right edge") << 2 << 0 << 3 << 2 << 0 << 0 << QStringList{"..RG", "..YC", "...."};
    QTest::newRow("destination top edge") << 0 << -1 << 3 << 2 << 0 << 0 << QStringList{"YCM.", "....", "...."};
    QTest::newRow("destination bottom edge") << 0 << 2 << 3 << 2 << 0 << 0 << QStringList{"....", "....", "RGB."};
    // Destination column 0 would read source column -1, so it stays white while R and G land at
    // columns 1 and 2.
    QTest::newRow("source left edge") << 0 << 0 << 3 << 2 << -1 << 0 << QStringList{".RG.", ".YC.", "...."};
    QTest::newRow("source right edge") << 0 << 0 << 3 << 2 << 1 << 0 << QStringList{"GB..", "CM..", "...."};
    QTest::newRow("source top edge") << 0 << 0 << 3 << 2 << 0 << -1 << QStringList{"....", "RGB.", "...."};
    QTest::newRow("source bottom edge") << 0 << 0 << 3 << 2 << 0 << 1 << QStringList{"YCM.", "....", "...."};
    // Destination row 0 reads source row 1; rows 1 and 2 would read the missing source rows 2 and
    // 3, and column 3 the missing source column 3.
    QTest::newRow("source and destination clipped together") << -1 << -1 << 4 << 4 << -1 << 0 << QStringList{"YCM.", "....", "...."};
    QTest::newRow("block hanging over the left edge") << -2 << 1 << 3 << 2 << 0 << 0 << QStringList{"....", "B...", "M..."};
    // Columns -7 to -5 all lie left of the destination; the call still succeeds with nothing
    // written.
    QTest::newRow("block wholly left of the destination at x -7") << -7 << 0 << 3 << 2 << 0 << 0 << QStringList{"....", "....", "...."};
    QTest::newRow("block wholly below the destination") << 0 << 3 << 3 << 2 << 0 << 0 << QStringList{"....", "....", "...."};
    // Reading starts at (5, 5), outside the 3 by 2 source, so every destination pixel is skipped.
    QTest::newRow("block far beyond the source") << 0 << 0 << 3 << 2 << 5 << 5 << QStringList{"....", "....", "...."};
}

void TestBitBlt::blitChangesOnlyPixelsInsideBothSurfaces()
{
    // Pixels whose source or destination lies outside its surface are skipped, never wrapped.
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, cx);
    QFETCH(int, cy);
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(QStringList, expected);
    Gdi gdi;
    Surface from = SurfaceText::Make({"RGB", "YCM"});
    Surface to = SurfaceText::Make({"....", "....", "...."});
    const auto src = gdi.CreateDcForSurface(from);
    const auto dst = gdi.CreateDcForSurface(to);

    // Every row returns true, including those that write nothing.
    QVERIFY(gdi.BitBlt(dst, x, y, cx, cy, src, x1, y1, RasterOp::SrcCopy));

    QCOMPARE(SurfaceText::Rows(to), expected);
}

void TestBitBlt::blitWithinOneSurfaceReadsTheSourceBeforeWriting()
{
    // Overlapping blits on one surface copy the picture as it was, not a smear.
    Gdi gdi;
    Surface surface = SurfaceText::Make({"RGB.."});
    const auto dc = gdi.CreateDcForSurface(surface);

    // Copying forward one pixel at a time would read back pixels already written and give RRRR.;
    // the expected RRGB. shows the whole source block was read first.
    QVERIFY(gdi.BitBlt(dc, 1, 0, 3, 1, dc, 0, 0, RasterOp::SrcCopy));

    QCOMPARE(SurfaceText::Rows(surface), QStringList{"RRGB."});
}

void TestBitBlt::emptyBlitSucceedsAndChangesNothing_data()
{
    QTest::addColumn<int>("cx");
    QTest::addColumn<int>("cy");
    QTest::newRow("zero width") << 0 << 2;
    QTest::newRow("zero height") << 3 << 0;
    // A negative width is treated like zero, not as a block running leftward.
    QTest::newRow("negative width") << -3 << 2;
}

void TestBitBlt::emptyBlitSucceedsAndChangesNothing()
{
    // A block without area copies nothing.
    QFETCH(int, cx);
    QFETCH(int, cy);
    Gdi gdi;
    Surface from = SurfaceText::Make({"RGB", "YCM"});
    Surface to = SurfaceText::Make({"...", "..."});
    const auto src = gdi.CreateDcForSurface(from);
    const auto dst = gdi.CreateDcForSurface(to);

    // Success is reported even though no pixel changes.
    QVERIFY(gdi.BitBlt(dst, 0, 0, cx, cy, src, 0, 0, RasterOp::SrcCopy));

    QCOMPARE(SurfaceText::Rows(to), (QStringList{"...", "..."}));
}

void TestBitBlt::blitFailsForUnknownDeviceContexts()
{
    // Handles that name no DC make the call fail without touching anything.
    Gdi gdi;
    Surface to = SurfaceText::Make({"..."});
    const auto dst = gdi.CreateDcForSurface(to);
    // A valid bitmap handle is still not a DC, so as a source it fails just as 0 does.
    const auto bitmap = gdi.CreateBitmap(3, 1, 1, 32, nullptr);

    QVERIFY(!gdi.BitBlt(dst, 0, 0, 3, 1, 0, 0, 0, RasterOp::SrcCopy));
    QVERIFY(!gdi.BitBlt(dst, 0, 0, 3, 1, bitmap, 0, 0, RasterOp::SrcCopy));
    // An unknown destination handle fails too, even with a valid source.
    QVERIFY(!gdi.BitBlt(9999, 0, 0, 3, 1, dst, 0, 0, RasterOp::SrcCopy));
    QCOMPARE(SurfaceText::Rows(to), QStringList{"..."});
}

void TestBitBlt::colourBlitKeepsTheBitsOpaqueForQt()
{
    // Pixels written by a blit carry 0xFF in the top byte, as Format_RGBX8888 requires, and pixels
    // written through Bits() with a zero top byte still read back as their colour.
    Gdi gdi;
    Surface from(1, 1, PixelFormat::Colour, gdi::Rgb(1, 2, 3));
    Surface to(2, 1, PixelFormat::Colour, gdi::kWhite);
    // Bits() exposes the raw 32-bit words, and writing a ColorRef straight into one leaves its top
    // byte zero.
    to.Bits()[1] = gdi::Rgb(4, 5, 6);
    const auto src = gdi.CreateDcForSurface(from);
    const auto dst = gdi.CreateDcForSurface(to);

    QVERIFY(gdi.BitBlt(dst, 0, 0, 1, 1, src, 0, 0, RasterOp::SrcCopy));

    // The word holds red in its low byte, then green, then blue, and the blit has set the top byte
    // to FF.
    QCOMPARE(to.Bits()[0], 0xFF030201u);
    // Pixel ignores the top byte, so the word with a zero top byte still reads as its colour.
    QCOMPARE(to.Pixel(1, 0), gdi::Rgb(4, 5, 6));
}

// QTEST_APPLESS_MAIN runs the slots without creating a Qt application object; these tests touch
// only surfaces and the Gdi object.
QTEST_APPLESS_MAIN(TestBitBlt)
#include "tst_bitblt.moc"
