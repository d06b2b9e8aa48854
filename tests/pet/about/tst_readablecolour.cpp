/*
 * Tests ReadableColour with Qt's test framework: ContrastRatio against known colour pairs, Against
 * leaving a readable colour alone, and Against moving an unreadable one only until it passes. Each
 * data function feeds rows through QFETCH to the test of the same name. The moving cases recheck
 * results with ContrastRatio and RelativeLuminance, so all three must agree on one luminance
 * measure.
 */
#include "pet/about/qt/ReadableColour.h"

#include <QtTest>

// Link colours stay as designed where they read well and shift only as far as they must.
class ReadableColourTest : public QObject {
    Q_OBJECT

private slots:
    void contrastFollowsTheGuidelinesFormula_data()
    {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(Qt::blue) << QColor(Qt::blue) << 1.0;
        // The expected ratios fit (lighter luminance + 0.05) / (darker + 0.05): red's luminance
        // 0.2126 gives 1.05 / 0.2626 ≈ 4.0, and blue's 0.0722 gives 1.05 / 0.1222 ≈ 8.59.
        QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.59;
        QTest::newRow("red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 4.0;
        QTest::newRow("stage ink on stage") << QColor(65, 49, 57) << QColor(106, 106, 98) << 2.24;
    }
    void contrastFollowsTheGuidelinesFormula()
    {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        // The expectations are rounded, so a tolerance of 0.01 is allowed; a failure prints the
        // ratio actually computed.
        QVERIFY2(qAbs(ReadableColour::ContrastRatio(first, second) - ratio) < 0.01,
                 qPrintable(QString::number(ReadableColour::ContrastRatio(first, second))));
        QCOMPARE(ReadableColour::ContrastRatio(first, second), ReadableColour::ContrastRatio(second, first));
    }

    void aColourThatReadsWellStaysAsDesigned()
    {
        QCOMPARE(ReadableColour::Against(QColor(0, 0, 255), QColor(239, 239, 239)), QColor(0, 0, 255));
    }

    void aColourThatDoesNotReadShiftsJustFarEnough_data()
    {
        QTest::addColumn<QColor>("wanted");
        QTest::addColumn<QColor>("background");
        QTest::newRow("blue on a dark window") << QColor(0, 0, 255) << QColor(0x2b, 0x2b, 0x2b);
        QTest::newRow("red on a dark window") << QColor(255, 0, 0) << QColor(0x2b, 0x2b, 0x2b);
        QTest::newRow("red on a light window") << QColor(255, 0, 0) << QColor(239, 239, 239);
        QTest::newRow("blue on black") << QColor(0, 0, 255) << QColor(Qt::black);
    }
    void aColourThatDoesNotReadShiftsJustFarEnough()
    {
        QFETCH(QColor, wanted);
        QFETCH(QColor, background);
        const QColor readable = ReadableColour::Against(wanted, background);
        // With no third argument, the result must reach at least 4.5.
        QVERIFY(ReadableColour::ContrastRatio(readable, background) >= 4.5);
        // Its strongest channel is still the wanted one's: blue stays blue, red stays red.
        const auto strongest = [](const QColor& c) {
            // Ties go to red, then green, so a pure colour's index is its only non-zero channel.
            return c.red() >= c.green() && c.red() >= c.blue() ? 0 : c.green() >= c.blue() ? 1 : 2;
        };
        QCOMPARE(strongest(readable), strongest(wanted));
        // One step less would not do.
        const QColor lessWhite = QColor(qMax(0, readable.red() - 2), qMax(0, readable.green() - 2), qMax(0, readable.blue() - 2));
        const QColor lessBlack = QColor(qMin(255, readable.red() + 2), qMin(255, readable.green() + 2), qMin(255, readable.blue() + 2));
        // A result lighter than the wanted colour was moved toward white, so taking 2 off each
        // channel steps back; otherwise adding 2 does. Either step must fall under 4.6, showing
        // the result stops near the 4.5 limit rather than far past it.
        const bool lighter = ReadableColour::RelativeLuminance(readable) > ReadableColour::RelativeLuminance(wanted);
        QVERIFY(ReadableColour::ContrastRatio(lighter ? lessWhite : lessBlack, background) < 4.6);
    }

    void aMidGreyGetsTheBetterEnd()
    {
        const QColor grey(118, 118, 118);
        const QColor readable = ReadableColour::Against(QColor(0, 0, 255), grey, 7.0);
        // Grey 118 has a luminance of about 0.181, which gives about 4.5 against white and 4.6
        // against black. Neither reaches 7.0, and the test expects black, the end with the higher
        // ratio.
        QCOMPARE(readable, QColor(Qt::black));
    }
};

QTEST_GUILESS_MAIN(ReadableColourTest)
#include "tst_readablecolour.moc"
