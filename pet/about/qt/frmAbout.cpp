#include "pet/about/qt/frmAbout.h"

#include "pet/about/qt/AboutAccessible.h"
#include "pet/about/qt/ClickLabel.h"
#include "pet/about/qt/LinkAccessible.h"
#include "pet/about/qt/ReadableColour.h"
#include "pet/core/AboutContent.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QUrl>

namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QString applicationTitle = Text(AboutContent::kApplicationTitle);

const char* const tagProperty = LinkAccessible::kTagProperty;

// The links' blue and, while pressed, red; where the colour scheme's background would swallow
// them, the nearest shade that stays readable.
const QColor designedLinkColour{0, 0, 255};
const QColor designedPressedLinkColour{255, 0, 0};

// The box was drawn in twips at 96 dots per inch; our widgets are placed in logical pixels.
constexpr int twipsPerPixel = 15;

QRect Twips(int left, int top, int width, int height)
{
    return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel, height / twipsPerPixel};
}

// The designer's "Courier" 9.75 pt italic; sized in pixels because the layout is in pixels too.
QFont CourierItalic()
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(13);
    font.setItalic(true);
    return font;
}

// The designer's "MS Sans Serif" 8.25 pt, underlined for the links.
QFont LinkFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // DejaVu is wider than the designer's font: semi-condensed at 10 px it has the same
    // letter height and the link texts fit their labels.
    font.setStretch(QFont::SemiCondensed);
    font.setPixelSize(10);
    font.setUnderline(true);
    return font;
}

