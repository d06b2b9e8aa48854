/*
 * Checks Win32API::MaskedBlit, which copies a rectangle of a source DC onto a destination DC while
 * pixels of a key colour show what a background DC holds at the target spot. DeathScene builds a
 * painted stage and a scratch drawing, with a DC on each. Expected works out the wanted picture
 * pixel by pixel, and SamePixels compares it with what the routine drew. Other tests check several
 * things: the key comes from the caller, the source DC's background colour comes back, every
 * temporary DC and bitmap is freed, and the GDI calls run in the exact order the layer's call log
 * records. They also check that empty, oversized or unknown inputs do nothing.
 */
#include "tests/pet/gdi/SurfaceText.h"

#include "pet/gdi/Gdi.h"
#include "pet/gdi/Win32API.h"

#include <QTest>

#include <cstdint>

using gdi::CallLogging;
using gdi::CallRecord;
using gdi::ColorRef;
using gdi::Gdi;
using gdi::PixelFormat;
using gdi::Surface;

Q_DECLARE_METATYPE(gdi::Rect)

namespace {

// None of the three colours is white, the key the scene uses, so none of them turns see-through.
const ColorRef kStage = gdi::Rgb(106, 106, 98);
const ColorRef kInk = gdi::Rgb(65, 49, 57);
const ColorRef kPet = gdi::Rgb(200, 180, 20);

// The stage with a pet-like block painted where the pet died.
Surface PaintedStage()
{
    // The pet block covers columns 0..35 and rows 14..65, one row short of the 67-row stage, so
    // strokes laid near the left and bottom land partly on pet and partly on grey.
    Surface stage(72, 67, PixelFormat::Colour, kStage);
    for (int y = 14; y < 14 + 52; ++y)
        for (int x = 0; x < 36; ++x)
            stage.SetPixel(x, y, kPet);
    return stage;
}

// Dark strokes on a white ground, 46x62: a few diagonals, a black bar and an ink border.
Surface Scratch()
{
    Surface scratch(46, 62, PixelFormat::Colour, gdi::kWhite);
    // For i in 0..45 there are three strokes: (i,i) runs from (0,0) to (45,45), (45-i,i+10) runs
    // from (45,10) down-left to (0,55), and row 30 turns black across the full width.
    for (int i = 0; i < 46; ++i) {
        scratch.SetPixel(i, i, kInk);
        scratch.SetPixel(45 - i, i + 10, kInk);
        scratch.SetPixel(i, 30, gdi::kBlack);
    }
    // The ink border is only column 0, over all 62 rows.
    for (int y = 0; y < 62; ++y)
        scratch.SetPixel(0, y, kInk);
    return scratch;
}

// What a masked copy must leave: the destination with every non-key source pixel laid over it.
Surface Expected(const Surface& destination, const Surface& source, const gdi::Rect& rect, int x, int y, ColorRef key)
{
    // Starting from a copy keeps every pixel outside the target area as the destination had it, so
    // a comparison also catches writes outside the area.
    Surface expected = destination;
    for (int sy = rect.top; sy < rect.bottom; ++sy)
        for (int sx = rect.left; sx < rect.right; ++sx)
            if (source.Contains(sx, sy) && source.Pixel(sx, sy) != key)
                expected.SetPixel(x + sx - rect.left, y + sy - rect.top, source.Pixel(sx, sy));
    return expected;
}

// The scene Die works on: the painted stage, the scratch strokes and a DC onto each.
struct DeathScene {
    // Members are built in declaration order, so layer exists before any DC is made and both
    // surfaces exist before the DCs over them; reordering these lines would hand the layer
    // surfaces not yet built.
    Gdi layer;
    Surface stage = PaintedStage();
    Surface scratch = Scratch();
    gdi::HDC stageDc = layer.CreateDcForSurface(stage);
    gdi::HDC scratchDc = layer.CreateDcForSurface(scratch);

    void Blit(const gdi::Rect& rect, int x, int y)
    {
        // The stage DC is both destination and background, so key pixels keep what the stage
        // already shows; coordinates are narrowed to 16 bits, which every row used here fits.
        Win32API::MaskedBlit(layer, stageDc, stageDc, scratchDc, rect, static_cast<std::int16_t>(x),
                             static_cast<std::int16_t>(y), gdi::kWhite);
    }
};

// Pixel-for-pixel equality, false at once when the sizes differ.
bool SamePixels(const Surface& a, const Surface& b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return false;
    return true;
}

QString Describe(const CallRecord& call)
{
    QStringList arguments;
    for (const auto argument : call.arguments)
        arguments << QString::number(argument);
    // Renders one call as "name(arg, arg) -> result", so a mismatch in the log comparison shows
    // the differing call in readable form.
    return QStringLiteral("%1(%2) -> %3").arg(QString::fromStdString(call.function), arguments.join(", ")).arg(call.result);
}

// Comparing lists of these lines lets QCOMPARE point at the first differing call instead of
// reporting bare inequality.
QStringList Describe(const std::vector<CallRecord>& calls)
{
    QStringList lines;
    for (const auto& call : calls)
        lines << Describe(call);
    return lines;
}

} // namespace

