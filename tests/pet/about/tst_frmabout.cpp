#include "pet/about/qt/ReadableColour.h"
#include "tests/common/TextContrast.h"
#include "pet/about/qt/frmAbout.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const QColor blue{0, 0, 255};
// Full red is too light on a light window to read (3.5:1 on the offscreen platform's grey): a
// pressed link takes the darker red that reaches 4.5:1 against the box's background.
QColor PressedRed()
{
    const QColor red = ReadableColour::Against(QColor(255, 0, 0), QApplication::palette().color(QPalette::Window));
    if (red.green() != 0 || red.blue() != 0 || red.red() < 200)
        qFatal("the pressed link is no longer red");
    return red;
}

const QString characterHomePage = QStringLiteral("https://nibbet.example/");

QString LinkName(int index)
{
    return QStringLiteral("lblLink(%1)").arg(index);
}

// A box as the pet window shows it, with the desktop and the message box replaced by recorders.
struct ShownBox
{
    std::unique_ptr<frmAbout> box = std::make_unique<frmAbout>();
    QStringList opened;
    QList<QPair<QString, QString>> messages;

    ShownBox()
    {
        box->setLinkOpener([this](const QString& address) { opened << address; });
        box->setMessageShower([this](QWidget*, const QString& title, const QString& text) {
            messages << qMakePair(title, text);
        });
        box->show();
        if (!QTest::qWaitForWindowExposed(box.get()))
            qFatal("the about box never showed");
    }

    template <typename Control = QWidget>
    Control* control(const QString& name) const
    {
        auto* found = box->findChild<Control*>(name);
        if (found == nullptr)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    // Mouse input goes in through the window, so the control under the pointer gets it,
    // exactly as a real click would.
    QPoint InWindow(QWidget* target, QPoint local) const { return target->mapTo(box.get(), local); }
    void Press(QWidget* target, Qt::MouseButton button, QPoint local) const
    {
        QTest::mousePress(box->windowHandle(), button, {}, InWindow(target, local));
    }
    void Release(QWidget* target, Qt::MouseButton button, QPoint local) const
    {
        QTest::mouseRelease(box->windowHandle(), button, {}, InWindow(target, local));
    }
    void Click(QWidget* target, QPoint local) const
    {
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, InWindow(target, local));
    }
    void Click(QWidget* target) const { Click(target, target->rect().center()); }
    void Click(const QString& name) const { Click(control(name)); }
    // A point on the icon well away from the patch at (10, 13) inside its border.
    QPoint IconAwayFromPatch() const { return {28, 28}; }

    QColor ForeColor(const QString& name) const
    {
        return control(name)->palette().color(QPalette::WindowText);
    }
    bool Shown(const QString& name) const { return control(name)->isVisible(); }
};

// Closes the next modal box that opens, noting what it said; a failing test never hangs.
struct ModalWatcher
{
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    int width = 0;
    int seen = 0;
    QTimer timer;

    ModalWatcher()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* messageBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (messageBox == nullptr)
                return;
            title = messageBox->windowTitle();
            text = messageBox->text();
            buttons = messageBox->standardButtons();
            width = messageBox->width();
            ++seen;
            messageBox->accept();
        });
        timer.start();
    }
};

