/*
 * Checks Gdi::RoundRect, which draws a one-pixel outline of a rectangle with rounded corners using
 * a DC's pen. Most cases compare a whole small surface, written as text rows, against the expected
 * picture: corner sizes, reversed and empty boxes, clipping, and edges at INT_MIN and INT_MAX.
 * Others probe single pixels of the 69x14 speech-bubble outline, scan it for stray or missing
 * pixels, and check the pen colour, drawing into a memory DC's bitmap, and failure on an unknown
 * DC.
 */
#include "tests/pet/gdi/SurfaceText.h"

#include "pet/gdi/Gdi.h"

#include <QTest>

#include <climits>

using gdi::Gdi;
using gdi::PixelFormat;
using gdi::Surface;

class TestRoundRect : public QObject {
    Q_OBJECT

private slots:
    void outlineFollowsTheRoundedRectangle_data();
    void outlineFollowsTheRoundedRectangle();
    void speechBubbleOutlineForA40By9LabelHasStraightEdgesAndCutCorners_data();
    void speechBubbleOutlineForA40By9LabelHasStraightEdgesAndCutCorners();
    void speechBubbleOutlineLiesOnlyOnItsRing();
    void outlineTakesThePenColourOfItsDc();
    void outlineOnAMemoryDcDrawsIntoItsBitmap();
    void outlineFailsForAnUnknownDc();
};

// For box {0,0,7,6,5,5} the outline spans columns 0..6 and rows 0..5 of the 8x7 surface, leaving
// column 7 and row 6 grey; the 5x5 corners remove one pixel at each corner.
void TestRoundRect::outlineFollowsTheRoundedRectangle_data()
{
    QTest::addColumn<QList<int>>("box"); // left, top, right, bottom, ellipse width, ellipse height
    QTest::addColumn<QStringList>("expected");

    // The surfaces start stage grey ('S'); the pen is black ('#').
    QTest::newRow("5x5 corners on a 7x6 box") << QList<int>{0, 0, 7, 6, 5, 5}
        << QStringList{"S#####SS", "#SSSSS#S", "#SSSSS#S", "#SSSSS#S", "#SSSSS#S", "S#####SS", "SSSSSSSS"};
    // Corners of 2x2 draw exactly what no rounding draws.
    QTest::newRow("no rounding draws a plain box") << QList<int>{1, 1, 5, 4, 0, 0}
        << QStringList{"SSSSSS", "S####S", "S#SS#S", "S####S", "SSSSSS"};
    QTest::newRow("2x2 corners stay square") << QList<int>{1, 1, 5, 4, 2, 2}
        << QStringList{"SSSSSS", "S####S", "S#SS#S", "S####S", "SSSSSS"};
    QTest::newRow("even 4x4 corners") << QList<int>{0, 0, 6, 4, 4, 4}
        << QStringList{"S####S", "#SSSS#", "#SSSS#", "S####S"};
    // 20x20 corners on a 5x5 box give the same one-pixel cut that smaller corners give.
    QTest::newRow("corners larger than the box shrink to it") << QList<int>{0, 0, 5, 5, 20, 20}
        << QStringList{"S###S", "#SSS#", "#SSS#", "#SSS#", "S###S"};
    // With left/right and top/bottom swapped, the outline matches {1,1,5,4}.
    QTest::newRow("reversed corners are put in order") << QList<int>{5, 4, 1, 1, 0, 0}
        << QStringList{"SSSSSS", "S####S", "S#SS#S", "S####S", "SSSSSS"};
    // Box -2..4 puts the right edge at column 3 and the bottom at row 3, both on the 4x4 surface,
    // while the left and top edges fall off it.
    QTest::newRow("clipped at the top and left") << QList<int>{-2, -2, 4, 4, 0, 0}
        << QStringList{"SSS#", "SSS#", "SSS#", "####"};
    QTest::newRow("clipped at the bottom and right") << QList<int>{1, 1, 9, 9, 5, 5}
        << QStringList{"SSSSS", "SS###", "S#SSS", "S#SSS", "S#SSS"};
    QTest::newRow("wholly outside draws nothing") << QList<int>{10, 10, 20, 20, 5, 5}
        << QStringList{"SSSS", "SSSS"};
    // Left equals right, so nothing is drawn even though the height is 2.
    QTest::newRow("empty box draws nothing") << QList<int>{1, 1, 1, 3, 0, 0}
        << QStringList{"SSSS", "SSSS", "SSSS"};
    // Edges far outside the surface neither overflow nor cost more than the pixels the outline crosses.
    QTest::newRow("right and bottom at INT_MAX look like any box reaching past the surface")
        << QList<int>{1, 1, INT_MAX, INT_MAX, 5, 5}
        << QStringList{"SSSSSSSS", "SS######", "S#SSSSSS", "S#SSSSSS", "S#SSSSSS", "S#SSSSSS"};
    // From -1 to INT_MAX the width exceeds INT_MAX; the top (row 1) and bottom (row 3) edges still
    // cross all six columns, and the side edges lie off the surface.
    QTest::newRow("a width beyond INT_MAX still draws its edges")
        << QList<int>{-1, 1, INT_MAX, 4, 0, 0} << QStringList{"SSSSSS", "######", "SSSSSS", "######", "SSSSSS"};
    // The right edge at column 3 and the bottom at row 2 are the only visible edges.
    QTest::newRow("left and top at INT_MIN") << QList<int>{INT_MIN, INT_MIN, 4, 3, 0, 0}
                                              << QStringList{"SSS#SS", "SSS#SS", "####SS", "SSSSSS", "SSSSSS"};
    // The bottom-right arc cuts (3,2), so row 2 ends one column earlier than in the unrounded row
    // above.
    QTest::newRow("corner arc reaching in from INT_MIN") << QList<int>{INT_MIN, INT_MIN, 4, 3, 5, 5}
                                                      << QStringList{"SSS#SS", "SSS#SS", "###SSS", "SSSSSS", "SSSSSS"};
    // Once put in order, the edges sit at INT_MIN and INT_MAX-1, all off the surface, so nothing
    // shows despite the huge corners.
    QTest::newRow("reversed extremes with huge corners lie wholly outside")
        << QList<int>{INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MAX, INT_MAX}
        << QStringList{"SSSSSS", "SSSSSS", "SSSSSS", "SSSSSS", "SSSSSS"};
    // The top edge at row 0 crosses the whole surface; even corners of INT_MAX leave this middle
    // stretch straight.
    QTest::newRow("the middle of a top edge from INT_MIN to INT_MAX with huge corners")
        << QList<int>{INT_MIN, 0, INT_MAX, INT_MAX, INT_MAX, INT_MAX}
        << QStringList{"######", "SSSSSS", "SSSSSS", "SSSSSS", "SSSSSS"};
    // Negative corners give a plain box: rows 0 and 2 are the top and bottom edges, and the side
    // edges are off the surface.
    QTest::newRow("negative corner sizes count as none") << QList<int>{INT_MIN, 0, INT_MAX, 3, INT_MIN, INT_MIN}
                                                       << QStringList{"######", "SSSSSS", "######", "SSSSSS"};
}

