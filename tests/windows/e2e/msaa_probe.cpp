// Reads the programs' windows as a Windows screen reader does, through MSAA from another process:
// the window's client object (AccessibleObjectFromWindow, which sends WM_GETOBJECT), its
// children, their roles, names, descriptions, values, states and default actions.
//   msaa_probe tree CLASS        prints the object of the visible window of class CLASS and its
//                                children, one a line: depth, role, name, description, value,
//                                states and default action, tab-separated
//   msaa_probe press CLASS NAME  does the default action of the child named NAME (its parent's
//                                child, or the object of the child's own window)
//   msaa_probe focus CLASS       prints the role and name of the focused element, as get_accFocus tells
//   msaa_probe point CLASS X Y   prints the role and name of the element at window point X, Y
//   msaa_probe contrast on|off   turns the system's high-contrast theme on or off as the user's
//                                settings do (SPI_SETHIGHCONTRAST, telling every window), then
//                                prints whether the system reports it on, "on" or "off"
// Exits with 2 when there is no such window or element, 3 when an MSAA call fails.
#include <windows.h>

#include <ole2.h>
#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// mingw-w64's liboleacc.a hands IID_IAccessible out as a function thunk.
constexpr GUID kIidAccessible{0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

std::string Narrow(BSTR text)
{
    if (text == nullptr)
        return {};
    char narrow[2048] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow, sizeof narrow - 1, nullptr, nullptr);
    SysFreeString(text);
    return narrow;
}

std::wstring Widen(const char* text)
{
    wchar_t wide[1024] = {};
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide, 1023);
    return wide;
}

VARIANT Child(long id)
{
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

const char* RoleName(long role)
{
    switch (role) {
    case ROLE_SYSTEM_PUSHBUTTON: return "push button";
    case ROLE_SYSTEM_CLIENT: return "client";
    case ROLE_SYSTEM_WINDOW: return "window";
    case ROLE_SYSTEM_ANIMATION: return "animation";
    case ROLE_SYSTEM_STATICTEXT: return "text";
    case ROLE_SYSTEM_LINK: return "link";
    case ROLE_SYSTEM_GRAPHIC: return "graphic";
    default: return "other";
    }
}

std::string States(long state)
{
    struct Flag {
        long bit;
        const char* word;
    };
    static constexpr Flag flags[] = {
        {STATE_SYSTEM_FOCUSABLE, "focusable"}, {STATE_SYSTEM_FOCUSED, "focused"},
        {STATE_SYSTEM_PRESSED, "pressed"}, {STATE_SYSTEM_INVISIBLE, "invisible"},
        {STATE_SYSTEM_UNAVAILABLE, "unavailable"}, {STATE_SYSTEM_READONLY, "readonly"},
        {STATE_SYSTEM_LINKED, "linked"},
    };
    std::string words;
    for (const Flag& flag : flags) {
        if ((state & flag.bit) != 0)
            words += std::string(words.empty() ? "" : ",") + flag.word;
    }
    return words;
}

struct Described {
    long role = 0;
    std::string name, description, value, states, action;
};

Described Describe(IAccessible& object, long id)
{
    Described described;
    VARIANT child = Child(id);
    VARIANT answer;
    VariantInit(&answer);
    if (object.get_accRole(child, &answer) == S_OK && answer.vt == VT_I4)
        described.role = answer.lVal;
    VariantInit(&answer);
    if (object.get_accState(child, &answer) == S_OK && answer.vt == VT_I4)
        described.states = States(answer.lVal);
    BSTR text = nullptr;
    if (object.get_accName(child, &text) == S_OK)
        described.name = Narrow(text);
    text = nullptr;
    if (object.get_accDescription(child, &text) == S_OK)
        described.description = Narrow(text);
    text = nullptr;
    if (object.get_accValue(child, &text) == S_OK)
        described.value = Narrow(text);
    text = nullptr;
    if (object.get_accDefaultAction(child, &text) == S_OK)
        described.action = Narrow(text);
    return described;
}

void Print(int depth, const Described& d)
{
    std::printf("%d\t%s\t%s\t%s\t%s\t%s\t%s\n", depth, RoleName(d.role), d.name.c_str(), d.description.c_str(),
                d.value.c_str(), d.states.c_str(), d.action.c_str());
}

IAccessible* WindowObject(const char* className)
{
    const std::wstring wide = Widen(className);
    HWND window = nullptr;
    for (HWND found = FindWindowW(wide.c_str(), nullptr); found != nullptr;
         found = FindWindowExW(nullptr, found, wide.c_str(), nullptr)) {
        if (IsWindowVisible(found)) {
            window = found;
            break;
        }
    }
    IAccessible* object = nullptr;
    if (window == nullptr
        || FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), kIidAccessible,
                                             reinterpret_cast<void**>(&object))))
        return nullptr;
    return object;
}

