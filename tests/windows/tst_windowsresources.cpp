/*
 * Checks each program's resources, taken either by compiling its resource script with windres or,
 * for a row whose script ends in .exe, from the built program through ProgramResources. The test
 * functions are data-driven over the programs, share the columns that AddProgramColumns adds, and
 * call SkipAMissingProgram before Compile. The version test compares every string in the block as
 * a sorted list of name=value pairs. The icon test follows icon group 1 to its one image and to
 * the .ico file's bytes. The DPI test parses manifest 1 with DpiSettings.
 */
#include "tests/windows/ProgramResources.h"
#include "tests/windows/ResourceFile.h"
#include "tests/windows/VersionInfo.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

constexpr int kRtIcon = 3;
constexpr int kRtGroupIcon = 14;
constexpr int kRtVersion = 16;
constexpr int kRtManifest = 24;
constexpr int kProgramManifest = 1; // the manifest Windows reads when it starts the program

using DpiSettingTexts = QMap<QString, QString>;

// The DPI settings a manifest declares, by name ("dpiAware", "dpiAwareness"): only those in the
// namespace and place where Windows looks for them count, as Windows ignores any others.
DpiSettingTexts DpiSettings(const QByteArray& manifest)
{
    const QString assembly = QStringLiteral("urn:schemas-microsoft-com:asm.v1");
    const QString v3 = QStringLiteral("urn:schemas-microsoft-com:asm.v3");
    const QMap<QString, QString> settingNamespaces{
        {QStringLiteral("dpiAware"), QStringLiteral("http://schemas.microsoft.com/SMI/2005/WindowsSettings")},
        {QStringLiteral("dpiAwareness"), QStringLiteral("http://schemas.microsoft.com/SMI/2016/WindowsSettings")}};
    // A setting counts only as a child of assembly (asm.v1), application and windowsSettings
    // (asm.v3), each element written as "namespace|localName".
    const QStringList settingsPath{assembly + QStringLiteral("|assembly"), v3 + QStringLiteral("|application"),
                                   v3 + QStringLiteral("|windowsSettings")};
    DpiSettingTexts settings;
    QStringList path;
    QXmlStreamReader xml(manifest);
    // path holds an entry for each open element from the root down: a start tag pushes one, an end
    // tag pops one.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            path.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        // Tested before this element is pushed, so it holds only for direct children of
        // windowsSettings whose namespace is the one mapped to their name; e.g. dpiAware counts
        // only in the 2005 namespace.
        const bool setting = path == settingsPath && settingNamespaces.value(name) == xml.namespaceUri();
        path.append(xml.namespaceUri().toString() + QLatin1Char('|') + name);
        if (setting) {
            // readElementText reads through the element's end tag, so that EndElement never
            // reaches the loop, and the entry pushed above is popped here instead.
            settings.insert(name, xml.readElementText().trimmed());
            path.removeLast();
        }
    }
    if (xml.hasError())
        qWarning().noquote() << "the manifest does not parse:" << xml.errorString();
    // A parse error discards whatever was found before it and yields an empty map.
    return xml.hasError() ? DpiSettingTexts{} : settings;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each program's resource script compiles with the Windows resource compiler and carries the
// version block and the icon (icon 30001 in icon group 1) that Windows shows for the program.
class WindowsResourcesTest : public QObject {
    Q_OBJECT

    QTemporaryDir work;

    // Compiles the script to a .res file and reads its resources back; for a built program, reads
    // the resources the program carries.
    std::vector<ResourceFile::Resource> Compile(const QString& script, const QString& iconFolder)
    {
        // A built program's own resources are read as they are; iconFolder is not used then.
        if (script.endsWith(QStringLiteral(".exe")))
            return ProgramResources::Parse(ReadAll(script)).value_or(std::vector<ResourceFile::Resource>{});
        // The C preprocessor runs with RC_INVOKED defined, and -I lets the script's icon file
        // names resolve in the icon folder.
        const QString res = work.filePath(QFileInfo(script).completeBaseName() + QStringLiteral(".res"));
        QProcess windres;
        windres.start(QStringLiteral(WINDRES),
                      QStringList{QStringLiteral("--preprocessor=cpp"), QStringLiteral("--preprocessor-arg=-xc"),
                                  QStringLiteral("--preprocessor-arg=-DRC_INVOKED"), QStringLiteral("-I"), iconFolder,
                                  QStringLiteral("-O"), QStringLiteral("res"), script, res});
        // A timeout, a crash or a nonzero exit gives an empty list, which each caller reports as a
        // script that did not compile.
        if (!windres.waitForFinished(30000) || windres.exitStatus() != QProcess::NormalExit
            || windres.exitCode() != 0) {
            qWarning().noquote() << windres.readAllStandardError() << windres.errorString();
            return {};
        }
        return ResourceFile::Parse(ReadAll(res)).value_or(std::vector<ResourceFile::Resource>{});
    }

