/*
 * Tests how Gdi keeps device contexts and bitmaps as handles: which bitmap a memory DC holds, the
 * colours a DC starts with, when DeleteObject, DeleteDC and ReleaseDc succeed, how new bitmaps are
 * shaped, the live object count, the optional call log and a monochrome Surface's storage. Memory
 * DCs come from CreateCompatibleDC and hold a selected bitmap; surface DCs come from
 * CreateDcForSurface, point at a caller's Surface and take no bitmap.
 */
#include "tests/pet/gdi/SurfaceText.h"

#include "pet/gdi/Gdi.h"

#include <QTest>

#include <array>
#include <cstdint>

using gdi::CallLogging;
using gdi::CallRecord;
using gdi::ColorRef;
using gdi::Gdi;
using gdi::PixelFormat;
using gdi::Surface;

class TestGdiObjects : public QObject {
    Q_OBJECT

private slots:
    void newMemoryDcHoldsTheOneByOneMonochromeDefaultWithWhiteBackgroundAndBlackText();
    void surfaceDcStartsWithWhiteBackgroundBlackTextAndBlackPen();
    void colourSettersReturnThePreviousColour();
    void selectObjectReturnsThePreviouslySelectedObject();
    void deleteObjectRefusesABitmapStillSelected();
    void aBitmapLivesInOneMemoryDcAtATime();
    void surfaceDcsTakeNoBitmaps();
    void compatibleBitmapFollowsTheFormatOfTheDcsSurface_data();
    void compatibleBitmapFollowsTheFormatOfTheDcsSurface();
    void createBitmapLoadsMonochromeRowsPaddedToSixteenBits();
    void createBitmapLoadsColourValues();
    void createBitmapRefusesUnsupportedShapes_data();
    void createBitmapRefusesUnsupportedShapes();
    void liveObjectCountTracksDcsAndBitmapsUntilFreed();
    void deletingADcLeavesItsBitmapFreeToDelete();
    void releaseAndDeleteOnlyFitTheirOwnKindOfDc();
    void theSharedDefaultBitmapSurvivesDeleteObject();
    void callLogRecordsEachCallInOrderOnlyWhenOn();
    void monochromeSurfaceStoresOneBitPerPixelAndHasNoColourBits();
};

void TestGdiObjects::newMemoryDcHoldsTheOneByOneMonochromeDefaultWithWhiteBackgroundAndBlackText()
{
    Gdi gdi;
    // 0 stands for the screen here; a new memory DC starts out holding the shared default bitmap,
    // a 1 by 1 monochrome surface.
    const auto dc = gdi.CreateCompatibleDC(0);

    QVERIFY(dc != 0);
    QCOMPARE(gdi.SelectedBitmap(dc), gdi.DefaultBitmap());
    const Surface* surface = gdi.SurfaceOf(dc);
    QVERIFY(surface);
    QVERIFY(surface->IsMonochrome());
    QCOMPARE(surface->width(), 1);
    QCOMPARE(surface->height(), 1);
    QCOMPARE(gdi.GetBkColor(dc), gdi::kWhite);
    QCOMPARE(gdi.GetTextColor(dc), gdi::kBlack);
}

void TestGdiObjects::surfaceDcStartsWithWhiteBackgroundBlackTextAndBlackPen()
{
    Gdi gdi;
    Surface stage(72, 67);
    const auto dc = gdi.CreateDcForSurface(stage);

    // A surface DC points at the caller's Surface object itself, so drawing through it changes
    // that object.
    QCOMPARE(gdi.SurfaceOf(dc), &stage);
    QCOMPARE(gdi.GetBkColor(dc), gdi::kWhite);
    QCOMPARE(gdi.GetTextColor(dc), gdi::kBlack);
    QCOMPARE(gdi.GetPenColor(dc), gdi::kBlack);
}

void TestGdiObjects::colourSettersReturnThePreviousColour()
{
    Gdi gdi;
    const auto dc = gdi.CreateCompatibleDC(0);
    const ColorRef red = gdi::Rgb(255, 0, 0);
    const ColorRef blue = gdi::Rgb(0, 0, 255);

    QCOMPARE(gdi.SetBkColor(dc, red), gdi::kWhite);
    QCOMPARE(gdi.SetBkColor(dc, blue), red);
    QCOMPARE(gdi.GetBkColor(dc), blue);
    QCOMPARE(gdi.SetTextColor(dc, red), gdi::kBlack);
    QCOMPARE(gdi.GetTextColor(dc), red);
    // A handle that names no DC gives kInvalidColour from both setter and getter instead of a
    // colour.
    QCOMPARE(gdi.SetBkColor(4321, red), Gdi::kInvalidColour);
    QCOMPARE(gdi.GetTextColor(4321), Gdi::kInvalidColour);
}