// Child `id` of `object` as its own object, or null for a simple element.
IAccessible* OwnObject(IAccessible& object, long id)
{
    IDispatch* dispatch = nullptr;
    if (object.get_accChild(Child(id), &dispatch) != S_OK || dispatch == nullptr)
        return nullptr;
    IAccessible* own = nullptr;
    dispatch->QueryInterface(kIidAccessible, reinterpret_cast<void**>(&own));
    dispatch->Release();
    return own;
}

int Tree(const char* className)
{
    IAccessible* window = WindowObject(className);
    if (window == nullptr)
        return 2;
    Print(0, Describe(*window, CHILDID_SELF));
    long count = 0;
    if (window->get_accChildCount(&count) != S_OK)
        return 3;
    for (long id = 1; id <= count; ++id) {
        if (IAccessible* own = OwnObject(*window, id)) {
            Print(1, Describe(*own, CHILDID_SELF));
            own->Release();
        } else {
            Print(1, Describe(*window, id));
        }
    }
    window->Release();
    return 0;
}

int Press(const char* className, const char* name)
{
    IAccessible* window = WindowObject(className);
    if (window == nullptr)
        return 2;
    long count = 0;
    window->get_accChildCount(&count);
    int result = 2;
    for (long id = 1; id <= count && result == 2; ++id) {
        IAccessible* own = OwnObject(*window, id);
        IAccessible& object = own != nullptr ? *own : *window;
        const long which = own != nullptr ? CHILDID_SELF : id;
        if (Describe(object, which).name == name)
            result = SUCCEEDED(object.accDoDefaultAction(Child(which))) ? 0 : 3;
        if (own != nullptr)
            own->Release();
    }
    window->Release();
    return result;
}

// What a VARIANT answer names: a child of `object`, or an object of its own.
int PrintAnswer(IAccessible& object, VARIANT& answer)
{
    if (answer.vt == VT_I4) {
        const Described d = Describe(object, answer.lVal);
        std::printf("%s\t%s\n", RoleName(d.role), d.name.c_str());
        return 0;
    }
    if (answer.vt == VT_DISPATCH && answer.pdispVal != nullptr) {
        IAccessible* own = nullptr;
        answer.pdispVal->QueryInterface(kIidAccessible, reinterpret_cast<void**>(&own));
        VariantClear(&answer);
        if (own == nullptr)
            return 3;
        const Described d = Describe(*own, CHILDID_SELF);
        std::printf("%s\t%s\n", RoleName(d.role), d.name.c_str());
        own->Release();
        return 0;
    }
    return 2;
}

int Focus(const char* className)
{
    IAccessible* window = WindowObject(className);
    if (window == nullptr)
        return 2;
    VARIANT answer;
    VariantInit(&answer);
    const int result = SUCCEEDED(window->get_accFocus(&answer)) ? PrintAnswer(*window, answer) : 3;
    window->Release();
    return result;
}

int Point(const char* className, int x, int y)
{
    IAccessible* window = WindowObject(className);
    if (window == nullptr)
        return 2;
    long left = 0, top = 0, width = 0, height = 0;
    window->accLocation(&left, &top, &width, &height, Child(CHILDID_SELF));
    VARIANT answer;
    VariantInit(&answer);
    const int result = SUCCEEDED(window->accHitTest(left + x, top + y, &answer)) ? PrintAnswer(*window, answer) : 3;
    window->Release();
    return result;
}

int Contrast(bool on)
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    contrast.dwFlags = on ? HCF_HIGHCONTRASTON : 0;
    if (!SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof contrast, &contrast, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE))
        return 3;
    HIGHCONTRASTW now{};
    now.cbSize = sizeof now;
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof now, &now, 0))
        return 3;
    std::printf("%s\n", (now.dwFlags & HCF_HIGHCONTRASTON) != 0 ? "on" : "off");
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    // Aware of the DPI, so that wine hands out the windows' own device pixels at every scale.
    SetProcessDPIAware();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::string arguments[5];
    for (int i = 1; i < argc && i < 6; ++i) {
        char narrow[1024] = {};
        WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, narrow, sizeof narrow - 1, nullptr, nullptr);
        arguments[i - 1] = narrow;
    }
    int result = 1;
    if (arguments[0] == "tree" && argc == 3)
        result = Tree(arguments[1].c_str());
    else if (arguments[0] == "press" && argc == 4)
        result = Press(arguments[1].c_str(), arguments[2].c_str());
    else if (arguments[0] == "focus" && argc == 3)
        result = Focus(arguments[1].c_str());
    else if (arguments[0] == "point" && argc == 5)
        result = Point(arguments[1].c_str(), std::atoi(arguments[2].c_str()), std::atoi(arguments[3].c_str()));
    else if (arguments[0] == "contrast" && argc == 3)
        result = Contrast(arguments[1] == "on");
    else
        std::fprintf(stderr, "usage: msaa_probe tree CLASS | press CLASS NAME | focus CLASS | point CLASS X Y | contrast on|off\n");
    std::fflush(stdout);
    return result;
}
