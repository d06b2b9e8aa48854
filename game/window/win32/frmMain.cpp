#include "game/window/win32/frmMain.h"

#include "game/window/win32/ControlIds.h"
#include "game/rules/FormCaptions.h"
#include "game/rules/FormLayout.h"
#include "game/rules/TargetNames.h"

#include "common/win32/AccessibleSubclass.h"
#include "common/win32/ShownChildrenAccessible.h"
#include "common/win32/WindowOnScreen.h"

#include <vector>

namespace {

constexpr wchar_t kCaption[] = L"Bonkadoo";
// A fixed single border with the system menu and the close box, and nothing to resize or
// minimise with. The controls paint themselves over the background.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr UINT_PTR kRoundClockTimer = 1;

constexpr COLORREF kValueInk = RGB(0, 0, 128);
constexpr COLORREF kCaptionInk = RGB(0, 0, 0);

// A child window's id, as CreateWindowEx takes it.
HMENU ControlId(int id)
{
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

std::wstring Widen(const std::string& text)
{
    // The game's texts are plain ASCII: digits, tokens, "yes", captions and the targets' names.
    return std::wstring(text.begin(), text.end());
}

} // namespace

frmMain::frmMain(HINSTANCE programInstance)
    : instance(programInstance)
    , art(programInstance)
    , accessible([this]() -> AccessibleObject* { return new ShownChildrenAccessible(hwnd, ROLE_SYSTEM_CLIENT); })
{
    backgroundDc = CreateCompatibleDC(nullptr);
    if (art.Background() != nullptr)
        backgroundDcBitmap = SelectObject(backgroundDc, art.Background());
    opaqueLabelBrush = GetSysColorBrush(COLOR_BTNFACE);
}

frmMain::~frmMain()
{
    if (backgroundDcBitmap != nullptr)
        SelectObject(backgroundDc, backgroundDcBitmap);
    DeleteDC(backgroundDc);
}

void frmMain::RegisterClass(HINSTANCE instance, const GameArt& art)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = art.ProgramIcon();
    windowClass.hIconSm = art.SmallIcon();
    windowClass.hCursor = art.Mallet();
    windowClass.lpszClassName = ControlIds::kWindowClass;
    RegisterClassExW(&windowClass);
}

bool frmMain::Create(int showCommand)
{
    RegisterClass(instance, art);
    RECT frame{0, 0, FormLayout::clientArea.width, FormLayout::clientArea.height};
    AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
    hwnd = CreateWindowExW(0, ControlIds::kWindowClass, kCaption, kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                           frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, this);
    if (hwnd == nullptr)
        return false;
    clock.Attach(hwnd, kRoundClockTimer);
    BuildControls();
    Form_Load();
    ShowWindow(hwnd, showCommand);
    KeepWithinReach();
    UpdateWindow(hwnd);
    return true;
}

// The whole frame, title bar included, comes back fully onto the nearest monitor's work area when
// less than half of it is on any.
void frmMain::KeepWithinReach()
{
    WindowOnScreen::BringBack(hwnd, ScreenPlacement::Shape::Rectangle);
}

void frmMain::BuildControls()
{
    using namespace FormLayout;
    // Created in the focus order: the dialog manager's Tab goes Command3, Command1, Command2.
    Command3 = MakeButton(ControlIds::kCommand3, FormCaptions::command3, fonts.Default(), command3);
    Command1 = MakeButton(ControlIds::kCommand1, FormCaptions::command1, fonts.Button(), command1);
    Command2 = MakeButton(ControlIds::kCommand2, FormCaptions::command2, fonts.Button(), command2);
    // Each caption directly before the number it names: a label is the static control that comes
    // just before a control in their order, as the system's accessibility reads them.
    Label2 = MakeLabel(2, FormCaptions::label2, fonts.Default(), label2);
    Label1 = MakeLabel(1, FormCaptions::label1, fonts.Value(), label1);
    Label3 = MakeLabel(3, FormCaptions::label3, fonts.Default(), label3);
    Label4 = MakeLabel(4, FormCaptions::label4, fonts.Value(), label4);
    Label5 = MakeLabel(5, FormCaptions::label5, fonts.Default(), label5);
    Label6 = MakeLabel(6, FormCaptions::label6, fonts.Default(), label6);
    BuildTargets();
    focusedControl = Command3;
    MakeAccessible();
}

