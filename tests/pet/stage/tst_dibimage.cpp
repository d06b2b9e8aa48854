#include "pet/stage/qt/DibImage.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString FirstDifference(const QImage& ours, const QImage& qts)
{
    if (ours.size() != qts.size())
        return QStringLiteral("size %1x%2, Qt %3x%4").arg(ours.width()).arg(ours.height()).arg(qts.width()).arg(qts.height());
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb a = ours.pixel(x, y);
            const QRgb b = qts.pixel(x, y);
            // Where both are see-through the colour underneath does not show.
            if (a != b && !(qAlpha(a) == 0 && qAlpha(b) == 0))
                return QStringLiteral("(%1, %2) is %3, Qt reads %4").arg(x).arg(y).arg(a, 8, 16).arg(b, 8, 16);
        }
    }
    return {};
}

// A one-pixel 8-bit bitmap whose header promises 256 palette colours in a file that ends after
// its one row: the palette would run far past the end.
QByteArray PaletteRunningPastTheEnd()
{
    QByteArray file(58, '\0');
    const auto put = [&file](int at, quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file[at + i] = static_cast<char>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, 58, 4);   // file size
    put(10, 54, 4);  // pixels right after the info header
    put(14, 40, 4);  // info header size
    put(18, 1, 4);   // width
    put(22, 1, 4);   // height
    put(26, 1, 2);   // planes
    put(28, 8, 2);   // bits a pixel
    put(46, 256, 4); // palette colours
    file[54] = static_cast<char>(200);
    return file;
}

} // namespace

// The pet's own reader of its art gives every picture, icon and cursor exactly as Qt reads them.
class DibImageTest : public QObject {
    Q_OBJECT

private slots:
    void everyArtFileReadsAsQtReadsIt_data()
    {
        QTest::addColumn<QString>("path");
        const QDir art(QStringLiteral(":/pet"));
        const QStringList files = art.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.ico"), QStringLiteral("*.cur")});
        if (files.isEmpty())
            QSKIP("this build has no art");
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << art.filePath(file);
    }
    void everyArtFileReadsAsQtReadsIt()
    {
        QFETCH(QString, path);
        const bool bitmap = path.endsWith(QLatin1String(".bmp"));
        const QByteArray file = Bytes(path);
        const QImage ours = bitmap ? DibImage::ReadBitmap(file) : DibImage::ReadIcon(file);
        QVERIFY(!ours.isNull());
        const QImage qts = QImage(path).convertToFormat(bitmap ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        const QString difference = FirstDifference(ours, qts);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void aFileOfAnotherKindGivesNoImage_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("just some text that is long enough to look like a header at all, truly");
        QByteArray truncated = Bytes(QStringLiteral(":/pet/face.bmp"));
        truncated.chop(truncated.size() / 2);
        QTest::newRow("a bitmap cut short") << truncated;
        QByteArray compressed = Bytes(QStringLiteral(":/pet/face.bmp"));
        if (compressed.size() > 34)
            compressed[30] = 1; // run-length encoded
        QTest::newRow("a compressed bitmap") << compressed;
        QByteArray icon = Bytes(QStringLiteral(":/pet/quibblon.ico"));
        icon.chop(20);
        QTest::newRow("an icon without its whole mask") << icon;
        QTest::newRow("a palette running past the end") << PaletteRunningPastTheEnd();
    }
    void aFileOfAnotherKindGivesNoImage()
    {
        QFETCH(QByteArray, file);
        QVERIFY(DibImage::ReadBitmap(file).isNull());
        QVERIFY(DibImage::ReadIcon(file).isNull());
    }
};

QTEST_MAIN(DibImageTest)
#include "tst_dibimage.moc"
