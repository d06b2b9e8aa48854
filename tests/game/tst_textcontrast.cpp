#include "tests/game/fakes/FakeClock.h"
#include "tests/game/fakes/ScriptedRandomSource.h"
#include "tests/common/TextContrast.h"
#include "game/window/qt/frmMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

// Every word the game shows stays readable under a light and a dark colour scheme: at least
// 4.5:1 against the pixels behind it. The captions on the art's cream panel keep dark text
// whatever the scheme; the buttons follow the scheme.
class TestTextContrast : public QObject {
    Q_OBJECT

private slots:
    void everyShownTextIsReadable_data()
    {
        TextContrast::SchemeRows();
    }
    void everyShownTextIsReadable()
    {
        QFETCH(QPalette, palette);
        TextContrast::Apply(palette);
        FakeClock clock{36000.25};
        ScriptedRandomSource random;
        frmMain window{clock, random};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Kept for a look: the window in the scheme.
        window.grab().save(QStringLiteral("game-%1.png")
                               .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
        int measured = 0;
        for (QWidget* control : window.findChildren<QWidget*>()) {
            const bool text = qobject_cast<QLabel*>(control) != nullptr || qobject_cast<QAbstractButton*>(control) != nullptr;
            // Controls below the client area are never seen.
            if (!text || !control->isVisible() || !window.rect().contains(control->geometry()))
                continue;
            if (qobject_cast<QLabel*>(control) != nullptr && qobject_cast<QLabel*>(control)->text().isEmpty())
                continue;
            const double contrast = TextContrast::Worst(window, *control);
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 reads at %2:1").arg(control->objectName()).arg(contrast)));
            ++measured;
        }
        // The two captions, the two numbers and the two buttons.
        QCOMPARE(measured, 6);
        QApplication::setPalette(TextContrast::Light());
    }
};

QTEST_MAIN(TestTextContrast)
#include "tst_textcontrast.moc"
