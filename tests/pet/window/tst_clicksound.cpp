#include "CanberraSoundPlayer.h"
#include "ClickSoundFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void WriteFile(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("RIFF");
}

} // namespace

// "click.wav" is looked up at every click: the current directory first, then beside the program,
// then the installed data folder found from the program's folder.
class ClickSoundTest : public QObject {
    Q_OBJECT

    QString startFolder = QDir::currentPath();
    QString besideProgram;
    // Where an installed program keeps its data: games/../share/quibblon, as installed by default.
    QString dataFolder;
    QString inDataFolder;

private slots:
    void init()
    {
        const QString programFolder = QCoreApplication::applicationDirPath();
        besideProgram = programFolder + QStringLiteral("/click.wav");
        dataFolder = QDir::cleanPath(programFolder + QStringLiteral("/../share/quibblon"));
        inDataFolder = dataFolder + QStringLiteral("/click.wav");
        QVERIFY(QDir().mkpath(dataFolder));
    }
    void cleanup()
    {
        QDir::setCurrent(startFolder);
        QFile::remove(besideProgram);
        QFile::remove(inDataFolder);
        QDir().rmpath(dataFolder);
    }

    void theCurrentDirectoryComesFirst()
    {
        QTemporaryDir folder;
        WriteFile(folder.filePath(QStringLiteral("click.wav")));
        WriteFile(besideProgram);
        QDir::setCurrent(folder.path());
        QCOMPARE(ClickSoundFile::Find(), QFileInfo(folder.filePath(QStringLiteral("click.wav"))).absoluteFilePath());
    }

    void besideTheProgramComesNext()
    {
        QTemporaryDir folder;
        WriteFile(besideProgram);
        QDir::setCurrent(folder.path());
        QCOMPARE(ClickSoundFile::Find(), QFileInfo(besideProgram).absoluteFilePath());
    }

    void theInstalledDataFolderComesLast()
    {
        QTemporaryDir folder;
        WriteFile(inDataFolder);
        QDir::setCurrent(folder.path());
        QCOMPARE(ClickSoundFile::Find(), inDataFolder);
        WriteFile(besideProgram);
        QCOMPARE(ClickSoundFile::Find(), QFileInfo(besideProgram).absoluteFilePath());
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
        QCOMPARE(ClickSoundFile::Candidates(),
                 (QStringList{inCurrent, QFileInfo(besideProgram).absoluteFilePath(), inDataFolder}));
    }

    void aFolderThatIsLookedInTwiceGivesItsFileOnce()
    {
        WriteFile(besideProgram);
        QDir::setCurrent(QCoreApplication::applicationDirPath());
        QCOMPARE(ClickSoundFile::Candidates(), QStringList{QFileInfo(besideProgram).absoluteFilePath()});
    }

    void theFileIsLookedUpAfreshAtEveryClick()
    {
        QTemporaryDir folder;
        QDir::setCurrent(folder.path());
        QCOMPARE(ClickSoundFile::Find(), QString());
        WriteFile(folder.filePath(QStringLiteral("click.wav")));
        QVERIFY(!ClickSoundFile::Find().isEmpty());
    }

    // This machine may have no sound device at all: playing must still return and go on.
    void clicksInQuickSuccessionNeverStopTheProgram_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("with click.wav") << true;
        QTest::newRow("without click.wav") << false;
    }
    void clicksInQuickSuccessionNeverStopTheProgram()
    {
        QFETCH(bool, withFile);
        QTemporaryDir folder;
        if (withFile)
            QFile::copy(QStringLiteral(CLICK_WAV), folder.filePath(QStringLiteral("click.wav")));
        QDir::setCurrent(folder.path());
        int beeps = 0;
        CanberraSoundPlayer player([&beeps] { ++beeps; });
        for (int i = 0; i < 6; ++i)
            player.PlayClick();
        if (withFile)
            QCOMPARE(beeps, 0); // the file is there: never the default sound
        QVERIFY(beeps <= 6);
    }
};

QTEST_GUILESS_MAIN(ClickSoundTest)
#include "tst_clicksound.moc"