// Where a label's text puts ink when nothing clips it: the label is drawn again on a canvas with
// room to spare below, and to the right unless the text wraps at the label's width.
QRect InkOf(const QLabel& label)
{
    QLabel copy;
    copy.setFont(label.font());
    copy.setAlignment(label.alignment());
    copy.setWordWrap(label.wordWrap());
    copy.setText(label.text());
    const int spare = 40;
    copy.resize(label.width() + (label.wordWrap() ? 0 : spare), label.height() + spare);
    QImage canvas(copy.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    copy.render(&canvas, {}, {}, QWidget::DrawChildren);
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(canvas.pixel(x, y)) != 0)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

class frmAboutTest : public QObject
{
    Q_OBJECT

private slots:
    void loadShowsCaptionTitleAndVersion();
    void boxIsAFixedDialogOfTheDesignedSizeCentredOnTheScreen();
    void ownedBoxIsAWindowOfItsOwn();
    void everyControlSitsAtItsDesignedPlace_data();
    void everyControlSitsAtItsDesignedPlace();
    void patchLiesInsideTheIconBorderAtItsDesignedPlace();
    void labelsCarryTheirDesignedTexts_data();
    void labelsCarryTheirDesignedTexts();
    void courierLabelsUseAnItalicMonospaceFont();
    void linksAreBlueUnderlinedAndShowTheClickCursor();
    void everyTextFitsItsLabel_data();
    void everyTextFitsItsLabel();

    void linkIsRedWhileDownAndOnlyThePrimaryButtonOpensIt_data();
    void linkIsRedWhileDownAndOnlyThePrimaryButtonOpensIt();
    void pressDraggedOffALinkOpensNothing();
    void doubleClickOnALinkOpensItOnce();
    void iconClickOpensTheCharacterHomePageLikeTheFirstLink();
    void patchClickDoesNotOpenTheIconAddress();

    void patchRevealsTheButtonThenTheJokeThenNothingMore();
    void everyNewBoxStartsConcealed();
    void yesAnswersHoorayOnEveryPress();
    void yesShowsAMessageBoxTitledQuibblonWithOkOnly();
    void thePatchCannotBeSeenOnTheIcon_data();
    void thePatchCannotBeSeenOnTheIcon();

    void keysCloseTheModalBox_data();
    void keysCloseTheModalBox();
    void okButtonClosesTheModalBox();

    void etchedRuleIsGreyAboveWhiteInTheScreenshot();
};

void frmAboutTest::loadShowsCaptionTitleAndVersion()
{
    // Load names the box after the program and writes the version as major.minor.revision.
    const ShownBox shown;
    QCOMPARE(shown.box->windowTitle(), QStringLiteral("About QUIBBLON"));
    QCOMPARE(shown.control<QLabel>("lblTitle")->text(), QStringLiteral("QUIBBLON"));
    QCOMPARE(shown.control<QLabel>("lblVersion")->text(), QStringLiteral("Version 1.4.3"));
}

void frmAboutTest::boxIsAFixedDialogOfTheDesignedSizeCentredOnTheScreen()
{
    // A fixed dialog: close box only, no resizing, 382 x 237 client pixels, in the middle of the screen.
    const ShownBox shown;
    const frmAbout& box = *shown.box;
    QCOMPARE(box.size(), QSize(382, 237));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    const Qt::WindowFlags flags = box.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    const QPoint screenCentre = box.screen()->availableGeometry().center();
    QVERIFY((box.geometry().center() - screenCentre).manhattanLength() <= 1);
    if (QFile::exists(QStringLiteral(":/pet/quibblon.ico")))
        QVERIFY(!box.windowIcon().isNull());
}

void frmAboutTest::ownedBoxIsAWindowOfItsOwn()
{
    // Owned by the pet window, the box is still a window of its own and not a child control.
    QWidget owner;
    const frmAbout box(&owner);
    QVERIFY(box.isWindow());
    QCOMPARE(box.parentWidget(), &owner);
    QCOMPARE(box.size(), QSize(382, 237));
}

void frmAboutTest::everyControlSitsAtItsDesignedPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("shownAtStart");
    QTest::newRow("picIcon") << "picIcon" << QRect(16, 16, 36, 36) << true;
    QTest::newRow("lblTitle") << "lblTitle" << QRect(70, 16, 259, 32) << true;
    QTest::newRow("lblVersion") << "lblVersion" << QRect(70, 52, 259, 15) << true;
    QTest::newRow("lblDescription") << "lblDescription" << QRect(71, 75, 259, 27) << true;
    QTest::newRow("lblLink(0)") << "lblLink(0)" << QRect(10, 106, 159, 16) << true;
    QTest::newRow("lblLink(1)") << "lblLink(1)" << QRect(10, 134, 130, 16) << true;
    QTest::newRow("lblLink(2)") << "lblLink(2)" << QRect(185, 106, 81, 16) << true;
    QTest::newRow("lblLink(3)") << "lblLink(3)" << QRect(185, 134, 125, 16) << true;
    QTest::newRow("Line1(1) grey") << "Line1(1)" << QRect(6, 163, 371, 1) << true;
    QTest::newRow("Line1(0) white") << "Line1(0)" << QRect(7, 164, 370, 2) << true;
    QTest::newRow("lblDisclaimer") << "lblDisclaimer" << QRect(17, 175, 258, 55) << true;
    QTest::newRow("cmdOK") << "cmdOK" << QRect(286, 176, 84, 23) << true;
    QTest::newRow("btnHidden") << "btnHidden" << QRect(287, 208, 81, 22) << false;
    QTest::newRow("picZibble") << "picZibble" << QRect(329, 8, 45, 77) << false;
    QTest::newRow("lblZibble") << "lblZibble" << QRect(195, 8, 136, 45) << false;
}

