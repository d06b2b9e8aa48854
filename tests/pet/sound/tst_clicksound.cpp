/*
 * Tests where the click sound file is found and how a click chooses what to play.
 * ClickSoundFile::Find returns the first existing click.wav, and Candidates lists each existing
 * one in lookup order. ClickSoundChoice::Play tries the candidates in order through a Player's
 * callbacks, then falls back to the default sound and finally the bell. init works out the
 * program-relative paths and creates the data folder, and cleanup restores the working directory
 * and removes what was written, so no test sees another's files. The last two tests use the real
 * CanberraSoundPlayer and compare only beep counts, since the machine may or may not have a sound
 * device.
 */
#include "pet/sound/qt/CanberraSoundPlayer.h"
#include "pet/core/ClickSoundChoice.h"
#include "pet/sound/qt/ClickSoundFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>

namespace {

// Writes just "RIFF": the lookup tests need only the file to exist, not to hold a sound.
void WriteFile(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("RIFF");
}

// Turns a filesystem path into a QString through Qt's file-name decoding; an empty path gives an
// empty string.
QString Name(const std::filesystem::path& path)
{
    return QFile::decodeName(path.c_str());
}

QStringList Names(const std::vector<std::filesystem::path>& paths)
{
    QStringList names;
    for (const std::filesystem::path& path : paths)
        names << Name(path);
    return names;
}

// The reverse of Names, encoding each QString with Qt's file-name encoding so the choice test can
// feed made-up paths.
std::vector<std::filesystem::path> Paths(const QStringList& names)
{
    std::vector<std::filesystem::path> paths;
    for (const QString& name : names)
        paths.emplace_back(QFile::encodeName(name).toStdString());
    return paths;
}

} // namespace

// "click.wav" is looked up at every click: the current directory first, then beside the program,
// then the installed data folder found from the program's folder.
class ClickSoundTest : public QObject {
    Q_OBJECT

    QString startFolder = QDir::currentPath();
    // Set in init, because the program's folder is known only once the test application exists.
    QString besideProgram;
    // Where an installed program keeps its data: games/../share/quibblon, as installed by default.
    QString dataFolder;
    QString inDataFolder;

private slots:
    void init()
    {
        const QString programFolder = QCoreApplication::applicationDirPath();
        besideProgram = programFolder + QStringLiteral("/click.wav");
        // cleanPath folds the "..", so the path is spelled the way the lookup reports it.
        dataFolder = QDir::cleanPath(programFolder + QStringLiteral("/../share/quibblon"));
        inDataFolder = dataFolder + QStringLiteral("/click.wav");
        // The folder must exist before files are written into it; cleanup removes it again.
        QVERIFY(QDir().mkpath(dataFolder));
    }
    void cleanup()
    {
        QDir::setCurrent(startFolder);
        QFile::remove(besideProgram);
        QFile::remove(inDataFolder);
        // rmpath also removes any parent folders left empty.
        QDir().rmpath(dataFolder);
    }

    void theCurrentDirectoryComesFirst()
    {
        QTemporaryDir folder;
        WriteFile(folder.filePath(QStringLiteral("click.wav")));
        WriteFile(besideProgram);
        QDir::setCurrent(folder.path());
        // Both the current folder and the program folder hold a file, and the current folder's
        // wins; it is compared as an absolute path.
        QCOMPARE(Name(ClickSoundFile::Find()), QFileInfo(folder.filePath(QStringLiteral("click.wav"))).absoluteFilePath());
    }

    void besideTheProgramComesNext()
    {
        QTemporaryDir folder;
        WriteFile(besideProgram);
        QDir::setCurrent(folder.path());
        QCOMPARE(Name(ClickSoundFile::Find()), QFileInfo(besideProgram).absoluteFilePath());
    }

    void theInstalledDataFolderComesLast()
    {
        QTemporaryDir folder;
        WriteFile(inDataFolder);
        QDir::setCurrent(folder.path());
        // A file in the data folder is found when it is the only one; once the program folder gets
        // one too, that one wins.
        QCOMPARE(Name(ClickSoundFile::Find()), inDataFolder);
        WriteFile(besideProgram);
        QCOMPARE(Name(ClickSoundFile::Find()), QFileInfo(besideProgram).absoluteFilePath());
    }

