/*
 * Implements Scene, ArtSurfaces and StageOwner at once for the core tests, turning every call into
 * a line of text in one log that TakeLog hands over and clears. Made items live in a deque and are
 * appended to the stacking list, so the newest is drawn last; Lower moves one to the front, and
 * Delete only takes it out of the list. Every SceneNode passed in is cast to Item, so only nodes
 * this scene made may be given back to it. Art is a fixed-size surface per PetPicture.
 */
#pragma once

#include "pet/core/ArtSurfaces.h"
#include "pet/core/Scene.h"
#include "pet/core/StageOwner.h"
#include "pet/gdi/Surface.h"

#include <algorithm>
#include <array>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

// A scene that writes down every call the rules' stage makes on it, in words, keeps its items'
// places and stacking as a skin would, and stands for the art and the window too (their calls go
// to the same log).
class RecordingScene : public Scene, public ArtSurfaces, public StageOwner {
public:
    struct Item : SceneNode {
        std::string name;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool shown = true;
        int speakX = 0;
        int speakY = 0;
        // SpeakPlace measures this text, so a bubble never given text is 3 × 4 = 12 pixels wide.
        std::string speech = "YES";
    };

    // Entry i is the size of the PetPicture whose value is i, the same order NameOf uses; Surface,
    // MakePicture and SetPicture read sizes from here.
    RecordingScene()
    {
        // Every picture of its designed size, so the stage reads the art's sizes.
        constexpr std::array<std::array<int, 2>, 15> kSizes{{{140, 170}, {10, 10}, {10, 10}, {16, 16}, {16, 16},
                                                             {36, 52}, {36, 52}, {50, 52}, {50, 52}, {60, 52},
                                                             {33, 15}, {17, 24}, {17, 17}, {46, 62}, {45, 77}}};
        for (const auto& size : kSizes)
            art.emplace_back(size[0], size[1]);
    }

