/*
 * Implements sim::Stage in memory for tests. Positions of the controls and poop elements, the two
 * timers, the speech text and the current picture all live in public fields that a test can read
 * or set. Drawing calls land on real gdi surfaces, reached through DCs from the stage's own Gdi.
 * Each override that changes something appends a line to log, and TakeLog hands the log over and
 * empties it. FakeClock reads the timers and moves nowMs, while StartTimer and SetTimerPeriod
 * schedule the next tick from nowMs.
 */
#pragma once

#include "pet/gdi/Gdi.h"
#include "pet/sim/Stage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace simtest {

using sim::PictureHolder;
using Control = sim::Stage::Control;
using Clock = sim::Stage::Clock;

// kStageColour fills the stage and bubble and is what ClearStage and ClearBubble restore; kInk
// frames the pictures, draws the scratch art and is the bubble DC's pen.
inline constexpr gdi::ColorRef kStageColour = 0x00626A6A;
inline constexpr gdi::ColorRef kInk = 0x00393141;

inline const char* Name(Control control)
{
    // Indexed by the enum's value, so the order must follow Control's declaration, and only its
    // five values have names.
    static constexpr std::array names{"Nibbet", "Bubble", "Candy", "Glove", "Bif"};
    return names[static_cast<std::size_t>(control)];
}

inline const char* Name(PictureHolder holder)
{
    // The same rule holds for PictureHolder's five values.
    static constexpr std::array names{"NibbetGfx0", "NibbetGfx1", "NibbetFat0", "NibbetFat1", "Gun"};
    return names[static_cast<std::size_t>(holder)];
}

inline const char* Name(Clock clock) { return clock == Clock::Timer1 ? "Timer1" : "Timer2"; }