class TestMaskedBlit : public QObject {
    Q_OBJECT

private slots:
    void onlyNonKeyPixelsChangeTheDestination_data();
    void onlyNonKeyPixelsChangeTheDestination();
    void keyColourIsWhateverTheCallerPasses();
    void keyPixelsShowTheBackgroundSurfaceWhenItDiffersFromTheDestination();
    void sourceBackgroundColourIsRestored();
    void everyDcAndBitmapItMakesIsFreed_data();
    void everyDcAndBitmapItMakesIsFreed();
    void callsFollowTheFourteenStepsInOrder();
    void emptySourceRectangleDrawsAndMakesNothing_data();
    void emptySourceRectangleDrawsAndMakesNothing();
    void unknownDeviceContextMakesNothing_data();
    void unknownDeviceContextMakesNothing();
};

void TestMaskedBlit::onlyNonKeyPixelsChangeTheDestination_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<gdi::Rect>("rect");

    // All rows but the last use the whole 46x62 scratch: -7 and -5 push strokes past the left and
    // top edges, 50,40 past the right (72) and bottom (67), and -60 leaves no column on the stage
    // since -60+46 is negative.
    const gdi::Rect whole{0, 0, 46, 62};
    QTest::newRow("inside the stage") << 17 << 3 << whole;
    QTest::newRow("strokes at x -7 hang over the left edge") << -7 << 9 << whole;
    QTest::newRow("over the right and bottom edges") << 50 << 40 << whole;
    QTest::newRow("over the top-left corner") << -7 << -5 << whole;
    QTest::newRow("wholly off the stage") << -60 << 9 << whole;
    // A 25x25 window starting inside the scratch, so the rect.left and rect.top offsets in
    // Expected are exercised.
    QTest::newRow("a part of the source") << 10 << 10 << gdi::Rect{5, 20, 30, 45};
}

void TestMaskedBlit::onlyNonKeyPixelsChangeTheDestination()
{
    // Strokes land on the painted stage; wherever the scratch is white the pet shows through.
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(gdi::Rect, rect);
    DeathScene scene;
    // The expected picture is built before the blit, from the untouched stage.
    const Surface expected = Expected(scene.stage, scene.scratch, rect, x, y, gdi::kWhite);

    scene.Blit(rect, x, y);

    QVERIFY(SamePixels(scene.stage, expected));
}

void TestMaskedBlit::keyColourIsWhateverTheCallerPasses()
{
    // With magenta as the key, white source pixels are opaque and magenta ones see-through.
    Gdi gdi;
    Surface destination = SurfaceText::Make({"SSSS", "SSSS"});
    Surface source = SurfaceText::Make({"M.#M", "IMM."});
    const auto destinationDc = gdi.CreateDcForSurface(destination);
    const auto sourceDc = gdi.CreateDcForSurface(source);

    Win32API::MaskedBlit(gdi, destinationDc, destinationDc, sourceDc, {0, 0, 4, 2}, 0, 0, gdi::Rgb(255, 0, 255));

    // Magenta cells keep the destination's S; every other source cell, white included, is copied.
    QCOMPARE(SurfaceText::Rows(destination), (QStringList{"S.#S", "ISS."}));
}

void TestMaskedBlit::keyPixelsShowTheBackgroundSurfaceWhenItDiffersFromTheDestination()
{
    // The background supplies what lies under the target area; the destination is replaced whole.
    Gdi gdi;
    Surface destination = SurfaceText::Make({"GGG", "GGG"});
    Surface background = SurfaceText::Make({"RRRR", "RYRR"});
    Surface source = SurfaceText::Make({".B", "I."});
    const auto destinationDc = gdi.CreateDcForSurface(destination);
    const auto backgroundDc = gdi.CreateDcForSurface(background);
    const auto sourceDc = gdi.CreateDcForSurface(source);

    Win32API::MaskedBlit(gdi, destinationDc, backgroundDc, sourceDc, {0, 0, 2, 2}, 0, 0, gdi::kWhite);

    // Cell (1,1) takes the Y from background (1,1), which shows the background is read at the
    // target offset; column 2 keeps G because it lies outside the 2x2 area.
    QCOMPARE(SurfaceText::Rows(destination), (QStringList{"RBG", "IYG"}));
}

