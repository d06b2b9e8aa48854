/*
 * Checks Palettiser::Index, which turns an ARGB image into a palette of 0xRRGGBB entries, one byte
 * index per pixel and a per-pixel transparency flag. It follows a PaletteSpec of entry count,
 * padding kind and fixed colours. Entry order comes first from the fixed colours, then from a
 * palette declared on the image, then from first appearance in the pixels. The name passed last
 * begins each error message.
 */
#include "tests/tools/ArtErrorMessage.h"
#include "tools/Palettiser.h"

#include <QtTest>

namespace {

constexpr std::uint32_t ink = 0xFF413139u;
constexpr std::uint32_t stage = 0xFF6A6A62u;

// Builds a one-row image whose width is the number of pixels given.
ArtImage Strip(const std::vector<std::uint32_t>& pixels)
{
    ArtImage image(int(pixels.size()), 1);
    image.pixels = pixels;
    return image;
}

using Colours = std::vector<std::uint32_t>;

} // namespace

class PalettiserTest : public QObject {
    Q_OBJECT

private slots:
    void coloursKeepTheirFirstAppearanceOrderAndArePaddedWithBlack();
    void declaredPaletteOrderWinsOverAppearance();
    void pixelOutsideItsDeclaredPaletteIsRefused();
    void greyShadesPadWithARampFromBlackToWhite();
    void fixedColoursFixTheIndicesWhateverTheSourceOrder();
    void transparentPixelsTakeTheBlackEntry();
    void faultsAreRefused_data();
    void faultsAreRefused();
};

void PalettiserTest::coloursKeepTheirFirstAppearanceOrderAndArePaddedWithBlack()
{
    // stage appears first, so it takes index 0, and the two spare entries are filled with black.
    const IndexedImage indexed = Palettiser::Index(Strip({stage, ink, stage}), {4, PalettePadding::Black, {}}, "t");
    QCOMPARE(indexed.palette, (Colours{0x6A6A62, 0x413139, 0, 0}));
    QCOMPARE(indexed.indices, (std::vector<std::uint8_t>{0, 1, 0}));
}

void PalettiserTest::declaredPaletteOrderWinsOverAppearance()
{
    ArtImage image = Strip({stage, ink});
    // The declared order holds even for white, which no pixel uses, so ink maps to 0 and stage to
    // 2.
    image.palette = {ink, 0xFFFFFFFFu, stage};
    const IndexedImage indexed = Palettiser::Index(image, {3, PalettePadding::Black, {}}, "t");
    QCOMPARE(indexed.palette, (Colours{0x413139, 0xFFFFFF, 0x6A6A62}));
    QCOMPARE(indexed.indices, (std::vector<std::uint8_t>{2, 0}));
}

void PalettiserTest::pixelOutsideItsDeclaredPaletteIsRefused()
{
    ArtImage image = Strip({stage, ink});
    image.palette = {stage};
    // ink is missing from the declared palette, so indexing throws rather than add it.
    QVERIFY_THROWS_EXCEPTION(ArtError, Palettiser::Index(image, {3, PalettePadding::Black, {}}, "t"));
}

void PalettiserTest::greyShadesPadWithARampFromBlackToWhite()
{
    const IndexedImage indexed = Palettiser::Index(Strip({0xFF808080u}), {256, PalettePadding::GreyRamp, {}}, "t");
    QCOMPARE(indexed.palette.size(), std::size_t(256));
    QCOMPARE(indexed.palette[0], 0x808080u);
    QCOMPARE(indexed.palette[1], 0x000000u);
    QCOMPARE(indexed.palette[255], 0xFFFFFFu);
    // After the grey that appears in the image, padding runs from black at 1 to white at 255
    // through greys whose three channels match and never fall.
    for (std::size_t i = 2; i < 256; ++i) {
        const std::uint32_t grey = indexed.palette[i] & 0xFF;
        QCOMPARE(indexed.palette[i], grey << 16 | grey << 8 | grey);
        QVERIFY(grey >= (indexed.palette[i - 1] & 0xFF));
    }
}

void PalettiserTest::fixedColoursFixTheIndicesWhateverTheSourceOrder()
{
    ArtImage image = Strip({stage, ink, stage});
    image.palette = {stage, ink};
    const IndexedImage indexed
        = Palettiser::Index(image, {3, PalettePadding::Black, {0x413139, 0x6A6A62, 0x000000}}, "t");
    QCOMPARE(indexed.palette, (Colours{0x413139, 0x6A6A62, 0}));
    QCOMPARE(indexed.indices, (std::vector<std::uint8_t>{1, 0, 1}));
}

void PalettiserTest::transparentPixelsTakeTheBlackEntry()
{
    const IndexedImage indexed = Palettiser::Index(Strip({ink, 0u, stage}), {256, PalettePadding::Black, {}}, "t");
    // The clear pixel gets an entry whose colour is black and is flagged in the transparency mask.
    QCOMPARE(indexed.palette[indexed.indices[1]], 0u);
    QCOMPARE(indexed.transparent, (std::vector<bool>{false, true, false}));
}

void PalettiserTest::faultsAreRefused_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<quint32>>("fixed");
    QTest::addColumn<QList<quint32>>("pixels");
    QTest::addColumn<QString>("reason");
    QTest::newRow("more colours than entries")
        << 2 << QList<quint32>{} << QList<quint32>{ink, stage, 0xFFFFFFFFu} << "holds only 2";
    // 0xFF6A6A6A differs from stage in its blue byte, so it matches no fixed entry.
    QTest::newRow("colour outside the fixed palette")
        << 3 << QList<quint32>{0x413139, 0x6A6A62, 0} << QList<quint32>{ink, 0xFF6A6A6Au} << "not one of";
    // Two opaque colours fill both entries, leaving no black entry for the clear pixel.
    QTest::newRow("transparency with a full palette and no black")
        << 2 << QList<quint32>{} << QList<quint32>{ink, stage, 0u} << "palette is full";
}

void PalettiserTest::faultsAreRefused()
{
    QFETCH(int, size);
    QFETCH(QList<quint32>, fixed);
    QFETCH(QList<quint32>, pixels);
    QFETCH(QString, reason);
    const QString message = ArtErrorMessage([&] {
        Palettiser::Index(Strip(Colours(pixels.begin(), pixels.end())),
                          {size, PalettePadding::Black, Colours(fixed.begin(), fixed.end())}, "pic");
    });
    QVERIFY2(message.startsWith("pic") && message.contains(reason), qPrintable(message));
}

QTEST_GUILESS_MAIN(PalettiserTest)
#include "tst_palettiser.moc"