void TestGdiObjects::selectObjectReturnsThePreviouslySelectedObject()
{
    Gdi gdi;
    const auto dc = gdi.CreateCompatibleDC(0);
    const auto first = gdi.CreateBitmap(4, 4, 1, 1, nullptr);
    const auto second = gdi.CreateBitmap(4, 4, 1, 1, nullptr);

    // SelectObject hands back the bitmap it replaced, so the caller can restore it later.
    QCOMPARE(gdi.SelectObject(dc, first), gdi.DefaultBitmap());
    QCOMPARE(gdi.SelectObject(dc, second), first);
    QCOMPARE(gdi.SelectObject(dc, gdi.DefaultBitmap()), second);
    QCOMPARE(gdi.SelectedBitmap(dc), gdi.DefaultBitmap());
    // An unknown handle returns 0 and leaves the selection untouched.
    QCOMPARE(gdi.SelectObject(dc, 9999), gdi::HGDIOBJ{0});
    QCOMPARE(gdi.SelectedBitmap(dc), gdi.DefaultBitmap());
}

void TestGdiObjects::deleteObjectRefusesABitmapStillSelected()
{
    Gdi gdi;
    const auto dc = gdi.CreateCompatibleDC(0);
    const auto bitmap = gdi.CreateBitmap(4, 4, 1, 1, nullptr);
    const auto previous = gdi.SelectObject(dc, bitmap);

    // A bitmap still selected into a DC cannot be deleted; once the previous bitmap is restored
    // the delete succeeds, and a second delete of the same handle fails.
    QVERIFY(!gdi.DeleteObject(bitmap));
    QVERIFY(gdi.BitmapSurface(bitmap));

    gdi.SelectObject(dc, previous);
    QVERIFY(gdi.DeleteObject(bitmap));
    QVERIFY(!gdi.BitmapSurface(bitmap));
    QVERIFY(!gdi.DeleteObject(bitmap));
}

void TestGdiObjects::aBitmapLivesInOneMemoryDcAtATime()
{
    Gdi gdi;
    const auto first = gdi.CreateCompatibleDC(0);
    const auto second = gdi.CreateCompatibleDC(0);
    const auto bitmap = gdi.CreateBitmap(2, 2, 1, 1, nullptr);
    gdi.SelectObject(first, bitmap);

    // A bitmap already held by one memory DC is refused by another, which keeps its default
    // bitmap.
    QCOMPARE(gdi.SelectObject(second, bitmap), gdi::HGDIOBJ{0});
    QCOMPARE(gdi.SelectedBitmap(second), gdi.DefaultBitmap());
}

void TestGdiObjects::surfaceDcsTakeNoBitmaps()
{
    Gdi gdi;
    Surface stage(8, 8);
    const auto dc = gdi.CreateDcForSurface(stage);
    const auto bitmap = gdi.CreateBitmap(2, 2, 1, 1, nullptr);

    // Selecting into a surface DC fails and the DC keeps its surface; the bitmap stays unselected
    // and can still be deleted.
    QCOMPARE(gdi.SelectObject(dc, bitmap), gdi::HGDIOBJ{0});
    QCOMPARE(gdi.SurfaceOf(dc), &stage);
    QVERIFY(gdi.DeleteObject(bitmap));
}

void TestGdiObjects::compatibleBitmapFollowsTheFormatOfTheDcsSurface_data()
{
    QTest::addColumn<QString>("dcKind");
    QTest::addColumn<bool>("monochrome");

    QTest::newRow("colour surface DC") << "colour surface" << false;
    QTest::newRow("monochrome surface DC") << "mono surface" << true;
    QTest::newRow("memory DC with its default bitmap") << "default memory" << true;
    QTest::newRow("memory DC holding a colour bitmap") << "colour memory" << false;
    QTest::newRow("the screen") << "screen" << false;
}