void frmAboutTest::everyControlSitsAtItsDesignedPlace()
{
    // Each control keeps the designer's place and size, twips / 15, and its visibility at start.
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(bool, shownAtStart);
    const ShownBox shown;
    QWidget* control = shown.control(name);
    QCOMPARE(control->parentWidget(), shown.box.get());
    QCOMPARE(control->geometry(), place);
    QCOMPARE(control->isVisible(), shownAtStart);
}

void frmAboutTest::patchLiesInsideTheIconBorderAtItsDesignedPlace()
{
    // The patch is a child of the icon, placed from the inside of its sunken border.
    const ShownBox shown;
    auto* icon = shown.control<QLabel>("picIcon");
    QWidget* patch = shown.control("picHidden");
    QCOMPARE(patch->parentWidget(), icon);
    QCOMPARE(icon->contentsRect(), QRect(2, 2, 32, 32));
    QCOMPARE(patch->geometry().translated(-icon->contentsRect().topLeft()), QRect(10, 13, 6, 8));
    QVERIFY(patch->isVisible());
}

void frmAboutTest::labelsCarryTheirDesignedTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("description") << "lblDescription" << "NIBBET IS OUR NICE FRIEND" << "";
    QTest::newRow("lblLink(0)") << "lblLink(0)" << "Nibbet the Penguin Homepage!!!" << "";
    QTest::newRow("lblLink(1)") << "lblLink(1)" << "Quibblon Homepage!!!!" << "";
    QTest::newRow("lblLink(2)") << "lblLink(2)" << "Email Nibbet!!!!!" << "";
    QTest::newRow("lblLink(3)") << "lblLink(3)" << "Email Quibblon author!!" << "";
    QTest::newRow("joke") << "lblZibble" << "ONE TURPENTINE FOR THE MAN COMING RIGHT UP!"
                          << "ONE TURPENTINE FOR THE MAN COMING RIGHT UP!";
    QTest::newRow("joke picture") << "picZibble" << "" << "ZIBBLE INDUSTRIES";
    QTest::newRow("YES") << "btnHidden" << "YES" << "YES";
    QTest::newRow("OK") << "cmdOK" << "OK" << "";
}

void frmAboutTest::labelsCarryTheirDesignedTexts()
{
    // Texts and tool tips are shown exactly as designed.
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    const ShownBox shown;
    QWidget* control = shown.control(name);
    const QString shownText = qobject_cast<QLabel*>(control) ? qobject_cast<QLabel*>(control)->text()
                                                              : qobject_cast<QPushButton*>(control)->text();
    QCOMPARE(shownText, text);
    QCOMPARE(control->toolTip(), toolTip);
}

