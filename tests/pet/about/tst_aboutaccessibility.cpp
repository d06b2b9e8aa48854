/*
 * Checks what assistive technology gets from the about box: the roles, names and targets of its
 * labels and links, and that the hidden patch and its extras stay out of reach until clicks reveal
 * them. Face fetches a control's accessible interface. Tree walks the whole accessible tree from
 * the box. EverythingSaid gathers every name, description and help text in that tree into one
 * string, and the secret's texts are searched for in it. Each test shows a new box, so each one
 * starts concealed.
 */
#include "pet/core/AboutContent.h"
#include "pet/about/qt/frmAbout.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

QString Text(std::string_view text)
{
    // The size is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QAccessibleInterface* Face(QObject* control)
{
    return QAccessible::queryAccessibleInterface(control);
}

// Every object assistive technology reaches from the box, depth first.
QList<QAccessibleInterface*> Tree(QAccessibleInterface* root)
{
    QList<QAccessibleInterface*> all{root};
    for (int i = 0; i < root->childCount(); ++i)
        all += Tree(root->child(i));
    return all;
}

// Everything the tree says, names, descriptions and tool tips alike, in one text.
QString EverythingSaid(frmAbout& box)
{
    QStringList said;
    for (QAccessibleInterface* face : Tree(Face(&box))) {
        for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Help})
            said << face->text(t);
    }
    // Joining every text of every role lets a single contains() find a word wherever the tree
    // exposes it.
    return said.join(QLatin1Char('\n'));
}

void ClickThePatch(frmAbout& box)
{
    auto* patch = box.findChild<QLabel*>("picHidden");
    // The click goes straight to the patch widget at its own centre, not through the window.
    QTest::mouseClick(patch, Qt::LeftButton, {}, patch->rect().center());
}

} // namespace

// The about box through assistive technology's eyes: labels and links with their roles and
// targets, and the secret kept as well as it is kept from the eye.
class TestAboutAccessibility : public QObject {
    Q_OBJECT

private slots:
    void theLinksAreLinksWithTheirTargets_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        for (std::size_t i = 0; i < AboutContent::kLinks.size(); ++i) {
            const AboutContent::Link& link = AboutContent::kLinks[i];
            // One row per entry in kLinks. The control name lblLink(i) carries the same index as
            // the entry it shows.
            QTest::addRow("lblLink(%d)", int(i)) << QString("lblLink(%1)").arg(i) << Text(link.caption) << Text(link.address);
        }
        // The icon also counts as a link, to its own address.
        QTest::newRow("picIcon") << "picIcon" << "QUIBBLON icon" << Text(AboutContent::kIconAddress);
    }
    void theLinksAreLinksWithTheirTargets()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, target);
        frmAbout box;
        QString opened;
        // The opener records the address instead of handing it to the desktop, so the press action
        // below can be checked.
        box.setLinkOpener([&](const QString& address) { opened = address; });
        box.show();
        QAccessibleInterface* link = Face(box.findChild<QLabel*>(control));
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), name);
        QCOMPARE(link->text(QAccessible::Description), target);
        // The hyperlink target must equal the description, so both routes report the same address.
        QCOMPARE(link->hyperlinkInterface()->anchorTarget(), target);
        // Each link's accessible parent is the box itself.
        QCOMPARE(link->parent()->object(), &box);
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opened, target);
    }

    void theLabelsAreTextWithTheirWords_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("words");
        QTest::newRow("title") << "lblTitle" << "QUIBBLON";
        QTest::newRow("description") << "lblDescription" << Text(AboutContent::kDescription);
        QTest::newRow("credit") << "lblDisclaimer" << Text(AboutContent::kDisclaimer);
    }
    void theLabelsAreTextWithTheirWords()
    {
        QFETCH(QString, control);
        QFETCH(QString, words);
        frmAbout box;
        box.show();
        QAccessibleInterface* label = Face(box.findChild<QLabel*>(control));
        QCOMPARE(label->role(), QAccessible::StaticText);
        QCOMPARE(label->text(QAccessible::Name), words);
        // The label must be a direct child of the box's accessible interface.
        QVERIFY(Face(&box)->indexOfChild(label) >= 0);
    }

    // Concealed: nothing says "YES", "ZIBBLE" or the joke, and the icon has no patch on it.
    // Each click on the patch brings into the tree what it brings into sight, and no more.
    void theSecretShowsNoSoonerThanItDoesToTheEye_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("button");
        QTest::addColumn<bool>("joke");
        QTest::newRow("concealed") << 0 << false << false;
        QTest::newRow("button shown") << 1 << true << false;
        QTest::newRow("revealed") << 2 << true << true;
    }
    void theSecretShowsNoSoonerThanItDoesToTheEye()
    {
        QFETCH(int, clicks);
        QFETCH(bool, button);
        QFETCH(bool, joke);
        frmAbout box;
        box.show();
        for (int i = 0; i < clicks; ++i)
            ClickThePatch(box);
        const QString said = EverythingSaid(box);
        QCOMPARE(said.contains(Text(AboutContent::kHiddenButton)), button);
        QCOMPARE(said.contains(Text(AboutContent::kZibbleTip)), joke);
        QCOMPARE(said.contains(Text(AboutContent::kZibbleJoke)), joke);
        QAccessibleInterface* icon = Face(box.findChild<QLabel*>("picIcon"));
        QCOMPARE(icon->childCount(), 0);
        // No accessible child and nothing under the icon's centre means the patch cannot be found
        // by exploring the icon or hit-testing it.
        QCOMPARE(icon->childAt(icon->rect().center().x(), icon->rect().center().y()), nullptr);
        for (QAccessibleInterface* face : Tree(Face(&box)))
            QVERIFY(face->object() != box.findChild<QLabel*>("picHidden"));
    }

    void theEtchedRuleIsNoControl()
    {
        frmAbout box;
        box.show();
        for (QAccessibleInterface* face : Tree(Face(&box)))
            QVERIFY(!face->object()->objectName().startsWith("Line1"));
    }

    void theBoxIsADialogTitledAsItsCaption()
    {
        frmAbout box;
        box.show();
        QCOMPARE(Face(&box)->role(), QAccessible::Dialog);
        QCOMPARE(Face(&box)->text(QAccessible::Name), QString("About QUIBBLON"));
        QCOMPARE(Face(box.findChild<QPushButton*>("cmdOK"))->role(), QAccessible::Button);
    }
};

// Creates the full application object that the widgets and the accessibility layer need.
QTEST_MAIN(TestAboutAccessibility)
#include "tst_aboutaccessibility.moc"