void TestGdiObjects::compatibleBitmapFollowsTheFormatOfTheDcsSurface()
{
    // As in GDI, a new memory DC is monochrome until a colour bitmap goes into it.
    QFETCH(QString, dcKind);
    QFETCH(bool, monochrome);
    Gdi gdi;
    Surface colour(4, 4, PixelFormat::Colour);
    Surface mono(4, 4, PixelFormat::Monochrome);
    gdi::HDC dc = 0;
    if (dcKind == "colour surface")
        dc = gdi.CreateDcForSurface(colour);
    else if (dcKind == "mono surface")
        dc = gdi.CreateDcForSurface(mono);
    else if (dcKind != "screen")
        dc = gdi.CreateCompatibleDC(0);
    // CreateCompatibleBitmap with DC 0 follows the screen, so this selects a colour bitmap into
    // the memory DC.
    if (dcKind == "colour memory")
        gdi.SelectObject(dc, gdi.CreateCompatibleBitmap(0, 2, 2));

    // The new bitmap takes the format of whatever surface the DC draws on, at the requested 5 by 3
    // size.
    const auto bitmap = gdi.CreateCompatibleBitmap(dc, 5, 3);

    const Surface* surface = gdi.BitmapSurface(bitmap);
    QVERIFY(surface);
    QCOMPARE(surface->IsMonochrome(), monochrome);
    QCOMPARE(surface->width(), 5);
    QCOMPARE(surface->height(), 3);
    // A fresh bitmap reads black at its last pixel, (4, 2).
    QCOMPARE(surface->Pixel(4, 2), gdi::kBlack);
}

void TestGdiObjects::createBitmapLoadsMonochromeRowsPaddedToSixteenBits()
{
    Gdi gdi;
    // 3x2: row 0 = 1 0 1, row 1 = 0 1 1; each row takes two bytes.
    const std::array<std::uint8_t, 4> bits{0xA0, 0xFF, 0x60, 0x00};

    const auto bitmap = gdi.CreateBitmap(3, 2, 1, 1, bits.data());

    QCOMPARE(SurfaceText::Rows(*gdi.BitmapSurface(bitmap)), (QStringList{".#.", "#.."}));
}

void TestGdiObjects::createBitmapLoadsColourValues()
{
    Gdi gdi;
    const std::array<std::uint32_t, 2> bits{gdi::Rgb(255, 0, 0), gdi::Rgb(0, 0, 255)};

    // With 32 bits per pixel each ColorRef fills one pixel, left to right.
    const auto bitmap = gdi.CreateBitmap(2, 1, 1, 32, bits.data());

    QCOMPARE(SurfaceText::Rows(*gdi.BitmapSurface(bitmap)), QStringList{"RB"});
}

void TestGdiObjects::createBitmapRefusesUnsupportedShapes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<unsigned>("planes");
    QTest::addColumn<unsigned>("bitsPerPixel");

    QTest::newRow("zero width") << 0 << 4 << 1u << 1u;
    QTest::newRow("negative height") << 4 << -1 << 1u << 1u;
    QTest::newRow("two planes") << 4 << 4 << 2u << 1u;
    QTest::newRow("8 bits per pixel") << 4 << 4 << 1u << 8u;
    // Gdi::kMaxBitmapSide caps each side; one more is refused just like a zero or negative side.
    QTest::newRow("wider than any bitmap") << Gdi::kMaxBitmapSide + 1 << 1 << 1u << 1u;
}

void TestGdiObjects::createBitmapRefusesUnsupportedShapes()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(unsigned, planes);
    QFETCH(unsigned, bitsPerPixel);
    Gdi gdi;

    QCOMPARE(gdi.CreateBitmap(width, height, planes, bitsPerPixel, nullptr), gdi::HBITMAP{0});
    // A refused bitmap leaves no object behind.
    QCOMPARE(gdi.LiveObjectCount(), 0);
}

void TestGdiObjects::liveObjectCountTracksDcsAndBitmapsUntilFreed()
{
    Gdi gdi;
    Surface stage(4, 4);
    QCOMPARE(gdi.LiveObjectCount(), 0);

    const auto surfaceDc = gdi.CreateDcForSurface(stage);
    const auto memoryDc = gdi.CreateCompatibleDC(surfaceDc);
    const auto bitmap = gdi.CreateCompatibleBitmap(surfaceDc, 2, 2);
    // The two DCs and the bitmap count as three; the shared default bitmap held by the memory DC
    // is not counted.
    QCOMPARE(gdi.LiveObjectCount(), 3);

    QVERIFY(gdi.DeleteObject(bitmap));
    QVERIFY(gdi.DeleteDC(memoryDc));
    QVERIFY(gdi.ReleaseDc(surfaceDc));
    QCOMPARE(gdi.LiveObjectCount(), 0);
}

void TestGdiObjects::deletingADcLeavesItsBitmapFreeToDelete()
{
    // GDI frees only the DC; the bitmap it held is the caller's to delete.
    Gdi gdi;
    const auto dc = gdi.CreateCompatibleDC(0);
    const auto bitmap = gdi.CreateBitmap(2, 2, 1, 1, nullptr);
    gdi.SelectObject(dc, bitmap);

    // Deleting the DC leaves the bitmap alive and counted until its own DeleteObject.
    QVERIFY(gdi.DeleteDC(dc));
    QCOMPARE(gdi.LiveObjectCount(), 1);
    QVERIFY(gdi.DeleteObject(bitmap));
    QCOMPARE(gdi.LiveObjectCount(), 0);
}