inline std::string Number(double value)
{
    // %.9g keeps enough digits to tell floats apart and drops trailing zeros, so 22.5 logs as
    // "22.5" and 4 as "4".
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// A test picture: a frame of ink around a fill that tells the holders apart.
inline gdi::ColorRef PictureFill(PictureHolder holder)
{
    // Green steps by 40 per holder, from 20 for the first to 180 for the fifth, so it stays within
    // a byte.
    return gdi::Rgb(10, static_cast<std::uint8_t>(20 + 40 * static_cast<int>(holder)), 200);
}

// The stage as the rules see it, with the window's designed places (at 15 twips per pixel), real
// drawing surfaces for the stage, the bubble, the overlay and the pictures, and a log of every
// operation that changes something, in the order the rules asked for it.
class FakeStage : public sim::Stage {
public:
    // Where a control or poop element sits and whether it is shown, in the units the rules pass to
    // SetX and the poop setters.
    struct Placed {
        bool visible = false;
        float x = 0;
        float y = 0;
    };

    // dueAt is the absolute time in ms of the next tick; FakeClock moves it on by period each time
    // it fires.
    struct Timer {
        bool running = true;
        std::int32_t period = 0;
        std::int64_t dueAt = 0;
    };

    static constexpr int kStageWidth = 72;
    static constexpr int kStageHeight = 67;
    // SpeakWidth and SpeakHeight derive the label size from these per-character sizes.
    static constexpr int kGlyphWidth = 4;
    static constexpr int kGlyphHeight = 9;

    FakeStage()
    {
        // Nibbet is the only control shown at the start.
        controls[Index(Control::Nibbet)] = {true, 22, 14};
        controls[Index(Control::Bubble)] = {false, 0, 0};
        controls[Index(Control::Candy)] = {false, 4, 38};
        controls[Index(Control::Glove)] = {false, 2, 27};
        controls[Index(Control::Bif)] = {false, 4, 15};
        // Both timers run from time 0: Timer1 first ticks at 200 ms and Timer2 at 1000 ms.
        timers[0] = {true, 200, 200};
        timers[1] = {true, 1000, 1000};
        // Element 0 exists from the start, hidden, and CreatePoop copies its position.
        poop[0] = {false, 49, 46};
        // stacking runs back to front, so the bubble starts frontmost.
        stacking = {"Poop0", "Glove", "Candy", "Nibbet", "Bubble"};
        DrawScratchArt();
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const auto holder = static_cast<PictureHolder>(i);
            // Pictures are 52 rows tall, with ink on their first and last rows and widths from
            // PictureWidth.
            pictures[i] = gdi::Surface(PictureWidth(holder), 52, gdi::PixelFormat::Colour, PictureFill(holder));
            for (int x = 0; x < pictures[i].width(); ++x) {
                pictures[i].SetPixel(x, 0, kInk);
                pictures[i].SetPixel(x, 51, kInk);
            }
        }
        // The body runs after every member surface is built, so the DCs can be made over them; the
        // bubble DC gets the stage colour as background and ink as pen.
        stageDc = graphics.CreateDcForSurface(stageSurface);
        bubbleDc = graphics.CreateDcForSurface(bubbleSurface);
        scratchDc = graphics.CreateDcForSurface(scratchSurface);
        graphics.SetBkColor(bubbleDc, kStageColour);
        graphics.SetPenColor(bubbleDc, kInk);
    }

    ~FakeStage() override
    {
        // The body runs before the members are destroyed, so graphics still exists to release the
        // DCs.
        graphics.ReleaseDc(stageDc);
        graphics.ReleaseDc(bubbleDc);
        graphics.ReleaseDc(scratchDc);
    }

    // Both the picture surfaces and NibbetWidth use this, so the width reported for Nibbet always
    // matches the picture painted.
    static int PictureWidth(PictureHolder holder)
    {
        switch (holder) {
        case PictureHolder::NibbetFat0:
        case PictureHolder::NibbetFat1: return 50;
        case PictureHolder::Gun: return 60;
        default: return 36;
        }
    }

    // --- sim::Stage ---
    void Show(Control control) override
    {
        Edit(control).visible = true;
        Record(std::string("Show ") + Name(control));
    }
    void Hide(Control control) override
    {
        Edit(control).visible = false;
        Record(std::string("Hide ") + Name(control));
    }
    float X(Control control) const override { return controls[Index(control)].x; }
    void SetX(Control control, float x) override
    {
        Edit(control).x = x;
        Record(std::string("SetX ") + Name(control) + " " + Number(x));
    }

    float NibbetY() const override { return controls[Index(Control::Nibbet)].y; }
    // Follows the current picture: 36 for NibbetGfx0 and NibbetGfx1, 50 for the fat pictures.
    float NibbetWidth() const override { return static_cast<float>(PictureWidth(nibbetPicture)); }
    void SetNibbetPicture(PictureHolder from) override
    {
        nibbetPicture = from;
        Record(std::string("SetNibbetPicture ") + Name(from));
    }
    PictureHolder NibbetPicture() const override { return nibbetPicture; }

    float StageWidth() const override { return kStageWidth; }
    void ClearStage() override
    {
        stageSurface.Fill(kStageColour);
        Record("ClearStage");
    }
    void PaintPicture(PictureHolder picture, float x, float y) override
    {
        const gdi::Surface& source = pictures[static_cast<std::size_t>(picture)];
        // Positions round to the nearest pixel with halves away from zero, so 22.5 paints from
        // column 23; every picture pixel is copied, with no see-through colour.
        const int left = static_cast<int>(std::lround(x));
        const int top = static_cast<int>(std::lround(y));
        for (int row = 0; row < source.height(); ++row)
            for (int column = 0; column < source.width(); ++column)
                stageSurface.SetPixel(left + column, top + row, source.Pixel(column, row));
        Record(std::string("PaintPicture ") + Name(picture) + " " + Number(x) + " " + Number(y));
    }
    gdi::HDC StageDc() override { return stageDc; }
    void RefreshStage() override { Record("RefreshStage"); }

    void ClearBubble() override
    {
        bubbleSurface.Fill(kStageColour);
        Record("ClearBubble");
    }
    gdi::HDC BubbleDc() override { return bubbleDc; }
    void SetSpeakText(const std::string& text) override
    {
        speakText = text;
        Record("SetSpeakText " + text);
    }
    void SetSpeakX(float x) override
    {
        speakX = x;
        Record("SetSpeakX " + Number(x));
    }
    void SetSpeakY(float y) override
    {
        speakY = y;
        Record("SetSpeakY " + Number(y));
    }
    float SpeakWidth() const override
    {
        // A negative override means none, and the width is then 4 per character, so the starting
        // "YES" measures 12.
        return speakWidthOverride >= 0 ? speakWidthOverride : static_cast<float>(kGlyphWidth * speakText.size());
    }
    float SpeakHeight() const override { return speakHeightOverride >= 0 ? speakHeightOverride : kGlyphHeight; }

    int PoopElementCount() const override { return static_cast<int>(poop.size()); }
    void CreatePoop(int index) override
    {
        if (!poop.contains(index)) {
            // A new index starts hidden at element 0's current position and goes to the front of
            // stacking; an existing index is left as it is, but the call is still logged.
            poop[index] = {false, poop.at(0).x, poop.at(0).y};
            stacking.push_back(PoopName(index));
        }
        Record("CreatePoop " + std::to_string(index));
    }
    void RemovePoop(int index) override
    {
        // Index 0 is never removed, which keeps poop.at(0) in CreatePoop valid; an unknown index
        // changes nothing but is still logged.
        if (index > 0 && poop.erase(index) == 1)
            std::erase(stacking, PoopName(index));
        Record("RemovePoop " + std::to_string(index));
    }
    void SetPoopX(int index, float x) override
    {
        // std::map::at throws std::out_of_range for an index never created, so setting an unknown
        // element ends the test with an exception.
        poop.at(index).x = x;
        Record("SetPoopX " + std::to_string(index) + " " + Number(x));
    }
    void SetPoopY(int index, float y) override
    {
        poop.at(index).y = y;
        Record("SetPoopY " + std::to_string(index) + " " + Number(y));
    }
    void SendPoopToBack(int index) override
    {
        // Erasing first leaves a single entry per name when it moves to the back.
        std::erase(stacking, PoopName(index));
        stacking.insert(stacking.begin(), PoopName(index));
        Record("SendPoopToBack " + std::to_string(index));
    }
    void ShowPoop(int index) override
    {
        poop.at(index).visible = true;
        Record("ShowPoop " + std::to_string(index));
    }

    gdi::HDC ScratchDc() override { return scratchDc; }
    float ScratchWidth() const override { return static_cast<float>(scratchSurface.width()); }
    float ScratchHeight() const override { return static_cast<float>(scratchSurface.height()); }

    void StartTimer(Clock clock) override
    {
        Timer& timer = timers[Index(clock)];
        // A running timer keeps its schedule; only a stopped one restarts, one period from now.
        if (!timer.running) {
            timer.running = true;
            timer.dueAt = nowMs + timer.period;
        }
        Record(std::string("StartTimer ") + Name(clock));
    }
    void StopTimer(Clock clock) override
    {
        timers[Index(clock)].running = false;
        Record(std::string("StopTimer ") + Name(clock));
    }
    void SetTimerPeriod(Clock clock, std::int32_t ms) override
    {
        Timer& timer = timers[Index(clock)];
        timer.period = ms;
        // The next tick is counted from now with the new period, even when the timer is stopped or
        // the period is unchanged.
        timer.dueAt = nowMs + ms;
        Record(std::string("SetTimerPeriod ") + Name(clock) + " " + std::to_string(ms));
    }

    float TwipsPerPixelX() const override { return twipsPerPixel; }
    void PlayClick() override { Record("PlayClick"); }
    void UnloadWindow() override { Record("UnloadWindow"); }
    gdi::Gdi& Gdi() override { return graphics; }

    // --- for the tests ---
    const Placed& At(Control control) const { return controls[Index(control)]; }
    Placed& Edit(Control control) { return controls[Index(control)]; }
    // FakeClock reads the timers through this.
    const Timer& TimerOf(Clock clock) const { return timers[Index(clock)]; }
    static std::string PoopName(int index) { return "Poop" + std::to_string(index); }

    // Operations recorded since the last call, so a test can look at what one handler did.
    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> taken;
        // Swapping leaves log empty, so the next TakeLog returns only later operations.
        taken.swap(log);
        return taken;
    }

    gdi::Gdi graphics;
    gdi::Surface stageSurface{kStageWidth, kStageHeight, gdi::PixelFormat::Colour, kStageColour};
    gdi::Surface bubbleSurface{69, 14, gdi::PixelFormat::Colour, kStageColour};
    gdi::Surface scratchSurface{46, 62, gdi::PixelFormat::Colour, gdi::kWhite};
    std::array<gdi::Surface, 5> pictures{gdi::Surface{1, 1}, gdi::Surface{1, 1}, gdi::Surface{1, 1},
                                         gdi::Surface{1, 1}, gdi::Surface{1, 1}};
    gdi::HDC stageDc = 0;
    gdi::HDC bubbleDc = 0;
    gdi::HDC scratchDc = 0;

    std::array<Placed, 5> controls{};
    PictureHolder nibbetPicture = PictureHolder::NibbetGfx1;
    std::string speakText = "YES";
    float speakX = 8;
    float speakY = 4;
    float speakWidthOverride = -1;
    float speakHeightOverride = -1;
    // stacking names these elements as PoopName builds them, "Poop" followed by the index.
    std::map<int, Placed> poop; // by element index
    std::vector<std::string> stacking; // back to front
    std::array<Timer, 2> timers{};
    std::int64_t nowMs = 0;
    // TwipsPerPixelX reports this value; a test may change it.
    float twipsPerPixel = 15.0f;
    std::vector<std::string> log;

private:
    static std::size_t Index(Control control) { return static_cast<std::size_t>(control); }
    // Timer1 is slot 0 and Timer2 slot 1, the same mapping FakeClock::Fire uses.
    static std::size_t Index(Clock clock) { return clock == Clock::Timer1 ? 0 : 1; }

    void Record(std::string entry) { log.push_back(std::move(entry)); }

    // Ink strokes on white: the left column and two diagonals, so both the see-through white and
    // clipping at the stage's edge show in the painted stage.
    void DrawScratchArt()
    {
        // Past row 45 the diagonals stay in columns 45 and 0; row 50, for example, inks (45,50)
        // and (0,50).
        for (int y = 0; y < scratchSurface.height(); ++y) {
            scratchSurface.SetPixel(0, y, kInk);
            scratchSurface.SetPixel(std::min(y, 45), y, kInk);
            scratchSurface.SetPixel(45 - std::min(y, 45), y, kInk);
        }
    }
};

} // namespace simtest
