/*
 * Installs the build once into a fresh temporary prefix, then inspects the installed tree by
 * running outside tools on it. RunTool wraps each process and hands back its exit code and both
 * output streams. DesktopEntry turns a menu entry into a key-value map. Installed maps a relative
 * path into the prefix. initTestCase has to succeed first, because every other test reads files it
 * put there, and the prefix lasts only as long as the test object. The icon checks decode the
 * source XPM art with XpmReader and compare each installed PNG with it pixel by pixel.
 */
#include "tools/XpmReader.h"
#include "tools/FileIo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <set>

namespace {

const QString kPetId = QStringLiteral(PET_APP_ID);
const QString kGameId = QStringLiteral(GAME_APP_ID);
// Eight sizes for each of the two programs, so the tree holds sixteen icon files.
const QList<int> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

struct Run {
    // Stays -1 when the process did not start, timed out or crashed. A caller that requires
    // exitCode == 0 then fails and prints err.
    int exitCode = -1;
    QString out;
    QString err;
};

Run RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    Run run;
    // waitForFinished also returns false when the program could not be started, so a missing tool
    // lands here. Its error string names the cause.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        run.err = program + QStringLiteral(": ") + process.errorString();
        return run;
    }
    run.exitCode = process.exitCode();
    // Both streams are read only after the process has ended, so all of a tool's output is
    // collected in one piece.
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The key=value lines of a desktop entry's main group.
QMap<QString, QString> DesktopEntry(const QString& path)
{
    QMap<QString, QString> entry;
    QFile file(path);
    // An unreadable file gives an empty map. Every later value() lookup then yields an empty
    // string, and the comparisons against it fail.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A group header such as [Desktop Entry] has no '=' and is skipped, and so is a line that
        // starts with '='. Keys from every group land in one map, and a repeated key keeps its
        // last value. Example: "Exec=Bonkadoo" gives key "Exec" and value "Bonkadoo".
        if (equals > 0)
            entry.insert(line.left(equals), line.mid(equals + 1));
    }
    return entry;
}

} // namespace

// `cmake --install` into an empty prefix lays out both programs as desktop software: exactly the
// expected files, menu entries and metadata that their validators accept, manual pages that
// render cleanly, and icons at every size that are the art itself, enlarged without blur.
class InstallTreeTest : public QObject {
    Q_OBJECT

    QTemporaryDir prefix;

    // Paths inside the temporary prefix. The folder and everything installed in it are removed
    // when the test object is destroyed.
    QString Installed(const QString& relative) const { return prefix.filePath(relative); }

private slots:
    void initTestCase()
    {
        // If this setup fails, QtTest runs none of the test functions, so no later failure can
        // come from a missing install.
        QVERIFY(prefix.isValid());
        const Run install = RunTool(QStringLiteral(CMAKE_COMMAND),
                                    {QStringLiteral("--install"), QStringLiteral(BUILD_DIR), QStringLiteral("--prefix"),
                                     prefix.path()});
        QVERIFY2(install.exitCode == 0, qPrintable(install.err));
    }