void TestGdiObjects::releaseAndDeleteOnlyFitTheirOwnKindOfDc()
{
    Gdi gdi;
    Surface stage(4, 4);
    const auto surfaceDc = gdi.CreateDcForSurface(stage);
    const auto memoryDc = gdi.CreateCompatibleDC(surfaceDc);

    // Surface DCs are released with ReleaseDc and memory DCs deleted with DeleteDC; the wrong
    // call, or DeleteObject on a DC, fails and frees nothing.
    QVERIFY(!gdi.DeleteDC(surfaceDc));
    QVERIFY(!gdi.ReleaseDc(memoryDc));
    QVERIFY(!gdi.DeleteObject(memoryDc));
    QCOMPARE(gdi.LiveObjectCount(), 2);
    QVERIFY(gdi.ReleaseDc(surfaceDc));
    QVERIFY(gdi.DeleteDC(memoryDc));
    // A second DeleteDC on the freed handle fails.
    QVERIFY(!gdi.DeleteDC(memoryDc));
}

void TestGdiObjects::theSharedDefaultBitmapSurvivesDeleteObject()
{
    Gdi gdi;
    const auto dc = gdi.CreateCompatibleDC(0);

    // DeleteObject on the default bitmap reports success yet frees nothing: DCs old and new still
    // hold it.
    QVERIFY(gdi.DeleteObject(gdi.DefaultBitmap()));
    QVERIFY(gdi.BitmapSurface(gdi.DefaultBitmap()));
    QCOMPARE(gdi.SelectedBitmap(dc), gdi.DefaultBitmap());
    const auto other = gdi.CreateCompatibleDC(0);
    QCOMPARE(gdi.SelectedBitmap(other), gdi.DefaultBitmap());
}

void TestGdiObjects::callLogRecordsEachCallInOrderOnlyWhenOn()
{
    Gdi gdi;
    // This call happens while logging is off, so it never reaches the log.
    gdi.CreateCompatibleDC(0);
    QVERIFY(gdi.CallLog().empty());

    gdi.SetCallLogging(CallLogging::On);
    const auto dc = gdi.CreateCompatibleDC(0);
    const auto bitmap = gdi.CreateBitmap(3, 2, 1, 1, nullptr);
    const auto previous = gdi.SelectObject(dc, bitmap);
    gdi.SetBkColor(dc, gdi::Rgb(1, 2, 3));
    gdi.BitBlt(dc, 0, 0, 3, 2, dc, 1, 1, gdi::RasterOp::NotSrcCopy);

    // Each record holds the call name, its arguments as numbers and its result; CreateBitmap's
    // null bits pointer appears as 0 and the raster op as its numeric GDI code.
    const std::vector<CallRecord> expected{
        {"CreateCompatibleDC", {0}, dc},
        {"CreateBitmap", {3, 2, 1, 1, 0}, bitmap},
        {"SelectObject", {dc, bitmap}, previous},
        {"SetBkColor", {dc, gdi::Rgb(1, 2, 3)}, gdi::kWhite},
        {"BitBlt", {dc, 0, 0, 3, 2, dc, 1, 1, 0x00330008}, 1},
    };
    QVERIFY(gdi.CallLog() == expected);

    gdi.ClearCallLog();
    QVERIFY(gdi.CallLog().empty());
}

void TestGdiObjects::monochromeSurfaceStoresOneBitPerPixelAndHasNoColourBits()
{
    Surface mono(9, 2, PixelFormat::Monochrome, gdi::kWhite);
    // Column 8 is set to a dark grey, which is stored as a 0 bit.
    mono.SetPixel(8, 1, gdi::Rgb(20, 20, 20));
    // A light colour is stored as a 1 bit and reads back as white.
    mono.SetPixel(0, 0, gdi::Rgb(200, 210, 220));

    // A monochrome surface has no 32-bit pixel words, so Bits() is null.
    QVERIFY(!mono.Bits());
    QVERIFY(!mono.Bit(8, 1));
    // Column 7, the neighbour of column 8, keeps the 1 bit from the white fill.
    QVERIFY(mono.Bit(7, 1));
    QCOMPARE(mono.Pixel(0, 0), gdi::kWhite);
    QCOMPARE(mono.Pixel(8, 1), gdi::kBlack);
    // Reading outside the surface gives black rather than failing.
    QCOMPARE(mono.Pixel(-1, 0), gdi::kBlack);
}

QTEST_APPLESS_MAIN(TestGdiObjects)
#include "tst_gdiobjects.moc"