// The system's own objects would call the buttons and labels by their window texts but, under
// wine, by the wrong role and with no default action; the targets are pictures to it.
void frmMain::MakeAccessible()
{
    for (HWND button : {Command3, Command1, Command2}) {
        AccessibleSubclass::Attach(
            button,
            [button] {
                AccessibleElement element = AccessibleSubclass::Describe(button, ROLE_SYSTEM_PUSHBUTTON);
                element.defaultAction = L"Press";
                return element;
            },
            [this, button] {
                if (!IsWindowEnabled(button))
                    return false;
                Form_Command(static_cast<WORD>(GetDlgCtrlID(button)), BN_CLICKED);
                return true;
            });
    }
    for (HWND label : {Label2, Label1, Label3, Label4, Label5, Label6})
        AccessibleSubclass::Attach(label, [label] { return AccessibleSubclass::Describe(label, ROLE_SYSTEM_STATICTEXT); });
    for (int target = 1; target <= targetCount; ++target) {
        HWND image = Image.at(static_cast<std::size_t>(target - 1));
        AccessibleSubclass::Attach(
            image,
            [image] {
                AccessibleElement element = AccessibleSubclass::Describe(image, ROLE_SYSTEM_PUSHBUTTON);
                element.defaultAction = L"Press";
                return element;
            },
            // Only a shown target can be hit, by the mouse or otherwise.
            [this, image, target] {
                if (!IsWindowVisible(image))
                    return false;
                Image_Click(target);
                return true;
            });
    }
}

HWND frmMain::MakeButton(int id, const char* text, HFONT font, const PixelRect& place)
{
    constexpr DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | BS_PUSHBUTTON;
    HWND button = CreateWindowExW(0, L"BUTTON", Widen(text).c_str(), style, place.left, place.top, place.width,
                                  place.height, hwnd, ControlId(id), instance, nullptr);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return button;
}

HWND frmMain::MakeLabel(int number, const char* text, HFONT font, const PixelRect& place)
{
    constexpr DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_LEFT | SS_NOPREFIX;
    HWND label = CreateWindowExW(0, L"STATIC", Widen(text).c_str(), style, place.left, place.top, place.width,
                                 place.height, hwnd, ControlId(ControlIds::kLabel1 + number - 1), instance, nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return label;
}

void frmMain::BuildTargets()
{
    for (int target = 1; target <= targetCount; ++target) {
        const PixelRect& place = FormLayout::targets.at(static_cast<std::size_t>(target - 1));
        // A picture that tells its owner of clicks; it starts hidden, as the start-up leaves it,
        // and so stays out of what assistive technology is shown until the rules show it. Its
        // text is its name there; the picture is set below, as no icon goes by that name.
        constexpr DWORD style = WS_CHILD | WS_CLIPSIBLINGS | SS_ICON | SS_NOTIFY;
        HWND image = CreateWindowExW(0, L"STATIC", Widen(TargetNames::Describe(target)).c_str(), style, place.left,
                                     place.top, place.width, place.height, hwnd,
                                     ControlId(ControlIds::kImage1 + target - 1), instance, nullptr);
        SendMessageW(image, STM_SETICON, reinterpret_cast<WPARAM>(art.Target(target)), 0);
        Image.at(static_cast<std::size_t>(target - 1)) = image;
    }
}

LRESULT frmMain::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETOBJECT:
        if (const auto answered = accessible.Answer(wParam, lParam))
            return *answered;
        break;
    case WM_PAINT:
        Form_Paint();
        return 0;
    case WM_ERASEBKGND:
        // The paint covers the whole client area with the background.
        return 1;
    case WM_PRINTCLIENT:
        // A themed button asks for what lies behind its rounded corners.
        Form_PaintInto(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
        return Form_CtlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_COMMAND:
        Form_Command(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case DM_GETDEFID:
        return Form_GetDefId();
    case WM_ACTIVATE:
        Form_Activate(LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case WM_SETFOCUS:
        if (focusedControl != nullptr)
            SetFocus(focusedControl);
        return 0;
    case WM_SETCURSOR:
        // The mallet over the targets and buttons too, as over the background.
        if (LOWORD(lParam) == HTCLIENT) {
            SetCursor(art.Mallet());
            return TRUE;
        }
        break;
    case WM_TIMER:
        if (wParam == kRoundClockTimer) {
            clock.Fire();
            return 0;
        }
        break;
    case WM_DISPLAYCHANGE:
        KeepWithinReach();
        break;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETWORKAREA)
            KeepWithinReach();
        ColoursChanged();
        break;
    case WM_SYSCOLORCHANGE:
        ColoursChanged();
        break;
    case WM_CLOSE:
        Form_Unload();
        return 0;
    case WM_DESTROY:
        Form_Destroy();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void frmMain::Form_Load()
{
    rules.Form_Load();
}

void frmMain::Form_Paint()
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hwnd, &paint);
    Form_PaintInto(dc);
    EndPaint(hwnd, &paint);
}

void frmMain::Form_PaintInto(HDC dc)
{
    // Unscaled from the top-left corner; what lies beyond the client area is cut off.
    BitBlt(dc, 0, 0, FormLayout::clientArea.width, FormLayout::clientArea.height, backgroundDc, 0, 0, SRCCOPY);
}

void frmMain::Form_Activate(bool active)
{
    if (!active) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(hwnd, focus))
            focusedControl = focus;
        return;
    }
    if (focusedControl != nullptr)
        SetFocus(focusedControl);
}

