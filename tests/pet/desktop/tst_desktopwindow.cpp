#include "tests/pet/support/FakeRandom.h"
#include "tests/pet/support/FakeSound.h"
#include "tests/pet/support/TestConfigHome.h"
#include "pet/window/qt/frmMain.h"

#include <QAction>
#include <QtTest>

#include <memory>

// The pet window on each kind of desktop: the egg's outside is transparent wherever the shape
// alone would leave it painted, and on native Wayland, where no window can keep itself on top,
// the menu does not pretend it can and the stored choice survives the run.
class DesktopWindowTest : public QObject {
    Q_OBJECT

    struct Pet {
        FakeSound sound;
        FakeRandom random;
        std::unique_ptr<frmMain> window;
        explicit Pet(DesktopPlatform::Kind desktop)
            : window(std::make_unique<frmMain>(sound, random, desktop))
        {
            window->Load();
            window->ShowCentred();
        }
    };

private slots:
    void theOutsideOfTheEggIsTransparentWhereTheShapeShowsNoDesktop_data()
    {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<bool>("transparentOutside");
        using Kind = DesktopPlatform::Kind;
        QTest::newRow("native Wayland") << int(Kind::Wayland) << true;
        QTest::newRow("XWayland") << int(Kind::XWayland) << true;
        QTest::newRow("X11: the shape does it") << int(Kind::X11) << false;
    }
    void theOutsideOfTheEggIsTransparentWhereTheShapeShowsNoDesktop()
    {
        QFETCH(int, desktop);
        QFETCH(bool, transparentOutside);
        TestConfigHome home;
        Pet pet(static_cast<DesktopPlatform::Kind>(desktop));
        QVERIFY(QTest::qWaitForWindowExposed(pet.window.get()));
        // Drawn without the window's shape: only the window's own painting decides.
        const QImage drawn = pet.window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(drawn.size(), QSize(140, 170));
        for (const QPoint corner : {QPoint(1, 1), QPoint(138, 1), QPoint(1, 168), QPoint(138, 168)})
            QCOMPARE(qAlpha(drawn.pixel(corner)), transparentOutside ? 0 : 255);
        for (const QPoint inside : {QPoint(70, 2), QPoint(70, 85), QPoint(2, 85), QPoint(137, 85)})
            QCOMPARE(qAlpha(drawn.pixel(inside)), 255);
        // The shape stays on every desktop: it is the input region on Wayland.
        QVERIFY(!pet.window->mask().contains(QPoint(1, 1)));
        QVERIFY(pet.window->mask().contains(QPoint(70, 85)));
    }

    void onNativeWaylandTheOnTopItemIsOffAndTheStoredChoiceStays_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("stored True") << QStringLiteral("True");
        QTest::newRow("stored False") << QStringLiteral("False");
    }
    void onNativeWaylandTheOnTopItemIsOffAndTheStoredChoiceStays()
    {
        QFETCH(QString, stored);
        TestConfigHome home;
        TestConfigHome::Store(stored);
        Pet pet(DesktopPlatform::Kind::Wayland);
        QVERIFY(!pet.window->mnuAlwaysOnTop->isEnabled());
        QVERIFY(!pet.window->mnuAlwaysOnTop->isChecked());
        QVERIFY(!pet.window->IsAlwaysOnTop());
        pet.window->mnuAlwaysOnTop_Click();
        QVERIFY(!pet.window->IsAlwaysOnTop());
        pet.window->close();
        QSettings settings(QStringLiteral("QUIBBLON"), QStringLiteral("QUIBBLON"));
        QCOMPARE(settings.value(QStringLiteral("Settings/Always on top")).toString(), stored);
    }

    void throughXWaylandTheStoredChoiceStillApplies()
    {
        TestConfigHome home;
        TestConfigHome::Store(QStringLiteral("True"));
        Pet pet(DesktopPlatform::Kind::XWayland);
        QVERIFY(pet.window->mnuAlwaysOnTop->isEnabled());
        QVERIFY(pet.window->mnuAlwaysOnTop->isChecked());
        QVERIFY(pet.window->IsAlwaysOnTop());
    }
};

QTEST_MAIN(DesktopWindowTest)
#include "tst_desktopwindow.moc"