void TestMaskedBlit::sourceBackgroundColourIsRestored()
{
    DeathScene scene;
    // The routine sets the source DC's background colour to the key for the colour-to-monochrome
    // copy, so a non-default value set first shows it is put back and not merely reset.
    scene.layer.SetBkColor(scene.scratchDc, gdi::Rgb(12, 34, 56));

    scene.Blit({0, 0, 46, 62}, 10, 10);

    QCOMPARE(scene.layer.GetBkColor(scene.scratchDc), gdi::Rgb(12, 34, 56));
}

void TestMaskedBlit::everyDcAndBitmapItMakesIsFreed_data()
{
    QTest::addColumn<int>("x");
    QTest::newRow("inside") << 17;
    QTest::newRow("clipped at x -7") << -7;
    QTest::newRow("wholly off the stage") << -100;
}

void TestMaskedBlit::everyDcAndBitmapItMakesIsFreed()
{
    QFETCH(int, x);
    DeathScene scene;
    // Compared against a snapshot, so the scene's own DCs don't matter; the -100 row puts the
    // whole area off the stage and must still leave nothing over.
    const int before = scene.layer.LiveObjectCount();

    scene.Blit({0, 0, 46, 62}, x, 9);

    QCOMPARE(scene.layer.LiveObjectCount(), before);
}

void TestMaskedBlit::callsFollowTheFourteenStepsInOrder()
{
    // Two monochrome masks, two colour layers, the seven blits and the clean-up, in that order.
    DeathScene scene;
    const std::int64_t stage = scene.stageDc;
    const std::int64_t scratch = scene.scratchDc;
    // A non-white value makes the save call, which returns it, and the restore call
    // distinguishable from the key.
    scene.layer.SetBkColor(scene.scratchDc, gdi::Rgb(9, 9, 9));
    // Logging starts only here, so the scene's setup calls stay out of the log.
    scene.layer.SetCallLogging(CallLogging::On);

    scene.Blit({2, 3, 48, 65}, -7, 9);

    const auto& log = scene.layer.CallLog();
    // Guards the indexing below; the handles the layer hands out are read back from the log
    // because their values are not fixed.
    QVERIFY(log.size() > 9);
    const std::int64_t mask = log[0].result;
    const std::int64_t inverse = log[1].result;
    const std::int64_t maskBmp = log[2].result;
    const std::int64_t inverseBmp = log[3].result;
    const std::int64_t result = log[6].result;
    const std::int64_t image = log[7].result;
    const std::int64_t resultBmp = log[8].result;
    const std::int64_t imageBmp = log[9].result;
    // The bitmap a fresh DC holds: each first SelectObject returns it, and each clean-up
    // SelectObject puts it back before DeleteObject.
    const std::int64_t stock = scene.layer.DefaultBitmap();
    // The standard Win32 raster-operation codes SRCCOPY, SRCAND, SRCINVERT and NOTSRCCOPY, as
    // BitBlt receives them.
    const std::int64_t srcCopy = 0x00CC0020;
    const std::int64_t srcAnd = 0x008800C6;
    const std::int64_t srcInvert = 0x00660046;
    const std::int64_t notSrcCopy = 0x00330008;
    const std::int64_t white = gdi::kWhite;
    // Width and height of rect {2,3,48,65}: 48-2 and 65-3.
    const std::int64_t w = 46;
    const std::int64_t h = 62;
    // mask is the source copied with the key as background colour, and inverse is its negation;
    // result is the background at (-7,9) ANDed with mask, image is the source ANDed with inverse,
    // result is XORed with image and then copied to the destination at (-7,9); the source origin
    // (2,3) and the negative x reach the blits unchanged.
    const std::vector<CallRecord> expected{
        {"CreateCompatibleDC", {stage}, mask},
        {"CreateCompatibleDC", {stage}, inverse},
        {"CreateBitmap", {w, h, 1, 1, 0}, maskBmp},
        {"CreateBitmap", {w, h, 1, 1, 0}, inverseBmp},
        {"SelectObject", {mask, maskBmp}, stock},
        {"SelectObject", {inverse, inverseBmp}, stock},
        {"CreateCompatibleDC", {stage}, result},
        {"CreateCompatibleDC", {stage}, image},
        {"CreateCompatibleBitmap", {stage, w, h}, resultBmp},
        {"CreateCompatibleBitmap", {stage, w, h}, imageBmp},
        {"SelectObject", {result, resultBmp}, stock},
        {"SelectObject", {image, imageBmp}, stock},
        {"SetBkColor", {scratch, white}, gdi::Rgb(9, 9, 9)},
        {"BitBlt", {mask, 0, 0, w, h, scratch, 2, 3, srcCopy}, 1},
        {"SetBkColor", {scratch, gdi::Rgb(9, 9, 9)}, white},
        {"BitBlt", {inverse, 0, 0, w, h, mask, 0, 0, notSrcCopy}, 1},
        {"BitBlt", {result, 0, 0, w, h, stage, -7, 9, srcCopy}, 1},
        {"BitBlt", {result, 0, 0, w, h, mask, 0, 0, srcAnd}, 1},
        {"BitBlt", {image, 0, 0, w, h, scratch, 2, 3, srcCopy}, 1},
        {"BitBlt", {image, 0, 0, w, h, inverse, 0, 0, srcAnd}, 1},
        {"BitBlt", {result, 0, 0, w, h, image, 0, 0, srcInvert}, 1},
        {"BitBlt", {stage, -7, 9, w, h, result, 0, 0, srcCopy}, 1},
        {"SelectObject", {mask, stock}, maskBmp},
        {"DeleteObject", {maskBmp}, 1},
        {"SelectObject", {inverse, stock}, inverseBmp},
        {"DeleteObject", {inverseBmp}, 1},
        {"SelectObject", {result, stock}, resultBmp},
        {"DeleteObject", {resultBmp}, 1},
        {"SelectObject", {image, stock}, imageBmp},
        {"DeleteObject", {imageBmp}, 1},
        {"DeleteDC", {mask}, 1},
        {"DeleteDC", {inverse}, 1},
        {"DeleteDC", {result}, 1},
        {"DeleteDC", {image}, 1},
    };
    QCOMPARE(Describe(log), Describe(expected));
}