    // A player that cannot play one file goes on to the next, so every existing file is listed.
    void everyExistingFileIsACandidateInLookupOrder()
    {
        QTemporaryDir folder;
        const QString inCurrent = QFileInfo(folder.filePath(QStringLiteral("click.wav"))).absoluteFilePath();
        WriteFile(inCurrent);
        WriteFile(besideProgram);
        WriteFile(inDataFolder);
        QDir::setCurrent(folder.path());
        QCOMPARE(Names(ClickSoundFile::Candidates()),
                 (QStringList{inCurrent, QFileInfo(besideProgram).absoluteFilePath(), inDataFolder}));
    }

    void aFolderThatIsLookedInTwiceGivesItsFileOnce()
    {
        WriteFile(besideProgram);
        // With the program folder current, the first two lookup places are the same folder, and
        // Candidates gives its file once.
        QDir::setCurrent(QCoreApplication::applicationDirPath());
        QCOMPARE(Names(ClickSoundFile::Candidates()), QStringList{QFileInfo(besideProgram).absoluteFilePath()});
    }

    // Older disks name folders in Latin-1: the current folder's bytes go to the lookup undecoded.
    void aCurrentFolderNamedInLatin1FindsItsClick()
    {
        QTemporaryDir parent;
        // The folder name is built from raw bytes rather than a QString, so Find must pass the
        // current folder's bytes on unchanged to match.
        const std::filesystem::path folder =
            std::filesystem::path(QFile::encodeName(parent.path()).toStdString()) / "caf\xE9";
        std::filesystem::create_directory(folder);
        const std::filesystem::path click = folder / "click.wav";
        std::ofstream(click) << "RIFF"; // a QString cannot name this file
        QVERIFY(std::filesystem::exists(click));
        std::filesystem::current_path(folder);
        // Compared as paths, not through Name, because this name does not survive a trip through
        // QString.
        QVERIFY(ClickSoundFile::Find() == click);
    }

    void theFileIsLookedUpAfreshAtEveryClick()
    {
        QTemporaryDir folder;
        QDir::setCurrent(folder.path());
        // With no file anywhere, Find gives an empty path; once a file is written, the next call
        // finds it, so no result is kept between clicks.
        QCOMPARE(Name(ClickSoundFile::Find()), QString());
        WriteFile(folder.filePath(QStringLiteral("click.wav")));
        QVERIFY(!Name(ClickSoundFile::Find()).isEmpty());
    }

    void anUnreadableFileIsStillListedSoTheNextPlaceIsTried()
    {
        QTemporaryDir folder;
        const QString here = folder.filePath(QStringLiteral("click.wav"));
        WriteFile(here);
        // Clearing every permission makes the file unreadable, yet it stays a candidate, followed
        // by the program folder's file.
        QFile::setPermissions(here, {});
        WriteFile(besideProgram);
        QDir::setCurrent(folder.path());
        const QStringList expected{QFileInfo(here).absoluteFilePath(), QFileInfo(besideProgram).absoluteFilePath()};
        QCOMPARE(Names(ClickSoundFile::Candidates()), expected);
    }

