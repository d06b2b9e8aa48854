#pragma once

#include <windows.h>

class ArtStore;

// What the about box draws with at one scale: its fonts, the program icon and the joke company's
// picture, all made at that scale and freed together. A box that comes onto a monitor of another
// scale makes a new set, hands it to its controls, and only then frees the old one.
class AboutBoxResources {
public:
    AboutBoxResources(HINSTANCE instance, const ArtStore& art, int scale);
    ~AboutBoxResources();
    AboutBoxResources(const AboutBoxResources&) = delete;
    AboutBoxResources& operator=(const AboutBoxResources&) = delete;

    HFONT Courier() const { return courier; }
    HFONT CourierStruck() const { return courierStruck; }
    HFONT Link() const { return linkFont; }
    HFONT Button() const { return buttonFont; }
    HICON BigIcon() const { return bigIcon; }
    HBITMAP Zibble() const { return zibble; }

private:
    HFONT courier = nullptr;
    HFONT courierStruck = nullptr;
    HFONT linkFont = nullptr;
    HFONT buttonFont = nullptr;
    HICON bigIcon = nullptr;
    HBITMAP zibble = nullptr;
};