void TestMaskedBlit::emptySourceRectangleDrawsAndMakesNothing_data()
{
    QTest::addColumn<gdi::Rect>("rect");
    // Zero width at 5..5; reversed 10..0 gives a negative size; -40000..40000 is 80000 wide,
    // beyond 16-bit range; the last two exceed Gdi::kMaxBitmapSide by one on one side only.
    QTest::newRow("zero width") << gdi::Rect{5, 0, 5, 10};
    QTest::newRow("reversed") << gdi::Rect{10, 10, 0, 0};
    QTest::newRow("wider than a 16-bit width") << gdi::Rect{-40000, 0, 40000, 10};
    QTest::newRow("wider than any bitmap the layer makes") << gdi::Rect{0, 0, Gdi::kMaxBitmapSide + 1, 10};
    QTest::newRow("taller than any bitmap the layer makes") << gdi::Rect{0, 0, 10, Gdi::kMaxBitmapSide + 1};
}

void TestMaskedBlit::emptySourceRectangleDrawsAndMakesNothing()
{
    // A rectangle without area, too wide for the routine's 16-bit size or larger than any bitmap the
    // layer makes, leaves everything alone.
    QFETCH(gdi::Rect, rect);
    DeathScene scene;
    const Surface before = scene.stage;
    scene.layer.SetCallLogging(CallLogging::On);

    scene.Blit(rect, 0, 0);

    QVERIFY(SamePixels(scene.stage, before));
    // An empty log shows the routine gave up before creating even a DC.
    QVERIFY(scene.layer.CallLog().empty());
    // A fixed 2 here, not a snapshot, matching the two DCs the scene made.
    QCOMPARE(scene.layer.LiveObjectCount(), 2);
}

void TestMaskedBlit::unknownDeviceContextMakesNothing_data()
{
    QTest::addColumn<int>("unknown"); // 0 destination, 1 background, 2 source
    QTest::newRow("destination") << 0;
    QTest::newRow("background") << 1;
    QTest::newRow("source") << 2;
}

void TestMaskedBlit::unknownDeviceContextMakesNothing()
{
    // A handle naming no surface would leave scratch bitmaps unselectable and so never freed.
    QFETCH(int, unknown);
    DeathScene scene;
    const Surface before = scene.stage;
    // The defaults match DeathScene::Blit; each row swaps one of them for 777, which the test
    // treats as naming no DC.
    gdi::HDC dcs[3] = {scene.stageDc, scene.stageDc, scene.scratchDc};
    dcs[unknown] = 777;
    const int live = scene.layer.LiveObjectCount();

    Win32API::MaskedBlit(scene.layer, dcs[0], dcs[1], dcs[2], {0, 0, 46, 62}, 0, 0, gdi::kWhite);

    QCOMPARE(scene.layer.LiveObjectCount(), live);
    QVERIFY(SamePixels(scene.stage, before));
}

QTEST_APPLESS_MAIN(TestMaskedBlit)
#include "tst_maskedblit.moc"