void frmAboutTest::courierLabelsUseAnItalicMonospaceFont()
{
    // The designer's Courier italic becomes a monospace italic; only the description is struck through.
    const ShownBox shown;
    for (const char* name : {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer", "lblZibble"}) {
        const QFontInfo font(shown.control(name)->font());
        QVERIFY2(font.fixedPitch(), name);
        QVERIFY2(font.italic(), name);
        QCOMPARE(shown.control(name)->font().pixelSize(), 13);
        QCOMPARE(shown.control(name)->font().strikeOut(), QByteArray(name) == "lblDescription");
    }
    QCOMPARE(shown.ForeColor("lblTitle"), QColor(Qt::black));
    QCOMPARE(shown.ForeColor("lblDescription"), QColor(Qt::black));
    QCOMPARE(shown.ForeColor("lblDisclaimer"), QColor(Qt::black));
    QCOMPARE(shown.control("lblZibble")->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(shown.control("lblZibble")->autoFillBackground());
    QVERIFY(shown.control<QLabel>("lblZibble")->wordWrap());
    QVERIFY(shown.control<QLabel>("lblDisclaimer")->wordWrap());
}

void frmAboutTest::linksAreBlueUnderlinedAndShowTheClickCursor()
{
    // Links look like links: blue, underlined, normal weight, with the click cursor; so does the icon.
    const ShownBox shown;
    const bool haveCursorArt = QFile::exists(QStringLiteral(":/pet/click.cur"));
    QStringList pointers{QStringLiteral("picIcon")};
    for (int index = 0; index < 4; ++index) {
        const QString name = LinkName(index);
        pointers << name;
        QCOMPARE(shown.ForeColor(name), blue);
        const QFont font = shown.control(name)->font();
        QVERIFY(font.underline());
        QCOMPARE(font.weight(), QFont::Normal);
        QVERIFY(!font.italic());
        QCOMPARE(font.pixelSize(), 10);
        QCOMPARE(font.stretch(), int(QFont::SemiCondensed));
    }
    for (const QString& name : pointers) {
        const QCursor cursor = shown.control(name)->cursor();
        if (haveCursorArt) {
            QCOMPARE(cursor.shape(), Qt::BitmapCursor);
            QCOMPARE(cursor.hotSpot(), QPoint(3, 0));
        } else {
            QCOMPARE(cursor.shape(), Qt::PointingHandCursor);
        }
    }
}

void frmAboutTest::everyTextFitsItsLabel_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer", "lblZibble",
                             "lblLink(0)", "lblLink(1)", "lblLink(2)", "lblLink(3)"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void frmAboutTest::everyTextFitsItsLabel()
{
    // No text is cut off by its label at the fonts we ship with: all its ink lies inside.
    QFETCH(QString, name);
    const ShownBox shown;
    const auto* label = shown.control<QLabel>(name);
    const QRect ink = InkOf(*label);
    QVERIFY(!ink.isEmpty());
    const QString where = QStringLiteral("ink at %1,%2 %3x%4 in a label of %5x%6")
                              .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                              .arg(label->width()).arg(label->height());
    QVERIFY2(label->rect().contains(ink), qPrintable(where));
    // A wrapped label keeps its width, so a word too long for it would only show as clipped.
    const QFontMetrics metrics(label->font());
    for (const QString& word : label->text().split(QLatin1Char(' ')))
        QVERIFY2(metrics.horizontalAdvance(word) <= label->width(), qPrintable(word));
}

void frmAboutTest::linkIsRedWhileDownAndOnlyThePrimaryButtonOpensIt_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QStringList>("opened");
    const QStringList addresses{characterHomePage, QStringLiteral("https://quibblon.example/"),
                                QStringLiteral("mailto:nibbet@nibbet.example"),
                                QStringLiteral("mailto:author@quibblon.example")};
    for (int index = 0; index < 4; ++index) {
        QTest::addRow("link %d left", index) << index << Qt::LeftButton << QStringList{addresses[index]};
        QTest::addRow("link %d right", index) << index << Qt::RightButton << QStringList();
        QTest::addRow("link %d middle", index) << index << Qt::MiddleButton << QStringList();
    }
}

void frmAboutTest::linkIsRedWhileDownAndOnlyThePrimaryButtonOpensIt()
{
    // MouseDown with any button turns a link red and MouseUp blue again; only a primary click
    // then hands the link's address, unchanged, to the desktop.
    QFETCH(int, index);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QStringList, opened);
    ShownBox shown;
    const QString name = LinkName(index);
    QColor colourWhenOpened;
    shown.box->setLinkOpener([&](const QString& address) {
        shown.opened << address;
        colourWhenOpened = shown.ForeColor(name);
    });
    QWidget* link = shown.control(name);
    shown.Press(link, button, {4, 4});
    QCOMPARE(shown.ForeColor(name), PressedRed());
    for (int other = 0; other < 4; ++other)
        if (other != index)
            QCOMPARE(shown.ForeColor(LinkName(other)), blue);
    QCOMPARE(shown.opened, QStringList());
    shown.Release(link, button, {4, 4});
    QCOMPARE(shown.ForeColor(name), blue);
    QCOMPARE(shown.opened, opened);
    if (!opened.isEmpty())
        QCOMPARE(colourWhenOpened, blue);
}

void frmAboutTest::pressDraggedOffALinkOpensNothing()
{
    // A press that leaves the link before the button comes up is no click.
    ShownBox shown;
    QWidget* link = shown.control(LinkName(1));
    shown.Press(link, Qt::LeftButton, {4, 4});
    shown.Release(link, Qt::LeftButton, {link->width() + 20, 4});
    QCOMPARE(shown.opened, QStringList());
    QCOMPARE(shown.ForeColor(LinkName(1)), blue);
}

void frmAboutTest::doubleClickOnALinkOpensItOnce()
{
    // The second press of a double click is the double click itself, not another Click.
    ShownBox shown;
    QWidget* link = shown.control(LinkName(2));
    QTest::mouseDClick(shown.box->windowHandle(), Qt::LeftButton, {}, shown.InWindow(link, {4, 4}));
    QCOMPARE(shown.opened, QStringList{QStringLiteral("mailto:nibbet@nibbet.example")});
    QCOMPARE(shown.ForeColor(LinkName(2)), blue);
}