void TestRoundRect::outlineFollowsTheRoundedRectangle()
{
    // The 1 px outline covers (left, top) to (right-1, bottom-1); only the outline changes, and only
    // as far as the surface reaches.
    QFETCH(QList<int>, box);
    QFETCH(QStringList, expected);
    Gdi gdi;
    // The surface takes its size from the expected rows, so each row list also sets the canvas.
    Surface surface(static_cast<int>(expected.first().size()), static_cast<int>(expected.size()), PixelFormat::Colour,
                    gdi::Rgb(106, 106, 98));
    const auto dc = gdi.CreateDcForSurface(surface);

    // RoundRect reports success even when nothing lands on the surface, as in the wholly-outside
    // and empty rows.
    QVERIFY(gdi.RoundRect(dc, box[0], box[1], box[2], box[3], box[4], box[5]));

    QCOMPARE(SurfaceText::Rows(surface), expected);
}

void TestRoundRect::speechBubbleOutlineForA40By9LabelHasStraightEdgesAndCutCorners_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("drawn");

    // The outline spans columns 1..44 and rows 1..12; the rows probe the straight edges, the
    // single cut pixel at each corner, the arc pixels beside it, the pixel diagonally inside each
    // arc, and points just past the box.
    QTest::newRow("left edge") << 1 << 6 << true;
    QTest::newRow("right edge") << 44 << 6 << true;
    QTest::newRow("top edge") << 20 << 1 << true;
    QTest::newRow("bottom edge") << 20 << 12 << true;
    QTest::newRow("top-left corner pixel is cut") << 1 << 1 << false;
    QTest::newRow("top-right corner pixel is cut") << 44 << 1 << false;
    QTest::newRow("bottom-left corner pixel is cut") << 1 << 12 << false;
    QTest::newRow("bottom-right corner pixel is cut") << 44 << 12 << false;
    QTest::newRow("top-left arc on the top") << 2 << 1 << true;
    QTest::newRow("top-left arc on the side") << 1 << 2 << true;
    QTest::newRow("top-right arc on the top") << 43 << 1 << true;
    QTest::newRow("top-right arc on the side") << 44 << 2 << true;
    QTest::newRow("bottom-left arc on the bottom") << 2 << 12 << true;
    QTest::newRow("bottom-left arc on the side") << 1 << 11 << true;
    QTest::newRow("bottom-right arc on the bottom") << 43 << 12 << true;
    QTest::newRow("bottom-right arc on the side") << 44 << 11 << true;
    QTest::newRow("inside the top-left arc") << 2 << 2 << false;
    QTest::newRow("inside the bottom-right arc") << 43 << 11 << false;
    QTest::newRow("interior") << 20 << 6 << false;
    QTest::newRow("left of the box") << 0 << 6 << false;
    QTest::newRow("right of the box") << 45 << 6 << false;
    QTest::newRow("above the box") << 20 << 0 << false;
    QTest::newRow("below the box") << 20 << 13 << false;
}

