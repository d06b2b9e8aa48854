/*
 * Extracts the resources of the built Bonkadoo.exe once with windres into a .res file in a
 * temporary folder, then checks them in separate test functions against the art files they were
 * made from. initTestCase fills resources, and every later function looks resources up in it by
 * type and numeric name through Find, so it must run first. Outside CI a missing executable skips
 * the test; in CI there is no skip, so the steps below report the failure. Icon and cursor groups
 * are followed to their image through the resource id in the group's first entry.
 */
#include "tests/windows/ResourceFile.h"
#include "tests/windows/VersionInfo.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The standard Win32 resource type numbers.
constexpr int kRtCursor = 1;
constexpr int kRtBitmap = 2;
constexpr int kRtIcon = 3;
constexpr int kRtGroupCursor = 12;
constexpr int kRtGroupIcon = 14;
constexpr int kRtVersion = 16;
constexpr int kRtManifest = 24;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString ArtFile(const QString& name)
{
    return QStringLiteral(GAME_ART "/") + name;
}

// The one image of an icon or cursor file, as a resource holds it.
QByteArray OnlyImage(const QByteArray& file)
{
    // An icon or cursor file starts with a 6-byte header and then 16-byte entries; in the first
    // entry, offset 8 holds the image's size and offset 12 its place in the file. E.g. an entry
    // giving size 744 at offset 22 yields bytes 22 to 765.
    return file.mid(ResourceFile::U32(file, 6 + 12), ResourceFile::U32(file, 6 + 8));
}

} // namespace

// Bonkadoo.exe carries what Windows shows of it (the version block, the program icon) and the
// art compiler's pictures unchanged: the background, the sixteen targets and the mallet cursor
// with its hot spot; and the manifest that gives its buttons Windows' own look.
class GameExeResourcesTest : public QObject {
    Q_OBJECT

    QTemporaryDir work;
    // Filled once by initTestCase; left empty when the .res file cannot be read or parsed.
    std::vector<ResourceFile::Resource> resources;

    const ResourceFile::Resource* Find(int type, int name) const { return ResourceFile::Find(resources, type, name); }

private slots:
    void initTestCase()
    {
        QVERIFY(work.isValid());
        if (!QFileInfo::exists(QStringLiteral(GAME_EXE)) && qEnvironmentVariable("CI") != QStringLiteral("true"))
            QSKIP("Bonkadoo.exe is not built (scripts/build-windows)");
        const QString res = work.filePath(QStringLiteral("Bonkadoo.res"));
        QProcess windres;
        // -J coff reads the executable as the input and -O res writes a binary .res file that
        // ResourceFile can parse.
        windres.start(QStringLiteral(WINDRES), {QStringLiteral("-J"), QStringLiteral("coff"), QStringLiteral("-i"),
                                                 QStringLiteral(GAME_EXE), QStringLiteral("-O"), QStringLiteral("res"),
                                                 res});
        QVERIFY(windres.waitForFinished(30000));
        QCOMPARE(windres.exitCode(), 0);
        // A parse failure turns into an empty list, which the next check reports.
        resources = ResourceFile::Parse(ReadAll(res)).value_or(std::vector<ResourceFile::Resource>{});
        QVERIFY2(!resources.empty(), "no resources read from Bonkadoo.exe");
    }

    void theVersionBlockNamesTheGameAndItsVersion()
    {
        const ResourceFile::Resource* version = Find(kRtVersion, 1);
        QVERIFY2(version != nullptr, "no version resource 1");
        const std::optional<VersionInfo> info = VersionInfo::Parse(version->data);
        QVERIFY(info.has_value());
        QCOMPARE(VersionInfo::Dotted(info->fileVersionMs, info->fileVersionLs), QStringLiteral("1.0.0.0"));
        QCOMPARE(VersionInfo::Dotted(info->productVersionMs, info->productVersionLs), QStringLiteral("1.0.0.0"));
        QCOMPARE(info->strings.value(QStringLiteral("FileVersion")), QStringLiteral("1.00"));
        QCOMPARE(info->strings.value(QStringLiteral("ProductVersion")), QStringLiteral("1.00"));
        QCOMPARE(info->strings.value(QStringLiteral("ProductName")), QStringLiteral("Bonkadoo"));
        QCOMPARE(info->strings.value(QStringLiteral("InternalName")), QStringLiteral("Bonkadoo"));
        QCOMPARE(info->strings.value(QStringLiteral("OriginalFilename")), QStringLiteral("Bonkadoo.exe"));
    }

