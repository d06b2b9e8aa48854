#pragma once

#include "pet/about/win32/AboutBoxResources.h"

#include "pet/core/HiddenExtra.h"

#include "common/win32/AccessibleAnswer.h"
#include "common/win32/HighContrast.h"
#include "common/win32/WindowProcedure.h"

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class ArtStore;

// The pet program's about box: title, version, a description and a credit line, four links that
// hand their addresses to the shell, the program icon (itself a link), and the hidden extra: a
// patch on the icon that first shows a "YES" button, which answers "HOORAY", and then a picture
// and a joke line. Made afresh for each showing, shown modally over its owner, destroyed at closing.
// Drawn at the whole-number scale of the monitor it is on, as the pet is, and drawn again at the
// new one when it comes onto a monitor of another DPI. To assistive technology its shown controls
// are its children: the links (the icon among them) are links whose value is their address and
// whose default action opens it; the hidden extra is not there until it shows, and the patch,
// part of the icon's picture, never is.
class frmAbout : private WindowProcedure<frmAbout> {
public:
    // Shows the box owned by `owner` and returns when it has been closed. The pet's clocks go on
    // ticking meanwhile.
    static void ShowModal(HINSTANCE instance, HWND owner, const ArtStore& art);

    frmAbout(const frmAbout&) = delete;
    frmAbout& operator=(const frmAbout&) = delete;

private:
    friend class WindowProcedure<frmAbout>;

    enum class Font { None, Courier, CourierStruck, Link, Button };
    // A control's place and size at 1x, and its font, to lay it out again at another scale.
    struct Placed {
        HWND control = nullptr;
        int x = 0, y = 0, width = 0, height = 0;
        Font font = Font::None;
    };

    frmAbout(HINSTANCE instance, const ArtStore& art);
    ~frmAbout();

    static void RegisterClass(HINSTANCE instance, const ArtStore& art);
    static LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR reference);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam, int role);
    void WindowDestroyed();
    void ControlPressed(HWND control, int role, int button);
    void ControlReleased(HWND control, int role, int button, POINT at);

    bool Create(HWND owner);
    void RunModal(HWND owner);
    void BuildControls();
    HWND MakeControl(const wchar_t* kind, std::string_view text, DWORD style, int x, int y, int width, int height,
                     int id, Font font);
    HFONT FontOf(Font font) const;
    void CentreOnWorkArea();
    void DpiChanged(int dotsPerInch, const RECT& suggested);
    void Rescale(int newScale);
    void LayOut(const Placed& placed);
    void AddTip(HWND control, std::string_view tip);
    void PaintRule();
    HBRUSH ControlColours(HDC dc, HWND control);
    HBRUSH HighContrastColours(HDC dc, HWND control) const;
    void ColoursChanged();
    void MakeAccessible();
    void MakeLink(HWND control, std::string_view name, std::string_view address, std::function<void()> open);

    // The box's events, by the names the program has always used.
    void Form_Load();
    void cmdOK_Click();
    void lblLink_Click(int index);
    void lblLink_MouseDown(int index, int button);
    void lblLink_MouseUp(int index, int button);
    void picIcon_Click();
    void picHidden_Click();
    void btnHidden_Click();
    static void OpenTag(std::string_view tag);

    HINSTANCE instance = nullptr;
    const ArtStore& art;
    int scale = 1; // device pixels per pixel of the box, from the DPI of the monitor it is on
    std::unique_ptr<AboutBoxResources> resources;
    std::vector<Placed> placed;
    HWND toolTips = nullptr;
    bool open = true;
    HiddenExtra extra;

    HWND picIcon = nullptr;
    HWND lblTitle = nullptr;
    HWND lblVersion = nullptr;
    HWND lblDescription = nullptr;
    std::array<HWND, 4> lblLink{};
    std::array<bool, 4> linkPressed{};
    HWND lblDisclaimer = nullptr;
    HWND cmdOK = nullptr;
    HWND btnHidden = nullptr;
    HWND picZibble = nullptr;
    HWND lblZibble = nullptr;

    HBRUSH white = nullptr;
    AccessibleAnswer accessible;
    HighContrast highContrast;
};
