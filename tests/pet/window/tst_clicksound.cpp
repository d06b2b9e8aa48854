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

// "click.wav" is looked up at every click: the current directory first, then beside the program.
class ClickSoundTest : public QObject {
    Q_OBJECT

    QString startFolder = QDir::currentPath();
    QString besideProgram;

private slots:
    void init() { besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/click.wav"); }
    void cleanup()
    {
        QDir::setCurrent(startFolder);
        QFile::remove(besideProgram);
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
