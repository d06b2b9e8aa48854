#pragma once

#include "core/HiddenExtra.h"

#include <windows.h>

#include <array>
#include <string_view>

class PetArt;

// The pet program's about box: title, version, a description and a credit line, four links that
// hand their addresses to the shell, the program icon (itself a link), and the hidden extra: a
// patch on the icon that first shows a "YES" button, which answers "HOORAY", and then a picture
// and a joke line. Made afresh for each showing, shown modally over its owner, destroyed at closing.
class frmAbout {
public:
    // Shows the box owned by `owner` and returns when it has been closed. The pet's clocks go on
    // ticking meanwhile.
    static void ShowModal(HINSTANCE instance, HWND owner, const PetArt& art, int scale);

    frmAbout(const frmAbout&) = delete;
    frmAbout& operator=(const frmAbout&) = delete;

private:
    frmAbout(HINSTANCE instance, const PetArt& art, int scale);
    ~frmAbout();

    static void RegisterClass(HINSTANCE instance, const PetArt& art);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR reference);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam, int role);

    bool Create(HWND owner);
    void RunModal(HWND owner);
    void BuildControls();
    HWND MakeControl(const wchar_t* kind, std::string_view text, DWORD style, int x, int y, int width, int height,
                     int id, HFONT font);
    void AddTip(HWND control, std::string_view tip);
    void PaintRule();
    HBRUSH ControlColours(HDC dc, HWND control);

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
    const PetArt& art;
    int scale = 1;
    HWND hwnd = nullptr;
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

    HFONT courier = nullptr;
    HFONT courierStruck = nullptr;
    HFONT linkFont = nullptr;
    HBRUSH white = nullptr;
    HICON bigIcon = nullptr;
    HBITMAP zibble = nullptr;
};