void frmAboutTest::iconClickOpensTheCharacterHomePageLikeTheFirstLink()
{
    // The icon and the first link open one and the same address.
    ShownBox shown;
    shown.Click(shown.control("picIcon"), shown.IconAwayFromPatch());
    shown.Click(LinkName(0));
    QCOMPARE(shown.opened, QStringList({characterHomePage, characterHomePage}));
}

void frmAboutTest::patchClickDoesNotOpenTheIconAddress()
{
    // The patch takes its click for itself; the icon underneath never hears of it.
    ShownBox shown;
    QWidget* patch = shown.control("picHidden");
    QCOMPARE(shown.box->childAt(shown.InWindow(patch, {3, 4})), patch);
    for (int click = 0; click < 3; ++click)
        shown.Click(patch, {3, 4});
    QCOMPARE(shown.opened, QStringList());
}

void frmAboutTest::patchRevealsTheButtonThenTheJokeThenNothingMore()
{
    // Concealed -> button shown -> revealed, which stays as it is.
    ShownBox shown;
    QWidget* patch = shown.control("picHidden");
    const auto extras = [&] {
        return QList<bool>{shown.Shown("btnHidden"), shown.Shown("picZibble"), shown.Shown("lblZibble")};
    };
    QCOMPARE(extras(), QList<bool>({false, false, false}));
    shown.Click(patch);
    QCOMPARE(extras(), QList<bool>({true, false, false}));
    shown.Click(patch);
    QCOMPARE(extras(), QList<bool>({true, true, true}));
    for (int click = 0; click < 3; ++click) {
        shown.Click(patch);
        QCOMPARE(extras(), QList<bool>({true, true, true}));
    }
    // The joke lies over the title area, so it must be on top where they overlap.
    const QPoint overlap = shown.InWindow(shown.control("lblZibble"), {2, 20});
    QCOMPARE(shown.box->childAt(overlap), shown.control("lblZibble"));
}

void frmAboutTest::everyNewBoxStartsConcealed()
{
    // Closing the box ends the extra; the next showing starts from scratch.
    {
        ShownBox first;
        first.Click(first.control("picHidden"));
        first.Click(first.control("picHidden"));
        QVERIFY(first.Shown("lblZibble"));
        first.Click(QStringLiteral("cmdOK"));
        QVERIFY(!first.box->isVisible());
    }
    const ShownBox second;
    QVERIFY(!second.Shown("btnHidden"));
    QVERIFY(!second.Shown("picZibble"));
    QVERIFY(!second.Shown("lblZibble"));
}

void frmAboutTest::yesAnswersHoorayOnEveryPress()
{
    // Each press of YES shows its own message box titled QUIBBLON saying HOORAY.
    ShownBox shown;
    shown.Click(shown.control("picHidden"));
    for (int press = 0; press < 5; ++press)
        shown.Click(QStringLiteral("btnHidden"));
    const QList<QPair<QString, QString>> fiveHoorays(5, {QStringLiteral("QUIBBLON"), QStringLiteral("HOORAY")});
    QCOMPARE(shown.messages, fiveHoorays);
}

void frmAboutTest::yesShowsAMessageBoxTitledQuibblonWithOkOnly()
{
    // The real answer is a modal message box with no icon and only an OK button, wide enough
    // for its title.
    frmAbout box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* patch = box.findChild<QWidget*>(QStringLiteral("picHidden"));
    auto* yes = box.findChild<QPushButton*>(QStringLiteral("btnHidden"));
    QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, patch->mapTo(&box, QPoint(2, 2)));
    ModalWatcher watcher;
    const int titleWidth = QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("QUIBBLON"));
    const int threeButtonsEachSide = 2 * 3 * 32;
    for (int press = 1; press <= 2; ++press) {
        QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, yes->mapTo(&box, yes->rect().center()));
        QCOMPARE(watcher.seen, press);
        QCOMPARE(watcher.title, QStringLiteral("QUIBBLON"));
        QCOMPARE(watcher.text, QStringLiteral("HOORAY"));
        QCOMPARE(watcher.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // "HOORAY" alone made a box so narrow that a title bar with three buttons showed only "...".
        QVERIFY2(watcher.width >= titleWidth + threeButtonsEachSide, qPrintable(QString::number(watcher.width)));
    }
    QVERIFY(box.isVisible());
}

