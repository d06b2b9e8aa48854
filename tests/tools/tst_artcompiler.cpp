/*
 * Runs ArtCompiler against temporary source and output folders with small manifests given as text.
 * The tests check which pictures come from XPM sources, which from registered recipes, and which
 * fall back to placeholders listed in placeholders.txt. The three ART_RECIPE pictures are
 * registered by this test and found by name. drawn is a real source, twice clashes with an XPM of
 * the same name, and oversized has the wrong size. Each test builds its own compiler and folders,
 * so nothing carries over between tests.
 */
#include "tools/ArtCompiler.h"
#include "tools/ArtError.h"
#include "tools/ArtRecipe.h"
#include "tools/FileIo.h"
#include "tools/Manifest.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// Recipes registered by this test, as the build registers the art folders' recipes.
ART_RECIPE(drawn)
{
    ArtImage img(2, 2);
    // Pixel (0,1), the third value in row-major order, is the second colour, which the first test
    // reads back.
    img.pixels = {0xFF413139u, 0xFF6A6A62u, 0xFF6A6A62u, 0xFF413139u};
    return img;
}

ART_RECIPE(twice)
{
    return ArtImage(2, 2);
}

ART_RECIPE(oversized)
{
    // Three pixels wide, while its manifest entry asks for 2x2.
    ArtImage img(3, 2);
    img.pixels.assign(6, 0xFF000000u);
    return img;
}

class ArtCompilerTest : public QObject {
    Q_OBJECT

private slots:
    void xpmSourceAndRecipeBothBecomeFiles();
    void missingSourceGetsAMarkedPlaceholderOfTheRightFormat();
    void sourceOfTheWrongSizeIsRefused();
    void xpmAndRecipeForOnePictureAreRefused();
    void recipesOfAnotherFolderAreNotUsed();

private:
    static void WriteSource(const QString& dir, const QString& name, const std::string& text)
    {
        FileIo::WriteText((dir + "/" + name).toStdString(), text);
    }
    static std::vector<ManifestEntry> Entries(const std::string& text) { return Manifest::Parse(text, "m"); }
    static QString Read(const QString& path)
    {
        return QString::fromStdString(FileIo::ReadText(path.toStdString()));
    }
};

void ArtCompilerTest::xpmSourceAndRecipeBothBecomeFiles()
{
    QTemporaryDir sources;
    QTemporaryDir output;
    // In the XPM header, "2 1 2 1" means width 2, height 1, two colours, one character per pixel.
    // The single row "ab" makes pixel 1 #6A6A62.
    WriteSource(sources.path(), "dot.xpm", R"("2 1 2 1", "a c #413139", "b c #6A6A62", "ab")");
    // With an empty second argument the recipes registered here are used; the last test shows that
    // "game" hides them.
    ArtCompiler compiler(sources.path().toStdString(), "", output.path().toStdString());
    const auto placeholders = compiler.CompileAll(Entries("dot.bmp 2x1 bmp4 palette=3\ndrawn.bmp 2x2 bmp8 palette=3\n"));
    QVERIFY(placeholders.empty());
    // placeholders.txt is written even when no placeholder was needed.
    QCOMPARE(Read(output.path() + "/placeholders.txt"), QString());
    const QImage dot(output.path() + "/dot.bmp");
    QCOMPARE(dot.size(), QSize(2, 1));
    QCOMPARE(dot.pixel(1, 0) & 0xFFFFFF, 0x6A6A62u);
    const QImage drawn(output.path() + "/drawn.bmp");
    QCOMPARE(drawn.pixel(0, 1) & 0xFFFFFF, 0x6A6A62u);
}

void ArtCompilerTest::missingSourceGetsAMarkedPlaceholderOfTheRightFormat()
{
    QTemporaryDir sources;
    QTemporaryDir output;
    ArtCompiler compiler(sources.path().toStdString(), "", output.path().toStdString());
    const auto placeholders = compiler.CompileAll(Entries("gone.bmp 17x24 bmp4 palette=3 colours=413139,6A6A62,000000\n"
                                                          "lost.cur 32x32 cur1 hotspot=3,0\n"));
    // Placeholders come back in manifest order and are written one per line, each ending in a
    // newline.
    QCOMPARE(placeholders, (std::vector<std::string>{"gone.bmp", "lost.cur"}));
    QCOMPARE(Read(output.path() + "/placeholders.txt"), QString("gone.bmp\nlost.cur\n"));
    // A placeholder takes its manifest entry's size.
    QCOMPARE(QImage(output.path() + "/gone.bmp").size(), QSize(17, 24));
    QCOMPARE(QImage(output.path() + "/lost.cur").size(), QSize(32, 32));
}

void ArtCompilerTest::sourceOfTheWrongSizeIsRefused()
{
    QTemporaryDir sources;
    QTemporaryDir output;
    ArtCompiler compiler(sources.path().toStdString(), "", output.path().toStdString());
    // The 3x2 recipe against a 2x2 entry makes the whole compile throw.
    QVERIFY_THROWS_EXCEPTION(ArtError, compiler.CompileAll(Entries("oversized.bmp 2x2 bmp8 palette=3\n")));
}

void ArtCompilerTest::xpmAndRecipeForOnePictureAreRefused()
{
    QTemporaryDir sources;
    QTemporaryDir output;
    WriteSource(sources.path(), "twice.xpm", R"("2 2 1 1", "a c #000000", "aa", "aa")");
    ArtCompiler compiler(sources.path().toStdString(), "", output.path().toStdString());
    // Both twice.xpm and the twice recipe exist for one picture, which must throw.
    QVERIFY_THROWS_EXCEPTION(ArtError, compiler.CompileAll(Entries("twice.bmp 2x2 bmp8 palette=3\n")));
}

void ArtCompilerTest::recipesOfAnotherFolderAreNotUsed()
{
    QTemporaryDir sources;
    QTemporaryDir output;
    ArtCompiler compiler(sources.path().toStdString(), "game", output.path().toStdString());
    // Under "game" the drawn recipe is not used, so drawn.bmp falls back to a placeholder.
    const auto placeholders = compiler.CompileAll(Entries("drawn.bmp 2x2 bmp8 palette=3\n"));
    QCOMPARE(placeholders, std::vector<std::string>{"drawn.bmp"});
}

QTEST_GUILESS_MAIN(ArtCompilerTest)
#include "tst_artcompiler.moc"