    void eachIconGroupHoldsItsIconFile_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("iconFile");
        QTest::newRow("program icon") << 1 << QStringLiteral("bonkadoo.ico");
        // E.g. target 7 gives the row Image7, group 207 and "target07.ico", the number padded to
        // two digits with zeros.
        for (int target = 1; target <= 16; ++target)
            QTest::newRow(qPrintable(QStringLiteral("Image%1").arg(target)))
                << 200 + target << QStringLiteral("target%1.ico").arg(target, 2, 10, QLatin1Char('0'));
    }
    void eachIconGroupHoldsItsIconFile()
    {
        QFETCH(int, group);
        QFETCH(QString, iconFile);
        const ResourceFile::Resource* entry = Find(kRtGroupIcon, group);
        QVERIFY2(entry != nullptr, "no such icon group");
        // Offset 4 of a group resource holds its image count.
        QCOMPARE(ResourceFile::U16(entry->data, 4), quint16(1)); // one image
        // A group resource's entries are 14 bytes and end, at offset 12, with the 16-bit id of the
        // icon resource instead of the file's 32-bit offset.
        const ResourceFile::Resource* image = Find(kRtIcon, ResourceFile::U16(entry->data, 6 + 12));
        QVERIFY2(image != nullptr, "the group's image is missing");
        QCOMPARE(image->data, OnlyImage(ReadAll(ArtFile(iconFile))));
    }

    void theBackgroundIsTheBitmapFileWithoutItsFileHeader()
    {
        const ResourceFile::Resource* background = Find(kRtBitmap, 101);
        QVERIFY2(background != nullptr, "no bitmap 101");
        const QByteArray file = ReadAll(ArtFile(QStringLiteral("background.bmp")));
        // A .bmp file begins with a 14-byte file header that a bitmap resource leaves out, so the
        // resource must equal the rest of the file.
        QVERIFY(file.size() > 14);
        QCOMPARE(background->data, file.mid(14));
    }

    void theMalletStrikesWithItsTopLeftCorner()
    {
        const ResourceFile::Resource* group = Find(kRtGroupCursor, 301);
        QVERIFY2(group != nullptr, "no cursor group 301");
        const ResourceFile::Resource* cursor = Find(kRtCursor, ResourceFile::U16(group->data, 6 + 12));
        QVERIFY2(cursor != nullptr, "the group's cursor is missing");
        // A cursor resource begins with its hot spot as two 16-bit values; the image bytes follow,
        // the same as in the .cur file, hence mid(4).
        QCOMPARE(ResourceFile::U16(cursor->data, 0), quint16(0)); // hot spot x
        QCOMPARE(ResourceFile::U16(cursor->data, 2), quint16(0)); // hot spot y
        QCOMPARE(cursor->data.mid(4), OnlyImage(ReadAll(ArtFile(QStringLiteral("mallet.cur")))));
    }

    void theManifestAsksForTodaysCommonControlsAndNoElevation()
    {
        const ResourceFile::Resource* manifest = Find(kRtManifest, 1);
        QVERIFY2(manifest != nullptr, "no manifest 1");
        // A plain substring test, so the attributes must appear in exactly this order and spacing.
        QVERIFY(manifest->data.contains("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""));
        QVERIFY(manifest->data.contains("level=\"asInvoker\""));
    }
};

QTEST_GUILESS_MAIN(GameExeResourcesTest)
#include "tst_gameexeresources.moc"