void frmAboutTest::thePatchCannotBeSeenOnTheIcon_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("dark");
    QTest::newRow("1x") << 1 << false;
    QTest::newRow("2x") << 2 << false;
    QTest::newRow("1x, dark scheme") << 1 << true;
}

void frmAboutTest::thePatchCannotBeSeenOnTheIcon()
{
    // The icon is plain in the patch's colour where the patch lies, so nothing gives the secret
    // away: the icon looks the same with the patch as without it, in any colour scheme.
    QFETCH(int, scale);
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(dark ? TextContrast::Dark() : TextContrast::Light());
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    ShownBox shown;
    auto* icon = shown.control<QLabel>("picIcon");
    QWidget* patch = shown.control("picHidden");
    auto render = [&] {
        QImage image(icon->size() * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::black);
        icon->render(&image);
        return image;
    };
    const QImage withPatch = render();
    patch->hide();
    const QImage withoutPatch = render();
    patch->show();
    const QString name = QStringLiteral("about-icon-%1x%2.png").arg(scale).arg(dark ? "-dark" : "");
    QVERIFY(withPatch.scaled(withPatch.size() * (8 / scale)).save(QDir(ABOUT_SCREENSHOT_DIR).filePath(name)));
    QCOMPARE(withPatch, withoutPatch);
    // And the patch really is drawn there, in the white of the face.
    const QPoint inPatch = patch->geometry().center() * scale;
    QCOMPARE(withPatch.pixelColor(inPatch), QColor(Qt::white));
}

void frmAboutTest::keysCloseTheModalBox_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Esc") << Qt::Key_Escape;
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
}

void frmAboutTest::keysCloseTheModalBox()
{
    // Enter and Esc end the modal box the way the OK button does.
    QFETCH(Qt::Key, key);
    frmAbout box;
    bool keySent = false;
    QTimer::singleShot(0, &box, [&] {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &box, key);
        keySent = true;
    });
    QTimer::singleShot(5000, &box, [&] { box.done(-1); });
    const int result = box.exec();
    QVERIFY(keySent);
    QVERIFY(result != -1);
    QVERIFY(!box.isVisible());
}

void frmAboutTest::okButtonClosesTheModalBox()
{
    // OK, and the title bar's close box, return from the modal loop.
    frmAbout box;
    QTimer::singleShot(0, &box, [&] {
        auto* ok = box.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, ok->mapTo(&box, ok->rect().center()));
    });
    QTimer::singleShot(5000, &box, [&] { box.done(-1); });
    QCOMPARE(box.exec(), int(QDialog::Accepted));

    frmAbout closedByCloseBox;
    QTimer::singleShot(0, &closedByCloseBox, [&] { closedByCloseBox.close(); });
    QTimer::singleShot(5000, &closedByCloseBox, [&] { closedByCloseBox.done(-1); });
    QCOMPARE(closedByCloseBox.exec(), int(QDialog::Rejected));
}

void frmAboutTest::etchedRuleIsGreyAboveWhiteInTheScreenshot()
{
    // The two lines draw one etched rule; the screenshots are kept for a look by eye.
    ShownBox shown;
    const QImage concealed = shown.box->grab().toImage();
    QImage twice(shown.box->size() * 2, QImage::Format_RGB32);
    twice.setDevicePixelRatio(2);
    shown.box->render(&twice);
    QVERIFY(twice.save(QDir(ABOUT_SCREENSHOT_DIR).filePath(QStringLiteral("about-box-2x.png"))));
    QVERIFY(concealed.save(QDir(ABOUT_SCREENSHOT_DIR).filePath(QStringLiteral("about-box.png"))));
    for (int x : {7, 100, 376}) {
        QCOMPARE(concealed.pixelColor(x, 163), QColor(128, 128, 128));
        QCOMPARE(concealed.pixelColor(x, 164), QColor(Qt::white));
        QCOMPARE(concealed.pixelColor(x, 165), QColor(Qt::white));
    }
    QVERIFY(concealed.pixelColor(100, 162) != QColor(128, 128, 128));
    QVERIFY(concealed.pixelColor(100, 166) != QColor(Qt::white));

    shown.Click(shown.control("picHidden"));
    shown.Click(shown.control("picHidden"));
    const QImage revealed = shown.box->grab().toImage();
    QVERIFY(revealed.save(QDir(ABOUT_SCREENSHOT_DIR).filePath(QStringLiteral("about-box-revealed.png"))));
}

QTEST_MAIN(frmAboutTest)
#include "tst_frmabout.moc"
