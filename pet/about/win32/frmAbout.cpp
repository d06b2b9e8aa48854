#include "pet/about/win32/frmAbout.h"

#include "pet/window/win32/DpiAwareness.h"
#include "pet/window/win32/DpiPlacement.h"
#include "pet/stage/win32/ArtStore.h"
#include "pet/window/win32/TitledMessageBox.h"

#include "pet/core/AboutContent.h"
#include "pet/core/DpiScale.h"

#include "common/win32/AccessibleSubclass.h"
#include "common/win32/ShownChildrenAccessible.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <string>

namespace {

constexpr wchar_t kClassName[] = L"QUIBBLONfrmAbout";

constexpr int kIdHidden = 1001;
constexpr int kTwipsPerPixel = 15;
constexpr int kClientWidth = 382;
constexpr int kClientHeight = 237;
constexpr SIZE kClientAt1x{kClientWidth, kClientHeight};

// Roles of the controls whose mouse events the box handles itself.
constexpr int kRoleIcon = 10;
constexpr int kRoleLink = 20; // + index

struct Place {
    int x, y, width, height;
};
// The patch on the icon, in the icon's inner pixels.
constexpr Place kPatch{10, 13, 6, 8};

constexpr COLORREF kLinkBlue = RGB(0, 0, 255);
constexpr COLORREF kLinkRed = RGB(255, 0, 0);

} // namespace

void frmAbout::ShowModal(HINSTANCE instance, HWND owner, const ArtStore& art)
{
    frmAbout box(instance, art);
    if (box.Create(owner))
        box.RunModal(owner);
}

frmAbout::frmAbout(HINSTANCE programInstance, const ArtStore& petArt)
    : instance(programInstance)
    , art(petArt)
    , white(CreateSolidBrush(RGB(255, 255, 255)))
    , accessible([this]() -> AccessibleObject* { return new ShownChildrenAccessible(hwnd, ROLE_SYSTEM_CLIENT); })
{
}

frmAbout::~frmAbout()
{
    if (hwnd != nullptr)
        DestroyWindow(hwnd);
    if (toolTips != nullptr)
        DestroyWindow(toolTips);
    if (white != nullptr)
        DeleteObject(white);
}

void frmAbout::RegisterClass(HINSTANCE instance, const ArtStore& art)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = art.ProgramIcon();
    windowClass.hIconSm = art.SmallIcon();
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass); // fails harmlessly when the class is there from an earlier showing
}

