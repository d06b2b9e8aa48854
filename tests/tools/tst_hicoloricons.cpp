/*
 * Checks how HicolorIcons picks, for each icon size, one square drawing with a whole-number scale
 * and a centring offset, and how it renders the result. It also checks how IconResource::Split
 * turns a one-image .ico into the group and image data that Windows resources hold. Choose names
 * the drawing by its index in the list, so the rows give indices, not sides. Failures come back as
 * ArtError text through ArtErrorMessage and are matched by a key word.
 */
#include "tests/tools/ArtErrorMessage.h"

#include "tools/ArtError.h"
#include "tools/HicolorIcons.h"
#include "tools/IconResource.h"
#include "tools/IconWriter.h"
#include "tools/Palettiser.h"

#include <QtTest>

namespace {

// Builds a side-by-side image with every pixel set to one colour; only its sides matter to Choose.
ArtImage Square(int side, std::uint32_t colour)
{
    ArtImage image(side, side);
    for (std::uint32_t& pixel : image.pixels)
        pixel = colour;
    return image;
}

} // namespace

// The program icon at every hicolor size: the drawing and whole-number step that fill the most of
// each size, centred, every pixel a solid block; and the icon split for Windows' resources.
class HicolorIconsTest : public QObject {
    Q_OBJECT

private slots:
    void eachSizeTakesTheDrawingAndStepThatFillMostOfIt_data()
    {
        QTest::addColumn<QList<int>>("drawingSides");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("drawing");
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("offset");
        const QList<int> both = {32, 16};
        QTest::newRow("16 from the small drawing") << both << 16 << 1 << 1 << 0;
        QTest::newRow("22: the small drawing centred") << both << 22 << 1 << 1 << 3;
        QTest::newRow("24: the small drawing centred") << both << 24 << 1 << 1 << 4;
        QTest::newRow("32 as drawn") << both << 32 << 0 << 1 << 0;
        // 16 × 3 fills all 48 pixels, while 32 × 1 would leave an 8-pixel border, so the smaller
        // drawing wins.
        QTest::newRow("48: three steps of 16 fill it") << both << 48 << 1 << 3 << 0;
        QTest::newRow("64: a tie goes to the larger drawing") << both << 64 << 0 << 2 << 0;
        QTest::newRow("256") << both << 256 << 0 << 8 << 0;
        QTest::newRow("48 with only 32: centred") << QList<int>{32} << 48 << 0 << 1 << 8;
        // 24 × 2 and 16 × 3 both fill 48; as with 64, the tie goes to the larger drawing, which
        // sits at index 2.
        QTest::newRow("48 with a 24 drawing: two steps") << QList<int>{32, 16, 24} << 48 << 2 << 2 << 0;
    }
    void eachSizeTakesTheDrawingAndStepThatFillMostOfIt()
    {
        QFETCH(QList<int>, drawingSides);
        QFETCH(int, size);
        QFETCH(int, drawing);
        QFETCH(int, factor);
        QFETCH(int, offset);
        std::vector<ArtImage> drawings;
        for (int side : drawingSides)
            drawings.push_back(Square(side, 0xFF102030u));
        const HicolorIcons::Step step = HicolorIcons::Choose(drawings, size);
        QCOMPARE(step.drawing, drawing);
        QCOMPARE(step.factor, factor);
        QCOMPARE(step.offset, offset);
    }

    void aSizeNoDrawingFitsIsRefused()
    {
        // A 32 drawing fits into 16 at no factor, so no step exists and the error names the size.
        const QString message = ArtErrorMessage([] { HicolorIcons::Choose({Square(32, 0xFF000000u)}, 16); });
        QVERIFY2(message.contains(QStringLiteral("16x16")), qPrintable(message));
    }

    void aDrawingThatIsNotSquareIsRefused()
    {
        const QString message = ArtErrorMessage([] { HicolorIcons::Choose({ArtImage(32, 16)}, 32); });
        QVERIFY2(message.contains(QStringLiteral("square")), qPrintable(message));
    }

    void everyPixelBecomesASolidBlockOnAClearGround()
    {
        ArtImage drawing(2, 2);
        drawing.at(0, 0) = 0xFFFF0000u;
        drawing.at(1, 0) = 0x00123456u; // clear, with a stray colour behind it
        drawing.at(0, 1) = 0xFF00FF00u;
        drawing.at(1, 1) = 0xFF0000FFu;
        // 2 × 3 = 6 is the largest multiple within 7, and (7 − 6) / 2 rounds down to 0, so the
        // spare column and row fall on the right and bottom.
        const ArtImage icon = HicolorIcons::Render({drawing}, 7); // factor 3, offset 0, one clear column
        QCOMPARE(icon.width, 7);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x) {
                // The pixel at (1, 0) has zero alpha, so its 3 × 3 block must come out as 0 rather
                // than keep its stray colour.
                const std::uint32_t expected = x >= 6 || y >= 6 ? 0u
                    : (x / 3 == 1 && y / 3 == 0)                ? 0u
                                                                 : drawing.at(x / 3, y / 3);
                QCOMPARE(icon.at(x, y), expected);
            }
    }

    void theWindowsIconGroupNamesTheImageByTheChosenNumber()
    {
        ArtImage picture(32, 32);
        for (int i = 0; i < 32; ++i)
            picture.at(i, i) = 0xFF413139u;
        const Bytes ico = IconWriter::Write(Palettiser::Index(picture, PaletteSpec{256, PalettePadding::Black, {}}, "test"), IconKind::Icon, 8);
        // A .ico holds a 6-byte header and a 16-byte directory entry before the image; the group
        // keeps the header and the entry's first 12 bytes, then puts the 2-byte little-endian
        // resource number where the entry's 4-byte file offset was, giving 20 bytes.
        const IconResource::Parts parts = IconResource::Split(ico, 30001);
        QCOMPARE(parts.group.size(), std::size_t(20));
        QCOMPARE(Bytes(parts.group.begin(), parts.group.begin() + 18), Bytes(ico.begin(), ico.begin() + 18));
        QCOMPARE(parts.group[18] | parts.group[19] << 8, 30001);
        QCOMPARE(parts.image, Bytes(ico.begin() + 22, ico.end()));
    }

    void aFileThatIsNoSingleIconIsRefused()
    {
        // Reserved 0, type 2 for a cursor, one image: a well-formed header that is not an icon.
        const Bytes cursorHeader = {0, 0, 2, 0, 1, 0};
        const QString message = ArtErrorMessage([&] { IconResource::Split(cursorHeader, 1); });
        QVERIFY2(message.contains(QStringLiteral("icon")), qPrintable(message));
    }
};

QTEST_GUILESS_MAIN(HicolorIconsTest)
#include "tst_hicoloricons.moc"