void frmMain::Form_Unload()
{
    // The round's pending clock step must never come back to a window that has gone.
    rules.Form_Unload();
    DestroyWindow(hwnd);
}

void frmMain::Form_Destroy()
{
    accessible.Disconnect();
    clock.Detach();
    hwnd = nullptr;
    PostQuitMessage(0);
}

void frmMain::Form_Command(WORD id, WORD notification)
{
    if (id >= ControlIds::kImage1 && id < ControlIds::kImage1 + targetCount) {
        // A quick second click on a target that came back in the same place is a double click.
        if (notification == STN_CLICKED || notification == STN_DBLCLK)
            Image_Click(id - ControlIds::kImage1 + 1);
        return;
    }
    if (notification != BN_CLICKED)
        return;
    switch (id) {
    case ControlIds::kCommand1:
        Command1_Click();
        break;
    case ControlIds::kCommand2:
        Command2_Click();
        break;
    case ControlIds::kCommand3:
        Command3_Click();
        break;
    default:
        break;
    }
}

LRESULT frmMain::Form_CtlColorStatic(HDC dc, HWND control)
{
    if (control == Label5 || control == Label6) {
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        return reinterpret_cast<LRESULT>(opaqueLabelBrush);
    }
    // Under a high-contrast theme the labels are the theme's text on its window colour, as the
    // system draws its own; the targets stay pictures.
    if (highContrast.On() && IsTransparentLabel(control)) {
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    if (!IsTransparentLabel(control) && !IsTarget(control))
        return DefWindowProcW(hwnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                              reinterpret_cast<LPARAM>(control));
    // Transparent: the control starts from the background that lies beneath it, so a new text
    // or a target's masked corners show the picture and nothing of what was drawn before.
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&place), 2);
    BitBlt(dc, 0, 0, place.right - place.left, place.bottom - place.top, backgroundDc, place.left, place.top,
           SRCCOPY);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, control == Label1 || control == Label4 ? kValueInk : kCaptionInk);
    return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
}

LRESULT frmMain::Form_GetDefId() const
{
    // Enter presses the focused button, as Space does.
    HWND focus = GetFocus();
    for (HWND button : {Command1, Command2, Command3}) {
        if (focus == button)
            return MAKELRESULT(GetDlgCtrlID(button), DC_HASDEFID);
    }
    return 0;
}

void frmMain::Command1_Click()
{
    rules.Command1_Click();
}

void frmMain::Command2_Click()
{
    rules.Command2_Click();
}

void frmMain::Command3_Click()
{
    rules.Command3_Click();
}

void frmMain::Image_Click(int target)
{
    rules.Image_Click(target);
}

void frmMain::ShowLabelText(GameLabel label, const std::string& text)
{
    SetWindowTextW(LabelFor(label), Widen(text).c_str());
}

void frmMain::SetTargetVisibility(int target, Visibility visibility)
{
    HWND image = Image.at(static_cast<std::size_t>(target - 1));
    ShowWindow(image, visibility == Visibility::Shown ? SW_SHOWNA : SW_HIDE);
}

void frmMain::SetStartGameAvailability(Availability availability)
{
    const bool enable = availability == Availability::Enabled;
    // A disabled button cannot keep the focus: it goes on to the next button, as the dialog
    // manager's Tab would take it.
    if (!enable && GetFocus() == Command1)
        SetFocus(GetNextDlgTabItem(hwnd, Command1, FALSE));
    if (!enable && focusedControl == Command1)
        focusedControl = Command2;
    EnableWindow(Command1, enable ? TRUE : FALSE);
}

HWND frmMain::LabelFor(GameLabel label) const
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
    return Label1;
}

void frmMain::ColoursChanged()
{
    if (highContrast.Reread())
        RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool frmMain::IsTransparentLabel(HWND control) const
{
    return control == Label1 || control == Label2 || control == Label3 || control == Label4;
}

bool frmMain::IsTarget(HWND control) const
{
    for (HWND image : Image) {
        if (image == control)
            return true;
    }
    return false;
}
