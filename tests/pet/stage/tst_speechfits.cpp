/*
 * Each phrase is set on a fresh SpeakLabel and its measured size is checked against the bubble's
 * bounds. The label's width is checked against the pixel font's text width plus the label's
 * margins. A painted label is scanned pixel by pixel, so that only the stage colour and ink
 * appear. No state is shared: each test makes its own label.
 */
#include "pet/stage/qt/StageColours.h"
#include "pet/stage/qt/PixelFont.h"
#include "pet/stage/qt/SpeakLabel.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

// Every phrase the pet can say fits its 69 x 14 px bubble: the label is at most 64 x 10 px.
class SpeechFitsTest : public QObject {
    Q_OBJECT

private slots:
    void everyPhraseFitsTheBubble_data()
    {
        QTest::addColumn<QString>("phrase");
        for (const char* phrase : {"YES", "HOORAY", "TEE HEE", "TRULY", "GET OFF MY LAND", "SHOOT THE MAC-10", "DIE",
                                   "NOT HAPPY", "JE SUIS HUNGER", "JE SUIS FATTY", "THE POOP STINKS"})
            QTest::newRow(phrase) << QString::fromLatin1(phrase);
    }
    void everyPhraseFitsTheBubble()
    {
        QFETCH(QString, phrase);
        SpeakLabel label;
        label.SetText(phrase);
        QVERIFY2(label.width() <= 64, qPrintable(QString::number(label.width())));
        QVERIFY2(label.height() <= 10, qPrintable(QString::number(label.height())));
        // The outline the rules draw around it, from (1, 1) to (width + 5, height + 4), stays inside.
        QVERIFY(label.width() + 5 <= 69);
        QVERIFY(label.height() + 4 <= 14);
        // Spaces pass without a glyph; any other character the font lacks fails, with that
        // character as the message.
        for (QChar character : phrase)
            QVERIFY2(character == QLatin1Char(' ') || PixelFont::HasGlyph(character), qPrintable(QString(character)));
    }

    void theLabelSizesItselfToItsText()
    {
        SpeakLabel label;
        label.SetText(QStringLiteral("DIE"));
        const int shortWidth = label.width();
        label.SetText(QStringLiteral("THE POOP STINKS"));
        // A second SetText must resize the label: a width kept from "DIE" would fail here.
        QVERIFY(label.width() > shortWidth);
        QCOMPARE(label.width(), SpeakLabel::kLeftMargin + PixelFont::TextWidth(QStringLiteral("THE POOP STINKS"))
                                    + SpeakLabel::kRightMargin);
    }

    void theTextIsInkOnTheStageColourAndStaysInsideTheLabel()
    {
        SpeakLabel label;
        label.SetText(QStringLiteral("SHOOT THE MAC-10"));
        QImage image(label.size(), QImage::Format_RGB32);
        // Red is neither stage nor ink, so any pixel the label leaves unpainted fails the colour
        // check below.
        image.fill(Qt::red);
        QPainter painter(&image);
        // Offsetting by minus the label's position draws it at the image's origin, so the image
        // covers exactly the label.
        label.Paint(painter, -label.pos());
        painter.end();
        int inkPixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                QVERIFY(colour == StageColours::Stage || colour == StageColours::Ink);
                inkPixels += colour == StageColours::Ink ? 1 : 0;
            }
        }
        // A count above zero shows that text was drawn, not only the stage colour.
        QVERIFY(inkPixels > 40);
    }
};

QTEST_MAIN(SpeechFitsTest)
#include "tst_speechfits.moc"