    // The Windows program is built by scripts/build-windows; in CI it must be there.
    static void SkipAMissingProgram(const QString& script)
    {
        // Only rows for a built program are checked for a missing file.
        if (script.endsWith(QStringLiteral(".exe")) && !QFileInfo::exists(script)
            && qEnvironmentVariable("CI") != QStringLiteral("true"))
            QSKIP(qPrintable(QFileInfo(script).fileName() + QStringLiteral(" is not built (scripts/build-windows)")));
    }

    static void AddProgramColumns()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("iconFolder");
        QTest::addColumn<QString>("iconFile");
    }

private slots:
    void initTestCase() { QVERIFY(work.isValid()); }

    void theVersionBlockNamesTheProgramAndItsVersion_data()
    {
        AddProgramColumns();
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("strings"); // name=value pairs, every one the block holds
        const QString quibblon = QStringLiteral("QUIBBLON");
        QTest::newRow("Quibblon") << QStringLiteral(PET_RC) << QStringLiteral(PET_ICON_FOLDER)
                                  << QStringLiteral(PET_ICO) << QStringLiteral("1.4.0.3")
                                  << QStringList{"Comments=" + quibblon, "FileDescription=" + quibblon,
                                                 "FileVersion=1.04.0003", "InternalName=" + quibblon,
                                                 "OriginalFilename=QUIBBLON.exe", "ProductName=" + quibblon,
                                                 "ProductVersion=1.04.0003"};
        // The built program must carry the same block as its script; its iconFolder is empty
        // because nothing is compiled.
        QTest::newRow("QUIBBLON.exe") << QStringLiteral(PET_EXE) << QString() << QStringLiteral(PET_ICO)
                                      << QStringLiteral("1.4.0.3")
                                      << QStringList{"Comments=" + quibblon, "FileDescription=" + quibblon,
                                                     "FileVersion=1.04.0003", "InternalName=" + quibblon,
                                                     "OriginalFilename=QUIBBLON.exe", "ProductName=" + quibblon,
                                                     "ProductVersion=1.04.0003"};
        QTest::newRow("Bonkadoo") << QStringLiteral(GAME_RC) << QStringLiteral(GAME_ICON_FOLDER)
                                  << QStringLiteral(GAME_ICO) << QStringLiteral("1.0.0.0")
                                  << QStringList{"FileVersion=1.00", "InternalName=Bonkadoo",
                                                 "OriginalFilename=Bonkadoo.exe", "ProductName=Bonkadoo",
                                                 "ProductVersion=1.00"};
    }
    void theVersionBlockNamesTheProgramAndItsVersion()
    {
        QFETCH(QString, script);
        QFETCH(QString, iconFolder);
        QFETCH(QString, version);
        QFETCH(QStringList, strings);
        SkipAMissingProgram(script);
        const auto resources = Compile(script, iconFolder);
        QVERIFY2(!resources.empty(), "the script did not compile");
        const ResourceFile::Resource* versionResource = ResourceFile::Find(resources, kRtVersion, 1);
        QVERIFY2(versionResource != nullptr, "no version resource 1");
        QCOMPARE(versionResource->language, quint16(0x409));
        const std::optional<VersionInfo> info = VersionInfo::Parse(versionResource->data);
        QVERIFY2(info.has_value(), "the version block does not parse");
        // The fixed signature that opens the block's fixed file information.
        QCOMPARE(info->signature, 0xFEEF04BDu);
        QCOMPARE(VersionInfo::Dotted(info->fileVersionMs, info->fileVersionLs), version);
        QCOMPARE(VersionInfo::Dotted(info->productVersionMs, info->productVersionLs), version);
        QCOMPARE(info->fileType, 1u); // an application
        // The key is the language 0409 followed by code page 04B0 (1200, UTF-16); the translation
        // below holds the same pair with its halves swapped, 0x04B00409.
        QCOMPARE(info->stringTable, QStringLiteral("040904B0"));
        QStringList found;
        for (auto it = info->strings.cbegin(); it != info->strings.cend(); ++it)
            found.append(it.key() + QLatin1Char('=') + it.value());
        // The expected pairs are sorted, so the check passes only if the block's strings are read
        // out in that same sorted order.
        strings.sort();
        QCOMPARE(found, strings);
        QCOMPARE(info->translations, QList<quint32>{0x04B00409u}); // US English, Unicode
    }

    void iconGroupOneHoldsTheProgramIconAsIcon30001_data()
    {
        AddProgramColumns();
        QTest::newRow("Quibblon") << QStringLiteral(PET_RC) << QStringLiteral(PET_ICON_FOLDER)
                                  << QStringLiteral(PET_ICO);
        QTest::newRow("QUIBBLON.exe") << QStringLiteral(PET_EXE) << QString() << QStringLiteral(PET_ICO);
        QTest::newRow("Bonkadoo") << QStringLiteral(GAME_RC) << QStringLiteral(GAME_ICON_FOLDER)
                                  << QStringLiteral(GAME_ICO);
    }
    void iconGroupOneHoldsTheProgramIconAsIcon30001()
    {
        QFETCH(QString, script);
        QFETCH(QString, iconFolder);
        QFETCH(QString, iconFile);
        SkipAMissingProgram(script);
        const auto resources = Compile(script, iconFolder);
        QVERIFY2(!resources.empty(), "the script did not compile");
        const ResourceFile::Resource* group = ResourceFile::Find(resources, kRtGroupIcon, 1);
        QVERIFY2(group != nullptr, "no icon group 1");
        // One image makes a group of 20 bytes: the 6-byte header and one 14-byte entry.
        QCOMPARE(group->data.size(), 6 + 14);
        QCOMPARE(ResourceFile::U16(group->data, 2), quint16(1)); // icons, not cursors
        QCOMPARE(ResourceFile::U16(group->data, 4), quint16(1)); // one image
        // The entry's width and height bytes: a 32 by 32 image.
        QCOMPARE(quint8(group->data[6]), quint8(32));
        QCOMPARE(quint8(group->data[7]), quint8(32));
        QCOMPARE(ResourceFile::U16(group->data, 6 + 12), quint16(30001));

        const ResourceFile::Resource* image = ResourceFile::Find(resources, kRtIcon, 30001);
        QVERIFY2(image != nullptr, "no icon 30001");
        // The size the group's entry records at offset 8 must match the image resource it names.
        QCOMPARE(quint32(image->data.size()), ResourceFile::U32(group->data, 6 + 8));
        // The very image of the program's icon file.
        const QByteArray ico = ReadAll(iconFile);
        // 22 bytes is the 6-byte header plus one 16-byte entry, the least a file with one image
        // needs.
        QVERIFY(ico.size() > 22);
        QCOMPARE(image->data, ico.mid(ResourceFile::U32(ico, 6 + 12), ResourceFile::U32(ico, 6 + 8)));
        // Exactly one icon image in the whole set, so there is no icon besides 30001.
        QCOMPARE(std::count_if(resources.begin(), resources.end(),
                               [](const ResourceFile::Resource& r) { return r.type == kRtIcon; }),
                 1);
    }

    void theProgramsDeclareTheDpiAwarenessTheyAreBuiltFor_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<DpiSettingTexts>("settings");
        // The pet scales itself per monitor (Windows 10 and later) or to the system's DPI (older
        // ones); the game is the fixed form it always was, which Windows stretches.
        QTest::newRow("QUIBBLON.exe") << QStringLiteral(PET_EXE)
                                      << DpiSettingTexts{{QStringLiteral("dpiAware"), QStringLiteral("true")},
                                                         {QStringLiteral("dpiAwareness"),
                                                          QStringLiteral("PerMonitorV2, PerMonitor")}};
        // An empty map: the game's manifest must declare neither setting.
        QTest::newRow("Bonkadoo.exe") << QStringLiteral(GAME_EXE) << DpiSettingTexts{};
    }
    void theProgramsDeclareTheDpiAwarenessTheyAreBuiltFor()
    {
        QFETCH(QString, program);
        QFETCH(DpiSettingTexts, settings);
        SkipAMissingProgram(program);
        const auto resources = Compile(program, QString());
        QVERIFY2(!resources.empty(), "no resources read from the program");
        const ResourceFile::Resource* manifest = ResourceFile::Find(resources, kRtManifest, kProgramManifest);
        QVERIFY2(manifest != nullptr, "no manifest 1");
        // The maps must match in keys and in values, each value compared after trimming.
        QCOMPARE(DpiSettings(manifest->data), settings);
    }
};

QTEST_GUILESS_MAIN(WindowsResourcesTest)
#include "tst_windowsresources.moc"
