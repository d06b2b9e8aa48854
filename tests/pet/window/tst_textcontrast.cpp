#include "tests/pet/support/PetWindowFixture.h"
#include "pet/stage/qt/SpeakLabel.h"
#include "pet/stage/qt/StageScene.h"
#include "pet/stage/qt/SceneBubble.h"
#include "pet/stage/qt/SceneWord.h"
#include "tests/common/TextContrast.h"
#include "pet/about/qt/frmAbout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <map>

namespace {

// Every text of `window` that shows, with its worst contrast, by object name.
std::map<QString, double> ShownTexts(QWidget& window)
{
    std::map<QString, double> contrasts;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (TextContrast::HasText(*control) && control->isVisible())
            contrasts[control->objectName()] = TextContrast::Worst(window, *control);
    }
    return contrasts;
}

void VerifyReadable(const std::map<QString, double>& contrasts)
{
    for (const auto& [name, contrast] : contrasts)
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 reads at %2:1").arg(name).arg(contrast)));
}

} // namespace

// Every text of the pet program stays readable under a light and a dark colour scheme: at least
// 4.5:1 against the pixels behind it, where the scheme gives the background. The stage's texts
// are drawn in the art's two fixed colours, the same under every scheme.
class TextContrastTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QApplication::setPalette(TextContrast::Light()); }
    void cleanup() { QApplication::setPalette(TextContrast::Light()); }

    void aboutBoxTextsAreReadable_data()
    {
        TextContrast::SchemeRows();
    }
    void aboutBoxTextsAreReadable()
    {
        QFETCH(QPalette, palette);
        TextContrast::Apply(palette);
        frmAbout box;
        box.setLinkOpener([](const QString&) {});
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Reveal the hidden extras: the YES button, then the picture and the joke.
        auto* patch = box.findChild<QWidget*>(QStringLiteral("picHidden"));
        QVERIFY(patch != nullptr);
        QTest::mouseClick(patch, Qt::LeftButton);
        QTest::mouseClick(patch, Qt::LeftButton);

        // Kept for a look: the box in the scheme, extras revealed.
        box.grab().save(QStringLiteral(PET_WINDOW_GRAB_DIR "/about-%1.png")
                            .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
        std::map<QString, double> contrasts = ShownTexts(box);
        for (const char* name : {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer", "lblZibble", "cmdOK",
                                 "btnHidden", "lblLink(0)", "lblLink(3)"})
            QVERIFY2(contrasts.count(QString::fromLatin1(name)) == 1, name);

        // A link held down shows in its pressed colour.
        auto* link = box.findChild<QWidget*>(QStringLiteral("lblLink(1)"));
        QTest::mousePress(link, Qt::LeftButton, {}, QPoint(4, 4));
        contrasts[QStringLiteral("lblLink(1) pressed")] = TextContrast::Worst(box, *link);
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(4, 4));
        VerifyReadable(contrasts);
    }

    void hoorayBoxIsReadable_data() { aboutBoxTextsAreReadable_data(); }
    void hoorayBoxIsReadable()
    {
        QFETCH(QPalette, palette);
        TextContrast::Apply(palette);
        frmAbout box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* patch = box.findChild<QWidget*>(QStringLiteral("picHidden"));
        QTest::mouseClick(patch, Qt::LeftButton);
        std::map<QString, double> contrasts;
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            auto* hooray = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (hooray == nullptr)
                return;
            if (!QTest::qWaitForWindowExposed(hooray))
                return;
            for (QWidget* control : hooray->findChildren<QWidget*>()) {
                if (TextContrast::HasText(*control) && control->isVisible())
                    contrasts[hooray->text() + QLatin1Char(' ') + control->metaObject()->className()]
                        = TextContrast::Worst(*hooray, *control);
            }
            seen = true;
            hooray->accept();
        });
        QTest::mouseClick(box.findChild<QAbstractButton*>(QStringLiteral("btnHidden")), Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(contrasts.size(), std::size_t(2)); // "HOORAY" and the OK button
        VerifyReadable(contrasts);
    }

    // The speech and the word BIF are ink on the stage colour whatever the scheme: the art's
    // two-tone look, 2.2:1, the same under both schemes.
    void stageTextsKeepTheArtsColours()
    {
        std::vector<double> speech;
        std::vector<double> bif;
        for (const QPalette& palette : {TextContrast::Light(), TextContrast::Dark()}) {
            QApplication::setPalette(palette);
            PetWindowFixture pet;
            QVERIFY(pet.Start());
            frmMain& w = *pet.window;
            w.Timer1.stop();
            w.Timer2.stop();
            w.Stage().SetSpeakText("HELLO");
            w.Stage().Show(sim::Stage::Control::Bubble);
            w.Stage().Show(sim::Stage::Control::Bif);
            // Both are drawn by the stage rather than being widgets of their own.
            const QPoint stage = w.Stage().picBox->mapTo(&w, QPoint(0, 0));
            const QRect speechPlace(stage + w.Stage().picBubble->pos() + w.Stage().lblSpeak->pos(), w.Stage().lblSpeak->size());
            const QRect bifPlace(stage + w.Stage().lblBIF->pos(), w.Stage().lblBIF->size());
            speech.push_back(TextContrast::Worst(w, speechPlace, [&](bool shown) {
                w.Stage().SetSpeakText(shown ? "HELLO" : "");
            }));
            bif.push_back(TextContrast::Worst(w, bifPlace, [&](bool shown) { w.Stage().lblBIF->setVisible(shown); }));
        }
        QCOMPARE(speech[0], speech[1]);
        QCOMPARE(bif[0], bif[1]);
        QVERIFY2(speech[0] > 2.2 && bif[0] > 2.2, qPrintable(QStringLiteral("%1 %2").arg(speech[0]).arg(bif[0])));
    }
};

QTEST_MAIN(TextContrastTest)
#include "tst_textcontrast.moc"