// Qt reads the cursor file's picture but not its hot spot, which sits at the fingertip.
QCursor ClickCursor()
{
    const QPixmap picture(QStringLiteral(":/pet/click.cur"));
    if (picture.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(picture, 3, 0);
}

void SetForeColor(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

void SetBackColor(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

template <typename Control>
Control* MakeControl(QWidget* parent, const QString& name, const QRect& place)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(place);
    return control;
}

QLabel* MakeCourierLabel(QWidget* parent, const QString& name, const QRect& place)
{
    auto* label = MakeControl<QLabel>(parent, name, place);
    label->setFont(CourierItalic());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void OpenWithDesktop(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
}

// A message box sizes itself to its text alone: "HOORAY" made it so narrow that a title bar
// with three buttons cut the title down to "...". The title bar's font and buttons are the
// window manager's, so the room is a generous guess: a bold, larger title between three
// buttons on each side, as a centred title keeps clear of the buttons on both sides.
void WidenForItsTitle(QMessageBox& box)
{
    constexpr int buttonsPerSide = 3;
    constexpr int buttonWidth = 32;
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle());
    const int needed = titleWidth + 2 * buttonsPerSide * buttonWidth;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid != nullptr)
        grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

void ShowMessageBox(QWidget* owner, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    WidenForItsTitle(box);
    box.exec();
}

} // namespace

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , openLink(OpenWithDesktop)
    , showMessage(ShowMessageBox)
    , linkColour(ReadableColour::Against(designedLinkColour, palette().color(QPalette::Window)))
    , pressedLinkColour(ReadableColour::Against(designedPressedLinkColour, palette().color(QPalette::Window)))
{
    setObjectName(QStringLiteral("frmAbout"));
    AboutAccessible::Install();
    setFixedSize(Twips(0, 0, 5730, 3555).size());
    setWindowIcon(QIcon(QStringLiteral(":/pet/quibblon.ico")));

    BuildIcon();
    BuildLabels();
    BuildLinks();
    BuildRule();
    BuildButtons();
    BuildExtras();
    CentreOnScreen();
    Form_Load();
}

void frmAbout::setLinkOpener(LinkOpener opener)
{
    openLink = std::move(opener);
}

void frmAbout::setMessageShower(MessageShower shower)
{
    showMessage = std::move(shower);
}

void frmAbout::BuildIcon()
{
    picIcon = MakeControl<ClickLabel>(this, QStringLiteral("picIcon"), Twips(240, 240, 540, 540));
    picIcon->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picIcon->setLineWidth(2);
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picIcon->setPixmap(QPixmap(QStringLiteral(":/pet/quibblon.ico")));
    picIcon->setCursor(ClickCursor());
    picIcon->setProperty(tagProperty, Text(AboutContent::kIconAddress));
    // The icon is a link to the character's home page, as the first link label is.
    picIcon->setAccessibleName(applicationTitle + QStringLiteral(" icon"));
    connect(picIcon, &ClickLabel::Click, this, &frmAbout::picIcon_Click);

    // The patch is placed inside the icon's border, as a picture box places its children.
    const QRect patch = Twips(150, 195, 90, 120).translated(picIcon->contentsRect().topLeft());
    picHidden = MakeControl<ClickLabel>(picIcon, QStringLiteral("picHidden"), patch);
    // The white of the icon's face under it, whatever the colour scheme: a patch in a dark
    // scheme's background colour would show as a blot on the face and give the secret away.
    SetBackColor(picHidden, Qt::white);
    SetForeColor(picHidden, Qt::black);
    picHidden->setCursor(Qt::ArrowCursor);
    connect(picHidden, &ClickLabel::Click, this, &frmAbout::picHidden_Click);
}

void frmAbout::BuildLabels()
{
    // Title, description and credit were black on the window's own background: they take the
    // colour scheme's text colour, which is black on a light scheme and readable on a dark one.
    lblTitle = MakeCourierLabel(this, QStringLiteral("lblTitle"), Twips(1050, 240, 3885, 480));

    lblVersion = MakeCourierLabel(this, QStringLiteral("lblVersion"), Twips(1050, 780, 3885, 225));

    lblDescription = MakeCourierLabel(this, QStringLiteral("lblDescription"), Twips(1065, 1125, 3885, 405));
    QFont struckThrough = CourierItalic();
    struckThrough.setStrikeOut(true);
    lblDescription->setFont(struckThrough);
    lblDescription->setText(Text(AboutContent::kDescription));

    lblDisclaimer = MakeCourierLabel(this, QStringLiteral("lblDisclaimer"), Twips(255, 2625, 3870, 825));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setText(Text(AboutContent::kDisclaimer));
}

void frmAbout::BuildLinks()
{
    for (std::size_t i = 0; i < AboutContent::kLinks.size(); ++i) {
        const AboutContent::Link& link = AboutContent::kLinks[i];
        BuildLink(static_cast<int>(i), Twips(link.twips.x, link.twips.y, link.twips.width, link.twips.height),
                  Text(link.caption), Text(link.address));
    }
}

void frmAbout::BuildLink(int index, const QRect& place, const QString& text, const QString& address)
{
    auto* link = MakeControl<ClickLabel>(this, QStringLiteral("lblLink(%1)").arg(index), place);
    link->setFont(LinkFont());
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    link->setText(text);
    link->setProperty(tagProperty, address);
    link->setCursor(ClickCursor());
    SetForeColor(link, linkColour);
    connect(link, &ClickLabel::Click, this, [this, index] { lblLink_Click(index); });
    connect(link, &ClickLabel::MouseDown, this,
            [this, index](Qt::MouseButton button) { lblLink_MouseDown(index, button); });
    connect(link, &ClickLabel::MouseUp, this,
            [this, index](Qt::MouseButton button) { lblLink_MouseUp(index, button); });
    lblLink[index] = link;
}

void frmAbout::BuildRule()
{
    // Grey with white below it: the rule looks cut into the dialog.
    Line1[1] = MakeControl<QWidget>(this, QStringLiteral("Line1(1)"), QRect(6, 163, 371, 1));
    SetBackColor(Line1[1], QColor(128, 128, 128));
    Line1[0] = MakeControl<QWidget>(this, QStringLiteral("Line1(0)"), QRect(7, 164, 370, 2));
    SetBackColor(Line1[0], Qt::white);
}

void frmAbout::BuildButtons()
{
    cmdOK = MakeControl<QPushButton>(this, QStringLiteral("cmdOK"), Twips(4290, 2640, 1260, 345));
    cmdOK->setText(QStringLiteral("OK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    btnHidden = MakeControl<QPushButton>(this, QStringLiteral("btnHidden"), Twips(4305, 3120, 1215, 330));
    btnHidden->setText(Text(AboutContent::kHiddenButton));
    btnHidden->setToolTip(Text(AboutContent::kHiddenButton));
    btnHidden->hide();
    connect(btnHidden, &QPushButton::clicked, this, &frmAbout::btnHidden_Click);
}

void frmAbout::BuildExtras()
{
    picZibble = MakeControl<QLabel>(this, QStringLiteral("picZibble"), Twips(4935, 120, 675, 1155));
    picZibble->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picZibble->setPixmap(QPixmap(QStringLiteral(":/pet/zibble.bmp")));
    picZibble->setToolTip(Text(AboutContent::kZibbleTip));
    picZibble->hide();

    const QString joke = Text(AboutContent::kZibbleJoke);
    lblZibble = MakeCourierLabel(this, QStringLiteral("lblZibble"), Twips(2925, 120, 2040, 675));
    lblZibble->setWordWrap(true);
    lblZibble->setText(joke);
    lblZibble->setToolTip(joke);
    // Its background is always white, so its text is always black.
    SetBackColor(lblZibble, Qt::white);
    SetForeColor(lblZibble, Qt::black);
    lblZibble->hide();
}

void frmAbout::CentreOnScreen()
{
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // The frame is not known before the window manager has framed the box, so the client
    // area is what gets centred.
    QRect place = rect();
    place.moveCenter(screen->availableGeometry().center());
    setGeometry(place);
}

void frmAbout::Form_Load()
{
    setWindowTitle(QString::fromStdString(AboutContent::Caption()));
    lblVersion->setText(QString::fromStdString(AboutContent::VersionLine()));
    lblTitle->setText(applicationTitle);
}

void frmAbout::cmdOK_Click()
{
    accept();
}

void frmAbout::lblLink_Click(int index)
{
    OpenTag(lblLink[index]);
}

void frmAbout::lblLink_MouseDown(int index, Qt::MouseButton)
{
    SetForeColor(lblLink[index], pressedLinkColour);
}

void frmAbout::lblLink_MouseUp(int index, Qt::MouseButton)
{
    SetForeColor(lblLink[index], linkColour);
}

void frmAbout::picIcon_Click()
{
    OpenTag(picIcon);
}

void frmAbout::picHidden_Click()
{
    if (hiddenExtra.Click() == HiddenExtra::State::ButtonShown) {
        btnHidden->show();
        ChildrenShown();
        return;
    }
    // The joke covers part of the title area, so it goes on top; the picture keeps its
    // whole frame where the two touch.
    lblZibble->show();
    lblZibble->raise();
    picZibble->show();
    picZibble->raise();
    ChildrenShown();
}

// The box's accessible children are the shown ones (see AboutAccessible): assistive technology
// learns of the new ones with the box's list of children.
void frmAbout::ChildrenShown()
{
    QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
}

void frmAbout::btnHidden_Click()
{
    showMessage(this, applicationTitle, Text(AboutContent::kHooray));
}

void frmAbout::OpenTag(const QWidget* holder)
{
    openLink(holder->property(tagProperty).toString());
}
