/*
 * Checks the art the build produced for the pet and game programs against a table written by hand
 * in Table(), not read from the manifests. For each tabled file, data-driven tests check three
 * things through ArtFileHeaders. The copy in the Qt resources must match the file under ART_DIR
 * byte for byte. Its headers, size, palette and mask must match the table. Stage pictures must use
 * only their allowed colours. Further tests tie the table to both manifests, require the sixteen
 * game targets to differ, require empty placeholder lists and check that the contact sheet was
 * written.
 */
#include "tests/tools/ArtFileHeaders.h"

#include "tools/Manifest.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QtTest>

namespace {

// Chooses which checker everyFileHasTheTabledFormat runs on a row.
enum class Kind { Bitmap, Icon, Cursor, Wave };
// Which colours a bitmap's pixels may use. Any skips the colour test.
enum class ColourRule { Any, InkOnStage, InkOnWhite };

// Colours in the 0x00RRGGBB form ArtFileHeaders returns palette entries in.
constexpr quint32 ink = 0x413139;
constexpr quint32 stage = 0x6A6A62;
constexpr quint32 white = 0xFFFFFF;
constexpr quint32 black = 0x000000;
constexpr quint32 orange = 0xFF8442;
constexpr quint32 red = 0xFF0000;

using Palette = QList<quint32>;

struct Expected {
    QString program;
    QString name;
    Kind kind = Kind::Bitmap;
    int width = 0;
    int height = 0;
    int bits = 0;
    // For bitmaps this is compared with coloursUsed, and 0 means no table at 24 bpp. For icons and
    // cursors it is compared with the table size ReadInfo reads.
    int paletteEntries = 0;
    Palette palette; // exact palette where the format fixes it
    ColourRule rule = ColourRule::Any;
    // -1 for files that are not cursors; the hot spot is only checked for cursors.
    int hotX = -1;
    int hotY = -1;
};

// The formats both programs' art must have, written out here independently of the manifests.
QList<Expected> Table()
{
    // The order matters, because palettes are compared entry by entry.
    const Palette stagePalette{ink, stage, black};
    QList<Expected> table{
        {"pet", "face.bmp", Kind::Bitmap, 140, 170, 8, 255, {}, ColourRule::Any, -1, -1},
        {"pet", "quibblon.ico", Kind::Icon, 32, 32, 8, 256, {}, ColourRule::Any, -1, -1},
        {"pet", "small_up.bmp", Kind::Bitmap, 10, 10, 8, 256, {}, ColourRule::Any, -1, -1},
        {"pet", "small_down.bmp", Kind::Bitmap, 10, 10, 8, 256, {}, ColourRule::Any, -1, -1},
        {"pet", "button_up.bmp", Kind::Bitmap, 16, 16, 8, 256, {}, ColourRule::Any, -1, -1},
        {"pet", "button_down.bmp", Kind::Bitmap, 16, 16, 8, 256, {}, ColourRule::Any, -1, -1},
        {"pet", "nibbet_right.bmp", Kind::Bitmap, 36, 52, 8, 3, stagePalette, ColourRule::InkOnStage, -1, -1},
        {"pet", "nibbet_left.bmp", Kind::Bitmap, 36, 52, 8, 3, stagePalette, ColourRule::InkOnStage, -1, -1},
        {"pet", "fat_left.bmp", Kind::Bitmap, 50, 52, 4, 3, stagePalette, ColourRule::InkOnStage, -1, -1},
        {"pet", "fat_right.bmp", Kind::Bitmap, 50, 52, 4, 3, stagePalette, ColourRule::InkOnStage, -1, -1},
        {"pet", "gun.bmp", Kind::Bitmap, 60, 52, 4, 3, stagePalette, ColourRule::InkOnStage, -1, -1},
        {"pet", "glove.bmp", Kind::Bitmap, 33, 15, 4, 3, stagePalette, ColourRule::InkOnStage, -1, -1},
        {"pet", "candy.bmp", Kind::Bitmap, 17, 24, 4, 3, stagePalette, ColourRule::InkOnStage, -1, -1},
        {"pet", "poop.bmp", Kind::Bitmap, 17, 17, 8, 3, stagePalette, ColourRule::InkOnStage, -1, -1},
        {"pet", "scratch.bmp", Kind::Bitmap, 46, 62, 4, 3, {ink, white, black}, ColourRule::InkOnWhite, -1, -1},
        {"pet", "zibble.bmp", Kind::Bitmap, 45, 77, 4, 4, {orange, red, white, black}, ColourRule::Any, -1, -1},
        {"pet", "click.cur", Kind::Cursor, 32, 32, 1, 2, {}, ColourRule::Any, 3, 0},
        {"pet", "click.wav", Kind::Wave, 0, 0, 16, 0, {}, ColourRule::Any, -1, -1},
        {"game", "background.bmp", Kind::Bitmap, 494, 430, 24, 0, {}, ColourRule::Any, -1, -1},
        {"game", "bonkadoo.ico", Kind::Icon, 32, 32, 8, 256, {}, ColourRule::Any, -1, -1},
        {"game", "mallet.cur", Kind::Cursor, 32, 32, 8, 256, {}, ColourRule::Any, 0, 0},
    };
    // Zero-padded to two digits, so i = 7 gives target07.ico.
    for (int i = 1; i <= 16; ++i)
        table.append({"game", QString("target%1.ico").arg(i, 2, 10, QChar('0')), Kind::Icon, 32, 32, 8, 256, {},
                      ColourRule::Any, -1, -1});
    return table;
}

QByteArray Resource(const QString& program, const QString& name)
{
    // An empty array stands for a file that could not be opened, and the tests treat it as a
    // failure.
    QFile file(":/" + program + "/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray BuildFile(const QString& path)
{
    QFile file(QStringLiteral(ART_DIR) + "/" + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Six hex digits after '#', zero-padded: ink gives "#413139".
QString Hex(quint32 colour) { return QString("#%1").arg(colour, 6, 16, QChar('0')); }

} // namespace

Q_DECLARE_METATYPE(Expected)

class GeneratedArtTest : public QObject {
    Q_OBJECT

private slots:
    void everyFileIsEmbeddedAsTheBuildWroteIt_data() { TableData(); }
    void everyFileIsEmbeddedAsTheBuildWroteIt();
    void everyFileHasTheTabledFormat_data() { TableData(); }
    void everyFileHasTheTabledFormat();
    void stagePicturesUseOnlyInkAndStageColour_data() { TableData(); }
    void stagePicturesUseOnlyInkAndStageColour();
    void manifestsListExactlyTheTabledFiles();
    void sixteenTargetsAllDiffer();
    void noPictureIsAPlaceholder_data();
    void noPictureIsAPlaceholder();
    void contactSheetIsWritten();

private:
    static void TableData();
    static void CheckBitmap(const Expected& expected, const QByteArray& data);
    static void CheckIconOrCursor(const Expected& expected, const QByteArray& data);
    static void CheckWave(const QByteArray& data);
};

// One row per tabled file, tagged "program/name", so a failure names the file.
void GeneratedArtTest::TableData()
{
    QTest::addColumn<Expected>("expected");
    for (const Expected& expected : Table())
        QTest::newRow(qPrintable(expected.program + "/" + expected.name)) << expected;
}

void GeneratedArtTest::everyFileIsEmbeddedAsTheBuildWroteIt()
{
    // Linking the art library is all a program does to reach its files as :/pet/... and :/game/...
    QFETCH(Expected, expected);
    const QByteArray embedded = Resource(expected.program, expected.name);
    QVERIFY2(!embedded.isEmpty(), "missing from the resources");
    // The embedded copy and the build's file must match byte for byte.
    QCOMPARE(embedded, BuildFile(expected.program + "/" + expected.name));
}

void GeneratedArtTest::CheckBitmap(const Expected& expected, const QByteArray& data)
{
    const ArtFileHeaders::BitmapFile file = ArtFileHeaders::ReadBitmap(data);
    QVERIFY(file.signatureOk);
    QCOMPARE(file.fileSize, quint32(data.size()));
    QCOMPARE(file.info.headerSize, 40u);
    QCOMPARE(file.info.width, expected.width);
    QCOMPARE(file.info.height, expected.height); // positive: bottom-up rows
    QCOMPARE(int(file.info.bitsPerPixel), expected.bits);
    QCOMPARE(file.info.compression, 0u);
    QCOMPARE(int(file.info.coloursUsed), expected.paletteEntries);
    QCOMPARE(file.pixelOffset, quint32(file.info.pixelOffset));
    // The file must end right after the padded pixel rows of the tabled size.
    QCOMPARE(data.size(), file.info.pixelOffset
                              + ArtFileHeaders::RowStride(expected.width, expected.bits) * expected.height);
    // Qt must also be able to decode the file at the tabled size.
    const QImage image = QImage::fromData(data, "BMP");
    QCOMPARE(image.size(), QSize(expected.width, expected.height));
}

void GeneratedArtTest::CheckIconOrCursor(const Expected& expected, const QByteArray& data)
{
    const bool cursor = expected.kind == Kind::Cursor;
    const ArtFileHeaders::IconFile file = ArtFileHeaders::ReadIcon(data);
    QCOMPARE(file.reserved, 0);
    QCOMPARE(file.type, cursor ? 2 : 1);
    QCOMPARE(file.count, 1);
    QCOMPARE(file.width, expected.width);
    QCOMPARE(file.height, expected.height);
    QCOMPARE(file.imageOffset, 22u);
    QCOMPARE(file.resourceSize, quint32(data.size()) - 22);
    QCOMPARE(file.info.width, expected.width);
    // The info header's height covers the XOR image and the mask, so it is twice the tabled
    // height.
    QCOMPARE(file.info.height, expected.height * 2);
    QCOMPARE(int(file.info.bitsPerPixel), expected.bits);
    QCOMPARE(file.info.compression, 0u);
    // ReadInfo turns a coloursUsed of 0 into 2^bpp, so the 1 bpp cursor expects 2 entries and the
    // 8 bpp files 256.
    QCOMPARE(int(file.info.palette.size()), expected.paletteEntries);
    // The file ends exactly where the padded 1-bit mask rows end.
    QCOMPARE(data.size(), file.andMaskOffset + ArtFileHeaders::RowStride(expected.width, 1) * expected.height);
    if (cursor) {
        QCOMPARE(int(file.planesOrHotX), expected.hotX);
        QCOMPARE(int(file.bitsOrHotY), expected.hotY);
        // The hot spot must fall on a pixel the mask does not let through.
        QVERIFY2(!ArtFileHeaders::MaskedAt(data, file, expected.hotX, expected.hotY),
                 "the hot spot lies on the drawn pointer");
    }
    int masked = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            masked += ArtFileHeaders::MaskedAt(data, file, x, y) ? 1 : 0;
    // The mask must be neither all clear nor all set.
    QVERIFY2(masked > 0, "the mask lets the background through somewhere");
    QVERIFY2(masked < expected.width * expected.height, "something is drawn");
    const QImage image = QImage::fromData(data, cursor ? "CUR" : "ICO");
    QCOMPARE(image.size(), QSize(expected.width, expected.height));
}

void GeneratedArtTest::CheckWave(const QByteArray& data)
{
    QVERIFY(data.startsWith("RIFF"));
    QCOMPARE(data.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(ArtFileHeaders::U16(data, 20), 1u);  // PCM
    QCOMPARE(ArtFileHeaders::U16(data, 22), 1u);  // mono
    QCOMPARE(ArtFileHeaders::U16(data, 34), 16u); // bits per sample
    QCOMPARE(data.mid(36, 4), QByteArray("data"));
    const quint32 rate = ArtFileHeaders::U32(data, 24);
    // The data chunk's byte count halved, for 2-byte samples. The file must end right after them.
    const int samples = int(ArtFileHeaders::U32(data, 40) / 2);
    QCOMPARE(data.size(), 44 + samples * 2);
    int silent = 0;
    // Counts zero samples back from the last one, stopping at the first non-zero sample or the
    // start.
    while (silent < samples && ArtFileHeaders::U16(data, 44 + (samples - 1 - silent) * 2) == 0)
        ++silent;
    // rate/5 samples is 200 ms; at 22050 Hz that is 4410 samples.
    QVERIFY2(silent >= int(rate) / 5, "ends in at least 200 ms of silence");
    QVERIFY2(silent < samples, "there is a click before the silence");
}

void GeneratedArtTest::everyFileHasTheTabledFormat()
{
    QFETCH(Expected, expected);
    const QByteArray data = Resource(expected.program, expected.name);
    QVERIFY(!data.isEmpty());
    switch (expected.kind) {
    case Kind::Bitmap: CheckBitmap(expected, data); break;
    case Kind::Icon:
    case Kind::Cursor: CheckIconOrCursor(expected, data); break;
    case Kind::Wave: CheckWave(data); break;
    }
    // Only bitmap rows have an exact palette in the table, so reading the file as a bitmap fits
    // every row that reaches this check.
    if (!expected.palette.isEmpty()) {
        const ArtFileHeaders::BitmapFile file = ArtFileHeaders::ReadBitmap(data);
        QCOMPARE(Palette(file.info.palette.begin(), file.info.palette.end()), expected.palette);
    }
}

void GeneratedArtTest::stagePicturesUseOnlyInkAndStageColour()
{
    QFETCH(Expected, expected);
    // Rows with ColourRule::Any are not checked for colours.
    if (expected.rule == ColourRule::Any)
        return;
    const QByteArray data = Resource(expected.program, expected.name);
    const ArtFileHeaders::BitmapInfo info = ArtFileHeaders::ReadBitmap(data).info;
    // Black padding entries in the palette pass only while no pixel uses them, since the check
    // runs over the pixels, not the table.
    const QSet<quint32> allowed = expected.rule == ColourRule::InkOnStage ? QSet<quint32>{ink, stage}
                                                                          : QSet<quint32>{ink, white};
    QSet<quint32> used;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            used.insert(info.palette[std::size_t(ArtFileHeaders::IndexAt(data, info, x, y))]);
    for (quint32 colour : used)
        QVERIFY2(allowed.contains(colour), qPrintable("uses " + Hex(colour)));
    // A picture drawn entirely in the background colour would otherwise pass.
    QVERIFY2(used.contains(ink), "something is drawn in ink");
}

void GeneratedArtTest::manifestsListExactlyTheTabledFiles()
{
    QSet<QString> tabled;
    for (const Expected& expected : Table())
        tabled.insert(expected.program + "/" + expected.name);
    QSet<QString> listed;
    // Each program name is paired with its manifest's path, and the entries are collected as
    // "program/name" like the table's.
    for (const auto& [program, manifest] : {std::pair{"pet", PET_MANIFEST}, std::pair{"game", GAME_MANIFEST}})
        for (const ManifestEntry& entry : Manifest::Load(manifest))
            listed.insert(QString(program) + "/" + QString::fromStdString(entry.name));
    // Set equality fails on a file missing from either side.
    QCOMPARE(listed, tabled);
}

void GeneratedArtTest::sixteenTargetsAllDiffer()
{
    QSet<QByteArray> seen;
    for (int i = 1; i <= 16; ++i) {
        const QString name = QString("target%1.ico").arg(i, 2, 10, QChar('0'));
        const QImage image = QImage::fromData(Resource("game", name), "ICO").convertToFormat(QImage::Format_ARGB32);
        // Decoded ARGB pixels are compared, not file bytes, so two targets that differ only in
        // encoding still count as repeats.
        const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        QVERIFY2(!seen.contains(pixels), qPrintable(name + " repeats an earlier target"));
        seen.insert(pixels);
    }
}

void GeneratedArtTest::noPictureIsAPlaceholder_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("pet") << "pet";
    QTest::newRow("game") << "game";
}

void GeneratedArtTest::noPictureIsAPlaceholder()
{
    // The build stands in for missing sources so work in progress still runs; that must not ship.
    QFETCH(QString, program);
    // The list file must exist; after trimming, an empty list passes.
    QFile list(QStringLiteral(ART_DIR) + "/" + program + "/placeholders.txt");
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QString missing = QString::fromUtf8(list.readAll()).trimmed();
    QVERIFY2(missing.isEmpty(), qPrintable("placeholders in use: " + missing.split('\n').join(", ")));
}

void GeneratedArtTest::contactSheetIsWritten()
{
    const QImage sheet(QStringLiteral(ART_DIR) + "/contact-sheet.png");
    QVERIFY(!sheet.isNull());
    // The sheet must be at least five times 494 wide, which is background.bmp's tabled width.
    QVERIFY(sheet.width() >= 494 * 5);
}

QTEST_GUILESS_MAIN(GeneratedArtTest)
#include "tst_generatedart.moc"
