/*
 * Compares, control by control, the Win32 skin's box from GameLayout with the Qt skin's twips
 * rectangle from FormLayout converted to pixels. The data function builds one row per named
 * control and one per target, and the test function only compares the two QRects.
 */
#include "FormLayout.h"
#include "GameLayout.h"

#include <QtTest>

// Both skins of the game place every control where the form's layout puts it: the Win32 window's
// plain table and the Qt window's give the same pixels, control by control.
class GameWin32LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void eachControlSitsWhereTheQtWindowPutsIt_data()
    {
        QTest::addColumn<QRect>("win32");
        QTest::addColumn<QRect>("qt");
        // A GameLayout box gives left, top, width and height, the order QRect's constructor takes.
        const auto row = [](const char* name, const GameLayout::Box& box, const TwipsRect& twips) {
            QTest::newRow(name) << QRect(box.left, box.top, box.width, box.height) << twips.ToPixels();
        };
        row("client area", GameLayout::kClientArea, FormLayout::clientArea);
        row("Command1", GameLayout::kCommand1, FormLayout::command1);
        row("Command2", GameLayout::kCommand2, FormLayout::command2);
        row("Command3", GameLayout::kCommand3, FormLayout::command3);
        row("Label1", GameLayout::kLabel1, FormLayout::label1);
        row("Label2", GameLayout::kLabel2, FormLayout::label2);
        row("Label3", GameLayout::kLabel3, FormLayout::label3);
        row("Label4", GameLayout::kLabel4, FormLayout::label4);
        row("Label5", GameLayout::kLabel5, FormLayout::label5);
        row("Label6", GameLayout::kLabel6, FormLayout::label6);
        // Targets are paired by position: the i-th box of each list, the row for i = 0 named
        // Image1.
        for (std::size_t i = 0; i < GameLayout::kTargets.size(); ++i) {
            const QByteArray name = "Image" + QByteArray::number(static_cast<int>(i + 1));
            row(name.constData(), GameLayout::kTargets.at(i), FormLayout::targets.at(i));
        }
    }
    void eachControlSitsWhereTheQtWindowPutsIt()
    {
        QFETCH(QRect, win32);
        QFETCH(QRect, qt);
        QCOMPARE(win32, qt);
    }

    // Checked on its own because the rows are counted from GameLayout's targets only, so any extra
    // FormLayout targets would get no row.
    void theTargetsAreAsManyOnBothSkins() { QCOMPARE(GameLayout::kTargets.size(), FormLayout::targets.size()); }
};

QTEST_GUILESS_MAIN(GameWin32LayoutTest)
#include "tst_gamewin32layout.moc"