void TestRoundRect::speechBubbleOutlineForA40By9LabelHasStraightEdgesAndCutCorners()
{
    // The bubble of a 40x9 label is RoundRect(1, 1, 45, 13, 5, 5) on the 69x14 bubble.
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, drawn);
    Gdi gdi;
    const auto background = gdi::Rgb(255, 255, 255);
    const auto ink = gdi::Rgb(65, 49, 57);
    Surface bubble(69, 14, PixelFormat::Colour, background);
    const auto dc = gdi.CreateDcForSurface(bubble);
    gdi.SetPenColor(dc, ink);

    QVERIFY(gdi.RoundRect(dc, 1, 1, 45, 13, 5, 5));

    // Every probed pixel is either ink or the untouched white background.
    QCOMPARE(bubble.Pixel(x, y), drawn ? ink : background);
}

void TestRoundRect::speechBubbleOutlineLiesOnlyOnItsRing()
{
    // Every pen pixel lies on the box's border band; every border pixel but the two cut ones per
    // corner is drawn, so the straight edges run unbroken from arc to arc.
    Gdi gdi;
    Surface bubble(69, 14, PixelFormat::Colour, gdi::kWhite);
    const auto dc = gdi.CreateDcForSurface(bubble);
    gdi.RoundRect(dc, 1, 1, 45, 13, 5, 5);

    int cut = 0;
    for (int y = 0; y < bubble.height(); ++y)
        for (int x = 0; x < bubble.width(); ++x) {
            // The band is the box's outermost ring: columns 1 and 44 and rows 1 and 12, within
            // columns 1..44 and rows 1..12.
            const bool onBorder = (x == 1 || x == 44 || y == 1 || y == 12) && x >= 1 && x <= 44 && y >= 1 && y <= 12;
            // No pen is set here, so the outline is in the default black that SetPenColor returns
            // in outlineTakesThePenColourOfItsDc.
            const bool drawn = bubble.Pixel(x, y) == gdi::kBlack;
            // The pixels one step diagonally in from each corner must stay blank, so the arcs
            // don't thicken inward.
            const bool insideCorner = (x == 2 || x == 43) && (y == 2 || y == 11);
            QVERIFY2(!drawn || onBorder, qPrintable(QStringLiteral("stray pixel %1,%2").arg(x).arg(y)));
            QVERIFY2(!insideCorner || !drawn, qPrintable(QStringLiteral("filled corner %1,%2").arg(x).arg(y)));
            if (onBorder && !drawn)
                ++cut;
        }
    // Exactly four ring pixels may be undrawn, the count of the cut corner pixels the data-driven
    // test names.
    QCOMPARE(cut, 4);
}

void TestRoundRect::outlineTakesThePenColourOfItsDc()
{
    // The picture box's ForeColor pen draws the outline.
    Gdi gdi;
    Surface surface(3, 3, PixelFormat::Colour, gdi::kWhite);
    const auto dc = gdi.CreateDcForSurface(surface);
    // SetPenColor returns the previous pen colour, black on a fresh DC.
    QCOMPARE(gdi.SetPenColor(dc, gdi::Rgb(255, 0, 0)), gdi::kBlack);
    QCOMPARE(gdi.GetPenColor(dc), gdi::Rgb(255, 0, 0));

    gdi.RoundRect(dc, 0, 0, 3, 3, 0, 0);

    // With no rounding on a 3x3 box, all eight edge pixels are on the ring and only the centre is
    // left.
    QCOMPARE(SurfaceText::Rows(surface), (QStringList{"RRR", "R.R", "RRR"}));
}

void TestRoundRect::outlineOnAMemoryDcDrawsIntoItsBitmap()
{
    // A memory DC draws into whatever bitmap it holds.
    Gdi gdi;
    // The DC and the bitmap are made compatible with handle 0 rather than with any surface DC.
    const auto dc = gdi.CreateCompatibleDC(0);
    const auto bitmap = gdi.CreateCompatibleBitmap(0, 3, 2);
    gdi.SelectObject(dc, bitmap);
    gdi.SetPenColor(dc, gdi::Rgb(0, 0, 255));

    // Box 0..2 by 0..2 puts all four pixels of the 2x2 area on the outline; column 2 keeps the
    // bitmap's own content.
    QVERIFY(gdi.RoundRect(dc, 0, 0, 2, 2, 0, 0));

    QCOMPARE(SurfaceText::Rows(*gdi.BitmapSurface(bitmap)), (QStringList{"BB#", "BB#"}));
}

void TestRoundRect::outlineFailsForAnUnknownDc()
{
    Gdi gdi;
    // 1234 is a handle the test treats as naming no DC.
    QVERIFY(!gdi.RoundRect(1234, 0, 0, 5, 5, 2, 2));
}

QTEST_APPLESS_MAIN(TestRoundRect)
#include "tst_roundrect.moc"
