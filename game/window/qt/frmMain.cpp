/*
 * Builds the game window from the fixed layout: a fixed-size window over a background picture,
 * three command buttons, six labels and sixteen target images, each given the object name the
 * layout uses. The constructor runs its set-up steps in order and calls rules.Form_Load only after
 * every control exists and is connected, so the rules can set label text, target visibility and
 * the start button at once. Events go to the GameForm rules, and the rules answer through the
 * three Board overrides here.
 */
#include "game/window/qt/frmMain.h"

#include "game/rules/FormLayout.h"
#include "game/rules/TargetNames.h"

#include <QCloseEvent>
#include <QFont>
#include <QPainter>

namespace {

// The layout names a font of another platform; DejaVu Sans is the nearest one that is always
// installed.
const QString layoutFontFamily = "MS Sans Serif";

// The substitution is registered before the font is built, so the named family resolves to DejaVu
// Sans when it is absent.
QFont LayoutFont(int pointSize, QFont::Weight weight)
{
    QFont::insertSubstitution(layoutFontFamily, "DejaVu Sans");
    QFont font(layoutFontFamily, pointSize, weight);
    return font;
}

QFont DefaultFont()
{
    return LayoutFont(FormLayout::defaultPoints, QFont::Normal);
}

// The condensed cut keeps two digits of time and four of score inside their labels, as the
// layout was measured for a narrower font.
QFont ValueFont()
{
    QFont font = LayoutFont(FormLayout::valuePoints, QFont::Bold);
    font.setStretch(QFont::Condensed);
    return font;
}

// PixelRect and QRect take left, top, width and height in the same order, so this copies field for
// field.
QRect ToQRect(const PixelRect& place)
{
    return {place.left, place.top, place.width, place.height};
}

// Plain text makes a value containing markup characters appear literally.
void PlaceLabel(QLabel* label, const PixelRect& place, const QFont& font)
{
    label->setGeometry(ToQRect(place));
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Navy text, used for the two number labels, Label1 and Label4.
void ShowValueStyle(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label->setPalette(palette);
}

// The captions lie on the cream panel of the background picture, whatever the colour scheme:
// their text is fixed too, or a dark scheme's near-white text vanishes into the panel.
void ShowOnPanel(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}

// autoFillBackground paints the label's rectangle in the button colour, covering the background
// picture behind it.
void ShowOpaque(QLabel* label)
{
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Button);
}

QString TargetPicturePath(int target)
{
    // Zero-padded to two digits: target 3 gives ":/game/target03.ico" and target 12 gives
    // ":/game/target12.ico".
    return QString(":/game/target%1.ico").arg(target, 2, 10, QChar('0'));
}

} // namespace

// The set-up steps must all finish before Form_Load, because the rules touch controls and
// connections made here.
frmMain::frmMain(Clock& clock, RandomSource& random, QWidget* parent)
    : QWidget(parent), background(":/game/background.bmp"), module1(clock, random)
{
    SetUpWindow();
    SetUpControls();
    SetUpTargets();
    SetUpFocusOrder();
    ConnectEvents();
    rules.Form_Load();
}

void frmMain::SetUpWindow()
{
    setObjectName("frmMain");
    setWindowTitle("Bonkadoo");
    // CustomizeWindowHint with only these hints leaves a title, system menu and close button, with
    // no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // A fixed size keeps every control's pixel place from the layout valid.
    setFixedSize(ToQRect(FormLayout::clientArea).size());
    setWindowIcon(QIcon(":/game/bonkadoo.ico"));
    const QPixmap mallet(":/game/mallet.cur");
    if (!mallet.isNull()) {
        // The cursor file's own hot spot is not read by Qt; the mallet strikes with its corner.
        setCursor(QCursor(mallet, 0, 0));
    }
}

