#pragma once

#include "pet/gdi/GdiTypes.h"
#include "pet/sim/PictureHolder.h"

#include <cstdint>
#include <string>

namespace gdi {
class Gdi;
}

namespace sim {

// The controls the pet's rules act on, and the only way they act on the world.
// Positions and sizes are in pixels of the stage (`lblSpeak`: of the bubble), as single-precision
// values: the stage keeps a position exactly as it was set and reads it back unchanged.
class Stage {
public:
    // Controls that are shown, hidden or moved sideways by the rules.
    enum class Control {
        Nibbet, // picNibbet, the pet
        Bubble, // picBubble, the speech bubble
        Candy,  // picCandy
        Glove,  // picGlove
        Bif,    // lblBIF, the word "BIF"
    };

    enum class Clock {
        Timer1, // the behaviour clock
        Timer2, // the needs clock
    };

    virtual ~Stage() = default;

    // --- shown, hidden, placed (Control) ---
    virtual void Show(Control control) = 0;                 // makes the control visible
    virtual void Hide(Control control) = 0;                 // makes the control invisible
    virtual float X(Control control) const = 0;             // the control's left edge
    virtual void SetX(Control control, float x) = 0;        // moves the control's left edge; y is kept

    // --- picNibbet ---
    virtual float NibbetY() const = 0;                      // the pet's top edge (its designed place)
    virtual float NibbetWidth() const = 0;                  // width of the picture the pet shows
    virtual void SetNibbetPicture(PictureHolder from) = 0;  // shows that holder's picture; the pet resizes to it
    virtual PictureHolder NibbetPicture() const = 0;        // the holder whose picture the pet shows now

    // --- picBox, the stage ---
    virtual float StageWidth() const = 0;                   // inner width of the stage
    virtual void ClearStage() = 0;                          // clears the stage's drawing to its background colour
    virtual void PaintPicture(PictureHolder picture, float x, float y) = 0; // opaque copy at its own size into the drawing
    virtual gdi::HDC StageDc() = 0;                         // device context of the stage's persistent drawing
    virtual void RefreshStage() = 0;                        // repaints the stage on screen now

    // --- picBubble and lblSpeak ---
    virtual void ClearBubble() = 0;                         // clears the bubble's drawing to its background colour
    virtual gdi::HDC BubbleDc() = 0;                        // device context of the bubble's drawing
    virtual void SetSpeakText(const std::string& text) = 0; // sets lblSpeak's caption; the label sizes itself to it
    virtual void SetSpeakX(float x) = 0;                    // lblSpeak's left edge in bubble pixels
    virtual void SetSpeakY(float y) = 0;                    // lblSpeak's top edge in bubble pixels
    virtual float SpeakWidth() const = 0;                   // lblSpeak's width
    virtual float SpeakHeight() const = 0;                  // lblSpeak's height

    // --- picPoop, the droppings' control array (element 0 is the hidden template) ---
    virtual int PoopElementCount() const = 0;               // number of elements, template included
    virtual void CreatePoop(int index) = 0;                 // loads element `index` as a hidden copy of element 0
    virtual void RemovePoop(int index) = 0;                 // unloads element `index`
    virtual void SetPoopX(int index, float x) = 0;          // moves an element's left edge
    virtual void SetPoopY(int index, float y) = 0;          // moves an element's top edge
    virtual void SendPoopToBack(int index) = 0;             // puts an element behind every other control on the stage
    virtual void ShowPoop(int index) = 0;                   // makes an element visible

    // --- picScratch, the hidden death overlay ---
    virtual gdi::HDC ScratchDc() = 0;                       // device context holding the overlay's picture
    virtual float ScratchWidth() const = 0;                 // inner width of the overlay
    virtual float ScratchHeight() const = 0;                // inner height of the overlay

    // --- Timer1, Timer2 ---
    virtual void StartTimer(Clock clock) = 0;               // enables the clock; its next tick is one period away
    virtual void StopTimer(Clock clock) = 0;                // disables the clock
    virtual void SetTimerPeriod(Clock clock, std::int32_t ms) = 0; // sets the period; a running clock ticks one full new period later

    // --- the screen, the sound, the window, GDI ---
    virtual float TwipsPerPixelX() const = 0;               // the screen's horizontal twips per pixel
    virtual void PlayClick() = 0;                           // starts the click sound, without waiting for it
    virtual void UnloadWindow() = 0;                        // unloads the pet window (its closing handler runs first)
    virtual gdi::Gdi& Gdi() = 0;                            // the GDI instance that owns every device context above
};

} // namespace sim