    // Which sound a click makes, with a sound library that can play only some files.
    void theFirstPlayableFileIsHeardElseTheDefaultSoundElseTheBell_data()
    {
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QStringList>("playable");
        QTest::addColumn<bool>("defaultSound");
        QTest::addColumn<int>("expectedSound");
        QTest::addColumn<QString>("expectedFile");
        QTest::addColumn<QStringList>("expectedTries");
        using Sound = ClickSoundChoice::Sound;
        const QString here = QStringLiteral("/cwd/click.wav");
        const QString beside = QStringLiteral("/bin/click.wav");
        // These are made-up paths: nothing is read from disk, and the callbacks alone decide what
        // plays.
        QTest::newRow("both good: the current folder's")
            << QStringList{here, beside} << QStringList{here, beside} << true << int(Sound::File) << here
            << QStringList{here};
        // Trace: here is tried and fails, then beside is tried and plays, so tries is {here,
        // beside} and playDefault is never called.
        QTest::newRow("the current folder's unplayable: the one beside the program")
            << QStringList{here, beside} << QStringList{beside} << true << int(Sound::File) << beside
            << QStringList{here, beside};
        QTest::newRow("none playable: the default sound")
            << QStringList{here, beside} << QStringList{} << true << int(Sound::DefaultSound) << QString()
            << QStringList{here, beside};
        QTest::newRow("none found: the default sound")
            << QStringList{} << QStringList{} << true << int(Sound::DefaultSound) << QString() << QStringList{};
        // No file plays and playDefault returns false, so beep is called once.
        QTest::newRow("none playable, no default sound: the bell")
            << QStringList{here} << QStringList{} << false << int(Sound::Beep) << QString() << QStringList{here};
        QTest::newRow("none found, no default sound: the bell")
            << QStringList{} << QStringList{} << false << int(Sound::Beep) << QString() << QStringList{};
    }
    void theFirstPlayableFileIsHeardElseTheDefaultSoundElseTheBell()
    {
        QFETCH(QStringList, candidates);
        QFETCH(QStringList, playable);
        QFETCH(bool, defaultSound);
        QFETCH(int, expectedSound);
        QFETCH(QString, expectedFile);
        QFETCH(QStringList, expectedTries);
        QStringList tries;
        int defaults = 0;
        int beeps = 0;
        ClickSoundChoice::Player player;
        // Records each attempt and reports success only for paths listed as playable.
        player.playFile = [&](const std::filesystem::path& file) {
            tries << Name(file);
            return playable.contains(Name(file));
        };
        player.playDefault = [&] {
            ++defaults;
            return defaultSound;
        };
        player.beep = [&] { ++beeps; };
        const ClickSoundChoice::Played played = ClickSoundChoice::Play(Paths(candidates), player);
        QCOMPARE(int(played.sound), expectedSound);
        QCOMPARE(Name(played.file), expectedFile);
        QCOMPARE(tries, expectedTries);
        // playDefault runs only when no file played, and beep only when the default sound also
        // failed.
        QCOMPARE(defaults, expectedSound == int(ClickSoundChoice::Sound::File) ? 0 : 1);
        QCOMPARE(beeps, expectedSound == int(ClickSoundChoice::Sound::Beep) ? 1 : 0);
    }

    // With the real sound library, on whatever sound device this machine has or lacks: a file
    // the library cannot play sounds exactly as no file at all.
    void anUnplayableFileSoundsLikeNoFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("junk") << QByteArray("this is no sound at all, just some words");
        // The first 30 bytes of the file named by CLICK_WAV; if it cannot be opened, ReadAll gives
        // an empty array and this row acts like "empty".
        QTest::newRow("header cut short") << ReadAll(QStringLiteral(CLICK_WAV)).left(30);
    }
    void anUnplayableFileSoundsLikeNoFile()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir folder;
        QDir::setCurrent(folder.path());
        // The beep count with no click.wav in the current folder is this machine's baseline.
        const int beepsWithoutFile = BeepsOfSixClicks();
        QFile file(folder.filePath(QStringLiteral("click.wav")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // An unplayable file must give exactly the baseline number of beeps, whatever that is
        // here.
        QCOMPARE(BeepsOfSixClicks(), beepsWithoutFile);
    }

    // Six quick clicks with the real library return, whatever the machine has for sound.
    void clicksInQuickSuccessionNeverStopTheProgram()
    {
        QTemporaryDir folder;
        QVERIFY(QFile::copy(QStringLiteral(CLICK_WAV), folder.filePath(QStringLiteral("click.wav"))));
        QDir::setCurrent(folder.path());
        const int beeps = BeepsOfSixClicks();
        // Either every click played the file or every click fell back to the bell; any count
        // between 0 and 6 fails.
        QVERIFY(beeps == 0 || beeps == 6);
    }

private:
    static QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static int BeepsOfSixClicks()
    {
        int beeps = 0;
        // The callback counts each bell; the player lives only for these six clicks.
        CanberraSoundPlayer player([&beeps] { ++beeps; });
        for (int i = 0; i < 6; ++i)
            player.PlayClick();
        return beeps;
    }
};

// Creates a QCoreApplication, which applicationDirPath needs; the simulation tests do without one.
QTEST_GUILESS_MAIN(ClickSoundTest)
#include "tst_clicksound.moc"