void frmMain::SetUpControls()
{
    const QFont buttonFont = LayoutFont(FormLayout::buttonPoints, QFont::Normal);
    Command1->setObjectName("Command1");
    Command1->setGeometry(ToQRect(FormLayout::command1));
    Command1->setFont(buttonFont);
    Command2->setObjectName("Command2");
    Command2->setGeometry(ToQRect(FormLayout::command2));
    Command2->setFont(buttonFont);
    Command3->setObjectName("Command3");
    Command3->setGeometry(ToQRect(FormLayout::command3));
    Command3->setFont(DefaultFont());

    const QFont valueFont = ValueFont();
    Label1->setObjectName("Label1");
    PlaceLabel(Label1, FormLayout::label1, valueFont);
    ShowValueStyle(Label1);
    Label2->setObjectName("Label2");
    PlaceLabel(Label2, FormLayout::label2, DefaultFont());
    ShowOnPanel(Label2);
    Label3->setObjectName("Label3");
    PlaceLabel(Label3, FormLayout::label3, DefaultFont());
    ShowOnPanel(Label3);
    // The captions name the numbers beneath them for assistive technology.
    Label2->setBuddy(Label1);
    Label3->setBuddy(Label4);
    Label4->setObjectName("Label4");
    PlaceLabel(Label4, FormLayout::label4, valueFont);
    ShowValueStyle(Label4);
    Label5->setObjectName("Label5");
    PlaceLabel(Label5, FormLayout::label5, DefaultFont());
    ShowOpaque(Label5);
    Label6->setObjectName("Label6");
    PlaceLabel(Label6, FormLayout::label6, DefaultFont());
    ShowOpaque(Label6);
}

void frmMain::SetUpTargets()
{
    for (int target = 1; target <= targetCount; ++target) {
        auto* image = new TargetImage(QPixmap(TargetPicturePath(target)), this);
        image->setObjectName(QString("Image%1").arg(target));
        // For example, target 7 is named "Diamond, 200 points".
        image->setAccessibleName(QString::fromStdString(TargetNames::Describe(target)));
        image->setGeometry(ToQRect(FormLayout::targets.at(static_cast<std::size_t>(target - 1))));
        // images keeps the pointers at index target - 1; the window owns the widgets as their
        // parent.
        images.at(static_cast<std::size_t>(target - 1)) = image;
    }
}

void frmMain::SetUpFocusOrder()
{
    // Together with the targets' NoFocus, only the three buttons take focus.
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5, Label6}) {
        label->setFocusPolicy(Qt::NoFocus);
    }
    // The tab chain runs Command3, then Command1, then Command2.
    setTabOrder(Command3, Command1);
    setTabOrder(Command1, Command2);
    // The first button in the focus order holds the focus when the window opens.
    Command3->setFocus();
}

void frmMain::ConnectEvents()
{
    connect(Command1, &QPushButton::clicked, this, [this] { rules.Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { rules.Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { rules.Command3_Click(); });
    for (int target = 1; target <= targetCount; ++target) {
        TargetImage* image = images.at(static_cast<std::size_t>(target - 1));
        // target is captured by value, so each image reports its own number from 1 to 16.
        connect(image, &TargetImage::clicked, this, [this, target] { rules.Image_Click(target); });
    }
}

void frmMain::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Without the background picture, a solid green fill keeps the window drawn.
    if (background.isNull()) {
        painter.fillRect(rect(), QColor(0, 128, 64));
        return;
    }
    painter.drawPixmap(QRect(QPoint(0, 0), background.deviceIndependentSize().toSize()), background);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The rules see the unload first, and the close is always accepted.
    rules.Form_Unload();
    event->accept();
}

void frmMain::ShowLabelText(GameLabel label, const std::string& text)
{
    LabelFor(label)->setText(QString::fromStdString(text));
}

void frmMain::SetTargetVisibility(int target, Visibility visibility)
{
    // at throws std::out_of_range for a target outside 1 to 16.
    images.at(static_cast<std::size_t>(target - 1))->setVisible(visibility == Visibility::Shown);
}

void frmMain::SetStartGameAvailability(Availability availability)
{
    Command1->setEnabled(availability == Availability::Enabled);
}

QLabel* frmMain::LabelFor(GameLabel label) const
{
    switch (label) {
    case GameLabel::Label1:
        return Label1;
    case GameLabel::Label4:
        return Label4;
    case GameLabel::Label5:
        return Label5;
    case GameLabel::Label6:
        return Label6;
    }
    // Only reached for a value outside the four cases; it falls back to Label1.
    return Label1;
}