bool frmAbout::Create(HWND owner)
{
    RegisterClass(instance, art);
    constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    constexpr DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    RECT screen{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
    // Made hidden in the middle of the primary's work area, where it shows: the monitor there
    // gives the window its DPI, and the box its scale.
    hwnd = CreateWindowExW(exStyle, kClassName, L"", style, (screen.left + screen.right) / 2,
                           (screen.top + screen.bottom) / 2, kClientWidth, kClientHeight, owner, nullptr, instance,
                           this);
    if (hwnd == nullptr)
        return false;
    scale = DpiScale::FromDpi(DpiAwareness::WindowDpi(hwnd));
    resources = std::make_unique<AboutBoxResources>(instance, art, scale);
    CentreOnWorkArea();
    BuildControls();
    Form_Load();
    ShowWindow(hwnd, SW_SHOWNORMAL);
    return true;
}

void frmAbout::RunModal(HWND owner)
{
    // Whatever held the mouse when the box was asked for (the menu's owner) lets it go.
    ReleaseCapture();
    EnableWindow(owner, FALSE);
    SetForegroundWindow(hwnd);
    MSG message;
    while (open) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // The program is ending: the quit goes on to the outer loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        // Enter and Esc come to the box as IDOK and IDCANCEL.
        if (hwnd == nullptr || !IsDialogMessageW(hwnd, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    if (IsWindow(owner)) {
        EnableWindow(owner, TRUE);
        SetActiveWindow(owner);
    }
}

void frmAbout::CentreOnWorkArea()
{
    RECT screen{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
    const SIZE size = DpiPlacement::SizeAt(hwnd, kClientAt1x, DpiAwareness::WindowDpi(hwnd));
    SetWindowPos(hwnd, nullptr, screen.left + (screen.right - screen.left - size.cx) / 2,
                 screen.top + (screen.bottom - screen.top - size.cy) / 2, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND frmAbout::MakeControl(const wchar_t* kind, std::string_view text, DWORD style, int x, int y, int width,
                           int height, int id, Font font)
{
    const std::wstring caption(text.begin(), text.end()); // every text of the box is plain ASCII
    // Clipped by the siblings above it: the joke, shown over the title, stays whole whichever of
    // the two paints last (as when the box is laid out again at another scale).
    HWND control = CreateWindowExW(0, kind, caption.c_str(), WS_CHILD | WS_CLIPSIBLINGS | style, x * scale, y * scale, width * scale,
                                   height * scale, hwnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                                   nullptr);
    if (control == nullptr)
        return nullptr;
    if (font != Font::None)
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(font)), FALSE);
    placed.push_back(Placed{control, x, y, width, height, font});
    return control;
}

HFONT frmAbout::FontOf(Font font) const
{
    switch (font) {
    case Font::Courier: return resources->Courier();
    case Font::CourierStruck: return resources->CourierStruck();
    case Font::Link: return resources->Link();
    case Font::Button: return resources->Button();
    case Font::None: break;
    }
    return nullptr;
}

// The box has come onto a monitor of another DPI: its size at that monitor's whole-number scale
// about the centre of the rectangle Windows suggests (which is that rectangle, once Windows has
// asked for the size), and everything drawn at the old scale made again. A DPI of the same scale
// only moves it. The controls stay as they are, and so do the hidden extra and the focus.
void frmAbout::DpiChanged(int dotsPerInch, const RECT& suggested)
{
    const DpiPlacement::Target target = DpiPlacement::For(hwnd, kClientAt1x, dotsPerInch, suggested);
    const SIZE client{kClientWidth * target.scale, kClientHeight * target.scale};
    // Sized inside the frame it has now, the box is resized once where the frame stays as it is
    // (wine: two resizes in a row there have left the X window at the first one's size); where
    // Windows draws the frame anew for the new DPI, FitClient mends the client area after.
    const SIZE size = IsIconic(hwnd) ? target.size : DpiPlacement::WithFrameNow(hwnd, client);
    DpiPlacement::Place(hwnd, target.place, size);
    if (target.scale != scale)
        Rescale(target.scale);
    DpiPlacement::FitClient(hwnd, client);
}

void frmAbout::Rescale(int newScale)
{
    scale = newScale;
    // The old set is freed only once no control draws with it.
    std::unique_ptr<AboutBoxResources> old = std::move(resources);
    resources = std::make_unique<AboutBoxResources>(instance, art, scale);
    SendMessageW(picIcon, STM_SETICON, reinterpret_cast<WPARAM>(resources->BigIcon()), 0);
    SendMessageW(picZibble, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(resources->Zibble()));
    for (const Placed& control : placed)
        LayOut(control);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void frmAbout::LayOut(const Placed& control)
{
    SetWindowPos(control.control, nullptr, control.x * scale, control.y * scale, control.width * scale,
                 control.height * scale, SWP_NOZORDER | SWP_NOACTIVATE);
    if (control.font != Font::None)
        SendMessageW(control.control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(control.font)), TRUE);
}

void frmAbout::AddTip(HWND control, std::string_view tip)
{
    if (toolTips == nullptr || control == nullptr)
        return;
    std::string text(tip);
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = hwnd;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data();
    SendMessageA(toolTips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void frmAbout::BuildControls()
{
    constexpr DWORD shown = WS_VISIBLE;
    // The extras come first: a control made earlier lies above the later ones it overlaps.
    picZibble = MakeControl(L"STATIC", "", SS_BITMAP | SS_NOTIFY, 329, 8, 45, 77, 0, Font::None);
    SendMessageW(picZibble, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(resources->Zibble()));
    lblZibble = MakeControl(L"STATIC", AboutContent::kZibbleJoke, SS_LEFT | SS_NOTIFY, 195, 8, 136, 45, 0,
                            Font::Courier);
    btnHidden = MakeControl(L"BUTTON", AboutContent::kHiddenButton, BS_PUSHBUTTON | WS_TABSTOP, 287, 208, 81, 22,
                            kIdHidden, Font::Button);

    picIcon = MakeControl(L"STATIC", "", shown | SS_ICON | SS_NOTIFY | SS_CENTERIMAGE, 16, 16, 36, 36, 0, Font::None);
    SetWindowLongPtrW(picIcon, GWL_EXSTYLE, GetWindowLongPtrW(picIcon, GWL_EXSTYLE) | WS_EX_CLIENTEDGE);
    SetWindowPos(picIcon, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    SendMessageW(picIcon, STM_SETICON, reinterpret_cast<WPARAM>(resources->BigIcon()), 0);
    SetWindowSubclass(picIcon, ControlProc, kRoleIcon, reinterpret_cast<DWORD_PTR>(this));

    lblTitle = MakeControl(L"STATIC", "", shown | SS_LEFT, 70, 16, 259, 32, 0, Font::Courier);
    lblVersion = MakeControl(L"STATIC", "", shown | SS_LEFT, 70, 52, 259, 15, 0, Font::Courier);
    lblDescription = MakeControl(L"STATIC", AboutContent::kDescription, shown | SS_LEFT, 71, 75, 259, 27, 0,
                                 Font::CourierStruck);
    for (std::size_t i = 0; i < lblLink.size(); ++i) {
        const AboutContent::Link& link = AboutContent::kLinks[i];
        const LayoutGeometry::Rect place{link.twips.x / kTwipsPerPixel, link.twips.y / kTwipsPerPixel,
                                         link.twips.width / kTwipsPerPixel, link.twips.height / kTwipsPerPixel};
        lblLink[i] = MakeControl(L"STATIC", link.caption, shown | SS_LEFT | SS_NOTIFY, place.x, place.y,
                                 place.width, place.height, 0, Font::Link);
        SetWindowSubclass(lblLink[i], ControlProc, static_cast<UINT_PTR>(kRoleLink + static_cast<int>(i)),
                          reinterpret_cast<DWORD_PTR>(this));
    }
    lblDisclaimer = MakeControl(L"STATIC", AboutContent::kDisclaimer, shown | SS_LEFT, 17, 175, 258, 55, 0,
                                Font::Courier);
    cmdOK = MakeControl(L"BUTTON", "OK", shown | BS_DEFPUSHBUTTON | WS_TABSTOP, 286, 176, 84, 23, IDOK, Font::Button);
    SetFocus(cmdOK);

    toolTips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd, nullptr, instance, nullptr);
    AddTip(btnHidden, AboutContent::kHiddenButton);
    AddTip(picZibble, AboutContent::kZibbleTip);
    AddTip(lblZibble, AboutContent::kZibbleJoke);
    MakeAccessible();
}

// The links and the icon are links, the buttons push buttons; the texts, the joke and the picture
// say what they show.
void frmAbout::MakeAccessible()
{
    for (std::size_t i = 0; i < lblLink.size(); ++i) {
        const AboutContent::Link& link = AboutContent::kLinks[i];
        MakeLink(lblLink[i], link.caption, link.address, [this, i] { lblLink_Click(static_cast<int>(i)); });
    }
    MakeLink(picIcon, std::string(AboutContent::kApplicationTitle) + " icon", AboutContent::kIconAddress,
             [this] { picIcon_Click(); });
    for (HWND text : {lblTitle, lblVersion, lblDescription, lblDisclaimer, lblZibble})
        AccessibleSubclass::Attach(text, [text] { return AccessibleSubclass::Describe(text, ROLE_SYSTEM_STATICTEXT); });
    for (HWND button : {cmdOK, btnHidden}) {
        AccessibleSubclass::Attach(
            button,
            [button] {
                AccessibleElement element = AccessibleSubclass::Describe(button, ROLE_SYSTEM_PUSHBUTTON);
                element.defaultAction = L"Press";
                return element;
            },
            [button] {
                SendMessageW(button, BM_CLICK, 0, 0);
                return true;
            });
    }
    AccessibleSubclass::Attach(picZibble, [this] {
        AccessibleElement element = AccessibleSubclass::Describe(picZibble, ROLE_SYSTEM_GRAPHIC);
        element.name = std::wstring(AboutContent::kZibbleTip.begin(), AboutContent::kZibbleTip.end());
        return element;
    });
}

void frmAbout::MakeLink(HWND control, std::string_view name, std::string_view address, std::function<void()> open)
{
    // The about box's words are plain ASCII.
    AccessibleSubclass::Attach(
        control,
        [control, name = std::wstring(name.begin(), name.end()), address = std::wstring(address.begin(), address.end())] {
            AccessibleElement element = AccessibleSubclass::Describe(control, ROLE_SYSTEM_LINK);
            element.name = name;
            element.value = address;
            element.defaultAction = L"Jump";
            element.state |= STATE_SYSTEM_LINKED | STATE_SYSTEM_READONLY;
            return element;
        },
        [open = std::move(open)] {
            open();
            return true;
        });
}

void frmAbout::Form_Load()
{
    SetWindowTextA(hwnd, AboutContent::Caption().c_str());
    SetWindowTextA(lblVersion, AboutContent::VersionLine().c_str());
    SetWindowTextA(lblTitle, std::string(AboutContent::kApplicationTitle).c_str());
}

void frmAbout::WindowDestroyed()
{
    open = false;
    accessible.Disconnect();
}

LRESULT frmAbout::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETOBJECT:
        if (const auto answered = accessible.Answer(wParam, lParam))
            return *answered;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            cmdOK_Click();
        else if (LOWORD(wParam) == kIdHidden && HIWORD(wParam) == BN_CLICKED)
            btnHidden_Click();
        return 0;
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(ControlColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
    case WM_PAINT:
        PaintRule();
        return 0;
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
        ColoursChanged();
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case DpiPlacement::kGetDpiScaledSize:
        *reinterpret_cast<SIZE*>(lParam) = DpiPlacement::SizeAt(hwnd, kClientAt1x, static_cast<int>(wParam));
        return TRUE;
    case WM_DPICHANGED:
        DpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_CLOSE:
        cmdOK_Click();
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

void frmAbout::ColoursChanged()
{
    highContrast.Reread();
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Under a high-contrast theme the texts are the theme's window text, the links its link colour
// (its highlight while pressed), the joke the theme's window colours, as the system's own
// controls would draw them.
HBRUSH frmAbout::HighContrastColours(HDC dc, HWND control) const
{
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    for (std::size_t i = 0; i < lblLink.size(); ++i) {
        if (control == lblLink[i])
            SetTextColor(dc, GetSysColor(linkPressed[i] ? COLOR_HIGHLIGHT : COLOR_HOTLIGHT));
    }
    if (control == lblZibble)
        return GetSysColorBrush(COLOR_WINDOW);
    return GetSysColorBrush(COLOR_BTNFACE);
}

HBRUSH frmAbout::ControlColours(HDC dc, HWND control)
{
    if (highContrast.On())
        return HighContrastColours(dc, control);
    SetBkMode(dc, TRANSPARENT);
    if (control == lblZibble) {
        SetTextColor(dc, RGB(0, 0, 0));
        return white;
    }
    for (std::size_t i = 0; i < lblLink.size(); ++i) {
        if (control == lblLink[i])
            SetTextColor(dc, linkPressed[i] ? kLinkRed : kLinkBlue);
    }
    if (control == lblTitle || control == lblDescription || control == lblDisclaimer)
        SetTextColor(dc, RGB(0, 0, 0));
    return GetSysColorBrush(COLOR_BTNFACE);
}

void frmAbout::PaintRule()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    // Grey with white below it: the rule looks cut into the box.
    const RECT grey{6 * scale, 163 * scale, 377 * scale, 164 * scale};
    const RECT whiteLine{7 * scale, 164 * scale, 377 * scale, 166 * scale};
    // Under a high-contrast theme, in its shadow and light colours.
    const bool themed = highContrast.On();
    HBRUSH greyBrush = themed ? GetSysColorBrush(COLOR_BTNSHADOW) : CreateSolidBrush(RGB(128, 128, 128));
    FillRect(dc, &grey, greyBrush);
    FillRect(dc, &whiteLine, themed ? GetSysColorBrush(COLOR_BTNHIGHLIGHT) : white);
    if (!themed)
        DeleteObject(greyBrush);
    EndPaint(hwnd, &paint);
}

LRESULT CALLBACK frmAbout::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR reference)
{
    auto* box = reinterpret_cast<frmAbout*>(reference);
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(control, ControlProc, id);
    return box->HandleControl(control, message, wParam, lParam, static_cast<int>(id));
}

LRESULT frmAbout::HandleControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam, int role)
{
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_LBUTTONDOWN: ControlPressed(control, role, 1); return 0;
    case WM_RBUTTONDOWN: ControlPressed(control, role, 2); return 0;
    case WM_MBUTTONDOWN: ControlPressed(control, role, 4); return 0;
    case WM_LBUTTONUP: ControlReleased(control, role, 1, at); return 0;
    case WM_RBUTTONUP: ControlReleased(control, role, 2, at); return 0;
    case WM_MBUTTONUP: ControlReleased(control, role, 4, at); return 0;
    case WM_SETCURSOR:
        SetCursor(art.ClickCursor());
        return TRUE;
    default:
        return DefSubclassProc(control, message, wParam, lParam);
    }
}

void frmAbout::ControlPressed(HWND control, int role, int button)
{
    SetCapture(control);
    if (role >= kRoleLink)
        lblLink_MouseDown(role - kRoleLink, button);
}

void frmAbout::ControlReleased(HWND control, int role, int button, POINT at)
{
    if (GetCapture() == control)
        ReleaseCapture();
    if (role >= kRoleLink)
        lblLink_MouseUp(role - kRoleLink, button);
    RECT inside;
    GetClientRect(control, &inside);
    if (button != 1 || !PtInRect(&inside, at))
        return;
    if (role >= kRoleLink) {
        lblLink_Click(role - kRoleLink);
    } else {
        // The patch takes its own clicks: a click on it opens nothing.
        const RECT patch{kPatch.x * scale, kPatch.y * scale, (kPatch.x + kPatch.width) * scale,
                         (kPatch.y + kPatch.height) * scale};
        if (PtInRect(&patch, at))
            picHidden_Click();
        else
            picIcon_Click();
    }
}

void frmAbout::cmdOK_Click()
{
    open = false;
    if (hwnd != nullptr)
        DestroyWindow(hwnd);
}

void frmAbout::lblLink_Click(int index)
{
    OpenTag(AboutContent::kLinks[static_cast<std::size_t>(index)].address);
}

void frmAbout::lblLink_MouseDown(int index, int)
{
    linkPressed[static_cast<std::size_t>(index)] = true;
    InvalidateRect(lblLink[static_cast<std::size_t>(index)], nullptr, TRUE);
}

void frmAbout::lblLink_MouseUp(int index, int)
{
    linkPressed[static_cast<std::size_t>(index)] = false;
    InvalidateRect(lblLink[static_cast<std::size_t>(index)], nullptr, TRUE);
}

void frmAbout::picIcon_Click()
{
    OpenTag(AboutContent::kIconAddress);
}

void frmAbout::picHidden_Click()
{
    extra.Click();
    ShowWindow(btnHidden, extra.ButtonVisible() ? SW_SHOW : SW_HIDE);
    if (!extra.JokeVisible())
        return;
    // The joke covers part of the title area, so it goes on top.
    ShowWindow(lblZibble, SW_SHOW);
    ShowWindow(picZibble, SW_SHOW);
    SetWindowPos(lblZibble, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(picZibble, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void frmAbout::btnHidden_Click()
{
    TitledMessageBox::Show(hwnd, std::string(AboutContent::kHooray), std::string(AboutContent::kApplicationTitle),
                           scale);
}

void frmAbout::OpenTag(std::string_view tag)
{
    const std::string address(tag);
    ShellExecuteA(GetDesktopWindow(), "Open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