    static std::string NameOf(PetPicture picture)
    {
        constexpr std::array<const char*, 15> kNames{"Face", "SmallUp", "SmallDown", "ButtonUp", "ButtonDown",
                                                     "NibbetRight", "NibbetLeft", "FatLeft", "FatRight", "Gun",
                                                     "Glove", "Candy", "Poop", "Scratch", "Zibble"};
        // These names are what the log and the item names show for each picture.
        return kNames[static_cast<std::size_t>(picture)];
    }

    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> taken;
        // Swapping leaves the log empty, so each call returns only what was written since the last
        // one.
        taken.swap(log);
        return taken;
    }

    // The items' names, back to front.
    std::string Stacking() const
    {
        std::string text;
        for (const Item* item : stacking)
            text += (text.empty() ? "" : " ") + item->name;
        return text;
    }

    static const Item& Of(const SceneNode& node) { return static_cast<const Item&>(node); }

    // ArtSurfaces
    const gdi::Surface& Surface(PetPicture picture) const override { return art[static_cast<std::size_t>(picture)]; }

    // StageOwner
    void StartTimer(sim::Stage::Clock clock) override { Write("start " + ClockName(clock)); }
    void StopTimer(sim::Stage::Clock clock) override { Write("stop " + ClockName(clock)); }
    void SetTimerPeriod(sim::Stage::Clock clock, std::int32_t ms) override
    {
        // For example, Timer2 set to 50 ms logs "period Timer2 50".
        Write("period " + ClockName(clock) + " " + std::to_string(ms));
    }
    void PlayClick() override { Write("click"); }
    void UnloadWindow() override { Write("unload"); }

    // Scene
    void SetDrawing(const gdi::Surface& drawing) override { Write("drawing " + Size(drawing.width(), drawing.height())); }
    // Writes the same entry as MarkAllChanged, so the log cannot tell the two apart.
    void DrawingChanged() override { Write("changed all"); }
    void DrawingChanged(const gdi::Rect& area) override
    {
        // The rectangle becomes its corner and its size: {10, 20, 30, 25} logs "changed 10,20
        // 20x5".
        Write("changed " + At(area.left, area.top) + " " + Size(area.right - area.left, area.bottom - area.top));
    }
    SceneNode& MakePicture(PetPicture picture) override
    {
        const gdi::Surface& shown = Surface(picture);
        return Make(NameOf(picture), shown.width(), shown.height());
    }
    SceneNode& MakeCopy(const SceneNode& picture) override
    {
        const Item& original = Of(picture);
        // One counter serves every copy, so copying Face twice gives Face1 and Face2, and a later
        // copy of Poop gives Poop3. A copy keeps the original's size but not its place.
        return Make(original.name + std::to_string(++copies), original.width, original.height);
    }
    // Every word is named BIF, so several words share one name in the log.
    SceneNode& MakeWord(int width, int height) override { return Make("BIF", width, height); }
    SceneNode& MakeBubble(const gdi::Surface& drawing) override { return Make("Bubble", drawing.width(), drawing.height()); }
    void Delete(SceneNode& node) override
    {
        Item& item = Own(node);
        Write("delete " + item.name);
        // The Item stays in the deque and only leaves the stacking, so Stacking no longer lists
        // it.
        stacking.erase(std::find(stacking.begin(), stacking.end(), &item));
    }
    void Move(SceneNode& node, int x, int y) override
    {
        Item& item = Own(node);
        item.x = x;
        item.y = y;
        Write("move " + item.name + " " + At(x, y));
    }
    int Y(const SceneNode& item) const override { return Of(item).y; }
    int Width(const SceneNode& item) const override { return Of(item).width; }
    void SetShown(SceneNode& node, bool shown) override
    {
        Item& item = Own(node);
        item.shown = shown;
        Write((shown ? "show " : "hide ") + item.name);
    }
    void Lower(SceneNode& node) override
    {
        Item& item = Own(node);
        stacking.erase(std::find(stacking.begin(), stacking.end(), &item));
        // The front of the list is the back of the drawing, so Stacking shows this item first.
        stacking.insert(stacking.begin(), &item);
        Write("lower " + item.name);
    }
    void SetPicture(SceneNode& node, PetPicture picture) override
    {
        Item& item = Own(node);
        // The size follows the new art, but the name keeps the picture the item was made from.
        item.width = Surface(picture).width();
        item.height = Surface(picture).height();
        Write("picture " + item.name + " " + NameOf(picture));
    }
    void FitWordToItsFont(SceneNode& word) override { Write("fit " + Own(word).name); }
    void SetSpeakText(SceneNode& bubble, const std::string& text) override
    {
        // SpeakPlace measures the bubble from this text.
        Own(bubble).speech = text;
        Write("speak \"" + text + "\"");
    }
    void MoveSpeak(SceneNode& node, int x, int y) override
    {
        Item& bubble = Own(node);
        bubble.speakX = x;
        bubble.speakY = y;
        Write("move speech " + At(x, y));
    }
    gdi::Rect SpeakPlace(const SceneNode& node) const override
    {
        // Four pixels a character, as a stand-in for the font.
        const Item& bubble = Of(node);
        const int width = static_cast<int>(bubble.speech.size()) * 4;
        // For example, "YES" moved to 5,6 gives {5, 6, 17, 14}.
        return gdi::Rect{bubble.speakX, bubble.speakY, bubble.speakX + width, bubble.speakY + 8};
    }
    void BubbleDrawingChanged(SceneNode& bubble) override { Write("changed " + Own(bubble).name); }
    void MarkAllChanged() override { Write("changed all"); }
    void Present() override { Write("present"); }

private:
    static Item& Own(SceneNode& node) { return static_cast<Item&>(node); }
    static std::string At(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    static std::string Size(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }
    static std::string ClockName(sim::Stage::Clock clock)
    {
        // Any clock other than Timer1 is named Timer2.
        return clock == sim::Stage::Clock::Timer1 ? "Timer1" : "Timer2";
    }

    Item& Make(const std::string& name, int width, int height)
    {
        Item& item = items.emplace_back();
        item.name = name;
        item.width = width;
        item.height = height;
        // New items go to the end, so they are drawn in front of all earlier ones.
        stacking.push_back(&item);
        Write("make " + name + " " + Size(width, height));
        return item;
    }
    void Write(std::string entry) { log.push_back(std::move(entry)); }

    std::vector<gdi::Surface> art; // by PetPicture
    std::deque<Item> items;        // a deque keeps the items where they are
    std::vector<Item*> stacking;   // back to front
    std::vector<std::string> log;
    // Counts every copy ever made and is never reset, so copy names do not repeat.
    int copies = 0;
};