    void theTreeHoldsExactlyTheExpectedFiles()
    {
        // 11 fixed files. The loop below adds the 16 icons, for 27 in all.
        QStringList expected = {
            QStringLiteral("games/Quibblon"),
            QStringLiteral("games/Bonkadoo"),
            QStringLiteral("share/quibblon/click.wav"),
            QStringLiteral("share/applications/%1.desktop").arg(kPetId),
            QStringLiteral("share/applications/%1.desktop").arg(kGameId),
            QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kPetId),
            QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kGameId),
            QStringLiteral("share/man/man6/Quibblon.6.gz"),
            QStringLiteral("share/man/man6/Bonkadoo.6.gz"),
            QStringLiteral("share/doc/quibblon-bonkadoo/copyright"),
            QStringLiteral("share/doc/quibblon-bonkadoo/changelog.gz"),
        };
        for (int size : kIconSizes)
            for (const QString& id : {kPetId, kGameId})
                expected.append(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id));
        // Both lists are sorted, so the order in which the directory is walked does not matter.
        // QCOMPARE then points at the first name that differs.
        expected.sort();

        QStringList found;
        // Hidden files are included, so a stray dotfile fails the test. QDir::Files leaves folders
        // out, so an empty folder does not count.
        QDirIterator files(prefix.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            found.append(QDir(prefix.path()).relativeFilePath(files.next()));
        found.sort();
        QCOMPARE(found, expected);
        QVERIFY(QFileInfo(Installed(QStringLiteral("games/Quibblon"))).isExecutable());
        QVERIFY(QFileInfo(Installed(QStringLiteral("games/Bonkadoo"))).isExecutable());
    }

    // A search path in a program makes the loader look there before the system's folders; an
    // empty entry in it means the folder the program was started from, where anyone may have put
    // a library of the same name.
    void theProgramsNameNoLibrarySearchPath_data()
    {
        QTest::addColumn<QString>("program");
        // Both the built and the installed binary are checked, so the rule holds before and after
        // the install step.
        QTest::newRow("pet, built") << QStringLiteral(BUILD_DIR "/pet/window/Quibblon");
        QTest::newRow("game, built") << QStringLiteral(BUILD_DIR "/game/Bonkadoo");
        QTest::newRow("pet, installed") << Installed(QStringLiteral("games/Quibblon"));
        QTest::newRow("game, installed") << Installed(QStringLiteral("games/Bonkadoo"));
    }

    void theProgramsNameNoLibrarySearchPath()
    {
        QFETCH(QString, program);
        const Run dynamic = RunTool(QStringLiteral("readelf"), {QStringLiteral("--dynamic"), program});
        QVERIFY2(dynamic.exitCode == 0, qPrintable(dynamic.err));
        // Requiring a NEEDED entry proves readelf really printed a dynamic section. Without it,
        // empty output would pass the two negative checks below.
        QVERIFY2(dynamic.out.contains(QStringLiteral("(NEEDED)")), qPrintable(dynamic.out));
        QVERIFY2(!dynamic.out.contains(QStringLiteral("RPATH")), qPrintable(dynamic.out));
        QVERIFY2(!dynamic.out.contains(QStringLiteral("RUNPATH")), qPrintable(dynamic.out));
    }

    void theMenuEntriesPassTheValidatorAndNameTheProgram_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("category");
        QTest::newRow("Quibblon") << kPetId << QStringLiteral("Quibblon") << QStringLiteral("Amusement");
        QTest::newRow("Bonkadoo") << kGameId << QStringLiteral("Bonkadoo") << QStringLiteral("ArcadeGame");
    }
    void theMenuEntriesPassTheValidatorAndNameTheProgram()
    {
        QFETCH(QString, id);
        QFETCH(QString, program);
        QFETCH(QString, category);
        const QString path = Installed(QStringLiteral("share/applications/%1.desktop").arg(id));
        const Run validate = RunTool(QStringLiteral("desktop-file-validate"), {path});
        // Any output at all from the validator, even a hint, fails the test, not just a nonzero
        // exit.
        QVERIFY2(validate.exitCode == 0 && validate.out.isEmpty() && validate.err.isEmpty(),
                 qPrintable(validate.out + validate.err));

        const QMap<QString, QString> entry = DesktopEntry(path);
        QCOMPARE(entry.value(QStringLiteral("Exec")), program);
        QCOMPARE(entry.value(QStringLiteral("Icon")), id);
        QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), id);
        QCOMPARE(entry.value(QStringLiteral("Name")), program);
        QVERIFY(!entry.value(QStringLiteral("Comment")).isEmpty());
        // Categories is a ';'-separated list. Splitting it lets the category sit anywhere in it,
        // and a trailing ';' only adds an empty item.
        QVERIFY(entry.value(QStringLiteral("Categories")).split(QLatin1Char(';')).contains(category));
    }

    void thePetsEntrySaysItIsADesktopPet()
    {
        const QMap<QString, QString> entry = DesktopEntry(Installed(QStringLiteral("share/applications/%1.desktop").arg(kPetId)));
        QVERIFY(entry.value(QStringLiteral("Keywords")).contains(QStringLiteral("desktop pet"), Qt::CaseInsensitive));
        QVERIFY(entry.value(QStringLiteral("Comment")).contains(QStringLiteral("desktop pet"), Qt::CaseInsensitive));
    }

    void theMetadataPassesTheValidator_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("version");
        QTest::newRow("Quibblon") << kPetId << QStringLiteral("1.4.3");
        QTest::newRow("Bonkadoo") << kGameId << QStringLiteral("1.0");
    }
    void theMetadataPassesTheValidator()
    {
        QFETCH(QString, id);
        QFETCH(QString, version);
        const QString path = Installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id));
        // --no-net keeps the validator from checking addresses over the network. --no-color keeps
        // colour codes out of the report, so the pattern below can match at line starts.
        const Run validate = RunTool(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                                                      QStringLiteral("--no-color"), path});
        const QString report = validate.out + validate.err;
        QVERIFY2(validate.exitCode == 0, qPrintable(report));
        // MultilineOption lets ^ match at each line. Any line starting with "E: " or "W: " counts
        // as a problem, while other report lines pass.
        static const QRegularExpression problem(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption);
        QVERIFY2(!problem.match(report).hasMatch(), qPrintable(report));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(file.readAll());
        // These are exact substring checks, so the attribute order and spacing in the file must
        // match them as written.
        QVERIFY(xml.contains(QStringLiteral("<id>%1</id>").arg(id)));
        QVERIFY(xml.contains(QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(id)));
        QVERIFY(xml.contains(QStringLiteral("<release version=\"%1\"").arg(version)));
        QVERIFY(xml.contains(QStringLiteral("<project_license>MIT</project_license>")));
    }

    // The screenshot the metadata names is kept with the sources, to be published at that address.
    void theMetadatasScreenshotIsKeptWithTheSources_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("folder");
        QTest::newRow("Quibblon") << kPetId << QStringLiteral(PROJECT_SOURCE "/pet/package/screenshots");
        QTest::newRow("Bonkadoo") << kGameId << QStringLiteral(PROJECT_SOURCE "/game/package/screenshots");
    }
    void theMetadatasScreenshotIsKeptWithTheSources()
    {
        QFETCH(QString, id);
        QFETCH(QString, folder);
        QFile file(Installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Captures the file name after the last '/' of an https image address ending in .png. Only
        // the first such image in the file is checked.
        static const QRegularExpression image(QStringLiteral("<image>https://[^<]*/([^/<]+\\.png)</image>"));
        const QRegularExpressionMatch match = image.match(QString::fromUtf8(file.readAll()));
        QVERIFY2(match.hasMatch(), "no screenshot image");
        // The name is looked up in the source tree's screenshot folder, not in the installed
        // prefix.
        const QImage screenshot(folder + QLatin1Char('/') + match.captured(1));
        QVERIFY2(!screenshot.isNull(), qPrintable(match.captured(1)));
        QVERIFY(screenshot.width() >= 400 && screenshot.height() >= 300);
    }

    void theManualPagesRenderWithoutWarnings_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("Quibblon") << QStringLiteral("share/man/man6/Quibblon.6.gz");
        QTest::newRow("Bonkadoo") << QStringLiteral("share/man/man6/Bonkadoo.6.gz");
    }
    void theManualPagesRenderWithoutWarnings()
    {
        QFETCH(QString, page);
        const Run render = RunTool(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-E"),
                                                           QStringLiteral("UTF-8"), QStringLiteral("-l"),
                                                           QStringLiteral("-Tutf8"), QStringLiteral("-Z"),
                                                           Installed(page)});
        // Any text on stderr fails the test, so warnings printed with a zero exit are caught as
        // well.
        QVERIFY2(render.exitCode == 0 && render.err.isEmpty(), qPrintable(render.err));
        // The size floor rejects an empty or stub page. The text must also mention autostart.
        QVERIFY(render.out.size() > 1000);
        QVERIFY(render.out.contains(QStringLiteral("autostart")));
    }

    // Each size is one drawing enlarged by a whole number and centred: the 32 px program icon, or
    // a 24 or 16 px drawing of it where 32 px does not fit or fits less of the size.
    void theIconsAreTheArtEnlargedWithoutBlur_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("factor");
        const struct {
            int size;
            const char* drawing; // the suffix of the drawing's name: its size, or none for 32 px
            int factor;
        } steps[] = {{16, "16", 1}, {22, "16", 1}, {24, "24", 1}, {32, "", 1},
                     {48, "24", 2}, {64, "", 2},  {128, "", 4},  {256, "", 8}};
        for (const auto& step : steps) {
            QTest::addRow("Quibblon %d", step.size)
                << kPetId << QStringLiteral(PET_ART "/quibblon%1.xpm").arg(step.drawing) << step.size << step.factor;
            QTest::addRow("Bonkadoo %d", step.size)
                << kGameId << QStringLiteral(GAME_ART "/bonkadoo%1.xpm").arg(step.drawing) << step.size << step.factor;
        }
    }
    void theIconsAreTheArtEnlargedWithoutBlur()
    {
        QFETCH(QString, id);
        QFETCH(QString, drawing);
        QFETCH(int, size);
        QFETCH(int, factor);
        const QImage icon(Installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id)));
        QVERIFY2(!icon.isNull(), "the icon is missing or unreadable");
        QCOMPARE(icon.size(), QSize(size, size));
        // Converting to non-premultiplied ARGB32 makes pixel() return plain colour values, so they
        // can be compared with the art's colours.
        const QImage pixels = icon.convertToFormat(QImage::Format_ARGB32);
        const ArtImage art = XpmReader::Read(FileIo::ReadText(drawing.toStdString()), drawing.toStdString());

        // Only the art's own colours, fully opaque or fully clear: no in-between shade anywhere.
        std::set<QRgb> artColours;
        for (std::uint32_t pixel : art.pixels)
            if ((pixel >> 24) != 0)
                artColours.insert(pixel | 0xFF000000u);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = pixels.pixel(x, y);
                QVERIFY2(qAlpha(pixel) == 0 || qAlpha(pixel) == 255, qPrintable(QStringLiteral("half-clear at %1,%2").arg(x).arg(y)));
                if (qAlpha(pixel) == 255)
                    QVERIFY2(artColours.count(pixel) == 1, qPrintable(QStringLiteral("a colour not in the art at %1,%2").arg(x).arg(y)));
            }

        // Every art pixel became a factor x factor block at the centre; the margin is clear.
        const int offset = (size - art.width * factor) / 2;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const int ax = x - offset;
                const int ay = y - offset;
                const bool inside = ax >= 0 && ay >= 0 && ax < art.width * factor && ay < art.height * factor;
                // Dividing by the factor maps an icon pixel back to its art pixel. At size 256, x
                // = 100 reads art column 12. Pixels outside the block take 0, which counts as
                // clear.
                const std::uint32_t source = inside ? art.at(ax / factor, ay / factor) : 0u;
                const QRgb pixel = pixels.pixel(x, y);
                // A clear art pixel, or the margin, must be clear in the icon. Any other art pixel
                // must be its exact colour, made opaque.
                if ((source >> 24) == 0)
                    QVERIFY2(qAlpha(pixel) == 0, qPrintable(QStringLiteral("not clear at %1,%2").arg(x).arg(y)));
                else
                    QVERIFY2(pixel == (source | 0xFF000000u), qPrintable(QStringLiteral("not the art at %1,%2").arg(x).arg(y)));
            }
    }
};

// Runs with a core application object only: the test opens no windows and only reads image files.
QTEST_GUILESS_MAIN(InstallTreeTest)
#include "tst_installtree.moc"
